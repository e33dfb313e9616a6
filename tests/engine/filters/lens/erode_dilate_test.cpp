/*
 * Checks erosion and dilation, which share one record layout and differ in whether darker or
 * brighter neighbours pull on a pixel. MorphRecord fills the record and RunKernel sends a picture
 * through the dispatcher into a separate buffer. The expected values come from hand calculation,
 * from uniform pictures that must not change, or from comparing one run with another. The progress
 * test swaps the global sink for Record, so it has to put the previous one back.
 */
#include "engine/filters/lens/erode_dilate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Picture = std::vector<uint16_t>;

// "Radius", "Schärfe", the mask curve constant at `mask`, blend mode 0 at 100 %.
std::unique_ptr<MP_Params> MorphRecord(float radius, float sharpness, float mask = 1.0f) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->p[0][0] = radius;
  p->p[1][0] = sharpness;
  // Six curve points at x = 0, 0.2 up to 1 share the same height, so the mask has one strength
  // whatever the input brightness.
  for (int i = 0; i < 6; ++i) {
    p->p[2][2 * i] = 0.2f * i;
    p->p[2][2 * i + 1] = mask;
  }
  p->p[3][1] = 100.0f;
  return p;
}

Picture Greys(std::initializer_list<uint16_t> values) {
  Picture pic;
  for (uint16_t v : values) pic.insert(pic.end(), {v, v, v});
  return pic;
}

Picture RunKernel(const char* kernel, const Picture& src, int w, int h, MP_Params* p) {
  // The filler 7 differs from the values expected in the exact comparisons, so an unwritten sample
  // shows up. The source is copied because the dispatcher takes a non-const pointer.
  Picture dst(src.size(), 7);
  Picture in = src;
  EXPECT_EQ(MP_ExecuteKernelCPU(kernel, w, h, in.data(), dst.data(), 6, 6, p, 3, 0.2f, 0.4f), MP_SUCCESS);
  return dst;
}

// Global because the sink is a plain function that receives a key and a value, with no room for a
// context pointer.
std::vector<std::pair<int, float>> g_progress;
void Record(int key, float value) { g_progress.emplace_back(key, value); }

class ErodeDilateTest : public EngineFixture {};

TEST_F(ErodeDilateTest, IterationsAndTheirWeights) {
  struct Case {
    float radius;
    int n;
    std::vector<float> weights;
  };
  // Ten times the radius splits into whole iterations and a remainder: 0.25 gives 2.5, so two
  // steps of weight 1 and one of weight 0.5 at index n. NaN counts as 0 and 5 is held to 1.
  const Case cases[] = {{0.0f, 0, {0}}, {0.1f, 1, {1, 0}}, {0.25f, 2, {1, 1, 0.5f}}, {1.0f, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
                        {NAN, 0, {0}}, {5.0f, 10, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    EXPECT_EQ(MP_erosionIterations(c.radius), c.n);
    for (size_t k = 0; k < c.weights.size(); ++k) EXPECT_NEAR(MP_erosionIterationWeight(c.radius, k), c.weights[k], 1e-5) << k;
  }
}

// A bright grey pixel between two black ones, "Schärfe" 0.75: q = 1.235.
// Erosion takes the two black neighbours and the pixel itself (its 14-bit
// plane value 59992 lies below its luminance 59999): 60000 / (1 + 2 e^-q).
// Dilation lifts each black pixel to the bright neighbour, the only one above.
TEST_F(ErodeDilateTest, OneStepByHand) {
  const Picture src = Greys({0, 60000, 0});
  // With e^-1.235 = 0.2908 the eroded centre is 60000 / 1.5817, about 37935; at half the mask it
  // lies midway to 60000, at about 48967.
  const double wq = std::exp(-1.235);
  auto p = MorphRecord(0.1f, 0.75f);
  const Picture eroded = RunKernel("MP_calcPixelErode", src, 3, 1, p.get());
  EXPECT_EQ(eroded[0], 0);
  EXPECT_NEAR(eroded[3], 60000.0 / (1 + 2 * wq), 1.0);
  EXPECT_EQ(eroded[6], 0);
  EXPECT_EQ(RunKernel("MP_calcPixelDilate", src, 3, 1, p.get()), Greys({60000, 60000, 60000}));

  // Half the mask: half-way there. Radius 0: one iteration with weight 0.
  auto half = MorphRecord(0.1f, 0.75f, 0.5f);
  EXPECT_NEAR(RunKernel("MP_calcPixelErode", src, 3, 1, half.get())[3], 0.5 * 60000 + 0.5 * 60000.0 / (1 + 2 * wq), 1.0);
  auto none = MorphRecord(0.0f, 0.75f);
  EXPECT_EQ(RunKernel("MP_calcPixelErode", src, 3, 1, none.get()), src);
  EXPECT_EQ(RunKernel("MP_calcPixelDilate", src, 3, 1, none.get()), src);
  // Two full iterations spread the bright pixel further than one.
  const Picture wide = Greys({0, 0, 60000, 0, 0});
  // An iteration reaches one pixel further. From the middle, radius 0.1 gets to indices 1 and 3,
  // while radius 0.2 also reaches index 0.
  auto one = MorphRecord(0.1f, 0.75f), two = MorphRecord(0.2f, 0.75f);
  EXPECT_EQ(RunKernel("MP_calcPixelDilate", wide, 5, 1, one.get())[0], 0);
  EXPECT_EQ(RunKernel("MP_calcPixelDilate", wide, 5, 1, two.get())[0], 60000);
}

TEST_F(ErodeDilateTest, UniformPicturesStayUniformAndThinOnesWork) {
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{7, 5}, Case{1, 6}, Case{6, 1}, Case{1, 1}}) {
    for (const char* k : {"MP_calcPixelErode", "MP_calcPixelDilate"}) {
      SCOPED_TRACE(testing::Message() << k << " " << c.w << "x" << c.h);
      const Picture src = TestPictures::Uniform(c.w, c.h, 41000, 22000, 9000);
      // Radius 1 runs the full ten iterations, so neighbours beyond the border are needed again
      // and again, even in a single pixel. Three different channel values would reveal a mix-up of
      // channels.
      auto p = MorphRecord(1.0f, 0.3f);
      EXPECT_EQ(RunKernel(k, src, c.w, c.h, p.get()), src);
    }
  }
}

