/*
 * Prepares the light and relief data for painting a texture: planes computed from the destination
 * picture, lookup tables from a slot's settings and a bump map from its texture. The map and table
 * builders check their input, pack a job on the stack and pass a row function to MP_SPRunRows.
 * That call returns only when every band is done, so the job outlives its readers and a later pass
 * may read what an earlier one wrote. Two such orders matter: luminance before gradient, and grey
 * before bump.
 */
#include "engine/selectivepainter/relief_maps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/run_lock.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/sp_bands.h"

namespace {

constexpr int kTableSize = 65536;

// Both tables hold the slot of the last MP_CalcSPPhongTable call. The getters return these same
// addresses, so a pointer kept across calls sees the new slot's values.
float (&g_lighting)[kTableSize] = MP_Table<float[kTableSize]>();
float (&g_gamma)[3][kTableSize] = MP_Table<float[3][kTableSize]>();

struct PlaneJob {
  const SSePa_EffectParams *params;
  unsigned short *plane;
  int x0;
  int x1;
  float scale;
};

void LuminanceRows(TaskFuncParams tp) {
  const PlaneJob &job = *static_cast<const PlaneJob *>(tp.context);
  const size_t width = job.params->Width;
  for (int y = tp.value1 + tp.firstRow; y < tp.value1 + tp.endRow; ++y) {
    const unsigned short *src = job.params->Destination + static_cast<size_t>(y) * width * 3;
    unsigned short *dst = job.plane + static_cast<size_t>(y) * width;
    for (int x = job.x0; x < job.x1; ++x) {
      const int sum = src[3 * x] + src[3 * x + 1] + src[3 * x + 2];
      // 5461 / 16384 is just under a third, so 30000 in all three channels gives 29998. The
      // largest product, 196605 x 5461, still fits a signed int.
      dst[x] = static_cast<unsigned short>((sum * 5461) >> 14);
    }
  }
}

// Reads luminance one pixel beyond the columns and rows it writes, so the luminance plane has to
// be filled at least that much further out beforehand.
void GradientRows(TaskFuncParams tp) {
  const PlaneJob &job = *static_cast<const PlaneJob *>(tp.context);
  const int width = static_cast<int>(job.params->Width);
  const int height = static_cast<int>(job.params->Height);
  const unsigned short *lum = job.plane;
  unsigned short *gradient = job.plane + static_cast<size_t>(width) * height;
  for (int y = tp.value1 + tp.firstRow; y < tp.value1 + tp.endRow; ++y) {
    // Adding height before taking the remainder keeps it non-negative: row 0 gets row height - 1
    // as its upper neighbour.
    const unsigned short *up = lum + static_cast<size_t>((y + height - 1) % height) * width;
    const unsigned short *mid = lum + static_cast<size_t>(y) * width;
    const unsigned short *down = lum + static_cast<size_t>((y + 1) % height) * width;
    unsigned short *out = gradient + static_cast<size_t>(y) * width * 2;
    for (int x = job.x0; x < job.x1; ++x) {
      const int l = (x + width - 1) % width;
      const int r = (x + 1) % width;
      const int gx = (up[r] + mid[r] + down[r]) - (up[l] + mid[l] + down[l]);
      const int gy = (down[l] + down[x] + down[r]) - (up[l] + up[x] + up[r]);
      // The shift rounds down, so with scale 1 a gradient of -1 stores 32767 while +1 stores
      // 32768. The steepest rise, 3 x 65531 = 196593, stores 12287 + 32768 = 45055.
      out[2 * x] = static_cast<unsigned short>((static_cast<int>(static_cast<float>(gx) * job.scale) >> 4) + 32768);
      out[2 * x + 1] =
          static_cast<unsigned short>((static_cast<int>(static_cast<float>(gy) * job.scale) >> 4) + 32768);
    }
  }
}

struct Widened {
  int x0, y0, x1, y1;
};

// A negative margin counts as 0. The upper edges are added in 64 bits so that a huge margin cannot
// overflow before the cut at the image size.
Widened Widen(const SSePa_EffectParams *params, int x0, int y0, int x1, int y1, int margin) {
  margin = std::max(margin, 0);
  return {std::max(0, x0 - margin), std::max(0, y0 - margin),
          static_cast<int>(std::min<int64_t>(params->Width, static_cast<int64_t>(x1) + margin)),
          static_cast<int>(std::min<int64_t>(params->Height, static_cast<int64_t>(y1) + margin))};
}

struct TableJob {
  float lighting;
  float gamma[3];
};

void TableEntries(TaskFuncParams tp) {
  const TableJob &job = *static_cast<const TableJob *>(tp.context);
  for (int i = tp.value1 + tp.firstRow; i < tp.value1 + tp.endRow; ++i) {
    const float x = static_cast<float>(i) * (1.0f / 65535.0f);
    // The lighting exponent is at least 1 for non-negative areas, so entries run from 0.5 to about
    // 1.5. A gamma exponent of 0 gives 1 everywhere, even in entry 0.
    g_lighting[i] = std::pow(x, job.lighting) + 0.5f;
    for (int c = 0; c < 3; ++c) g_gamma[c][i] = std::pow(x, job.gamma[c]);
  }
}

struct UVJob {
  const unsigned char *texture;
  unsigned char *map;
  int width;
  int height;
};

void GreyRows(TaskFuncParams tp) {
  const UVJob &job = *static_cast<const UVJob *>(tp.context);
  // The texture passes start at row 0, so value1 is 0 and is left out; a pass starting elsewhere
  // would have to add it.
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width * 3;
    for (int x = 0; x < job.width; ++x) {
      const unsigned char *t = job.texture + row + 3 * static_cast<size_t>(x);
      job.map[row + 3 * static_cast<size_t>(x) + 1] = static_cast<unsigned char>((t[0] + t[1] + t[2]) / 3);
    }
  }
}

