// Registration of the project file type: the steps through a fake store, and
// the XDG files the Linux store writes.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <cstdio>

#include "app/file_type_registration.h"
#include "tests/support/fixtures/full_disk.h"

namespace {

const QString kProgId = QStringLiteral("Lumivane.Project");
const QString kExtension = QStringLiteral(".lmvProject");
// The blank in the path makes the quoting in commands and Exec lines matter.
const QString kProgram = QStringLiteral("/opt/Lumivane 10/lumivane");

// Keeps the classes in memory under "key|value name". A default value has an empty name, so its
// entry ends in "|", as in ".lmvProject|".
class FakeStore : public ClassesStore {
 public:
  Result setValue(const QString &key, const QString &valueName, const QString &data, QString *systemText) override {
    const QString full = key + QLatin1Char('|') + valueName;
    // A refused write is neither stored nor listed, so `written` counts the successful ones. With
    // `failOn` left unset nothing fails, because a full name has at least the "|".
    if (full == failOn) {
      if (systemText) *systemText = QStringLiteral("Access is denied.");
      return failure;
    }
    written.append(full);
    values.insert(full, data);
    return Result::Ok;
  }
  std::optional<QString> defaultValue(const QString &key) const override {
    // A missing key gives nothing, while a key with an empty default gives an empty text; the
    // ownership test uses both cases.
    if (!values.contains(key + QLatin1Char('|'))) return std::nullopt;
    return values.value(key + QLatin1Char('|'));
  }

  QMap<QString, QString> values;
  // Keeps the order of the writes, which the map above loses.
  QStringList written;
  QString failOn;
  Result failure = Result::WriteFailed;
};

struct Warning {
  QString title;
  QString text;
};

// Runs the real registration steps against any store and collects the warnings in a list. The list
// is captured by pointer and has to outlive the call. The 1 is the icon index that comes back as
// ",1" in the DefaultIcon value.
void registerInto(ClassesStore *store, QList<Warning> *warnings) {
  WindowsRegistryHelper helper(store, [warnings](const QString &title, const QString &text) {
    warnings->append({title, text});
  });
  helper.registerFileType(kProgId, QStringLiteral("Lumivane Projektdatei"), kExtension, 1, kProgram);
}

// QMimeDatabase reads the XDG data folders of the environment and looks at
// them again only every few seconds. A registration that has to see the MIME
// packages on disk therefore runs as a new start of the program would: in a
// child process of this test program whose XDG_DATA_HOME and XDG_DATA_DIRS
// are the test's folders (the system folder first, then the machine's own).
const char kChildVariable[] = "LMV_REGISTRATION_CHILD";

struct ChildRegistration {
  // Stays false until the child's REGISTERED line is read. Tests assert it first, as the other
  // fields mean nothing without it.
  bool ran = false;
  bool changed = false;
  QString owner;  // the extension's owner after the registration
  QStringList warnings;
};

// Starts this test program again with a filter for the one child test and reads the outcome from
// its standard output. A child that does not start, crashes, fails or takes longer than a minute
// gives a result with `ran` false.
ChildRegistration registerInChild(const QString &dataHome, const QString &system) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
  environment.insert(QStringLiteral("XDG_DATA_DIRS"), system + QStringLiteral(":/usr/local/share:/usr/share"));
  child.setProcessEnvironment(environment);
  // The filter has to match the child test's name. After a rename there no line would be printed,
  // and the callers would stop at `ran`.
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=FileTypeRegistration.ChildRegistersInTheEnvironmentsFolders")});
  ChildRegistration result;
  if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
    return result;
  // The test framework prints to the same output, so the child's own lines are told apart by their
  // first word.
  for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("REGISTERED "))) {
      result.ran = true;
      // "REGISTERED changed Lumivane.Project" splits at blanks into "changed" as field 1 and the
      // owner from field 2 on, so an owner with blanks would stay whole.
      result.changed = line.section(QLatin1Char(' '), 1, 1) == QLatin1String("changed");
      result.owner = line.section(QLatin1Char(' '), 2);
    }
    // 8 is the length of "WARNING " with its blank.
    if (line.startsWith(QLatin1String("WARNING "))) result.warnings.append(line.mid(8));
  }
  return result;
}

}  // namespace

