/*
 * Checks the in-place mirror functions and the conversions between FreeImage bitmaps and the
 * engine's picture buffers, which hold three interleaved samples per pixel with the top row first.
 * FreeImage counts scan lines from the bottom, so bitmap row r is compared with engine row h - 1 -
 * r. The fixture sets gamma 2.2 before each test, and the expected values of the float conversions
 * rest on it. Several outputs are prefilled with a value that is not expected, so that a sample
 * left unwritten shows up.
 */
#include "tests/engine/primitives/primitives_test_base.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Image16 = std::vector<unsigned short>;

// A unique_ptr calls its deleter only for a non-null pointer, so a failed allocation just leaves
// an empty Bitmap that ASSERT_TRUE can detect.
struct BitmapDeleter {
  void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

class BitmapTransferTest : public PrimitivesTest {
 protected:
  void SetUp() override {
    PrimitivesTest::SetUp();
    // The cancel-flag test ends with gamma 1, so the value is set again here instead of relying on
    // the order of the tests.
    MP_UI_SetGamma(2.2f);
  }
};

TEST_F(BitmapTransferTest, FlipsMirrorInPlace) {
  // A 5-pixel row a b c d e becomes e d c b a.
  Image16 row(5 * 3);
  for (int i = 0; i < 15; ++i) row[i] = (unsigned short)(100 + i);
  Image16 flipped = row;
  MP_UI_FlipHorizontal(flipped.data(), 5, 1);
  // Pixels change places but the channels inside a pixel keep their order: flipped[0] must be
  // row[12] = 112. Reversing the 15 raw samples would give 114 there and swap the outer channels.
  for (int k = 0; k < 5; ++k)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(flipped[k * 3 + c], row[(4 - k) * 3 + c]);

  // Three rows: 0 and 2 swap, row 1 stays; a single row stays.
  const Image16 img = prims_test::randomSamples(4 * 3 * 3, 31);
  Image16 v = img;
  MP_UI_FlipVertical(v.data(), 4, 3);
  // A row is 4 * 3 = 12 samples, so rows start at offsets 0, 12 and 24.
  EXPECT_TRUE(std::equal(v.begin(), v.begin() + 12, img.begin() + 24));
  EXPECT_TRUE(std::equal(v.begin() + 12, v.begin() + 24, img.begin() + 12));
  EXPECT_TRUE(std::equal(v.begin() + 24, v.end(), img.begin()));
  Image16 single = row;
  MP_UI_FlipVertical(single.data(), 5, 1);
  EXPECT_EQ(single, row);
  // Flipping twice restores a larger picture.
  const Image16 big = prims_test::randomSamples(37 * 29 * 3, 32);
  Image16 twice = big;
  MP_UI_FlipHorizontal(twice.data(), 37, 29);
  MP_UI_FlipVertical(twice.data(), 37, 29);
  // Without this check, flips that do nothing would also pass the final comparison.
  EXPECT_NE(twice, big);
  MP_UI_FlipVertical(twice.data(), 37, 29);
  MP_UI_FlipHorizontal(twice.data(), 37, 29);
  EXPECT_EQ(twice, big);
}

// 8-bit bitmaps of 24 and 32 bits: (blue 0, green 128, red 255) becomes
// (65280, 32768, 0); bitmap row 0 (the bottom) becomes the last engine row.
TEST_F(BitmapTransferTest, EightBitBitmapsWidenByAShift) {
  for (int bpp : {24, 32}) {
    const int w = 3, h = 2;
    Bitmap bm(FreeImage_Allocate(w, h, bpp));
    ASSERT_TRUE(bm);
    const int step = bpp / 8;
    for (int r = 0; r < h; ++r) {
      BYTE *line = FreeImage_GetScanLine(bm.get(), r);
      for (int x = 0; x < w; ++x) {
        // The bottom row is uniform, while blue in the top row grows with x, so mixed-up columns
        // are noticed as well as mixed-up rows.
        line[x * step + FI_RGBA_BLUE] = (BYTE)(r == 0 ? 0 : 10 + x);
        line[x * step + FI_RGBA_GREEN] = (BYTE)(r == 0 ? 128 : 20);
        line[x * step + FI_RGBA_RED] = (BYTE)(r == 0 ? 255 : 30);
        // Only the 32-bit layout has this byte; the value 77 must not turn up in the three-channel
        // output.
        if (step == 4) line[x * step + FI_RGBA_ALPHA] = 77;
      }
    }
    Image16 out((size_t)w * h * 3, 1);
    // The pitch is needed because FreeImage pads scan lines to 4 bytes: three 24-bit pixels take 9
    // bytes, but the next row starts after 12.
    MP_FreeImageBitmapToRGB48(w, h, bm.get(), (int)FreeImage_GetPitch(bm.get()), out.data());
    for (int x = 0; x < w; ++x) {
      const unsigned short *bottom = &out[((size_t)(h - 1) * w + x) * 3];
      EXPECT_EQ(bottom[0], 65280) << bpp;
      EXPECT_EQ(bottom[1], 32768) << bpp;
      EXPECT_EQ(bottom[2], 0) << bpp;
      const unsigned short *top = &out[(size_t)x * 3];
      EXPECT_EQ(top[0], 30 << 8);
      EXPECT_EQ(top[1], 20 << 8);
      EXPECT_EQ(top[2], (10 + x) << 8);
    }
  }
}

TEST_F(BitmapTransferTest, SixteenBitBitmapsAreCopiedWithRowsReversed) {
  const int w = 5, h = 4;
  Bitmap bm(FreeImage_AllocateT(FIT_RGB16, w, h));
  ASSERT_TRUE(bm);
  for (int r = 0; r < h; ++r) {
    FIRGB16 *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bm.get(), r));
    // Each sample encodes its position. Bitmap row 3, column 4 holds (3004, 40004, 3) and has to
    // arrive in engine row 0.
    for (int x = 0; x < w; ++x) line[x] = FIRGB16{(WORD)(1000 * r + x), (WORD)(40000 + x), (WORD)(r)};
  }
  Image16 out((size_t)w * h * 3);
  MP_FreeImageRGB16ToRGB48(w, h, bm.get(), (int)FreeImage_GetPitch(bm.get()), out.data());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned short *p = &out[((size_t)y * w + x) * 3];
      EXPECT_EQ(p[0], 1000 * (h - 1 - y) + x);
      EXPECT_EQ(p[1], 40000 + x);
      EXPECT_EQ(p[2], h - 1 - y);
    }
}

