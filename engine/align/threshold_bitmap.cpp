#include "engine/align/threshold_bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/align/align_bands.h"
#include "engine/core/alloc.h"
#include "engine/core/platform.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"

namespace {

constexpr int kBins = 16384;
// Fraction of the 14-bit range per bin (single precision of 16385 / 2^28).
constexpr float kBinFraction = 6.103888e-05f;

struct LumWeights {
  int r, g, b;
};

LumWeights IntegerWeights() {
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  return {static_cast<int>(r * 16384.0f), static_cast<int>(g * 16384.0f), static_cast<int>(b * 16384.0f)};
}

// 14-bit luminance index; weights of odd signs or sums above 1 cannot push
// it outside the table.
inline int LumIndex(const unsigned short *px, const LumWeights &w) {
  const int64_t v = (static_cast<int64_t>(px[0]) * w.r + static_cast<int64_t>(px[1]) * w.g +
                     static_cast<int64_t>(px[2]) * w.b) >> 16;
  return v < 0 ? 0 : (v >= kBins ? kBins - 1 : static_cast<int>(v));
}

// A level table as steps: `first` below the first change, then at each
// index at[k] the value moves on by by[k] (modulo 256). Every table the
// bitmaps use has a few levels, so a band finds a sample's value by
// comparing its index with the few changes, on whole vectors of samples,
// instead of looking it up sample by sample; the values are the table's.
constexpr int kMaxSteps = 8;

struct LevelSteps {
  int count = -1;  // changes; -1: too many, look the table up
  unsigned char first = 0;
  int32_t at[kMaxSteps] = {};
  uint32_t by[kMaxSteps] = {};
};

LevelSteps StepsOf(const unsigned char *table) {
  LevelSteps steps;
  steps.first = table[0];
  int n = 0;
  for (int i = 1; i < kBins; ++i) {
    if (table[i] == table[i - 1]) continue;
    if (n == kMaxSteps) return steps;
    steps.at[n] = i;
    steps.by[n] = static_cast<unsigned char>(table[i] - table[i - 1]);
    ++n;
  }
  steps.count = n;
  return steps;
}

// The band that maps a picture through its level table is built twice
// where the compiler and the loader allow: for processors with AVX2, whose
// vector units take the three interleaved channels apart (about twice as
// fast), and for any other; the loader picks one at start. The arithmetic
// is integer, so both give the same bitmap. Sanitizer builds keep one version:
// their runtimes are not ready when the loader runs the chooser.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
#define MP_MAP_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MP_MAP_CLONES
#endif

struct MapJob {
  const unsigned short *image;
  unsigned char *bitmap;
  int width;
  LumWeights weights;
  const unsigned char *levels;
  uint16_t *grid = nullptr;  // the grid samples' indices, when wanted
  LevelSteps steps = StepsOf(levels);
};

MP_MAP_CLONES void MapBand(TaskFuncParams p) {
  const MapJob &job = *static_cast<const MapJob *>(p.context);
  const size_t w = static_cast<size_t>(job.width);
  const LumWeights &lw = job.weights;
  // Weights of one sign whose sum keeps 65535 x sum within 32 bits (every
  // ordinary set) give the same index in unsigned 32-bit arithmetic, which
  // the compiler runs on vectors; the table look-up follows per chunk.
  const bool narrow = lw.r >= 0 && lw.g >= 0 && lw.b >= 0 && lw.r + lw.g + lw.b <= 65536;
  const auto wr = static_cast<uint32_t>(lw.r), wg = static_cast<uint32_t>(lw.g), wb = static_cast<uint32_t>(lw.b);
  constexpr size_t kChunk = 256;
  uint32_t index[kChunk], value[kChunk];
  const LevelSteps &steps = job.steps;
  for (int y = p.firstRow; y < p.endRow; ++y) {
    const unsigned short *src = job.image + static_cast<size_t>(y) * w * 3;
    unsigned char *dst = job.bitmap + static_cast<size_t>(y) * w;
    uint16_t *grid = job.grid && y % 4 == 0 ? job.grid + static_cast<size_t>(y / 4) * ((w + 3) / 4) : nullptr;
    if (!narrow) {
      for (size_t x = 0; x < w; ++x, src += 3) {
        const int v = LumIndex(src, lw);
        dst[x] = job.levels[v];
        if (grid && x % 4 == 0) grid[x / 4] = static_cast<uint16_t>(v);
      }
      continue;
    }
    for (size_t x0 = 0; x0 < w; x0 += kChunk) {
      const size_t n = std::min(kChunk, w - x0);
      const unsigned short *s = src + x0 * 3;
      for (size_t i = 0; i < n; ++i) {
        const uint32_t v = (s[3 * i] * wr + s[3 * i + 1] * wg + s[3 * i + 2] * wb) >> 16;
        index[i] = v < static_cast<uint32_t>(kBins) ? v : static_cast<uint32_t>(kBins - 1);
      }
      // A chunk starts on a multiple of four: its grid samples are every
      // fourth from its first.
      if (grid)
        for (size_t i = 0; i < n; i += 4) grid[(x0 + i) / 4] = static_cast<uint16_t>(index[i]);
      if (steps.count < 0) {
        for (size_t i = 0; i < n; ++i) dst[x0 + i] = job.levels[index[i]];
        continue;
      }
      // Indices stay below 2^14, so signed comparisons (which the vector
      // units have) order them alike.
      for (size_t i = 0; i < n; ++i) value[i] = steps.first;
      for (int k = 0; k < steps.count; ++k) {
        const int32_t at = steps.at[k];
        const uint32_t by = steps.by[k];
        for (size_t i = 0; i < n; ++i) value[i] += static_cast<int32_t>(index[i]) >= at ? by : 0u;
      }
      for (size_t i = 0; i < n; ++i) dst[x0 + i] = static_cast<unsigned char>(value[i]);
    }
  }
}

// Threshold bins of ascending percentiles by one running cumulative sum.
void FindPercentileBins(const uint32_t *hist, int64_t count, const int *percentiles, int n, int *bins) {
  int bin = 0;
  int64_t cum = hist[0];
  for (int k = 0; k < n; ++k) {
    const auto limit = static_cast<int64_t>(static_cast<double>(count) * percentiles[k] / 100.0);
    while (cum <= limit && bin < kBins - 2) {
      ++bin;
      cum += hist[bin];
    }
    bins[k] = cum > limit ? bin : kBins - 1;
  }
}

// The sampling steps of the builders' histogram: every pixel for two
// levels, else about 400 x 400 samples.
void HistogramSteps(int width, int height, int levels, int *sx, int *sy) {
  *sx = *sy = 1;
  if (levels != 2 && (width / 400 > 1 || height / 400 > 1)) {
    *sx = std::max(1, width / 400);
    *sy = std::max(1, height / 400);
  }
}

// Adds the samples of sampled rows firstRow..endRow - 1 (row k is picture
// row k * sy) to `hist`; returns their count.
int64_t SampleRows(const unsigned short *image, int width, int sx, int sy, int firstRow, int endRow,
                   const LumWeights &weights, uint32_t *hist) {
  int64_t count = 0;
  for (int k = firstRow; k < endRow; ++k) {
    const unsigned short *row = image + static_cast<size_t>(k) * sy * width * 3;
    for (int x = 0; x < width; x += sx) {
      ++hist[LumIndex(row + static_cast<size_t>(x) * 3, weights)];
      ++count;
    }
  }
  return count;
}

int64_t SampleHistogram(const unsigned short *image, int width, int height, int levels, const LumWeights &weights,
                        uint32_t *hist) {
  std::fill(hist, hist + kBins, 0u);
  int sx = 1, sy = 1;
  HistogramSteps(width, height, levels, &sx, &sy);
  return SampleRows(image, width, sx, sy, 0, (height + sy - 1) / sy, weights, hist);
}

// The sampled histogram in bands of sampled rows, each band into its own
// counters (kBins a band, cleared, allocated by the caller so that no worker
// thread allocates), added up once: the same counts as SampleHistogram.
struct HistogramJob {
  const unsigned short *image;
  int width, sx, sy;
  LumWeights weights;
  uint32_t *bands;
  int64_t counts[64] = {};
};

void HistogramBand(TaskFuncParams p) {
  HistogramJob &job = *static_cast<HistogramJob *>(p.context);
  job.counts[p.jobIndex] = SampleRows(job.image, job.width, job.sx, job.sy, p.firstRow, p.endRow, job.weights,
                                      job.bands + static_cast<size_t>(p.jobIndex) * kBins);
}

const int kP2[3] = {17, 50, 95};
const int kP4[3] = {17, 50, 83};
const int kP6[5] = {17, 33, 50, 66, 83};

// Percentiles of a builder and how many there are.
const int *PercentilesOf(int levels, int *n) {
  *n = levels == 6 ? 5 : 3;
  return levels == 2 ? kP2 : (levels == 6 ? kP6 : kP4);
}

// Level-table boundary of a threshold bin (single precision, as the table
// is filled).
int BoundaryOfBin(int bin) {
  const float f = static_cast<float>(bin) * kBinFraction;
  return static_cast<int>(f * 16383.0f);
}

void FillTable(const int *boundaries, int nb, unsigned char *table) {
  for (int e = 0; e < kBins; ++e) {
    int level = 0;
    while (level < nb && e >= boundaries[level]) ++level;
    table[e] = static_cast<unsigned char>(level);
  }
}

// The percentile bins of a sampled histogram into `bins` and the level
// table they make; the two-level bitmap separates only at the 95th
// percentile.
void LevelTable(const uint32_t *hist, int64_t count, int levels, int bins[5], unsigned char *table) {
  int n = 0;
  const int *percentiles = PercentilesOf(levels, &n);
  FindPercentileBins(hist, count, percentiles, n, bins);
  int boundaries[5];
  int nb = 0;
  for (int k = 0; k < n; ++k) {
    if (levels == 2 && k < 2) continue;
    boundaries[nb++] = BoundaryOfBin(bins[k]);
  }
  FillTable(boundaries, nb, table);
}

// Whether the level of luminance index v stays the same within the margin
// either way.
inline bool Settled(const unsigned char *table, int v) {
  const int lo = std::max(0, v - kMTBSettledMargin), hi = std::min(kBins - 1, v + kMTBSettledMargin);
  return table[lo] == table[hi];
}

void BuildMTB(int g, const unsigned short *image, unsigned char *bitmap, int width, int height, float *low,
              float *middle, float *high, int levels) {
  if (!image || !bitmap || width <= 0 || height <= 0) return;
  const LumWeights weights = IntegerWeights();

  std::vector<uint32_t> hist(kBins, 0);
  const int64_t count = SampleHistogram(image, width, height, levels, weights, hist.data());

  int bins[5] = {0, 0, 0, 0, 0};
  unsigned char table[kBins];
  LevelTable(hist.data(), count, levels, bins, table);

  MapJob job{image, bitmap, width, weights, table};
  AlignBands::Run(MapBand, &job, height, g);

  const int hi = levels == 6 ? 4 : 2;
  const int mid = levels == 6 ? 2 : 1;
  if (low) *low = static_cast<float>(bins[0]) * kBinFraction;
  if (middle) *middle = static_cast<float>(bins[mid]) * kBinFraction;
  if (high) *high = static_cast<float>(bins[hi]) * kBinFraction;
}

struct BoxHorJob {
  const unsigned char *bitmap;
  unsigned char *scratch;
  int width;
};

// Horizontal pass of the 4 x 4 box: columns x-1..x+2, clamped.
void BoxHor4Band(TaskFuncParams p) {
  const BoxHorJob &job = *static_cast<const BoxHorJob *>(p.context);
  const int w = job.width;
  for (int y = p.firstRow; y < p.endRow; ++y) {
    const unsigned char *s = job.bitmap + static_cast<size_t>(y) * w;
    unsigned char *d = job.scratch + static_cast<size_t>(y) * w;
    d[0] = static_cast<unsigned char>((s[0] + s[0] + s[1] + s[2]) >> 2);
    for (int x = 1; x < w - 2; ++x) d[x] = static_cast<unsigned char>((s[x - 1] + s[x] + s[x + 1] + s[x + 2]) >> 2);
    d[w - 2] = static_cast<unsigned char>((s[w - 3] + s[w - 2] + s[w - 1] + s[w - 1]) >> 2);
    d[w - 1] = static_cast<unsigned char>((s[w - 2] + s[w - 1] + s[w - 1] + s[w - 1]) >> 2);
  }
}

void BoxBlurFast(int g, int w, int h, unsigned char *bitmap, unsigned char *scratch) {
  BoxHorJob job{bitmap, scratch, w};
  AlignBands::Run(BoxHor4Band, &job, h, g);
  for (int y = 0; y < h; ++y) {
    const unsigned char *r0 = scratch + static_cast<size_t>(std::max(0, y - 1)) * w;
    const unsigned char *r1 = scratch + static_cast<size_t>(y) * w;
    const unsigned char *r2 = scratch + static_cast<size_t>(std::min(h - 1, y + 1)) * w;
    const unsigned char *r3 = scratch + static_cast<size_t>(std::min(h - 1, y + 2)) * w;
    unsigned char *d = bitmap + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) d[x] = static_cast<unsigned char>((r0[x] + r1[x] + r2[x] + r3[x]) >> 2);
  }
}

