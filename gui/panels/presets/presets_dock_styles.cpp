// The presets dock's photo styles: ten mode buttons (five built-in styles,
// five user styles), the thirteen values of the current mode on sliders that
// open with a toggle, and saving, resetting, importing and exporting a
// mode's values. Every change hands the values to the engine and recomputes
// the result and the preset previews.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "kit/save_dialog.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/photo_styles.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/panels/presets/presets_host.h"
#include "kit/dialogs.h"
#include "kit/text_helpers.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "lmv_version.h"
#include "model/main_window_hooks.h"
#include "services/hdr_statistic.h"

namespace {

// One mode button. The icon is a theme icon name that updateStyleModeIcons may extend with a
// suffix, the tooltip is a source text translated when it is shown, and the event code is recorded
// when the button is clicked.
struct SStyleMode {
  const char *icon;
  const char *tooltip;
  const char *eventCode;
};

// The position in the table is the mode number, which is stored by MP_UI_SetTMStyleMode and
// indexes m_StyleModeButtons, so the rows must keep their order. QT_TRANSLATE_NOOP only marks a
// text for the translation tools: the table holds the source text and tr() looks it up at run
// time.
constexpr SStyleMode kModes[PhotoStyles::kModes] = {
    {"TMStyleMode01", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil Clean"), "0371_TMStyleButton01"},
    {"TMStyleMode02", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil Deep"), "0372_TMStyleButton02"},
    {"TMStyleMode03", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil Fine"), "0373_TMStyleButton03"},
    {"TMStyleMode04", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil Grunge"), "0374_TMStyleButton04"},
    {"TMStyleMode05", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil Soft"), "0375_TMStyleButton05"},
    {"TMStyleModeUser01", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil User 01"),
     "0376_TMStyleButtonUser01"},
    {"TMStyleModeUser02", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil User 02"),
     "0377_TMStyleButtonUser02"},
    {"TMStyleModeUser03", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil User 03"),
     "0378_TMStyleButtonUser03"},
    {"TMStyleModeUser04", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil User 04"),
     "0379_TMStyleButtonUser04"},
    {"TMStyleModeUser05", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Foto-Stil User 05"),
     "0380_TMStyleButtonUser05"},
};

// Modes 0 to 4 are built in, 5 to 9 belong to the user. createStyleModeGroup also uses this number
// as the length of a button row and as the first mode of the second row, which holds as long as
// both groups have the same size.
constexpr int kBuiltInModes = 5;

// One value of a style. The dock reads and sets sliders as fractions of the range from minimum to
// maximum: on a linear scale a start of 0.25 between 2 and 10 stands at 4, and 0.5 between -100
// and 100 stands at 0.
struct SStyleSlider {
  const char *label;
  const char *low;
  const char *high;
  const char *unit;
  int minimum;
  int maximum;
  float start;  // the fraction the slider is built at
  const char *tooltip;
  const char *gradient;
};

// The row order is also the order of the values in styleValues and setStyleValues and in the
// arrays passed to PhotoStyles, and createStyleModeGroup gives the sliders their names by the same
// positions. A row can't be moved here alone.
constexpr SStyleSlider kSliders[PhotoStyles::kValues] = {
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Iterationen"), "2", "10", " ", 2, 10, 0.25f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Iterationen Slider"),
     "stop:0 #3f3f3f, stop:1 #5f5f5f"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Weichheit"), "-", "+", "%", 0, 300, 0.334f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Weichheit Slider"),
     "stop:0 #bfbfbf, stop:0.11 #bfbfbf, stop:0.111 #3f3f3f, stop:0.22 #3f3f3f, stop:0.221 #afafaf, stop:0.33 "
     "#afafaf, stop:0.331 #4f4f4f, stop:0.44 #4f4f4f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #5f5f5f, "
     "stop:0.66 #5f5f5f, stop:0.661 #8f8f8f, stop:0.77 #8f8f8f, stop:0.771 #6f6f6f, stop:0.88 #6f6f6f, stop:0.881 "
     "#7f7f7f, stop:1.0 #7f7f7f"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Halos"), "-", "+", "%", 100, 400, 0.0f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Halos Slider"),
     "stop:0 #6f6f6f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 "
     "#8f8f8f, stop:0.74 #6f6f6f, stop:0.82 #8f8f8f, stop:0.89 #6f6f6f, stop:0.95 #8f8f8f, stop:1 #6f6f6f"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Detail"), "-", "+", "%", 0, 100, 0.0f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Details Slider"),
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 "
     "#8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "MicroDetail"), "-", "+", "%", 0, 100, 0.0f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip MicroDetails Slider"),
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 "
     "#8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, "
     "stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 "
     "#bfbfbf, stop:1.0 #bfbfbf"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Helligkeit"), "-", "+", "%", -100, 100, 0.5f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Helligkeit Slider"), "stop:0 #0f0f0f, stop:1 #efefef"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Brillanz"), "-", "+", "%", -100, 100, 0.5f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Brillanz Slider"),
     "stop:0 #1f1f1f, stop:0.2 #6f6f6f, stop:0.8 #8f8f8f, stop:1 #efefef"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Schatten"), "-", "+", "%", -100, 100, 0.5f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Schatten Slider"), "stop:0 #0f0f0f, stop:1 #8f8f8f"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Lichter"), "-", "+", "%", -100, 100, 0.5f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Lichter Slider"), "stop:0 #6f6f6f, stop:1 #efefef"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Schatten normalisieren"), "-", "+", "%", 0, 100, 0.5f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Schatten Normalisieren Slider"),
     "stop:0 #6f6f6f, stop:1 #0f0f0f"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Lichter normalisieren"), "-", "+", "%", 0, 100, 0.5f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Lichter Normalisieren Slider"),
     "stop:0 #8f8f8f, stop:1 #ffffff"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Aura"), "-", "+", "%", 0, 100, 0.0f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Aura Slider"), "stop:0 #5f5f5f, stop:1 #ffffff"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Farbdynamik"), "-", "+", "%", -100, 100, 0.5f,
     QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "tooltip Farbdynamik Slider"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fbf, stop:0.75 #7fbf7f, stop:1 #bf3f3f"},
};

