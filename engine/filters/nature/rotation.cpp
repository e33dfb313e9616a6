/*
 * Maps each destination pixel back to a source point by turning it about a centre in polar form.
 * The three entry points turn parameter rows into a RotateMap or TwirlMap and hand it to
 * MP_runMapKernel together with a table job. That job has to fill MP_PowerLUT before the map runs,
 * because SinCos reads its values from there. Horizon and Rotate share one map and differ in angle
 * range and twist, while Twirl confines its twist to a radius.
 */
#include "engine/filters/nature/rotation.h"

#include <cmath>

#include "engine/core/params.h"
#include "engine/core/shared_tables.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/nature/geometry_map.h"

namespace {

constexpr float kPi = 3.1415927f;

// Table pre-pass workers over the entries firstRow .. endRow - 1.
void FillRotateSine(TaskFuncParams tp) {
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  for (int k = tp.firstRow < 0 ? 0 : tp.firstRow; k < end; ++k)
    MP_PowerLUT[k] = std::sin(static_cast<float>(k) * 9.5875264e-05f);
}
void FillTurnSine(TaskFuncParams tp) {
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  for (int k = tp.firstRow < 0 ? 0 : tp.firstRow; k < end; ++k)
    MP_PowerLUT[k] = std::sin(static_cast<float>(k) * (1.0f / 65535.0f) * 2.0f * kPi);
}
void RotateTable(EffectJobRecord* record, MP_Params* params) {
  const int t = MP_artThreadCount();
  MP_effectRunTablePrePass(FillRotateSine, record, params, t < 16 ? t : 16);
}
void TurnTable(EffectJobRecord* record, MP_Params* params) {
  MP_effectRunTablePrePass(FillTurnSine, record, params);
}

// Sine and cosine of angle theta from the table.
inline void SinCos(float theta, float* s, float* c) {
  // The factor is 65536 / 2pi. A cosine is the sine a quarter turn (16384 entries) further on, and
  // the mask wraps the sum: 60000 + 16384 becomes 10848.
  const int i = MP_tableIndex16(theta * 10430.378f);
  *s = MP_PowerLUT[i];
  *c = MP_PowerLUT[(i + 16384) & 0xFFFF];
}

// Zoom acts on the source radius, so a larger zoom shrinks it and magnifies the picture: p = 1
// gives s = 0.49975.
struct Turn {
  float cx, cy, s;  // centre, (1 / Z) * 0.9995
  Turn(int width, int height, const MP_Params* params, int centreRow, int zoomRow)
      : cx(static_cast<float>(width) * params->p[centreRow][0]),
        cy(static_cast<float>(height) * params->p[centreRow][1]),
        s((1.0f / (params->p[zoomRow][0] + 1.0f)) * 0.9995f) {}
};

// Horizon (twist 0) and Rotate.
struct RotateMap {
  Turn c;
  float A, t;
  void operator()(int x, int y, float* sx, float* sy) const {
    const float dx = static_cast<float>(x) - c.cx, dy = static_cast<float>(y) - c.cy;
    const float rho = c.s * std::sqrt(dx * dx + dy * dy);
    float sn, cs;
    // The neutral A is -pi/2, not 0: -sin(phi - pi/2) = cos(phi) and cos(phi - pi/2) = sin(phi),
    // so the point keeps its direction.
    SinCos(std::atan2(dy, dx) + A + rho * t, &sn, &cs);
    *sx = c.cx - rho * sn;
    *sy = rho * cs + c.cy;
  }
};

struct TwirlMap {
  Turn c;
  float R, t;
  void operator()(int x, int y, float* sx, float* sy) const {
    const float dx = static_cast<float>(x) - c.cx, dy = static_cast<float>(y) - c.cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    float theta = std::atan2(dy, dx) - 1.5707964f;
    // The strict test also keeps R = 0 out of the division. The squared fade lets the twist die
    // out smoothly: at d = R / 2 a quarter of d * t is left.
    if (R > d) {
      const float fade = 1.0f - d / R;
      theta += ((d * t) * fade) * fade;
    }
    float sn, cs;
    SinCos(theta, &sn, &cs);
    *sx = -(d * sn) * c.s + c.cx;
    *sy = (d * cs) * c.s + c.cy;
  }
};

float Twist(const MP_Params* params, int row) {
  // A preview at scale 0.5 has half the pixels along a radius, so each one must carry twice the
  // angle.
  return ((1.0f - params->p[row][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
}

}  // namespace

int MP_calcPixelHorizon(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  // p = 0.5 gives 0.75 of a turn, the same direction as -pi/2; p = 1 takes off 0.5 / 18 of a turn,
  // which is 10 degrees.
  const float A = ((1.0f - (params->p[0][0] - 0.5f) / 18.0f + 0.5f) - 0.75f) * 2.0f * kPi;
  RotateMap map{Turn(width, height, params, 2, 1), A, 0.0f};
  return MP_runMapKernel(width, height, source, destination, params, 3, 4, map, TurnTable);
}

int MP_calcPixelRotate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float A = ((1.0f - params->p[0][0]) - 0.75f) * 2.0f * kPi;
  RotateMap map{Turn(width, height, params, 3, 2), A, Twist(params, 1)};
  return MP_runMapKernel(width, height, source, destination, params, 4, 5, map, RotateTable, true);
}

int MP_calcPixelTwirl(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float q = params->p[0][0] + 0.001f;
  const float shortSide = static_cast<float>(width < height ? width : height);
  TwirlMap map{Turn(width, height, params, 3, 2), shortSide * q * 0.5f, Twist(params, 1)};
  return MP_runMapKernel(width, height, source, destination, params, 4, 5, map, TurnTable);
}
