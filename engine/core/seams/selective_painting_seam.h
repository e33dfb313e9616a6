#pragma once
// Seam for the selective painting engine: its buffers that engine shutdown
// releases. The selective painting engine replaces this file with its own.

// Auto-adapt work buffers (three pointers, malloc'ed) and their count.
extern void *MP_MaskWorkBuffers[3];
extern int MP_MaskWorkBufferCount;

// Mask-creation buffer (malloc'ed), its counter and the cached source
// number (-1 when nothing is cached).
extern void *MP_CreateMaskBuffer;
extern int MP_CreateMaskBufferCount;
extern int MP_CreateMaskBufferSource;

// Frees the three work buffers and sets their count to 0.
void MP_UI_ReleaseMaskWorkBuffers();
// Frees the mask-creation buffer, sets its counter to 0 and its cached
// source to -1; traced when logging is on.
void MP_UI_ReleaseCreateMaskBuffer();
