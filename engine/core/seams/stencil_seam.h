#pragma once
// Stand-in for the stencil painter's matching (scratch and sensor-dust
// retouching): the colour-direction table and the search settings that
// engine start-up sets. The stencil painter replaces this file with its own.

#include <cstdint>

// 32 x 32 x 32 packed 8-bit colour directions, index
// (R >> 11) * 1024 + (G >> 11) * 32 + (B >> 11) for 16-bit channels;
// red in bits 16..23, green 8..15, blue 0..7.
#define MP_STENCIL_CHROMA_CELLS 32768
extern uint32_t g_StencilChromaTable[MP_STENCIL_CHROMA_CELLS];

// Search settings: samples per spoke, inner and outer ring factors, spokes
// per pixel of circumference.
extern int g_StencilRingSamples;
extern float g_StencilInnerRing;
extern float g_StencilOuterRing;
extern float g_StencilSpokeDensity;

// Fills g_StencilChromaTable: for a, b, c = i / 32, j / 32, k / 32 and
// e = 1 / (|abc| + 0.001) the entry packs trunc(255 a e), trunc(255 b e),
// trunc(255 c e).
void MP_StencilInitChromaTable();
