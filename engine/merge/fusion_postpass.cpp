// Post-passes of the fusion: luminance correction, sum over repeated merges,
// luminance map and index map.

#include "engine/merge/fusion_postpass.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <new>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/merge_internal.h"

using namespace lmv::merge;

namespace {

// A pushed-out pixel that follows its prediction within this share of it in
// every channel shows the still scene and keeps its own light; from the
// second share on, it is a ghost and shows its prediction. Below the floor a
// channel is judged as at the floor: the grain of the shadows is no ghost.
constexpr float kStillWithin = 0.05f, kGhostFrom = 0.15f, kStillFloor = 2048.0f;
// A step of the reference's levels: one level of an 8-bit picture.
constexpr int kStep = 257;
// How far a value of the signed curve table pushes an exposure out: 0 for a
// raised or untouched one, kFullPush at the full push.
constexpr int kFullPush = 16383;
inline int PushOf(int v) { return v < 0 ? (-v) >> 1 : 0; }

bool ValidRows(const SFusionContext *c, int &firstRow, int &endRow) {
  if (!c || c->width <= 0 || c->height <= 0) return false;
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, c->height);
  return firstRow < endRow;
}

// Argument block of the fusion sum's tasks (one call at a time).
struct SumArgs {
  unsigned short **images;
  unsigned short *destination;
  int width;
  int count;
  float factor;
} g_sumArgs;

void SumRows(TaskFuncParams p) {
  const SumArgs &a = g_sumArgs;
  const long long first = static_cast<long long>(p.firstRow) * a.width * 3;
  const long long end = static_cast<long long>(p.endRow) * a.width * 3;
  for (long long i = first; i < end; ++i) {
    float s = 0.0f;
    for (int k = 0; k < a.count; ++k)
      if (a.images[k]) s += static_cast<float>(a.images[k][i]);
    a.destination[i] = static_cast<unsigned short>(std::clamp(s * a.factor, 0.0f, 65535.0f));
  }
}

// A pushed-out exposure leaves the fusion of the others where it was pushed
// out (a removed mover's copy, or paint): darker or brighter than round it,
// as the fusion lifts the shadows and tames the lights, and of another
// colour, as it mixes the colours of exposures that a camera's picture
// style bends each channel its own way. The correction makes the area as
// the fusion makes it round it: the fusion itself fuses the pixel again,
// with its own weights and no manual weight, from every exposure as it
// shows the still scene there. A pushed-out exposure's pixel that follows
// the reference's (the deghosting pushes out a margin round a mover, and
// paint may cover still ground) shows the still scene and keeps its own
// light and grain; one that does not is a ghost and takes its prediction
// from the reference's pixel, channel by channel, through the mapping that
// relates the two pictures' levels wherever they show the same scene. One
// mapping per exposure and channel gives light and colour together, and
// the fusion's own weights give a thin line the mix of exposures round it,
// as everywhere else.
//
// Two pictures of one still scene from one camera are related channel by
// channel by a rising curve of their levels. The curve is measured on a
// sparse grid of samples (about half a megapixel at most) by rank: the
// reference's level and the exposure's level of the same rank among the
// samples, each counted as far as the exposure was not pushed out there (the
// soft edge of a push reaches far over still ground: a doorway in deep
// shadow that only the edge of a wide push reaches holds levels nothing else
// shows, and a curve without them tells them wrong), in three rounds, first
// all of them, then only as far as they follow the round before's curve,
// within a half and then a fifth of it (a ghost the deghosting missed stands
// far from it and drops out). The fully pushed-out samples count only where
// an exposure was
// pushed out almost everywhere (a deghosting that finds faint ghosts all
// over a small picture), a twentieth each: a level that only a mover's place
// shows (the master's bright car, which the other exposures show as the
// road behind it) would take the mover's tone, not the scene's.
//
// What the reference cannot tell stays as it is: where a reference channel
// is clipped and the exposure's is not (a darker exposure's clouds), or
// black and the exposure's is not (a brighter exposure's doorway), a ghost
// keeps its manual weight at the pixel where the deghosting pushed the
// exposure out (a quarter of the full push and more). The soft edge of a
// push reaches beyond the ghost the deghosting found, over still ground,
// and already takes most of the exposure's weight: there such a pixel keeps
// its own light (the edge of a doorway in deep shadow, which a JPEG's
// ringing reads black in the reference and brighter in the exposure, would
// otherwise come out darker than anything the bracket shows, and the black
// point of the whole picture is read from the darkest pixels).
class ExposureMapping {
 public:
  ~ExposureMapping() { HeapFree(m_table); }

