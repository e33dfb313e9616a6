// A bracketed series rendered from a known radiance map with known shifts
// and small rotations, written to files, loaded through the series model,
// aligned and merged: the aligned exposures sit where the master sits, and
// the merged result shows every edge once.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/settings.h"
#include "model/loading_options.h"
#include "model/series_alignment.h"
#include "tests/model/merge_test_support.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/synthetic_series.h"

using namespace MergeSupport;

namespace {

constexpr int W = 640, H = 512;

TestSupport::SeriesRequest request() {
  TestSupport::SeriesRequest r;
  r.width = W;
  r.height = H;
  r.count = 3;
  r.bitsPerChannel = 16;
  r.evStep = 1.0;
  r.maxShift = 6.0;
  r.maxRotationDeg = 0.15;
  r.seed = 23;
  return r;
}

// Loads the files with the alignment on or off (no crop, no other step);
// `shiftOnly` leaves only the shift stage of the alignment on.
std::unique_ptr<CExposureSeries> load(const QStringList &paths, bool align, bool shiftOnly = false) {
  LoadingOptions o = ModelTest::AllStepsOff();
  o.AlignmentGroupBox = align;
  o.AlignmentAutoCropCheckBox = false;
  if (shiftOnly) {
    o.AlignmentRotateCheckBox = false;
    o.AlignmentZoomCheckBox = false;
  }
  const LoadingOptionsScope scope(o);
  auto series = std::make_unique<CExposureSeries>();
  series->MergeKernel = QStringLiteral("MP_calcPixelHDRaverage");
  QList<SLoadEntry> entries;
  for (const QString &p : paths) entries << SLoadEntry{p, nullptr, -1.0f};
  series->LoadExposures(entries);
  return series;
}

// Green channel of one pixel of an exposure rendered with `setup`, 0..65535.
double expected(const TestSupport::SyntheticScene &scene, const TestSupport::ExposureSetup &setup, int x, int y) {
  return TestSupport::ExpectedPixel(scene, setup, x, y).g * 65535.0;
}

// The offset (dx, dy) within 3 pixels (steps of 0.25) at which the rendering
// of `setup` moved by it best matches the 32 x 32 tile at (x0, y0) of `image`
// (the smallest offset among equal matches); false for a tile without
// enough structure to tell.
bool bestOffset(const unsigned short *image, const TestSupport::SyntheticScene &scene,
                const TestSupport::ExposureSetup &setup, int x0, int y0, double *dx, double *dy, double *rms) {
  double sum = 0, sum2 = 0;
  for (int y = y0; y < y0 + 32; ++y)
    for (int x = x0; x < x0 + 32; ++x) {
      const double v = expected(scene, setup, x, y);
      sum += v;
      sum2 += v * v;
    }
  if (sum2 / 1024.0 - (sum / 1024.0) * (sum / 1024.0) < 1000.0 * 1000.0) return false;
  const auto mismatch = [&](double ox, double oy) {
    TestSupport::ExposureSetup moved = setup;
    moved.shiftX += ox;
    moved.shiftY += oy;
    double ssd = 0;
    for (int y = y0; y < y0 + 32; ++y)
      for (int x = x0; x < x0 + 32; ++x) {
        const double d = image[(static_cast<size_t>(y) * W + x) * 3 + 1] - expected(scene, moved, x, y);
        ssd += d * d;
      }
    return ssd;
  };
  // Half-pixel steps first, then quarter pixels around the best; among equal
  // matches the smallest offset wins.
  const auto search = [&](double cx, double cy, double reach, double step) {
    std::vector<std::pair<double, double>> offsets;
    for (double oy = -reach; oy <= reach + 1e-9; oy += step)
      for (double ox = -reach; ox <= reach + 1e-9; ox += step) offsets.emplace_back(cx + ox, cy + oy);
    std::stable_sort(offsets.begin(), offsets.end(), [](const auto &a, const auto &b) {
      return std::hypot(a.first, a.second) < std::hypot(b.first, b.second);
    });
    double best = 1e300;
    for (const auto &[ox, oy] : offsets) {
      const double ssd = mismatch(ox, oy);
      if (ssd < best) {
        best = ssd;
        *dx = ox;
        *dy = oy;
      }
    }
    return best;
  };
  search(0.0, 0.0, 3.0, 0.5);
  const double best = search(*dx, *dy, 0.25, 0.25);
  *rms = std::sqrt(best / 1024.0);
  return true;
}

// Correlation of the gradient magnitudes of two pictures' green channels.
double gradientCorrelation(const unsigned short *a, const unsigned short *b) {
  std::vector<double> ga, gb;
  for (int y = 8; y < H - 8; ++y)
    for (int x = 8; x < W - 8; ++x) {
      const auto g = [&](const unsigned short *p) {
        const double gx = p[(static_cast<size_t>(y) * W + x + 1) * 3 + 1] - p[(static_cast<size_t>(y) * W + x - 1) * 3 + 1];
        const double gy = p[(static_cast<size_t>(y + 1) * W + x) * 3 + 1] - p[(static_cast<size_t>(y - 1) * W + x) * 3 + 1];
        return std::sqrt(gx * gx + gy * gy);
      };
      ga.push_back(g(a));
      gb.push_back(g(b));
    }
  double ma = 0, mb = 0;
  for (size_t i = 0; i < ga.size(); ++i) ma += ga[i], mb += gb[i];
  ma /= ga.size();
  mb /= gb.size();
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < ga.size(); ++i) {
    sab += (ga[i] - ma) * (gb[i] - mb);
    saa += (ga[i] - ma) * (ga[i] - ma);
    sbb += (gb[i] - mb) * (gb[i] - mb);
  }
  return sab / std::sqrt(saa * sbb);
}

