// Paper with fibres and the grain of chalk on a board.

#include "tools/textures/texture_families.h"

namespace TexGen {

namespace {

// Short bent fibres laid into a height field (wrapping at the edges).
void LayFibres(std::vector<float> &height, int w, int h, int count, float length, float strength, uint32_t seed) {
  Rng rng(seed);
  for (int f = 0; f < count; ++f) {
    float x = rng.range(0.0f, float(w)), y = rng.range(0.0f, float(h));
    float a = rng.range(0.0f, 2.0f * kPi);
    const float bend = rng.range(-0.08f, 0.08f);
    const int steps = int(length * rng.range(0.4f, 1.0f));
    const float s = strength * rng.range(0.4f, 1.0f);
    for (int k = 0; k < steps; ++k) {
      const int ix = ((int(x) % w) + w) % w, iy = ((int(y) % h) + h) % h;
      height[size_t(iy) * w + ix] += s;
      height[size_t(iy) * w + (ix + 1) % w] += s * 0.4f;
      x += std::cos(a);
      y += std::sin(a);
      a += bend;
    }
  }
}

}  // namespace

void DrawPaper(Canvas &c, int n, uint32_t seed) {
  const int w = c.width(), h = c.height();
  const int kind = (n - 1) % 7;
  std::vector<float> height(size_t(w) * h);
  const float rough = kind == 1 || kind == 6 ? 1.0f : 0.45f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
      float z = rough * Fbm(u, v, 16, 4, seed);
      if (kind == 3) z += 0.35f * SmoothStep(0.15f, 0.0f, std::fabs(std::fmod(u * 12.0f, 1.0f) - 0.5f) - 0.35f) +
                          0.08f * std::sin(v * float(h) * 0.5f);  // laid lines and chain lines
      if (kind == 4) {  // crumpled: ridges of a cellular pattern
        const Cells cells = Cellular(u, v, 6, seed + 9, 1.0f);
        z += 0.9f * (cells.f2 - cells.f1);
      }
      height[size_t(y) * w + x] = z;
    }
  LayFibres(height, w, h, w * h / (kind == 6 ? 90 : 180), 28.0f, kind == 0 ? 0.05f : 0.09f, seed + 3);
  c.fill(Grey(0.5f));
  HeightToNormals(height, w, h, 1.4f, c);
  // Brightness: mottled, with flecks in the hand-made paper and a darker
  // cloud in the parchment.
  const float base = kind == 5 ? 0.72f : 0.86f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
      float g = base + 0.1f * (Fbm(u, v, 4, 4, seed + 11) - 0.5f) * (kind == 5 ? 3.0f : 1.0f);
      g += 0.6f * (height[size_t(y) * w + x] - rough * 0.5f) * 0.2f;
      if (kind == 2 && Noise(u, v, 96, seed + 13) > 0.93f) g -= 0.25f;
      c.at(x, y).g = Clamp01(g);
    }
}

void DrawChalkGrain(Canvas &c, int n, uint32_t seed) {
  const int period = 32 << (n % 3);
  c.paint([&](float u, float v) {
    const float coarse = Fbm(u, v, period / 4, 3, seed);
    const float fine = Noise(u, v, period * 4, seed + 1);
    const float g = Clamp01(SmoothStep(0.25f, 0.75f, coarse * 0.6f + fine * 0.6f - 0.1f));
    return Grey(g);
  });
}

}  // namespace TexGen
