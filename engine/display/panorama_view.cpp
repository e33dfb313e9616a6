/*
 * Renders a perspective view of a panorama in tiles. The entry point checks its input, packs the
 * camera and buffers into one job record and cuts the view into row bands, which run on the pool
 * or on the calling thread. Each band projects the corners of its tiles and chooses between cheap
 * interpolation and projecting each pixel. The bands share the job read-only and write separate
 * rows, so they need no locking.
 */
#include "engine/display/panorama_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/masked_blend.h"

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kPi = 3.14159265358979323846f;

struct SourcePos {
  float x, y;
};

// The exact projection of view row r, column k onto the source.
SourcePos project(const MP_PanoramaViewJob &job, float r, float k) {
  const float a = -1.0f / job.zoom + (2.0f / job.zoom) * k / static_cast<float>(job.viewW);
  const float b = -0.5f / job.zoom + (1.0f / job.zoom) * r / static_cast<float>(job.viewH);
  // The three terms lie along perpendicular directions, so the 0.7 part keeps the vector's length
  // from reaching zero in the division below.
  const float X = job.sinYaw * job.sinPitch * b + job.cosYaw * a - 0.7f * job.sinYaw * job.cosPitch;
  const float Y = job.sinYaw * a - job.cosYaw * job.sinPitch * b + 0.7f * job.cosYaw * job.cosPitch;
  const float Z = -job.cosPitch * b - 0.7f * job.sinPitch;
  const float longitude = std::atan2(Y, X);
  // Rounding can put the ratio just past 1, where asin has no result, hence the clamp.
  const float latitude = std::asin(std::clamp(Z / std::sqrt(X * X + Y * Y + Z * Z), -1.0f, 1.0f));
  return {(0.5f - longitude / kTwoPi) * static_cast<float>(job.sourceW),
          (0.5f - latitude / kPi) * static_cast<float>(job.sourceH)};
}

// Leaves the top byte at 0, whereas drawExact sets it to 0xFF; both are allowed in this view.
uint32_t highBytes(const unsigned short *p) {
  return (static_cast<uint32_t>(p[0] >> 8) << 16) | (static_cast<uint32_t>(p[1] >> 8) << 8) |
         static_cast<uint32_t>(p[2] >> 8);
}

// Expects a sample in 0..1. A sample of 0.5 gives 32767.5, rounds to 32768 and yields 128.
uint32_t highByte(float sample) { return static_cast<uint32_t>(std::lround(sample * 65535.0f)) >> 8; }

// Interpolated tile: the source pixel at (trunc(x), trunc(y)), kept inside
// the source (the interpolated positions can leave the corners' span).
void drawInterpolated(const MP_PanoramaViewJob &job, int r0, int k0, int rows, int cols, SourcePos tl, SourcePos tr,
                      SourcePos bl) {
  const float t = static_cast<float>(job.tile);
  // Steps divide by the full tile size even for a tile cut off at the view's edge, because the
  // corners passed in belong to the full tile. Only three corners are needed: the mapping is taken
  // as affine inside the tile.
  const float stepX = (tr.x - tl.x) / t, stepY = (tr.y - tl.y) / t;
  for (int i = 0; i < rows; ++i) {
    const float f = static_cast<float>(i) / t;
    float x = tl.x + f * (bl.x - tl.x);
    float y = tl.y + f * (bl.y - tl.y);
    uint32_t *out = job.view + static_cast<size_t>(r0 + i) * static_cast<size_t>(job.viewStride) + k0;
    for (int j = 0; j < cols; ++j, x += stepX, y += stepY) {
      const int sx = std::clamp(static_cast<int>(x), 0, job.sourceW - 1);
      const int sy = std::clamp(static_cast<int>(y), 0, job.sourceH - 1);
      out[j] = highBytes(job.source + (static_cast<size_t>(sy) * static_cast<size_t>(job.sourceW) + sx) * 3);
    }
  }
}

// Exact tile: every pixel projected and sampled with wrapping across the
// seam. A pole has no neighbour beyond it, so the row index stays inside the
// source rather than wrapping to the opposite pole.
void drawExact(const MP_PanoramaViewJob &job, int r0, int k0, int rows, int cols) {
  const float lastRow = static_cast<float>(job.sourceH - 1);
  for (int i = 0; i < rows; ++i) {
    uint32_t *out = job.view + static_cast<size_t>(r0 + i) * static_cast<size_t>(job.viewStride) + k0;
    for (int j = 0; j < cols; ++j) {
      const SourcePos p = project(job, static_cast<float>(r0 + i), static_cast<float>(k0 + j));
      const float y = std::isfinite(p.y) ? std::clamp(p.y, 0.0f, lastRow) : p.y;
      const MP_Color3 c = MP_getPixel16Wrapped(p.x, y, job.sourceW, job.sourceH, job.source);
      out[j] = 0xFF000000u | highByte(c.r) << 16 | highByte(c.g) << 8 | highByte(c.b);
    }
  }
}

}  // namespace

