#pragma once
// The global stages of exposure alignment: whole-pixel shift, rotation about
// a searched centre and uniform scale about a searched centre. Each compares
// the exposure's threshold bitmap with the master's reference bitmap (built
// and smoothed by the caller with MP_CreateMTB and MP_BoxBlurBitmap, r = 2),
// searches the best transformation and, when it is good enough, replaces the
// exposure's pixels by the transformed image and reports the valid
// rectangle (right and bottom exclusive).
//
// Common arguments: g is the task group (the exposure's index; g < 0 runs
// every band on the calling thread); work is an optional work buffer of
// 2 * w * h bytes (bitmap, smoothing scratch), allocated and freed by the
// stage when null; master is only tested for null; image is the exposure
// (RGB48, in and out); start and end receive the agreement before and after
// (end only once a transformation was tried). A stage never changes the
// exposure unless it returns MP_ALIGN_OK. Concurrent calls on different
// groups with their own work buffers are safe; they share the read-only
// reference and master, and the plane their transformed candidates take
// turns in (MP_ALIGN_OUTOFMEMORY also when there is no memory for it).

// Gives back the plane the stages' candidates take turns in; it is kept
// from one stage to the next while an alignment runs.
void MP_AlignReleaseCandidatePlane();

// Result codes of every alignment stage.
#define MP_ALIGN_OK 0
#define MP_ALIGN_OUTOFMEMORY (-1)    // reference missing or a work area not allocated
#define MP_ALIGN_NULLIMAGE (-2)      // master or exposure missing (or without pixels)
#define MP_ALIGN_NOINFO (-3)         // the exposure's thresholds show almost no contrast
#define MP_ALIGN_NOTNEEDED (-4)      // already agrees up to MP_def_pic_percentil_for_equal
#define MP_ALIGN_NOIMPROVEMENT (-5)  // nothing found, or the result failed the acceptance test

// Shift search within (w + h) / 2 * MP_align_scroll_radius * radiusFactor
// pixels. Initialises the rectangle to 0, 0, w, h; on success left = -dx,
// top = -dy, right = w - dx, bottom = h - dy, where the exposure's content
// lay dx, dy pixels right of / below the master's.
int AlignScroll(int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w, int h,
                float ignored, float radiusFactor, float *start, float *end, int *left, int *top, int *right,
                int *bottom, const unsigned char *reference);

// Rotation search; the rectangle is written only on success. Interpolation
// mode <= 0 is nearest pixel, >= 1 bilinear with the engine's zoom table.
int AlignRotate(int pass, int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w,
                int h, int interpolation, float ignored1, float ignored2, float ignored3, float *start,
                float *end, int *left, int *top, int *right, int *bottom, const unsigned char *reference);

// Scale search; the rectangle is written only for a found scale above 1.
int AlignZoom(int pass, int g, unsigned char *work, const unsigned short *master, unsigned short *image, int w,
              int h, int interpolation, float ignored1, float ignored2, float ignored3, float *start, float *end,
              int *left, int *top, int *right, int *bottom, const unsigned char *reference);

// destination(x, y) = source(clamp(x + dx), clamp(y + dy)) for rows
// firstRow..endRow-1.
void MP_ShiftRGB48(int dx, int dy, int w, int h, int firstRow, int endRow, unsigned short *destination,
                   const unsigned short *source);

// Corner-interpolated resampling of rows firstRow..endRow-1: the corners
// (0,0), (w,0), (0,h), (w,h) read from the given source positions (x, y
// pairs); row y's source runs linearly from the interpolation of the left
// corners at y / h to that of the right corners. A destination pixel whose
// source lies outside the image keeps its value.
void MP_RotateRGB48(int interpolation, int w, int h, int firstRow, int endRow, float x00, float y00, float xw0,
                    float yw0, float x0h, float y0h, float xwh, float ywh, unsigned short *destination,
                    const unsigned short *source);
// The same for a uniform scale; bilinear rows use the row samplers, with the
// optional column table (MP_calcBilinearRowTable, w entries) when given.
void MP_ZoomRGB48(int interpolation, int w, int h, int firstRow, int endRow, float x00, float y00, float xw0,
                  float yw0, float x0h, float y0h, float xwh, float ywh, unsigned short *destination,
                  const unsigned short *source, const int *columnTable);

// Agreement of the bitmap read through a rotation by `angle` radians about
// (cx, cy) on a sparse grid; may stop early once it cannot reach `threshold`
// (MP_align_rotate_singleskip).
float MP_CompareRotatedMTB(const unsigned char *reference, const unsigned char *bitmap, int w, int h, float angle,
                           float cx, float cy, float threshold);
// The same through a scale about (cx, cy); the column table is scratch of at
// least 30000 integers (null: every sample is computed directly).
float MP_CompareZoomedMTB(int *columnTable, const unsigned char *reference, const unsigned char *bitmap, int w,
                          int h, float scale, float cx, float cy, float threshold);

