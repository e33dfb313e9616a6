// Mouse input of the preview label: strokes while painting (points in label
// coordinates, the brush size from the series, any release ends a stroke),
// the right button's swap, wheel positions in pixmap pixels and the wheel
// swallowed while painting, nothing without a pixmap, and the loupe of the
// pipette (its block at the image edge, its place beside the pointer, hidden
// on leave and when painting starts, never taking the focus).

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <vector>

#include "gui/panels/assistants/position_picker.h"
#include "model/exposure_series.h"
#include "tests/gui/preview/preview_fixture.h"

namespace {

using PreviewTest::PreviewFixture;

struct SDrawn {
  std::vector<QPoint> points;
  float size;
  float opacity;
};

class PreviewBrushInput : public PreviewFixture {
 protected:
  void SetUp() override {
    PreviewFixture::SetUp();
    QObject::connect(label(), &_QPreviewLabel::drawEnded, label(),
                     [this](QVarLengthArray<QPoint> points, float size, float opacity) {
                       drawn.push_back({std::vector<QPoint>(points.begin(), points.end()), size, opacity});
                     });
    QObject::connect(label(), &_QPreviewLabel::wheelZoom, label(),
                     [this](qint32 delta, QPoint at) { wheels.push_back({delta, at}); });
    QObject::connect(label(), &_QPreviewLabel::moveSignal, label(),
                     [this](QPoint at, QRgb colour) { moves.push_back({at, colour}); });
    QObject::connect(area(), &_QScrollArea::SigSwapImage, area(), [this](bool source) { swaps.push_back(source); });
  }
  void TearDown() override {
    g_PositionPickerMode = -1;
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    window->m_pCurrentSeries = nullptr;
    delete series;
    PreviewFixture::TearDown();
  }
  // The image shown at `zoom` percent.
  void show(const QPixmap &pixmap, int zoom) {
    preview->setImage(pixmap);
    preview->m_pZoomSlider->setValueSilently(zoom);
    preview->resizeLabel(false);
  }
  void paintOn() { preview->setBrushMode(true, QCursor(Qt::CrossCursor), 1.0f, 1.5f, 255, 0, 0); }
  void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), label()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(label(), &event);
  }
  void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonPress, at, button, button);
  }
  void move(QPoint at, Qt::MouseButtons held = Qt::LeftButton) { mouse(QEvent::MouseMove, at, Qt::NoButton, held); }
  void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  void wheel(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    QWheelEvent event(QPointF(at), label()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), held, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(label(), &event);
  }
  void giveSeries(int width, int height) {
    series = new CExposureSeries();
    series->Width = width;
    series->Height = height;
    window->m_pCurrentSeries = series;
  }

  std::vector<SDrawn> drawn;
  std::vector<std::pair<qint32, QPoint>> wheels;
  std::vector<std::pair<QPoint, QRgb>> moves;
  std::vector<bool> swaps;
  CExposureSeries *series = nullptr;
};

TEST_F(PreviewBrushInput, StrokesKeepTheirLabelPointsAndCarryTheBrushSize) {
  giveSeries(6000, 4000);
  show(picture(600, 400), 250);
  paintOn();
  ASSERT_TRUE(area()->isPainting());

  // Three points, in order, in label coordinates whatever the zoom.
  press(QPoint(10, 10));
  move(QPoint(11, 10));
  move(QPoint(12, 10));
  release(QPoint(12, 10));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].points, (std::vector<QPoint>{QPoint(10, 10), QPoint(11, 10), QPoint(12, 10)}));
  // The larger side 6000 x 0.05 x size factor 1.
  EXPECT_FLOAT_EQ(drawn[0].size, 300.0f);
  EXPECT_FLOAT_EQ(drawn[0].opacity, 1.5f);
  EXPECT_TRUE(label()->stroke().isEmpty());

  // A click without movement is one point; moves without the left button add none.
  press(QPoint(40, 30));
  move(QPoint(50, 30), Qt::NoButton);
  release(QPoint(50, 30));
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].points, std::vector<QPoint>{QPoint(40, 30)});

  // The right button alone draws nothing but swaps the picture.
  press(QPoint(20, 20), Qt::RightButton);
  move(QPoint(25, 20), Qt::RightButton);
  release(QPoint(25, 20), Qt::RightButton);
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_EQ(swaps, (std::vector<bool>{true, false}));

  // Off: strokes are neither collected nor handed over, dragging is back.
  press(QPoint(5, 5));
  preview->setBrushMode(false, QCursor(Qt::ArrowCursor), 1.0f, 1.0f, 0, 0, 0);
  EXPECT_TRUE(label()->stroke().isEmpty());
  EXPECT_FALSE(area()->isPainting());
  EXPECT_FLOAT_EQ(label()->brushSizeFactor(), 1.0f);
  press(QPoint(6, 6));
  release(QPoint(7, 7));
  EXPECT_EQ(drawn.size(), 2u);
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// The brush follows the pointer without a paint per move: the moves that
// came in before the event loop's next pass are painted once, then.
TEST_F(PreviewBrushInput, MovesOfAStrokeArePaintedOnceOnTheNextPass) {
  giveSeries(600, 400);
  show(picture(600, 400), 100);
  paintOn();
  QCoreApplication::processEvents();
  PaintCounter counter;
  label()->installEventFilter(&counter);
  press(QPoint(100, 100));
  const int afterPress = counter.paints;
  EXPECT_EQ(afterPress, 1) << "the press shows the brush at once";
  for (int x = 101; x <= 160; ++x) move(QPoint(x, 100));
  EXPECT_EQ(counter.paints, afterPress) << "no paint per move";
  EXPECT_EQ(label()->stroke().size(), 61);
  QTRY_VERIFY_WITH_TIMEOUT(counter.paints > afterPress, 5000);
  EXPECT_LE(counter.paints, afterPress + 2);
  release(QPoint(160, 100));
  label()->removeEventFilter(&counter);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].points.size(), 61u);
  EXPECT_EQ(drawn[0].points.back(), QPoint(160, 100));
}

