// The web animation's page: the script's values, the heading, escaping of
// every text, UTF-8, and a page that parses as XML.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

#include "model/web_animation_page.h"

namespace {

// Returned by value, so each test changes its own copy. The heading is left unset, and the first
// test repeats the frame count 7 and the title as literals, so those must change together with the
// values here.
SWebAnimationPage samplePage() {
  SWebAnimationPage page;
  page.pageTitle = QStringLiteral("Lumivane 10 Pro - V10.31.03926");
  page.frameCount = 7;
  page.date = QStringLiteral("Mo. Dez. 14 2026");
  page.time = QStringLiteral("14:48:02");
  page.homepage = QStringLiteral("www.lumivane.example");
  page.createdWith = QStringLiteral("Erstellt mit");
  return page;
}

// Splits at line feeds alone and keeps empty lines. A carriage return would stay at the end of its
// line and make the whole-line comparisons fail.
QStringList linesOf(const QByteArray &text) { return QString::fromUtf8(text).split(QLatin1Char('\n')); }

// Parses the page; returns the error text (empty when well-formed) and
// collects the ids of the images and the text of the title.
QString parse(const QByteArray &text, QStringList *imageIds = nullptr, QString *title = nullptr) {
  // The loop also ends on malformed input, because atEnd() turns true once the reader has an
  // error; hasError() then tells the two endings apart.
  QXmlStreamReader xml(text);
  while (!xml.atEnd()) {
    xml.readNext();
    // An image without an id adds an empty string, so the list keeps one entry per image in
    // document order.
    if (xml.isStartElement() && xml.name() == QLatin1String("img") && imageIds != nullptr)
      imageIds->append(xml.attributes().value(QLatin1String("id")).toString());
    // readElementText() moves the reader on to the closing tag and, by default, raises an error if
    // the title holds child elements, so unescaped markup there fails the parse.
    if (xml.isStartElement() && xml.name() == QLatin1String("title") && title != nullptr) *title = xml.readElementText();
  }
  return xml.hasError() ? xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber()) : QString();
}

}  // namespace

TEST(WebAnimationPage, TheScriptCountsEveryFrameAndWaitsASecond) {
  const QByteArray text = WebAnimationPageText(samplePage());
  const QStringList lines = linesOf(text);
  EXPECT_TRUE(lines.contains(QStringLiteral("var DelayMs = 1000;")));
  // The list's contains() compares whole lines, so the indentation counts too.
  EXPECT_TRUE(lines.contains(QStringLiteral("    AnimationArr[0][1] = 7;")));
  EXPECT_TRUE(lines.contains(QStringLiteral("    window.onload = function() \t{")));
  EXPECT_TRUE(text.endsWith("</html>\n"));
  EXPECT_FALSE(text.contains('\r'));
  QStringList ids;
  QString title;
  EXPECT_EQ(parse(text, &ids, &title), QString());
  // Frame ids count from 0, so 7 frames end at FP6, whose picture is 0006.jpg. The empty entry is
  // an image with no id text.
  EXPECT_EQ(ids, (QStringList{"Animation", "", "FP0", "FP1", "FP2", "FP3", "FP4", "FP5", "FP6"}));
  EXPECT_EQ(title, samplePage().pageTitle);
  EXPECT_TRUE(text.contains("<img src=\"ImageSequence/0006.jpg\" id=\"FP6\""));
  EXPECT_TRUE(text.contains("<a href=\"http://www.lumivane.example\">Lumivane 10 Pro - V10.31.03926</a>"));
  EXPECT_EQ(WebAnimationFrameName(6), QStringLiteral("0006.jpg"));
  EXPECT_EQ(WebAnimationFolderName(QStringLiteral("Lumivane 10"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))),
            QStringLiteral("Lumivane 10_html_20260102_030405"));
}

