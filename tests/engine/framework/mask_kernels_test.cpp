// The operator mask kernels on small synthetic pictures: hand-worked mask
// values, the common rows (invert threshold, display, smoothing), masks in a
// row, the failure paths and the neural masks without their networks.

#include "engine/framework/mask_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/mask_planes.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using Plane = std::vector<unsigned short>;
using Kernel = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

// Shared ground for the mask kernel tests. A test allocates the mask planes, fills a record from
// Record(), calls Run() and then reads the result back through OperatorMask() or WorkPlane(). The
// planes belong to the engine and outlive a single kernel call, so a test that wants a mask on its
// own has to start from fresh planes.
class MaskKernelsTest : public EngineFixture {
 protected:
  // The base fixture comes first because the other calls act on the engine it prepares. Releasing
  // AI buffers 100 and 101 keeps a map left by an earlier test from reaching the neural masks,
  // which are expected to report MP_NONETWORK.
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetLuminanceAutoPerPixel(0);
    MP_UI_ReleaseAIBuffer(100);
    MP_UI_ReleaseAIBuffer(101);
  }
  // Runs even after a fatal ASSERT has ended a test early, so an armed allocation failure or a
  // half-used plane cannot leak into the next test. The engine's own teardown comes last, once the
  // planes are released.
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_ReleaseBuffers(1);
    EngineFixture::TearDown();
  }

  // Rows of the detail layout at their defaults without smoothing; the
  // luminance is the red channel.
  static MP_Params Record() {
    MP_Params rec;
    // Zeroing the whole record also switches off inversion (row 3) and display (row 4) of the
    // detail layout. Other kernels read the same rows differently, so tests for those set their
    // rows explicitly after calling Record().
    std::memset(&rec, 0, sizeof rec);
    rec.lumr = 1.0f;
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = 0.5f;
    rec.p[2][0] = 0.5f;
    return rec;
  }
  // Three interleaved samples per pixel. The cast comes first so that the product is formed in
  // size_t and not in int.
  static Plane Grey(int w, int h, unsigned short v) { return Plane(static_cast<size_t>(w) * h * 3, v); }
  // Returns a copy, so the values stay usable after the planes are released or refilled by a
  // second run. The planes must be allocated with at least w * h entries, because the range is
  // read straight from the engine's pointer.
  static Plane OperatorMask(int w, int h) { return Plane(MP_UI_GetGrey16Buffer1(), MP_UI_GetGrey16Buffer1() + w * h); }
  // The second grey plane, where a kernel's own mask can be read apart from the operator mask it
  // is combined into. The same size condition holds as for OperatorMask().
  static Plane WorkPlane(int w, int h) { return Plane(MP_UI_GetGrey16Buffer2(), MP_UI_GetGrey16Buffer2() + w * h); }
  // Source and destination are the same picture, so any displayed mask shows up as a change in the
  // image. The record is taken by value: whatever a kernel does to it, the caller's copy can be
  // used for another run.
  static int Run(Kernel k, int w, int h, Plane &image, MP_Params rec) {
    return k(w, h, image.data(), image.data(), 6, 6, &rec);
  }
};

TEST_F(MaskKernelsTest, EveryMaskKernelIsDispatched) {
  for (const char *name :
       {"MP_calcPixelMaskDetail", "MP_calcPixelMaskNonDetail", "MP_calcPixelMaskLuminance", "MP_calcPixelMaskSaturation",
        "MP_calcPixelMaskColor", "MP_calcPixelMaskHighlights", "MP_calcPixelMaskMidtones", "MP_calcPixelMaskShadows",
        "MP_calcPixelMaskChannelR", "MP_calcPixelMaskChannelG", "MP_calcPixelMaskChannelB", "MP_calcPixelMaskMinMax",
        "MP_calcPixelMaskGradation", "MP_calcPixelMaskGradient", "MP_calcPixelMaskVignette",
        "MP_calcPixelMaskExpVignette", "MP_calcPixelMaskSkin", "MP_calcPixelMaskProtectSkin", "MP_calcPixelMaskSky",
        "MP_calcPixelMaskGrass", "MP_calcPixelMaskArtifacts", "MP_calcPixelMaskAIDepthmap", "MP_calcPixelMaskAISky"})
    EXPECT_FALSE(MP_KernelCPUIsIdentity(name)) << name;
  // The two preset variants have no entry in the kernel table and yield a null pointer here; the
  // tests below reach them by calling the functions directly.
  EXPECT_EQ(MP_FindKernelCPU("MP_calcPresetMaskDetail"), nullptr);
  EXPECT_EQ(MP_FindKernelCPU("MP_calcPresetMaskExpVignette"), nullptr);
}

