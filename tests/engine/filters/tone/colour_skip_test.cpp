// The colour balance, palette and spectrum operators at the settings where
// they have no effect (every slider within 0.499..0.501 and no layer
// method): the executor skips the kernel and passes the picture through
// untouched, bit for bit, where running the kernel would have moved some
// levels by one (the float round trip of its tables and colour spaces);
// just outside those settings the kernel runs. A whole processing run of
// such an operator gives its input back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/tone/tone_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 32, H = 24;

class ColourSkip : public RunFixture {};

struct Case {
  const char *what;
  std::vector<float> sliders;  // the operator's sliders, then its blend row's method
  bool runs;
};

void CheckCases(const char *kernel, int blendRow, const std::vector<Case> &cases) {
  const Image source = TestPictures::Noise(W, H, 17);
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(kernel) + ": " + c.what);
    MP_Params record = tonetest::record(blendRow);
    for (size_t k = 0; k < c.sliders.size(); ++k) record.p[k][0] = c.sliders[k];
    const Image kernelResult = [&] {
      Image in = source, out(source.size(), 7);
      MP_Params p = record;
      EXPECT_EQ(MP_FindKernelCPU(kernel)(W, H, in.data(), out.data(), 6, 6, &p), 0);
      return out;
    }();
    ASSERT_NE(kernelResult, source) << "the kernel itself moves some levels";
    Image in = source, out(source.size(), 7);
    MP_Params p = record;
    ASSERT_EQ(OpenCLManager::instance()->executeKernel(kernel, W, H, in.data(), out.data(), 6, 6, &p, -1, 0.0f,
                                                       0.0f, true, true),
              0);
    EXPECT_EQ(out, c.runs ? kernelResult : source);
  }
}

}  // namespace

TEST_F(ColourSkip, BalanceIsSkippedWithItsSlidersCentred) {
  CheckCases("MP_calcPixelColorBalance", 3,
             {
                 {"all in the middle", {0.5f, 0.5f, 0.5f, 0.0f}, false},
                 {"at the edges of the middle", {0.499f, 0.501f, 0.5f, 0.0f}, false},
                 {"layer method at 0.001", {0.5f, 0.5f, 0.5f, 0.001f}, false},
                 {"one slider just above", {0.5f, 0.5f, 0.502f, 0.0f}, true},
                 {"one slider just below", {0.498f, 0.5f, 0.5f, 0.0f}, true},
                 {"a layer method", {0.5f, 0.5f, 0.5f, 0.002f}, true},
             });
}

TEST_F(ColourSkip, PaletteAndSpectrumAreSkippedWithTheirEightSlidersCentred) {
  for (const char *kernel :
       {"MP_calcPixelColorPalette", "MP_calcPixelColorSpectrum", "MP_calcPixelExtendedColorSpectrum"}) {
    CheckCases(kernel, 8,
               {
                   {"all in the middle", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f}, false},
                   {"at the edges", {0.499f, 0.501f, 0.5f, 0.5f, 0.5f, 0.5f, 0.499f, 0.501f, 0.001f}, false},
                   {"the last slider just above", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.502f, 0.0f}, true},
                   {"the first slider just below", {0.498f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f}, true},
                   {"a layer method", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.002f}, true},
               });
  }
}

TEST_F(ColourSkip, AProcessingRunGivesItsInputBack) {
  const Image source = picture(W, H);
  putImage(source, W, H);
  SPostProcessingOperator balance = makeOp("MP_calcPixelColorBalance", {0.5f, 0.501f, 0.499f}, 5);
  balance.pfValues[3].fValues[1] = 100.0f;
  SPostProcessingOperator palette = makeOp("MP_calcPixelColorPalette", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 10);
  palette.pfValues[8].fValues[1] = 100.0f;
  CPostProcessing stack;
  stack.m_vOperators = {balance, palette};
  EXPECT_FALSE(stack.hasEffect(balance));
  EXPECT_FALSE(stack.hasEffect(palette));
  stack.Process(W, H, false);
  EXPECT_EQ(slotImage(), source);
}
