// Film frames (white where the picture shows through), vignettes,
// projection walls, second exposures and colour toning fields.

#include "tools/textures/texture_families.h"

namespace TexGen {

// Every kind reduces to one value, inside, from 0 for frame to 1 for picture, which the last line
// turns into colour. The margin widens by 0.015 after each six numbers: n = 1 to 6 use 0.04, n = 7
// to 12 use 0.055.
void DrawFilmFrame(Canvas &c, int n, uint32_t seed) {
  const int kind = (n - 1) % 6;
  const float margin = 0.04f + 0.015f * float((n - 1) / 6);
  const float aspect = float(c.width()) / float(c.height());
  c.paint([&](float u, float v) {
    // Dividing by the aspect puts both distances in units of the picture width, so a margin has
    // the same number of pixels on all sides. At 1500 x 1000, 60 pixels from the top is 0.06 / 1.5
    // = 0.04, the same as 60 pixels from the left.
    const float ex = std::min(u, 1.0f - u), ey = std::min(v, 1.0f - v) / aspect;
    // The ragged edge: noise only where it can reach the frame.
    const bool nearEdge = std::min(ex, ey) < margin * 2.0f + 0.02f;
    const float rough = nearEdge && (kind == 1 || kind == 4) ? 0.015f * (Fbm(u, v, 24, 4, seed) - 0.5f) : 0.0f;
    float inside = 1.0f;
    switch (kind) {
      case 0: {  // film strip: dark bands with sprocket holes above and below
        const float band = 0.11f;
        const bool inBand = v < band || v > 1.0f - band;
        const float hole = std::fabs(std::fmod(u * 24.0f, 1.0f) - 0.5f);
        const float hv = v < band ? v : 1.0f - v;
        const bool isHole = inBand && hole < 0.22f && hv > 0.035f && hv < 0.075f;
        inside = inBand ? (isHole ? 0.85f : 0.04f) : Inside(std::min(ex, ey) > 0.012f ? -1.0f : 1.0f, 1.0f);
        break;
      }
      case 1:  // rough dark edge
        inside = SmoothStep(margin * 0.5f, margin, std::min(ex, ey) + rough * 2.0f);
        break;
      case 2: {  // rounded corners
        // The corner arc is centred 2.5 margins from both edges with a radius of 1.5 margins, so
        // the straight sides sit one margin in. Away from the corners one or both of these terms
        // are zero.
        const float qx = std::max(margin * 2.5f - ex, 0.0f), qy = std::max(margin * 2.5f - ey, 0.0f);
        inside = Inside(std::hypot(qx, qy) - margin * 1.5f, 0.004f) * SmoothStep(margin * 0.4f, margin, std::min(ex, ey));
        break;
      }
      case 3: {  // slide mount: a grey card with a sharp window
        const float window = SmoothStep(margin * 1.5f, margin * 1.5f + 0.003f, std::min(ex, ey));
        // The card stays well above zero here, so it comes out grey instead of taking the
        // near-black frame colour.
        inside = window + (1.0f - window) * (0.35f + 0.1f * Noise(u, v, 64, seed));
        break;
      }
      case 4:  // torn paper
        inside = std::min(ex, ey) + rough * 4.0f > margin ? 1.0f : (std::min(ex, ey) + rough * 4.0f > margin * 0.8f ? 0.98f : 0.08f);
        break;
      default: {  // double line border
        const float d = std::min(ex, ey);
        // The lines lie 0.4 margin apart, at least 0.016, so the two subtractions do not pile up
        // on the same spot.
        inside = 1.0f - 0.85f * (Inside(std::fabs(d - margin) - 0.003f, 0.002f) + Inside(std::fabs(d - margin * 1.4f) - 0.0015f, 0.002f));
        inside *= SmoothStep(0.0f, margin * 0.5f, d) * 0.9f + 0.1f;
        break;
      }
    }
    // The frame itself is near black, warm or cool; the inside stays white,
    // so the picture shows there unchanged.
    const Rgb frame = n % 3 == 0 ? Rgb{0.08f, 0.06f, 0.04f} : (n % 3 == 1 ? Grey(0.03f) : Rgb{0.04f, 0.05f, 0.07f});
    // Six kinds and three tones repeat together, so a kind keeps its tone: 0 and 3 are neutral, 1
    // and 4 cool, 2 and 5 warm. The clamp is needed because the noise and line terms are not
    // bounded by themselves.
    return Mix(frame, Grey(1.0f), Clamp01(inside));
  });
}

// Each kind only defines a distance d that is about 1 at the picture's edge; the shared falloff at
// the end turns it into brightness. Coordinates run from -1 to 1 on both axes, so the shapes
// stretch with the canvas.
void DrawVignette(Canvas &c, int n, uint32_t seed) {
  const int kind = (n - 1) % 7;
  const float soft = 0.15f + 0.12f * float((n - 1) / 7);
  c.paint([&](float u, float v) {
    const float x = (u - 0.5f) * 2.0f, y = (v - 0.5f) * 2.0f;
    float d = 0.0f;
    switch (kind) {
      case 0: d = std::hypot(x, y); break;                                     // round
      case 1: d = std::hypot(x * 0.8f, y * 1.2f); break;                       // wide oval
      case 2: d = std::pow(std::pow(std::fabs(x), 4.0f) + std::pow(std::fabs(y), 4.0f), 0.25f); break;  // rounded box
      case 3: d = std::max(std::fabs(x), std::fabs(y)); break;                 // box
      case 4: d = std::fabs(x) + std::fabs(y); break;                          // diamond
      case 5: d = std::hypot(x, y) * (0.85f + 0.3f * Fbm(u, v, 5, 3, seed)); break;  // uneven
      default: d = std::hypot(x, y + 0.3f); break;                             // light from above
    }
    // The larger limit comes first, so brightness falls as d grows. For n = 1, soft is 0.15: white
    // up to d = 0.625, black from 1.045.
    return Grey(SmoothStep(1.0f + soft * 0.3f, 0.85f - soft * 1.5f, d));
  });
}

// Red and blue carry the wall's brightness and green its depth, so the result is data in channels
// and not a grey picture. Kinds that leave depth alone are flat.
void DrawProjectionWall(Canvas &c, int n, uint32_t seed) {
  const int kind = (n - 1) % 6;
  c.paint([&](float u, float v) {
    float wall = 0.5f, depth = 0.0f;
    switch (kind) {
      case 0:  // plaster wall, flat
        wall = 0.55f + 0.2f * Fbm(u, v, 8, 4, seed);
        break;
      case 1:  // a room corner: depth grows towards the middle line
        wall = 0.45f + 0.1f * Fbm(u, v, 8, 4, seed);
        depth = 0.6f * (1.0f - std::fabs(u - 0.5f) * 2.0f);
        break;
      case 2:  // curtain folds
        depth = 0.5f + 0.5f * std::sin(u * 14.0f * kPi + 1.5f * Fbm(u, v, 3, 2, seed));
        wall = 0.35f + 0.3f * depth;
        break;
      case 3: {  // brick wall
        const float row = v * 16.0f;
        const float off = (int(row) & 1) ? 0.5f : 0.0f;
        const float col = u * 8.0f + off;
        const float joint = std::min(std::fabs(row - std::round(row)), std::fabs(col - std::round(col)) * 0.5f);
        // Rounding down gives a whole brick one noise value, hence one tone.
        wall = joint < 0.05f ? 0.7f : 0.4f + 0.15f * Noise(std::floor(col) / 8.0f, std::floor(row) / 16.0f, 16, seed);
        depth = joint < 0.05f ? 0.15f : 0.0f;
        break;
      }
      case 4:  // wooden boards
        wall = 0.35f + 0.25f * Fbm(u * 0.1f, v, 64, 4, seed) - (std::fmod(u * 7.0f, 1.0f) < 0.02f ? 0.2f : 0.0f);
        break;
      default:  // a vaulted ceiling
        depth = 0.8f * std::pow(std::fabs(v - 0.5f) * 2.0f, 2.0f);
        wall = 0.6f - 0.2f * depth + 0.1f * Fbm(u, v, 8, 3, seed);
        break;
    }
    return Rgb{Clamp01(wall), Clamp01(depth), Clamp01(wall)};
  });
}

void DrawDoubleExposure(Canvas &c, int n, uint32_t seed) {
  const int kind = (n - 1) % 6;
  Rng rng(seed);
  // The mountain ridges: three layers, one height per column.
  std::vector<float> ridges;
  // Ridge heights depend only on the column, so they are worked out once here rather than for
  // every pixel. Layer l starts at l * width, the layout the lookup below relies on.
  if (kind == 1)
    for (int l = 0; l < 3; ++l)
      for (int x = 0; x < c.width(); ++x) {
        const float u = (float(x) + 0.5f) / float(c.width());
        ridges.push_back(0.35f + 0.15f * float(l) + 0.36f * (Fbm(u, float(l) * 0.3f, 4, 5, seed + uint32_t(l)) - 0.5f));
      }
  const Rgb sky = Mix(Grey(1.0f), Hsv(rng.range(0.0f, 1.0f), 0.3f, 1.0f), float(n % 2));
  const Rgb ink = Hsv(rng.range(0.0f, 1.0f), 0.35f * float(n % 3), 0.15f);
  // Random heights for skylines and trees.
  std::vector<float> table(64);
  // The table shares the generator with the two hues above, so adding or moving a draw changes the
  // picture for a given seed.
  for (float &t : table) t = rng.uniform();
  c.paint([&](float u, float v) {
    float dark = 0.0f;
    switch (kind) {
      case 0: {  // forest: trunks and pointed crowns
        const float col = u * 18.0f;
        const int i = int(col);
        const float lx = std::fabs(col - float(i) - 0.5f);
        const float top = 0.15f + 0.45f * table[size_t(i) % 64];
        // The crown widens downwards from its tip and stops at 0.48 of a cell, just short of the
        // neighbouring tree.
        const float crown = std::min((v - top) * 1.1f, 0.48f);
        dark = (v > top && lx < crown && v < top + 0.6f) || (lx < 0.07f && v > top) ? 1.0f : 0.0f;
        break;
      }
      case 1: {  // mountain ridges in layers
        // The limit keeps u close to 1 from reading the first column of the next layer.
        const size_t column = std::min(size_t(u * float(c.width())), size_t(c.width() - 1));
        for (int l = 0; l < 3; ++l)
          if (v > ridges[size_t(l) * size_t(c.width()) + column]) dark = std::max(dark, 0.4f + 0.3f * float(l));
        break;
      }
      case 2: {  // city skyline
        const float col = u * 24.0f;
        const float top = 0.3f + 0.4f * table[size_t(int(col)) % 64];
        dark = v > top ? 1.0f : 0.0f;
        // Lit windows are chosen by row alone, so a lit row runs through all buildings.
        if (dark > 0.0f && std::fmod(col * 4.0f, 1.0f) < 0.4f && std::fmod(v * 60.0f, 1.0f) < 0.5f && table[size_t(int(v * 60.0f)) % 64] > 0.6f) dark = 0.6f;
        break;
      }
      case 3:  // clouds
        dark = SmoothStep(0.45f, 0.7f, Fbm(u, v, 4, 5, seed));
        break;
      case 4:  // sea waves
        dark = v > 0.5f + 0.05f * std::sin(u * 9.0f * kPi + v * 20.0f) ? 0.8f - 0.4f * Fbm(u, v, 16, 3, seed) : 0.0f;
        break;
      default: {  // branches: a cellular net thinned to lines
        const Cells cells = Cellular(u + 0.05f * Fbm(u, v, 8, 3, seed), v, 6, seed + 1);
        // f2 - f1 vanishes on cell borders, which become the branches; they thicken towards the
        // bottom.
        dark = 1.0f - SmoothStep(0.0f, 0.05f + 0.05f * v, cells.f2 - cells.f1);
        break;
      }
    }
    return Mix(Mix(sky, Grey(0.85f), v * 0.3f), ink, dark);
  });
}

void DrawToneField(Canvas &c, int n, uint32_t seed) {
  Rng rng(seed);
  // 37 and 32 share no factor, so 32 consecutive numbers get 32 different hues: n = 1, 2, 3 give
  // 5/32, 10/32, 15/32.
  const float h0 = float((n * 37) % 32) / 32.0f;
  const float spread = rng.range(0.08f, 0.5f);
  const Rgb a = Hsv(h0, rng.range(0.3f, 0.8f), rng.range(0.5f, 0.9f));
  const Rgb b = Hsv(h0 + spread, rng.range(0.3f, 0.8f), rng.range(0.7f, 1.0f));
  const Rgb m = Hsv(h0 + spread * 0.5f, rng.range(0.2f, 0.6f), 0.85f);
  const float angle = rng.range(0.0f, 2.0f * kPi);
  const bool radial = n % 4 == 0;
  c.paint([&](float u, float v) {
    // The factor 1.4 brings the corners, 0.707 from the centre, to about 0.99.
    float t = radial ? std::hypot(u - 0.5f, v - 0.5f) * 1.4f
                     : 0.5f + ((u - 0.5f) * std::cos(angle) + (v - 0.5f) * std::sin(angle));
    t = Clamp01(t + 0.08f * (Fbm(u, v, 3, 3, seed) - 0.5f));
    // Both halves give m at t = 0.5, so the blend has no step there.
    return t < 0.5f ? Mix(a, m, t * 2.0f) : Mix(m, b, t * 2.0f - 1.0f);
  });
}

}  // namespace TexGen
