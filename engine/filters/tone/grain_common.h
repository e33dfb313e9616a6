#pragma once
// What the film, fractal and analog grain kernels share: the seeding of the
// engine random generator (a still picture always gets the same grain, each
// video frame its own), the local stepping of a random stream, the 14-bit
// luminance index of the mask curve and the mask tables.

#include <cstdint>

#include "engine/core/params.h"

// Seed of every grain run.
#define MP_GRAIN_SEED 305419896u

// Seeds the main generator with MP_GRAIN_SEED, discards `discard` draws and
// then reseeds it once per video frame up to the current one: N =
// trunc(frame rate x position in seconds) times a draw a, a draw b and the
// seed a x 65536 + b. A still picture has N = 0.
void MP_seedGrain(int discard);

// Seeds streams 0..count-1 in order from the main generator (draw a, draw
// b, seed a x 65536 + b), then reseeds each stream `reseeds` times from its
// own draws the same way.
void MP_seedGrainStreams(int count, int reseeds);

// One step of the engine recurrence on a local state; the 15-bit draw.
inline int MP_grainDraw(uint32_t& state) {
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFFu);
}

// The luminance weights trunc(lum x 16383) of the record (16383, not 16384)
// and the index (wR R + wG G + wB B) >> 14 of a pixel, low 16 bits.
struct MP_GrainLuminance {
  int64_t r = 0, g = 0, b = 0;
};
MP_GrainLuminance MP_grainLuminance(const MP_Params* params);
inline int MP_grainLumIndex(const MP_GrainLuminance& w, const uint16_t* c) {
  return static_cast<int>(((w.r * c[0] + w.g * c[1] + w.b * c[2]) >> 14) & 0xFFFF);
}

// The mask curve of spline row `row`: MP_LUTFloat1 gets M (0..1 per 16-bit
// level) and the first 65536 entries of MP_LUTInt trunc(M x 16384).
void MP_fillGrainMask(const MP_Params* params, int row);
// True when every y value of the spline row is at least 1 (no masking).
bool MP_grainMaskIsOpen(const MP_Params* params, int row);

// A slider fraction held to 0..1 (a non-number counts as 0).
float MP_grainFraction(float value);
