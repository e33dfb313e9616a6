#pragma once
// Photo mosaics: the picture rebuilt from small photo tiles.
// - MP_calcPixelFotoMosaik ("Foto Mosaik"): the tiles are n x n regions of
//   the picture itself. Rows: 0 "Feinheit" (tile factor
//   f = (1 - p) * 0.022 + 0.008), 1 "Ausschnitte" (n = (p + 0.001) * 9 + 1,
//   1..10), 2 "Tonung" (tint b), 3 layer method and opacity, 4 geometry.
//   Each region gives 20 tiles: five brightness powers (0.25, 0.5, 1, 2, 4),
//   each plain, upside down, mirrored and turned by 180 degrees.
// - MP_calcPixelThemeMosaik ("Foto Themen-Mosaik"): the tiles are the 6 x 6
//   cells of a theme sheet in texture slot 540..542 ("2d_theme01.dat" ..
//   "2d_theme03.dat"). Rows: 0 "Typ" (slot p * 2 + 0.05 + 540),
//   1 "Feinheit" (f = (1 - p) * 0.026 + 0.004), 2 "Tonung", 3 layer method
//   and opacity, 4 geometry. Each cell gives one tile per power: 180 tiles.
//
// Tiles are max(5, width * f) x max(5, height * f) pixels. Every block of
// the picture takes the first library tile of the smallest difference and
// is tinted towards the block's mean colour by b. Working memory of their
// own; source and destination may be the same buffer. Returns MP_SUCCESS,
// MP_ZEROPOINTER for a null picture or record, MP_OUTOFMEMORY (destination
// untouched) when working memory cannot be had, MP_NOTEXTURE when the theme
// sheet's slot is empty (source copied, one line on stderr).

struct MP_Params;

int MP_calcPixelFotoMosaik(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelThemeMosaik(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
