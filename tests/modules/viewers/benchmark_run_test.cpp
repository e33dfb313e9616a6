// One benchmark tick at chosen times: which kernels run with which rows and
// transfer flags, the engine settings during and after the tick, the tile
// the view copies, and a run whose pictures could not be allocated.

#include "modules/viewers/benchmark_run.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <cmath>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "kit/style_sheets.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/recording_executor.h"

namespace {

// A test picture whose tiles differ: tile k is grey 40 k + 20 with the
// column's low bits in blue.
QImage Tiles() {
  QImage picture(5 * kBenchmarkSide, kBenchmarkSide, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int g = 40 * (x / kBenchmarkSide) + 20;
      row[x] = qRgb(g, g, x & 0xff);
    }
  }
  return picture;
}

std::function<double()> At(double t) {
  return [t] { return t; };
}

void *NoMemory(uint64_t) { return nullptr; }

struct SettingsAtCall {
  float multiplier, sampleRate, exponent;
  int perPixel, log;
};

class BenchmarkRunTest : public ::testing::Test {
 protected:
  ScreenWidthScope screen{1920};
  std::vector<SettingsAtCall> seen;
  LmvTest::RecordingExecutor executor{[this](const ExecuteKernelCall &) {
    seen.push_back({MP_UI_GetUnitKernelMultiplier(), MP_UI_GetSampleRate(), MP_UI_GetKernelExponent(),
                    MP_UI_GetLuminanceAutoPerPixel(), MP_UI_GetLogOutput()});
    return MP_SUCCESS;
  }};
  QImage source = Tiles();
};

TEST_F(BenchmarkRunTest, EachPhaseRunsItsKernelsInPlaceWithTheirTransferFlags) {
  const struct {
    double t;
    std::vector<std::string> kernels;
    std::vector<bool> upload, download;
  } rows[] = {
      {4999.0, {"MP_calcPixelTMmeanlog", "MP_calcPixelTMmeanlog"}, {true, false}, {false, true}},
      {5000.0, {}, {}, {}},
      {7000.0, {"MP_calcPixelRotate"}, {true}, {true}},
      {12000.0, {"MP_calcPixelLocalContrast"}, {true}, {true}},
      {17000.0, {"MP_calcPixelHueShift"}, {true}, {true}},
      {22000.0, {"MP_calcPixelPencilPaint"}, {true}, {true}},
      {25000.0, {}, {}, {}},
      {30000.0, {"MP_calcPixelRotate", "MP_calcPixelWarp"}, {true, true}, {true, true}},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.t);
    const size_t before = executor.calls().size();
    CBenchmarkRun run;
    run.tick(source, At(row.t), nullptr);
    const std::vector<std::string> names = executor.names();
    ASSERT_EQ(std::vector<std::string>(names.begin() + static_cast<long>(before), names.end()), row.kernels);
    for (size_t i = 0; i < row.kernels.size(); ++i) {
      const LmvTest::RecordedCall &call = executor.calls()[before + i];
      EXPECT_EQ(call.upload, row.upload[i]);
      EXPECT_EQ(call.download, row.download[i]);
      EXPECT_EQ(call.width, 768u);
      EXPECT_EQ(call.height, 768u);
      EXPECT_EQ(call.sourceBytesPerPixel, 6u);
      EXPECT_EQ(call.destinationBytesPerPixel, 6u);
      EXPECT_EQ(call.source, run.workPicture());
      EXPECT_EQ(call.destination, run.workPicture());
      EXPECT_EQ(call.progressStep, -1);
      EXPECT_EQ(call.lummin, 0.1f);
      EXPECT_EQ(call.lummax, 0.9f);
      EXPECT_EQ(call.previewscalingfactor, 1.0f);
    }
    // Only ticks of a timed phase count, once each.
    float frames = 0.0f;
    for (const SBenchmarkPhaseStats &phase : run.stats()) frames += phase.frames;
    const int phase = BenchmarkPhaseAt(row.t);
    EXPECT_EQ(frames, phase >= 0 && phase < kBenchmarkTimedPhases ? 1.0f : 0.0f);
  }
}

