// Add-on table, descriptor reader, start-up clean-up and loading, package
// import and removal, with packages made here and a canary file outside the
// add-on folder that nothing may touch.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <map>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/staging_mark.h"
#include "model/addons.h"
#include "tests/support/fixtures/folder_swap.h"

namespace {

// Builds add-on packages and add-on folders on disk and runs them through descriptor reading,
// version and name checks, import, loading, removal and the start-up clean-up. The fixture keeps
// everything in one temporary folder: packages beside data/Addons, and outside/canary.txt, which
// TearDown compares after each fixture test. The tests write files, call an operation and compare
// the file list of the add-on folder with the expected one. Import writes a manifest that drives
// the later steps: loading checks the listed sizes, removal deletes flagged entries and the
// clean-up keeps listed files.
bool WriteText(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives empty bytes for a file that is missing or cannot be opened as well as for an empty one, so
// a comparison with known content also fails when the file is gone.
QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below a folder, relative to it, sorted.
QStringList Tree(const QString &folder) {
  QStringList files;
  // Hidden files count, so staged files would show up, and System brings in links whose target is
  // gone. Folders are not listed, so an empty one leaves no trace here and tests that care about
  // it check it separately. A missing folder gives an empty list.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(QDir(folder).relativeFilePath(it.next()));
  files.sort();
  return files;
}

using Keys = std::map<QString, QString>;

// Fixture for tests that need a real add-on folder. root, data and addons end in a slash, so names
// are simply appended to them.
class AddonFolderTest : public ::testing::Test {
 protected:
  // Only data/ is made. The add-on folder itself is left out, so a test can tell whether an import
  // created it, and tests that need it beforehand make it themselves.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path() + QStringLiteral("/");
    data = root + QStringLiteral("data/");
    addons = data + QStringLiteral("Addons/");
    QDir().mkpath(data);
    canary = root + QStringLiteral("outside/canary.txt");
    ASSERT_TRUE(WriteText(canary, "canary"));
  }
  // Runs after each test of the fixture, so each of them also proves that the canary kept its
  // bytes and that no file was added beside it.
  void TearDown() override {
    EXPECT_EQ(ReadAll(canary), QByteArray("canary"));
    EXPECT_EQ(Tree(root + QStringLiteral("outside")), QStringList{QStringLiteral("canary.txt")});
  }

  // A package in root + folder: descriptor "<base>.praddon" with the
  // standard keys (overridden by `keys`, an empty value removes a key),
  // "xml/<base>.xml", presets "settings/pp_<base>_<i>.ini" and textures
  // "textures/<base>_<i>.dat".
  QString MakePackage(const QString &folder, const QString &base, const Keys &keys = {}, int presets = 2,
                      int textures = 3) {
    const QString package = root + folder + QStringLiteral("/");
    Keys all{{"name", base + QStringLiteral(" Pack")},
             {"family", "0"},
             {"hash", QString::number(kAddonIdentification)},
             {"majorversion", "10"},
             {"minorversion", "31"},
             {"buildversion", "3926"},
             {"ppxml", base + QStringLiteral(".xml")},
             {"xml", "xml"},
             {"settings", "settings"},
             {"textures", "textures"},
             {"presets", QStringLiteral("pp_") + base}};
    for (const auto &[key, value] : keys) all[key] = value;
    QByteArray text = "[Addon]\n";
    // A null QString leaves the line out, while an empty but non-null one writes the key with
    // nothing after the equals sign. The two stand for a missing and an empty key, and the tests
    // use both.
    for (const auto &[key, value] : all)
      if (!value.isNull()) text += (key + QStringLiteral("=") + value + QStringLiteral("\n")).toUtf8();
    const QString descriptor = package + base + QStringLiteral(".praddon");
    EXPECT_TRUE(WriteText(descriptor, text));
    EXPECT_TRUE(WriteText(package + QStringLiteral("xml/") + base + QStringLiteral(".xml"), "<operators/>"));
    for (int i = 0; i < presets; ++i)
      EXPECT_TRUE(WriteText(package + QStringLiteral("settings/pp_%1_%2.ini").arg(base).arg(i), "[Preset]\na=1\n"));
    // Texture i is 100 + i bytes long, so each has a size of its own and a mixed-up copy or
    // manifest entry is noticed: texture 2 has 102.
    for (int i = 0; i < textures; ++i)
      EXPECT_TRUE(WriteText(package + QStringLiteral("textures/%1_%2.dat").arg(base).arg(i), QByteArray(100 + i, 'x')));
    return descriptor;
  }

  AddonTable Load(QStringList *log = nullptr) {
    AddonTable table;
    LoadAddons(addons, &table, [&](const QString &line) {
      if (log != nullptr) log->append(line);
    });
    return table;
  }
  QStringList CleanUp() {
    QStringList log;
    RemoveUnusedAddonFiles(addons, [&](const QString &line) { log.append(line); });
    return log;
  }

  QTemporaryDir dir;
  QString root, data, addons, canary;
};

TEST(AddonDescriptor, ConversionsFollowTheIniRules) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.praddon"));
  // One text is written both to a flag and to a number. As a flag, the empty value, 0 and false in
  // small or capital letters are off, while no and abc are on. As a number, the whole text must
  // parse: -7 gives -7, but 12x gives 0 and not 12.
  struct Case {
    const char *value;
    bool flag;
    qint32 number;
  } cases[] = {{"no", true, 0},   {"yes", true, 0},  {"2", true, 2},       {"FALSE", false, 0}, {"false", false, 0},
               {"0", false, 0},   {"", false, 0},    {"abc", true, 0},     {"-7", true, -7},    {"12x", true, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(WriteText(path, QByteArray("[Addon]\ntextures_li=") + c.value + "\nfamily=" + c.value +
                                    "\nname=Black, White\n"));
    AddonRecord record;
    // Set to other values beforehand, because reading must reset the load state as well as the
    // descriptor's keys.
    record.loaded = true;
    record.status = eADDON_FILES_CHANGED;
    ReadAddonIni(path, &record);
    EXPECT_EQ(record.textures_li, c.flag);
    EXPECT_EQ(record.family, c.number);
    EXPECT_FALSE(record.textures_2d);
    EXPECT_EQ(record.majorversion, -1);
    // QSettings splits an unquoted value at commas into a list, so the name has to be joined again
    // to come out whole.
    EXPECT_EQ(record.name, QStringLiteral("Black, White"));
    EXPECT_FALSE(record.loaded);
    EXPECT_EQ(record.status, eADDON_OK);
  }
}

TEST(AddonDescriptor, MissingEmptyOrOversizedFileGivesTheDefaults) {
  QTemporaryDir dir;
  const QString empty = dir.filePath(QStringLiteral("empty.praddon"));
  const QString big = dir.filePath(QStringLiteral("big.praddon"));
  ASSERT_TRUE(WriteText(empty, ""));
  // Valid keys come first and the filler pushes the file over the limit. The defaults expected
  // below therefore show that an oversized file is ignored as a whole and not read up to the
  // limit.
  ASSERT_TRUE(WriteText(big, "[Addon]\nfamily=0\nname=x\n" + QByteArray(kAddonDescriptorMaxBytes, ';')));
  for (const QString &path : {empty, big, dir.filePath(QStringLiteral("missing.praddon"))}) {
    SCOPED_TRACE(path.toStdString());
    AddonRecord record;
    record.name = QStringLiteral("old");
    record.hash = 5;
    ReadAddonIni(path, &record);
    EXPECT_TRUE(record.name.isEmpty() && record.ppxml.isEmpty() && record.presets.isEmpty());
    EXPECT_EQ(record.family, -1);
    EXPECT_EQ(record.addonversion, -1);
    EXPECT_EQ(record.buildversion, -1);
    EXPECT_EQ(record.hash, 0);
    EXPECT_EQ(record.status, eADDON_OK);
  }
}

TEST(AddonVersion, ComparedAsATupleWithBoundedFields) {
  // 10.31.3926 is the highest version accepted. The parts compare in turn, so 9.99.99999 passes,
  // but each field also has a bound: 10.30.100000 fails although 10.30 lies below 10.31. -1 stands
  // for a missing key and passes, while -2 does not.
  struct Case {
    qint32 major, minor, build;
    bool supported;
  } cases[] = {{10, 31, 3926, true},  {10, 31, 3927, false}, {10, 32, 0, false},   {11, 0, 0, false},
               {-1, -1, -1, true},    {9, 99, 99999, true},  {10, 30, 100000, false}, {10, 100, 0, false},
               {215, 0, 0, false},    {-2, 0, 0, false},     {1000, 0, 0, false}, {10, -1, -1, true},
               {0, 0, 0, true},       {2147483647, 0, 0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << "." << c.build);
    AddonRecord record;
    record.majorversion = c.major;
    record.minorversion = c.minor;
    record.buildversion = c.build;
    EXPECT_EQ(AddonVersionSupported(record), c.supported);
  }
}

TEST(AddonNames, PlainNamesAndFoldersOnly) {
  for (const char *name : {"bw.xml", "Black White.XML", "a-b_c.xml"})
    EXPECT_TRUE(IsPlainAddonFileName(QString::fromUtf8(name), QStringLiteral(".xml"))) << name;
  for (const char *name : {"", ".xml", "../x.xml", "a/b.xml", "a\\b.xml", "c:x.xml", "-x.xml", ".x.xml", "*.xml",
                           "a?.xml", "[a].xml", "x.txt", "a..b.xml", "tab\t.xml"})
    EXPECT_FALSE(IsPlainAddonFileName(QString::fromUtf8(name), QStringLiteral(".xml"))) << name;
  // The base alone has kAddonNameMaxLength letters, so the four characters of the extension take
  // the whole name over the limit.
  EXPECT_FALSE(IsPlainAddonFileName(QString(kAddonNameMaxLength, QLatin1Char('a')) + QStringLiteral(".xml"),
                                    QStringLiteral(".xml")));
  // The empty name is allowed and means the descriptor's own folder, as
  // EmptyFolderNamesTakeTheDescriptorsFolder shows. Single slashes and spaces inside a name are
  // fine; empty, . and .. parts are not.
  for (const char *name : {"", "xml", "a/b", "data files"}) EXPECT_TRUE(IsAddonFolderName(QString::fromUtf8(name))) << name;
  for (const char *name : {"..", "a/../..", "/etc", "a//b", "./a", "a/", "c:", "a\\..", "*"})
    EXPECT_FALSE(IsAddonFolderName(QString::fromUtf8(name))) << name;
}

TEST(AddonManifestPaths, RelativeToTheAddonFolderAndNeverOutside) {
  // A full path from another machine is cut after its Addons folder, which leaves textures/a.dat
  // in the second case. What is left must not climb either, so an Addons part in front does not
  // help /x/Addons/../../etc/passwd. An empty result means the path is not usable.
  const std::pair<const char *, const char *> cases[] = {
      {"xml/bw.xml", "xml/bw.xml"},
      {"/home/old/Lumivane 10/Addons/textures/a.dat", "textures/a.dat"},
      {"C:/Users/x/Lumivane 10/Addons/settings/p.ini", "settings/p.ini"},
      {"../outside/canary.txt", ""},
      {"textures/../../canary.txt", ""},
      {"/etc/passwd", ""},
      {"/x/Addons/../../etc/passwd", ""},
      {"C:\\Addons\\a.dat", ""},
      {"", ""}};
  for (const auto &[stored, relative] : cases)
    EXPECT_EQ(AddonManifestRelativePath(QString::fromUtf8(stored)), QString::fromUtf8(relative)) << stored;
}

TEST_F(AddonFolderTest, ImportInstallsFilesAndWritesARelativeManifest) {
  const QString descriptor = MakePackage(QStringLiteral("pkg"), QStringLiteral("bw"));
  const AddonImportResult result = ImportAddonPackage(descriptor, addons);
  ASSERT_EQ(result.outcome, EAddonImport::Imported) << result.subject.toStdString();
  EXPECT_EQ(result.fileName, QStringLiteral("bw.praddon"));
  EXPECT_EQ(Tree(addons), (QStringList{"bw.ini", "bw.praddon", "settings/pp_bw_0.ini", "settings/pp_bw_1.ini",
                                       "textures/bw_0.dat", "textures/bw_1.dat", "textures/bw_2.dat", "xml/bw.xml"}));
  EXPECT_EQ(ReadAll(addons + QStringLiteral("textures/bw_2.dat")), QByteArray(102, 'x'));

  QSettings manifest(addons + QStringLiteral("bw.ini"), QSettings::IniFormat);
  // Two fixed entries, the descriptor and the XML file, then 2 presets and 3 textures make 7.
  // Entry numbers follow that order, which the checks below rely on.
  EXPECT_EQ(manifest.value("Amount").toInt(), 7);
  const QStringList names{"bw.praddon", "xml/bw.xml", "settings/pp_bw_0.ini", "settings/pp_bw_1.ini",
                          "textures/bw_0.dat", "textures/bw_1.dat", "textures/bw_2.dat"};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(manifest.value(QStringLiteral("name%1").arg(i)).toString(), names[i]);
    // Only the descriptor and the XML file carry the remove flag; presets and textures are left to
    // the clean-up.
    EXPECT_EQ(manifest.value(QStringLiteral("remove%1").arg(i)).toBool(), i < 2);
    // Entries 2 and 3 are the presets. Their size is recorded but not checked at load, so a preset
    // edited later does not make the add-on count as changed.
    EXPECT_EQ(manifest.value(QStringLiteral("checksize%1").arg(i)).toBool(), i != 2 && i != 3);
    EXPECT_EQ(manifest.value(QStringLiteral("size%1").arg(i)).toLongLong(),
              QFileInfo(addons + names[i]).size());
  }
  // No staging folder is left behind.
  EXPECT_EQ(QDir(addons).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"settings", "textures", "xml"}));

  // The next start accepts it; a second import replaces the files.
  QStringList log;
  AddonTable table = Load(&log);
  EXPECT_TRUE(table[0].loaded);
  EXPECT_EQ(table[0].status, eADDON_OK);
  EXPECT_TRUE(log.contains(QStringLiteral(" Addon 'bw Pack' accepted")));
  // The new texture has 3 bytes instead of 100, so the load at the end passes only if the second
  // import rewrote the manifest too.
  ASSERT_TRUE(WriteText(root + QStringLiteral("pkg/textures/bw_0.dat"), "new"));
  ASSERT_EQ(ImportAddonPackage(descriptor, addons).outcome, EAddonImport::Imported);
  EXPECT_EQ(ReadAll(addons + QStringLiteral("textures/bw_0.dat")), QByteArray("new"));
  EXPECT_TRUE(Load()[0].loaded);
}

