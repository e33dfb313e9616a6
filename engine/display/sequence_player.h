#pragma once
// The sequence player's pictures: one frame of the series shown with its
// merge weights, and the film strip of thumbnails of all frames. Both draw
// ARGB32 words (opaque) on the GUI thread.

#include <cstdint>

#include "engine/core/taskpool.h"

// Frame A, or frame B mixed in by `blend`, scaled (nearest) from
// sourceW x sourceH to dstW x dstH (rows of dstW words). Frames are RGB48,
// weight maps 16-bit, manual maps signed 16-bit, all of the source size; the
// effective weight is as in the weight displays (weight + 2 S[manual + 32768],
// below 0 taken as 0). `smooth` 1 mixes continuously (g = trunc(blend * 256)
// parts of B in 256), otherwise B shows from a blend of 0.5 on. The weights
// are shown with strength trunc(overlay * 255) / 256: `mode` 0 over a
// checkerboard of 8 x 8 cells in the interface background (transparent
// where the weight is low), 1 as brightness, 2 the first on the left half and
// the second on the right half. Channels are kept within 0..255.
// MP_ZEROPOINTER when any of the seven buffers is null; MP_SUCCESS otherwise
// (nothing drawn for sizes below 1).
int MP_UI_DrawSequenceFrame(int sourceW, int sourceH, const unsigned short *frameA, const unsigned short *weightA,
                            const short *manualA, const unsigned short *frameB, const unsigned short *weightB,
                            const short *manualB, int dstW, int dstH, uint32_t *destination, float blend,
                            float overlay, int mode, int smooth);

// The film strip (stripW x stripH words): thumbnails trunc(stripH * sourceW /
// sourceH) wide (at least 1), as many as fit, spread so that the first
// touches the left and, with two or more, the last the right edge; each shows
// the frame at its place in the sequence, or with `blend` the mix of the two
// frames around that place. The strip is grey 0x2E with perforation rows 0..6
// and the last 7 rows, windows every 8 columns. `frames` holds frameCount
// RGB48 pictures of sourceW x sourceH. MP_ZEROPOINTER for a null destination,
// frame list or frame; MP_OUTOFMEMORY (destination untouched) when a work
// buffer cannot be had; MP_SUCCESS otherwise (nothing drawn for sizes below 1).
int MP_UI_DrawSequenceStrip(int sourceW, int sourceH, int stripW, int stripH, int frameCount,
                            const unsigned short *const *frames, uint32_t *destination, int blend);

// The call's own record of the frame view, handed to each band.
struct MP_SequenceFrameJob {
  int sourceW, sourceH, dstW, dstH;
  const unsigned short *frame[2];
  const unsigned short *weight[2];
  const short *manual[2];
  const short *curve;
  uint32_t *destination;
  int g, o, mode;
  unsigned int checker;  // interface background with the low bit of each channel cleared
};

// The row-band worker of MP_UI_DrawSequenceFrame (destination rows).
void MP_UI_DrawSequenceFrameBand(TaskFuncParams params);
