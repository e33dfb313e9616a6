// Black and white point kernels: the level table against hand-computed
// values, the identity of an empty range, the half-strength mean, the manual
// points written back, the per-channel RGB tables, the worker choice by the
// blend row and geometry, in-place runs and the progress of the manual
// kernel.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// Black 0.1 and white 0.5 stretch level i to 2.5 i - 16383.75 (the quarter
// keeps every value clear of an integer), truncated and held to 0..65535.
struct Level {
  uint16_t in, out;
};
const Level kStretch[] = {{0, 0},         {6553, 0},         {6554, 1},          {10000, 8616},
                          {20000, 33616}, {32767, 65533},    {32768, 65535},     {65535, 65535}};

Picture LevelsPicture(const Level* levels, size_t n) {
  Picture pic;
  for (size_t i = 0; i < n; ++i) pic.insert(pic.end(), {levels[i].in, levels[i].in, levels[i].in});
  return pic;
}

TEST(LevelTable, HandComputedEntriesAndEmptyRanges) {
  std::vector<uint16_t> table(65536, 7);
  MP_fillLevelTable(table.data(), 0, 65536, 0.1f, 0.5f, false);
  for (const Level& l : kStretch) EXPECT_EQ(table[l.in], l.out) << l.in;
  // Without a range: the identity, or with the factor-1 rule a shift by the black point.
  for (float white : {0.35f, 0.1f}) {
    MP_fillLevelTable(table.data(), 0, 65536, 0.35f, white, false);
    for (int i : {0, 1, 257, 30000, 65535}) EXPECT_EQ(table[i], i) << white;
    MP_fillLevelTable(table.data(), 0, 65536, 0.35f, white, true);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[22938], 0);
    EXPECT_EQ(table[22939], 1);
    EXPECT_EQ(table[40000], 17062);  // trunc((40000 / 65535 - 0.35) * 65535) = trunc(17062.75)
    EXPECT_EQ(table[65535], 42597);
  }
  // A job fills only its range.
  std::vector<uint16_t> part(65536, 7);
  MP_fillLevelTable(part.data(), 100, 200, 0.1f, 0.5f, false);
  EXPECT_EQ(part[99], 7);
  EXPECT_EQ(part[200], 7);
  EXPECT_EQ(part[150], 0);
}

class BlackWhitePoint : public ToneKernelTest {};

TEST_F(BlackWhitePoint, InternalKernelsStretchBetweenTheRecordsPoints) {
  const size_t n = std::size(kStretch);
  const Picture src = LevelsPicture(kStretch, n);
  const int w = static_cast<int>(n);
  MP_Params p = tonetest::record(-1);
  p.lummin = 0.1f;
  p.lummax = 0.5f;
  for (tonetest::Kernel k : {MP_calcPixelbwpoint, MP_calcPixelautomaticbwpoint}) {
    MP_Params q = p;
    if (k == MP_calcPixelautomaticbwpoint) q.p[0][1] = 100.0f;  // its blend row 0
    const Picture out = tonetest::runBoth(k, w, 1, src, q);
    for (size_t i = 0; i < n; ++i)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(out[3 * i + c], kStretch[i].out) << kStretch[i].in;
  }
  // Half strength: the rounded-down mean of stretched and own value.
  const Picture half = tonetest::runBoth(MP_calcPixelbwpointHalf, w, 1, src, p);
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(half[3 * i], (kStretch[i].out + kStretch[i].in) >> 1) << kStretch[i].in;
  // The points are only read.
  MP_Params q = p;
  Picture tmp = src;
  MP_calcPixelbwpoint(w, 1, tmp.data(), tmp.data(), 6, 6, &q);
  EXPECT_EQ(q.lummin, 0.1f);
  EXPECT_EQ(q.lummax, 0.5f);
}

TEST_F(BlackWhitePoint, EmptyRangeLeavesThePictureUnchanged) {
  const Picture src = TestPictures::Noise(13, 7, 5);
  for (float white : {0.4f, 0.2f}) {
    MP_Params p = tonetest::record(0);
    p.lummin = 0.4f;
    p.lummax = white;
    for (tonetest::Kernel k : {MP_calcPixelbwpoint, MP_calcPixelbwpointHalf, MP_calcPixelautomaticbwpoint})
      EXPECT_EQ(tonetest::runBoth(k, 13, 7, src, p), src) << white;
  }
  // Manual sliders beyond their range: black 1.01 x 0.499 above white 0.501.
  MP_Params m = tonetest::record(2);
  m.p[0][0] = 1.01f;
  m.p[1][0] = 0.0f;
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelmanualbwpoint, 13, 7, src, m), src);
}