TEST_F(AddonFolderTest, EmptyFolderNamesTakeTheDescriptorsFolder) {
  // With both keys empty, presets and textures lie beside the descriptor and are picked out by
  // name, the .DAT extension in capitals included. They are still installed into settings/ and
  // textures/.
  const QString descriptor = MakePackage(QStringLiteral("flat"), QStringLiteral("fl"),
                                         {{"settings", ""}, {"textures", ""}}, 0, 0);
  ASSERT_TRUE(WriteText(root + QStringLiteral("flat/pp_fl_a.ini"), "[P]\n"));
  ASSERT_TRUE(WriteText(root + QStringLiteral("flat/t.DAT"), "tt"));
  ASSERT_EQ(ImportAddonPackage(QString(descriptor).replace(QLatin1Char('/'), QLatin1Char('\\')), addons).outcome,
            EAddonImport::Imported);
  EXPECT_EQ(Tree(addons), (QStringList{"fl.ini", "fl.praddon", "settings/pp_fl_a.ini", "textures/t.DAT", "xml/fl.xml"}));
}

// Packages of textures only or presets only leave "Addon/ppxml" empty or
// out: they are installed, entry 1 of the manifest naming the XML folder
// with size 0, and the next start accepts them. Their other names are
// checked as strictly.
TEST_F(AddonFolderTest, PackagesWithoutOperatorDefinitionsAreImported) {
  struct Case {
    const char *what;
    QString base;
    Keys keys;
    int presets, textures;
    QStringList tree;
  } cases[] = {
      {"textures only, key empty", QStringLiteral("tx"), {{"ppxml", ""}, {"presets", QString()}}, 0, 2,
       {"textures/tx_0.dat", "textures/tx_1.dat", "tx.ini", "tx.praddon"}},
      {"presets only, no key", QStringLiteral("pr"), {{"ppxml", QString()}, {"xml", QString()}}, 2, 0,
       {"pr.ini", "pr.praddon", "settings/pp_pr_0.ini", "settings/pp_pr_1.ini"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QDir(addons).removeRecursively();
    const QString descriptor = MakePackage(c.base, c.base, c.keys, c.presets, c.textures);
    const AddonImportResult result = ImportAddonPackage(descriptor, addons);
    ASSERT_EQ(result.outcome, EAddonImport::Imported) << result.subject.toStdString();
    EXPECT_EQ(Tree(addons), c.tree);
    QSettings manifest(addons + c.base + QStringLiteral(".ini"), QSettings::IniFormat);
    // The two fixed entries are counted even without an XML file: textures only gives 2 + 0 + 2 =
    // 4 entries and presets only 2 + 2 + 0 = 4.
    const int amount = 2 + c.presets + c.textures;
    ASSERT_EQ(manifest.value("Amount").toInt(), amount);
    EXPECT_EQ(manifest.value("name1").toString(), QStringLiteral("xml/"));
    EXPECT_EQ(manifest.value("size1").toInt(), 0);
    EXPECT_TRUE(manifest.value("remove1").toBool());
    EXPECT_TRUE(manifest.value("checksize1").toBool());
    for (int i = 2; i < amount; ++i) {
      SCOPED_TRACE(i);
      // Presets come straight after the fixed entries, so the first texture, and with it the first
      // size check in this loop, is entry 2 + presets.
      EXPECT_EQ(manifest.value(QStringLiteral("checksize%1").arg(i)).toBool(), i >= 2 + c.presets);
      EXPECT_EQ(manifest.value(QStringLiteral("size%1").arg(i)).toLongLong(),
                QFileInfo(addons + manifest.value(QStringLiteral("name%1").arg(i)).toString()).size());
    }
    const AddonTable table = Load();
    EXPECT_TRUE(table[0].loaded);
    EXPECT_EQ(table[0].status, eADDON_OK);
    EXPECT_TRUE(table[0].ppxml.isEmpty());
    // Removal takes the descriptor and the manifest; the XML folder stays
    // for the clean-up, which then empties the add-on folder.
    EXPECT_TRUE(RemoveAddon(addons, c.base + QStringLiteral(".praddon")));
    CleanUp();
    EXPECT_FALSE(QFileInfo::exists(addons));
  }

  // Without operator definitions the other names are checked all the same.
  for (const Keys &keys : {Keys{{"ppxml", ""}, {"textures", "../outside"}}, Keys{{"ppxml", ""}, {"presets", "pp_*"}},
                           Keys{{"ppxml", ""}, {"xml", "/etc"}}}) {
    QDir(root + QStringLiteral("bad")).removeRecursively();
    const AddonImportResult result = ImportAddonPackage(MakePackage(QStringLiteral("bad"), QStringLiteral("bad"), keys), addons);
    EXPECT_EQ(result.outcome, EAddonImport::Refused);
    EXPECT_EQ(result.refusal, EAddonRefusal::InvalidName);
    EXPECT_TRUE(Tree(addons).isEmpty());
  }
}

TEST_F(AddonFolderTest, IncompatiblePackagesAreRefusedBeforeTheirVersion) {
  // The first and third cases also carry version 11, so Incompatible shows that family and tag are
  // judged before the version. A missing family reads as -1 and is refused like family 1.
  struct Case {
    const char *what;
    Keys keys;
    EAddonImport outcome;
  } cases[] = {{"family 1", {{"family", "1"}, {"majorversion", "11"}}, EAddonImport::Incompatible},
               {"no family", {{"family", QString()}}, EAddonImport::Incompatible},
               {"wrong tag", {{"hash", "12345"}, {"majorversion", "11"}}, EAddonImport::Incompatible},
               {"newer", {{"buildversion", "3927"}}, EAddonImport::NeedsNewerVersion},
               {"overflowing", {{"majorversion", "215"}}, EAddonImport::NeedsNewerVersion}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const AddonImportResult result = ImportAddonPackage(MakePackage(QStringLiteral("p"), QStringLiteral("x"), c.keys), addons);
    EXPECT_EQ(result.outcome, c.outcome);
    // A refusal comes before anything is written: not even an empty add-on folder is made.
    EXPECT_FALSE(QFileInfo::exists(addons));
  }
  const AddonImportResult newer =
      ImportAddonPackage(MakePackage(QStringLiteral("p"), QStringLiteral("x"), {{"buildversion", "3927"}}), addons);
  EXPECT_EQ(AddonVersionText(newer.record), QStringLiteral("10.31.3927"));
  // A missing descriptor reads as all defaults, and family -1 is not accepted.
  EXPECT_EQ(ImportAddonPackage(root + QStringLiteral("nothing.praddon"), addons).outcome, EAddonImport::Incompatible);
}

TEST_F(AddonFolderTest, HostilePackagesAreRefusedWholeAndTouchNothing) {
  // An installed add-on that must survive every refusal unchanged.
  ASSERT_EQ(ImportAddonPackage(MakePackage(QStringLiteral("good"), QStringLiteral("keep")), addons).outcome,
            EAddonImport::Imported);
  const QStringList before = Tree(addons);
  // Targets for the links made below: a folder for the settings link and an XML file for the one
  // that replaces bad.xml.
  ASSERT_TRUE(WriteText(root + QStringLiteral("hostile/dir/evil.ini"), "[P]\n"));
  ASSERT_TRUE(WriteText(root + QStringLiteral("hostile/evil.xml"), "<x/>"));

  struct Case {
    const char *what;
    Keys keys;
    EAddonRefusal refusal;
  } cases[] = {
      {"ppxml climbs out", {{"ppxml", "../../outside/canary.xml"}}, EAddonRefusal::InvalidName},
      {"ppxml absolute", {{"ppxml", "/etc/passwd.xml"}}, EAddonRefusal::InvalidName},
      {"ppxml wildcard", {{"ppxml", "*.xml"}}, EAddonRefusal::InvalidName},
      {"ppxml option-like", {{"ppxml", "-rf.xml"}}, EAddonRefusal::InvalidName},
      {"ppxml not xml", {{"ppxml", "x.desktop"}}, EAddonRefusal::InvalidName},
      {"xml folder climbs out", {{"xml", "../outside"}, {"ppxml", "evil.xml"}}, EAddonRefusal::InvalidName},
      {"settings absolute", {{"settings", "/etc"}}, EAddonRefusal::InvalidName},
      {"textures climbs out", {{"textures", "textures/../../outside"}}, EAddonRefusal::InvalidName},
      {"presets glob", {{"presets", "pp_*"}}, EAddonRefusal::InvalidName},
      {"presets path", {{"presets", "../pp"}}, EAddonRefusal::InvalidName},
      {"settings link out", {{"settings", "linked"}}, EAddonRefusal::OutsidePackage},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // MakePackage only adds or overwrites files, so the previous case's package and its link are
    // removed first.
    QDir(root + QStringLiteral("bad")).removeRecursively();
    const QString descriptor = MakePackage(QStringLiteral("bad"), QStringLiteral("bad"), c.keys);
    // Made in each case but named by the last one only. There the folder name itself is valid; it
    // is refused because its real place lies outside the package.
    QFile::link(root + QStringLiteral("hostile/dir"), root + QStringLiteral("bad/linked"));
    const AddonImportResult result = ImportAddonPackage(descriptor, addons);
    EXPECT_EQ(result.outcome, EAddonImport::Refused);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(Tree(addons), before);
  }

  // The descriptor itself, or its XML file, as a link.
  QDir(root + QStringLiteral("bad")).removeRecursively();
  MakePackage(QStringLiteral("bad"), QStringLiteral("bad"));
  ASSERT_TRUE(QFile::link(root + QStringLiteral("bad/bad.praddon"), root + QStringLiteral("bad/link.praddon")));
  EXPECT_EQ(ImportAddonPackage(root + QStringLiteral("bad/link.praddon"), addons).refusal, EAddonRefusal::SymbolicLink);
  QFile::remove(root + QStringLiteral("bad/xml/bad.xml"));
  ASSERT_TRUE(QFile::link(root + QStringLiteral("hostile/evil.xml"), root + QStringLiteral("bad/xml/bad.xml")));
  EXPECT_EQ(ImportAddonPackage(root + QStringLiteral("bad/bad.praddon"), addons).refusal, EAddonRefusal::SymbolicLink);
  EXPECT_EQ(Tree(addons), before);
}

TEST_F(AddonFolderTest, LinksInsideThePackageListingAreSkipped) {
  const QString descriptor = MakePackage(QStringLiteral("p"), QStringLiteral("ln"), {}, 1, 1);
  // A link met while listing a folder is skipped and the import goes on, whereas a link that the
  // descriptor names, or the descriptor itself being one, stops it, as the test before shows.
  ASSERT_TRUE(QFile::link(canary, root + QStringLiteral("p/textures/stolen.dat")));
  ASSERT_EQ(ImportAddonPackage(descriptor, addons).outcome, EAddonImport::Imported);
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("textures/stolen.dat")));
  EXPECT_TRUE(QFileInfo::exists(addons + QStringLiteral("textures/ln_0.dat")));
}

