// The device twins of the layer blend, the geometry opacity and the spline
// curves, run on PoCL's CPU device through host-side test kernels appended to
// the embedded program (built by the OpenCL manager with its define lines in
// front), and compared with the engine's host functions.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/spline.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"

using OpenCLTest::CoutCapture;

namespace {

// The kernels share one signature whose source and dest are typed as ushort, so each kernel casts
// them to float itself and run() can send float vectors as raw bytes. The strides used here must
// match how the tests size and read their vectors: twelve floats in and four out per blend case,
// three out per geometry pixel, two out per spline position.
const char *const kTestKernels = R"CL(
// Work item i: input colour, filtered colour, (method, opacity) -> blended colour.
__kernel void LMV_testLayerBlend(const unsigned int sizex, const unsigned int sizey,
                                 __global const ushort *source, __global ushort *dest,
                                 STRUCTTYPE Params *params)
{
  size_t i = get_global_id(0);
  __global const float4 *in = (__global const float4 *)source + 3 * i;
  float4 mo = in[2];
  ((__global float4 *)dest)[i] = MP_calcLayerMethodOpacity(in[0], in[1], (int)mo.x, mo.y);
}

// Work item (x, y): the geometry opacity of row 3, and the two mixes of it.
__kernel void LMV_testGeometry(const unsigned int sizex, const unsigned int sizey,
                               __global const ushort *source, __global ushort *dest,
                               STRUCTTYPE Params *params)
{
  int x = get_global_id(0);
  int y = get_global_id(1);
  __global float *out = (__global float *)dest + 3 * (y * sizex + x);
  out[0] = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 3, params);
  float4 mixed = MP_calcGeometryMethod((float4)(0.0f), (float4)(1.0f), x, y, sizex, sizey, 3, params);
  out[1] = mixed.y;
  out[2] = MP_calcGeometryMethodBlend((float4)(0.2f), (float4)(0.6f), 0.25f).x;
}

// Work item i: the curve of row 2 at x_i, solved directly and from the record's coefficients.
__kernel void LMV_testSpline(const unsigned int sizex, const unsigned int sizey,
                             __global const ushort *source, __global ushort *dest,
                             STRUCTTYPE Params *params)
{
  size_t i = get_global_id(0);
  float x = ((__global const float *)source)[i];
  __global float *out = (__global float *)dest + 2 * i;
  out[0] = MP_cubicSpline(x, params->p[2][0], params->p[2][2], params->p[2][4], params->p[2][6],
                          params->p[2][8], params->p[2][10], params->p[2][1], params->p[2][3],
                          params->p[2][5], params->p[2][7], params->p[2][9], params->p[2][11]);
  out[1] = SPLINECALL(x, 2);
}
)CL";

// Holds the parameter record that goes to the device with each kernel run. SetUp zeroes it, so a
// test only writes the fields its kernel needs.
class PoclFramework : public PoclFixture<EngineFixture> {
 protected:
  static void SetUpTestSuite() { StartDevice(PoclTest::Program::kEmbeddedAndTests, kTestKernels); }
  void SetUp() override {
    PoclFixture::SetUp();
    std::memset(&params, 0, sizeof(params));
  }
  void TearDown() override {
    // The panorama switch belongs to the engine and not to the record, so it has to be put back or
    // it would carry over into the next test.
    MP_UI_SetPanoramaMode(0);
    EngineFixture::TearDown();
  }

  // Byte counts come from the vector sizes, so out must already have its full length before the
  // call. Returns true when the kernel run reports 0; the callers assert on that, because the
  // elements of out would otherwise still hold their -1 filler.
  template <typename In, typename Out>
  bool run(const char *kernel, unsigned width, unsigned height, const std::vector<In> &in,
           std::vector<Out> &out) {
    // Must exist before the kernel runs to catch what is printed meanwhile. Any text fails the
    // test, even if the run itself reports success.
    CoutCapture errors;
    const int result =
        OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, program, kernel, width, height, in.data(),
                                  in.size() * sizeof(In), out.data(), out.size() * sizeof(Out), &params);
    EXPECT_EQ(errors.text(), "");
    return result == 0;
  }

  MP_Params params;
};

// Here a is the input colour and b the filtered colour that is blended over it.
struct BlendCase {
  MP_Color3 a, b;
  int method;
  float opacity;
};

}  // namespace

