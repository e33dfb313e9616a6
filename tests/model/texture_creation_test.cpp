// Making user textures: the half shifts, the symmetry and radial edge
// matching on pictures with known answers, the stencil layout of the
// stencil copy, the brightness passes leaving the panorama mode as it was,
// and the blend of new textures from the present ones.

#include "model/texture_creation.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "tests/model/user_texture_fixture.h"

using namespace UserTextureTest;

namespace {

constexpr int kSide = kUserTextureSide;

size_t at(int x, int y) { return (static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 3; }

// Every channel of pixel (x, y) its own function of x and y.
std::vector<std::uint16_t> Picture(std::uint16_t (*value)(int x, int y, int k)) {
  std::vector<std::uint16_t> p(static_cast<size_t>(kSide) * kSide * 3);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      for (int k = 0; k < 3; ++k) p[at(x, y) + k] = value(x, y, k);
  return p;
}

TEST(TextureCreation, EachHalfShiftIsItsOwnInverse) {
  const std::vector<std::uint16_t> picture =
      Picture([](int x, int y, int k) { return static_cast<std::uint16_t>(x * 31 + y * 7 + k); });
  std::vector<std::uint16_t> shifted(picture.size()), back(picture.size());
  const struct {
    bool horizontal, vertical;
    int toX, toY;  // where pixel (3, 5) goes
  } cases[] = {{true, true, 515, 517}, {true, false, 515, 5}, {false, true, 3, 517}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.toX * 10000 + c.toY);
    ShiftTextureHalf(picture.data(), shifted.data(), c.horizontal, c.vertical);
    EXPECT_EQ(shifted[at(c.toX, c.toY)], picture[at(3, 5)]);
    ShiftTextureHalf(shifted.data(), back.data(), c.horizontal, c.vertical);
    EXPECT_TRUE(back == picture);
  }
}

TEST(TextureCreation, SymmetryWeightsRiseFromHalfAtTheBordersToOneInTheMiddle) {
  const struct {
    int c, w;
  } cases[] = {{0, 8192}, {1, 8554}, {1023, 8554}, {256, 13984}, {511, 16375}, {513, 16375}, {512, 16384}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.c);
    EXPECT_EQ(SymmetryWeight(c.c), c.w);
  }
}

TEST(TextureCreation, SymmetryBlendsEveryColumnWithItsMirror) {
  // Constant down every column, so the vertical pass (a column blended with
  // itself mirrored) changes nothing and the horizontal pass shows alone.
  std::vector<std::uint16_t> texture =
      Picture([](int x, int, int k) { return static_cast<std::uint16_t>(x * 60 + k * 1000 + 1); });
  const std::vector<std::uint16_t> before = texture;
  std::vector<std::uint16_t> work(texture.size());
  MatchEdgesBySymmetry(texture.data(), work.data());
  for (int y : {0, 400, 1023}) {
    SCOPED_TRACE(y);
    for (int k = 0; k < 3; ++k) {
      const unsigned a0 = before[at(0, y) + k], a1023 = before[at(1023, y) + k];
      EXPECT_EQ(texture[at(0, y) + k], (a0 + a1023) / 2);
      EXPECT_EQ(texture[at(512, y) + k], before[at(512, y) + k]);
      EXPECT_EQ(texture[at(1023, y) + k], (a1023 * 8554 + a0 * (16384 - 8554)) >> 14);
    }
  }
}

TEST(TextureCreation, RadialKeepsTheCentreAndTakesTheShiftedCopyAtTheCorners) {
  std::vector<std::uint16_t> texture =
      Picture([](int x, int y, int k) { return static_cast<std::uint16_t>((x * 13 + y * 29 + k * 7) & 0xFFFF); });
  const std::vector<std::uint16_t> before = texture;
  std::vector<std::uint16_t> work(texture.size());
  MatchEdgesRadially(texture.data(), work.data());
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(texture[at(512, 512) + k], before[at(512, 512) + k]);
    EXPECT_EQ(texture[at(0, 0) + k], before[at(512, 512) + k]);
    // Inside the disc of radius 256 the picture stays.
    EXPECT_EQ(texture[at(512 + 200, 512) + k], before[at(512 + 200, 512) + k]);
    // Outside the inscribed circle only the shifted copy is left.
    EXPECT_EQ(texture[at(1023, 1023) + k], before[at(511, 511) + k]);
  }
}