TEST_F(BenchmarkRunTest, ParameterRowsDriftWithTime) {
  CBenchmarkRun run;
  run.tick(source, At(1000.0), nullptr);
  run.tick(source, At(12000.0), nullptr);
  run.tick(source, At(22000.0), nullptr);
  run.tick(source, At(26000.0), nullptr);
  const auto &calls = executor.calls();
  ASSERT_EQ(calls.size(), 6u);
  // Tone mapping, both passes at 1000 ms; the second keeps the curve,
  // layer and empty geometry rows of the first.
  EXPECT_FLOAT_EQ(calls[0].rows[1][0], 0.42f * std::cos(1.7f) + 0.42f);
  EXPECT_FLOAT_EQ(calls[0].rows[2][0], 0.5f * std::sin(0.9f) + 0.5f);
  EXPECT_FLOAT_EQ(calls[0].rows[3][0], 0.5f * std::sin(3.1f) + 0.5f);
  EXPECT_FLOAT_EQ(calls[1].rows[1][0], 0.25f * std::sin(1.3f) + 0.5f);
  EXPECT_FLOAT_EQ(calls[1].rows[2][0], 0.25f);
  EXPECT_FLOAT_EQ(calls[1].rows[3][0], 0.0f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(calls[1].rows[5][2 * i], 0.2f * i);
    EXPECT_FLOAT_EQ(calls[1].rows[5][2 * i + 1], 1.0f);
  }
  EXPECT_FLOAT_EQ(calls[1].rows[6][1], 100.0f);
  // Local contrast at 12000 ms.
  EXPECT_FLOAT_EQ(calls[2].rows[0][0], 0.1f);
  EXPECT_NEAR(calls[2].rows[1][0], 0.37f * std::sin(12000.0f * 0.0037f) + 0.63f, 1e-6f);
  // Pencil at 22000 ms: the moving curve.
  EXPECT_FLOAT_EQ(calls[3].rows[0][0], 0.75f);
  EXPECT_NEAR(calls[3].rows[2][11], 0.5f * std::sin(0.0021f * 22000.0f) + 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(calls[3].rows[2][10], 1.0f);
  // Closing: rotation, then light streaks from a wandering centre.
  EXPECT_FLOAT_EQ(calls[4].rows[0][0], 0.5f);
  EXPECT_NEAR(calls[4].rows[2][0], 0.1f * std::sin(0.00043f * 26000.0f) + 0.3f, 1e-6f);
  EXPECT_FLOAT_EQ(calls[5].rows[0][0], 0.4f);
  EXPECT_FLOAT_EQ(calls[5].rows[1][0], 0.9f);
  EXPECT_NEAR(calls[5].rows[2][1], 0.35f * std::cos(0.00063f * 26000.0f) + 0.5f, 1e-6f);
}

TEST_F(BenchmarkRunTest, ATickRunsWithItsOwnSettingsAndRestoresEveryOneLoggingIncluded) {
  for (int log : {0, 1}) {
    SCOPED_TRACE(log);
    MP_UI_SetUnitKernelMultiplier(0.6f);
    MP_UI_SetSampleRate(0.7f);
    MP_UI_SetKernelExponent(4.5f);
    MP_UI_SetLuminanceAutoPerPixel(3);
    MP_UI_SetLogOutput(log);
    seen.clear();
    CBenchmarkRun run;
    run.tick(source, At(1000.0), nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].multiplier, 0.25f);
    EXPECT_EQ(seen[0].sampleRate, 0.45f);
    EXPECT_EQ(seen[0].exponent, 3.5f);
    EXPECT_EQ(seen[0].perPixel, 0);
    EXPECT_EQ(seen[0].log, 0);
    EXPECT_EQ(executor.calls().back().luminanceAutoPerPixel, 0);
    EXPECT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.6f);
    EXPECT_EQ(MP_UI_GetSampleRate(), 0.7f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 4.5f);
    EXPECT_EQ(MP_UI_GetLuminanceAutoPerPixel(), 3);
    EXPECT_EQ(MP_UI_GetLogOutput(), log);
  }
}

