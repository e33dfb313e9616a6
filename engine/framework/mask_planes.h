#pragma once
// Operations on Grey16 mask planes from which the operator masks are built,
// and the blend that limits an operator's result by the operator mask. The
// sharpening, local-contrast, HD-mask and deblur kernels, the colour-map
// pre-pass and the series analysis use the same operations.
//
// Planes are width x height 16-bit values, row-major without gaps; images
// are RGB48. Every operation splits its rows into bands on the task pool and
// waits for them. All operations share process-wide job records and the
// normalisation table, so only one of them runs at a time (as for every CPU
// kernel of the engine).
//
// Band counts: the plane operations start from the thread count (at most 64
// for the normalisation), the map operations from the caller's count; then
// for P = width x height: N > 8 and P < 250,000 gives 8, N > 12 and
// P < 500,000 gives 12, N > 16 and P < 1,000,000 gives 16, N > 32 and
// P < 1,500,000 gives 32. MP_blendMaskPlane uses the thread count as it is.
//
// Mask response and luminance add (the map operations and the mask kernels):
// value = trunc(R x 65535); for an amount a > 0 plus trunc(2 max(0, L - 32768)
// x a), for a < 0 plus trunc((2 min(32767, L) - 65534) x a), so both signs
// raise the mask (bright pixels for a > 0, dark ones for a < 0); at most
// 65535; stored as 65535 - value when the sign is negative.

#include <cstdint>

struct MP_Params;

// Luminance of every pixel: (wr R + wg G + wb B) >> 14 with the record's
// luminance weights truncated to 14 bits; with a weight image and the
// per-pixel luminance option above 0, (W.R R + W.G G + W.B B) >> 15 with the
// pixel's weights in units of 1/32768. Held to 0..65535. Nothing when a
// buffer or the record is null.
void MP_calcLuminancePlane(const uint16_t* source, const uint16_t* weights, uint16_t* destination, int width,
                           int height, const MP_Params* params);

// Box blur in place: nothing below radius 1 (or for a non-number); the
// radius truncated, two passes above 1, else one. In panorama mode the
// single-threaded blur that wraps around horizontally. The threaded blur
// leaves the plane unblurred when its temporary plane cannot be had.
void MP_blurMaskPlane(uint16_t* plane, int width, int height, float radius);
// The same with the caller's scratch plane (width x height values), so that
// nothing is allocated.
void MP_blurMaskPlaneWithBuffer(uint16_t* plane, int width, int height, float radius, void* scratch);

// Stretches the plane: with mn and mx its smallest and largest value, v
// becomes clamp(trunc((v - mn) x 16383 / (mx - mn)) x 4, 0, 65535), so mn maps
// to 0 and mx to 65532. A flat plane stays as it is (the table is then 65535
// everywhere).
void MP_normalizeMaskPlane(uint16_t* plane, int width, int height, const MP_Params* params);

// The normalisation table (65,536 entries) the latest MP_normalizeMaskPlane
// or MP_calcDetailMapNormalized filled; valid until the next of them.
const int32_t* MP_maskStretchTable();

// v = 65535 - v when flag is not 0; nothing with flag 0.
void MP_invertMaskPlane(uint16_t* plane, int width, int height, int flag, const MP_Params* params);

// Raises the plane towards 65535 for a coverage c < 1: v = trunc(v c +
// (1 - c) 65535) in single precision. Nothing for c >= 1; a coverage below 0
// or a non-number counts as 0 (the plane becomes 65535).
void MP_liftMaskPlane(uint16_t* plane, int width, int height, float coverage, const MP_Params* params);

// operatorMask = min(operatorMask, mask) for every pixel, so that masks in a
// row act as their intersection.
void MP_combineMaskPlaneMin(uint16_t* operatorMask, const uint16_t* mask, int width, int height,
                            const MP_Params* params);

// Mixes the grey mask into the RGB48 image: every channel becomes
// (channel x (16384 - s) + mask x s) >> 14. Nothing for s < 3; s above 16384
// counts as 16384 (the image shows the mask alone).
void MP_showMaskPlane(uint16_t* image, const uint16_t* mask, int width, int height, int strength,
                      const MP_Params* params);

// Detail map of the source plane at sensitivity s (0..1), amount a (-1..1)
// and sign: over the 3 x 3 neighbourhood weighted 1 2 1 / 2 4 2 / 1 2 1 the
// weighted squared deviation V from the mean (inner columns: missing rows at
// the top and bottom repeat the pixel's own row, mean = sum x 0.11111111,
// V = sum x 0.0625; first and last column: only values inside the picture,
// columns wrapped in panorama mode, plain mean, V divided by the weights
// present); R = (V / 65535^2 (1 - u) + u)^e with u = ((1 - s) 0.99 + 0.01)
// 0.0001 and e = 0.8 - 0.799 sqrt(s); then the luminance add (L = the source
// value) and the sign. Nothing when either plane is null.
void MP_calcDetailMap(float sensitivity, float amount, float sign, int bandCount, int width, int height,
                      const uint16_t* source, uint16_t* destination, const MP_Params* params);

// MP_calcDetailMap that also fills the normalisation table for the range of
// the values it wrote (every entry 65535 for a flat map); the map itself is
// not stretched, the caller reads it through the table.
void MP_calcDetailMapNormalized(float sensitivity, float amount, float sign, int bandCount, int width,
                                int height, const uint16_t* source, uint16_t* destination, const MP_Params* params);

// JPEG block-grid mask: with dx = (x mod 8) - 3.5, dy = (y mod 8) - 3.5,
// R = (sqrt(dx^2 + dy^2) / (3.5 sqrt 2))^((1 - s) 7 + 1), 0 at each 8 x 8
// block's centre and 1 at its corners; then the luminance add (L from the
// luminance plane) and the sign. Nothing when either plane is null.
void MP_calcJpgBlockMask(float strength, float amount, float sign, int bandCount, int width, int height,
                         const uint16_t* luminance, uint16_t* destination, const MP_Params* params);

// The luminance add and cap of the mask response for one value.
int MP_maskLuminanceAdd(int value, float amount, int luminance);

// Limits an operator's result by the operator mask: per channel, with
// m = mask >> 2, result = (m result + (16384 - m) snapshot) >> 14. A mask of
// 0 gives the snapshot exactly; 65535 weights the result by 16383/16384.
// Nothing when a pointer is null or the size is empty; the buffers must hold
// width x height pixels.
void MP_blendMaskPlane(int width, int height, const unsigned short* snapshot, unsigned short* result,
                       const unsigned short* mask);
