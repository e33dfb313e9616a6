#pragma once
// A bracket of a quay at golden hour with a person walking across it,
// rendered the way a camera writes its shots: a wooden deck of warm planks
// with the grain of their wood, lit more strongly toward the low sun on the
// right; the water behind it and a warm sky with the sun's glow far
// brighter than the deck; a shed on the left whose open door is almost
// black. A narrow, tall walker in a yellow jacket stands a long step further
// to the right in every shot, and the master is the shot at -1 EV, not the
// middle one. Every shot goes through the sRGB curve with a mild noise.
// Everything is deterministic from the seed, and the same request without
// the walker gives the clean quay behind them.

#include <cstdint>

#include "tests/support/mover_measures.h"
#include "tests/support/synthetic_series.h"

namespace TestSupport {

struct QuayRequest {
  int width = 1200;
  int height = 800;
  int count = 5;           // shots at -(count-1)/2 * evStep ... +
  double evStep = 1.0;
  double noise = 0.003;    // standard deviation of the noise on the sRGB value (0..1)
  bool walker = true;      // false: the quay alone
  int walkerWidth = 44;    // pixels
  int walkerHeight = 300;
  int walkerStep = 250;    // pixels the walker goes to the right between two shots
  int master = 1;          // the shot the bracket takes as its master
  uint32_t seed = 17;
};

// The default request (1200 x 800) at another width, in the same
// proportions: the walker, the step and every part of the quay scaled.
QuayRequest QuayAtWidth(int width);

class QuayScene {
 public:
  explicit QuayScene(const QuayRequest &request);

  const QuayRequest &request() const { return m_request; }
  double ev(int shot) const;
  int masterShot() const { return m_request.master; }
  // The walker's box in a shot, and the yellow jacket within it (the
  // upper half below the head, without the arms' shade).
  SceneBox walker(int shot) const;
  bool onJacket(int shot, int x, int y) const;
  // The deck's band of the picture, the open door.
  SceneBox deck() const;
  SceneBox door() const;

  // The light at a pixel without the walker and with the walker as they
  // stand in `shot`: linear, 1.0 is the full scale of the 0 EV shot.
  Rgb background(int x, int y) const;
  Rgb radiance(int x, int y, int shot) const;

  // Shot `shot` through the sRGB curve with its own noise, 16 bits.
  SyntheticExposure render(int shot) const;

  // As CopyResidues, on every shot's jacket.
  std::vector<double> copyResidues(const std::function<double(int, int)> &picture,
                                   const std::function<double(int, int)> &clean) const;
  // The master's jacket in a linear picture (a 32-bit file) as a share of
  // its true excess over the quay: the mean excess of `picture` over `clean`
  // on the master's jacket, over the mean excess of the scene's light there
  // brought to the picture's scale (the light `clean` shows there over the
  // scene's quay). 1 when the picture holds the master's walker whole; a
  // merge that mixes the other shots' quay into them gives less.
  double masterExcessShare(const std::function<double(int, int)> &picture,
                           const std::function<double(int, int)> &clean) const;
  // As LargestBlockDifference, on the deck around the master's walker: the
  // deck's surface within `reach` pixels of that walker's box, leaving out
  // every shot's walker box (with a margin of 12 pixels) and the 16 rows
  // along the deck's far edge.
  double deckAroundMasterDifference(const std::function<double(int, int)> &a,
                                    const std::function<double(int, int)> &b, int reach) const;

 private:
  MoverLayout layout() const;
  // A length of the 1200-pixel-wide quay at this request's width.
  int scaled(double pixels) const;

  QuayRequest m_request;
};

}  // namespace TestSupport
