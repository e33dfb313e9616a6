// Soft contrast, soft detail and soft contour on pictures with known
// answers: uniform greys (the blurred plane equals the pixel's own value),
// hand-worked contour levels, neutral strengths, and the buffered entries of
// the tone mapping.

#include "engine/filters/smoothcontrast/soft_contrast.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/progress_hook.h"
#include "engine/engine.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

// "Glättung" g, strength slider v, the curve at 1, no blend, full opacity,
// no geometry.
std::unique_ptr<MP_Params> SoftRecord(float g, float v) {
  auto p = Record(0.0f, v);
  p->p[0][0] = g;
  return p;
}

Picture Greys(const std::vector<uint16_t>& levels) {
  Picture pic;
  for (uint16_t v : levels) pic.insert(pic.end(), {v, v, v});
  return pic;
}

// Plane value of a grey g with the record's 14-bit weights, shifted to 15 bits.
int GreyPlane(const MP_Params& p, int g) {
  const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
            wb = static_cast<int>(p.lumb * 16384.0f);
  return (wr * g + wg * g + wb * g) >> 15;
}

double Overlay(double L, double P) { return L < 0.5 ? 2.0 * L * P : 1.0 - 2.0 * (1.0 - L) * (1.0 - P); }

class SoftContrastTest : public EngineFixture {
 protected:
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetLuminanceAutoPerPixel(0);
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
};

}  // namespace

TEST_F(SoftContrastTest, RadiiAreFractionsOfTheLongerSide) {
  EXPECT_EQ(MP_softContrastRadius(1000, 600, 0.75f), 186);  // 2 x trunc(1000 x 0.1875 x 0.5)
  EXPECT_EQ(MP_softContrastRadius(600, 1000, 0.0f), 0);
  EXPECT_EQ(MP_softDetailRadius(1000, 600, 0.4f), 110);     // 2 x trunc(1000 x 0.11 x 0.5)
  EXPECT_EQ(MP_softDetailRadius(1000, 600, 0.0f), 10);
  EXPECT_EQ(MP_softContourRadius(1000, 600, 0.498f), 74);   // 2 x trunc(1000 x 0.0749 x 0.5)
  EXPECT_EQ(MP_softContourRadius(1, 1, 1.0f), 0);
}

TEST_F(SoftContrastTest, ContourLevelsOnHandWorkedRows) {
  struct Case {
    std::vector<uint16_t> row;
    bool negative;
    std::vector<int16_t> want;
  };
  const Case cases[] = {
      {{0, 100, 200}, false, {1, 16384, 32767}},         // darker, balanced, brighter
      {{0, 100, 200}, true, {32766, 16383, 0}},          // inverted levels
      {{10, 10, 11}, false, {16384, 16384, 32767}},      // mean differences of -1/2 and 1/2 truncate to 0
      {{500}, false, {16384}},                           // no neighbours: the middle value
      {{500}, true, {16383}},
      {{7, 7, 7, 7, 7, 7, 7, 7, 7}, false, {16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384, 16384}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row.size() << " pixels, negative " << c.negative);
    const Picture pic = Greys(c.row);
    std::vector<int16_t> plane(c.row.size(), -5);
    MP_softContourPlane(pic.data(), static_cast<int>(c.row.size()), 1, c.negative, plane.data());
    EXPECT_EQ(plane, c.want);
  }
  // A flat picture: 16384 everywhere, whatever its size.
  const Picture flat = TestPictures::Uniform(13, 9, 4000, 5000, 6000);
  std::vector<int16_t> plane(13 * 9, 0);
  MP_softContourPlane(flat.data(), 13, 9, false, plane.data());
  for (int16_t v : plane) ASSERT_EQ(v, 16384);
}

TEST_F(SoftContrastTest, NeutralStrengthsKeepEveryValue) {
  const int w = 23, h = 17;
  const Picture src = TestPictures::Noise(w, h, 9, 0, 65535);
  for (int masked = 0; masked < 2; ++masked) {
    auto c = SoftRecord(0.75f, 0.5f);
    auto d = SoftRecord(0.4f, 0.5f);
    if (masked) c->p[3][1] = d->p[3][1] = 99.0f;
    const Picture contrast = RunKernel(MP_calcPixelSoftContrast, w, h, src, *c);
    const Picture detail = RunKernel(MP_calcPixelSoftDetail, w, h, src, *d);
    if (!masked) {
      EXPECT_EQ(contrast, src);
      EXPECT_EQ(detail, src);
    }
    auto k = SoftRecord(0.5f, 0.5f);
    if (masked) k->p[3][1] = 99.0f;
    const Picture contour = RunKernel(MP_calcPixelSoftContour, w, h, src, *k);
    // Through the fraction conversion: equal or one below.
    for (const Picture* got : {&contrast, &detail, &contour})
      for (size_t i = 0; i < src.size(); ++i) ASSERT_TRUE((*got)[i] <= src[i] && (*got)[i] + 1 >= src[i]) << i;
  }
}

