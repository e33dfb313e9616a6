// Deghosting: class bitmaps and the block search of one exposure.

#include "engine/merge/deghost.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/settings.h"
#include "engine/merge/merge_internal.h"
#include "engine/merge/moved_light.h"
#include "engine/merge/weight_brush.h"

using namespace lmv::merge;

namespace {

constexpr int kHistogramBins = 16384;
constexpr int kWindowSizes[] = {16, 14, 12, 10, 8, 6, 4, 2, 1};

struct LumWeights {
  long long r, g, b;
};

LumWeights ReadWeights() {
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  return {static_cast<long long>(r * 16384.0f), static_cast<long long>(g * 16384.0f),
          static_cast<long long>(b * 16384.0f)};
}

inline long long WeightedSum(const unsigned short *px, const LumWeights &w) {
  return px[0] * w.r + px[1] * w.g + px[2] * w.b;
}

inline int ClampInt(long long v, int lo, int hi) { return static_cast<int>(v < lo ? lo : (v > hi ? hi : v)); }

int LocalMethod() { return MP_deghost_local_method; }

// Local measure and window radius of a method (anything outside 1..3 is 0).
int MeasureRadius(int method) {
  switch (method) {
    case 1:
      return 6;
    case 2:
      return 5;
    default:
      return 4;
  }
}

inline int LocalMeasure(const unsigned short *px, int method, const LumWeights &w) {
  switch (method) {
    case 1:
      return (px[0] + 2 * px[1] + px[2]) >> 10;
    case 2:
      return std::max({px[0], px[1], px[2]}) >> 8;
    case 3:
      return (std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]})) >> 8;
    default:
      return ClampInt(WeightedSum(px, w) >> 22, 0, 255);
  }
}

int WindowSizeCount(int method) {
  if (method >= 0 && method <= 2) return 7;
  if (method == 3) return 9;
  return 0;
}

// The noise deviation of the second differences counted in `counts` (value
// k standing for [k - 0.5, k + 0.5]): Gaussian noise of sigma s gives
// differences of sigma sqrt(6) s, whose absolute values have a median of
// 1.652 s. Read between the integer values, so a noise of a level or less
// is not lost to rounding. Where more than half of the differences are 0,
// the noise is the one that rounds that share to 0 (|d| < 0.5 with
// probability erf(0.5 / (sqrt(12) s))), which meets the median at a share
// of one half and is 0 where every difference is: a noise-free plane has no
// noise.
double MedianNoise(const std::vector<int> &counts, long long n) {
  const double half = static_cast<double>(n) / 2.0;
  if (!counts.empty() && counts[0] >= half) {
    const double share = static_cast<double>(counts[0]) / static_cast<double>(n);
    if (share >= 1.0) return 0.0;
    // erf(t) = share by halving (erf rises).
    double lo = 0.0, hi = 6.0;
    for (int i = 0; i < 48; ++i) {
      const double t = 0.5 * (lo + hi);
      (std::erf(t) < share ? lo : hi) = t;
    }
    return 0.5 / (std::sqrt(12.0) * 0.5 * (lo + hi));
  }
  long long below = 0;
  for (size_t k = 0; k < counts.size(); ++k) {
    if (below + counts[k] >= half) {
      const double from = static_cast<double>(k) - 0.5;
      return (from + (half - static_cast<double>(below)) / static_cast<double>(counts[k])) / 1.652;
    }
    below += counts[k];
  }
  return static_cast<double>(counts.size());
}

constexpr int kNoiseTile = 32;

