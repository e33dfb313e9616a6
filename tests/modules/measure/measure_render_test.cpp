// The dialog as a user sees it: a picture with the rectangle grid and one
// selected measuring line. With LMV_MEASURE_PNG set to a file path the
// dialog is also saved there for a look.

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <algorithm>

#include "tests/modules/measure/measure_fixture.h"

namespace {

using MeasureTest::MeasureDialog;

class MeasureRender : public MeasureDialog {
 protected:
  MeasureRender() : MeasureDialog(1920) {}
};

TEST_F(MeasureRender, ThePictureTheGridAndTheSelectedLineAreDrawn) {
  // A 900 x 600 scene: a blue sky over a dark green ground with a grey block.
  host.SetResult(900, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 900; ++x) {
      unsigned short *p = &host.pixels[(static_cast<size_t>(y) * 900 + x) * 3];
      const bool block = x >= 380 && x < 520 && y >= 180 && y < 420;
      if (block) {
        p[0] = p[1] = p[2] = 40000;
      } else if (y < 400) {
        p[0] = static_cast<unsigned short>(12000 + 20 * y);
        p[1] = static_cast<unsigned short>(22000 + 30 * y);
        p[2] = 60000;
      } else {
        p[0] = 6000;
        p[1] = 20000;
        p[2] = 7000;
      }
    }
  Open(0, 0, 900, 600);
  Radar()->OnGridSelected(1);
  Elements()->OnElement(0);
  View()->SelectElement(0, 0);
  dialog->OnUpdate(15);

  const QImage shot = dialog->grab().toImage();
  const QByteArray png = qgetenv("LMV_MEASURE_PNG");
  if (!png.isEmpty()) shot.save(QString::fromLocal8Bit(png));

  const QImage view = View()->grab().toImage();
  ASSERT_EQ(view.size(), QSize(908, 608));
  // The selected line runs from (0.25, 0.25) to (0.75, 0.75) of the picture
  // at (4, 4): its middle is at (454, 304), drawn in the selection colour.
  const QColor middle = view.pixelColor(454, 304);
  EXPECT_LT(middle.red(), 80);
  EXPECT_GT(middle.blue(), 180);
  EXPECT_GT(middle.green(), 150);
  // Away from the line the picture shows: sky at the top left, ground below.
  const QColor sky = view.pixelColor(60, 50);
  EXPECT_GT(sky.blue(), sky.red());
  const QColor ground = view.pixelColor(60, 560);
  EXPECT_GT(ground.green(), ground.red());
  // A grid line runs down the picture's centre column (the grid is laid from
  // the centre); six pixels beside it the picture shows through.
  int lighter = 0;
  for (int y = 10; y < 180; ++y) {
    const int line = std::max(view.pixelColor(453, y).red(), view.pixelColor(454, y).red());
    if (line > view.pixelColor(460, y).red() + 20) ++lighter;
  }
  EXPECT_GT(lighter, 100);
}

}  // namespace