  static constexpr unsigned short kClip = 65000;  // from here a channel is clipped
  // Above this a channel of the exposure is not black where the
  // reference's is: one level of an 8-bit picture.
  static constexpr float kBlack = 257.0f;

  // The mappings of `count` exposures (`images`, RGB48 at full size, with
  // their signed manual weights `manual`) from `reference`, measured at
  // every `step`-th pixel of every `step`-th row. False without memory.
  bool measure(const unsigned short *const *images, const short *const *manual, int count,
               const unsigned short *reference, int width, int height, int step, const short *V) {
    m_count = count;
    m_table = static_cast<float *>(HeapAlloc(static_cast<size_t>(count) * 3 * kLevels * sizeof(float)));
    if (!m_table) return false;
    std::fill(m_ends, m_ends + std::size(m_ends), true);
    const int cols = (width + step - 1) / step, rows = (height + step - 1) / step;
    std::atomic<bool> failed{false};
    RunThreadPass(count, [&](int first, int end) {
      // Per channel the weighted counts of the reference's levels and of the
      // exposure's, over the same samples.
      auto *sums = static_cast<double *>(HeapAlloc(3 * 2 * static_cast<size_t>(kLevels) * sizeof(double)));
      if (!sums) {
        failed = true;
        return;
      }
      for (int j = first; j < end; ++j) {
        const unsigned short *image = images[j];
        const short *m = manual[j];
        float *table = m_table + static_cast<size_t>(j) * 3 * kLevels;
        if (image == reference) {
          for (int c = 0; c < 3; ++c)
            for (int v = 0; v < kLevels; ++v) table[static_cast<size_t>(c) * kLevels + v] = static_cast<float>(v);
          continue;
        }
        // How far the exposure was pushed out at a pixel: 0 untouched, 1 at
        // the full push, in proportion between.
        const auto pushed = [&](size_t i) {
          const int v = V[m[i] + 32768];
          return std::min(1.0f, static_cast<float>(PushOf(v)) / static_cast<float>(kFullPush));
        };
        // Pushed out almost everywhere: its pushed-out samples count.
        size_t untouchedSamples = 0;
        for (int sy = 0; sy < rows; ++sy)
          for (int sx = 0; sx < cols; ++sx)
            untouchedSamples += pushed(static_cast<size_t>(sy) * step * width + static_cast<size_t>(sx) * step) == 0.0f;
        const bool everywhere = static_cast<double>(untouchedSamples) < kFewUntouched * cols * rows;
        for (int round = 0; round <= static_cast<int>(std::size(kAgreement)); ++round) {
          std::fill(sums, sums + 3 * 2 * static_cast<size_t>(kLevels), 0.0);
          for (int sy = 0; sy < rows; ++sy)
            for (int sx = 0; sx < cols; ++sx) {
              const size_t i = static_cast<size_t>(sy) * step * width + static_cast<size_t>(sx) * step;
              const float p = pushed(i);
              // (Counted so that a pushed-out sample weighs one.)
              float w = everywhere ? 1.0f + (1.0f / kPushedShare - 1.0f) * (1.0f - p) : 1.0f - p;
              if (w <= 0.0f) continue;
              const unsigned short *q = reference + 3 * i, *u = image + 3 * i;
              if (round > 0) {
                const float tolerance = kAgreement[round - 1];
                const float expected = table[q[0]] + table[kLevels + q[1]] + table[2 * kLevels + q[2]];
                const float own = static_cast<float>(u[0] + u[1] + u[2]);
                const float off = (own - expected) / std::max(expected, kAgreementFloor);
                w *= std::max(0.0f, 1.0f - (off * off) / (tolerance * tolerance));
                if (w <= 0.0f) continue;
              }
              for (int c = 0; c < 3; ++c) {
                double *counts = sums + static_cast<size_t>(c) * 2 * kLevels;
                counts[q[c]] += w;
                counts[kLevels + u[c]] += w;
              }
            }
          for (int c = 0; c < 3; ++c) {
            const double *counts = sums + static_cast<size_t>(c) * 2 * kLevels;
            curve(counts, counts + kLevels, table + static_cast<size_t>(c) * kLevels,
                  m_ends + (static_cast<size_t>(j) * 3 + c) * 2);
          }
        }
      }
      HeapFree(sums);
    });
    return !failed;
  }

