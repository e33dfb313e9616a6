#include "tests/engine/primitives/primitives_test_base.h"

#include <cmath>

namespace {

using Image16 = std::vector<unsigned short>;

// RGB48 ramp: channel 1 = 100 x + 1000 y, channel 2 constant, channel 3 = y.
Image16 ramp(int w, int h) {
  Image16 img((size_t)w * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned short *p = &img[((size_t)y * w + x) * 3];
      p[0] = (unsigned short)(100 * x + 1000 * y);
      p[1] = 777;
      p[2] = (unsigned short)y;
    }
  return img;
}

class ResampleTest : public PrimitivesTest {};

TEST_F(ResampleTest, FitToMegapixels) {
  float w = 0, h = 0, scale = 0;
  MP_UI_FitToMegapixels(6000, 4000, 2, &w, &h, &scale);
  EXPECT_EQ(w, 1731.0f);
  EXPECT_EQ(h, 1154.0f);
  EXPECT_NEAR(scale, 0.28864f, 1e-5f);
  EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), scale);

  MP_UI_FitToMegapixels(4000, 3000, 12, &w, &h, nullptr);
  EXPECT_EQ(w, 4000.0f);
  EXPECT_EQ(h, 3000.0f);
  EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
}

// Factor 4 both ways averages 4 x 4 blocks with weight 1 each.
TEST_F(ResampleTest, ShrinkingByFourAveragesBlocks) {
  const int sw = 40, sh = 32, tw = 10, th = 8;
  const Image16 src = prims_test::randomSamples((size_t)sw * sh * 3, 21);
  Image16 single((size_t)tw * th * 3, 1), pooled((size_t)tw * th * 3, 2);
  MP_ResampleRGB48(tw, th, tw, sw, sh, 0, 0, sw, sh, src.data(), single.data());
  MP_MT_ResampleRGB48(tw, th, tw, sw, sh, 0, 0, sw, sh, src.data(), pooled.data());
  EXPECT_EQ(single, pooled);
  for (int j = 0; j < th; ++j)
    for (int i = 0; i < tw; ++i)
      for (int c = 0; c < 3; ++c) {
        long long sum = 0;
        for (int y = 4 * j; y < 4 * j + 4; ++y)
          for (int x = 4 * i; x < 4 * i + 4; ++x) sum += src[((size_t)y * sw + x) * 3 + c];
        ASSERT_EQ(single[((size_t)j * tw + i) * 3 + c], sum / 16) << i << "," << j;
      }
  // A flat picture stays flat at any reduction.
  const Image16 flat((size_t)sw * sh * 3, 31000);
  Image16 out((size_t)7 * 5 * 3, 0);
  MP_MT_ResampleRGB48(7, 5, 7, sw, sh, 0, 0, sw, sh, flat.data(), out.data());
  for (auto v : out) ASSERT_EQ(v, 31000);
}

// The area average of a flat picture is that picture's value exactly, whatever
// the value and the reduction: the average must not lose a unit to rounding of
// the weighted sum or of its weight.
TEST_F(ResampleTest, AreaReductionKeepsFlatPicturesFlat) {
  struct Ratio {
    int sw, sh, tw, th;
    float x0, y0, x1, y1;
  };
  const Ratio ratios[] = {
      {64, 48, 32, 24, 0, 0, 64, 48},           // 2:1
      {63, 48, 21, 16, 0, 0, 63, 48},           // 3:1
      {640, 480, 160, 120, 0, 0, 640, 480},     // 4:1, many rows per band
      {64, 48, 25, 19, 0, 0, 64, 48},           // 2.56 x 2.53
      {100, 70, 13, 9, 0, 0, 100, 70},          // 7.69 x 7.78
      {64, 48, 9, 7, 1.3f, 2.7f, 61.9f, 45.1f}, // a rectangle inside, fractional edges
      {64, 48, 1, 1, 0, 0, 64, 48},             // the whole picture into one pixel
  };
  for (const unsigned short value : {0, 1, 32768, 65535, 10922, 54321}) {
    for (const Ratio &r : ratios) {
      const Image16 flat((size_t)r.sw * r.sh * 3, value);
      Image16 single((size_t)r.tw * r.th * 3, 7), pooled((size_t)r.tw * r.th * 3, 7);
      MP_ResampleRGB48(r.tw, r.th, r.tw, r.sw, r.sh, r.x0, r.y0, r.x1, r.y1, flat.data(), single.data());
      MP_MT_ResampleRGB48(r.tw, r.th, r.tw, r.sw, r.sh, r.x0, r.y0, r.x1, r.y1, flat.data(), pooled.data());
      EXPECT_EQ(single, Image16(single.size(), value)) << value << " " << r.sw << "->" << r.tw;
      EXPECT_EQ(pooled, Image16(pooled.size(), value)) << value << " " << r.sw << "->" << r.tw;
    }
  }
  // Two values side by side still truncate their mean: 1 and 2 give 1.
  const Image16 pair = {1, 1, 1, 2, 2, 2};
  Image16 one(3, 0);
  MP_MT_ResampleRGB48(1, 1, 1, 2, 1, 0, 0, 2, 1, pair.data(), one.data());
  EXPECT_EQ(one, Image16(3, 1));
}

