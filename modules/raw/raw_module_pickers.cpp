/*
 * Builds three custom rows of the RAW panel, each joining its own buttons with sliders or spin
 * boxes and turning their changes into signals. The colour and rotation rows let the panel create
 * their numeric controls and look them up again by item number, so those values stay with the
 * panel's controls. The angle switch and the grid values live in fields here. User actions write
 * such a field and emit an update, ResetControl writes the fields without a signal, and
 * UpdateControl brings the widgets back in line with them. Buttons are moved with signals blocked,
 * so that a refresh is not taken for a click.
 */
#include "modules/raw/raw_module_pickers.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "kit/spin_boxes.h"
#include "kit/style_sheets.h"
#include "modules/raw/raw_module_controls.h"
#include "services/helper_services.h"

namespace {

// The same number creates the slider and finds it again in OnSetRotate, so both uses have to stay
// in step.
constexpr int kRotationSliderItem = 75;

// The markup makes Qt treat the tooltip as rich text, which wraps long lines. The text goes in
// unescaped, so markup inside a translation takes effect too.
QString wrappedToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QHBoxLayout *tightRow() {
  auto *row = new QHBoxLayout();
  row->setSpacing(0);
  row->setContentsMargins(0, 0, 0, 0);
  return row;
}

// A horizontal gap for a row whose layout spacing is zero. The width is taken as given, without
// ScaleToScreen, and the zero height keeps the gap from making the row taller.
QWidget *blank(QWidget *parent, int width) {
  auto *widget = new QWidget(parent);
  widget->setFixedSize(width, 0);
  return widget;
}

GUI::CPushButton *iconButton(QWidget *parent, const char *icon, const QString &toolTip, bool checkable) {
  auto *button = new GUI::CPushButton(parent);
  button->setFlat(true);
  button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
  button->setFixedSize(ScaleToScreen(26), ScaleToScreen(26));
  button->setToolTip(wrappedToolTip(toolTip));
  button->setCheckable(checkable);
  button->setChecked(false);
  return button;
}

// Moves a button without running the slots on its toggled signal; otherwise a refresh would come
// back as a user action. The earlier blocking state is restored instead of simply unblocking, so a
// caller that had already blocked the button keeps it blocked.
void setCheckedSilently(QAbstractButton *button, bool on) {
  if (button->isChecked() == on) return;
  const bool blocked = button->blockSignals(true);
  button->setChecked(on);
  button->blockSignals(blocked);
}

}  // namespace

