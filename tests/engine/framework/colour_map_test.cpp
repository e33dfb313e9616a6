#include "engine/framework/colour_map.h"

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/support/fixtures/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

class ColourMapTest : public EngineFixture {
 protected:
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_free_TMcalcColmap();
    MP_UI_SetLuminanceAutoPerPixel(0);
    MP_UI_SetPanoramaMode(0);
    EngineFixture::TearDown();
  }
};

std::vector<uint16_t> randomImage(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
  for (auto& v : img) v = static_cast<uint16_t>(rng() & 0xFFFF);
  return img;
}

// Straightforward reference of one box pass: every output sums the 2r samples
// p-r+1 .. p+r (edges repeated) and scales them by (65536 / 2r) in 8-bit steps.
std::vector<uint16_t> referenceBlur(std::vector<uint16_t> img, int w, int h, int radius, int passes) {
  int r = radius / passes;
  std::vector<uint16_t> tmp(img.size());
  for (int pass = 0; pass < passes; ++pass) {
    r = std::min(r, w - 1);
    const uint64_t k = 65536 / (2 * r);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          uint64_t s = 0;
          for (int q = x - r + 1; q <= x + r; ++q) s += img[(static_cast<size_t>(y) * w + std::clamp(q, 0, w - 1)) * 3 + c];
          tmp[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>((k * (s >> 8)) >> 8);
        }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          uint64_t s = 0;
          for (int q = y - r + 1; q <= y + r; ++q) s += tmp[(static_cast<size_t>(std::clamp(q, 0, h - 1)) * w + x) * 3 + c];
          img[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>((k * (s >> 8)) >> 8);
        }
  }
  return img;
}

}  // namespace

TEST_F(ColourMapTest, ProportionsOfSinglePixels) {
  struct Case {
    int flags;
    uint16_t in[3];
    uint16_t want[3];
  };
  const Case cases[] = {
      {0x101, {30000, 30000, 30000}, {10922, 10922, 10922}},  // grey: 32767 / 3
      {0x201, {0, 0, 0}, {10922, 10922, 10922}},
      {0x101, {65535, 0, 0}, {32701, 32, 32}},  // k = 1
      {0x201, {65535, 0, 0}, {32766, 0, 0}},    // k = 2
      {0x301, {65535, 0, 0}, {32766, 0, 0}},    // several exponent bits: the highest decides
  };
  for (const Case& c : cases) {
    MP_UI_SetLuminanceAutoPerPixel(c.flags);
    uint16_t map[3] = {1, 2, 3};
    EXPECT_EQ(MP_TMcalcColmap(0.25f, c.in, map, 1, 1, 6, 6), MP_SUCCESS);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(map[k], c.want[k]) << "flags " << c.flags << " channel " << k;
  }
  // Without an exponent bit the map holds the engine's luminance weights
  // (see NeutralMapWithoutAnExponent).
  MP_UI_SetLuminanceAutoPerPixel(0x2021);
  uint16_t in[3] = {1, 2, 3}, map[3] = {7, 8, 9};
  EXPECT_EQ(MP_TMcalcColmap(0.25f, in, map, 1, 1, 6, 6), MP_SUCCESS);
  EXPECT_NE(map[0], 7);
  EXPECT_EQ(MP_TMcalcColmap(0.25f, nullptr, map, 1, 1, 6, 6), MP_ZEROPOINTER);
}

// Every combination of option bits leaves a defined map: each pixel's three
// weights are at most 32767 and add up to about 32767 (a blurred map loses a
// little to the box blur's fixed-point scaling), never the caller's stale
// memory.
TEST_F(ColourMapTest, EveryFlagCombinationWritesTheWholeMap) {
  const int w = 64, h = 48;
  const auto src = randomImage(w, h, 17);
  const int flags[] = {0x0,     0x1,     0x11,    0x81,    0x2021,  0x10001, 0x82001, 0xF0F1,  0xFF0F1,
                       0x101,   0x201,   0x401,   0x801,   0x2201,  8737,    0x12201, 0x8F01,  0x80F01,
                       0xFFFFF, 0x22221, 0x1F01};
  for (int f : flags) {
    MP_UI_SetLuminanceAutoPerPixel(f);
    std::vector<uint16_t> map(src.size(), 0xFFFF);
    ASSERT_EQ(MP_TMcalcColmap(0.25f, src.data(), map.data(), w, h, 6, 6), MP_SUCCESS) << std::hex << f;
    for (size_t i = 0; i < map.size(); i += 3) {
      ASSERT_LE(std::max({map[i], map[i + 1], map[i + 2]}), 32767) << std::hex << f << " at " << i / 3;
      const int sum = map[i] + map[i + 1] + map[i + 2];
      ASSERT_LE(sum, 32767) << std::hex << f << " at " << i / 3;
      ASSERT_GE(sum, 31000) << std::hex << f << " at " << i / 3;
    }
  }
}

