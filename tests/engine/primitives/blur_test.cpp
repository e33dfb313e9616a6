/*
 * Compares the box blur functions with a slow reference that adds up the whole window for each
 * sample, and adds hand values, edge cases, bad arguments and failed allocations. Naive holds the
 * layout, the edge rule and one normalising function per direction; the recip helpers reproduce
 * the integer truncation, so integer pictures are compared for equality and float pictures with a
 * tolerance. Because each direction truncates its result, the reference has to run the passes with
 * the same radii and in the same order as the function it checks. Most calls blur in place, with
 * one buffer as source and destination.
 */
#include "tests/engine/primitives/primitives_test_base.h"

#include <cmath>
#include <functional>

namespace {

// Naive reference of one box pass pair: every output is the full window sum
// (2r + 1 samples, edges repeated or wrapped), normalised as the layout does.
template <typename T>
struct Naive {
  // Width and height count pixels, while stride counts samples per pixel, not bytes. Channels that
  // are not listed below are copied unchanged.
  int w, h, stride;
  std::vector<int> channels;
  bool wrap;
  // The callbacks may differ: one direction can pass on the raw sum and leave the whole division
  // to the other, as the float RGB layout does.
  std::function<double(double sum, int r)> horizontal;  // result stored in the temporary
  std::function<double(double sum, int r)> vertical;

  // For n = 5, index -1 becomes 4 when wrapping and 0 when clamping. The remainder of a negative
  // number is negative in C++, so n is added and the remainder taken again; this also holds for
  // indexes several widths away.
  int idx(int i, int n) const {
    if (wrap) return ((i % n) + n) % n;
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
  }

  void horizontalPass(const std::vector<T> &src, std::vector<T> &dst, int r) const {
    // The result is built in a copy, so src and dst may be the same vector, and later windows
    // never see samples already blurred in this pass.
    std::vector<T> out = src;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c : channels) {
          double s = 0;
          for (int i = -r; i <= r; ++i) s += src[((size_t)y * w + idx(x + i, w)) * stride + c];
          out[((size_t)y * w + x) * stride + c] = (T)horizontal(s, r);
        }
    dst = out;
  }

  void verticalPass(const std::vector<T> &src, std::vector<T> &dst, int r) const {
    std::vector<T> out = src;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c : channels) {
          double s = 0;
          // Here the row index goes through the edge rule and the column stays fixed.
          for (int i = -r; i <= r; ++i) s += src[((size_t)idx(y + i, h) * w + x) * stride + c];
          out[((size_t)y * w + x) * stride + c] = (T)vertical(s, r);
        }
    dst = out;
  }

  // Passes of the given radii (one horizontal and one vertical each); a
  // radius below 1 is skipped.
  std::vector<T> run(std::vector<T> img, const std::vector<int> &radii) const {
    for (int r : radii) {
      // Skipping matters for one-pixel-wide pictures, where the tests cut the radius to 0.
      if (r < 1) continue;
      horizontalPass(img, img, r);
      // Reads the horizontal result after its conversion to T, so an integer picture loses
      // precision twice per pass.
      verticalPass(img, img, r);
    }
    return img;
  }

  // All horizontal passes first, then all vertical ones (the ping-pong order).
  std::vector<T> runRowsThenColumns(std::vector<T> img, int r, int passes) const {
    // Does not skip small radii as run does, so a caller that expects no blur must pass 0 passes.
    // The order differs from run, and with truncation after each pass the two orders need not
    // agree.
    for (int p = 0; p < passes; ++p) horizontalPass(img, img, r);
    for (int p = 0; p < passes; ++p) verticalPass(img, img, r);
    return img;
  }
};

// Rounds down for negative sums too, like an arithmetic right shift: -3000 / 256 gives -12, where
// a cast would give -11.
double floorDiv256(double s) { return std::floor(s / 256.0); }
// 16-bit reciprocal: (floor(65536 / (2r + 1)) * (S >> 8)) >> 8.
double recip16(double s, int r) { return std::floor((double)(65536 / (2 * r + 1)) * floorDiv256(s) / 256.0); }
// 24-bit reciprocal with clamp.
double recip24(double s, int r) {
  // The dividend is 600 above 2^24, so the quotient errs upwards and flat areas do not darken. For
  // white at radius 1 it is 5592605, and 5592605 * 196605 / 2^24 gives 65537, which the clamp
  // brings back to 65535.
  const double v = std::floor((double)(16777816LL / (2 * r + 1)) * s / 16777216.0);
  return v > 65535 ? 65535 : v;
}

