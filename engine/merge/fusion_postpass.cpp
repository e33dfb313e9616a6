// Post-passes of the fusion: luminance correction, sum over repeated merges,
// luminance map and index map.

#include "engine/merge/fusion_postpass.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/merge_internal.h"
#include "engine/primitives/blur.h"

using namespace lmv::merge;

namespace {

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

// The fused picture has a tone of its own against the reference exposure:
// the fusion lifts the shadows and tames the lights, so the result is
// brighter or darker than the reference by a gain that changes with the
// brightness and across the picture. A pushed-out area is pulled toward the
// reference times that gain; pulled toward the reference's own brightness it
// would stand out from its surroundings, and the wide blur of the mask would
// carry that change far into the picture around it (a dark or bright band
// as wide as the blur).
//
// The gain is the tone of the fusion as it would be without the manual
// weights, measured against the reference where both show the same scene.
// It is not read from the result itself: a deghosting that finds faint
// ghosts all over a small picture (noise in a smooth sky, the grain of a
// deck) pushes some exposure out almost everywhere, and a result made of
// what is left follows the reference there. The fusion without the manual
// weights is made again on a sparse grid of samples (about half a megapixel
// at most, every sample as the full fusion makes that pixel); it shows the
// moving objects of every exposure, so its samples count in three rounds:
// first by how little was pushed out there (fully where nothing was, a
// twentieth elsewhere), then also by how closely they follow the gain of the
// round before, within a half and then within a fifth of it (a ghost stands
// far from it and drops out; the first tolerance is wide, as ghosts around
// a mover may have drawn the first gain away).
//
// Per round the gain is measured on a coarse grid of cells and in bands of
// the reference (half a stop each, a sixth of a stop in the stop below
// white): per cell and band the sums of the fusion and of the reference
// over the weighted samples, spread over the reach of the mask's blur;
// where that finds too little, over four times the reach, then over the
// whole picture. A pixel reads the quotients
// between the cell centres and between the two bands nearest to its
// reference, the light leaning on the nearer band where the farther one
// found too little near it (counting only samples nothing was pushed out
// of; see LocalGain::lean). Seven such parts are measured: the light (the channel sum in
// bands of the reference's brightness), which the pull gives the pixel, and
// each channel twice, in bands of the reference's brightness and in bands
// of the reference's level of that channel.
//
// The channels tell the colour: the fusion mixes the colours of every
// exposure, and where a camera's picture style bends each channel its own
// way the exposures' colours differ, so the fusion's colour is not the
// reference's, and a pushed-out area that kept the reference's colour at
// the fusion's light would stand out (a red deck on a walker's path). Its
// channels take the shares the fusion gives them round it. The fusion's
// weights depend on the whole colour of a pixel, so neither reading holds
// everywhere; where the two disagree, the pixel keeps its own colour.
class LocalGain {
 public:
  ~LocalGain() { HeapFree(m_gain); }

  // `fused` holds the samples of the fusion without the manual weights (every
  // `step`-th pixel of every `step`-th row, `cols` x `rows`), `mask` the
  // unblurred pushed-out amounts at full size. False without memory.
  bool measure(const unsigned short *fused, int step, int cols, int rows, const unsigned short *reference,
               const short *mask, int width, int height, float reach) {
    m_cell = std::max(1, (std::max(width, height) + kCells - 1) / kCells);
    m_cols = (width + m_cell - 1) / m_cell;
    m_rows = (height + m_cell - 1) / m_cell;
    const size_t planes = static_cast<size_t>(m_cols) * m_rows * kPlanes * kParts;
    const size_t slots = static_cast<size_t>(m_cols) * m_rows * kPlanes * kSlots;
    // Per part and band the sums of the fusion and of the reference, and
    // the reference's light of the samples nothing was pushed out of.
    const size_t sums = planes * 2 + static_cast<size_t>(m_cols) * m_rows * kPlanes;
    m_sums = static_cast<double *>(HeapAlloc(sums * sizeof(double)));
    m_gain = static_cast<float *>(HeapAlloc(slots * sizeof(float)));
    if (!m_sums || !m_gain) {
      HeapFree(m_sums);
      m_sums = nullptr;
      return false;
    }
    // The last round clears the sums whole, and every band's gains are
    // written.
    MP_AdviseWholeWrite(m_sums, sums * sizeof(double));
    MP_AdviseWholeWrite(m_gain, slots * sizeof(float));
    // The first round: untouched samples fully, the others a little.
    const auto share = [](float untouched) { return kPushedShare + (1.0f - kPushedShare) * untouched; };
    // The samples are weighed by the light alone; the colour is measured in
    // the last round, with the weights that round gives.
    int round = 0;
    const int rounds = 1 + static_cast<int>(std::size(kAgreement));
    bool measured =
        measureRound(fused, step, cols, rows, reference, mask, width, reach, ++round == rounds ? kParts : 1,
                     [&](const unsigned short *, const unsigned short *, int, int, float untouched) { return share(untouched); });
    // Then as much again by how closely a sample follows the last round's
    // gain of the light, more strictly each time.
    for (const float tolerance : kAgreement)
      measured = measured &&
                 measureRound(fused, step, cols, rows, reference, mask, width, reach, ++round == rounds ? kParts : 1,
                              [&](const unsigned short *u, const unsigned short *q, int x, int y, float untouched) {
                                const float expected = static_cast<float>(q[0] + q[1] + q[2]) * lightAt(x, y, q);
                                const float own = static_cast<float>(u[0] + u[1] + u[2]);
                                const float off =
                                    expected > 0.0f ? (own - expected) / expected : (own > 0.0f ? 1.0f : 0.0f);
                                return share(untouched) * std::max(0.0f, 1.0f - (off * off) / (tolerance * tolerance));
                              });
    HeapFree(m_sums);
    m_sums = nullptr;
    return measured;
  }

