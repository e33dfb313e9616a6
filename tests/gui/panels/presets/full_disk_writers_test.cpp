// The presets dock's writers on a full disk: the favourites list, the
// gallery page and a photo style each fail and leave the earlier file byte
// for byte, with no temporary file beside it.

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cstdlib>
#include <functional>

#include "gui/panels/presets/photo_styles.h"
#include "gui/panels/presets/preset_gallery.h"
#include "gui/panels/presets/preset_group_box.h"
#include "tests/support/fixtures/full_disk.h"

namespace {

// Puts an earlier file on a small disk, fills the disk and runs one writer per case, which has to
// return false and leave both the bytes and the folder listing unchanged. The reader returns a
// marker when a file cannot be opened, so a lost file is not mistaken for an empty one.
QByteArray readFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(PresetWritersOnAFullDisk, EachFailsAndKeepsTheEarlierFile) {
  struct Case {
    const char *name;
    QString file;
    std::function<bool(const TestSupport::FullDisk &)> write;
  };
  const Case cases[] = {
      {"favourites", QStringLiteral("Lumivane 10/favourites.ini"),
       [](const TestSupport::FullDisk &disk) {
         // The favourites writer takes no target path, so the home folder is redirected to the
         // disk while it runs.
         const TestSupport::HomeAt home(disk.folder());
         QStringList many;
         // 300 paths of about 40 characters make some 12,000 bytes, twice the earlier file, so its
         // own space would not be enough.
         for (int i = 0; i < 300; ++i) many << QStringLiteral("/presets/a long folder name/pp_v2_%1.ini").arg(i);
         bool ok = true;
         // The call stands before the &&, so each path is tried even after a failure, and one
         // failure keeps the result false.
         for (const QString &path : many) ok = HDRPresetGroupBox::setFavourite(true, path) && ok;
         return ok;
       }},
      {"gallery page", QStringLiteral("Benutzer.html"),
       [](const TestSupport::FullDisk &disk) {
         return PresetGallery::writePage(disk.path(QStringLiteral("Benutzer.html")), QString(20000, QLatin1Char('g')));
       }},
      {"photo style", QStringLiteral("style.ini"),
       [](const TestSupport::FullDisk &disk) {
         return PhotoStyles::writeStyleFile(disk.path(QStringLiteral("style.ini")), PhotoStyles::neutralRow());
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::FullDisk disk;
    LMV_NEED_FULL_DISK(disk);
    const QByteArray previous = TestSupport::PreviousBytes(6000);
    ASSERT_TRUE(disk.put(c.file, previous));
    disk.fill();
    EXPECT_FALSE(c.write(disk));
    EXPECT_EQ(readFile(disk.path(c.file)), previous);
    EXPECT_EQ(disk.files(), QStringList{c.file});
  }
}

}  // namespace
