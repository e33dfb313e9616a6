#pragma once
// Icons by the program's names. Where the freedesktop icon naming has an
// icon for the same thing (open, save, print, quit, zoom, ...) it comes from
// the desktop's icon theme, with the program's own picture as fallback; the
// other names are the program's own pictures (icon theme "silk").

#include <QtCore/QString>
#include <QtGui/QIcon>

namespace GUI {

// The freedesktop name standing for a program icon name; empty where there
// is none.
QString FreedesktopIconName(const QString &programName);

// The icon of a program icon name (InitIconTheme must have run).
QIcon ThemeIcon(const QString &programName);
QIcon ThemeIcon(const char *programName);

// The application icon: the installed theme icon, else the embedded pictures.
QIcon ApplicationIcon();

}  // namespace GUI
