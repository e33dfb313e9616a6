#pragma once
// The scrolling column of the RAW module window with every parameter
// control in twelve collapsible groups, built from the group layouts and the
// descriptor catalogues. It shows the working record, writes each change the
// user makes back into it and tells the window what to recompute through
// SigUpdate(flags): 1 the preview, 2 the thumbnails, 4 this panel's refresh.
// Each group but the last carries a header row with a defaults button and a
// preset combo box that follows the group's values.

#include <QtCore/QVarLengthArray>
#include <QtGui/QColor>

#include "kit/labels_frames.h"
#include "model/raw_module_data.h"

class CRawModule;
class CRawModuleControlBase;
class CRawModuleCustomControl;
class CRawModuleGroup;
class CRawModuleGroupData;
class CRawModuleLayoutControlHeadline;
class CRawModuleLayoutControlSeperator;
class CRawModuleSlider;
class CRawModuleSpinBox;
class CRawModuleCheckBox;
class QBoxLayout;
class QShortcut;
class QSignalMapper;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

class CRawModuleControls : public GUI::CScrollArea {
  Q_OBJECT
 public:
  explicit CRawModuleControls(CRawModule *owner);

  // Refreshes every control from the working record (only with `refresh`
  // and while visible), applies the category choice, marks changed groups,
  // follows the defaults buttons and the preset combo boxes.
  void UpdateControls(bool refresh);
  // Selection "all", flags cleared, active content determined anew,
  // controls enabled, every group closed, no preset chosen.
  void ResetContent();
  // Double-click targets of the sliders and spin boxes become the working
  // record's values.
  void SetResetTargets();
  void DetermineActiveContent();
  void EnableControls();

  CRawModuleControlBase *FindControl(int itemId) const;
  CRawModuleControlBase *FindControlByNumber(int number) const;
  // The slider or spin box of the item id, to build and embed by a picker.
  CRawModuleSlider *CreateSlider(int itemId, int group);
  CRawModuleSpinBox *CreateSpinBox(int itemId, int group);

  // Copies group g's values from `source` into `destination`; false when
  // nothing needed copying (then only the reset targets may be set).
  bool SetGroupData(int group, SRawModuleData *destination, const SRawModuleData &source, bool setResetTargets);
  bool SetGroupDefaults(int group);
  bool IsGroupDataEqual(int group, const SRawModuleData &data) const;
  void ApplyGroupPreset(int group, int preset);

  // The grid control is switched on and its group is the one shown (alone,
  // or open among all).
  bool IsGridShown() const;
  QShortcut *AbortShortcut() const { return m_pAbortShortcut; }

  void SetOpenChangedGroups(bool on) { m_bOpenChangedGroups = on; }
  int SelectedGroup() const { return m_iSelectedGroup; }
  int ChosenPreset(int group) const;

  // Parts, for the window and for inspection.
  CRawModuleGroup *Group(int index) const;
  QWidget *Spacer(int index) const;
  bool IsGroupChanged(int index) const;
  const QVarLengthArray<CRawModuleSlider *, 256> &Sliders() const { return m_Sliders; }
  const QVarLengthArray<CRawModuleSpinBox *, 256> &SpinBoxes() const { return m_SpinBoxes; }
  const QVarLengthArray<CRawModuleCheckBox *, 256> &CheckBoxes() const { return m_CheckBoxes; }
  const QVarLengthArray<CRawModuleCustomControl *, 256> &CustomControls() const { return m_CustomControls; }
  const QVarLengthArray<CRawModuleLayoutControlSeperator *, 256> &Separators() const { return m_Separators; }
  const QVarLengthArray<CRawModuleLayoutControlHeadline *, 256> &Headlines() const { return m_Headlines; }
  const QVarLengthArray<GUI::CPushButton *, 256> &DefaultsButtons() const { return m_DefaultsButtons; }
  const QVarLengthArray<GUI::CComboBox *, 256> &PresetComboBoxes() const { return m_PresetCombos; }
  GUI::CComboBox *PresetComboBox(int group) const;
  GUI::CPushButton *DefaultsButton(int group) const;

 signals:
  void SigUpdate(quint32 flags);
  void SigPickColor(bool on);
  void SigSetColor(QColor colour);
  void SigPickRotate(bool on);
  void SigSetRotate(int rotation);

 public slots:
  void OnUpdate(quint32 flags);
  void OnControlUpdated();
  void OnPickColor(bool on);
  void OnSetColor(QColor colour);
  void OnPickRotate(bool on);
  void OnSetRotate(int rotation);
  void OnGroupSelected(int group);
  void OnCollapseGroup();
  void OnGroupDefaults(int group);
  void OnGroupPreset(int group);
  void OnAbort();

 private:
  void CreateGroups();
  void CreateGroupHeaders();
  void CreateGroupHeader(int group, QSignalMapper *defaults, QSignalMapper *presets);
  void FillGroupPresetComboBox(int group, GUI::CComboBox *box);
  void CreateControls();
  bool AddSlider(int itemId, int group);
  bool AddSpinBox(int itemId, int group);
  bool AddCheckBox(int itemId, int group);
  CRawModuleCustomControl *AddCustomControl(int itemId, int group);
  bool WriteValue(int valueId, float stored);
  void ApplyGroupSelection();
  void MarkChangedGroups();
  void EnableGroupDefaultsButtons();
  void SyncGroupPresetComboBoxes();
  SRawModuleData &Working() const;
  const SRawModuleData &Defaults() const;
  CRawModuleGroupData &GroupData() const;

  CRawModule *m_pOwner;
  bool m_bOpenChangedGroups = false;
  bool m_bSelectionChanged = false;
  bool m_bValuesChanged = false;
  int m_iSelectedGroup = -1;
  QVBoxLayout *m_pContentLayout = nullptr;
  QShortcut *m_pAbortShortcut = nullptr;
  CRawModuleGroup *m_Groups[12] = {};
  QWidget *m_Spacers[12] = {};
  QVarLengthArray<CRawModuleSlider *, 256> m_Sliders;
  QVarLengthArray<CRawModuleSpinBox *, 256> m_SpinBoxes;
  QVarLengthArray<CRawModuleCheckBox *, 256> m_CheckBoxes;
  QVarLengthArray<CRawModuleCustomControl *, 256> m_CustomControls;
  QVarLengthArray<CRawModuleLayoutControlSeperator *, 256> m_Separators;
  QVarLengthArray<CRawModuleLayoutControlHeadline *, 256> m_Headlines;
  QVarLengthArray<GUI::CPushButton *, 256> m_DefaultsButtons;
  QVarLengthArray<GUI::CComboBox *, 256> m_PresetCombos;
  int m_ChosenPreset[12];
  bool m_Changed[12] = {};
};