// The child's part; skipped unless a registration test started this program.
TEST(FileTypeRegistration, ChildRegistersInTheEnvironmentsFolders) {
  if (!qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP() << "runs only as the child of a registration test";
  // Given no folders, unlike the stores built in the tests below; the child's environment is what
  // points it at the test's folders.
  XdgClassesStore store(kExtension);
  QList<Warning> warnings;
  registerInto(&store, &warnings);
  for (const Warning &warning : warnings) std::printf("WARNING %s\n", qPrintable(warning.text));
  // The "?" stands for an extension without an owner, which an empty text could not be told from.
  std::printf("REGISTERED %s %s\n", store.changedFiles() ? "changed" : "unchanged",
              qPrintable(store.defaultValue(kExtension).value_or(QStringLiteral("?"))));
  std::fflush(stdout);
}

// Runs the registration against four states of the extension. The program's own entries are
// written in each, the two extension entries only where no other program owns it.
TEST(FileTypeRegistration, TheExtensionIsTakenOnlyWhenFreeOrAlreadyOurs) {
  const QString icon = QStringLiteral("\"/opt/Lumivane 10/lumivane\",1");
  const QString command = QStringLiteral("\"/opt/Lumivane 10/lumivane\" \"%1\"");
  // Listed in the order of writing, since the whole list is compared. The extension follows last,
  // so a failure there leaves the program's own entries in place.
  const QStringList ownEntries = {
      QStringLiteral("Lumivane.Project|"),
      QStringLiteral("Lumivane.Project\\DefaultIcon|"),
      QStringLiteral("Lumivane.Project\\shell\\Open\\command|"),
      QStringLiteral("Applications\\lumivane\\DefaultIcon|"),
      QStringLiteral("Applications\\lumivane\\shell\\Open\\command|"),
  };
  const QStringList extensionEntries = {QStringLiteral(".lmvProject|"), QStringLiteral(".lmvProject\\ShellNew|NullFile")};

  struct Case {
    const char *name;
    std::optional<QString> owner;
    bool takesExtension;
  };
  // The first two rows differ in the store: no default value at all against one that is present
  // but empty. Both count as free.
  const Case cases[] = {
      {"fresh account", std::nullopt, true},
      {"empty class", QString(), true},
      {"already ours", kProgId, true},
      {"another program", QStringLiteral("Other.Document"), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FakeStore store;
    // Put straight into the map, so the earlier owner does not show up in `written`.
    if (c.owner) store.values.insert(kExtension + QLatin1Char('|'), *c.owner);
    QList<Warning> warnings;
    registerInto(&store, &warnings);
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(store.written, c.takesExtension ? ownEntries + extensionEntries : ownEntries);
    EXPECT_EQ(store.values.value(QStringLiteral("Lumivane.Project|")), QStringLiteral("Lumivane Projektdatei"));
    EXPECT_EQ(store.values.value(QStringLiteral("Lumivane.Project\\DefaultIcon|")), icon);
    EXPECT_EQ(store.values.value(QStringLiteral("Applications\\lumivane\\shell\\Open\\command|")), command);
    // `*c.owner` is read only in the row that does not take the extension, and that row has an
    // owner; "fresh account" has none.
    EXPECT_EQ(store.values.value(kExtension + QLatin1Char('|')), c.takesExtension ? kProgId : *c.owner);
  }
}

// Lets one chosen write fail and checks the single warning and that no further write follows. A
// failed write puts a German sentence before the system's text, while a failed creation shows the
// system's text alone.
TEST(FileTypeRegistration, AFailedWriteWarnsAndEndsTheRegistration) {
  struct Case {
    QString failOn;
    ClassesStore::Result failure;
    QString warning;
    // Successful writes before the refused one: 0 when the first entry fails, 1 when the icon
    // after it fails, 5 when all own entries are in and the extension fails.
    int writtenBefore;
  };
  const Case cases[] = {
      {QStringLiteral("Lumivane.Project\\DefaultIcon|"), ClassesStore::Result::WriteFailed,
       QStringLiteral("Die Projektdateien konnten nicht mit dem Programm verknüpft werden: Access is denied."), 1},
      {QStringLiteral("Lumivane.Project|"), ClassesStore::Result::CreateFailed, QStringLiteral("Access is denied."), 0},
      {QStringLiteral(".lmvProject|"), ClassesStore::Result::WriteFailed,
       QStringLiteral("Die Projektdateien konnten nicht mit dem Programm verknüpft werden: Access is denied."), 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.failOn.toStdString());
    FakeStore store;
    store.failOn = c.failOn;
    store.failure = c.failure;
    QList<Warning> warnings;
    registerInto(&store, &warnings);
    // Stops the test here on a wrong count, because the next lines index the first warning.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].title, QStringLiteral("Error in setting Registry values"));
    EXPECT_EQ(warnings[0].text, c.warning);
    // The fake refuses just the one entry, so a registration that went on would get later writes
    // through and exceed this number.
    EXPECT_EQ(store.written.size(), c.writtenBefore);
  }
}

// Registers twice in child processes over the same folders. The first run has to create both
// files, the second to recognise its own work and leave them alone.
TEST(FileTypeRegistration, TheXdgStoreWritesADesktopEntryAndAMimePackageOnlyWhenChanged) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString dataHome = root.filePath(QStringLiteral("home-data"));
  const QString system = root.filePath(QStringLiteral("system"));
  const ChildRegistration first = registerInChild(dataHome, system);
  ASSERT_TRUE(first.ran);
  EXPECT_TRUE(first.changed);
  EXPECT_TRUE(first.warnings.isEmpty()) << first.warnings.join(QLatin1Char('\n')).toStdString();

  QFile desktop(dataHome + QStringLiteral("/applications/com.brightmoor.Lumivane10.desktop"));
  ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
  const QString entry = QString::fromUtf8(desktop.readAll());
  EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
  // The program path is quoted because of its blank, while the %f for the opened file stays
  // outside the quotes.
  EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/Lumivane 10/lumivane\" %f\n"))) << entry.toStdString();
  EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-lumivane-project;\n")));
  EXPECT_TRUE(entry.contains(QStringLiteral("\nComment=Lumivane Projektdatei\n")));
  // The icon's plain name is what a store writes when setIconName was not called; a later test
  // sets a path instead.
  EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=com.brightmoor.Lumivane10\n")));
  EXPECT_TRUE(entry.contains(QStringLiteral("\nCategories=Graphics;Photography;\n")));

  QFile package(dataHome + QStringLiteral("/mime/packages/lumivane-project.xml"));
  ASSERT_TRUE(package.open(QIODevice::ReadOnly));
  const QString xml = QString::fromUtf8(package.readAll());
  EXPECT_TRUE(xml.contains(QStringLiteral("<mime-type type=\"application/x-lumivane-project\">")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<glob pattern=\"*.lmvProject\"")));

  // The next start finds the extension ours in the MIME database and
  // rewrites nothing.
  const QDateTime stamp = QFileInfo(desktop).lastModified();
  // A second process and not a second store here, because the MIME database of a running process
  // may not yet have noticed the new package.
  const ChildRegistration again = registerInChild(dataHome, system);
  ASSERT_TRUE(again.ran);
  EXPECT_TRUE(again.warnings.isEmpty());
  EXPECT_FALSE(again.changed);
  // For its own MIME type the store answers with the program id, the same value the fake holds; a
  // foreign type comes back under its MIME name, as the next test shows.
  EXPECT_EQ(again.owner, kProgId);
  // Checks the file itself, independently of what the store reports about changes.
  EXPECT_EQ(QFileInfo(desktop).lastModified(), stamp);
}