// Every tile with enough structure of every loaded exposure lies within
// `residual` pixels of where the master's geometry puts it; returns the
// number of tiles measured.
int expectAtTheMastersPlace(const CExposureSeries &series, const TestSupport::SyntheticSeries &rendered,
                            double residual) {
  const int masterIndex = static_cast<int>(series.Exposures.indexOf(series.MasterExposure));
  EXPECT_GE(masterIndex, 0);
  if (masterIndex < 0) return 0;
  const TestSupport::ExposureSetup master = rendered.exposures[masterIndex].setup;
  int measured = 0;
  for (int k = 0; k < static_cast<int>(rendered.exposures.size()); ++k) {
    TestSupport::ExposureSetup target = master;
    target.ev = rendered.exposures[k].setup.ev;
    for (int ty = 0; ty < 3; ++ty)
      for (int tx = 0; tx < 3; ++tx) {
        const int x0 = 24 + tx * (W - 48 - 32) / 2, y0 = 24 + ty * (H - 48 - 32) / 2;
        double dx = 9, dy = 9, rms = 0;
        if (!bestOffset(series.Exposures[k]->Image, rendered.scene, target, x0, y0, &dx, &dy, &rms)) continue;
        ++measured;
        EXPECT_LE(std::fabs(dx), residual) << "exposure " << k << " tile " << tx << "," << ty;
        EXPECT_LE(std::fabs(dy), residual) << "exposure " << k << " tile " << tx << "," << ty;
        EXPECT_LT(rms, 4000.0) << "exposure " << k << " tile " << tx << "," << ty;
      }
  }
  return measured;
}

class SeriesAlignMergeTest : public MergeFixture {};

