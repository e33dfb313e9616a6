#pragma once
// The file dialog of result and auxiliary image saves and the crop window
// run before a save, replaceable so that saving can run without a user.

#include <QtCore/QString>

#include <cstddef>
#include <functional>

class QWidget;
class CCropWindow;
struct SCropResult;

// The native save dialog: caption, start path, filter list and the filter
// entry to preselect; returns the chosen path or empty.
using ResultFileDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &start,
                                               const QString &filters, const QString &selectedFilter)>;
// The same dialog that also answers the filter entry the user left chosen
// (in: the one to preselect; out: the chosen one).
using ResultFileDialogWithFilter = std::function<QString(QWidget *parent, const QString &caption,
                                                         const QString &start, const QString &filters,
                                                         QString *selectedFilter)>;
// Null restores the native dialog. A dialog installed without the filter
// leaves it as preselected.
void SetResultFileDialog(ResultFileDialog dialog);
void SetResultFileDialog(ResultFileDialogWithFilter dialog);
void SetResultFileDialog(std::nullptr_t);
QString RunResultFileDialog(QWidget *parent, const QString &caption, const QString &start, const QString &filters,
                            const QString &selectedFilter);
// The result dialog: `selectedFilter` in, the chosen filter out; empty out
// when the installed dialog does not tell.
QString RunResultFileDialog(QWidget *parent, const QString &caption, const QString &start, const QString &filters,
                            QString *selectedFilter);

// The path to write for a name typed in the result dialog with a filter
// entry "Title (*.ext ...)" chosen: the first extension of the entry decides
// format and depth. A name that ends in it stays; one that ends in another
// extension of the entry or in another result format's extension gets the
// entry's first extension in its place ("hdr.tif" with "TIFF 32-Bit (*.tif32
// *.tif)" becomes "hdr.tif32", written as 32-bit "hdr.tif"), as does one in
// ".jpeg", ".jpe", ".bmp" or ".gif" or in a movie type of the video dialogs
// ("clip.avi" saved as "Quicktime (*.mov)" becomes "clip.mov"); any other
// name gets it appended. An empty or unreadable filter leaves the path alone.
QString ResultPathForFilter(const QString &path, const QString &filter);

// Every save dialog of a picture follows the main save's rule: the dialog
// runs with `preselected` chosen, and the type the photographer leaves
// chosen decides format and extension (ResultPathForFilter), so a name
// typed without an extension gets the type's; a dialog of one type (no
// ";;" in `filters`) writes that type also when the installed dialog does
// not tell the type chosen. With `confirmReplace`, when
// that changed the name typed and a file of the new name exists, the
// photographer is asked before it is replaced (the dialog asked about the
// name typed); a series, which writes numbered names of its own, asks
// nothing. Returns the path to write, empty when the dialog was cancelled
// or the replacement declined; `adjustedName` (may be null) receives the
// file name written when it differs from the one typed.
QString AskResultSavePath(QWidget *parent, const QString &caption, const QString &start, const QString &filters,
                          const QString &preselected, bool confirmReplace = true, QString *adjustedName = nullptr);

// Why nothing can be saved at `path`: with `checkFormat`, a name without a
// picture type the writer knows; a folder that does not exist (any more),
// is no folder or takes no files; empty when a file can be made there.
QString ResultSaveProblem(const QString &path, bool checkFormat = true);
// Checks `path` before anything is computed or written: true when a file
// can be made there; otherwise the photographer is shown why in a warning
// box (parent `parent`) and false comes back. Without `checkFormat` a name
// of no known type is left to the writer, which says so in its progress
// window (the savers that run one).
bool ResultSaveUsable(QWidget *parent, const QString &path, bool checkFormat = true);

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
