/*
 * Builds the collapsible panel for the real-time switch, the eight overlay tints and the
 * black-or-white pickable tint, and keeps their three values. A click runs a slot that stores the
 * new value and emits SigUpdate, so the values and not the widgets are what Save writes and the
 * colour getters read. The other direction goes through UpdateControls, which copies the values
 * back into the buttons. Reset calls it itself, whereas Load changes just the values and leaves
 * that call to its caller.
 */
#include "modules/colormodule/display_controls.h"

#include <QtCore/QSettings>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "kit/collapsible.h"
#include "kit/screen_scale.h"
#include "kit/theme_icons.h"
#include "modules/colormodule/color_module.h"

namespace ColorModule {

namespace {

// The components are 0..255 and serve both as the swatch and as the overlay tint; icon is the name
// looked up in the theme.
struct SMaskColor {
  int r, g, b;
  const char *icon;
};

// The position in this table is the button id, the value of m_iMMColor and the number stored in
// project files. Reordering the entries would therefore change the colour of saved projects.
constexpr SMaskColor kMaskColorTable[CDisplayControls::kMaskColors] = {
    {255, 255, 255, "Farbfilter_weiss"}, {255, 32, 32, "Farbfilter_rot"},    {255, 165, 32, "Farbfilter_orange"},
    {224, 224, 32, "Farbfilter_gelb"},   {32, 192, 32, "Farbfilter_grun"},   {48, 224, 224, "Farbfilter_cyan"},
    {64, 64, 255, "Farbfilter_blau"},    {192, 32, 192, "Farbfilter_violett"},
};

// A small swatch of the overlay colour stands in where the theme has no icon.
QIcon swatch(const SMaskColor &c) {
  const QIcon themed = GUI::ThemeIcon(c.icon);
  if (!themed.isNull()) return themed;
  QPixmap pixmap(16, 16);
  pixmap.fill(QColor(c.r, c.g, c.b));
  return QIcon(pixmap);
}

// A colour choice read from a project file: a number is rounded and clamped
// to 0..last; a missing value, text or NaN keeps the current choice.
int ReadChoice(const QVariant &value, int current, int last) {
  if (!value.isValid()) return current;
  bool ok = false;
  // Text that is no number clears ok. The finite test is still needed, because NaN passes through
  // a clamp unchanged and infinity would otherwise be taken as a real choice.
  const double v = value.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return current;
  // Clamping comes before rounding, so a huge number cannot overflow the conversion to int. With
  // last = 7, 2.5 becomes 3, 9 becomes 7 and -4 becomes 0.
  return static_cast<int>(std::lround(std::clamp(v, 0.0, static_cast<double>(last))));
}

}  // namespace

CDisplayControls::CDisplayControls(CColorModule *window) : CControlBase(window, false, window) {
  setFixedWidth(PanelWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pSection = new HDRCollapsible(this);
  m_pSection->SetTitle(tr("Color Adjust Window Display Controls Title"));
  m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
  m_pSection->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Display Controls")));
  layout->addWidget(m_pSection);

  auto *content = new QWidget(this);
  content->setAttribute(Qt::WA_TranslucentBackground);
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->addSpacing(6);
  auto *row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  column->addLayout(row);

  m_pRealtimeButton = new GUI::CPushButton(content);
  m_pRealtimeButton->SetTag(1);
  m_pRealtimeButton->setFixedSize(ScaleToScreen(34), ScaleToScreen(34));
  m_pRealtimeButton->setCheckable(true);
  m_pRealtimeButton->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Realtime Update")));
  row->addWidget(m_pRealtimeButton, 0, Qt::AlignLeft);
  row->addStretch();
  auto *colours = new QHBoxLayout();
  colours->setSpacing(4);
  m_pGroup = new GUI::CButtonGroup(false, this);
  for (int i = 0; i < kMaskColors; ++i) {
    auto *button = new GUI::CPushButton(content);
    button->SetTag(0);
    button->setFixedSize(ScaleToScreen(22), ScaleToScreen(22));
    button->setIcon(swatch(kMaskColorTable[i]));
    button->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Modified Mask Color")));
    button->setCheckable(true);
    // The id is the table index, which OnMMColorChanged receives and stores unchanged.
    m_pGroup->AddButton(button, i);
    colours->addWidget(button, 0, Qt::AlignHCenter);
    m_pMMButtons[i] = button;
  }
  row->addLayout(colours);
  row->addStretch();
  m_pPMButton = new GUI::CPushButton(content);
  m_pPMButton->SetTag(1);
  m_pPMButton->setFixedSize(ScaleToScreen(34), ScaleToScreen(34));
  m_pPMButton->setIcon(ModuleIcon("CM_PickMaskColor"));
  m_pPMButton->setCheckable(true);
  m_pPMButton->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Pickable Mask Color")));
  row->addWidget(m_pPMButton, 0, Qt::AlignRight);
  m_pSection->AddWidget(content, true, true);
  m_pSection->SetOpened(false);

  connect(m_pRealtimeButton, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
  connect(m_pGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CDisplayControls::OnMMColorChanged);
  connect(m_pPMButton, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);
  // This has to come last, as it reaches into the section, the group and both outer buttons.
  Reset();
}

GUI::CPushButton *CDisplayControls::MaskColorButton(int index) const {
  return index >= 0 && index < kMaskColors ? m_pMMButtons[index] : nullptr;
}

QColor CDisplayControls::ModifiedMaskColorOf(int index) {
  // White is also entry 0, so an unknown index looks like the default choice.
  if (index < 0 || index >= kMaskColors) return {255, 255, 255};
  return {kMaskColorTable[index].r, kMaskColorTable[index].g, kMaskColorTable[index].b};
}

QColor CDisplayControls::PickableMaskColor() const { return m_iPMColor == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0); }

void CDisplayControls::Reset() {
  m_bRealtimeUpdate = true;
  m_iMMColor = 0;
  m_iPMColor = 0;
  m_pSection->SetOpened(false);
  UpdateControls();
}

void CDisplayControls::UpdateControls() {
  GUI::SetChecked(m_pRealtimeButton, m_bRealtimeUpdate, true);
  m_pRealtimeButton->setIcon(ModuleIcon(m_bRealtimeUpdate ? "CM_Realtime_on" : "CM_Realtime_off"));
  // m_iMMColor is a public field and can hold any number; one outside the table leaves the group's
  // selection as it was.
  if (m_iMMColor >= 0 && m_iMMColor < kMaskColors) m_pGroup->SetCurrent(m_iMMColor, true);
  GUI::SetChecked(m_pPMButton, m_iPMColor == 1, true);
}

void CDisplayControls::Save(QSettings &settings) const {
  settings.beginGroup(QStringLiteral("DisplayControls"));
  settings.setValue(QStringLiteral("m_bRealtimeUpdate"), m_bRealtimeUpdate);
  settings.setValue(QStringLiteral("m_iMMColor"), m_iMMColor);
  settings.setValue(QStringLiteral("m_iPMColor"), m_iPMColor);
  // The settings object belongs to the caller. Without this, its next keys would land inside this
  // group.
  settings.endGroup();
}

void CDisplayControls::Load(QSettings &settings) {
  settings.beginGroup(QStringLiteral("DisplayControls"));
  m_bRealtimeUpdate = settings.value(QStringLiteral("m_bRealtimeUpdate"), m_bRealtimeUpdate).toBool();
  // No default is passed here: a missing key yields an invalid QVariant, which ReadChoice turns
  // into the current value.
  m_iMMColor = ReadChoice(settings.value(QStringLiteral("m_iMMColor")), m_iMMColor, kMaskColors - 1);
  m_iPMColor = ReadChoice(settings.value(QStringLiteral("m_iPMColor")), m_iPMColor, 1);
  settings.endGroup();
}

void CDisplayControls::OnRealtimeUpdate(bool on) {
  m_bRealtimeUpdate = on;
  // CImage::Update reads flags of 0 as nothing to recalculate or rebuild.
  emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int index) {
  // Pressing the colour that is already current must not cost a rebuild of the overlay.
  if (index == m_iMMColor) return;
  m_iMMColor = index;
  // In CImage::Update, 64 rebuilds the picture and the overlay without the recalculation that bit
  // 1 asks for.
  emit SigUpdate(64);
}

void CDisplayControls::OnPMColorChanged(bool checked) {
  const int value = checked ? 1 : 0;
  if (value == m_iPMColor) return;
  m_iPMColor = value;
  emit SigUpdate(64);
}

}  // namespace ColorModule
