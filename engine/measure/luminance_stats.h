#pragma once
// Image measurements: border colour of a display image, average, mean,
// minimum and maximum luminance of an RGB48 image under the engine's
// luminance weights, and a weighted sharpness score.
//
// Layouts: RGB48 is interleaved unsigned 16-bit R, G, B, rows without gaps;
// the display image has 32-bit pixels stored as the bytes B, G, R, A; the
// weight map one unsigned 16-bit value per pixel.
//
// The luminance functions take width and height as floats and truncate them.
// Every function reads the engine weights when it runs. The multi-threaded
// members split the rows into bands on the task pool's group 0 and keep their
// job record in file-scope storage: one measurement at a time (the engine run
// lock). Measuring functions report no errors; where they cannot measure they
// return the fixed values stated below.

// Average colour of the border strips (each width/25 resp. height/25 pixels,
// at most 10) of a W x H display image, sampled every fourth pixel along the
// strips. Corner pixels lying in a row strip and a column strip count twice.
// Each output may be null. When nothing can be sampled (null image, or both
// sides under 25 pixels) the outputs receive 46, 46, 46, the frame colour the
// callers use when they do not measure.
void MP_UI_CalcBorderColor(int width, int height, const unsigned char *image, unsigned char *red,
                           unsigned char *green, unsigned char *blue);

// Average luminance 0..1 from every fourth pixel of every fourth row in 8-bit
// fixed-point weights. The sum is divided by the nominal sample count
// trunc(W/4) * trunc(H/4), which is smaller than the samples taken when a
// side is not a multiple of 4; the result is clamped to 0..1. A side under 4
// pixels divides by the samples taken instead. 0 for a null image.
float MP_UI_GetAverageLuminance(float width, float height, const unsigned short *image);

// Mean luminance 0..1 over every pixel; 0 for a null image or no pixels.
float MP_CalcMeanLuminance(float width, float height, const unsigned short *image);
// The same in one band per engine thread.
float MP_MT_CalcMeanLuminance(float width, float height, const unsigned short *image);

// Smallest and largest luminance in 14-bit fixed-point weights, divided by
// 65535 * 16384. Each output may be null. A null image or one without rows
// reports 2147483647 / 1073725440 (just above 2) and 0.
void MP_CalcMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum,
                            float *maximum);
// The same leaving out the most extreme pixels: the smallest luminance once
// floor(darkShare x pixels) of the darkest pixels are set aside, and the
// largest once floor(brightShare x pixels) of the brightest are (a glint or
// a few pixels of grain do not set the points), measured in bands. At an end
// whose share leaves out no pixel, exactly MP_CalcMinMaxLuminance's point.
void MP_CalcMinMaxLuminanceSparing(float width, float height, const unsigned short *image, double darkShare,
                                   double brightShare, float *minimum, float *maximum);
// The same in bands; small images use fewer bands (see the count below). The
// result does not depend on the thread count.
void MP_MT_CalcMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum,
                               float *maximum);
// Bands MP_MT_CalcMinMaxLuminance uses for a W x H image at the engine thread
// count: 1 under 125,000 pixels, at most 2 under 250,000, 4 under 500,000,
// 8 under 1,000,000.
int MP_MT_CalcMinMaxLuminanceBandCount(float width, float height);

// Mean over the sampled pixels of w * V / Vmax, where V is the eighth root of
// the summed absolute differences of R+G+B to the 8 neighbours, w the raw
// weight-map value and Vmax the largest V of the pixel's band. Images of a
// million pixels and more are sampled on a coarser grid. 0..65535; 0 for a
// null image or weight map.
double MP_CalcWeightedSharpness(const unsigned short *image, const unsigned short *weightMap, int width,
                                int height);