  // The exposure's level of channel `c` that the reference's level `v`
  // tells.
  float at(int j, int c, unsigned short v) const { return m_table[(static_cast<size_t>(j) * 3 + c) * kLevels + v]; }

  // Whether the reference pixel `q` tells exposure `j`'s pixel: a black or
  // clipped reference channel only where the exposure's is black or clipped
  // there too, as far as the samples show.
  bool tells(int j, const unsigned short *q) const {
    for (int c = 0; c < 3; ++c) {
      const bool *ends = m_ends + (static_cast<size_t>(j) * 3 + c) * 2;
      if (q[c] >= kClip && !(ends[1] && at(j, c, q[c]) >= kClip)) return false;
      if (q[c] == 0 && !(ends[0] && at(j, c, 0) <= kBlack)) return false;
    }
    return true;
  }

 private:
  static constexpr int kLevels = 65536;
  static constexpr float kPushedShare = 0.05f;
  static constexpr double kFewUntouched = 0.01;  // the share of untouched samples that is almost none
  static constexpr float kAgreement[] = {0.5f, 0.2f};
  // The channel sum below which the agreement is judged as at this one: the
  // grain of the shadows is not a ghost.
  static constexpr float kAgreementFloor = 3.0f * 2048.0f;
  static constexpr double kLeast = 2.0;  // a black or clipped band counts from this weight

  // The curve from the counts of the reference's levels `ref` and of the
  // exposure's `own` (the same samples) into `table`: level for level, the
  // exposure's level of the same rank (the middle of the reference level's
  // share, inside the exposure's level as its count spreads it), so that
  // the exposure's grain and texture keep their spread (a mean of the
  // exposure per reference level would flatten them where the reference's
  // own grain mixes the levels). Between the levels the samples show, along
  // the line between them; below the first and above the last in proportion
  // to the level. The clipped levels share one rank, the middle of their
  // share; `ends` says whether the samples showed a black (0) and a clipped
  // reference level (1).
  static void curve(const double *ref, const double *own, float *table, bool ends[2]) {
    double total = 0.0;
    for (int v = 0; v < kLevels; ++v) total += ref[v];
    double clipped = 0.0;
    for (int v = kClip; v < kLevels; ++v) clipped += ref[v];
    ends[0] = ref[0] >= kLeast;
    ends[1] = clipped >= kLeast;
    if (total < kLeast) {
      for (int v = 0; v < kLevels; ++v) table[v] = static_cast<float>(v);
      return;
    }
    // The exposure's level at a rank (a weight from the darkest), walking up.
    int u = 0;
    double below = 0.0;
    const auto levelAt = [&](double rank) {
      while (u < kLevels - 1 && below + own[u] < rank) below += own[u++];
      const double inside = own[u] > 0.0 ? std::clamp((rank - below) / own[u], 0.0, 1.0) : 0.5;
      return std::clamp(static_cast<double>(u) - 0.5 + inside, 0.0, 65535.0);
    };
    double rank = 0.0;
    int last = -1;
    double lastLevel = 0.0;
    for (int v = 0; v < kClip; ++v) {
      if (ref[v] <= 0.0) continue;
      const double level = levelAt(rank + 0.5 * ref[v]);
      rank += ref[v];
      table[v] = static_cast<float>(level);
      if (last < 0) {
        for (int x = 0; x < v; ++x) table[x] = static_cast<float>(level * x / v);
      } else {
        for (int x = last + 1; x < v; ++x)
          table[x] = static_cast<float>(lastLevel + (level - lastLevel) * (x - last) / (v - last));
      }
      last = v;
      lastLevel = level;
    }
    if (last < 0) {
      for (int v = 0; v < kClip; ++v) table[v] = static_cast<float>(v);
    } else {
      for (int x = last + 1; x < kClip; ++x)
        table[x] = static_cast<float>(std::min(65535.0, last > 0 ? lastLevel * x / last : lastLevel));
    }
    const float top = clipped > 0.0 ? static_cast<float>(levelAt(rank + 0.5 * clipped)) : table[kClip - 1];
    for (int v = kClip; v < kLevels; ++v) table[v] = top;
  }

