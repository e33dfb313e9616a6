// Focus-stacking weight kernels.

#include "engine/merge/focus_stack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/picture_functions.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_extent.h"
#include "engine/merge/merge_internal.h"
#include "engine/primitives/resample.h"

using namespace lmv::merge;

namespace {

// Index of a zero difference. Two 16-bit samples differ by -65535..65535, so d + 65535 runs from 0
// to 131070 and fits the table's 131071 entries without a range check.
constexpr int kDiffCentre = 65535;
float (&g_FocusDiff)[2 * 65535 + 1] = MP_Table<float[2 * 65535 + 1]>();  // (|d| / 65535)^e at d + 65535

// Values derived once per run and then only read by the row bands. The pyramid kernel copies the
// struct and replaces just W and H, so radius, gain and luminance factors stay those of the full
// picture.
struct FocusSetup {
  int W = 0, H = 0;
  int R0 = 0;  // radius as given
  int R = 1;   // radius rounded down to the loop step (lin, lum, flat, pyramid)
  float G = 0.0f, c = 0.0f, mp = 0.0f;
  LumFactors lum{0, 0, 0};
  int bmax = 0;  // widest outline entry of rows -R..R
};

// Turns the parameter record into a FocusSetup. The outline `lx` must already be filled for the
// rows -R..R, because the widest entry is taken from it here.
FocusSetup ReadFocusSetup(int width, int height, const MP_Params *params) {
  FocusSetup s;
  s.W = width;
  s.H = height;
  const float r = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  // The range test comes before the cast, so a NaN, negative or huge radius gives 0 instead of an
  // undefined conversion. The cap keeps every later index into `lx` inside the table.
  s.R0 = (r > 0.0f && r < 1e6f) ? std::min(static_cast<int>(r), MP_MAX_KERNEL_HEIGHT) : 0;
  int step = MP_calcLoopstep(params->loopstep, s.R0, params);
  if (step < 1) step = 1;
  // With R0 = 11 and a step of 4 the radius becomes 8. With R0 = 3 and the same step it would fall
  // to 0, so it is raised to 1 and the window still reaches the neighbours.
  s.R = s.R0 - s.R0 % step;
  if (s.R < 1) s.R = 1;
  // The cube makes the gain steep around its neutral point: p20 = 0.5 gives 1, p20 = 1 gives 8.
  s.G = std::pow(2.0f * params->p[2][0], 3.0f);
  s.c = params->p[3][0];
  s.mp = static_cast<float>(width) * static_cast<float>(height) / 1000000.0f;
  // The scale 16384 belongs to the shift by 14 in Luminance; change one only together with the
  // other.
  s.lum = ReadLumFactors(params, 16384);
  for (int dy = -s.R; dy <= s.R; ++dy) s.bmax = std::max<int>(s.bmax, params->lx[MP_MAX_KERNEL_HEIGHT + dy]);
  // Same limits as OutlineWidth, so no row of the window is wider than bmax. WindowSumsOfRow
  // relies on this for its interior columns.
  s.bmax = std::clamp(s.bmax, 0, MP_MAX_KERNEL_HEIGHT);
  return s;
}

// Half width b of the window in row dy: the row covers x - b..x + b, which is 2b + 1 pixels before
// clipping. A negative entry counts as 0, so the row still contributes its centre pixel.
inline int OutlineWidth(const MP_Params *params, int dy) {
  const int b = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
  return b < 0 ? 0 : (b > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : b);
}

inline int Luminance(const unsigned short *px, const LumFactors &f) {
  const int l = (f.r * px[0] + f.g * px[1] + f.b * px[2]) >> 14;
  return l < 0 ? 0 : (l > 65535 ? 65535 : l);
}

// The plane must hold W * H values. The index is 64-bit because 3 * i can pass the int range on
// large pictures.
void FillLuminance(const FocusSetup &s, const unsigned short *source, unsigned short *plane) {
  RunThreadPass(s.H, [&](int first, int end) {
    for (long long i = static_cast<long long>(first) * s.W; i < static_cast<long long>(end) * s.W; ++i)
      plane[i] = static_cast<unsigned short>(Luminance(source + 3 * i, s.lum));
  });
}

// Both signs of a difference get the same value, so PsfRows can index with the signed difference
// and needs no abs or pow per pair. The two PSF kernels share the table with different exponents,
// so it is refilled on every run. With e = 1.5 a difference of a quarter of the range reads about
// 0.125.
void FillDiffTable(float e) {
  RunTablePass(65536, [e](int first, int end) {
    for (int i = first; i < end; ++i) {
      const float v = std::pow(static_cast<float>(i) * kInv65535, e);
      g_FocusDiff[kDiffCentre + i] = v;
      g_FocusDiff[kDiffCentre - i] = v;
    }
  });
}

// Sums a value over the outline window of every pixel of a row; `value(x, y)`
// reads the plane. In the interior columns the sum slides from the previous
// column. visit(x, sum, count) receives each window sum.
template <class T, class Value, class Visit>
void WindowSumsOfRow(const FocusSetup &s, const MP_Params *params, int y, Value &&value, Visit &&visit) {
  // Window rows outside the picture are dropped, not repeated. Row dy = 0 always remains, so every
  // count passed to visit is at least 1 and callers can divide by it.
  const int y0 = std::max(-s.R, -y), y1 = std::min(s.R, s.H - 1 - y);
  // Between these columns no window row touches the left or right edge, even one step back. With W
  // = 100 and bmax = 10, column 11 is summed whole, 12..88 slide, and 89..99 are summed whole
  // again. If the picture is too narrow, xLast < xFirst and nothing slides.
  const int xFirst = s.bmax + 1, xLast = s.W - s.bmax - 2;
  T S = 0;
  long long n = 0;
  bool sliding = false;
  for (int x = 0; x < s.W; ++x) {
    if (sliding && x <= xLast) {
      for (int dy = y0; dy <= y1; ++dy) {
        const int b = OutlineWidth(params, dy);
        // Each window row gains the pixel entering on the right and loses the one leaving on the
        // left. The difference can be negative, so T must be signed. n stays as it was, since
        // unclipped windows all have the same size.
        S += value(x + b, y + dy) - value(x - b - 1, y + dy);
      }
    } else {
      // Column 0 always comes through here, so each row starts from a fresh sum and rounding of a
      // floating-point T does not carry over from row to row.
      S = 0;
      n = 0;
      for (int dy = y0; dy <= y1; ++dy) {
        const int b = OutlineWidth(params, dy);
        const int x0 = x - std::min(b, x), x1 = x + std::min(b, s.W - 1 - x);
        for (int xx = x0; xx <= x1; ++xx) S += value(xx, y + dy);
        n += x1 - x0 + 1;
      }
      sliding = x >= xFirst && x <= xLast;
    }
    visit(x, S, n);
  }
}

// ---- PSF kernels ---------------------------------------------------------

void PsfRows(const FocusSetup &s, const unsigned short *source, const unsigned short *lum, unsigned short *dest,
             float E, int first, int end) {
  int offsets[2 * MP_MAX_KERNEL_HEIGHT + 2];
  // The lattice uses R0, not the radius rounded to the loop step, and ignores the outline. At the
  // largest radius with step 1 it has 2 * MP_MAX_KERNEL_HEIGHT + 1 offsets, which the array holds.
  const int count = MP_FocusPsfLattice(s.R0, offsets, 2 * MP_MAX_KERNEL_HEIGHT + 2);
  const int W = s.W, H = s.H;
  for (int y = first; y < end; ++y) {
    for (int x = 0; x < W; ++x) {
      float sum = 0.0f;
      int n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          for (int a = 0; a < count; ++a) {
            const int py = y + offsets[a], qy = py + dy;
            // A pair counts only if both the lattice point p and its neighbour q lie inside the
            // picture. Near an edge the mean is therefore taken over fewer pairs, not over
            // repeated pixels.
            if (py < 0 || py >= H || qy < 0 || qy >= H) continue;
            const long long prow = static_cast<long long>(py) * W, qrow = static_cast<long long>(qy) * W;
            for (int b = 0; b < count; ++b) {
              const int px = x + offsets[b], qx = px + dx;
              if (px < 0 || px >= W || qx < 0 || qx >= W) continue;
              if (lum) {
                sum += g_FocusDiff[kDiffCentre + lum[prow + px] - lum[qrow + qx]];
                n += 1;
              } else {
                const unsigned short *p = source + 3 * (prow + px), *q = source + 3 * (qrow + qx);
                sum += g_FocusDiff[kDiffCentre + p[0] - q[0]] + g_FocusDiff[kDiffCentre + p[1] - q[1]] +
                       g_FocusDiff[kDiffCentre + p[2] - q[2]];
                // Three differences were added, so the quotient below is a mean per channel and
                // has the same 0..1 range as the luminance variant.
                n += 3;
              }
            }
          }
        }
      // A 1 x 1 picture has no pair at all; the lower bound of 1 then avoids 0 / 0 and leaves v =
      // -E, which is stored as the lowest weight.
      const float v = sum / static_cast<float>(std::max(1, n)) * s.G - E;
      dest[static_cast<long long>(y) * W + x] = Encode(v);
    }
  }
}