void BoxBlurGeneral(int r, int w, int h, unsigned char *bitmap, unsigned char *scratch) {
  int *sums = static_cast<int *>(std::malloc(static_cast<size_t>(w) * sizeof(int)));
  if (!sums) return;
  const int mult = (1 << 20) / (2 * r);
  auto cx = [w](int x) { return x < 0 ? 0 : (x >= w ? w - 1 : x); };
  auto cy = [h](int y) { return y < 0 ? 0 : (y >= h ? h - 1 : y); };
  for (int y = 0; y < h; ++y) {
    const unsigned char *s = bitmap + static_cast<size_t>(y) * w;
    unsigned char *d = scratch + static_cast<size_t>(y) * w;
    int sum = 0;
    for (int k = -r + 1; k <= r; ++k) sum += s[cx(k)];
    for (int x = 0; x < w; ++x) {
      d[x] = static_cast<unsigned char>((sum * mult) >> 20);
      sum += s[cx(x + r + 1)] - s[cx(x - r + 1)];
    }
  }
  for (int x = 0; x < w; ++x) {
    int sum = 0;
    for (int k = -r + 1; k <= r; ++k) sum += scratch[static_cast<size_t>(cy(k)) * w + x];
    sums[x] = sum;
  }
  for (int y = 0; y < h; ++y) {
    unsigned char *d = bitmap + static_cast<size_t>(y) * w;
    const unsigned char *enter = scratch + static_cast<size_t>(cy(y + r + 1)) * w;
    const unsigned char *leave = scratch + static_cast<size_t>(cy(y - r + 1)) * w;
    for (int x = 0; x < w; ++x) {
      d[x] = static_cast<unsigned char>((sums[x] * mult) >> 20);
      sums[x] += enter[x] - leave[x];
    }
  }
  std::free(sums);
}

