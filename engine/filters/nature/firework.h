#pragma once
// Firework ("Struktur (Feuerwerk)"): a burst texture of slots 720-737
// ("li_firework01.dat".."li_firework18.dat", 8-bit RGB) widened to 16 bits,
// turned, drawn at a position through a seeded random displacement field of
// up to +-5 texels, recoloured and added as light in three passes; after the
// first and the second pass the light layer is blurred over a band of rows
// around the burst that grows each time (2 % and 6 % of the shorter side).
//
// Rows: 0 "Typ", 1 "Groesse" (texture width 1 % to 40 % of the longer
// side), 2 "Winkel", 3 "Intensitaet" (multiplier 1.9 p, power exponent
// 1.9 x 1.2 p + 1), 4 "Farbton", 5 "Saettigung", 6 "Zufall" (n = 1000 p:
// the pattern and the strength of the displacement; 0 draws the burst
// undisturbed), 7 "Position", 8 layer method (first pass only) and opacity
// (all passes), 9 geometry. No mask curve. Equal controls give equal
// pictures: the generator is reseeded with a fixed seed at every call.
//
// Source and destination may be the same buffer (the result goes through
// the scratch buffer). Returns MP_SUCCESS; MP_ZEROPOINTER for a null buffer
// or record; MP_NOTEXTURE when the slot holds no 8-bit RGB texture (the
// source is written into the destination, one line names the slot and its
// file); MP_OUTOFMEMORY when the scratch buffer, the light layer, the
// texture copy, the displacement field or the geometry tables cannot be had
// (destination untouched).

struct MP_Params;

int MP_calcPixelStructureFirework(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