// Common body of both PSF kernels. With `luminance` the differences are read from a plane in
// scratch memory; otherwise lum stays null, which makes PsfRows read R, G and B from the source.
int RunPsf(int width, int height, unsigned short *source, unsigned short *destination, MP_Params *params,
           bool luminance) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const FocusSetup s = ReadFocusSetup(width, height, params);
  // A negative c is raised to 0 because pow of a negative base with exponent 1.8 is NaN. c = 1
  // gives 0.13, c = 0.5 about 0.037.
  const float E = 0.13f * std::pow(std::max(s.c, 0.0f), 1.8f);
  unsigned short *lum = nullptr;
  if (luminance) {
    lum = static_cast<unsigned short *>(
        Scratch(static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * sizeof(unsigned short)));
    if (!lum) return MP_OUTOFMEMORY;
  }
  // Table and luminance plane have to be complete before the row pass, since every band reads them
  // at rows outside its own.
  FillDiffTable(luminance ? 1.5f : 1.25f);
  if (lum) FillLuminance(s, source, lum);
  RunThreadPass(height, [&](int first, int end) { PsfRows(s, source, lum, destination, E, first, end); });
  return MP_SUCCESS;
}

// ---- lin and lum ------------------------------------------------------------

int RunLinLum(int width, int height, unsigned short *source, unsigned short *destination, MP_Params *params,
              bool lin) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const FocusSetup s = ReadFocusSetup(width, height, params);
  // The offset is subtracted after the gain, so a larger c pushes more weakly detailed pixels down
  // to the lowest weight.
  float E = lin ? 0.13f * s.c : 0.29f * s.c;
  if (!lin && s.mp > 1.0f) E /= std::pow(s.mp, 0.01f);
  auto *L = static_cast<unsigned short *>(
      Scratch(static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * sizeof(unsigned short)));
  if (!L) return MP_OUTOFMEMORY;
  FillLuminance(s, source, L);
  // Widening to long long keeps the window sums and the product n * centre from overflowing and
  // lets the differences go negative.
  auto at = [&](int x, int y) { return static_cast<long long>(L[static_cast<long long>(y) * width + x]); };
  RunPixelPass(height, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      unsigned short *out = destination + static_cast<long long>(y) * width;
      if (lin) {
        WindowSumsOfRow<long long>(s, params, y, at, [&](int x, long long S, long long n) {
          // |n * centre - S| is n times the distance from the mean, so no fraction is lost before
          // the division by n. For centre 100, n = 3 and S = 270 it is 30, a distance of 10.
          const long long d = std::llabs(n * at(x, y) - S);
          const float v = static_cast<float>(d) * kInv65535 / static_cast<float>(n) * s.G - E;
          out[x] = Encode(v);
        });
        continue;
      }
      // The lum kernel sums distances from the centre pixel. They all change when the centre
      // moves, so the sum cannot slide and the full window is visited for each pixel.
      const int y0 = std::max(-s.R, -y), y1 = std::min(s.R, height - 1 - y);
      for (int x = 0; x < width; ++x) {
        const long long centre = at(x, y);
        long long sum = 0, n = 0;
        for (int dy = y0; dy <= y1; ++dy) {
          const int b = OutlineWidth(params, dy);
          const int x0 = x - std::min(b, x), x1 = x + std::min(b, width - 1 - x);
          for (int xx = x0; xx <= x1; ++xx) sum += std::llabs(centre - at(xx, y + dy));
          n += x1 - x0 + 1;
        }
        const float v = static_cast<float>(sum) * kInv65535 / static_cast<float>(n) * s.G - E;
        out[x] = Encode(v);
      }
    }
  });
  return MP_SUCCESS;
}

