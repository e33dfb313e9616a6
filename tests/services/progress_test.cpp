// Progress reporting: step bookkeeping, overall progress, the display
// setting, the show delay and the error wait, with a fake window that records
// what reaches it through the queued connections.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

#include <climits>
#include <memory>
#include <thread>
#include <vector>

#include "services/progress.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/thread_start.h"

namespace {

// Stands in for the window's continue button. It is handed out as a plain QObject, which has no
// clicked() of its own, so the signal can be found only by its name and has to keep it.
class FakeButton : public QObject {
  Q_OBJECT
 signals:
  void clicked();

 public:
  void click() { emit clicked(); }
};

// One delivered message together with the overall progress that was sent along with it.
struct ReceivedMessage {
  SMessage message;
  float overall;
};

// Records what reaches the window. The calls of the interface take effect at once, but the slots
// run through queued connections, so a test has to process events before it looks at messages,
// titles or updates. The static members outlive the single window and can still be checked when
// the progress object is gone.
class FakeWindow : public QObject, public ProgressWindowInterface {
  Q_OBJECT
 public:
  static inline FakeWindow *last = nullptr;
  static inline int created = 0;
  static inline int shownTotal = 0;

  FakeWindow() {
    last = this;
    ++created;
  }
  ~FakeWindow() override {
    // Cleared only by the window it points to, so that an older window destroyed late does not
    // wipe out the pointer to a newer one.
    if (last == this) last = nullptr;
  }

  QObject *windowObject() override { return this; }
  QObject *continueButtonObject() override { return &button; }
  void setBaseTitle(const QString &title) override { baseTitle = title; }
  void setWindowStyleTemplate(const QString &sheet) override { styleTemplate = sheet; }
  unsigned highestMessageType() const override { return highest; }
  void showErrorPrompt() override { ++prompts; }

  FakeButton button;
  QString baseTitle;
  QString styleTemplate;
  unsigned highest = 0;
  int prompts = 0;
  int shown = 0;
  int updates = 0;
  std::vector<ReceivedMessage> messages;
  QStringList titles;

 public slots:
  void show() {
    ++shown;
    ++shownTotal;
  }
  void update() { ++updates; }
  void receiveMessage(SMessage message, f32 overall) {
    messages.push_back({message, overall});
    // Only ever rises, so a later note or warning cannot hide an earlier error.
    if (static_cast<unsigned>(message.type) > highest) highest = static_cast<unsigned>(message.type);
  }
  void updateWindowTitle(QString title) { titles << title; }
};

class FakeDisplaySetting : public ProgressDisplaySetting {
 public:
  // A test sets this before it creates the progress object. The default leaves the show delay to
  // the creator of that object.
  int index = ePROGRESS_ALWAYS;
  int progressBarIndex() const override { return index; }
};

// Long enough never to show in a test that does not wait for it.
constexpr int kNeverShowsMs = 60000;

// Keeps delivering queued calls and timers for about the given time. A plain sleep would block the
// very events a test is waiting for; the short pause in each round only keeps the loop from using
// a full core.
void processEventsFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

// Gives each test a factory for fake windows and a display setting it can change. The progress
// objects are locals of the test bodies, so they are destroyed before TearDown() takes both away
// again.
class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeWindow::last = nullptr;
    FakeWindow::created = 0;
    FakeWindow::shownTotal = 0;
    SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new FakeWindow(); });
    SetProgressDisplaySetting(&display);
  }
  void TearDown() override {
    // The setting is a member of this fixture and goes away with it, so the global pointer must
    // not outlive the test.
    SetProgressDisplaySetting(nullptr);
    SetProgressWindowFactory(nullptr);
    // An object still registered here would make the one of the next test inert.
    ASSERT_EQ(g_ProgressThread.load(), nullptr);
  }

  // Valid only while a window exists, that is, after an active progress object was created. With
  // the display switched off there is none to return.
  FakeWindow &window() { return *FakeWindow::last; }
  FakeDisplaySetting display;
};

TEST_F(ProgressTest, StepWeightsFollowTheTableAndDefaultToOne) {
  const struct {
    int key;
    float weight;
  } special[] = {{3, 0.5f},   {12, 0.5f},  {32, 0.5f},  {33, 1.5f},   {34, 4.0f},  {35, 0.25f},
                 {36, 0.25f}, {39, 0.1f},  {41, 0.1f},  {42, 0.001f}, {43, 0.01f}, {46, 2.0f}};
  for (int key = 0; key <= 50; ++key) {
    float expected = 1.0f;
    for (const auto &entry : special)
      if (entry.key == key) expected = entry.weight;
    EXPECT_FLOAT_EQ(ProgressStepWeight(key), expected) << "key " << key;
  }
  // Keys on both sides of the table, up to the limits of int, get the default weight.
  for (int key : {51, 1000, INT_MAX, -1, -50, INT_MIN}) EXPECT_FLOAT_EQ(ProgressStepWeight(key), 1.0f) << key;
}

