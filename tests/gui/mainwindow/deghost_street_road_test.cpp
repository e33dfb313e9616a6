// A car driving across a sunlit street in a five-shot bracket, deghosted in
// the real main window with the merge panel's settings as they come: the
// saved 16-bit merge, the 32-bit file and the saved tone-mapped picture keep
// the master's car only, the road around it stays as bright as without
// deghosting, and "Optimise automatically" never ends on a setting that
// keeps more of the car than the one it started from.

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/series_float_fusion.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/deghost_road_fixture.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/street_bracket.h"

namespace {

using MainWindowTest::RunRecordingModals;

constexpr int W = 1200, H = 800, Shots = 5;

// A picture read back from a saved file of the street's size.
struct Saved : MainWindowTest::SavedPicture {
  explicit Saved(const QString &path) : SavedPicture(path, W, H) {}
};

// The outputs of one state of the window: the merge saved as 16-bit TIFF and
// as 32-bit EXR from the merge view, the tone-mapped picture as 16-bit TIFF.
struct Outputs {
  std::unique_ptr<Saved> merge, light, toneMapped;
};

class StreetRoad : public MainWindowTest::DeghostRoad {
 protected:
  // The street with or without the car in the window's series.
  CExposureSeries *openStreet(bool car) {
    TestSupport::StreetRequest request;
    request.car = car;
    const TestSupport::StreetScene scene(request);
    std::vector<TestSupport::SyntheticExposure> shots;
    for (int k = 0; k < Shots; ++k) shots.push_back(scene.render(k));
    return openShots(shots, W, H);
  }

  // Saves the three outputs of the current state under `name`.
  Outputs outputs(const QString &name) {
    window->operatorUpdatedForced();
    save(scratch(name + QStringLiteral("_merge.tif")));
    save(scratch(name + QStringLiteral("_light.exr")));
    window->postProcessing();
    QTest::qWait(20);
    save(scratch(name + QStringLiteral("_tone_mapped.tif")));
    const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (!folder.isEmpty()) window->m_pImagePreview->m_pPreviewLabel->grab().save(folder + "/street_" + name + ".png");
    Outputs o;
    o.merge = std::make_unique<Saved>(scratch(name + QStringLiteral("_merge.tif")));
    o.light = std::make_unique<Saved>(scratch(name + QStringLiteral("_light.exr")));
    o.toneMapped = std::make_unique<Saved>(scratch(name + QStringLiteral("_tone_mapped.tif")));
    EXPECT_TRUE(o.merge->fits() && o.light->fits() && o.toneMapped->fits()) << name.toStdString();
    return o;
  }
};

TEST_F(StreetRoad, EveryOutputKeepsOnlyTheMastersCarAndTheRoadAroundIt) {
  const TestSupport::StreetScene scene{TestSupport::StreetRequest{}};
  // The street alone and with the car, both deghosted at the panel's
  // settings as they come (People/animals at 100 %), and the car without.
  openStreet(false);
  setDeghosting(true);
  const Outputs clean = outputs(QStringLiteral("clean"));
  backToTheMerge();
  openStreet(true);
  setDeghosting(false);
  const Outputs off = outputs(QStringLiteral("off"));
  backToTheMerge();
  setDeghosting(true);
  const Outputs on = outputs(QStringLiteral("on"));
  ASSERT_TRUE(clean.merge->fits() && off.merge->fits() && on.merge->fits());

  struct Case {
    const char *output;
    const Saved *on, *off, *clean;
  } cases[] = {{"16-bit merge", on.merge.get(), off.merge.get(), clean.merge.get()},
               {"32-bit file", on.light.get(), off.light.get(), clean.light.get()},
               {"tone-mapped", on.toneMapped.get(), off.toneMapped.get(), clean.toneMapped.get()}};
  for (const Case &c : cases) {
    const std::vector<double> with = scene.copyResidues(c.on->reader(), c.clean->reader());
    const std::vector<double> without = scene.copyResidues(c.off->reader(), c.clean->reader());
    using TestSupport::PercentFigures;
    std::printf("%s: copies%s with deghosting,%s without\n", c.output, PercentFigures(with).c_str(),
                PercentFigures(without).c_str());
    SCOPED_TRACE(testing::Message() << c.output << ": copies" << PercentFigures(with) << " (without deghosting"
                                    << PercentFigures(without) << ")");
    for (int k = 0; k < Shots; ++k)
      if (k != scene.middleShot()) {
        EXPECT_LT(std::fabs(with[k]), 0.05) << "shot " << k;
      }
  }
  // The road around the master's car in the tone-mapped picture, in levels
  // of 255: as without deghosting, no darker band around it.
  const auto levels = [](const Saved &s) {
    const auto read = s.reader();
    return [read](int x, int y) { return read(x, y) * 255.0; };
  };
  const double halo = scene.roadAroundMasterDifference(levels(*on.toneMapped), levels(*off.toneMapped), 240);
  std::printf("tone-mapped road around the master: %.2f levels from the save without deghosting\n", halo);
  EXPECT_LE(halo, 2.0);
}

TEST_F(StreetRoad, OptimiseAutomaticallyNeverEndsWithMoreOfTheCarThanItStartedWith) {
  const TestSupport::StreetScene scene{TestSupport::StreetRequest{}};
  openStreet(false);
  setDeghosting(true);
  window->operatorUpdatedForced();
  save(scratch(QStringLiteral("clean.tif")));
  const Saved clean(scratch(QStringLiteral("clean.tif")));
  openStreet(true);
  setDeghosting(true);
  window->operatorUpdatedForced();
  save(scratch(QStringLiteral("start.tif")));
  const Saved start(scratch(QStringLiteral("start.tif")));
  ASSERT_TRUE(clean.fits() && start.fits());
  const std::vector<double> before = scene.copyResidues(start.reader(), clean.reader());

  // Run as the photographer does, with the preview mode it recommends; the
  // saved picture is the full-size one again.
  RunRecordingModals([&] { panel->m_pDeGhostOptimizeButton->click(); },
                     MainWindowTest::ClickButton(QStringLiteral("Ja")));
  EXPECT_FALSE(window->previewModeOn());
  window->operatorUpdatedForced();
  save(scratch(QStringLiteral("optimised.tif")));
  const Saved optimised(scratch(QStringLiteral("optimised.tif")));
  ASSERT_TRUE(optimised.fits());
  const std::vector<double> after = scene.copyResidues(optimised.reader(), clean.reader());
  std::printf("Optimise automatically ended on method %d at %.0f %%: copies in the full-size merge%s (started%s)\n",
              panel->m_pDeGhostLocalComboBox->currentIndex(), 200.0 * panel->m_pDeGhostBlendSlider->valueRel(),
              TestSupport::PercentFigures(after).c_str(), TestSupport::PercentFigures(before).c_str());
  for (int k = 0; k < Shots; ++k)
    if (k != scene.middleShot()) {
      EXPECT_LE(std::fabs(after[k]), std::max(0.05, std::fabs(before[k]) + 0.01)) << "shot " << k;
    }
}

}  // namespace
