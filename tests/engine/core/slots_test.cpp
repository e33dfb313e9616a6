/*
 * Exercises the engine's two slot arrays, one for textures and one for network weights, through
 * their public functions. Both follow the same life cycle: filling a slot replaces and frees its
 * old content, a refused size leaves it empty, and a release clears it. A slot owns its memory,
 * including a block handed in by the caller. An index outside the array is ignored by writers and
 * answered with an empty value by readers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {
class Slots : public EngineFixture {};

// Fixes the geometry and varies only the layer sizes. The six trailing numbers are all different,
// so the getters for position to convolutionblurchannel cannot be mixed up unnoticed.
void LoadNetwork(int slot, int s1, int s2, int s3, int s4, int se) {
  MP_UI_SetAIBuffer(slot, 5, 5, 1, 1, 1, 2, s1, s2, s3, s4, se, 3, 4, 6, 7, 8, 9);
}
}  // namespace

TEST_F(Slots, OutOfRangeSlotsAreIgnoredAndAnsweredEmpty) {
  // The index just below the first slot, the one just past the last, and an extreme. Valid indices
  // run from 0 to MP_TEXTURE_SLOTS - 1.
  for (int slot : {-1, MP_TEXTURE_SLOTS, INT_MAX}) {
    MP_UI_AllocTexture(slot, 4, 4, 3, 1);
    MP_UI_SetTextureNeeded(slot, 1);
    MP_UI_ReleaseTexture(slot);
    EXPECT_EQ(MP_UI_GetTextureData(slot), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(slot), -1);
    EXPECT_EQ(MP_UI_GetTextureHeight(slot), -1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(slot), 0);
  }
  for (int slot : {-1, MP_AI_SLOTS, INT_MIN}) {
    // The layer sizes are valid, so the slot number is the only reason for a refusal.
    LoadNetwork(slot, 4, 4, 4, 4, 3);
    MP_UI_ReleaseAIBuffer(slot);
    EXPECT_EQ(MP_UI_IsAIBufferLoaded(slot), 0);
    EXPECT_EQ(MP_UI_GetAIBuffer_s1(slot), 0);
    EXPECT_EQ(MP_UI_GetAIBuffer_sx(slot), 0);
    EXPECT_EQ(MP_UI_GetAIBufferWeights1(slot), nullptr);
    EXPECT_EQ(MP_UI_GetAIBufferWeights4(slot), nullptr);
    EXPECT_EQ(MP_UI_GetAIBufferWeightCount(slot, 1), 0);
  }
  EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(Slots, TexturesOwnTheirPixelsAndCountTheirMemory) {
  EXPECT_EQ(MP_UI_GetTextureTag(5), 0);  // before first use
  MP_UI_AllocTexture(5, 1024, 1024, 3, 77);
  ASSERT_NE(MP_UI_GetTextureData(5), nullptr);
  EXPECT_EQ(MP_UI_GetTextureWidth(5), 1024);
  EXPECT_EQ(MP_UI_GetTextureHeight(5), 1024);
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(5), 3);
  EXPECT_EQ(MP_UI_GetTextureTag(5), 77);
  EXPECT_EQ(MP_UI_GetTextureMemory(), 3145728.0);
  // Writes the last byte of the block, at offset 3,145,727, so an allocation that is too short is
  // caught by a memory checker.
  static_cast<unsigned char *>(MP_UI_GetTextureData(5))[1024 * 1024 * 3 - 1] = 1;

  // A caller's block: the slot owns it, the tag stays.
  void *block = std::malloc(2 * 3 * 4);
  // The block comes from malloc and is not freed here, because the slot releases it in
  // MP_UI_ReleaseAllTextures below. Its 2 * 3 * 4 = 24 bytes count as texture memory too.
  MP_UI_SetTexture(800, 2, 3, block, 4);
  EXPECT_EQ(MP_UI_GetTextureData(800), block);
  EXPECT_EQ(MP_UI_GetTextureTag(800), 0);
  EXPECT_EQ(MP_UI_GetTextureMemory(), 3145728.0 + 24.0);

  MP_UI_ReleaseTexture(5);
  EXPECT_EQ(MP_UI_GetTextureData(5), nullptr);
  EXPECT_EQ(MP_UI_GetTextureWidth(5), -1);
  // A released slot has tag -1, while one that was never used has 0. Releasing an empty slot keeps
  // the 0.
  EXPECT_EQ(MP_UI_GetTextureTag(5), -1);
  MP_UI_ReleaseTexture(6);  // empty slot: nothing changes
  EXPECT_EQ(MP_UI_GetTextureTag(6), 0);

  MP_UI_SetTextureNeeded(12, 1);
  EXPECT_EQ(MP_UI_GetTextureNeeded(12), 1);

  MP_UI_ReleaseAllTextures();
  EXPECT_EQ(MP_UI_GetTextureData(800), nullptr);
  EXPECT_EQ(MP_UI_GetTextureHeight(800), -1);
  EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(Slots, UnusableTextureSizesLeaveTheSlotEmpty) {
  struct Case {
    int w, h, bpp;
  };
  for (const Case c : {Case{0, 4, 3}, Case{4, -1, 3}, Case{4, 4, 0}, Case{INT_MAX, INT_MAX, 8}}) {
    // Filled again in each round, so the checks below cannot pass merely because the slot was
    // empty from the start.
    MP_UI_AllocTexture(3, 8, 8, 3, 5);  // an earlier texture is released first
    MP_UI_AllocTexture(3, c.w, c.h, c.bpp, 9);
    EXPECT_EQ(MP_UI_GetTextureData(3), nullptr) << c.w << " " << c.h << " " << c.bpp;
    EXPECT_EQ(MP_UI_GetTextureWidth(3), -1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
  }
}

TEST_F(Slots, NetworkSlotStoresItsGeometryAndMatricesOfExactSize) {
  LoadNetwork(10, 27, 16, 12, 8, 3);
  ASSERT_EQ(MP_UI_IsAIBufferLoaded(10), 1);
  EXPECT_EQ(MP_UI_GetAIBuffer_sx(10), 5);
  EXPECT_EQ(MP_UI_GetAIBuffer_sy(10), 5);
  EXPECT_EQ(MP_UI_GetAIBuffer_sourcechannel(10), 1);
  EXPECT_EQ(MP_UI_GetAIBuffer_dy(10), 1);
  EXPECT_EQ(MP_UI_GetAIBuffer_destchannel(10), 2);
  EXPECT_EQ(MP_UI_GetAIBuffer_s1(10), 27);
  EXPECT_EQ(MP_UI_GetAIBuffer_s2(10), 16);
  EXPECT_EQ(MP_UI_GetAIBuffer_s3(10), 12);
  EXPECT_EQ(MP_UI_GetAIBuffer_s4(10), 8);
  EXPECT_EQ(MP_UI_GetAIBuffer_se(10), 3);
  EXPECT_EQ(MP_UI_GetAIBuffer_position(10), 3);
  EXPECT_EQ(MP_UI_GetAIBuffer_gridsize(10), 4);
  EXPECT_EQ(MP_UI_GetAIBuffer_averages(10), 6);
  EXPECT_EQ(MP_UI_GetAIBuffer_extended(10), 7);
  EXPECT_EQ(MP_UI_GetAIBuffer_convolutionblur(10), 8);
  EXPECT_EQ(MP_UI_GetAIBuffer_convolutionblurchannel(10), 9);
  // Matrix k has (size of its input layer + 1) * size of the next layer weights: 28 * 16 = 448 for
  // the first, and 9 * 3 = 27 for the last, which leads to se.
  EXPECT_EQ(MP_UI_GetAIBufferWeightCount(10, 1), 28 * 16);
  EXPECT_EQ(MP_UI_GetAIBufferWeightCount(10, 2), 17 * 12);
  EXPECT_EQ(MP_UI_GetAIBufferWeightCount(10, 3), 13 * 8);
  EXPECT_EQ(MP_UI_GetAIBufferWeightCount(10, 4), 9 * 3);
  EXPECT_EQ(MP_UI_GetAIBufferWeightCount(10, 5), 0);
  // Every weight of every matrix can be written (the sanitizer build checks
  // the bounds).
  float *matrices[4] = {MP_UI_GetAIBufferWeights1(10), MP_UI_GetAIBufferWeights2(10),
                        MP_UI_GetAIBufferWeights3(10), MP_UI_GetAIBufferWeights4(10)};
  for (int k = 0; k < 4; ++k) {
    ASSERT_NE(matrices[k], nullptr);
    // Matrices are numbered from 1 in the engine's functions but from 0 in this array, hence k +
    // 1.
    for (int64_t i = 0; i < MP_UI_GetAIBufferWeightCount(10, k + 1); ++i) matrices[k][i] = 0.5f;
  }

  // Importing again into the loaded slot replaces the matrices (the old
  // ones are freed; the leak checker of the sanitizer build would see them).
  LoadNetwork(10, 3, 4, 4, 4, 1);
  EXPECT_EQ(MP_UI_GetAIBuffer_s1(10), 3);
  EXPECT_EQ(MP_UI_GetAIBufferWeightCount(10, 1), 16);
  // Index 15 is the last of (3 + 1) * 4 = 16 weights, so this touches the end of the new, smaller
  // matrix.
  MP_UI_GetAIBufferWeights1(10)[15] = 1.0f;

  MP_UI_ReleaseAIBuffer(10);
  EXPECT_EQ(MP_UI_IsAIBufferLoaded(10), 0);
  EXPECT_EQ(MP_UI_GetAIBuffer_s1(10), 0);
  EXPECT_EQ(MP_UI_GetAIBuffer_convolutionblurchannel(10), 0);
  EXPECT_EQ(MP_UI_GetAIBufferWeights2(10), nullptr);
}

TEST_F(Slots, HostileNetworkSizesAreRefusedAndEmptyTheSlot) {
  struct Case {
    int s1, s2, s3, s4, se;
  };
  // Each row reaches a different limit. In the last one a single matrix would have 65537 * 65536
  // weights, about 4.3 billion, so checking the layer sizes one by one is not enough.
  const Case cases[] = {
      {0, 4, 4, 4, 1},                    // a layer without neurons
      {4, -3, 4, 4, 1},                   // negative
      {4, 4, 4, 4, INT_MIN},
      {MP_AI_MAX_LAYER_SIZE + 1, 4, 4, 4, 1},  // beyond the largest layer
      {INT_MAX, INT_MAX, 4, 4, 1},        // (s1 + 1) * s2 overflows 32 bits
      {65536, 65536, 65536, 65536, 65536},  // each size allowed, the total is not
  };
  for (const Case &c : cases) {
    // A valid network is loaded first, so the checks show that a refused import also drops the old
    // one and does not leave it in place.
    LoadNetwork(42, 4, 4, 4, 4, 1);
    ASSERT_EQ(MP_UI_IsAIBufferLoaded(42), 1);
    LoadNetwork(42, c.s1, c.s2, c.s3, c.s4, c.se);
    EXPECT_EQ(MP_UI_IsAIBufferLoaded(42), 0) << c.s1 << " " << c.s2 << " " << c.se;
    EXPECT_EQ(MP_UI_GetAIBuffer_s1(42), 0);
    EXPECT_EQ(MP_UI_GetAIBuffer_sx(42), 0);
    EXPECT_EQ(MP_UI_GetAIBufferWeights1(42), nullptr);
    EXPECT_EQ(MP_UI_GetAIBufferWeightCount(42, 1), 0);
  }
}
