// Light on black: light leaks, glows, light frames, fireworks, spot lights,
// window light and laser beams.

#include "tools/textures/texture_families.h"

namespace TexGen {

namespace {

// A warm or a cold colour of full value.
Rgb LightColour(Rng &rng, bool warm) {
  // Either branch makes one range call and the saturation below makes another, so a call moves rng
  // on by the same two draws for warm and cold. The cold range takes in every hue, warm ones too.
  const float hue = warm ? rng.range(-0.05f, 0.14f) : rng.range(0.0f, 1.0f);
  return Hsv(hue, rng.range(0.45f, 0.95f), 1.0f);
}

// Adds a soft elongated blob of light (Gaussian fall-off).
void AddBlob(Canvas &c, float cx, float cy, float rx, float ry, float angle, Rgb colour) {
  const float ca = std::cos(angle), sa = std::sin(angle);
  const float reach = 2.5f * std::max(rx, ry);
  // The offset is turned into the blob's own axes and divided by its radii, so light falls to
  // exp(-1), about 0.37, at rx along the angle and at ry across it. At the reach of 2.5 times the
  // larger radius it is down to exp(-6.25), about 0.002, so the cut does not show.
  c.stamp(cx, cy, reach, colour, true, false, [&](float dx, float dy) {
    const float a = (dx * ca + dy * sa) / rx, b = (-dx * sa + dy * ca) / ry;
    return std::exp(-(a * a + b * b));
  });
}

// Adds a line of light with a glow around it.
void AddBeam(Canvas &c, float ax, float ay, float bx, float by, float width, float glow, Rgb colour) {
  const int w = c.width(), h = c.height();
  // With width 1.5 and glow 10 the reach is 31.5 pixels, where the halo is 0.45 * exp(-3.15),
  // about 0.02. A larger factor gives a softer end but more pixels to visit.
  const float reach = width + 3.0f * glow;
  // The box is clipped to the canvas, so end points may lie far outside it, as those of the laser
  // do.
  const int x0 = std::max(0, int(std::min(ax, bx) - reach)), x1 = std::min(w - 1, int(std::max(ax, bx) + reach));
  const int y0 = std::max(0, int(std::min(ay, by) - reach)), y1 = std::min(h - 1, int(std::max(ay, by) + reach));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = SegmentDistance(float(x) + 0.5f, float(y) + 0.5f, ax, ay, bx, by);
      if (d > reach) continue;
      const float core = Inside(d - width, 1.0f);
      const float halo = 0.45f * std::exp(-d / std::max(glow, 0.5f));
      // The light is added to what is there, a nearly white core within a coloured halo.
      // Overlapping beams can pass 1, which is why the callers end with clampAll.
      c.at(x, y) = c.at(x, y) + (Grey(core) + colour * halo) * 1.0f + colour * (core * 0.3f);
    }
}

}  // namespace

void DrawLightLeak(Canvas &c, int n, uint32_t seed) {
  const float w = float(c.width()), h = float(c.height());
  // All choices come from this one sequence, so adding, removing or moving a draw changes
  // everything drawn after it for the same seed.
  Rng rng(seed);
  c.fill({});
  // Count and side both follow n % 4, so they are tied: side 0 gets 3 blobs and side 3 gets 6.
  const int blobs = 3 + n % 4;
  const int edge = n % 4;  // the side the light comes in from
  for (int b = 0; b < blobs; ++b) {
    const float along = rng.range(0.0f, 1.0f);
    // Both coordinates start from the same draw, then the switch replaces the one that runs across
    // the chosen side. Centres may lie up to a tenth of the canvas outside, so that only part of
    // the blob shows.
    float cx = along * w, cy = along * h;
    switch (edge) {
      case 0: cx = rng.range(-0.1f, 0.15f) * w; break;
      case 1: cx = rng.range(0.85f, 1.1f) * w; break;
      case 2: cy = rng.range(-0.1f, 0.15f) * h; break;
      default: cy = rng.range(0.85f, 1.1f) * h; break;
    }
    const float r = rng.range(0.12f, 0.35f) * w;
    AddBlob(c, cx, cy, r, r * rng.range(0.3f, 1.0f), rng.range(0.0f, kPi), LightColour(rng, true) * rng.range(0.5f, 1.1f));
  }
  if (n % 3 == 0)  // a streak across
    AddBlob(c, w * 0.5f, rng.range(0.2f, 0.8f) * h, w * 0.7f, h * 0.04f, rng.range(-0.3f, 0.3f), LightColour(rng, true) * 0.6f);
  c.clampAll();
}

