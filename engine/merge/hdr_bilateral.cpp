// Bilateral operators: a pixel is weighed by how much its neighbourhood
// differs from it. The windowed path (K > 1) averages a difference term with
// spatial-and-range weights over the window; the small path uses the four
// direct neighbours. Every per-value function is tabulated once per call.

#include <algorithm>
#include <cmath>

#include "engine/core/types.h"
#include "engine/core/table_storage.h"
#include "engine/merge/hdr_weights.h"
#include "engine/merge/merge_internal.h"

using namespace lmv::merge;

namespace {

// The tables are file-wide and shared: a call refills the ones it uses before its pixel pass reads
// them, so two operators must not run at the same time, and nothing in them may be relied on from
// one call to the next.
float (&g_AuxA)[kSignedSize] = MP_Table<float[kSignedSize]>();  // second signed table (Diff, Quad, Sat, Pow01)
float (&g_AuxB)[65536] = MP_Table<float[65536]>();        // Pow4, Log, Ent
float (&g_AuxC)[65536] = MP_Table<float[65536]>();        // PowB
int (&g_DiffI)[kSignedSize] = MP_Table<int[kSignedSize]>();   // integer difference table of the linear operator

constexpr int kLogQEntries = 524288;  // squared log differences below 1, 19-bit steps

// The row is widened before the multiplication, so an image with more pixels than an int can count
// still gets a correct index.
inline long long Index(int x, int y, int width) { return static_cast<long long>(y) * width + x; }

// Signed tables keep difference 0 at entry 65536, so d may run from -65536 to 65535. The filling
// loops write entries 65536 + i and 65536 - i for i up to 65535, which covers 1 to 131071; entry 0
// has to be set separately.
inline float SgnAt(const float *table, int d) { return table[d + 65536]; }

// The lattice of a plane pass: every pixel of the rows [first, end).
template <class Body>
void ForPixels(int width, int first, int end, Body &&body) {
  // Bands cover separate rows, so bodies that write only to element i of a plane need no locking.
  for (int y = first; y < end; ++y)
    for (int x = 0; x < width; ++x) body(x, y, Index(x, y, width));
}

}  // namespace

