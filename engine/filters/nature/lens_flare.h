#pragma once
// Lens flare ("Linsenreflexion"): twenty flare elements (glow, rings, discs
// and a halo) strung along the axis from the light source through the
// picture's centre, each a superellipse |dx|^e + |dy|^e < r^e whose shape
// runs from a rhombus (e = 0.4) through a circle (e = 2) to a near-rectangle
// (e = 3.6), modulated by radial streaks, added to the picture.
//
// Rows: 0 "Intensitaet" (I = 2p), 1 "Groesse", 2 "Form", 3 "Strahlen" (3..50
// streaks), 4 "Staerke" (streak strength), 5 position "Lichtquelle",
// 6 colour "Farbton" (columns 2, 3, 4), 7 layer method and opacity,
// 8 geometry. The flared picture goes straight into the destination; the
// masked path keeps the source in the scratch buffer and blends.
//
// Source and destination may be the same buffer. Returns MP_SUCCESS;
// MP_ZEROPOINTER for a null buffer or record; MP_OUTOFMEMORY when the scratch
// buffer or the geometry tables cannot be had (destination untouched; the
// scratch buffer is asked for also when no blend follows).

struct MP_Params;

// The shape exponent of "Form" p: ((p - 0.5) x 0.8 + 0.5) x 4, exactly 2
// within 0.001 of it.
float MP_lensFlareExponent(float form);

int MP_calcPixelLensFlare(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
