// Crop, mirror, flip and rotation of exposures and series, the all-or-nothing
// rule when a temporary buffer is missing, and the preview rebuild from the
// image view's size.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "tests/model/model_test_support.h"

using namespace ModelTest;

namespace {

// Every pixel and plane entry distinct, so that any misplaced value shows.
CExposure *distinct(int w, int h, int wp, int hp, int seed = 0) {
  auto *e = new CExposure;
  e->Width = w;
  e->Height = h;
  e->WidthPrev = wp;
  e->HeightPrev = hp;
  EXPECT_TRUE(e->Allocate());
  for (int k = 0; k < w * h * 3; ++k) e->Image[k] = static_cast<unsigned short>(seed + k + 1);
  for (int k = 0; k < w * h; ++k) e->ManualWeightMap[k] = static_cast<short>(-(seed + k + 1));
  for (int k = 0; k < w * h; ++k) e->WeightMap[k] = static_cast<unsigned short>(3000 + k);
  for (int k = 0; k < wp * hp * 3; ++k) e->ImagePrev[k] = static_cast<unsigned short>(1000 + seed + k);
  for (int k = 0; k < wp * hp; ++k) e->ManualWeightMapPrev[k] = static_cast<short>(2000 + seed + k);
  return e;
}

// The four transformed buffers and the sizes.
struct Snapshot {
  int w, h, wp, hp;
  std::vector<unsigned short> image, imagePrev;
  std::vector<short> manual, manualPrev;
  explicit Snapshot(const CExposure &e)
      : w(e.Width), h(e.Height), wp(e.WidthPrev), hp(e.HeightPrev),
        image(e.Image, e.Image + w * h * 3), imagePrev(e.ImagePrev, e.ImagePrev + wp * hp * 3),
        manual(e.ManualWeightMap, e.ManualWeightMap + w * h),
        manualPrev(e.ManualWeightMapPrev, e.ManualWeightMapPrev + wp * hp) {}
  bool operator==(const Snapshot &o) const {
    return w == o.w && h == o.h && wp == o.wp && hp == o.hp && image == o.image && imagePrev == o.imagePrev &&
           manual == o.manual && manualPrev == o.manualPrev;
  }
};

std::atomic<int> s_AllocCalls{0};
int s_FailAtCall = 0;
void *failingAlloc(size_t bytes) {
  return ++s_AllocCalls == s_FailAtCall ? nullptr : std::malloc(bytes);
}

class SeriesGeometryTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    MP_UI_SetPreviewSize(1.0f);
    MP_UI_SetPreviewSizeMode(0);
    MP_UI_SetParallelFileIO(1);
  }
  void TearDown() override {
    CExposure::SetGeometryAllocator(nullptr);
    MP_UI_SetParallelFileIO(1);
    MP_UI_SetPreviewSizeMode(0);
    MP_UI_SetPreviewSize(1.0f);
    ModelFixture::TearDown();
  }
};

TEST_F(SeriesGeometryTest, RotationsMirrorAndFlipOfOneExposure) {
  std::unique_ptr<CExposure> e(distinct(7, 5, 4, 3));
  const Snapshot before(*e);

  ASSERT_TRUE(e->RotateLeft());
  EXPECT_EQ(e->Width, 5);
  EXPECT_EQ(e->Height, 7);
  EXPECT_EQ(e->WidthPrev, 3);
  EXPECT_EQ(e->HeightPrev, 4);
  // Source (x, y) lands at row W-1-x, column y: (0, 0) goes to the lower left,
  // (6, 0) to the upper left, (0, 4) to the lower right.
  EXPECT_EQ(e->Image[(6 * 5 + 0) * 3], before.image[0]);
  EXPECT_EQ(e->Image[(0 * 5 + 0) * 3], before.image[6 * 3]);
  EXPECT_EQ(e->ManualWeightMap[6 * 5 + 4], before.manual[4 * 7 + 0]);
  EXPECT_EQ(e->ManualWeightMapPrev[3 * 3 + 0], before.manualPrev[0]);
  // The automatic weight map is left for the next merge.
  EXPECT_EQ(e->WeightMap[0], 3000);
  EXPECT_EQ(e->WeightMap[1], 3001);

  ASSERT_TRUE(e->RotateRight());
  EXPECT_TRUE(Snapshot(*e) == before);

  // Two left turns equal a mirror and a flip.
  std::unique_ptr<CExposure> other(distinct(7, 5, 4, 3));
  ASSERT_TRUE(e->RotateLeft());
  ASSERT_TRUE(e->RotateLeft());
  ASSERT_TRUE(other->MirrorHorizontal());
  EXPECT_EQ(other->Image[0], before.image[6 * 3]);
  EXPECT_EQ(other->WeightMap[0], 3000);
  ASSERT_TRUE(other->FlipVertical());
  EXPECT_EQ(other->Image[0], before.image[(4 * 7 + 6) * 3]);
  EXPECT_TRUE(Snapshot(*e) == Snapshot(*other));
}

