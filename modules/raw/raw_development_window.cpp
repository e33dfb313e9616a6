/*
 * Builds and runs a modal-style settings dialog for RAW import: scaling, colour space, white
 * balance, denoising, exposure, alignment and deghosting. The constructor creates the controls
 * column by column, wires their signals, applies the defaults, publishes the window through a
 * global pointer and as loading-options provider, and then loads the stored settings. The widgets
 * themselves hold the state; getters translate button rows into numbers on request, and small
 * slots keep dependent controls consistent. Hooks in a shared links object carry deghost values to
 * and from an operator dock. Each showing swaps the host's info text for the help text, and
 * closing restores that text, saves the settings, mirrors the deghost values and then emits
 * closed().
 */
#include "modules/raw/raw_development_window.h"

#include <QtCore/QDir>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "modules/module_host.h"

// Non-owning pointer to the current window. The constructor sets it once all widgets exist and the
// destructor clears it, so users have to test for null.
HDRRAWDevelopmentWindow *g_pRAWDevelopmentWindow = nullptr;

// One set of hooks for the whole program, built on the first call. A hook may be unset, which is
// why the methods below test it before calling it.
RawDevelopmentLinks &rawDevelopmentLinks() {
  static RawDevelopmentLinks links;
  return links;
}

namespace {

// Both columns rely on this one width: MakeGroup() applies it to every group it creates, so the
// groups line up.
constexpr int kGroupWidth = 450;

// Chooses between the two sets of control heights. A screen 3840 pixels wide counts as wide, one
// of 3839 does not. Most sizes are fixed while the dialog is built, so a later change of screen
// does not resize those controls.
bool Wide() { return MP_UI_GetScreenWidth() >= 3840; }

// The markup makes Qt treat the tooltip as rich text, which it wraps over several lines. The text
// is inserted unescaped, so markup inside a translation takes effect.
QString Tip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// The macro marks each key for translation extraction but leaves the plain string in the table;
// tr() looks it up when the combo box is filled. The position here becomes the combo box index, so
// inserting or reordering entries changes what a stored or default index means. Index 1, for
// example, is the Adobe RGB entry that defaultClicked() selects.
const char *const kColorSpaces[24] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ProPhoto RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Best RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Wide Gamut RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Colormatch RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Beta RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Don RGB 4"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ECI RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Ekta Space PS5"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB-D65"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB-C"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB-E"),
};

