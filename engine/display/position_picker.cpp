/*
 * Draws the position picker as layers in an RGB48 scratch buffer, then packs the high bytes into
 * the ARGB32 destination in one final pass. The drawing order matters: later layers cover or blend
 * with earlier ones, and the curve view even rebuilds its grey picture from them. Lines share one
 * point walker and markers one stamping routine, each given a small function that decides how a
 * pixel is written. Points are fractions of the view, cleaned and limited once before the layers
 * use them.
 */
#include "engine/display/position_picker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/tables.h"
#include "engine/framework/spline.h"
#include "engine/primitives/resample.h"

namespace {

constexpr int kLineGrey = 52000;
constexpr unsigned short kMarkerRing = 0x3FFF;
constexpr unsigned short kMarkerFace = 0xFFFF;
constexpr unsigned short kGridEdge = 0xBFFF;

// The stride counts pixels, not bytes or samples. There is no bounds check here, so callers clip
// first.
inline unsigned short *pixelAt(unsigned short *buffer, int stride, int x, int y) {
  return buffer + (static_cast<size_t>(y) * stride + x) * 3;
}

inline unsigned short channel16(int v) { return static_cast<unsigned short>(std::clamp(v, 0, 65535)); }

// Calls put(x, y) for every point of the line that lies in the buffer.
template <typename Put>
void linePoints(int width, int height, float x0, float y0, float x1, float y1, Put put) {
  const float dx = x1 - x0, dy = y1 - y0;
  float length = std::sqrt(dx * dx + dy * dy);
  // Equal end points give length 1 and so a single point at the start. A length that is not a
  // number also becomes 1, and its points are then dropped by the range test below.
  if (!(length > 0.0f)) length = 1.0f;
  // A line far longer than any view (a hostile point record) is cut to what
  // can touch the buffer; the points keep their places.
  const float limit = 4.0f * (static_cast<float>(width) + static_cast<float>(height)) + 4096.0f;
  const int n = static_cast<int>(std::min(length, limit));
  // Points sit one unit apart, half a step in from the start. From (0,0) to (3,4) there are five,
  // the first in pixel (0,0) and the last in (2,3). A slanted line can hit one pixel twice: (0,0)
  // to (4,4) visits (1,1) two times.
  for (int k = 0; k < n; ++k) {
    const float t = static_cast<float>(k) + 0.5f;
    const float fx = x0 + t * dx / length, fy = y0 + t * dy / length;
    // Tested as floats before the cast, since converting a value outside int's range is undefined.
    // Written negated so that coordinates that are not numbers are skipped as well.
    if (!(fx > -1.0f && fy > -1.0f && fx < static_cast<float>(width) && fy < static_cast<float>(height))) continue;
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    if (x >= 0 && y >= 0) put(x, y);
  }
}

// Stamps a square of side 2 * size + 1 without its corners, the outline in the ring shade and the
// inside in the face shade. Size 2 touches 21 pixels, 12 ring and 9 face; size 0 is a single ring
// pixel. `mix` receives the old and the new channel value and returns what is stored.
template <typename Mix>
int drawMarker(int x, int y, int width, int height, int stride, int size, unsigned short *buffer, Mix mix) {
  if (!buffer) return -2;
  // With fewer than 3 pixels a side, the clamp limits below would cross.
  if (width < 3 || height < 3) return 0;
  // Pulls the centre at least one pixel inside the border, so a point far off the view still shows
  // a marker at the edge.
  x = std::clamp(x, 1, width - 2);
  y = std::clamp(y, 1, height - 2);
  size = std::max(0, size);
  for (int dy = -size; dy <= size; ++dy) {
    const int py = y + dy;
    if (py < 0 || py >= height) continue;
    for (int dx = -size; dx <= size; ++dx) {
      const int px = x + dx;
      if (px < 0 || px >= width) continue;
      const bool edgeX = dx == -size || dx == size, edgeY = dy == -size || dy == size;
      if (edgeX && edgeY && size > 0) continue;  // the four corners
      unsigned short *p = pixelAt(buffer, stride, px, py);
      const unsigned short value = edgeX || edgeY ? kMarkerRing : kMarkerFace;
      for (int c = 0; c < 3; ++c) p[c] = mix(p[c], value);
    }
  }
  return 0;
}

// Strip and curve tints of a curve kind (0..7).
struct KindTint {
  // Channel factors for the gradient strip, applied as (factor * n) >> 8.
  int strip[3];
  // Channels halved in the spline line, so kind 1, which halves green and blue, gives a reddish
  // one.
  bool halve[3];
};
KindTint tintOf(int kind) {
  // The double remainder also folds negative kinds into 0..3: -1 becomes 3. Kinds 4 to 7 reuse the
  // tints of 0 to 3.
  switch (((kind % 4) + 4) % 4) {
    case 1: return {{255, 96, 64}, {false, true, true}};
    case 2: return {{96, 255, 96}, {true, false, true}};
    case 3: return {{96, 96, 255}, {true, true, false}};
    default: return {{255, 255, 255}, {false, false, false}};
  }
}

float finiteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

// The marker comes after the two strokes so that it covers their crossing.
void crosshairAndMarker(unsigned short *work, int width, int height, float px, float py, int size) {
  MP_UI_DrawLine48(work, width, height, px, py - 8.0f, px, py + 8.0f, 0xFFFF, 0xFFFF, 0xFFFF);
  MP_UI_DrawLine48(work, width, height, px - 8.0f, py, px + 8.0f, py, 0xFFFF, 0xFFFF, 0xFFFF);
  MP_UI_DrawPointMarker48(static_cast<int>(px), static_cast<int>(py), width, height, width, size, work);
}

// Scales an RGB48 picture of side x side over the whole work buffer.
void scalePicture(const unsigned short *picture, int side, unsigned short *work, int width, int height) {
  const float s = static_cast<float>(side);
  MP_ResampleRGB48(static_cast<float>(width), static_cast<float>(height), static_cast<float>(width), s, s, 0.0f, 0.0f,
                   s, s, picture, work);
}

void drawCurveView(unsigned short *work, int width, int height, const float *pts, int kind, int diagonal) {
  // The tone curve is evaluated once for each high byte of luminance instead of once per pixel.
  // The even entries of pts are passed as one group of six and the odd entries as the other.
  float table[256];
  for (int i = 0; i < 256; ++i)
    table[i] = MP_cubicSpline(static_cast<float>(i) / 255.0f, pts[0], pts[2], pts[4], pts[6], pts[8], pts[10], pts[1],
                              pts[3], pts[5], pts[7], pts[9], pts[11], 1);
  float wr = 0.0f, wg = 0.0f, wb = 0.0f;
  MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
  // Weights become 14-bit fixed point, so 0.25 is 4096. The sums are 64-bit because three full
  // channels at weight 1 come to about 3.2e9, too much for a 32-bit int.
  const int64_t ir = static_cast<int64_t>(wr * 16384.0f), ig = static_cast<int64_t>(wg * 16384.0f),
                ib = static_cast<int64_t>(wb * 16384.0f);
  const size_t count = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < count; ++i) {
    unsigned short *p = work + 3 * i;
    const int64_t l = std::clamp<int64_t>((ir * p[0] + ig * p[1] + ib * p[2]) >> 14, 0, 65535);
    // The clamp above keeps l >> 8 within the 256 entries.
    const float t = table[l >> 8];
    // Nine tenths curve output and one tenth the original luminance, at half brightness so that
    // the lines drawn later stand out. With t = 0.5 and l = 0 the result is 14745.
    const int grey = static_cast<int>((t * 0.9f + static_cast<float>(l) / 65535.0f * 0.1f) * 32767.0f);
    p[0] = p[1] = p[2] = channel16(grey);
  }
  // Gradient strip in the bottom 12 rows (fewer in a smaller view).
  const KindTint tint = tintOf(kind);
  // Kinds 4 and up show a squared ramp without tick marks.
  const bool squared = kind >= 4;
  const int firstRow = std::max(0, height - 12);
  for (int j = 0; j < width; ++j) {
    const float f = static_cast<float>(j) / static_cast<float>(width);
    const int n = static_cast<int>((squared ? f * f : f) * 65535.0f);
    // Runs against the ramp so that it contrasts at both ends: 38911 where n is 0, and down
    // towards 6144 as n nears 65535.
    const unsigned short separator = channel16((77823 - n) >> 1);
    bool tick = false;
    if (!squared)
      for (int k = 1; k <= 10 && !tick; ++k)
        tick = j == static_cast<int>(static_cast<float>(k) * (static_cast<float>(width) / 11.0f));
    for (int r = firstRow; r < height; ++r) {
      unsigned short *p = pixelAt(work, width, j, r);
      // The first test draws the strip's top border. In a view under 12 rows high it matches no
      // row, so there the strip has only its ticks.
      if (r == height - 12 || tick) {
        p[0] = p[1] = p[2] = separator;
      } else {
        for (int c = 0; c < 3; ++c) p[c] = channel16((tint.strip[c] * n) >> 8);
      }
    }
  }
  // Row 0 is the top, so this runs from bottom left to top right, the line on which output equals
  // input.
  if (diagonal)
    MP_UI_DrawBlendLine48(work, width, height, 0.0f, static_cast<float>(height), static_cast<float>(width), 0.0f,
                          0xFFFF, 0xFFFF, 0xFFFF, 0.4f);
  // Comes last because it adds its own grid, the curve and the six point markers over the finished
  // background.
  MP_UI_DrawSplineCurve48(work, width, height, width, pts, kind);
}

}  // namespace

