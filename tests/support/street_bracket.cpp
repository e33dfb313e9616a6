#include "tests/support/street_bracket.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

std::vector<double> StreetScene::copyResidues(const std::function<double(int, int)> &picture,
                                              const std::function<double(int, int)> &clean) const {
  const int master = middleShot();
  const StreetBox masterBox = car(master);
  auto excess = [&](int shot, bool outsideMaster) {
    const StreetBox b = car(shot);
    double sum = 0.0;
    long count = 0;
    for (int y = std::max(0, b.top); y < std::min(m_request.height, b.bottom); ++y)
      for (int x = std::max(0, b.left); x < std::min(m_request.width, b.right); ++x) {
        if (!onBody(shot, x, y) || (outsideMaster && masterBox.contains(x, y))) continue;
        sum += picture(x, y) - clean(x, y);
        ++count;
      }
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
  };
  const double full = excess(master, false);
  std::vector<double> residues(static_cast<size_t>(m_request.count), 0.0);
  for (int shot = 0; shot < m_request.count; ++shot)
    residues[static_cast<size_t>(shot)] = shot == master ? 1.0 : (full != 0.0 ? excess(shot, true) / full : 0.0);
  return residues;
}

double StreetScene::roadAroundMasterDifference(const std::function<double(int, int)> &a,
                                               const std::function<double(int, int)> &b, int reach) const {
  const StreetBox m = car(middleShot());
  const StreetBox r = road();
  // The road's surface: away from every car, from the pavement's edge and
  // from the lane marks, whose own edges a merge may draw differently.
  const int mark = static_cast<int>(0.85 * m_request.height);
  auto nearACar = [&](int x, int y) {
    if (y < r.top + 16 || (y >= mark - 12 && y < mark + 8 + 12)) return true;
    for (int shot = 0; shot < m_request.count; ++shot) {
      const StreetBox c = car(shot);
      if (x >= c.left - 12 && x < c.right + 12 && y >= c.top - 12 && y < c.bottom + 12) return true;
    }
    return false;
  };
  constexpr int kBlock = 16;
  double largest = 0.0;
  for (int by = std::max(r.top, m.top - reach); by + kBlock <= std::min(r.bottom, m.bottom + reach); by += kBlock)
    for (int bx = std::max(0, m.left - reach); bx + kBlock <= std::min(m_request.width, m.right + reach);
         bx += kBlock) {
      double sum = 0.0;
      int count = 0;
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) {
          if (nearACar(x, y)) continue;
          sum += a(x, y) - b(x, y);
          ++count;
        }
      if (count >= kBlock * kBlock / 2) largest = std::max(largest, std::fabs(sum / count));
    }
  return largest;
}

SyntheticExposure StreetScene::render(int shot) const {
  const uint64_t noiseSeed = (static_cast<uint64_t>(m_request.seed) << 8) + 131u * static_cast<uint64_t>(shot + 1);
  return RenderCameraShot(m_request.width, m_request.height, ev(shot), m_request.noise, noiseSeed, 16,
                          [&](int x, int y) { return radiance(x, y, shot); });
}

std::string PercentFigures(const std::vector<double> &values) {
  std::string text;
  char buffer[32];
  for (double v : values) {
    std::snprintf(buffer, sizeof(buffer), " %.1f %%", 100.0 * v);
    text += buffer;
  }
  return text;
}

}  // namespace TestSupport
