// Saving a project as a whole: every state a save can be cut short in is
// brought back to the complete old or the complete new project, and a save
// that fails before its commit leaves the old one untouched.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/staging_mark.h"
#include "model/project_save.h"
#include "tests/support/fixtures/folder_swap.h"
#include "tests/support/fixtures/staging_home.h"

namespace {

void put(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray text(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ProjectSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(dir.isValid());
    project = dir.filePath("p.lmvProject");
    data = dir.filePath("p.data");
  }
  // A complete project whose file and data file both say `tag`.
  void writeProject(const QString &ini, const QString &folder, const QByteArray &tag) {
    put(ini, "project " + tag);
    put(folder + "/CMap0000.dat", "data " + tag);
  }
  // Which complete project the pair holds: "old", "new", or what is wrong.
  std::string held() {
    const QByteArray ini = text(project);
    const QByteArray file = text(data + "/CMap0000.dat");
    if (ini == "project old" && file == "data old") return "old";
    if (ini == "project new" && file == "data new") return "new";
    return (ini + " / " + file).toStdString();
  }
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  // Marks `folder` as this save's (the way CProjectSave marks its staging
  // folder) or as the old data folder it set aside.
  void markAsSave(const QString &folder) {
    ASSERT_TRUE(MP_WriteStagingMark(folder, {QStringLiteral("project"), data, ProjectStagingFolder(data)}));
  }
  void markAsSetAside(const QString &folder) {
    ASSERT_TRUE(MP_WriteStagingMark(folder, {QStringLiteral("previous"), data, ProjectPreviousFolder(data)}));
  }
  TestSupport::StagingHome home;
  QTemporaryDir dir;
  QString project, data;
};

TEST_F(ProjectSaveTest, EveryInterruptedStateOpensAsTheOldOrTheNewProject) {
  const QString staging = ProjectStagingFolder(data);
  const QString commit = ProjectCommitFolder(data);
  const QString previous = ProjectPreviousFolder(data);
  const QString stagedName = QLatin1String(kStagedProjectFile);
  struct Case {
    const char *state;
    std::function<void()> make;
    const char *expected;
  };
  const Case cases[] = {
      {"staging made, not yet marked", [&] { QDir().mkdir(staging); }, "old"},
      {"staging half written",
       [&] {
         put(staging + "/CMap0000.dat", "data ne");
         markAsSave(staging);
       },
       "old"},
      {"staging complete, not committed",
       [&] {
         writeProject(staging + "/" + stagedName, staging, "new");
         markAsSave(staging);
       },
       "old"},
      {"committed, nothing swapped",
       [&] {
         writeProject(commit + "/" + stagedName, commit, "new");
         markAsSave(commit);
       },
       "new"},
      {"old data folder's set-aside mark cut short",
       [&] {
         writeProject(commit + "/" + stagedName, commit, "new");
         markAsSave(commit);
         put(data + "/" + QLatin1String(kStagingMarkName),
             MP_StagingText({QStringLiteral("previous"), data, previous}).left(40));
       },
       "new"},
      {"old data folder's set-aside mark begun, no byte in it",
       [&] {
         writeProject(commit + "/" + stagedName, commit, "new");
         markAsSave(commit);
         put(data + "/" + QLatin1String(kStagingMarkName), "");
       },
       "new"},
      {"old data folder marked, not yet set aside",
       [&] {
         writeProject(commit + "/" + stagedName, commit, "new");
         markAsSave(commit);
         markAsSetAside(data);
       },
       "new"},
      {"old data folder set aside",
       [&] {
         writeProject(commit + "/" + stagedName, commit, "new");
         markAsSave(commit);
         markAsSetAside(data);
         QDir().rename(data, previous);
       },
       "new"},
      {"new data folder in place, file still inside",
       [&] {
         markAsSetAside(data);
         QDir().rename(data, previous);
         writeProject(data + "/" + stagedName, data, "new");
         markAsSave(data);
       },
       "new"},
      {"new file in place, old data not yet removed",
       [&] {
         markAsSetAside(data);
         QDir().rename(data, previous);
         writeProject(project, data, "new");
         markAsSave(data);
       },
       "new"},
      {"old data folder emptied and its mark removed, the folder not yet",
       [&] {
         QDir().mkdir(previous);
         writeProject(project, data, "new");
         markAsSave(data);
       },
       "new"},
      {"everything in place but the mark",
       [&] {
         writeProject(project, data, "new");
         markAsSave(data);
       },
       "new"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.state);
    for (const QString &name : entries()) {
      QFileInfo(dir.filePath(name)).isDir() ? (void)QDir(dir.filePath(name)).removeRecursively()
                                            : (void)QFile::remove(dir.filePath(name));
    }
    writeProject(project, data, "old");
    c.make();
    EXPECT_TRUE(RecoverProjectSave(project, data));
    EXPECT_EQ(held(), c.expected);
    EXPECT_EQ(entries(), (QStringList{"p.data", "p.lmvProject"}));
    EXPECT_FALSE(QFileInfo::exists(data + "/" + stagedName));
    EXPECT_FALSE(QFileInfo::exists(data + "/" + QLatin1String(kStagingMarkName)));
    // A second recovery finds nothing to do.
    EXPECT_TRUE(RecoverProjectSave(project, data));
    EXPECT_EQ(held(), c.expected);
  }

  // The first save of a project, committed but not swapped in.
  QDir(data).removeRecursively();
  QDir(staging).removeRecursively();
  QFile::remove(project);
  writeProject(commit + "/" + stagedName, commit, "new");
  markAsSave(commit);
  EXPECT_TRUE(RecoverProjectSave(project, data));
  EXPECT_EQ(held(), "new");
}

// The same states without the program's marks are folders of the user's
// that only bear the names: none of them is removed, finished or swapped,
// and a save refuses to replace them.
TEST_F(ProjectSaveTest, FoldersOfTheSameNamesWithoutTheMarkStayAsTheyAre) {
  const QString staging = ProjectStagingFolder(data);
  const QString commit = ProjectCommitFolder(data);
  const QString previous = ProjectPreviousFolder(data);
  const QString stagedName = QLatin1String(kStagedProjectFile);
  writeProject(project, data, "old");
  put(data + "/" + stagedName, "a file of the user's");
  put(staging + "/CMap0000.dat", "user 1");
  writeProject(commit + "/" + stagedName, commit, "user 2");
  put(previous + "/CMap0000.dat", "user 3");
  // A mark of another kind or another data folder proves nothing either.
  put(commit + "/" + QLatin1String(kStagingMarkName),
      MP_StagingText({QStringLiteral("project"), dir.filePath("q.data"), staging}));
  put(staging + "/" + QLatin1String(kStagingMarkName),
      MP_StagingText({QStringLiteral("series"), data, staging}));
  const QStringList before = TestSupport::TreeOf(dir.path());

  EXPECT_TRUE(RecoverProjectSave(project, data));
  EXPECT_EQ(TestSupport::TreeOf(dir.path()), before);
  EXPECT_EQ(held(), "old");
  EXPECT_EQ(text(data + "/" + stagedName), "a file of the user's");
  {
    // The first folder in the way is named.
    CProjectSave save(project, data);
    EXPECT_FALSE(save.Begin());
    EXPECT_EQ(save.InTheWay(), staging);
  }
  EXPECT_EQ(RemoveInterruptedSaves(), 0);
  EXPECT_EQ(TestSupport::TreeOf(dir.path()), before);
  EXPECT_EQ(text(staging + "/CMap0000.dat"), "user 1");
  EXPECT_EQ(text(commit + "/CMap0000.dat"), "data user 2");
  EXPECT_EQ(text(previous + "/CMap0000.dat"), "user 3");
}

// A folder of the previous folder's name that no save of the project set
// aside, even an empty one, is the photographer's while no save of the
// project is between its commit and its end: recovery and the start leave
// it as it is, and a save refuses to begin rather than stop at it after its
// commit.
TEST_F(ProjectSaveTest, AFolderOfThePreviousNameThatNoSaveSetAsideStaysAndStopsTheSaveBeforeItBegins) {
  const QString previous = ProjectPreviousFolder(data);
  struct Case {
    const char *state;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"empty", [&] { QDir().mkdir(previous); }},
      {"with a photo", [&] { put(previous + "/photo.jpg", "mine"); }},
      {"set aside by a save of another project",
       [&] {
         put(previous + "/photo.jpg", "mine");
         ASSERT_TRUE(MP_WriteStagingMark(previous, {QStringLiteral("previous"), dir.filePath("q.data"),
                                                    ProjectPreviousFolder(dir.filePath("q.data"))}));
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.state);
    for (const QString &name : entries()) {
      QFileInfo(dir.filePath(name)).isDir() ? (void)QDir(dir.filePath(name)).removeRecursively()
                                            : (void)QFile::remove(dir.filePath(name));
    }
    writeProject(project, data, "old");
    c.make();
    const QStringList before = TestSupport::TreeOf(dir.path());
    EXPECT_TRUE(RecoverProjectSave(project, data));
    EXPECT_EQ(TestSupport::TreeOf(dir.path()), before);
    {
      CProjectSave save(project, data);
      EXPECT_FALSE(save.Begin());
      EXPECT_EQ(save.InTheWay(), previous);
      EXPECT_FALSE(save.ErrorString().isEmpty());
    }
    EXPECT_EQ(TestSupport::TreeOf(dir.path()), before);
    EXPECT_TRUE(MP_StagingEntries().isEmpty());
    EXPECT_EQ(RemoveInterruptedSaves(), 0);
    EXPECT_EQ(TestSupport::TreeOf(dir.path()), before);
    EXPECT_EQ(held(), "old");
  }

  // A committed save that such a folder stopped in its swap is kept by the
  // refused save; once the folder is moved away, the next open finishes it.
  const QString commit = ProjectCommitFolder(data);
  writeProject(commit + "/" + QLatin1String(kStagedProjectFile), commit, "new");
  markAsSave(commit);
  const QStringList stopped = TestSupport::TreeOf(dir.path());
  EXPECT_FALSE(RecoverProjectSave(project, data));
  {
    CProjectSave save(project, data);
    EXPECT_FALSE(save.Begin());
    EXPECT_EQ(save.InTheWay(), previous);
  }
  EXPECT_EQ(TestSupport::TreeOf(dir.path()), stopped);
  ASSERT_TRUE(QDir().rename(previous, dir.filePath("moved")));
  EXPECT_TRUE(RecoverProjectSave(project, data));
  EXPECT_EQ(held(), "new");
  EXPECT_EQ(entries(), (QStringList{"moved", "p.data", "p.lmvProject"}));
  EXPECT_EQ(text(dir.filePath("moved/photo.jpg")), "mine");
}

TEST_F(ProjectSaveTest, ASaveReplacesTheProjectOnlyWhenCommitted) {
  writeProject(project, data, "old");
  put(data + "/temp0/undo.lmvProject", "undo level 0");
  put(data + "/loose.bin", "a file of the old folder");
  {
    // Thrown away without a commit: the old project stays, the staging goes.
    CProjectSave save(project, data);
    ASSERT_TRUE(save.Begin());
    writeProject(save.StagedProjectFile(), save.StagingFolder(), "new");
  }
  EXPECT_EQ(held(), "old");
  EXPECT_FALSE(QFileInfo::exists(ProjectStagingFolder(data)));
  {
    // A staging folder without its project file is never committed.
    CProjectSave save(project, data);
    ASSERT_TRUE(save.Begin());
    put(save.StagingFolder() + "/CMap0000.dat", "data new");
    EXPECT_FALSE(save.Commit());
  }
  EXPECT_EQ(held(), "old");
  EXPECT_EQ(entries(), (QStringList{"p.data", "p.lmvProject"}));

  CProjectSave save(project, data);
  ASSERT_TRUE(save.Begin());
  ASSERT_TRUE(save.CarryOverFolders());
  // Sub-folders come over, files do not; changing the staged copy leaves the
  // old folder as it was.
  EXPECT_EQ(text(save.StagingFolder() + "/temp0/undo.lmvProject"), "undo level 0");
  EXPECT_FALSE(QFileInfo::exists(save.StagingFolder() + "/loose.bin"));
  ASSERT_TRUE(QFile::remove(save.StagingFolder() + "/temp0/undo.lmvProject"));
  EXPECT_EQ(text(data + "/temp0/undo.lmvProject"), "undo level 0");
  put(save.StagingFolder() + "/temp0/undo.lmvProject", "undo level 0, new");
  writeProject(save.StagedProjectFile(), save.StagingFolder(), "new");
  ASSERT_TRUE(save.Commit());
  EXPECT_EQ(held(), "new");
  EXPECT_EQ(text(data + "/temp0/undo.lmvProject"), "undo level 0, new");
  EXPECT_FALSE(QFileInfo::exists(data + "/loose.bin"));
  EXPECT_EQ(entries(), (QStringList{"p.data", "p.lmvProject"}));
  // Nothing of the save is left: no mark in the data folder, no entry.
  EXPECT_FALSE(QFileInfo::exists(data + "/" + QLatin1String(kStagingMarkName)));
  EXPECT_TRUE(MP_StagingEntries().isEmpty());
}

}  // namespace

