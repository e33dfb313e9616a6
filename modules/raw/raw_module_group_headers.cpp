// The header row of each group in the RAW panel: a button that puts the
// group back to its defaults and a combo box that applies one of the
// group's presets and follows the group's values ("Defaults", a preset's
// name, "User").
#include <QtCore/QCoreApplication>
#include <QtCore/QSignalMapper>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>

#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/style_sheets.h"
#include "modules/raw/raw_controls.h"
#include "modules/raw/raw_group_data.h"
#include "modules/raw/raw_module.h"
#include "modules/raw/raw_module_controls.h"

namespace {

// Guards the arrays indexed by group; callbacks and setters test it before touching them.
bool validGroup(int group) { return group >= 0 && group < CRawModuleGroupData::eGRP_COUNT; }

QString wrappedToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

// Searches by tag, not by position, and gives null for a group without a header row.
GUI::CComboBox *CRawModuleControls::PresetComboBox(int group) const {
  for (GUI::CComboBox *box : m_PresetCombos)
    if (box->Tag() == group) return box;
  return nullptr;
}

GUI::CPushButton *CRawModuleControls::DefaultsButton(int group) const {
  // toInt turns a missing property into 0, so a button without "rawGroup" in this list would pass
  // for group 0.
  for (GUI::CPushButton *button : m_DefaultsButtons)
    if (button->property("rawGroup").toInt() == group) return button;
  return nullptr;
}

void CRawModuleControls::CreateGroupHeaders() {
  // Runs before the header rows are built, as their buttons fetch the icon through
  // QIcon::fromTheme.
  GUI::InitIconTheme();
  auto *defaults = new QSignalMapper(this);
  connect(defaults, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
  auto *presets = new QSignalMapper(this);
  connect(presets, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
  // The last group ("Allgemein") has no header row.
  for (int g = 0; g <= CRawModuleGroupData::eGRP_AI; ++g) CreateGroupHeader(g, defaults, presets);
}

// Builds one row and registers both widgets under the group number, so that the two shared mappers
// can tell the slots which group was meant. The group object must already exist, since it is used
// without a null test.
void CRawModuleControls::CreateGroupHeader(int group, QSignalMapper *defaults, QSignalMapper *presets) {
  if (!validGroup(group) || defaults == nullptr || presets == nullptr) return;
  auto *gap = new QWidget(this);
  gap->setFixedSize(0, 10);
  m_Groups[group]->AddWidget(gap, true, true);
  auto *row = new QHBoxLayout();
  m_Groups[group]->AddLayout(row, true);

  auto *button = new GUI::CPushButton(this);
  button->setFixedSize(ScaleToScreen(26), ScaleToScreen(26));
  button->setFlat(true);
  button->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault")));
  button->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
  button->setProperty("rawGroup", group);
  row->addWidget(button, 0, Qt::AlignLeft);
  m_DefaultsButtons.append(button);
  m_Groups[group]->AddCollapsingWidget(button);
  defaults->setMapping(button, group);
  connect(button, &QPushButton::clicked, defaults, qOverload<>(&QSignalMapper::map));

  row->addSpacing(GUI::UnscaledPixels(8));
  auto *box = new GUI::CComboBox(this, true);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  box->setMaxVisibleItems(34);
  box->SetTag(group);
  box->SetUpDownKeysEnabled(false);
  FillGroupPresetComboBox(group, box);
  row->addWidget(box, 0);
  m_PresetCombos.append(box);
  m_Groups[group]->AddCollapsingWidget(box);
  presets->setMapping(box, group);
  // Connected only after the box has been filled, because currentIndexChanged also fires when code
  // changes the index.
  connect(box, qOverload<int>(&QComboBox::currentIndexChanged), presets, qOverload<>(&QSignalMapper::map));
}

void CRawModuleControls::FillGroupPresetComboBox(int group, GUI::CComboBox *box) {
  if (!validGroup(group) || box == nullptr) return;
  // The first item added moves the current index from -1 to 0, which would otherwise emit a change
  // signal.
  const QSignalBlocker blocker(box);
  box->addItem(CRawModuleGroupData::GetDefaultsPresetName(),
               RawGroupPresetToVariant(CRawModuleGroupData::eGROUPPRESET_DEFAULTS));
  box->addItem(CRawModuleGroupData::GetUserPresetName(),
               RawGroupPresetToVariant(CRawModuleGroupData::eGROUPPRESET_USER));
  QString toolTip = tr("tooltip Raw Adjust Window No Presets Available");
  const QVector<CRawModuleGroupData::SPreset> &list = GroupData().GetPresets(group);
  if (!list.isEmpty()) {
    toolTip = tr("tooltip Raw Adjust Window List Of Section Presets");
    box->insertSeparator(box->count());
    // Stops at the shorter of the two lists, so no preset is paired with an id past the end.
    const int positions = std::min<int>(list.size(), GroupData().GetPresetIds().size());
    for (int i = 0; i < positions; ++i) {
      // A separator uses up its position i as well. For A, separator, B the last entry gets
      // GetPresetIds()[2], while its row in the box is 5 after the two fixed entries and their
      // separator. ApplyGroupPreset takes the id as an index into the same list, so each id must
      // equal its position.
      if (list[i].bSeparator)
        box->insertSeparator(box->count());
      else
        box->addItem(list[i].strPresetName, RawGroupPresetToVariant(static_cast<CRawModuleGroupData::EGroupPreset>(
                                                GroupData().GetPresetIds()[i])));
    }
  }
  box->setToolTip(wrappedToolTip(toolTip));
  // The first two rows report the state of the group and are not meant to be picked;
  // SyncGroupPresetComboBoxes chooses them by code.
  box->SetItemSelectable(0, false);
  box->SetItemSelectable(1, false);
}

void CRawModuleControls::OnGroupDefaults(int group) {
  GUI::LogLine(QStringLiteral("CRawModuleControls::OnGroupDefaults -> Group: %1").arg(group));
  if (!validGroup(group)) return;
  if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                          tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                          tr("Ja"), tr("Nein")))
    return;
  SetGroupDefaults(group);
  // 7 is 1 + 2 + 4: preview, thumbnails and panel. It is sent whether or not SetGroupDefaults
  // copied anything.
  emit SigUpdate(7);
}

bool CRawModuleControls::SetGroupDefaults(int group) {
  GUI::LogLine(QStringLiteral("CRawModuleControls::SetGroupDefaults -> Group: %1").arg(group));
  return SetGroupData(group, &Working(), Defaults(), true);
}

// The group's sliders, spin boxes and check boxes decide which values belong to it; other fields
// of `destination` stay untouched.
bool CRawModuleControls::SetGroupData(int group, SRawModuleData *destination, const SRawModuleData &source,
                                      bool setResetTargets) {
  GUI::LogLine(QStringLiteral("CRawModuleControls::SetGroupData -> Group: %1").arg(group));
  if (!validGroup(group) || destination == nullptr) return false;
  bool copied = false;
  // Compares the whole records, so a difference in another group also leads to copying and to a
  // result of true.
  if (!destination->HasEqualValues(source)) {
    for (CRawModuleSlider *c : m_Sliders)
      if (c->GroupIndex() == group)
        destination->SetValue(c->Desc().eValue, SRawModuleData::Limit(source.Value(c->Desc().eValue)));
    for (CRawModuleSpinBox *c : m_SpinBoxes)
      if (c->GroupIndex() == group)
        destination->SetValue(c->Desc().eValue, SRawModuleData::Limit(source.Value(c->Desc().eValue)));
    for (CRawModuleCheckBox *c : m_CheckBoxes)
      if (c->GroupIndex() == group) destination->SetBoolValue(c->Desc().eValue, source.BoolValue(c->Desc().eValue));
    GUI::LogLine(QStringLiteral("CRawModuleControls::SetGroupData -> Group: %1 -> data have been changed").arg(group));
    copied = true;
  }
  // Comes after the copying because the targets are taken from the working record, not from
  // `destination`. It takes no group, so it is not confined to this one.
  if (setResetTargets) SetResetTargets();
  return copied;
}

// Limits both sides, as SetGroupData stores limited values; against the raw number, a preset just
// applied might not be recognised. An invalid group, or one without such controls, counts as
// equal.
bool CRawModuleControls::IsGroupDataEqual(int group, const SRawModuleData &data) const {
  if (!validGroup(group)) return true;
  const SRawModuleData &working = Working();
  for (CRawModuleSlider *c : m_Sliders)
    if (c->GroupIndex() == group &&
        SRawModuleData::Limit(working.Value(c->Desc().eValue)) != SRawModuleData::Limit(data.Value(c->Desc().eValue)))
      return false;
  for (CRawModuleSpinBox *c : m_SpinBoxes)
    if (c->GroupIndex() == group &&
        SRawModuleData::Limit(working.Value(c->Desc().eValue)) != SRawModuleData::Limit(data.Value(c->Desc().eValue)))
      return false;
  for (CRawModuleCheckBox *c : m_CheckBoxes)
    if (c->GroupIndex() == group && working.BoolValue(c->Desc().eValue) != data.BoolValue(c->Desc().eValue))
      return false;
  return true;
}

void CRawModuleControls::OnGroupPreset(int group) {
  if (!validGroup(group)) return;
  GUI::CComboBox *box = PresetComboBox(group);
  if (box == nullptr) return;
  // The id comes from the item's data, because fixed entries and separators shift the rows against
  // the preset list.
  const int preset = RawGroupPresetFromVariant(box->currentData(Qt::UserRole));
  GUI::LogLine(QStringLiteral("CRawModuleControls::OnGroupPreset -> Group: %1 Index: %2 Preset: %3")
                   .arg(group)
                   .arg(box->currentIndex())
                   .arg(preset));
  ApplyGroupPreset(group, preset);
}

void CRawModuleControls::ApplyGroupPreset(int group, int preset) {
  if (!validGroup(group)) return;
  const QVector<CRawModuleGroupData::SPreset> &list = GroupData().GetPresets(group);
  if (preset < 0 || preset >= list.size() || list[preset].bSeparator) return;
  // Asks before overwriting only if the recorded choice is "User" and m_bValuesChanged is not set.
  if (m_ChosenPreset[group] == CRawModuleGroupData::eGROUPPRESET_USER && !m_bValuesChanged) {
    if (!GUI::SecurityQuery(this, tr("Bereich Eigene Einstellungen überschreiben"),
                            tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"),
                            tr("Ja"), tr("Nein"))) {
      // The box already shows the refused preset, so a panel refresh is requested to bring it back
      // in line with the unchanged values.
      emit SigUpdate(4);
      return;
    }
  }
  // Has to be recorded here: after a pick the box already stands on the right row, and
  // SyncGroupPresetComboBoxes stores a choice only when it moves the row.
  m_ChosenPreset[group] = preset;
  // Passing false leaves the double-click targets alone, unlike a return to the defaults.
  SetGroupData(group, &Working(), list[preset].Data, false);
  emit SigUpdate(7);
}

void CRawModuleControls::EnableGroupDefaultsButtons() {
  for (GUI::CPushButton *button : m_DefaultsButtons) {
    const int group = button->property("rawGroup").toInt();
    if (!validGroup(group)) continue;
    // Disabling a focused widget makes Qt pass the focus to the next one; dropping it first
    // prevents that jump.
    button->clearFocus();
    button->setEnabled(m_Changed[group]);
  }
}

// An unchanged group shows the defaults entry, even if a preset holds the same values. A changed
// one shows the first preset that matches, else the user entry: with A, separator, B and values
// equal to B, j ends at 2 and selects the third id.
void CRawModuleControls::SyncGroupPresetComboBoxes() {
  for (GUI::CComboBox *box : m_PresetCombos) {
    const int group = box->Tag();
    if (!validGroup(group)) continue;
    int wanted = CRawModuleGroupData::eGROUPPRESET_DEFAULTS;
    if (m_Changed[group]) {
      wanted = CRawModuleGroupData::eGROUPPRESET_USER;
      const QVector<CRawModuleGroupData::SPreset> &list = GroupData().GetPresets(group);
      // A list longer than the ids is not searched, which keeps the index j within them.
      if (list.size() <= GroupData().GetPresetIds().size()) {
        for (int j = 0; j < list.size() && wanted == CRawModuleGroupData::eGROUPPRESET_USER; ++j)
          if (!list[j].bSeparator && IsGroupDataEqual(group, list[j].Data)) wanted = GroupData().GetPresetIds()[j];
      }
    }
    const int index = FindGroupPresetIndex(box, static_cast<CRawModuleGroupData::EGroupPreset>(wanted));
    // Without a matching row, or if it is already current, both the box and the recorded choice
    // stay as they are.
    if (index >= 0 && index != box->currentIndex()) {
      GUI::SetComboBoxIndex(box, index, false);
      m_ChosenPreset[group] = wanted;
    }
  }
}
