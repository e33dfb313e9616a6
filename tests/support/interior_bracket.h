#pragma once
// A bracket of an interior of known radiance, written the way cameras write
// their pictures: a mid-grey wall, a table shadow and a dark corner below
// it, a lit window and a lamp far above it, and a red ball rolling across
// the wall between the shots. Every shot goes through the sRGB curve with a
// mild noise and is saved as JPEG (with the camera's EXIF exposure time) or
// as 16-bit TIFF. Everything is deterministic from the seed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/synthetic_series.h"

struct FIBITMAP;

namespace TestSupport {

struct InteriorRequest {
  int width = 900;
  int height = 600;
  int count = 5;          // shots at -(count-1)/2 * evStep ... +
  double evStep = 1.0;
  double noise = 0.004;   // standard deviation of the noise on the sRGB value (0..1)
  int ballDiameter = 0;   // pixels; 0: no ball
  int ballStep = 0;       // pixels the ball rolls to the right between two shots
  uint32_t seed = 7;
};

// A region of the interior, in pixels (right and bottom exclusive), and its
// light: linear, 1.0 is the full scale of the 0 EV shot.
struct InteriorRegion {
  std::string name;
  int left, top, right, bottom;
  double light;
};

class InteriorScene {
 public:
  explicit InteriorScene(const InteriorRequest &request);

  const InteriorRequest &request() const { return m_request; }
  // The wall first (every ratio refers to it), then the table shadow at
  // 1/15 and the corner at 1/150 of it, the window and the lamp; together
  // they span more than 2500:1.
  const std::vector<InteriorRegion> &regions() const { return m_regions; }
  double ev(int shot) const;
  // The light at a pixel without the ball (the surfaces' fixed grain of
  // +-5 % included) and with the ball as it is in `shot`.
  Rgb background(int x, int y) const;
  Rgb radiance(int x, int y, int shot) const;
  Rgb ballColour() const { return {0.60, 0.07, 0.05}; }
  // Centre of the ball in `shot` (pixels).
  double ballX(int shot) const;
  double ballY() const;

  // Shot `shot` through the sRGB curve with its own noise; 8 or 16 bits.
  SyntheticExposure render(int shot, int bitsPerChannel) const;

 private:
  InteriorRequest m_request;
  std::vector<InteriorRegion> m_regions;
};

// The sRGB curve of cameras and converters (linear light 0..1 to 0..1).
double SrgbEncode(double linear);

// A fixed pseudo-random value in [0, 1) of an integer position and a seed,
// and a standard normal value of one.
double Hash01(long long x, long long y, uint64_t seed);
double Gauss(long long x, long long y, uint64_t seed);

// One shot of width x height at `ev` as a camera writes it: the linear
// `light` of each pixel (1.0 the full scale at 0 EV) times 2^ev through the
// sRGB curve, plus a noise of standard deviation `noise` on the encoded
// value drawn from `noiseSeed`; 8 or 16 bits.
SyntheticExposure RenderCameraShot(int width, int height, double ev, double noise, uint64_t noiseSeed,
                                   int bitsPerChannel, const std::function<Rgb(int, int)> &light);

// The raw EXIF block ("Exif\0\0", little-endian TIFF header, IFD0 pointing
// to an EXIF IFD) of a shot at `ev`: exposure time 1/60 s at 0 EV, f/8.
std::vector<uint8_t> CameraExifBlock(double ev);
// Puts CameraExifBlock(ev) into the bitmap's raw EXIF model; false when
// FreeImage refuses it.
bool AttachCameraExif(FIBITMAP *bitmap, double ev);

// Writes an exposure as JPEG (quality 95, with the camera's EXIF record of
// `setup.ev`) or as 16-bit TIFF, through a temporary file renamed when
// complete; false on a write error.
bool WriteExposureFile(const SyntheticExposure &exposure, bool jpeg, const std::string &path);

}  // namespace TestSupport
