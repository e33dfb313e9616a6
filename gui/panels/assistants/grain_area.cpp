// The grain engine of the post-processing panel: analog grain (ISO, size,
// six grain shapes, four tonal ranges, protect mask, seed) and fractal grain
// (ISO, quality, protect mask, seed), sharing a quality (passes) and a
// colour space. The run reads the widgets and the two seeds directly
// (finishing_panel_link.cpp); the area's project keys live here too.

#include <QtCore/QSettings>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "gui/panels/assistants/area_keys.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/main_window_hooks.h"

namespace {

// Twenty bands of 0.05 whose greys drift apart towards the right.
constexpr const char *kIsoGroove =
    "stop:0 #7f7f7f, stop:0.049 #7f7f7f, stop:0.051 #7b7b7b, stop:0.099 #7b7b7b, stop:0.101 #848484, "
    "stop:0.149 #848484, stop:0.151 #777777, stop:0.199 #777777, stop:0.201 #888888, stop:0.249 #888888, "
    "stop:0.251 #737373, stop:0.299 #737373, stop:0.301 #8c8c8c, stop:0.349 #8c8c8c, stop:0.351 #6f6f6f, "
    "stop:0.399 #6f6f6f, stop:0.401 #909090, stop:0.449 #909090, stop:0.451 #6b6b6b, stop:0.499 #6b6b6b, "
    "stop:0.501 #949494, stop:0.549 #949494, stop:0.551 #676767, stop:0.599 #676767, stop:0.601 #989898, "
    "stop:0.649 #989898, stop:0.651 #636363, stop:0.699 #636363, stop:0.701 #9c9c9c, stop:0.749 #9c9c9c, "
    "stop:0.751 #5f5f5f, stop:0.799 #5f5f5f, stop:0.801 #a0a0a0, stop:0.849 #a0a0a0, stop:0.851 #5b5b5b, "
    "stop:0.899 #5b5b5b, stop:0.901 #a4a4a4, stop:0.949 #a4a4a4, stop:0.951 #575757, stop:0.999 #575757";
// Eleven stops swing between dark and light. The gaps widen from 0.05 at the left to 0.18 at the
// right, so the waves on the groove grow longer towards the larger sizes.
constexpr const char *kSizeGroove =
    "stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, stop:0.26 #575757, "
    "stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, "
    "stop:1 #5b5b5b";
constexpr const char *kQualityGroove = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";

// Both ISO defaults are fractions of the slider's 6400 steps. As 1/64 and 1/32 they are exact in a
// float, so 100 and 200 come out without rounding.
constexpr float kAnalogIsoDefault = 0.015625f;  // 100 of 6400
constexpr float kFractalIsoDefault = 0.03125f;  // 200 of 6400

// The macro only marks the texts for translation; the builder passes them to tr() later, so the
// context has to stay the class name. The order is that of the mask buttons: whole range,
// highlights, shadows, highlights and shadows, which grainTonalRange numbers 1 to 4.
const char *const kMaskTooltips[4] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton vollständig"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton schatten"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter+schatten"),
};

// Decides once per build between the two sets of button sizes, with 3840 pixels as the first large
// width.
bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }


QString frame(const QString &text) { return PPOperators::tooltipFrame(text); }

// A missing button counts as off, so the getters below can fall back to their first choice when
// there are no buttons to ask.
bool isOn(const QAbstractButton *button) { return button != nullptr && button->isChecked(); }

// A slider away from its default: the difference taken in double precision
// and compared as a float.
bool awayFromDefault(const HDRSlider *slider) {
  if (slider == nullptr) return false;
  // The tolerance of 0.001 equals 6.4 steps on an ISO slider with 6400. A move from 100 to 106
  // (0.00094) still counts as the default, one to 107 (0.00109) does not. On a slider with 100
  // steps a single step, 0.01, is already away.
  const double difference = static_cast<double>(slider->valueRel()) - static_cast<double>(slider->defaultValueRel());
  return static_cast<float>(std::fabs(difference)) > 0.001f;
}

// Checks the clicked button of an exclusive group and unchecks the others;
// true when the click changed the choice (the button was unchecked before
// the click toggled it).
template <size_t N>
bool chooseExclusive(const std::array<GUI::CPushButton *, N> &group, const QObject *clicked) {
  GUI::CPushButton *chosen = nullptr;
  for (GUI::CPushButton *button : group)
    if (button != nullptr && button == clicked) chosen = button;
  // A null sender, or one from outside the group, leaves the buttons as they are and reports no
  // change.
  if (chosen == nullptr) return false;
  // Qt toggles a checkable button before it emits clicked. A button that was off is therefore on
  // here, giving true. Clicking the chosen one again has just turned it off, giving false, and the
  // loop below turns it back on. This must be read before that loop, which checks the chosen
  // button in either case.
  const bool changed = chosen->isChecked();
  // setChecked emits toggled but not clicked, so correcting the group does not enter the click
  // slots again.
  for (GUI::CPushButton *button : group)
    if (button != nullptr) button->setChecked(button == chosen);
  return changed;
}

