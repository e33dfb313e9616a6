// The batch window end to end on a generated folder: three brackets of
// three camera JPEGs taken an hour apart, one single picture of another
// size, one picture below 500 x 500, a damaged JPEG and a text file. The
// scan groups them automatically and in groups of three, the filters and an
// invalid folder behave, a start while the folder is still being scanned
// waits for the previews, and the run writes one result per active series
// and resets the window.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>

#include <sched.h>

#include "engine/core/thread_start.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "model/loading_options.h"
#include "modules/batch/batch_load_thread.h"
#include "modules/batch/batch_series_widget.h"
#include "modules/batch/batch_window.h"
#include "services/progress.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/modal_recorder.h"

namespace {

class BatchWindowRunTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadingOptions o;
    o.AlignmentGroupBox = false;
    o.DeGhostGroupBox = false;
    loading = std::make_unique<LoadingOptionsScope>(o);
    window = std::make_unique<HDRBatchWindow>(nullptr, nullptr);
  }
  void TearDown() override {
    MP_ArmThreadStartFailure(-1);
    window.reset();
    loading.reset();
    EngineFixture::TearDown();
  }

  // Three brackets (names a*, b*, c*), an hour apart. The scenes differ
  // where the threshold bitmaps see it too: b's brightness ramp runs the
  // other way, c is wider.
  void writeBrackets(const QString &folder) {
    const char *names[] = {"a", "b", "c"};
    const char *dates[] = {"2026:05:17 10:00:00", "2026:05:17 11:00:00", "2026:05:17 12:00:00"};
    for (int i = 0; i < 3; ++i) {
      TestSupport::SeriesRequest request;
      request.width = i == 2 ? 540 : 520;
      request.height = 500;
      if (i == 1) {
        request.rampLowStops = 4.0;
        request.rampHighStops = -4.0;
      }
      request.count = 3;
      request.evStep = 1.0;
      request.seed = static_cast<uint32_t>(20 + i);
      TestSupport::CameraExif camera;
      camera.dateTaken = dates[i];
      ASSERT_EQ(TestSupport::WriteCameraBracket(request, folder, camera, QString::fromLatin1(names[i])).size(), 3);
    }
  }

  // The brackets and the odd files beside them.
  void writeFolder(const QString &folder) {
    writeBrackets(folder);
    TestSupport::SeriesRequest single;
    single.width = 560;
    single.height = 500;
    single.count = 3;
    single.evStep = 0.5;
    single.seed = 40;
    TestSupport::CameraExif camera;
    camera.dateTaken = "2026:05:17 15:00:00";
    const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(single);
    ASSERT_TRUE(TestSupport::WriteCameraJpeg(rendered.exposures[1], folder + "/d_single.jpg", 1.0 / 60.0, camera));
    single.width = 400;
    single.height = 300;
    const TestSupport::SyntheticSeries small = TestSupport::RenderSeries(single);
    ASSERT_TRUE(TestSupport::WriteExposureFile(small.exposures[1], TestSupport::FileKind::kJpeg8, folder + "/e_small.jpg"));
    QFile damaged(folder + "/f_damaged.jpg");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xFF\xD8\xFF\xE0 not a picture");
    damaged.close();
    QFile notes(folder + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("a text");
  }

  void selectMatchMode(int data) {
    const int index = window->m_pMatchModeComboBox->findData(data);
    ASSERT_GE(index, 0);
    window->m_pMatchModeComboBox->setCurrentIndex(index);
    window->matchModeSelected(index);
  }

  // Lets the loads and previews run until the list is complete.
  bool waitForList(int ms = 120000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (!window->m_bLoading && window->m_bPreviewsFinished) return true;
    }
    return false;
  }

  // Lets the listing and the loads run until the scan has ended.
  bool waitForScan(int ms = 120000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (!window->m_bLoading) return true;
    }
    return false;
  }

  // The start button ready for the photographer's own start, none waiting
  // and none running.
  void expectStartReady() {
    EXPECT_TRUE(window->m_pStartButton->isEnabled());
    EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("Starten"));
    EXPECT_FALSE(window->m_bStartRequested);
    EXPECT_EQ(window->m_pProcessThread, nullptr);
  }

  bool waitForRun(int ms = 300000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (window->m_pProcessThread == nullptr && !window->m_bStartRequested) return true;
    }
    return false;
  }

  // The listed series as the sorted file names of each, sorted.
  QStringList seriesContents() const {
    QStringList all;
    for (const HDRBatchExposureWidget *widget : window->m_SeriesWidgets) {
      if (widget == nullptr || widget->series == nullptr) continue;
      QStringList names;
      for (const CExposure *e : widget->series->Exposures) names << e->GetFileName();
      names.sort();
      all << names.join(QLatin1Char(','));
    }
    all.sort();
    return all;
  }

  std::unique_ptr<LoadingOptionsScope> loading;
  std::unique_ptr<HDRBatchWindow> window;
  QTemporaryDir source{QDir::home().filePath(QStringLiteral("batch-scan-XXXXXX"))};
  QTemporaryDir target{QDir::home().filePath(QStringLiteral("batch-out-XXXXXX"))};
};

