// Operator masks in a real processing run: a mask limits the operators after
// it to where it is high, "Maske entfernen" ends the masking, "Maske
// anzeigen" shows the mask, and the neural masks without their networks are
// listed as unavailable.

#include <gtest/gtest.h>

#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 24, H = 16;
const char *const kNegative = "MP_calcPixelNegative";

class OperatorMaskRun : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    MP_UI_ReleaseAIBuffer(100);
    MP_UI_ReleaseAIBuffer(101);
  }

  // Left half dark, right half bright.
  static Image halves() {
    Image image(W * H * 3);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        for (int c = 0; c < 3; ++c) image[(y * W + x) * 3 + c] = static_cast<unsigned short>(x < W / 2 ? 8000 : 56000);
    return image;
  }
  // A luminance mask at its defaults without smoothing; `show` its display.
  static SPostProcessingOperator luminanceMask(float show = 0.0f) {
    return makeOp(kMask, {0.5f, 0.0f, 0.5f, 0.0f, show}, 7);
  }
  static SPostProcessingOperator negative() {
    SPostProcessingOperator op = makeOp(kNegative, {}, 2);
    op.pfValues[0].fValues[1] = 100.0f;  // layer: none, full opacity
    return op;
  }
  Image process(const QVector<SPostProcessingOperator> &ops, const Image &source,
                QVector<int> *unavailable = nullptr) {
    CPostProcessing stack;
    stack.m_vOperators = ops;
    putImage(source, W, H);
    stack.Process(W, H, false);
    if (unavailable) *unavailable = stack.m_vUnavailableOperators;
    return slotImage();
  }
};

}  // namespace

TEST_F(OperatorMaskRun, TheOperatorAfterAMaskActsWhereTheMaskIsHigh) {
  const Image source = halves();
  const Image negated = process({negative()}, source);
  ASSERT_NE(negated, source);

  const Image masked = process({luminanceMask(), negative()}, source);
  // The dark half has mask 0 (the snapshot bit for bit), the bright half
  // 65532 (m = 16383).
  for (int i = 0; i < W * H * 3; ++i) {
    const bool bright = (i / 3) % W >= W / 2;
    const int want = bright ? (16383 * negated[i] + source[i]) >> 14 : source[i];
    ASSERT_EQ(masked[i], want) << i;
  }

  // After "Maske entfernen" the next operator acts everywhere.
  const Image removed = process({luminanceMask(), negative(), makeOp(kMaskRemove, {}, 2), negative()}, source);
  EXPECT_EQ(removed, process({negative()}, masked));
  EXPECT_EQ(MP_UI_GetGrey16Buffer1(), nullptr);
}

TEST_F(OperatorMaskRun, ShowingTheMaskAndTheForceModeAfterTheRun) {
  MP_UI_SetCalcForceMode(0);
  const Image shown = process({luminanceMask(1.0f)}, halves());
  for (int i = 0; i < W * H * 3; ++i) ASSERT_EQ(shown[i], (i / 3) % W >= W / 2 ? 65532 : 0) << i;
  EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
}

TEST_F(OperatorMaskRun, NeuralMasksWithoutNetworksAreUnavailableAndSelectNothing) {
  const Image source = halves();
  for (const char *kernel : {"MP_calcPixelMaskAIDepthmap", "MP_calcPixelMaskAISky"}) {
    SCOPED_TRACE(kernel);
    QVector<int> unavailable;
    const Image out = process({makeOp(kernel, {0.5f, 0.0f, 0.0f, 1.0f}, 6), negative()}, source, &unavailable);
    EXPECT_EQ(unavailable, QVector<int>{0});
    // The mask selects nothing: the operator under it leaves the picture
    // exactly as it was, and the mask was not shown.
    EXPECT_EQ(out, source);
  }
  // "Maske entfernen" ends the empty mask: the operator after it acts.
  const Image removed =
      process({makeOp("MP_calcPixelMaskAISky", {0.5f, 0.0f, 0.0f, 0.0f}, 6), negative(), makeOp(kMaskRemove, {}, 2),
               negative()},
              source);
  EXPECT_EQ(removed, process({negative()}, source));
}
