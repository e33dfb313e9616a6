// Detail and micro alignment: grid sizes, a barrel-warped exposure, and the
// cases in which nothing may move.

#include "tests/engine/align/align_test_support.h"

namespace {

using namespace AlignTest;

constexpr int W = 480, H = 360;

class DetailAlignTest : public AlignFixture {
 protected:
  SceneView scene{W, H, 2};
  Image master = scene.Moved(0, 0, 0);
  Bitmap reference = ReferenceOf(master, W, H);

  int Detail(Image &image, float *start, float *end, int spacing = 64, float acceptance = 0.9f, int g = -1,
             int mode = 1, unsigned char *work = nullptr) {
    return AlignDetail(g, work, master.data(), image.data(), W, H, mode, 1.0f, 1.0f, spacing, acceptance, start, end,
                       reference.data());
  }
};

TEST_F(DetailAlignTest, GridSizeFollowsTheSpacing) {
  struct Case {
    int w, h, spacing, n;
  };
  const Case cases[] = {
      {500, 500, 64, 7},     // trunc(sqrt(61 + 1))
      {500, 500, 10, 50},    // micro alignment
      {500, 500, 600, 2},    // spacing larger than the picture: only the corners
      {6000, 4000, 10, 101}, // at most 101
      {480, 360, 0, 101},    // no spacing: as fine as allowed
      {1, 1, 64, 2},
  };
  for (const Case &c : cases) EXPECT_EQ(MP_DetailGridSize(c.w, c.h, c.spacing), c.n) << c.w << "x" << c.h << " / " << c.spacing;
}

TEST_F(DetailAlignTest, BarrelWarpedExposureGainsAgreement) {
  for (const auto &[ev, mode] : {std::pair{-2.0, 1}, {2.0, 1}}) {
    SCOPED_TRACE(testing::Message() << "ev " << ev << " mode " << mode);
    Image image = scene.Barrel(ev, 0.02);
    float start = -1, end = -1;
    ASSERT_EQ(Detail(image, &start, &end, 64, 0.9f, -1, mode), MP_ALIGN_OK);
    EXPECT_GT(end, start + 0.01f);
    EXPECT_NEAR(AgreementOf(image, reference, W, H), end, 1e-6f);
    // Measured against an unwarped exposure of the same brightness, the
    // pixels moved closer too.
    const Image straight = scene.Moved(ev, 0, 0);
    const Image warped = scene.Barrel(ev, 0.02);
    double before = 0, after = 0;
    for (size_t i = 0; i < image.size(); i += 3) {
      before += std::abs(int(warped[i + 1]) - int(straight[i + 1]));
      after += std::abs(int(image[i + 1]) - int(straight[i + 1]));
    }
    EXPECT_LT(after, before * 0.9);
  }
}

TEST_F(DetailAlignTest, MicroAlignmentImprovesASmallWarp) {
  Image image = scene.Barrel(2.0, 0.01);
  float start = -1, end = -1;
  const int code = AlignMikro(3, nullptr, master.data(), image.data(), W, H, 1, &start, &end, reference.data());
  EXPECT_EQ(code, MP_ALIGN_OK);
  EXPECT_GT(end, start);
}

TEST_F(DetailAlignTest, NothingMovesWhenOnlyTheCornersExistOrAllAgree) {
  // Spacing beyond the picture: the four corners may not move, the warp
  // changes nothing and the end agreement equals the start.
  Image image = scene.Barrel(-2.0, 0.02);
  const Image before = image;
  float start = -1, end = -1;
  EXPECT_EQ(Detail(image, &start, &end, 1000), MP_ALIGN_NOIMPROVEMENT);
  EXPECT_EQ(end, start);
  EXPECT_EQ(image, before);
  // Equal to the master: no alignment needed; end untouched.
  image = master;
  end = -1;
  EXPECT_EQ(Detail(image, &start, &end, 1000), MP_ALIGN_NOTNEEDED);
  EXPECT_GE(start, 0.99f);
  EXPECT_EQ(end, -1.0f);
  EXPECT_EQ(image, master);
  // Already aligned but below the "equal" level: every point keeps its
  // place because the own position already matches, so nothing changes.
  MP_def_pic_percentil_for_equal = 1.1f;
  image = master;
  EXPECT_EQ(Detail(image, &start, &end), MP_ALIGN_NOIMPROVEMENT);
  EXPECT_EQ(end, start);
  EXPECT_EQ(image, master);
}

TEST_F(DetailAlignTest, AcceptanceBelowTheFloorIsRaisedToIt) {
  Image a = scene.Barrel(2.0, 0.02), b = a;
  float sa = -1, ea = -1, sb = -1, eb = -1;
  const int ca = Detail(a, &sa, &ea, 64, 0.5f);
  const int cb = Detail(b, &sb, &eb, 64, 0.8f);
  EXPECT_EQ(ca, cb);
  EXPECT_EQ(ea, eb);
  EXPECT_EQ(a, b);
}

TEST_F(DetailAlignTest, BadInputGivesItsCode) {
  Image image = scene.Barrel(2.0, 0.02);
  const Image before = image;
  float start = -1, end = -1;
  EXPECT_EQ(AlignDetail(-1, nullptr, nullptr, image.data(), W, H, 1, 1, 1, 64, 0.9f, &start, &end, reference.data()),
            MP_ALIGN_NULLIMAGE);
  EXPECT_EQ(AlignDetail(-1, nullptr, master.data(), nullptr, W, H, 1, 1, 1, 64, 0.9f, &start, &end, reference.data()),
            MP_ALIGN_NULLIMAGE);
  EXPECT_EQ(AlignDetail(-1, nullptr, master.data(), image.data(), W, H, 1, 1, 1, 64, 0.9f, &start, &end, nullptr),
            MP_ALIGN_OUTOFMEMORY);
  Image black = Uniform(W, H, 0, 0, 0), white = Uniform(W, H, 65535, 65535, 65535);
  EXPECT_EQ(Detail(black, &start, &end), MP_ALIGN_NOINFO);
  EXPECT_EQ(Detail(white, &start, &end), MP_ALIGN_NOINFO);
  EXPECT_EQ(start, -1.0f);
  EXPECT_EQ(image, before);
  // Tiny pictures end with a code.
  for (int size : {1, 2, 5}) {
    const SceneView tiny(size, size, 4);
    const Image m = tiny.Moved(0, 0, 0);
    const Bitmap ref = ReferenceOf(m, size, size);
    Image img = tiny.Moved(2, 1, 0);
    const int code = AlignDetail(1, nullptr, m.data(), img.data(), size, size, 1, 1, 1, 64, 0.9f, &start, &end,
                                 ref.data());
    EXPECT_LE(code, 0) << size;
    EXPECT_GE(code, -5) << size;
    EXPECT_LE(AlignMikro(1, nullptr, m.data(), img.data(), size, size, 0, &start, &end, ref.data()), 0);
  }
}

TEST_F(DetailAlignTest, WorkBufferAndTaskGroupGiveTheSameWarp) {
  Image a = scene.Barrel(-2.0, 0.02), b = a;
  std::vector<unsigned char> work(static_cast<size_t>(W) * H * 2);
  float sa = -1, ea = -1, sb = -1, eb = -1;
  EXPECT_EQ(Detail(a, &sa, &ea, 64, 0.9f, -1), Detail(b, &sb, &eb, 64, 0.9f, 9, 1, work.data()));
  EXPECT_EQ(sa, sb);
  EXPECT_EQ(ea, eb);
  EXPECT_EQ(a, b);
}

}  // namespace