  // The parts measured: the three channels each in bands of its own level,
  // the three channels in bands of the pixel's light, and the light (their
  // sum).
  static constexpr int kLight = 0, kByLevel = 1, kByLight = 4, kParts = 7;
  // Beside a band's gains, how much the light's own reach found near the
  // cell among the samples nothing was pushed out of, as a share of the
  // least that tells (0..1): a band the surroundings hardly show reads a
  // wider reach or the whole picture, things elsewhere at that level. The
  // pushed-out samples do not count here: they are a removed mover's place,
  // where the fusion without the manual weights shows the mover's copies
  // mixed in, and a band they alone fill (a bright car's own level round
  // it) holds their tone, not the scene's.
  static constexpr int kSupport = kParts, kSlots = kParts + 1;

  // The gains at a pixel whose reference pixel is `q`, one per part: of
  // each channel at the reference's level of that channel, of each channel
  // at the reference's light, and of the light.
  void at(int x, int y, const unsigned short *q, float gain[kParts]) const {
    const Spot spot = spotOf(x, y);
    // The light and the channels by the light share their bands.
    const Bands light = bandsOf(q, kLight);
    float byLight[4];
    readLightGroup(spot, light, byLight);
    gain[kLight] = byLight[0];
    for (int c = 0; c < 3; ++c) gain[kByLight + c] = byLight[1 + c];
    for (int c = 0; c < 3; ++c) gain[kByLevel + c] = read(spot, bandsOf(q, kByLevel + c), kByLevel + c);
  }
  // The gain of the light alone.
  float lightAt(int x, int y, const unsigned short *q) const { return read(spotOf(x, y), bandsOf(q, kLight), kLight); }

  // The same along a row of pixels: `row` (rowSize() floats) takes the
  // gains of every cell column at the row's height, and a pixel reads them
  // between its two nearest columns (`columns`, one per pixel of the row,
  // from columnsOf).
  struct Column {
    int x0, x1;
    float tx;
  };
  size_t rowSize() const { return static_cast<size_t>(m_cols) * kPlanes * kSlots; }
  void columnsOf(int width, Column *columns) const {
    for (int x = 0; x < width; ++x) {
      const float fx = std::clamp((static_cast<float>(x) + 0.5f) / m_cell - 0.5f, 0.0f, static_cast<float>(m_cols - 1));
      const int x0 = static_cast<int>(fx);
      columns[x] = {x0, std::min(x0 + 1, m_cols - 1), fx - x0};
    }
  }
  void rowOf(int y, float *row) const {
    const float fy = std::clamp((static_cast<float>(y) + 0.5f) / m_cell - 0.5f, 0.0f, static_cast<float>(m_rows - 1));
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, m_rows - 1);
    const float ty = fy - y0;
    const size_t n = rowSize();
    const float *upper = m_gain + static_cast<size_t>(y0) * n, *lower = m_gain + static_cast<size_t>(y1) * n;
    for (size_t k = 0; k < n; ++k) row[k] = upper[k] * (1 - ty) + lower[k] * ty;
  }
  void atRow(const float *row, const Column &column, const unsigned short *q, float gain[kParts]) const {
    const float *left = row + static_cast<size_t>(column.x0) * kPlanes * kSlots;
    const float *right = row + static_cast<size_t>(column.x1) * kPlanes * kSlots;
    const float tx = column.tx;
    const Bands light = bandsOf(q, kLight);
    // The light and the channels by the light, side by side, and the
    // band's support.
    float byLight[4];
    const auto group = [&](int b, float *to) {
      const int o = b * kSlots;
      for (int k = 0; k < 4; ++k) to[k] = left[o + k] * (1 - tx) + right[o + k] * tx;
      return left[o + kSupport] * (1 - tx) + right[o + kSupport] * tx;
    };
    const float support = group(light.b0, byLight);
    if (light.b1 != light.b0) {
      float upper[4];
      const float tb = lean(light.tb, support, group(light.b1, upper), true);
      for (int k = 0; k < 4; ++k) byLight[k] = byLight[k] * (1 - tb) + upper[k] * tb;
    }
    gain[kLight] = byLight[0];
    for (int c = 0; c < 3; ++c) gain[kByLight + c] = byLight[1 + c];
    for (int c = 0; c < 3; ++c) {
      const Bands bands = bandsOf(q, kByLevel + c);
      const int slot = slotOf(kByLevel + c);
      const auto one = [&](int b) { return left[b * kSlots + slot] * (1 - tx) + right[b * kSlots + slot] * tx; };
      gain[kByLevel + c] = bands.b0 == bands.b1 ? one(bands.b0) : one(bands.b0) * (1 - bands.tb) + one(bands.b1) * bands.tb;
    }
  }

 private:
  static constexpr int kCells = 192;            // cells along the longer side at most
  // Half stops from ten stops below the reference's white up to one below
  // it, then sixths of a stop: a camera style that compresses the
  // highlights puts a bright sky and sunlit snow, which the fusion tones
  // apart, into the same half stop below white.
  static constexpr int kHalfStopBands = 18, kTopBands = 6;
  static constexpr int kBands = kHalfStopBands + kTopBands;
  // A reference pixel with a clipped channel tells nothing of its light, a
  // clipped channel nothing of that channel: their own plane, beside the
  // bands.
  static constexpr int kClipped = kBands, kPlanes = kBands + 1;
  static constexpr float kUntouched = 256.0f;  // a mask from here up counts as pushed out
  static constexpr float kPushedShare = 0.05f;  // what a pushed-out sample counts in the first round
  // A sample this far from the last round's gain no longer counts, round by round.
  static constexpr float kAgreement[] = {0.5f, 0.2f};
  // A band's support up to here counts as nothing found near the pixel.
  static constexpr float kNothingNear = 0.001f;

