#pragma once
// "Fotostil: Indian Summer" (MP_calcPixelStyleIndianSummer): yellow-green
// foliage turned towards autumn orange and red by one recolouring pass of
// its own, then an optional warm glow and grain through the chain runner
// (style_chain.h).
//
// Rows: 0 "Intensität" I, 1 "Helligkeit" H, 2 "Sättigung" S, 3 "Körnung"
// K, 4 "Leuchten" L (fractions), combo 5, geometry 6.
//
// Recolouring, per pixel: blue pixels (blue a largest channel), pixels
// whose largest channel is below 0.001 and nearly grey pixels (every two
// channels closer than 0.05) are copied bit for bit. The others go through
// hue, saturation and value: a hue in [50, 130) degrees with a saturation
// above 0.1 is pulled down by sqrt(1 - V) x ramp x hue x I (ramp 0 at 50
// degrees rising to 1 at 75), the value moves by (H - 0.5) x 0.4 (held to
// 0..1) and the saturation by (S - 0.5) x 0.4 (held to 0.001..1); then back
// to RGB, each channel x 65535 truncated.
//
// Finishing steps: for L > 0.001 a bloom at radius 0.05 (kernel widths for
// 25 pixels) of strength 0.75 L; for K > 0.001 grain K. Each takes a third
// of the progress span, as does the recolouring; the run ends at the full
// span.
//
// Without a blend method, below 100 % or geometry set the look writes
// straight into the destination and allocates nothing; otherwise it works
// on one image of its own and blends it over the source at the end.
// Results: MP_SUCCESS; MP_ZEROPOINTER for a null picture or record;
// MP_OUTOFMEMORY when the blend image cannot be had (nothing written); the
// result of a finishing step that fails (the look stops there; without a
// blend the destination then holds the recoloured picture). Source and
// destination may be one buffer.

#include "engine/core/params.h"
#include "engine/filters/artistic/style_chain.h"

int MP_calcPixelStyleIndianSummer(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The look with a step hook for its two finishing steps (index 0 the glow,
// 1 the grain).
int MP_runStyleIndianSummer(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                            const MP_StyleStepHook& hook);
