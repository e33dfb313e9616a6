#pragma once
// Deblur of the merged HDR picture: the colour member of the deconvolution
// family (deblur_core.h). Each colour channel is sharpened on its own over
// the level plan (radius-1 levels skipped), with the neighbour-difference
// plane as noise weight; then the sharpened picture is blended into an
// unchanged copy of the input through the stretched detail map of the
// input's luminance, so the sharpening lands on structure and not on flat
// areas. The HDR merge calls it in place on its result.
//
// Rows: the shared rows of deblur_core.h. With layer method 0, opacity 100 %
// and no geometry (the merge's call) the detail mask blends the channels;
// method 33 at full opacity folds the layer method into the mask blend in
// integers; any other setting blends by layer method, opacity and geometry
// first and then by the mask.
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read), record) -> MP_SUCCESS; MP_ZEROPOINTER for a null picture or record;
// MP_OUTOFMEMORY with the destination untouched when the scratch buffer
// (10 bytes per pixel), the workspace or the geometry tables cannot be had.
// Source and destination may be the same image and give the same picture. A
// picture with a side under 4 pixels comes back unchanged.

#include "engine/core/params.h"

int MP_calcPixelKernelRGBSharpen_SR_maskblend(int width, int height, unsigned short* source,
                                              unsigned short* destination, int sourceBytesPerPixel,
                                              int destinationBytesPerPixel, MP_Params* params);

// The name the HDR merge calls the deblur by.
inline constexpr auto& MP_calcDeblurForHDR = MP_calcPixelKernelRGBSharpen_SR_maskblend;
