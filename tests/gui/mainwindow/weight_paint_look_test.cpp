// Renders the main window while weight maps are painted, in German and in
// English: the paint tool bar with the view's brush controls, the
// three-colour weight display after a red, a green and a blue stroke drawn
// with the mouse, the brush under the pointer and the status bar filled. The
// pictures go to the folder named by LMV_RENDER_DIR, or to a temporary
// folder:
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='WeightPaintLook.*'

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>

#include <cmath>

#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/image_loader.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"

namespace {

using ProjectTest::ProjectFixture;

class WeightPaintLook : public ProjectFixture, public ::testing::WithParamInterface<const char *> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(GetParam()))));
    QCoreApplication::installTranslator(&translator);
    ProjectFixture::SetUp();
  }
  void TearDown() override {
    ProjectFixture::TearDown();
    QCoreApplication::removeTranslator(&translator);
  }
  // A left-button stroke along the label points.
  void drawStroke(const QList<QPoint> &points) {
    _QPreviewLabel *label = window->m_pImagePreview->m_pPreviewLabel;
    const auto send = [label](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
      QMouseEvent event(type, QPointF(at), label->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
      QApplication::sendEvent(label, &event);
    };
    send(QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
    for (const QPoint &p : points) send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
  }
  QTranslator translator;
};

TEST_P(WeightPaintLook, PaintedWeightDisplayWithBrushAndStatusBar) {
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

  window->resize(1920, 1000);
  window->show();
  ASSERT_TRUE(window->prepareExposureSeries());
  CExposureSeries *series = window->m_pCurrentSeries;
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

  window->editWeightMapsAct->trigger();
  ASSERT_TRUE(window->toolBarPaint->isVisible());
  window->paintBrushAct->trigger();
  HDRImagePreview *preview = window->m_pImagePreview;
  preview->m_pBrushSlider->setValueRel(0.3f);
  preview->m_pBrushOpacitySlider->setValueRel(1.0f);
  window->brushSliderUpdated();
  QTest::qWait(50);
  _QPreviewLabel *label = preview->m_pPreviewLabel;
  const int w = label->width(), h = label->height();
  ASSERT_GT(w, 100);

  // A red band across the top, a green one through the middle, a blue
  // circle at the right.
  QList<QPoint> red, green, blue;
  for (int x = w / 10; x < w * 9 / 10; x += 4) red << QPoint(x, h / 5);
  for (int x = w / 10; x < w * 6 / 10; x += 4) green << QPoint(x, h / 2 + (x % 40) / 2);
  for (int a = 0; a < 360; a += 6)
    blue << QPoint(w * 3 / 4 + static_cast<int>(w / 10 * std::cos(a * 3.14159 / 180)),
                   h * 2 / 3 + static_cast<int>(h / 8 * std::sin(a * 3.14159 / 180)));
  const QList<QPoint> paths[3] = {red, green, blue};
  QAction *colours[3] = {window->paintColorRedAct, window->paintColorGreenAct, window->paintColorBlueAct};
  for (int k = 0; k < 3; ++k) {
    colours[k]->trigger();
    for (int pass = 0; pass < 4; ++pass) drawStroke(paths[k]);
  }
  // Half weight display, half result.
  preview->m_pWeightSlider->setValueRel(0.6f);
  window->weightSliderUpdated();
  QTest::qWait(50);

  // The pointer over the image: the status bar fills and the brush follows.
  const QPoint pointer(w / 3, h * 3 / 4);
  QCursor::setPos(label->mapToGlobal(pointer));
  QMouseEvent move(QEvent::MouseMove, QPointF(pointer), label->mapToGlobal(QPointF(pointer)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(label, &move);
  EXPECT_FALSE(preview->m_pStatusNameLabel->text().isEmpty());
  EXPECT_FALSE(preview->m_pStatusCoordinateLabel->text().isEmpty());
  QTest::qWait(50);
  const QImage shot = window->grab().toImage();
  const QString path = folder + QStringLiteral("/weight_painting_%1.png").arg(QLatin1String(GetParam()));
  EXPECT_TRUE(shot.save(path)) << path.toStdString();
  const QImage bar = window->toolBarPaint->grab().toImage();
  EXPECT_TRUE(bar.save(folder + QStringLiteral("/weight_paint_bar_%1.png").arg(QLatin1String(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Locales, WeightPaintLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace
