#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <ctime>

#include "services/helper_services.h"

TEST(HelperServices, CurrentTimeUtcIsTheSystemsSecondCount) {
  const std::time_t before = std::time(nullptr);
  const quint32 now = Helper::CurrentTimeUtc();
  const std::time_t after = std::time(nullptr);
  // time() may read a coarse clock that lags the precise one by a tick, so
  // the two counts are allowed to straddle a second boundary.
  EXPECT_GE(qint64(now), qint64(before));
  EXPECT_LE(qint64(now), qint64(after) + 1);
  // Independent of the local time zone.
  EXPECT_LE(qAbs(QDateTime::currentDateTimeUtc().toSecsSinceEpoch() - qint64(now)), 1);
}

TEST(HelperServices, FoldersFollowTheUsersHome) {
  EXPECT_EQ(Helper::UserDataFolder(), QDir::homePath() + "/Lumivane 10/");
  EXPECT_EQ(Helper::MoviesFolder(), QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
  EXPECT_FALSE(Helper::PicturesFolder().isEmpty());
  EXPECT_FALSE(Helper::MoviesFolder().isEmpty());
}

TEST(HelperServices, PicturesFolderWhenItExistsElseHome) {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  ASSERT_TRUE(pictures.startsWith(QDir::homePath()));  // HOME is the test's own folder
  // Only an empty folder is taken away for the first half.
  if (!QFileInfo(pictures).isDir() || QDir().rmdir(pictures)) {
    EXPECT_EQ(Helper::PicturesFolder(), QDir::homePath());
  }
  ASSERT_TRUE(QDir().mkpath(pictures));
  EXPECT_EQ(Helper::PicturesFolder(), pictures);
  QDir().rmdir(pictures);
}

TEST(HelperServices, ScreenQueriesWithoutAGuiApplicationAreEmpty) {
  // The test program runs a plain core application: no screens, no crash.
  EXPECT_TRUE(Helper::ScreenGeometry().isNull());
  EXPECT_TRUE(Helper::AvailableDesktopGeometry().isNull());
  EXPECT_EQ(Helper::WheelDelta(nullptr), 0);
}
