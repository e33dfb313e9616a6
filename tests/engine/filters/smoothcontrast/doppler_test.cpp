/*
 * Tests two kernels in two ways. Doppler has a closed formula, so DopplerReference recomputes it
 * in double precision and the pictures are compared within two units. Artifact removal spreads its
 * quantisation error from pixel to pixel, so its tests check properties instead: the level grid,
 * the mean, the flat areas and the pixels outside a geometry set. Blocky supplies structured input
 * for both. The artifact kernel is called with one buffer as source and destination, so the tests
 * hand it a copy whenever they need the input afterwards.
 */
#include "engine/filters/smoothcontrast/doppler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/types.h"
#include "engine/engine.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

// Doppler: "Qualität" row 0, "Schärfe" row 1, curve 2, combo 3.
std::unique_ptr<MP_Params> DopplerRecord(float quality, float sharpness) {
  auto p = Record(0.0f, sharpness);
  p->p[0][0] = quality;
  return p;
}

// RemoveArtifacts: "Korrektur" 0, "Streuung" 1, "Dither" 2, combo 3.
std::unique_ptr<MP_Params> ArtifactRecord(float correction, float spread, float dither) {
  auto p = Record(0.0f, spread);
  p->p[0][0] = correction;
  // Row 2 holds the curve for Doppler but the dither slider here, so its 256 entries are cleared
  // before the slider value goes into the first.
  std::fill_n(p->p[2], 256, 0.0f);
  p->p[2][0] = dither;
  return p;
}

Picture Blocky(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 1500);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      // Squares of 4 x 4 pixels alternate like a chessboard. Blue gets half the step, so a block
      // edge changes the hue as well as the brightness. The largest sum, 30000 + 9000 + 1500 in
      // green, stays well inside 16 bits.
      const int block = ((x / 4) + (y / 4)) % 2 ? 9000 : 0;
      px[0] = static_cast<uint16_t>(px[0] + 25000 + block);
      px[1] = static_cast<uint16_t>(px[1] + 30000 + block);
      px[2] = static_cast<uint16_t>(px[2] + 20000 + block / 2);
    }
  return pic;
}

// Doppler from its formula in double precision.
Picture DopplerReference(int w, int h, const Picture& src, const MP_Params& p, double t) {
  const double f = p.p[1][0];
  // Quality 0 gives radius 1, 0.223 gives floor(3.017) = 3 and 1 gives 10. The radius never falls
  // below 1 in that range, which keeps s above 0 for the division in the weight.
  const int r = static_cast<int>(std::floor(9 * p.p[0][0] + 1.01));
  // Sharpness sets how much distance counts. At 0, a is 0 and the whole square weighs by luminance
  // difference alone; at 1, a is 1 and the weight falls off as a full Gaussian of width r.
  const double s = (0.5 * f + 0.5) * r, a = std::pow(f, 0.75);
  Picture out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const double c[3] = {src[at] / 65535.0, src[at + 1] / 65535.0, src[at + 2] / 65535.0};
      // The centre's luminance goes through float fractions and is truncated, while the neighbours
      // use PlaneValue. The two routes can differ slightly for the same colour, so the reference
      // keeps them apart.
      const int Lc = static_cast<int>(static_cast<float>(p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]) * 65535.0f);
      double W = 0, S[3] = {0, 0, 0};
      for (int sy = std::max(0, y - r); sy <= std::min(h - 1, y + r); ++sy)
        for (int sx = std::max(0, x - r); sx <= std::min(w - 1, x + r); ++sx) {
          const uint16_t* n = &src[(static_cast<size_t>(sy) * w + sx) * 3];
          const int Ln = PlaneValue(p, n);
          // Equal luminance would give weight 0 anyway. The weight grows with the difference, so a
          // pixel is drawn towards the neighbours least like it.
          if (Ln == Lc) continue;
          const double d2 = (sx - x) * (sx - x) + (sy - y) * (sy - y);
          const double wt = std::abs(Ln - Lc) * (1 - a + a * std::exp(-d2 / (s * s)));
          W += wt;
          for (int ch = 0; ch < 3; ++ch) S[ch] += wt * n[ch];
        }
      for (int ch = 0; ch < 3; ++ch) {
        // Without any differing neighbour W stays 0 and the average would be 0 / 0, so the source
        // value stands in.
        const double avg = W > 0 ? S[ch] / W : src[at + ch];
        out[at + ch] = static_cast<uint16_t>(std::min(65535.0, (1 - t) * src[at + ch] + t * avg));
      }
    }
  return out;
}

