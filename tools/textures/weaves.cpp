// Woven cloth, linen, puzzle pieces and water waves.

#include "tools/textures/texture_families.h"

namespace TexGen {

namespace {

// Whether the warp (the vertical thread) lies on top at crossing (i, j).
bool WarpOver(int pattern, int i, int j) {
  switch (pattern) {
    case 0: return ((i + j) & 1) != 0;                   // plain
    case 1: return ((i + j) & 3) < 2;                    // twill
    case 2: return (((i >> 1) + (j >> 1)) & 1) != 0;     // basket
    case 3: return ((((i >> 3) & 1) ? (i - j + 4096) : (i + j)) & 3) < 2;  // herringbone
    case 4: return ((i * 2 + j) % 5) != 0;               // satin
    case 5: return ((i + j) & 1) != 0;                   // coarse plain (burlap)
    default: return (j & 1) != 0 || (i & 3) == 0;         // rib
  }
}

// Height of the thread on top at a crossing: a rounded profile across the
// thread, arched along it, with fibre streaks along its length.
float ThreadHeight(float across, float along, float thickness, float streak) {
  const float a = (across - 0.5f) * 2.0f / thickness;
  const float profile = a * a < 1.0f ? std::sqrt(1.0f - a * a) : 0.0f;
  const float arch = 0.65f + 0.35f * std::sin(kPi * along);
  return profile * arch * (0.8f + 0.2f * streak);
}

void Weave(Canvas &c, int pattern, int threads, float irregular, float thickness, uint32_t seed, Rgb tint) {
  c.paint([&](float u, float v) {
    const float x = u * float(threads), y = v * float(threads);
    const int i = int(x), j = int(y);
    const float fx = x - float(i), fy = y - float(j);
    // Thread thickness varies per thread and along it (slubs).
    const float warpThick = thickness * (1.0f - irregular * Noise(float(i) / float(threads), v, threads / 2, seed));
    const float weftThick = thickness * (1.0f - irregular * Noise(u, float(j) / float(threads), threads / 2, seed + 1));
    const float warpStreak = Noise(u * 6.0f, v, threads * 2, seed + 2);
    const float weftStreak = Noise(u, v * 6.0f, threads * 2, seed + 3);
    const bool warp = WarpOver(pattern, i, j);
    float h = warp ? ThreadHeight(fx, fy, warpThick, warpStreak) : ThreadHeight(fy, fx, weftThick, weftStreak);
    // The lower thread shows through the gaps.
    const float lower = warp ? ThreadHeight(fy, fx, weftThick, weftStreak) : ThreadHeight(fx, fy, warpThick, warpStreak);
    h = std::max(h, lower * 0.45f);
    const float fibre = Fbm(u, v, threads, 2, seed + 5);
    const float g = Clamp01(0.08f + 0.85f * h + 0.1f * (fibre - 0.5f));
    return Rgb{g * tint.r, g, g * tint.b};
  });
}

}  // namespace

void DrawFabric(Canvas &c, int n, uint32_t seed) {
  static const int kThreads[7] = {48, 64, 40, 64, 40, 24, 56};
  const int pattern = (n - 1) % 7;
  Weave(c, pattern, kThreads[pattern] * c.width() / 512, pattern == 5 ? 0.35f : 0.12f, pattern == 5 ? 0.8f : 0.95f,
        seed, {1.0f, 1.0f, 0.95f});
}

void DrawLinen(Canvas &c, int n, uint32_t seed) {
  const int threads = (40 + 12 * ((n - 1) % 4)) * c.width() / 512;
  Weave(c, 0, threads, 0.2f + 0.08f * float((n - 1) % 3), 0.9f, seed, {1.0f, 1.0f, 0.9f});
}

void DrawPuzzle(Canvas &c, int n, uint32_t seed) {
  const int w = c.width(), h = c.height();
  const int cols = std::max(2, w / (96 + 16 * (n % 3))), rows = std::max(2, h / (96 + 16 * (n % 3)));
  const float cw = float(w) / float(cols), ch = float(h) / float(rows);
  const float knob = 0.22f * std::min(cw, ch);
  // Which piece owns a pixel: its grid cell, unless a knob of a neighbour
  // reaches into it.
  std::vector<int> owner(size_t(w) * h);
  auto tabSign = [&](int a, int b, int kind) { return (Hash(uint32_t(a), uint32_t(b), seed + uint32_t(kind)) & 1) ? 1.0f : -1.0f; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float fx = (float(x) + 0.5f) / cw, fy = (float(y) + 0.5f) / ch;
      int i = int(fx), j = int(fy);
      const float lx = fx - float(i), ly = fy - float(j);
      // Vertical edge nearest: at lx = 0 (with the left piece) or lx = 1.
      const int ei = lx < 0.5f ? i : i + 1;
      const float sv = tabSign(ei % cols, j, 0);
      const float kx = float(ei) * cw - sv * knob * 0.8f, ky = (float(j) + 0.5f) * ch;
      const float dv = std::hypot(float(x) + 0.5f - kx, float(y) + 0.5f - ky);
      const int eh = ly < 0.5f ? j : j + 1;
      const float sh = tabSign(i, eh % rows, 1);
      const float hx = (float(i) + 0.5f) * cw, hy = float(eh) * ch - sh * knob * 0.8f;
      const float dh = std::hypot(float(x) + 0.5f - hx, float(y) + 0.5f - hy);
      if (dv < knob) i = sv > 0.0f ? ei : ei - 1;
      else if (dh < knob) j = sh > 0.0f ? eh : eh - 1;
      owner[size_t(y) * w + x] = ((j + rows) % rows) * cols + ((i + cols) % cols);
    }
  // Distance to the nearest piece border (chamfer passes), turned into a bevel.
  std::vector<float> dist(size_t(w) * h, 1e6f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int o = owner[size_t(y) * w + x];
      if (owner[size_t(y) * w + (x + 1) % w] != o || owner[size_t((y + 1) % h) * w + x] != o) dist[size_t(y) * w + x] = 0;
    }
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 0; k < w * h; ++k) {
      const int idx = pass == 0 ? k : w * h - 1 - k;
      const int x = idx % w, y = idx / w;
      const int s = pass == 0 ? -1 : 1;
      float d = dist[idx];
      const int nx = x + s, ny = y + s;
      if (nx >= 0 && nx < w) d = std::min(d, dist[size_t(y) * w + nx] + 1.0f);
      if (ny >= 0 && ny < h) {
        d = std::min(d, dist[size_t(ny) * w + x] + 1.0f);
        if (nx >= 0 && nx < w) d = std::min(d, dist[size_t(ny) * w + nx] + 1.41f);
        const int mx = x - s;
        if (mx >= 0 && mx < w) d = std::min(d, dist[size_t(ny) * w + mx] + 1.41f);
      }
      dist[idx] = d;
    }
  std::vector<float> height(size_t(w) * h);
  for (size_t k = 0; k < height.size(); ++k) height[k] = SmoothStep(0.0f, 7.0f, dist[k]) * 4.0f;
  c.fill(Grey(0.5f));
  HeightToNormals(height, w, h, 0.25f, c);
}

