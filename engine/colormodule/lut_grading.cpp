/*
 * Grades colour cubes and applies them to pictures, both in bands on the task pool.
 * MP_calcLUTtoLUTCalc packs its arguments into one GradeJob, decides which steps run, and hands
 * the blue slices to GradeSlices, which calls GradeCell for each cell. GradeCell runs its steps in
 * a fixed order, each on the colour the previous one left, while many weights come from the cell's
 * identity colour and so do not drift. MP_calcLUTtoImage does the same with ApplyJob and
 * ApplyRows, per picture row. The tasks share the job read-only and write separate cells or rows.
 */
#include "engine/colormodule/lut_grading.h"

#include <cmath>
#include <cstdio>

#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/layer_blend.h"

namespace {

// 1 minus this is 0.64614815, the divisor of the upper branch in MP_LUTTemperatureExponents; the
// two must change together.
constexpr float kNeutralTemperature = 0.35385185f;

inline float Unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // a non-number becomes 0
// A non-number compares false, so it switches no step on by itself.
inline bool Differs(float v, float neutral) { return std::fabs(v - neutral) > 0.001f; }
inline float Mean(const float *x) { return (x[0] + x[1] + x[2]) * 0.333333f; }
// A power of a channel; a channel below 0 (an input cube outside 0..1) is
// taken as 0 so no step produces a non-number.
inline float Power(float x, float e) { return std::pow(x > 0.0f ? x : 0.0f, e); }
// fmod keeps the sign of its argument: -30 stays -30 and becomes 330 in the next step.
inline float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}

// The arguments of one grading, for the tasks.
struct GradeJob {
  int cells;
  const float *input;
  float *output;
  float rootStrength;
  float brightness, contrast, saturation, flattening, white, black, shadowBrightness, upperBrightness;
  float balance[3][6];  // all tones, shadows, highlights: red, green, blue, temperature, hue, wheel hue
  // Indexed by the balance kind 0..5, the same order as the columns of balance, kBalanceNeutral
  // and the cases of BalanceStep.
  bool kindOn[6];
  int sectorModel;
  float sector[6][4];  // hue, saturation, lightness, contrast
  float protect[7];
  bool sectorsOn, flatteningOn, brightnessOn, contrastOn, saturationOn, levelsOn, shadowOn, upperOn;
};

const float kBalanceNeutral[6] = {0.5f, 0.5f, 0.5f, kNeutralTemperature, 0.5f, 0.5f};

// One balance step of kind k with value v on the colour x, into out.
void BalanceStep(int kind, float v, const float *x, float *out) {
  // x stays untouched because the shadow and highlight passes mix it with out afterwards.
  out[0] = x[0];
  out[1] = x[1];
  out[2] = x[2];
  switch (kind) {
    case 0:
    case 1:
    case 2:
      // For kind 0 and v = 0.7 red gets the exponent 0.8, green and blue 1.2: within 0..1 red
      // rises and the others fall. At 0.5 every exponent is 1.
      for (int c = 0; c < 3; ++c) out[c] = Power(x[c], c == kind ? 1.5f - v : v + 0.5f);
      break;
    case 3: {
      float e[3];
      MP_LUTTemperatureExponents(v, &e[0], &e[1], &e[2]);
      for (int c = 0; c < 3; ++c) out[c] = Power(x[c], e[c]);
      break;
    }
    default: {
      float h, s, l;
      MP_RGBtoHSL(x[0], x[1], x[2], h, s, l);
      float degrees;
      // Both kinds turn the hue by v - 0.5 turns, so 0.75 adds 90 degrees. Kind 4 turns it on the
      // RGB wheel; kind 5 converts to the RYB wheel, turns it there and converts back.
      if (kind == 4)
        degrees = WrapDegrees(h * 360.0f + (v - 0.5f) * 360.0f);
      else
        degrees = MP_HueRYBtoRGB(WrapDegrees(MP_HueRGBtoRYB(h * 360.0f) + (v - 0.5f) * 360.0f));
      MP_HSLtoRGB(Unit(degrees / 360.0f), s, l, out[0], out[1], out[2]);
      break;
    }
  }
}

