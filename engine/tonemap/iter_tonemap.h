#pragma once
// Iterative tone mapping: twelve pixel kernels that tone-map the picture in
// N small iterations instead of one strong pass.
//
// Each iteration runs a main stage chosen by the kernel (the gradient-domain
// operator, a retinex stage or a neural-network step), then the correction
// stages the stored tone-mapping style asks for (detail, micro detail,
// colour, brightness, brilliance with shadows and lights, normalisation),
// then a finishing stage: soft detail for "Iter Tonemapping Kontrast",
// softer contrast for all others, with an aura stage before it while the
// style's aura is above 0. Every stage is another engine filter run in place
// on the work image with a copy of the caller's record whose rows the stage
// rewrites, at 100 % and without geometry. After the last iteration the
// caller's masking curve (row 5), layer method and opacity (row 6) and
// geometry sets (row 7) are applied once against the unfiltered source.
//
// The style (MP_UI_GetTMStyleParams) is read at every call. The kernel
// progress triple is shared out so that every stage covers its own slice.
//
// The source is never written: the work image starts as a copy of it and
// every iteration, the first included, works on the work image. With an
// iteration count below 1 no stage runs and the source passes through the
// final masking and blend.
//
// Results: MP_SUCCESS; MP_ZEROPOINTER for a null picture or record;
// MP_OUTOFMEMORY (destination untouched) for a picture that is not RGB48 or
// has no area, a work buffer that cannot be allocated, or geometry tables
// that cannot be prepared. The stage filters' results are not used: a stage
// that fails leaves the work image as it found it or as it left it.
// The AI kernels (MP_calcPixelTMiterAI01 .. AIU04) first ask for their
// network (slots 60..63, 70..73): without it the source is copied to the
// destination, one line on stderr names the slot and its model file, and
// they return MP_NONETWORK.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

// Main stage types.
#define MP_ITERTM_MAIN_FATTAL 0
#define MP_ITERTM_MAIN_LUMRETINEX 1
#define MP_ITERTM_MAIN_RETINEX 2
#define MP_ITERTM_MAIN_AI01 3   // .. 6 for AI04
#define MP_ITERTM_MAIN_AIU01 23  // .. 26 for AIU04

int MP_calcIterTonemapping(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                           int brillianceFinish, int contrastFinish, int mainStageType);

#define MP_ITERTM_KERNEL(name)                                                                              \
  int name(int width, int height, unsigned short* source, unsigned short* destination, int sourceBytesPerPixel, \
           int destinationBytesPerPixel, MP_Params* params)
MP_ITERTM_KERNEL(MP_calcPixelTMitercontrast);
MP_ITERTM_KERNEL(MP_calcPixelTMiterbrillance);
MP_ITERTM_KERNEL(MP_calcPixelLumRetinex);
MP_ITERTM_KERNEL(MP_calcPixelRetinex);
MP_ITERTM_KERNEL(MP_calcPixelTMiterAI01);
MP_ITERTM_KERNEL(MP_calcPixelTMiterAI02);
MP_ITERTM_KERNEL(MP_calcPixelTMiterAI03);
MP_ITERTM_KERNEL(MP_calcPixelTMiterAI04);
MP_ITERTM_KERNEL(MP_calcPixelTMiterAIU01);
MP_ITERTM_KERNEL(MP_calcPixelTMiterAIU02);
MP_ITERTM_KERNEL(MP_calcPixelTMiterAIU03);
MP_ITERTM_KERNEL(MP_calcPixelTMiterAIU04);
#undef MP_ITERTM_KERNEL

// The style copies of the current call.
struct MP_TMStyleParams {
  int iterations = 4;
  float softness = 3.0f;
  float softnessExponent = 1.0f;
  float detail = 0.0f;
  float microDetail = 0.0f;
  float brightness = 0.0f;
  float brilliance = 0.0f;
  float shadows = 0.0f;
  float lights = 0.0f;
  float normalizeShadows = 0.0f;
  float normalizeLights = 0.0f;
  float aura = 0.0f;
  float color = 0.0f;
};
// Copies the stored style into the file-scope copies and returns them.
const MP_TMStyleParams& MP_fetchTMStyleParams();

// Stages per iteration: 2, plus one for each of brightness != 0; brilliance,
// shadows or lights != 0; aura != 0; colour != 0; a normalisation != 0;
// detail >= 0.001; micro detail >= 0.001.
int MP_IterTMStageCount(const MP_TMStyleParams& style);

// Final masking: unless every y value of row 5 is above 0.999, the mask
// curve table is filled with the row-5 curve and every work pixel is
// blended with the source pixel in 14-bit fixed point by the curve at the
// source's luminance.
void MP_calcIterTMMasking(int width, int height, const unsigned short* source, unsigned short* work,
                          MP_Params* params);
// Its row worker: job block source (O) and destination (the work image).
void MP_MT_IterTMMaskBlend(TaskFuncParams tp);

// ---------------------------------------------------------------------------
// Stage filters, called through one table so that a test can record the
// sequence. The defaults are the engine's filters of those names.

struct MP_IterTMStages {
  int (*fattal)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short* grey,
                unsigned short* map);
  int (*lumRetinex)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short* retinex,
                    unsigned short* map);
  int (*retinex)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short* retinex);
  // AI01..AI04 (types 3..6), then AIU01..AIU04 (types 23..26).
  int (*ai[8])(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
  int (*softDetail)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short* grey,
                    unsigned short* map, unsigned short* retinex);
  int (*localContrast)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short* grey,
                       unsigned short* map, unsigned short* retinex);
  int (*smartColorVibrance)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
  int (*gradationLagrange)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
  int (*lightShadow)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short* grey,
                     unsigned short* map);
  int (*balanceShadowLight)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
  int (*gaussAura)(int passes, int, int, unsigned short*, unsigned short*, int, int, MP_Params*,
                   unsigned short* map, unsigned short* retinex);
  int (*softContrast)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short* grey,
                      unsigned short* map, unsigned short* retinex);
};

MP_IterTMStages MP_IterTMDefaultStages();
// Replaces the table (null restores the defaults). Not to be called while
// an iterative tone mapping runs.
void MP_SetIterTMStages(const MP_IterTMStages* stages);
