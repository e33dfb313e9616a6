// Saving a project as a whole: every state a save can be cut short in is
// brought back to the complete old or the complete new project, and a save
// that fails before its commit leaves the old one untouched.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <functional>

#include "model/project_save.h"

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
      {"staging half written", [&] { put(staging + "/CMap0000.dat", "data ne"); }, "old"},
      {"staging complete, not committed", [&] { writeProject(staging + "/" + stagedName, staging, "new"); }, "old"},
      {"committed, nothing swapped", [&] { writeProject(commit + "/" + stagedName, commit, "new"); }, "new"},
      {"old data folder set aside",
       [&] {
         writeProject(commit + "/" + stagedName, commit, "new");
         QDir().rename(data, previous);
       },
       "new"},
      {"new data folder in place, file still inside",
       [&] {
         QDir().rename(data, previous);
         writeProject(data + "/" + stagedName, data, "new");
       },
       "new"},
      {"new file in place, old data not yet removed",
       [&] {
         QDir().rename(data, previous);
         writeProject(project, data, "new");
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
    // A second recovery finds nothing to do.
    EXPECT_TRUE(RecoverProjectSave(project, data));
    EXPECT_EQ(held(), c.expected);
  }

  // The first save of a project, committed but not swapped in.
  QDir(data).removeRecursively();
  QFile::remove(project);
  writeProject(commit + "/" + stagedName, commit, "new");
  EXPECT_TRUE(RecoverProjectSave(project, data));
  EXPECT_EQ(held(), "new");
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
}

}  // namespace

TEST_F(ProjectSaveTest, AStartRemovesWhatInterruptedSavesLeftInTheDataFolder) {
  const QDir root(dir.path());
  // What the program's own files look like after a save cut short.
  put(root.filePath("settings.ini"), "kept");
  put(root.filePath("settings.ini.Xk3pQa"), "temporary of a rewrite");
  put(root.filePath("presets/new.lmvPreset.q8Rt2Z"), "temporary of a first write");
  put(root.filePath("undo/0/undo.data/CMap0000.dat"), "old undo data");
  put(root.filePath("undo/0/undo.data/.saving-AbC123/CMap0000.dat"), "staged series file");
  put(root.filePath("undo/1/undo.lmvProject"), "project old");
  put(root.filePath("undo/1/undo.data/CMap0000.dat"), "data old");
  put(root.filePath("undo/1/undo.data.lmvSaving/CMap0000.dat"), "never committed");
  put(root.filePath("undo/2/undo.lmvProject"), "project old");
  put(root.filePath("undo/2/undo.data/CMap0000.dat"), "data old");
  put(root.filePath("undo/2/undo.data.lmvCommit/CMap0000.dat"), "data new");
  put(root.filePath("undo/2/undo.data.lmvCommit/") + QLatin1String(kStagedProjectFile), "project new");
  // Names that only look alike stay.
  const QStringList kept = {"photo.jpg", "notes.txt", "archive.tar.backup", "x.ini.Backup7", "plain.AbC123",
                            "README"};
  for (const QString &name : kept) put(root.filePath("keep/" + name), "mine");
  // Nothing is followed through a link.
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  put(QDir(outside.path()).filePath("other.ini.Zz9Yy8"), "not ours");
  ASSERT_TRUE(QFile::link(outside.path(), root.filePath("link")));

  EXPECT_EQ(RemoveInterruptedSaves(dir.path()), 5);
  EXPECT_FALSE(QFileInfo::exists(root.filePath("settings.ini.Xk3pQa")));
  EXPECT_FALSE(QFileInfo::exists(root.filePath("presets/new.lmvPreset.q8Rt2Z")));
  EXPECT_FALSE(QFileInfo::exists(root.filePath("undo/0/undo.data/.saving-AbC123")));
  EXPECT_EQ(text(root.filePath("undo/0/undo.data/CMap0000.dat")), "old undo data");
  // Not committed: thrown away; committed: finished.
  EXPECT_FALSE(QFileInfo::exists(root.filePath("undo/1/undo.data.lmvSaving")));
  EXPECT_EQ(text(root.filePath("undo/1/undo.data/CMap0000.dat")), "data old");
  EXPECT_EQ(text(root.filePath("undo/2/undo.data/CMap0000.dat")), "data new");
  EXPECT_EQ(text(root.filePath("undo/2/undo.lmvProject")), "project new");
  EXPECT_FALSE(QFileInfo::exists(root.filePath("undo/2/undo.data.lmvCommit")));
  EXPECT_FALSE(QFileInfo::exists(root.filePath("undo/2/undo.data.lmvPrevious")));
  EXPECT_EQ(text(root.filePath("settings.ini")), "kept");
  for (const QString &name : kept) EXPECT_EQ(text(root.filePath("keep/" + name)), "mine") << name.toStdString();
  EXPECT_TRUE(QFileInfo::exists(QDir(outside.path()).filePath("other.ini.Zz9Yy8")));
  // A second start finds nothing left.
  EXPECT_EQ(RemoveInterruptedSaves(dir.path()), 0);
}
