// The local tone-mapping frame: radius and loop step, worker choice, walk
// bounds, weight table, band passes with progress, buffers and the lock.

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "tests/engine/tonemap/tm_test_support.h"

using namespace tmtest;

// Each row's settings go through MP_TMKernelSize first, because MP_TMcalcRadius takes the size it
// returns together with the same record.
TEST_F(TonemapTest, RadiusLoopStepAndReducedSize) {
  struct Case {
    float radius, psf, ukm;
    int loopstep;
    int k, s, reduced, R;
  };
  // The rows fit k = 500 * radius * psf * ukm held to at most 500, a step of k / 10 + loopstep,
  // and reduced = k / step * step, all in integer division. For radius 0.5, k is 250, the step is
  // 25 + 1 = 26, and 250 / 26 = 9 steps give 234. R is reduced, but at least 1, so a small slider
  // still reaches the direct neighbours.
  const Case cases[] = {
      {0.0f, 1.0f, 1.0f, 1, 0, 1, 0, 1},        // default slider: R = 1
      {0.5f, 1.0f, 1.0f, 1, 250, 26, 234, 234},  // divisor 10: every 26th row and column
      {0.2f, 1.0f, 1.0f, 1, 100, 11, 99, 99},
      {1.0f, 0.5f, 0.5f, 1, 125, 13, 117, 117},
      {0.002f, 1.0f, 1.0f, 1, 1, 1, 1, 1},
      {0.004f, 1.0f, 1.0f, 4, 2, 4, 0, 1},       // low quality: k' = 0 but the step stays 4
      {1.0f, 1.0f, 1.0f, 0, 500, 50, 500, 500},  // a record with loopstep 0 still steps
      {40.0f, 1.0f, 1.0f, 1, 500, 51, 459, 459}, // a damaged preset stays inside the table
  };
  for (const Case& c : cases) {
    MP_Params p = makeParams(c.radius);
    p.previewscalingfactor = c.psf;
    p.unit_kernel_multiplier = c.ukm;
    p.loopstep = c.loopstep;
    const int k = MP_TMKernelSize(&p);
    const MP_TMFrameSetup s = MP_TMcalcRadius(k, &p);
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << " loopstep " << c.loopstep);
    EXPECT_EQ(k, c.k);
    EXPECT_EQ(s.loopstep, c.s);
    EXPECT_EQ(s.reduced, c.reduced);
    EXPECT_EQ(s.radius, c.R);
  }
  // A NaN passes through ordinary range comparisons as false, and converting it to int is
  // undefined, so the expected size of 0 has to come from an explicit rule.
  MP_Params nan = makeParams(0.0f);
  nan.p[0][0] = std::nanf("");
  EXPECT_EQ(MP_TMKernelSize(&nan), 0);
}

