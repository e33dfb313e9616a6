#pragma once
// The application's own mouse pointers. They exist from program start as
// default cursors and receive their pictures and hot spots once, when the
// main window is built; views and painting tools set them by value.

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QCursor>

extern QCursor g_CursorArrow;
extern QCursor g_CursorPipette;
extern QCursor g_CursorCross;
extern QCursor g_CursorClosedHand;
extern QCursor g_CursorOpenHand;
extern QCursor g_CursorPaint;
extern QCursor g_CursorPaintStamp;
extern QCursor g_CursorSmooth;
extern QCursor g_CursorSmoothStamp;
extern QCursor g_CursorClear;
extern QCursor g_CursorClearStamp;
extern QCursor g_CursorDeGhost;
extern QCursor g_CursorDragDirection;
extern QCursor g_CursorFill;

// Builds the 14 cursors from their 32 x 32 pictures in ":/cursor/".
void loadApplicationCursors();
// Builds them unless that has happened. A cursor object made before the
// application existed holds no data until then, and copying it crashes, so
// a widget that may come before the main window calls this first.
void ensureApplicationCursors();

namespace GUI {

struct SCursorEntry {
  QCursor *cursor;
  const char *resource;
  QPoint hotSpot;
};

// The cursor table: object, picture and hot spot (pixels from the top left).
const SCursorEntry *ApplicationCursorTable(int *count);

// A cursor from the picture at path; a missing picture gives a cursor built
// from an empty pixmap.
QCursor LoadCursorPicture(const QString &path, QPoint hotSpot);

}  // namespace GUI
