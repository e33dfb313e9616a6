/*
 * Lays a texture over the picture, for three filters that differ only in the OverlayKind they pass
 * to RunOverlay. That function picks slot and file, obtains the texture, fills an OverlayJob and
 * runs OverlayRows, which calls OverlayEffect for the colour of each pixel. The workers read the
 * source and write a scratch picture, which is copied to the destination after the run. Blending
 * and motif handling are template flags chosen once per run, so the pixel loop does not test them.
 */
#include "engine/filters/artistic/overlays.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/bilinear.h"

namespace {

constexpr int kTypeRow = 0;
constexpr int kIntensityRow = 1;
constexpr int kLayerRow = 2;
constexpr int kGeometryRow = 3;

// A family of texture slots and the files that fill them.
struct OverlayKind {
  const char* kernel;
  int firstSlot;
  // The type value 0..1 is spread over this many steps, which gives range + 1 choices.
  int range;            // R: slots firstSlot .. firstSlot + R
  const char* file;     // printf form of the file name, given the number 1..R+1
  bool motif;           // cover fit and multiply instead of stretch and mix
};

// Slots 360 to 391 go with file numbers 01 to 32.
constexpr OverlayKind kFlags{"MP_calcPixelFlags", 360, 31, "cd0_flag%02d.dat", false};
constexpr OverlayKind kFootball{"MP_calcPixelMotiv", 420, 9, "cd0_motiv_%02d.dat", true};
constexpr OverlayKind kHalloween{"MP_calcPixelHWMotiv", 480, 17, "cd2_hwmotiv%02d.dat", true};

struct OverlayJob {
  // OverlayRows turns a pointer to this member back into an OverlayJob, so it has to stay first.
  ArtJobBlock art;
  ArtTexture8 texture;
  float intensity = 0.25f;  // a
  // At most one of the two scales drops below 1, and only for motifs.
  float scaleX = 1.0f;      // share of the texture width the picture shows
  float scaleY = 1.0f;
};

template <bool Motif>
MP_Color3 OverlayEffect(const OverlayJob& job, int x, int y, const MP_Color3& o) {
  const ArtJobBlock& b = job.art;
  const float tw = static_cast<float>(job.texture.width), th = static_cast<float>(job.texture.height);
  const float u = static_cast<float>(x) / static_cast<float>(b.width);
  const float v = static_cast<float>(y) / static_cast<float>(b.height);
  float T[3];
  if constexpr (Motif) {
    // Scales about the texture's centre, so the crop is equal on both sides: with scaleX = 0.5 the
    // picture runs from 0.25 to 0.75 of the texture width.
    MP_getBilinearPixel8Wrap(T, ((u - 0.5f) * job.scaleX + 0.5f) * tw, ((v - 0.5f) * job.scaleY + 0.5f) * th,
                             job.texture.width, job.texture.height, job.texture.pixels);
  } else {
    // Each axis is stretched on its own, so the whole texture covers the picture whatever its
    // proportions.
    MP_getBilinearPixel8Wrap(T, static_cast<float>(x) * tw / static_cast<float>(b.width),
                             static_cast<float>(y) * th / static_cast<float>(b.height), job.texture.width,
                             job.texture.height, job.texture.pixels);
  }
  const float a = job.intensity;
  if constexpr (Motif) {
    // Where the texture is 1 the pixel stays as it is; where it is 0 the pixel drops to (1 - a) of
    // its value.
    return {(1.0f - a) * o.r + a * T[0] * o.r, (1.0f - a) * o.g + a * T[1] * o.g, (1.0f - a) * o.b + a * T[2] * o.b};
  } else {
    // An intensity of 1 replaces the picture with the texture, and 0 leaves it unchanged.
    return {(1.0f - a) * o.r + a * T[0], (1.0f - a) * o.g + a * T[1], (1.0f - a) * o.b + a * T[2]};
  }
}

template <bool Masked, bool Motif>
void OverlayRows(TaskFuncParams tp) {
  const OverlayJob& job = *static_cast<const OverlayJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      auto effect = [&](const MP_Color3& o) { return OverlayEffect<Motif>(job, x, y, o); };
      if constexpr (Masked) {
        MP_finishPixel(b.sourceImage + i, b.destination + i, x, y, b.width, b.height, b.geometryRow, tp.params,
                       b.layerMethod, b.opacity, effect);
      } else {
        MP_writePixel16(b.destination + i, effect(MP_readPixel16(b.sourceImage + i)));
      }
    }
  }
}

int RunOverlay(const OverlayKind& kind, int width, int height, unsigned short* source, unsigned short* destination,
               MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // The 0.05 makes up for rounding before the cut to a whole number: 2.9999998 still gives 3, and
  // the top value 31.05 still gives 31.
  const int index = static_cast<int>(MP_artFraction(params->p[kTypeRow][0]) * static_cast<float>(kind.range) + 0.05f);
  const int slot = kind.firstSlot + index;
  char file[32];
  // File numbers start at 1 while slots count from 0, hence index + 1.
  std::snprintf(file, sizeof file, kind.file, index + 1);
  OverlayJob job;
  // Comes before the scratch request, so an empty slot is dealt with without working memory.
  if (!MP_artTexture8(slot, file, kind.kernel, &job.texture)) return MP_artNoTexture(width, height, source, destination);
  // Six bytes hold three 16-bit channels. The product is formed in 64 bits because 30000 x 20000
  // pixels already need 3.6 billion bytes.
  auto* scratch = static_cast<uint16_t*>(
      MP_UI_GetScratchBuffer(static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 6u));
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = scratch;
  job.art.geometryRow = kGeometryRow;
  MP_artReadLayerRow(job.art, params, kLayerRow);
  job.intensity = MP_artFraction(params->p[kIntensityRow][0]);
  if (kind.motif) {
    // Compares the proportions so that the texture fills the picture undistorted and only its
    // overhang is cut. A 1500 x 1000 picture with a square texture has A = 1.5 and B = 1, so
    // scaleY = 0.667 and the middle two thirds of the texture height are used.
    const float A = static_cast<float>(width) / static_cast<float>(height);
    const float B = static_cast<float>(job.texture.width) / static_cast<float>(job.texture.height);
    if (A >= B) {
      job.scaleY = B / A;
    } else {
      job.scaleX = A / B;
    }
  }
  const bool blend = MP_artNeedsBlend(job.art, params);
  TaskFunc worker = kind.motif ? (blend ? OverlayRows<true, true> : OverlayRows<false, true>)
                               : (blend ? OverlayRows<true, false> : OverlayRows<false, false>);
  MP_artRunPasses(worker, &job.art, params, 1.0f, 4);
  // A cancelled run leaves rows of the scratch image unwritten: they never reach the destination.
  if (!MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(scratch, destination, width, height);
  // A cancelled run also returns success, with the destination left as it was.
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelFlags(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  return RunOverlay(kFlags, width, height, source, destination, params);
}

int MP_calcPixelMotiv(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  return RunOverlay(kFootball, width, height, source, destination, params);
}

// A type value of 1 gives 17.05, so index 17, slot 497 and the file cd2_hwmotiv18.dat.
int MP_calcPixelHWMotiv(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  return RunOverlay(kHalloween, width, height, source, destination, params);
}
