/*
 * Warms or cools a picture by raising each channel to a power derived from one slider.
 * MP_calcPixelColorTemperature first fills the shared tables, the mask curve in MP_LUTFloatWide
 * and the power tables in MP_LUTFloat1 to 3, and then runs the row worker, which only looks values
 * up. These tables and MP_KernelJob are global, so they must stay untouched until the run ends.
 */
#include "engine/filters/tone/colour_temperature.h"

#include <cmath>

#include "engine/core/types.h"
#include "engine/filters/tone/channel_maps.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/filters/tone/gradation_curve.h"

namespace {

constexpr int kMaskRow = 1;
constexpr int kBlendRow = 2;
constexpr int kGeometryRow = 3;
constexpr double kNeutral = 0.353851852;
constexpr float kBelow = 0.35385185f;
constexpr float kAbove = 0.64614815f;

// Mask table: the first 65536 entries of MP_LUTFloatWide; power tables
// MP_LUTFloat1..3 (the channel maps' power-table job).
struct Temperature : MP_PlainInput {
  const MP_Params* params;
  // The float colour supplies the luminance and the unbent share, while the raw samples index the
  // power tables, so both must describe the same pixel.
  MP_Color3 bent(const MP_Color3& c, const uint16_t* src) const {
    const float l = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
    const float k = MP_LUTFloatWide[MP_lutIndexWrapped(l * 65535.0f)];
    return {(1.0f - k) * c.r + k * MP_LUTFloat1[src[0]], (1.0f - k) * c.g + k * MP_LUTFloat2[src[1]],
            (1.0f - k) * c.b + k * MP_LUTFloat3[src[2]]};
  }
  MP_Color3 colour(const MP_Color3& c, const uint16_t* src, const uint16_t*) const { return bent(c, src); }
  void fast(const uint16_t* src, uint16_t* dst) const { MP_writePixel16(dst, bent(MP_readPixel16(src), src)); }
};

template <bool Full>
void temperatureRows(TaskFuncParams task) {
  MP_colourRows<Full>(task, Temperature{{}, task.params});
}

// A NaN fails the first comparison and becomes 0.
inline float clampExponent(float e) { return e > 0.0f ? (e < 4.0f ? e : 4.0f) : 0.0f; }

}  // namespace

void MP_colourTemperatureExponents(float t, float exponents[3]) {
  float er = 1.0f, eg = 1.0f, eb = 1.0f;
  if (static_cast<double>(t) < kNeutral) {
    const float x = kBelow - t;
    er = 1.0f + 0.4f * x / kBelow;
    eg = 1.0f + 0.05f * x / kBelow;
    eb = 1.0f - 0.3f * x / kBelow;
  } else if (static_cast<double>(t) > kNeutral) {
    const float x = t - kBelow;
    er = 1.0f - 0.7f * x / kAbove;
    eg = 1.0f - 0.12f * x / kAbove;
    eb = 1.0f + 0.6f * x / kAbove;
  }
  const float dr = std::fabs(1.0f - er), dg = std::fabs(1.0f - eg), db = std::fabs(1.0f - eb);
  // Each exponent moves by half the difference between the other two deviations. At t = 0 the raw
  // values 1.4, 1.05 and 0.7 become 1.525, 1.0 and 0.525; at t = 1 the raw values 0.3, 0.88 and
  // 1.6 become 0.54, 0.83 and 1.31.
  exponents[0] = clampExponent(er - (dg - db) * 0.5f);
  exponents[1] = clampExponent(eg - (dr - db) * 0.5f);
  exponents[2] = clampExponent(eb - (dr - dg) * 0.5f);
}

int MP_calcPixelColorTemperature(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  const MP_CurvePoints mask = MP_readCurvePoints(params, kMaskRow, false);
  MP_fillCurveTables(MP_LUTFloatWide, &mask, 1, false);
  // The exponents have to be in the job block before the table pass, which builds the power tables
  // from them.
  MP_colourTemperatureExponents(params->p[0][0], MP_KernelJob.scalar);
  MP_KernelJob.integer[0] = 0;
  MP_runTablePass(MP_powerTablesJob, MP_kernelTask(params), MP_tableJobsCapped());
  MP_colourRun(temperatureRows<false>, temperatureRows<true>, params, blend, height, 8);
  return MP_SUCCESS;
}