// Sector n's weight for the hue d (degrees) before its square root, or a
// negative value when d lies outside the sector.
float SectorWeight(int n, float d) {
  // Each weight is a triangle that peaks at 1 in the sector's centre. Neighbours overlap, so one
  // hue can belong to two sectors: at 80 degrees sector 1 gives 1 - 15/45 = 0.667 and sector 2
  // gives 1 - 35/55 = 0.364. Sector 0 is centred on hue 0 and needs two branches: 345 and 15 both
  // give 0.5.
  switch (n) {
    case 0:
      if (d >= 330.0f) return 1.0f - (360.0f - d) / 30.0f;
      if (d < 30.0f) return 1.0f - d / 30.0f;
      return -1.0f;
    case 1: return d >= 20.0f && d < 110.0f ? 1.0f - std::fabs(65.0f - d) / 45.0f : -1.0f;
    case 2: return d >= 60.0f && d < 170.0f ? 1.0f - std::fabs(115.0f - d) / 55.0f : -1.0f;
    case 3: return d >= 130.0f && d < 230.0f ? 1.0f - std::fabs(180.0f - d) / 50.0f : -1.0f;
    case 4: return d >= 170.0f && d < 270.0f ? 1.0f - std::fabs(220.0f - d) / 50.0f : -1.0f;
    default: return d >= 230.0f && d < 350.0f ? 1.0f - std::fabs(290.0f - d) / 60.0f : -1.0f;
  }
}

void ToHueSatLight(int model, const float *x, float &h, float &s, float &l) {
  // l receives the HSV value for a non-zero model, otherwise the HSL lightness; the way back must
  // use the same model.
  if (model != 0)
    MP_RGBtoHSV(x[0], x[1], x[2], h, s, l);
  else
    MP_RGBtoHSL(x[0], x[1], x[2], h, s, l);
}

void HueSectors(const GradeJob &job, float *x) {
  // The sectors work on squared channels and return through a square root. The hue d that selects
  // the sectors is taken once, before the loop, so a hue turned by one sector cannot move the
  // colour into another.
  float sq[3] = {x[0] * x[0], x[1] * x[1], x[2] * x[2]};
  float h, s, l;
  ToHueSatLight(job.sectorModel, sq, h, s, l);
  const float d = h * 360.0f;
  for (int n = 0; n < 6; ++n) {
    const float weight = SectorWeight(n, d);
    if (weight < 0.0f) continue;
    const float w = std::sqrt(weight < 1.0f ? weight : 1.0f);
    const float *p = job.sector[n];
    // Converted again for each sector, since an earlier sector may have changed x.
    for (int c = 0; c < 3; ++c) sq[c] = x[c] * x[c];
    ToHueSatLight(job.sectorModel, sq, h, s, l);
    // q fades the saturation, lightness and contrast changes out towards grey and both ends of l;
    // at q = 0, s2 and l2 equal s and l within 0..1. In HSV a colour of value 1 therefore only has
    // its hue turned, as the hue does not depend on q.
    const float radicand = (1.0f - 2.0f * std::fabs(l - 0.5f)) * s;
    const float q = std::sqrt(radicand > 0.0f ? radicand : 0.0f);
    const float hue = WrapDegrees(h * 360.0f + (p[0] - 0.5f) * 360.0f) / 360.0f;
    // The neutral 0.5 gives the factor 1, which leaves s and l as they are; 0 pulls both to 0.5.
    const float k2 = 2.0f * p[3];
    const float s2 = Unit(((s - 0.5f) * k2 + 0.5f) * q + (1.0f - q) * s + (p[1] - 0.5f) * 1.5f * q);
    const float l2 = Unit(((l - 0.5f) * k2 + 0.5f) * q + (1.0f - q) * l + (p[2] - 0.5f) * 1.5f * q);
    float back[3];
    if (job.sectorModel != 0)
      MP_HSVtoRGB(hue, s2, l2, back[0], back[1], back[2]);
    else
      MP_HSLtoRGB(hue, s2, l2, back[0], back[1], back[2]);
    for (int c = 0; c < 3; ++c) x[c] = w * std::sqrt(back[c] > 0.0f ? back[c] : 0.0f) + (1.0f - w) * x[c];
  }
}

