#pragma once
// Qt's own file dialog opens small, with its name column too narrow for a
// photographer's file names. Once installed, every file dialog of the
// program opens at least at a comfortable size (bounded by the screen it is
// on) with columns wide enough for their contents, the name column taking
// what is left.

#include <QtCore/QSize>

class QFileDialog;

namespace GUI {

// Installs the rule on the running QApplication; later calls do nothing.
void InstallFileDialogSizing();

// The size a file dialog opens at, given the available screen area; never
// more than that area.
QSize FileDialogSize(const QSize &available);

// Applies the size and the column widths to a dialog (done by the rule when
// a dialog shows).
void FitFileDialog(QFileDialog *dialog);

}  // namespace GUI
