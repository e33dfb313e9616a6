#pragma once
// Reads C++ sources and finds the icon names they ask the icon theme for:
//  - literals handed to `QIcon::fromTheme` and to every function or lambda
//    that passes one of its text parameters on to a look-up (found anew on
//    each scan, so a new helper is seen without telling the scan about it);
//  - the names in the tables whose field a look-up reads (`entry.icon`),
//    the entries of a literal array it indexes, the values a variable or a
//    function handed to a look-up is given or returns;
//  - numbered names (`QStringLiteral("Gradient%1").arg(n, 2, ...)`) as
//    patterns with their field width, for the caller to expand;
//  - names put together in any other way, which the caller must know.

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace IconNameScan {

struct Use {
  QString name;   // the icon name; for a pattern the literal holding "%1"
  int width = 0;  // a pattern's field width (0: the number as it is)
  QString where;  // "file:line" of the look-up
};

struct Result {
  QList<Use> names;
  QList<Use> patterns;
  QList<Use> composed;  // `name` holds the expression as written
};

// `files` maps a path (used in `where`) to the file's text.
Result Scan(const QMap<QString, QString> &files);

}  // namespace IconNameScan
