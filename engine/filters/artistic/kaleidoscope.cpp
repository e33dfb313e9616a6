/*
 * Combines a picture with turned copies of itself by running one sampling map over it again and
 * again. The sine table is filled first, since the map is computed from it; the turning passes
 * then alternate between two private images. A contrast step writes into image A, and that is
 * blended or copied into the destination. The destination is first written by this last stage, so
 * it may be the source's buffer, and a run that fails or is cancelled earlier leaves it as it was.
 */
#include "engine/filters/artistic/kaleidoscope.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/tone/weighed_bw.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/primitives/bilinear.h"

namespace {

constexpr int kCornersRow = 0;
constexpr int kTwistRow = 1;
constexpr int kZoomRow = 2;
constexpr int kContrastRow = 3;
constexpr int kCentreRow = 4;
constexpr int kLayerRow = 5;
constexpr int kGeometryRow = 6;

struct KaleidoJob {
  // Must stay the first member: the passes are given &job.art, and the row workers cast that
  // pointer back to KaleidoJob.
  ArtJobBlock art;
  float turn = 0.0f;   // t, radians
  float twist = 0.0f;  // radians per pixel of distance
  float zoom = 1.0f;
  float cx = 0.0f, cy = 0.0f;
  float* samples = nullptr;  // sample point (x, y) of every pixel
  // Must differ from passTarget: a pixel samples places far from its own row, which another task
  // may be writing at that moment.
  const uint16_t* passSource = nullptr;
  uint16_t* passTarget = nullptr;
};

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<uint16_t, FreeDeleter>;
using PointBuffer = std::unique_ptr<float, FreeDeleter>;

// The sample point of every pixel, the same for every turning pass: rows
// firstRow..endRow-1 of the map (x and y of the point per pixel).
void SampleMapRows(TaskFuncParams tp) {
  const KaleidoJob& job = *static_cast<const KaleidoJob*>(tp.context);
  const int w = job.art.width;
  const float* table = MP_SharedFloatTable;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    float* point = job.samples + static_cast<size_t>(y) * w * 2;
    const float dy = static_cast<float>(y) - job.cy;
    for (int x = 0; x < w; ++x) {
      const float dx = static_cast<float>(x) - job.cx;
      // A zoom above 1 shortens the radius and so enlarges the picture. The twist below uses this
      // shortened radius, not the distance on screen.
      const float r = std::sqrt(dx * dx + dy * dy) * 0.9995f / job.zoom;
      const float theta = std::atan2(dy, dx);
      // 65536 / (2 pi) is 10430.378, so a full turn spans 65536 table entries.
      const float angle = (theta + job.turn + r * job.twist) * 10430.378f;
      // Converting a non-finite float to an integer is undefined, hence the test. The mask wraps
      // whole turns and negative angles: -16384 becomes 49152, three quarters of a turn.
      const int i = std::isfinite(angle) ? static_cast<int>(static_cast<int64_t>(angle) & 0xFFFF) : 0;
      // Minus sine for x and cosine (the sine a quarter turn, 16384 entries, further on) for y
      // place the point 90 degrees beyond the angle; job.turn holds a matching -90 degrees.
      point[2 * x] = job.cx - r * table[i];
      point[2 * x + 1] = job.cy + r * table[(i + 16384) & 0xFFFF];
    }
  }
}

// One turning pass over rows firstRow..endRow-1: each pixel keeps per
// channel the brighter of itself and the picture turned by one step.
void TurnRows(TaskFuncParams tp) {
  const KaleidoJob& job = *static_cast<const KaleidoJob*>(tp.context);
  const int w = job.art.width, h = job.art.height;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * w * 3;
    const float* point = job.samples + static_cast<size_t>(y) * w * 2;
    for (int x = 0; x < w; ++x) {
      int c[3];
      MP_getBilinearPixel16WrapInt(point[2 * x], point[2 * x + 1], w, h, job.passSource, &c[0], &c[1], &c[2]);
      const size_t at = row + static_cast<size_t>(x) * 3;
      for (int k = 0; k < 3; ++k) {
        const int s = job.passSource[at + k];
        // Taking the maximum makes the passes add up: after j of them a pixel holds the brightest
        // of its turns 0 to j.
        const int v = c[k] > s ? c[k] : s;
        job.passTarget[at + k] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
      }
    }
  }
}

}  // namespace

