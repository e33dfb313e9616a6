#pragma once
// The profile row of the RAW module window: the list of valid user and
// camera profiles, adding a user profile (from the defaults or from the
// working values), resetting to the defaults or to the stored profile,
// saving into the selected profile, and the automatic profile of the
// series' camera. A context menu on a list entry selects, renames or
// deletes it. The row owns the profile list and the current profile; the
// window takes a profile's values on SigProfileDataSet.

#include <QtCore/QList>
#include <QtCore/QPoint>

#include "kit/labels_frames.h"
#include "modules/raw/raw_profiles.h"

class QLabel;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CRawModuleProfileControls(QWidget *window);

  // Rebuilds the list from both folders and creates the camera profile of
  // the current series when it is missing.
  void LoadProfiles();
  void FillProfileList();
  void UpdateButtons();
  // Offers to save the current profile when the working values differ.
  void AskSaveModifiedProfile();
  // False when the file could not be written (the user was told).
  bool SaveCurrentProfile();
  void RenameProfile(int index);
  void DeleteProfile(int index);
  // From the window's default record or its working record.
  void AddUserProfile(bool fromWorking);

  int AutoIndex() const { return m_iAutoIndex; }
  const QString &NextFreeUserFileName() const { return m_sNextFreeUserFile; }
  const CRawModuleProfile &CurrentProfile() const { return m_Current; }
  const QList<CRawModuleProfile> &Profiles() const { return m_Profiles; }
  GUI::CComboBox *ListBox() const { return m_pList; }
  QLabel *ListLabel() const { return m_pLabel; }
  GUI::CPushButton *AutoButton() const { return m_pAuto; }
  GUI::CPushButton *ResetToDefaultsButton() const { return m_pResetDefaults; }
  GUI::CPushButton *ResetToProfileButton() const { return m_pResetProfile; }
  GUI::CPushButton *SaveButton() const { return m_pSave; }
  GUI::CPushButton *AddButton() const { return m_pAdd; }
  GUI::CPushButton *AddFromCurrentButton() const { return m_pAddExt; }
  // The list index of an identifier (-1 when absent).
  int FindListIndex(const CRawModuleProfile::SDesc &desc) const;
  const CRawModuleProfile *FindProfile(const CRawModuleProfile::SDesc &desc) const;

 signals:
  void SigUpdate(quint32 flags);
  void SigProfileDataSet(bool openModifiedGroups, bool updateImages);

 public slots:
  void OnSetAutoProfile();
  void OnProfileSelected(int index);
  void OnResetToProfile();
  void OnSaveProfile();
  void OnProfileContextMenu(int index, QPoint globalPos);
  void OnAddUserProfile();
  void OnAddUserProfileExt();

 private:
  int ProfileIndex(const CRawModuleProfile::SDesc &desc) const;
  void AddListItem(const QString &text, const CRawModuleProfile::SDesc &desc);
  QString CameraName() const;
  bool FileNameTaken(const QString &fileName) const;

  QWidget *m_pWindow;
  int m_iAutoIndex = -1;
  QString m_sNextFreeUserFile;
  QLabel *m_pLabel = nullptr;
  GUI::CPushButton *m_pAuto = nullptr;
  GUI::CPushButton *m_pResetDefaults = nullptr;
  GUI::CPushButton *m_pResetProfile = nullptr;
  GUI::CPushButton *m_pSave = nullptr;
  GUI::CPushButton *m_pAdd = nullptr;
  GUI::CPushButton *m_pAddExt = nullptr;
  GUI::CComboBox *m_pList = nullptr;
  CRawModuleProfile m_Current;
  QList<CRawModuleProfile> m_Profiles;
};
