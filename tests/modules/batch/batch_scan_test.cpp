// The batch folder scan's rules: listing (order, links and special files),
// the file-type and text filters, the size filter, the wave size and the
// choice of series in automatic and fixed grouping.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "modules/batch/batch_scan.h"

namespace {

void touch(const QString &path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
}

QStringList names(const QStringList &paths, const QString &root) {
  QStringList out;
  for (const QString &p : paths) out.append(p.mid(root.size() + 1));
  return out;
}

TEST(BatchScanListing, DescendingCaseInsensitiveOrder) {
  QTemporaryDir dir;
  for (const char *name : {"a.jpg", "B.JPG", "c.Jpg"}) touch(dir.filePath(QString::fromLatin1(name)));
  const QStringList listed = BatchScan::ListFolder(dir.path(), false);
  EXPECT_EQ(names(listed, dir.path()), (QStringList{"c.Jpg", "B.JPG", "a.jpg"}));
  // All three pass "alle Bilder" and keep the order.
  EXPECT_EQ(BatchScan::FilterPaths(listed, 63, QString()), listed);
}

TEST(BatchScanListing, RecursiveListingSkipsLinksLoopsAndSpecialFiles) {
  QTemporaryDir dir, outside;
  const QString root = dir.path();
  ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("sub/deeper")));
  touch(root + QStringLiteral("/top.jpg"));
  touch(root + QStringLiteral("/sub/mid.jpg"));
  touch(root + QStringLiteral("/sub/deeper/low.jpg"));
  touch(outside.filePath(QStringLiteral("escape.jpg")));
  // A loop back to the root, a link out of the tree, a link to a file and a FIFO.
  ASSERT_EQ(::symlink(QFile::encodeName(root).constData(), QFile::encodeName(root + "/sub/loop").constData()), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(root + "/out").constData()), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(root + "/top.jpg").constData(), QFile::encodeName(root + "/link.jpg").constData()),
            0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/pipe.jpg").constData(), 0600), 0);

  EXPECT_EQ(names(BatchScan::ListFolder(root, true), root),
            (QStringList{"top.jpg", "sub/mid.jpg", "sub/deeper/low.jpg"}));
  EXPECT_EQ(names(BatchScan::ListFolder(root, false), root), QStringList{"top.jpg"});
}

TEST(BatchScanListing, RelativeOrMissingFolderListsNothing) {
  EXPECT_TRUE(BatchScan::ListFolder(QString(), true).isEmpty());
  EXPECT_TRUE(BatchScan::ListFolder(QStringLiteral("relative/folder"), false).isEmpty());
  EXPECT_TRUE(BatchScan::ListFolder(QStringLiteral("/no/such/folder/anywhere"), true).isEmpty());
}

TEST(BatchScanFilter, ExtensionGroupsAndTextFilter) {
  struct Case {
    const char *path;
    int mask;
    const char *filter;
    bool accepted;
  };
  const Case cases[] = {
      {"/f/IMG_1.JPG", 1, "", true},
      {"/f/IMG_1.jpeg", 2, "", false},
      {"/f/x.tif32", 2, "", true},
      {"/f/x.PFM", 4, "", true},
      {"/f/x.Cr3", 8, "", true},
      {"/f/x.png", 16, "", true},
      {"/f/x.bmp", 16, "", false},
      {"/f/x.bmp", 63, "", true},  // group 32 only through "alle Bilder"
      {"/f/x.txt", 63, "", false},
      {"/f/img_2.jpg", 63, "/IMG", true},  // the name begins with IMG, any case
      {"/f/my_img.jpg", 63, "/IMG", false},
      {"/f/my_img.jpg", 63, "img", true},
      {"/IMG_folder/x.jpg", 63, "IMG", false},  // only the last component counts
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(BatchScan::PathAccepted(QString::fromLatin1(c.path), BatchScan::ExtensionsForMask(c.mask),
                                      QString::fromLatin1(c.filter)),
              c.accepted);
  }
  EXPECT_EQ(BatchScan::ExtensionsForMask(63).size(), 6 + 3 + 3 + 24 + 1 + 14);
}

