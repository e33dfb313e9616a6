// What every kernel of the colour looks, pop-art and psychedelic looks,
// rounded frame, solarize and overlays shares with the artistic frame: the
// dispatcher runs the real kernel, opacity 0 gives the source through the
// float conversion, in place equals separate buffers, equal parameters give
// the same picture for every thread count, tiny pictures and damaged sliders
// are safe, a missing scratch buffer or texture is reported.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/colour_looks.h"
#include "engine/filters/artistic/overlays.h"
#include "engine/filters/artistic/popart.h"
#include "engine/filters/artistic/rounded_frame.h"
#include "engine/filters/artistic/solarize.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Converted;
using FilterTest::Picture;
using FilterTest::RunKernel;

// Puts twelve kernels through the same checks, driven by a table that holds each kernel's name,
// function, layer row, scratch buffer use and texture range. Record turns a table entry into a
// parameter record with visible controls; the tests pass it to the dispatcher by name or to
// RunKernel by function pointer. The fixture fills the overlay texture slots before a test and
// again after an engine restart. Tests that empty a slot or arm a buffer failure change shared
// engine state, which the teardown clears.
struct Look {
  const char* name;
  FilterTest::Kernel kernel;
  int layerRow;
  bool scratch;  // takes the scratch buffer
  int firstSlot;  // texture range, or -1
};

// The order matters: the texture test takes kLooks[9], the flags entry, as its base record, so a
// new entry belongs at the end. layerRow is also the number of control rows before the layer: 5
// means rows 0 to 4. Record looks only at the sign of firstSlot.
const Look kLooks[] = {
    {"MP_calcPixelUnderWater", MP_calcPixelUnderWater, 1, false, -1},
    {"MP_calcPixelPosterize", MP_calcPixelPosterize, 1, false, -1},
    {"MP_calcPixelC64", MP_calcPixelC64, 1, false, -1},
    {"MP_calcPixelPopart", MP_calcPixelPopart, 5, true, -1},
    {"MP_calcPixelRybPopart", MP_calcPixelRybPopart, 5, true, -1},
    {"MP_calcPixelPsycho", MP_calcPixelPsycho, 4, true, -1},
    {"MP_calcPixelRybPsycho", MP_calcPixelRybPsycho, 4, true, -1},
    {"MP_calcPixelBorder", MP_calcPixelBorder, 3, false, -1},
    {"MP_calcPixelColorSolarize", MP_calcPixelColorSolarize, 1, false, -1},
    {"MP_calcPixelFlags", MP_calcPixelFlags, 2, true, 360},
    {"MP_calcPixelMotiv", MP_calcPixelMotiv, 2, true, 420},
    {"MP_calcPixelHWMotiv", MP_calcPixelHWMotiv, 2, true, 480},
};

// Controls that make every look change the picture: sliders in the middle,
// a full mask curve, a dark frame colour, full intensity of the overlays.
MP_Params Record(const Look& look, float opacityPercent = 100.0f) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.previewscalingfactor = 1.0f;
  p.unit_kernel_multiplier = 1.0f;
  // With layerRow 5 this sets p[0][0] to p[4][0] and leaves row 5 to SetLayer. The special cases
  // below overwrite some of these values, so they must follow the loop.
  for (int r = 0; r < look.layerRow; ++r) p.p[r][0] = 0.6f;
  const std::string name = look.name;
  // The search matches the plain and the Ryb kernel alike. Their curve sits in row 3, just below
  // layer row 4, where the loop has already written 0.6.
  if (name.find("Psycho") != std::string::npos) FilterTest::SetFlatCurve(p, 3, 1.0f);
  if (name == "MP_calcPixelBorder") {
    p.p[2][2] = 0.1f;
    p.p[2][3] = 0.2f;
    p.p[2][4] = 0.3f;
    p.p[1][0] = 0.3f;
  }
  if (look.firstSlot >= 0) p.p[1][0] = 1.0f;
  FilterTest::SetLayer(p, look.layerRow, 0, opacityPercent);
  return p;
}