// Sets a group straight to a given choice, without a click to judge. The resets use it; null
// buttons are skipped.
void checkOnly(std::initializer_list<GUI::CPushButton *> group, const GUI::CPushButton *chosen) {
  for (GUI::CPushButton *button : group)
    if (button != nullptr) button->setChecked(button == chosen);
}

}  // namespace

// ---- Building ----

void HDRPostProcessingDockWidget::InitializeGrainEngine() {
  const bool large = largeScreen();
  const int rowHeight = large ? 32 : 24;
  auto *group = new QGroupBox(tr("Filmkorn"), m_pPanel);
  group->setToolTip(frame(tr("tooltip Natural Grain Engine")));
  group->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  group->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  auto *column = new QVBoxLayout(group);
  m_pPanel->mainLayout()->addWidget(group);
  // The guards in the update, reset and load methods test this pointer alone and then use the
  // other widgets unchecked. It is set while those are still missing, so no grain slot may run
  // before the builder has finished.
  m_pGrainEngineGroupBox = group;

  // A theme without the icon gives an empty one, and the row then shows its text alone.
  const auto themeIcon = [](const char *name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); };
  // Makes the buttons of all rows with the group as parent. Text gets two leading spaces to set it
  // off from the icon. Buttons without text can pass a fallback text, such as a number, to
  // setThemeIcon.
  const auto button = [&](const char *icon, const QString &text, const QString &tooltip, bool checkable,
                          bool flat, const char *fallbackIcon = nullptr, const QString &fallbackText = QString()) {
    auto *b = new GUI::CPushButton(group);
    if (!text.isEmpty()) b->setText(QStringLiteral("  ") + text);
    AreaKeys::setThemeIcon(b, icon, fallbackIcon, fallbackText);
    b->setToolTip(frame(tooltip));
    b->setCheckable(checkable);
    b->setFlat(flat);
    return b;
  };
  // The default is set first and the slider then moved to it, so awayFromDefault starts out false.
  // Callers connect valueUpdated after this returns, so the first positioning reaches no grain
  // slot.
  const auto slider = [&](const QString &title, const QString &unit, int maximum, const char *groove,
                          const QString &tooltip, float defaultFraction) {
    auto *s = new HDRSlider(group, title, tr("-"), tr("+"), unit, 0, maximum, 10, 1, false,
                            QString::fromLatin1(groove), false, 1);
    s->setToolTip(frame(tooltip));
    s->setDefaultValueRel(defaultFraction);
    s->resetToDefault();
    s->slider()->keyInterval = 400.0;
    return s;
  };

  // 1: quality.
  m_pGrainQualityComboBox = new GUI::CComboBox(group);
  m_pGrainQualityComboBox->addItem(themeIcon("GrainQuality1"), tr("GrainQuality 1 - körnig"));
  m_pGrainQualityComboBox->addItem(themeIcon("GrainQuality2"), tr("GrainQuality 2 - ausgewogen"));
  m_pGrainQualityComboBox->addItem(themeIcon("GrainQuality3"), tr("GrainQuality 3 - fein"));
  m_pGrainQualityComboBox->setMaxVisibleItems(3);
  m_pGrainQualityComboBox->setFixedHeight(rowHeight);
  m_pGrainQualityComboBox->setToolTip(frame(tr("Tooltip GrainQuality ComboBox")));
  {
    const QSignalBlocker block(m_pGrainQualityComboBox);
    // Row 1, the balanced quality, is the starting choice and the one ResetGrainQuality goes back
    // to.
    m_pGrainQualityComboBox->setCurrentIndex(1);
  }
  column->addWidget(m_pGrainQualityComboBox);
  // Connected after the filling on purpose: adding the first row to an empty combo box moves its
  // index from -1 to 0, and that would already enter the slot.
  connect(m_pGrainQualityComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::GrainQualityComboBoxClicked);

  // 2: colour space.
  column->addSpacing(12);
  auto *spaceRow = new QHBoxLayout();
  m_pGrainSpaceButton1 = button("Space_RGB", tr("RGB"), tr("Tooltip GrainSpace RGB"), true, true);
  m_pGrainSpaceButton2 = button("Space_HSV", tr("HSV"), tr("Tooltip GrainSpace HSV"), true, true);
  m_pGrainSpaceButton3 = button("Space_HSL", tr("HSL"), tr("Tooltip GrainSpace HSL"), true, true);
  // The three buttons share one slot, which finds the clicked one through sender(). RGB starts
  // checked; all three stay disabled until updateGrainControls finds a grain switched on.
  for (GUI::CPushButton *b : {m_pGrainSpaceButton1, m_pGrainSpaceButton2, m_pGrainSpaceButton3}) {
    b->setFixedHeight(rowHeight);
    b->setChecked(b == m_pGrainSpaceButton1);
    b->setEnabled(false);
    spaceRow->addWidget(b);
    connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainSpaceButtonClicked);
  }
  column->addLayout(spaceRow);

  // 3 - 5: analog switch row.
  column->addSpacing(12);
  auto *analogRow = new QHBoxLayout();
  m_pGrainAnalogResetButton = button("FarbfilterToDefault", QString(), tr("Tooltip AnalogGrain Reset"), false, false, "POIReset");
  m_pGrainAnalogResetButton->setFixedSize(large ? QSize(24, 24) : QSize(18, 18));
  m_pGrainAnalogResetButton->setEnabled(false);
  m_pGrainAnalogButton =
      button("InfoArea_Grain", tr("Natürliches Filmkorn"), tr("Tooltip AnalogGrain"), true, false);
  m_pGrainAnalogButton->setFixedHeight(rowHeight);
  // Not checkable: a click draws a new seed and leaves no state on the button.
  m_pGrainAnalogRandomButton = button("GrainRandom", QString(), tr("Tooltip AnalogGrain Random"), false, false, nullptr,
                                      QStringLiteral("\u00B1"));
  m_pGrainAnalogRandomButton->setFixedSize(large ? QSize(32, 32) : QSize(24, 24));
  analogRow->addWidget(m_pGrainAnalogResetButton);
  analogRow->addWidget(m_pGrainAnalogButton);
  analogRow->addWidget(m_pGrainAnalogRandomButton);
  column->addLayout(analogRow);
  connect(m_pGrainAnalogResetButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked);
  connect(m_pGrainAnalogButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogButtonClicked);
  connect(m_pGrainAnalogRandomButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked);

  // 6: analog protect mask.
  m_pGrainAnalogProtectComboBox = new GUI::CComboBox(group);
  m_pGrainAnalogProtectComboBox->setToolTip(frame(tr("Tooltip GrainAnalogProtect Combobox")));
  // Rows and starting index are set before the connection below, so filling the box requests no
  // run.
  FillProtectMaskComboBox(m_pGrainAnalogProtectComboBox);
  m_pGrainAnalogProtectComboBox->setCurrentIndex(0);
  m_pGrainAnalogProtectComboBox->setFixedHeight(large ? 32 : 26);
  column->addWidget(m_pGrainAnalogProtectComboBox);
  connect(m_pGrainAnalogProtectComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::GrainAnalogProtectComboBoxChanged);

  // 7: grain shapes.
  auto *formRow = new QHBoxLayout();
  // The table holds the addresses of the members, so the loop can create the buttons and store
  // them in one go. Its order fixes the shape numbers and has to match the list in grainShapeCode.
  GUI::CPushButton **forms[6] = {&m_pGrainAnalogFormButton1, &m_pGrainAnalogFormButton2, &m_pGrainAnalogFormButton3,
                                 &m_pGrainAnalogFormButton4, &m_pGrainAnalogFormButton5, &m_pGrainAnalogFormButton6};
  for (int i = 0; i < 6; ++i) {
    // The named byte array keeps the icon name alive while button() reads it through a plain
    // pointer; the first pass gives "GrainForm1".
    const QByteArray icon = "GrainForm" + QByteArray::number(i + 1);
    *forms[i] = button(icon.constData(), QString(), tr("Tooltip AnalogGrain Formbutton"), true, true, nullptr,
                       QString::number(i + 1));
    (*forms[i])->setFixedHeight(rowHeight);
    (*forms[i])->setChecked(i == 0);
    formRow->addWidget(*forms[i]);
    connect(*forms[i], &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked);
  }
  column->addLayout(formRow);

  // 8 - 9: analog ISO and size.
  m_pGrainAnalogISOSlider =
      slider(tr("ISO"), QStringLiteral(" "), 6400, kIsoGroove, tr("tooltip AnalogGrain Iso Slider"), kAnalogIsoDefault);
  column->addWidget(m_pGrainAnalogISOSlider);
  connect(m_pGrainAnalogISOSlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged);
  // The size starts at 0.1, shown as 10 %. The ISO slider above it starts at 100.
  m_pGrainAnalogSizeSlider =
      slider(tr("Größe"), QStringLiteral("%"), 100, kSizeGroove, tr("tooltip AnalogGrain Size Slider"), 0.1f);
  column->addWidget(m_pGrainAnalogSizeSlider);
  connect(m_pGrainAnalogSizeSlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged);

  // 10: tonal range.
  auto *maskRow = new QHBoxLayout();
  // Built like the shapes. The position also picks the tooltip and becomes the tonal range,
  // counted from 1, so the order must agree with kMaskTooltips and grainTonalRange.
  GUI::CPushButton **masks[4] = {&m_pGrainAnalogMaskButton1, &m_pGrainAnalogMaskButton2, &m_pGrainAnalogMaskButton3,
                                 &m_pGrainAnalogMaskButton4};
  for (int i = 0; i < 4; ++i) {
    const QByteArray icon = "GrainMask" + QByteArray::number(i + 1);
    *masks[i] = button(icon.constData(), QString(), tr(kMaskTooltips[i]), true, true, nullptr,
                       QString::number(i + 1));
    (*masks[i])->setFixedHeight(rowHeight);
    (*masks[i])->setChecked(i == 0);
    maskRow->addWidget(*masks[i]);
    connect(*masks[i], &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked);
  }
  column->addLayout(maskRow);

  // 11 - 13: fractal switch row.
  column->addSpacing(12);
  auto *fractalRow = new QHBoxLayout();
  // The fractal row mirrors the analog one and has its own reset, switch and seed. Both grains can
  // be on together, because the two switches are not an exclusive group.
  m_pGrainFraktalResetButton =
      button("FarbfilterToDefault", QString(), tr("Tooltip FraktalGrain Reset"), false, false, "POIReset");
  m_pGrainFraktalResetButton->setFixedSize(large ? QSize(24, 24) : QSize(18, 18));
  m_pGrainFraktalResetButton->setEnabled(false);
  m_pGrainFraktalButton =
      button("InfoArea_GrainFraktal", tr("Fraktales Filmkorn"), tr("Tooltip FraktalGrain"), true, false);
  m_pGrainFraktalButton->setFixedHeight(rowHeight);
  m_pGrainFraktalRandomButton = button("GrainRandom", QString(), tr("Tooltip AnalogGrain Random"), false, false, nullptr,
                                       QStringLiteral("\u00B1"));
  m_pGrainFraktalRandomButton->setFixedSize(large ? QSize(32, 32) : QSize(24, 24));
  fractalRow->addWidget(m_pGrainFraktalResetButton);
  fractalRow->addWidget(m_pGrainFraktalButton);
  fractalRow->addWidget(m_pGrainFraktalRandomButton);
  column->addLayout(fractalRow);
  connect(m_pGrainFraktalResetButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked);
  connect(m_pGrainFraktalButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::GrainFraktalButtonClicked);
  connect(m_pGrainFraktalRandomButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked);

  // 14 - 16: fractal protect mask, ISO and quality.
  m_pGrainFraktalProtectComboBox = new GUI::CComboBox(group);
  m_pGrainFraktalProtectComboBox->setToolTip(frame(tr("Tooltip GrainFraktalProtect Combobox")));
  FillProtectMaskComboBox(m_pGrainFraktalProtectComboBox);
  m_pGrainFraktalProtectComboBox->setCurrentIndex(0);
  m_pGrainFraktalProtectComboBox->setFixedHeight(large ? 32 : 26);
  column->addWidget(m_pGrainFraktalProtectComboBox);
  connect(m_pGrainFraktalProtectComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::GrainFraktalProtectComboBoxChanged);
  // Same range and groove as the analog ISO, but starting at 200.
  m_pGrainFraktalISOSlider = slider(tr("ISO"), QStringLiteral(" "), 6400, kIsoGroove,
                                    tr("tooltip FraktalGrain Iso Slider"), kFractalIsoDefault);
  column->addWidget(m_pGrainFraktalISOSlider);
  connect(m_pGrainFraktalISOSlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged);
  m_pGrainFraktalIterationSlider = slider(tr("Qualität"), QStringLiteral("%"), 100, kQualityGroove,
                                          tr("tooltip FraktalGrain Iteration Slider"), 0.5f);
  column->addWidget(m_pGrainFraktalIterationSlider);
  connect(m_pGrainFraktalIterationSlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged);

  // The resets set what building left open: both seeds and the state of the analog switch, which
  // comes from a setting. The controls are refreshed last because their visibility depends on
  // those switches.
  resetAnalogGrain();
  resetFractalGrain();
  updateGrainControls();
}

