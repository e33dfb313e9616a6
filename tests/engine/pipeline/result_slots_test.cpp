// The two result slots: fitting into bounds, copy against resample, buffer
// reuse, release, and a failed allocation that leaves the slot empty
// instead of ending the program.

#include <gtest/gtest.h>

#include <vector>

#include "engine/framework/framework_alloc.h"
#include "engine/pipeline/post_processing.h"

namespace {

// An RGB48 gradient whose every pixel differs from its neighbours.
std::vector<unsigned short> gradient(int w, int h) {
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned short *p = &image[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<unsigned short>(static_cast<long long>(x) * 65535 / (w - 1));
      p[1] = static_cast<unsigned short>(static_cast<long long>(y) * 65535 / (h - 1));
      p[2] = static_cast<unsigned short>((x + y) % 251 * 261);
    }
  return image;
}

class ResultSlotsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    CPostProcessing::ReleaseBuffers();
  }
};

}  // namespace

TEST_F(ResultSlotsTest, FitsIntoBoundsCopiesOrResamples) {
  struct Case {
    int w, h, bw, bh, ew, eh;
  };
  const Case cases[] = {
      {4000, 3000, 1000, 1000, 1000, 750},  // shrunk, aspect kept
      {4000, 3000, 0, 0, 4000, 3000},       // no bounds: unscaled
      {400, 300, -5, 80, 400, 300},         // a non-positive bound: unscaled
      {400, 300, 800, 600, 400, 300},       // larger bounds never enlarge
      {300, 400, 100, 100, 75, 100},        // portrait: the height bounds
      {400, 300, 500, 150, 400, 300},       // larger in one direction only: unscaled
      {401, 301, 100, 100, 100, 75},        // the other side truncated
  };
  for (const Case &c : cases) {
    const std::vector<unsigned short> image = gradient(c.w, c.h);
    ASSERT_TRUE(CPostProcessing::SetSourceImage(image.data(), c.w, c.h, c.bw, c.bh, false));
    EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(c.ew, c.eh)) << c.w << "x" << c.h << " in " << c.bw << "x" << c.bh;
    const unsigned short *slot = CPostProcessing::GetResultBuffer();
    ASSERT_NE(slot, nullptr);
    if (c.ew == c.w && c.eh == c.h) {
      EXPECT_EQ(std::vector<unsigned short>(slot, slot + image.size()), image) << "copied unchanged";
    } else {
      // Resampled: the corners keep the gradient's ends (area average of a
      // linear ramp), the middle its middle.
      EXPECT_LT(slot[0], 2000);
      const size_t last = (static_cast<size_t>(c.eh) * c.ew - 1) * 3;
      EXPECT_GT(slot[last], 63000);
      EXPECT_GT(slot[last + 1], 63000);
    }
  }
}

TEST_F(ResultSlotsTest, AThinPictureKeepsAtLeastOneRow) {
  // 1000 x 3 in 100 x 2 would truncate to 100 x 0.
  const std::vector<unsigned short> image = gradient(1000, 3);
  ASSERT_TRUE(CPostProcessing::SetSourceImage(image.data(), 1000, 3, 100, 2, false));
  EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(100, 1));
  ASSERT_NE(CPostProcessing::GetResultBuffer(), nullptr);
}

TEST_F(ResultSlotsTest, SameTargetReusesTheBufferAndAnotherReplacesIt) {
  const std::vector<unsigned short> big = gradient(400, 300);
  const std::vector<unsigned short> other = gradient(200, 150);

  ASSERT_TRUE(CPostProcessing::SetSourceImage(big.data(), 400, 300, 100, 100, false));
  const unsigned short *first = CPostProcessing::GetResultBuffer();
  // From here on no allocation succeeds: only a reused buffer gets through.
  MP_ArmFrameworkAllocFailure(0);
  // Another source of the same target size (100 x 75) keeps the buffer.
  ASSERT_TRUE(CPostProcessing::SetSourceImage(other.data(), 200, 150, 100, 100, false));
  EXPECT_EQ(CPostProcessing::GetResultBuffer(), first);
  EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(100, 75));
  // A different target size needs a new buffer.
  EXPECT_FALSE(CPostProcessing::SetSourceImage(big.data(), 400, 300, 200, 200, false));
  MP_ArmFrameworkAllocFailure(-1);
  ASSERT_TRUE(CPostProcessing::SetSourceImage(big.data(), 400, 300, 200, 200, false));
  EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(200, 150));
}

TEST_F(ResultSlotsTest, SlotsAreSeparateAndReleaseKeepsTheSizes) {
  const std::vector<unsigned short> main = gradient(64, 48);
  const std::vector<unsigned short> preview = gradient(40, 30);
  EXPECT_EQ(CPostProcessing::GetResultBuffer(), nullptr);

  ASSERT_TRUE(CPostProcessing::SetSourceImage(main.data(), 64, 48, 0, 0, false));
  ASSERT_TRUE(CPostProcessing::SetSourceImage(preview.data(), 40, 30, 20, 20, true));
  EXPECT_EQ(CPostProcessing::GetSlotSize(true), QSize(20, 15));
  EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(64, 48)) << "a preset preview leaves slot 0 alone";
  EXPECT_NE(CPostProcessing::GetSlotBuffer(true), CPostProcessing::GetResultBuffer());
  EXPECT_EQ(CPostProcessing::GetSlotBuffer(false), CPostProcessing::GetResultBuffer());

  CPostProcessing::ReleaseBuffers();
  EXPECT_EQ(CPostProcessing::GetResultBuffer(), nullptr);
  EXPECT_EQ(CPostProcessing::GetSlotBuffer(true), nullptr);
  EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(64, 48));
  EXPECT_EQ(CPostProcessing::GetSlotSize(true), QSize(20, 15));
}

TEST_F(ResultSlotsTest, FailedAllocationReturnsFailureAndLeavesTheSlotEmpty) {
  const std::vector<unsigned short> image = gradient(64, 48);
  ASSERT_TRUE(CPostProcessing::SetSourceImage(image.data(), 64, 48, 0, 0, false));

  // A new size whose buffer cannot be had: failure, no buffer, no exit.
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_FALSE(CPostProcessing::SetSourceImage(image.data(), 64, 48, 32, 32, false));
  EXPECT_EQ(CPostProcessing::GetResultBuffer(), nullptr);
  EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(0, 0));

  // The next call with memory available works again.
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_TRUE(CPostProcessing::SetSourceImage(image.data(), 64, 48, 32, 32, false));
  EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(32, 24));

  // Absurd sizes and missing images are refused the same way.
  EXPECT_FALSE(CPostProcessing::SetSourceImage(nullptr, 64, 48, 0, 0, false));
  EXPECT_FALSE(CPostProcessing::SetSourceImage(image.data(), 0, 48, 0, 0, false));
  EXPECT_FALSE(CPostProcessing::SetSourceImage(image.data(), -3, 48, 0, 0, true));

  EXPECT_EQ(CPostProcessing::SourceImageFailureTitle(), QStringLiteral("Kritischer Fehler"));
  EXPECT_EQ(CPostProcessing::SourceImageFailureText(),
            QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
}
