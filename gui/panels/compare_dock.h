#pragma once
// The compare dock ("Compare Window"): the master exposure against the
// merged HDR result, or the HDR result against the post-processing result,
// in one split view, with buttons for the split direction and for swapping
// the sides, and a luminance bar whose thresholds mark pixels in the view.
// The main window creates it once, refreshes it when results change and
// locks its updates while it loads. GUI thread only.

#include <QtCore/QString>
#include <QtWidgets/QDockWidget>

class CCompareLabel;
class CLuminanceLabel;
class QButtonGroup;
namespace GUI {
class CPushButton;
}

class CCompareDockWidget : public QDockWidget {
  Q_OBJECT

 public:
  CCompareDockWidget(QWidget *parent, Qt::WindowFlags flags);
  ~CCompareDockWidget() override;

  // A full update when the dock is visible (true); otherwise nothing (false).
  bool Refresh();
  // Stores the lock when it changes (logged); unlocking with refresh while
  // visible runs a full update. A locked dock ignores every update.
  void SetUpdateLocked(bool locked, bool refresh);
  bool UpdateLocked() const { return m_bUpdateLocked; }
  // Back to the state of a new dock: vertical split at the middle, default
  // thresholds, no swap, luminance display off. The update lock is left to
  // SetUpdateLocked; the pictures stay until the next update.
  void reset();
  // Floating: at least the docked square, no maximum, the size hint with
  // adjust; docked: fixed at (282 + 80 / 150 / 250) pixels square.
  void applyDockSize(bool adjust);
  // The full update (nothing while locked).
  void Redraw();
  // The window title for the current width and stage.
  void UpdateTitle();

  CCompareLabel *View() const { return m_pView; }
  CLuminanceLabel *Thresholds() const { return m_pThresholds; }
  GUI::CPushButton *OrientationButton(int id) const { return m_pOrientationButtons[id]; }
  GUI::CPushButton *FlipButton() const { return m_pFlipButton; }
  GUI::CPushButton *LuminanceButton() const { return m_pLuminanceButton; }
  GUI::CPushButton *LuminanceModeButton() const { return m_pLuminanceModeButton; }
  bool Flipped() const { return m_bFlip; }
  bool LuminanceOn() const { return m_bLuminance; }
  bool Grey() const { return m_bGrey; }
  int LuminanceSelection() const { return m_iLuminanceSelection; }
  // The mode the renderers get: selection + 1 while luminance display is on, else 0.
  int LuminanceMode() const { return m_bLuminance ? m_iLuminanceSelection + 1 : 0; }

 signals:
  void SigClosed();

 public slots:
  void OnUpdate();
  void OnOrientationChanged(int id);
  void OnFlipSide(bool on);
  void OnGreyEnable(bool on);
  void OnLuminanceEnable(bool on);
  void OnLuminanceMode();

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void SetOrientationIcons();

  bool m_bFlip = false;
  bool m_bLuminance = false;
  bool m_bGrey = false;
  bool m_bUpdateLocked = false;
  int m_iLuminanceSelection = 0;
  QString m_sTitle;
  CCompareLabel *m_pView = nullptr;
  GUI::CPushButton *m_pOrientationButtons[4] = {nullptr, nullptr, nullptr, nullptr};
  QButtonGroup *m_pOrientationGroup = nullptr;
  GUI::CPushButton *m_pFlipButton = nullptr;
  GUI::CPushButton *m_pLuminanceButton = nullptr;
  GUI::CPushButton *m_pLuminanceModeButton = nullptr;
  CLuminanceLabel *m_pThresholds = nullptr;
};
