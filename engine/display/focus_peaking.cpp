/*
 * Turns an RGB48 picture into a grey plane and measures how strongly each pixel differs from its
 * eight neighbours; that one measure feeds an in-place overlay, a strength mask and a histogram
 * panel. The grey plane has to be complete before any edge is measured, because a pixel reads the
 * rows above and below it, which may belong to another band. The overlay allocates its plane for
 * the call, while the mask and the preview borrow the shared scratch buffer. Job structs live on
 * the caller's stack and only point at the buffers, so a band run must finish before its caller
 * returns.
 */
#include "engine/display/focus_peaking.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/display/diagrams.h"
#include "engine/display/display_bands.h"
#include "engine/framework/framework_alloc.h"

namespace {

struct GreyJob {
  int width;
  const unsigned short *source;
  unsigned short *grey;
};

// The edges are read from grey and the results go to image, so overwriting a pixel never disturbs
// the measurement of its neighbours.
struct PeakingJob {
  int width;
  int height;
  const unsigned short *grey;
  unsigned short *image;
  int colour[3];
  int threshold;
};

// Edge maximum and edge sum of pixel (x, y) of the grey plane, neighbours
// clamped into the picture.
inline void edgeAt(const unsigned short *grey, int width, int height, int x, int y, int &maximum, int &sum) {
  const int centre = grey[static_cast<size_t>(y) * width + x];
  // At the border the clamped coordinates repeat: for pixel (0, 0) three of the eight neighbours
  // are the pixel itself and add 0, the right and lower ones count twice and the diagonal one
  // once.
  const int xs[3] = {std::max(0, x - 1), x, std::min(width - 1, x + 1)};
  const int ys[3] = {std::max(0, y - 1), y, std::min(height - 1, y + 1)};
  maximum = 0;
  sum = 0;
  for (int j = 0; j < 3; ++j) {
    const unsigned short *line = grey + static_cast<size_t>(ys[j]) * width;
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1) continue;
      const int d = std::abs(line[xs[i]] - centre);
      maximum = std::max(maximum, d);
      sum += d;
    }
  }
}

// The largest sum is 8 * 65535, so the result stays just below 1 and a root or power of it cannot
// exceed full scale.
inline double edgeMean(int sum) { return static_cast<double>(sum) * 0.125 / 65536.0; }

void greyRows(const GreyJob &job, int first, int end) {
  for (int y = first; y < end; ++y) {
    const unsigned short *p = job.source + static_cast<size_t>(y) * job.width * 3;
    unsigned short *g = job.grey + static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x, p += 3) g[x] = static_cast<unsigned short>((p[0] + p[1] + p[2]) / 3);
  }
}

// Step 2 and 3 of the diagram: four passes of a sliding box of radius r over
// the 65,536 bins (indices held to the table), integer mean.
void smoothHistogram(int64_t *bins, int64_t *work, int64_t *prefix, int radius) {
  // bins and work hold n entries, prefix n + 1. prefix[k] is the sum of the first k bins, which
  // makes the cost of a pass independent of the radius.
  const int n = 65536;
  for (int pass = 0; pass < 4; ++pass) {
    prefix[0] = 0;
    for (int i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + bins[i];
    const int64_t count = 2 * static_cast<int64_t>(radius) + 1;
    for (int i = 0; i < n; ++i) {
      const int lo = i - radius, hi = i + radius;
      // With radius 2 and i = 0 the window is -2..2: the table gives bins 0..2, the line for lo <
      // 0 adds bin 0 twice more, and five entries are divided by 5.
      int64_t sum = prefix[std::clamp(hi, -1, n - 1) + 1] - prefix[std::clamp(lo, 0, n)];
      // Entries before the first bin and after the last repeat the edge bins.
      if (lo < 0) sum += static_cast<int64_t>(-lo) * bins[0];
      if (hi > n - 1) sum += static_cast<int64_t>(hi - (n - 1)) * bins[n - 1];
      // The integer division drops remainders, so a window holding fewer counts than it has
      // entries becomes 0 and thin, isolated counts fade out.
      work[i] = sum / count;
    }
    // Copied back only after the whole pass, since the edge terms above still read the unsmoothed
    // first and last bins.
    std::copy(work, work + n, bins);
  }
}

// The row offset is widened before the multiplication so that large buffers do not overflow int.
inline uint32_t *rowOf(uint32_t *pixels, int stride, int r) { return pixels + static_cast<size_t>(r) * stride; }

inline uint32_t word(int r, int g, int b) {
  return 0xFF000000u | static_cast<uint32_t>(r & 0xFF) << 16 | static_cast<uint32_t>(g & 0xFF) << 8 |
         static_cast<uint32_t>(b & 0xFF);
}

}  // namespace

void MP_CalcGreyPlaneBand(TaskFuncParams band) {
  greyRows(*static_cast<const GreyJob *>(band.context), band.firstRow, band.endRow);
}

