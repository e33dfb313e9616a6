#pragma once
// Masks made from one clicked position of the selective painter: the flood
// fill of a connected area of a Grey16 mask, and masks grown from the
// colour, luminance or detail of an RGB48 image around the click.
//
// Every entry holds the engine run lock: the scratch buffer, the fall-off
// table and the mask-creation buffer are engine-wide.

// Fill value v = level - 192 (0 for levels up to 192). The clicked pixel
// becomes v, and so does every pixel 4-connected to it through pixels below
// v. Nothing happens for a null mask, a size of 0 or less, a click outside
// the mask or missing memory. The wave lists grow as a fill needs them.
void MP_UI_FillMaskAtPos(int x, int y, int width, int height, unsigned short *mask, int level);

// Pick mode 1 colour, 2 luminance, 3 detail; accumulate 1 adds into the mask
// by maximum, anything else replaces it. Another pick mode returns -99 with
// the mask unchanged; otherwise the called function's result.
int MP_UI_CreateMaskAtPos(int pickMode, int accumulate, int x, int y, int width, int height, unsigned short *mask,
                          const unsigned short *image, float tolerance);

// Masks from the similarity of every pixel to the clicked spot: identical
// pixels get 65535, pixels at the tolerance's limit distance or beyond 0
// (replace, replace == 1) or keep their value (add). MP_ZEROPOINTER for a
// null mask or image, MP_NORESOLUTION for a size of 0 or less,
// MP_OUTOFMEMORY when the scratch buffer (width x height x 6 bytes) or the
// mask-creation buffer cannot be had; the mask is unchanged then. A click
// outside the image is taken at the nearest image pixel. A non-number
// tolerance counts as 0, others are clamped to 0..1.
int MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, unsigned short *mask,
                                   const unsigned short *image, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, unsigned short *mask,
                                       const unsigned short *image, float tolerance);
int MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, unsigned short *mask,
                                    const unsigned short *image, float tolerance);

// The blurred RGB48 mask-creation buffer for (width, height, type): type 0 a
// copy of the image, 1 its normalised colour, 2 its detail. Built when the
// cached key differs, else reused (the key does not cover the image content:
// whoever changes the image releases the buffer first). Null when it cannot
// be allocated, with nothing cached.
unsigned short *MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short *image, int type);
