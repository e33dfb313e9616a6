/*
 * Checks the 16-bit mask filters, the gamma, paste and soften calls and the palette renderer
 * against hand-computed numbers or a simple reference. Masks are row-major vectors of width times
 * height values, and the engine calls change them in place, so a test that needs the input again
 * copies it first. Random input comes from fixed seeds, which lets two calls start from equal
 * data. Failures armed in the engine's scratch allocation are global state, so the fixture disarms
 * them after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/primitives/blur.h"
#include "engine/selectivepainter/mask_operations.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class MaskOperationsTest : public EngineFixture {
 protected:
  void TearDown() override {
    // The value -1 disarms the failure. Doing it here covers a test that an ASSERT ended early, so
    // the next one starts with working scratch memory.
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
};

using Mask = std::vector<unsigned short>;

// The same seed gives the same mask within one build, so a test can call this twice or copy the
// result and still compare like with like. Both limits of the distribution are inclusive, so 0 and
// 65535 can occur.
Mask RandomMask(int width, int height, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> dist(0, 65535);
  Mask m(static_cast<size_t>(width) * height);
  for (auto &v : m) v = static_cast<unsigned short>(dist(gen));
  return m;
}

// A single 65535 pixel at (2, 2) of a 5 x 5 zero mask.
Mask Spot() {
  Mask m(25, 0);
  m[12] = 65535;
  return m;
}

// Median of the 3 x 3 neighbourhood by sorting, edges repeated.
Mask SortedMedian(const Mask &in, int w, int h) {
  Mask out(in.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::vector<unsigned short> n;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          // Clamping keeps the sample count at nine everywhere. At corner (0, 0) of a mask at
          // least 2 x 2 in size, the corner counts four times, (1, 0) and (0, 1) twice each and
          // (1, 1) once.
          const int xx = std::clamp(x + dx, 0, w - 1);
          const int yy = std::clamp(y + dy, 0, h - 1);
          n.push_back(in[static_cast<size_t>(yy) * w + xx]);
        }
      std::sort(n.begin(), n.end());
      // Index 4 is the fifth of nine sorted values, so four samples lie on either side of it.
      out[static_cast<size_t>(y) * w + x] = n[4];
    }
  return out;
}

// Fixes the exact integer results around one bright pixel. Because the rest of the mask is zero,
// each expected value depends on a single weight ratio and is cut to an integer.
TEST_F(MaskOperationsTest, SpotErodesToItsWeightedMeanAndDilatesIntoItsNeighbours) {
  Mask eroded = Spot();
  ASSERT_EQ(MP_MT_CalcSPGrey16Erode(1, 5, 5, eroded.data()), MP_SUCCESS);
  // The neighbours must stay at 0: erosion may darken the spot but must not spread it.
  Mask expectedErosion(25, 0);
  expectedErosion[12] = 65535 / 97;  // 675
  EXPECT_EQ(eroded, expectedErosion);

  Mask dilated = Spot();
  ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(1, 5, 5, dilated.data()), MP_SUCCESS);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
      const int dx = std::abs(x - 2), dy = std::abs(y - 2);
      // Stays 0 for pixels two steps away in x or y, because one pass reaches just the 3 x 3
      // neighbourhood. Direct neighbours get 3855 * 16 = 61680, and diagonal ones 58253.33 cut to
      // 58253.
      int expected = 0;
      if (dx == 0 && dy == 0) expected = 65535;
      else if (dx + dy == 1) expected = 61680;  // 16 * 65535 / 17
      else if (dx == 1 && dy == 1) expected = 58253;  // 8 * 65535 / 9
      EXPECT_EQ(dilated[static_cast<size_t>(y) * 5 + x], expected);
    }
}

TEST_F(MaskOperationsTest, NeighbourhoodFiltersLeaveUniformMasksAndEndInTheCallersMask) {
  using Filter = std::function<int(int, int, int, unsigned short *)>;
  // The three filters share the signature passes, width, height, mask, so one loop can hold them
  // all to the same rules.
  const std::vector<std::pair<const char *, Filter>> filters = {
      {"erode", MP_MT_CalcSPGrey16Erode}, {"dilate", MP_MT_CalcSPGrey16Dilate}, {"median", MP_MT_CalcGrey16Median}};
  for (const auto &[name, filter] : filters) {
    for (int passes : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << name << " passes " << passes);
      // A weighted mean or median of equal values is that value, so any change would point to
      // weights that do not sum up or to border pixels read from outside the mask. Several passes
      // would let a rounding loss add up.
      Mask uniform(7 * 4, 30000);
      ASSERT_EQ(filter(passes, 7, 4, uniform.data()), MP_SUCCESS);
      EXPECT_EQ(uniform, Mask(7 * 4, 30000));
    }
    // One pass and then two more equal three passes at once: the odd counts
    // come back from the scratch plane.
    SCOPED_TRACE(name);
    Mask once = RandomMask(9, 6, 3), three = once;
    ASSERT_EQ(filter(1, 9, 6, once.data()), MP_SUCCESS);
    ASSERT_EQ(filter(2, 9, 6, once.data()), MP_SUCCESS);
    ASSERT_EQ(filter(3, 9, 6, three.data()), MP_SUCCESS);
    EXPECT_EQ(once, three);
    // Zero passes count as success and leave the mask as it is, rather than being an error.
    Mask untouched = RandomMask(9, 6, 4), copy = untouched;
    EXPECT_EQ(filter(0, 9, 6, untouched.data()), MP_SUCCESS);
    EXPECT_EQ(untouched, copy);
  }
}

TEST_F(MaskOperationsTest, MedianEqualsTheSortedNeighbourhoodOnRandomMasks) {
  // The small sizes stress the border handling: at 1 x 1 all nine samples are the same pixel, and
  // 1 x 7 and 13 x 1 have no inner pixels at all.
  for (const auto &[w, h, seed] : std::vector<std::tuple<int, int, unsigned>>{{1, 1, 1}, {1, 7, 2}, {13, 1, 3}, {31, 17, 4}, {64, 40, 5}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    const Mask input = RandomMask(w, h, seed);
    Mask once = input;
    ASSERT_EQ(MP_MT_CalcGrey16Median(1, w, h, once.data()), MP_SUCCESS);
    EXPECT_EQ(once, SortedMedian(input, w, h));
    Mask twice = input;
    ASSERT_EQ(MP_MT_CalcGrey16Median(2, w, h, twice.data()), MP_SUCCESS);
    // The second pass must read the complete result of the first, which is the same as running the
    // reference on its own output.
    EXPECT_EQ(twice, SortedMedian(SortedMedian(input, w, h), w, h));
  }
}

// Callers can tell the failures apart by code, so the order of the checks is part of the contract
// when several arguments are bad at once.
TEST_F(MaskOperationsTest, ResultCodesComeInTheirOrderAndLeaveTheMaskAlone) {
  Mask mask = RandomMask(8, 6, 9);
  const Mask copy = mask;
  // A null mask is named first, even with a bad size; softening checks the size first.
  EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, 0, -3, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, -1, 6, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_CalcGrey16Median(1, 0, 0, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(2.0f, 0, 6, nullptr), MP_ZEROPOINTER);
  // Paste takes two masks, source before target, and a null in either place gives the same code.
  EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 6, nullptr, mask.data()), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 8, 6, mask.data(), nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_UI_SoftenMask(0, 0, 6, nullptr), MP_NORESOLUTION);
  EXPECT_EQ(MP_UI_SoftenMask(0, 8, 6, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, 0, 6, mask.data()), MP_NORESOLUTION);
  EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, 8, 0, mask.data()), MP_NORESOLUTION);
  EXPECT_EQ(MP_MT_CalcGrey16Median(1, -8, 6, mask.data()), MP_NORESOLUTION);
  EXPECT_EQ(MP_MT_CalcSPGrey16Gamma(2.0f, 8, -1, mask.data()), MP_NORESOLUTION);
  EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(1, 8, 0, copy.data(), mask.data()), MP_NORESOLUTION);
  // One comparison covers the calls above that were given the mask: a refused size must not touch
  // a pixel.
  EXPECT_EQ(mask, copy);

  // Without scratch memory the neighbourhood filters and the softening fail
  // with the mask as it was.
  using Filter = std::function<int()>;
  const std::vector<std::pair<const char *, Filter>> needScratch = {
      {"erode", [&] { return MP_MT_CalcSPGrey16Erode(1, 8, 6, mask.data()); }},
      {"dilate", [&] { return MP_MT_CalcSPGrey16Dilate(3, 8, 6, mask.data()); }},
      {"median", [&] { return MP_MT_CalcGrey16Median(1, 8, 6, mask.data()); }},
      {"soften", [&] { return MP_UI_SoftenMask(1, 8, 6, mask.data()); }}};
  MP_ClearBuffer();
  // The runs share one mask by reference, so it is compared after each of them; damage is then
  // reported under the name of the filter that caused it.
  for (const auto &[name, run] : needScratch) {
    SCOPED_TRACE(name);
    // Armed anew for each entry and disarmed right after the run, so that one entry's failure does
    // not carry over to the next.
    MP_ArmScratchBufferFailure(0);
    EXPECT_EQ(run(), MP_OUTOFMEMORY);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(mask, copy);
  }
}

// Zero stays zero, while a painted value that the curve would drop to 0 is held at 1. With
// exponent 2, 30 / 65535 squared is far below one step, yet the result is 1, so the pixel still
// counts as painted.
TEST_F(MaskOperationsTest, GammaKeepsPaintedPixelsPainted) {
  struct Case {
    float exponent;
    unsigned short in, out;
  };
  for (const Case &c : std::vector<Case>{{2.0f, 30, 1},
                                         {2.0f, 0, 0},
                                         {2.0f, 64, 1},
                                         {2.0f, 65535, 65407},  // ((65535 - 64) / 65535)^2
                                         {0.5f, 65535, 65535},
                                         {0.5f, 0, 0},
                                         {0.5f, 16384, 32767},  // sqrt(0.25) * 65535, truncated
                                         {1.0f, 12345, 12345}}) {
    SCOPED_TRACE(testing::Message() << "gamma " << c.exponent << " on " << c.in);
    Mask m(3, c.in);
    ASSERT_EQ(MP_MT_CalcSPGrey16Gamma(c.exponent, 3, 1, m.data()), MP_SUCCESS);
    // Large results may differ by one step because of floating-point rounding before the cut.
    // Small ones must match exactly, since there a difference of one would blur painted and
    // unpainted.
    EXPECT_NEAR(m[0], c.out, c.out > 1000 ? 1 : 0);
  }
}

TEST_F(MaskOperationsTest, PasteCombinesPixelByPixel) {
  const Mask source = {0, 100, 65535, 500, 7, 40000};
  const Mask target = {10, 50, 0, 500, 65535, 1};
  // Mode 0 copies the source, 1 keeps the larger value, 2 the smaller, and 3 takes the absolute
  // difference: 7 against 65535 gives 65528, without wrapping below zero. Modes 7 and -1 are
  // unknown; they report success and leave the target alone.
  const std::vector<std::pair<int, Mask>> cases = {{0, source},
                                                   {1, {10, 100, 65535, 500, 65535, 40000}},
                                                   {2, {0, 50, 0, 500, 7, 1}},
                                                   {3, {10, 50, 65535, 0, 65528, 39999}},
                                                   {7, target},
                                                   {-1, target}};
  for (const auto &[mode, expected] : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    Mask t = target;
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(mode, 3, 2, source.data(), t.data()), MP_SUCCESS);
    EXPECT_EQ(t, expected);
  }
  // Source and target may be the same buffer. The difference of a mask with itself is 0 at each
  // pixel, which holds only if both values are read before the result is written.
  Mask self = RandomMask(40, 30, 11);
  ASSERT_EQ(MP_MT_CalcSPGrey16PasteBoolean(3, 40, 30, self.data(), self.data()), MP_SUCCESS);
  EXPECT_EQ(self, Mask(40 * 30, 0));
}

TEST_F(MaskOperationsTest, SoftenBlursWithTheRadiusOfItsLevelAndSize) {
  struct Case {
    int level, width, height, radius, passes;
  };
  // Level 0 uses two passes, levels 1 and 2 use three. The radius also follows the mask size:
  // level 0 takes 6 at 1000 x 800 but 20 at 4200 x 2800.
  for (const Case &c : std::vector<Case>{{0, 1000, 800, 6, 2}, {1, 700, 900, 18, 3}, {2, 2800, 700, 80, 3}, {0, 4200, 2800, 20, 2}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.width << "x" << c.height);
    Mask mask(static_cast<size_t>(c.width) * c.height, 0);
    // Paints a bright block on black, for 1000 x 800 rows 266 to 399 and columns 250 to 582. Its
    // edges run in both directions, so a wrong radius or pass count changes the result.
    for (int y = c.height / 3; y < c.height / 2; ++y)
      std::fill_n(mask.begin() + static_cast<size_t>(y) * c.width + c.width / 4, c.width / 3, 65535);
    Mask reference = mask;
    ASSERT_EQ(MP_UI_SoftenMask(c.level, c.width, c.height, mask.data()), MP_SUCCESS);
    // The reference is blurred in place by the shared blur primitive, so the comparison is about
    // the chosen radius and passes, not about the blur itself.
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(c.radius, c.passes, c.width, c.height, reference.data(),
                                                      reference.data(), 2, 2),
              MP_SUCCESS);
    EXPECT_TRUE(mask == reference);
  }
  Mask other = RandomMask(20, 10, 5), copy = other;
  // Level 3 is outside the known levels: the call succeeds and the mask stays as it was.
  EXPECT_EQ(MP_UI_SoftenMask(3, 20, 10, other.data()), MP_SUCCESS);
  EXPECT_EQ(other, copy);
}

// The high byte of a mask value selects one of 256 palette entries, so 0xFF00 and 0xFFFF give the
// same colour. Pixels are packed as alpha, red, green, blue from the top byte down, and with alpha
// on, the entry number itself becomes the alpha.
TEST_F(MaskOperationsTest, RenderMapsTheHighByteThroughThePalette) {
  // Values 0x00FF, 0xFF00, 0x8000, 0xFFFF.
  const Mask mask = {0x00FF, 0xFF00, 0x8000, 0xFFFF};
  std::vector<unsigned int> out(4, 7u);
  MP_UI_RenderMaskImage(2, 2, 0, 0, 2, 2, 2, 2, mask.data(), out.data(), 1, 1.0f, 255, 128, 0);
  EXPECT_EQ(out[0], 0x00000000u);                                          // entry 0
  EXPECT_EQ(out[1], (255u << 24) | ((255u * 255 >> 8) << 16) | ((255u * 128 >> 8) << 8));  // entry 255
  EXPECT_EQ(out[2], (128u << 24) | ((128u * 255 >> 8) << 16) | ((128u * 128 >> 8) << 8));
  EXPECT_EQ(out[3], out[1]);

  // Alpha off: an opaque grey; exponent 0.25 lifts entry 128 to trunc(0.50196^0.25 * 255) = 214.
  MP_UI_RenderMaskImage(2, 2, 0, 0, 2, 2, 2, 2, mask.data(), out.data(), 0, 0.25f, 255, 255, 255);
  EXPECT_EQ(out[0], 0xFF000000u);
  EXPECT_EQ(out[2], 0xFF000000u | (213u << 16) | (213u << 8) | 213u);  // (214 * 255) >> 8
}

TEST_F(MaskOperationsTest, RenderWritesOnlyTheClampedRectangle) {
  Mask mask(6 * 4);
  // Puts the pixel's index into its high byte, so the rendered grey tells which mask pixel was
  // read. This works for up to 256 pixels; here there are 24.
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = static_cast<unsigned short>(i << 8);
  struct Case {
    int x0, y0, x1, y1, outWidth, outHeight;
    std::vector<int> written;  // output indices written, mask index = value
    std::vector<int> source;
  };
  // Rectangles have an exclusive end and land at the top left of the output. From (1, 1) to (3, 3)
  // on a mask 6 wide, row 1 gives indices 7 and 8 and row 2 gives 13 and 14.
  const std::vector<Case> cases = {
      {1, 1, 3, 3, 2, 2, {0, 1, 2, 3}, {7, 8, 13, 14}},
      {3, 1, 1, 3, 4, 4, {}, {}},          // x0 > x1
      {0, 2, 6, 2, 6, 4, {}, {}},          // y0 == y1
      {4, 2, 99, 99, 2, 2, {0, 1, 2, 3}, {16, 17, 22, 23}},  // cut to the mask
      {-5, -5, 1, 1, 1, 1, {0}, {0}},
      {0, 0, 6, 4, 2, 1, {0, 1}, {0, 1}},  // cut to the output
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " .. " << c.x1 << "," << c.y1);
    // Four extra elements behind the picture act as guards. The value 7 has a zero alpha byte, so
    // it cannot be mistaken for an opaque rendered pixel.
    std::vector<unsigned int> out(static_cast<size_t>(c.outWidth) * c.outHeight + 4, 7u);
    MP_UI_RenderMaskImage(6, 4, c.x0, c.y0, c.x1, c.y1, c.outWidth, c.outHeight, mask.data(), out.data(), 0, 1.0f,
                          255, 255, 255);
    std::vector<unsigned int> expected(out.size(), 7u);
    for (size_t i = 0; i < c.written.size(); ++i) {
      // Same scaling as the palette with a white colour: index 23 gives 23 * 255 >> 8 = 22.
      const unsigned int g = (static_cast<unsigned int>(c.source[i]) * 255) >> 8;
      expected[c.written[i]] = 0xFF000000u | (g << 16) | (g << 8) | g;
    }
    EXPECT_EQ(out, expected);
  }
  std::vector<unsigned int> out(4, 7u);
  // An output without width and a null mask are both ignored. The function returns nothing, so the
  // unchanged buffer is the only sign.
  MP_UI_RenderMaskImage(6, 4, 0, 0, 2, 2, 0, 2, mask.data(), out.data(), 1, 1.0f, 255, 255, 255);
  MP_UI_RenderMaskImage(6, 4, 0, 0, 2, 2, 2, 2, nullptr, out.data(), 1, 1.0f, 255, 255, 255);
  EXPECT_EQ(out, std::vector<unsigned int>(4, 7u));
}

// Each thread count gets a restarted engine and a fresh copy of the input. An even and an odd
// number of passes are run, and 61 rows do not divide evenly among 8 threads, so a pixel that
// depended on how work is split would show up.
TEST_F(MaskOperationsTest, ResultsDoNotDependOnTheThreadCount) {
  const Mask input = RandomMask(97, 61, 21);
  std::vector<Mask> results;
  for (int threads : {1, 8}) {
    restartEngine(threads);
    Mask m = input;
    ASSERT_EQ(MP_MT_CalcSPGrey16Dilate(2, 97, 61, m.data()), MP_SUCCESS);
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(3, 97, 61, m.data()), MP_SUCCESS);
    results.push_back(m);
  }
  EXPECT_EQ(results[0], results[1]);
}

}  // namespace
