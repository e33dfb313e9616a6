/*
 * Holds the network and texture tables and does the bounds checking, allocation and freeing for
 * them. Accessors that take a slot number resolve it through Network or Texture and treat a null
 * result as out of range. A network slot is filled in one call and emptied by zeroing it, while a
 * texture slot counts as occupied exactly when its pixel pointer is non-null. Nothing here locks,
 * so filling and releasing must not overlap with reading.
 */
#include "engine/core/slots.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"

namespace {

// All zero bits is the empty state, so static initialisation and the memset on release both yield
// a valid empty slot.
struct NetworkSlot {
  int loaded;
  int sx, sy, sourcechannel, dx, dy, destchannel;
  int s1, s2, s3, s4, se;
  int position, gridsize, averages, extended, convolutionblur, convolutionblurchannel;
  float *weights[4];
  // 64-bit because one matrix of two 65536 layers would count 65537 * 65536 = 4,295,032,832,
  // beyond 32 bits.
  int64_t counts[4];
};

struct TextureSlot {
  void *pixels = nullptr;
  int width = -1;
  int height = -1;
  int bytesPerPixel = 0;
  int tag = 0;
  // Independent of the pixels: releasing or replacing a texture leaves it as it is.
  int wanted = 0;
};

NetworkSlot g_networks[MP_AI_SLOTS];
TextureSlot g_textures[MP_TEXTURE_SLOTS];

NetworkSlot *Network(int slot) {
  return (slot >= 0 && slot < MP_AI_SLOTS) ? &g_networks[slot] : nullptr;
}
TextureSlot *Texture(int slot) {
  return (slot >= 0 && slot < MP_TEXTURE_SLOTS) ? &g_textures[slot] : nullptr;
}

bool UsableLayer(int size) { return size > 0 && size <= MP_AI_MAX_LAYER_SIZE; }

}  // namespace

// ---------------------------------------------------------------------------
// Network slots

void MP_UI_ReleaseAIBuffer(int slot) {
  NetworkSlot *n = Network(slot);
  if (!n) return;
  // free accepts null, so this also works for an empty slot or one whose allocation stopped
  // halfway.
  for (float *w : n->weights) std::free(w);
  // Clears the freed pointers too, which makes a second release harmless.
  std::memset(n, 0, sizeof *n);
}

void MP_InitAIBuffers() {
  for (int i = 0; i < MP_AI_SLOTS; ++i) MP_UI_ReleaseAIBuffer(i);
}

void MP_UI_SetAIBuffer(int slot, int sx, int sy, int sourcechannel, int dx, int dy,
                       int destchannel, int s1, int s2, int s3, int s4, int se, int position,
                       int gridsize, int averages, int extended, int convolutionblur,
                       int convolutionblurchannel) {
  NetworkSlot *n = Network(slot);
  if (!n) return;
  // Runs before the size checks, so a refused call leaves the slot empty instead of keeping the
  // previous network.
  MP_UI_ReleaseAIBuffer(slot);
  // The sizes come from a network file: refuse what no real network has
  // before anything is allocated.
  if (!UsableLayer(s1) || !UsableLayer(s2) || !UsableLayer(s3) || !UsableLayer(s4) ||
      !UsableLayer(se))
    return;
  // Widening before the + 1 keeps the arithmetic in 64 bits. With s1 = 2 and s2 = 3 the first
  // matrix has (2 + 1) * 3 = 9 weights, the extra row being the bias.
  const int64_t counts[4] = {(int64_t{s1} + 1) * s2, (int64_t{s2} + 1) * s3,
                             (int64_t{s3} + 1) * s4, (int64_t{s4} + 1) * se};
  if (counts[0] + counts[1] + counts[2] + counts[3] > MP_AI_MAX_WEIGHTS) return;

  n->loaded = 1;
  n->sx = sx;
  n->sy = sy;
  n->sourcechannel = sourcechannel;
  n->dx = dx;
  n->dy = dy;
  n->destchannel = destchannel;
  n->s1 = s1;
  n->s2 = s2;
  n->s3 = s3;
  n->s4 = s4;
  n->se = se;
  n->position = position;
  n->gridsize = gridsize;
  n->averages = averages;
  n->extended = extended;
  n->convolutionblur = convolutionblur;
  n->convolutionblurchannel = convolutionblurchannel;
  for (int k = 0; k < 4; ++k) {
    n->counts[k] = counts[k];
    // Stored in the slot at once, so that the release below also frees the matrices allocated in
    // earlier rounds and resets loaded.
    n->weights[k] = static_cast<float *>(
        MP_AllocArray(static_cast<uint64_t>(counts[k]), sizeof(float)));
    if (!n->weights[k]) {
      MP_UI_ReleaseAIBuffer(slot);
      return;
    }
  }
}

int MP_UI_IsAIBufferLoaded(int slot) {
  const NetworkSlot *n = Network(slot);
  return n ? n->loaded : 0;
}

// The argument serves both as the suffix of the function name and as the member read, so it must
// match a NetworkSlot field exactly.
#define MP_AI_FIELD_GETTER(field)                 \
  int MP_UI_GetAIBuffer_##field(int slot) {       \
    const NetworkSlot *n = Network(slot);         \
    return n ? n->field : 0;                      \
  }
