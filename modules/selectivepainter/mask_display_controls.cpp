#include "kit/style_sheets.h"
#include "modules/selectivepainter/mask_display_controls.h"

#include <QtCore/QSettings>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QShortcut>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "kit/theme_icons.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter_widgets.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/viewers/shortcut_settings.h"

namespace {

struct SColorEntry {
  const char *icon;
  QRgb rgb;
};
const SColorEntry kColors[CSePa_MaskDisplayControls::ColorCount] = {
    {"Farbfilter_weiss", qRgb(255, 255, 255)}, {"Farbfilter_rot", qRgb(255, 32, 32)},
    {"Farbfilter_orange", qRgb(255, 165, 32)}, {"Farbfilter_gelb", qRgb(224, 224, 32)},
    {"Farbfilter_grun", qRgb(32, 192, 32)},    {"Farbfilter_cyan", qRgb(48, 224, 224)},
    {"Farbfilter_blau", qRgb(64, 64, 255)},    {"Farbfilter_violett", qRgb(192, 32, 192)},
};

const QString kGroup = QStringLiteral("MaskDisplayControls");

// A round swatch of the colour stands in until the theme has the picture.
QIcon ColorIcon(int index) {
  QIcon icon = GUI::ThemeIcon(kColors[index].icon);
  if (!icon.isNull() && !icon.availableSizes().isEmpty()) return icon;
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(60, 60, 60));
  painter.setBrush(QColor(kColors[index].rgb));
  painter.drawEllipse(QRectF(5.5, 5.5, 21.0, 21.0));
  return QIcon(pixmap);
}

}  // namespace

int CSePa_MaskDisplayControls::OpacitySliderWidth() {
  return SePa_PanelWidth() - ScaleToScreen(20) - ScaleToScreen(4);
}

QColor CSePa_MaskDisplayControls::ColorOf(int index) {
  if (index < 0 || index >= ColorCount) return QColor(Qt::white);
  return QColor(kColors[index].rgb);
}

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter *window) : CSePa_ControlBase(window) {
  setFixedWidth(SePa_PanelWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto *layout = new QVBoxLayout(this);

  m_pOpacity = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
  m_pOpacity->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  m_pOpacity->setFixedWidth(OpacitySliderWidth());
  m_pOpacity->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Mask Opacity")));
  m_pOpacity->SetDefaultValueRel(0.5f);
  m_pOpacity->SetTracking(true);
  layout->addWidget(m_pOpacity, 0, Qt::AlignHCenter);
  connect(m_pOpacity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);

  layout->addSpacing(4);
  auto *row = new QHBoxLayout();
  row->addStretch();
  m_pColorGroup = new QButtonGroup(this);
  m_pColorGroup->setExclusive(true);
  for (int i = 0; i < ColorCount; ++i) {
    auto *button = new GUI::CPushButton(this);
    button->setFixedSize(ScaleToScreen(22), ScaleToScreen(22));
    button->setCheckable(true);
    button->setIcon(ColorIcon(i));
    button->setToolTip(SePa_Tooltip(tr("tooltip Selective Painter Window Mask Color")));
    m_pColorGroup->addButton(button, i);
    m_ColorButtons[static_cast<size_t>(i)] = button;
    row->addWidget(button, 0, Qt::AlignHCenter);
  }
  row->addStretch();
  layout->addLayout(row);
  connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);

  Reset();
}

void CSePa_MaskDisplayControls::Reset() {
  m_fMaskOpacity = DefaultOpacity;
  m_fOverwrite = 0.0f;
  m_bOverwrite = false;
  m_iMaskColor = DefaultColor;
  m_ColorButtons[DefaultColor]->setChecked(true);
  ApplyColor();
}

void CSePa_MaskDisplayControls::ApplyColor() {
  if (CSePa_MaskContainer *masks = Window()->Masks()) masks->SetOverlayColor(MaskColor());
}

void CSePa_MaskDisplayControls::OnMaskOpacity() {
  m_fMaskOpacity = std::clamp(m_pOpacity->ValueRel(), 0.0f, 1.0f);
  emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::Overwrite(float value) {
  if (m_bOverwrite && std::fabs(m_fOverwrite - value) < 1.1920929e-6f) {
    m_bOverwrite = false;
  } else {
    m_bOverwrite = true;
    m_fOverwrite = value;
  }
  emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin() {
  GUI::LogLine(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): "));
  Overwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax() {
  GUI::LogLine(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): "));
  Overwrite(1.0f);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int id) {
  if (id == m_iMaskColor) return;
  m_iMaskColor = id;
  ApplyColor();
  if (CSePa_MaskContainer *masks = Window()->Masks()) masks->RefreshSelectedMaskOverlay();
  emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::Update() {
  m_pOpacity->SetValueRel(m_fMaskOpacity, true);
  m_pOpacity->SetEnabled(!m_bOverwrite);
  UpdateOpacityGroove();
}

void CSePa_MaskDisplayControls::UpdateOpacityGroove() {
  const QColor c = MaskColor();
  m_pOpacity->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd")
                              .replace(QStringLiteral("ColorEnd"),
                                       GUI::ScaledColorHex(c.red(), c.green(), c.blue(), 0.75f)));
}

void CSePa_MaskDisplayControls::InitShortcuts(ShortcutSettings *settings) {
  if (settings == nullptr) return;
  delete m_pMinShortcut;
  delete m_pMaxShortcut;
  m_pMinShortcut = settings->createShortcut(this, QStringLiteral("toggleMaskOpacity"), ShortcutSettings::eAS_WRITTEN);
  if (m_pMinShortcut != nullptr)
    connect(m_pMinShortcut, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
  m_pMaxShortcut = settings->createShortcut(this, QStringLiteral("toggleMaskOpacity"), ShortcutSettings::eSHIFT);
  if (m_pMaxShortcut != nullptr)
    connect(m_pMaxShortcut, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

void CSePa_MaskDisplayControls::tSave(QSettings *settings) const {
  GUI::LogLine(QStringLiteral("CSePa_MaskDisplayControls::tSave()"));
  settings->beginGroup(kGroup);
  settings->setValue(QStringLiteral("m_fMaskOpacity"), static_cast<double>(m_fMaskOpacity));
  settings->setValue(QStringLiteral("m_iMaskColor"), m_iMaskColor);
  settings->endGroup();
}

void CSePa_MaskDisplayControls::tLoad(QSettings *settings) {
  GUI::LogLine(QStringLiteral("CSePa_MaskDisplayControls::tLoad()"));
  settings->beginGroup(kGroup);
  bool ok = false;
  const float opacity = settings->value(QStringLiteral("m_fMaskOpacity"), m_fMaskOpacity).toFloat(&ok);
  if (ok && !std::isnan(opacity)) m_fMaskOpacity = std::clamp(opacity, 0.0f, 1.0f);
  const int color = settings->value(QStringLiteral("m_iMaskColor"), m_iMaskColor).toInt(&ok);
  if (ok) m_iMaskColor = std::clamp(color, 0, ColorCount - 1);
  settings->endGroup();
  m_ColorButtons[static_cast<size_t>(m_iMaskColor)]->setChecked(true);
  ApplyColor();
}
