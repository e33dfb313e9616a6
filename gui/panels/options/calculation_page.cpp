// The calculation page of the options dialog: kernel quality and shape, the
// sample rate, single-image series, the weight-map blur, the exposure-curve
// exponent, the luminance weights and the mask mode.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <QtGui/QIcon>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/display/diagrams.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options/options_common.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/style_sheets.h"

using OptionsPages::ToolTip;

namespace {

// Indexed by level, that is by button position. Neighbouring rates lie at least 0.2 apart, far
// more than the tolerance of 0.01 in setSampleRate, so a rate cannot match two buttons.
constexpr float kSampleRateOfLevel[HDROptionsWindow::kSampleRates] = {0.45f, 0.65f, 1.0f, 1.7f, 2.5f, 3.9f};

// Returns the box and hands its column layout back through the pointer. The caller still has to
// add the box to the page layout.
QGroupBox *Group(const QString &title, QWidget *page, QVBoxLayout **column) {
  auto *group = new QGroupBox(title, page);
  *column = new QVBoxLayout(group);
  (*column)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (OptionsPages::WideScreen()) {
    group->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
    (*column)->addSpacing(12);
  }
  return group;
}

// The default value and the starting value are set to the same number; a caller that wants another
// start, as the luminance sliders do, sets it afterwards.
HDRSlider *PageSlider(QWidget *parent, const QString &name, const QString &low, const QString &high, int min, int max,
                      int defaultValue, const QString &gradient, const QString &tip) {
  auto *slider = new HDRSlider(parent, name, low, high, QStringLiteral("%"), min, max, 5, 1, true, gradient, false, 1);
  slider->setDefaultValue(defaultValue);
  slider->setValueSilently(defaultValue);
  slider->setFixedWidth(OptionsPages::SliderWidth());
  slider->setToolTip(ToolTip(tip));
  return slider;
}

// A centred, unscaled preview label with the inset frame.
QLabel *PreviewLabel(QWidget *parent, int width, int height, const QString &tip) {
  auto *label = new QLabel(parent);
  label->setFixedSize(width, height);
  label->setAlignment(Qt::AlignCenter);
  label->setScaledContents(false);
  // The three %1 marks are all filled by the single arg(46), giving rgb(46,46,46), before
  // ResolveStyle sees the text.
  label->setStyleSheet(GUI::ResolveStyle(
      QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; background: rgb(%1,%1,%1);")
          .arg(46)));
  label->setToolTip(ToolTip(tip));
  return label;
}

// Shows the ARGB pixels (rows of width pixels) on the label.
void ShowPixels(QLabel *label, const uint32_t *pixels, int width, int height) {
  // The image borrows the pixels and takes rows of width * 4 bytes without padding. The callers
  // pass vectors that may end right after this call, so the pixmap has to be made here.
  const QImage image(reinterpret_cast<const uchar *>(pixels), width, height, width * 4, QImage::Format_ARGB32);
  const CThreadSafePixmap pixmap(&image);
  label->setPixmap(pixmap.pixmap);
}

GUI::CComboBox *PageCombo(QWidget *parent, int width) {
  auto *box = new GUI::CComboBox(parent);
  box->setFixedWidth(width);
  if (OptionsPages::WideScreen()) box->setFixedHeight(32);
  return box;
}

}  // namespace

