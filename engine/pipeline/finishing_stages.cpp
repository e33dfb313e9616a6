// Finishing stages of the processing run that take their settings from the
// panel's assistant areas: virtual detail, analog and fractal grain, focus
// peaking and the SCA view.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/framework/colour_map.h"
#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/post_processing.h"
#include "engine/display/focus_peaking.h"
#include "engine/pipeline/stage_hooks.h"
#include "engine/pipeline/sca_view.h"
#include "engine/pipeline/stage_support.h"

using namespace PPStage;

namespace {

constexpr int kVirtualDetailStep = 44;
constexpr int kGrainStep = 5;

// Range curves of the analog grain by range mode (y values).
const float kGrainRangeCurves[4][6] = {
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},      // whole range
    {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f},   // highlights
    {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f},   // shadows
    {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f},      // highlights and shadows
};

// Indexed by the result of PP_GrainSpace, so the order must stay RGB, HSV, HSL, here and in the
// fractal table.
const char *const kAnalogGrainKernels[3] = {"MP_calcPixelAnalogGrain", "MP_calcPixelAnalogHSVGrain",
                                            "MP_calcPixelAnalogHSLGrain"};
const char *const kFractalGrainKernels[3] = {"MP_calcPixelFractalGrain", "MP_calcPixelFractalHSVGrain",
                                             "MP_calcPixelFractalHSLGrain"};

uint16_t saturate16(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 65535)); }

}  // namespace

// The doubling is done in int so that it can pass 65535 before the clamp: 20000 becomes 40000,
// while 40000 reaches 80000 and is held at 65535. The count is of channel values, not pixels.
void PP_SCAFromColourMap(const unsigned short *map, unsigned short *image, size_t values) {
  // Twice the map's value, held at the top of the 16-bit range.
  for (size_t i = 0; i < values; ++i) image[i] = saturate16(2 * static_cast<int>(map[i]));
}

// Runs the micro-structure kernel once for each material button that is on, in button order and on
// the same buffer, so the materials add up. The sliders are the same for each run; only the
// material number changes. A preview returns before any progress is reported.
void CPostProcessing::VirtualDetail(int fullWidth, int fullHeight, bool preview, unsigned short *image, int width,
                                    int height) {
  if (preview) return;
  ProgressUpdate(kVirtualDetailStep, 0.0f);
  IFinishingPanel *panel = PP_FinishingPanel();
  // Without a panel the defaults stand: no material is on, the loop below runs no kernel, and
  // progress still goes from 0 to 1.
  SVirtualDetailSettings settings;
  if (panel) settings = panel->virtualDetailSettings();
  const bool valid = image && width > 0 && height > 0;

  bool built = false;
  if (valid && m_pExposureSeries)
    built = PP_BuildProtectMask(m_pExposureSeries, image, width, height, fullWidth, fullHeight,
                                settings.protectType);

  // Counted beforehand as the divisor for progress: with three buttons on, the runs report 1/3,
  // 2/3 and 1.
  int count = 0;
  for (bool on : settings.materials) count += on ? 1 : 0;

  if (valid) {
    MP_Params rec;
    prepareRecord(rec, fullWidth, fullHeight, width, height);
    int done = 0;
    for (int j = 0; j < 8; ++j) {
      if (!settings.materials[j]) continue;
      clearRows(rec);
      // Codes the material number as a fraction: j = 1 gives about 0.127 and j = 7 about 0.891.
      rec.p[0][0] = static_cast<float>(j) * 7.0f / 55.0f;
      for (int i = 0; i < 8; ++i) rec.p[1 + i][0] = settings.sliders[i];
      setLayerSlot(rec, 9, 0.0f, 100.0f);
      runKernel("MP_calcPixelAddMicroStructure", image, width, height, rec, -1, 0.0f, 0.0f);
      ++done;
      ProgressUpdate(kVirtualDetailStep, static_cast<float>(done) / static_cast<float>(std::max(1, count)));
    }
    // Called even when no mask was built; the flag is true only for a mask that was built with a
    // real protection type.
    PP_FinishProtectMask(built && settings.protectType > 0, image, width, height);
  }
  ProgressUpdate(kVirtualDetailStep, 1.0f);
}

