/*
 * Checks how HDRStatistic keeps its counters in memory and in statistic.ini. A test builds a store
 * on a temporary folder, changes counters with add() and compares two sides: counter() tells what
 * the store holds, and a separate QSettings object or a second store tells what reached the disk.
 * Removing the file before a call to add() shows whether that call wrote it. Damaged files, a path
 * that cannot be written and two threads counting at once are covered as well.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

#include <thread>

#include "services/hdr_statistic.h"

namespace {

class StatisticStore : public ::testing::Test {
 protected:
  // This subfolder does not exist when a test starts, so the store has to create it before it can
  // write the file.
  QString folder() const { return dir.path() + QStringLiteral("/Lumivane 10/"); }
  QString file() const { return folder() + QStringLiteral("statistic.ini"); }

  // Creates the folder first, because QFile does not create missing directories. A failed
  // assertion in here leaves only this helper, not the test that called it.
  void writeFile(const QByteArray &content) {
    QDir().mkpath(folder());
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  }
  // The value the file holds for key, read by a fresh settings object.
  QVariant stored(const QString &key) const { return QSettings(file(), QSettings::IniFormat).value(key); }

  QTemporaryDir dir;
};

TEST_F(StatisticStore, FirstConstructionWritesHeaderAndAllCountersAtZero) {
  ASSERT_FALSE(QFileInfo::exists(file()));
  HDRStatistic store(folder());
  ASSERT_TRUE(QFileInfo::exists(file()));

  QSettings settings(file(), QSettings::IniFormat);
  // The 110 keys are the title, five version entries and the 104 counters. A new counter changes
  // both numbers, here and in the tests further down.
  EXPECT_EQ(settings.allKeys().size(), 110);
  EXPECT_EQ(settings.value("Title").toString(), "This values are generated for support and debug purposes.");
  EXPECT_EQ(settings.value("VERSION_FAMILY").toString(), "Lumivane");
  EXPECT_EQ(settings.value("VERSION").toInt(), 200);
  EXPECT_EQ(settings.value("VERSION_MAJOR").toInt(), 10);
  EXPECT_EQ(settings.value("VERSION_MINOR").toInt(), 31);
  EXPECT_EQ(settings.value("VERSION_BUILD").toInt(), 3926);
  const QStringList keys = HDRStatistic::counterKeys();
  ASSERT_EQ(keys.size(), 104);
  for (const QString &key : keys) {
    EXPECT_TRUE(key.startsWith("m_i")) << key.toStdString();
    // Compared as text on purpose: toInt() would also give 0 for a missing key or for text that is
    // not a number.
    EXPECT_EQ(settings.value(key).toString(), "0") << key.toStdString();
  }
  EXPECT_EQ(keys.first(), "m_iProgramStarted");
  EXPECT_EQ(keys.last(), "m_iHDRstyleSaved");

  // The main window's start-up count.
  store.add("m_iProgramStarted", 1);
  // The store is still alive here, so the value must have been written by add() itself and not on
  // destruction.
  EXPECT_EQ(stored("m_iProgramStarted").toInt(), 1);
  EXPECT_EQ(HDRStatistic(folder()).counter("m_iProgramStarted"), 1);
}

// Whether add() wrote the file is seen by removing the file first.
struct MaximumCase {
  const char *key;
  int held;
  int amount;
  int expected;
  bool writes;
};

// These counters keep the largest amount they were given instead of a sum. Holding 5 and given 7
// they become 7 and the file is written; given 7 again, or a smaller or negative amount, nothing
// changes and no file is written.
TEST_F(StatisticStore, MaximumCountersKeepTheRecordAndWriteOnlyOnANewOne) {
  const MaximumCase cases[] = {
      {"m_iSeriesHighestImageAmount", 9, 7, 9, false},
      {"m_iSeriesHighestImageAmount", 5, 7, 7, true},
      {"m_iSeriesHighestImageAmount", 7, 7, 7, false},
      {"m_iLargestImageLoaded", 24000000, -5, 24000000, false},
      {"m_iHighestPPCalcTime", 0, 1500, 1500, true},
      {"m_iHighestPPCalcTime", 0, -1, 0, false},
  };
  for (const MaximumCase &c : cases) {
    SCOPED_TRACE(std::string(c.key) + " holding " + std::to_string(c.held) + " given " + std::to_string(c.amount));
    // Each case needs a store that starts at 0. With the file of the first case left in place the
    // second would start from 9, and its held value of 5 would never be taken.
    QFile::remove(file());
    HDRStatistic store(folder());
    store.add(c.key, c.held);
    ASSERT_EQ(store.counter(c.key), c.held);
    // The constructor has written the file by now, even when the held value is 0, so the removal
    // must succeed. Whatever exists after the next add() was written by it.
    ASSERT_TRUE(QFile::remove(file()));

    store.add(c.key, c.amount);
    EXPECT_EQ(store.counter(c.key), c.expected);
    EXPECT_EQ(QFileInfo::exists(file()), c.writes);
    if (c.writes) {
      EXPECT_EQ(stored(c.key).toInt(), c.expected);
    }
  }
}

TEST_F(StatisticStore, SumsAddSignedAmounts) {
  HDRStatistic store(folder());
  store.add("m_iWindowsResetted", 1);
  store.add("m_iWindowsResetted", -1);
  store.add("m_iWindowsResetted", -1);
  EXPECT_EQ(store.counter("m_iWindowsResetted"), -1);
  EXPECT_EQ(stored("m_iWindowsResetted").toInt(), -1);

  // A sum never wraps round into the other sign.
  store.add("m_iExifViewed", 2147483647);
  // The counter already holds the largest int, so the sum stays there instead of becoming
  // negative.
  store.add("m_iExifViewed", 1);
  EXPECT_EQ(store.counter("m_iExifViewed"), 2147483647);
}

// An unknown name changes no counter, yet the call still writes the complete file. This differs
// from a maximum counter that gets no new record, where the write is skipped.
TEST_F(StatisticStore, NamesMatchExactlyAndUnknownNamesStillRewriteTheFile) {
  HDRStatistic store(folder());
  // Wrong case, a trailing blank, a missing prefix, a foreign name and an empty one: none may be
  // matched loosely to a counter.
  const char *notKeys[] = {"m_iexifviewed", "m_iExifViewed ", "ExifViewed", "0411_FotofilmChanged", ""};
  for (const char *name : notKeys) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(QFile::remove(file()));
    store.add(name, 1);
    EXPECT_TRUE(QFileInfo::exists(file()));
    for (const QString &key : HDRStatistic::counterKeys()) ASSERT_EQ(store.counter(key), 0) << key.toStdString();
    QSettings settings(file(), QSettings::IniFormat);
    EXPECT_EQ(settings.allKeys().size(), 110);
  }
  // Starts as true so that the false below must come from the call. The returned 0 alone cannot
  // tell an unknown name from a counter that stands at 0.
  bool known = true;
  EXPECT_EQ(store.counter("m_iexifviewed", &known), 0);
  EXPECT_FALSE(known);
  store.add("m_iExifViewed", 1);
  EXPECT_EQ(store.counter("m_iExifViewed", &known), 1);
  EXPECT_TRUE(known);
}

// Only whole numbers that fit an int are taken over. 4.5 is not cut to 4 and 99999999999 is not
// limited to the largest int; both become 0, as text does.
TEST_F(StatisticStore, ReadsStoredValuesAndTreatsNonNumbersAsZero) {
  writeFile(
      "[General]\n"
      "m_iHelpOpened=abc\n"
      "m_iExifViewed=12\n"
      "m_iAboutOpened=-3\n"
      "m_iOptionsOpened=4.5\n"
      "m_iBenchmarkOpened=99999999999\n"
      "m_iSomethingElse=7\n");
  HDRStatistic store(folder());
  EXPECT_EQ(store.counter("m_iHelpOpened"), 0);
  EXPECT_EQ(store.counter("m_iExifViewed"), 12);
  EXPECT_EQ(store.counter("m_iAboutOpened"), -3);
  EXPECT_EQ(store.counter("m_iOptionsOpened"), 0);
  EXPECT_EQ(store.counter("m_iBenchmarkOpened"), 0);
  EXPECT_EQ(store.counter("m_iHistogramViewed"), 0);  // missing key

  // The construction wrote every key back, the missing one included.
  EXPECT_EQ(stored("m_iHelpOpened").toString(), "0");
  EXPECT_EQ(stored("m_iHistogramViewed").toString(), "0");
  EXPECT_EQ(stored("m_iAboutOpened").toInt(), -3);
  EXPECT_EQ(stored("m_iSomethingElse").toInt(), 7);  // not ours, left alone
}

// The readable entry stands ahead of the broken lines and the block of zero bytes, and its 5 must
// survive. The next count makes it 6 and leaves a file that holds every counter again.
TEST_F(StatisticStore, GarbledFileKeepsWhatCanBeReadAndIsRewritten) {
  QByteArray garbage("m_iExifViewed=5\n\x01\x02\xff\xfe\x80 ==\n[broken\n=\nm_iHelpOpened=\"unterminated\n");
  garbage.append(QByteArray(3000, '\0'));
  writeFile(garbage);
  HDRStatistic store(folder());
  EXPECT_EQ(store.counter("m_iExifViewed"), 5);
  EXPECT_EQ(store.counter("m_iHelpOpened"), 0);

  store.add("m_iExifViewed", 1);
  QSettings settings(file(), QSettings::IniFormat);
  EXPECT_EQ(settings.value("m_iExifViewed").toInt(), 6);
  for (const QString &key : HDRStatistic::counterKeys()) EXPECT_TRUE(settings.contains(key)) << key.toStdString();
}

TEST_F(StatisticStore, UnwritableFileKeepsCountingInMemory) {
  // A folder in place of the file can be neither read nor written.
  ASSERT_TRUE(QDir().mkpath(file()));
  HDRStatistic store(folder());
  store.add("m_iExifViewed", 2);
  store.add("m_iExifViewed", 3);
  EXPECT_EQ(store.counter("m_iExifViewed"), 5);
  // The failed writes must not have removed the folder or put a file in its place.
  EXPECT_TRUE(QFileInfo(file()).isDir());
}

// The inode number identifies the file behind the name. Writing in place would keep it, while a
// new file that is renamed over the old one brings its own, since both exist at the same time for
// a moment.
TEST_F(StatisticStore, WritesReplaceTheFileInsteadOfOverwritingItInPlace) {
  HDRStatistic store(folder());
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &before), 0);
  store.add("m_iExifViewed", 1);
  struct stat after {};
  ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &after), 0);
  // A new file took the old one's name: a reader never sees a half-written file.
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(stored("m_iExifViewed").toInt(), 1);
}

// Both threads raise the same sum, so a lost update would leave it below 300. Each also drives a
// maximum counter of its own with rising values, which makes nearly every call write the file.
TEST_F(StatisticStore, ConcurrentCountsAreExactAndTheFileStaysReadable) {
  HDRStatistic store(folder());
  constexpr int kAdds = 150;
  auto gui = [&] {
    for (int i = 0; i < kAdds; ++i) {
      store.add("m_iExifViewed", 1);
      store.add("m_iHighestPPCalcTime", i);
      // Builds a report in every 25th round, so that reading all counters also happens while the
      // other thread is writing.
      if (i % 25 == 0) (void)store.reportHtml().size();
    }
  };
  auto batch = [&] {
    for (int i = 0; i < kAdds; ++i) {
      store.add("m_iExifViewed", 1);
      store.add("m_iLargestImageLoaded", 1000 * i);
    }
  };
  std::thread a(gui);
  std::thread b(batch);
  a.join();
  b.join();

  EXPECT_EQ(store.counter("m_iExifViewed"), 2 * kAdds);
  EXPECT_EQ(store.counter("m_iHighestPPCalcTime"), kAdds - 1);
  // The last round passes i = 149, so the record is 149000.
  EXPECT_EQ(store.counter("m_iLargestImageLoaded"), 1000 * (kAdds - 1));
  QSettings settings(file(), QSettings::IniFormat);
  EXPECT_EQ(settings.status(), QSettings::NoError);
  EXPECT_EQ(settings.allKeys().size(), 110);
  EXPECT_EQ(settings.value("m_iExifViewed").toInt(), 2 * kAdds);
  EXPECT_EQ(HDRStatistic(folder()).counter("m_iExifViewed"), 2 * kAdds);
}

}  // namespace
