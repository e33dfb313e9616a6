#pragma once
// The super-resolution compare window: a modal dialog that compares a
// processed image with the image it was made from, split at a divider or
// side by side, with a radar overview, a magnifying loupe that follows the
// mouse (zoom strength 2..10, centred on the cursor or beside it), captions
// above the view and an accept button below it. Four parts stacked top to
// bottom: the top controls (display mode, radar, loupe), the captions, the
// view (compare_view.h) and the page controls.
//
// The compare settings live in the top controls for the whole run; every
// Show starts with the loupe off, and resetView returns them to their
// defaults (the project reset). They are not stored in any file. The view's
// pixel memory exists only while the window is shown.

#include <QtCore/QSize>
#include <QtWidgets/QWidget>

#include "kit/dialogs.h"
#include "kit/labels_frames.h"
#include "modules/compare/compare_record.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QShortcut;
class ShortcutSettings;
class CSuRe_Image;
class CSRCompareWindow;
namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// Display mode, radar and loupe controls; the compare settings.
class CSuRe_TopControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  explicit CSuRe_TopControls(CSRCompareWindow *window);

  // Back to the defaults below.
  void ResetSettings();
  // Buttons and combo box in line with the settings.
  void UpdateControls();
  // The "toggleZoom" key of the current group clicks the zoom button.
  void SetupShortcuts(ShortcutSettings *settings);

  // The compare settings, read by the view.
  int m_iDisplayMode = 1;   // 0..3, see compare_geometry.h
  int m_iSampling = 0;      // passed to the renderer: nearest neighbour
  int m_iZoomMode = 0;      // loupe centred on the cursor (0) or beside it (1)
  bool m_bRadar = true;     // radar overview wanted
  bool m_bZoom = false;     // loupe on
  int m_iZoomStrength = 4;  // loupe magnification 2..10

  QAbstractButton *displayModeButton(int mode) const;
  GUI::CPushButton *radarButton() const { return m_pRadarButton; }
  GUI::CPushButton *zoomButton() const { return m_pZoomButton; }
  GUI::CComboBox *zoomStrengthBox() const { return m_pZoomStrength; }
  QAbstractButton *zoomModeButton(int mode) const;
  QShortcut *zoomShortcut() const { return m_pZoomShortcut; }

 signals:
  void SigUpdate(quint32 uiUpdateFlags);
  void SigDisplayModeChanged();

 public slots:
  void OnDisplayModeChanged(int iDisplayMode);
  void OnRadarEnabled(bool bState);
  void OnZoomEnabled(bool bState);
  void OnZoomModeChanged(int iZoomMode);
  void OnZoomStrength(int iIdx);

 private:
  CSRCompareWindow *m_pWindow;
  QButtonGroup *m_pDisplayModeGroup = nullptr;
  QButtonGroup *m_pZoomModeGroup = nullptr;
  GUI::CPushButton *m_pRadarButton = nullptr;
  GUI::CPushButton *m_pZoomButton = nullptr;
  GUI::CComboBox *m_pZoomStrength = nullptr;
  QShortcut *m_pZoomShortcut = nullptr;
};

// The two captions above the view, each over the side it names.
class CSuRe_InfoAera : public QWidget {
  Q_OBJECT

 public:
  explicit CSuRe_InfoAera(CSRCompareWindow *window);
  QLabel *leftLabel() const { return m_pLeft; }
  QLabel *rightLabel() const { return m_pRight; }

 public slots:
  void OnSetInfo();

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  CSRCompareWindow *m_pWindow;
  QLabel *m_pLeft = nullptr;
  QLabel *m_pRight = nullptr;
};

// The accept button (and a discard button that is never shown).
class CSuRe_PageControls : public QWidget {
  Q_OBJECT

 public:
  explicit CSuRe_PageControls(CSRCompareWindow *window);
  QPushButton *acceptButton() const { return m_pAccept; }
  QPushButton *discardButton() const { return m_pDiscard; }

 private:
  QPushButton *m_pDiscard = nullptr;
  QPushButton *m_pAccept = nullptr;
};

class CSRCompareWindow : public GUI::CDialog {
  Q_OBJECT

 public:
  explicit CSRCompareWindow(QWidget *parent);

  // Shows the record's images modally; eACCEPTED, eREJECTED or
  // eCONTROLLED_CLOSED. The view's pixel memory is freed before it returns.
  EShowResult Show(const SSRCompareShow &record);
  // Title and record copy, as Show takes them.
  void SetParams(const SSRCompareShow &record);
  // The compare settings back to their defaults (the project reset).
  void resetView();
  // Takes the group "SRCompareWindow" of the lent configuration (valid only
  // during the call); nothing for null.
  void createShortcuts(ShortcutSettings *settings);
  static QString shortcutGroup() { return QStringLiteral("SRCompareWindow"); }

  // The window's fixed size on a screen of the given geometry: 0.85 of
  // each side, computed in single precision and truncated.
  static QSize FixedSizeFor(const QRect &screen);

  const SSRCompareShow &Record() const { return m_Record; }
  CSuRe_TopControls *Controls() const { return m_pTopControls; }
  CSuRe_InfoAera *Captions() const { return m_pInfoArea; }
  CSuRe_Image *View() const { return m_pImage; }
  CSuRe_PageControls *PageControls() const { return m_pPageControls; }

 public slots:
  void OnDiscard();
  void OnAccept();
  void OnUpdate(quint32 uiUpdateFlags);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  SSRCompareShow m_Record;
  QSize m_FixedSize{-1, -1};
  CSuRe_TopControls *m_pTopControls = nullptr;
  CSuRe_InfoAera *m_pInfoArea = nullptr;
  CSuRe_Image *m_pImage = nullptr;
  CSuRe_PageControls *m_pPageControls = nullptr;
};
