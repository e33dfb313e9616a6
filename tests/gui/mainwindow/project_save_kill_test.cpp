// A save killed at any moment loses nothing: a child process (this test
// program again, running only the saving loop below) saves a small series
// project over and over and is killed with SIGKILL at random moments; after
// every kill the project opens and holds either the last save the child
// finished or the one it was writing, bit for bit.

#include <signal.h>
#include <sys/resource.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>

#include <cstdio>
#include <optional>
#include <random>

#include "engine/core/staging_mark.h"
#include "engine/engine.h"
#include "gui/panels/options_window.h"
#include "model/exposure_series.h"
#include "model/project_save.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/fixtures/staging_home.h"

using namespace ProjectTest;

namespace {

const char *const kProjectVariable = "LMV_SAVE_LOOP_PROJECT";
const char *const kBaseVariable = "LMV_SAVE_LOOP_BASE";
constexpr int kSide = 500;
constexpr int kExposures = 3;

// The pixels of save number r: every sample depends on r, the first two
// samples of the first exposure hold r itself.
unsigned short sample(int r, int exposure, size_t k) {
  if (exposure == 0 && k == 0) return static_cast<unsigned short>(r & 0xFFFF);
  if (exposure == 0 && k == 1) return static_cast<unsigned short>(r >> 16);
  const unsigned int v = static_cast<unsigned int>(k) * 2654435761u + static_cast<unsigned int>(r) * 40503u +
                         static_cast<unsigned int>(exposure) * 7919u;
  return static_cast<unsigned short>(v >> 16);
}

void paint(CExposureSeries *series, int r) {
  for (int i = 0; i < series->Exposures.size(); ++i) {
    unsigned short *image = series->Exposures[i]->Image;
    for (size_t k = 0; k < static_cast<size_t>(kSide) * kSide * 3; ++k) image[k] = sample(r, i, k);
  }
}

// The save number the series' pixels hold, or -1 when they are not a save's.
int saveNumberOf(const CExposureSeries *series) {
  if (series == nullptr || series->Exposures.size() != kExposures) return -1;
  const unsigned short *first = series->Exposures[0]->Image;
  if (first == nullptr) return -1;
  const int r = first[0] | (first[1] << 16);
  for (int i = 0; i < kExposures; ++i) {
    const CExposure *e = series->Exposures[i];
    if (e->Width != kSide || e->Height != kSide || e->Image == nullptr) return -1;
    for (size_t k = 0; k < static_cast<size_t>(kSide) * kSide * 3; ++k)
      if (e->Image[k] != sample(r, i, k)) return -1;
  }
  return r;
}

void say(const char *what, int r) {
  std::fprintf(stderr, "%s %d\n", what, r);
  std::fflush(stderr);
}

}  // namespace

// The child's loop; skipped unless the kill test started this program.
TEST_F(ProjectFixture, SaveLoopOfTheKillTest) {
  const QString project = QString::fromLocal8Bit(qgetenv(kProjectVariable));
  if (project.isEmpty()) GTEST_SKIP() << "runs only as the child process of the kill test";
  const int base = qEnvironmentVariableIntValue(kBaseVariable);
  MP_UI_SetProjectCompression(0);
  CExposureSeries *series = AddSeries(kExposures, kSide, kSide);
  window->setProjectPath(project);
  for (int r = base;; ++r) {
    paint(series, r);
    if (!window->writeProjectFile()) {
      say("FAILED", r);
      return;
    }
    say("SAVED", r);
    if (r == base) say("READY", r);
  }
}

