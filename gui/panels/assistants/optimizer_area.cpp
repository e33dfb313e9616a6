// The optimizer assistant of the post-processing panel: five automatic
// steps of every run (denoise, tone, clarity, colour dynamics, sharpening),
// each with its switch and a short slider showing the run's optimum plus
// the photographer's shift; the optimisation type, opacity and protect
// mask; the learned trends (optimizer_trends.h) and their reset; the
// snapshot a batch takes around its runs.

#include <QtCore/QFile>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/state.h"
#include "gui/panels/assistants/optimizer_trends.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/main_window_hooks.h"
#include "services/helper_services.h"

namespace {

// The texts of one step. The group is the key under which the step's trend is stored and read, so
// it is not marked for translation; a changed group name would no longer match the records already
// in the trend file.
struct SStepText {
  const char *group;
  const char *icon;
  const char *text;
  const char *tooltip;
  const char *low;
  const char *high;
  const char *sliderTooltip;
};

// The index of a row is the step number. The widgets in m_OptimizerSteps, the two slot tables and
// the arrays of SOptimizerSettings use the same number, so the order has to change in all of them
// together.
const SStepText kSteps[HDRPostProcessingDockWidget::kOptimizerSteps] = {
    {"DeNoise", "OptimizerEntrauschen", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider")},
    {"Gamma", "OptimizerTonwert", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider")},
    {"Contrast", "OptimizerKlarheity", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider")},
    {"Color", "OptimizerColor", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider")},
    {"Sharpen", "OptimizerScharf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider")},
};

// The combo's item texts; the run knows the same twelve in this order
// (PP_OptimizerTypeText).
const char *const kTypeTexts[] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich kühl"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich warm"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Farbenfroh"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key Farbenfroh"),
};

// Two equal stops give a plain groove, shown until setOptimum or a move of the slider paints the
// first band.
constexpr const char *kGrooveDark = "stop:0 #5f5f5f, stop:1 #5f5f5f";

bool veryLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }


// The finite test comes first because std::clamp would hand a NaN through unchanged; here it
// becomes 0.
float clamp01(float x) { return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f; }

}  // namespace

// A step number out of range gives an empty string, never a null pointer.
const char *HDRPostProcessingDockWidget::optimizerGroup(int step) {
  return step >= 0 && step < kOptimizerSteps ? kSteps[step].group : "";
}