  int m_count = 0;
  float *m_table = nullptr;
  // Per exposure and channel, whether the samples showed the black and the
  // clipped band.
  bool m_ends[MP_FUSION_MAX_IMAGES * 3 * 2];
};

// The fusion's weights where an exposure shows a ghost are the ghost's: a
// weight map follows the light and detail of what its exposure shows, and
// the weights of a pixel share one whole, so a bright car in a dark
// exposure draws the weight of every exposure round it its way. There each
// exposure's weight is taken as the still scene round the ghost has it: the
// mean of its weights over the pixels nearby that show no ghost (cells of
// kCell pixels, read over the cell and the cells round it, further out where
// those are all ghost; where nothing near shows the still scene, the
// weights stay as they are).
class StillWeights {
 public:
  ~StillWeights() { HeapFree(m_sums); }
  static constexpr int kCell = 16;

  // `ghost` (one byte a pixel) says where an exposure shows a ghost. False
  // without memory.
  bool measure(const unsigned short *const *weights, int count, const unsigned char *ghost, int width, int height) {
    m_count = count;
    m_cols = (width + kCell - 1) / kCell;
    m_rows = (height + kCell - 1) / kCell;
    const size_t cells = static_cast<size_t>(m_cols) * m_rows;
    m_sums = static_cast<float *>(HeapAlloc(cells * (count + 1) * sizeof(float)));
    std::vector<unsigned char> near;
    try {
      near.assign(cells, 0);
    } catch (const std::bad_alloc &) {
      return false;
    }
    if (!m_sums) return false;
    // Only the cells a ghost reads: those within the reach of a cell that
    // holds a ghost.
    RunThreadPass(m_rows, [&](int first, int end) {
      for (int cy = first; cy < end; ++cy)
        for (int cx = 0; cx < m_cols; ++cx) {
          bool any = false;
          for (int y = cy * kCell; y < std::min(height, (cy + 1) * kCell) && !any; ++y) {
            const unsigned char *row = ghost + static_cast<size_t>(y) * width;
            for (int x = cx * kCell; x < std::min(width, (cx + 1) * kCell); ++x)
              if (row[x]) {
                any = true;
                break;
              }
          }
          near[static_cast<size_t>(cy) * m_cols + cx] = any ? 2 : 0;
        }
    });
    for (size_t c = 0; c < cells; ++c) {
      if (near[c] != 2) continue;
      const int cx = static_cast<int>(c % static_cast<size_t>(m_cols)), cy = static_cast<int>(c / static_cast<size_t>(m_cols));
      for (int ny = std::max(0, cy - kReach); ny <= std::min(m_rows - 1, cy + kReach); ++ny)
        for (int nx = std::max(0, cx - kReach); nx <= std::min(m_cols - 1, cx + kReach); ++nx) {
          unsigned char &n = near[static_cast<size_t>(ny) * m_cols + nx];
          if (n == 0) n = 1;
        }
    }
    RunThreadPass(m_rows, [&](int first, int end) {
      for (int cy = first; cy < end; ++cy)
        for (int cx = 0; cx < m_cols; ++cx) {
          float *cell = m_sums + (static_cast<size_t>(cy) * m_cols + cx) * (count + 1);
          if (!near[static_cast<size_t>(cy) * m_cols + cx]) {
            std::fill(cell, cell + count + 1, 0.0f);
            continue;
          }
          double sum[MP_FUSION_MAX_IMAGES] = {};
          long still = 0;
          for (int y = cy * kCell; y < std::min(height, (cy + 1) * kCell); ++y)
            for (int x = cx * kCell; x < std::min(width, (cx + 1) * kCell); ++x) {
              const size_t i = static_cast<size_t>(y) * width + x;
              if (ghost[i]) continue;
              ++still;
              for (int j = 0; j < count; ++j) sum[j] += weights[j][i];
            }
          for (int j = 0; j < count; ++j) cell[j] = static_cast<float>(sum[j]);
          cell[count] = static_cast<float>(still);
        }
    });
    return true;
  }