TEST(BatchScanFilter, SizeFilterCodes) {
  struct Case {
    int code, w, h;
    bool passes;
  };
  const Case cases[] = {
      {1, 1, 1, true},
      {11, 999, 1000, true},    {11, 1000, 1000, false},  // below 1 MP
      {21, 1000, 1000, true},   {26, 10000, 9999, false}, // at least 100 MP
      {31, 601, 600, true},     {31, 600, 600, false},
      {32, 1200, 600, true},    {32, 1199, 600, false},
      {33, 400, 600, true},     {34, 300, 600, true},   {34, 301, 600, false},
      {41, 600, 400, true},     // S = 1.333 in < 1.9685
      {51, 600, 400, false},
      {41, 600, 591, false},    // S = 1.97 in
      {59, 12000, 11812, true}, // S = 39.373 in >= 39.37008
      {60, 600, 400, false},    {0, 600, 400, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.w << "x" << c.h);
    EXPECT_EQ(BatchScan::SizeFilterPasses(c.code, c.w, c.h), c.passes);
  }
}

TEST(BatchScanWaves, WaveSizeByMatchMode) {
  EXPECT_EQ(BatchScan::LoadWaveSize(1, 8), 32);
  EXPECT_EQ(BatchScan::LoadWaveSize(0, 8), 8);
  EXPECT_EQ(BatchScan::LoadWaveSize(3, 8), 3);
  EXPECT_EQ(BatchScan::LoadWaveSize(19, 64), 19);
}

TEST(BatchScanGrouping, AutomaticThresholdsAndRejection) {
  EXPECT_TRUE(BatchScan::AutomaticGroupingRejects(0.96f));
  EXPECT_TRUE(BatchScan::AutomaticGroupingRejects(0.95f));
  EXPECT_TRUE(BatchScan::AutomaticGroupingRejects(0.009f));
  EXPECT_FALSE(BatchScan::AutomaticGroupingRejects(0.01f));
  EXPECT_FALSE(BatchScan::AutomaticGroupingRejects(0.9f));
  EXPECT_NEAR(BatchScan::AutomaticGroupingThreshold(0.9f, 4), 0.4f, 1e-6f);
  EXPECT_NEAR(BatchScan::AutomaticGroupingThreshold(0.9f, 6), 0.3f, 1e-6f);
  EXPECT_NEAR(BatchScan::AutomaticGroupingThreshold(0.5f, 4), 0.5f, 1e-6f);
  EXPECT_NEAR(BatchScan::AutomaticGroupingThreshold(0.1f, 4), 0.4f, 1e-6f);

  // Mean 0.9: a score just above 0.4 joins, one equal to the threshold opens a new series.
  const float t = BatchScan::AutomaticGroupingThreshold(0.9f, 4);
  EXPECT_EQ(BatchScan::PickAutomaticSeries({t + 0.01f}, t), 0);
  EXPECT_EQ(BatchScan::PickAutomaticSeries({t}, t), -1);
}

TEST(BatchScanGrouping, AutomaticPickOrder) {
  struct Case {
    const char *what;
    QVector<float> scores;
    int picked;
  };
  const Case cases[] = {
      {"best above threshold", {0.6f, 0.8f, 0.7f}, 1},
      {"tie: the later series wins", {0.8f, 0.8f}, 1},
      {"0.99 taken at once from the end", {0.995f, 0.999f, 0.7f}, 1},
      {"removed or full series skipped", {-1.0f, 0.9f, -1.0f}, 1},
      {"none above", {0.2f, 0.5f}, -1},
      {"empty list", {}, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BatchScan::PickAutomaticSeries(c.scores, 0.5f), c.picked);
  }
}

TEST(BatchScanGrouping, FixedGroupsFillTheLastSeriesOfTheSameSize) {
  using S = BatchScan::SSeriesShape;
  // Three images of a group of 3 go into one series; the fourth opens a new one.
  QVector<S> list;
  for (int image = 0; image < 9; ++image) {
    const int picked = BatchScan::PickFixedSeries(list, 3, 600, 500);
    if (picked < 0)
      list.append(S{true, 1, 600, 500});
    else
      ++list[picked].count;
  }
  ASSERT_EQ(list.size(), 3);
  for (const S &s : list) EXPECT_EQ(s.count, 3);
  // Another size opens a new series although one with room exists.
  const QVector<S> open = {S{true, 1, 600, 500}};
  EXPECT_EQ(BatchScan::PickFixedSeries(open, 3, 500, 600), -1);
  // A removed series takes nothing.
  const QVector<S> removed = {S{true, 1, 600, 500}, S{false, 1, 600, 500}};
  EXPECT_EQ(BatchScan::PickFixedSeries(removed, 3, 600, 500), 0);
}

}  // namespace