TEST_F(ProjectFixture, AKilledSaveLeavesTheLastOrTheNewProjectBitForBit) {
  const QString project = scratch(QStringLiteral("killed/work.lmvProject"));
  const QString data = scratch(QStringLiteral("killed/work.data"));
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  MP_UI_SetProjectCompression(0);
  std::mt19937 random(46);
  std::uniform_int_distribution<int> pause(0, 150);
  int previous = -1;
  int interrupted = 0;
  constexpr int kRounds = 25;
  QElapsedTimer clock;
  clock.start();
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const int base = 1000 * (round + 1);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kProjectVariable), project);
    environment.insert(QString::fromLatin1(kBaseVariable), QString::number(base));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ProjectFixture.SaveLoopOfTheKillTest")});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray said;
    while (!said.contains("READY") && !said.contains("FAILED") && child.state() == QProcess::Running) {
      child.waitForReadyRead(200);
      said += child.readAllStandardError();
    }
    ASSERT_TRUE(said.contains("READY")) << said.toStdString();
    QThread::msleep(static_cast<unsigned long>(pause(random)));
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(10000));
    said += child.readAllStandardError();
    ASSERT_FALSE(said.contains("FAILED")) << said.toStdString();
    int last = -1;
    for (const QByteArray &line : said.split('\n'))
      if (line.startsWith("SAVED ")) last = std::max(last, line.mid(6).toInt());
    ASSERT_GE(last, base);

    const bool helpers = QFileInfo::exists(ProjectStagingFolder(data)) ||
                         QFileInfo::exists(ProjectCommitFolder(data)) ||
                         QFileInfo::exists(ProjectPreviousFolder(data));
    if (helpers) ++interrupted;
    window->openProject(project);
    ASSERT_EQ(window->projectPath(), project) << "the project did not open";
    const int held = saveNumberOf(window->m_pCurrentSeries);
    EXPECT_TRUE(held == last || held == last + 1) << "held " << held << ", last finished save " << last;
    EXPECT_FALSE(QFileInfo::exists(ProjectStagingFolder(data)));
    EXPECT_FALSE(QFileInfo::exists(ProjectCommitFolder(data)));
    EXPECT_FALSE(QFileInfo::exists(ProjectPreviousFolder(data)));
    EXPECT_EQ(QDir(scratch(QStringLiteral("killed"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"work.data", "work.lmvProject"}));
    previous = held;
  }
  EXPECT_GE(previous, 0);
  // The child saves without a break, so kills land inside saves.
  EXPECT_GT(interrupted, 0);
  std::printf("%d of %d kills interrupted a save (%lld ms)\n", interrupted, kRounds,
              static_cast<long long>(clock.elapsed()));
}