// The noise of a plane of values, for each tile of kNoiseTile x kNoiseTile
// pixels (rows of tiles first): from the second differences along the rows
// (a - 2b + c of three neighbours that all lie inside (low, high)), which a
// smooth gradient leaves at 0 and edges hardly move. A tile with too few
// such samples takes the whole plane's noise. All 0 for a clean picture.
// Differences from `levels` up count as `levels` - 1.
template <typename Value>
std::vector<double> TileNoise(const Value *plane, int width, int height, int levels, int low, int high) {
  const int tx = (width + kNoiseTile - 1) / kNoiseTile, ty = (height + kNoiseTile - 1) / kNoiseTile;
  std::vector<double> noise(static_cast<size_t>(tx) * ty, 0.0);
  // One bin more than `levels`: the samples that do not count land there.
  std::vector<int> all(static_cast<size_t>(levels) + 1, 0), tile(static_cast<size_t>(levels) + 1, 0);
  std::vector<long long> tileCount(noise.size(), 0);
  long long total = 0;
  // Inside (low, high), without a branch: the grain makes it a coin toss.
  const unsigned span = static_cast<unsigned>(high - low - 1);
  const auto inside = [low, span](int v) { return static_cast<unsigned>(v - low - 1) < span; };
  // The tile's histogram; returns its sample count and the highest bin used.
  const auto pairs = [&](int x0, int y0, int x1, int y1, int &top) {
    long long n = 0;
    top = 0;
    for (int y = y0; y < y1; ++y) {
      const Value *row = plane + static_cast<long long>(y) * width;
      for (int x = std::max(1, x0); x < x1 && x + 1 < width; ++x) {
        const int a = row[x - 1], b = row[x], c = row[x + 1];
        const bool counted = inside(a) & inside(b) & inside(c);
        const int bin = counted ? std::min(levels - 1, std::abs(a - 2 * b + c)) : levels;
        ++tile[static_cast<size_t>(bin)];
        n += counted;
        top = std::max(top, counted ? bin : 0);
      }
    }
    return n;
  };
  for (int j = 0; j < ty; ++j)
    for (int i = 0; i < tx; ++i) {
      int top = 0;
      const long long n = pairs(i * kNoiseTile, j * kNoiseTile, std::min(width, (i + 1) * kNoiseTile),
                                std::min(height, (j + 1) * kNoiseTile), top);
      tile[static_cast<size_t>(levels)] = 0;
      const std::vector<int>::iterator used = tile.begin() + top + 1;
      for (int k = 0; k <= top; ++k) all[static_cast<size_t>(k)] += tile[static_cast<size_t>(k)];
      total += n;
      tileCount[static_cast<size_t>(j) * tx + i] = n;
      if (n >= 64) noise[static_cast<size_t>(j) * tx + i] = MedianNoise(tile, n);
      std::fill(tile.begin(), used, 0);
    }
  const double whole = total >= 64 ? MedianNoise(all, total) : 0.0;
  for (size_t t = 0; t < noise.size(); ++t)
    if (tileCount[t] < 64) noise[t] = whole;
  return noise;
}

// How far past a quantile a value must lie to keep its class whatever the
// noise: two noise deviations. A pixel within it could flip its class
// between two exposures of a still scene by its grain alone.
constexpr double kNoiseMargin = 2.0;

// The margin of a plane of values in those values: the camera's noise lies
// over the whole picture, the scene's texture in parts of it, so the noise
// is that of the calmest fifth of the tiles; a noisy picture's values are a
// level apart at best, one more. 0 for a clean picture.
template <typename Value>
int NoiseMargin(const Value *plane, int width, int height, int levels, int low, int high) {
  std::vector<double> noise = TileNoise(plane, width, height, levels, low, high);
  std::sort(noise.begin(), noise.end());
  const double calm = noise[(noise.size() - 1) / 5];
  return calm > 0.0 ? static_cast<int>(std::ceil(kNoiseMargin * calm)) + 1 : 0;
}

}  // namespace

