#pragma once
// Threshold bitmaps: one byte per pixel holding a brightness level 0..L-1
// (L = 2, 4 or 6, the engine's MTB size), the level boundaries being
// percentiles of the picture's own luminance histogram, so that a dark and a
// bright exposure of one scene give nearly the same bitmap. Also the 4 x 4
// box smoothing of such bitmaps, their comparisons and the bound on how many
// exposures can be aligned at once.
//
// Images are RGB48 (6 bytes per pixel), bitmaps 1 byte per pixel, both
// without row gaps. A task group g >= 0 runs the row bands on that group and
// waits for it before returning; g < 0 does all the work on the calling
// thread. Each call keeps its band arguments on its own stack, so calls on
// different groups may run at the same time; two calls on one group must
// not overlap.

#include <cstdint>

// Builds the threshold bitmap with the current MTB size (2: two levels,
// 6: six levels, anything else: four) and writes the low, middle and high
// thresholds (fractions of the 14-bit luminance range) to the non-null
// pointers. Image and bitmap must hold width x height pixels.
void MP_CreateMTB(int g, const unsigned short *image, unsigned char *bitmap, int width, int height,
                  float *low, float *middle, float *high);
// ---- Level tables matched between an exposure and the master --------------
//
// The percentile boundaries make two exposures' bitmaps agree only while
// each boundary splits both pictures at the same scene brightness. A
// picture whose clipped white or black (or a coarse 8-bit step) holds many
// samples in one luminance index cannot be split inside that index: a dark
// frame whose darkest fifth is black, or a bright one whose top half is
// white, then puts whole regions on another level than the master does, and
// their bitmaps disagree wherever those regions lie, aligned or not.

// The sampled luminance histogram of the builders for `levels` levels
// (16384 counters, cleared first); returns the sample count.
int64_t MP_MTBHistogram(const unsigned short *image, int width, int height, int levels, uint32_t *histogram);
// The same counts in bands of rows on task group g (on the calling thread
// for g < 0).
int64_t MP_MTBHistogram(int g, const unsigned short *image, int width, int height, int levels, uint32_t *histogram);
// The low, middle and high thresholds the builder for `levels` levels
// returns for a picture of this sampled histogram.
void MP_MTBThresholds(const uint32_t *histogram, int64_t count, int levels, float *low, float *middle, float *high);
// Level tables (16384 entries each) for the exposure and the master. When
// every boundary of the builders already splits both histograms at nearly
// the same fraction of their samples (within 2 %), returns false and leaves
// the tables alone: the builders' own bitmaps are comparable. Otherwise
// each boundary is moved to the fraction nearest its percentile at which
// both pictures can be split (neither falls inside one crowded luminance
// index), both tables are filled from those boundaries and the result is
// true.
bool MP_MatchMTBLevels(const uint32_t *exposureHistogram, int64_t exposureCount, const uint32_t *masterHistogram,
                       int64_t masterCount, int levels, unsigned char *exposureTable, unsigned char *masterTable);
// Builds a bitmap through a level table (bitmap = table[luminance index]);
// with `gridIndices`, also writes the luminance index of every sample of
// MP_CompareMTB's grid there ((width + 3) / 4 a row, (height + 3) / 4 rows).
void MP_MapMTB(int g, const unsigned short *image, unsigned char *bitmap, int width, int height,
               const unsigned char *table, uint16_t *gridIndices = nullptr);
// The luminance indices of the grid samples alone, as MP_MapMTB writes them.
void MP_MTBGridIndices(int g, const unsigned short *image, int width, int height, uint16_t *gridIndices);

// Two levels split at the 95th percentile (thresholds 17th, 50th, 95th).
void MP_CreateMTB2(int g, const unsigned short *image, unsigned char *bitmap, int width, int height,
                   float *low, float *middle, float *high);
// Four levels split at the 17th, 50th and 83rd percentiles.
void MP_CreateMTB4(int g, const unsigned short *image, unsigned char *bitmap, int width, int height,
                   float *low, float *middle, float *high);
// Six levels split at the 17th, 33rd, 50th, 66th and 83rd percentiles
// (thresholds 17th, 50th, 83rd).
void MP_CreateMTB6(int g, const unsigned short *image, unsigned char *bitmap, int width, int height,
                   float *low, float *middle, float *high);

