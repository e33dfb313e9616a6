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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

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
    EXPECT_FALSE(MP_ParseStagingEntry(bytes));
  }

  // An entry reads with the item's identity or, as earlier versions wrote
  // it, without; a mark never holds one.
  const SStagingItem item{66306, 18446744073709551615ull, 1000, std::nullopt};
  const QByteArray bound = MP_StagingText(record, item);
  const std::optional<SStagingEntry> entry = MP_ParseStagingEntry(bound);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->record.staged, record.staged);
  ASSERT_TRUE(entry->item);
  EXPECT_EQ(entry->item->device, item.device);
  EXPECT_EQ(entry->item->inode, item.inode);
  EXPECT_EQ(entry->item->owner, item.owner);
  EXPECT_FALSE(entry->item->birth);
  EXPECT_FALSE(MP_ParseStagingText(bound));
  // With the item's birth time, as the writers record it now.
  const std::optional<SStagingEntry> born =
      MP_ParseStagingEntry(MP_StagingText(record, SStagingItem{1, 2, 3, -1234567890123456789ll}));
  ASSERT_TRUE(born && born->item && born->item->birth);
  EXPECT_EQ(*born->item->birth, -1234567890123456789ll);
  const std::optional<SStagingEntry> old = MP_ParseStagingEntry(good);
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->item);
  const QByteArray badItems[] = {"item=1,2\n", "item=1,2,3,4,5\n", "item=1,x,3\n", "item=-1,2,3\n", "item=1,2,3",
                                 "item=1,2,3\nitem=1,2,3\n", "items=1,2,3\n", "item=1,2,99999999999\n"};
  for (const QByteArray &line : badItems) {
    SCOPED_TRACE(line.toStdString());
    EXPECT_FALSE(MP_ParseStagingEntry(good + line));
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
// removes it. With anything else in it, it is not provably the writer's;
// nor is a folder made before its entry, empty or not.
TEST_F(StagingMarkTest, AFolderWhoseMarkWasCutShortGoesOnlyWithNothingElseInIt) {
  const QString folder = home.data() + QStringLiteral("/.saving-Ab12Cd");
  const SStagingRecord record{QStringLiteral("series"), home.data(), folder};
  const QByteArray mark = MP_StagingText(record);
  struct Case {
    const char *state;
    std::optional<QByteArray> mark;
    bool other;
    bool before;  // made before its entry
    bool removed;
  };
  const Case cases[] = {
      {"empty", std::nullopt, false, false, true},
      {"mark of no byte", QByteArray(), false, false, true},
      {"mark cut in its header", mark.left(7), false, false, true},
      {"mark cut before its last byte", mark.chopped(1), false, false, true},
      {"whole mark and a staged file", mark, true, false, true},
      {"cut mark and a file", mark.chopped(1), true, false, false},
      {"a file alone", std::nullopt, true, false, false},
      {"the start of another folder's mark",
       MP_StagingText({QStringLiteral("series"), home.data(), folder + QStringLiteral("x")}).chopped(1), false, false,
       false},
      {"empty, made before its entry", std::nullopt, false, true, false},
      {"whole mark and a file, made before its entry", mark, true, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.state);
    // As a writer does: the entry first, then the folder (or, planted, the
    // other way round).
    if (c.before) {
      ASSERT_TRUE(QDir().mkdir(folder));
      TestSupport::LetTheClockStep();
    }
    ASSERT_FALSE(MP_RegisterStaging(record).isEmpty());
    if (!c.before) {
      ASSERT_TRUE(QDir().mkdir(folder));
    }
    if (c.mark) put(folder + QLatin1Char('/') + QLatin1String(kStagingMarkName), *c.mark);
    if (c.other) put(folder + QStringLiteral("/CMap0000.dat"), "data");
    EXPECT_EQ(MP_RemoveAbandonedStaging(), c.removed ? 1 : 0);
    EXPECT_EQ(QFileInfo::exists(folder), !c.removed);
    EXPECT_TRUE(MP_StagingEntries().isEmpty());
    QDir(folder).removeRecursively();
  }
}

// The items a start took for a writer's by their shape alone: files of the
// photographer's named like a writer's temporary file (inside and outside
// the home), empty folders named like the writers' staging, scratch and
// probe folders, a file a flipped bit in a real entry's random suffix
// names, a file of another user. None of them was made after its entry or
// is of the identity its entry records: each stays byte for byte, while
// the items the writers made, bound to their entries, go.
TEST_F(StagingMarkTest, AnItemIsTakenOnlyWhereItsEntryBindsIt) {
  const QString h = home.home();
  const QString outside = QFileInfo(h).absolutePath() + QStringLiteral("/outside");
  const QString data = home.data();
  const QString temp = home.temp();
  struct Planted {
    QString path;
    const char *content;  // null: an empty folder
  };
  const QList<Planted> planted = {
      {h + QStringLiteral("/Documents/places.sqlite"), "db"},
      {h + QStringLiteral("/Pictures/IMG_0042.jpg.backup"), "photo"},
      {outside + QStringLiteral("/notes.backup"), "notes"},
      {h + QStringLiteral("/Pictures/.saving-abcdef"), nullptr},
      {temp + QStringLiteral("/lumivane-empty1"), nullptr},
      {h + QStringLiteral("/Documents/.write_check_abc123"), nullptr},
      {h + QStringLiteral("/Pictures/a.jpg"), "photo a"},
  };
  for (const Planted &p : planted)
    p.content ? put(p.path, p.content) : (void)QDir().mkpath(p.path);
  const auto entry = [&](const QString &name, const QByteArray &text) {
    put(data + QStringLiteral("/.lmvStaging/") + name + QStringLiteral(".entry"), text);
  };
  // A real write of a.jpg killed, with a flipped bit in its entry's random
  // suffix naming a file of the photographer's made before the entry.
  ASSERT_TRUE(TestSupport::RunKilled([&] {
    CheckedSaveFile file(h + QStringLiteral("/Pictures/a.jpg"));
    if (file.open()) file.write(QByteArray("half"));
    file.flush();
    std::raise(SIGKILL);
  }));
  const QList<SStagingEntry> real = MP_StagingEntries();
  ASSERT_EQ(real.size(), 1);
  ASSERT_TRUE(real.first().item);
  // A letter changes its case, a digit stays a digit: still a random name.
  QString flipped = real.first().record.staged;
  const char16_t last = flipped.back().unicode();
  flipped.back() = QChar(last ^ (last >= u'0' && last <= u'9' ? 0x01 : 0x20));
  put(flipped, "mine, flipped");
  ASSERT_TRUE(QFile::remove(real.first().path));
  entry(QStringLiteral("flip"), MP_StagingText({QStringLiteral("file"), real.first().record.target, flipped},
                                               real.first().item));
  // A file made after its entry, but owned by another user (only the
  // superuser can make one).
  const QString foreign = h + QStringLiteral("/Pictures/b.jpg.Qr12St");
  const bool superuser = ::geteuid() == 0;
  TestSupport::LetTheClockStep();

  const auto shaped = [&](const char *name, const char *kind, const QString &target, const QString &staged) {
    entry(QLatin1String(name), MP_StagingText({QLatin1String(kind), target, staged}));
  };
  shaped("s1", "file", h + "/Documents/places", h + "/Documents/places.sqlite");
  shaped("s2", "file", h + "/Pictures/IMG_0042.jpg", h + "/Pictures/IMG_0042.jpg.backup");
  shaped("s3", "file", outside + "/notes", outside + "/notes.backup");
  shaped("s4", "series", h + "/Pictures", h + "/Pictures/.saving-abcdef");
  shaped("s5", "scratch", temp + "/lumivane-empty1", temp + "/lumivane-empty1");
  shaped("s6", "probe", h + "/Documents/.write_check_abc123", h + "/Documents/.write_check_abc123");
  if (superuser) {
    shaped("u1", "file", h + "/Pictures/b.jpg", foreign);
    put(foreign, "another user's");
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 4242, 4242), 0);
  }
  // A bound item replaced by another file of its name after the binding.
  const QString replaced = h + QStringLiteral("/Pictures/c.jpg.Uv34Wx");
  const SStagingRecord replacedRecord{QStringLiteral("file"), h + QStringLiteral("/Pictures/c.jpg"), replaced};
  const QString replacedEntry = MP_RegisterStaging(replacedRecord);
  put(replaced, "the writer's");
  ASSERT_TRUE(MP_BindStagingItem(replacedEntry, replacedRecord));
  ASSERT_TRUE(QFile::rename(replaced, replaced + QStringLiteral(".moved")));
  put(replaced, "mine, same name");
  ASSERT_TRUE(QFile::remove(replaced + QStringLiteral(".moved")));

  // What the start must still take: an item bound by its identity, and
  // one of an entry without it (a kill before the binding, or an entry of
  // an earlier version) made after its entry.
  const QString bound = data + QStringLiteral("/notes.txt.Ab12Cd");
  const SStagingRecord boundRecord{QStringLiteral("file"), data + QStringLiteral("/notes.txt"), bound};
  const QString boundEntry = MP_RegisterStaging(boundRecord);
  put(bound, "the writer's");
  ASSERT_TRUE(MP_BindStagingItem(boundEntry, boundRecord));
  const QString unbound = data + QStringLiteral("/.saving-Zz99Yy");
  ASSERT_FALSE(MP_RegisterStaging({QStringLiteral("series"), data, unbound}).isEmpty());
  ASSERT_TRUE(QDir().mkdir(unbound));

  const QStringList before = TestSupport::TreeOf(QFileInfo(h).absolutePath());
  EXPECT_EQ(MP_RemoveAbandonedStaging(), 2);
  for (const Planted &p : planted) {
    SCOPED_TRACE(p.path.toStdString());
    if (p.content)
      EXPECT_EQ(text(p.path), p.content);
    else
      EXPECT_TRUE(QFileInfo(p.path).isDir());
  }
  EXPECT_EQ(text(flipped), "mine, flipped");
  EXPECT_EQ(text(replaced), "mine, same name");
  if (superuser) {
    EXPECT_EQ(text(foreign), "another user's");
  }
  QStringList expected = before;
  for (const QString &name : before)
    if (name.contains(QStringLiteral("/.lmvStaging/")) || name.endsWith(QStringLiteral("/notes.txt.Ab12Cd")) ||
        name.endsWith(QStringLiteral("/.saving-Zz99Yy/")))
      expected.removeAll(name);
  expected.append(QFileInfo(h).fileName() + QStringLiteral("/Lumivane 10/.lmvStaging/"));
  expected.sort();
  EXPECT_EQ(TestSupport::TreeOf(QFileInfo(h).absolutePath()).join(u'\n').toStdString(),
            expected.join(u'\n').toStdString());
  EXPECT_TRUE(MP_StagingEntries().isEmpty());
}

