// The 32-bit result files of an interior bracket (a mid-grey wall, a table
// shadow at 1/15 and a corner at 1/150 of it, a window and a lamp: more than
// 2500:1, five shots -2 .. +2 EV through the sRGB curve with a mild noise)
// read back in proportion to the scene, shadows included; and a ball that
// rolls across the wall between the shots stays out of the 32-bit file and
// of the merged picture once deghosting is on, except for the master's own
// copy, which stays whole.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "model/loading_options.h"
#include "model/project_registry.h"
#include "model/result_writer.h"
#include "model/series_float_fusion.h"
#include "tests/model/merge_test_support.h"
#include "tests/support/interior_bracket.h"

using namespace MergeSupport;
using TestSupport::InteriorRegion;
using TestSupport::InteriorRequest;
using TestSupport::InteriorScene;

namespace {

// Writes the bracket as files and loads it into a series with `options`.
std::unique_ptr<CExposureSeries> LoadBracket(const InteriorScene &scene, bool jpeg, const QString &folder,
                                             const LoadingOptions &options) {
  QList<SLoadEntry> entries;
  for (int shot = 0; shot < scene.request().count; ++shot) {
    const QString path =
        QDir(folder).filePath(QStringLiteral("shot_%1_%2.%3").arg(jpeg).arg(shot).arg(jpeg ? "jpg" : "tif"));
    if (!TestSupport::WriteExposureFile(scene.render(shot, jpeg ? 8 : 16), jpeg, QFile::encodeName(path).toStdString()))
      return nullptr;
    entries << SLoadEntry{path, nullptr, -1.0f};
  }
  const LoadingOptionsScope scope(options);
  auto series = std::make_unique<CExposureSeries>();
  series->MergeKernel = QStringLiteral("MP_calcPixelHDRlumentropy");
  series->LoadExposures(entries);
  return series;
}

// Mean of channel `k` over a rectangle (a margin of 4 pixels left out) of a
// float bitmap read back, or of the scene's light.
double FloatMean(FIBITMAP *b, const InteriorRegion &r, int k) {
  const int height = static_cast<int>(FreeImage_GetHeight(b));
  double sum = 0.0;
  long n = 0;
  for (int y = r.top + 4; y < r.bottom - 4; ++y) {
    const auto *line = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(b, height - 1 - y));
    for (int x = r.left + 4; x < r.right - 4; ++x, ++n)
      sum += k == 0 ? line[x].red : (k == 1 ? line[x].green : line[x].blue);
  }
  return sum / static_cast<double>(n);
}

double SceneMean(const InteriorScene &scene, const InteriorRegion &r) {
  double sum = 0.0;
  long n = 0;
  for (int y = r.top + 4; y < r.bottom - 4; ++y)
    for (int x = r.left + 4; x < r.right - 4; ++x, ++n) sum += scene.background(x, y).g;
  return sum / static_cast<double>(n);
}

FIBITMAP *SaveAndReadBack(const CExposureSeries &series, const QString &path) {
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, series.Width, series.Height);
  if (bitmap == nullptr) return nullptr;
  const bool merged = SeriesRadianceIntoFloatBitmap(series, false, bitmap);
  const bool written = merged && WriteHdrBitmap(path, bitmap, {});
  FreeImage_Unload(bitmap);
  if (!written) return nullptr;
  const QByteArray onDisk = QFile::encodeName(ResultPathOnDisk(path));
  return FreeImage_Load(FreeImage_GetFileType(onDisk.constData(), 0), onDisk.constData(), 0);
}

class InteriorRadiance : public MergeFixture {};

TEST_F(InteriorRadiance, ShadowsThatAShotSawAreWithinFivePercentInEveryFloatFile) {
  InteriorRequest request;
  const InteriorScene scene(request);
  const auto &regions = scene.regions();
  ASSERT_GE(regions[4].light / regions[2].light, 2500.0);
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("interior-XXXXXX")));
  ASSERT_TRUE(dir.isValid());
  CGlobalOptions::instance()->previewMode = false;
  for (const bool jpeg : {true, false}) {
    // The loading's defaults: the shadow and light balance stretches every
    // picture below its darkest few samples.
    LoadingOptions options;
    std::unique_ptr<CExposureSeries> series = LoadBracket(scene, jpeg, dir.path(), options);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->Exposures.size(), 5);
    ASSERT_TRUE(series->CreateHDR(true));
    for (const char *format : {".exr", ".hdr", ".tif32"}) {
      SCOPED_TRACE(std::string(jpeg ? "JPEG " : "16-bit TIFF ") + format);
      FIBITMAP *read = SaveAndReadBack(*series, dir.filePath(QStringLiteral("interior%1").arg(format)));
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(FreeImage_GetImageType(read), FIT_RGBF);
      const double wall = FloatMean(read, regions[0], 1);
      ASSERT_GT(wall, 0.0);
      for (const InteriorRegion &r : regions) {
        const double ratio = FloatMean(read, r, 1) / wall;
        const double truth = SceneMean(scene, r) / SceneMean(scene, regions[0]);
        std::printf("%s %s %s: %+.1f %%\n", jpeg ? "JPEG" : "TIFF", format, r.name.c_str(),
                    (ratio / truth - 1.0) * 100.0);
        EXPECT_NEAR(ratio / truth, 1.0, 0.05) << r.name << ": " << ratio << " for " << truth;
      }
      FreeImage_Unload(read);
    }
  }
}

