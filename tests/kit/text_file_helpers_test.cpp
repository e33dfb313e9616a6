// Eliding to a pixel width, names made safe to show, file tests and
// mouse-button tests.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>

#include "kit/file_input_helpers.h"
#include "kit/text_helpers.h"

namespace {

TEST(TextHelpers, ElideMiddleToWidthKeepsTheLongestFittingText) {
  const QFont font;
  const QFontMetrics metrics(font);
  const QString text = QStringLiteral("IMG_20240512_sunset_bracket_0001.CR2");
  const int reserve = 2 * metrics.averageCharWidth();

  // Wide enough: the text itself.
  EXPECT_EQ(Helper::ElideMiddleToWidth(text, "...", font, metrics.horizontalAdvance(text) + reserve), text);

  // Narrower: shortened in the middle, fitting, and one more character would not fit.
  const int width = metrics.horizontalAdvance(text) / 2 + reserve;
  const QString elided = Helper::ElideMiddleToWidth(text, "...", font, width);
  ASSERT_FALSE(elided.isEmpty());
  EXPECT_TRUE(elided.startsWith("IMG_"));
  EXPECT_TRUE(elided.endsWith(".CR2"));
  EXPECT_TRUE(elided.contains("..."));
  EXPECT_LE(metrics.horizontalAdvance(elided), width - reserve);
  const int n = static_cast<int>(elided.size()) - 3;
  EXPECT_GT(metrics.horizontalAdvance(Helper::ElideMiddle(text, "...", n + 1)), width - reserve);

  // No room left after the reserve: empty.
  EXPECT_EQ(Helper::ElideMiddleToWidth(text, "...", font, reserve), QString());
}

// Names as they stand in plain text, in rich text and in a tool tip: the
// characters the photographer gave, a line break made visible, markup never
// read as markup.
TEST(TextHelpers, NamesAreShownAsWritten) {
  const QChar ret(0x23CE), bad(QChar::ReplacementCharacter);
  const struct {
    QString name, shown;
  } rows[] = {
      {QStringLiteral("IMG_0001.jpg"), QStringLiteral("IMG_0001.jpg")},
      {QStringLiteral("<h1>OUT <img width=1400 height=700>"), QStringLiteral("<h1>OUT <img width=1400 height=700>")},
      {QStringLiteral("a\nb"), QStringLiteral("a") + ret + QStringLiteral("b")},
      {QStringLiteral("a\r\nb"), QStringLiteral("a") + ret + ret + QStringLiteral("b")},
      {QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), QStringLiteral("a") + ret + QStringLiteral("b")},
      {QStringLiteral("a\tb") + QChar(0x7F) + QChar(0x85), QStringLiteral("a") + bad + QStringLiteral("b") + bad + bad},
      {QStringLiteral("Dünen & Meer %1.tif"), QStringLiteral("Dünen & Meer %1.tif")},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name.toStdString());
    EXPECT_EQ(GUI::ShownName(row.name), row.shown);
    // Rich text shows the same characters.
    QTextDocument rich;
    rich.setHtml(QStringLiteral("<b>") + GUI::RichName(row.name) + QStringLiteral("</b>"));
    EXPECT_EQ(rich.toPlainText(), row.shown);
    // A tool tip shows what it was given, as Qt's tool tip label reads it.
    const QString tip = QStringLiteral("Übersprungen: ") + row.name + QStringLiteral("\nzweite Zeile");
    const QString given = GUI::PlainToolTip(tip);
    QString displayed = given;
    if (Qt::mightBeRichText(given)) {
      QTextDocument document;
      document.setHtml(given);
      displayed = document.toPlainText();
    }
    EXPECT_EQ(displayed, tip);
  }
  // A tip that Qt reads as plain text anyway is left alone.
  EXPECT_EQ(GUI::PlainToolTip(QStringLiteral("a < b\nc")), QStringLiteral("a < b\nc"));
}

TEST(FileHelpers, ExistenceContentAndRemoval) {
  QTemporaryDir dir;
  const QString empty = dir.filePath("empty.txt");
  const QString full = dir.filePath("full.txt");
  QFile(empty).open(QIODevice::WriteOnly);
  {
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  EXPECT_FALSE(Helper::FileExists(QString()));
  EXPECT_TRUE(Helper::FileExists(empty));
  EXPECT_FALSE(Helper::FileHasContent(empty));
  EXPECT_TRUE(Helper::FileHasContent(full));
  EXPECT_FALSE(Helper::FileHasContent(dir.filePath("missing.txt")));
  EXPECT_FALSE(Helper::RemoveExistingFile(dir.filePath("missing.txt")));
  EXPECT_FALSE(Helper::RemoveExistingFile(QString()));
  EXPECT_TRUE(Helper::RemoveExistingFile(full));
  EXPECT_FALSE(QFile::exists(full));
}

TEST(InputHelpers, MouseButtons) {
  EXPECT_TRUE(GUI::IsLeftButton(Qt::LeftButton));
  EXPECT_FALSE(GUI::IsLeftButton(Qt::RightButton));
  EXPECT_TRUE(GUI::IsRightButton(Qt::RightButton));
  EXPECT_TRUE(GUI::HasLeftButton(Qt::LeftButton | Qt::MiddleButton));
  EXPECT_FALSE(GUI::HasLeftButton(Qt::RightButton));
}

}  // namespace
