// A person in a yellow jacket walking across a wooden quay at golden hour,
// in a bracket of five shots whose master is the one at -1 EV: with
// deghosting at its defaults, the deck around the master's walker stays as
// bright as without deghosting, and no other shot's walker is left in the
// 16-bit merge. At 1200 x 800 the ghosts are looked for on the picture
// itself, where the noise of the smooth sky and the grain of the deck make
// faint ghosts all over: the ghost maps push every shot but the master out
// of half the picture or more, and the merge there is made of little more
// than the master. The luminance correction must bring that back to the
// tone of the merge without deghosting (see the main-window test for the
// larger sizes and the tone-mapped picture).

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>


#include "engine/core/settings.h"
#include "model/loading_options.h"
#include "model/series_float_fusion.h"
#include "services/global_options.h"
#include "tests/model/mover_merge_support.h"
#include "tests/support/interior_bracket.h"
#include "tests/support/quay_bracket.h"

using namespace MergeSupport;

namespace {

class QuayDeGhostTest : public MoverMergeFixture {
 protected:
  // The quay's shots (with the walker or without) as a series with its
  // master at -1 EV and the program's preview of up to a megapixel, merged;
  // with deghosting at the loading options' settings.
  void merge(CExposureSeries &series, const TestSupport::QuayScene &scene,
             const std::vector<TestSupport::SyntheticExposure> &shots, bool deghost) {
    const int w = scene.request().width, h = scene.request().height;
    SetSize(series, w, h);
    for (const TestSupport::SyntheticExposure &shot : shots) series.Exposures << ExposureFrom(shot.rgb48, w, h);
    series.SetMaster(series.Exposures[scene.masterShot()]);
    series.MergeKernel = QStringLiteral("MP_calcPixelHDRaverage");
    MP_UI_SetPreviewSize(1.0f);
    series.UpdatePreviewSizes();
    MP_UI_SetPreviewScalingFactor(static_cast<float>(series.WidthPrev) / w);
    if (deghost) {
      const LoadingOptions o = CurrentLoadingOptions();
      series.DeGhost(o.DeGhostSlider, o.DeGhostGradientSlider, o.DeGhostGradientMinimumSlider, 0);
    }
    EXPECT_TRUE(series.CreateHDR(true));
  }

  static std::vector<TestSupport::SyntheticExposure> shots(TestSupport::QuayRequest request, bool walker) {
    request.walker = walker;
    const TestSupport::QuayScene scene(request);
    std::vector<TestSupport::SyntheticExposure> rendered;
    for (int k = 0; k < request.count; ++k) rendered.push_back(scene.render(k));
    return rendered;
  }

  // The 16-bit merge's brightness at a pixel in levels of 255.
  static std::function<double(int, int)> levels(const CExposureSeries &series) {
    const unsigned short *image = series.Image;
    const int width = series.Width;
    return [image, width](int x, int y) {
      const unsigned short *p = image + (static_cast<size_t>(y) * width + x) * 3;
      return (p[0] + p[1] + p[2]) / 3.0 / 257.0;
    };
  }