void MP_CreateGhostMaskA(const unsigned short *image, unsigned char *bitmap, int width, int height, float *low,
                         float *high) {
  if (!image || !bitmap || width <= 0 || height <= 0) return;
  const LumWeights w = ReadWeights();
  auto index = [&w](const unsigned short *px) { return ClampInt(WeightedSum(px, w) >> 16, 0, kHistogramBins - 1); };

  std::vector<int> cum(kHistogramBins, 0);
  const int rs = std::max(1, height / 400);
  const int cs = std::max(1, width / 400);
  long long e = 0;
  for (int y = 0; y < height; y += rs) {
    const unsigned short *row = image + static_cast<long long>(y) * width * 3;
    for (int x = 0; x < width; x += cs) {
      ++cum[index(row + 3 * x)];
      ++e;
    }
  }
  for (int i = 1; i < kHistogramBins; ++i) cum[i] += cum[i - 1];
  auto crossing = [&cum](long long count, float fallback) {
    for (int i = 0; i + 1 < kHistogramBins; ++i)
      if (cum[i] < count && cum[i + 1] >= count) return static_cast<float>(i) / 16383.0f;
    return fallback;
  };
  const float lowLevel = crossing(e * 45 / 100, 0.0f);
  const float highLevel = crossing(e * 55 / 100, 1.0f);

  // A noisy picture's values near the quantiles are excluded as well: their
  // class is the grain's. Without memory for the indexes the picture counts
  // as clean.
  const long long pixels = static_cast<long long>(width) * height;
  auto *indexes = static_cast<unsigned short *>(HeapAlloc(static_cast<uint64_t>(pixels) * sizeof(unsigned short)));
  if (indexes)
    for (long long i = 0; i < pixels; ++i) indexes[i] = static_cast<unsigned short>(index(image + 3 * i));
  const int margin = indexes ? NoiseMargin(indexes, width, height, 1024, 0, kHistogramBins - 1) : 0;
  const int hi = static_cast<int>(highLevel * 16383.0f) + margin;
  const int lo = static_cast<int>(lowLevel * 16383.0f) - margin;
  for (long long i = 0; i < pixels; ++i) {
    const int v = indexes ? indexes[i] : index(image + 3 * i);
    bitmap[i] = v > hi ? 1 : (v < lo ? 0 : 2);
  }
  HeapFree(indexes);
  if (low) *low = lowLevel;
  if (high) *high = highLevel;
}

void MP_CreateGhostMaskB(const unsigned short *image, unsigned char *bitmap, int width, int height, float *low,
                         float *high) {
  if (low) *low = 0.45f;
  if (high) *high = 0.55f;
  if (!image || !bitmap || width <= 0 || height <= 0) return;
  const int method = LocalMethod();
  const int rho = MeasureRadius(method);
  const LumWeights w = ReadWeights();
  const long long pixels = static_cast<long long>(width) * height;

  // The measure plane; without memory the measures come from the pixels.
  auto *plane = static_cast<unsigned short *>(HeapAlloc(static_cast<uint64_t>(pixels) * sizeof(unsigned short)));
  if (plane)
    for (long long i = 0; i < pixels; ++i) plane[i] = static_cast<unsigned short>(LocalMeasure(image + 3 * i, method, w));
  auto measure = [&](int x, int y) -> int {
    const long long i = static_cast<long long>(y) * width + x;
    return plane ? plane[i] : LocalMeasure(image + 3 * i, method, w);
  };
  // A noisy picture's values near their window's quantiles are excluded as
  // well; without the plane the picture counts as clean.
  const int margin = plane ? NoiseMargin(plane, width, height, 256, 8, 248) : 0;

  // A sliding histogram of the diamond |dx| + |dy| <= rho along each row.
  // Its two quantiles, the lowest values whose count from the bottom up
  // exceeds 45 % and 55 % of the window, move little from one pixel to the
  // next: each is kept with the count of the values below it and moved
  // from where it was, instead of counting the histogram up per pixel.
  int counts[256];
  struct Quantile {
    int value = 0, below = 0;  // below: the window's values under `value`
    void add(int v, int step) { below += v < value ? step : 0; }
    // The lowest value whose count from the bottom up exceeds `target`
    // (the window holds more than `target` values).
    void settle(const int *counts, int target) {
      while (below > target) below -= counts[--value];
      while (below + counts[value] <= target) below += counts[value++];
    }
  };
  for (int y = 0; y < height; ++y) {
    std::fill(counts, counts + 256, 0);
    int e = 0;
    Quantile q45, q55;
    const auto add = [&](int v) {
      ++counts[v], ++e;
      q45.add(v, 1), q55.add(v, 1);
    };
    const auto remove = [&](int v) {
      --counts[v], --e;
      q45.add(v, -1), q55.add(v, -1);
    };
    for (int x = 0; x < width; ++x) {
      if (x == 0) {
        for (int dy = -rho; dy <= rho; ++dy) {
          const int yy = y + dy;
          if (yy < 0 || yy >= height) continue;
          const int span = rho - std::abs(dy);
          for (int dx = -span; dx <= span; ++dx) {
            if (dx < 0 || dx >= width) continue;
            add(measure(dx, yy));
          }
        }
      } else {
        for (int dy = -rho; dy <= rho; ++dy) {
          const int yy = y + dy;
          if (yy < 0 || yy >= height) continue;
          const int span = rho - std::abs(dy);
          const int out = x - 1 - span, in = x + span;
          if (out >= 0 && out < width) remove(measure(out, yy));
          if (in >= 0 && in < width) add(measure(in, yy));
        }
      }
      // The window always holds the pixel itself.
      q45.settle(counts, e * 45 / 100);
      q55.settle(counts, e * 55 / 100);
      const int d = q45.value, h = q55.value;
      const int v = measure(x, y);
      unsigned char cls;
      if (method == 1 || method == 2 || method == 3)
        cls = v > h + margin ? 1 : (v < d - margin ? 0 : 2);
      else
        cls = (h + margin < v && v < 248) ? 1 : ((8 < v && v < d - margin) ? 0 : 2);
      bitmap[static_cast<long long>(y) * width + x] = cls;
    }
  }
  HeapFree(plane);
}