// Replaces the bitmap by its 2r x 2r box mean (columns and rows x-r+1..x+r,
// clamped); the scratch bitmap (same size) receives the horizontal pass. A
// radius that is below 1 after limiting it to width - 1 changes nothing.
void MP_BoxBlurBitmap(int g, int radius, int width, int height, unsigned char *bitmap, unsigned char *scratch);

// Reduces a threshold bitmap by an integer factor in place, at its full size,
// with `scratch` (same size, overwritten) as work space: the 2f x 2f box
// mean of MP_BoxBlurBitmap with radius f. Factor 2 on a bitmap above 4 x 4
// takes the fast 4 x 4 path, so the result is the one MP_CompareWithMTB
// makes of its own bitmaps. A factor below 2 changes nothing.
void MP_ReduceBitmap(int g, int factor, int width, int height, unsigned char *bitmap, unsigned char *scratch);

// Fraction of equal bytes on every 4th column of every 4th row; 0 for a
// null bitmap.
float MP_CompareMTB(const unsigned char *reference, const unsigned char *bitmap, int width, int height);
// The level table (16384 entries) the builder for `levels` levels fills
// for a picture of this sampled histogram.
void MP_MTBLevelTable(const uint32_t *histogram, int64_t count, int levels, unsigned char *table);
// How far (in luminance indices) a pixel must lie from every boundary of
// its level table for its level to count as settled: four 8-bit codes, the
// exclusion band of the classic median threshold bitmap. Within it, the
// grain of a JPEG, a picture style's other bend or a clipped edge's glow
// decide the level as much as the scene does.
constexpr int kMTBSettledMargin = 4 * 64;
// One picture of MP_CountMTBSettled: its bitmap (with `gridOnly` only the
// grid's samples, row by row, (width + 3) / 4 a row), the luminance indices
// of its grid samples (MP_MapMTB, MP_MTBGridIndices) and its level table.
struct MTBSettledSide {
  const unsigned char *bitmap;
  const uint16_t *indices;
  const unsigned char *table;
  bool gridOnly;
};
// On the grid of MP_CompareMTB, the samples whose luminance lies settled
// (kMTBSettledMargin) within its level both in the reference bitmap's
// master (its grid indices through `masterTable`) and in a side's picture
// (through its table), for `sideCount` pictures against one reference at
// once: for side k the number of such samples into counts[2 k] and of the
// equal ones among them into counts[2 k + 1]. With tileColumns > 0 the
// grid's columns are counted in tiles of that many, tile t's pair of side k
// at counts[2 (t sideCount + k)]. Nothing counted when an argument is null.
// The pictures' indices come from the mappings that build their bitmaps, so
// the comparison reads none of the pictures again.
void MP_CountMTBSettled(const unsigned char *reference, const uint16_t *masterIndices, const unsigned char *masterTable,
                        const MTBSettledSide *sides, int sideCount, int width, int height, int64_t *counts,
                        int tileColumns = 0);
// Fraction of equal bytes over all pixels; 0 for a null bitmap.
float MP_CompareMTBFull(const unsigned char *reference, const unsigned char *bitmap, int width, int height);
// Builds the image's bitmap into `work`, smooths it (r = 2, `scratch` as
// scratch) and compares it in full with the already smoothed reference.
float MP_CompareWithMTB(int g, const unsigned char *reference, unsigned char *scratch, unsigned char *work,
                        const unsigned short *image, int width, int height);

// Writes the fraction of equal bytes at the same position and against B
// turned by 180 degrees. Runs its bands on task group 0, so it must not
// overlap another user of that group. Writes nothing for a null bitmap.
void MP_MT_CompareBitmaps(const unsigned char *a, const unsigned char *b, int width, int height, float *same,
                          float *turned);

// How many work buffers of width x height x bytes per pixel (plus 64 KiB
// each) fit into the memory available now: 1..64, never 0. Trial
// allocations prove nothing under an overcommitting allocator, so the
// answer comes from the platform's available-memory figure.
int MP_CalcMaxParallelJobs(int width, int height, int bytesPerPixel);
// The same rule for a given number of available bytes (exposed for tests).
int MP_CalcMaxParallelJobsFor(int width, int height, int bytesPerPixel, uint64_t availableBytes);