TEST(TextureCreation, TheStencilCopyCoversBothCentreLinesWithPairsByStructureSize) {
  const struct {
    float o;
    int pairs;
  } cases[] = {{kStructureVeryFine, 25}, {kStructureFine, 12}, {kStructureCoarse, 7}, {kStructureDefault, 15}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.o);
    EXPECT_EQ(StencilPairCount(c.o), c.pairs);
    const SStencilLayout layout = StencilCopyLayout(c.o);
    ASSERT_EQ(layout.x.size(), static_cast<size_t>(2 * c.pairs));
    ASSERT_EQ(layout.y.size(), layout.x.size());
    // Even stencils sit on the vertical centre line, odd ones on the
    // horizontal one, running from 0.8 o to 1 - 0.8 o and swinging by at
    // most 0.15 o.
    EXPECT_FLOAT_EQ(layout.x[0], 0.5f);
    EXPECT_FLOAT_EQ(layout.y[0], 0.8f * c.o);
    EXPECT_FLOAT_EQ(layout.x[1], 0.8f * c.o);
    EXPECT_FLOAT_EQ(layout.y[1], 0.5f);
    EXPECT_NEAR(layout.y[layout.y.size() - 2], 1.0f - 0.8f * c.o, 1e-6);
    for (size_t i = 0; i < layout.x.size(); ++i) {
      const float across = i % 2 == 0 ? layout.x[i] : layout.y[i];
      EXPECT_LE(std::fabs(across - 0.5f), 0.15f * c.o + 1e-6f) << i;
      EXPECT_FLOAT_EQ(layout.radius[i], c.o);
    }
  }
  EXPECT_EQ(StencilPairCount(0.0f), 0);
  EXPECT_EQ(StencilPairCount(0.001f), 100);
}

TEST(TextureCreation, StencilCopyPatchesTheWrapSeamsAndLeavesTheMiddleAlone) {
  // A horizontal ramp with a fine vertical pattern: repeated side by side it
  // jumps from bright to dark at the left and right edges.
  std::vector<std::uint16_t> texture = Picture([](int x, int y, int k) {
    return static_cast<std::uint16_t>(2000 + x * 55 + ((y / 3) % 2) * 3000 + k * 100);
  });
  const std::vector<std::uint16_t> before = texture;
  std::vector<std::uint16_t> work(texture.size());
  auto seam = [](const std::vector<std::uint16_t> &p) {
    double sum = 0;
    for (int y = 0; y < kSide; ++y) sum += std::abs(int(p[at(0, y)]) - int(p[at(kSide - 1, y)]));
    return sum / kSide;
  };
  std::vector<float> progress;
  MatchEdgesByStencilCopy(texture.data(), work.data(), kStructureCoarse, [&](float v) { progress.push_back(v); });
  // 14 searched stencils and the two seam middles.
  ASSERT_EQ(progress.size(), 1u + 14u + 2u);
  EXPECT_FLOAT_EQ(progress[14], 0.78f);
  EXPECT_FLOAT_EQ(progress.back(), 0.8f);
  EXPECT_LT(seam(texture), seam(before) / 2);
  // Stencils reach only 0.1 of the side (plus the feather) from the edges.
  for (int y : {200, 512, 800})
    for (int x : {200, 512, 800}) EXPECT_EQ(texture[at(x, y)], before[at(x, y)]) << x << "," << y;
}

TEST(TextureCreation, EvenBrightnessRestoresThePanoramaModeAndFlattensAGradient) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    MP_UI_SetPanoramaMode(mode);
    // Dark on the left, bright on the right.
    std::vector<std::uint16_t> texture =
        Picture([](int x, int, int) { return static_cast<std::uint16_t>(8000 + x * 40); });
    const int before = int(texture[at(1000, 512)]) - int(texture[at(20, 512)]);
    EXPECT_EQ(EvenTextureBrightness(texture.data()), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), mode);
    EXPECT_LT(std::abs(int(texture[at(1000, 512)]) - int(texture[at(20, 512)])), before);
  }
  MP_UI_SetPanoramaMode(0);
  EXPECT_EQ(EvenTextureBrightness(nullptr), -2);
}