TEST_F(AddonFolderTest, UnsafeTargetsAndPackagesInTheAddonFolderAreRefused) {
  // A target folder that is a link out of the add-on folder.
  QDir().mkpath(addons);
  // Stands in for the xml folder. Writing xml/t.xml through it would land beside the canary, which
  // TearDown would find.
  ASSERT_TRUE(QFile::link(root + QStringLiteral("outside"), addons + QStringLiteral("xml")));
  AddonImportResult result = ImportAddonPackage(MakePackage(QStringLiteral("p"), QStringLiteral("t")), addons);
  EXPECT_EQ(result.refusal, EAddonRefusal::UnsafeTarget);
  // Removes the link itself and not the folder it points to, so the next check meets one obstacle
  // only.
  QFile::remove(addons + QStringLiteral("xml"));
  // A target file that is a link: writing through it would reach outside.
  QDir().mkpath(addons + QStringLiteral("textures"));
  ASSERT_TRUE(QFile::link(canary, addons + QStringLiteral("textures/t_0.dat")));
  result = ImportAddonPackage(MakePackage(QStringLiteral("p"), QStringLiteral("t")), addons);
  EXPECT_EQ(result.refusal, EAddonRefusal::UnsafeTarget);
  QFile::remove(addons + QStringLiteral("textures/t_0.dat"));
  // A package lying in the add-on folder, or naming it as its preset folder.
  ASSERT_EQ(ImportAddonPackage(MakePackage(QStringLiteral("p"), QStringLiteral("t")), addons).outcome,
            EAddonImport::Imported);
  const QStringList installed = Tree(addons);
  EXPECT_EQ(ImportAddonPackage(addons + QStringLiteral("t.praddon"), addons).refusal, EAddonRefusal::InsideAddonFolder);
  // This package lies in data/, so its settings folder Addons/settings is the installed one.
  // Importing it would make the add-on folder both source and target.
  const QString fromData = MakePackage(QStringLiteral("data"), QStringLiteral("d"), {{"settings", "Addons/settings"}});
  EXPECT_EQ(ImportAddonPackage(fromData, addons).refusal, EAddonRefusal::InsideAddonFolder);
  EXPECT_EQ(Tree(addons), installed);
}

