#pragma once
// The measuring elements of the measure module: a point, a line between two
// points and an element (a line that belongs to an image view and has a
// kind). They are plain values: the view keeps its elements in a list, the
// controls get copies, and a measure profile holds a reference line.
//
// Positions are relative image coordinates (fractions of the image width and
// height).

#include <QtCore/QPointF>
#include <QtCore/QtGlobal>

namespace MeasureModule {

class CImage;

class CPoint {
 public:
  CPoint() = default;
  virtual ~CPoint() = default;
  CPoint(const CPoint &) = default;
  CPoint &operator=(const CPoint &) = default;

  bool m_bSelected = false;
  // Copied with the point; no operation of the module reads it.
  bool m_bMarked = false;
  QPointF m_Pos{0.0, 0.0};
};

class CLine {
 public:
  CLine() = default;
  virtual ~CLine() = default;
  // A copy takes everything but the line's own selection flag, which starts
  // cleared; the points keep their flags.
  CLine(const CLine &other);
  CLine &operator=(const CLine &other);

  // Lays the line diagonally through `centre`: from (x - 0.25, y - 0.25) to
  // (x + 0.25, y + 0.25), both points unselected.
  void SetAround(const CPoint &centre);
  // The distance between start and end in relative image coordinates.
  float Length() const;
  // The line or one of its points is selected.
  bool IsActive() const { return m_bSelected || m_Start.m_bSelected || m_End.m_bSelected; }
  void ClearSelection();

  // Copied with the line; no operation of the module reads it.
  bool m_bMarked = false;
  bool m_bSelected = false;
  CPoint m_Start;
  CPoint m_End;
  // Copied with the line; no operation of the module reads them.
  qint32 m_aReserved[4] = {0, 0, 0, 0};
};

class CElement : public CLine {
 public:
  CElement() = default;
  CElement(CImage *owner, int kind) : m_pOwner(owner), m_iKind(kind) {}

  // The view whose element list holds the element; null for a default element.
  CImage *m_pOwner = nullptr;
  // 0 for a default element (none), 1 for every element the user adds.
  int m_iKind = 0;
};

}  // namespace MeasureModule
