#include "engine/filters/smoothcontrast/bokeh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/engine.h"
#include "tests/engine/filters/smoothcontrast/bokeh_shapes.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

struct NamedKernel {
  const char* name;
  Kernel run;
  bool light;
};
const NamedKernel kKernels[] = {{"MP_calcPixelBokehBlur", MP_calcPixelBokehBlur, false},
                                {"MP_calcPixelBokehLight", MP_calcPixelBokehLight, true}};

// Rows: 0 "Typ", 1 "Unschärfe", 2 "Winkel", 3 "Leuchten", 4 "Sättigung",
// 5 "Präzision", combo 6, geometry 7 (defaults of the operators).
std::unique_ptr<MP_Params> BokehRecord(bool light) {
  auto p = Record(0.0f, 0.5f);
  std::memset(p->p, 0, sizeof(p->p));
  p->p[0][0] = 0.0f;
  p->p[1][0] = 0.5f;
  p->p[2][0] = 0.5f;
  p->p[3][0] = light ? 0.625f : 0.25f;
  p->p[4][0] = 0.5f;
  p->p[5][0] = 0.5f;
  p->p[6][1] = 100.0f;
  return p;
}

// Dark street scene with a few small bright lights.
Picture NightLights(int w, int h) {
  Picture pic = TestPictures::Noise(w, h, 5, 0, 1500);
  for (size_t i = 0; i < pic.size(); i += 3) {
    pic[i] = static_cast<uint16_t>(pic[i] + 2500);
    pic[i + 1] = static_cast<uint16_t>(pic[i + 1] + 2000);
    pic[i + 2] = static_cast<uint16_t>(pic[i + 2] + 4000);
  }
  const struct {
    double x, y;
    uint16_t r, g, b;
  } lights[] = {{0.2, 0.3, 65535, 52000, 20000}, {0.45, 0.6, 65535, 65535, 60000}, {0.7, 0.25, 30000, 50000, 65535},
                {0.82, 0.7, 65535, 30000, 20000}, {0.3, 0.75, 50000, 65535, 30000}, {0.6, 0.45, 65535, 60000, 40000}};
  for (const auto& l : lights)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = static_cast<int>(l.x * w) + dx, y = static_cast<int>(l.y * h) + dy;
        uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
        px[0] = l.r;
        px[1] = l.g;
        px[2] = l.b;
      }
  return pic;
}

class BokehTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    const auto disc = BokehShapes::Disc(64);
    BokehShapes::Install(68, disc, 64, 64);
    BokehShapes::Install(660, disc, 64, 64);
  }
  void TearDown() override {
    for (int slot : {68, 69, 70, 99, 660, 661, 677}) MP_UI_ReleaseTexture(slot);
    EngineFixture::TearDown();
  }
};

}  // namespace

TEST_F(BokehTest, TypeChoosesTheShapeSlot) {
  const struct {
    float f;
    int blur, light;
  } cases[] = {{0.0f, 68, 660}, {1.0f, 99, 677}, {0.5f, 83, 668}, {NAN, 68, 660}, {2.0f, 99, 677}};
  for (const auto& c : cases) {
    auto p = BokehRecord(false);
    p->p[0][0] = c.f;
    EXPECT_EQ(MP_bokehShapeSlot(p.get(), false), c.blur) << c.f;
    EXPECT_EQ(MP_bokehShapeSlot(p.get(), true), c.light) << c.f;
  }
}

TEST_F(BokehTest, ShapeMaskOfATinyShape) {
  // 3 x 2 shape with green high bytes 0, 200, 10 / 5, 255, 8: turned by 180
  // degrees the mask rows read 8, 255, 5 and 10, 200, 0; values from 9 on
  // count for the first and last columns.
  const uint8_t greens[6] = {0, 200, 10, 5, 255, 8};
  uint16_t shape[18] = {};
  for (int i = 0; i < 6; ++i) shape[i * 3 + 1] = static_cast<uint16_t>(greens[i] << 8 | 0x7F);
  uint8_t mask[13];
  std::memset(mask, 0xEE, sizeof(mask));
  MP_calcBokehShapeMask(shape, mask, 3, 2);
  const uint8_t want[12] = {8, 255, 5, 10, 200, 0, 1, 0, 0xEE, 1, 1, 0xEE};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(mask[i], want[i]) << "byte " << i;
  EXPECT_EQ(mask[12], 0xEE) << "nothing past tw x (th + 2)";
  // A row without any value from 9 on: first column tw, last column 0.
  uint16_t dim[6] = {0, 8 << 8, 0, 0, 3 << 8, 0};
  uint8_t small[6];
  MP_calcBokehShapeMask(dim, small, 2, 1);
  EXPECT_EQ(small[2], 2);
  EXPECT_EQ(small[4], 0);
}

