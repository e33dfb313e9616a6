#pragma once
// Adaptive gradient sharpening, the kernel of the operator "adaptive
// Bildschärfe": every pixel is sharpened against the mean colour sampled
// along two short segments through it, one along the gradient of a heavily
// smoothed luminance and one across it, both as long as the gradient is
// strong; a noise weight from the local busyness of the luminance, an
// artefact weight from how far the luminance moved and a colour correction
// towards the source colour's direction limit the effect.
//
// Rows: p[0][0] "Radius" (window r = 1 + trunc(24 p psf), half window
// h = max(1, r / 2)), p[1][0] "Stärke" (k = 4 sqrt(p)), p[2][0] "Glättung"
// (smoothing radius max(3, trunc(0.75 width trunc(100 p) / 100))), p[3][0]
// "Artefakte", p[4][0] "Rauschreduktion", p[5][0] "Farbkorrektur", row 6
// layer method and opacity in percent, row 7 geometry.
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read), record) -> MP_SUCCESS; MP_ZEROPOINTER for a null picture or record;
// MP_OUTOFMEMORY with the destination untouched when the scratch buffer
// (10 bytes per pixel) or the geometry tables cannot be had. The result is
// built in the scratch buffer and copied at the end, so source and
// destination may be the same image. "Stärke" 0 returns the source.

#include "engine/core/params.h"

int MP_calcPixelGradientSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The working values of the rows for a picture `width` wide.
struct MP_GradientSharpenSettings {
  int window = 13;  // r
  int half = 6;     // h
  float strength = 0.0f;
  int smoothing = 3;
  float artefacts = 0.0f, noise = 0.0f, colour = 0.0f;
};
MP_GradientSharpenSettings MP_readGradientSharpenSettings(const MP_Params* params, int width);