TEST_F(PoclFramework, DeviceBlendEqualsTheHostApartFromTheDocumentedDifferences) {
  // The fixed seed repeats the same cases on each run, so the case index in a failure message can
  // be looked up again.
  std::mt19937 rng(11);
  // Filtered colours go below 0 and above 1 on purpose, so the clamping of both sides is compared
  // as well.
  std::uniform_real_distribution<float> input(0.05f, 0.95f), filtered(-0.3f, 1.3f);
  std::vector<BlendCase> cases;
  // 94 method numbers with 24 colour pairs each make 2256 candidates before the two exclusions
  // below.
  for (int m = -1; m <= 92; ++m)
    for (int k = 0; k < 24; ++k) {
      // The opacity cycles through 1, 0.6 and 0, which gives each method eight colour pairs at
      // each of the three.
      BlendCase c{{input(rng), input(rng), input(rng)}, {filtered(rng), filtered(rng), filtered(rng)}, m,
                  k % 3 == 0 ? 1.0f : (k % 3 == 1 ? 0.6f : 0.0f)};
      // Near the threshold the two mean factors can fall on different sides. A channel sum of
      // 1.501 gives 0.49983 with 0.333 but 0.50028 with 0.3333, so the outputs could differ by far
      // more than the tolerance.
      if (m == 30 && std::fabs(0.3333f * (c.b.r + c.b.g + c.b.b) - 0.5f) < 0.002f) continue;  // threshold of the mean
      if (m == 21 && c.opacity < 1.0f) continue;  // rounding: checked below
      cases.push_back(c);
    }
  std::vector<float> in;
  // Each case becomes three float4 values, with zeros in the lanes the kernel ignores. The method
  // number travels as a float and is cast back to int on the device, which is exact for whole
  // numbers this small.
  for (const BlendCase &c : cases)
    in.insert(in.end(), {c.a.r, c.a.g, c.a.b, 0, c.b.r, c.b.g, c.b.b, 0, float(c.method), c.opacity, 0, 0});
  std::vector<float> out(cases.size() * 4, -1.0f);
  ASSERT_TRUE(run("LMV_testLayerBlend", cases.size(), 1, in, out));
  for (size_t i = 0; i < cases.size(); ++i) {
    MP_Color3 e = cases[i].b;
    const MP_Color3 want = MP_calcLayerMethodOpacity(cases[i].a, e, cases[i].method, cases[i].opacity);
    // The device takes its means with 0.3333 instead of 0.333.
    const float tol = 3e-3f;
    // Only the three colour lanes are compared; the fourth lane of each float4 result is not
    // checked.
    EXPECT_NEAR(out[4 * i], want.r, tol) << "method " << cases[i].method << " case " << i;
    EXPECT_NEAR(out[4 * i + 1], want.g, tol) << "method " << cases[i].method << " case " << i;
    EXPECT_NEAR(out[4 * i + 2], want.b, tol) << "method " << cases[i].method << " case " << i;
  }

  // Method 21 below full opacity: the device rounds the vivid-light value, so
  // it differs where that value lies at or below -0.5 or at or above 1.5.
  // a = 0.5, b = -1: vivid light 1 - 2 / 1.001 = -0.998 -> host 0, device -1.
  // a = 0.5, b = 0.8: vivid light 0.6 -> 1 on both.
  const std::vector<float> hm = {0.5f, 0.5f, 0.5f, 0, -1.0f, -1.0f, -1.0f, 0, 21, 0.5f, 0, 0,
                                 0.5f, 0.5f, 0.5f, 0, 0.8f, 0.8f, 0.8f, 0, 21, 0.5f, 0, 0};
  std::vector<float> hmOut(8, -1.0f);
  ASSERT_TRUE(run("LMV_testLayerBlend", 2, 1, hm, hmOut));
  MP_Color3 e{-1.0f, -1.0f, -1.0f};
  // The host takes the vivid-light value as 0 here, so the result is 0.5 * 0.5 + 0.5 * 0 = 0.25.
  EXPECT_NEAR(MP_calcLayerMethodOpacity({0.5f, 0.5f, 0.5f}, e, 21, 0.5f).r, 0.25f, 1e-6f);
  EXPECT_NEAR(hmOut[0], 0.0f, 1e-6f);  // 0.5 * 0.5 + 0.5 * -1, clamped
  // Both sides agree on 1 for the second colour: 0.5 * 0.5 + 0.5 * 1 = 0.75.
  EXPECT_NEAR(hmOut[4], 0.75f, 1e-6f);

  // Non-numbers and infinities come out as defined values on the device too.
  const float inf = INFINITY, nan = NAN;
  // Method 0 at full opacity hands on the filtered colour alone, so the odd values reach the final
  // clamp without being mixed. A NaN that got through would also fail the comparison with 0, since
  // NaN equals nothing.
  const std::vector<float> odd = {0.5f, 0.5f, 0.5f, 0, nan, inf, -inf, 0, 0, 1.0f, 0, 0};
  std::vector<float> oddOut(4, -1.0f);
  ASSERT_TRUE(run("LMV_testLayerBlend", 1, 1, odd, oddOut));
  EXPECT_EQ(oddOut[0], 0.0f);
  EXPECT_EQ(oddOut[1], 1.0f);
  EXPECT_EQ(oddOut[2], 0.0f);
}