// Puts a text that is already translated into the markup shared by the tooltips of this group.
QString Wrapped(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Translates in the dock's own context and at the moment of the call, so the source text passed in
// has to match the entry in the translation files exactly.
QString Tip(const char *text) { return Wrapped(HDRPresetsDockWidget::tr(text)); }

// The row has no parent yet. The caller must add it to a layout, which then takes ownership.
QHBoxLayout *ButtonRow() {
  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  return row;
}

// The program's display name as the import messages show it.
QString ProgramName() {
  return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_RUVAZOD"),
                                     QCoreApplication::translate("Program", "VERSION_NORMAL"));
}

}  // namespace

// Builds the whole group once and leaves it closed, with the sliders at their start fractions. The
// values of the current mode arrive only when applyStyleModeValues runs, which needs the sliders
// and the save and reset buttons made here.
QWidget *HDRPresetsDockWidget::createStyleModeGroup(QWidget *parent) {
  const int s = MP_UI_GetScreenWidth();
  const bool veryLarge = s >= 3840;
  // The button width follows the screen in three steps, with integer division: a width of 1920
  // gives 80 / 6 + 42 = 55, 2560 gives 150 / 6 + 42 = 67 and 3840 gives 250 / 6 + 42 = 83.
  const int step = s < 2560 ? 80 : (s < 3840 ? 150 : 250);
  const int w = step / 6 + 42;
  const int row = veryLarge ? 32 : 24;

  m_pStyleModeGroupBox = new QGroupBox(tr("Foto-Stile"), parent);
  m_pStyleModeGroupBox->setToolTip(Tip("tooltip Foto-Stile Groupbox"));
  m_pStyleModeGroupBox->setStyleSheet(QStringLiteral("QGroupBox {  padding-top: 12px;  padding-bottom: -4px; }"));
  auto *layout = new QVBoxLayout(m_pStyleModeGroupBox);

  const int mode = MP_UI_GetTMStyleMode();
  // Builds one row of five mode buttons beginning at mode first. The icon is smaller than the
  // button by 10 in the built-in row and by 6 in the user row: heights of 34 and 24 give icons of
  // 24 and 18.
  auto modeRow = [&](int first, int height) {
    QHBoxLayout *buttons = ButtonRow();
    for (int m = first; m < first + kBuiltInModes; ++m) {
      // An expanding spacer before every button but the first spreads the five over the full
      // width, with the outer ones at the edges.
      if (m > first) buttons->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
      auto *button = new GUI::CPushButton(m_pStyleModeGroupBox);
      button->setCheckable(true);
      button->setChecked(m == mode);
      button->setFixedSize(w, height);
      const int icon = first == 0 ? height - 10 : height - 6;
      button->setIconSize(QSize(icon, icon));
      connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::styleModeButtonClicked);
      // The index is the mode number. styleModeButtonClicked finds the mode again from the
      // position of the clicked button in this array.
      m_StyleModeButtons[static_cast<size_t>(m)] = button;
      buttons->addWidget(button);
    }
    layout->addLayout(buttons);
  };
  modeRow(0, veryLarge ? 42 : 34);
  modeRow(kBuiltInModes, veryLarge ? 32 : 24);
  // The named members point to the same buttons as the array, so both ways reach one object, which
  // the group box owns as its parent.
  m_pStyleModeButton01 = m_StyleModeButtons[0];
  m_pStyleModeButton02 = m_StyleModeButtons[1];
  m_pStyleModeButton03 = m_StyleModeButtons[2];
  m_pStyleModeButton04 = m_StyleModeButtons[3];
  m_pStyleModeButton05 = m_StyleModeButtons[4];
  m_pStyleModeButtonUser01 = m_StyleModeButtons[5];
  m_pStyleModeButtonUser02 = m_StyleModeButtons[6];
  m_pStyleModeButtonUser03 = m_StyleModeButtons[7];
  m_pStyleModeButtonUser04 = m_StyleModeButtons[8];
  m_pStyleModeButtonUser05 = m_StyleModeButtons[9];
  // The buttons were made without icon or tooltip. This call fills in both and has to come after
  // the two rows, since it skips entries that are still null.
  updateStyleModeIcons();

  m_pStyleModeShowValuesButton = new GUI::CPushButton(QStringLiteral("  ") + tr("TMStyle Show Values"),
                                                      m_pStyleModeGroupBox);
  m_pStyleModeShowValuesButton->setFlat(true);
  m_pStyleModeShowValuesButton->setCheckable(true);
  m_pStyleModeShowValuesButton->setIcon(QIcon::fromTheme(QStringLiteral("TMStyleValues")));
  m_pStyleModeShowValuesButton->setToolTip(Tip("tooltip Foto-Stile Show Values"));
  m_pStyleModeShowValuesButton->setFixedHeight(row);
  connect(m_pStyleModeShowValuesButton, &QPushButton::clicked, this,
          &HDRPresetsDockWidget::styleModeButtonShowValuesClicked);
  layout->addWidget(m_pStyleModeShowValuesButton);

  for (int i = 0; i < PhotoStyles::kValues; ++i) {
    const SStyleSlider &d = kSliders[i];
    auto *slider = new HDRSlider(m_pStyleModeGroupBox, tr(d.label), QLatin1String(d.low), QLatin1String(d.high),
                                 QLatin1String(d.unit), d.minimum, d.maximum, 1, 1, false,
                                 QLatin1String(d.gradient), false, 1);
    slider->setToolTip(Tip(d.tooltip));
    // The default is set first because resetToDefault moves the slider to it. The signal is
    // connected only afterwards: styleModeSliderChanged would recompute the image and use the save
    // button, which is created further down.
    slider->setDefaultValueRel(d.start);
    slider->resetToDefault();
    connect(slider, &HDRSlider::valueUpdated, this, &HDRPresetsDockWidget::styleModeSliderChanged);
    m_StyleModeSliders[static_cast<size_t>(i)] = slider;
    layout->addWidget(slider);
  }
  // Second pointers to the sliders in the array, by the row order of kSliders. A new or moved row
  // needs the matching change here, or a name would stand for another value.
  m_pStyleMode_Iterations = m_StyleModeSliders[0];
  m_pStyleMode_Softness = m_StyleModeSliders[1];
  m_pStyleMode_SoftPow = m_StyleModeSliders[2];
  m_pStyleMode_Detail = m_StyleModeSliders[3];
  m_pStyleMode_MicroDetail = m_StyleModeSliders[4];
  m_pStyleMode_Brightness = m_StyleModeSliders[5];
  m_pStyleMode_Brillance = m_StyleModeSliders[6];
  m_pStyleMode_Shadows = m_StyleModeSliders[7];
  m_pStyleMode_Lights = m_StyleModeSliders[8];
  m_pStyleMode_NormShadows = m_StyleModeSliders[9];
  m_pStyleMode_NormLights = m_StyleModeSliders[10];
  m_pStyleMode_Aura = m_StyleModeSliders[11];
  m_pStyleMode_Color = m_StyleModeSliders[12];

  m_pStyleModeSpacer = new QWidget(m_pStyleModeGroupBox);
  m_pStyleModeSpacer->setFixedHeight(8);
  m_pStyleModeSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
  layout->addWidget(m_pStyleModeSpacer);

  // Makes one of the flat buttons below the sliders. The icon name may be null, as for import and
  // export, and the button then shows its text only. The caller connects it and adds it to a
  // layout.
  auto flatButton = [&](const QString &text, const char *icon, const char *tooltip, int height) {
    auto *button = new GUI::CPushButton(text, m_pStyleModeGroupBox);
    button->setFlat(true);
    if (icon != nullptr) button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(Tip(tooltip));
    button->setFixedHeight(height);
    return button;
  };
  m_pStyleModeRuvazodButton =
      flatButton(tr("TMStyle Ruvazod Values"), "TMStyleRuvazodValues", "tooltip HDR-Stile Ruvazod Values", row);
  connect(m_pStyleModeRuvazodButton, &QPushButton::clicked, this,
          &HDRPresetsDockWidget::styleModeButtonRuvazodValuesClicked);
  layout->addWidget(m_pStyleModeRuvazodButton);

  m_pStyleModeImportButton = flatButton(tr("Stil importieren"), nullptr, "tooltip Foto-Stile Import Button", row);
  m_pStyleModeExportButton = flatButton(tr("Stil exportieren"), nullptr, "tooltip Foto-Stile Export Button", row);
  connect(m_pStyleModeImportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::styleModeImportButtonClicked);
  connect(m_pStyleModeExportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::styleModeExportButtonClicked);
  QHBoxLayout *files = ButtonRow();
  files->addWidget(m_pStyleModeImportButton);
  files->addWidget(m_pStyleModeExportButton);
  layout->addLayout(files);

  const int actionHeight = veryLarge ? 40 : 30;
  m_pStyleModeSaveButton = flatButton(tr("Speichern"), "TMStyleSave", "tooltip Foto-Stile Speichern Button",
                                      actionHeight);
  m_pStyleModeResetButton = flatButton(tr("Werkseinstellungen"), "TMStyleToDefault",
                                       "tooltip Foto-Stile Zurücksetzen Button", actionHeight);
  connect(m_pStyleModeSaveButton, &QPushButton::clicked, this,
          &HDRPresetsDockWidget::styleModeButtonSaveValuesClicked);
  connect(m_pStyleModeResetButton, &QPushButton::clicked, this,
          &HDRPresetsDockWidget::styleModeButtonResetValuesClicked);
  QHBoxLayout *actions = ButtonRow();
  actions->addWidget(m_pStyleModeSaveButton);
  actions->addWidget(m_pStyleModeResetButton);
  layout->addLayout(actions);

  // The group starts closed, matching the unchecked toggle. styleModeButtonShowValuesClicked later
  // shows the same widgets, except for the iterations slider, so a widget added to one list
  // belongs in the other too.
  for (HDRSlider *slider : m_StyleModeSliders) slider->hide();
  for (QWidget *widget : std::initializer_list<QWidget *>{m_pStyleModeSpacer, m_pStyleModeRuvazodButton,
                                                           m_pStyleModeImportButton, m_pStyleModeExportButton,
                                                           m_pStyleModeSaveButton, m_pStyleModeResetButton})
    widget->hide();
  // Nothing can be saved or reset yet. applyStyleModeValues enables the reset button when the mode
  // has a user file, and a slider change enables the save button.
  m_pStyleModeSaveButton->setEnabled(false);
  m_pStyleModeResetButton->setEnabled(false);
  return m_pStyleModeGroupBox;
}

