// The benchmark window: layout by screen class, a run from show to the final
// report with its event codes sent once, leaving early, a second run, a run
// without its pictures, the speedometer, and one real 25-second run.

#include "modules/viewers/benchmark_window.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <cmath>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "kit/combo_box.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/modules/fake_module_host.h"
#include "tests/support/recording_executor.h"

namespace {

// Drives the benchmark window through whole runs without waiting for them. The fixture gives the
// window a clock that reads `now` and an executor that answers kernel calls with success; TickAt
// sets the time and calls calcView by hand in place of the timer. The results are read from the
// report HTML, the needle label and the event codes caught by the recorder. NoMemory refuses what
// the allocator is asked for, so that a run has no pictures. The last test uses none of this
// fixture and lets about 25 real seconds pass.
void *NoMemory(uint64_t) { return nullptr; }

// Members are built in the order of their declaration, which puts the 1920 pixel screen in place
// before the host exists and before a window takes its sizes from it.
class BenchmarkWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GUI::InitKitResources();
    // The recorder captures `this`, so TearDown has to clear it; a code sent after that would be
    // written into a destroyed fixture.
    SetEventCodeRecorder([this](const QString &code) { codes << code; });
    host.systemName = QStringLiteral("Linux");
  }
  void TearDown() override { SetEventCodeRecorder(nullptr); }

  // A window on the host, its clock at `now`.
  HDRBenchmarkWindow *Window(CBenchmarkRun::Allocator allocate = nullptr) {
    // The window gets the host's main window as parent, and the tests do not delete the pointer.
    // It must stay valid after closing, because they then read its state and show it again.
    auto *window = new HDRBenchmarkWindow(&host.mainWindow, allocate);
    // Set before the caller shows the window, so that the run starts on the test's time and not on
    // real time.
    window->setClock([this] { return now; });
    return window;
  }
  // One tick of the timer at time t.
  void TickAt(HDRBenchmarkWindow *window, double t) {
    // The time comes first, because calcView reads the clock; the other way round it would work
    // with the time of the tick before.
    now = t;
    window->calcView();
  }

  ScreenWidthScope screen{1920};
  FakeModuleHost host;
  QStringList codes;
  double now = 0.0;
  // The kernels are answered without work, each "taking" no time.
  LmvTest::RecordingExecutor executor{[](const ExecuteKernelCall &) { return MP_SUCCESS; }};
};

TEST(BenchmarkWindowLayout, SizesFollowTheScreenClass) {
  const struct {
    int screenWidth;
    QSize combo, button;
  } rows[] = {{1920, {450, 24}, {90, 34}}, {2560, {490, 24}, {90, 34}}, {3840, {530, 32}, {120, 42}}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.screenWidth);
    // The width has to be set before the window is built, since the sizes are checked without
    // showing it.
    ScreenWidthScope screen(row.screenWidth);
    HDRBenchmarkWindow window(nullptr);
    EXPECT_EQ(window.textSizeComboBox()->size(), row.combo);
    EXPECT_EQ(window.exitButton()->size(), row.button);
    EXPECT_EQ(window.resultBrowser()->size(), QSize(row.combo.width(), 768));
    EXPECT_EQ(window.benchmarkLabel()->size(), QSize(768, 768));
    // Four entries make the indexes 0 to 3; index 3 gives the title size 8 in the test of the
    // final report.
    EXPECT_EQ(window.textSizeComboBox()->count(), 4);
    EXPECT_EQ(window.textSizeComboBox()->currentIndex(), 1);
    // Construction builds no report.
    EXPECT_TRUE(window.reportHtml().isEmpty());
    EXPECT_FALSE(window.windowTitle().isEmpty());
    EXPECT_TRUE(window.exitButton()->toolTip().startsWith(QStringLiteral("<H4><p>")));
  }
}

