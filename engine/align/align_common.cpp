#include "engine/align/align_common.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/align/align_settings.h"
#include "engine/align/global_align.h"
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

// The exposure's bitmap, unsmoothed, from its sampled histogram: where the
// percentile levels cannot split the exposure and the master alike, through
// the matched tables of MP_MatchMTBLevels, the master's bitmap for them in
// areas.matched (rebuilt only when its table changes); otherwise the
// builders' own, compared with the caller's reference.
int MapPair(int g, const unsigned short *image, WorkAreas &areas, int w, int h, const uint32_t *histogram,
            int64_t count) {
  const int levels = MP_UI_GetAlignMTBSize();
  if (areas.masterHistogram.empty()) {
    areas.masterHistogram.resize(16384);
    areas.masterCount = MP_MTBHistogram(areas.master, w, h, levels, areas.masterHistogram.data());
  }
  std::vector<unsigned char> exposureTable(16384), masterTable(16384);
  if (!MP_MatchMTBLevels(histogram, count, areas.masterHistogram.data(), areas.masterCount, levels,
                         exposureTable.data(), masterTable.data())) {
    areas.reference = areas.callerReference;
    areas.levels.clear();
    MP_CreateMTB(g, image, areas.bitmap, w, h, nullptr, nullptr, nullptr);
    return MP_ALIGN_OK;
  }
  if (!areas.matched || masterTable != areas.masterTable) {
    areas.masterTable.clear();
    if (!areas.matched) areas.matched = {static_cast<unsigned char *>(MP_AllocPixels(w, h, 1)), std::free};
    if (!areas.matched) return MP_ALIGN_OUTOFMEMORY;
    MP_MapMTB(g, areas.master, areas.matched.get(), w, h, masterTable.data());
    MP_BoxBlurBitmap(g, 2, w, h, areas.matched.get(), areas.scratch);
    areas.masterTable = std::move(masterTable);
  }
  areas.reference = areas.matched.get();
  areas.levels = std::move(exposureTable);
  MP_MapMTB(g, image, areas.bitmap, w, h, areas.levels.data());
  return MP_ALIGN_OK;
}

}  // namespace

int BuildBitmap(int g, const unsigned short *image, WorkAreas &areas, int w, int h, bool flatIsNoInfo,
                const unsigned short *master, const unsigned char *reference, bool crowdedStops) {
  areas.reference = reference;
  areas.callerReference = reference;
  areas.master = master && master != image ? master : nullptr;
  areas.crowded = false;
  areas.matched.reset();
  areas.masterTable.clear();
  areas.masterHistogram.clear();
  areas.levels.clear();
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
    const int mapped = MapPair(g, image, areas, w, h, exposureHistogram.data(), exposureCount);
    if (mapped != MP_ALIGN_OK) return mapped;
  }
  MP_BoxBlurBitmap(g, 2, w, h, areas.bitmap, areas.scratch);
  return MP_ALIGN_OK;
}

float Measure(int g, const unsigned short *image, WorkAreas &areas, int w, int h) {
  if (areas.master) {
    std::vector<uint32_t> histogram(16384);
    const int64_t count = MP_MTBHistogram(image, w, h, MP_UI_GetAlignMTBSize(), histogram.data());
    if (MapPair(g, image, areas, w, h, histogram.data(), count) != MP_ALIGN_OK) return 0.0f;
  } else {
    MP_CreateMTB(g, image, areas.bitmap, w, h, nullptr, nullptr, nullptr);
  }
  MP_BoxBlurBitmap(g, 2, w, h, areas.bitmap, areas.scratch);
  return MP_CompareMTB(areas.reference, areas.bitmap, w, h);
}

bool Accept(float start, float end) {
  return end > start + MP_align_minimum_improvement && end >= MP_def_pic_min_equality;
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