float MP_CalcDeGhostGradientExponent(float slider) {
  if (!(slider >= 0.0f)) slider = 0.0f;
  if (slider > 1.0f) slider = 1.0f;
  return std::pow(((1.0f - slider) * 0.75f + 0.25f - 0.5f) * 1.5f + 1.0f, 2.5f);
}

float MP_CalcDeGhostGradientMinimum(float slider) {
  if (!(slider >= 0.0f)) slider = 0.0f;
  if (slider > 1.0f) slider = 1.0f;
  return std::pow(slider, 1.9f);
}

float MP_CalcDeGhostBaseRadius(int windowSize) {
  return std::pow(static_cast<float>(windowSize) * 0.0625f, 0.8f) * 66.0f;
}

float MP_CalcDeGhostGradientWeight(int flags, float exponent, float minimum, float x, float y, float width,
                                   float height) {
  if ((flags & 0xFF) == 0 || !(width > 0.0f) || !(height > 0.0f)) return 1.0f;
  if (!(x >= 0.0f)) x = 0.0f;
  if (x > width) x = width;
  if (!(y >= 0.0f)) y = 0.0f;
  if (y > height) y = height;
  const float cx = width * 0.5f, cy = height * 0.5f;
  const float r = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) /
                  std::sqrt(width * width / 4.0f + height * height / 4.0f);
  const float rc = std::min(1.0f, r);
  float g = 0.0f;
  auto raise = [&g](float v) { g = std::max(g, v); };
  if (flags & 1) raise(1.0f - y / height);
  if (flags & 2) raise(y / height);
  if (flags & 4) raise(1.0f - x / width);
  if (flags & 8) raise(x / width);
  if (flags & 16) raise(1.0f - rc);
  if (flags & 32) raise(rc);
  if (flags & 64) raise(1.0f - std::fabs(x - cx) / width * 2.0f);
  if (flags & 128) raise(1.0f - std::fabs(y - cy) / height * 2.0f);
  return std::pow(g, exponent) * (1.0f - minimum) + minimum;
}

