// One exposure: loading, preparation, refusal of unreadable images, the
// manual weight maps across a second Process, the display scratch buffer (also
// while a drawing holds it) and the batch variant.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QMutexLocker>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/exposure_pixmaps.h"
#include "services/global_options.h"
#include "tests/model/model_test_support.h"

using namespace ModelTest;

namespace {

class ExposureTest : public ModelFixture {
 protected:
  void TearDown() override {
    CGlobalOptions::instance()->previewMode = true;
    ModelFixture::TearDown();
  }
};

TEST_F(ExposureTest, LoadTakesPathSizeAndAPreviewWithinTheBudget) {
  CExposure e;
  FIBITMAP *header = FreeImage_Allocate(3000, 2000, 8);
  MP_UI_SetPreviewSize(1.0f);
  ASSERT_TRUE(e.Load("/photos/set\\IMG_1.tif", header));
  FreeImage_Unload(header);
  EXPECT_EQ(e.FileName, "IMG_1.tif");
  EXPECT_EQ(e.FilePath, "/photos/set\\IMG_1.tif");
  EXPECT_EQ(e.Width, 3000);
  EXPECT_EQ(e.Height, 2000);
  EXPECT_LE(static_cast<long>(e.WidthPrev) * e.HeightPrev, 1000000L);
  EXPECT_GT(static_cast<long>(e.WidthPrev) * e.HeightPrev, 990000L);
  EXPECT_NEAR(static_cast<double>(e.WidthPrev) / e.HeightPrev, 1.5, 0.005);

  CExposure missing;
  EXPECT_FALSE(missing.Load("/photos/broken.jpg", nullptr));
  EXPECT_EQ(messages(), QStringList{"1|2|broken.jpg: Datei konnte nicht geladen werden."});
  EXPECT_TRUE(missing.FilePath.isEmpty());
}

TEST_F(ExposureTest, PrepareConvertsBuildsThePreviewAndMeasuresLuminance) {
  // Without a following alignment the preparation builds the preview itself.
  const LoadingOptionsScope options(AllStepsOff());
  MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
  CExposure e;
  FIBITMAP *bitmap = MakeGreyBitmap(600, 500, 128);
  ASSERT_TRUE(e.Load("a.tif", bitmap));
  ASSERT_TRUE(e.Prepare(bitmap, -1.0f));  // consumes the bitmap
  ASSERT_NE(e.Image, nullptr);
  ASSERT_NE(e.ImagePrev, nullptr);
  EXPECT_EQ(e.Image[0], 128 << 8);
  EXPECT_EQ(e.ImagePrev[(e.WidthPrev * e.HeightPrev - 1) * 3 + 2], 128 << 8);
  // The average luminance works in 8-bit weights: 3 x 85 = 255 of 256.
  EXPECT_NEAR(e.AvgLuminance, (32768.0f * 255 / 256) / 65536.0f, 1e-4f);
  EXPECT_NE(e.WeightMap, nullptr);
  EXPECT_NE(e.ManualWeightMapPrev, nullptr);
  EXPECT_TRUE(e.WeightsCleared);
  EXPECT_TRUE(posted.empty());
}

TEST_F(ExposureTest, NewManualPlanesAreZeroAndPaintedOnesAreClearedByTheNextAllocate) {
  CExposure e;
  e.Width = 64;
  e.Height = 48;
  e.WidthPrev = 32;
  e.HeightPrev = 24;
  ASSERT_TRUE(e.Allocate());
  EXPECT_TRUE(e.WeightsCleared);
  EXPECT_TRUE(std::all_of(e.ManualWeightMap, e.ManualWeightMap + 64 * 48, [](short v) { return v == 0; }));
  EXPECT_TRUE(std::all_of(e.ManualWeightMapPrev, e.ManualWeightMapPrev + 32 * 24, [](short v) { return v == 0; }));
  // Painted planes that already exist are cleared.
  e.ManualWeightMap[5] = 100;
  e.ManualWeightMapPrev[7] = -3;
  e.WeightsCleared = false;
  ASSERT_TRUE(e.Allocate());
  EXPECT_TRUE(e.WeightsCleared);
  EXPECT_EQ(e.ManualWeightMap[5], 0);
  EXPECT_EQ(e.ManualWeightMapPrev[7], 0);
}

// Painted weights start at 0: planes the preparation makes come zeroed,
// planes that were there before it (with values in them) are cleared.
TEST_F(ExposureTest, PreparationStartsWithClearPaintedWeights) {
  const LoadingOptionsScope options(AllStepsOff());
  for (const bool paintedBefore : {false, true}) {
    SCOPED_TRACE(paintedBefore);
    CExposure e;
    FIBITMAP *bitmap = MakeGreyBitmap(300, 200, 90);
    ASSERT_TRUE(e.Load("a.tif", bitmap));
    if (paintedBefore) {
      e.ManualWeightMap = static_cast<short *>(std::malloc(300 * 200 * sizeof(short)));
      e.ManualWeightMapPrev = static_cast<short *>(std::malloc(static_cast<size_t>(e.WidthPrev) * e.HeightPrev * sizeof(short)));
      std::fill(e.ManualWeightMap, e.ManualWeightMap + 300 * 200, short(-7));
      std::fill(e.ManualWeightMapPrev, e.ManualWeightMapPrev + e.WidthPrev * e.HeightPrev, short(5));
    }
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
    EXPECT_TRUE(e.WeightsCleared);
    EXPECT_TRUE(std::all_of(e.ManualWeightMap, e.ManualWeightMap + 300 * 200, [](short v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(e.ManualWeightMapPrev, e.ManualWeightMapPrev + e.WidthPrev * e.HeightPrev,
                            [](short v) { return v == 0; }));
  }
}

TEST_F(ExposureTest, UnsupportedPixelTypeIsRefusedAsUnreadable) {
  CExposure e;
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_DOUBLE, 500, 500);
  ASSERT_TRUE(e.Load("/x/deep.tif", bitmap));
  EXPECT_FALSE(e.Prepare(bitmap, -1.0f));
  EXPECT_EQ(e.LastFailure(), CExposure::eUNREADABLE);
  EXPECT_EQ(messages(), QStringList{"1|2|deep.tif: Datei konnte nicht geladen werden: Pixelformat nicht unterstützt (64 Bit je Pixel)."});
  // Never garbage: the freshly allocated image is zero.
  ASSERT_NE(e.Image, nullptr);
  EXPECT_EQ(e.Image[0], 0);
  EXPECT_EQ(e.Image[500 * 500 * 3 - 1], 0);

  // A picture of a type the conversion takes that still cannot be
  // converted (here: read without its pixels) is not blamed on its type.
  QTemporaryDir dir;
  const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("plain.png")));
  FIBITMAP *plain = MakeGreyBitmap(500, 500, 10);
  ASSERT_TRUE(FreeImage_Save(FIF_PNG, plain, file.constData(), 0));
  FreeImage_Unload(plain);
  FIBITMAP *headerOnly = FreeImage_Load(FIF_PNG, file.constData(), FIF_LOAD_NOPIXELS);
  ASSERT_NE(headerOnly, nullptr);
  posted.clear();
  CExposure other;
  ASSERT_TRUE(other.Load(QString::fromLocal8Bit(file), headerOnly));
  EXPECT_FALSE(other.Prepare(headerOnly, -1.0f));
  EXPECT_EQ(other.LastFailure(), CExposure::eUNREADABLE);
  EXPECT_EQ(messages(), QStringList{"1|2|plain.png: Datei konnte nicht geladen werden."});
}

