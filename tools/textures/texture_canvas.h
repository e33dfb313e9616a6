#pragma once
// Drawing helpers of the texture generator: a float RGB canvas (0..1 per
// channel), seeded noise that repeats over the canvas (so a texture tiles
// without a seam), cellular patterns and soft shapes. Everything is plain
// arithmetic on integers and floats, so the same seed gives the same pixels
// on every build.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace TexGen {

constexpr float kPi = 3.14159265358979f;

struct Rgb {
  float r = 0.0f, g = 0.0f, b = 0.0f;
};

inline Rgb operator*(Rgb c, float f) { return {c.r * f, c.g * f, c.b * f}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb Grey(float v) { return {v, v, v}; }

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float SmoothStep(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}
// 1 inside (d < 0), 0 outside, a soft edge `soft` wide around d = 0.
inline float Inside(float d, float soft) { return Clamp01(0.5f - d / std::max(soft, 1e-4f)); }

// A colour from hue (0..1, wrapping), saturation and value.
Rgb Hsv(float h, float s, float v);

class Canvas {
 public:
  Canvas(int width, int height) : m_width(width), m_height(height), m_pixels(size_t(width) * size_t(height)) {}
  int width() const { return m_width; }
  int height() const { return m_height; }
  Rgb &at(int x, int y) { return m_pixels[size_t(y) * size_t(m_width) + size_t(x)]; }
  const Rgb &at(int x, int y) const { return m_pixels[size_t(y) * size_t(m_width) + size_t(x)]; }
  // The pixel at (x, y) wrapped around the edges.
  Rgb &wrapped(int x, int y) {
    x %= m_width;
    y %= m_height;
    return at(x < 0 ? x + m_width : x, y < 0 ? y + m_height : y);
  }
  void fill(Rgb c) { std::fill(m_pixels.begin(), m_pixels.end(), c); }
  // Every pixel from f(u, v) with u, v the pixel centre in 0..1.
  template <typename F>
  void paint(F f) {
    const float iw = 1.0f / float(m_width), ih = 1.0f / float(m_height);
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x) at(x, y) = f((float(x) + 0.5f) * iw, (float(y) + 0.5f) * ih);
  }
  // Mixes `c` over the pixels of the box around (cx, cy) (pixel units) with
  // the coverage cover(dx, dy) (offsets from the centre), wrapping or
  // clipping at the edges; add: light added instead of mixed.
  template <typename F>
  void stamp(float cx, float cy, float radius, Rgb c, bool add, bool wrap, F cover) {
    const int x0 = int(std::floor(cx - radius)), x1 = int(std::ceil(cx + radius));
    const int y0 = int(std::floor(cy - radius)), y1 = int(std::ceil(cy + radius));
    for (int y = y0; y <= y1; ++y) {
      if (!wrap && (y < 0 || y >= m_height)) continue;
      for (int x = x0; x <= x1; ++x) {
        if (!wrap && (x < 0 || x >= m_width)) continue;
        const float a = cover(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
        if (a <= 0.0f) continue;
        Rgb &p = wrap ? wrapped(x, y) : at(x, y);
        p = add ? p + c * a : Mix(p, c, std::min(a, 1.0f));
      }
    }
  }
  void clampAll() {
    for (Rgb &p : m_pixels) p = {Clamp01(p.r), Clamp01(p.g), Clamp01(p.b)};
  }
  const std::vector<Rgb> &pixels() const { return m_pixels; }

 private:
  int m_width;
  int m_height;
  std::vector<Rgb> m_pixels;
};

// A small generator with a fixed sequence for a seed.
class Rng {
 public:
  explicit Rng(uint32_t seed) : m_state(uint64_t(seed) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint32_t next() {
    m_state += 0x9E3779B97F4A7C15ull;
    uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 32);
  }
  float uniform() { return float(next() >> 8) * (1.0f / 16777216.0f); }  // 0 .. <1
  float range(float a, float b) { return a + (b - a) * uniform(); }
  int below(int n) { return n <= 0 ? 0 : int(next() % uint32_t(n)); }

 private:
  uint64_t m_state;
};

uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
// A seed from a texture file name.
uint32_t SeedOf(const char *name);

// Value noise 0..1 at (u, v) in tile units (0..1 is one repeat), `period`
// cells a repeat.
float Noise(float u, float v, int period, uint32_t seed);
// The same with periodX cells across and periodY cells down a repeat.
float NoiseXY(float u, float v, int periodX, int periodY, uint32_t seed);
// Octaves of Noise from `period` cells up, each twice as fine and `gain` as
// strong; 0..1.
float Fbm(float u, float v, int period, int octaves, uint32_t seed, float gain = 0.5f);
// Cellular pattern: distances (in cells) to the nearest and second nearest
// feature point of a jittered grid of period x period cells, and a number of
// the nearest cell.
struct Cells {
  float f1 = 0.0f, f2 = 0.0f;
  uint32_t id = 0;
  float px = 0.0f, py = 0.0f;  // the nearest point, tile units
};
Cells Cellular(float u, float v, int period, uint32_t seed, float jitter = 0.9f);

// Distance from (px, py) to the segment a-b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by);

// Signed distance-like value of an aperture outline at angle a and radius r
// (relative to the outline's radius 1): negative inside.
// Regular polygon of n blades turned by `turn` radians: the outline radius
// at angle a.
float PolygonRadius(float a, int n, float turn);

// Height field to normals: R and B of the result hold 0.5 - slope x k
// (horizontal and vertical), G is left as it is.
void HeightToNormals(const std::vector<float> &height, int w, int h, float k, Canvas &out);

}  // namespace TexGen
