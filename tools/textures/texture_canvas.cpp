/*
 * Builds repeating patterns from an integer hash: the hash gives each lattice corner or cell a
 * fixed pseudo-random value, and the noise functions interpolate or measure distances between
 * them. Lattice indices are wrapped by the period before hashing, which is what makes opposite
 * edges match. Fbm sums Noise, which is NoiseXY with equal periods, while Cellular hashes its
 * cells directly. No state is kept between calls, so results depend on the arguments alone and
 * calls can come in any order. The remaining helpers turn hues into colours, measure shapes and
 * convert a finished height field into slopes.
 */
#include "tools/textures/texture_canvas.h"

namespace TexGen {

Rgb Hsv(float h, float s, float v) {
  h = h - std::floor(h);
  const float f = h * 6.0f;
  // A tiny negative hue can round up to exactly 1 after the wrap, giving f = 6; the remainder
  // brings it back to sector 0.
  const int i = int(f) % 6;
  const float t = f - std::floor(f);
  const float p = v * (1.0f - s), q = v * (1.0f - s * t), r = v * (1.0f - s * (1.0f - t));
  switch (i) {
    case 0: return {v, r, p};
    case 1: return {q, v, p};
    case 2: return {p, v, r};
    case 3: return {p, q, v};
    case 4: return {r, p, v};
    default: return {v, p, q};
  }
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x8DA6B343u ^ b * 0xD8163841u ^ c * 0xCB1AB31Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  // Multiplication carries bits upwards only, so the shifts feed the high bits back down. Cellular
  // relies on both halves of the result being well mixed.
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

uint32_t SeedOf(const char *name) {
  uint32_t h = 2166136261u;
  for (const char *p = name; *p; ++p) h = (h ^ uint8_t(*p)) * 16777619u;
  return h;
}

namespace {

inline int Wrap(int i, int period) {
  // The C++ remainder keeps the sign of i: with period 8, -1 stays -1 and becomes 7 here. The
  // period must be positive.
  i %= period;
  return i < 0 ? i + period : i;
}

inline float Lattice(int x, int y, uint32_t seed) {
  // 24 bits fit a float exactly, so the result stays below 1.
  return float(Hash(uint32_t(x), uint32_t(y), seed) >> 8) * (1.0f / 16777216.0f);
}

}  // namespace

float NoiseXY(float u, float v, int periodX, int periodY, uint32_t seed) {
  periodX = std::max(periodX, 1);
  periodY = std::max(periodY, 1);
  const float x = u * float(periodX), y = v * float(periodY);
  const float fx = std::floor(x), fy = std::floor(y);
  // The lattice corners, wrapped once each.
  const int x0 = Wrap(int(fx), periodX), y0 = Wrap(int(fy), periodY);
  const int x1 = x0 + 1 == periodX ? 0 : x0 + 1, y1 = y0 + 1 == periodY ? 0 : y0 + 1;
  float tx = x - fx, ty = y - fy;
  // The fade has zero slope at 0 and 1, so neighbouring cells join without a visible crease.
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  const float a = Lattice(x0, y0, seed), b = Lattice(x1, y0, seed);
  const float c = Lattice(x0, y1, seed), d = Lattice(x1, y1, seed);
  const float top = a + (b - a) * tx;
  return top + ((c + (d - c) * tx) - top) * ty;
}

float Noise(float u, float v, int period, uint32_t seed) { return NoiseXY(u, v, period, period, seed); }

float Fbm(float u, float v, int period, int octaves, uint32_t seed, float gain) {
  float sum = 0.0f, weight = 1.0f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    // Doubling a whole period keeps every octave repeating, and the seed step gives each its own
    // lattice.
    sum += Noise(u, v, period << o, seed + uint32_t(o) * 7919u) * weight;
    total += weight;
    weight *= gain;
  }
  // Dividing by the summed weights keeps the range: three octaves at gain 0.5 total 1.75. At least
  // one octave is needed, or this is 0 / 0.
  return sum / total;
}

Cells Cellular(float u, float v, int period, uint32_t seed, float jitter) {
  period = std::max(period, 1);
  const float x = u * float(period), y = v * float(period);
  const int ix = int(std::floor(x)), iy = int(std::floor(y));
  const int wx = Wrap(ix, period), wy = Wrap(iy, period);
  Cells c;
  c.f1 = c.f2 = 1e9f;
  for (int j = -1; j <= 1; ++j) {
    int hy = wy + j;
    hy = hy < 0 ? hy + period : (hy >= period ? hy - period : hy);
    for (int i = -1; i <= 1; ++i) {
      int hx = wx + i;
      hx = hx < 0 ? hx + period : (hx >= period ? hx - period : hx);
      // Positions use the unwrapped cell while the hash uses the wrapped one, so distances stay
      // correct across an edge.
      const int cx = ix + i, cy = iy + j;
      const uint32_t h = Hash(uint32_t(hx), uint32_t(hy), seed);
      const float jx = 0.5f + (float(h & 0xFFFF) / 65535.0f - 0.5f) * jitter;
      const float jy = 0.5f + (float(h >> 16) / 65535.0f - 0.5f) * jitter;
      const float dx = float(cx) + jx - x, dy = float(cy) + jy - y;
      const float d = dx * dx + dy * dy;  // squared until the end
      if (d < c.f1) {
        // The old nearest point becomes the second nearest, so this must come before f1 is
        // overwritten.
        c.f2 = c.f1;
        c.f1 = d;
        c.id = h;
        c.px = (float(cx) + jx) / float(period);
        c.py = (float(cy) + jy) / float(period);
      } else if (d < c.f2) {
        c.f2 = d;
      }
    }
  }
  c.f1 = std::sqrt(c.f1);
  c.f2 = std::sqrt(c.f2);
  return c;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float len = dx * dx + dy * dy;
  // A segment of zero length takes t = 0 and yields the distance to point a.
  const float t = len > 0.0f ? Clamp01(((px - ax) * dx + (py - ay) * dy) / len) : 0.0f;
  const float ex = px - ax - t * dx, ey = py - ay - t * dy;
  return std::sqrt(ex * ex + ey * ey);
}

float PolygonRadius(float a, int n, float turn) {
  const float sector = 2.0f * kPi / float(n);
  float t = std::fmod(a - turn, sector);
  if (t < 0.0f) t += sector;
  // The radius is 1 at a corner and cos(pi / n) in the middle of a side, about 0.707 for a square.
  return std::cos(kPi / float(n)) / std::cos(t - kPi / float(n));
}

void HeightToNormals(const std::vector<float> &height, int w, int h, float k, Canvas &out) {
  for (int y = 0; y < h; ++y) {
    const int yu = (y + h - 1) % h, yd = (y + 1) % h;
    for (int x = 0; x < w; ++x) {
      const int xl = (x + w - 1) % w, xr = (x + 1) % w;
      // The difference spans two pixels and is not halved, so k must allow for that: a rise of 0.5
      // with k = 0.6 stores 0.2.
      const float sx = height[size_t(y) * w + xr] - height[size_t(y) * w + xl];
      const float sy = height[size_t(yd) * w + x] - height[size_t(yu) * w + x];
      Rgb &p = out.at(x, y);
      p.r = Clamp01(0.5f - sx * k);
      p.b = Clamp01(0.5f - sy * k);
    }
  }
}

}  // namespace TexGen