// ---- flat and pyramid ---------------------------------------------------------

float FlatOffset(int kind, const FocusSetup &s) {
  // Indexed by kind without a check; the callers run ValidKind first.
  static const float kFactor[4] = {0.14f, 0.27f, 0.4f, 0.72f};
  float E = 0.5f * kFactor[kind] * s.c;
  // Larger pictures get a smaller offset: at 16 megapixels the divisor is about 1.25. The pyramid
  // kernel calls this once with the full size and uses the result on all levels.
  if (s.mp > 1.0f) E /= std::pow(s.mp, 0.08f);
  return E;
}

// Measure of kind k of every pixel of rows [first, end) of a W x H picture.
void MeasureRows(int kind, int W, int H, const unsigned short *src, const LumFactors &lf, float *m, int first,
                 int end) {
  for (int y = first; y < end; ++y) {
    for (int x = 0; x < W; ++x) {
      const long long i = static_cast<long long>(y) * W + x;
      const unsigned short *c = src + 3 * i;
      // Coordinates are clamped, so at an edge a missing neighbour may be the pixel itself and
      // then adds a zero difference.
      auto at = [&](int xx, int yy) {
        xx = std::clamp(xx, 0, W - 1);
        yy = std::clamp(yy, 0, H - 1);
        return src + 3 * (static_cast<long long>(yy) * W + xx);
      };
      const unsigned short *n4[4] = {at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)};
      float v = 0.0f;
      switch (kind) {
        case 0: {
          const int s = c[0] + c[1] + c[2];
          float sum = 0.0f;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              if (dx == 0 && dy == 0) continue;
              const unsigned short *q = at(x + dx, y + dy);
              const float a = static_cast<float>(std::abs(q[0] + q[1] + q[2] - s)) * kInv65535 * 0.33333f;
              sum += a * a * a;
            }
          // Mean of the eight cubes, then a square root, so a uniform difference a gives a^1.5:
          // 0.25 becomes 0.125. Weak differences such as noise are pressed down more than strong
          // ones.
          v = std::sqrt(sum * 0.125f);
          break;
        }
        case 1: {
          float sum = 0.0f;
          for (const unsigned short *q : n4)
            for (int ch = 0; ch < 3; ++ch) {
              const float d = static_cast<float>(q[ch] - c[ch]) * kInv65535;
              sum += d * d;
            }
          // 12 is four neighbours times three channels, here and in the next case.
          v = std::sqrt(sum / 12.0f);
          break;
        }
        case 2: {
          int sum = 0;
          for (const unsigned short *q : n4)
            for (int ch = 0; ch < 3; ++ch) sum += std::abs(q[ch] - c[ch]);
          v = static_cast<float>(sum) * kInv65535 / 12.0f;
          break;
        }
        default: {
          int l[5] = {Luminance(c, lf), Luminance(n4[0], lf), Luminance(n4[1], lf), Luminance(n4[2], lf),
                      Luminance(n4[3], lf)};
          // The mean is truncated to an integer. Luminances 10, 10, 10, 10, 15 give mu = 11,
          // deviations 1 + 1 + 1 + 1 + 4 = 8 and a mean of 1.6 before scaling.
          const int mu = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
          int sum = 0;
          for (int k : l) sum += std::abs(k - mu);
          v = static_cast<float>(sum) * kInv65535 / 5.0f;
          break;
        }
      }
      m[i] = v;
    }
  }
}

