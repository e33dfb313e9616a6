// What the main window asks of the post-processing panel at fixed moments:
// the section states kept in "collapsibles.ini" from one start to the next,
// and the export buttons' colours after a colour-scheme change.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QAction>

#include "gui/kit/collapsible.h"
#include "gui/kit/push_buttons.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

namespace {

class PostProcessingHooks : public MainWindowTest::EventCodeFixture {
 protected:
  static QString collapsibles() { return QDir::homePath() + QStringLiteral("/Lumivane 10/collapsibles.ini"); }
  void SetUp() override {
    MainWindowTest::EventCodeFixture::SetUp();
    QFile::remove(collapsibles());
  }
  void TearDown() override {
    QFile::remove(collapsibles());
    MainWindowTest::EventCodeFixture::TearDown();
  }
  HDRPostProcessingPanel *panel() const { return window->m_pPostProcessingDockWidget->panel(); }
};

TEST_F(PostProcessingHooks, SectionStatesSurviveARestartAndAStoredFalseClosesABuiltOpenSection) {
  Build();
  // No file: the sections keep the states they were built with.
  EXPECT_TRUE(panel()->m_pRadarSection->IsOpened());
  EXPECT_TRUE(panel()->m_pTonemappingSection->IsOpened());
  panel()->m_pRadarSection->SetOpened(false);
  window->m_pPostProcessingDockWidget->storeSectionStates();
  {
    QSettings file(collapsibles(), QSettings::IniFormat);
    EXPECT_FALSE(file.value(QStringLiteral("PostProcessingDock/Radar"), true).toBool());
    EXPECT_TRUE(file.value(QStringLiteral("PostProcessingDock/ToneMapping"), false).toBool());
    EXPECT_TRUE(file.value(QStringLiteral("PostProcessingDock/PostProcess"), false).toBool());
  }
  window.reset();
  QSettings(collapsibles(), QSettings::IniFormat).setValue(QStringLiteral("PostProcessingDock/PostProcess"), false);
  Build();
  EXPECT_FALSE(panel()->m_pRadarSection->IsOpened());
  EXPECT_FALSE(panel()->m_pPostProcessSection->IsOpened());
  EXPECT_TRUE(panel()->m_pTonemappingSection->IsOpened());
}

TEST_F(PostProcessingHooks, AColourSchemeChangeRestylesTheExportButtons) {
  Build();
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  for (GUI::CPushButton *button :
       {dock->m_pExportLRButton, dock->m_pExportPSButton, dock->m_pExportPSEButton, dock->m_pExportCancelButton})
    button->setStyleSheet(QString());
  QAction *other = window->styleSheetActs[2];
  ASSERT_NE(other, nullptr);
  other->trigger();
  for (GUI::CPushButton *button : {dock->m_pExportLRButton, dock->m_pExportPSButton, dock->m_pExportPSEButton})
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("6f8f6f"))) << button->text().toStdString();
  EXPECT_TRUE(dock->m_pExportCancelButton->styleSheet().contains(QStringLiteral("8f6f6f")));
  EXPECT_FALSE(dock->m_pExportCancelButton->styleSheet().contains(QStringLiteral("#STYLE_")));
}

}  // namespace