// Without an exponent bit there are no proportions to compute: the map holds
// the engine's luminance weights in 1.15 fixed point at every pixel, so a
// kernel weighs each pixel as it would with the option off. Weights that do
// not add up to anything positive give equal thirds.
TEST_F(ColourMapTest, NeutralMapWithoutAnExponent) {
  float lr = 0, lg = 0, lb = 0;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  struct Case {
    float r, g, b;
    uint16_t want[3];
  };
  const Case cases[] = {
      {0.25f, 0.5f, 0.25f, {8191, 16383, 8191}},
      {0.2126f, 0.7152f, 0.0722f, {6966, 23434, 2365}},
      {0.0f, 0.0f, 0.0f, {10922, 10922, 10922}},
  };
  const int w = 7, h = 5;
  const auto src = randomImage(w, h, 4);
  for (const Case& c : cases) {
    MP_UI_SetLuminanceWeights(c.r, c.g, c.b);
    for (int f : {0x1, 0x2021, 0x12021, 0xF0F1}) {
      MP_UI_SetLuminanceAutoPerPixel(f);
      std::vector<uint16_t> map(src.size(), 0xFFFF);
      ASSERT_EQ(MP_TMcalcColmap(0.25f, src.data(), map.data(), w, h, 6, 6), MP_SUCCESS);
      for (size_t i = 0; i < map.size(); i += 3)
        for (int k = 0; k < 3; ++k) ASSERT_EQ(map[i + k], c.want[k]) << c.r << " flags " << std::hex << f;
    }
  }
  MP_UI_SetLuminanceWeights(lr, lg, lb);
}

TEST_F(ColourMapTest, OptionFlagsAndBlurRadius) {
  const MP_ColmapOptions o = MP_TMdecodeColmapFlags(8737);
  EXPECT_EQ(o.passes, 2);
  EXPECT_EQ(o.exponent, 2);
  EXPECT_FLOAT_EQ(o.blurFactor, 0.05f);
  EXPECT_EQ(o.detailStrength, 0.0f);
  EXPECT_EQ(MP_TMcolmapBlurRadius(o, 0.25f, 1000, 800), 10);  // two passes of radius 5
  EXPECT_EQ(MP_TMcolmapBlurRadius(o, 0.001f, 1000, 800), 2);  // at least one per pass

  const MP_ColmapOptions all = MP_TMdecodeColmapFlags(0xFFFFF);
  EXPECT_EQ(all.passes, 4);
  EXPECT_EQ(all.exponent, 4);
  EXPECT_FLOAT_EQ(all.blurFactor, 0.1f);
  EXPECT_FLOAT_EQ(all.detailStrength, 0.1f);
  EXPECT_EQ(MP_TMdecodeColmapFlags(0x1).passes, 1);
}

TEST_F(ColourMapTest, BoxBlurMatchesAStraightforwardSum) {
  const int w = 64, h = 48;
  const auto img = randomImage(w, h, 5);
  std::vector<uint16_t> scratch(img.size());
  for (int radius : {10, 3, 200}) {  // 200: the per-pass radius is cut to w - 1
    const auto want = referenceBlur(img, w, h, radius, 2);
    std::vector<uint16_t> dst(img.size(), 0);
    ASSERT_EQ(MP_TMblurColmap(radius, 2, w, h, img.data(), dst.data(), scratch.data()), 0);
    EXPECT_EQ(dst, want) << "radius " << radius;
    auto inPlace = img;
    ASSERT_EQ(MP_TMblurColmap(radius, 2, w, h, inPlace.data(), inPlace.data(), scratch.data()), 0);
    EXPECT_EQ(inPlace, want) << "in place, radius " << radius;
  }
  // Nothing to do: no scratch, or a per-pass radius of 0.
  auto same = img;
  EXPECT_EQ(MP_TMblurColmap(10, 2, w, h, img.data(), same.data(), nullptr), 0);
  EXPECT_EQ(MP_TMblurColmap(1, 2, w, h, img.data(), same.data(), scratch.data()), 0);
  EXPECT_EQ(same, img);
  // A picture one pixel wide has no horizontal neighbours and stays as it is.
  std::vector<uint16_t> column(3 * 10, 1234), colScratch(column.size());
  EXPECT_EQ(MP_TMblurColmap(4, 2, 1, 10, column.data(), column.data(), colScratch.data()), 0);
  EXPECT_EQ(column[0], 1234);
}

