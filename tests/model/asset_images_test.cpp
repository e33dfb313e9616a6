// Pictures read as assets: the order of the request checks, the stretch to
// any size with the decoded size reported, the grey mean of a mask, the
// refusal of a picture whose header claims too much, an untouched target on
// every failure, and gradients drawn into masks.

#include "model/asset_images.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <algorithm>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "tests/model/asset_picture_files.h"
#include "tests/support/fixtures/series_files.h"

using namespace AssetPictureTest;

namespace {

// Writes small pictures into a temporary folder, loads them through the asset functions and
// compares the 16-bit samples that arrive. Target buffers are mostly prefilled with 7, so a
// refused request can be told from one that wrote something. The RGB and grey loaders are put
// through the same failing requests and must give the same result codes. The gradient tests
// further down need no files: they draw pictures in memory and combine them with a mask.
class AssetImages : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString path(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
  QTemporaryDir dir;
};

TEST_F(AssetImages, RequestsAreCheckedTargetFirstThenSizeThenPath) {
  const QString picture = path("p.tif");
  ASSERT_TRUE(WriteFlatTiff16(picture, 4, 4, 100, 200, 300));
  // 48 samples hold a 4 x 4 RGB picture, and the grey loader needs only 16 of them, so one buffer
  // serves both calls.
  std::vector<unsigned short> target(16 * 3, 7);
  // Several rows carry two faults at once, and the expected code shows which check comes first: no
  // target with width 0 gives MP_ZEROPOINTER, and width 0 without a path gives MP_NORESOLUTION. A
  // file that cannot be read shares its code with a failed allocation.
  const struct {
    const char *name;
    QString file;
    int width, height;
    bool target;
    int result;
  } cases[] = {
      {"no target and no path", QString(), 4, 4, false, MP_ZEROPOINTER},
      {"no target and width 0", picture, 0, 4, false, MP_ZEROPOINTER},
      {"width 0 and no path", QString(), 0, 4, true, MP_NORESOLUTION},
      {"height -1", picture, 4, -1, true, MP_NORESOLUTION},
      {"no path", QString(), 4, 4, true, MP_NOPATH},
      {"a missing file", path("missing.tif"), 4, 4, true, MP_OUTOFMEMORY},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    unsigned short *t = c.target ? target.data() : nullptr;
    EXPECT_EQ(LoadAssetImageToRGB48(c.file, c.width, c.height, t), c.result);
    EXPECT_EQ(LoadAssetImageToGrey16(c.file, c.width, c.height, t), c.result);
    EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](unsigned short v) { return v == 7; }));
  }
}

TEST_F(AssetImages, APictureIsStretchedToTheRequestedSizeAndItsOwnSizeReported) {
  // Left half dark, right half bright, wide and flat: stretched to a square
  // the halves stay halves.
  const QString picture = path("wide.tif");
  // Each of the 16 target columns covers 40 / 16 = 2.5 source columns, so the step at source
  // column 20 falls at target column 8. Columns 0 and 15 lie far enough from it to be compared
  // exactly.
  ASSERT_TRUE(WriteRgbTiff16(
      picture, 40, 10, [](int x, int, std::uint16_t rgb[3]) { rgb[0] = rgb[1] = rgb[2] = x < 20 ? 10000 : 50000; }));
  std::vector<unsigned short> target(16 * 16 * 3, 7);
  // Starting at -1 shows that the loader itself reports the size, which is the picture's 40 x 10
  // and not the requested 16 x 16.
  int w = -1, h = -1;
  ASSERT_EQ(LoadAssetImageToRGB48(picture, 16, 16, target.data(), &w, &h), MP_SUCCESS);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 10);
  for (int y : {0, 15}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(target[static_cast<size_t>(y) * 16 * 3], 10000);
    EXPECT_EQ(target[(static_cast<size_t>(y) * 16 + 15) * 3], 50000);
  }
  // At its own size the pixels come through unchanged.
  const QString exact = path("exact.tif");
  // Red depends only on x and green only on y, so swapped channels, a mirrored row or a picture
  // stored bottom row first would all change the expected list.
  ASSERT_TRUE(WriteRgbTiff16(exact, 3, 2, [](int x, int y, std::uint16_t rgb[3]) {
    rgb[0] = static_cast<std::uint16_t>(1000 * x + 1);
    rgb[1] = static_cast<std::uint16_t>(2000 * y + 3);
    rgb[2] = 65535;
  }));
  std::vector<unsigned short> same(3 * 2 * 3, 7);
  ASSERT_EQ(LoadAssetImageToRGB48(exact, 3, 2, same.data()), MP_SUCCESS);
  EXPECT_EQ(same, (std::vector<unsigned short>{1, 3, 65535, 1001, 3, 65535, 2001, 3, 65535,  //
                                               1, 2003, 65535, 1001, 2003, 65535, 2001, 2003, 65535}));
}

