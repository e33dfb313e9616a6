#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/selectivepainter/mask_fill.h"
#include "engine/selectivepainter/work_buffers.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using Mask = std::vector<unsigned short>;
using Image = std::vector<unsigned short>;

class MaskFillTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_ReleaseCreateMaskBuffer();
  }
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    MP_UI_ReleaseCreateMaskBuffer();
    EngineFixture::TearDown();
  }
};

// The 4-connected region of pixels below v around the click, by a plain
// breadth-first search: the expected fill.
Mask ReferenceFill(Mask m, int w, int h, int x, int y, unsigned short v) {
  std::vector<bool> seen(m.size(), false);
  std::deque<std::pair<int, int>> queue{{x, y}};
  seen[static_cast<size_t>(y) * w + x] = true;
  while (!queue.empty()) {
    const auto [px, py] = queue.front();
    queue.pop_front();
    m[static_cast<size_t>(py) * w + px] = v;
    for (const auto &[dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
      const int nx = px + dx, ny = py + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      const size_t i = static_cast<size_t>(ny) * w + nx;
      if (seen[i] || m[i] >= v) continue;
      seen[i] = true;
      queue.emplace_back(nx, ny);
    }
  }
  return m;
}

// Walls (65535) drawn from text rows: '#' wall, anything else 0.
Mask FromRows(const std::vector<std::string> &rows) {
  Mask m;
  for (const auto &row : rows)
    for (char c : row) m.push_back(c == '#' ? 65535 : 0);
  return m;
}

TEST_F(MaskFillTest, FillsTheConnectedAreaBelowTheFillValue) {
  Mask zeros(20 * 10, 0);
  MP_UI_FillMaskAtPos(3, 4, 20, 10, zeros.data(), 65535);
  EXPECT_EQ(zeros, Mask(200, 65343));
  MP_UI_FillMaskAtPos(15, 1, 20, 10, zeros.data(), 65535);  // again: nothing is below the value
  EXPECT_EQ(zeros, Mask(200, 65343));

  // Levels up to 192 fill with 0: only the clicked pixel is set.
  Mask some(6 * 3, 1000);
  MP_UI_FillMaskAtPos(2, 1, 6, 3, some.data(), 100);
  Mask expected(6 * 3, 1000);
  expected[8] = 0;
  EXPECT_EQ(some, expected);

  // Diagonal contact does not connect; a clicked pixel above the value is
  // lowered to it; walls of the value itself stop the fill.
  const std::vector<std::string> rows = {"..#...",
                                         "..#...",
                                         ".#.#..",
                                         "..#...",
                                         "......"};
  Mask walls = FromRows(rows);
  walls[2 * 6 + 2] = 60000;  // the clicked pixel, above the fill value
  MP_UI_FillMaskAtPos(2, 2, 6, 5, walls.data(), 40192);
  Mask want = FromRows(rows);
  want[2 * 6 + 2] = 40000;
  EXPECT_EQ(walls, want);

  Mask open = FromRows(rows);
  MP_UI_FillMaskAtPos(0, 0, 6, 5, open.data(), 40192);
  EXPECT_EQ(open, ReferenceFill(FromRows(rows), 6, 5, 0, 0, 40000));
}

TEST_F(MaskFillTest, CombsAndSpiralsFillExactlyTheirRegion) {
  // A comb: a spine along the top with teeth one pixel wide, and between the
  // teeth walls with single holes, so waves carry many short runs.
  const int w = 301, h = 120;
  Mask comb(static_cast<size_t>(w) * h, 65535);
  for (int x = 0; x < w; ++x) comb[x] = 0;
  for (int x = 0; x < w; x += 2)
    for (int y = 1; y < h; ++y) comb[static_cast<size_t>(y) * w + x] = 0;
  for (int y = 3; y < h; y += 4)
    for (int x = 1; x < w; x += 4) comb[static_cast<size_t>(y) * w + x] = 0;
  Mask filled = comb;
  MP_UI_FillMaskAtPos(150, 0, w, h, filled.data(), 50192);
  EXPECT_EQ(filled, ReferenceFill(comb, w, h, 150, 0, 50000));

  // A square spiral corridor one pixel wide, clicked at its centre.
  const int n = 97;
  Mask spiral(static_cast<size_t>(n) * n, 65535);
  int x = 0, y = 0, dx = 1, dy = 0;
  for (int len = n - 1; len > 0; len -= 2) {
    for (int turn = 0; turn < 2 && len > 0; ++turn) {
      for (int i = 0; i < len; ++i) {
        spiral[static_cast<size_t>(y) * n + x] = 0;
        x += dx;
        y += dy;
      }
      const int t = dx;
      dx = -dy;
      dy = t;
    }
  }
  spiral[static_cast<size_t>(y) * n + x] = 0;
  Mask spiralFilled = spiral;
  MP_UI_FillMaskAtPos(x, y, n, n, spiralFilled.data(), 65535);
  EXPECT_EQ(spiralFilled, ReferenceFill(spiral, n, n, x, y, 65343));
  EXPECT_EQ(spiralFilled[0], 65343);  // the far end of the corridor

  // Random blobs, many seeds.
  std::mt19937 gen(7);
  Mask noise(200 * 150);
  for (auto &v : noise) v = gen() % 3 == 0 ? 65535 : static_cast<unsigned short>(gen() % 20000);
  for (int seed = 0; seed < 5; ++seed) {
    SCOPED_TRACE(seed);
    const int cx = static_cast<int>(gen() % 200), cy = static_cast<int>(gen() % 150);
    Mask m = noise;
    MP_UI_FillMaskAtPos(cx, cy, 200, 150, m.data(), 30192);
    EXPECT_EQ(m, ReferenceFill(noise, 200, 150, cx, cy, 30000));
  }
}

TEST_F(MaskFillTest, BadCallsChangeNothing) {
  Mask m(10 * 10, 5);
  const Mask copy = m;
  MP_UI_FillMaskAtPos(-1, 3, 10, 10, m.data(), 65535);
  MP_UI_FillMaskAtPos(3, 10, 10, 10, m.data(), 65535);
  MP_UI_FillMaskAtPos(3, 3, 0, 10, m.data(), 65535);
  MP_UI_FillMaskAtPos(3, 3, 10, 10, nullptr, 65535);
  MP_ClearBuffer();
  MP_ArmScratchBufferFailure(0);
  MP_UI_FillMaskAtPos(3, 3, 10, 10, m.data(), 65535);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(m, copy);
}

// A width x height RGB48 picture, the left `split` columns one colour, the
// rest another.
Image TwoColours(int w, int h, int split, std::array<unsigned short, 3> left, std::array<unsigned short, 3> right) {
  Image img(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < 3; ++k) img[(static_cast<size_t>(y) * w + x) * 3 + k] = x < split ? left[k] : right[k];
  return img;
}

TEST_F(MaskFillTest, PickedMasksFallOffWithTheToleranceLimit) {
  const int w = 40, h = 20;
  // Luminance at tolerance 0: the limit is 819, so a step of 3276 in Y
  // (distance 819) gives 0 and a step of 3272 (818) gives (819 - 818) * 65535 / 819.
  struct Case {
    unsigned short right;
    unsigned short expected;
  };
  for (const Case &c : std::vector<Case>{{30000 + 3276, 0}, {30000 + 3272, 80}, {30000, 65535}}) {
    SCOPED_TRACE(c.right);
    const Image img = TwoColours(w, h, 20, {30000, 30000, 30000}, {c.right, c.right, c.right});
    MP_UI_ReleaseCreateMaskBuffer();  // a new picture under the painter
    Mask mask(static_cast<size_t>(w) * h, 7);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(2, 0, 5, 10, w, h, mask.data(), img.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(mask[10 * w + 5], 65535);
    EXPECT_EQ(mask[10 * w + 35], c.expected);
  }

  MP_UI_ReleaseCreateMaskBuffer();
  // Colour: the same hue at another brightness is near, another hue far.
  const Image img = TwoColours(w, h, 20, {40000, 20000, 10000}, {10000, 20000, 40000});
  Mask replaced(static_cast<size_t>(w) * h, 7);
  ASSERT_EQ(MP_UI_CreateMaskAtPosFromColor(1, 3, 3, w, h, replaced.data(), img.data(), 0.2f), MP_SUCCESS);
  EXPECT_EQ(replaced[3 * w + 10], 65535);
  EXPECT_EQ(replaced[3 * w + 35], 0);

  // Add mode never lowers and raises only where the table is higher.
  std::mt19937 gen(3);
  Mask before(static_cast<size_t>(w) * h);
  for (auto &v : before) v = static_cast<unsigned short>(gen() % 65536);
  Mask added = before;
  ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 1, 3, 3, w, h, added.data(), img.data(), 0.2f), MP_SUCCESS);
  for (size_t i = 0; i < added.size(); ++i) {
    EXPECT_GE(added[i], before[i]);
    EXPECT_EQ(added[i], std::max(before[i], replaced[i]));
  }

  // Detail at tolerance 0 (limit 327): a flat picture is alike everywhere,
  // a noisy half is not.
  Image detail = TwoColours(w, h, 20, {20000, 20000, 20000}, {20000, 20000, 20000});
  for (int y = 0; y < h; ++y)
    for (int x = 20; x < w; ++x)
      for (int k = 0; k < 3; ++k) detail[(static_cast<size_t>(y) * w + x) * 3 + k] = (x + y) % 2 ? 0 : 60000;
  MP_UI_ReleaseCreateMaskBuffer();
  Mask d(static_cast<size_t>(w) * h, 7);
  ASSERT_EQ(MP_UI_CreateMaskAtPos(3, 0, 5, 10, w, h, d.data(), detail.data(), 0.0f), MP_SUCCESS);
  EXPECT_EQ(d[10 * w + 5], 65535);
  EXPECT_EQ(d[10 * w + 35], 0);
}

