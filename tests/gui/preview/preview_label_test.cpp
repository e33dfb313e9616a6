// Painting of the preview label: smoothing by display quality, the radius
// display's conditions, the navigator's rules while dragging, the heat-map
// scale's corner, the remaining-time text of a thumbnail run, the film strip
// of a real-time run and the brush with its panorama copies.

#include <QtGui/QImage>
#include <QtTest/QTest>

#include <set>

#include "engine/display/preview_stamps.h"
#include "gui/panels/main_window_docks.h"
#include "model/exposure_series.h"
#include "tests/gui/preview/preview_fixture.h"

namespace {

using PreviewTest::PreviewFixture;

class PreviewLabel : public PreviewFixture {
 protected:
  // The MP_UI settings are global and would carry over into later tests. The window lets go of the
  // series before it is deleted, and the base class, which destroys the window, comes last.
  void TearDown() override {
    MP_UI_SetRadiusDisplay(0);
    MP_UI_SetShowHeatmap(0);
    MP_UI_SetPaintPanoramaMode(0);
    MP_UI_SetRealtimePreviewRun(0);
    MP_UI_SetThumbnailRun(0);
    window->m_pCurrentSeries = nullptr;
    delete series;
    PreviewFixture::TearDown();
  }
  QImage rendered() { return label()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Pixels that differ between two renderings.
  static int differences(const QImage &a, const QImage &b) {
    // The loops run over the size of the first image, so the second must be at least as large.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  }
  void giveSeries(int width, int height) {
    series = new CExposureSeries();
    series->Width = width;
    series->Height = height;
    window->m_pCurrentSeries = series;
  }
  CExposureSeries *series = nullptr;
};

TEST_F(PreviewLabel, DisplayQualitySwitchesSmoothing) {
  // Black and white halves shown at 400 %: only smoothing makes greys.
  QImage two(2, 1, QImage::Format_RGB32);
  // Two pixels at 400 % give a label of 8 x 4. Without smoothing row 2 holds four black and four
  // white pixels, so the set has two values; smoothing adds at least one grey between them.
  two.setPixel(0, 0, qRgb(0, 0, 0));
  two.setPixel(1, 0, qRgb(255, 255, 255));
  preview->setImage(QPixmap::fromImage(two));
  preview->m_pZoomSlider->setValueSilently(400);
  preview->resizeLabel(false);
  for (int quality : {0, 1}) {
    SCOPED_TRACE(quality);
    MP_UI_SetDisplayQuality(quality);
    const QImage shot = rendered();
    ASSERT_EQ(shot.size(), QSize(8, 4));
    std::set<int> greys;
    for (int x = 0; x < 8; ++x) greys.insert(qRed(shot.pixel(x, 2)));
    if (quality == 0) {
      EXPECT_EQ(greys, (std::set<int>{0, 255}));
    } else {
      EXPECT_GT(greys.size(), 2u);
    }
  }
}

TEST_F(PreviewLabel, NullPixmapPaintsNothingAndEmptiesTheLabel) {
  preview->setImage(picture(100, 80, Qt::red));
  preview->setImage(QPixmap());
  EXPECT_EQ(label()->size(), QSize(0, 0));
  EXPECT_EQ(preview->imageWidth(), 0);
  preview->clearImage();
  EXPECT_TRUE(label()->pixmap().isNull());
  EXPECT_EQ(preview->zoom(), 100);
}

TEST_F(PreviewLabel, RadiusDisplayNeedsAValueOfOneAndTheVisiblePanel) {
  preview->setImage(picture(600, 400));
  const QImage plain = rendered();
  MP_UI_SetRadiusDisplay(1);
  // The switch is on and the panel shown while the value is below 1, so only the value can keep
  // the display away. The steps below then take away the panel and the switch in turn with the
  // value at 60.
  MP_UI_SetRadiusDisplayValue(0.5f);
  window->m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(QStringLiteral("p"), window.get(), {});
  window->m_pPostProcessingDockWidget->show();
  EXPECT_EQ(differences(rendered(), plain), 0);
  MP_UI_SetRadiusDisplayValue(60.0f);
  EXPECT_GT(differences(rendered(), plain), 200);  // circle, radius, scale bar
  window->m_pPostProcessingDockWidget->hide();
  EXPECT_EQ(differences(rendered(), plain), 0);
  window->m_pPostProcessingDockWidget->show();
  MP_UI_SetRadiusDisplay(0);
  EXPECT_EQ(differences(rendered(), plain), 0);
}

TEST_F(PreviewLabel, NavigatorWhileDraggingALargerImage) {
  // The swap on a right press would replace the picture; not wanted here.
  QObject::disconnect(area(), &_QScrollArea::SigSwapImage, preview, nullptr);
  QWidget *viewport = area()->viewport();
  // The move goes straight to the viewport with the held buttons given by hand. The repaint
  // follows at once because the navigator is checked as of the latest paint.
  const auto moveTo = [&](QPoint p, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, QPointF(p), viewport->mapToGlobal(QPointF(p)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    label()->repaint();
  };
  preview->setImage(picture(3000, 2000));
  // Left button: at once.
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
  label()->repaint();
  EXPECT_TRUE(label()->navigatorShown());
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
  label()->repaint();
  EXPECT_FALSE(label()->navigatorShown());
  // Right button: only after a squared drag of 25, then until the release.
  QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
  label()->repaint();
  EXPECT_FALSE(label()->navigatorShown());
  moveTo(QPoint(403, 304), Qt::RightButton);  // 9 + 16 = 25
  EXPECT_TRUE(label()->navigatorShown());
  // The distance is zero again here, so the navigator has to stay by a remembered state and not by
  // the current distance.
  moveTo(QPoint(400, 300), Qt::RightButton);  // back at the press: stays
  EXPECT_TRUE(label()->navigatorShown());
  QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
  label()->repaint();
  EXPECT_FALSE(label()->navigatorShown());
  QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
  moveTo(QPoint(402, 304), Qt::RightButton);  // 4 + 16 = 20
  EXPECT_FALSE(label()->navigatorShown());
  QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
  // An image that fits the view never gets one.
  preview->setImage(picture(500, 400));
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
  label()->repaint();
  EXPECT_FALSE(label()->navigatorShown());
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
}

TEST_F(PreviewLabel, HeatmapScaleSitsInTheCornerOfANarrowerLabel) {
  const QImage scale(QStringLiteral(":/images/HeatMapSkala.png"));
  ASSERT_FALSE(scale.isNull());
  preview->setImage(picture(600, 400, Qt::black));
  MP_UI_SetShowHeatmap(1);
  const QImage shot = rendered();
  // The last pixel of the scale lies 20 pixels in from the corner, at (579, 379). The next pixel
  // outwards and the one a full scale width to the left are still black, which pins its right edge
  // and its width.
  const int right = 600 - 20 - 1, bottom = 400 - 20 - 1;
  EXPECT_EQ(shot.pixel(right, bottom), scale.convertToFormat(QImage::Format_RGB32).pixel(scale.width() - 1,
                                                                                           scale.height() - 1));
  EXPECT_EQ(shot.pixel(right + 1, bottom + 1), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(right - scale.width(), bottom), qRgb(0, 0, 0));
  EXPECT_NE(shot.pixel(right - scale.width() + 1, bottom - scale.height() / 2), qRgb(0, 0, 0));
}

TEST_F(PreviewLabel, RemainingTimeOfAThumbnailRun) {
  struct Case {
    float progress, elapsed;
    const char *text;
  };
  // The expected times fit elapsed x (1 - progress) / progress, plus a tenth, plus a second, with
  // the fraction dropped. For 0.45 and 9000 ms that is 11 s, then 12.1, then 13.1, shown as 13;
  // for 0.5 and 60000 ms it is 60, 66, 67, shown as 1 minute 7.
  const Case cases[] = {{0.45f, 9000.0f, "13 Sekunden"},
                        {0.1f, 60000.0f, "9 Minuten 55 Sekunden"},
                        {0.5f, 60000.0f, "1 Minute 7 Sekunden"},
                        {0.9f, 1000.0f, "1 Sekunden"}};
  for (const Case &c : cases)
    EXPECT_EQ(_QPreviewLabel::remainingTimeText(c.progress, c.elapsed), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(PreviewLabel, MessagesAndFilmStripDrawOverThePicture) {
  preview->setImage(picture(600, 400, Qt::black));
  const QImage plain = rendered();
  MP_UI_SetThumbnailRun(1);
  MP_UI_SetThumbnailProgress(0.45f);
  MP_UI_SetThumbnailTime(9000.0f);
  EXPECT_GT(differences(rendered(), plain), 100);
  // The thumbnail text is switched off first, so what differs from the plain picture afterwards
  // comes from the real-time run.
  MP_UI_SetThumbnailRun(0);
  MP_UI_SetRealtimePreviewRun(1);
  preview->setRealtimeCaption(QStringLiteral("Radius"));
  // Each rendering during the run is one paint and moves the counter on by one, so the second
  // picture differs from the first.
  const QImage first = rendered();
  EXPECT_EQ(label()->animationCounter(), 1);
  const QImage second = rendered();
  EXPECT_EQ(label()->animationCounter(), 2);
  EXPECT_GT(differences(first, plain), 100);
  EXPECT_GT(differences(first, second), 0);  // the strip moved by a pixel
  MP_UI_SetRealtimePreviewRun(0);
  // Rendered for its paint alone: the counter returns to 0 when a paint finds no run active.
  rendered();
  EXPECT_EQ(label()->animationCounter(), 0);
}

TEST_F(PreviewLabel, BrushStrokeWithPanoramaCopies) {
  // A 1000 x 667 series shown at 100 %: N = 1000 * 0.1 * 0.5 = 50 pixels.
  giveSeries(1000, 667);
  CGlobalOptions::instance()->previewMode = false;
  preview->setImage(picture(1000, 667, Qt::black));
  EXPECT_FLOAT_EQ(label()->brushDiameter(), 50.0f);
  MP_UI_SetBrushType(2);  // hard square
  label()->setPainting(true);
  label()->setBrushColour(255, 0, 0);
  label()->setBrushOpacity(8.0f);
  // The stroke is filled directly, without mouse events. The 50 pixel square around x = 5 reaches
  // from about -20 to 30 and covers x = 10. In panorama mode its copy sits at 5 + 1000 = 1005,
  // reaches from about 980 and covers x = 990.
  label()->stroke().append(QPoint(5, 300));
  const QImage single = rendered();
  EXPECT_GT(qRed(single.pixel(10, 300)), 60);
  EXPECT_EQ(qRed(single.pixel(990, 300)), 0);
  MP_UI_SetPaintPanoramaMode(1);
  const QImage wrapped = rendered();
  EXPECT_GT(qRed(wrapped.pixel(990, 300)), 60);  // the copy one label width to the right
  // Points within 3 pixels of the last drawn one in both directions are skipped.
  MP_UI_SetPaintPanoramaMode(0);
  label()->stroke().clear();
  // The second point is 2 pixels off in both directions, so it is skipped and the picture must
  // equal that of the first point alone.
  label()->stroke() << QPoint(500, 300) << QPoint(502, 302);
  const QImage close = rendered();
  label()->stroke().clear();
  label()->stroke() << QPoint(500, 300);
  EXPECT_EQ(differences(rendered(), close), 0);
  // Painting off: no brush.
  label()->setPainting(false);
  // The stroke still holds its point, so black at its centre comes from the switch and not from an
  // empty stroke.
  EXPECT_EQ(qRed(rendered().pixel(500, 300)), 0);
}

}  // namespace
