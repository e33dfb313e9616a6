/*
 * Builds the panel of one colour layer and keeps its widgets, its SColorLayerData and the window's
 * pick modes in step. A user action reaches a slot, which changes m_Data or a state flag and then
 * emits SigUpdate with flags that say what must be refreshed. UpdateControls goes the other way
 * and writes data and state back into the widgets. Opening and picking are exclusive across
 * layers, so those paths first ask the owner to close or stop the others and only then set their
 * own flag.
 */
#include "modules/colormodule/color_layer.h"

#include <QtCore/QSettings>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "kit/dialogs.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "kit/spin_boxes.h"
#include "kit/style_sheets.h"
#include "kit/theme_icons.h"
#include "modules/colormodule/base_controls.h"
#include "modules/colormodule/color_controls.h"
#include "modules/colormodule/color_image.h"
#include "modules/colormodule/color_module.h"

namespace ColorModule {

namespace {

// Hue sliders run over 0..359 degrees: a hue h sits at the relative position
// h x 360 / 359.
constexpr float kHueScale = 360.0f / 359.0f;

// Forces a colour component into 0..1, so 1.2 becomes 1 and -0.1 becomes 0. The conversions below
// rely on it before they turn a component into a QColor or a slider position.
float limit01(float v) { return std::clamp(v, 0.0f, 1.0f); }

GUI::CPushButton *toolButton(QWidget *parent, const char *icon, const QString &tip, int side, bool scaled,
                             bool checkable) {
  auto *button = new GUI::CPushButton(parent);
  button->setIcon(ModuleIcon(icon));
  // With scaled set, side is a design size that follows the screen scale; otherwise it is taken as
  // plain pixels, as for the two 14 pixel move buttons.
  const int s = scaled ? ScaleToScreen(side) : side;
  button->setFixedSize(s, s);
  button->setToolTip(WrapTooltip(tip));
  button->setCheckable(checkable);
  return button;
}

// The sliders share the width of the colour image, before that is rounded to an even number, so
// they line up beneath it. Softness runs 0..100 and the contrasts run -100..100.
GUI::CSlider *parameterSlider(QWidget *parent, const QString &title, const QString &left, const QString &right,
                              int min, int max, const QString &gradient, const QString &tip) {
  auto *slider = new GUI::CSlider(parent, title, left, right, QStringLiteral("%"), min, max, 0);
  slider->SetGradient(gradient);
  slider->setFixedWidth(PanelWidth() - ScaleToScreen(58));
  slider->setToolTip(WrapTooltip(tip));
  // The relative default is the middle of the range: 50 on a 0..100 slider, 0 on a -100..100
  // slider.
  slider->SetDefaultValueRel(0.5f);
  slider->SetTracking(false);
  return slider;
}

// Cuts off the fraction instead of rounding, so 0.459 gives 45. UpdateControls uses it both to set
// the sliders and to compare source with destination, so the comparison matches what the sliders
// show.
int percentOf(float v) { return static_cast<int>(std::trunc(100.0f * limit01(v))); }

}  // namespace

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget *parent) : QWidget(parent) {
  // The name must match the #AreaBaseWidget selector in showEvent. Selecting by name keeps the
  // background rule from applying to the child controls.
  setObjectName(QStringLiteral("AreaBaseWidget"));
}

