// Brush-stamp painting ("Pinselstriche" and its watercolour form) with
// test-made brushes: the stamp rule on uniform pictures, "Deckkraft" 0, a
// brush that covers nothing, the same picture for every thread count, the
// seed advances, empty slots and missing memory.

#include "engine/filters/artistic/brush_stamp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

// Checks two stamp painting kernels with synthetic round brushes, so that the expected pictures
// can be worked out by hand. The fixture puts one brush into the first slot of each kernel's range
// and keeps a shared parameter record, which Brush or Aqua rebuilds from zero for the kernel about
// to run. The type control stays 0 in both, which leads to exactly these two slots. An engine
// restart must be followed by putting the brushes back, and an armed allocation failure must be
// disarmed before ordinary runs.
constexpr int kBrushSlot = 440;
constexpr int kAquaSlot = 770;

// A round brush: full coverage (green 0xFF00) inside the disc, 0 outside;
// `green` replaces the inside value.
void PutBrush(int slot, int size, uint16_t green = 0xFF00) {
  // For size 64 the centre is 31.5 and the radius 28.8. The centre lies between two pixels, so the
  // disc is symmetric, and the outermost rows and columns stay 0.
  const float r = size * 0.45f, c = (size - 1) * 0.5f;
  TextureTest::Put16(slot, size, size, [=](int x, int y, int ch) {
    const bool inside = (x - c) * (x - c) + (y - c) * (y - c) <= r * r;
    // Only green carries the coverage under test. Red and blue keep 30000 inside the disc even
    // when green is 1023, so a kernel that read its coverage from them would still paint.
    return static_cast<uint16_t>(ch == 1 && inside ? green : (inside ? 30000 : 0));
  });
}

class StampPainting : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    PutBrush(kBrushSlot, 64);
    PutBrush(kAquaSlot, 128);
    Brush();
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_UI_ReleaseTexture(kBrushSlot);
    MP_UI_ReleaseTexture(kAquaSlot);
    EngineFixture::TearDown();
  }
  void useThreads(int threads) {
    restartEngine(threads);
    ASSERT_EQ(MP_UI_GetThreadCount(), threads);
    PutBrush(kBrushSlot, 64);
    PutBrush(kAquaSlot, 128);
  }
  // "Pinselstriche": brush 1, layers, size, opacity, seed advances, relief off.
  void Brush(float layers = 0.0f, float size = 0.1f, float opacity = 1.0f, float random = 0.5f) {
    // Brush and Aqua share this record. Without the clearing, values that only Aqua sets, such as
    // the luminance weights and p[5][0], would leak into a later Brush run.
    std::memset(&params, 0, sizeof params);
    params.previewscalingfactor = 1.0f;
    params.p[1][0] = layers;
    params.p[2][0] = size;
    params.p[3][0] = opacity;
    params.p[4][0] = random;
    params.p[6][0] = 0.6f;
    params.p[6][1] = 0.4f;
    FilterTest::SetLayer(params, 7, 0, 100.0f);
  }
  // "Pinselstriche (Aquarell)" at its defaults with a small brush scale.
  void Aqua() {
    std::memset(&params, 0, sizeof params);
    params.previewscalingfactor = 0.1f;
    params.lumr = 0.2125f;
    params.lumg = 0.7154f;
    params.lumb = 0.0721f;
    params.p[1][0] = 0.1f;
    params.p[2][0] = 0.748f;
    params.p[3][0] = 0.75f;
    params.p[4][0] = 0.5f;
    params.p[5][0] = 0.25f;
    params.p[6][0] = 0.5f;
    FilterTest::SetLayer(params, 7, 0, 100.0f);
  }
  MP_Params params;
};

Picture Edges(int w, int h) {
  Picture p;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Tiles of 6 x 5 pixels alternate, starting dark at the top left: (9000, 4500, 56535) and
      // (52000, 26000, 13535). Blue runs against red, so the edges differ in colour and not only
      // in brightness.
      const uint16_t v = static_cast<uint16_t>(((x / 6 + y / 5) % 2) ? 52000 : 9000);
      p.insert(p.end(), {v, static_cast<uint16_t>(v / 2), static_cast<uint16_t>(65535 - v)});
    }
  return p;
}

TEST_F(StampPainting, TheKernelsAreDispatched) {
  for (const char* name : {"MP_calcPixelPaintbrush", "MP_calcPixelAquaPaintbrush"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(name));
  }
}