void DrawGlow(Canvas &c, int n, uint32_t seed) {
  const float w = float(c.width()), h = float(c.height());
  Rng rng(seed);
  c.fill({});
  // n counts from 1: 1 gives orbs, 2 the spiral, 3 rays, 4 sparkles, and 5 orbs again.
  switch ((n - 1) % 4) {
    case 0:  // orbs
      for (int i = 0; i < 40; ++i) {
        const float r = rng.range(0.01f, 0.06f) * w;
        AddBlob(c, rng.range(0.0f, w), rng.range(0.0f, h), r, r, 0.0f, LightColour(rng, false) * rng.range(0.3f, 0.9f));
      }
      break;
    case 1: {  // a glowing spiral
      const Rgb col = LightColour(rng, false);
      float px = w * 0.5f, py = h * 0.5f;
      // The 399 short beams turn by 0.05 each, a little over three turns, out to 0.44 of the
      // width. Each adds its full halo, so light piles up near the centre, where the steps are
      // shortest.
      for (int k = 1; k < 400; ++k) {
        const float a = float(k) * 0.05f, r = float(k) * 0.0011f * w;
        const float x = w * 0.5f + r * std::cos(a), y = h * 0.5f + r * std::sin(a);
        AddBeam(c, px, py, x, y, 1.5f, 10.0f, col);
        px = x;
        py = y;
      }
      break;
    }
    case 2:  // rays from the centre
      for (int i = 0; i < 24; ++i) {
        const float a = rng.range(0.0f, 2.0f * kPi), len = rng.range(0.2f, 0.5f) * w;
        AddBeam(c, w * 0.5f, h * 0.5f, w * 0.5f + len * std::cos(a), h * 0.5f + len * std::sin(a), 1.0f, 14.0f,
                LightColour(rng, n % 2 == 0));
      }
      AddBlob(c, w * 0.5f, h * 0.5f, w * 0.08f, w * 0.08f, 0.0f, Grey(1.0f));
      break;
    default:  // sparkles: small four-pointed stars
      for (int i = 0; i < 60; ++i) {
        const float x = rng.range(0.0f, w), y = rng.range(0.0f, h), s = rng.range(0.01f, 0.05f) * w;
        const Rgb col = LightColour(rng, false);
        AddBeam(c, x - s, y, x + s, y, 0.6f, 3.0f, col);
        AddBeam(c, x, y - s, x, y + s, 0.6f, 3.0f, col);
        AddBlob(c, x, y, s * 0.15f, s * 0.15f, 0.0f, col);
      }
      break;
  }
  c.clampAll();
}

