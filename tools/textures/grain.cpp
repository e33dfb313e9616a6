// Film grain shapes and the dust sheet.

#include "tools/textures/texture_families.h"

namespace TexGen {

void DrawGrain(Canvas &c, int n, uint32_t seed) {
  // Six shapes, each at three sizes: fine, medium and coarse.
  const int kind = (n - 1) % 6;
  const float size = 0.4f + 0.28f * float((n - 1) / 6);
  c.paint([&](float u, float v) {
    const float x = (u - 0.5f) * 2.0f / size, y = (v - 0.5f) * 2.0f / size;
    const float r = std::hypot(x, y);
    float g = 0.0f;
    switch (kind) {
      case 0: g = std::exp(-r * r * 3.0f); break;                                                  // soft round
      case 1: g = Inside(r - 0.75f, 0.12f); break;                                                 // hard round
      case 2: g = Inside(r - 0.6f - 0.35f * (Fbm(u, v, 4, 3, seed) - 0.5f) * 2.0f, 0.15f); break;  // clump
      case 3: {                                                                                     // cluster of crystals
        Rng rng(seed);
        for (int k = 0; k < 5; ++k) {
          const float cx = rng.range(-0.5f, 0.5f), cy = rng.range(-0.5f, 0.5f), s = rng.range(0.18f, 0.35f);
          g = std::max(g, std::exp(-(std::pow((x - cx) / s, 2.0f) + std::pow((y - cy) / s, 2.0f))));
        }
        break;
      }
      case 4: g = std::exp(-(x * x * 1.5f + y * y * 5.0f)); break;  // elongated
      default: g = std::exp(-r * r * 2.0f) * (0.6f + 0.4f * Noise(u, v, 8, seed)); break;  // mottled
    }
    return Grey(Clamp01(g));
  });
}

void DrawDustSheet(Canvas &c, int, uint32_t seed) {
  // Sixteen particles in a 4 x 4 grid of cells: specks, hairs, fibres and
  // scratches, dark on white (green from 65000 up is clear).
  c.fill(Grey(1.0f));
  const int cell = c.width() / 4;
  for (int k = 0; k < 16; ++k) {
    Rng rng(seed + uint32_t(k) * 101u);
    const float ox = float((k % 4) * cell), oy = float((k / 4) * cell), s = float(cell);
    const float darkness = rng.range(0.25f, 0.65f);
    const int kind = k % 4;
    auto dab = [&](float x, float y, float r) {
      c.stamp(ox + x, oy + y, r + 1.0f, Grey(darkness), false, false,
              [&](float dx, float dy) { return Inside(std::hypot(dx, dy) - r, 1.0f); });
    };
    if (kind == 0) {  // a speck with a few crumbs
      dab(s * 0.5f, s * 0.5f, s * rng.range(0.06f, 0.15f));
      for (int i = 0; i < 5; ++i) dab(s * rng.range(0.3f, 0.7f), s * rng.range(0.3f, 0.7f), s * rng.range(0.01f, 0.03f));
    } else {  // hairs, fibres and scratches: a bent stroke
      float x = s * rng.range(0.15f, 0.3f), y = s * rng.range(0.2f, 0.8f);
      float a = rng.range(-0.5f, 0.5f);
      const float bend = kind == 1 ? rng.range(-0.06f, 0.06f) : (kind == 2 ? rng.range(-0.02f, 0.02f) : 0.0f);
      const float width = kind == 2 ? 2.2f : 1.0f;
      for (int i = 0; i < int(s * 0.6f); ++i) {
        if (x > 3.0f && x < s - 3.0f && y > 3.0f && y < s - 3.0f) dab(x, y, width);
        x += std::cos(a);
        y += std::sin(a);
        a += bend;
      }
    }
  }
}

}  // namespace TexGen
