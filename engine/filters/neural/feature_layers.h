#pragma once
// Whole-picture input planes of the per-pixel networks, selected by the bits
// of a network's `convolutionblur` value and computed from the source at the
// start of every evaluation. L is the longer side of the picture; every
// "x L / 1000" is an integer quotient.
//
//   bits 0..3   blurs (2 passes) of radius max(2, 5 / 20 / 80 / 320 x L / 1000)
//   bit 4       edge enhancement, bit 5 local contrast, bit 6 HD sharpening,
//               bit 7 HD denoise: the detail kernel run in place on a copy
//   bit 8       noisy copy: (9 s + 2 r + 32768) / 10 per sample with r from
//               the engine generator seeded 0x12345678 (held to 65535); the
//               generator is seeded with 0xFFFFFFFF afterwards
//   bits 12..15 texture pairs (Grey16 A, B) from texture slots 870 + 2 k and
//               871 + 2 k: the texture's second byte g, tiled, modulated by
//               the local variance of the picture, ((g - 128) v + 524160) >> 4
//               with v = sqrt(sqrt((1 - m) 2 m)) x 4095 of the 3 x 3 standard
//               deviation m of (R + G + B) / 3. An empty texture slot gives
//               the neutral plane 32760 (g = 128) and one line on stderr.
//   bits 20..23 gradient planes: horizontal gradient in R, vertical in B
//               (G not written), of the source (scale 4.5) and of blurs of
//               radius max(2, 6 L / 1000), max(3, 18 L / 1000), max(4, 54 L /
//               1000) (scale = radius); a flat picture gives 32767.
//
// Every buffer is this file's own heap memory: the planes never lie in the
// engine scratch buffer, which the detail kernels of bits 4..7 may replace
// while they run. The caller's source must not lie there either.

#include <cstdint>

struct MP_Params;

// Releases the planes of the last computation, then builds the planes of
// `selection` from the RGB48 source. 1 when they are ready; 0, with no
// plane left, for a null source, an empty size or a buffer that cannot be
// had (planes, the local-variance plane, which every computation takes, and
// the blur temporaries).
int MP_NN_CalcFeatureLayers(const uint16_t* source, int width, int height, unsigned selection);

// Frees every plane and sets it to null; planes not allocated are skipped.
void MP_NN_ReleaseFeatureLayers();

// The RGB48 plane of bit 0..8 or 20..23 of the last computation, null when
// it was not selected.
const uint16_t* MP_NN_FeaturePlane(int bit);

// Plane A (half 0) or B (half 1) of the texture pair of bit 12..15, Grey16;
// null when it was not selected.
const uint16_t* MP_NN_TexturePlane(int bit, int half);

// The blur radius of bit 0..3 and 21..23 for a picture whose longer side is
// `longerSide` (0 for other bits).
int MP_NN_FeatureBlurRadius(int bit, int longerSide);

// A kernel record with the engine's current settings (loop step, luminance
// weights, kernel exponent), luminance limits 0.1..0.9 and full scale: the
// start of every record the planes and maps fill for the kernels they run.
void MP_NN_StartKernelRecord(MP_Params* rec);
