#pragma once
// Best-match search of clone stencils: for a destination spot, the candidate
// source centre whose ring of pixels matches the ring around the spot best,
// so that the copied patch fits the spot's surroundings.
//
// Positions are fractions of the image width and height, radii fractions of
// the shorter image side; pixel centres are trunc(W * x), trunc(H * y), the
// radius R = min(W, H) * r (0.001 where it is not positive).
//
// The ring of a circle of radius R: trunc(S) spokes, S = density * 2 pi R
// (at least 1), at the angles 2 pi s / S; each spoke carries n samples
// evenly from the outer ring (outer * R) to the inner ring (inner * R).
// A sample pair (P around the destination, Q around the candidate) costs
// 256 * (|r^P - r^Q| + |g^P - g^Q| + |b^P - b^Q|) + |RP - RQ| + |GP - GQ| + |BP - BQ|
// with r^, g^, b^ the colour direction of g_StencilChromaTable and R, G, B
// the 16-bit channels. A spoke takes part when its outer sample lies inside
// the image around both centres.
//
// Candidates are compared by their mean cost per sample, not by the sum: a
// candidate near the border, with fewer spokes inside the image, would
// otherwise win by its smaller sum. A candidate needs at least half of the
// spokes that take part around the destination; one without samples never
// wins. Equal means: the candidate met
// first in row order (rows ascending, then columns) wins, so the result does
// not depend on the number of workers.
//
// One search at a time per process (engine-global job block and results).

#include <cstdint>

// No admissible position: a destination outside the image, or no candidate.
#define MP_STENCIL_NOMATCH (-3)

// 32 x 32 x 32 packed 8-bit colour directions, index
// (R >> 11) * 1024 + (G >> 11) * 32 + (B >> 11) for 16-bit channels;
// red in bits 16..23, green 8..15, blue 0..7.
#define MP_STENCIL_CHROMA_CELLS 32768
extern uint32_t g_StencilChromaTable[MP_STENCIL_CHROMA_CELLS];

// Search settings (MP_StencilSetQuality): samples per spoke, inner and outer
// ring factors, spokes per pixel of circumference. Start-up: 5, 0.75, 1.0,
// 0.25 (level 1).
extern int g_StencilRingSamples;
extern float g_StencilInnerRing;
extern float g_StencilOuterRing;
extern float g_StencilSpokeDensity;

// Fills g_StencilChromaTable: for a, b, c = i / 32, j / 32, k / 32 and
// e = 1 / (|abc| + 0.001) the entry packs trunc(255 a e), trunc(255 b e),
// trunc(255 c e). Once at engine start-up.
void MP_StencilInitChromaTable();

// Levels: 0 (and negative, and 100) 3 / 0.75 / 1.0 / 0.2; 1: 5 / 0.75 / 1.0 /
// 0.25; 2: 7 / 0.75 / 1.0 / 0.3; 3: 9 / 0.75 / 1.1 / 0.35; 4: 11 / 0.75 / 1.2 /
// 0.4; 99: 2 / 0.75 / 1.0 / 0.1; any other level changes nothing.
void MP_StencilSetQuality(int level);

// Marks the centres of a disk in a W x H byte mask (1 = excluded): every
// offset with |dx|, |dy| <= trunc(R) and dx^2 < R^2 - dy^2, inside the image.
// MP_SUCCESS, or MP_ZEROPOINTER for a null mask.
int MP_StencilMarkDisk(float x, float y, float radius, int width, int height, uint8_t *mask);

// Searches the source of stencil `index` of a copy list (`count` entries of
// destination x, y and radius) in a width x height RGB48 image. A scale below
// 1 searches a copy reduced to (0.9 * scale + 0.1) of the area. Sources never
// lie within r_i + r_index + 1 pixel of any destination of the list.
// Results: MP_SUCCESS with the source centre in outX, outY (fractions);
// -1 out of memory, -2 a null pointer (outputs untouched), -3 a destination
// outside 0..1, an index outside the list, an empty image or no admissible
// candidate; -1 and -3 set the outputs to (-1, -1).
int MP_StencilFindBestMatch(float scale, int count, int index, const float *destX, const float *destY,
                            const float *radius, int width, int height, const uint16_t *image, float *outX,
                            float *outY);

struct TaskFuncParams;
// Pool worker of the search: the columns jobIndex, jobIndex + jobCount, ...
void MP_StencilMatchWorker(TaskFuncParams params);