// ---- State ----

void HDRPostProcessingDockWidget::updateGrainControls() {
  if (m_pGrainEngineGroupBox == nullptr) return;
  // The two switches drive everything below: each grain's own controls follow its switch, and the
  // shared quality and colour space follow either of them.
  const bool analog = isOn(m_pGrainAnalogButton);
  const bool fractal = isOn(m_pGrainFraktalButton);
  m_pGrainAnalogRandomButton->setEnabled(analog);
  // The analog controls are hidden rather than disabled, so a grain that is off takes up just its
  // switch row.
  for (QWidget *w : std::initializer_list<QWidget *>{
           m_pGrainAnalogProtectComboBox, m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2,
           m_pGrainAnalogFormButton3, m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6,
           m_pGrainAnalogISOSlider, m_pGrainAnalogSizeSlider, m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2,
           m_pGrainAnalogMaskButton3, m_pGrainAnalogMaskButton4})
    w->setVisible(analog);
  // The analog switch has no fixed default; the setting decides whether it starts on. With the
  // setting at 1, an analog grain that is on counts as untouched.
  const bool analogDefault = MP_UI_GetGrainAnalog() == 1;
  // The reset becomes available when ISO or size has moved, when another shape than the first is
  // chosen, or when the switch differs from its setting. With the setting off, switching the grain
  // on is enough.
  m_pGrainAnalogResetButton->setEnabled(awayFromDefault(m_pGrainAnalogISOSlider) ||
                                        awayFromDefault(m_pGrainAnalogSizeSlider) ||
                                        !m_pGrainAnalogFormButton1->isChecked() || analog != analogDefault);
  m_pGrainFraktalRandomButton->setEnabled(fractal);
  for (QWidget *w : std::initializer_list<QWidget *>{m_pGrainFraktalProtectComboBox, m_pGrainFraktalISOSlider,
                                                     m_pGrainFraktalIterationSlider})
    w->setVisible(fractal);
  // The fractal switch is off by default, so being on already counts as a change, with no setting
  // to compare.
  m_pGrainFraktalResetButton->setEnabled(awayFromDefault(m_pGrainFraktalISOSlider) ||
                                         awayFromDefault(m_pGrainFraktalIterationSlider) || fractal);
  // Quality and colour space serve both grains, so one active grain keeps them usable. They are
  // disabled but stay visible.
  for (QWidget *w : std::initializer_list<QWidget *>{m_pGrainQualityComboBox, m_pGrainSpaceButton1,
                                                     m_pGrainSpaceButton2, m_pGrainSpaceButton3})
    w->setEnabled(analog || fractal);
}