TEST_F(AddonFolderTest, OversizedFilesAreRefused) {
  const QString descriptor = MakePackage(QStringLiteral("p"), QStringLiteral("big"), {}, 0, 1);
  QFile huge(root + QStringLiteral("p/textures/big_0.dat"));
  ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
  // One byte over the limit is the smallest size that must be refused.
  ASSERT_TRUE(huge.resize(kAddonFileMaxBytes + 1));  // sparse
  huge.close();
  EXPECT_EQ(ImportAddonPackage(descriptor, addons).refusal, EAddonRefusal::TooLarge);
  EXPECT_TRUE(Tree(addons).isEmpty());
}

TEST_F(AddonFolderTest, AFailedCopyKeepsTheInstalledAddon) {
  const QString descriptor = MakePackage(QStringLiteral("p"), QStringLiteral("fc"));
  ASSERT_EQ(ImportAddonPackage(descriptor, addons).outcome, EAddonImport::Imported);
  const QStringList before = Tree(addons);
  const QByteArray manifest = ReadAll(addons + QStringLiteral("fc.ini"));
  // The second version lacks its XML file and changed a texture.
  ASSERT_TRUE(WriteText(root + QStringLiteral("p/textures/fc_0.dat"), "changed"));
  ASSERT_TRUE(QFile::remove(root + QStringLiteral("p/xml/fc.xml")));
  // The changed texture can be read while the XML file is missing, so installing files one by one
  // could leave a mixture of versions. The checks below compare names, manifest and texture bytes
  // to rule that out.
  const AddonImportResult result = ImportAddonPackage(descriptor, addons);
  EXPECT_EQ(result.outcome, EAddonImport::Failed);
  EXPECT_TRUE(result.subject.endsWith(QStringLiteral("fc.xml")));
  EXPECT_EQ(Tree(addons), before);
  EXPECT_EQ(ReadAll(addons + QStringLiteral("fc.ini")), manifest);
  EXPECT_EQ(ReadAll(addons + QStringLiteral("textures/fc_0.dat")), QByteArray(100, 'x'));
  EXPECT_TRUE(Load()[0].loaded);
}

