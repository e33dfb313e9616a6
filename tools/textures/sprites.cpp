// Sprite sheets: the cube bands, bubbles and the theme tile sheets.

#include "tools/textures/texture_families.h"

namespace TexGen {

void DrawCubeSheet(Canvas &c, int, uint32_t) {
  // Band z (1..8, 64 rows each) holds a cube seen from above a corner,
  // 2 (2z + 1) texels across, at its top left; red 0 is transparent, the
  // three faces are shaded as if lit from the top left.
  c.fill({});
  for (int z = 1; z <= 8; ++z) {
    const float half = float(2 * z + 1);
    const float radius = half - 0.25f;
    const float top = float((z - 1) * 64);
    for (int y = 0; y < int(2 * half); ++y)
      for (int x = 0; x < int(2 * half); ++x) {
        const float px = float(x) + 0.5f - half, py = float(y) + 0.5f - half;
        const float ax = std::fabs(px);
        if (ax > radius * 0.866f || std::fabs(py) + ax * 0.577f > radius) continue;
        float shade = 0.0f;
        if (py < -ax * 0.577f) shade = 0.82f;  // top face
        else shade = px < 0.0f ? 0.62f : 0.44f;
        // A faint darker line where faces meet.
        const float seam = std::min(std::fabs(py + ax * 0.577f), px == 0.0f ? 0.0f : std::fabs(px) + (py < 0.0f ? 9.0f : 0.0f));
        if (seam < 0.5f) shade *= 0.85f;
        if (x < c.width() && int(top) + y < c.height()) c.at(x, int(top) + y) = Grey(shade);
      }
  }
}

void DrawBubble(Canvas &c, int n, uint32_t seed) {
  // A thin shining skin: a bright rim with a shimmer of colours, a window
  // reflection at the upper left and a clear inside.
  Rng rng(seed);
  const float hue = rng.range(0.0f, 1.0f);
  const float rimWidth = 0.08f + 0.03f * float(n % 3);
  c.paint([&](float u, float v) {
    const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
    const float r = std::hypot(x, y);
    if (r > 0.98f) return Rgb{};
    const float rim = SmoothStep(0.98f - rimWidth * 3.0f, 0.96f, r) * SmoothStep(0.99f, 0.95f, r);
    const float shimmer = hue + 0.5f * r + 0.15f * std::atan2(y, x) + 0.2f * Fbm(u, v, 4, 2, seed);
    // Clear (black) inside: only the skin at the rim and the reflections light.
    const Rgb skin = Hsv(shimmer, 0.55f, 1.0f) * rim;
    const float spot = std::exp(-(std::pow(x + 0.4f, 2.0f) + std::pow(y + 0.4f, 2.0f)) * 30.0f);
    const float arc = Inside(std::fabs(std::hypot(x - 0.1f, y - 0.1f) - 0.7f) - 0.03f, 0.03f) * (x > 0.3f && y > 0.3f ? 0.5f : 0.0f);
    return skin + Grey(spot + arc);
  });
  c.clampAll();
}

void DrawThemeSheet(Canvas &c, int n, uint32_t seed) {
  // Six by six tiles of one theme, from dark to light and through the
  // colours, so the mosaic finds a tile for most blocks of a picture.
  const int tileW = c.width() / 6, tileH = c.height() / 6;
  const int theme = (n - 1) % 4;
  for (int k = 0; k < 36; ++k) {
    Rng rng(seed + uint32_t(k) * 17u);
    const float value = 0.15f + 0.8f * float(k / 6) / 5.0f;
    const Rgb ground = Hsv(float(k % 6) / 6.0f + rng.range(-0.05f, 0.05f), rng.range(0.3f, 0.8f), value);
    const Rgb motif = Hsv(rng.range(0.0f, 1.0f), rng.range(0.4f, 0.9f), std::min(1.0f, value + 0.3f));
    const int ox = (k % 6) * tileW, oy = (k / 6) * tileH;
    const float turn = rng.range(0.0f, kPi);
    const int petals = 4 + rng.below(5);
    for (int y = 0; y < tileH; ++y)
      for (int x = 0; x < tileW; ++x) {
        const float px = (float(x) + 0.5f) / float(tileW) * 2.0f - 1.0f, py = (float(y) + 0.5f) / float(tileH) * 2.0f - 1.0f;
        const float r = std::hypot(px, py), a = std::atan2(py, px);
        float m = 0.0f;
        switch (theme) {
          case 0:  // flowers: petals round a centre
            m = Inside(r - 0.75f * std::fabs(std::cos(float(petals) * 0.5f * (a - turn))), 0.08f);
            if (r < 0.2f) m = 0.5f;
            break;
          case 1:  // shapes: a square and a circle
            m = std::max(Inside(std::max(std::fabs(px + 0.2f), std::fabs(py + 0.2f)) - 0.45f, 0.05f),
                         0.6f * Inside(std::hypot(px - 0.3f, py - 0.3f) - 0.4f, 0.05f));
            break;
          case 2:  // hills under a sky
            m = py > 0.2f * std::sin(px * 3.0f + turn) ? 1.0f : 0.2f * (1.0f - py);
            break;
          default:  // a planet with a ring
            m = std::max(Inside(r - 0.5f, 0.05f), 0.8f * Inside(std::fabs(std::hypot(px, py * 3.0f) - 0.8f) - 0.06f, 0.05f));
            break;
        }
        c.at(ox + x, oy + y) = Mix(ground, motif, Clamp01(m));
      }
  }
}

}  // namespace TexGen