// Restores the analog values without refreshing the controls or requesting a run, which the
// callers do. Quality and colour space are left alone, since the fractal grain uses them too.
void HDRPostProcessingDockWidget::resetAnalogGrain() {
  if (m_pGrainEngineGroupBox == nullptr) return;
  {
    // The combo box's slot requests a run on each index change, so its signals are held back for
    // the reset. The guard releases them at the end of the block.
    const QSignalBlocker block(m_pGrainAnalogProtectComboBox);
    m_pGrainAnalogProtectComboBox->setCurrentIndex(0);
  }
  // setChecked does not emit clicked, so the switch's slot is not entered.
  m_pGrainAnalogButton->setChecked(MP_UI_GetGrainAnalog() == 1);
  checkOnly({m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
             m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6},
            m_pGrainAnalogFormButton1);
  // The seed goes back to its starting value, so the random button walks through the same series
  // of seeds again after a reset.
  m_pGrainAnalogRandomValue = 0.5f;
  m_pGrainAnalogISOSlider->resetToDefault();
  m_pGrainAnalogSizeSlider->resetToDefault();
  checkOnly({m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2, m_pGrainAnalogMaskButton3,
             m_pGrainAnalogMaskButton4},
            m_pGrainAnalogMaskButton1);
}

// The fractal counterpart of resetAnalogGrain, with the same blocked combo box and starting seed.
// Its switch goes off whatever the settings say.
void HDRPostProcessingDockWidget::resetFractalGrain() {
  if (m_pGrainEngineGroupBox == nullptr) return;
  {
    const QSignalBlocker block(m_pGrainFraktalProtectComboBox);
    m_pGrainFraktalProtectComboBox->setCurrentIndex(0);
  }
  m_pGrainFraktalButton->setChecked(false);
  m_pGrainFraktalRandomValue = 0.5f;
  m_pGrainFraktalISOSlider->resetToDefault();
  m_pGrainFraktalIterationSlider->resetToDefault();
}