TEST_F(AddonFolderTest, LoadingJudgesEachDescriptor) {
  QDir().mkpath(addons);
  // The add-on's name is its file name, so table rows and log lines can be matched to it. The
  // leading letters fix the order, as loading goes through the descriptors by name.
  const auto descriptor = [&](const QString &file, const QByteArray &keys) {
    ASSERT_TRUE(WriteText(addons + file, "[Addon]\nname=" + file.toUtf8() + "\n" + keys));
  };
  const auto manifest = [&](const QString &base, const QByteArray &text) {
    ASSERT_TRUE(WriteText(addons + base + QStringLiteral(".ini"), text));
  };
  ASSERT_TRUE(WriteText(addons + QStringLiteral("textures/t.dat"), "12345"));
  ASSERT_TRUE(WriteText(addons + QStringLiteral("settings/p.ini"), "123"));
  descriptor("a_ok.praddon", "family=0\nmajorversion=10\nminorversion=31\nbuildversion=3926\n");
  // settings/p.ini has 3 bytes and not 99, but its size check is off, so this add-on is accepted.
  // textures/t.dat is checked and has its 5 bytes.
  manifest("a_ok", "[General]\nAmount=2\nname0=textures/t.dat\nsize0=5\nchecksize0=true\n"
                   "name1=settings/p.ini\nsize1=99\nchecksize1=false\n");
  descriptor("b_nofamily.praddon", "");
  manifest("b_nofamily", "[General]\nAmount=1\n");
  descriptor("c_newer.praddon", "family=0\nmajorversion=10\nminorversion=32\nbuildversion=0\n");
  manifest("c_newer", "[General]\nAmount=1\n");
  // No manifest here, and an amount of 0 in the next one: neither is loaded, yet their status
  // stays eADDON_OK.
  descriptor("d_nomanifest.praddon", "family=0\n");
  descriptor("e_zero.praddon", "family=0\n");
  manifest("e_zero", "[General]\nAmount=0\n");
  descriptor("f_changed.praddon", "family=0\n");
  // A missing file is a change even when the recorded size is 0. The second entry records 4 bytes
  // for the 5 of t.dat, which gives the log text "wrong size: 4/5", recorded size first.
  manifest("f_changed", "[General]\nAmount=2\nname0=textures/missing.dat\nsize0=0\nchecksize0=true\n"
                        "name1=textures/t.dat\nsize1=4\nchecksize1=true\n");
  // An older manifest with full paths of another home.
  descriptor("g_moved.praddon", "family=0\n");
  manifest("g_moved", "[General]\nAmount=1\nname0=/home/old/Lumivane 10/Addons/textures/t.dat\nsize0=5\n"
                      "checksize0=true\n");
  descriptor("h_outside.praddon", "family=0\n");
  // The recorded 6 is the canary's true size, so only the path can be the reason for the
  // rejection.
  manifest("h_outside", "[General]\nAmount=1\nname0=../../outside/canary.txt\nsize0=6\nchecksize0=true\n");
  descriptor("i_globpresets.praddon", "family=0\npresets=*\n");
  manifest("i_globpresets", "[General]\nAmount=1\n");
  descriptor("j_huge.praddon", "family=0\n");
  manifest("j_huge", "[General]\nAmount=2147483647\n");

  QStringList log;
  const AddonTable table = Load(&log);
  struct Expect {
    const char *name;
    bool loaded;
    qint32 status;
  } expected[] = {{"a_ok.praddon", true, eADDON_OK},
                  {"b_nofamily.praddon", false, eADDON_INCOMPATIBLE},
                  {"c_newer.praddon", false, eADDON_INCOMPATIBLE},
                  {"d_nomanifest.praddon", false, eADDON_OK},
                  {"e_zero.praddon", false, eADDON_OK},
                  {"f_changed.praddon", false, eADDON_FILES_CHANGED},
                  {"g_moved.praddon", true, eADDON_OK},
                  {"h_outside.praddon", false, eADDON_FILES_CHANGED},
                  {"i_globpresets.praddon", false, eADDON_INCOMPATIBLE},
                  {"j_huge.praddon", false, eADDON_FILES_CHANGED}};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(table[i].name, QString::fromUtf8(expected[i].name));
    EXPECT_EQ(table[i].loaded, expected[i].loaded);
    EXPECT_EQ(table[i].status, expected[i].status);
    EXPECT_TRUE(log.contains(QStringLiteral(" Addon '") + table[i].name +
                             (expected[i].loaded ? QStringLiteral("' accepted") : QStringLiteral("' rejected"))));
  }
  EXPECT_TRUE(table[10].name.isEmpty());
  EXPECT_EQ(log.first(), QStringLiteral("Loading Addons..."));
  EXPECT_EQ(log.last(), QString(61, QLatin1Char('_')));
  EXPECT_TRUE(log.contains(QStringLiteral(" Addon File ") + addons + QStringLiteral("textures/t.dat -> wrong size: 4/5")));
}

