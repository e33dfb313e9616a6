/*
 * Builds the control panels around the measuring view and keeps their widgets in step with the
 * state behind them. A user action runs a slot that stores the new value in its panel or calls the
 * image view, which the panels reach through the owning module, and most slots then emit SigUpdate
 * with a bit mask. The way back is UpdateControls(), which writes the stored state and the view's
 * zoom or active element into the widgets. Mask 15 sets the four lowest bits and 0 sets none;
 * CRadarControls::Update() reads bits 4 and 8 of such a mask. The image panel has to exist before
 * the overview panel, whose constructor connects to the view.
 */
#include "modules/measure/measure_controls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <iostream>

#include "kit/combo_box.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/slider.h"
#include "kit/spin_boxes.h"
#include "modules/measure/measure_image.h"
#include "modules/measure/measure_module.h"

namespace MeasureModule {

namespace {

// Upper bound for the index that OnGridSelected() accepts. It has to equal the number of entries
// put into the grid type box, so a new entry there needs a higher count here.
constexpr int kGridTypeCount = 3;

// The profiles the module offers: five, numbered 0 to 4, each in use.
QList<SProfile> StandardProfiles() {
  QList<SProfile> profiles;
  for (int i = 0; i < 5; ++i) {
    SProfile p;
    p.m_iNumber = i;
    p.m_iValid = 1;
    // The number is zero-based and the name one-based: profile 0 is shown as "Profil 1", profile 4
    // as "Profil 5".
    p.m_sName = CTopControls::tr("Profil %1").arg(i + 1);
    p.m_fReferenceLength = 1.0f;
    p.m_sImageName = ReferenceImageFileName();
    profiles.append(p);
  }
  return profiles;
}

// Read-only stops typing and stepping, while code can still set the value. Qt clamps what is set
// to 0 to 1000000. With 7 decimals the minimum width is that of "0000." plus seven digits plus 24
// pixels.
QDoubleSpinBox *LengthBox(QWidget *parent, int decimals, bool readOnly) {
  auto *box = new GUI::CDoubleSpinBox(parent);
  box->setDecimals(decimals);
  box->setRange(0.0, 1000000.0);
  box->setReadOnly(readOnly);
  if (readOnly) box->setButtonSymbols(QAbstractSpinBox::NoButtons);
  // Room for the whole number with all its decimals.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000.")) +
                       box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * decimals + 24);
  return box;
}

}  // namespace

// ---------------------------------------------------------------------------
// The top group

CTopControls::CTopControls(CMeasureModule *owner) : GUI::CGlobalSectionFrame(owner), m_pOwner(owner) {
  auto *grid = new QGridLayout(this);
  m_pShowReference = new GUI::CPushButton(tr("Referenzbild anzeigen"), this);
  m_pShowReference->setCheckable(true);
  m_pLoadReference = new GUI::CPushButton(tr("Referenzbild laden..."), this);
  m_pProfileBox = new GUI::CComboBox(this);
  m_pReferenceLength = LengthBox(this, 3, false);
  m_pMeasuredLength = LengthBox(this, 7, true);
  grid->addWidget(m_pShowReference, 0, 0);
  grid->addWidget(m_pLoadReference, 0, 1);
  grid->addWidget(new QLabel(tr("Profil:"), this), 0, 2);
  grid->addWidget(m_pProfileBox, 0, 3);
  grid->addWidget(new QLabel(tr("Referenzlänge:"), this), 0, 4);
  grid->addWidget(m_pReferenceLength, 0, 5);
  grid->addWidget(new QLabel(tr("Gemessene Länge:"), this), 0, 6);
  grid->addWidget(m_pMeasuredLength, 0, 7);
  grid->setColumnStretch(8, 1);
  SetProfiles(StandardProfiles());
  connect(m_pShowReference, &QAbstractButton::toggled, this, [this] { OnShowReferenceImage(); });
  connect(m_pLoadReference, &QAbstractButton::clicked, this, &CTopControls::OnLoadReferenceImage);
  // The activated signal comes only from a choice by the user, so setting the index in code does
  // not run OnProfileSelected().
  connect(m_pProfileBox, qOverload<int>(&QComboBox::activated), this, &CTopControls::OnProfileSelected);
  connect(m_pReferenceLength, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CTopControls::OnRefLength);
}