TEST_F(ExposureTest, ProcessAgainKeepsThePaintedManualWeightMaps) {
  CExposure e;
  FIBITMAP *bitmap = MakeGreyBitmap(500, 500, 10);
  ASSERT_TRUE(e.Load("a.tif", bitmap));
  ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
  e.ManualWeightMap[1234] = -321;
  e.ManualWeightMapPrev[77] = 555;
  e.WeightMap[5] = 999;
  FIBITMAP *again = MakeGreyBitmap(500, 500, 200);
  ASSERT_TRUE(e.Process(&again, -1.0f));
  EXPECT_EQ(again, nullptr);
  EXPECT_EQ(e.ManualWeightMap[1234], -321);
  EXPECT_EQ(e.ManualWeightMapPrev[77], 555);
  EXPECT_EQ(e.Image[0], ModelTest::NormalisedGrey(200 << 8, 0.25f));
}

TEST_F(ExposureTest, DisplayBufferGrowsForLargerPicturesAndGoesWithTheLastObject) {
  ASSERT_EQ(IExposure::InstanceCount(), 0);
  {
    CExposure a;
    a.Width = a.WidthPrev = 500;
    a.Height = a.HeightPrev = 500;
    ASSERT_TRUE(a.Allocate());
    EXPECT_GE(IExposure::DisplayBufferPixels(), 250000u);
    CExposure b;
    b.Width = b.WidthPrev = 900;
    b.Height = b.HeightPrev = 700;
    ASSERT_TRUE(b.Allocate());
    EXPECT_GE(IExposure::DisplayBufferPixels(), 630000u);
    EXPECT_EQ(IExposure::InstanceCount(), 2);
  }
  EXPECT_EQ(IExposure::InstanceCount(), 0);
  EXPECT_EQ(IExposure::DisplayBuffer(), nullptr);
  CExposure c;
  c.Width = c.WidthPrev = c.Height = c.HeightPrev = 510;
  ASSERT_TRUE(c.Allocate());
  EXPECT_EQ(IExposure::DisplayBufferPixels(), 510u * 510u);
}