TEST_F(AddonFolderTest, OnlyTheFirst128DescriptorsByNameAreUsed) {
  // Padding to three digits makes name order equal number order, so a128 and a129 are the two left
  // out. Without it a10 would sort before a2.
  for (int i = 0; i < 130; ++i)
    ASSERT_TRUE(WriteText(addons + QStringLiteral("a%1.praddon").arg(i, 3, 10, QLatin1Char('0')),
                          QStringLiteral("[Addon]\nname=n%1\n").arg(i).toUtf8()));
  QStringList log;
  const AddonTable table = Load(&log);
  EXPECT_EQ(table[0].name, QStringLiteral("n0"));
  EXPECT_EQ(table[127].name, QStringLiteral("n127"));
  EXPECT_FALSE(log.join('\n').contains(QStringLiteral("'n128'")));
  EXPECT_FALSE(log.join('\n').contains(QStringLiteral("'n129'")));
  // One opening line, one rejection for each of the 128 descriptors and one closing line. The two
  // descriptors beyond the limit add nothing.
  EXPECT_EQ(log.size(), 1 + 128 + 1);
}

// owned.dat is listed, so owned.jpg and owned.tif are kept for sharing its base name, while the
// old files have no listed .dat and all go. xml/any.xml stays although no manifest lists it; the
// files removed here come from textures/ and settings/.
TEST_F(AddonFolderTest, CleanUpKeepsOwnedFilesAndTheirCompanions) {
  for (const char *file : {"textures/owned.dat", "textures/owned.jpg", "textures/owned.tif", "textures/old.dat",
                           "textures/old.jpg", "textures/old.tif", "textures/moved.dat", "settings/p.ini",
                           "settings/stray.ini", "xml/any.xml"})
    ASSERT_TRUE(WriteText(addons + QString::fromUtf8(file), "x"));
  ASSERT_TRUE(WriteText(addons + QStringLiteral("a.ini"),
                        "[General]\nAmount=3\nname0=textures/owned.dat\nname1=settings/p.ini\n"
                        "name2=/home/before/Lumivane 10/Addons/textures/moved.dat\n"));
  // A manifest can claim any path. This one must not lead the clean-up to a file outside, and the
  // manifest itself is kept.
  ASSERT_TRUE(WriteText(addons + QStringLiteral("evil.ini"), "[General]\nAmount=1\nname0=../../outside/canary.txt\n"));
  const QStringList log = CleanUp();
  EXPECT_EQ(Tree(addons), (QStringList{"a.ini", "evil.ini", "settings/p.ini", "textures/moved.dat", "textures/owned.dat",
                                       "textures/owned.jpg", "textures/owned.tif", "xml/any.xml"}));
  EXPECT_EQ(log, (QStringList{"Removing unused Addon files...", " Removing: " + addons + "textures/old.dat",
                              " Removing: " + addons + "textures/old.jpg", " Removing: " + addons + "textures/old.tif",
                              " Removing: " + addons + "settings/stray.ini", "Removing unused Addon directories...",
                              QString(61, QLatin1Char('_'))}));
}