TEST_F(MaskKernelsTest, LuminanceMaskAndTheInvertThreshold) {
  // Strength 0.5: exponent 1, floor 0.0000505; L = 32768 gives
  // trunc((0.9999495 x 0.50000763 + 0.0000505) x 65535) = 32769, and a flat
  // plane is left as it is by the stretching.
  constexpr int w = 6, h = 4;
  struct Case {
    float invert;
    unsigned short want;
  };
  // 0.59 and 0.6 sit on either side of the switch, which shows that the row acts as an on/off
  // threshold and not as a gradual mix: the result jumps from 32769 to 65535 - 32769 = 32766 with
  // nothing in between.
  for (const Case &c : {Case{0.0f, 32769}, Case{0.59f, 32769}, Case{0.6f, 65535 - 32769}, Case{1.0f, 65535 - 32769}}) {
    SCOPED_TRACE(c.invert);
    MP_UI_AllocBuffers(w, h, 1);
    Plane image = Grey(w, h, 32768);
    MP_Params rec = Record();
    rec.p[3][0] = c.invert;
    ASSERT_EQ(Run(MP_calcPixelMaskLuminance, w, h, image, rec), MP_SUCCESS);
    EXPECT_EQ(OperatorMask(w, h), Plane(w * h, c.want));
    EXPECT_EQ(image, Grey(w, h, 32768));  // not displayed
  }
}

TEST_F(MaskKernelsTest, NonDetailsIsTheReversedDetailMask) {
  // A flat picture: the detail measure at sensitivity 0.5 is 6406; the
  // non-detail mask measures at 1 - 0.5 and inverts unless asked to invert.
  constexpr int w = 7, h = 5;
  struct Case {
    Kernel kernel;
    float invert;
    unsigned short want;
  };
  // The exact complement depends on the sensitivity of 0.5: 1 - 0.5 is the same value, so both
  // kernels measure 6406 and differ just in the inversion, giving 6406 or 59129. With another
  // sensitivity in Record() these pairs would no longer mirror each other.
  const Case cases[] = {{MP_calcPixelMaskDetail, 0.0f, 6406},
                        {MP_calcPixelMaskDetail, 1.0f, 65535 - 6406},
                        {MP_calcPixelMaskNonDetail, 0.0f, 65535 - 6406},
                        {MP_calcPixelMaskNonDetail, 1.0f, 6406}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (c.kernel == MP_calcPixelMaskDetail ? "details " : "non-details ")
                                    << c.invert);
    // A kernel combines its mask with what the plane already holds, so the result of the previous
    // case has to go before the next one runs.
    MP_ReleaseBuffers(1);
    MP_UI_AllocBuffers(w, h, 1);
    Plane image = Grey(w, h, 20000);
    MP_Params rec = Record();
    rec.p[3][0] = c.invert;
    ASSERT_EQ(Run(c.kernel, w, h, image, rec), MP_SUCCESS);
    EXPECT_EQ(OperatorMask(w, h), Plane(w * h, c.want));
  }
}

