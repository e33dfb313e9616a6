#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <functional>
#include <vector>

#include "services/global_state.h"

namespace {

// An ordinary object that counts what reaches it.
class Target : public QObject {
 public:
  bool event(QEvent *e) override {
    received.push_back(int(e->type()));
    return true;
  }
  std::vector<int> received;
};

class Receiver : public IGlobalStateReceiver {
 public:
  void OnGlobalStateBegin() override { ++begins; }
  void OnGlobalStateEnd() override {
    ++ends;
    if (onEnd) onEnd();
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    seen.push_back(int(event->type()));
    lastWatched = watched;
    if (onEvent) onEvent();
    return int(event->type()) == finishOn;
  }

  int begins = 0;
  int ends = 0;
  int finishOn = -1;  // the event type on which the receiver reports it has finished
  std::vector<int> seen;
  QObject *lastWatched = nullptr;
  std::function<void()> onEvent;
  std::function<void()> onEnd;
};

void send(QObject *target, QEvent::Type type) {
  QEvent event(type);
  QCoreApplication::sendEvent(target, &event);
}

class GlobalState : public ::testing::Test {
 protected:
  void TearDown() override { CGlobalState::Release(); }
};

TEST_F(GlobalState, OnlyButtonKeyAndDropEventsAreRouted) {
  EXPECT_EQ(g_GlobalState, nullptr);
  Receiver receiver;
  CGlobalState::Install(&receiver);
  ASSERT_NE(g_GlobalState, nullptr);
  EXPECT_EQ(receiver.begins, 1);

  Target target;
  const QEvent::Type routed[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::KeyPress, QEvent::KeyRelease, QEvent::Drop};
  const QEvent::Type passed[] = {QEvent::MouseMove, QEvent::Wheel, QEvent::DragEnter, QEvent::DragMove,
                                 QEvent::ShortcutOverride, QEvent::FocusIn, QEvent::HoverMove, QEvent::User};
  for (QEvent::Type type : routed) send(&target, type);
  for (QEvent::Type type : passed) send(&target, type);

  // The routed ones were shown to the receiver, which took them; the others
  // reached the target and the receiver never saw them.
  EXPECT_EQ(receiver.seen, std::vector<int>({2, 3, 4, 6, 7, 63}));
  EXPECT_EQ(receiver.lastWatched, &target);
  std::vector<int> passedTypes;
  for (QEvent::Type type : passed) passedTypes.push_back(int(type));
  EXPECT_EQ(target.received, passedTypes);
  EXPECT_EQ(receiver.ends, 0);
}

TEST_F(GlobalState, FinishingEventReachesItsTargetAndRoutingStops) {
  Receiver receiver;
  receiver.finishOn = QEvent::MouseButtonPress;
  CGlobalState::Install(&receiver);
  Target target;

  send(&target, QEvent::KeyPress);          // taken
  send(&target, QEvent::MouseButtonPress);  // finishes: delivered as usual
  EXPECT_EQ(receiver.ends, 1);
  EXPECT_EQ(target.received, std::vector<int>({2}));

  // Dormant: the instance still exists but no longer filters.
  EXPECT_NE(g_GlobalState, nullptr);
  send(&target, QEvent::MouseButtonRelease);
  send(&target, QEvent::KeyPress);
  EXPECT_EQ(receiver.seen, std::vector<int>({6, 2}));
  EXPECT_EQ(target.received, std::vector<int>({2, 3, 6}));
  EXPECT_EQ(receiver.ends, 1);

  // Release deletes the dormant instance; a second Release does nothing.
  CGlobalState::Release();
  EXPECT_EQ(g_GlobalState, nullptr);
  CGlobalState::Release();
  EXPECT_EQ(g_GlobalState, nullptr);
  EXPECT_EQ(receiver.ends, 1);
}

TEST_F(GlobalState, NewInstallReplacesTheActiveReceiverWithoutAnEndCall) {
  Receiver first;
  Receiver second;
  CGlobalState::Install(&first);
  CGlobalState::Install(&second);
  EXPECT_EQ(first.begins, 1);
  EXPECT_EQ(first.ends, 0);
  EXPECT_EQ(second.begins, 1);

  Target target;
  send(&target, QEvent::MouseButtonPress);
  EXPECT_TRUE(first.seen.empty());
  EXPECT_EQ(second.seen, std::vector<int>({2}));
  EXPECT_TRUE(target.received.empty());

  // Release ends the routing without an end call; events flow again.
  CGlobalState::Release();
  send(&target, QEvent::MouseButtonPress);
  EXPECT_EQ(second.ends, 0);
  EXPECT_EQ(second.seen.size(), 1u);
  EXPECT_EQ(target.received, std::vector<int>({2}));
}

TEST_F(GlobalState, ReceiverMayReleaseOrReinstallFromItsOwnCalls) {
  Target target;

  // Released while it is deciding about an event: the event is still taken,
  // and nothing is routed afterwards.
  Receiver quitting;
  quitting.onEvent = [] { CGlobalState::Release(); };
  CGlobalState::Install(&quitting);
  send(&target, QEvent::KeyPress);
  EXPECT_EQ(g_GlobalState, nullptr);
  send(&target, QEvent::KeyRelease);
  EXPECT_EQ(quitting.seen, std::vector<int>({6}));
  EXPECT_EQ(target.received, std::vector<int>({7}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A receiver that starts the next mode from its end call hands over to it.
  Receiver next;
  Receiver chaining;
  chaining.finishOn = QEvent::MouseButtonPress;
  chaining.onEnd = [&] { CGlobalState::Install(&next); };
  CGlobalState::Install(&chaining);
  target.received.clear();
  send(&target, QEvent::MouseButtonPress);
  EXPECT_EQ(chaining.ends, 1);
  EXPECT_EQ(next.begins, 1);
  EXPECT_EQ(target.received, std::vector<int>({2}));
  send(&target, QEvent::MouseButtonRelease);
  EXPECT_EQ(next.seen, std::vector<int>({3}));
  EXPECT_EQ(target.received, std::vector<int>({2}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
