// Eliding to a pixel width, file tests and mouse-button tests.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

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
