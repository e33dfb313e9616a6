// Collapsible states, the last dialog folder and the tone-mapping style mode.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include "engine/engine.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "services/helper_services.h"
#include <QtWidgets/QCheckBox>
#include "modules/viewers/tm_style_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

using MainWindowTest::MainWindowFixture;

namespace {
// Checks the small pieces of state the main window keeps in the user data folder, and that a later
// window picks them up. The style mode lives in three places that have to agree: the ini file
// named here, the engine's global setting and the checked button of the presets dock. A test
// therefore sets the engine to a value that differs from the expected one before it builds a
// window or asks the question. A file that must be read at the start has to exist before Build.
QString TMStyleFile() { return Helper::UserDataFolder() + QStringLiteral("tmstylemode.ini"); }
}

TEST_F(MainWindowFixture, LastDialogPathAndCollapsibleStates) {
  Build();
  // With strip the part after the last separator goes, without it the whole path stays, and
  // backslashes are stored as forward slashes either way. A bare a.jpg has no folder to cut down
  // to and is kept whole.
  const struct { const char *path; bool strip; const char *stored; } cases[] = {
      {"C:\\Bilder\\Urlaub\\a.jpg", true, "C:/Bilder/Urlaub"},
      {"C:\\Bilder\\Urlaub\\a.jpg", false, "C:/Bilder/Urlaub/a.jpg"},
      {"a.jpg", true, "a.jpg"},
      {"/home/u/pics/b.tif", true, "/home/u/pics"}};
  EXPECT_TRUE(window->getLastDialogPath(QStringLiteral("lastDialogPath")).isEmpty());
  for (const auto &c : cases) {
    window->setLastDialogPath(QString::fromLatin1(c.path), QStringLiteral("lastDialogPath"), c.strip);
    EXPECT_EQ(window->getLastDialogPath(QStringLiteral("lastDialogPath")), QString::fromLatin1(c.stored)) << c.path;
  }
  // Each key has its own path, so the four stores above must not show up under another one.
  EXPECT_TRUE(window->getLastDialogPath(QStringLiteral("otherKey")).isEmpty());

  // Windows closed earlier in this process stored their panel's sections.
  QFile::remove(Helper::UserDataFolder() + QStringLiteral("collapsibles.ini"));
  // An empty name reads as open but not as stored, and setting it must not even create the file.
  EXPECT_TRUE(window->collapsibleState(QString()));
  EXPECT_FALSE(window->hasCollapsibleState(QString()));
  window->setCollapsibleState(QString(), false);
  EXPECT_FALSE(QFile::exists(Helper::UserDataFolder() + QStringLiteral("collapsibles.ini")));
  // A section that was never stored counts as open, so hasCollapsibleState is what tells a default
  // from a stored true.
  EXPECT_TRUE(window->collapsibleState(QStringLiteral("PostProcessingDock/Radar")));
  window->setCollapsibleState(QStringLiteral("PostProcessingDock/Radar"), false);
  EXPECT_TRUE(window->hasCollapsibleState(QStringLiteral("PostProcessingDock/Radar")));
  EXPECT_FALSE(window->collapsibleState(QStringLiteral("PostProcessingDock/Radar")));
}

TEST_F(MainWindowFixture, StyleQuestionClosedWithoutChoiceStoresModeZero) {
  Build();
  window->show();
  MP_UI_SetTMStyleMode(7);
  bool asked = false;
  // The handler notes which dialog came up and picks no style, so selectedStyle stays at -1 while
  // 0 is what gets stored.
  MainWindowTest::AnswerNextModal([&](QWidget *dialog) { asked = dialog == (QWidget *)window->m_pTMStyleWindow; });
  window->showInitialTonemappingStyleModeWindow();
  EXPECT_TRUE(asked);
  EXPECT_EQ(window->m_pTMStyleWindow->selectedStyle(), -1);
  // Needed before the value is read: a missing file would give 0 from toInt as well.
  ASSERT_TRUE(QFile::exists(TMStyleFile()));
  EXPECT_EQ(QSettings(TMStyleFile(), QSettings::IniFormat).value("tmstylemode").toInt(), 0);
  EXPECT_EQ(MP_UI_GetTMStyleMode(), 0);
  for (int mode = 0; mode < 10; ++mode)
    EXPECT_EQ(window->m_pPresetsDockWidget->m_StyleModeButtons[mode]->isChecked(), mode == 0) << mode;
}