TEST_F(TonemapTest, WorkerChoice) {
  struct Case {
    const char* what;
    float radius, method, opacity;
    bool geometry;
    MP_TMWorkerKind expected;
  };
  // Geometry outranks the other two kinds: the last row has a wide radius and still expects
  // Geometry because its opacity is 50. Without a layer or geometry setting, the reduced size
  // decides, with 1 still counting as Small.
  const Case cases[] = {
      {"defaults", 0.0f, 0.0f, 100.0f, false, MP_TMWorkerKind::Small},
      {"opacity 99", 0.0f, 0.0f, 99.0f, false, MP_TMWorkerKind::Geometry},
      {"layer method", 0.0f, 3.0f, 100.0f, false, MP_TMWorkerKind::Geometry},
      {"geometry set", 0.0f, 0.0f, 100.0f, true, MP_TMWorkerKind::Geometry},
      {"k' > 1", 0.1f, 0.0f, 100.0f, false, MP_TMWorkerKind::Wide},
      {"k' = 1", 0.002f, 0.0f, 100.0f, false, MP_TMWorkerKind::Small},
      {"k' > 1 with layer", 0.1f, 0.0f, 50.0f, false, MP_TMWorkerKind::Geometry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MP_Params p = makeParams(c.radius);
    p.p[6][0] = c.method;
    p.p[6][1] = c.opacity;
    if (c.geometry) {
      float* set = p.p[7];
      set[0] = 1.0f;  // additive
      set[1] = set[2] = 0.3f;
      set[3] = 0.5f;
      set[4] = 0.5f;
      set[5] = 1.0f;
      set[6] = set[7] = 0.5f;
    }
    MP_TMFrameSetup s;
    ASSERT_EQ(MP_TMBeginCall(64, 48, &p, &s), MP_SUCCESS);
    EXPECT_EQ(s.worker, c.expected);
  }
}

TEST_F(TonemapTest, SamplesPerPixelStayBoundedForLargeRadii) {
  // Count the walk's samples for a pixel far from every edge, for outlines
  // from the nearly square one (exponent towards 0) to the default 4.
  for (float exponent : {0.02f, 1.0f, 4.0f}) {
    int worst = 0;
    for (int k = 100; k <= 500; ++k) {
      MP_Params p = makeParams(0.0f);
      p.kernel_exponent = exponent;
      // The extra 0.0001 adds 0.05 after scaling by 500, so float rounding cannot land just below
      // k and yield k - 1.
      p.p[0][0] = static_cast<float>(k) / 500.0f + 0.0001f;
      fillExecutorFields(p);
      const MP_TMFrameSetup s = MP_TMcalcRadius(MP_TMKernelSize(&p), &p);
      ASSERT_EQ(s.kernelSize, k);
      // The pixel is 1000 from the edges and the radius is at most 500, so no walk is clipped and
      // the full footprint is counted.
      const int w = 2000, h = 2000, x = 1000, y = 1000;
      int y1, y2, count = 0;
      MP_TMWalkRows(y, h, s.radius, s.loopstep, 0, &y1, &y2);
      for (int ky = y1; ky <= y2; ky += s.loopstep) {
        int x1, x2;
        // The half-width table is centred on index 500, which lets ky run from -500 to 500.
        MP_TMWalkColumns(x, w, p.lx[500 + ky], s.radius, s.loopstep, 0, &x1, &x2);
        for (int kx = x1; kx <= x2; kx += s.loopstep) ++count;
      }
      worst = std::max(worst, count);
    }
    // With a step of k / 10 + 1, at most 9 whole steps fit into k. That makes 2 * 9 + 1 = 19
    // samples per axis, and 19 * 19 = 361 for a full square.
    EXPECT_LE(worst, 361) << exponent;
    if (exponent < 0.1f) {
      // The lower limit keeps the upper one meaningful: a walk that visited almost nothing would
      // also stay under 361.
      EXPECT_GE(worst, 300);
    }
  }
}

TEST_F(TonemapTest, WalkBoundsAtPictureEdges) {
  struct Case {
    int y, h, R, s, pano;
    int first, last;
  };
  // Offsets are relative to y. Without panorama the first one stays on the grid counted from -R:
  // for y = 5 the grid has -26 and then 0, and -26 would leave the picture. The last one is a
  // limit that need not be on the grid: y = 470 of 480 gives 9, while steps of 2 from -10 end at
  // 8.
  const Case rows[] = {
      {0, 480, 234, 26, 0, 0, 234},   // row 0: only rows at or below it
      {0, 480, 234, 26, 1, 0, 234},   // panorama: exactly row 0 first
      {5, 480, 234, 26, 0, 0, 234},   // first grid row inside the picture
      {5, 480, 234, 26, 1, -5, 234},  // panorama: off the grid
      {479, 480, 234, 26, 0, -234, 0},
      {470, 480, 10, 2, 0, -10, 9},
  };
  for (const Case& c : rows) {
    int first, last;
    MP_TMWalkRows(c.y, c.h, c.R, c.s, c.pano, &first, &last);
    EXPECT_EQ(first, c.first) << "y " << c.y << " pano " << c.pano;
    EXPECT_EQ(last, c.last) << "y " << c.y << " pano " << c.pano;
  }
  // Columns: no samples left of column 0 without panorama; a half width
  // wider than R is confined to -R .. R (on the grid of -L).
  int first, last;
  // Half width 11 puts the grid at -11, -9, ..., -1, 1, so offset 0 is never visited. Column 0 has
  // nothing to its left, hence 1 is the first offset.
  MP_TMWalkColumns(0, 640, 11, 10, 2, 0, &first, &last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 10);
  MP_TMWalkColumns(3, 640, 11, 10, 2, 1, &first, &last);
  EXPECT_EQ(first, -9);
  EXPECT_EQ(last, 10);
  MP_TMWalkColumns(639, 640, 11, 10, 2, 0, &first, &last);
  EXPECT_EQ(last, 0);
  // Wrapping of offsets beyond the column table (footprint wider than the picture).
  MP_TMColumnTable table;
  ASSERT_TRUE(table.build(4, 1));
  // In C++ the remainder keeps the sign of the dividend, so the expected value adds 4 and reduces
  // again: kx = -6 gives -5 % 4 = -1, then 3.
  for (int kx = -13; kx <= 13; ++kx)
    EXPECT_EQ(MP_TMWrapColumn(table.data(), 1, kx, 4), ((1 + kx) % 4 + 4) % 4) << kx;
  ASSERT_TRUE(table.build(4, 0));
  // Entry i stands for column i - 4. Without panorama, columns outside the picture are held at its
  // border: entry 0 gives column 0 and entry 11 gives column 3.
  EXPECT_EQ(table.data()[0], 0);
  EXPECT_EQ(table.data()[3 + 4], 3);
  EXPECT_EQ(table.data()[11], 3);
}

TEST_F(TonemapTest, WeightTableShapeAndSplit) {
  restart(8);
  const int R = 7;
  // The corner has a squared distance of 2 * R * R, so this scale takes it to 65535, which the
  // table turns into exp(-1).
  const float scale = 65535.0f / (2.0f * R * R);
  EXPECT_EQ(MP_calcTMWeightLUT(R, scale), 8);
  EXPECT_FLOAT_EQ(MP_TMWeightRow(0)[0], 1.0f);
  for (int sy : {-1, 1})
    for (int sx : {-1, 1}) EXPECT_NEAR(MP_TMWeightRow(sy * R)[sx * R], std::exp(-1.0f), 1e-5f);
  // The weights are copied because later calls overwrite the shared table.
  std::vector<float> split8;
  for (int ky = -R; ky <= R; ++ky)
    for (int kx = -R; kx <= R; ++kx) split8.push_back(MP_TMWeightRow(ky)[kx]);

  EXPECT_EQ(MP_calcTMWeightLUT(4, 1.0f / 16.0f), 1);
  EXPECT_EQ(MP_calcTMWeightLUT(5, 1.0f / 25.0f), 8);
  // Scale 1/R^2: every weight within 2/65535 of 1.
  for (int ky = -5; ky <= 5; ++ky)
    for (int kx = -5; kx <= 5; ++kx) EXPECT_NEAR(MP_TMWeightRow(ky)[kx], 1.0f, 2.0f / 65535.0f + 1e-7f);

  // One thread must reproduce the eight-thread weights exactly, so the comparison has no
  // tolerance.
  restart(1);
  EXPECT_EQ(MP_calcTMWeightLUT(R, scale), 1);
  size_t i = 0;
  for (int ky = -R; ky <= R; ++ky)
    for (int kx = -R; kx <= R; ++kx) EXPECT_EQ(MP_TMWeightRow(ky)[kx], split8[i++]);
  restart(20);
  // The expected 16 is below both the 20 threads and the 17 rows of radius 8.
  EXPECT_EQ(MP_calcTMWeightLUT(8, 1.0f), 16);
}

namespace {
// Atomic, so that the sink may be called from any thread.
std::atomic<int> g_reports{0};
std::atomic<float> g_lastReport{-1.0f};
void countingSink(int stepKey, float value) {
  if (stepKey == 7) {
    ++g_reports;
    g_lastReport = value;
  }
}
}  // namespace

TEST_F(TonemapTest, BandPassesReportProgressOncePerPass) {
  MP_SetProgressSink(countingSink);
  struct Case {
    int threads, w, h, passes;
  };
  // The pass count is h / (64 * threads) in integer division, but at least 1: 4000 / 1024 gives 3,
  // 511 / 256 gives 1, and 3 / 512 gives 0, raised to 1.
  const Case cases[] = {
      {16, 2, 4000, 3},  // P = trunc(4000 / (64 * 16))
      {4, 3, 511, 1},    // below 128 * T rows: one pass
      {8, 5, 3, 1},      // fewer rows than jobs
  };
  for (const Case& c : cases) {
    restart(c.threads);
    MP_SetProgressSink(countingSink);
    g_reports = 0;
    g_lastReport = -1.0f;
    const Picture src = gradient(c.w, c.h);
    Picture dst(src.size(), 0);
    Picture in = src;
    MP_Params p = makeParams(0.0f);
    ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelTMconstgradlum", c.w, c.h, in.data(), dst.data(), 6, 6, &p, 7,
                                  0.25f, 0.5f),
              MP_SUCCESS);
    EXPECT_EQ(g_reports.load(), c.passes) << c.h << " rows, T " << c.threads;
    // The call passes start 0.25 and span 0.5, so the final report is their sum.
    EXPECT_FLOAT_EQ(g_lastReport.load(), 0.75f);
    // Complete: the same picture as a single-threaded run.
    restart(1);
    Picture ref;
    ASSERT_EQ(run("MP_calcPixelTMconstgradlum", c.w, c.h, src, ref, makeParams(0.0f)), MP_SUCCESS);
    EXPECT_EQ(dst, ref);
  }
}