// The braces follow the field order of Naive: width, height, samples per pixel, blurred channels,
// edge rule, then the horizontal and the vertical normaliser.
Naive<short> signedPlane(int w, int h, bool wrap) { return {w, h, 1, {0}, wrap, recip16, recip16}; }
Naive<unsigned short> greyPlane(int w, int h, bool wrap) { return {w, h, 1, {0}, wrap, recip16, recip16}; }
Naive<unsigned short> rgb48(int w, int h) { return {w, h, 3, {0, 1, 2}, false, recip24, recip24}; }

std::vector<short> randomSigned(size_t n, unsigned seed) {
  auto u = prims_test::randomSamples(n, seed);
  std::vector<short> s(n);
  // Shifts 0..65535 to -32768..32767, so both signs are covered without overflow.
  for (size_t i = 0; i < n; ++i) s[i] = (short)((int)u[i] - 32768);
  return s;
}

// Builds the parameter block of the kernel-style members; the remaining entries are zero. The
// tests expect the radius to be shared out over the passes, so 9 with 2 passes means radius 4 in
// each.
MP_Params paramsOf(float radius, float passes) {
  MP_Params p{};
  p.p[0][0] = radius;
  p.p[1][0] = passes;
  return p;
}

class BlurTest : public PrimitivesTest {};

// Hand values of radius 1 over uniform planes. Each direction's 16-bit
// reciprocal takes 65535 to 65449 and 1000 to 938 (and -1000 to -1024), so a
// pass of both directions gives 65449 -> 65364 and 938 -> 853.
TEST_F(BlurTest, UniformPlanesAtHandValues) {
  const int w = 9, h = 7;
  // 21845 is 65536 / 3, and v * 3 is the window sum of a flat plane at radius 1. For 1000 this
  // gives 3000 >> 8 = 11, then 21845 * 11 >> 8 = 938.
  auto once = [](long long v) { return (21845 * (v * 3 >> 8)) >> 8; };
  ASSERT_EQ(once(65535), 65449);
  ASSERT_EQ(once(1000), 938);
  ASSERT_EQ(once(-1000), -1024);
  std::vector<unsigned short> grey((size_t)w * h, 65535);
  EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, w, h, grey.data(), grey.data(), 2, 2), MP_SUCCESS);
  for (auto v : grey) ASSERT_EQ(v, once(65449));
  grey.assign(grey.size(), 1000);
  std::vector<unsigned short> temp(grey.size());
  MP_MT_BlurUnsignedShortBufferKernelSizeTemp(1, 1, w, h, grey.data(), grey.data(), 2, 2, temp.data());
  for (auto v : grey) ASSERT_EQ(v, once(938));
  EXPECT_EQ(once(938), 853);
  std::vector<short> neg((size_t)w * h, -1000);
  EXPECT_EQ(MP_MT_BlurShortBuffer(1, 1, w, h, neg.data(), neg.data(), 2, 2), MP_SUCCESS);
  // The second direction changes nothing here: -1024 * 3 is exactly -12 * 256, so the same value
  // comes out again.
  for (auto v : neg) ASSERT_EQ(v, -1024);
  // The 24-bit reciprocal keeps full white at full white, whatever the radius.
  for (int r : {1, 2, 5, 30}) {
    std::vector<unsigned short> white((size_t)w * h * 3, 65535);
    EXPECT_EQ(MP_MT_BlurRGB48Buffer(r, 1, w, h, white.data(), white.data(), 6, 6), MP_SUCCESS);
    for (size_t i = 0; i < white.size(); ++i) ASSERT_EQ(white[i], 65535) << r << " @" << i;
  }
  // A flat float picture stays flat.
  std::vector<float> flat((size_t)w * h * 3, 0.25f);
  EXPECT_EQ(MP_MT_BlurFloatBuffer(6, 2, w, h, flat.data(), flat.data(), 12, 12), MP_SUCCESS);
  for (float v : flat) ASSERT_NEAR(v, 0.25f, 1e-5f);
  std::vector<float> plane((size_t)w * h, 3.5f);
  EXPECT_EQ(MP_BlurFloatPlane(4, 2, w, h, plane.data(), plane.data(), 4, 4), MP_SUCCESS);
  for (float v : plane) ASSERT_NEAR(v, 3.5f, 1e-5f);
}