// Reads only the grey middle bytes and writes only the outer two, so bands can run side by side
// although their windows overlap.
void BumpRows(TaskFuncParams tp) {
  const UVJob &job = *static_cast<const UVJob *>(tp.context);
  const int w = job.width, h = job.height;
  // The shift grows with the window to keep slopes comparable: a ramp of one grey level per texel
  // sums to 84 >> 4 = 5 in the small window and 180 >> 5 = 5 in the large one.
  const int n = w > 499 ? 4 : 3;
  const int shift = n + 1;
  const auto grey = [&](int x, int y) {
    // The window may be wider than the texture, so one added period is not enough: with w = 2, x =
    // -3 leaves remainder -1 and ends at 1.
    x = ((x % w) + w) % w;
    y = ((y % h) + h) % h;
    return static_cast<int>(job.map[(static_cast<size_t>(y) * w + x) * 3 + 1]);
  };
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < w; ++x) {
      int hx = 0;
      for (int dy = -n; dy <= n; ++dy)
        for (int d = 1; d <= n; ++d) hx += grey(x + d, y + dy) - grey(x - d, y + dy);
      int hy = 0;
      for (int d = 1; d <= n; ++d)
        for (int dx = -n; dx <= n; ++dx) hy += grey(x + dx, y + d) - grey(x + dx, y - d);
      unsigned char *out = job.map + (static_cast<size_t>(y) * w + x) * 3;
      out[0] = static_cast<unsigned char>(std::clamp(hx >> shift, -127, 127) + 128);
      out[2] = static_cast<unsigned char>(std::clamp(hy >> shift, -127, 127) + 128);
    }
  }
}

}  // namespace

void MP_CalcSPLuminanceMap(const SSePa_EffectParams *params, unsigned short *plane, int x0, int y0, int x1, int y1,
                           int margin) {
  MP_EngineRunLock lock;
  if (!params || !plane || !params->Destination) return;
  const Widened r = Widen(params, x0, y0, x1, y1, margin);
  // Only the columns are tested here; MP_SPRunRows itself skips an empty row range.
  if (r.x1 <= r.x0) return;
  const PlaneJob job{params, plane, r.x0, r.x1, 1.0f};
  MP_SPRunRows(&LuminanceRows, &job, r.y0, r.y1, 3);
}