TEST_F(BatchWindowRunTest, AutomaticGroupingFindsTheBracketsAndTheSingle) {
  writeFolder(source.path());
  selectMatchMode(0);
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents(), (QStringList{"a0.jpg,a1.jpg,a2.jpg", "b0.jpg,b1.jpg,b2.jpg", "c0.jpg,c1.jpg,c2.jpg",
                                           "d_single.jpg"}));
  EXPECT_EQ(window->m_pProgressBar->value(), window->m_pProgressBar->maximum());
}

// Two five-picture brackets ten minutes apart under different name
// prefixes, of two views of the same kind (the scene generator with another
// seed). The capture time keeps them apart: a picture taken ten minutes
// after a series' last one scores only the square root of one half of its
// picture agreement. The pictures are placed in list order whichever load
// ends first, so the result is the same every time.
TEST_F(BatchWindowRunTest, BracketsTenMinutesApartStayApart) {
  const char *names[] = {"dusk", "walk"};
  const char *dates[] = {"2026:05:17 19:00:00", "2026:05:17 19:10:00"};
  for (int i = 0; i < 2; ++i) {
    TestSupport::SeriesRequest request;
    request.width = 520;
    request.height = 500;
    request.count = 5;
    request.evStep = 1.0;
    request.seed = static_cast<uint32_t>(31 + i);
    TestSupport::CameraExif camera;
    camera.dateTaken = dates[i];
    ASSERT_EQ(TestSupport::WriteCameraBracket(request, source.path(), camera, QString::fromLatin1(names[i])).size(), 5);
  }
  selectMatchMode(0);
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents(), (QStringList{"dusk0.jpg,dusk1.jpg,dusk2.jpg,dusk3.jpg,dusk4.jpg",
                                           "walk0.jpg,walk1.jpg,walk2.jpg,walk3.jpg,walk4.jpg"}));
}

// The same two brackets as a camera writes them, but the first was edited
// ten minutes later, at the moment the second was taken: its "DateTime"
// (the last change) now says 19:10 while "DateTimeOriginal" still says
// 19:00. A frame of the second view taken fifteen minutes after it (named
// to be placed last) scores at most half its agreement and opens its own
// series. Read from "DateTime" the edited bracket seemed taken with the
// second one and the two became one series.
TEST_F(BatchWindowRunTest, TheShotsTimeGroupsNotTheLastChange) {
  const char *names[] = {"dusk", "walk"};
  const char *taken[] = {"2026:05:17 19:00:00", "2026:05:17 19:10:00"};
  const char *changed[] = {"2026:05:17 19:10:00", nullptr};
  TestSupport::SeriesRequest request;
  request.width = 520;
  request.height = 500;
  request.count = 5;
  request.evStep = 1.0;
  for (int i = 0; i < 2; ++i) {
    request.seed = static_cast<uint32_t>(31 + i);
    TestSupport::CameraExif camera;
    camera.dateTaken = taken[i];
    camera.dateChanged = changed[i];
    ASSERT_EQ(TestSupport::WriteCameraBracket(request, source.path(), camera, QString::fromLatin1(names[i])).size(), 5);
  }
  TestSupport::CameraExif later;
  later.dateTaken = "2026:05:17 19:25:00";
  ASSERT_TRUE(TestSupport::WriteCameraJpeg(TestSupport::RenderSeries(request).exposures[2],
                                           source.filePath(QStringLiteral("a_later.jpg")), 1.0 / 60.0, later));
  selectMatchMode(0);
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents(), (QStringList{"a_later.jpg", "dusk0.jpg,dusk1.jpg,dusk2.jpg,dusk3.jpg,dusk4.jpg",
                                           "walk0.jpg,walk1.jpg,walk2.jpg,walk3.jpg,walk4.jpg"}));
}

