#include "tests/support/street_bracket.h"

#include <algorithm>
#include <cmath>

#include "tests/support/interior_bracket.h"

namespace TestSupport {

StreetScene::StreetScene(const StreetRequest &request) : m_request(request) {}

double StreetScene::ev(int shot) const { return (shot - (m_request.count - 1) / 2.0) * m_request.evStep; }

StreetBox StreetScene::road() const {
  return {0, static_cast<int>(0.40 * m_request.height), m_request.width, m_request.height};
}

StreetBox StreetScene::car(int shot) const {
  // The middle shot's car stands in the middle of the road.
  const int left = m_request.width / 2 - m_request.carLength / 2 + (shot - middleShot()) * m_request.carStep;
  const int top = static_cast<int>(0.62 * m_request.height);
  return {left, top, left + m_request.carLength, top + m_request.carHeight};
}

bool StreetScene::onBody(int shot, int x, int y) const {
  const StreetBox b = car(shot);
  if (!b.contains(x, y)) return false;
  const int w = b.right - b.left, h = b.bottom - b.top;
  const int u = x - b.left, v = y - b.top;
  // Two side windows in the upper third, two wheels at the bottom.
  const bool window = v < h / 3 && ((u > w / 8 && u < w * 7 / 16) || (u > w * 9 / 16 && u < w * 7 / 8));
  const bool wheel = v >= h * 4 / 5 && ((u > w / 8 && u < w / 4) || (u > w * 3 / 4 && u < w * 7 / 8));
  return !window && !wheel;
}

Rgb StreetScene::background(int x, int y) const {
  const int h = m_request.height;
  double light;
  if (y < 0.25 * h) {
    light = 3.0;  // the sky, brighter than the 0 EV shot holds
  } else if (y < road().top) {
    light = 0.02 * (1.0 + 0.3 * (Hash01(x / 6, y / 6, m_request.seed + 1) - 0.5));  // the shaded pavement
  } else {
    // Asphalt: a fine grain and a coarser mottle; a dashed lane mark.
    light = kRoad * (1.0 + 0.25 * (Hash01(x, y, m_request.seed) - 0.5) +
                     0.15 * (Hash01(x / 9, y / 9, m_request.seed + 2) - 0.5));
    const int mark = static_cast<int>(0.85 * h);
    if (y >= mark && y < mark + 8 && (x / 60) % 2 == 0) light = 0.7;
  }
  return {light, light, light};
}

Rgb StreetScene::radiance(int x, int y, int shot) const {
  if (!m_request.car) return background(x, y);
  const StreetBox b = car(shot);
  if (!b.contains(x, y)) return background(x, y);
  if (onBody(shot, x, y)) {
    // A light body with a little of its own texture, slightly warm.
    const double t = 1.0 + 0.08 * (Hash01(x - b.left, y - b.top, m_request.seed + 3) - 0.5);
    return {kBody * t, kBody * 0.97 * t, kBody * 0.92 * t};
  }
  return {0.03, 0.03, 0.035};  // windows and tyres
}

MoverLayout StreetScene::layout() const {
  return {m_request.width, m_request.height, m_request.count, middleShot(), [this](int shot) { return car(shot); },
          [this](int shot, int x, int y) { return onBody(shot, x, y); }};
}

std::vector<double> StreetScene::copyResidues(const std::function<double(int, int)> &picture,
                                              const std::function<double(int, int)> &clean) const {
  return CopyResidues(layout(), picture, clean);
}

double StreetScene::roadAroundMasterDifference(const std::function<double(int, int)> &a,
                                               const std::function<double(int, int)> &b, int reach) const {
  const StreetBox r = road();
  // The road's surface: away from every car, from the pavement's edge and
  // from the lane marks, whose own edges a merge may draw differently.
  const int mark = static_cast<int>(0.85 * m_request.height);
  const MoverLayout cars = layout();
  auto nearACar = [&](int x, int y) {
    if (y < r.top + 16 || (y >= mark - 12 && y < mark + 8 + 12)) return true;
    return NearAnyBox(cars, x, y, 12);
  };
  return LargestBlockDifference(cars, r, reach, nearACar, a, b);
}

SyntheticExposure StreetScene::render(int shot) const {
  const uint64_t noiseSeed = (static_cast<uint64_t>(m_request.seed) << 8) + 131u * static_cast<uint64_t>(shot + 1);
  return RenderCameraShot(m_request.width, m_request.height, ev(shot), m_request.noise, noiseSeed, 16,
                          [&](int x, int y) { return radiance(x, y, shot); });
}

}  // namespace TestSupport
