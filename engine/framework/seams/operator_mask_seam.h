#pragma once
// Stand-in for the operator masks' plane functions (least forms) that the
// colour-map pre-pass uses, until the neural-network filters and operator
// masks supply their own and replace this file. The names and argument
// lists are theirs; the detail map, the stretch, the blur and the inversion
// follow their rules, the luminance plane is a plain stand-in.

#include <cstdint>

struct MP_Params;

// Luminance of every pixel into the Grey16 plane: with the record's luminance
// weights (14-bit fixed point, each truncated, and a shift by 14), or, when a weight image is given and the per-pixel luminance
// option is on, with that pixel's three weights from the weight image (1.15
// fixed point, summing to about 32767). Rows in bands of the task pool.
void MP_calcLuminancePlane(const uint16_t* source, const uint16_t* weights, uint16_t* destination, int width,
                           int height, const MP_Params* params);

// Detail plane of a Grey16 plane, in row bands of `jobCount` jobs (joined).
// For every pixel, over its 3 x 3 neighbourhood limited to the picture
// (columns wrapped in panorama mode): m the plain mean of the values present
// and v their squared deviations from m weighted 1-2-1 / 2-4-2 / 1-2-1
// (divided by the weights present); D = trunc(65535 ((v / 65535^2)(1 - e) +
// e)^x) with e = ((1 - s) 0.99 + 0.01) 0.0001 and x = 0.8 - 0.799 sqrt(s);
// plus, for a bias b > 0, trunc(b 2 max(0, c - 32768)), for b < 0
// trunc(b (2 min(32767, c) - 65534)), c the pixel's own value; at most 65535;
// stored as it is, or as 65535 minus it when sign < 0. High values mark
// texture, low values flat areas. Nothing when either plane is null. The
// fourth argument is not read.
void MP_calcDetailMap(float sensitivity, float bias, float sign, int flag, int jobCount, int width, int height,
                      const uint16_t* source, uint16_t* destination, const MP_Params* params);

// JPEG block-grid mask of a Grey16 plane, in row bands of `jobCount` jobs
// (joined): with dx = (x mod 8) - 3.5 and dy = (y mod 8) - 3.5, D =
// trunc(65535 (sqrt(dx^2 + dy^2) / (3.5 sqrt 2))^((1 - s) 7 + 1)) for the
// strength s (held to 0..1): 0 at the centre of each 8 x 8 block, highest at
// its corners; plus the lift term of MP_calcDetailMap from the source
// plane; at most 65535; stored as 65535 minus it when factor < 0. Nothing
// when either plane is null.
void MP_calcJpgBlockMask(float strength, float bias, float factor, int jobCount, int width, int height,
                         const uint16_t* source, uint16_t* destination, const MP_Params* params);

// MP_calcDetailMap without the stretch: writes the detail map, finds its
// smallest and largest value (at most 64 row bands) and fills the mask
// stretch table for that range, for the caller to apply.
void MP_calcDetailMapNormalized(float sensitivity, float bias, float sign, int flag, int jobCount, int width,
                                int height, const uint16_t* source, uint16_t* destination, const MP_Params* params);

// Stretches the plane in place: with mn and mx its smallest and largest
// value, v becomes min(65535, ((v - mn) x 16383 / (mx - mn)) x 4) (integer
// quotient, so mx maps to 65532); a flat plane stays unchanged. The mapping
// is left in the mask stretch table (every entry 65535 for a flat plane).
void MP_normalizeMaskPlane(uint16_t* plane, int width, int height, const MP_Params* params);

// The mask stretch table (65,536 entries) of the latest MP_normalizeMaskPlane
// or MP_calcDetailMapNormalized: entry i = clamp(((i - lo) x 16383 /
// (hi - lo)) x 4, 0, 65535), or 65535 for a flat range.
const int32_t* MP_maskStretchTable();

// Every value v becomes 65535 - v when flag is not 0 (row bands, joined).
void MP_invertMaskPlane(uint16_t* plane, int width, int height, int flag, const MP_Params* params);

// MP_blurMaskPlaneWithBuffer with a temporary plane of its own (nothing is
// blurred when it cannot be had).
void MP_blurMaskPlane(uint16_t* plane, int width, int height, float radius);

// Box-blurs the plane in place with the radius (nothing below 1, the radius
// split over two passes above 1) on the task pool, using the caller's scratch
// buffer of at least width x height x 2 bytes; in panorama mode a
// single-threaded blur that wraps around the edges.
void MP_blurMaskPlaneWithBuffer(uint16_t* plane, int width, int height, float radius, void* scratch);