int MP_calcPixelKaleidoskop(int width, int height, unsigned short* source, unsigned short* destination, int,
                            int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  (void)destinationBytesPerPixel;  // RGB48 throughout
  size_t bytes = 0, pointBytes = 0;
  // 6 bytes are three 16-bit samples, 8 bytes the two floats of a sample point.
  if (!MP_PixelBytes(width, height, 6, &bytes) || !MP_PixelBytes(width, height, 8, &pointBytes))
    return MP_OUTOFMEMORY;
  Buffer a(static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)));
  Buffer b(static_cast<uint16_t*>(MP_FrameworkAlloc(bytes)));
  PointBuffer samples(static_cast<float*>(MP_FrameworkAlloc(pointBytes)));
  if (!a || !b || !samples) return MP_OUTOFMEMORY;

  // Truncated to whole corners: 0 gives 3, 0.25 gives 6 (6.301) and 1 gives 16.
  const int corners = static_cast<int>(MP_artFraction(params->p[kCornersRow][0]) * 13.0f + 3.05f + 0.001f);
  float scale = params->previewscalingfactor;
  // Written as a negation so that a non-number is replaced as well as zero or a negative scale.
  if (!(scale > 0.0f)) scale = 1.0f;
  KaleidoJob job;
  job.art.width = width;
  job.art.height = height;
  // For 6 corners and video time 0 this is (1 - 0.667 - 0.75) x 360 = -150 degrees; with the 90
  // degrees added in SampleMapRows the step is -60, one sixth of a turn.
  job.turn = (1.0f - (0.5f / static_cast<float>(corners) * 2.0f + 0.5f) - 0.75f) * 2.0f * 3.1415927f +
             0.37f * MP_UI_GetVideoPosInSeconds();
  // 0.5 means no twist. Dividing by the scale bends a half-size preview as much as the full
  // picture: half the distance, twice the angle per pixel.
  job.twist = (1.0f - MP_artFraction(params->p[kTwistRow][0]) - 0.5f) * 0.0007f / scale;
  // Runs from 1 to 2 for fractions 0 to 1, so the division in SampleMapRows does not meet zero.
  job.zoom = std::pow(MP_artFraction(params->p[kZoomRow][0]), 1.8f) + 1.0f;
  job.cx = static_cast<float>(width) * MP_artFraction(params->p[kCentreRow][0]);
  job.cy = static_cast<float>(height) * MP_artFraction(params->p[kCentreRow][1]);
  const float contrast = MP_artFraction(params->p[kContrastRow][0]) * 0.99f + 0.01f;

  MP_artRunTableJobs(MP_fillSineTable, &job.art, params);
  // Every pass turns by the same step: the sample points are found once.
  job.samples = samples.get();
  MP_artRunPasses(SampleMapRows, &job.art, params, 1.0f, -1);

  uint16_t* last = source;
  // One pass fewer than corners, because the unturned picture counts as the first copy: 6 corners
  // take 5 passes.
  for (int j = 0; j < corners - 1; ++j) {
    // Pass 0 goes from the source to B, pass 1 from B to A, pass 2 from A to B and so on, so the
    // caller's source is only read.
    job.passSource = j == 0 ? source : (j % 2 == 1 ? b.get() : a.get());
    job.passTarget = j == 0 ? b.get() : (j % 2 == 1 ? a.get() : b.get());
    MP_artRunPasses(TurnRows, &job.art, params, 1.0f, -1);
    last = job.passTarget;
    if (MP_KernelRunWasCancelled()) return MP_SUCCESS;
    MP_artProgress(static_cast<float>(j + 1) * 0.8f / static_cast<float>(corners));
  }
  // The map is not read again, so its 8 bytes a pixel are returned before the contrast step runs.
  samples.reset();

  // Contrast: the weighted black-and-white point at strength k, without its
  // own layer method or geometry, from the last pass's image into A.
  auto contrastParams = std::make_unique<MP_Params>();
  // Works on a copy, since the caller's rows are still needed for the blend below.
  std::memcpy(contrastParams.get(), params, sizeof(MP_Params));
  contrastParams->p[0][0] = contrast;
  contrastParams->p[1][0] = 0.0f;
  contrastParams->p[1][1] = 100.0f;
  std::memset(contrastParams->p[2], 0, sizeof contrastParams->p[2]);
  contrastParams->geometry_needed = 0;
  int stepKey = 0;
  float offset = 0.0f, progressScale = 1.0f;
  MP_GetProgressTriple(&stepKey, &offset, &progressScale);
  // Mutes the inner kernel, whose own progress would otherwise be reported over this effect's; the
  // triple is restored before its result is looked at.
  MP_SetProgressTriple(-1, 0.0f, 0.0f);
  // An odd number of corners ends the turning in A, so this call then reads and writes the same
  // image; with 6 corners it goes from B to A.
  const int contrasted = MP_calcPixelWeighedBW(width, height, last, a.get(), 6, 6, contrastParams.get());
  MP_SetProgressTriple(stepKey, offset, progressScale);
  if (contrasted != MP_SUCCESS) return contrasted;
  if (MP_KernelRunWasCancelled()) return MP_SUCCESS;
  MP_artProgress(0.9f);

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  job.art.sourceImage = source;
  job.art.effect = a.get();
  job.art.destination = destination;
  job.art.geometryRow = kGeometryRow;
  MP_artReadLayerRow(job.art, params, kLayerRow);
  if (MP_artNeedsBlend(job.art, params))
    MP_artRunPasses(MP_artBlendRows, &job.art, params, 1.0f, -1);
  else
    MP_MT_CopyRGB48(a.get(), destination, width, height);
  MP_artProgress(1.0f);
  return MP_SUCCESS;
}