// A camera JPEG (quadrants red, green / blue, white as stored) stands as its
// orientation tag says: its size is read upright and it loads upright at
// that size, so nothing is stretched.
TEST_F(AssetImages, AJpegStandsUprightByItsOrientationTag) {
  // Orientation 6 turns the stored picture a quarter clockwise: the stored bottom left (blue)
  // becomes the top left and the stored top left (red) the top right. Orientation 8 turns it the
  // other way, which brings green and white to the top. Both swap 64 x 48 to 48 x 64.
  const struct {
    int orientation;
    int width, height;
    int topLeft[3], topRight[3];
  } cases[] = {{1, 64, 48, {255, 0, 0}, {0, 255, 0}},
               {6, 48, 64, {0, 0, 255}, {255, 0, 0}},
               {8, 48, 64, {0, 255, 0}, {255, 255, 255}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.orientation);
    const QString picture = path("camera.jpg");
    ASSERT_TRUE(TestSupport::WriteOrientedJpeg(picture, 64, 48, c.orientation));
    int w = -1, h = -1;
    ASSERT_TRUE(ReadAssetImageSize(picture, &w, &h));
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    std::vector<unsigned short> target(static_cast<size_t>(c.width) * c.height * 3, 7);
    // The size reported by the loader must agree with the one read beforehand, since callers can
    // size the target from the first.
    int dw = -1, dh = -1;
    ASSERT_EQ(LoadAssetImageToRGB48(picture, c.width, c.height, target.data(), &dw, &dh), MP_SUCCESS);
    EXPECT_EQ(dw, c.width);
    EXPECT_EQ(dh, c.height);
    // The probes sit at (4, 4) and (width - 5, 4), well inside their quadrants and away from the
    // colour edges that JPEG compression smears.
    const size_t row = static_cast<size_t>(4) * c.width;
    const size_t tl = (row + 4) * 3, tr = (row + c.width - 5) * 3;
    for (int s = 0; s < 3; ++s) {
      // The shift brings 16-bit samples to the 8-bit scale of the table; the tolerance of 24
      // allows for lossy compression.
      EXPECT_NEAR(target[tl + s] >> 8, c.topLeft[s], 24) << s;
      EXPECT_NEAR(target[tr + s] >> 8, c.topRight[s], 24) << s;
    }
  }
}

TEST_F(AssetImages, AMaskTakesTheMeanOfTheThreeChannelsRoundedDown) {
  const QString picture = path("mix.tif");
  // The sum 65535 + 0 + 1 = 65536 no longer fits 16 bits, so it has to be formed in a wider type;
  // divided by 3 it gives 21845.
  ASSERT_TRUE(WriteFlatTiff16(picture, 6, 6, 65535, 0, 1));
  std::vector<unsigned short> mask(6 * 6, 7);
  ASSERT_EQ(LoadAssetImageToGrey16(picture, 6, 6, mask.data()), MP_SUCCESS);
  EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](unsigned short v) { return v == 21845; }));
}

TEST_F(AssetImages, ThePixelsOfAnAssetLeaveTheEngineLuminanceWeightsAlone) {
  // The weights are shared engine state, so they are saved here and put back at the end for the
  // tests that follow.
  float r0 = 0, g0 = 0, b0 = 0, r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r0, &g0, &b0);
  MP_UI_SetLuminanceWeights(0.5f, 0.25f, 0.25f);
  const QString picture = path("green.tif");
  ASSERT_TRUE(WriteFlatTiff16(picture, 8, 8, 0, 65535, 0));
  std::vector<unsigned short> target(8 * 8 * 3);
  ASSERT_EQ(LoadAssetImageToRGB48(picture, 8, 8, target.data()), MP_SUCCESS);
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_FLOAT_EQ(r, 0.5f);
  EXPECT_FLOAT_EQ(g, 0.25f);
  MP_UI_SetLuminanceWeights(r0, g0, b0);
}

