#pragma once
// The geometry painter's model: 32 soft shapes (diamond to ellipse to
// rectangle) that limit where a post-processing operator acts, their
// selection and interaction states, the list operations behind the painter's
// buttons and keys, the mapping onto the stored sets and onto the engine's
// preview record, and the mouse rules in view pixels. No widgets: the view
// hands in the pointer positions and the rectangles it lays out.

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QColor>

#include <array>
#include <memory>

#include "kit/bounded_values.h"

class IGeometrySets;
class QPainter;
class CGeometry;
class CGeometryList;

// The values of one geometry, each clamped into 0..1.
struct SGeometryData {
  enum EType { eNONE = 0, ePOSITIVE = 1, eNEGATIVE = 2 };
  int type = eNONE;
  SBoundedFloat halfWidth;
  SBoundedFloat halfHeight;
  SBoundedFloat sharpness;
  SBoundedFloat exponent;  // 0 diamond, 0.5 ellipse, 1 rectangle
  SBoundedFloat strength;
  SBoundedFloat centreX;
  SBoundedFloat centreY;

  void Clear() { *this = SGeometryData(); }
  // The eight stored floats: direction 0, 1 or 2 exactly, then the seven values.
  void ToSet(float values[8]) const;
};

// One of the eight resize handles of a geometry. Edge bits: 1 left, 2 top,
// 4 right, 8 bottom (a corner is the sum of its edges).
struct SGeometryHandle {
  int edges = 0;
  bool visible = false;
  bool hover = false;
  bool dragging = false;
  QPoint position;
  QPoint dragOffset;

  void Reset();
  // Places the handle on the shape's rectangle; visible only where the shape
  // is large enough to show it apart from the centre and its neighbours.
  void Place(const QRect &shape, const QRect &image, QPoint centre);
  // Grab radius in view pixels (see the source).
  int Radius(const CGeometry &owner) const;
  void MouseMove(CGeometry &owner, QPoint pointer, Qt::MouseButtons buttons);
  void Paint(QPainter &painter, bool wide) const;
};

class CGeometry : public QObject {
  Q_OBJECT

 public:
  enum EState { eIDLE = 0, eHOVER = 1, eSELECTED = 2, eMOVING = 3, eRESIZING = 4 };
  static constexpr int kHandles = 8;

  CGeometry(CGeometryList *list, int index);

  int Index() const { return m_iIndex; }
  int State() const { return m_iState; }
  void SetState(int state) { m_iState = state; }
  bool IsUsed() const { return m_Data.type != SGeometryData::eNONE; }
  bool IsSelected() const { return m_iState >= eSELECTED; }
  const SGeometryData &Data() const { return m_Data; }
  SGeometryData &Data() { return m_Data; }
  const std::array<SGeometryHandle, kHandles> &Handles() const { return m_Handles; }
  std::array<SGeometryHandle, kHandles> &Handles() { return m_Handles; }
  QPoint DragOffset() const { return m_DragOffset; }

  void ClearData() { m_Data.Clear(); }
  void ResetHandles();
  // State idle, drag offset 0, data cleared, handles reset.
  void Clear();
  // A new geometry with the default values, additive or subtractive.
  void Init(bool positive);
  void CopyFrom(const CGeometry &other);

  // Stored form; reading without sets only clears.
  void ReadFrom(const IGeometrySets *sets);
  void WriteTo(IGeometrySets *sets) const;
  // Fills 8N..8N+7 of the preview record when all are shown or this one is
  // hovered or active; otherwise leaves them as they are.
  void WritePreviewSet(float *values, bool displayAll) const;
  QColor TypeColor() const;

  // View-pixel mapping over the list's image rectangle; zeros without one.
  QPoint CenterOnScreen() const;
  QPoint HalfSizeOnScreen() const;
  void SetCenterOnScreen(QPoint p);
  void SetHalfSizeOnScreen(int hx, int hy);
  QRect RectOnScreen() const;

  void UpdateHandles();
  bool HitCenter(QPoint p) const;
  bool HitRect(QPoint p) const;

  void MousePress(QPoint p, Qt::MouseButton button, bool forced = false);
  void MouseMove(QPoint p, Qt::MouseButtons buttons);
  void MouseRelease(QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons);

  // Overlay painting in view pixels; the marker pulses with the phase (ms).
  void PaintFrame(QPainter &painter) const;
  void PaintCross(QPainter &painter) const;
  void PaintCenter(QPainter &painter, float phase) const;
  // The idle marker's fill and ring colours at an animation phase (ms, 0..2000).
  static QColor IdleFillColor(const QColor &typeColor, float phase);
  static QColor IdleRingColor(float phase);

  const CGeometryList &List() const { return *m_pList; }

 signals:
  void SigUpdateGeometry();
  void SigSelectionChanged();

 private:
  void PaintEdge(QPainter &painter, QPoint a, QPoint b, int penWidth) const;

  int m_iIndex;
  CGeometryList *m_pList;
  int m_iState = eIDLE;
  QPoint m_DragOffset;
  std::array<SGeometryHandle, kHandles> m_Handles;
  SGeometryData m_Data;
};

// The fixed list of 32 geometries and the view rectangles they map onto.
class CGeometryList {
 public:
  static constexpr int kCount = 32;
  static constexpr int kPreviewFloats = 8 * kCount;

  CGeometryList();
  ~CGeometryList();

  CGeometry &At(int i) { return *m_Geometries[static_cast<size_t>(i)]; }
  const CGeometry &At(int i) const { return *m_Geometries[static_cast<size_t>(i)]; }

  // Every geometry cleared.
  void Reset();
  void SetAllIdle();
  int Count() const;
  int FirstFree() const;   // -1 when every slot is used
  int HighestUsed() const; // -1 when no slot is used
  int Selected() const;    // -1 when nothing is selected
  SGeometryData SelectedData() const;
  void SetSelectedData(const SGeometryData &data);

  void AddGeometry(bool positive);
  void SelectGeometry(int index);
  void SelectOther(bool next);
  void DuplicateSelected();
  void DeleteSelected();
  void InvertGeometry(int index);

  void ReadFrom(const IGeometrySets *sets);
  // Restores the owner's defaults, writes all 32 sets in order and reports the change.
  void WriteTo(IGeometrySets *sets) const;
  // The engine's preview record: zeroed, then every shown set.
  void FillPreview(float values[kPreviewFloats], bool displayAll) const;

  // View rectangles (inclusive), set by the view at every layout.
  SBoundedRect imageRect;
  SBoundedRect areaRect;
  bool IsInsideArea(QPoint p) const;
  // Larger markers, handles and pens on very large screens.
  bool wide = false;

 private:
  std::array<std::unique_ptr<CGeometry>, kCount> m_Geometries;
};