// Replaces the whole list and selects its first profile; an empty list gives index -1, which
// leaves the box without a selection. No SigUpdate is emitted, so the caller has to refresh
// whatever depends on the profile.
void CTopControls::SetProfiles(const QList<SProfile> &profiles) {
  m_Profiles = profiles;
  // Clearing and refilling move the box's current index; the blocker keeps these intermediate
  // steps from being signalled.
  const QSignalBlocker blocker(m_pProfileBox);
  m_pProfileBox->clear();
  for (const SProfile &p : m_Profiles) m_pProfileBox->addItem(p.m_sName);
  m_iCurrentProfile = m_Profiles.isEmpty() ? -1 : 0;
  m_pProfileBox->setCurrentIndex(m_iCurrentProfile);
}

// Returns a reference into the list, so a write through it changes the stored profile; do not keep
// it across SetProfiles(). Without a valid index the fallback profile is returned, marked as not
// valid. Its reference length is not reset here, so a length entered without a profile survives
// the next call.
SProfile &CTopControls::CurrentProfile() {
  if (Helper::IsValidIndex(m_iCurrentProfile, static_cast<int>(m_Profiles.size()))) return m_Profiles[m_iCurrentProfile];
  m_DefaultProfile.m_iNumber = 0;
  m_DefaultProfile.m_iValid = 0;
  m_DefaultProfile.m_sDescription.clear();
  m_DefaultProfile.m_sImageName.clear();
  return m_DefaultProfile;
}

// One of the two length boxes is enabled at a time: the reference length while the reference image
// is shown, the measured length otherwise. In reference mode the early return leaves the last
// measured value standing.
void CTopControls::UpdateControls() {
  GUI::LogLine(QStringLiteral("MeasureModule::CTopControls::UpdateControls()"));
  GUI::SetChecked(m_pShowReference, m_bShowReference, true);
  m_pReferenceLength->setEnabled(m_bShowReference);
  m_pProfileBox->setEnabled(m_bShowReference);
  m_pMeasuredLength->setEnabled(!m_bShowReference);
  if (m_bShowReference) {
    GUI::SetDoubleSpinBoxValue(m_pReferenceLength, CurrentProfile().m_fReferenceLength, true);
    return;
  }
  // Zero goes in first, so that the box does not keep the length of an earlier element when the
  // active one has kind 0.
  GUI::SetDoubleSpinBoxValue(m_pMeasuredLength, 0.0, true);
  const CElement active = m_pOwner->ImageControls()->View()->ActiveElement();
  if (active.m_iKind != 0) GUI::SetDoubleSpinBoxValue(m_pMeasuredLength, active.Length(), true);
}

void CTopControls::OnShowReferenceImage() {
  GUI::LogLine(QStringLiteral("MeasureModule::CTopControls::OnShowReferenceImage()"));
  m_bShowReference = m_pShowReference->isChecked();
  emit SigUpdate(15);
}

void CTopControls::OnLoadReferenceImage() {
  GUI::LogLine(QStringLiteral("MeasureModule::CTopControls::OnLoadReferenceImage()"));
  m_pOwner->ImageControls()->View()->LoadReferenceImage();
  emit SigUpdate(15);
}

void CTopControls::OnProfileSelected(int iIndex) {
  // The box holds one entry per profile, so an index that passes this check is also valid for
  // m_Profiles.
  if (iIndex < 0 || iIndex >= m_pProfileBox->count()) {
    std::cout << "MeasureModule::OnProfileSelected() -> Ignored index: " << iIndex << std::endl;
    return;
  }
  std::cout << "MeasureModule::OnProfileSelected() -> Index: " << iIndex << std::endl;
  m_iCurrentProfile = iIndex;
  emit SigUpdate(15);
}

void CTopControls::OnRefLength(double dVal) {
  std::cout << "CTopControls::OnRefLengthFPS(): " << dVal << std::endl;
  // The value is narrowed to float, which costs decimals on large lengths: 500000.123 is stored as
  // 500000.125.
  CurrentProfile().m_fReferenceLength = static_cast<float>(dVal);
  emit SigUpdate(0);
}

// ---------------------------------------------------------------------------
// The image group

