// A series loaded after another one in the same window comes out as it
// does after a fresh start. With "HDR-Algorithmen zurücksetzen" on (as the
// program comes) the load puts the HDR merge settings back where a start
// shows them, so a bracket loaded after another bracket, after itself or
// for the third time gives the files a fresh start gives for it, byte for
// byte: the merge and the tone-mapped picture as 16-bit TIFF, and the
// merge panel's and the exposure panel's keys of the saved project. One
// HDR method button is pressed, the one whose fusion runs, in the merge
// panel and in its copy on the post-processing panel. What the photographer
// set on the last series stays as the reset leaves it: ticked deghosting
// stays ticked.
//
// LMV_QUAY_SCENE names a folder the quay script rendered (by hand): its
// QFREE bracket is then the one loaded again and again, after QUAY; and
// LMV_QUAY_OUT a folder that keeps the saved files.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <cmath>
#include <cstdio>
#include <memory>

#include "gui/mainwindow/image_file_dialog.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "modules/raw/raw_development_window.h"
#include "tests/gui/mainwindow/deghost_road_fixture.h"
#include "tests/support/fixtures/series_files.h"

namespace {

using MainWindowTest::RunRecordingModals;
using MainWindowTest::SavedPicture;

// The smallest series the program takes: nothing is scaled on the way in.
constexpr int kWidth = 750, kHeight = 500;

// What one state of the window gives: the saved files' bytes and the
// project's keys of both panels.
struct Saves {
  QByteArray merge, toneMapped;
  QString mergePath, toneMappedPath;
  QMap<QString, QString> keys;
};

class SeriesAfterSeries : public MainWindowTest::DeghostRoad {
 protected:
  void SetUp() override {
    DeghostRoad::SetUp();
    SetImageFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &selected,
                              bool) { return SImageFileChoice{files, selected}; });
    // Two camera brackets of another scene each.
    TestSupport::SeriesRequest still;
    still.width = kWidth;
    still.height = kHeight;
    still.count = 5;
    still.bitsPerChannel = 8;
    still.evStep = 1.0;
    still.seed = 11;
    TestSupport::SeriesRequest other = still;
    other.count = 3;
    other.evStep = 2.0;
    other.seed = 29;
    const QString quay = qEnvironmentVariable("LMV_QUAY_SCENE");
    for (int k = 1; k <= 5 && !quay.isEmpty(); ++k) {
      stillBracket << quay + QStringLiteral("/QFREE_%1.jpg").arg(k);
      otherBracket << quay + QStringLiteral("/QUAY_%1.jpg").arg(k);
    }
    if (quay.isEmpty()) {
      stillBracket = TestSupport::WriteCameraBracket(still, scratch(QStringLiteral("still")));
      otherBracket = TestSupport::WriteCameraBracket(other, scratch(QStringLiteral("other")));
    }
    ASSERT_EQ(stillBracket.size(), 5);
    ASSERT_GE(otherBracket.size(), 3);
    Started();
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    ProjectTest::QuietLoadingOptions(window.get());
    DeghostRoad::TearDown();
  }

  // The window as the program starts it: in the preview mode, the HDR
  // settings reset with every new load, as the options come.
  void Started() {
    window->resize(1360, 800);
    window->show();
    panel = window->m_pHDROperatorDock;
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    window->m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->setChecked(true);
    options()->previewMode = true;
  }
  // A save, "Preview-Modus! Neu berechnen?" answered "Ja" where a larger
  // picture asks it.
  void SaveAnswering(const QString &path) {
    SetResultFileDialog([path](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return path;
    });
    RunRecordingModals([&] { window->saveResultImage(); }, MainWindowTest::ClickButton(QStringLiteral("Ja")));
    SetResultFileDialog(nullptr);
  }
  void Restart() {
    ProjectTest::QuietLoadingOptions(window.get());
    window.reset();
    Build();
    window->setDefaultTonemappingStyleMode();
    Started();
  }

  // "Load exposure series" with the loading options confirmed as they
  // come, the window back in the merge.
  void Open(const QStringList &bracket) {
    files = bracket;
    HDRRAWDevelopmentWindow *loading = window->m_pRAWDevelopmentWindow;
    loading->m_pShowAgainCheckBox->setChecked(true);
    RunRecordingModals([&] { window->loadExposureLatitudeFromAction(); },
                       [&](QWidget *dialog) {
                         if (dialog == loading) loading->m_pContinueButton->click();
                         else MainWindowTest::ClickButton(QStringLiteral("Ja"))(dialog);
                       });
    QTest::qWait(20);
    ASSERT_NE(window->m_pCurrentSeries, nullptr);
    ASSERT_EQ(window->m_pCurrentSeries->Exposures.size(), bracket.size());
    backToTheMerge();
  }

  Saves Save(const QString &name) {
    Saves s;
    s.mergePath = scratch(name + QStringLiteral("_merge.tif"));
    SaveAnswering(s.mergePath);
    RunRecordingModals([&] { window->postProcessing(); });
    QTest::qWait(20);
    s.toneMappedPath = scratch(name + QStringLiteral("_tone_mapped.tif"));
    SaveAnswering(s.toneMappedPath);
    backToTheMerge();
    const QString out = qEnvironmentVariable("LMV_QUAY_OUT");
    for (const QString &path : {s.mergePath, s.toneMappedPath}) {
      if (!out.isEmpty()) {
        QFile::remove(out + QLatin1Char('/') + QFileInfo(path).fileName());
        QFile::copy(path, out + QLatin1Char('/') + QFileInfo(path).fileName());
      }
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
      (path == s.mergePath ? s.merge : s.toneMapped) = file.readAll();
    }
    const QString project = scratch(name + QStringLiteral(".lmvProject"));
    EXPECT_TRUE(window->saveProjectTo(project));
    QSettings settings(project, QSettings::IniFormat);
    for (const QString &group : {QStringLiteral("OperatorDock"), QStringLiteral("ExposureDock")}) {
      settings.beginGroup(group);
      for (const QString &key : settings.allKeys())
        s.keys.insert(group + QLatin1Char('/') + key, settings.value(key).toString());
      settings.endGroup();
    }
    return s;
  }

  // The mean difference of two saves in levels of 255 and the share of
  // pixels more than 2 levels apart.
  static void Differences(const QString &a, const QString &b, double *mean, double *over2) {
    *mean = 0.0, *over2 = 0.0;
    SavedPicture pb(b, 0, 0);
    if (pb.bitmap == nullptr) return;
    const int w = pb.width = static_cast<int>(FreeImage_GetWidth(pb.bitmap));
    const int h = pb.height = static_cast<int>(FreeImage_GetHeight(pb.bitmap));
    const SavedPicture pa(a, w, h);
    if (!pa.fits()) {
      *mean = *over2 = NAN;  // another size: not comparable
      return;
    }
    const auto ra = pa.levels(), rb = pb.levels();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double d = ra(x, y) - rb(x, y);
        *mean += d;
        if (std::fabs(d) > 2.0) *over2 += 1.0;
      }
    *mean /= static_cast<double>(w) * h;
    *over2 /= static_cast<double>(w) * h;
  }

  // Exactly one method button pressed, the one of the fusion that runs, in
  // both panels.
  void ExpectOneMethodButton() {
    const bool integral = panel->m_pFusionComboBox->currentIndex() != 0;
    EXPECT_EQ(panel->m_pHDRMode1Button->isChecked(), !integral);
    EXPECT_EQ(panel->m_pHDRMode2Button->isChecked(), integral);
    EXPECT_EQ(panel->m_pHDRModeLightProtectButton->isEnabled(), integral);
    HDRPostProcessingDockWidget *post = window->m_pPostProcessingDockWidget;
    EXPECT_EQ(post->m_pHDRMode1Button->isChecked(), !integral);
    EXPECT_EQ(post->m_pHDRMode2Button->isChecked(), integral);
    // The post-processing panel names the operator that runs.
    EXPECT_EQ(post->m_pHDRAlgorithmComboBox->currentIndex(), panel->getCurrentOperatorIndex());
  }

  QStringList files, stillBracket, otherBracket;
};

