// Esc during a merge: the watch raises the engine cancel flag only while
// it is on, swallows other input meanwhile, and clears a flag no merge took.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include "engine/core/settings.h"
#include "gui/mainwindow/merge_cancel_watch.h"

namespace {

void postKey(QWidget *target, Qt::Key key) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

class MergeCancelWatchTest : public ::testing::Test {
 protected:
  void SetUp() override { MP_UI_SetAbort(0); }
  void TearDown() override { MP_UI_SetAbort(0); }
  QPushButton button{QStringLiteral("Go")};
  CMergeCancelWatch watch;
};

TEST_F(MergeCancelWatchTest, EscapeCancelsOnlyWhileWatching) {
  // Not watching: Esc is an ordinary key, polling does nothing.
  postKey(&button, Qt::Key_Escape);
  watch.poll();
  QCoreApplication::processEvents();
  EXPECT_EQ(MP_UI_GetAbort(), 0);

  // Watching: Esc raises the flag at the next poll.
  watch.setWatching(true);
  postKey(&button, Qt::Key_Escape);
  watch.poll();
  EXPECT_EQ(MP_UI_GetAbort(), 1);
  EXPECT_TRUE(watch.escapePressed());
  // The merge takes the flag; a late Esc after its last check is dropped
  // when the watch ends.
  MP_UI_SetAbort(0);
  postKey(&button, Qt::Key_Escape);
  watch.poll();
  EXPECT_EQ(MP_UI_GetAbort(), 1);
  watch.setWatching(false);
  EXPECT_EQ(MP_UI_GetAbort(), 0);
  EXPECT_FALSE(watch.watching());
}

TEST_F(MergeCancelWatchTest, NestedWatchesAndOtherInput) {
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  button.show();
  watch.setWatching(true);
  watch.setWatching(true);
  // Other input does not reach the widgets while a merge runs.
  QTest::mouseClick(&button, Qt::LeftButton);
  postKey(&button, Qt::Key_Space);
  watch.poll();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(MP_UI_GetAbort(), 0);
  // The inner end keeps watching; the outer one stops.
  watch.setWatching(false);
  EXPECT_TRUE(watch.watching());
  postKey(&button, Qt::Key_Escape);
  watch.poll();
  EXPECT_EQ(MP_UI_GetAbort(), 1);
  watch.setWatching(false);
  EXPECT_EQ(MP_UI_GetAbort(), 0);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // An end without a start does nothing.
  watch.setWatching(false);
  EXPECT_FALSE(watch.watching());
}

// A window marked to take input (the progress window of a save that can be
// stopped) still gets its clicks, through its window handle as a real
// click arrives, and Esc pressed in it still cancels; other windows stay
// closed to input.
TEST_F(MergeCancelWatchTest, AMarkedWindowKeepsItsClicks) {
  QWidget progress;
  progress.setProperty(CMergeCancelWatch::kTakesInput, true);
  QPushButton stop(QStringLiteral("Stop"), &progress);
  progress.show();
  button.show();
  int stops = 0, clicks = 0;
  QObject::connect(&stop, &QPushButton::clicked, [&] { ++stops; });
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  watch.setWatching(true);
  QTest::mouseClick(&stop, Qt::LeftButton);
  QTest::mouseClick(&button, Qt::LeftButton);
  watch.poll();
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(clicks, 0);
  postKey(&stop, Qt::Key_Escape);
  watch.poll();
  EXPECT_EQ(MP_UI_GetAbort(), 1);
  watch.setWatching(false);
}

}  // namespace
