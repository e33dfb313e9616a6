// Every action and sub-menu of the main window finds its 16x16 icon in the
// program's own icon theme, so the tool bars never fall back to bare text.

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>

#include <algorithm>

#include "tests/gui/mainwindow/main_window_fixture.h"

namespace MainWindowTest {

TEST_F(MainWindowFixture, EveryActionHasAThemeIcon) {
  Build();
  QStringList missing;
  for (const QString &name : window->actionNames()) {
    QAction *action = window->actionByName(name);
    ASSERT_NE(action, nullptr) << name.toStdString();
    // Entries of the external-program menu get their icon from the program.
    if (name.startsWith(QLatin1String("sendResultImageTo")) && name != QLatin1String("sendResultImageToOrvaloAct"))
      continue;
    if (action->icon().pixmap(16, 16).isNull()) missing << name;
  }
  for (QMenu *menu : window->findChildren<QMenu *>())
    if (menu->menuAction()->icon().isNull() && menu->parent() != nullptr &&
        qobject_cast<QMenu *>(menu->parentWidget()) != nullptr)
      missing << menu->title();
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

// The tool bars show their icons at 38 or 46 pixels: the pictures come in the
// sizes up to 48 so that they are drawn sharp, not blown up from 16.
TEST_F(MainWindowFixture, ThemeIconsComeInTheSizesOfMenusAndToolBars) {
  Build();
  for (const char *name : {"saveProject", "loadExposureLatitude", "postProcessing", "histogramm", "UndoLaden07"}) {
    SCOPED_TRACE(name);
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    ASSERT_FALSE(icon.isNull());
    QList<int> sides;
    for (const QSize &size : icon.availableSizes()) sides << size.width();
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (QList<int>{16, 24, 32, 48}));
    EXPECT_EQ(icon.pixmap(48, 48).size(), QSize(48, 48));
  }
  // A tool-bar button's picture has drawn pixels at its full size.
  const QImage picture = window->loadExposureLatitudeAct->icon().pixmap(38, 38).toImage();
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 128;
  EXPECT_GT(drawn, 38 * 38 / 20);
}

}  // namespace MainWindowTest
