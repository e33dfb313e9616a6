// File dialogs open at a size that shows whole names: the size rule and the
// dialog a shown QFileDialog becomes.

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>

#include "kit/file_dialog_size.h"
#include "tests/kit/kit_widget_support.h"

namespace {

// Checks the size rule by itself and then its effect on a QFileDialog that is really shown. The
// second test takes its expected size from the same rule, so the first one has to pin the numbers.
TEST(FileDialogSize, TwoThirdsOfTheScreenAndAtLeastRoomForNames) {
  struct Case {
    QSize available, wanted;
  };
  // 3840 by 2110 gives 2560 by 1406, with the fraction dropped. For 1280 by 720 two thirds would
  // be 853 by 480, so the minimum of 960 by 600 applies.
  const Case cases[] = {
      {{1920, 1050}, {1280, 700}},
      {{3840, 2110}, {2560, 1406}},
      {{1280, 720}, {960, 600}},
      {{800, 500}, {800, 500}},  // never beyond the screen
  };
  for (const Case &c : cases) EXPECT_EQ(GUI::FileDialogSize(c.available), c.wanted) << c.available.width();
}

TEST(FileDialogSize, AShownDialogIsEnlargedAndItsColumnsFitTheirContents) {
  GUI::InstallFileDialogSizing();
  QFileDialog dialog(nullptr, QStringLiteral("Open"), QDir::tempPath(), QStringLiteral("Images (*.tif *.jpg)"));
  // Qt's own dialog is needed because a native one has no tree view to inspect.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.resize(400, 300);
  dialog.show();
  QCoreApplication::processEvents();
  const QSize wanted = GUI::FileDialogSize(dialog.screen()->availableGeometry().size());
  EXPECT_GE(dialog.width(), wanted.width());
  EXPECT_GE(dialog.height(), wanted.height());
  bool detail = false;
  for (QTreeView *view : dialog.findChildren<QTreeView *>()) {
    QHeaderView *header = view->header();
    // Trees with one column are not the file list. The flag set below keeps the test from passing
    // when no detail view was found.
    if (header->count() < 2) continue;
    detail = true;
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      EXPECT_EQ(header->sectionResizeMode(column), QHeaderView::ResizeToContents) << column;
  }
  EXPECT_TRUE(detail);
  dialog.close();
}

}  // namespace