TEST_F(BlackWhitePoint, ManualPointsAreWrittenBackAndDefaultsTruncate) {
  MP_Params p = tonetest::record(2);
  p.p[0][0] = 0.2f;
  p.p[1][0] = 0.6f;
  Picture pic = TestPictures::Noise(4, 3, 9);
  ASSERT_EQ(MP_calcPixelmanualbwpoint(4, 3, pic.data(), pic.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_FLOAT_EQ(p.lummin, 0.2f * 0.499f);
  EXPECT_FLOAT_EQ(p.lummax, 0.6f * 0.499f + 0.501f);

  // Sliders at 0 and 1: points 0 and 1.0; every step truncates, so 257
  // comes back as 256 while 0 and 65535 stay.
  MP_Params d = tonetest::record(2);
  d.p[1][0] = 1.0f;
  const Picture src = {0, 257, 65535, 32768, 1, 2};
  const Picture out = tonetest::runBoth(MP_calcPixelmanualbwpoint, 2, 1, src, d);
  MP_Params e = d;
  Picture tmp = src;
  MP_calcPixelmanualbwpoint(2, 1, tmp.data(), tmp.data(), 6, 6, &e);
  EXPECT_EQ(e.lummin, 0.0f);
  EXPECT_EQ(e.lummax, 1.0f);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 256);
  EXPECT_EQ(out[2], 65535);
}

TEST_F(BlackWhitePoint, RgbPointHasOneTablePerChannel) {
  MP_Params p = tonetest::record(6);
  // Red 0.2 / 0.6 of the sliders: black 0.0998, white 0.8004; green default; blue black above white.
  p.p[0][0] = 0.2f;
  p.p[1][0] = 0.6f;
  p.p[2][0] = 0.0f;
  p.p[3][0] = 1.0f;
  p.p[4][0] = 1.01f;
  p.p[5][0] = 0.0f;
  const Picture src = {10000, 257, 40000, 50000, 50000, 20000};
  const Picture out = tonetest::runBoth(MP_calcPixelManualRGBpoint, 2, 1, src, p);
  std::vector<uint16_t> red(65536);
  MP_fillLevelTable(red.data(), 0, 65536, 0.2f * 0.499f, 0.6f * 0.499f + 0.501f, true);
  EXPECT_EQ(out[0], red[10000]);
  EXPECT_EQ(out[3], red[50000]);
  EXPECT_NE(out[0], 10000);
  EXPECT_EQ(out[1], 256) << "green 0 .. 1 only truncates";
  EXPECT_EQ(out[4], 50000);
  // Blue: black 0.50399 above white 0.501 keeps the factor 1 (a shift), not the identity.
  EXPECT_EQ(out[2], 40000 - 33029) << "trunc((40000 / 65535 - 0.50399) * 65535)";
  EXPECT_EQ(out[5], 0);
  // The blue pair's points stay in the record.
  MP_Params q = p;
  Picture tmp = src;
  MP_calcPixelManualRGBpoint(2, 1, tmp.data(), tmp.data(), 6, 6, &q);
  EXPECT_FLOAT_EQ(q.lummin, 1.01f * 0.499f);
  EXPECT_FLOAT_EQ(q.lummax, 0.501f);
}

TEST_F(BlackWhitePoint, BlendRowAndGeometryChooseTheFullWorker) {
  // Every level once: the fast worker gives the table entry itself, the full
  // worker the entry through float and back (one lower for e.g. 257).
  const int w = 256, h = 256;
  Picture src(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>((i / 3) & 0xFFFF);
  std::vector<uint16_t> table(65536);
  MP_fillLevelTable(table.data(), 0, 65536, 0.1f * 0.499f, 0.9f * 0.499f + 0.501f, false);
  auto manual = [](float method, float opacity) {
    MP_Params p = tonetest::record(2);
    p.p[0][0] = 0.1f;
    p.p[1][0] = 0.9f;
    p.p[2][0] = method;
    p.p[2][1] = opacity;
    return p;
  };
  auto exactTable = [&](const Picture& out) {
    for (size_t i = 0; i < out.size(); ++i)
      if (out[i] != table[src[i]]) return false;
    return true;
  };
  // Layer method 0.9 is cut to 0: still the fast worker.
  EXPECT_TRUE(exactTable(tonetest::runBoth(MP_calcPixelmanualbwpoint, w, h, src, manual(0.0f, 100.0f))));
  EXPECT_TRUE(exactTable(tonetest::runBoth(MP_calcPixelmanualbwpoint, w, h, src, manual(0.9f, 100.0f))));
  const Picture full = tonetest::runBoth(MP_calcPixelmanualbwpoint, w, h, src, manual(0.0f, 99.9f));
  EXPECT_FALSE(exactTable(full));
  // 99.9 %: (0.001 c0 + 0.999 f) within a level of the table.
  for (size_t i = 0; i < full.size(); ++i) {
    const float want = (0.001f * src[i] + 0.999f * table[src[i]]);
    ASSERT_NEAR(full[i], want, 1.5f) << i;
  }
  // Opacity 50 %: the mean of source and stretched value.
  const Picture halfOpacity = tonetest::runBoth(MP_calcPixelmanualbwpoint, w, h, src, manual(0.0f, 50.0f));
  for (size_t i = 0; i < halfOpacity.size(); i += 97) ASSERT_NEAR(halfOpacity[i], 0.5f * (src[i] + table[src[i]]), 1.0f);

  // Geometry: an additive set over the left quarter; pixels outside it keep
  // their source (through float: 257 -> 256), pixels in its core take the table.
  MP_Params g = manual(0.0f, 100.0f);
  tonetest::additiveSet(g, 3, 0.0f, 0.5f, 0.25f, 1.0f);
  const Picture geo = tonetest::runBoth(MP_calcPixelmanualbwpoint, w, h, src, g);
  const size_t right = 3 * (1 * w + 200);  // row 1, column 200: outside
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(geo[right + c], static_cast<uint16_t>(src[right + c] * (1.0f / 65535.0f) * 65535.0f));
  const size_t inside = 3 * (128 * w + 2);
  EXPECT_NEAR(geo[inside], table[src[inside]], 1);
}

TEST_F(BlackWhitePoint, DispatcherRunsTheKernelsAndManualReportsItsShareOnce) {
  for (const char* name : {"MP_calcPixelbwpoint", "MP_calcPixelmanualbwpoint", "MP_calcPixelautomaticbwpoint",
                           "MP_calcPixelManualRGBpoint"})
    EXPECT_FALSE(MP_KernelCPUIsIdentity(name)) << name;
  static std::vector<std::pair<int, float>> reports;
  reports.clear();
  const MP_ProgressSink previous = MP_SetProgressSink([](int step, float value) { reports.emplace_back(step, value); });
  MP_Params p = tonetest::record(2);
  p.p[1][0] = 1.0f;
  Picture pic = TestPictures::Noise(8, 300, 2);
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelmanualbwpoint", 8, 300, pic.data(), pic.data(), 6, 6, &p, 3, 0.25f,
                                0.5f),
            MP_SUCCESS);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, 3);
  EXPECT_FLOAT_EQ(reports[0].second, 0.75f);
  // Nothing to do (an empty picture): the share is still reported.
  reports.clear();
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelmanualbwpoint", 0, 0, pic.data(), pic.data(), 6, 6, &p, 4, 0.0f, 1.0f),
            MP_SUCCESS);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0].second, 1.0f);
  // The other kernels report nothing of their own.
  reports.clear();
  p.lummin = 0.1f;
  p.lummax = 0.9f;
  MP_ExecuteKernelCPU("MP_calcPixelbwpoint", 8, 300, pic.data(), pic.data(), 6, 6, &p, 5, 0.0f, 1.0f);
  EXPECT_TRUE(reports.empty());
  MP_SetProgressSink(previous);
}

