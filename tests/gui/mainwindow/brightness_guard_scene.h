#pragma once
// A quay at golden hour in a bracket, rendered the way a camera writes its
// shots: a warm evening sky at the top, a sunlit harbour front with a dark
// wooden door below it, and a deck of warm, grained planks with dark gaps
// across the lower half. A narrow, tall walker in a yellow jacket crosses
// the deck, a step further to the right in every shot. The bracket's master
// is a darker shot than the middle one, its -1 EV shot by default.
// Everything is deterministic from the seed, and the same request without
// the walker gives the quay behind it.

#include <cstdint>
#include <vector>

#include "tests/support/street_bracket.h"
#include "tests/support/synthetic_series.h"

namespace TestSupport {

struct GuardQuayRequest {
  int width = 1200;
  int height = 800;
  int count = 5;        // shots at -(count-1)/2 * evStep ... +
  double evStep = 1.0;
  int master = 1;       // the shot the bracket takes as its master (-1 EV)
  double noise = 0.003;  // standard deviation of the noise on the sRGB value (0..1)
  bool walker = true;   // false: the quay alone
  uint32_t seed = 11;
};

class GuardQuayScene {
 public:
  explicit GuardQuayScene(const GuardQuayRequest &request);

  const GuardQuayRequest &request() const { return m_request; }
  double ev(int shot) const;
  // The walker's box in a shot (about 0.035 of the width wide and 0.22 of
  // the height tall, a twenty-fourth of the width further right in every
  // shot; the master's stands in the middle of the deck).
  StreetBox walker(int shot) const;
  // The picture's areas: the sky, the harbour front's door, the deck.
  StreetBox sky() const;
  StreetBox door() const;
  StreetBox deck() const;

  // The light at a pixel without the walker and with the walker as it is in
  // `shot`: linear, 1.0 is the full scale of the 0 EV shot.
  Rgb background(int x, int y) const;
  Rgb radiance(int x, int y, int shot) const;

  // Shot `shot` through the sRGB curve with its own noise, 16 bits.
  SyntheticExposure render(int shot) const;

 private:
  GuardQuayRequest m_request;
};

}  // namespace TestSupport
