#pragma once
// Moon ("Mond"): a disc textured with the moon's face (texture slot 1,
// "nat_moon.dat", 8-bit RGB), shaded as a bulging ball lit from the
// direction of the phase, a coloured halo around its lit side, and the moon
// layer (the scratch buffer) added to the picture.
//
// Rows: 0 "Groesse" (radius min(W, H) x p x 0.5 + 1 pixels), 1 "Phase"
// (0 and 1: new moon, nothing lit; 0.5: full moon), 2 "Intensitaet",
// 3 "Farbe" (white through (255, 240, 96) to (255, 96, 32)), 4 "Leuchten"
// (halo radius x (6p + 1) and strength), 5 position "Position", 6 layer
// method and opacity, 7 geometry. A moon at a side is cut off there; in
// panorama mode its columns wrap around the width (modulo the width, so a
// halo wider than the picture wraps as often as it needs).
//
// Source and destination may be the same buffer. Returns MP_SUCCESS;
// MP_ZEROPOINTER for a null buffer or record; MP_NOTEXTURE when slot 1 holds
// no 8-bit RGB texture (the source is written into the destination and one
// line names the slot and its file); MP_OUTOFMEMORY when the scratch buffer
// or the geometry tables cannot be had (destination untouched).

struct MP_Params;

#define MP_MOON_TEXTURE_SLOT 1

int MP_calcPixelMoon(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