  // Where a pixel lies between the centres of the four nearest cells, and
  // between the centres of the two nearest bands of a part.
  struct Spot {
    const float *g00, *g01, *g10, *g11;  // the gains of the four cells
    float tx, ty;
  };
  struct Bands {
    int b0, b1;
    float tb;
  };
  Spot spotOf(int x, int y) const {
    const float fx = std::clamp((static_cast<float>(x) + 0.5f) / m_cell - 0.5f, 0.0f, static_cast<float>(m_cols - 1));
    const float fy = std::clamp((static_cast<float>(y) + 0.5f) / m_cell - 0.5f, 0.0f, static_cast<float>(m_rows - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, m_cols - 1), y1 = std::min(y0 + 1, m_rows - 1);
    const auto cell = [&](int cx, int cy) {
      return m_gain + gainIndex(static_cast<size_t>(cy) * m_cols + static_cast<size_t>(cx), 0, 0);
    };
    return {cell(x0, y0), cell(x1, y0), cell(x0, y1), cell(x1, y1), fx - x0, fy - y0};
  }
  static Bands bandsOf(const unsigned short *q, int part) {
    const bool clipped = clippedPart(q, part);
    const float position =
        clipped ? 0.0f : std::clamp(bandPosition(levelOf(q, part)) - 0.5f, 0.0f, static_cast<float>(kBands - 1));
    const int b0 = clipped ? kClipped : static_cast<int>(position), b1 = clipped ? b0 : std::min(b0 + 1, kBands - 1);
    return {b0, b1, position - static_cast<float>(static_cast<int>(position))};
  }
  // The gains are kept cell by cell, band by band, part by part (in the
  // order of a band's sums: the light and the channels by the light first):
  // a pixel reads all it needs from a few neighbouring places, the four
  // parts read at the light's bands side by side.
  static size_t gainIndex(size_t cell, int band, int part) {
    return (cell * kPlanes + static_cast<size_t>(band)) * kSlots + static_cast<size_t>(slotOf(part));
  }
  static size_t supportIndex(size_t cell, int band) {
    return (cell * kPlanes + static_cast<size_t>(band)) * kSlots + static_cast<size_t>(kSupport);
  }
  // The light and the channels by the light, in the order of their slots.
  static void readLightGroup(const Spot &s, const Bands &bands, float out[4]) {
    const auto at = [&](int k) {
      const float top = s.g00[k] * (1 - s.tx) + s.g01[k] * s.tx;
      const float bottom = s.g10[k] * (1 - s.tx) + s.g11[k] * s.tx;
      return top * (1 - s.ty) + bottom * s.ty;
    };
    const auto spatial = [&](int b, float *to) {
      const int o = b * kSlots;
      for (int k = 0; k < 4; ++k) to[k] = at(o + k);
      return at(o + kSupport);
    };
    const float support = spatial(bands.b0, out);
    if (bands.b0 == bands.b1) return;
    float upper[4];
    const float tb = lean(bands.tb, support, spatial(bands.b1, upper), true);
    for (int k = 0; k < 4; ++k) out[k] = out[k] * (1 - tb) + upper[k] * tb;
  }
  static float read(const Spot &s, const Bands &bands, int part) {
    auto spatial = [&](int b, int slot) {
      const int k = b * kSlots + slot;
      const float top = s.g00[k] * (1 - s.tx) + s.g01[k] * s.tx;
      const float bottom = s.g10[k] * (1 - s.tx) + s.g11[k] * s.tx;
      return top * (1 - s.ty) + bottom * s.ty;
    };
    const int slot = slotOf(part);
    if (bands.b0 == bands.b1) return spatial(bands.b0, slot);
    const float tb =
        part == kLight ? lean(bands.tb, spatial(bands.b0, kSupport), spatial(bands.b1, kSupport), false) : bands.tb;
    return spatial(bands.b0, slot) * (1 - tb) + spatial(bands.b1, slot) * tb;
  }
  // Where the light lies `tb` of the way between two bands: as it lies
  // while each band's own reach found enough near the pixel. Where one
  // found a little, but too little to tell, the pixel leans on the one that
  // found more, by what each found: the band above a dark forest's edge,
  // which a few pixels of the edge show nearby, reads the wider reach, and
  // would lend the forest the gain of sunlit things far off. The measure
  // judges its samples so, toward either band: an edge pixel whose level
  // lies nearer the band above, judged by the gain of things far off,
  // would no longer count, and leave that band's reach near the edge
  // emptier still. The pull (`ownSide`) leans only toward the band nearer
  // the pixel's light: where that band is the one that found too little,
  // the band beside it tells another level's tone, and leaning on it would
  // give a pushed-out deck the tone of the light above it. A band
  // that found nothing untouched near the pixel lies beyond every light
  // round it (or only the mover's own place shows it), and its gain keeps
  // its share.
  static float lean(float tb, float support0, float support1, bool ownSide) {
    if (std::min(support0, support1) <= kNothingNear || std::min(support0, support1) >= 1.0f) return tb;
    const float w0 = (1.0f - tb) * support0, w1 = tb * support1;
    const float leaned = w0 + w1 > 0.0f ? w1 / (w0 + w1) : tb;
    if (!ownSide) return leaned;
    return tb < 0.5f ? std::min(tb, leaned) : std::max(tb, leaned);
  }

  // A part's level of a pixel on the scale of a channel sum: the sum, or a
  // channel three times.
  static bool byLevel(int part) { return part >= kByLevel && part < kByLight; }
  static int levelOf(const unsigned short *q, int part) {
    return byLevel(part) ? 3 * q[part - kByLevel] : q[0] + q[1] + q[2];
  }
  static double partOf(const unsigned short *q, int part) {
    if (part == kLight) return static_cast<double>(q[0] + q[1] + q[2]);
    return static_cast<double>(q[part - (byLevel(part) ? kByLevel : kByLight)]);
  }
  // Where a part's sums lie in a band's record: the light, the channels by
  // the light (which share its band), the channels by their levels.
  static int slotOf(int part) { return part == kLight ? 0 : (byLevel(part) ? 4 + part - kByLevel : 1 + part - kByLight); }
  static int partOfSlot(int slot) { return slot == 0 ? kLight : (slot < 4 ? kByLight + slot - 1 : kByLevel + slot - 4); }

  // One round of the measure: the samples weighted by `weigh`(fusion sample,
  // reference pixel, x, y, how untouched the pixel is 0..1) into the gain of
  // the first `parts` parts (one or all). False without memory.
  //
  // The sums are kept band by band and cell by cell, the parts of a cell
  // side by side (the light, the channels by the light, the channels by
  // their levels; the fusion's and the reference's sum of each): a sample
  // adds to a few places, and a band's sums lie together.
  template <class Weigh>
  bool measureRound(const unsigned short *fused, int step, int cols, int rows, const unsigned short *reference,
                    const short *mask, int width, float reach, int parts, const Weigh &weigh) {
    const size_t cells = static_cast<size_t>(m_cols) * m_rows;
    // The record of a cell and band ends with the light of its untouched
    // samples.
    const size_t stride = 2 * static_cast<size_t>(parts) + 1, kept = stride - 1;
    const auto record = [&](size_t cell, size_t band) { return m_sums + (band * cells + cell) * stride; };
    RunThreadPass(kPlanes, [&](int first, int end) {
      std::fill(record(0, static_cast<size_t>(first)), record(0, static_cast<size_t>(end)), 0.0);
    });
    // Every band of cell rows adds up the sample rows that fall into it.
    RunThreadPass(m_rows, [&](int first, int end) {
      for (int sy = (first * m_cell + step - 1) / step; sy < rows && sy * step < end * m_cell; ++sy) {
        const int y = sy * step;
        const size_t cellRow = static_cast<size_t>(y / m_cell) * m_cols;
        for (int sx = 0; sx < cols; ++sx) {
          const int x = sx * step;
          const long long i = static_cast<long long>(y) * width + x;
          const float untouched = 1.0f - std::min(1.0f, static_cast<float>(mask[i]) / kUntouched);
          const unsigned short *u = fused + 3 * (static_cast<size_t>(sy) * cols + sx), *q = reference + 3 * i;
          const float w = weigh(u, q, x, y, untouched);
          if (w <= 0.0f) continue;
          const size_t cell = cellRow + x / m_cell;
          double *light = record(cell, planeOf(q, kLight));
          light[0] += w * partOf(u, kLight);
          light[1] += w * partOf(q, kLight);
          light[kept] += w * untouched * partOf(q, kLight);
          if (parts == 1) continue;
          for (int c = 0; c < 3; ++c) {
            double *byLight = light + 2 * slotOf(kByLight + c);
            byLight[0] += w * partOf(u, kByLight + c);
            byLight[1] += w * partOf(q, kByLight + c);
            double *byLevel = record(cell, planeOf(q, kByLevel + c)) + 2 * slotOf(kByLevel + c);
            byLevel[0] += w * partOf(u, kByLevel + c);
            byLevel[1] += w * partOf(q, kByLevel + c);
          }
        }
      }
    });
    // The sums over the whole picture, per part and band and over every
    // band.
    std::vector<double> allOwn(static_cast<size_t>(parts) * kPlanes), allRef(allOwn.size());
    RunThreadPass(kPlanes, [&](int first, int end) {
      for (int b = first; b < end; ++b) {
        double bandOwn[kParts] = {}, bandRef[kParts] = {};
        for (size_t c = 0; c < cells; ++c) {
          const double *r = record(c, static_cast<size_t>(b));
          for (int slot = 0; slot < parts; ++slot) bandOwn[slot] += r[2 * slot], bandRef[slot] += r[2 * slot + 1];
        }
        for (int slot = 0; slot < parts; ++slot) {
          allOwn[static_cast<size_t>(slot) * kPlanes + b] = bandOwn[slot];
          allRef[static_cast<size_t>(slot) * kPlanes + b] = bandRef[slot];
        }
      }
    });
    std::vector<double> overall(static_cast<size_t>(parts));
    for (int slot = 0; slot < parts; ++slot) {
      double everyOwn = 0, everyRef = 0;
      for (int b = 0; b < kPlanes; ++b)
        everyOwn += allOwn[static_cast<size_t>(slot) * kPlanes + b],
            everyRef += allRef[static_cast<size_t>(slot) * kPlanes + b];
      overall[static_cast<size_t>(slot)] = everyOwn > 0 && everyRef > 0 ? everyOwn / everyRef : 1.0;
    }
    // Enough light to tell: the means over the reach hold at least a
    // thousandth of a cell's samples at the band's brightness (a thin lane
    // mark counts; a lone pixel among thousands does not); a channel's
    // sums count three times, as levels of a channel sum.
    const int near = std::max(1, static_cast<int>(reach / static_cast<float>(m_cell)));
    const double cellSamples = std::max(1.0, static_cast<double>(m_cell) * m_cell / (static_cast<double>(step) * step));
    std::atomic<bool> failed{false};
    // Part by part and band by band, with spread copies of the sums over
    // the reach and four times the reach.
    RunThreadPass(parts * kPlanes, [&](int first, int end) {
      const size_t workSize = cells * 6 + static_cast<size_t>(m_cols);
      auto *work = static_cast<double *>(HeapAlloc(workSize * sizeof(double)));
      if (!work) {
        failed = true;
        return;
      }
      double *ownNear = work, *refNear = work + cells, *ownFar = work + 2 * cells, *refFar = work + 3 * cells;
      double *scratch = work + 4 * cells, *keptNear = work + 5 * cells, *columns = work + 6 * cells;
      for (int plane = first; plane < end; ++plane) {
        const int slot = plane / kPlanes, b = plane % kPlanes;
        const int part = partOfSlot(slot);
        const double scale = part == kLight ? 1.0 : 3.0;
        const double bandOwn = allOwn[static_cast<size_t>(plane)], bandRef = allRef[static_cast<size_t>(plane)];
        const double whole = bandOwn > 0 && bandRef > 0 ? bandOwn / bandRef : overall[static_cast<size_t>(slot)];
        // No sample at this band: the whole picture's gain, as the spread
        // means of nothing give it.
        if (bandOwn == 0 && bandRef == 0) {
          for (size_t c = 0; c < cells; ++c) {
            m_gain[gainIndex(c, b, part)] = static_cast<float>(whole);
            if (part == kLight) m_gain[supportIndex(c, b)] = 0.0f;
          }
          continue;
        }
        const double *sums = record(0, static_cast<size_t>(b)) + 2 * slot;
        const double *keptSums = record(0, static_cast<size_t>(b)) + kept;
        for (size_t c = 0; c < cells; ++c) {
          ownNear[c] = ownFar[c] = sums[c * stride];
          refNear[c] = refFar[c] = sums[c * stride + 1];
          if (part == kLight) keptNear[c] = keptSums[c * stride];
        }
        for (double *spread : {ownNear, refNear, ownFar, refFar, keptNear}) {
          if (spread == keptNear && part != kLight) continue;
          const int radius = spread == ownFar || spread == refFar ? 4 * near : near;
          BoxBlur(spread, scratch, columns, m_cols, m_rows, radius);
          BoxBlur(spread, scratch, columns, m_cols, m_rows, radius);
        }
        const double least = 0.001 * cellSamples * std::max(1.0, b == kClipped ? 196605.0 : bandFloor(b));
        for (size_t c = 0; c < cells; ++c) {
          // Each reach counts by how much it found (fully from ten times the
          // least), the rest from the wider one: no step where one runs dry.
          const double far = scale * refFar[c] > least && ownFar[c] > 0 ? ownFar[c] / refFar[c] : whole;
          const double farShare = std::clamp(scale * refFar[c] / (10.0 * least), 0.0, 1.0);
          const double wide = farShare * far + (1.0 - farShare) * whole;
          const double nearer = scale * refNear[c] > least && ownNear[c] > 0 ? ownNear[c] / refNear[c] : wide;
          const double nearShare = std::clamp(scale * refNear[c] / (10.0 * least), 0.0, 1.0);
          m_gain[gainIndex(c, b, part)] = static_cast<float>(nearShare * nearer + (1.0 - nearShare) * wide);
          if (part == kLight)
            m_gain[supportIndex(c, b)] = static_cast<float>(std::clamp(keptNear[c] / least, 0.0, 1.0));
        }
      }
      HeapFree(work);
    });
    return !failed;
  }

  // The band of a reference channel sum, counted from the darkest, and the
  // smallest channel sum of a band.
  static float bandPositionOf(int refSum) {
    const float stops = std::log2(196605.0f / static_cast<float>(std::max(refSum, 1)));
    const float position = stops >= 1.0f ? static_cast<float>(kHalfStopBands) - 2.0f * (stops - 1.0f)
                                         : static_cast<float>(kHalfStopBands) + kTopBands * (1.0f - stops);
    return std::clamp(position, 0.0f, static_cast<float>(kBands) - 0.001f);
  }
  // The same from a table of every channel sum: a logarithm per pixel and
  // pass would cost more than the rest of the correction.
  static float bandPosition(int refSum) {
    static const std::vector<float> table = [] {
      std::vector<float> t(kSumCount);
      for (int v = 0; v < kSumCount; ++v) t[static_cast<size_t>(v)] = bandPositionOf(v);
      return t;
    }();
    return table[static_cast<size_t>(std::clamp(refSum, 0, kSumCount - 1))];
  }
  // The plane of a part of a reference pixel: the light's is clipped when
  // any channel is, a channel's when it is.
  static size_t planeOf(const unsigned short *q, int part) {
    if (clippedPart(q, part)) return kClipped;
    return static_cast<size_t>(bandPosition(levelOf(q, part)));
  }
  static bool clippedPart(const unsigned short *q, int part) {
    return (byLevel(part) ? q[part - kByLevel] : std::max(q[0], std::max(q[1], q[2]))) >= kClip;
  }
  static constexpr unsigned short kClip = 65000;
  static constexpr int kSumCount = 3 * 65535 + 1;  // channel sums 0 .. 196605
  static double bandFloor(int band) {
    const double stops = band <= kHalfStopBands ? 1.0 + (kHalfStopBands - band) * 0.5
                                                : 1.0 - static_cast<double>(band - kHalfStopBands) / kTopBands;
    return 196605.0 * std::exp2(-stops);
  }

  // A box mean of radius r along the rows, then along the columns, cut at
  // the borders (each mean over the cells that exist). `columns` holds a
  // running sum per column: the columns go down together, row by row.
  static void BoxBlur(double *plane, double *scratch, double *columns, int cols, int rows, int r) {
    for (int y = 0; y < rows; ++y) {
      const double *in = plane + static_cast<size_t>(y) * cols;
      double *out = scratch + static_cast<size_t>(y) * cols;
      double sum = 0;
      int count = 0;
      for (int i = 0; i < std::min(cols, r + 1); ++i) sum += in[i], ++count;
      for (int i = 0; i < cols; ++i) {
        out[i] = sum / count;
        if (i + r + 1 < cols) sum += in[i + r + 1], ++count;
        if (i - r >= 0) sum -= in[i - r], --count;
      }
    }
    const auto row = [&](int y) { return scratch + static_cast<size_t>(y) * cols; };
    std::fill(columns, columns + cols, 0.0);
    int count = 0;
    for (int i = 0; i < std::min(rows, r + 1); ++i) {
      const double *in = row(i);
      for (int x = 0; x < cols; ++x) columns[x] += in[x];
      ++count;
    }
    for (int i = 0; i < rows; ++i) {
      double *out = plane + static_cast<size_t>(i) * cols;
      for (int x = 0; x < cols; ++x) out[x] = columns[x] / count;
      if (i + r + 1 < rows) {
        const double *in = row(i + r + 1);
        for (int x = 0; x < cols; ++x) columns[x] += in[x];
        ++count;
      }
      if (i - r >= 0) {
        const double *in = row(i - r);
        for (int x = 0; x < cols; ++x) columns[x] -= in[x];
        --count;
      }
    }
  }

  int m_cell = 1, m_cols = 0, m_rows = 0;
  double *m_sums = nullptr;
  float *m_gain = nullptr;
};

// The fusion of `context` as it would be without its manual weights, at
// every `step`-th pixel of every `step`-th row: the exposures and their
// weight maps taken at those pixels, fused with neutral manual weights by
// the fusion itself into `samples` (cols x rows). The fusion's luminance
// bounds stay those of the real fusion. False without memory.
bool FuseWithoutManualWeights(const SFusionContext &context, int width, int step, int cols, int rows,
                              unsigned short *samples) {
  const size_t count = static_cast<size_t>(cols) * rows;
  SFusionContext sparse = context;
  sparse.width = cols;
  sparse.height = rows;
  sparse.result = samples;
  sparse.reference = nullptr;
  sparse.indexMap = nullptr;
  sparse.outputBitmap = nullptr;
  int n = 0;
  for (int k = 0; k < MP_FUSION_MAX_IMAGES; ++k)
    if (context.images[k] && context.weightMaps[k] && context.manualWeightMaps[k]) ++n;
  // The exposures' samples, their weights and one neutral manual plane.
  auto *block = static_cast<unsigned short *>(HeapAlloc(count * (4 * static_cast<size_t>(n) + 1) * sizeof(short)));
  if (!block) return false;
  auto *neutral = reinterpret_cast<short *>(block + count * 4 * static_cast<size_t>(n));
  std::fill(neutral, neutral + count, static_cast<short>(0));
  int j = 0;
  for (int k = 0; k < MP_FUSION_MAX_IMAGES; ++k) {
    if (!(context.images[k] && context.weightMaps[k] && context.manualWeightMaps[k])) {
      sparse.images[k] = nullptr, sparse.weightMaps[k] = nullptr, sparse.manualWeightMaps[k] = nullptr;
      continue;
    }
    unsigned short *image = block + count * 4 * static_cast<size_t>(j), *weights = image + 3 * count;
    ++j;
    const unsigned short *fullImage = context.images[k], *fullWeights = context.weightMaps[k];
    RunThreadPass(rows, [&](int first, int end) {
      for (int sy = first; sy < end; ++sy)
        for (int sx = 0; sx < cols; ++sx) {
          const size_t i = static_cast<size_t>(sy) * step * width + static_cast<size_t>(sx) * step;
          const size_t o = static_cast<size_t>(sy) * cols + sx;
          std::copy(fullImage + 3 * i, fullImage + 3 * i + 3, image + 3 * o);
          weights[o] = fullWeights[i];
        }
    });
    sparse.images[k] = image;
    sparse.weightMaps[k] = weights;
    sparse.manualWeightMaps[k] = neutral;
  }
  float lumMax = 0, lumMin = 0, lumNext = 0;
  MP_FusionGetLuminanceBounds(&lumMax, &lumMin, &lumNext);
  RunThreadPass(rows, [&](int first, int end) { MP_FuseExposuresBand(&sparse, first, end); });
  MP_FusionSetLuminanceBounds(lumMax, lumMin, lumNext);
  HeapFree(block);
  return true;
}

// The highlights of a pulled area follow the fusion's own. The pull makes
// a pixel from the reference times a gain that is the mean of a band; the
// brightest pixels of a band come out a little brighter or darker than the
// fusion makes them (it tames its lights within the band as well), and the
// reference's own grain, larger than the fusion's, spreads them further. A
// white point taken from the brightest pixels of the picture then moves with
// the pull, and with it the whole picture's exposure. The light of the
// pulled pixels is therefore mapped, in its brightest share, onto the light
// the fusion without the manual weights shows over the same area, quantile
// for quantile.
class HighlightMatch {
 public:
  static constexpr int kShift = 6;                        // channel sums per bin: 64
  static constexpr int kBins = (3 * 65535 >> kShift) + 1;
  // The share of the pulled area from which the highlights follow the
  // fusion: none below the first, fully from the second.
  static constexpr double kFrom = 0.97, kFully = 0.99;
  // Fewer samples of the fusion over the area than this tell nothing.
  static constexpr uint64_t kLeastSamples = 2000;