// Takes the samples in engine order, top row first, and stores row y in scan line h - 1 - y, so
// tests can compare input and output index by index. The vector must hold w * h * 3 values.
Bitmap floatBitmap(int w, int h, const std::vector<float> &topFirst) {
  Bitmap bm(FreeImage_AllocateT(FIT_RGBF, w, h));
  for (int y = 0; y < h; ++y) {
    float *line = reinterpret_cast<float *>(FreeImage_GetScanLine(bm.get(), h - 1 - y));
    for (int k = 0; k < w * 3; ++k) line[k] = topFirst[(size_t)y * w * 3 + k];
  }
  return bm;
}

// Float pictures are normalised to their own range and gamma-encoded.
TEST_F(BitmapTransferTest, FloatBitmapsAreNormalisedAndGammaEncoded) {
  // Range 0..1 (at most 1): exponent 1 / 2.2, so 0.5 becomes 47823.
  Bitmap unit = floatBitmap(2, 2, {0.0f, 0.5f, 1.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f});
  Image16 out(2 * 2 * 3);
  MP_FreeImageRGBFToRGB48(2, 2, unit.get(), (int)FreeImage_GetPitch(unit.get()), out.data());
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 47823);
  EXPECT_EQ(out[2], 65535);
  // Index 9 is the first sample of the bottom right pixel. With the rows reversed, the 0.25 of the
  // top right pixel would be found here instead.
  EXPECT_EQ(out[9], 47823);

  // Range 0..100: add = ln(ln 100 + 1) = 1.7237, exponent about 0.2549.
  Bitmap wide = floatBitmap(2, 1, {0.0f, 50.0f, 100.0f, 25.0f, 10.0f, 1.0f});
  Image16 w2(2 * 3);
  MP_FreeImageRGBFToRGB48(2, 1, wide.get(), (int)FreeImage_GetPitch(wide.get()), w2.data());
  const double e = 1.0 / (2.2 + 1.7237);
  EXPECT_NEAR(e, 0.2549, 1e-4);
  // 50 is first scaled to 50 / 100 = 0.5, then raised to the smaller exponent, which gives about
  // 54,920 instead of the 47823 of the unit range. The tolerance covers the rounded constant
  // 1.7237 and the conversion to an integer.
  EXPECT_NEAR(w2[1], std::pow(0.5, e) * 65535.0, 3.0);
  EXPECT_NEAR(w2[3], std::pow(0.25, e) * 65535.0, 3.0);
  EXPECT_EQ(w2[2], 65535);

  // A uniform picture loads as black.
  Bitmap flat = floatBitmap(2, 2, std::vector<float>(12, 3.0f));
  // The prefilled 9 proves that the zeros are really written when the range between minimum and
  // maximum is 0.
  Image16 f(12, 9);
  MP_FreeImageRGBFToRGB48(2, 2, flat.get(), (int)FreeImage_GetPitch(flat.get()), f.data());
  EXPECT_EQ(f, Image16(12, 0));
}

