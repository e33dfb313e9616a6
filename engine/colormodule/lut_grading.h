#pragma once
// Colour cubes (three-dimensional colour look-up tables): grading a cube by a
// strength and a set of colour adjustments, and applying a cube to an RGB48
// picture in place.
//
// A cube of N x N x N cells (N >= 2) holds three floats per cell, nominally
// 0..1, red fastest and blue slowest: the cell with red index k, green j and
// blue i starts at float ((i * N + j) * N + k) * 3 and its identity colour
// is (k, j, i) / (N - 1). A cube that holds its identity colours changes
// nothing.
//
// Both entries hold the engine run lock, split their work into bands on the
// task pool and allocate nothing. Null buffers or N < 2 leave everything
// untouched. The timing lines ("%11.4f ms MP_calcLUTtoLUTCalc \r\n",
// "%11.4f ms MP_calcLUTtoImage \r\n") are printed only while the engine's
// log switch is on.

// Grades `input` into `output` (both N^3 cells). The input enters with the
// strength s (0..1) in total and the grading with sqrt(s). Each adjustment
// runs only when one of its values differs from its neutral value (given in
// brackets) by more than 0.001; a balance kind switched on by any of its
// three tonal ranges runs in all three.
// - brightness, contrast, saturation (0.5), midtone flattening (0), white
//   level (1), black level (0), shadow and upper-tone brightness (0.5);
// - tonal balance for all tones, shadows and highlights, six values each:
//   red, green, blue (0.5), temperature (0.35385185), hue rotation and
//   colour-wheel hue rotation (0.5);
// - hueSectorModel: non-zero works the six hue sectors in HSV, 0 in HSL;
//   sector n (1..6) has hue, saturation, lightness and contrast (0.5);
// - protections of highlights, midtones, shadows, saturated colours, skin,
//   sky and foliage (0): each pulls its colours back to their identity.
void MP_calcLUTtoLUTCalc(int cells, const float *input, float *output, float strength, float brightness,
                         float contrast, float saturation, float midtoneFlattening, float whiteLevel,
                         float blackLevel, float shadowBrightness, float upperBrightness, float allRed,
                         float allGreen, float allBlue, float allTemperature, float allHue, float allWheelHue,
                         float shadowRed, float shadowGreen, float shadowBlue, float shadowTemperature,
                         float shadowHue, float shadowWheelHue, float highRed, float highGreen, float highBlue,
                         float highTemperature, float highHue, float highWheelHue, int hueSectorModel,
                         float sector1Hue, float sector1Sat, float sector1Light, float sector1Contrast,
                         float sector2Hue, float sector2Sat, float sector2Light, float sector2Contrast,
                         float sector3Hue, float sector3Sat, float sector3Light, float sector3Contrast,
                         float sector4Hue, float sector4Sat, float sector4Light, float sector4Contrast,
                         float sector5Hue, float sector5Sat, float sector5Light, float sector5Contrast,
                         float sector6Hue, float sector6Sat, float sector6Light, float sector6Contrast,
                         float protectHighlights, float protectMidtones, float protectShadows,
                         float protectSaturated, float protectSkin, float protectSky, float protectFoliage);

// Applies the cube to the RGB48 picture in place by trilinear interpolation.
// A layer method above 0 (ELayerMethod) combines the looked-up colour with
// the pixel's own; 0 or below replaces it.
void MP_calcLUTtoImage(int width, int height, int cells, const float *cube, int layerMethod, unsigned short *image);

// The temperature step's exponents for red, green and blue; all 1 at the
// neutral 0.35385185.
void MP_LUTTemperatureExponents(float temperature, float *red, float *green, float *blue);

// The sky protection's share (before its amount) for an identity colour of
// hue h0 (turns) and saturation s0: largest at 0.599, 0 outside
// 0.47999996 .. 0.718.
float MP_LUTSkyProtection(float h0, float s0);
