// Post-passes of the fusion: luminance correction, sum over repeated merges,
// luminance map and index map.

#include "engine/merge/fusion_postpass.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

}  // namespace

// ---------------------------------------------------------------------------
int MP_FusionLuminanceCorrection(SFusionContext *context, int width, int height) {
  if (!context || !context->reference || !context->result) return -1;
  if (width <= 0 || height <= 0 || width > context->width || height > context->height) return -1;
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  auto *mask = static_cast<short *>(HeapAlloc(pixels * sizeof(short)));
  if (!mask) return -1;
  const short *V = MP_GetSignedCurveTable();
  const short *manual[MP_FUSION_MAX_IMAGES];
  int n = 0;
  for (short *m : context->manualWeightMaps)
    if (m) manual[n++] = m;

  RunPixelPass(height, [&](int first, int end) {
    for (long long i = static_cast<long long>(first) * width; i < static_cast<long long>(end) * width; ++i) {
      int N = 0, P = 0;
      for (int k = 0; k < n; ++k) {
        const int c = V[manual[k][i] + 32768];
        if (c < 0)
          N += (-c) >> 1;
        else
          P = std::max(P, c);
      }
      mask[i] = static_cast<short>(std::max(0, std::min(N, 32767) - P));
    }
  });

  const float rho = static_cast<float>(std::max(width, height)) / 10.0f;
  if (MP_UI_GetPaintPanoramaMode() == 1) {
    auto params = std::make_unique<MP_Params>();
    params->p[0][0] = rho;
    params->p[1][0] = 1.0f;
    MP_BlurShortBufferWrap(width, height, mask, mask, 2, 2, params.get());
  } else {
    MP_MT_BlurShortBuffer(static_cast<int>(rho), 1, width, height, mask, mask, 2, 2);
  }

  unsigned short *result = context->result;
  const unsigned short *reference = context->reference;
  RunPixelPass(height, [&](int first, int end) {
    for (long long i = static_cast<long long>(first) * width; i < static_cast<long long>(end) * width; ++i) {
      unsigned short *px = result + 3 * i;
      const int sum = px[0] + px[1] + px[2];
      if (sum <= 0) continue;
      const unsigned short *rp = reference + 3 * i;
      const int refSum = rp[0] + rp[1] + rp[2];
      const float a = std::min(1.0f, static_cast<float>(mask[i]) / 16383.0f);
      const float l = (1.0f - a) + (static_cast<float>(refSum) / static_cast<float>(sum)) * a;
      for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned short>(std::min(65535.0f, px[c] * l));
    }
  });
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