TEST(WebAnimationPage, TheHeadingIsTitleAndAuthorAndMissingWithoutBoth) {
  struct Case {
    const char *title, *author, *heading;
  };
  // The dash joins the two parts only when both are present; one alone stands without it.
  for (const Case &c : {Case{"", "", ""}, Case{"Dunes", "", "Dunes"}, Case{"", "Ana", "Ana"},
                        Case{"Dunes", "Ana", "Dunes - Ana"}}) {
    SCOPED_TRACE(c.heading);
    SWebAnimationPage page = samplePage();
    page.heading = WebAnimationHeading(QString::fromUtf8(c.title), QString::fromUtf8(c.author));
    EXPECT_EQ(page.heading, QString::fromUtf8(c.heading));
    const QByteArray text = WebAnimationPageText(page);
    // filter() keeps the lines containing the text, so this counts lines rather than occurrences.
    const qsizetype headingLines = linesOf(text).filter(QStringLiteral("<font size=\"6\"")).size();
    EXPECT_EQ(headingLines, *c.heading ? 1 : 0);
    if (*c.heading) {
      // The raw heading can be searched for only because no case holds a character that needs
      // escaping.
      EXPECT_TRUE(text.contains(QByteArray(" <font size=\"6\" color=\"#cfcfcf\"> ") + c.heading));
    }
    EXPECT_EQ(parse(text), QString());
  }
}

TEST(WebAnimationPage, EveryTextIsEscapedAndThePageIsUtf8) {
  SWebAnimationPage page = samplePage();
  page.heading = WebAnimationHeading(QStringLiteral("<script>alert(1)</script> Küste & Meer"),
                                     QStringLiteral("Zoë \"the\" <b>"));
  page.pageTitle = QStringLiteral("Lumivane 10 – Ausgabe <i>");
  page.createdWith = QStringLiteral("Erstellt mit <u>");
  page.homepage = QStringLiteral("www.example.org/a b\"><script>x</script>");
  const QByteArray text = WebAnimationPageText(page);
  // The page carries a script of its own, so this holds only while that opening tag has
  // attributes. Likewise, the page's markup cannot use bare b or i tags.
  EXPECT_FALSE(text.contains("<script>"));
  EXPECT_FALSE(text.contains("<b>"));
  EXPECT_FALSE(text.contains("<i>"));
  EXPECT_TRUE(text.contains("&lt;script&gt;alert(1)&lt;/script&gt; Küste &amp; Meer - Zoë &quot;the&quot; &lt;b&gt;"));
  EXPECT_TRUE(text.contains("<meta charset=\"utf-8\" />"));
  // Valid UTF-8 all through: decoding and encoding again gives the bytes.
  EXPECT_EQ(QString::fromUtf8(text).toUtf8(), text);
  // The en dash is spelled out as its three UTF-8 bytes, which pins the encoding independently of
  // how this source file is read.
  EXPECT_TRUE(text.contains("Lumivane 10 \xe2\x80\x93 Ausgabe"));
  // Inside the link the address is percent-encoded: the space becomes %20, the quote %22 and the
  // angle brackets %3C and %3E, while the slash stays.
  EXPECT_TRUE(text.contains("href=\"http://www.example.org/a%20b%22%3E%3Cscript%3Ex%3C/script%3E\""));
  QString title;
  EXPECT_EQ(parse(text, nullptr, &title), QString());
  // The XML reader resolves the entities, so the title must come back exactly as it was set.
  EXPECT_EQ(title, page.pageTitle);

  // An address that is no web address gives the text without a link.
  page.homepage = QStringLiteral("javascript:alert(1)//");
  // The other fields keep their markup from above, so this page must still parse without the link.
  const QByteArray plain = WebAnimationPageText(page);
  EXPECT_FALSE(plain.contains("<a href"));
  EXPECT_EQ(parse(plain), QString());
}

TEST(WebAnimationPage, AnUnwritablePageIsReported) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString error;
  EXPECT_TRUE(WriteWebAnimationPage(dir.filePath(QStringLiteral("Web.html")), samplePage(), &error));
  // Opened without text mode, so any line ending conversion during writing would show in the byte
  // comparison.
  QFile page(dir.filePath(QStringLiteral("Web.html")));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_EQ(page.readAll(), WebAnimationPageText(samplePage()));
  // The parent folder does not exist, and the writer is expected to fail rather than create it.
  EXPECT_FALSE(WriteWebAnimationPage(dir.filePath(QStringLiteral("missing/Web.html")), samplePage(), &error));
  EXPECT_FALSE(error.isEmpty());
}
