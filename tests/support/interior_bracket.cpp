/*
 * Builds a synthetic exposure bracket from a formula for the light at each pixel and writes shots
 * to disk. The scene's constructor turns fractions of the picture size into pixel regions; render
 * asks radiance, which blends the ball over background, for each pixel's light and lets
 * RenderCameraShot apply gain, sRGB curve and noise. WriteExposureFile stores the resulting
 * exposure. Randomness comes from hashes of position and seed instead of a running generator, so a
 * pixel's value doesn't depend on the order of evaluation.
 */
#include "tests/support/interior_bracket.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace TestSupport {

// Unsigned arithmetic wraps, so negative positions and large products are well defined. The top 53
// bits fill a double's mantissa exactly, which keeps the result below 1.
double Hash01(long long x, long long y, uint64_t seed) {
  uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^
               (seed + 0x165667B19E3779F9ull);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
}

// A standard normal value of a position (Box-Muller of two hashes).
double Gauss(long long x, long long y, uint64_t seed) {
  // The floor keeps the logarithm finite when the hash is 0; it also bounds the result to about
  // 7.4 standard deviations.
  const double u = std::max(1e-12, Hash01(x, y, seed));
  const double v = Hash01(x, y, seed ^ 0xA5A5A5A5DEADBEEFull);
  return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

namespace {

constexpr double kWall = 0.18;

void put16(std::vector<uint8_t> &b, unsigned v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t> &b, unsigned v) {
  put16(b, v & 0xFFFF);
  put16(b, (v >> 16) & 0xFFFF);
}

}  // namespace

InteriorScene::InteriorScene(const InteriorRequest &request) : m_request(request) {
  const int w = request.width, h = request.height;
  // Edges are fractions of the width and height, cut to whole pixels, so the layout scales with
  // the requested size.
  auto region = [&](const char *name, double l, double t, double r, double b, double light) {
    m_regions.push_back({name, static_cast<int>(l * w), static_cast<int>(t * h), static_cast<int>(r * w),
                         static_cast<int>(b * h), light});
  };
  region("wall", 0.05, 0.08, 0.35, 0.30, kWall);
  region("table shadow", 0.05, 0.62, 0.45, 0.95, kWall / 15.0);
  region("corner", 0.55, 0.62, 0.95, 0.95, kWall / 150.0);
  region("window", 0.62, 0.08, 0.92, 0.45, 1.6);
  region("lamp", 0.40, 0.08, 0.50, 0.20, 3.2);
}

// Dividing by 2.0 keeps the half step of an even count: 5 shots at step 1 run from -2 to +2, 4
// shots from -1.5 to +1.5.
double InteriorScene::ev(int shot) const { return (shot - (m_request.count - 1) / 2.0) * m_request.evStep; }

Rgb InteriorScene::background(int x, int y) const {
  double light = kWall;
  // Later regions lie over earlier ones; the wall region is wall anyway.
  for (const InteriorRegion &r : m_regions)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) light = r.light;
  // The hash takes no shot number, so this grain stays the same across the bracket, unlike the
  // camera noise.
  light *= 1.0 + 0.1 * (Hash01(x, y, m_request.seed) - 0.5);
  return {light, light, light};
}

// In shot 0 the ball's left edge lies at 5 % of the width.
double InteriorScene::ballX(int shot) const { return 0.05 * m_request.width + m_request.ballDiameter * 0.5 + shot * m_request.ballStep; }

double InteriorScene::ballY() const { return 0.48 * m_request.height; }

