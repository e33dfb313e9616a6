#pragma once
// Synthetic 8-bit RGB textures (3 bytes per pixel) in the engine's texture
// slots, standing in for the texture library files in tests.

#include <cstdint>
#include <functional>

#include "engine/core/slots.h"

namespace TextureTest {

// Fills `slot` with a w x h 8-bit RGB picture whose pixel (x, y) is
// colour(x, y, channel).
inline void Put(int slot, int w, int h, const std::function<uint8_t(int, int, int)>& colour) {
  MP_UI_AllocTexture(slot, w, h, 3, 1);
  auto* px = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) px[(static_cast<size_t>(y) * w + x) * 3 + c] = colour(x, y, c);
}

// Fills `slot` with a w x h RGB48 picture (6 bytes per pixel) whose pixel
// (x, y) is colour(x, y, channel).
inline void Put16(int slot, int w, int h, const std::function<uint16_t(int, int, int)>& colour) {
  MP_UI_AllocTexture(slot, w, h, 6, 1);
  auto* px = static_cast<uint16_t*>(MP_UI_GetTextureData(slot));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) px[(static_cast<size_t>(y) * w + x) * 3 + c] = colour(x, y, c);
}

// A uniform texture of one colour.
inline void PutUniform(int slot, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  Put(slot, w, h, [=](int, int, int c) { return c == 0 ? r : (c == 1 ? g : b); });
}

// Every slot of the flag and motif ranges, each a small picture of its own.
inline void FillOverlaySlots() {
  for (int first : {360, 420, 480}) {
    const int count = first == 360 ? 32 : (first == 420 ? 10 : 18);
    for (int s = first; s < first + count; ++s)
      Put(s, 16, 12, [s](int x, int y, int c) { return static_cast<uint8_t>((x * 13 + y * 7 + c * 50 + s) & 0xFF); });
  }
}

inline void ReleaseOverlaySlots() {
  for (int s = 360; s < 392; ++s) MP_UI_ReleaseTexture(s);
  for (int s = 420; s < 430; ++s) MP_UI_ReleaseTexture(s);
  for (int s = 480; s < 498; ++s) MP_UI_ReleaseTexture(s);
}

}  // namespace TextureTest
