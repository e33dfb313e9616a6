// The intensity, gradient-luminance, constant-gradient, sigmoid and
// mean-gradient operators, run by name through the CPU dispatcher.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/tonemap/tm_test_support.h"

using namespace tmtest;

namespace {

// Expected output channel on a uniform picture (dist = 0, delta = 0, m = l0)
// from the operator's rule reduced by hand, followed by damping, mask 1 and
// the 16-bit store.
float expectedUniform(const std::string& kernel, float c0, float l0, float S, float lum) {
  float ce = 0.0f;
  if (kernel == "MP_calcPixelTMintense") {
    const float q = l0 == 0.0f ? 0.0f : (0.4f * S + 0.1f) * 1.5f / l0;
    ce = std::pow(c0 * q, 1.5f - l0);
  } else if (kernel == "MP_calcPixelTMgradlum") {
    ce = c0 * (1.0f - 0.99f * S + 0.75f * 0.99f * S / (l0 + 0.01f));
  } else if (kernel == "MP_calcPixelTMconstgradlum") {
    ce = c0 * (1.0f - S + 0.75f * S / (l0 + 0.01f));
  } else if (kernel == "MP_calcPixelTMsigmoid") {
    const float len = std::sqrt(3.0f * c0 * c0 + 0.001f);
    const float L = std::log2(1.0f + l0);
    ce = c0 * (1.0f - S + S * 0.5f * (1.0f + 1.0f / len) * (1.0f + std::exp(-8.0f * L + 4.0f)) * l0);
  } else {
    ce = c0 * (1.0f - S + S / (l0 + 0.01f));
  }
  (void)lum;
  const float q = std::clamp(ce, 0.0f, 1.0f);  // grey: Q = ce
  const float d = 1.0f - 0.7f * q;
  const float h = std::pow((0.5f - l0) * 2.0f, 6.0f);
  const float k = (1.0f - h) * d;
  return std::clamp(k * ce + (1.0f - k) * c0, 0.0f, 1.0f) * 65535.0f;
}

}  // namespace

TEST_F(TonemapTest, KernelsRunByNameAndChangeThePicture) {
  const int w = 640, h = 480;
  const Picture src = gradient(w, h);
  for (const char* k : kKernels) {
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k)) << k;
    Picture dst;
    ASSERT_EQ(run(k, w, h, src, dst, makeParams(0.0f)), MP_SUCCESS) << k;
    EXPECT_GT(maxDiff(src, dst), 1000) << k;
  }
}

TEST_F(TonemapTest, OutputIndependentOfThreadCountAndBufferArrangement) {
  expectSameAtEveryThreadCountAndBufferArrangement(kKernels);
}

TEST_F(TonemapTest, UniformRegionsFollowTheReducedRules) {
  const int w = 24, h = 20;
  struct Case {
    float radius;
    float strength;
    float edgeProtect;
  };
  const Case cases[] = {
      {0.0f, 0.6f, 0.0f}, {0.03f, 0.6f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.03f, 0.9f, 0.8f}, {0.0f, 0.3f, 0.5f},
  };
  for (uint16_t grey : {uint16_t(9000), uint16_t(21000), uint16_t(40000)}) {
    const Picture src = uniform(w, h, grey, grey, grey);
    for (const Case& c : cases) {
      MP_UI_SetTMEdgeProtect(c.edgeProtect);
      for (const char* k : kKernels) {
        SCOPED_TRACE(testing::Message() << k << " grey " << grey << " radius " << c.radius << " S "
                                        << c.strength << " edge " << c.edgeProtect);
        MP_Params p = makeParams(c.radius, c.strength);
        p.lumr = p.lumg = p.lumb = 1.0f / 3.0f;
        Picture dst;
        ASSERT_EQ(run(k, w, h, src, dst, p), MP_SUCCESS);
        const int t = static_cast<int>((3LL * static_cast<int>(16384.0f / 3.0f) * grey) >> 14);
        const float l0 = t * MP_TM_INV65535;
        const float expected = expectedUniform(k, grey * MP_TM_INV65535, l0, c.strength + 0.001f, l0);
        for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], expected, 2.0f) << "sample " << i;
      }
    }
  }
  MP_UI_SetTMEdgeProtect(0.0f);
}