TEST_F(BlackWhitePoint, WithoutScratchTableTheDestinationStaysAndTheRecordKeepsItsPoints) {
  // The scratch buffer cannot be had: the table kernels say so, leave the
  // destination and the record's points alone; the manual kernel still
  // reports its share.
  struct Case {
    tonetest::Kernel kernel;
    int blendRow;
  } cases[] = {{MP_calcPixelbwpointHalf, -1},
               {MP_calcPixelmanualbwpoint, 2},
               {MP_calcPixelautomaticbwpoint, 0},
               {MP_calcPixelManualRGBpoint, 6}};
  static int reports = 0;
  const MP_ProgressSink previous = MP_SetProgressSink([](int, float) { ++reports; });
  const Picture src = TestPictures::Noise(9, 5, 6);
  for (const Case& c : cases) {
    MP_Params p = tonetest::record(c.blendRow);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.2f;
    p.lummin = 0.2f;
    p.lummax = 0.7f;
    Picture input = src, out(src.size(), 7);
    reports = 0;
    MP_SetProgressTriple(1, 0.0f, 1.0f);
    MP_ArmScratchBufferFailure(0);
    const int result = c.kernel(9, 5, input.data(), out.data(), 6, 6, &p);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(src.size(), 7));
    EXPECT_EQ(input, src);
    EXPECT_EQ(p.lummin, 0.2f);
    EXPECT_EQ(p.lummax, 0.7f);
    EXPECT_EQ(reports, c.kernel == MP_calcPixelmanualbwpoint ? 1 : 0);
  }
  MP_SetProgressSink(previous);
  // Disarmed, the same call works again.
  MP_Params p = tonetest::record(0);
  p.lummin = 0.2f;
  p.lummax = 0.7f;
  EXPECT_NE(tonetest::runBoth(MP_calcPixelautomaticbwpoint, 9, 5, src, p), src);
}

TEST_F(BlackWhitePoint, SameResultAtEveryThreadCount) {
  const Picture src = TestPictures::Noise(31, 70, 4);
  MP_Params p = tonetest::record(2);
  p.p[0][0] = 0.3f;
  p.p[1][0] = 0.4f;
  p.p[2][1] = 70.0f;
  tonetest::additiveSet(p, 3, 0.5f, 0.5f, 0.3f, 0.3f);
  p.p[3][3] = 0.5f;
  restartEngine(1);
  const Picture one = tonetest::runBoth(MP_calcPixelmanualbwpoint, 31, 70, src, p);
  restartEngine(7);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelmanualbwpoint, 31, 70, src, p), one);
  EXPECT_NE(one, src);
}

}  // namespace