// Puts back the shared choices and both grains. It neither refreshes the controls nor requests a
// run, so a caller who wants either has to follow up with updateGrainControls or a request.
void HDRPostProcessingDockWidget::resetGrainEngine() {
  ResetGrainQuality();
  ResetGrainSpace();
  resetAnalogGrain();
  resetFractalGrain();
}

// Gives 0 for RGB, 1 for HSV and 2 for HSL. RGB is not tested, as it is also the answer when no
// button is checked or none exists.
int HDRPostProcessingDockWidget::GrainSpace() const {
  if (isOn(m_pGrainSpaceButton3)) return 2;
  if (isOn(m_pGrainSpaceButton2)) return 1;
  return 0;
}

void HDRPostProcessingDockWidget::ResetGrainSpace() {
  checkOnly({m_pGrainSpaceButton1, m_pGrainSpaceButton2, m_pGrainSpaceButton3}, m_pGrainSpaceButton1);
}

// The signal is blocked because GrainQualityComboBoxClicked would otherwise request a run in the
// middle of a reset.
void HDRPostProcessingDockWidget::ResetGrainQuality() {
  if (m_pGrainQualityComboBox == nullptr) return;
  const QSignalBlocker block(m_pGrainQualityComboBox);
  m_pGrainQualityComboBox->setCurrentIndex(1);
}

