// Fog, the moon's face and the snow sprite sheet.

#include "tools/textures/texture_families.h"

namespace TexGen {

void DrawFog(Canvas &c, int n, uint32_t seed) {
  // Drifting banks of fog, wider than high; the density lies in green.
  const int period = 2 + (n - 1) % 4;
  const float stretch = 1.0f + 0.5f * float((n - 1) / 4);
  c.paint([&](float u, float v) {
    const float d = Fbm(u, std::fmod(v * stretch, 1.0f), period, 5, seed);
    const float density = SmoothStep(0.3f, 0.75f, d);
    return Rgb{density * 0.95f, density, density};
  });
}

void DrawMoon(Canvas &c, int, uint32_t seed) {
  // The face fills the square: highlands, darker seas and craters with a
  // bright rim and a darker floor.
  c.paint([&](float u, float v) {
    const float sea = SmoothStep(0.5f, 0.62f, Fbm(u, v, 3, 5, seed));
    const float g = 0.78f - 0.28f * sea + 0.08f * (Fbm(u, v, 32, 3, seed + 1) - 0.5f);
    return Rgb{g, g, g * 0.97f};
  });
  Rng rng(seed + 2);
  const float w = float(c.width());
  for (int k = 0; k < 140; ++k) {
    const float r = w * std::pow(rng.uniform(), 3.0f) * 0.06f + 2.0f;
    const float cx = rng.range(0.0f, w), cy = rng.range(0.0f, w);
    // The crater: darker floor, a rim lit from the upper left.
    const int x0 = std::max(0, int(cx - r * 1.3f)), x1 = std::min(c.width() - 1, int(cx + r * 1.3f));
    const int y0 = std::max(0, int(cy - r * 1.3f)), y1 = std::min(c.height() - 1, int(cy + r * 1.3f));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
        const float d = std::hypot(dx, dy) / r;
        if (d > 1.3f) continue;
        const float light = (-dx - dy) / (std::hypot(dx, dy) + 1e-3f);
        float f = 1.0f;
        if (d < 1.0f) f = 0.85f - 0.1f * light * d;
        else f = 1.0f + 0.15f * light * (1.3f - d) / 0.3f;
        Rgb &p = c.at(x, y);
        p = p * f;
      }
  }
  c.clampAll();
}

void DrawSnowSheet(Canvas &c, int, uint32_t seed) {
  // Ten rows of size classes (row s keeps inside a border of 3s texels of
  // its 64 x 64 cell), eight flake shapes each, and a ninth column of ten
  // soft masks.
  constexpr int kSprite = 64;
  c.fill({});
  for (int s = 0; s < 10; ++s) {
    const float radius = float(kSprite / 2 - std::min(3 * s, 31)) - 1.0f;
    for (int k = 0; k < 8; ++k) {
      Rng rng(seed + uint32_t(s * 8 + k));
      const float cx = float(k * kSprite) + 32.0f, cy = float(s * kSprite) + 32.0f;
      const float r = radius * rng.range(0.75f, 1.0f);
      const float turn = rng.range(0.0f, kPi / 3.0f);
      c.stamp(cx, cy, r, Grey(1.0f), false, false, [&](float dx, float dy) {
        const float d = std::hypot(dx, dy) / r;
        if (d >= 1.0f) return 0.0f;
        if (k < 4 || r < 4.0f) return std::exp(-d * d * 3.0f);  // soft flakes
        // A six-armed crystal with side branches.
        float a = std::atan2(dy, dx) - turn;
        const float sector = kPi / 3.0f;
        a = std::fmod(a + 8.0f * sector, sector) - sector * 0.5f;
        const float across = std::fabs(std::sin(a)) * d;
        const float arm = Inside(across - 0.06f, 0.04f);
        const float branch = Inside(std::fabs(std::fmod(d * 4.0f, 1.0f) - 0.5f) * 0.5f + across * 0.5f - 0.15f, 0.05f) * (d > 0.3f ? 1.0f : 0.0f);
        return std::max(arm, branch * 0.8f) * (1.0f - d * 0.4f) + 0.3f * std::exp(-d * d * 20.0f);
      });
    }
    // The mask of this row: a soft, uneven blob over the whole cell.
    const float ox = 8.0f * kSprite, oy = float(s * kSprite);
    for (int y = 0; y < kSprite; ++y)
      for (int x = 0; x < kSprite; ++x) {
        const float dx = (float(x) + 0.5f - 32.0f) / 32.0f, dy = (float(y) + 0.5f - 32.0f) / 32.0f;
        const float m = SmoothStep(1.0f, 0.2f, std::hypot(dx, dy)) * (0.6f + 0.4f * Noise(float(x) / 64.0f, float(y) / 64.0f, 4, seed + uint32_t(s)));
        if (int(ox) + x < c.width() && int(oy) + y < c.height()) c.at(int(ox) + x, int(oy) + y) = Grey(Clamp01(m));
      }
  }
}

}  // namespace TexGen
