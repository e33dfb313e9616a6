/*
 * Adjusts file dialogs as they appear. An event filter on the application object sees the Show
 * event of a QFileDialog and hands the dialog to FitFileDialog, which asks FileDialogSize for the
 * wanted size on the dialog's screen and then sets up the column headers. One filter object, kept
 * in s_Sizing, serves the whole application.
 */
#include "kit/file_dialog_size.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>

#include <algorithm>

namespace GUI {

namespace {

class CFileDialogSizing : public QObject {
 public:
  explicit CFileDialogSizing(QObject *parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show)
      if (auto *dialog = qobject_cast<QFileDialog *>(watched)) FitFileDialog(dialog);
    // False lets the event travel on, so the dialog still handles its own Show.
    return false;
  }
};

CFileDialogSizing *s_Sizing = nullptr;

}  // namespace

// An area of 1200 x 700 gives 960 x 600, since two thirds would be only 800 x 466; an area 800
// wide gives 800.
QSize FileDialogSize(const QSize &available) {
  // Two thirds of the screen, at least 960 x 600 where the screen has room.
  const int width = std::min(available.width(), std::max(960, available.width() * 2 / 3));
  const int height = std::min(available.height(), std::max(600, available.height() * 2 / 3));
  return {width, height};
}

void FitFileDialog(QFileDialog *dialog) {
  if (dialog == nullptr) return;
  const QScreen *screen = dialog->screen() != nullptr ? dialog->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize wanted = FileDialogSize(screen->availableGeometry().size());
  if (dialog->width() < wanted.width() || dialog->height() < wanted.height())
    dialog->resize(std::max(dialog->width(), wanted.width()), std::max(dialog->height(), wanted.height()));
  // The detail view: size, type and date as wide as they need, the name
  // column the rest.
  for (QTreeView *view : dialog->findChildren<QTreeView *>()) {
    QHeaderView *header = view->header();
    if (header == nullptr || header->count() < 2) continue;
    // Otherwise the last column would take spare width along with column 0.
    header->setStretchLastSection(false);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

void InstallFileDialogSizing() {
  auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
  if (app == nullptr || s_Sizing != nullptr) return;
  s_Sizing = new CFileDialogSizing(app);
  // The application owns the filter; clearing the pointer on destruction lets a later application
  // install a new one.
  QObject::connect(s_Sizing, &QObject::destroyed, [] { s_Sizing = nullptr; });
  app->installEventFilter(s_Sizing);
}

}  // namespace GUI