// The host reads prepared tables while the device computes from the plain sets, so two records are
// kept. Preparation rewrites the sets of its record in place, which is why params is never passed
// to it.
TEST_F(PoclFramework, DeviceGeometryOpacityAgreesWithTheHostTables) {
  const int w = 96, h = 64;
  struct Case {
    const char *what;
    // The eight floats are direction, half width, half height, sharpness, shape, strength, centre
    // x and centre y, with sizes and centres as fractions of the picture.
    std::vector<std::array<float, 8>> sets;
    bool panorama;
  };
  const Case cases[] = {
      {"additive ellipse and subtractive diamond",
       {{1, 0.3f, 0.35f, 0.2f, 0.5f, 0.9f, 0.45f, 0.5f}, {2, 0.1f, 0.15f, 0.0f, 0.0f, 0.7f, 0.5f, 0.45f}},
       false},
      {"only subtractive near-rectangle", {{2, 0.2f, 0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.3f}}, false},
      {"panorama shape at the left edge", {{1, 0.15f, 0.3f, 0.3f, 0.5f, 1.0f, 0.02f, 0.5f}}, true},
      {"additive and subtractive of the same set",
       {{1, 0.25f, 0.25f, 0.4f, 0.5f, 1.0f, 0.5f, 0.5f}, {2, 0.25f, 0.25f, 0.4f, 0.5f, 1.0f, 0.5f, 0.5f}},
       false},
  };
  for (const Case &c : cases) {
    // The host takes the mode from this switch and the device from params.panoramamode, so both
    // must be given the same value.
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    MP_Params host;
    std::memset(&host, 0, sizeof host);
    std::memset(&params, 0, sizeof params);
    for (size_t i = 0; i < c.sets.size(); ++i) {
      std::memcpy(&host.p[3][8 * (i + 1)], c.sets[i].data(), sizeof(float) * 8);  // sets 1.., set 0 empty
      std::memcpy(&params.p[3][8 * (i + 1)], c.sets[i].data(), sizeof(float) * 8);
      // The host maps half sizes through w * 0.999 + 0.001; give the device the
      // same sizes so that only the table quantisation remains.
      params.p[3][8 * (i + 1) + 1] = c.sets[i][1] * 0.999f + 0.001f;
      params.p[3][8 * (i + 1) + 2] = c.sets[i][2] * 0.999f + 0.001f;
    }
    ASSERT_EQ(MP_prepareGeometryTables(w, h, 3, &host), MP_SUCCESS);
    // This is not the number of sets that the host preparation stores. Two sets at indices 1 and 2
    // need 3 here, so that the range also spans the empty set 0.
    params.geometry_needed = static_cast<int>(c.sets.size()) + 1;  // 1 + the highest index
    params.panoramamode = c.panorama ? 1 : 0;
    params.width = w;
    params.height = h;

    // The whole picture, then its lower half as a stripe beginning at row h / 2.
    std::vector<unsigned short> src(3, 0);
    std::vector<float> whole(static_cast<size_t>(w) * h * 3, -1.0f);
    ASSERT_TRUE(run("LMV_testGeometry", w, h, src, whole)) << c.what;
    // The stripe numbers its rows from 0 again, so its row 0 stands for picture row 32.
    // params.height stays at 64 because the shapes are placed in the whole picture.
    params.y_offset = h / 2;
    std::vector<float> stripe(static_cast<size_t>(w) * (h / 2) * 3, -1.0f);
    ASSERT_TRUE(run("LMV_testGeometry", w, h / 2, src, stripe)) << c.what;
    params.y_offset = 0;

    float worst = 0.0f;
    int partial = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float want = MP_calcGeometryMethodOpacity(x, y, w, h, 3, &host);
        const float got = whole[(static_cast<size_t>(y) * w + x) * 3];
        worst = std::fmax(worst, std::fabs(got - want));
        EXPECT_NEAR(whole[(static_cast<size_t>(y) * w + x) * 3 + 1], got, 1e-6f);  // the mix of 0 and 1
        if (y >= h / 2) {
          EXPECT_EQ(stripe[(static_cast<size_t>(y - h / 2) * w + x) * 3], got) << x << "," << y;
        }
        // Counts pixels on a soft edge. Without them the comparison could pass on a picture of
        // plain zeros and ones.
        partial += got > 0.05f && got < 0.95f;
      }
    EXPECT_LT(worst, 0.01f) << c.what;
    // The size is tested first because a case with one set has no sets[1]. The cancelling pair
    // shares centre x 0.5, while the first case has 0.45 and 0.5 and is therefore checked.
    if (c.sets.size() == 1 || c.sets[0][6] != c.sets[1][6]) {  // all but the cancelling pair
      EXPECT_GT(partial, 50) << c.what << ": soft edges on both sides";
    }
    // The third output does not depend on the pixel: 0.2 + 0.25 * (0.6 - 0.2) = 0.3.
    EXPECT_NEAR(whole[2], 0.3f, 1e-6f) << "plain mix";
  }

  // A direction other than 0, 1 or 2 (a hostile preset): the host lists it
  // nowhere, the device counts it as subtractive.
  MP_UI_SetPanoramaMode(0);
  std::memset(&params, 0, sizeof params);
  const float odd[8] = {3, 0.2f, 0.2f, 0.5f, 0.5f, 0.6f, 0.5f, 0.5f};
  std::memcpy(params.p[3], odd, sizeof odd);
  params.geometry_needed = 1;
  params.width = w;
  params.height = h;
  // The geometry kernel never reads its source, so a few zeros are enough.
  std::vector<unsigned short> src(3, 0);
  std::vector<float> out(static_cast<size_t>(w) * h * 3, -1.0f);
  ASSERT_TRUE(run("LMV_testGeometry", w, h, src, out));
  EXPECT_NEAR(out[(static_cast<size_t>(h / 2) * w + w / 2) * 3], 0.4f, 1e-3f);  // 1 - strength at the centre
  EXPECT_EQ(out[0], 1.0f);  // outside: untouched by the set
  MP_Params host;
  std::memset(&host, 0, sizeof host);
  std::memcpy(host.p[3], odd, sizeof odd);
  ASSERT_EQ(MP_prepareGeometryTables(w, h, 3, &host), MP_SUCCESS);
  // The set is counted though it is in neither list, so only the opacity differs: 1 on the host
  // against 0.4 on the device.
  EXPECT_EQ(host.geometry_needed, 1);
  EXPECT_EQ(MP_calcGeometryMethodOpacity(w / 2, h / 2, w, h, 3, &host), 1.0f);
}