// Takes no stride: rows must be packed, `width` pixels each. Colours outside 0..65535 are clamped,
// and parts of the line outside the buffer are skipped.
int MP_UI_DrawLine48(unsigned short *buffer, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue) {
  if (!buffer) return -2;
  const unsigned short colour[3] = {channel16(red), channel16(green), channel16(blue)};
  linePoints(width, height, x0, y0, x1, y1, [&](int x, int y) {
    std::memcpy(pixelAt(buffer, width, x, y), colour, sizeof colour);
  });
  return 0;
}

int MP_UI_DrawThickLine48(unsigned short *buffer, int width, int height, float x0, float y0, float x1, float y1,
                          int red, int green, int blue) {
  if (!buffer) return -2;
  const unsigned short colour[3] = {channel16(red), channel16(green), channel16(blue)};
  // Each point stamps a 3 x 3 block clipped to the buffer. Overlapping blocks do no harm because
  // the colour is solid. Only points inside the buffer are stamped, so a line running just outside
  // leaves no edge behind.
  linePoints(width, height, x0, y0, x1, y1, [&](int x, int y) {
    for (int by = std::max(0, y - 1); by <= std::min(height - 1, y + 1); ++by)
      for (int bx = std::max(0, x - 1); bx <= std::min(width - 1, x + 1); ++bx)
        std::memcpy(pixelAt(buffer, width, bx, by), colour, sizeof colour);
  });
  return 0;
}

