// Pixmaps of exposures: target sizes, the buffer drawn from, the border
// colour, the display gamma switch, the growing scratch buffer and pixmaps
// asked for from another thread.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <atomic>
#include <cmath>
#include <memory>

#include "services/global_options.h"
#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/exposure_pixmaps.h"
#include "model/hosts/panel_hosts.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class OptionsStandIn : public OptionsWindowHost {
 public:
  bool gamma = false;
  bool luminanceAuto() const override { return false; }
  void applyLuminanceWeights() override {}
  bool luminanceSliderWeights(float *, float *, float *) const override { return false; }
  bool gammaView() const override { return gamma; }
};

void fill(unsigned short *buffer, int width, int height, unsigned short r, unsigned short g, unsigned short b) {
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    buffer[3 * i] = r;
    buffer[3 * i + 1] = g;
    buffer[3 * i + 2] = b;
  }
}

QRgb pixelAt(const QPixmap &pixmap, int x, int y) { return pixmap.toImage().pixel(x, y); }

class PixmapTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SetOptionsWindowHost(&options);
    savedPreviewMode = CGlobalOptions::instance()->previewMode;
    MP_UI_SetExposureEditMode(0);
    MP_UI_SetShowLimits(0);
  }
  void TearDown() override {
    SetOptionsWindowHost(nullptr);
    CGlobalOptions::instance()->previewMode = savedPreviewMode;
    MP_UI_SetExposureEditMode(0);
    IExposure::BorderColor[0] = IExposure::BorderColor[1] = IExposure::BorderColor[2] = 0x2E;
    EngineFixture::TearDown();
  }

  // An exposure whose full image is dark grey (0x40) and whose preview is
  // light grey (0xC0), so that every pixmap tells which buffer it came from.
  std::unique_ptr<CExposure> makeExposure(int width, int height, int widthPrev, int heightPrev) {
    auto e = std::make_unique<CExposure>();
    e->Width = width;
    e->Height = height;
    e->WidthPrev = widthPrev;
    e->HeightPrev = heightPrev;
    EXPECT_TRUE(e->Allocate());
    fill(e->Image, width, height, 0x4000, 0x4000, 0x4000);
    fill(e->ImagePrev, widthPrev, heightPrev, 0xC000, 0xC000, 0xC000);
    return e;
  }

  void setPreviewMode(bool on) { CGlobalOptions::instance()->previewMode = on; }

  OptionsStandIn options;
  bool savedPreviewMode = true;
};

TEST(FitSizeIntoBoundsTest, BoxesAndSources) {
  struct Case {
    int boxW, boxH, srcW, srcH, outW, outH;
    bool box;
  } cases[] = {
      {300, 300, 6000, 4000, 300, 200, true},     // width binds
      {3000, 3000, 6000, 4000, 3000, 2000, true},
      {300, 300, 400, 300, 300, 225, true},       // wide source, square box
      {300, 400, 400, 300, 400, 300, true},       // taller than the source: not fitted
      {3000, 3000, 1224, 816, 1224, 816, true},   // larger than the source: not fitted
      {8000, 300, 6000, 4000, 6000, 4000, true},  // larger in one direction only
      {-1, -1, 6000, 4000, 6000, 4000, false},
      {0, 0, 640, 480, 640, 480, false},
      {300, -1, 6000, 4000, 6000, 4000, true},    // one side missing: the source size
      {1000, 500, 1000, 500, 1000, 500, true},    // exactly the source
  };
  for (const Case &c : cases) {
    int w = c.boxW, h = c.boxH;
    EXPECT_EQ(FitSizeIntoBounds(w, h, c.srcW, c.srcH), c.box) << c.boxW << "x" << c.boxH;
    EXPECT_EQ(w, c.outW) << c.boxW << "x" << c.boxH << " in " << c.srcW << "x" << c.srcH;
    EXPECT_EQ(h, c.outH) << c.boxW << "x" << c.boxH << " in " << c.srcW << "x" << c.srcH;
  }
}

