// A person in a yellow jacket walking across a wooden quay at golden hour,
// in a five-shot bracket whose master is the shot at -1 EV, deghosted in the
// real main window with the merge panel's settings as they come, and with
// its local detection: the saved merge and tone-mapped picture keep the
// master's walker only, and the deck around them stays as bright as in the
// save without deghosting, at every size.

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "tests/gui/mainwindow/deghost_road_fixture.h"
#include "tests/support/quay_bracket.h"

#include <QtWidgets/QCheckBox>

namespace {

using MainWindowTest::SavedPicture;

// The saves of one state of the window: the 16-bit merge and the tone-mapped
// picture, both as 16-bit TIFF.
struct QuaySaves {
  std::unique_ptr<SavedPicture> merge, toneMapped;
};

class QuayRoad : public MainWindowTest::DeghostRoad {
 protected:
  // The quay with or without the walker in the window's series, the master
  // at -1 EV.
  void openQuay(TestSupport::QuayRequest request, bool walker) {
    request.walker = walker;
    const TestSupport::QuayScene scene(request);
    std::vector<TestSupport::SyntheticExposure> shots;
    for (int k = 0; k < request.count; ++k) shots.push_back(scene.render(k));
    CExposureSeries *series = openShots(shots, request.width, request.height);
    series->SetMaster(series->Exposures[scene.masterShot()]);
  }

  // Saves the merge and the tone-mapped picture of the current state under
  // `name`, and goes back to the merge.
  QuaySaves saves(const QString &name, int width, int height) {
    window->operatorUpdatedForced();
    save(scratch(name + QStringLiteral("_merge.tif")));
    window->postProcessing();
    QTest::qWait(20);
    save(scratch(name + QStringLiteral("_tone_mapped.tif")));
    const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (!folder.isEmpty()) window->m_pImagePreview->m_pPreviewLabel->grab().save(folder + "/quay_" + name + ".png");
    QuaySaves s;
    s.merge = std::make_unique<SavedPicture>(scratch(name + QStringLiteral("_merge.tif")), width, height);
    s.toneMapped = std::make_unique<SavedPicture>(scratch(name + QStringLiteral("_tone_mapped.tif")), width, height);
    EXPECT_TRUE(s.merge->fits() && s.toneMapped->fits()) << name.toStdString();
    backToTheMerge();
    return s;
  }

  // The quay at `width` without the walker and with them, deghosted at the
  // panel's settings as they come (People/animals at 100 %), and with them
  // without deghosting: the copies in both saves, and the deck around the
  // master's walker in the tone-mapped one.
  void check(int width, bool local = false) {
    if (local) panel->m_pDeGhostLocalCheckBox->click();
    const TestSupport::QuayRequest request = TestSupport::QuayAtWidth(width);
    const TestSupport::QuayScene scene(request);
    const int w = request.width, h = request.height;
    openQuay(request, false);
    setDeghosting(true);
    const QString size = QString::number(width);
    const QuaySaves clean = saves(QStringLiteral("clean_") + size, w, h);
    openQuay(request, true);
    setDeghosting(false);
    const QuaySaves off = saves(QStringLiteral("off_") + size, w, h);
    setDeghosting(true);
    const QuaySaves on = saves(QStringLiteral("on_") + size, w, h);
    ASSERT_TRUE(clean.toneMapped->fits() && off.toneMapped->fits() && on.toneMapped->fits());

    struct Case {
      const char *output;
      const SavedPicture *on, *off, *clean;
    } cases[] = {{"16-bit merge", on.merge.get(), off.merge.get(), clean.merge.get()},
                 {"tone-mapped", on.toneMapped.get(), off.toneMapped.get(), clean.toneMapped.get()}};
    for (const Case &c : cases) {
      const std::vector<double> with = scene.copyResidues(c.on->reader(), c.clean->reader());
      const std::vector<double> without = scene.copyResidues(c.off->reader(), c.clean->reader());
      // The deck within a sixth of the width (200 pixels at 1200).
      const double band = scene.deckAroundMasterDifference(c.on->levels(), c.off->levels(), w / 6);
      using TestSupport::PercentFigures;
      std::printf("quay %d x %d, %s: copies%s with deghosting,%s without; deck around the master %.2f levels from "
                  "the save without deghosting\n",
                  w, h, c.output, PercentFigures(with).c_str(), PercentFigures(without).c_str(), band);
      SCOPED_TRACE(testing::Message() << c.output << ": copies" << PercentFigures(with) << " (without deghosting"
                                      << PercentFigures(without) << ")");
      for (int k = 0; k < request.count; ++k)
        if (k != scene.masterShot()) {
          EXPECT_LT(std::fabs(with[k]), 0.05) << "shot " << k;
        }
      EXPECT_LE(band, 2.0);
    }
  }
};

// At 24 megapixels (6000 x 4000), for a run by hand: it needs several
// gigabytes.
TEST_F(QuayRoad, DISABLED_AtTwentyFourMegapixels) { check(6000); }
TEST_F(QuayRoad, DISABLED_AtTwentyFourMegapixelsWithTheLocalDetection) { check(6000, true); }

// The sizes of the normal run: the picture whole in the preview, and two
// and a half times as wide as the preview.
class QuayRoadSizes : public QuayRoad, public testing::WithParamInterface<int> {};

TEST_P(QuayRoadSizes, TheDeckAroundTheMasterStaysAsBrightAsWithoutDeghosting) { check(GetParam()); }

// With the local detection the ghosts are looked for in every pixel's
// neighbourhood; on the picture itself (the preview of a 1200-pixel-wide
// bracket) the noise of the smooth sky and the grain of the deck then make
// faint ghosts all over, and the ghost maps push every shot but the master
// out of most of the picture.
TEST_F(QuayRoad, TheDeckStaysAsBrightWithTheLocalDetection) { check(1200, true); }

INSTANTIATE_TEST_SUITE_P(Widths, QuayRoadSizes, testing::Values(1200, 3000));

}  // namespace
