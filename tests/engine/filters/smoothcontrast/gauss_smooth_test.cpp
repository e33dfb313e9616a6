/*
 * Checks the Gaussian smoothing, colour smoothing, vignette reduction and aura kernels against the
 * plain blur, closed formulas and each other. Most tests build a synthetic picture and a parameter
 * record, run a kernel through RunKernel and compare 16-bit samples. The slider rows differ from
 * kernel to kernel, so kKernels pairs each function with its dispatcher name and the row of its
 * combo for the tests that loop over them all. The aura rewrites the record it is given, so
 * comparisons of two aura runs need a fresh or copied record for each. Failure tests arm the
 * framework allocator globally and must disarm it again.
 */
#include "engine/filters/smoothcontrast/gauss_smooth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/engine.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/primitives/blur.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

struct NamedKernel {
  const char* name;
  Kernel run;
  // Row whose value 1 is the opacity. It follows the kernel's sliders: the smoothing kernels have
  // one slider and use row 1, the vignette kernel adds iterations in row 1 and uses row 2, the
  // aura adds intensity and darkening and uses row 3.
  int comboRow;
};
// The names are the strings handed to the dispatcher, so they must match its spelling. The aura is
// listed under its public name but run through MP_calcPixelGaussAuraKernel, because
// MP_calcPixelGaussAura takes a leading pass count and does not fit the Kernel signature.
const NamedKernel kKernels[] = {{"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth, 1},
                                {"MP_calcPixelGaussSaturationSmooth", MP_calcPixelGaussSaturationSmooth, 1},
                                {"MP_calcPixelReduceVignette", MP_calcPixelReduceVignette, 2},
                                {"MP_calcPixelGaussAura", MP_calcPixelGaussAuraKernel, 3}};

// A record with every row 0 but the given radius / strength slider in row 0
// and the combo row at blend mode 0, opacity 100.
std::unique_ptr<MP_Params> GaussRecord(float slider0, int comboRow) {
  auto p = std::make_unique<MP_Params>();
  // Clears the rows a test does not set. This also leaves value 0 of the combo row at blend mode
  // 0, so only the opacity is written below.
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  p->unit_kernel_multiplier = 1.0f;
  p->p[0][0] = slider0;
  p->p[comboRow][1] = 100.0f;
  return p;
}

// Saturated colour patches with noise, so that blur and hue both show.
Picture Patches(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 4000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Three interleaved samples per pixel; the cast to size_t comes before the multiplication so
      // that the index is not computed in int.
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      const bool left = x < w / 2, top = y < h / 2;
      // The offsets give each quadrant its own hue, for example about 50000/40000/30000 at top
      // left and 12000/40000/8000 at top right. With noise up to 4000 the largest sum is 54000, so
      // the casts back to 16 bits never wrap.
      px[0] = static_cast<uint16_t>(px[0] + (left ? 50000 : 12000));
      px[1] = static_cast<uint16_t>(px[1] + (top ? 40000 : 15000));
      px[2] = static_cast<uint16_t>(px[2] + (left == top ? 30000 : 8000));
    }
  return pic;
}

class GaussSmoothTest : public EngineFixture {
 protected:
  void TearDown() override {
    // A fatal assertion can leave a test between arming and disarming. Disarming here, ahead of
    // the base class teardown, keeps the forced failure from reaching that teardown or the next
    // test.
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
};

}  // namespace

TEST_F(GaussSmoothTest, BlurRadiusIsAShareOfTheShorterSide) {
  // trunc(min(w, h) * f^1.3 * 0.48), the fraction held to 0..1.
  const struct {
    int w, h;
    float f;
    // Worked row: 100 x 60 at 0.5 gives 60 * 0.406 * 0.48 = 11.7, truncated to 11. Swapping the
    // sides changes nothing, 3.0 counts as 1, and negative or NaN fractions count as 0.
    int radius;
  } cases[] = {{100, 60, 1.0f, 28}, {60, 100, 1.0f, 28}, {100, 60, 0.5f, 11},  {100, 60, 0.1f, 1},
               {100, 60, 0.0f, 0},  {100, 60, -1.0f, 0}, {100, 60, 3.0f, 28}, {100, 60, NAN, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " f " + std::to_string(c.f));
    EXPECT_EQ(MP_gaussBlurRadius(c.w, c.h, c.f), c.radius);
  }
}

