// Detail operators: an exposure is preferred where it shows the most local
// contrast. D holds the detail energy of every pixel (four squared or largest
// differences to its direct neighbours), H four-column sums of D that speed
// up the window sums.

#include <algorithm>
#include <cmath>

#include "engine/core/types.h"
#include "engine/core/table_storage.h"
#include "engine/merge/hdr_weights.h"
#include "engine/merge/merge_internal.h"

using namespace lmv::merge;

namespace {

// A call refills only one of these two tables, g_Gam for Luminance or g_MapI for Channels. The
// other keeps its earlier contents, so each branch below must read the table of its own kind.
float (&g_Gam)[65536] = MP_Table<float[65536]>();
int (&g_MapI)[65536] = MP_Table<int[65536]>();

enum class DetailKind { Luminance, Channels };

// Three passes run in a fixed order: the level tables, the energy of the whole picture, then the
// weights. A pixel's weight reads D in the rows above and below it, so it cannot be computed while
// those rows are still being filled.
int RunDetail(int width, int height, const unsigned short *source, unsigned short *destination,
              const MP_Params *params, DetailKind kind) {
  const HdrSetup s = ReadSetup(params);
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  // Eight bytes a pixel hold two float planes, D first and H directly behind it.
  auto *D = static_cast<float *>(Scratch(pixels * 8));
  if (!D) return MP_OUTOFMEMORY;
  float *H = D + pixels;

  const float gamma = std::sqrt(s.E);
  const float mapExp = std::pow(s.E, 1.5f);
  RunTablePass(65536, [&](int first, int end) {
    for (int i = first; i < end; ++i) {
      const float x = static_cast<float>(i) * kInv65535;
      g_Weight[i] = (1.0f - std::fabs(s.DN - x)) * 0.2f * s.W;
      if (kind == DetailKind::Luminance)
        g_Gam[i] = std::pow(x, gamma) * 65535.0f;
      else
        g_MapI[i] = static_cast<int>(std::pow(x, mapExp) * 65535.0f);
    }
  });

  const LumFactors f = ReadLumFactors(params, 16383);
  // H is filled only under this condition, while the last pass reads it for spans of more than
  // eight pixels when windowed() holds. Keep the two conditions in step.
  const bool sums = s.Kp > 1;
  RunThreadPass(height, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      for (int x = 0; x < width; ++x) {
        const long long i = static_cast<long long>(y) * width + x;
        long long n[4];
        Neighbours(x, y, width, height, i, n);
        float d = 0.0f;
        if (kind == DetailKind::Luminance) {
          const float gc = g_Gam[FixedLum(source + 3 * i, f)];
          for (long long k : n) {
            const float diff = g_Gam[FixedLum(source + 3 * k, f)] - gc;
            d += diff * diff;
          }
        } else {
          const unsigned short *c = source + 3 * i;
          // Four differences of at most 65535 add up to at most 262140, which fits an int and
          // converts to float exactly.
          int total = 0;
          for (long long k : n) {
            const unsigned short *q = source + 3 * k;
            total += std::max({std::abs(g_MapI[q[0]] - g_MapI[c[0]]), std::abs(g_MapI[q[1]] - g_MapI[c[1]]),
                               std::abs(g_MapI[q[2]] - g_MapI[c[2]])});
          }
          d = static_cast<float>(total);
        }
        D[i] = d;
      }
      if (sums) {
        const float *row = D + static_cast<long long>(y) * width;
        float *hrow = H + static_cast<long long>(y) * width;
        // The last three entries of a row stay unwritten. The window loop reads H only where cx +
        // 3 is still inside the row, so it never reaches them.
        for (int x = 0; x + 3 < width; ++x) hrow[x] = row[x] + row[x + 1] + row[x + 2] + row[x + 3];
      }
    }
  });

  const float norm = 1.0f / (65535.0f * 65535.0f);
  RunPixelPass(height, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      for (int x = 0; x < width; ++x) {
        const long long i = static_cast<long long>(y) * width + x;
        const unsigned short *px = source + 3 * i;
        // This is the channel average, 5461 / 16384 being just under a third: white gives 196605 *
        // 5461 >> 14 = 65531, and the product still fits an int.
        const int m = ((px[0] + px[1] + px[2]) * 5461) >> 14;
        float S = 0.0f;
        if (s.windowed()) {
          const int y0 = std::max(-s.Kp, -y), y1 = std::min(s.Kp, height - 1 - y);
          for (int ky = y0; ky <= y1; ++ky) {
            const int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
            const int x0 = x + std::max(-lx, -x), x1 = x + std::min(lx, width - 1 - x);
            const long long row = static_cast<long long>(y + ky) * width;
            int cx = x0;
            // For x0 = 10 and x1 = 20, H[10] and H[14] cover columns 10 to 17, and the loop after
            // this adds D for 18, 19 and 20.
            if (x1 - x0 + 1 > 8) {
              for (; cx + 3 <= x1; cx += 4) S += H[row + cx];
            }
            for (; cx <= x1; ++cx) S += D[row + cx];
          }
        } else {
          long long n[4];
          Neighbours(x, y, width, height, i, n);
          S = D[n[0]] + D[n[2]] + D[i] + D[n[1]] + D[n[3]];
        }
        // S is a sum, not an average: a wider window raises the weight until the cap at 1, and a
        // window cut off at the border adds fewer terms.
        const float v = std::sqrt(S * norm) * g_Weight[std::min(m, 65535)];
        destination[i] = Encode(std::min(v, 1.0f));
      }
    }
  });
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelHDRdetail(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                          MP_Params *params) {
  return RunDetail(width, height, source, destination, params, DetailKind::Luminance);
}

int MP_calcPixelHDRrgbdetail(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                             MP_Params *params) {
  return RunDetail(width, height, source, destination, params, DetailKind::Channels);
}
