#pragma once
// Seam: least forms of the operator-mask plane functions that the colour-map
// pre-pass uses, until the neural-network filters and operator masks
// subsystem supplies its own and replaces this file. The names and argument
// lists are theirs; the arithmetic here is a plain stand-in.

#include <cstdint>

struct MP_Params;

// Luminance of every pixel into the Grey16 plane: with the record's luminance
// weights, or, when a weight image is given and the per-pixel luminance
// option is on, with that pixel's three weights from the weight image (1.15
// fixed point, summing to about 32767). Rows in bands of the task pool.
void MP_calcLuminancePlane(const uint16_t* source, const uint16_t* weights, uint16_t* destination, int width,
                           int height, const MP_Params* params);

// Detail plane of a Grey16 plane: the 3 x 3 weighted local deviation (weights
// 1-2-1, 2-4-2, 1-2-1) shaped by the sensitivity, scaled by the factor,
// inverted for a negative sign, wrapping at the left and right edges in
// panorama mode. Nothing when either plane is null.
void MP_calcDetailMap(float sensitivity, int sign, float factor, int flag, int jobCount, int width, int height,
                      const uint16_t* source, uint16_t* destination, const MP_Params* params);

// Stretches the plane in place to 0..65535 (minimum to 0, maximum to 65535);
// a flat plane stays unchanged.
void MP_normalizeMaskPlane(uint16_t* plane, int width, int height, const MP_Params* params);

// Box-blurs the plane in place with the radius (nothing below 1, the radius
// split over two passes above 1) on the task pool, using the caller's scratch
// buffer of at least width x height x 2 bytes; in panorama mode a
// single-threaded blur that wraps around the edges.
void MP_blurMaskPlaneWithBuffer(uint16_t* plane, int width, int height, float radius, void* scratch);