// The overall value is the sum of weight times progress divided by the sum of weights, where each
// expected step not yet opened adds 1 to the divisor. In the first case step 3 weighs 0.5 and
// stands at 0.8, which gives 0.4; the missing second step makes the divisor 1.5, so about 0.27 is
// reported.
TEST_F(ProgressTest, OverallProgressWeighsStepsAndCountsMissingOnes) {
  struct Post {
    int key;
    float progress;
  };
  const struct Case {
    const char *name;
    // Only a lower bound: once more steps are opened than were announced, the opened ones alone
    // make up the divisor, as in the third case with 1.5 / 2 = 0.75.
    int expectedSteps;
    std::vector<int> steps;
    std::vector<Post> posts;
    float overall;
  } cases[] = {
      {"one light step of two", 2, {3}, {{3, 0.8f}}, 0.4f / 1.5f},
      {"two steps, heavy one half done", 2, {3, 34}, {{3, 1.0f}, {34, 0.5f}}, (0.5f + 2.0f) / 4.5f},
      {"more steps than expected", 1, {1, 2}, {{1, 1.0f}, {2, 0.5f}}, 0.75f},
      {"nothing expected", 0, {5}, {{5, 0.25f}}, 0.25f},
      {"progress above one is clamped overall", 1, {1}, {{1, 3.0f}}, 1.0f},
      {"out-of-table key weighs one", 2, {-7}, {{-7, 0.5f}}, 0.25f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Destroyed at the end of each round, which frees the single active place for the next case.
    HDRProgressThread progress(c.expectedSteps, kNeverShowsMs);
    for (int key : c.steps) ProgressBeginStep(key, false);
    for (const Post &post : c.posts) ProgressValue(post.key, post.progress);
    QCoreApplication::processEvents();
    // Stops here on a wrong count, since back() must not be called on an empty list.
    ASSERT_EQ(window().messages.size(), c.posts.size());
    EXPECT_NEAR(window().messages.back().overall, c.overall, 1e-5);
  }
}

TEST_F(ProgressTest, MessagesToUnopenedStepsAreDroppedAndLockedObjectsTakeNoSteps) {
  HDRProgressThread progress(1, kNeverShowsMs);
  ProgressText(7, QStringLiteral("not opened"), 2);
  ProgressValue(7, 0.5f);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window().messages.empty());
  EXPECT_EQ(window().updates, 0);
  // The dropped text was of type 2, an error. Had it counted, the end of this test would wait for
  // a click that nobody makes.
  EXPECT_EQ(window().highest, 0u);

  // Opening a step with true locks the object: steps opened afterwards are refused, even one that
  // asks for the lock itself. A batch run thus keeps the window to itself while the operations
  // inside it report their own steps.
  ProgressBeginStep(11, true);
  ProgressBeginStep(3, false);
  ProgressBeginStep(12, true);
  EXPECT_NE(progress.findStep(11), nullptr);
  EXPECT_EQ(progress.findStep(3), nullptr);
  EXPECT_EQ(progress.findStep(12), nullptr);
  ProgressText(3, QStringLiteral("merge inside batch"), 0);
  ProgressText(11, QStringLiteral("batch"), 0);
  QCoreApplication::processEvents();
  ASSERT_EQ(window().messages.size(), 1u);
  EXPECT_EQ(window().messages[0].message.text, QStringLiteral("batch"));
}

TEST_F(ProgressTest, StepProgressNeverDecreasesAndKeepsValuesAboveOne) {
  HDRProgressThread progress(1, kNeverShowsMs);
  ProgressBeginStep(4, false);
  ProgressBeginStep(4, false);  // no duplicate
  ProgressValue(4, 0.6f);
  ProgressValue(4, 0.4f);
  EXPECT_FLOAT_EQ(progress.findStep(4)->progress, 0.6f);
  // A negative progress sends text only. The step keeps its 0.6, while the message carries the -1
  // unchanged.
  ProgressPost(4, QStringLiteral("still running"), 1, -1.0f);
  EXPECT_FLOAT_EQ(progress.findStep(4)->progress, 0.6f);
  // The step itself keeps 1.7; only the overall value sent to the window is limited to 1.
  ProgressValue(4, 1.7f);
  EXPECT_FLOAT_EQ(progress.findStep(4)->progress, 1.7f);
  QCoreApplication::processEvents();

  const auto &m = window().messages;
  ASSERT_EQ(m.size(), 4u);
  EXPECT_NEAR(m[1].overall, 0.6f, 1e-6);  // the lower value did not pull it back
  EXPECT_EQ(m[2].message.text, QStringLiteral("still running"));
  EXPECT_EQ(m[2].message.type, 1);
  EXPECT_FLOAT_EQ(m[2].message.progress, -1.0f);  // sent as posted
  EXPECT_FLOAT_EQ(m[3].overall, 1.0f);
}

