// What every kernel of the glow family promises: reachable by name, bad
// input, tiny and flat pictures, in place, every allocation failing in turn,
// one thread against eight, the same picture after a run of another size,
// the progress share of the pre-pass, and a cancel at any progress report.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/force_cpu_flags.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/artistic/glow_test_support.h"
#include "tests/engine/filters/cancel_at_report.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;
using GlowTest::Kind;

class GlowFamily : public EngineFixture {
 protected:
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
};

// Soft blobs and edges: every kernel finds contrast and gradients in it.
Picture Scene(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool square = x > w / 4 && x < w / 2 && y > h / 4 && y < (3 * h) / 4;
      const int ring = ((x - 3 * w / 4) * (x - 3 * w / 4) + (y - h / 2) * (y - h / 2)) % 97;
      uint16_t* p = &pic[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<uint16_t>(square ? 60000 : 4000 + ring * 300);
      p[1] = static_cast<uint16_t>(square ? 50000 : 2000 + x * 500);
      p[2] = static_cast<uint16_t>(square ? 20000 : 1000 + y * 700);
    }
  return pic;
}

int MaxDifference(const Picture& a, const Picture& b) {
  int d = 0;
  for (size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
  return d;
}

TEST_F(GlowFamily, KernelsRunByNameAndRefuseNullBuffers) {
  uint16_t pixel[3] = {1, 2, 3};
  for (const auto& k : GlowTest::kKernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    MP_Params p = GlowTest::Defaults(k.kind, 1.0f);
    EXPECT_EQ(k.kernel(1, 1, nullptr, pixel, 6, 6, &p), MP_ZEROPOINTER);
    EXPECT_EQ(k.kernel(1, 1, pixel, nullptr, 6, 6, &p), MP_ZEROPOINTER);
    EXPECT_EQ(k.kernel(1, 1, pixel, pixel, 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(k.kernel(0, 5, pixel, pixel, 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(pixel[0], 1);
  }
}

TEST_F(GlowFamily, TinyAndFlatPicturesStartNoPaths) {
  // A flat picture has no contrast: no streak, flame or plume starts and the
  // smear paths stay on one colour. The glow with "Original" 0 is black;
  // the others give the source back (up to the float conversion, twice for
  // the fire's aura pass).
  struct Shape {
    int w, h;
  } shapes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {33, 21}};
  for (const auto& k : GlowTest::kKernels)
    for (const Shape& s : shapes) {
      SCOPED_TRACE(testing::Message() << k.name << " " << s.w << "x" << s.h);
      MP_Params p = GlowTest::Defaults(k.kind, 0.1f);
      if (k.kind == Kind::kKirlian) p.p[3][0] = 0.0f;
      const Picture pic = TestPictures::Uniform(s.w, s.h, 40000, 30001, 257);
      int result = -100;
      const Picture out = RunKernel(k.kernel, s.w, s.h, pic, p, false, &result);
      ASSERT_EQ(result, MP_SUCCESS);
      for (size_t i = 0; i < out.size(); ++i) {
        if (k.kind == Kind::kKirlian) {
          ASSERT_EQ(out[i], 0) << i;
        } else {
          ASSERT_NEAR(out[i], pic[i], 1) << i;
        }
      }
    }
}

TEST_F(GlowFamily, InPlaceGivesThePictureOfSeparateBuffers) {
  const int w = 40, h = 30;
  const Picture pic = Scene(w, h);
  for (const auto& k : GlowTest::kKernels) {
    SCOPED_TRACE(k.name);
    const MP_Params p = GlowTest::Defaults(k.kind, 0.12f);
    int r1 = -100, r2 = -100;
    const Picture separate = RunKernel(k.kernel, w, h, pic, p, false, &r1);
    const Picture inPlace = RunKernel(k.kernel, w, h, pic, p, true, &r2);
    ASSERT_EQ(r1, MP_SUCCESS);
    ASSERT_EQ(r2, MP_SUCCESS);
    EXPECT_LE(MaxDifference(separate, inPlace), 1) << "only the order of float additions may differ";
    EXPECT_NE(separate, pic) << "the scene shows the effect";
  }
}

TEST_F(GlowFamily, EveryFailedAllocationLeavesBothPicturesAlone) {
  // Each working buffer, then each scratch request, fails in turn. A run
  // either succeeds or answers MP_OUTOFMEMORY with the destination untouched;
  // the source is the caller's picture on every return.
  const int w = 24, h = 18;
  const Picture pic = Scene(w, h);
  for (const auto& k : GlowTest::kKernels)
    for (int scratch = 0; scratch < 2; ++scratch) {
      int failures = 0;
      for (int successes = 0; successes < 40; ++successes) {
        SCOPED_TRACE(testing::Message() << k.name << (scratch ? " scratch " : " buffer ") << successes);
        MP_Params p = GlowTest::Defaults(k.kind, 0.12f);
        Picture src = pic;
        Picture dst(pic.size(), 7);
        if (scratch)
          MP_ArmScratchBufferFailure(successes);
        else
          MP_ArmFrameworkAllocFailure(successes);
        const int result = k.kernel(w, h, src.data(), dst.data(), 6, 6, &p);
        MP_ArmFrameworkAllocFailure(-1);
        MP_ArmScratchBufferFailure(-1);
        ASSERT_EQ(src, pic);
        ASSERT_TRUE(result == MP_SUCCESS || result == MP_OUTOFMEMORY) << result;
        if (result == MP_OUTOFMEMORY) {
          ++failures;
          ASSERT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
        } else if (successes > 12) {
          break;
        }
      }
      EXPECT_GT(failures, 0) << k.name;
    }
}

TEST_F(GlowFamily, OneThreadAndEightThreadsPaintTheSamePicture) {
  // Paths of concurrent jobs cross and add into the same pixels; no addition
  // may be lost. The sums of one pixel may come in another order, which
  // moves a float result by a few units in its last place: at most one
  // 16-bit step after the conversion (two for the fire, whose glow is also
  // scaled by its largest float). 100 columns: with one thread the smoke's
  // passes begin at odd columns (end 25 of the fourth of 12 passes), yet
  // its plumes start at the same quarter of the pixels.
  const int w = 100, h = 48;
  const Picture pic = Scene(w, h);
  for (const auto& k : GlowTest::kKernels) {
    SCOPED_TRACE(k.name);
    MP_Params p = GlowTest::Defaults(k.kind, 0.15f);
    restartEngine(1);
    const Picture one = RunKernel(k.kernel, w, h, pic, p);
    restartEngine(8);
    const Picture eight = RunKernel(k.kernel, w, h, pic, p);
    EXPECT_LE(MaxDifference(one, eight), k.kind == Kind::kFire ? 2 : 1);
  }
}

TEST_F(GlowFamily, RunOfAnotherSizeBetweenChangesNothing) {
  // Nothing an earlier run leaves (weight tables, scratch contents) reaches
  // the picture. One thread, so that the deposits of the glow, fire and
  // smoke come in one order and the pictures are equal to the bit.
  restartEngine(1);
  const Picture small = Scene(30, 20);
  const Picture large = Scene(50, 44);
  for (const auto& k : GlowTest::kKernels) {
    SCOPED_TRACE(k.name);
    const MP_Params p = GlowTest::Defaults(k.kind, 0.08f);
    const Picture first = RunKernel(k.kernel, 30, 20, small, p);
    RunKernel(k.kernel, 50, 44, large, GlowTest::Defaults(k.kind, 0.2f));
    EXPECT_EQ(RunKernel(k.kernel, 30, 20, small, p), first);
  }
}

TEST_F(GlowFamily, PrePassTakesTheFirstTenthOfTheProgressShare) {
  const Picture pic = Scene(20, 16);
  for (const auto& k : GlowTest::kKernels) {
    if (k.kind == Kind::kSmear || k.kind == Kind::kLiquify) continue;  // no pre-pass
    SCOPED_TRACE(k.name);
    MP_SetProgressTriple(-1, 0.2f, 0.5f);
    RunKernel(k.kernel, 20, 16, pic, GlowTest::Defaults(k.kind, 0.1f));
    int step = 0;
    float offset = 0.0f, scale = 0.0f;
    MP_GetProgressTriple(&step, &offset, &scale);
    EXPECT_FLOAT_EQ(offset, 0.25f);
    EXPECT_FLOAT_EQ(scale, 0.45f);
  }
}

TEST_F(GlowFamily, ExecutorFillsTheHalfWidthsOfTheScaledRadius) {
  // The executor fills lx for the kernel size max(1, (int)(max(1, (int)(psf
  // * 25)) * unit_kernel_multiplier)) and runs the CPU kernel with the
  // record it completed (one thread: the deposits come in one order).
  restartEngine(1);
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  MP_ClearForceCPUFlags();
  struct Case {
    float scale, unit;
    int size;
  } cases[] = {{0.01f, 0.5f, 1}, {0.3f, 0.5f, 3}, {0.3f, 2.0f, 14}, {1.0f, 1.0f, 25}, {1.0f, 2.0f, 50}};
  const int w = 14, h = 10;
  const Picture pic = Scene(w, h);
  for (const auto& k : GlowTest::kKernels)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << k.name << " " << c.scale << " x " << c.unit);
      MP_UI_SetUnitKernelMultiplier(c.unit);
      MP_Params p = GlowTest::Defaults(k.kind, c.scale);
      std::memset(p.lx, 0, sizeof p.lx);
      MP_Params widths = p;
      MP_calcKernelWidths(c.size, &widths);
      Picture src = pic, dst(pic.size(), 7);
      ASSERT_EQ(OpenCLManager::instance()->executeKernel(k.name, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f,
                                                         1.0f, true, true),
                MP_SUCCESS);
      EXPECT_EQ(std::memcmp(p.lx, widths.lx, sizeof p.lx), 0);
      EXPECT_EQ(p.lx_max, widths.lx_max);
      EXPECT_EQ(RunKernel(k.kernel, w, h, pic, p), dst);
    }
  MP_UI_SetUnitKernelMultiplier(0.5f);
}

TEST_F(GlowFamily, CancelAtAnyReportLeavesThePictureAsItWas) {
  // The flag is set at the first, a middle and the last progress report
  // (the pre-pass, the path passes, the end of the paths), with separate
  // buffers and in place: the run returns its normal code and neither the
  // destination nor the source has changed. Two threads, so that paths of
  // other jobs are still running when the flag is set.
  restartEngine(2);
  const int w = 64, h = 48;
  const Picture pic = Scene(w, h);
  for (const auto& k : GlowTest::kKernels) {
    const MP_Params defaults = GlowTest::Defaults(k.kind, 0.15f);
    const int reports = CancelTest::RunCancelledAt(0, [&] { RunKernel(k.kernel, w, h, pic, defaults); });
    ASSERT_GE(reports, 1) << k.name;
    for (int at : {1, (reports + 1) / 2, reports})
      for (bool inPlace : {false, true}) {
        SCOPED_TRACE(testing::Message() << k.name << " cancelled at report " << at << " of " << reports
                                        << (inPlace ? " in place" : ""));
        MP_Params p = defaults;
        Picture src = pic;
        Picture dst(pic.size(), 7);
        int result = -100;
        bool cancelled = false;
        CancelTest::RunCancelledAt(at, [&] {
          result = k.kernel(w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &p);
          cancelled = MP_KernelRunWasCancelled();
        });
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_EQ(src, pic);
        if (!inPlace) {
          EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
        }
      }
  }
}

}  // namespace