struct CompareJob {
  const unsigned char *a;
  const unsigned char *b;
  int width;
  int height;
  int64_t *counters;  // two per band
};

void CompareBand(TaskFuncParams p) {
  const CompareJob &job = *static_cast<const CompareJob *>(p.context);
  const int w = job.width, h = job.height;
  int64_t same = 0, turned = 0;
  for (int y = p.firstRow; y < p.endRow; ++y) {
    const unsigned char *ra = job.a + static_cast<size_t>(y) * w;
    const unsigned char *rb = job.b + static_cast<size_t>(y) * w;
    const unsigned char *rt = job.b + static_cast<size_t>(h - 1 - y) * w;
    for (int x = 0; x < w; ++x) {
      same += ra[x] == rb[x];
      turned += ra[x] == rt[w - 1 - x];
    }
  }
  job.counters[2 * p.jobIndex] = same;
  job.counters[2 * p.jobIndex + 1] = turned;
}

}  // namespace

void MP_CreateMTB2(int g, const unsigned short *image, unsigned char *bitmap, int width, int height, float *low,
                   float *middle, float *high) {
  BuildMTB(g, image, bitmap, width, height, low, middle, high, 2);
}

void MP_CreateMTB4(int g, const unsigned short *image, unsigned char *bitmap, int width, int height, float *low,
                   float *middle, float *high) {
  BuildMTB(g, image, bitmap, width, height, low, middle, high, 4);
}

