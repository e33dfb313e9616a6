// A person in a yellow jacket walking across a wooden quay at golden hour,
// in a five-shot bracket whose master is the shot at -1 EV, deghosted in the
// real main window with the merge panel's settings as they come, and with
// its local detection: the saved merge and tone-mapped picture keep the
// master's walker only, and the deck around them stays as bright as in the
// same save of the bracket without the walker, at every size.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtTest/QTest>

#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "model/result_writer.h"
#include "gui/panels/options_window.h"
#include "modules/batch/batch_process_thread.h"
#include "tests/gui/mainwindow/deghost_road_fixture.h"
#include "tests/support/interior_bracket.h"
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
      // The deck within a sixth of the width (200 pixels at 1200), against
      // the same save of the bracket without the walker: the tone mapping
      // adapts to the whole picture, and with the copies gone the deck is
      // lit as in the walker-free picture, not as in the save that keeps
      // them (the deck against that one is logged).
      const double band = scene.deckAroundMasterDifference(c.on->levels(), c.clean->levels(), w / 6);
      const double againstOff = scene.deckAroundMasterDifference(c.on->levels(), c.off->levels(), w / 6);
      using TestSupport::PercentFigures;
      std::printf("quay %d x %d, %s: copies%s with deghosting,%s without; deck around the master %.2f levels from "
                  "the walker-free save (%.2f from the save without deghosting)\n",
                  w, h, c.output, PercentFigures(with).c_str(), PercentFigures(without).c_str(), band, againstOff);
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

// The 32-bit files saved from the merge view as the photographer saves them:
// deghosting ticked, the OpenEXR file saved at once and the other 32-bit
// formats after it, the 16-bit and 8-bit tone-mapped pictures from the
// tone-mapping view, and an OpenEXR file once more back in the merge view.
// Every 32-bit file holds the master's walker whole (their jacket's true
// excess over the quay) and none of the other shots' copies, as the 16-bit
// merge does, whichever file was saved first.
class QuayRoadLight : public QuayRoad {
 protected:
  // In the preview mode the merges after the tick are made at preview size
  // only, and every save makes the full-size result first (the options
  // window's switch answers its question).
  void checkLight(int width, bool previewMode = false) {
    const TestSupport::QuayRequest request = TestSupport::QuayAtWidth(width);
    const TestSupport::QuayScene scene(request);
    const int w = request.width, h = request.height;
    const auto saved = [&](const QString &name) {
      auto s = std::make_unique<SavedPicture>(ResultPathOnDisk(scratch(name)), w, h);
      EXPECT_TRUE(s->fits()) << name.toStdString();
      if (s->fits()) {
        EXPECT_EQ(FreeImage_GetImageType(s->bitmap), FIT_RGBF) << name.toStdString();
      }
      return s;
    };
    openQuay(request, false);
    setDeghosting(true);
    save(scratch(QStringLiteral("clean.exr")));
    const std::unique_ptr<SavedPicture> clean = saved(QStringLiteral("clean.exr"));
    window->postProcessing();
    QTest::qWait(20);
    save(scratch(QStringLiteral("clean_tone_mapped.tiff")));
    backToTheMerge();

    openQuay(request, true);
    QCheckBox *noQuestion = g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox;
    const bool keptNoQuestion = noQuestion->isChecked();
    if (previewMode) {
      options()->previewMode = true;
      noQuestion->setChecked(true);
    }
    setDeghosting(false);
    setDeghosting(true);
    // In the preview mode every save is a merge at full size: the other
    // formats, which the full-size case checks, are left out there.
    QStringList first = {QStringLiteral("first.exr")};
    if (!previewMode) first << QStringLiteral("first.hdr") << QStringLiteral("first.tif32") << QStringLiteral("first.pfm");
    for (const QString &name : first) save(scratch(name));
    window->postProcessing();
    QTest::qWait(20);
    save(scratch(QStringLiteral("tone_mapped.tiff")));
    save(scratch(QStringLiteral("tone_mapped.jpg")));
    backToTheMerge();
    save(scratch(QStringLiteral("last.exr")));
    noQuestion->setChecked(keptNoQuestion);
    ASSERT_TRUE(clean->fits());

    using TestSupport::PercentFigures;
    // The tone-mapped picture's copies, for the log (its own test is above).
    const SavedPicture toneMapped(scratch(QStringLiteral("tone_mapped.tiff")), w, h),
        cleanToneMapped(scratch(QStringLiteral("clean_tone_mapped.tiff")), w, h);
    if (toneMapped.fits() && cleanToneMapped.fits())
      std::printf("quay %d x %d, tone-mapped: copies%s\n", w, h,
                  PercentFigures(scene.copyResidues(toneMapped.reader(), cleanToneMapped.reader())).c_str());
    QStringList files = first;
    files << QStringLiteral("last.exr");
    for (const QString &name : files) {
      const std::unique_ptr<SavedPicture> light = saved(name);
      if (!light->fits()) continue;
      const double master = scene.masterExcessShare(light->reader(), clean->reader());
      const std::vector<double> copies = scene.copyResidues(light->reader(), clean->reader());
      std::printf("quay %d x %d, %s: master %.3f of the jacket's true excess, copies%s\n", w, h,
                  name.toStdString().c_str(), master, PercentFigures(copies).c_str());
      SCOPED_TRACE(testing::Message() << name.toStdString() << ": master " << master << ", copies"
                                      << PercentFigures(copies));
      EXPECT_GE(master, 0.8);
      for (int k = 0; k < request.count; ++k)
        if (k != scene.masterShot()) {
          EXPECT_LE(std::fabs(copies[k]), 0.05) << "shot " << k;
        }
    }
  }
};