// Brings the buttons in line with the stored mode, for instance after LoadProject has set it.
// setChecked does not emit clicked, so styleModeButtonClicked does not run and nothing is
// recomputed.
void HDRPresetsDockWidget::updateStyleModeButtons() {
  const int mode = MP_UI_GetTMStyleMode();
  for (int m = 0; m < PhotoStyles::kModes; ++m)
    if (m_StyleModeButtons[static_cast<size_t>(m)] != nullptr)
      m_StyleModeButtons[static_cast<size_t>(m)]->setChecked(m == mode);
}

// A mode with a user file shows the "_modified" variant of its icon. Only the built-in modes also
// get the extra tooltip line, because for them the file replaces factory values. Has to be called
// again whenever such a file is written or removed.
void HDRPresetsDockWidget::updateStyleModeIcons() {
  for (int m = 0; m < PhotoStyles::kModes; ++m) {
    GUI::CPushButton *button = m_StyleModeButtons[static_cast<size_t>(m)];
    if (button == nullptr) continue;
    const bool modified = userStyleExists(m);
    const QString icon = QLatin1String(kModes[m].icon) + (modified ? QStringLiteral("_modified") : QString());
    button->setIcon(QIcon::fromTheme(icon));
    QString text = tr(kModes[m].tooltip);
    if (m < kBuiltInModes && modified) text += QStringLiteral("<br/><br/>") + tr("tooltip HDR-Stil modified");
    button->setToolTip(Wrapped(text));
  }
}

