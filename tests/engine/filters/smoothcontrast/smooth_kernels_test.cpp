// What every kernel of the smoothing family shares through its frame: source
// and destination as one buffer, opacity 0, geometry sets, buffers that
// cannot be had, the dispatcher's table, the pass arithmetic and the engine
// run lock.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "engine/core/run_lock.h"
#include "engine/engine.h"
#include "engine/filters/smoothcontrast/bloom_neon.h"
#include "engine/filters/smoothcontrast/cloud_denoise.h"
#include "engine/filters/smoothcontrast/focus.h"
#include "engine/filters/smoothcontrast/hsl_tools.h"
#include "engine/filters/smoothcontrast/hue_bands.h"
#include "engine/filters/smoothcontrast/hue_smooth.h"
#include "engine/filters/smoothcontrast/intensive_glow.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/filters/smoothcontrast/luminance_contrast.h"
#include "engine/filters/smoothcontrast/soft_contrast.h"
#include "engine/filters/smoothcontrast/tilt_filters.h"
#include "engine/framework/kernel_traits.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

struct NamedKernel {
  const char* name;
  Kernel run;
};
const NamedKernel kKernels[] = {{"MP_calcPixelColorClouds", MP_calcPixelColorClouds},
                                {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding},
                                {"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth},
                                {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth}};

// Noise around a light grey-blue, so that every kernel changes it.
Picture Textured(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 3000);
  for (size_t i = 0; i < pic.size(); i += 3) {
    pic[i] = static_cast<uint16_t>(pic[i] + 40000);
    pic[i + 1] = static_cast<uint16_t>(pic[i + 1] + 42000);
    pic[i + 2] = static_cast<uint16_t>(pic[i + 2] + 47000);
  }
  return pic;
}

std::unique_ptr<MP_Params> KernelRecord() {
  auto p = Record(0.0061f, 0.5f);
  // The colour row of the hue kernels (the others read row 2 as a curve,
  // whose first slots these do not touch).
  p->p[2][2] = 0.6f;
  p->p[2][3] = 0.65f;
  p->p[2][4] = 0.72f;
  return p;
}

class SmoothKernelsTest : public EngineFixture {};

}  // namespace

TEST_F(SmoothKernelsTest, InPlaceRunEqualsSeparateBuffers) {
  const int w = 19, h = 9;
  const Picture src = Textured(w, h, 4);
  for (const NamedKernel& k : kKernels) {
    auto p = KernelRecord();
    const Picture separate = RunKernel(k.run, w, h, src, *p);
    EXPECT_NE(separate, src) << k.name;
    for (float opacity : {100.0f, 60.0f}) {
      auto q = KernelRecord();
      q->p[3][1] = opacity;
      Picture inPlace = src;
      ASSERT_EQ(k.run(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), 0);
      EXPECT_EQ(inPlace, RunKernel(k.run, w, h, src, *q)) << k.name << " opacity " << opacity;
    }
  }
}

