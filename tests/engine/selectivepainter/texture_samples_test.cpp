#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/primitives/bilinear.h"
#include "engine/selectivepainter/texture_samples.h"

namespace {

// The painter's five qualities: 1, 5, 9, 13 and 21 samples.
const MP_SPSamplePattern kPatterns[] = {{1, 0, {0, 0, 0, 0, 0}, 0.0f},
                                        {5, 1, {0, 1, 0, 0, 0}, 1.0f / 3.0f},
                                        {9, 1, {1, 1, 1, 0, 0}, 1.0f / 3.0f},
                                        {13, 2, {0, 1, 2, 1, 0}, 0.2f},
                                        {21, 2, {1, 2, 2, 2, 1}, 0.2f}};

// A texture and relief map of w x h texels, each with four bytes of room
// behind it as the painter's copies have.
struct Images {
  Images(int w, int h, uint32_t seed) : tw(w), th(h), texture(static_cast<size_t>(w) * h * 3 + 4), uv(texture.size()) {
    std::mt19937 random(seed);
    for (size_t i = 0; i + 4 < texture.size(); ++i) {
      texture[i] = static_cast<unsigned char>(random());
      uv[i] = static_cast<unsigned char>(random());
    }
  }
  int tw, th;
  std::vector<unsigned char> texture, uv;
};

// A sampler of the pattern over column tables of `columns` columns and
// padded images of tw x th texels; the row terms are the caller's.
MP_SPTextureSampler SamplerOf(const MP_SPSamplePattern &pattern, const std::vector<float> &place,
                              const std::vector<float> &depth, size_t columns, const unsigned char *texture,
                              const unsigned char *uv, int tw, int th) {
  return {.pattern = pattern,
          .columnPlace = place.data(),
          .columnDepth = depth.data(),
          .columnCount = columns,
          .rowPlace = {},
          .rowDepth = {},
          .texture = texture,
          .uv = uv,
          .tw = tw,
          .th = th,
          .padded = true,
          .dx = 0.0f,
          .dy = 0.0f,
          .ox = 0.0f,
          .oy = 0.0f};
}

struct Case {
  const char *name;
  int tw, th;
  float placeSpread;  // column and row places run over +-placeSpread texels
  float depthSpread;  // perspective depths over 0..depthSpread
  float dx, dy, ox, oy;
  bool specials;  // some places and depths NaN, infinite or far beyond the texture
};

// Runs of pixels (37: four groups of eight and five more) of every
// quality, with the tables a painter slot fills, through both paths.
TEST(TextureSamples, TheEightPixelPathGivesThePlainLoopsSumsBitForBit) {
  const Case cases[] = {
      {"flat", 32, 32, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, false},
      {"perspective and relief", 48, 20, 300.0f, 0.9f, 0.004f, -0.003f, 7.5f, -3.25f, false},
      {"one texel", 1, 1, 5.0f, 0.5f, 0.001f, 0.001f, 0.0f, 0.0f, false},
      {"odd sizes past the last texel", 3, 5, 40.0f, 0.3f, 0.0f, 0.0f, -0.5f, 0.5f, false},
      {"far places wrap", 17, 9, 4.0e6f, 0.99f, 0.5f, 0.5f, 1.0e5f, -1.0e5f, false},
      {"depths that divide by zero, NaN and infinity", 16, 16, 50.0f, 1.5f, 0.01f, 0.01f, 0.0f, 0.0f, true},
  };
  std::mt19937 random(7);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Images images(c.tw, c.th, 11);
    const int count = 37;
    const size_t columns = 50, first = 9;
    std::vector<float> place(kSPSampleOffsets * columns), depth(place.size());
    std::uniform_real_distribution<float> spread(-c.placeSpread, c.placeSpread), deep(0.0f, c.depthSpread);
    for (size_t i = 0; i < place.size(); ++i) {
      place[i] = spread(random);
      depth[i] = deep(random);
    }
    if (c.specials) {
      place[first + 3] = std::numeric_limits<float>::quiet_NaN();
      place[columns + first + 10] = std::numeric_limits<float>::infinity();
      place[2 * columns + first + 17] = -3.0e7f;
      depth[2 * columns + first + 20] = 1.001f;  // 1 - depth + 0.001 == 0
      depth[3 * columns + first + 30] = std::numeric_limits<float>::quiet_NaN();
    }
    std::vector<unsigned short> relief(count);
    for (unsigned short &v : relief) v = static_cast<unsigned short>(random());
    for (const MP_SPSamplePattern &pattern : kPatterns) {
      SCOPED_TRACE(pattern.samples);
      MP_SPTextureSampler s =
          SamplerOf(pattern, place, depth, columns, images.texture.data(), images.uv.data(), c.tw, c.th);
      for (int k = 0; k < kSPSampleOffsets; ++k) {
        s.rowPlace[k] = spread(random);
        s.rowDepth[k] = deep(random);
      }
      if (c.specials) s.rowPlace[1] = -std::numeric_limits<float>::infinity();
      s.dx = c.dx;
      s.dy = c.dy;
      s.ox = c.ox;
      s.oy = c.oy;
      std::vector<MP_WrapBytesSum> plain(count), wide(count, MP_WrapBytesSum{-1, -1, -1, -1, -1});
      MP_SPTextureSampleSumsPlain(s, relief.data(), first, count, plain.data());
      if (!MP_SPTextureSampleSumsWide(s, relief.data(), first, count, wide.data()))
        GTEST_SKIP() << "this processor has no AVX2";
      for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wide[i].a1, plain[i].a1);
        EXPECT_EQ(wide[i].a2, plain[i].a2);
        EXPECT_EQ(wide[i].a3, plain[i].a3);
        EXPECT_EQ(wide[i].b1, plain[i].b1);
        EXPECT_EQ(wide[i].b3, plain[i].b3);
      }
    }
  }
}