TEST_F(TonemapTest, IntensityAtZeroLuminanceReturnsTheCompressedColour) {
  // Luminance from red only: green-blue pixels have t = 0, so q = 0 and the
  // damping (H = 1) gives back c0b, here the source.
  const int w = 8, h = 6;
  const Picture src = uniform(w, h, 0, 30000, 50000);
  for (float radius : {0.0f, 0.03f}) {
    MP_Params p = makeParams(radius, 0.8f);
    p.lumr = 1.0f;
    p.lumg = p.lumb = 0.0f;
    Picture dst;
    ASSERT_EQ(run("MP_calcPixelTMintense", w, h, src, dst, p), MP_SUCCESS);
    EXPECT_LE(maxDiff(src, dst), 1) << radius;
  }
}

TEST_F(TonemapTest, MaskAndGeometryLeaveTheSource) {
  const int w = 48, h = 36;
  const Picture src = gradient(w, h);
  for (const char* k : kKernels) {
    for (float radius : {0.0f, 0.02f}) {
      SCOPED_TRACE(testing::Message() << k << " radius " << radius);
      MP_Params p = makeParams(radius, 0.9f, 0.6f);
      setMaskFlat(p, 0.0f);
      Picture dst;
      ASSERT_EQ(run(k, w, h, src, dst, p), MP_SUCCESS);
      EXPECT_LE(maxDiff(src, dst), 1);
    }
    // A small additive geometry set in the middle: pixels outside it keep
    // their colour, pixels at its centre are tone-mapped.
    MP_Params p = makeParams(0.0f, 0.9f);
    float* set = p.p[7];
    set[0] = 1.0f;
    set[1] = set[2] = 0.1f;
    set[3] = 0.9f;
    set[4] = 0.5f;
    set[5] = 1.0f;
    set[6] = set[7] = 0.5f;
    Picture dst;
    ASSERT_EQ(run(k, w, h, src, dst, p), MP_SUCCESS);
    MP_Params prepared = p;  // the run prepared its own copy of the record
    ASSERT_EQ(MP_prepareGeometryTables(w, h, 7, &prepared), MP_SUCCESS);
    int outside = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (MP_calcGeometryMethodOpacity(x, y, w, h, 7, &prepared) > 0.0f) continue;
        ++outside;
        for (int c = 0; c < 3; ++c) {
          const size_t i = (size_t(y) * w + x) * 3 + c;
          ASSERT_LE(std::abs(int(dst[i]) - int(src[i])), 1) << k << " at " << x << "," << y;
        }
      }
    EXPECT_GT(outside, w * h / 2);
    const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_GT(std::abs(int(dst[centre]) - int(src[centre])), 100) << k;
  }
}

TEST_F(TonemapTest, LayerOpacityMixesTheToneMappedPictureWithTheSource) {
  // Opacity 99 % runs the geometry worker; away from the border its walk
  // sees the same nine neighbours as the 3 x 3 worker.
  const int w = 40, h = 30;
  const Picture src = gradient(w, h);
  for (const char* k : kKernels) {
    MP_Params full = makeParams(0.0f, 0.8f);
    MP_Params part = full;
    part.p[6][1] = 60.0f;
    Picture a, b;
    ASSERT_EQ(run(k, w, h, src, a, full), MP_SUCCESS);
    ASSERT_EQ(run(k, w, h, src, b, part), MP_SUCCESS);
    for (int y = 1; y < h - 1; ++y)
      for (int x = 1; x < w - 1; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t i = (size_t(y) * w + x) * 3 + c;
          if (a[i] >= 65534) continue;  // the fade acts on the unclamped colour
          const float expected = 0.4f * src[i] + 0.6f * a[i];
          ASSERT_NEAR(b[i], expected, 2.0f) << k << " at " << x << "," << y;
        }
  }
}