TEST_F(BenchmarkRunTest, TheViewCopiesItsTileAndSlidesTowardsThePhaseTarget) {
  CBenchmarkRun run;
  QImage frame;
  run.tick(source, At(1000.0), &frame);
  // The kernels were answered without work: the frame shows the first tile.
  ASSERT_EQ(frame.size(), QSize(768, 768));
  EXPECT_EQ(run.workPicture()[0], 20 << 8);
  EXPECT_EQ(run.workPicture()[3 * 5 + 2], 5 << 8);
  EXPECT_EQ(run.viewX(), 0.0f);
  run.tick(source, At(6000.0), nullptr);
  EXPECT_EQ(run.viewTarget(), 768.0f);
  EXPECT_GE(run.viewX(), 1.0f);  // at least a pixel per tick
  for (int i = 0; i < 2000 && run.viewX() < 768.0f; ++i) run.tick(source, At(6000.0), nullptr);
  EXPECT_EQ(run.viewX(), 768.0f);
  run.tick(source, At(7000.0), nullptr);
  EXPECT_EQ(run.workPicture()[0], 60 << 8);  // the second tile
  // The closing phase swings the view over the whole picture, never beyond.
  run.tick(source, At(25000.0 + 3.14159265 / 0.000057), nullptr);
  EXPECT_NEAR(run.viewX(), 0.0f, 1.0f);
  run.tick(source, At(25001.0), nullptr);
  EXPECT_NEAR(run.viewX(), 3071.0f, 0.01f);
  run.tick(source, At(25002.0), nullptr);
  // Column 3071 starts the window: the last column of the fourth tile, then
  // the fifth up to one column before its edge.
  EXPECT_EQ(run.workPicture()[0], 140 << 8);
  EXPECT_EQ(run.workPicture()[3], 180 << 8);
  run.reset();
  EXPECT_EQ(run.viewX(), 0.0f);
  EXPECT_EQ(run.stats()[1].frames, 0.0f);
}

TEST_F(BenchmarkRunTest, WithoutItsPicturesATickComputesNothingAndReportsNoTime) {
  MP_UI_SetLogOutput(1);
  MP_UI_SetSampleRate(0.7f);
  CBenchmarkRun run(&NoMemory);
  EXPECT_FALSE(run.hasPictures());
  QImage frame;
  for (double t : {1000.0, 6000.0, 26000.0}) {
    const CBenchmarkRun::STick tick = run.tick(source, At(t), &frame);
    EXPECT_EQ(tick.elapsedMs, t);
    EXPECT_EQ(tick.frameMs, 0.0f);
  }
  EXPECT_TRUE(frame.isNull());
  EXPECT_TRUE(executor.calls().empty());
  for (const SBenchmarkPhaseStats &phase : run.stats()) EXPECT_EQ(phase.frames, 0.0f);
  EXPECT_EQ(run.viewX(), 0.0f);
  EXPECT_EQ(MP_UI_GetLogOutput(), 1);
  EXPECT_EQ(MP_UI_GetSampleRate(), 0.7f);
}

TEST_F(BenchmarkRunTest, ASmallOrMissingPictureIsNotRead) {
  CBenchmarkRun run;
  run.tick(QImage(), At(1000.0), nullptr);
  run.tick(QImage(100, 100, QImage::Format_RGB32), At(1000.0), nullptr);
  EXPECT_EQ(run.workPicture()[0], 0);
  EXPECT_EQ(executor.calls().size(), 4u);
}

}  // namespace
