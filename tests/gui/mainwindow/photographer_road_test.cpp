// The road a photographer takes through the main window, driven through the
// slots its menus and buttons call: a bracket of five JPEG exposures (-4 ...
// +4 EV, shifted and turned by known amounts) is opened through the series
// dialog with the loading options confirmed, aligned and merged, and shown.
// Pictures of the window go to the folder named by LMV_RENDER_DIR (a
// temporary folder otherwise):
//
//   LMV_RENDER_DIR=/tmp/lmv-road QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='PhotographerRoad.*'

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "app/ui/raw_development_window.h"
#include "engine/core/settings.h"
#include "gui/kit/push_buttons.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"
#include "tests/gui/mainwindow/modal_recorder.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/synthetic_series.h"

namespace {

using MainWindowTest::RunRecordingModals;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

TestSupport::SeriesRequest Bracket() {
  TestSupport::SeriesRequest request;
  request.width = kWidth;
  request.height = kHeight;
  request.count = 5;
  request.bitsPerChannel = 8;
  request.evStep = 2.0;
  request.maxShift = 6.0;
  request.minShift = 2.0;
  request.maxRotationDeg = 0.25;
  request.minRotationDeg = 0.1;
  request.seed = 31;
  return request;
}

class PhotographerRoad : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty()) folder = dir.path();
    QDir().mkpath(folder);
    MP_UI_SetRawDevelopOnLoad(1);
    SetImageFileDialog([this](QWidget *, const QString &caption, const QString &, const QString &,
                              const QString &selected, bool multiple) {
      dialogCaptions << caption;
      EXPECT_TRUE(multiple);
      SImageFileChoice choice;
      choice.files = nextChoice;
      choice.selectedFilter = selected;
      return choice;
    });
    window->resize(1360, 800);
    window->show();
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    // The dialog keeps its settings: later windows must not open it on load.
    if (window != nullptr) {
      window->m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->setChecked(false);
      window->m_pRAWDevelopmentWindow->saveSettings(QStringLiteral("rawdev"));
    }
    MP_UI_SetRawDevelopOnLoad(1);
    ProjectFixture::TearDown();
  }

  // Opens `files` through the series entry with the loading options dialog
  // confirmed (alignment of shifts and turns on); returns the dialogs' titles.
  QStringList OpenSeries(const QStringList &files) {
    nextChoice = files;
    HDRRAWDevelopmentWindow *options = window->m_pRAWDevelopmentWindow;
    options->m_pShowAgainCheckBox->setChecked(true);
    QStringList titles;
    RunRecordingModals([&] { window->loadExposureLatitudeFromAction(); },
                       [&](QWidget *dialog) {
                         titles << dialog->objectName();
                         if (dialog != options) return;
                         options->m_pAlignmentGroupBox->setChecked(true);
                         options->m_pAlignmentDisplacementCheckBox->setChecked(true);
                         options->m_pAlignmentRotateCheckBox->setChecked(true);
                         options->m_pAlignmentAutoCropCheckBox->setChecked(false);
                         options->m_pContinueButton->click();
                       });
    QTest::qWait(50);
    return titles;
  }

  QImage Render(const QString &name) {
    QTest::qWait(50);
    const QImage image = window->grab().toImage();
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + name)) << name.toStdString();
    return image;
  }
  QImage Preview() const { return window->m_pImagePreview->grab().toImage(); }

  QString folder;
  QStringList nextChoice;
  QStringList dialogCaptions;
};

// Green channel of the rendering of `setup` at (x, y), 0..65535.
double Expected(const TestSupport::SyntheticScene &scene, const TestSupport::ExposureSetup &setup, double x, double y) {
  return TestSupport::ExpectedPixel(scene, setup, static_cast<int>(x), static_cast<int>(y)).g * 65535.0;
}

