// The colour-tones area of the post-processing panel: eight toning presets,
// a reset, and hue, saturation and opacity sliders shown while a preset is
// chosen; the saturation groove runs from a near-neutral grey to the colour
// of the hue. The area is built hidden, the run reads none of its values
// and the project keeps none: a change only asks for a recomputation.

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"

namespace {

// Opacity, saturation and hue fractions of presets 1..8.
const float kPresets[8][3] = {
    {0.5f, 0.5f, 24.0f / 360.0f}, {0.75f, 0.75f, 222.0f / 360.0f}, {0.5f, 0.35f, 0.25f}, {0.5f, 0.6f, 0.5f},
    {0.4f, 0.6f, 0.4f},           {0.6f, 0.25f, 0.75f},            {0.5f, 0.4f, 57.0f / 360.0f}, {0.5f, 0.35f, 10.0f / 360.0f},
};

// This is the starting groove of the opacity and saturation sliders. The opacity slider keeps it
// in the code here, while the saturation slider gets a new one from UpdateColorTonesGradient.
constexpr const char *kGreyGroove = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";
constexpr const char *kHueGroove =
    "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
    "stop:0.83 #ff00ff, stop:1.0 #ff00ff";


// QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup happens through tr() in the
// button loop. The context given here must stay the class name, because tr() searches under that
// context.
const char *const kPresetTooltips[8] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 1"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 2"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 3"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 4"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 5"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 6"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 7"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Colortones 8"),
};


// A colour as six hex digits: each unit component times 255, truncated.
QString hexOf(const float v[3]) {
  // The cast cuts the fraction off: 0.577 * 255 = 147.1 becomes 147. Components have to lie in
  // 0..1, which the unit-length vectors built in colorTonesGradient do.
  return GUI::ScaledColorHex(static_cast<int>(v[0] * 255.0f), static_cast<int>(v[1] * 255.0f),
                             static_cast<int>(v[2] * 255.0f), 1.0f);
}

}  // namespace

