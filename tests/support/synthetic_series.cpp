/*
 * Renders exposure series of a made-up scene whose true placement is known, and stores that
 * placement as text. The scene is a function of continuous position, so a shifted or turned
 * exposure samples it directly instead of resampling a finished picture. RenderSeries picks a
 * setup for each shot, RenderExposure walks the pixels, and ExpectedPixel maps each one back to
 * the scene, applies the exposure gain and then the response curve. PaintMovingObject alters an
 * exposure that is already rendered. WriteSeriesTruth and ReadSeriesTruth share one line format,
 * and MapBetweenExposures uses the same placement rule as ExpectedPixel, so these must change
 * together.
 */
#include "tests/support/synthetic_series.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>

namespace TestSupport {

namespace {
// A fixed pseudo-random value 0..1 of an integer position.
double Hash01(long long x, long long y, uint32_t seed) {
  // Negative positions wrap to large unsigned values, which is well defined, so points left of or
  // above the picture hash as well.
  uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^
               (static_cast<uint64_t>(seed) + 0x165667B19E3779F9ull);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  // Keeps the top 53 bits, which a double holds exactly, so the result can be 0 but stays below 1.
  return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
}
}  // namespace

// Every random value comes from one generator in a fixed order: phases, disc count, then each
// disc's centre, radius, level and colour. Adding or moving a draw changes the scene of every
// seed.
SyntheticScene::SyntheticScene(int width, int height, uint32_t seed)
    : m_width(width), m_height(height), m_seed(seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (double &phase : m_phase) phase = unit(rng) * 2.0 * std::numbers::pi;
  const int discs = 6 + static_cast<int>(rng() % 5);
  const double scale = std::min(width, height);
  for (int i = 0; i < discs; ++i) {
    Disc d;
    d.cx = unit(rng) * width;
    d.cy = unit(rng) * height;
    // A radius is 4 to 16 percent of the shorter side: 32 to 128 pixels when that side is 800.
    d.radius = (0.04 + 0.12 * unit(rng)) * scale;
    // Some discs are light sources far above the exposure range of the
    // middle exposure, some are deep shadows.
    const double level = std::exp2(-6.0 + 12.0 * unit(rng));
    d.colour = {level * (0.6 + 0.4 * unit(rng)), level * (0.6 + 0.4 * unit(rng)),
                level * (0.6 + 0.4 * unit(rng))};
    m_discs.push_back(d);
  }
}

// Also defined outside the picture, where the ramp and texture simply continue, so shifted and
// rotated exposures need no border handling.
Rgb SyntheticScene::radiance(double x, double y) const {
  const double u = x / std::max(1, m_width);
  const double v = y / std::max(1, m_height);
  // Background: a horizontal brightness ramp (eight stops unless set
  // otherwise) with a fine texture, so that every region has detail for
  // alignment.
  const double ramp = std::exp2(m_rampLow + (m_rampHigh - m_rampLow) * u);
  const double texture = 1.0 + 0.25 * std::sin(x * 0.37 + m_phase[0]) * std::sin(y * 0.29 + m_phase[1]) +
                         0.15 * std::sin((x + y) * 0.11 + m_phase[2]);
  Rgb c{ramp * texture * (0.8 + 0.2 * std::sin(v * 5.0 + m_phase[3])),
        ramp * texture * (0.8 + 0.2 * std::sin(v * 4.0 + m_phase[4])),
        ramp * texture * (0.8 + 0.2 * std::sin(v * 3.0 + m_phase[5]))};
  // Discs are opaque and drawn in order, so a later one covers an earlier one where they overlap.
  for (const Disc &d : m_discs) {
    const double dx = x - d.cx, dy = y - d.cy;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (dist < d.radius) {
      // Soft one-pixel rim keeps the map continuous.
      const double a = std::clamp(d.radius - dist, 0.0, 1.0);
      // With a radius of 50 and a distance of 49.6, a is 0.4: 40 percent disc and 60 percent of
      // what lies beneath.
      c.r = c.r * (1 - a) + d.colour.r * a;
      c.g = c.g * (1 - a) + d.colour.g * a;
      c.b = c.b * (1 - a) + d.colour.b * a;
    }
  }
  // The grain is constant within a one-pixel cell of the scene, not of the exposure, so it moves
  // with the placement. A grain of 0.2 scales the light by 0.9 to 1.1.
  if (m_grain > 0.0) {
    const double g = 1.0 + m_grain * (Hash01(static_cast<long long>(std::floor(x)), static_cast<long long>(std::floor(y)),
                                             m_seed) - 0.5);
    c.r *= g, c.g *= g, c.b *= g;
  }
  return c;
}

// Light above full scale clips to 1 as in an overexposed shot; 0.5 becomes about 0.73.
double ResponseCurve(double linear) { return std::pow(std::clamp(linear, 0.0, 1.0), 1.0 / 2.2); }

Rgb ExpectedPixel(const SyntheticScene &scene, const ExposureSetup &setup, int x, int y) {
  // Invert the placement: exposure point q = R (p - c) + c + s, so
  // p = R^-1 (q - c - s) + c. Pixel centres sit at +0.5.
  const double cx = scene.width() * 0.5, cy = scene.height() * 0.5;
  const double qx = x + 0.5 - cx - setup.shiftX;
  const double qy = y + 0.5 - cy - setup.shiftY;
  // The angle is negated because this undoes the rotation. Without rotation, in a picture 100 wide
  // with shiftX 10, pixel 60 gives qx = 0.5 and reads the scene at 50.5.
  const double a = -setup.rotationDeg * std::numbers::pi / 180.0;
  const double px = std::cos(a) * qx - std::sin(a) * qy + cx;
  const double py = std::sin(a) * qx + std::cos(a) * qy + cy;
  const Rgb rad = scene.radiance(px, py);
  const double gain = std::exp2(setup.ev);
  return {ResponseCurve(rad.r * gain), ResponseCurve(rad.g * gain), ResponseCurve(rad.b * gain)};
}

SyntheticExposure RenderExposure(const SyntheticScene &scene, const ExposureSetup &setup, int bitsPerChannel) {
  SyntheticExposure e;
  e.setup = setup;
  e.width = scene.width();
  e.height = scene.height();
  // Any depth other than 8 is treated as 16, and rgb8 is filled only for 8.
  e.bitsPerChannel = bitsPerChannel == 8 ? 8 : 16;
  const size_t n = static_cast<size_t>(e.width) * e.height * 3;
  e.rgb48.resize(n);
  if (e.bitsPerChannel == 8) e.rgb8.resize(n);
  for (int y = 0; y < e.height; ++y) {
    for (int x = 0; x < e.width; ++x) {
      const Rgb v = ExpectedPixel(scene, setup, x, y);
      const double ch[3] = {v.r, v.g, v.b};
      const size_t o = (static_cast<size_t>(y) * e.width + x) * 3;
      for (int k = 0; k < 3; ++k) {
        if (e.bitsPerChannel == 8) {
          const auto q = static_cast<uint8_t>(std::lround(ch[k] * 255.0));
          e.rgb8[o + k] = q;
          // The 16-bit copy keeps only the 8-bit steps, so white is 65280 here, not 65535.
          e.rgb48[o + k] = static_cast<uint16_t>(q << 8);
        } else {
          e.rgb48[o + k] = static_cast<uint16_t>(std::lround(ch[k] * 65535.0));
        }
      }
    }
  }
  return e;
}

// The square is clipped to the picture and placed in the exposure's own pixels, ignoring its shift
// and rotation. Its texture depends on the pixel position, not on the object's corner, so the
// pattern does not travel with the object.
void PaintMovingObject(SyntheticExposure &exposure, int left, int top, int size, double radiance, uint32_t seed) {
  // Uses the shot's own gain, so one radiance brightens and clips across the series like the scene
  // does.
  const double gain = std::exp2(exposure.setup.ev);
  for (int y = std::max(0, top); y < std::min(exposure.height, top + size); ++y)
    for (int x = std::max(0, left); x < std::min(exposure.width, left + size); ++x) {
      const double v = ResponseCurve(radiance * (0.1 + 0.9 * Hash01(x, y, seed ^ 0x5bd1e995u)) * gain);
      const size_t o = (static_cast<size_t>(y) * exposure.width + x) * 3;
      for (int k = 0; k < 3; ++k) {
        if (exposure.bitsPerChannel == 8) {
          const auto q = static_cast<uint8_t>(std::lround(v * 255.0));
          exposure.rgb8[o + k] = q;
          exposure.rgb48[o + k] = static_cast<uint16_t>(q << 8);
        } else {
          exposure.rgb48[o + k] = static_cast<uint16_t>(std::lround(v * 65535.0));
        }
      }
    }
}

SyntheticSeries RenderSeries(const SeriesRequest &request) {
  SyntheticSeries series{SyntheticScene(request.width, request.height, request.seed), {}};
  // Grain and ramp must be set before the loop, since each exposure samples the scene as it is
  // rendered.
  series.scene.setGrain(request.grain);
  series.scene.setRamp(request.rampLowStops, request.rampHighStops);
  const int count = std::clamp(request.count, 1, 19);
  std::mt19937 rng(request.seed * 2654435761u + 17u);
  std::uniform_real_distribution<double> signedUnit(-1.0, 1.0);
  // For an even count the middle is the lower one: 4 shots at step 1 get -1, 0, 1 and 2 EV.
  const int middle = (count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    ExposureSetup setup;
    setup.ev = (i - middle) * request.evStep;
    // The middle shot takes no draws and keeps the default placement, as the reference of the
    // series.
    if (i != middle) {
      // A draw of -1..1 scaled into +-(lowest .. highest); with lowest 0 the
      // draw is scaled as it is, so older series stay the same.
      const auto draw = [&](double lowest, double highest) {
        const double u = signedUnit(rng);
        if (lowest <= 0.0) return u * highest;
        // With limits 2 and 10, a draw of -0.5 gives 2 + 0.5 * 8 = 6, returned as -6. A highest
        // below the lowest yields the lowest.
        const double size = lowest + std::fabs(u) * std::max(0.0, highest - lowest);
        return u < 0.0 ? -size : size;
      };
      setup.shiftX = std::round(draw(request.minShift, request.maxShift));
      setup.shiftY = std::round(draw(request.minShift, request.maxShift));
      setup.rotationDeg = draw(request.minRotationDeg, request.maxRotationDeg);
    }
    series.exposures.push_back(RenderExposure(series.scene, setup, request.bitsPerChannel));
  }
  return series;
}

// Writes to a side file and renames it at the end, so a failed write leaves an earlier file at
// path as it was.
bool WriteSeriesTruth(const SyntheticSeries &series, const std::vector<std::string> &names, const std::string &path) {
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::trunc);
    if (!out) return false;
    out << "# placement of each exposure: a scene point p lies at R(rotationDeg) (p - c) + c + shift,\n"
        << "# c the picture centre, x right and y down\n";
    out << "size " << series.scene.width() << ' ' << series.scene.height() << '\n';
    char line[512];
    for (size_t i = 0; i < series.exposures.size(); ++i) {
      const ExposureSetup &s = series.exposures[i].setup;
      // The reader splits on blanks, so a name must contain none; the dash keeps the field count
      // right for an unnamed exposure.
      const std::string name = i < names.size() && !names[i].empty() ? names[i] : std::string("-");
      std::snprintf(line, sizeof line, "exposure %s %.3f %.6f %.6f %.8f\n", name.c_str(), s.ev, s.shiftX, s.shiftY,
                    s.rotationDeg);
      out << line;
    }
    // Pushes buffered data out so that a write error shows in the stream state tested next.
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

// Parses into a local value, so truth is untouched on failure. Both truth and error may be null.
bool ReadSeriesTruth(const std::string &path, SeriesTruth *truth, std::string *error) {
  auto fail = [error](const std::string &message) {
    if (error) *error = message;
    return false;
  };
  std::ifstream in(path);
  if (!in) return fail("cannot read " + path);
  SeriesTruth t;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string key;
    if (!(words >> key) || key[0] == '#') continue;
    if (key == "size") {
      if (!(words >> t.width >> t.height) || t.width <= 0 || t.height <= 0)
        return fail(path + ":" + std::to_string(number) + ": a size needs two positive numbers");
    } else if (key == "exposure") {
      std::string name;
      ExposureSetup s;
      if (!(words >> name >> s.ev >> s.shiftX >> s.shiftY >> s.rotationDeg) || !std::isfinite(s.shiftX) ||
          !std::isfinite(s.shiftY) || !std::isfinite(s.rotationDeg))
        return fail(path + ":" + std::to_string(number) + ": an exposure needs a name and four numbers");
      t.names.push_back(name);
      t.setups.push_back(s);
    } else {
      return fail(path + ":" + std::to_string(number) + ": unknown line \"" + key + "\"");
    }
  }
  // Catches a file without a size line; a bad size line has already failed above.
  if (t.width <= 0 || t.height <= 0) return fail(path + ": no size");
  if (t.setups.empty()) return fail(path + ": no exposure");
  if (truth) *truth = std::move(t);
  return true;
}

// Takes continuous coordinates, so a pixel's centre is passed as x + 0.5. With no rotation, a from
// shift of 3 and a to shift of 10, x = 100 maps to 107. toX and toY must not be null.
void MapBetweenExposures(const ExposureSetup &from, const ExposureSetup &to, int width, int height, double x,
                         double y, double *toX, double *toY) {
  // Back to the scene through `from`, then forward through `to`.
  const double cx = width * 0.5, cy = height * 0.5;
  const double qx = x - cx - from.shiftX, qy = y - cy - from.shiftY;
  const double a = -from.rotationDeg * std::numbers::pi / 180.0;
  // The point stays relative to the centre here, because the forward rotation turns about that
  // same centre.
  const double px = std::cos(a) * qx - std::sin(a) * qy;
  const double py = std::sin(a) * qx + std::cos(a) * qy;
  const double b = to.rotationDeg * std::numbers::pi / 180.0;
  *toX = std::cos(b) * px - std::sin(b) * py + cx + to.shiftX;
  *toY = std::sin(b) * px + std::cos(b) * py + cy + to.shiftY;
}

}  // namespace TestSupport
