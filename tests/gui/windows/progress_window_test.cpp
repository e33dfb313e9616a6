// The progress window on its own and driven by a real progress object.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QTextBlock>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextEdit>

#include <memory>
#include <vector>

#include "gui/mainwindow/kit_host.h"
#include "gui/mainwindow/main_window.h"
#include "gui/windows/progress_window.h"
#include "services/progress.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

// Counts the show events of the widget it watches.
class ShowCounter : public QObject {
 public:
  // Counting catches a window that was shown and hidden again, which a look at isVisible()
  // afterwards would miss.
  int shows = 0;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show) ++shows;
    // Passes on the base class result, so the watched widget still receives its events.
    return QObject::eventFilter(watched, event);
  }
};

class FakeMainWindowGeometry : public MainWindowGeometrySource {
 public:
  // Odd sizes give an exact centre: x runs from 100 to 1100 and y from 80 to 880, so the middle is
  // (600, 480).
  QRect rect{100, 80, 1001, 801};
  QRect mainWindowGeometry() const override { return rect; }
};

SMessage Message(const QString &text, int type) {
  SMessage m;
  m.key = 1;
  m.text = text;
  m.type = type;
  return m;
}

// Lines of the log with the colour each was written in.
std::vector<std::pair<QString, QColor>> LogLines(QTextEdit *log) {
  std::vector<std::pair<QString, QColor>> lines;
  for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next()) {
    // An empty text document still has one empty block. Skipping it makes an unused log return an
    // empty list.
    if (block.text().isEmpty()) continue;
    // Takes the colour of the first fragment, which stands for the whole line.
    lines.emplace_back(block.text(), block.begin().fragment().charFormat().foreground().color());
  }
  return lines;
}

// Puts process-wide state into a known condition around each test: the remembered window place,
// the source of the main window's geometry and the factory for progress windows.
class ProgressWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The remembered place outlives a single window, so a test that moves one would otherwise
    // decide where windows open in the next test.
    HDRProgressWindow::resetPlacementMemory();
    SetMainWindowGeometrySource(&mainWindow);
  }
  void TearDown() override {
    // The source is a member of this fixture, so the global pointer to it is cleared before the
    // fixture is destroyed.
    SetMainWindowGeometrySource(nullptr);
    SetProgressWindowFactory(nullptr);
  }
  ScreenWidthScope screen{1920};
  FakeMainWindowGeometry mainWindow;
};

TEST_F(ProgressWindowTest, BarTruncatesAndZeroLeavesTheValue) {
  HDRProgressWindow window;
  const struct {
    float overall;
    int bar;
  } cases[] = {{0.37f, 37}, {0.0f, 37}, {0.999f, 99}, {1.0f, 100}, {0.4f / 1.5f, 26}, {0.005f, 0}, {-0.5f, 0}};
  // All rows use the same window, so their order matters. The 0.0 row expects the 37 left by the
  // row before, while 0.005 is not zero and does take the bar from 26 down to 0. 0.999 gives 99.9
  // and shows as 99.
  for (const auto &c : cases) {
    window.receiveMessage(Message(QString(), 0), c.overall);
    EXPECT_EQ(window.bar()->value(), c.bar) << c.overall;
  }
  EXPECT_TRUE(LogLines(window.log()).empty());  // empty texts write no line
}

TEST_F(ProgressWindowTest, LogColoursFollowTheMessageType) {
  HDRProgressWindow window;
  // The last column is a running maximum: it stays 1 when type 0 follows type 1, and stays 5 when
  // type 1 follows type 5. Type 5 is written in the same colour as type 0.
  const struct {
    int type;
    QColor color;
    unsigned highest;
  } cases[] = {{0, QColor(128, 255, 128), 0}, {1, QColor(255, 255, 128), 1}, {0, QColor(128, 255, 128), 1},
               {2, QColor(255, 128, 128), 2}, {5, QColor(128, 255, 128), 5}, {1, QColor(255, 255, 128), 5}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The text carries tags on purpose; a log that read them as markup would lose them from the
    // line compared below.
    window.receiveMessage(Message(QStringLiteral("<b>line %1</b>").arg(i), cases[i].type), 0.0f);
    EXPECT_EQ(window.highestMessageType(), cases[i].highest) << i;
  }
  const auto lines = LogLines(window.log());
  // Stops here on a wrong count, so that the loop below cannot index past the end of the cases.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].first, QStringLiteral("<b>line %1</b>").arg(i));  // plain text, never markup
    EXPECT_EQ(lines[i].second, cases[i].color) << i;
  }
}

