#pragma once
// The crop window's bottom bar: "Reset", the scale-and-save button and two
// button capsules that show the accept and cancel buttons of the window's
// mode ("Speichern" and "Abbrechen" for a result, "Übernehmen" and
// "Abbrechen" for the exposure series). The buttons call the window's slots.

#include "kit/labels_frames.h"

class CCropWindow;
class QPushButton;

namespace GUI {
class CPushButtonHideCapsule;
}  // namespace GUI

class CCropBottomControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  explicit CCropBottomControls(CCropWindow *window);

  // Shows the mode's accept and cancel buttons (0 result, 1 exposure series).
  void ShowMode(int mode);

  // The capsules' buttons of a mode (0 result, 1 exposure series); null for
  // any other mode.
  QPushButton *AcceptButton(int mode) const;
  QPushButton *CancelButton(int mode) const;
  QPushButton *ResetButton() const { return m_pReset; }
  QPushButton *ScaleAndSaveButton() const { return m_pScaleAndSave; }

 private:
  int m_iSavePage = 0;
  int m_iApplyPage = 0;
  int m_iCancelPage = 0;
  int m_iCancelSeriesPage = 0;
  GUI::CPushButtonHideCapsule *m_pAccept = nullptr;
  GUI::CPushButtonHideCapsule *m_pCancel = nullptr;
  QPushButton *m_pScaleAndSave = nullptr;
  QPushButton *m_pReset = nullptr;
  CCropWindow *m_pWindow;
};
