/*
 * Five picture distortions, each written as a small function object that takes a destination pixel
 * and returns the source point to show there. The entry points turn slider values into the
 * constants of such a map and pass it to one shared runner together with their combo and geometry
 * rows. Because the maps run backwards, a factor below 1 enlarges the picture and one above 1
 * shrinks it. The constants are read from the parameter record, so each entry point tests that
 * pointer first.
 */
#include "engine/filters/nature/affine_maps.h"

#include <cmath>

#include "engine/core/params.h"
#include "engine/filters/nature/geometry_map.h"

namespace {

// The keystone step: u the coordinate that is bent (picture size U), v the
// other one (size V); both ends of u stay fixed, v is squeezed into
// [f, V - f].
void Keystone(float k, float& u, float U, float& v, float V) {
  // The inset f at the current u. It is computed from u after bending, so the two statements in
  // each branch must keep their order.
  float f;
  if (k < 0.0f) {
    const float e = -k;
    // With e = 0.5 the middle u = 0.5 U moves to about 0.417 U, and f becomes about 0.073 V.
    u = (2.0f / (2.0f - u / U) - 1.0f) * e * U + (1.0f - e) * u;
    f = (1.0f - u / U) * (V * 0.25f * e);
  } else if (k > 0.0f) {
    // The mirror image of the branch above: k = 0.5 moves the middle to about 0.583 U, and the
    // inset grows towards u = U.
    u = (1.0f - (2.0f / (u / U + 1.0f) - 1.0f)) * k * U + (1.0f - k) * u;
    f = V * 0.25f * k * (u / U);
  } else {
    return;
  }
  // v = 0 lands on f, v = V on V - f, and the middle stays put. For k within -1..1 the inset is at
  // most V / 4, so at least half the range remains.
  v = f + (V - 2.0f * f) * (v / V);
}

// The steps build on each other: the second keystone bends the coordinates the first one returned,
// so swapping them changes the picture.
struct TrapezMap {
  float k0, k1, k2, k3, W, H;
  void operator()(int x, int y, float* sxOut, float* syOut) const {
    float sx = static_cast<float>(x), sy = static_cast<float>(y);
    Keystone(k0, sy, H, sx, W);
    Keystone(k1, sx, W, sy, H);
    // A negative value holds the edge at H and a positive one the edge at 0. At -1 destination row
    // 0 reads from H / 2, so the remaining half fills the height.
    if (k2 < 0.0f) sy = H - (1.0f - 0.5f * (-k2)) * (H - sy);
    else if (k2 > 0.0f) sy = sy * (1.0f - 0.5f * k2);
    if (k3 < 0.0f) sx = W - (1.0f - 0.5f * (-k3)) * (W - sx);
    else if (k3 > 0.0f) sx = sx * (1.0f - 0.5f * k3);
    *sxOut = sx;
    *syOut = sy;
  }
};

// Centre and inverse zoom of the members with a "Zentrum" and a "Zoom".
struct Centre {
  // The centre is in pixels. The zoom slider at 0 gives s = 1 and at 1 gives 0.5, which doubles
  // the picture; a negative zoom row means the member has no such slider.
  float cx, cy, s;
  Centre(int width, int height, const MP_Params* params, int centreRow, int zoomRow)
      : cx(static_cast<float>(width) * params->p[centreRow][0]),
        cy(static_cast<float>(height) * params->p[centreRow][1]),
        s(zoomRow < 0 ? 1.0f : 1.0f / (params->p[zoomRow][0] + 1.0f)) {}
};

// Ignores the zoom held in the centre object, which is 1 here. At full size with width 1000 and
// centre 500, x = 0 reads from 0.25.
struct AddFrameMap {
  Centre c;
  float s2;  // (1 / Z) * 0.9995
  void operator()(int x, int y, float* sx, float* sy) const {
    *sx = (static_cast<float>(x) - c.cx) * s2 + c.cx;
    *sy = (static_cast<float>(y) - c.cy) * s2 + c.cy;
  }
};

struct StretchMap {
  Centre c;
  float kh, kv;
  void operator()(int x, int y, float* sx, float* sy) const {
    const float dx = static_cast<float>(x) - c.cx, dy = static_cast<float>(y) - c.cy;
    *sx = (dx * kh + dx) * c.s + c.cx;
    *sy = (dy * kv + dy) * c.s + c.cy;
  }
};

struct ScissorMap {
  Centre c;
  float sh, sv, W, H;
  void operator()(int x, int y, float* sx, float* sy) const {
    // Both shears use the original offsets, so neither acts on the result of the other. Dividing
    // by one side and multiplying by the other makes the shift a fraction of the picture: sh = 0.5
    // at dy = H / 2 shifts by a quarter of W.
    const float dx = static_cast<float>(x) - c.cx, dy = static_cast<float>(y) - c.cy;
    *sx = (dx + (dy / H) * sh * W) * c.s + c.cx;
    *sy = ((dx / W) * sv * H + dy) * c.s + c.cy;
  }
};

struct PerspectiveMap {
  Centre c;
  float fv, fh;  // (1 / H) * pv and (1 / W) * ph
  void operator()(int x, int y, float* sx, float* sy) const {
    const float dx = static_cast<float>(x) - c.cx, dy = static_cast<float>(y) - c.cy;
    float my = dy * c.s + c.cy;
    // The vertical offset sets one logarithm that scales both axes. For fv = 0.0005 and an offset
    // of 400 it is ln 1.2, about 0.182, which shortens the offset to about 327.
    const float oy = std::log(fv * (my - c.cy) + 1.0f);
    my = my - (my - c.cy) * oy;
    float mx = dx * c.s + c.cx;
    mx = mx - (mx - c.cx) * oy;
    // Uses x after the vertical correction and then scales both axes again, so this step must stay
    // last. With fh = 0 the logarithm is 0 and nothing moves.
    const float ox = std::log(fh * (mx - c.cx) + 1.0f);
    *sx = mx - (mx - c.cx) * ox;
    *sy = my - (my - c.cy) * ox;
  }
};

}  // namespace