void GradeCell(const GradeJob &job, const float *c0, const float *in, float *out) {
  float x[3];
  // The root strength is applied here and again in the last line. With strength 0.25 the root is
  // 0.5: an input difference ends at 0.5 * 0.5 = 0.25, a grading change at 0.5.
  for (int c = 0; c < 3; ++c) x[c] = c0[c] + job.rootStrength * (in[c] - c0[c]);
  float h0, s0, v0;
  MP_RGBtoHSV(c0[0], c0[1], c0[2], h0, s0, v0);
  // 1 at an identity value of 0.5, falling to 0 at black and at full value.
  const float d4 = 1.0f - 2.0f * std::fabs(v0 - 0.5f);

  if (job.sectorsOn) HueSectors(job, x);
  if (job.flatteningOn) {
    const float m = Mean(x);
    const float w = 1.0f - 2.0f * std::fabs(0.5f - m);
    float h, s, l;
    MP_RGBtoHSL(x[0], x[1], x[2], h, s, l);
    const float a = job.flattening;
    // Pulls the lightness towards 0.5, most strongly where the mean is 0.5: l = 0.7 with a = 0.5
    // and w = 1 becomes 0.6.
    l = Unit(((1.0f - a) * l + a * 0.5f) * w + (1.0f - w) * l);
    MP_HSLtoRGB(h, s, l, x[0], x[1], x[2]);
  }
  if (job.brightnessOn) {
    const float b = job.brightness;
    // Brightening mixes towards white by a share that grows with v0: 0.75 gives 0.375 at v0 = 1
    // and nothing at 0. Darkening scales instead and spares the bright end: 0.25 gives the factor
    // 0.5 at v0 = 0 and 1 at v0 = 1.
    if (2.0f * b > 1.0f) {
      const float u = (2.0f * b - 1.0f) * 0.75f * v0;
      for (float &c : x) c = Unit((1.0f - u) * c + u);
    } else {
      const float u = 1.0f - (1.0f - v0 * v0) * (1.0f - 2.0f * b);
      for (float &c : x) c = Unit(u * c);
    }
  }
  if (job.contrastOn) {
    // u runs from -1 to 1 for a contrast of 0..1. At u = 1 the distance from 0.5 doubles (0.6
    // becomes 0.7); at u = -1 every channel becomes 0.5.
    const float u = std::sqrt(d4 > 0.0f ? d4 : 0.0f) * (2.0f * job.contrast - 1.0f);
    for (float &c : x) c = Unit((c - 0.5f) * u + c);
  }
  if (job.saturationOn) {
    float t2 = 2.0f * job.saturation;
    // Only an increase is steepened: 0.75 gives 1.5^2.5, about 2.76, while 0.25 stays at 0.5. Both
    // sides meet at 1.
    if (t2 > 1.0f) t2 = std::pow(t2, 2.5f);
    const float m = Mean(x);
    for (float &c : x) c = Unit((c - m) * t2 + m);
  }
  if (job.levelsOn) {
    // For levels in 0..1 black stays at or below 0.4999 and white at or above 0.5001, so the
    // divisor white - black cannot reach 0.
    const float black = MP_MaxF(0.001f, job.black * 0.4999f);
    const float m = MP_MaxF(0.001f, Mean(x));
    const float a = 1.0f - 2.0f * std::fabs(m - 0.5f);
    const float white = MP_MinF(1.0f, job.white * 0.4999f + 0.5001f);
    const float ratio = (m - black) / (white - black);
    // ratio / m scales all channels alike, so their proportions hold until the clamp. Black level
    // 0.5 with white level 1 turns a mid grey of 0.5 into about 0.333.
    for (float &c : x) c = Unit(a * c * ratio / m + (1.0f - a) * c);
  }
  if (job.shadowOn) {
    const float v = (1.0f - v0) * (1.0f - v0);
    // 0.5 gives the gain 1 and 0.7 gives 1.6. Below about 0.167 the gain is negative, and Unit
    // stops a negative result at 0.
    const float g = (job.shadowBrightness - 0.5f) * 3.0f + 1.0f;
    for (float &c : x) c = Unit(v * c * g + (1.0f - v) * c);
  }
  if (job.upperOn) {
    // This weight peaks at v0 = 2/3 with about 0.148 and is 0 at v0 = 0 and 1, so the step stays
    // mild.
    const float v = v0 * v0 * (1.0f - v0);
    const float g = (job.upperBrightness - 0.5f) * 3.0f + 1.0f;
    for (float &c : x) c = Unit(v * c * g + (1.0f - v) * c);
  }

  // Tonal balance: all tones, then shadows and highlights mixed by the mean.
  float adjusted[3];
  for (int k = 0; k < 6; ++k) {
    if (!job.kindOn[k]) continue;
    BalanceStep(k, job.balance[0][k], x, adjusted);
    for (int c = 0; c < 3; ++c) x[c] = adjusted[c];
  }
  for (int k = 0; k < 6; ++k) {
    if (!job.kindOn[k]) continue;
    // Taken anew for every kind, because the step before may have shifted the mean.
    const float m = Mean(x);
    const float limit = k < 4 ? 0.65f : 0.6f;
    if (m >= limit) continue;
    // v is the share that stays unchanged: black takes the full step, and a mean of 0.325 against
    // the limit 0.65 gives v = 0.25, so 75 percent of it.
    const float v = (m / limit) * (m / limit);
    BalanceStep(k, job.balance[1][k], x, adjusted);
    for (int c = 0; c < 3; ++c) x[c] = adjusted[c] * (1.0f - v) + v * x[c];
  }
  for (int k = 0; k < 6; ++k) {
    if (!job.kindOn[k]) continue;
    const float m = Mean(x);
    if (m <= 0.35f) continue;
    // The mirror of the shadow pass: nothing at a mean of 0.35, 75 percent at 0.675, the full step
    // at 1. Means between 0.35 and the shadow limit go through both passes.
    const float r = 1.0f - (m - 0.35f) / 0.65f;
    const float v = r * r;
    BalanceStep(k, job.balance[2][k], x, adjusted);
    for (int c = 0; c < 3; ++c) x[c] = adjusted[c] * (1.0f - v) + v * x[c];
  }

  // Protections: each pulls the colour back towards its identity.
  for (int p = 0; p < 7; ++p) {
    const float a = job.protect[p];
    if (!Differs(a, 0.0f)) continue;
    float v = 0.0f;
    switch (p) {
      case 0: v = v0 * a; break;
      case 1: v = d4 * a; break;
      case 2: v = (1.0f - v0) * a; break;
      // The amount enters twice, as an argument of the skin weight and as a factor.
      case 3: v = s0 * a; break;
      case 4: v = MP_calcSkinWeight(h0, s0, v0, a) * a; break;
      case 5: v = a * MP_LUTSkyProtection(h0, s0); break;
      default: {
        const float deg = h0 * 360.0f;
        // Centred on 110 degrees. The fourth root keeps the weight high away from the centre: 80
        // degrees at full saturation gives r = 0.5 and a weight of about 0.84.
        if (deg > 50.0f && deg < 170.0f) {
          const float r = (1.0f - std::fabs(110.0f - deg) / 60.0f) * s0;
          v = a * std::sqrt(std::sqrt(r > 0.0f ? r : 0.0f));
        }
        break;
      }
    }
    // The pull goes to c0, not to the input cube's colour, so it takes back the input's own change
    // too. Protections compound: two with v = 0.5 leave a quarter of the change.
    for (int c = 0; c < 3; ++c) x[c] = v * c0[c] + (1.0f - v) * x[c];
  }

  for (int c = 0; c < 3; ++c) out[c] = Unit(c0[c] + job.rootStrength * (x[c] - c0[c]));
}