// Times the camera got wrong or never wrote: a bracket without any date tag
// and one dated decades ahead each stay one series, and three frames of one
// view taken years apart are three series (frames of a series of one or two
// counted as taken at any time).
TEST_F(BatchWindowRunTest, MissingOrOddTimesGroupSensibly) {
  struct Case {
    const char *name;
    const char *dates[3];
    QStringList expected;
  } cases[] = {
      {"no date at all", {"", "", ""}, {"x0.jpg,x1.jpg,x2.jpg"}},
      {"decades ahead", {"2047:06:01 12:00:00", "2047:06:01 12:00:01", "2047:06:01 12:00:02"},
       {"x0.jpg,x1.jpg,x2.jpg"}},
      {"years apart", {"2019:06:01 12:00:00", "2023:06:01 12:00:00", "2026:06:01 12:00:00"},
       {"x0.jpg", "x1.jpg", "x2.jpg"}},
  };
  selectMatchMode(0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder(QDir::home().filePath(QStringLiteral("batch-times-XXXXXX")));
    TestSupport::SeriesRequest request;
    request.width = 520;
    request.height = 500;
    request.count = 3;
    request.evStep = 1.0;
    request.seed = 44;
    const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(request);
    for (int i = 0; i < 3; ++i) {
      TestSupport::CameraExif camera;
      camera.dateTaken = c.dates[i];
      camera.dateChanged = "";
      ASSERT_TRUE(TestSupport::WriteCameraJpeg(rendered.exposures[static_cast<size_t>(i)],
                                               folder.filePath(QStringLiteral("x%1.jpg").arg(i)),
                                               std::pow(2.0, i - 1) / 60.0, camera));
    }
    // An empty field empties the list before the next folder.
    window->m_pSourcePathLineEdit->setText(QString());
    window->m_pSourcePathLineEdit->setText(folder.path());
    ASSERT_TRUE(waitForList());
    EXPECT_EQ(seriesContents(), c.expected);
  }
}

TEST_F(BatchWindowRunTest, GroupsOfThreeFillSeriesInLoadOrder) {
  writeBrackets(source.path());
  selectMatchMode(3);
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents(), (QStringList{"a0.jpg,a1.jpg,a2.jpg", "b0.jpg,b1.jpg,b2.jpg", "c0.jpg,c1.jpg,c2.jpg"}));
  // The list is built from the last file name to the first.
  ASSERT_EQ(window->m_SeriesWidgets.size(), 3);
  EXPECT_EQ(window->m_SeriesWidgets[0]->series->Exposures.size(), 3);
  QStringList first;
  for (const CExposure *e : window->m_SeriesWidgets[0]->series->Exposures) first << e->GetFileName();
  first.sort();
  EXPECT_EQ(first, (QStringList{"c0.jpg", "c1.jpg", "c2.jpg"}));
}

TEST_F(BatchWindowRunTest, FiltersAndInvalidFolders) {
  writeFolder(source.path());
  selectMatchMode(1);  // every picture its own series
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(waitForList());
  // Nine bracket pictures and the single; the small, damaged and text files are skipped.
  EXPECT_EQ(seriesContents().size(), 10);

  // "/c" keeps the names that begin with c; editing back to it does not rescan.
  window->m_pTextFilterLineEdit->setText(QStringLiteral("/C"));
  window->filterTextChanged();
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents(), (QStringList{"c0.jpg", "c1.jpg", "c2.jpg"}));
  HDRBatchExposureWidget *kept = window->m_SeriesWidgets[0];
  window->filterTextChanged();
  EXPECT_EQ(window->m_SeriesWidgets[0], kept);

  // A filter nothing matches.
  window->m_pTextFilterLineEdit->setText(QStringLiteral("/zzz"));
  window->filterTextChanged();
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."));
  EXPECT_TRUE(window->m_SeriesWidgets.isEmpty());
  EXPECT_FALSE(window->m_bLoading);

  // A relative folder empties the list and asks for valid folders.
  window->m_pSourcePathLineEdit->setText(QStringLiteral("relative/folder"));
  EXPECT_TRUE(window->m_strSourcePath.isEmpty());
  EXPECT_TRUE(window->m_SeriesWidgets.isEmpty());
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
}

