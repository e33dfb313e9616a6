/*
 * Builds the scrolling panel of RAW controls from the group layouts and value descriptors, and
 * moves values between the controls and the window's working record. Construction registers the
 * created items with RawContent; DetermineActiveContent then picks those that suit the series, and
 * EnableControls applies the choice. An edit passes through OnControlUpdated into the record and
 * out as SigUpdate; UpdateControls brings the record back into the controls. Selecting a group
 * only sets flags, which take effect at the next UpdateControls that finds the panel visible. Pick
 * requests and Escape are relayed to the pickers.
 */
#include "modules/raw/raw_module_controls.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/screen_scale.h"
#include "model/raw_content_lists.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_group_data.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_image.h"
#include "modules/raw/raw_module_pickers.h"

namespace {

bool validGroup(int group) { return group >= 0 && group < CRawModuleGroupData::eGRP_COUNT; }

}  // namespace

// The window must already hold its value container and group data, which are dereferenced from
// here. The steps build on each other: controls are put into groups, so CreateGroups runs before
// CreateControls, and ResetContent comes last because it walks the finished lists.
CRawModuleControls::CRawModuleControls(CRawModule *owner) : GUI::CScrollArea(owner, true), m_pOwner(owner) {
  for (int &preset : m_ChosenPreset) preset = -1;
  setFixedWidth(370 + RawModuleColumnExtra());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  auto *content = new QWidget();
  m_pContentLayout = new QVBoxLayout(content);
  m_pContentLayout->setSpacing(0);
  m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
  setWidget(content);

  GroupData().CreatePresets();
  CreateGroups();
  CreateGroupHeaders();
  CreateControls();
  // Switched on by the pick handlers only. An enabled shortcut takes Escape before the dialog's
  // own handling, which would reject the window; disabled, it leaves the key to the dialog.
  m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  m_pAbortShortcut->setContext(Qt::WindowShortcut);
  m_pAbortShortcut->setEnabled(false);
  connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);
  ResetContent();
}

SRawModuleData &CRawModuleControls::Working() const { return m_pOwner->WorkingData(); }
const SRawModuleData &CRawModuleControls::Defaults() const { return m_pOwner->DefaultData(); }
CRawModuleGroupData &CRawModuleControls::GroupData() const { return m_pOwner->GroupData(); }

// These accessors answer an index outside the groups with null, false or -1 instead of reading
// past the arrays.
CRawModuleGroup *CRawModuleControls::Group(int index) const { return validGroup(index) ? m_Groups[index] : nullptr; }
QWidget *CRawModuleControls::Spacer(int index) const { return validGroup(index) ? m_Spacers[index] : nullptr; }
bool CRawModuleControls::IsGroupChanged(int index) const { return validGroup(index) && m_Changed[index]; }
int CRawModuleControls::ChosenPreset(int group) const { return validGroup(group) ? m_ChosenPreset[group] : -1; }

void CRawModuleControls::CreateGroups() {
  // Narrower than the panel by the difference of the two scaled values: taken unscaled, with an
  // extra width of 80, the panel is 450 and a group 420.
  const int width = RawModuleColumnExtra() + 370 + ScaleToScreen(24) - ScaleToScreen(54);
  for (int i = 0; i < CRawModuleGroupData::eGRP_COUNT; ++i) {
    auto *group = new CRawModuleGroup(this);
    group->setFixedWidth(width);
    group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    group->SetTitle(CRawModuleGroupData::GetGroupName(i));
    auto *spacer = new QWidget(this);
    // The gap is a widget of its own, so ApplyGroupSelection can hide it together with its group.
    // The first group has none, group 11 a wider one.
    spacer->setFixedSize(0, i == 0 ? 0 : (i == 11 ? 16 : 6));
    m_pContentLayout->addWidget(spacer);
    m_pContentLayout->addWidget(group);
    m_Groups[i] = group;
    m_Spacers[i] = spacer;
    connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
  }
}

