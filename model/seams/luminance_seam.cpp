// Seam: replaced by the image analysis of the post-processing pipeline.
#include "model/seams/luminance_seam.h"

#include <algorithm>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"

namespace {

// Shared by all jobs of one run. It lives on the caller's stack together with the sums, so it must
// outlast the last job.
struct MeanContext {
  const unsigned short *image;
  size_t width;
  float wr, wg, wb;
  double *partial;  // one sum per job
};

// Sums the rows from firstRow up to but not including endRow. The sum is kept locally and stored
// once in the job's own slot, so the jobs need no lock.
void meanJob(TaskFuncParams tp) {
  const MeanContext &c = *static_cast<const MeanContext *>(tp.context);
  double sum = 0.0;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const unsigned short *px = c.image + static_cast<size_t>(y) * c.width * 3;
    for (size_t x = 0; x < c.width; ++x, px += 3) sum += c.wr * px[0] + c.wg * px[1] + c.wb * px[2];
  }
  c.partial[tp.jobIndex] = sum;
}

// Scales the mean by 65535 so that white gives 1 when the weights add up to 1. The clamp holds the
// result in range for weights that add up to more.
float clampMean(double sum, size_t pixels) {
  const double mean = sum / static_cast<double>(pixels) / 65535.0;
  return static_cast<float>(std::clamp(mean, 0.0, 1.0));
}

}  // namespace

float MP_MT_CalcMeanLuminance(float width, float height, const unsigned short *image) {
  // Written as negated comparisons so that a NaN size is rejected as well.
  if (!image || !(width >= 1.0f) || !(height >= 1.0f)) return 0.0f;
  MeanContext c{};
  c.image = image;
  c.width = static_cast<size_t>(width);
  const int rows = static_cast<int>(height);
  // Read once before the jobs start, so every row is weighted alike even if the weights change
  // meanwhile.
  MP_UI_GetLuminanceWeights(&c.wr, &c.wg, &c.wb);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  // Slots that no job fills stay 0 and add nothing to the total.
  std::vector<double> partial(static_cast<size_t>(threads) + 1, 0.0);
  c.partial = partial.data();
  TaskFuncParams tp{};
  tp.context = &c;
  MP_RunThreadRule(meanJob, tp, rows, threads);
  double sum = 0.0;
  for (double p : partial) sum += p;
  return clampMean(sum, c.width * static_cast<size_t>(rows));
}

float MP_UI_GetAverageLuminance(float width, float height, const unsigned short *image) {
  return MP_MT_CalcMeanLuminance(width, height, image);
}

// Invalid input returns early and leaves the stored weights as they were.
void MP_UI_CalcLuminanceWeights(const unsigned short *image, int width, int height, int threaded) {
  if (!image || width <= 0 || height <= 0) return;
  MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
}
