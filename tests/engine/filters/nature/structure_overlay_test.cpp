// The texture overlays on the CPU with test-made textures: which slot "Typ"
// picks, empty slots, refusals and failed buffers, settings that leave the
// picture alone, hand-computed pixels of the tone, double exposure, film
// frame, projection, vignette and puzzle, in place against separate buffers,
// and the light overlay leaving its caller's record as it was.

#include "engine/filters/nature/structure_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/nature/structure_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;
using StructureTest::Member;
using StructureTest::Members;
using StructureTest::Record;

class StructureOverlay : public EngineFixture {
 protected:
  void TearDown() override {
    StructureTest::ReleaseAll();
    EngineFixture::TearDown();
  }
};

int Sample(const Picture& p, int w, int x, int y, int c) { return p[(static_cast<size_t>(y) * w + x) * 3 + c]; }

TEST_F(StructureOverlay, DispatchReachesTheKernels) {
  for (const Member& m : Members()) EXPECT_FALSE(MP_KernelCPUIsIdentity(m.name)) << m.name;
}

// Only the slot (or run of seven) the rule names holds a texture, so any
// other choice meets an empty slot.
TEST_F(StructureOverlay, TypChoosesTheSlotOfTheFamilyRule) {
  const int w = 12, h = 8;
  const Picture source = TestPictures::Noise(w, h, 3);
  const Picture untouched(source.size(), 7);
  for (const Member& m : Members()) {
    const float positions[3] = {0.0f, 0.5f, 1.0f};
    const int chosen[3] = {m.first, m.half, m.last};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(positions[k]));
      StructureTest::ReleaseAll();
      MP_Params p = Record(m);
      p.p[0][0] = positions[k];
      int result = 0;
      if (chosen[k] < 0) {
        // The micro-structure at 1 would need slots up to 1061.
        const Picture out = RunKernel(m.kernel, w, h, source, p, false, &result);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(out, untouched);
        continue;
      }
      StructureTest::Fill(m, chosen[k]);
      testing::internal::CaptureStderr();
      RunKernel(m.kernel, w, h, source, p, false, &result);
      const std::string log = testing::internal::GetCapturedStderr();
      EXPECT_EQ(result, MP_SUCCESS) << log;
    }
  }
  // Tone: 0.5 gives 140 + (int)(15.55) = 155, 1 gives 171.
  EXPECT_EQ(Members()[0].half, 155);
  EXPECT_EQ(Members()[0].last, 171);
}

TEST_F(StructureOverlay, EmptySlotWritesTheSourceAndNamesTheSlotAndItsFile) {
  const int w = 9, h = 5;
  const Picture source = TestPictures::Noise(w, h, 4);
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    for (bool inPlace : {false, true}) {
      int result = 0;
      testing::internal::CaptureStderr();
      const Picture out = RunKernel(m.kernel, w, h, source, Record(m), inPlace, &result);
      const std::string log = testing::internal::GetCapturedStderr();
      EXPECT_EQ(result, MP_NOTEXTURE);
      EXPECT_EQ(out, source);
      EXPECT_NE(log.find("slot " + std::to_string(m.first) + " (" + m.file + ")"), std::string::npos) << log;
      EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "one line";
    }
    // A texture of the other depth is not the family's texture.
    MP_UI_AllocTexture(m.first, 4, 4, m.bytesPerPixel == 3 ? 6 : 3, 1);
    int result = 0;
    testing::internal::CaptureStderr();
    RunKernel(m.kernel, w, h, source, Record(m), false, &result);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, MP_NOTEXTURE);
    MP_UI_ReleaseTexture(m.first);
  }
}