class DopplerTest : public EngineFixture {};

}  // namespace

TEST_F(DopplerTest, DopplerFollowsItsFormulaAndKeepsUniformPictures) {
  const int w = 20, h = 14;
  const Picture src = Blocky(w, h, 1);
  // These qualities select the radii 1, 3 and 10. The last one spans 21 pixels, more than the
  // picture's width or height, so its windows are always cut at the edges.
  for (float quality : {0.0f, 0.223f, 1.0f})
    for (float sharpness : {0.0f, 0.3f, 1.0f}) {
      SCOPED_TRACE("quality " + std::to_string(quality) + " sharpness " + std::to_string(sharpness));
      auto p = DopplerRecord(quality, sharpness);
      ConstantCurve(*p, 0.7f);
      const Picture got = RunKernel(MP_calcPixelDoppler, w, h, src, *p);
      ExpectClose(got, DopplerReference(w, h, src, *p, 0.7), 2, "plain");
      // Rules out a match in which kernel and formula both leave the picture as it was.
      EXPECT_NE(got, src);
    }
  for (uint16_t v : {0, 257, 30000, 65535}) {
    const Picture uniform = TestPictures::Uniform(w, h, v, static_cast<uint16_t>(v / 2), 1000);
    auto p = DopplerRecord(0.5f, 0.3f);
    // All neighbours share the centre's colour, so the result must equal the input whether or not
    // rounding gives them a small weight.
    EXPECT_EQ(RunKernel(MP_calcPixelDoppler, w, h, uniform, *p), uniform) << v;
  }
  auto p = DopplerRecord(0.5f, 0.3f);
  ConstantCurve(*p, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelDoppler, w, h, src, *p), src);
}

