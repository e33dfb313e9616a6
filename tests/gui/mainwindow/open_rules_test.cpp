// How the main window sorts the files it is asked to open: side-car files,
// format events, automatic series sizes, message splitting and drop kinds.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include "gui/mainwindow/open_rules.h"

using namespace OpenRules;

TEST(OpenRules, SidecarFilesAreLeftOutInAnyLetterCase) {
  EXPECT_EQ(WithoutSidecarFiles({QStringLiteral("a.jpg"), QStringLiteral("a.xmp"), QStringLiteral("a.JPG.txt")}),
            QStringList{QStringLiteral("a.jpg")});
  EXPECT_TRUE(WithoutSidecarFiles({QStringLiteral("a.XMP"), QStringLiteral("b.txt"), QStringLiteral("c.Docx"),
                                   QStringLiteral("d.html"), QStringLiteral("e.temp")})
                  .isEmpty());
  // Endings that only begin like a side-car ending are images.
  EXPECT_EQ(WithoutSidecarFiles({QStringLiteral("x.tif"), QStringLiteral("y.information"), QStringLiteral("z.nef")}),
            (QStringList{QStringLiteral("x.tif"), QStringLiteral("y.information"), QStringLiteral("z.nef")}));
}

TEST(OpenRules, FormatEventOfTheExtension) {
  struct Case {
    const char *path;
    const char *code;
  };
  const Case cases[] = {
      {"IMG_0001.JPG", "0051_Format_jpg"},     {"a.jpeg", "0051_Format_jpg"},
      {"scan.tif32", "0054_Format_tif"},       {"scan.TIFF", "0054_Format_tif"},
      {"x.webp", "0099_Format_unknown"},       {"x", "0099_Format_unknown"},
      {"x.pict", "0063_Format_pict"},          {"x.pic", "0064_Format_pic"},
      {"x.pct", "0065_Format_pct"},            {"x.jp2", "0052_Format_jp2"},
      {"x.wdp", "0053_Format_jpgxr"},          {"x.EXR", "0071_Format_exr"},
      {"x.pfm", "0073_Format_pfm"},            {"x.CR3", "0081_Format_RawCanon"},
      {"x.3fr", "0083_Format_RawHasselblad"},  {"x.raw", "0090_Format_RawPanasonic"},
      {"x.arw", "0094_Format_RawSony"},        {"x.nrf", "0088_Format_RawNikon"},
      {"x.dng", "0080_Format_dng"},            {"x.iiq", "0086_Format_RawMamiya"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FormatEventCode(QLatin1String(c.path)), QLatin1String(c.code));
  }
}

TEST(OpenRules, AutomaticSeriesSizesByComboIndex) {
  const int expected[][3] = {{-1, 13, 6}, {0, 3, 1}, {1, 5, 2}, {2, 7, 3}, {3, 9, 4}, {4, 11, 5}, {5, 13, 6}, {9, 13, 6}};
  for (const auto &row : expected) {
    int count = 0, range = 0;
    AutomaticSeriesSize(row[0], &count, &range);
    EXPECT_EQ(count, row[1]) << row[0];
    EXPECT_EQ(range, row[2]) << row[0];
  }
}