// Builds the area from top to bottom, since the order of the addWidget calls is the order on the
// panel, and then sets the switches from the options.
void HDRPostProcessingDockWidget::InitializeOptimizerArea() {
  const bool large = veryLargeScreen();
  auto *group = new QGroupBox(tr("Optimierungs-Assistent"), m_pPanel);
  group->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  group->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pPanel->mainLayout()->addWidget(group);
  group->setToolTip(PPOperators::tooltipFrame(tr("tooltip Optimierungs-Assistent")));
  auto *column = new QVBoxLayout(group);
  m_pOptimizerGroup = group;

  auto *typeRow = new QHBoxLayout();
  m_pOptimizeTypBrowserButton = new GUI::CPushButton(group);
  m_pOptimizeTypBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
  m_pOptimizeTypBrowserButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip OptimizerVarianten Browser Button")));
  m_pOptimizeTypBrowserButton->setFixedSize(32, large ? 32 : 26);
  m_pOptimizeTypBrowserButton->setCheckable(false);
  m_pOptimizeTypBrowserButton->setFlat(false);
  typeRow->addWidget(m_pOptimizeTypBrowserButton);
  m_pOptimizeTypComboBox = new GUI::CComboBox(group);
  m_pOptimizeTypComboBox->setToolTip(PPOperators::tooltipFrame(tr("Tooltip OptimizeType Combobox")));
  for (const char *text : kTypeTexts) m_pOptimizeTypComboBox->addItem(tr(text));
  m_pOptimizeTypComboBox->setFixedHeight(large ? 32 : 26);
  m_pOptimizeTypComboBox->setCurrentIndex(0);
  m_pOptimizeTypComboBox->setMaxVisibleItems(20);
  typeRow->addWidget(m_pOptimizeTypComboBox);
  column->addLayout(typeRow);
  // Connected after the items are in. The first item added to an empty combo box changes its
  // current index, which would otherwise record an event and request a run while the panel is
  // being built.
  connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
  connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
  column->addSpacing(10);

  auto *switchRow = new QHBoxLayout();
  m_pOptimizeResetButton = new GUI::CPushButton(group);
  m_pOptimizeResetButton->setIcon(QIcon::fromTheme(QStringLiteral("ResetOptimizer")));
  m_pOptimizeResetButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip Optimizer Reset")));
  m_pOptimizeResetButton->setFixedSize(18, 18);
  m_pOptimizeResetButton->setCheckable(false);
  m_pOptimizeResetButton->setFlat(true);
  m_pOptimizeResetButton->setEnabled(false);
  switchRow->addWidget(m_pOptimizeResetButton);
  m_pOptimizeAllActiveButton = new GUI::CPushButton(tr("Alle aktivieren"), group);
  m_pOptimizeAllActiveButton->setToolTip(PPOperators::tooltipFrame(tr("tooltip Optimize Alle aktivieren")));
  m_pOptimizeAllInActiveButton = new GUI::CPushButton(tr("Alle abschalten"), group);
  m_pOptimizeAllInActiveButton->setToolTip(PPOperators::tooltipFrame(tr("tooltip Optimize Alles abschalten")));
  for (GUI::CPushButton *button : {m_pOptimizeAllActiveButton, m_pOptimizeAllInActiveButton}) {
    button->setFixedHeight(large ? 24 : 20);
    // The two buttons are checkable so that they can show a state; updateOptimizerAllButtons keeps
    // them opposite to each other.
    button->setCheckable(true);
    button->setFlat(true);
    switchRow->addWidget(button);
  }
  column->addLayout(switchRow);
  connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
  connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
  connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);

  column->addSpacing(5);
  m_pOptimizeOpacitySlider =
      new HDRSlider(group, tr("Deckkraft"), tr("-"), tr("+"), QStringLiteral("%"), 0, 100, 10, 1, false,
                    QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
  m_pOptimizeOpacitySlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip OptimizerOpacity Slider")));
  m_pOptimizeOpacitySlider->slider()->keyInterval = 400.0;
  m_pOptimizeOpacitySlider->setDefaultValueRel(1.0f);
  m_pOptimizeOpacitySlider->setValueRel(1.0f);
  // The opacity has no use while no step is on. updateOptimizerVisibility shows it with the first
  // step switched on.
  m_pOptimizeOpacitySlider->hide();
  column->addWidget(m_pOptimizeOpacitySlider);
  connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
  column->addSpacing(5);

  m_pOptimizeProtectLabel = new QLabel(tr("Optimizer: Bereiche schützen"), group);
  m_pOptimizeProtectLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  m_pOptimizeProtectLabel->setStyleSheet(large ? QStringLiteral("font: 16px; font-weight: bold;")
                                               : QStringLiteral("font: 14px; font-weight: bold;"));
  column->addWidget(m_pOptimizeProtectLabel);
  m_pOptimizeProtectComboBox = new GUI::CComboBox(group);
  m_pOptimizeProtectComboBox->setToolTip(PPOperators::tooltipFrame(tr("Tooltip OptimizeProtect Combobox")));
  FillProtectMaskComboBox(m_pOptimizeProtectComboBox);
  m_pOptimizeProtectComboBox->setCurrentIndex(0);
  m_pOptimizeProtectComboBox->setFixedHeight(large ? 32 : 26);
  column->addWidget(m_pOptimizeProtectComboBox);
  connect(m_pOptimizeProtectComboBox, &QComboBox::currentIndexChanged, this,
          &HDRPostProcessingDockWidget::optimizerProtectComboBoxChanged);
  m_pOptimizeSpacerLabel = new QLabel(group);
  m_pOptimizeSpacerLabel->setFixedHeight(16);
  column->addWidget(m_pOptimizeSpacerLabel);

  using Slot = void (HDRPostProcessingDockWidget::*)();
  // These member pointers stand in step order. Two of them exchanged would make one step's switch
  // work on the data of another step.
  const Slot buttonSlots[kOptimizerSteps] = {
      &HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked, &HDRPostProcessingDockWidget::optimizeGammaButtonClicked,
      &HDRPostProcessingDockWidget::optimizeContrastButtonClicked, &HDRPostProcessingDockWidget::optimizeColorButtonClicked,
      &HDRPostProcessingDockWidget::optimizeSharpenButtonClicked};
  const Slot sliderSlots[kOptimizerSteps] = {
      &HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged, &HDRPostProcessingDockWidget::optimizeGammaSliderChanged,
      &HDRPostProcessingDockWidget::optimizeContrastSliderChanged, &HDRPostProcessingDockWidget::optimizeColorSliderChanged,
      &HDRPostProcessingDockWidget::optimizeSharpenSliderChanged};
  for (int i = 0; i < kOptimizerSteps; ++i) {
    SOptimizerStep &step = m_OptimizerSteps[i];
    // The two spaces are added outside tr(), so the translation key stays as it is in the table.
    step.button = new GUI::CPushButton(QStringLiteral("  ") + tr(kSteps[i].text), group);
    step.button->setIcon(QIcon::fromTheme(QString::fromLatin1(kSteps[i].icon)));
    step.button->setToolTip(PPOperators::tooltipFrame(tr(kSteps[i].tooltip)));
    step.button->setFixedHeight(large ? 40 : 32);
    step.button->setCheckable(true);
    column->addWidget(step.button);
    step.slider = new HDRSlider(group, tr(kSteps[i].low), tr(kSteps[i].high));
    step.slider->setToolTip(PPOperators::tooltipFrame(tr(kSteps[i].sliderTooltip)));
    step.slider->slider()->keyInterval = 400.0;
    step.slider->setGradient(QString::fromLatin1(kGrooveDark));
    // The middle is just a start position. setOptimum replaces both the value and the default.
    step.slider->setDefaultValueRel(0.5f);
    step.slider->setValueRel(0.5f);
    step.slider->hide();
    column->addWidget(step.slider);
    connect(step.button, &QPushButton::clicked, this, buttonSlots[i]);
    connect(step.slider, &HDRSlider::valueUpdated, this, sliderSlots[i]);
  }

  // With the option ticked the steps start switched on, with the trends held at this moment as
  // their offsets; the trend file is not read here. Both branches use setChecked, which does not
  // emit clicked, so no run is requested.
  if (g_pOptionsWindow != nullptr && g_pOptionsWindow->m_pResetPPOptimizerCheckBox != nullptr &&
      g_pOptionsWindow->m_pResetPPOptimizerCheckBox->isChecked())
    setAllOptimizersOn();
  else
    setAllOptimizersOff();
  updateOptimizerAllButtons();
}

