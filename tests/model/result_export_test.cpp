// Where a result handed to another program goes: export names, the private
// export folder and its clean-up, the checks of target folders and program
// files, and the listing of the product family's programs.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "model/result_export.h"

namespace {

// Returns void because a fatal gtest assertion may only stand in a void function. A failed open
// leaves this helper alone: the calling test is marked as failed but runs on. The file is closed
// when the object goes out of scope, so the bytes are on disk when the caller continues.
void writeFile(const QString &path, const QByteArray &bytes = "x") {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// An executable script; mode as given.
QString makeProgram(const QString &path, QFile::Permissions permissions) {
  writeFile(path, "#!/bin/sh\nexit 0\n");
  // Set after the write, since a newly created file has no execute bit and the mode asked for
  // replaces whatever the umask left.
  QFile::setPermissions(path, permissions);
  return path;
}

// Mode 0750: the owner may do everything, the group may read and run, and nobody but the owner may
// write. Tests that need a rejected program start from this mode and change one thing.
constexpr QFile::Permissions kOwnerProgram =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;

}  // namespace

TEST(ResultExport, NamesOfExports) {
  struct FormatCase {
    int index;
    const char *extension;
  };
  // Index 0 gives the short ".tif" while 2 and 3 give ".tiff". The -1 row requires a negative
  // index to yield a usable extension too, not an empty string.
  for (const FormatCase &c : {FormatCase{0, ".tif"}, FormatCase{1, ".jpg"}, FormatCase{2, ".tiff"},
                              FormatCase{3, ".tiff"}, FormatCase{-1, ".tiff"}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ExportExtensionForFormat(c.index), QLatin1String(c.extension));
  }
  // An empty first name falls back to the second; a given one wins over it.
  EXPECT_EQ(ExportBaseName(QString(), QStringLiteral("MyImage")), QStringLiteral("MyImage"));
  EXPECT_EQ(ExportBaseName(QStringLiteral("IMG"), QStringLiteral("MyImage")), QStringLiteral("IMG"));
  EXPECT_EQ(ExportNameWithAffixes(QStringLiteral("IMG"), QStringLiteral("A"), QStringLiteral("B")),
            QStringLiteral("A_IMG_B"));
  // An empty affix takes its underscore with it, so the result is "IMG_B" and not "_IMG_B".
  EXPECT_EQ(ExportNameWithAffixes(QStringLiteral("IMG"), QString(), QStringLiteral("B")), QStringLiteral("IMG_B"));
  EXPECT_EQ(ExportNameWithAffixes(QStringLiteral("IMG"), QStringLiteral("A"), QString()), QStringLiteral("A_IMG"));
  // Backslashes count as separators on this platform too. The folder comes back with forward
  // slashes and a closing slash, so a file name can be appended directly; a bare file name has no
  // folder and gives an empty string.
  EXPECT_EQ(ExportFolderOfMaster(QStringLiteral("C:\\shots\\IMG_1.CR2")), QStringLiteral("C:/shots/"));
  EXPECT_EQ(ExportFolderOfMaster(QStringLiteral("/photos/day 1/IMG_1.tif")), QStringLiteral("/photos/day 1/"));
  EXPECT_EQ(ExportFolderOfMaster(QStringLiteral("IMG_1.tif")), QString());
}

TEST(ResultExport, AClashAddsTheDateAndTimeAndALinkCountsAsAClash) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + QLatin1Char('/');
  // A fixed time passed in makes the suffix predictable. Its one-digit parts show the zero
  // padding: 7 March, 9:05:04 becomes 20260307_090504.
  const QDateTime now(QDate(2026, 3, 7), QTime(9, 5, 4));
  EXPECT_EQ(ExportTargetPath(folder, QStringLiteral("A_IMG_B"), QStringLiteral(".tif"), true, now),
            folder + QStringLiteral("A_IMG_B.tif"));
  writeFile(folder + QStringLiteral("A_IMG_B.tif"));
  EXPECT_EQ(ExportTargetPath(folder, QStringLiteral("A_IMG_B"), QStringLiteral(".tif"), true, now),
            folder + QStringLiteral("A_IMG_B_20260307_090504.tif"));
  // ".tif32" is written as ".tif": that file is the clash.
  EXPECT_EQ(ExportTargetPath(folder, QStringLiteral("A_IMG_B"), QStringLiteral(".tif32"), true, now),
            folder + QStringLiteral("A_IMG_B_20260307_090504.tif32"));
  // Without clash avoidance (the host's own file) the name stays.
  EXPECT_EQ(ExportTargetPath(folder, QStringLiteral("A_IMG_B"), QStringLiteral(".tif"), false, now),
            folder + QStringLiteral("A_IMG_B.tif"));
  // The link's target does not exist, so an existence test that follows links would report the
  // name as free, and a write to it would go through the link and create "nowhere". The name
  // therefore has to count as taken.
  ASSERT_TRUE(QFile::link(folder + QStringLiteral("nowhere"), folder + QStringLiteral("dangling.jpg")));
  EXPECT_EQ(ExportTargetPath(folder, QStringLiteral("dangling"), QStringLiteral(".jpg"), true, now),
            folder + QStringLiteral("dangling_20260307_090504.jpg"));
}