TEST_F(SeriesGeometryTest, RotationSwapsALandscapeImageAndItsPreview) {
  MP_UI_SetPreviewSize(0.003f);  // below the floor of 0.1: budget 100,000 pixels
  std::unique_ptr<CExposure> e(new CExposure);
  e->Width = 400;
  e->Height = 300;
  e->ResetPreview();
  ASSERT_NE(e->ImagePrev, nullptr);
  const int wp = e->WidthPrev, hp = e->HeightPrev;
  ASSERT_LT(wp, 400);
  ASSERT_GT(wp, hp);
  ASSERT_TRUE(e->Allocate());
  ASSERT_TRUE(e->RotateRight());
  EXPECT_EQ(e->Width, 300);
  EXPECT_EQ(e->Height, 400);
  EXPECT_EQ(e->WidthPrev, hp);
  EXPECT_EQ(e->HeightPrev, wp);
}

TEST_F(SeriesGeometryTest, CropKeepsTheRectangleAndClearsThePaintedPreview) {
  struct Case {
    int x0, y0, x1, y1;      // asked
    int kx0, ky0, kx1, ky1;  // kept (clamped)
  } cases[] = {
      {0, 0, 7, 5, 0, 0, 7, 5},      // the whole image
      {0, 2, 7, 3, 0, 2, 7, 3},      // one row
      {2, 1, 5, 4, 2, 1, 5, 4},      // inside
      {-3, -3, 100, 2, 0, 0, 7, 2},  // beyond the edges: clamped
      {6, 4, 7, 5, 6, 4, 7, 5},      // the last pixel
  };
  for (const Case &c : cases) {
    std::unique_ptr<CExposure> e(distinct(7, 5, 7, 5));
    const Snapshot before(*e);
    ASSERT_TRUE(e->Crop(c.x0, c.y0, c.x1, c.y1, false)) << c.x0 << "," << c.y0;
    const int w = c.kx1 - c.kx0, h = c.ky1 - c.ky0;
    EXPECT_EQ(e->Width, w);
    EXPECT_EQ(e->Height, h);
    EXPECT_EQ(e->WidthPrev, w);  // small enough to keep its size
    EXPECT_EQ(e->HeightPrev, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int src = (c.ky0 + y) * 7 + c.kx0 + x;
        ASSERT_EQ(e->Image[(y * w + x) * 3 + 2], before.image[src * 3 + 2]);
        ASSERT_EQ(e->ManualWeightMap[y * w + x], before.manual[src]);
      }
    for (int k = 0; k < w * h; ++k) ASSERT_EQ(e->ManualWeightMapPrev[k], 0);
  }

  // An empty rectangle changes nothing.
  std::unique_ptr<CExposure> e(distinct(7, 5, 4, 3));
  const Snapshot before(*e);
  EXPECT_FALSE(e->Crop(5, 0, 5, 3, true));
  EXPECT_FALSE(e->Crop(8, 6, 12, 9, true));
  EXPECT_TRUE(Snapshot(*e) == before);

  // With the rebuild the previews come from the cropped image.
  ASSERT_TRUE(e->Crop(1, 1, 6, 4, true));
  EXPECT_EQ(e->ImagePrev[0], e->Image[0]);
  EXPECT_EQ(e->ManualWeightMapPrev[0], e->ManualWeightMap[0]);
}