// Measure pass and weight pass of one picture (a pyramid level) of the
// setup's width and height.
void FlatLevel(int kind, const FocusSetup &s, const MP_Params *params, const unsigned short *src, float *m,
               unsigned short *dest, float E) {
  // The measure plane has to be finished before the window pass starts, because windows at a band
  // border read rows that another band measured.
  RunThreadPass(s.H, [&](int first, int end) { MeasureRows(kind, s.W, s.H, src, s.lum, m, first, end); });
  auto at = [&](int x, int y) { return static_cast<double>(m[static_cast<long long>(y) * s.W + x]); };
  RunPixelPass(s.H, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      unsigned short *out = dest + static_cast<long long>(y) * s.W;
      // The sum slides in double although the measures are float, so adding and removing values
      // along a row leaves little rounding error.
      WindowSumsOfRow<double>(s, params, y, at, [&](int x, double S, long long n) {
        const float mean = static_cast<float>(S / static_cast<double>(n));
        out[x] = Encode(mean * s.G - E);
      });
    }
  });
}

bool ValidKind(int kind) { return kind >= 0 && kind <= 3; }

}  // namespace

// Example: R0 = 10 gives step trunc(10^0.4) = 2 and the 11 offsets -10, -8, ..., 10. For R0 = 20
// the step is 3 and the last offset is 19, so the lattice need not be symmetric. The return value
// counts offsets beyond `capacity` too, and a null `offsets` only counts.
int MP_FocusPsfLattice(int R0, int *offsets, int capacity) {
  const int R = std::max(1, std::min(R0, MP_MAX_KERNEL_HEIGHT));
  const int S = std::max(1, static_cast<int>(std::pow(static_cast<float>(R), 0.4f)));
  int n = 0;
  for (int o = -R; o <= R; o += S) {
    if (offsets && n < capacity) offsets[n] = o;
    ++n;
  }
  return n;
}