TEST_F(StampPainting, FullCoverageStampsKeepAUniformPictureOfMultiplesOfEight) {
  // m = v >> 3, mixed = 8m = v, c = (c + 255 v) >> 8 = v for c = v.
  const Picture flat = TestPictures::Uniform(40, 30, 8000, 16000, 40000);
  EXPECT_EQ(RunKernel(MP_calcPixelPaintbrush, 40, 30, flat, params), flat);
  // Off a multiple of 8 each stamp lowers a covered sample to 8000 once and
  // keeps it there; a pixel no stamp covers keeps 8003.
  const Picture odd = TestPictures::Uniform(40, 30, 8003, 8003, 8003);
  // 8003 >> 3 is 1000, which gives 8000 back; the first stamp makes (8003 + 255 * 8000) >> 8 =
  // 8000, and further stamps stay there. More than half of the 3600 samples must be lowered, so a
  // kernel that paints nothing fails.
  int lowered = 0;
  for (uint16_t v : RunKernel(MP_calcPixelPaintbrush, 40, 30, odd, params)) {
    ASSERT_TRUE(v == 8000 || v == 8003) << v;
    lowered += v == 8000;
  }
  EXPECT_GT(lowered, 40 * 30 * 3 / 2);
}

TEST_F(StampPainting, NoOpacityOrAnEmptyBrushLeavesTheSource) {
  const Picture picture = Edges(37, 23);
  // This is the stamp opacity in p[3][0], not the layer opacity, which stays at 100. The source
  // therefore comes back exactly, without the float conversion seen in the masked test.
  Brush(0.3f, 0.2f, 0.0f);  // "Deckkraft" 0
  EXPECT_EQ(RunKernel(MP_calcPixelPaintbrush, 37, 23, picture, params), picture);
  EXPECT_EQ(RunKernel(MP_calcPixelPaintbrush, 37, 23, picture, params, true), picture);
  // A brush below 1024 everywhere paints nothing: the source, and white for
  // the watercolour, which paints on white paper.
  PutBrush(kBrushSlot, 64, 1023);
  PutBrush(kAquaSlot, 128, 1023);
  Brush(0.3f, 0.2f, 1.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelPaintbrush, 37, 23, picture, params), picture);
  Aqua();
  EXPECT_EQ(RunKernel(MP_calcPixelAquaPaintbrush, 37, 23, picture, params), Picture(picture.size(), 65535));
}

TEST_F(StampPainting, ThePictureDoesNotDependOnTheThreadCount) {
  const Picture picture = Edges(61, 47);
  Picture brush[2], aqua[2];
  int k = 0;
  for (int threads : {1, 8}) {
    SCOPED_TRACE(threads);
    useThreads(threads);
    Brush(0.1f, 0.15f, 0.8f);
    brush[k] = RunKernel(MP_calcPixelPaintbrush, 61, 47, picture, params);
    Aqua();
    aqua[k] = RunKernel(MP_calcPixelAquaPaintbrush, 61, 47, picture, params);
    ++k;
  }
  EXPECT_EQ(brush[0], brush[1]);
  EXPECT_EQ(aqua[0], aqua[1]);
  // Equal pictures would prove nothing if no stamp had been painted, so both results must also
  // differ from their unpainted ground: the source here, white paper for the watercolour.
  EXPECT_NE(brush[0], picture);
  EXPECT_NE(aqua[0], Picture(picture.size(), 65535));
}

TEST_F(StampPainting, TheSameControlsGiveTheSamePictureAndZufallAnother) {
  const Picture picture = Edges(50, 40);
  Brush(0.1f, 0.15f, 0.8f, 0.5f);
  const Picture a = RunKernel(MP_calcPixelPaintbrush, 50, 40, picture, params);
  // The repeat also shows that no random state carries over from one run to the next.
  EXPECT_EQ(RunKernel(MP_calcPixelPaintbrush, 50, 40, picture, params, true), a);
  Brush(0.1f, 0.15f, 0.8f, 0.7f);
  EXPECT_NE(RunKernel(MP_calcPixelPaintbrush, 50, 40, picture, params), a);
  Aqua();
  const Picture w = RunKernel(MP_calcPixelAquaPaintbrush, 50, 40, picture, params);
  EXPECT_EQ(RunKernel(MP_calcPixelAquaPaintbrush, 50, 40, picture, params, true), w);
  // The watercolour is varied through p[6][0], while the plain brush above changes p[4][0].
  params.p[6][0] = 0.2f;
  EXPECT_NE(RunKernel(MP_calcPixelAquaPaintbrush, 50, 40, picture, params), w);
}

