/*
 * Keeps the hooks that upper layers install and gives the finishing stages calls that work with or
 * without them. The four function-object hooks start empty and carry no lock, so installing one
 * must not overlap a call through it; the two effect calculators are atomic pointers with engine
 * defaults. A stage calls PP_BuildProtectMask, edits its image, then passes the result to
 * PP_FinishProtectMask, which blends through the shared engine buffers and releases them.
 */
#include "engine/pipeline/stage_hooks.h"
#include "engine/pipeline/module_engine_calls.h"

#include <atomic>

#include "engine/colormodule/color_module.h"
#include "engine/core/state.h"
#include "engine/framework/mask_planes.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/effect_stack.h"

namespace {

// A function-local static is built on first use, so a hook can be installed even during another
// file's static initialisation.
PP_ProtectMaskBuilder &maskBuilder() {
  static PP_ProtectMaskBuilder builder;
  return builder;
}
PP_SeriesImageProvider &seriesImageProvider() {
  static PP_SeriesImageProvider provider;
  return provider;
}
PP_SelectivePainterParamsProvider &painterProvider() {
  static PP_SelectivePainterParamsProvider provider;
  return provider;
}
PP_ColorModuleParamsProvider &colorModuleProvider() {
  static PP_ColorModuleParamsProvider provider;
  return provider;
}

// These pointers are never null, because the setters replace null with the default; the Calc calls
// therefore need no check.
std::atomic<PP_SPEffectsFn> g_spEffects{&MP_UI_CalcSPEffects};
std::atomic<PP_CMEffectsFn> g_cmEffects{&MP_UI_CalcCMEffects};

}  // namespace

void PP_SetProtectMaskBuilder(PP_ProtectMaskBuilder builder) { maskBuilder() = std::move(builder); }

bool PP_BuildProtectMask(CExposureSeries *series, unsigned short *image, int width, int height, int fullWidth,
                         int fullHeight, int type) {
  if (!series || !image || width <= 0 || height <= 0) return false;
  if (maskBuilder()) maskBuilder()(series, image, width, height, fullWidth, fullHeight, type);
  // The builder returns nothing, so success is read from the engine state: both planes must exist
  // at exactly the image's size.
  return type > 0 && MP_UI_GetBufferRGB48() && MP_UI_GetGrey16Buffer1() && MP_UI_GetBufferWidth() == width &&
         MP_UI_GetBufferHeight() == height;
}

void PP_FinishProtectMask(bool built, unsigned short *image, int width, int height) {
  // The buffers are engine-wide and the stage's edit runs between the two calls, so existence and
  // size are tested again before blending.
  if (built && MP_UI_GetBufferRGB48() && MP_UI_GetGrey16Buffer1() && MP_UI_GetBufferWidth() == width &&
      MP_UI_GetBufferHeight() == height)
    MP_blendMaskPlane(width, height, MP_UI_GetBufferRGB48(), image, MP_UI_GetGrey16Buffer1());
  // This runs even when nothing was blended, so a stage should call it on its failure path too.
  MP_ReleaseBuffers(0);
}

void PP_SetSeriesImageProvider(PP_SeriesImageProvider provider) { seriesImageProvider() = std::move(provider); }

unsigned short *PP_SeriesImage(int *width, int *height) {
  // Zeroing first makes every early return report 0 x 0; the provider writes to locals, so either
  // output pointer may be null.
  if (width) *width = 0;
  if (height) *height = 0;
  if (!seriesImageProvider()) return nullptr;
  int w = 0, h = 0;
  unsigned short *image = seriesImageProvider()(&w, &h);
  if (!image || w <= 0 || h <= 0) return nullptr;
  if (width) *width = w;
  if (height) *height = h;
  return image;
}

void PP_SetSelectivePainterParamsProvider(PP_SelectivePainterParamsProvider provider) {
  painterProvider() = std::move(provider);
}

bool PP_SelectivePainterParams(SSePa_EffectParams *params, std::shared_ptr<const void> *hold) {
  return params && hold && painterProvider() && painterProvider()(params, hold);
}

void PP_SetColorModuleParamsProvider(PP_ColorModuleParamsProvider provider) {
  colorModuleProvider() = std::move(provider);
}

bool PP_ColorModuleParams(SColorModuleData *params) {
  return params && colorModuleProvider() && colorModuleProvider()(params);
}

// The previous function is returned so that a caller can put it back later; null restores the
// engine default.
PP_SPEffectsFn PP_SetSPEffects(PP_SPEffectsFn fn) { return g_spEffects.exchange(fn ? fn : &MP_UI_CalcSPEffects); }

PP_CMEffectsFn PP_SetCMEffects(PP_CMEffectsFn fn) { return g_cmEffects.exchange(fn ? fn : &MP_UI_CalcCMEffects); }

int PP_CalcSPEffects(SSePa_EffectParams *params, int parts) { return g_spEffects.load()(params, parts); }

int PP_CalcCMEffects(SColorModuleData *params) { return g_cmEffects.load()(params); }