namespace {

// Adds a row of a difference bitmap to the counts of its columns: 1 for a
// differing pixel, 1 << 16 for an excluded one.
void AddToColumns(const unsigned char *__restrict row, uint32_t *__restrict column, int n) {
  for (int x = 0; x < n; ++x) column[x] += (row[x] & 1u) | ((row[x] & 2u) << 15);
}

// The block search both detections share, over a difference bitmap of the
// preview (0 alike, 1 differs, 2 cannot be judged): for every window size of
// the local method, from the largest, the S x S blocks from the top left in
// which more than e0 of the pixels differ and fewer than 65 % cannot be
// judged are ghost blocks. A ghost block's pixels become 2, so that smaller
// windows inside it do not find it again, and it is painted with the circle
// into both maps. Returns whether a block was found.
bool PaintGhostBlocks(int previewWidth, int previewHeight, int fullWidth, int fullHeight, unsigned char *difference,
                      short *previewMap, short *fullMap, float e0, float strength, float exponentSlider,
                      float minimumSlider, int gradientFlags) {
  const int sizes = WindowSizeCount(LocalMethod());
  const float exponent = MP_CalcDeGhostGradientExponent(exponentSlider);
  const float minimum = MP_CalcDeGhostGradientMinimum(minimumSlider);
  float p = MP_UI_GetPreviewScalingFactor();
  if (!(p > 0.0f)) p = 1.0f;
  const bool panorama = MP_UI_GetPaintPanoramaMode() == 1;
  const float fw = static_cast<float>(fullWidth), fh = static_cast<float>(fullHeight);
  bool found = false;
  for (int k = 0; k < sizes; ++k) {
    const int S = kWindowSizes[k];
    const float B = MP_CalcDeGhostBaseRadius(S);
    // The blocks of a row are counted column by column, a stretch of whole
    // blocks at a time: the differing pixels in the low 16 bits of a
    // column's count, the excluded ones above (a block has at most 16 x 16
    // pixels).
    constexpr int kStretch = 256;
    uint32_t column[kStretch];
    const int stretch = kStretch / S * S;
    for (int top = 0; top < previewHeight; top += S) {
      const int bottom = std::min(top + S, previewHeight);
      for (int left = 0; left < previewWidth; left += S) {
        const int right = std::min(left + S, previewWidth);
        if ((left % stretch) == 0) {
          const int end = std::min(left + stretch, previewWidth);
          std::fill(column, column + (end - left), 0u);
          for (int y = top; y < bottom; ++y) {
            const unsigned char *row = difference + static_cast<long long>(y) * previewWidth + left;
            AddToColumns(row, column, end - left);
          }
        }
        uint32_t counts = 0;
        const int at = left % stretch;
        for (int x = at; x < at + (right - left); ++x) counts += column[x];
        const int P = (bottom - top) * (right - left), D = static_cast<int>(counts & 0xffffu),
                  E = static_cast<int>(counts >> 16);
        if (P <= 0) continue;
        const float mismatch = static_cast<float>(D) / static_cast<float>(P);
        const float excluded = static_cast<float>(E) / static_cast<float>(P);
        if (!(mismatch > e0 && excluded < 0.65f)) continue;
        found = true;
        for (int y = top; y < bottom; ++y)
          std::fill(difference + static_cast<long long>(y) * previewWidth + left,
                    difference + static_cast<long long>(y) * previewWidth + right, static_cast<unsigned char>(2));
        const float amount = -std::pow(mismatch, 0.25f) * strength;
        const float cx = static_cast<float>(left + S / 2), cy = static_cast<float>(top + S / 2);
        const float fx = cx / p, fy = cy / p;
        auto paint = [&](float shiftPreview, float shiftFull) {
          const float g = MP_CalcDeGhostGradientWeight(gradientFlags, exponent, minimum, fx + shiftFull, fy, fw, fh);
          MP_PaintWeightmapBrushShape(0, previewWidth, previewHeight, cx + shiftPreview, cy, previewMap, B * g,
                                      amount);
          MP_PaintWeightmapBrushShape(0, fullWidth, fullHeight, fx + shiftFull, fy, fullMap, B * g / p, amount);
        };
        paint(0.0f, 0.0f);
        if (panorama) {
          paint(static_cast<float>(previewWidth), fw);
          paint(-static_cast<float>(previewWidth), -fw);
        }
      }
    }
  }
  return found;
}

// Whether the own classes round (x, y) are the reference's one pixel away
// in one direction: of the pixels of the 3 x 3 window that both class, at
// least three, every one agrees with the reference's pixel one step off (all
// but one where eight or nine are classed: noise at a corner). An edge a
// pixel off between the exposures (alignment, the preview's resampling)
// shifts the classes this way; a changed texture does not.
bool ShiftedByAPixel(const unsigned char *own, const unsigned char *reference, int width, int height, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      int judged = 0, differ = 0;
      for (int qy = y - 1; qy <= y + 1 && differ <= 1; ++qy)
        for (int qx = x - 1; qx <= x + 1; ++qx) {
          const int rx = qx + dx, ry = qy + dy;
          if (qx < 0 || qy < 0 || qx >= width || qy >= height || rx < 0 || ry < 0 || rx >= width || ry >= height)
            continue;
          const unsigned char a = own[static_cast<long long>(qy) * width + qx];
          const unsigned char b = reference[static_cast<long long>(ry) * width + rx];
          if (a == 2 || b == 2) continue;
          ++judged;
          differ += a != b;
        }
      if (judged >= 3 && differ <= (judged >= 8 ? 1 : 0)) return true;
    }
  return false;
}

