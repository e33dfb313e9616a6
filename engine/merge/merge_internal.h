#pragma once
// Shared machinery of the merge kernels: parameter rows, the engine-wide
// tables, fixed-point luminance, band runners and working memory.

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/params.h"

namespace lmv::merge {

// 1/65535 as the engine's single-precision constant.
constexpr float kInv65535 = 1.5259022e-05f;

struct HdrSetup {
  float W = 0;   // exposure weight (2 * p[2][0])^3
  float DN = 0;  // day/night centre
  float E = 0;   // luminance exponent
  float BP = 0;  // bilateral exponent
  int K = 0;     // neighbourhood radius, a multiple of the loop step
  int Kp = 1;    // max(K, 1), at most MP_MAX_KERNEL_HEIGHT
  int step = 1;  // loop step of the window
  bool windowed() const { return K > 1; }
};

// Reads the rows; bpSpan is 1.99 for every operator but the logarithmic one.
HdrSetup ReadSetup(const MP_Params *params, float bpSpan = 1.99f);

inline unsigned short Encode(float v) {
  if (!(v > 0.0f)) v = 0.0f;
  if (v > 1.0f) v = 1.0f;
  return static_cast<unsigned short>(static_cast<int>(v * MP_HDR_MUL + MP_HDR_ADD));
}

// Fixed-point luminance factors trunc(lum * F).
struct LumFactors {
  int r, g, b;
};
LumFactors ReadLumFactors(const MP_Params *params, int F);
inline int FixedLum(const unsigned short *px, const LumFactors &f) {
  const int l = (px[0] * f.r + px[1] * f.g + px[2] * f.b) >> 14;
  return l < 0 ? 0 : (l > 65535 ? 65535 : l);
}

// Working memory (honours MP_MergeSimulateOutOfMemory).
void *Scratch(uint64_t bytes);
void *HeapAlloc(uint64_t bytes);
void HeapFree(void *block);
bool OutOfMemorySimulated();

// Band runners: a table pass over `entries` in T jobs (thread rule), a plane
// pass over rows (thread rule) and the pixel pass (pass rule), each waiting
// for its jobs. The function receives [first, end).
using RangeFunc = std::function<void(int first, int end)>;
void RunTablePass(int entries, const RangeFunc &func);
void RunThreadPass(int rows, const RangeFunc &func);
void RunPixelPass(int rows, const RangeFunc &func);

// Engine-wide tables of the merge family.
constexpr int kSignedSize = 131072;  // index d + 65536, d = -65536..65535
extern float (&g_Pow)[kSignedSize];
extern float (&g_Weight)[65536];
extern int (&g_Map)[65536];
extern float (&g_Inverse)[kSignedSize];
extern float (&g_Gauss)[MP_KERNEL_WIDTH_ENTRIES * MP_KERNEL_WIDTH_ENTRIES];

inline float &Signed(float *table, int d) { return table[d + 65536]; }
// Fills Inverse[d] = 1 / (|d| / 65535 + 0.001) inside a table pass range of i = 0..65535.
void FillInverseRange(int first, int end);
// Fills the Gaussian table exp(-(kx^2 + ky^2) / Kp^2) for every offset the
// window can reach: -Kp..Kp, widened to the record's half widths (the window
// columns follow lx, which may reach beyond a radius rounded down to the loop
// step), at most 500.
void FillGauss(int Kp, const MP_Params *params);
inline float Gauss(int kx, int ky) {
  return g_Gauss[(ky + MP_MAX_KERNEL_HEIGHT) * MP_KERNEL_WIDTH_ENTRIES + kx + MP_MAX_KERNEL_HEIGHT];
}

// Window of the windowed path at pixel (x, y): rows from max(-Kp, -y) to
// min(Kp, height - 1 - y) in steps of `step`, columns of row ky from
// max(-lx, -x) to min(lx, width - 1 - x), lx = params->lx[500 + ky].
template <class Visit>
inline void ForWindow(const HdrSetup &s, const MP_Params *params, int x, int y, int width, int height,
                      Visit &&visit) {
  const int y0 = -s.Kp > -y ? -s.Kp : -y;
  const int y1 = s.Kp < height - 1 - y ? s.Kp : height - 1 - y;
  for (int ky = y0; ky <= y1; ky += s.step) {
    int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
    if (lx > MP_MAX_KERNEL_HEIGHT) lx = MP_MAX_KERNEL_HEIGHT;
    const int x0 = -lx > -x ? -lx : -x;
    const int x1 = lx < width - 1 - x ? lx : width - 1 - x;
    for (int kx = x0; kx <= x1; kx += s.step) visit(kx, ky);
  }
}

// The four direct neighbours (left, right, above, below), each replaced by
// the pixel itself outside the picture: offsets into the pixel index.
inline void Neighbours(int x, int y, int width, int height, long long idx, long long out[4]) {
  out[0] = x > 0 ? idx - 1 : idx;
  out[1] = x < width - 1 ? idx + 1 : idx;
  out[2] = y > 0 ? idx - width : idx;
  out[3] = y < height - 1 ? idx + width : idx;
}

inline float Log2f(float v) { return std::log(v) / 0.6931472f; }

}  // namespace lmv::merge