TEST_F(SmoothKernelsTest, ColourAndGlowKernelsRunInPlaceAsIntoSeparateBuffers) {
  // Each kernel with its own rows set off neutral: a slider value for every
  // slider row, a curve of 1 in its curve row, its combo row at 100 % (plain
  // worker) and at 60 % (masked worker).
  struct Case {
    const char* name;
    Kernel run;
    int sliders;   // rows 0 .. sliders-1 hold sliders
    int curveRow;  // -1: none
    int colourRow; // -1: none
    int comboRow;
  };
  const Case cases[] = {{"ImageBloom", MP_calcPixelImageBloom, 3, 3, -1, 4},
                        {"NeonLight", MP_calcPixelNeonLight, 3, -1, 3, 4},
                        {"LuminanceContrast", MP_calcPixelLuminanceContrast, 3, 3, -1, 4},
                        {"SoftAstroDetail", MP_calcPixelSoftAstroDetail, 2, -1, -1, 2},
                        {"SoftRGBContrast", MP_calcPixelSoftRGBContrast, 2, 2, -1, 3},
                        {"SoftBorderlight", MP_calcPixelSoftBorderlight, 6, 6, -1, 7},
                        {"HSL", MP_calcPixelHSL, 3, 3, -1, 4},
                        {"RYBHSL", MP_calcPixelRYBHSL, 3, 3, -1, 4},
                        {"AdjustHSL", MP_calcPixelAdjustHSL, 4, -1, 4, 5},
                        {"HueShift", MP_calcPixelHueShift, 6, -1, -1, 6},
                        {"HueExpose", MP_calcPixelHueExpose, 6, -1, -1, 6}};
  const int w = 21, h = 13;
  Picture src = Textured(w, h, 6);
  for (size_t i = 0; i < src.size(); i += 9) src[i] = 60000;  // some strong colours for the hue tools
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (float opacity : {100.0f, 60.0f}) {
      auto p = Record(0.01f, 0.5f);
      std::memset(p->p, 0, sizeof p->p);
      for (int row = 0; row < c.sliders; ++row) p->p[row][0] = 0.3f + 0.1f * row;
      if (c.curveRow >= 0)
        for (int i = 0; i < 6; ++i) {
          p->p[c.curveRow][2 * i] = 0.2f * i;
          p->p[c.curveRow][2 * i + 1] = 1.0f;
        }
      if (c.colourRow >= 0) {
        p->p[c.colourRow][2] = 0.2f;
        p->p[c.colourRow][3] = 0.7f;
        p->p[c.colourRow][4] = 0.4f;
      }
      p->p[c.comboRow][1] = opacity;
      auto q = std::make_unique<MP_Params>(*p);
      const Picture separate = RunKernel(c.run, w, h, src, *p);
      EXPECT_NE(separate, src);
      Picture inPlace = src;
      ASSERT_EQ(c.run(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), 0);
      EXPECT_EQ(inPlace, separate) << "opacity " << opacity;
    }
  }
}

TEST_F(SmoothKernelsTest, OpacityZeroAndGeometryOutsideKeepTheSource) {
  const int w = 20, h = 10;
  const Picture src = Textured(w, h, 9);
  // At opacity 0 kept pixels go through the fraction conversion: never
  // above the source, at most one below (257 becomes 256). Pixels outside
  // every geometry set keep their 16-bit values exactly.
  auto kept = [&](const Picture& got, int x0, int x1, const char* what, bool exact) {
    for (int y = 0; y < h; ++y)
      for (int x = x0; x < x1; ++x)
        for (int ch = 0; ch < 3; ++ch) {
          const size_t i = (static_cast<size_t>(y) * w + x) * 3 + ch;
          if (exact) {
            ASSERT_EQ(got[i], src[i]) << what << " at " << x << "," << y;
          } else {
            ASSERT_TRUE(got[i] <= src[i] && got[i] + 1 >= src[i]) << what << " at " << x << "," << y;
          }
        }
  };
  for (const NamedKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    auto p = KernelRecord();
    const Picture full = RunKernel(k.run, w, h, src, *p);
    p->p[3][1] = 0.0f;
    kept(RunKernel(k.run, w, h, src, *p), 0, w, "opacity 0", false);

    // One additive set on the left quarter: the right half keeps its colour,
    // the middle of the set is filtered as without geometry (ColorClouds'
    // masked worker takes the centre luminance from the colour instead of the
    // 14-bit plane: a few units apart).
    p = KernelRecord();
    AddGeometrySet(*p, 0.2f, 0.5f, 0.15f, 0.6f);
    const Picture limited = RunKernel(k.run, w, h, src, *p);
    EXPECT_EQ(p->geometry_needed, 1);
    kept(limited, w / 2, w, "outside the geometry", true);
    const size_t centre = (static_cast<size_t>(h / 2) * w + 4) * 3;
    const int tolerance = std::string(k.name) == "MP_calcPixelColorClouds" ? 8 : 1;
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(limited[centre + ch], full[centre + ch], tolerance);
  }
}