TEST_F(BenchmarkWindowTest, TheFinalReportSendsItsCodesOnceAndASizeChangeRebuildsIt) {
  HDRBenchmarkWindow *window = Window();
  window->show();
  EXPECT_TRUE(window->running());
  EXPECT_EQ(window->elapsedMs(), 0.0);
  // One tick falls inside each of the five phases, so each one gets its rate line. None falls on a
  // limit such as 5000, where BenchmarkPhaseAt gives -1.
  for (double t : {100.0, 6000.0, 11000.0, 16000.0, 21000.0}) TickAt(window, t);
  EXPECT_EQ(window->reportHtml().count(QStringLiteral("Megapixel/Sekunde")), 5);
  EXPECT_FALSE(window->reportHtml().contains(QStringLiteral("Marks")));
  EXPECT_TRUE(codes.isEmpty());

  // The first tick past 25000 ends the run and sends both codes, the finish before the band.
  TickAt(window, 25100.0);
  EXPECT_TRUE(window->finished());
  ASSERT_EQ(codes.size(), 2);
  EXPECT_EQ(codes[0], QStringLiteral("0581_BenchmarkFinished"));
  // The expected band is worked out from the run's own stats, so the test does not depend on a
  // certain number of marks.
  EXPECT_EQ(codes[1], BenchmarkBandCode(BenchmarkMarks(window->run().stats())));
  EXPECT_TRUE(window->reportHtml().contains(QStringLiteral("Marks")));
  EXPECT_TRUE(window->resultBrowser()->toPlainText().contains(QStringLiteral("Marks")));

  // Later ticks leave the final report alone; a size change rebuilds it.
  TickAt(window, 26000.0);
  TickAt(window, 27000.0);
  // Text size 3 plus 5 gives the title size 8. Rebuilding the report must not send the event codes
  // again, so their count stays at 2.
  window->textSizeComboBox()->setCurrentIndex(3);
  EXPECT_TRUE(window->reportHtml().startsWith(QStringLiteral("<center><font size=\"8\">")));
  EXPECT_TRUE(window->reportHtml().contains(QStringLiteral("Marks")));
  EXPECT_EQ(codes.size(), 2);

  // Leaving after the final report sends nothing more.
  window->exitButton()->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->running());
  EXPECT_EQ(codes.size(), 2);

  // A second show starts again from zero, and its codes are sent again.
  codes.clear();
  // The clock goes back before the show, so that the tick at 25100 lies 25100 ms into the new run.
  now = 0.0;
  window->show();
  EXPECT_FALSE(window->finished());
  // The tick at 21000 gave the fifth phase frames in the first run. The show has to clear them, or
  // they would count towards the new marks.
  EXPECT_EQ(window->run().stats()[4].frames, 0.0f);
  TickAt(window, 25100.0);
  EXPECT_EQ(codes.size(), 2);
  window->close();
}

TEST_F(BenchmarkWindowTest, LeavingEarlySendsCancelledAndResetsTheNeedle) {
  HDRBenchmarkWindow *window = Window();
  window->show();
  TickAt(window, 3000.0);
  // A frame of 1 ms has its target near 110 degrees, and the grab paints the label, which moves
  // the needle off its rest at -120. Without this the check of the reset below would prove
  // nothing.
  window->benchmarkLabel()->setFrameMs(1.0f);
  window->benchmarkLabel()->grab();
  EXPECT_GT(window->benchmarkLabel()->needleAngle(), -120.0f);
  window->exitClicked();
  EXPECT_EQ(codes, QStringList{QStringLiteral("0582_BenchmarkCancelled")});
  EXPECT_EQ(window->benchmarkLabel()->needleAngle(), -120.0f);
  EXPECT_EQ(window->benchmarkLabel()->targetAngle(), -120.0f);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->running());
  // Closing with the window's own close button ends the run as well.
  window->show();
  window->close();
  EXPECT_FALSE(window->running());
}

// From -120 to 33.8 is 153.8 degrees. The first paint covers 7.5 % of that, about 11.5, and leaves
// the needle near -108.5.
TEST_F(BenchmarkWindowTest, TheNeedleMovesSevenAndAHalfPercentPerPaintAndStaysWithoutAFrameTime) {
  HDRBenchmarkWindow window(nullptr);
  benchmarkQLabel *label = window.benchmarkLabel();
  EXPECT_EQ(label->frameMs(), 1000.0f);
  label->setFrameMs(10.0f);
  label->grab();
  EXPECT_NEAR(label->targetAngle(), 33.8f, 0.05f);
  EXPECT_NEAR(label->needleAngle(), -120.0f + (33.8f + 120.0f) * 0.075f, 0.01f);
  const float before = label->needleAngle();
  // A tick that computed nothing keeps the target; the needle stays finite.
  label->setFrameMs(0.0f);
  label->grab();
  EXPECT_NEAR(label->targetAngle(), 33.8f, 0.05f);
  EXPECT_TRUE(std::isfinite(label->needleAngle()));
  EXPECT_GT(label->needleAngle(), before);
}

