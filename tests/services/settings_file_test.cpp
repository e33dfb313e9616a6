// Settings files the user picks or hands on: written whole or not at all.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>

#include "services/settings_file.h"
#include "tests/support/fixtures/full_disk.h"

using TestSupport::FullDisk;

TEST(SettingsFile, AFullDiskKeepsThePreviousFile) {
  FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  ASSERT_TRUE(SettingsFiles::WriteSettingsFile(disk.path(QStringLiteral("layers.ini")), [](QSettings &s) {
    s.setValue(QStringLiteral("Layer/Name"), QStringLiteral("Himmel"));
  }));
  QFile before(disk.path(QStringLiteral("layers.ini")));
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray previous = before.readAll();
  before.close();
  disk.fill();
  EXPECT_FALSE(SettingsFiles::WriteSettingsFile(disk.path(QStringLiteral("layers.ini")), [](QSettings &s) {
    for (int i = 0; i < 500; ++i) s.setValue(QStringLiteral("Layer%1/Name").arg(i), QStringLiteral("Ebene %1").arg(i));
  }));
  QFile after(disk.path(QStringLiteral("layers.ini")));
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), previous);
  EXPECT_EQ(disk.files(), QStringList{QStringLiteral("layers.ini")});
  EXPECT_TRUE(SettingsFiles::IsReadableSettingsFile(disk.path(QStringLiteral("layers.ini"))));
}