TEST_F(SmoothKernelsTest, MissingBuffersLeaveTheDestinationAlone) {
  // A picture too large for any allocation; the dispatcher answers a null
  // buffer itself.
  uint16_t src[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {7, 7, 7, 7, 7, 7};
  for (const NamedKernel& k : kKernels) {
    auto p = KernelRecord();
    EXPECT_EQ(k.run(1 << 20, 1 << 20, src, dst, 6, 6, p.get()), MP_OUTOFMEMORY) << k.name;
    for (uint16_t v : dst) EXPECT_EQ(v, 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 1, 1, nullptr, dst, 6, 6, p.get(), -1, 0, 1), MP_ZEROPOINTER);
  }
}

TEST_F(SmoothKernelsTest, DispatcherRunsTheKernelsByNameAndReportsProgress) {
  const int w = 11, h = 300;  // several passes on few threads
  const Picture src = Textured(w, h, 2);
  for (const NamedKernel& k : kKernels) {
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name)) << k.name;
    EXPECT_EQ(MP_FindKernelCPU(k.name), k.run) << k.name;
    auto p = KernelRecord();
    const Picture direct = RunKernel(k.run, w, h, src, *p);
    Picture in = src, out(src.size(), 7);
    MP_UI_ResetProgress();
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, w, h, in.data(), out.data(), 6, 6, p.get(), -1, 0.25f, 0.5f), 0);
    EXPECT_EQ(out, direct) << k.name;
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f) << k.name;
  }
}

TEST_F(SmoothKernelsTest, PassesCoverEveryRowOnce) {
  struct Case {
    int height, jobs;
  };
  for (const Case& c : {Case{1, 8}, Case{63, 1}, Case{400, 1}, Case{401, 3}, Case{1000, 7}, Case{5, 64}}) {
    const int passes = MP_KernelPassCount(c.height, c.jobs);
    EXPECT_EQ(passes, std::max(1, c.height / (c.jobs * 64))) << c.height;
    int begin = 0;
    for (int l = 0; l < passes; ++l)
      for (int m = 1; m <= c.jobs; ++m) {
        const int end = MP_KernelPassJobEnd(l, m, c.height, c.jobs, passes);
        ASSERT_GE(end, begin) << c.height << " pass " << l << " job " << m;
        begin = end;
      }
    EXPECT_EQ(begin, c.height);
  }
  // 400 rows on one thread: six passes, the last one ends at row 400.
  EXPECT_EQ(MP_KernelPassCount(400, 1), 6);
  EXPECT_EQ(MP_KernelPassJobEnd(0, 1, 400, 1, 6), 66);
  EXPECT_EQ(MP_KernelPassJobEnd(5, 1, 400, 1, 6), 400);
}

TEST_F(SmoothKernelsTest, ComboRowChoosesThePlainOrTheMaskedWorker) {
  struct Case {
    float mode, opacity;
    int geometry;
    bool masked;
  };
  const Case cases[] = {{0.0f, 100.0f, 0, false}, {0.5f, 100.0f, 0, false}, {1.0f, 100.0f, 0, true},
                        {0.0f, 99.9f, 0, true},   {0.0f, 100.0f, 1, true},  {NAN, 100.0f, 0, false}};
  for (const Case& c : cases) {
    MP_Params p{};
    p.p[3][0] = c.mode;
    p.p[3][1] = c.opacity;
    p.geometry_needed = c.geometry;
    EXPECT_EQ(MP_KernelNeedsMaskedWorker(&p, 3), c.masked) << c.mode << " " << c.opacity << " " << c.geometry;
  }
  MP_Params p{};
  p.p[3][1] = 99.9f;
  EXPECT_FLOAT_EQ(MP_KernelOpacity(&p, 3), 0.999f);
}

