// Dock base, info dock and info dialog.

#include <QtGui/QAction>
#include <QtWidgets/QPushButton>

#include "gui/mainwindow/info_dock.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/kit/kit_widget_support.h"

using MainWindowTest::MainWindowFixture;

TEST(DockBase, WidthFollowsTheScreenClass) {
  // The pair 2559 and 2560 pins the step: one pixel more of screen takes the dock from 362 to 432.
  // The content is 10 narrower than the dock, so 352 at a screen width of 1920.
  const struct { int screen, dock; } cases[] = {{1920, 362}, {2559, 362}, {2560, 432}, {3840, 532}};
  for (const auto &c : cases) {
    // Set up before the dock is constructed, so that the dock sees this screen width; it is
    // destroyed after the dock.
    ScreenWidthScope scope(c.screen);
    HDRPresetsDockWidget dock(QStringLiteral("P"), nullptr, Qt::WindowFlags());
    EXPECT_EQ(dock.width(), c.dock) << c.screen;
    EXPECT_EQ(dock.contentWidget()->width(), c.dock - 10) << c.screen;
  }
}

TEST_F(MainWindowFixture, HighlightDoesNotNestAndFeedsTheInfoDock) {
  Build();
  HDRDockWidget *dock = window->m_pPresetsDockWidget;
  dock->setHighlighted(true);
  // The repeated call must leave a single pair of markers around the title.
  dock->setHighlighted(true);
  EXPECT_EQ(dock->windowTitle(), QStringLiteral(">> Voreinstellungen <<"));
  QString help;
  dock->infoText(help);
  EXPECT_EQ(window->m_pInfoDockWidget->m_strInfoText, help);
  dock->setHighlighted(false);
  EXPECT_EQ(dock->windowTitle(), QStringLiteral("Voreinstellungen"));
  // Taking the highlight away restores the title but leaves the help text in the info dock.
  EXPECT_EQ(window->m_pInfoDockWidget->m_strInfoText, help);
}

TEST_F(MainWindowFixture, SizeLimitedInfoDockByArea) {
  Build();
  window->resize(1400, 900);
  window->show();
  HDRInfoDockWidget *info = window->m_pInfoDockWidget;
  info->setSizeLimited(true);  // hidden: no size changes yet
  EXPECT_NE(info->maximumHeight(), 188);
  window->addDockWidget(Qt::BottomDockWidgetArea, info);
  info->show();
  EXPECT_EQ(info->minimumHeight(), 188);
  EXPECT_EQ(info->maximumHeight(), 188);
  // Hidden while it moves, so that the next show applies the limits of the left area: a fixed
  // width instead of a fixed height.
  info->hide();
  window->addDockWidget(Qt::LeftDockWidgetArea, info);
  info->show();
  EXPECT_EQ(info->minimumWidth(), 282);
  EXPECT_EQ(info->maximumWidth(), 282);
  EXPECT_EQ(info->minimumHeight(), 200);
  info->setSizeLimited(false);
  EXPECT_EQ(info->minimumWidth(), 1);
  // 16777215 is Qt's largest widget size, which means no upper limit.
  EXPECT_EQ(info->maximumWidth(), 16777215);

  // Closing it with its close button unchecks the info action.
  window->showInfoAct->setEnabled(true);
  // Checked first, so that the close has something to uncheck.
  window->showInfoAct->setChecked(true);
  info->close();
  EXPECT_FALSE(window->showInfoAct->isChecked());
}

TEST_F(MainWindowFixture, InfoDialogFollowsTheInfoActionAndHandsItBack) {
  Build();
  window->show();
  HDROptionsWindow *dialog = window->m_pOptionsWindow;
  dialog->createInfoPanel();
  window->showInfoAct->setEnabled(true);
  window->showInfoAct->setChecked(false);
  window->m_pInfoDockWidget->setInfoText(QStringLiteral("<p>Hilfe A</p>"));
  dialog->show();
  EXPECT_FALSE(dialog->infoButton()->isChecked());
  // isVisibleTo leaves the dialog's own visibility out of the question.
  EXPECT_FALSE(dialog->infoBrowser()->isVisibleTo(dialog));
  EXPECT_EQ(dialog->infoBrowser()->toHtml(), window->m_pInfoDockWidget->html());
  bool emitted = false;
  QObject::connect(dialog, &HDRInfoDialog::showInfo, [&](bool on) { emitted = on; });
  dialog->infoButton()->click();
  EXPECT_TRUE(emitted);
  EXPECT_TRUE(dialog->infoBrowser()->isVisibleTo(dialog));
  EXPECT_EQ(dialog->infoBrowser()->width(), 300);
  // Closing the dialog hands its info state back: the button was switched on, so the window's
  // action is checked and the info dock is shown.
  dialog->done(0);
  EXPECT_TRUE(window->showInfoAct->isChecked());
  EXPECT_TRUE(window->m_pInfoDockWidget->isVisibleTo(window.get()));
  // A QRect made from two corner points includes both, so this one is 102 x 52. The centre is the
  // halved sum of the corners, 101 / 2 = 50 and 51 / 2 = 25; half the width and height would give
  // 51 and 26.
  EXPECT_EQ(HDRInfoDialog::centreOf(QRect(QPoint(0, 0), QPoint(101, 51))), QPoint(50, 25));
}
