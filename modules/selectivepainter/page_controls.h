#pragma once
// The bottom of the painter window's right-hand column: the close button.

#include "modules/selectivepainter/control_base.h"

class QPushButton;

class CSePa_PageControls : public CSePa_ControlBase {
  Q_OBJECT

 public:
  explicit CSePa_PageControls(CSelectivePainter *window);
  QPushButton *CloseButton() const { return m_pClose; }

 private:
  QPushButton *m_pClose = nullptr;
};