TEST_F(MaskKernelsTest, DisplayShowsTheCombinedMaskAsGrey) {
  constexpr int w = 8, h = 6;
  Plane image(w * h * 3);
  // The three channels differ in every pixel, so a mask shown as grey cannot be mistaken for the
  // untouched picture. The largest sample is 47 x 1000 + 600 = 47600, well inside 16 bits.
  for (int i = 0; i < w * h; ++i)
    for (int c = 0; c < 3; ++c) image[i * 3 + c] = static_cast<unsigned short>(1000 * i + 300 * c);
  const Plane source = image;

  MP_UI_AllocBuffers(w, h, 1);
  MP_Params rec = Record();
  rec.p[4][0] = 0.0001f;  // s = 1: nothing shown
  ASSERT_EQ(Run(MP_calcPixelMaskLuminance, w, h, image, rec), MP_SUCCESS);
  EXPECT_EQ(image, source);

  MP_ReleaseBuffers(1);
  MP_UI_AllocBuffers(w, h, 1);
  rec.p[4][0] = 1.0f;
  ASSERT_EQ(Run(MP_calcPixelMaskLuminance, w, h, image, rec), MP_SUCCESS);
  const Plane mask = OperatorMask(w, h);
  for (int i = 0; i < w * h; ++i)
    for (int c = 0; c < 3; ++c) ASSERT_EQ(image[i * 3 + c], mask[i]) << i;
  EXPECT_EQ(*std::max_element(mask.begin(), mask.end()), 65532);  // stretched
  EXPECT_EQ(*std::min_element(mask.begin(), mask.end()), 0);

  // A separate destination receives the picture first.
  Plane destination(w * h * 3, 7);
  // The run above overwrote the picture with the grey mask, so the original has to be restored
  // before it can serve as a source again.
  image = source;
  rec.p[4][0] = 0.0f;
  // Called directly because Run() passes one buffer for both pictures. The destination was filled
  // with 7, so a sample the kernel failed to copy would stand out. The operator mask still holds
  // the previous result, which does not matter here as the display is off.
  ASSERT_EQ(MP_calcPixelMaskShadows(w, h, image.data(), destination.data(), 6, 6, &rec), MP_SUCCESS);
  EXPECT_EQ(destination, source);
}

TEST_F(MaskKernelsTest, TwoMasksInARowGiveTheStretchedMinimum) {
  constexpr int w = 16, h = 9;
  Plane picture(w * h * 3);
  // The factors keep each channel within 16 bits over the 144 pixels: red reaches 57491, green
  // falls no lower than 22635 and blue reaches 48000. A wrapped value would put unintended jumps
  // into the masks.
  for (int i = 0; i < w * h; ++i) {
    picture[i * 3] = static_cast<unsigned short>(400 * i + 97 * (i % 5));
    picture[i * 3 + 1] = static_cast<unsigned short>(65535 - 300 * i);
    picture[i * 3 + 2] = static_cast<unsigned short>(150 * (i % 17) * 20);
  }
  MP_Params rec = Record();
  rec.p[0][0] = 0.7f;
  // Gives the finished mask of one kernel as if it were the only one: new planes, a private copy
  // of the picture and the shared record. These single results are the inputs for the expected
  // combination below.
  auto alone = [&](Kernel k) {
    MP_ReleaseBuffers(1);
    MP_UI_AllocBuffers(w, h, 1);
    Plane image = picture;
    EXPECT_EQ(Run(k, w, h, image, rec), MP_SUCCESS);
    return OperatorMask(w, h);
  };
  const Plane first = alone(MP_calcPixelMaskMidtones);
  const Plane second = alone(MP_calcPixelMaskChannelG);
  // The first mask over a full plane: its own mask stretched to 0..65532.
  EXPECT_EQ(*std::max_element(first.begin(), first.end()), 65532);
  EXPECT_EQ(*std::min_element(first.begin(), first.end()), 0);

  MP_ReleaseBuffers(1);
  MP_UI_AllocBuffers(w, h, 1);
  Plane image = picture;
  ASSERT_EQ(Run(MP_calcPixelMaskMidtones, w, h, image, rec), MP_SUCCESS);
  // The last argument decides whether masks accumulate: 1 starts with a full plane, 0 keeps the
  // one the first kernel left. With a 1 here the second mask would stand alone and the first would
  // be lost.
  MP_UI_AllocBuffers(w, h, 0);  // a mask is active: the plane is kept
  ASSERT_EQ(Run(MP_calcPixelMaskChannelG, w, h, image, rec), MP_SUCCESS);
  Plane want(w * h);
  // The darker of the two masks wins at each pixel, so a pixel is selected just as far as both
  // masks allow: 40000 and 25000 give 25000. The minimum need not span the full range any more,
  // which is why it is stretched once more before the comparison.
  for (int i = 0; i < w * h; ++i) want[i] = std::min(first[i], second[i]);
  MP_normalizeMaskPlane(want.data(), w, h, &rec);
  EXPECT_EQ(OperatorMask(w, h), want);
}

