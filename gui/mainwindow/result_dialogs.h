#pragma once
// The file dialog of result and auxiliary image saves and the crop window
// run before a save, replaceable so that saving can run without a user.

#include <QtCore/QString>

#include <functional>

class QWidget;
class CCropWindow;
struct SCropResult;

// The native save dialog: caption, start path, filter list and the filter
// entry to preselect; returns the chosen path or empty.
using ResultFileDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &start,
                                               const QString &filters, const QString &selectedFilter)>;
// Null restores the native dialog.
void SetResultFileDialog(ResultFileDialog dialog);
QString RunResultFileDialog(QWidget *parent, const QString &caption, const QString &start, const QString &filters,
                            const QString &selectedFilter);

// The folder dialog of exports that write a folder: caption and start
// folder; returns the chosen folder or empty. Null restores the native one.
using FolderDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
void SetFolderDialog(FolderDialog dialog);
QString RunFolderDialog(QWidget *parent, const QString &caption, const QString &start);

// The crop window run with a mode (0 savers and exports, 1 source images).
using CropWindowRun = std::function<void(SCropResult &result, int mode)>;
// Null restores the main window's crop window.
void SetCropWindowRun(CropWindowRun run);
// The installed run, else the window's own (nothing without a window).
void RunCropWindow(CCropWindow *window, SCropResult &result, int mode);
