// The dust overlay with a full 512 x 512 test sheet: one particle's square
// where only the first shape holds dust, darkening to black and lightening
// towards white, particles 0 and 16 sharing a shape, reproducible
// positions, the source left alone with separate buffers, and a sheet that
// is too small.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/nature/structure_overlay.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/nature/structure_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int kSlot = 61;
constexpr int W = 200, H = 100;

class StructureDust : public EngineFixture {
 protected:
  void TearDown() override {
    MP_UI_ReleaseTexture(kSlot);
    EngineFixture::TearDown();
  }
  // A sheet whose first cell is dust of green `v` throughout; the other
  // fifteen cells are clear.
  static void FirstCellOnly(uint16_t v) {
    TextureTest::Put16(kSlot, 512, 512, [v](int x, int y, int) {
      return static_cast<uint16_t>(x < 128 && y < 128 ? v : 65535);
    });
  }
  // n particles of side 20 (Größe 0.5 on a 200 pixel wide picture:
  // s = 200 x 0.5 / 640, N = (int)(s x 128)).
  static MP_Params Dust(int particles, float intensity) {
    MP_Params p = StructureTest::Record(StructureTest::Find(MP_calcPixelStructureDust));
    p.p[1][0] = (static_cast<float>(particles - 1) + 0.5f) / 127.0f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = intensity;
    p.p[5][0] = p.p[5][1] = 0.5f;
    return p;
  }
};

int Changed(const Picture& out, const Picture& source) {
  int n = 0;
  for (size_t i = 0; i < out.size(); i += 3) n += out[i] != source[i] ? 1 : 0;
  return n;
}

// "Intensität" 1 turns a texel of v = 0 black; "Intensität" 0 lightens a
// channel to min(65535, channel + 65000 - v). One particle: a square of at
// most 20 x 20 pixels (less where it is clipped at the border), all of it
// changed, nothing outside it.
TEST_F(StructureDust, OneParticleDarkensOrLightensItsSquare) {
  FirstCellOnly(0);
  struct Case {
    float intensity;
    uint16_t inside;
  } cases[] = {{1.0f, 0}, {0.0f, 300 + 65000}};
  const Picture source = TestPictures::Uniform(W, H, 300, 300, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intensity);
    int result = 0;
    const Picture out = RunKernel(MP_calcPixelStructureDust, W, H, source, Dust(1, c.intensity), false, &result);
    ASSERT_EQ(result, MP_SUCCESS);
    int x0 = W, x1 = -1, y0 = H, y1 = -1, count = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const size_t i = (static_cast<size_t>(y) * W + x) * 3;
        if (out[i] == 300) continue;
        ASSERT_EQ(out[i], c.inside) << x << "," << y;
        ASSERT_EQ(out[i + 2], c.inside);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        ++count;
      }
    ASSERT_GT(count, 0);
    EXPECT_LE(x1 - x0 + 1, 20);
    EXPECT_LE(y1 - y0 + 1, 20);
    EXPECT_EQ(count, (x1 - x0 + 1) * (y1 - y0 + 1)) << "a full square";
  }
}

// With only the first shape holding dust, particles 1..15 draw nothing and
// particle 16 uses the first shape again.
TEST_F(StructureDust, ParticlesSixteenApartShareTheirShape) {
  FirstCellOnly(0);
  const Picture source = TestPictures::Uniform(W, H, 30000, 30000, 30000);
  const int sixteen = Changed(RunKernel(MP_calcPixelStructureDust, W, H, source, Dust(16, 1.0f)), source);
  const int one = Changed(RunKernel(MP_calcPixelStructureDust, W, H, source, Dust(1, 1.0f)), source);
  const int seventeen = Changed(RunKernel(MP_calcPixelStructureDust, W, H, source, Dust(17, 1.0f)), source);
  EXPECT_EQ(sixteen, one);
  EXPECT_GT(seventeen, one);
  EXPECT_LE(seventeen, 2 * 400);
}

// Equal settings land the particles at the same places; another "Zufall"
// elsewhere. With separate buffers the source is not written.
TEST_F(StructureDust, SeededPositionsAndAnUntouchedSource) {
  StructureTest::PutDustSheet(kSlot);
  const Picture source = TestPictures::Noise(W, H, 21);
  MP_Params p = Dust(128, 1.0f);
  const Picture a = RunKernel(MP_calcPixelStructureDust, W, H, source, p);
  const Picture b = RunKernel(MP_calcPixelStructureDust, W, H, source, p);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, source);
  p.p[4][0] = 0.25f;
  EXPECT_NE(RunKernel(MP_calcPixelStructureDust, W, H, source, p), a);

  Picture src = source, dst(source.size(), 7);
  ASSERT_EQ(MP_calcPixelStructureDust(W, H, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(src, source);
  // Outside the particles the destination holds the picture, not its old
  // content: the same as in place.
  Picture inPlace = source;
  ASSERT_EQ(MP_calcPixelStructureDust(W, H, inPlace.data(), inPlace.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(dst, inPlace);
}

// "Größe" 0 draws nothing: the masked path gives the source blended with
// itself.
TEST_F(StructureDust, NoSizeBlendsThePictureWithItself) {
  StructureTest::PutDustSheet(kSlot);
  const Picture source = TestPictures::Noise(W, H, 22);
  MP_Params p = Dust(128, 1.0f);
  p.p[2][0] = 0.0f;
  FilterTest::SetLayer(p, 6, 0, 50.0f);
  const Picture out = RunKernel(MP_calcPixelStructureDust, W, H, source, p);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], source[i], 1) << i;
}

// The shape table reads the whole grid: a smaller sheet is refused like an
// empty slot.
TEST_F(StructureDust, SheetSmallerThanTheGridIsNotUsed) {
  TextureTest::Put16(kSlot, 256, 512, [](int, int, int) { return uint16_t(0); });
  const Picture source = TestPictures::Noise(W, H, 23);
  int result = 0;
  testing::internal::CaptureStderr();
  const Picture out = RunKernel(MP_calcPixelStructureDust, W, H, source, Dust(128, 1.0f), false, &result);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NOTEXTURE);
  EXPECT_EQ(out, source);
  EXPECT_NE(log.find("slot 61"), std::string::npos) << log;
}

}  // namespace