TEST(ResultExport, TheExportFolderIsTheUsersOwnAndNeverALink) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Neither "cache" nor the folder below it exists yet, so the call has to create the whole chain.
  const QString base = dir.filePath(QStringLiteral("cache/lumivane-10"));
  const SExportFolder made = PrepareExportFolder(base);
  ASSERT_FALSE(made.path.isEmpty()) << made.error.toStdString();
  EXPECT_EQ(made.path, base + QStringLiteral("/LumivaneExport/"));
  struct stat info;
  // lstat looks at the entry itself, where stat would follow a link and report on its target. The
  // mask below drops the file type bits and leaves the permissions to compare.
  ASSERT_EQ(::lstat(QFile::encodeName(made.path).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(PrepareExportFolder(base).path, made.path);  // found again

  // Planted in advance: a link to a folder holding someone's pictures, and a
  // folder others may write. Neither is used; the pictures stay.
  const QString victim = dir.filePath(QStringLiteral("victim"));
  ASSERT_TRUE(QDir().mkpath(victim));
  writeFile(victim + QStringLiteral("/holiday.jpg"));
  const QString linkedBase = dir.filePath(QStringLiteral("linked"));
  ASSERT_TRUE(QDir().mkpath(linkedBase));
  ASSERT_TRUE(QFile::link(victim, linkedBase + QStringLiteral("/LumivaneExport")));
  const SExportFolder linked = PrepareExportFolder(linkedBase);
  EXPECT_TRUE(linked.path.isEmpty());
  EXPECT_FALSE(linked.error.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(victim + QStringLiteral("/holiday.jpg")));

  const QString openBase = dir.filePath(QStringLiteral("open"));
  ASSERT_TRUE(QDir().mkpath(openBase + QStringLiteral("/LumivaneExport")));
  // The mode given to a new folder is cut by the umask, so the write bits for group and others
  // need an explicit chmod.
  ASSERT_EQ(::chmod(QFile::encodeName(openBase + QStringLiteral("/LumivaneExport")).constData(), 0777), 0);
  EXPECT_TRUE(PrepareExportFolder(openBase).path.isEmpty());
}

TEST(ResultExport, TheCleanUpRemovesOnlyTiffAndJpegFilesOfTheFolderItself) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const SExportFolder folder = PrepareExportFolder(dir.filePath(QStringLiteral("base")));
  ASSERT_FALSE(folder.path.isEmpty());
  // Four of these six names carry a TIFF or JPEG extension, which gives the count of 4 below; the
  // other two must stay.
  for (const char *name : {"a.tif", "b.tiff", "c.jpg", "d.jpeg", "notes.txt", "e.png"})
    writeFile(folder.path + QLatin1String(name));
  const QString outside = dir.filePath(QStringLiteral("outside.tif"));
  writeFile(outside);
  // The link and the folder below bear a matching extension but are not regular files, so a
  // clean-up that went by name alone would take them as well.
  ASSERT_TRUE(QFile::link(outside, folder.path + QStringLiteral("link.tif")));
  ASSERT_TRUE(QDir().mkpath(folder.path + QStringLiteral("sub.tif")));
  writeFile(folder.path + QStringLiteral("sub.tif/inner.jpg"));

  const QStringList removed = CleanExportFolder(folder.path);
  EXPECT_EQ(removed.size(), 4);
  // QDir::System makes the listing include dangling links, so the link would still appear here if
  // only its target had been deleted. The target is checked separately afterwards.
  EXPECT_EQ(QDir(folder.path).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"e.png", "link.tif", "notes.txt", "sub.tif"}));
  EXPECT_TRUE(QFileInfo::exists(outside));
  EXPECT_TRUE(QFileInfo::exists(folder.path + QStringLiteral("sub.tif/inner.jpg")));
}

