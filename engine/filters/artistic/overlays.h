#pragma once
// Flag and motif overlays: a picture from the engine's texture slots laid
// over the image.
//
// "Flaggen" (MP_calcPixelFlags): a national flag of slots 360..391
// ("cd0_flag01.dat" .. "cd0_flag32.dat"), stretched over the whole picture
// and mixed in normally: (1 - a) * o + a * T.
// "Motive (Fußball)" (MP_calcPixelMotiv, slots 420..429, "cd0_motiv_01.dat"
// .. "cd0_motiv_10.dat") and "Motive (Halloween)" (MP_calcPixelHWMotiv,
// slots 480..497, "cd2_hwmotiv01.dat" .. "cd2_hwmotiv18.dat"): a motif
// fitted to cover the picture, centred with its aspect kept (the overhang
// cut off), multiplied in: (1 - a) * o + a * T * o.
//
// Rows (all three): 0 "Typ" (slot = integer part of p * R + 0.05 + first
// slot, R the number of slots less one), 1 "Intensität" (a = p),
// 2 layer method and opacity, 3 geometry sets. The slots hold 8-bit RGB
// pictures (3 bytes per pixel); their size comes from the slot.
//
// The rows are written into the engine scratch buffer (width x height x 6
// bytes) and copied into the destination at the end; source and destination
// may be the same buffer. Slider values are held to 0..1. Returns
// MP_SUCCESS; MP_ZEROPOINTER for a null picture or record; MP_NOTEXTURE when
// the chosen slot holds no 8-bit RGB picture (the source is copied into the
// destination and one line names the slot and its file); MP_OUTOFMEMORY
// (destination untouched) when the scratch buffer or the geometry tables
// cannot be had.

struct MP_Params;

int MP_calcPixelFlags(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelMotiv(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHWMotiv(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
