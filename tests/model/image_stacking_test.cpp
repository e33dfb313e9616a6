// Image stacking in the series model: averaging real files (16-bit TIFF and
// JPEG written here), frames of another size or that do not load, the EXIF
// orientation, missing memory, the console plan and summary, the alignment
// of shifted light frames and the sharpness measurement.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/framework_alloc.h"
#include "model/image_stacking.h"
#include "model/loading_options.h"
#include "model/series_loading.h"
#include "tests/model/model_test_support.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/scoped_environment.h"

using namespace ModelTest;

namespace {

using TestSupport::WriteGreyTiff16;

// Blocks of 8 x 8 pixels with scattered levels 0.2 .. 0.8, defined for any
// position, so that a shifted copy has real content at its edges.
uint16_t Blocks(int x, int y) {
  const int bx = (x + 800) / 8, by = (y + 800) / 8;
  const unsigned hash = static_cast<unsigned>(bx) * 73856093u ^ static_cast<unsigned>(by) * 19349663u;
  return static_cast<uint16_t>(13107 + (hash % 7) * 6553);
}

// Mean width of the edges of one row: level changes (above 2 % of the range)
// closer than 6 pixels belong to one edge, whose width is the distance from
// its first to its last change plus one.
double MeanEdgeWidth(const SStackResult &r, int margin) {
  double widths = 0;
  int edges = 0;
  for (int y = margin; y < r.height - margin; ++y) {
    int first = -100, last = -100;
    for (int x = margin; x < r.width - margin - 1; ++x) {
      const size_t i = (static_cast<size_t>(y) * r.width + x) * 3;
      if (std::abs(int(r.mean[i + 3]) - int(r.mean[i])) <= 1310) continue;
      if (x - last >= 6) {
        if (last >= 0) widths += last - first + 1, ++edges;
        first = x;
      }
      last = x;
    }
    if (last >= 0) widths += last - first + 1, ++edges;
  }
  return edges > 0 ? widths / edges : 0.0;
}

class ImageStackingTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    MP_UI_SetLuminanceWeights(1.0f / 3, 1.0f / 3, 1.0f / 3);
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_UI_SetLuminanceWeights(weights[0], weights[1], weights[2]);
    ModelFixture::TearDown();
  }
  QString path(const QString &name) const { return dir.filePath(name); }
  QString flat(const QString &name, int width, int height, uint16_t value) {
    const QString p = path(name);
    EXPECT_TRUE(WriteGreyTiff16(p, width, height, [value](int, int) { return value; }));
    return p;
  }
  QStringList stackMessages() {
    QCoreApplication::processEvents();
    return messages();
  }
  std::unique_ptr<SStackResult> stack(const QStringList &files, int kind) {
    return AccumulateStack(files, kind, MP_GetTimeStamp(), SStackAlignment{}, 0);
  }

  QTemporaryDir dir;
  float weights[3] = {};
};