TEST_F(TonemapTest, LuminancePlaneWithAndWithoutColourMap) {
  const int w = 5, h = 3;
  Picture src = gradient(w, h);
  MP_Params p = makeParams(0.0f);
  p.lumr = 0.25f;
  p.lumg = 0.5f;
  p.lumb = 0.25f;
  std::vector<uint16_t> plane(w * h);
  MP_calcTMLuminancePlane(w, h, src.data(), plane.data(), nullptr, &p);
  for (int i = 0; i < w * h; ++i) {
    // The weights are scaled by 16384 and the shift truncates: channels 1000, 2000 and 3000 give
    // 2000.
    const int64_t y = (4096LL * src[3 * i] + 8192LL * src[3 * i + 1] + 4096LL * src[3 * i + 2]) >> 14;
    EXPECT_EQ(plane[i], static_cast<uint16_t>(y)) << i;
  }
  // With the per-pixel option the colour map's weights (1.15 fixed point) count.
  MP_UI_SetLuminanceAutoPerPixel(1);
  // 32767 is just below one in this format, so a red value of 40000 becomes 39998. The weights in
  // the record no longer count.
  Picture map = uniform(w, h, 32767, 0, 0);
  MP_calcTMLuminancePlane(w, h, src.data(), plane.data(), map.data(), &p);
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(plane[i], static_cast<uint16_t>((32767LL * src[3 * i]) >> 15)) << i;
  MP_UI_SetLuminanceAutoPerPixel(0);
}