// Each member against the naive reference on small random pictures,
// including radii of the width or more (cut to width - 1).
TEST_F(BlurTest, MembersMatchTheNaiveReference) {
  struct Size {
    int w, h;
  };
  // The sizes cover a picture higher than wide, one with a single column, where no radius is left,
  // and one with only 3 rows, where windows reach far beyond the height.
  for (const Size s : {Size{13, 9}, Size{5, 17}, Size{1, 4}, Size{64, 3}}) {
    const int w = s.w, h = s.h;
    // Only the width limits the radius, in both directions: 20 becomes 12 at width 13, 4 at width
    // 5 and 0 at width 1.
    const auto cut = [w](int r) { return std::min(r, w - 1); };
    SCOPED_TRACE(testing::Message() << w << "x" << h);

    // Signed planes: threaded, with temporary, kernel-style, wrapped.
    const auto sgn = randomSigned((size_t)w * h, 1);
    auto a = sgn;
    EXPECT_EQ(MP_MT_BlurShortBuffer(7, 2, w, h, a.data(), a.data(), 2, 2), MP_SUCCESS);
    // 7 shared over 2 passes gives radius 3 in each; the remainder is dropped.
    EXPECT_EQ(a, signedPlane(w, h, false).run(sgn, {cut(3), cut(3)}));
    a = sgn;
    std::vector<short> temp(a.size());
    EXPECT_EQ(MP_MT_BlurShortBufferTemp(20, 1, w, h, a.data(), a.data(), 2, 2, temp.data()), MP_SUCCESS);
    EXPECT_EQ(a, signedPlane(w, h, false).run(sgn, {cut(20)}));
    a = sgn;
    MP_Params p = paramsOf(9.0f, 2.0f);
    EXPECT_EQ(MP_BlurShortBuffer(w, h, a.data(), a.data(), 2, 2, &p), MP_SUCCESS);
    EXPECT_EQ(a, signedPlane(w, h, false).run(sgn, {cut(4), cut(4)}));
    a = sgn;
    EXPECT_EQ(MP_BlurShortBufferWrap(w, h, a.data(), a.data(), 2, 2, &p), MP_SUCCESS);
    EXPECT_EQ(a, signedPlane(w, h, true).run(sgn, {cut(4), cut(4)}));

    // Grey16 planes.
    const auto grey = prims_test::randomSamples((size_t)w * h, 2);
    auto g = grey;
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(10, 3, w, h, g.data(), g.data(), 2, 2), MP_SUCCESS);
    // The radii 4, 4 and 2 add up to the requested 10. The Temp member below gets 3, 3 and 3 from
    // the same arguments, so the two are not interchangeable.
    EXPECT_EQ(g, greyPlane(w, h, false).run(grey, {cut(4), cut(4), cut(2)}));
    g = grey;
    std::vector<unsigned short> gtemp(g.size());
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(10, 3, w, h, g.data(), g.data(), 2, 2, gtemp.data()),
              MP_SUCCESS);
    EXPECT_EQ(g, greyPlane(w, h, false).run(grey, {cut(3), cut(3), cut(3)}));
    g = grey;
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferPingPong(10, 3, w, h, g.data(), g.data(), 2, 2), MP_SUCCESS);
    // At width 1 the radius would be 0, and recip16 at radius 0 still drops the low byte (1000
    // becomes 768). Asking for 0 passes makes the reference return the picture unchanged.
    EXPECT_EQ(g, greyPlane(w, h, false).runRowsThenColumns(grey, cut(3), w > 1 ? 3 : 0));
    g = grey;
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferPingPong(9, 2, w, h, g.data(), g.data(), 2, 2), MP_SUCCESS);
    EXPECT_EQ(g, greyPlane(w, h, false).runRowsThenColumns(grey, cut(4), w > 1 ? 2 : 0));
    g = grey;
    p = paramsOf(10.0f, 3.0f);
    EXPECT_EQ(MP_BlurGrey16WrapSteps(w, h, g.data(), g.data(), 2, 2, &p), MP_SUCCESS);
    EXPECT_EQ(g, greyPlane(w, h, true).run(grey, {cut(3), cut(3), cut(3)}));
    g = grey;
    p = paramsOf(5.0f, 2.0f);
    EXPECT_EQ(MP_BlurGrey16WrapSteps(w, h, g.data(), g.data(), 2, 2, &p), MP_SUCCESS);
    // 5 over 2 passes is split into 3 and 2, whereas 10 over 3 passes above gives 3, 3 and 3.
    EXPECT_EQ(g, greyPlane(w, h, true).run(grey, {cut(3), cut(2)}));

    // RGB48: later passes read the destination; source untouched.
    const auto rgb = prims_test::randomSamples((size_t)w * h * 3, 3);
    auto src = rgb;
    std::vector<unsigned short> dst(rgb.size(), 0);
    EXPECT_EQ(MP_MT_BlurRGB48Buffer(8, 2, w, h, src.data(), dst.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(dst, rgb48(w, h).run(rgb, {cut(4), cut(4)}));
    EXPECT_EQ(src, rgb);
    std::vector<unsigned short> rtemp(rgb.size());
    dst.assign(rgb.size(), 0);
    EXPECT_EQ(MP_MT_BlurRGB48BufferTemp(3, 1, w, h, src.data(), dst.data(), 6, 6, rtemp.data()), MP_SUCCESS);
    EXPECT_EQ(dst, rgb48(w, h).run(rgb, {cut(3)}));

    // Float planes: 1 / (2r + 1) per direction, negatives become 0.
    std::vector<float> fp((size_t)w * h);
    // The values run from -20 to about 45.5, so the handling of negative results is exercised.
    for (size_t i = 0; i < fp.size(); ++i) fp[i] = (float)grey[i] / 1000.0f - 20.0f;
    auto f = fp;
    EXPECT_EQ(MP_BlurFloatPlane(4, 2, w, h, f.data(), f.data(), 4, 4), MP_SUCCESS);
    // Only the vertical direction cuts negatives to 0. The horizontal result keeps its sign,
    // because negative samples must still lower the vertical sum.
    Naive<float> nf{w, h, 1, {0}, false, [](double s, int r) { return s / (2 * r + 1); },
                    [](double s, int r) { return std::max(0.0, s / (2 * r + 1)); }};
    const auto fref = nf.run(fp, {cut(2), cut(2)});
    for (size_t i = 0; i < f.size(); ++i) ASSERT_NEAR(f[i], fref[i], 1e-3f) << i;

    std::vector<float> frgb((size_t)w * h * 3);
    for (size_t i = 0; i < frgb.size(); ++i) frgb[i] = (float)rgb[i] / 65535.0f;
    auto fr = frgb;
    EXPECT_EQ(MP_MT_BlurFloatBuffer(3, 1, w, h, fr.data(), fr.data(), 12, 12), MP_SUCCESS);
    // The horizontal direction stores the plain sum and the vertical one divides by the whole
    // window area, 7 * 7 = 49 at radius 3.
    Naive<float> nr{w, h, 3, {0, 1, 2}, false, [](double s, int) { return s; },
                    [](double s, int r) { return s / ((2 * r + 1) * (2 * r + 1)); }};
    const auto rref = nr.run(frgb, {cut(3)});
    for (size_t i = 0; i < fr.size(); ++i) ASSERT_NEAR(fr[i], rref[i], 1e-4f) << i;
  }
}

