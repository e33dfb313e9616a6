/*
 * Grades a picture to an hour of the day, or to a time of the year by chaining three other
 * kernels. The hour is interpolated to a colour temperature and an exponent; together with the
 * picture's average luminance these become fixed-point gains and three shared lookup tables. The
 * tables must be complete before the row workers start, because the workers read nearly everything
 * from them. The season path touches no pixels itself: it interpolates its table and hands the
 * values to steps that write the parameters of the palette, temperature and light kernels, which
 * the chain runner then calls.
 */
#include "engine/filters/nature/time_of_day.h"

#include <cmath>
#include <cstdint>

#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/filters/tone/colour_palette.h"
#include "engine/filters/tone/colour_temperature.h"
#include "engine/filters/tone/light_shadow.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"
#include "engine/measure/luminance_stats.h"
#include "engine/measure/white_value.h"

namespace {

// This row holds six interleaved pairs in columns 0 to 11; DaytimeTables passes the even columns
// to the spline first, then the odd ones.
constexpr int kMaskRow = 1;
constexpr int kDayComboRow = 2;
constexpr int kDayGeometryRow = 3;
constexpr int kSeasonComboRow = 1;
constexpr int kSeasonGeometryRow = 2;

// Light colour (fraction of 1000..16500 K) and daylight per full hour 0..24.
constexpr float kLightColour[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f,   0.38f,   0.43f, 0.42f, 0.41f,
                                    0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f, 0.28f,   0.26f,   0.25f, 0.25f, 0.25f};
constexpr float kDaylight[25] = {0.0f,  0.08f, 0.15f, 0.3f, 0.55f, 0.7f,  0.8f,  0.86f, 0.92f,
                                 0.95f, 0.98f, 1.01f, 1.0f, 0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                 0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0.0f,  0.0f};

// Season table: one row per chain value, five points over the year.
enum SeasonValue { kRed, kOrange, kYellow, kGreen, kSkyBlue, kRoyalBlue, kPurple, kMagenta, kTemperature,
                   // The first eight values must keep this order, since the palette step copies
                   // them to parameter rows 0 to 7 by index. The last name is the count.
                   kHighlights, kSeasonValues };
// The first and last columns are equal in each row, so the end of the year joins its beginning
// without a jump.
constexpr float kSeason[kSeasonValues][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f},  {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},  {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f},  {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f}};

// A control fraction held to 0..1; a non-number gives 0.
float Held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// A weight in 14-bit fixed point; a non-number gives 0, and the weight is
// held to -4..4 so that no product leaves 64 bits.
int64_t Fixed14(float v) {
  // The negated comparison also catches a non-number, which fails v < 0 and gives 0, while a real
  // low value gives -65536.
  if (!(v > -4.0f)) return v < 0.0f ? -4 * 16384 : 0;
  if (v > 4.0f) v = 4.0f;
  return static_cast<int64_t>(v * 16384.0f);
}

int64_t Held16(int64_t v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// frame must stay first: the workers receive its address and cast it back to DaytimeJob.
struct DaytimeJob {
  EffectJobRecord frame;
  float normaliseExponent = 1.0f;  // e1
  float daylightExponent = 1.0f;   // g
  int64_t gain[3] = {0, 0, 0};     // 16384 + mean16 - k16 per channel
  int64_t lum[3] = {0, 0, 0};      // luminance weights, 14 bits
};

void DaytimeTables(TaskFuncParams tp) {
  const DaytimeJob& job = *static_cast<const DaytimeJob*>(tp.context);
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  const float* q = tp.params->p[kMaskRow];
  for (int j = first; j < end; ++j) {
    // The factor is 1 / 65535, so the last entry gets x = 1.
    const float x = static_cast<float>(j) * 0.000015259022f;
    MP_PowerLUT[j] = std::pow(x, job.normaliseExponent) * 65535.0f;
    MP_IntLUT[j] = static_cast<int>(std::pow(x, job.daylightExponent) * 65535.0f);
    // The curve is sampled by luminance and stored as a weight from 0 to 32767, where 32767 means
    // full daylight grading.
    const float m =
        MP_cubicSpline(x, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9], q[11], 1);
    // The curve is held to 0..1; a non-number from a damaged curve counts as 0.
    MP_SplineLUT[j] = m > 0.0f ? static_cast<float>(static_cast<int>((m < 1.0f ? m : 1.0f) * 32767.0f)) : 0.0f;
  }
}

