#pragma once
// Base of the selective painter window's right-hand panels (main, mask
// display and page controls): a section frame that keeps its window.

#include "kit/labels_frames.h"

class CSelectivePainter;

class CSePa_ControlBase : public GUI::CGlobalSectionFrame {
  Q_OBJECT

 public:
  explicit CSePa_ControlBase(CSelectivePainter *window);
  CSelectivePainter *Window() const { return m_pWindow; }

 private:
  CSelectivePainter *m_pWindow;
};