TEST_F(ImageStackingTest, FramesAreAveragedAndWhatDoesNotFitIsSkipped) {
  QFile text(path(QStringLiteral("notes.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not an image");
  text.close();
  const QStringList files = {path(QStringLiteral("gone.tif")), flat(QStringLiteral("a.tif"), 40, 30, 1000),
                             flat(QStringLiteral("b.tif"), 40, 30, 2001), flat(QStringLiteral("c.tif"), 50, 30, 9),
                             path(QStringLiteral("notes.txt"))};
  const std::unique_ptr<SStackResult> result = stack(files, 1);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->width, 40);
  EXPECT_EQ(result->height, 30);
  EXPECT_EQ(result->framesAdded, 2);
  // The first file that loads names the result.
  EXPECT_EQ(result->firstFramePath, files[1]);
  EXPECT_EQ(result->kind, 1);
  for (size_t i = 0; i < 40 * 30 * 3; ++i) {
    ASSERT_EQ(result->mean[i], 1500) << i;
    ASSERT_FLOAT_EQ(result->meanFloat[i], 3001.0f / 65535.0f / 2.0f) << i;
  }
  EXPECT_TRUE(stackMessages().isEmpty());
}

// The temporary folder is made when missing and only what was made goes
// again, and only while it is empty; a folder that vanished meanwhile is
// made again. A system temporary folder that is missing gives none at all
// (never one at the file system's root).
TEST_F(ImageStackingTest, TheTemporaryFolderScopeRemovesWhatItMadeAndNothingElse) {
  struct Case {
    const char *name;
    const char *temporary;  // TMPDIR below the test's folder
    const char *before;     // a folder there before (empty: none)
    const char *putInto;    // a file written into the folder meanwhile (empty: none)
    bool vanishes;          // the folder is removed meanwhile and made again
    QStringList left;       // the test folder's entries afterwards
  };
  const Case cases[] = {
      {"nothing before", "t1", "t1", "", false, {"t1"}},
      {"there before", "t2", "t2/OrvaloStacking", "", false, {"t2", "t2/OrvaloStacking"}},
      {"a file put in meanwhile", "t3", "t3", "t3/OrvaloStacking/keep.txt", false,
       {"t3", "t3/OrvaloStacking", "t3/OrvaloStacking/keep.txt"}},
      {"vanished meanwhile", "t4", "t4", "", true, {"t4"}},
      {"temporary folder missing", "t5", "", "", false, {}},
  };
  const bool rootFolderBefore = QFileInfo::exists(QStringLiteral("/OrvaloStacking"));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir root;
    if (*c.before != 0) {
      ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(c.before)));
    }
    const TestSupport::ScopedEnvironment variable("TMPDIR", QFile::encodeName(root.filePath(c.temporary)));
    const QString folder = root.filePath(QString::fromLatin1(c.temporary) + QStringLiteral("/OrvaloStacking"));
    {
      StackingTemporaryFolderScope scope;
      EXPECT_EQ(QFileInfo(folder).isDir(), *c.before != 0);
      if (*c.putInto != 0) {
        QFile file(root.filePath(c.putInto));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      }
      if (c.vanishes) {
        ASSERT_TRUE(QDir().rmdir(folder));
        scope.ensure();
        EXPECT_TRUE(QFileInfo(folder).isDir());
      }
    }
    QStringList left;
    QDirIterator walk(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) left << QDir(root.path()).relativeFilePath(walk.next());
    left.sort();
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/OrvaloStacking")), rootFolderBefore);
  }
}

TEST_F(ImageStackingTest, TheSizeCountsAfterTheExifOrientation) {
  LoadingOptions options = AllStepsOff();
  options.OrientationCheckBox = true;
  LoadingOptionsScope scope(options);
  const QString upright = flat(QStringLiteral("a.tif"), 40, 32, 30000);
  const QString turnedFits = path(QStringLiteral("b.jpg")), turnedDoesNot = path(QStringLiteral("c.jpg"));
  ASSERT_TRUE(TestSupport::WriteOrientedJpeg(turnedFits, 32, 40, 6));
  ASSERT_TRUE(TestSupport::WriteOrientedJpeg(turnedDoesNot, 40, 32, 6));
  const std::unique_ptr<SStackResult> result = stack({upright, turnedFits, turnedDoesNot}, 2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->framesAdded, 2);
  EXPECT_EQ(result->width, 40);
}

TEST_F(ImageStackingTest, WithoutAnyFrameThereIsNoResult) {
  EXPECT_FALSE(stack({}, 1));
  EXPECT_FALSE(stack({path(QStringLiteral("gone.tif")), dir.path()}, 4));
}

TEST_F(ImageStackingTest, FramesTooLargeForTheMemoryAreRefusedBeforeOneIsDecoded) {
  // Two 1.5 MB PNGs claiming 529 megapixels each, 4 GB free: the sums and
  // one frame would take 10 GB.
  QStringList files;
  for (const char *name : {"a.png", "b.png"}) {
    files << path(QLatin1String(name));
    ASSERT_TRUE(TestSupport::WriteBlackPng(files.last(), 23000, 23000));
  }
  SetLoadMemoryStatusOverride(16384.0f, 4096.0f);
  EXPECT_FALSE(stack(files, 1));
  SetLoadMemoryStatusOverride(-1.0f, -1.0f);
  const QStringList said = stackMessages();
  ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(said.first(), QStringLiteral("1|2|a.png: Bilder mit 23000 x 23000 Pixeln brauchen zum Stapeln 10594 MB "
                                         "Speicher, verfügbar sind 4096 MB"));
}