TEST_F(StructureOverlay, RefusalsAndFailedBuffersLeaveTheDestinationUntouched) {
  const int w = 16, h = 12;
  const Picture source = TestPictures::Noise(w, h, 5);
  const Picture untouched(source.size(), 7);
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    StructureTest::FillFirst(m);
    MP_Params p = Record(m);
    uint16_t px[3] = {1, 2, 3};
    EXPECT_EQ(m.kernel(1, 1, nullptr, px, 6, 6, &p), MP_ZEROPOINTER);
    EXPECT_EQ(m.kernel(1, 1, px, nullptr, 6, 6, &p), MP_ZEROPOINTER);
    EXPECT_EQ(m.kernel(1, 1, px, px, 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(m.kernel(0, 5, px, px, 6, 6, &p), MP_SUCCESS);

    int result = 0;
    // "Typ" beyond the family.
    p.p[0][0] = 1.5f;
    Picture out = RunKernel(m.kernel, w, h, source, p, false, &result);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, untouched);
    // A "Typ" that is not a number reads the first slot; other controls
    // that are not numbers are held to their ranges.
    p.p[0][0] = NAN;
    RunKernel(m.kernel, w, h, source, p, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
    for (int row = 1; row < m.comboRow; ++row)
      if (row != m.curveRow)
        for (int c = 0; c < 5; ++c) p.p[row][c] = NAN;
    p.previewscalingfactor = NAN;
    RunKernel(m.kernel, w, h, source, p, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);

    // Scratch buffer and heap buffers, one failing at a time, with a
    // geometry set so that the geometry tables are allocated too.
    MP_Params g = Record(m);
    FilterTest::SetGeometry(g, m.geometryRow, 0, {1.0f, 0.3f, 0.3f, 0.5f, 2.0f, 1.0f, 0.5f, 0.5f});
    MP_ArmScratchBufferFailure(0);
    out = RunKernel(m.kernel, w, h, source, g, false, &result);
    MP_ArmScratchBufferFailure(-1);
    if (m.scratch) {
      EXPECT_EQ(result, MP_OUTOFMEMORY);
      EXPECT_EQ(out, untouched);
    }
    for (int successes = 0; successes < 6; ++successes) {
      MP_ArmFrameworkAllocFailure(successes);
      out = RunKernel(m.kernel, w, h, source, g, false, &result);
      MP_ArmFrameworkAllocFailure(-1);
      if (result != MP_SUCCESS) {
        EXPECT_EQ(result, MP_OUTOFMEMORY) << successes;
        EXPECT_EQ(out, untouched) << successes;
      }
    }
    StructureTest::ReleaseAll();
  }
}

// Every member gives the same picture in place as with separate buffers, on
// the plain and on the masked path (the stone with a blur just above 0, the
// dust drawing on the destination).
TEST_F(StructureOverlay, InPlaceEqualsSeparateBuffers) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 8);
  for (const Member& m : Members()) {
    StructureTest::FillFirst(m);
    for (float opacity : {100.0f, 60.0f}) {
      SCOPED_TRACE(std::string(m.name) + " opacity " + std::to_string(opacity));
      MP_Params p = Record(m);
      StructureTest::SetStrong(m, p);
      FilterTest::SetLayer(p, m.comboRow, 0, opacity);
      if (m.kernel == MP_calcPixelStructureStone) p.p[3][0] = 0.0005f;
      int a = 0, b = 0;
      const Picture separate = RunKernel(m.kernel, w, h, source, p, false, &a);
      const Picture inPlace = RunKernel(m.kernel, w, h, source, p, true, &b);
      EXPECT_EQ(a, MP_SUCCESS);
      EXPECT_EQ(b, MP_SUCCESS);
      EXPECT_EQ(separate, inPlace);
      EXPECT_NE(separate, source) << "the settings change the picture";
    }
    StructureTest::ReleaseAll();
  }
}