class ArtisticLooks : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    TextureTest::FillOverlaySlots();
  }
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    TextureTest::ReleaseOverlaySlots();
    EngineFixture::TearDown();
  }
  // The slots are filled again after the restart, so that the overlay looks have their textures
  // under the new thread count.
  void useThreads(int threads) {
    restartEngine(threads);
    ASSERT_EQ(MP_UI_GetThreadCount(), threads);
    TextureTest::FillOverlaySlots();
  }
};

TEST_F(ArtisticLooks, DispatcherRunsTheRealKernelsAndRefusesNullPictures) {
  const Picture source = TestPictures::Noise(24, 16, 3);
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(look.name));
    MP_Params p = Record(look);
    Picture out(source.size(), 7);
    Picture src = source;
    EXPECT_EQ(MP_ExecuteKernelCPU(look.name, 24, 16, nullptr, out.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelCPU(look.name, 24, 16, src.data(), nullptr, 6, 6, &p, -1, 0.0f, 1.0f), MP_ZEROPOINTER);
    // The first refused call had a valid destination. Its 7s must survive, so the pointers have to
    // be checked before any pixel is written.
    EXPECT_EQ(out, Picture(source.size(), 7));
    p = Record(look);
    EXPECT_EQ(MP_ExecuteKernelCPU(look.name, 24, 16, src.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_NE(out, source) << "the look changes the picture";
    // Every pixel is written: a destination that starts otherwise ends alike.
    Picture other(source.size(), 9);
    p = Record(look);
    EXPECT_EQ(MP_ExecuteKernelCPU(look.name, 24, 16, src.data(), other.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(other, out);
  }
}

TEST_F(ArtisticLooks, OpacityZeroGivesTheSourceThroughTheConversion) {
  const Picture source = TestPictures::Noise(20, 14, 5);
  Picture want(source.size());
  for (size_t i = 0; i < source.size(); ++i) want[i] = Converted(source[i]);
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    int result = -99;
    EXPECT_EQ(RunKernel(look.kernel, 20, 14, source, Record(look, 0.0f), false, &result), want);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

TEST_F(ArtisticLooks, InPlaceEqualsSeparateBuffers) {
  const Picture source = TestPictures::Noise(21, 13, 9);
  for (const Look& look : kLooks)
    for (float opacity : {100.0f, 60.0f}) {
      SCOPED_TRACE(testing::Message() << look.name << " opacity " << opacity);
      const MP_Params p = Record(look, opacity);
      // At opacity 60 the blend needs the source value of a pixel whose storage also takes the
      // result. A kernel that overwrote a pixel before its last read would differ from the run
      // with two buffers.
      EXPECT_EQ(RunKernel(look.kernel, 21, 13, source, p, true), RunKernel(look.kernel, 21, 13, source, p, false));
    }
}

TEST_F(ArtisticLooks, EqualParametersGiveTheSamePictureForEveryThreadCount) {
  // 37 rows: one pass, more bands than rows per band; 517 rows: several
  // passes for few threads, an odd height.
  for (int height : {37, 517}) {
    const Picture source = TestPictures::Noise(12, height, 11);
    // Starts empty for each height. The pass with one thread appends in kLooks order, so first[k]
    // is the reference for look k in the later passes.
    std::vector<Picture> first;
    for (int threads = 1; threads <= 8; ++threads) {
      useThreads(threads);
      for (size_t k = 0; k < std::size(kLooks); ++k) {
        SCOPED_TRACE(testing::Message() << kLooks[k].name << " height " << height << " threads " << threads);
        const Picture out = RunKernel(kLooks[k].kernel, 12, height, source, Record(kLooks[k], 70.0f));
        if (threads == 1) {
          first.push_back(out);
        } else {
          EXPECT_EQ(out, first[k]);
        }
      }
    }
  }
}

TEST_F(ArtisticLooks, TinyPicturesAndDamagedSlidersAreSafe) {
  struct Size {
    int w, h;
  };
  // Not a number, above 1, below 0 and infinite. NAN fails every ordered comparison, so a clamp
  // made of two plain comparisons would pass it on to index or integer conversions.
  const float damaged[] = {NAN, 7.5f, -3.0f, INFINITY};
  for (const Look& look : kLooks)
    for (const Size s : {Size{1, 1}, Size{9, 1}, Size{1, 9}, Size{3, 2}})
      for (float v : damaged) {
        SCOPED_TRACE(testing::Message() << look.name << " " << s.w << "x" << s.h << " slider " << v);
        MP_Params p = Record(look, 50.0f);
        // The damage covers the first 12 columns of all control rows, including the start of the
        // curve row of the psychedelic looks.
        for (int r = 0; r < look.layerRow; ++r)
          for (int c = 0; c < 12; ++c) p.p[r][c] = v;
        p.p[look.layerRow][1] = v;
        const Picture source = TestPictures::Noise(s.w, s.h, 2);
        int result = -99;
        const Picture out = RunKernel(look.kernel, s.w, s.h, source, p, false, &result);
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_EQ(out.size(), source.size());
      }
}

TEST_F(ArtisticLooks, MissingScratchBufferLeavesTheDestinationUntouched) {
  const Picture source = TestPictures::Noise(16, 8, 4);
  for (const Look& look : kLooks) {
    if (!look.scratch) continue;
    SCOPED_TRACE(look.name);
    // 0 makes the first request fail. The failure is disarmed again before the checks, and the 7s
    // expected below stand for a destination that was never written.
    MP_ArmScratchBufferFailure(0);
    int result = -99;
    const Picture out = RunKernel(look.kernel, 16, 8, source, Record(look), false, &result);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(source.size(), 7));
  }
}

TEST_F(ArtisticLooks, EmptyTextureSlotCopiesTheSourceAndNamesSlotAndFile) {
  struct Case {
    FilterTest::Kernel kernel;
    float type;
    int slot;
    const char* line;
  };
  // Type 0 selects the first slot of a range, type 1 gives 360 + 31 = 391 for the flags and 420 +
  // 9 = 429 for the motifs. File numbers count from one, so offset 31 is number 32.
  const Case cases[] = {
      {MP_calcPixelFlags, 0.0f, 360, "MP_calcPixelFlags: the texture of slot 360 (cd0_flag01.dat) is not available\n"},
      {MP_calcPixelFlags, 1.0f, 391, "MP_calcPixelFlags: the texture of slot 391 (cd0_flag32.dat) is not available\n"},
      {MP_calcPixelMotiv, 1.0f, 429,
       "MP_calcPixelMotiv: the texture of slot 429 (cd0_motiv_10.dat) is not available\n"},
      {MP_calcPixelHWMotiv, 0.5f, 488,
       "MP_calcPixelHWMotiv: the texture of slot 488 (cd2_hwmotiv09.dat) is not available\n"},
  };
  const Picture source = TestPictures::Noise(10, 6, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // The flags record fits all three overlay kernels, because their entries agree in layerRow 2
    // and in having a texture range.
    MP_Params p = Record(kLooks[9]);
    p.p[0][0] = c.type;
    MP_UI_ReleaseTexture(c.slot);
    testing::internal::CaptureStderr();
    int result = -99;
    // The copy is exact, without the float conversion of opacity 0. The capture ends before the
    // run in place, so it holds the message of this run alone.
    EXPECT_EQ(RunKernel(c.kernel, 10, 6, source, p, false, &result), source);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    EXPECT_EQ(result, MP_NOTEXTURE);
    // In place the picture stays as it is.
    EXPECT_EQ(RunKernel(c.kernel, 10, 6, source, p, true, &result), source);
    EXPECT_EQ(result, MP_NOTEXTURE);
  }
  // A slot holding a 16-bit picture is no 8-bit texture either.
  MP_UI_AllocTexture(360, 4, 4, 6, 1);
  MP_Params p = Record(kLooks[9]);
  p.p[0][0] = 0.0f;
  testing::internal::CaptureStderr();
  int result = -99;
  EXPECT_EQ(RunKernel(MP_calcPixelFlags, 10, 6, source, p, false, &result), source);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NOTEXTURE);
}

}  // namespace