TEST_F(MaskKernelsTest, MinMaxSelectsABandOfLuminance) {
  // White point below the black point: the band is 0.001 wide from the
  // black point on.
  constexpr int w = 1000, h = 3;
  Plane image(w * h * 3, 0);
  // The ramp lives in the red channel alone, which is the whole luminance for this record. Its
  // 3000 pixels are about 21.9 values apart and the band spans 0.001 x 65535 = 65.5 values, so
  // about three pixels fall inside. The integer product peaks near 197 million and does not
  // overflow.
  for (int i = 0; i < w * h; ++i) image[i * 3] = static_cast<unsigned short>(i * 65535 / (w * h - 1));
  MP_UI_AllocBuffers(w, h, 1);
  MP_Params rec = Record();
  rec.p[0][0] = 0.5f;  // lo = 0.4995
  rec.p[1][0] = 0.2f;  // hi = 0.2008, raised to 0.5005
  rec.p[2][0] = 0.0f;  // no smoothing
  rec.p[3][0] = 0.5f;  // no luminance add
  rec.p[4][0] = 0.0f;
  ASSERT_EQ(Run(MP_calcPixelMaskMinMax, w, h, image, rec), MP_SUCCESS);
  const Plane mask = OperatorMask(w, h);
  for (int i = 0; i < w * h; ++i) {
    const float l = static_cast<float>(image[i * 3]) / 65535.0f;
    const bool inside = l >= 0.4995f && l <= 0.4995f + 0.001f;
    EXPECT_EQ(mask[i], inside ? 65532 : 0) << i << " " << l;
  }
  // Without a pixel inside the band the loop above would be content with an all-zero mask, so this
  // makes sure the band was really hit.
  EXPECT_GT(std::count(mask.begin(), mask.end(), 65532), 0);
}

TEST_F(MaskKernelsTest, MissingPlanesAndAFailedLuminancePlane) {
  constexpr int w = 6, h = 4;
  Plane image = Grey(w, h, 30000);
  // A sample of kernels from the different groups, with both preset variants, to show that they
  // share the same check for their planes.
  const Kernel kernels[] = {MP_calcPixelMaskDetail, MP_calcPixelMaskLuminance, MP_calcPixelMaskGradient,
                            MP_calcPixelMaskSky, MP_calcPixelMaskAISky, MP_calcPresetMaskDetail,
                            MP_calcPresetMaskExpVignette};
  MP_ReleaseBuffers(1);
  for (Kernel k : kernels) {
    MP_Params rec = Record();
    // Asks for the mask to be shown where row 4 is the display row, so an unchanged picture also
    // shows that the kernel returned before drawing anything.
    rec.p[4][0] = 1.0f;
    EXPECT_EQ(Run(k, w, h, image, rec), MP_ZEROPOINTER);
    EXPECT_EQ(image, Grey(w, h, 30000));
  }
  MP_UI_AllocBuffers(w, h, 1);
  MP_Params rec = Record();
  EXPECT_EQ(MP_calcPixelMaskLuminance(w, h, nullptr, image.data(), 6, 6, &rec), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelMaskLuminance(w, h, image.data(), image.data(), 6, 6, nullptr), MP_ZEROPOINTER);

  // Planes made for a smaller picture count as missing.
  MP_ReleaseBuffers(1);
  // One row short: 18 entries where the picture needs 24. The kernel has to refuse instead of
  // writing past the end, and the plane must still be full afterwards. It is read back with h - 1
  // rows, its real size.
  MP_UI_AllocBuffers(w, h - 1, 1);
  EXPECT_EQ(Run(MP_calcPixelMaskVignette, w, h, image, rec), MP_ZEROPOINTER);
  EXPECT_EQ(OperatorMask(w, h - 1), Plane(w * (h - 1), 65535));
  MP_ReleaseBuffers(1);
  MP_UI_AllocBuffers(w, h, 1);

  // Arming with 0 makes the next framework allocation fail. The mask planes are allocated before
  // this, so that the failure strikes inside the kernel and yields MP_OUTOFMEMORY, not
  // MP_ZEROPOINTER. The operator mask and the picture must both survive, although the display is
  // on.
  MP_ArmFrameworkAllocFailure(0);
  rec.p[4][0] = 1.0f;
  EXPECT_EQ(Run(MP_calcPixelMaskLuminance, w, h, image, rec), MP_OUTOFMEMORY);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(OperatorMask(w, h), Plane(w * h, 65535));
  EXPECT_EQ(image, Grey(w, h, 30000));
}

