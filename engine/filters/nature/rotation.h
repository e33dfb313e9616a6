#pragma once
// Rotation operators: every destination pixel shows the source at a point
// turned about a centre, its sine and cosine read from a 65,536-entry sine
// table (entry k = sin(k * 2pi / 65535); angle theta reads entry
// (int)(theta * 10430.378) and, for the cosine, that entry + 16384, both
// modulo 65536) that the kernel fills in a table pre-pass at every call into
// the engine table MP_PowerLUT. The source radius is scaled by 0.9995 / Z;
// a source point off the picture gives black.
//
// MP_calcPixelHorizon ("Horizont ausrichten"): rows 0 "Bogenminuten" (turn
//   of up to 10 degrees either way, none at 0.5), 1 "Zoom" (Z = p + 1),
//   2 "Zentrum", 3 layer method and opacity, 4 geometry.
// MP_calcPixelRotate ("Drehung"): 0 "Winkel" (up to half a turn either way,
//   none at 0.5), 1 "Twist" (((1 - p) - 0.5) * 0.01 / previewscalingfactor
//   radians per pixel of the zoomed radius), 2 "Zoom", 3 "Zentrum",
//   4 combo, 5 geometry. Its device twin lives in the kernel program under
//   CL_DISABLE_PixelRotate and is not built at run time: Rotate runs on the
//   CPU.
// MP_calcPixelTwirl ("Verwirbeln"): 0 "Größe" (swirl radius
//   min(W, H) * (p + 0.001) * 0.5), 1 "Twist" (as Rotate, fading to 0 at the
//   swirl radius), 2 "Zoom", 3 "Zentrum", 4 combo, 5 geometry.
//
// Source and destination may be the same buffer. Each returns MP_SUCCESS,
// MP_ZEROPOINTER for a null buffer or record, or MP_OUTOFMEMORY
// (destination untouched, table not filled) when the scratch buffer or the
// geometry tables cannot be had.

struct MP_Params;

int MP_calcPixelHorizon(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRotate(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelTwirl(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
