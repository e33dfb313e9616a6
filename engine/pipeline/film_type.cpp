// Film-type stage: an analogue film look as a fixed sequence of up to twelve
// kernels, every film property blended between its ruvazod value and the
// film's value by the intensity.

#include <cmath>

#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/stage_support.h"

using namespace PPStage;

namespace {

// Palette value at intensity d: 0.5 + sign(v) * |v|^0.75 with v = d * (pal - 0.5).
float paletteValue(float pal, float d) {
  // The sign is split off because pow of a negative base with a fractional exponent gives NaN. The
  // exponent lifts small deviations: pal 0.6 gives v = 0.1 and a result of about 0.678 at d = 1,
  // and still about 0.606 at d = 0.5.
  const float v = d * (pal - 0.5f);
  const float m = std::pow(std::fabs(v), 0.75f);
  return v < 0.0f ? 0.5f - m : 0.5f + m;
}

// True from a distance of 0.001 on, so a stage whose blended value is practically at ruvazod is
// skipped.
bool off(float value, float ruvazod) { return std::fabs(value - ruvazod) >= 0.001f; }

}  // namespace

// Copies the panel's values into the members that ProcessFilmtype works from. ProcessFilmtype does
// not call this itself, so it has to run first for a changed combo or slider to count. Without a
// panel the members keep their previous values.
void CPostProcessing::readFilmSettings() {
  IFinishingPanel *panel = PP_FinishingPanel();
  if (!panel) return;
  const SFilmSettings film = panel->filmSettings();
  m_iFilmType = film.filmIndex;
  m_fFilmIntensity = film.intensity;
  m_fFilmGrain = film.grain;
}

