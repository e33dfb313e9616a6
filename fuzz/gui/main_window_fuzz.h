#pragma once
// What the main window's harnesses share: one window per process, and the
// packing of a folder of files into one input (and back).

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>
#include <cstdint>

class HDRMainWindow;

namespace Fuzz {

// The process's main window, built on first use as a first start builds it
// (without the style question it schedules for later).
HDRMainWindow *MainWindow();

// Writes a project of a small series (two 48 x 32 exposures with a merged
// result and one undo point) to `path` with the window's own writer; the
// path, empty when it could not be written.
QString WriteSmallProject(const QString &path, int compression);

// A folder packed into one input: the files under it (hidden ones too), each
// as its path relative to the folder, a line end and its bytes, the files
// separated by kProjectSeparator; files whose path starts with one of
// `leftOut` are left out. `first`, when given, goes before them as
// a part without a name.
QByteArray PackFolder(const QString &folder, const QByteArray &first = QByteArray(),
                      const QStringList &leftOut = {});
// Writes the named parts of an input into a folder, from part `from` on; a
// part whose name is not a plain relative path (no "..", no leading "/", at
// most four levels) is left out. Returns every part, named or not.
QList<QByteArray> UnpackParts(const std::uint8_t *data, std::size_t size, const QString &folder, int from);

}  // namespace Fuzz