TEST_F(BatchWindowRunTest, AFolderWhosePicturesWereAllSkippedSaysSoAndWhy) {
  for (const char *name : {"a_damaged.jpg", "b_damaged.jpg"}) {
    QFile damaged(source.path() + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xFF\xD8\xFF\xE0 not a picture");
  }
  // A copy cut short before its first byte is empty, not "no picture".
  {
    QFile empty(source.path() + QStringLiteral("/c_empty.jpg"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  }
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(waitForList());
  EXPECT_TRUE(window->m_SeriesWidgets.isEmpty());
  const QString status = window->m_pStatusLabel->text();
  // The first reason in the text (whichever file came first), every one in the tooltip.
  EXPECT_TRUE(status.startsWith(QStringLiteral("Alle 3 Bilddateien wurden übersprungen. Übersprungen, Datei nicht "
                                               "lesbar: ")))
      << status.toStdString();
  EXPECT_TRUE(status.contains(QStringLiteral("_damaged.jpg: Datei ist kein Bild")) ||
              status.contains(QStringLiteral("c_empty.jpg: Datei ist leer")))
      << status.toStdString();
  EXPECT_TRUE(status.endsWith(QStringLiteral("(alle Gründe im Tooltip)"))) << status.toStdString();
  // The damaged ones with the decoder's words after the cause.
  QStringList tip = window->m_pStatusLabel->toolTip().split(QLatin1Char('\n'));
  tip.sort();
  ASSERT_EQ(tip.size(), 3) << window->m_pStatusLabel->toolTip().toStdString();
  EXPECT_TRUE(tip[0].startsWith(QStringLiteral("Übersprungen, Datei nicht lesbar: a_damaged.jpg: Datei ist kein Bild")))
      << tip[0].toStdString();
  EXPECT_TRUE(tip[1].startsWith(QStringLiteral("Übersprungen, Datei nicht lesbar: b_damaged.jpg: Datei ist kein Bild")))
      << tip[1].toStdString();
  EXPECT_EQ(tip[2], QStringLiteral("Übersprungen, Datei nicht lesbar: c_empty.jpg: Datei ist leer"));
  EXPECT_EQ(window->m_pStatusLabel->textFormat(), Qt::PlainText);
}

TEST_F(BatchWindowRunTest, AStartDuringTheScanWaitsAndTheRunWritesEveryActiveSeries) {
  writeFolder(source.path());
  selectMatchMode(0);
  window->m_pTargetPathLineEdit->setText(target.path());
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(window->m_bLoading);
  window->startClicked();
  EXPECT_FALSE(window->m_pStartButton->isEnabled());
  EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("starte..."));
  ASSERT_TRUE(waitForList());
  ASSERT_TRUE(waitForRun());
  // One result per series, named after its title (with "_jpg" in automatic grouping).
  const QStringList written = QDir(target.path()).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(written.size(), 4) << written.join(QLatin1Char(' ')).toStdString();
  const char *prefixes[] = {"a0", "b0", "c0", "d_single"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(written[i].toStdString());
    EXPECT_TRUE(written[i].startsWith(QLatin1String(prefixes[i])));
    EXPECT_TRUE(written[i].endsWith(QStringLiteral("_jpg.jpg")));
    FIBITMAP *result = FreeImage_Load(FIF_JPEG, QFile::encodeName(target.filePath(written[i])).constData(), 0);
    ASSERT_NE(result, nullptr);
    EXPECT_GE(FreeImage_GetWidth(result), 520u);
    FreeImage_Unload(result);
  }
  // Back to the defaults.
  EXPECT_TRUE(window->m_pSourcePathLineEdit->text().isEmpty());
  EXPECT_TRUE(window->m_pTargetPathLineEdit->text().isEmpty());
  EXPECT_TRUE(window->m_SeriesWidgets.isEmpty());
  EXPECT_TRUE(window->m_pStartButton->isEnabled());
  EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("Starten"));
  EXPECT_EQ(window->m_pProgressThread, nullptr);
}

TEST_F(BatchWindowRunTest, AStartWithoutTargetAsksForItAndACancelDropsTheStart) {
  writeBrackets(source.path());
  selectMatchMode(3);
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(waitForList());
  const QString startText = window->m_pStartButton->text();
  const QList<MainWindowTest::ModalRecord> dialogs = MainWindowTest::RunRecordingModals([this] { window->startClicked(); });
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].title, QStringLiteral("Zielpfad auswählen"));
  EXPECT_FALSE(window->m_bStartRequested);
  EXPECT_EQ(window->m_pProcessThread, nullptr);
  // The button is left as it was: no "starte...".
  EXPECT_TRUE(window->m_pStartButton->isEnabled());
  EXPECT_EQ(window->m_pStartButton->text(), startText);
  EXPECT_EQ(window->m_SeriesWidgets.size(), 3);
}

TEST_F(BatchWindowRunTest, TheStopButtonAsksOnceAndSetsTheFlag) {
  HDRProgressThread progress(1, 0);
  ProgressBeginStep(11);
  QStringList texts;
  QObject::connect(
      &progress, &HDRProgressThread::sendMessage, &progress,
      [&texts](const SMessage &m, f32) {
        if (m.key == 11 && !m.text.isEmpty()) texts << QStringLiteral("%1|%2").arg(m.type).arg(m.text);
      },
      Qt::DirectConnection);
  window->progressCancelRequested();
  window->progressCancelRequested();
  EXPECT_TRUE(window->m_bCancelRequested.load());
  EXPECT_EQ(texts, QStringList{QStringLiteral("1|Wird abgebrochen")});
}