// Creates all controls with their defaults first and connects them last. That order matters: the
// handlers read several controls at once, and the preset box, for example, gets its index before
// the three luminance sliders exist. The column and row pointers are reused from group to group,
// so a widget lands in whichever group was opened last.
QWidget *HDROptionsWindow::buildCalculationPage() {
  QVBoxLayout *layout = nullptr;
  QWidget *page = makePage(QStringLiteral("properties_calc"), &layout);
  QVBoxLayout *column = nullptr;

  // Quality.
  QGroupBox *quality = Group(tr("Qualität"), page, &column);
  column->addWidget(new QLabel(tr("Warnung CalcOptions"), quality), 0, Qt::AlignLeft);
  auto *gap = new QLabel(quality);
  gap->setFixedSize(10, 6);
  column->addWidget(gap);
  auto *row = new QHBoxLayout();
  column->addLayout(row);
  auto *sliders = new QVBoxLayout();
  row->addLayout(sliders);
  const QString grey = QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf");
  m_pQualitySlider =
      PageSlider(quality, tr("Berechnungsqualität"), tr("-"), tr("+"), 1, 200, 100, grey, tr("m_pQualitySlider"));
  m_pSuperquadricSlider =
      PageSlider(quality, tr("Superquadrik"), tr("-"), tr("+"), 1, 100, 50, grey, tr("m_pSuperquadricSlider"));
  sliders->addWidget(m_pQualitySlider);
  sliders->addWidget(m_pSuperquadricSlider);
  row->addSpacing(10);
  m_pQualityLabel = PreviewLabel(quality, 101, 101, tr("m_pQualityLabel"));
  row->addWidget(m_pQualityLabel);
  row->addSpacing(10);
  auto *rates = new QVBoxLayout();
  rates->setSpacing(1);
  rates->setAlignment(Qt::AlignTop);
  row->addLayout(rates);
  auto *rateLabel = new QLabel(tr("Abtastrate"), quality);
  rateLabel->setFixedSize(160, 18);
  rates->addWidget(rateLabel);
  const QString rateTexts[kSampleRates] = {tr("niedrig"), tr("normal"), tr("hoch"),
                                           tr("ultra"),   tr("extrem"), tr("ultimativ")};
  // The buttons belong to no exclusive group; sampleRateClicked and setSampleRate keep a single
  // one checked. Level 1, rate 0.65, is the start, the same level the fallbacks use.
  for (int i = 0; i < kSampleRates; ++i) {
    m_pSampleRateButtons[i] = new QPushButton(rateTexts[i], quality);
    m_pSampleRateButtons[i]->setCheckable(true);
    m_pSampleRateButtons[i]->setFixedSize(160, 18);
    m_pSampleRateButtons[i]->setToolTip(ToolTip(tr("Tooltip Abtastrate low")));
    m_pSampleRateButtons[i]->setChecked(i == 1);
    rates->addWidget(m_pSampleRateButtons[i]);
    // The two highest rates are reached only through a stored value.
    if (i >= 4) {
      m_pSampleRateButtons[i]->setFlat(true);
      m_pSampleRateButtons[i]->hide();
    }
  }
  layout->addWidget(quality);
  m_FixedWidthGroups.append(quality);

  // One image.
  QGroupBox *single = Group(tr("HDR aus einem Bild Optionen"), page, &column);
  m_phdrsingleSyntheticCheckBox = new QCheckBox(tr("Synthetische Bilder erzeugen"), single);
  m_phdrsingleSyntheticCheckBox->setToolTip(ToolTip(tr("Tooltip hdrsingleSyntheticCheckBox")));
  column->addWidget(m_phdrsingleSyntheticCheckBox);
  column->addSpacing(6);
  m_phdrsingleCreateSeriesCheckBox = new QCheckBox(tr("Automatische Belichtungsreihe erzeugen"), single);
  m_phdrsingleCreateSeriesCheckBox->setObjectName(QStringLiteral("m_phdrsingleCreateSeriesCheckBox"));
  // Starts as the opposite of the synthetic box above, and the two click handlers keep them
  // opposite.
  m_phdrsingleCreateSeriesCheckBox->setChecked(true);
  m_phdrsingleCreateSeriesCheckBox->setToolTip(ToolTip(tr("Tooltip hdrsingleCreateSeriesCheckBox")));
  column->addWidget(m_phdrsingleCreateSeriesCheckBox);
  row = new QHBoxLayout();
  column->addLayout(row);
  row->addSpacing(20);
  row->addWidget(new QLabel(tr("Dynamikumfang") + QStringLiteral(":  "), single));
  m_phdrsingleCreateSeriesComboBox = PageCombo(single, 300);
  m_phdrsingleCreateSeriesComboBox->setObjectName(QStringLiteral("m_phdrsingleCreateSeriesComboBox"));
  // Entry n spans -(n + 1) to n + 1 EV in 2n + 3 images, so the default index 1 is -2 to 2 EV with
  // 5 images. A new entry has to keep this order if the index is to retain its meaning.
  m_phdrsingleCreateSeriesComboBox->addItems(
      {tr("AutoSeries: -1 EV .. 1 EV, 3 Bilder"), tr("AutoSeries: -2 EV .. 2 EV, 5 Bilder"),
       tr("AutoSeries: -3 EV .. 3 EV, 7 Bilder"), tr("AutoSeries: -4 EV .. 4 EV, 9 Bilder"),
       tr("AutoSeries: -5 EV .. 5 EV, 11 Bilder"), tr("AutoSeries: -6 EV .. 6 EV, 13 Bilder")});
  m_phdrsingleCreateSeriesComboBox->setCurrentIndex(1);
  m_phdrsingleCreateSeriesComboBox->setToolTip(ToolTip(tr("Tooltip hdrsingleCreateSeriesComboBox")));
  row->addWidget(m_phdrsingleCreateSeriesComboBox);
  row->addStretch(1);
  layout->addWidget(single);

  // HDR options.
  QGroupBox *hdr = Group(tr("HDR Optionen"), page, &column);
  row = new QHBoxLayout();
  column->addLayout(row);
  auto *blurLabel = new QLabel(tr("Glättungsmodus"), hdr);
  blurLabel->setFixedWidth(160);
  row->addWidget(blurLabel);
  m_pBlurModeComboBox = PageCombo(hdr, 150);
  m_pBlurModeComboBox->addItem(tr("Linear"), 0);
  m_pBlurModeComboBox->addItem(tr("Bilinear"), 1);
  m_pBlurModeComboBox->addItem(tr("Trilinear"), 2);
  m_pBlurModeComboBox->addItem(tr("Quadlinear"), 3);
  m_pBlurModeComboBox->setCurrentIndex(1);
  m_pBlurModeComboBox->setToolTip(ToolTip(tr("m_pBlurModeComboBox")));
  row->addWidget(m_pBlurModeComboBox);
  row->addStretch(1);
  column->addSpacing(5);
  auto *separator = new QWidget(hdr);
  separator->setFixedHeight(1);
  separator->setStyleSheet(GUI::ResolveStyle(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;")));
  column->addWidget(separator);
  column->addSpacing(5);
  row = new QHBoxLayout();
  column->addLayout(row);
  m_pOptimizeSlider = PageSlider(hdr, tr("Belichtungskurve"), tr("-"), tr("+"), -100, 100, 0,
                                 QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), tr("m_pOptimizeSlider"));
  row->addWidget(m_pOptimizeSlider);
  row->addSpacing(10);
  m_pOptimizeLabel = PreviewLabel(hdr, 101, 51, tr("m_pOptimizeLabel"));
  row->addWidget(m_pOptimizeLabel);
  row->addStretch(1);
  layout->addWidget(hdr);
  m_FixedWidthGroups.append(hdr);

  // Luminance conversion.
  QGroupBox *luminance = Group(tr("Luminanzkonvertierung"), page, &column);
  m_pLuminanceAutoCheckBox = new QCheckBox(tr("SCA (Smart Colorspace Adaption) verwenden"), luminance);
  m_pLuminanceAutoCheckBox->setChecked(true);
  m_pLuminanceAutoCheckBox->setToolTip(ToolTip(tr("Tooltip SCA (Smart Colorspace Adaption) verwenden")));
  // The two automatic boxes are hidden but still hold state: updateLuminanceControls reads this
  // one to decide whether the preset box and the sliders can be used. setLuminanceAutoMode sets
  // both.
  m_pLuminanceAutoCheckBox->hide();
  m_pLuminanceAutoPerPixelCheckBox = new QCheckBox(tr("Supersampling (erhöhte Berechnungszeit)"), luminance);
  m_pLuminanceAutoPerPixelCheckBox->setToolTip(ToolTip(tr("Tooltip Supersampling")));
  m_pLuminanceAutoPerPixelCheckBox->hide();
  row = new QHBoxLayout();
  column->addLayout(row);
  row->addWidget(m_pLuminanceAutoCheckBox);
  row->addWidget(m_pLuminanceAutoPerPixelCheckBox);
  row = new QHBoxLayout();
  column->addLayout(row);
  auto *presetLabel = new QLabel(tr("Voreinstellungen"), luminance);
  presetLabel->setFixedWidth(160);
  row->addWidget(presetLabel);
  m_pLuminancePresetsComboBox = PageCombo(luminance, 150);
  // The item data is the preset number and differs from the position: SDTV is entry 2 with number
  // 3, HDTV entry 3 with number 2. Code has to read currentData, not the index. The -1 marks the
  // user entry, which stands for no preset.
  m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
  m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
  m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
  m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
  m_pLuminancePresetsComboBox->setCurrentIndex(1);
  m_pLuminancePresetsComboBox->setToolTip(ToolTip(tr("m_pLuminancePresetsComboBox")));
  row->addWidget(m_pLuminancePresetsComboBox);
  row->addStretch(1);
  m_pLuminanceRSlider = PageSlider(luminance, tr("Rot"), QString(), QString(), 0, 100, 50,
                                   QStringLiteral("stop:0 #080000, stop:1 #f80000"), tr("m_pLuminanceRSlider"));
  m_pLuminanceGSlider = PageSlider(luminance, tr("Grün"), QString(), QString(), 0, 100, 50,
                                   QStringLiteral("stop:0 #000800, stop:1 #00f800"), tr("m_pLuminanceGSlider"));
  m_pLuminanceBSlider = PageSlider(luminance, tr("Blau"), QString(), QString(), 0, 100, 50,
                                   QStringLiteral("stop:0 #000008, stop:1 #0000f8"), tr("m_pLuminanceBSlider"));
  row = new QHBoxLayout();
  column->addLayout(row);
  sliders = new QVBoxLayout();
  row->addLayout(sliders);
  for (HDRSlider *slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider}) {
    // Replaces the 50 that PageSlider set, so the three start as equal shares adding up to 99 of
    // 100. The default value of each slider remains 50.
    slider->setValueSilently(33);
    sliders->addWidget(slider);
  }
  row->addSpacing(10);
  m_pLuminanceColorLabel = PreviewLabel(luminance, 101, 101, tr("m_pLuminanceColorLabel"));
  row->addWidget(m_pLuminanceColorLabel);
  row->addSpacing(10);
  m_pLuminanceArrowLabel = new QLabel(luminance);
  m_pLuminanceArrowLabel->setFixedSize(34, 101);
  m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
  m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme(QStringLiteral("PfeilRechts")).pixmap(32, 16));
  row->addWidget(m_pLuminanceArrowLabel);
  row->addSpacing(10);
  m_pLuminanceGrayLabel = PreviewLabel(luminance, 101, 101, tr("m_pLuminanceGrayLabel"));
  row->addWidget(m_pLuminanceGrayLabel);
  row->addStretch(1);
  layout->addWidget(luminance);
  m_FixedWidthGroups.append(luminance);

  // Range protection and masks: kept and stored, shown nowhere.
  QGroupBox *mask = Group(tr("Bereichsschutz und Masken"), page, &column);
  mask->setFixedWidth(OptionsPages::WideScreen() ? 877 : 689);
  row = new QHBoxLayout();
  column->addLayout(row);
  auto *maskLabel = new QLabel(tr("Modus:"), mask);
  maskLabel->setFixedWidth(120);
  row->addWidget(maskLabel);
  m_pVRMaskComboBox = PageCombo(mask, 300);
  m_pVRMaskComboBox->addItems({tr("MaskMode: Normal"), tr("MaskMode: VR")});
  m_pVRMaskComboBox->setToolTip(ToolTip(tr("Tooltip m_pVRMaskComboBox")));
  row->addWidget(m_pVRMaskComboBox);
  layout->addWidget(mask);
  mask->hide();

  connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
  connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
  for (QPushButton *button : m_pSampleRateButtons)
    connect(button, &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
  // Uses clicked, not toggled: the two handlers set each other's box, and setChecked does not emit
  // clicked, so they cannot call one another in turn. Code that sets these boxes itself therefore
  // has to update the series box's enabled state as well.
  connect(m_phdrsingleSyntheticCheckBox, &QCheckBox::clicked, this,
          &HDROptionsWindow::hdrsingleSyntheticCheckBoxClicked);
  connect(m_phdrsingleCreateSeriesCheckBox, &QCheckBox::clicked, this,
          &HDROptionsWindow::hdrsingleCreateSeriesCheckBoxClicked);
  connect(m_phdrsingleCreateSeriesComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
  connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
  connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
  connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
          &HDROptionsWindow::luminancePresetSelected);
  for (HDRSlider *slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
    connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
  connect(m_pVRMaskComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
  return page;
}

// ------------------------------------------------------------ quality and sample rate

float HDROptionsWindow::sampleRateOfLevel(int level) {
  // A level outside 0 to 5 gives 0.65, the rate of level 1.
  return level >= 0 && level < kSampleRates ? kSampleRateOfLevel[level] : 0.65f;
}

float HDROptionsWindow::sampleRate() const {
  // Stays at 0.65 if no button is checked.
  float rate = 0.65f;
  for (int i = 0; i < kSampleRates; ++i)
    if (m_pSampleRateButtons[i]->isChecked()) rate = sampleRateOfLevel(i);
  return rate;
}

// Checks the button whose rate lies within 0.01 of the given one, as a stored float need not
// compare equal. A rate of 1.7 selects level 3; 1.2 matches none and falls back to level 1. A rate
// of 3.9 checks the hidden button of level 5, and sampleRate() then returns it. setChecked emits
// no clicked signal, so this does not run sampleRateClicked.
void HDROptionsWindow::setSampleRate(float rate) {
  bool any = false;
  for (int i = 0; i < kSampleRates; ++i) {
    const bool match = std::fabs(rate - sampleRateOfLevel(i)) < 0.01f;
    m_pSampleRateButtons[i]->setChecked(match);
    any = any || match;
  }
  if (!any) m_pSampleRateButtons[1]->setChecked(true);
}

void HDROptionsWindow::sampleRateClicked() {
  // Sets the states of all buttons, including the one pressed: a click on the button already
  // checked has just unchecked it, and this checks it again. It relies on sender(), so a direct
  // call outside a signal would uncheck every button.
  for (QPushButton *button : m_pSampleRateButtons) button->setChecked(button == sender());
  anythingChanged();
}

void HDROptionsWindow::qualityChanged() {
  drawKernelPreview();
  anythingChanged();
}

void HDROptionsWindow::optimizeChanged() {
  drawPowerCurvePreview();
  anythingChanged();
}

// Turns the two slider positions into a shape drawn in a buffer of its own size, which the label
// then centres. The quality slider sets the size and the other slider the value k, which runs from
// 7 at its low end to 0 at its high end.
void HDROptionsWindow::drawKernelPreview() {
  const float q = m_pQualitySlider->valueRel();
  const float k = (1.0f - m_pSuperquadricSlider->valueRel()) * 7.0f;
  // The shape grows with the quality, from 0.4 to 0.95 of the label.
  const float f = q * 0.55f + 0.4f;
  const int width = m_pQualityLabel->width(), height = m_pQualityLabel->height();
  // At a relative quality of 0.5, f is 0.675 and a label of 101 pixels gives 68; at 1.0 it gives
  // 95. The lower limit of 5 keeps the buffer from being empty, and the max keeps the clamp limits
  // in order for a tiny label.
  const int w = std::clamp(static_cast<int>(static_cast<float>(width) * f), 5, std::max(5, width));
  const int h = std::clamp(static_cast<int>(static_cast<float>(height) * f), 5, std::max(5, height));
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  MP_UI_DrawKernelShape(pixels.data(), w, h, w, k);
  ShowPixels(m_pQualityLabel, pixels.data(), w, h);
}

void HDROptionsWindow::drawPowerCurvePreview() {
  // Maps the slider in reverse onto 4.0 to 0.25: relative position 0 gives 4.0, the middle 2.125
  // and 1 gives 0.25.
  const float p = (1.0f - m_pOptimizeSlider->valueRel()) * 3.75f + 0.25f;
  const int w = std::max(1, m_pOptimizeLabel->width()), h = std::max(1, m_pOptimizeLabel->height());
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  MP_UI_DrawPowerCurve(pixels.data(), w, h, w, p);
  ShowPixels(m_pOptimizeLabel, pixels.data(), w, h);
}

// Forces the series box to the opposite state, so exactly one of the two options is on after a
// click, and the choice of series can be used just when the series option is on.
void HDROptionsWindow::hdrsingleSyntheticCheckBoxClicked() {
  m_phdrsingleCreateSeriesCheckBox->setChecked(!m_phdrsingleSyntheticCheckBox->isChecked());
  m_phdrsingleCreateSeriesComboBox->setEnabled(!m_phdrsingleSyntheticCheckBox->isChecked());
  anythingChanged();
}

void HDROptionsWindow::hdrsingleCreateSeriesCheckBoxClicked() {
  m_phdrsingleSyntheticCheckBox->setChecked(!m_phdrsingleCreateSeriesCheckBox->isChecked());
  // Reads the synthetic box after the line above has changed it, so the series choice is enabled
  // exactly when the series box is checked.
  m_phdrsingleCreateSeriesComboBox->setEnabled(!m_phdrsingleSyntheticCheckBox->isChecked());
  anythingChanged();
}

// ------------------------------------------------------------ luminance

void HDROptionsWindow::luminancePresetSelected() {
  const int preset = m_pLuminancePresetsComboBox->currentData().toInt();
  // The user entry keeps the sliders as they are and reports no change.
  if (preset < 0) return;
  // The negative start values serve as a marker: if a weight is still negative after the call,
  // there is no usable preset and the sliders stay untouched.
  float r = -1.0f, g = -1.0f, b = -1.0f;
  MP_UI_GetLuminancePreset(preset, &r, &g, &b);
  if (r < 0.0f || g < 0.0f || b < 0.0f) return;
  m_pLuminanceRSlider->setValueRel(r);
  m_pLuminanceGSlider->setValueRel(g);
  m_pLuminanceBSlider->setValueRel(b);
  luminanceUpdated();
}

// Keeps the three weights adding up to 1 while one slider is moved. The moved slider keeps its
// value, and the other two share the remainder in their previous proportion. A manual change also
// means the weights no longer stand for a preset, so the preset box goes to the user entry.
void HDROptionsWindow::luminanceSliderUpdated() {
  {
    // Blocks the box's signals so that switching the entry does not run luminancePresetSelected in
    // the middle of this update.
    const QSignalBlocker block(m_pLuminancePresetsComboBox);
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
  }
  // Red counts as the moved slider unless the sender is green or blue; a and b are the other two
  // in each case.
  HDRSlider *moved = m_pLuminanceRSlider, *a = m_pLuminanceGSlider, *b = m_pLuminanceBSlider;
  if (sender() == m_pLuminanceGSlider) {
    moved = m_pLuminanceGSlider;
    a = m_pLuminanceRSlider;
  } else if (sender() == m_pLuminanceBSlider) {
    moved = m_pLuminanceBSlider;
    a = m_pLuminanceRSlider;
    b = m_pLuminanceGSlider;
  }
  const float sum = a->valueRel() + b->valueRel();
  // Both shares are computed before either slider is written, because writing a would change the
  // sum. If red is moved to 0.2 with green at 0.3 and blue at 0.1, the shares are 0.75 and 0.25 of
  // the remaining 0.8, giving 0.6 and 0.2. With both others near 0 there is no proportion to keep
  // and a division by zero would threaten, so each takes half: red moved from 1 to 0.4 gives 0.3
  // and 0.3.
  const float shareA = sum <= 0.01f ? 0.5f : a->valueRel() / sum;
  const float shareB = sum <= 0.01f ? 0.5f : b->valueRel() / sum;
  const float rest = 1.0f - moved->valueRel();
  a->setValueRel(shareA * rest);
  b->setValueRel(shareB * rest);
  // Reads a and b back instead of reusing the computed numbers, so whatever they rounded off goes
  // into the moved slider.
  moved->setValueRel(1.0f - (a->valueRel() + b->valueRel()));
  luminanceUpdated();
}

void HDROptionsWindow::drawLuminanceWheels() {
  const int w = std::max(1, m_pLuminanceColorLabel->width()), h = std::max(1, m_pLuminanceColorLabel->height());
  // The colour wheel never changes: drawn once, its pixels kept.
  if (m_LuminanceWheelPixels.empty()) {
    m_LuminanceWheelPixels.resize(static_cast<size_t>(w) * h);
    MP_UI_DrawColorWheel(m_LuminanceWheelPixels.data(), w, h, w);
    ShowPixels(m_pLuminanceColorLabel, m_LuminanceWheelPixels.data(), w, h);
  }
  // Unlike the colour wheel, this one depends on the sliders and is drawn anew on each call, from
  // the slider values as they stand.
  std::vector<uint32_t> grey(static_cast<size_t>(w) * h);
  MP_UI_DrawColorWheelLuminance(grey.data(), w, h, w, m_pLuminanceRSlider->valueRel(), m_pLuminanceGSlider->valueRel(),
                                m_pLuminanceBSlider->valueRel());
  ShowPixels(m_pLuminanceGrayLabel, grey.data(), w, h);
}

// Shared last step of a preset choice and a slider move: the preview is redrawn before the change
// is reported.
void HDROptionsWindow::luminanceUpdated() {
  drawLuminanceWheels();
  anythingChanged();
}

// Brings the luminance controls in line with the automatic box. In automatic mode the linear
// preset is forced and the manual controls are locked; in manual mode they are released with the
// values they last had.
void HDROptionsWindow::updateLuminanceControls() {
  const bool automatic = m_pLuminanceAutoCheckBox->isChecked();
  if (automatic) {
    m_pLuminancePresetsComboBox->setCurrentIndex(1);
    // Called directly because setCurrentIndex signals nothing when entry 1 is already selected,
    // and sliders moved away from the preset would then keep their values.
    luminancePresetSelected();
  }
  m_pLuminanceAutoPerPixelCheckBox->setEnabled(automatic);
  m_pLuminancePresetsComboBox->setEnabled(!automatic);
  for (HDRSlider *slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
    slider->setEnabledSilently(!automatic);
  m_pLuminanceColorLabel->setEnabled(!automatic);
  m_pLuminanceGrayLabel->setEnabled(!automatic);
}

// Sets both boxes with their signals blocked and then updates the dependent controls once. The
// per-pixel state is kept even when automatic is false; its box is just disabled then.
void HDROptionsWindow::setLuminanceAutoMode(bool automatic, bool perPixel) {
  {
    const QSignalBlocker blockAuto(m_pLuminanceAutoCheckBox);
    const QSignalBlocker blockPixel(m_pLuminanceAutoPerPixelCheckBox);
    m_pLuminanceAutoCheckBox->setChecked(automatic);
    m_pLuminanceAutoPerPixelCheckBox->setChecked(perPixel);
  }
  updateLuminanceControls();
}

// Passes on weights computed by NormalisedWeights from the slider positions, since these need not
// add up to exactly 1, as with the starting values of 33 each. The sliders themselves are not
// changed.
void HDROptionsWindow::applyLuminanceWeights() {
  float r = 0.0f, g = 0.0f, b = 0.0f;
  OptionsPages::NormalisedWeights(m_pLuminanceRSlider->valueRel(), m_pLuminanceGSlider->valueRel(),
                                  m_pLuminanceBSlider->valueRel(), &r, &g, &b);
  MP_UI_SetLuminanceWeights(r, g, b);
}

// Puts given weights on the sliders and applies them at once, using the values read back from the
// sliders. It does not itself redraw the wheels, change the preset entry or call anythingChanged,
// so a caller that needs these has to see to them.
void HDROptionsWindow::setLuminanceWeights(float r, float g, float b) {
  m_pLuminanceRSlider->setValueRel(r);
  m_pLuminanceGSlider->setValueRel(g);
  m_pLuminanceBSlider->setValueRel(b);
  applyLuminanceWeights();
}
