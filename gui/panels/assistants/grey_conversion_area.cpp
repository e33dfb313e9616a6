// The grey conversion of the post-processing panel: eight colour filters in
// front of a black-and-white film (white, red, orange, yellow, green, cyan,
// blue, violet) preset a hue and an intensity, two sliders set them freely.
// Both go, as fractions, into the stack of every preset box and into the
// current stack, which carry them for the run; the result is recomputed.
// Also the hue colours the colour tones area paints its groove with.

#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/main_window_hooks.h"

namespace {

// A button is described wholly by its row: the theme icon, the tooltip key that goes through tr()
// when the button is built, the code recorded on a click, and the two relative slider positions
// the click sets.
struct SColourFilter {
  const char *icon;
  const char *tooltip;
  const char *eventCode;
  float hue;        // fraction of the hue circle
  float intensity;  // fraction of 0..300 %
};

// On the intensity slider's 0 to 300 % range this is 0.333 * 300 = 99.9, so a coloured filter sits
// at about 100 %.
constexpr float kFilterIntensity = 0.333f;

// The reset button first, then the eight filters in their row order.
const SColourFilter kFilters[9] = {
    {"FarbfilterToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter Reset"),
     "0478_ColorFilterReset", 0.5f, 0.0f},
    {"Farbfilter_weiss", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"),
     "0470_ColorFilterWhite", 0.5f, 0.0f},
    {"Farbfilter_rot", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"),
     "0471_ColorFilterRed", 0.0f, kFilterIntensity},
    {"Farbfilter_orange", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"),
     "0472_ColorFilterOrange", 1.0f / 12.0f, kFilterIntensity},
    {"Farbfilter_gelb", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"),
     "0473_ColorFilterYellow", 1.0f / 6.0f, kFilterIntensity},
    {"Farbfilter_grun", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"),
     "0474_ColorFilterGreen", 1.0f / 3.0f, kFilterIntensity},
    {"Farbfilter_cyan", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"),
     "0475_ColorFilterCyan", 0.5f, kFilterIntensity},
    {"Farbfilter_blau", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"),
     "0476_ColorFilterBlue", 2.0f / 3.0f, kFilterIntensity},
    {"Farbfilter_violett", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"),
     "0477_ColorFilterPurple", 5.0f / 6.0f, kFilterIntensity},
};

// The stops stand at sixths of the hue circle, rounded to two digits. Red stands at both ends
// because the circle closes there, so hue 0 and hue 1 look the same.
constexpr const char *kHueGroove =
    "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, stop:0.83 "
    "#ff00ff, stop:1.0 #ff0000";

// The corners of the hue circle: red, yellow, green, cyan, blue, magenta.
constexpr float kHueCorners[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                     {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};


// The tone between two corners of the hue circle at h (0..6, wrapping).
void hueTone(float h, float rgb[3]) {
  // Rounding down instead of towards zero keeps the fraction f in 0..1 for negative h as well: h =
  // -0.5 gives whole = -1 and f = 0.5.
  const float whole = std::floor(h);
  // The remainder of a negative int is negative or zero in C++, so 6 is added and the remainder
  // taken again to get an index of 0..5. whole = -1 gives 5 (magenta), and h = 6 gives 0, which
  // makes hue 1 the same red as hue 0.
  const int i = ((static_cast<int>(whole) % 6) + 6) % 6;
  const int j = (i + 1) % 6;
  const float f = h - whole;
  // A straight blend of the two corners. h = 0.5 lies halfway between red and yellow and gives
  // (1.0, 0.55, 0.1).
  for (int c = 0; c < 3; ++c) rgb[c] = (1.0f - f) * kHueCorners[i][c] + f * kHueCorners[j][c];
}

}  // namespace

// Needs m_pPanel and its main layout. The slider values are set before the sliders are connected,
// so building the group cannot reach GreyScaleChanged.
void HDRPostProcessingDockWidget::InitializeGreyConversion() {
  const int extra = GUI::PanelGroupExtraWidth();
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  auto *group = new QGroupBox(tr("Grauwandlung"), m_pPanel);
  group->setMinimumWidth(254 + extra);
  group->setMaximumWidth(254 + extra);
  m_pPanel->mainLayout()->addWidget(group);
  m_pGreyConversionGroup = group;
  auto *column = new QVBoxLayout(group);

  auto *row = new QHBoxLayout();
  // Shares the extra panel width among the nine places of the row by integer division: extra = 45
  // gives 45 / 9 + 18 = 23 pixels.
  const int side = extra / 9 + 18;
  for (int i = 0; i < 9; ++i) {
    auto *button = new GUI::CPushButton(group);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(kFilters[i].icon)));
    button->setToolTip(PPOperators::tooltipFrame(tr(kFilters[i].tooltip)));
    button->setCheckable(false);
    if (i == 0) {
      button->setFixedSize(18, large ? 22 : 18);
      button->setFlat(true);
      // The sliders start at the neutral pair 0.5 and 0, so there is nothing to reset yet.
      // updateColorFilterResetButton takes over from the first change on.
      button->setEnabled(false);
      m_pFarbfilterResetButton = button;
    } else {
      button->setFixedSize(side, side);
      // Row i of the table is held at index i - 1 because the reset button has a member of its
      // own. farbfilterButtonClicked relies on the same shift.
      m_pFarbfilterButtons[i - 1] = button;
    }
    // All nine buttons share one slot, which finds the table row by comparing sender() with the
    // stored pointers.
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
    row->addWidget(button);
  }
  column->addLayout(row);

  m_pGreyScaleColorSlider = new HDRSlider(group, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 0, 360,
                                          10, 1, false, QString::fromLatin1(kHueGroove), false, 1);
  m_pGreyScaleColorSlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip Greyscale Farbton Slider")));
  m_pGreyScaleColorSlider->slider()->keyInterval = 400.0;
  // The middle of 0..360 is 180, the hue that the reset row, the white filter and the neutral test
  // use too.
  m_pGreyScaleColorSlider->setValueRel(0.5f);
  column->addWidget(m_pGreyScaleColorSlider);
  m_pGreyScaleIntensitySlider =
      new HDRSlider(group, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 300, 10, 1, false,
                    QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), false, 1);
  m_pGreyScaleIntensitySlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip Greyscale Intensity Slider")));
  m_pGreyScaleIntensitySlider->slider()->keyInterval = 400.0;
  m_pGreyScaleIntensitySlider->setDefaultValueRel(0.0f);
  m_pGreyScaleIntensitySlider->resetToDefault();
  column->addWidget(m_pGreyScaleIntensitySlider);
  connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
  connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);
  group->hide();
}

