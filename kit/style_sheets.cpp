// Style resolution, the current style settings and the push-button sheets.

#include "kit/style_sheets.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <optional>

#include "engine/engine.h"

// Resource registration must happen outside any namespace.
static void InitKitResourcesOnce() {
  // The initialiser of a local static runs once, even with several threads, so every entry point
  // may call this function freely.
  static const bool done = [] {
    Q_INIT_RESOURCE(kit_resources);
    Q_INIT_RESOURCE(gradients);
    return true;
  }();
  (void)done;
}

namespace GUI {

// Gives code inside and outside the namespace a way to the registration above; repeated calls cost
// nothing.
void InitKitResources() { InitKitResourcesOnce(); }

// Can be called again: once the fallback name, the search path and a theme name are in place,
// nothing is changed and no theme is read anew.
void InitIconTheme() {
  InitKitResourcesOnce();
  // The desktop's icon theme stays the application's; the program's own
  // pictures are looked up after it. Without a desktop theme (a bare session,
  // the offscreen platform) there is nothing to keep.
  bool changed = false;
  if (QIcon::fallbackThemeName() != QLatin1String("silk")) {
    QIcon::setFallbackThemeName(QStringLiteral("silk"));
    changed = true;
  }
  const QString searchPath = QStringLiteral(":/icons");
  QStringList paths = QIcon::themeSearchPaths();
  if (!paths.contains(searchPath)) {
    // Placed first, so a theme found under the resource path is preferred to one of the same name
    // on disk.
    paths.prepend(searchPath);
    changed = true;
  }
  // A theme read before the fallback was named keeps the parents it had then
  // (on X11 the desktop's "hicolor", read by the first icon of the start-up):
  // setting the search paths again makes every theme read anew.
  if (changed) QIcon::setThemeSearchPaths(paths);
  if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("silk"));
}

namespace {
// A local static is built on first use, so the slot is ready even when another static object asks
// for the style during start-up. Returning a reference lets the setter and the clearer work on the
// same object that CurrentStyle reads.
std::optional<SStyleSettings> &CurrentStyleSlot() {
  static std::optional<SStyleSettings> current;
  return current;
}
}  // namespace

// Null means no style has been set. The pointer leads into the slot itself: a later
// SetCurrentStyle changes what it shows, and ClearCurrentStyle ends the object's life, so fetch it
// anew instead of storing it.
const SStyleSettings *CurrentStyle() {
  const std::optional<SStyleSettings> &current = CurrentStyleSlot();
  return current.has_value() ? &*current : nullptr;
}

// Stores a copy and restyles nothing; widgets keep their resolved sheets until someone sets them
// again.
void SetCurrentStyle(const SStyleSettings &settings) { CurrentStyleSlot() = settings; }

void ClearCurrentStyle() { CurrentStyleSlot().reset(); }

// Without a current style the text comes back with its placeholders still in it.
QString ResolveStyle(const QString &text) {
  const SStyleSettings *current = CurrentStyle();
  return current != nullptr ? ReplaceStylePlaceholders(text, *current) : text;
}

// Resolves a colour placeholder to six hex digits and reads them as a number. With style code 2,
// STYLE_MAINCOLOR becomes 101 * 0.80 = 80 per component, so "505050" and a grey of 80. Pass the
// token without a leading "#", which would make the parse fail. Failure, as when no style is
// current, gives black, and only ok tells that apart from a real black.
QColor StyleColor(const QString &placeholder, bool *ok) {
  bool parsed = false;
  const uint value = ResolveStyle(placeholder).toUInt(&parsed, 16);
  if (ok != nullptr) *ok = parsed;
  return parsed ? QColor::fromRgb(qRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)) : QColor(Qt::black);
}

// A resource path, so it can be opened only after registration; LoadStyleSheetFrom takes care of
// the kit's resources before it opens a file.
QString MainStyleSheetPath() { return QStringLiteral(":/styles/style_flat_qz.css"); }