void MP_CreateMTB6(int g, const unsigned short *image, unsigned char *bitmap, int width, int height, float *low,
                   float *middle, float *high) {
  BuildMTB(g, image, bitmap, width, height, low, middle, high, 6);
}

void MP_CreateMTB(int g, const unsigned short *image, unsigned char *bitmap, int width, int height, float *low,
                  float *middle, float *high) {
  const int size = MP_UI_GetAlignMTBSize();
  if (size == 2)
    MP_CreateMTB2(g, image, bitmap, width, height, low, middle, high);
  else if (size == 6)
    MP_CreateMTB6(g, image, bitmap, width, height, low, middle, high);
  else
    MP_CreateMTB4(g, image, bitmap, width, height, low, middle, high);
}

namespace {

// Fraction of the samples below each boundary 0..16384 of a histogram.
std::vector<double> BelowFractions(const uint32_t *hist, int64_t count) {
  std::vector<double> below(kBins + 1, 0.0);
  int64_t sum = 0;
  for (int b = 0; b < kBins; ++b) {
    below[b] = count > 0 ? static_cast<double>(sum) / static_cast<double>(count) : 0.0;
    sum += hist[b];
  }
  below[kBins] = 1.0;
  return below;
}

// The boundary whose fraction below lies nearest to s (the lower one on
// ties), and how far off it is.
int NearestBoundary(const std::vector<double> &below, double s, double *error) {
  const auto it = std::lower_bound(below.begin(), below.end(), s);
  int b = static_cast<int>(it - below.begin());
  if (b > kBins) b = kBins;
  if (b > 0 && (b == kBins + 1 || std::fabs(below[b - 1] - s) <= std::fabs(below[b] - s))) {
    // The first boundary with that lower fraction.
    const double v = below[b - 1];
    int first = b - 1;
    while (first > 0 && below[first - 1] == v) --first;
    b = first;
  }
  *error = std::fabs(below[b] - s);
  return b;
}

}  // namespace