MP_AI_FIELD_GETTER(sx)
MP_AI_FIELD_GETTER(sy)
MP_AI_FIELD_GETTER(sourcechannel)
MP_AI_FIELD_GETTER(dy)
MP_AI_FIELD_GETTER(destchannel)
MP_AI_FIELD_GETTER(s1)
MP_AI_FIELD_GETTER(s2)
MP_AI_FIELD_GETTER(s3)
MP_AI_FIELD_GETTER(s4)
MP_AI_FIELD_GETTER(se)
MP_AI_FIELD_GETTER(position)
MP_AI_FIELD_GETTER(extended)
MP_AI_FIELD_GETTER(gridsize)
MP_AI_FIELD_GETTER(averages)
MP_AI_FIELD_GETTER(convolutionblur)
MP_AI_FIELD_GETTER(convolutionblurchannel)
#undef MP_AI_FIELD_GETTER

float *MP_UI_GetAIBufferWeights1(int slot) {
  const NetworkSlot *n = Network(slot);
  return n ? n->weights[0] : nullptr;
}
float *MP_UI_GetAIBufferWeights2(int slot) {
  const NetworkSlot *n = Network(slot);
  return n ? n->weights[1] : nullptr;
}
float *MP_UI_GetAIBufferWeights3(int slot) {
  const NetworkSlot *n = Network(slot);
  return n ? n->weights[2] : nullptr;
}
float *MP_UI_GetAIBufferWeights4(int slot) {
  const NetworkSlot *n = Network(slot);
  return n ? n->weights[3] : nullptr;
}

int64_t MP_UI_GetAIBufferWeightCount(int slot, int matrix) {
  const NetworkSlot *n = Network(slot);
  // Matrix numbers start at 1, so matrix 4 reads counts[3].
  if (!n || !n->loaded || matrix < 1 || matrix > 4) return 0;
  return n->counts[matrix - 1];
}

// ---------------------------------------------------------------------------
// Texture slots

void MP_InitTextureSlots() {
  for (TextureSlot &t : g_textures) {
    std::free(t.pixels);
    t.pixels = nullptr;
    t.width = -1;
    t.height = -1;
    t.bytesPerPixel = 0;
    t.wanted = 0;
  }
}

void MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int tag) {
  TextureSlot *t = Texture(slot);
  if (!t) return;
  // Freeing first means old and new blocks never coexist, and a failed allocation leaves the slot
  // empty.
  MP_UI_ReleaseTexture(slot);
  void *pixels = MP_AllocPixels(width, height, bytesPerPixel);
  if (!pixels) return;
  t->pixels = pixels;
  t->width = width;
  t->height = height;
  t->bytesPerPixel = bytesPerPixel;
  t->tag = tag;
}

void MP_UI_SetTexture(int slot, int width, int height, void *pixels, int bytesPerPixel) {
  TextureSlot *t = Texture(slot);
  if (!t) return;
  // The slot now owns this block, and a later release passes it to free.
  t->pixels = pixels;
  t->width = width;
  t->height = height;
  t->bytesPerPixel = bytesPerPixel;
}

void MP_UI_ReleaseTexture(int slot) {
  TextureSlot *t = Texture(slot);
  // A slot without pixels returns early and keeps its tag; only freeing a block sets it to -1.
  if (!t || !t->pixels) return;
  std::free(t->pixels);
  t->pixels = nullptr;
  t->width = -1;
  t->height = -1;
  t->bytesPerPixel = 0;
  t->tag = -1;
}

void MP_UI_ReleaseAllTextures() {
  for (TextureSlot &t : g_textures) {
    std::free(t.pixels);
    // Null pixels alone make the size getters and the memory sum treat the slot as empty.
    t.pixels = nullptr;
    t.width = -1;
    t.height = -1;
  }
}

void *MP_UI_GetTextureData(int slot) {
  const TextureSlot *t = Texture(slot);
  return t ? t->pixels : nullptr;
}

int MP_UI_GetTextureWidth(int slot) {
  const TextureSlot *t = Texture(slot);
  return (t && t->pixels) ? t->width : -1;
}

int MP_UI_GetTextureHeight(int slot) {
  const TextureSlot *t = Texture(slot);
  return (t && t->pixels) ? t->height : -1;
}

int MP_UI_GetTextureBytesPerPixel(int slot) {
  const TextureSlot *t = Texture(slot);
  return (t && t->pixels) ? t->bytesPerPixel : 0;
}

int MP_UI_GetTextureTag(int slot) {
  const TextureSlot *t = Texture(slot);
  return t ? t->tag : -1;
}

void MP_UI_SetTextureNeeded(int slot, int flag) {
  TextureSlot *t = Texture(slot);
  if (t) t->wanted = flag;
}

int MP_UI_GetTextureNeeded(int slot) {
  const TextureSlot *t = Texture(slot);
  return t ? t->wanted : 0;
}

double MP_UI_GetTextureMemory() {
  double sum = 0.0;
  // Summed in double because one 40000 x 30000 picture at 4 bytes per pixel already takes 4.8e9
  // bytes, more than an int holds.
  for (const TextureSlot &t : g_textures)
    if (t.pixels)
      sum += static_cast<double>(t.width) * static_cast<double>(t.height) * t.bytesPerPixel;
  return sum;
}
