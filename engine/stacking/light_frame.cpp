/*
 * Brings the light frames of a stacking run to the brightness and orientation of the first one,
 * working in place. MP_PrepareLightFrame drives the sequence: a call with framesAdded 0 empties
 * the shared record, stores the frame's mean luminance and builds the bitmaps, and later calls
 * measure against them. The first frame must therefore come before the others. Each step reads the
 * pixels the previous step left, so their order affects the result. The record owns its buffers
 * until MP_FreeLightFrameReference.
 */
#include "engine/stacking/light_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/align/threshold_bitmap.h"
#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/measure/luminance_stats.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/prepare/exposure_curves.h"
#include "engine/primitives/bitmap_transfer.h"
#include "engine/primitives/resample.h"

namespace {

constexpr float kMatchTolerance = 0.001f;
constexpr int kMatchRepetitions = 10;

const char *orEmpty(const char *path) { return path ? path : ""; }

// The quarter-size copy and its work image for one probe of the search.
struct QuarterProbe {
  unsigned short *quarter;
  unsigned short *work;
  int width;
  int height;
};

// Each probe re-exposes the untouched quarter copy into the work image, so rounding and clipping
// of one trial never reach the next.
float probeQuarter(float factor, void *context) {
  auto *probe = static_cast<QuarterProbe *>(context);
  MP_StackReExpose(probe->width, probe->height, probe->quarter, probe->work, 0.5f, factor, false);
  const float measured = MP_MT_CalcMeanLuminance(static_cast<float>(probe->width),
                                                 static_cast<float>(probe->height), probe->work);
  std::printf(" %f ", measured);
  return measured;
}

// The brightness match of a later frame; false when its buffers were missing.
bool matchBrightness(SLightFrameReference &ref, unsigned short *image, int width, int height) {
  int rw = 0, rh = 0;
  MP_StackQuarterSize(width, height, &rw, &rh);
  // The copy is at least 32 x 32, which is more than a frame below 1024
  // pixels holds: the buffers take the larger of the two sizes.
  const uint64_t pixels = std::max<uint64_t>(static_cast<uint64_t>(width) * static_cast<uint64_t>(height),
                                             static_cast<uint64_t>(rw) * static_cast<uint64_t>(rh));
  if (!ref.work) ref.work = static_cast<unsigned short *>(MP_AllocArray(pixels, 6));
  if (!ref.work) return false;
  // The quarter copy lives for this call only and is freed on every return path, while ref.work
  // stays with the record for the next frame.
  std::unique_ptr<unsigned short, decltype(&std::free)> quarter(
      static_cast<unsigned short *>(MP_AllocArray(pixels, 6)), &std::free);
  if (!quarter) return false;
  MP_MT_ResampleRGB48(static_cast<float>(rw), static_cast<float>(rh), static_cast<float>(rw),
                      static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f, static_cast<float>(width),
                      static_cast<float>(height), image, quarter.get());
  QuarterProbe probe{quarter.get(), ref.work, rw, rh};
  std::vector<float> measured;
  const float factor = MP_StackSearchBrightness(ref.referenceLuminance, probeQuarter, &probe, &measured);
  // The search only changed the small work image; the full frame is re-exposed once, with the
  // factor found.
  MP_StackReExpose(width, height, image, image, 0.5f, factor, false);
  // If all ten probes miss the tolerance, the factor has moved once more after the last one, so
  // the printed luminance belongs to the factor before it.
  std::printf("-> %f (changed)", measured.empty() ? 0.0f : measured.back());
  return true;
}

unsigned char *allocBitmap(int width, int height) {
  return static_cast<unsigned char *>(MP_AllocPixels(width, height, 1));
}

// Derives two bitmaps from one frame at two exposures, which fixes the order: the turn bitmap
// first, from the pixels as they came, then the alignment bitmap from the normalised pixels. The
// candidate is only allocated here and filled by checkTurn for each later frame. A failed
// allocation leaves its pointer null, and the steps that need it are skipped.
void buildReferences(SLightFrameReference &ref, unsigned short *image, int width, int height) {
  ref.alignmentReference = allocBitmap(width, height);
  ref.turnReference = allocBitmap(width, height);
  ref.scratch = allocBitmap(width, height);
  ref.candidate = allocBitmap(width, height);
  ref.width = width;
  ref.height = height;
  if (ref.turnReference && ref.scratch) {
    MP_CreateMTB(0, image, ref.turnReference, width, height, nullptr, nullptr, nullptr);
    MP_ReduceBitmap(0, 2, width, height, ref.turnReference, ref.scratch);
  }
  const float luminance = MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), image);
  // The target mirrors the mean around 0.5: a frame with luminance 0.3 is re-exposed from 0.5 to
  // 0.7, one with 0.8 from 0.5 to 0.2.
  MP_StackReExpose(width, height, image, image, 0.5f, 1.0f - luminance, true);
  if (ref.alignmentReference && ref.scratch) {
    MP_CreateMTB(0, image, ref.alignmentReference, width, height, nullptr, nullptr, nullptr);
    MP_ReduceBitmap(0, 2, width, height, ref.alignmentReference, ref.scratch);
  }
  // Repeats the re-exposure with from and to exchanged, since the caller goes on using this same
  // image after the bitmaps are built.
  MP_StackReExpose(width, height, image, image, 1.0f - luminance, 0.5f, true);
}

