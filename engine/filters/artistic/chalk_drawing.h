#pragma once
// Chalk drawing ("Kreidezeichnung"): the picture redrawn as chalk on a
// coloured board. The source is denoised (min-max denoise at full
// strength), its edges found (sum of the R + G + B differences to the eight
// neighbours through a power table that drops the faintest 20 %), every
// edge pixel widened into a paraboloid cap whose radius grows with its
// strength, the caps broken up by a chalk-grain texture and normalised; the
// resulting strength mixes a whitened, full-brightness version of the
// denoised colours over a background of the board colour and the source.
//
// Rows: 0 "Typ" (grain slot 510 + (int)(p * 3 + 0.05), "2d_chalk01.dat" ..
// "2d_chalk04.dat", 8-bit RGB, green channel), 1 "Details" (table exponent
// (1 - sqrt p) * 0.65 + 0.25), 2 "Feinheit" (cap radius factor (1 - p) *
// 0.5 + 0.5 of max(7, 0.02 x the longer side), held to 500; grain scale
// p * 20 + 2, x 0.4 for slots 511 and 512), 3 "Bleichen" (whitening
// (int)(p * 16384)), 4 "Blenden" (share of the source in the background),
// 5 "Farbton" (board colour, columns 2..4), 6 blend method and opacity,
// 7 geometry sets.
//
// The caps are gathered per band: every job writes only the rows of its own
// band and takes the caps of every edge pixel that reaches them, so the
// maximum is the same for any thread count. Working memory (heap): two RGB48
// pictures and two Grey16 planes; the engine table MP_PowerLUT holds the
// edge curve during the run. Source and destination may be the same buffer.
//
// Returns MP_SUCCESS; MP_ZEROPOINTER for a null buffer or record;
// MP_NOTEXTURE when the grain slot is empty (source copied into the
// destination, one line naming the slot and its file); MP_OUTOFMEMORY with
// the destination untouched when a working buffer cannot be had; the
// denoise step's error code (destination untouched) when it fails.

struct MP_Params;

int MP_calcPixelChalkPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