TEST_F(MaskKernelsTest, PresetDetailLiftsTheMaskAndSkipsTheLastStretch) {
  constexpr int w = 6, h = 4;
  MP_UI_AllocBuffers(w, h, 1);
  Plane image = Grey(w, h, 20000);
  MP_Params rec = Record();
  // Row 5 is the coverage c, and the lift is mask x c + (1 - c) x 65535. A smaller coverage
  // therefore raises the mask towards full: at c = 1 it would stay as measured, at c = 0 it would
  // be 65535 everywhere.
  rec.p[5][0] = 0.5f;
  ASSERT_EQ(Run(MP_calcPresetMaskDetail, w, h, image, rec), MP_SUCCESS);
  // trunc(6406 x 0.5 + 0.5 x 65535) = 35970.
  EXPECT_EQ(OperatorMask(w, h), Plane(w * h, 35970));
}

TEST_F(MaskKernelsTest, VignetteAtRadiusOne) {
  constexpr int w = 10, h = 10;
  MP_UI_AllocBuffers(w, h, 1);
  Plane image = Grey(w, h, 0);
  MP_Params rec = Record();
  // The vignette uses its own row layout: radius in row 0, inversion in row 1, display in row 2
  // and the centre as x and y in row 3. The defaults from Record() would be misread here, so each
  // of these is set.
  rec.p[0][0] = 1.0f;
  rec.p[1][0] = 0.0f;
  rec.p[2][0] = 0.0f;
  rec.p[3][0] = 0.5f;
  rec.p[3][1] = 0.5f;
  ASSERT_EQ(Run(MP_calcPixelMaskVignette, w, h, image, rec), MP_SUCCESS);
  const Plane mask = OperatorMask(w, h);
  EXPECT_EQ(mask[5 * w + 5], 65535);                    // the centre
  EXPECT_EQ(mask[0], 32997);                            // trunc(0.50351 x 65535)
  // Pixels (0, 5) and (5, 0) both lie 0.5 from the centre, one along x and one along y, so unequal
  // values would mean a mask stretched along one axis.
  EXPECT_EQ(mask[5 * w], mask[5]);                      // round: the same at equal distance
  EXPECT_EQ(image, Grey(w, h, 0));

  // Inverted and shown at full strength.
  MP_ReleaseBuffers(1);
  MP_UI_AllocBuffers(w, h, 1);
  rec.p[1][0] = 1.0f;
  rec.p[2][0] = 1.0f;
  ASSERT_EQ(Run(MP_calcPixelMaskVignette, w, h, image, rec), MP_SUCCESS);
  EXPECT_EQ(OperatorMask(w, h)[5 * w + 5], 0);
  EXPECT_EQ(image[0], 65535 - 32997);
}