void GradeSlices(TaskFuncParams p) {
  const GradeJob &job = *static_cast<const GradeJob *>(p.context);
  const int n = job.cells;
  // The entry rejects cubes below 2 cells a side, so n - 1 is at least 1.
  const float step = 1.0f / static_cast<float>(n - 1);
  for (int i = p.firstRow; i < p.endRow; ++i) {
    for (int j = 0; j < n; ++j) {
      for (int k = 0; k < n; ++k) {
        // Widened to size_t before the first product, so a large cube does not overflow int.
        const size_t at = ((static_cast<size_t>(i) * n + j) * n + k) * 3;
        const float c0[3] = {k * step, j * step, i * step};
        GradeCell(job, c0, job.input + at, job.output + at);
      }
    }
  }
}

struct ApplyJob {
  int width, cells, method;
  const float *cube;
  unsigned short *image;
};

void ApplyRows(TaskFuncParams p) {
  const ApplyJob &job = *static_cast<const ApplyJob *>(p.context);
  const int n = job.cells;
  // Maps 0..65535 onto cell positions 0..n-1.
  const float scale = static_cast<float>(n - 1) / 65535.0f;
  const size_t strideG = static_cast<size_t>(n) * 3, strideB = static_cast<size_t>(n) * n * 3;
  for (int y = p.firstRow; y < p.endRow; ++y) {
    unsigned short *px = job.image + static_cast<size_t>(y) * job.width * 3;
    for (int x = 0; x < job.width; ++x, px += 3) {
      int i0[3], i1[3];
      float f[3];
      for (int c = 0; c < 3; ++c) {
        const float pos = px[c] * scale;
        const int t = static_cast<int>(pos);
        // Both neighbours stop at the last cell. With n = 33 a channel of 65535 lies at about
        // position 32, so the upper neighbour would otherwise be cell 33, outside the cube.
        i0[c] = t < n - 1 ? t : n - 1;
        i1[c] = t + 1 < n - 1 ? t + 1 : n - 1;
        f[c] = pos - static_cast<float>(t);
      }
      const size_t r0 = i0[0] * 3, r1 = i1[0] * 3;
      const size_t g0 = i0[1] * strideG, g1 = i1[1] * strideG;
      const size_t b0 = i0[2] * strideB, b1 = i1[2] * strideB;
      float out[3];
      for (int c = 0; c < 3; ++c) {
        const float *q = job.cube + c;
        // In the names the first digit is the green neighbour and the second the blue one. Red is
        // interpolated first, then green, then blue.
        const float c00 = q[b0 + g0 + r0] * (1.0f - f[0]) + q[b0 + g0 + r1] * f[0];
        const float c10 = q[b0 + g1 + r0] * (1.0f - f[0]) + q[b0 + g1 + r1] * f[0];
        const float c01 = q[b1 + g0 + r0] * (1.0f - f[0]) + q[b1 + g0 + r1] * f[0];
        const float c11 = q[b1 + g1 + r0] * (1.0f - f[0]) + q[b1 + g1 + r1] * f[0];
        const float lower = c00 * (1.0f - f[1]) + c10 * f[1];
        const float upper = c01 * (1.0f - f[1]) + c11 * f[1];
        out[c] = lower * (1.0f - f[2]) + upper * f[2];
      }
      if (job.method > 0) {
        const float inv = 1.0f / 65535.0f;
        // The pixel is overwritten only after this, so own still holds its original colour.
        const MP_Color3 own{px[0] * inv, px[1] * inv, px[2] * inv};
        const MP_Color3 mixed = MP_calcLayerMethodColor(own, MP_Color3{out[0], out[1], out[2]}, job.method);
        out[0] = mixed.r;
        out[1] = mixed.g;
        out[2] = mixed.b;
      }
      // Unit keeps the value inside the range of the conversion, which truncates: 0.5 becomes
      // 32767.
      for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned short>(Unit(out[c]) * 65535.0f);
    }
  }
}

