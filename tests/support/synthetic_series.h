#pragma once
// Bracketed exposure series rendered from a known synthetic radiance map.
//
// The scene is a continuous function of position, so every exposure can be
// rendered exactly at any shift and rotation, and a test can compute what
// any pixel must hold. Everything is deterministic from the seed.

#include <cstdint>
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

 private:
  struct Disc {
    double cx, cy, radius;
    Rgb colour;
  };
  int m_width, m_height;
  uint32_t m_seed;
  double m_phase[6];
  double m_grain = 0.0;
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
  uint32_t seed = 1;
  double grain = 0.0;       // SyntheticScene::setGrain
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
// others get shifts and rotations drawn from the seed within the limits.
SyntheticSeries RenderSeries(const SeriesRequest &request);

}  // namespace TestSupport
