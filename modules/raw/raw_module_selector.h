#pragma once
// The category row of the RAW module window: one button for all groups and
// one per available group; pressing one shows all groups or only that one.
// Buttons of groups without an active control are hidden, buttons of
// changed groups framed.

#include <QtCore/QVarLengthArray>

#include "kit/labels_frames.h"
#include "kit/push_buttons.h"

class CRawModuleControls;

class CRawModuleGroupButton : public GUI::CPushButton {
  Q_OBJECT
 public:
  explicit CRawModuleGroupButton(QWidget *parent) : GUI::CPushButton(parent) {}
  int GroupId() const { return m_iGroupId; }
  void SetGroupId(int id) { m_iGroupId = id; }

 private:
  int m_iGroupId = -1;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CRawModuleSelector(QWidget *parent);

  // Checks the "all" button and shows all groups.
  void SelectAll();
  // Shows the "all" button and the buttons of the active groups.
  void EnableSelectors();
  // Frames the buttons of the groups the panel marks as changed.
  void HighlightChangedGroups(const CRawModuleControls *panel);

  const QVarLengthArray<CRawModuleGroupButton *, 256> &Buttons() const { return m_Buttons; }

 signals:
  void SigGroupSelected(int group);

 public slots:
  void OnSelection(int id);

 private:
  QVarLengthArray<CRawModuleGroupButton *, 256> m_Buttons;
};
