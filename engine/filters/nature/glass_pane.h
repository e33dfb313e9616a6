#pragma once
// Glass pane ("Glasscheibe"): the picture seen through structured glass. A
// relief texture (engine texture slot 2, filled at start-up from
// "2d_structure.dat": 16-bit RGB, 6 bytes a pixel), tiled over the picture
// with its origin at the picture centre, displaces every pixel's source
// point (red drives x, blue drives y) and brightens or darkens it by how the
// relief faces the light: gain (shade - 0.5) * B^2 + 1.
//
// Rows: 0 "Struktur" (texture repeats S = p * 2.5 + 0.1 across the picture),
// 1 "Brechung" (refraction B = p), 2 "Lichtquelle" (light position; centre
// 0.5, 0.5), 3 layer method and opacity, 4 geometry sets.
//
// Source and destination may be the same buffer (the rows go to the scratch
// buffer first). Returns MP_SUCCESS; MP_ZEROPOINTER for a null buffer or
// record; MP_NOTEXTURE when slot 2 holds no 16-bit RGB texture: the source
// is then written into the destination and one line naming the slot and its
// file is logged; MP_OUTOFMEMORY (destination untouched) when the scratch
// buffer or the geometry tables cannot be had.

struct MP_Params;

// The texture slot the glass pane reads and the file it is loaded from.
#define MP_GLASS_TEXTURE_SLOT 2
#define MP_GLASS_TEXTURE_FILE "2d_structure.dat"

int MP_calcPixelGlasStruct(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