// Shrinking by less than 2 in one direction is bilinear: on a ramp the result
// follows the ramp at x0 + i * sx, y0 + j * sy.
TEST_F(ResampleTest, SmallShrinkOrEnlargementIsBilinear) {
  const int sw = 40, sh = 32;
  const Image16 src = ramp(sw, sh);
  const int tw = 10, th = 20;  // sx = 4, sy = 1.6
  Image16 single((size_t)tw * th * 3), pooled((size_t)tw * th * 3);
  MP_ResampleRGB48(tw, th, tw, sw, sh, 0, 0, sw, sh, src.data(), single.data());
  MP_MT_ResampleRGB48(tw, th, tw, sw, sh, 0, 0, sw, sh, src.data(), pooled.data());
  EXPECT_EQ(single, pooled);
  for (int j = 0; j < th; ++j)
    for (int i = 0; i < tw; ++i) {
      const unsigned short *p = &single[((size_t)j * tw + i) * 3];
      EXPECT_NEAR(p[0], 400.0 * i + 1600.0 * j, 1.0) << i << "," << j;
      EXPECT_EQ(p[1], 777);
    }

  // Enlarging 100 to 200 columns: column 199 samples 99.5, whose neighbours
  // are both column 99.
  const Image16 wide = prims_test::randomSamples(100 * 2 * 3, 22);
  Image16 big(200 * 2 * 3);
  MP_MT_ResampleRGB48(200, 2, 200, 100, 2, 0, 0, 100, 2, wide.data(), big.data());
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(big[199 * 3 + c], wide[99 * 3 + c]);
    EXPECT_EQ(big[198 * 3 + c], wide[99 * 3 + c]);
    EXPECT_EQ(big[0 * 3 + c], wide[0 * 3 + c]);
  }
}

TEST_F(ResampleTest, RectangleOfTheTargetSizeIsCopied) {
  const int sw = 20, sh = 12;
  const Image16 src = ramp(sw, sh);
  const int tw = 6, th = 4, rowLen = 9;
  Image16 copy((size_t)rowLen * th * 3, 5);
  MP_MT_ResampleRGB48(tw, th, rowLen, sw, sh, 3.5f, 2.25f, 3.5f + tw, 2.25f + th, src.data(), copy.data());
  for (int j = 0; j < th; ++j) {
    for (int i = 0; i < tw; ++i)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(copy[((size_t)j * rowLen + i) * 3 + c], src[((size_t)(2 + j) * sw + 3 + i) * 3 + c]);
    ASSERT_EQ(copy[((size_t)j * rowLen + tw) * 3], 5);  // beyond the target width
  }
  // One pixel wider: bilinear from x0 = 3.5, so column 0 blends 3 and 4.
  Image16 wider((size_t)tw * th * 3);
  MP_ResampleRGB48(tw, th, tw, sw, sh, 3.5f, 2.0f, 3.5f + tw + 1, 2.0f + th, src.data(), wider.data());
  EXPECT_NEAR(wider[0], 350 + 2000, 1);
  EXPECT_NE(wider[0], src[((size_t)2 * sw + 3) * 3]);
}

TEST_F(ResampleTest, Grey16AreaWindows) {
  const int sw = 30, sh = 30;
  const Image16 src = prims_test::randomSamples((size_t)sw * sh, 23, 30000);
  // Factor 1.5: windows of one sample at trunc(i * 1.5).
  Image16 point(20 * 20);
  MP_ResampleGrey16Area(20, 20, 20, sw, sh, 0, 0, sw, sh, src.data(), point.data());
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i)
      ASSERT_EQ(point[(size_t)j * 20 + i], src[(size_t)(int)(j * 1.5f) * sw + (int)(i * 1.5f)]);
  // Factor 4: centred 5 x 5 windows (cut at the edges).
  Image16 quarter(8 * 8);
  MP_ResampleGrey16Area(7.5f, 7.5f, 8, sw, sh, 0, 0, sw, sh, src.data(), quarter.data());
  for (auto [i, j] : {std::pair{0, 0}, std::pair{3, 2}, std::pair{6, 6}}) {
    long long sum = 0, n = 0;
    for (int y = std::max(0, 4 * j - 2); y <= std::min(sh - 1, 4 * j + 2); ++y)
      for (int x = std::max(0, 4 * i - 2); x <= std::min(sw - 1, 4 * i + 2); ++x, ++n) sum += src[(size_t)y * sw + x];
    EXPECT_EQ(quarter[(size_t)j * 8 + i], (unsigned short)(sum / n)) << i << "," << j;
  }
  // Samples are summed as signed 16-bit values, as the planes store them.
  const Image16 mixed = {30000, 40000, 30000, 40000};
  Image16 one(1);
  MP_ResampleGrey16Area(1, 1, 1, 2, 2, 0, 0, 2, 2, mixed.data(), one.data());
  EXPECT_EQ(one[0], (unsigned short)(short)((30000 + (40000 - 65536)) / 2));

  // A flat plane stays flat at every value (also those read as negative) and
  // factor: the mean of n equal samples is that sample, not one unit less.
  for (const unsigned short value : {0, 1, 32767, 32768, 40000, 65535}) {
    const Image16 flat((size_t)sw * sh, value);
    for (const float factor : {2.0f, 3.0f, 4.0f, 2.5f, 7.5f, 10.0f}) {
      const float t = (float)sw / factor;
      Image16 out((size_t)t * (size_t)t, 3);
      MP_ResampleGrey16Area(t, t, (int)t, sw, sh, 0, 0, sw, sh, flat.data(), out.data());
      EXPECT_EQ(out, Image16(out.size(), value)) << value << " factor " << factor;
    }
  }
}