// The picture is drawn from the preview when it is small (below 500 in a
// direction) or the preview mode is on, else from the full image.
TEST_F(PixmapTest, SizeAndSourceOfAnExposurePixmap) {
  auto e = makeExposure(1200, 800, 600, 400);
  struct Case {
    bool preview;
    int boxW, boxH, outW, outH;
    QRgb colour;
  } cases[] = {
      {false, 300, 300, 300, 200, 0xFFC0C0C0},  // small: from the preview
      {false, 900, 700, 900, 600, 0xFF404040},  // from Image
      {false, 900, 900, 1200, 800, 0xFF404040},  // taller than the image: not fitted
      {true, 900, 900, 600, 400, 0xFFC0C0C0},   // box exceeds the preview: mode size
      {false, 1600, 300, 1200, 800, 0xFF404040},
      {false, -1, -1, 1200, 800, 0xFF404040},
      {true, -1, -1, 600, 400, 0xFFC0C0C0},
  };
  for (const Case &c : cases) {
    setPreviewMode(c.preview);
    const QPixmap pixmap = e->CreatePixmap(c.boxW, c.boxH);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.width(), c.outW) << c.boxW << "x" << c.boxH << " preview " << c.preview;
    EXPECT_EQ(pixmap.height(), c.outH) << c.boxW << "x" << c.boxH << " preview " << c.preview;
    EXPECT_EQ(pixelAt(pixmap, c.outW / 2, c.outH / 2), c.colour) << c.boxW << "x" << c.boxH;
  }
}

TEST_F(PixmapTest, BorderColourFollowsOnlyUnboundedPixmaps) {
  setPreviewMode(false);
  auto e = makeExposure(1000, 600, 500, 300);
  fill(e->Image, 1000, 600, 0x1000, 0x8000, 0xF000);
  const auto setBorder = [] {
    IExposure::BorderColor[0] = 1;
    IExposure::BorderColor[1] = 2;
    IExposure::BorderColor[2] = 3;
  };
  const auto border = [] {
    return QString::asprintf("%d,%d,%d", IExposure::BorderColor[0], IExposure::BorderColor[1],
                             IExposure::BorderColor[2])
        .toStdString();
  };

  setBorder();
  e->CreatePixmap(300, 300);
  EXPECT_EQ(border(), "1,2,3");
  e->CreatePixmap(-1, -1);
  EXPECT_EQ(border(), "16,128,240");

  setBorder();
  e->CreateWeightmapPixmap(100, 100);
  EXPECT_EQ(border(), "1,2,3");
  e->CreateWeightmapPixmap(-1, -1);  // weights and manual offsets are 0: a black picture
  EXPECT_EQ(border(), "0,0,0");

  setBorder();
  e->CreateWeightColorPixmap(200, 200, 0.5f, e.get(), nullptr, nullptr);
  EXPECT_EQ(border(), "46,46,46");
  setBorder();
  e->CreateHistogramPixmap(200, 100, 1, 1, 1, 1, 0);
  EXPECT_EQ(border(), "46,46,46");
}

TEST_F(PixmapTest, HistogramIsNeverLargerThanItsSource) {
  setPreviewMode(true);
  auto e = makeExposure(1280, 960, 640, 480);
  QPixmap pixmap = e->CreateHistogramPixmap(1000, 800, 1, 1, 1, 1, 0);
  EXPECT_EQ(pixmap.size(), QSize(640, 480));
  pixmap = e->CreateHistogramPixmap(-1, -1, 1, 1, 1, 1, 0);
  EXPECT_EQ(pixmap.size(), QSize(640, 480));
  pixmap = e->CreateHistogramPixmap(200, 100, 1, 1, 1, 1, 0);
  EXPECT_EQ(pixmap.size(), QSize(200, 100));
  EXPECT_EQ(pixelAt(pixmap, 1, 1), 0xFF202020u);  // background, off the dotted grid

  QPixmap out;
  CreatePixmapFromRGB48Scaled(out, e->ImagePrev, 640, 480, 2000, 100, 1, 0, 0, 0, 0);
  EXPECT_EQ(out.size(), QSize(640, 100));
}

// The display gamma needs both the option and the exposure-edit mode.
TEST_F(PixmapTest, GammaTableOnlyInExposureEditMode) {
  unsigned short grey[4 * 4 * 3];
  fill(grey, 4, 4, 0x4000, 0x4000, 0x4000);
  const int mapped =
      static_cast<int>(std::pow(static_cast<float>(0x4000) / 65535.0f, MP_UI_GetGamma()) * 65535.0f) >> 8;
  ASSERT_NE(mapped, 0x40);
  struct Case {
    bool option;
    int editMode;
    int expected;
  } cases[] = {{false, 0, 0x40}, {false, 1, 0x40}, {true, 0, 0x40}, {true, 1, mapped}};
  for (const Case &c : cases) {
    options.gamma = c.option;
    MP_UI_SetExposureEditMode(c.editMode);
    const QRgb pixel = pixelAt(CreatePixmapFromRGB48(grey, 4, 4, 4, 4), 0, 0);
    EXPECT_EQ(qRed(pixel), c.expected) << "option " << c.option << " edit mode " << c.editMode;
    EXPECT_EQ(qAlpha(pixel), 0xFF);
  }
}

