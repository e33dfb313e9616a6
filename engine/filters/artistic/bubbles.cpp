/*
 * Scatters six small sprites over a 16-bit RGB picture and adds their light to it, with two
 * drawing routines behind one driver. RunBubbles loads the sprites, turns the parameter rows into
 * a BubbleSettings record, brings the source into the destination, seeds the random generator and
 * calls the chosen routine once per bubble. The seed and the number and order of the MP_Random
 * calls fix the whole pattern, so an added or moved call changes every later bubble. A last pass
 * mixes the result with the unchanged source when the layer settings need it.
 */
#include "engine/filters/artistic/bubbles.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kDensityRow = 0;
constexpr int kSizeRow = 1;
constexpr int kIntensityRow = 2;
constexpr int kEmitterRow = 3;
constexpr int kPositionRow = 4;
constexpr int kLayerRow = 5;
constexpr int kGeometryRow = 6;
constexpr int kFirstSprite = 40;
constexpr int kSprites = 6;

// Filled by RunBubbles before the first draw and only read by the draw routines. ex, ey and extent
// are fractions of the picture, so on a picture that is not square one extent covers a different
// number of pixels across and down.
struct BubbleSettings {
  int count = 0;          // N
  float size = 0.5f;      // g
  int intensity = 0;      // I, 14-bit
  float extent = 0.25f;   // e
  float ex = 0.5f, ey = 0.5f;
  float scale = 1.0f;     // preview scaling factor
  bool panorama = false;
  ArtTexture16 sprites[kSprites];
};

// Uses the low 11 bits and reaches both ends: 0 gives 0.0 and 2047 gives 1.0.
float Unit(int r) { return static_cast<float>(r & 0x7ff) / 2047.0f; }

// Column x' of the picture, wrapped in panorama mode; -1 outside.
int Column(int x, int width, bool panorama) {
  if (panorama) {
    // In C++ the remainder takes the sign of x: x = -3 at width 100 gives -3 and needs the width
    // added to become 97.
    const int m = x % width;
    return m < 0 ? m + width : m;
  }
  return x >= 0 && x < width ? x : -1;
}

// Overlapping bubbles saturate at 65535 instead of wrapping to dark. Only the upper end is held,
// so add must not be negative.
uint16_t Raise(uint16_t v, int add) {
  const int s = v + add;
  return static_cast<uint16_t>(s > 65535 ? 65535 : s);
}

// Each call takes seven random numbers, even for a bubble too small to show, so a change of size
// or preview scale leaves the path of every bubble as it was.
void AirBubble(uint16_t* img, int w, int h, const BubbleSettings& b) {
  const int rx = MP_Random(), ry = MP_Random(), vx = MP_Random(), vy = MP_Random();
  const int steps = MP_Random() & 0xff;
  float dx = (Unit(vx) - 0.5f) * 0.002f;
  float dy = (Unit(vy) + 0.1f) * 0.001f;
  float x = (Unit(rx) - 0.5f) * b.extent * 0.5f + b.ex;
  float y = (Unit(ry) - 0.5f) * b.extent * 0.5f + b.ey;
  // Rising means a falling y. dy grows at each step while the sideways drift fades. Over 100 steps
  // the growth alone adds 0.0001 * 4950, about half the picture height, so a long path can end
  // above the picture, where the row test drops it.
  for (int i = 0; i < steps; ++i) {
    x += dx;
    y -= dy;
    dx *= 0.99f;
    dy += 0.0001f;
  }
  const ArtTexture16& first = b.sprites[0];
  const int sw = first.width, sh = first.height;
  // A random byte of 128, size 0.505, scale 1 and a first sprite 256 wide give 0.5 * 0.505 * 256 =
  // 64.64, so r is 64.
  const int r = static_cast<int>(static_cast<float>(MP_Random() & 0xff) / 256.0f * b.size * b.scale * static_cast<float>(sw));
  const int cx = static_cast<int>(static_cast<float>(w) * x);
  const int cy = static_cast<int>(static_cast<float>(h) * y);
  const ArtTexture16& sprite = b.sprites[MP_Random() % kSprites];
  // r is a divisor below, and a random byte of 0 already makes it 0.
  if (r <= 0) return;
  for (int yy = cy - r; yy <= cy + r; ++yy) {
    if (yy < 0 || yy >= h) continue;
    // Maps the offsets -r..r around the sprite's middle: with sh = 64, -r reads row 1 and +r reads
    // row 63. sh belongs to the first sprite, hence the further test against the height of the
    // sprite in use.
    const int sy = (sh >> 1) + (yy - cy) * ((sh >> 1) - 1) / r;
    if (sy < 0 || sy >= sh || sy >= sprite.height) continue;
    for (int xx = cx - r; xx <= cx + r; ++xx) {
      const int px = Column(xx, w, b.panorama);
      if (px < 0) continue;
      const int sx = (sw >> 1) + (xx - cx) * ((sw >> 1) - 1) / r;
      if (sx < 0 || sx >= sw || sx >= sprite.width) continue;
      const uint16_t* s = sprite.pixels + (static_cast<size_t>(sy) * sprite.width + sx) * 3;
      const int l = (s[0] + 2 * s[1] + s[2]) >> 2;
      if (l <= 128) continue;
      // The 14-bit intensity scales the brightness: l = 32768 at intensity 8191 adds 16382 to each
      // channel.
      const int add = static_cast<int>((static_cast<int64_t>(l) * b.intensity) >> 14);
      uint16_t* d = img + (static_cast<size_t>(yy) * w + px) * 3;
      for (int c = 0; c < 3; ++c) d[c] = Raise(d[c], add);
    }
  }
}