// Negative, NaN and infinite samples of a damaged file count as 0 and are
// stored as 0 in the bitmap; the rest maps as if they were 0.
TEST_F(BitmapTransferTest, NonFiniteFloatSamplesBecomeZero) {
  Bitmap bm = floatBitmap(3, 1, {NAN, 0.5f, INFINITY, -5.0f, 1.0f, -INFINITY, 0.25f, 0.5f, 0.0f});
  Image16 out(9, 7);
  MP_FreeImageRGBFToRGB48(3, 1, bm.get(), (int)FreeImage_GetPitch(bm.get()), out.data());
  // After the replacement the range is 0 to 1, so 0.5 maps to 47823 as in a clean picture. If -5
  // still counted as the minimum, 0.5 would be scaled to 5.5 / 6 instead.
  EXPECT_EQ(out, Image16({0, 47823, 0, 0, 65535, 0, (unsigned short)(std::pow(0.25f, 1.0f / 2.2f) * 65535.0f),
                          47823, 0}));
  const float *line = reinterpret_cast<const float *>(FreeImage_GetScanLine(bm.get(), 0));
  EXPECT_EQ(line[0], 0.0f);
  EXPECT_EQ(line[2], 0.0f);
  EXPECT_EQ(line[3], 0.0f);
}

TEST_F(BitmapTransferTest, EngineBuffersToFloatBitmapsRemoveTheGamma) {
  const int w = 2, h = 2;
  const Image16 src = {65535, 32768, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  Bitmap bm(FreeImage_AllocateT(FIT_RGBF, w, h));
  MP_RGB48ToFreeImageRGBF(w, h, bm.get(), src.data());
  // Engine row 0 lands in bitmap row h - 1 (the top).
  const float *top = reinterpret_cast<const float *>(FreeImage_GetScanLine(bm.get(), h - 1));
  EXPECT_NEAR(top[0], 1.0f, 1e-6f);
  EXPECT_NEAR(top[1], 0.2176f, 1e-4f);
  EXPECT_EQ(top[2], 0.0f);
  const float *bottom = reinterpret_cast<const float *>(FreeImage_GetScanLine(bm.get(), 0));
  EXPECT_NEAR(bottom[0], std::pow(4.0f / 65535.0f, 2.2f), 1e-12f);

  const std::vector<float> floats = {0.5f, 1.0f, 2.0f, 0.0f, 0.1f, 0.2f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f, 1.0f};
  MP_FloatToFreeImageRGBF(w, h, bm.get(), floats.data());
  top = reinterpret_cast<const float *>(FreeImage_GetScanLine(bm.get(), h - 1));
  EXPECT_NEAR(top[0], std::pow(0.5f, 2.2f), 1e-6f);
  // Float input is neither divided by 65535 nor cut at 1: 2.0 becomes about 4.59.
  EXPECT_NEAR(top[2], std::pow(2.0f, 2.2f), 1e-5f);
  bottom = reinterpret_cast<const float *>(FreeImage_GetScanLine(bm.get(), 0));
  EXPECT_NEAR(bottom[0], std::pow(3.0f, 2.2f), 1e-4f);
}

// The float conversions fill bitmaps that are written to files: a raised
// cancel flag must neither leave the bitmap unfilled nor keep the gamma
// table of an earlier conversion.
TEST_F(BitmapTransferTest, FloatBitmapsAreFilledAlsoWithTheCancelFlagUp) {
  const int w = 3, h = 2;
  const Image16 src = prims_test::randomSamples(w * h * 3, 5);
  const std::vector<float> floats = {0.5f, 1.0f, 2.0f, 0.0f, 0.1f, 0.2f, 3.0f, 3.0f, 3.0f,
                                     1.0f, 0.25f, 1.0f, 0.5f, 0.5f, 0.5f, 0.7f, 0.8f, 0.9f};
  Bitmap bm(FreeImage_AllocateT(FIT_RGBF, w, h));
  MP_RGB48ToFreeImageRGBF(w, h, bm.get(), src.data());  // a table for gamma 2.2
  // With gamma 1 the output equals the scaled input. A table kept from gamma 2.2 would turn 0.5
  // into about 0.2176 and fail the comparison below.
  MP_UI_SetGamma(1.0f);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "16-bit source" : "float source");
    // 7 lies outside both sets of expected values, so a row skipped because of the cancel flag is
    // recognised.
    for (int y = 0; y < h; ++y) std::fill_n(reinterpret_cast<float *>(FreeImage_GetScanLine(bm.get(), y)), w * 3, 7.0f);
    MP_UI_SetAbort(1);
    if (k == 0)
      MP_RGB48ToFreeImageRGBF(w, h, bm.get(), src.data());
    else
      MP_FloatToFreeImageRGBF(w, h, bm.get(), floats.data());
    // The flag is lowered again before the checks, so that it does not stay raised for later
    // calls.
    MP_UI_SetAbort(0);
    for (int y = 0; y < h; ++y) {
      const float *line = reinterpret_cast<const float *>(FreeImage_GetScanLine(bm.get(), h - 1 - y));
      for (int i = 0; i < w * 3; ++i) {
        const size_t at = static_cast<size_t>(y) * w * 3 + i;
        EXPECT_NEAR(line[i], k == 0 ? src[at] / 65535.0f : floats[at], 1e-6f) << y << " " << i;
      }
    }
  }
}

