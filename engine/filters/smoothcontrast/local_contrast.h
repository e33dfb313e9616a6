#pragma once
// Local contrast: each pixel's luminance is pushed away from (or, at a
// negative strength, towards) an edge-preserving weighted mean of its
// neighbourhood, and its colour is scaled by the ratio of new to old
// luminance. A detail mask confines the change to textured areas when
// contrast is raised and to flat areas when it is lowered; the "Maskierung"
// curve limits it by luminance.
//
// - MP_calcPixelLocalContrast, "Local Contrast": rows 0 "Radius", 1
//   "Stärke", 2 "Maskierung", combo 3, geometry 4.
// - MP_calcPixelMaskLocalContrast, "Local Contrast (Mask)": rows 0 "Radius",
//   1 "Stärke", 2 "Details", 3 "Maske glätten", 4 "Luminanz addieren",
//   5 "Maske invertieren", 6 "Maske anzeigen", 7 "Maskierung", combo 8,
//   geometry 9.
// - MP_calcPixelLocalContrastWithBuffers: the first operator with working
//   buffers of the caller (mask plane, colour map or null, denoise buffer);
//   it reports no progress and leaves the progress triple alone.
//
// The luminance is taken from a min-max denoised copy of the source. The
// record's half widths lx must suit the radius. Source and destination may
// be one buffer; neither may be the engine scratch buffer's current block
// for long (the main entry then works on a heap copy instead). Every entry
// leaves the progress triple as it found it. MP_SUCCESS, or MP_OUTOFMEMORY
// with the destination untouched.

#include <cstdint>

#include "engine/core/params.h"

// Strength sigma of the "Stärke" slider v: s = v - 0.25, above 0 raised to
// 1.5 (s / 0.75)^0.75; sigma = 5 s (v 0.25 -> 0, 0.5 -> 3.29, 1 -> 7.5,
// 0 -> -1.25). v is held to 0..1; a non-number counts as 0.25.
float MP_localContrastStrength(float v);

int MP_calcPixelLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
// -1 at once, nothing done, when the mask plane or the denoise buffer is null.
int MP_calcPixelLocalContrastWithBuffers(int width, int height, unsigned short* source, unsigned short* destination,
                                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                         unsigned short* maskPlane, unsigned short* colourMap,
                                         unsigned short* denoiseBuffer);