// Takes four random numbers, all before the size test. The centre lies up to half an extent from
// the emitter, twice the spread of an air bubble's starting point.
void SoapBubble(uint16_t* img, int w, int h, const BubbleSettings& b) {
  const int rx = MP_Random(), ry = MP_Random(), rs = MP_Random(), rk = MP_Random();
  const int cy = static_cast<int>(static_cast<float>(h) * ((Unit(ry) - 0.5f) * b.extent + b.ey));
  const int cx = static_cast<int>(static_cast<float>(w) * ((Unit(rx) - 0.5f) * b.extent + b.ex));
  const int sw = b.sprites[0].width, sh = b.sprites[0].height;
  const int r = static_cast<int>(static_cast<float>(rs & 0xff) / 256.0f * b.size * b.scale * static_cast<float>(sw) * 2.0f);
  const ArtTexture16& sprite = b.sprites[rk % kSprites];
  if (r <= 0) return;
  for (int yy = cy - r; yy <= cy + r; ++yy) {
    if (yy < 0 || yy >= h) continue;
    // The minus sign turns the sprite over: with sh = 64, offset -r reads row 62 and +r reads row
    // 0.
    const int sy = sh - (sh >> 1) - 1 - (yy - cy) * ((sh >> 1) - 1) / r;
    if (sy < 0 || sy >= sh || sy >= sprite.height) continue;
    for (int xx = cx - r; xx <= cx + r; ++xx) {
      const int px = Column(xx, w, b.panorama);
      if (px < 0) continue;
      const int sx = (sw >> 1) + (xx - cx) * ((sw >> 1) - 1) / r;
      if (sx < 0 || sx >= sw || sx >= sprite.width) continue;
      const uint16_t* s = sprite.pixels + (static_cast<size_t>(sy) * sprite.width + sx) * 3;
      uint16_t* d = img + (static_cast<size_t>(yy) * w + px) * 3;
      for (int c = 0; c < 3; ++c) d[c] = Raise(d[c], static_cast<int>((static_cast<int64_t>(b.intensity) * s[c]) >> 14));
    }
  }
}

using BubbleDraw = void (*)(uint16_t*, int, int, const BubbleSettings&);

int RunBubbles(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
               const char* kernel, uint32_t seed, BubbleDraw draw) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  BubbleSettings b;
  for (int k = 0; k < kSprites; ++k) {
    char file[32];
    std::snprintf(file, sizeof file, "2d_bubble%d.dat", k + 1);
    if (!MP_artTexture16(kFirstSprite + k, file, kernel, &b.sprites[k]))
      return MP_artNoTexture(width, height, source, destination);
  }
  // The 0.01 keeps some bubbles at the lowest setting: a fraction of 0 gives about 10, 0.5 about
  // 505.
  b.count = static_cast<int>((MP_artFraction(params->p[kDensityRow][0]) * 0.99f + 0.01f) * 1000.0f);
  b.size = MP_artFraction(params->p[kSizeRow][0]) * 0.99f + 0.01f;
  b.intensity = static_cast<int>(MP_artFraction(params->p[kIntensityRow][0]) * 16383.0f);
  b.extent = MP_artFraction(params->p[kEmitterRow][0]);
  b.ex = MP_artFraction(params->p[kPositionRow][0]);
  b.ey = MP_artFraction(params->p[kPositionRow][1]);
  b.scale = params->previewscalingfactor > 0.0f && params->previewscalingfactor <= 1.0f ? params->previewscalingfactor : 1.0f;
  b.panorama = MP_UI_GetPanoramaMode() != 0;

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  ArtJobBlock block;
  block.width = width;
  block.height = height;
  block.geometryRow = kGeometryRow;
  MP_artReadLayerRow(block, params, kLayerRow);
  const bool blend = MP_artNeedsBlend(block, params);

  // The unchanged source for the blend: the caller's source when it is a
  // buffer of its own, otherwise a copy in the scratch buffer.
  const uint16_t* unchanged = source;
  if (blend && source == destination) {
    size_t bytes = 0;
    uint16_t* saved = MP_PixelBytes(width, height, 6, &bytes) ? static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes)) : nullptr;
    if (!saved) return MP_OUTOFMEMORY;
    std::memcpy(saved, source, bytes);
    unchanged = saved;
  }
  if (source != destination) MP_MT_CopyRGB48(source, destination, width, height);

  // Seeding directly before the loop makes equal settings give equal bubbles; a random number
  // taken in between would shift them all.
  MP_SetRandomSeed(seed);
  for (int i = 0; i < b.count; ++i) {
    draw(destination, width, height, b);
    if (i % 128 == 0) MP_artProgress(static_cast<float>(i) / static_cast<float>(b.count));
  }

  if (blend) {
    // effect and destination name the same buffer: the drawn picture is the blend's input, and the
    // blend's result replaces it.
    block.sourceImage = unchanged;
    block.effect = destination;
    block.destination = destination;
    MP_artRunPasses(MP_artBlendRows, &block, params, 1.0f, -1);
  }
  MP_artProgress(1.0f);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelAirBubbles(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  return RunBubbles(width, height, source, destination, params, "MP_calcPixelAirBubbles", 0x12345678u, AirBubble);
}

int MP_calcPixelSoapBubbles(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return RunBubbles(width, height, source, destination, params, "MP_calcPixelSoapBubbles", 0x86315279u, SoapBubble);
}