TEST_F(SeriesAlignMergeTest, AlignedExposuresFollowTheKnownTransformsAndTheMergeHasNoDoubledEdges) {
  QTemporaryDir folder{QDir::home().filePath(QStringLiteral("align-merge-XXXXXX"))};
  ASSERT_TRUE(folder.isValid());
  const TestSupport::SeriesRequest req = request();
  const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(req);
  const QStringList paths = TestSupport::WriteSeriesFiles(req, TestSupport::FileKind::kTiff16, folder.path());
  ASSERT_EQ(paths.size(), 3);
  double largest = 0;
  for (const auto &e : rendered.exposures) largest = std::max({largest, std::fabs(e.setup.shiftX), std::fabs(e.setup.shiftY)});
  ASSERT_GT(largest, 3.0) << "the fixture must move an exposure by several pixels";

  std::unique_ptr<CExposureSeries> series = load(paths, true);
  ASSERT_EQ(series->Exposures.size(), 3);
  ASSERT_EQ(series->Width, W);
  ASSERT_EQ(series->Height, H);
  // The series is ordered by brightness like the files; the master's
  // geometry is where every aligned exposure must sit.
  ASSERT_GE(series->Exposures.indexOf(series->MasterExposure), 0);
  // Residual of the alignment at the default settings (shift, rotation and
  // zoom on, quality "hoch", iterative). The rotation stage runs before the
  // shift and searches its centre across the picture, so a rotation about an
  // off-centre point can stand in for part of a translation (here -1.04
  // degrees in the first pass, taken back about another centre in the
  // second, leaving the exposure's own 0.13 degrees); its smallest angles are
  // 0.042 and 0.167 degrees; the shift works in whole pixels. Half of this
  // scene's master is clipped white, so its threshold bitmaps agree only a
  // few per cent better aligned than 6 pixels off. Together that leaves up
  // to 1.5 pixels here (from up to 6 pixels and 0.13 degrees unaligned).
  constexpr double kResidual = 1.0;
  const int measured = expectAtTheMastersPlace(*series, rendered, kResidual);
  EXPECT_GE(measured, 15) << "tiles with enough structure";

  // The merge: its edges are the master's, and clearly more so than those of
  // the same series merged without alignment.
  CGlobalOptions::instance()->previewMode = false;
  ASSERT_TRUE(series->CreateHDR(true));
  std::unique_ptr<CExposureSeries> unaligned = load(paths, false);
  ASSERT_TRUE(unaligned->CreateHDR(true));
  CGlobalOptions::instance()->previewMode = true;
  const unsigned short *reference = series->MasterExposure->Image;
  const double aligned = gradientCorrelation(series->Image, reference);
  const double plain = gradientCorrelation(unaligned->Image, unaligned->MasterExposure->Image);
  EXPECT_GT(aligned, 0.9);
  EXPECT_GT(aligned, plain + 0.15) << "aligned " << aligned << " unaligned " << plain;
}

// The same series with the shift stage alone (rotation and zoom off): no
// rotation stands in for a translation, the whole-pixel shift rounds by at
// most half a pixel and the exposures' own turns (0.13 degrees at most here)
// stay; every tile lands within one pixel.
TEST_F(SeriesAlignMergeTest, ShiftStageAloneLandsWithinOnePixel) {
  QTemporaryDir folder{QDir::home().filePath(QStringLiteral("align-shift-XXXXXX"))};
  ASSERT_TRUE(folder.isValid());
  const TestSupport::SeriesRequest req = request();
  const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(req);
  const QStringList paths = TestSupport::WriteSeriesFiles(req, TestSupport::FileKind::kTiff16, folder.path());
  ASSERT_EQ(paths.size(), 3);
  std::unique_ptr<CExposureSeries> series = load(paths, true, true);
  ASSERT_EQ(series->Exposures.size(), 3);
  ASSERT_EQ(series->Width, W);
  EXPECT_GE(expectAtTheMastersPlace(*series, rendered, 1.0), 15) << "tiles with enough structure";
}

// Every stage's outcome per exposure of the last alignment, for the messages
// of a failing test.
std::vector<SAlignStageOutcome> s_outcomes;

void collectOutcome(const SAlignStageOutcome &o) { s_outcomes.push_back(o); }

std::string outcomesOf(int exposure) {
  std::ostringstream text;
  for (const SAlignStageOutcome &o : s_outcomes)
    if (o.exposureIndex == exposure)
      text << " | " << o.pass << ' ' << o.stage << ' ' << o.result << ' ' << o.before << "->" << o.after;
  return text.str();
}