  // The still weights round pixel (x, y) into `to`; false where nothing near
  // shows the still scene.
  bool at(int x, int y, float *to) const {
    const int cx = x / kCell, cy = y / kCell;
    for (int reach = 1; reach <= kReach; ++reach) {
      double sum[MP_FUSION_MAX_IMAGES] = {}, still = 0.0;
      for (int ny = std::max(0, cy - reach); ny <= std::min(m_rows - 1, cy + reach); ++ny)
        for (int nx = std::max(0, cx - reach); nx <= std::min(m_cols - 1, cx + reach); ++nx) {
          const float *cell = m_sums + (static_cast<size_t>(ny) * m_cols + nx) * (m_count + 1);
          for (int j = 0; j < m_count; ++j) sum[j] += cell[j];
          still += cell[m_count];
        }
      if (still < kLeast) continue;
      for (int j = 0; j < m_count; ++j) to[j] = static_cast<float>(sum[j] / still);
      return true;
    }
    return false;
  }

 private:
  static constexpr int kReach = 4;        // cells round a pixel at most
  static constexpr double kLeast = 16.0;  // still pixels that tell the weights
  int m_count = 0, m_cols = 0, m_rows = 0;
  float *m_sums = nullptr;
};

// How far exposure `j`'s pixel `own` stands from the levels the reference's
// pixel `q` tells of it, within a step of the reference's levels either side
// (a reference channel within a step of black tells anything from black up,
// one within a step of clipping anything up to white), as a share of the told
// level: 0 where it shows the still scene, 1 where it is a ghost. `guess`
// takes the told levels.
float GhostOf(const ExposureMapping &mapping, int j, const unsigned short *q, const unsigned short *own,
              float guess[3]) {
  float off = 0.0f;
  for (int c = 0; c < 3; ++c) {
    guess[c] = mapping.at(j, c, q[c]);
    const float low = q[c] <= kStep ? 0.0f : mapping.at(j, c, static_cast<unsigned short>(q[c] - kStep));
    const float high = q[c] + kStep >= ExposureMapping::kClip
                           ? 65535.0f
                           : mapping.at(j, c, static_cast<unsigned short>(q[c] + kStep));
    const float o = static_cast<float>(own[c]);
    off = std::max(off, std::max({0.0f, low - o, o - high}) / std::max(guess[c], kStillFloor));
  }
  return std::clamp((off - kStillWithin) / (kGhostFrom - kStillWithin), 0.0f, 1.0f);
}

}  // namespace

// A pushed-out amount from a sixty-fourth of the full push replaces the
// exposure's pixel by its prediction fully; below, in proportion (the soft
// edge of a pushed-out area).
constexpr int kFullPull = 64;
// A pushed-out amount below this (a quarter of the full push) is the soft
// edge of a push, beyond the ghost the deghosting found.
constexpr int kSoftEdge = (kFullPush + 1) / 4;
// The samples of the mappings: about this many.
constexpr double kGainSamples = 500000.0;
// Pixels fused at a time.
constexpr int kChunk = 64;