TEST_F(SoftContrastTest, UniformGreysFollowTheGainFormulas) {
  // "Glättung" 0 on a small picture: no blur, so the plane is the pixel's own
  // plane value P and the gain depends on the grey alone.
  const int w = 12, h = 8;
  for (uint16_t grey : {uint16_t(8000), uint16_t(30000), uint16_t(50000)}) {
    const Picture src = TestPictures::Uniform(w, h, grey, grey, grey);
    for (float v : {0.75f, 0.25f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "grey " << grey << " v " << v);
      auto p = SoftRecord(0.0f, v);
      const Picture out = RunKernel(MP_calcPixelSoftContrast, w, h, src, *p);
      const double s = v * 8.0 - 4.0, a = std::fabs(s);
      const double L = grey * (static_cast<double>(p->lumr) + p->lumg + p->lumb) / 65535.0;
      int plane = GreyPlane(*p, grey);
      if (s < 0) plane = 32767 - plane;
      const double A = std::max(0.0, 1.0 - a + a * Overlay(L, plane / 32767.0) / (L + 0.001));
      EXPECT_NEAR(out[0], std::min(65535.0, grey * A), 1.5);
    }
    for (float v : {0.75f, 0.0f}) {
      SCOPED_TRACE(testing::Message() << "detail, grey " << grey << " v " << v);
      auto p = SoftRecord(0.0f, v);  // radius 2 x trunc(12 x 0.01 x 0.5) = 0
      const Picture out = RunKernel(MP_calcPixelSoftDetail, w, h, src, *p);
      const double s = v * 2.0 - 1.0;
      const double L = grey * (static_cast<double>(p->lumr) + p->lumg + p->lumb) / 65535.0;
      const double V = 1.0 - s + s * std::sqrt(L / (GreyPlane(*p, grey) / 32767.0 + 0.001));
      EXPECT_NEAR(out[0], grey * V, 1.5);
    }
  }
}

TEST_F(SoftContrastTest, DetailAndContourFollowTheSurroundings) {
  // A bright square on a mid grey: soft detail with a positive strength
  // brightens the square (brighter than its blurred surroundings) and darkens
  // the grey around it.
  const int w = 40, h = 40;
  Picture src = TestPictures::Uniform(w, h, 20000, 20000, 20000);
  for (int y = 16; y < 24; ++y)
    for (int x = 16; x < 24; ++x)
      for (int c = 0; c < 3; ++c) src[(static_cast<size_t>(y) * w + x) * 3 + c] = 40000;
  const size_t inside = (static_cast<size_t>(20) * w + 17) * 3, outside = (static_cast<size_t>(20) * w + 14) * 3;
  auto d = SoftRecord(0.2f, 1.0f);
  const Picture detail = RunKernel(MP_calcPixelSoftDetail, w, h, src, *d);
  EXPECT_GT(detail[inside], 40000);
  EXPECT_LT(detail[outside], 20000);

  // Soft contour on a step edge: the bright side next to the edge (level
  // 32767) brightens, the dark side next to it (level 1) darkens.
  Picture edge;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t v = x < w / 2 ? 20000 : 40000;
      edge.insert(edge.end(), {v, v, v});
    }
  auto k = SoftRecord(0.0f, 0.75f);
  const Picture contour = RunKernel(MP_calcPixelSoftContour, w, 10, edge, *k);
  EXPECT_GT(contour[(static_cast<size_t>(5) * w + w / 2 + 1) * 3], 40000);
  EXPECT_LT(contour[(static_cast<size_t>(5) * w + w / 2 - 2) * 3], 20000);
}