void MP_CalcGreyPlane(int width, int height, const unsigned short *source, unsigned short *grey) {
  if (!source || !grey || width <= 0 || height <= 0) return;
  const GreyJob job{width, source, grey};
  // Run has to return after the last band, as job is a local and callers read the finished plane
  // straight away.
  DisplayBands::Run(MP_CalcGreyPlaneBand, &job, height);
}

void MP_CalcFocusPeakingBand(TaskFuncParams band) {
  const auto &job = *static_cast<const PeakingJob *>(band.context);
  for (int y = band.firstRow; y < band.endRow; ++y) {
    unsigned short *p = job.image + static_cast<size_t>(y) * job.width * 3;
    for (int x = 0; x < job.width; ++x, p += 3) {
      const int64_t grey = job.grey[static_cast<size_t>(y) * job.width + x];
      int maximum = 0, sum = 0;
      edgeAt(job.grey, job.width, job.height, x, y, maximum, sum);
      // The test uses the largest single difference, not the mean, so one strong neighbour is
      // enough to mark a pixel. With a threshold of 0 or less no pixel takes the grey branch.
      if (maximum < job.threshold) {
        p[0] = p[1] = p[2] = static_cast<unsigned short>(grey);
        continue;
      }
      // Eight differences of 16384 give E = 0.25 and s = 8191; over grey 0 a colour value of 255
      // then yields 65280 * 8191 >> 14 = 32636.
      const int64_t s = static_cast<int64_t>(std::sqrt(edgeMean(sum)) * 16383.0);
      for (int c = 0; c < 3; ++c)
        p[c] = static_cast<unsigned short>((job.colour[c] * 256 * s + (16383 - s) * grey) >> 14);
    }
  }
}

void MP_CalcFocusPeaking(int width, int height, unsigned short *image, int red, int green, int blue, int threshold) {
  if (!image || width <= 0 || height <= 0) return;
  // The overlay also runs on the batch thread: its grey plane is its own, so
  // it never shares the scratch buffer with a renderer on the GUI thread.
  auto *grey = static_cast<unsigned short *>(MP_AllocPixels(width, height, 2));
  // The image is still untouched here, so a failed allocation leaves the picture as it was.
  if (!grey) return;
  const GreyJob greyJob{width, image, grey};
  // This run reads image and the next one overwrites it; the order cannot be changed and the two
  // runs cannot overlap.
  DisplayBands::RunOnProcessingGroup(MP_CalcGreyPlaneBand, &greyJob, height);
  // Holding the colours to 0..255 keeps the blended channel within 16 bits.
  PeakingJob job{width, height, grey, image, {std::clamp(red, 0, 255), std::clamp(green, 0, 255),
                                              std::clamp(blue, 0, 255)},
                 threshold};
  DisplayBands::RunOnProcessingGroup(MP_CalcFocusPeakingBand, &job, height);
  std::free(grey);
}

void MP_CreateFocusPeakingMask(int width, int height, const unsigned short *source, unsigned short *mask,
                               int exponent) {
  if (!source || !mask || width <= 0 || height <= 0) return;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 2, &bytes)) return;
  auto *grey = static_cast<unsigned short *>(MP_UI_GetScratchBuffer(bytes));
  if (!grey) return;
  const GreyJob job{width, source, grey};
  // Called directly, without bands, so the whole mask is computed on the calling thread.
  greyRows(job, 0, height);
  const double power = static_cast<double>(std::clamp(exponent, 0, 65535)) / 65535.0 + 0.5;
  for (int y = 0; y < height; ++y) {
    unsigned short *m = mask + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x, m += 3) {
      int maximum = 0, sum = 0;
      edgeAt(grey, width, height, x, y, maximum, sum);
      // For E = 0.25 an exponent of 0 gives the root, 32767, and 65535 gives the power 1.5, 8191.
      // A flat pixel gives 0, as the power is at least 0.5.
      const double v = std::pow(edgeMean(sum), power) * 65535.0;
      m[0] = m[1] = m[2] = static_cast<unsigned short>(std::clamp(static_cast<int>(v), 0, 65535));
    }
  }
}

int MP_FocusPeakingSampleStep(int64_t pixels) {
  // A picture of 24 million pixels fails the limits of 8 and 18 million and passes 32 million, so
  // every third row and column is sampled.
  for (int k = 1; k < 10; ++k)
    if (pixels <= 2 * static_cast<int64_t>(k + 1) * (k + 1) * 1000000) return k;
  return 10;
}