// Settings that leave the picture as it is: exactly where the member works
// in 16-bit units, up to the float round trip (one step) elsewhere.
TEST_F(StructureOverlay, NeutralSettingsLeaveThePicture) {
  const int w = 24, h = 18;
  const Picture source = TestPictures::Noise(w, h, 6);
  struct Case {
    const char* name;
    FilterTest::Kernel kernel;
    std::vector<std::pair<int, float>> rows;  // row, value
    int tolerance;
  };
  const Case cases[] = {
      {"vignette 0.5", MP_calcPixelStructureVignette, {{1, 0.5f}}, 0},
      {"film frame at 0", MP_calcPixelStructureFilmframe, {{1, 0.0f}}, 1},
      {"cloth", MP_calcPixelStructureCloth, {{2, 0.0f}, {3, 0.0f}}, 1},
      {"linen", MP_calcPixelStructureLinen, {{2, 0.0f}, {3, 0.0f}}, 1},
      {"cracks", MP_calcPixelStructureCrack, {{2, 0.0f}, {3, 0.0f}}, 1},
      {"stone", MP_calcPixelStructureStone, {{2, 0.0f}, {3, 0.0f}}, 1},
      {"paper", MP_calcPixelStructurePaper, {{2, 0.0f}}, 1},
      {"metal", MP_calcPixelStructureMetal, {{2, 0.0f}}, 1},
      {"dust 0.5", MP_calcPixelStructureDust, {{2, 0.5f}, {3, 0.5f}}, 0},
  };
  for (const Case& c : cases) {
    const Member& m = StructureTest::Find(c.kernel);
    StructureTest::FillFirst(m);
    for (bool inPlace : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (inPlace ? " in place" : " separate"));
      MP_Params p = Record(m);
      StructureTest::SetStrong(m, p);
      for (const auto& [row, value] : c.rows) p.p[row][0] = value;
      int result = 0;
      const Picture out = RunKernel(m.kernel, w, h, source, p, inPlace, &result);
      EXPECT_EQ(result, MP_SUCCESS);
      for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], source[i], c.tolerance) << i;
    }
    StructureTest::ReleaseAll();
  }
}

// A mask curve at 0 lets nothing of the tone or the second exposure
// through: the plain path gives back the picture (up to the float round
// trip).
TEST_F(StructureOverlay, ZeroMaskCurveLeavesThePicture) {
  const int w = 20, h = 14;
  const Picture source = TestPictures::Noise(w, h, 15);
  for (FilterTest::Kernel kernel : {MP_calcPixelStructureTone, MP_calcPixelStructureDouble}) {
    const Member& m = StructureTest::Find(kernel);
    SCOPED_TRACE(m.name);
    StructureTest::FillFirst(m);
    MP_Params p = Record(m);
    StructureTest::SetStrong(m, p);
    FilterTest::SetFlatCurve(p, m.curveRow, 0.0f);
    const Picture out = RunKernel(m.kernel, w, h, source, p);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], source[i], 1) << i;
  }
}

// Tone: a pure red tone texel on grey 0.4 at full intensity, no shadow or
// highlight pull. K = 0.4, c = (0.4, 0, 0), F = 0.2125 x 0.4, a = K / F,
// u = (0.4 / 0.2125, 0, 0), E = 0.401, e = 0.999: v = (u + 0.001) x 0.999.
// At intensity 0: (source + 0.001) x 0.999.
TEST_F(StructureOverlay, ToneCarriesTheImageLuminanceInTheTextureColour) {
  const Member& m = StructureTest::Find(MP_calcPixelStructureTone);
  TextureTest::Put16(m.first, 8, 8, [](int, int, int c) { return static_cast<uint16_t>(c == 0 ? 65535 : 0); });
  const int w = 6, h = 4;
  const Picture grey = TestPictures::Uniform(w, h, 26214, 26214, 26214);
  MP_Params p = Record(m);
  p.p[1][0] = 1.0f;
  p.p[2][0] = p.p[3][0] = p.p[4][0] = 0.5f;
  const Picture out = RunKernel(m.kernel, w, h, grey, p);
  const int low = static_cast<int>(0.001f * 0.999f * 65535.0f);  // 65
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_EQ(out[i], 65535) << i;
    ASSERT_NEAR(out[i + 1], low, 1) << i;
    ASSERT_NEAR(out[i + 2], low, 1) << i;
  }
  p.p[1][0] = 0.0f;
  const Picture same = RunKernel(m.kernel, w, h, grey, p);
  const int expected = static_cast<int>((0.4f + 0.001f) * 0.999f * 65535.0f);
  for (uint16_t v : same) ASSERT_NEAR(v, expected, 1);
}

