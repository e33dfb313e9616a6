// The 32-bit result files hold light in proportion to the scene. A scene of
// known radiance spanning more than 2000:1 (a sun, a lit window, sky, hills,
// a brick wall, a dark door, each with a fine grain) is rendered as a
// five-shot bracket of -2 .. +2 EV the way cameras write it (sRGB curve),
// saved as JPEG and as 16-bit TIFF (and once with a plain gamma of 2.2),
// loaded and merged through the series
// model, rebuilt as radiance and written as EXR, Radiance HDR and 32-bit
// TIFF. Read back, every region's light relative to the hills must be the
// scene's within 5 %, from the door to the sun, which only the darkest shot
// does not clip.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/loading_options.h"
#include "model/result_writer.h"
#include "model/series_float_fusion.h"
#include "tests/model/merge_test_support.h"

using namespace MergeSupport;

namespace {

constexpr int W = 750, H = 500;  // the loader widens smaller pictures

struct Region {
  const char *name;
  int left, top, right, bottom;  // pixels, right and bottom exclusive
  double light;                  // 1.0: full scale of the 0 EV shot
};

// Hills first: the mid-tone every ratio refers to.
constexpr Region kRegions[] = {
    {"hills", 0, 250, 375, 500, 0.18},  {"sun", 625, 0, 750, 125, 3.2},       {"window", 375, 125, 625, 250, 1.7},
    {"sky", 0, 0, 625, 125, 0.6},       {"wall", 375, 250, 750, 500, 0.03},   {"door", 500, 312, 687, 500, 0.0015},
};

// The scene's light at a pixel: the last region that holds it, times a
// fixed grain of +-7 % (real surfaces are never flat; it also keeps an 8-bit
// step from biasing a whole region).
double Light(int x, int y) {
  double light = 0.05;
  for (const Region &r : kRegions)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) light = r.light;
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return light * (1.0 + 0.14 * ((h & 0xffff) / 65535.0 - 0.5));
}

double SrgbEncode(double linear) {
  const double l = std::min(1.0, std::max(0.0, linear));
  return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}

double GammaEncode(double linear) { return std::pow(std::min(1.0, std::max(0.0, linear)), 1.0 / 2.2); }

// One shot of the bracket written as a camera would: JPEG (8 bits) or
// 16-bit TIFF, through the sRGB curve or a plain display gamma of 2.2.
bool WriteShot(const QString &path, double ev, bool jpeg, bool srgb) {
  const double gain = std::pow(2.0, ev);
  FIBITMAP *b = jpeg ? FreeImage_Allocate(W, H, 24) : FreeImage_AllocateT(FIT_RGB16, W, H);
  if (b == nullptr) return false;
  for (int y = 0; y < H; ++y) {
    BYTE *line = FreeImage_GetScanLine(b, H - 1 - y);
    for (int x = 0; x < W; ++x) {
      const double v = srgb ? SrgbEncode(Light(x, y) * gain) : GammaEncode(Light(x, y) * gain);
      if (jpeg) {
        const BYTE byte = static_cast<BYTE>(std::lround(v * 255.0));
        line[x * 3 + FI_RGBA_RED] = line[x * 3 + FI_RGBA_GREEN] = line[x * 3 + FI_RGBA_BLUE] = byte;
      } else {
        FIRGB16 *p = reinterpret_cast<FIRGB16 *>(line) + x;
        p->red = p->green = p->blue = static_cast<WORD>(std::lround(v * 65535.0));
      }
    }
  }
  const QByteArray name = QFile::encodeName(path);
  const bool ok = FreeImage_Save(jpeg ? FIF_JPEG : FIF_TIFF, b, name.constData(), jpeg ? 95 : TIFF_NONE) != 0;
  FreeImage_Unload(b);
  return ok;
}

