#pragma once
// Synthetic textures for the grain and colour-scheme kernels: the texture
// slots are filled by the tests themselves (no texture files are shipped
// with the tests).

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/slots.h"

namespace graintest {

// Fills `slot` with a w x h RGB48 texture whose pixel (x, y) is `pixel`.
inline void FillTexture(int slot, int w, int h, const std::function<void(int, int, uint16_t*)>& pixel) {
  MP_UI_AllocTexture(slot, w, h, 6, 0);
  auto* data = static_cast<uint16_t*>(MP_UI_GetTextureData(slot));
  if (!data) return;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixel(x, y, data + 3 * (size_t(y) * w + x));
}

// Grain shapes for slots 900..917: 64 x 64 blobs, the green channel falling
// from the centre with a falloff that differs per slot, brighter in the top
// left quarter so that mirroring shows.
inline void FillGrainShapes() {
  for (int k = 0; k < 18; ++k)
    FillTexture(900 + k, 64, 64, [k](int x, int y, uint16_t* p) {
      const double d = std::hypot(x - 31.5, y - 31.5) / 32.0;
      double v = d >= 1.0 ? 0.0 : std::pow(1.0 - d, 1.0 + 0.2 * k);
      if (x < 32 && y < 32) v = std::min(1.0, v * 1.5);
      p[0] = uint16_t(v * 30000.0);
      p[1] = uint16_t(v * 65535.0);
      p[2] = 0;
    });
}

}  // namespace graintest

namespace graintest {

// Colour-scheme textures of 50 x 50 pixels.
// A grey ramp: no saturated colour at all.
inline void FillGreyScheme(int slot) {
  FillTexture(slot, 50, 50, [](int x, int y, uint16_t* p) {
    const uint16_t v = uint16_t((y * 50 + x) * 65535 / 2499);
    p[0] = p[1] = p[2] = v;
  });
}
// Every channel spread evenly over the range (a different order per
// channel), so that each channel's median lies at half scale.
inline void FillEvenScheme(int slot) {
  FillTexture(slot, 50, 50, [](int x, int y, uint16_t* p) {
    const int i = y * 50 + x;
    p[0] = uint16_t(i * 65535 / 2499);
    p[1] = uint16_t((i * 7 % 2500) * 65535 / 2499);
    p[2] = uint16_t((i * 13 % 2500) * 65535 / 2499);
  });
}
// Mostly saturated orange with some darker and lighter pixels.
inline void FillOrangeScheme(int slot) {
  FillTexture(slot, 50, 50, [](int x, int y, uint16_t* p) {
    const double t = (x + 50 * y) / 2499.0;
    p[0] = uint16_t(20000 + 45000 * t);
    p[1] = uint16_t(8000 + 25000 * t);
    p[2] = uint16_t(2000 + 6000 * t);
  });
}

}  // namespace graintest