// The difference of two class bitmaps, into `own`: 2 where either excludes
// the pixel, 1 where the classes differ, 0 where they agree or differ only
// as the classes of an edge a pixel off do. Without memory for the
// difference every differing pair counts.
void ClassDifference(unsigned char *own, const unsigned char *reference, int width, int height) {
  const long long pixels = static_cast<long long>(width) * height;
  auto *out = static_cast<unsigned char *>(HeapAlloc(static_cast<uint64_t>(pixels)));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const long long i = static_cast<long long>(y) * width + x;
      const unsigned char a = own[i], b = reference[i];
      unsigned char d;
      if (a == 2 || b == 2)
        d = 2;
      else if (a == b)
        d = 0;
      else
        d = out && ShiftedByAPixel(own, reference, width, height, x, y) ? 0 : 1;
      if (out)
        out[i] = d;
      else
        own[i] = d;
    }
  if (!out) return;
  std::copy(out, out + pixels, own);
  HeapFree(out);
}

float Strength(float strength) {
  if (!(strength >= 0.0f)) return 0.0f;
  return strength > 1.0f ? 1.0f : strength;
}

}  // namespace

int MP_CalcDeGhost(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                   const unsigned short *previewImage, const unsigned char *referenceBitmap, short *previewMap,
                   short *fullMap, float strength, float exponentSlider, float minimumSlider, int gradientFlags,
                   const unsigned short *masterImage, const SMovedLightMap *light) {
  if (!previewImage || !referenceBitmap || previewWidth <= 0 || previewHeight <= 0) return 0;
  if (WindowSizeCount(LocalMethod()) == 0) return 0;
  strength = Strength(strength);

  const long long pixels = static_cast<long long>(previewWidth) * previewHeight;
  auto *own = static_cast<unsigned char *>(HeapAlloc(static_cast<uint64_t>(pixels)));
  if (!own) return -1;

  const bool local = MP_UI_GetDeGhostLocal() != 0;
  float q45 = 0.0f, q55 = 0.0f;
  float e0;
  if (local) {
    MP_CreateGhostMaskB(previewImage, own, previewWidth, previewHeight, &q45, &q55);
    e0 = 0.18f - 0.06f * strength;
  } else {
    MP_CreateGhostMaskA(previewImage, own, previewWidth, previewHeight, &q45, &q55);
    e0 = 0.14f - 0.06f * strength;
  }
  if (MP_UI_GetLogOutput()) std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", e0, q45, q55);
  if (q45 <= 0.02f || q45 >= 0.98f || q55 <= 0.02f || q55 >= 0.98f) {
    HeapFree(own);
    return 0;
  }
  // Where either bitmap excludes a pixel it cannot be judged; elsewhere the
  // classes differ or not.
  ClassDifference(own, referenceBitmap, previewWidth, previewHeight);
  // A class that changed while the light stayed where the mapping puts it
  // is no movement.
  if (masterImage && light)
    for (int y = 0; y < previewHeight; ++y)
      for (int x = 0; x < previewWidth; ++x) {
        unsigned char &d = own[static_cast<long long>(y) * previewWidth + x];
        if (d == 1 &&
            !MP_MovedLightBeyondMaster(masterImage, previewImage, previewWidth, previewHeight, x, y, *light))
          d = 0;
      }
  const bool found = PaintGhostBlocks(previewWidth, previewHeight, fullWidth, fullHeight, own, previewMap, fullMap,
                                      e0, strength, exponentSlider, minimumSlider, gradientFlags);
  HeapFree(own);
  return found ? 1 : 0;
}

