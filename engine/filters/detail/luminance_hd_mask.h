#pragma once
// The masked luminance members of the HD family and their mask stage: the
// kernels of "Mask Entrauschen Luminance (HD)", "Mask Entrauschen Artifacts
// (HD)" and "Mask Schärfen Luminance (HD)".
//
// Each runs the luminance filter (denoise or sharpen, HD radii) into a
// filtered image, then derives a grey16 mask from the source's luminance
// (its local detail, or the 8 x 8 block grid of JPEG compression), which may
// be lifted toward bright or dark areas, smoothed, stretched and inverted,
// and blends the filtered image into the source through it in integers.
// "Maske anzeigen" lays the curve-weighted mask over the result as grey.
//
// Rows: 0 strength ("Schärfe" / "Stärke"), 1 "Qualität", 2 "Details" or
// "Artefakte", 3 "Maske glätten" (0..50 px), 4 "Luminanz addieren", 5
// "Maske invertieren", 6 "Maske anzeigen", 7 the "Maskierung" curve, 8 layer
// method and opacity, 9 geometry. Slider rows read from a file are held to
// 0..1.
//
// Each kernel: (width, height, source RGB48, destination RGB48, source and
// destination bytes per pixel (handed to the colour map), record) ->
// MP_SUCCESS; MP_OUTOFMEMORY with nothing written when its working memory
// cannot be had; MP_ZEROPOINTER for a null buffer or record. Source and
// destination may be the same image.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

// Which mask a masked kernel derives.
enum MP_HDMaskVariant {
  MP_HD_MASK_DETAIL = 0,    // local detail: stretched, smoothed, stretched again
  MP_HD_MASK_ARTEFACT = 1,  // JPEG block grid: smoothed, then stretched
};

// The signed lift of "Luminanz addieren": sign(v - 0.5) ((v - 0.5) 2)^2.
float MP_calcHDMaskLift(float value);

// Masked blend weight of a mask value: w = ((int)(gain 256) v) >> 10, 14-bit.
int MP_calcHDMaskWeight(float gain, int maskValue);
// One sample of the masked blend: src + (((filtered - src) w) >> 14), both
// shifts floored, held to 0..65535.
uint16_t MP_calcHDMaskedSample(int source, int filtered, int weight);

// Masked blend job: for the rows [firstRow, endRow), every channel of the
// job block's destination from its source, filtered image, mask plane and
// masked-blend gain.
void MP_MT_HDMaskedBlendBand(TaskFuncParams task);

// The mask stage after a masked kernel's filter passes. The job block holds
// width, height, source, destination, the filtered image and the spline row's
// mask LUT; `planes` is at least width x height x 4 bytes for the luminance
// and mask planes. Steps: colour map (per-pixel luminance option), luminance
// plane, mask by variant with the lift of row 4, smoothing by row 3, the
// stretch, inversion by row 5, the masked blend with `gain`, the display of
// row 6 with the geometry row (MP_MT_MaskedBlend, masked_blend.h).
void MP_runHDMaskStage(MP_HDMaskVariant variant, MP_Params* params, void* planes, float gain, int geometryRow,
                       int sourceBytesPerPixel, int destinationBytesPerPixel);

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, unsigned short* source,
                                          unsigned short* destination, int sourceBytesPerPixel,
                                          int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