// A crop of a large exposure whose painted weights are zero except perhaps
// one pixel near the end: the paint moves to its place in the kept
// rectangle, and the preview is rebuilt from it; without paint both stay
// zero.
TEST_F(SeriesGeometryTest, CropMovesPaintFoundLateAndKeepsUnpaintedWeightsZero) {
  const int w = 1500, h = 1000;
  for (bool painted : {false, true}) {
    SCOPED_TRACE(painted);
    auto *e = new CExposure;
    std::unique_ptr<CExposure> owner(e);
    e->Width = w;
    e->Height = h;
    e->WidthPrev = 150;
    e->HeightPrev = 100;
    ASSERT_TRUE(e->Allocate());
    const int px = w - 20, py = h - 10;  // inside the kept rectangle
    if (painted) e->ManualWeightMap[static_cast<size_t>(py) * w + px] = 900;
    ASSERT_TRUE(e->Crop(10, 5, w - 10, h - 5, true));
    const int cw = w - 20, ch = h - 10;
    int nonZero = 0;
    for (size_t k = 0; k < static_cast<size_t>(cw) * ch; ++k) nonZero += e->ManualWeightMap[k] != 0;
    EXPECT_EQ(nonZero, painted ? 1 : 0);
    if (painted) { EXPECT_EQ(e->ManualWeightMap[static_cast<size_t>(py - 5) * cw + (px - 10)], 900); }
    int previewPaint = 0;
    for (size_t k = 0; k < static_cast<size_t>(e->WidthPrev) * e->HeightPrev; ++k)
      previewPaint += e->ManualWeightMapPrev[k] != 0;
    EXPECT_EQ(previewPaint > 0, painted);
  }
}

CExposureSeries *seriesOf(int count, int w, int h, int wp, int hp) {
  auto *s = new CExposureSeries(CExposureSeries::eBATCH_SERIES);
  s->Width = w;
  s->Height = h;
  s->WidthPrev = wp;
  s->HeightPrev = hp;
  for (int i = 0; i < count; ++i) s->Exposures << distinct(w, h, wp, hp, i * 100);
  return s;
}

std::vector<Snapshot> snapshots(const CExposureSeries &s) {
  std::vector<Snapshot> out;
  for (const CExposure *e : s.Exposures) out.emplace_back(*e);
  return out;
}

TEST_F(SeriesGeometryTest, SeriesRotationsMirrorAndFlip) {
  for (int parallel : {1, 0}) {
    MP_UI_SetParallelFileIO(parallel);
    std::unique_ptr<CExposureSeries> a(seriesOf(3, 7, 5, 4, 3));
    std::unique_ptr<CExposureSeries> b(seriesOf(3, 7, 5, 4, 3));
    EXPECT_EQ(a->RotateLeft(), 0);
    EXPECT_EQ(a->Width, 5);
    EXPECT_EQ(a->Height, 7);
    EXPECT_EQ(a->WidthPrev, 3);
    EXPECT_EQ(a->HeightPrev, 4);
    for (const CExposure *e : a->Exposures) EXPECT_EQ(e->Width, 5);
    EXPECT_EQ(a->RotateLeft(), 0);
    EXPECT_EQ(b->Mirror(), 0);
    EXPECT_EQ(b->Flip(), 0);
    EXPECT_EQ(a->Width, 7);
    EXPECT_EQ(a->HeightPrev, 3);
    const auto sa = snapshots(*a), sb = snapshots(*b);
    for (size_t i = 0; i < sa.size(); ++i) EXPECT_TRUE(sa[i] == sb[i]) << i;
    EXPECT_EQ(a->RotateRight(), 0);
    EXPECT_EQ(a->RotateRight(), 0);
    const auto back = snapshots(*a);
    std::unique_ptr<CExposureSeries> fresh(seriesOf(3, 7, 5, 4, 3));
    const auto original = snapshots(*fresh);
    for (size_t i = 0; i < back.size(); ++i) EXPECT_TRUE(back[i] == original[i]) << i;
  }
}

