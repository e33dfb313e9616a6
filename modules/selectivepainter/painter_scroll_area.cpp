/*
 * Remembers one vertical scroll position and puts it back on request, with -1 standing for nothing
 * saved. A range change discards the saved value, because the same number would then point at
 * other content.
 */
#include "modules/selectivepainter/painter_scroll_area.h"

#include <QtWidgets/QScrollBar>

#include "kit/kit_log.h"

CSePa_ScrollArea::CSePa_ScrollArea(QWidget *parent) : GUI::CScrollArea(parent, true) {
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
  m_iSavedPosition = -1;
}

void CSePa_ScrollArea::SavePosition() { m_iSavedPosition = verticalScrollBar()->value(); }

void CSePa_ScrollArea::VerticalRangeChanged(int, int) {
  GUI::LogLine(QStringLiteral("CSePa_ScrollArea::VerticalRangeChanged()"));
  m_iSavedPosition = -1;
}

void CSePa_ScrollArea::RestoreVisibleRegion() {
  GUI::LogLine(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion()"));
  QScrollBar *bar = verticalScrollBar();
  // A successful restore does not clear the saved value, so it can be applied again until the
  // range changes.
  if (m_iSavedPosition < 0 || m_iSavedPosition < bar->minimum() || m_iSavedPosition > bar->maximum()) return;
  if (m_iSavedPosition == bar->value()) return;
  bar->setValue(m_iSavedPosition);
  GUI::LogLine(QStringLiteral("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored."));
}
