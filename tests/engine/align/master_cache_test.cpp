// What the stages derive from the master, kept through an alignment pass:
// the same as a fresh build, shared while the scope stands, never past it,
// and the stages decide with it exactly as without it.

#include "engine/align/master_cache.h"

#include <QtCore/QThread>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/align/align_common.h"
#include "tests/engine/align/align_test_support.h"

namespace {

using namespace AlignTest;

constexpr int W = 240, H = 160;

// A level table of four levels stepping at the given indices.
std::vector<unsigned char> Table(int a, int b, int c) {
  std::vector<unsigned char> t(16384);
  for (int i = 0; i < 16384; ++i) t[i] = i < a ? 0 : (i < b ? 85 : (i < c ? 170 : 255));
  return t;
}

// The bitmap built by hand: mapped and smoothed.
Bitmap Built(const Image &master, const std::vector<unsigned char> &table) {
  Bitmap b(static_cast<size_t>(W) * H), scratch(b.size());
  MP_MapMTB(-1, master.data(), b.data(), W, H, table.data());
  MP_BoxBlurBitmap(-1, 2, W, H, b.data(), scratch.data());
  return b;
}

Bitmap Copy(const std::shared_ptr<const unsigned char> &b) {
  return b ? Bitmap(b.get(), b.get() + static_cast<size_t>(W) * H) : Bitmap();
}

class MasterCacheTest : public AlignFixture {
 protected:
  SceneView scene{W, H, 3};
  Image master = scene.Moved(0, 0, 0);
  Bitmap scratch = Bitmap(static_cast<size_t>(W) * H);
};

TEST_F(MasterCacheTest, KeptWhileTheScopeStandsAndBuiltAfreshAfterIt) {
  const auto a = Table(3000, 7000, 11000), b = Table(4000, 8000, 12000), c = Table(5000, 9000, 13000);
  const auto get = [&](const std::vector<unsigned char> &t) {
    return MasterCache::MatchedBitmap(-1, master.data(), W, H, t.data(), scratch.data());
  };
  // Without a scope every stage builds its own.
  {
    const auto first = get(a), second = get(a);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(Copy(first), Built(master, a));
  }
  {
    const MasterCacheScope scope(2);
    const auto first = get(a);
    EXPECT_EQ(get(a).get(), first.get()) << "the same master and table";
    EXPECT_EQ(Copy(first), Built(master, a));
    const auto other = get(b);
    EXPECT_NE(other.get(), first.get()) << "another table";
    EXPECT_EQ(Copy(other), Built(master, b));
    EXPECT_NE(MasterCache::MatchedBitmap(-1, master.data(), W, H - 1, a.data(), scratch.data()).get(), first.get())
        << "another size";
    // Each new bitmap lets the least recently asked for go: the other size
    // took a's place, and c takes b's.
    const auto third = get(c);
    EXPECT_EQ(get(c).get(), third.get());
    EXPECT_NE(get(b).get(), other.get());
    EXPECT_EQ(Copy(first), Built(master, a)) << "a bitmap let go stays whole with its stage";
    // A second scope inside the first keeps nothing of its own and lets
    // nothing go.
    const std::shared_ptr<const unsigned char> kept = get(c);
    { const MasterCacheScope inner(8); }
    EXPECT_EQ(get(c).get(), kept.get());
  }
  // After the scope the master may change where it lies: the next scope
  // builds from what it holds now.
  const auto before = Copy(get(a));
  const Image moved = scene.Moved(0.5, 3, 2);
  std::copy(moved.begin(), moved.end(), master.begin());
  const MasterCacheScope scope(2);
  const auto after = get(a);
  EXPECT_EQ(Copy(after), Built(master, a));
  EXPECT_NE(Copy(after), before);
}

TEST_F(MasterCacheTest, TheGridIndicesAreKeptPerMasterAndSize) {
  const size_t samples = static_cast<size_t>((W + 3) / 4) * ((H + 3) / 4);
  std::vector<uint16_t> expected(samples);
  MP_MTBGridIndices(-1, master.data(), W, H, expected.data());
  const auto indices = [&](int h) { return MasterCache::GridIndices(2, master.data(), W, h); };
  const auto same = [&](const std::shared_ptr<const uint16_t> &got) {
    return got && std::vector<uint16_t>(got.get(), got.get() + samples) == expected;
  };
  EXPECT_TRUE(same(indices(H)));
  EXPECT_NE(indices(H).get(), indices(H).get()) << "without a scope";
  const MasterCacheScope scope(1);
  const auto first = indices(H);
  EXPECT_TRUE(same(first));
  EXPECT_EQ(indices(H).get(), first.get());
  EXPECT_NE(indices(H - 4).get(), first.get()) << "another size";
  EXPECT_NE(indices(H).get(), first.get()) << "let go for the other size";
  EXPECT_EQ(MasterCache::GridIndices(2, nullptr, W, H), nullptr);
}

// Two exposures far enough from the master's light that their stages
// build matched bitmaps of it, aligned at once as the series model aligns
// them, give inside a scope what each gives alone without one.
TEST_F(MasterCacheTest, AScopeLeavesEveryStageAsItWas) {
  const TestSupport::SyntheticScene wide(W, H, 7);
  const Image clippedMaster = SceneExposure(wide, -1.0);
  const Bitmap reference = ReferenceOf(clippedMaster, W, H);
  const std::array<Image, 2> exposures = {SceneExposure(wide, 2.0, 3, -2, 0.4), SceneExposure(wide, 1.5, -2, 3, -0.3)};
  for (const Image &e : exposures) {
    AlignCommon::WorkAreas areas;
    ASSERT_TRUE(areas.Acquire(nullptr, W, H));
    ASSERT_EQ(AlignCommon::BuildBitmap(-1, e.data(), areas, W, H, false, clippedMaster.data(), reference.data()),
              MP_ALIGN_OK);
    ASSERT_FALSE(areas.levels.empty()) << "the exposure takes matched levels";
  }
  std::array<PassOutcome, 2> alone, kept;
  for (int k = 0; k < 2; ++k) alone[k] = AlignPass(exposures[k], k + 1, clippedMaster, reference, W, H);
  {
    const MasterCacheScope scope(2);
    std::array<std::unique_ptr<QThread>, 2> threads;
    for (int k = 0; k < 2; ++k) {
      threads[k].reset(
          QThread::create([&, k] { kept[k] = AlignPass(exposures[k], k + 1, clippedMaster, reference, W, H); }));
      threads[k]->start();
    }
    for (auto &t : threads) ASSERT_TRUE(t->wait(QDeadlineTimer(300000)));
  }
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(kept[k].codes, alone[k].codes);
    EXPECT_EQ(kept[k].ends, alone[k].ends);
    EXPECT_EQ(kept[k].rect, alone[k].rect);
    EXPECT_EQ(kept[k].image, alone[k].image);
  }
  EXPECT_EQ(alone[0].codes[1], MP_ALIGN_OK) << "the shift stage moved the first exposure";
}

}  // namespace
