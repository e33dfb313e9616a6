// The histogram dock: its five switches, the picture size by screen class and
// the requests it sends to the main window.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>

#include "gui/panels/_qlabel.h"
#include "gui/panels/histogram_dock.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

// The widths sit on both sides of each step: 2559 still gives 328x210 while 2560 gives 398x262,
// and 3839 keeps that size until 3840 gives 498x337. The screen scope has to be in place before
// the dock is built, because the size is read straight after construction.
TEST(HistogramDock, PictureSizeFollowsTheScreenClass) {
  struct Row {
    int screenWidth;
    QSize picture;
  } rows[] = {{1920, {328, 210}}, {2559, {328, 210}}, {2560, {398, 262}}, {3839, {398, 262}}, {3840, {498, 337}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.screenWidth);
    ScreenWidthScope screen(row.screenWidth);
    HDRHistogramDockWidget dock(QStringLiteral("Histogramm"), nullptr, Qt::WindowFlags());
    EXPECT_EQ(dock.m_pHistogramLabel->size(), row.picture);
    EXPECT_EQ(dock.height(), dock.contentWidget()->height() + 25);
    // Only a lower bound: the content's exact height is left open, but the picture has to fit into
    // it.
    EXPECT_GE(dock.contentWidget()->height(), row.picture.height());
  }
}

TEST(HistogramDock, SwitchesAskForANewDrawingAndAPressForTheLargeOne) {
  ScreenWidthScope screen(1920);
  int updates = 0, shows = 0, closes = 0;
  HDRHistogramDockWidget dock(QStringLiteral("Histogramm"), nullptr, Qt::WindowFlags());
  QObject::connect(&dock, &HDRHistogramDockWidget::updateHistogram, [&updates] { ++updates; });
  QObject::connect(&dock, &HDRHistogramDockWidget::showHistogram, [&shows] { ++shows; });
  QObject::connect(&dock, &HDRHistogramDockWidget::closeClicked, [&closes] { ++closes; });
  // Same order as the texts below, with cumulative last, since the check on the starting state
  // relies on i < 4.
  QCheckBox *const switches[5] = {dock.m_pLuminanceCheckBox, dock.m_pRedCheckBox, dock.m_pGreenCheckBox,
                                  dock.m_pBlueCheckBox, dock.m_pCumulativeCheckBox};
  const char *const texts[5] = {"Luminanz", "R", "G", "B", "kumulativ"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_EQ(switches[i]->text().toStdString(), texts[i]);
    EXPECT_EQ(switches[i]->isChecked(), i < 4);  // cumulative starts off
    EXPECT_TRUE(switches[i]->toolTip().startsWith(QStringLiteral("<H4><p>tooltip Histogramm ")));
    // Taken anew for each switch, so a click that asks twice or not at all is pinned to that
    // switch.
    const int before = updates;
    switches[i]->click();
    EXPECT_EQ(updates, before + 1);
  }
  EXPECT_EQ(shows, 0);
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    // Sent straight to the label, not to the dock; each of the three buttons counts as a request.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(dock.m_pHistogramLabel, &press);
  }
  EXPECT_EQ(shows, 3);
  // One request per switch clicked above; the three presses added none.
  EXPECT_EQ(updates, 5);  // the dock draws nothing and asks for nothing else
  QPixmap drawn(328, 210);
  drawn.fill(Qt::red);
  dock.setPixmap(drawn);
  // Equal cache keys mean the label holds the very pixmap it was given, not a scaled or repainted
  // one.
  EXPECT_EQ(dock.m_pHistogramLabel->pixmap().cacheKey(), drawn.cacheKey());
  dock.show();
  dock.close();
  EXPECT_EQ(closes, 1);
}

}  // namespace
