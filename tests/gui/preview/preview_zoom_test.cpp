// Zoom, scrolling, view state and image swap of the image preview: the zoom
// steps of every command with their limits, fitting, the double click, the
// scroll position across new images and saved views, dragging, and the
// right-button swap between source and result.

#include <QtTest/QTest>

#include <cstdlib>

#include "model/exposure.h"
#include "model/exposure_series.h"
#include "tests/gui/preview/preview_fixture.h"

namespace {

using PreviewTest::PreviewFixture;

// Lets one table of cases drive every zoom entry point through a single switch. The two wheel
// entries stand for one notch each, an angle delta of +120 or -120.
enum class Command { eOut, eIn, eWheelIn, eWheelOut, eActual };

TEST_F(PreviewFixture, ZoomStepsStayWithinTheSliderRange) {
  preview->setImage(picture(400, 300));
  struct Case {
    int start;
    Command command;
    int expected;
  };
  // The click commands land on the neighbouring multiple of 25, so 130 goes out to 125 and in to
  // 150, while a wheel notch changes the zoom by a tenth. At 5 a tenth is less than one whole
  // percent, yet the notch must still reach 6. Rows that start at 5 or 1000 and stay there pin the
  // ends of the range.
  const Case cases[] = {
      {130, Command::eOut, 125},     {125, Command::eOut, 100},   {5, Command::eOut, 5},
      {10, Command::eOut, 5},        {130, Command::eIn, 150},    {125, Command::eIn, 150},
      {1000, Command::eIn, 1000},    {5, Command::eWheelIn, 6},   {100, Command::eWheelIn, 110},
      {100, Command::eWheelOut, 90}, {5, Command::eWheelOut, 5},  {1000, Command::eWheelIn, 1000},
      {37, Command::eActual, 100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " command " << static_cast<int>(c.command));
    preview->m_pZoomSlider->setValueSilently(c.start);
    // Checked before each command, so the later check proves that the command itself releases the
    // button, even in rows where the zoom stays the same.
    preview->m_pFitToScreenButton->setChecked(true);
    switch (c.command) {
      case Command::eOut: preview->zoomOutClicked(); break;
      case Command::eIn: preview->zoomInClicked(); break;
      case Command::eWheelIn: preview->wheelZoom(120, QPoint(10, 10)); break;
      case Command::eWheelOut: preview->wheelZoom(-120, QPoint(10, 10)); break;
      case Command::eActual: preview->actualSizeClicked(); break;
    }
    EXPECT_EQ(preview->zoom(), c.expected);
    EXPECT_FALSE(preview->m_pFitToScreenButton->isChecked());
    // The label has the zoomed size.
    EXPECT_EQ(label()->size(), QSize(static_cast<int>(400 * (c.expected / 100.0f)),
                                     static_cast<int>(300 * (c.expected / 100.0f))));
  }
}

TEST_F(PreviewFixture, FitUses99PercentOfTheTighterSideAndTheDoubleClickAlternates) {
  preview->setImage(picture(4000, 3000));
  preview->fitToScreenClicked();
  // 1000 / 600 >= 4000 / 3000: ratio 600 / 3000 = 0.2, zoom trunc(19.8).
  EXPECT_EQ(preview->zoom(), 19);
  // The label size follows from the truncated zoom and not from the exact ratio: 4000 * 0.19 = 760
  // and 3000 * 0.19 = 570.
  EXPECT_EQ(label()->size(), QSize(760, 570));
  EXPECT_FALSE(preview->m_pFitToScreenButton->isChecked());  // the command alone keeps the button

  // Moves away from the fitted 19 first, otherwise the refit by the double click could not be told
  // from no change.
  preview->m_pZoomSlider->setValueSilently(100);
  emit area()->doubleClick();
  EXPECT_TRUE(preview->m_pFitToScreenButton->isChecked());
  EXPECT_EQ(preview->zoom(), 19);
  // With the button checked, the second double click goes to 100 percent and releases it, rather
  // than returning to an earlier zoom.
  emit area()->doubleClick();
  EXPECT_FALSE(preview->m_pFitToScreenButton->isChecked());
  EXPECT_EQ(preview->zoom(), 100);

  // A checked fit button refits when the view changes size.
  preview->fitToScreen();
  // Unlike fitToScreenClicked() above, fitToScreen() also checks the button, and that checked
  // state is what makes the next resize refit.
  EXPECT_TRUE(preview->m_pFitToScreenButton->isChecked());
  area()->setFixedSize(500, 600);
  // Runs the pending resize and layout events before the zoom is read.
  QApplication::processEvents();
  EXPECT_EQ(preview->zoom(), 12);  // 500 / 600 < 4 / 3: 500 / 4000 * 99 = 12.4

  // The histogram flag fits once per change.
  preview->m_pZoomSlider->setValueSilently(50);
  preview->setFitToScreen(true);
  EXPECT_EQ(preview->zoom(), 12);
  EXPECT_TRUE(preview->histogramFit());
  // Setting the zoom back to 50 shows whether the second call fits again. The flag is already
  // true, so it must leave 50 alone.
  preview->m_pZoomSlider->setValueSilently(50);
  preview->setFitToScreen(true);
  EXPECT_EQ(preview->zoom(), 50);
  // A new image clears the remembered flag, so it does not stay set from the previous picture.
  preview->setImage(picture(10, 10));
  EXPECT_FALSE(preview->histogramFit());
}

TEST_F(PreviewFixture, WithoutAnImageFittingChangesNothing) {
  preview->m_pZoomSlider->setValueSilently(80);
  preview->fitToScreen();
  EXPECT_EQ(preview->zoom(), 80);
  // The view has had no image so far; now it is given a null one. Both cases must leave the zoom
  // at 80, as there is no size to form a ratio from, and the label shrinks to nothing.
  preview->setImage(QPixmap());
  preview->fitToScreenClicked();
  EXPECT_EQ(preview->zoom(), 80);
  EXPECT_EQ(label()->size(), QSize(0, 0));
}

TEST_F(PreviewFixture, NewImageOfTheSameSizeKeepsTheSectionAnotherIsCentred) {
  preview->setImage(picture(4000, 3000));
  // Without a scroll range, value and maximum would both be 0 and the centring checks below would
  // pass without proving anything.
  ASSERT_GT(hbar()->maximum(), 0);
  ASSERT_GT(vbar()->maximum(), 0);
  EXPECT_EQ(hbar()->value(), hbar()->maximum() / 2);  // a first image is centred
  hbar()->setValue(500);
  vbar()->setValue(700);
  // The other colour makes this a different picture of equal size, so the kept position depends on
  // the dimensions and not on the content.
  preview->setImage(picture(4000, 3000, Qt::red));
  EXPECT_EQ(hbar()->value(), 500);
  EXPECT_EQ(vbar()->value(), 700);
  preview->setImage(picture(3000, 3000));
  EXPECT_EQ(hbar()->value(), hbar()->maximum() / 2);
  EXPECT_EQ(vbar()->value(), vbar()->maximum() / 2);
  // Zooming keeps the relative position.
  hbar()->setValue(hbar()->maximum() / 4);
  // Zooming in lengthens the scroll range, so the bar value has to grow with it to stay at a
  // quarter. The tolerance of 1 absorbs integer rounding.
  preview->zoomInClicked();
  EXPECT_NEAR(hbar()->value(), hbar()->maximum() / 4, 1);
}

TEST_F(PreviewFixture, RestoredViewIsTheSavedOne) {
  preview->setImage(picture(4000, 3000));
  hbar()->setValue(1234);
  vbar()->setValue(567);
  preview->saveViewState();
  // Disturbs zoom, scroll position and fit button after the save, so that each check below needs
  // restoreViewState() to have put its part back.
  preview->zoomOutClicked();
  hbar()->setValue(10);
  preview->m_pFitToScreenButton->setChecked(true);
  preview->restoreViewState();
  EXPECT_EQ(preview->zoom(), 100);
  EXPECT_EQ(hbar()->value(), 1234);
  EXPECT_EQ(vbar()->value(), 567);
  EXPECT_FALSE(preview->m_pFitToScreenButton->isChecked());
}

TEST_F(PreviewFixture, AChangeOfImageSizeADialogMakesKeepsTheView) {
  // The preview-mode switch of a dialog: the image goes from 1000 to 4000
  // pixels and back, as the user's button would with its jump to 1:1.
  const auto switchTo = [this](int width, int height) {
    preview->setImage(picture(width, height));
    // This jump sets 100 percent and releases the fit button, which is exactly what
    // keepViewAcross() has to undo once the callback returns.
    preview->actualSizeClicked();
  };
  preview->setImage(picture(1000, 750));
  preview->fitToScreen();
  const int fitted = preview->zoom();
  preview->keepViewAcross([&] { switchTo(4000, 3000); });
  EXPECT_TRUE(preview->m_pFitToScreenButton->isChecked());
  EXPECT_EQ(preview->zoom(), 19);  // fitted again at the new size, not 1:1
  preview->keepViewAcross([&] { switchTo(1000, 750); });
  EXPECT_EQ(preview->zoom(), fitted);

  // Not fitted: the image keeps its size on screen.
  preview->m_pFitToScreenButton->setChecked(false);
  preview->m_pZoomSlider->setValueSilently(80);
  // The silent setter is followed by an explicit resize, so the label really has the 80 percent
  // size before it is recorded.
  preview->resizeLabel(true);
  const QSize shown = label()->size();
  preview->keepViewAcross([&] { switchTo(4000, 3000); });
  // The image became four times as wide, so the zoom drops to a quarter: 1000 * 0.80 and 4000 *
  // 0.20 are both 800 pixels.
  EXPECT_EQ(preview->zoom(), 20);
  EXPECT_EQ(label()->size(), shown);
  EXPECT_FALSE(preview->m_pFitToScreenButton->isChecked());
}

TEST_F(PreviewFixture, DraggingAndRelativePositions) {
  preview->setImage(picture(4000, 3000));
  // The last two arguments are the bar positions the drag starts from, and the first two are added
  // to them: 100 + 50 = 150 and 100 - 30 = 70. The current bar values play no part.
  preview->cursorDrag(50, -30, 100, 100);
  EXPECT_EQ(hbar()->value(), 150);
  EXPECT_EQ(vbar()->value(), 70);
  preview->cursorDrag(-500, 0, 100, 100);  // clamped by the bar
  EXPECT_EQ(hbar()->value(), 0);

  preview->scrollToRelativePosition(0.5f, 0.5f);
  EXPECT_EQ(hbar()->value(), hbar()->maximum() / 2);
  preview->scrollToRelativePosition(0.0f, 1.0f);
  EXPECT_EQ(hbar()->value(), 0);
  EXPECT_EQ(vbar()->value(), vbar()->maximum());

  // A direction without scroll range stays at 0.
  preview->setImage(picture(300, 3000));
  // The image is now narrower than the view, so the horizontal bar has no range and must ignore
  // both the drag and the relative position below.
  ASSERT_EQ(hbar()->maximum(), 0);
  preview->cursorDrag(40, 40, 0, 0);
  preview->scrollToRelativePosition(0.9f, 0.5f);
  EXPECT_EQ(hbar()->value(), 0);
}

TEST_F(PreviewFixture, DraggingWithTheMouseMovesTheImage) {
  preview->setImage(picture(4000, 3000));
  const int startH = hbar()->value(), startV = vbar()->value();
  QWidget *viewport = area()->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
  EXPECT_TRUE(area()->isPressed());
  // A move event names no changed button; the left button is listed as held instead, which marks
  // the move as part of a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(480, 310), viewport->mapToGlobal(QPointF(480, 310)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  // The image follows the pointer, so the bars run against it: 20 pixels to the left raises the
  // horizontal value by 20, and 10 down lowers the vertical one by 10.
  EXPECT_EQ(hbar()->value(), startH + 20);
  EXPECT_EQ(vbar()->value(), startV - 10);
  // The distance is kept squared: 20 * 20 + 10 * 10 = 500.
  EXPECT_EQ(area()->dragDistance(), 500);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(480, 310));
  EXPECT_FALSE(area()->isPressed());
}