TEST_F(SoftContrastTest, BufferedEntriesMatchTheMainOnes) {
  const int w = 31, h = 19;
  const Picture src = TestPictures::Noise(w, h, 14, 2000, 63000);
  std::vector<uint16_t> plane(static_cast<size_t>(w) * h), map(src.size()), temp(src.size());
  struct Variant {
    const char* name;
    Kernel main;
    int (*buffered)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short*,
                    unsigned short*, unsigned short*);
    int (*stage)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short*, unsigned short*,
                 unsigned short*);
  };
  const Variant variants[] = {
      {"contrast", MP_calcPixelSoftContrast, MP_calcPixelSoftContrastWithBuffers, MP_calcSoftContrastBuffered},
      {"detail", MP_calcPixelSoftDetail, MP_calcPixelSoftDetailWithBuffers, MP_calcSoftDetailBuffered}};
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    auto p = SoftRecord(0.3f, 0.8f);
    const Picture want = RunKernel(v.main, w, h, src, *p);
    EXPECT_NE(want, src);
    Picture image = src;
    auto q = SoftRecord(0.3f, 0.8f);
    ASSERT_EQ(v.buffered(w, h, nullptr, image.data(), 6, 6, q.get(), plane.data(), map.data(), temp.data()), 0);
    EXPECT_EQ(image, want);
    Picture staged(src.size(), 0);
    Picture in = src;
    auto r = SoftRecord(0.3f, 0.8f);
    ASSERT_EQ(v.stage(w, h, in.data(), staged.data(), 6, 6, r.get(), plane.data(), map.data(), temp.data()), 0);
    EXPECT_EQ(staged, want);
    Picture inPlace = src;
    auto t = SoftRecord(0.3f, 0.8f);
    ASSERT_EQ(v.main(w, h, inPlace.data(), inPlace.data(), 6, 6, t.get()), 0);
    EXPECT_EQ(inPlace, want);

    // Missing buffers: -1, the image untouched.
    Picture untouched = src;
    EXPECT_EQ(v.buffered(w, h, nullptr, untouched.data(), 6, 6, q.get(), nullptr, map.data(), temp.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(v.buffered(w, h, nullptr, untouched.data(), 6, 6, q.get(), plane.data(), nullptr, temp.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(untouched, src);
  }
  // Soft detail also needs its temporary.
  Picture image = src;
  auto q = SoftRecord(0.3f, 0.8f);
  EXPECT_EQ(MP_calcPixelSoftDetailWithBuffers(w, h, nullptr, image.data(), 6, 6, q.get(), plane.data(), map.data(),
                                              nullptr),
            MP_OUTOFMEMORY);
  EXPECT_EQ(image, src);
}

TEST_F(SoftContrastTest, ProgressScratchGeometryAndPanorama) {
  const int w = 16, h = 70;
  const Picture src = TestPictures::Noise(w, h, 3, 2000, 63000);
  // Soft contrast reports its full share at the end, and also when it
  // cannot have its planes.
  MP_SetProgressTriple(-1, 0.1f, 0.2f);
  auto p = SoftRecord(0.5f, 0.8f);
  RunKernel(MP_calcPixelSoftContrast, w, h, src, *p);
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.3f);
  MP_SetProgressTriple(-1, 0.3f, 0.2f);
  MP_ArmScratchBufferFailure(0);
  Picture in = src, out(src.size(), 7);
  EXPECT_EQ(MP_calcPixelSoftContrast(w, h, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcPixelSoftDetail(w, h, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  MP_ArmScratchBufferFailure(-1);
  for (uint16_t v : out) ASSERT_EQ(v, 7);
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.5f);

  // Outside the geometry the source stays exactly; in panorama mode the
  // blur wraps and the result is still defined.
  for (Kernel k : {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail, MP_calcPixelSoftContour}) {
    auto g = SoftRecord(0.3f, 0.9f);
    AddGeometrySet(*g, 0.2f, 0.5f, 0.15f, 0.6f);
    const Picture limited = RunKernel(k, w, h, src, *g);
    for (int y = 0; y < h; ++y)
      for (int x = w / 2; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
          ASSERT_EQ(limited[i], src[i]) << x << "," << y;
        }
    MP_UI_SetPanoramaMode(1);
    auto q = SoftRecord(0.3f, 0.9f);
    EXPECT_NE(RunKernel(k, w, h, src, *q), src);
    MP_UI_SetPanoramaMode(0);
  }
  // Odd sizes and values held to range.
  for (Kernel k : {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail, MP_calcPixelSoftContour}) {
    const Picture one = TestPictures::Uniform(1, 1, 100, 200, 300);
    auto q = SoftRecord(NAN, NAN);
    RunKernel(k, 1, 1, one, *q);
    auto r = SoftRecord(5.0f, -3.0f);
    RunKernel(k, 1, 9, TestPictures::Noise(1, 9, 2, 0, 65535), *r);
  }
}

TEST_F(SoftContrastTest, DispatcherRunsThemByName) {
  const int w = 10, h = 6;
  const Picture src = TestPictures::Noise(w, h, 1, 2000, 63000);
  for (const char* name : {"MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail", "MP_calcPixelSoftContour"}) {
    SCOPED_TRACE(name);
    auto p = SoftRecord(0.3f, 0.9f);
    Picture in = src, out(src.size(), 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(name, w, h, nullptr, out.data(), 6, 6, p.get(), -1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelCPU(name, w, h, in.data(), out.data(), 6, 6, p.get(), -1, 0, 1), 0);
    EXPECT_NE(out, src);
  }
}
