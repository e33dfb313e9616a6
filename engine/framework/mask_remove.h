#pragma once
// The operator "remove masks": ends the mask chain of an operator stack.

struct MP_Params;

// Changes no pixel (a separate destination receives the source picture) and
// frees the engine's image buffer and mask planes with force, so that the
// operators after it are no longer blended through a mask. MP_ZEROPOINTER
// for a null source or destination, else MP_SUCCESS.
int MP_calcPixelMaskRemove(int width, int height, unsigned short *source, unsigned short *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