// Mean green of a region's inner part (a 4-pixel margin keeps the JPEG
// blocks' ringing at the edges out) in a float file read back.
double RegionMean(FIBITMAP *b, const Region &r) {
  double sum = 0.0;
  int n = 0;
  for (int y = r.top + 4; y < r.bottom - 4; ++y) {
    const FIRGBF *line = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(b, H - 1 - y));
    for (int x = r.left + 4; x < r.right - 4; ++x, ++n) sum += line[x].green;
  }
  return sum / n;
}

double SceneMean(const Region &r) {
  double sum = 0.0;
  int n = 0;
  for (int y = r.top + 4; y < r.bottom - 4; ++y)
    for (int x = r.left + 4; x < r.right - 4; ++x, ++n) sum += Light(x, y);
  return sum / n;
}

class SeriesRadiance : public MergeFixture {};

TEST_F(SeriesRadiance, SavedFilesAreProportionalToTheSceneFromTheDoorToTheSun) {
  // The regions the test reads do not overlap one another's inner parts.
  ASSERT_GT(kRegions[1].light / kRegions[5].light, 2000.0);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Input {
    const char *name;
    bool jpeg;
    bool srgb;
  };
  // A camera written with a plain gamma of 2.2 instead of sRGB is read with
  // its own curve: the bracket tells which keeps its ratios steady.
  const Input inputs[] = {{"JPEG", true, true}, {"16-bit TIFF", false, true}, {"16-bit TIFF, gamma 2.2", false, false}};
  const char *kernels[] = {"MP_calcPixelHDRlumentropy", "MP_calcPixelHDRaverage"};
  const char *formats[] = {".exr", ".hdr", ".tif32"};
  for (const Input &input : inputs) {
    QList<SLoadEntry> entries;
    for (int i = 0; i < 5; ++i) {
      const QString path = dir.filePath(
          QStringLiteral("%1%2_%3.%4").arg(input.jpeg).arg(input.srgb).arg(i).arg(input.jpeg ? "jpg" : "tif"));
      ASSERT_TRUE(WriteShot(path, i - 2.0, input.jpeg, input.srgb));
      entries << SLoadEntry{path, nullptr, -1.0f};
    }
    for (const char *kernel : kernels) {
      LoadingOptions o = ModelTest::AllStepsOff();
      const LoadingOptionsScope scope(o);
      auto series = std::make_unique<CExposureSeries>();
      series->MergeKernel = QString::fromLatin1(kernel);
      series->LoadExposures(entries);
      ASSERT_EQ(series->Exposures.size(), 5);
      ASSERT_EQ(series->Width, W);
      CGlobalOptions::instance()->previewMode = false;
      ASSERT_TRUE(series->CreateHDR(true));
      for (const char *format : formats) {
        SCOPED_TRACE(QStringLiteral("%1, %2, %3").arg(input.name, kernel, format).toStdString());
        const QString path = dir.filePath(QStringLiteral("radiance%1").arg(format));
        FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, W, H);
        ASSERT_NE(bitmap, nullptr);
        ASSERT_TRUE(SeriesRadianceIntoFloatBitmap(*series, false, bitmap));
        const bool written = WriteHdrBitmap(path, bitmap, {});
        FreeImage_Unload(bitmap);
        ASSERT_TRUE(written);
        const QByteArray onDisk = QFile::encodeName(ResultPathOnDisk(path));
        FIBITMAP *read = FreeImage_Load(FreeImage_GetFileType(onDisk.constData(), 0), onDisk.constData(), 0);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(FreeImage_GetImageType(read), FIT_RGBF);
        const double reference = RegionMean(read, kRegions[0]);
        const double sceneReference = SceneMean(kRegions[0]);
        ASSERT_GT(reference, 0.0);
        for (const Region &r : kRegions) {
          const double ratio = RegionMean(read, r) / reference;
          const double truth = SceneMean(r) / sceneReference;
          EXPECT_NEAR(ratio / truth, 1.0, 0.05) << r.name << ": " << ratio << " for " << truth;
        }
        FreeImage_Unload(read);
      }
    }
  }
}

}  // namespace
