#pragma once
// The large central area of the painter window: a stack of the canvas
// (page 0), the texture page (1) and the colour wheel (2). Escape leaves the
// texture and wheel pages and cancels a perspective pick; a picked
// perspective becomes the selected texture mask's perspective values.
//
// Perspective pick: 0 none, 1 horizontal, 2 vertical.

#include <QtGui/QColor>

#include "kit/labels_frames.h"

class QShortcut;
class QStackedWidget;
class CSelectivePainter;
class CSePa_ColorWheel;
class CSePa_Image;
class CSePa_Selector;

class CSePa_CentralControls : public GUI::CLocalSectionFrame {
  Q_OBJECT

 public:
  enum EPage { ePAGE_IMAGE = 0, ePAGE_SELECTOR = 1, ePAGE_COLOR_WHEEL = 2 };

  explicit CSePa_CentralControls(CSelectivePainter *window);

  // An opening starts: the canvas page, an empty canvas at zoom 1, no pick.
  void Init();
  int CurrentPage() const;
  int PickMode() const { return m_iPickMode; }
  bool IsImageMode() const { return CurrentPage() == ePAGE_IMAGE && m_iPickMode == 0; }

  // A picked position 0..1 as a texture perspective: 0.25 at 0 down to
  // 0.125 just below 0.5, 0.875 at 0.5 down to 0.75 at 1.
  static float PerspectiveToRel(float position);

  CSePa_Image *Canvas() const { return m_pImage; }
  CSePa_Selector *Selector() const { return m_pSelector; }
  CSePa_ColorWheel *ColorWheel() const { return m_pColorWheel; }
  QShortcut *EscapeShortcut() const { return m_pEscape; }

 signals:
  void SigStopPainting();
  void SigUpdate(quint32 flags);
  void SigZoomMin();

 public slots:
  void OnOpenSelector(int textureId);
  void OnResetSelector();
  void OnOpenColorWheel(int colorId, QColor color);
  void OnCloseCentralControls();
  void OnPickPerspective(int mode);
  void OnSetPerspective(float position);

 private:
  CSelectivePainter *m_pWindow;
  QStackedWidget *m_pStack = nullptr;
  CSePa_Selector *m_pSelector = nullptr;
  CSePa_ColorWheel *m_pColorWheel = nullptr;
  CSePa_Image *m_pImage = nullptr;
  QShortcut *m_pEscape = nullptr;
  int m_iPickMode = 0;
};
