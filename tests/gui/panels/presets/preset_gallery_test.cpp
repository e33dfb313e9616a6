// The HTML gallery's names and page: safe file names inside the gallery
// folder for any preset name, escaped texts and links, four images a table.

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QTemporaryDir>

#include "gui/panels/presets/preset_gallery.h"

namespace {

// Checks the gallery's name functions, the HTML text that page() builds from an SPage, and the
// writing of that text to disk. This helper fills the texts each page needs and leaves the camera
// model and ISO at their defaults, which the tests rely on to mean no camera line. Image names
// come from imageName(), pass through SPage into links and captions, and the finished text goes to
// writePage(). The tests compare fixed line positions, so a line added near the top of the page
// shifts them.
PresetGallery::SPage Page(const QStringList &images) {
  PresetGallery::SPage p;
  p.title = QStringLiteral("Lumivane 10");
  p.galleryWord = QStringLiteral("Galerie");
  p.key = QStringLiteral("Benutzer");
  p.cameraWord = QStringLiteral("Kamera");
  p.isoWord = QStringLiteral("ISO");
  p.images = images;
  p.createdWith = QStringLiteral("erstellt mit");
  p.makerUrl = QStringLiteral("https://example.org/");
  p.version = QStringLiteral("V10.31.03926");
  p.date = QStringLiteral("Mo. Dez. 14 2026");
  return p;
}

TEST(PresetGallery, FolderAndFileNames) {
  // Month, day and time parts of one digit show that each is padded to two: 2026-3-5 7:08:09
  // becomes 20260305_070809.
  const QDateTime when(QDate(2026, 3, 5), QTime(7, 8, 9));
  EXPECT_EQ(PresetGallery::folderName(when), QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD") +
                                                 QStringLiteral(" Gallery 20260305_070809"));
  EXPECT_EQ(PresetGallery::imageName(0, QStringLiteral("HDR Ergebnis")), QStringLiteral("000_HDR Ergebnis.jpg"));
  EXPECT_EQ(PresetGallery::imageName(12, QStringLiteral("Natürlich Klar")), QStringLiteral("012_Natürlich Klar.jpg"));
  // caption() undoes imageName(): it drops the three digits with their underscore and the
  // extension, and leaves the umlaut alone.
  EXPECT_EQ(PresetGallery::caption(QStringLiteral("012_Natürlich Klar.jpg")), QStringLiteral("Natürlich Klar"));
  EXPECT_EQ(PresetGallery::key(QStringLiteral("Benutzer")), QStringLiteral("Benutzer"));
  // An empty key and the single letter X both fall back to the word gallery, so a page still gets
  // a usable name.
  EXPECT_EQ(PresetGallery::key(QString()), QStringLiteral("gallery"));
  EXPECT_EQ(PresetGallery::key(QStringLiteral("X")), QStringLiteral("gallery"));

  // Names from preset files never leave the folder or break a file system.
  const QString names[] = {QStringLiteral("../../etc/passwd"), QStringLiteral("..\\..\\boot.ini"),
                           QStringLiteral("a<b>&c:\"d|e?f*"), QStringLiteral("Zeile\nzwei\t\x01"),
                           QStringLiteral(".."), QStringLiteral("/"), QString(300, QLatin1Char('x')),
                           QStringLiteral("Ende. . ")};
  QTemporaryDir folder;
  for (const QString &name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString safe = PresetGallery::safeName(name);
    // Names such as ".." and "/" consist of nothing but unwanted characters, yet something must
    // remain to build a file name from.
    EXPECT_FALSE(safe.isEmpty());
    // The name of 300 letters has to be cut, which leaves room for the number and extension within
    // the usual limit of 255 for a file name.
    EXPECT_LE(safe.size(), 100);
    EXPECT_FALSE(safe.contains(QLatin1Char('/')) || safe.contains(QLatin1Char('\\')) ||
                 safe.contains(QStringLiteral("..")));
    for (const QChar c : safe) {
      // Codes below 0x20 are control characters, here the line break, the tab and 0x01.
      EXPECT_GE(c.unicode(), 0x20);
      EXPECT_FALSE(QStringLiteral("<>:\"|?*").contains(c));
    }
    // Written where it is meant to go.
    const QString path = folder.filePath(PresetGallery::imageName(1, name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.close();
    // Opening the file could also succeed in some other folder, so the place is compared as well
    // as the success.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder.path()).absolutePath());
    // The key needs the same care as an image name, because it becomes a folder in the image
    // links, as in images/Benutzer/.
    const QString key = PresetGallery::key(name);
    EXPECT_FALSE(key.contains(QLatin1Char('/')) || key.contains(QStringLiteral("..")));
  }
}

TEST(PresetGallery, FourImagesATableAndTheFooter) {
  // The number of tables is the image count divided by 4 and rounded up, and the last table holds
  // what is left: 9 images give 4, 4 and 1. The counts 4 and 12 make sure that a full table is not
  // followed by an empty one.
  const struct {
    int images;
    int tables;
    int lastTableCells;
  } cases[] = {{1, 1, 1}, {4, 1, 4}, {5, 2, 1}, {9, 3, 1}, {12, 3, 4}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.images);
    QStringList images;
    for (int i = 0; i < c.images; ++i) images << PresetGallery::imageName(i, QStringLiteral("Bild %1").arg(i));
    const QString text = PresetGallery::page(Page(images));
    EXPECT_EQ(text.count(QStringLiteral("<table ")), c.tables);
    EXPECT_EQ(text.count(QStringLiteral("</table>")), c.tables);
    // The cell count equals the image count, so a short last table is not padded with empty cells.
    EXPECT_EQ(text.count(QStringLiteral("<td ")), c.images);
    const QString last = text.mid(text.lastIndexOf(QStringLiteral("<table ")));
    EXPECT_EQ(last.count(QStringLiteral("<td ")), c.lastTableCells);
  }
  const QString text = PresetGallery::page(Page({QStringLiteral("000_HDR Ergebnis.jpg")}));
  const QStringList lines = text.split(QLatin1Char('\n'));
  EXPECT_EQ(lines.at(0), QStringLiteral("<!DOCTYPE html>"));
  EXPECT_EQ(lines.at(4), QStringLiteral("        <title>Lumivane 10 - Galerie</title>"));
  EXPECT_EQ(lines.at(7), QStringLiteral("    <h1 align=\"center\">Lumivane 10 - Galerie 'Benutzer'</h1>"));
  // The link carries the blank as %20, while the caption checked next shows it as a plain space.
  EXPECT_TRUE(text.contains(QStringLiteral("src=\"images/Benutzer/000_HDR%20Ergebnis.jpg\"")));
  EXPECT_TRUE(text.contains(QStringLiteral(">HDR Ergebnis</a>")));
  EXPECT_TRUE(text.contains(QStringLiteral("V10.31.03926</a> - Mo. Dez. 14 2026</p>")));
  EXPECT_FALSE(text.contains(QStringLiteral("Kamera")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("</font>\n</html>\n")));
}

TEST(PresetGallery, CameraLineAndEscapedTexts) {
  // A model or an ISO above 0 is enough for the line, and the dash appears when both are there.
  // ISO 0 and -1 count as unknown, and so does the model X, just as key() turns X down.
  const struct {
    const char *model;
    int iso;
    const char *line;
  } cases[] = {
      {"", -1, nullptr},
      {"X", 0, nullptr},
      {"", 200, "    <p align=\"center\">Kamera: ISO 200</p>"},
      {"Canon EOS", 0, "    <p align=\"center\">Kamera: Canon EOS</p>"},
      {"Canon EOS", 400, "    <p align=\"center\">Kamera: Canon EOS - ISO 400</p>"},
      {"<b>A&B</b>", 100, "    <p align=\"center\">Kamera: &lt;b&gt;A&amp;B&lt;/b&gt; - ISO 100</p>"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.model);
    PresetGallery::SPage p = Page({QStringLiteral("000_x.jpg")});
    p.cameraModel = QString::fromUtf8(c.model);
    p.iso = c.iso;
    const QStringList lines = PresetGallery::page(p).split(QLatin1Char('\n'));
    // Without camera data the whole line is missing, label included; otherwise it has a fixed
    // place, the eleventh line of the page.
    if (c.line == nullptr)
      EXPECT_EQ(lines.filter(QStringLiteral("Kamera")).size(), 0);
    else
      EXPECT_EQ(lines.at(10), QString::fromUtf8(c.line));
  }

  // A crafted preset name, key and title inject nothing.
  PresetGallery::SPage p = Page({PresetGallery::imageName(1, QStringLiteral("<script>alert(1)</script> & \"x\""))});
  // The key and the title are set straight on the page without passing through imageName(), so
  // page() itself has to escape them.
  p.key = QStringLiteral("<i>k</i>");
  p.title = QStringLiteral("T<img src=x onerror=y>");
  const QString text = PresetGallery::page(p);
  EXPECT_FALSE(text.contains(QStringLiteral("<script")));
  EXPECT_FALSE(text.contains(QStringLiteral("<i>")));
  EXPECT_FALSE(text.contains(QStringLiteral("<img src=x")));
  EXPECT_TRUE(text.contains(QStringLiteral("&lt;i&gt;k&lt;/i&gt;")));
  EXPECT_TRUE(text.contains(QStringLiteral("alert(1)")));  // the rest of the name stays readable
  for (const QString &line : text.split(QLatin1Char('\n')))
    if (line.contains(QStringLiteral("href=\""))) {
      // Cuts out the first link target of the line, from href=" to the next quote. A blank or an
      // angle bracket in it would mean that the name was not percent-encoded.
      const QString target = line.section(QStringLiteral("href=\""), 1).section(QLatin1Char('"'), 0, 0);
      EXPECT_FALSE(target.contains(QLatin1Char(' ')) || target.contains(QLatin1Char('<'))) << target.toStdString();
    }
}

TEST(PresetGallery, ThePageIsWrittenWholeOrNotAtAll) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Benutzer.html"));
  const QString text = PresetGallery::page(Page({QStringLiteral("000_HDR Ergebnis.jpg")}));
  ASSERT_TRUE(PresetGallery::writePage(path, text));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The bytes are decoded with the system's encoding, so the comparison expects the page to be
  // written in that encoding and not in a fixed one.
  EXPECT_EQ(QStringDecoder(QStringConverter::System).decode(file.readAll()), text);
  // A folder in the page's place: no page, no crash, the folder stays.
  QDir().mkpath(folder.filePath(QStringLiteral("gallery.html")));
  // The caller gets the reason for its box.
  QString error;
  // The folder makes the write fail on any platform without changing permissions. The error
  // argument is optional, as the successful call above leaves it out.
  EXPECT_FALSE(PresetGallery::writePage(folder.filePath(QStringLiteral("gallery.html")), text, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("gallery.html"))).isDir());
}

}  // namespace
