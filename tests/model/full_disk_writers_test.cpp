// The model's file writers on a full disk: each reports the failure, leaves
// the file it would have replaced byte for byte and no temporary file.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/settings.h"
#include "model/data_file.h"
#include "model/quicktime_movie.h"
#include "model/user_textures.h"
#include "model/web_animation_page.h"
#include "tests/support/fixtures/full_disk.h"

using TestSupport::FullDisk;

namespace {

// A file that cannot be opened gives a marker text, not an empty array, so a lost file shows as a
// mismatch and cannot pass for an empty one.
QByteArray readFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

TEST(FullDiskWriters, EachWriterFailsAndKeepsThePreviousFile) {
  QTemporaryDir roomy;
  ASSERT_TRUE(roomy.isValid());
  const QString dataFolder = roomy.path() + QStringLiteral("/");
  // One user texture on a disk with room, for the database.
  const std::vector<std::uint16_t> texture(static_cast<size_t>(kUserTextureFileBytes / 2), 0x1234);
  ASSERT_EQ(WriteUserTextureFile(dataFolder, kUserTextureFirstSlot, texture.data()), eUTX_OK);
  const QString frame = roomy.filePath(QStringLiteral("0000.jpg"));
  {
    // The inner scope closes the file, which flushes QFile's buffer, so all 40000 bytes are on
    // disk before the movie case reads the frame.
    QFile f(frame);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(40000, 'j'));
  }
  const std::vector<unsigned char> data(200000, 0x5A);

  // `file` names the target three times over: it is put there beforehand, compared afterwards and
  // expected as the sole entry. The path built inside `write` has to match it. `write` returns
  // true when the writer reports success.
  struct Case {
    const char *name;
    QString file;  // relative to the full disk
    std::function<bool(const FullDisk &)> write;
  };
  const Case cases[] = {
      {"data file part", QStringLiteral("exposure.dat"),
       [&](const FullDisk &d) {
         MP_UI_SetProjectCompression(0);
         return WriteDataFilePart(data.data(), 0, data.size(), d.path(QStringLiteral("exposure.dat"))) == 0;
       }},
      {"compressed data file part", QStringLiteral("packed.dat"),
       [&](const FullDisk &d) {
         // The setting outlives the call, so the result is held in `ok` until compression is back
         // at 0 for the cases that follow.
         MP_UI_SetProjectCompression(1);
         const bool ok = WriteDataFilePart(data.data(), 0, data.size(), d.path(QStringLiteral("packed.dat"))) == 0;
         MP_UI_SetProjectCompression(0);
         return ok;
       }},
      {"user texture", QStringLiteral("textures/") + QFileInfo(UserTextureFilePath(dataFolder, 801)).fileName(),
       [&](const FullDisk &d) {
         return WriteUserTextureFile(d.folder() + QStringLiteral("/"), 801, texture.data()) == eUTX_OK;
       }},
      {"texture database", QStringLiteral("all.tdb"),
       [&](const FullDisk &d) {
         // Reads from the roomy folder and writes to the full disk, so the texture stored above
         // gives it something to save.
         return SaveTextureDatabase(dataFolder, d.path(QStringLiteral("all.tdb"))) == eUTX_OK;
       }},
      {"web animation page", QStringLiteral("Web.html"),
       [&](const FullDisk &d) {
         SWebAnimationPage page;
         page.pageTitle = QStringLiteral("Abend");
         page.frameCount = 400;
         QString error;
         const bool ok = WriteWebAnimationPage(d.path(QStringLiteral("Web.html")), page, &error);
         // Only a failure needs an error text here; an unexpected success is caught by the check
         // in the loop below.
         EXPECT_TRUE(ok || !error.isEmpty());
         return ok;
       }},
      {"QuickTime movie", QStringLiteral("movie.mov"),
       [&](const FullDisk &d) {
         QString error;
         const bool ok = WriteQuickTimeMovie(d.path(QStringLiteral("movie.mov")), {frame, frame, frame}, &error);
         EXPECT_TRUE(ok || error.contains(QStringLiteral("No space left"))) << error.toStdString();
         return ok;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A new disk for each case, so one writer's leftovers cannot show up in the next one's file
    // list.
    FullDisk disk(8 * 1024);
    LMV_NEED_FULL_DISK(disk);
    const QByteArray previous = TestSupport::PreviousBytes(5000);
    // The old file has to go in before fill() uses up the space: 5000 bytes fit in the 8192.
    ASSERT_TRUE(disk.put(c.file, previous));
    disk.fill();
    EXPECT_FALSE(c.write(disk));
    EXPECT_EQ(readFile(disk.path(c.file)), previous);
    // Exactly one entry may remain; a temporary file left behind would make the list longer.
    EXPECT_EQ(disk.files(), QStringList{c.file});
  }
}
