// Opening files that must be regular files: every other kind of entry in a
// file's place is refused with what it is, and a FIFO is never waited on.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "engine/core/regular_file.h"
#include "tests/support/fixtures/unusual_files.h"

using TestSupport::SpecialEntry;

TEST(RegularFile, EveryOtherKindIsRefusedWithWhatItIsAndNeverWaitedOn) {
  // Opening a FIFO for reading normally blocks until a writer appears, so a mistake here would
  // hang instead of failing. The guard is declared first and therefore outlives everything else in
  // the test, including the removal of the folder.
  const TestSupport::HangGuard guard(60, "opening an entry that is no regular file");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    SpecialEntry entry;
    EFileKind kind;
    const char *cause;
  };
  // Links are expected to report the kind of their target, not a kind of their own. The cause
  // texts are compared in full, so rewording a message means changing this table too.
  const Case cases[] = {
      {SpecialEntry::kFifo, EFileKind::eFifo, "keine Datei, sondern eine FIFO (benannte Pipe)"},
      {SpecialEntry::kFifoLink, EFileKind::eFifo, "keine Datei, sondern eine FIFO (benannte Pipe)"},
      {SpecialEntry::kFolder, EFileKind::eFolder, "keine Datei, sondern ein Ordner"},
      {SpecialEntry::kZeroLink, EFileKind::eDevice, "keine Datei, sondern ein Gerät"},
      {SpecialEntry::kNullLink, EFileKind::eDevice, "keine Datei, sondern ein Gerät"},
      {SpecialEntry::kCharDevice, EFileKind::eDevice, "keine Datei, sondern ein Gerät"},
      {SpecialEntry::kSocket, EFileKind::eSocket, "keine Datei, sondern ein Socket"},
  };
  int index = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(TestSupport::SpecialEntryName(c.entry));
    // The index advances even when an entry cannot be made, so no two cases share a path.
    const QString path = dir.filePath(QStringLiteral("entry%1").arg(index++));
    if (!TestSupport::MakeSpecialEntry(c.entry, path)) {
      // Making devices needs a right a test may not have.
      EXPECT_EQ(c.entry, SpecialEntry::kCharDevice);
      continue;
    }
    EXPECT_EQ(MP_FileKind(path), c.kind);
    QString cause;
    EXPECT_FALSE(MP_IsRegularFile(path, &cause));
    EXPECT_EQ(cause, QString::fromUtf8(c.cause));
    QFile file;
    // Without this, the text left by MP_IsRegularFile could satisfy the last check even if
    // MP_OpenRegularFile set no cause.
    cause.clear();
    EXPECT_FALSE(MP_OpenRegularFile(file, path, &cause));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(cause, QString::fromUtf8(c.cause));
  }
}

TEST(RegularFile, ARegularFileOpensWholeAlsoThroughALinkAndMissingIsSaid) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("part.dat"));
  {
    // The inner block closes the file at its end, which flushes the ten bytes before they are read
    // back below.
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("0123456789");
  }
  const QString link = dir.filePath(QStringLiteral("link.dat"));
  ASSERT_TRUE(QFile::link(path, link));
  for (const QString &name : {path, link}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(MP_FileKind(name), EFileKind::eRegular);
    EXPECT_TRUE(MP_IsRegularFile(name));
    QFile file;
    // A successful open must leave the caller's text alone; the sentinel would reveal a write.
    QString cause = QStringLiteral("untouched");
    ASSERT_TRUE(MP_OpenRegularFile(file, name, &cause));
    EXPECT_EQ(cause, QStringLiteral("untouched"));
    EXPECT_EQ(file.size(), 10);
    // Skipping four of the ten bytes leaves "456789", which shows that the opened file can be
    // positioned and read to its end.
    ASSERT_TRUE(file.seek(4));
    EXPECT_EQ(file.readAll(), QByteArray("456789"));
  }
  const QString gone = dir.filePath(QStringLiteral("gone.dat"));
  const QString dangling = dir.filePath(QStringLiteral("dangling.dat"));
  ASSERT_TRUE(QFile::link(gone, dangling));
  // The path gone is never created, so the link to it dangles; that link and an empty name must
  // both count as missing, with the same cause as a plain absent file.
  for (const QString &name : {gone, dangling, QString()}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(MP_FileKind(name), EFileKind::eMissing);
    QFile file;
    QString cause;
    EXPECT_FALSE(MP_OpenRegularFile(file, name, &cause));
    EXPECT_EQ(cause, QStringLiteral("die Datei fehlt"));
  }
}