// Double exposure type 0 lays the picture itself over the picture: slot 280
// then holds the picture's high bytes (and keeps them). A second exposure
// of red 255 at "Intensität" 1 (a = 0.75), neutral contrast and saturation:
// i = 0.25 x source + 0.75 x (65280 / 65535, 0, 0).
TEST_F(StructureOverlay, DoubleExposureOfThePictureItselfFillsSlot280) {
  const Member& m = StructureTest::Find(MP_calcPixelStructureDouble);
  const int w = 10, h = 6;
  TextureTest::PutUniform(280, 16, 16, 1, 2, 3);
  const Picture colour = TestPictures::Uniform(w, h, 0x1234, 0x5678, 0x9abc);
  MP_Params p = Record(m);
  int result = 0;
  RunKernel(m.kernel, w, h, colour, p, false, &result);
  EXPECT_EQ(result, MP_SUCCESS);
  const auto* slot = static_cast<const uint8_t*>(MP_UI_GetTextureData(280));
  for (int i = 0; i < 16 * 16; ++i) {
    ASSERT_EQ(slot[i * 3], 0x12) << i;
    ASSERT_EQ(slot[i * 3 + 1], 0x56) << i;
    ASSERT_EQ(slot[i * 3 + 2], 0x9a) << i;
  }

  TextureTest::PutUniform(281, 8, 8, 255, 0, 0);
  p.p[0][0] = 1.0f / 11.0f;
  p.p[1][0] = 1.0f;
  p.p[2][0] = p.p[3][0] = 0.5f;
  p.p[4][0] = p.p[4][1] = 0.5f;
  const Picture grey = TestPictures::Uniform(w, h, 26214, 26214, 26214);
  const Picture out = RunKernel(m.kernel, w, h, grey, p);
  const float red = 0.25f * 0.4f + 0.75f * (65280.0f / 65535.0f);
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_NEAR(out[i], red * 65535.0f, 2) << i;
    ASSERT_NEAR(out[i + 1], 0.1f * 65535.0f, 2) << i;
  }
}

// Film frame at 1: picture x texel; projection with full perspective and a
// near wall shows the picture at full size, turned through 180 degrees with
// "Spiegelung" (column and row 0 then fall off the picture: black).
TEST_F(StructureOverlay, FilmFrameMultipliesAndProjectionTurnsThePicture) {
  const int w = 12, h = 8;
  const Picture source = TestPictures::Noise(w, h, 11);
  const Member& film = StructureTest::Find(MP_calcPixelStructureFilmframe);
  TextureTest::PutUniform(film.first, 8, 8, 255, 128, 0);
  MP_Params p = Record(film);
  p.p[1][0] = 1.0f;
  Picture out = RunKernel(film.kernel, w, h, source, p);
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_NEAR(out[i], source[i] * (65280.0 / 65535.0), 1) << i;
    ASSERT_NEAR(out[i + 1], source[i + 1] * (32768.0 / 65535.0), 1) << i;
    ASSERT_EQ(out[i + 2], 0) << i;
  }

  const Member& projection = StructureTest::Find(MP_calcPixelStructureProjection);
  TextureTest::PutUniform(projection.first, 8, 8, 0, 0, 0);  // black wall, depth 0
  p = Record(projection);
  p.p[1][0] = 1.0f;  // a = 0.9
  p.p[2][0] = 1.0f;  // c = 0: zoom 1
  for (bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "upright");
    p.p[3][0] = turned ? 1.0f : 0.0f;
    out = RunKernel(projection.kernel, w, h, source, p);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          double expected;
          if (!turned)
            expected = Sample(source, w, x, y, c) * 0.9;
          else if (x == 0 || y == 0)
            expected = 0.0;
          else
            expected = Sample(source, w, w - x, h - y, c) * 0.9;
          // W x u may fall a hair short of the column: one 14-bit weight step
          // of the neighbour (at most 65535 / 16384) besides the rounding.
          ASSERT_NEAR(Sample(out, w, x, y, c), expected, 6) << x << "," << y;
        }
  }
}