TEST(ResultExport, TargetFoldersFromOutsideAreCheckedBeforeUse) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString good = dir.filePath(QStringLiteral("export"));
  ASSERT_TRUE(QDir().mkpath(good));
  const QString link = dir.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(good, link));
  const QString file = dir.filePath(QStringLiteral("plain.txt"));
  writeFile(file);
  const QString locked = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(locked));
  // Mode 0500 lets the owner list and enter the folder but not create files in it.
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0500), 0);

  struct Case {
    QString folder;
    bool accepted;
  };
  // A closing slash or backslash is tolerated. The link is tried with a slash as well, because the
  // system resolves a link written with a trailing slash, and a check made on that spelling would
  // see a plain folder.
  const Case cases[] = {
      {good, true},
      {good + QStringLiteral("/"), true},
      {QDir::toNativeSeparators(good) + QStringLiteral("\\"), true},
      {QString(), false},
      {QStringLiteral("relative/folder"), false},
      {dir.filePath(QStringLiteral("missing")), false},
      {file, false},
      {link, false},
      {link + QStringLiteral("/"), false},
      {locked, ::getuid() == 0},  // root writes everywhere
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    QString error;
    const QString checked = CheckedTargetFolder(c.folder, &error);
    EXPECT_EQ(!checked.isEmpty(), c.accepted) << error.toStdString();
    // The accepted spellings of the good folder must all give one canonical path with a single
    // closing slash. The canonical form is needed for comparison because the temporary folder may
    // itself be reached through a link. The locked folder, accepted only for root, has a different
    // path and is left out.
    if (c.accepted && c.folder != locked) {
      EXPECT_EQ(checked, QFileInfo(good).canonicalFilePath() + QLatin1Char('/'));
    }
    if (!c.accepted) {
      EXPECT_FALSE(error.isEmpty());
    }
  }
  ::chmod(QFile::encodeName(locked).constData(), 0700);
}

TEST(ResultExport, OnlyRegularExecutableFilesNobodyElseMayChangeAreStarted) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString good = makeProgram(dir.filePath(QStringLiteral("editor")), kOwnerProgram);
  const QString linked = dir.filePath(QStringLiteral("editor-link"));
  // Unlike a target folder, a program may be named through a link, provided the file behind it
  // passes.
  ASSERT_TRUE(QFile::link(good, linked));
  const QString plain = makeProgram(dir.filePath(QStringLiteral("plain")), QFile::ReadOwner | QFile::WriteOwner);
  const QString open = makeProgram(dir.filePath(QStringLiteral("open")), kOwnerProgram);
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
  const QString openFolder = dir.filePath(QStringLiteral("shared"));
  ASSERT_TRUE(QDir().mkpath(openFolder));
  const QString inOpenFolder = makeProgram(openFolder + QStringLiteral("/tool"), kOwnerProgram);
  // The tool itself keeps mode 0750; only its folder is opened. Whoever may write to the folder
  // can replace the file, so the file's own mode is not enough. The folder is opened last, after
  // the program has been created in it.
  ASSERT_EQ(::chmod(QFile::encodeName(openFolder).constData(), 0777), 0);

  struct Case {
    QString path;
    bool startable;
  };
  // A bare "editor" is refused although such a file exists in the temporary folder: the path must
  // be absolute. The folder itself is refused despite its execute bit, because it is not a regular
  // file.
  const Case cases[] = {
      {good, true},
      {linked, true},
      {QString(), false},
      {QStringLiteral("editor"), false},
      {dir.filePath(QStringLiteral("missing")), false},
      {dir.path(), false},
      {plain, false},
      {open, false},
      {inOpenFolder, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QString why;
    EXPECT_EQ(IsStartableProgram(c.path, &why), c.startable) << why.toStdString();
    if (!c.startable) {
      EXPECT_FALSE(why.isEmpty());
    }
  }
  ::chmod(QFile::encodeName(openFolder).constData(), 0700);
}