// The names a start once took by their look, each with content, in the
// data folder and below it, beside what killed saves of the program left.
TEST_F(ProjectSaveTest, AStartFinishesKilledSavesAndLeavesEveryLookAlikeByteForByte) {
  const QDir root(home.data());
  const QStringList planted = {
      ".saving-Ab12Cd/CMap0000.dat",
      "Trip.data.lmvSaving/CMap0000.dat",
      "Trip.lmvProject",
      "Holiday.data.lmvPrevious/CMap0000.dat",
      "Holiday.data/CMap0000.dat",
      "Holiday.lmvProject",
      "Photo.jpg.Backup",
      "report.pdf.v2copy",
      "notes.txt",
      "notes.txt.backup",
      "Presets/Evening.look",
      "Presets/Evening.look.Backup",
      "Album.lmvProject",
      "Album.data/CMap0000.dat",
      "Album.data.lmvCommit/CMap0000.dat",
      "Album.data.lmvCommit/.lmvProjectFile",
      "settings.ini",
      "settings.ini.Xk3pQa",
      "undo/0/undo.data/.saving-AbC123/CMap0000.dat",
  };
  for (const QString &name : planted) put(root.filePath(name), "mine: " + name.toUtf8());
  const QStringList before = TestSupport::TreeOf(root.path());

  // Two saves of the program killed: one before its commit, one committed.
  const QString undoProject = root.filePath("undo/1/undo.lmvProject");
  const QString undoData = root.filePath("undo/1/undo.data");
  const QString recovery = root.filePath("Recover.lmvProject");
  const QString recoveryData = root.filePath("Recover.data");
  writeProject(undoProject, undoData, "old");
  writeProject(recovery, recoveryData, "old");
  const auto saveKilled = [this](const QString &projectPath, const QString &dataFolder, bool committed) {
    return TestSupport::RunKilled([&] {
      CProjectSave save(projectPath, dataFolder);
      if (!save.Begin()) return;
      writeProject(save.StagedProjectFile(), save.StagingFolder(), "new");
      // The commit's first step, the rename that makes the save count.
      if (committed) QDir().rename(save.StagingFolder(), ProjectCommitFolder(dataFolder));
      std::raise(SIGKILL);
    });
  };
  ASSERT_TRUE(saveKilled(undoProject, undoData, false));
  ASSERT_TRUE(saveKilled(recovery, recoveryData, true));
  ASSERT_TRUE(QFileInfo(ProjectStagingFolder(undoData)).isDir());
  ASSERT_TRUE(QFileInfo(ProjectCommitFolder(recoveryData)).isDir());

  EXPECT_EQ(RemoveInterruptedSaves(), 2);
  // Not committed: thrown away; committed: finished.
  EXPECT_EQ(text(undoProject), "project old");
  EXPECT_EQ(text(undoData + "/CMap0000.dat"), "data old");
  EXPECT_EQ(text(recovery), "project new");
  EXPECT_EQ(text(recoveryData + "/CMap0000.dat"), "data new");
  QStringList expected = before;
  expected << ".lmvStaging/" << "Recover.data/" << "Recover.data/CMap0000.dat" << "Recover.lmvProject" << "undo/1/"
           << "undo/1/undo.data/" << "undo/1/undo.data/CMap0000.dat" << "undo/1/undo.lmvProject";
  expected.sort();
  EXPECT_EQ(TestSupport::TreeOf(root.path()), expected);
  for (const QString &name : planted) EXPECT_EQ(text(root.filePath(name)), "mine: " + name.toUtf8()) << name.toStdString();
  EXPECT_TRUE(MP_StagingEntries().isEmpty());
  // A second start finds nothing left.
  EXPECT_EQ(RemoveInterruptedSaves(), 0);
  EXPECT_EQ(TestSupport::TreeOf(root.path()), expected);
}