// No kernel is called without pictures, yet the time goes on and the run still finishes. Its 0
// marks lie in the band up to 500 and are sent like other results; the tick at 26000 adds no third
// code.
TEST_F(BenchmarkWindowTest, AWindowWithoutItsPicturesRunsWithoutFramesAndFinishesWithNoMarks) {
  HDRBenchmarkWindow *window = Window(&NoMemory);
  MP_UI_SetLogOutput(1);
  window->show();
  for (double t : {100.0, 6000.0, 25100.0, 26000.0}) TickAt(window, t);
  window->benchmarkLabel()->grab();
  EXPECT_TRUE(executor.calls().empty());
  EXPECT_EQ(window->benchmarkLabel()->frameMs(), 0.0f);
  EXPECT_TRUE(std::isfinite(window->benchmarkLabel()->needleAngle()));
  EXPECT_TRUE(window->reportHtml().contains(QStringLiteral("     0 Marks"))) << window->reportHtml().toStdString();
  EXPECT_EQ(codes,
            (QStringList{QStringLiteral("0581_BenchmarkFinished"), QStringLiteral("0583_Benchmark_to00500pts")}));
  EXPECT_EQ(MP_UI_GetLogOutput(), 1);
  window->close();
}

TEST(BenchmarkRealRun, TwentyFiveSecondsOnTheCpuGiveFiveRatesMarksStarsAndOneFinish) {
  ScreenWidthScope screen(1920);
  GUI::InitKitResources();
  FakeModuleHost host;
  host.systemName = QStringLiteral("Linux");
  QStringList codes;
  SetEventCodeRecorder([&](const QString &code) { codes << code; });
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  // The sample rate and the log output are set to known values here, so that the end of the test
  // can tell whether the run leaves them as it found them.
  MP_UI_SetSampleRate(0.7f);
  MP_UI_SetLogOutput(1);

  auto *window = new HDRBenchmarkWindow(&host.mainWindow);
  window->show();
  // The loop waits until 300 ms past the end of the run, which leaves time for a tick to build the
  // final report. qWait keeps the event loop going, and with it the window's timer. This clock
  // ends the loop after 60 seconds if the run gets nowhere.
  QElapsedTimer wall;
  wall.start();
  while (window->elapsedMs() < 25300.0 && wall.elapsed() < 60000) QTest::qWait(20);
  // If the final report were not built by now, this call would send the code for a cancelled run,
  // and the comparison of the codes below would fail.
  window->exitClicked();
  // The recorder refers to the local list `codes`, so it is cleared before that list goes out of
  // scope.
  SetEventCodeRecorder(nullptr);

  // Leaving keeps the stats of the run; it is the next show that clears them.
  const BenchmarkStats &stats = window->run().stats();
  for (int k = 0; k < kBenchmarkTimedPhases; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GT(stats[k].frames, 0.0f);
    EXPECT_GT(BenchmarkRate(stats[k]), 0.0f);
  }
  const float marks = BenchmarkMarks(stats);
  std::printf("benchmark, CPU mode, %d threads: %.2f %.2f %.2f %.2f %.2f MP/s, %.0f marks\n", MP_UI_GetThreadCount(),
              BenchmarkRate(stats[0]), BenchmarkRate(stats[1]), BenchmarkRate(stats[2]), BenchmarkRate(stats[3]),
              BenchmarkRate(stats[4]), marks);
  EXPECT_GT(marks, 0.0f);
  const QString html = window->reportHtml();
  EXPECT_EQ(html.count(QStringLiteral("Megapixel/Sekunde")), 5);
  EXPECT_TRUE(html.contains(QStringLiteral(" Marks<br/>")));
  EXPECT_EQ(html.count(QStringLiteral("<img src=\":images/Star")), 5);
  EXPECT_TRUE(html.contains(BenchmarkStars(marks).text));
  EXPECT_EQ(codes, (QStringList{QStringLiteral("0581_BenchmarkFinished"), BenchmarkBandCode(marks)}));
  EXPECT_EQ(MP_UI_GetSampleRate(), 0.7f);
  EXPECT_EQ(MP_UI_GetLogOutput(), 1);
  MP_UI_SetLogOutput(0);
}

}  // namespace
