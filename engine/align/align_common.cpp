#include "engine/align/align_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/align/align_bands.h"
#include "engine/align/align_settings.h"
#include "engine/align/global_align.h"
#include "engine/align/master_cache.h"
#include "engine/align/threshold_bitmap.h"
#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"

namespace AlignCommon {

namespace {

std::mutex g_candidateTurn;
// The plane the candidates take turns in, and its size; guarded by the turn.
unsigned short *g_candidatePlane = nullptr;
size_t g_candidateBytes = 0;

}  // namespace

WorkAreas::~WorkAreas() {
  if (!m_owned) return;
  std::free(bitmap);
  std::free(scratch);
}

bool WorkAreas::Acquire(unsigned char *work, int w, int h) {
  size_t pixels = 0;
  if (!MP_PixelBytes(w, h, 2, &pixels)) return false;
  pixels /= 2;
  if (work) {
    bitmap = work;
    scratch = work + pixels;
    return true;
  }
  m_owned = true;
  bitmap = static_cast<unsigned char *>(MP_AllocPixels(w, h, 1));
  scratch = static_cast<unsigned char *>(MP_AllocPixels(w, h, 1));
  return bitmap && scratch;
}

unsigned short *CandidateTurn::Take(int w, int h) {
  if (!m_turn.owns_lock()) m_turn = std::unique_lock<std::mutex>(g_candidateTurn);
  size_t bytes = 0;
  if (!MP_PixelBytes(w, h, 6, &bytes)) return nullptr;
  if (bytes > g_candidateBytes) {
    std::free(g_candidatePlane);
    g_candidatePlane = static_cast<unsigned short *>(MP_AllocPixels(w, h, 6));
    g_candidateBytes = g_candidatePlane ? bytes : 0;
  }
  return g_candidatePlane;
}

unsigned short *CandidateTurn::TakeFor(bool moves, int w, int h, int *result) {
  if (!moves) return nullptr;
  unsigned short *plane = Take(w, h);
  if (!plane) *result = MP_ALIGN_OUTOFMEMORY;
  return plane;
}

namespace {

// Samples of MP_CompareMTB's grid: every 4th column of every 4th row.
size_t GridSamples(int w, int h) { return static_cast<size_t>((w + 3) / 4) * ((h + 3) / 4); }

struct GridCopyJob {
  const unsigned char *bitmap;
  unsigned char *grid;
  int w;
};

void GridCopyBand(TaskFuncParams p) {
  const GridCopyJob &job = *static_cast<const GridCopyJob *>(p.context);
  const size_t columns = static_cast<size_t>(job.w + 3) / 4;
  for (int gy = p.firstRow; gy < p.endRow; ++gy) {
    const unsigned char *from = job.bitmap + static_cast<size_t>(gy) * 4 * job.w;
    unsigned char *to = job.grid + static_cast<size_t>(gy) * columns;
    for (size_t gx = 0; gx < columns; ++gx) to[gx] = from[4 * gx];
  }
}

// The exposure's bitmap, unsmoothed, from its sampled histogram: where the
// percentile levels cannot split the exposure and the master alike, through
// the matched tables of MP_MatchMTBLevels, with the master's bitmap for them
// in areas.kept; otherwise the builders' own, compared with the caller's
// reference. Either way with the two tables for the settled samples.
int MapPair(int g, const unsigned short *image, WorkAreas &areas, int w, int h, const uint32_t *histogram,
            int64_t count, const unsigned char *reference) {
  const int levels = MP_UI_GetAlignMTBSize();
  std::vector<uint32_t> masterHistogram(16384);
  const int64_t masterCount = MP_MTBHistogram(areas.master, w, h, levels, masterHistogram.data());
  std::vector<unsigned char> exposureTable(16384), masterTable(16384);
  const bool matched = MP_MatchMTBLevels(histogram, count, masterHistogram.data(), masterCount, levels,
                                         exposureTable.data(), masterTable.data());
  if (matched) {
    areas.kept = MasterCache::MatchedBitmap(g, areas.master, w, h, masterTable.data(), areas.scratch);
    if (!areas.kept) return MP_ALIGN_OUTOFMEMORY;
    areas.reference = areas.kept.get();
  } else {
    areas.reference = reference;
    MP_MTBLevelTable(masterHistogram.data(), masterCount, levels, masterTable.data());
    MP_MTBLevelTable(histogram, count, levels, exposureTable.data());
  }
  std::vector<unsigned char> &own = matched ? areas.levels : areas.ownTable;
  own = std::move(exposureTable);
  areas.masterTable = std::move(masterTable);
  areas.referenceTable = areas.masterTable.data();
  areas.exposureTable = own.data();
  areas.startIndices = std::make_unique_for_overwrite<uint16_t[]>(GridSamples(w, h));
  MP_MapMTB(g, image, areas.bitmap, w, h, areas.exposureTable, areas.startIndices.get());
  return MP_ALIGN_OK;
}

// Share of the samples below each index 0..16384 of a sampled histogram.
std::vector<double> BelowShares(const uint32_t *histogram, int64_t count) {
  std::vector<double> below(16385, 0.0);
  int64_t sum = 0;
  for (int e = 0; e < 16384; ++e) {
    below[e] = count > 0 ? static_cast<double>(sum) / static_cast<double>(count) : 0.0;
    sum += histogram[e];
  }
  below[16384] = 1.0;
  return below;
}

// The steps of the exposure's table by rank (see WorkAreas::rankedSteps).
void RankSteps(WorkAreas &areas, const uint32_t *histogram, int64_t count) {
  areas.rankedSteps.clear();
  const std::vector<double> below = BelowShares(histogram, count);
  for (int e = 1; e < 16384; ++e)
    if (areas.exposureTable[e] != areas.exposureTable[e - 1])
      areas.rankedSteps.push_back({e, below[e], areas.exposureTable[e]});
}

// The exposure's table with its steps at the same ranks of a moved
// picture's histogram: each step at the index whose share below is nearest
// its own; where a stretch of indices holds no sample, at the one nearest
// the step's own index. The same histogram gives the same table.
void TableAtRanks(WorkAreas &areas, const uint32_t *histogram, int64_t count) {
  const std::vector<double> below = BelowShares(histogram, count);
  areas.movedTable.assign(16384, areas.exposureTable[0]);
  int from = 0;
  for (const WorkAreas::RankedStep &step : areas.rankedSteps) {
    const auto at = std::lower_bound(below.begin() + from, below.end(), step.below);
    int e = static_cast<int>(at - below.begin());
    if (e <= 16384 && below[e] == step.below) {
      int last = e;
      while (last < 16384 && below[last + 1] == step.below) ++last;
      e = std::clamp(step.index, e, last);
    } else if (e > from && (e > 16384 || step.below - below[e - 1] <= below[e] - step.below)) {
      --e;
    }
    e = std::clamp(e, std::max(from, 1), 16383);
    std::fill(areas.movedTable.begin() + e, areas.movedTable.end(), step.value);
    from = e;
  }
}

}  // namespace

int BuildBitmap(int g, const unsigned short *image, WorkAreas &areas, int w, int h, bool flatIsNoInfo,
                const unsigned short *master, const unsigned char *reference, bool crowdedStops) {
  areas.reference = reference;
  areas.master = master && master != image ? master : nullptr;
  areas.crowded = false;
  areas.matched.reset();
  areas.kept.reset();
  areas.masterTable.clear();
  areas.ownTable.clear();
  areas.levels.clear();
  areas.referenceTable = areas.exposureTable = nullptr;
  areas.group = g;
  areas.startGrid.reset();
  areas.startIndices.reset();
  areas.movedIndices.reset();
  areas.measured = false;
  const int levels = MP_UI_GetAlignMTBSize();
  std::vector<uint32_t> exposureHistogram;
  int64_t exposureCount = 0;
  float low = 0, middle = 0, high = 0;
  if (areas.master) {
    // The thresholds from the histogram alone: the bitmap may be built with
    // matched levels below.
    exposureHistogram.resize(16384);
    exposureCount = MP_MTBHistogram(image, w, h, levels, exposureHistogram.data());
    MP_MTBThresholds(exposureHistogram.data(), exposureCount, levels, &low, &middle, &high);
  } else {
    MP_CreateMTB(g, image, areas.bitmap, w, h, &low, &middle, &high);
  }
  areas.crowded = std::fabs(low - middle) < 0.0001f && std::fabs(high - middle) < 0.0001f;
  if (high < 0.001f || low > 0.999f) return MP_ALIGN_NOINFO;
  if (flatIsNoInfo && areas.crowded) return MP_ALIGN_NOINFO;
  if (crowdedStops && areas.crowded) return MP_ALIGN_OK;

  if (areas.master) {
    const int mapped = MapPair(g, image, areas, w, h, exposureHistogram.data(), exposureCount, reference);
    if (mapped != MP_ALIGN_OK) return mapped;
  }
  MP_BoxBlurBitmap(g, 2, w, h, areas.bitmap, areas.scratch);
  if (areas.master) {
    // The exposure's grid samples, for its settled agreement: the stage's
    // candidates are measured into the same bitmap.
    areas.startGrid = std::make_unique_for_overwrite<unsigned char[]>(GridSamples(w, h));
    GridCopyJob job{areas.bitmap, areas.startGrid.get(), w};
    AlignBands::Run(GridCopyBand, &job, (h + 3) / 4, g);
    if (!areas.levels.empty()) RankSteps(areas, exposureHistogram.data(), exposureCount);
  }
  return MP_ALIGN_OK;
}

float Measure(int g, const unsigned short *image, WorkAreas &areas, int w, int h) {
  if (areas.master && areas.exposureTable) {
    std::vector<uint32_t> histogram(16384);
    const int levels = MP_UI_GetAlignMTBSize();
    const int64_t count = MP_MTBHistogram(g, image, w, h, levels, histogram.data());
    if (areas.levels.empty()) {
      areas.movedTable.resize(16384);
      MP_MTBLevelTable(histogram.data(), count, levels, areas.movedTable.data());
    } else {
      TableAtRanks(areas, histogram.data(), count);
    }
    if (!areas.movedIndices) areas.movedIndices = std::make_unique_for_overwrite<uint16_t[]>(GridSamples(w, h));
    MP_MapMTB(g, image, areas.bitmap, w, h, areas.movedTable.data(), areas.movedIndices.get());
  } else {
    MP_CreateMTB(g, image, areas.bitmap, w, h, nullptr, nullptr, nullptr);
  }
  MP_BoxBlurBitmap(g, 2, w, h, areas.bitmap, areas.scratch);
  if (areas.master && areas.exposureTable) areas.measured = true;
  return MP_CompareMTB(areas.reference, areas.bitmap, w, h);
}

bool Accept(float start, float end) {
  return end > start + MP_align_minimum_improvement && end >= MP_def_pic_min_equality;
}

namespace {

// The gain on every sample from which a move counts as real without asking
// the settled samples.
constexpr float kRealMove = 0.01f;

// Both settled comparisons of CompareSettled over bands of grid rows: each
// band a strip of the pictures starting on a grid row, so that its grid is
// the whole picture's, counted in the thirds of the picture it crosses.
struct SettledJob {
  const WorkAreas *areas;
  const uint16_t *masterIndices;
  int w, h;
  // Per band and ninth of the picture: start settled, start equal, end
  // settled, end equal.
  int64_t counts[64][9][4];
};

// The grid rows and columns of a third of the picture: a third rounded up.
int Third(int n) { return std::max(1, (n + 2) / 3); }

void SettledBand(TaskFuncParams p) {
  SettledJob &job = *static_cast<SettledJob *>(p.context);
  const WorkAreas &a = *job.areas;
  const int columns = (job.w + 3) / 4, rowsPerThird = Third((job.h + 3) / 4), columnsPerThird = Third(columns);
  for (int gy = p.firstRow; gy < p.endRow;) {
    const int third = gy / rowsPerThird, gyEnd = std::min(p.endRow, (third + 1) * rowsPerThird);
    const int y0 = 4 * gy, rows = std::min(job.h, 4 * gyEnd) - y0;
    const size_t at = static_cast<size_t>(y0) * job.w, gridAt = static_cast<size_t>(gy) * columns;
    const MTBSettledSide sides[2] = {
        {a.startGrid.get() + gridAt, a.startIndices.get() + gridAt, a.exposureTable, true},
        {a.bitmap + at, a.movedIndices.get() + gridAt, a.movedTable.data(), false}};
    // A picture narrower than 9 pixels has fewer than three tiles.
    int64_t counts[3][4] = {};
    MP_CountMTBSettled(a.reference + at, job.masterIndices + gridAt, a.referenceTable, sides, 2, job.w, rows,
                       &counts[0][0], columnsPerThird);
    for (int t = 0; t < 3; ++t)
      for (int k = 0; k < 4; ++k) job.counts[p.jobIndex][3 * third + t][k] += counts[t][k];
    gy = gyEnd;
  }
}

}  // namespace

SettledComparison CompareSettled(const WorkAreas &areas, int w, int h) {
  SettledComparison c;
  if (!areas.measured || w <= 0 || h <= 0) return c;
  if (!areas.startGrid || !areas.startIndices || !areas.movedIndices) return c;
  const std::shared_ptr<const uint16_t> masterIndices = MasterCache::GridIndices(areas.group, areas.master, w, h);
  if (!masterIndices) return c;
  auto job = std::make_unique<SettledJob>();
  job->areas = &areas;
  job->masterIndices = masterIndices.get();
  job->w = w;
  job->h = h;
  for (auto &band : job->counts)
    for (auto &ninth : band) std::fill(ninth, ninth + 4, 0);
  AlignBands::Run(SettledBand, job.get(), (h + 3) / 4, areas.group);
  int64_t sum[4] = {0, 0, 0, 0};
  for (const auto &band : job->counts)
    for (int r = 0; r < 9; ++r) {
      for (int k = 0; k < 4; ++k) sum[k] += band[r][k];
      c.startMisses[r] += band[r][0] - band[r][1];
      c.endMisses[r] += band[r][2] - band[r][3];
    }
  const auto share = [](int64_t equal, int64_t samples) {
    return samples > 0 ? static_cast<float>(static_cast<double>(equal) / static_cast<double>(samples)) : 0.0f;
  };
  c.start = {share(sum[1], sum[0]), sum[0]};
  c.end = {share(sum[3], sum[2]), sum[2]};
  return c;
}

namespace {

// Whether either picture shows fewer than a hundredth of the grid's samples
// settled: then every sample decides alone.
bool TooFewSettled(const Settled &start, const Settled &end, int w, int h) {
  const int64_t grid = static_cast<int64_t>((std::max(w, 0) + 3) / 4) * ((std::max(h, 0) + 3) / 4);
  const int64_t least = std::max<int64_t>(1, grid / 100);
  return start.samples < least || end.samples < least;
}

}  // namespace

bool SettledAllows(const Settled &start, const Settled &end, int w, int h) {
  if (TooFewSettled(start, end, w, h)) return true;
  return end.agreement >= start.agreement;
}

bool SettledHoldsEverywhere(const SettledComparison &settled, int w, int h) {
  if (TooFewSettled(settled.start, settled.end, w, h)) return true;
  for (int r = 0; r < 9; ++r) {
    const int64_t before = settled.startMisses[r], after = settled.endMisses[r], more = after - before;
    if (more > 0 && static_cast<double>(more) * static_cast<double>(more) > 9.0 * static_cast<double>(before + after))
      return false;
  }
  return true;
}

bool Accept(const WorkAreas &areas, int w, int h, float start, float end, bool scaled) {
  if (!Accept(start, end)) return false;
  // A percent of every sample is a real misplacement mended: the contours
  // a tripod frame's shift or turn moves win a few tenths of a percent at
  // most. A scale about a point of its choosing won 1.4 % there.
  if (!areas.measured || (end >= start + kRealMove && !scaled)) return true;
  const SettledComparison settled = CompareSettled(areas, w, h);
  if (!SettledAllows(settled.start, settled.end, w, h)) return false;
  return !scaled || SettledHoldsEverywhere(settled, w, h);
}

int Threads() {
  const int t = MP_UI_GetThreadCount();
  return t < 1 ? 1 : (t > 64 ? 64 : t);
}

void LogStage(const char *label, const float *start, const float *end, double timeStamp) {
  if (!MP_UI_GetLogOutput()) return;
  std::printf("%s %f -> %f | Time:%9.2f ms \r\n", label, start ? *start : 0.0f, end ? *end : 0.0f, MP_GetElapsedMs(timeStamp));
  std::fflush(stdout);
}

}  // namespace AlignCommon

void MP_AlignReleaseCandidatePlane() {
  std::lock_guard<std::mutex> turn(AlignCommon::g_candidateTurn);
  std::free(AlignCommon::g_candidatePlane);
  AlignCommon::g_candidatePlane = nullptr;
  AlignCommon::g_candidateBytes = 0;
}
