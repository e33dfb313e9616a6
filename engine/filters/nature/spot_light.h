#pragma once
// Spot light ("Struktur (Spot)"): a light texture of slots 740-763
// ("li_spot01.dat".."li_spot24.dat", 8-bit RGB) widened to 16 bits (255
// becomes 65280), sharpened by a gamma curve, set on a square canvas of
// 1174 x 1174 pixels with its last texel at (1098, 1098), turned about the
// canvas centre, scaled onto a square at a chosen position and added to the
// picture in a chosen colour, in one blend pass.
//
// Rows: 0 "Typ", 1 "Groesse" (the canvas spans 1 % to 300 % of the longer
// side), 2 "Winkel" (turn (0.625 - p) x 360 degrees: 45 at the default
// 0.5), 3 "Intensitaet" (I = p^0.8), 4 "Schaerfe" (gamma 3 p^0.75 + 1),
// 5 "Position" (canvas centre), 6 colour "Farbton" (columns 2, 3, 4),
// 7 layer method and opacity, 8 geometry. The plain path adds the light in
// 15-bit fixed point; the masked path in floats, then blends.
//
// Source and destination may be the same buffer (the result goes through
// the scratch buffer). Returns MP_SUCCESS; MP_ZEROPOINTER for a null buffer
// or record; MP_NOTEXTURE when the slot holds no 8-bit RGB texture (the
// source is written into the destination, one line names the slot and its
// file); MP_OUTOFMEMORY when the scratch buffer, the canvas, the light layer
// or the geometry tables cannot be had (destination untouched). A texture
// larger than 1099 texels in a direction is cropped at its top and left.
// Fills MP_IntLUT with the gamma curve.

struct MP_Params;

#define MP_SPOT_CANVAS 1174

int MP_calcPixelStructureSpot(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