// Returns the slider positions as fractions in the row order of kSliders, unsaved changes
// included. All sliders must exist, as none is checked for null.
std::array<float, 13> HDRPresetsDockWidget::styleValues() const {
  PhotoStyles::Fractions values{};
  for (int i = 0; i < PhotoStyles::kValues; ++i) values[i] = m_StyleModeSliders[static_cast<size_t>(i)]->valueRel();
  return values;
}

// Moves the sliders only. The engine keeps its old values until the caller runs applyStyleParams,
// directly or through styleModeSliderChanged.
void HDRPresetsDockWidget::setStyleValues(const std::array<float, 13> &values) {
  // Set without change signals, as the baseline the next move of the user is
  // compared with: moving back to a value set before still counts as a change.
  for (int i = 0; i < PhotoStyles::kValues; ++i)
    m_StyleModeSliders[static_cast<size_t>(i)]->setValueRelAsBaseline(values[i]);
}

// Hands the values to the engine without starting a computation. The picture follows with
// recomputeForStyleChange, which callers run after this.
void HDRPresetsDockWidget::applyStyleParams() { PhotoStyles::applyToEngine(styleValues()); }

// Makes the present positions the ones each slider returns to on its own reset, so that such a
// reset leads back to the loaded or saved style and not to the start fractions of kSliders.
void HDRPresetsDockWidget::takeStyleValuesAsDefaults() {
  for (HDRSlider *slider : m_StyleModeSliders) slider->setDefaultValue(slider->value());
}

