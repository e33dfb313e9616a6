#pragma once
// Weather and sky light drawn over the picture: rain streaks, snowflakes
// from a sprite sheet, a rainbow arc and an aurora curtain.
//
// Rain ("Regen", usable on panoramas): rows 0 "Dichte" (drops
// (W + H) x 50 x (0.99 p + 0.01)), 1 "Länge" (H^0.6 x (0.99 p + 0.01)
// pixels), 2 "Richtung" (drift (p - 0.5) x 2 pixels a row), 3 "Transparenz"
// (drop strength x (1 - p)), 4 layer method and opacity, 5 geometry. Every
// drop is a two-pixel wide streak blended towards the grey 52428; the
// picture wraps at its edges. The drops are made from the fixed seed
// 305419896 and drawn by tasks owning disjoint column strips in three
// phases, so the rain does not depend on the thread count.
//
// Snow ("Schnee", usable on panoramas): rows 0 "Dichte" (flakes a layer
// (0.99 p + 0.01) x 40000 x preview scale, at most 40000), 1 "Größe",
// 2 "Intensität", 3 layer method and opacity, 4 geometry. Ten layers of
// flakes, each the sum of three shapes times masks of the sprite sheet in
// texture slot 32 ("nat_snow.dat": 576 x 640 RGB48 texels, green read;
// sprite columns 0..7 the shapes of size class = sprite row 0..9, sprite
// column 8 the ten masks), added as white light; the picture wraps at its
// edges. Takes a flake table of 10 x 40000 records (19.2 MB) every call.
//
// Rainbow ("Regenbogen"): rows 0 "Intensität", 1 "Radius", 2 "Breite",
// 3 "Bogen links", 4 "Bogen rechts", 5 "Position" (centre x, y + 0.3 of the
// picture), 6 layer method and opacity, 7 geometry. The upper half of a ring
// of 23 spectral colours is added to the picture. Fills MP_SplineLUT with
// (i / 65535)^0.85. Reads the source and writes the destination pixel by
// pixel; takes no buffers.
//
// Polar light ("Polarlicht"): rows 0 "Intensität", 1 "Höhe",
// 2 "Fluktuation", 3 "Variante" (reseeding rounds), 4 line "Position"
// (columns 0..3), 5 colour "Farbton" (columns 2..4), 6 layer method and
// opacity, 7 geometry. Vertical rays with a 13-level profile are added along
// the line, then blended with the unchanged picture.
//
// Rain, snow and polar light draw into the destination: when it is another
// buffer than the source, the source is first copied into it and is never
// written; the result equals an in-place run. Each kernel returns
// MP_SUCCESS; MP_ZEROPOINTER for a null buffer or record; MP_OUTOFMEMORY
// when a buffer it needs (drop arrays, flake table, scratch buffer,
// geometry tables) cannot be had: the destination is then untouched. Snow
// returns MP_NOTEXTURE when slot 32 holds no RGB48 sheet of at least
// 576 x 640 texels: the source is written into the destination and one line
// naming the slot and its file is logged. Control values that are not
// numbers or lie outside 0..1 are held to it (positions to -1..2).

struct MP_Params;

#define MP_SNOW_SLOT 32
#define MP_SNOW_MAX_FLAKES 40000  // flakes a layer: the table's room

int MP_calcPixelRain(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSnow(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRegenbogen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPolarLight(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
