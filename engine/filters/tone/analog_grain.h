#pragma once
// Analog grain ("Analoges_Korn", with HSV and HSL variants reached by name):
// seven layers of grains of falling size, each filled with randomly placed,
// randomly weighted copies of a grain shape taken from a texture slot
// (900..917, its green channel), summed into one grain offset per pixel and
// applied to the channels with a tint, to the HSV value or to the HSL
// lightness, weighted by a luminance mask curve.
//
// Rows: p[0][0] "Typ" (texture slot), p[1][0] "ISO" (intensity), p[2][0]
// "Größe" (grain radius), p[3][0] "Zufall" (random variant), spline row 4
// the mask, colour row 5 the tint (slots 2..4), blend row 6, geometry row 7.
// The layers (seven 16-bit samples per pixel, 32639 meaning no grain) live
// in the engine scratch buffer and stay there after the call. Grains that
// run over an edge continue at the opposite edge, on pictures of any size;
// shapes are stamped mirrored in both directions. Stamping runs as seven
// jobs, job k writing layer k from its own random stream, so the grain is
// the same for every thread count; the generator and streams 0..6 stay in
// their seeded states. Source and destination may be the same buffer.
// Result MP_SUCCESS; MP_NOTEXTURE for an empty texture slot (the source
// copied into the destination, one line on stderr); MP_OUTOFMEMORY for
// missing working memory (nothing written).

#include "engine/core/params.h"

#define MP_ANALOG_GRAIN_LAYERS 7
// Largest layer radius: a stamped grain spans at most 2r + 2 <= 64 columns.
#define MP_ANALOG_GRAIN_MAX_RADIUS 31.0f

// The run values of a record (sliders held to 0..1): texture slot
// trunc(type x 17 + 0.05) + 900, intensity sqrt(iso) / 7, base radius
// size^1.5 x 10 x preview scale + 1 (at least 1), reseeds trunc(random x
// 1000) + trunc(sqrt(iso) x 253), and the tint with its largest component
// made 1 ((0, 0, 0) counts as (1, 1, 1)).
struct MP_AnalogGrainRun {
  int slot;
  float intensity;
  float radius;
  int reseeds;
  float tint[3];
};
MP_AnalogGrainRun MP_analogGrainRun(const MP_Params* params);

// Radius of layer k (0..6): the base radius taken k + 1 times through r x
// 0.9 + 0.1, limited to MP_ANALOG_GRAIN_MAX_RADIUS.
float MP_analogGrainLayerRadius(float baseRadius, int layer);

int MP_calcPixelAnalogGrain(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAnalogHSVGrain(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAnalogHSLGrain(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