  // Merges the quay at `width` without the walker, with them and with them
  // deghosted; checks the copies and the deck around the master.
  void check(int width) {
    const TestSupport::QuayRequest request = TestSupport::QuayAtWidth(width);
    const TestSupport::QuayScene scene(request);
    CExposureSeries clean, ghosted, deghosted;
    {
      const std::vector<TestSupport::SyntheticExposure> walkers = shots(request, true);
      merge(clean, scene, shots(request, false), true);
      merge(ghosted, scene, walkers, false);
      merge(deghosted, scene, walkers, true);
    }
    const std::vector<double> with = scene.copyResidues(levels(deghosted), levels(clean));
    const std::vector<double> without = scene.copyResidues(levels(ghosted), levels(clean));
    // The deck within a sixth of the width (200 pixels at 1200).
    const double band = scene.deckAroundMasterDifference(levels(deghosted), levels(ghosted), width / 6);
    std::printf("quay at %d x %d: copies in the 16-bit merge%s (without deghosting%s); deck around the master "
                "%.2f levels off\n",
                request.width, request.height, TestSupport::PercentFigures(with).c_str(),
                TestSupport::PercentFigures(without).c_str(), band);
    const std::string tag = std::to_string(width);
    RenderForLooking(ghosted.Image, request.width, request.height, "quay_ghosted_" + tag);
    RenderForLooking(deghosted.Image, request.width, request.height, "quay_deghosted_" + tag);
    RenderDifference(deghosted.Image, ghosted.Image, request.width, request.height, "quay_difference_" + tag);
    // How much of the picture the ghost maps push out (each map as a PNG).
    std::vector<double> pushed;
    for (int k = 0; k < request.count; ++k) {
      const CExposure *e = deghosted.Exposures[k];
      std::vector<unsigned short> map(static_cast<size_t>(request.width) * request.height * 3);
      long count = 0;
      for (size_t i = 0; i < map.size() / 3; ++i) {
        const int m = e->ManualWeightMap[i];
        if (m < -256) ++count;
        map[3 * i] = map[3 * i + 1] = map[3 * i + 2] = static_cast<unsigned short>(std::clamp(32768 + m, 0, 65535));
      }
      pushed.push_back(static_cast<double>(count) / static_cast<double>(map.size() / 3));
      RenderForLooking(map.data(), request.width, request.height, "quay_ghost_map_" + tag + "_" + std::to_string(k));
    }
    std::printf("ghost maps push out%s of the picture\n", TestSupport::PercentFigures(pushed).c_str());
    for (int k = 0; k < request.count; ++k)
      if (k != scene.masterShot()) {
        EXPECT_LT(std::fabs(with[k]), 0.05) << "shot " << k;
      }
    EXPECT_LE(band, 2.0);
  }

};

TEST_F(QuayDeGhostTest, TheDeckAroundTheMasterKeepsItsBrightness) { check(1200); }

// The 32-bit radiance of the quay at full size, with its preview smaller than
// the picture, when no merge at full size has made the exposures' merge
// weights yet: after a merge in the preview mode, and with no merge at all
// (the 32-bit batch loads, deghosts and writes). The ghost weights keep the
// master's walker whole and the other shots' copies out, as after a merge at
// full size; merge weights of zero once made every exposure's weight the
// floor of 32 there, the ghost weights had nothing to move, and the master's
// jacket kept a third of its light.
TEST_F(QuayDeGhostTest, TheFullSizeRadianceTakesTheGhostWeightsBeforeAnyFullSizeMerge) {
  const TestSupport::QuayRequest request = TestSupport::QuayAtWidth(1800);
  const TestSupport::QuayScene scene(request);
  const int w = request.width, h = request.height;
  const std::vector<TestSupport::SyntheticExposure> walkers = shots(request, true), quay = shots(request, false);
  enum Merge { None, Preview, FullSize };
  const struct {
    const char *name;
    Merge merge;
  } cases[] = {{"no merge", None}, {"a merge at preview size", Preview}, {"a merge at full size", FullSize}};
  // The radiance of the shots deghosted after `merge`, as a reader of a
  // pixel's mean channel.
  const auto radiance = [&](const std::vector<TestSupport::SyntheticExposure> &rendered, Merge merge,
                            std::vector<float> &light, const std::string &name) {
    CExposureSeries series;
    SetSize(series, w, h);
    for (const TestSupport::SyntheticExposure &shot : rendered) series.Exposures << ExposureFrom(shot.rgb48, w, h);
    series.SetMaster(series.Exposures[scene.masterShot()]);
    series.MergeKernel = QStringLiteral("MP_calcPixelHDRaverage");
    MP_UI_SetPreviewSize(1.0f);
    series.UpdatePreviewSizes();
    EXPECT_LT(series.WidthPrev, w);
    const LoadingOptions o = CurrentLoadingOptions();
    series.DeGhost(o.DeGhostSlider, o.DeGhostGradientSlider, o.DeGhostGradientMinimumSlider, 0);
    CGlobalOptions::instance()->previewMode = merge == Preview;
    if (merge != None) {
      EXPECT_TRUE(series.CreateHDR(true));
    }
    CGlobalOptions::instance()->previewMode = false;
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, w, h);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(SeriesRadianceIntoFloatBitmap(series, false, bitmap));
    light.assign(static_cast<size_t>(w) * h, 0.0f);
    // For looking: the light as the reference shot records it.
    std::vector<unsigned short> shown(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
      const auto *line = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
      for (int x = 0; x < w; ++x) {
        const size_t i = static_cast<size_t>(y) * w + x;
        light[i] = (line[x].red + line[x].green + line[x].blue) / 3.0f;
        const float rgb[3] = {line[x].red, line[x].green, line[x].blue};
        for (int k = 0; k < 3; ++k)
          shown[3 * i + k] =
              static_cast<unsigned short>(65535.0 * TestSupport::SrgbEncode(std::clamp(rgb[k], 0.0f, 1.0f)));
      }
    }
    RenderForLooking(shown.data(), w, h, name);
    FreeImage_Unload(bitmap);
  };
  const auto reader = [w](const std::vector<float> &light) {
    return [&light, w](int x, int y) { return static_cast<double>(light[static_cast<size_t>(y) * w + x]); };
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> clean, light;
    radiance(quay, c.merge, clean, std::string("quay_radiance_clean_") + std::to_string(c.merge));
    radiance(walkers, c.merge, light, std::string("quay_radiance_walker_") + std::to_string(c.merge));
    const double master = scene.masterExcessShare(reader(light), reader(clean));
    const std::vector<double> copies = scene.copyResidues(reader(light), reader(clean));
    std::printf("quay at %d x %d after %s: the 32-bit master holds %.3f of the jacket's true excess, copies%s\n", w,
                h, c.name, master, TestSupport::PercentFigures(copies).c_str());
    EXPECT_GE(master, 0.8);
    for (int k = 0; k < request.count; ++k)
      if (k != scene.masterShot()) {
        EXPECT_LE(std::fabs(copies[k]), 0.05) << "shot " << k;
      }
  }
}

// The same quay at 24 megapixels, for a run by hand (about 6 GB).
TEST_F(QuayDeGhostTest, DISABLED_AtTwentyFourMegapixels) { check(6000); }

}  // namespace