// ---------------------------------------------------------------------------
int MP_FusionLuminanceCorrection(SFusionContext *context, int width, int height, unsigned short *measured) {
  if (!context || !context->reference || !context->result) return -1;
  if (width <= 0 || height <= 0 || width > context->width || height > context->height) return -1;
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  const short *V = MP_GetSignedCurveTable();
  unsigned short *result = context->result;
  const unsigned short *reference = context->reference;
  // The exposures the fusion fuses, in slot order.
  int slot[MP_FUSION_MAX_IMAGES];
  const unsigned short *images[MP_FUSION_MAX_IMAGES];
  const short *manual[MP_FUSION_MAX_IMAGES];
  int n = 0;
  for (int k = 0; k < MP_FUSION_MAX_IMAGES; ++k)
    if (context->images[k] && context->weightMaps[k] && context->manualWeightMaps[k]) {
      slot[n] = k;
      images[n] = context->images[k];
      manual[n++] = context->manualWeightMaps[k];
    }
  if (n == 0) return 0;

  // How far the exposures were pushed out at each pixel (the sum of their
  // pushed-out amounts less the most any was raised): the pixels to correct.
  auto *mask = static_cast<short *>(HeapAlloc(pixels * sizeof(short)));
  if (!mask) return -1;
  MP_AdviseWholeWrite(mask, pixels * sizeof(short));
  RunPixelPass(height, [&](int first, int end) {
    for (long long i = static_cast<long long>(first) * width; i < static_cast<long long>(end) * width; ++i) {
      int N = 0, P = 0;
      for (int k = 0; k < n; ++k) {
        const int c = V[manual[k][i] + 32768];
        if (c < 0)
          N += PushOf(c);
        else
          P = std::max(P, c);
      }
      mask[i] = static_cast<short>(std::max(0, std::min(N, 32767) - P));
    }
  });

  const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(pixels) / kGainSamples)));
  ExposureMapping mapping;
  if (!mapping.measure(images, manual, n, reference, width, height, step, V)) {
    HeapFree(mask);
    return -1;
  }
  // Where an exposure shows a ghost the pixel's weights are the still
  // scene's round it (see StillWeights; without the memory for them, the
  // weights stay as they are).
  const unsigned short *weightMaps[MP_FUSION_MAX_IMAGES];
  for (int j = 0; j < n; ++j) weightMaps[j] = context->weightMaps[slot[j]];
  auto *ghosts = static_cast<unsigned char *>(HeapAlloc(pixels));
  StillWeights stillWeights;
  bool weighed = false;
  if (ghosts) {
    MP_AdviseWholeWrite(ghosts, pixels);
    RunPixelPass(height, [&](int first, int end) {
      float guess[3];
      for (long long i = static_cast<long long>(first) * width; i < static_cast<long long>(end) * width; ++i) {
        float most = 0.0f;
        if (mask[i] > 0)
          for (int j = 0; j < n; ++j)
            if (V[manual[j][i] + 32768] < 0 && mapping.tells(j, reference + 3 * i))
              most = std::max(most, GhostOf(mapping, j, reference + 3 * i, images[j] + 3 * i, guess));
        ghosts[i] = static_cast<unsigned char>(std::lround(most * 255.0f));
      }
    });
    weighed = stillWeights.measure(weightMaps, n, ghosts, width, height);
  }
  // The fusion keeps its luminance bounds: the dynamic range is the real
  // fusion's.
  float lumMax = 0, lumMin = 0, lumNext = 0;
  MP_FusionGetLuminanceBounds(&lumMax, &lumMin, &lumNext);
  RunPixelPass(height, [&](int first, int end) {
    // A chunk of pixels to fuse again: per exposure its pixels (predicted or
    // its own), weights and manual weights, and where they go.
    unsigned short chunkImages[MP_FUSION_MAX_IMAGES][3 * kChunk], chunkWeights[MP_FUSION_MAX_IMAGES][kChunk];
    short chunkManual[MP_FUSION_MAX_IMAGES][kChunk];
    // The same pixels as the exposures show them, with their own weights
    // and neutral manual weights: the fusion without the manual weights, for
    // the picture to measure.
    unsigned short ownImages[MP_FUSION_MAX_IMAGES][3 * kChunk], ownWeights[MP_FUSION_MAX_IMAGES][kChunk];
    short neutral[kChunk] = {};
    unsigned short fused[3 * kChunk];
    long long at[kChunk];
    SFusionContext chunk{};
    chunk.height = 1;
    chunk.result = fused;
    chunk.scale = context->scale;
    chunk.contrast = context->contrast;
    for (int j = 0; j < n; ++j) {
      chunk.synthetic[slot[j]] = context->synthetic[slot[j]];
      chunk.globalWeights[slot[j]] = context->globalWeights[slot[j]];
      chunk.avgLuminances[slot[j]] = context->avgLuminances[slot[j]];
    }
    const auto fuse = [&](bool own, unsigned short *to) {
      for (int j = 0; j < n; ++j) {
        chunk.images[slot[j]] = own ? ownImages[j] : chunkImages[j];
        chunk.weightMaps[slot[j]] = own ? ownWeights[j] : chunkWeights[j];
        chunk.manualWeightMaps[slot[j]] = own ? neutral : chunkManual[j];
      }
      MP_FuseExposuresBand(&chunk, 0, 1);
      for (int p = 0; p < chunk.width; ++p) std::copy(fused + 3 * p, fused + 3 * p + 3, to + 3 * at[p]);
    };
    int count = 0;
    const auto flush = [&] {
      if (count == 0) return;
      chunk.width = count;
      if (measured) {
        for (int p = 0; p < count; ++p) {
          for (int j = 0; j < n; ++j) {
            std::copy(images[j] + 3 * at[p], images[j] + 3 * at[p] + 3, ownImages[j] + 3 * p);
            ownWeights[j][p] = weightMaps[j][at[p]];
          }
          std::copy(result + 3 * at[p], result + 3 * at[p] + 3, fused + 3 * p);
        }
        fuse(true, measured);
      }
      for (int p = 0; p < count; ++p) std::copy(result + 3 * at[p], result + 3 * at[p] + 3, fused + 3 * p);
      fuse(false, result);
      count = 0;
    };
    for (long long i = static_cast<long long>(first) * width; i < static_cast<long long>(end) * width; ++i) {
      bool predicted = false;
      // A black pixel stays black.
      if (mask[i] > 0 && result[3 * i] + result[3 * i + 1] + result[3 * i + 2] > 0) {
        const unsigned short *q = reference + 3 * i;
        for (int j = 0; j < n; ++j) {
          const unsigned short *own = images[j] + 3 * i;
          const short m = manual[j][i];
          const int v = V[m + 32768];
          unsigned short *to = chunkImages[j] + 3 * count;
          chunkWeights[j][count] = weightMaps[j][i];
          float guess[3] = {};
          const float ghost = v < 0 ? GhostOf(mapping, j, q, own, guess) : 0.0f;
          const bool told = v < 0 && mapping.tells(j, q);
          // What the reference cannot tell, the push tells (see
          // ExposureMapping): its soft edge lies beyond the ghost.
          const bool edge = v < 0 && PushOf(v) < kSoftEdge;
          if (v < 0 && (ghost < 0.5f || told || edge)) {
            // A pixel that shows the still scene keeps its light, a ghost
            // shows what the reference tells of it, in proportion to how far
            // the exposure was pushed out; with the fusion's weight, no
            // manual one.
            const float t =
                told ? ghost * std::min(1.0f, static_cast<float>(kFullPull * PushOf(v)) / kFullPush) : 0.0f;
            for (int c = 0; c < 3; ++c) {
              const float p = static_cast<float>(own[c]) + t * (guess[c] - static_cast<float>(own[c]));
              to[c] = static_cast<unsigned short>(std::clamp(p + 0.5f, 0.0f, 65535.0f));
            }
            chunkManual[j][count] = 0;
            predicted = true;
          } else {
            std::copy(own, own + 3, to);
            chunkManual[j][count] = m;
          }
        }
      }
      if (predicted) {
        if (weighed && ghosts[i] > 0) {
          float still[MP_FUSION_MAX_IMAGES];
          if (stillWeights.at(static_cast<int>(i % width), static_cast<int>(i / width), still)) {
            const float g = static_cast<float>(ghosts[i]) / 255.0f;
            for (int j = 0; j < n; ++j) {
              const float w = chunkWeights[j][count];
              chunkWeights[j][count] = static_cast<unsigned short>(std::clamp(w + g * (still[j] - w) + 0.5f, 0.0f, 65535.0f));
            }
          }
        }
        at[count++] = i;
        if (count == kChunk) flush();
      } else if (measured) {
        std::copy(result + 3 * i, result + 3 * i + 3, measured + 3 * i);
      }
    }
    flush();
  });
  MP_FusionSetLuminanceBounds(lumMax, lumMin, lumNext);
  HeapFree(ghosts);
  HeapFree(mask);
  return 0;
}

