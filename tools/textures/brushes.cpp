// Brush tips for the brush-stroke painting: coverage in green (and the same
// grey in red and blue), black outside the brush.

#include "tools/textures/texture_families.h"

namespace TexGen {

void DrawBrushTip(Canvas &c, int n, uint32_t seed) {
  const int kind = (n - 1) % 8;
  const float angle = float((n - 1) / 8) * 0.785f;  // four turns of every kind
  const float ca = std::cos(angle), sa = std::sin(angle);
  c.paint([&](float u, float v) {
    const float x0 = (u - 0.5f) * 2.0f, y0 = (v - 0.5f) * 2.0f;
    const float x = x0 * ca + y0 * sa, y = -x0 * sa + y0 * ca;
    // Bristles: streaks along the stroke (the x axis).
    const float bristle = Noise(x * 0.05f + 0.5f, y * 0.5f + 0.5f, 24, seed);
    float cover = 0.0f;
    switch (kind) {
      case 0: cover = Inside(std::hypot(x, y) - 0.85f, 0.15f); break;                                 // round
      case 1: cover = Inside(std::max(std::fabs(x) - 0.8f, std::fabs(y) - 0.35f), 0.1f); break;     // flat
      case 2: cover = Inside(std::hypot(x / 0.95f, y / 0.45f) - 1.0f, 0.2f); break;                  // filbert
      case 3: {                                                                                      // fan
        const float r = std::hypot(x + 0.9f, y), a = std::atan2(y, x + 0.9f);
        cover = Inside(std::max(r - 1.7f, std::fabs(a) - 0.6f), 0.1f) * Inside(0.3f - r, 0.1f);
        break;
      }
      case 4: cover = Inside(std::hypot(x, y) - 0.85f, 0.1f) * SmoothStep(0.35f, 0.6f, bristle); break;  // dry brush
      case 5: {                                                                                      // sponge
        const Cells cells = Cellular(u, v, 6, seed);
        cover = Inside(std::hypot(x, y) - 0.85f, 0.2f) * SmoothStep(0.1f, 0.3f, cells.f1);
        break;
      }
      case 6: cover = Inside(std::max(std::fabs(x) - 0.9f, std::fabs(y + 0.3f * x * x) - 0.12f), 0.1f); break;  // knife
      default: {  // splatter: drops around a core
        cover = Inside(std::hypot(x, y) - 0.4f, 0.15f);
        Rng rng(seed);
        for (int d = 0; d < 14; ++d) {
          const float a = rng.range(0.0f, 2.0f * kPi), r = rng.range(0.45f, 0.85f), s = rng.range(0.04f, 0.12f);
          cover = std::max(cover, Inside(std::hypot(x - r * std::cos(a), y - r * std::sin(a)) - s, 0.05f));
        }
        break;
      }
    }
    if (kind != 4 && kind != 7) cover *= 0.7f + 0.3f * bristle;
    return Grey(Clamp01(cover));
  });
}

void DrawWatercolourTip(Canvas &c, int n, uint32_t seed) {
  const float stretch = 1.0f + 0.12f * float(n % 4);
  c.paint([&](float u, float v) {
    const float x = (u - 0.5f) * 2.0f / stretch, y = (v - 0.5f) * 2.0f;
    const float r = std::hypot(x, y), a = std::atan2(y, x);
    // An irregular outline, a darker rim where the pigment dried and
    // granulation inside.
    const float edge = 0.7f + 0.2f * (Fbm(std::cos(a) * 0.5f + 0.5f, std::sin(a) * 0.5f + 0.5f, 4, 4, seed) - 0.5f) * 2.0f;
    const float inside = Inside(r - edge, 0.04f);
    const float rim = SmoothStep(edge - 0.2f, edge - 0.02f, r);
    const float grains = Fbm(u, v, 24, 3, seed + 1);
    const float cover = inside * (0.45f + 0.4f * rim + 0.25f * (grains - 0.5f));
    return Grey(Clamp01(cover));
  });
}

}  // namespace TexGen
