#pragma once
// Bracketed exposure series rendered from a known synthetic radiance map.
//
// The scene is a continuous function of position, so every exposure can be
// rendered exactly at any shift and rotation, and a test can compute what
// any pixel must hold. Everything is deterministic from the seed.

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// Radiance of the scene: linear light, 1.0 is the brightness that a 0 EV
// exposure renders at full scale. Values range from about 1/64 to 64.
class SyntheticScene {
 public:
  SyntheticScene(int width, int height, uint32_t seed);

  int width() const { return m_width; }
  int height() const { return m_height; }
  uint32_t seed() const { return m_seed; }

  Rgb radiance(double x, double y) const;

  // Pixel-scale grain: from now on the radiance is multiplied by
  // 1 + amplitude * (n - 0.5), n a fixed pseudo-random value 0..1 per unit
  // square of the scene. 0 (the default) leaves the scene smooth.
  void setGrain(double amplitude) { m_grain = amplitude; }
  double grain() const { return m_grain; }

  // The background's brightness ramp runs from 2^low at the left edge to
  // 2^high at the right edge (default -4 .. +4, eight stops).
  void setRamp(double lowStops, double highStops) {
    m_rampLow = lowStops;
    m_rampHigh = highStops;
  }

 private:
  struct Disc {
    double cx, cy, radius;
    Rgb colour;
  };
  int m_width, m_height;
  uint32_t m_seed;
  double m_phase[6];
  double m_grain = 0.0;
  double m_rampLow = -4.0;
  double m_rampHigh = 4.0;
  std::vector<Disc> m_discs;
};

// Where one exposure sits relative to the scene: a scene point p appears in
// the exposure at R(rotation) * (p - c) + c + (shiftX, shiftY), c being the
// picture centre and R(a) = [[cos a, -sin a], [sin a, cos a]] in picture
// coordinates (x right, y down); rotation in degrees.
struct ExposureSetup {
  double ev = 0.0;
  double shiftX = 0.0;
  double shiftY = 0.0;
  double rotationDeg = 0.0;
};

struct SyntheticExposure {
  ExposureSetup setup;
  int width = 0;
  int height = 0;
  int bitsPerChannel = 16;
  // Interleaved RGB, rows top first. For 8-bit exposures rgb8 holds the
  // picture and rgb48 the same values shifted left by 8.
  std::vector<uint8_t> rgb8;
  std::vector<uint16_t> rgb48;
};

struct SeriesRequest {
  int width = 640;
  int height = 480;
  int count = 3;            // 3 to 7
  int bitsPerChannel = 16;  // 8 or 16
  double evStep = 2.0;      // exposures at -(count-1)/2 * step ... +
  double maxShift = 0.0;    // largest shift in pixels, exposure 0 (master) never moves
  double maxRotationDeg = 0.0;
  // Smallest size of each shift component and of each turn (0: any size up
  // to the largest); with them every moved exposure moves by minShift to
  // maxShift pixels on both axes and turns by minRotationDeg to
  // maxRotationDeg degrees, either way.
  double minShift = 0.0;
  double minRotationDeg = 0.0;
  uint32_t seed = 1;
  double grain = 0.0;       // SyntheticScene::setGrain
  double rampLowStops = -4.0;  // SyntheticScene::setRamp
  double rampHighStops = 4.0;
};

struct SyntheticSeries {
  SyntheticScene scene;
  std::vector<SyntheticExposure> exposures;
};

// Camera response used for rendering: linear light scaled by 2^ev, clipped
// to 0..1, then a display gamma of 2.2.
double ResponseCurve(double linear);

// The exact value of one channel at pixel (x, y) of an exposure, before
// quantisation (0..1).
Rgb ExpectedPixel(const SyntheticScene &scene, const ExposureSetup &setup, int x, int y);

SyntheticExposure RenderExposure(const SyntheticScene &scene, const ExposureSetup &setup, int bitsPerChannel);

// An object that is not part of the scene and sits in one exposure only (it
// moved between the shots): a square of size x size pixels from (left, top)
// covered with a pseudo-random pattern (from `seed`) of radiance between
// 0.1 x and 1 x `radiance`, rendered at the exposure's EV into rgb48 (and
// rgb8 for 8-bit exposures). Pixels outside the picture are skipped.
void PaintMovingObject(SyntheticExposure &exposure, int left, int top, int size, double radiance, uint32_t seed);

// Renders a series; the middle exposure has no shift or rotation, the
// others get whole-pixel shifts and rotations drawn from the seed within the
// limits.
SyntheticSeries RenderSeries(const SeriesRequest &request);

// The known placement of every exposure of a rendered series, as a text
// file that tools can read back without the scene:
//
//   size <width> <height>
//   exposure <file name> <ev> <shiftX> <shiftY> <rotationDeg>
//
// one "exposure" line per exposure in series order (darkest first); lines
// starting with '#' are comments. The file name is the file's own name
// without folder (no white space), "-" when none was given.
struct SeriesTruth {
  int width = 0;
  int height = 0;
  std::vector<std::string> names;
  std::vector<ExposureSetup> setups;
};

// Writes the truth of `series` (names[i] for exposure i, "-" where missing)
// through a temporary file renamed when complete; false on a write error.
bool WriteSeriesTruth(const SyntheticSeries &series, const std::vector<std::string> &names, const std::string &path);
// Reads a truth file; false (and `error` set) for a missing file, a line it
// does not understand, a size without pixels or no exposure at all.
bool ReadSeriesTruth(const std::string &path, SeriesTruth *truth, std::string *error);

// Where the point at (x, y) of an exposure placed like `from` appears in an
// exposure placed like `to` (both of a width x height picture).
void MapBetweenExposures(const ExposureSetup &from, const ExposureSetup &to, int width, int height, double x,
                         double y, double *toX, double *toY);

}  // namespace TestSupport
