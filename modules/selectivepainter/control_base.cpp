/*
 * Passes the window to the base frame and keeps it for the panels.
 */
#include "modules/selectivepainter/control_base.h"

#include "modules/selectivepainter/selective_painter.h"

CSePa_ControlBase::CSePa_ControlBase(CSelectivePainter *window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window) {}