TEST_F(PreviewBrushInput, WheelAndMovesReportPixmapPixels) {
  // The image at 50 %: the label is half as wide as the pixmap.
  QImage image(800, 400, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  image.setPixel(400, 200, qRgb(200, 100, 50));
  show(QPixmap::fromImage(image), 50);
  ASSERT_EQ(label()->width(), 400);

  move(QPoint(200, 100), Qt::NoButton);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().first, QPoint(400, 200));
  EXPECT_EQ(qRed(moves.back().second), 200);
  EXPECT_EQ(qBlue(moves.back().second), 50);

  // (The wheel zooms the view, so it comes last at this zoom.)
  wheel(QPoint(200, 100));
  ASSERT_EQ(wheels.size(), 1u);
  EXPECT_EQ(wheels[0].first, 120);
  EXPECT_EQ(wheels[0].second, QPoint(400, 200));

  // While a stroke is drawn the wheel does nothing; without it, it zooms.
  paintOn();
  wheels.clear();
  wheel(QPoint(50, 50), Qt::LeftButton);
  EXPECT_TRUE(wheels.empty());
  wheel(QPoint(50, 50));
  EXPECT_EQ(wheels.size(), 1u);

  // Without a picture neither moves nor the wheel report anything.
  preview->clearImage();
  moves.clear();
  wheels.clear();
  move(QPoint(20, 20), Qt::NoButton);
  wheel(QPoint(20, 20));
  EXPECT_TRUE(moves.empty());
  EXPECT_TRUE(wheels.empty());
}

TEST_F(PreviewBrushInput, LoupeShowsTheBlockAtTheEdgeBesideThePointer) {
  // Columns and rows coded into red and green.
  QImage image(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(x * 5, y * 5, 99));
  show(QPixmap::fromImage(image), 100);
  auto *edit = new QLineEdit(window.get());
  edit->show();
  edit->setFocus();
  QApplication::processEvents();
  QWidget *focus = QApplication::focusWidget();
  QLabel *loupe = label()->magnifier();

  // Not picking: no loupe.
  move(QPoint(0, 10), Qt::NoButton);
  EXPECT_FALSE(loupe->isVisible());

  g_PositionPickerMode = 4;
  QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
  move(QPoint(0, 10), Qt::NoButton);
  ASSERT_TRUE(loupe->isVisible());
  EXPECT_EQ(loupe->size(), QSize(105, 105));
  EXPECT_EQ(loupe->pos(), label()->mapToGlobal(QPoint(0, 10)) + QPoint(10, 10));
  // Centre clamped to column 3: cell column 0 shows image column 0, the
  // middle cell (3, 3) image column 3, row 10.
  const QImage shown = loupe->pixmap().toImage();
  ASSERT_EQ(shown.size(), QSize(105, 105));
  EXPECT_EQ(qRed(shown.pixel(7, 52)), 0);
  EXPECT_EQ(qGreen(shown.pixel(7, 52)), 50);
  EXPECT_EQ(qRed(shown.pixel(3 * 15 + 7, 3 * 15 + 7)), 15);
  EXPECT_EQ(qRed(shown.pixel(6 * 15 + 7, 7)), 30);
  EXPECT_EQ(qGreen(shown.pixel(6 * 15 + 7, 7)), 35);
  // The keyboard stays where it was.
  EXPECT_EQ(QApplication::focusWidget(), focus);
  EXPECT_EQ(loupe->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(loupe->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));

  // Leaving hides it; a move shows it again; painting hides it.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(label(), &leave);
  EXPECT_FALSE(loupe->isVisible());
  move(QPoint(20, 20), Qt::NoButton);
  EXPECT_TRUE(loupe->isVisible());
  paintOn();
  EXPECT_FALSE(loupe->isVisible());
  move(QPoint(21, 20), Qt::NoButton);
  EXPECT_FALSE(loupe->isVisible());
}

}  // namespace
