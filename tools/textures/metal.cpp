// Metal surfaces: brushed, turned, hammered, tread plate, scratched,
// perforated and corrugated.

#include "tools/textures/texture_families.h"

namespace TexGen {

// The surface is built as two fields, height for the relief and bright for the tone. Scratches
// change both, so they must be finished before the heights are turned into normals.
void DrawMetal(Canvas &c, int n, uint32_t seed) {
  const int w = c.width(), h = c.height();
  const int kind = (n - 1) % 7;
  std::vector<float> height(size_t(w) * h);
  std::vector<float> bright(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
      float z = 0.0f, b = 0.6f;
      switch (kind) {
        case 0:  // brushed along the rows
          // The second noise has 24 periods along a row but 512 down the canvas, which draws it
          // out into long streaks.
          z = Noise(u, v, 256, seed) * 0.6f + NoiseXY(u, v, 24, 512, seed + 1);
          b = 0.55f + 0.3f * z * 0.5f;
          break;
        case 1: {  // turned in circles
          const float r = std::hypot(u - 0.5f, v - 0.5f);
          // The angle is scaled down to within 0.01 either way, so the noise varies almost only
          // with the radius and forms rings.
          z = Noise(r * 4.0f, std::atan2(v - 0.5f, u - 0.5f) / (2.0f * kPi) * 0.02f, 512, seed);
          b = 0.5f + 0.3f * std::fabs(std::sin(std::atan2(v - 0.5f, u - 0.5f) * 2.0f)) + 0.1f * z;
          break;
        }
        case 2: {  // hammered
          const Cells cells = Cellular(u, v, 12, seed + 2, 0.8f);
          // Squaring makes a round dent: 0.9 deep at a cell's point, and flat from a distance of
          // 0.6 on.
          z = -2.5f * std::max(0.0f, 0.6f - cells.f1) * std::max(0.0f, 0.6f - cells.f1);
          b = 0.55f + 0.2f * float(cells.id & 255) / 255.0f;
          break;
        }
        case 3: {  // tread plate: raised slanted bars in a staggered grid
          const float gx = u * 10.0f, gy = v * 10.0f;
          const int i = int(gx), j = int(gy);
          const float lx = gx - float(i) - 0.5f, ly = gy - float(j) - 0.5f;
          // Neighbouring cells tilt their bars by 45 degrees in opposite directions.
          const float a = ((i + j) & 1) ? 0.785f : -0.785f;
          const float along = lx * std::cos(a) + ly * std::sin(a), across = -lx * std::sin(a) + ly * std::cos(a);
          z = 3.0f * Inside(std::max(std::fabs(along) - 0.32f, std::fabs(across) - 0.07f), 0.06f);
          b = 0.6f + 0.1f * Noise(u, v, 64, seed);
          break;
        }
        case 4:  // scratched
          z = 0.3f * Fbm(u, v, 32, 3, seed);
          b = 0.6f + 0.15f * (Fbm(u, v, 4, 3, seed + 3) - 0.5f);
          break;
        case 5: {  // perforated: round holes in a grid
          const float gx = u * 16.0f, gy = v * 16.0f;
          const float d = std::hypot(gx - std::floor(gx) - 0.5f, gy - std::floor(gy) - 0.5f);
          z = -2.0f * Inside(d - 0.3f, 0.05f);
          b = 0.62f - 0.5f * Inside(d - 0.3f, 0.05f);
          break;
        }
        default:  // corrugated with rust spots
          // Twelve whole waves fit across the width, so the relief meets itself at the sides.
          z = 2.0f * std::sin(u * 24.0f * kPi);
          b = 0.55f - 0.25f * SmoothStep(0.55f, 0.8f, Fbm(u, v, 6, 4, seed + 4));
          break;
      }
      height[size_t(y) * w + x] = z;
      bright[size_t(y) * w + x] = b;
    }
  if (kind == 4) {  // long straight scratches
    Rng rng(seed + 5);
    for (int s = 0; s < 160; ++s) {
      float x = rng.range(0.0f, float(w)), y = rng.range(0.0f, float(h));
      const float a = rng.range(0.0f, kPi);
      const int len = int(rng.range(40.0f, float(w) * 0.8f));
      for (int k = 0; k < len; ++k) {
        // The second modulo brings negative positions back into range: with w = 512, x = -3
        // becomes 509. Scratches thus go on at the opposite edge.
        const int ix = ((int(x) % w) + w) % w, iy = ((int(y) % h) + h) % h;
        // Crossing scratches add up, so they cut deeper and shine more where they meet. The
        // brightness may pass 1 here and is limited on writing.
        height[size_t(iy) * w + ix] -= 0.4f;
        bright[size_t(iy) * w + ix] += 0.15f;
        x += std::cos(a);
        y += std::sin(a);
      }
    }
  }
  c.fill(Grey(0.5f));
  HeightToNormals(height, w, h, 0.35f, c);
  // Green is written last, so it holds the brightness whatever the normals step put there.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.at(x, y).g = Clamp01(bright[size_t(y) * w + x]);
}

}  // namespace TexGen
