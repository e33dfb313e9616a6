#pragma once
// The geometry painter: the dialog in which the user limits one
// post-processing operator to up to 32 soft shapes drawn over the current
// image. The view lies between a top bar with the selected shape's rounding,
// sharpness and strength and a bottom bar with the list commands, the
// display mode of the engine preview and Finish. Every finished edit is
// written at once into the operator's sets, whose owner recomputes the
// stack; there is no separate apply or cancel.

#include <QtCore/QTimer>

#include <functional>

#include "kit/dialogs.h"
#include "kit/labels_frames.h"
#include "modules/geometry/geometry_label.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QShortcut;
class ShortcutSettings;
class IGeometrySets;
class CGeometryPainter;
namespace GUI {
class CSlider;
class CPushButton;
class CContextMenuPushButton;
}  // namespace GUI

// Rounding, sharpness and strength of the selected geometry.
class CGePaTopControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  CGePaTopControls(CGeometryPainter *painter, CGeometryList *list);
  void ResetSliders();
  // Load: the sliders show the selected geometry (silently). Store: the
  // selected geometry takes the sliders' values.
  void SyncSelected(bool load);
  void UpdateEnabled();
  GUI::CSlider *ExponentSlider() const { return m_pExponent; }
  GUI::CSlider *SharpnessSlider() const { return m_pSharpness; }
  GUI::CSlider *StrengthSlider() const { return m_pStrength; }

 signals:
  void SigUpdate();
  void SigUpdateGeometry();

 public slots:
  void OnSliderControlUpdated();
  void OnSliderControlFinished();

 private:
  GUI::CSlider *AddSlider(const QString &title, const QString &minText, const QString &maxText, const char *tooltip);
  CGeometryList *m_pList;
  GUI::CSlider *m_pExponent = nullptr;
  GUI::CSlider *m_pSharpness = nullptr;
  GUI::CSlider *m_pStrength = nullptr;
};

// The list commands, the display mode and strength, Reset and Finish.
class CGePaBottomControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  enum EDisplay { eDISPLAY_NONE = 0, eDISPLAY_SINGLE = 1, eDISPLAY_ALL = 2 };
  enum EButton {
    eRESET, eFINISH, eADD_POS, eADD_NEG, eINVERT, eDUPLICATE, eDELETE, eINVERT_ALL,
    eSHOW_NONE, eSHOW_SINGLE, eSHOW_ALL, eSELECT_NEXT, eSELECT_PREVIOUS, eBUTTONS
  };

  CGePaBottomControls(CGeometryPainter *painter, CGeometryList *list);
  int DisplayMode() const { return m_iDisplayMode; }
  float DisplayStrength() const { return m_fDisplayStrength; }
  void SetDisplayNone();
  QAbstractButton *Button(EButton which) const { return m_Buttons[which]; }
  void UpdateEnabled();
  void CreateShortcuts(ShortcutSettings *settings);
  void SetShortcutsBlocked(bool blocked);
  // The strength menu at a global position (the bottom edge at its height);
  // the menu is handed to onStrengthMenu, when set, before it runs.
  void ShowStrengthMenu(QPoint globalPos);
  std::function<void(QMenu *)> onStrengthMenu;

 signals:
  void SigUpdate();
  void SigUpdateGeometry();

 public slots:
  void OnAddPos();
  void OnAddNeg();
  void OnSelectOther(int iMode);
  void OnInvertSelected();
  void OnDuplicateSelected();
  void OnDeleteSelected();
  void OnInvertAll();
  void OnDisplayGeometriesChanged(int iButtonId);
  void OnContextmenu(int iId, const QPoint &rPos);

 private:
  CGeometryList *m_pList;
  float m_fDisplayStrength = 0.5f;
  int m_iDisplayMode = eDISPLAY_NONE;
  QAbstractButton *m_Buttons[eBUTTONS] = {};
  QButtonGroup *m_pDisplayGroup = nullptr;
  QList<QShortcut *> m_Shortcuts;
};

class CGeometryPainter : public GUI::CDialog, public IGeometryViewOwner {
  Q_OBJECT

 public:
  explicit CGeometryPainter(QWidget *parent);

  // Edits the sets modally under the operator's name. 1 when the user ended
  // the dialog (Finish or the close button: the edits are stored already);
  // 0 without sets or when the program closed it.
  int Show(IGeometrySets *sets, const QString &operatorName);
  // Shows the latest result when the painter is open.
  bool UpdateIfVisible();
  // The move keys and the bottom bar's keys of the group "GeometryPainter"
  // (an action without a configured key gets none).
  void createShortcuts(ShortcutSettings *settings);
  static QString shortcutGroup() { return QStringLiteral("GeometryPainter"); }

  int DisplayMode() const override { return m_pBottom->DisplayMode(); }
  float DisplayStrength() const override { return m_pBottom->DisplayStrength(); }
  bool MouseInside() const override { return m_bMouseInside; }
  void SetMouseInside(bool inside);

  CGeometryLabel *View() const { return m_pView; }
  CGePaTopControls *TopControls() const { return m_pTop; }
  CGePaBottomControls *BottomControls() const { return m_pBottom; }
  QLabel *TitleLabel() const { return m_pTitle; }
  QTimer *Timer() { return &m_Timer; }
  // The clock of the marker animation in milliseconds (the performance counter by default).
  void SetClock(std::function<double()> nowMs) { m_Clock = std::move(nowMs); }
  // The sets being edited while the painter runs (for the preview of an open painter).
  void SetSets(IGeometrySets *sets) { m_pSets = sets; }

 public slots:
  void OnUpdate();
  void OnUpdateGeometry();
  void OnReset();
  void OnMoveGeometry(int iIdx);
  void OnFinish();
  void OnTimer();
  void OnSelectionChanged();

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  void SetShortcutsBlocked(bool blocked);

  double m_dTimeStamp = 0.0;
  bool m_bMouseInside = false;
  IGeometrySets *m_pSets = nullptr;
  CGeometryLabel *m_pView = nullptr;
  QLabel *m_pTitle = nullptr;
  CGePaTopControls *m_pTop = nullptr;
  CGePaBottomControls *m_pBottom = nullptr;
  QList<QShortcut *> m_MoveShortcuts;
  QTimer m_Timer;
  std::function<double()> m_Clock;
};