TEST_F(MaskKernelsTest, GradientAlongALine) {
  constexpr int w = 8, h = 10;
  MP_Params rec = Record();
  rec.p[0][0] = 1.0f;  // extent 1: g = 0, k = 1, F = 1 - d^2
  rec.p[1][0] = 0.0f;
  rec.p[2][0] = 0.0f;
  // Start and end point as x, y pairs: a horizontal line at mid-height. The distance of a pixel
  // then depends on its row alone, which gives the simple formula used below.
  const float line[4] = {0.1f, 0.5f, 0.9f, 0.5f};
  std::memcpy(rec.p[3], line, sizeof line);
  MP_UI_AllocBuffers(w, h, 1);
  Plane image = Grey(w, h, 0);
  ASSERT_EQ(Run(MP_calcPixelMaskGradient, w, h, image, rec), MP_SUCCESS);
  const Plane mask = OperatorMask(w, h);
  for (int y = 0; y < h; ++y) {
    const float d = static_cast<float>(y) / h - 0.5f;
    // The top row has d = -0.5 and so 0.75 x 65535, about 49151, while row 5 lies on the line and
    // is full. The tolerance of one step covers rounding and truncation.
    for (int x = 0; x < w; ++x) EXPECT_NEAR(mask[y * w + x], (1.0f - d * d) * 65535.0f, 1.0f) << x << "," << y;
  }

  // Coincident points: no line, no mask, even when asked to invert.
  for (float invert : {0.0f, 1.0f}) {
    SCOPED_TRACE(invert);
    Plane prepared(w * h);
    // A varied pattern is written straight into the operator mask so that any write by the kernel
    // shows. The highest value is 79 x 700 = 55300.
    for (int i = 0; i < w * h; ++i) prepared[i] = static_cast<unsigned short>(i * 700);
    std::copy(prepared.begin(), prepared.end(), MP_UI_GetGrey16Buffer1());
    MP_Params same = rec;
    same.p[1][0] = invert;
    same.p[3][2] = same.p[3][0];
    same.p[3][3] = same.p[3][1];
    ASSERT_EQ(Run(MP_calcPixelMaskGradient, w, h, image, same), MP_SUCCESS);
    EXPECT_EQ(OperatorMask(w, h), prepared);
    // A non-number in the start point while the two x values are no longer copies of each other: a
    // plain test for equal points would not catch this, yet it must also leave the mask alone and
    // report success.
    same.p[3][0] = std::nanf("");
    same.p[3][2] = 0.5f;
    ASSERT_EQ(Run(MP_calcPixelMaskGradient, w, h, image, same), MP_SUCCESS);
    EXPECT_EQ(OperatorMask(w, h), prepared);
  }
}

TEST_F(MaskKernelsTest, ExpVignetteDiamondAndThePresetLift) {
  constexpr int w = 20, h = 20;
  MP_Params rec = Record();
  rec.p[0][0] = 0.2f;  // d = 0.29284
  rec.p[1][0] = 0.0f;  // k = 1: a diamond
  rec.p[2][0] = 0.0f;
  rec.p[3][0] = 0.0f;
  rec.p[4][0] = 0.5f;
  rec.p[4][1] = 0.5f;
  MP_UI_AllocBuffers(w, h, 1);
  Plane image = Grey(w, h, 0);
  ASSERT_EQ(Run(MP_calcPixelMaskExpVignette, w, h, image, rec), MP_SUCCESS);
  const Plane mask = OperatorMask(w, h);
  const float d = std::sqrt(2.0f) * 0.2f + 0.01f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The sum of the absolute offsets gives the diamond, with s = 1 on its edge. In row 10, x =
      // 5 gives 0.25 / 0.29284 = 0.854 and is inside, x = 4 gives 1.024 and must be 0. Pixels
      // within 0.001 of the edge are left unchecked, since rounding may put them on either side.
      const float s = (std::fabs(x / 20.0f - 0.5f) + std::fabs(y / 20.0f - 0.5f)) / d;
      if (s >= 1.001f) { EXPECT_EQ(mask[y * w + x], 0) << x << "," << y; }
      if (s < 0.999f) { EXPECT_GT(mask[y * w + x], 0) << x << "," << y; }
    }
  // x accumulates in steps of 1/20, and the square root makes the last
  // rounding step of the centre visible.
  EXPECT_GE(mask[10 * w + 10], 65500);

  // The preset variant lifts by its coverage: 0 becomes 0.75 x 65535.
  MP_ReleaseBuffers(1);
  MP_UI_AllocBuffers(w, h, 1);
  rec.p[5][0] = 0.25f;
  ASSERT_EQ(Run(MP_calcPresetMaskExpVignette, w, h, image, rec), MP_SUCCESS);
  EXPECT_EQ(OperatorMask(w, h)[0], 49151);
  EXPECT_GE(OperatorMask(w, h)[10 * w + 10], 65500);
}

