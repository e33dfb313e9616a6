#include "kit/cursors.h"

#include <QtGui/QPixmap>

#include <iterator>

#include "kit/style_sheets.h"

QCursor g_CursorArrow;
QCursor g_CursorPipette;
QCursor g_CursorCross;
QCursor g_CursorClosedHand;
QCursor g_CursorOpenHand;
QCursor g_CursorPaint;
QCursor g_CursorPaintStamp;
QCursor g_CursorSmooth;
QCursor g_CursorSmoothStamp;
QCursor g_CursorClear;
QCursor g_CursorClearStamp;
QCursor g_CursorDeGhost;
QCursor g_CursorDragDirection;
QCursor g_CursorFill;

namespace GUI {

namespace {
// Stamp and non-stamp variants of a tool share their hot spot, so switching
// the stamp option does not move the point of action.
const SCursorEntry kCursors[] = {
    {&g_CursorArrow, ":/cursor/Cursor_Arrow.png", QPoint(1, 0)},
    {&g_CursorPipette, ":/cursor/Cursor_Pipette.png", QPoint(0, 29)},
    {&g_CursorCross, ":/cursor/Cursor_Cross.png", QPoint(16, 15)},
    {&g_CursorClosedHand, ":/cursor/Cursor_ClosedHand.png", QPoint(9, 9)},
    {&g_CursorOpenHand, ":/cursor/Cursor_OpenHand.png", QPoint(9, 9)},
    {&g_CursorPaint, ":/cursor/Cursor_Paint.png", QPoint(2, 2)},
    {&g_CursorPaintStamp, ":/cursor/Cursor_PaintStamp.png", QPoint(2, 2)},
    {&g_CursorSmooth, ":/cursor/Cursor_Smooth.png", QPoint(6, 3)},
    {&g_CursorSmoothStamp, ":/cursor/Cursor_SmoothStamp.png", QPoint(6, 3)},
    {&g_CursorClear, ":/cursor/Cursor_Clear.png", QPoint(6, 5)},
    {&g_CursorClearStamp, ":/cursor/Cursor_ClearStamp.png", QPoint(6, 5)},
    {&g_CursorDeGhost, ":/cursor/Cursor_DeGhost.png", QPoint(3, 3)},
    {&g_CursorDragDirection, ":/cursor/Cursor_DragDirection.png", QPoint(12, 12)},
    {&g_CursorFill, ":/cursor/Cursor_Fill.png", QPoint(10, 21)},
};
}  // namespace

const SCursorEntry *ApplicationCursorTable(int *count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kCursors));
  return kCursors;
}

QCursor LoadCursorPicture(const QString &path, QPoint hotSpot) {
  const QPixmap pixmap(path);
  if (pixmap.isNull()) {
    // A null picture cannot carry a bitmap cursor; keep the hot spot on an
    // empty transparent picture of the usual size instead of failing.
    QPixmap empty(32, 32);
    empty.fill(Qt::transparent);
    return QCursor(empty, hotSpot.x(), hotSpot.y());
  }
  return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

}  // namespace GUI

namespace {
bool s_bCursorsLoaded = false;
}  // namespace

void loadApplicationCursors() {
  s_bCursorsLoaded = true;
  GUI::InitKitResources();
  int count = 0;
  const GUI::SCursorEntry *table = GUI::ApplicationCursorTable(&count);
  for (int i = 0; i < count; ++i)
    *table[i].cursor = GUI::LoadCursorPicture(QString::fromLatin1(table[i].resource), table[i].hotSpot);
}

void ensureApplicationCursors() {
  if (!s_bCursorsLoaded) loadApplicationCursors();
}
