/*
 * Checks the error-diffusion dither on 16-bit RGB pictures, first with hand-computed pixels, then
 * with properties that must hold for noise. Picture tests build a record with DitherRecord and,
 * apart from the last one, send a copy of the picture through the kernel dispatcher with Dither.
 * The last test calls the kernel directly, as it needs a null source beside a valid destination.
 * Record row 0 holds the intensity, row 1 the opacity and row 2 the geometry set.
 */
#include "engine/filters/lens/dither_fs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Picture = std::vector<uint16_t>;

std::unique_ptr<MP_Params> DitherRecord(float intensity, float opacity = 100.0f) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->p[0][0] = intensity;
  p->p[1][1] = opacity;
  return p;
}

// Runs the dither in place, as the callers do.
Picture Dither(Picture pic, int w, int h, MP_Params* p) {
  // One buffer serves as source and destination, while the by-value parameter leaves the caller's
  // picture intact for later comparison. EXPECT is needed here because ASSERT cannot be used in a
  // function that returns a value.
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelDitherFS", w, h, pic.data(), pic.data(), 6, 6, p, 0, 0, 1),
            MP_SUCCESS);
  return pic;
}

Picture Greys(std::initializer_list<uint16_t> values) {
  Picture pic;
  for (uint16_t v : values) pic.insert(pic.end(), {v, v, v});
  return pic;
}

class DitherTest : public EngineFixture {};

TEST_F(DitherTest, LevelsFromTheIntensity) {
  struct Case {
    float f;
    double levels;
  };
  // Intensities are held to 0..1 and NaN counts as 0: 3 gives the 32 levels of intensity 1, -1 the
  // 65535 of intensity 0.
  const Case cases[] = {{0, 65535}, {0.5f, 77.39}, {1, 32}, {0.01f, 333}, {0.1f, 183},
                        {std::numeric_limits<float>::quiet_NaN(), 65535}, {3, 32}, {-1, 65535}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_NEAR(MP_ditherLevels(c.f), c.levels, c.levels * 0.005);
  }
}

// Hand-computed at L = 32: a pixel of 1000 quantises to 0 with the error
// trunc(1000 / 65535 x 512) = 7, which a receiver of 40900 gets as
// floor(7 x 40900 x k / 2048): 698 from above (k = 5), 978 from the left
// (k = 7); either lifts it over 20/32, where it would stay at 19/32 alone.
TEST_F(DitherTest, ErrorsGoOnlyToLaterNeighboursScaledByTheirValue) {
  // The casts truncate: 38911.4 becomes 38911 and 40959.375 becomes 40959. A value of 40900 is
  // 19.97/32, so close below the step that a small received error decides between the two.
  const uint16_t level19 = static_cast<uint16_t>(19.0 / 32 * 65535), level20 = static_cast<uint16_t>(20.0 / 32 * 65535);
  struct Case {
    const char* name;
    int w, h;
    Picture in, out;
  };
  const Case cases[] = {
      {"one column: downwards", 1, 2, Greys({1000, 40900}), Greys({0, level20})},
      {"one row: to the right", 2, 1, Greys({1000, 40900}), Greys({0, level20})},
      {"nothing flows back up or left", 2, 1, Greys({40900, 1000}), Greys({level19, 0})},
      {"a black receiver gets nothing", 1, 2, Greys({1000, 0}), Greys({0, 0})},
      {"lower left k = 3: 40700 + floor(7 x 40700 x 3 / 2048) = 20.07 / 32", 2, 2, Greys({0, 1000, 40700, 0}),
       Greys({0, 0, level20, 0})},
      {"white saturates", 1, 2, Greys({2000, 65535}), Greys({0, 65535})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = DitherRecord(1.0f);
    EXPECT_EQ(Dither(c.in, c.w, c.h, p.get()), c.out);
  }
}

TEST_F(DitherTest, FullIntensityLandsOnThirtySecondsAndZeroKeepsThePicture) {
  const int w = 23, h = 17;
  const Picture src = TestPictures::Noise(w, h, 4);
  auto full = DitherRecord(1.0f);
  const Picture out = Dither(src, w, h, full.get());
  for (size_t i = 0; i < out.size(); ++i) {
    // Rounding finds the nearest step and the check then demands its truncated value: 40959 x 32 /
    // 65535 = 19.9998 gives n = 20, which leads back to 40959.
    const int n = static_cast<int>(std::lround(out[i] * 32.0 / 65535.0));
    ASSERT_EQ(out[i], static_cast<uint16_t>(n / 32.0 * 65535.0)) << i;
  }
  // With 65535 levels a 16-bit sample is already a level, so there is no error to hand on.
  auto none = DitherRecord(0.0f);
  const Picture same = Dither(src, w, h, none.get());
  for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(same[i], src[i]) << i;
  const Picture uniform = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  EXPECT_EQ(Dither(uniform, w, h, none.get()), uniform);
}

TEST_F(DitherTest, OpacityThresholdAndGeometry) {
  const int w = 16, h = 8;
  const Picture src = TestPictures::Noise(w, h, 8);
  auto plain = DitherRecord(0.8f);
  const Picture reference = Dither(src, w, h, plain.get());
  auto almost = DitherRecord(0.8f, 99.95f);  // still the plain path
  EXPECT_EQ(Dither(src, w, h, almost.get()), reference);
  auto masked = DitherRecord(0.8f, 99.5f);
  const Picture mixed = Dither(src, w, h, masked.get());
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], 0.995 * reference[i] + 0.005 * src[i], 2) << i;

  // A set over the left half: the right half keeps its samples exactly.
  auto part = DitherRecord(1.0f);
  const float set[8] = {1, 0.25f, 1, 1, 0.5f, 1, 0.25f, 0.5f};
  std::copy(set, set + 8, part->p[2]);
  const Picture out = Dither(src, w, h, part.get());
  // Column w / 2 lies at the edge of the set and is not checked. Beyond it, errors from dithered
  // pixels must not show either.
  for (int y = 0; y < h; ++y)
    for (int x = w / 2 + 1; x < w; ++x)
      for (int k = 0; k < 3; ++k) {
        const size_t at = (static_cast<size_t>(y) * w + x) * 3 + k;
        ASSERT_EQ(out[at], src[at]) << x << "," << y;
      }
}

TEST_F(DitherTest, WorksOnTheDestinationAlone) {
  Picture pic = Greys({1000, 40900});
  auto p = DitherRecord(1.0f);
  // A null source is accepted, a null destination is not. Sample 3 is the first channel of the
  // lower pixel, lifted to 20/32 by the error from above.
  EXPECT_EQ(MP_calcPixelDitherFS(1, 2, nullptr, pic.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(pic[3], static_cast<uint16_t>(20.0 / 32 * 65535));
  EXPECT_EQ(MP_calcPixelDitherFS(1, 2, pic.data(), nullptr, 6, 6, p.get()), MP_ZEROPOINTER);
}

}  // namespace