// Wrapped edges: the first column's result includes the last columns and the
// first row's result the last rows; repeated edges do not.
TEST_F(BlurTest, WrappedEdgesReachAcrossThePicture) {
  const int w = 10, h = 8;
  std::vector<unsigned short> img((size_t)w * h, 0);
  for (int y = 0; y < h; ++y) img[(size_t)y * w + (w - 1)] = 30000;  // last column bright
  auto wrapped = img;
  MP_Params p = paramsOf(1.0f, 1.0f);
  MP_BlurGrey16WrapSteps(w, h, wrapped.data(), wrapped.data(), 2, 2, &p);
  // With radius 1, column 0 reads columns 9, 0 and 1 when wrapped, so the bright column
  // contributes. When clamped it reads 0, 0 and 1, which are all black.
  EXPECT_GT(wrapped[(size_t)3 * w], 0);
  auto clamped = img;
  MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, w, h, clamped.data(), clamped.data(), 2, 2);
  EXPECT_EQ(clamped[(size_t)3 * w], 0);

  std::vector<short> rows((size_t)w * h, 0);
  for (int x = 0; x < w; ++x) rows[(size_t)(h - 1) * w + x] = 20000;  // last row bright
  MP_BlurShortBufferWrap(w, h, rows.data(), rows.data(), 2, 2, &p);
  EXPECT_GT(rows[4], 0);
  // Row 3 reads only rows 2 to 4, so the bright row 7 must not reach it in either direction.
  EXPECT_EQ(rows[(size_t)3 * w + 4], 0);
}