// A series whose master and displayed exposure differ in colour.
class PreviewSwap : public PreviewFixture {
 protected:
  void SetUp() override {
    PreviewFixture::SetUp();
    CGlobalOptions::instance()->previewMode = false;
    series = new CExposureSeries();
    // Pure red for the master and pure green for the displayed exposure, so a single pixel tells
    // which of the two is in the view.
    master = makeExposure(50000, 0, 0);
    shown = makeExposure(0, 50000, 0);
    series->Exposures << master << shown;
    series->MasterExposure = master;
    series->Width = kW;
    series->Height = kH;
  }
  void TearDown() override {
    // The window must let go of both pointers before the series is deleted, because the base
    // TearDown() still runs with the window afterwards.
    window->m_pCurrentSeries = nullptr;
    window->m_pDisplayedExposure = nullptr;
    delete series;
    PreviewFixture::TearDown();
  }
  CExposure *makeExposure(unsigned short r, unsigned short g, unsigned short b) {
    auto *e = new CExposure();
    e->Width = kW;
    e->Height = kH;
    e->WidthPrev = kW / 2;
    e->HeightPrev = kH / 2;
    // Allocate() takes no arguments, so the sizes have to be set before it, and the pixel loop may
    // write only after it has succeeded.
    EXPECT_TRUE(e->Allocate());
    for (int p = 0; p < kW * kH; ++p) {
      e->Image[p * 3] = r;
      e->Image[p * 3 + 1] = g;
      e->Image[p * 3 + 2] = b;
    }
    // Called after the pixels are filled, so that the preview is made from the final colour.
    e->UpdatePreview();
    return e;
  }
  // Each exposure has one uniform colour, so the choice of pixel does not matter as long as it
  // lies inside the image.
  QRgb shownColour() const { return label()->pixmap().toImage().pixel(3, 3); }
  static constexpr int kW = 40, kH = 30;
  CExposureSeries *series = nullptr;
  CExposure *master = nullptr;
  CExposure *shown = nullptr;
};