void checkTurn(SLightFrameReference &ref, unsigned short *image, int width, int height, const char *path) {
  if (!ref.candidate || !ref.scratch || !ref.turnReference) return;
  // The candidate goes through the same two calls, with the same arguments, as turnReference did;
  // the two bitmaps are only comparable while both places stay alike.
  MP_CreateMTB(0, image, ref.candidate, width, height, nullptr, nullptr, nullptr);
  MP_ReduceBitmap(0, 2, width, height, ref.candidate, ref.scratch);
  float same = 0.0f, turned = 0.0f;
  MP_MT_CompareBitmaps(ref.turnReference, ref.candidate, width, height, &same, &turned);
  const bool turn = MP_StackTurnFitsBetter(same, turned);
  if (turn) {
    // Mirroring along both axes equals a turn by 180 degrees: in a 100 x 80 frame the pixel at (0,
    // 0) ends at (99, 79).
    MP_UI_FlipHorizontal(image, width, height);
    MP_UI_FlipVertical(image, width, height);
  }
  std::printf("%s: 180 Congruence: %g - %g%s", orEmpty(path), static_cast<double>(same),
              static_cast<double>(turned), turn ? " - flipped" : " - not flipped");
}

}  // namespace

int MP_StackReExpose(int width, int height, unsigned short *source, unsigned short *destination, float from,
                     float to, bool device) {
  if (!source || !destination) return MP_ZEROPOINTER;
  // Only the two exposure levels are set; all other parameters keep the defaults of MP_Params.
  auto params = std::make_unique<MP_Params>();
  *params = MP_Params{};
  params->p[0][0] = from;
  params->p[1][0] = to;
  if (device)
    return OpenCLManager::instance()->executeKernel("MP_calcPixelReExposePicture", static_cast<unsigned>(width),
                                                    static_cast<unsigned>(height), source, destination, 6, 6,
                                                    params.get(), -1, 0.0f, 0.0f, true, true);
  return MP_calcPixelReExposePicture(width, height, source, destination, 6, 6, params.get());
}

// The small exponent makes even slight differences count: 0.01 gives 0.01^0.175, about 0.447, and
// so a target near 0.72. A difference of 0 gives 0.5, which equals the level the caller re-exposes
// from. A difference of -1 would give 0 and is raised to 0.01.
float MP_StackPreviewTarget(float difference) {
  const float sign = difference > 0.0f ? 1.0f : (difference < 0.0f ? -1.0f : 0.0f);
  const float target = 0.5f + 0.5f * sign * std::pow(std::fabs(difference), 0.175f);
  return std::clamp(target, 0.01f, 1.0f);
}

// Each side is limited on its own, so small frames can lose their aspect ratio: 4000 x 3000
// becomes 1000 x 750, but 100 x 40 becomes 32 x 32. The copy serves only to measure a mean.
void MP_StackQuarterSize(int width, int height, int *quarterWidth, int *quarterHeight) {
  if (quarterWidth) *quarterWidth = std::max(32, width / 4);
  if (quarterHeight) *quarterHeight = std::max(32, height / 4);
}

