#pragma once
// Lens and radial distortion maps: each destination pixel's source point
// moves along the line to a centre by an amount that depends on its
// distance; a source point off the picture gives black. M is the short side
// min(W, H).
//
// MP_calcPixelLensCorrection ("Linsenkorrektur"): rows 0 "Stärke" (barrel
//   below 0.5, pincushion above, none at 0.5), 1 "Position" (the point the
//   radius is measured from, in units of the short side; the scaling is
//   about the picture centre), 2 layer method and opacity, 3 geometry.
// MP_calcPixelChromaticMove ("Chromatische Verschiebung"): 0 "Beugung",
//   1 "Rot", 2 "Grün", 3 "Blau" (each channel scaled towards the centre on
//   its own), 4 "Position", 5 combo, 6 geometry. The photo-style looks call
//   it directly with a record they fill.
// MP_calcPixelAirbag ("Airbag"): 0 "Verzerrung" (exponent p * 0.5 + 1),
//   1 "Zoom", 2 "Position" (bulge centre), 3 combo, 4 geometry; its radial
//   curve is a 65,536-entry table filled into MP_PowerLUT at every call.
// MP_calcPixelMagnet ("Magnet"): 0 "Stärke" (pull below 0.5, push above),
//   1 "Größe" (circle radius M * p), 2 "Zoom", 3 "Zentrum", 4 combo,
//   5 geometry. A radius of 0 displaces nothing.
//
// Source and destination may be the same buffer. Each returns MP_SUCCESS,
// MP_ZEROPOINTER for a null buffer or record, or MP_OUTOFMEMORY
// (destination untouched) when the scratch buffer or the geometry tables
// cannot be had.

struct MP_Params;

int MP_calcPixelLensCorrection(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelChromaticMove(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAirbag(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelMagnet(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