void DrawWaves(Canvas &c, int n, uint32_t seed) {
  const int w = c.width(), h = c.height();
  std::vector<float> height(size_t(w) * h);
  Rng rng(seed);
  const float cx1 = rng.range(0.3f, 0.7f), cy1 = rng.range(0.3f, 0.7f);
  const float cx2 = rng.range(0.1f, 0.9f), cy2 = rng.range(0.1f, 0.9f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
      float z = 0.0f;
      switch ((n - 1) % 4) {
        case 0:  // parallel swell bent by the wind
          z = std::sin((v * 18.0f + 0.6f * Fbm(u, v, 3, 3, seed)) * 2.0f * kPi);
          break;
        case 1:  // rings from a dropped stone
          z = std::sin(std::hypot(u - cx1, v - cy1) * 60.0f * kPi) / (1.0f + 6.0f * std::hypot(u - cx1, v - cy1));
          break;
        case 2:  // two ring systems crossing
          z = std::sin(std::hypot(u - cx1, v - cy1) * 50.0f * kPi) + std::sin(std::hypot(u - cx2, v - cy2) * 44.0f * kPi);
          break;
        default:  // open water
          z = Fbm(u * 2.0f, v * 6.0f, 4, 4, seed) * 2.0f + 0.3f * std::sin((u + v) * 24.0f * kPi);
          break;
      }
      height[size_t(y) * w + x] = z;
    }
  c.fill(Grey(0.5f));
  HeightToNormals(height, w, h, 0.9f, c);
}

}  // namespace TexGen
