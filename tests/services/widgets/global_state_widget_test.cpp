/*
 * Sends three clicks to a real button while a receiver installed through CGlobalState filters
 * events, and checks which clicks arrive and when the receiver is ended.
 */
#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include "services/global_state.h"

namespace {

// A picker-like receiver: it takes the first click for itself and finishes on
// the press of the second.
class Picker : public IGlobalStateReceiver {
 public:
  void OnGlobalStateBegin() override { ++begins; }
  void OnGlobalStateEnd() override { ++ends; }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    // False for the first press, true from the second on; the test expects the false answer to
    // withhold the click and the true one to end the receiver.
    return presses >= 2;
  }
  int begins = 0;
  int ends = 0;
  int presses = 0;
};

TEST(GlobalStateWidgets, TakenClicksNeverReachTheButtonAndTheFinishingClickDoes) {
  QPushButton button("Übernehmen");
  button.resize(120, 40);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  QSignalSpy clicked(&button, &QPushButton::clicked);

  Picker picker;
  CGlobalState::Install(&picker);
  EXPECT_EQ(picker.begins, 1);

  QTest::mouseMove(&button, QPoint(10, 10));  // moves pass untouched
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_EQ(picker.ends, 0);

  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(picker.ends, 1);
  EXPECT_EQ(clicked.count(), 1);

  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 2);
  // Still 2 after three clicks: the ended receiver no longer sees events.
  EXPECT_EQ(picker.presses, 2);
  CGlobalState::Release();
  EXPECT_EQ(g_GlobalState, nullptr);
}

}  // namespace
