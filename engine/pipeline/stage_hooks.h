#pragma once
// What the finishing stages of the processing run need from the layers
// above the engine, reached through hooks those layers install:
// - the series model's protect-mask builder (CExposureSeries::CreateMaskByType);
// - the main window's unprocessed series result (HDRMainWindow::getSeriesImage);
// - the selective painter's and the colour module's parameter blocks.
// model/post_processing_hooks.cpp installs the series model's hooks
// (PP_InstallModelHooks); the main window and the module windows install
// theirs. Without a hook the stage goes on without it (no protect mask, no
// unedited series image, the module block as it stands).

#include <functional>
#include <memory>

class CExposureSeries;
struct SSePa_EffectParams;
struct SColorModuleData;

// Builds the protect mask of `type` for the width x height image of the
// series (full size fullWidth x fullHeight, strength 0): the engine's image
// buffer receives an unchanged copy of the image and its first Grey16 plane
// the mask. A type below 1 builds nothing.
using PP_ProtectMaskBuilder = std::function<void(CExposureSeries *series, unsigned short *image, int width,
                                                 int height, int fullWidth, int fullHeight, int type)>;
void PP_SetProtectMaskBuilder(PP_ProtectMaskBuilder builder);

// Builds the protect mask of a stage when the stack has a series (calling
// the builder even for type 0, which builds nothing); true when a mask of
// type > 0 is ready to blend: the engine's image buffer and mask plane
// exist at the image's size.
bool PP_BuildProtectMask(CExposureSeries *series, unsigned short *image, int width, int height,
                         int fullWidth, int fullHeight, int type);
// Blends the unedited copy in the engine's image buffer and the edited image
// through the engine's mask plane (MP_blendMaskPlane) when `built`, then
// releases the engine buffers without force.
void PP_FinishProtectMask(bool built, unsigned short *image, int width, int height);

// The series' unprocessed result (preview or full size), null and 0 x 0
// without a series.
using PP_SeriesImageProvider = std::function<unsigned short *(int *width, int *height)>;
void PP_SetSeriesImageProvider(PP_SeriesImageProvider provider);
unsigned short *PP_SeriesImage(int *width, int *height);

// Copies the selective painter's effect block into *params; false without a
// painter. The planes the block points to stay valid while *hold lives (the
// provider may leave it empty when they need no keeping).
using PP_SelectivePainterParamsProvider =
    std::function<bool(SSePa_EffectParams *params, std::shared_ptr<const void> *hold)>;
void PP_SetSelectivePainterParamsProvider(PP_SelectivePainterParamsProvider provider);
bool PP_SelectivePainterParams(SSePa_EffectParams *params, std::shared_ptr<const void> *hold);

// Copies the colour module's parameter block into *params; false without a colour module.
using PP_ColorModuleParamsProvider = std::function<bool(SColorModuleData *params)>;
void PP_SetColorModuleParamsProvider(PP_ColorModuleParamsProvider provider);
bool PP_ColorModuleParams(SColorModuleData *params);