Rgb InteriorScene::radiance(int x, int y, int shot) const {
  Rgb c = background(x, y);
  if (m_request.ballDiameter <= 0) return c;
  const double dx = x + 0.5 - ballX(shot), dy = y + 0.5 - ballY();
  // Coverage of the pixel by the ball, measured from the pixel's centre: it ramps from 0 at the
  // rim to 1 one pixel inside. With radius 10, a distance of 9.4 gives 0.6, a soft edge of mostly
  // ball.
  const double a = std::clamp(m_request.ballDiameter * 0.5 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
  if (a <= 0.0) return c;
  const Rgb ball = ballColour();
  c.r = c.r * (1.0 - a) + ball.r * a;
  c.g = c.g * (1.0 - a) + ball.g * a;
  c.b = c.b * (1.0 - a) + ball.b * a;
  return c;
}

double SrgbEncode(double linear) {
  // Light above full scale clips here: the lamp's 3.2 encodes to 1.0 at 0 EV.
  const double l = std::clamp(linear, 0.0, 1.0);
  return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}

SyntheticExposure InteriorScene::render(int shot, int bitsPerChannel) const {
  // The shot number enters the seed so that shots of one bracket get different noise; with seed 7,
  // shot 0 uses 1792 + 101 = 1893.
  const uint64_t noiseSeed = (static_cast<uint64_t>(m_request.seed) << 8) + 101u * static_cast<uint64_t>(shot + 1);
  return RenderCameraShot(m_request.width, m_request.height, ev(shot), m_request.noise, noiseSeed, bitsPerChannel,
                          [&](int x, int y) { return radiance(x, y, shot); });
}

SyntheticExposure RenderCameraShot(int width, int height, double ev, double noise, uint64_t noiseSeed,
                                   int bitsPerChannel, const std::function<Rgb(int, int)> &light) {
  SyntheticExposure e;
  e.setup.ev = ev;
  e.width = width;
  e.height = height;
  // A depth other than 8 is taken as 16. rgb48 is filled either way, rgb8 just for 8 bits.
  e.bitsPerChannel = bitsPerChannel == 8 ? 8 : 16;
  const size_t n = static_cast<size_t>(e.width) * e.height * 3;
  e.rgb48.resize(n);
  if (e.bitsPerChannel == 8) e.rgb8.resize(n);
  const double gain = std::exp2(e.setup.ev);
  for (int y = 0; y < e.height; ++y)
    for (int x = 0; x < e.width; ++x) {
      const Rgb l = light(x, y);
      const double channel[3] = {l.r, l.g, l.b};
      const size_t o = (static_cast<size_t>(y) * e.width + x) * 3;
      for (int k = 0; k < 3; ++k) {
        // Three hash columns per pixel give red, green and blue separate noise.
        const double grain = noise * Gauss(static_cast<long long>(x) * 3 + k, y, noiseSeed);
        // The second clamp is needed because noise can push an encoded value outside 0..1, and the
        // rounding below relies on that range.
        const double v = std::clamp(SrgbEncode(channel[k] * gain) + grain, 0.0, 1.0);
        if (e.bitsPerChannel == 8) {
          const auto q = static_cast<uint8_t>(std::lround(v * 255.0));
          e.rgb8[o + k] = q;
          // 257 maps 8 bits onto the full 16-bit range: 255 becomes 65535.
          e.rgb48[o + k] = static_cast<uint16_t>(q * 257);
        } else {
          e.rgb48[o + k] = static_cast<uint16_t>(std::lround(v * 65535.0));
        }
      }
    }
  return e;
}

std::vector<uint8_t> CameraExifBlock(double ev) {
  unsigned num = 1, den = 60;
  // Brighter shots grow the numerator, darker ones the denominator, so both stay whole numbers: +2
  // EV gives 4/60, -2 EV gives 1/240.
  if (ev >= 0)
    num = static_cast<unsigned>(std::lround(std::exp2(ev)));
  else
    den = static_cast<unsigned>(std::lround(60.0 * std::exp2(-ev)));
  std::vector<uint8_t> b = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0};
  // Offsets count from the "II" mark, not from the start of the block, which has six bytes before
  // it.
  put32(b, 8);
  // IFD0 at 8: one entry, the EXIF IFD pointer.
  put16(b, 1);
  put16(b, 0x8769);
  put16(b, 4);
  put32(b, 1);
  // IFD0 takes 2 + 12 + 4 = 18 bytes from 8, hence 26. The next IFD, with two entries, takes 30
  // and ends at 56, where the rationals start. Adding an entry shifts these offsets.
  put32(b, 26);
  put32(b, 0);
  // EXIF IFD at 26: exposure time and f-number, rationals after it.
  put16(b, 2);
  put16(b, 0x829A);
  put16(b, 5);
  put32(b, 1);
  put32(b, 56);
  put16(b, 0x829D);
  put16(b, 5);
  put32(b, 1);
  put32(b, 64);
  put32(b, 0);
  put32(b, num);
  put32(b, den);
  put32(b, 8);
  put32(b, 1);
  return b;
}

bool AttachCameraExif(FIBITMAP *bitmap, double ev) {
  std::vector<uint8_t> block = CameraExifBlock(ev);
  FITAG *tag = FreeImage_CreateTag();
  if (!tag) return false;
  // Type, count and length must be set before the value, since FreeImage uses them to copy the
  // data.
  const bool ok = FreeImage_SetTagKey(tag, "ExifRaw") && FreeImage_SetTagType(tag, FIDT_BYTE) &&
                  FreeImage_SetTagCount(tag, static_cast<DWORD>(block.size())) &&
                  FreeImage_SetTagLength(tag, static_cast<DWORD>(block.size())) &&
                  FreeImage_SetTagValue(tag, block.data()) &&
                  FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, FreeImage_GetTagKey(tag), tag);
  // The bitmap holds its own copy of the tag, so this one is released on success and failure
  // alike.
  FreeImage_DeleteTag(tag);
  return ok;
}

bool WriteExposureFile(const SyntheticExposure &e, bool jpeg, const std::string &path) {
  FIBITMAP *bmp = jpeg ? FreeImage_Allocate(e.width, e.height, 24) : FreeImage_AllocateT(FIT_RGB16, e.width, e.height);
  if (!bmp) return false;
  for (int y = 0; y < e.height; ++y) {
    // FreeImage stores the bottom row first.
    BYTE *line = FreeImage_GetScanLine(bmp, e.height - 1 - y);
    for (int x = 0; x < e.width; ++x) {
      const size_t o = (static_cast<size_t>(y) * e.width + x) * 3;
      if (jpeg) {
        const auto byte = [&](int k) {
          // Rounds to the nearest 8-bit step, undoing the factor 257: 128 gives 0, 129 gives 1,
          // 65535 gives 255.
          return e.bitsPerChannel == 8 ? e.rgb8[o + k] : static_cast<BYTE>((e.rgb48[o + k] + 128) / 257);
        };
        line[x * 3 + FI_RGBA_RED] = byte(0);
        line[x * 3 + FI_RGBA_GREEN] = byte(1);
        line[x * 3 + FI_RGBA_BLUE] = byte(2);
      } else {
        auto *row = reinterpret_cast<FIRGB16 *>(line);
        row[x].red = e.rgb48[o];
        row[x].green = e.rgb48[o + 1];
        row[x].blue = e.rgb48[o + 2];
      }
    }
  }
  if (jpeg && !AttachCameraExif(bmp, e.setup.ev)) {
    FreeImage_Unload(bmp);
    return false;
  }
  // Written beside the target so that the rename stays in the same directory.
  const std::string temp = path + ".part";
  const bool saved = jpeg ? FreeImage_Save(FIF_JPEG, bmp, temp.c_str(), 95) != 0
                          : FreeImage_Save(FIF_TIFF, bmp, temp.c_str(), TIFF_NONE) != 0;
  FreeImage_Unload(bmp);
  // A failed save or rename leaves no partial file behind under the temporary name.
  if (!saved || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace TestSupport