// The rounded signed members keep small values of either sign at their
// mean, match the naive reference with a rounded mean, and the wrapped one
// reaches across both edges.
TEST_F(BlurTest, RoundedSignedMembersKeepTheMean) {
  const int w = 12, h = 9;
  // The truncating rule of recip16 would turn a flat -1 into -86 in a single direction; the
  // rounded members must return each value exactly, including both ends of the range.
  for (short v : {short(-1), short(0), short(1), short(-1000), short(1000), short(-32768), short(32767)}) {
    SCOPED_TRACE(v);
    std::vector<short> flat((size_t)w * h, v);
    EXPECT_EQ(MP_MT_BlurShortBufferRounded(4, 2, w, h, flat.data(), flat.data()), MP_SUCCESS);
    for (short s : flat) ASSERT_EQ(s, v);
    MP_Params p = paramsOf(3.0f, 1.0f);
    EXPECT_EQ(MP_BlurShortBufferWrapRounded(w, h, flat.data(), flat.data(), &p), MP_SUCCESS);
    for (short s : flat) ASSERT_EQ(s, v);
  }
  // Rounds to the nearest integer, the same way for both signs: a sum of -13 over 5 samples is
  // -2.6 and becomes -3. The window count is odd, so an exact half cannot occur.
  auto rounded = [](double s, int r) {
    const double m = s / (2 * r + 1);
    return m >= 0 ? std::floor(m + 0.5) : -std::floor(-m + 0.5);
  };
  for (bool wrap : {false, true}) {
    SCOPED_TRACE(wrap ? "wrapped" : "clamped");
    const Naive<short> naive{w, h, 1, {0}, wrap, rounded, rounded};
    auto img = randomSigned((size_t)w * h, 11);
    for (auto &s : img) s = (short)(s / 16);
    const auto expected = naive.run(img, {2, 2});
    if (wrap) {
      MP_Params p = paramsOf(4.0f, 2.0f);
      EXPECT_EQ(MP_BlurShortBufferWrapRounded(w, h, img.data(), img.data(), &p), MP_SUCCESS);
    } else {
      EXPECT_EQ(MP_MT_BlurShortBufferRounded(4, 2, w, h, img.data(), img.data()), MP_SUCCESS);
    }
    EXPECT_EQ(img, expected);
  }
  // Noise of -1 and 0 stays within -1..0.
  std::vector<short> noise((size_t)w * h);
  // Every third sample is -1, and since the width 12 is a multiple of 3 this forms vertical
  // stripes. An inner window holds one of them, so its mean of -1/3 becomes 0; column 0 repeats
  // its edge, and its mean of -2/3 becomes -1.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = (short)-(int)((i * 7) % 3 == 0);
  EXPECT_EQ(MP_MT_BlurShortBufferRounded(1, 1, w, h, noise.data(), noise.data()), MP_SUCCESS);
  for (short s : noise) ASSERT_TRUE(s == -1 || s == 0);
}

