// Commands and services of the main window that other parts of the program
// fill in: project files, undo, input and output, add-ons. Until their owners
// land them they are the least forms below: commands do nothing.

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtWidgets/QToolBar>

#include "services/hdr_statistic.h"
#include "gui/windows/about_window.h"
#include "modules/raw/raw_development_window.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "services/progress.h"
#include "gui/panels/dock_standins.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"


// ---- family programs, add-ons ----
void HDRMainWindow::removeUnusedAddonFiles() {}
void HDRMainWindow::loadAddons() {}
void HDRMainWindow::createAddonMenuActions() {}

// ---- add-ons ----
void HDRMainWindow::importAddonClicked() {}
void HDRMainWindow::removeAddonClicked() {}
void HDRMainWindow::infoAddonClicked() {}
void HDRMainWindow::menuAddonClicked() {}
