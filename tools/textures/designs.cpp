// Invented flags, football and Halloween motifs, colour schemes and the
// micro structures. The flags are made-up designs of stripes, crosses,
// triangles, discs and stars in flag colours, not the flag of any country.

#include "tools/textures/texture_families.h"

namespace TexGen {

namespace {

const Rgb kFlagColours[] = {{0.8f, 0.1f, 0.15f}, {1.0f, 1.0f, 1.0f}, {0.05f, 0.2f, 0.55f}, {0.0f, 0.5f, 0.25f},
                            {1.0f, 0.8f, 0.1f},  {0.1f, 0.1f, 0.1f}, {0.4f, 0.7f, 0.9f},  {0.9f, 0.45f, 0.1f},
                            {0.45f, 0.1f, 0.35f}};

// 1 inside a five-pointed star of radius r around (cx, cy).
float Star(float x, float y, float cx, float cy, float r) {
  if (std::fabs(x - cx) > r || std::fabs(y - cy) > r) return 0.0f;
  const float d = std::hypot(x - cx, y - cy), a = std::atan2(y - cy, x - cx) + kPi / 2.0f;
  const float reach = r * (0.45f + 0.55f * std::pow(std::fabs(std::cos(2.5f * a)), 4.0f));
  return Inside(d - reach, 0.004f);
}

// A ball of black and white patches: cellular cells with the darker ones
// filled.
Rgb Football(float x, float y, float cx, float cy, float r, uint32_t seed, Rgb around) {
  const float d = std::hypot(x - cx, y - cy) / r;
  if (d > 1.0f) return around;
  // A sphere mapping squeezes the patches towards the edge.
  const float z = std::sqrt(std::max(0.0f, 1.0f - d * d));
  const float u = 0.5f + (x - cx) / r / (1.0f + z) * 0.5f, v = 0.5f + (y - cy) / r / (1.0f + z) * 0.5f;
  const Cells cells = Cellular(u, v, 5, seed, 0.4f);
  const bool black = (cells.id % 3) == 0;
  const float seam = SmoothStep(0.0f, 0.06f, cells.f2 - cells.f1);
  const float shade = 0.55f + 0.45f * z;
  return Grey((black ? 0.08f : 0.95f) * seam * shade + (1.0f - seam) * 0.2f);
}

}  // namespace

void DrawFlag(Canvas &c, int n, uint32_t seed) {
  Rng rng(seed);
  Rgb col[3];
  int pick[3];
  pick[0] = rng.below(9);
  do pick[1] = rng.below(9); while (pick[1] == pick[0]);
  do pick[2] = rng.below(9); while (pick[2] == pick[0] || pick[2] == pick[1]);
  for (int k = 0; k < 3; ++k) col[k] = kFlagColours[pick[k]];
  const int layout = (n - 1) % 8;
  const float aspect = float(c.width()) / float(c.height());
  // Every flag carries a star and a narrow band at the fly in a third
  // colour, so none is the plain stripes of a real flag.
  const bool star = true;
  c.paint([&](float u, float v) {
    Rgb p;
    switch (layout) {
      case 0: p = col[v < 1.0f / 3.0f ? 0 : (v < 2.0f / 3.0f ? 1 : 2)]; break;  // three bands
      case 1: p = col[u < 1.0f / 3.0f ? 0 : (u < 2.0f / 3.0f ? 1 : 2)]; break;  // three pales
      case 2: {  // offset cross
        const bool cross = std::fabs(u - 0.36f) * aspect < 0.09f || std::fabs(v - 0.5f) < 0.09f;
        const bool inner = std::fabs(u - 0.36f) * aspect < 0.045f || std::fabs(v - 0.5f) < 0.045f;
        p = inner ? col[2] : (cross ? col[1] : col[0]);
        break;
      }
      case 3: {  // diagonal cross
        const float d1 = std::fabs(v - u), d2 = std::fabs(v - (1.0f - u));
        p = std::min(d1, d2) < 0.08f ? col[1] : col[0];
        break;
      }
      case 4:  // triangle at the hoist over two bands
        p = u * aspect < 0.6f * (1.0f - std::fabs(v - 0.5f) * 2.0f) ? col[2] : col[v < 0.5f ? 0 : 1];
        break;
      case 5:  // disc on a field
        p = std::hypot((u - 0.5f) * aspect, v - 0.5f) < 0.28f ? col[0] : col[1];
        break;
      case 6:  // diagonal halves
        p = v < u ? col[0] : col[1];
        break;
      default: {  // stripes with a canton
        p = (int(v * 9.0f) & 1) ? col[1] : col[0];
        if (u < 0.4f && v < 5.0f / 9.0f) p = col[2];
        break;
      }
    }
    if (star && Star(u * aspect, v, layout == 7 ? 0.2f * aspect : 0.5f * aspect, layout == 7 ? 0.27f : 0.5f, 0.16f) > 0.5f)
      p = p.r + p.g + p.b > 2.2f ? kFlagColours[2] : kFlagColours[1];
    if (u > 0.93f) p = col[2];
    // Cloth waving: gentle light and shade bands.
    const float wave = 0.9f + 0.1f * std::sin((u * 2.5f + v * 0.8f) * 2.0f * kPi);
    return p * wave;
  });
  c.clampAll();
}

void DrawFootballMotif(Canvas &c, int n, uint32_t seed) {
  Rng rng(seed);
  const float aspect = float(c.width()) / float(c.height());
  const int kind = (n - 1) % 5;
  const Rgb turf = {0.1f, 0.45f, 0.15f};
  c.paint([&](float u, float v) {
    const float x = u * aspect;
    // Mown stripes on the pitch.
    Rgb p = turf * ((int(u * 10.0f) & 1) ? 1.0f : 0.85f) * (0.9f + 0.2f * Noise(u, v, 64, seed));
    switch (kind) {
      case 0: p = Football(x, v, 0.5f * aspect, 0.5f, 0.35f, seed, p); break;
      case 1: {  // the centre circle and the half-way line
        const float d = std::hypot(x - 0.5f * aspect, v - 0.5f);
        if (std::fabs(d - 0.25f) < 0.006f || std::fabs(u - 0.5f) * aspect < 0.006f) p = Grey(0.95f);
        p = Football(x, v, 0.62f * aspect, 0.62f, 0.08f, seed, p);
        break;
      }
      case 2: {  // a goal net
        const float gx = std::fmod(x * 30.0f + v * 8.0f, 1.0f), gy = std::fmod(v * 30.0f, 1.0f);
        const Rgb dark = Grey(0.08f);
        p = (gx < 0.08f || gy < 0.08f) ? Grey(0.9f) : dark;
        p = Football(x, v, 0.3f * aspect, 0.65f, 0.18f, seed, p);
        break;
      }
      case 3:  // confetti in two colours over a dark stand
        p = Grey(0.1f);
        if (Noise(u, v, 80, seed) > 0.72f) p = Hsv(Noise(u, v, 80, seed + 1) > 0.5f ? 0.0f : 0.6f, 0.85f, 0.95f);
        p = Football(x, v, 0.5f * aspect, 0.5f, 0.22f, seed, p);
        break;
      default: {  // several balls flying
        for (int k = 0; k < 4; ++k) {
          Rng r(seed + uint32_t(k));
          p = Football(x, v, r.range(0.15f, 0.85f) * aspect, r.range(0.15f, 0.85f), r.range(0.06f, 0.14f), seed + uint32_t(k), p);
        }
        break;
      }
    }
    return p;
  });
  (void)rng;
}

void DrawHalloweenMotif(Canvas &c, int n, uint32_t seed) {
  const int kind = (n - 1) % 6;
  Rng rng(seed);
  const Rgb night = Hsv(0.75f, 0.6f, 0.18f);
  const Rgb orange = {1.0f, 0.5f, 0.05f};
  c.paint([&](float u, float v) {
    Rgb p = Mix(night, Grey(0.02f), v);
    const float moon = std::hypot(u - 0.75f, v - 0.25f);
    if (moon < 0.12f) p = Mix(Rgb{1.0f, 0.95f, 0.7f}, Grey(0.8f), Fbm(u, v, 8, 3, seed) * 0.4f);
    switch (kind) {
      case 0: case 3: {  // a pumpkin with a carved face
        const float cx = 0.3f + 0.25f * float(n % 3), cy = 0.6f + 0.05f * float(n % 2);
        const float px = (u - cx) / 0.3f, py = (v - cy) / 0.22f;
        const float r = std::hypot(px, py);
        if (r < 1.0f) {
          const float ribs = 0.75f + 0.25f * std::fabs(std::cos(px * 3.0f * kPi / 2.0f));
          p = orange * ribs * (1.0f - 0.4f * r * r);
          const bool eye = std::fabs(py + 0.25f) < 0.22f - std::fabs(std::fabs(px) - 0.4f) * 1.2f && py < -0.03f;
          const bool mouth = py > 0.25f && py < 0.5f - 0.25f * std::fabs(std::sin(px * 10.0f)) && std::fabs(px) < 0.6f;
          if (eye || mouth) p = Rgb{1.0f, 0.85f, 0.3f};
        }
        if (std::fabs(u - cx) < 0.02f && v > cy - 0.3f && v < cy - 0.2f) p = Rgb{0.2f, 0.35f, 0.1f};
        break;
      }
      case 1: case 4: {  // bats in the sky
        for (int k = 0; k < 7; ++k) {
          Rng r(seed + uint32_t(k));
          const float bx = r.range(0.1f, 0.9f), by = r.range(0.1f, 0.6f), s = r.range(0.04f, 0.1f);
          const float px = (u - bx) / s, py = (v - by) / s;
          const float wing = std::fabs(px) < 2.0f && py > -0.6f + 0.3f * std::fabs(px) && py < 0.4f - 0.5f * std::fabs(std::sin(std::fabs(px) * 4.0f));
          if (wing || std::hypot(px, py) < 0.45f) p = Grey(0.02f);
        }
        break;
      }
      case 2: {  // a spider web in a corner
        const float x = u, y = v, r = std::hypot(x, y), a = std::atan2(y, x);
        const float spokes = std::fabs(std::sin(a * 12.0f)) * r;
        const float ring = std::fabs(std::fmod(r * 14.0f + 0.2f * std::sin(a * 12.0f), 1.0f) - 0.5f);
        if (r < 1.0f && (spokes < 0.004f || ring < 0.03f * (1.0f - r * 0.5f) * 0.5f)) p = Grey(0.85f);
        break;
      }
      default: {  // a ghost
        const float px = (u - 0.4f) / 0.18f, py = (v - 0.5f) / 0.3f;
        const bool body = (py < 0.0f ? std::hypot(px, py) < 1.0f : std::fabs(px) < 1.0f && py < 1.0f - 0.15f * std::fabs(std::sin(px * 8.0f)));
        if (body) {
          p = Grey(0.92f);
          if (std::hypot(px + 0.35f, py + 0.3f) < 0.15f || std::hypot(px - 0.35f, py + 0.3f) < 0.15f) p = Grey(0.05f);
        }
        break;
      }
    }
    return p;
  });
  (void)rng;
}

void DrawColourScheme(Canvas &c, int n, uint32_t seed) {
  // Patches of three or four colours that go together: close neighbours,
  // opposites or three apart, light or dark.
  Rng rng(seed);
  const float base = rng.range(0.0f, 1.0f);
  const int rule = (n - 1) % 3;
  const float step = rule == 0 ? 0.08f : (rule == 1 ? 0.5f : 0.333f);
  const float value = 0.35f + 0.6f * float((n - 1) / 3 % 5) / 4.0f;
  Rgb tones[4];
  for (int k = 0; k < 4; ++k)
    tones[k] = Hsv(base + step * float(k % 3) + rng.range(-0.02f, 0.02f), rng.range(0.25f, 0.9f), Clamp01(value + rng.range(-0.25f, 0.25f)));
  c.paint([&](float u, float v) {
    const Cells cells = Cellular(u, v, 3, seed, 1.0f);
    const Rgb a = tones[cells.id % 4];
    return Mix(a, tones[(cells.id >> 4) % 4], 0.4f * SmoothStep(0.3f, 0.0f, cells.f2 - cells.f1));
  });
}

void DrawMicroStructure(Canvas &c, int group, int n, uint32_t seed) {
  // Fine detail around middle grey: skin, landscape, technical, animal,
  // architecture, flower, mountain and paper; seven strengths and scales a
  // group.
  const float scale = 1.0f + 0.35f * float(n);
  const float amount = 0.25f + 0.05f * float(n);
  c.paint([&](float u, float v) {
    float d = 0.5f;
    switch (group) {
      case 0: {  // skin: pores
        const Cells cells = Cellular(u, v, int(40 * scale), seed, 0.9f);
        d = 0.55f - 0.6f * SmoothStep(0.3f, 0.0f, cells.f1) + 0.2f * (Noise(u, v, int(128 * scale), seed + 1) - 0.5f);
        break;
      }
      case 1:  // landscape: foliage
        d = Fbm(u, v, int(32 * scale), 4, seed);
        break;
      case 2: {  // technical: a fine grid with rivets
        const float gx = std::fabs(std::fmod(u * 32.0f * scale, 1.0f) - 0.5f), gy = std::fabs(std::fmod(v * 32.0f * scale, 1.0f) - 0.5f);
        d = 0.5f + 0.3f * (Inside(0.44f - std::max(gx, gy), 0.04f)) - 0.2f * Inside(std::hypot(gx, gy) - 0.15f, 0.05f);
        break;
      }
      case 3:  // animal: fur in strokes
        d = NoiseXY(u + 0.02f * Noise(u, v, 8, seed), v, int(20 * scale), int(96 * scale), seed + 2);
        break;
      case 4: {  // architecture: bricks
        const float row = v * 24.0f * scale;
        const float col = u * 12.0f * scale + ((int(row) & 1) ? 0.5f : 0.0f);
        const float joint = std::min(std::fabs(row - std::round(row)), std::fabs(col - std::round(col)) * 0.5f);
        d = joint < 0.06f ? 0.2f : 0.55f + 0.2f * (Noise(u, v, int(128 * scale), seed) - 0.5f);
        break;
      }
      case 5: {  // flower: veined cells
        const Cells cells = Cellular(u, v, int(20 * scale), seed + 3);
        d = 0.05f + 0.4f * SmoothStep(0.0f, 0.15f, cells.f2 - cells.f1) + 0.15f * Noise(u, v, int(160 * scale), seed);
        break;
      }
      case 6:  // mountain: ridged rock
        d = 0.75f - std::fabs(Fbm(u, v, int(12 * scale), 5, seed + 4) - 0.5f) * 2.0f;
        break;
      default: {  // paper: fibres and grain
        d = Fbm(u, v, int(64 * scale), 3, seed + 5) + 0.3f * (NoiseXY(u, v, int(24 * scale), int(256 * scale), seed) - 0.5f);
        break;
      }
    }
    return Grey(Clamp01(0.5f + (d - 0.5f) * amount * 2.0f));
  });
}

}  // namespace TexGen