TEST_F(ErodeDilateTest, ProgressAfterEveryIteration) {
  g_progress.clear();
  MP_ProgressSink previous = MP_SetProgressSink(Record);
  auto p = MorphRecord(0.1f, 0.75f);
  RunKernel("MP_calcPixelErode", TestPictures::Noise(9, 9, 2), 9, 9, p.get());
  // Restored before the first ASSERT, which would leave the test at once and keep Record installed
  // for later tests.
  MP_SetProgressSink(previous);
  ASSERT_EQ(g_progress.size(), 2u);
  EXPECT_EQ(g_progress[0].first, 3);
  // Radius 0.1 makes two steps, the whole one and the remainder of weight 0. Each advances by half
  // the span of 0.4 from the start 0.2, so the reports are 0.4 and 0.6 under key 3.
  EXPECT_FLOAT_EQ(g_progress[0].second, 0.2f + 0.4f / 2);
  EXPECT_FLOAT_EQ(g_progress[1].second, 0.2f + 0.4f);
}

TEST_F(ErodeDilateTest, InPlaceMaskedPathAndExcludedPixels) {
  const int w = 12, h = 6;
  const Picture src = TestPictures::Noise(w, h, 6);
  for (const char* k : {"MP_calcPixelErode", "MP_calcPixelDilate"}) {
    SCOPED_TRACE(k);
    auto p = MorphRecord(0.3f, 0.5f);
    const Picture full = RunKernel(k, src, w, h, p.get());
    // Shows that the filter changes the picture at all; otherwise the in-place comparison below
    // would prove nothing.
    EXPECT_NE(full, src);
    Picture inPlace = src;
    ASSERT_EQ(MP_ExecuteKernelCPU(k, w, h, inPlace.data(), inPlace.data(), 6, 6, p.get(), 0, 0, 1), MP_SUCCESS);
    EXPECT_EQ(inPlace, full);

    p->p[3][1] = 50.0f;
    const Picture half = RunKernel(k, src, w, h, p.get());
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], 0.5 * full[i] + 0.5 * src[i], 1.5) << i;

    // Back to full opacity, so that the geometry set alone decides which pixels change.
    p->p[3][1] = 100.0f;
    const float set[8] = {1, 0.25f, 1, 1, 0.5f, 1, 0.25f, 0.5f};
    std::copy(set, set + 8, p->p[4]);
    const Picture part = RunKernel(k, src, w, h, p.get());
    for (int y = 0; y < h; ++y)
      for (int x = w / 2 + 1; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t at = (static_cast<size_t>(y) * w + x) * 3 + c;
          ASSERT_EQ(part[at], src[at]) << x << "," << y;
        }
  }
}

TEST_F(ErodeDilateTest, NullBuffersAreRefused) {
  auto p = MorphRecord(0.1f, 0.75f);
  Picture pic(12, 0);
  EXPECT_EQ(MP_calcPixelErode(2, 2, nullptr, pic.data(), 6, 6, p.get()), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelDilate(2, 2, pic.data(), nullptr, 6, 6, p.get()), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelDilate(2, 2, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

}  // namespace
