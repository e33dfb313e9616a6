/*
 * Recolours each pixel with a log-power curve scaled back to the pixel's own channel sum, then
 * lets a luminance mask, and in the two vibrance modes a per-pixel weight, decide how much of it
 * shows. runIntensity drives all three entries: MP_colourBegin fills the job block, the exponent
 * and slider go into its scalars, both tables are built, and the row pass starts last. The order
 * matters because the table job reads the scalars and the row workers read the tables. The
 * Intensity record carries the per-pixel maths for the fast and the full worker, so both share
 * intensified and vibranceWeight.
 */
#include "engine/filters/tone/colour_intensity.h"

#include <cmath>

#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/filters/tone/gradation_curve.h"

namespace {

constexpr int kMaskRow = 1;
constexpr int kBlendRow = 2;
constexpr int kGeometryRow = 3;

// Chosen as a template argument, so the choice between the modes is settled at compile time and
// costs nothing per pixel.
enum class Member { kIntensity, kVibrance, kSmartVibrance };

// Job block: scalar[0] e, scalar[1] the curve normaliser a, scalar[2] the
// slider q; MP_LUTFloat1 the curve table, MP_LUTFloat2 the mask table.
void curveTableJob(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const float e = job.scalar[0];
  const float a = job.scalar[1];
  // Entry i stands for the channel value i / 65535. The factor a brings the last entry to 1 for
  // every exponent. With e = 0 every entry is 1, since pow(0, 0) is 1 too.
  for (int i = task.firstRow; i < task.endRow; ++i)
    MP_LUTFloat1[i] = std::pow(std::log(static_cast<float>(i) / 65535.0f + 1.0f), e) * a;
}

// The 0.999/0.001 input form.
inline MP_Color3 liftedInput(const uint16_t* px) {
  // White stays at 1 (0.999 + 0.001). The lift keeps the largest channel above 0, which the
  // saturation division in vibranceWeight relies on.
  return {px[0] * MP_INV65535F * 0.999f + 0.001f, px[1] * MP_INV65535F * 0.999f + 0.001f,
          px[2] * MP_INV65535F * 0.999f + 0.001f};
}

inline int curveIndex(float c) { return MP_lutIndex(c * 65535.0f); }

// The masked intensified colour f of the lifted colour c.
inline MP_Color3 intensified(const MP_Color3& c, const MP_Params* params) {
  const float l = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
  // The mask is looked up at the luminance of the lifted input, not of the curved colour.
  const float k = MP_LUTFloat2[MP_lutIndex(l * 65535.0f)];
  const float tr = MP_LUTFloat1[curveIndex(c.r)];
  const float tg = MP_LUTFloat1[curveIndex(c.g)];
  const float tb = MP_LUTFloat1[curveIndex(c.b)];
  const float sum = tr + tg + tb;
  // Scaling by a restores the input's channel sum, so the curve only shifts the proportions. With
  // e = 2, (0.8, 0.4, 0.4) becomes about (0.97, 0.32, 0.32), still 1.6 in all. When all curve
  // values are 1, as with e = 0, each channel becomes the mean, a grey.
  const float a = sum > 0.0f ? (c.r + c.g + c.b) / sum : 1.0f;
  auto mix = [&](float cx, float tx) {
    float i = tx * a;
    // The negated test also turns a non-number into 1. A channel cut here makes the result's sum
    // smaller than the input's.
    if (!(i <= 1.0f)) i = 1.0f;
    return (1.0f - k) * cx + k * i;
  };
  return {mix(c.r, tr), mix(c.g, tg), mix(c.b, tb)};
}

// The vibrance weight of the lifted colour c for slider q.
template <Member kMember>
inline float vibranceWeight(const MP_Color3& c, float q) {
  const float mx = c.r > c.g ? (c.r > c.b ? c.r : c.b) : (c.g > c.b ? c.g : c.b);
  const float mn = c.r < c.g ? (c.r < c.b ? c.r : c.b) : (c.g < c.b ? c.g : c.b);
  float d = mx - mn;
  // A grey has no spread, so a small one stands in to keep the hue division defined. Its hue then
  // comes out as 0.
  if (!(d > 0.0f)) d = 0.001f;
  float s = 0.0f;
  float hueDistance = 150.0f / 180.0f;
  if (mx != 0.0f) {
    s = d / mx;
    float h;
    if (c.r == mx)
      h = 60.0f * (c.g - c.b) / d;
    else if (c.g == mx)
      h = 60.0f * ((c.b - c.r) / d + 2.0f);
    else
      h = 60.0f * ((c.r - c.g) / d + 4.0f);
    // Red as the largest channel with blue above green gives a negative angle, for example -60,
    // which becomes 300.
    if (h < 0.0f) h += 360.0f;
    // Distance on the hue circle from 210 degrees, as a share of the half circle: 0 at 210, 1 at
    // 30, about 0.83 at 0. Below 30 the shorter way passes through 360, and both forms give 1 at
    // 30.
    hueDistance = h >= 30.0f ? std::fabs(210.0f - h) / 180.0f : (h + 150.0f) / 180.0f;
  }
  const bool upper = q >= 0.5f;
  // The upper half weighs hue and saturation equally: hue 210 with s = 0.2 gives 0.9, hue 30 with
  // s = 1 gives 0. The lower half ignores the hue.
  float w = upper ? 1.0f - (std::sqrt(hueDistance) + s) * 0.5f : 1.0f - (0.6f * s * s + 0.4f * q);
  if constexpr (kMember == Member::kSmartVibrance) w *= upper ? 1.0f - s : s;
  return w;
}

template <Member kMember>
struct Intensity {
  const MP_Params* params;
  // Copied when the record is built inside a row task, so runIntensity must have stored the slider
  // before the main pass starts.
  float q = MP_KernelJob.scalar[2];
  MP_Color3 input(const uint16_t* src, const uint16_t*) const { return liftedInput(src); }
  MP_Color3 colour(const MP_Color3& c, const uint16_t*, const uint16_t*) const {
    const MP_Color3 f = intensified(c, params);
    if constexpr (kMember == Member::kIntensity) {
      return f;
    } else {
      const float w = vibranceWeight<kMember>(c, q);
      return {(1.0f - w) * c.r + w * f.r, (1.0f - w) * c.g + w * f.g, (1.0f - w) * c.b + w * f.b};
    }
  }
  void fast(const uint16_t* src, uint16_t* dst) const {
    const MP_Color3 c = liftedInput(src);
    const MP_Color3 f = intensified(c, params);
    if constexpr (kMember == Member::kIntensity) {
      MP_writePixel16(dst, f);
    } else {
      // The weights w65 and rest add up to 65535, so the mix lands directly on the sample scale.
      // The pixel was read into c beforehand, which keeps in-place runs correct.
      const float w65 = vibranceWeight<kMember>(c, q) * 65535.0f;
      const float rest = 65535.0f - w65;
      dst[0] = MP_rawToSample16(w65 * f.r + rest * c.r);
      dst[1] = MP_rawToSample16(w65 * f.g + rest * c.g);
      dst[2] = MP_rawToSample16(w65 * f.b + rest * c.b);
    }
  }
};

template <Member kMember, bool Full>
void intensityRows(TaskFuncParams task) {
  MP_colourRows<Full>(task, Intensity<kMember>{task.params});
}

template <Member kMember>
int runIntensity(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  const float q = params->p[0][0];
  const float e = MP_colourIntensityExponent(q);
  MP_KernelJob.scalar[0] = e;
  // Dividing by ln(2)^e turns the natural logarithm of the table job into a base 2 one. For e = 0
  // the factor is 1.
  MP_KernelJob.scalar[1] = 1.0f / static_cast<float>(std::pow(std::log(2.0), static_cast<double>(e)));
  MP_KernelJob.scalar[2] = q;
  MP_runTablePass(curveTableJob, MP_kernelTask(params), MP_tableJobsCapped());
  const MP_CurvePoints mask = MP_readCurvePoints(params, kMaskRow, false);
  MP_fillCurveTables(MP_LUTFloat2, &mask, 1, false);
  MP_colourRun(intensityRows<kMember, false>, intensityRows<kMember, true>, params, blend, height, 8);
  return MP_SUCCESS;
}

}  // namespace

// Both branches give 1.25 at q = 0.5, so the slider has no jump there. The ends are 0 at q = 0 and
// 6.25 at q = 1, and the upper half climbs four times as steeply.
float MP_colourIntensityExponent(float q) { return q < 0.5f ? 10.0f * q / 4.0f : 10.0f * (q - 0.375f); }

// The two bytes-per-pixel arguments are ignored: the row loop steps three 16-bit samples per
// pixel.
int MP_calcPixelColorIntensity(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  return runIntensity<Member::kIntensity>(width, height, source, destination, params);
}

int MP_calcPixelColorVibrance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  return runIntensity<Member::kVibrance>(width, height, source, destination, params);
}

int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short* source, unsigned short* destination, int,
                                   int, MP_Params* params) {
  return runIntensity<Member::kSmartVibrance>(width, height, source, destination, params);
}