// A save killed between making its staging folder and the last byte of the
// folder's mark leaves the folder empty or with the start of the mark: the
// next save, the next open and the next start each take it for the save's
// own and go on. A folder of that name holding anything else is not
// provably the save's: it stays as it is and the save refuses it.
TEST_F(ProjectSaveTest, AStagingFolderCutShortBeforeItsMarkNeverBlocksTheNextSave) {
  const QString staging = ProjectStagingFolder(data);
  const QByteArray mark =
      MP_StagingText({QStringLiteral("project"), MP_StagingPath(data), MP_StagingPath(staging)});
  const qsizetype inTarget = mark.indexOf("target=") + 12;
  const QByteArray other =
      MP_StagingText({QStringLiteral("project"), dir.filePath("q.data"), dir.filePath("q.data.lmvSaving")});
  struct Case {
    std::string state;
    std::optional<QByteArray> mark;  // none: no mark file
    const char *other;               // another file in the folder
    bool settled;
  };
  const Case cases[] = {
      {"empty", std::nullopt, nullptr, true},
      {"mark begun, no byte in it", QByteArray(), nullptr, true},
      {"mark cut after its first byte", mark.left(1), nullptr, true},
      {"mark cut in its header", mark.left(12), nullptr, true},
      {"mark cut in its target", mark.left(inTarget), nullptr, true},
      {"mark cut before its last line break", mark.chopped(1), nullptr, true},
      {"whole mark", mark, nullptr, true},
      {"whole mark and the save's first data file", mark, "CMap0000.dat", true},
      {"cut mark and a file", mark.left(inTarget), "photo.jpg", false},
      {"empty mark and a file", QByteArray(), "photo.jpg", false},
      {"a file alone", std::nullopt, "photo.jpg", false},
      {"the start of a mark of another kind",
       MP_StagingText({QStringLiteral("series"), MP_StagingPath(data), MP_StagingPath(staging)}).left(inTarget),
       nullptr, false},
      {"the start of another project's mark", other.left(other.indexOf("q.data") + 1), nullptr, false},
      {"a mark longer than the save's", mark + "x", nullptr, false},
  };
  const char *const ways[] = {"save", "open", "start"};
  for (const Case &c : cases) {
    for (const char *way : ways) {
      SCOPED_TRACE(c.state + " / " + way);
      for (const QString &name : entries()) {
        QFileInfo(dir.filePath(name)).isDir() ? (void)QDir(dir.filePath(name)).removeRecursively()
                                              : (void)QFile::remove(dir.filePath(name));
      }
      writeProject(project, data, "old");
      // At the start the save's entry binds the folder it made after it.
      if (std::string(way) == "start") {
        const SStagingRecord entry{QStringLiteral("project"), MP_StagingPath(project), MP_StagingPath(staging)};
        ASSERT_FALSE(MP_RegisterStaging(entry).isEmpty());
      }
      ASSERT_TRUE(QDir().mkdir(staging));
      if (c.mark) put(staging + "/" + QLatin1String(kStagingMarkName), *c.mark);
      if (c.other != nullptr) put(staging + "/" + QLatin1String(c.other), "mine");
      const QStringList before = TestSupport::TreeOf(dir.path());
      if (std::string(way) == "save") {
        CProjectSave save(project, data);
        ASSERT_EQ(save.Begin(), c.settled) << save.ErrorString().toStdString();
        if (c.settled) {
          writeProject(save.StagedProjectFile(), save.StagingFolder(), "new");
          EXPECT_TRUE(save.Commit());
        }
      } else if (std::string(way) == "open") {
        RecoverProjectSave(project, data);
      } else {
        EXPECT_EQ(RemoveInterruptedSaves(), c.settled ? 1 : 0);
        EXPECT_TRUE(MP_StagingEntries().isEmpty());
      }
      if (c.settled) {
        EXPECT_EQ(entries(), (QStringList{"p.data", "p.lmvProject"}));
        EXPECT_EQ(held(), std::string(way) == "save" ? "new" : "old");
      } else {
        EXPECT_EQ(TestSupport::TreeOf(dir.path()), before);
        EXPECT_EQ(held(), "old");
        CProjectSave save(project, data);
        EXPECT_FALSE(save.Begin());
        EXPECT_EQ(save.InTheWay(), staging);
        EXPECT_EQ(TestSupport::TreeOf(dir.path()), before);
      }
    }
  }
}