void CRawModuleControls::CreateControls() {
  for (int g = 0; g < CRawModuleGroupData::eGRP_COUNT; ++g) {
    const QVector<CRawModuleGroupData::SLayoutItem> &layout = GroupData().GetLayout(g);
    if (layout.isEmpty()) continue;
    auto *spacing = new QWidget(this);
    spacing->setFixedSize(0, 15);
    spacing->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_Groups[g]->AddWidget(spacing, true, true);
    // The latest separator and headline collect the numbers of the controls after them, each until
    // the next of its own kind. In the sequence headline, A, separator, B, the headline is linked
    // to A and B, the separator to B alone. Both start at null for each group, so links do not
    // cross groups.
    CRawModuleLayoutControlSeperator *separator = nullptr;
    CRawModuleLayoutControlHeadline *headline = nullptr;
    for (const CRawModuleGroupData::SLayoutItem &entry : layout) {
      if (entry.iItemId == kRawItemSeparator) {
        SRawModuleSeperatorDesc desc;
        desc.iMinImageSize = -1;
        desc.iHeight = entry.iHeight;
        desc.bLine = entry.bLine;
        separator = new CRawModuleLayoutControlSeperator(this, g, desc);
        m_Groups[g]->AddControl(separator, separator->ControlNumber());
        m_Separators.append(separator);
        continue;
      }
      if (entry.iItemId == kRawItemHeadline) {
        SRawModuleHeadlineDesc desc;
        desc.iMinImageSize = -1;
        desc.strText = entry.strText;
        headline = new CRawModuleLayoutControlHeadline(this, g, desc);
        m_Groups[g]->AddControl(headline, headline->ControlNumber());
        m_Headlines.append(headline);
        continue;
      }
      // The kinds are tried in turn until one accepts the id. last() is the control just made,
      // since the Add methods append it before they return true.
      int number = -1;
      if (AddSlider(entry.iItemId, g))
        number = m_Sliders.last()->ControlNumber();
      else if (AddSpinBox(entry.iItemId, g))
        number = m_SpinBoxes.last()->ControlNumber();
      else if (AddCheckBox(entry.iItemId, g))
        number = m_CheckBoxes.last()->ControlNumber();
      else if (CRawModuleCustomControl *custom = AddCustomControl(entry.iItemId, g))
        number = custom->ControlNumber();
      if (number < 0) continue;  // no control has this item id
      if (separator != nullptr) separator->AddLinkedControl(number);
      if (headline != nullptr) headline->AddLinkedControl(number);
    }
  }
}

// Null for an id without a slider descriptor is an ordinary answer that lets CreateControls try
// the next kind. Registering the item as available makes it eligible in DetermineActiveContent;
// otherwise it would stay inactive.
CRawModuleSlider *CRawModuleControls::CreateSlider(int itemId, int group) {
  const SRawModuleSliderDesc *desc = m_pOwner->Values().Sliders().FindByItemId(itemId);
  if (desc == nullptr || !validGroup(group)) return nullptr;
  auto *slider = new CRawModuleSlider(this, group, *desc);
  m_Sliders.append(slider);
  RawContent::AddAvailableFloatValue(desc->eValue);
  RawContent::AddAvailableItem(itemId);
  return slider;
}

CRawModuleSpinBox *CRawModuleControls::CreateSpinBox(int itemId, int group) {
  const SRawModuleSpinBoxDesc *desc = m_pOwner->Values().SpinBoxes().FindByItemId(itemId);
  if (desc == nullptr || !validGroup(group)) return nullptr;
  auto *box = new CRawModuleSpinBox(this, group, *desc);
  m_SpinBoxes.append(box);
  RawContent::AddAvailableFloatValue(desc->eValue);
  RawContent::AddAvailableItem(itemId);
  return box;
}

bool CRawModuleControls::AddSlider(int itemId, int group) {
  CRawModuleSlider *slider = CreateSlider(itemId, group);
  if (slider == nullptr) return false;
  m_Groups[group]->AddControl(slider, slider->ControlNumber());
  connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
  return true;
}

bool CRawModuleControls::AddSpinBox(int itemId, int group) {
  CRawModuleSpinBox *box = CreateSpinBox(itemId, group);
  if (box == nullptr) return false;
  m_Groups[group]->AddControl(box, box->ControlNumber());
  connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
  return true;
}

