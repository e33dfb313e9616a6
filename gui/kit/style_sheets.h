#pragma once
// Style-sheet placeholders. Sheets never name the colours of the current
// scheme, the corner radii, the font sizes or the font family literally; they
// carry "STYLE_" tokens that HDRMainWindow::replaceStylePlaceholders fills
// from the style settings and the screen width.

#include <QtCore/QString>
#include <QtGui/QColor>

namespace GUI {

// Base colour and corner flag of a style code. Codes 0..6 are the fixed
// styles (square corners), 99 the free style with the given colour and flag.
// Any other code is drawn like code 2.
struct SStylePalette {
  int r = 101;
  int g = 101;
  int b = 101;
  bool rounded = false;
};
SStylePalette StylePaletteFor(int styleCode, int styleColor, bool styleBorder);

// Dark scheme for a grey average (r + g + b) / 3 below 128.
bool IsDarkScheme(int r, int g, int b);

// Placeholder group bits of HDRMainWindow::replaceStyleColors.
enum EStyleGroup {
  eSG_BACKGROUND = 0x01,
  eSG_BORDERCOLOR = 0x02,
  eSG_BOXCOLOR = 0x04,
  eSG_BORDERRADIUS = 0x08,
  eSG_TEXTCOLOR = 0x10,
  eSG_MAINCOLOR = 0x20,
  eSG_PROBARTEXTCOL = 0x40,
  eSG_SELECTCOLOR = 0x80,
  eSG_ENGINE_COLORS = 0x8000000,
  eSG_ALL = 0x7FFFFFFF
};

// The main sheet resource.
QString MainStyleSheetPath();

// Registers the kit's embedded style sheets, indicator images and cursors.
void InitKitResources();

// Registers the kit resources and adds the embedded icon theme "silk" as the
// fallback of the desktop's icon theme (its theme when the desktop has none),
// so that QIcon::fromTheme finds the program's icons by name while the
// desktop's icons stay as they are.
void InitIconTheme();

// The text with its placeholders resolved through the main window; the text
// unchanged while there is no main window.
QString ResolveStyle(const QString &text);

// The colour of a single colour placeholder such as "STYLE_BACKGROUND": its
// resolution parsed as hexadecimal RRGGBB (alpha 255). ok, when given, tells
// whether it parsed; a text that does not parse gives black.
QColor StyleColor(const QString &placeholder, bool *ok = nullptr);

}  // namespace GUI
