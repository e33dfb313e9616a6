#pragma once
// Seam: the image measurements of the post-processing pipeline (mean
// luminance and the estimate of the luminance weights) are not built yet.
// These least forms keep their names and contracts; the pipeline's image
// analysis replaces this file with its own.

// Average luminance 0..1 of an RGB48 image with the engine's luminance
// weights; 0 for a null image or a size without pixels.
float MP_UI_GetAverageLuminance(float width, float height, const unsigned short *image);

// The same mean, computed in row bands on the worker pool.
float MP_MT_CalcMeanLuminance(float width, float height, const unsigned short *image);

// Estimates the engine's red, green and blue luminance weights from the
// image and stores them. Until the estimate exists the stand-in stores the
// contract's fallback, one third each.
void MP_UI_CalcLuminanceWeights(const unsigned short *image, int width, int height, int threaded);