// Gives the base colour from which the style colours are scaled, and whether corners are rounded.
// The colour and border arguments count for code 99 alone; the other codes have fixed colours and
// square corners.
SStylePalette StylePaletteFor(int styleCode, int styleColor, bool styleBorder) {
  switch (styleCode) {
    case 0:
      return {88, 85, 101, false};
    case 1:
      return {100, 97, 75, false};
    case 3:
      return {191, 191, 191, false};
    case 4:
      return {79, 79, 100, false};
    case 5:
      return {100, 69, 69, false};
    case 6:
      return {100, 84, 70, false};
    // Unpacks 0xRRGGBB: 0x336699 gives 51, 102, 153.
    case 99:
      return {(styleColor >> 16) & 0xFF, (styleColor >> 8) & 0xFF, styleColor & 0xFF, styleBorder};
    default:  // 2, and codes without a palette
      return {101, 101, 101, false};
  }
}

// Uses the whole-number mean, so a sum of 383 gives 127 and is dark, while 384 gives 128 and is
// light. Of the fixed palettes only code 3, with 191, is light.
bool IsDarkScheme(int r, int g, int b) { return (r + g + b) / 3 < 128; }

}  // namespace GUI

namespace {

// One placeholder with the factors that scale the base colour, one for dark schemes and one for
// light ones.
struct STokenFactor {
  const char *token;
  float dark;
  float light;
};

// Within a family the suffixed variants come before the bare token, so that
// the bare token never eats the beginning of a longer one.
const STokenFactor kBackground[] = {
    {"STYLE_BACKGROUND+9", 1.00f, 0.89f}, {"STYLE_BACKGROUND+6", 0.80f, 0.86f},
    {"STYLE_BACKGROUND+5", 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", 0.60f, 0.84f},
    {"STYLE_BACKGROUND+3", 0.55f, 0.83f}, {"STYLE_BACKGROUND+2", 0.50f, 0.82f},
    {"STYLE_BACKGROUND+1", 0.45f, 0.81f}, {"STYLE_BACKGROUND", 0.40f, 0.80f},
};
const STokenFactor kBorder[] = {
    {"STYLE_BORDERCOLOR+3", 0.38f, 0.73f},
    {"STYLE_BORDERCOLOR+2", 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", 0.36f, 0.71f},
    {"STYLE_BORDERCOLOR", 0.25f, 0.70f},
};
const STokenFactor kBox[] = {
    {"STYLE_BOXCOLOR+1", 0.51f, 0.91f},
    {"STYLE_BOXCOLOR-1", 0.49f, 0.89f},
    {"STYLE_BOXCOLOR", 0.50f, 0.90f},
};
// These factors are applied to the grey mean of the base colour, not to the colour itself. On dark
// schemes they exceed 1 to make the text lighter than its surroundings, and results above 255 are
// clamped.
const STokenFactor kText[] = {
    {"STYLE_TEXTCOLOR-9", 1.55f, 0.31f}, {"STYLE_TEXTCOLOR-8", 1.60f, 0.32f}, {"STYLE_TEXTCOLOR-4", 1.80f, 0.36f},
    {"STYLE_TEXTCOLOR-1", 1.95f, 0.39f}, {"STYLE_TEXTCOLOR+1", 2.05f, 0.41f}, {"STYLE_TEXTCOLOR+2", 2.10f, 0.42f},
    {"STYLE_TEXTCOLOR", 2.00f, 0.40f},
};
// The light factors above 1 can pass 255 for bright custom colours, which the clamping in
// ScaledColorHex catches.
const STokenFactor kMain[] = {
    {"STYLE_MAINCOLOR-2", 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", 0.79f, 0.99f}, {"STYLE_MAINCOLOR+1", 0.81f, 1.01f},
    {"STYLE_MAINCOLOR+2", 0.82f, 1.02f}, {"STYLE_MAINCOLOR+3", 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", 0.80f, 1.00f},
};

// A placeholder replaced by a complete length with its unit, chosen by the palette's rounded flag.
struct SRadius {
  const char *token;
  const char *rounded;
  const char *square;
};
// The bare token has to stay last here too: replaced first, it would turn STYLE_BORDERRADIUS-1
// into "6px-1".
const SRadius kRadii[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Font sizes per level: menu, tool tip, headline, spin box; below 3840 px and from 3840 px.
const char *const kFontSizes[5][4][2] = {
    {{"11px", "14px"}, {"10px", "16px"}, {"10px", "12px"}, {"11px", "12px"}},
    {{"14px", "17px"}, {"12px", "17px"}, {"12px", "14px"}, {"12px", "14px"}},
    {{"17px", "21px"}, {"14px", "18px"}, {"14px", "16px"}, {"13px", "16px"}},
    {{"20px", "24px"}, {"16px", "19px"}, {"15px", "18px"}, {"13px", "18px"}},
    {{"24px", "28px"}, {"18px", "20px"}, {"16px", "20px"}, {"14px", "20px"}},
};
// The order must match the second index of kFontSizes, since ReplaceStylePlaceholders walks both
// with the same counter.
const char *const kFontTokens[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP", "STYLE_FONTSIZEHEADLINE",
                                    "STYLE_FONTSIZESPINBOX"};

// One component scaled in single precision and truncated toward zero.
int ScaledComponent(int c, float factor) {
  // Storing the product in a float matters to the result: 100 * 0.65f rounds to exactly 65 in
  // single precision, while in double precision it stays just below and would be cut to 64.
  // Otherwise fractions are dropped, so 88 * 0.45f = 39.6 gives 39.
  const float v = static_cast<float>(c) * factor;
  return static_cast<int>(v);
}

// Keeps a component within one byte: 200 * 1.55f is 310 and becomes 255, where the raw value would
// spill into the neighbouring component when packed.
int ClampedComponent(int c, float factor) { return std::clamp(ScaledComponent(c, factor), 0, 255); }

// Packed without clamping, as the engine receives its style colours.
int PackedScaled(int r, int g, int b, float factor) {
  // Relies on its callers for the range: the factors in SetEngineStyleColors do not exceed 1, so
  // components from 0 to 255 stay within their own byte.
  return (ScaledComponent(r, factor) << 16) + (ScaledComponent(g, factor) << 8) + ScaledComponent(b, factor);
}

// Replaces the tokens in table order, with the table's length deduced from the array. A suffix
// missing from the table, say STYLE_BACKGROUND+7, is matched by the bare token and leaves "+7"
// behind the colour, so a new suffix needs its own entry ahead of the bare one.
template <size_t N>
void ReplaceFamily(QString &text, const STokenFactor (&family)[N], int r, int g, int b, bool dark) {
  for (const STokenFactor &entry : family)
    text.replace(QLatin1String(entry.token), GUI::ScaledColorHex(r, g, b, dark ? entry.dark : entry.light),
                 Qt::CaseSensitive);
}

// Hands the engine the same base colour as the sheets, so what it draws matches the widgets. With
// 101, 101, 101 the scheme is dark and the main colour becomes 0x505050, the background 0x282828.
void SetEngineStyleColors(int r, int g, int b, bool dark) {
  MP_UI_SetStyleMainColorDark(PackedScaled(r, g, b, dark ? 0.55f : 0.83f));
  MP_UI_SetStyleMainColor(PackedScaled(r, g, b, dark ? 0.8f : 1.0f));
  MP_UI_SetStyleBackgroundColor(PackedScaled(r, g, b, dark ? 0.4f : 0.8f));
  MP_UI_SetStyleTextColor(0xFFFFFF);
  MP_UI_SetStyleShade(0.09f);
  // The radar's accent line and frame come from this grey: light on the dark
  // scheme, dark on the light one.
  MP_UI_SetStyleGreyColor(dark ? 0xAFAFAF : 0x5F5F5F);
  MP_UI_SetStyleGreyColor2(dark ? 0x9F9F9F : 0x7F7F7F);
  MP_UI_SetStyleGreyColor3(dark ? 0x2F2F2F : 0x4F4F4F);
}

// The six push-button rules shared by the green, red and explicit-colour sheets.
const char kGreenRedButtonSheet[] =
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #%1, stop:1 #%2); "
    "border-width: 1px; border-style: solid; "
    "border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f1f1f, stop:1 #3f3f3f); "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:disabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+4, "
    "stop:1 #STYLE_BACKGROUND+5); border-width: 1px; border-style: solid; "
    "border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BORDERCOLOR+1, stop:1 "
    "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR-4; } "
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR, stop:1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR+1, "
    "stop:1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR, stop:1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR-2, stop:1 "
    "#STYLE_MAINCOLOR-1); border-width: 1px; border-style: solid; "
    "border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BORDERCOLOR+1, stop:1 "
    "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }";

// %1 normal, %2 hover, %3 hover-checked, %4 checked, each "rgb(r, g, b)".
const char kRgbButtonSheet[] =
    "QPushButton { background: %1; border-width: 1px; border-style: solid; "
    "border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 "
    "#STYLE_BACKGROUND+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:disabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+4, "
    "stop:1 #STYLE_BACKGROUND+5); border-width: 1px; border-style: solid; "
    "border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+4, stop:1 "
    "#STYLE_BACKGROUND+5); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR-4; } "
    "QPushButton:hover { background: %2; border: 1px solid #STYLE_MAINCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background: %3; border: 1px solid #STYLE_MAINCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:checked { background: %4; border: 1px solid #STYLE_MAINCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR-2, stop:1 "
    "#STYLE_MAINCOLOR-1); border-width: 1px; border-style: solid; "
    "border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR-2, stop:1 "
    "#STYLE_MAINCOLOR-1); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }";

// Still holds colour and font size placeholders, so it has to be resolved with a style before a
// widget can use it.
const char kMenuSheet[] =
    "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); font: bold STYLE_FONTSIZEMENU; border: 1px solid #STYLE_BORDERCOLOR; color: "
    "#STYLE_TEXTCOLOR; } QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; "
    "color: #STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }";

// Chaining arg() is fine here because the inserted numbers cannot contain a new % marker.
QString RgbTriple(int r, int g, int b) { return QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b); }

}  // namespace

namespace GUI {

// Returns six lower-case digits without "#", which the sheets write in front of the token
// themselves. For 88, 85, 101 with factor 0.40 the components are 35, 34, 40 and the text is
// "232228".
QString ScaledColorHex(int r, int g, int b, float factor) {
  const int packed =
      (ClampedComponent(r, factor) << 16) + (ClampedComponent(g, factor) << 8) + ClampedComponent(b, factor);
  // The zero padding keeps dark colours at six digits: 0, 5, 5 gives "000505", not "505", which a
  // sheet would read as a different, three-digit colour.
  return QStringLiteral("%1").arg(packed, 6, 16, QLatin1Char('0'));
}

// Returns a bare decimal list such as "182,182,182"; the surrounding text has to supply the colour
// function around it.
QString ScaledColorRgb(int r, int g, int b, float factor) {
  return QString::asprintf("%d,%d,%d", ClampedComponent(r, factor), ClampedComponent(g, factor),
                           ClampedComponent(b, factor));
}

// Works on its own copy of the text and replaces only the groups named in the mask; tokens of
// other groups stay as they are. Dark or light is decided once from the unscaled base colour, so
// all groups agree on the scheme.
QString ReplaceStyleColors(QString text, int r, int g, int b, bool rounded, int mask) {
  const bool dark = IsDarkScheme(r, g, b);
  const int grey = (r + g + b) / 3;
  if (mask & eSG_BACKGROUND) ReplaceFamily(text, kBackground, r, g, b, dark);
  if (mask & eSG_BORDERCOLOR) ReplaceFamily(text, kBorder, r, g, b, dark);
  // This group leaves the text alone and changes the engine's colours instead. A caller that only
  // wants text resolved has to keep this bit out of the mask.
  if (mask & eSG_ENGINE_COLORS) SetEngineStyleColors(r, g, b, dark);
  if (mask & eSG_BOXCOLOR) ReplaceFamily(text, kBox, r, g, b, dark);
  if (mask & eSG_PROBARTEXTCOL)
    text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), dark ? QStringLiteral("f1e7df") : QStringLiteral("212121"));
  if (mask & eSG_TEXTCOLOR) {
    // Text uses the mean as all three components, so it stays neutral on a tinted style: 88, 85,
    // 101 has the mean 91, and on this dark scheme STYLE_TEXTCOLOR becomes 182 each, "b6b6b6".
    ReplaceFamily(text, kText, grey, grey, grey, dark);
    text.replace(QLatin1String("STYLE_TEXTRGBCOLOR"), ScaledColorRgb(grey, grey, grey, dark ? 2.0f : 0.4f));
  }
  if (mask & eSG_SELECTCOLOR)
    text.replace(QLatin1String("STYLE_SELECTCOLOR"), dark ? QStringLiteral("59b02f") : QStringLiteral("81ff44"));
  if (mask & eSG_MAINCOLOR) ReplaceFamily(text, kMain, r, g, b, dark);
  if (mask & eSG_BORDERRADIUS)
    for (const SRadius &radius : kRadii)
      text.replace(QLatin1String(radius.token), QLatin1String(rounded ? radius.rounded : radius.square));
  return text;
}

// Resolves a whole sheet: palette first, then colours and radii, then fonts. The rounding comes
// from the palette, so settings.rounded has an effect with code 99 only.
QString ReplaceStylePlaceholders(QString text, const SStyleSettings &settings) {
  const SStylePalette palette = StylePaletteFor(settings.code, settings.color, settings.rounded);
  text = ReplaceStyleColors(text, palette.r, palette.g, palette.b, palette.rounded, eSG_ALL);
  // The level is the row index of kFontSizes, so this check also guards the array; any other level
  // leaves the font size tokens in the text.
  if (settings.fontSize >= 0 && settings.fontSize <= 4) {
    // Level 1 gives a menu font of 14px on a screen 1920 wide and 17px from 3840 on.
    const int column = MP_UI_GetScreenWidth() >= 3840 ? 1 : 0;
    for (int i = 0; i < 4; ++i)
      text.replace(QLatin1String(kFontTokens[i]), QLatin1String(kFontSizes[settings.fontSize][i][column]));
  }
  // Done last, so the inserted family name is not itself searched for the other tokens.
  text.replace(QLatin1String("STYLE_FONTFAMILY"), settings.fontFamily);
  return text;
}

// Registers the resources first, so a ":/" path works however early this is called. The widget
// must not be null.
bool LoadStyleSheetFrom(QWidget *widget, const QString &path, const SStyleSettings &settings) {
  InitKitResources();
  QFile file(path);
  // When the file cannot be opened, the widget keeps the sheet it had.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QTextStream stream(&file);
  const QString sheet = stream.readAll();
  file.close();
  // Characters outside Latin-1 (only a font family name can hold them) become "?".
  const QString resolved = QString::fromLatin1(ReplaceStylePlaceholders(sheet, settings).toLatin1());
  // Replaces the widget's whole sheet; nothing is merged with the previous one.
  widget->setStyleSheet(resolved);
  return true;
}

// Fills in only the two gradient ends of the normal state, top then bottom. The result still holds
// style placeholders, and the hover, checked and pressed states take the style's main colour, just
// as in the red sheet.
QString GreenButtonSheet() {
  return QString::fromLatin1(kGreenRedButtonSheet).arg(QStringLiteral("6f8f6f"), QStringLiteral("5f7f5f"));
}

QString RedButtonSheet() {
  return QString::fromLatin1(kGreenRedButtonSheet).arg(QStringLiteral("8f6f6f"), QStringLiteral("7f5f5f"));
}

// The parameters run checked, hover, hover-checked, normal, while the template numbers them
// normal, hover, hover-checked, checked. The call below reorders them, so keep both orders in mind
// when adding a state.
QString RgbButtonSheet(int checkedR, int checkedG, int checkedB, int hoverR, int hoverG, int hoverB,
                       int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR, int normalG, int normalB) {
  return QString::fromLatin1(kRgbButtonSheet)
      .arg(RgbTriple(normalR, normalG, normalB), RgbTriple(hoverR, hoverG, hoverB),
           RgbTriple(hoverCheckedR, hoverCheckedG, hoverCheckedB), RgbTriple(checkedR, checkedG, checkedB));
}

// Mixes the button colours with the background the engine holds at this moment, not with any
// settings passed around, so the engine must already have the style's colours. Hover is 20 percent
// background and 80 percent of the checked green, normal is 65 and 35 percent. For a background of
// 40, 40, 40 that gives hover 96, 122, 96 and normal 64, 76, 64.
QString ToggleButtonSheet() {
  const unsigned background = MP_UI_GetStyleBackgroundColor();
  const int r = static_cast<int>((background >> 16) & 0xFF);
  const int g = static_cast<int>((background >> 8) & 0xFF);
  const int b = static_cast<int>(background & 0xFF);
  return RgbButtonSheet(111, 143, 111,                                                         // checked
                        (20 * r + 8880) / 100, (20 * g + 11440) / 100, (20 * b + 8880) / 100,  // hover
                        122, 157, 122,                                                         // hover-checked
                        (65 * r + 3885) / 100, (65 * g + 5005) / 100, (65 * b + 3885) / 100);  // normal
}

QString MenuSheet() { return QString::fromLatin1(kMenuSheet); }

// A null button is ignored. The engine's colours may be updated as well, since the placeholders
// are resolved with eSG_ALL.
void SetGreenButtonStyle(QWidget *button, const SStyleSettings &settings) {
  if (button == nullptr) return;
  button->setStyleSheet(ReplaceStylePlaceholders(GreenButtonSheet(), settings));
}

void SetRedButtonStyle(QWidget *button, const SStyleSettings &settings) {
  if (button == nullptr) return;
  button->setStyleSheet(ReplaceStylePlaceholders(RedButtonSheet(), settings));
}

void SetRgbButtonStyle(QWidget *button, const SStyleSettings &settings, int checkedR, int checkedG, int checkedB,
                       int hoverR, int hoverG, int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB,
                       int normalR, int normalG, int normalB) {
  if (button == nullptr) return;
  button->setStyleSheet(ReplaceStylePlaceholders(
      RgbButtonSheet(checkedR, checkedG, checkedB, hoverR, hoverG, hoverB, hoverCheckedR, hoverCheckedG,
                     hoverCheckedB, normalR, normalG, normalB),
      settings));
}

// The sheet is built before its placeholders are resolved, so its mixed colours come from the
// engine background set by an earlier call.
void SetToggleButtonStyle(QWidget *button, const SStyleSettings &settings) {
  if (button == nullptr) return;
  button->setStyleSheet(ReplaceStylePlaceholders(ToggleButtonSheet(), settings));
}

// Without a current style the button keeps the sheet it has. The other two short forms below
// behave the same way.
void SetGreenButtonStyle(QWidget *button) {
  if (const SStyleSettings *current = CurrentStyle()) SetGreenButtonStyle(button, *current);
}

void SetRedButtonStyle(QWidget *button) {
  if (const SStyleSettings *current = CurrentStyle()) SetRedButtonStyle(button, *current);
}

void SetToggleButtonStyle(QWidget *button) {
  if (const SStyleSettings *current = CurrentStyle()) SetToggleButtonStyle(button, *current);
}

}  // namespace GUI