bool HDRPresetsDockWidget::writeStyleFile(const QString &path, QString *error) {
  return PhotoStyles::writeStyleFile(path, styleValues(), error);
}

// Starts from the current values, so a key the file lacks keeps what its slider shows. The sliders
// are set even when the file is incomplete; the result false tells the caller about it.
bool HDRPresetsDockWidget::readStyleFile(const QString &path) {
  PhotoStyles::Fractions values = styleValues();
  const bool complete = PhotoStyles::readStyleFile(path, &values);
  setStyleValues(values);
  return complete;
}

// False means either that the mode has no user file or that the file is incomplete. In the second
// case the sliders have already taken the values that were read, and applyStyleModeValues puts the
// factory row over them.
bool HDRPresetsDockWidget::loadUserStyle(int mode) {
  if (!userStyleExists(mode)) return false;
  return readStyleFile(PhotoStyles::userStylePath(mode));
}

bool HDRPresetsDockWidget::userStyleExists(int mode) { return PhotoStyles::userStyleExists(mode); }

int HDRPresetsDockWidget::checkStyleFile(const QString &path) { return PhotoStyles::checkStyleFile(path); }

// Loads the stored mode into the sliders and the engine: the user file if it is complete,
// otherwise the factory row. The save button is off in both cases because nothing has been changed
// yet, and reset is offered only when a user file was loaded. It does not recompute the picture;
// callers do that next.
void HDRPresetsDockWidget::applyStyleModeValues() {
  const int mode = MP_UI_GetTMStyleMode();
  if (loadUserStyle(mode)) {
    m_pStyleModeSaveButton->setEnabled(false);
    m_pStyleModeResetButton->setEnabled(true);
  } else {
    m_pStyleModeSaveButton->setEnabled(false);
    m_pStyleModeResetButton->setEnabled(false);
    PhotoStyles::Fractions values{};
    // When there is no factory row for the mode, the sliders stay where they are and those
    // positions become the defaults below.
    if (PhotoStyles::factoryRow(mode, &values)) setStyleValues(values);
  }
  takeStyleValuesAsDefaults();
  applyStyleParams();
}

