#pragma once
// Stand-in for the stencil painter's copy application (scratch and
// sensor-dust retouching), until the stencil and geometry painters land and
// replace this file. The name and arguments are
// theirs; the patch arithmetic here is a plain stand-in: every pixel within
// radius x max(width, height) of the second point takes the pixel at the
// same offset from the first point (clamped to the image). Entries whose
// coordinates lie outside 0..1 are skipped, as is everything when a pointer
// is null, the count is not positive or the size has no pixels.

void MP_StencilApplyCopies(int count, const float *firstX, const float *firstY, const float *radius,
                           const float *secondX, const float *secondY, int width, int height,
                           const unsigned short *source, unsigned short *destination);