void DrawLightBorder(Canvas &c, int n, uint32_t seed) {
  const int w = c.width(), h = c.height();
  Rng rng(seed);
  const Rgb a = LightColour(rng, n % 2 == 0), b = LightColour(rng, false);
  const float width = (0.03f + 0.02f * float(n % 4)) * float(w);
  const int kind = (n - 1) % 3;
  c.paint([&](float u, float v) {
    // Both axes are scaled by the width, so the frame is equally thick on all sides only on a
    // square canvas.
    const float d = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v)) * float(w);
    const float along = (u + v) * 0.5f;
    // Where along the edge nearest to the pixel it lies.
    const float edge = std::min(u, 1.0f - u) < std::min(v, 1.0f - v) ? v : u;
    // At nine widths the light is exp(-9), about 0.0001, so the cut leaves no visible step.
    float light = d < width * 9.0f ? std::exp(-d / width) : 0.0f;
    // The sine runs through 12 full periods along a side.
    if (kind == 1) light *= 0.5f + 0.5f * std::sin(edge * 24.0f * kPi);  // pulsing bands
    // Noise is worked out only where the light exceeds about one step of 8-bit colour, which
    // spares the dark middle the cost.
    if (kind == 2 && light > 0.004f) light *= Clamp01(SmoothStep(0.3f, 0.7f, Fbm(u, v, 6, 3, seed)) * 1.6f);  // flickering
    return Mix(a, b, along) * light;
  });
  // The bulbs are added on top of the painted frame, so they have to come after paint. The four
  // bulbs of one step share a colour.
  if (kind == 0) {  // a string of lights along the edges
    const int count = 36;
    for (int i = 0; i < count; ++i) {
      const float t = (float(i) + 0.5f) / float(count);
      const float r = 0.012f * float(w);
      const Rgb col = LightColour(rng, false);
      AddBlob(c, t * float(w), r * 2.5f, r, r, 0.0f, col);
      AddBlob(c, t * float(w), float(h) - r * 2.5f, r, r, 0.0f, col);
      AddBlob(c, r * 2.5f, t * float(h), r, r, 0.0f, col);
      AddBlob(c, float(w) - r * 2.5f, t * float(h), r, r, 0.0f, col);
    }
  }
  c.clampAll();
}

void DrawFirework(Canvas &c, int n, uint32_t seed) {
  const float w = float(c.width()), h = float(c.height());
  Rng rng(seed);
  c.fill({});
  const int bursts = 1 + n % 3;
  for (int b = 0; b < bursts; ++b) {
    const float cx = rng.range(0.3f, 0.7f) * w, cy = rng.range(0.3f, 0.6f) * h;
    const float radius = rng.range(0.2f, 0.4f) * w / float(bursts > 1 ? 1.5f : 1.0f);
    const Rgb col = LightColour(rng, false);
    const int trails = 40 + rng.below(50);
    for (int t = 0; t < trails; ++t) {
      const float a = float(t) / float(trails) * 2.0f * kPi + rng.range(-0.05f, 0.05f);
      const float len = radius * rng.range(0.7f, 1.0f);
      // Sparks along a trail that droops under gravity, fading outwards.
      for (int k = 0; k < 30; ++k) {
        // Every trail has its first spark at the burst's centre, so at least 40 sparks of 0.6 add
        // up there to 24 or more. The centre stays white until clampAll, while the sparks take on
        // the burst's colour further out.
        const float s = float(k) / 30.0f;
        // The droop grows with the square of s, so a trail leaves the centre straight and bends
        // near its end.
        const float x = cx + std::cos(a) * len * s, y = cy + std::sin(a) * len * s + 0.25f * radius * s * s;
        const float fade = (1.0f - s * 0.7f) * ((k & 1) ? 1.0f : 0.6f);
        AddBlob(c, x, y, 1.6f, 1.6f, 0.0f, Mix(Grey(1.0f), col, s) * fade);
      }
    }
    AddBlob(c, cx, cy, radius * 0.12f, radius * 0.12f, 0.0f, col * 0.5f);
  }
  c.clampAll();
}

