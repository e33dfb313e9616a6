#pragma once
// The stencil painter's variation view: an RGB48 image turned into a
// contrast-stretched map of local variation, on which small spots such as
// sensor dust stand out.

#include <cstdint>

struct TaskFuncParams;

// target = the source's colours mixed with the local variation of its
// blurred grey plane through the curve x^(2c), c = 0.8 - 0.5 * intensity;
// the variation takes b = trunc(256 * (0.96 + 0.04 * intensity)) / 256 of
// each pixel (all of it at intensity 1). The result is then stretched
// between its automatic black and white points. Intensity is held in 0..1
// (0.5 when it is no number). Nothing happens for a null buffer, an empty
// size or when the grey plane cannot be had.
void MP_StencilCalcVariation(float intensity, int width, int height, const uint16_t *source, uint16_t *target);

// Pool workers of the view: the grey plane (rows), the curve (entries), the
// shading of the target (rows).
void MP_StencilVariationGreyWorker(TaskFuncParams params);
void MP_StencilVariationCurveWorker(TaskFuncParams params);
void MP_StencilVariationShadeWorker(TaskFuncParams params);