TEST_F(AssetImages, AnUndecodableOrOverlargePictureIsRefusedAndTheTargetStaysUntouched) {
  const QString garbage = path("garbage.jpg");
  {
    // The inner block closes the file, which flushes its bytes before the loaders open it.
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first three bytes are a JPEG signature, so the type is recognised and the failure comes
    // from the decoding.
    static const char kBytes[] = "\xFF\xD8\xFF this is not a picture";
    f.write(kBytes, sizeof kBytes - 1);
  }
  const QString huge = path("huge.png");
  ASSERT_TRUE(WriteClaimingPng(huge, 15000, 15000));  // 225 megapixels
  for (const QString &file : {garbage, huge}) {
    SCOPED_TRACE(file.toStdString());
    std::vector<unsigned short> target(4 * 4 * 3, 7);
    EXPECT_EQ(LoadAssetImageToRGB48(file, 4, 4, target.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(LoadAssetImageToGrey16(file, 4, 4, target.data()), MP_OUTOFMEMORY);
    EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](unsigned short v) { return v == 7; }));
  }
  QString refusal;
  EXPECT_EQ(DecodeAssetImage(huge, &refusal), nullptr);
  // The reason given to the caller names the size the header claims.
  EXPECT_TRUE(refusal.contains(QStringLiteral("15000"))) << refusal.toStdString();
  // Its size can still be told without decoding it.
  int w = 0, h = 0;
  EXPECT_TRUE(ReadAssetImageSize(huge, &w, &h));
  EXPECT_EQ(w, 15000);
  EXPECT_EQ(h, 15000);
  // A failed size query must leave both outputs at 3, and it has to cope with a null height
  // pointer.
  w = h = 3;
  EXPECT_FALSE(ReadAssetImageSize(garbage, &w, nullptr));
  EXPECT_FALSE(ReadAssetImageSize(QString(), &w, &h));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 3);
}

TEST(AssetGradients, TheBlurRadiusGrowsWithTheLongerSide) {
  // The values agree with longer side / 20 + 1 in whole numbers: 1000 gives 51, 20 gives 2 and 19
  // gives 1, so the radius does not reach 0.
  const struct {
    int width, height, radius;
  } cases[] = {{1000, 400, 51}, {400, 1000, 51}, {19, 19, 1}, {20, 1, 2}, {1, 1, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(GradientBlurRadius(c.width, c.height), c.radius);
  }
}

TEST(AssetGradients, AGradientMeetsTheMaskByItsMode) {
  QImage white(kGradientPictureSide, kGradientPictureSide, QImage::Format_ARGB32);
  white.fill(Qt::white);
  QImage black = white;
  black.fill(Qt::black);
  const int w = 30, h = 20;
  // White arrives as 255 * 256 = 65280, not 65535, which is why a full mask stays at 65535 under
  // maximum. A mode outside the three known ones still returns true but leaves the mask as it was.
  const struct {
    const char *name;
    const QImage *picture;
    int mode;
    unsigned short before, after;
  } cases[] = {
      {"white replaces at most 65280", &white, eGRADIENT_REPLACE, 100, 65280},
      {"maximum keeps a full mask full", &white, eGRADIENT_MAXIMUM, 65535, 65535},
      {"maximum raises a lower mask", &white, eGRADIENT_MAXIMUM, 100, 65280},
      {"minimum with black clears", &black, eGRADIENT_MINIMUM, 40000, 0},
      {"minimum keeps a lower mask", &white, eGRADIENT_MINIMUM, 300, 300},
      {"another mode changes nothing", &black, 3, 1234, 1234},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned short> mask(static_cast<size_t>(w) * h, c.before);
    EXPECT_TRUE(AddGradientPictureToGrey16(*c.picture, mask.data(), w, h, c.mode));
    EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [&](unsigned short v) { return v == c.after; }));
  }
  // A ramp from white at the top to black at the bottom stays a ramp.
  QImage ramp(kGradientPictureSide, kGradientPictureSide, QImage::Format_ARGB32);
  // The grey falls by 3 a row and reaches 0 at row 85; a taller picture would wrap round to bright
  // values, because qRgb keeps only the low 8 bits.
  for (int y = 0; y < ramp.height(); ++y)
    for (int x = 0; x < ramp.width(); ++x) ramp.setPixel(x, y, qRgb(255 - 3 * y, 255 - 3 * y, 255 - 3 * y));
  std::vector<unsigned short> mask(static_cast<size_t>(w) * h, 0);
  ASSERT_TRUE(AddGradientPictureToGrey16(ramp, mask.data(), w, h, eGRADIENT_REPLACE));
  // Only the order of the top, middle and bottom rows is checked, so the exact values left by the
  // scaling may change.
  EXPECT_GT(mask[0], mask[static_cast<size_t>(h / 2) * w]);
  EXPECT_GT(mask[static_cast<size_t>(h / 2) * w], mask[static_cast<size_t>(h - 1) * w]);

  // A null picture, a null mask and a zero width are each refused with false before anything is
  // written.
  std::vector<unsigned short> untouched(4, 9);
  EXPECT_FALSE(AddGradientPictureToGrey16(QImage(), untouched.data(), 2, 2, eGRADIENT_REPLACE));
  EXPECT_FALSE(AddGradientPictureToGrey16(white, nullptr, 2, 2, eGRADIENT_REPLACE));
  EXPECT_FALSE(AddGradientPictureToGrey16(white, untouched.data(), 0, 2, eGRADIENT_REPLACE));
  EXPECT_EQ(untouched, std::vector<unsigned short>(4, 9));
}

}  // namespace