TEST_F(MaskFillTest, PickRefusesWhatItCannotDo) {
  const Image img = TwoColours(8, 8, 4, {1, 2, 3}, {4, 5, 6});
  Mask mask(64, 9);
  const Mask copy = mask;
  for (int mode : {0, 4, -1}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(mode, 0, 1, 1, 8, 8, mask.data(), img.data(), 0.5f), -99);
  }
  EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 1, 1, 8, 8, nullptr, img.data(), 0.5f), MP_ZEROPOINTER);
  EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 1, 1, 8, 8, mask.data(), nullptr, 0.5f), MP_ZEROPOINTER);
  EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 1, 1, 0, 8, mask.data(), img.data(), 0.5f), MP_NORESOLUTION);
  MP_ClearBuffer();
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(MP_UI_CreateMaskAtPos(3, 0, 1, 1, 8, 8, mask.data(), img.data(), 0.5f), MP_OUTOFMEMORY);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(mask, copy);
  // A click outside is taken at the nearest pixel; a corner click averages
  // the repeated corner.
  EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, -50, 900, 8, 8, mask.data(), img.data(), 0.0f), MP_SUCCESS);
  EXPECT_EQ(mask[7 * 8 + 0], 65535);
}

TEST_F(MaskFillTest, TheCreationBufferIsKeptPerSizeAndType) {
  Image img = TwoColours(16, 12, 8, {30000, 10000, 5000}, {5000, 10000, 30000});
  unsigned short *first = MP_UI_AllocCreateMaskBuffer(16, 12, img.data(), 0);
  ASSERT_NE(first, nullptr);
  const Image copy(first, first + 16 * 12 * 3);
  // The same key reuses the buffer even though the picture changed.
  std::fill(img.begin(), img.end(), static_cast<unsigned short>(100));
  unsigned short *again = MP_UI_AllocCreateMaskBuffer(16, 12, img.data(), 0);
  EXPECT_EQ(Image(again, again + 16 * 12 * 3), copy);
  // Another type rebuilds from the picture as it is now.
  unsigned short *other = MP_UI_AllocCreateMaskBuffer(16, 12, img.data(), 2);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Image(other, other + 16 * 12 * 3), Image(16 * 12 * 3, 0));  // flat picture: no detail
  EXPECT_EQ(MP_CreateMaskBufferSource, 2);
  MP_UI_ReleaseCreateMaskBuffer();
  EXPECT_EQ(MP_CreateMaskBuffer, nullptr);
  unsigned short *copyType = MP_UI_AllocCreateMaskBuffer(16, 12, img.data(), 0);
  EXPECT_EQ(Image(copyType, copyType + 16 * 12 * 3), Image(16 * 12 * 3, 100));
}

}  // namespace