TEST_F(ProgressWindowTest, PartsAndSheetsAtNormalAndVeryLargeScreens) {
  const struct {
    int width;
    QSize bar;
    int logHeight;
    int icon;
    const char *font;
  } cases[] = {{1920, {400, 24}, 200, 34, "font: bold 11px;"}, {3840, {600, 32}, 300, 42, "font: bold 16px;"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.width);
    // Replaces the fixture's width for this round and must come before the window, whose sizes
    // depend on it.
    ScreenWidthScope width(c.width);
    HDRProgressWindow window;
    EXPECT_EQ(window.bar()->minimumSize(), c.bar);
    EXPECT_EQ(window.bar()->maximumSize(), c.bar);
    EXPECT_EQ(window.log()->maximumHeight(), c.logHeight);
    EXPECT_EQ(window.waitIcon()->maximumSize(), QSize(c.icon, c.icon));
    EXPECT_EQ(window.continueButton()->maximumSize(), QSize(c.icon, c.icon));
    EXPECT_EQ(window.stopButton()->maximumSize(), QSize(c.icon, c.icon));
    EXPECT_EQ(window.bar()->minimum(), 0);
    EXPECT_EQ(window.bar()->maximum(), 100);
    EXPECT_TRUE(window.bar()->isTextVisible());
    EXPECT_TRUE(window.log()->isReadOnly());

    // Every sheet is set with its placeholders resolved.
    const QString barSheet = ProgressWindowStyle::barSheet(c.width >= 3840);
    EXPECT_TRUE(barSheet.contains(QLatin1String(c.font)));
    const std::pair<QWidget *, QString> sheets[] = {
        {window.log(), ProgressWindowStyle::logSheet()},
        {window.bar(), barSheet},
        {window.continueButton(), ProgressWindowStyle::buttonSheet()},
        {window.stopButton(), ProgressWindowStyle::buttonSheet()}};
    for (const auto &[widget, sheet] : sheets) {
      // Makes sure that the raw sheet really has placeholders; without it, the check that none are
      // left could pass for nothing.
      EXPECT_TRUE(sheet.contains(QLatin1String("STYLE_")));
      EXPECT_EQ(widget->styleSheet(), ProgressWindowStyle::resolve(sheet));
      EXPECT_FALSE(widget->styleSheet().contains(QLatin1String("STYLE_"))) << widget->styleSheet().toStdString();
    }
    EXPECT_TRUE(window.continueButton()->toolTip().contains(QLatin1String("<H4><p>Fortfahren</p></H4>")));
    EXPECT_TRUE(window.stopButton()->toolTip().contains(QLatin1String("<H4><p>Abbrechen</p></H4>")));
  }
}

TEST_F(ProgressWindowTest, SheetsFollowTheMainWindowStyle) {
  HDRMainWindow main;
  main.m_iStyleCode = 3;  // the light style
  // Comes after the style code is set and before the progress window is built, so that the
  // window's sheets are made with the light style.
  PublishMainWindowStyle();
  HDRProgressWindow window;
  // The main window's own replacement is the yardstick: both windows must resolve the same sheet
  // to the same text.
  EXPECT_EQ(window.bar()->styleSheet(), main.replaceStylePlaceholders(ProgressWindowStyle::barSheet(false)));
  EXPECT_TRUE(window.bar()->styleSheet().contains(QLatin1String("#212121")));  // light scheme text colour
}

TEST_F(ProgressWindowTest, CloseIsRefused) {
  HDRProgressWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // QWidget::close() returns false when the widget refuses the close event, and the window then
  // stays visible.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowFlags() & Qt::CustomizeWindowHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
}