// Copies an RGB48 image in row bands on group g (g < 0: one block copy).
void MP_MT_CopyRGB48InGroup(int threads, int g, int w, int h, const unsigned short *source,
                            unsigned short *destination);

// ---- Search cores of the three stages (bitmaps already built and smoothed).

// Best whole-pixel shift: the exposure's bitmap at (x + dx, y + dy) best
// matches the reference at (x, y); agreement 0 when nothing was compared.
struct MP_ShiftSearch {
  int dx = 0;
  int dy = 0;
  float agreement = 0.0f;
};
MP_ShiftSearch MP_SearchShift(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                              float radiusFactor);
// Agreement of the bitmap at (x + dx, y + dy) with the reference at (x, y)
// on the grid of MP_CompareMTB (every 4th column of every 4th row) over
// the overlap; 0 without overlap.
float MP_CompareShiftedMTB(const unsigned char *reference, const unsigned char *bitmap, int w, int h, int dx, int dy);
// The sparse grid of the search sees about 37 x 37 samples whatever the
// picture's size, too few to tell neighbouring shifts apart where only part
// of the picture has structure (a bracket's brightest or darkest frame).
// When the search found a shift, climbs from it and from no shift to the
// best neighbouring whole-pixel shift on the grid the result is judged on,
// up to `radius` pixels on each axis, and returns the better of the two end
// points (no shift on a tie). When it found none, the answer stays no shift
// (a still frame is not nudged by a pixel's worth of noise); the agreement
// returned is always that grid's.
MP_ShiftSearch MP_RefineShift(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                              MP_ShiftSearch found, int radius);

// Agreement of the exposure shifted by (dx, dy) with the master, from what
// the comparison keeps behind `context` (e.g. MP_CompareShiftedMTB's).
using MP_ShiftCompare = float (*)(const void *context, int dx, int dy);
// Hill-climbs over whole-pixel shifts within `radius` on each axis, each step
// to the best of the eight neighbours while `compare` grows: from no shift,
// and also from (fromDx, fromDy) unless that is no shift. Returns the better
// end (no shift on a tie); every shift is judged once.
MP_ShiftSearch MP_ClimbShifts(MP_ShiftCompare compare, const void *context, int radius, int fromDx, int fromDy);

// Best rotation (radians) and centre found above `valueToBeat`; angle 0
// when no candidate beat it.
struct MP_RotationSearch {
  float angle = 0.0f;
  float cx = 0.0f;
  float cy = 0.0f;
  float agreement = 0.0f;
};
MP_RotationSearch MP_SearchRotation(int pass, const unsigned char *reference, const unsigned char *bitmap, int w,
                                    int h, float valueToBeat);
// Agreement of the bitmap read through a rotation (as MP_CompareRotatedMTB
// reads it) on the grid of MP_CompareMTB, over the samples whose rotated
// position lies inside; 0 when none does.
float MP_CompareRotatedMTBDense(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                float angle, float cx, float cy);
// The same as MP_CompareShiftedExcluding measures it (clipped_shift.h).
float MP_CompareRotatedMTBExcluding(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                    float angle, float cx, float cy);
// The search's sparse grid (about 100 x 100 samples) cannot tell apart the
// best of several hundred candidates that differ by a few hundredths of a
// degree, and the largest of so many noisy scores is often a wrong one.
// Judges the found turn, the neighbouring angle steps and the same angles
// about the picture's middle, and the two smallest steps either way about
// the middle, on the grid the result is judged on, and returns the best of
// them with that grid's agreement; angle 0 when none beats `start` (the
// unturned agreement on that grid).
MP_RotationSearch MP_PolishRotation(int pass, const unsigned char *reference, const unsigned char *bitmap, int w,
                                    int h, MP_RotationSearch found, float start);

// The turns tried for an exposure that is mostly clipped (clipped_shift.h):
// the first three angle steps either way about the centres of
// MP_SearchRotation, judged by MP_CompareRotatedMTBExcluding on the
// two-level bitmaps of MP_ClippedSplitTables. The best above `valueToBeat`;
// angle 0 when none beats it. The bands of task group g share the work
// (g < 0: the calling thread alone).
MP_RotationSearch MP_SearchRotationExcluding(int pass, int g, const unsigned char *reference,
                                             const unsigned char *bitmap, int w, int h, float valueToBeat);

// Best scale and centre found above `valueToBeat`; scale 1 when no
// candidate beat it. columnTable: scratch of at least 30000 integers.
struct MP_ZoomSearch {
  float scale = 1.0f;
  float cx = 0.0f;
  float cy = 0.0f;
  float agreement = 0.0f;
};
MP_ZoomSearch MP_SearchZoom(int pass, int *columnTable, const unsigned char *reference, const unsigned char *bitmap,
                            int w, int h, float valueToBeat);