int MP_calcPixelHDRfocusstackpsflum(int width, int height, unsigned short *source, unsigned short *destination, int,
                                    int, MP_Params *params) {
  return RunPsf(width, height, source, destination, params, true);
}

int MP_calcPixelHDRfocusstackpsfrgb(int width, int height, unsigned short *source, unsigned short *destination, int,
                                    int, MP_Params *params) {
  return RunPsf(width, height, source, destination, params, false);
}

int MP_calcPixelHDRfocusstacklin(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                                 MP_Params *params) {
  return RunLinLum(width, height, source, destination, params, true);
}

int MP_calcPixelHDRfocusstacklum(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                                 MP_Params *params) {
  return RunLinLum(width, height, source, destination, params, false);
}

int MP_calcFocusStackFlat(int kind, int width, int height, unsigned short *source, unsigned short *destination, int,
                          int, MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  // An unknown kind is handled like an empty picture: success, with the destination left as it
  // was.
  if (width <= 0 || height <= 0 || !ValidKind(kind)) return MP_SUCCESS;
  const FocusSetup s = ReadFocusSetup(width, height, params);
  const float E = FlatOffset(kind, s);
  auto *m = static_cast<float *>(Scratch(static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * sizeof(float)));
  if (!m) return MP_OUTOFMEMORY;
  FlatLevel(kind, s, params, source, m, destination, E);
  return MP_SUCCESS;
}