// A texture of one colour gives every sample that colour: the sums count
// the quality's samples, whichever way they are taken. An unpadded sampler
// keeps the eight-pixel path out of the images.
TEST(TextureSamples, SumsCountEverySampleOfTheQuality) {
  const int tw = 6, th = 4, count = 19;
  std::vector<unsigned char> texture(tw * th * 3 + 4, 0), uv(texture.size(), 0);
  for (int i = 0; i < tw * th; ++i) {
    texture[i * 3] = 200;
    texture[i * 3 + 1] = 10;
    texture[i * 3 + 2] = 255;
    uv[i * 3] = 1;
    uv[i * 3 + 2] = 128;
  }
  std::vector<float> place(kSPSampleOffsets * count), depth(place.size(), 0.25f);
  for (size_t i = 0; i < place.size(); ++i) place[i] = static_cast<float>(i) * 0.37f - 9.0f;
  const std::vector<unsigned short> relief(count, 30000);
  for (const MP_SPSamplePattern &pattern : kPatterns) {
    SCOPED_TRACE(pattern.samples);
    MP_SPTextureSampler s = SamplerOf(pattern, place, depth, count, texture.data(), uv.data(), tw, th);
    for (int k = 0; k < kSPSampleOffsets; ++k) {
      s.rowPlace[k] = static_cast<float>(k) * 1.7f;
      s.rowDepth[k] = 0.1f;
    }
    s.dx = s.dy = 0.0001f;
    for (bool padded : {true, false}) {
      s.padded = padded;
      std::vector<MP_WrapBytesSum> sums(count);
      MP_SPTextureSampleSums(s, relief.data(), 0, count, sums.data());
      const int n = pattern.samples;
      for (const MP_WrapBytesSum &sum : sums) {
        EXPECT_EQ(sum.a1, n * 200 * 256);
        EXPECT_EQ(sum.a2, n * 10 * 256);
        EXPECT_EQ(sum.a3, n * 255 * 256);
        EXPECT_EQ(sum.b1, n * 1 * 256);
        EXPECT_EQ(sum.b3, n * 128 * 256);
      }
      EXPECT_EQ(MP_SPTextureSampleSumsWide(s, relief.data(), 0, count, sums.data()), padded);
    }
  }
}

}  // namespace