TEST_F(PreviewSwap, RightButtonShowsTheSourceAndReleaseTheResult) {
  window->m_pCurrentSeries = series;
  window->m_pDisplayedExposure = shown;
  window->m_bDisplayedAsColour = true;
  preview->setImage(window->swapResultPixmap());
  // The 16-bit channel appears as its high byte: 50000 >> 8 = 195.
  EXPECT_EQ(qGreen(shownColour()), 50000 >> 8);
  QWidget *viewport = area()->viewport();
  QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(qRed(shownColour()), 50000 >> 8);  // the master
  EXPECT_EQ(qGreen(shownColour()), 0);
  QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(qGreen(shownColour()), 50000 >> 8);
  EXPECT_EQ(qRed(shownColour()), 0);
}

TEST_F(PreviewSwap, WithoutASeriesTheViewIsEmptied) {
  preview->setImage(picture(40, 30));
  QWidget *viewport = area()->viewport();
  // There is no current series here, so the swap has neither source nor result to offer and clears
  // the picture in both directions.
  QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_TRUE(label()->pixmap().isNull());
  QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_TRUE(label()->pixmap().isNull());
  // Painting mode still swaps on the right button, but never drags.
  area()->setPainting(true);
  window->m_pCurrentSeries = series;
  // Only the series is set, with no displayed exposure; the press needs just the master to show
  // something.
  QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_FALSE(label()->pixmap().isNull());
  EXPECT_FALSE(area()->isPressed());
  QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
}

}  // namespace