TEST_F(BitmapTransferTest, MismatchedBitmapsWriteNothing) {
  Bitmap small(FreeImage_AllocateT(FIT_RGB16, 2, 2));
  Bitmap eight(FreeImage_Allocate(2, 2, 8));
  // Sized for the largest picture claimed below, 4 x 4. The value 5 must survive all the calls.
  Image16 out(4 * 4 * 3, 5);
  // The bitmap is only 2 x 2, so trusting the claimed 4 x 4 would read past its pixels. The next
  // calls pass a wrong sample type, a wrong depth, a null bitmap and a pitch of 0.
  MP_FreeImageRGB16ToRGB48(4, 4, small.get(), (int)FreeImage_GetPitch(small.get()), out.data());
  MP_FreeImageRGBFToRGB48(2, 2, small.get(), (int)FreeImage_GetPitch(small.get()), out.data());
  MP_FreeImageBitmapToRGB48(2, 2, eight.get(), 0, out.data());
  MP_FreeImageBitmapToRGB48(2, 2, nullptr, 0, out.data());
  MP_FreeImageRGB16ToRGB48(2, 2, small.get(), 0, out.data());
  MP_RGB48ToFreeImageRGBF(2, 2, small.get(), out.data());
  MP_UI_FlipHorizontal(nullptr, 3, 3);
  MP_UI_FlipVertical(out.data(), 0, 3);
  EXPECT_EQ(out, Image16(4 * 4 * 3, 5));
}

}  // namespace