  static int binOf(int sum) { return std::clamp(sum >> kShift, 0, kBins - 1); }

  uint64_t pulled[kBins] = {}, fused[kBins] = {};
  float factor[kBins] = {};  // see factors()
  std::mutex lock;

  void add(const uint64_t *ownPulled, const uint64_t *ownFused) {
    const std::lock_guard<std::mutex> guard(lock);
    for (int b = 0; b < kBins; ++b) pulled[b] += ownPulled[b], fused[b] += ownFused[b];
  }

  // The factor for the light of each bin of the pulled pixels into
  // `factor`: 1 below the brightest share, else the fusion's light at the same quantile over the
  // pulled pixel's (beyond the quantiles the fusion's samples can tell, the
  // factor of the last they tell). False when there is nothing to match.
  bool factors() {
    uint64_t np = 0, nf = 0;
    for (int b = 0; b < kBins; ++b) np += pulled[b], nf += fused[b];
    if (np == 0 || nf < kLeastSamples) return false;
    std::fill(factor, factor + kBins, 1.0f);
    // The last quantile the samples tell: ten samples above it.
    const double told = 1.0 - 10.0 / static_cast<double>(nf);
    uint64_t below = 0, fusedBelow = 0;
    int fb = 0;
    float last = 1.0f;
    double lastMapped = 0.0;  // the mapped light of the last bin
    bool any = false;
    for (int b = 0; b < kBins; ++b) {
      const uint64_t here = pulled[b];
      const double q = (static_cast<double>(below) + 0.5 * static_cast<double>(here)) / static_cast<double>(np);
      below += here;
      if (here == 0) continue;
      const double own = (static_cast<double>(b) + 0.5) * (1 << kShift);
      if (q < kFrom) {
        lastMapped = own;
        continue;
      }
      float ratio = last;
      if (q <= told) {
        // The fusion's light at quantile q, inside its bin.
        const double wanted = q * static_cast<double>(nf);
        while (fb < kBins - 1 && static_cast<double>(fusedBelow + fused[fb]) < wanted)
          fusedBelow += fused[fb++];
        const double inBin = fused[fb] > 0
                                 ? (wanted - static_cast<double>(fusedBelow)) / static_cast<double>(fused[fb])
                                 : 0.5;
        const double light = (static_cast<double>(fb) + std::clamp(inBin, 0.0, 1.0)) * (1 << kShift);
        ratio = static_cast<float>(std::clamp(light / own, 0.5, 2.0));
        last = ratio;
        any = true;
      }
      const double w = std::clamp((q - kFrom) / (kFully - kFrom), 0.0, 1.0);
      // The light keeps its order: a brighter pixel never comes out darker
      // than a darker one.
      const double mapped = std::max(own * (1.0 + w * (ratio - 1.0)), lastMapped);
      lastMapped = mapped;
      factor[b] = static_cast<float>(mapped / own);
    }
    return any;
  }
};

}  // namespace