// One host curve is the reference for two device results: the spline solved inside the kernel, and
// the one evaluated from coefficients stored in the record beforehand.
TEST_F(PoclFramework, DeviceSplinesMatchTheHostCurve) {
  struct Curve {
    // Six knots as x, y pairs, the order in which row 2 of the record holds them. The spline
    // functions take the x values first and then the y values, hence the even and odd indices
    // below.
    float pts[12];
  };
  const Curve curves[] = {
      {{0, 0.05f, 0.15f, 0.1f, 0.35f, 0.3f, 0.7f, 0.85f, 0.9f, 0.95f, 1, 0.9f}},
      {{0, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 0.5f, 1, 0.5f}},  // flat
      {{0, 0.0f, 0.3f, 0.2f, 0.3f, 0.7f, 0.6f, 0.5f, 0.8f, 0.8f, 1, 1.0f}},  // coincident knots
  };
  std::vector<float> xs;
  // The positions run past both end knots, so the behaviour outside the curve is compared too.
  // Repeated float addition makes the exact count uncertain, so everything below uses xs.size().
  for (float x = -0.2f; x <= 1.2f; x += 0.0125f) xs.push_back(x);
  for (const Curve &c : curves) {
    std::memset(&params, 0, sizeof params);
    std::memcpy(params.p[2], c.pts, sizeof c.pts);
    const float *q = c.pts;
    // Has to run before the kernel, because SPLINECALL reads what is stored here. The x of the
    // first knot is not passed; it is 0 in all three curves.
    MP_calcSplineCoefficients(q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9], q[11], &params);
    std::vector<float> out(xs.size() * 2, -1.0f);
    ASSERT_TRUE(run("LMV_testSpline", xs.size(), 1, xs, out));
    for (size_t i = 0; i < xs.size(); ++i) {
      const float want = MP_cubicSpline(xs[i], q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                                        q[11], 1);
      EXPECT_NEAR(out[2 * i], want, 1e-4f) << "direct, x " << xs[i];
      EXPECT_NEAR(out[2 * i + 1], want, 1e-4f) << "from coefficients, x " << xs[i];
    }
  }
}