// Halving the step keeps the factor strictly between 0 and 1, because the moves add up to less
// than 0.5. With a probe that returns its own factor and a reference of 0.4, the factors run 0.5,
// 0.25, 0.375, 0.4375, 0.40625 and so on. Without a probe the result is the starting value 0.5.
float MP_StackSearchBrightness(float reference, StackBrightnessProbe probe, void *context,
                               std::vector<float> *measured) {
  float factor = 0.5f;
  float step = 0.25f;
  if (!probe) return factor;
  for (int i = 0; i < kMatchRepetitions; ++i) {
    const float g = probe(factor, context);
    if (measured) measured->push_back(g);
    const float error = std::fabs(g - reference);
    // Leaving before the move returns exactly the factor that was measured as close enough.
    if (error < kMatchTolerance) break;
    // The direction relies on a probe whose result rises with the factor; with a falling one the
    // search would run away from the reference.
    factor += g > reference ? -step : step;
    step *= 0.5f;
  }
  return factor;
}

// Resetting the whole record also clears the luminance, the size and the slot, so it can be freed
// again or reused for a new run.
void MP_FreeLightFrameReference(SLightFrameReference *reference) {
  if (!reference) return;
  std::free(reference->alignmentReference);
  std::free(reference->turnReference);
  std::free(reference->scratch);
  std::free(reference->candidate);
  std::free(reference->work);
  *reference = SLightFrameReference{};
}

bool MP_PrepareLightFrame(SLightFrameReference *reference, unsigned short *image, int width, int height,
                          const char *path, float previewLuminance, bool cameraDisplay, int framesAdded,
                          SLightFrameTimes *times) {
  size_t bytes = 0;
  // The byte count is not used afterwards; the call serves to reject an unusable size before a
  // pixel is read.
  if (!reference || !image || !MP_PixelBytes(width, height, 6, &bytes)) return false;
  SLightFrameTimes local;
  // Callers that pass no times get a local record, so the additions below need no null checks.
  SLightFrameTimes &t = times ? *times : local;
  SLightFrameReference &ref = *reference;
  const float w = static_cast<float>(width), h = static_cast<float>(height);

  // This runs before the luminance is measured, so the first frame's reference value already
  // includes the correction. A negative preview luminance switches the step off.
  if (cameraDisplay && previewLuminance >= 0.0f) {
    const double stamp = MP_GetTimeStamp();
    const float luminance = MP_UI_GetAverageLuminance(w, h, image);
    MP_StackReExpose(width, height, image, image, 0.5f, MP_StackPreviewTarget(previewLuminance - luminance), true);
    t.previewMs += MP_GetElapsedMs(stamp);
  }

  const double matchStamp = MP_GetTimeStamp();
  if (framesAdded == 0) {
    // A new first frame starts a new reference.
    MP_FreeLightFrameReference(&ref);
    ref.referenceLuminance = MP_CalcMeanLuminance(w, h, image);
    std::printf("%s - %f", orEmpty(path), static_cast<double>(ref.referenceLuminance));
  } else {
    std::printf("%s - ", orEmpty(path));
    // The result is ignored on purpose of flow: a frame without match buffers keeps its brightness
    // and still reaches the turn check.
    matchBrightness(ref, image, width, height);
  }
  const double matchMs = MP_GetElapsedMs(matchStamp);
  std::printf(" -> %f ms \r\n", matchMs);
  t.luminanceMs += matchMs;

  if (framesAdded == 0) {
    buildReferences(ref, image, width, height);
    // The first frame is itself the reference, so there is nothing to align it against.
    return false;
  }
  // The bitmaps are only comparable with frames of the reference's size.
  if (!ref.alignmentReference || ref.width != width || ref.height != height) return false;
  const double turnStamp = MP_GetTimeStamp();
  checkTurn(ref, image, width, height, path);
  const double turnMs = MP_GetElapsedMs(turnStamp);
  std::printf(" -> %f ms \r\n", turnMs);
  t.turnMs += turnMs;
  return true;
}