TEST_F(ProgressWindowTest, CentresOnTheMainWindowThenRemembersTheUsersPlace) {
  // The right edge is 100 + 1001 - 1 = 1100 and the bottom edge 80 + 801 - 1 = 880, which gives
  // (600, 480).
  const QPoint centre((100 + 1100) / 2, (80 + 880) / 2);
  QRect firstFrame;
  {
    HDRProgressWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    firstFrame = window.frameGeometry();
    // Centred; the window system reports its frame only once the window is
    // shown, which may shift the centre by the frame's width.
    EXPECT_LE((firstFrame.center() - centre).manhattanLength(), 6);
  }
  {
    // Opening again without a move: centred again, nothing remembered.
    HDRProgressWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_EQ(window.frameGeometry(), firstFrame);
    // The user drags it away.
    window.move(30, 40);
    // The window system may carry out the move a little later, so the position is polled instead
    // of being read once.
    QTRY_COMPARE(window.frameGeometry().topLeft(), QPoint(30, 40));
  }
  // Moves the main window, so that centring would now give another place. The next window must
  // still open at (30, 40), which shows that the remembered place wins.
  mainWindow.rect = QRect(500, 500, 200, 200);
  HDRProgressWindow window;
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(30, 40));

  HDRProgressWindow::resetPlacementMemory();  // as after a restart
  HDRProgressWindow fresh;
  // With the memory cleared, centring counts again: the new rectangle runs from 500 to 699 both
  // ways, and (500 + 699) / 2 is 599 in whole numbers.
  EXPECT_LE((fresh.frameGeometry().center() - QPoint(599, 599)).manhattanLength(), 6);
}

TEST_F(ProgressWindowTest, ErrorPromptShowsLogAndContinueAndGrows) {
  HDRProgressWindow window;
  window.updateWindowTitle(QStringLiteral("ignored base"));
  window.setBaseTitle(QStringLiteral("Fortschritt"));
  // The title is the base title, a blank and this text. The text passed before the base title was
  // set leaves no trace in it.
  window.updateWindowTitle(QStringLiteral("Laden"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Fortschritt Laden"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Taken before the prompt, because the log and the button it reveals must make the window
  // taller.
  const QSize before = window.size();
  window.receiveMessage(Message(QStringLiteral("Datei fehlt"), 2), 0.5f);
  window.showErrorPrompt();
  EXPECT_FALSE(window.waitIcon()->isVisible());
  EXPECT_TRUE(window.continueButton()->isVisible());
  EXPECT_TRUE(window.log()->isVisible());
  EXPECT_FALSE(window.stopButton()->isVisible());
  EXPECT_GT(window.height(), before.height());
  EXPECT_EQ(window.minimumSize(), window.maximumSize());  // fitted and fixed
  const auto lines = LogLines(window.log());
  // The first line is the message sent above. The second is added by the prompt itself, in the
  // colour of type 2.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].first, QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
  EXPECT_EQ(lines[1].second, QColor(255, 128, 128));
}

TEST_F(ProgressWindowTest, CancelModeShowsTheEnabledStopButton) {
  // Each round takes a new window, since enabling cancel changes which parts are visible and the
  // stop button must be seen disabled first.
  for (bool showLog : {false, true}) {
    HDRProgressWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.stopButton()->isEnabled());
    ProgressWindowButton *stop = window.enableCancel(showLog);
    EXPECT_EQ(stop, window.stopButton());
    EXPECT_TRUE(stop->isVisible());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(window.waitIcon()->isVisible());
    EXPECT_FALSE(window.continueButton()->isVisible());
    EXPECT_EQ(window.log()->isVisible(), showLog);
  }
}

// With the real window: what the user sees of a run.
class ProgressRunTest : public ProgressWindowTest {
 protected:
  void SetUp() override {
    ProgressWindowTest::SetUp();
    // Runs after the base class setup; the base class TearDown removes the factory again.
    HDRProgressWindow::installAsProgressWindow();
  }
  static HDRProgressWindow *ActiveWindow() {
    // Gives null when no progress object is active and also when its window is of another class,
    // so callers assert on the result before using it.
    HDRProgressThread *object = g_ProgressThread.load();
    return object ? dynamic_cast<HDRProgressWindow *>(object->window()) : nullptr;
  }
};

TEST_F(ProgressRunTest, BarShowsTheWeightedOverallProgress) {
  HDRProgressThread progress(2, 0);
  HDRProgressWindow *window = ActiveWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());  // delay 0: shown before the constructor returned
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Fortschritt"));
  ProgressBeginStep(3, false);
  ProgressSetTitle(QStringLiteral("HDR"));
  // 0.8 is the fraction of this step alone. The bar shows the weighted overall value, 26, the same
  // as 0.4 / 1.5 = 0.267 in the truncation test.
  ProgressValue(3, 0.8f);
  // The reported values and titles reach the window through posted events, so these are delivered
  // before the checks.
  QApplication::processEvents();
  EXPECT_EQ(window->bar()->value(), 26);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Fortschritt HDR"));
}

