#pragma once
// White values: per-channel levels 0..1 that callers use as the white of an
// image or as a tint, from a colour temperature or measured from an image.
// The functions keep no state and may run on any thread.

// Red, green and blue of a colour temperature in kelvin, each the square of
// the channel level / 255. Red switches branch at 800 K (the power side
// includes 800), green above 6500 K; blue has one formula. A temperature of
// 0 (or one that is not a number) gives three zeros. Each output may be null.
void MP_CalcKelvinGains(float temperature, float *red, float *green, float *blue);

// Mean channel levels 0..1 of every fourth pixel of every fourth row of an
// RGB48 image (the last four columns are never sampled). Prints
// "MP_GetWhiteValueFromPicture: %f - %f - %f \r\n" on every call. Without an
// image or a sample (height under 1, width of 4 or less) the levels are the
// neutral 1, 1, 1. Each output may be null.
void MP_GetWhiteValueFromPicture(float width, float height, const unsigned short *image, float *red,
                                 float *green, float *blue);

// A temperature of 0 or above (or not a number) gives MP_CalcKelvinGains; a
// negative one measures the image and gives the squared mean levels. Each
// output may be null.
void MP_GetWhiteValue(float temperature, float width, float height, const unsigned short *image, float *red,
                      float *green, float *blue);
