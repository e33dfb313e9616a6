#pragma once
// Style-sheet placeholders. Sheets never name the colours of the current
// scheme, the corner radii, the font sizes or the font family literally; they
// carry "STYLE_" tokens that ReplaceStylePlaceholders fills from the style
// settings and the screen width.
//
// The kit keeps the application's current style settings: the main window
// sets them when it starts and whenever its style changes, and takes them
// away when it closes. The widgets of the kit and the panels resolve their
// sheets with them (ResolveStyle and the button styles below).

#include <QtCore/QString>
#include <QtGui/QColor>

class QWidget;

namespace GUI {

// The style settings of "stylecode.ini"; the defaults are those of a first start.
struct SStyleSettings {
  int code = 2;             // 0..6 fixed styles, 99 the free style
  int color = 0x5F5F5F;     // base colour of the free style, 0xRRGGBB
  bool rounded = false;     // rounded corners (free style only)
  int fontSize = 2;         // font-size level 0..4
  QString fontFamily;       // empty: the default font
};

// The current style settings; nullptr while none are set (before the main
// window starts and after it has closed).
const SStyleSettings *CurrentStyle();
void SetCurrentStyle(const SStyleSettings &settings);
void ClearCurrentStyle();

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

// Placeholder group bits of ReplaceStyleColors.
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

// One colour scaled by factor, each component truncated and clamped to
// 0..255: "rrggbb" (six lower-case hexadecimal digits) and "r,g,b".
QString ScaledColorHex(int r, int g, int b, float factor);
QString ScaledColorRgb(int r, int g, int b, float factor);

// Replaces the colour and corner placeholders of the groups in mask for the
// base colour r, g, b (dark scheme for a grey average below 128); with
// eSG_ENGINE_COLORS also hands the scheme's colours to the engine.
QString ReplaceStyleColors(QString text, int r, int g, int b, bool rounded, int mask);

// Resolves every placeholder for the given settings: the colour groups (and
// the engine colours) of the style's palette, the font sizes of its level at
// the current screen width, and the font family.
QString ReplaceStylePlaceholders(QString text, const SStyleSettings &settings);

// The main sheet resource.
QString MainStyleSheetPath();

// Reads the sheet at path, resolves it for the settings and sets it on the
// widget; characters outside Latin-1 (only a font family name can hold them)
// become "?". False, with the widget's sheet left alone, when the file cannot
// be opened.
bool LoadStyleSheetFrom(QWidget *widget, const QString &path, const SStyleSettings &settings);

// Unresolved sheets: the green and red push buttons, a push button in
// explicit colours (normal, hover, hover-checked and checked, each an RGB
// triple), the toggle button (its colours follow the engine's background
// colour at the time of the call) and the drop-down menus.
QString GreenButtonSheet();
QString RedButtonSheet();
QString RgbButtonSheet(int checkedR, int checkedG, int checkedB, int hoverR, int hoverG, int hoverB,
                       int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR, int normalG, int normalB);
QString ToggleButtonSheet();
QString MenuSheet();

// Replace the button's whole sheet with the resolved button sheet. A null
// button is left alone; so is every button while there are no current style
// settings, for the variants without settings.
void SetGreenButtonStyle(QWidget *button, const SStyleSettings &settings);
void SetRedButtonStyle(QWidget *button, const SStyleSettings &settings);
void SetRgbButtonStyle(QWidget *button, const SStyleSettings &settings, int checkedR, int checkedG, int checkedB,
                       int hoverR, int hoverG, int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB,
                       int normalR, int normalG, int normalB);
void SetToggleButtonStyle(QWidget *button, const SStyleSettings &settings);
void SetGreenButtonStyle(QWidget *button);
void SetRedButtonStyle(QWidget *button);
void SetToggleButtonStyle(QWidget *button);

// Registers the kit's embedded style sheets, indicator images and cursors.
void InitKitResources();

// Registers the kit resources and adds the embedded icon theme "silk" as the
// fallback of the desktop's icon theme (its theme when the desktop has none),
// so that QIcon::fromTheme finds the program's icons by name while the
// desktop's icons stay as they are.
void InitIconTheme();

// The text with its placeholders resolved for the current style settings;
// the text unchanged while there are none.
QString ResolveStyle(const QString &text);

// The colour of a single colour placeholder such as "STYLE_BACKGROUND": its
// resolution parsed as hexadecimal RRGGBB (alpha 255). ok, when given, tells
// whether it parsed; a text that does not parse gives black.
QColor StyleColor(const QString &placeholder, bool *ok = nullptr);

}  // namespace GUI