// Every message is delivered, but the requests to repaint are thinned out, since a fast loop would
// otherwise flood the window with them.
TEST_F(ProgressTest, RepaintRequestsAreSpacedByTheUpdateDelay) {
  HDRProgressThread progress(1, kNeverShowsMs);
  ProgressBeginStep(1, false);
  QThread::msleep(300);  // longer than the update delay since any earlier request
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < 40; ++i) ProgressValue(1, i / 40.0f);
  const qint64 elapsed = timer.elapsed();
  QCoreApplication::processEvents();
  EXPECT_EQ(window().messages.size(), 40u);
  EXPECT_GE(window().updates, 1);
  // One request may go out at once and one more for each full delay that passed while posting. The
  // division rounds down, so a loop shorter than the delay allows exactly one.
  EXPECT_LE(window().updates, 1 + elapsed / MP_UI_GetProgressBarUpdateDelayTime());
}

// Two settings replace the creator's delay by 500 or 1000 ms, whether it was shorter or longer.
// The third one, and index values outside the known range such as -1 or 7, leave it as given.
TEST_F(ProgressTest, DisplaySettingChoosesTheShowDelay) {
  const struct {
    int index;
    int creatorDelay;
    int delay;
  } cases[] = {{ePROGRESS_AFTER_HALF, 0, 500},    {ePROGRESS_AFTER_HALF, 1000, 500}, {ePROGRESS_AFTER_ONE, 125, 1000},
               {ePROGRESS_ALWAYS, 125, 125},      {ePROGRESS_ALWAYS, 1000, 1000},    {-1, 500, 500},
               {7, 1000, 1000}};
  for (const auto &c : cases) {
    display.index = c.index;
    HDRProgressThread progress(1, c.creatorDelay);
    EXPECT_TRUE(progress.isActive());
    EXPECT_EQ(progress.showDelayMs(), c.delay) << "index " << c.index << " creator " << c.creatorDelay;
  }
  // Before the options window exists the creator's delay stands.
  SetProgressDisplaySetting(nullptr);
  HDRProgressThread progress(1, 125);
  EXPECT_EQ(progress.showDelayMs(), 125);
}

// With the display off the object neither registers itself nor creates a window, even though its
// delay of 0 would show one immediately. The fraction kept by the engine is still updated.
TEST_F(ProgressTest, DisplayOffKeepsEverythingInertButTheEngineFraction) {
  display.index = ePROGRESS_OFF;
  // The engine's fraction is global and could still hold a value from an earlier test.
  MP_UI_ResetProgress();
  {
    HDRProgressThread progress(1, 0);
    EXPECT_FALSE(progress.isActive());
    EXPECT_EQ(g_ProgressThread.load(), nullptr);
    ProgressBeginStep(3, false);
    ProgressPost(3, QStringLiteral("x"), 2, 0.5f);
    ProgressSetTitle(QStringLiteral("t"));
    ProgressUpdate(3, 0.35f);
  }
  EXPECT_EQ(FakeWindow::created, 0);
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.35f);
}

TEST_F(ProgressTest, EngineProgressReachesTheOpenedStep) {
  MP_UI_ResetProgress();
  HDRProgressThread progress(1, kNeverShowsMs);
  ProgressBeginStep(5, false);
  // An engine update becomes a message with empty text when its step is open. Key -1 and the
  // unopened step 6 produce none, which leaves one message in total.
  ProgressUpdate(5, 0.25f);
  ProgressUpdate(-1, 0.9f);  // the engine alone
  ProgressUpdate(6, 0.5f);   // not opened
  QCoreApplication::processEvents();
  ASSERT_EQ(window().messages.size(), 1u);
  EXPECT_EQ(window().messages[0].message.key, 5);
  EXPECT_FLOAT_EQ(window().messages[0].message.progress, 0.25f);
  EXPECT_TRUE(window().messages[0].message.text.isEmpty());
  // The 0.5 for the unopened step came last and must not pull the fraction back from 0.9.
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.9f);
}