// Vignette with a uniform mask t = 32768 / 65535: at 0.75 (c = 1) each
// channel x t, at 0 (c = -2) x (3 - 2t), held at full scale.
TEST_F(StructureOverlay, VignetteScalesByTheMask) {
  const Member& m = StructureTest::Find(MP_calcPixelStructureVignette);
  TextureTest::PutUniform(m.first, 8, 8, 0, 128, 0);
  const int w = 10, h = 10;
  const Picture source = TestPictures::Noise(w, h, 12);
  const double t = 32768.0 / 65535.0;
  for (float v : {0.75f, 0.0f}) {
    SCOPED_TRACE(v);
    MP_Params p = Record(m);
    p.p[1][0] = v;
    const Picture out = RunKernel(m.kernel, w, h, source, p);
    const double f = v == 0.75f ? t : 3.0 - 2.0 * t;
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], std::min(65535.0, source[i] * f), 1) << i;
  }
}

// Puzzle: "Prägung" 0 makes the lighting table 1.2 everywhere; with full
// relief a flat texel lit from the centre gives Lp = 1 and the factor 1.2.
TEST_F(StructureOverlay, PuzzleBrightensByTheTableFactor) {
  const Member& m = StructureTest::Find(MP_calcPixelStructurePuzzle);
  const int w = 14, h = 10;
  const Picture source = TestPictures::Noise(w, h, 13, 0, 50000);
  TextureTest::Put(m.first, 8, 8, [](int x, int y, int c) { return static_cast<uint8_t>(c == 1 ? 0 : (x * 31 + y * 17) & 0xFF); });
  MP_Params p = Record(m);
  p.p[2][0] = 0.0f;
  Picture out = RunKernel(m.kernel, w, h, source, p);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], source[i] * 1.2, 1) << i;
  TextureTest::PutUniform(m.first, 8, 8, 128, 0, 128);
  p.p[2][0] = 1.0f;
  p.p[3][0] = p.p[3][1] = 0.5f;
  out = RunKernel(m.kernel, w, h, source, p);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], source[i] * 1.2, 1.0 + source[i] * 1e-4) << i;
}

// The light overlay runs its black and white point on a private record: two
// calls with one record give the same picture and leave the record as it
// was (geometry row included); with the mask curve at 0 only the black and
// white point acts, stretching the picture's range to the full scale.
TEST_F(StructureOverlay, LightLeavesTheCallersRecordAsItWas) {
  const Member& m = StructureTest::Find(MP_calcPixelStructureLight);
  StructureTest::FillFirst(m);
  const int w = 32, h = 24;
  const Picture source = TestPictures::Noise(w, h, 14, 20000, 40000);
  MP_Params p = Record(m);
  StructureTest::SetStrong(m, p);
  FilterTest::SetGeometry(p, m.geometryRow, 0, {1.0f, 0.3f, 0.3f, 0.5f, 2.0f, 1.0f, 0.5f, 0.5f});
  p.lummin = 0.25f;
  p.lummax = 0.75f;
  MP_Params before;
  std::memcpy(&before, &p, sizeof p);
  Picture first = source, second = source;
  ASSERT_EQ(m.kernel(w, h, first.data(), first.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0) << "the record is unchanged";
  ASSERT_EQ(m.kernel(w, h, second.data(), second.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(first, second);

  MP_Params flat = Record(m);
  FilterTest::SetFlatCurve(flat, m.curveRow, 0.0f);
  const Picture out = RunKernel(m.kernel, w, h, source, flat);
  int lo = 65535, hi = 0;
  for (size_t i = 0; i < out.size(); i += 3) {
    const int g = out[i + 1];
    lo = std::min(lo, g);
    hi = std::max(hi, g);
  }
  EXPECT_LT(lo, 8000);
  EXPECT_GT(hi, 57000);
}

}  // namespace
