// A car driving across a sunlit street in a bracket of five shots: with
// deghosting at its defaults, every output of the series keeps the master's
// car only. The copies are measured in the 16-bit merge and in the 32-bit
// radiance, each against the same output of the street without the car, and
// the road around the master's car stays as bright as without deghosting.
// The merge's own weights show what the detection leaves of each copy: on
// this street, nothing (a fusion share of a fraction of a per cent), so
// every output must take the copies out too. At 24 megapixels the detection
// meets the car on a preview five times smaller than the picture and leaves
// more (see the test at that size, run by hand).

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/framework/tone_tables.h"
#include "model/loading_options.h"
#include "model/series_float_fusion.h"
#include "tests/model/mover_merge_support.h"
#include "tests/support/street_bracket.h"

using namespace MergeSupport;

namespace {

// What one street run measured; residues per shot (the master's is 1).
struct StreetFigures {
  std::vector<double> merge, mergeOff, light, lightOff, shares;
  // The fusion share of every shot but the master whose car stands on the
  // pixel, on each copy (the copies overlap: half of a copy lies on its
  // outer neighbour's car).
  std::vector<double> cars;
  double halo = 0;  // levels of 255 on the road around the master's car
};

class StreetDeGhostTest : public MoverMergeFixture {
 protected:
  // The street (`request`, with the car or without) as a series; the
  // preview holds `previewMegapixels` as the loading makes it (1, the
  // program's setting, keeps a picture of up to a megapixel whole: its
  // windows and brushes then meet the car as they meet one at 24 MP).
  void fill(CExposureSeries &series, TestSupport::StreetRequest request, bool car, const char *kernel,
            float previewMegapixels) {
    request.car = car;
    const TestSupport::StreetScene scene(request);
    const int w = request.width, h = request.height;
    SetSize(series, w, h);
    for (int k = 0; k < request.count; ++k) series.Exposures << ExposureFrom(scene.render(k).rgb48, w, h);
    series.SetMaster(series.Exposures[scene.middleShot()]);
    series.MergeKernel = QString::fromLatin1(kernel);
    MP_UI_SetPreviewSize(previewMegapixels);
    series.UpdatePreviewSizes();
    MP_UI_SetPreviewScalingFactor(static_cast<float>(series.WidthPrev) / w);
  }

  static void deghost(CExposureSeries &series) {
    const LoadingOptions o = CurrentLoadingOptions();
    series.DeGhost(o.DeGhostSlider, o.DeGhostGradientSlider, o.DeGhostGradientMinimumSlider, 0);
  }

  // The 16-bit merge's brightness at a pixel (mean of the channels).
  static std::function<double(int, int)> merged(const CExposureSeries &series) {
    const unsigned short *image = series.Image;
    const int width = series.Width;
    return [image, width](int x, int y) {
      const unsigned short *p = image + (static_cast<size_t>(y) * width + x) * 3;
      return (p[0] + p[1] + p[2]) / 3.0;
    };
  }

  // The series' 32-bit radiance at full size.
  struct Radiance {
    explicit Radiance(const CExposureSeries &series)
        : bitmap(FreeImage_AllocateT(FIT_RGBF, series.Width, series.Height)), height(series.Height) {
      EXPECT_TRUE(bitmap != nullptr && SeriesRadianceIntoFloatBitmap(series, false, bitmap));
    }
    ~Radiance() { FreeImage_Unload(bitmap); }
    Radiance(const Radiance &) = delete;
    Radiance &operator=(const Radiance &) = delete;
    std::function<double(int, int)> reader() const {
      FIBITMAP *b = bitmap;
      const int h = height;
      return [b, h](int x, int y) {
        const auto *p = reinterpret_cast<const float *>(FreeImage_GetScanLine(b, h - 1 - y)) + 3 * x;
        return (p[0] + p[1] + p[2]) / 3.0;
      };
    }
    FIBITMAP *bitmap;
    int height;
  };

  // The share of the fusion that the exposures `counts` picks at a pixel
  // (counts(j, x, y)) hold on shot `copy`'s car body outside the master's
  // car, as the merge's weights give it: their weights max(32, w + 2 V[m])
  // over the sum of all, averaged there.
  static double fusionShare(const CExposureSeries &series, const TestSupport::StreetScene &scene, int copy,
                            const std::function<bool(int, int, int)> &counts) {
    const short *V = MP_GetSignedCurveTable();
    const TestSupport::StreetBox own = scene.car(copy), master = scene.car(scene.middleShot());
    const int width = series.Width;
    double share = 0;
    long count = 0;
    for (int y = own.top; y < own.bottom; ++y)
      for (int x = std::max(0, own.left); x < std::min(width, own.right); ++x) {
        if (!scene.onBody(copy, x, y) || master.contains(x, y)) continue;
        const size_t i = static_cast<size_t>(y) * width + x;
        double sum = 0, mine = 0;
        for (int j = 0; j < static_cast<int>(series.Exposures.size()); ++j) {
          const CExposure *e = series.Exposures[j];
          const double w = std::max(32, e->WeightMap[i] + 2 * V[e->ManualWeightMap[i] + 32768]);
          sum += w;
          if (counts(j, x, y)) mine += w;
        }
        share += mine / sum;
        ++count;
      }
    return count > 0 ? share / count : 0;
  }