TEST(ResultExport, FamilyProgramsAreListedByFamilyThenVersionDownwards) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString family = dir.filePath(QStringLiteral("OrvaloData"));
  ASSERT_TRUE(QDir().mkpath(family));
  const QString programs = dir.filePath(QStringLiteral("programs"));
  ASSERT_TRUE(QDir().mkpath(programs));
  // Writes one family entry. The settings object stores its values when it is destroyed at the end
  // of the call, so the file is complete before the listing reads it. A null program leaves the
  // Application key out altogether.
  auto ini = [&](const QString &file, const QString &name, int familyNumber, int version, const QString &program) {
    QSettings settings(family + QLatin1Char('/') + file, QSettings::IniFormat);
    if (!program.isNull()) settings.setValue(QStringLiteral("Application"), program);
    settings.setValue(QStringLiteral("Path"), programs);
    settings.setValue(QStringLiteral("Display_Name"), name);
    settings.setValue(QStringLiteral("Version_Family"), familyNumber);
    settings.setValue(QStringLiteral("Version_Version"), version);
  };
  auto program = [&](const QString &name) { return makeProgram(programs + QLatin1Char('/') + name, kOwnerProgram); };
  ini(QStringLiteral("a.ini"), QStringLiteral("Late Four"), 1, 4, program(QStringLiteral("late4")));
  ini(QStringLiteral("b.ini"), QStringLiteral("Late One"), 1, 1, program(QStringLiteral("late1")));
  ini(QStringLiteral("c.ini"), QStringLiteral("Early Three"), 0, 3, program(QStringLiteral("early3")));
  // This entry and the next have startable programs and are still expected to be missing from the
  // result.
  ini(QStringLiteral("d.ini"), QStringLiteral("Ourselves"), 0, 2, program(QStringLiteral("self")));
  ini(QStringLiteral("e.ini"), QStringLiteral("Photo ViDeO Cutter"), 0, 4, program(QStringLiteral("cutter")));
  // The program path is set but no such file is created; the two entries after it cover a missing
  // key and a file without execute permission.
  ini(QStringLiteral("f.ini"), QStringLiteral("Gone"), 0, 4, programs + QStringLiteral("/gone"));
  ini(QStringLiteral("g.ini"), QStringLiteral("No Program"), 0, 4, QString());
  ini(QStringLiteral("h.ini"), QStringLiteral("Not Executable"), 0, 4,
      makeProgram(programs + QStringLiteral("/plain"), QFile::ReadOwner | QFile::WriteOwner));
  // The largest int as family number, with a startable program. It must sort last, which a key
  // computed by multiplying the family number could break by overflowing.
  ini(QStringLiteral("i.ini"), QStringLiteral("Far Future"), 2147483647, 0, program(QStringLiteral("far")));
  // A negative family number and, in the next entry, version 9 drop the entry even though the
  // program could be started.
  ini(QStringLiteral("j.ini"), QStringLiteral("Negative"), -1, 4, program(QStringLiteral("negative")));
  ini(QStringLiteral("k.ini"), QStringLiteral("Version Nine"), 0, 9, program(QStringLiteral("nine")));
  writeFile(family + QStringLiteral("/notes.txt"));

  const QList<SFamilyTarget> targets = ListFamilyTargets(family);
  QStringList names, paths;
  for (const SFamilyTarget &target : targets) {
    names << target.name;
    paths << target.program;
  }
  // Four of the eleven entries remain: family 0 version 3, family 1 versions 4 and 1, then the
  // largest family. The order differs from that of the file names, since a.ini comes second.
  EXPECT_EQ(names, (QStringList{"Early Three", "Late Four", "Late One", "Far Future"}));
  EXPECT_EQ(paths, (QStringList{programs + "/early3", programs + "/late4", programs + "/late1", programs + "/far"}));
  // A folder that does not exist gives an empty list.
  EXPECT_TRUE(ListFamilyTargets(dir.filePath(QStringLiteral("none"))).isEmpty());
}