CImageControls::CImageControls(CMeasureModule *owner) : GUI::CLocalSectionFrame(owner), m_pOwner(owner) {
  auto *layout = new QVBoxLayout(this);
  // Without margins the view fills the frame up to its edge.
  layout->setContentsMargins(0, 0, 0, 0);
  m_pView = new CImage(this);
  layout->addWidget(m_pView);
  connect(m_pView, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

// ---------------------------------------------------------------------------
// The overview group

CRadarControls::CRadarControls(CMeasureModule *owner) : GUI::CGlobalSectionFrame(owner), m_pOwner(owner) {
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Übersicht"), this));
  m_pOverview = new CRadarImage(this);
  m_pOverview->setFixedHeight(180);
  layout->addWidget(m_pOverview);
  m_pOneToOne = new GUI::CPushButton(QStringLiteral("1:1"), this);
  layout->addWidget(m_pOneToOne);
  // The slider titles are labels of their own: in this narrow column the
  // slider's centred title is cut short ("Zoom" lost its last letter).
  layout->addWidget(new QLabel(tr("Zoom"), this));
  m_pZoomSlider = new GUI::CSlider(this, QString(), QStringLiteral("-"), QStringLiteral("+"));
  layout->addWidget(m_pZoomSlider);
  auto *typeRow = new QHBoxLayout();
  typeRow->addWidget(new QLabel(tr("Rastertyp:"), this));
  m_pGridType = new GUI::CComboBox(this);
  // The position of an entry is the grid type itself: OnGridSelected() stores the index unchanged,
  // so the order must not be altered alone.
  m_pGridType->addItem(tr("Gridtype None"));
  m_pGridType->addItem(tr("Gridtype Rectangle"));
  m_pGridType->addItem(tr("Gridtype Circle"));
  m_pGridType->setCurrentIndex(m_iGridType);
  typeRow->addWidget(m_pGridType, 1);
  layout->addLayout(typeRow);
  layout->addWidget(new QLabel(tr("Rastergröße"), this));
  m_pGridSizeSlider = new GUI::CSlider(this, QString(), QStringLiteral("-"), QStringLiteral("+"));
  // Start values are set before the connections below, so they cannot reach the slots while the
  // panel is still being built.
  m_pGridSizeSlider->SetValueRel(m_fGridSize, true);
  layout->addWidget(m_pGridSizeSlider);
  m_pGridOnly = new GUI::CCheckBox(tr("Nur Raster"), this);
  layout->addWidget(m_pGridOnly);

  // Needs the owner's image controls and their view already constructed.
  CImage *view = owner->ImageControls()->View();
  connect(m_pOverview, &CRadarImage::SigSetZoomCenter, view, &CImage::OnSetZoomCenter);
  connect(m_pOverview, &CRadarImage::SigWheel, view, &CImage::OnWheel);
  // This closes the loop between the two images: the overview sends a new centre or wheel steps to
  // the view, and the view reports its zoom area back to the overview.
  connect(view, &CImage::SigSetZoomArea, m_pOverview, &CRadarImage::OnSetZoomArea);
  connect(m_pOverview, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);
  connect(m_pOneToOne, &QAbstractButton::clicked, view, &CImage::OnZoom1To1);
  connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
  connect(m_pGridType, qOverload<int>(&QComboBox::activated), this, &CRadarControls::OnGridSelected);
  connect(m_pGridSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnGridSize);
  connect(m_pGridOnly, &QAbstractButton::toggled, this, &CRadarControls::OnGridOnly);
}

QAbstractButton *CRadarControls::GridOnlyBox() const { return m_pGridOnly; }

// Bit 4 asks for a rebuild of the overview image, bit 8 for a repaint. With 15 both happen; with 4
// alone the repaint follows only if UpdateImage() returns true; with 0 or 3 the image is left
// alone and only the controls are brought up to date.
void CRadarControls::Update(uint uiUpdateFlags) {
  const bool rebuilt = (uiUpdateFlags & 4u) != 0 && m_pOverview->UpdateImage();
  if ((uiUpdateFlags & 8u) != 0 || rebuilt) m_pOverview->repaint();
  if (m_pOverview->isEnabled()) UpdateControls();
  setEnabled(true);
}

void CRadarControls::UpdateControls() {
  if (m_pGridType->currentIndex() != m_iGridType) {
    const QSignalBlocker blocker(m_pGridType);
    m_pGridType->setCurrentIndex(m_iGridType);
  }
  const CImage *view = m_pOwner->ImageControls()->View();
  // The button is available only while the zoom differs from the factor at which the pixel scale
  // is 1.
  m_pOneToOne->setEnabled(!Helper::IsEqual(view->ZoomFactor(), view->ZoomFactorForPixelScale(1.0f)));
  m_pZoomSlider->SetValueRel(view->ZoomRel(), true);
  if (m_pGridOnly->isChecked() != m_bGridOnly) GUI::SetChecked(m_pGridOnly, m_bGridOnly, true);
}

void CRadarControls::OnUpdate(uint uiUpdateFlags) {
  GUI::LogLine(QStringLiteral("MeasureModule::CRadarControls::OnUpdate()"));
  emit SigUpdate(uiUpdateFlags);
}

void CRadarControls::OnZoom() {
  GUI::LogLine(QStringLiteral("MeasureModule::CRadarControls::OnZoom()"));
  // The zoom is kept by the view, not here; UpdateControls() reads it back into the slider.
  m_pOwner->ImageControls()->View()->SetZoomRel(m_pZoomSlider->ValueRel());
}

void CRadarControls::OnGridSelected(int iIdx) {
  std::cout << "MeasureModule::OnGridSelected(): " << iIdx << std::endl;
  if (!Helper::IsValidIndex(iIdx, kGridTypeCount)) return;
  m_iGridType = iIdx;
  emit SigUpdate(0);
}

void CRadarControls::OnGridSize() {
  m_fGridSize = m_pGridSizeSlider->ValueRel();
  std::cout << "MeasureModule::CRadarControls::OnGridSize(): " << m_fGridSize << std::endl;
  emit SigUpdate(0);
}

void CRadarControls::OnGridOnly(bool bState) {
  std::cout << "MeasureModule::CRadarControls::OnGridOnly(): " << (bState ? 1 : 0) << std::endl;
  m_bGridOnly = bState;
  emit SigUpdate(0);
}

// ---------------------------------------------------------------------------
// The scroll area and the element group

CScrollArea::CScrollArea(QWidget *parent) : GUI::CScrollArea(parent, false) {
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

// Moves the bar only if a position is saved, still lies within the range and differs from the
// current one. A saved 120 is applied with a range of 0 to 300, but not with 0 to 80.
void CScrollArea::RestoreScrollPosition() {
  QScrollBar *bar = verticalScrollBar();
  if (m_iSavedPosition >= 0 && m_iSavedPosition >= bar->minimum() && m_iSavedPosition <= bar->maximum() &&
      m_iSavedPosition != bar->value())
    bar->setValue(m_iSavedPosition);
}

// A saved position belongs to the range it was taken in, so a new range discards it; -1 stands for
// none.
void CScrollArea::VerticalRangeChanged(int, int) { m_iSavedPosition = -1; }

CMeasureControls::CMeasureControls(CMeasureModule *owner) : CScrollArea(owner), m_pOwner(owner) {
  auto *content = new QWidget(this);
  auto *layout = new QVBoxLayout(content);
  layout->addWidget(new QLabel(tr("Messelemente"), content));
  for (int id = 0; id < kElementCount; ++id) {
    m_apElements[id] = new CHeadlineButton(tr("Messlinie %1 hinzufügen").arg(id + 1), content);
    // The buttons take the width of the area, whatever the scroll bar leaves.
    m_apElements[id]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(m_apElements[id]);
    // The lambda captures id by value, so each button keeps its own index after the loop has
    // ended.
    connect(m_apElements[id], &QAbstractButton::clicked, this, [this, id] { OnElement(id); });
  }
  layout->addStretch(1);
  // The content must have its layout before this call, or Qt does not show it. The scroll area
  // takes ownership of the content.
  setWidget(content);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Returns null for an id outside 0 to kElementCount - 1, so callers have to check the result.
CHeadlineButton *CMeasureControls::ElementControl(int id) const {
  return Helper::IsValidIndex(id, kElementCount) ? m_apElements[id] : nullptr;
}

// No elements can be added while the reference image is shown. If the area itself was disabled, it
// is enabled again here and its saved scroll position restored.
void CMeasureControls::UpdateControls() {
  const bool editable = !m_pOwner->TopControls()->ShowsReference();
  for (CHeadlineButton *button : m_apElements) button->setEnabled(editable);
  if (!isEnabled()) {
    setEnabled(true);
    RestoreScrollPosition();
  }
}

void CMeasureControls::OnElement(int iElement) {
  std::cout << "MeasureModule::CMeasureControls::OnElement -> Element: " << iElement << std::endl;
  if (!Helper::IsValidIndex(iElement, kElementCount)) return;
  m_pOwner->ImageControls()->View()->AddElement();
  // Mask 3 lacks bits 4 and 8, the ones for which CRadarControls::Update() rebuilds or repaints
  // the overview.
  emit SigUpdate(3);
}

// ---------------------------------------------------------------------------
// The page group

CPageControls::CPageControls(CMeasureModule *owner) : GUI::CGlobalSectionFrame(owner), m_pOwner(owner) {
  auto *layout = new QHBoxLayout(this);
  layout->addStretch(1);
  m_pClose = new GUI::CPushButton(tr("Schließen"), this);
  layout->addWidget(m_pClose);
  // The click goes straight to the module, without a slot or a SigUpdate in this panel.
  connect(m_pClose, &QAbstractButton::clicked, owner, &CMeasureModule::OnClose);
}

}  // namespace MeasureModule