TEST_F(ProgressTest, DelayZeroShowsBeforeTheConstructorReturns) {
  HDRProgressThread progress(1, 0);
  // The test has processed no events itself, so the show must have reached the window while the
  // constructor was still running.
  EXPECT_GE(window().shown, 1);
  EXPECT_EQ(window().baseTitle, QStringLiteral("Fortschritt"));
  EXPECT_EQ(window().styleTemplate, QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }"));
}

TEST_F(ProgressTest, ShortOperationNeverShowsTheWindow) {
  QElapsedTimer timer;
  timer.start();
  {
    HDRProgressThread progress(1, 500);
    ProgressBeginStep(1, false);
    while (timer.elapsed() < 100) {
      ProgressValue(1, timer.elapsed() / 100.0f);
      QThread::msleep(10);
    }
  }
  const qint64 elapsed = timer.elapsed();
  // Gives a show request that was still queued the chance to arrive, so that it would be counted
  // below.
  processEventsFor(100);
  // When the block took nearly the full 500 ms the window may rightly have appeared, so the result
  // would say nothing.
  if (elapsed >= 450) GTEST_SKIP() << "machine too slow to tell: " << elapsed << " ms";
  EXPECT_EQ(FakeWindow::shownTotal, 0);
}

// The end has to interrupt the pending delay instead of sitting it out. The limit of 10 s is half
// the delay, which leaves a slow machine plenty of room.
TEST_F(ProgressTest, DestructionDoesNotWaitForTheShowDelay) {
  QElapsedTimer timer;
  timer.start();
  { HDRProgressThread progress(1, 20000); }
  EXPECT_LT(timer.elapsed(), 10000);
  EXPECT_EQ(FakeWindow::shownTotal, 0);
}

TEST_F(ProgressTest, LongOperationShowsTheWindowAfterTheDelay) {
  // The show comes through the event queue once the 50 ms are over, so the loop below has to
  // process events while it waits. Its limit of 20 s only keeps a failure from hanging.
  HDRProgressThread progress(1, 50);
  EXPECT_EQ(window().shown, 0);
  QElapsedTimer timer;
  timer.start();
  while (window().shown == 0 && timer.elapsed() < 20000) processEventsFor(10);
  EXPECT_EQ(window().shown, 1);
}

TEST_F(ProgressTest, SecondObjectStaysInertAndTheFirstKeepsReceiving) {
  HDRProgressThread first(1, kNeverShowsMs);
  FakeWindow *firstWindow = FakeWindow::last;
  ProgressBeginStep(1, false);
  {
    // Only one object can be active. The second one gets no window in spite of its delay of 0, and
    // its destruction must not unregister the first.
    HDRProgressThread second(1, 0);
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(second.window(), nullptr);
    EXPECT_EQ(g_ProgressThread.load(), &first);
    ProgressText(1, QStringLiteral("during second"), 0);
  }
  EXPECT_EQ(FakeWindow::created, 1);
  EXPECT_EQ(g_ProgressThread.load(), &first);
  ProgressText(1, QStringLiteral("after second"), 0);
  QCoreApplication::processEvents();
  ASSERT_EQ(firstWindow->messages.size(), 2u);
  EXPECT_EQ(firstWindow->messages[1].message.text, QStringLiteral("after second"));
}

// Types from 2 upwards count as errors, so 5 must behave like 2. The wait takes place in the
// destructor, at the closing brace of the inner block.
TEST_F(ProgressTest, ErrorMakesTheEndWaitForContinue) {
  for (int type : {2, 5}) {
    SCOPED_TRACE(type);
    bool clicked = false;
    int promptsSeenAtClick = -1;
    bool returned = false;
    {
      HDRProgressThread progress(1, kNeverShowsMs);
      ProgressBeginStep(8, false);
      ProgressText(8, QStringLiteral("failed"), type);
      FakeWindow *w = FakeWindow::last;
      // The timer can fire only if the destructor processes events while it waits. The flag is set
      // after the block, so finding it still false in here proves that the end has not been passed
      // yet.
      QTimer::singleShot(300, [&] {
        promptsSeenAtClick = w->prompts;
        clicked = true;
        EXPECT_FALSE(returned);
        w->button.click();
      });
    }
    returned = true;
    EXPECT_TRUE(clicked);
    EXPECT_EQ(promptsSeenAtClick, 1);
    // The window was shown to let the user read the log, although the run
    // ended long before the show delay.
    EXPECT_GE(FakeWindow::shownTotal, 1);
    // The count is static and would otherwise satisfy the check for the next type as well.
    FakeWindow::shownTotal = 0;
  }
}

