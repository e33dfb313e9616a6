/*
 * Checks the path, ordering and sanitising helpers of the text utilities on literal inputs, mostly
 * through tables of input and expected result.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <algorithm>

#include "model/text_utils.h"

TEST(TextUtils, FileNameFromPathTakesTheShorterLastSection) {
  // For the third row, the part after the last slash is "raw\set\IMG_0003.CR2" and the part after
  // the last backslash "IMG_0003.CR2"; the shorter one is the name.
  const struct {
    const char *path;
    const char *name;
  } cases[] = {
      {"/home/user/series/IMG_0001.tif", "IMG_0001.tif"},
      {"C:\\Photos\\IMG_0002.jpg", "IMG_0002.jpg"},
      {"C:/Photos/raw\\set\\IMG_0003.CR2", "IMG_0003.CR2"},  // backslash after the last slash
      {"C:\\Photos\\set/IMG_0004.jpg", "IMG_0004.jpg"},      // slash after the last backslash
      {"/home/user/series/", ""},
      {"C:\\Photos\\", ""},
      {"IMG_0005.png", "IMG_0005.png"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(GetFileNameFromPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

TEST(TextUtils, CaseInsensitiveOrdering) {
  QStringList names{"b.jpg", "A.jpg", "c.JPG", "a2.jpg"};
  std::sort(names.begin(), names.end(), CompareTextsCaseInsensitive);
  EXPECT_EQ(names, (QStringList{"A.jpg", "a2.jpg", "b.jpg", "c.JPG"}));
  // Texts differing only in case must compare as equal, false both ways round, because std::sort
  // requires a strict weak ordering.
  EXPECT_FALSE(CompareTextsCaseInsensitive("ABC", "abc"));
  EXPECT_FALSE(CompareTextsCaseInsensitive("abc", "ABC"));
}

TEST(TextUtils, SanitisedFileNameNeverLeavesItsFolder) {
  const struct {
    const char *name;
    const char *safe;
  } cases[] = {
      {"Natural Grunge", "Natural Grunge"},
      {"../../etc/passwd", "etcpasswd"},
      {"..\\..\\x", "x"},
      {"a..b", "a.b"},
      {"a....b", "a.b"},
      {".hidden", "hidden"},
      {"line\nbreak\ttab\x01", "linebreaktab"},
      {"Künstlerisch: Öl", "Künstlerisch: Öl"},
      {"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString safe = SanitisedFileName(QString::fromUtf8(c.name));
    EXPECT_EQ(safe, QString::fromUtf8(c.safe));
    // Checked apart from the expected text, so a row added with a wrong expectation still cannot
    // let a separator or a parent step through.
    EXPECT_FALSE(safe.contains(QLatin1Char('/')) || safe.contains(QLatin1Char('\\')) || safe.contains(QLatin1String("..")));
  }
}