// The graded samples of one pixel.
inline void GradePixel(const uint16_t* in, int64_t out[3], const DaytimeJob& job) {
  int64_t n[3];
  for (int c = 0; c < 3; ++c) n[c] = static_cast<int64_t>(MP_PowerLUT[in[c]]);
  // The shift removes the 14 bits of the weights. The clamp is needed because the sum is used as a
  // table index and the weights need not add up to 1.
  const int64_t l = Held16((n[0] * job.lum[0] + n[1] * job.lum[1] + n[2] * job.lum[2]) >> 14);
  const int64_t m = static_cast<int64_t>(MP_SplineLUT[l]);
  for (int c = 0; c < 3; ++c) {
    // The colour gain comes before the daylight curve, so its product must be held to the index
    // range of MP_IntLUT.
    const int64_t lit = Held16((n[c] * job.gain[c]) >> 14);
    // Mixes the relit sample with the normalised one, not with the original, so the exposure
    // change stays even where the mask weight is 0. The weights add up to 32767, so the shift by
    // 15 cannot give more than the larger of the two.
    out[c] = (m * MP_IntLUT[lit] + (32767 - m) * n[c]) >> 15;
  }
}

template <bool Masked>
void DaytimeRows(TaskFuncParams tp) {
  const DaytimeJob& job = *static_cast<const DaytimeJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3u;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3u;
      int64_t v[3];
      if constexpr (Masked) {
        // The grade is handed over as a callable returning 0..1 floats, and MP_effectMaskedPixel
        // handles the output pixel.
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params, [&]() {
          GradePixel(r.source + i, v, job);
          return MP_Color3{static_cast<float>(v[0]) * MP_INV65535F, static_cast<float>(v[1]) * MP_INV65535F,
                           static_cast<float>(v[2]) * MP_INV65535F};
        });
      } else {
        GradePixel(r.source + i, v, job);
        // All three samples are computed before the first is written, so source and destination
        // may be the same buffer.
        for (int c = 0; c < 3; ++c) r.output[i + c] = static_cast<uint16_t>(Held16(v[c]));
      }
    }
  }
}

float SeasonValueAt(int value, int i, float f) { return (1.0f - f) * kSeason[value][i] + f * kSeason[value][i + 1]; }

}  // namespace

MP_DaytimeGrade MP_daytimeGrade(float fraction) {
  MP_DaytimeGrade grade;
  // The factor 0.9999 keeps a fraction of 1 at 23.9976, so i is 23 and i + 1 is still the last
  // table entry.
  grade.hour = Held(fraction) * 24.0f * 0.9999f;
  int i = static_cast<int>(grade.hour);
  if (i > 23) i = 23;
  const float f = grade.hour - static_cast<float>(i);
  grade.daylight = (1.0f - f) * kDaylight[i] + f * kDaylight[i + 1];
  // Less daylight gives a larger exponent and so a darker picture: daylight 1 gives about 1,
  // daylight 0 gives 1.995, which squaring raises to about 3.98. The squaring starts at 1, so the
  // curve has no jump there.
  float g = (1.0f - 0.5f * grade.daylight) * 1.99f + 0.005f;
  if (g >= 1.0f) g *= g;
  grade.exponent = g;
  const float c = (1.0f - f) * kLightColour[i] + f * kLightColour[i + 1];
  // A table value of 0.25 becomes 4875 K and 0.45 becomes 7975 K.
  grade.kelvin = c * 15500.0f + 1000.0f;
  return grade;
}