TEST_F(TonemapTest, EdgeColumnsAndPanoramaWrap) {
  // Translating a panorama by one column translates the result, for the 3 x 3
  // and the wide worker, also when the footprint is wider than the picture.
  const int h = 24;
  for (int w : {1, 5, 37}) {
    const Picture src = gradient(w, h);
    Picture shifted(src.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
          shifted[(size_t(y) * w + (x + 1) % w) * 3 + c] = src[(size_t(y) * w + x) * 3 + c];
    for (float radius : {0.0f, 0.03f}) {
      for (const char* k : {"MP_calcPixelTMgradlum", "MP_calcPixelTMlummeangrad"}) {
        SCOPED_TRACE(testing::Message() << k << " w " << w << " radius " << radius);
        MP_UI_SetPanoramaMode(1);
        Picture a, b;
        ASSERT_EQ(run(k, w, h, src, a, makeParams(radius)), MP_SUCCESS);
        ASSERT_EQ(run(k, w, h, shifted, b, makeParams(radius)), MP_SUCCESS);
        MP_UI_SetPanoramaMode(0);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
              ASSERT_EQ(b[(size_t(y) * w + (x + 1) % w) * 3 + c], a[(size_t(y) * w + x) * 3 + c]) << x << "," << y;
      }
    }
  }

  // 3 x 3 worker: column 0 takes its left neighbour from column 0, or from
  // column w - 1 in panorama mode.
  const int w = 8;
  Picture base = uniform(w, h, 20000, 20000, 20000);
  Picture brightRight = base;
  for (int y = 0; y < h; ++y)
    for (int c = 0; c < 3; ++c) brightRight[(size_t(y) * w + w - 1) * 3 + c] = 60000;
  auto column0 = [&](const Picture& pic) {
    Picture out;
    EXPECT_EQ(run("MP_calcPixelTMconstgradlum", w, h, pic, out, makeParams(0.0f)), MP_SUCCESS);
    return out[(size_t(h / 2) * w) * 3];
  };
  EXPECT_EQ(column0(base), column0(brightRight));
  MP_UI_SetPanoramaMode(1);
  EXPECT_NE(column0(base), column0(brightRight));
  MP_UI_SetPanoramaMode(0);
}

TEST_F(TonemapTest, OnePixelWidePicturesAreProcessedOncePerPixel) {
  // A one-column picture behaves like any column of a picture whose columns
  // are all the same (3 x 3 worker); the wide worker, whose column grid can
  // miss the centre column, weighs such a pixel by itself.
  const int h = 40;
  const Picture column = gradient(1, h);
  Picture triple(size_t(3) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < 3; ++c) triple[(size_t(y) * 3 + x) * 3 + c] = column[size_t(y) * 3 + c];
  for (const char* k : kKernels) {
    for (int pano : {0, 1}) {
      MP_UI_SetPanoramaMode(pano);
      Picture one, three;
      ASSERT_EQ(run(k, 1, h, column, one, makeParams(0.0f)), MP_SUCCESS);
      ASSERT_EQ(run(k, 3, h, triple, three, makeParams(0.0f)), MP_SUCCESS);
      Picture inPlace = column;
      ASSERT_EQ(runInPlace(k, 1, h, inPlace, makeParams(0.0f)), MP_SUCCESS);
      EXPECT_EQ(one, inPlace) << k << " pano " << pano;
      for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(one[size_t(y) * 3 + c], three[(size_t(y) * 3 + 1) * 3 + c]) << k;
    }
    MP_UI_SetPanoramaMode(0);

    const Picture grey = uniform(1, h, 21000, 21000, 21000);
    const Picture wideGrey = uniform(64, h, 21000, 21000, 21000);
    Picture a, b;
    ASSERT_EQ(run(k, 1, h, grey, a, makeParams(0.1f)), MP_SUCCESS);  // step 6, odd half widths
    ASSERT_EQ(run(k, 64, h, wideGrey, b, makeParams(0.1f)), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
      for (int c = 0; c < 3; ++c) ASSERT_NEAR(a[size_t(y) * 3 + c], b[(size_t(y) * 64 + 32) * 3 + c], 1) << k;
  }
}

TEST_F(TonemapTest, HalfWidthsBeyondTheRadiusDoNotReadEarlierWeights) {
  // lx wider than R (the executor rounds its radius differently): the columns
  // beyond R count with weight 0, as in a freshly started engine, whatever an
  // earlier call with a larger radius left in the weight table.
  const int w = 64, h = 48;
  const Picture src = gradient(w, h);
  MP_Params small = makeParams(0.03f, 0.7f);  // k = 15, step 2, R = 14
  MP_calcKernelWidths(19, &small);             // half widths up to 19
  for (const char* k : kKernels) {
    // A freshly started engine has never written the weight table.
    std::fill(std::begin(MP_TMWeightLUT), std::end(MP_TMWeightLUT), 0.0f);
    Picture fresh;
    ASSERT_EQ(run(k, w, h, src, fresh, small), MP_SUCCESS);
    Picture large, again;
    MP_Params big = makeParams(0.2f, 0.7f);
    big.p[1][0] = 0.3f;
    ASSERT_EQ(run(k, w, h, src, large, big), MP_SUCCESS);
    ASSERT_EQ(run(k, w, h, src, again, small), MP_SUCCESS);
    EXPECT_EQ(fresh, again) << k;
  }
}

TEST_F(TonemapTest, DamagedRecordsStayInsideThePicture) {
  // Radius far above the slider range, loop step 0, garbage half widths and
  // a panorama footprint wider than the picture: a result, no stray access.
  const int w = 9, h = 7;
  const Picture src = gradient(w, h);
  for (int pano : {0, 1}) {
    MP_UI_SetPanoramaMode(pano);
    for (const char* k : kKernels) {
      MP_Params p = makeParams(0.5f);
      p.p[0][0] = 37.0f;
      p.loopstep = 0;
      for (int i = 0; i < MP_KERNEL_WIDTH_ENTRIES; ++i) p.lx[i] = static_cast<short>(i % 3 == 0 ? 30000 : -7);
      Picture dst;
      EXPECT_EQ(run(k, w, h, src, dst, p), MP_SUCCESS) << k;
      MP_Params q = makeParams(0.0f);
      q.loopstep = 0;
      q.p[6][1] = 50.0f;
      EXPECT_EQ(run(k, w, h, src, dst, q), MP_SUCCESS) << k;
      MP_Params n = makeParams(0.02f);
      n.p[6][0] = std::nanf("");
      n.p[6][1] = 1e30f;
      n.lumr = std::nanf("");
      n.lumg = 1e20f;
      n.p[1][0] = std::nanf("");
      EXPECT_EQ(run(k, w, h, src, dst, n), MP_SUCCESS) << k;
    }
  }
  MP_UI_SetPanoramaMode(0);
}

namespace {

// The mean-gradient operator computed from its definition in double
// precision, pixel by pixel: the 3 x 3 neighbourhood (rows and columns held
// inside the picture) or the loop-step grid (rows from -R, columns from -L,
// both within R and the picture), weights exp(-trunc(d² / R²) / 65535) times
// 1 / (|t - n| / 65535 + 0.001), then tone compression, the rule, damping,
// mask 1 and the 16-bit store. Without panorama mode.
Picture referenceMeanGrad(const Picture& src, int w, int h, const MP_Params& p, bool small, int R, int s) {
  const double S = p.p[1][0] + 0.001;
  const std::vector<int> plane = luminancePlane(src, p);
  Picture out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int t = plane[size_t(y) * w + x];
      double sw = 0, sa = 0, sn = 0, sd = 0;
      auto add = [&](int yy, int xx, double spatial) {
        const int n = plane[size_t(yy) * w + xx];
        const double om = spatial / (std::abs(t - n) / 65535.0 + 0.001);
        sw += om;
        sa += std::abs(t - n) * om;
        sn += n * om;
        sd += (t - n) * om;
      };
      forEachNeighbour(w, h, x, y, p, small, R, s, add);
      const double l0 = t / 65535.0, m = sn / sw / 65535.0, delta = sd / sw / 65535.0;
      (void)sa;
      double k = std::pow(std::fabs(delta), 1.0 - 0.5 * S);
      if (delta < 0) k = -k;
      const double v = p.p[2][0] * 0.99 + 0.01, a = (l0 - (1.0 - v)) / v;
      double c0[3], c0b[3], ce[3];
      for (int c = 0; c < 3; ++c) {
        c0[c] = src[(size_t(y) * w + x) * 3 + c] / 65535.0;
        c0b[c] = a > 0 ? a * std::pow(c0[c], p.p[2][0] * 0.999 + 1.001) + (1 - a) * c0[c] : c0[c];
        ce[c] = c0b[c] * (1 - S + S * (1 / (m + 0.01) + k));
      }
      const double q = std::clamp(p.lumr * ce[0] + p.lumg * ce[1] + p.lumb * ce[2], 0.0, 1.0);
      const double K = (1 - std::pow((0.5 - l0) * 2, 6)) * (1 - 0.7 * q);
      for (int c = 0; c < 3; ++c)
        out[(size_t(y) * w + x) * 3 + c] =
            static_cast<uint16_t>(std::clamp(K * ce[c] + (1 - K) * c0b[c], 0.0, 1.0) * 65535.0);
    }
  return out;
}

}  // namespace

TEST_F(TonemapTest, MeanGradientMatchesItsDefinition) {
  // A picture with bright and dark patches, so that delta takes both signs.
  const int w = 30, h = 22;
  Picture src = gradient(w, h);
  for (int y = 5; y < 12; ++y)
    for (int x = 4; x < 13; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = uint16_t(c == 0 ? 60000 : 52000);
  for (int y = 14; y < 20; ++y)
    for (int x = 18; x < 27; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = 3000;
  struct Case {
    float radius;
    bool small;
  };
  for (const Case& c : {Case{0.0f, true}, Case{0.03f, false}}) {
    MP_Params p = makeParams(c.radius, 0.65f, 0.5f);
    const MP_TMFrameSetup setup = MP_TMcalcRadius(MP_TMKernelSize(&p), &p);
    Picture got;
    ASSERT_EQ(run("MP_calcPixelTMlummeangrad", w, h, src, got, p), MP_SUCCESS);
    const Picture want = referenceMeanGrad(src, w, h, p, c.small, setup.radius, setup.loopstep);
    double total = 0;
    int worst = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      const int d = std::abs(int(got[i]) - int(want[i]));
      worst = std::max(worst, d);
      total += d;
    }
    // Float sums and the 16-bit power-table index against double precision.
    EXPECT_LE(worst, 8) << "radius " << c.radius;
    EXPECT_LT(total / got.size(), 1.0) << "radius " << c.radius;
  }
}

TEST_F(TonemapTest, LookupTablesOfTheLUTPass) {
  const int w = 16, h = 12;
  const Picture src = gradient(w, h);
  MP_Params p = makeParams(0.0f, 0.4f);
  // A rising mask curve through (0, 0) .. (1, 1).
  for (int i = 0; i < 6; ++i) p.p[5][2 * i + 1] = 0.2f * i;
  Picture dst;
  ASSERT_EQ(run("MP_calcPixelTMlummeangrad", w, h, src, dst, p), MP_SUCCESS);
  EXPECT_FLOAT_EQ(MP_TMInvDiffLUT[0], 1000.0f);
  EXPECT_NEAR(MP_TMInvDiffLUT[65535], 1.0f / 1.001f, 1e-6f);
  EXPECT_FLOAT_EQ(MP_TMSqrtLUT[65535], 1.0f);
  EXPECT_NEAR(MP_TMSqrtLUT[16384], 0.5f, 1e-4f);
  const float* q = p.p[5];
  for (int i : {0, 5000, 32768, 60000, 65535})
    EXPECT_NEAR(MP_TMMaskLUT[i],
                MP_cubicSpline(i / 65535.0f, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9], q[11], 1),
                1e-5f)
        << i;
  EXPECT_NEAR(MP_TMMaskLUT[32768], 0.5f, 0.01f);
  const float e = 1.0f - 0.5f * 0.401f;
  EXPECT_EQ(MP_TMMeanGradPowLUT[0], 0.0f);
  EXPECT_FLOAT_EQ(MP_TMMeanGradPowLUT[65535], 1.0f);
  EXPECT_NEAR(MP_TMMeanGradPowLUT[16384], std::pow(16384.0f / 65535.0f, e), 1e-6f);
}

TEST_F(TonemapTest, PerPixelLuminanceOptionUsesTheColourMap) {
  const int w = 48, h = 36;
  const Picture src = gradient(w, h);
  Picture plain, mapped, mapped8;
  ASSERT_EQ(run("MP_calcPixelTMgradlum", w, h, src, plain, makeParams(0.02f)), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(8737);
  ASSERT_EQ(run("MP_calcPixelTMgradlum", w, h, src, mapped, makeParams(0.02f)), MP_SUCCESS);
  restart(8);
  MP_UI_SetLuminanceAutoPerPixel(8737);
  ASSERT_EQ(run("MP_calcPixelTMgradlum", w, h, src, mapped8, makeParams(0.02f)), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(0);
  EXPECT_GT(maxDiff(plain, mapped), 50);
  EXPECT_EQ(mapped, mapped8);
}
