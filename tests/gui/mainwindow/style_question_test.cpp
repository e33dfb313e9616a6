// The tone-mapping style question of the first start: asked only above a
// main window on screen, as a modal child of it with five style buttons.

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "services/helper_services.h"
#include "engine/engine.h"
#include "gui/panels/options_window.h"
#include "modules/viewers/tm_style_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

#include <QtWidgets/QCheckBox>

using MainWindowTest::MainWindowFixture;

namespace {

QString StyleFile() { return Helper::UserDataFolder() + QStringLiteral("tmstylemode.ini"); }

// Processes events until pred holds or ms have passed.
template <class Pred>
bool WaitFor(Pred pred, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!pred() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return pred();
}

}  // namespace

TEST_F(MainWindowFixture, StyleQuestionWaitsForTheMainWindowAndOpensAsItsModalChild) {
  QFile::remove(StyleFile());  // a first start
  Build();
  window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(false);
  HDRTMStyleWindow *style = window->m_pTMStyleWindow;
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->objectName(), QStringLiteral("tmstyle_window"));
  EXPECT_EQ(style->parentWidget(), window.get());

  // The constructor's one-second timer fires while the window is still hidden
  // (the program shows it later): nothing may open and nothing is stored.
  WaitFor([] { return false; }, 1300);
  EXPECT_FALSE(style->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(QFile::exists(StyleFile()));

  bool visible = false, modal = false, child = false;
  int buttons = 0;
  MainWindowTest::AnswerNextModal([&](QWidget *dialog) {
    visible = dialog == style && dialog->isVisible() && window->isVisible();
    modal = dialog->isModal();
    child = dialog->parentWidget() == window.get() && dialog->isWindow();
    for (int i = 0; i < 5; ++i) buttons += style->styleButton(i) != nullptr && style->styleButton(i)->isVisible();
    style->styleButton(2)->click();
  });
  window->show();
  ASSERT_TRUE(WaitFor([] { return QFile::exists(StyleFile()); }, 3000));
  EXPECT_TRUE(visible);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(child);
  EXPECT_EQ(buttons, 5);
  EXPECT_EQ(style->selectedStyle(), 2);
  EXPECT_EQ(QSettings(StyleFile(), QSettings::IniFormat).value("tmstylemode").toInt(), 2);
  window->removeTMStyleModeFile();  // the next test starts fresh again
}

TEST_F(MainWindowFixture, EveryStyleButtonGivesItsIndexAndEscGivesNone) {
  Build();
  window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(false);
  window->show();
  HDRTMStyleWindow *style = window->m_pTMStyleWindow;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    window->removeTMStyleModeFile();
    MainWindowTest::AnswerNextModal([&](QWidget *) {
      EXPECT_EQ(style->selectedStyle(), -1);  // reset at every showing
      style->styleButton(i)->click();
    });
    window->showInitialTonemappingStyleModeWindowFromMenu();
    EXPECT_EQ(style->selectedStyle(), i);
    EXPECT_FALSE(style->isVisible());
    EXPECT_EQ(MP_UI_GetTMStyleMode(), i);
  }
  window->removeTMStyleModeFile();
  MainWindowTest::AnswerNextModal([&](QWidget *) { style->reject(); });
  window->showInitialTonemappingStyleModeWindowFromMenu();
  EXPECT_EQ(style->selectedStyle(), -1);
  EXPECT_EQ(MP_UI_GetTMStyleMode(), 0);
  window->removeTMStyleModeFile();
}

TEST_F(MainWindowFixture, StyleQuestionExplainsTheChoiceBeforeItAndNothingFollows) {
  Build();
  window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(true);
  window->show();
  HDRTMStyleWindow *style = window->m_pTMStyleWindow;
  window->removeTMStyleModeFile();
  QString explained;
  int modals = 0;
  MainWindowTest::AnswerNextModal([&](QWidget *) {
    ++modals;
    if (style->explanation() != nullptr && style->explanation()->isVisible()) explained = style->explanation()->text();
    // Anything that opens after the choice is counted and closed.
    MainWindowTest::AnswerNextModal([&](QWidget *) { ++modals; });
    style->styleButton(1)->click();
  });
  window->showInitialTonemappingStyleModeWindowFromMenu();
  WaitFor([] { return false; }, 200);
  EXPECT_EQ(explained, QCoreApplication::translate("HDRMainWindow", "TMStyle Infobox Messagetext"));
  EXPECT_EQ(modals, 1);
  EXPECT_EQ(style->selectedStyle(), 1);
  window->removeTMStyleModeFile();
}