// Five hand-held JPEG exposures from -4 to +4 EV, every one moved by 3 to 6
// pixels on both axes and turned by 0.05 to 0.15 degrees against the middle
// one, loaded with a new user's alignment settings.
TEST_F(SeriesAlignMergeTest, EveryExposureOfAFiveShotJpegBracketLandsOnTheMaster) {
  QTemporaryDir folder{QDir::home().filePath(QStringLiteral("align-bracket-XXXXXX"))};
  ASSERT_TRUE(folder.isValid());
  TestSupport::SeriesRequest req = request();
  req.count = 5;
  req.evStep = 2.0;
  req.minShift = 3.0;
  req.maxShift = 6.0;
  req.minRotationDeg = 0.05;
  req.maxRotationDeg = 0.15;
  req.bitsPerChannel = 8;
  // A scene of twelve stops, so that the brightest exposure still shows its
  // shadows and the darkest its highlights.
  req.rampLowStops = -8.0;
  req.rampHighStops = 4.0;
  const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(req);
  const QStringList paths = TestSupport::WriteSeriesFiles(req, TestSupport::FileKind::kJpeg8, folder.path());
  ASSERT_EQ(paths.size(), 5);

  LoadingOptions o = ModelTest::AllStepsOff();
  o.AlignmentGroupBox = true;
  o.AlignmentAutoCropCheckBox = false;
  std::unique_ptr<CExposureSeries> series;
  s_outcomes.clear();
  SetAlignStageObserver(collectOutcome);
  {
    const LoadingOptionsScope scope(o);
    series = std::make_unique<CExposureSeries>();
    series->MergeKernel = QStringLiteral("MP_calcPixelHDRaverage");
    QList<SLoadEntry> entries;
    for (const QString &p : paths) entries << SLoadEntry{p, nullptr, -1.0f};
    series->LoadExposures(entries);
  }
  SetAlignStageObserver(nullptr);
  ASSERT_EQ(series->Exposures.size(), 5);
  ASSERT_EQ(series->Width, W);
  for (int k = 0; k < 5; ++k) SCOPED_TRACE("exposure " + std::to_string(k) + outcomesOf(k));
  std::ostringstream all;
  for (int k = 0; k < 5; ++k) all << "exposure " << k << outcomesOf(k) << "\n";
  SCOPED_TRACE(all.str());
  EXPECT_GE(expectAtTheMastersPlace(*series, rendered, 1.0), 20) << "tiles with enough structure";
  for (int k = 0; k < 5; ++k) {
    bool moved = false;
    for (const SAlignStageOutcome &out : s_outcomes) moved = moved || (out.exposureIndex == k && out.result == 0);
    if (series->Exposures[k] != series->MasterExposure) {
      EXPECT_TRUE(moved) << "exposure " << k << " was aligned";
    }
  }

  // The merge shows the edges of the same bracket shot without moving the
  // camera between frames (every frame placed like the master), not a
  // second rim beside them as the unaligned merge does.
  const int masterIndex = static_cast<int>(series->Exposures.indexOf(series->MasterExposure));
  ASSERT_GE(masterIndex, 0);
  QStringList still;
  for (int k = 0; k < 5; ++k) {
    TestSupport::ExposureSetup setup = rendered.exposures[masterIndex].setup;
    setup.ev = rendered.exposures[k].setup.ev;
    still << QDir(folder.path()).filePath(QStringLiteral("still%1.jpg").arg(k));
    ASSERT_TRUE(TestSupport::WriteExposureFile(TestSupport::RenderExposure(rendered.scene, setup, 8),
                                               TestSupport::FileKind::kJpeg8, still.last()));
  }
  CGlobalOptions::instance()->previewMode = false;
  ASSERT_TRUE(series->CreateHDR(true));
  std::unique_ptr<CExposureSeries> unaligned = load(paths, false);
  ASSERT_TRUE(unaligned->CreateHDR(true));
  std::unique_ptr<CExposureSeries> ideal = load(still, false);
  ASSERT_TRUE(ideal->CreateHDR(true));
  CGlobalOptions::instance()->previewMode = true;
  const double aligned = gradientCorrelation(series->Image, ideal->Image);
  const double plain = gradientCorrelation(unaligned->Image, ideal->Image);
  EXPECT_GT(aligned, 0.9);
  EXPECT_GT(aligned, plain + 0.15) << "aligned " << aligned << " unaligned " << plain;
}