TEST_F(BlurTest, TooSmallRadiusLeavesThePictureOrCopiesIt) {
  const int w = 6, h = 5;
  const auto grey = prims_test::randomSamples((size_t)w * h, 4);
  auto g = grey;
  // 2 shared over 3 passes leaves radius 0, which counts as success without any blur. The two
  // signed calls below reach the same case with 1 over 2 and 2 over 3.
  EXPECT_EQ(MP_MT_BlurUnsignedShortBufferPingPong(2, 3, w, h, g.data(), g.data(), 2, 2), MP_SUCCESS);
  EXPECT_EQ(g, grey);
  std::vector<short> s(grey.begin(), grey.end());
  const auto s0 = s;
  EXPECT_EQ(MP_MT_BlurShortBuffer(1, 2, w, h, s.data(), s.data(), 2, 2), MP_SUCCESS);
  EXPECT_EQ(s, s0);
  MP_Params p = paramsOf(2.0f, 3.0f);
  EXPECT_EQ(MP_BlurShortBuffer(w, h, s.data(), s.data(), 2, 2, &p), MP_SUCCESS);
  EXPECT_EQ(s, s0);

  // The RGB48 pair copies the source into the destination.
  const auto rgb = prims_test::randomSamples((size_t)w * h * 3, 5);
  std::vector<unsigned short> dst(rgb.size(), 0);
  // With separate buffers the caller expects a complete picture in the destination even when
  // nothing is blurred. The cast only suits the parameter type; rgb is const, so the call must not
  // write to it.
  EXPECT_EQ(MP_MT_BlurRGB48Buffer(2, 3, w, h, const_cast<unsigned short *>(rgb.data()), dst.data(), 6, 6),
            MP_SUCCESS);
  EXPECT_EQ(dst, rgb);
  dst.assign(rgb.size(), 0);
  EXPECT_EQ(MP_MT_BlurRGB48Horizontal(0, w, h, const_cast<unsigned short *>(rgb.data()), dst.data()), MP_SUCCESS);
  EXPECT_EQ(dst, rgb);
  // A one-pixel-wide picture allows no radius at all.
  std::vector<unsigned short> column(h * 3, 0);
  // Width 1 cuts the requested 8 to 0, so the first h pixels of rgb are copied as they are.
  EXPECT_EQ(MP_MT_BlurRGB48Buffer(8, 1, 1, h, const_cast<unsigned short *>(rgb.data()), column.data(), 6, 6),
            MP_SUCCESS);
  EXPECT_TRUE(std::equal(column.begin(), column.end(), rgb.begin()));
}

TEST_F(BlurTest, OneDirectionPassesAndOuterChannels) {
  const int w = 11, h = 7;
  const auto rgb = prims_test::randomSamples((size_t)w * h * 3, 6);
  // Horizontal then vertical equals one full pass; in place as well.
  std::vector<unsigned short> mid(rgb.size()), out(rgb.size());
  auto src = rgb;
  // The single-direction members take the radius itself, with no pass count to share it over.
  EXPECT_EQ(MP_MT_BlurRGB48Horizontal(2, w, h, src.data(), mid.data()), MP_SUCCESS);
  EXPECT_EQ(MP_MT_BlurRGB48Vertical(2, w, h, mid.data(), out.data()), MP_SUCCESS);
  const auto ref = rgb48(w, h).run(rgb, {2});
  EXPECT_EQ(out, ref);
  auto inPlace = rgb;
  MP_MT_BlurRGB48Horizontal(2, w, h, inPlace.data(), inPlace.data());
  MP_MT_BlurRGB48Vertical(2, w, h, inPlace.data(), inPlace.data());
  EXPECT_EQ(inPlace, ref);

  // Outer channels: first and third blurred with the 16-bit reciprocal, the
  // middle component exactly as it was.
  auto outer = rgb;
  EXPECT_EQ(MP_MT_BlurRGB48OuterChannels(6, 2, w, h, outer.data(), outer.data(), 6, 6), MP_SUCCESS);
  // Leaving channel 1 out of the list makes the reference copy it, and 6 over 2 passes gives the
  // radii 3 and 3.
  Naive<unsigned short> nref{w, h, 3, {0, 2}, false, recip16, recip16};
  const auto oref = nref.run(rgb, {3, 3});
  for (size_t i = 0; i < outer.size(); i += 3) {
    ASSERT_EQ(outer[i], oref[i]);
    ASSERT_EQ(outer[i + 1], rgb[i + 1]);
    ASSERT_EQ(outer[i + 2], oref[i + 2]);
  }
}