// The code is three times the button's position, so the six shapes give 0, 3, 6, 9, 12 and 15; the
// fourth button gives 9. With none checked the result is that of the first shape.
int HDRPostProcessingDockWidget::grainShapeCode() const {
  const GUI::CPushButton *forms[6] = {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2,
                                      m_pGrainAnalogFormButton3, m_pGrainAnalogFormButton4,
                                      m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6};
  for (int i = 0; i < 6; ++i)
    if (isOn(forms[i])) return 3 * i;
  return 0;
}

// Counts from 1, unlike GrainSpace and the shape code: the buttons give 1 to 4. No checked button
// means 1, the whole range.
int HDRPostProcessingDockWidget::grainTonalRange() const {
  const GUI::CPushButton *masks[4] = {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2,
                                      m_pGrainAnalogMaskButton3, m_pGrainAnalogMaskButton4};
  for (int i = 0; i < 4; ++i)
    if (isOn(masks[i])) return i + 1;
  return 1;
}

// Turns the current seed value into the next one: it is spread to a large number, that number
// seeds the generator, and one draw is scaled back to 0..1. The generator is seeded anew for each
// call, so the result rests on v and not on earlier draws.
float HDRPostProcessingDockWidget::nextGrainRandomValue(float v) {
  // Single precision on purpose: the seed of a stored value must give the
  // same next value as before.
  const volatile float x = v * 16384.0f + 11111.0f;
  // For v = 0.5, x is 19303 and this product 1265041408. Adding x gives 1265060711, which a float
  // rounds to 1265060736. The volatile steps force that rounding each time; keeping more digits in
  // between would lead to another seed.
  const volatile float scaled = x * 65536.0f;
  const volatile float seed = scaled + x;
  const float s = seed;
  // Converting a float outside the range of uint32_t is undefined, so such values, and NaN, which
  // fails both comparisons, give seed 0. Values of v from 0 to 1 stay well inside: v = 1 gives
  // about 1.8 billion.
  MP_SetRandomSeed(s >= 0.0f && s < 4294967296.0f ? static_cast<uint32_t>(s) : 0u);
  // The low 15 bits are 0 to 32767, so the result can reach both 0 and 1.
  return static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f;
}

// ---- Slots ----

namespace {
// The tail of every grain slot: the controls refreshed, then the rerun.
void grainTail(HDRPostProcessingDockWidget *dock, bool recompute) {
  // The controls are refreshed even when no run follows, and before the request, so the panel
  // already shows the new state when the run is asked for.
  dock->updateGrainControls();
  if (recompute) dock->requestPostProcessingUpdate(true, true);
}
}  // namespace

// A combo box signals a real change of index, so these three slots request a run without checking
// for one.
void HDRPostProcessingDockWidget::GrainQualityComboBoxClicked() { grainTail(this, true); }
void HDRPostProcessingDockWidget::GrainAnalogProtectComboBoxChanged(int) { grainTail(this, true); }
void HDRPostProcessingDockWidget::GrainFraktalProtectComboBoxChanged(int) { grainTail(this, true); }

void HDRPostProcessingDockWidget::GrainSpaceButtonClicked() {
  // sender() names the clicked button only while the slot runs from a signal. In a direct call it
  // is null, and chooseExclusive then reports no change.
  const bool changed =
      chooseExclusive(std::array{m_pGrainSpaceButton1, m_pGrainSpaceButton2, m_pGrainSpaceButton3}, sender());
  grainTail(this, changed);
}

void HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked() {
  ::recordEventCode(QStringLiteral("0422_AnalogGrainReset"));
  // Read before the reset, which may set the switch to another state. The run depends on whether
  // the grain was on when the button was clicked.
  const bool wasOn = isOn(m_pGrainAnalogButton);
  resetAnalogGrain();
  grainTail(this, wasOn);
}

void HDRPostProcessingDockWidget::GrainAnalogButtonClicked() {
  ::recordEventCode(QStringLiteral("0421_AnalogGrainButton"));
  // The click has already toggled the switch, so a run follows for switching on as well as off.
  grainTail(this, true);
}

void HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked() {
  ::recordEventCode(QStringLiteral("0423_AnalogGrainRandom"));
  // Each click replaces the seed with its successor. From the same stored seed, the same number of
  // clicks leads to the same value.
  m_pGrainAnalogRandomValue = nextGrainRandomValue(m_pGrainAnalogRandomValue);
  grainTail(this, true);
}

void HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked() {
  ::recordEventCode(QStringLiteral("0424_AnalogGrainShape"));
  // Clicking the shape that is already chosen keeps it checked and causes no run.
  const bool changed = chooseExclusive(std::array{m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2,
                                                  m_pGrainAnalogFormButton3, m_pGrainAnalogFormButton4,
                                                  m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6},
                                       sender());
  grainTail(this, changed);
}

void HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked() {
  ::recordEventCode(QStringLiteral("0425_AnalogGrainMask"));
  // Works as for the shapes: one tonal range stays checked, and a second click on it costs no run.
  const bool changed = chooseExclusive(std::array{m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2,
                                                  m_pGrainAnalogMaskButton3, m_pGrainAnalogMaskButton4},
                                       sender());
  grainTail(this, changed);
}

void HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged() {
  ::recordEventCode(QStringLiteral("0426_AnalogGrainISO"));
  // The run reads the slider itself, so the slot passes no value on.
  grainTail(this, true);
}

void HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged() {
  ::recordEventCode(QStringLiteral("0427_AnalogGrainSize"));
  grainTail(this, true);
}

void HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked() {
  ::recordEventCode(QStringLiteral("0429_FractalGrainReset"));
  // The reset switches the grain off, so asking afterwards would give false each time and the old
  // grain would stay in the result. A fractal grain that was already off needs no run.
  const bool wasOn = isOn(m_pGrainFraktalButton);
  resetFractalGrain();
  grainTail(this, wasOn);
}

void HDRPostProcessingDockWidget::GrainFraktalButtonClicked() {
  ::recordEventCode(QStringLiteral("0428_FractalGrainButton"));
  grainTail(this, true);
}

void HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked() {
  ::recordEventCode(QStringLiteral("0430_FractalGrainRandom"));
  // The fractal seed moves on by itself; the analog one keeps its value, so a new fractal pattern
  // leaves the analog pattern alone.
  m_pGrainFraktalRandomValue = nextGrainRandomValue(m_pGrainFraktalRandomValue);
  grainTail(this, true);
}

void HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged() {
  ::recordEventCode(QStringLiteral("0431_FractalGrainISO"));
  grainTail(this, true);
}

void HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged() {
  ::recordEventCode(QStringLiteral("0432_FractalGrainQuality"));
  grainTail(this, true);
}

// ---- Project keys ----

