// The tone-mapping style question of the first start: asked only above a
// main window on screen, as a modal child of it with five style buttons,
// and followed by an information box while information boxes are shown.

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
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

namespace {

// What opened after the style window closed on a choice.
struct AfterChoice {
  QString explained;  // the text above the style buttons
  int modals = 0;     // the style window included
  QString title, text, styleSheet;
  QStringList buttons;
  bool information = false, onTop = false;
};

// Asks the style question from the menu with the information option `info`
// and clicks style `choice`; what follows is recorded and closed.
AfterChoice ChooseStyle(HDRMainWindow *window, bool info, int choice) {
  window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(info);
  window->removeTMStyleModeFile();
  HDRTMStyleWindow *style = window->m_pTMStyleWindow;
  AfterChoice seen;
  MainWindowTest::AnswerNextModal([&](QWidget *) {
    ++seen.modals;
    if (style->explanation() != nullptr && style->explanation()->isVisible())
      seen.explained = style->explanation()->text();
    MainWindowTest::AnswerNextModal([&](QWidget *dialog) {
      ++seen.modals;
      auto *box = qobject_cast<QMessageBox *>(dialog);
      if (box == nullptr) return;
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.styleSheet = box->styleSheet();
      seen.information = box->icon() == QMessageBox::Information;
      seen.onTop = (box->windowFlags() & Qt::WindowStaysOnTopHint) != 0;
      for (QAbstractButton *button : box->buttons())
        if (button->isVisible()) seen.buttons << button->text();
    });
    style->styleButton(choice)->click();
  });
  window->showInitialTonemappingStyleModeWindowFromMenu();
  WaitFor([] { return false; }, 300);
  MainWindowTest::DropPendingAnswers();
  EXPECT_EQ(style->selectedStyle(), choice);
  EXPECT_EQ(MP_UI_GetTMStyleMode(), choice);
  window->removeTMStyleModeFile();
  return seen;
}

}  // namespace

TEST_F(MainWindowFixture, AChosenStyleIsFollowedByTheInformationBoxOnlyWhileInformationIsShown) {
  Build();
  window->show();
  const QString explanation = QCoreApplication::translate("HDRTMStyleWindow", "TMStyle Window Explanation");
  const QString information = QCoreApplication::translate("HDRMainWindow", "TMStyle Infobox Messagetext");
  // Their words in English and German: translated_windows_test.cpp.
  struct Case {
    bool info;
    int choice;
  };
  for (const Case c : {Case{true, 0}, Case{true, 4}, Case{false, 1}}) {
    SCOPED_TRACE(testing::Message() << "info " << c.info << " choice " << c.choice);
    const AfterChoice seen = ChooseStyle(window.get(), c.info, c.choice);
    // The chooser explains the choice before it is made in either case.
    EXPECT_EQ(seen.explained, explanation);
    EXPECT_EQ(seen.modals, c.info ? 2 : 1);
    if (!c.info) continue;
    EXPECT_EQ(seen.title, QCoreApplication::translate("HDRMainWindow", "Info"));
    EXPECT_EQ(seen.text, information);
    EXPECT_TRUE(seen.information);
    EXPECT_TRUE(seen.onTop);
    EXPECT_EQ(seen.buttons, QStringList{QCoreApplication::translate("HDRMainWindow", "Ok")});
    EXPECT_EQ(seen.styleSheet, QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
  }
  // Closed without a choice: no box, also with the option on.
  window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(true);
  window->removeTMStyleModeFile();
  int modals = 0;
  MainWindowTest::AnswerNextModal([&](QWidget *) {
    ++modals;
    MainWindowTest::AnswerNextModal([&](QWidget *) { ++modals; });
    window->m_pTMStyleWindow->reject();
  });
  window->showInitialTonemappingStyleModeWindowFromMenu();
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(modals, 1);
  EXPECT_EQ(MP_UI_GetTMStyleMode(), 0);
  window->removeTMStyleModeFile();
}

namespace {

class LargeScreenStyleQuestion : public MainWindowFixture {
 protected:
  LargeScreenStyleQuestion() : MainWindowFixture(3840) {}
};

}  // namespace

TEST_F(LargeScreenStyleQuestion, TheInformationBoxHasTheLargeButton) {
  Build();
  window->show();
  const AfterChoice seen = ChooseStyle(window.get(), true, 2);
  EXPECT_EQ(seen.modals, 2);
  EXPECT_EQ(seen.styleSheet, QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
}
