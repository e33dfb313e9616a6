/*
 * Builds the view options and the recording-data fields at the top of the right-hand column. The
 * options work in a circle: a slider or the button changes the preview image or the mode flag,
 * SigUpdate asks the window for a refresh, and UpdateControls reads the state back into the
 * widgets. Zoom and brightness are held by the image, the sliders only mirror them. The recording
 * data goes one way, from the master exposure through static text helpers into the labels. Both
 * areas reach the window through CRawModule::Instance() and accept null.
 */
#include "modules/raw/raw_module_areas.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_image.h"

namespace {

// The markup makes Qt take the tip as rich text, which it wraps into several lines; a long plain
// text would stay on one line.
QString wrappedToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The single-precision value just below 0.8.
constexpr float kBrightnessSpan = 0.79999995f;

void setUpArea(HDRCollapsible *area, const QString &title) {
  area->setFixedWidth(RawModuleColumnWidth());
  area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  area->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
  area->SetTitle(title);
}

GUI::CSlider *viewSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
                         const QString &gradient, float reset, const QString &toolTip) {
  auto *slider = new GUI::CSlider(parent, title, minText, maxText);
  slider->SetGradient(gradient);
  slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
  slider->SetDefaultValueRel(reset);
  slider->SetValueRel(reset, true);
  slider->SetTracking(true);
  slider->setToolTip(wrappedToolTip(toolTip));
  return slider;
}

void setTextIfChanged(QLabel *label, const QString &text) {
  if (label->text() != text) label->setText(text);
}

}  // namespace

int RawModuleColumnWidth() { return 370 + RawModuleColumnExtra(); }

QWidget *CreateRawAreaContent(HDRCollapsible *area) {
  auto *content = new QWidget(area);
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  content->setAttribute(Qt::WA_TranslucentBackground);
  auto *layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addSpacing(ScaleToScreen(26) / 4);
  area->AddWidget(content, true, true);
  return content;
}

// ---------------------------------------------------------------------------
// Options

CRawModuleOptionsAera::CRawModuleOptionsAera(QWidget *window) : HDRCollapsible(window) {
  setUpArea(this, tr("Optionen"));
  QWidget *content = CreateRawAreaContent(this);
  // The cast holds because CreateRawAreaContent gives the widget a QVBoxLayout; with another
  // layout there it would be undefined behaviour.
  auto *layout = static_cast<QVBoxLayout *>(content->layout());

  auto *first = new QHBoxLayout();
  first->addSpacing(2);
  layout->addLayout(first);
  // The button gets no icon here; UpdateControls sets the one that matches the mode.
  m_pPreviewMode = new GUI::CPushButton(content);
  m_pPreviewMode->setFixedSize(ScaleToScreen(26), ScaleToScreen(26));
  m_pPreviewMode->setCheckable(true);
  m_pPreviewMode->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Preview Mode")));
  first->addWidget(m_pPreviewMode, 0, Qt::AlignLeft | Qt::AlignVCenter);
  connect(m_pPreviewMode, &QAbstractButton::toggled, this, &CRawModuleOptionsAera::OnPreviewModeEnable);
  first->addSpacing(6);
  m_pZoom = viewSlider(content, tr("Zoom"), tr("-"), tr("+"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), 0.0f,
                       tr("tooltip Raw Adjust Window Zoom"));
  first->addWidget(m_pZoom);
  connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);

  auto *second = new QHBoxLayout();
  second->addSpacing(2);
  layout->addLayout(second);
  m_pBrightness = viewSlider(content, tr("Helligkeit"), tr("-"), tr("+"), QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), 0.5f,
                             tr("tooltip Raw Adjust Window Brightness"));
  second->addWidget(m_pBrightness);
  connect(m_pBrightness, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
  layout->addSpacing(2);
}

// The position is spread evenly over a base b of 0.6 to 1.4, which is squared below 1 and raised
// to the fourth power from 1 on. Position 0.25 gives b = 0.8 and a factor of 0.64; 0.75 gives b =
// 1.2 and about 2.07. Both powers meet at 1, so the middle has no jump. Positions outside 0..1 end
// at the factors for 0.6 and 1.4.
float CRawModuleOptionsAera::BrightnessFromSlider(float x) {
  const float b = 0.6f + kBrightnessSpan * x;
  if (b < 0.6f) return 0.6f * 0.6f;
  if (b > 1.4f) return 1.4f * 1.4f * 1.4f * 1.4f;
  if (b >= 1.0f) return b * b * b * b;
  return b * b;
}

