/*
 * Checks two Helper functions against Qt itself: screen geometry against the primary screen, and
 * wheel deltas against hand-built events.
 */
#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>

#include "services/helper_services.h"

TEST(HelperServices, ScreenGeometryIsThePrimaryScreens) {
  QScreen *screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect all = Helper::ScreenGeometry();
  const QRect available = Helper::AvailableDesktopGeometry();
  EXPECT_FALSE(all.isEmpty());
  EXPECT_EQ(all, screen->geometry());
  EXPECT_TRUE(all.contains(available));
  EXPECT_FALSE(available.isEmpty());
}

TEST(HelperServices, WheelDeltaTakesTheDominantAxis) {
  struct Case {
    QPoint angle;
    int delta;
  };
  // The larger magnitude wins and keeps its sign: {30, -90} gives -90, as 90 > 30.
  const Case cases[] = {{{0, 120}, 120}, {{0, -240}, -240}, {{-120, 0}, -120}, {{30, -90}, -90}, {{90, 30}, 90}};
  for (const Case &c : cases) {
    // The pixel delta stays null, so just the angle delta can supply the result.
    QWheelEvent event(QPointF(12.6, 40.2), QPointF(512, 300), QPoint(), c.angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    EXPECT_EQ(Helper::WheelDelta(&event), c.delta);
  }
}
