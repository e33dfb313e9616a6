// Colour cubes: applying a cube (identity, linear and inverting cubes with
// hand-computed results, the last cell, a layer method) and grading one
// (strength 0 and 1, hand-computed adjustments, grey through the hue
// sectors, the temperature and sky rules) and the timing lines.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/colormodule/lut_grading.h"
#include "engine/core/settings.h"
#include "engine/framework/layer_blend.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class ColourCube : public EngineFixture {};

using Cube = std::vector<float>;
using Picture = std::vector<unsigned short>;

// f(k, j, i) per cell of an n-cell cube, red fastest.
template <typename F>
Cube MakeCube(int n, F f) {
  Cube cube(static_cast<size_t>(n) * n * n * 3);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) {
        float *cell = cube.data() + ((static_cast<size_t>(i) * n + j) * n + k) * 3;
        f(k / float(n - 1), j / float(n - 1), i / float(n - 1), cell);
      }
  return cube;
}

Cube Identity(int n) {
  return MakeCube(n, [](float r, float g, float b, float *c) {
    c[0] = r;
    c[1] = g;
    c[2] = b;
  });
}

const float *Cell(const Cube &cube, int n, int k, int j, int i) {
  return cube.data() + ((static_cast<size_t>(i) * n + j) * n + k) * 3;
}

// A picture of every 16-bit step of 4099 on each channel.
Picture Sweep() {
  Picture pic;
  for (int r = 0; r <= 65535; r += 4099)
    for (int g = 0; g <= 65535; g += 8191)
      for (int b = 0; b <= 65535; b += 12011) pic.insert(pic.end(), {(unsigned short)r, (unsigned short)g,
                                                                     (unsigned short)b});
  pic.insert(pic.end(), {65535, 65535, 65535});
  return pic;
}

// Grades with every adjustment neutral except the given (argument number,
// value) pairs; argument numbers as in the function's list (5 brightness ..
// 62 foliage protection, 31 the sector colour model).
Cube Grade(const Cube &in, int n, float strength, std::initializer_list<std::pair<int, float>> changes,
           int model = 1) {
  float a[63];
  for (float &v : a) v = 0.5f;
  a[8] = 0.0f;   // midtone flattening
  a[9] = 1.0f;   // white level
  a[10] = 0.0f;  // black level
  for (int t : {16, 22, 28}) a[t] = 0.35385185f;
  for (int p = 56; p <= 62; ++p) a[p] = 0.0f;
  for (const auto &c : changes) a[c.first] = c.second;
  Cube out(in.size(), 7.0f);
  MP_calcLUTtoLUTCalc(n, in.data(), out.data(), strength, a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                      a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26],
                      a[27], a[28], a[29], a[30], model, a[32], a[33], a[34], a[35], a[36], a[37], a[38], a[39],
                      a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47], a[48], a[49], a[50], a[51], a[52],
                      a[53], a[54], a[55], a[56], a[57], a[58], a[59], a[60], a[61], a[62]);
  return out;
}

void ExpectCell(const Cube &cube, int n, int k, int j, int i, float r, float g, float b, float tol = 1e-5f) {
  const float *c = Cell(cube, n, k, j, i);
  EXPECT_NEAR(c[0], r, tol);
  EXPECT_NEAR(c[1], g, tol);
  EXPECT_NEAR(c[2], b, tol);
}

}  // namespace

TEST_F(ColourCube, IdentityCubeChangesAChannelByAtMostOneUnit) {
  for (int n : {2, 17, 33}) {
    SCOPED_TRACE(n);
    const Cube cube = Identity(n);
    const Picture before = Sweep();
    Picture pic = before;
    MP_calcLUTtoImage(static_cast<int>(pic.size() / 3), 1, n, cube.data(), 0, pic.data());
    for (size_t i = 0; i < pic.size(); ++i) ASSERT_LE(std::abs(int(pic[i]) - int(before[i])), 1) << i;
    EXPECT_EQ(pic.back(), 65535) << "65535 takes the last cell with fraction 0";
  }
}