int64_t MP_MTBHistogram(const unsigned short *image, int width, int height, int levels, uint32_t *histogram) {
  if (!histogram) return 0;
  std::fill(histogram, histogram + kBins, 0u);
  if (!image || width <= 0 || height <= 0) return 0;
  return SampleHistogram(image, width, height, levels, IntegerWeights(), histogram);
}

int64_t MP_MTBHistogram(int g, const unsigned short *image, int width, int height, int levels, uint32_t *histogram) {
  if (g < 0) return MP_MTBHistogram(image, width, height, levels, histogram);
  if (!histogram) return 0;
  std::fill(histogram, histogram + kBins, 0u);
  if (!image || width <= 0 || height <= 0) return 0;
  const int threads = std::clamp(MP_UI_GetThreadCount(), 1, 64);
  std::unique_ptr<uint32_t[]> bands(new (std::nothrow) uint32_t[static_cast<size_t>(threads) * kBins]());
  auto job = std::unique_ptr<HistogramJob>(new (std::nothrow) HistogramJob{});
  // Without the memory for the bands' counters the calling thread counts.
  if (!bands || !job) return MP_MTBHistogram(image, width, height, levels, histogram);
  job->image = image;
  job->width = width;
  HistogramSteps(width, height, levels, &job->sx, &job->sy);
  job->weights = IntegerWeights();
  job->bands = bands.get();
  AlignBands::Run(HistogramBand, job.get(), (height + job->sy - 1) / job->sy, g, threads);
  int64_t count = 0;
  for (int k = 0; k < threads; ++k) {
    const uint32_t *band = bands.get() + static_cast<size_t>(k) * kBins;
    for (int e = 0; e < kBins; ++e) histogram[e] += band[e];
    count += job->counts[k];
  }
  return count;
}