TEST_F(StampPainting, TinyStampsAndTinyPicturesArePainted) {
  // "Größe" 0: 2 x 2 stamps on a grid of step 2.
  const Picture picture = Edges(9, 7);
  Brush(0.0f, 0.0f, 1.0f);
  int result = -99;
  EXPECT_NE(RunKernel(MP_calcPixelPaintbrush, 9, 7, picture, params, false, &result), Picture(picture.size(), 7));
  EXPECT_EQ(result, MP_SUCCESS);
  for (int w : {1, 2}) {
    SCOPED_TRACE(w);
    // 8000 is a multiple of 8, so even the largest stamps at full opacity must return the picture
    // unchanged.
    const Picture tiny = TestPictures::Uniform(w, 1, 8000, 8000, 8000);
    Brush(0.5f, 1.0f, 1.0f);
    EXPECT_EQ(RunKernel(MP_calcPixelPaintbrush, w, 1, tiny, params, false, &result), tiny);
    Aqua();
    RunKernel(MP_calcPixelAquaPaintbrush, w, 1, tiny, params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

TEST_F(StampPainting, EmptySlotsCopyTheSourceAndNameTheFile) {
  const Picture picture = Edges(12, 8);
  struct Case {
    const char* kernel;
    FilterTest::Kernel run;
    int slot;
    float type;
    const char* line;
  } cases[] = {
      {"Pinselstriche", MP_calcPixelPaintbrush, 471, 1.0f,
       "MP_calcPixelPaintbrush: the texture of slot 471 (2d_pbrush32.dat) is not available\n"},
      {"Aquarell", MP_calcPixelAquaPaintbrush, 773, 0.2f,
       "MP_calcPixelAquaPaintbrush: the texture of slot 773 (2d_Aquarell04.dat) is not available\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kernel);
    MP_UI_ReleaseTexture(c.slot);
    // Type 1 leads to slot 440 + 31 = 471 and 0.2 to 770 + 3 = 773. Both kernels run on the record
    // of Brush. The watercolour also returns the source here, not white paper.
    params.p[0][0] = c.type;
    int result = -99;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunKernel(c.run, 12, 8, picture, params, false, &result), picture);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    EXPECT_EQ(result, MP_NOTEXTURE);
  }
}

TEST_F(StampPainting, MissingMemoryLeavesTheDestination) {
  const Picture picture = Edges(12, 8);
  const Picture untouched(picture.size(), 7);
  // Canvas, jitter table, offset tables and the relief record; the
  // watercolour's grey and detail planes instead of the record.
  for (int successes = 0; successes < 5; ++successes) {
    SCOPED_TRACE(successes);
    int result = -99;
    Brush(0.1f, 0.2f, 1.0f);
    MP_ArmFrameworkAllocFailure(successes);
    // The plain brush makes four allocations and the watercolour five. With 3 successes the plain
    // brush fails at its last one; with 4 it would paint, so it is left out of that round.
    if (successes < 4) {
      EXPECT_EQ(RunKernel(MP_calcPixelPaintbrush, 12, 8, picture, params, false, &result), untouched);
      EXPECT_EQ(result, MP_OUTOFMEMORY);
    }
    Aqua();
    // Armed again because the run above has used up the count.
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(RunKernel(MP_calcPixelAquaPaintbrush, 12, 8, picture, params, false, &result), untouched);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
  }
  EXPECT_EQ(MP_calcPixelPaintbrush(4, 4, nullptr, nullptr, 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelAquaPaintbrush(4, 4, nullptr, nullptr, 6, 6, &params), MP_ZEROPOINTER);
}

TEST_F(StampPainting, MaskedPathBlendsTheCanvasOverTheSource) {
  const Picture picture = Edges(20, 16);
  Brush(0.1f, 0.2f, 1.0f);
  FilterTest::SetLayer(params, 7, 0, 0.0f);
  Picture converted = picture;
  for (uint16_t& v : converted) v = FilterTest::Converted(v);
  EXPECT_EQ(RunKernel(MP_calcPixelPaintbrush, 20, 16, picture, params), converted);
  Aqua();
  // Aqua has set the layer opacity back to 100, so 0 must be set after it. The expected picture is
  // the converted source, with no white paper showing through.
  FilterTest::SetLayer(params, 7, 0, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelAquaPaintbrush, 20, 16, picture, params), converted);
}

}  // namespace
