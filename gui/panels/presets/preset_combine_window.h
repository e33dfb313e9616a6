#pragma once
// The window that adds two presets into a new user preset: the operators of
// preset A followed by those of preset B. Two combos pick the presets, three
// preset tiles preview A, B and the combination; confirming asks for a name
// and hands the new file to the presets dock. Closing it any other way
// leaves none of its files behind.

#include <QtCore/QString>

#include "kit/dock_dialog_base.h"

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;
namespace GUI {
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog {
  Q_OBJECT

 public:
  HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock);
  ~HDRPresetCombineWindow() override;

  // The copies of the two chosen stacks in the per-user data folder:
  // "_tempA.ini" and "_tempB.ini".
  static QString temporaryPresetPath(bool presetB);

  HDRPresetsDockWidget *m_pPresetsDock = nullptr;
  QPushButton *m_pConfirmButton = nullptr;
  QPushButton *m_pCancelButton = nullptr;
  QTabWidget *m_pTabWidget = nullptr;
  GUI::CComboBox *m_pPresetAComboBox = nullptr;
  GUI::CComboBox *m_pPresetBComboBox = nullptr;
  HDRPresetGroupBox *m_pPresetABox = nullptr;
  HDRPresetGroupBox *m_pPresetBBox = nullptr;
  HDRPresetGroupBox *m_pResultBox = nullptr;
  QString m_strResultFilePath;
  bool m_bConfirmed = false;

 public slots:
  void confirmClicked();
  void cancelClicked();
  void tabChanged(int index);
  void presetSelected(int index);
  void done(int r) override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  // The dock's box a combo item stands for; null when none is chosen.
  HDRPresetGroupBox *chosenBox(const GUI::CComboBox *combo) const;
  void clearTiles();

  QString m_strSavedInfoText;
};