// The two readings of the fusion's colour are trusted fully while each
// channel's share of the sum agrees within this fraction of a third, not at
// all from twice that.
constexpr float kColourAgreement = 0.02f;
// A pushed-out amount pulls this many times as strongly as the mask.
constexpr int kFullPull = 64;
// From this strength (half the full pull) the pull makes a pixel more than
// the fusion does; the wide rim the blur spreads round it keeps most of the
// fusion's own tone.
constexpr int kTouched = 16384 / 2;
// The samples of the fusion without the manual weights: about this many.
constexpr double kGainSamples = 500000.0;

// ---------------------------------------------------------------------------
int MP_FusionLuminanceCorrection(SFusionContext *context, int width, int height, unsigned short *measured) {
  if (!context || !context->reference || !context->result) return -1;
  if (width <= 0 || height <= 0 || width > context->width || height > context->height) return -1;
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  auto *mask = static_cast<short *>(HeapAlloc(pixels * sizeof(short)));
  if (!mask) return -1;
  const short *V = MP_GetSignedCurveTable();
  unsigned short *result = context->result;
  const unsigned short *reference = context->reference;
  const short *manual[MP_FUSION_MAX_IMAGES];
  int n = 0;
  for (short *m : context->manualWeightMaps)
    if (m) manual[n++] = m;

  // How far exposures were pushed down at a pixel, less the most any was
  // raised.
  const auto pushedOut = [&](long long i) {
    int N = 0, P = 0;
    for (int k = 0; k < n; ++k) {
      const int c = V[manual[k][i] + 32768];
      if (c < 0)
        N += (-c) >> 1;
      else
        P = std::max(P, c);
    }
    return std::max(0, std::min(N, 32767) - P);
  };
  RunPixelPass(height, [&](int first, int end) {
    for (long long i = static_cast<long long>(first) * width; i < static_cast<long long>(end) * width; ++i)
      mask[i] = static_cast<short>(pushedOut(i));
  });

  const float rho = static_cast<float>(std::max(width, height)) / 10.0f;
  // The gain of the fusion without the manual weights over the reference,
  // measured on samples of about half a megapixel at most, before the mask
  // is blurred (see LocalGain).
  const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(pixels) / kGainSamples)));
  const int cols = (width + step - 1) / step, rows = (height + step - 1) / step;
  auto *samples = static_cast<unsigned short *>(HeapAlloc(static_cast<uint64_t>(cols) * rows * 3 * sizeof(short)));
  LocalGain gain;
  const bool ready = samples && FuseWithoutManualWeights(*context, width, step, cols, rows, samples) &&
                        gain.measure(samples, step, cols, rows, reference, mask, width, height, rho);
  if (!ready) {
    HeapFree(samples);
    HeapFree(mask);
    return -1;
  }
  if (MP_UI_GetPaintPanoramaMode() == 1) {
    auto params = std::make_unique<MP_Params>();
    params->p[0][0] = rho;
    params->p[1][0] = 1.0f;
    MP_BlurShortBufferWrap(width, height, mask, mask, 2, 2, params.get());
  } else {
    MP_MT_BlurShortBuffer(static_cast<int>(rho), 1, width, height, mask, mask, 2, 2);
  }

  // Where each pixel of a row lies between the cell columns.
  auto *columns = static_cast<LocalGain::Column *>(HeapAlloc(static_cast<uint64_t>(width) * sizeof(LocalGain::Column)));
  if (!columns) {
    HeapFree(samples);
    HeapFree(mask);
    return -1;
  }
  gain.columnsOf(width, columns);
  // The light of the pixels the pull makes and of the fusion's samples
  // there, for the highlights (see HighlightMatch).
  std::unique_ptr<HighlightMatch> match(new (std::nothrow) HighlightMatch);
  std::atomic<bool> uncounted{!match};
  RunPixelPass(height, [&](int first, int end) {
    // The gains at the height of the row, made when a pixel of it is pulled
    // (without the memory for them, each pixel reads the cells itself).
    auto *row = static_cast<float *>(HeapAlloc(gain.rowSize() * sizeof(float)));
    // This band's counts of the light (without the memory for them, the
    // highlights stay as the pull made them).
    auto *ownPulled = static_cast<uint64_t *>(HeapAlloc(2 * HighlightMatch::kBins * sizeof(uint64_t)));
    uint64_t *ownFused = ownPulled ? ownPulled + HighlightMatch::kBins : nullptr;
    if (ownPulled) std::fill(ownPulled, ownPulled + 2 * HighlightMatch::kBins, uint64_t{0});
    else uncounted = true;
    bool counted = false;
    for (int y = first; y < end; ++y) {
      bool rowMade = false;
      for (int x = 0; x < width; ++x) {
        const long long i = static_cast<long long>(y) * width + x;
        // The blur spreads the pull around a pushed-out area and thins it
        // inside one and at its soft edge, where the weights moved the
        // brightness all the same: a pixel that lost a sixtieth of an exposure
        // or more is pulled fully.
        const int pushed = pushedOut(i);
        const int strength = std::max(static_cast<int>(mask[i]), kFullPull * pushed);
        unsigned short *px = result + 3 * i;
        if (measured) {
          // The nearest sample of the fusion without the manual weights
          // where the pull makes the pixel, else the pixel as it comes out.
          const unsigned short *from =
              strength >= kTouched
                  ? samples + 3 * (static_cast<size_t>(std::min(rows - 1, (y + step / 2) / step)) * cols +
                                   std::min(cols - 1, (x + step / 2) / step))
                  : px;
          std::copy(from, from + 3, measured + 3 * i);
        }
        // Nothing pulls here: the pixel stays as the fusion made it.
        if (strength <= 0) continue;
        const int sum = px[0] + px[1] + px[2];
        if (sum <= 0) continue;
        const unsigned short *rp = reference + 3 * i;
        const int refSum = rp[0] + rp[1] + rp[2];
        // A black reference pixel lies below all the reference can tell: no
        // gain makes a light of it, and pulled toward it the pixel would turn
        // black, darker than anything the fusion shows there, and set the
        // black point of the whole picture. It stays as the exposures left
        // made it.
        if (refSum <= 0) continue;
        const float a = std::min(1.0f, static_cast<float>(strength) / 16383.0f);
        float g[LocalGain::kParts];
        if (!row) {
          gain.at(x, y, rp, g);
        } else {
          if (!rowMade) gain.rowOf(y, row);
          rowMade = true;
          gain.atRow(row, columns[x], rp, g);
        }
        // The light: the reference's channel sum times the sum's gain.
        const float l = (1.0f - a) + (static_cast<float>(refSum) * g[LocalGain::kLight] / static_cast<float>(sum)) * a;
        // The colour: each channel's share of the sum toward the reference's
        // channels each times its gain, the colour the merge gives the
        // surroundings; the light stays the pull's. The fusion's colour is
        // read twice, each channel by its own level and by the pixel's light;
        // where a picture style bends the channels so that the two readings
        // disagree, neither tells the colour, and the pixel keeps its own.
        const float byLevel[3] = {rp[0] * g[LocalGain::kByLevel], rp[1] * g[LocalGain::kByLevel + 1],
                                  rp[2] * g[LocalGain::kByLevel + 2]};
        const float byLight[3] = {rp[0] * g[LocalGain::kByLight], rp[1] * g[LocalGain::kByLight + 1],
                                  rp[2] * g[LocalGain::kByLight + 2]};
        const float levelSum = byLevel[0] + byLevel[1] + byLevel[2];
        const float targetSum = byLight[0] + byLight[1] + byLight[2];
        float trust = 0.0f, target[3] = {};
        if (levelSum > 0.0f && targetSum > 0.0f) {
          const float perLevel = 1.0f / levelSum, perTarget = 1.0f / std::max(targetSum, 1.0f);
          float off = 0.0f;
          for (int c = 0; c < 3; ++c) {
            target[c] = byLight[c] * perTarget;
            off = std::max(off, std::fabs(byLevel[c] * perLevel - byLight[c] / targetSum) * 3.0f);
          }
          trust = std::clamp(1.0f - (off - kColourAgreement) / kColourAgreement, 0.0f, 1.0f);
        }
        const float light = static_cast<float>(sum) * l, perSum = 1.0f / static_cast<float>(sum);
        for (int c = 0; c < 3; ++c) {
          const float own = px[c] * perSum;
          const float share = own + a * trust * (target[c] - own);
          px[c] = static_cast<unsigned short>(std::min(65535.0f, light * share));
        }
        if (measured && strength < kTouched) std::copy(px, px + 3, measured + 3 * i);
        if (strength >= kTouched && ownPulled) {
          ++ownPulled[static_cast<size_t>(HighlightMatch::binOf(px[0] + px[1] + px[2]))];
          counted = true;
          if (y % step == 0 && x % step == 0) {
            const unsigned short *u = samples + 3 * (static_cast<size_t>(y / step) * cols + x / step);
            ++ownFused[static_cast<size_t>(HighlightMatch::binOf(u[0] + u[1] + u[2]))];
          }
        }
      }
    }
    HeapFree(row);
    if (counted && match) match->add(ownPulled, ownFused);
    HeapFree(ownPulled);
  });
  HeapFree(columns);

  // The pulled pixels' highlights onto the fusion's over the same area (see
  // HighlightMatch), each pixel as far as the pull made it; only the
  // brightest bins move, and the pull's strength is read for those alone.
  if (!uncounted && match->factors()) {
    const float *factor = match->factor;
    RunPixelPass(height, [&](int first, int end) {
      for (long long i = static_cast<long long>(first) * width; i < static_cast<long long>(end) * width; ++i) {
        unsigned short *px = result + 3 * i;
        const float f = factor[HighlightMatch::binOf(px[0] + px[1] + px[2])];
        if (f == 1.0f) continue;
        const int strength = std::max(static_cast<int>(mask[i]), kFullPull * pushedOut(i));
        if (strength <= 0) continue;
        const float a = std::min(1.0f, static_cast<float>(strength) / 16383.0f);
        const float k = 1.0f + a * (f - 1.0f);
        for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned short>(std::min(65535.0f, px[c] * k + 0.5f));
        if (measured && strength < kTouched) std::copy(px, px + 3, measured + 3 * i);
      }
    });
  }
  HeapFree(samples);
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