// The previews pause first, so that no tick renders while the result is computed anew.
// restartPreviews then clears the done flag of all boxes, because the new style values affect
// every preset picture. Without a post-processing dock only the previews are redone.
void HDRPresetsDockWidget::recomputeForStyleChange() {
  stopPreviews();
  if (g_pPostProcessingDock != nullptr) g_pPostProcessingDock->requestPostProcessingUpdate(true, true);
  restartPreviews();
}

// The mode comes from sender(), so this works only as a slot of one of the ten buttons. Called
// directly it would find no matching button and return.
void HDRPresetsDockWidget::styleModeButtonClicked() {
  const auto found = std::find(m_StyleModeButtons.begin(), m_StyleModeButtons.end(), sender());
  if (found == m_StyleModeButtons.end()) return;
  const int mode = static_cast<int>(found - m_StyleModeButtons.begin());
  // A click on the button already checked makes Qt uncheck it. Setting all of them here keeps
  // exactly one checked in that case too.
  for (GUI::CPushButton *button : m_StyleModeButtons) button->setChecked(button == *found);
  recordEventCode(QLatin1String(kModes[mode].eventCode));
  // The mode is stored before the rest because applyStyleModeValues reads it back to choose the
  // file or factory row. The host is asked to save it only if there is one.
  MP_UI_SetTMStyleMode(mode);
  if (PresetsHost *host = CurrentPresetsHost()) host->saveTMStyleMode();
  applyStyleModeValues();
  recomputeForStyleChange();
}

// Runs on each slider change and is also called directly after values were set without signals. It
// leaves the save button enabled, so callers whose values are already stored must disable it
// afterwards.
void HDRPresetsDockWidget::styleModeSliderChanged() {
  applyStyleParams();
  recomputeForStyleChange();
  m_pStyleModeSaveButton->setEnabled(true);
}

// setStyleValues sends no signals, so the change is passed on by hand. The neutral values count as
// unsaved: the style file and the slider defaults stay as they were until the user saves.
void HDRPresetsDockWidget::styleModeButtonRuvazodValuesClicked() {
  setStyleValues(PhotoStyles::neutralRow());
  styleModeSliderChanged();
}