// ---- Trends ----

float HDRPostProcessingDockWidget::ReadOptimizerTrends(const QString &group) const {
  return OptimizerTrends::Read(OptimizerTrends::FilePath(), group);
}

// Refreshes the trends and leaves the offsets alone. A trend becomes an offset when its step is
// switched on, so a shift in use is not disturbed by this call.
void HDRPostProcessingDockWidget::SetupOptimizerTrends() {
  for (int i = 0; i < kOptimizerSteps; ++i)
    m_OptimizerSteps[i].trend = ReadOptimizerTrends(QString::fromLatin1(kSteps[i].group));
}

// Records the present shift of every step that is switched on. A step that is off adds no record,
// so its unused offset does not count towards its trend. A shift of 0 is recorded too, because the
// switch alone decides.
void HDRPostProcessingDockWidget::SaveOptimizerTrends() {
  std::vector<OptimizerTrends::SAppend> records;
  for (int i = 0; i < kOptimizerSteps; ++i) {
    const SOptimizerStep &step = m_OptimizerSteps[i];
    if (step.button != nullptr && step.button->isChecked())
      records.push_back({QString::fromLatin1(kSteps[i].group), step.offset});
  }
  OptimizerTrends::Append(OptimizerTrends::FilePath(), records, Helper::CurrentTimeUtc());
  // Has to follow the append, so that the trends are taken from the file with the new records in
  // it.
  SetupOptimizerTrends();
}