// A pixmap being drawn holds the scratch lock and the buffer's address; an
// exposure allocated on another thread meanwhile, or the buffer's release,
// must wait for the drawing instead of moving the buffer under it. With the
// lock held here, the other thread cannot change the buffer whatever the
// timing; the pause only gives a missing lock the chance to show.
TEST_F(ExposureTest, DisplayBufferStaysWhileADrawingHoldsIt) {
  CExposure small;
  small.Width = small.WidthPrev = 64;
  small.Height = small.HeightPrev = 48;
  ASSERT_TRUE(small.Allocate());
  CExposure large;
  large.Width = large.WidthPrev = 640;
  large.Height = large.HeightPrev = 480;
  struct Case {
    const char *what;
    std::function<void()> change;
    size_t pixelsAfter;
  } cases[] = {
      {"a larger exposure allocated", [&] { EXPECT_TRUE(large.Allocate()); }, 640u * 480u},
      {"the buffer released", [] { IExposure::ReleaseDisplayBuffer(); }, 0u},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(IExposure::EnsureDisplayBuffer(64, 48));
    std::thread other;
    {
      QMutexLocker drawing(&DisplayScratchMutex());
      unsigned int *held = IExposure::DisplayBuffer();
      const size_t pixels = IExposure::DisplayBufferPixels();
      ASSERT_NE(held, nullptr);
      other = std::thread(c.change);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      // The drawing goes on in the buffer it holds.
      std::fill(held, held + pixels, 0xFF2E2E2Eu);
      EXPECT_EQ(IExposure::DisplayBuffer(), held);
      EXPECT_EQ(IExposure::DisplayBufferPixels(), pixels);
    }
    other.join();
    EXPECT_EQ(IExposure::DisplayBufferPixels(), c.pixelsAfter);
    EXPECT_EQ(IExposure::DisplayBuffer() != nullptr, c.pixelsAfter > 0);
  }
}

TEST_F(ExposureTest, AllocationFailureReportsOutOfMemory) {
  CExposure e;
  e.Width = e.Height = 1 << 30;  // far beyond any allocation
  e.WidthPrev = e.HeightPrev = 10;
  EXPECT_FALSE(e.Allocate());
  EXPECT_EQ(messages(), QStringList{"0|2|Es steht nicht genügend Arbeitsspeicher zur Verfügung."});
}

TEST_F(ExposureTest, BatchExposureKeepsOnlyWhatItsModeNeeds) {
  MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
  for (bool preview : {true, false}) {
    SCOPED_TRACE(preview);
    CGlobalOptions::instance()->previewMode = preview;
    CExposureBatch e;
    FIBITMAP *bitmap = MakeGreyBitmap(500, 500, 64);
    ASSERT_TRUE(e.Load("b.tif", bitmap));
    EXPECT_LE(e.WidthPrev * e.HeightPrev, 100000);
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
    FreeImage_Unload(bitmap);  // the batch window keeps and releases it
    EXPECT_EQ(e.Image == nullptr, preview);
    EXPECT_EQ(e.WeightMapPrev != nullptr, preview);
    EXPECT_EQ(e.WeightMap != nullptr, !preview);
    ASSERT_NE(e.ImagePrev, nullptr);
    const uint16_t normalised = ModelTest::NormalisedGrey(64 << 8, 0.25f);
    EXPECT_EQ(e.ImagePrev[0], normalised);
    // Measured on a filled preview in both modes.
    EXPECT_NEAR(e.AvgLuminance, (normalised * 255.0f / 256) / 65536.0f, 1e-4f);  // 8-bit weights: 255 of 256
  }
  CExposureBatch small;
  FIBITMAP *narrow = MakeGreyBitmap(499, 800, 1);
  ASSERT_TRUE(small.Load("s.tif", narrow));
  EXPECT_FALSE(small.Prepare(narrow, -1.0f));
  FreeImage_Unload(narrow);
  CExposureBatch none;
  EXPECT_FALSE(none.Load("n.tif", nullptr));
  EXPECT_TRUE(posted.empty());
}

}  // namespace