int MP_UI_DrawFocusPeakingPreview(uint32_t *target, int width, int height, int stride, const unsigned short *source,
                                  int sourceW, int sourceH, int red, int green, int blue, int threshold) {
  // The minimum of 5 also keeps the grid steps height / 5 and width / 5 at 1 or more; a step of 0
  // would never end the grid loops.
  if (!target || !source || width < 5 || height < 5 || stride < width || sourceW <= 0 || sourceH <= 0) return 0;
  size_t bytes = 0;
  if (!MP_PixelBytes(sourceW, sourceH, 2, &bytes)) return 0;
  auto *grey = static_cast<unsigned short *>(MP_UI_GetScratchBuffer(bytes));
  if (!grey) return 0;
  // The histogram and its smoothing work in arrays of this call.
  auto *bins = static_cast<int64_t *>(MP_FrameworkAllocArray(3 * 65536 + 1, sizeof(int64_t)));
  auto *columns = static_cast<int *>(MP_FrameworkAllocArray(static_cast<uint64_t>(width), sizeof(int)));
  if (!bins || !columns) {
    std::free(bins);
    std::free(columns);
    return 0;
  }
  MP_CalcGreyPlane(sourceW, sourceH, source, grey);
  // Only the first third needs clearing: smoothHistogram writes its work and prefix parts before
  // it reads them.
  std::fill(bins, bins + 65536, int64_t{0});
  const int step = MP_FocusPeakingSampleStep(static_cast<int64_t>(sourceW) * sourceH);
  for (int y = 1; y < sourceH - 1; y += step)
    for (int x = 1; x < sourceW - 1; x += step) {
      int maximum = 0, sum = 0;
      edgeAt(grey, sourceW, sourceH, x, y, maximum, sum);
      ++bins[maximum];
    }
  // The radius is about the number of bins one column covers, for example 256 at a width of 256.
  smoothHistogram(bins, bins + 65536, bins + 2 * 65536, std::max(1, 65536 / width));

  // Column sums and the largest inner one.
  std::vector<int64_t> sums(static_cast<size_t>(width), 0);
  // Starting at 1 avoids a division by zero when the source is too small to have samples inside
  // its border.
  int64_t largest = 1;
  for (int i = 0; i < width; ++i) {
    // The end of one column is the start of the next, so each bin is counted once. At width 300
    // columns 0 and 1 take 218 bins and column 2 takes 219.
    const int from = std::clamp(static_cast<int>(static_cast<int64_t>(i) * 65536 / width), 0, 65536);
    const int to = std::clamp(static_cast<int>(static_cast<int64_t>(i + 1) * 65536 / width), 0, 65536);
    for (int b = from; b < to; ++b) sums[i] += bins[b];
    // The outer columns do not set the scale, so a large flat area, whose maxima sit near 0,
    // cannot flatten the rest.
    if (i >= 1 && i <= width - 2) largest = std::max(largest, sums[i]);
  }
  for (int i = 0; i < width; ++i)
    columns[i] = static_cast<int>(height * std::pow(static_cast<double>(sums[i]) / static_cast<double>(largest), 0.33));
  std::free(bins);

  for (int r = 0; r < height; ++r) std::fill_n(rowOf(target, stride, r), width, 0xFF202020u);
  const int tc = static_cast<int>(static_cast<int64_t>(threshold) * width / 65535);
  const int cr = std::clamp(red, 0, 255), cg = std::clamp(green, 0, 255), cb = std::clamp(blue, 0, 255);
  // Rises from 0 to at most 190, so adding 64 still fits a byte.
  const auto shade = [width](int i) { return (3 * (255 * i / width)) / 4; };
  for (int i = 0; i < width; ++i) {
    const int q = shade(i) + 64;
    const uint32_t colour = i < tc ? word(q, q, q) : word((cr + q) / 2, (cg + q) / 2, (cb + q) / 2);
    // The first and last columns may exceed the scale, and without this limit their bars would
    // start above row 0.
    const int bar = std::min(height, columns[i]);
    for (int r = height - bar; r < height; ++r) rowOf(target, stride, r)[i] = colour;
  }
  // Segments join columns 1 to width - 2, the ones that set the scale, in lighter shades than the
  // bars.
  for (int i = 2; i <= width - 2; ++i) {
    const int q = (shade(i) + 256) / 2;
    const bool below = i < tc;
    MP_UI_DrawLine(target, stride, width, height, static_cast<float>(i - 1),
                   static_cast<float>(height - columns[i - 1]), static_cast<float>(i),
                   static_cast<float>(height - columns[i]), below ? q : (cr + 255) / 2, below ? q : (cg + 255) / 2,
                   below ? q : (cb + 255) / 2);
  }
  std::free(columns);

  // Dotted grid at fifths, from the bottom row and the left column.
  const int rowStep = height / 5, columnStep = width / 5;
  // Drawn last so that the dots stay visible over the bars; a height of 100 gives rows 99, 79, 59,
  // 39 and 19.
  for (int r = height - 1; r >= 0; r -= rowStep) {
    uint32_t *line = rowOf(target, stride, r);
    for (int c = 0; c < width; c += 2) line[c] = 0xFF606060u;
  }
  for (int c = 0; c < width; c += columnStep)
    for (int r = 0; r < height; r += 2) rowOf(target, stride, r)[c] = 0xFF606060u;
  return 1;
}