void MP_MTBThresholds(const uint32_t *histogram, int64_t count, int levels, float *low, float *middle, float *high) {
  if (!histogram) return;
  int bins[5] = {0, 0, 0, 0, 0};
  int n = 0;
  const int *percentiles = PercentilesOf(levels, &n);
  FindPercentileBins(histogram, count, percentiles, n, bins);
  const int hi = levels == 6 ? 4 : 2;
  const int mid = levels == 6 ? 2 : 1;
  if (low) *low = static_cast<float>(bins[0]) * kBinFraction;
  if (middle) *middle = static_cast<float>(bins[mid]) * kBinFraction;
  if (high) *high = static_cast<float>(bins[hi]) * kBinFraction;
}

bool MP_MatchMTBLevels(const uint32_t *exposureHistogram, int64_t exposureCount, const uint32_t *masterHistogram,
                       int64_t masterCount, int levels, unsigned char *exposureTable, unsigned char *masterTable) {
  if (!exposureHistogram || !masterHistogram || !exposureTable || !masterTable || exposureCount <= 0 ||
      masterCount <= 0)
    return false;
  constexpr double kSameSplit = 0.02;   // boundaries this close split both pictures alike
  constexpr double kClearSplit = 0.01;  // a split a picture can make up to this fraction
  int n = 0;
  const int *percentiles = PercentilesOf(levels, &n);
  const std::vector<double> belowE = BelowFractions(exposureHistogram, exposureCount);
  const std::vector<double> belowM = BelowFractions(masterHistogram, masterCount);

  // The builders' own boundaries and whether they already agree.
  int binsE[5] = {}, binsM[5] = {};
  FindPercentileBins(exposureHistogram, exposureCount, percentiles, n, binsE);
  FindPercentileBins(masterHistogram, masterCount, percentiles, n, binsM);
  const int first = levels == 2 ? 2 : 0;
  bool agree = true;
  for (int k = first; k < n; ++k)
    agree = agree && std::fabs(belowE[BoundaryOfBin(binsE[k])] - belowM[BoundaryOfBin(binsM[k])]) <= kSameSplit;
  if (agree) return false;

  // Each boundary at the fraction nearest its percentile that both pictures
  // split cleanly; boundaries never fall back below the previous one.
  int boundE[5] = {}, boundM[5] = {};
  int nb = 0;
  double previous = 0.0;
  for (int k = first; k < n; ++k) {
    const double target = percentiles[k] / 100.0;
    double bestS = -1.0, bestCost = 1e9;
    for (int step = 1; step < 400; ++step) {
      const double s = step / 400.0;
      if (s < previous) continue;
      double errorE = 0, errorM = 0;
      NearestBoundary(belowE, s, &errorE);
      NearestBoundary(belowM, s, &errorM);
      const double error = std::max(errorE, errorM);
      // Clean splits first, then the nearest to the percentile.
      const double cost = (error <= kClearSplit ? 0.0 : 10.0 + error) + std::fabs(s - target);
      if (cost < bestCost) {
        bestCost = cost;
        bestS = s;
      }
    }
    if (bestS < 0.0) bestS = previous;
    double e = 0;
    boundE[nb] = std::max(nb > 0 ? boundE[nb - 1] : 0, NearestBoundary(belowE, bestS, &e));
    boundM[nb] = std::max(nb > 0 ? boundM[nb - 1] : 0, NearestBoundary(belowM, bestS, &e));
    ++nb;
    previous = bestS;
  }
  FillTable(boundE, nb, exposureTable);
  FillTable(boundM, nb, masterTable);
  return true;
}

