#pragma once
// Network and texture slots: two process-wide tables through which the user
// interface hands prepared data to the kernels by number. Slots are filled
// and released from the GUI thread between computations; kernels only read
// them. Out-of-range slot numbers are ignored by setters and answered with
// the empty value by getters.

#include <cstdint>

// ---------------------------------------------------------------------------
// Network slots: one small feed-forward network each (geometry, channel
// settings and four weight matrices of (s1 + 1) x s2, (s2 + 1) x s3,
// (s3 + 1) x s4 and (s4 + 1) x se floats, one bias row each).

#define MP_AI_SLOTS 256
// Largest layer size accepted from a network file, and the largest number
// of weights of the four matrices together (512 MiB of floats).
#define MP_AI_MAX_LAYER_SIZE 65536
#define MP_AI_MAX_WEIGHTS (INT64_C(1) << 27)

// Releases whatever the slot held, stores the values, marks the slot loaded
// and allocates the four matrices (contents undefined; the importer fills
// them). Layer sizes s1..se that are not positive, exceed
// MP_AI_MAX_LAYER_SIZE or together need more than MP_AI_MAX_WEIGHTS weights
// are refused, as is a failed allocation: the slot is then left empty.
void MP_UI_SetAIBuffer(int slot, int sx, int sy, int sourcechannel, int dx, int dy,
                       int destchannel, int s1, int s2, int s3, int s4, int se, int position,
                       int gridsize, int averages, int extended, int convolutionblur,
                       int convolutionblurchannel);
int MP_UI_IsAIBufferLoaded(int slot);
int MP_UI_GetAIBuffer_sx(int slot);
int MP_UI_GetAIBuffer_sy(int slot);
int MP_UI_GetAIBuffer_sourcechannel(int slot);
int MP_UI_GetAIBuffer_dy(int slot);
int MP_UI_GetAIBuffer_destchannel(int slot);
int MP_UI_GetAIBuffer_s1(int slot);
int MP_UI_GetAIBuffer_s2(int slot);
int MP_UI_GetAIBuffer_s3(int slot);
int MP_UI_GetAIBuffer_s4(int slot);
int MP_UI_GetAIBuffer_se(int slot);
int MP_UI_GetAIBuffer_position(int slot);
int MP_UI_GetAIBuffer_extended(int slot);
int MP_UI_GetAIBuffer_gridsize(int slot);
int MP_UI_GetAIBuffer_averages(int slot);
int MP_UI_GetAIBuffer_convolutionblur(int slot);
int MP_UI_GetAIBuffer_convolutionblurchannel(int slot);
float *MP_UI_GetAIBufferWeights1(int slot);
float *MP_UI_GetAIBufferWeights2(int slot);
float *MP_UI_GetAIBufferWeights3(int slot);
float *MP_UI_GetAIBufferWeights4(int slot);
// Number of floats of weight matrix 1..4 of a loaded slot (0 otherwise):
// the importer checks that the network file holds exactly this many
// weights before it fills the matrix.
int64_t MP_UI_GetAIBufferWeightCount(int slot, int matrix);
// Zeroes every field and frees the four matrices.
void MP_UI_ReleaseAIBuffer(int slot);
// Zeroes all network slots (engine start-up).
void MP_InitAIBuffers();

// ---------------------------------------------------------------------------
// Texture slots: one picture each (texture, grain, frame, structure). The
// pixel block is owned by the slot and released with free(); blocks handed
// over with MP_UI_SetTexture must come from malloc.

#define MP_TEXTURE_SLOTS 1280

// Releases the slot and allocates width x height x bytes per pixel bytes;
// on success stores the sizes and the tag, otherwise (also for non-positive
// or overflowing sizes) the slot stays empty.
void MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int tag);
// Installs the caller's block; the tag is kept. A block held before is not
// freed: the caller fetches it with MP_UI_GetTextureData and frees it first.
void MP_UI_SetTexture(int slot, int width, int height, void *pixels, int bytesPerPixel);
// Frees the pixels of a slot that holds some and marks it empty (tag -1).
void MP_UI_ReleaseTexture(int slot);
// Frees the pixels of every slot; width and height become -1.
void MP_UI_ReleaseAllTextures();
void *MP_UI_GetTextureData(int slot);  // null when empty
int MP_UI_GetTextureWidth(int slot);   // -1 when empty
int MP_UI_GetTextureHeight(int slot);  // -1 when empty
int MP_UI_GetTextureBytesPerPixel(int slot);  // 0 when empty
int MP_UI_GetTextureTag(int slot);  // 0 before first use, -1 after a release
void MP_UI_SetTextureNeeded(int slot, int flag);
int MP_UI_GetTextureNeeded(int slot);
// Sum of width x height x bytes per pixel over the slots holding pixels.
double MP_UI_GetTextureMemory();
// Empties every texture slot (engine start-up).
void MP_InitTextureSlots();