TEST_F(GaussSmoothTest, GaussSmoothIsTheFourPassBlurAndMixesByOpacity) {
  const int w = 40, h = 30;
  const Picture src = Patches(w, h, 1);
  auto p = GaussRecord(0.6f, 1);
  const int radius = MP_gaussBlurRadius(w, h, 0.6f);
  // Guards the comparison below: here the radius is trunc(30 * 0.515 * 0.48) = 7, and 7 / 4 is 1
  // in integer arithmetic. A smaller picture or fraction could leave less than one pixel for each
  // of the four passes.
  ASSERT_GE(radius / 4, 1);
  Picture in = src, blurred(src.size());
  ASSERT_EQ(MP_MT_BlurRGB48Buffer(radius, 4, w, h, in.data(), blurred.data(), 6, 6), MP_SUCCESS);
  EXPECT_EQ(RunKernel(MP_calcPixelGaussSmooth, w, h, src, *p), blurred);
  EXPECT_NE(blurred, src);

  // Opacity 50 %: halfway between source and blur (fraction arithmetic,
  // truncated).
  p->p[1][1] = 50.0f;
  const Picture half = RunKernel(MP_calcPixelGaussSmooth, w, h, src, *p);
  // The sum is formed in int, so two 16-bit samples cannot overflow, and dividing by 2.0 keeps the
  // half that the tolerance of 1 then absorbs.
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_NEAR(half[i], (src[i] + blurred[i]) / 2.0, 1.0) << "sample " << i;
}

TEST_F(GaussSmoothTest, RadiusZeroAndFlatPicturesKeepTheSource) {
  const int w = 23, h = 17;
  const Picture src = Patches(w, h, 2);
  const Picture flat = TestPictures::Uniform(w, h, 4000, 30000, 52000);
  // GaussSmooth at radius 0 returns the source exactly; the colour variant
  // returns its HSL round trip (within a unit).
  auto p = GaussRecord(0.0f, 1);
  EXPECT_EQ(RunKernel(MP_calcPixelGaussSmooth, w, h, src, *p), src);
  ExpectClose(RunKernel(MP_calcPixelGaussSaturationSmooth, w, h, src, *p), src, 1, "colour, radius 0");
  // A flat picture stays flat whatever the radius: the box passes' 24-bit
  // reciprocal (2^24 + 600) lifts values from 27963 up by at most one unit
  // per pass, eight units over the four passes in both directions.
  for (float f : {0.3f, 1.0f}) {
    SCOPED_TRACE(f);
    p = GaussRecord(f, 1);
    const Picture got = RunKernel(MP_calcPixelGaussSmooth, w, h, flat, *p);
    for (size_t i = 0; i < flat.size(); ++i) {
      // The lower bound has no tolerance because the rounding described above only lifts values.
      ASSERT_GE(got[i], flat[i]);
      ASSERT_LE(got[i], flat[i] + 8);
      // Index i % 3 is the same channel of the first pixel, so the lift may differ between
      // channels but not between pixels.
      ASSERT_EQ(got[i], got[i % 3]) << "uniform";
    }
    // Nine units are the eight of the blur plus the one allowed for the HSL round trip at radius
    // 0.
    ExpectClose(RunKernel(MP_calcPixelGaussSaturationSmooth, w, h, flat, *p), flat, 9, "colour, flat");
  }
}

TEST_F(GaussSmoothTest, ColourBlurKeepsLightnessAndGrey) {
  const int w = 32, h = 24;
  auto p = GaussRecord(0.8f, 1);
  // Grey stays grey with its own lightness.
  Picture grey = TestPictures::Noise(w, h, 5, 1000, 60000);
  for (size_t i = 0; i < grey.size(); i += 3) grey[i + 1] = grey[i + 2] = grey[i];
  ExpectClose(RunKernel(MP_calcPixelGaussSaturationSmooth, w, h, grey, *p), grey, 1, "grey");
  // Colour patches: every pixel keeps its HSL lightness while the hue comes
  // from the neighbourhood.
  const Picture src = Patches(w, h, 6);
  const Picture got = RunKernel(MP_calcPixelGaussSaturationSmooth, w, h, src, *p);
  EXPECT_NE(got, src);
  for (size_t i = 0; i < src.size(); i += 3) {
    // HSL lightness is the mean of the largest and smallest channel. The 16-bit operands are
    // promoted to int before the addition, so two bright channels do not wrap.
    auto lightness = [](const uint16_t* px) {
      return (std::max({px[0], px[1], px[2]}) + std::min({px[0], px[1], px[2]})) / 2.0;
    };
    ASSERT_NEAR(lightness(&got[i]), lightness(&src[i]), 1.5) << "pixel " << i / 3;
  }
}