// Blends the film's values first, then runs each stage whose value is away from neutral. The
// stages share one image buffer and one record, so their order matters: a later kernel works on
// what the earlier ones left.
void CPostProcessing::ProcessFilmtype(int fullWidth, int fullHeight, bool preview, unsigned short *image,
                                      int width, int height) {
  (void)preview;
  if (m_iFilmType < 1 || !image || width <= 0 || height <= 0) return;
  IFinishingPanel *panel = PP_FinishingPanel();
  SFilmTypeValues film;
  // An index the table does not know leaves the image untouched.
  if (!panel || !panel->filmTypeValues(m_iFilmType, &film)) return;

  const float d = m_fFilmIntensity;
  const float G = m_fFilmGrain;
  // Properties that rest at 0 are only scaled by d; those that rest at 0.5 or 0.36 are blended
  // towards that value. A film contrast of 0.8 at d = 0.5 gives 0.4 + 0.25 = 0.65, while plain
  // scaling would give 0.4 and land on the wrong side of neutral.
  const float gradation = d * film.gradation;
  const float brightness = d * film.brightness + (1.0f - d) * 0.5f;
  const float contrast = d * film.contrast + (1.0f - d) * 0.5f;
  const float denoisesharp = d * film.denoisesharp;
  const float saturation = d * film.saturation + (1.0f - d) * 0.5f;
  const float temperature = d * film.temperature + (1.0f - d) * 0.36f;
  const float infrared = d * film.infrared;
  const float colorize = d * film.colorize_i;
  const float aura = d * film.aura;
  const float vignette = d * film.vignette;
  const float palette[8] = {paletteValue(film.pal_red, d), paletteValue(film.pal_ora, d),
                            paletteValue(film.pal_yel, d), paletteValue(film.pal_grn, d),
                            paletteValue(film.pal_cya, d), paletteValue(film.pal_blu, d),
                            paletteValue(film.pal_pur, d), paletteValue(film.pal_mag, d)};

  MP_Params rec;
  prepareRecord(rec, fullWidth, fullHeight, width, height);
  // Captures rec by reference, so a call uses the rows filled just before it. Each stage clears
  // the rows first, since values of the previous kernel would otherwise be read as its own
  // parameters.
  auto run = [&](const char *kernel) { runKernel(kernel, image, width, height, rec, -1, 0.0f, 0.0f); };

  // 1. Infrared.
  if (infrared > 0.005f) {
    clearRows(rec);
    // Rows 0 to 5 all move away from 0.5 as infrared grows. At 0.5, o is 0.25 and the rows are
    // 0.25, 0.45, 0.75, 0.3, 0.25, 0.25; at 1 they are 0, 0.4, 1, 0.1, 0, 0.
    const float o = (1.0f - infrared) * 0.5f;
    rec.p[0][0] = o;
    rec.p[4][0] = o;
    rec.p[5][0] = o;
    rec.p[1][0] = 0.4f * infrared + o;
    rec.p[2][0] = o + infrared;
    rec.p[3][0] = 0.1f * infrared + o;
    setLayerSlot(rec, 6, 0.0f, 100.0f);
    run("MP_calcPixelHueExpose");
  }
  // 2. Colour palette.
  bool paletteOff = false;
  // One shifted colour is enough to run the kernel, which then gets all eight values. The test
  // sees the value after the power, so a deviation of about 0.0001 before it already counts.
  for (float v : palette) paletteOff = paletteOff || off(v, 0.5f);
  if (paletteOff) {
    clearRows(rec);
    for (int i = 0; i < 8; ++i) rec.p[i][0] = palette[i];
    setLayerSlot(rec, 8, 0.0f, 100.0f);
    run("MP_calcPixelColorPalette");
  }
  // 3. Colorize.
  if (std::fabs(colorize) >= 0.001f) {
    clearRows(rec);
    rec.p[0][0] = colorize;
    // The colour goes in as stored; only the amount in row 0 follows the intensity.
    rec.p[1][2] = film.colorize_r;
    rec.p[1][3] = film.colorize_g;
    rec.p[1][4] = film.colorize_b;
    setLayerSlot(rec, 2, 0.0f, 100.0f);
    run("MP_calcPixelColorMix");
  }
  // 4. Vignette.
  if (std::fabs(vignette) >= 0.001f) {
    clearRows(rec);
    // Moves the signed strength to a scale centred on 0.5: 0.4 becomes 0.7 and -0.4 becomes 0.3.
    rec.p[0][0] = 0.5f * vignette + 0.5f;
    rec.p[1][0] = 0.1f;
    rec.p[2][0] = 1.0f;
    rec.p[3][0] = 0.5f;
    rec.p[3][1] = 0.5f;
    rec.p[4][2] = 1.0f;
    rec.p[4][3] = 1.0f;
    rec.p[4][4] = 1.0f;
    setLayerSlot(rec, 5, 0.0f, 100.0f);
    run("MP_calcPixelVignette");
  }
  // 5. Gradation.
  if (std::fabs(gradation) >= 0.001f) {
    clearRows(rec);
    const float g = gradation;
    // Evenly spaced points at g = 0, bent into an S for positive g: g = 0.1 gives 0, 0.1, 0.35,
    // 0.65, 0.9, 1. The end points stay fixed, and the inner ones stay within 0 to 1 up to g =
    // 0.2.
    const float y[6] = {0.0f, 0.2f - g, 0.4f - g / 2.0f, 0.6f + g / 2.0f, 0.8f + g, 1.0f};
    MP_SetCurveRow(rec, 0, y);
    setLayerSlot(rec, 1, 0.0f, 100.0f);
    run("MP_calcPixelGradationLagrange");
  }
  // 6. Brightness and contrast.
  if (off(brightness, 0.5f) || off(contrast, 0.5f)) {
    clearRows(rec);
    rec.p[0][0] = brightness;
    rec.p[1][0] = contrast;
    rec.p[2][0] = 0.5f;
    MP_SetFlatCurveRow(rec, 3, 1.0f);
    setLayerSlot(rec, 4, 0.0f, 100.0f);
    run("MP_calcPixelBasicTools");
  }
  // 7. Noise reduction or sharpening.
  if (denoisesharp <= -0.001f || denoisesharp >= 0.001f) {
    clearRows(rec);
    // The record carries only the magnitude; the sign picks the kernel below. A value of -0.3 runs
    // MP_calcPixelDeNoiseAverage with 0.3.
    rec.p[0][0] = std::fabs(denoisesharp);
    MP_SetFlatCurveRow(rec, 1, 1.0f);
    setLayerSlot(rec, 2, 0.0f, 100.0f);
    run(denoisesharp < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
  }
  // 8. Saturation.
  if (off(saturation, 0.5f)) {
    clearRows(rec);
    rec.p[0][0] = saturation;
    MP_SetFlatCurveRow(rec, 1, 1.0f);
    setLayerSlot(rec, 2, 0.0f, 100.0f);
    run("MP_calcPixelColorIntensity");
  }
  // 9. Colour temperature.
  if (off(temperature, 0.36f)) {
    clearRows(rec);
    rec.p[0][0] = temperature;
    MP_SetFlatCurveRow(rec, 1, 1.0f);
    setLayerSlot(rec, 2, 0.0f, 100.0f);
    run("MP_calcPixelColorTemperature");
  }
  // 10. Grain (the grain slider, not the film's grain strength).
  if (std::fabs(G) >= 0.001f) {
    clearRows(rec);
    // G is not multiplied by d, so grain remains at intensity 0, but it still needs a valid film
    // because of the early returns above.
    rec.p[0][0] = G;
    rec.p[1][0] = film.grainsize;
    const float y[6] = {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f};
    MP_SetCurveRow(rec, 2, y);
    setLayerSlot(rec, 3, 0.0f, 100.0f);
    run("MP_calcPixelAddGrain");
  }
  // 11. Aura.
  if (std::fabs(aura) >= 0.001f) {
    clearRows(rec);
    rec.p[0][0] = 0.2f;
    rec.p[1][0] = aura;
    rec.p[2][0] = 0.25f * aura;
    setLayerSlot(rec, 3, 0.0f, 100.0f);
    run("MP_calcPixelGaussAura");
  }
  // 12. Black and white point, as stored (not scaled by the intensity).
  if (std::fabs(film.blackpoint) >= 0.001f || std::fabs(film.whitepoint - 1.0f) >= 0.001f) {
    clearRows(rec);
    // A film with a black point of 0.02 therefore changes the picture even at intensity 0.
    rec.p[0][0] = film.blackpoint;
    rec.p[1][0] = film.whitepoint;
    setLayerSlot(rec, 2, 0.0f, 100.0f);
    run("MP_calcPixelmanualbwpoint");
  }
}