TEST_F(ResampleTest, Grey16AreaRegionRebuildsWhatAChangeReaches) {
  // After a change inside a rectangle of the source, rebuilding the region
  // gives the full reduction again, and pixels whose windows stay outside
  // keep their value; an empty rectangle writes nothing.
  const int sw = 61, sh = 47;
  struct Case {
    const char *what;
    float tw, th;
    int left, top, right, bottom;
  };
  const Case cases[] = {
      {"factor 4, inside", 15.25f, 11.75f, 20, 10, 31, 22},
      {"factor 4, at the corner", 15.25f, 11.75f, 0, 0, 3, 2},
      {"factor 4, past the far edges", 15.25f, 11.75f, 55, 40, 90, 80},
      {"factor 1.5, one sample", 40.0f, 30.0f, 33, 17, 34, 18},
      {"factor 2.5, whole source", 24.4f, 18.8f, 0, 0, sw, sh},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Image16 src = prims_test::randomSamples((size_t)sw * sh, 41, 30000);
    const int tw = (int)c.tw, th = (int)c.th;
    Image16 target((size_t)tw * th, 7);
    MP_ResampleGrey16Area(c.tw, c.th, tw, sw, sh, 0, 0, sw, sh, src.data(), target.data());
    const Image16 before = target;
    for (int y = std::max(c.top, 0); y < std::min(c.bottom, sh); ++y)
      for (int x = std::max(c.left, 0); x < std::min(c.right, sw); ++x) src[(size_t)y * sw + x] ^= 0x1234;
    Image16 full((size_t)tw * th, 7);
    MP_ResampleGrey16Area(c.tw, c.th, tw, sw, sh, 0, 0, sw, sh, src.data(), full.data());
    ASSERT_NE(full, before);
    MP_ResampleGrey16AreaRegion(c.tw, c.th, tw, sw, sh, 0, 0, sw, sh, src.data(), target.data(), c.left, c.top,
                                c.right, c.bottom);
    EXPECT_EQ(target, full);
    Image16 untouched = before;
    MP_ResampleGrey16AreaRegion(c.tw, c.th, tw, sw, sh, 0, 0, sw, sh, src.data(), untouched.data(), c.left, c.top,
                                c.left, c.bottom);
    EXPECT_EQ(untouched, before);
  }
}

TEST_F(ResampleTest, BadArgumentsWriteNothing) {
  const Image16 src = ramp(8, 8);
  Image16 dst(8 * 8 * 3, 9);
  MP_ResampleRGB48(4, 4, 4, 8, 8, 0, 0, 8, 8, nullptr, dst.data());
  MP_MT_ResampleRGB48(0, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data());
  MP_MT_ResampleRGB48(4, -2, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data());
  MP_MT_ResampleRGB48(4, 4, 4, 8, 8, NAN, 0, 8, 8, src.data(), dst.data());
  MP_ResampleGrey16Area(4, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), nullptr);
  MP_ResampleGrey16Area(4, 4, 4, 0, 8, 0, 0, 8, 8, src.data(), dst.data());
  EXPECT_EQ(dst, Image16(8 * 8 * 3, 9));
  // A rectangle of the target size reaching outside the source is not
  // copied blindly: reads stay inside the source.
  Image16 out(4 * 4 * 3, 0);
  MP_MT_ResampleRGB48(4, 4, 4, 8, 8, 6, 6, 10, 10, src.data(), out.data());
  EXPECT_EQ(out[0], src[((size_t)6 * 8 + 6) * 3]);
  EXPECT_EQ(out[(4 * 4 - 1) * 3], src[(8 * 8 - 1) * 3]);
}

}  // namespace