TEST_F(BatchWindowRunTest, SingleImagesLoadInWavesOf32) {
  for (int i = 0; i < 40; ++i)
    ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("g%1.png").arg(i, 2, 10, QLatin1Char('0'))),
                                          500, 500, 40 + 3 * i));
  selectMatchMode(1);
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_EQ(window->m_LoadThreads.size(), 40);
  int started = 0;
  for (const HDRBatchLoadThread *thread : window->m_LoadThreads)
    if (thread->isRunning() || thread->isFinished()) ++started;
  EXPECT_EQ(started, 32);
  EXPECT_EQ(window->m_iLoadThreadsRunning, 32);
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents().size(), 40);
}

// The loads are work the photographer waits for. At the idle priority
// (SCHED_IDLE on Linux) the system gives a thread a core only when no other
// thread wants one: while other programs kept the cores busy, the scan of
// three files stood still for over a minute. In groups of three the loads
// start in waves of three; the second wave starts once the first is placed,
// so each of its threads is asked from inside, as it begins, how it runs.
TEST_F(BatchWindowRunTest, TheLoadsDoNotWaitForIdleCores) {
  for (int i = 0; i < 6; ++i)
    ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("p%1.png").arg(i)), 500, 500, 60 + 20 * i));
  selectMatchMode(3);
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_EQ(window->m_LoadThreads.size(), 6);
  std::atomic<int> began{0};
  std::atomic<int> idle{0};
  for (HDRBatchLoadThread *thread : window->m_LoadThreads) {
    if (thread->isRunning() || thread->isFinished()) continue;
    QObject::connect(
        thread, &QThread::started, thread,
        [&began, &idle] {
          bool idleClass = QThread::currentThread()->priority() == QThread::IdlePriority;
#ifdef SCHED_IDLE
          idleClass = idleClass || sched_getscheduler(0) == SCHED_IDLE;
#endif
          if (idleClass) ++idle;
          ++began;
        },
        Qt::DirectConnection);
  }
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(began.load(), 3);
  EXPECT_EQ(idle.load(), 0);
  EXPECT_EQ(seriesContents().size(), 2);
}