int MP_UI_DrawBlendLine48(unsigned short *buffer, int width, int height, float x0, float y0, float x1, float y1,
                          int red, int green, int blue, float opacity) {
  if (!buffer) return -2;
  const float colour[3] = {static_cast<float>(channel16(red)), static_cast<float>(channel16(green)),
                           static_cast<float>(channel16(blue))};
  // An opacity that is not finite counts as 0, which leaves the pixels as they were.
  const float a = std::clamp(finiteOr0(opacity), 0.0f, 1.0f);
  linePoints(width, height, x0, y0, x1, y1, [&](int x, int y) {
    unsigned short *p = pixelAt(buffer, width, x, y);
    // At opacity 0.4, white over a channel of 10000 gives 6000 + 26214 = 32214.
    for (int c = 0; c < 3; ++c) p[c] = channel16(static_cast<int>(static_cast<float>(p[c]) * (1.0f - a) + colour[c] * a));
  });
  return 0;
}

int MP_UI_DrawPointMarker48(int x, int y, int width, int height, int stride, int size, unsigned short *buffer) {
  return drawMarker(x, y, width, height, stride, size, buffer, [](unsigned short, unsigned short v) { return v; });
}

int MP_UI_DrawPointMarkerBlend48(int x, int y, int width, int height, int stride, int size, unsigned short *buffer,
                                 float opacity) {
  // The weight runs from 0 to 256 inclusive, so full opacity stores the marker value exactly and
  // zero keeps the old one. The products stay below 2^24 and fit an int.
  const int o = static_cast<int>(std::clamp(finiteOr0(opacity), 0.0f, 1.0f) * 256.0f);
  return drawMarker(x, y, width, height, stride, size, buffer, [o](unsigned short c, unsigned short v) {
    return static_cast<unsigned short>((o * v + (256 - o) * c) >> 8);
  });
}

