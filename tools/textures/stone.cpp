// Stone surfaces, cracks and the glass pane's relief.

#include "tools/textures/texture_families.h"

namespace TexGen {

void DrawStone(Canvas &c, int n, uint32_t seed) {
  // Numbers count from 1, so n = 9 gives kind 1 at scale 2: marble with cells half the size. Scale
  // is a whole number because it multiplies noise periods, which must be integers.
  const int kind = (n - 1) % 7;
  const int scale = 1 + (n - 1) / 7;  // four sizes of each kind
  c.paint([&](float u, float v) {
    float g = 0.5f;
    switch (kind) {
      case 0: {  // granite: speckles of three minerals
        const float s = Noise(u, v, 96 * scale, seed);
        g = 0.55f + 0.25f * (Fbm(u, v, 8 * scale, 3, seed + 1) - 0.5f);
        if (s > 0.72f) g -= 0.35f;
        else if (s < 0.2f) g += 0.25f;
        break;
      }
      case 1: {  // marble: veins bent by noise
        // The factors 3 and 2 are whole sine cycles over the canvas, so the veins meet at opposite
        // edges. The noise shifts only the phase and repeats as well.
        const float t = std::sin((u * 3.0f + v * 2.0f) * kPi * 2.0f + 8.0f * Fbm(u, v, 4 * scale, 5, seed + 2));
        // The sixth power keeps the dark vein narrow: g drops by 0.55 where the sine crosses zero,
        // but by less than 0.01 once |t| reaches 0.5.
        g = 0.8f - 0.55f * std::pow(1.0f - std::fabs(t), 6.0f) + 0.05f * Fbm(u, v, 32, 2, seed);
        break;
      }
      case 2: {  // slate: thin layers
        const float layer = Fbm(u * 0.25f, v, 24 * scale, 4, seed + 3);
        g = 0.35f + 0.5f * layer + 0.1f * Noise(u, v, 128, seed + 4);
        break;
      }
      case 3:  // sandstone: fine sand over soft bands
        g = 0.5f + 0.2f * std::sin(v * 10.0f * kPi + 3.0f * Fbm(u, v, 4, 3, seed)) + 0.3f * (Noise(u, v, 192 * scale, seed + 5) - 0.5f);
        break;
      case 4: {  // cobbles: rounded stones with mortar between
        const Cells cells = Cellular(u, v, 4 * scale, seed + 6);
        // The two nearest distances are equal on a cell border, so edge is 0 in the mortar and
        // grows towards the middle of a stone.
        const float edge = cells.f2 - cells.f1;
        g = SmoothStep(0.0f, 0.25f, edge) * (0.55f + 0.35f * float(cells.id & 255) / 255.0f) +
            0.1f * (Fbm(u, v, 32 * scale, 2, seed) - 0.5f);
        break;
      }
      case 5: {  // travertine: pitted stone
        const float pit = Noise(u, v, 48 * scale, seed + 7);
        // The pit depth starts from 0 at the 0.75 threshold and reaches 0.45 at noise 1, so a pit
        // has no hard step at its rim.
        g = 0.7f + 0.15f * (Fbm(u * 0.5f, v, 6 * scale, 3, seed) - 0.5f) - (pit > 0.75f ? 0.45f * (pit - 0.75f) * 4.0f : 0.0f);
        break;
      }
      default: {  // pebbles in a smaller cellular pattern
        const Cells cells = Cellular(u, v, 10 * scale, seed + 8, 0.7f);
        // The reversed limits make SmoothStep fall with distance: 1 up to 0.1 cells from the
        // point, 0 from 0.45 on.
        g = 0.3f + SmoothStep(0.45f, 0.1f, cells.f1) * (0.25f + 0.4f * float((cells.id >> 8) & 255) / 255.0f);
        break;
      }
    }
    return Grey(Clamp01(g));
  });
}

void DrawCracks(Canvas &c, int n, uint32_t seed) {
  // The period runs through 3, 5, 7, 9 and the width through three values, so a pair comes back
  // after 12 numbers.
  const int period = 3 + (n - 1) % 4 * 2;
  const float width = 0.02f + 0.01f * float((n - 1) % 3);
  c.paint([&](float u, float v) {
    // Bent coordinates make the crack lines crooked.
    const float bu = u + 0.04f * (Fbm(u, v, 8, 2, seed) - 0.5f);
    const float bv = v + 0.04f * (Fbm(u, v, 8, 2, seed + 1) - 0.5f);
    const Cells big = Cellular(bu, bv, period, seed + 2);
    const Cells small = Cellular(bu, bv, period * 3, seed + 3);
    const float crack = 1.0f - SmoothStep(0.0f, width, big.f2 - big.f1);
    // Fine cracks show only where the coarse noise exceeds 0.5, which leaves whole patches without
    // them.
    const float fine = (1.0f - SmoothStep(0.0f, width * 0.6f, small.f2 - small.f1)) * (Noise(u, v, period * 2, seed + 4) > 0.5f ? 0.7f : 0.0f);
    const float surface = 0.78f + 0.12f * (Fbm(u, v, 32, 3, seed + 5) - 0.5f);
    return Grey(Clamp01(surface * (1.0f - std::max(crack, fine))));
  });
}

void DrawGlassRelief(Canvas &c, int, uint32_t seed) {
  const int w = c.width(), h = c.height();
  std::vector<float> height(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
      const Cells cells = Cellular(u, v, 14, seed, 0.8f);
      height[size_t(y) * w + x] = 6.0f * (1.0f - cells.f1 * cells.f1) + 1.5f * Fbm(u, v, 10, 3, seed + 1);
    }
  // HeightToNormals writes red and blue only, so this fill is what sets green to 0.5.
  c.fill(Grey(0.5f));
  HeightToNormals(height, w, h, 0.6f, c);
}

}  // namespace TexGen