class TextureGeneration : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    data = dir.path() + QStringLiteral("/");
  }
  void TearDown() override {
    for (int i = 0; i < kUserTextureCount; ++i) MP_UI_ReleaseTexture(kUserTextureFirstSlot + i);
  }
  std::uint16_t red(int slot) {
    std::vector<std::uint16_t> pixels;
    EXPECT_TRUE(ReadUserTextureFile(data, slot, &pixels));
    return pixels.empty() ? 0 : pixels[0];
  }
  QTemporaryDir dir;
  QString data;
};

TEST_F(TextureGeneration, NearerSourcesWeighMoreTheCloserTheNearestSourceIs) {
  // Places 0 and 1 (neighbours, e = 1/7) and 63; red high bytes 0, 140, 255.
  ASSERT_EQ(WriteUserTextureFile(data, 800, FlatTexture(0, 0, 0).data()), eUTX_OK);
  ASSERT_EQ(WriteUserTextureFile(data, 801, FlatTexture(140 * 257, 0, 0).data()), eUTX_OK);
  ASSERT_EQ(WriteUserTextureFile(data, 863, FlatTexture(65535, 0, 0).data()), eUTX_OK);
  ETextureFileError error = eTFE_NONE;
  std::vector<float> progress;
  EXPECT_EQ(GenerateUserTextures(data, &error, [&](float v) { progress.push_back(v); }), 61);
  EXPECT_EQ(error, eTFE_NONE);
  ASSERT_EQ(progress.size(), 66u);
  EXPECT_FLOAT_EQ(progress[63], 0.8f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);

  const double e = 1.0 / 7;
  auto expected = [&](int place) {
    const int sources[3] = {0, 1, 63};
    const double values[3] = {0, 140, 255};
    auto dist = [](int a, int b) {
      const int dr = a / 8 - b / 8, dc = a % 8 - b % 8;
      return std::min(1.0, std::sqrt(double(dr * dr + dc * dc)) / 7);
    };
    double l = 1;
    for (int s : sources) l = std::min(l, dist(place, s));
    const double p = 7 * (1 - ((1 - e) * l + e * e)) + 1;
    double sum = 0, total = 0;
    for (int s = 0; s < 3; ++s) {
      const double u = std::pow(1 - dist(place, sources[s]), p);
      sum += u * values[s] / 255;
      total += u;
    }
    return sum / total * 65535;
  };
  // Place 2 (p = 7) leans hard on its neighbour 1; place 62 on 63; place 27 mixes.
  for (int place : {2, 9, 27, 62}) {
    SCOPED_TRACE(place);
    EXPECT_NEAR(red(800 + place), expected(place), 2.0);
  }
  EXPECT_EQ(red(862), 65535);
  // Present files stay as they were and every slot is loaded.
  EXPECT_EQ(red(801), 140 * 257);
  for (int slot = 800; slot < 864; ++slot) EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 3) << slot;
}

TEST_F(TextureGeneration, WithAllPlacesPresentNothingIsWrittenAndAllSlotsAreReloaded) {
  for (int slot = 800; slot < 864; ++slot) ASSERT_TRUE(WriteFixtureTexture(data, slot, slot));
  const QDateTime written = QFileInfo(UserTextureFilePath(data, 830)).lastModified();
  MP_UI_ReleaseTexture(830);
  ETextureFileError error = eTFE_NONE;
  EXPECT_EQ(GenerateUserTextures(data, &error), 0);
  EXPECT_EQ(error, eTFE_NONE);
  EXPECT_EQ(QFileInfo(UserTextureFilePath(data, 830)).lastModified(), written);
  EXPECT_EQ(MP_UI_GetTextureWidth(830), kSide);
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(863), 3);
}

}  // namespace
