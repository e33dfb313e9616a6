// What a writer stages is proven its own: a kill at any moment leaves only
// what the next start's clean-up can prove and remove, and names alone
// prove nothing.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <csignal>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>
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

// An entry is no proof by itself: a damaged or planted entry, or a real one
// with a flipped bit, names items that are not what a writer of the program
// makes (by path, name, place or kind). Nothing of them is touched; entries
// of the register's format are dropped, unreadable ones left alone, and
// none of them stops the start.
TEST_F(StagingMarkTest, ForgedDamagedAndFlippedEntriesRemoveNothing) {
  const QString h = home.home();
  const QString data = home.data();
  const QString reg = data + QStringLiteral("/.lmvStaging");
  ASSERT_TRUE(QDir().mkpath(reg));
  const auto entry = [&](const QString &name, const QString &kind, const QString &target, const QString &staged) {
    put(reg + QLatin1Char('/') + name + QStringLiteral(".entry"), MP_StagingText({kind, target, staged}));
  };
  // The items: each the photographer's.
  put(h + QStringLiteral("/Documents/thesis.txt"), "thesis");
  put(h + QStringLiteral("/Documents/dotdot.txt"), "dotdot");
  put(h + QStringLiteral("/Documents/rel.txt"), "rel");
  put(h + QStringLiteral("/Elsewhere/inner.txt.Ab12Cd"), "inner");
  ASSERT_TRUE(QFile::link(h + QStringLiteral("/Elsewhere"), data + QStringLiteral("/linkdir")));
  ASSERT_TRUE(QDir().mkpath(h + QStringLiteral("/Pictures/emptydir")));
  put(h + QStringLiteral("/Pictures/forged/c.jpg"), "pic");
  put(h + QStringLiteral("/Pictures/.saving-Ab12Cd/d.jpg"), "pic 2");
  put(h + QStringLiteral("/Pictures/e.jpg"), "pic 3");
  put(h + QStringLiteral("/Pictures/e.jpg.Ab12Cd"), "pic 3, second name");
  ASSERT_TRUE(QFile::link(h + QStringLiteral("/Pictures/e.jpg"), h + QStringLiteral("/Pictures/f.jpg.Ab12Cd")));
  put(h + QStringLiteral("/Pictures/g.jpg.Ab12Cd"), "pic 4");
  ASSERT_EQ(::link(QFile::encodeName(h + QStringLiteral("/Pictures/g.jpg.Ab12Cd")).constData(),
                   QFile::encodeName(h + QStringLiteral("/Pictures/g copy.jpg")).constData()),
            0);
  const auto forge = [&](const QString &folder, const SStagingRecord &record) {
    ASSERT_TRUE(MP_WriteStagingMark(folder, record));
  };
  forge(h + QStringLiteral("/Pictures/forged"),
        {QStringLiteral("series"), h + QStringLiteral("/Pictures/forged"), h + QStringLiteral("/Pictures/forged")});
  forge(h + QStringLiteral("/Pictures/.saving-Ab12Cd"),
        {QStringLiteral("series"), data, h + QStringLiteral("/Pictures/.saving-Ab12Cd")});

  // The six a start once took, one after another.
  entry("e1", "file", h + "/Documents/thesis.txt", h + "/Documents/thesis.txt");
  entry("e2", "file", "x", data + "/../Documents/dotdot.txt");
  entry("e3", "file", "x", "rel.txt");
  entry("e4", "file", data + "/linkdir/inner.txt", data + "/linkdir/inner.txt.Ab12Cd");
  entry("e5", "series", "x", h + "/Pictures/emptydir");
  entry("e6", "series", h + "/Pictures/forged", h + "/Pictures/forged");
  // Right names in the wrong place, of the wrong kind, or not plain files.
  entry("f1", "series", data, h + "/Pictures/.saving-Ab12Cd");
  entry("f2", "file", data + "/e.jpg", h + "/Pictures/e.jpg.Ab12Cd");
  entry("f3", "file", h + "/Pictures/f.jpg", h + "/Pictures/f.jpg.Ab12Cd");
  entry("f4", "file", h + "/Pictures/g.jpg", h + "/Pictures/g.jpg.Ab12Cd");
  entry("f5", "scratch", h + "/Pictures/e.jpg.Ab12Cd", h + "/Pictures/e.jpg.Ab12Cd");
  entry("f6", "unknown", h + "/Pictures/e.jpg", h + "/Pictures/e.jpg.Ab12Cd");
  entry("f7", "file", h + "/Pictures/e.jpg", h + "/Pictures/./e.jpg.Ab12Cd");
  entry("f8", "file", h + QStringLiteral("/Pictures/e.jpg\u0000"), h + QStringLiteral("/Pictures/e.jpg\u0000.Ab12Cd"));
  // Damaged entries: cut, binary, huge, a link, a FIFO.
  const QByteArray good = MP_StagingText({QStringLiteral("file"), h + QStringLiteral("/Pictures/e.jpg"),
                                          h + QStringLiteral("/Pictures/e.jpg.Ab12Cd")});
  put(reg + QStringLiteral("/d1.entry"), good.left(good.size() - 9));
  put(reg + QStringLiteral("/d2.entry"), QByteArray("\x00\xff\x10Lumivane 10 staging\n\x00", 22));
  put(reg + QStringLiteral("/d3.entry"), good + QByteArray(1 << 20, 'x'));
  put(h + QStringLiteral("/elsewhere.entry"), good);
  ASSERT_TRUE(QFile::link(h + QStringLiteral("/elsewhere.entry"), reg + QStringLiteral("/d4.entry")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(reg + QStringLiteral("/d5.entry")).constData(), 0600), 0);

  // A real write killed with its entry's staged path flipped to the target.
  const QString settings = data + QStringLiteral("/settings.ini");
  put(settings, "old");
  ASSERT_TRUE(TestSupport::RunKilled([&] {
    CheckedSaveFile file(settings);
    if (file.open()) file.write(QByteArray("new, cut"));
    file.flush();
    std::raise(SIGKILL);
  }));
  QList<SStagingEntry> real;
  for (const SStagingEntry &e : MP_StagingEntries())
    if (e.record.target == MP_StagingPath(settings)) real.append(e);
  ASSERT_EQ(real.size(), 1);
  ASSERT_TRUE(QFile::remove(real.first().path));
  put(real.first().path, MP_StagingText({QStringLiteral("file"), real.first().record.target, real.first().record.target}));

  const QStringList before = TreeOf(h);
  // Only the entries of the register's format go, and the one cut short.
  QStringList expected = before;
  const QStringList unreadable = {QStringLiteral("d2"), QStringLiteral("d3"), QStringLiteral("d4"),
                                  QStringLiteral("d5")};
  for (const QString &name : before)
    if (name.startsWith(QStringLiteral("Lumivane 10/.lmvStaging/")) && name.endsWith(QStringLiteral(".entry")) &&
        !unreadable.contains(QFileInfo(name).completeBaseName()))
      expected.removeAll(name);
  EXPECT_EQ(MP_RemoveAbandonedStaging(), 0);
  EXPECT_EQ(TreeOf(h).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
  EXPECT_EQ(text(settings), "old");
  EXPECT_EQ(text(h + QStringLiteral("/Documents/thesis.txt")), "thesis");
  EXPECT_EQ(text(h + QStringLiteral("/Pictures/forged/c.jpg")), "pic");
  EXPECT_EQ(text(h + QStringLiteral("/Pictures/e.jpg.Ab12Cd")), "pic 3, second name");
  EXPECT_EQ(text(h + QStringLiteral("/Pictures/g.jpg.Ab12Cd")), "pic 4");
  // A second start reads the damaged ones again, and still takes nothing.
  EXPECT_EQ(MP_RemoveAbandonedStaging(), 0);
}

// A writer stopped between making its folder and the last byte of the
// folder's mark leaves it empty or with the start of the mark: the start
// removes it. With anything else in it, it is not provably the writer's.
TEST_F(StagingMarkTest, AFolderWhoseMarkWasCutShortGoesOnlyWithNothingElseInIt) {
  const QString folder = home.data() + QStringLiteral("/.saving-Ab12Cd");
  const SStagingRecord record{QStringLiteral("series"), home.data(), folder};
  const QByteArray mark = MP_StagingText(record);
  struct Case {
    const char *state;
    std::optional<QByteArray> mark;
    bool other;
    bool removed;
  };
  const Case cases[] = {
      {"empty", std::nullopt, false, true},
      {"mark of no byte", QByteArray(), false, true},
      {"mark cut in its header", mark.left(7), false, true},
      {"mark cut before its last byte", mark.chopped(1), false, true},
      {"whole mark and a staged file", mark, true, true},
      {"cut mark and a file", mark.chopped(1), true, false},
      {"a file alone", std::nullopt, true, false},
      {"the start of another folder's mark",
       MP_StagingText({QStringLiteral("series"), home.data(), folder + QStringLiteral("x")}).chopped(1), false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_TRUE(QDir().mkdir(folder));
    if (c.mark) put(folder + QLatin1Char('/') + QLatin1String(kStagingMarkName), *c.mark);
    if (c.other) put(folder + QStringLiteral("/CMap0000.dat"), "data");
    ASSERT_FALSE(MP_RegisterStaging(record).isEmpty());
    EXPECT_EQ(MP_RemoveAbandonedStaging(), c.removed ? 1 : 0);
    EXPECT_EQ(QFileInfo::exists(folder), !c.removed);
    EXPECT_TRUE(MP_StagingEntries().isEmpty());
    QDir(folder).removeRecursively();
  }
}

}  // namespace