// A kill while an entry was written anew with its item's identity leaves
// the new one cut short beside the old one, or the new one whole as the old
// one's twin: the start drops the cut one and takes the item once.
TEST_F(StagingMarkTest, AnEntryCutShortWhileItWasBoundLeavesTheOlderOneToProveTheItem) {
  const QString item = home.data() + QStringLiteral("/notes.txt.Ab12Cd");
  const SStagingRecord record{QStringLiteral("file"), home.data() + QStringLiteral("/notes.txt"), item};
  const QByteArray whole = MP_StagingText(record, SStagingItem{1, 2, 3, std::nullopt});
  const qsizetype itemLine = whole.indexOf("item=");
  for (const qsizetype cut : {itemLine, itemLine + 1, itemLine + 7, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    ASSERT_FALSE(MP_RegisterStaging(record).isEmpty());
    put(item, "the writer's");
    // The rewrite, stopped after `cut` bytes.
    put(home.data() + QStringLiteral("/.lmvStaging/zzzzzz.entry"), whole.left(cut));
    EXPECT_EQ(MP_RemoveAbandonedStaging(), 1);
    EXPECT_FALSE(QFileInfo::exists(item));
    EXPECT_EQ(TestSupport::TreeOf(home.data() + QStringLiteral("/.lmvStaging")), QStringList());
  }
}

// A folder on the way to the items swapped with a link to a victim folder
// while the start cleans up (and, inside staged folders, a sub-folder
// swapped with a link to another victim folder): every removal stays in
// the folder the clean-up looked at, and no file of the victims, which no
// entry names, is touched. Two threads swap in tight loops for the whole
// clean-up; the entries are the writers' own, bound to their items.
TEST_F(StagingMarkTest, AFolderSwappedWithALinkMeanwhileLeadsNoRemovalElsewhere) {
  constexpr int kFiles = 1500;
  constexpr int kFolders = 60;
  const QString race = home.home() + QStringLiteral("/race");
  const QString sub = race + QStringLiteral("/sub");
  const QString victim = home.home() + QStringLiteral("/victim");
  const QString inner = home.home() + QStringLiteral("/victim-inner");
  ASSERT_TRUE(QDir().mkpath(sub));
  ASSERT_TRUE(QFile::link(victim, race + QStringLiteral("/lnk")));
  for (int k = 0; k < 3; ++k) put(inner + QStringLiteral("/p%1.jpg").arg(k), "victim");
  QStringList victims;
  for (int i = 0; i < kFiles; ++i) {
    const QString name = QStringLiteral("v%1").arg(i, 5, 10, QLatin1Char('0'));
    const SStagingRecord record{QStringLiteral("file"), sub + QLatin1Char('/') + name,
                                sub + QLatin1Char('/') + name + QStringLiteral(".abcdef")};
    const QString entry = MP_RegisterStaging(record);
    ASSERT_FALSE(entry.isEmpty());
    put(record.staged, "staged");
    ASSERT_TRUE(MP_BindStagingItem(entry, record));
    victims << name + QStringLiteral(".abcdef");
  }
  std::vector<int> stagedFolders;
  for (int i = 0; i < kFolders; ++i) {
    const QString name = QStringLiteral(".saving-%1").arg(i, 6, 10, QLatin1Char('0'));
    const QString folder = sub + QLatin1Char('/') + name;
    const SStagingRecord record{QStringLiteral("series"), sub, folder};
    const QString entry = MP_RegisterStaging(record);
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(MP_BindStagingItem(entry, record));
    ASSERT_TRUE(MP_WriteStagingMark(folder, record));
    for (int k = 0; k < 3; ++k) put(folder + QStringLiteral("/inner/p%1.jpg").arg(k), "staged");
    ASSERT_TRUE(QFile::link(inner, folder + QStringLiteral("/lnk")));
    // The victim folder holds the same names.
    for (int k = 0; k < 3; ++k)
      put(victim + QLatin1Char('/') + name + QStringLiteral("/inner/p%1.jpg").arg(k), "victim");
    put(victim + QLatin1Char('/') + name + QLatin1Char('/') + QLatin1String(kStagingMarkName), MP_StagingText(record));
    stagedFolders.push_back(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_GE(stagedFolders.back(), 0);
  }
  for (const QString &name : victims) put(victim + QLatin1Char('/') + name, "victim");
  const QStringList victimTree = TestSupport::TreeOf(victim) + TestSupport::TreeOf(inner);

  std::atomic<bool> stop{false};
  std::atomic<int> swaps{0};
  const QByteArray subName = QFile::encodeName(sub), linkName = QFile::encodeName(race + QStringLiteral("/lnk"));
  std::thread outer([&] {
    while (!stop.load(std::memory_order_relaxed))
      if (::renameat2(AT_FDCWD, subName.constData(), AT_FDCWD, linkName.constData(), RENAME_EXCHANGE) == 0) ++swaps;
  });
  std::thread within([&] {
    while (!stop.load(std::memory_order_relaxed))
      for (const int fd : stagedFolders)
        if (::renameat2(fd, "inner", fd, "lnk", RENAME_EXCHANGE) == 0) ++swaps;
  });
  for (int k = 0; k < 5000 && swaps.load() < 100; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const bool swapping = swaps.load() >= 100;
  const int removed = swapping ? MP_RemoveAbandonedStaging() : 0;
  stop = true;
  outer.join();
  within.join();
  for (const int fd : stagedFolders) ::close(fd);
  ASSERT_TRUE(swapping) << "the folders could not be swapped";

  std::printf("removed %d of %d items while the folders were swapped %d times\n", removed, kFiles + kFolders,
              swaps.load());
  EXPECT_EQ(TestSupport::TreeOf(victim) + TestSupport::TreeOf(inner), victimTree);
  for (const QString &name : victims) ASSERT_EQ(text(victim + QLatin1Char('/') + name), "victim") << name.toStdString();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(text(inner + QStringLiteral("/p%1.jpg").arg(k)), "victim");
  // The clean-up did its work meanwhile: removals that reached the folder
  // the writers used went ahead.
  EXPECT_GT(removed, 0);
}

}  // namespace

// A bound item deleted after a kill, and a file of the photographer's made
// later under its name, which ext4 gives the very inode (simulated with an
// entry naming the new file's device, inode and owner where the file system
// hands out another one): its birth time differs, and the start keeps it.
// An entry bound without a birth time (an earlier version's, or one of a
// file system that keeps none) binds nothing either; the writer's own
// item, bound with its birth time, still goes.
TEST_F(StagingMarkTest, AFileMadeLaterUnderABoundItemsNameWithItsInodeStays) {
  const QString target = home.data() + QStringLiteral("/r.jpg"), staged = target + QStringLiteral(".Ab12Cd");
  const SStagingRecord record{QStringLiteral("file"), MP_StagingPath(target), MP_StagingPath(staged)};
  const auto bindWriters = [&] {
    const QString entry = MP_RegisterStaging(record);
    put(staged, "the writer's");
    EXPECT_TRUE(MP_BindStagingItem(entry, record));
    return entry;
  };
  const QString entry = bindWriters();
  const QList<SStagingEntry> entries = MP_StagingEntries();
  ASSERT_EQ(entries.size(), 1);
  ASSERT_TRUE(entries[0].item);
  if (!entries[0].item->birth) GTEST_SKIP() << "the file system keeps no birth times";
  const SStagingItem writers = *entries[0].item;
  // Made a clock step later, after the item went: ext4 hands out the lowest
  // free inode of a group, so the files made meanwhile fill the holes below
  // the item's (kept aside under other names until the user's file has it).
  TestSupport::LetTheClockStep();
  ASSERT_TRUE(QFile::remove(staged));
  struct stat state {};
  QStringList fillers;
  for (int k = 0; k < 20; ++k) {
    put(staged, "the user's own");
    ASSERT_EQ(::lstat(QFile::encodeName(staged).constData(), &state), 0);
    if (state.st_ino == writers.inode) break;
    fillers << home.home() + QStringLiteral("/filler") + QString::number(k);
    ASSERT_TRUE(QFile::rename(staged, fillers.last()));
  }
  if (state.st_ino != writers.inode) put(staged, "the user's own");
  ASSERT_EQ(::lstat(QFile::encodeName(staged).constData(), &state), 0);
  for (const QString &filler : fillers) QFile::remove(filler);
  const bool reused = state.st_ino == writers.inode;
  std::printf("the user's file %s the writer's inode\n", reused ? "got" : "did not get");
  const SStagingItem user{static_cast<quint64>(state.st_dev), static_cast<quint64>(state.st_ino),
                          static_cast<quint32>(state.st_uid), {}};
  struct Case {
    const char *what;
    SStagingItem item;
  };
  const Case cases[] = {
      {"the writer's identity with its birth time", {user.device, user.inode, user.owner, writers.birth}},
      {"the identity without a birth time", user},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.what) + (reused ? ", inode reused" : ", inode simulated"));
    put(entry, MP_StagingText(record, c.item));
    EXPECT_EQ(MP_RemoveAbandonedStaging(), 0);
    EXPECT_EQ(text(staged), "the user's own");
    EXPECT_TRUE(MP_StagingEntries().isEmpty());
  }
  ASSERT_TRUE(QFile::remove(staged));
  bindWriters();
  EXPECT_EQ(MP_RemoveAbandonedStaging(), 1);
  EXPECT_FALSE(QFileInfo::exists(staged));
  EXPECT_TRUE(MP_StagingEntries().isEmpty());
}
