// The stacking run's rules without dialogs: the stored options, the list
// cleaning, the proposed result name, the stored save format and the
// returned path.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include "modules/stacking/stack_options.h"
#include "services/helper_services.h"

namespace {

TEST(StackOptions, StoredValuesAndPresentKeys) {
  QTemporaryDir dir;
  struct Case {
    const char *text;
    int kind, check, limit, present;
  };
  // A missing or unreadable number gives -1, while a readable one is taken without bounds, such as
  // the 7. The last column counts the known keys in the file, whatever their value: "abc" still
  // counts as one, the unknown key does not.
  const Case cases[] = {
      {"", -1, -1, -1, 0},
      {"scalefactor=1.5\n", -1, -1, -1, 1},
      {"darkflatlightmode=0\nsharpnesscheckMode=1\npercentilsharpenMode=7\nsigmaclip=0\n", 0, 1, 7, 4},
      {"darkflatlightmode=abc\nunknown=3\n", -1, -1, -1, 1},
      {"alignMode=1\nalignmotivMode=1\nsharpnesscheckType=1\naberrationMode=1\nerosionMode=1\ndarkframeMode=1\n"
       "flatframeMode=1\nsigmaclip=1\nscalefactor=1\ndarkflatlightmode=4\nsharpnesscheckMode=0\n"
       "percentilsharpenMode=2\n",
       4, 0, 2, 12},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const QString path = dir.filePath(QStringLiteral("o.ini"));
    QFile file(path);
    // All cases write to the same path, so the old text must be cut off, or the end of a longer
    // one would remain. The file is closed before the settings read it, so that the text has
    // reached the disk.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.text);
    file.close();
    const QSettings options(path, QSettings::IniFormat);
    const SStackStoredOptions stored = ReadStackOptions(options);
    EXPECT_EQ(stored.kind, c.kind);
    EXPECT_EQ(stored.sharpnessCheck, c.check);
    EXPECT_EQ(stored.sharpnessLimit, c.limit);
    EXPECT_EQ(stored.keysPresent, c.present);
  }
  EXPECT_EQ(StackingOptionsPath(), Helper::UserDataFolder() + QStringLiteral("laststackingoptions.ini"));
}

TEST(StackOptions, CleaningTheFileList) {
  struct Case {
    QStringList in, out;
  };
  // Endings are compared with their case, so "e.TXT" stays, and backslashes become slashes. Of two
  // text files the first remains: "b.txt" goes, and "a.txt" is then the last entry left.
  const Case cases[] = {
      {{"C:\\shots\\a.tif", "b.txt", "c.log", "d.dat", "e.TXT"}, {"C:/shots/a.tif", "e.TXT"}},
      // The last entry stays, whatever it is.
      {{"only.txt"}, {"only.txt"}},
      {{"a.txt", "b.txt"}, {"a.txt"}},
      {{"x\\y.tif", "notes.txt"}, {"x/y.tif"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.in.join(QLatin1Char(',')).toStdString());
    // The cleaning changes the list in place, so it works on a copy of the constant case.
    QStringList files = c.in;
    CleanStackFileList(files);
    EXPECT_EQ(files, c.out);
  }
  // Entries beyond 30,000 take no part.
  QStringList many;
  // These fill the limit exactly, so the entry added next has index 30000 and must keep both its
  // ending and its backslash.
  for (int i = 0; i < 30000; ++i) many << QStringLiteral("f%1.tif").arg(i);
  many << QStringLiteral("late\\extra.txt");
  CleanStackFileList(many);
  EXPECT_EQ(many.size(), 30001);
  EXPECT_EQ(many.last(), QStringLiteral("late\\extra.txt"));
}

TEST(StackOptions, ProposedNames) {
  struct Case {
    const char *first;
    int frames;
    const char *word;
    const char *name;
  };
  // The number counts the frames besides the first, so 10 frames give "plus_9". An empty word
  // takes its underscore away with it.
  const Case cases[] = {
      {"/shots/IMG_0001.CR2", 10, "Masterlight", "IMG_0001_plus_9_Masterlight"},
      {"/shots/IMG_0001.CR2", 10, "", "IMG_0001_plus_9"},
      {"/shots/noext", 3, "Masterdark", "noext_plus_2_Masterdark"},
      // A name without a dot in a folder with one is cut at the folder's dot.
      {"/shots/night.sky/frame", 2, "", "night_plus_1"},
      {"D:\\raw\\dark_01.tif", 1, "", "dark_01_plus_0"},
      {"/shots/.tif", 2, "", "_plus_1"},
      {"", 1, "Masterbias", "_plus_0_Masterbias"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(StackProposedName(QString::fromUtf8(c.first), c.frames, QString::fromUtf8(c.word),
                                QStringLiteral("MyImage")),
              QString::fromUtf8(c.name));
  }
  // The counted suffix keeps the name from ever being empty.
  EXPECT_EQ(StackProposedName(QStringLiteral("/a/"), 1, QString(), QStringLiteral("MyImage")),
            QStringLiteral("_plus_0"));
  EXPECT_STREQ(StackKindWord(1), "Masterbias");
  EXPECT_STREQ(StackKindWord(4), "Masterlight");
  // Numbers outside the known kinds, on either side, give a null pointer, so a caller has to check
  // it before making a text of it.
  EXPECT_EQ(StackKindWord(5), nullptr);
  EXPECT_EQ(StackKindWord(0), nullptr);
}

TEST(StackOptions, TheStoredSaveFormatAndTheReturnedPath) {
  QDir().mkpath(Helper::UserDataFolder());
  const QString ini = Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini");
  // The default of 2 shows only while nothing is stored, so a file left by an earlier run is
  // removed first.
  QFile::remove(ini);
  EXPECT_EQ(ReadLastStackFormat(), 2u);
  StoreLastStackFormat(5);
  EXPECT_EQ(ReadLastStackFormat(), 5u);
  // A negative format is not stored; the 5 from before stays.
  StoreLastStackFormat(-1);
  EXPECT_EQ(ReadLastStackFormat(), 5u);
  {
    // The inner block ends the settings object, which writes its changes to the file before the
    // next read. The file then exists with another key only, and the missing format still reads as
    // 2.
    QSettings settings(ini, QSettings::IniFormat);
    settings.setValue(QStringLiteral("lastDialogPath"), QStringLiteral("/x"));
    settings.remove(QStringLiteral("lastSavedStackFormat"));
  }
  EXPECT_EQ(ReadLastStackFormat(), 2u);
  QFile::remove(ini);

  EXPECT_EQ(StackReturnedPath(QStringLiteral("/r/result.tif32")), QStringLiteral("/r/result.tif"));
  // Each occurrence is shortened, in folder names too, and the match depends on case, so the
  // capital form below passes unchanged.
  EXPECT_EQ(StackReturnedPath(QStringLiteral("/a.tif32/b.tif32")), QStringLiteral("/a.tif/b.tif"));
  EXPECT_EQ(StackReturnedPath(QStringLiteral("/r/result.TIF32")), QStringLiteral("/r/result.TIF32"));
}

}  // namespace