// The style is resolved at show time, not in the constructor, so the background colour is looked
// up again whenever the area appears.
void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent *event) {
  setStyleSheet(GUI::ResolveStyle(QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }")));
  QWidget::showEvent(event);
}

// Build has to run before Clear, because Clear writes to the colour fields and Relayout reaches
// for the tool row and the parameter area.
CColorLayer::CColorLayer(CColorControls *owner) : QWidget(owner), m_pOwner(owner) {
  m_Data.Reset();
  Build();
  Clear();
}

// Deletes the colour image here, while the layer's own members still exist, since the image was
// given a pointer to this layer. Left to Qt's child cleanup it would go only in the QWidget base
// destructor. Deleting a child also takes it off its parent's list, so it is not deleted twice.
CColorLayer::~CColorLayer() {
  delete m_pColorImage;
  m_pColorImage = nullptr;
}

// Creates the widgets once, top to bottom: headline, tool row, parameter area. It sets no layer
// values; those come from UpdateControls. The connections are made last, so nothing done during
// construction reaches a slot.
void CColorLayer::Build() {
  const int areaWidth = PanelWidth() - ScaleToScreen(32);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // Headline row.
  auto *headline = new CNestedAreaBaseWidget(this);
  headline->setFixedWidth(areaWidth);
  auto *row = new QHBoxLayout(headline);
  row->setSpacing(0);
  m_pOpenButton = toolButton(headline, "CM_OpenLayer", tr("tooltip Color Adjust Window Open Layer"), 26, true, true);
  m_pNumberLabel = new QLabel(headline);
  const QFont font(QStringLiteral("Arial"), 10);
  m_pNumberLabel->setFont(font);
  m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The fixed width fits a three-digit number with its dot, so the controls to the right do not
  // shift when the number changes from "9." to "10.".
  m_pNumberLabel->setFixedWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("100.")));
  m_pActiveBox = new GUI::CCheckBox(headline);
  m_pActiveBox->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Layer Active")));
  m_pPickSrcButton = toolButton(headline, "CM_PickFromImage", tr("tooltip Color Adjust Window Pick Source Color"),
                                26, true, true);
  m_pSrcField = new GUI::CColorElement(2, QSize(39, 26), headline);
  auto *arrow = new QLabel(headline);
  arrow->setPixmap(ModuleIcon("CM_Arrow").pixmap(16, 16));
  m_pDstField = new GUI::CColorElement(2, QSize(39, 26), headline);
  m_pPickDstButton = toolButton(headline, "CM_PickColor", tr("tooltip Color Adjust Window Pick Destination Color"),
                                26, true, true);
  m_pRemoveButton = toolButton(headline, "CM_DeleteLayer", tr("tooltip Color Adjust Window Remove Layer"), 26, true,
                               false);
  m_pMoveUpButton = toolButton(headline, "CM_LayerMoveUp", tr("tooltip Color Adjust Window Move Layer Up"), 14,
                               false, false);
  m_pMoveDownButton = toolButton(headline, "CM_LayerMoveDown", tr("tooltip Color Adjust Window Move Layer Down"), 14,
                                 false, false);
  row->addWidget(m_pOpenButton);
  row->addSpacing(10);
  row->addWidget(m_pNumberLabel);
  row->addSpacing(10);
  row->addWidget(m_pActiveBox);
  row->addStretch();
  row->addWidget(m_pPickSrcButton);
  row->addSpacing(2);
  row->addWidget(m_pSrcField);
  row->addSpacing(2);
  row->addWidget(arrow);
  row->addSpacing(2);
  row->addWidget(m_pDstField);
  row->addSpacing(2);
  row->addWidget(m_pPickDstButton);
  row->addStretch();
  row->addWidget(m_pRemoveButton);
  row->addSpacing(8);
  auto *moves = new QVBoxLayout();
  moves->setSpacing(2);
  moves->addStretch();
  moves->addWidget(m_pMoveUpButton);
  moves->addWidget(m_pMoveDownButton);
  moves->addStretch();
  row->addLayout(moves);
  layout->addWidget(headline);

  // Tool row.
  m_pToolRow = new CNestedAreaBaseWidget(this);
  m_pToolRow->setFixedWidth(areaWidth);
  auto *tools = new QHBoxLayout(m_pToolRow);
  // Keeps the style's left and right margins but drops the vertical ones, so the tool row sits
  // tight between headline and parameter area.
  const QMargins m = tools->contentsMargins();
  tools->setContentsMargins(m.left(), 0, m.right(), 0);
  m_pInvertButton = toolButton(m_pToolRow, "CM_Invert", tr("tooltip Color Adjust Window Invert Source Color"), 34,
                               true, true);
  m_pCopyButton = toolButton(m_pToolRow, "CM_Copy", tr("tooltip Color Adjust Window Copy Layer Data"), 34, true,
                             false);
  m_pPasteButton = toolButton(m_pToolRow, "CM_Paste", tr("tooltip Color Adjust Window Paste Layer Data"), 34, true,
                              false);
  m_pShowMaskButton = toolButton(m_pToolRow, "CM_ShowMask_disabled",
                                 tr("tooltip Color Adjust Window Show Modified Mask"), 34, true, true);
  m_pSaveMaskButton = toolButton(m_pToolRow, "CM_SaveMask", tr("tooltip Color Adjust Window Save Modified Mask"), 34,
                                 true, false);
  tools->addWidget(m_pInvertButton);
  tools->addStretch();
  tools->addWidget(m_pCopyButton);
  tools->addWidget(m_pPasteButton);
  tools->addStretch();
  tools->addWidget(m_pShowMaskButton);
  tools->addWidget(m_pSaveMaskButton);
  layout->addWidget(m_pToolRow);

  // Parameter area.
  m_pParameterArea = new CNestedAreaBaseWidget(this);
  m_pParameterArea->setFixedWidth(areaWidth);
  auto *area = new QVBoxLayout(m_pParameterArea);
  area->addSpacing(10);
  auto *title = new QLabel(tr("Parameterbereich"), m_pParameterArea);
  title->setFont(font);
  title->setAlignment(Qt::AlignCenter);
  title->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Parameters Area")));
  area->addWidget(title);
  area->addSpacing(2);
  int side = PanelWidth() - ScaleToScreen(58);
  // The colour image gets an even side length, so that half of it is a whole number of pixels: 401
  // becomes 400.
  if (side % 2 != 0) --side;
  m_pColorImage = new CColorImage(this, side, m_pParameterArea);
  area->addWidget(m_pColorImage, 0, Qt::AlignHCenter);
  area->addSpacing(10);
  m_pSrcHeadline = new CHeadlineButton(m_pParameterArea);
  m_pSrcHeadline->setText(tr("Quell Parameter"));
  m_pSrcHeadline->setIcon(ModuleIcon("CM_SourceShowValues_off"));
  m_pSrcHeadline->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Show Source Base Parameters")));
  area->addWidget(m_pSrcHeadline);
  m_pSrcControls = new CColorBaseControls(0, m_pParameterArea);
  area->addWidget(m_pSrcControls, 0, Qt::AlignHCenter);
  area->addSpacing(10);
  m_pSoftness = parameterSlider(
      m_pParameterArea, tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), 0, 100,
      QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                     "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
                     "stop:0.82 #bfbfbf, stop:1 #3f3f3f"),
      tr("tooltip Color Adjust Window Source Softness"));
  area->addWidget(m_pSoftness, 0, Qt::AlignHCenter);
  area->addSpacing(15);
  m_pDstHeadline = new CHeadlineButton(m_pParameterArea);
  m_pDstHeadline->setText(tr("Ziel Parameter"));
  m_pDstHeadline->setIcon(ModuleIcon("CM_DestParamCopy"));
  m_pDstHeadline->setToolTip(WrapTooltip(tr("tooltip Color Adjust Window Copy Source Parameters To Destination")));
  m_pDstHeadline->setFocusPolicy(Qt::NoFocus);
  area->addWidget(m_pDstHeadline);
  m_pDstControls = new CColorBaseControls(1, m_pParameterArea);
  area->addWidget(m_pDstControls, 0, Qt::AlignHCenter);
  area->addSpacing(15);
  m_pSatContrast = parameterSlider(
      m_pParameterArea, tr("Ziel Sättigungs Kontrast"), QString(), QString(), -100, 100,
      QStringLiteral("stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, stop:0.500 #7fbf7f, "
                     "stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, stop:1.000 #7f7fff"),
      tr("tooltip Color Adjust Window Destination Saturation Contrast"));
  area->addWidget(m_pSatContrast, 0, Qt::AlignHCenter);
  m_pValContrast = parameterSlider(
      m_pParameterArea, tr("Ziel Belichtungs Kontrast"), QString(), QString(), -100, 100,
      QStringLiteral("stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, "
                     "stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf"),
      tr("tooltip Color Adjust Window Destination Value Contrast"));
  area->addWidget(m_pValContrast, 0, Qt::AlignHCenter);
  area->addSpacing(10);
  m_pResetButton = toolButton(m_pParameterArea, "CM_Reset", tr("tooltip Color Adjust Window Reset Color Settings"),
                              34, true, false);
  area->addWidget(m_pResetButton);
  layout->addWidget(m_pParameterArea);

  // The toggled signal also fires when code changes the checked state. OnOpen, the two pick slots
  // and OnLayerActive therefore return early when the new state equals the stored one, which stops
  // a refresh from being handled as a fresh user action.
  connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
  connect(m_pActiveBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
  connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
  connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
  connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
  connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
  connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
  connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
  connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
  connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
  connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
  connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
  connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
  // This button and others on pressed act as the mouse goes down, before the release.
  // OnDstHeadline has to allow for that when its question is refused.
  connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
  connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
  connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
  connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
  connect(m_pSoftness, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
  connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
  connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
  connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
  connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
  connect(m_pSatContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
  connect(m_pValContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
  connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
}

// ---------------------------------------------------------------------------
// State

void CColorLayer::Clear() {
  // These flags must be set before Relayout, which derives the visibility of the areas from
  // m_bOpened.
  m_bOpened = false;
  m_bPickingSrc = false;
  m_bPickingDst = false;
  m_pSrcField->SetColor(Qt::black);
  m_pDstField->SetColor(Qt::black);
  m_Data.Reset();
  Relayout();
}

// Applies the visibility that follows from the state, then drops the cached layout sizes and
// shrinks or grows the layer to its new content. Without that last step a closed layer could keep
// the height it had while open.
void CColorLayer::Relayout() {
  m_pToolRow->setVisible(m_bOpened);
  m_pParameterArea->setVisible(m_bOpened);
  m_pSrcControls->setVisible(m_Data.m_bShowSrcBaseCtrls);
  if (layout() != nullptr) layout()->invalidate();
  adjustSize();
}

// The abort shortcut belongs to the window and is reached through the owner. With no owner or no
// window the call does nothing.
void CColorLayer::SetAbortEnabled(bool on) {
  if (m_pOwner != nullptr && m_pOwner->Window() != nullptr) m_pOwner->Window()->SetAbortShortcutEnabled(on);
}

void CColorLayer::SetDestinationPickMode(bool on) {
  if (m_pOwner != nullptr && m_pOwner->Window() != nullptr) m_pOwner->Window()->SetDestinationPickMode(on);
}

// Ends whichever pick is running and undoes what starting it switched on. An idle layer emits
// nothing. The flag is cleared before the signal, so a listener that asks IsPickingSource or
// IsPickingDestination gets the finished state.
void CColorLayer::StopPicking() {
  if (m_bPickingSrc) {
    SetAbortEnabled(false);
    m_bPickingSrc = false;
    emit SigUpdate(99);
  }
  if (m_bPickingDst) {
    SetAbortEnabled(false);
    m_bPickingDst = false;
    SetDestinationPickMode(false);
    emit SigUpdate(99);
  }
}

void CColorLayer::StartPickingSource() {
  if (m_bPickingSrc) return;
  // Other picks are stopped first, because StopPicking switches the abort shortcut off. Enabling
  // it before this call would let the end of an older pick disable it again.
  if (m_pOwner != nullptr) m_pOwner->StopPickingAll();
  SetAbortEnabled(true);
  m_bPickingSrc = true;
  emit SigUpdate(99);
}

void CColorLayer::StartPickingDestination() {
  if (m_bPickingDst) return;
  if (m_pOwner != nullptr) m_pOwner->StopPickingAll();
  SetAbortEnabled(true);
  m_bPickingDst = true;
  // Set after StopPickingAll for the same reason as the shortcut: ending an earlier destination
  // pick turns this window mode off.
  SetDestinationPickMode(true);
  emit SigUpdate(99);
}

void CColorLayer::Open() {
  if (m_bOpened) return;
  // Must come before m_bOpened is set, or this layer would be among the open ones to be closed.
  if (m_pOwner != nullptr) m_pOwner->CloseAllLayers();
  m_bOpened = true;
  Relayout();
  // 115 is 51 plus 64, and 64 is the flag OnShowModifiedMask sends when the mask is turned on. A
  // layer that opens with its mask showing thus requests the mask as well.
  emit SigUpdate(m_Data.m_bShowModifiedMask ? 115 : 51);
}

// Settings groups count from zero, so index 0 gives "Layer0". A layer without a position (index
// -1) has no group, and LoadSettings takes the empty name as a reason to do nothing.
QString CColorLayer::GroupName() const {
  return m_iIndex < 0 ? QString() : QStringLiteral("Layer%1").arg(m_iIndex);
}

// The shown number counts from one: n = 4 gives "5.". A negative n means the layer's own index,
// and if that is negative too the text is empty.
QString CColorLayer::NumberText(int n) const {
  const int i = n < 0 ? m_iIndex : n;
  return i < 0 ? QString() : QStringLiteral("%1.").arg(i + 1);
}

void CColorLayer::LoadSettings(QSettings &settings) {
  const QString group = GroupName();
  // Without a group the keys would be read from whatever group the caller has open, so the data is
  // left as it is.
  if (group.isEmpty()) return;
  settings.beginGroup(group);
  m_Data.Load(settings);
  settings.endGroup();
}

// Makes the current source colour the one the source sliders return to. UpdateControls hands these
// values to the sliders as their defaults, so the change shows at the next refresh.
void CColorLayer::SetSrcResetValues() {
  m_Data.m_fSrcHueReset = limit01(m_Data.m_fSrcHue);
  m_Data.m_fSrcSatReset = limit01(m_Data.m_fSrcSat);
  m_Data.m_fSrcValReset = limit01(m_Data.m_fSrcVal);
  GUI::LogLine(QStringLiteral("ColorModule::CColorLayer::SetSrcResetValues()"));
}

void CColorLayer::SetDstResetValues() {
  m_Data.m_fDstHueReset = limit01(m_Data.m_fDstHue);
  m_Data.m_fDstSatReset = limit01(m_Data.m_fDstSat);
  m_Data.m_fDstValReset = limit01(m_Data.m_fDstVal);
  GUI::LogLine(QStringLiteral("ColorModule::CColorLayer::SetDstResetValues()"));
}

// ---------------------------------------------------------------------------
// Refresh

void CColorLayer::UpdateColorFields() {
  const QColor src = QColor::fromHsvF(limit01(m_Data.m_fSrcHue), limit01(m_Data.m_fSrcSat), limit01(m_Data.m_fSrcVal));
  const QColor dst = QColor::fromHsvF(limit01(m_Data.m_fDstHue), limit01(m_Data.m_fDstSat), limit01(m_Data.m_fDstVal));
  auto tip = [](const QString &text, const QColor &c) {
    // Each arg call fills the lowest numbered marker left in the text, so red, green and blue go
    // to %1, %2 and %3. A translation has to keep all three markers.
    return WrapTooltip(QStringLiteral("<p style='white-space:pre'>") +
                       text.arg(c.red()).arg(c.green()).arg(c.blue()));
  };
  m_pSrcField->setEnabled(m_Data.m_bActive);
  m_pDstField->setEnabled(m_Data.m_bActive);
  {
    // Signals are blocked for this scope, so that showing the stored colours is not reported as a
    // change of colour.
    const QSignalBlocker a(m_pSrcField), b(m_pDstField);
    m_pSrcField->SetColor(src);
    m_pDstField->SetColor(dst);
  }
  m_pSrcField->setToolTip(tip(tr("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3"), src));
  m_pDstField->setToolTip(tip(tr("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3"), dst));
}

// Writes data and state into the widgets and changes neither. The headline is refreshed even for a
// closed layer; the rest only while it is open, so opening must be followed by a call to this
// method, which the SigUpdate sent by Open and OnOpen asks for.
void CColorLayer::UpdateControls() {
  const bool active = m_Data.m_bActive;
  UpdateColorFields();
  GUI::SetChecked(m_pOpenButton, m_bOpened, true);
  m_pOpenButton->setIcon(ModuleIcon(m_bOpened ? "CM_CloseLayer" : "CM_OpenLayer"));
  m_pNumberLabel->setText(NumberText(-1));
  m_pActiveBox->SetChecked(active, true);
  GUI::SetChecked(m_pPickSrcButton, m_bPickingSrc, true);
  m_pPickDstButton->setEnabled(active);
  GUI::SetChecked(m_pPickDstButton, m_bPickingDst, true);
  const int count = m_pOwner != nullptr ? m_pOwner->LayerCount() : 0;
  // With three layers, index 0 cannot move up and index 2 cannot move down. A layer with index -1
  // can do neither, and std::max keeps the limit at 0 when there is no owner or the list is empty.
  m_pMoveUpButton->setEnabled(m_iIndex > 0);
  m_pMoveDownButton->setEnabled(m_iIndex >= 0 && m_iIndex < std::max(count - 1, 0));
  m_pToolRow->setVisible(m_bOpened);
  m_pParameterArea->setVisible(m_bOpened);
  // Disabling the area also disables the sliders and buttons inside it, so they need no enabling
  // of their own for an inactive layer.
  m_pParameterArea->setEnabled(active);
  if (!m_bOpened) return;

  m_pInvertButton->setEnabled(active);
  GUI::SetChecked(m_pInvertButton, m_Data.m_bInverted, true);
  m_pPasteButton->setEnabled(m_pOwner != nullptr && m_pOwner->IsClipboardFilled());
  m_pShowMaskButton->setEnabled(active);
  GUI::SetChecked(m_pShowMaskButton, m_Data.m_bShowModifiedMask, true);
  m_pShowMaskButton->setIcon(ModuleIcon(m_Data.m_bShowModifiedMask ? "CM_ShowMask" : "CM_ShowMask_disabled"));
  m_pSaveMaskButton->setEnabled(active);

  m_pSrcHeadline->setIcon(
      ModuleIcon(m_Data.m_bShowSrcBaseCtrls ? "CM_SourceShowValues_on" : "CM_SourceShowValues_off"));
  m_pSrcControls->setVisible(m_Data.m_bShowSrcBaseCtrls);

  // A stored hue is a fraction of 360 degrees, while the slider ends at 359. Hue 0.5 goes in as
  // about 0.5014, and that share of 359 is 180 degrees. OnSrcHue and OnDstHue divide by the same
  // factor, so the two directions must be changed together.
  auto setHue = [](GUI::CSlider *s, float h, float reset) {
    s->SetValueRel(limit01(h) * kHueScale, true);
    s->SetDefaultValueRel(limit01(reset) * kHueScale);
  };
  auto setPercent = [](GUI::CSlider *s, float v, float reset) {
    s->SetValue(percentOf(v), true);
    s->SetDefaultValue(percentOf(reset));
  };
  setHue(m_pSrcControls->HueSlider(), m_Data.m_fSrcHue, m_Data.m_fSrcHueReset);
  setPercent(m_pSrcControls->SatSlider(), m_Data.m_fSrcSat, m_Data.m_fSrcSatReset);
  setPercent(m_pSrcControls->ValSlider(), m_Data.m_fSrcVal, m_Data.m_fSrcValReset);
  m_pSoftness->SetValueRel(m_Data.m_fSrcSoftness, true);

  // Copying the source makes sense while the two sides differ as the sliders show them.
  auto degrees = [](float h) { return std::min(359, static_cast<int>(std::lround(360.0f * limit01(h)))); };
  // Compares displayed steps, not raw floats. Saturations 0.501 and 0.509 both show as 50 and
  // count as equal, so tiny differences do not enable the copy button.
  const bool differ = degrees(m_Data.m_fSrcHue) != degrees(m_Data.m_fDstHue) ||
                      percentOf(m_Data.m_fSrcSat) != percentOf(m_Data.m_fDstSat) ||
                      percentOf(m_Data.m_fSrcVal) != percentOf(m_Data.m_fDstVal);
  m_pDstHeadline->setEnabled(differ);

  setHue(m_pDstControls->HueSlider(), m_Data.m_fDstHue, m_Data.m_fDstHueReset);
  setPercent(m_pDstControls->SatSlider(), m_Data.m_fDstSat, m_Data.m_fDstSatReset);
  setPercent(m_pDstControls->ValSlider(), m_Data.m_fDstVal, m_Data.m_fDstValReset);
  m_pSatContrast->SetValueRel(m_Data.m_fDstSatContrast);
  m_pValContrast->SetValueRel(m_Data.m_fDstValContrast);

  // Reset is offered only while the settings differ from those of a freshly constructed
  // SColorLayerData.
  m_pResetButton->setEnabled(!m_Data.EqualSettings(SColorLayerData()));
}

// ---------------------------------------------------------------------------
// Slots

void CColorLayer::OnOpen(bool open) {
  if (open == m_bOpened) return;
  // Runs while m_bOpened is still false, so the call that closes the open layers does not count
  // this one.
  if (open && m_pOwner != nullptr) m_pOwner->CloseAllLayers();
  m_bOpened = open;
  Relayout();
  if (open) emit SigUpdate(m_Data.m_bShowModifiedMask ? 115 : 51);
  else emit SigUpdate(35);
}

// Does by button what StartPickingSource and StopPicking do by call. Starting stops the other
// picks first, including a destination pick of this same layer; the order matters as it does
// there.
void CColorLayer::OnPickSrcColor(bool on) {
  if (on == m_bPickingSrc) return;
  if (on) {
    if (m_pOwner != nullptr) m_pOwner->StopPickingAll();
    SetAbortEnabled(true);
    m_bPickingSrc = true;
  } else {
    SetAbortEnabled(false);
    m_bPickingSrc = false;
  }
  emit SigUpdate(99);
}

void CColorLayer::OnPickDstColor(bool on) {
  if (on == m_bPickingDst) return;
  if (on) {
    if (m_pOwner != nullptr) m_pOwner->StopPickingAll();
    SetAbortEnabled(true);
    m_bPickingDst = true;
  } else {
    SetAbortEnabled(false);
    m_bPickingDst = false;
  }
  // Comes after StopPickingAll, since ending an older destination pick switches the mode off. When
  // the button is released the same line turns the mode off.
  SetDestinationPickMode(on);
  emit SigUpdate(99);
}

void CColorLayer::OnInvert(bool on) {
  m_Data.m_bInverted = on;
  emit SigUpdate(115);
}

// The layer does not know its neighbours, so moving, like removing, only reports the index and
// leaves the change of order to the receiver. The index must therefore be current.
void CColorLayer::OnMoveUp() { emit SigMoveUp(m_iIndex); }

void CColorLayer::OnMoveDown() { emit SigMoveDown(m_iIndex); }

void CColorLayer::OnCopy() {
  if (m_pOwner != nullptr) m_pOwner->SetClipboard(m_Data);
  // No flag is set because this layer's data is unchanged. The signal still matters: the clipboard
  // may have just been filled, and UpdateControls enables the paste button from that.
  emit SigUpdate(0);
}

void CColorLayer::OnPaste() {
  if (m_pOwner == nullptr || !m_pOwner->IsClipboardFilled()) return;
  if (!GUI::SecurityQuery(this, tr("Layer kopieren"), tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?"),
                          tr("Ja"), tr("Nein")))
    return;
  // Replaces the whole data set, including flags such as active and inverted. Index, open state
  // and pick state live outside m_Data and stay as they are.
  m_Data = m_pOwner->Clipboard();
  // Done before the signal, so that whoever redraws in response finds the colour image already
  // told about the replaced data.
  m_pColorImage->ClearGreyReady();
  emit SigUpdate(115);
}

void CColorLayer::OnShowModifiedMask(bool on) {
  m_Data.m_bShowModifiedMask = on;
  emit SigUpdate(on ? 64 : 4);
}

void CColorLayer::OnSaveModifiedMask() { emit SigSaveModifiedMask(); }

// Asks first, then calls ResetColorSettings, not the Reset that Clear uses for the whole data set.
// Refusing leaves the data untouched and sends nothing.
void CColorLayer::OnReset() {
  if (!GUI::SecurityQuery(this, tr("Farbeinstellungen zurücksetzen"),
                          tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein")))
    return;
  m_Data.ResetColorSettings();
  emit SigUpdate(115);
}

void CColorLayer::OnRemove() { emit SigRemoveLayer(m_iIndex); }

void CColorLayer::OnLayerActive(bool on) {
  if (on == m_Data.m_bActive) return;
  m_Data.m_bActive = on;
  // An inactive layer must not go on picking a source colour, so the pick ends here together with
  // its abort shortcut. The single signal below reports both changes, where calling StopPicking
  // would send one of its own.
  if (!on && m_bPickingSrc) {
    SetAbortEnabled(false);
    m_bPickingSrc = false;
  }
  emit SigUpdate(99);
}

void CColorLayer::OnUpdate(uint flags) { emit SigUpdate(flags); }

// The flag is part of m_Data, so the choice travels with the layer's data on copy and paste.
// Relayout adapts the height at once; the headline icon follows with UpdateControls.
void CColorLayer::OnSrcHeadline() {
  m_Data.m_bShowSrcBaseCtrls = !m_Data.m_bShowSrcBaseCtrls;
  Relayout();
  emit SigUpdate(0);
}

// Moves the hue and keeps the selected range around it. SetSource takes the range as offsets from
// the colour, negative below and positive above: with saturation 0.6 and limits 0.4 and 0.9 the
// offsets are -0.2 and 0.3. They are computed from the old data before SetSource runs.
void CColorLayer::OnSrcHue() {
  const float hue = m_pSrcControls->HueSlider()->ValueRel() / kHueScale;
  const float sat = m_Data.m_fSrcSat;
  m_Data.SetSource(hue, sat, m_Data.m_fSrcVal, -m_Data.HueWidthBelow(), m_Data.HueWidthAbove(),
                   -limit01(sat - m_Data.m_fSrcSatMin), limit01(m_Data.m_fSrcSatMax - sat));
  emit SigUpdate(115);
}

// Moves the saturation range as a block: its width stays, but the colour is put in its centre,
// even if it sat off centre before. With limits 0.4 and 0.8, half is 0.2 and the colour may run
// from 0.3 to 0.8, so the range stays within 0.1..1. A slider at 10 gives 0.3.
void CColorLayer::OnSrcSat() {
  const float half = limit01(m_Data.m_fSrcSatMax - m_Data.m_fSrcSatMin) * 0.5f;
  GUI::CSlider *slider = m_pSrcControls->SatSlider();
  const float lo = half + 0.1f;
  // std::clamp requires hi not to be below lo, which a wide range would break. With half at 0.5,
  // lo is 0.6 and 1 - half is 0.5, so hi is raised to 0.6 and the slider can then give only that
  // value.
  const float hi = std::max(lo, 1.0f - half);
  const float s = std::clamp(static_cast<float>(slider->Value()) / 100.0f, lo, hi);
  m_Data.SetSource(m_Data.m_fSrcHue, s, m_Data.m_fSrcVal, -m_Data.HueWidthBelow(), m_Data.HueWidthAbove(), -half,
                   half);
  emit SigUpdate(115);
}

// The value has no range of its own here; the hue and saturation offsets are passed along so that
// SetSource leaves those ranges where they are.
void CColorLayer::OnSrcVal() {
  const float val = static_cast<float>(m_pSrcControls->ValSlider()->Value()) / 100.0f;
  const float sat = m_Data.m_fSrcSat;
  m_Data.SetSource(m_Data.m_fSrcHue, sat, val, -m_Data.HueWidthBelow(), m_Data.HueWidthAbove(),
                   -limit01(sat - m_Data.m_fSrcSatMin), limit01(m_Data.m_fSrcSatMax - sat));
  emit SigUpdate(115);
}

void CColorLayer::OnSrcSoftness() {
  m_Data.m_fSrcSoftness = m_pSoftness->ValueRel();
  emit SigUpdate(115);
}

void CColorLayer::OnDstHeadline() {
  if (!GUI::SecurityQuery(this, tr("Quell Farbe kopieren"), tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?"),
                          tr("Ja"), tr("Nein"))) {
    // The slot runs on pressed, and the question may take the mouse release away from the button.
    // Raising it by hand keeps it from staying down after a refusal.
    m_pDstHeadline->setDown(false);
    return;
  }
  auto copy = [this] {
    m_Data.m_fDstHue = limit01(m_Data.m_fSrcHue);
    m_Data.m_fDstSat = limit01(m_Data.m_fSrcSat);
    m_Data.m_fDstVal = limit01(m_Data.m_fSrcVal);
  };
  // The order decides what the destination sliders reset to. On the first copy the new colour
  // itself becomes the default. Later the old destination is saved first: with destination hue 0.2
  // and source hue 0.6, the hue becomes 0.6 and the reset value 0.2, so the copy can be taken
  // back.
  if (m_Data.m_bDstFirstSet) {
    copy();
    SetDstResetValues();
    m_Data.m_bDstFirstSet = false;
  } else {
    SetDstResetValues();
    copy();
  }
  emit SigUpdate(35);
}

// Destination components carry no range, so they are written directly instead of through a setter
// like SetSource. The destination slots send 99 where the source sliders send 115, which leaves
// out the flag 16.
void CColorLayer::OnDstHue() {
  m_Data.m_fDstHue = limit01(m_pDstControls->HueSlider()->ValueRel() / kHueScale);
  emit SigUpdate(99);
}

void CColorLayer::OnDstSat() {
  m_Data.m_fDstSat = limit01(static_cast<float>(m_pDstControls->SatSlider()->Value()) / 100.0f);
  emit SigUpdate(99);
}

void CColorLayer::OnDstVal() {
  m_Data.m_fDstVal = limit01(static_cast<float>(m_pDstControls->ValSlider()->Value()) / 100.0f);
  emit SigUpdate(99);
}

void CColorLayer::OnDstSatContrast() {
  // The relative position is stored, not the percentage: the middle of the -100..100 slider, shown
  // as 0, is kept as 0.5. UpdateControls returns it with SetValueRel, so both sides use the same
  // scale.
  m_Data.m_fDstSatContrast = m_pSatContrast->ValueRel();
  emit SigUpdate(99);
}

void CColorLayer::OnDstValContrast() {
  m_Data.m_fDstValContrast = m_pValContrast->ValueRel();
  emit SigUpdate(99);
}

}  // namespace ColorModule
