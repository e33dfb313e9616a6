/*
 * Copies, places, measures and deselects the module's lines with plain arithmetic on relative
 * image positions.
 */
#include "modules/measure/measure_elements.h"

#include <cmath>

namespace MeasureModule {

CLine::CLine(const CLine &other)
    : m_bMarked(other.m_bMarked), m_bSelected(false), m_Start(other.m_Start), m_End(other.m_End) {
  for (int i = 0; i < 4; ++i) m_aReserved[i] = other.m_aReserved[i];
}

CLine &CLine::operator=(const CLine &other) {
  if (this == &other) return *this;
  m_bMarked = other.m_bMarked;
  m_bSelected = false;
  m_Start = other.m_Start;
  m_End = other.m_End;
  for (int i = 0; i < 4; ++i) m_aReserved[i] = other.m_aReserved[i];
  return *this;
}

void CLine::SetAround(const CPoint &centre) {
  const QPointF c = centre.m_Pos;
  m_Start = CPoint();
  m_End = CPoint();
  m_Start.m_Pos = QPointF(c.x() - 0.25, c.y() - 0.25);
  m_End.m_Pos = QPointF(c.x() + 0.25, c.y() + 0.25);
}

float CLine::Length() const {
  const double dx = m_End.m_Pos.x() - m_Start.m_Pos.x();
  const double dy = m_End.m_Pos.y() - m_Start.m_Pos.y();
  // dx and dy are fractions of different sides, so on a picture that is not square equal results
  // can stand for different pixel distances. A line from SetAround measures sqrt(0.25 + 0.25),
  // about 0.707.
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

void CLine::ClearSelection() {
  m_bSelected = false;
  m_Start.m_bSelected = false;
  m_End.m_bSelected = false;
}

}  // namespace MeasureModule