int TaskCount() {
  const int n = MP_UI_GetThreadCount();
  return n < 1 ? 1 : n;
}

}  // namespace

void MP_LUTTemperatureExponents(float temperature, float *red, float *green, float *blue) {
  float r, g, b;
  // Both branches give 1 at the neutral point. Temperature 0 gives 1.4, 1.05 and 0.7, which
  // favours blue; temperature 1 gives 0.3, 0.88 and 1.6, which favours red, as a smaller exponent
  // lifts a channel within 0..1.
  if (temperature < 0.353851852f) {
    const float e = kNeutralTemperature - temperature;
    r = 1.0f + 0.4f * e / kNeutralTemperature;
    g = 1.0f + 0.05f * e / kNeutralTemperature;
    b = 1.0f - 0.3f * e / kNeutralTemperature;
  } else {
    const float e = temperature - kNeutralTemperature;
    r = 1.0f - 0.7f * e / 0.64614815f;
    g = 1.0f - 0.12f * e / 0.64614815f;
    b = 1.0f + 0.6f * e / 0.64614815f;
  }
  // A null pointer skips that exponent.
  if (red) *red = r;
  if (green) *green = g;
  if (blue) *blue = b;
}

float MP_LUTSkyProtection(float h0, float s0) {
  // Written as a negated range test so that a non-number hue also returns 0.
  if (!(h0 >= 0.47999996f && h0 <= 0.718f)) return 0.0f;
  const float r = (1.0f - std::fabs(0.599f - h0) / 0.119f) * s0;
  return std::sqrt(r > 0.0f ? r : 0.0f);
}

