// What a writer stages is proven its own: a kill at any moment leaves only
// what the next start's clean-up can prove and remove, and names alone
// prove nothing.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <csignal>
#include <functional>

#include "engine/core/checked_save_file.h"
#include "engine/core/staging_mark.h"
#include "tests/support/fixtures/staging_home.h"

namespace {

using TestSupport::TreeOf;

void put(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray text(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class StagingMarkTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home.isValid()); }
  TestSupport::StagingHome home;
};

TEST_F(StagingMarkTest, TheTextNamesTheProgramAndNothingElseReadsAsOne) {
  // A name with markup, a line break and letters beyond ASCII survives.
  const SStagingRecord record{QStringLiteral("file"), QStringLiteral("/x/<h1>a\nb ä.ini"),
                              QStringLiteral("/x/<h1>a\nb ä.ini.Ab12Cd")};
  const std::optional<SStagingRecord> back = MP_ParseStagingText(MP_StagingText(record));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kind, record.kind);
  EXPECT_EQ(back->target, record.target);
  EXPECT_EQ(back->staged, record.staged);

  const QByteArray good = MP_StagingText(record);
  const QByteArray foreign[] = {
      "",
      "Lumivane 10 staging\n",
      "Lumivane 9 staging\nkind=file\ntarget=/a\nstaged=/a.x\n",
      "Lumivane 10 staging\nkind=file\ntarget=/a\nstaged=/a.x",          // cut short
      "Lumivane 10 staging\nkind=file\ntarget=/a\nstaged=/a.x\nmore\n",  // longer
      "Lumivane 10 staging\ntarget=/a\nkind=file\nstaged=/a.x\n",        // another order
      "Lumivane 10 staging\nkind=\ntarget=/a\nstaged=/a.x\n",            // no kind
      "Lumivane 10 staging\nkind=file\ntarget=/a\nstaged=\n",            // no item
      good.left(good.size() - 3),
  };
  for (const QByteArray &bytes : foreign) {
    SCOPED_TRACE(bytes.toStdString());
    EXPECT_FALSE(MP_ParseStagingText(bytes));
  }
}

