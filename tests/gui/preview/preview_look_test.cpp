// Renders the image view and the small diagrams to PNG files so that they
// can be looked at: a synthetic RGB48 scene (sky, clipped sun, deep shadow,
// colour patches) in the view, plain, with clipping colours, with the
// heat-map scale and with the navigator while dragging; and a histogram,
// the dynamic-range sigmoid and the colour-temperature strip. The files go
// into $LMV_LOOK_DIR when set (kept), else into a temporary folder.
//
//   LMV_LOOK_DIR=/tmp/look QT_QPA_PLATFORM=offscreen build/release/tests/gui_tests
//     --gtest_filter='PreviewLook.*'

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <cmath>
#include <vector>

#include "engine/display/diagrams.h"
#include "model/exposure_pixmaps.h"
#include "tests/gui/preview/preview_fixture.h"

namespace {

using PreviewTest::PreviewFixture;

// A 1200 x 800 scene: a sky from blue to pale, a sun that clips, a ground
// that falls into black shadow, and six colour patches.
std::vector<unsigned short> scene(int w, int h) {
  std::vector<unsigned short> img(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float r, g, b;
      const float fy = static_cast<float>(y) / h, fx = static_cast<float>(x) / w;
      if (fy < 0.55f) {
        const float t = fy / 0.55f;
        r = 0.25f + 0.5f * t;
        g = 0.45f + 0.4f * t;
        b = 0.85f + 0.1f * t;
      } else {
        const float t = (fy - 0.55f) / 0.45f;
        const float shade = (1.0f - t) * (0.35f + 0.3f * std::sin(fx * 9.0f));
        r = 0.35f * shade;
        g = 0.45f * shade;
        b = 0.2f * shade;
      }
      const float dx = x - 0.75f * w, dy = y - 0.2f * h;
      const float sun = std::exp(-(dx * dx + dy * dy) / (2.0f * 60.0f * 60.0f)) * 1.6f;
      r += sun;
      g += sun;
      b += sun * 0.8f;
      const int patch = x / (w / 12);
      if (y > 0.62f * h && y < 0.72f * h && patch >= 3 && patch < 9) {
        const float colours[6][3] = {{0.8f, 0.1f, 0.1f}, {0.1f, 0.7f, 0.2f}, {0.1f, 0.2f, 0.8f},
                                     {0.9f, 0.8f, 0.1f}, {0.5f, 0.5f, 0.5f}, {0.02f, 0.02f, 0.02f}};
        r = colours[patch - 3][0];
        g = colours[patch - 3][1];
        b = colours[patch - 3][2];
      }
      unsigned short *p = &img[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<unsigned short>(std::min(1.0f, std::max(0.0f, r)) * 65535.0f);
      p[1] = static_cast<unsigned short>(std::min(1.0f, std::max(0.0f, g)) * 65535.0f);
      p[2] = static_cast<unsigned short>(std::min(1.0f, std::max(0.0f, b)) * 65535.0f);
    }
  }
  return img;
}

class PreviewLook : public PreviewFixture {
 protected:
  void SetUp() override {
    PreviewFixture::SetUp();
    const QByteArray dir = qgetenv("LMV_LOOK_DIR");
    folder = dir.isEmpty() ? temp.path() : QString::fromLocal8Bit(dir);
    QDir().mkpath(folder);
  }
  void TearDown() override {
    MP_UI_SetShowLimits(0);
    MP_UI_SetShowHeatmap(0);
    PreviewFixture::TearDown();
  }
  void save(const QImage &image, const char *name) {
    const QString path = folder + QStringLiteral("/") + QString::fromLatin1(name);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    EXPECT_GT(QFileInfo(path).size(), 200) << name;  // not a blank picture
  }
  QTemporaryDir temp;
  QString folder;
};

TEST_F(PreviewLook, ViewAndDiagramsToPng) {
  const int w = 1200, h = 800;
  const std::vector<unsigned short> img = scene(w, h);
  window->resize(1400, 900);
  QApplication::processEvents();

  preview->setImage(CreatePixmapFromRGB48(img.data(), w, h, w, h));
  preview->fitToScreen();
  QApplication::processEvents();
  save(window->grab().toImage(), "view_plain.png");

  MP_UI_SetShowLimits(1);
  preview->setImage(CreatePixmapFromRGB48(img.data(), w, h, w, h));
  save(preview->grab().toImage(), "view_show_limits.png");
  MP_UI_SetShowLimits(0);

  preview->setImage(CreatePixmapFromRGB48(img.data(), w, h, w, h));
  MP_UI_SetShowHeatmap(1);
  save(preview->grab().toImage(), "view_heatmap_scale.png");
  MP_UI_SetShowHeatmap(0);

  preview->actualSizeClicked();
  preview->scrollToRelativePosition(0.7f, 0.3f);
  QTest::mousePress(area()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
  save(preview->grab().toImage(), "view_navigator.png");
  EXPECT_TRUE(label()->navigatorShown());
  QTest::mouseRelease(area()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));

  QImage histogram(320, 160, QImage::Format_ARGB32);
  EXPECT_EQ(MP_UI_DrawHistogram(img.data(), reinterpret_cast<uint32_t *>(histogram.bits()), 320, w, h, 320, 160, 1, 1,
                                1, 1, 0, 1),
            0);
  save(histogram, "histogram.png");
  QImage sigmoid(200, 120, QImage::Format_ARGB32);
  MP_UI_DrawSigmoidCurve(reinterpret_cast<uint32_t *>(sigmoid.bits()), 200, 120, 200, 0.3f);
  save(sigmoid, "sigmoid.png");
  QImage strip(400, 30, QImage::Format_ARGB32);
  MP_UI_DrawKelvinStrip(reinterpret_cast<uint32_t *>(strip.bits()), 400, 30, 400, 1000.0f, 16500.0f, 0.3f);
  save(strip.scaled(400, 30), "kelvin_strip.png");
}

}  // namespace
