#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include "engine/core/checked_save_file.h"
#include "tests/support/fixtures/full_disk.h"

using TestSupport::FullDisk;
using TestSupport::PreviousBytes;

namespace {

QByteArray readFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

// On a full disk a write of 10,000 bytes over a 5,000-byte file fails with
// the system's reason; the file keeps its bytes and no temporary file stays.
// (A plain QSaveFile commits the empty temporary file here and reports
// success.)
TEST(CheckedSaveFile, AFullDiskKeepsThePreviousFile) {
  FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  const QByteArray previous = PreviousBytes(5000);
  ASSERT_TRUE(disk.put(QStringLiteral("target.bin"), previous));
  disk.fill();

  QString error;
  EXPECT_FALSE(WriteFileAtomically(disk.path(QStringLiteral("target.bin")), QByteArray(10000, 'n'), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
  EXPECT_EQ(readFile(disk.path(QStringLiteral("target.bin"))), previous);
  EXPECT_EQ(disk.files(), QStringList{QStringLiteral("target.bin")});

  // With room again the same write goes through.
  disk.release();
  EXPECT_TRUE(WriteFileAtomically(disk.path(QStringLiteral("target.bin")), QByteArray(10000, 'n'), &error));
  EXPECT_EQ(readFile(disk.path(QStringLiteral("target.bin"))), QByteArray(10000, 'n'));
  EXPECT_EQ(disk.files(), QStringList{QStringLiteral("target.bin")});
}

// Writes in pieces: once one piece is refused, later pieces and the commit
// fail too, even where the disk would have taken them.
TEST(CheckedSaveFile, AFailedPieceFailsTheWholeWrite) {
  FullDisk disk(64);
  LMV_NEED_FULL_DISK(disk);
  const QByteArray previous = PreviousBytes(3000, 'a');
  ASSERT_TRUE(disk.put(QStringLiteral("pieces.dat"), previous));
  disk.fill();

  CheckedSaveFile file(disk.path(QStringLiteral("pieces.dat")));
  ASSERT_TRUE(file.open());
  bool refused = false;
  for (int i = 0; i < 64 && !refused; ++i) refused = !file.write(QByteArray(4096, 'x'));
  EXPECT_TRUE(refused);
  EXPECT_TRUE(file.failed());
  disk.release();
  EXPECT_FALSE(file.write(QByteArray("late")));
  EXPECT_FALSE(file.commit());
  EXPECT_FALSE(file.errorString().isEmpty());
  EXPECT_EQ(readFile(disk.path(QStringLiteral("pieces.dat"))), previous);
  EXPECT_EQ(disk.files(), QStringList{QStringLiteral("pieces.dat")});
}

// A write that fits leaves exactly the new bytes; a cancelled or abandoned
// one leaves the file as it was.
TEST(CheckedSaveFile, CommitReplacesCancelKeeps) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("file.txt"));
  ASSERT_TRUE(WriteFileAtomically(path, QByteArray("first")));
  {
    CheckedSaveFile file(path);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(QByteArray("second")));
    file.cancel();
    EXPECT_FALSE(file.commit());
  }
  {
    CheckedSaveFile abandoned(path);
    ASSERT_TRUE(abandoned.open());
    ASSERT_TRUE(abandoned.write(QByteArray("third")));
  }
  EXPECT_EQ(readFile(path), QByteArray("first"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("file.txt")});

  QString error;
  EXPECT_FALSE(WriteFileAtomically(dir.filePath(QStringLiteral("missing/file.txt")), QByteArray("x"), &error));
  EXPECT_FALSE(error.isEmpty());
}

// QSettings writes through a QSaveFile too and reports a full disk as
// success; the read-back finds the missing keys.
TEST(CheckedSaveFile, SettingsOnAFullDiskAreFoundMissing) {
  FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  disk.fill();
  QSettings settings(disk.path(QStringLiteral("staged.ini")), QSettings::IniFormat);
  for (int i = 0; i < 400; ++i) settings.setValue(QStringLiteral("Group/Key%1").arg(i), QStringLiteral("value %1").arg(i));
  EXPECT_FALSE(SyncSettingsChecked(settings));

  disk.release();
  QSettings roomy(disk.path(QStringLiteral("roomy.ini")), QSettings::IniFormat);
  roomy.setValue(QStringLiteral("Text"), QStringLiteral("@odd=value; with, commas"));
  roomy.setValue(QStringLiteral("Number"), 42);
  roomy.setValue(QStringLiteral("Flag"), true);
  roomy.setValue(QStringLiteral("List"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
  roomy.setValue(QStringLiteral("Fraction"), 0.1);
  EXPECT_TRUE(SyncSettingsChecked(roomy));
}
