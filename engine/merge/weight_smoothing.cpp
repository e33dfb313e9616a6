// Box smoothing of a weight map in repeated horizontal and vertical passes.
// The box is 2c samples wide (c - 1 before the pixel, c after); the output
// is ((S >> 8) * f) >> 8 with f = 65536 / (2c), about S / (2c).

#include <cstdlib>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/merge/hdr_weights.h"
#include "engine/merge/merge_internal.h"

using namespace lmv::merge;

namespace {
// Repeats the edge sample outside the line: for n = 10, index -3 gives 0 and 12 gives 9.
inline int ClampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
// The remainder keeps the sign of i, so a negative one is lifted by n: for n = 10, index -3 gives
// 7 and 12 gives 2.
inline int WrapIndex(int i, int n) {
  const int r = i % n;
  return r < 0 ? r + n : r;
}
}  // namespace

int MP_calcPixelHDRlinBlurHorVer(int width, int height, unsigned short *source, unsigned short *destination, int,
                                 int destinationBytesPerPixel, MP_Params *params) {
  if (width <= 0 || height <= 0 || !source || !destination || !params) return MP_SUCCESS;
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  const int tempBpp = destinationBytesPerPixel >= 2 ? destinationBytesPerPixel : 2;
  auto *temp = static_cast<unsigned short *>(HeapAlloc(pixels * static_cast<uint64_t>(tempBpp)));
  auto *colSum = static_cast<long long *>(HeapAlloc(static_cast<uint64_t>(width) * sizeof(long long)));
  if (!temp || !colSum) {
    HeapFree(temp);
    HeapFree(colSum);
    return MP_OUTOFMEMORY;
  }
  const float radius = params->p[0][0];
  const float passCount = params->p[1][0];
  // The range is tested before the cast, so NaN, huge or sub-1 counts give 0 passes; the
  // destination then stays unwritten and the result is still MP_SUCCESS.
  const int passes = (passCount >= 1.0f && passCount < 1e6f) ? static_cast<int>(passCount) : 0;
  const float perPass = passes > 0 ? radius / passCount : 0.0f;
  int c = (perPass >= 1.0f && perPass < 1e9f) ? static_cast<int>(perPass) : 0;
  const bool wrap = MP_UI_GetPanoramaMode() != 0;

  // The first pass reads the source, later ones the destination. Temp is complete before the
  // vertical box writes, so both may be the same buffer.
  const unsigned short *in = source;
  for (int pass = 0; pass < passes && c > 0; ++pass) {
    if (c >= width) c = width - 1;
    if (c <= 0) break;  // one pixel wide: nothing to smooth
    const int f = 65536 / (2 * c);
    // Horizontal box into temp.
    for (int y = 0; y < height; ++y) {
      const unsigned short *row = in + static_cast<long long>(y) * width;
      unsigned short *out = temp + static_cast<long long>(y) * width;
      auto at = [&](int x) { return static_cast<long long>(row[wrap ? WrapIndex(x, width) : ClampIndex(x, width)]); };
      long long S = 0;
      // Starts one step left of pixel 0: with c = 2 the sum covers -2..1, and the first slide adds
      // 2 and drops -2, leaving -1..2.
      for (int x = -c; x <= c - 1; ++x) S += at(x);
      for (int x = 0; x < width; ++x) {
        S += at(x + c) - at(x - c);
        // With c = 2 and a flat 1000, S is 4000 and f 16384: 4000 >> 8 is 15, and 15 * 16384 >> 8
        // gives 960. Since f is rounded down, the result cannot exceed 65535.
        out[x] = static_cast<unsigned short>(((S >> 8) * f) >> 8);
      }
    }
    // Vertical box into the destination (rows never wrap).
    for (int x = 0; x < width; ++x) colSum[x] = 0;
    // The same window start as in the rows, kept for all columns at once so that memory is walked
    // row by row.
    for (int r = -c; r <= c - 1; ++r) {
      const unsigned short *row = temp + static_cast<long long>(ClampIndex(r, height)) * width;
      for (int x = 0; x < width; ++x) colSum[x] += row[x];
    }
    for (int y = 0; y < height; ++y) {
      const unsigned short *enter = temp + static_cast<long long>(ClampIndex(y + c, height)) * width;
      const unsigned short *leave = temp + static_cast<long long>(ClampIndex(y - c, height)) * width;
      unsigned short *out = destination + static_cast<long long>(y) * width;
      for (int x = 0; x < width; ++x) {
        colSum[x] += enter[x] - leave[x];
        out[x] = static_cast<unsigned short>(((colSum[x] >> 8) * f) >> 8);
      }
    }
    in = destination;
  }
  HeapFree(temp);
  HeapFree(colSum);
  return MP_SUCCESS;
}
