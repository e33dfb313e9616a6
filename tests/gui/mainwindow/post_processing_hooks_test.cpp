// What the main window asks of the post-processing panel at fixed moments:
// the section states kept in "collapsibles.ini" from one start to the next,
// and the export buttons' colours after a colour-scheme change.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>

#include <cstdio>

#include "engine/core/settings.h"

#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/collapsible.h"
#include "kit/push_buttons.h"
#include "tests/gui/mainwindow/main_window_fixture.h"

namespace {

// The child runs of the restart test: one closes the magnifier section and
// quits, the next reports the section's state; both in the parent's folder.
const char *const kSectionsHome = "LMV_SECTIONS_HOME";
const char *const kSectionsStep = "LMV_SECTIONS_STEP";

class PostProcessingHooks : public MainWindowTest::EventCodeFixture {
 protected:
  static QString collapsibles() { return QDir::homePath() + QStringLiteral("/Lumivane 10/collapsibles.ini"); }
  void SetUp() override {
    MainWindowTest::EventCodeFixture::SetUp();
    if (qgetenv(kSectionsStep).isEmpty()) QFile::remove(collapsibles());
  }
  void TearDown() override {
    // A child run leaves its file to the next run.
    if (qgetenv(kSectionsStep).isEmpty()) QFile::remove(collapsibles());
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


TEST_F(PostProcessingHooks, ChildRunOfTheRestartTest) {
  const QByteArray step = qgetenv(kSectionsStep);
  if (step.isEmpty()) GTEST_SKIP() << "runs only as a child of the restart test";
  qputenv("HOME", qgetenv(kSectionsHome));
  Build();
  if (step == "close") {
    panel()->m_pRadarSection->SetOpened(false);
    MP_UI_SetAskForSave(0);
    window->show();
    EXPECT_TRUE(window->close());
  } else {
    std::printf("magnifier open: %d\n", panel()->m_pRadarSection->IsOpened() ? 1 : 0);
    std::fflush(stdout);
  }
}

// A section closed in one run of the program is closed in the next.
TEST_F(PostProcessingHooks, AClosedSectionStaysClosedAfterARealRestart) {
  if (!qgetenv(kSectionsStep).isEmpty()) GTEST_SKIP();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const auto run = [&home](const char *step) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSectionsHome), home.path());
    environment.insert(QString::fromLatin1(kSectionsStep), QString::fromLatin1(step));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PostProcessingHooks.ChildRunOfTheRestartTest")});
    EXPECT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(child.readAllStandardOutput());
  };
  EXPECT_TRUE(run("check").contains(QStringLiteral("magnifier open: 1")));
  run("close");
  EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/Lumivane 10/collapsibles.ini")));
  EXPECT_TRUE(run("check").contains(QStringLiteral("magnifier open: 0")));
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