// Each writer is killed in the middle of its work: the next start removes
// what it left, and the file it was writing keeps its old content.
TEST_F(StagingMarkTest, AKilledWriterLeavesNothingTheNextStartDoesNotRemove) {
  const QString settings = home.data() + QStringLiteral("/settings.ini");
  struct Case {
    const char *writer;
    std::function<void()> work;
  };
  const Case cases[] = {
      {"a checked file write",
       [&] {
         CheckedSaveFile file(settings);
         if (file.open()) file.write(QByteArray("new, cut"));
         file.flush();
         std::raise(SIGKILL);
       }},
      {"a settings file built in the temporary folder",
       [&] {
         WriteSettingsAtomically(settings, [](QSettings &values) {
           values.setValue(QStringLiteral("Key"), 7);
           values.sync();
           std::raise(SIGKILL);
         });
       }},
      {"a staging folder beside its target",
       [&] {
         const CStagingFolder staging(home.data() + QStringLiteral("/.saving-XXXXXX"), QStringLiteral("series"),
                                      home.data());
         put(staging.filePath(QStringLiteral("CMap0000.dat")), "staged");
         std::raise(SIGKILL);
       }},
      {"a scratch folder",
       [&] {
         const CScratchFolder scratch;
         put(scratch.filePath(QStringLiteral("pictures")), QByteArray(4096, 'p'));
         std::raise(SIGKILL);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.writer);
    put(settings, "old");
    const QStringList dataBefore = TreeOf(home.data());
    ASSERT_TRUE(TestSupport::RunKilled(c.work));
    // The kill left something behind, announced in the register.
    EXPECT_NE(TreeOf(home.data()) + TreeOf(home.temp()), dataBefore);
    EXPECT_FALSE(MP_StagingEntries().isEmpty());

    EXPECT_GE(MP_RemoveAbandonedStaging(), 1);
    EXPECT_EQ(text(settings), "old");
    EXPECT_EQ(TreeOf(home.temp()), QStringList());
    EXPECT_EQ(TreeOf(home.data()), (QStringList{QStringLiteral(".lmvStaging/"), QStringLiteral("settings.ini")}));
    EXPECT_EQ(MP_RemoveAbandonedStaging(), 0);
  }
}

// The register and marks of others, or names that only look alike, make
// nothing go: only the entries themselves are dropped.
TEST_F(StagingMarkTest, NamesAndForeignRecordsProveNothing) {
  const QString data = home.data();
  put(data + QStringLiteral("/Photo.jpg.Backup"), "mine 1");
  put(data + QStringLiteral("/notes.txt"), "mine 2");
  put(data + QStringLiteral("/notes.txt.backup"), "mine 3");
  put(data + QStringLiteral("/.saving-Ab12Cd/CMap0000.dat"), "mine 4");
  // A folder whose "mark" names another kind or another item.
  put(data + QStringLiteral("/album/pic.tif"), "mine 5");
  ASSERT_TRUE(MP_WriteStagingMark(data + QStringLiteral("/album"),
                                  {QStringLiteral("series"), data, data + QStringLiteral("/other")}));
  // A folder with a text that is not a mark at all.
  put(data + QStringLiteral("/trip/.lmvStaged"), "not a mark");
  put(data + QStringLiteral("/trip/a.jpg"), "mine 6");
  const QStringList before = TreeOf(data);

  // Entries that name them: a file entry for a folder, a folder entry for a
  // file, entries for the look-alikes, for a link.
  ASSERT_TRUE(QFile::link(data + QStringLiteral("/notes.txt"), data + QStringLiteral("/link.txt")));
  const QStringList named = {QStringLiteral("/album"), QStringLiteral("/trip"), QStringLiteral("/.saving-Ab12Cd"),
                             QStringLiteral("/link.txt")};
  for (const QString &name : named) {
    ASSERT_FALSE(MP_RegisterStaging({QStringLiteral("file"), data, data + name}).isEmpty());
    ASSERT_FALSE(MP_RegisterStaging({QStringLiteral("series"), data, data + name}).isEmpty());
  }
  ASSERT_FALSE(MP_RegisterStaging({QStringLiteral("scratch"), data, data + QStringLiteral("/Photo.jpg.Backup")}).isEmpty());

  EXPECT_EQ(MP_RemoveAbandonedStaging(), 0);
  QStringList after = TreeOf(data);
  after.removeAll(QStringLiteral("link.txt"));
  QStringList expected = before + QStringList{QStringLiteral(".lmvStaging/")};
  expected.sort();
  EXPECT_EQ(after, expected) << after.join(u' ').toStdString();
  EXPECT_TRUE(MP_StagingEntries().isEmpty());
  EXPECT_EQ(text(data + QStringLiteral("/Photo.jpg.Backup")), "mine 1");
  EXPECT_EQ(text(data + QStringLiteral("/notes.txt.backup")), "mine 3");
  EXPECT_EQ(text(data + QStringLiteral("/.saving-Ab12Cd/CMap0000.dat")), "mine 4");
  EXPECT_EQ(text(data + QStringLiteral("/album/pic.tif")), "mine 5");
  EXPECT_EQ(text(data + QStringLiteral("/trip/a.jpg")), "mine 6");
  EXPECT_TRUE(QFileInfo(data + QStringLiteral("/link.txt")).isSymLink());
}

TEST_F(StagingMarkTest, AFinishedWriteLeavesNoEntryNoMarkAndNoTemporaryFile) {
  const QString target = home.data() + QStringLiteral("/window.ini");
  ASSERT_TRUE(WriteFileAtomically(target, "a=1\n"));
  ASSERT_TRUE(WriteSettingsAtomically(target, [](QSettings &values) { values.setValue(QStringLiteral("b"), 2); }));
  {
    CheckedSaveFile cancelled(target);
    ASSERT_TRUE(cancelled.open());
    ASSERT_TRUE(cancelled.write(QByteArray("dropped")));
    EXPECT_EQ(MP_StagingEntries().size(), 1);
    cancelled.cancel();
  }
  {
    const CStagingFolder staging(home.data() + QStringLiteral("/x-XXXXXX"), QStringLiteral("series"), target);
    ASSERT_TRUE(staging.isValid());
    EXPECT_TRUE(QFileInfo::exists(staging.filePath(QLatin1String(kStagingMarkName))));
    EXPECT_TRUE(MP_IsStagedFolder(staging.path(), QStringLiteral("series"), QStringLiteral("window.ini")));
  }
  EXPECT_TRUE(MP_StagingEntries().isEmpty());
  EXPECT_EQ(TreeOf(home.data()), (QStringList{QStringLiteral(".lmvStaging/"), QStringLiteral("window.ini")}));
  EXPECT_EQ(TreeOf(home.temp()), QStringList());
  EXPECT_EQ(QSettings(target, QSettings::IniFormat).value(QStringLiteral("b")).toInt(), 2);
}

}  // namespace
