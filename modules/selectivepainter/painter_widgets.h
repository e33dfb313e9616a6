#pragma once
// Small shared pieces of the selective painter window's panels: the width of
// the right-hand column, the tooltip wrapping and the button icons.

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtCore/QString>

// Width of the window's right-hand column: 300 plus 250 (screen width 3840
// and more), 150 (2560 and more) or 80.
int SePa_PanelWidth();

// Base size of the mask panel's thumbnails: the column width less its
// margins.
int SePa_ThumbnailBaseSize();

// A tooltip text as every panel of the window shows it.
QString SePa_Tooltip(const QString &text);

// The icon theme's picture of a name; until the theme has one, a short sign
// drawn on a transparent square stands in, so no button is left blank (in
// `colour`: dark for light buttons, light for the dark overlay buttons).
QIcon SePa_Icon(const char *name, const char *sign, const QColor &colour = QColor(60, 60, 60));