TEST_F(SeriesGeometryTest, MissingTemporaryBufferLeavesTheWholeSeriesUnchanged) {
  std::unique_ptr<CExposureSeries> s(seriesOf(3, 7, 5, 4, 3));
  const auto before = snapshots(*s);
  CExposure::SetGeometryAllocator(failingAlloc);
  using Op = int (CExposureSeries::*)();
  for (Op op : {&CExposureSeries::RotateLeft, &CExposureSeries::RotateRight, &CExposureSeries::Mirror,
                &CExposureSeries::Flip}) {
    s_AllocCalls = 0;
    s_FailAtCall = 3;  // the last exposure's buffer
    posted.clear();
    EXPECT_EQ((s.get()->*op)(), -1);
    EXPECT_EQ(s->Width, 7);
    EXPECT_EQ(s->Height, 5);
    const auto after = snapshots(*s);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(after[i] == before[i]) << i;
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().type, 2);
    EXPECT_TRUE(posted.back().text.contains("Arbeitsspeicher"));
  }
  // One at a time, the exposures share one buffer, so the third request never comes.
  MP_UI_SetParallelFileIO(0);
  s_AllocCalls = 0;
  EXPECT_EQ(s->RotateLeft(), 0);
  EXPECT_EQ(s_AllocCalls, 1);
  EXPECT_EQ(s->Width, 5);
  for (const CExposure *e : s->Exposures) EXPECT_EQ(e->Width, 5);
}

TEST_F(SeriesGeometryTest, ResizeToTheWholeImage) {
  std::unique_ptr<CExposureSeries> s(seriesOf(2, 7, 5, 4, 3));
  const auto before = snapshots(*s);
  IExposure::ReleaseDisplayBuffer();
  EXPECT_EQ(s->Resize(0, 0, 7, 5, false), 0);
  // No result buffers before, none after; the display buffer always.
  EXPECT_EQ(s->Image, nullptr);
  EXPECT_EQ(s->ImagePrev, nullptr);
  ASSERT_NE(IExposure::DisplayBuffer(), nullptr);
  EXPECT_GE(IExposure::DisplayBufferPixels(), 35u);
  // The preview size is recomputed from the budget: the whole image.
  EXPECT_EQ(s->WidthPrev, 7);
  EXPECT_EQ(s->HeightPrev, 5);
  for (int i = 0; i < 2; ++i) {
    const CExposure *e = s->Exposures[i];
    EXPECT_EQ(e->WidthPrev, 7);
    EXPECT_EQ(std::vector<unsigned short>(e->Image, e->Image + 105), before[i].image);
    EXPECT_EQ(std::vector<short>(e->ManualWeightMap, e->ManualWeightMap + 35), before[i].manual);
    for (int k = 0; k < 35; ++k) ASSERT_EQ(e->ManualWeightMapPrev[k], 0);
  }

  // Result buffers are allocated again at the new size; with the rebuild the
  // previews follow the cropped image.
  s->Image = static_cast<unsigned short *>(std::calloc(7 * 5, 6));
  s->ImagePrev = static_cast<unsigned short *>(std::calloc(7 * 5, 6));
  EXPECT_EQ(s->Resize(2, 1, 6, 4, true), 0);
  EXPECT_EQ(s->Width, 4);
  EXPECT_EQ(s->Height, 3);
  EXPECT_NE(s->Image, nullptr);
  EXPECT_NE(s->ImagePrev, nullptr);
  for (int i = 0; i < 2; ++i) {
    const CExposure *e = s->Exposures[i];
    EXPECT_EQ(e->Width, 4);
    EXPECT_EQ(e->Image[0], before[i].image[(1 * 7 + 2) * 3]);
    EXPECT_EQ(e->ImagePrev[0], e->Image[0]);
    EXPECT_EQ(e->ManualWeightMapPrev[5], e->ManualWeightMap[5]);
  }

  // A rectangle without pixels is refused.
  EXPECT_EQ(s->Resize(3, 0, 3, 3, false), -2);
  EXPECT_EQ(s->Width, 4);
}