TEST_F(GaussSmoothTest, ReduceVignetteLiftsCornersAndKeepsTheCentre) {
  // A picture darkened towards the corners: value 48000 (1 - 0.5 u^2).
  const int w = 40, h = 30;
  Picture src(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // With even sides, pixel (w / 2, h / 2) lies at exactly 0, 0. The top left pixel lies at -1,
      // -1, which gives u2 = 1 and the value 24000, half of the centre's 48000.
      const double tx = (x - w * 0.5) / (w * 0.5), ty = (y - h * 0.5) / (h * 0.5);
      const double u2 = (tx * tx + ty * ty) * 0.5;
      const double v = 48000.0 * (1.0 - 0.5 * u2);
      uint16_t* px = &src[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint16_t>(v);
      // The fixed ratio 1 : 0.8 : 0.6 gives the whole picture one hue, which the corner check
      // below reads back as blue divided by red.
      px[1] = static_cast<uint16_t>(v * 0.8);
      px[2] = static_cast<uint16_t>(v * 0.6);
    }
  auto p = GaussRecord(1.0f, 2);
  p->p[1][0] = 0.251f;  // 6 iterations
  const Picture got = RunKernel(MP_calcPixelReduceVignette, w, h, src, *p);
  // The centre pixel (u = 0) keeps its value in every iteration.
  const size_t centre = (static_cast<size_t>(h / 2) * w + w / 2) * 3;
  for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(got[centre + ch], src[centre + ch], 2);
  // The corners move towards their brighter neighbourhood, keeping the hue.
  for (size_t corner : {size_t{0}, static_cast<size_t>(w - 1) * 3, src.size() - 3}) {
    EXPECT_GT(got[corner], src[corner] + 500) << "corner " << corner / 3;
    EXPECT_NEAR(got[corner + 2] / static_cast<double>(got[corner]), 0.6, 0.01);
  }
}

TEST_F(GaussSmoothTest, ReduceVignetteAtStrengthZeroIsExact) {
  // Strength 0 changes nothing, also in the deep shadows whose saturation
  // the colour round trip would lower.
  const int w = 20, h = 14;
  Picture src = Patches(w, h, 7);
  for (size_t i = 0; i < src.size(); i += 3) {
    // Only red and green are scaled down; blue keeps its 8000 to 34000. The pixels are therefore
    // strongly saturated, and a detour through another colour space would show in the exact
    // comparison.
    src[i] = static_cast<uint16_t>(src[i] / 40);
    src[i + 1] = static_cast<uint16_t>(src[i + 1] / 90);
  }
  for (float iterations : {0.0f, 1.0f}) {
    auto p = GaussRecord(0.0f, 2);
    p->p[1][0] = iterations;
    EXPECT_EQ(RunKernel(MP_calcPixelReduceVignette, w, h, src, *p), src);
  }
}

TEST_F(GaussSmoothTest, AuraFollowsTheScreenFormulaThenTheBlackAndWhitePoint) {
  const int w = 16, h = 12;
  // Flat grey 0.5, intensity 0.5, darkening 0 (k = 1): d = 0.5, b = 0.5,
  // result = (1 - 0.5 * 0.5 - 0.5) * 0.5 + 0.5 = 0.625; a flat result has
  // no luminance range, so the black and white point keeps it.
  const Picture flat = TestPictures::Uniform(w, h, 32768, 32768, 32768);
  auto p = GaussRecord(0.5f, 3);
  p->p[1][0] = 0.5f;
  const Picture got = RunKernel(MP_calcPixelGaussAuraKernel, w, h, flat, *p);
  for (uint16_t v : got) ASSERT_NEAR(v, 0.625 * 65535, 2);

  // Darkening 1 (k = 4), intensity 0: d = s^4 on a grey ramp, then stretched
  // to the full range by the automatic black and white point.
  Picture ramp(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      std::fill_n(&ramp[(static_cast<size_t>(y) * w + x) * 3], 3, static_cast<uint16_t>(20000 + 2500 * x));
  p = GaussRecord(0.5f, 3);
  p->p[2][0] = 1.0f;
  const Picture curved = RunKernel(MP_calcPixelGaussAuraKernel, w, h, ramp, *p);
  // The expected black and white points are the curve values of the first and last column, about
  // 0.0087 and 0.5926. Column 8 (40000) has d = 0.1388 and should land near (0.1388 - 0.0087) /
  // 0.5839 * 65535, about 14600.
  const double lo = std::pow(20000 / 65535.0, 4), hi = std::pow((20000 + 2500 * (w - 1)) / 65535.0, 4);
  for (int x = 0; x < w; ++x) {
    const double d = std::pow((20000 + 2500 * x) / 65535.0, 4);
    EXPECT_NEAR(curved[x * 3], (d - lo) / (hi - lo) * 65535.0, 40) << "column " << x;
  }
  EXPECT_LE(curved[0], 40);
  EXPECT_GE(curved[(w - 1) * 3], 65535 - 40);
}

TEST_F(GaussSmoothTest, AuraRewritesItsRecordAsDocumented) {
  const int w = 24, h = 16;
  const Picture src = Patches(w, h, 3);
  auto p = GaussRecord(0.3f, 3);
  p->p[1][0] = 0.7f;
  p->p[2][0] = 0.2f;
  p->p[3][1] = 80.0f;
  AddGeometrySet(*p, 0.4f, 0.5f, 0.3f, 0.3f);
  float geometry[256];
  // Taken before the run, because the kernel overwrites the record. The geometry set follows the
  // aura's combo in row 3, so it lies in row 4.
  std::memcpy(geometry, p->p[4], sizeof(geometry));
  RunKernel(MP_calcPixelGaussAuraKernel, w, h, src, *p);
  // Rows 0 and 1 now read as a combo at blend mode 0 and opacity 100 followed by its geometry. The
  // caller's opacity of 80 is gone, so a record cannot be passed to the aura twice with the same
  // meaning.
  EXPECT_EQ(p->p[0][0], 0.0f);
  EXPECT_EQ(p->p[0][1], 100.0f);
  EXPECT_EQ(std::memcmp(p->p[1], geometry, sizeof(geometry)), 0) << "row 1 holds the entry's geometry row";
  for (int row = 2; row < 11; ++row)
    for (int i = 0; i < 256; ++i) ASSERT_EQ(p->p[row][i], 0.0f) << "row " << row << " value " << i;
  EXPECT_LT(p->lummin, p->lummax);
}

TEST_F(GaussSmoothTest, AuraWithBuffersEqualsTheScratchEntryAndTheToneMappingStageRunsIt) {
  const int w = 30, h = 20;
  const Picture src = Patches(w, h, 4);
  // Builds the same record anew for every call, since a successful aura run clears the sliders and
  // a second run on that record would compute something else.
  auto record = [] {
    auto p = GaussRecord(0.25f, 3);
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.3f;
    return p;
  };
  auto p = record();
  Picture main = src;
  // The first argument is the number of blur passes; all variants below use 2 as well, otherwise
  // their results could not be equal.
  ASSERT_EQ(MP_calcPixelGaussAura(2, w, h, main.data(), main.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_NE(main, src);

  Picture blurred(src.size()), temporary(src.size());
  Picture buffered = src;
  p = record();
  ASSERT_EQ(MP_calcPixelGaussAuraWithBuffers(2, w, h, buffered.data(), buffered.data(), 6, 6, p.get(),
                                             blurred.data(), temporary.data()),
            MP_SUCCESS);
  EXPECT_EQ(buffered, main);
  // Without a temporary the blur takes its own.
  buffered = src;
  p = record();
  ASSERT_EQ(MP_calcPixelGaussAuraWithBuffers(2, w, h, buffered.data(), buffered.data(), 6, 6, p.get(),
                                             blurred.data(), nullptr),
            MP_SUCCESS);
  EXPECT_EQ(buffered, main);
  // The tone mapping's aura stage is this kernel.
  Picture staged = src;
  p = record();
  ASSERT_EQ(MP_calcGaussAuraBuffered(2, w, h, staged.data(), staged.data(), 6, 6, p.get(), blurred.data(),
                                     temporary.data()),
            MP_SUCCESS);
  EXPECT_EQ(staged, main);
  // No blurred-picture buffer: refused, nothing written.
  Picture out(src.size(), 7);
  Picture in = src;
  p = record();
  EXPECT_EQ(MP_calcPixelGaussAuraWithBuffers(2, w, h, in.data(), out.data(), 6, 6, p.get(), nullptr, nullptr),
            MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(src.size(), 7));
  EXPECT_EQ(p->p[1][0], 0.6f) << "a refused call leaves the record alone";
}

TEST_F(GaussSmoothTest, InPlaceEqualsSeparateBuffersAndMaskedRunsMatch) {
  const int w = 26, h = 18;
  const Picture src = Patches(w, h, 9);
  for (const NamedKernel& k : kKernels) {
    for (float opacity : {100.0f, 65.0f}) {
      SCOPED_TRACE(std::string(k.name) + " opacity " + std::to_string(opacity));
      auto p = GaussRecord(0.9f, k.comboRow);
      // In the smoothing kernels row 1 is the combo itself, so its value 0 is the blend mode and
      // must stay 0. In the others it is the iterations or intensity slider, which needs a value
      // for a visible effect.
      p->p[1][0] = k.comboRow == 1 ? p->p[1][0] : 0.5f;
      p->p[k.comboRow][1] = opacity;
      // Copied before the first run, because the aura changes p.
      auto q = std::make_unique<MP_Params>(*p);
      const Picture separate = RunKernel(k.run, w, h, src, *p);
      // Without a visible change the in-place comparison would also hold for a kernel that does
      // nothing.
      EXPECT_NE(separate, src);
      Picture inPlace = src;
      ASSERT_EQ(k.run(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
      EXPECT_EQ(inPlace, separate);
    }
  }
}

TEST_F(GaussSmoothTest, FailedBuffersAndBlursLeaveTheDestinationAlone) {
  const int w = 20, h = 12;
  const Picture src = Patches(w, h, 11);
  for (const NamedKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    // The blur's own working memory cannot be had.
    auto p = GaussRecord(0.5f, k.comboRow);
    p->p[1][0] = 0.5f;
    MP_ArmFrameworkAllocFailure(0);
    RunKernel(k.run, w, h, src, *p, MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
    Picture in = src, out(src.size(), 7);
    p = GaussRecord(0.5f, k.comboRow);
    // Armed a second time for a direct call, which gives access to the destination. The new record
    // leaves row 1 at 0 for the slider kernels, and the blur memory is expected to be requested
    // all the same.
    MP_ArmFrameworkAllocFailure(0);
    EXPECT_EQ(k.run(w, h, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(out, Picture(src.size(), 7));
    // A picture too large for any buffer; a null buffer at the dispatcher.
    uint16_t tiny[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {7, 7, 7, 7, 7, 7};
    // 2^40 pixels at 6 bytes are 6 TiB, and a 32-bit product of the sides would wrap to 0. The
    // arrays hold two pixels, so the kernel has to refuse before it reads or writes picture data.
    EXPECT_EQ(k.run(1 << 20, 1 << 20, tiny, dst, 6, 6, p.get()), MP_OUTOFMEMORY);
    for (uint16_t v : dst) EXPECT_EQ(v, 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 1, 1, nullptr, dst, 6, 6, p.get(), -1, 0, 1), MP_ZEROPOINTER);
  }
}

TEST_F(GaussSmoothTest, TinyPicturesAndOddValuesGiveFiniteResults) {
  const struct {
    // The shorter side is at most 2, so the blur radius is 0 even at fraction 1: trunc(2 * 0.48) =
    // 0.
    int w, h;
  } sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}};
  for (const NamedKernel& k : kKernels)
    for (const auto& s : sizes)
      for (float f : {1.0f, NAN, -3.0f, 7.0f}) {
        SCOPED_TRACE(std::string(k.name) + " " + std::to_string(s.w) + "x" + std::to_string(s.h) + " f " +
                     std::to_string(f));
        const Picture src = Patches(s.w, s.h, 13);
        auto p = GaussRecord(f, k.comboRow);
        // For the smoothing kernels this is the blend mode, so they also meet NaN, negative and
        // unknown modes here.
        p->p[1][0] = f;
        const Picture got = RunKernel(k.run, s.w, s.h, src, *p);
        EXPECT_EQ(got.size(), src.size());
      }
}

TEST_F(GaussSmoothTest, DispatcherRunsTheAuraWithFourPasses) {
  const int w = 21, h = 15;
  const Picture src = Patches(w, h, 17);
  auto p = GaussRecord(0.4f, 3);
  p->p[1][0] = 0.5f;
  auto q = std::make_unique<MP_Params>(*p);
  Picture direct = src;
  ASSERT_EQ(MP_calcPixelGaussAura(4, w, h, direct.data(), direct.data(), 6, 6, p.get()), MP_SUCCESS);
  Picture in = src, out(src.size(), 7);
  // The progress value outlives a call, so it is reset first; the check at the end then depends on
  // this run alone.
  MP_UI_ResetProgress();
  // The last two arguments are the progress offset and scale. A final value above 0.25 shows that
  // the kernel reported progress beyond its starting offset.
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelGaussAura", w, h, in.data(), out.data(), 6, 6, q.get(), -1, 0.25f,
                                0.5f),
            MP_SUCCESS);
  EXPECT_EQ(out, direct);
  EXPECT_GT(MP_UI_GetProgress(), 0.25f);
}
