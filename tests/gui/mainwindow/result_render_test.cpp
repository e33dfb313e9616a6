// Renders the main window with a merged synthetic series to PNG files: the
// merge stage showing the result, then one exposure, then the result with
// the paint tool bar (the three-colour weight display). The pictures go to
// the folder named by LMV_RENDER_DIR, or to a temporary folder:
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='ResultRender.*'

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QToolBar>

#include "model/exposure_series.h"
#include "model/image_loader.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"

namespace {

using ProjectTest::ProjectFixture;

class ResultRender : public ProjectFixture {};

QImage Render(HDRMainWindow &window, const QString &path) {
  QTest::qWait(50);
  const QImage image = window.grab().toImage();
  EXPECT_TRUE(image.save(path)) << path.toStdString();
  return image;
}

TEST_F(ResultRender, MergedSeriesExposureAndWeightDisplay) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  TestSupport::SeriesRequest request;
  request.width = 640;
  request.height = 427;
  request.count = 3;
  const QStringList files = TestSupport::WriteSeriesFiles(request, TestSupport::FileKind::kTiff16, dir.path());
  ASSERT_EQ(files.size(), 3);

  window->resize(1360, 750);
  window->show();
  ASSERT_TRUE(window->prepareExposureSeries());
  CExposureSeries *series = window->m_pCurrentSeries;
  // Loaded as they are: no preparation or import steps.
  LoadingOptions plain;
  plain.ColorspaceGroupBox = plain.WhiteBalanceGroupBox = plain.RAWNormalizeCheckBox = false;
  plain.RAWjpgprvlumCheckBox = plain.OptimizeGroupBox = plain.AlignmentGroupBox = plain.DeGhostGroupBox = false;
  plain.DenoiseGroupBox = false;
  const LoadingOptionsScope scope(plain);
  CImageLoader loader(plain);
  for (const QString &file : files) loader.AddFile(file, true);
  loader.Run();
  QList<SLoadEntry> entries;
  for (int i = 0; i < files.size(); ++i) entries.append({files[i], loader.Results[i], -1.0f});
  series->LoadExposures(entries);
  ASSERT_EQ(series->Exposures.size(), 3);
  window->setupLoadedSeries(false, false);
  window->recalculateHDR(true, false);
  const QImage result = Render(*window, folder + QStringLiteral("/main_window_result.png"));
  window->displayExposureColour(series->Exposures.at(0));
  const QImage exposure = Render(*window, folder + QStringLiteral("/main_window_exposure.png"));
  window->displayExposureColour(series->Exposures.at(0));
  // The paint bar is shown while weight editing is on.
  window->editWeightMapsAct->setChecked(true);
  window->toolBarPaint->show();
  window->showResultImage();
  const QImage weights = Render(*window, folder + QStringLiteral("/main_window_weights.png"));
  EXPECT_NE(result, exposure);
  EXPECT_NE(result, weights);
}

}  // namespace