// ---------------------------------------------------------------------------
// Colour picker

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls *panel, int group,
                                             const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(panel, group, desc), m_pPanel(panel) {
  QHBoxLayout *row = tightRow();
  setLayout(row);
  row->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
  m_pPipette = iconButton(this, "Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
  row->addWidget(m_pPipette, 0, Qt::AlignRight);
  connect(m_pPipette, &QAbstractButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
  row->addWidget(blank(this, 22), 0, Qt::AlignRight);
  m_pReset = iconButton(this, "Reset", tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
  row->addWidget(m_pReset, 0, Qt::AlignRight);
  connect(m_pReset, &QAbstractButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
  row->addWidget(blank(this, 10), 0, Qt::AlignRight);
  for (int item : {1, 2, 3}) {
    CRawModuleSpinBox *box = panel->CreateSpinBox(item, group);
    // The panel may supply no box for an item. The row is then built without it, and the later
    // lookups through SpinBox() have to cope with the gap as well.
    if (box == nullptr) continue;
    box->setParent(this);
    row->addWidget(box, 0, Qt::AlignRight);
    connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
  }
  row->addWidget(blank(this, 5), 0, Qt::AlignRight);
  m_pSwatch = new QLabel(this);
  m_pSwatch->setFixedSize(ScaleToScreen(20), ScaleToScreen(20));
  m_pSwatch->setScaledContents(true);
  m_pSwatch->setStyleSheet(GUI::ResolveStyle(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
  m_SwatchPixmap = QPixmap(4, 4);
  m_SwatchPixmap.fill(Qt::black);
  m_pSwatch->setPixmap(m_SwatchPixmap);
  // Matches the black pixmap above. UpdateControl compares against this field, so the two must
  // start equal or the first black colour would be handled wrongly.
  m_Colour = QColor(Qt::black);
  row->addWidget(m_pSwatch, 0, Qt::AlignRight);
  setTabOrder(m_pReset, m_pPipette);
}

// Yields null both when the panel has no such item and when the item is another kind of control,
// so each caller tests the result.
CRawModuleSpinBox *CRawModuleColorPicker::SpinBox(int item) const {
  return dynamic_cast<CRawModuleSpinBox *>(m_pPanel->FindControl(item));
}

void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleColorPicker::OnPickColor(bool on) {
  // After a click the button already has this state and the call does nothing. When the panel
  // calls the slot, the button moves here with signals blocked, so the slot is not entered a
  // second time.
  setCheckedSilently(m_pPipette, on);
  // Only the button's own toggle starts or ends picking; the panel's echo
  // only moves the button.
  if (sender() == m_pPipette) emit SigPickColor(on);
}

// Red, green and blue go to items 1, 2 and 3: a colour of 200, 120, 40 puts 200 in item 1, 120 in
// item 2 and 40 in item 3. The signal follows the loop, so its receivers find all three parts in
// place.
void CRawModuleColorPicker::OnSetColor(QColor colour) {
  const int parts[] = {colour.red(), colour.green(), colour.blue()};
  for (int i = 0; i < 3; ++i)
    if (CRawModuleSpinBox *box = SpinBox(i + 1)) box->SetValue(parts[i], true);
  emit SigControlUpdate();
}

void CRawModuleColorPicker::OnResetColor() {
  for (int item : {1, 2, 3})
    if (CRawModuleSpinBox *box = SpinBox(item)) box->ResetValue(true);
  emit SigControlUpdate();
}

void CRawModuleColorPicker::UpdateControl() {
  int parts[3] = {0, 0, 0};
  bool changed = false;
  for (int i = 0; i < 3; ++i) {
    CRawModuleSpinBox *box = SpinBox(i + 1);
    // A missing box counts as 0 in the swatch colour and does not affect the reset button.
    if (box == nullptr) continue;
    parts[i] = box->value();
    changed = changed || !box->IsAtDefault();
  }
  // Has to come before the early return below: a box can leave or reach its default state while
  // the swatch colour needs no repainting.
  m_pReset->setEnabled(changed);
  const QColor colour(parts[0], parts[1], parts[2], 255);
  if (colour == m_Colour) return;
  m_SwatchPixmap.fill(colour);
  m_pSwatch->setPixmap(m_SwatchPixmap);
  m_Colour = colour;
}

// ---------------------------------------------------------------------------
// Rotation picker

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls *panel, int group,
                                               const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(panel, group, desc), m_pPanel(panel) {
  QHBoxLayout *row = tightRow();
  setLayout(row);
  m_pHorizon = iconButton(this, "RAWhorizon", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true);
  row->addWidget(m_pHorizon, 0, Qt::AlignLeft);
  connect(m_pHorizon, &QAbstractButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
  row->addWidget(blank(this, 15), 0, Qt::AlignLeft);
  if (CRawModuleSlider *slider = panel->CreateSlider(kRotationSliderItem, group)) {
    slider->setParent(this);
    row->addWidget(slider);
    connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
  }
  row->addWidget(blank(this, 15), 0, Qt::AlignRight);
  m_pAngle = iconButton(this, "RAWShowAngle",
                        tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true);
  row->addWidget(m_pAngle, 0, Qt::AlignRight);
  connect(m_pAngle, &QAbstractButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
  // Sets the fields only. The angle button was created unchecked while m_bShowAngle is now true,
  // and the next UpdateControl brings the button in line.
  ResetControl();
}

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleRotatePicker::OnPickRotate(bool on) {
  setCheckedSilently(m_pHorizon, on);
  if (sender() == m_pHorizon) emit SigPickRotate(on);
}

// The signal goes out even when the panel has no rotation slider.
void CRawModuleRotatePicker::OnSetRotate(int rotation) {
  if (auto *slider = dynamic_cast<CRawModuleSlider *>(m_pPanel->FindControl(kRotationSliderItem)))
    slider->SetValue(rotation, true);
  emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool on) {
  GUI::LogLine(QStringLiteral("CRawModuleRotatePicker::OnRotateCircle: %1").arg(on ? 1 : 0));
  m_bShowAngle = on;
  emit SigUpdate(4);
}

void CRawModuleRotatePicker::ResetControl() {
  m_bShowAngle = true;
  const QRect screen = Helper::ScreenGeometry();
  // Both dimensions must exceed the limits: a 3840 x 2160 screen gives 3, while 2560 x 1080 gives
  // 1 because its height is not above 1080.
  m_iLineWidth = screen.width() > 1920 && screen.height() > 1080 ? 3 : 1;
}

void CRawModuleRotatePicker::UpdateControl() { setCheckedSilently(m_pAngle, m_bShowAngle); }

// ---------------------------------------------------------------------------
// Grid control

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls *panel, int group,
                                             const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(panel, group, desc), m_pParent(panel) {
  auto *columns = new QHBoxLayout(this);
  columns->setSpacing(0);
  columns->setContentsMargins(0, 0, 0, 0);
  auto *left = new QVBoxLayout();
  auto *right = new QVBoxLayout();
  columns->addLayout(left);
  columns->addLayout(right);

  m_pGridButton = iconButton(this, "RAWadjust_grid", tr("tooltip Raw Adjust Window Grid"), true);
  // Replaces the square size from iconButton with double height, so that the button stands beside
  // both slider rows.
  m_pGridButton->setFixedSize(ScaleToScreen(26), 2 * ScaleToScreen(26));
  left->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
  connect(m_pGridButton, &QAbstractButton::toggled, this, &CRawModuleGridControl::OnGridEnable);

  auto makeSlider = [this, right](const QString &title, const QString &toolTip) {
    QHBoxLayout *row = tightRow();
    right->addLayout(row);
    row->addWidget(blank(this, 12), 0, Qt::AlignLeft);
    auto *slider = new GUI::CSlider(this, title, tr("-"), tr("+"));
    slider->setToolTip(wrappedToolTip(toolTip));
    slider->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->SetDefaultValueRel(0.5f);
    // The start value is set before the caller connects the slider, so it cannot reach OnGridSize
    // or OnGridOpacity while the other widgets are still being built.
    slider->SetValueRel(0.5f, true);
    slider->SetTracking(true);
    row->addWidget(slider);
    return slider;
  };
  m_pSizeSlider = makeSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
  connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
  m_pVisibilitySlider = makeSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
  connect(m_pVisibilitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
  ResetControl();
}

// Stores the state and reports it, but leaves the sliders alone; they are enabled or disabled in
// UpdateControl.
void CRawModuleGridControl::OnGridEnable(bool on) {
  m_bEnabled = on;
  emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize() {
  m_fSize = m_pSizeSlider->ValueRel();
  emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity() {
  m_fVisibility = m_pVisibilitySlider->ValueRel();
  emit SigUpdate(4);
}

// Emits nothing and touches no widget, so an UpdateControl has to follow before the row shows
// these values.
void CRawModuleGridControl::ResetControl() {
  m_bEnabled = false;
  m_fSize = 0.5f;
  m_fVisibility = 0.5f;
}

// Copies the fields to the widgets, never the other way. With the grid off the sliders are
// disabled but still show the stored size and visibility, which therefore survive switching the
// grid off and on.
void CRawModuleGridControl::UpdateControl() {
  setCheckedSilently(m_pGridButton, m_bEnabled);
  m_pSizeSlider->SetEnabled(m_bEnabled);
  m_pSizeSlider->SetValueRel(m_fSize, true);
  m_pVisibilitySlider->SetEnabled(m_bEnabled);
  m_pVisibilitySlider->SetValueRel(m_fVisibility, true);
}
