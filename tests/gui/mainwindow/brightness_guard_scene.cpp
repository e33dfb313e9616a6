/*
 * Computes the light of a quay from pixel coordinates and a seed, and has it exposed as the shots
 * of a bracket. Boxes derived from the picture's size divide the scene, background() paints each
 * area, and radiance() lays the walker over it where a shot has them. render() hands that light to
 * RenderCameraShot with the shot's EV and noise seed. The request is the only state and no method
 * changes it, so shots can be rendered in any order.
 */
#include "tests/gui/mainwindow/brightness_guard_scene.h"

#include <algorithm>
#include <cmath>

#include "tests/support/interior_bracket.h"

namespace TestSupport {

GuardQuayScene::GuardQuayScene(const GuardQuayRequest &request) : m_request(request) {}

// Centred on the middle of the bracket: five shots one EV apart run from -2 to +2, while four run
// from -1.5 to +1.5 and none is at 0 EV.
double GuardQuayScene::ev(int shot) const { return (shot - (m_request.count - 1) / 2.0) * m_request.evStep; }

StreetBox GuardQuayScene::sky() const { return {0, 0, m_request.width, static_cast<int>(0.30 * m_request.height)}; }

StreetBox GuardQuayScene::door() const {
  const int w = m_request.width, h = m_request.height;
  return {static_cast<int>(0.10 * w), static_cast<int>(0.36 * h), static_cast<int>(0.18 * w),
          static_cast<int>(0.55 * h)};
}

StreetBox GuardQuayScene::deck() const {
  return {0, static_cast<int>(0.55 * m_request.height), m_request.width, m_request.height};
}

StreetBox GuardQuayScene::walker(int shot) const {
  const int w = m_request.width, h = m_request.height;
  const int width = std::max(4, static_cast<int>(0.035 * w));
  const int height = std::max(8, static_cast<int>(0.22 * h));
  const int step = std::max(1, w / 24);
  // At 1200 x 800 the master's box starts at 600 - 21 = 579. Each shot moves it by 50, more than
  // its width of 42, so the boxes of neighbouring shots don't overlap.
  const int left = w / 2 - width / 2 + (shot - m_request.master) * step;
  const int bottom = static_cast<int>(0.82 * h);
  return {left, bottom - height, left + width, bottom};
}

Rgb GuardQuayScene::background(int x, int y) const {
  const int w = m_request.width, h = m_request.height;
  const double scale = w / 1200.0;  // textures keep their look at every size
  const auto sx = static_cast<long long>(x / scale), sy = static_cast<long long>(y / scale);
  const uint32_t seed = m_request.seed;
  if (sky().contains(x, y)) {
    // An evening sky, brightest low over the harbour front.
    const double t = static_cast<double>(y) / sky().bottom;
    // Red runs from 1.4 to almost 3.0, above the full scale of the 0 EV shot over the whole sky.
    const double light = 1.4 + 1.6 * t;
    return {light, light * 0.78, light * 0.52};
  }
  // Tested before the harbour front, whose rows include the door's box.
  if (door().contains(x, y)) {
    const double grain = 1.0 + 0.3 * (Hash01(sx / 2, sy / 9, seed + 1) - 0.5);
    return {0.010 * grain, 0.007 * grain, 0.005 * grain};
  }
  if (y < deck().top) {
    // The harbour front in the low sun: blocks of warm stone.
    const bool joint = (sy % 24) < 2 || ((sx + (sy / 24 % 2) * 20) % 40) < 2;
    const double stone = 0.30 * (1.0 + 0.3 * (Hash01(sx / 40, sy / 24, seed + 2) - 0.5)) *
                         (1.0 + 0.12 * (Hash01(sx, sy, seed + 3) - 0.5));
    const double light = joint ? 0.05 : stone;
    return {light, light * 0.74, light * 0.50};
  }
  // Planks across the deck, lighter towards the camera, with their grain
  // drawn out along them and a dark gap between two planks.
  const long long plank = (sy - static_cast<long long>(deck().top / scale)) / 18;
  // Counted from the deck's top edge, the first 2 of every 18 texture rows are the gap, so a gap
  // opens the deck.
  const bool gap = ((sy - static_cast<long long>(deck().top / scale)) % 18) < 2;
  if (gap) return {0.012, 0.009, 0.006};
  const double near = static_cast<double>(y - deck().top) / std::max(1, h - deck().top);
  const double light = 0.16 * (0.8 + 0.6 * near) * (1.0 + 0.3 * (Hash01(plank, 0, seed + 4) - 0.5)) *
                       (1.0 + 0.25 * (Hash01(sx / 11, sy, seed + 5) - 0.5)) *
                       (1.0 + 0.1 * (Hash01(sx, sy, seed + 6) - 0.5));
  return {light, light * 0.68, light * 0.40};
}

Rgb GuardQuayScene::radiance(int x, int y, int shot) const {
  if (!m_request.walker) return background(x, y);
  const StreetBox b = walker(shot);
  if (!b.contains(x, y)) return background(x, y);
  // Both run from 0 to below 1 inside the box; walker()'s minimum size keeps the divisors above
  // zero.
  const double v = static_cast<double>(y - b.top) / (b.bottom - b.top);
  const double u = static_cast<double>(x - b.left) / (b.right - b.left);
  if (v < 0.12) {
    // The head, narrower than the shoulders.
    if (u < 0.25 || u > 0.75) return background(x, y);
    return {0.30, 0.20, 0.14};
  }
  if (v < 0.55) return {0.62, 0.48, 0.04};  // the yellow jacket in the sun
  if (u > 0.42 && u < 0.58) return background(x, y);  // between the legs
  return {0.015, 0.018, 0.035};                       // dark trousers
}

SyntheticExposure GuardQuayScene::render(int shot) const {
  // Widened before the shift so that a large seed keeps its upper bits. Seed 11 gives 2816 + 173 =
  // 2989 for shot 0 and 3162 for shot 1.
  const uint64_t noiseSeed = (static_cast<uint64_t>(m_request.seed) << 8) + 173u * static_cast<uint64_t>(shot + 1);
  return RenderCameraShot(m_request.width, m_request.height, ev(shot), m_request.noise, noiseSeed, 16,
                          [&](int x, int y) { return radiance(x, y, shot); });
}

}  // namespace TestSupport
