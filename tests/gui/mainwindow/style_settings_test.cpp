// "stylecode.ini": defaults, readers, the style menus and restyling.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "services/helper_services.h"
#include "engine/engine.h"
#include "gui/mainwindow/info_dock.h"
#include "modules/viewers/style_select_window.h"
#include <QtWidgets/QCheckBox>
#include <QtTest/QSignalSpy>
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/gui/mainwindow/project_fixture.h"

using MainWindowTest::MainWindowFixture;

namespace {
// The name is joined to the folder without a separator, so the folder string has to end in a slash
// for the file to land inside it.
QString StyleFile() { return Helper::UserDataFolder() + QStringLiteral("stylecode.ini"); }
// Replaces the whole file, since WriteOnly truncates, so a test can call it repeatedly with
// different contents. A failed open ends only this helper; the calling test runs on. The QFile
// closes on return, which flushes the text before a reader opens it.
void WriteStyleFile(const QByteArray &content) {
  QDir().mkpath(Helper::UserDataFolder());
  QFile file(StyleFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}
}  // namespace

TEST_F(MainWindowFixture, MissingStyleFileGivesDefaults) {
  Build();
  // Each expected line carries its newline, so a value of 2 can't be matched by the start of a
  // longer number such as 20.
  for (const char *line : {"StyleCodeFromFolderSettings: 2\n", "StyleColorFromFolderSettings: 5f5f5f\n",
                           "StyleBorderFromFolderSettings: 0\n", "StyleFontSizeFromFolderSettings: 2\n",
                           "StyleFontFamilyFromFolderSettings: \n"})
    EXPECT_NE(startupLog.find(line), std::string::npos) << line;
  // Codes count from 0 and menu titles from 1: code 2 is styleSheetActs[2] and "StyleSheet 3".
  EXPECT_EQ(window->m_iStyleCode, 2);
  EXPECT_TRUE(window->styleMenu->title().contains(QStringLiteral("StyleSheet 3")));
  EXPECT_TRUE(window->styleSheetActs[2]->isChecked());
  EXPECT_TRUE(window->fontSizeActs[2]->isChecked());
}

// A file that exists but lacks usable keys reads as 0, false or empty, unlike a missing file,
// which gives style 2 and font size 2. The readers are static, so no window is built here.
TEST_F(MainWindowFixture, StyleFileWithoutKeysOrCorruptReadsAsZero) {
  for (const QByteArray &content : {QByteArray(""), QByteArray("\x01\xff[[[garbage\nstylecode=abc\n")}) {
    WriteStyleFile(content);
    EXPECT_EQ(HDRMainWindow::StyleCodeFromFolderSettings(), 0);
    EXPECT_EQ(HDRMainWindow::StyleColorFromFolderSettings(), 0);
    EXPECT_FALSE(HDRMainWindow::StyleBorderFromFolderSettings());
    EXPECT_EQ(HDRMainWindow::StyleFontSizeFromFolderSettings(), 0);
    EXPECT_TRUE(HDRMainWindow::StyleFontFamilyFromFolderSettings().isEmpty());
  }
}

TEST_F(MainWindowFixture, UnknownStyleCodeChecksNothingAndKeepsTheTitle) {
  // Neither number matches a menu entry. The window must still build, with the style menu's title
  // lacking the name of a style sheet.
  WriteStyleFile("stylecode=42\nstylefontsize=9\n");
  Build();
  EXPECT_EQ(window->styleMenu->title(), QStringLiteral("Styles..."));
  for (QAction *a : window->styleSheetActs) EXPECT_FALSE(a->isChecked());
  EXPECT_FALSE(window->styleSheetFreeAct->isChecked());
  for (QAction *a : window->fontSizeActs) EXPECT_FALSE(a->isChecked());
}

TEST_F(MainWindowFixture, ChoosingStyleSheet4WritesRestylesAndSurvivesARestart) {
  Build();
  const QString before = window->styleSheet();
  const unsigned backgroundBefore = MP_UI_GetStyleBackgroundColor();
  // Plants a marker in the start page; the restyle has to replace it with startPageText(), which
  // is checked below.
  window->m_pInfoDockWidgetStart->setInfoText(QStringLiteral("x"));
  window->styleSheetActs[3]->trigger();
  const QSettings settings(StyleFile(), QSettings::IniFormat);
  EXPECT_EQ(settings.value("stylecode").toInt(), 3);
  // 12566463 is 0xBFBFBF, a grey with 191 in each channel.
  EXPECT_EQ(settings.value("stylecolor").toInt(), 12566463);
  // Compared as text because toBool() would also give false for a key that was never written.
  EXPECT_EQ(settings.value("styleborder").toString(), QStringLiteral("false"));
  // Five keys in total, together with the five names found below, means nothing else is written to
  // the file.
  EXPECT_EQ(settings.allKeys().size(), 5);
  for (const char *key : {"stylecode", "stylecolor", "styleborder", "stylefontsize", "stylefontfamily"})
    EXPECT_TRUE(settings.contains(QString::fromLatin1(key))) << key;
  EXPECT_NE(window->styleSheet(), before);
  EXPECT_NE(MP_UI_GetStyleBackgroundColor(), backgroundBefore);
  EXPECT_TRUE(window->styleSheetActs[3]->isChecked());
  EXPECT_FALSE(window->styleSheetActs[2]->isChecked());
  EXPECT_TRUE(window->styleMenu->title().contains(QStringLiteral("StyleSheet 4")));
  EXPECT_EQ(window->m_pInfoDockWidgetStart->m_strInfoText, window->startPageText());

  // The first window is gone before the second is built, as in a restart. Code 3 can't be the
  // default, which is 2, so it shows that the saved choice was read.
  window.reset();
  Build();
  EXPECT_EQ(window->m_iStyleCode, 3);
  EXPECT_TRUE(window->styleSheetActs[3]->isChecked());
}

TEST_F(MainWindowFixture, ChoosingTheActiveStyleAgainRestylesNothing) {
  Build();
  window->styleSheetActs[2]->trigger();  // writes the file, nothing changes
  // A restyle overwrites this text with the start page, so a marker that survives the second
  // trigger shows that no restyle ran.
  window->m_pInfoDockWidgetStart->setInfoText(QStringLiteral("marker"));
  window->styleSheetActs[2]->trigger();
  EXPECT_EQ(window->m_pInfoDockWidgetStart->m_strInfoText, QStringLiteral("marker"));
  // Triggering a checkable action can switch it off, so the active entry must be seen to stay
  // checked.
  EXPECT_TRUE(window->styleSheetActs[2]->isChecked());
}

TEST_F(MainWindowFixture, FontSizeAndFamilyKeepTheStyleAndSetRoundedCorners) {
  Build();
  window->fontSizeActs[4]->trigger();
  QSettings settings(StyleFile(), QSettings::IniFormat);
  EXPECT_EQ(settings.value("stylecode").toInt(), 2);
  EXPECT_EQ(settings.value("stylefontsize").toInt(), 4);
  // A font size choice writes true here, whereas choosing a style sheet writes false.
  EXPECT_TRUE(settings.value("styleborder").toBool());
  EXPECT_TRUE(window->fontSizeActs[4]->isChecked());
  EXPECT_FALSE(window->fontSizeActs[2]->isChecked());

  // The entry can be null, so the named-family part runs only where the action exists.
  if (window->fontFamilyActs[1] != nullptr) {
    window->fontFamilyActs[1]->trigger();
    EXPECT_EQ(window->m_sStyleFontFamily, window->fontFamilyNames[1]);
    EXPECT_TRUE(window->fontFamilyMenu->title().contains(window->fontFamilyNames[1]));
  }
  // Entry 0 stands for no family of its own: it empties the stored name and puts the plain menu
  // title back.
  window->fontFamilyActs[0]->trigger();
  EXPECT_TRUE(window->m_sStyleFontFamily.isEmpty());
  EXPECT_EQ(window->fontFamilyMenu->title(), QStringLiteral("Font..."));
}

TEST_F(MainWindowFixture, FreeStyleOnlyChangesWhenTheDialogCommitsAChange) {
  Build();
  // The answer is armed before the trigger, because the modal dialog runs inside trigger(). This
  // one changes nothing, so style 2 has to remain.
  MainWindowTest::AnswerNextModal([](QWidget *) {});  // dismissed
  window->styleSheetFreeAct->trigger();
  EXPECT_EQ(window->m_iStyleCode, 2);
  EXPECT_FALSE(window->styleSheetFreeAct->isChecked());

  int picked = -1;
  MainWindowTest::AnswerNextModal([&picked](QWidget *dialog) {
    auto *style = qobject_cast<HDRStyleSelectWindow *>(dialog);
    // A failed assertion leaves only the lambda; picked then stays at -1.
    ASSERT_NE(style, nullptr);
    style->styleColorSelected(0.2f, 0.3f);
    // Read after the colour is selected, so the test compares the window with the dialog's own
    // conversion and needs no fixed colour value.
    picked = style->pickedColor();
    style->roundedBox()->click();
    style->confirmClicked();
  });
  window->styleSheetFreeAct->trigger();
  // 99 is the code of the free style, outside the numbering of the style sheet entries.
  EXPECT_EQ(window->m_iStyleCode, 99);
  EXPECT_EQ(window->m_iStyleColor, picked);
  EXPECT_TRUE(window->m_bStyleBorder);
  EXPECT_TRUE(window->styleSheetFreeAct->isChecked());
  EXPECT_TRUE(window->styleSheet().contains(QStringLiteral("radius")));
}

namespace {
class RestyleWithPresets : public ProjectTest::ProjectFixture {};
}  // namespace

// A restyle while the presets are shown applies the selected preset again
// through a click on its label and keeps it selected; with the presets dock
// hidden or without a current stack no preset runs.
TEST_F(RestyleWithPresets, TheSelectedPresetIsAppliedAgainWhileThePresetsAreShown) {
  window->show();
  AddSeries(3, 160, 120);
  HDRPresetsDockWidget *dock = window->m_pPresetsDockWidget;
  struct Case {
    const char *name;
    bool presetsShown;
    bool stackCurrent;
    int clicks;
  };
  const Case cases[] = {{"shown with a current stack", true, true, 1},
                        {"presets hidden", false, true, 0},
                        {"no current stack", true, false, 0}};
  // Alternates 3, 2, 3 from the default of 2, so each case really changes the style; choosing the
  // active one again would restyle nothing.
  int style = 3;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    dock->setVisible(c.presetsShown);
    QCoreApplication::processEvents();
    dock->stopPreviews();
    HDRPresetGroupBox *box = dock->presetBoxAt(1);
    dock->resetLabelHighlights();
    box->setHighlighted(true);
    // Set by hand so that the highlighted box and the current stack can disagree: the box stays
    // selected while the stack is null.
    window->m_pCurrentPostProcessing = c.stackCurrent ? box->m_pPostProcessing : nullptr;
    // The spy has to exist before the trigger to count the click, and qOverload picks the
    // labelClicked variant that passes the box.
    QSignalSpy clicked(box, qOverload<HDRPresetGroupBox *>(&HDRPresetGroupBox::labelClicked));
    window->styleSheetActs[style]->trigger();
    style = style == 3 ? 2 : 3;
    EXPECT_EQ(clicked.count(), c.clicks);
    EXPECT_TRUE(box->isHighlighted());
    EXPECT_EQ(dock->selectedPresetBox(), box);
    if (c.clicks > 0) {
      EXPECT_EQ(window->m_pCurrentPostProcessing, box->m_pPostProcessing);
    }
  }
}