TEST_F(ColourCube, AppliesLinearAndInvertingCubesByHand) {
  // Each output channel linear in the inputs: trilinear interpolation is exact.
  const int n = 5;
  const Cube linear = MakeCube(n, [](float r, float g, float b, float *c) {
    c[0] = 0.2f + 0.5f * b;
    c[1] = 0.5f * r + 0.25f * g;
    c[2] = 1.0f - g;
  });
  Picture pic = {16384, 32768, 49152, 65535, 0, 65535, 0, 65535, 0};
  MP_calcLUTtoImage(3, 1, n, linear.data(), 0, pic.data());
  const double expect[9] = {0.2 + 0.5 * 49152 / 65535.0, 0.5 * 16384 / 65535.0 + 0.25 * 32768 / 65535.0,
                            1 - 32768 / 65535.0,         0.7,
                            0.5,                         1.0,
                            0.2,                         0.25,
                            0.0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(pic[i], expect[i] * 65535, 1.5) << i;

  // An inverting cube with values beyond 0..1 at its ends: clamped.
  const Cube invert = MakeCube(3, [](float r, float g, float b, float *c) {
    c[0] = 1.2f - 1.4f * r;
    c[1] = 1.0f - g;
    c[2] = 1.0f - b;
  });
  pic = {0, 0, 0, 65535, 65535, 65535};
  MP_calcLUTtoImage(1, 2, 3, invert.data(), 0, pic.data());
  EXPECT_EQ(pic, (Picture{65535, 65535, 65535, 0, 0, 0}));
}

TEST_F(ColourCube, LayerMethodCombinesTheLookupWithThePixel) {
  const Cube half = MakeCube(3, [](float r, float g, float b, float *c) {
    c[0] = r * 0.5f;
    c[1] = g * 0.5f;
    c[2] = b * 0.5f;
  });
  Picture pic = {40000, 20000, 60000}, plain = pic;
  MP_calcLUTtoImage(1, 1, 3, half.data(), 0, plain.data());
  EXPECT_NEAR(plain[0], 20000, 1);
  for (int method : {1, 5, 30}) {
    SCOPED_TRACE(method);
    Picture mixed = pic;
    MP_calcLUTtoImage(1, 1, 3, half.data(), method, mixed.data());
    const float inv = 1.0f / 65535.0f;
    const MP_Color3 own{pic[0] * inv, pic[1] * inv, pic[2] * inv};
    const MP_Color3 looked{plain[0] * inv, plain[1] * inv, plain[2] * inv};
    const MP_Color3 want = MP_calcLayerMethodColor(own, looked, method);
    EXPECT_NEAR(mixed[0], MP_clampUnitF(want.r) * 65535, 2);
    EXPECT_NEAR(mixed[1], MP_clampUnitF(want.g) * 65535, 2);
    EXPECT_NEAR(mixed[2], MP_clampUnitF(want.b) * 65535, 2);
  }
}

TEST_F(ColourCube, StrengthZeroGivesTheIdentityAndNeutralGradingTheClampedInput) {
  const int n = 9;
  const Cube wild = MakeCube(n, [](float r, float g, float b, float *c) {
    c[0] = 1.3f * g - 0.2f;
    c[1] = 0.5f + 0.8f * (b - r);
    c[2] = r * r;
  });
  const Cube identity = Identity(n);
  const Cube none = Grade(wild, n, 0.0f, {{5, 0.9f}, {13, 0.2f}, {33, 0.8f}, {57, 0.5f}, {17, 0.1f}});
  for (size_t i = 0; i < none.size(); ++i) ASSERT_NEAR(none[i], identity[i], 1e-6) << i;

  for (int model : {0, 1}) {
    const Cube same = Grade(wild, n, 1.0f, {}, model);
    for (size_t i = 0; i < same.size(); ++i) {
      const float clamped = wild[i] < 0.0f ? 0.0f : (wild[i] > 1.0f ? 1.0f : wild[i]);
      ASSERT_NEAR(same[i], clamped, 1e-6) << i;
    }
  }
}

TEST_F(ColourCube, GradingStepsByHand) {
  const int n = 3;  // cell 1 is 0.5 on its axis
  const Cube id = Identity(n);
  // Brightness 1: u = 0.75 V0, mid grey 0.5 -> 0.625 * 0.5 + 0.375.
  ExpectCell(Grade(id, n, 1.0f, {{5, 1.0f}}), n, 1, 1, 1, 0.6875f, 0.6875f, 0.6875f);
  // Brightness 0: u = V0^2, mid grey -> 0.125; black stays black.
  const Cube dark = Grade(id, n, 1.0f, {{5, 0.0f}});
  ExpectCell(dark, n, 1, 1, 1, 0.125f, 0.125f, 0.125f);
  ExpectCell(dark, n, 0, 0, 0, 0.0f, 0.0f, 0.0f);
  // Strength 0.25: both mixes take sqrt(0.25); the brightened grey moves half way.
  ExpectCell(Grade(id, n, 0.25f, {{5, 1.0f}}), n, 1, 1, 1, 0.59375f, 0.59375f, 0.59375f);
  // Saturation 0: every channel becomes the mean.
  ExpectCell(Grade(id, n, 1.0f, {{7, 0.0f}}), n, 2, 0, 0, 0.333333f, 0.333333f, 0.333333f);
  // Contrast 1: on (1, 0.5, 0) V0 = 1, d4 = 0: unchanged; on (0.5, 0.5, 0)
  // d4 = 1, u = 1: (x - 0.5) + x.
  const Cube contrast = Grade(id, n, 1.0f, {{6, 1.0f}});
  ExpectCell(contrast, n, 2, 1, 0, 1.0f, 0.5f, 0.0f);
  ExpectCell(contrast, n, 1, 1, 0, 0.5f, 0.5f, 0.0f);
  ExpectCell(Grade(id, n, 1.0f, {{6, 0.75f}}), n, 1, 0, 0, 0.5f, 0.0f, 0.0f);
  // Red balance 1 on mid grey: R^0.5, G^1.5, B^1.5 (shadows and highlights
  // run with their neutral values and change nothing).
  ExpectCell(Grade(id, n, 1.0f, {{13, 1.0f}}), n, 1, 1, 1, 0.707107f, 0.353553f, 0.353553f);
  // Shadow brightness 1 on (0.5, 0.5, 0.5): v = 0.25, g = 2.5: x (1 + 0.25 * 1.5).
  ExpectCell(Grade(id, n, 1.0f, {{11, 1.0f}}), n, 1, 1, 1, 0.6875f, 0.6875f, 0.6875f);
  // Highlight protection 1 under saturation 0: the bright red (V0 = 1) is
  // held fully, the half red (V0 = 0.5) half way back from its grey 1/6.
  const Cube held = Grade(id, n, 1.0f, {{7, 0.0f}, {56, 1.0f}});
  ExpectCell(held, n, 2, 0, 0, 1.0f, 0.0f, 0.0f);
  ExpectCell(held, n, 1, 0, 0, 0.333333f, 0.083333f, 0.083333f);
  // Shadow protection 1 holds brightened mid grey half way: 0.5 * 0.5 + 0.5 * 0.6875.
  ExpectCell(Grade(id, n, 1.0f, {{5, 1.0f}, {58, 1.0f}}), n, 1, 1, 1, 0.59375f, 0.59375f, 0.59375f);
}

TEST_F(ColourCube, GreyPassesTheHueSectorsUnchanged) {
  const int n = 17;
  const Cube id = Identity(n);
  for (int model : {0, 1}) {
    SCOPED_TRACE(model);
    // Sector 1 (reds, where grey falls) turned, saturated and contrasted.
    const Cube graded = Grade(id, n, 1.0f, {{32, 0.8f}, {33, 0.9f}, {34, 0.7f}, {35, 0.9f}}, model);
    for (int g = 0; g < n; ++g) {
      const float v = g / float(n - 1);
      ExpectCell(graded, n, g, g, g, v, v, v, 2e-6f);
    }
    // A saturated red of the same sector does change.
    const float *red = Cell(graded, n, 16, 0, 0);
    EXPECT_GT(std::fabs(red[0] - 1.0f) + red[1] + red[2], 0.05f);
  }
}

TEST(ColourCubeRules, TemperatureAndSkyProtection) {
  float r, g, b;
  MP_LUTTemperatureExponents(0.35385185f, &r, &g, &b);
  EXPECT_EQ(r, 1.0f);
  EXPECT_EQ(g, 1.0f);
  EXPECT_EQ(b, 1.0f);
  MP_LUTTemperatureExponents(0.0f, &r, &g, &b);  // warm
  EXPECT_NEAR(r, 1.4f, 1e-6);
  EXPECT_NEAR(g, 1.05f, 1e-6);
  EXPECT_NEAR(b, 0.7f, 1e-6);
  MP_LUTTemperatureExponents(1.0f, &r, &g, &b);  // cold
  EXPECT_NEAR(r, 0.3f, 1e-6);
  EXPECT_NEAR(g, 0.88f, 1e-6);
  EXPECT_NEAR(b, 1.6f, 1e-6);

  EXPECT_EQ(MP_LUTSkyProtection(0.47999996f, 1.0f), 0.0f);
  EXPECT_EQ(MP_LUTSkyProtection(0.718f, 1.0f), 0.0f);
  EXPECT_EQ(MP_LUTSkyProtection(0.47f, 1.0f), 0.0f);
  EXPECT_EQ(MP_LUTSkyProtection(0.75f, 1.0f), 0.0f);
  EXPECT_NEAR(MP_LUTSkyProtection(0.599f, 0.64f), 0.8f, 1e-6);
  EXPECT_LT(MP_LUTSkyProtection(0.55f, 0.64f), 0.8f);
}

TEST_F(ColourCube, NullBuffersWriteNothingAndTimingLinesFollowTheLogSwitch) {
  const Cube id = Identity(3);
  Cube out(id.size(), 7.0f);
  MP_calcLUTtoLUTCalc(3, nullptr, out.data(), 1, 0.5f, 0.5f, 0.5f, 0, 1, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                      0.35385185f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                      0.35385185f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                      0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0,
                      0, 0);
  EXPECT_EQ(out, Cube(id.size(), 7.0f));
  Picture pic = {1, 2, 3};
  MP_calcLUTtoImage(1, 1, 3, nullptr, 0, pic.data());
  MP_calcLUTtoImage(1, 1, 1, id.data(), 0, pic.data());  // fewer than two cells
  EXPECT_EQ(pic, (Picture{1, 2, 3}));

  MP_UI_SetLogOutput(1);
  testing::internal::CaptureStdout();
  Grade(id, 3, 1.0f, {});
  MP_calcLUTtoImage(1, 1, 3, id.data(), 0, pic.data());
  const std::string on = testing::internal::GetCapturedStdout();
  EXPECT_NE(on.find(" ms MP_calcLUTtoLUTCalc \r\n"), std::string::npos) << on;
  EXPECT_NE(on.find(" ms MP_calcLUTtoImage \r\n"), std::string::npos) << on;
  MP_UI_SetLogOutput(0);
  testing::internal::CaptureStdout();
  Grade(id, 3, 1.0f, {});
  MP_calcLUTtoImage(1, 1, 3, id.data(), 0, pic.data());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  MP_UI_SetLogOutput(1);
}
