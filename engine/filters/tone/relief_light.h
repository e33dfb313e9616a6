#pragma once
// Relief lighting: the luminance is read as a relief and lit by a movable
// light. All three kernels share the relief gradient of a pixel: over the
// window of rows -k..k (cut at the top and bottom) and half widths
// lx[500 + t] of the record (cut at the left and right, or wrapped around in
// panorama mode) the differences d = y0 - plane(sample) are weighed by an odd
// profile K[t] per column and per row, gx = Sx / Ax and gy = Sy / Ay with the
// sums of |K| as Ax and Ay. (gx, gy, 1) is the normal of the relief.
//
// Each kernel returns MP_SUCCESS, or MP_OUTOFMEMORY when its planes cannot
// be had from the engine scratch buffer (the destination is then untouched).
// Source and destination may be the same buffer: neighbourhoods are read
// from the planes only. Kernel sizes are held to 1..500, the reach of the
// profile tables and of lx.

#include "engine/core/params.h"

// Light tuner ("Lichttuner"). Rows: p[0][0] radius, k = max(1,
// trunc(p x 50 x previewscalingfactor x unit_kernel_multiplier)); p[1][0]
// light sharpness, e = p x 2 + 0.001; p[2][0..1] light position (x, y), light
// vector L = ((x - 0.5) x 0.5, (y - 0.5) x 0.5, 0.1); blend row 3, geometry
// row 4. Gaussian profile K[t] = sign(t) exp(-t^2 / k^2) / (pi k^2). Every
// pixel is multiplied by |cos(normal, L)|^e x (1 + e / 2) (a table of 65536
// powers). The luminance plane (14-bit weights, width x height floats) lives
// in the scratch buffer.
int MP_calcPixelLightTuner(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Soft relief ("Weiches Relief"). Rows: p[0][0] radius (k as the light
// tuner); p[1][0] sharpness, e = p x 1.5 + 0.001; p[2][0] smoothing, box half
// width trunc(max(width, height) x (p x 0.05 + 0.001) x 0.5) of a two-pass
// blur that wraps all four edges; p[3][0] tint amount; p[4][0..1] light
// position, L = ((x - 0.5) x 0.95, (y - 0.5) x 0.95, 0.1); p[5][2..4] tint
// colour; blend row 6, geometry row 7. Profile A[t] = sign(t) k / (|t| + 1);
// the gradient is taken on the smoothed plane and scaled by 40. The shaded
// colour is tinted twice towards the tint colour at the shaded luminance.
// Scratch: a float plane and a half-range Grey16 plane (6 bytes per pixel).
int MP_calcPixelSoftRelief(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Photo reflector ("Foto-Reflektor"). Rows: p[0][0..1] reflector position,
// L = ((x - 0.5) x 0.5, (y - 0.5) x 0.5, 0.15); p[1][2..4] reflector colour
// Rf; blend row 2, geometry row 3. Fixed kernel size k = max(1,
// trunc(previewscalingfactor x 25 x unit_kernel_multiplier)), the light
// tuner's profile, the flatter normal (gx, gy, 0.125) and the exponent
// 4.001: every pixel gains Rf / (max(Rf) + 0.001) x y0 x 0.95 x |a|^4.001 x
// 3.0005 x |L|. Scratch: the light tuner's plane.
int MP_calcPixelAddReflector(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The kernel sizes the three kernels use for a record (1..500).
int MP_lightTunerKernelSize(const MP_Params* params);
int MP_reflectorKernelSize(const MP_Params* params);
