// Snow: ten layers of flakes composed from a sprite sheet and added as
// white light, drawn by row bands.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/weather.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kLayers = 10;
constexpr int kSprite = 64;
constexpr int kSheetWidth = 9 * kSprite;    // eight shape columns and the masks
constexpr int kSheetHeight = 10 * kSprite;  // ten size classes
constexpr int kMaskColumn = 8 * kSprite;

struct Flake {
  int32_t size;  // class 0..9: sprite row of the shapes
  int32_t shape[3];
  int32_t mask[3];
  int32_t weight[3];  // 14-bit fixed point
  int32_t x, y;
};
static_assert(sizeof(Flake) == 48, "twelve 32-bit integers");

struct SnowJob {
  EffectJobRecord frame;  // output: the picture the flakes are drawn on
  const uint16_t* sheet = nullptr;
  int tw = 0;  // the sheet's row length in texels
  int perLayer = 0;
  const Flake* flakes = nullptr;
};

inline int Green(const SnowJob& job, int row, int column) {
  return job.sheet[(static_cast<size_t>(row) * static_cast<size_t>(job.tw) + static_cast<size_t>(column)) * 3u + 1u];
}

inline int Wrap(int v, int n) { return v < n ? v : v % n; }

// True when rows first .. first + count - 1, taken modulo H, meet the band.
bool MeetsBand(int first, int count, int H, int y0, int y1) {
  if (count >= H) return true;
  first %= H;
  const int last = first + count - 1;
  if (last < H) return first < y1 && last >= y0;
  // Wrapped: rows first .. H - 1 and 0 .. last - H.
  return y1 > first || y0 <= last - H;
}

void DrawFlake(const SnowJob& job, const Flake& f, int y0, int y1) {
  const int W = job.frame.width, H = job.frame.height;
  int b = 3 * f.size;
  if (b > 31) b = 31;
  if (b < 0) b = 0;
  if (!MeetsBand(f.y + b, kSprite - 2 * b, H, y0, y1)) return;
  for (int j = b; j < kSprite - b; ++j) {
    const int Y = Wrap(f.y + j, H);
    if (Y < y0 || Y >= y1) continue;
    uint16_t* row = job.frame.output + static_cast<size_t>(Y) * static_cast<size_t>(W) * 3u;
    const int shapeRow = kSprite * f.size + j;
    for (int k = b; k < kSprite - b; ++k) {
      int Q = 0;
      for (int i = 0; i < 3; ++i) {
        const int S = Green(job, shapeRow, kSprite * f.shape[i] + k);
        const int K = Green(job, kSprite * f.mask[i] + j, kMaskColumn + k);
        Q += ((((S >> 1) * (K >> 1)) >> 14) * f.weight[i]) >> 14;
      }
      if (Q <= 0) continue;
      uint16_t* px = row + static_cast<size_t>(Wrap(f.x + k, W)) * 3u;
      for (int c = 0; c < 3; ++c) {
        const int v = px[c] + Q;
        px[c] = static_cast<uint16_t>(v < 65535 ? v : 65535);
      }
    }
  }
}

// Every flake's rows inside the job's band, layer by layer in flake order.
void SnowRows(TaskFuncParams tp) {
  const SnowJob& job = *static_cast<const SnowJob*>(tp.context);
  const int total = kLayers * job.perLayer;
  for (int i = 0; i < total; ++i) DrawFlake(job, job.flakes[i], tp.firstRow, tp.endRow);
}

// The sprite sheet of slot 32, or null (with one line naming the slot and
// its file) when the slot holds no RGB48 sheet of the full size.
const uint16_t* Sheet(int* tw) {
  const auto* texels = static_cast<const uint16_t*>(MP_UI_GetTextureData(MP_SNOW_SLOT));
  *tw = MP_UI_GetTextureWidth(MP_SNOW_SLOT);
  const int th = MP_UI_GetTextureHeight(MP_SNOW_SLOT);
  if (!texels || MP_UI_GetTextureBytesPerPixel(MP_SNOW_SLOT) != 6 || *tw < kSheetWidth || th < kSheetHeight) {
    std::fprintf(stderr, "MP_calcPixelSnow: texture slot %d (nat_snow.dat) is not available\n", MP_SNOW_SLOT);
    return nullptr;
  }
  return texels;
}

}  // namespace

