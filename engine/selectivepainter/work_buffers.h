#pragma once
// The selective painting engine's buffers that outlive a call: the
// auto-adapt work buffers and the mask-creation buffer of the masks grown
// from a position. Engine shutdown and the project reset release them.

// Auto-adapt work buffers (three pointers, malloc'ed) and their count.
// Nothing in the engine allocates them at present.
extern void *MP_MaskWorkBuffers[3];
extern int MP_MaskWorkBufferCount;

// Mask-creation buffer (malloc'ed), its counter and the cached source
// kind (-1 when nothing is cached).
extern void *MP_CreateMaskBuffer;
extern int MP_CreateMaskBufferCount;
extern int MP_CreateMaskBufferSource;

// Frees the three work buffers and sets their count to 0.
void MP_UI_ReleaseMaskWorkBuffers();
// The project reset's release: the work buffers unless the keep-buffers
// switch is on.
void MP_ClearAutoAdaptBuffer();
// Frees the mask-creation buffer, sets its counter to 0 and its cached
// source to -1; traced when logging is on.
void MP_UI_ReleaseCreateMaskBuffer();