TEST_F(MaskKernelsTest, SkyFadesOutAtTheHorizon) {
  constexpr int w = 6, h = 10;
  const unsigned short blue[3] = {20000, 36000, 60000};
  Plane image(w * h * 3);
  for (int i = 0; i < w * h; ++i) std::copy(blue, blue + 3, image.begin() + i * 3);
  const Plane source = image;
  MP_Params rec = Record();
  rec.p[0][0] = 0.5f;
  rec.p[1][0] = 0.0f;
  rec.p[2][0] = 0.0f;
  rec.p[3][0] = 0.0f;
  rec.p[4][0] = 0.5f;
  rec.p[4][1] = 0.3f;
  MP_UI_AllocBuffers(w, h, 1);
  ASSERT_EQ(Run(MP_calcPixelMaskSky, w, h, image, rec), MP_SUCCESS);
  EXPECT_EQ(image, source);

  float hue, sat, val;
  MP_RGBtoHSV(blue[0] / 65535.0f, blue[1] / 65535.0f, blue[2] / 65535.0f, hue, sat, val);
  // The expected weight comes from the engine's own colour functions, so this test pins down the
  // fade, the median and the combination, not the sky weight itself.
  const float weight = MP_calcSkyWeight(hue, sat, val, std::pow(0.5f, 0.75f));
  // With a weight near 0 all rows would be black and the fade could not be told from an empty
  // mask.
  ASSERT_GT(weight, 0.1f);
  // Rows are uniform, so the 3 x 3 median keeps each row but the one above
  // the horizon, which takes the middle of its neighbours.
  const Plane work = WorkPlane(w, h);
  // The horizon lies at 0.3 of the height, thus at row 3, where q reaches 1. The factor 1 - q^4
  // stays high for long and then drops quickly: 1 for row 0, about 0.988 for row 1 and 0.802 for
  // row 2.
  auto fade = [&](int row) {
    const float q = row / 10.0f / 0.3f;
    return static_cast<unsigned short>(std::min(1.0f, weight * (1.0f - q * q * q * q)) * 65535.0f);
  };
  for (int x = 0; x < w; ++x) {
    EXPECT_EQ(work[x], fade(0));
    EXPECT_EQ(work[w + x], fade(1));
    EXPECT_EQ(work[2 * w + x], fade(2));
    for (int y = 3; y < h; ++y) EXPECT_EQ(work[y * w + x], 0) << y;
  }
  // The minimum with a full plane is the mask itself, and equality here also shows that the sky
  // mask is not stretched to the full range afterwards.
  EXPECT_EQ(OperatorMask(w, h), work);
}

TEST_F(MaskKernelsTest, ProtectSkinIsTheInvertedSkinMask) {
  constexpr int w = 12, h = 8;
  Plane image(w * h * 3);
  for (int i = 0; i < w * h; ++i) {
    image[i * 3] = static_cast<unsigned short>(30000 + 250 * i);
    image[i * 3 + 1] = static_cast<unsigned short>(20000 + 90 * (i % 13));
    image[i * 3 + 2] = static_cast<unsigned short>(12000 + 60 * (i % 7));
  }
  MP_Params rec = Record();
  rec.p[0][0] = 0.8f;
  rec.p[1][0] = 0.0f;
  rec.p[2][0] = 0.0f;
  rec.p[3][0] = 0.0f;
  MP_UI_AllocBuffers(w, h, 1);
  ASSERT_EQ(Run(MP_calcPixelMaskSkin, w, h, image, rec), MP_SUCCESS);
  const Plane skin = WorkPlane(w, h);
  // An empty skin mask would make the comparison below hold for any kernel that just fills the
  // plane, so at least one pixel has to be selected.
  ASSERT_GT(*std::max_element(skin.begin(), skin.end()), 0);
  // The skin mask was copied above, so the planes can be replaced; the second kernel then starts
  // from a full operator mask like the first.
  MP_ReleaseBuffers(1);
  MP_UI_AllocBuffers(w, h, 1);
  ASSERT_EQ(Run(MP_calcPixelMaskProtectSkin, w, h, image, rec), MP_SUCCESS);
  const Plane protect = WorkPlane(w, h);
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(protect[i], 65535 - skin[i]) << i;
}

