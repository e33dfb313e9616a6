// A save killed at any moment loses nothing: a child process (this test
// program again, running only the saving loop below) saves a small series
// project over and over and is killed with SIGKILL at random moments; after
// every kill the project opens and holds either the last save the child
// finished or the one it was writing, bit for bit.

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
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

namespace {

const char *const kSwapVariable = "LMV_KILLED_SWAP_PROJECT";

#if defined(__x86_64__)

// The system hands every removal of a folder to this process's SIGSYS
// handler (the filter below); the handler makes the call itself, marked
// with this value in an argument the call does not use, which the filter
// lets through.
constexpr unsigned long long kPassedOn = 0x6b696c6c4c4d5631ull;

bool endsWithSetAsideName(const char *path) {
  static const char suffix[] = ".lmvPrevious";
  const size_t length = std::strlen(path), n = sizeof suffix - 1;
  return length >= n && std::memcmp(path + length - n, suffix, n) == 0;
}

void onFolderRemoval(int, siginfo_t *info, void *context) {
  const int saved = errno;
  greg_t *registers = static_cast<ucontext_t *>(context)->uc_mcontext.gregs;
  const bool at = info->si_syscall == __NR_unlinkat;
  const char *path = reinterpret_cast<const char *>(registers[at ? REG_RSI : REG_RDI]);
  // The set-aside folder, emptied and without its mark: the kill.
  if (endsWithSetAsideName(path)) ::kill(::getpid(), SIGKILL);
  const long result = at ? ::syscall(__NR_unlinkat, registers[REG_RDI], registers[REG_RSI], registers[REG_RDX],
                                     kPassedOn)
                         : ::syscall(__NR_rmdir, registers[REG_RDI], kPassedOn);
  registers[REG_RAX] = result == -1 ? -errno : result;
  errno = saved;
}

// From here on this process is killed with SIGKILL when it removes a
// folder named "*.lmvPrevious", in any thread, just before the folder goes:
// a kill at a moment of the program's own, without any timing. False when
// the system refuses the filter.
bool KillAtTheRemovalOfASetAsideFolder() {
  struct sigaction action {};
  action.sa_sigaction = onFolderRemoval;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  if (::sigaction(SIGSYS, &action, nullptr) != 0) return false;
  const auto low = static_cast<unsigned int>(kPassedOn), high = static_cast<unsigned int>(kPassedOn >> 32);
  sock_filter filter[] = {
      /*  0 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      /*  1 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 14),
      /*  2 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      /*  3 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rmdir, 7, 0),
      /*  4 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_unlinkat, 0, 11),
      // unlinkat of a folder: let through only when passed on (args[3]).
      /*  5 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      /*  6 */ BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, AT_REMOVEDIR, 0, 9),
      /*  7 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[3])),
      /*  8 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, low, 0, 6),
      /*  9 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[3]) + 4),
      /* 10 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, high, 5, 4),
      // rmdir: the same with args[1].
      /* 11 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
      /* 12 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, low, 0, 2),
      /* 13 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1]) + 4),
      /* 14 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, high, 1, 0),
      /* 15 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
      /* 16 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &program) == 0;
}
#else
// The filter is written for x86-64 alone.
bool KillAtTheRemovalOfASetAsideFolder() { return false; }
#endif

}  // namespace

// The child of the swap-kill test: saves the project once, then saves it
// anew and is killed as that save removes the old data folder it set aside.
TEST_F(ProjectFixture, KilledSwapChild) {
  const QString project = QString::fromLocal8Bit(qgetenv(kSwapVariable));
  if (project.isEmpty()) GTEST_SKIP() << "runs only as the child process of the swap-kill test";
  MP_UI_SetProjectCompression(0);
  CExposureSeries *series = AddSeries(kExposures, kSide, kSide);
  window->setProjectPath(project);
  paint(series, 1);
  ASSERT_TRUE(window->writeProjectFile());
  say("SAVED", 1);
  paint(series, 2);
  if (!KillAtTheRemovalOfASetAsideFolder()) {
    say("NO FILTER", 0);
    return;
  }
  window->writeProjectFile();
  say("FINISHED", 2);
}

// A save that replaces a project removes the old data folder it set aside
// last but for the new data folder's mark, and the folder's own mark before
// the folder: a kill between the two leaves it empty beside the new data
// folder, which still holds the save's mark. The next open holds the new
// project bit for bit and nothing else is left; the save after it goes
// through.
TEST_F(ProjectFixture, ASaveKilledAsItRemovesTheOldDataFolderLeavesTheNewProjectAndNothingElse) {
  const QString project = scratch(QStringLiteral("swap/work.lmvProject"));
  const QString data = scratch(QStringLiteral("swap/work.data"));
  ASSERT_TRUE(QDir().mkpath(scratch(QStringLiteral("swap"))));
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  MP_UI_SetProjectCompression(0);
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kSwapVariable), project);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(environment);
  child.setStandardOutputFile(QProcess::nullDevice());
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProjectFixture.KilledSwapChild")});
  ASSERT_TRUE(child.waitForStarted(30000));
  ASSERT_TRUE(child.waitForFinished(300000));
  const QByteArray said = child.readAllStandardError();
  if (said.contains("NO FILTER")) GTEST_SKIP() << "the system takes no filter of system calls here";
  ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << said.toStdString();
  ASSERT_TRUE(said.contains("SAVED 1")) << said.toStdString();
  ASSERT_FALSE(said.contains("FINISHED")) << said.toStdString();
  // The kill came where it was meant to.
  const QString previous = ProjectPreviousFolder(data);
  ASSERT_TRUE(QFileInfo(previous).isDir());
  ASSERT_TRUE(QDir(previous).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  ASSERT_TRUE(QFileInfo::exists(data + QStringLiteral("/") + QLatin1String(kStagingMarkName)));

  const auto left = [this] {
    return QDir(scratch(QStringLiteral("swap"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  };
  window->openProject(project);
  ASSERT_EQ(window->projectPath(), project) << "the project did not open";
  EXPECT_EQ(saveNumberOf(window->m_pCurrentSeries), 2);
  EXPECT_EQ(left(), (QStringList{"work.data", "work.lmvProject"}));
  EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/") + QLatin1String(kStagingMarkName)));

  posted.clear();
  EXPECT_TRUE(window->writeProjectFile());
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'|').toStdString();
  EXPECT_EQ(left(), (QStringList{"work.data", "work.lmvProject"}));
  window->openProject(project);
  EXPECT_EQ(saveNumberOf(window->m_pCurrentSeries), 2);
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
