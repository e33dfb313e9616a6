// Shift, rotation and zoom search on synthetic exposures with known
// placements, their result codes and log lines.

#include <cmath>
#include <numbers>
#include <regex>
#include <string>

#include "engine/primitives/bilinear.h"
#include "tests/engine/align/align_test_support.h"

namespace {

using namespace AlignTest;

// Drives the shift, rotation and zoom stages of the alignment on synthetic exposures whose true
// placement is known. Most tests call RunStage, which passes a picture, the master and the
// master's bitmap to one stage and collects its code, agreements and rectangle; the stage changes
// the picture in place. Other tests call the searches and the resampling functions directly, to
// check the found angle or scale and single pixels. Results start with values no stage should
// report, so a test can tell what a stage left untouched.
constexpr int W = 480, H = 360;

// Four different numbers that match no real crop of these pictures, so a rectangle that a stage
// did not write can be recognised.
struct Rect {
  int left = 111, top = 222, right = 333, bottom = 444;  // the caller's initial values
};

// 99 lies outside the range of -5 to 0 that the tests accept as codes, and -1 cannot be an
// agreement. A start or end still at -1 was therefore never written.
struct StageResult {
  int code = 99;
  float start = -1, end = -1;
  Rect rect;
};

enum class Stage { Scroll, Rotate, Zoom };

// An empty container is turned into a null pointer here, since data() on an empty vector need not
// return null. radiusFactor reaches only the shift stage, and rotation and zoom always run with
// mode 1.
StageResult RunStage(Stage stage, Image &image, const Image &master, const Bitmap &reference, int w = W, int h = H,
                int g = -1, float radiusFactor = 1.0f, unsigned char *work = nullptr) {
  StageResult r;
  const unsigned short *m = master.empty() ? nullptr : master.data();
  unsigned short *img = image.empty() ? nullptr : image.data();
  const unsigned char *ref = reference.empty() ? nullptr : reference.data();
  switch (stage) {
    case Stage::Scroll:
      r.code = AlignScroll(g, work, m, img, w, h, 1.0f, radiusFactor, &r.start, &r.end, &r.rect.left,
                           &r.rect.top, &r.rect.right, &r.rect.bottom, ref);
      break;
    case Stage::Rotate:
      r.code = AlignRotate(1, g, work, m, img, w, h, 1, 1.0f, 0.1f, 0.9f, &r.start, &r.end, &r.rect.left,
                           &r.rect.top, &r.rect.right, &r.rect.bottom, ref);
      break;
    case Stage::Zoom:
      r.code = AlignZoom(1, g, work, m, img, w, h, 1, 1.0f, 0.1f, 0.9f, &r.start, &r.end, &r.rect.left,
                         &r.rect.top, &r.rect.right, &r.rect.bottom, ref);
      break;
  }
  return r;
}

// Builds the exposure's bitmap the same way as the master's reference, so that the searches can
// compare the two directly.
Bitmap SmoothedBitmap(const Image &image, int w, int h) { return ReferenceOf(image, w, h); }

class GlobalAlignTest : public AlignFixture {
 protected:
  SceneView scene{W, H, 1};
  Image master = scene.Moved(0, 0, 0);
  Bitmap reference = ReferenceOf(master, W, H);
};

TEST_F(GlobalAlignTest, ScrollRecoversIntegerShiftsAcrossExposures) {
  struct Case {
    double ev;
    int dx, dy;
  };
  const Case cases[] = {{-2, 5, 0}, {2, -4, 3}, {-2, 0, -6}, {2, 7, 7}, {-2, -9, -2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "ev " << c.ev << " shift " << c.dx << "," << c.dy);
    Image image = scene.Moved(c.ev, c.dx, c.dy);
    const StageResult r = RunStage(Stage::Scroll, image, master, reference);
    ASSERT_EQ(r.code, MP_ALIGN_OK);
    // The rectangle is the picture frame moved against the shift, and it may reach past the
    // picture. A shift of 5 gives left -5 and right 475.
    EXPECT_EQ(r.rect.left, -c.dx);
    EXPECT_EQ(r.rect.top, -c.dy);
    EXPECT_EQ(r.rect.right, W - c.dx);
    EXPECT_EQ(r.rect.bottom, H - c.dy);
    EXPECT_GT(r.end, r.start);
    // Inside the crop every pixel is the unshifted exposure's own pixel;
    // outside it the edge pixels repeat.
    const Image unshifted = scene.Moved(c.ev, 0, 0);
    // Cut the rectangle to the picture before indexing. For dx = -9 it runs from 9 to 489, so
    // columns 9 to 479 are compared.
    const int x0 = std::max(0, r.rect.left), x1 = std::min(W, r.rect.right);
    const int y0 = std::max(0, r.rect.top), y1 = std::min(H, r.rect.bottom);
    int differing = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        for (int k = 0; k < 3; ++k) {
          const size_t i = (static_cast<size_t>(y) * W + x) * 3 + k;
          differing += image[i] != unshifted[i];
        }
    // Whole-pixel shifts need no interpolation, so an exact match is required. Counting first
    // gives one failure message instead of one per sample.
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(GlobalAlignTest, RotateRecoversSmallRotationsWithinOneAngleStep) {
  const int a = MP_align_rotate_anglesteps;
  // The angles grow with the square of k, so the search is finer near zero. The gap between k - 1
  // and k is (2k - 1) x maximum / a².
  auto theta = [&](int k) { return (k / double(a)) * (k / double(a)) * MP_align_rotate_maxangle; };
  for (const auto &[ev, degrees] : {std::pair{-2.0, 1.5}, {2.0, -2.5}, {-2.0, 3.0}, {2.0, 1.0}}) {
    SCOPED_TRACE(testing::Message() << "ev " << ev << " rotation " << degrees);
    Image image = scene.Moved(ev, 0, 0, degrees);
    const Bitmap bm = SmoothedBitmap(image, W, H);
    // Agreement of the unrotated exposure. The search gets it as the value to beat, and the result
    // must be strictly higher.
    const float toBeat = MP_CompareRotatedMTB(reference.data(), bm.data(), W, H, 0, W / 2.0f, H / 2.0f, 0);
    const MP_RotationSearch found = MP_SearchRotation(1, reference.data(), bm.data(), W, H, toBeat);
    const double foundDeg = found.angle * 180.0 / std::numbers::pi;
    // The largest step between neighbouring angles around the true one.
    int k = 1;
    while (k < a && theta(k) < std::fabs(degrees)) ++k;
    // The loop stops at the first angle not below the true one, so this is the width of the gap
    // that holds it.
    const double step = theta(k) - theta(k - 1);
    EXPECT_NEAR(foundDeg, degrees, step);
    EXPECT_GT(found.agreement, toBeat);

    const StageResult r = RunStage(Stage::Rotate, image, master, reference);
    ASSERT_EQ(r.code, MP_ALIGN_OK);
    EXPECT_GT(r.end, r.start + 0.05f);
    // Measures the rewritten picture afresh: the reported end agreement must describe the pixels
    // actually delivered, not just the search's estimate.
    EXPECT_NEAR(AgreementOf(image, reference, W, H), r.end, 1e-6f);
    // The rectangle lies inside the picture and keeps most of it.
    EXPECT_GE(r.rect.left, 0);
    EXPECT_GE(r.rect.top, 0);
    EXPECT_LE(r.rect.right, W);
    EXPECT_LE(r.rect.bottom, H);
    // At least 80 percent must remain: more than 384 of the 480 columns and 288 of the 360 rows.
    EXPECT_GT(r.rect.right - r.rect.left, W * 8 / 10);
    EXPECT_GT(r.rect.bottom - r.rect.top, H * 8 / 10);
  }
}

TEST_F(GlobalAlignTest, ZoomRecoversSmallScalesAndWritesTheRectangleOnlyWhenEnlarging) {
  for (const auto &[ev, scale] : {std::pair{-2.0, 1.02}, {2.0, 1.01}, {-2.0, 1.015}}) {
    SCOPED_TRACE(testing::Message() << "ev " << ev << " scale " << scale);
    Image image = scene.Scaled(ev, scale);
    const Bitmap bm = SmoothedBitmap(image, W, H);
    std::vector<int> table(30000);
    // The score at scale 1 is the one to beat, as angle 0 is for the rotation.
    const float toBeat =
        MP_CompareZoomedMTB(table.data(), reference.data(), bm.data(), W, H, 1.0f, W / 2.0f, H / 2.0f, 0);
    const MP_ZoomSearch found = MP_SearchZoom(1, table.data(), reference.data(), bm.data(), W, H, toBeat);
    // The tolerance is smaller than the weakest zoom tested, 0.01, so an answer of "no zoom" would
    // fail.
    EXPECT_NEAR(found.scale, scale, 0.003);

    const StageResult r = RunStage(Stage::Zoom, image, master, reference);
    ASSERT_EQ(r.code, MP_ALIGN_OK);
    EXPECT_GT(r.end, r.start);
    // Enlarged sources: the valid rectangle shrinks on every side.
    EXPECT_GT(r.rect.left, 0);
    EXPECT_GT(r.rect.top, 0);
    EXPECT_LT(r.rect.right, W);
    EXPECT_LT(r.rect.bottom, H);
  }
  // A reduced exposure is enlarged back with a scale below 1: the rectangle
  // keeps the caller's values.
  Image reduced = scene.Scaled(2.0, 1.0 / 1.02);
  const StageResult r = RunStage(Stage::Zoom, reduced, master, reference);
  ASSERT_EQ(r.code, MP_ALIGN_OK);
  // A fresh Rect holds the initial values, so equality shows that the stage never wrote the
  // rectangle.
  EXPECT_EQ(r.rect.left, Rect().left);
  EXPECT_EQ(r.rect.top, Rect().top);
  EXPECT_EQ(r.rect.right, Rect().right);
  EXPECT_EQ(r.rect.bottom, Rect().bottom);
}

TEST_F(GlobalAlignTest, AnExposureEqualToTheMasterNeedsNoAlignment) {
  for (Stage stage : {Stage::Scroll, Stage::Rotate, Stage::Zoom}) {
    Image image = master;
    const StageResult r = RunStage(stage, image, master, reference);
    EXPECT_EQ(r.code, MP_ALIGN_NOTNEEDED);
    EXPECT_GE(r.start, 0.99f);
    EXPECT_EQ(r.end, -1.0f);  // nothing was tried
    EXPECT_EQ(image, master);
  }
}

TEST_F(GlobalAlignTest, FlatExposuresCarryTooLittleInformation) {
  struct Case {
    uint16_t level;
    // Marks the level that only the shift stage reports as carrying no information. For mid-grey
    // the other two stages must give some other code, but not success.
    bool scrollOnly;
  };
  for (const Case c : {Case{0, false}, Case{65535, false}, Case{30000, true}}) {
    for (Stage stage : {Stage::Scroll, Stage::Rotate, Stage::Zoom}) {
      SCOPED_TRACE(testing::Message() << "level " << c.level << " stage " << int(stage));
      Image image = Uniform(W, H, c.level, c.level, c.level);
      const Image before = image;
      const StageResult r = RunStage(stage, image, master, reference);
      if (!c.scrollOnly || stage == Stage::Scroll)
        EXPECT_EQ(r.code, MP_ALIGN_NOINFO);
      else
        EXPECT_NE(r.code, MP_ALIGN_NOINFO);
      EXPECT_NE(r.code, MP_ALIGN_OK);
      EXPECT_EQ(image, before);
    }
  }
}

TEST_F(GlobalAlignTest, ACandidateThatOnlyEqualsTheBestNeverReplacesIt) {
  // With the "already aligned" level out of reach, an exposure equal to the
  // master starts the searches at full agreement: every candidate can at
  // best tie, so nothing is found and nothing changes.
  MP_def_pic_percentil_for_equal = 1.1f;
  // An agreement cannot exceed 1, so a level of 1.1 rules out the early "not needed" return and
  // forces the searches to run.
  for (Stage stage : {Stage::Scroll, Stage::Rotate, Stage::Zoom}) {
    Image image = master;
    const StageResult r = RunStage(stage, image, master, reference);
    EXPECT_EQ(r.code, MP_ALIGN_NOIMPROVEMENT) << int(stage);
    EXPECT_EQ(image, master);
    // Candidates were scored here, yet end is only written by these stages once a better one is
    // found.
    EXPECT_EQ(r.end, -1.0f);
  }
}

TEST_F(GlobalAlignTest, ZeroRadiusOnlyTriesTheUnshiftedPosition) {
  Image image = scene.Moved(-2, 5, 3);
  const Image before = image;
  const StageResult r = RunStage(Stage::Scroll, image, master, reference, W, H, -1, 0.0f);
  EXPECT_EQ(r.code, MP_ALIGN_NOIMPROVEMENT);
  EXPECT_EQ(image, before);
  EXPECT_EQ(r.end, -1.0f);
  // The shift stage writes its rectangle even without an improvement: the whole width replaces the
  // initial 111 and 333.
  EXPECT_EQ(r.rect.left, 0);
  EXPECT_EQ(r.rect.right, W);
}

TEST_F(GlobalAlignTest, MissingPicturesAndBuffersGiveTheirCodes) {
  Image image = scene.Moved(2, 3, 3);
  const Image before = image;
  Image none;
  Bitmap noReference;
  for (Stage stage : {Stage::Scroll, Stage::Rotate, Stage::Zoom}) {
    SCOPED_TRACE(int(stage));
    EXPECT_EQ(RunStage(stage, image, none, reference).code, MP_ALIGN_NULLIMAGE);
    EXPECT_EQ(RunStage(stage, none, master, reference).code, MP_ALIGN_NULLIMAGE);
    // A width of zero is reported like a missing picture.
    EXPECT_EQ(RunStage(stage, image, master, reference, 0, H).code, MP_ALIGN_NULLIMAGE);
    const StageResult r = RunStage(stage, image, master, noReference);
    // A missing reference bitmap has its own code, and the stage returns before it writes the
    // start agreement.
    EXPECT_EQ(r.code, MP_ALIGN_OUTOFMEMORY);
    EXPECT_EQ(r.start, -1.0f);
    EXPECT_EQ(image, before);
  }
}

TEST_F(GlobalAlignTest, TinyPicturesEndWithACode) {
  for (int size : {1, 2, 3}) {
    const SceneView tiny(size, size, 4);
    const Image m = tiny.Moved(0, 0, 0);
    const Bitmap ref = ReferenceOf(m, size, size);
    for (Stage stage : {Stage::Scroll, Stage::Rotate, Stage::Zoom}) {
      // The shift of one column is as wide as the whole picture at size 1, so hardly any overlap
      // is left to compare.
      Image image = tiny.Moved(2, 1, 0);
      const StageResult r = RunStage(stage, image, m, ref, size, size, 1);
      EXPECT_GE(r.code, -5) << size;
      // The upper bound also catches a code still at 99.
      EXPECT_LE(r.code, 0) << size;
    }
  }
}

TEST_F(GlobalAlignTest, AGivenWorkBufferAndATaskGroupChangeNothing) {
  Image a = scene.Moved(2, -3, 4, 1.2);
  Image b = a;
  std::vector<unsigned char> work(static_cast<size_t>(W) * H * 2);
  // The stages run in a chain: each one works on what the one before left in a and b. Comparing
  // after every stage shows which one first differs.
  for (Stage stage : {Stage::Rotate, Stage::Scroll, Stage::Zoom}) {
    const StageResult ra = RunStage(stage, a, master, reference, W, H, -1);
    const StageResult rb = RunStage(stage, b, master, reference, W, H, 5, 1.0f, work.data());
    EXPECT_EQ(ra.code, rb.code) << int(stage);
    EXPECT_EQ(ra.start, rb.start);
    EXPECT_EQ(ra.end, rb.end);
    EXPECT_EQ(ra.rect.left, rb.rect.left);
    EXPECT_EQ(ra.rect.bottom, rb.rect.bottom);
    EXPECT_EQ(a, b);
  }
}

TEST_F(GlobalAlignTest, NearestAndBilinearRotationBothAlign) {
  for (int mode : {0, 1}) {
    Image image = scene.Moved(-2, 0, 0, 2.0);
    float start = 0, end = 0;
    int l = 0, t = 0, r = 0, b = 0;
    // Called directly because RunStage fixes the mode at 1, and nearest sampling needs mode 0.
    const int code = AlignRotate(1, -1, nullptr, master.data(), image.data(), W, H, mode, 1, 0.1f, 0.9f, &start,
                                 &end, &l, &t, &r, &b, reference.data());
    EXPECT_EQ(code, MP_ALIGN_OK) << mode;
    EXPECT_GT(end, start + 0.05f) << mode;
  }
}

TEST_F(GlobalAlignTest, StagesLogTheirAgreementAndTimeOnlyWhileLoggingIsOn) {
  Image image = scene.Moved(2, 4, 0);
  MP_UI_SetLogOutput(1);
  ::testing::internal::CaptureStdout();
  StageResult r = RunStage(Stage::Scroll, image, master, reference);
  std::string out = ::testing::internal::GetCapturedStdout();
  char expectedHead[64];
  // %f prints six decimals, so the head is built from the very agreements the stage returned.
  // Finding it at position 0 means the output starts with it.
  std::snprintf(expectedHead, sizeof expectedHead, "AlignScroll %f -> %f | Time:", r.start, r.end);
  EXPECT_EQ(out.rfind(expectedHead, 0), 0u) << out;
  EXPECT_TRUE(std::regex_match(out, std::regex(R"(AlignScroll \d+\.\d{6} -> \d+\.\d{6} \| Time: {0,8}\d+\.\d\d ms \r\n)")))
      << out;

  Image other = master;
  ::testing::internal::CaptureStdout();
  RunStage(Stage::Zoom, other, master, reference);
  RunStage(Stage::Rotate, other, master, reference);
  out = ::testing::internal::GetCapturedStdout();
  // Stages that find nothing to do still log. The names are padded to one width, hence the three
  // spaces after AlignZoom.
  EXPECT_NE(out.find("AlignZoom   1.000000 -> "), std::string::npos) << out;
  EXPECT_NE(out.find("AlignRotate 1.000000 -> "), std::string::npos) << out;

  // A missing picture returns before anything is logged.
  ::testing::internal::CaptureStdout();
  Image none;
  RunStage(Stage::Scroll, none, master, reference);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

  MP_UI_SetLogOutput(0);
  // The first run shifted the picture in place, so it is made anew to give the silent run the same
  // work.
  image = scene.Moved(2, 4, 0);
  ::testing::internal::CaptureStdout();
  RunStage(Stage::Scroll, image, master, reference);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST_F(GlobalAlignTest, ShiftCopiesWithClampedEdges) {
  const int w = 5, h = 4;
  Image src(static_cast<size_t>(w) * h * 3);
  // Each of the 60 samples holds its own index, so a copy from a wrong place cannot go unnoticed.
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i);
  Image dst(src.size(), 0);
  MP_ShiftRGB48(2, -1, w, h, 0, h, dst.data(), src.data());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The target at (x, y) reads (x + 2, y - 1), held inside the picture: (0, 0) reads (2, 0)
      // and (4, 3) reads (4, 2).
      const int sx = std::min(x + 2, w - 1), sy = std::max(y - 1, 0);
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(dst[(y * w + x) * 3 + k], src[(sy * w + sx) * 3 + k]) << x << "," << y;
    }
}

TEST_F(GlobalAlignTest, ResamplingKeepsPixelsWhoseSourceIsOutside) {
  // Corners shifted left by 2.5 columns: nearest copies column x - 2.5
  // truncated, and the first two columns (sources -2.5 and -1.5) keep
  // their values.
  const int w = 8, h = 3;
  Image src(static_cast<size_t>(w) * h * 3);
  // The sources run from 100 to 171 and can never be mistaken for the 7 that marks an unwritten
  // target.
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(100 + i);
  for (int mode : {0, 1}) {
    Image dst(src.size(), 7);
    const float s = -2.5f;
    MP_RotateRGB48(mode, w, h, 0, h, s, 0, w + s, 0, s, h, w + s, h, dst.data(), src.data());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint16_t v = dst[(y * w + x) * 3];
        // Columns 0, 1 and 2 read from -2.5, -1.5 and -0.5, all left of the picture, so they keep
        // the 7.
        if (x < 3) {
          EXPECT_EQ(v, 7) << mode << " " << x;
        } else if (mode == 0) {
          // Column 3 reads from 0.5, which is cut to column 0.
          EXPECT_EQ(v, src[(y * w + x - 3) * 3]) << x;
        } else {
          // The source lies halfway between two columns, so the result is their average: for
          // column 3 of the first row, 100 and 103 give 101.5, within one step.
          EXPECT_NEAR(v, (src[(y * w + x - 3) * 3] + src[(y * w + x - 2) * 3]) / 2.0, 1.0) << x;
        }
      }
  }
  // Zoom rows: with and without the column table the same pixels come out.
  Image withTable(src.size(), 7), without(src.size(), 7);
  const float k = 1.2f, c = 4.0f;
  // Zooming by 1.2 about the centre puts the source corners at -0.8 and 8.8 across and -0.3 and
  // 3.3 down, so the border reads from outside.
  const float x0 = c - c * k, x1 = c + (w - c) * k, y0 = 1.5f - 1.5f * k, y1 = 1.5f + (h - 1.5f) * k;
  std::vector<int> table(static_cast<size_t>(w) * 4);
  // Built with the same start and step as the zoom itself, 9.6 / 8 = 1.2 columns; another start or
  // step would make the two results differ.
  MP_calcBilinearRowTable(x0, (x1 - x0) / w, w, table.data());
  MP_ZoomRGB48(1, w, h, 0, h, x0, y0, x1, y0, x0, y1, x1, y1, withTable.data(), src.data(), table.data());
  MP_ZoomRGB48(1, w, h, 0, h, x0, y0, x1, y0, x0, y1, x1, y1, without.data(), src.data(), nullptr);
  EXPECT_EQ(withTable, without);
  EXPECT_EQ(withTable[0], 7);  // column 0 reads from x = -0.8
}

}  // namespace