// Draws n + 1 dotted lines each way, bounding n cells, with every second pixel set.
int MP_UI_DrawGrid48(unsigned short *buffer, int width, int height, int stride, int n) {
  if (!buffer) return -2;
  if (width <= 0 || height <= 0 || n <= 0) return 0;
  const auto dot = [&](int x, int y) {
    unsigned short *p = pixelAt(buffer, stride, x, y);
    if (x == 0 || y == 0 || x == width - 1 || y == height - 1) {
      p[0] = p[1] = p[2] = kGridEdge;
    } else {
      // 24575.625 is half of 49151.25, so inner dots are an even mix with nearly the shade of
      // kGridEdge. Black becomes 24575 and white 57343, so no clamp is needed.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>(static_cast<float>(p[c]) * 0.5f + 24575.625f);
    }
  };
  for (int i = 0; i <= n; ++i) {
    // Rows are counted from the bottom: height 101 with n = 5 gives 100, 80, 60, 40, 20 and 0.
    const int r = static_cast<int>(static_cast<float>(height - 1) -
                                   static_cast<float>(i) * static_cast<float>(height - 1) / static_cast<float>(n));
    const int c = static_cast<int>(static_cast<float>(i) * static_cast<float>(width - 1) / static_cast<float>(n));
    if (r >= 0 && r < height)
      for (int x = 0; x < width; x += 2) dot(x, r);
    if (c >= 0 && c < width)
      for (int y = 0; y < height; y += 2) dot(c, y);
  }
  return 0;
}

// `points` must hold six (x, y) pairs, twelve floats. The grid goes down first, then the curve,
// then the markers half transparent over both.
int MP_UI_DrawSplineCurve48(unsigned short *buffer, int width, int height, int stride, const float *points, int kind) {
  if (!buffer || !points) return -2;
  if (width <= 0 || height <= 0) return 0;
  MP_UI_DrawGrid48(buffer, width, height, stride, 5);
  const KindTint tint = tintOf(kind);
  // Three samples per column give steep stretches more points and so smaller gaps.
  const int samples = 3 * width;
  for (int i = 0; i < samples; ++i) {
    const float y = MP_cubicSpline(static_cast<float>(i) / static_cast<float>(samples), points[0], points[2],
                                   points[4], points[6], points[8], points[10], points[1], points[3], points[5],
                                   points[7], points[9], points[11], 0);
    int colour[3] = {kLineGrey, kLineGrey, kLineGrey};
    // Values that leave 0..1 change colour, bluish below and reddish above, since the clamp
    // further down draws them on the border rows, where they would otherwise look like ordinary
    // values. The tint's halving is applied on top.
    if (y < 0.0f) colour[0] = 16000, colour[1] = 16000, colour[2] = 52000;
    if (y > 1.0f) colour[0] = 52000, colour[1] = 22000, colour[2] = 16000;
    for (int c = 0; c < 3; ++c)
      if (tint.halve[c]) colour[c] >>= 1;
    const int column = std::min(width - 1, i / 3);
    // Turns the value upside down for a top-first buffer: with height 200, y = 0.25 lands on row
    // 150. A y of 0 gives 200, one row too far, and is clamped to 199. The clamp also comes before
    // the cast, so huge values convert safely.
    const float fr = static_cast<float>(height) - std::trunc(static_cast<float>(height) * finiteOr0(y));
    const int row = static_cast<int>(std::clamp(fr, 0.0f, static_cast<float>(height - 1)));
    for (int r = std::max(0, row - 1); r <= std::min(height - 1, row + 1); ++r) {
      unsigned short *p = pixelAt(buffer, stride, column, r);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>(colour[c]);
    }
  }
  const int size = MP_UI_GetPickerMarkerSize();
  for (int k = 0; k < 6; ++k) {
    // Limited before the casts below so that extreme points still fit an int; drawMarker then
    // pulls them to the view's edge.
    const float fx = std::clamp(static_cast<float>(width) * finiteOr0(points[2 * k]), -1e6f, 1e6f);
    const float fy = std::clamp(static_cast<float>(height) * finiteOr0(points[2 * k + 1]), -1e6f, 1e6f);
    MP_UI_DrawPointMarkerBlend48(static_cast<int>(fx), height - static_cast<int>(fy), width, height, stride, size,
                                 buffer, 0.5f);
  }
  return 0;
}