TEST_F(BlurTest, BadArguments) {
  // 60 samples are enough for a 4 x 5 picture with three channels, and more than enough for the
  // single-channel calls.
  std::vector<unsigned short> img(60, 1234);
  const auto before = img;
  EXPECT_EQ(MP_MT_BlurRGB48Buffer(2, 1, 0, 5, img.data(), img.data(), 6, 6), MP_BLUR_BADSIZE);
  // The temporary is null as well, so this also fixes the order of the checks: a bad size is
  // reported before a missing buffer. With a valid size, the same null gives MP_OUTOFMEMORY below.
  EXPECT_EQ(MP_MT_BlurRGB48BufferTemp(2, 1, 4, -1, img.data(), img.data(), 6, 6, nullptr), MP_BLUR_BADSIZE);
  EXPECT_EQ(MP_MT_BlurRGB48Horizontal(2, 0, 5, img.data(), img.data()), MP_BLUR_BADSIZE);
  EXPECT_EQ(MP_MT_BlurRGB48Vertical(2, 4, 0, img.data(), img.data()), MP_BLUR_BADSIZE);
  EXPECT_EQ(MP_MT_BlurRGB48BufferTemp(2, 1, 4, 5, img.data(), img.data(), 6, 6, nullptr), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_MT_BlurShortBufferTemp(2, 1, 4, 5, img.data(), img.data(), 2, 2, nullptr), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(2, 1, 4, 5, img.data(), img.data(), 2, 2, nullptr),
            MP_OUTOFMEMORY);
  EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(2, 1, 4, 5, nullptr, img.data(), 2, 2), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_BlurRGB48Buffer(2, 1, 4, 5, img.data(), nullptr, 6, 6), MP_ZEROPOINTER);
  EXPECT_EQ(MP_BlurShortBuffer(4, 5, img.data(), img.data(), 2, 2, nullptr), MP_ZEROPOINTER);
  // Pass counts that are zero, negative or not numbers do nothing.
  MP_Params p = paramsOf(5.0f, 0.0f);
  EXPECT_EQ(MP_BlurShortBuffer(4, 5, img.data(), img.data(), 2, 2, &p), MP_SUCCESS);
  // Here the radius is NaN while the pass count is valid. Converting NaN to an integer is
  // undefined in C++, so it has to be caught while it is still a float.
  p = paramsOf(NAN, 2.0f);
  EXPECT_EQ(MP_BlurGrey16WrapSteps(4, 5, img.data(), img.data(), 2, 2, &p), MP_SUCCESS);
  EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(5, 0, 4, 5, img.data(), img.data(), 2, 2), MP_SUCCESS);
  EXPECT_EQ(MP_MT_BlurUnsignedShortBufferPingPong(5, -1, 4, 5, img.data(), img.data(), 2, 2), MP_SUCCESS);
  EXPECT_EQ(img, before);
}

#if !defined(__SANITIZE_ADDRESS__)
// A working buffer that cannot be had gives MP_OUTOFMEMORY before anything is
// written. The claimed sizes are absurd; the small buffers are never touched.
// (Not under AddressSanitizer, whose allocator stops on such requests.)
TEST_F(BlurTest, FailedAllocationLeavesTheDestinationUntouched) {
  std::vector<unsigned short> img(64, 321);
  const auto before = img;
  // At 2^30 an RGB48 picture needs 6 * 2^60 bytes, which fits in 64 bits but in no memory. At 2^31
  // - 1 it needs about 2.8e19, more than 2^64, so a byte count that wrapped round could look like
  // a size that can be had.
  for (int side : {1 << 30, 0x7FFFFFFF}) {
    EXPECT_EQ(MP_MT_BlurRGB48Buffer(4, 2, side, side, img.data(), img.data(), 6, 6), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(4, 2, side, side, img.data(), img.data(), 2, 2),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferPingPong(4, 2, side, side, img.data(), img.data(), 2, 2), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurFloatBuffer(4, 2, side, side, img.data(), img.data(), 12, 12), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurRGB48Horizontal(4, side, side, img.data(), img.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_TwirlImage(side, side, img.data(), img.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_OUTOFMEMORY);
  }
  EXPECT_EQ(img, before);
}
#endif

}  // namespace