TEST_F(MaskKernelsTest, NeuralMasksWithoutTheirNetworksSelectNothing) {
  // A mask without its map must not leave the operator mask as it was (a
  // full mask would let the next operator act on the whole picture): it is
  // emptied, even with "Maske invertieren" on, and the picture stays as it
  // is even with "Maske anzeigen" on.
  constexpr int w = 6, h = 4;
  for (Kernel k : {MP_calcPixelMaskAIDepthmap, MP_calcPixelMaskAISky}) {
    MP_UI_AllocBuffers(w, h, 1);
    Plane prepared(w * h);
    for (int i = 0; i < w * h; ++i) prepared[i] = static_cast<unsigned short>(i * 2000);
    std::copy(prepared.begin(), prepared.end(), MP_UI_GetGrey16Buffer1());
    Plane image = Grey(w, h, 12345);
    MP_Params rec = Record();
    // For the neural masks the two switches sit in rows 2 and 3, unlike the detail layout. Both
    // are on, so a kernel that inverted its empty mask would give 65535 and one that displayed it
    // would blacken the picture.
    rec.p[2][0] = 1.0f;
    rec.p[3][0] = 1.0f;
    EXPECT_EQ(Run(k, w, h, image, rec), MP_NONETWORK);
    EXPECT_EQ(OperatorMask(w, h), Plane(w * h, 0));
    EXPECT_EQ(image, Grey(w, h, 12345));
  }
}

}  // namespace

namespace {

TEST_F(MaskKernelsTest, ADamagedRecordGivesAMaskNotACrash) {
  // Every row a non-number: each kernel still finishes and leaves a plane.
  constexpr int w = 9, h = 7;
  // The two neural masks are left out because without a network they return MP_NONETWORK, while
  // this test expects success.
  const Kernel kernels[] = {
      MP_calcPixelMaskDetail,    MP_calcPixelMaskNonDetail,  MP_calcPixelMaskLuminance,   MP_calcPixelMaskSaturation,
      MP_calcPixelMaskColor,     MP_calcPixelMaskHighlights, MP_calcPixelMaskMidtones,    MP_calcPixelMaskShadows,
      MP_calcPixelMaskChannelR,  MP_calcPixelMaskChannelG,   MP_calcPixelMaskChannelB,    MP_calcPixelMaskMinMax,
      MP_calcPixelMaskGradation, MP_calcPixelMaskArtifacts,  MP_calcPresetMaskDetail,     MP_calcPixelMaskGradient,
      MP_calcPixelMaskVignette,  MP_calcPixelMaskExpVignette, MP_calcPresetMaskExpVignette, MP_calcPixelMaskSkin,
      MP_calcPixelMaskProtectSkin, MP_calcPixelMaskSky,      MP_calcPixelMaskGrass};
  for (size_t k = 0; k < sizeof kernels / sizeof kernels[0]; ++k) {
    // Names the failing kernel by its place in the array, counted from 0: 14, for instance, is
    // MP_calcPresetMaskDetail. Reordering the list changes what a reported number refers to.
    SCOPED_TRACE(k);
    MP_ReleaseBuffers(1);
    MP_UI_AllocBuffers(w, h, 1);
    Plane image = Grey(w, h, 25000);
    MP_Params rec = Record();
    // Every parameter row is overwritten, including the ones Record() has set, while the luminance
    // weight stays valid. Strengths, positions, switches and smoothing are thus damaged all at
    // once.
    for (auto &row : rec.p)
      for (float &v : row) v = std::nanf("");
    rec.previewscalingfactor = std::nanf("");
    EXPECT_EQ(Run(kernels[k], w, h, image, rec), MP_SUCCESS);
    EXPECT_EQ(image, Grey(w, h, 25000));  // a non-number shows nothing
  }
}

}  // namespace
