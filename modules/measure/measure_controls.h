#pragma once
// The control groups of the measure module. Every group reaches its siblings
// through the dialog and reports what changed with SigUpdate, whose flags say
// what the dialog must rebuild (see CMeasureModule::OnUpdate):
//   1 the view rebuilds its image, 2 the view repaints,
//   4 the overview rebuilds its image, 8 the overview repaints.
// Zoom, grid and reference-length changes send 0, an added element 3, the
// reference switch, a profile choice and a loaded reference image 15.

#include <QtCore/QList>

#include "kit/labels_frames.h"
#include "kit/push_buttons.h"
#include "modules/measure/measure_profiles.h"

class CMeasureModule;
class QComboBox;
class QDoubleSpinBox;

namespace GUI {
class CCheckBox;
class CSlider;
}  // namespace GUI

namespace MeasureModule {

class CImage;
class CRadarImage;

// The buttons of the element group.
class CHeadlineButton : public GUI::CPushButton {
  Q_OBJECT

 public:
  CHeadlineButton(const QString &text, QWidget *parent) : GUI::CPushButton(text, parent) {}
};

class CTopControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  explicit CTopControls(CMeasureModule *owner);

  CMeasureModule *Owner() const { return m_pOwner; }
  bool ShowsReference() const { return m_bShowReference; }
  int CurrentProfileIndex() const { return m_iCurrentProfile; }
  const QList<SProfile> &Profiles() const { return m_Profiles; }
  // Replaces the profile list and the items of the profile choice; the first
  // profile becomes current (none for an empty list).
  void SetProfiles(const QList<SProfile> &profiles);
  // The current profile, or the default record (number 0, not valid, no
  // description and image name) when the current index names no profile.
  SProfile &CurrentProfile();
  void UpdateControls();

  QAbstractButton *ShowReferenceSwitch() const { return m_pShowReference; }
  QAbstractButton *LoadReferenceButton() const { return m_pLoadReference; }
  QComboBox *ProfileBox() const { return m_pProfileBox; }
  QDoubleSpinBox *ReferenceLengthBox() const { return m_pReferenceLength; }
  QDoubleSpinBox *MeasuredLengthBox() const { return m_pMeasuredLength; }

 signals:
  void SigUpdate(uint uiUpdateFlags);

 public slots:
  void OnShowReferenceImage();
  void OnLoadReferenceImage();
  void OnProfileSelected(int iIndex);
  void OnRefLength(double dVal);

 private:
  CMeasureModule *m_pOwner;
  GUI::CPushButton *m_pShowReference = nullptr;
  GUI::CPushButton *m_pLoadReference = nullptr;
  QComboBox *m_pProfileBox = nullptr;
  QDoubleSpinBox *m_pReferenceLength = nullptr;
  QDoubleSpinBox *m_pMeasuredLength = nullptr;
  SProfile m_DefaultProfile;
  bool m_bShowReference = false;
  int m_iCurrentProfile = -1;
  QList<SProfile> m_Profiles;
};

class CImageControls : public GUI::CLocalSectionFrame {
  Q_OBJECT

 public:
  explicit CImageControls(CMeasureModule *owner);

  CMeasureModule *Owner() const { return m_pOwner; }
  CImage *View() const { return m_pView; }

 signals:
  void SigUpdate(uint uiUpdateFlags);

 public slots:
  void OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

 private:
  CMeasureModule *m_pOwner;
  CImage *m_pView = nullptr;
};

class CRadarControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  enum EGridType { eGT_NONE = 0, eGT_RECTANGLE = 1, eGT_CIRCLE = 2 };

  explicit CRadarControls(CMeasureModule *owner);

  CMeasureModule *Owner() const { return m_pOwner; }
  CRadarImage *Overview() const { return m_pOverview; }
  int GridType() const { return m_iGridType; }
  bool GridOnly() const { return m_bGridOnly; }
  float GridSize() const { return m_fGridSize; }

  void Update(uint uiUpdateFlags);
  void UpdateControls();

  QAbstractButton *OneToOneButton() const { return m_pOneToOne; }
  GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
  QComboBox *GridTypeBox() const { return m_pGridType; }
  QAbstractButton *GridOnlyBox() const;
  GUI::CSlider *GridSizeSlider() const { return m_pGridSizeSlider; }

 signals:
  void SigUpdate(uint uiUpdateFlags);

 public slots:
  void OnUpdate(uint uiUpdateFlags);
  void OnZoom();
  void OnGridSelected(int iIdx);
  void OnGridSize();
  void OnGridOnly(bool bState);

 private:
  CMeasureModule *m_pOwner;
  CRadarImage *m_pOverview = nullptr;
  GUI::CPushButton *m_pOneToOne = nullptr;
  GUI::CSlider *m_pZoomSlider = nullptr;
  QComboBox *m_pGridType = nullptr;
  GUI::CCheckBox *m_pGridOnly = nullptr;
  GUI::CSlider *m_pGridSizeSlider = nullptr;
  int m_iGridType = eGT_RECTANGLE;
  bool m_bGridOnly = false;
  float m_fGridSize = 0.0f;
};

// A scroll area that returns to a saved vertical position when its group is
// enabled again; a change of its range forgets the position. (Nothing saves
// one yet: the element group stays enabled once the dialog has updated.)
class CScrollArea : public GUI::CScrollArea {
  Q_OBJECT

 public:
  explicit CScrollArea(QWidget *parent);

  int SavedScrollPosition() const { return m_iSavedPosition; }
  void RestoreScrollPosition();

 public slots:
  void VerticalRangeChanged(int iMin, int iMax);

 private:
  int m_iSavedPosition = -1;
};

class CMeasureControls : public CScrollArea {
  Q_OBJECT

 public:
  static constexpr int kElementCount = 5;

  explicit CMeasureControls(CMeasureModule *owner);

  CMeasureModule *Owner() const { return m_pOwner; }
  CHeadlineButton *ElementControl(int id) const;
  void UpdateControls();

 signals:
  void SigUpdate(uint uiUpdateFlags);

 public slots:
  void OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }
  void OnElement(int iElement);

 private:
  CMeasureModule *m_pOwner;
  CHeadlineButton *m_apElements[kElementCount] = {};
};

class CPageControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  explicit CPageControls(CMeasureModule *owner);

  CMeasureModule *Owner() const { return m_pOwner; }
  QAbstractButton *CloseButton() const { return m_pClose; }

 signals:
  void SigUpdate(uint uiUpdateFlags);

 public slots:
  void OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

 private:
  CMeasureModule *m_pOwner;
  GUI::CPushButton *m_pClose = nullptr;
};

}  // namespace MeasureModule
