#pragma once
// Seam: the image measurements of the post-processing pipeline that the
// exposure preparation needs (noise estimate, white value, luminance range)
// are being built in the engine. These least forms keep their names and
// signatures; the engine's own functions replace this file.

// 10 times the noise level of an RGB48 image sampled every `step` pixels.
// Least form: 1 (the strength of the noise reduction is then the slider's).
float MP_EstimateDeNoise(int width, int height, const unsigned short *image, int step);

// Gains of a colour temperature (>= 0), or for a negative temperature the
// squared mean channel levels of the image. Least form: a temperature gives
// the neutral 1, 1, 1; the measurement is made. Each output may be null.
void MP_GetWhiteValue(float temperature, float width, float height, const unsigned short *image, float *red,
                      float *green, float *blue);

// Smallest and largest luminance 0..1 under the engine's weights. Each
// output may be null; a null image gives 0 and 0.
void MP_CalcMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum,
                            float *maximum);