// Every region of the scene against the wall in the EXR file of a series.
void ExpectRegionsWithinFivePercent(const CExposureSeries &series, const InteriorScene &scene, const QString &path) {
  FIBITMAP *read = SaveAndReadBack(series, path);
  ASSERT_NE(read, nullptr);
  const auto &regions = scene.regions();
  const double wall = FloatMean(read, regions[0], 1);
  ASSERT_GT(wall, 0.0);
  for (const InteriorRegion &r : regions) {
    const double ratio = FloatMean(read, r, 1) / wall;
    const double truth = SceneMean(scene, r) / SceneMean(scene, regions[0]);
    EXPECT_NEAR(ratio / truth, 1.0, 0.05) << r.name << ": " << ratio << " for " << truth;
  }
  FreeImage_Unload(read);
}

// A series reopened from its project (or from an undo point, which is a
// project) reads its pictures as the camera recorded them, as the series
// that was saved did; a project from before the levels were kept opens with
// its pictures taken as recorded.
TEST_F(InteriorRadiance, ShadowsStayWithinFivePercentAfterAProjectRoundTrip) {
  InteriorRequest request;
  const InteriorScene scene(request);
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("interior-XXXXXX")));
  ASSERT_TRUE(dir.isValid());
  CGlobalOptions::instance()->previewMode = false;
  const QString data = dir.filePath(QStringLiteral("interior.data"));
  ASSERT_TRUE(QDir().mkpath(data));
  const QString project = dir.filePath(QStringLiteral("interior.lmvProject"));
  std::vector<float> lows;
  {
    std::unique_ptr<CExposureSeries> saved = LoadBracket(scene, true, dir.path(), LoadingOptions());
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->Exposures.size(), 5);
    // The balance stretched the darkest shot's shadows.
    for (const CExposure *e : saved->Exposures) lows.push_back(e->RecordedLow[1]);
    ASSERT_GT(*std::max_element(lows.begin(), lows.end()), 0.0f);
    QSettings settings(project, QSettings::IniFormat);
    IProject::SaveAll(settings, data);
    settings.sync();
    ASSERT_TRUE(saved->LastProjectSaveOk());
  }
  {
    QSettings settings(project, QSettings::IniFormat);
    CExposureSeries reopened;
    IProject::LoadAll(settings, data);
    ASSERT_TRUE(reopened.LastProjectLoadOk());
    ASSERT_EQ(reopened.Exposures.size(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(reopened.Exposures[i]->RecordedLow[1], lows[i]) << i;
    ASSERT_TRUE(reopened.CreateHDR(true));
    ExpectRegionsWithinFivePercent(reopened, scene, dir.filePath(QStringLiteral("reopened.exr")));
  }
  // The same project as written before the levels were kept.
  {
    QSettings settings(project, QSettings::IniFormat);
    for (int i = 0; i < 5; ++i)
      for (const char *key : {"RecordedLow", "RecordedHigh"})
        settings.remove(QStringLiteral("Exposure%1/%2").arg(i, 4, 10, QLatin1Char('0')).arg(QLatin1String(key)));
    settings.sync();
  }
  QSettings old(project, QSettings::IniFormat);
  CExposureSeries reopened;
  IProject::LoadAll(old, data);
  ASSERT_TRUE(reopened.LastProjectLoadOk());
  ASSERT_EQ(reopened.Exposures.size(), 5);
  for (const CExposure *e : reopened.Exposures)
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(e->RecordedLow[c], 0.0f);
      EXPECT_EQ(e->RecordedHigh[c], 1.0f);
    }
  ASSERT_TRUE(reopened.CreateHDR(true));
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, reopened.Width, reopened.Height);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(SeriesRadianceIntoFloatBitmap(reopened, false, bitmap));
  FreeImage_Unload(bitmap);
}

