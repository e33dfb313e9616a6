#pragma once
// The copy of clone stencils: a feathered circle of an RGB48 image copied
// from a source centre to a destination centre (positions as fractions of
// the image width and height, the radius a fraction of the shorter side).

#include <cstdint>

// Copies one patch. R = min(W, H) * radius (0.001 when not positive); every
// offset with d^2 < R^2 whose destination and source pixels both lie inside
// the image takes w = trunc(4096 * (1 - (d^2 / R^2)^2)) of the source and the
// rest of the target: the centre is pure source, the rim keeps the target.
// Target and source may be one buffer. MP_SUCCESS, or MP_ZEROPOINTER.
int MP_StencilCopyPatch(float destX, float destY, float radius, float srcX, float srcY, int width, int height,
                        uint16_t *target, const uint16_t *source);

// Applies a copy list in order (later patches over earlier ones). An entry
// whose destination or source lies outside 0..1 is skipped; nothing happens
// when an array or buffer is null.
void MP_StencilApplyCopies(int count, const float *destX, const float *destY, const float *radius,
                           const float *srcX, const float *srcY, int width, int height, uint16_t *target,
                           const uint16_t *source);
