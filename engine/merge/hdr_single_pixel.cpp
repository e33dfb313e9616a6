// The averaging operator and the single-pixel operators: every pixel is
// weighed from itself alone, through a table over the 16-bit range.

#include <algorithm>
#include <cmath>

#include "engine/core/types.h"
#include "engine/merge/hdr_weights.h"
#include "engine/merge/merge_internal.h"

using namespace lmv::merge;

namespace {

// The choice matters for saturated colours: a pixel (0, 0, 65535) reads the last table entry by
// ChannelMax, but the entry of its weighted luminance by Luminance.
enum class TableIndex { Luminance, ChannelMax };

// Fills the encoded weight table (in scratch) with value(x, i), then maps every
// pixel through it by its luminance (F = 16383) or its largest channel.
template <class Value>
int RunTableMapped(int width, int height, const unsigned short *source, unsigned short *destination,
                   const MP_Params *params, TableIndex index, Value value) {
  auto *table = static_cast<unsigned short *>(Scratch(65536 * sizeof(unsigned short)));
  if (!table) return MP_OUTOFMEMORY;
  // The costly powers and logarithms run once per level, 65536 times whatever the picture size.
  // The entries are filled range by range, so value must depend on nothing but its arguments and
  // constants of the call.
  RunTablePass(65536, [&](int first, int end) {
    for (int i = first; i < end; ++i) table[i] = Encode(value(static_cast<float>(i) * kInv65535, i));
  });
  const LumFactors f = ReadLumFactors(params, 16383);
  RunPixelPass(height, [&](int first, int end) {
    // The pixel index is widened before multiplying, because row times width may exceed an int in
    // a large picture.
    for (long long p = static_cast<long long>(first) * width; p < static_cast<long long>(end) * width; ++p) {
      const unsigned short *px = source + 3 * p;
      const int i = index == TableIndex::Luminance ? FixedLum(px, f) : std::max({px[0], px[1], px[2]});
      destination[p] = table[i];
    }
  });
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelHDRaverage(int width, int height, unsigned short *, unsigned short *destination, int, int,
                           MP_Params *params) {
  // The raw row-2 value is the weight: no exposure power here.
  const unsigned short v = Encode(params->p[2][0]);
  // The source is not read: every pixel of the plane gets the same weight, so the exposure counts
  // equally everywhere.
  RunPixelPass(height, [&](int first, int end) {
    std::fill(destination + static_cast<long long>(first) * width, destination + static_cast<long long>(end) * width,
              v);
  });
  return MP_SUCCESS;
}

int MP_calcPixelFastHDRentropy(int width, int height, unsigned short *source, unsigned short *destination, int,
                               int, MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  return RunTableMapped(width, height, source, destination, params, TableIndex::Luminance, [&](float x, int) {
    const float c = std::pow(x, s.E);
    // The last factor falls to 0 at white. With DN = 0.5, E = 1 and W = 1, black gives 0.5 * 1 =
    // 0.5 and x = 0.25 gives 0.75 * 0.75 = 0.5625, while white gives 0 and is stored as 1.
    return (1.0f - std::fabs(s.DN - c)) * (s.E * s.W * std::fabs(1.0f - c));
  });
}

int MP_calcPixelFastHDRmaxentropy(int width, int height, unsigned short *source, unsigned short *destination,
                                  int, int, MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  return RunTableMapped(width, height, source, destination, params, TableIndex::ChannelMax, [&](float, int i) {
    // The small offset keeps c above 0 for i = 0, where the logarithm below would have no finite
    // value. At i = 65535 and E = 1, c is about 0.999.
    const float c = std::pow((0.999f * static_cast<float>(i) + 0.001f) / 65535.0f, s.E);
    const float H = -c * Log2f(c);
    return (1.0f - std::fabs(s.DN - H)) * H * s.W;
  });
}

namespace {
float AbsDist(const HdrSetup &s, float x) {
  // For DN in 0..1, m lies in 1..1.5, so m - x is not negative and the last factor falls steadily
  // from E at black. With DN = 0.5, m is 1.25 and white keeps 0.25 / 1.25 = 0.2 of E.
  const float m = s.DN * 0.5f + 1.0f;
  return (1.0f - std::fabs(s.DN - x)) * s.W * (std::fabs(m - x) * s.E / m);
}
}  // namespace

int MP_calcPixelFastHDRabsdist(int width, int height, unsigned short *source, unsigned short *destination, int,
                               int, MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  return RunTableMapped(width, height, source, destination, params, TableIndex::Luminance,
                        [&](float x, int) { return AbsDist(s, x); });
}

int MP_calcPixelFastHDRrgbabsdist(int width, int height, unsigned short *source, unsigned short *destination,
                                  int, int, MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  return RunTableMapped(width, height, source, destination, params, TableIndex::ChannelMax,
                        [&](float x, int) { return AbsDist(s, x); });
}

int MP_calcPixelFastHDRdistance(int width, int height, unsigned short *source, unsigned short *destination, int,
                                int, MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  return RunTableMapped(width, height, source, destination, params, TableIndex::Luminance, [&](float x, int) {
    const float c = std::pow(x, s.E);
    // For c in 0..1 the logarithm's argument stays in 1..2, so the base of the power lies in 0..1.
    // Mid level c = 0.5 gives log2(2) = 1 and q = 1; c = 0 and c = 1 both give log2(1) = 0 and q =
    // 0.
    const float q = std::pow(Log2f(2.0f - 2.0f * std::fabs(0.5f - c)), s.BP);
    return (1.0f - std::fabs(s.DN - q)) * q * s.W;
  });
}

int MP_calcPixelFastHDRrgrbgb(int width, int height, unsigned short *source, unsigned short *destination, int,
                              int, MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  // The weight is a product of two look-ups with different indices, the colour difference and the
  // luminance, so one mapped table cannot hold it. Both tables must be complete before the pixel
  // pass starts.
  RunTablePass(65536, [&](int first, int end) {
    for (int i = first; i < end; ++i) {
      const float x = static_cast<float>(i) * kInv65535;
      g_Pow[i] = std::pow(x, s.BP);
      g_Weight[i] = (1.0f - std::fabs(s.DN - std::pow(x, s.E))) * s.W;
    }
  });
  const LumFactors f = ReadLumFactors(params, 16384);
  RunPixelPass(height, [&](int first, int end) {
    for (long long p = static_cast<long long>(first) * width; p < static_cast<long long>(end) * width; ++p) {
      const unsigned short *px = source + 3 * p;
      const int R = px[0], G = px[1], B = px[2];
      // Each channel difference is scaled by the factor of the channel it leaves out. A grey pixel
      // has d = 0, so with a positive BP its weight is 0, stored as 1.
      int d = (f.b * std::abs(R - G) + f.g * std::abs(R - B) + f.r * std::abs(G - B)) >> 14;
      // Keeps d a valid index into g_Pow whatever the factors add up to.
      d = std::clamp(d, 0, 65535);
      const int L = FixedLum(px, f);
      destination[p] = Encode(std::min(g_Pow[d] * g_Weight[L], 1.0f));
    }
  });
  return MP_SUCCESS;
}
