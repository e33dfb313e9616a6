#pragma once
// Brush-stamp painting: a brush texture stamped many times over a jittered
// grid, in layers whose stamps get smaller from layer to layer. Each stamp
// takes one colour, the mean source colour (channel >> 3) over the texels of
// its rectangle whose green value is at least 1024, and is laid over the
// canvas with the brush's coverage K = green >> 8 (texels with K < 4 lie
// outside the brush) and the stamp opacity J (14-bit):
//   mixed = (c (16384 - J) + 8 m J) >> 14,  c = (c (256 - K) + K mixed) >> 8.
//
// "Pinselstriche" (MP_calcPixelPaintbrush) paints over a copy of the source
// with the RGB48 brushes of slots 440..471 ("2d_pbrush01.dat" ..
// "2d_pbrush32.dat", 64 x 64); rows: 0 "Typ" (slot 440 + (int)(p * 31 +
// 0.05)), 1 "Schichten" ((int)(p * 95 + 5) layers), 2 "Größe" (half size
// (int)((1 - L / layers * 0.8) * (brush width * (p * previewscalingfactor) *
// 3)), at least 1), 3 "Deckkraft" (J = (int)(p * 16384)), 4 "Zufall" (seed
// advances (int)(p * 1000)), 5 "Relief" (the "Wachsbild" relief light runs
// above 0.01 with this opacity), 6 "Position" (its light position), 7 blend
// method and opacity, 8 geometry sets. Grid step 2A.
//
// "Pinselstriche (Aquarell)" (MP_calcPixelAquaPaintbrush) paints on white
// with the brushes of slots 770..785 ("2d_Aquarell01.dat" ..
// "2d_Aquarell16.dat", 128 x 128) and lets layer L place a stamp only where
// the normalised detail map of the source luminance lies in that layer's
// band; rows: 0 "Typ" (slot 770 + (int)(p * 15 + 0.05)), 1 "Schichten"
// ((int)(p * 19 + 2) layers), 2 "Deckkraft" (J = (int)((p * 0.99 + 0.01) *
// 16384)), 3 "Detail" (detail map sensitivity), 4 "Feinheit" (half size
// max(2, (int)((1 - L / layers * 0.99)^(p + 1) * brush width *
// previewscalingfactor))), 5 "Glätten" (band overlap), 6 "Zufall", 7 blend
// method and opacity, 8 geometry sets. Grid step A / 2.
//
// Half sizes are held to 500. The stamps of a layer are painted in row
// bands on the task pool; a stamp's colour comes from the whole of its
// rectangle in the unchanged source, so the picture does not depend on the
// thread count. The canvas (heap) is blended into, or copied to, the
// destination at the end, so source and destination may be the same buffer.
//
// Returns MP_SUCCESS; MP_ZEROPOINTER for a null buffer or record;
// MP_NOTEXTURE when the brush slot is empty (the source is copied into the
// destination and one line names the slot and its file); MP_OUTOFMEMORY
// with the destination untouched when a working buffer (canvas, jitter and
// offset tables, Aquarell's grey and detail planes) cannot be had.

struct MP_Params;

int MP_calcPixelPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