int MP_calcPixelDaytime(int width, int height, unsigned short* source, unsigned short* destination,
                        int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_DaytimeGrade grade = MP_daytimeGrade(params->p[0][0]);
  float kr = 0.0f, kg = 0.0f, kb = 0.0f;
  MP_CalcKelvinGains(grade.kelvin, &kr, &kg, &kb);
  if (MP_prepareGeometryTables(width, height, kDayGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  DaytimeJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = destination;
  MP_effectReadCombo(job.frame, params, kDayComboRow, kDayGeometryRow);
  const float average =
      MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), source);
  // Pulls the exposure towards the middle: an average of 0.5 gives exponent 1, a dark 0.2 gives
  // 0.49 and brightens, a bright 0.8 gives 1.51 and darkens.
  job.normaliseExponent = (average - 0.5f) * 1.7f + 1.0f;
  job.daylightExponent = grade.exponent;
  MP_effectRunTablePrePass(DaytimeTables, &job.frame, params);

  const int64_t mean = Fixed14((kr + kg + kb) / 3.0f);
  // Mirrors each gain around the mean, so the channel with the largest Kelvin gain is lowered
  // most. Gains of 1.2, 1.0 and 0.8 become 0.8, 1.0 and 1.2; equal gains become 16384 and change
  // nothing.
  job.gain[0] = 16384 + mean - Fixed14(kr);
  job.gain[1] = 16384 + mean - Fixed14(kg);
  job.gain[2] = 16384 + mean - Fixed14(kb);
  job.lum[0] = Fixed14(params->lumr);
  job.lum[1] = Fixed14(params->lumg);
  job.lum[2] = Fixed14(params->lumb);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? DaytimeRows<true> : DaytimeRows<false>, &job.frame, params);
  return MP_SUCCESS;
}

MP_StyleChain MP_seasonChain(const MP_Params& received) {
  // Four intervals join the five season points; a fraction of 1 gives 3.9996, so the upper
  // neighbour stays inside the table.
  const float s = Held(received.p[0][0]) * 4.0f * 0.9999f;
  int i = static_cast<int>(s);
  if (i > 3) i = 3;
  const float f = s - static_cast<float>(i);
  float v[kSeasonValues];
  for (int k = 0; k < kSeasonValues; ++k) v[k] = SeasonValueAt(k, i, f);

  MP_StyleChain chain;
  chain.comboRow = kSeasonComboRow;
  chain.geometryRow = kSeasonGeometryRow;
  chain.handGeometry = true;
  MP_StyleStep palette;
  palette.name = "MP_calcPixelColorPalette";
  palette.kernel = MP_calcPixelColorPalette;
  palette.geometryRow = 9;
  // v is captured by copy because the step is returned in the chain and runs after this function's
  // locals are gone.
  palette.write = [v](MP_Params& c) {
    for (int row = 0; row < 8; ++row) c.p[row][0] = v[kRed + row];
    MP_styleSetCombo(c, 8, 0.0f, 100.0f);
  };
  MP_StyleStep temperature;
  temperature.name = "MP_calcPixelColorTemperature";
  temperature.kernel = MP_calcPixelColorTemperature;
  temperature.geometryRow = 3;
  // The combo row comes right after the kernel's own controls, and geometryRow is the row
  // following it, as in the other two steps.
  temperature.write = [t = v[kTemperature]](MP_Params& c) {
    c.p[0][0] = t;
    MP_styleSetCurve(c, 1, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    MP_styleSetCombo(c, 2, 0.0f, 100.0f);
  };
  MP_StyleStep light;
  light.name = "MP_calcPixelLightShadow";
  light.kernel = MP_calcPixelLightShadow;
  light.geometryRow = 5;
  light.write = [h = v[kHighlights]](MP_Params& c) {
    c.p[0][0] = 1.0f;
    c.p[1][0] = 0.0f;
    c.p[2][0] = h;
    c.p[3][0] = 0.5f;
    MP_styleSetCombo(c, 4, 0.0f, 100.0f);
  };
  chain.steps = {palette, temperature, light};
  return chain;
}

int MP_runSeason(int width, int height, unsigned short* source, unsigned short* destination,
                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                 const MP_StyleStepHook& hook) {
  // params must be checked here because the next statement dereferences it to build the chain.
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  return MP_runStyleChain(MP_seasonChain(*params), width, height, source, destination, sourceBytesPerPixel,
                          destinationBytesPerPixel, params, hook);
}

int MP_calcPixelYeartime(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return MP_runSeason(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params,
                      {});
}