TEST(OpenRules, MessageTextsSplitAtImageEndingsThatCloseAWord) {
  struct Case {
    const char *name;
    QString text;
    QStringList paths;
    bool rawDevelopment;
  };
  const Case cases[] = {
      {"one path with backslashes and a capital ending", QStringLiteral("C:\\Fotos\\IMG_1.JPG"),
       {QStringLiteral("C:/Fotos/IMG_1.JPG")}, false},
      {"two of a longer ending", QStringLiteral("a.jpeg b.jpeg"), {QStringLiteral("a.jpeg"), QStringLiteral("b.jpeg")},
       false},
      {"tif32 is not cut as tif", QStringLiteral("a.tif32 b.tif32"),
       {QStringLiteral("a.tif32"), QStringLiteral("b.tif32")}, false},
      {"mixed endings", QStringLiteral("a.jpg b.tif"), {QStringLiteral("a.jpg"), QStringLiteral("b.tif")}, false},
      {"folders with blanks",
       QStringLiteral("/my photos/day one/a.cr2 /my photos/day one/b.CR2 /x y/c.cr2"),
       {QStringLiteral("/my photos/day one/a.cr2"), QStringLiteral("/my photos/day one/b.CR2"),
        QStringLiteral("/x y/c.cr2")},
       false},
      {"an ending inside a name is no cut", QStringLiteral("/a.jpg.d/b.tiff.x/c.png"),
       {QStringLiteral("/a.jpg.d/b.tiff.x/c.png")}, false},
      {"the switch is taken out", QStringLiteral("-rawdevelopment /r/a.nef"), {QStringLiteral("/r/a.nef")}, true},
      {"the switch between paths", QStringLiteral("/r/a.nef -rawdevelopment /r/b.nef"),
       {QStringLiteral("/r/a.nef"), QStringLiteral("/r/b.nef")}, true},
      {"the switch in other letter case is no switch", QStringLiteral("-RawDevelopment /r/a.nef"),
       {QStringLiteral("-RawDevelopment /r/a.nef")}, false},
      {"a project is one path", QStringLiteral("C:\\my projects\\p a.lmvProject"),
       {QStringLiteral("C:/my projects/p a.lmvProject")}, false},
      {"a hand-over file is one path", QStringLiteral("/tmp/x y.lif"), {QStringLiteral("/tmp/x y.lif")}, false},
      {"a project ending in capitals is not a project", QStringLiteral("/p/P.LMVPROJECT"), {}, false},
      {"no known ending", QStringLiteral("/a/readme.md"), {}, false},
      {"a rest without an ending is dropped", QStringLiteral("/a/b.png /c/d.xyz"), {QStringLiteral("/a/b.png")}, false},
      {"empty", QString(), {}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const SMessageParts parts = SplitMessageText(c.text);
    EXPECT_EQ(parts.paths, c.paths);
    EXPECT_EQ(parts.rawDevelopment, c.rawDevelopment);
  }

  const SMessageParts list = MessagePartsOfList(
      {QStringLiteral("-rawdevelopment"), QStringLiteral("/a b/c.jpg.d/x.tif"), QString(), QStringLiteral("C:\\y.nef")});
  EXPECT_TRUE(list.rawDevelopment);
  EXPECT_EQ(list.paths, (QStringList{QStringLiteral("/a b/c.jpg.d/x.tif"), QStringLiteral("C:/y.nef")}));
}

TEST(OpenRules, ImageEndingsOfPathsAndPluginImages) {
  // Every ending of the open dialog's filters, ".jp2" of its JPEG filter too.
  EXPECT_EQ(MessageImageEndings().size(), 53);
  EXPECT_EQ(MessageImageEnding(QStringLiteral("a.TIF32")), QStringLiteral(".tif32"));
  EXPECT_EQ(MessageImageEnding(QStringLiteral("a.jpeg")), QStringLiteral(".jpeg"));
  EXPECT_EQ(MessageImageEnding(QStringLiteral("a.lmvProject")), QString());
  EXPECT_EQ(MessageImageEnding(QStringLiteral("a.JP2")), QStringLiteral(".jp2"));
  EXPECT_EQ(MessageImageEnding(QStringLiteral("a.j2k")), QString());
  EXPECT_TRUE(IsPluginImageEnding(QStringLiteral(".pfm")));
  EXPECT_TRUE(IsPluginImageEnding(QStringLiteral(".ppm")));
  EXPECT_FALSE(IsPluginImageEnding(QStringLiteral(".png")));
}

TEST(OpenRules, DroppedPathKinds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkdir(QStringLiteral("shots.lif.d"));
  struct Case {
    QString path;
    EDropKind kind;
  };
  const Case cases[] = {
      {QStringLiteral("/p/a.lmvProject"), EDropKind::Project},
      {QStringLiteral("/p/a.LMVPROJECT"), EDropKind::Image},
      {QStringLiteral("/p/pack.praddon"), EDropKind::AddonPackage},
      {QStringLiteral("/p/h.lif"), EDropKind::HandoverFile},
      {QStringLiteral("/p/HANDOVER.LIF"), EDropKind::Image},
      {dir.filePath(QStringLiteral("shots.lif.d")), EDropKind::Folder},
      {dir.path(), EDropKind::Folder},
      {QStringLiteral("/p/a.jpg"), EDropKind::Image},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(ClassifyDrop(c.path), c.kind);
  }
}
