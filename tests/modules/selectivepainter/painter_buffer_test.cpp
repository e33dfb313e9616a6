/*
 * Checks the pixel buffers behind masks and images: turning, mirroring, cropping, copying,
 * inverting and resampling. The geometry calls write into a target that the caller has created
 * beforehand in the resulting size, and they return false on a mismatch instead of resizing it.
 * Source pixels carry a value computed from their position, so a test can tell where a pixel came
 * from. The image test repeats two of the operations with three values per pixel.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "modules/selectivepainter/painter_buffer.h"

namespace {

using Policy = Helper::CGrowingBufferBase;

// A mask of the given size whose pixel (x, y) holds y * 100 + x + 1.
void Fill(TSePa_MaskBuffer &mask, int width, int height) {
  // The values start at 1, so no pixel looks like a cleared one, and they stay distinct for widths
  // up to 100. Pixel (2, 1) holds 103.
  mask.Create(QSize(width, height), Policy::eCP_ON_CREATE);
  quint16 *p = mask.Pixels();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p[y * width + x] = static_cast<quint16>(y * 100 + x + 1);
}

std::vector<quint16> Values(TSePa_MaskBuffer &mask) {
  const quint16 *p = mask.Pixels();
  return std::vector<quint16>(p, p + mask.ElementCount());
}

quint16 At(TSePa_MaskBuffer &mask, int x, int y) { return mask.Pixels()[y * mask.Size().width() + x]; }

// The 8 x 6 fixture, and a target of the given size holding 7 everywhere.
struct Fixture {
  TSePa_MaskBuffer mask;
  TSePa_MaskBuffer target;
  Fixture() { Fill(mask, 8, 6); }
  // There is one target, rebuilt on each call. A reference from an earlier call names the same
  // buffer, so finish the checks on it before asking for the next one.
  TSePa_MaskBuffer &Target(int w, int h) {
    target.Destroy();
    target.Create(QSize(w, h), Policy::eCP_ON_CREATE);
    std::fill_n(target.Pixels(), target.ElementCount(), quint16(7));
    return target;
  }
};

TEST(SePaBuffer, GeometryMapsEveryPixel) {
  Fixture f;
  struct Case {
    const char *what;
    std::function<bool(TSePa_MaskBuffer &, TSePa_MaskBuffer &)> run;
    QSize size;
    std::function<QPoint(int, int)> to;  // where source pixel (x, y) lands
  };
  // The size is that of the result, so both turns swap 8 x 6 to 6 x 8. Turning left takes the top
  // right pixel (7, 0) to (0, 0); turning right takes (0, 0) to (5, 0). QRect built from two
  // points includes both corners, so (2, 1) to (6, 4) is 5 x 4. The point (-1, -1) marks pixels
  // that the crop drops.
  const std::vector<Case> cases = {
      {"mirror", [](auto &s, auto &t) { return s.tMirror(t); }, QSize(8, 6), [](int x, int y) { return QPoint(7 - x, y); }},
      {"flip", [](auto &s, auto &t) { return s.tFlip(t); }, QSize(8, 6), [](int x, int y) { return QPoint(x, 5 - y); }},
      {"left", [](auto &s, auto &t) { return s.tRotateLeft(t); }, QSize(6, 8), [](int x, int y) { return QPoint(y, 7 - x); }},
      {"right", [](auto &s, auto &t) { return s.tRotateRight(t); }, QSize(6, 8), [](int x, int y) { return QPoint(5 - y, x); }},
      {"crop", [](auto &s, auto &t) { return s.tCrop(QRect(QPoint(2, 1), QPoint(6, 4)), t); }, QSize(5, 4),
       [](int x, int y) { return (x >= 2 && x <= 6 && y >= 1 && y <= 4) ? QPoint(x - 2, y - 1) : QPoint(-1, -1); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TSePa_MaskBuffer &target = f.Target(c.size.width(), c.size.height());
    ASSERT_TRUE(c.run(f.mask, target));
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        const QPoint p = c.to(x, y);
        if (p.x() >= 0) {
          EXPECT_EQ(At(target, p.x(), p.y()), y * 100 + x + 1) << x << "," << y;
        }
      }
    // A target of another size, or a source without data, is left alone.
    TSePa_MaskBuffer &wrong = f.Target(c.size.width() + 1, c.size.height());
    EXPECT_FALSE(c.run(f.mask, wrong));
    // Beyond the return value, the 7s must still be there: a refused call may not write part of
    // the result.
    EXPECT_EQ(Values(wrong), std::vector<quint16>(wrong.ElementCount(), 7));
    TSePa_MaskBuffer empty;
    EXPECT_FALSE(c.run(empty, f.Target(c.size.width(), c.size.height())));
  }
  // A crop rectangle reaching past the mask fails.
  EXPECT_FALSE(f.mask.tCrop(QRect(QPoint(4, 2), QPoint(8, 5)), f.Target(5, 4)));
  // Both rectangles are 5 x 4 like the target, so only their position can make them fail: column 8
  // lies past the last column 7, and column -1 before the first.
  EXPECT_FALSE(f.mask.tCrop(QRect(QPoint(-1, 0), QPoint(3, 3)), f.Target(5, 4)));
}

TEST(SePaBuffer, TurnsUndoThemselves) {
  // The sizes cover an odd width, an even one and a single column.
  for (QSize size : {QSize(3, 2), QSize(8, 6), QSize(1, 5)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    TSePa_MaskBuffer mask, work;
    Fill(mask, size.width(), size.height());
    const std::vector<quint16> original = Values(mask);
    auto apply = [&](auto op, QSize targetSize) {
      work.Destroy();
      work.Create(targetSize, Policy::eCP_ON_CREATE);
      ASSERT_TRUE(op(mask, work));
      // The resize has to come before the copy. tCopyFrom compares only the element count, so a
      // turned 3 x 2 mask would accept the 2 x 3 data and keep its old shape.
      mask.tResize(targetSize);
      ASSERT_TRUE(mask.tCopyFrom(work));
    };
    auto left = [](auto &s, auto &t) { return s.tRotateLeft(t); };
    auto right = [](auto &s, auto &t) { return s.tRotateRight(t); };
    auto mirror = [](auto &s, auto &t) { return s.tMirror(t); };
    apply(left, size.transposed());
    apply(right, size);
    EXPECT_EQ(Values(mask), original);
    // The sides swap with every quarter turn: 3 x 2 goes to 2 x 3, 3 x 2, 2 x 3 and back to 3 x 2.
    for (int i = 0; i < 4; ++i) apply(left, i % 2 == 0 ? size.transposed() : size);
    EXPECT_EQ(mask.Size(), size);
    EXPECT_EQ(Values(mask), original);
    apply(mirror, size);
    apply(mirror, size);
    EXPECT_EQ(Values(mask), original);
  }
  // 3 x 2 turned left by hand: rows (1 2 3 / 101 102 103) become
  // (3 103 / 2 102 / 1 101).
  TSePa_MaskBuffer mask, work;
  Fill(mask, 3, 2);
  work.Create(QSize(2, 3), Policy::eCP_ON_CREATE);
  ASSERT_TRUE(mask.tRotateLeft(work));
  // Written out by hand because the pairs above would also pass if left and right were exchanged.
  EXPECT_EQ(Values(work), (std::vector<quint16>{3, 103, 2, 102, 1, 101}));
}

TEST(SePaBuffer, CopyInvertResizeAndResample) {
  TSePa_MaskBuffer a, b, c;
  Fill(a, 4, 3);
  Fill(b, 3, 4);
  Fill(c, 4, 4);
  std::vector<quint16> before = Values(c);
  // 4 x 3 and 3 x 4 both hold 12 elements, which is enough for the copy; the 16 elements of the
  // third mask are refused and stay unchanged.
  EXPECT_TRUE(b.tCopyFrom(a));  // same element count
  EXPECT_EQ(Values(b), Values(a));
  EXPECT_FALSE(c.tCopyFrom(a));
  EXPECT_EQ(Values(c), before);

  TSePa_MaskBuffer empty;
  empty.Invert();
  // Inverting a mask without pixels allocates nothing and only marks it as occupied.
  EXPECT_TRUE(empty.IsOccupied());
  EXPECT_FALSE(empty.HoldsData());
  TSePa_MaskBuffer zero;
  zero.Create(QSize(5, 2), Policy::eCP_ON_FIRST_USE);
  zero.Invert();
  // Pixels not yet written count as 0, so inverting gives the full 65535.
  EXPECT_EQ(Values(zero), std::vector<quint16>(10, 65535));

  // A resize keeps the record and the clear policy; the values read as 0.
  a.Param().bOccupied = true;
  a.Param().fIntensityRel = 0.25f;
  Fill(a, 4, 3);
  TSePa_MaskBuffer lazy;
  lazy.Create(QSize(4, 3), Policy::eCP_ON_FIRST_USE);
  EXPECT_TRUE(lazy.tResize(QSize(6, 2)));
  EXPECT_EQ(lazy.ClearPolicy(), Policy::eCP_ON_FIRST_USE);
  EXPECT_EQ(Values(lazy), std::vector<quint16>(12, 0));
  // A zero side is rejected by an exception, not by the return value, and the parameter record set
  // above survives both the new Create and the failed resize.
  EXPECT_THROW(a.tResize(QSize(0, 3)), Helper::CExceptionInvalidParameter);
  EXPECT_TRUE(a.Param().bOccupied);

  // Resampling a uniform mask keeps it uniform; a step keeps its two levels
  // at the ends.
  TSePa_MaskBuffer uniform;
  uniform.Create(QSize(6, 4), Policy::eCP_ON_CREATE);
  std::fill_n(uniform.Pixels(), 24, quint16(40000));
  ASSERT_TRUE(uniform.tResample(QSize(12, 8)));
  EXPECT_EQ(Values(uniform), std::vector<quint16>(96, 40000));
  TSePa_MaskBuffer step;
  step.Create(QSize(4, 1), Policy::eCP_ON_CREATE);
  const quint16 steps[] = {0, 0, 65535, 65535};
  std::copy(std::begin(steps), std::end(steps), step.Pixels());
  ASSERT_TRUE(step.tResample(QSize(8, 2)));
  EXPECT_EQ(At(step, 0, 0), 0);
  EXPECT_EQ(At(step, 7, 1), 65535);
  // Columns 3 and 4 lie on either side of the step, so the order of the levels is checked without
  // fixing how the transition is interpolated.
  EXPECT_LT(At(step, 3, 0), At(step, 4, 0));
  TSePa_MaskBuffer none;
  EXPECT_FALSE(none.tResample(QSize(8, 2)));
}

TEST(SePaBuffer, ImagesCarryThreeChannels) {
  TSePa_ImageBuffer image, target;
  image.Create(QSize(2, 1), Policy::eCP_ON_CREATE);
  const quint16 rgb[] = {1, 2, 3, 4, 5, 6};
  std::copy(std::begin(rgb), std::end(rgb), image.Pixels());
  target.Create(QSize(2, 1), Policy::eCP_ON_CREATE);
  ASSERT_TRUE(image.tMirror(target));
  // Whole pixels change places while the three values inside each keep their order; a mirror
  // working on single values would give 6 5 4 3 2 1.
  EXPECT_EQ(std::vector<quint16>(target.Pixels(), target.Pixels() + 6), (std::vector<quint16>{4, 5, 6, 1, 2, 3}));
  target.Destroy();
  target.Create(QSize(1, 2), Policy::eCP_ON_CREATE);
  ASSERT_TRUE(image.tRotateRight(target));
  // A right turn stands the row upright with its left pixel on top, so the values come in the same
  // order as before.
  EXPECT_EQ(std::vector<quint16>(target.Pixels(), target.Pixels() + 6), (std::vector<quint16>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