TEST_F(SeriesGeometryTest, PreviewBudgetFromTheViewSize) {
  struct Case {
    int mode;
    float megapixels;
  } cases[] = {{1, 0.651751f}, {2, 0.3f}, {3, 0.3f}};
  for (const Case &c : cases) {
    int fw = 0, fh = 0;
    EXPECT_NEAR(CExposureSeries::PreviewSizeForView(6000, 4000, 1000, 700, c.mode, &fw, &fh), c.megapixels, 1e-6)
        << c.mode;
    EXPECT_EQ(fw, 989);
    EXPECT_EQ(fh, 659);
  }
  // A view larger than the image still shrinks once.
  int fw = 0;
  CExposureSeries::PreviewSizeForView(64, 48, 800, 600, 1, &fw, nullptr);
  EXPECT_EQ(fw, 63);
}

TEST_F(SeriesGeometryTest, RebuildPreviewsFollowsTheViewAndRecreatesSyntheticExposures) {
  // The series' previews are smaller than the budget gives: a rebuild is due.
  std::unique_ptr<CExposureSeries> s(seriesOf(2, 64, 48, 16, 12));
  CExposure *master = s->Exposures[0];
  CExposure *synthetic = s->Exposures[1];
  master->Master = true;
  synthetic->Synthetic = true;
  synthetic->ExposureValue = 0.5f;
  for (int k = 0; k < 64 * 48 * 3; ++k) master->Image[k] = 30000;

  // Views of 150 pixels or less leave the budget alone.
  MP_UI_SetPreviewSizeMode(1);
  MP_UI_SetPreviewSize(2.0f);
  s->RebuildPreviews(150, 900);
  EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 2.0f);
  EXPECT_EQ(s->WidthPrev, 64);
  EXPECT_EQ(master->WidthPrev, 64);
  EXPECT_EQ(master->ImagePrev[64 * 48 * 3 - 1], 30000);
  // Re-exposed from the master at the same exposure value.
  EXPECT_NEAR(synthetic->Image[0], 30000, 2);
  EXPECT_NEAR(synthetic->ImagePrev[0], 30000, 2);

  // A large view sets the budget (clamped to 0.3); the size is the same, so
  // nothing is rebuilt.
  unsigned short *prev = master->ImagePrev;
  MP_UI_SetPreviewScalingFactor(0.5f);
  s->RebuildPreviews(1000, 700);
  EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 0.3f);
  EXPECT_EQ(master->ImagePrev, prev);
  // The comparison's fit does not keep its own scaling factor.
  EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 0.5f);

  // Mode 0 only compares: a smaller budget shrinks the previews.
  MP_UI_SetPreviewSizeMode(0);
  MP_UI_SetPreviewSize(0.1f);
  std::unique_ptr<CExposureSeries> big(seriesOf(2, 640, 480, 640, 480));
  big->Exposures[1]->Synthetic = true;  // without a master it stays as it is
  const unsigned short kept = big->Exposures[1]->Image[0];
  big->RebuildPreviews(1000, 700);
  EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 0.1f);
  EXPECT_LE(big->WidthPrev * big->HeightPrev, 100000);
  EXPECT_EQ(big->Exposures[1]->WidthPrev, big->WidthPrev);
  EXPECT_EQ(big->Exposures[1]->Image[0], kept);
  EXPECT_NE(big->Exposures[1]->ImagePrev[0], 0);

  // An exposure without its image: nothing happens.
  std::unique_ptr<CExposureSeries> empty(seriesOf(1, 64, 48, 16, 12));
  std::free(empty->Exposures[0]->Image);
  empty->Exposures[0]->Image = nullptr;
  empty->RebuildPreviews(1000, 700);
  EXPECT_EQ(empty->WidthPrev, 16);
}

}  // namespace