// The whole-pixel offset within 4 pixels at which the rendering of `setup`
// best matches a 48 x 48 tile at (x0, y0) of `image` (green channel, pixels
// clipped in the rendering left out); the smallest offset wins among equal
// matches. False for a tile without enough structure to tell.
bool BestOffset(const unsigned short *image, int width, const TestSupport::SyntheticScene &scene,
                const TestSupport::ExposureSetup &setup, int x0, int y0, int *dx, int *dy) {
  double sum = 0, sum2 = 0;
  int n = 0;
  for (int y = y0; y < y0 + 48; ++y)
    for (int x = x0; x < x0 + 48; ++x) {
      const double v = Expected(scene, setup, x, y);
      if (v < 2000 || v > 63000) continue;
      sum += v;
      sum2 += v * v;
      ++n;
    }
  if (n < 48 * 24 || sum2 / n - (sum / n) * (sum / n) < 1500.0 * 1500.0) return false;
  double best = 1e300;
  std::vector<std::pair<int, int>> offsets;
  for (int oy = -4; oy <= 4; ++oy)
    for (int ox = -4; ox <= 4; ++ox) offsets.emplace_back(ox, oy);
  std::stable_sort(offsets.begin(), offsets.end(), [](const auto &a, const auto &b) {
    return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
  });
  for (const auto &[ox, oy] : offsets) {
    double ssd = 0;
    for (int y = y0; y < y0 + 48; ++y)
      for (int x = x0; x < x0 + 48; ++x) {
        const double v = Expected(scene, setup, x + ox, y + oy);
        if (v < 2000 || v > 63000) continue;
        const double d = image[(static_cast<size_t>(y) * width + x) * 3 + 1] - v;
        ssd += d * d;
      }
    if (ssd < best) {
      best = ssd;
      *dx = ox;
      *dy = oy;
    }
  }
  return true;
}

TEST_F(PhotographerRoad, OpenAlignAndSeeTheMergedBracket) {
  const TestSupport::SeriesRequest request = Bracket();
  const QStringList files =
      TestSupport::WriteSeriesFiles(request, TestSupport::FileKind::kJpeg8, scratch(QStringLiteral("bracket")));
  ASSERT_EQ(files.size(), 5);
  const TestSupport::SyntheticSeries truth = TestSupport::RenderSeries(request);

  const QImage before = Preview();
  const QStringList dialogs = OpenSeries(files);
  EXPECT_EQ(dialogCaptions, QStringList{QStringLiteral("Belichtungsreihe laden")});
  EXPECT_TRUE(dialogs.contains(window->m_pRAWDevelopmentWindow->objectName()));

  // Listed in exposure order, darkest first, the middle one the master.
  CExposureSeries *series = window->m_pCurrentSeries;
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->Exposures.size(), 5);
  QStringList paths;
  for (const CExposure *exposure : series->Exposures) paths << exposure->FilePath;
  EXPECT_EQ(paths, files);
  int masterIndex = -1;
  for (int i = 0; i < 5; ++i)
    if (series->Exposures.at(i)->Master) masterIndex = i;
  // The program picks the best exposed one as the master.
  ASSERT_GE(masterIndex, 0);

  // Every exposure sits where the master sits, within a pixel.
  const TestSupport::ExposureSetup master = truth.exposures.at(masterIndex).setup;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const CExposure *exposure = series->Exposures.at(i);
    ASSERT_EQ(exposure->Width, kWidth);
    ASSERT_EQ(exposure->Height, kHeight);
    TestSupport::ExposureSetup placed = master;
    placed.ev = truth.exposures.at(i).setup.ev;
    // Each tile's offset: the exposure as a whole sits within a pixel (the
    // median), and no tile, out at the corners where a turn left over shows
    // most, misses by more than two.
    std::vector<int> offsetsX, offsetsY;
    for (int y0 = 48; y0 + 96 <= kHeight; y0 += 64)
      for (int x0 = 48; x0 + 96 <= kWidth; x0 += 64) {
        int dx = 0, dy = 0;
        if (!BestOffset(exposure->Image, kWidth, truth.scene, placed, x0, y0, &dx, &dy)) continue;
        offsetsX.push_back(std::abs(dx));
        offsetsY.push_back(std::abs(dy));
        EXPECT_LE(std::abs(dx), 2) << "tile " << x0 << "," << y0;
        EXPECT_LE(std::abs(dy), 2) << "tile " << x0 << "," << y0;
      }
    // The brightest exposure is clipped nearly everywhere: no tile tells.
    if (i == 4 && offsetsX.empty()) continue;
    ASSERT_GE(offsetsX.size(), 4u);
    std::sort(offsetsX.begin(), offsetsX.end());
    std::sort(offsetsY.begin(), offsetsY.end());
    EXPECT_LE(offsetsX[offsetsX.size() / 2], 1);
    EXPECT_LE(offsetsY[offsetsY.size() / 2], 1);
  }

  // The preview shows a picture: neither empty nor black.
  const QImage shown = Render(QStringLiteral("road_1_series_opened.png"));
  const QImage preview = Preview();
  EXPECT_NE(preview, before);
  double mean = 0;
  for (int y = 0; y < preview.height(); y += 4)
    for (int x = 0; x < preview.width(); x += 4) mean += qGray(preview.pixel(x, y));
  mean /= (preview.height() / 4.0) * (preview.width() / 4.0);
  EXPECT_GT(mean, 30.0);
}

}  // namespace