// A bracket shot from a tripod: nothing to align, so every stage answers
// "needs no alignment" or "no improvement" and no exposure moves.
TEST_F(SeriesAlignMergeTest, ABracketThatNeedsNoAlignmentStaysAsItWas) {
  QTemporaryDir folder{QDir::home().filePath(QStringLiteral("align-still-XXXXXX"))};
  ASSERT_TRUE(folder.isValid());
  TestSupport::SeriesRequest req = request();
  req.count = 5;
  req.evStep = 2.0;
  req.maxShift = 0.0;
  req.maxRotationDeg = 0.0;
  req.rampLowStops = -8.0;
  req.rampHighStops = 4.0;
  const QStringList paths = TestSupport::WriteSeriesFiles(req, TestSupport::FileKind::kJpeg8, folder.path());
  ASSERT_EQ(paths.size(), 5);
  s_outcomes.clear();
  SetAlignStageObserver(collectOutcome);
  std::unique_ptr<CExposureSeries> aligned = load(paths, true);
  SetAlignStageObserver(nullptr);
  std::unique_ptr<CExposureSeries> plain = load(paths, false);
  ASSERT_EQ(aligned->Exposures.size(), 5);
  ASSERT_EQ(plain->Exposures.size(), 5);
  ASSERT_EQ(aligned->Width, plain->Width);
  ASSERT_EQ(aligned->Height, plain->Height);
  EXPECT_FALSE(s_outcomes.empty());
  for (const SAlignStageOutcome &o : s_outcomes) {
    SCOPED_TRACE(testing::Message() << "exposure " << o.exposureIndex << " pass " << o.pass << " " << o.stage);
    EXPECT_TRUE(o.result == -4 || o.result == -5) << o.result;
  }
  const size_t values = static_cast<size_t>(aligned->Width) * aligned->Height * 3;
  for (int k = 0; k < 5; ++k) {
    int differing = 0;
    for (size_t i = 0; i < values; ++i) differing += std::abs(aligned->Exposures[k]->Image[i] - plain->Exposures[k]->Image[i]) > 256;
    EXPECT_EQ(differing, 0) << "exposure " << k;
  }
}

// One frame of the bracket is black or pure noise: it is refused for that
// frame and left where it was, the others are aligned.
TEST_F(SeriesAlignMergeTest, ABlackOrNoiseFrameIsRefusedWithoutMovingIt) {
  for (const bool noise : {false, true}) {
    SCOPED_TRACE(noise ? "noise" : "black");
    QTemporaryDir folder{QDir::home().filePath(QStringLiteral("align-bad-XXXXXX"))};
    ASSERT_TRUE(folder.isValid());
    TestSupport::SeriesRequest req = request();
    req.count = 3;
    req.minShift = 3.0;
    req.bitsPerChannel = 16;
    TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(req);
    // The darkest frame becomes the bad one.
    TestSupport::SyntheticExposure &bad = rendered.exposures[0];
    uint32_t state = 99;
    for (uint16_t &v : bad.rgb48) {
      state = state * 1664525u + 1013904223u;
      // Dark noise: too dark to be chosen as the master.
      v = noise ? static_cast<uint16_t>(state >> 20) : 0;
    }
    QStringList paths;
    for (int k = 0; k < 3; ++k) {
      paths << folder.filePath(QStringLiteral("frame%1.tif").arg(k));
      ASSERT_TRUE(TestSupport::WriteExposureFile(rendered.exposures[k], TestSupport::FileKind::kTiff16, paths.last()));
    }
    s_outcomes.clear();
    SetAlignStageObserver(collectOutcome);
    std::unique_ptr<CExposureSeries> aligned = load(paths, true);
    SetAlignStageObserver(nullptr);
    std::unique_ptr<CExposureSeries> plain = load(paths, false);
    ASSERT_EQ(aligned->Exposures.size(), 3);
    // The bad frame: found by its file, never moved.
    int badIndex = -1;
    for (int k = 0; k < 3; ++k)
      if (aligned->Exposures[k]->GetFileName() == QStringLiteral("frame0.tif")) badIndex = k;
    ASSERT_GE(badIndex, 0);
    const CExposure *before = nullptr;
    for (const CExposure *e : plain->Exposures)
      if (e->GetFileName() == QStringLiteral("frame0.tif")) before = e;
    ASSERT_NE(before, nullptr);
    bool any = false;
    for (const SAlignStageOutcome &o : s_outcomes)
      if (o.exposureIndex == badIndex) {
        any = true;
        EXPECT_NE(o.result, 0) << "pass " << o.pass << " " << o.stage;
      }
    EXPECT_TRUE(any) << "the bad frame was tried";
    if (aligned->Exposures[badIndex] != aligned->MasterExposure) {
      const size_t values = static_cast<size_t>(aligned->Width) * aligned->Height * 3;
      int differing = 0;
      for (size_t i = 0; i < values; ++i) differing += std::abs(aligned->Exposures[badIndex]->Image[i] - before->Image[i]) > 256;
      EXPECT_EQ(differing, 0);
    }
  }
}

}  // namespace