// The loads start in waves. A load thread of the second wave that cannot
// be started (the process's thread limit, no room for its stack) stopped
// the scan while the loads of that wave ran on: they were never placed, the
// list never ended, and a start asked for meanwhile left "starte..." greyed
// until the source changed. Now the loads running are placed, the list
// ends with what was placed, the start asked for
// is dropped with the button ready for the photographer's own, and the
// status line says why and how much was read, also after the previews.
TEST_F(BatchWindowRunTest, ALoadThreadThatCannotStartEndsTheListWithWhatWasPlacedAndARunCanStart) {
  for (int i = 0; i < 6; ++i)
    ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("p%1.png").arg(i)), 500, 500, 60 + 20 * i));
  selectMatchMode(3);  // waves of three
  window->m_pTargetPathLineEdit->setText(target.path());
  // The first wave placed (the bar moves as each load is placed, just
  // before the next wave starts), the switch lets one load of the second
  // wave start; every later start is refused, the previews' too (the
  // thumbnails' merges then run on the window's thread).
  QObject::connect(window->m_pProgressBar, &QProgressBar::valueChanged, window.get(), [this] {
    if (window->m_iLoadThreadsFinished == 3) MP_ArmThreadStartFailure(1);
  });
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(window->m_bLoading);
  window->startClicked();
  EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("starte..."));
  const bool ended = waitForList();
  MP_ArmThreadStartFailure(-1);
  ASSERT_TRUE(ended);

  // The loads that started come first in the loading order, a second
  // wave's among them; each of them is placed, the others never started.
  QStringList loaded;
  int refused = 0;
  for (const HDRBatchLoadThread *thread : window->m_LoadThreads) {
    if (thread->isFinished()) {
      EXPECT_EQ(refused, 0) << "a load started after a refused one";
      EXPECT_TRUE(thread->handled);
      loaded << QFileInfo(thread->sourcePath).fileName();
    } else {
      EXPECT_FALSE(thread->isRunning());
      ++refused;
    }
  }
  ASSERT_EQ(window->m_LoadThreads.size(), 6);
  // The fourth in the loading order (from the last name to the first) was
  // running when the fifth was refused.
  ASSERT_EQ(loaded, (QStringList{"p5.png", "p4.png", "p3.png", "p2.png"}));
  ASSERT_EQ(refused, 2);
  loaded.sort();
  QStringList placed;
  for (const HDRBatchExposureWidget *widget : window->m_SeriesWidgets) {
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->series, nullptr);
    EXPECT_TRUE(widget->wired);
    for (const CExposure *e : widget->series->Exposures) placed << e->GetFileName();
  }
  placed.sort();
  EXPECT_EQ(placed, loaded);
  EXPECT_EQ(window->m_SeriesWidgets.size(), 2);

  // No run on part of the folder unasked; the button starts one.
  EXPECT_FALSE(window->m_bStartRequested);
  EXPECT_EQ(window->m_pProcessThread, nullptr);
  EXPECT_TRUE(window->m_pStartButton->isEnabled());
  EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("Starten"));
  EXPECT_TRUE(QDir(target.path()).isEmpty());
  const QString why =
      QStringLiteral("Nicht genug Arbeitsspeicher, um die Arbeit zu starten: nur 4 von 6 Bilddateien wurden gelesen");
  EXPECT_EQ(window->m_pStatusLabel->text(), why);
  // The window as it stands, for a look by hand (grabbed unshown: showing
  // it would set it up anew).
  if (qEnvironmentVariableIsSet("LMV_RENDER_DIR"))
    window->grab().save(qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/batch_loads_refused.png"));

  // A pass of previews later (another preset) keeps saying so.
  window->startPreviews(-1, -1, true);
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(window->m_pStatusLabel->text(), why);

  // The photographer starts the run on what the list holds.
  window->startClicked();
  ASSERT_TRUE(waitForRun());
  EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 2);

  // Not even the first load can be started: the list ends at once, empty.
  MP_ArmThreadStartFailure(0);
  window->m_pSourcePathLineEdit->setText(source.path());
  MP_ArmThreadStartFailure(-1);
  EXPECT_FALSE(window->m_bLoading);
  EXPECT_TRUE(window->m_bPreviewsFinished);
  EXPECT_TRUE(window->m_SeriesWidgets.isEmpty());
  EXPECT_TRUE(window->m_pStartButton->isEnabled());
  EXPECT_EQ(window->m_pStatusLabel->text(),
            QStringLiteral("Nicht genug Arbeitsspeicher, um die Arbeit zu starten: nur 0 von 6 Bilddateien wurden "
                           "gelesen"));
}