void MP_calcLUTtoLUTCalc(int cells, const float *input, float *output, float strength, float brightness,
                         float contrast, float saturation, float midtoneFlattening, float whiteLevel,
                         float blackLevel, float shadowBrightness, float upperBrightness, float allRed,
                         float allGreen, float allBlue, float allTemperature, float allHue, float allWheelHue,
                         float shadowRed, float shadowGreen, float shadowBlue, float shadowTemperature,
                         float shadowHue, float shadowWheelHue, float highRed, float highGreen, float highBlue,
                         float highTemperature, float highHue, float highWheelHue, int hueSectorModel,
                         float sector1Hue, float sector1Sat, float sector1Light, float sector1Contrast,
                         float sector2Hue, float sector2Sat, float sector2Light, float sector2Contrast,
                         float sector3Hue, float sector3Sat, float sector3Light, float sector3Contrast,
                         float sector4Hue, float sector4Sat, float sector4Light, float sector4Contrast,
                         float sector5Hue, float sector5Sat, float sector5Light, float sector5Contrast,
                         float sector6Hue, float sector6Sat, float sector6Light, float sector6Contrast,
                         float protectHighlights, float protectMidtones, float protectShadows,
                         float protectSaturated, float protectSkin, float protectSky, float protectFoliage) {
  if (!input || !output || cells < 2) return;
  MP_EngineRunLock lock;
  const double start = MP_GetTimeStamp();
  GradeJob job{};
  job.cells = cells;
  job.input = input;
  job.output = output;
  job.rootStrength = std::sqrt(Unit(strength));
  job.brightness = brightness;
  job.contrast = contrast;
  job.saturation = saturation;
  job.flattening = midtoneFlattening;
  job.white = whiteLevel;
  job.black = blackLevel;
  job.shadowBrightness = shadowBrightness;
  job.upperBrightness = upperBrightness;
  const float balance[3][6] = {{allRed, allGreen, allBlue, allTemperature, allHue, allWheelHue},
                               {shadowRed, shadowGreen, shadowBlue, shadowTemperature, shadowHue, shadowWheelHue},
                               {highRed, highGreen, highBlue, highTemperature, highHue, highWheelHue}};
  for (int k = 0; k < 6; ++k) {
    for (int t = 0; t < 3; ++t) {
      job.balance[t][k] = balance[t][k];
      // One flag per kind, not per range: the neutral ranges then run with exponents or turns that
      // change next to nothing.
      if (Differs(balance[t][k], kBalanceNeutral[k])) job.kindOn[k] = true;
    }
  }
  job.sectorModel = hueSectorModel;
  const float sectors[6][4] = {{sector1Hue, sector1Sat, sector1Light, sector1Contrast},
                               {sector2Hue, sector2Sat, sector2Light, sector2Contrast},
                               {sector3Hue, sector3Sat, sector3Light, sector3Contrast},
                               {sector4Hue, sector4Sat, sector4Light, sector4Contrast},
                               {sector5Hue, sector5Sat, sector5Light, sector5Contrast},
                               {sector6Hue, sector6Sat, sector6Light, sector6Contrast}};
  for (int n = 0; n < 6; ++n) {
    for (int v = 0; v < 4; ++v) {
      job.sector[n][v] = sectors[n][v];
      if (Differs(sectors[n][v], 0.5f)) job.sectorsOn = true;
    }
  }
  const float protect[7] = {protectHighlights, protectMidtones, protectShadows, protectSaturated,
                            protectSkin,       protectSky,      protectFoliage};
  for (int p = 0; p < 7; ++p) job.protect[p] = protect[p];
  job.flatteningOn = Differs(midtoneFlattening, 0.0f);
  job.brightnessOn = Differs(brightness, 0.5f);
  job.contrastOn = Differs(contrast, 0.5f);
  job.saturationOn = Differs(saturation, 0.5f);
  job.levelsOn = Differs(whiteLevel, 1.0f) || Differs(blackLevel, 0.0f);
  job.shadowOn = Differs(shadowBrightness, 0.5f);
  job.upperOn = Differs(upperBrightness, 0.5f);

  TaskFuncParams base{};
  base.context = &job;
  // The cube's blue slices serve as rows. Each cell reads its own input before writing its own
  // output, so no cell depends on another.
  MP_RunBands(&GradeSlices, base, cells, TaskCount());
  if (MP_UI_GetLogOutput()) std::printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", MP_GetElapsedMs(start));
}

void MP_calcLUTtoImage(int width, int height, int cells, const float *cube, int layerMethod, unsigned short *image) {
  if (!cube || !image || cells < 2 || width <= 0 || height <= 0) return;
  MP_EngineRunLock lock;
  const double start = MP_GetTimeStamp();
  // Filled by position: the order must follow the fields of ApplyJob.
  ApplyJob job{width, cells, layerMethod, cube, image};
  TaskFuncParams base{};
  base.context = &job;
  MP_RunBands(&ApplyRows, base, height, TaskCount());
  if (MP_UI_GetLogOutput()) std::printf("%11.4f ms MP_calcLUTtoImage \r\n", MP_GetElapsedMs(start));
}
