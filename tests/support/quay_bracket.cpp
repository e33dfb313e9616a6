#include "tests/support/quay_bracket.h"

#include <algorithm>
#include <cmath>

#include "tests/support/interior_bracket.h"

namespace TestSupport {

namespace {

constexpr double kSkyBottom = 0.30, kDeckTop = 0.48, kFeet = 0.90;  // of the height
constexpr double kSunX = 0.82, kSunY = 0.22;                         // of the width and the height

}  // namespace

QuayRequest QuayAtWidth(int width) {
  QuayRequest request;
  request.width = width;
  request.height = width * 2 / 3;
  request.walkerWidth = width * 44 / 1200;
  request.walkerHeight = width * 300 / 1200;
  request.walkerStep = width * 250 / 1200;
  return request;
}

QuayScene::QuayScene(const QuayRequest &request) : m_request(request) {}

double QuayScene::ev(int shot) const { return (shot - (m_request.count - 1) / 2.0) * m_request.evStep; }

int QuayScene::scaled(double pixels) const {
  return std::max(1, static_cast<int>(std::lround(pixels * m_request.width / 1200.0)));
}

SceneBox QuayScene::deck() const {
  return {0, static_cast<int>(kDeckTop * m_request.height), m_request.width, m_request.height};
}

SceneBox QuayScene::door() const {
  const int w = m_request.width, h = m_request.height;
  return {static_cast<int>(0.08 * w), static_cast<int>(0.22 * h), static_cast<int>(0.18 * w), deck().top};
}

SceneBox QuayScene::walker(int shot) const {
  // The master's walker stands at three tenths of the width.
  const int centre = static_cast<int>(0.30 * m_request.width) + (shot - m_request.master) * m_request.walkerStep;
  const int left = centre - m_request.walkerWidth / 2;
  const int bottom = static_cast<int>(kFeet * m_request.height);
  return {left, bottom - m_request.walkerHeight, left + m_request.walkerWidth, bottom};
}

bool QuayScene::onJacket(int shot, int x, int y) const {
  const SceneBox b = walker(shot);
  if (!b.contains(x, y)) return false;
  const int w = b.right - b.left, h = b.bottom - b.top;
  const int u = x - b.left, v = y - b.top;
  // Below the head and above the belt, away from the outline.
  return v >= h / 8 + 2 && v < h / 2 && u >= 2 && u < w - 2;
}

Rgb QuayScene::background(int x, int y) const {
  const int w = m_request.width, h = m_request.height;
  const uint32_t seed = m_request.seed;
  const double fx = static_cast<double>(x) / w, fy = static_cast<double>(y) / h;
  if (door().contains(x, y)) {
    // The open door of the shed: almost black, a faint grain.
    const double l = 0.0003 * (1.0 + 0.2 * (Hash01(x / 3, y / 3, seed + 1) - 0.5));
    return {l, 0.93 * l, 0.85 * l};
  }
  if (y < deck().top && fx < 0.30 && fy >= 0.08) {
    // The shed's weathered boards in the shade.
    const double l = 0.07 * (1.0 + 0.3 * (Hash01(x / scaled(5), y / scaled(40), seed + 2) - 0.5));
    return {l, 0.78 * l, 0.58 * l};
  }
  if (fy < kSkyBottom) {
    // The warm sky, with the glow of the low sun far brighter than the deck.
    const double dx = fx - kSunX, dy = (fy - kSunY) * h / w;
    const double l = 1.6 + 2.2 * std::exp(-(dx * dx + dy * dy) / (2.0 * 0.12 * 0.12));
    return {l, 0.74 * l, 0.46 * l};
  }
  if (y < deck().top) {
    // The water, rippled, reflecting the sky.
    const double l = 0.35 + 0.25 * Hash01(x / scaled(30), y / scaled(3), seed + 3);
    return {0.55 * l, 0.45 * l, 0.35 * l};
  }
  // The deck: planks along the width with dark gaps between them, each plank
  // of its own tone with the streaks and the fine grain of its wood, lit
  // more strongly toward the sun, with a glitter of warm light below it that
  // clips the red of the brighter shots.
  const int plankHeight = scaled(22);
  const int plank = (y - deck().top) / plankHeight;
  if ((y - deck().top) % plankHeight < std::max(1, scaled(2))) return {0.012, 0.009, 0.006};
  const double tone = 1.0 + 0.35 * (Hash01(plank, 0, seed + 5) - 0.5);
  const double streaks = 1.0 + 0.30 * (Hash01((x + plank * 137) / scaled(37), y / scaled(3), seed + 6) - 0.5);
  const double grain = 1.0 + 0.20 * (Hash01(x, y, seed + 7) - 0.5);
  const double glitter = (fx - kSunX) / 0.08;
  const double l = 0.11 * tone * streaks * grain * (0.55 + 0.9 * fx) * (1.0 + 2.5 * std::exp(-glitter * glitter));
  return {l, 0.68 * l, 0.40 * l};
}

Rgb QuayScene::radiance(int x, int y, int shot) const {
  if (!m_request.walker) return background(x, y);
  const SceneBox b = walker(shot);
  if (!b.contains(x, y)) return background(x, y);
  const int w = b.right - b.left, h = b.bottom - b.top;
  const int u = x - b.left, v = y - b.top;
  if (v < h / 8) {
    // The head, narrower than the shoulders.
    if (u < w / 4 || u >= w - w / 4) return background(x, y);
    return {0.42, 0.28, 0.20};
  }
  if (v < h / 2) {
    // The yellow jacket in the low sun, with a little texture of its own.
    const double t = 1.0 + 0.08 * (Hash01(u, v, m_request.seed + 8) - 0.5);
    return {0.95 * t, 0.78 * t, 0.10 * t};
  }
  // Dark trousers; the quay shows between the legs.
  if (v >= h * 3 / 5 && u >= w * 2 / 5 && u < w - w * 2 / 5) return background(x, y);
  return {0.025, 0.025, 0.045};
}

SyntheticExposure QuayScene::render(int shot) const {
  const uint64_t noiseSeed = (static_cast<uint64_t>(m_request.seed) << 8) + 151u * static_cast<uint64_t>(shot + 1);
  return RenderCameraShot(m_request.width, m_request.height, ev(shot), m_request.noise, noiseSeed, 16,
                          [&](int x, int y) { return radiance(x, y, shot); });
}

MoverLayout QuayScene::layout() const {
  return {m_request.width, m_request.height, m_request.count, m_request.master,
          [this](int shot) { return walker(shot); },
          [this](int shot, int x, int y) { return onJacket(shot, x, y); }};
}

std::vector<double> QuayScene::copyResidues(const std::function<double(int, int)> &picture,
                                            const std::function<double(int, int)> &clean) const {
  return CopyResidues(layout(), picture, clean);
}

double QuayScene::masterExcessShare(const std::function<double(int, int)> &picture,
                                    const std::function<double(int, int)> &clean) const {
  const int shot = m_request.master;
  const SceneBox b = walker(shot);
  double excess = 0.0, cleanLight = 0.0, trueExcess = 0.0, quay = 0.0;
  for (int y = std::max(0, b.top); y < std::min(m_request.height, b.bottom); ++y)
    for (int x = std::max(0, b.left); x < std::min(m_request.width, b.right); ++x) {
      if (!onJacket(shot, x, y)) continue;
      const Rgb with = radiance(x, y, shot), without = background(x, y);
      excess += picture(x, y) - clean(x, y);
      cleanLight += clean(x, y);
      trueExcess += (with.r + with.g + with.b - without.r - without.g - without.b) / 3.0;
      quay += (without.r + without.g + without.b) / 3.0;
    }
  if (quay <= 0.0 || trueExcess <= 0.0) return 0.0;
  return excess / (trueExcess * cleanLight / quay);
}

double QuayScene::deckAroundMasterDifference(const std::function<double(int, int)> &a,
                                             const std::function<double(int, int)> &b, int reach) const {
  const SceneBox d = deck();
  const MoverLayout walkers = layout();
  auto leftOut = [&](int x, int y) { return y < d.top + 16 || NearAnyBox(walkers, x, y, 12); };
  return LargestBlockDifference(walkers, d, reach, leftOut, a, b);
}

}  // namespace TestSupport