// ---------------------------------------------------------------------------
void MP_FusionSum(unsigned short **images, unsigned short *destination, int width, int height, int count) {
  if (!destination || width <= 0 || height <= 0) return;
  if (count > 0 && !images) return;
  g_sumArgs = {images, destination, width, std::max(count, 0), count >= 2 ? 1.0f / static_cast<float>(count) : 1.0f};
  TaskFuncParams base{};
  MP_RunBands(SumRows, base, height, MP_UI_GetThreadCount());
}

// ---------------------------------------------------------------------------
void MP_FusionLuminanceMapBand(SFusionContext *context, int firstRow, int endRow) {
  if (!ValidRows(context, firstRow, endRow) || !context->result) return;
  static const float K[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  unsigned short ramp[256][3];
  for (int i = 0; i < 256; ++i) {
    const float u = static_cast<float>(i) * 0.00390625f * 5.0f;
    const int d = static_cast<int>(std::floor(u));
    const float l = u - static_cast<float>(d);
    for (int c = 0; c < 3; ++c)
      ramp[i][c] = static_cast<unsigned short>(((1.0f - l) * K[d][c] + l * K[std::min(d + 1, 5)][c]) * 65535.0f);
  }
  const unsigned short *images[MP_FUSION_MAX_IMAGES];
  int n = 0;
  for (unsigned short *img : context->images)
    if (img) images[n++] = img;
  if (n == 0) return;
  const int g = 65536 / n;
  const int width = context->width;
  for (long long i = static_cast<long long>(firstRow) * width; i < static_cast<long long>(endRow) * width; ++i) {
    long long S = 0;
    for (int k = 0; k < n; ++k) S += images[k][3 * i] + images[k][3 * i + 1] + images[k][3 * i + 2];
    const long long index = std::clamp<long long>((((S / 3) >> 8) * g) >> 16, 0, 255);
    unsigned short *out = context->result + 3 * i;
    out[0] = ramp[index][0];
    out[1] = ramp[index][1];
    out[2] = ramp[index][2];
  }
}

// ---------------------------------------------------------------------------
void MP_FusionIndexMapBand(SFusionContext *context, int firstRow, int endRow, int invertFlag) {
  if (!ValidRows(context, firstRow, endRow) || !context->result || !context->indexMap) return;
  int slot[MP_FUSION_MAX_IMAGES];
  int n = 0;
  for (int k = 0; k < MP_FUSION_MAX_IMAGES; ++k)
    if (context->images[k] && context->weightMaps[k] && context->manualWeightMaps[k]) slot[n++] = k;
  if (n == 0) return;
  const float scale = n == 1 ? 65535.0f : 65535.0f / static_cast<float>(n - 1);
  const int width = context->width;
  for (long long i = static_cast<long long>(firstRow) * width; i < static_cast<long long>(endRow) * width; ++i) {
    auto score = [&](int k) {
      return static_cast<int>(context->weightMaps[slot[k]][i]) + 2 * context->manualWeightMaps[slot[k]][i];
    };
    int index = n - 1;
    int best = score(index);
    for (int k = n - 2; k >= 0; --k) {
      const int s = score(k);
      if (s >= best) {
        best = s;
        index = k;
      }
    }
    const int v = static_cast<int>(static_cast<float>(n - 1 - index) * scale);
    context->indexMap[i] = static_cast<unsigned short>(invertFlag ? 65535 - v : v);
  }
}