// An exposure made synthetic holds the master's stretched samples and so
// its levels; made real again, its picture is loaded and balanced afresh,
// and its levels are those of the first loading, not a stretch stacked on
// the master's.
TEST_F(InteriorRadiance, AnExposureMadeSyntheticAndRealAgainKeepsTheLevelsOfItsOwnLoading) {
  InteriorRequest request;
  const InteriorScene scene(request);
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("interior-XXXXXX")));
  ASSERT_TRUE(dir.isValid());
  CGlobalOptions::instance()->previewMode = false;
  CGlobalOptions::instance()->realtimeMode = false;
  const LoadingOptions options;
  std::unique_ptr<CExposureSeries> series = LoadBracket(scene, true, dir.path(), options);
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->Exposures.size(), 5);
  const CExposure *master = series->MasterExposure;
  ASSERT_NE(master, nullptr);
  CExposure *shot = series->Exposures.first() != master ? series->Exposures.first() : series->Exposures.last();
  float low[3], high[3];
  for (int c = 0; c < 3; ++c) {
    low[c] = shot->RecordedLow[c];
    high[c] = shot->RecordedHigh[c];
  }
  ASSERT_NE(low[1], master->RecordedLow[1]);
  const LoadingOptionsScope scope(options);
  series->SyntheticExposure(shot, 0.3f, false, false);
  ASSERT_TRUE(series->Exposures.contains(shot));
  ASSERT_TRUE(shot->Synthetic);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(shot->RecordedLow[c], master->RecordedLow[c]) << c;
    EXPECT_EQ(shot->RecordedHigh[c], master->RecordedHigh[c]) << c;
  }
  series->SyntheticExposure(shot, -1.0f, false, false);
  ASSERT_TRUE(series->Exposures.contains(shot));
  ASSERT_FALSE(shot->Synthetic);
  for (int c = 0; c < 3; ++c) {
    EXPECT_FLOAT_EQ(shot->RecordedLow[c], low[c]) << c;
    EXPECT_FLOAT_EQ(shot->RecordedHigh[c], high[c]) << c;
  }
}

// Mean of channel `k` over the inner disc (0.35 of the diameter) of the
// ball's place in shot `shot`: in a float bitmap (top row last) or in an
// RGB48 picture (top row first).
double DiscMean(const InteriorScene &scene, int shot, int k, FIBITMAP *floats, const unsigned short *rgb48) {
  const double cx = scene.ballX(shot), cy = scene.ballY(), radius = 0.35 * scene.request().ballDiameter;
  const int width = scene.request().width, height = scene.request().height;
  double sum = 0.0;
  long n = 0;
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
      if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) > radius * radius) continue;
      if (floats != nullptr) {
        const auto *line = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(floats, height - 1 - y));
        sum += k == 0 ? line[x].red : (k == 1 ? line[x].green : line[x].blue);
      } else {
        sum += rgb48[(static_cast<size_t>(y) * width + x) * 3 + k];
      }
      ++n;
    }
  return sum / static_cast<double>(n);
}

TEST_F(InteriorRadiance, DeghostingKeepsTheRollingBallsCopiesOutOfTheFloatFileAndThePicture) {
  InteriorRequest request;
  request.ballDiameter = 60;
  request.ballStep = 90;
  const InteriorScene scene(request);
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("interior-XXXXXX")));
  ASSERT_TRUE(dir.isValid());
  CGlobalOptions::instance()->previewMode = false;
  LoadingOptions options;
  options.DeGhostGroupBox = true;
  options.DeGhostLocalCheckBox = true;
  options.DeGhostLocalComboBox = 2;  // people and animals
  options.DeGhostSlider = 1.0f;
  std::unique_ptr<CExposureSeries> series = LoadBracket(scene, true, dir.path(), options);
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->Exposures.size(), 5);
  ASSERT_NE(series->MasterExposure, nullptr);
  const int master = static_cast<int>(series->Exposures.indexOf(series->MasterExposure));
  {
    const LoadingOptionsScope scope(options);
    ASSERT_TRUE(series->CreateHDR(true));
  }
  FIBITMAP *read = nullptr;
  {
    const LoadingOptionsScope scope(options);
    read = SaveAndReadBack(*series, dir.filePath(QStringLiteral("ball.exr")));
  }
  ASSERT_NE(read, nullptr);
  // A copy's colour excess: red over green (the wall is grey, the ball red),
  // so that a merely darker or brighter patch of wall is no copy.
  const auto colourExcess = [&](int shot, FIBITMAP *floats, const unsigned short *rgb48) {
    return DiscMean(scene, shot, 0, floats, rgb48) - DiscMean(scene, shot, 1, floats, rgb48);
  };
  const double scale = 0.18 / FloatMean(read, scene.regions()[0], 1);
  const double ballExcess = scene.ballColour().r - scene.ballColour().g;
  const unsigned short *picture = series->Image;
  ASSERT_NE(picture, nullptr);
  // Where the ball never was: the wall's own excess in the picture.
  const double wallPicture = colourExcess(request.count + 1, nullptr, picture);
  const double masterPicture = colourExcess(master, nullptr, picture) - wallPicture;
  ASSERT_GT(masterPicture, 0.0);
  for (int shot = 0; shot < request.count; ++shot) {
    SCOPED_TRACE(shot);
    const double excess = colourExcess(shot, read, nullptr) * scale / ballExcess;
    const double pictureExcess = (colourExcess(shot, nullptr, picture) - wallPicture) / masterPicture;
    std::printf("shot %d%s: 32-bit %.3f, picture %.3f\n", shot, shot == master ? " (master)" : "", excess,
                pictureExcess);
    if (shot == master) {
      EXPECT_NEAR(excess, 1.0, 0.05);
    } else {
      EXPECT_LT(std::fabs(excess), 0.05);
      EXPECT_LT(std::fabs(pictureExcess), 0.05);
    }
  }
  FreeImage_Unload(read);
}