// ---------------------------------------------------------------------------
int MP_calcPixelHDRlinear(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                          MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  auto *P = static_cast<unsigned short *>(Scratch(static_cast<uint64_t>(width) * height * 2));
  if (!P) return MP_OUTOFMEMORY;
  RunTablePass(65536, [&](int first, int end) {
    for (int i = first; i < end; ++i) {
      const float x = static_cast<float>(i) * kInv65535;
      // The result is truncated, not rounded: with E = 2, i = 32768 gives about 0.250008 * 65535 =
      // 16384.25 and is stored as 16384.
      g_Map[i] = static_cast<int>(std::pow(x, s.E) * 65535.0f);
      const int diff = static_cast<int>(std::pow(x, s.BP) * 65535.0f);
      // Writing both signs makes the table even, so the pixel pass can look up a signed difference
      // without taking its absolute value first.
      g_DiffI[i + 65536] = diff;
      g_DiffI[65536 - i] = diff;
    }
    // Entry 0 stands for a difference of -65536, which the loop does not reach. The test on
    // `first` leaves the write to the band that starts the table.
    if (first == 0) g_DiffI[0] = 65535;
  });
  // Weight reads Map, so it follows in a pass of its own.
  RunTablePass(65536, [&](int first, int end) {
    // A tent that peaks at W where the mapped luminance equals DN. It is indexed by the unmapped
    // luminance, so the pixel pass must read it with P[i] and not with the mapped value mc; the
    // quadriclinear and entropy operators do the reverse.
    for (int i = first; i < end; ++i)
      g_Weight[i] = (1.0f - std::fabs(s.DN - static_cast<float>(g_Map[i]) / 65535.0f)) * s.W;
  });
  const LumFactors f = ReadLumFactors(params, 16383);
  // The whole plane must be complete before the pixel pass starts, because a window near the edge
  // of a band reads rows that belong to other bands.
  RunThreadPass(height, [&](int first, int end) {
    ForPixels(width, first, end,
              [&](int, int, long long i) { P[i] = static_cast<unsigned short>(FixedLum(source + 3 * i, f)); });
  });
  RunPixelPass(height, [&](int first, int end) {
    ForPixels(width, first, end, [&](int x, int y, long long i) {
      const int mc = g_Map[P[i]];
      float v;
      if (s.windowed()) {
        // Each term can reach 65535, so a 32-bit sum would overflow beyond 32768 full-scale
        // samples.
        long long sum = 0;
        int count = 0;
        ForWindow(s, params, x, y, width, height, [&](int kx, int ky) {
          sum += g_DiffI[g_Map[P[Index(x + kx, y + ky, width)]] - mc + 65536];
          ++count;
        });
        v = count ? static_cast<float>(sum) / static_cast<float>(count) / 65535.0f * g_Weight[P[i]] : 0.0f;
      } else {
        long long n[4];
        Neighbours(x, y, width, height, i, n);
        int sum = 0;
        for (long long k : n) sum += g_DiffI[g_Map[P[k]] - mc + 65536];
        // The factor is applied to the sum of four, not to their mean, so this path runs about 16
        // times higher than the windowed one: four differences of 1000 give 4000 * 6.1e-5 = 0.244
        // before the weight, where a window mean of 1000 gives 0.015.
        v = static_cast<float>(sum) * 6.103888e-5f * g_Weight[P[i]];
      }
      destination[i] = Encode(v);
    });
  });
  return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
namespace {
// L is the fixed-point luminance; Sp is a quarter of the summed distances of the three channels
// from it. The quarter keeps Sp at 49151 or less, within the range of a 16-bit table index.
struct LumSpread {
  int L;
  float Sp;
};
}  // namespace

// Measures how colourful the surroundings are relative to the centre's brightness: each
// neighbour's channel spread is divided by the centre luminance, raised to BP through Pow4, and
// averaged with weights that depend on the luminance difference.
int MP_calcPixelHDRlumrgb(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                          MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  auto *plane = static_cast<LumSpread *>(Scratch(static_cast<uint64_t>(width) * height * sizeof(LumSpread)));
  if (!plane) return MP_OUTOFMEMORY;
  float *Pow4 = g_AuxB;
  RunTablePass(65536, [&](int first, int end) {
    FillInverseRange(first, end);
    for (int i = first; i < end; ++i) {
      const float x = static_cast<float>(i) * kInv65535;
      // The factor 4 undoes the quartering in Sp. With BP = 1, a spread of 1000 round a centre of
      // luminance 0.1 gives index 1000 / 0.101 = 9900 and the value 4 * 9900 / 65535 = 0.604.
      Pow4[i] = std::pow(4.0f * x, s.BP);
      g_Weight[i] = (1.0f - std::fabs(s.DN - x)) * s.W;
    }
  });
  FillGauss(s.Kp, params);
  const LumFactors f = ReadLumFactors(params, 16384);
  RunThreadPass(height, [&](int first, int end) {
    ForPixels(width, first, end, [&](int, int, long long i) {
      const unsigned short *px = source + 3 * i;
      const int L = FixedLum(px, f);
      plane[i].L = L;
      plane[i].Sp = static_cast<float>((std::abs(px[0] - L) + std::abs(px[1] - L) + std::abs(px[2] - L)) >> 2);
    });
  });
  const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
  RunPixelPass(height, [&](int first, int end) {
    ForPixels(width, first, end, [&](int x, int y, long long i) {
      float v;
      if (s.windowed()) {
        const unsigned short *px = source + 3 * i;
        const float L0 = (px[0] * lr + px[1] * lg + px[2] * lb) / 65535.0f;
        // The clamp keeps L0i - n.L inside the signed table even if the luminance weights add up
        // to more than 1.
        const int L0i = std::clamp(static_cast<int>(L0 * 65535.0f), 0, 65535);
        // The 0.001 keeps a black centre from dividing by zero and limits the factor to 1000; the
        // index below still needs its own upper limit, since a dark centre can push the product
        // far past the table.
        const float inv = 1.0f / (L0 + 0.001f);
        float sg = 0.0f, sgt = 0.0f;
        ForWindow(s, params, x, y, width, height, [&](int kx, int ky) {
          const LumSpread &n = plane[Index(x + kx, y + ky, width)];
          const float g = Gauss(kx, ky) * SgnAt(g_Inverse, L0i - n.L);
          const int idx = static_cast<int>(std::min(n.Sp * inv, 65535.0f));
          sg += g;
          sgt += g * Pow4[idx];
        });
        v = sg > 0.0f ? (1.0f - std::fabs(s.DN - L0)) * s.W * sgt / sg : 0.0f;
      } else {
        long long n[4];
        Neighbours(x, y, width, height, i, n);
        const int Lc = plane[i].L;
        // This path takes the centre's factor from the g_Inverse table at Lc, where the windowed
        // path computes it from the float luminance.
        const float invc = SgnAt(g_Inverse, Lc);
        float sw = 0.0f, swt = 0.0f;
        for (long long k : n) {
          const float w = SgnAt(g_Inverse, Lc - plane[k].L);
          const int idx = static_cast<int>(std::min(invc * plane[k].Sp, 65535.0f));
          sw += w;
          swt += w * Pow4[idx];
        }
        v = g_Weight[Lc] * swt / sw;
      }
      destination[i] = Encode(v);
    });
  });
  return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
namespace {
// Both forms are stored per pixel: the windowed path weighs by the linear difference and measures
// the logarithmic one, and neither needs a logarithm inside the window loop.
struct LinLog {
  float Lp;
  float Lg;
};
// Squared log differences of 1 and more count as 1: the table ends there.
inline int LogQIndex(float a) {
  // Takes the plain absolute difference; the squaring is already in the table's values. For
  // example 0.5 gives 262143.5 and so entry 262143, which holds about 0.25 when BP is 1.
  const float idx = a * static_cast<float>(kLogQEntries - 1);
  return idx >= static_cast<float>(kLogQEntries - 1) ? kLogQEntries - 1 : static_cast<int>(idx);
}
}  // namespace

int MP_calcPixelHDRloglinear(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                             MP_Params *params) {
  const HdrSetup s = ReadSetup(params, 1.999f);
  auto *plane = static_cast<LinLog *>(Scratch(static_cast<uint64_t>(width) * height * sizeof(LinLog)));
  if (!plane) return MP_OUTOFMEMORY;
  auto *Q = static_cast<float *>(HeapAlloc(kLogQEntries * sizeof(float)));
  if (!Q) return MP_OUTOFMEMORY;
  float *Lin = g_Pow;
  float *Log = g_AuxB;
  // A mapped luminance of 0 has no logarithm: it is floored at one step.
  const float floorLin = 1.0f / 65535.0f;
  RunTablePass(65536, [&](int first, int end) {
    for (int i = first; i < end; ++i) {
      Lin[i] = std::pow(static_cast<float>(i) * kInv65535, s.E);
      Log[i] = Log2f(std::max(Lin[i], floorLin));
    }
  });
  RunTablePass(kLogQEntries, [&](int first, int end) {
    for (int j = first; j < end; ++j) {
      const float q = static_cast<float>(j) / static_cast<float>(kLogQEntries - 1);
      Q[j] = std::pow(q * q, s.BP);
    }
  });
  FillGauss(s.Kp, params);
  const LumFactors f = ReadLumFactors(params, 16383);
  RunThreadPass(height, [&](int first, int end) {
    ForPixels(width, first, end, [&](int, int, long long i) {
      const int L = FixedLum(source + 3 * i, f);
      plane[i] = {Lin[L], Log[L]};
    });
  });
  RunPixelPass(height, [&](int first, int end) {
    ForPixels(width, first, end, [&](int x, int y, long long i) {
      const LinLog c = plane[i];
      float v;
      if (s.windowed()) {
        float sg = 0.0f, sgt = 0.0f;
        ForWindow(s, params, x, y, width, height, [&](int kx, int ky) {
          const LinLog n = plane[Index(x + kx, y + ky, width)];
          // The 0.001 bounds the weight: equal pixels count 1000, a difference of 0.1 counts about
          // 9.9.
          const float g = Gauss(kx, ky) / (std::fabs(c.Lp - n.Lp) + 0.001f);
          sg += g;
          sgt += g * Q[LogQIndex(std::fabs(n.Lg - c.Lg))];
        });
        v = sg > 0.0f ? (1.0f - std::fabs(s.DN - c.Lp)) * s.W * 150.0f * sgt / sg : 0.0f;
      } else {
        long long n[4];
        Neighbours(x, y, width, height, i, n);
        float sa = 0.0f, sat = 0.0f;
        for (long long k : n) {
          const float ad = std::fabs(plane[k].Lg - c.Lg);
          const float a = 1.0f / (ad + 0.001f);
          sa += a;
          sat += a * Q[LogQIndex(ad)];
        }
        // Here only a centre darker than DN loses weight, while the windowed path lowers it on
        // both sides. With DN = 0.5 and Lp = 0.9 the factor is 1 here and 0.6 there.
        v = (1.0f - std::max(s.DN - c.Lp, 0.0f)) * s.W * 150.0f * sat / sa;
      }
      // The clamp must precede the roots, as a negative value would become NaN. The two square
      // roots make a fourth root, which lifts faint results: 0.0001 becomes 0.1.
      v = std::clamp(v, 0.0f, 1.0f);
      destination[i] = Encode(std::sqrt(std::sqrt(v)));
    });
  });
  // Q is read by the pixel pass through a captured pointer, so it can be released only after that
  // pass has returned.
  HeapFree(Q);
  return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
int MP_calcPixelHDRquadriclinear(int width, int height, unsigned short *source, unsigned short *destination, int,
                                 int, MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  auto *M = static_cast<unsigned short *>(Scratch(static_cast<uint64_t>(width) * height * 2));
  if (!M) return MP_OUTOFMEMORY;
  float *Quad = g_AuxA;
  RunTablePass(65536, [&](int first, int end) {
    // Must run before the loop, because Quad reads g_Inverse at the same i.
    FillInverseRange(first, end);
    for (int i = first; i < end; ++i) {
      const float x = static_cast<float>(i) * kInv65535;
      g_Map[i] = static_cast<int>(std::pow(x, s.E) * 65535.0f);
      // The range weight is already multiplied into Quad, so the pixel pass sums Quad for the
      // numerator and g_Inverse alone for the denominator; their quotient is the weighted mean.
      const float q = std::pow(x, 4.0f * s.BP) * SgnAt(g_Inverse, i);
      Quad[i + 65536] = q;
      Quad[65536 - i] = q;
      g_Weight[i] = (1.0f - std::fabs(s.DN - x)) * s.W * 150.0f;
    }
    if (first == 0) Quad[0] = std::pow(65536.0f * kInv65535, 4.0f * s.BP) * SgnAt(g_Inverse, -65536);
  });
  FillGauss(s.Kp, params);
  const LumFactors f = ReadLumFactors(params, 16384);
  RunThreadPass(height, [&](int first, int end) {
    ForPixels(width, first, end,
              [&](int, int, long long i) { M[i] = static_cast<unsigned short>(g_Map[FixedLum(source + 3 * i, f)]); });
  });
  RunPixelPass(height, [&](int first, int end) {
    ForPixels(width, first, end, [&](int x, int y, long long i) {
      const int mc = M[i];
      float sq = 0.0f, sinv = 0.0f;
      if (s.windowed()) {
        ForWindow(s, params, x, y, width, height, [&](int kx, int ky) {
          const int d = mc - M[Index(x + kx, y + ky, width)];
          const float g = Gauss(kx, ky);
          sq += g * SgnAt(Quad, d);
          sinv += g * SgnAt(g_Inverse, d);
        });
      } else {
        long long n[4];
        Neighbours(x, y, width, height, i, n);
        for (long long k : n) {
          const int d = mc - M[k];
          sq += SgnAt(Quad, d);
          sinv += SgnAt(g_Inverse, d);
        }
      }
      float v = sinv > 0.0f ? g_Weight[mc] * sq / sinv : 0.0f;
      v = std::clamp(v, 0.0f, 1.0f);
      // Three square roots make an eighth root: 1/256 becomes 0.5.
      destination[i] = Encode(std::sqrt(std::sqrt(std::sqrt(v))));
    });
  });
  return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
namespace {
// V is the largest channel and S the smallest divided by the largest, so grey gives 65535 and a
// pure colour 0. Only differences of S are used, through an even table, so this reversed direction
// does not affect the result.
struct ValueSat {
  int V;
  int S;
};
}  // namespace

int MP_calcPixelHDRsatlig(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                          MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  auto *plane = static_cast<ValueSat *>(Scratch(static_cast<uint64_t>(width) * height * sizeof(ValueSat)));
  if (!plane) return MP_OUTOFMEMORY;
  auto *L = static_cast<unsigned short *>(HeapAlloc(static_cast<uint64_t>(width) * height * 2));
  if (!L) return MP_OUTOFMEMORY;
  float *Sat = g_AuxA;
  RunTablePass(65536, [&](int first, int end) {
    FillInverseRange(first, end);
    for (int i = first; i < end; ++i) {
      const float x = static_cast<float>(i) * kInv65535;
      const float v = std::pow(x, s.BP);
      Sat[i + 65536] = v;
      Sat[65536 - i] = v;
      g_Weight[i] = (1.0f - std::fabs(s.DN - x)) * s.W * 10.0f;
    }
    if (first == 0) Sat[0] = std::pow(65536.0f * kInv65535, s.BP);
  });
  FillGauss(s.Kp, params);
  const LumFactors f = ReadLumFactors(params, 16384);
  RunThreadPass(height, [&](int first, int end) {
    ForPixels(width, first, end, [&](int, int, long long i) {
      const unsigned short *px = source + 3 * i;
      const int V = std::max({px[0], px[1], px[2]});
      const int mn = std::min({px[0], px[1], px[2]});
      plane[i].V = V;
      // Black has no ratio and is given 0, which also avoids the division by zero.
      plane[i].S = V == 0 ? 0 : static_cast<int>(static_cast<float>(mn) / static_cast<float>(V) * 65535.0f);
      L[i] = static_cast<unsigned short>(FixedLum(px, f));
    });
  });
  const float g10 = Gauss(1, 0), g00 = Gauss(0, 0);
  RunPixelPass(height, [&](int first, int end) {
    ForPixels(width, first, end, [&](int x, int y, long long i) {
      const ValueSat c = plane[i];
      const int lc = L[i];
      float v;
      if (s.windowed()) {
        float sg = 0.0f, sgt = 0.0f;
        ForWindow(s, params, x, y, width, height, [&](int kx, int ky) {
          const long long k = Index(x + kx, y + ky, width);
          const float g = Gauss(kx, ky) * SgnAt(g_Inverse, lc - L[k]);
          sg += g;
          // Closeness is judged by luminance, while the measured term adds the differences in S
          // and V, so a neighbour of equal brightness but different colour counts strongly.
          sgt += g * (SgnAt(Sat, plane[k].S - c.S) + SgnAt(Sat, plane[k].V - c.V));
        });
        v = sg > 0.0f ? g_Weight[lc] * sgt / sg : 0.0f;
      } else {
        long long n[4];
        Neighbours(x, y, width, height, i, n);
        float sw = 0.0f, swt = 0.0f;
        for (long long k : n) {
          const float w = SgnAt(g_Inverse, lc - L[k]);
          sw += w;
          swt += w * (SgnAt(Sat, plane[k].S - c.S) + SgnAt(Sat, plane[k].V - c.V));
        }
        // The centre enters the denominator only, as its differences from itself are zero. If all
        // factors were equal, the sum of the four neighbours would be divided by 5, not 4.
        v = g_Weight[lc] * g10 * swt / (g10 * sw + g00 * SgnAt(g_Inverse, 0));
      }
      v = std::clamp(v, 0.0f, 1.0f);
      destination[i] = Encode(std::sqrt(v));
    });
  });
  HeapFree(L);
  return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
int MP_calcPixelHDRlumentropy(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                              MP_Params *params) {
  const HdrSetup s = ReadSetup(params);
  auto *M = static_cast<unsigned short *>(Scratch(static_cast<uint64_t>(width) * height * 2));
  if (!M) return MP_OUTOFMEMORY;
  float *Pow01 = g_AuxA;
  float *Ent = g_AuxB;
  float *PowB = g_AuxC;
  RunTablePass(65536, [&](int first, int end) {
    FillInverseRange(first, end);
    for (int i = first; i < end; ++i) {
      const float x = static_cast<float>(i) * kInv65535;
      g_Map[i] = static_cast<int>(std::pow(x, s.E) * 65535.0f);
      // The exponent 0.1 makes small steps count heavily: a difference of 1 already gives about
      // 0.33, and 655 gives 0.63.
      const float p = std::pow(x, 0.1f);
      Pow01[i + 65536] = p;
      Pow01[65536 - i] = p;
      // The 0.001 keeps the logarithm finite at 0. The term vanishes at both black and white and
      // is positive between them.
      Ent[i] = -x * Log2f(0.999f * x + 0.001f);
      PowB[i] = std::pow(2.0f * static_cast<float>(i) / 65535.0f, s.BP);
      g_Weight[i] = (1.0f - std::fabs(s.DN - x)) * s.W;
    }
    if (first == 0) Pow01[0] = std::pow(65536.0f * kInv65535, 0.1f);
  });
  FillGauss(s.Kp, params);
  const LumFactors f = ReadLumFactors(params, 16384);
  RunThreadPass(height, [&](int first, int end) {
    ForPixels(width, first, end,
              [&](int, int, long long i) { M[i] = static_cast<unsigned short>(g_Map[FixedLum(source + 3 * i, f)]); });
  });
  // PowB spans arguments from 0 to 2 over its 65536 entries, hence the factor 32767.5: an argument
  // of 1 reads entry 32767, whose base is 2 * 32767 / 65535, just under 1.
  auto entIndex = [&](float e) { return static_cast<int>(std::min(e, 2.0f) * 32767.5f); };
  // These are read once here, after the table pass and FillGauss have filled their sources; moving
  // them up would pick up stale values.
  const float g10 = Gauss(1, 0), g00 = Gauss(0, 0), inv0 = SgnAt(g_Inverse, 0);
  const int dnFixed = static_cast<int>(s.DN * 65535.0f);
  RunPixelPass(height, [&](int first, int end) {
    ForPixels(width, first, end, [&](int x, int y, long long i) {
      const int mc = M[i];
      float v;
      if (s.windowed()) {
        float sg = 0.0f, sgt = 0.0f;
        ForWindow(s, params, x, y, width, height, [&](int kx, int ky) {
          const int mn = M[Index(x + kx, y + ky, width)];
          const float g = Gauss(kx, ky) * SgnAt(g_Inverse, mc - mn);
          sg += g;
          sgt += g * PowB[entIndex(Ent[mn] + SgnAt(Pow01, mc - mn))];
        });
        const float daynight = 1.0f - static_cast<float>(std::abs(dnFixed - mc)) / 65535.0f;
        v = sg > 0.0f ? daynight * s.W * sgt / sg : 0.0f;
      } else {
        long long n[4];
        Neighbours(x, y, width, height, i, n);
        float sw = 0.0f, swt = 0.0f;
        for (long long k : n) {
          const int mn = M[k];
          const float w = SgnAt(g_Inverse, mc - mn);
          sw += w;
          swt += w * PowB[entIndex(Ent[mn] + SgnAt(Pow01, mc - mn))];
        }
        // Unlike in the saturation operator, the centre adds to the numerator too, with its own
        // entropy term and no difference term. In a flat area the quotient therefore reduces to
        // PowB of that entropy.
        v = g_Weight[mc] * (g00 * inv0 * PowB[entIndex(Ent[mc])] + g10 * swt) / (g00 * inv0 + g10 * sw);
      }
      destination[i] = Encode(v);
    });
  });
  return MP_SUCCESS;
}