int MP_UI_DrawPositionPickerImage(int sourceWidth, int sourceHeight, const unsigned short *source, int width,
                                  int height, uint32_t *destination, const float *points, int fillRed, int fillGreen,
                                  int fillBlue, int fill, int showImage, int marker, int line, int triangle,
                                  int curve, int colorTarget, int markerStyle, int curveKind, int diagonal) {
  if (!destination || !points || width <= 0 || height <= 0) return -2;
  size_t bytes = 0;
  // Six bytes are one RGB48 pixel. Each failure up to the scratch request returns before the
  // destination is touched.
  if (!MP_PixelBytes(width, height, 6, &bytes)) return -2;
  auto *work = static_cast<unsigned short *>(MP_UI_GetScratchBuffer(bytes));
  if (!work) return -2;
  // Layers that blend read what is already there, so the buffer has to start from a known black.
  std::memset(work, 0, bytes);
  const size_t count = static_cast<size_t>(width) * height;
  float pts[12];
  // All twelve values are read whichever layers are on, so callers must supply the full record.
  // The limit of 1e4 lets the later products with the view size fit an int up to about 200000
  // pixels a side.
  for (int k = 0; k < 12; ++k) pts[k] = std::clamp(finiteOr0(points[k]), -1e4f, 1e4f);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const int size = MP_UI_GetPickerMarkerSize();
  // Here y counts down from the top of the view, unlike the curve's markers, which count up from
  // the bottom.
  const auto markerAt = [&](int k) {
    MP_UI_DrawPointMarker48(static_cast<int>(w * pts[2 * k]), static_cast<int>(h * pts[2 * k + 1]), width, height,
                            width, size, work);
  };

  if (fill) {
    const unsigned short colour[3] = {channel16(fillRed), channel16(fillGreen), channel16(fillBlue)};
    for (size_t i = 0; i < count; ++i) std::memcpy(work + 3 * i, colour, sizeof colour);
  }
  // The resampled picture goes over the fill colour; without a usable source the fill, or black,
  // stays visible.
  if (showImage && source && sourceWidth > 0 && sourceHeight > 0)
    MP_ResampleRGB48(w, h, w, static_cast<float>(sourceWidth), static_cast<float>(sourceHeight), 0.0f, 0.0f,
                     static_cast<float>(sourceWidth), static_cast<float>(sourceHeight), source, work);
  if (marker) {
    MP_UI_DrawGrid48(work, width, height, width, 4);
    const float px = w * pts[0], py = h * pts[1];
    switch (markerStyle) {
      case 1: {
        constexpr float kPi = 3.14159265358979f;
        // Sixty-four black rays of length 9 form a disc, and sixteen white ones then make a star
        // on it. In the other order the black rays would cover the star.
        for (int k = 0; k < 64; ++k) {
          const float a = static_cast<float>(k) * kPi / 32.0f;
          MP_UI_DrawLine48(work, width, height, px + std::trunc(9.0f * std::sin(a)), py + std::trunc(9.0f * std::cos(a)),
                           px, py, 0, 0, 0);
        }
        for (int k = 0; k < 16; ++k) {
          const float a = static_cast<float>(k) * kPi / 8.0f;
          MP_UI_DrawLine48(work, width, height, px + std::trunc(9.0f * std::sin(a)), py + std::trunc(9.0f * std::cos(a)),
                           px, py, 0xFFFF, 0xFFFF, 0xFFFF);
        }
        break;
      }
      case 2:
        // The picture spans the whole view and replaces the grid drawn above, so the crosshair has
        // to follow it.
        scalePicture(MP_PositionPickerPicture, MP_POSITIONPICKER_SIZE, work, width, height);
        crosshairAndMarker(work, width, height, px, py, size);
        break;
      case 3:
        MP_UI_DrawThickLine48(work, width, height, 0.0f, py, w, py, kLineGrey, kLineGrey, kLineGrey);
        crosshairAndMarker(work, width, height, px, py, size);
        break;
      case 0:
        crosshairAndMarker(work, width, height, px, py, size);
        break;
      default:
        break;
    }
  }
  if (line) {
    MP_UI_DrawGrid48(work, width, height, width, 4);
    const float ax = w * pts[0], ay = h * pts[1], bx = w * pts[2], by = h * pts[3];
    const float dx = bx - ax, dy = by - ay;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0f) {  // two equal points have no direction
      // Scales the direction to 1000 pixels, by which the line is extended past both points. From
      // (100,100) to (103,104) the length is 5 and e is 200, so the line runs from (-500,-700) to
      // (703,904); the part outside is clipped.
      const float e = 1000.0f / length;
      MP_UI_DrawThickLine48(work, width, height, ax - e * dx, ay - e * dy, bx + e * dx, by + e * dy, kLineGrey,
                            kLineGrey, kLineGrey);
    }
    markerAt(0);
    markerAt(1);
  }
  if (triangle) {
    for (int k = 0; k < 3; ++k) {
      // The remainder closes the outline: 0 to 1, 1 to 2, 2 to 0. Markers wait until all sides are
      // drawn so that no side crosses them.
      const int m = (k + 1) % 3;
      MP_UI_DrawLine48(work, width, height, w * pts[2 * k], h * pts[2 * k + 1], w * pts[2 * m], h * pts[2 * m + 1],
                       kLineGrey, kLineGrey, kLineGrey);
    }
    for (int k = 0; k < 3; ++k) markerAt(k);
  }
  // Reads the layers drawn so far as its picture, so moving it earlier would change what the curve
  // is shown on.
  if (curve) drawCurveView(work, width, height, pts, curveKind, diagonal);
  if (colorTarget) {
    scalePicture(MP_ColorWheelPicture, MP_COLORWHEEL_SIZE, work, width, height);
    // In this layer entries 2 to 4 of the points are a colour in 0..1, not positions; only the
    // first pair places the crosshair.
    const unsigned short colour[3] = {channel16(static_cast<int>(std::clamp(pts[2], 0.0f, 1.0f) * 65535.0f)),
                                      channel16(static_cast<int>(std::clamp(pts[3], 0.0f, 1.0f) * 65535.0f)),
                                      channel16(static_cast<int>(std::clamp(pts[4], 0.0f, 1.0f) * 65535.0f))};
    // A diamond with |dx| + |dy| <= 30 is centred on each corner pixel and clipped, leaving a
    // triangular swatch of the chosen colour. Ten rows in from a corner it still reaches 20
    // columns past it.
    const int corners[4][2] = {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}};
    for (const auto &corner : corners)
      for (int dy = -30; dy <= 30; ++dy)
        for (int dx = -30 + std::abs(dy); dx <= 30 - std::abs(dy); ++dx) {
          const int x = corner[0] + dx, y = corner[1] + dy;
          if (x >= 0 && y >= 0 && x < width && y < height) std::memcpy(pixelAt(work, width, x, y), colour, sizeof colour);
        }
    crosshairAndMarker(work, width, height, w * pts[0], h * pts[1], size);
  }
  // The destination is packed, `width` words a row, and written only here, so it receives finished
  // pixels and no intermediate layers.
  for (size_t i = 0; i < count; ++i) {
    const unsigned short *p = work + 3 * i;
    destination[i] = 0xFF000000u | static_cast<uint32_t>(p[0] >> 8) << 16 | static_cast<uint32_t>(p[1] >> 8) << 8 |
                     static_cast<uint32_t>(p[2] >> 8);
  }
  return 0;
}