// Runs FlatLevel on three sizes and averages the weights. The destination serves as the working
// map of each level while the source is still needed for later ones, so the two buffers must not
// overlap.
int MP_calcFocusStackPyramid(int kind, int width, int height, unsigned short *source, unsigned short *destination,
                             int, int, MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0 || !ValidKind(kind)) return MP_SUCCESS;
  const FocusSetup full = ReadFocusSetup(width, height, params);
  const float E = FlatOffset(kind, full);
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  // Sized for the full picture and reused by the smaller levels, which need less.
  auto *m = static_cast<float *>(Scratch(pixels * sizeof(float)));
  // One block for a reduced level: 6 bytes per pixel for its RGB picture, followed by 2 for its
  // weights. No level has more pixels than the full picture, so 8 bytes per pixel are enough.
  auto *level = static_cast<unsigned short *>(HeapAlloc(pixels * 8));
  // Three weights can add up to 196605, more than 16 bits hold.
  auto *acc = static_cast<int32_t *>(HeapAlloc(pixels * sizeof(int32_t)));
  if (!m || !level || !acc) {
    HeapFree(level);
    HeapFree(acc);
    return MP_OUTOFMEMORY;
  }
  std::fill(acc, acc + pixels, 0);
  const float scales[3] = {1.0f, 0.5f, 0.25f};
  for (float f : scales) {
    FocusSetup s = full;
    // A width of 3 at quarter size would truncate to 0, so each side stays at least 1. The window
    // radius is not scaled, so the same window covers about twice and four times the extent on the
    // smaller levels.
    s.W = std::max(1, static_cast<int>(static_cast<float>(width) * f));
    s.H = std::max(1, static_cast<int>(static_cast<float>(height) * f));
    if (f == 1.0f) {
      FlatLevel(kind, s, params, source, m, destination, E);
    } else {
      unsigned short *picture = level;
      unsigned short *weights = level + 3 * static_cast<long long>(s.W) * s.H;
      MP_MT_ResampleRGB48(static_cast<float>(s.W), static_cast<float>(s.H), static_cast<float>(s.W),
                          static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                          static_cast<float>(width), static_cast<float>(height), source, picture);
      FlatLevel(kind, s, params, picture, m, weights, E);
      // Replaces the previous level's weights in the destination, which have been added to acc by
      // then.
      MP_MT_ResampleGrey16Bilinear(static_cast<float>(width), static_cast<float>(height), static_cast<float>(width),
                                   static_cast<float>(s.W), static_cast<float>(s.H), 0.0f, 0.0f,
                                   static_cast<float>(s.W), static_cast<float>(s.H), weights, destination);
    }
    RunThreadPass(height, [&](int first, int end) {
      for (long long i = static_cast<long long>(first) * width; i < static_cast<long long>(end) * width; ++i)
        acc[i] += destination[i];
    });
  }
  // Integer division drops the remainder: weights 1, 1 and 65535 give 65537 / 3 = 21845.
  RunThreadPass(height, [&](int first, int end) {
    for (long long i = static_cast<long long>(first) * width; i < static_cast<long long>(end) * width; ++i)
      destination[i] = static_cast<unsigned short>(acc[i] / 3);
  });
  HeapFree(level);
  HeapFree(acc);
  return MP_SUCCESS;
}

#define MP_FOCUS_KIND_KERNEL(name, body, kind)                                                                  \
  int name(int width, int height, unsigned short *source, unsigned short *destination, int sbpp, int dbpp, \
           MP_Params *params) {                                                                                \
    return body(kind, width, height, source, destination, sbpp, dbpp, params);                                  \
  }

// The numbers select the case in MeasureRows and the factor in FlatOffset, so a new kind needs an
// entry in both and a wider ValidKind.
MP_FOCUS_KIND_KERNEL(MP_calcPixelHDRfocusstackmce, MP_calcFocusStackFlat, 0)
MP_FOCUS_KIND_KERNEL(MP_calcPixelHDRfocusstackmse, MP_calcFocusStackFlat, 1)
MP_FOCUS_KIND_KERNEL(MP_calcPixelHDRfocusstackvar, MP_calcFocusStackFlat, 2)
MP_FOCUS_KIND_KERNEL(MP_calcPixelHDRfocusstackrgb, MP_calcFocusStackFlat, 3)
MP_FOCUS_KIND_KERNEL(MP_calcPixelHDRfocusstackpyramidmce, MP_calcFocusStackPyramid, 0)
MP_FOCUS_KIND_KERNEL(MP_calcPixelHDRfocusstackpyramidmse, MP_calcFocusStackPyramid, 1)
MP_FOCUS_KIND_KERNEL(MP_calcPixelHDRfocusstackpyramidvar, MP_calcFocusStackPyramid, 2)
MP_FOCUS_KIND_KERNEL(MP_calcPixelHDRfocusstackpyramidrgb, MP_calcFocusStackPyramid, 3)