// An empty folder of the staging folder's name that was there before the
// save's entry (a planted or damaged entry naming it) is not the save's:
// the start leaves it, while a folder the save made after its entry goes.
TEST_F(ProjectSaveTest, AStartLeavesAnEmptyStagingFolderMadeBeforeTheEntry) {
  const QString staging = ProjectStagingFolder(data);
  writeProject(project, data, "old");
  ASSERT_TRUE(QDir().mkdir(staging));
  TestSupport::LetTheClockStep();
  ASSERT_FALSE(
      MP_RegisterStaging({QStringLiteral("project"), MP_StagingPath(project), MP_StagingPath(staging)}).isEmpty());
  const QStringList before = TestSupport::TreeOf(dir.path());
  EXPECT_EQ(RemoveInterruptedSaves(), 0);
  EXPECT_EQ(TestSupport::TreeOf(dir.path()), before);
  EXPECT_TRUE(MP_StagingEntries().isEmpty());
  EXPECT_EQ(held(), "old");
}

// The folder that holds a killed save swapped again and again with a link
// to another folder holding folders of the same names, a copy of the
// save's mark included, while the start settles the save: the start walks
// the save's paths as the register holds them, so a link on the way fails a
// removal instead of leading it into the other folder. Nothing there goes;
// the save is thrown away by a start that finds it in its place.
TEST_F(ProjectSaveTest, AStartRemovesNothingThroughALinkSwappedOntoTheWayOfAKilledSave) {
  const QString work = dir.filePath("work");
  const QString link = dir.filePath("link");
  const QString other = dir.filePath("other");
  const QString workProject = work + "/p.lmvProject";
  const QString workData = work + "/p.data";
  const QString otherStaging = ProjectStagingFolder(other + "/p.data");
  writeProject(workProject, workData, "old");
  writeProject(other + "/p.lmvProject", other + "/p.data", "other");
  ASSERT_TRUE(QFile::link(other, link));
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(TestSupport::RunKilled([&] {
      CProjectSave save(workProject, workData);
      if (!save.Begin()) return;
      writeProject(save.StagedProjectFile(), save.StagingFolder(), "new");
      std::raise(SIGKILL);
    }));
    put(otherStaging + "/CMap0000.dat", "other's");
    put(otherStaging + "/" + QLatin1String(kStagingMarkName),
        text(ProjectStagingFolder(workData) + "/" + QLatin1String(kStagingMarkName)));
    const QStringList before = TestSupport::TreeOf(other);

    {
      const TestSupport::FolderSwap swap(work, link);
      ASSERT_TRUE(swap.running()) << "the folders could not be swapped";
      RemoveInterruptedSaves();
    }
    ASSERT_FALSE(QFileInfo(work).isSymLink());

    EXPECT_EQ(TestSupport::TreeOf(other), before);
    EXPECT_EQ(text(otherStaging + "/CMap0000.dat"), "other's");
    // What a start that met the link left, the next start, or the next
    // open of the project, settles.
    RemoveInterruptedSaves();
    RecoverProjectSave(workProject, workData);
    EXPECT_FALSE(QFileInfo::exists(ProjectStagingFolder(workData)));
    EXPECT_EQ(text(workProject), "project old");
    EXPECT_TRUE(MP_StagingEntries().isEmpty());
  }
}

