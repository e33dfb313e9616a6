#pragma once
// Lens blur with aperture-shaped highlights.
//
// - MP_calcPixelBokehBlur "Bokeh": the picture shrunk to 0.3..0.5 of its
//   size ("Präzision"), blurred with a kernel whose shape and weights come
//   from the aperture picture of texture slot 68..99 ("Typ"), bright pixels
//   weighted more ("Leuchten"), the saturation set ("Sättigung"), enlarged
//   bilinearly again.
// - MP_calcPixelBokehLight "Licht-Bokeh": the picture darkened by a power
//   curve with the shape blur of its highlights laid on top; slots 660..677.
//   "Leuchten" 0 returns the source.
//
// Rows: 0 "Typ", 1 "Unschärfe", 2 "Winkel", 3 "Leuchten", 4 "Sättigung",
// 5 "Präzision", combo 6, geometry 7. Reads and writes RGB48; the
// destination is written pixel by pixel from the same source pixel, so
// source and destination may be one buffer.
//
// The shapes are the textures of the bokeh slots, which the texture library
// fills. An empty shape slot, or a shape wider than 255 pixels or taller
// than wide (the shape mask's byte tables cannot hold it), gives
// MP_OUTOFMEMORY with the destination untouched and a log line: the
// operator is unavailable, never a pass-through. So does a buffer that
// cannot be had. A picture too small for a working size of at least
// one pixel comes back unchanged (MP_SUCCESS).

#include <cstdint>

#include "engine/core/params.h"

int MP_calcPixelBokehBlur(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelBokehLight(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Largest shape width the mask's byte tables hold; shapes are no taller than wide.
#define MP_BOKEH_MAX_SHAPE 255

// The shape mask of a turned RGB48 shape of tw x th pixels (tw <= 255,
// th <= tw): tw x (th + 2) bytes. Bytes 0 .. tw th - 1: the shape turned by
// 180 degrees (pixel (x, y) at tw th - 1 - (y tw + x)), the high byte of
// green; then per mask row the first column with a value of at least 9 (tw
// when none) and, one row further, the last such column (0 when none).
// Does nothing for sizes outside those limits.
void MP_calcBokehShapeMask(const unsigned short* turned, uint8_t* mask, int tw, int th);

// The shape slot of the record: 68 + trunc(f * 31 + 0.05) for "Bokeh",
// 660 + trunc(f * 17 + 0.05) for "Licht-Bokeh" (f held to 0..1).
int MP_bokehShapeSlot(const MP_Params* params, bool light);