void MP_CalcGradientFromLuminanceMap(const SSePa_EffectParams *params, unsigned short *plane, int x0, int y0, int x1,
                                     int y1, int margin, float scale) {
  MP_EngineRunLock lock;
  if (!params || !plane) return;
  const Widened r = Widen(params, x0, y0, x1, y1, margin);
  if (r.x1 <= r.x0) return;
  const PlaneJob job{params, plane, r.x0, r.x1, scale};
  MP_SPRunRows(&GradientRows, &job, r.y0, r.y1, 1);
}

// Specularity up to 1 gives e = 0, and the clamp keeps pow from a negative base. With mask and
// image of equal area the result is about 1.2 at specularity 1 and 52.2 at 256.
float MP_SPLightingExponent(const SSePa_EffectParams *params, int slot) {
  const float specularity = params->TextureSpecularity[slot];
  const float e = std::pow(std::max(specularity - 1.0f, 0.0f) / 255.0f, 1.5f);
  const int64_t imageArea = static_cast<int64_t>(params->Height) * params->Width;
  const int64_t maskArea = static_cast<int64_t>(params->MaskHeight) * params->MaskWidth + 1;
  return static_cast<float>(imageArea) / static_cast<float>(maskArea) * (255.0f * e + 1.0f) * 0.2f + 1.0f;
}

void MP_SPGammaExponents(const SSePa_EffectParams *params, int slot, float exponents[3]) {
  const float f[3] = {(1.0f - params->TextureGammaR[slot]) * 1.99f + 0.005f,
                      (1.0f - params->TextureGammaG[slot]) * 1.99f + 0.005f,
                      (1.0f - params->TextureGammaB[slot]) * 1.99f + 0.005f};
  for (int c = 0; c < 3; ++c) {
    // A setting of 0.5 gives f = 1, the neutral value. With R at 0.25 and the others at 0.5, f is
    // 1.4975 for R, while G and B drop to 1 - 0.24875 = 0.75125.
    const float others = std::fabs(1.0f - f[(c + 1) % 3]) + std::fabs(1.0f - f[(c + 2) % 3]);
    exponents[c] = std::clamp(f[c] - others * 0.5f, 0.0f, 4.0f);
  }
}

// The exponent functions use params and slot unchecked, so both are tested here first.
void MP_CalcSPPhongTable(const SSePa_EffectParams *params, int slot) {
  MP_EngineRunLock lock;
  if (!params || slot < 0 || slot >= SSePa_EffectParams::kTextureSlots) return;
  TableJob job{};
  job.lighting = MP_SPLightingExponent(params, slot);
  MP_SPGammaExponents(params, slot, job.gamma);
  MP_SPRunRows(&TableEntries, &job, 0, kTableSize, 1);
}

const float *MP_SPLightingTable() { return g_lighting; }

const float *MP_SPGammaTable(int channel) { return g_gamma[std::clamp(channel, 0, 2)]; }

unsigned char *MP_CalcSPUVMap(const SSePa_EffectParams *params, int slot) {
  MP_EngineRunLock lock;
  if (!params || slot < 0 || slot >= SSePa_EffectParams::kTextureSlots) return nullptr;
  const int index = params->TextureIndex[slot];
  if (index < 0 || index >= MP_TEXTURE_SLOTS) return nullptr;
  const auto *texture = static_cast<const unsigned char *>(MP_UI_GetTextureData(index));
  const int w = MP_UI_GetTextureWidth(index), h = MP_UI_GetTextureHeight(index);
  if (!texture || w < 1 || h < 1 || MP_UI_GetTextureBytesPerPixel(index) != 3) return nullptr;
  auto *map = static_cast<unsigned char *>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(w) * h * 3));
  if (!map) return nullptr;
  const UVJob job{texture, map, w, h};
  // The grey pass must finish completely first, since a bump window reaches into rows of
  // neighbouring bands.
  MP_SPRunRows(&GreyRows, &job, 0, h, 1);
  MP_SPRunRows(&BumpRows, &job, 0, h, 1);
  return map;
}
