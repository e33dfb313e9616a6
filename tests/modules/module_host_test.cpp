// The module host: which host the module windows reach, and module windows
// going through it (a fake host stands for the main window).

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "kit/style_sheets.h"
#include "modules/module_host.h"
#include "modules/settings_dialogs.h"
#include "modules/viewers/benchmark_window.h"
#include "modules/viewers/history_view.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/modules/fake_module_host.h"

namespace {

TEST(ModuleHost, TheLastInstalledIsCurrentAndEachIsFoundByItsWindow) {
  EXPECT_EQ(CurrentModuleHost(), nullptr);
  FakeModuleHost first;
  EXPECT_EQ(CurrentModuleHost(), &first);
  EXPECT_EQ(ModuleHostOf(&first.mainWindow), &first);
  {
    FakeModuleHost second;
    EXPECT_EQ(CurrentModuleHost(), &second);
    EXPECT_EQ(ModuleHostOf(&first.mainWindow), &first);
    EXPECT_EQ(ModuleHostOf(&second.mainWindow), &second);
    QWidget other;
    EXPECT_EQ(ModuleHostOf(&other), nullptr);
    EXPECT_EQ(ModuleHostOf(nullptr), nullptr);
  }
  // Removing the current host leaves none current, as a closed main window
  // does; the other is still found by its window.
  EXPECT_EQ(CurrentModuleHost(), nullptr);
  EXPECT_EQ(ModuleHostOf(&first.mainWindow), &first);
  RemoveModuleHost(&first);
  EXPECT_EQ(ModuleHostOf(&first.mainWindow), nullptr);
  // Installing again makes it current again.
  InstallModuleHost(&first);
  EXPECT_EQ(CurrentModuleHost(), &first);
}

TEST(ModuleHost, SettingsDialogsStartInTheProjectFolderElseInTheLastDialogFolder) {
  QString path = QStringLiteral("/before");
  GetSettingsDialogPath(path);
  EXPECT_TRUE(path.isEmpty());

  FakeModuleHost host;
  host.lastDialog = QStringLiteral("/last");
  GetSettingsDialogPath(path);
  EXPECT_EQ(path, QStringLiteral("/last"));
  host.projectFolder = QStringLiteral("/projects");
  GetSettingsDialogPath(path);
  EXPECT_EQ(path, QStringLiteral("/projects"));
}

TEST(ModuleHost, TheBenchmarkWindowNamesTheSystemOfItsMainWindow) {
  ScreenWidthScope screen(1920);
  FakeModuleHost host;
  host.systemName = QStringLiteral("Linux");
  host.openCLVersion = QStringLiteral("OpenCL 3.0");
  QWidget other;
  HDRBenchmarkWindow elsewhere(&other);
  elsewhere.updateReport();
  EXPECT_FALSE(elsewhere.reportHtml().contains(QStringLiteral("Linux")));
  auto *window = new HDRBenchmarkWindow(&host.mainWindow);
  // The device's version is named while the kernels run on the GPU.
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1 << 30);
  MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
  window->updateReport();
  EXPECT_TRUE(window->reportHtml().contains(QStringLiteral("Linux - OpenCL 3.0"))) << window->reportHtml().toStdString();
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  window->updateReport();
  EXPECT_TRUE(window->reportHtml().contains(QStringLiteral("Linux - 2 logical cores"))) << window->reportHtml().toStdString();
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0);
}

TEST(ModuleHost, TheHistoryViewerReadsAndClearsTheStoreOfItsMainWindow) {
  ScreenWidthScope screen(1920);
  GUI::InitKitResources();
  FakeModuleHost host;
  host.confirmations = false;
  auto *view = new HDRHistoryView(&host.mainWindow);
  view->reloadLists();
  EXPECT_EQ(host.historyReads, 1);
  // With the confirmations off it clears without asking.
  view->clearClicked();
  EXPECT_EQ(host.historyClears, 1);

  // A viewer under another parent reads no store and clears none.
  QWidget other;
  auto *lone = new HDRHistoryView(&other);
  lone->reloadLists();
  lone->clearClicked();
  EXPECT_EQ(host.historyReads, 1);
  EXPECT_EQ(host.historyClears, 1);
}

}  // namespace