int MP_calcPixelSnow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                     MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const int W = width, H = height;
  int tw = 0;
  const uint16_t* sheet = Sheet(&tw);
  if (!sheet) return MP_lightNoTexture(source, destination, W, H);

  // A preview scale above 1 would ask for more flakes than the table holds.
  float scale = params->previewscalingfactor;
  if (!(scale > 0.0f)) scale = 0.0f;
  const float wanted = (MP_lightControl(params, 0) * 0.99f + 0.01f) * 40000.0f * scale;
  const int n = wanted < static_cast<float>(MP_SNOW_MAX_FLAKES) ? static_cast<int>(wanted) : MP_SNOW_MAX_FLAKES;
  const float spread = MP_lightControl(params, 1) * 0.99f + 0.01f;
  const float kappa = MP_lightControl(params, 2) * 5.0659178e-06f;

  if (MP_prepareGeometryTables(W, H, 4, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  SnowJob job;
  job.frame.width = W;
  job.frame.height = H;
  MP_effectReadCombo(job.frame, params, 3, 4);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  // The table always has room for 10 x 40000 flakes (19.2 MB).
  auto* table = static_cast<Flake*>(
      MP_FrameworkAllocArray(static_cast<uint64_t>(kLayers) * MP_SNOW_MAX_FLAKES, sizeof(Flake)));
  if (!table) return MP_OUTOFMEMORY;
  uint16_t* copy = masked ? MP_effectScratch(W, H) : nullptr;
  if (masked && !copy) {
    std::free(table);
    return MP_OUTOFMEMORY;
  }

  // Drawn in the destination, which holds the picture first.
  const size_t bytes = static_cast<size_t>(W) * static_cast<size_t>(H) * 6u;
  if (destination != source) std::memcpy(destination, source, bytes);
  if (copy) std::memcpy(copy, destination, bytes);

  MP_SetRandomSeed(305419896u);
  const float columnStep = static_cast<float>(W) * 1.0f / 32768.0f;
  const float rowStep = static_cast<float>(H) * 1.0f / 32768.0f;
  for (int l = 0; l < kLayers; ++l) {
    const float depth = static_cast<float>(l) * scale;
    for (int i = 0; i < n; ++i) {
      Flake& f = table[static_cast<size_t>(l) * static_cast<size_t>(n) + static_cast<size_t>(i)];
      const float reach = static_cast<float>(MP_Random() & 0x7FFF) * depth * (1.0f / 32768.0f) * spread;
      f.size = reach < 9.0f ? 9 - static_cast<int>(reach) : 0;
      for (int s = 0; s < 3; ++s) f.shape[s] = MP_Random() & 7;
      for (int s = 0; s < 3; ++s) f.mask[s] = MP_Random() % 10;
      for (int s = 0; s < 3; ++s) f.weight[s] = static_cast<int>(static_cast<float>(MP_Random()) * kappa * 16384.0f);
      f.x = static_cast<int>(static_cast<float>(MP_Random()) * columnStep);
      f.y = static_cast<int>(static_cast<float>(MP_Random()) * rowStep);
    }
  }

  job.sheet = sheet;
  job.tw = tw;
  job.perLayer = n;
  job.flakes = table;
  job.frame.output = destination;
  if (n > 0) MP_effectRunSinglePass(SnowRows, &job.frame, params);
  if (masked) {
    job.frame.source = copy;
    job.frame.third = destination;
    job.frame.output = destination;
    MP_effectRunSinglePass(MP_effectBlendRows, &job.frame, params);
  }
  std::free(table);
  return MP_SUCCESS;
}
