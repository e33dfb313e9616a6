// The application cursors and their hot spots.

#include <gtest/gtest.h>

#include <QtGui/QPixmap>

#include "kit/cursors.h"
#include "kit/style_sheets.h"

namespace {

// Loads the application's cursors once and compares each global cursor with its expected hot spot
// and picture size. The other tests go one level lower, to the table of embedded pictures and to
// the loader, so a missing picture is told apart from a wrong hot spot.
TEST(ApplicationCursors, LoadWithTheirHotSpots) {
  loadApplicationCursors();
  const struct {
    const QCursor &cursor;
    QPoint hotSpot;
  } expected[] = {
      {g_CursorArrow, {1, 0}},        {g_CursorPipette, {0, 29}},     {g_CursorCross, {16, 15}},       {g_CursorClosedHand, {9, 9}},
      {g_CursorOpenHand, {9, 9}},     {g_CursorPaint, {2, 2}},         {g_CursorPaintStamp, {2, 2}},
      {g_CursorSmooth, {6, 3}},       {g_CursorSmoothStamp, {6, 3}},   {g_CursorClear, {6, 5}},
      {g_CursorClearStamp, {6, 5}},   {g_CursorDeGhost, {3, 3}},       {g_CursorDragDirection, {12, 12}},
      {g_CursorFill, {10, 21}},
  };
  for (const auto &e : expected) {
    EXPECT_EQ(e.cursor.hotSpot(), e.hotSpot);
    EXPECT_EQ(e.cursor.pixmap().size(), QSize(32, 32));
  }
  // Switching the stamp option never moves the point of action.
  EXPECT_EQ(g_CursorPaint.hotSpot(), g_CursorPaintStamp.hotSpot());
  EXPECT_EQ(g_CursorSmooth.hotSpot(), g_CursorSmoothStamp.hotSpot());
  EXPECT_EQ(g_CursorClear.hotSpot(), g_CursorClearStamp.hotSpot());
}

TEST(ApplicationCursors, EveryPictureIsEmbedded) {
  int count = 0;
  // The table's length comes back through the pointer; the loop depends on it, so a wrong count
  // ends the test first.
  const GUI::SCursorEntry *table = GUI::ApplicationCursorTable(&count);
  ASSERT_EQ(count, 14);
  // The table holds resource paths, so the kit's resources are initialised before any picture is
  // opened.
  GUI::InitKitResources();
  for (int i = 0; i < count; ++i) {
    EXPECT_FALSE(QPixmap(QString::fromLatin1(table[i].resource)).isNull()) << table[i].resource;
  }
}

TEST(ApplicationCursors, MissingPictureGivesAnEmptyCursor) {
  const QCursor cursor = GUI::LoadCursorPicture(":/cursor/Cursor_Missing.png", QPoint(4, 5));
  // The fixed format gives each pixel an alpha value, whatever format the pixmap had.
  const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
  // The hot spot passed in is kept even though there is no picture to go with it.
  EXPECT_EQ(cursor.hotSpot(), QPoint(4, 5));
}

}  // namespace