TEST_F(AddonFolderTest, RemovalLeavesPresetsAndTexturesToTheNextCleanUp) {
  ASSERT_EQ(ImportAddonPackage(MakePackage(QStringLiteral("p"), QStringLiteral("rm")), addons).outcome,
            EAddonImport::Imported);
  ASSERT_EQ(ImportAddonPackage(MakePackage(QStringLiteral("q"), QStringLiteral("other"), {}, 1, 1), addons).outcome,
            EAddonImport::Imported);
  EXPECT_FALSE(RemoveAddon(addons, QStringLiteral("none.praddon")));
  EXPECT_FALSE(RemoveAddon(addons, QStringLiteral("../rm.praddon")));
  EXPECT_TRUE(RemoveAddon(addons, QStringLiteral("rm.praddon")));
  // The entries flagged for removal are gone, along with the manifest. Nothing lists the presets
  // and textures any more, so the next clean-up deletes them.
  const QStringList after = Tree(addons);
  EXPECT_FALSE(after.contains(QStringLiteral("rm.praddon")));
  EXPECT_FALSE(after.contains(QStringLiteral("xml/rm.xml")));
  EXPECT_FALSE(after.contains(QStringLiteral("rm.ini")));
  EXPECT_TRUE(after.contains(QStringLiteral("textures/rm_2.dat")));
  EXPECT_TRUE(after.contains(QStringLiteral("settings/pp_rm_1.ini")));
  EXPECT_FALSE(RemoveAddon(addons, QStringLiteral("rm.praddon")));  // nothing left to remove

  CleanUp();
  EXPECT_EQ(Tree(addons), (QStringList{"other.ini", "other.praddon", "settings/pp_other_0.ini", "textures/other_0.dat",
                                       "xml/other.xml"}));
  // The last add-on gone: the next starts remove the folders too.
  EXPECT_TRUE(RemoveAddon(addons, QStringLiteral("other.praddon")));
  // The clean-up deletes the last unlisted files first and then finds the folders empty, so they
  // go in the same run.
  const QStringList log = CleanUp();
  EXPECT_FALSE(QFileInfo::exists(addons));
  EXPECT_TRUE(log.contains(addons + QStringLiteral("textures/")));
  EXPECT_TRUE(log.contains(addons));
}

// An import cut short leaves its staging folder, marked as the import's:
// the next start puts the add-on folder back as it was before that import
// and removes the folder, so that an empty add-on folder can go too. A
// folder of that look without the mark is not the import's and stays.
TEST_F(AddonFolderTest, AnInterruptedImportIsUndoneAtTheNextStart) {
  const auto markAsImport = [this](const QString &stage) {
    // The mark records the kind of staging, the add-on folder and the staging folder itself.
    // canonicalFilePath gives an empty string for a path that does not exist, so the add-on folder
    // has to be made before this is called.
    const QString root = QFileInfo(addons).canonicalFilePath();
    return MP_WriteStagingMark(stage, {QLatin1String(kAddonImportKind), root, stage});
  };
  // A staging folder with nothing but its mark is all that is left: the
  // add-on folder goes.
  QDir().mkpath(addons + QStringLiteral(".import-a1B2c3"));
  ASSERT_TRUE(markAsImport(addons + QStringLiteral(".import-a1B2c3")));
  QStringList log = CleanUp();
  EXPECT_FALSE(QFileInfo::exists(addons));
  EXPECT_TRUE(log.contains(QStringLiteral(" Removing: ") + addons + QStringLiteral(".import-a1B2c3/")));

  // A second version cut short while its files were being put in place:
  // entries 0..3 still staged, entry 4 (the first texture) moved in with
  // the installed one moved aside, the manifest still staged.
  const QString descriptor = MakePackage(QStringLiteral("p"), QStringLiteral("iv"));
  ASSERT_EQ(ImportAddonPackage(descriptor, addons).outcome, EAddonImport::Imported);
  const QStringList installed = Tree(addons);
  const QByteArray manifest = ReadAll(addons + QStringLiteral("iv.ini"));
  const QString stage = addons + QStringLiteral(".import-XyZ123/");
  QDir().mkpath(stage);
  ASSERT_TRUE(markAsImport(stage));
  // A staged file is named after its manifest entry. Number 4 is absent because it counts as moved
  // into place: textures/iv_0.dat is entry 4, after the descriptor, the XML file and 2 presets.
  for (int i : {0, 1, 2, 3, 5, 6}) ASSERT_TRUE(WriteText(stage + QString::number(i), "staged"));
  ASSERT_TRUE(WriteText(stage + QStringLiteral("manifest"), manifest));
  // The installed file goes aside as old4, old plus the entry number, which is where the undo
  // finds it again.
  ASSERT_TRUE(QFile::rename(addons + QStringLiteral("textures/iv_0.dat"), stage + QStringLiteral("old4")));
  ASSERT_TRUE(WriteText(addons + QStringLiteral("textures/iv_0.dat"), "second version"));
  // A texture the second version added, moved in without an older file.
  QSettings staged(stage + QStringLiteral("manifest"), QSettings::IniFormat);
  // The installed version has entries 0 to 6, so the added texture is number 7. It has neither a
  // staged file nor an old7, so the undo must delete it and has nothing to restore.
  staged.setValue(QStringLiteral("Amount"), 8);
  staged.setValue(QStringLiteral("name7"), QStringLiteral("textures/iv_new.dat"));
  staged.sync();
  ASSERT_TRUE(WriteText(addons + QStringLiteral("textures/iv_new.dat"), "new"));
  CleanUp();
  EXPECT_EQ(Tree(addons), installed);
  EXPECT_EQ(ReadAll(addons + QStringLiteral("textures/iv_0.dat")), QByteArray(100, 'x'));
  EXPECT_TRUE(Load()[0].loaded);

  // Cut short after the manifest went into place: the import was complete,
  // and what it moved aside is dropped with the folder.
  QDir().mkpath(stage);
  ASSERT_TRUE(markAsImport(stage));
  // This time there is no staged manifest, which marks the import as complete: old4 must be
  // dropped and not moved back over the installed texture.
  ASSERT_TRUE(WriteText(stage + QStringLiteral("old4"), "older"));
  CleanUp();
  EXPECT_EQ(Tree(addons), installed);

  // The same folder without the mark, with a manifest that names an
  // installed file: nothing is read from it, nothing removed.
  QDir().mkpath(stage);
  ASSERT_TRUE(WriteText(stage + QStringLiteral("manifest"), manifest));
  ASSERT_TRUE(WriteText(stage + QStringLiteral("old4"), "mine"));
  // This list includes the files in the unmarked folder, so their survival is checked too.
  const QStringList withForeign = Tree(addons);
  CleanUp();
  EXPECT_EQ(Tree(addons), withForeign);
  EXPECT_EQ(ReadAll(stage + QStringLiteral("old4")), QByteArray("mine"));
  ASSERT_TRUE(QDir(stage).removeRecursively());
  EXPECT_EQ(QDir(addons).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"settings", "textures", "xml"}));
}