// A scan that places no picture left the start as it was. A start asked
// for while the sub-folders were being listed stayed greyed as "starte..."
// (an empty list has no previews to end); pressed after such a scan, the
// button opened the source dialog and, the dialog cancelled, greyed itself
// with a start waiting; the next folder's previews then ran that start
// unasked. Now such a scan ends with "Starten" ready and the status line
// saying why, a cancelled source dialog leaves both so, and the next
// folder's list runs nothing until the photographer asks.
TEST_F(BatchWindowRunTest, AScanThatPlacesNothingLeavesStartReadyAndRunsNothingLater) {
  QTemporaryDir pictures{QDir::home().filePath(QStringLiteral("batch-next-XXXXXX"))};
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(TestSupport::WriteGreyPng(pictures.filePath(QStringLiteral("g%1.png").arg(i)), 500, 500, 60 + 50 * i));
  const QString noPictures = QStringLiteral("Der Quellordner enthält keine Bilddateien.");
  const struct Case {
    const char *name;
    QStringList texts;     // files that are no pictures
    QStringList pictures;  // grey pictures
    bool listingRefused;
    QString status;
  } cases[] = {
      {"empty folder", {}, {}, false, noPictures},
      {"only files that are no pictures", {"notes.txt", "a.jpg.xmp", "list.csv"}, {}, false, noPictures},
      {"pictures, but no thread for the listing", {}, {"p0.png", "p1.png"}, true, MP_ThreadStartFailureText()},
  };
  selectMatchMode(1);
  window->m_pTargetPathLineEdit->setText(target.path());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder{QDir::home().filePath(QStringLiteral("batch-nothing-XXXXXX"))};
    for (const QString &name : c.texts) {
      QFile file(folder.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("no picture");
    }
    for (const QString &name : c.pictures)
      ASSERT_TRUE(TestSupport::WriteGreyPng(folder.filePath(name), 500, 500, 90));
    // With the sub-folders the listing runs on a thread of its own, and a
    // start can be asked for while it runs.
    window->m_pRecursiveCheckBox->setChecked(true);
    if (c.listingRefused) MP_ArmThreadStartFailure(0);
    window->m_pSourcePathLineEdit->setText(folder.path());
    MP_ArmThreadStartFailure(-1);
    ASSERT_EQ(window->m_bLoading, !c.listingRefused);
    if (window->m_bLoading) {
      window->m_pStartButton->click();
      EXPECT_EQ(window->m_pStartButton->text(), QStringLiteral("starte..."));
    }
    ASSERT_TRUE(waitForScan());
    EXPECT_TRUE(window->m_SeriesWidgets.isEmpty());
    expectStartReady();
    EXPECT_EQ(window->m_pStatusLabel->text(), c.status);
    // The window as the photographer sees it, for a look by hand (grabbed
    // unshown: showing it would set it up anew).
    if (c.texts.isEmpty() && c.pictures.isEmpty() && qEnvironmentVariableIsSet("LMV_RENDER_DIR"))
      window->grab().save(qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/batch_empty_folder.png"));

    // Pressed now, the button asks for another folder; the dialog cancelled
    // leaves the button ready and the reason on the status line.
    const QList<MainWindowTest::ModalRecord> dialogs =
        MainWindowTest::RunRecordingModals([this] { window->m_pStartButton->click(); });
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Quellpfad auswählen"));
    expectStartReady();
    EXPECT_EQ(window->m_pStatusLabel->text(), c.status);

    // The next folder is listed and previewed; nothing runs on it.
    window->m_pRecursiveCheckBox->setChecked(false);
    window->m_pSourcePathLineEdit->setText(pictures.path());
    ASSERT_TRUE(waitForList());
    EXPECT_EQ(seriesContents(), (QStringList{"g0.png", "g1.png"}));
    expectStartReady();
    EXPECT_TRUE(QDir(target.path()).isEmpty());
  }
}

// A start asked for while a folder is scanned is a start of that list. The
// list replaced meanwhile (another folder, or the same one grouped anew),
// the start waited on and ran the new list unasked once its previews were
// done. Now it is dropped with the old list, the button is ready again and
// starts the new list when pressed.
TEST_F(BatchWindowRunTest, AStartAskedForOneListDoesNotRunTheNext) {
  QTemporaryDir other{QDir::home().filePath(QStringLiteral("batch-other-XXXXXX"))};
  for (int i = 0; i < 6; ++i)
    ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("p%1.png").arg(i)), 500, 500, 60 + 20 * i));
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(TestSupport::WriteGreyPng(other.filePath(QStringLiteral("g%1.png").arg(i)), 500, 500, 60 + 50 * i));
  const struct Case {
    const char *name;
    std::function<void()> replace;
    int series;
  } cases[] = {
      {"another folder", [&] { window->m_pSourcePathLineEdit->setText(other.path()); }, 2},
      {"the same folder in groups of three", [&] { selectMatchMode(3); }, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir results{QDir::home().filePath(QStringLiteral("batch-out-XXXXXX"))};
    window->m_pTargetPathLineEdit->setText(results.path());
    window->m_pSourcePathLineEdit->setText(QString());
    selectMatchMode(1);
    window->m_pSourcePathLineEdit->setText(source.path());
    ASSERT_TRUE(window->m_bLoading);
    window->m_pStartButton->click();
    ASSERT_EQ(window->m_pStartButton->text(), QStringLiteral("starte..."));
    c.replace();
    expectStartReady();
    ASSERT_TRUE(waitForList());
    EXPECT_EQ(seriesContents().size(), c.series);
    expectStartReady();
    EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Belichtungsreihen anpassen oder Berechnung starten"));
    EXPECT_TRUE(QDir(results.path()).isEmpty());
    ASSERT_EQ(window->m_pProcessThread, nullptr);

    // Asked for now, the run writes the new list.
    window->m_pStartButton->click();
    ASSERT_TRUE(waitForRun());
    EXPECT_EQ(QDir(results.path()).entryList(QDir::Files).size(), c.series);
  }
}