bool CRawModuleControls::AddCheckBox(int itemId, int group) {
  const SRawModuleCheckBoxDesc *desc = m_pOwner->Values().CheckBoxes().FindByItemId(itemId);
  if (desc == nullptr || !validGroup(group)) return false;
  auto *box = new CRawModuleCheckBox(this, group, *desc);
  m_CheckBoxes.append(box);
  RawContent::AddAvailableBoolValue(desc->eValue);
  RawContent::AddAvailableItem(itemId);
  m_Groups[group]->AddControl(box, box->ControlNumber());
  connect(box, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
  return true;
}

// The pickers are wired in both directions: their requests go to the panel, and the panel's
// signals come back to their slots, so a pick called off by OnAbort reaches the picker too. An
// unknown id yields null and registers nothing.
CRawModuleCustomControl *CRawModuleControls::AddCustomControl(int itemId, int group) {
  if (!validGroup(group)) return nullptr;
  SRawModuleCustomControlDesc desc;
  desc.iItemId = itemId;
  desc.iMinImageSize = -1;
  CRawModuleCustomControl *control = nullptr;
  if (itemId == kRawItemColorPicker) {
    auto *picker = new CRawModuleColorPicker(this, group, desc);
    connect(picker, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
    connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
    connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
    connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
    control = picker;
  } else if (itemId == kRawItemGridControl) {
    auto *grid = new CRawModuleGridControl(this, group, desc);
    connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
    control = grid;
  } else if (itemId == kRawItemRotatePicker) {
    auto *picker = new CRawModuleRotatePicker(this, group, desc);
    connect(picker, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
    connect(picker, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
    connect(picker, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
    connect(this, &CRawModuleControls::SigSetRotate, picker, &CRawModuleRotatePicker::OnSetRotate);
    connect(this, &CRawModuleControls::SigPickRotate, picker, &CRawModuleRotatePicker::OnPickRotate);
    control = picker;
  }
  if (control == nullptr) return nullptr;
  m_CustomControls.append(control);
  RawContent::AddAvailableItem(itemId);
  m_Groups[group]->AddControl(control, control->ControlNumber());
  return control;
}

CRawModuleControlBase *CRawModuleControls::FindControl(int itemId) const {
  for (CRawModuleSlider *c : m_Sliders)
    if (c->Desc().iItemId == itemId) return c;
  for (CRawModuleSpinBox *c : m_SpinBoxes)
    if (c->Desc().iItemId == itemId) return c;
  for (CRawModuleCheckBox *c : m_CheckBoxes)
    if (c->Desc().iItemId == itemId) return c;
  for (CRawModuleCustomControl *c : m_CustomControls)
    if (c->Desc().iItemId == itemId) return c;
  for (CRawModuleLayoutControlSeperator *c : m_Separators)
    if (c->Desc().iItemId == itemId) return c;
  for (CRawModuleLayoutControlHeadline *c : m_Headlines)
    if (c->Desc().iItemId == itemId) return c;
  return nullptr;
}

CRawModuleControlBase *CRawModuleControls::FindControlByNumber(int number) const {
  for (CRawModuleSlider *c : m_Sliders)
    if (c->ControlNumber() == number) return c;
  for (CRawModuleSpinBox *c : m_SpinBoxes)
    if (c->ControlNumber() == number) return c;
  for (CRawModuleCheckBox *c : m_CheckBoxes)
    if (c->ControlNumber() == number) return c;
  for (CRawModuleCustomControl *c : m_CustomControls)
    if (c->ControlNumber() == number) return c;
  for (CRawModuleLayoutControlSeperator *c : m_Separators)
    if (c->ControlNumber() == number) return c;
  for (CRawModuleLayoutControlHeadline *c : m_Headlines)
    if (c->ControlNumber() == number) return c;
  return nullptr;
}

// DetermineActiveContent has to precede EnableControls, which reads the active lists it fills.
// Setting m_bSelectionChanged leaves the groups' visibility to the next visible refresh, which
// then follows the new active groups.
void CRawModuleControls::ResetContent() {
  m_bOpenChangedGroups = false;
  m_bValuesChanged = false;
  m_bSelectionChanged = true;
  m_iSelectedGroup = -1;
  DetermineActiveContent();
  for (CRawModuleCustomControl *c : m_CustomControls) c->ResetControl();
  EnableControls();
  for (CRawModuleGroup *group : m_Groups) group->SetOpened(false);
  for (int &preset : m_ChosenPreset) preset = -1;
}

// Rebuilds the active lists from nothing, so no item of an earlier series remains. An item
// qualifies when it is available and the series' shorter side passes its minimum size. One such
// item makes its group active; a group without any is hidden by ApplyGroupSelection.
void CRawModuleControls::DetermineActiveContent() {
  RawContent::ClearActive();
  const int shorterSide = m_pOwner->SeriesShorterSide();
  auto consider = [&](auto *control, SRawModuleValueDescBase &desc) {
    if (!RawContent::Contains(RawContent::eAVAILABLE_ITEMS, desc.iItemId)) return;
    if (!desc.PassesMinImageSize(shorterSide)) return;
    RawContent::AddActiveItem(desc.iItemId);
    RawContent::AddActiveGroup(control->GroupIndex());
    desc.MarkActive();
  };
  for (CRawModuleSlider *c : m_Sliders) {
    SRawModuleSliderDesc desc = c->Desc();
    consider(c, desc);
  }
  for (CRawModuleSpinBox *c : m_SpinBoxes) {
    SRawModuleSpinBoxDesc desc = c->Desc();
    consider(c, desc);
  }
  for (CRawModuleCheckBox *c : m_CheckBoxes) {
    SRawModuleCheckBoxDesc desc = c->Desc();
    consider(c, desc);
  }
  for (CRawModuleCustomControl *c : m_CustomControls) {
    SRawModuleCustomControlDesc desc = c->Desc();
    consider(c, desc);
  }
  struct Line {
    RawContent::EList list;
    int total;
  };
  // Active lists are counted against the matching available list, not the full range: 90 active of
  // 100 available items are logged as 90/100.
  const Line lines[] = {{RawContent::eAVAILABLE_ITEMS, 125},
                        {RawContent::eACTIVE_ITEMS, RawContent::Count(RawContent::eAVAILABLE_ITEMS)},
                        {RawContent::eAVAILABLE_FLOAT_VALUES, SRawModuleData::eVALUE_FLOAT_COUNT},
                        {RawContent::eACTIVE_FLOAT_VALUES, RawContent::Count(RawContent::eAVAILABLE_FLOAT_VALUES)},
                        {RawContent::eAVAILABLE_BOOL_VALUES, SRawModuleData::eVALUE_BOOL_COUNT},
                        {RawContent::eACTIVE_BOOL_VALUES, RawContent::Count(RawContent::eAVAILABLE_BOOL_VALUES)},
                        {RawContent::eAVAILABLE_GROUPS, CRawModuleGroupData::eGRP_COUNT},
                        {RawContent::eACTIVE_GROUPS, RawContent::Count(RawContent::eAVAILABLE_GROUPS)}};
  for (const Line &line : lines)
    GUI::LogLine(QStringLiteral("CRawModuleContentManagement() -> %1: %2/%3")
                     .arg(QLatin1String(RawContent::ListName(line.list)))
                     .arg(RawContent::Count(line.list))
                     .arg(line.total));
}

void CRawModuleControls::EnableControls() {
  auto active = [](int item) { return RawContent::Contains(RawContent::eACTIVE_ITEMS, item); };
  for (CRawModuleSlider *c : m_Sliders) c->SetActive(active(c->Desc().iItemId));
  for (CRawModuleSpinBox *c : m_SpinBoxes) c->SetActive(active(c->Desc().iItemId));
  for (CRawModuleCheckBox *c : m_CheckBoxes) c->SetActive(active(c->Desc().iItemId));
  for (CRawModuleCustomControl *c : m_CustomControls) c->SetActive(active(c->Desc().iItemId));
  // Separators and headlines follow their linked controls, so the four loops above must have set
  // the controls' state first. One active control is enough; without links, or with only inactive
  // ones, the separator or headline goes inactive too.
  auto anyLinkedActive = [this](const QVarLengthArray<int, 256> &linked) {
    for (int number : linked) {
      const CRawModuleControlBase *control = FindControlByNumber(number);
      if (control != nullptr && control->IsActive()) return true;
    }
    return false;
  };
  GUI::LogLine(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control seperators: %1")
                   .arg(m_Separators.size()));
  for (CRawModuleLayoutControlSeperator *c : m_Separators) c->SetActive(anyLinkedActive(c->LinkedControls()));
  GUI::LogLine(QStringLiteral("CRawModuleControls::EnableControls() -> Number of control headlines: %1")
                   .arg(m_Headlines.size()));
  for (CRawModuleLayoutControlHeadline *c : m_Headlines) c->SetActive(anyLinkedActive(c->LinkedControls()));
  for (int i = 0; i < CRawModuleGroupData::eGRP_COUNT; ++i)
    GUI::LogLine(QStringLiteral("CRawModuleControls::ActivateControls-> Group: %1 - Number of items: %2")
                     .arg(i)
                     .arg(m_Groups[i]->ControlNumbers().size()));
}

// Takes the working values at the time of the call, so the moment of calling decides what a reset
// returns to. Check boxes are left out.
void CRawModuleControls::SetResetTargets() {
  for (CRawModuleSlider *c : m_Sliders) c->SetResetTarget(Working().Value(c->Desc().eValue));
  for (CRawModuleSpinBox *c : m_SpinBoxes) c->SetResetTarget(Working().Value(c->Desc().eValue));
}

// True only when the record was written, which tells OnControlUpdated a real edit from a mere
// signal. The slot is limited before comparing, so a control showing the limited value of an
// out-of-range slot does not count as edited. An id without a slot is refused.
bool CRawModuleControls::WriteValue(int valueId, float stored) {
  float *slot = Working().GetValue(valueId);
  if (slot == nullptr) return false;
  const float current = SRawModuleData::Limit(*slot);
  if (Helper::IsEqual(stored, current)) return false;
  *slot = SRawModuleData::Limit(stored);
  return true;
}

// The sender is not asked: the sliders, spin boxes and check boxes are all compared with the
// record, so one slot serves every kind of control.
void CRawModuleControls::OnControlUpdated() {
  GUI::LogLine(QStringLiteral("CRawModuleControls::OnControlUpdated"));
  QVector<int> written;
  for (CRawModuleSlider *c : m_Sliders) {
    // An item written once is skipped for the rest of the pass, in case another control has the
    // same item id. With 0.3 in the record, one control moved to 0.5 and a second still at 0.3,
    // the first writes 0.5; without the skip the second would put 0.3 back.
    if (written.contains(c->Desc().iItemId)) continue;
    if (WriteValue(c->Desc().eValue, c->ReadValue())) written.append(c->Desc().iItemId);
  }
  for (CRawModuleSpinBox *c : m_SpinBoxes) {
    if (written.contains(c->Desc().iItemId)) continue;
    if (WriteValue(c->Desc().eValue, c->ReadValue())) written.append(c->Desc().iItemId);
  }
  for (CRawModuleCheckBox *c : m_CheckBoxes) {
    if (written.contains(c->Desc().iItemId)) continue;
    const int id = c->Desc().eValue;
    if (id != 0 && id != 1) continue;
    if (c->isChecked() != Working().BoolValue(id)) {
      Working().SetBoolValue(id, c->isChecked());
      written.append(c->Desc().iItemId);
    }
  }
  // Without a difference no signal goes out, so a control that reports while it is reloaded from
  // the record does not start another round. 7 is 1 + 2 + 4: preview, thumbnails and controls all
  // follow an edit.
  if (written.isEmpty()) return;
  m_bValuesChanged = true;
  emit SigUpdate(7);
}

void CRawModuleControls::OnUpdate(quint32 flags) { emit SigUpdate(flags); }

void CRawModuleControls::OnPickColor(bool on) {
  m_pAbortShortcut->setEnabled(on);
  emit SigPickColor(on);
}

void CRawModuleControls::OnSetColor(QColor colour) { emit SigSetColor(colour); }

void CRawModuleControls::OnPickRotate(bool on) {
  m_pAbortShortcut->setEnabled(on);
  emit SigPickRotate(on);
}

void CRawModuleControls::OnSetRotate(int rotation) { emit SigSetRotate(rotation); }

// The image's mode tells which pick is running, so only that one is called off; in other modes
// nothing is sent. The false reaches the picker through the connection made in AddCustomControl.
void CRawModuleControls::OnAbort() {
  CRawModuleImage *image = m_pOwner->Image();
  if (image == nullptr) return;
  if (image->Mode() == CRawModuleImage::ePICK_COLOR) emit SigPickColor(false);
  if (image->Mode() == CRawModuleImage::ePICK_ROTATE) emit SigPickRotate(false);
}

bool CRawModuleControls::IsGridShown() const {
  auto *grid = dynamic_cast<CRawModuleGridControl *>(FindControl(kRawItemGridControl));
  if (grid == nullptr || !grid->IsGridEnabled()) return false;
  const int group = grid->GroupIndex();
  // With one group selected the others are hidden, so only the selection counts: for a grid
  // control in group 3 and group 5 selected, the answer is false even if group 3 is open. Without
  // a selection the grid's group has to be open.
  if (validGroup(m_iSelectedGroup)) return m_iSelectedGroup == group;
  return validGroup(group) && m_Groups[group]->IsOpened();
}

void CRawModuleControls::OnCollapseGroup() {
  CRawModuleImage *image = m_pOwner->Image();
  // Opening or closing a group concerns the preview only when it changes the grid's visibility.
  // Flags of 0 ask for a repaint and nothing more.
  if (image == nullptr || IsGridShown() == image->IsGridShown()) return;
  GUI::LogLine(QStringLiteral("CRawModuleControls::OnCollapseGroup -> Redraw grid."));
  emit SigUpdate(0);
}

void CRawModuleControls::UpdateControls(bool refresh) {
  // While the panel is hidden nothing is loaded, and the pending selection and opening flags stay
  // set for a later refresh. m_bValuesChanged is cleared in either case.
  if (refresh && isVisible()) {
    const SRawModuleData &data = Working();
    // Values go in first: MarkChangedGroups asks the controls whether they stand at their
    // defaults, and the opening step below uses the m_Changed it fills.
    for (CRawModuleSlider *c : m_Sliders) c->ShowValue(data.Value(c->Desc().eValue));
    for (CRawModuleSpinBox *c : m_SpinBoxes) c->ShowValue(data.Value(c->Desc().eValue));
    for (CRawModuleCheckBox *c : m_CheckBoxes) c->ShowValue(data);
    for (CRawModuleCustomControl *c : m_CustomControls) c->UpdateControl();
    ApplyGroupSelection();
    MarkChangedGroups();
    if (m_bOpenChangedGroups) {
      // The same call closes the unchanged groups. The request holds for one refresh; if the flag
      // stayed set, later refreshes would undo the user's own opening and closing.
      for (int i = 0; i < CRawModuleGroupData::eGRP_COUNT; ++i) m_Groups[i]->SetOpened(m_Changed[i]);
      m_bOpenChangedGroups = false;
    }
    EnableGroupDefaultsButtons();
    SyncGroupPresetComboBoxes();
  }
  m_bValuesChanged = false;
}

void CRawModuleControls::ApplyGroupSelection() {
  if (!m_bSelectionChanged) return;
  m_bSelectionChanged = false;
  for (int i = 0; i < CRawModuleGroupData::eGRP_COUNT; ++i) {
    const bool active = RawContent::Contains(RawContent::eACTIVE_GROUPS, i);
    // A single selected group is shown without its gap and cannot be collapsed; it stays hidden
    // when none of its items is active. Without a selection, each active group appears with its
    // gap.
    if (validGroup(m_iSelectedGroup)) {
      m_Spacers[i]->setVisible(false);
      m_Groups[i]->setVisible(i == m_iSelectedGroup && active);
      m_Groups[i]->SetCollapsible(false);
    } else {
      m_Spacers[i]->setVisible(active);
      m_Groups[i]->setVisible(active);
      m_Groups[i]->SetCollapsible(active);
    }
  }
}

// One control away from its default or reference marks its group; custom controls are not asked.
// The result stays in m_Changed for IsGroupChanged and for opening the changed groups.
void CRawModuleControls::MarkChangedGroups() {
  bool changed[CRawModuleGroupData::eGRP_COUNT] = {};
  for (CRawModuleSlider *c : m_Sliders)
    if (!c->IsAtDefault()) changed[c->GroupIndex()] = true;
  for (CRawModuleSpinBox *c : m_SpinBoxes)
    if (!c->IsAtReference()) changed[c->GroupIndex()] = true;
  for (CRawModuleCheckBox *c : m_CheckBoxes)
    if (!c->IsAtDefault()) changed[c->GroupIndex()] = true;
  for (int i = 0; i < CRawModuleGroupData::eGRP_COUNT; ++i) {
    m_Changed[i] = changed[i];
    m_Groups[i]->SetChanged(changed[i]);
  }
}

// An index outside the groups, such as 99, is stored as -1, which stands for all groups, and asks
// for the changed ones to be opened. The flags are set before SigUpdate, because the reload it
// requests applies them; 4 develops no image.
void CRawModuleControls::OnGroupSelected(int group) {
  if (!validGroup(group)) {
    m_bOpenChangedGroups = true;
    group = -1;
  }
  m_bSelectionChanged = true;
  m_iSelectedGroup = group;
  emit SigUpdate(4);
}