// The preview two and a half times narrower than the picture: the way of a
// 24-megapixel bracket.
TEST_F(QuayRoadLight, EveryThirtyTwoBitFileKeepsOnlyTheMastersWalkerSavedFirstOrLast) { checkLight(3000); }
TEST_F(QuayRoadLight, EveryThirtyTwoBitFileKeepsOnlyTheMastersWalkerInThePreviewMode) { checkLight(3000, true); }
TEST_F(QuayRoadLight, DISABLED_AtTwentyFourMegapixels) { checkLight(6000); }

// The 32-bit batch of the window's batch host, with deghosting in its
// loading options: it loads each bracket (JPEG files as a camera writes
// them), deghosts it and writes its radiance. The quay's OpenEXR file,
// whose preview is smaller than the picture, keeps the master's walker
// whole and none of the copies, as the main window's 32-bit save does.
TEST_F(QuayRoadLight, TheThirtyTwoBitBatchDeghostsTheQuay) {
  ASSERT_NE(window->m_pBatchHost, nullptr);
  const TestSupport::QuayRequest request = TestSupport::QuayAtWidth(1800);
  const TestSupport::QuayScene scene(request);
  const int w = request.width, h = request.height;
  SBatchJob job;
  TakeBatchJobSettings(job, window->m_pBatchHost.get(), 0);
  job.loadingOptions.DeGhostGroupBox = true;
  job.loadingOptions.AlignmentGroupBox = false;
  for (const bool walker : {false, true}) {
    TestSupport::QuayRequest shots = request;
    shots.walker = walker;
    const TestSupport::QuayScene rendered(shots);
    SBatchJobEntry entry;
    entry.active = true;
    entry.title = walker ? QStringLiteral("walker") : QStringLiteral("quay");
    const QString folder = scratch(entry.title);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int k = 0; k < request.count; ++k) {
      const QString path = folder + QStringLiteral("/shot_%1.jpg").arg(k);
      TestSupport::SyntheticExposure shot = rendered.render(k);
      shot.setup.ev = rendered.ev(k);
      ASSERT_TRUE(TestSupport::WriteExposureFile(shot, true, QFile::encodeName(path).toStdString()));
      entry.files.append(SLoadEntry{path, nullptr, -1.0f});
    }
    job.entries.push_back(entry);
  }
  const QString target = scratch(QStringLiteral("batch"));
  ASSERT_TRUE(QDir().mkpath(target));
  job.targetFolder = target;
  job.extension = QStringLiteral(".exr");
  job.hdr32 = true;
  HDRBatchProcessThread run(std::move(job));
  run.start();
  ASSERT_TRUE(run.wait(300000));
  const SavedPicture clean(target + QStringLiteral("/quay.exr"), w, h),
      light(target + QStringLiteral("/walker.exr"), w, h);
  ASSERT_TRUE(clean.fits() && light.fits());
  const double master = scene.masterExcessShare(light.reader(), clean.reader());
  const std::vector<double> copies = scene.copyResidues(light.reader(), clean.reader());
  std::printf("quay %d x %d, 32-bit batch: master %.3f of the jacket's true excess, copies%s\n", w, h, master,
              TestSupport::PercentFigures(copies).c_str());
  EXPECT_GE(master, 0.8);
  for (int k = 0; k < request.count; ++k)
    if (k != scene.masterShot()) {
      EXPECT_LE(std::fabs(copies[k]), 0.05) << "shot " << k;
    }
}

}  // namespace
