#pragma once
// A bracket of a sunlit street with a car driving across it, rendered the
// way a camera writes its shots: a mid-grey road with the fixed grain of
// asphalt and a few lane marks, a shaded pavement above it and a bright sky
// at the top, and a light car that stands a step further to the right in
// every shot. Every shot goes through the sRGB curve with a mild noise.
// Everything is deterministic from the seed, and the same request without
// the car gives the clean street behind it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/mover_measures.h"
#include "tests/support/synthetic_series.h"

namespace TestSupport {

struct StreetRequest {
  int width = 1200;
  int height = 800;
  int count = 5;           // shots at -(count-1)/2 * evStep ... +
  double evStep = 1.0;
  double noise = 0.003;    // standard deviation of the noise on the sRGB value (0..1)
  bool car = true;         // false: the street alone
  int carLength = 160;     // pixels
  int carHeight = 70;
  int carStep = 80;        // pixels the car drives to the right between two shots
  uint32_t seed = 5;
};

using StreetBox = SceneBox;

class StreetScene {
 public:
  explicit StreetScene(const StreetRequest &request);

  const StreetRequest &request() const { return m_request; }
  double ev(int shot) const;
  // The middle shot, which a bracket takes as its master.
  int middleShot() const { return (m_request.count - 1) / 2; }
  // The car's box in a shot; its body (the box without the windows and the
  // wheels) is lit by the sun at kBody.
  StreetBox car(int shot) const;
  bool onBody(int shot, int x, int y) const;
  // The road's band of the picture.
  StreetBox road() const;

  // The light at a pixel without the car and with the car as it stands in
  // `shot`: linear, 1.0 is the full scale of the 0 EV shot.
  Rgb background(int x, int y) const;
  Rgb radiance(int x, int y, int shot) const;

  // Shot `shot` through the sRGB curve with its own noise, 16 bits.
  SyntheticExposure render(int shot) const;

  // How much of every shot's car a picture of the street keeps: the mean
  // excess of `picture` over `clean` (the same output of the street without
  // the car) on the part of that shot's car body outside the middle shot's
  // car box, as a fraction of the mean excess on the middle shot's body.
  // `picture` and `clean` read a pixel's brightness (any scale, the same
  // for both). The middle shot's entry is 1.
  std::vector<double> copyResidues(const std::function<double(int, int)> &picture,
                                   const std::function<double(int, int)> &clean) const;
  // The largest difference between two pictures on the road around the
  // middle shot's car: means over blocks of 16 x 16 pixels of the road's
  // surface within `reach` pixels of that car's box, leaving out every
  // shot's car box, the lane marks (each with a margin of 12 pixels) and the
  // 16 rows along the pavement's edge.
  double roadAroundMasterDifference(const std::function<double(int, int)> &a,
                                    const std::function<double(int, int)> &b, int reach) const;

  static constexpr double kRoad = 0.16;  // the road's mean light
  static constexpr double kBody = 0.85;  // the car's sunlit body

 private:
  MoverLayout layout() const;

  StreetRequest m_request;
};

}  // namespace TestSupport
