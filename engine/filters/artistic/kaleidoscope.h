#pragma once
// "Kaleidoskop" (MP_calcPixelKaleidoskop): the picture combined with its
// copies turned step by step around a centre (per channel the brighter
// value), a weighted black-and-white-point stretch for contrast, and the
// blend over the source.
//
// Rows: 0 "Ecken" (u = p * 13 + 3.05 corners, 3..16), 1 "Twist" (radians per
// pixel of distance (0.5 - p) * 0.0007 / preview scale), 2 "Zoom"
// (p^1.8 + 1), 3 "Kontrast" (strength p * 0.99 + 0.01 of the stretch),
// 4 "Zentrum" (x, y fractions of the picture), 5 layer method and opacity,
// 6 geometry sets. The turn step is 2 pi / u plus 0.37 radians per second of
// video time.
//
// Two private images of the picture's size and, during the turning passes,
// the sample point of every pixel (8 bytes a pixel: every pass turns by the
// same step, so the square root and arc tangent are taken once); source and
// destination may be the same buffer. Returns MP_SUCCESS, MP_ZEROPOINTER for
// a null picture or record, MP_OUTOFMEMORY (destination untouched) when a
// buffer cannot be had, or the error of the contrast step (destination
// untouched). A cancelled run stops after the current pass and leaves the
// destination untouched.

struct MP_Params;

int MP_calcPixelKaleidoskop(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
