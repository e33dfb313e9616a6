// A cancel in the middle of an operator with several passes leaves the
// picture as it was: the passes work on buffers of their own, and the result
// reaches the destination only when the run was not cancelled. Each kernel
// below reports progress between its passes; the cancel comes at such a
// report (the first, the middle and the last before the end), in place and
// with a destination of its own.
//
// Not here: the glow family (fire, smoke, Kirlian and its relatives, the
// glow structure) and Dragan, High key, the kaleidoscope and the pencil
// drawing, whose kernels are being rewritten; their cancel is tested with
// them.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/taskpool.h"

namespace {

constexpr int kW = 160, kH = 120;  // large enough for two tiles of the HD kernels

int g_reports = 0;
int g_cancelAt = 0;  // 0: never

void countingSink(int, float) {
  ++g_reports;
  if (g_reports == g_cancelAt) MP_UI_SetAbort(1);
}

// Middle values in every row, 50 % opacity in the layer columns: every
// kernel here does real work with them.
MP_Params workingRecord() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.loopstep = 1;
  p.lumr = 0.2125f;
  p.lumg = 0.7154f;
  p.lumb = 0.0721f;
  p.lummax = 1.0f;
  p.previewscalingfactor = 1.0f;
  p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = p.unit_kernel_multiplier = 1.0f;
  for (auto &row : p.p) {
    for (int c = 0; c < 12; ++c) row[c] = 0.5f;
    row[1] = 50.0f;
  }
  return p;
}

std::vector<unsigned short> picture() {
  std::vector<unsigned short> image(static_cast<size_t>(kW) * kH * 3);
  for (size_t i = 0; i < image.size(); ++i)
    image[i] = static_cast<unsigned short>((i * 7919 + (i / (kW * 3)) * 131) % 60000 + 1000);
  return image;
}

// Runs the kernel; the sink counts its reports and cancels at `cancelAt`.
// Answers whether the run ended cancelled.
bool run(const char *kernel, unsigned short *source, unsigned short *destination, int cancelAt) {
  MP_Params record = workingRecord();
  g_reports = 0;
  g_cancelAt = cancelAt;
  MP_ExecuteKernelCPU(kernel, kW, kH, source, destination, 6, 6, &record, 1, 0.0f, 1.0f);
  const bool cancelled = MP_KernelRunWasCancelled();
  MP_UI_SetAbort(0);
  return cancelled;
}

class CancelMidRun : public ::testing::Test {
 protected:
  void SetUp() override { previous = MP_SetProgressSink(countingSink); }
  void TearDown() override {
    MP_SetProgressSink(previous);
    MP_UI_SetAbort(0);
  }
  MP_ProgressSink previous = nullptr;
};

}  // namespace

TEST_F(CancelMidRun, EveryMultiPassFamilyLeavesThePictureAsItWas) {
  const struct Family {
    const char *name;
    std::vector<const char *> kernels;
  } families[] = {
      {"iterated tone mappings", {"TMitercontrast", "TMiterbrillance", "Retinex", "LumRetinex"}},
      {"tone", {"Polfilter", "Pastell", "WeighedBW", "HalfWeighedBW", "WeighedRGB", "ReduceFog", "FlattenLuminance",
                "HighlightRecover", "ToneCalibrate", "RGBTransform", "AutoRGBTransform", "DynamicLuminance",
                "DoubleDynamicLuminance", "ReduceVignette"}},
      {"grain", {"FractalGrain", "FractalHSVGrain", "FractalHSLGrain"}},
      {"denoise", {"DeNoiseGapfill", "DeNoiseIterative"}},
      {"colour HD", {"DeNoiseHD", "DeNoiseUHD", "DeNoiseU2HD", "HDSharpen"}},
      {"luminance HD", {"DeNoiseLumHD", "MaskDeNoiseLumHD", "MaskDeNoiseArtifactsLumHD", "DeNoiseLumIterHD",
                        "DeNoiseLumUHD", "DeNoiseLumU2HD", "HDLumSharpen", "MaskHDLumSharpen", "UHDLumSharpen",
                        "U2HDLumSharpen"}},
      {"gradient", {"GradientHDSharpen", "GradientSoften"}},
      {"smoothing and contrast", {"LocalContrast", "MaskLocalContrast", "SoftAstroDetail", "SoftContrast",
                                  "SoftDetail", "RemoveArtifacts", "Doppler"}},
      {"lens", {"Erode", "Dilate"}},
      {"artistic", {"LightPaint", "Oelbild", "Mandelbrot", "Warp", "Hatching", "Polygonize", "Pointilize", "Ornament",
                    "FotoMosaik", "Bubble", "Halftone", "Aging", "Yeartime", "Flash", "Dissolve"}},
      {"style looks", {"StyleIndianSummer", "StyleButtercream", "StyleHolga", "StyleOrton", "StyleLomo",
                       "StyleLithPrint", "StyleInfrared", "StyleLowKey", "StyleCross"}},
  };
  const std::vector<unsigned short> original = picture();
  for (const Family &family : families) {
    SCOPED_TRACE(family.name);
    for (const char *shortName : family.kernels) {
      const std::string kernel = std::string("MP_calcPixel") + shortName;
      SCOPED_TRACE(kernel);
      ASSERT_FALSE(MP_KernelCPUIsIdentity(kernel.c_str()));
      // The whole run: it changes the picture and reports between passes.
      std::vector<unsigned short> whole = original;
      ASSERT_FALSE(run(kernel.c_str(), whole.data(), whole.data(), 0));
      const int reports = g_reports;
      ASSERT_GE(reports, 2);
      ASSERT_NE(whole, original);
      for (int at : std::set<int>{1, reports / 2, reports - 1}) {
        if (at < 1) continue;
        SCOPED_TRACE("cancelled at report " + std::to_string(at) + " of " + std::to_string(reports));
        std::vector<unsigned short> inPlace = original;
        ASSERT_TRUE(run(kernel.c_str(), inPlace.data(), inPlace.data(), at));
        EXPECT_TRUE(inPlace == original);
        std::vector<unsigned short> source = original, destination(original.size(), 7);
        ASSERT_TRUE(run(kernel.c_str(), source.data(), destination.data(), at));
        EXPECT_TRUE(source == original);
        EXPECT_TRUE(destination == std::vector<unsigned short>(original.size(), 7));
      }
    }
  }
}
