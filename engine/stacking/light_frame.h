#pragma once
// Light frames of a stacking run are brought onto the first light frame
// before they are summed: an optional correction towards the camera's
// embedded preview, a brightness match to the first frame, a turn by 180
// degrees where the turned frame fits the first one better, and (queued by
// the caller) the alignment by shift, rotation and zoom against the
// reference bitmap built here from the first frame.
//
// Images are RGB48 (6 bytes per pixel), bitmaps one byte per pixel, both
// width x height without row gaps. The engine's luminance weights are one
// third each while a stacking runs, so "luminance" is the mean of R, G, B.
// Console lines go to standard output.

#include <cstddef>
#include <vector>

// Re-exposure (from -> to) of MP_calcPixelReExposePicture; `device` runs it
// through the kernel executor (which may pick an OpenCL device), otherwise
// the CPU kernel is called. Source and destination may be the same.
int MP_StackReExpose(int width, int height, unsigned short *source, unsigned short *destination, float from,
                     float to, bool device);

// Target level of the preview correction for d = preview luminance minus
// frame luminance: clamp(0.5 + 0.5 * sign(d) * |d|^0.175, 0.01, 1).
float MP_StackPreviewTarget(float difference);

// Size of the copy the brightness search runs on: max(32, side / 4) each.
void MP_StackQuarterSize(int width, int height, int *quarterWidth, int *quarterHeight);

// The brightness search: starting at F = 0.5 with step 0.25, at most ten
// times, measure G(F); stop when |G - reference| < 0.001, else move F down
// when G is brighter than the reference and up otherwise and halve the step.
// Returns the last F; `measured` (when given) receives every G in order.
using StackBrightnessProbe = float (*)(float factor, void *context);
float MP_StackSearchBrightness(float reference, StackBrightnessProbe probe, void *context,
                               std::vector<float> *measured);

// The turn decision of the 180-degree check: only a strictly better fit of
// the turned frame turns it.
inline bool MP_StackTurnFitsBetter(float same, float turned) { return turned > same; }

// The light-frame state of one stacking run: built from the first light
// frame, read by the later ones and by their alignment tasks.
struct SLightFrameReference {
  float referenceLuminance = 0.0f;
  unsigned char *alignmentReference = nullptr;  // bitmap after brightness normalisation
  unsigned char *turnReference = nullptr;       // bitmap as the frame came
  unsigned char *scratch = nullptr;
  unsigned char *candidate = nullptr;
  unsigned short *work = nullptr;  // quarter-size re-exposures
  int width = 0;
  int height = 0;
  int slot = 0;  // thread slot of the next alignment task
};

// Frees the buffers and empties the record.
void MP_FreeLightFrameReference(SLightFrameReference *reference);

// Milliseconds of the treatment's steps, added up over a run.
struct SLightFrameTimes {
  double previewMs = 0.0;
  double luminanceMs = 0.0;
  double turnMs = 0.0;
};

// Treats one light frame in place, in this order: the preview correction
// (only with `cameraDisplay` and a preview luminance of 0 or more), the
// brightness match (the first frame, framesAdded 0, only measures and
// becomes the reference), for the first frame the reference bitmaps, for a
// later one the 180-degree check. Returns true when the frame is to be
// aligned against reference->alignmentReference (a later frame while that
// bitmap exists). Missing memory skips the step that needs it; a null
// record or image does nothing and returns false.
bool MP_PrepareLightFrame(SLightFrameReference *reference, unsigned short *image, int width, int height,
                          const char *path, float previewLuminance, bool cameraDisplay, int framesAdded,
                          SLightFrameTimes *times);