bool MP_DeGhostLightMap(int previewWidth, int previewHeight, const unsigned short *previewImage,
                        const unsigned short *masterImage, float ratio, int encoding, float gamma,
                        SMovedLightMap &light) {
  const long long pixels = static_cast<long long>(previewWidth) * previewHeight;
  const int step = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(pixels) / 250000.0)));
  return MP_MovedLightMatched(masterImage, previewImage, previewWidth, previewHeight, step, ratio,
                              MP_MovedLightTable(encoding, gamma), light);
}

int MP_CalcDeGhostLight(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                        const unsigned short *previewImage, const unsigned short *masterImage, float ratio,
                        short *previewMap, short *fullMap, float strength, float exponentSlider, float minimumSlider,
                        int gradientFlags, int encoding, float gamma, const SMovedLightMap *light) {
  if (!previewImage || !masterImage || previewWidth <= 0 || previewHeight <= 0) return 0;
  if (!(ratio > 0.0f) || !std::isfinite(ratio) || WindowSizeCount(LocalMethod()) == 0) return 0;
  strength = Strength(strength);
  const long long pixels = static_cast<long long>(previewWidth) * previewHeight;
  auto *moved = static_cast<unsigned char *>(HeapAlloc(static_cast<uint64_t>(pixels)));
  if (!moved) return -1;
  // How the exposure's levels map onto the master's, read from the two
  // previews unless the caller read it.
  SMovedLightMap read;
  if (!light && !MP_DeGhostLightMap(previewWidth, previewHeight, previewImage, masterImage, ratio, encoding, gamma,
                                    read)) {
    HeapFree(moved);
    return -1;
  }
  if (light && (!light->master || light->exposure.size() != 3 * 65536)) {
    HeapFree(moved);
    return -1;
  }
  const SMovedLightMap &map = light ? *light : read;
  for (int y = 0; y < previewHeight; ++y)
    for (int x = 0; x < previewWidth; ++x) {
      const long long i = static_cast<long long>(y) * previewWidth + x;
      const unsigned short ta = MP_BrightestChannel(masterImage + 3 * i), tb = MP_BrightestChannel(previewImage + 3 * i);
      // Clipped or black in both, nothing can be told.
      if ((ta < kMovedWellLow || ta > kMovedWellHigh) && (tb < kMovedWellLow || tb > kMovedWellHigh))
        moved[i] = 2;
      else
        moved[i] = MP_MovedLightAt(masterImage, previewImage, previewWidth, previewHeight, x, y, map) ? 1 : 0;
    }
  const float e0 = (MP_UI_GetDeGhostLocal() != 0 ? 0.18f : 0.14f) - 0.06f * strength;
  const bool found = PaintGhostBlocks(previewWidth, previewHeight, fullWidth, fullHeight, moved, previewMap, fullMap,
                                      e0, strength, exponentSlider, minimumSlider, gradientFlags);
  HeapFree(moved);
  return found ? 1 : 0;
}