// The clicked signal arrives after the toggle has changed, so isChecked already gives the new
// state. Use is recorded on opening only.
void HDRPresetsDockWidget::styleModeButtonShowValuesClicked() {
  const bool open = m_pStyleModeShowValuesButton->isChecked();
  if (open) recordUsage("m_iHDRstyleConfig", "0381_TMStyleSettingsOpen");
  m_pStyleModeShowValuesButton->setIcon(
      QIcon::fromTheme(open ? QStringLiteral("TMStyleValuesOpen") : QStringLiteral("TMStyleValues")));
  // The iteration count is a value of the style files only.
  m_pStyleMode_Iterations->hide();
  // Starts at 1 because position 0 is the iterations slider, which stays hidden even when the
  // group is open.
  for (int i = 1; i < PhotoStyles::kValues; ++i) m_StyleModeSliders[static_cast<size_t>(i)]->setVisible(open);
  for (QWidget *widget : std::initializer_list<QWidget *>{m_pStyleModeSpacer, m_pStyleModeRuvazodButton,
                                                           m_pStyleModeImportButton, m_pStyleModeExportButton,
                                                           m_pStyleModeSaveButton, m_pStyleModeResetButton})
    widget->setVisible(open);
  // The dock recomputes its layout for the new height of the controls.
  if (isVisible()) {
    hide();
    show();
  }
  // Lets the events posted by the changes above be handled before setAllVisibleStates runs, so
  // that it works with the new layout.
  QCoreApplication::processEvents();
  setAllVisibleStates();
}

// Writes the slider values as the user's file of the current mode. For a built-in mode this file
// then takes precedence over the factory row whenever the mode is loaded.
void HDRPresetsDockWidget::styleModeButtonSaveValuesClicked() {
  // With the questions switched off the style is saved without asking, as
  // every other confirmation then acts.
  if (!GUI::SecurityQuery(this, tr("Foto-Stil speichern"),
                          tr("Wollen Sie den aktuellen Foto-Stil mit den eingestellten Werten überschreiben?"),
                          tr("Ja"), tr("Nein")))
    return;
  recordUsage("m_iHDRstyleSaved", "0382_TMStyleSettingsSave");
  // A style that did not reach its file stays unsaved, its buttons as they were.
  const QString target = PhotoStyles::userStylePath(MP_UI_GetTMStyleMode());
  QString reason;
  if (!writeStyleFile(target, &reason)) {
    showStyleFileError(tr("Die Datei %1 konnte nicht geschrieben werden: %2"), target, reason);
    return;
  }
  // The order matters little here, but all four belong to a successful write: nothing is left to
  // save, there is a file to reset, the icon changes to its modified form, and a slider's own
  // reset now leads to the saved value.
  m_pStyleModeSaveButton->setEnabled(false);
  m_pStyleModeResetButton->setEnabled(true);
  updateStyleModeIcons();
  takeStyleValuesAsDefaults();
}

// Deletes the user file of the current mode and loads the mode again. With the file gone
// loadUserStyle returns false, so applyStyleModeValues takes the factory row.
void HDRPresetsDockWidget::styleModeButtonResetValuesClicked() {
  if (!GUI::SecurityQuery(this, tr("Foto-Stil zurücksetzen"),
                          tr("Wollen Sie den Foto-Stil auf Standard werte zurücksetzen?"), tr("Ja"), tr("Nein")))
    return;
  const QString path = PhotoStyles::userStylePath(MP_UI_GetTMStyleMode());
  // A user file that stays would come back at the next start: nothing is reset then.
  QFile file(path);
  // A file that does not exist is no failure: the values are then simply loaded again.
  if (file.exists() && !file.remove()) {
    showStyleFileError(tr("Die Datei %1 konnte nicht gelöscht werden: %2"), path, file.errorString());
    return;
  }
  applyStyleModeValues();
  styleModeSliderChanged();
  // Comes after styleModeSliderChanged, which enables the save button. The values shown are those
  // just loaded, so there is nothing to save, and without a user file nothing to reset.
  m_pStyleModeSaveButton->setEnabled(false);
  m_pStyleModeResetButton->setEnabled(false);
  updateStyleModeIcons();
}

// Writes the values the sliders show, saved or not, to a file of the user's choice. The current
// mode, its own file and the buttons do not change. An empty path means that the dialog was
// cancelled.
void HDRPresetsDockWidget::styleModeExportButtonClicked() {
  const QString path = GUI::GetSaveFileName(this, tr("HDR-Stil exportieren"),
                                                    presetDialogFolder() + QLatin1Char('/') + tr("MyHDRStyle"),
                                                    QStringLiteral("ini (*.ini)"));
  if (path.isEmpty()) return;
  QString reason;
  if (!writeStyleFile(path, &reason))
    showStyleFileError(tr("Die Datei %1 konnte nicht geschrieben werden: %2"), path, reason);
}

