#pragma once
// The rule of every save dialog: the file type left chosen in the dialog
// decides the file's extension. A name typed without one gets the type's
// first extension; one ending in another extension of the type (or in one
// the caller lets give way) has it replaced. So "Preset" saved as
// "Preset (*.preset)" is written as "Preset.preset", never as a file the
// open dialog's filter would hide.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;

namespace GUI {

// The extensions of a filter entry "Title (*.a *.b)" or a bare pattern list
// "*.a *.b", with their dots as the filter writes them, in order; the first
// entry of a list joined by ";;" that names any; empty for "*" or nothing
// readable.
QStringList FilterExtensions(const QString &filter);

// The path to write for `path` answered with the filter entry `filter`
// chosen (or the only filter of the dialog): the name keeps the entry's
// first extension (compared without regard to case, appended as the
// filter writes it); one that ends in another of the entry's extensions, or
// in one `givesWay` accepts (given lower case, with its dot), has it replaced;
// any other name gets it appended. An empty path, or a filter without an
// extension, leaves the path alone. A leading dot names a hidden file, not
// an extension.
QString PathForFilter(const QString &path, const QString &filter,
                      const std::function<bool(const QString &)> &givesWay = {});

// Qt's save dialog under that rule: `selectedFilter` (may be null) in as
// the entry to preselect, out as the one chosen.
QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                        QString *selectedFilter = nullptr);

}  // namespace GUI