TEST_F(TonemapTest, MissingBuffersLeaveTheDestinationUntouched) {
  const int w = 32, h = 24;
  const Picture src = gradient(w, h);
  struct Case {
    const char* what;
    int arm;  // frame allocations that succeed before failing
    int pano;
    float radius;
  };
  // The counts depend on allocation order: the colour map comes first, then the column table. A
  // new allocation ahead of either would make these rows fail a different buffer.
  const Case cases[] = {
      {"colour map", 0, 0, 0.0f},
      {"column table, 3x3 worker", 1, 0, 0.0f},
      {"column table, panorama wide worker", 1, 1, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MP_UI_SetPanoramaMode(c.pano);
    MP_ArmTMAllocFailure(c.arm);
    Picture in = src;
    Picture dst(src.size(), 4242);
    MP_Params p = makeParams(c.radius);
    EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelTMlummeangrad", w, h, in.data(), dst.data(), 6, 6, &p, -1, 0, 1),
              MP_OUTOFMEMORY);
    // Disarmed before the checks, so the failure cannot leak into later calls. The check above is
    // an EXPECT, so this line is reached even when it fails.
    MP_ArmTMAllocFailure(-1);
    EXPECT_EQ(dst, Picture(src.size(), 4242));
    EXPECT_EQ(in, src);
  }
  MP_UI_SetPanoramaMode(0);

  // Zero area, and a size whose plane cannot be had: -1 before anything is read or written.
  Picture tiny(6, 77);
  MP_Params p = makeParams(0.0f);
  for (auto [w2, h2] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-3, 5}, std::pair{1 << 20, 1 << 20}}) {
    for (const char* k : kKernels) {
      EXPECT_EQ(MP_ExecuteKernelCPU(k, w2, h2, tiny.data(), tiny.data(), 6, 6, &p, -1, 0, 1), MP_OUTOFMEMORY)
          << k << " " << w2 << "x" << h2;
    }
  }
  EXPECT_EQ(tiny, Picture(6, 77));
}

TEST_F(TonemapTest, OnlyOneComputationAtATime) {
  const int w = 64, h = 48;
  const Picture src = gradient(w, h);
  std::atomic<bool> done{false};
  // Declared outside the block because the join must come after the lock is released; joining
  // inside would wait forever on a thread that is itself waiting for the lock.
  std::thread worker;
  {
    MP_TMFrameLock lock;
    EXPECT_TRUE(MP_TMFrameBusy());
    worker = std::thread([&] {
      Picture dst;
      run("MP_calcPixelTMsigmoid", w, h, src, dst, makeParams(0.0f));
      done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A slow thread start can only let this pass, never fail it. An ASSERT here would leave the
    // function with an unjoined thread, which ends the program.
    EXPECT_FALSE(done.load());
  }
  worker.join();
  EXPECT_TRUE(done.load());
  EXPECT_FALSE(MP_TMFrameBusy());
}
