#pragma once
// The texture slots' samples. Every pixel a texture slot paints reads the
// texture and its relief map (two 24-bit images of one size, tiled) at up to
// 21 places around it, placed by the slot's scale, perspective and offset and
// shifted by the picture's relief; the painter blends the sums of these
// wrapped bilinear fetches (MP_getBilinearPixel8WrapBytes).
//
// The sums of a run of pixels of one row come from a plain loop, or, on
// processors with AVX2, eight pixels at a time. Both take the same float
// steps in the same order and the same integer steps, so they give the same
// sums bit for bit.

#include <cstddef>

#include "engine/primitives/bilinear.h"

// Offsets of a sample pattern's columns (o) and rows (l) run from -2 to 2.
constexpr int kSPSampleOffsets = 5;

// A texture quality's samples: rows -radius..radius, row l holding the
// columns -halfWidths[l + radius]..halfWidths[l + radius], spaced step pixels.
struct MP_SPSamplePattern {
  int samples;
  int radius;
  int halfWidths[kSPSampleOffsets];
  float step;
};

struct MP_SPTextureSampler {
  MP_SPSamplePattern pattern;
  // Per column of the region and sample offset, laid out [offset][column]:
  // (xs - W / 2) * sx and the perspective profile at xs = x + o * step.
  const float *columnPlace;
  const float *columnDepth;
  size_t columnCount;
  // The same two terms of the row being sampled, per sample row offset.
  float rowPlace[kSPSampleOffsets];
  float rowDepth[kSPSampleOffsets];
  // The texture and its relief map, tw x th texels of three bytes. With
  // `padded` both can be read four bytes past their last texel, which the
  // eight-pixel path needs; without it the plain loop runs.
  const unsigned char *texture;
  const unsigned char *uv;
  int tw;
  int th;
  bool padded;
  // Relief shift per luminance unit and texture offset, in texels.
  float dx;
  float dy;
  float ox;
  float oy;
};

// Adds nothing and overwrites: sums[i] becomes the sum of the samples of the
// region's column `column + i` (i < count), whose picture luminance in the
// relief plane is relief[i].
void MP_SPTextureSampleSums(const MP_SPTextureSampler &sampler, const unsigned short *relief, size_t column,
                            int count, MP_WrapBytesSum *sums);

// The two ways on their own, for the tests: the plain loop, and the eight-pixel
// path (false, and nothing written, where the processor has no AVX2 or the
// sampler is not padded).
void MP_SPTextureSampleSumsPlain(const MP_SPTextureSampler &sampler, const unsigned short *relief, size_t column,
                                 int count, MP_WrapBytesSum *sums);
bool MP_SPTextureSampleSumsWide(const MP_SPTextureSampler &sampler, const unsigned short *relief, size_t column,
                                int count, MP_WrapBytesSum *sums);
