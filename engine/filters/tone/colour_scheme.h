#pragma once
// Colour scheme ("Farbschema", reached by name): gives the picture the tonal
// and colour character of one of 30 small reference textures (slots
// 950..979). The texture's channel quantiles and medians re-shape a 17^3
// colour table, colours whose hue is rare among the texture's saturated
// colours are pulled towards grey, the colour module's table calculator
// adjusts the table by intensity, brightness, contrast, colour and how far
// sky blue and skin tones take on the scheme, and the table is applied by
// trilinear interpolation; the frame's full worker blends the result when
// the blend row or geometry asks.
//
// Rows: p[0][0] the texture, p[1][0] intensity, p[2][0] brightness,
// p[3][0] contrast, p[4][0] colour, p[5][0] sky blue, p[6][0] skin tones,
// blend row 7, geometry row 8. Source and destination may be the same
// buffer. Results: MP_SUCCESS (also for an empty texture slot, which leaves
// the destination unchanged and prints one line naming the slot), or
// MP_OUTOFMEMORY when a table or working copy cannot be had (destination
// untouched).

#include <cstdint>

#include "engine/core/params.h"

#define MP_COLOR_SCHEME_GRID 17
#define MP_COLOR_SCHEME_GRADING_VALUES 59

// Texture slot of the record: 950 + trunc(29 x p[0][0] + 0.05), the slider
// held to 0..1.
int MP_colorSchemeSlot(const MP_Params* params);

// The 59 adjustment values handed to the colour module's table calculator,
// in its order (value 28, the hue sector model, is passed as an integer).
struct MP_ColorSchemeGrading {
  float value[MP_COLOR_SCHEME_GRADING_VALUES];
};
MP_ColorSchemeGrading MP_colorSchemeGrading(const MP_Params* params);

// Builds an n^3 table (three floats per entry, red index fastest, n >= 2)
// from a texture of width x height RGB48 pixels: each channel re-shaped by
// the texture's quantiles and an exponent from its median; in mode 2 each
// colour is also pulled towards its luminance where its hue is rare among
// the texture's saturated colours. Returns false, leaving the table
// unwritten, for a missing texture or missing memory.
bool MP_calcColorSchemeLUT(const uint16_t* texture, int width, int height, float* table, int n, int mode);

int MP_calcPixelColorHarmonic(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