int MP_PanoramaTileSize(int viewW) { return viewW < 1600 ? 16 : 32; }

// Rounding down works because 32 is a multiple of both tile sizes; a larger tile would need a
// larger mask. A band end of 250 becomes 224, and one of 20 becomes 0, an empty band that the
// caller skips.
int MP_PanoramaBandEnd(int k, int n, int height) {
  if (k >= n) return height;
  return MP_BandEnd(k, n, height) & ~31;
}

void MP_UI_DrawPanoramaViewBand(TaskFuncParams params) {
  const auto &job = *static_cast<const MP_PanoramaViewJob *>(params.context);
  const int t = job.tile;
  const float sourceW = static_cast<float>(job.sourceW), sourceH = static_cast<float>(job.sourceH);
  for (int r0 = params.firstRow; r0 < params.endRow; r0 += t) {
    const int rows = std::min(t, params.endRow - r0);
    for (int k0 = 0; k0 < job.viewW; k0 += t) {
      const int cols = std::min(t, job.viewW - k0);
      // Corners are taken at the full tile size even outside the view. In a view 1000 wide the
      // last tile starts at 992 and draws 8 columns, but its right corners are projected at 1008.
      const float top = static_cast<float>(r0), bottom = static_cast<float>(r0 + t);
      const float left = static_cast<float>(k0), right = static_cast<float>(k0 + t);
      const SourcePos tl = project(job, top, left), tr = project(job, top, right);
      const SourcePos bl = project(job, bottom, left), br = project(job, bottom, right);
      // A tile across the seam has corners near both ends of the source, so its span is large: in
      // a 4096-wide source, corners at 5 and 4090 span 4085, above the limit of 2048, and the tile
      // goes the exact way. The fourth corner counts only in this test.
      const float minX = std::min({tl.x, tr.x, bl.x, br.x}), maxX = std::max({tl.x, tr.x, bl.x, br.x});
      const float minY = std::min({tl.y, tr.y, bl.y, br.y}), maxY = std::max({tl.y, tr.y, bl.y, br.y});
      // Written so that a position that is not a number takes the exact path.
      const bool linear = maxX - minX < 0.5f * sourceW && minY > 0.05f * sourceH && maxY < 0.95f * sourceH;
      if (linear)
        drawInterpolated(job, r0, k0, rows, cols, tl, tr, bl);
      else
        drawExact(job, r0, k0, rows, cols);
    }
  }
}

void MP_UI_DrawPanoramaView(float yaw, float pitch, float zoom, int viewW, int viewH, int viewStride, int sourceW,
                            int sourceH, const unsigned short *source, uint32_t *view) {
  if (source == nullptr || view == nullptr) return;
  if (viewW <= 0 || viewH <= 0 || viewStride < viewW || sourceW <= 0 || sourceH <= 0) return;
  // The negated comparison also turns away a zoom that is not a number.
  if (!(zoom > 0.0f) || !std::isfinite(zoom)) return;
  const MP_PanoramaViewJob job{std::sin(yaw), std::cos(yaw), std::sin(pitch), std::cos(pitch), zoom,
                               viewW,         viewH,         viewStride,      sourceW,         sourceH,
                               MP_PanoramaTileSize(viewW),   source,          view};
  TaskFuncParams base{};
  // The bands get a pointer to this local record, so the function must not return before they have
  // finished. They read it back as const.
  base.context = const_cast<MP_PanoramaViewJob *>(&job);
  const int n = MP_UI_GetThreadCount();
  // While the cancel flag is set the pool starts nothing: the bands then run
  // here, so a frame on screen is never left half drawn.
  const bool inline_ = MP_UI_GetAbort() != 0;
  int begin = 0;
  for (int k = 1; k <= n; ++k) {
    const int end = MP_PanoramaBandEnd(k, n, viewH);
    // An empty band leaves `begin` where it was, so its rows pass to the next one. For 100 rows,
    // raw ends of 25, 50 and 75 become 0, 32 and 64, and the last band ends at 100.
    if (end <= begin) continue;
    base.firstRow = begin;
    base.endRow = end;
    base.jobIndex = k - 1;
    base.jobCount = n;
    if (inline_)
      MP_UI_DrawPanoramaViewBand(base);
    else
      RunTask(MP_UI_DrawPanoramaViewBand, base);
    begin = end;
  }
  if (!inline_) WaitForTasks();
}