TEST_F(SeriesAfterSeries, ABracketLoadedAfterAnotherGivesTheFilesOfAFreshStart) {
  Open(stillBracket);
  const Saves fresh = Save(QStringLiteral("fresh"));
  ASSERT_FALSE(fresh.merge.isEmpty());
  ASSERT_FALSE(fresh.toneMapped.isEmpty());
  ExpectOneMethodButton();
  EXPECT_EQ(fresh.keys.value(QStringLiteral("OperatorDock/IntegralFusion")), QStringLiteral("1"));

  Restart();
  Open(otherBracket);
  ExpectOneMethodButton();
  const char *const loads[] = {"after another bracket", "loaded twice", "loaded a third time"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(loads[k]);
    Open(stillBracket);
    ExpectOneMethodButton();
    const Saves again = Save(QStringLiteral("load%1").arg(k));
    for (const auto &[path, freshPath] :
         {std::pair{again.mergePath, fresh.mergePath}, std::pair{again.toneMappedPath, fresh.toneMappedPath}}) {
      double mean = 0.0, over2 = 0.0;
      Differences(path, freshPath, &mean, &over2);
      std::printf("%s, %s: %+.2f levels against the fresh start's, %.1f %% of pixels over 2 levels\n", loads[k],
                  QFileInfo(path).fileName().toStdString().c_str(), mean, 100.0 * over2);
    }
    EXPECT_TRUE(again.merge == fresh.merge) << "the merge differs";
    EXPECT_TRUE(again.toneMapped == fresh.toneMapped) << "the tone-mapped picture differs";
    for (auto it = fresh.keys.cbegin(); it != fresh.keys.cend(); ++it)
      EXPECT_EQ(again.keys.value(it.key(), QStringLiteral("(absent)")).toStdString(), it.value().toStdString())
          << it.key().toStdString();
    EXPECT_EQ(again.keys.size(), fresh.keys.size());
  }
}

TEST_F(SeriesAfterSeries, DeghostingTickedOnTheLastSeriesStaysTicked) {
  Open(otherBracket);
  RunRecordingModals(
      [&] {
        panel->m_pDeGhostGroupBox->setChecked(true);
        emit panel->m_pDeGhostGroupBox->clicked(true);
      },
      MainWindowTest::ClickButton(QStringLiteral("Ja")));
  ASSERT_TRUE(panel->m_pDeGhostGroupBox->isChecked());
  Open(stillBracket);
  EXPECT_TRUE(panel->m_pDeGhostGroupBox->isChecked());
  EXPECT_TRUE(window->m_pRAWDevelopmentWindow->m_pDeGhostGroupBox->isChecked());
  ExpectOneMethodButton();
  const Saves saves = Save(QStringLiteral("deghosted"));
  EXPECT_EQ(saves.keys.value(QStringLiteral("OperatorDock/m_pDeGhostGroupBox")), QStringLiteral("true"));
  EXPECT_EQ(saves.keys.value(QStringLiteral("OperatorDock/IntegralFusion")), QStringLiteral("1"));
}

}  // namespace