TEST_F(PixmapTest, ScratchBufferGrowsForALargerPicture) {
  auto small = makeExposure(64, 48, 32, 24);
  ASSERT_GE(IExposure::DisplayBufferPixels(), 64u * 48u);
  std::vector<unsigned short> large(640 * 480 * 3);
  fill(large.data(), 640, 480, 0x2000, 0x4000, 0x8000);
  const QPixmap pixmap = CreatePixmapFromRGB48(large.data(), 640, 480, 640, 480);
  ASSERT_EQ(pixmap.size(), QSize(640, 480));
  EXPECT_GE(IExposure::DisplayBufferPixels(), 640u * 480u);
  EXPECT_EQ(pixelAt(pixmap, 639, 479), 0xFF204080u);
  // The small exposure still draws into the grown buffer (from its preview,
  // the picture being below 500 pixels).
  setPreviewMode(false);
  const QPixmap again = small->CreatePixmap(-1, -1);
  EXPECT_EQ(again.size(), QSize(64, 48));
  EXPECT_EQ(pixelAt(again, 63, 47), 0xFFC0C0C0u);
}

// A small weight-colour view is drawn from the preview, so it uses the
// preview weight planes even while the preview mode is off.
TEST_F(PixmapTest, WeightColourUsesThePlanesOfTheDrawnBuffer) {
  setPreviewMode(false);
  auto e = makeExposure(1000, 600, 500, 300);
  std::fill_n(e->WeightMap, 1000 * 600, 0);
  std::fill_n(e->WeightMapPrev, 500 * 300, 65535);
  const QRgb small = pixelAt(e->CreateWeightColorPixmap(200, 200, 1.0f, e.get(), nullptr, nullptr), 10, 10);
  EXPECT_EQ(small, 0xFFFF0000u);
  const QRgb large = pixelAt(e->CreateWeightColorPixmap(-1, -1, 1.0f, nullptr, e.get(), nullptr), 10, 10);
  EXPECT_EQ(large, 0xFF000000u);  // the full-size plane is 0
  // Blend 0 shows the plain picture.
  EXPECT_EQ(pixelAt(e->CreateWeightColorPixmap(-1, -1, 0.0f, e.get(), e.get(), e.get()), 5, 5), 0xFF404040u);
}

TEST_F(PixmapTest, WeightmapPixmapShowsTheModePlane) {
  setPreviewMode(true);
  auto e = makeExposure(640, 480, 320, 240);
  std::fill_n(e->WeightMapPrev, 320 * 240, 0x8000);
  std::fill_n(e->WeightMap, 640 * 480, 0xFFFF);
  const QPixmap pixmap = e->CreateWeightmapPixmap(160, 160);
  EXPECT_EQ(pixmap.size(), QSize(160, 120));
  EXPECT_EQ(pixelAt(pixmap, 80, 60), 0xFF808080u);
}

TEST_F(PixmapTest, MissingBuffersGiveNullPixmaps) {
  CExposure empty;
  EXPECT_TRUE(empty.CreatePixmap(-1, -1).isNull());
  EXPECT_TRUE(empty.CreateWeightmapPixmap(100, 100).isNull());
  EXPECT_TRUE(empty.CreateHistogramPixmap(100, 100, 1, 1, 1, 1, 0).isNull());
  EXPECT_TRUE(CreatePixmapFromRGB48(nullptr, 10, 10, 10, 10).isNull());
  unsigned short one[3] = {0, 0, 0};
  EXPECT_TRUE(CreatePixmapFromRGB48(one, 1, 1, 0, 5).isNull());
}

// A worker thread's pixmap is made by the GUI thread: the worker waits
// until the GUI thread handles its request.
TEST_F(PixmapTest, PixmapOfAWorkerThreadIsMadeOnTheGuiThread) {
  unsigned short picture[8 * 6 * 3];
  fill(picture, 8, 6, 0xFF00, 0x0000, 0x8000);
  QPixmap result;
  std::atomic<bool> done{false};
  std::unique_ptr<QThread> worker(QThread::create([&] {
    result = CreatePixmapFromRGB48(picture, 8, 6, 8, 6);
    done = true;
  }));
  worker->start();
  QThread::msleep(200);
  EXPECT_FALSE(done.load()) << "the worker made its pixmap without the GUI thread";
  QElapsedTimer timer;
  timer.start();
  while (!done && timer.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  worker->wait();
  ASSERT_TRUE(done.load());
  ASSERT_EQ(result.size(), QSize(8, 6));
  EXPECT_EQ(pixelAt(result, 7, 5), 0xFFFF0080u);
}

}  // namespace