void MP_MapMTB(int g, const unsigned short *image, unsigned char *bitmap, int width, int height,
               const unsigned char *table, uint16_t *gridIndices) {
  if (!image || !bitmap || !table || width <= 0 || height <= 0) return;
  MapJob job{image, bitmap, width, IntegerWeights(), table, gridIndices};
  AlignBands::Run(MapBand, &job, height, g);
}

namespace {

struct GridIndexJob {
  const unsigned short *image;
  int width;
  LumWeights weights;
  uint16_t *grid;
};

void GridIndexBand(TaskFuncParams p) {
  const GridIndexJob &job = *static_cast<const GridIndexJob *>(p.context);
  const size_t columns = static_cast<size_t>(job.width + 3) / 4;
  for (int gy = p.firstRow; gy < p.endRow; ++gy) {
    const unsigned short *row = job.image + static_cast<size_t>(gy) * 4 * job.width * 3;
    uint16_t *to = job.grid + static_cast<size_t>(gy) * columns;
    for (size_t gx = 0; gx < columns; ++gx) to[gx] = static_cast<uint16_t>(LumIndex(row + gx * 12, job.weights));
  }
}

}  // namespace

void MP_MTBGridIndices(int g, const unsigned short *image, int width, int height, uint16_t *gridIndices) {
  if (!image || !gridIndices || width <= 0 || height <= 0) return;
  GridIndexJob job{image, width, IntegerWeights(), gridIndices};
  AlignBands::Run(GridIndexBand, &job, (height + 3) / 4, g);
}

void MP_BoxBlurBitmap(int g, int radius, int width, int height, unsigned char *bitmap, unsigned char *scratch) {
  if (!bitmap || !scratch || width <= 0 || height <= 0) return;
  if (radius > width - 1) radius = width - 1;
  if (radius < 1) return;
  if (radius == 2 && width > 4 && height > 4)
    BoxBlurFast(g, width, height, bitmap, scratch);
  else
    BoxBlurGeneral(radius, width, height, bitmap, scratch);
}

void MP_ReduceBitmap(int g, int factor, int width, int height, unsigned char *bitmap, unsigned char *scratch) {
  if (factor < 2) return;
  MP_BoxBlurBitmap(g, factor, width, height, bitmap, scratch);
}

float MP_CompareMTB(const unsigned char *reference, const unsigned char *bitmap, int width, int height) {
  if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
  int64_t equal = 0, samples = 0;
  for (int y = 0; y < height; y += 4) {
    const unsigned char *r = reference + static_cast<size_t>(y) * width;
    const unsigned char *b = bitmap + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; x += 4) {
      equal += r[x] == b[x];
      ++samples;
    }
  }
  return static_cast<float>(equal) / static_cast<float>(samples);
}

void MP_MTBLevelTable(const uint32_t *histogram, int64_t count, int levels, unsigned char *table) {
  if (!histogram || !table) return;
  int bins[5] = {0, 0, 0, 0, 0};
  LevelTable(histogram, count, levels, bins, table);
}

void MP_CountMTBSettled(const unsigned char *reference, const uint16_t *masterIndices, const unsigned char *masterTable,
                        const MTBSettledSide *sides, int sideCount, int width, int height, int64_t *counts,
                        int tileColumns) {
  if (!counts || sideCount < 1) return;
  const size_t columns = static_cast<size_t>(std::max(width, 0) + 3) / 4;
  const size_t tile = tileColumns > 0 ? static_cast<size_t>(tileColumns) : std::max<size_t>(columns, 1);
  const size_t tiles = std::max<size_t>((columns + tile - 1) / tile, 1);
  std::fill(counts, counts + 2 * sideCount * tiles, int64_t{0});
  if (!reference || !masterIndices || !masterTable || !sides || width <= 0 || height <= 0) return;
  for (int k = 0; k < sideCount; ++k)
    if (!sides[k].bitmap || !sides[k].indices || !sides[k].table) return;
  for (int y = 0; y < height; y += 4) {
    const size_t row = static_cast<size_t>(y) * width, gridRow = static_cast<size_t>(y / 4) * columns;
    for (size_t gx = 0; gx < columns; ++gx) {
      const size_t i = row + 4 * gx, gi = gridRow + gx;
      if (!Settled(masterTable, masterIndices[gi])) continue;
      int64_t *tileCounts = counts + 2 * sideCount * (gx / tile);
      for (int k = 0; k < sideCount; ++k) {
        const MTBSettledSide &side = sides[k];
        if (!Settled(side.table, side.indices[gi])) continue;
        const unsigned char b = side.gridOnly ? side.bitmap[gi] : side.bitmap[i];
        ++tileCounts[2 * k];
        tileCounts[2 * k + 1] += reference[i] == b;
      }
    }
  }
}