TEST_F(BokehTest, OversizedOrTallShapesAreRefused) {
  // The mask function writes nothing for shapes its byte tables cannot hold.
  std::vector<uint16_t> wide(300 * 10 * 3, 65535), tall(20 * 40 * 3, 65535);
  std::vector<uint8_t> mask(300 * 12, 0xEE);
  MP_calcBokehShapeMask(wide.data(), mask.data(), 300, 10);
  MP_calcBokehShapeMask(tall.data(), mask.data(), 20, 40);
  EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](uint8_t v) { return v == 0xEE; }));
  // Installed directly, such a shape makes the kernel refuse the run.
  const int w = 40, h = 30;
  const Picture src = NightLights(w, h);
  for (auto [sw, sh] : {std::pair{300, 10}, std::pair{20, 40}}) {
    SCOPED_TRACE(std::to_string(sw) + " x " + std::to_string(sh));
    auto* block = static_cast<uint16_t*>(std::malloc(static_cast<size_t>(sw) * sh * 6));
    std::fill_n(block, static_cast<size_t>(sw) * sh * 3, 65535);
    MP_UI_ReleaseTexture(68);
    MP_UI_SetTexture(68, sw, sh, block, 6);
    auto p = BokehRecord(false);
    EXPECT_EQ(RunKernel(MP_calcPixelBokehBlur, w, h, src, *p, MP_OUTOFMEMORY), Picture(src.size(), 7));
  }
}

TEST_F(BokehTest, EmptySlotMakesTheOperatorUnavailable) {
  const int w = 30, h = 20;
  const Picture src = NightLights(w, h);
  for (const NamedKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    auto p = BokehRecord(k.light);
    p->p[0][0] = 1.0f;  // slot 99 / 677: empty
    EXPECT_EQ(RunKernel(k.run, w, h, src, *p, MP_OUTOFMEMORY), Picture(src.size(), 7));
    uint16_t dst[3] = {7, 7, 7};
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 1, 1, nullptr, dst, 6, 6, p.get(), -1, 0, 1), MP_ZEROPOINTER);
  }
}

TEST_F(BokehTest, NeutralCasesTinyPicturesAndInPlace) {
  // "Leuchten" 0 in "Licht-Bokeh": the source.
  const int w = 48, h = 32;
  const Picture src = NightLights(w, h);
  auto p = BokehRecord(true);
  p->p[3][0] = 0.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelBokehLight, w, h, src, *p), src);
  // A picture whose working size is 0: unchanged.
  for (const NamedKernel& k : kKernels) {
    auto q = BokehRecord(k.light);
    const Picture tiny = TestPictures::Noise(3, 3, 8);
    EXPECT_EQ(RunKernel(k.run, 2, 2, Picture(tiny.begin(), tiny.begin() + 12), *q),
              Picture(tiny.begin(), tiny.begin() + 12))
        << k.name;
    // A flat picture stays flat (the working picture is flat, so is its blur).
    const Picture flat = TestPictures::Uniform(w, h, 20000, 30000, 40000);
    q = BokehRecord(k.light);
    if (!k.light) ExpectClose(RunKernel(k.run, w, h, flat, *q), flat, 2, "flat");
    // One buffer for source and destination.
    for (float opacity : {100.0f, 60.0f}) {
      auto r = BokehRecord(k.light);
      r->p[6][1] = opacity;
      auto r2 = std::make_unique<MP_Params>(*r);
      const Picture separate = RunKernel(k.run, w, h, src, *r);
      EXPECT_NE(separate, src);
      Picture inPlace = src;
      ASSERT_EQ(k.run(w, h, inPlace.data(), inPlace.data(), 6, 6, r2.get()), MP_SUCCESS);
      EXPECT_EQ(inPlace, separate) << k.name << " opacity " << opacity;
    }
  }
}

TEST_F(BokehTest, LightsBecomeShapesAndSaturationMovesTowardsGrey) {
  // One light on black: its blur is a disc of about n / v = tw k / v =
  // 64 * 0.5 * 5 = 160 full-size pixels, so the light spreads far beyond
  // its 3 x 3 pixels; with "Sättigung" at 0 the blurred colour is grey.
  const int w = 120, h = 90;
  Picture dot = TestPictures::Uniform(w, h, 0, 0, 0);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      uint16_t* px = &dot[(static_cast<size_t>(45 + dy) * w + 60 + dx) * 3];
      px[0] = 65535;
      px[1] = 20000;
      px[2] = 5000;
    }
  auto p = BokehRecord(false);
  p->p[1][0] = 0.2f;  // a disc of about 64 full-size pixels
  const Picture got = RunKernel(MP_calcPixelBokehBlur, w, h, dot, *p);
  auto lit = [&](const Picture& pic, int x, int y) { return pic[(static_cast<size_t>(y) * w + x) * 3] > 200; };
  EXPECT_TRUE(lit(got, 60 + 20, 45));
  EXPECT_TRUE(lit(got, 60, 45 - 20));
  EXPECT_FALSE(lit(got, 60 + 45, 45)) << "the disc ends";
  p->p[4][0] = 1.0f;  // b = -1: channels pushed apart; 0: grey
  p->p[4][0] = 0.0f;
  const Picture grey = RunKernel(MP_calcPixelBokehBlur, w, h, dot, *p);
  const size_t at = (static_cast<size_t>(45) * w + 70) * 3;
  EXPECT_NEAR(grey[at], grey[at + 1], 2);
  EXPECT_NEAR(grey[at], grey[at + 2], 2);
}

