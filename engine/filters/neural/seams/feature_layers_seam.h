#pragma once
// Stand-in for the neural-network filters' input feature planes, until those
// filters supply their own and replace this file. It builds the three planes that
// come from the detail kernels (bit 4 the edge enhancer, bit 6 the HD
// sharpening, bit 7 the HD denoise), each from a copy of the source on which
// the kernel runs in place, taking the engine scratch buffer as those
// kernels do. Any other selected bit makes the computation fail (no plane is
// left), so the evaluation writes nothing.

#include <cstdint>

// Bits of a network's feature selection this seam can build.
#define MP_NN_FEATURE_BITS_BUILT ((1u << 4) | (1u << 6) | (1u << 7))

// Releases the planes of the last computation, then builds the planes of
// `selection` from the source. 1 when they are ready, 0 on failure (a
// plane that cannot be allocated, or a bit this seam does not build).
int MP_NN_CalcFeatureLayers(const uint16_t* source, int width, int height, unsigned selection);

// Frees every plane and sets it to null.
void MP_NN_ReleaseFeatureLayers();

// The RGB48 plane of bit 0..8 of the last computation, null when it was not
// selected.
const uint16_t* MP_NN_FeaturePlane(int bit);