// The text must contain %1 for the path and %2 for the reason. Both are filled in by one call of
// arg, so a percent sign followed by a digit in a file name is not taken for a place to fill.
void HDRPresetsDockWidget::showStyleFileError(const QString &text, const QString &path, const QString &reason) {
  GUI::Critical(this, tr("Fehler"), text.arg(GUI::ShownName(QDir::toNativeSeparators(path)), reason), tr("Ok"),
                true);
}

// The messages contain tags such as b and br, so the format is set to rich text. A file name must
// be prepared for that before it is put into the text, as the import does with GUI::RichName.
void HDRPresetsDockWidget::showStyleImportMessage(const QString &text) {
  HDRMessageBox box(this, QMessageBox::Information, tr("HDR-Stil Import"), text, QString(), tr("Ok"));
  box.setTextFormat(Qt::RichText);
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

// The file is checked before anything changes, and the result picks the branch: 0 imports, -1
// reports an incompatible file, -2 a file of a newer version, and any other result is reported as
// missing values.
void HDRPresetsDockWidget::styleModeImportButtonClicked() {
  const QString path = QFileDialog::getOpenFileName(this, tr("HDR-Stil importieren"), presetDialogFolder(),
                                                    QStringLiteral("ini (*.ini)"));
  if (path.isEmpty()) return;
  switch (checkStyleFile(path)) {
    case 0: {
      // The imported style, completed by the current values of the keys it
      // lacks, becomes the user's version of the current mode. Until its
      // file is written the sliders, the engine and the buttons stay as
      // they are; a failed write leaves all of them so.
      PhotoStyles::Fractions values = styleValues();
      // Reads into a local array, unlike the dock's own readStyleFile, which would move the
      // sliders at once.
      PhotoStyles::readStyleFile(path, &values);
      const QString target = PhotoStyles::userStylePath(MP_UI_GetTMStyleMode());
      QString reason;
      if (!PhotoStyles::writeStyleFile(target, values, &reason)) {
        showStyleFileError(tr("Die Datei %1 konnte nicht geschrieben werden: %2"), target, reason);
        break;
      }
      // The mode is loaded from the file just written, so the sliders and the engine show what is
      // stored. The call after it recomputes the picture and enables the save button, which is why
      // that button is disabled again below.
      applyStyleModeValues();
      styleModeSliderChanged();
      m_pStyleModeSaveButton->setEnabled(false);
      m_pStyleModeResetButton->setEnabled(true);
      updateStyleModeIcons();
      takeStyleValuesAsDefaults();
      showStyleImportMessage(tr("Der HDR-Stil<br/>- %1<br/>wurde erfolgreich importiert.").arg(GUI::RichName(path)));
      break;
    }
    case -1:
      showStyleImportMessage(tr("Diese HDR-Stil Datei ist nicht kompatibel zu <b>%1</b>.").arg(ProgramName()));
      break;
    case -2:
      showStyleImportMessage(tr("Die Version der ausgewählten HDR-Stil Datei ist höher als Ihre Programmversion "
                                "<b>%1</b> und kann deshalb nicht importiert werden.")
                                 .arg(QStringLiteral("%1 %2").arg(ProgramName(), QStringLiteral(LMV_VERSION_CAPTION))));
      break;
    default:
      showStyleImportMessage(
          tr("Diese HDR-Stil Datei enthält nicht alle notwendigen Werte und kann deshalb nicht importiert werden.."));
      break;
  }
}

// Lets the host offer a choice of mode and then clicks the matching button, so the choice takes
// the same path as a click by the user and sender() is set for styleModeButtonClicked. A result
// outside 0 to 9 changes nothing.
void HDRPresetsDockWidget::styleModeButtonViewButtonClicked() {
  PresetsHost *host = CurrentPresetsHost();
  if (host == nullptr) return;
  const int choice = host->chooseTMStyleMode();
  if (choice >= 0 && choice < PhotoStyles::kModes) m_StyleModeButtons[static_cast<size_t>(choice)]->click();
}
