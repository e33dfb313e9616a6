#pragma once
// Affine and projective maps of the picture: every destination pixel shows
// the source at a closed-form source point, black where that point lies off
// the picture (0 <= sx < W, 0 <= sy < H on the floats).
//
// MP_calcPixelTrapez ("Trapez entzerren"): rows 0 "Trapez" oben/unten and
//   1 "Trapez" links/rechts (keystone (p - 0.5) * 2), 2 "Strecken" oben/unten
//   and 3 "Strecken" links/rechts (stretch (p - 0.5) * 2 from one edge),
//   4 layer method and opacity, 5 geometry.
// MP_calcPixelAddFrame ("Motiv verkleinern"): 0 "Zoom" (Z = p * 0.5 + 0.5,
//   the picture shown at size Z * 0.9995 about the centre, black around it),
//   1 "Zentrum", 2 combo, 3 geometry.
// MP_calcPixelStretch ("Streckung"): 0 "Horizontal", 1 "Vertikal" (factor
//   (1 - p) - 0.5 added to 1), 2 "Zoom" (1 / (p + 1)), 3 "Zentrum", 4 combo,
//   5 geometry.
// MP_calcPixelScissor ("Scheren"): 0 "Horizontal" (shear p - 0.5),
//   1 "Vertikal" (shear (1 - p) - 0.5), 2 "Zoom", 3 "Zentrum", 4 combo,
//   5 geometry.
// MP_calcPixelPerspective ("Perspektive korrigieren"): 0 "Vertikal",
//   1 "Horizontal" (logarithmic correction -(p - 0.5)), 2 "Zoom",
//   3 "Zentrum", 4 combo, 5 geometry; a logarithm of a non-positive value
//   gives a black pixel.
//
// With every slider at its default each map is the identity and the plain
// path copies the source exactly. Source and destination may be the same
// buffer (the rows go to the scratch buffer first). Each returns
// MP_SUCCESS, MP_ZEROPOINTER for a null buffer or record, or MP_OUTOFMEMORY
// (destination untouched) when the scratch buffer or the geometry tables
// cannot be had.

struct MP_Params;

int MP_calcPixelTrapez(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAddFrame(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStretch(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelScissor(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPerspective(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
