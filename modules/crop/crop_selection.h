#pragma once
// The crop rectangle of the crop view and its mouse and keyboard handling, in
// label pixels: the displayed image, the starting rectangle (the largest
// centred rectangle of the locked ratio, or the whole image) and the crop,
// shaped through nine handles (four corners, four edges and the inside). The
// crop never leaves the image and never falls below the minimum size of
// 12u + 4 pixels (u: the crop window's handle unit). The view owns one and
// forwards its events; the selection reads the ratio, the centre-crop mode
// and the preset from the window's current crop data.

#include <QtCore/QPoint>
#include <QtCore/Qt>

#include <array>

#include "kit/bounded_values.h"

struct SCropData;

// Edge bits a handle moves.
enum ECropEdge : int {
  eCROP_EDGE_LEFT = 1,
  eCROP_EDGE_TOP = 2,
  eCROP_EDGE_RIGHT = 4,
  eCROP_EDGE_BOTTOM = 8,
  eCROP_EDGE_MOVE = 16,  // the whole rectangle
};

struct SCropHandle {
  bool bEnabled = false;
  bool bHover = false;     // the pointer is over it
  bool bDragging = false;
  int iEdges = 0;          // ECropEdge bits
  QPoint pntPos;           // label pixels
  QPoint pntGrabOffset;    // pointer - position when grabbed
};

class CCropSelection {
 public:
  // Handle order: corners top-left, top-right, bottom-right, bottom-left,
  // then the top, bottom, left and right edges, then the inside.
  enum EHandle { eTOP_LEFT, eTOP_RIGHT, eBOTTOM_RIGHT, eBOTTOM_LEFT, eTOP, eBOTTOM, eLEFT, eRIGHT, eINSIDE, eCOUNT };

  // data: the window's current crop data, read for the locked ratio
  // (`aspect`), the centre-crop mode and the preset; it must outlive the
  // selection. unit: the handle unit u.
  CCropSelection(const SCropData *data, int unit);

  int Unit() const { return m_unit; }
  int MinimumSize() const { return 12 * m_unit + 4; }

  // Empties the three rectangles, disables every handle, aspect bounds 1.
  void Reset();
  // Places the displayed image (inclusive right and bottom one pixel in from
  // r's), the starting rectangle and the crop; ignored while the image
  // rectangle is set.
  void SetImageRect(const SBoundedRect &r);
  // Places the handles on the crop and enables those that fit.
  void LayoutHandles();
  // The crop differs from its starting rectangle (for the image's own ratio)
  // or from the image (every other preset).
  bool IsChanged() const;
  // The crop as fractions of the image; exactly (0, 0, 1, 1) while unchanged.
  SUnitRectF GetRelativeCrop() const;
  // Places the crop from fractions of the image (no aspect fit).
  void SetRelativeCrop(const SBoundedRectF &fractions);
  // Moves the crop without changing its size; it stops at the image border.
  void MoveBy(const QPoint &offset);

  // Mouse interaction in label pixels. Press grabs the hovered handles with
  // the left button; Move drags the first grabbed handle (or only updates
  // the hover states); Release lets go; Leave cancels hover and drag.
  void Press(const QPoint &pos, Qt::MouseButton button);
  void Move(const QPoint &pos, Qt::MouseButtons held);
  void Release(const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held);
  void Leave();
  // A double click inside a changed crop starts over (Reset); returns true then.
  bool DoubleClick(const QPoint &pos);
  // True while an enabled handle is dragged.
  bool IsDragging() const;

  // The offset of a keyboard move: ids 0..3 left, right, up, down by 1 pixel,
  // 4..7 by 5, 8..11 by 10; any other id (0, 0).
  static QPoint KeyMoveOffset(int id);

  bool bEnabled = false;  // the image is large enough for cropping
  SBoundedRect rectImage;
  SBoundedRect rectInitial;
  SBoundedRect rectCrop;
  std::array<SCropHandle, eCOUNT> handles;
  float fMinAspect = 1.0f;  // smallest and largest width / height of a minimum-size crop
  float fMaxAspect = 1.0f;
  int iSpiralOrientation = -1;  // the golden spiral's: -1 undecided, 0 landscape, 1 portrait

 private:
  SBoundedRect aspectFit(const SBoundedRect &r) const;
  void updateHover(const QPoint &pos, Qt::MouseButtons held);
  void dragEdges(const SCropHandle &handle, const QPoint &p);

  const SCropData *m_data;
  int m_unit;
};
