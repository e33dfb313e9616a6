#include "model/post_processing_hooks.h"

#include "engine/pipeline/stage_hooks.h"
#include "model/exposure_series.h"
#include "model/selective_painter_effects.h"

void PP_InstallModelHooks() {
  PP_SetProtectMaskBuilder([](CExposureSeries *series, unsigned short *image, int width, int height, int fullWidth,
                              int fullHeight, int type) {
    (void)series;
    // Not shown, strength 0: the stages only limit their effect by the mask.
    CExposureSeries::CreateMaskByType(image, width, height, fullWidth, fullHeight, 0, type, 0.0f);
  });
  PP_SetSelectivePainterParamsProvider([](SSePa_EffectParams *params, std::shared_ptr<const void> *hold) {
    // The run is on its own thread while the window may be rebuilding its
    // record and painting its planes: it gets the record and the planes as
    // the window last prepared them, copied under its lock.
    ISelectivePainterEffects *painter = SelectivePainterEffects();
    return painter != nullptr && params != nullptr && painter->SnapshotEffectParams(params, hold);
  });
}
