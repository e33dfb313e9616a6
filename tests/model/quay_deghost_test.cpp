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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>


#include "engine/core/settings.h"
#include "model/loading_options.h"
#include "tests/model/mover_merge_support.h"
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

// The same quay at 24 megapixels, for a run by hand (about 6 GB).
TEST_F(QuayDeGhostTest, DISABLED_AtTwentyFourMegapixels) { check(6000); }

}  // namespace