// Brackets the radiance cannot come from: pictures that differ in size
// cannot be merged pixel by pixel (the loader keeps a picture far from the
// bracket's size at its own), and a black and a white frame share no sample
// to measure their ratio by while their exposure times lie 130 stops apart,
// beyond what the merge takes. The radiance gives the cause and leaves the
// bitmap as it was, and the writer reports that as an error and writes no
// file (none widened from the 16-bit picture either).
TEST_F(InteriorRadiance, BracketsTheRadianceCannotComeFromAreRefusedWithTheirCauseAndNothingIsWritten) {
  struct Case {
    const char *name;
    void (*fill)(CExposureSeries &);
    QStringList says;
  };
  const Case cases[] = {
      {"pictures of different sizes",
       [](CExposureSeries &series) {
         series.Exposures << ExposureFrom(Grey(64, 48, 20000), 64, 48) << ExposureFrom(Grey(32, 24, 40000), 32, 24);
         series.Exposures[1]->FileName = QStringLiteral("odd.jpg");
       },
       {QStringLiteral("odd.jpg"), QStringLiteral("32 x 24")}},
      {"exposures 130 stops apart",
       [](CExposureSeries &series) {
         series.Exposures << ExposureFrom(Grey(64, 48, 0), 64, 48) << ExposureFrom(Grey(64, 48, 65535), 64, 48);
         series.Exposures[0]->ExposureSeconds = 1e-20f;
         series.Exposures[1]->ExposureSeconds = 1e19f;
       },
       {QStringLiteral("100"), QStringLiteral("32-Bit")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CExposureSeries series;
    SetSize(series, 64, 48);
    c.fill(series);
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, 64, 48);
    ASSERT_NE(bitmap, nullptr);
    for (unsigned y = 0; y < 48; ++y) {
      auto *line = reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(bitmap, y));
      for (unsigned x = 0; x < 64; ++x) line[x] = {7.0f, 7.0f, 7.0f};
    }
    QString refusal;
    EXPECT_FALSE(SeriesRadianceIntoFloatBitmap(series, false, bitmap, &refusal));
    for (const QString &part : c.says) EXPECT_TRUE(refusal.contains(part)) << refusal.toStdString();
    EXPECT_EQ(reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(bitmap, 47))[63].red, 7.0f);
    FreeImage_Unload(bitmap);

    QTemporaryDir dir(QDir::home().filePath(QStringLiteral("interior-XXXXXX")));
    ASSERT_TRUE(dir.isValid());
    const std::vector<uint16_t> picture = Grey(64, 48, 30000);
    SResultWriteRequest request;
    request.path = dir.filePath(QStringLiteral("refused.exr"));
    request.image = picture.data();
    request.width = 64;
    request.height = 48;
    request.hdrSourceAllowed = true;
    SResultWriteHooks hooks;
    QStringList errors;
    hooks.report = [&](const QString &text, int type, float) {
      if (type == 2) errors << text;
    };
    hooks.fuseHdr = [&](FIBITMAP *b, QString *why) { return SeriesRadianceIntoFloatBitmap(series, false, b, why); };
    EXPECT_FALSE(WriteResultImage(request, SResultWriteOptions(), hooks));
    EXPECT_EQ(errors, QStringList{refusal});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
}

}  // namespace