// Builds the sliders first, then the group with its buttons, and finally puts the sliders below
// the button row. Adding them to the group's layout moves them from m_pPanel to the group, which
// then owns them as their Qt parent.
void HDRPostProcessingDockWidget::InitializeColorTones() {
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  m_pColorTonesContainer = nullptr;
  m_pColorTonesGroupBox = nullptr;

  // Shared recipe for the three sliders. The start value is set before the signal is connected, so
  // it cannot reach ColorTonesChanged, which walks buttons that do not exist yet at this point.
  const auto slider = [this](const QString &name, const QString &low, const QString &high, const QString &unit,
                             int max, const char *groove, const QString &tooltip) {
    auto *s = new HDRSlider(m_pPanel, name, low, high, unit, 0, max, 10, 1, false, QString::fromLatin1(groove), false, 1);
    s->setToolTip(PPOperators::tooltipFrame(tooltip));
    s->setValueRel(0.0f);
    s->slider()->keyInterval = 400.0;
    s->hide();
    connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
    return s;
  };
  m_pColorTonesOpacitySlider = slider(tr("Deckkraft"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100, kGreyGroove,
                                      tr("tooltip ColorTones Deckkraft Slider"));
  m_pColorTonesSaturationSlider = slider(tr("Sättigung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
                                         kGreyGroove, tr("tooltip ColorTones Saturation Slider"));
  // The range is 0 to 360 although the end labels read -180° and 180°. Presets store the hue as a
  // fraction of that range, so 24/360 stands for position 24 counted from the left end.
  m_pColorTonesHueSlider = slider(tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 360, kHueGroove,
                                  tr("tooltip ColorTones Angle Slider"));

  auto *group = new QGroupBox(tr("Farbtonungen"), m_pPanel);
  group->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  group->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pPanel->mainLayout()->addWidget(group, 0);
  group->setToolTip(PPOperators::tooltipFrame(tr("tooltip Farbtonungen Groupbox")));
  auto *column = new QVBoxLayout(group);
  m_pColorTonesGroupBox = group;

  auto *row = new QHBoxLayout();
  column->insertLayout(0, row);
  const int side = large ? 24 : 18;
  m_pColorTonesResetButton = new GUI::CPushButton(m_pPanel);
  m_pColorTonesResetButton->setIcon(QIcon::fromTheme(QStringLiteral("FarbfilterToDefault")));
  m_pColorTonesResetButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip ColorTones Reset")));
  m_pColorTonesResetButton->setCheckable(false);
  m_pColorTonesResetButton->setFixedSize(side, side);
  // No preset is chosen at the start, so there is nothing to reset. UpdateColorTonesSliders
  // switches the button on and off from then on.
  m_pColorTonesResetButton->setEnabled(false);
  connect(m_pColorTonesResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
  row->addWidget(m_pColorTonesResetButton);
  // The index ties a button to its preset: button i shows icon i + 1, takes tooltip i and later
  // loads row i of kPresets. Reordering one of these means reordering the others.
  for (int i = 0; i < 8; ++i) {
    auto *button = new GUI::CPushButton(m_pPanel);
    button->setToolTip(PPOperators::tooltipFrame(tr(kPresetTooltips[i])));
    button->setIcon(QIcon::fromTheme(QStringLiteral("Farbtonung%1").arg(i + 1)));
    button->setFixedSize(side, side);
    button->setCheckable(true);
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
    row->addWidget(button);
    m_pColorTonesButtons[i] = button;
  }
  column->addWidget(m_pColorTonesHueSlider, 0);
  column->addWidget(m_pColorTonesSaturationSlider, 0);
  column->addWidget(m_pColorTonesOpacitySlider, 0);
  group->hide();
}

// ---- Slots ----

void HDRPostProcessingDockWidget::colortonesButtonClicked() {
  // The reset button and the eight presets share this slot and are told apart by the sender.
  // Called directly instead of through a signal, sender() is null: the presets are unchecked and
  // the slider values stay.
  QObject *source = sender();
  // Clearing all eight first makes the choice exclusive. Qt has already toggled the clicked
  // button, so a click on the active preset arrives here unchecked; it is checked again below and
  // its stored values are reloaded. setChecked emits no clicked signal, so the slot does not call
  // itself.
  for (GUI::CPushButton *button : m_pColorTonesButtons) button->setChecked(false);
  // The order must match the columns of kPresets: opacity, saturation, hue.
  HDRSlider *sliders[3] = {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider};
  if (source == m_pColorTonesResetButton) {
    ::recordEventCode(QStringLiteral("0417_ColorTonesReset"));
    for (HDRSlider *s : sliders) {
      // Without the blocker a slider change could run ColorTonesChanged and ask for a
      // recomputation per slider; the single request at the end covers all three.
      const QSignalBlocker block(s);
      s->setValueRel(0.0f);
    }
  } else {
    ::recordEventCode(QStringLiteral("0416_ColorTonesButton"));
  }
  for (int k = 0; k < 8; ++k) {
    if (source != m_pColorTonesButtons[k]) continue;
    for (int i = 0; i < 3; ++i) {
      const QSignalBlocker block(sliders[i]);
      // Preset 1 sets opacity 0.5, saturation 0.5 and hue 24/360, which is 50 %, 50 % and 24 on
      // the 0 to 360 scale.
      sliders[i]->setValueRel(kPresets[k][i]);
    }
    m_pColorTonesButtons[k]->setChecked(true);
  }
  // A double click goes back to the preset: the default is the slider's
  // value itself (its fraction, converted back, could fall one step short).
  for (HDRSlider *s : sliders) s->setDefaultValue(s->value());
  // Has to follow the check marks and the hue value, since it reads both. The blocked sliders did
  // not trigger it themselves.
  UpdateColorTonesSliders();
  stopPresetPreviews();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

// Serves all three sliders. Only the hue alters the saturation groove, but the groove is rebuilt
// for the other two as well.
void HDRPostProcessingDockWidget::ColorTonesChanged() {
  UpdateColorTonesSliders();
  stopPresetPreviews();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

// ---- Show and hide, the saturation groove ----

void HDRPostProcessingDockWidget::UpdateColorTonesSliders() {
  // The check marks are the only record of whether a preset is active; after a reset none is set,
  // so the sliders disappear and the reset button is greyed out.
  bool any = false;
  for (const GUI::CPushButton *button : m_pColorTonesButtons) any = any || button->isChecked();
  for (HDRSlider *s : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider})
    s->setVisible(any);
  m_pColorTonesResetButton->setEnabled(any);
  UpdateColorTonesGradient();
}

// Needs only the first colour triple of the hue, so the second one is passed as null.
void HDRPostProcessingDockWidget::UpdateColorTonesGradient() {
  float r = 0.0f, g = 0.0f, b = 0.0f;
  colorTonesHueColors(&r, &g, &b, nullptr, nullptr, nullptr);
  m_pColorTonesSaturationSlider->setGradient(colorTonesGradient(r, g, b));
}

// Reads the hue as a fraction of the slider's range and hands the six output pointers straight on
// to GetColorTone. Before the slider exists the hue counts as 0.
void HDRPostProcessingDockWidget::colorTonesHueColors(float *r, float *g, float *b, float *cr, float *cg,
                                                      float *cb) const {
  const float hue = m_pColorTonesHueSlider != nullptr ? m_pColorTonesHueSlider->valueRel() : 0.0f;
  GetColorTone(hue, r, g, b, cr, cg, cb);
}

// Both ends of the groove come from one colour, raised to two different powers and brought to
// length 1. For (1, 0.25, 0.25) the left end is 148, 146, 146, almost grey, and the right end 240,
// 59, 59.
QString HDRPostProcessingDockWidget::colorTonesGradient(float red, float green, float blue) {
  const float rgb[3] = {red, green, blue};
  const auto unit = [&rgb](float exponent, float out[3]) {
    float length = 0.0f;
    for (int i = 0; i < 3; ++i) {
      // An exponent of 0.01 lifts any clearly positive component close to 1 (0.25 becomes 0.986),
      // which evens out the channels; 1.01 leaves it nearly as it was. A component of exactly 0
      // stays 0 in both cases, and a negative one would give NaN.
      out[i] = std::pow(rgb[i], exponent);
      length += out[i] * out[i];
    }
    // The lower bound matters for black: its length is 0, and dividing by 0.001 yields 0 where 0 /
    // 0 would yield NaN, which has no valid conversion to int in hexOf.
    length = std::max(std::sqrt(length), 0.001f);
    for (int i = 0; i < 3; ++i) out[i] /= length;
  };
  float grey[3], colour[3];
  unit(0.01f, grey);
  unit(1.01f, colour);
  return QStringLiteral("stop:0.0 #") + hexOf(grey) + QStringLiteral(", stop:1.0 #") + hexOf(colour);
}