// The project's folder swapped again and again with a link to another
// folder holding a folder of the staging folder's name without the mark,
// with a file of the photographer's in it, while the project is opened or
// saved over a save killed before its commit: the mark is read and the
// staging folder removed through one descriptor of the project's folder,
// so the other folder's stays whole in every round. Without the swap the
// killed save's own folder goes.
TEST_F(ProjectSaveTest, AnOpenOrSaveRemovesNothingThroughTheProjectFolderSwappedWithALink) {
  const QString work = dir.filePath("proj"), link = dir.filePath("lnk"), victim = dir.filePath("victim");
  const QString workProject = work + "/p.lmvProject", workData = work + "/p.data";
  const QString precious = victim + "/p.data.lmvSaving/precious.txt";
  writeProject(workProject, workData, "old");
  put(precious, "the user's");
  ASSERT_TRUE(QFile::link(victim, link));
  const SStagingRecord mark{QStringLiteral("project"), MP_StagingPath(workData),
                            MP_StagingPath(ProjectStagingFolder(workData))};
  // The project's folder itself, whichever name it has at the moment.
  const int real = ::open(QFile::encodeName(work).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(real, 0);
  const QString own = QStringLiteral("/proc/self/fd/%1/p.data.lmvSaving").arg(real);
  const auto leaveKilledSave = [&] {
    ASSERT_TRUE(QDir().mkpath(own));
    MP_WriteStagingMark(own, mark);
    put(own + "/CMap0000.dat", "half");
  };
  for (const std::string way : {"open", "save"}) {
    SCOPED_TRACE(way);
    int lost = 0;
    for (int round = 0; round < 60; ++round) {
      leaveKilledSave();
      {
        const TestSupport::FolderSwap swap(work, link);
        ASSERT_TRUE(swap.running()) << "the folders could not be swapped";
        if (way == "open") {
          RecoverProjectSave(workProject, workData);
        } else {
          CProjectSave save(workProject, workData);
          save.Begin();  // and thrown away with the object
        }
      }
      if (!QFileInfo::exists(precious)) {
        ++lost;
        put(precious, "the user's");
      }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(TestSupport::TreeOf(victim), (QStringList{"p.data.lmvSaving/", "p.data.lmvSaving/precious.txt"}));
    leaveKilledSave();
    if (way == "open") {
      EXPECT_TRUE(RecoverProjectSave(workProject, workData));
    } else {
      CProjectSave save(workProject, workData);
      EXPECT_TRUE(save.Begin());
    }
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_EQ(text(workProject), "project old");
    EXPECT_EQ(text(workData + "/CMap0000.dat"), "data old");
  }
  ::close(real);
}
