// Every action and sub-menu of the main window finds its 16x16 icon in the
// program's own icon theme, so the tool bars never fall back to bare text.

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>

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

TEST_F(MainWindowFixture, ThemeIconsAreSixteenPixelsSquare) {
  Build();
  const QIcon icon = QIcon::fromTheme(QStringLiteral("saveProject"));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes().value(0), QSize(16, 16));
}

}  // namespace MainWindowTest