TEST_F(MainWindowFixture, StyleQuestionChoiceIsStoredAndLoadedAtTheNextStart) {
  Build();
  window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(false);
  window->show();
  MainWindowTest::AnswerNextModal([&](QWidget *dialog) {
    if (auto *style = qobject_cast<HDRTMStyleWindow *>(dialog)) style->styleButton(3)->click();
  });
  window->showInitialTonemappingStyleModeWindow();
  EXPECT_EQ(QSettings(TMStyleFile(), QSettings::IniFormat).value("tmstylemode").toInt(), 3);
  window.reset();
  // The engine's mode outlives the window. Set to 0 here, the 3 seen after the second Build can
  // only come from the file.
  MP_UI_SetTMStyleMode(0);
  Build();
  EXPECT_EQ(MP_UI_GetTMStyleMode(), 3);
  // The dock took the Grunge values: halos at 400 % on the slider and in the engine.
  HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
  // The slider counts in percent and the engine in factors, so 400 here is the 4.0 in v[1] below.
  EXPECT_EQ(presets->m_pStyleMode_SoftPow->value(), 400);
  int iterations = 0;
  float v[12] = {};
  MP_UI_GetTMStyleParams(&iterations, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10],
                         &v[11]);
  EXPECT_FLOAT_EQ(v[1], 4.0f);
  EXPECT_TRUE(presets->m_pStyleModeButton04->isChecked());
}

TEST_F(MainWindowFixture, NoStyleQuestionAtStartInFilterModeOrForHostEditors) {
  Build();
  for (const char *application : {"Lightroom", "Photoshop", "Photoshop Elements"}) {
    window->setImportApplication(QString::fromLatin1(application), QString());
    window->showInitialTonemappingStyleModeWindow();  // would block if it asked
    EXPECT_FALSE(QFile::exists(TMStyleFile())) << application;
  }
  // The application goes back to none, so that the filter mode alone has to hold the question
  // back.
  window->setImportApplication(QStringLiteral("none"), QStringLiteral("FILTER"));
  EXPECT_TRUE(window->isFilterPluginMode());
  window->showInitialTonemappingStyleModeWindow();
  EXPECT_FALSE(QFile::exists(TMStyleFile()));
  // The file is written at the first accepted close.
  window->setDefaultTonemappingStyleMode();
  EXPECT_TRUE(QFile::exists(TMStyleFile()));
}

TEST_F(MainWindowFixture, ResettingTheStyleAlwaysAsksAgain) {
  Build();
  window->show();
  // Stores a mode first, so that the question below comes up although a choice is already on file.
  window->setDefaultTonemappingStyleMode();
  ASSERT_TRUE(QFile::exists(TMStyleFile()));
  bool asked = false;
  MainWindowTest::AnswerNextModal([&](QWidget *) { asked = true; });
  window->resetTMStyleSettingsAct->trigger();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(QFile::exists(TMStyleFile()));
}

TEST_F(MainWindowFixture, CorruptStyleModeFileReadsAsZero) {
  // Opening a file for writing does not create its folder, and no window has been built yet that
  // could have done so.
  QDir().mkpath(Helper::UserDataFolder());
  QFile file(TMStyleFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Bytes that are not valid UTF-8 as the value, then a broken section line: the start has to
  // survive both and end up with a number.
  file.write("tmstylemode=\xff\xfe nonsense\n[[[\n");
  file.close();
  // Neither 0 nor a value from the file, so the 0 below shows that the start really set the mode.
  MP_UI_SetTMStyleMode(5);
  Build();
  EXPECT_EQ(MP_UI_GetTMStyleMode(), 0);
}