// Deletes the trend file and puts sliders and opacity back to their defaults. The switches, the
// optimisation type and the protect mask keep their state.
void HDRPostProcessingDockWidget::resetOptimizerTrends() {
  QFile::remove(OptimizerTrends::FilePath());
  // Cleared before the loop below, because setOptimum places each slider at optimum plus offset.
  for (SOptimizerStep &step : m_OptimizerSteps) step.offset = step.trend = 0.0f;
  for (int i = 0; i < kOptimizerSteps; ++i) setOptimum(i, m_OptimizerSteps[i].optimum);
  if (m_pOptimizeOpacitySlider != nullptr) {
    // Keeps optimizeOpacitySliderChanged from running, which would record an opacity event and
    // request a run of its own for a change the user did not make on that slider.
    const QSignalBlocker block(m_pOptimizeOpacitySlider);
    m_pOptimizeOpacitySlider->resetToDefault();
  }
  // setOptimum has already updated the button, but at that time the opacity slider still had its
  // old value. Without this call a former opacity of 80 % would leave the reset enabled.
  updateOptimizerResetEnabled();
  // Outside the post-processing mode the state is reset all the same, but no run is requested and
  // the previews are left alone.
  if (!postProcessingModeOn()) return;
  stopPresetPreviews();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

// ---- What the run reports ----

void HDRPostProcessingDockWidget::setOptimum(int step, float optimum) {
  // A value that is not finite is dropped, so the last usable optimum and the slider stay as they
  // are.
  if (step < 0 || step >= kOptimizerSteps || !std::isfinite(optimum)) return;
  SOptimizerStep &s = m_OptimizerSteps[step];
  if (s.slider == nullptr) return;
  s.optimum = optimum;
  {
    // This move comes from the program. A signal would enter optimizeStepSliderChanged, which
    // takes the offset from the clamped slider and requests another run: optimum 0.9 with offset
    // 0.3 shows 1.0, and the offset would shrink to 0.1.
    const QSignalBlocker block(s.slider);
    // The clamp applies to the display, not to the stored offset. With offset 0.3 an optimum of
    // 0.9 shows 1.0, and when the next image brings an optimum of 0.5 the slider shows the full
    // shift again at 0.8.
    s.slider->setValueRel(clamp01(optimum + s.offset));
  }
  // The default is the optimum without the shift, so going back to the default means an offset of
  // 0.
  s.slider->setDefaultValueRel(optimum);
  // Both positions are kept 0.01 away from the ends because the gradient adds stops 0.001 beside
  // them, which have to stay between the fixed stops at 0 and 1.
  s.slider->setGradient(optimizerGradient(std::clamp(optimum, 0.01f, 0.99f), std::clamp(s.slider->valueRel(), 0.01f, 0.99f)));
  updateOptimizerResetEnabled();
}

QString HDRPostProcessingDockWidget::optimizerGradient(float o, float v) {
  // The width of the change between dark and light. It is small enough to look like a hard edge,
  // and %f with its six decimals still keeps the two stops apart.
  constexpr float d = 0.001f;
  QString stops = QStringLiteral("stop:0 #5f5f5f");
  const auto stop = [&stops](float at, const char *colour) {
    stops += QString::asprintf(", stop:%f #%s", static_cast<double>(at), colour);
  };
  // No shift leaves a thin mark at the optimum. The two are also equal when the callers' clamp
  // brings them together: 0.995 and 1.0 both arrive as 0.99.
  if (o == v) {
    stop(o - d, "5f5f5f");
    stop(o, "bfbfbf");
    stop(v + d, "5f5f5f");
  } else if (o < v) {
    stop(o - d, "5f5f5f");
    stop(o, "bfbfbf");
    stop(v, "bfbfbf");
    stop(v + d, "5f5f5f");
  } else {
    // Here v lies below o, so it comes first; the stops have to be listed in rising order.
    stop(v - d, "5f5f5f");
    stop(v, "9f9f9f");
    stop(o, "9f9f9f");
    stop(o + d, "5f5f5f");
  }
  return stops + QStringLiteral(", stop:1 #5f5f5f");
}

// ---- Visibility and the state of the buttons ----

void HDRPostProcessingDockWidget::updateOptimizerResetEnabled() {
  if (m_pOptimizeResetButton == nullptr) return;
  bool enabled = false;
  // A shift or a trend counts from 0.01 on, one point of the 0..1 range, so a slider a hair off
  // its optimum does not enable the reset. The switches play no part: a step that is off but still
  // has a trend enables it.
  for (const SOptimizerStep &step : m_OptimizerSteps)
    enabled = enabled || std::fabs(step.offset) >= 0.01f || std::fabs(step.trend) >= 0.01f;
  if (!enabled && m_pOptimizeOpacitySlider != nullptr)
    enabled = std::fabs(1.0f - m_pOptimizeOpacitySlider->valueRel()) > 0.001f;
  m_pOptimizeResetButton->setEnabled(enabled);
}

// Shows a step's slider while its switch is on, and the shared controls while at least one step is
// on. Slider and button are created together, so the test of the button covers both.
void HDRPostProcessingDockWidget::updateOptimizerVisibility() {
  bool any = false;
  for (const SOptimizerStep &step : m_OptimizerSteps) {
    if (step.button == nullptr) continue;
    const bool on = step.button->isChecked();
    step.slider->setVisible(on);
    any = any || on;
  }
  // The type combo and its browser button are not in this list, so they stay visible when every
  // step is off.
  for (QWidget *widget : std::initializer_list<QWidget *>{m_pOptimizeOpacitySlider, m_pOptimizeSpacerLabel,
                                                          m_pOptimizeProtectLabel, m_pOptimizeProtectComboBox})
    if (widget != nullptr) widget->setVisible(any);
  updateOptimizerResetEnabled();
}

// Derives both buttons from the steps. One step of five is enough to show the first button as
// checked; the second is checked when none is on.
void HDRPostProcessingDockWidget::updateOptimizerAllButtons() {
  if (m_pOptimizeAllActiveButton == nullptr) return;
  bool any = false;
  for (const SOptimizerStep &step : m_OptimizerSteps) any = any || (step.button != nullptr && step.button->isChecked());
  m_pOptimizeAllActiveButton->setChecked(any);
  m_pOptimizeAllInActiveButton->setChecked(!any);
}

// ---- All on, all off, the batch snapshot ----

void HDRPostProcessingDockWidget::setAllOptimizersOn() {
  // setChecked does not emit clicked, so the five slots stay out of it and the caller can request
  // one run for all steps.
  for (SOptimizerStep &step : m_OptimizerSteps)
    if (step.button != nullptr) step.button->setChecked(true);
  for (int i = 0; i < kOptimizerSteps; ++i) {
    // The learned trend replaces the offset, also for steps that were on already, so a shift made
    // by hand is lost here. It has to be set before setOptimum, which moves the slider by it.
    m_OptimizerSteps[i].offset = m_OptimizerSteps[i].trend;
    setOptimum(i, m_OptimizerSteps[i].optimum);
  }
  updateOptimizerVisibility();
  updateOptimizerAllButtons();
}

// Offsets and trends are left untouched. A step switched on again later starts from its trend, not
// from the offset it had before.
void HDRPostProcessingDockWidget::setAllOptimizersOff() {
  for (SOptimizerStep &step : m_OptimizerSteps)
    if (step.button != nullptr) step.button->setChecked(false);
  updateOptimizerVisibility();
  updateOptimizerAllButtons();
}

// Keeps switches, offsets and trends in the steps themselves, so there is one snapshot at a time
// and a second call overwrites the first. Opacity, type, protect mask and the optimum are not part
// of it.
void HDRPostProcessingDockWidget::storeOptimizerState() {
  for (SOptimizerStep &step : m_OptimizerSteps) {
    step.savedChecked = step.button != nullptr && step.button->isChecked();
    step.savedOffset = step.offset;
    step.savedTrend = step.trend;
  }
}

void HDRPostProcessingDockWidget::restoreOptimizerState() {
  for (int i = 0; i < kOptimizerSteps; ++i) {
    SOptimizerStep &step = m_OptimizerSteps[i];
    // The switches are set one by one instead of through setAllOptimizersOn, which would put the
    // trends in place of the saved offsets.
    if (step.button != nullptr) step.button->setChecked(step.savedChecked);
    step.offset = step.savedOffset;
    step.trend = step.savedTrend;
    // Called after the offset is back, since the slider position is made from it. The optimum
    // itself remains the one set last, perhaps by a run after the snapshot. No new run is
    // requested.
    setOptimum(i, step.optimum);
  }
  updateOptimizerVisibility();
  updateOptimizerAllButtons();
}

// ---- Slots ----

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked() {
  setAllOptimizersOn();
  // Qt has toggled the clicked button before this slot runs, so a click on the checked button
  // would leave it unchecked; its state is therefore derived from the steps again.
  updateOptimizerAllButtons();
  // The sliders have appeared or gone, so a visible group has to take its new height.
  if (m_pOptimizerGroup->isVisible()) m_pOptimizerGroup->adjustSize();
  ::recordEventCode(QStringLiteral("0452_OptimizerOn"));
  requestPostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked() {
  setAllOptimizersOff();
  updateOptimizerAllButtons();
  if (m_pOptimizerGroup->isVisible()) m_pOptimizerGroup->adjustSize();
  ::recordEventCode(QStringLiteral("0453_OptimizerOff"));
  requestPostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeResetButtonClicked() {
  // Deleting the trends cannot be undone, so the question comes first; when it is declined,
  // neither the event nor the reset happens.
  if (!GUI::SecurityQuery(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?"), tr("Ja"),
                          tr("Nein")))
    return;
  ::recordEventCode(QStringLiteral("0454_OptimizerReset"));
  resetOptimizerTrends();
}

void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int) {
  std::printf("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n");
  std::fflush(stdout);
  ::recordEventCode(QStringLiteral("0451_OptimizerTypeChanged"));
  // The index is not passed on; optimizerSettings reads it from the combo.
  requestPostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged() {
  ::recordEventCode(QStringLiteral("0455_OptimizerOpacity"));
  // The opacity alone can enable the reset: 99 % is 0.01 away from the default, more than the
  // 0.001 allowed.
  updateOptimizerResetEnabled();
  requestPostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizerProtectComboBoxChanged(int) { requestPostProcessingUpdate(true, true); }

// Common to the five switches. The step is used as an index without a check and its widgets have
// to exist, so callers pass a number from 0 to kOptimizerSteps - 1 after the area is built.
void HDRPostProcessingDockWidget::optimizeStepButtonClicked(int step) {
  SOptimizerStep &s = m_OptimizerSteps[step];
  if (s.button->isChecked()) {
    // Switching on starts from the learned trend and drops an earlier shift by hand. Switching off
    // keeps the offset, which the settings then still carry beside a switch that is false.
    s.offset = s.trend;
    setOptimum(step, s.optimum);
  }
  updateOptimizerVisibility();
  updateOptimizerAllButtons();
  requestPostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::optimizeStepSliderChanged(int step) {
  SOptimizerStep &s = m_OptimizerSteps[step];
  // The shift is stored relative to the optimum, so it carries over to another image: slider 0.6
  // at optimum 0.45 gives 0.15, and a later optimum of 0.5 puts the slider at 0.65.
  s.offset = s.slider->valueRel() - s.optimum;
  // The band has to be painted here because setOptimum, which paints it otherwise, is not called
  // when the slider is moved by hand.
  s.slider->setGradient(optimizerGradient(std::clamp(s.optimum, 0.01f, 0.99f), std::clamp(s.slider->valueRel(), 0.01f, 0.99f)));
  updateOptimizerResetEnabled();
  requestPostProcessingUpdate(true, true);
}

// ---- What the run reads ----

bool HDRPostProcessingDockWidget::isOptimizerDenoiseChecked() const {
  const GUI::CPushButton *button = m_OptimizerSteps[eOPT_DENOISE].button;
  return button != nullptr && button->isChecked();
}

bool HDRPostProcessingDockWidget::isOptimizerAdjustChecked() const {
  // Starts behind the denoise step, which has its own query above; with nothing but denoise on,
  // the answer is false. This relies on denoise being numbered before eOPT_GAMMA.
  for (int i = eOPT_GAMMA; i < kOptimizerSteps; ++i)
    if (m_OptimizerSteps[i].button != nullptr && m_OptimizerSteps[i].button->isChecked()) return true;
  return false;
}

// Returns a copy of the state, so changes on the panel after the call do not reach a run that
// already has its settings. Controls that are not built yet give switches off, full opacity and
// type 0.
SOptimizerSettings HDRPostProcessingDockWidget::optimizerSettings() const {
  SOptimizerSettings settings;
  for (int i = 0; i < kOptimizerSteps; ++i) {
    const SOptimizerStep &step = m_OptimizerSteps[i];
    settings.switches[i] = step.button != nullptr && step.button->isChecked();
    // The offset is handed over whether the step is on or off, so the receiver has to look at the
    // switch first.
    settings.offsets[i] = std::isfinite(step.offset) ? step.offset : 0.0f;
  }
  settings.opacity = m_pOptimizeOpacitySlider != nullptr ? m_pOptimizeOpacitySlider->valueRel() : 1.0f;
  // A combo box without a selection reports -1, which becomes 0, the first type.
  settings.typeIndex = m_pOptimizeTypComboBox != nullptr ? std::max(0, m_pOptimizeTypComboBox->currentIndex()) : 0;
  settings.protectType = protectMaskNumber(m_pOptimizeProtectComboBox);
  return settings;
}

// The way back from the run to the panel. setOptimum blocks the slider's signal, so reporting a
// value does not request another run. It changes widgets, so it has to be called on the GUI
// thread.
void HDRPostProcessingDockWidget::reportOptimizerValue(EOptimizerStep step, float measured) {
  setOptimum(step, measured);
}

// ---- Main window ----

bool HDRPostProcessingDockWidget::postProcessingModeOn() const {
  // The host is asked anew on each call and may be absent, which counts as the mode being off.
  const PostProcessingHost *host = CurrentPostProcessingHost();
  return host != nullptr && host->postProcessingModeOn();
}