// Lays the analog grain first and the fractal grain over its result, each in one to three layers
// by quality. Both use the same colour space and share the record, whose rows are refilled for
// each layer.
void CPostProcessing::ProcessGrain(int fullWidth, int fullHeight, unsigned short *image, int width, int height) {
  IFinishingPanel *panel = PP_FinishingPanel();
  if (!panel || !image || width <= 0 || height <= 0) return;
  const SGrainSettings s = panel->grainSettings();
  const int layers = std::clamp(s.qualityIndex + 1, 1, 3);
  const float I = static_cast<float>(layers);
  const int space = PP_GrainSpace(s);

  MP_Params rec;
  prepareRecord(rec, fullWidth, fullHeight, width, height);

  if (s.analogOn) {
    const bool built = m_pExposureSeries && PP_BuildProtectMask(m_pExposureSeries, image, width, height, fullWidth,
                                                                fullHeight, s.analogProtectType);
    const float form = static_cast<float>(PP_AnalogGrainForm(s));
    const int range = PP_AnalogGrainRangeMode(s);
    for (int k = 0; k < layers; ++k) {
      clearRows(rec);
      // The small addition keeps the fraction just above form / 17, so that multiplying by 17 and
      // truncating returns the form and not one less.
      rec.p[0][0] = form / 17.0f + 0.000001f;
      // The strength is shared out among the layers: 0.6 over three layers is 0.2 each.
      rec.p[1][0] = s.analogStrength / I;
      rec.p[2][0] = s.analogSize;
      // Each layer gets its own seed, 17 apart; with equal seeds the layers would have identical
      // parameters.
      rec.p[3][0] = s.analogSeed + 17.0f * static_cast<float>(k);
      MP_SetCurveRow(rec, 4, kGrainRangeCurves[range]);
      rec.p[5][2] = 1.0f;
      rec.p[5][3] = 1.0f;
      rec.p[5][4] = 1.0f;
      // The last value falls as 100, 50, 33.3, the shares 1 / (k + 1) of a running mean.
      setLayerSlot(rec, 6, 0.0f, 100.0f / static_cast<float>(k + 1));
      // The last two arguments are a start and a length that divide 0.25 to 0.5 without gaps:
      // three layers start at 0.25, 0.333 and 0.417, each 0.083 long.
      runKernel(kAnalogGrainKernels[space], image, width, height, rec, kGrainStep,
                0.25f + 0.25f * static_cast<float>(k) / I, 0.25f / I);
    }
    PP_FinishProtectMask(built && s.analogProtectType > 0, image, width, height);
  }

  if (s.fractalOn) {
    // This mask is built from the image that already carries the analog grain, and after the
    // analog mask has been finished, so the two protection types do not mix.
    const bool built = m_pExposureSeries && PP_BuildProtectMask(m_pExposureSeries, image, width, height, fullWidth,
                                                                fullHeight, s.fractalProtectType);
    for (int k = 0; k < layers; ++k) {
      clearRows(rec);
      rec.p[0][0] = s.fractalStrength / I;
      rec.p[1][0] = s.fractalSeed + 13.0f * static_cast<float>(k);
      rec.p[2][0] = s.fractalQuality;
      MP_SetFlatCurveRow(rec, 3, 1.0f);
      setLayerSlot(rec, 4, 0.0f, 100.0f / static_cast<float>(k + 1));
      runKernel(kFractalGrainKernels[space], image, width, height, rec, kGrainStep,
                0.25f + 0.25f * static_cast<float>(k) / I, 0.25f / I);
    }
    PP_FinishProtectMask(built && s.fractalProtectType > 0, image, width, height);
  }
}

void CPostProcessing::ProcessFocusPeaking(unsigned short *image, int width, int height) {
  IFinishingPanel *panel = PP_FinishingPanel();
  if (!panel || !image || width <= 0 || height <= 0) return;
  if (MP_UI_GetSuppressFocusPeaking() != 0 || !panel->focusPeakingOn()) return;
  // The panel's preview is refreshed before the image goes to MP_CalcFocusPeaking. Batch mode
  // leaves the panel's preview alone.
  if (!MP_UI_GetBatchMode()) panel->refreshFocusPeakingPreview();
  const float sensitivity = panel->focusPeakingSensitivity();
  // Scales the sensitivity to the 16-bit range: 0.5 becomes 32767.
  MP_CalcFocusPeaking(width, height, image, 0, 0, 255, static_cast<int>(sensitivity * 65535.0f));
}

// Replaces the picture with a display of the luminance weights: a colour map computed from the
// image, or one flat colour made of the three global weights.
void CPostProcessing::ProcessSCAView(unsigned short *image, int width, int height) {
  IFinishingPanel *panel = PP_FinishingPanel();
  if (!panel || !image || width <= 0 || height <= 0 || !panel->scaViewOn()) return;
  // Six bytes a pixel hold three 16-bit channels. If the allocation fails, the image stays as it
  // was.
  unsigned short *map = static_cast<unsigned short *>(MP_AllocPixels(width, height, 6));
  if (!map) return;
  float r = 0.0f, g = 0.0f, b = 0.0f;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  // Widened before multiplying, so large pictures do not overflow int.
  const size_t values = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
  if (MP_UI_GetLuminanceAutoPerPixel() > 0) {
    MP_TMcalcColmap(1.0f, image, map, width, height, 6, 6);
    PP_SCAFromColourMap(map, image, values);
  } else {
    // A weight of 0.25 becomes 16383; weights outside 0 to 1 are held at the ends of the range.
    const uint16_t colour[3] = {saturate16(static_cast<int>(r * 65535.0f)),
                                saturate16(static_cast<int>(g * 65535.0f)),
                                saturate16(static_cast<int>(b * 65535.0f))};
    // The channels are interleaved, so i % 3 selects the channel.
    for (size_t i = 0; i < values; ++i) image[i] = colour[i % 3];
  }
  std::free(map);
}