// Pairs an icon theme name with an untranslated tooltip key; the constructor resolves both when it
// creates the buttons.
struct SImageType {
  const char *icon;
  const char *tip;
};
// The order fixes the number getImageType() reports, which is the position plus one: the Portrait
// entry at index 3 becomes Typ4Button and is reported as 4.
const SImageType kImageTypes[9] = {
    {"ImageType_01_Landschaft", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Landschaft")},
    {"ImageType_02_Architektur", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Architektur")},
    {"ImageType_03_Nachtaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Nachtaufnahme")},
    {"ImageType_04_Portrait", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Portrait")},
    {"ImageType_05_Gewoelbe", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType alteGewölbe")},
    {"ImageType_06_Innenraum", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Innenaufnahmen")},
    {"ImageType_07_Botanik", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Botanik")},
    {"ImageType_08_Gewaesser", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Gewaesser")},
    {"ImageType_09_Makroaufnahme", QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Makroaufnahme")},
};

// Slider defaults and ranges.
struct SSliderRange {
  // The default has to lie between min and max, because MakeSlider() both stores it and moves the
  // slider to it.
  int min, max, def;
};
constexpr SSliderRange kDenoise{1, 100, 25};
constexpr SSliderRange kAccuracy{1, 100, 50};
constexpr SSliderRange kSearchRadius{0, 100, 50};
// Intensity may go up to 200, with the default of 100 in the middle of the range.
constexpr SSliderRange kBlend{0, 200, 100};
constexpr SSliderRange kDeGhost{1, 100, 50};
constexpr SSliderRange kGradient{1, 100, 50};
constexpr SSliderRange kGradientMinimum{0, 100, 0};

// Gives all sliders the same fixed step and display arguments, so that callers differ only in
// texts, range and gradient stops. The parent owns the returned slider.
HDRSlider *MakeSlider(QWidget *parent, const QString &objectName, const QString &name, const QString &low,
                      const QString &high, const QString &unit, const SSliderRange &range, const QString &stops,
                      const QString &tip) {
  auto *slider = new HDRSlider(parent, name, low, high, unit, range.min, range.max, 5, 1, false, stops, false, 1);
  slider->setObjectName(objectName);
  // The default must be stored before resetToDefault() applies it. The Default button later relies
  // on the same stored value.
  slider->setDefaultValue(range.def);
  slider->resetToDefault();
  slider->setToolTip(Tip(tip));
  return slider;
}

// The parent owns the box; the caller still has to put it in a layout. The tip arrives already
// translated and is wrapped by Tip().
QCheckBox *MakeCheckBox(QWidget *parent, const char *objectName, const QString &text, const QString &tip) {
  auto *box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(objectName));
  box->setToolTip(Tip(tip));
  return box;
}

// A checkable QGroupBox disables its children while it is unchecked, but they keep their values.
// Getters can therefore still read them, and code that needs the effective state has to ask the
// group as well.
QGroupBox *MakeGroup(QWidget *parent, const char *objectName, const QString &title, bool checkable,
                     const QString &tip) {
  auto *group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(objectName));
  group->setCheckable(checkable);
  group->setFixedWidth(kGroupWidth);
  group->setToolTip(Tip(tip));
  return group;
}

// Creates one button of a quality row. The buttons are independent toggles with no QButtonGroup;
// exclusivity comes from denoiseQualityClicked() and alignQualityClicked().
QPushButton *MakeQualityButton(QWidget *parent, const QString &objectName, const QString &text, const QString &tip) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(objectName);
  button->setCheckable(true);
  // Push buttons in a QDialog are auto-default unless told otherwise, so without this the Return
  // key could change the quality.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFixedHeight(Wide() ? 32 : 22);
  button->setToolTip(Tip(tip));
  return button;
}

// The width of the alignment's row of five quality buttons.
constexpr int kAlignmentRowWidth = 5 * 82 + 4 * 2;

// Fits a row of buttons into a total width: one font size for the whole row
// (the largest, from the row's own font down to 8 pixels, at which every
// text fits), and each button as wide as its text needs plus an even share of
// what is left. Measured with the fonts the buttons are drawn with, so it runs
// again whenever the window is shown (the style may have changed).

void FitRowTexts(QPushButton *const *buttons, int count, int totalWidth, int spacing) {
  // An empty row has no first button to read a font from, and the share computed below would
  // divide by zero.
  if (count <= 0) return;
  // For the alignment row this is 418 - 2 * 4 = 410 pixels for the five buttons, since the four
  // gaps are not usable for text.
  const int available = totalWidth - spacing * (count - 1);
  const int padding = 10;
  // Polishing applies the style first, so the font read next is the styled one.
  buttons[0]->ensurePolished();
  // The parent's font is the starting point because an earlier run has already set a possibly
  // smaller font on the buttons. Starting from that one, the texts could shrink from call to call
  // but never grow back.
  QFont font = buttons[0]->parentWidget() != nullptr ? buttons[0]->parentWidget()->font() : buttons[0]->font();
  font.setBold(false);
  // QFontInfo reports a pixel size even for a font given in points, where QFont::pixelSize()
  // returns -1. The lower bound keeps the loop from starting below 8.
  int pixels = std::max(8, QFontInfo(font).pixelSize());
  std::vector<int> needed(static_cast<size_t>(count));
  // Shrinks by one pixel per pass until the row fits. At 8 pixels it stops in any case, so a very
  // long translation can still need more room than there is.
  for (;; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    int sum = 0;
    // Stores each button's width and adds it up in one go. When the loop ends, the widths and the
    // font belong to the same size, and the code below depends on that.
    for (int i = 0; i < count; ++i) sum += needed[static_cast<size_t>(i)] = metrics.horizontalAdvance(buttons[i]->text()) + padding;
    if (sum <= available || pixels <= 8) break;
  }
  int sum = 0;
  for (int n : needed) sum += n;
  // Spreads the spare room evenly: with 410 available and 380 needed, each of five buttons gets 6
  // extra pixels. Integer division leaves a remainder of up to count - 1 pixels unused. If the
  // texts did not fit even at 8 pixels the share is 0 and the row becomes wider than requested.
  const int share = std::max(0, available - sum) / count;
  for (int i = 0; i < count; ++i) {
    buttons[i]->setFont(font);
    buttons[i]->setFixedWidth(needed[static_cast<size_t>(i)] + share);
  }
}

}  // namespace

// ------------------------------------------------------------- construction

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget *parent) : HDRInfoDialog(parent) {
  // A negative number cannot be a colour temperature, so the field starts with a value that no
  // real choice can produce.
  m_fWhiteBalanceKelvin = -1.0f;
  // Has to come before the first QIcon::fromTheme(), which looks names up in the theme that is
  // current at the time of the call.
  GUI::InitIconTheme();
  setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment")));
  setWindowTitle(tr("RAW-Entwicklung"));

  auto *content = new QVBoxLayout();
  mainLayout()->addLayout(content);

  // Image-type row: kept for the counters, never shown.
  m_pImageTypeGroupBox = new QGroupBox(tr("ImageType"), this);
  m_pImageTypeGroupBox->setObjectName(QStringLiteral("m_pImageTypeGroupBox"));
  m_pImageTypeGroupBox->setFixedWidth(906);
  m_pImageTypeGroupBox->setToolTip(Tip(tr("Tooltip Groupbox ImageType")));
  auto *typeLayout = new QHBoxLayout(m_pImageTypeGroupBox);
  // The button at index i is named with i + 1, matching the 1-based number getImageType() returns.
  for (int i = 0; i < 9; ++i) {
    auto *button = new GUI::CPushButton(QIcon::fromTheme(QString::fromLatin1(kImageTypes[i].icon)), QString(),
                                        m_pImageTypeGroupBox);
    button->setObjectName(QStringLiteral("Typ%1Button").arg(i + 1));
    button->setCheckable(true);
    button->setFixedSize(90, Wide() ? 42 : 34);
    button->setToolTip(Tip(tr(kImageTypes[i].tip)));
    // clicked() is emitted for a user's click but not for setChecked(), so the slot can uncheck
    // the other buttons without calling itself again.
    connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
    typeLayout->addWidget(button);
    m_pTypButtons[i] = button;
  }
  content->addWidget(m_pImageTypeGroupBox);
  // An explicitly hidden child stays hidden when the dialog is shown. Its buttons still exist, so
  // getImageType() and defaultClicked() can use them without null checks.
  m_pImageTypeGroupBox->hide();

  auto *columns = new QHBoxLayout();
  auto *left = new QVBoxLayout();
  auto *right = new QVBoxLayout();
  left->setAlignment(Qt::AlignTop);
  right->setAlignment(Qt::AlignTop);
  columns->addLayout(left);
  columns->addLayout(right);
  content->addLayout(columns);
  // Both columns must be complete before the white-balance connections and defaultClicked()
  // further down, because those use the widgets created here.
  buildLeftColumn(left);
  buildRightColumn(right);

  // Bottom row.
  auto *bottom = new QHBoxLayout();
  const int side = Wide() ? 42 : 34;
  m_pDefaultButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("SetDefault")), QString(), this);
  m_pDefaultButton->setObjectName(QStringLiteral("m_pDefaultButton"));
  m_pDefaultButton->setFixedSize(side, side);
  m_pDefaultButton->setToolTip(Tip(tr("RAW auf Standardwerte zurücksetzen")));
  connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
  m_pShowAgainCheckBox =
      MakeCheckBox(this, "m_pShowAgainCheckBox", tr("Fenster immer anzeigen"), tr("Tooltip Fenster immer anzeigen"));
  m_pContinueButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("Continue")), QString(), this);
  m_pContinueButton->setObjectName(QStringLiteral("m_pContinueButton"));
  m_pContinueButton->setFixedSize(side, side);
  m_pContinueButton->setToolTip(Tip(tr("RAW Bestätigen")));
  // Decided once, here: the button gets its green style if a module host exists while the window
  // is being built.
  if (CurrentModuleHost() != nullptr) m_pContinueButton->ApplyGreenStyle();
  connect(m_pContinueButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
  bottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
  bottom->addStretch(1);
  bottom->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignCenter);
  bottom->addStretch(1);
  bottom->addWidget(m_pContinueButton, 0, Qt::AlignRight);
  content->addLayout(bottom);

  // White-balance connections, in their fixed order.
  connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
          qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
  // editingFinished() comes when Return is pressed or the field loses focus, so this slot handles
  // the completed entry, while the valueChanged() connection below follows every step.
  connect(m_pWhiteBalanceSpinBox, &QAbstractSpinBox::editingFinished, this,
          &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
  // whiteBalanceSelected() is overloaded: the int version takes a list row, the float version the
  // value sent by the label. qOverload names the one that is meant, as the bare member pointer
  // would be ambiguous.
  connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
          qOverload<float>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
  // Gaining focus and changing the value share one slot, so entering the field has the same effect
  // as altering it.
  connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
          &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
  connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
          &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

  // Runs after the connections, so the toggled() signals it causes already reach the interlock
  // slots and the dependent controls start out consistent.
  defaultClicked();
  adjustSize();
  // Published only now, when every widget exists, because whoever finds the window through the
  // pointer or the provider may read its controls at once.
  g_pRAWDevelopmentWindow = this;
  installLoadingOptionsProvider(this);
  m_pContinueButton->setFocus();
  createInfoPanel();
  // Must follow defaultClicked(), otherwise the defaults would overwrite whatever was loaded. The
  // key is the same one that done() and resetToDefaults() save under.
  loadSettings(QStringLiteral("rawdev"));
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow() {
  // Nobody may reach the widgets once they are gone.
  if (g_pRAWDevelopmentWindow == this) {
    // Guarded by the comparison above: if a newer window has taken over the pointer, destroying
    // the older one leaves the newer registration alone. Clearing happens in the destructor body,
    // before the base class deletes the child widgets.
    g_pRAWDevelopmentWindow = nullptr;
    installLoadingOptionsProvider(nullptr);
  }
}

// Creates the left groups from top to bottom and stores the widgets in members. It is meant to run
// once per window, since a second call would create a second set and redirect the members to it.
void HDRRAWDevelopmentWindow::buildLeftColumn(QVBoxLayout *column) {
  const bool wide = Wide();

  // Scale.
  m_pScaleGroupBox = MakeGroup(this, "m_pScaleGroupBox", tr("Skalierung"), false, tr("RAW Skalierung Groupbox"));
  auto *scaleLayout = new QHBoxLayout(m_pScaleGroupBox);
  m_pScaleSpinBox = new GUI::CDoubleSpinBox(m_pScaleGroupBox);
  m_pScaleSpinBox->setObjectName(QStringLiteral("m_pScaleSpinBox"));
  m_pScaleSpinBox->setFixedSize(80, wide ? 32 : 24);
  m_pScaleSpinBox->setDecimals(0);
  // Percentages in whole steps; the spin box limits anything set from code to 10 to 900 as well.
  m_pScaleSpinBox->setRange(10.0, 900.0);
  m_pScaleSpinBox->setSingleStep(10.0);
  m_pScaleSpinBox->setAccelerated(true);
  m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
  // With this policy the spin box opens no menu of its own and leaves a right click to its parent.
  m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
  m_pScaleSpinBox->setToolTip(Tip(tr("RAW Skalierung Spinbox")));
  m_pScaleComboBox = new GUI::CComboBox(m_pScaleGroupBox);
  m_pScaleComboBox->setObjectName(QStringLiteral("m_pScaleComboBox"));
  m_pScaleComboBox->setFixedSize(325, wide ? 32 : 24);
  m_pScaleComboBox->setMaxVisibleItems(6);
  // The index identifies the filter, so the order matters: defaultClicked() picks index 4, the
  // O-Spline entry.
  m_pScaleComboBox->addItems({tr("1st order BSpline"), tr("bilinear"), tr("cubic bspline"), tr("cubic"),
                              tr("O-Spline"), tr("sinc filter")});
  m_pScaleComboBox->setToolTip(Tip(tr("RAW Skalierung Methode")));
  scaleLayout->addWidget(m_pScaleSpinBox);
  scaleLayout->addWidget(m_pScaleComboBox);
  column->addWidget(m_pScaleGroupBox);

  // Colour space.
  m_pColorspaceGroupBox =
      MakeGroup(this, "m_pColorspaceGroupBox", tr("Farbraum"), true, tr("RAW Farbraum Groupbox"));
  auto *spaceLayout = new QVBoxLayout(m_pColorspaceGroupBox);
  m_pColorspaceComboBox = new GUI::CComboBox(m_pColorspaceGroupBox);
  m_pColorspaceComboBox->setObjectName(QStringLiteral("m_pColorspaceComboBox"));
  m_pColorspaceComboBox->setFixedWidth(430);
  if (wide) m_pColorspaceComboBox->setFixedHeight(32);
  // As many rows as kColorSpaces has entries, so the list can open without scrolling; the two
  // numbers belong together.
  m_pColorspaceComboBox->setMaxVisibleItems(24);
  // tr() searches the context of this class, which is the context named in the table's macros;
  // with a different one the keys would appear untranslated.
  for (const char *key : kColorSpaces) m_pColorspaceComboBox->addItem(tr(key));
  m_pColorspaceComboBox->setToolTip(Tip(tr("RAW Farbraum")));
  spaceLayout->addWidget(m_pColorspaceComboBox);
  column->addWidget(m_pColorspaceGroupBox);

  // Has to create m_pWhiteBalanceGroupBox, which the next line puts in the column.
  buildWhiteBalanceGroup();
  column->addWidget(m_pWhiteBalanceGroupBox);

  // RAW options.
  m_pRAWOptionsGroupBox =
      MakeGroup(this, "m_pRAWOptionsGroupBox", tr("RAW-Optionen"), false, tr("RAW Optionen Groupbox"));
  auto *rawLayout = new QVBoxLayout(m_pRAWOptionsGroupBox);
  rawLayout->setSpacing(4);
  m_pRAWNormalizeCheckBox = MakeCheckBox(m_pRAWOptionsGroupBox, "m_pRAWNormalizeCheckBox",
                                         tr("automatische Farb-Normalisierung"), tr("tooltip RAW auto-Normalize "));
  m_pRAWjpgprvlumCheckBox = MakeCheckBox(m_pRAWOptionsGroupBox, "m_pRAWjpgprvlumCheckBox",
                                         tr("Kameradislay Anpassung"), tr("tooltip RAW ajpgprvlum"));
  m_pRAWOptimizeCheckBox = MakeCheckBox(m_pRAWOptionsGroupBox, "m_pRAWOptimizeCheckBox",
                                        tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
  m_pOrientationCheckBox = MakeCheckBox(m_pRAWOptionsGroupBox, "m_pOrientationCheckBox", tr("automatische Drehung"),
                                        tr("RAW Exif Orientation Automatic Rotate"));
  // The order of this list is the order on screen.
  for (QCheckBox *box : {m_pRAWNormalizeCheckBox, m_pRAWjpgprvlumCheckBox, m_pRAWOptimizeCheckBox,
                         m_pOrientationCheckBox})
    rawLayout->addWidget(box);
  column->addWidget(m_pRAWOptionsGroupBox);

  // Denoising.
  m_pDenoiseGroupBox = MakeGroup(this, "m_pDenoiseGroupBox", tr("Entrauschen"), true, tr("RAW DeNoise Groupbox"));
  auto *denoiseLayout = new QVBoxLayout(m_pDenoiseGroupBox);
  auto *qualityRow = new QHBoxLayout();
  const QString denoiseTexts[3] = {tr("Qualität normal"), tr("Qualität hoch"), tr("Qualität ultra")};
  const QString denoiseTips[3] = {tr("Tooltip DeNoise Quality normal"), tr("Tooltip DeNoise Quality hoch"),
                                  tr("Tooltip DeNoise Quality ultra")};
  // Object names count from 1, but the array index is what getDenoiseQuality() reports: button 1
  // is quality 0.
  for (int i = 0; i < 3; ++i) {
    m_pDenoiseQualityButtons[i] = MakeQualityButton(
        m_pDenoiseGroupBox, QStringLiteral("m_pDenoiseQualityButton%1").arg(i + 1), denoiseTexts[i], denoiseTips[i]);
    connect(m_pDenoiseQualityButtons[i], &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    qualityRow->addWidget(m_pDenoiseQualityButtons[i]);
  }
  denoiseLayout->addLayout(qualityRow);
  // Here a higher value means softer, as the low end is labelled sharp. The deghost slider with
  // the same title runs the other way.
  m_pDenoiseSlider = MakeSlider(m_pDenoiseGroupBox, QStringLiteral("m_pDenoiseSlider"), tr("Schärfe"), tr("scharf"),
                                tr("weich"), QStringLiteral("%"), kDenoise, QString(), tr("RAW DeNoise Slider Schärfe"));
  denoiseLayout->addWidget(m_pDenoiseSlider);
  m_pDenoiseDarkCheckBox = MakeCheckBox(m_pDenoiseGroupBox, "m_pDenoiseDarkCheckBox",
                                        tr("dunkle Bilder stärker entrauschen"), tr("RAW DeNoise dunklere Bilder"));
  m_pDenoiseHotPixelCheckBox = MakeCheckBox(m_pDenoiseGroupBox, "m_pDenoiseHotPixelCheckBox",
                                            tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
  denoiseLayout->addWidget(m_pDenoiseDarkCheckBox);
  denoiseLayout->addWidget(m_pDenoiseHotPixelCheckBox);
  column->addWidget(m_pDenoiseGroupBox);
}

// Creates exposure, alignment and deghosting in that order. Several controls are created and then
// hidden; they keep a value and take part in defaults and interlocks, so they cannot simply be
// dropped.
void HDRRAWDevelopmentWindow::buildRightColumn(QVBoxLayout *column) {
  const bool wide = Wide();

  // Exposure optimisation.
  m_pOptimizeGroupBox = MakeGroup(this, "m_pOptimizeGroupBox", tr("Optimierung der Belichtung"), true,
                                  tr("RAW Optimize Groupbox"));
  auto *optimizeLayout = new QVBoxLayout(m_pOptimizeGroupBox);
  m_pOptimizeExposureCheckBox = MakeCheckBox(m_pOptimizeGroupBox, "m_pOptimizeExposureCheckBox",
                                             tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
  m_pOptimizeDarkGreyCheckBox = MakeCheckBox(m_pOptimizeGroupBox, "m_pOptimizeDarkGreyCheckBox",
                                             tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
  m_pOptimizeLightsCheckBox = MakeCheckBox(m_pOptimizeGroupBox, "m_pOptimizeLightsCheckBox",
                                           tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
  m_pOptimizeUseSensorDataCheckBox =
      MakeCheckBox(m_pOptimizeGroupBox, "m_pOptimizeUseSensorDataCheckBox", tr("original Sensordaten verwenden (RAW)"),
                   tr("RAW Optimize SensorData"));
  for (QCheckBox *box : {m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox, m_pOptimizeLightsCheckBox,
                         m_pOptimizeUseSensorDataCheckBox})
    optimizeLayout->addWidget(box);
  // Hidden but still set by defaultClicked(), so its checked state remains readable.
  m_pOptimizeUseSensorDataCheckBox->hide();
  column->addWidget(m_pOptimizeGroupBox);

  // Alignment.
  m_pAlignmentGroupBox =
      MakeGroup(this, "m_pAlignmentGroupBox", tr("Ausrichtung"), true, tr("RAW Alignment Groupbox"));
  auto *alignLayout = new QVBoxLayout(m_pAlignmentGroupBox);
  auto *alignRow = new QHBoxLayout();
  const QString alignTexts[5] = {tr("Qualität schnell"), tr("Qualität normal"), tr("Qualität hoch"),
                                 tr("Qualität ultra"), tr("Qualität ultra PLUS")};
  const QString alignTips[5] = {tr("Tooltip Align Quality low"), tr("Tooltip Align Quality normal"),
                                tr("Tooltip Align Quality high"), tr("Tooltip Align Quality Ultra"),
                                tr("Tooltip Align Quality Ultra plus")};
  // Index 0 is the fast setting and index 4 ultra PLUS; getAlignmentQuality() and the warning in
  // alignQualityClicked() depend on this order.
  for (int i = 0; i < 5; ++i) {
    m_pAlignmentQualityButtons[i] = MakeQualityButton(
        m_pAlignmentGroupBox, QStringLiteral("m_pAlignmentQualityButton%1").arg(i + 1), alignTexts[i], alignTips[i]);
    connect(m_pAlignmentQualityButtons[i], &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    alignRow->addWidget(m_pAlignmentQualityButtons[i]);
  }
  // The same 2 pixels are passed to FitRowTexts() and are contained in kAlignmentRowWidth.
  // Changing one without the others would make the measured row differ from the real one.
  alignRow->setSpacing(2);
  FitRowTexts(m_pAlignmentQualityButtons, 5, kAlignmentRowWidth, 2);
  alignLayout->addLayout(alignRow);

  auto *mtbRow = new QHBoxLayout();
  mtbRow->addWidget(new QLabel(tr("Detail-Typ:"), m_pAlignmentGroupBox));
  m_pAlignmentMTBsizeComboBox = new GUI::CComboBox(m_pAlignmentGroupBox);
  m_pAlignmentMTBsizeComboBox->setObjectName(QStringLiteral("m_pAlignmentMTBsizeComboBox"));
  m_pAlignmentMTBsizeComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (wide) m_pAlignmentMTBsizeComboBox->setFixedHeight(32);
  // defaultClicked() selects index 1, the size 4 entry.
  m_pAlignmentMTBsizeComboBox->addItems({tr("MTB Size 2"), tr("MTB Size 4"), tr("MTB Size 6")});
  m_pAlignmentMTBsizeComboBox->setToolTip(Tip(tr("RAW tooltip Ausrichtung MTBsize")));
  mtbRow->addWidget(m_pAlignmentMTBsizeComboBox);
  alignLayout->addLayout(mtbRow);

  alignLayout->addSpacing(8);
  m_pAlignmentAutoCropCheckBox =
      MakeCheckBox(m_pAlignmentGroupBox, "m_pAlignmentAutoCropCheckBox",
                   tr("automatischer Beschnitt ausgerichteter Bilder"), tr("RAW automatischer Beschnitt"));
  alignLayout->addWidget(m_pAlignmentAutoCropCheckBox);

  auto *interpolationRow = new QHBoxLayout();
  interpolationRow->addWidget(new QLabel(tr("Interpolation:"), m_pAlignmentGroupBox));
  m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(m_pAlignmentGroupBox);
  m_pAlignmentReduceArtifactsComboBox->setObjectName(QStringLiteral("m_pAlignmentReduceArtifactsComboBox"));
  m_pAlignmentReduceArtifactsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (wide) m_pAlignmentReduceArtifactsComboBox->setFixedHeight(32);
  m_pAlignmentReduceArtifactsComboBox->addItems(
      {tr("Interpolation keine"), tr("Interpolation linear"), tr("Interpolation quadratisch"),
       tr("Interpolation kubisch"), tr("Interpolation S-Kurve"), tr("Interpolation S-Kurve quadratisch"),
       tr("Interpolation S-Kurve kubisch")});
  m_pAlignmentReduceArtifactsComboBox->setToolTip(Tip(tr("RAW tooltip Ausrichtungsartefakte reduzieren")));
  interpolationRow->addWidget(m_pAlignmentReduceArtifactsComboBox);
  alignLayout->addLayout(interpolationRow);

  // Produces a small fixed gap as a real widget. The leading dot in the selector restricts the
  // style to plain QWidget objects, leaving subclasses unaffected. The group box must exist
  // already, as it becomes the parent.
  auto spacer = [this]() {
    auto *w = new QWidget(m_pAlignmentGroupBox);
    w->setFixedSize(5, 5);
    w->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    return w;
  };
  alignLayout->addWidget(spacer());
  m_pAlignmentDisplacementCheckBox = MakeCheckBox(m_pAlignmentGroupBox, "m_pAlignmentDisplacementCheckBox",
                                                  tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
  m_pAlignmentRotateCheckBox = MakeCheckBox(m_pAlignmentGroupBox, "m_pAlignmentRotateCheckBox",
                                            tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
  m_pAlignmentZoomCheckBox = MakeCheckBox(m_pAlignmentGroupBox, "m_pAlignmentZoomCheckBox",
                                          tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
  m_pAlignmentDetailCheckBox =
      MakeCheckBox(m_pAlignmentGroupBox, "m_pAlignmentDetailCheckBox", tr("Bewegung/ Scherung/ Drehung korrigieren"),
                   tr("RAW Align Ghosting/Details"));
  m_pAlignmentMicroDetailsCheckBox = MakeCheckBox(m_pAlignmentGroupBox, "m_pAlignmentMicroDetailsCheckBox",
                                                  tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
  for (QCheckBox *box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox}) {
    alignLayout->addWidget(box);
    // toggled() also fires when code changes the box, so defaults update the genetic option too;
    // with clicked() only the user's own clicks would.
    connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
  }
  // Although hidden, this box still counts in alignmentAlgorithmSelected() when it is checked.
  m_pAlignmentDetailCheckBox->hide();
  m_pAlignmentAccuracySlider =
      MakeSlider(m_pAlignmentGroupBox, QStringLiteral("m_pAlignmentAccuracySlider"), tr("Genauigkeit"), tr("gering"),
                 tr("hoch"), QStringLiteral("%"), kAccuracy, QString(), tr("RAW Align Genauigkeit Slider"));
  m_pAlignmentSearchRadiusSlider =
      MakeSlider(m_pAlignmentGroupBox, QStringLiteral("m_pAlignmentSearchRadiusSlider"), tr("Suchradius"),
                 tr("gering"), tr("hoch"), QStringLiteral("px"), kSearchRadius, QString(), tr("RAW Align Suchradius Slider"));
  alignLayout->addWidget(m_pAlignmentAccuracySlider);
  alignLayout->addWidget(m_pAlignmentSearchRadiusSlider);
  // The two sliders keep their defaults while hidden and are still reset by defaultClicked().
  m_pAlignmentAccuracySlider->hide();
  m_pAlignmentSearchRadiusSlider->hide();
  alignLayout->addWidget(spacer());
  m_pAlignmentAlignGeneticCheckBox = MakeCheckBox(m_pAlignmentGroupBox, "m_pAlignmentAlignGeneticCheckBox",
                                                  tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"));
  alignLayout->addWidget(m_pAlignmentAlignGeneticCheckBox);
  m_pAlignmentAlignGeneticCheckBox->hide();
  column->addWidget(m_pAlignmentGroupBox);

  // Deghosting.
  m_pDeGhostGroupBox =
      MakeGroup(this, "m_pDeGhostGroupBox", tr("Geisterbildkorrektur"), true, tr("RAW DeGhost Groupbox"));
  // clicked() is not emitted for setChecked(), so code that changes this group or the local box
  // has to call applyLocalDeGhostRule() itself, as defaultClicked() and
  // copyDeGhostSettingsFromOperatorDock() do.
  connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
  auto *ghostLayout = new QVBoxLayout(m_pDeGhostGroupBox);
  auto *localRow = new QHBoxLayout();
  m_pDeGhostLocalCheckBox =
      MakeCheckBox(m_pDeGhostGroupBox, "m_pDeGhostLocalCheckBox", tr("use local MTB"), tr("tooltip use local MTB"));
  connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
  m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
  m_pDeGhostLocalComboBox->setObjectName(QStringLiteral("m_pDeGhostLocalComboBox"));
  m_pDeGhostLocalComboBox->setFixedSize(180, wide ? 32 : 24);
  m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
  // Four entries, index 0 to 3. deGhostSettings() passes the index on as localMethod, so the order
  // is part of the exchanged data.
  m_pDeGhostLocalComboBox->addItems(
      {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
  m_pDeGhostLocalComboBox->setToolTip(Tip(tr("LocalMTB Method")));
  localRow->addWidget(m_pDeGhostLocalCheckBox);
  localRow->addWidget(m_pDeGhostLocalComboBox);
  ghostLayout->addLayout(localRow);
  m_pDeGhostBlendSlider =
      MakeSlider(m_pDeGhostGroupBox, QStringLiteral("m_pDeGhostBlendSlider"), tr("Intensität"), tr("schwach"),
                 tr("stark"), QStringLiteral("%"), kBlend, QString(), tr("RAW DeGhost Slider Intensität"));
  // The low end is soft and the high end sharp, the reverse of the denoise slider.
  m_pDeGhostSlider = MakeSlider(m_pDeGhostGroupBox, QStringLiteral("m_pDeGhostSlider"), tr("Schärfe"), tr("weich"),
                                tr("scharf"), QStringLiteral("%"), kDeGhost, QString(), tr("RAW DeGhost Slider Schärfe"));
  ghostLayout->addWidget(m_pDeGhostBlendSlider);
  ghostLayout->addWidget(m_pDeGhostSlider);
  // This box reflects a program-wide mode: showEvent() sets it from that mode and confirmClicked()
  // writes it back.
  m_pDeGhostPanoramaCheckBox = MakeCheckBox(m_pDeGhostGroupBox, "m_pDeGhostPanoramaCheckBox", tr("panorama checkbox"),
                                            tr("tooltip panorama checkbox"));
  ghostLayout->addWidget(m_pDeGhostPanoramaCheckBox);
  ghostLayout->addSpacing(8);
  ghostLayout->addWidget(new QLabel(tr("Verläufe"), m_pDeGhostGroupBox));
  auto *gradientGrid = new QGridLayout();
  for (int i = 0; i < 8; ++i) {
    // The icon number is padded to two digits, DeGhostGradient01 to DeGhostGradient08, whereas the
    // object name and tooltip key below use the plain number.
    auto *button = new GUI::CPushButton(
        QIcon::fromTheme(QStringLiteral("DeGhostGradient%1").arg(i + 1, 2, 10, QLatin1Char('0'))), QString(),
        m_pDeGhostGroupBox);
    button->setObjectName(QStringLiteral("m_pDeGhostGradientButton%1").arg(i + 1));
    button->setCheckable(true);
    button->setFixedHeight(wide ? 42 : 34);
    // The key is put together at run time, so a tool that scans the source for tr() literals
    // cannot find it and the eight entries must be supplied separately. The temporary byte array
    // lives until the end of the statement, long enough for tr().
    button->setToolTip(Tip(tr(QStringLiteral("tooltip deGhostGradientButton%1").arg(i + 1).toLatin1().constData())));
    // Fills two rows column by column: index 5 lands in row 1, column 2.
    gradientGrid->addWidget(button, i % 2, i / 2);
    m_pDeGhostGradientButtons[i] = button;
  }
  ghostLayout->addLayout(gradientGrid);
  m_pDeGhostGradientSlider = MakeSlider(
      m_pDeGhostGroupBox, QStringLiteral("m_pDeGhostGradientSlider"), tr("Gradientengröße"), tr("klein"), tr("groß"),
      QStringLiteral("%"), kGradient,
      QStringLiteral("stop:0 #7f7f7f, stop:0.17 #afafaf, stop:0.32 #7f7f7f, stop:0.44 #cfcfcf, stop:0.55 #7f7f7f, "
                     "stop:0.65 #efefef, stop:0.74 #6f6f6f, stop:0.82 #ffffff, stop:0.89 #5f5f5f, stop:0.95 #ffffff, "
                     "stop:1.00 #3f3f3f"),
      tr("RAW DeGhost Gradient Slider"));
  m_pDeGhostGradientMinimumSlider = MakeSlider(
      m_pDeGhostGroupBox, QStringLiteral("m_pDeGhostGradientMinimumSlider"), tr("Gradientenuntergrenze"), tr("gering"),
      tr("hoch"), QStringLiteral("%"), kGradientMinimum,
      QStringLiteral("stop:0 #0f0f0f, stop:0.33 #2f2f2f, stop:0.66 #7f7f7f, stop:1.00 #efefef"),
      tr("RAW DeGhost GradientMinimum Slider"));
  ghostLayout->addWidget(m_pDeGhostGradientSlider);
  ghostLayout->addWidget(m_pDeGhostGradientMinimumSlider);
  column->addWidget(m_pDeGhostGroupBox);
}

// ---------------------------------------------------------------- getters

int HDRRAWDevelopmentWindow::getImageType() const {
  // Returns the 1-based position of the first checked button, or 0 when none is checked, which is
  // the state after defaultClicked().
  for (int i = 0; i < 9; ++i)
    if (m_pTypButtons[i]->isChecked()) return i + 1;
  return 0;
}

int HDRRAWDevelopmentWindow::getDenoiseQuality() const {
  // Tests from the highest quality downwards, so if several buttons were checked the highest would
  // win. With none checked the result is 1, the same as the default, and 0 requires button 1 to be
  // the sole one checked.
  if (m_pDenoiseQualityButtons[2]->isChecked()) return 2;
  if (m_pDenoiseQualityButtons[1]->isChecked() || !m_pDenoiseQualityButtons[0]->isChecked()) return 1;
  return 0;
}

// Uses the same top-down scheme as the denoise getter with five levels. A row without a checked
// button yields 1, although the default set by defaultClicked() is 2, so the fallback and the
// default are not the same.
int HDRRAWDevelopmentWindow::getAlignmentQuality() const {
  if (m_pAlignmentQualityButtons[4]->isChecked()) return 4;
  if (m_pAlignmentQualityButtons[3]->isChecked()) return 3;
  if (m_pAlignmentQualityButtons[2]->isChecked()) return 2;
  if (m_pAlignmentQualityButtons[1]->isChecked() || !m_pAlignmentQualityButtons[0]->isChecked()) return 1;
  return 0;
}

// Packs the buttons into a bit mask, bit i for index i. The first and fourth button checked give 1
// + 8 = 9; none gives 0. copyDeGhostSettingsFromOperatorDock() unpacks the same layout.
int HDRRAWDevelopmentWindow::getDeGhostGradientFlags() const {
  int flags = 0;
  for (int i = 0; i < 8; ++i)
    if (m_pDeGhostGradientButtons[i]->isChecked()) flags |= 1 << i;
  return flags;
}

// Remembers the on/off state of the six checkable groups; scaling and RAW options are not
// checkable and so are missing here. Call it before uncheckAllGroups(), because saving afterwards
// would record six times false.
void HDRRAWDevelopmentWindow::saveGroupStates() {
  const QGroupBox *groups[6] = {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox,
                                m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
  for (int i = 0; i < 6; ++i) m_bGroupStates[i] = groups[i]->isChecked();
}

void HDRRAWDevelopmentWindow::restoreGroupStates() {
  // Must list the groups in the same order as saveGroupStates(), since the states are matched by
  // index alone.
  QGroupBox *groups[6] = {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox,
                          m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
  for (int i = 0; i < 6; ++i) groups[i]->setChecked(m_bGroupStates[i]);
}

// Switches off the checkable groups without touching the values inside them, so
// restoreGroupStates() is enough to bring the earlier setup back.
void HDRRAWDevelopmentWindow::uncheckAllGroups() {
  for (QGroupBox *group : {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox, m_pOptimizeGroupBox,
                           m_pAlignmentGroupBox, m_pDeGhostGroupBox})
    group->setChecked(false);
}

// Takes a snapshot of the deghost controls, including those disabled by the group or by the local
// rule; a reader has to look at group and local to know what applies. localMethod is -1 if the
// combo box has no selection.
SDeGhostSettings HDRRAWDevelopmentWindow::deGhostSettings() const {
  SDeGhostSettings s;
  s.group = m_pDeGhostGroupBox->isChecked();
  s.local = m_pDeGhostLocalCheckBox->isChecked();
  s.localMethod = m_pDeGhostLocalComboBox->currentIndex();
  s.blend = m_pDeGhostBlendSlider->valueRel();
  s.sharpness = m_pDeGhostSlider->valueRel();
  s.panorama = m_pDeGhostPanoramaCheckBox->isChecked();
  s.gradientFlags = getDeGhostGradientFlags();
  s.gradientSize = m_pDeGhostGradientSlider->valueRel();
  s.gradientMinimum = m_pDeGhostGradientMinimumSlider->valueRel();
  return s;
}

// The counterpart of deGhostSettings(), with the dock as source. It uses the matching setters, so
// values read with valueRel() go back through setValueRel().
void HDRRAWDevelopmentWindow::copyDeGhostSettingsFromOperatorDock() {
  SDeGhostSettings s;
  const auto &source = rawDevelopmentLinks().operatorDockDeGhostSettings;
  // Without a hook, or when the hook returns false, the window keeps all its values, as nothing
  // has been changed up to this point.
  if (!source || !source(&s)) return;
  m_pDeGhostGroupBox->setChecked(s.group);
  m_pDeGhostLocalCheckBox->setChecked(s.local);
  // An index outside 0 to 3 leaves the current method in place; passing -1 on would clear the
  // selection.
  if (s.localMethod >= 0 && s.localMethod < m_pDeGhostLocalComboBox->count())
    m_pDeGhostLocalComboBox->setCurrentIndex(s.localMethod);
  // Needed because the setChecked() calls above do not emit clicked(), so the combo box would
  // otherwise keep its old enabled state.
  applyLocalDeGhostRule();
  m_pDeGhostBlendSlider->setValueRel(s.blend);
  m_pDeGhostSlider->setValueRel(s.sharpness);
  m_pDeGhostPanoramaCheckBox->setChecked(s.panorama);
  // A mask of 9 checks index 0 and 3 and unchecks the other six; bits above 7 are ignored.
  for (int i = 0; i < 8; ++i) m_pDeGhostGradientButtons[i]->setChecked((s.gradientFlags >> i) & 1);
  m_pDeGhostGradientSlider->setValueRel(s.gradientSize);
  m_pDeGhostGradientMinimumSlider->setValueRel(s.gradientMinimum);
  const bool panorama = m_pDeGhostPanoramaCheckBox->isChecked();
  // The hook takes precedence when it is set; the mode is written directly just when there is
  // none. Either way the change takes effect at once, without waiting for confirmation.
  if (rawDevelopmentLinks().setPaintPanoramaAction)
    rawDevelopmentLinks().setPaintPanoramaAction(panorama);
  else
    MP_UI_SetPaintPanoramaMode(panorama ? 1 : 0);
}

void HDRRAWDevelopmentWindow::mirrorDeGhostToOperatorDock() {
  // No values are passed along, so the controls must already hold their final state when this is
  // called. Without a hook it does nothing.
  if (rawDevelopmentLinks().mirrorDeGhostToOperatorDock) rawDevelopmentLinks().mirrorDeGhostToOperatorDock();
}

// Goes further than the Default button: it also stores the defaults and mirrors them at once,
// where the button leaves both until the window closes.
void HDRRAWDevelopmentWindow::resetToDefaults() {
  defaultClicked();
  saveSettings(QStringLiteral("rawdev"));
  mirrorDeGhostToOperatorDock();
}

// Joins separately translated sections into one text, which showEvent() hands to the host.
QString HDRRAWDevelopmentWindow::helpText() {
  return tr("HDRRAWDevelopmentWindow Topic") + tr("HDRRAWDevelopmentWindow VERSION_NORMAL") +
         tr("HDRRAWDevelopmentWindow AllowScaling") + tr("HDRRAWDevelopmentWindow Exif-Orientation");
}

// ------------------------------------------------------------ interlocks

void HDRRAWDevelopmentWindow::imageTypeClicked() {
  // Skipping the sender lets it keep the state its own click gave it. A second click on the active
  // button therefore switches it off and leaves no type selected, unlike in the quality rows.
  // sender() is null outside a signal, and then every button would be unchecked.
  QObject *clicked = sender();
  for (GUI::CPushButton *button : m_pTypButtons)
    if (button != clicked) button->setChecked(false);
}

// Clears the row and then checks the sender again, so clicking the active button cannot switch it
// off and leave the row empty. Called without a sender it leaves all buttons unchecked, which
// getDenoiseQuality() reports as 1.
void HDRRAWDevelopmentWindow::denoiseQualityClicked() {
  auto *clicked = qobject_cast<QPushButton *>(sender());
  for (QPushButton *button : m_pDenoiseQualityButtons) button->setChecked(false);
  if (clicked != nullptr) clicked->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked() {
  auto *clicked = qobject_cast<QPushButton *>(sender());
  QPushButton *ultraPlus = m_pAlignmentQualityButtons[4];
  // A checkable button toggles before it emits clicked(), so checked means that it has just been
  // switched on. Clicking ultra PLUS while it is active shows no warning, and the code at the end
  // checks it again.
  if (clicked == ultraPlus && ultraPlus->isChecked()) {
    HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                      tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
    box.setStyleSheet(Wide() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                             : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // Blocks until the user dismisses the message, which informs but offers no way back. Meanwhile
    // the previous button is still checked as well; getAlignmentQuality() tests index 4 first and
    // so already reports the new choice.
    box.exec();
  }
  for (QPushButton *button : m_pAlignmentQualityButtons) button->setChecked(false);
  if (clicked != nullptr) clicked->setChecked(true);
}

// The genetic option needs at least one correction to work on, so it is enabled as soon as one of
// the five boxes is checked. Its checked state is left alone, so it survives being disabled.
void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected() {
  const bool any = m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
                   m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
                   m_pAlignmentMicroDetailsCheckBox->isChecked();
  m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

// Shared by the group box and the local check box, as the rule depends on both.
void HDRRAWDevelopmentWindow::deGhostLocalClicked() { applyLocalDeGhostRule(); }

// The method can be chosen when the group and the local option are both on. The rule reads the
// current state instead of a signal argument, so it can be called at any time after the widgets
// exist.
void HDRRAWDevelopmentWindow::applyLocalDeGhostRule() {
  m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

// Resets the controls but neither saves nor mirrors; done() does that later. The panorama box is
// left alone, since showEvent() sets it from the program-wide mode.
void HDRRAWDevelopmentWindow::defaultClicked() {
  for (GUI::CPushButton *button : m_pTypButtons) button->setChecked(false);
  m_pScaleSpinBox->setValue(100.0);
  m_pScaleComboBox->setCurrentIndex(4);
  // The choice is preset although the group is switched off on the next line, so enabling the
  // group later starts with a usable entry.
  m_pColorspaceComboBox->setCurrentIndex(1);
  m_pColorspaceGroupBox->setChecked(false);
  m_pWhiteBalanceGroupBox->setChecked(false);
  m_pRAWNormalizeCheckBox->setChecked(true);
  m_pRAWjpgprvlumCheckBox->setChecked(true);
  m_pRAWOptimizeCheckBox->setChecked(false);
  m_pOrientationCheckBox->setChecked(false);
  // Checks exactly one button per row, here the middle one; the slot does not run, because
  // setChecked() emits no clicked().
  for (int i = 0; i < 3; ++i) m_pDenoiseQualityButtons[i]->setChecked(i == 1);
  m_pDenoiseSlider->resetToDefault();
  m_pDenoiseDarkCheckBox->setChecked(true);
  m_pDenoiseHotPixelCheckBox->setChecked(false);
  m_pDenoiseGroupBox->setChecked(false);
  m_pOptimizeExposureCheckBox->setChecked(true);
  m_pOptimizeDarkGreyCheckBox->setChecked(false);
  m_pOptimizeLightsCheckBox->setChecked(false);
  m_pOptimizeUseSensorDataCheckBox->setChecked(true);
  m_pOptimizeGroupBox->setChecked(false);
  // Index 2 is the high setting, the middle of the five.
  for (int i = 0; i < 5; ++i) m_pAlignmentQualityButtons[i]->setChecked(i == 2);
  m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
  m_pAlignmentAutoCropCheckBox->setChecked(true);
  // Selects the last of the seven interpolation entries, the cubic S-curve.
  m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
  m_pAlignmentDisplacementCheckBox->setChecked(true);
  m_pAlignmentRotateCheckBox->setChecked(true);
  m_pAlignmentZoomCheckBox->setChecked(true);
  m_pAlignmentDetailCheckBox->setChecked(false);
  m_pAlignmentMicroDetailsCheckBox->setChecked(false);
  m_pAlignmentAccuracySlider->resetToDefault();
  m_pAlignmentSearchRadiusSlider->resetToDefault();
  m_pAlignmentAlignGeneticCheckBox->setChecked(true);
  // Alignment is the one checkable group that is on by default; the other five are switched off in
  // this method.
  m_pAlignmentGroupBox->setChecked(true);
  m_pDeGhostLocalCheckBox->setChecked(true);
  m_pDeGhostLocalComboBox->setCurrentIndex(2);
  m_pDeGhostBlendSlider->resetToDefault();
  m_pDeGhostSlider->resetToDefault();
  for (GUI::CPushButton *button : m_pDeGhostGradientButtons) button->setChecked(false);
  m_pDeGhostGradientSlider->resetToDefault();
  m_pDeGhostGradientMinimumSlider->resetToDefault();
  m_pDeGhostGroupBox->setChecked(false);
  m_pShowAgainCheckBox->setChecked(false);
  m_pWhiteBalanceListWidget->setCurrentRow(0);
  // setCurrentRow() emits currentRowChanged() just when the row really changes. If row 0 was
  // already current the slot would not run, so it is called directly; after a real change it runs
  // twice with the same row.
  whiteBalanceSelected(0);
  // Comes after the group and local box have been set, because it reads both. With these defaults
  // the group is off and the method list ends up disabled.
  applyLocalDeGhostRule();
}

// ------------------------------------------------------------- lifecycle

void HDRRAWDevelopmentWindow::showEvent(QShowEvent *event) {
  ModuleHost *host = CurrentModuleHost();
  // The host's text must be saved before the help text replaces it below, or done() would restore
  // the help text.
  if (host != nullptr) m_sSavedInfoText = host->infoText();
  // The same window can be shown again, so a confirmation from an earlier showing must not carry
  // over.
  m_bConfirmed = false;
  if (host != nullptr) host->setInfoText(helpText());
  // The current mode overrides whatever the box held from stored settings or an earlier showing;
  // any mode other than 1 counts as off.
  m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetPaintPanoramaMode() == 1);
  // The style or font may have changed since construction, and the row is refitted before the base
  // class handles the event.
  FitRowTexts(m_pAlignmentQualityButtons, 5, kAlignmentRowWidth, 2);
  HDRInfoDialog::showEvent(event);
}

void HDRRAWDevelopmentWindow::confirmClicked() {
  // The mode is written before the hook below runs. That hook receives no argument, so the new
  // mode must already be in place.
  MP_UI_SetPaintPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
  if (rawDevelopmentLinks().setPaintPanoramaActionByMode) rawDevelopmentLinks().setPaintPanoramaActionByMode();
  // Set before close(), so that code reacting to closed() can tell a confirmation from a plain
  // closing. A QDialog closed through close() ends as rejected, so the result code would not show
  // the difference.
  m_bConfirmed = true;
  mirrorDeGhostToOperatorDock();
  close();
}

void HDRRAWDevelopmentWindow::done(int r) {
  // Puts back the text saved in showEvent(). The host is looked up again instead of being
  // remembered, and may be null.
  if (ModuleHost *host = CurrentModuleHost()) host->setInfoText(m_sSavedInfoText);
  HDRInfoDialog::done(r);
  // Settings are stored whichever way the dialog ends, so changes survive even without
  // confirmation.
  saveSettings(QStringLiteral("rawdev"));
  mirrorDeGhostToOperatorDock();
  // Emitted last, when the settings are saved and the dock is up to date, so receivers see the
  // final state. No member is used afterwards.
  emit closed();
}
