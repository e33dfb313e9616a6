#pragma once
// The file dialogs through which the main window chooses images to open.
// Replaceable, so that the opening commands can run without a user.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;

struct SImageFileChoice {
  QStringList files;       // in the order of the dialog; empty when cancelled
  QString selectedFilter;  // the filter the dialog ended with
};

// Shows a dialog for existing files (several when `multiple`) over `filter`
// with `selectedFilter` preselected.
using ImageFileDialog = std::function<SImageFileChoice(QWidget *parent, const QString &caption, const QString &start,
                                                       const QString &filter, const QString &selectedFilter,
                                                       bool multiple)>;
// Null restores the standard dialogs.
void SetImageFileDialog(ImageFileDialog dialog);
SImageFileChoice RunImageFileDialog(QWidget *parent, const QString &caption, const QString &start,
                                    const QString &filter, const QString &selectedFilter, bool multiple);
