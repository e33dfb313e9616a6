#pragma once
// Soft contrast, soft detail and soft contour: each pixel is brightened or
// darkened by comparing its luminance L with a blurred 15-bit plane P of its
// surroundings (0..32767 meaning 0..1). Rows: 0 "Glättung" (blur radius as a
// fraction of the longer side), 1 "Stärke" / "Details", 2 "Maskierung"
// curve over luminance, combo 3, geometry 4.
//
// - MP_calcPixelSoftContrast, "Weicher Kontrast": P the blurred luminance
//   (inverted for a negative strength), s = 8 v - 4, gain
//   A = max(0, 1 - |s| + |s| O(L, P) / (L + 0.001)) with the overlay
//   O = 2 L P below L = 0.5, else 1 - 2 (1 - L)(1 - P).
// - MP_calcPixelSoftDetail, "Weiche Details": s = 2 v - 1, gain
//   1 - s + s sqrt(L / (P + 0.001)).
// - MP_calcPixelSoftContour, "Weiche Kontur": P a blurred three-level map of
//   whether a pixel is brighter (32767) or darker (1) than its 7 x 7
//   neighbourhood, middle value 16384; s = 6 v - 3, the gain of soft
//   contrast.
//
// The curve weighs the gain: B A + (1 - B). With the per-pixel luminance
// option on, soft contrast and soft detail weigh luminance with the colour
// map. All callers pass one buffer as source and destination (separate
// buffers work too). MP_SUCCESS, or MP_OUTOFMEMORY with nothing written when
// the working planes cannot be had.

#include <cstddef>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

int MP_calcPixelSoftContrast(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftDetail(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSoftContour(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The variants of the iterative tone mapping work on `image` (read and
// overwritten; the third argument is not read) with the caller's plane
// (width x height 16-bit values), colour map (width x height x 3) and blur
// temporary (at least width x height 16-bit values); they allocate nothing.
// -1 without touching the image when the plane or the colour map is null
// (soft detail: or the temporary).
int MP_calcPixelSoftContrastWithBuffers(int width, int height, unsigned short* unused, unsigned short* image,
                                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                        unsigned short* plane, unsigned short* colourMap, unsigned short* temporary);
int MP_calcPixelSoftDetailWithBuffers(int width, int height, unsigned short* unused, unsigned short* image,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                      unsigned short* plane, unsigned short* colourMap, unsigned short* temporary);

// The iterative tone mapping's "Weicher Kontrast" and "Weiche Details"
// stages: the variants above on the destination, which first receives a
// differing source, with the stage's grey plane, map plane (colour map) and
// Retinex plane (blur temporary); MP_ZEROPOINTER for a null picture.
int MP_calcSoftContrastBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                unsigned short* greyPlane, unsigned short* mapPlane, unsigned short* retinexPlane);
int MP_calcSoftDetailBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                              unsigned short* greyPlane, unsigned short* mapPlane, unsigned short* retinexPlane);

// Blur radius of "Glättung" v for each kernel (2 x trunc(max(w, h) x f x 0.5)
// with f = 0.25 v, 0.25 v + 0.01 and 0.05 v + 0.05).
int MP_softContrastRadius(int width, int height, float v);
int MP_softDetailRadius(int width, int height, float v);
int MP_softContourRadius(int width, int height, float v);

// The contour plane of an RGB48 picture for the strength's sign (s < 0: the
// inverted levels), 7 x 7 windows clamped at the edges: the soft contour
// kernel's first pass.
void MP_softContourPlane(const uint16_t* source, int width, int height, bool negative, int16_t* plane);

// ---- Shared with the other members of the family ----------------------------

// Job: the 15-bit luminance plane of rows firstRow .. endRow-1. Block (a
// KernelJobBlock): width, source, buffer[0] the plane (int16_t), buffer[1]
// the colour map or null, scalar[1] not 0 to store 32767 minus the value.
// Value: with the colour map (m0 R + m1 G + m2 B) >> 15 (each product
// halved first), else the record's 14-bit weights, shifted right by 15;
// held to 0..32767.
void MP_MT_SoftLuminancePlane(TaskFuncParams tp);

// Overlay gain of luminance L and plane value P (fractions) at strength a:
// max(0, 1 - a + a O / (L + 0.001)), O = 2 L P below L = 0.5, else
// 1 - 2 (1 - L)(1 - P).
float MP_softOverlayGain(float L, float P, float a);

// Luminance of pixel `at` with channels r, g, b: the colour map's 15-bit
// per-pixel weights, or the record's weights without a map.
float MP_softPixelLuminance(const uint16_t* colourMap, const MP_Params* params, size_t at, float r, float g,
                            float b);

// Jobs of a plane pass by picture size: 2 below 125000 pixels, 4 below
// 250000, 8 below 500000 (never more than `jobs`), else `jobs`.
int MP_softPlaneJobs(int width, int height, int jobs);