int MP_calcPixelTrapez(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  TrapezMap map{(params->p[0][0] - 0.5f) * 2.0f, (params->p[1][0] - 0.5f) * 2.0f, (params->p[2][0] - 0.5f) * 2.0f,
                (params->p[3][0] - 0.5f) * 2.0f, static_cast<float>(width), static_cast<float>(height)};
  return MP_runMapKernel(width, height, source, destination, params, 4, 5, map);
}

int MP_calcPixelAddFrame(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  // Keeps the size between 0.5 and 1 for sliders in 0..1, so the reciprocal below is at most 2.
  const float zoom = params->p[0][0] * 0.5f + 0.5f;
  AddFrameMap map{Centre(width, height, params, 1, -1), (1.0f / zoom) * 0.9995f};
  return MP_runMapKernel(width, height, source, destination, params, 2, 3, map);
}

int MP_calcPixelStretch(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  // The sliders are reversed because the factor acts on source offsets: slider 1 gives -0.5, a
  // factor of 0.5, and the picture appears twice as wide.
  StretchMap map{Centre(width, height, params, 3, 2), (1.0f - params->p[0][0]) - 0.5f,
                 (1.0f - params->p[1][0]) - 0.5f};
  return MP_runMapKernel(width, height, source, destination, params, 4, 5, map);
}

int MP_calcPixelScissor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  ScissorMap map{Centre(width, height, params, 3, 2), params->p[0][0] - 0.5f, (1.0f - params->p[1][0]) - 0.5f,
                 static_cast<float>(width), static_cast<float>(height)};
  return MP_runMapKernel(width, height, source, destination, params, 4, 5, map);
}

int MP_calcPixelPerspective(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float pv = -(params->p[0][0] - 0.5f), ph = -(params->p[1][0] - 0.5f);
  PerspectiveMap map{Centre(width, height, params, 3, 2), (1.0f / static_cast<float>(height)) * pv,
                     (1.0f / static_cast<float>(width)) * ph};
  return MP_runMapKernel(width, height, source, destination, params, 4, 5, map);
}
