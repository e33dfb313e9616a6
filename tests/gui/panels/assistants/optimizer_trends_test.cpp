// The optimizer's trend file: the recency-weighted mean of the newest 30
// records, the records a save appends, and files that are damaged, huge or
// not numbers.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <vector>

#include "gui/panels/assistants/optimizer_trends.h"

namespace {

using OptimizerTrends::SAppend;
using OptimizerTrends::SRecord;

class OptimizerTrendFile : public ::testing::Test {
 protected:
  QString path() const { return dir.filePath(QStringLiteral("optimizer.ini")); }
  // Writes a group's records given newest first, numbered so that the
  // first is amount - 1.
  void writeGroup(const QString &group, const std::vector<SRecord> &newestFirst) {
    QSettings settings(path(), QSettings::IniFormat);
    const int amount = static_cast<int>(newestFirst.size());
    settings.setValue(group + QStringLiteral("/amount"), amount);
    for (int k = 0; k < amount; ++k) {
      const QString n = group + QLatin1Char('/') + QString::number(amount - 1 - k);
      settings.setValue(n + QStringLiteral("/trend"), newestFirst[k].trend);
      settings.setValue(n + QStringLiteral("/timestamp"), newestFirst[k].timestamp);
    }
  }
  void writeText(const QByteArray &text) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  QByteArray text() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

TEST_F(OptimizerTrendFile, TheTrendWeighsNewRecordsMore) {
  // Records of 45 saves: the newest 30 (numbers 44 .. 15) say 0.30, the 15
  // older ones 0.90, all in the same second, so the mean is plain.
  std::vector<SRecord> many;
  for (int k = 0; k < 45; ++k) many.push_back({k < 30 ? 30 : 90, 5000});
  // The newest of a window of 30 with one record still without a stamp.
  std::vector<SRecord> unstamped(30, SRecord{40, 700});
  unstamped[29] = {-100, 0};
  struct Case {
    const char *name;
    std::vector<SRecord> records;
    float expected;
  } cases[] = {
      {"newest weighs 1, oldest 1/e", {{10, 2000}, {20, 1000}},
       static_cast<float>((0.10 + 0.20 * std::exp(-1.0)) / (1.0 + std::exp(-1.0)))},
      {"one record is its own trend", {{-37, 123456}}, -0.37f},
      {"equal stamps give the plain mean", {{10, 900}, {20, 900}, {60, 900}}, 0.30f},
      {"only the newest 30 of 45 count", many, 0.30f},
      {"a record without a stamp does not count", {{10, 2000}, {90, 0}, {20, 1000}},
       static_cast<float>((0.10 + 0.20 * std::exp(-1.0)) / (1.0 + std::exp(-1.0)))},
      {"an unstamped oldest widens the span", unstamped, 0.40f},
      {"no stamp at all gives 0", {{50, 0}, {70, 0}}, 0.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path());
    writeGroup(QStringLiteral("Gamma"), c.records);
    EXPECT_NEAR(OptimizerTrends::Read(path(), QStringLiteral("Gamma")), c.expected, 1e-5f);
    // Another group of the same file knows nothing of them.
    EXPECT_EQ(OptimizerTrends::Read(path(), QStringLiteral("Color")), 0.0f);
  }
  EXPECT_NEAR(OptimizerTrends::WeightedTrend({{10, 2000}, {20, 1000}}), 0.12689f, 1e-5f);
}

TEST_F(OptimizerTrendFile, AFirstSaveCreatesOnlyTheGroupsOfTheCheckedSteps) {
  ASSERT_TRUE(OptimizerTrends::Append(path(), {{QStringLiteral("DeNoise"), 0.999f}, {QStringLiteral("Gamma"), -0.129f}},
                                      1700000000u));
  const QSettings settings(path(), QSettings::IniFormat);
  EXPECT_EQ(settings.childGroups(), (QStringList{QStringLiteral("DeNoise"), QStringLiteral("Gamma")}));
  EXPECT_EQ(settings.value(QStringLiteral("DeNoise/amount")).toInt(), 1);
  EXPECT_EQ(settings.value(QStringLiteral("DeNoise/0/trend")).toInt(), 99);
  EXPECT_EQ(settings.value(QStringLiteral("Gamma/0/trend")).toInt(), -12);
  EXPECT_EQ(settings.value(QStringLiteral("Gamma/0/timestamp")).toUInt(), 1700000000u);
  // Entry n of a group is written "n\trend" in its section.
  const QByteArray ini = text();
  EXPECT_TRUE(ini.contains("[DeNoise]")) << ini.constData();
  EXPECT_TRUE(ini.contains("0\\trend=99")) << ini.constData();
  EXPECT_TRUE(ini.contains("0\\timestamp=1700000000")) << ini.constData();
  // Without steps nothing is written.
  ASSERT_TRUE(OptimizerTrends::Append(path(), {}, 1700000001u));
  EXPECT_EQ(text(), ini);
}

TEST_F(OptimizerTrendFile, OffsetsAreStoredInTruncatedHundredths) {
  const struct {
    float offset;
    int stored;
    float readBack;
  } cases[] = {{0.999f, 99, 0.99f}, {-0.129f, -12, -0.12f}, {-0.057f, -5, -0.05f}, {0.0f, 0, 0.0f},
               {1.7f, 100, 1.0f},   {-3.0f, -100, -1.0f},  {NAN, 0, 0.0f}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(OptimizerTrends::StoredTrend(c.offset), c.stored);
    QFile::remove(path());
    ASSERT_TRUE(OptimizerTrends::Append(path(), {{QStringLiteral("Sharpen"), c.offset}}, 1000u));
    EXPECT_FLOAT_EQ(OptimizerTrends::Read(path(), QStringLiteral("Sharpen")), c.readBack);
  }
}

TEST_F(OptimizerTrendFile, AfterThirtyOneSavesTheFirstNoLongerCounts) {
  // The first save says -1.00, the thirty after it 0.50; one second apart.
  ASSERT_TRUE(OptimizerTrends::Append(path(), {{QStringLiteral("Contrast"), -1.0f}}, 1000u));
  for (quint32 t = 1001; t <= 1030; ++t) {
    const float before = OptimizerTrends::Read(path(), QStringLiteral("Contrast"));
    EXPECT_LT(before, 0.5f) << t;
    ASSERT_TRUE(OptimizerTrends::Append(path(), {{QStringLiteral("Contrast"), 0.5f}}, t));
  }
  const QSettings settings(path(), QSettings::IniFormat);
  EXPECT_EQ(settings.value(QStringLiteral("Contrast/amount")).toInt(), 31);
  // Entry 0 stays in the file but no longer counts.
  EXPECT_EQ(settings.value(QStringLiteral("Contrast/0/trend")).toInt(), -100);
  EXPECT_FLOAT_EQ(OptimizerTrends::Read(path(), QStringLiteral("Contrast")), 0.5f);
}

TEST_F(OptimizerTrendFile, DamagedFilesReadAsNoTrendAndAreNotWrittenTo) {
  // No file at all.
  EXPECT_EQ(OptimizerTrends::Read(path(), QStringLiteral("DeNoise")), 0.0f);
  EXPECT_FALSE(QFileInfo::exists(path()));

  // Values that are no numbers read as 0; the count then restarts at 0.
  writeText("[DeNoise]\namount=many\n0\\trend=50\n0\\timestamp=100\n"
            "[Gamma]\namount=2\n1\\trend=abc\n1\\timestamp=200\n0\\trend=40\n0\\timestamp=xyz\n"
            "[Color]\namount=1\n0\\trend=99999999999\n0\\timestamp=300\n"
            "[Sharpen]\namount=2147483647\n");
  EXPECT_EQ(OptimizerTrends::Read(path(), QStringLiteral("DeNoise")), 0.0f);
  EXPECT_EQ(OptimizerTrends::Read(path(), QStringLiteral("Gamma")), 0.0f);
  // A trend out of range counts as the largest shift.
  EXPECT_FLOAT_EQ(OptimizerTrends::Read(path(), QStringLiteral("Color")), 1.0f);
  EXPECT_EQ(OptimizerTrends::Read(path(), QStringLiteral("Sharpen")), 0.0f);
  ASSERT_TRUE(OptimizerTrends::Append(path(), {{QStringLiteral("DeNoise"), 0.2f}, {QStringLiteral("Sharpen"), 0.3f}},
                                      400u));
  {
    const QSettings settings(path(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("DeNoise/amount")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("DeNoise/0/trend")).toInt(), 20);
    EXPECT_EQ(settings.value(QStringLiteral("Sharpen/amount")).toInt(), 1);
  }
  EXPECT_FLOAT_EQ(OptimizerTrends::Read(path(), QStringLiteral("DeNoise")), 0.2f);

  // A file far larger than any trend file is neither read nor grown.
  QByteArray huge("[Gamma]\namount=1\n0\\trend=50\n0\\timestamp=100\n");
  huge.append(QByteArray(static_cast<int>(OptimizerTrends::kMaxFileSize), '#'));
  writeText(huge);
  EXPECT_EQ(OptimizerTrends::Read(path(), QStringLiteral("Gamma")), 0.0f);
  EXPECT_FALSE(OptimizerTrends::Append(path(), {{QStringLiteral("Gamma"), 0.5f}}, 500u));
  EXPECT_EQ(QFileInfo(path()).size(), huge.size());

  // A folder in the file's place.
  QFile::remove(path());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("optimizer.ini")));
  EXPECT_EQ(OptimizerTrends::Read(path(), QStringLiteral("Gamma")), 0.0f);
  EXPECT_FALSE(OptimizerTrends::Append(path(), {{QStringLiteral("Gamma"), 0.5f}}, 600u));
}

}  // namespace
