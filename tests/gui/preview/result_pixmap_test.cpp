// The result slots as pixmaps through the exposure family's display
// renderer: rendered at the slot's size, the preview's border colour
// measured or reset to 0x2E2E2E, the scaled form (the histogram view)
// bounded by its target.

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <vector>

#include "engine/measure/luminance_stats.h"
#include "engine/pipeline/post_processing.h"
#include "model/exposure.h"

namespace {

std::vector<unsigned short> flat(int w, int h, unsigned short r, unsigned short g, unsigned short b) {
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < image.size(); i += 3) {
    image[i] = r;
    image[i + 1] = g;
    image[i + 2] = b;
  }
  return image;
}

struct Border {
  unsigned char r, g, b;
};
Border border() { return Border{IExposure::BorderColor[0], IExposure::BorderColor[1], IExposure::BorderColor[2]}; }
void setBorder(unsigned char r, unsigned char g, unsigned char b) {
  IExposure::BorderColor[0] = r;
  IExposure::BorderColor[1] = g;
  IExposure::BorderColor[2] = b;
}

}  // namespace

TEST(ResultPixmap, RendersTheSlotAndSetsTheBorder) {
  const std::vector<unsigned short> red = flat(120, 90, 60000, 5000, 5000);
  ASSERT_TRUE(CPostProcessing::SetSourceImage(red.data(), 120, 90, 0, 0, false));

  setBorder(1, 2, 3);
  QPixmap plain = CPostProcessing::CreateResultPixmap(false, false);
  EXPECT_EQ(plain.size(), QSize(120, 90));
  EXPECT_EQ(border().r, 0x2E);
  EXPECT_EQ(border().g, 0x2E);
  EXPECT_EQ(border().b, 0x2E);

  QPixmap measured = CPostProcessing::CreateResultPixmap(true, false);
  EXPECT_EQ(measured.size(), QSize(120, 90));
  EXPECT_GT(border().r, 200) << "the border follows the red picture";
  EXPECT_LT(border().g, 40);
  const QImage shown = measured.toImage();
  EXPECT_NEAR(qRed(shown.pixel(10, 10)), 60000 * 255 / 65535, 2);
  EXPECT_NEAR(qGreen(shown.pixel(10, 10)), 5000 * 255 / 65535, 2);

  // A picture whose border differs from its inside and between its sides:
  // the colour is the one measured on the shown picture converted to ARGB32
  // (the shown picture is read as it is, without that copy).
  std::vector<unsigned short> framed = flat(200, 150, 20000, 30000, 40000);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) {
      unsigned short *p = &framed[(static_cast<size_t>(y) * 200 + x) * 3];
      if (y < 6) p[0] = 65535;
      if (x >= 194) p[1] = 1000;
      if (y >= 144 && x < 100) p[2] = 9000;
    }
  ASSERT_TRUE(CPostProcessing::SetSourceImage(framed.data(), 200, 150, 0, 0, false));
  setBorder(1, 2, 3);
  const QPixmap framedShown = CPostProcessing::CreateResultPixmap(true, false);
  const QImage argb = framedShown.toImage().convertToFormat(QImage::Format_ARGB32);
  unsigned char r = 0, g = 0, b = 0;
  MP_UI_CalcBorderColor(argb.width(), argb.height(), argb.constBits(), &r, &g, &b);
  EXPECT_EQ(border().r, r);
  EXPECT_EQ(border().g, g);
  EXPECT_EQ(border().b, b);
  EXPECT_NE(border().r, 0x2E);
  ASSERT_TRUE(CPostProcessing::SetSourceImage(red.data(), 120, 90, 0, 0, false));

  // The preset-preview slot renders its own image.
  const std::vector<unsigned short> blue = flat(80, 60, 0, 0, 50000);
  ASSERT_TRUE(CPostProcessing::SetSourceImage(blue.data(), 80, 60, 40, 40, true));
  QPixmap preview = CPostProcessing::CreateResultPixmap(false, true);
  EXPECT_EQ(preview.size(), QSize(40, 30));
  EXPECT_GT(qBlue(preview.toImage().pixel(5, 5)), 180);

  // Scaled (the histogram view): no larger than the target or the picture,
  // border reset.
  setBorder(9, 9, 9);
  QPixmap scaled = CPostProcessing::CreateResultPixmapScaled(60, 60, false, false, false, false, false);
  EXPECT_LE(scaled.width(), 60);
  EXPECT_LE(scaled.height(), 60);
  EXPECT_EQ(scaled.size(), QSize(60, 60));
  EXPECT_EQ(border().r, 0x2E);
  setBorder(9, 9, 9);
  EXPECT_EQ(CPostProcessing::CreateResultPixmapScaled(500, 40, true, true, true, true, false).size(), QSize(120, 40));
  EXPECT_EQ(border().g, 0x2E);

  // Released slots give null pixmaps and no crash.
  CPostProcessing::ReleaseBuffers();
  setBorder(9, 9, 9);
  EXPECT_TRUE(CPostProcessing::CreateResultPixmap(true, false).isNull());
  EXPECT_TRUE(CPostProcessing::CreateResultPixmapScaled(60, 60, false, false, false, false, false).isNull());
  EXPECT_EQ(border().r, 0x2E);
}