// While there is no slider the neutral hue is returned; together with the 0 of
// greyScaleSaturation, callers then see the same state as after a reset.
float HDRPostProcessingDockWidget::greyScaleColor() const {
  return m_pGreyScaleColorSlider != nullptr ? m_pGreyScaleColorSlider->valueRel() : 0.5f;
}

float HDRPostProcessingDockWidget::greyScaleSaturation() const {
  return m_pGreyScaleIntensitySlider != nullptr ? m_pGreyScaleIntensitySlider->valueRel() : 0.0f;
}

void HDRPostProcessingDockWidget::updateColorFilterResetButton() {
  if (m_pFarbfilterResetButton == nullptr) return;
  // Both values have to be neutral. Cyan also has hue 0.5, but its intensity of 0.333 enables the
  // reset, while the white filter sets the neutral pair and disables it. The tolerance is 0.36
  // degrees of hue and 0.3 points of intensity.
  const bool neutral = std::fabs(greyScaleColor() - 0.5f) < 0.001f && std::fabs(greyScaleSaturation()) < 0.001f;
  m_pFarbfilterResetButton->setEnabled(!neutral);
}

// Gives the tone of a hue and of the hue half a circle away, as channels from 0.1 to 1. Each
// output pointer may be null and is then skipped. Hue 0 gives red (1, 0.1, 0.1) and as its
// opposite cyan (0.1, 1, 1).
void HDRPostProcessingDockWidget::GetColorTone(float hue, float *red, float *green, float *blue, float *oppositeRed,
                                               float *oppositeGreen, float *oppositeBlue) {
  // hueTone converts the rounded hue to int, which is undefined for NaN and infinity, so these
  // become red here.
  if (!std::isfinite(hue)) hue = 0.0f;
  float tone[3], opposite[3];
  hueTone(6.0f * hue, tone);
  float g = hue + 0.5f;
  // Brings the opposite hue back onto the circle: 0.75 + 0.5 = 1.25 becomes 0.25. Exactly 1.0 may
  // stay, since hueTone wraps it to red.
  if (g > 1.0f) g -= 1.0f;
  hueTone(6.0f * g, opposite);
  float *outputs[6] = {red, green, blue, oppositeRed, oppositeGreen, oppositeBlue};
  for (int c = 0; c < 3; ++c) {
    if (outputs[c] != nullptr) *outputs[c] = tone[c];
    if (outputs[c + 3] != nullptr) *outputs[c + 3] = opposite[c];
  }
}

// ---- Slots ----

void HDRPostProcessingDockWidget::farbfilterButtonClicked() {
  QObject *sender = this->sender();
  for (int i = 0; i < 9; ++i) {
    if (sender != (i == 0 ? m_pFarbfilterResetButton : m_pFarbfilterButtons[i - 1])) continue;
    ::recordEventCode(QString::fromLatin1(kFilters[i].eventCode));
    // Both sliders have to be set before GreyScaleChanged below, because it reads hue and
    // intensity back from them and not from the table.
    m_pGreyScaleColorSlider->setValueRel(kFilters[i].hue);
    m_pGreyScaleIntensitySlider->setValueRel(kFilters[i].intensity);
  }
  GreyScaleChanged();
}

// The common end of the filter buttons and both sliders. It takes the values from the sliders and
// hands them to the stacks before it requests the run, so the run finds the new values there.
void HDRPostProcessingDockWidget::GreyScaleChanged() {
  updateColorFilterResetButton();
  const float hue = greyScaleColor();
  const float intensity = greyScaleSaturation();
  if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->applyGreyScaleToPresets(hue, intensity);
  if (m_pCurrentPostProcessing != nullptr) {
    m_pCurrentPostProcessing->setGreyScaleColor(hue);
    m_pCurrentPostProcessing->setGreyScaleSaturation(intensity);
  }
  // The preset stacks have just changed, so the previews are stopped before the new run is
  // requested and started again after it.
  stopPresetPreviews();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged() {
  ::recordEventCode(QStringLiteral("0479_ColorFilterColor"));
  GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged() {
  ::recordEventCode(QStringLiteral("0480_ColorFilterIntensity"));
  GreyScaleChanged();
}