TEST_F(ColourMapTest, BlurredMapOfTheDialogsOption) {
  const int w = 80, h = 60;
  const auto src = randomImage(w, h, 9);
  MP_UI_SetLuminanceAutoPerPixel(0x201);
  std::vector<uint16_t> sharp(src.size());
  ASSERT_EQ(MP_TMcalcColmap(0.25f, src.data(), sharp.data(), w, h, 6, 6), MP_SUCCESS);

  MP_UI_SetLuminanceAutoPerPixel(8737);
  std::vector<uint16_t> map(src.size());
  ASSERT_EQ(MP_TMcalcColmap(2.0f, src.data(), map.data(), w, h, 6, 6), MP_SUCCESS);
  // R = trunc(60 * 2 * 0.05) = 6: two passes of radius 3.
  EXPECT_EQ(map, referenceBlur(sharp, w, h, 6, 2));
  // A tiny size still blurs with one pixel per pass.
  ASSERT_EQ(MP_TMcalcColmap(0.001f, src.data(), map.data(), w, h, 6, 6), MP_SUCCESS);
  EXPECT_EQ(map, referenceBlur(sharp, w, h, 2, 2));
}

TEST_F(ColourMapTest, DetailProtectionMixesSharpAndBlurredMaps) {
  // Each value becomes a detail-weighted mix of its own proportion and the
  // blurred one. A second, larger picture replaces the scratch planes; the
  // third runs in panorama mode.
  for (int size : {40, 96, 64}) {
    MP_UI_SetPanoramaMode(size == 64 ? 1 : 0);
    const int w = size, h = size * 3 / 4;
    auto src = randomImage(w, h, static_cast<unsigned>(size));
    for (int y = 0; y < h / 2; ++y)  // a flat upper half, a detailed lower half
      for (int x = 0; x < w * 3; ++x) src[static_cast<size_t>(y) * w * 3 + x] = static_cast<uint16_t>(20000 + (x % 3) * 9000);
    std::vector<uint16_t> sharp(src.size()), blurred(src.size()), mixed(src.size());
    MP_UI_SetLuminanceAutoPerPixel(0x201);
    ASSERT_EQ(MP_TMcalcColmap(1.0f, src.data(), sharp.data(), w, h, 6, 6), MP_SUCCESS);
    MP_UI_SetLuminanceAutoPerPixel(8737);
    ASSERT_EQ(MP_TMcalcColmap(1.0f, src.data(), blurred.data(), w, h, 6, 6), MP_SUCCESS);
    MP_UI_SetLuminanceAutoPerPixel(8737 | 0x20000);
    ASSERT_EQ(MP_TMcalcColmap(1.0f, src.data(), mixed.data(), w, h, 6, 6), MP_SUCCESS);
    int fromSharp = 0, fromBlurred = 0;
    for (size_t i = 0; i < mixed.size(); ++i) {
      const int lo = std::min(sharp[i], blurred[i]) - 1, hi = std::max(sharp[i], blurred[i]);
      ASSERT_GE(mixed[i], lo) << i;
      ASSERT_LE(mixed[i], hi) << i;
      if (sharp[i] != blurred[i]) {
        fromSharp += std::abs(mixed[i] - sharp[i]) < std::abs(mixed[i] - blurred[i]);
        fromBlurred += std::abs(mixed[i] - blurred[i]) < std::abs(mixed[i] - sharp[i]);
      }
    }
    EXPECT_GT(fromSharp, 0) << size;
    EXPECT_GT(fromBlurred, 0) << size;
  }
}

TEST_F(ColourMapTest, MemoryFailuresAreReportedAndLeaveResultsIntact) {
  const int w = 64, h = 48;
  const auto img = randomImage(w, h, 3);
  std::vector<uint16_t> scratch(img.size());
  auto dst = img;
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(MP_TMblurColmap(10, 2, w, h, dst.data(), dst.data(), scratch.data()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, img);  // untouched, in place as well

  // The pre-pass without scratch memory reports it and keeps the unblurred proportions.
  MP_ArmFrameworkAllocFailure(-1);
  MP_UI_SetLuminanceAutoPerPixel(0x201);
  std::vector<uint16_t> sharp(img.size());
  ASSERT_EQ(MP_TMcalcColmap(0.25f, img.data(), sharp.data(), w, h, 6, 6), MP_SUCCESS);
  MP_free_TMcalcColmap();
  MP_UI_SetLuminanceAutoPerPixel(8737);
  std::vector<uint16_t> map(img.size());
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(MP_TMcalcColmap(0.25f, img.data(), map.data(), w, h, 6, 6), MP_OUTOFMEMORY);
  EXPECT_EQ(map, sharp);
  // Scratch planes there, but the blur's column sums not.
  MP_ArmFrameworkAllocFailure(4);
  EXPECT_EQ(MP_TMcalcColmap(0.25f, img.data(), map.data(), w, h, 6, 6), MP_OUTOFMEMORY);
  EXPECT_EQ(map, sharp);
}