// Typing a source path key by key with "Unterverzeichnisse einbeziehen"
// on: every prefix that names a folder ("/" first) used to start a scan of
// its own, of the whole disk; now the list is only cleared as the text
// changes, and one scan starts when the editing ends.
TEST_F(BatchWindowRunTest, TypingAPathStartsOneScanWhenItsEditingEnds) {
  writeBrackets(source.path());
  window->show();  // showing sets the window's defaults
  selectMatchMode(3);
  window->m_pRecursiveCheckBox->setChecked(true);
  GUI::CLineEdit *field = window->m_pSourcePathLineEdit;
  field->setFocus();
  int prefixesNamingFolders = 0;
  for (const QChar c : source.path()) {
    QTest::keyClick(field, c.toLatin1());
    if (QFileInfo(field->text()).isDir()) ++prefixesNamingFolders;
    ASSERT_EQ(window->m_pListThread, nullptr) << field->text().toStdString();
    ASSERT_TRUE(window->m_LoadThreads.isEmpty());
    ASSERT_TRUE(window->m_strSourcePath.isEmpty());
  }
  EXPECT_GE(prefixesNamingFolders, 3);  // "/", the home folder, the source
  EXPECT_EQ(field->text(), source.path());
  EXPECT_EQ(window->m_pStatusLabel->text(), QStringLiteral("Mit der Eingabetaste wird der Ordner durchsucht."));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(window->m_strSourcePath, source.path());
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents(), (QStringList{"a0.jpg,a1.jpg,a2.jpg", "b0.jpg,b1.jpg,b2.jpg", "c0.jpg,c1.jpg,c2.jpg"}));
  // Return again, or leaving the field, scans nothing anew.
  const HDRBatchExposureWidget *first = window->m_SeriesWidgets[0];
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(window->m_bLoading);
  EXPECT_EQ(window->m_SeriesWidgets[0], first);
}

// A new source always clears the previous list first: a pasted folder, and
// one the window is given.
TEST_F(BatchWindowRunTest, ANewSourceReplacesTheList) {
  QTemporaryDir other{QDir::home().filePath(QStringLiteral("batch-other-XXXXXX"))};
  writeBrackets(source.path());
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(TestSupport::WriteGreyPng(other.filePath(QStringLiteral("g%1.png").arg(i)), 500, 500, 60 + 50 * i));
  window->show();  // showing sets the window's defaults
  selectMatchMode(1);
  window->m_pSourcePathLineEdit->setText(source.path());
  ASSERT_TRUE(waitForList());
  ASSERT_EQ(seriesContents().size(), 9);

  GUI::CLineEdit *field = window->m_pSourcePathLineEdit;
  field->setFocus();
  QApplication::clipboard()->setText(other.path());
  field->selectAll();
  field->paste();
  ASSERT_EQ(field->text(), other.path());
  EXPECT_TRUE(window->m_SeriesWidgets.isEmpty()) << "the pictures of the previous folder stay listed";
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents(), (QStringList{"g0.png", "g1.png"}));

  // Set by the window (the folder dialog, a dropped folder): scanned at once,
  // the previous list gone.
  field->setText(source.path());
  EXPECT_TRUE(window->m_SeriesWidgets.isEmpty());
  EXPECT_EQ(window->m_strSourcePath, source.path());
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents().size(), 9);
}

// A scan with the sub-folders runs on a thread of its own; "Abbrechen"
// ends it at once (it used to block the window for minutes on a deep tree).
TEST_F(BatchWindowRunTest, CancelDuringADeepScanEndsItAtOnce) {
  QTemporaryDir tree{QDir::home().filePath(QStringLiteral("batch-deep-XXXXXX"))};
  // 40 levels with 60 empty folders beside each: 2,400 folders to walk.
  QString level = tree.path();
  for (int depth = 0; depth < 40; ++depth) {
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(QDir(level).mkdir(QStringLiteral("s%1").arg(i)));
    level += QStringLiteral("/s0");
  }
  ASSERT_TRUE(TestSupport::WriteGreyPng(level + QStringLiteral("/deep.png"), 500, 500, 90));
  window->show();  // showing sets the window's defaults
  window->m_pRecursiveCheckBox->setChecked(true);
  window->m_pSourcePathLineEdit->setText(tree.path());
  // The window takes events while the walk runs.
  ASSERT_NE(window->m_pListThread, nullptr);
  EXPECT_TRUE(window->m_bLoading);
  QCoreApplication::processEvents();
  ASSERT_NE(window->m_pListThread, nullptr) << "the walk ended before it could be cancelled";
  ASSERT_TRUE(window->m_pListThread->isRunning());
  QTest::mouseClick(window->m_pCancelButton, Qt::LeftButton);
  EXPECT_EQ(window->m_pListThread, nullptr);
  EXPECT_TRUE(window->m_LoadThreads.isEmpty());
  EXPECT_FALSE(window->m_bLoading);
  EXPECT_FALSE(window->isVisible());

  // Without cancelling, the walk finds the one picture at the bottom.
  window->show();
  window->m_pRecursiveCheckBox->setChecked(true);
  window->m_pSourcePathLineEdit->setText(tree.path());
  ASSERT_TRUE(waitForList());
  EXPECT_EQ(seriesContents(), QStringList{"deep.png"});
}

}  // namespace