void HDRPostProcessingDockWidget::saveGrainEngineKeys(QSettings &settings) const {
  // Every key here is a plain text name that the loader has to repeat exactly. The numbered
  // buttons of a group are written one by one, while the loader reads them as a group under their
  // common prefix.
  AreaKeys::CWriter keys(settings);
  keys.index("m_pGrainQualityComboBox", m_pGrainQualityComboBox);
  keys.index("m_pGrainAnalogProtectComboBox", m_pGrainAnalogProtectComboBox);
  keys.index("m_pGrainFraktalProtectComboBox", m_pGrainFraktalProtectComboBox);
  keys.checked("m_pGrainAnalogButton", m_pGrainAnalogButton);
  // The reset and random buttons are not checkable and so have no choice to keep. Their keys are
  // written but not read by loadGrainEngineKeys.
  keys.checked("m_pGrainAnalogResetButton", m_pGrainAnalogResetButton);
  keys.checked("m_pGrainAnalogRandomButton", m_pGrainAnalogRandomButton);
  keys.checked("m_pGrainAnalogFormButton1", m_pGrainAnalogFormButton1);
  keys.checked("m_pGrainAnalogFormButton2", m_pGrainAnalogFormButton2);
  keys.checked("m_pGrainAnalogFormButton3", m_pGrainAnalogFormButton3);
  keys.checked("m_pGrainAnalogFormButton4", m_pGrainAnalogFormButton4);
  keys.checked("m_pGrainAnalogFormButton5", m_pGrainAnalogFormButton5);
  keys.checked("m_pGrainAnalogFormButton6", m_pGrainAnalogFormButton6);
  keys.checked("m_pGrainAnalogMaskButton1", m_pGrainAnalogMaskButton1);
  keys.checked("m_pGrainAnalogMaskButton2", m_pGrainAnalogMaskButton2);
  keys.checked("m_pGrainAnalogMaskButton3", m_pGrainAnalogMaskButton3);
  keys.checked("m_pGrainAnalogMaskButton4", m_pGrainAnalogMaskButton4);
  keys.checked("m_pGrainFraktalButton", m_pGrainFraktalButton);
  keys.checked("m_pGrainFraktalResetButton", m_pGrainFraktalResetButton);
  keys.checked("m_pGrainFraktalRandomButton", m_pGrainFraktalRandomButton);
  keys.checked("m_pGrainSpaceButton1", m_pGrainSpaceButton1);
  keys.checked("m_pGrainSpaceButton2", m_pGrainSpaceButton2);
  keys.checked("m_pGrainSpaceButton3", m_pGrainSpaceButton3);
  // The seeds are stored with the settings, so a loaded project starts from the same grain seeds.
  keys.value("m_pGrainAnalogRandomValue", m_pGrainAnalogRandomValue);
  keys.value("m_pGrainFraktalRandomValue", m_pGrainFraktalRandomValue);
  keys.fraction("m_pGrainAnalogISOSlider", m_pGrainAnalogISOSlider);
  keys.fraction("m_pGrainAnalogSizeSlider", m_pGrainAnalogSizeSlider);
  keys.fraction("m_pGrainFraktalISOSlider", m_pGrainFraktalISOSlider);
  keys.fraction("m_pGrainFraktalIterationSlider", m_pGrainFraktalIterationSlider);
  // The ISO defaults go under separate "Center" names, because the sliders' own names already hold
  // their positions. The size and fractal quality defaults are not stored.
  keys.defaultFraction("m_pGrainAnalogCenterISOSlider", m_pGrainAnalogISOSlider);
  keys.defaultFraction("m_pGrainFraktalCenterISOSlider", m_pGrainFraktalISOSlider);
}

void HDRPostProcessingDockWidget::loadGrainEngineKeys(QSettings &settings) {
  // Without the built area there are no widgets to fill, and the stored keys are left unread.
  if (m_pGrainEngineGroupBox == nullptr) return;
  const AreaKeys::CReader keys(settings);
  keys.index("m_pGrainQualityComboBox", m_pGrainQualityComboBox);
  keys.protectRow("m_pGrainAnalogProtectComboBox", m_pGrainAnalogProtectComboBox);
  keys.protectRow("m_pGrainFraktalProtectComboBox", m_pGrainFraktalProtectComboBox);
  // Just the two switches are restored singly, as they are independent; the other buttons belong
  // to exclusive groups.
  keys.checked("m_pGrainAnalogButton", m_pGrainAnalogButton);
  keys.checked("m_pGrainFraktalButton", m_pGrainFraktalButton);
  // The exclusive groups: the stored states when exactly one is on, the
  // first button otherwise.
  keys.exclusive("m_pGrainSpaceButton", {m_pGrainSpaceButton1, m_pGrainSpaceButton2, m_pGrainSpaceButton3});
  keys.exclusive("m_pGrainAnalogFormButton",
                 {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
                  m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6});
  keys.exclusive("m_pGrainAnalogMaskButton", {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2,
                                              m_pGrainAnalogMaskButton3, m_pGrainAnalogMaskButton4});
  // The seeds have no widget, so they are read straight into the members that the run uses.
  keys.value("m_pGrainAnalogRandomValue", m_pGrainAnalogRandomValue);
  keys.value("m_pGrainFraktalRandomValue", m_pGrainFraktalRandomValue);
  // Defaults before positions: a position is held to the slider's range.
  keys.defaultFraction("m_pGrainAnalogCenterISOSlider", m_pGrainAnalogISOSlider);
  keys.defaultFraction("m_pGrainFraktalCenterISOSlider", m_pGrainFraktalISOSlider);
  keys.fraction("m_pGrainAnalogISOSlider", m_pGrainAnalogISOSlider);
  keys.fraction("m_pGrainAnalogSizeSlider", m_pGrainAnalogSizeSlider);
  keys.fraction("m_pGrainFraktalISOSlider", m_pGrainFraktalISOSlider);
  keys.fraction("m_pGrainFraktalIterationSlider", m_pGrainFraktalIterationSlider);
  // Comes last because the reset buttons compare the loaded positions with the loaded defaults,
  // and the visibility depends on the loaded switches. This method requests no run.
  updateGrainControls();
}