// A save killed between making its staging folder and the last byte of the
// folder's mark leaves the folder empty or with the start of the mark. The
// next save of the project through the window writes it all the same, and
// opening the project settles the folder; a folder of that name with
// anything else in it is not the save's: the save refuses it and it stays.
TEST_F(ProjectFixture, AStagingFolderLeftWithoutAWholeMarkIsSettledByTheNextSaveOrOpen) {
  const QString project = scratch(QStringLiteral("cut/work.lmvProject"));
  const QString data = scratch(QStringLiteral("cut/work.data"));
  const QString staging = ProjectStagingFolder(data);
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  MP_UI_SetProjectCompression(0);
  // Opening after a refused save gives up the series without a question.
  MP_UI_SetAskForSave(0);
  AddSeries(kExposures, kSide, kSide);
  window->setProjectPath(project);
  ASSERT_TRUE(window->writeProjectFile());
  const QByteArray mark =
      MP_StagingText({QStringLiteral("project"), MP_StagingPath(data), MP_StagingPath(staging)});
  struct Case {
    const char *state;
    std::optional<QByteArray> mark;
    bool other;
    bool settled;
  };
  const Case cases[] = {
      {"empty", std::nullopt, false, true},
      {"mark begun, no byte in it", QByteArray(), false, true},
      {"mark cut in its middle", mark.left(mark.size() / 2), false, true},
      {"cut mark and a photo", mark.left(mark.size() / 2), true, false},
  };
  for (const Case &c : cases) {
    for (const bool save : {true, false}) {
      SCOPED_TRACE(std::string(c.state) + (save ? " / save" : " / open"));
      ASSERT_TRUE(QDir().mkdir(staging));
      if (c.mark) {
        QFile file(staging + QStringLiteral("/") + QLatin1String(kStagingMarkName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*c.mark);
      }
      if (c.other) {
        QFile file(staging + QStringLiteral("/photo.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
      }
      posted.clear();
      if (save) {
        EXPECT_EQ(window->writeProjectFile(), c.settled);
        EXPECT_EQ(errors().isEmpty(), c.settled) << errors().join(u'|').toStdString();
      } else {
        window->openProject(project);
        ASSERT_EQ(window->projectPath(), project) << "the project did not open";
      }
      const QStringList left =
          QDir(scratch(QStringLiteral("cut"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
      if (c.settled) {
        EXPECT_EQ(left, (QStringList{"work.data", "work.lmvProject"}));
      } else {
        EXPECT_EQ(QDir(staging).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QLatin1String(kStagingMarkName), QStringLiteral("photo.jpg")}));
        ASSERT_TRUE(QDir(staging).removeRecursively());
      }
    }
  }
}

namespace {

const char *const kWriterVariable = "LMV_KILLED_WRITER";
const char *const kWriterHomeVariable = "LMV_KILLED_WRITER_HOME";
const char *const kWriterTempVariable = "LMV_KILLED_WRITER_TEMP";
// Files may grow to this size in the child: register entries, marks and
// small settings files fit, a picture or a data part does not.
constexpr rlim_t kChildFileLimit = 32 * 1024;

}  // namespace

// The child of the killed-writer test: runs one writer of the program in
// the home it is given, with files limited in size, so that the system kills
// it (SIGXFSZ) in the middle of its first picture or data part: a kill at a
// moment of the writer's own, without any timing.
TEST_F(ProjectFixture, KilledWriterChild) {
  const QString writer = QString::fromLocal8Bit(qgetenv(kWriterVariable));
  if (writer.isEmpty()) GTEST_SKIP() << "runs only as the child process of the killed-writer test";
  const QString home = QString::fromLocal8Bit(qgetenv(kWriterHomeVariable));
  qputenv("HOME", home.toUtf8());
  qputenv("TMPDIR", qgetenv(kWriterTempVariable));
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  MP_UI_SetProjectCompression(0);
  // The picture a synthetic series is made from lies there already.
  const QString source = home + QStringLiteral("/Pictures/mine.png");
  if (writer != QLatin1String("synthetic series")) AddSeries(3, 300, 200);
  const rlimit limit{kChildFileLimit, kChildFileLimit};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  if (writer == QLatin1String("project")) {
    window->setProjectPath(home + QStringLiteral("/Pictures/Trip.lmvProject"));
    window->writeProjectFile();
  } else if (writer == QLatin1String("synthetic series")) {
    window->createAutomaticExposures(source, 3, 1, 1);
  }
  say("FINISHED", 0);
}

// Each writer of the program that stages its work, killed in the middle of
// it: what it left is announced in the register, and the next start's
// clean-up removes all of it and nothing else.
TEST_F(ProjectFixture, AKilledWriterLeavesNothingTheNextStartDoesNotRemove) {
  // The child's own home for its start goes with this run's, not with the
  // home the writer works in.
  const QString outerTemp = QDir::tempPath();
  for (const char *writer : {"project", "synthetic series"}) {
    SCOPED_TRACE(writer);
    TestSupport::StagingHome staging;
    ASSERT_TRUE(staging.isValid());
    const QString home = staging.home();
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Pictures")));
    ASSERT_TRUE(TestSupport::WriteGreyPng(home + QStringLiteral("/Pictures/mine.png"), 300, 200, 80));
    ASSERT_TRUE(TestSupport::WriteGreyPng(home + QStringLiteral("/Lumivane 10/mine.png"), 32, 32, 90));
    const auto everything = [&] {
      return TestSupport::TreeOf(home) + TestSupport::TreeOf(staging.temp());
    };
    const QStringList before = everything();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kWriterVariable), QString::fromLatin1(writer));
    environment.insert(QString::fromLatin1(kWriterHomeVariable), home);
    environment.insert(QString::fromLatin1(kWriterTempVariable), staging.temp());
    environment.insert(QStringLiteral("TMPDIR"), outerTemp);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProjectFixture.KilledWriterChild")});
    ASSERT_TRUE(child.waitForStarted(30000));
    ASSERT_TRUE(child.waitForFinished(300000));
    const QByteArray said = child.readAllStandardError();
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << said.toStdString();
    ASSERT_FALSE(said.contains("FINISHED")) << said.toStdString();

    // The kill left something, and announced it.
    EXPECT_NE(everything(), before);
    EXPECT_FALSE(MP_StagingEntries().isEmpty());
    EXPECT_GE(RemoveInterruptedSaves(), 1);
    EXPECT_TRUE(MP_StagingEntries().isEmpty());
    QStringList expected = before;
    expected << QStringLiteral("Lumivane 10/.lmvStaging/");
    expected.sort();
    EXPECT_EQ(everything().join(u' ').toStdString(), expected.join(u' ').toStdString());
  }
}
