#pragma once
// Estimates of the automatic optimizer and their relatives: noise, colour,
// gamma, sharpness and contrast of an RGB48 image, the sharpness comparison
// of image stacking, the estimate of the engine's luminance weights and the
// accumulation of an image into a stacking sum.
//
// The estimates run in row bands (one per engine thread, at most 64) on the
// task pool's group 0 and share one file-scope job record: one estimate at a
// time (the engine run lock). Each measures its run time and prints its
// timing line while logging is on and no real-time preview run is going on.
//
// Small images: the noise and sharpen estimates divide by
// 6 * ((W-2)/s - 2) * ((H-2)/s - 2), positive only when both factors are
// (at least 5 x 5 pixels for step 1); otherwise they return 0. A null image
// gives 0 from every estimate except the contrast estimate, which returns
// 0.01 when it cannot measure.

// Noise level (second-difference mask on R+G+B) on the interior grid with the
// given step (below 1 counts as 1); returns 10 times the level.
float MP_EstimateDeNoise(int width, int height, const unsigned short *image, int step);

// Mean relative deviation of R, G, B from their mean, on every third row and
// column; 0 for black, about 1 / v for a grey of level v.
float MP_EstimateColor(int width, int height, const unsigned short *image);

// Mean channel level 0..1 on every second row and column.
float MP_EstimateGamma(int width, int height, const unsigned short *image);

// Edge strength: absolute 8-neighbour Laplacian of R+G+B on the interior grid,
// normalised like the noise level.
float MP_EstimateSharpen(int width, int height, int step, const unsigned short *image);

// Fine detail of a copy scaled down (factor 0.95 per step) to at most the
// given megapixels, measured in the engine scratch buffer. 0.01 when the
// scratch buffer cannot be had.
float MP_EstimateContrast(int width, int height, const unsigned short *image, float megapixels);

// Sharpness as root-summed differences to the image shifted within an N x N
// window; every band takes the root of its own sums, so values are
// comparable only between calls at the same engine thread count.
float MP_EstimateSharpenImageCompare(int width, int height, int step, const unsigned short *image, int N);

// Estimates the luminance weights from the image (mid-tones weigh most,
// black and white not at all), pushes them apart by repeated powers and
// stores them as the engine's weights. Equal weights of 0.33333334 for a null
// image or one without usable samples. threaded: use the task pool.
void MP_UI_CalcLuminanceWeights(const unsigned short *image, int width, int height, int threaded);

// The repeated-power step of the estimate, on normalised weights: while all
// three exceed 0.2, at most 100 times, raises them to the power 1.01 and
// normalises again. Returns the number of iterations.
int MP_RefineLuminanceWeights(float *red, float *green, float *blue);

// Adds every channel value of the image to the 32-bit sums of the
// accumulation buffer (3 per pixel, wrapping on overflow). Returns MP_SUCCESS.
int MP_AddToStack(int width, int height, unsigned int *accumulation, const unsigned short *image);