float MP_CompareMTBFull(const unsigned char *reference, const unsigned char *bitmap, int width, int height) {
  if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
  const size_t n = static_cast<size_t>(width) * height;
  int64_t equal = 0;
  for (size_t i = 0; i < n; ++i) equal += reference[i] == bitmap[i];
  return static_cast<float>(equal) / static_cast<float>(n);
}

float MP_CompareWithMTB(int g, const unsigned char *reference, unsigned char *scratch, unsigned char *work,
                        const unsigned short *image, int width, int height) {
  if (!reference || !scratch || !work || !image || width <= 0 || height <= 0) return 0.0f;
  MP_CreateMTB(g, image, work, width, height, nullptr, nullptr, nullptr);
  MP_BoxBlurBitmap(g, 2, width, height, work, scratch);
  return MP_CompareMTBFull(reference, work, width, height);
}

void MP_MT_CompareBitmaps(const unsigned char *a, const unsigned char *b, int width, int height, float *same,
                          float *turned) {
  if (!a || !b || width <= 0 || height <= 0) return;
  int threads = MP_UI_GetThreadCount();
  if (threads < 1) threads = 1;
  if (threads > 64) threads = 64;
  auto *counters = static_cast<int64_t *>(std::calloc(static_cast<size_t>(threads) * 2, sizeof(int64_t)));
  if (!counters) return;
  CompareJob job{a, b, width, height, counters};
  AlignBands::Run(CompareBand, &job, height, 0, threads);
  int64_t totalSame = 0, totalTurned = 0;
  for (int k = 0; k < threads; ++k) {
    totalSame += counters[2 * k];
    totalTurned += counters[2 * k + 1];
  }
  std::free(counters);
  const double n = static_cast<double>(width) * height;
  if (same) *same = static_cast<float>(totalSame / n);
  if (turned) *turned = static_cast<float>(totalTurned / n);
}

namespace {

// width x height x bytes per pixel, saturated far above any memory size.
unsigned __int128 BlockBytes(int width, int height, int bytesPerPixel) {
  return static_cast<unsigned __int128>(std::max(0, width)) * static_cast<unsigned>(std::max(0, height)) *
         static_cast<unsigned>(std::max(0, bytesPerPixel));
}

}  // namespace

int MP_CalcMaxParallelJobsFor(int width, int height, int bytesPerPixel, uint64_t availableBytes) {
  const unsigned __int128 a = BlockBytes(width, height, bytesPerPixel);
  int jobs = 1;
  for (int n = 2; n <= 64; ++n) {
    if (static_cast<unsigned __int128>(n) * a + 65536 > availableBytes) break;
    jobs = n;
  }
  return jobs;
}

int MP_CalcMaxParallelJobs(int width, int height, int bytesPerPixel) {
  const Platform::MemoryInfo mem = Platform::QueryMemory();
  if (mem.valid) return MP_CalcMaxParallelJobsFor(width, height, bytesPerPixel, mem.availableBytes);
  // Without a memory figure, fall back to trial allocations of the blocks.
  const unsigned __int128 a = BlockBytes(width, height, bytesPerPixel);
  int jobs = 1;
  for (int n = 2; n <= 64; ++n) {
    const unsigned __int128 bytes = static_cast<unsigned __int128>(n) * a + 65536;
    if (bytes > MP_MAX_ALLOCATION) break;
    void *block = MP_AllocBytes(static_cast<uint64_t>(bytes));
    if (!block) break;
    std::free(block);
    jobs = n;
  }
  return jobs;
}
