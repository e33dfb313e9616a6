// Alignment of exposures far from the master's brightness: level tables
// matched between the two pictures where clipping keeps the percentile
// boundaries from splitting them alike, and turns or scales that must not
// stand in for a shift.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <vector>

#include "engine/align/align_common.h"
#include "tests/engine/align/align_test_support.h"

namespace {

using namespace AlignTest;

constexpr int W = 480, H = 360;

// An 8-bit camera's codes (in the top byte, as the loader stores them).
Image EightBit(Image image) {
  for (uint16_t &v : image) v = static_cast<uint16_t>(((v + 128) >> 8 > 255 ? 255 : (v + 128) >> 8) << 8);
  return image;
}

struct Matched {
  bool matched = false;
  float agreement = 0;  // matched bitmaps, smoothed, on the comparison grid
};

Matched MatchedAgreement(const Image &exposure, const Image &master) {
  const int levels = MP_UI_GetAlignMTBSize();
  std::vector<uint32_t> he(16384), hm(16384);
  std::vector<unsigned char> te(16384), tm(16384);
  const int64_t ne = MP_MTBHistogram(exposure.data(), W, H, levels, he.data());
  const int64_t nm = MP_MTBHistogram(master.data(), W, H, levels, hm.data());
  Matched m;
  m.matched = MP_MatchMTBLevels(he.data(), ne, hm.data(), nm, levels, te.data(), tm.data());
  if (!m.matched) return m;
  Bitmap be(static_cast<size_t>(W) * H), bm(be.size()), scratch(be.size());
  MP_MapMTB(-1, exposure.data(), be.data(), W, H, te.data());
  MP_MapMTB(-1, master.data(), bm.data(), W, H, tm.data());
  MP_BoxBlurBitmap(-1, 2, W, H, be.data(), scratch.data());
  MP_BoxBlurBitmap(-1, 2, W, H, bm.data(), scratch.data());
  m.agreement = MP_CompareMTB(bm.data(), be.data(), W, H);
  return m;
}

// Exposures of the full eight-stop scene (SceneExposure): at +2 EV against
// the master's -1 EV most of the picture is clipped white, at -5 EV the
// darkest stops sink into a few low codes.
class ClippedExposureAlignTest : public AlignFixture {
 protected:
  TestSupport::SyntheticScene scene{W, H, 7};
  Image master = SceneExposure(scene, -1.0);
  Bitmap reference = ReferenceOf(master, W, H);
};

TEST_F(ClippedExposureAlignTest, MatchedLevelsMakeAClippedExposureAgreeWithTheMasterWhereItIsAligned) {
  struct Case {
    const char *name;
    Image exposure;
  };
  const Case cases[] = {
      {"+2 EV, three quarters clipped white", SceneExposure(scene, 2.0)},
      {"-5 EV in 8-bit codes, shadows in a few codes", EightBit(SceneExposure(scene, -5.0))},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The builders' own bitmaps disagree over whole regions although the
    // pictures are aligned: the acceptance's least equality is out of reach.
    const float own = AgreementOf(c.exposure, reference, W, H);
    const Matched m = MatchedAgreement(c.exposure, master);
    ASSERT_TRUE(m.matched);
    EXPECT_GT(m.agreement, 0.97f);
    EXPECT_GT(m.agreement, own + 0.1f) << "own levels " << own;
  }
}

// A stage judges its moved candidate with the exposure's matched level
// boundaries at the same ranks of the candidate's own histogram. Resampling
// smooths a frame's grain and so moves its percentiles; through the levels
// of the frame before the move that change of light counted as agreement,
// and a tripod frame scaled by half a percent was taken. Here the
// candidates differ from a clipped frame in light alone (darker, so that
// no more of it clips and every pixel keeps its rank), so they lie where
// it lies and agree as it does.
TEST_F(ClippedExposureAlignTest, AMovedExposureIsJudgedAtTheRanksOfItsOwnHistogram) {
  const Image exposure = SceneExposure(scene, 2.0);
  AlignCommon::WorkAreas areas;
  ASSERT_TRUE(areas.Acquire(nullptr, W, H));
  ASSERT_EQ(AlignCommon::BuildBitmap(-1, exposure.data(), areas, W, H, false, master.data(), reference.data()),
            MP_ALIGN_OK);
  ASSERT_FALSE(areas.levels.empty()) << "the clipped frame takes matched levels";
  const float start = MP_CompareMTB(areas.reference, areas.bitmap, W, H);
  for (const double gain : {0.8, 0.9, 0.95}) {
    SCOPED_TRACE(testing::Message() << "light x " << gain);
    Image candidate = exposure;
    for (uint16_t &v : candidate) v = static_cast<uint16_t>(std::min(65535.0, std::round(v * gain)));
    EXPECT_NEAR(AlignCommon::Measure(-1, candidate.data(), areas, W, H), start, 0.005f);
  }
  // The frame itself measures its start again, on every sample and on the
  // settled ones.
  EXPECT_EQ(AlignCommon::Measure(-1, exposure.data(), areas, W, H), start);
  const AlignCommon::SettledComparison settled = AlignCommon::CompareSettled(areas, W, H);
  EXPECT_GT(settled.start.samples, 0);
  EXPECT_EQ(settled.end.agreement, settled.start.agreement);
  EXPECT_EQ(settled.end.samples, settled.start.samples);
  for (int r = 0; r < 9; ++r) EXPECT_EQ(settled.endMisses[r], settled.startMisses[r]) << "ninth " << r;
}

// A move that passed on every sample must leave the settled ones agreeing
// at least as well; with fewer than a hundredth of the grid settled in
// either picture (40 x 30 samples here, so 12) every sample decides alone,
// and so it does before anything was measured.
TEST(AlignAcceptance, AMoveThatMakesTheSettledSamplesAgreeWorseIsRefused) {
  const int w = 160, h = 120;
  struct Case {
    const char *name;
    AlignCommon::Settled start, end;
    bool allowed;
  };
  const Case cases[] = {
      {"gains", {0.990f, 900}, {0.995f, 900}, true},
      {"level", {0.990f, 900}, {0.990f, 900}, true},
      {"loses", {0.990f, 900}, {0.974f, 900}, false},
      {"too few settled before", {0.990f, 11}, {0.974f, 900}, true},
      {"too few settled after", {0.990f, 900}, {0.974f, 11}, true},
      {"just enough settled", {0.990f, 12}, {0.974f, 12}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AlignCommon::SettledAllows(c.start, c.end, w, h), c.allowed);
  }
  const AlignCommon::WorkAreas unmeasured;
  EXPECT_TRUE(AlignCommon::Accept(unmeasured, w, h, 0.950f, 0.960f));
  EXPECT_FALSE(AlignCommon::Accept(unmeasured, w, h, 0.950f, 0.9505f)) << "short of the least improvement";
}

// A scale must leave no ninth of the picture with clearly more disagreeing
// settled samples: more by over three standard deviations of the two counts.
// The figures of the first cases are those of the +2 EV frame of a tripod
// bracket on snow at 3000 x 2000 (750 x 500 grid samples, 29,687 settled),
// which a scale by 0.85 % about a point inside its house took before.
TEST(AlignAcceptance, AScaleMustLeaveEveryNinthOfThePictureAgreeingAboutAsWell) {
  const int w = 3000, h = 2000;
  struct Case {
    const char *name;
    int ninth;
    int64_t before, after;  // disagreeing settled samples in that ninth
    bool holds;
  };
  const Case cases[] = {
      {"the far side's forest moved by 15 pixels", 3, 10, 148, false},
      {"the house mended", 5, 178, 15, true},
      {"a ninth a little worse", 7, 85, 87, true},
      {"just within three standard deviations", 0, 100, 147, true},  // 47^2 = 2209 <= 9 x 247
      {"just beyond them", 0, 100, 148, false},                      // 48^2 = 2304 > 9 x 248
      {"a ninth that had none", 8, 0, 10, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    AlignCommon::SettledComparison settled;
    settled.start = {0.99f, 29687};
    settled.end = {0.99f, 29303};
    settled.startMisses[c.ninth] = c.before;
    settled.endMisses[c.ninth] = c.after;
    EXPECT_EQ(AlignCommon::SettledHoldsEverywhere(settled, w, h), c.holds);
    // With fewer than a hundredth of the grid settled every sample decides.
    settled.end.samples = 3749;
    EXPECT_TRUE(AlignCommon::SettledHoldsEverywhere(settled, w, h));
  }
}

// The ninths of the settled comparison on real pictures: a frame a pixel
// off and mended agrees better in every ninth; a candidate that mends the
// right half of a frame and moves its left half by three pixels leaves the
// left ninths clearly worse, though the right ones agree better. A scale is
// judged so whatever it gains on every sample.
TEST_F(ClippedExposureAlignTest, TheSettledNinthsShowWhereACandidateAgreesWorse) {
  const SceneView view(W, H, 5);
  const Image still = view.Moved(1.0, 0, 0), off = view.Moved(1.0, 1.0, 0), far = view.Moved(1.0, 3.0, 0);
  const Image viewMaster = view.Moved(0.0, 0, 0);
  const Bitmap viewReference = ReferenceOf(viewMaster, W, H);
  // Left half from `left`, right half from `right`.
  const auto halves = [](const Image &left, const Image &right) {
    Image out = left;
    for (int y = 0; y < H; ++y)
      std::copy_n(right.begin() + (static_cast<size_t>(y) * W + W / 2) * 3, (W / 2) * 3,
                  out.begin() + (static_cast<size_t>(y) * W + W / 2) * 3);
    return out;
  };
  struct Case {
    const char *name;
    Image start, candidate;
    bool holds;
  };
  const Case cases[] = {
      {"a pixel off, mended", off, still, true},
      {"the right half mended, the left moved three pixels", halves(still, off), halves(far, still), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    AlignCommon::WorkAreas areas;
    ASSERT_TRUE(areas.Acquire(nullptr, W, H));
    ASSERT_EQ(AlignCommon::BuildBitmap(-1, c.start.data(), areas, W, H, false, viewMaster.data(),
                                       viewReference.data()),
              MP_ALIGN_OK);
    AlignCommon::Measure(-1, c.candidate.data(), areas, W, H);
    const AlignCommon::SettledComparison settled = AlignCommon::CompareSettled(areas, W, H);
    // The ninths hold every disagreeing settled sample.
    int64_t startMisses = 0, endMisses = 0;
    for (int r = 0; r < 9; ++r) {
      startMisses += settled.startMisses[r];
      endMisses += settled.endMisses[r];
    }
    EXPECT_EQ(startMisses, std::llround((1.0 - settled.start.agreement) * static_cast<double>(settled.start.samples)));
    EXPECT_EQ(endMisses, std::llround((1.0 - settled.end.agreement) * static_cast<double>(settled.end.samples)));
    EXPECT_EQ(AlignCommon::SettledHoldsEverywhere(settled, W, H), c.holds)
        << "left ninths " << settled.startMisses[0] << " -> " << settled.endMisses[0] << ", "
        << settled.startMisses[3] << " -> " << settled.endMisses[3] << ", " << settled.startMisses[6] << " -> "
        << settled.endMisses[6] << "; right " << settled.startMisses[2] << " -> " << settled.endMisses[2];
    // A gain of five percent on every sample takes a shift or a turn as it
    // is; a scale still answers to the settled samples.
    EXPECT_TRUE(AlignCommon::Accept(areas, W, H, 0.90f, 0.95f));
    EXPECT_EQ(AlignCommon::Accept(areas, W, H, 0.90f, 0.95f, true), c.holds);
  }
}

TEST_F(ClippedExposureAlignTest, ExposuresThatSplitAlikeKeepTheBuildersOwnLevels) {
  // One stop apart, nothing new clipped: every boundary splits both alike.
  SceneView view(W, H, 3);
  const Image a = view.Moved(0.0, 0, 0), b = view.Moved(-1.0, 3, 2);
  std::vector<uint32_t> ha(16384), hb(16384);
  std::vector<unsigned char> ta(16384, 77), tb(16384, 77);
  const int64_t na = MP_MTBHistogram(a.data(), W, H, 4, ha.data());
  const int64_t nb = MP_MTBHistogram(b.data(), W, H, 4, hb.data());
  EXPECT_FALSE(MP_MatchMTBLevels(hb.data(), nb, ha.data(), na, 4, tb.data(), ta.data()));
  EXPECT_EQ(ta[100], 77) << "tables untouched";
  EXPECT_EQ(tb[100], 77);
  // The thresholds from the histogram alone are the builder's.
  for (const int levels : {2, 4, 6}) {
    SCOPED_TRACE(levels);
    MP_UI_SetAlignMTBSize(levels);
    Bitmap bm(static_cast<size_t>(W) * H);
    float l0 = -1, m0 = -1, h0 = -1, l1 = -2, m1 = -2, h1 = -2;
    MP_CreateMTB(-1, b.data(), bm.data(), W, H, &l0, &m0, &h0);
    std::vector<uint32_t> hist(16384);
    const int64_t count = MP_MTBHistogram(b.data(), W, H, levels, hist.data());
    MP_MTBThresholds(hist.data(), count, levels, &l1, &m1, &h1);
    EXPECT_EQ(l0, l1);
    EXPECT_EQ(m0, m1);
    EXPECT_EQ(h0, h1);
  }
  MP_UI_SetAlignMTBSize(4);
  // Null or empty histograms never match.
  EXPECT_FALSE(MP_MatchMTBLevels(nullptr, nb, ha.data(), na, 4, tb.data(), ta.data()));
  EXPECT_FALSE(MP_MatchMTBLevels(hb.data(), 0, ha.data(), na, 4, tb.data(), ta.data()));
}

TEST_F(ClippedExposureAlignTest, ShiftStageAlignsExposuresFarFromTheMastersBrightness) {
  struct Case {
    double ev;
    int dx, dy;
    bool eightBit;
  };
  const Case cases[] = {{2.0, 5, -4, false}, {2.0, -6, 3, true}, {-5.0, 4, 6, true}, {-5.0, -3, -5, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "ev " << c.ev << " shift " << c.dx << "," << c.dy << (c.eightBit ? " 8-bit" : ""));
    Image image = SceneExposure(scene, c.ev, c.dx, c.dy);
    if (c.eightBit) image = EightBit(image);
    float start = -1, end = -1;
    int left = 0, top = 0, right = 0, bottom = 0;
    const int code = AlignScroll(-1, nullptr, master.data(), image.data(), W, H, 1.0f, 1.0f, &start, &end, &left, &top,
                                 &right, &bottom, reference.data());
    ASSERT_EQ(code, MP_ALIGN_OK) << start << " -> " << end;
    EXPECT_EQ(left, -c.dx);
    EXPECT_EQ(top, -c.dy);
    EXPECT_GE(end, MP_def_pic_min_equality);
  }
}

TEST_F(ClippedExposureAlignTest, MostlyClippedExposuresAreShiftedOnTheScenesSharpEdges) {
  // Four to five and a half stops above the master: 83 to 97 % clipped
  // white, the rest a strip of the brightness ramp and discs. The edge of
  // the clipping runs through the ramp where percentile levels would fix it
  // in the frame; the shift is found on the discs' edges alone, exactly
  // once a second pass has followed the first. Neither a turn nor a scale
  // stands in for the shift.
  struct Case {
    double ev;
    int dx, dy;
  };
  const Case cases[] = {{3.0, 5, -4}, {3.5, -3, 6}, {4.0, 5, -4}, {4.5, 5, -4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "ev " << c.ev << " shift " << c.dx << "," << c.dy);
    const Image shifted = EightBit(SceneExposure(scene, c.ev, c.dx, c.dy));
    for (const bool zoom : {false, true}) {
      Image image = shifted;
      float start = -1, end = -1;
      int left = 0, top = 0, right = W, bottom = H;
      const int code =
          zoom ? AlignZoom(2, -1, nullptr, master.data(), image.data(), W, H, 1, 1.0f, 0.1f, 0.9f, &start, &end, &left,
                           &top, &right, &bottom, reference.data())
               : AlignRotate(2, -1, nullptr, master.data(), image.data(), W, H, 1, 1.0f, 0.1f, 0.9f, &start, &end,
                             &left, &top, &right, &bottom, reference.data());
      EXPECT_EQ(code, MP_ALIGN_NOIMPROVEMENT) << (zoom ? "zoom" : "rotation");
      EXPECT_TRUE(image == shifted);
    }
    Image image = shifted;
    float start = -1, end = -1;
    int left = 0, top = 0, right = 0, bottom = 0;
    const int code = AlignScroll(-1, nullptr, master.data(), image.data(), W, H, 1.0f, 1.0f, &start, &end, &left, &top,
                                 &right, &bottom, reference.data());
    ASSERT_EQ(code, MP_ALIGN_OK) << start << " -> " << end;
    EXPECT_LE(std::abs(left + c.dx) + std::abs(top + c.dy), 1) << left << "," << top;
    EXPECT_EQ(right - left, W);
    int movedX = -left, movedY = -top;
    // A second pass completes the shift; a third finds nothing more to do
    // and moves nothing.
    for (int pass = 2; pass <= 3; ++pass) {
      SCOPED_TRACE(pass);
      const Image before = image;
      const int again = AlignScroll(-1, nullptr, master.data(), image.data(), W, H, 1.0f, 1.0f, &start, &end, &left,
                                    &top, &right, &bottom, reference.data());
      if (again == MP_ALIGN_OK) {
        EXPECT_EQ(pass, 2) << "moved again in the third pass";
        movedX -= left;
        movedY -= top;
      } else {
        EXPECT_TRUE(again == MP_ALIGN_NOTNEEDED || again == MP_ALIGN_NOIMPROVEMENT) << again;
        EXPECT_TRUE(image == before);
      }
    }
    EXPECT_EQ(movedX, c.dx);
    EXPECT_EQ(movedY, c.dy);
  }
}

TEST_F(ClippedExposureAlignTest, AMostlyClippedExposureIsTurnedOnTheScenesSharpEdges) {
  // Four stops above the master, turned by the third angle step (0.45
  // degrees at this quality) about the middle: the rotation stage, judging
  // on the discs' edges alone, brings it closer to the unturned exposure.
  const Image upright = EightBit(SceneExposure(scene, 3.5));
  const Image turned = EightBit(SceneExposure(scene, 3.5, 0, 0, 0.45));
  auto offBy = [&](const Image &image) {
    double sum = 0;
    for (size_t i = 0; i < image.size(); ++i) sum += std::abs(static_cast<double>(image[i]) - upright[i]);
    return sum / static_cast<double>(image.size());
  };
  Image image = turned;
  float start = -1, end = -1;
  int left = 0, top = 0, right = W, bottom = H;
  const int code = AlignRotate(2, -1, nullptr, master.data(), image.data(), W, H, 1, 1.0f, 0.1f, 0.9f, &start, &end,
                               &left, &top, &right, &bottom, reference.data());
  ASSERT_EQ(code, MP_ALIGN_OK) << start << " -> " << end;
  EXPECT_LT(offBy(image), 0.5 * offBy(turned));
  EXPECT_GT(right - left, W - 8);
  EXPECT_GT(bottom - top, H - 8);
}

TEST_F(ClippedExposureAlignTest, TurnsAndScalesDoNotStandInForAShift) {
  // Shifted only: a turn or scale about a far centre would improve the
  // agreement by moving most of the picture sideways, but the shift alone
  // does better, so both stages leave the exposure to the shift stage.
  for (const double ev : {-1.0, 2.0}) {
    SCOPED_TRACE(testing::Message() << "ev " << ev);
    const Image shifted = SceneExposure(scene, ev, 6, -5);
    for (const bool zoom : {false, true}) {
      SCOPED_TRACE(zoom ? "zoom" : "rotation");
      Image image = shifted;
      float start = -1, end = -1;
      int left = 0, top = 0, right = W, bottom = H;
      const int code =
          zoom ? AlignZoom(1, -1, nullptr, master.data(), image.data(), W, H, 1, 1.0f, 0.1f, 0.9f, &start, &end, &left,
                           &top, &right, &bottom, reference.data())
               : AlignRotate(1, -1, nullptr, master.data(), image.data(), W, H, 1, 1.0f, 0.1f, 0.9f, &start, &end,
                             &left, &top, &right, &bottom, reference.data());
      EXPECT_EQ(code, MP_ALIGN_NOIMPROVEMENT);
      EXPECT_TRUE(image == shifted) << "the exposure is unchanged";
    }
  }
}

TEST_F(ClippedExposureAlignTest, BlackNoiseAndWhiteExposuresAreRefusedWithoutMoving) {
  Image black(static_cast<size_t>(W) * H * 3, 0);
  Image noise(black.size());
  uint32_t state = 12345;
  for (uint16_t &v : noise) {
    state = state * 1664525u + 1013904223u;
    v = static_cast<uint16_t>(state >> 16);
  }
  // Six stops above the master: all but a five-hundredth clipped white.
  const Image white = EightBit(SceneExposure(scene, 5.0, 5, -4));
  struct Case {
    const char *name;
    const Image &picture;
    bool tooLittleInformation;  // what the shift stage reports
  };
  for (const auto &[name, picture, tooLittleInformation] :
       {Case{"black", black, true}, Case{"noise", noise, false}, Case{"nearly all white", white, true}}) {
    SCOPED_TRACE(name);
    for (int stage = 0; stage < 3; ++stage) {
      SCOPED_TRACE(stage);
      Image image = picture;
      float start = -1, end = -1;
      int left = 0, top = 0, right = W, bottom = H;
      int code = 0;
      if (stage == 0)
        code = AlignScroll(-1, nullptr, master.data(), image.data(), W, H, 1.0f, 1.0f, &start, &end, &left, &top,
                           &right, &bottom, reference.data());
      else if (stage == 1)
        code = AlignRotate(1, -1, nullptr, master.data(), image.data(), W, H, 1, 1.0f, 0.1f, 0.9f, &start, &end,
                           &left, &top, &right, &bottom, reference.data());
      else
        code = AlignZoom(1, -1, nullptr, master.data(), image.data(), W, H, 1, 1.0f, 0.1f, 0.9f, &start, &end, &left,
                         &top, &right, &bottom, reference.data());
      EXPECT_NE(code, MP_ALIGN_OK);
      if (stage == 0 && tooLittleInformation) {
        EXPECT_EQ(code, MP_ALIGN_NOINFO);
      }
      EXPECT_TRUE(image == picture) << "the exposure is unchanged";
    }
  }
}

}  // namespace