TEST_F(BokehTest, NightLightsRenderForALook) {
  // Renders the night scene through both operators and three shapes; with
  // LMV_RENDER_DIR set, the sheet is written there for a visual check (the
  // test asserts only that every run works).
  const int w = 360, h = 240;
  const Picture src = NightLights(w, h);
  const auto disc = BokehShapes::Disc(96), hexagon = BokehShapes::Hexagon(96), star = BokehShapes::Star(96);
  BokehShapes::Install(68, disc, 96, 96);
  BokehShapes::Install(69, hexagon, 96, 96);
  BokehShapes::Install(70, star, 96, 96);
  BokehShapes::Install(661, hexagon, 96, 96);
  // A 3 x 2 contact sheet, 8 bits per channel.
  std::vector<uint8_t> sheet(static_cast<size_t>(w) * 3 * h * 2 * 3);
  auto paste = [&](const Picture& pic, int col, int row) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
          sheet[((static_cast<size_t>(row * h + y) * w * 3) + col * w + x) * 3 + c] =
              static_cast<uint8_t>(pic[(static_cast<size_t>(y) * w + x) * 3 + c] >> 8);
  };
  paste(src, 0, 0);
  const float types[3] = {0.0f, 1.0f / 31.0f, 2.0f / 31.0f};
  for (int i = 0; i < 3; ++i) {
    auto p = BokehRecord(false);
    p->p[0][0] = types[i];
    p->p[1][0] = 0.3f;
    p->p[3][0] = 0.6f;
    paste(RunKernel(MP_calcPixelBokehBlur, w, h, src, *p), i == 0 ? 1 : (i == 1 ? 2 : 0), i == 0 ? 0 : (i == 1 ? 0 : 1));
  }
  auto p = BokehRecord(true);
  p->p[1][0] = 0.3f;
  paste(RunKernel(MP_calcPixelBokehLight, w, h, src, *p), 1, 1);
  p = BokehRecord(true);
  p->p[0][0] = 1.0f / 17.0f;
  p->p[1][0] = 0.3f;
  p->p[2][0] = 0.6f;
  paste(RunKernel(MP_calcPixelBokehLight, w, h, src, *p), 2, 1);
  const char* out = std::getenv("LMV_RENDER_DIR");
  if (out == nullptr) return;
  FILE* file = std::fopen((std::string(out) + "/bokeh_night_lights.ppm").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fprintf(file, "P6\n%d %d\n255\n", w * 3, h * 2);
  EXPECT_EQ(std::fwrite(sheet.data(), 1, sheet.size(), file), sheet.size());
  std::fclose(file);
}

TEST_F(BokehTest, GeometryOpacityShrinksTheKernel) {
  // A set of strength 0.5 over the whole picture: the working kernel has a
  // quarter of its size (g^2), so the light's disc shrinks to a quarter.
  const int w = 120, h = 90;
  Picture dot = TestPictures::Uniform(w, h, 0, 0, 0);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      std::fill_n(&dot[(static_cast<size_t>(45 + dy) * w + 60 + dx) * 3], 3, 65535);
  auto radius = [&](const Picture& pic) {
    int r = 0;
    while (60 + r + 1 < w && pic[(static_cast<size_t>(45) * w + 60 + r + 1) * 3] > 100) ++r;
    return r;
  };
  auto p = BokehRecord(false);
  p->p[1][0] = 0.3f;
  const int full = radius(RunKernel(MP_calcPixelBokehBlur, w, h, dot, *p));
  p = BokehRecord(false);
  p->p[1][0] = 0.3f;
  const float set[8] = {1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f};  // everything, strength 0.5
  std::memcpy(p->p[7], set, sizeof(set));
  const int quarter = radius(RunKernel(MP_calcPixelBokehBlur, w, h, dot, *p));
  EXPECT_GT(full, 30);
  EXPECT_NEAR(quarter, full / 4.0, 4.0);
}