TEST_F(SmoothKernelsTest, EntriesWaitForARunningEngineComputation) {
  // While another thread holds the engine run lock (a batch run, say), a
  // kernel started here does not touch the shared tables: it waits.
  const int w = 12, h = 8;
  const Picture src = Textured(w, h, 2);
  const char* names[] = {"MP_calcPixelColorClouds", "MP_calcPixelSkySmooth",  "MP_calcPixelLocalContrast",
                         "MP_calcPixelSharpen",     "MP_calcPixelSoftDetail", "MP_calcPixelFocus",
                         "MP_calcPixelTiltShift"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto p = KernelRecord();
    Picture in = src, out(src.size(), 7);
    std::atomic<bool> done{false};
    MP_LockEngineRun();
    std::thread run([&] {
      MP_ExecuteKernelCPU(name, w, h, in.data(), out.data(), 6, 6, p.get(), -1, 0, 1);
      done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(done.load());
    for (uint16_t v : out) ASSERT_EQ(v, 7);
    MP_UnlockEngineRun();
    run.join();
    EXPECT_TRUE(done.load());
    EXPECT_NE(out, Picture(src.size(), 7));
  }
}

TEST_F(SmoothKernelsTest, PixelsOutsideTheGeometryKeepTheirValuesInEveryFrameKernel) {
  // The kernels whose combo row is 3 and geometry row 4, one set over the
  // left quarter: the right half keeps its 16-bit values exactly (257 would
  // come back as 256 through the fraction).
  struct Direct {
    const char* name;
    Kernel run;
  };
  const Direct kernels[] = {{"local contrast", MP_calcPixelLocalContrast}, {"soft contrast", MP_calcPixelSoftContrast},
                            {"soft detail", MP_calcPixelSoftDetail},       {"soft contour", MP_calcPixelSoftContour},
                            {"focus", MP_calcPixelFocus},                  {"tilt gamma", MP_calcPixelTiltGamma}};
  const int w = 20, h = 10;
  Picture src = Textured(w, h, 13);
  for (size_t i = 0; i < src.size(); i += 7) src[i] = 257;
  for (const Direct& k : kernels) {
    SCOPED_TRACE(k.name);
    auto p = KernelRecord();
    p->p[1][0] = 0.9f;
    p->p[2][0] = 0.2f;  // tilt gamma's line and focus' centre in row 2
    p->p[2][1] = 0.2f;
    p->p[2][2] = 0.8f;
    p->p[2][3] = 0.3f;
    AddGeometrySet(*p, 0.2f, 0.5f, 0.15f, 0.6f);
    const Picture limited = RunKernel(k.run, w, h, src, *p);
    EXPECT_NE(limited, src);
    for (int y = 0; y < h; ++y)
      for (int x = w / 2; x < w; ++x)
        for (int ch = 0; ch < 3; ++ch) {
          const size_t i = (static_cast<size_t>(y) * w + x) * 3 + ch;
          ASSERT_EQ(limited[i], src[i]) << x << "," << y;
        }
  }
}

TEST_F(SmoothKernelsTest, OnlyThreeKernelsOfTheFamilyHaveADeviceTwin) {
  // The executor may run ColorClouds, DeNoiseBanding and SkySmooth on the
  // device; every other kernel of the family always runs on the CPU.
  const std::string names[] = {
      "ChannelSmooth", "ImageSmooth", "GaussSmooth", "GaussSaturationSmooth", "ReduceVignette",
      "GaussAura", "VeilingGlare", "LocalContrast", "MaskLocalContrast", "LocalContour",
      "ColorContrast", "ColorClouds", "BalanceChroma", "DeNoiseBanding", "DeNoiseColor",
      "DeNoiseFlatten", "DeNoiseRecover", "ColorSmooth", "SkySmooth", "ImageBloom", "NeonLight",
      "Sharpen", "SubSharpen", "HSL", "RYBHSL", "AdjustHSL", "HueShift", "HueExpose", "Vignette",
      "CenterLight", "Focus", "BokehBlur", "BokehLight", "TiltShift", "TiltColor", "TiltGamma",
      "Whitebalance", "BleachBypass", "GradientHDSharpen", "GradientSoften", "SinCity", "InvSinCity",
      "SoftAstroDetail", "SoftContrast", "LuminanceContrast", "SoftDetail", "SoftContour",
      "SoftRGBContrast", "SoftBorderlight", "RemoveArtifacts", "DitherFS", "percentbwpoint", "Erode",
      "Dilate", "Doppler"};
  for (const std::string& name : names) {
    const std::string kernel = "MP_calcPixel" + name;
    const bool twin = name == "ColorClouds" || name == "DeNoiseBanding" || name == "SkySmooth";
    EXPECT_EQ(MP_kernelIsCPUOnly(kernel.c_str()) != 0, !twin) << kernel;
  }
}