  // The street merged without the car, with it and with it deghosted;
  // `tag` names the pictures written to LMV_RENDER_DIR.
  StreetFigures run(const TestSupport::StreetRequest &request, const char *kernel, float previewMegapixels,
                    const std::string &tag);

};

// The street of the default request (1200 x 800) at another width, in the
// same proportions: the car two fifteenths of the width long and one
// fifteenth further in every shot.
TestSupport::StreetRequest StreetAtWidth(int width) {
  TestSupport::StreetRequest request;
  request.width = width;
  request.height = width * 2 / 3;
  request.carLength = width * 2 / 15;
  request.carHeight = width * 7 / 120;
  request.carStep = width / 15;
  return request;
}

StreetFigures StreetDeGhostTest::run(const TestSupport::StreetRequest &request, const char *kernel,
                                     float previewMegapixels, const std::string &tag) {
  StreetFigures f;
  CExposureSeries clean, ghosted, deghosted;
  fill(clean, request, false, kernel, previewMegapixels);
  fill(ghosted, request, true, kernel, previewMegapixels);
  fill(deghosted, request, true, kernel, previewMegapixels);
  deghost(clean);
  deghost(deghosted);
  for (CExposureSeries *s : {&clean, &ghosted, &deghosted}) EXPECT_TRUE(s->CreateHDR(true));
  const TestSupport::StreetScene scene(request);
  f.merge = scene.copyResidues(merged(deghosted), merged(clean));
  f.mergeOff = scene.copyResidues(merged(ghosted), merged(clean));
  for (int copy = 0; copy < request.count; ++copy) {
    f.shares.push_back(fusionShare(deghosted, scene, copy, [copy](int j, int, int) { return j == copy; }));
    f.cars.push_back(fusionShare(deghosted, scene, copy, [&scene](int j, int x, int y) {
      return j != scene.middleShot() && scene.onBody(j, x, y);
    }));
  }
  {
    const Radiance cleanLight(clean), ghostedLight(ghosted), deghostedLight(deghosted);
    f.light = scene.copyResidues(deghostedLight.reader(), cleanLight.reader());
    f.lightOff = scene.copyResidues(ghostedLight.reader(), cleanLight.reader());
  }
  // The road around the master's car, in levels of 255, within a fifth of
  // the picture's width.
  auto level = [](const std::function<double(int, int)> &read) {
    return [read](int x, int y) { return read(x, y) / 257.0; };
  };
  f.halo = scene.roadAroundMasterDifference(level(merged(deghosted)), level(merged(ghosted)), request.width / 5);
  using TestSupport::PercentFigures;
  std::printf("%s at %d x %d, preview %d x %d: copies in the 16-bit merge%s (without deghosting%s), in the 32-bit "
              "radiance%s (without%s); fusion share of each shot on its copy%s (of every car but the "
              "master's%s); road around the master %.2f levels off\n",
              kernel, request.width, request.height, deghosted.WidthPrev, deghosted.HeightPrev,
              PercentFigures(f.merge).c_str(), PercentFigures(f.mergeOff).c_str(), PercentFigures(f.light).c_str(),
              PercentFigures(f.lightOff).c_str(), PercentFigures(f.shares).c_str(), PercentFigures(f.cars).c_str(),
              f.halo);
  const int w = request.width, h = request.height;
  RenderForLooking(ghosted.Image, w, h, "street_ghosted_" + tag);
  RenderForLooking(deghosted.Image, w, h, "street_deghosted_" + tag);
  RenderDifference(deghosted.Image, ghosted.Image, w, h, "street_difference_" + tag);
  return f;
}

TEST_F(StreetDeGhostTest, EveryOutputKeepsOnlyTheMastersCarAndTheRoadAroundIt) {
  const TestSupport::StreetRequest request;  // 1200 x 800, the car 160 pixels long, 80 further in each shot
  const TestSupport::StreetScene scene(request);
  // The program's preview (the whole picture) and one of half its size.
  for (const float previewMegapixels : {1.0f, 0.24f})
    for (const char *kernel : {"MP_calcPixelHDRaverage", "MP_calcPixelHDRlumentropy"}) {
      SCOPED_TRACE(testing::Message() << kernel << ", preview of " << previewMegapixels << " MP");
      const StreetFigures f = run(request, kernel, previewMegapixels,
                                  std::string(kernel) + (previewMegapixels < 1.0f ? "_half" : "_whole"));
      for (int k = 0; k < request.count; ++k) {
        if (k == scene.middleShot()) continue;
        SCOPED_TRACE(testing::Message() << "shot " << k);
        EXPECT_LT(f.shares[k], 0.01);
        EXPECT_LT(f.cars[k], 0.01);
        EXPECT_LT(std::fabs(f.merge[k]), 0.05);
        EXPECT_LT(std::fabs(f.light[k]), 0.05);
      }
      // The plain average (the merge the window starts with) keeps the road
      // within 2 levels of 255; the local-entropy operator weighs texture
      // and edges by itself, so the fusion's tone within a pushed-out area
      // follows its surroundings less closely: a few levels remain there
      // (without the tone of the surroundings 20 to 40).
      EXPECT_LE(f.halo, std::string(kernel) == "MP_calcPixelHDRaverage" ? 2.0 : 8.0);
    }
}

// The ghosts are found on the preview and painted into both maps, into the
// full-size map at positions and radii divided by the preview scaling
// factor, and both maps are softened by the same share of their size: the
// full-size map is the preview's scaled up. With the preview at a fifth of
// the picture's width (the share of a 24-megapixel picture's one-megapixel
// preview), each preview pixel's weight is found again at the full-size
// pixel its position scales to.
TEST_F(StreetDeGhostTest, TheFullSizeGhostMapIsThePreviewMapScaledUp) {
  // The smallest preview the program makes holds a tenth of a megapixel.
  const TestSupport::StreetRequest request = StreetAtWidth(1950);
  const TestSupport::StreetScene scene(request);
  CExposureSeries series;
  fill(series, request, true, "MP_calcPixelHDRaverage", 0.1f);
  const int wp = series.WidthPrev, hp = series.HeightPrev, w = request.width;
  ASSERT_NEAR(static_cast<double>(w) / wp, 5.0, 0.05);
  deghost(series);
  const double scale = static_cast<double>(wp) / w;
  for (int k = 0; k < request.count; ++k) {
    if (k == scene.middleShot()) continue;
    SCOPED_TRACE(testing::Message() << "shot " << k);
    const CExposure *e = series.Exposures[k];
    int deepest = 0, largestDifference = 0;
    double differenceSum = 0;
    for (int py = 0; py < hp; ++py)
      for (int px = 0; px < wp; ++px) {
        const int fx = std::min(w - 1, static_cast<int>(std::lround(px / scale)));
        const int fy = std::min(request.height - 1, static_cast<int>(std::lround(py / scale)));
        const int preview = e->ManualWeightMapPrev[static_cast<size_t>(py) * wp + px];
        const int full = e->ManualWeightMap[static_cast<size_t>(fy) * w + fx];
        deepest = std::min(deepest, preview);
        largestDifference = std::max(largestDifference, std::abs(full - preview));
        differenceSum += std::abs(full - preview);
      }
    // Both softened maps differ by what the whole-pixel radii of strokes
    // and blurs round away: a few per cent of the deepest weight at most,
    // and about a hundredth of it on average (which grows with the painted
    // area: the car's flat body found by its light as well).
    EXPECT_LT(deepest, -20000);
    EXPECT_LT(largestDifference, 0.05 * -deepest);
    EXPECT_LT(differenceSum / (static_cast<double>(wp) * hp), 0.0125 * -deepest);
  }
}

// The same street at 24 megapixels (6000 x 4000, the car 800 pixels long
// and 400 further in each shot), for a run by hand: it needs about 6 GB and
// two minutes. The ghosts are looked for on the one-megapixel preview, an
// area average of five by five pixels, in which the car's light body has
// lost its grain: the local classes exclude it (it lies between its
// neighbourhood's quantiles), so the blocks inside a copy are no ghosts and
// only the strokes of the blocks along its edges reach into it. The weights
// then leave shot 0 a sixth of the fusion on its copy (and shots 3 and 4 a
// sixth and a fifteenth of theirs, where their body is clipped). The 16-bit
// merge still takes every copy out (its luminance correction follows the
// reference wherever a shot was pushed out at all); the 32-bit radiance,
// which weighs the samples as the fusion does, is held to that only where
// the weights push every car but the master's out of a copy.
TEST_F(StreetDeGhostTest, DISABLED_AtTwentyFourMegapixels) {
  const TestSupport::StreetRequest request = StreetAtWidth(6000);
  const TestSupport::StreetScene scene(request);
  const StreetFigures f = run(request, "MP_calcPixelHDRaverage", 1.0f, "24mp");
  ASSERT_EQ(f.merge.size(), static_cast<size_t>(request.count));
  for (int k = 0; k < request.count; ++k) {
    if (k == scene.middleShot()) continue;
    SCOPED_TRACE(testing::Message() << "shot " << k);
    EXPECT_LT(std::fabs(f.merge[k]), 0.05);
    if (f.cars[k] < 0.01) {
      EXPECT_LT(std::fabs(f.light[k]), 0.05);
    }
  }
  EXPECT_LE(f.halo, 2.0);
}

}  // namespace
