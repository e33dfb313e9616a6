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

  const int hi = static_cast<int>(highLevel * 16383.0f);
  const int lo = static_cast<int>(lowLevel * 16383.0f);
  unsigned char classOf[kHistogramBins];
  for (int i = 0; i < kHistogramBins; ++i) classOf[i] = i > hi ? 1 : (i < lo ? 0 : 2);
  const long long pixels = static_cast<long long>(width) * height;
  for (long long i = 0; i < pixels; ++i) bitmap[i] = classOf[index(image + 3 * i)];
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

  // A sliding histogram of the diamond |dx| + |dy| <= rho along each row.
  int counts[256];
  for (int y = 0; y < height; ++y) {
    std::fill(counts, counts + 256, 0);
    int e = 0;
    for (int x = 0; x < width; ++x) {
      if (x == 0) {
        for (int dy = -rho; dy <= rho; ++dy) {
          const int yy = y + dy;
          if (yy < 0 || yy >= height) continue;
          const int span = rho - std::abs(dy);
          for (int dx = -span; dx <= span; ++dx) {
            if (dx < 0 || dx >= width) continue;
            ++counts[measure(dx, yy)];
            ++e;
          }
        }
      } else {
        for (int dy = -rho; dy <= rho; ++dy) {
          const int yy = y + dy;
          if (yy < 0 || yy >= height) continue;
          const int span = rho - std::abs(dy);
          const int out = x - 1 - span, in = x + span;
          if (out >= 0 && out < width) --counts[measure(out, yy)], --e;
          if (in >= 0 && in < width) ++counts[measure(in, yy)], ++e;
        }
      }
      const int t45 = e * 45 / 100, t55 = e * 55 / 100;
      int d = 255, h = 255, c = 0;
      bool haveD = false;
      for (int v = 0; v < 256; ++v) {
        c += counts[v];
        if (!haveD && c > t45) d = v, haveD = true;
        if (c > t55) {
          h = v;
          break;
        }
      }
      const int v = measure(x, y);
      unsigned char cls;
      if (method == 1 || method == 2 || method == 3)
        cls = v > h ? 1 : (v < d ? 0 : 2);
      else
        cls = (h < v && v < 248) ? 1 : ((8 < v && v < d) ? 0 : 2);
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
    for (int top = 0; top < previewHeight; top += S) {
      const int bottom = std::min(top + S, previewHeight);
      for (int left = 0; left < previewWidth; left += S) {
        const int right = std::min(left + S, previewWidth);
        int P = 0, E = 0, D = 0;
        for (int y = top; y < bottom; ++y) {
          const unsigned char *row = difference + static_cast<long long>(y) * previewWidth;
          for (int x = left; x < right; ++x) {
            ++P;
            if (row[x] == 2)
              ++E;
            else if (row[x] == 1)
              ++D;
          }
        }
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

float Strength(float strength) {
  if (!(strength >= 0.0f)) return 0.0f;
  return strength > 1.0f ? 1.0f : strength;
}

}  // namespace

int MP_CalcDeGhost(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                   const unsigned short *previewImage, const unsigned char *referenceBitmap, short *previewMap,
                   short *fullMap, float strength, float exponentSlider, float minimumSlider, int gradientFlags) {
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
  for (long long i = 0; i < pixels; ++i)
    own[i] = own[i] == 2 || referenceBitmap[i] == 2 ? 2 : (own[i] != referenceBitmap[i] ? 1 : 0);
  const bool found = PaintGhostBlocks(previewWidth, previewHeight, fullWidth, fullHeight, own, previewMap, fullMap,
                                      e0, strength, exponentSlider, minimumSlider, gradientFlags);
  HeapFree(own);
  return found ? 1 : 0;
}

int MP_CalcDeGhostLight(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                        const unsigned short *previewImage, const unsigned short *masterImage, float ratio,
                        short *previewMap, short *fullMap, float strength, float exponentSlider, float minimumSlider,
                        int gradientFlags) {
  if (!previewImage || !masterImage || previewWidth <= 0 || previewHeight <= 0) return 0;
  if (!(ratio > 0.0f) || !std::isfinite(ratio) || WindowSizeCount(LocalMethod()) == 0) return 0;
  strength = Strength(strength);
  const long long pixels = static_cast<long long>(previewWidth) * previewHeight;
  auto *moved = static_cast<unsigned char *>(HeapAlloc(static_cast<uint64_t>(pixels)));
  if (!moved) return -1;
  for (long long i = 0; i < pixels; ++i) {
    const unsigned short *a = masterImage + 3 * i, *b = previewImage + 3 * i;
    const unsigned short ta = MP_BrightestChannel(a), tb = MP_BrightestChannel(b);
    // Clipped or black in both, nothing can be told.
    if ((ta < kMovedWellLow || ta > kMovedWellHigh) && (tb < kMovedWellLow || tb > kMovedWellHigh))
      moved[i] = 2;
    else
      moved[i] = MP_MovedLightDifference(a, b, ratio) >= kMovedLight ? 1 : 0;
  }
  const float e0 = (MP_UI_GetDeGhostLocal() != 0 ? 0.18f : 0.14f) - 0.06f * strength;
  const bool found = PaintGhostBlocks(previewWidth, previewHeight, fullWidth, fullHeight, moved, previewMap, fullMap,
                                      e0, strength, exponentSlider, minimumSlider, gradientFlags);
  HeapFree(moved);
  return found ? 1 : 0;
}
