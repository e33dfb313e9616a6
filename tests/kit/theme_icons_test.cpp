// Icons by the program's names: the desktop's icon where the freedesktop
// naming has one, the program's own picture otherwise, and the desktop's
// icon theme left in place.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QIcon>
#include <QtGui/QImage>

#include "kit/style_sheets.h"
#include "kit/theme_icons.h"

namespace {

// A desktop icon theme in a temporary folder with the given 16 x 16 icons,
// made the application's theme for the test's duration.
class DesktopTheme : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    m_savedName = QIcon::themeName();
    m_savedPaths = QIcon::themeSearchPaths();
    const QString theme = m_folder.filePath(QStringLiteral("desk"));
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/16x16/actions")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=desk\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(theme + QStringLiteral("/16x16/actions/document-open.png")));
    QIcon::setThemeSearchPaths(QStringList{m_folder.path()} + m_savedPaths);
    QIcon::setThemeName(QStringLiteral("desk"));
  }
  void TearDown() override {
    QIcon::setThemeSearchPaths(m_savedPaths);
    QIcon::setThemeName(m_savedName);
  }

  QTemporaryDir m_folder;
  QString m_savedName;
  QStringList m_savedPaths;
};

QRgb Centre(const QIcon &icon) { return icon.pixmap(16, 16).toImage().pixel(8, 8); }

}  // namespace

TEST_F(DesktopTheme, TheDesktopsThemeStaysAndItsIconsComeFirstWithTheProgramsAsFallback) {
  GUI::InitIconTheme();
  EXPECT_EQ(QIcon::themeName(), QStringLiteral("desk"));
  EXPECT_EQ(QIcon::fallbackThemeName(), QStringLiteral("silk"));

  // The desktop has "document-open": the open action shows it.
  EXPECT_EQ(GUI::FreedesktopIconName(QStringLiteral("openProject")), QStringLiteral("document-open"));
  EXPECT_EQ(Centre(GUI::ThemeIcon("openProject")), QColor(Qt::red).rgba());
  // It has no "document-save": the program's own picture.
  const QIcon save = GUI::ThemeIcon("saveProject");
  ASSERT_FALSE(save.isNull());
  EXPECT_EQ(save.pixmap(16, 16).toImage(), QIcon::fromTheme(QStringLiteral("saveProject")).pixmap(16, 16).toImage());
  // A name the freedesktop naming lacks is always the program's picture.
  EXPECT_TRUE(GUI::FreedesktopIconName(QStringLiteral("editWeightMaps")).isEmpty());
  EXPECT_FALSE(GUI::ThemeIcon("editWeightMaps").isNull());
  EXPECT_TRUE(GUI::ThemeIcon("NoSuchIcon").isNull());
}

// On X11 the platform names "hicolor" as theme and fallback, and the first
// icon of the start-up reads that theme before the program names its own
// pictures as fallback: the program's pictures must be found all the same.
TEST_F(DesktopTheme, ProgramPicturesAreFoundWhenADesktopThemeWasReadBeforeTheFallbackWasNamed) {
  const QString savedFallback = QIcon::fallbackThemeName();
  QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
  QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() + QStringList{QStringLiteral(":/icons")});
  EXPECT_TRUE(QIcon::fromTheme(QStringLiteral("editWeightMaps")).isNull());

  GUI::InitIconTheme();
  EXPECT_EQ(QIcon::themeName(), QStringLiteral("desk"));
  EXPECT_FALSE(GUI::ThemeIcon("editWeightMaps").isNull());
  EXPECT_FALSE(QIcon::fromTheme(QStringLiteral("batchbrowser")).pixmap(16, 16).isNull());
  QIcon::setFallbackThemeName(savedFallback);
}

TEST(ApplicationIcon, ComesInEverySizeOfTheInstalledIcon) {
  const QIcon icon = GUI::ApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage picture = icon.pixmap(size, size).toImage();
    EXPECT_EQ(picture.size(), QSize(size, size));
    // The rounded tile: a clear corner, an opaque centre.
    EXPECT_LT(qAlpha(picture.pixel(0, 0)), 64);
    EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255);
  }
}
