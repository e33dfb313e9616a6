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

// The three workers: 3 x 3 (default radius), wide (radius 0.02: k = 10,
// step 2, 11 x 11 samples) and geometry (layer opacity 99 %).
struct WorkerCase {
  const char* what;
  float radius;
  float opacity;
  int w, h;
};
const WorkerCase kWorkerCases[] = {
    {"3x3", 0.0f, 100.0f, 640, 480},
    {"wide", 0.02f, 100.0f, 320, 240},
    {"geometry", 0.02f, 99.0f, 160, 120},
};

MP_Params paramsFor(const WorkerCase& c) {
  MP_Params p = makeParams(c.radius, 0.7f, 0.4f);
  p.p[6][1] = c.opacity;
  return p;
}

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

// The strongest single check of the band, job and table splits: T = 1 and
// T = 8, separate and in-place buffers give the same picture bit for bit.
TEST_F(TonemapTest, OutputIndependentOfThreadCountAndBufferArrangement) {
  std::vector<Picture> single;
  restart(1);
  for (const WorkerCase& c : kWorkerCases) {
    const Picture src = gradient(c.w, c.h);
    for (const char* k : kKernels) {
      single.emplace_back();
      ASSERT_EQ(run(k, c.w, c.h, src, single.back(), paramsFor(c)), MP_SUCCESS);
    }
  }
  restart(8);
  size_t n = 0;
  for (const WorkerCase& c : kWorkerCases) {
    const Picture src = gradient(c.w, c.h);
    for (const char* k : kKernels) {
      SCOPED_TRACE(std::string(k) + " " + c.what);
      const Picture& one = single[n++];
      Picture eight;
      ASSERT_EQ(run(k, c.w, c.h, src, eight, paramsFor(c)), MP_SUCCESS);
      Picture inPlace = src;
      ASSERT_EQ(runInPlace(k, c.w, c.h, inPlace, paramsFor(c)), MP_SUCCESS);
      EXPECT_EQ(one, eight);
      EXPECT_EQ(one, inPlace);
      EXPECT_GT(maxDiff(src, one), 500);
    }
  }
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
    }
  }
  MP_UI_SetPanoramaMode(0);
}
