// A save killed at any moment loses nothing: a child process (this test
// program again, running only the saving loop below) saves a small series
// project over and over and is killed with SIGKILL at random moments; after
// every kill the project opens and holds either the last save the child
// finished or the one it was writing, bit for bit.

#include <signal.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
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
  AddSeries(3, 64, 48);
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