TEST_F(ProgressRunTest, ErrorWaitsUntilTheUserPressesContinue) {
  bool pressed = false;
  bool promptSeen = false;
  {
    // The delay of 60 seconds is far longer than the test, so the window is visible here because
    // of the error and not because time ran out. The object's destructor, at the end of this
    // block, waits for the button.
    HDRProgressThread progress(1, 60000);
    HDRProgressWindow *window = ActiveWindow();
    ASSERT_NE(window, nullptr);
    ProgressBeginStep(4, false);
    ProgressText(4, QStringLiteral("Speichern fehlgeschlagen"), 2);
    QTimer::singleShot(300, window, [&, window] {
      // Recorded before the click, since the prompt is over once the button has been pressed.
      promptSeen = window->isVisible() && window->continueButton()->isVisible() && window->log()->isVisible();
      pressed = true;
      QTest::mouseClick(window->continueButton(), Qt::LeftButton);
    });
  }
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(promptSeen);
  EXPECT_EQ(g_ProgressThread.load(), nullptr);
}

TEST_F(ProgressRunTest, ShortOperationNeverShowsTheWindow) {
  ShowCounter counter;
  QElapsedTimer timer;
  // Started before the progress object is built, so that the time for building it counts too.
  timer.start();
  {
    HDRProgressThread progress(1, 500);
    HDRProgressWindow *window = ActiveWindow();
    ASSERT_NE(window, nullptr);
    window->installEventFilter(&counter);
    ProgressBeginStep(1, false);
    // About 100 ms of work against a delay of 500 ms, so the window has no reason to appear.
    while (timer.elapsed() < 100) {
      ProgressValue(1, timer.elapsed() / 100.0f);
      QThread::msleep(10);
    }
  }
  const qint64 elapsed = timer.elapsed();
  QApplication::processEvents();
  // On a slow machine the run may come close to the 500 ms delay, and a shown window would then be
  // correct. From 450 ms on the test is skipped instead of failing.
  if (elapsed >= 450) GTEST_SKIP() << "machine too slow to tell: " << elapsed << " ms";
  EXPECT_EQ(counter.shows, 0);
}

TEST_F(ProgressRunTest, LongOperationShowsTheWindowAfterTheDelay) {
  HDRProgressThread progress(1, 100);
  HDRProgressWindow *window = ActiveWindow();
  ASSERT_NE(window, nullptr);
  // With a delay above 0 the window exists from the start but is still hidden.
  EXPECT_FALSE(window->isVisible());
  ProgressBeginStep(1, false);
  QElapsedTimer timer;
  timer.start();
  // The operation keeps posting; its posts let the window appear.
  while (!window->isVisible() && timer.elapsed() < 20000) {
    ProgressValue(1, 0.5f);
    QThread::msleep(10);
  }
  // The loop also ends after 20 seconds, so a window that never appears fails here instead of
  // hanging the test.
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->bar()->value(), 50);
}

}  // namespace