void DrawSpot(Canvas &c, int n, uint32_t seed) {
  Rng rng(seed);
  // A multiple of 3 always gives gobo 2 or 5, so the warm tint occurs only with the leaves and
  // with the ring and core.
  const Rgb col = n % 3 == 0 ? LightColour(rng, true) : Grey(1.0f);
  const int gobo = (n - 1) % 6;
  const float soft = 0.02f + 0.03f * float(n % 4);
  c.paint([&](float u, float v) {
    const float dx = u - 0.5f, dy = v - 0.5f;
    const float r = std::hypot(dx, dy);
    float light = Inside(r - 0.42f, soft * 2.0f) * (1.0f - 0.4f * r);
    switch (gobo) {
      case 1: light *= Inside(std::fabs(std::fmod(u * 6.0f, 1.0f) - 0.5f) - 0.4f, 0.03f); break;  // bars
      case 2: {  // leaves
        const Cells cells = Cellular(u, v, 7, seed);
        // Cells whose id is a multiple of 4 let through 5% of the light. The others are bright,
        // with dark seams where the two nearest distances are almost equal.
        light *= (cells.id & 3) != 0 ? SmoothStep(0.02f, 0.12f, cells.f2 - cells.f1) : 0.05f;
        break;
      }
      // The star's outline swings between 0.2 and 0.4, so its five points stay within the disc of
      // 0.42.
      case 3: light *= Inside(r / (0.3f + 0.1f * std::cos(5.0f * std::atan2(dy, dx))) - 1.0f, 0.15f); break;  // star
      case 4: light *= 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 8.0f); break;  // rays
      case 5: light *= Inside(std::fabs(r - 0.3f) - 0.05f, 0.02f) + Inside(r - 0.15f, 0.02f); break;  // ring and core
      default: break;
    }
    return col * Clamp01(light);
  });
}

void DrawLightWindow(Canvas &c, int n, uint32_t seed) {
  Rng rng(seed);
  const int cols = 1 + n % 3, rows = 2 + (n / 2) % 3;
  const float shear = rng.range(-0.3f, 0.3f);
  const Rgb col = Mix(Grey(1.0f), Hsv(0.1f, 0.5f, 1.0f), rng.range(0.0f, 0.8f));
  const int kind = (n - 1) % 3;
  c.paint([&](float u, float v) {
    // This maps the canvas back to window coordinates from 0 to 1. The window covers 0.6 by 0.75
    // of the canvas, and at the full shear of 0.3 its corner still lies at 0.0875, inside the
    // edge.
    const float x = (u - 0.5f - shear * (v - 0.5f)) / 0.6f + 0.5f, y = (v - 0.5f) / 0.75f + 0.5f;
    if (x < 0.0f || x > 1.0f || y < 0.0f || y > 1.0f) return Rgb{};
    // At y = 0.3 the ellipse is exactly as wide as the window, so the arch meets the straight
    // sides without a step.
    if (kind == 1 && y < 0.3f && std::hypot(x - 0.5f, (y - 0.3f) * 1.6f) > 0.5f) return Rgb{};  // arched top
    const float gx = x * float(cols), gy = y * float(rows);
    const float mx = std::fabs(gx - std::floor(gx) - 0.5f), my = std::fabs(gy - std::floor(gy) - 0.5f);
    float light = Inside(std::max(mx, my) - 0.43f, 0.04f);
    if (kind == 2) light *= Inside(std::fabs(std::fmod(y * 30.0f, 1.0f) - 0.5f) - 0.3f, 0.1f);  // blinds
    return col * light;
  });
}

void DrawLaser(Canvas &c, int n, uint32_t seed) {
  const float w = float(c.width()), h = float(c.height());
  Rng rng(seed);
  c.fill({});
  const Rgb col = Hsv(rng.range(0.0f, 1.0f), 0.9f, 1.0f);
  const int beams = 6 + n % 10;
  // The source sits 5% outside the canvas, beyond the far end of v for odd n and before its start
  // for even n.
  const float ox = rng.range(0.0f, 1.0f) * w, oy = (n % 2 ? 1.05f : -0.05f) * h;
  for (int b = 0; b < beams; ++b) {
    const float a = std::atan2(h * 0.5f - oy, w * 0.5f - ox) + rng.range(-0.6f, 0.6f);
    const Rgb beam = n % 4 == 0 ? Hsv(rng.range(0.0f, 1.0f), 0.9f, 1.0f) : col;
    // On a square canvas the farthest corner is at most about 1.45 widths from the source, so at
    // 1.6 no beam ends in view.
    AddBeam(c, ox, oy, ox + std::cos(a) * w * 1.6f, oy + std::sin(a) * w * 1.6f, 1.2f, 6.0f, beam);
  }
  c.clampAll();
}

}  // namespace TexGen
