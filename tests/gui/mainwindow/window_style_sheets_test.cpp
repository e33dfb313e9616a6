// The main window's own sheets: the main sheet resolved for its style
// settings and set on the window, restyled after a change, and the menu
// sheet of the "send to" menu.

#include <gtest/gtest.h>

#include <QtWidgets/QMenu>

#include <memory>

#include "gui/mainwindow/main_window.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

class StyleSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = std::make_unique<ScreenWidthScope>(1920);
    window = std::make_unique<HDRMainWindow>();
  }
  void TearDown() override {
    window.reset();
    screen.reset();
  }

  std::unique_ptr<ScreenWidthScope> screen;
  std::unique_ptr<HDRMainWindow> window;
};

TEST_F(StyleSheetTest, MainSheetIsResolvedSetAndRestyledAfterAChange) {
  window->loadStyleSheet();
  const QString dark = window->styleSheet();
  ASSERT_FALSE(dark.isEmpty());
  EXPECT_FALSE(dark.contains("STYLE_"));
  EXPECT_TRUE(dark.contains("background-color: #282828"));

  window->m_iStyleCode = 3;
  window->loadStyleSheet();
  EXPECT_TRUE(window->styleSheet().contains("background-color: #989898"));

  // A sheet that cannot be opened leaves the window's sheet as it was.
  EXPECT_FALSE(window->loadStyleSheetFrom(":/styles/no_such_sheet.css"));
  EXPECT_TRUE(window->styleSheet().contains("background-color: #989898"));
}

TEST_F(StyleSheetTest, FamilyNamesOutsideLatin1BecomeQuestionMarks) {
  window->m_sStyleFontFamily = QString::fromUtf8("Noto \xE6\x97\xA5\xE6\x9C\xAC");
  window->loadStyleSheet();
  EXPECT_TRUE(window->styleSheet().contains("font-family: \"Noto ??\""));
}

TEST_F(StyleSheetTest, MenuSheetGoesToTheSendToMenuWhenItExists) {
  window->applyMenuStyle();  // no menu yet: nothing happens
  QMenu menu;
  window->sendResultImageToMenu = &menu;
  window->applyMenuStyle();
  EXPECT_TRUE(menu.styleSheet().startsWith("QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                           "stop:0 #373737, stop: 1 #323232); font: bold 17px;"));
  EXPECT_FALSE(menu.styleSheet().contains("STYLE_"));
  window->sendResultImageToMenu = nullptr;
}

}  // namespace