TEST_F(AddonFolderTest, RemovalFollowsNoPathOutOfTheAddonFolder) {
  QDir().mkpath(addons);
  ASSERT_TRUE(WriteText(addons + QStringLiteral("x.praddon"), "[Addon]\n"));
  ASSERT_TRUE(QFile::link(root + QStringLiteral("outside"), addons + QStringLiteral("out")));
  // Five flagged entries: the descriptor itself and four ways to the canary, by .., by its full
  // path, through the link and behind a foreign Addons folder. Only the first may be followed. The
  // removal still succeeds, and TearDown checks the canary.
  ASSERT_TRUE(WriteText(addons + QStringLiteral("x.ini"),
                        ("[General]\nAmount=5\nname0=x.praddon\nremove0=true\nname1=../outside/canary.txt\nremove1=true\n"
                         "name2=" + canary + "\nremove2=true\nname3=out/canary.txt\nremove3=true\n"
                         "name4=C:/Windows/Addons/../../outside/canary.txt\nremove4=true\n")
                            .toUtf8()));
  EXPECT_TRUE(RemoveAddon(addons, QStringLiteral("x.praddon")));
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("x.praddon")));
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("x.ini")));
  QFile::remove(addons + QStringLiteral("out"));
}

}  // namespace

// The add-on folder swapped again and again with a link to another folder
// holding a folder of an import's staging name without the mark, with a
// file of the photographer's in it, while the start clears an import cut
// short: the mark is read and the staging folder removed through one
// descriptor of the add-on folder, so the other folder's stays whole in
// every round. Without the swap the import's own folder goes.
TEST_F(AddonFolderTest, AStartRemovesNothingThroughTheAddonFolderSwappedWithALink) {
  // The trailing slash is cut off because the folder and the link change places under these names,
  // and a path ending in a slash would lead through the link.
  const QString folder = addons.chopped(1);
  const QString link = root + QStringLiteral("lnk"), victim = root + QStringLiteral("victim");
  const QString precious = victim + QStringLiteral("/.import-abcdef/precious.txt");
  // Keeps the add-on folder from becoming empty, as the clean-up removes an empty one and the swap
  // needs it in each round.
  ASSERT_TRUE(WriteText(addons + QStringLiteral("keep.txt"), "keeps the folder"));
  ASSERT_TRUE(WriteText(precious, "the user's"));
  ASSERT_TRUE(QFile::link(victim, link));
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  // An open descriptor stays with the folder itself whatever its name becomes, so the path built
  // from it reaches the real staging folder in each round, whichever way the names stand.
  const int real = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(real, 0);
  const QString own = QStringLiteral("/proc/self/fd/%1/.import-abcdef").arg(real);
  const auto leaveCutImport = [&] {
    ASSERT_TRUE(QDir().mkpath(own));
    const QString stage = canonical + QStringLiteral("/.import-abcdef");
    MP_WriteStagingMark(own, {QLatin1String(kAddonImportKind), canonical, stage});
    ASSERT_TRUE(WriteText(own + QStringLiteral("/0"), "staged"));
  };
  int lost = 0;
  // The swap runs beside the clean-up, so one round proves little; many rounds give the two a
  // chance to meet at different steps.
  for (int round = 0; round < 60; ++round) {
    leaveCutImport();
    {
      const TestSupport::FolderSwap swap(folder, link);
      ASSERT_TRUE(swap.running()) << "the folders could not be swapped";
      CleanUp();
    }
    if (!QFileInfo::exists(precious)) {
      // The file is written again after a loss, so each round starts alike and the count covers
      // all rounds rather than stopping at the first.
      ++lost;
      ASSERT_TRUE(WriteText(precious, "the user's"));
    }
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(Tree(victim), QStringList{QStringLiteral(".import-abcdef/precious.txt")});
  // The counter-check: with no swap the same marked folder is removed, so the rounds above did not
  // pass merely because the clean-up ignores it.
  leaveCutImport();
  CleanUp();
  EXPECT_FALSE(QFileInfo::exists(own));
  EXPECT_EQ(Tree(addons), QStringList{QStringLiteral("keep.txt")});
  ::close(real);
}
