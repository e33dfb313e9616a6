#include "tests/engine/primitives/primitives_test_base.h"

#include "engine/primitives/bilinear_taps.h"

#include <cmath>
#include <functional>

namespace {

using Image16 = std::vector<unsigned short>;

// A w x h RGB48 image whose every channel holds value(x, y).
Image16 makeImage(int w, int h, const std::function<int(int, int)> &value) {
  Image16 img((size_t)w * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) img[((size_t)y * w + x) * 3 + c] = (unsigned short)value(x, y);
  return img;
}

class BilinearTest : public PrimitivesTest {};

// Every fraction-weight member at x = 2.5 between 1000 and 2000 gives 1500.
TEST_F(BilinearTest, HalfwayBetweenTwoPixelsInEveryFractionMember) {
  const int w = 6, h = 2;
  const Image16 img = makeImage(w, h, [](int x, int) { return x == 2 ? 1000 : (x == 3 ? 2000 : 0); });
  const unsigned short *p = img.data();
  const float x = 2.5f, y = 0.0f;
  int a = 0, b = 0, c = 0;
  unsigned short s1 = 0, s2 = 0, s3 = 0;
  float f[3];

  struct Case {
    const char *name;
    std::function<int()> fetch;
  };
  const Case cases[] = {
      {"16IntUClamp", [&] { MP_getBilinearPixel16IntUClamp(x, y, w, h, p, &a, &b, &c); return a; }},
      {"16Int", [&] { MP_getBilinearPixel16Int(x, y, w, h, p, &a, &b, &c); return c; }},
      {"16IntAdd", [&] { a = b = c = 0; MP_getBilinearPixel16IntAdd(x, y, w, h, p, &a, &b, &c); return b; }},
      {"16Short", [&] { MP_getBilinearPixel16Short(x, y, w, h, p, &s1, &s2, &s3); return (int)s3; }},
      {"16RG", [&] { MP_getBilinearPixel16RG(x, y, w, h, p, &s1, &s2); return (int)s2; }},
      {"16GInt", [&] { return MP_getBilinearPixel16GInt(x, y, w, h, p); }},
      {"16", [&] { return (int)std::lround(MP_getBilinearPixel16(f, x, y, w, h, p)[1] * 65535.0f); }},
      {"16R", [&] { return (int)std::lround(MP_getBilinearPixel16R(x, y, w, h, p) * 65535.0f); }},
      {"16G", [&] { return (int)std::lround(MP_getBilinearPixel16G(x, y, w, h, p) * 65535.0f); }},
      {"16B", [&] { return (int)std::lround(MP_getBilinearPixel16B(x, y, w, h, p) * 65535.0f); }},
      {"16Wrap", [&] { return (int)std::lround(MP_getBilinearPixel16Wrap(f, x, y, w, h, p)[2] * 65535.0f); }},
      {"16WrapInt", [&] { MP_getBilinearPixel16WrapInt(x, y, w, h, p, &a, &b, &c); return a; }},
      {"16WrapG", [&] { return (int)std::lround(MP_getBilinearPixel16WrapG(x, y, w, h, p) * 65535.0f); }},
  };
  for (const Case &cs : cases) EXPECT_EQ(cs.fetch(), 1500) << cs.name;

  // The same position in an 8-bit image of 100 and 200 gives 150 in 16-bit units.
  std::vector<unsigned char> img8((size_t)w * h * 3, 0);
  for (int yy = 0; yy < h; ++yy)
    for (int ch = 0; ch < 3; ++ch) {
      img8[((size_t)yy * w + 2) * 3 + ch] = 100;
      img8[((size_t)yy * w + 3) * 3 + ch] = 200;
    }
  const unsigned char *q = img8.data();
  EXPECT_EQ(MP_getBilinearPixel8GInt(x, y, w, h, q), 150 * 256);
  EXPECT_EQ(MP_getBilinearPixel8WrapGInt(x, y, w, h, q), 150 * 256);
  EXPECT_FLOAT_EQ(MP_getBilinearPixel8(f, x, y, w, h, q)[0], 38400.0f * (1.0f / 65535.0f));
  EXPECT_FLOAT_EQ(MP_getBilinearPixel8RG(f, x, y, w, h, q)[1], 38400.0f * (1.0f / 65535.0f));
  EXPECT_FLOAT_EQ(MP_getBilinearPixel8Wrap(f, x, y, w, h, q)[2], 38400.0f * (1.0f / 65535.0f));
  EXPECT_FLOAT_EQ(MP_getBilinearPixel8WrapG(x, y, w, h, q), 38400.0f * (1.0f / 65535.0f));
}

TEST_F(BilinearTest, ClampedEdgesAndFullEightBitValue) {
  const int w = 5, h = 3;
  const Image16 img = makeImage(w, h, [](int x, int y) { return 100 * x + 1000 * y + 7; });
  int a, b, c;
  // Past the last column both neighbours are the last column, whatever the weight.
  MP_getBilinearPixel16Int((float)(w - 1) + 0.7f, 1.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 100 * (w - 1) + 1000 + 7);
  MP_getBilinearPixel16Int(1.0f, (float)(h - 1) + 0.7f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 100 + 1000 * (h - 1) + 7);
  // Exact pixel positions return the pixel.
  MP_getBilinearPixel16Int(3.0f, 2.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(b, 300 + 2000 + 7);

  // x = -0.5: left 0, right 1 and a negative weight, which extrapolates
  // beyond pixel 0 (callers stay at 0 or more).
  MP_getBilinearPixel16Int(-0.5f, 0.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 7 - 50);

  // An 8-bit channel of 255 is 65280 in 16-bit units, 0.99611 as a float.
  const std::vector<unsigned char> white((size_t)w * h * 3, 255);
  float f[3];
  EXPECT_EQ(MP_getBilinearPixel8GInt(1.3f, 1.6f, w, h, white.data()), 65280);
  EXPECT_NEAR(MP_getBilinearPixel8(f, 1.3f, 1.6f, w, h, white.data())[0], 0.99611f, 1e-5f);
  EXPECT_NEAR(MP_getBilinearPixel8WrapG(-7.3f, 11.6f, w, h, white.data()), 0.99611f, 1e-5f);
}

TEST_F(BilinearTest, UnsignedClampSendsOutsideIndicesToTheLastPixel) {
  const int w = 4, h = 3;
  const Image16 img = makeImage(w, h, [](int x, int y) { return 10 * x + 100 * y; });
  int a, b, c;
  MP_getNearestPixel16IntUClamp(-1.0f, 1.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 10 * (w - 1) + 100);
  MP_getNearestPixel16IntUClamp(2.9f, 7.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 20 + 100 * (h - 1));
  MP_getBilinearPixel16IntUClamp(1.5f, 0.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 15);
}

// The compare view's fetches, with its coordinates of 0 up to the size: the
// pixel at the size reads the last column (row), bilinear reads the last
// column and row past the edge.
TEST_F(BilinearTest, CompareViewFetchesStayInsideThePicture) {
  const int w = 4, h = 3;
  const Image16 img = makeImage(w, h, [](int x, int y) { return 10 * x + 100 * y; });
  int a, b, c;
  MP_getNearestPixel16IntUClamp(0.0f, 1.9f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 100);
  MP_getNearestPixel16IntUClamp(4.0f, 3.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 30 + 200);
  MP_getBilinearPixel16IntUClamp(1.5f, 0.5f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 65);
  MP_getBilinearPixel16IntUClamp(3.5f, 2.5f, w, h, img.data(), &a, &b, &c);  // past the last pixel
  EXPECT_EQ(a, 230);
  EXPECT_EQ(c, 230);
}

// Wrapped reads continue past the edges: x = -0.25 reads columns 99 and 0
// with weight 12288, x = 99.5 reads 99 and 0 with weight 8192.
TEST_F(BilinearTest, WrappedFetchContinuesAcrossEdges) {
  const int w = 100, h = 2;
  const Image16 img = makeImage(w, h, [](int x, int) { return x == 0 ? 16384 : 0; });
  int a, b, c;
  MP_getBilinearPixel16WrapInt(-0.25f, 0.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 12288);
  MP_getBilinearPixel16WrapInt(99.5f, 0.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 8192);
  // Rows wrap too: y = -0.5 blends the last row with the first.
  const Image16 rows = makeImage(4, 4, [](int, int y) { return y == 0 ? 16384 : 0; });
  MP_getBilinearPixel16WrapInt(1.0f, -0.5f, 4, 4, rows.data(), &a, &b, &c);
  EXPECT_EQ(a, 8192);

  // One period further gives the same value; inside the image wrapped and
  // clamped fetches agree.
  const Image16 ramp = makeImage(7, 5, [](int x, int y) { return 500 * x + 3000 * y; });
  int d, e, g;
  for (float x : {0.25f, 2.5f, 5.75f}) {
    for (float y : {0.5f, 3.125f}) {
      MP_getBilinearPixel16WrapInt(x, y, 7, 5, ramp.data(), &a, &b, &c);
      MP_getBilinearPixel16WrapInt(x + 7.0f, y - 5.0f, 7, 5, ramp.data(), &d, &e, &g);
      EXPECT_EQ(a, d) << x << "," << y;
      MP_getBilinearPixel16Int(x, y, 7, 5, ramp.data(), &d, &e, &g);
      EXPECT_EQ(a, d) << x << "," << y;
    }
  }
}

// Far and non-finite coordinates end quickly; non-finite ones read pixel 0.
TEST_F(BilinearTest, WrappedFetchSurvivesHugeAndNonFiniteCoordinates) {
  const int w = 100, h = 50;
  const Image16 img = makeImage(w, h, [](int x, int y) { return 1 + x + 100 * y; });
  const std::vector<unsigned char> img8((size_t)w * h * 3, 9);
  const float inf = INFINITY, nan = NAN;
  int a, b, c;
  float f[3];
  for (float v : {nan, inf, -inf}) {
    MP_getBilinearPixel16WrapInt(v, 3.0f, w, h, img.data(), &a, &b, &c);
    EXPECT_EQ(a, 1) << v;
    MP_getBilinearPixel16WrapInt(3.0f, v, w, h, img.data(), &a, &b, &c);
    EXPECT_EQ(a, 1) << v;
    EXPECT_FLOAT_EQ(MP_getBilinearPixel16Wrap(f, v, v, w, h, img.data())[0], 1.0f / 65535.0f);
    EXPECT_EQ(MP_getBilinearPixel8WrapGInt(v, 1.0f, w, h, img8.data()), 9 * 256);
  }
  // 1e7 and -1e30 are whole multiples of the width: column 0.
  MP_getBilinearPixel16WrapInt(1.0e7f, 0.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 1);
  MP_getBilinearPixel16WrapInt(-1.0e30f, 0.0f, w, h, img.data(), &a, &b, &c);
  EXPECT_GE(a, 1);
  EXPECT_LE(a, 100);
  EXPECT_FLOAT_EQ(MP_getBilinearPixel16WrapG(3.0e38f, -3.0e38f, w, h, img.data()) * 65535.0f,
                  MP_getBilinearPixel16WrapG(std::fmod(3.0e38f, 100.0f), std::fmod(-3.0e38f, 50.0f) + 50.0f, w, h,
                                             img.data()) *
                      65535.0f);

  MP_WrapBytesSum sum{};
  MP_getBilinearPixel8WrapBytes(nan, 1.0e20f, w, h, img8.data(), img8.data(), &sum);
  EXPECT_EQ(sum.a1, 9 * 256);
  EXPECT_EQ(sum.b3, 9 * 256);
  // No pixels: nothing to read, zero result.
  EXPECT_EQ(MP_getBilinearPixel16WrapG(1.0f, 1.0f, 0, h, img.data()), 0.0f);
}

TEST_F(BilinearTest, WrapBytesAddsFiveChannelsOfTwoImages) {
  const int w = 4, h = 2;
  std::vector<unsigned char> first((size_t)w * h * 3), second((size_t)w * h * 3);
  for (size_t i = 0; i < first.size(); ++i) {
    first[i] = (unsigned char)(10 + i % 3);
    second[i] = (unsigned char)(20 + i % 3);
  }
  // Column 3 of the first image brighter: x = 3.5 blends it with column 0.
  for (int y = 0; y < h; ++y) first[((size_t)y * w + 3) * 3] = 110;
  MP_WrapBytesSum sum{1, 2, 3, 4, 5};
  MP_getBilinearPixel8WrapBytes(3.5f, 0.0f, w, h, first.data(), second.data(), &sum);
  EXPECT_EQ(sum.a1, 1 + 60 * 256);
  EXPECT_EQ(sum.a2, 2 + 11 * 256);
  EXPECT_EQ(sum.a3, 3 + 12 * 256);
  EXPECT_EQ(sum.b1, 4 + 20 * 256);
  EXPECT_EQ(sum.b3, 5 + 22 * 256);
}

TEST_F(BilinearTest, IntAddTwiceDoublesTheTotals) {
  const Image16 img = makeImage(5, 5, [](int x, int y) { return 1000 * x + 77 * y; });
  int a = 0, b = 0, c = 0;
  MP_getBilinearPixel16IntAdd(1.25f, 2.5f, 5, 5, img.data(), &a, &b, &c);
  const int once = a;
  MP_getBilinearPixel16IntAdd(1.25f, 2.5f, 5, 5, img.data(), &a, &b, &c);
  EXPECT_EQ(a, 2 * once);
  EXPECT_EQ(b, 2 * once);
  EXPECT_EQ(once, 1250 + (77 * 5) / 2);
}

// Inside the picture IntB adds what IntAdd adds; a position outside is held
// to the edge first, so it fetches the edge pixel instead of extrapolating
// with a negative fraction.
TEST_F(BilinearTest, IntBAddsTheColourAndHoldsOutsidePositionsToTheEdge) {
  const Image16 img = makeImage(5, 4, [](int x, int y) { return 1000 * x + 77 * y + 500; });
  struct Case {
    float x, y;
    int expected;
  };
  const Case cases[] = {{1.25f, 2.5f, 1250 + 77 * 5 / 2 + 500}, {-0.5f, 1.0f, 77 + 500}, {-3.0f, -2.0f, 500},
                        {7.5f, 3.0f, 4000 + 231 + 500},      {2.0f, 9.0f, 2000 + 231 + 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x * 100 + c.y);
    int a = 1, b = 2, d = 3;
    MP_getBilinearPixel16IntB(c.x, c.y, 5, 4, img.data(), &a, &b, &d);
    EXPECT_EQ(a, 1 + c.expected);
    EXPECT_EQ(b, 2 + c.expected);
    EXPECT_EQ(d, 3 + c.expected);
  }
  int a = 0, b = 0, d = 0, a2 = 0, b2 = 0, d2 = 0;
  MP_getBilinearPixel16IntB(3.7f, 0.2f, 5, 4, img.data(), &a, &b, &d);
  MP_getBilinearPixel16IntAdd(3.7f, 0.2f, 5, 4, img.data(), &a2, &b2, &d2);
  EXPECT_EQ(a, a2);
}

// The linear zoom table: a fraction of 0.5 uses entry 127 (8159), a fraction
// just above 128/255 entry 128 (8224).
TEST_F(BilinearTest, ZoomMembersTakeTheirWeightsFromTheTable) {
  const int w = 3, h = 2;
  const Image16 img = makeImage(w, h, [](int x, int) { return x == 1 ? 16384 : 0; });
  MP_Pixel16 px{};
  MP_getBilinearPixel16Zoom(0.5f, 0.0f, w, h, img.data(), &px);
  EXPECT_EQ(px.c1, 8159);
  MP_getBilinearPixel16Zoom(0.502f, 0.0f, w, h, img.data(), &px);
  EXPECT_EQ(px.c2, 8224);
  MP_getBilinearPixel16Zoom(1.0f, 0.0f, w, h, img.data(), &px);
  EXPECT_EQ(px.c3, 16384);
}

// Every row sampler agrees with the zoom fetch pixel by pixel; the inside
// variants leave pixels with an outside column as they were. The row
// samplers advance x by dx per pixel, the column table places column i at
// x0 + i * dx.
TEST_F(BilinearTest, RowSamplersMatchTheZoomFetch) {
  const int w = 12, h = 6;
  const Image16 img = prims_test::randomSamples((size_t)w * h * 3, 5);
  const float y = 2.3f;
  struct Expected {
    Image16 pixels;
    std::vector<bool> inside;
    bool allInside = true;
  };
  auto expect = [&](const std::vector<float> &xs) {
    Expected e;
    e.pixels.resize((size_t)w * 3);
    for (int i = 0; i < w; ++i) {
      MP_Pixel16 px;
      MP_getBilinearPixel16Zoom(xs[i], y, w, h, img.data(), &px);
      e.pixels[i * 3] = px.c1;
      e.pixels[i * 3 + 1] = px.c2;
      e.pixels[i * 3 + 2] = px.c3;
      e.inside.push_back((int)xs[i] >= 0 && (int)xs[i] < w);
      e.allInside = e.allInside && e.inside.back();
    }
    return e;
  };
  auto checkInside = [&](const Image16 &row, const Expected &e, const char *what) {
    for (int i = 0; i < w; ++i)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(row[i * 3 + c], e.inside[i] ? e.pixels[i * 3 + c] : 4242) << what << i;
  };
  struct Setup {
    float x0, dx;
  };
  for (const Setup s : {Setup{0.0f, 0.9f}, Setup{-2.5f, 1.1f}, Setup{3.2f, 0.75f}}) {
    std::vector<float> stepped, placed;
    float x = s.x0;
    for (int i = 0; i < w; ++i, x += s.dx) {
      stepped.push_back(x);
      placed.push_back(s.x0 + (float)i * s.dx);
    }
    const Expected byStep = expect(stepped);
    const Expected byPlace = expect(placed);

    Image16 row((size_t)w * 3, 4242);
    MP_getBilinearRow16Zoom(s.x0, s.dx, y, w, h, img.data(), row.data());
    EXPECT_EQ(row, byStep.pixels);
    Image16 rowInside((size_t)w * 3, 4242);
    MP_getBilinearRow16ZoomInside(s.x0, s.dx, y, w, h, img.data(), rowInside.data());
    checkInside(rowInside, byStep, "inside ");

    std::vector<int> table((size_t)w * 4, -1);
    MP_calcBilinearRowTable(s.x0, s.dx, w, table.data());
    for (int i = 0; i < w; ++i) EXPECT_EQ(table[i * 4 + 3], byPlace.inside[i] ? 1 : 0) << i;
    Image16 rowTableInside((size_t)w * 3, 4242);
    MP_getBilinearRow16ZoomTableInside(0.0f, 0.0f, y, w, h, img.data(), rowTableInside.data(), table.data());
    checkInside(rowTableInside, byPlace, "table inside ");
    if (byPlace.allInside) {
      Image16 rowTable((size_t)w * 3, 4242);
      MP_getBilinearRow16ZoomTable(0.0f, 0.0f, y, w, h, img.data(), rowTable.data(), table.data());
      EXPECT_EQ(rowTable, byPlace.pixels);
    }
  }
}

}  // namespace
