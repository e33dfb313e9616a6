// Reading a host editor's hand-over file: the image list and its count, the
// order, HTML values, the source folder, the export name check, encodings and
// damaged files.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QStringEncoder>
#include <QtCore/QTemporaryDir>

#include "model/handover_file.h"

namespace {

// The body goes in as it stands, with nothing escaped, so a caller must already have written & and
// < as XML entities.
QString document(const QString &body) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LumivaneHandover>\n") + body +
         QStringLiteral("</LumivaneHandover>\n");
}

// Both ends are included: images(0, 4) gives five elements, Image0000 to Image0004, and a first
// above last gives an empty text. One arg call fills all three places of %1, so the opening tag,
// the file name and the closing tag carry the same four-digit number.
QString images(int first, int last) {
  QString text;
  for (int i = first; i <= last; ++i) text += QStringLiteral("  <Image%1>img%1.tif</Image%1>\n").arg(i, 4, 10, QLatin1Char('0'));
  return text;
}

}  // namespace

TEST(HandoverFile, ImageCountBoundsTheImagesKnownWhenEachIsRead) {
  struct Case {
    const char *name;
    QString body;
    QStringList expected;
  };
  const QString import = QStringLiteral("  <ImportPath>/in</ImportPath>\n");
  QStringList nineteen;
  // Without a count the limit is 19. The cases that use this list write images(0, 19), which is
  // twenty elements, so Image0019 is the one that must be dropped.
  for (int i = 0; i < 19; ++i) nineteen << QStringLiteral("/in/img%1.tif").arg(i, 4, 10, QLatin1Char('0'));
  // An image is taken when its number is below the count known at that point in the document. With
  // a count of 10, Image0007 passes and Image0010 does not, although only two elements are
  // present. The limit applies to the number in the tag, not to how many images were taken so far.
  // The result follows the order of the elements, and a count that is no number acts like zero.
  const Case cases[] = {
      {"count 3 of five elements", import + QStringLiteral("  <ImageCount>3</ImageCount>\n") + images(0, 4),
       {QStringLiteral("/in/img0000.tif"), QStringLiteral("/in/img0001.tif"), QStringLiteral("/in/img0002.tif")}},
      {"no count: Image0000 to Image0018", import + images(0, 19), nineteen},
      {"count after the images was not yet known",
       import + images(0, 19) + QStringLiteral("  <ImageCount>2</ImageCount>\n"), nineteen},
      {"document order, not number order",
       import + QStringLiteral("  <Image0001>b.tif</Image0001>\n  <Image0000>a.tif</Image0000>\n"),
       {QStringLiteral("/in/b.tif"), QStringLiteral("/in/a.tif")}},
      {"numbers need not follow each other",
       import + QStringLiteral("  <ImageCount>10</ImageCount>\n  <Image0007>g.tif</Image0007>\n"
                               "  <Image0010>k.tif</Image0010>\n"),
       {QStringLiteral("/in/g.tif")}},
      {"a count that is no number takes no image",
       import + QStringLiteral("  <ImageCount>three</ImageCount>\n") + images(0, 2), {}},
      {"other spellings of a number are no image element",
       import + QStringLiteral("  <Image1>x.tif</Image1>\n  <Image00001>y.tif</Image00001>\n"
                               "  <image0000>z.tif</image0000>\n  <Image0002>c.tif</Image0002>\n"),
       {QStringLiteral("/in/c.tif")}},
      {"a huge count takes every image element once",
       import + QStringLiteral("  <ImageCount>2147483647</ImageCount>\n  <Image1234567>n.tif</Image1234567>\n"),
       {QStringLiteral("/in/n.tif")}},
      {"elements at any depth",
       QStringLiteral("<Host><Paths><ImportPath>/deep</ImportPath></Paths><List><Image0000>d.tif</Image0000></List>"
                      "</Host>\n"),
       {QStringLiteral("/deep/d.tif")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseHandoverText(document(c.body)).imagePaths, c.expected);
  }
}

TEST(HandoverFile, ValuesAreThePlainTextOfTheirHtml) {
  // The values are decoded twice, first by XML and then as HTML. "&amp;amp;" becomes "&amp;" and
  // then "&", while "&lt;b&gt;" becomes a real b tag, which the second step removes. The line
  // breaks and indentation around the import path must vanish, but the single spaces inside it
  // stay.
  const SHandoverFile file = ParseHandoverText(document(QStringLiteral(
      "  <SourceApplication>Lightroom</SourceApplication>\n"
      "  <ImportPath>\n    /Fotos/A &amp;amp; B\n  </ImportPath>\n"
      "  <ExportPath>/out/&lt;b&gt;bold&lt;/b&gt;</ExportPath>\n"
      "  <PluginType>FILTER</PluginType>\n"
      "  <SourcePath>/src &#x263A;&#8364;</SourcePath>\n"
      "  <Image0000>Bild 1.tif</Image0000>\n")));
  EXPECT_EQ(file.sourceApplication, QStringLiteral("Lightroom"));
  EXPECT_EQ(file.importPath, QStringLiteral("/Fotos/A & B"));
  EXPECT_EQ(file.exportPath, QStringLiteral("/out/bold"));
  EXPECT_EQ(file.pluginType, QStringLiteral("FILTER"));
  EXPECT_EQ(file.sourcePath, QStringLiteral("/src \u263A\u20AC"));
  // The folder in front of the image name is the decoded import path, not the raw text of its
  // element.
  EXPECT_EQ(file.imagePaths, QStringList{QStringLiteral("/Fotos/A & B/Bild 1.tif")});

  struct Case {
    QString html, plain;
  };
  // These strings skip the XML step and are decoded once. A < followed by a space is text, but an
  // unclosed "<b tag" is dropped to the end. References that name no usable character stay as
  // written: 0, the surrogate 0xD800, and 1114112, which is 0x110000, one past the last code
  // point.
  const Case cases[] = {
      {QStringLiteral("a &lt; b"), QStringLiteral("a < b")},
      {QStringLiteral("a < b"), QStringLiteral("a < b")},
      {QStringLiteral("x<br>y"), QStringLiteral("x y")},
      {QStringLiteral("&unknown; &amp"), QStringLiteral("&unknown; &amp")},
      {QStringLiteral("&#0; &#xD800; &#1114112;"), QStringLiteral("&#0; &#xD800; &#1114112;")},
      {QStringLiteral("  two   words \t"), QStringLiteral("two words")},
      {QStringLiteral("open <b tag"), QStringLiteral("open")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.html.toStdString());
    EXPECT_EQ(HandoverPlainText(c.html), c.plain);
  }
}

TEST(HandoverFile, SourceFolderAndExportNameAreStoredOnlyInTheirSafeForms) {
  // This name stands outside the table because the loop below puts each name into a document, and
  // XML 1.0 does not allow the character U+0001.
  EXPECT_FALSE(IsAcceptableExportImageName(QStringLiteral("r\x01.tif")));
  // Only the exact spelling "NA" means no folder. The lower-case "na" further down is an ordinary
  // folder name and gets its closing slash.
  EXPECT_EQ(HandoverSourceFolder(QStringLiteral("NA")), QString());
  EXPECT_EQ(HandoverSourceFolder(QString()), QString());
  EXPECT_EQ(HandoverSourceFolder(QStringLiteral("/host/src")), QStringLiteral("/host/src/"));
  EXPECT_EQ(HandoverSourceFolder(QStringLiteral("na")), QStringLiteral("na/"));

  struct Case {
    QString name;
    bool accepted;
  };
  // The last extension decides, in either case of letters, so "r.jpg .sh" is refused. Separators
  // of both kinds are refused even when the extension would pass.
  const Case cases[] = {
      {QStringLiteral("result.tif"), true},      {QStringLiteral("Result.TIFF"), true},
      {QStringLiteral("r.tif32"), true},         {QStringLiteral("r.pn8"), true},
      {QStringLiteral("r 1.jpg"), true},         {QStringLiteral("r.webp"), true},
      {QStringLiteral("r.exr"), true},           {QStringLiteral("r.pfm"), true},
      {QStringLiteral("../r.tif"), false},       {QStringLiteral("/etc/r.tif"), false},
      {QStringLiteral("sub\\r.tif"), false},     {QStringLiteral(".."), false},
      {QStringLiteral("."), false},              {QString(), false},
      {QStringLiteral("r.sh"), false},           {QStringLiteral("r.jpg .sh"), false},
      {QStringLiteral("r"), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(IsAcceptableExportImageName(c.name), c.accepted);
    const SHandoverFile file =
        ParseHandoverText(document(QStringLiteral("<ExportImage>%1</ExportImage>").arg(c.name.toHtmlEscaped())));
    // A name ends up in exactly one of the two fields, so a refused name can still be reported.
    // The empty name leaves both empty.
    EXPECT_EQ(file.exportImage, c.accepted ? c.name : QString());
    EXPECT_EQ(file.refusedExportImage, c.accepted ? QString() : c.name);
  }
}

TEST(HandoverFile, MalformedXmlKeepsWhatWasReadBeforeTheError) {
  // The wrong end tag comes while Image0001 is being read, so b.tif is lost although its text was
  // complete, and Image0002 is not reached. The root is called H here, as its name does not
  // matter.
  const SHandoverFile file = ParseHandoverText(QStringLiteral(
      "<H><SourceApplication>Photoshop</SourceApplication><ImportPath>/in</ImportPath>"
      "<Image0000>a.tif</Image0000><Image0001>b.tif</Broken><Image0002>c.tif</Image0002></H>"));
  EXPECT_EQ(file.sourceApplication, QStringLiteral("Photoshop"));
  EXPECT_EQ(file.imagePaths, QStringList{QStringLiteral("/in/a.tif")});

  const SHandoverFile notXml = ParseHandoverText(QStringLiteral("just some text"));
  EXPECT_TRUE(notXml.imagePaths.isEmpty());
  // With no element read, the count keeps its default, the same 19 that bounds the images above.
  EXPECT_EQ(notXml.imageCount, 19);
}

TEST(HandoverFile, FilesAreReadAsUtf8UnlessAByteOrderMarkSaysOtherwise) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The text declares UTF-8 in every case below, also when its bytes are UTF-16, so the byte order
  // mark must win over the declaration. The Japanese characters lie outside Latin-1 and would
  // expose a wrong decoding.
  const QString body = document(QStringLiteral("<ImportPath>/Fotos/Übersicht 日本</ImportPath>"
                                               "<Image0000>größe.tif</Image0000>"));
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  // An encoder writes its mark only at the start of its output, so each one encodes a single text.
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  QStringEncoder utf16be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
  const Case cases[] = {
      {"utf8", body.toUtf8()},
      {"utf8 with mark", QByteArray("\xEF\xBB\xBF") + body.toUtf8()},
      {"utf16le with mark", utf16.encode(body)},
      {"utf16be with mark", utf16be.encode(body)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("%1.lif").arg(QLatin1String(c.name)));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(c.bytes);
    // Closing writes out what QFile still buffers, before the path is opened again for reading.
    out.close();
    const SHandoverFile file = ReadHandoverFile(path);
    EXPECT_TRUE(file.readable);
    EXPECT_EQ(file.imagePaths, QStringList{QStringLiteral("/Fotos/Übersicht 日本/größe.tif")});
  }

  const SHandoverFile missing = ReadHandoverFile(dir.filePath(QStringLiteral("missing.lif")));
  EXPECT_FALSE(missing.readable);
  EXPECT_TRUE(missing.imagePaths.isEmpty());
  // A folder exists but is no file, and must be reported as unreadable just like a missing path.
  EXPECT_FALSE(ReadHandoverFile(dir.path()).readable);

  // Larger than any hand-over: not read at all.
  const QString huge = dir.filePath(QStringLiteral("huge.lif"));
  QFile big(huge);
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // Resizing reaches one byte past the limit, the smallest size to be refused, without building
  // that much content in memory.
  ASSERT_TRUE(big.resize(SHandoverFile::kMaxFileBytes + 1));
  big.close();
  EXPECT_FALSE(ReadHandoverFile(huge).readable);
}
