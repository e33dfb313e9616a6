/*
 * Checks the two converters that turn a row of 16-bit RGB samples into 8-bit BGR bytes. A
 * hand-written row fixes byte order and truncation; random rows of many widths then hold both
 * converters to each other and to the plain formula.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/rgb48_rows.h"
#include "tests/engine/primitives/primitives_test_base.h"

namespace {

using Converter = void (*)(const unsigned short *, unsigned char *, int);

TEST(Rgb48RowsTest, HighBytesGoOutBlueGreenRedAndAreTruncated) {
  // Pixel 0 is 0x01FF, 0x80FF, 0xFF00; its high bytes 01, 80, FF go out as FF, 80, 01. Rounding
  // would have given 02 and 81 instead.
  const std::vector<unsigned short> row = {0x01FF, 0x80FF, 0xFF00, 0x0000, 0xFFFF, 0x1234};
  const std::vector<unsigned char> expected = {0xFF, 0x80, 0x01, 0x12, 0xFF, 0x00};
  for (Converter convert : {MP_RGB48RowToBGR8, MP_RGB48RowToBGR8Plain}) {
    std::vector<unsigned char> out(6, 7);
    convert(row.data(), out.data(), 2);
    EXPECT_EQ(out, expected);
  }
}

// Widths around the sixteen-pixel blocks of the shuffling path, and a
// camera-sized row: both converters give the same bytes and write nothing
// past the row.
TEST(Rgb48RowsTest, BothPathsAgreeAndStopAtTheRowEnd) {
  for (int width : {0, 1, 5, 15, 16, 17, 31, 32, 33, 47, 48, 49, 6000, 6001}) {
    SCOPED_TRACE(width);
    // The three extra samples keep the vector non-empty at width 0.
    const std::vector<unsigned short> row = prims_test::randomSamples(static_cast<size_t>(width) * 3 + 3, width + 1);
    // Both buffers end in 64 sentinel bytes of 7, so comparing them whole also compares what lies
    // past the row.
    std::vector<unsigned char> fast(static_cast<size_t>(width) * 3 + 64, 7), plain = fast;
    MP_RGB48RowToBGR8(row.data(), fast.data(), width);
    MP_RGB48RowToBGR8Plain(row.data(), plain.data(), width);
    ASSERT_EQ(fast, plain);
    for (size_t i = static_cast<size_t>(width) * 3; i < fast.size(); ++i) ASSERT_EQ(fast[i], 7) << i;
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(plain[3 * x], row[3 * x + 2] >> 8);
      ASSERT_EQ(plain[3 * x + 1], row[3 * x + 1] >> 8);
      ASSERT_EQ(plain[3 * x + 2], row[3 * x] >> 8);
    }
  }
}

}  // namespace