// A package in the system folder already claims the extension. The program may still add its
// desktop entry, but must not claim the type there or install a MIME package.
TEST(FileTypeRegistration, TheXdgStoreLeavesAnExtensionOfAnotherProgramAlone) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString dataHome = root.filePath(QStringLiteral("home-data"));
  const QString system = root.filePath(QStringLiteral("system"));
  ASSERT_TRUE(QDir().mkpath(system + QStringLiteral("/mime/packages")));
  QFile other(system + QStringLiteral("/mime/packages/other.xml"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  // The pattern is in capitals while the program's extension is not, so the owner is found only if
  // letter case is ignored.
  other.write(
      "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "<mime-type type=\"application/x-other\"><glob pattern=\"*.LMVPROJECT\"/></mime-type>\n</mime-info>\n");
  // Closed before the child starts, so that the buffered text is on disk when the child reads the
  // folder.
  other.close();

  const ChildRegistration run = registerInChild(dataHome, system);
  ASSERT_TRUE(run.ran);
  EXPECT_TRUE(run.warnings.isEmpty());
  EXPECT_EQ(run.owner, QStringLiteral("application/x-other"));
  EXPECT_TRUE(QFileInfo::exists(dataHome + QStringLiteral("/applications/com.brightmoor.Lumivane10.desktop")));
  EXPECT_FALSE(QFileInfo::exists(dataHome + QStringLiteral("/mime/packages/lumivane-project.xml")));
  QFile desktop(dataHome + QStringLiteral("/applications/com.brightmoor.Lumivane10.desktop"));
  ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
  // Without this key the entry does not offer the program as a handler of the type.
  EXPECT_FALSE(desktop.readAll().contains("MimeType="));
}

TEST(FileTypeRegistration, AnUnwritableTargetWarnsAndReturns) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  // A file where the data folder should be: nothing can be created below it.
  QFile blocker(root.filePath(QStringLiteral("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Data folder, system folders (none here) and extension are passed directly. No MIME package on
  // disk has to be seen, so this runs without a child.
  XdgClassesStore store(blocker.fileName(), {}, kExtension);
  QList<Warning> warnings;
  registerInto(&store, &warnings);
  // Exactly one, as the registration ends at its first failure and does not warn for each further
  // file.
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_EQ(warnings[0].title, QStringLiteral("Error in setting Registry values"));
  EXPECT_FALSE(warnings[0].text.isEmpty());
}

// An installed program: the package's entry in a system data folder is found,
// and what a run from a build folder left for the user goes, while an entry
// the user wrote by hand under the same name stays.
TEST(FileTypeRegistration, AnInstalledEntryIsFoundAndOnlyThisProgramsUserEntriesGo) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString dataHome = root.filePath(QStringLiteral("home-data"));
  const QString system = root.filePath(QStringLiteral("system"));
  const QString userEntry = dataHome + QStringLiteral("/applications/com.brightmoor.Lumivane10.desktop");
  const QString userPackage = dataHome + QStringLiteral("/mime/packages/lumivane-project.xml");
  {
    // The first store stands for the run from a build folder. Its block ends before the system
    // entry appears, so the later checks use a store that has seen nothing of this one.
    XdgClassesStore store(dataHome, {system}, kExtension);
    EXPECT_FALSE(store.systemEntryInstalled());
    // Replaces the icon name by a file path, which has to reach the Icon line unchanged.
    store.setIconName(QStringLiteral("/build/images/com.brightmoor.Lumivane10.png"));
    QList<Warning> warnings;
    registerInto(&store, &warnings);
    ASSERT_TRUE(QFileInfo::exists(userEntry));
    ASSERT_TRUE(QFileInfo::exists(userPackage));
    QFile entry(userEntry);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("\nIcon=/build/images/com.brightmoor.Lumivane10.png\n"));
  }
  ASSERT_TRUE(QDir().mkpath(system + QStringLiteral("/applications")));
  QFile installed(system + QStringLiteral("/applications/com.brightmoor.Lumivane10.desktop"));
  ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
  installed.write("[Desktop Entry]\nType=Application\nName=Lumivane 10\nExec=lumivane-10 %F\n");
  installed.close();

  XdgClassesStore store(dataHome, {system}, kExtension);
  EXPECT_TRUE(store.systemEntryInstalled());
  // True because something was removed; the second call further down finds nothing of its own and
  // gives false.
  EXPECT_TRUE(store.removeOwnUserEntries());
  EXPECT_TRUE(store.changedFiles());
  EXPECT_FALSE(QFileInfo::exists(userEntry));
  EXPECT_FALSE(QFileInfo::exists(userPackage));
  // The removal is limited to the user's folder: the system entry has the same file name and
  // stays.
  EXPECT_TRUE(QFileInfo::exists(installed.fileName()));

  // Same path as the entry just removed, but with an Exec line the store never wrote. The file
  // name alone must therefore not decide what is deleted.
  QFile handWritten(userEntry);
  ASSERT_TRUE(handWritten.open(QIODevice::WriteOnly));
  handWritten.write("[Desktop Entry]\nType=Application\nName=My Lumivane\nExec=/home/me/lumivane --extra\n");
  handWritten.close();
  // A new store, so nothing remembered from the removal above can influence the answer.
  XdgClassesStore again(dataHome, {system}, kExtension);
  EXPECT_FALSE(again.removeOwnUserEntries());
  EXPECT_TRUE(QFileInfo::exists(userEntry));
}

TEST(FileTypeRegistration, AFullHomeNamesTheFileAndTheReason) {
  TestSupport::FullDisk disk(256);
  LMV_NEED_FULL_DISK(disk);
  // Filled before the registration starts, so that the failure comes from writing to a folder that
  // exists, unlike the blocked path tested above.
  disk.fill();
  XdgClassesStore store(disk.folder(), {}, kExtension);
  QList<Warning> warnings;
  registerInto(&store, &warnings);
  ASSERT_EQ(warnings.size(), 1);
  const QString text = warnings[0].text;
  // The path of the affected file has to follow the sentence directly, so the user sees which
  // place is full.
  EXPECT_TRUE(text.startsWith(QStringLiteral("Die Projektdateien konnten nicht mit dem Programm verknüpft werden: ") +
                              disk.folder()))
      << text.toStdString();
  // The system's own wording for a full disk; it has to come through to the user unchanged.
  EXPECT_TRUE(text.contains(QStringLiteral("No space left on device"))) << text.toStdString();
  // The steps use registry-like keys for every store, but a message about files on disk must not
  // show a registry path.
  EXPECT_FALSE(text.contains(QStringLiteral("Software\\Classes"))) << text.toStdString();
}