// The factor itself tells which power to undo, since only bases from 1 on give factors from 1 on.
// A factor of 0.64 has the root 0.8 and returns to position 0.25. Factors beyond the range stay at
// the slider's ends.
float CRawModuleOptionsAera::SliderFromBrightness(float f) {
  const float e = f >= 1.0f ? 0.25f : 0.5f;
  return std::clamp((std::pow(f, e) - 0.6f) / kBrightnessSpan, 0.0f, 1.0f);
}

// The flag is stored before the signals go out, so a receiver asking IsPreviewMode() already gets
// the new mode. 5 is 1 + 4: the preview is developed anew and the controls are reloaded, while the
// thumbnails are left alone.
void CRawModuleOptionsAera::OnPreviewModeEnable(bool on) {
  m_bPreviewMode = on;
  emit SigResetZoom();
  emit SigUpdate(5);
}

// Only the view changes, so bit 1 is left out: the preview repaints its present result without
// developing it again.
void CRawModuleOptionsAera::OnZoom() {
  CRawModule *window = CRawModule::Instance();
  if (window != nullptr && window->Image() != nullptr) window->Image()->SetZoomRel(m_pZoom->ValueRel());
  emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness() {
  CRawModule *window = CRawModule::Instance();
  if (window != nullptr && window->Image() != nullptr)
    window->Image()->SetBrightness(BrightnessFromSlider(m_pBrightness->ValueRel()));
  emit SigUpdate(4);
}

void CRawModuleOptionsAera::UpdateControls() {
  // SetPreviewMode changes only the flag, so the button catches up here. Its signals are blocked
  // meanwhile, because toggled would call OnPreviewModeEnable, which resets the zoom and develops
  // the preview again.
  if (m_pPreviewMode->isChecked() != m_bPreviewMode) {
    const bool blocked = m_pPreviewMode->blockSignals(true);
    m_pPreviewMode->setChecked(m_bPreviewMode);
    m_pPreviewMode->blockSignals(blocked);
  }
  m_pPreviewMode->setIcon(
      QIcon::fromTheme(m_bPreviewMode ? QStringLiteral("RAWPreviewMode") : QStringLiteral("RAWPreviewMode_off")));
  CRawModule *window = CRawModule::Instance();
  CRawModuleImage *image = window != nullptr ? window->Image() : nullptr;
  if (image == nullptr) return;
  m_pZoom->SetValueRel(image->ZoomRel(), true);
  const QRectF inner = image->InnerRectF();
  // The picture's own size: its result may be developed smaller.
  const QSizeF shown = image->PixmapRectF().isEmpty() ? QSizeF() : QSizeF(image->PictureSize());
  bool zoomable = inner.width() > 0.0 && inner.height() > 0.0 && shown.width() > 0.0 && shown.height() > 0.0;
  if (zoomable) {
    // `fit` is the scale at which the whole picture just fits the inner area: 1200x800 for a
    // 6000x4000 picture gives 0.2. The slider is enabled only while three quarters of the largest
    // zoom factor exceed it, so a very small picture cannot be zoomed.
    const float fit = std::min(static_cast<float>(inner.width() / shown.width()),
                               static_cast<float>(inner.height() / shown.height()));
    zoomable = 0.75f * GUI::ZoomFactorMax() > fit;
  }
  m_pZoom->SetEnabled(zoomable);
  m_pBrightness->SetValueRel(SliderFromBrightness(image->Brightness()), true);
}

// ---------------------------------------------------------------------------
// Information

CRawModuleInformationAera::CRawModuleInformationAera(QWidget *window) : HDRCollapsible(window), m_pWindow(window) {
  setUpArea(this, tr("Aufnahmedaten"));
  QWidget *content = CreateRawAreaContent(this);
  auto *inner = new QWidget(content);
  inner->setAttribute(Qt::WA_TranslucentBackground);
  inner->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  content->layout()->addWidget(inner);
  auto *column = new QVBoxLayout(inner);
  column->setContentsMargins(0, 0, 0, 0);
  column->addSpacing(10);
  auto *first = new QHBoxLayout();
  column->addLayout(first);
  column->addSpacing(10);
  auto *second = new QHBoxLayout();
  column->addLayout(second);
  m_pResolution = new QLabel(QStringLiteral("___EMPTY___"), inner);
  m_pResolution->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  m_pResolution->setAlignment(Qt::AlignLeft);
  first->addWidget(m_pResolution, 0, Qt::AlignHCenter);
  const QString tips[] = {tr("tooltip CRawModuleInformationAera Exif FNumber"),
                          tr("tooltip CRawModuleInformationAera Exif ExposureTime"),
                          tr("tooltip CRawModuleInformationAera Exif FocalLength"),
                          tr("tooltip CRawModuleInformationAera Exif ISOSpeedRatings")};
  // Addresses of the members, so that one loop can fill all four; the order must match `tips`.
  QLabel **labels[] = {&m_pFNumber, &m_pExposureTime, &m_pFocalLength, &m_pIso};
  for (int i = 0; i < 4; ++i) {
    auto *label = new QLabel(QStringLiteral("___EMPTY___"), inner);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    label->setAlignment(Qt::AlignHCenter);
    label->setToolTip(wrappedToolTip(tips[i]));
    second->addWidget(label);
    *labels[i] = label;
  }
}

QString CRawModuleInformationAera::ResolutionText(int width, int height) {
  // Both sides are converted before multiplying, so the product cannot overflow an int. Small
  // pictures get more decimals instead of a zero: 60x50 is 0.003 MP, which two decimals round to 0
  // and three keep.
  const float megapixels = static_cast<float>(height) * static_cast<float>(width) / 1000000.0f;
  float shown = Helper::RoundToDecimals(megapixels, 2);
  if (shown == 0.0f) shown = Helper::RoundToDecimals(megapixels, 3);
  if (shown == 0.0f) shown = Helper::RoundToDecimals(megapixels, 4);
  return tr("Resolution: %1x%2 Pixel (%3 MP)").arg(width).arg(height).arg(shown, 0, 'g');
}

QString CRawModuleInformationAera::ExposureTimeText(float seconds) {
  // Written as a negation so that NaN also ends in dashes; zero never reaches the division below.
  if (!(seconds > 0.0f)) return QStringLiteral("---");
  if (seconds >= 1.0f) return QStringLiteral("%1 sec").arg(seconds, 0, 'g');
  // Below one second the text is a fraction whose denominator is cut to its leading digits by
  // integer division: 1/8192 s gives 8192 / 100 * 100 = 8100. Below 100 it stays as rounded, so
  // 1/60 s remains 1/60 sec.
  int n = Helper::RoundToInt(1.0f / seconds);
  if (n >= 100000)
    n = n / 10000 * 10000;
  else if (n >= 10000)
    n = n / 1000 * 1000;
  else if (n >= 1000)
    n = n / 100 * 100;
  else if (n >= 100)
    n = n / 10 * 10;
  return QStringLiteral("1/%1 sec").arg(n);
}

QString CRawModuleInformationAera::FocalLengthText(const QString &focalLength) {
  if (focalLength.isEmpty()) return QStringLiteral("---");
  return QString(focalLength).remove(QStringLiteral(".0"));
}

QString CRawModuleInformationAera::IsoText(int iso) {
  return iso > 0 ? QStringLiteral("ISO %1").arg(iso) : QStringLiteral("---");
}

void CRawModuleInformationAera::UpdateInfoField() {
  GUI::LogLine(QStringLiteral("CRawModuleInformationAera::UpdateInfoField()"));
  CRawModule *window = CRawModule::Instance();
  CExposureSeries *series = window != nullptr ? window->CurrentSeries() : nullptr;
  const CExposure *master = series != nullptr ? series->MasterExposure : nullptr;
  // Without a master image the fields keep their dashes.
  if (master == nullptr) {
    for (QLabel *label : {m_pFNumber, m_pExposureTime, m_pFocalLength, m_pIso})
      setTextIfChanged(label, QStringLiteral("---"));
    return;
  }
  setTextIfChanged(m_pResolution, ResolutionText(master->Width, master->Height));
  setTextIfChanged(m_pFNumber, master->FNumber.isEmpty() ? QStringLiteral("---") : master->FNumber);
  setTextIfChanged(m_pExposureTime, ExposureTimeText(master->ExposureSeconds));
  setTextIfChanged(m_pFocalLength, FocalLengthText(master->FocalLength));
  setTextIfChanged(m_pIso, IsoText(master->ISO));
}