TEST_F(ProgressTest, WithoutAThreadForTheDelayTheWindowShowsAtOnceAndAnErrorStillWaitsForContinue) {
  bool clicked = false;
  bool returned = false;
  int shownAtStart = -1;
  {
    // Makes the next thread start fail, and the matching call with -1 switches this off right
    // after the constructor, so that later starts are not affected.
    MP_ArmThreadStartFailure(0);
    HDRProgressThread progress(1, kNeverShowsMs);
    MP_ArmThreadStartFailure(-1);
    EXPECT_FALSE(progress.isRunning());
    FakeWindow *w = FakeWindow::last;
    QCoreApplication::processEvents();
    // The delay of 60 s cannot have passed, so a window shown by now was shown because no thread
    // was there to wait for it.
    shownAtStart = w->shown;
    ProgressBeginStep(8, false);
    ProgressText(8, QStringLiteral("failed"), 2);
    QTimer::singleShot(300, [&] {
      clicked = true;
      EXPECT_FALSE(returned);
      w->button.click();
    });
  }
  returned = true;
  EXPECT_EQ(shownAtStart, 1);
  EXPECT_TRUE(clicked);
}

// Finishing early takes over the prompt and the wait that would otherwise come with destruction.
// Only one click is scheduled, so a second wait at the end of the block would never return.
TEST_F(ProgressTest, ErrorPromptIsShownOnceWhenTheRunIsFinishedEarly) {
  int clicks = 0;
  {
    HDRProgressThread progress(1, kNeverShowsMs);
    ProgressBeginStep(9, false);
    ProgressText(9, QStringLiteral("Projekt nicht gespeichert"), 2);
    FakeWindow *w = FakeWindow::last;
    // The pointer is captured by value, because it is a local of the inner block.
    QTimer::singleShot(200, [&, w] {
      ++clicks;
      w->button.click();
    });
    ProgressFinishActive();  // as the main window does while it closes
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w->prompts, 1);
    EXPECT_EQ(g_ProgressThread.load(), &progress);  // still active until destroyed
  }
  // Destruction neither prompts nor waits a second time.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(g_ProgressThread.load(), nullptr);
}

TEST_F(ProgressTest, WarningsDoNotWaitAtTheEnd) {
  int prompts = -1;
  {
    HDRProgressThread progress(1, kNeverShowsMs);
    ProgressBeginStep(8, false);
    ProgressText(8, QStringLiteral("careful"), 1);
    // Read while the window still exists; after the block there may be none left to ask.
    prompts = FakeWindow::last->prompts;
  }
  // No click was scheduled, so a wait at the end would have hung the test. Getting here already
  // shows that type 1 does not cause one.
  EXPECT_EQ(prompts, 0);
  EXPECT_EQ(FakeWindow::shownTotal, 0);
}

// The types alternate between 0 and 1 and stay below an error, so the object can end without a
// click.
TEST_F(ProgressTest, PostsFromAWorkerThreadArriveInOrder) {
  HDRProgressThread progress(1, kNeverShowsMs);
  ProgressBeginStep(11, true);
  ProgressSetTitle(QStringLiteral("Stapelverarbeitung"));
  std::thread worker([] {
    for (int i = 0; i < 50; ++i) ProgressPost(11, QStringLiteral("line %1").arg(i), i % 2, (i + 1) / 50.0f);
  });
  // All 50 messages are queued before the first is delivered, so the order seen below is the order
  // of posting.
  worker.join();
  QCoreApplication::processEvents();
  const auto &m = window().messages;
  ASSERT_EQ(m.size(), 50u);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(m[i].message.text, QStringLiteral("line %1").arg(i));
    EXPECT_EQ(m[i].message.type, i % 2);
    // One step of weight 1 is expected and opened, so the overall value equals the posted one,
    // from 0.02 up to 1.
    EXPECT_NEAR(m[i].overall, (i + 1) / 50.0f, 1e-6);
  }
  EXPECT_EQ(window().titles, QStringList{QStringLiteral("Stapelverarbeitung")});
}

TEST_F(ProgressTest, WithoutAnActiveObjectReportsAreIgnored) {
  ProgressBeginStep(1, false);
  ProgressPost(1, QString(), 0, 0.5f);
  // An error without an active object has no window to wait for, so the calls below return at
  // once, also the one that is given a null pointer.
  ProgressText(1, QString(), 2);
  ProgressSetTitle(QString());
  ProgressFinishActive();
  ProgressFinish(nullptr);
  EXPECT_EQ(g_ProgressThread.load(), nullptr);
  EXPECT_EQ(FakeWindow::created, 0);
}

}  // namespace

#include "progress_test.moc"