TEST_F(DopplerTest, DopplerInPlacePanoramaAndMissingBuffers) {
  const int w = 16, h = 10;
  const Picture src = Blocky(w, h, 2);
  for (float opacity : {100.0f, 55.0f}) {
    auto p = DopplerRecord(0.3f, 0.5f);
    p->p[3][1] = opacity;
    // A copy made before the first run gives the run in place the same starting settings.
    auto q = std::make_unique<MP_Params>(*p);
    const Picture separate = RunKernel(MP_calcPixelDoppler, w, h, src, *p);
    Picture inPlace = src;
    ASSERT_EQ(MP_calcPixelDoppler(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate) << opacity;
  }
  // In panorama mode the first column sees the last ones.
  auto p = DopplerRecord(0.3f, 0.5f);
  const Picture flat = RunKernel(MP_calcPixelDoppler, w, h, src, *p);
  // The mode is set outside the record and would carry over to later runs, so it is switched off
  // again right after this one. Quality 0.3 gives radius 3: without wrapping, pixel (0, 0) sees
  // only its own 4 x 4 block, while with it columns 13 to 15 bring in a block 9000 brighter.
  MP_UI_SetPanoramaMode(1);
  const Picture wrapped = RunKernel(MP_calcPixelDoppler, w, h, src, *p);
  MP_UI_SetPanoramaMode(0);
  EXPECT_NE(std::vector<uint16_t>(wrapped.begin(), wrapped.begin() + 3),
            std::vector<uint16_t>(flat.begin(), flat.begin() + 3));
  uint16_t tiny[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_EQ(MP_calcPixelDoppler(1 << 20, 1 << 20, tiny, dst, 6, 6, p.get()), MP_OUTOFMEMORY);
  for (uint16_t v : dst) EXPECT_EQ(v, 7);
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelDoppler"));
}

TEST_F(DopplerTest, ArtifactLevelsFollowTheDitherSlider) {
  const struct {
    float f, levels, tolerance;
  } cases[] = {{0.0f, 65535.0f, 0.01f}, {0.01f, 315.0f, 1.0f}, {0.1f, 165.0f, 1.0f},
               {0.5f, 59.4f, 0.2f},     {1.0f, 14.0f, 0.001f}, {NAN, 65535.0f, 0.01f}};
  // More dither means fewer levels, from one per 16-bit unit at 0 down to 14 at 1. NaN counts as
  // 0.
  for (const auto& c : cases) EXPECT_NEAR(MP_removeArtifactsLevels(c.f), c.levels, c.tolerance) << c.f;
}

TEST_F(DopplerTest, ArtifactsSmoothFlatAreasAndDiffuseTheQuantisationError) {
  const int w = 40, h = 24;
  // Without dither a flat picture comes back within a unit.
  const Picture flat = TestPictures::Uniform(w, h, 31000, 22000, 12000);
  auto p = ArtifactRecord(0.3f, 0.3f, 0.0f);
  Picture image = flat;
  ASSERT_EQ(MP_calcPixelRemoveArtifacts(w, h, image.data(), image.data(), 6, 6, p.get()), MP_SUCCESS);
  ExpectClose(image, flat, 1, "flat, no dither");
  // Full dither (14 levels) on a flat mid value: every output is on the
  // level grid and the diffused error keeps the mean close to the input.
  const Picture grey = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  p = ArtifactRecord(0.3f, 0.3f, 1.0f);
  image = grey;
  ASSERT_EQ(MP_calcPixelRemoveArtifacts(w, h, image.data(), image.data(), 6, 6, p.get()), MP_SUCCESS);
  std::set<uint16_t> values(image.begin(), image.end());
  // One step of 14 levels is about 4681 units, so 30000 lies between level 6 at 28086 and level 7
  // at 32767. No single level can match it, and the mean can only be held by mixing levels.
  EXPECT_GE(values.size(), 2u) << "the error is spread over two levels";
  double mean = 0;
  for (uint16_t v : image) {
    const double level = v / 65535.0 * 14.0;
    // Cutting a level to a whole 16-bit number shifts it by less than 14 / 65535, about 0.0002 of
    // a level, which the tolerance covers.
    ASSERT_NEAR(level, std::round(level), 0.001) << v;
    mean += v;
  }
  mean /= image.size();
  EXPECT_NEAR(mean, 30000, 30000 * 0.02);
  // One row: only rightward diffusion (7/16 of each error), which still
  // lifts a value near a level boundary over it now and then.
  Picture row = TestPictures::Uniform(w, 1, 32000, 32000, 32000);
  // p still holds the full dither record from the grey picture. At 32000 the input again lies
  // between levels 6 and 7.
  ASSERT_EQ(MP_calcPixelRemoveArtifacts(w, 1, row.data(), row.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_GE(std::set<uint16_t>(row.begin(), row.end()).size(), 2u);
  // A noisy blocky picture is smoothed inside its flat blocks.
  const Picture blocky = Blocky(w, h, 3);
  p = ArtifactRecord(0.3f, 0.3f, 0.0f);
  image = blocky;
  ASSERT_EQ(MP_calcPixelRemoveArtifacts(w, h, image.data(), image.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_NE(image, blocky);
}

TEST_F(DopplerTest, ArtifactsGeometryOpacityMissingPlanesAndTinyPictures) {
  const int w = 20, h = 12;
  const Picture src = Blocky(w, h, 4);
  // Full dither moves pixels inside the set onto a grid about 4681 units wide, so a pixel wrongly
  // treated as inside would usually miss the one-unit check below.
  auto p = ArtifactRecord(0.3f, 0.5f, 1.0f);
  AddGeometrySet(*p, 0.25f, 0.5f, 0.2f, 0.6f);
  Picture image = src;
  ASSERT_EQ(MP_calcPixelRemoveArtifacts(w, h, image.data(), image.data(), 6, 6, p.get()), MP_SUCCESS);
  // Outside the set: the input colour through the fraction conversion.
  for (int y = 0; y < h; ++y)
    for (int x = w / 2 + 2; x < w; ++x)
      for (int ch = 0; ch < 3; ++ch) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + ch;
        // The conversion may lose one unit by truncation but never add one, so only the source
        // value or one less passes.
        ASSERT_TRUE(image[i] <= src[i] && image[i] + 1 >= src[i]) << x << "," << y;
      }
  uint16_t tiny[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(MP_calcPixelRemoveArtifacts(1 << 20, 1 << 20, tiny, tiny, 6, 6, p.get()), MP_OUTOFMEMORY);
  // The same buffer is source and destination, so an unchanged first value shows that the failed
  // call had not begun to write.
  EXPECT_EQ(tiny[0], 1);
  for (auto [tw, th] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}}) {
    // In a single column the error has no right neighbour, in a single row no row below, and in
    // one pixel neither. The correction is NaN as well, and only the return code is checked.
    auto q = ArtifactRecord(NAN, 1.0f, 0.5f);
    Picture in = Blocky(tw, th, 5);
    EXPECT_EQ(MP_calcPixelRemoveArtifacts(tw, th, in.data(), in.data(), 6, 6, q.get()), MP_SUCCESS);
  }
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelRemoveArtifacts"));
}