TEST_F(ImageStackingTest, MissingMemoryIsReportedAndTheRunGoesOn) {
  const QStringList files = {flat(QStringLiteral("a.tif"), 20, 10, 100), flat(QStringLiteral("b.tif"), 20, 10, 300)};
  struct Case {
    int successes;
    QStringList texts;
  };
  const Case cases[] = {
      {0, {QStringLiteral("1|2|Nicht genug Speicher für das Stacking-Ergebnisbild")}},
      // The sum is had, no frame image: no mean of nothing.
      {1,
       {QStringLiteral("1|2|Nicht genug Speicher für die Bildverrechnung"),
        QStringLiteral("1|2|Nicht genug Speicher für die Bildverrechnung"),
        QStringLiteral("1|2|Kein Bild konnte gestapelt werden")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.successes);
    posted.clear();
    MP_ArmFrameworkAllocFailure(c.successes);
    EXPECT_FALSE(stack(files, 3));
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(stackMessages(), c.texts);
  }
}

TEST_F(ImageStackingTest, TheConsoleShowsThePlanAndTheSummaryInOrder) {
  const QStringList files = {flat(QStringLiteral("a.tif"), 40, 30, 100), flat(QStringLiteral("b.tif"), 40, 30, 300)};
  testing::internal::CaptureStdout();
  ASSERT_TRUE(stack(files, 1));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ImageSize: 40/30 -     0.01 MB \r\n"), std::string::npos);
  EXPECT_NE(out.find("Enough RAM for "), std::string::npos);
  size_t at = 0;
  for (const char *label : {"Load Images", "Exif Rotation", "Convert to 16-Bit", "PrvLum Correction",
                            "Luminance Correction", "Biasframe Calibration", "Darkframe Calibration",
                            "Flatframe Calibration", "180\xC2\xB0 Rotation", "CA + Erosion", "Alignment",
                            "Drizzling", "Sigma-Clipping", "Temp-File handling", "Memory handling",
                            "Full Stacking Time"}) {
    SCOPED_TRACE(label);
    const size_t found = out.find(std::string(" sec - ") + label + "\n", at);
    ASSERT_NE(found, std::string::npos);
    at = found;
  }
  EXPECT_NE(out.find("     0.000 sec - Biasframe Calibration\n"), std::string::npos);

  // A first file that is no image: no plan.
  QFile text(path(QStringLiteral("first.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("x");
  text.close();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(stack({text.fileName(), files[0]}, 1));
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("ImageSize:"), std::string::npos);
}

TEST_F(ImageStackingTest, ShiftedLightFramesAreAlignedSoTheirAverageIsSharper) {
  const QString first = path(QStringLiteral("l1.tif")), shifted = path(QStringLiteral("l2.tif"));
  ASSERT_TRUE(WriteGreyTiff16(first, 192, 144, Blocks));
  ASSERT_TRUE(WriteGreyTiff16(shifted, 192, 144, [](int x, int y) { return Blocks(x - 3, y - 2); }));
  const std::unique_ptr<SStackResult> plain = stack({first, shifted}, 1);
  SStackAlignment alignment;
  const std::unique_ptr<SStackResult> aligned =
      AccumulateStack({first, shifted}, 4, MP_GetTimeStamp(), alignment, 0);
  ASSERT_TRUE(plain && aligned);
  EXPECT_EQ(aligned->framesAdded, 2);
  const double plainWidth = MeanEdgeWidth(*plain, 12), alignedWidth = MeanEdgeWidth(*aligned, 12);
  EXPECT_GT(plainWidth, 3.0);
  EXPECT_LT(alignedWidth, 1.6);
}

TEST_F(ImageStackingTest, SharpnessIsMeasuredPerFrameAndMissingFramesAreMarked) {
  const QString sharp = path(QStringLiteral("s.tif")), soft = path(QStringLiteral("b.tif"));
  ASSERT_TRUE(WriteGreyTiff16(sharp, 64, 48, Blocks));
  // The same blocks with every level change spread over four pixels.
  ASSERT_TRUE(WriteGreyTiff16(soft, 64, 48, [](int x, int y) {
    int sum = 0;
    for (int dy = -2; dy < 2; ++dy)
      for (int dx = -2; dx < 2; ++dx) sum += Blocks(x + dx, y + dy);
    return static_cast<uint16_t>(sum / 16);
  }));
  const SStackSharpnessMeasure m = MeasureStackSharpness({sharp, path(QStringLiteral("gone.tif")), soft}, 0);
  ASSERT_EQ(m.measured, (std::vector<bool>{true, false, true}));
  EXPECT_GT(m.sharpness[0], m.sharpness[2] * 1.2f);
  EXPECT_NEAR(m.brightness[0], m.brightness[2], 0.02f);
  EXPECT_GT(m.brightness[0], 0.2f);
  EXPECT_EQ(m.brightness[1], -1.0f);
}

}  // namespace
