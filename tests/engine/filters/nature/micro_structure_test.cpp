// The micro-structure overlay with test-made texture groups: the group a
// "Typ" of 7g / 55 selects, strength 0, flat areas and black pixels left
// alone, grey pixels touched only by the grey texture, textures of unequal
// size.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/nature/structure_overlay.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/nature/structure_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int W = 48, H = 32;

// A texture whose green channel varies strongly (zero mean is not needed).
void Busy(int slot) {
  TextureTest::Put(slot, 16, 16, [slot](int x, int y, int) {
    return static_cast<uint8_t>(((x * 37 + y * 91 + slot * 13) % 256));
  });
}
// Green 128 everywhere: three taps of 32768 give a signal of 0.
void Flat(int slot) { TextureTest::PutUniform(slot, 16, 16, 128, 128, 128); }

class MicroStructure : public EngineFixture {
 protected:
  void TearDown() override {
    for (int s = 1000; s < 1056; ++s) MP_UI_ReleaseTexture(s);
    EngineFixture::TearDown();
  }
  static MP_Params Strong() {
    const StructureTest::Member& m = StructureTest::Find(MP_calcPixelAddMicroStructure);
    MP_Params p = StructureTest::Record(m);
    StructureTest::SetStrong(m, p);
    return p;
  }
};

TEST_F(MicroStructure, TypAtSevenGOverFiftyFiveSelectsGroupG) {
  const Picture source = TestPictures::Noise(W, H, 31);
  for (int g = 0; g < 8; ++g) {
    SCOPED_TRACE(g);
    for (int s = 1000; s < 1056; ++s) MP_UI_ReleaseTexture(s);
    for (int t = 0; t < 7; ++t) Busy(1000 + 7 * g + t);
    MP_Params p = Strong();
    p.p[0][0] = static_cast<float>(7 * g) / 55.0f;
    int result = 0;
    testing::internal::CaptureStderr();
    const Picture out = RunKernel(MP_calcPixelAddMicroStructure, W, H, source, p, false, &result);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, MP_SUCCESS) << log;
    EXPECT_NE(out, source);
  }
}

TEST_F(MicroStructure, NoStrengthFlatAreasAndBlackPixelsStay) {
  for (int t = 0; t < 7; ++t) Busy(1000 + t);
  // Strength 0: an HSV round trip.
  const Picture noise = TestPictures::Noise(W, H, 32);
  MP_Params p = Strong();
  p.p[1][0] = 0.0f;
  Picture out = RunKernel(MP_calcPixelAddMicroStructure, W, H, noise, p);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], noise[i], 2) << i;
  // A flat picture: no local contrast, no detail.
  const Picture flat = TestPictures::Uniform(W, H, 30000, 20000, 10000);
  out = RunKernel(MP_calcPixelAddMicroStructure, W, H, flat, Strong());
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], flat[i], 2) << i;
  // Black pixels among busy ones stay black.
  Picture dotted = noise;
  for (size_t i = 0; i < dotted.size(); i += 3 * 5) dotted[i] = dotted[i + 1] = dotted[i + 2] = 0;
  out = RunKernel(MP_calcPixelAddMicroStructure, W, H, dotted, Strong());
  for (size_t i = 0; i < dotted.size(); i += 3 * 5) ASSERT_EQ(out[i] + out[i + 1] + out[i + 2], 0) << i;
  EXPECT_NE(out, dotted);
}

// An unsaturated picture: the sector terms carry sqrt(s) = 0, so only the
// grey texture acts.
TEST_F(MicroStructure, GreyPixelsFollowTheGreyTextureOnly) {
  Picture grey = TestPictures::Noise(W, H, 33);
  for (size_t i = 0; i < grey.size(); i += 3) grey[i + 1] = grey[i + 2] = grey[i];
  Flat(1000);
  for (int t = 1; t < 7; ++t) Busy(1000 + t);
  Picture out = RunKernel(MP_calcPixelAddMicroStructure, W, H, grey, Strong());
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], grey[i], 2) << i;
  Busy(1000);
  for (int t = 1; t < 7; ++t) Flat(1000 + t);
  out = RunKernel(MP_calcPixelAddMicroStructure, W, H, grey, Strong());
  EXPECT_NE(out, grey);
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_EQ(out[i], out[i + 1]) << "still grey";
    ASSERT_EQ(out[i], out[i + 2]);
  }
}

// The taps read all seven textures with the first one's size: a texture of
// another size is refused like an empty slot instead of being read past
// its end.
TEST_F(MicroStructure, TexturesOfAnotherSizeAreNotRead) {
  for (int t = 0; t < 7; ++t) Busy(1000 + t);
  TextureTest::PutUniform(1004, 4, 4, 128, 128, 128);
  const Picture source = TestPictures::Noise(W, H, 34);
  int result = 0;
  testing::internal::CaptureStderr();
  const Picture out = RunKernel(MP_calcPixelAddMicroStructure, W, H, source, Strong(), false, &result);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NOTEXTURE);
  EXPECT_EQ(out, source);
  EXPECT_NE(log.find("slot 1004"), std::string::npos) << log;
}

}  // namespace
