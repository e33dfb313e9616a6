/*
 * Checks the engine's global settings after start-up: defaults, the limits that setters apply, and
 * the values derived from them. Plain getter and setter pairs are driven from a table by one loop,
 * while grouped values, progress, colours, random numbers, picture size limits and zoom tables
 * have tests of their own. The settings are shared global state, so the order of calls inside a
 * test matters: several checks depend on what an earlier call stored or deliberately left alone.
 * Each test works on the engine that the fixture prepares.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

// One accessor pair: its default after start-up and what the setter stores
// for a few inputs. Floats and ints both travel as double.
struct Accessor {
  const char *name;
  std::function<double()> get;
  std::function<void(double)> set;  // null when there is no setter
  double defaultValue;
  // Applied from first to last on the same setting, so a pair can also show that a rejected input
  // does not simply keep the previous value.
  std::vector<std::pair<double, double>> stores;  // input -> stored value
};

// The name is both turned into a string for the trace and pasted into the getter and setter names.
// The last parameter is variadic because the preprocessor splits arguments at commas inside
// braces: P{{3, 4}, {2, 2}} arrives in several pieces, and __VA_ARGS__ joins them again.
#define INT_ACCESSOR(Name, def, ...)                                          \
  Accessor {                                                                  \
    #Name, [] { return double(MP_UI_Get##Name()); },                          \
        [](double v) { MP_UI_Set##Name(int(v)); }, def, __VA_ARGS__           \
  }
// Narrowing to float loses a little: 9.99 comes back less than 5e-7 away, within the 1e-6 the test
// allows.
#define FLOAT_ACCESSOR(Name, def, ...)                                        \
  Accessor {                                                                  \
    #Name, [] { return double(MP_UI_Get##Name()); },                          \
        [](double v) { MP_UI_Set##Name(float(v)); }, def, __VA_ARGS__         \
  }
#define COLOR_ACCESSOR(Name, def, ...)                                        \
  Accessor {                                                                  \
    #Name, [] { return double(MP_UI_Get##Name()); },                          \
        [](double v) { MP_UI_Set##Name(unsigned(v)); }, def, __VA_ARGS__      \
  }
// The empty list keeps the loop from calling the null setter; a pair added here would make
// std::function throw bad_function_call.
#define GETTER_ONLY(Name, def) \
  Accessor { #Name, [] { return double(MP_UI_Get##Name()); }, nullptr, def, {} }

std::vector<Accessor> AllAccessors() {
  using P = std::vector<std::pair<double, double>>;
  // Where input and stored value differ, the row documents a rule. CompressionLevel turns 9 into 5
  // and -1 into 0, a clamp to 0..5. AlignMTBSize keeps 2 and 6 but turns 3, 5 and 0 into 4; since
  // 5 follows 6 in its list, the result is a fixed fallback and not the value stored before. Rows
  // without such a pair only show that the input is stored.
  return {
      GETTER_ONLY(Loopstep, 1),
      FLOAT_ACCESSOR(KernelExponent, 4.0, P{{2.0, 2.0}}),
      FLOAT_ACCESSOR(UnitKernelMultiplier, 0.5, P{{1.5, 1.5}}),
      FLOAT_ACCESSOR(SampleRate, 0.65, P{{1.7, 1.7}}),
      FLOAT_ACCESSOR(PreviewSize, 1.0, P{{0.05, 0.1}, {0.1, 0.1}, {3.0, 3.0}}),
      INT_ACCESSOR(PreviewSizeMode, 0, P{{2, 2}}),
      FLOAT_ACCESSOR(PreviewScalingFactor, 1.0, P{{1.5, 1.0}, {-0.5, 0.0}, {0.25, 0.25}}),
      GETTER_ONLY(PictureSizeDivisor, 1),
      INT_ACCESSOR(MaxPixelPerKernelPack, 8192, P{{4096, 4096}}),
      INT_ACCESSOR(HDRBlurMode, 1, P{{3, 3}}),
      GETTER_ONLY(TMEdgeProtectExp, 1.0),
      GETTER_ONLY(TMEdgeProtectMul, 0.0),
      INT_ACCESSOR(LuminanceAutoPerPixel, 0, P{{8737, 8737}}),
      FLOAT_ACCESSOR(Gamma, 2.2, P{{0.0, 0.01}, {12.0, 9.99}, {1.8, 1.8}}),
      INT_ACCESSOR(PanoramaMode, 0, P{{1, 1}}),
      INT_ACCESSOR(PaintPanoramaMode, 0, P{{1, 1}}),
      INT_ACCESSOR(TM3d, 0, P{{-2, 0}, {3, 3}}),
      INT_ACCESSOR(TonemappingMultipleMode, 0, P{{2, 2}}),
      INT_ACCESSOR(TMStyleMode, 0, P{{9, 9}, {12, 12}}),
      INT_ACCESSOR(FilmTypPrePost, 1, P{{0, 0}}),
      INT_ACCESSOR(MaskExtraPass, 0, P{{1, 1}}),
      INT_ACCESSOR(AlignMTBSize, 4, P{{3, 4}, {2, 2}, {6, 6}, {5, 4}, {0, 4}}),
      INT_ACCESSOR(AlignIterative, 0, P{{1, 1}}),
      FLOAT_ACCESSOR(HDROptimizeExponent, 1.7, P{{2.5, 2.5}}),
      FLOAT_ACCESSOR(HDRCurveSmoothing, 1.0, P{{40.0, 31.0}, {-1.0, 0.0}, {0.5, 0.5}}),
      FLOAT_ACCESSOR(HDRWeightFloor, 0.0, P{{1.5, 1.0}, {-0.2, 0.0}, {0.1, 0.1}}),
      INT_ACCESSOR(DeGhostLocal, 1, P{{0, 0}}),
      INT_ACCESSOR(FusionPostPass, 0, P{{1, 1}}),
      INT_ACCESSOR(FloatSource, 0, P{{1, 1}}),
      INT_ACCESSOR(ShowHeatmap, 0, P{{1, 1}}),
      INT_ACCESSOR(LogOutput, 1, P{{0, 0}}),
      INT_ACCESSOR(CalcRunning, 0, P{{1, 1}}),
      INT_ACCESSOR(Abort, 0, P{{1, 1}}),
      INT_ACCESSOR(EscapePressed, 0, P{{1, 1}}),
      INT_ACCESSOR(BatchMode, 0, P{{1, 1}}),
      INT_ACCESSOR(InteractiveRun, 0, P{{1, 1}}),
      INT_ACCESSOR(RealtimePreviewRun, 0, P{{1, 1}}),
      INT_ACCESSOR(DeGhostOptimizeRunning, 0, P{{1, 1}}),
      INT_ACCESSOR(ThumbnailRun, 0, P{{2, 2}}),
      FLOAT_ACCESSOR(ThumbnailProgress, 0.0, P{{0.5, 0.5}}),
      FLOAT_ACCESSOR(ThumbnailTime, 0.0, P{{12.5, 12.5}}),
      INT_ACCESSOR(MessageProcessing, 0, P{{1, 1}}),
      INT_ACCESSOR(ExposureEditMode, 0, P{{1, 1}}),
      INT_ACCESSOR(ModuleWindowOpen, 0, P{{1, 1}}),
      INT_ACCESSOR(SuppressFocusPeaking, 0, P{{1, 1}}),
      GETTER_ONLY(KeepBuffers, 0),
      GETTER_ONLY(Progress, 0.0),
      GETTER_ONLY(ProgressBarUpdateDelayTime, 250),
      INT_ACCESSOR(StencilActive, 1, P{{0, 0}}),
      INT_ACCESSOR(SelectivePainterActive, 0, P{{1, 1}}),
      INT_ACCESSOR(ColorModuleActive, 0, P{{1, 1}}),
      INT_ACCESSOR(GrainAnalog, 0, P{{1, 1}}),
      INT_ACCESSOR(CompressionLevel, 1, P{{9, 5}, {-1, 0}, {3, 3}}),
      INT_ACCESSOR(ProjectCompression, 1, P{{0, 0}}),
      INT_ACCESSOR(ParallelFileIO, 1, P{{0, 0}}),
      INT_ACCESSOR(UndoSave, 1, P{{0, 0}}),
      INT_ACCESSOR(HistoryRecording, 1, P{{0, 0}}),
      INT_ACCESSOR(AskForSave, 1, P{{0, 0}}),
      INT_ACCESSOR(RawDevelopOnLoad, 1, P{{0, 0}}),
      INT_ACCESSOR(DisplayQuality, 0, P{{1, 1}}),
      INT_ACCESSOR(RadiusDisplay, 0, P{{1, 1}}),
      FLOAT_ACCESSOR(RadiusDisplayValue, 1.0, P{{12.5, 12.5}}),
      INT_ACCESSOR(PickerMarkerSize, 4, P{{9, 9}}),
      COLOR_ACCESSOR(StyleBackgroundColor, 0x2E2E2E, P{{0x101010, 0x101010}}),
      COLOR_ACCESSOR(StyleMainColorDark, 0x2E2E2E, P{{0x202020, 0x202020}}),
      COLOR_ACCESSOR(StyleMainColor, 0x5E5E5E, P{{0x303030, 0x303030}}),
      FLOAT_ACCESSOR(AnimCount, 0.0, P{{3.0, 3.0}}),
      INT_ACCESSOR(VideoFrameNr, 0, P{{-3, 0}, {25, 25}}),
      GETTER_ONLY(VideoFrameRate, 30.0),
      FLOAT_ACCESSOR(VideoDuration, 0.0, P{{12.0, 12.0}}),
  };
}

class Settings : public EngineFixture {};

}  // namespace

TEST_F(Settings, EveryAccessorStartsAtItsDefaultAndAppliesItsRule) {
  // Setters run in table order; each row only reads its own value.
  for (const Accessor &a : AllAccessors()) {
    SCOPED_TRACE(a.name);
    // The default is read before the row's own setter runs but after the setters of all earlier
    // rows, so a setter that also changed a later row's value would fail here.
    EXPECT_NEAR(a.get(), a.defaultValue, 1e-6);
    for (const auto &[input, stored] : a.stores) {
      a.set(input);
      EXPECT_NEAR(a.get(), stored, 1e-6) << "input " << input;
    }
  }
}

// These settings are read as global variables, so the test checks that the setters write the very
// variables other code reads.
TEST_F(Settings, DirectlyReadSettingsStartAtTheirDefaults) {
  EXPECT_EQ(MP_align_mtb_size, 4);
  EXPECT_EQ(MP_hdr_weight_type, 0);
  EXPECT_EQ(MP_focus_stack_mode, 0);
  EXPECT_EQ(MP_focus_stack_normalize, 1);
  EXPECT_EQ(MP_deghost_local_method, 0);
  EXPECT_EQ(MP_show_limits, 0);
  EXPECT_EQ(MP_brush_type, 0);
  EXPECT_EQ(MP_style_text_color, 0xFFFFFFu);
  EXPECT_EQ(MP_style_shade, 0.0f);
  EXPECT_EQ(MP_style_grey_color, 0x8F8F8Fu);
  EXPECT_EQ(MP_style_grey_color2, 0x9F9F9Fu);
  EXPECT_EQ(MP_style_grey_color3, 0x3F3F3Fu);

  MP_UI_SetHDRWeightType(5);
  MP_UI_SetFocusStackMode(1);
  MP_UI_SetFocusStackNormalize(0);
  MP_UI_SetShowLimits(1);
  MP_UI_SetBrushType(8);
  MP_UI_SetStyleGreyColor2(0x7F7F7F);
  EXPECT_EQ(MP_hdr_weight_type, 5);
  EXPECT_EQ(MP_focus_stack_mode, 1);
  EXPECT_EQ(MP_focus_stack_normalize, 0);
  EXPECT_EQ(MP_show_limits, 1);
  EXPECT_EQ(MP_brush_type, 8);
  EXPECT_EQ(MP_style_grey_color2, 0x7F7F7Fu);

  // Start-up restores every default, whatever was set before.
  MP_UI_Exit();
  // Start-up runs a second time in the same process, so defaults that came only from static
  // initialisers would fail here: the weight type must go from 5 back to 0 and the normalize flag
  // from 0 back to 1.
  MP_UI_Init("", 2, 800, 600);
  EXPECT_EQ(MP_hdr_weight_type, 0);
  EXPECT_EQ(MP_focus_stack_normalize, 1);
  EXPECT_EQ(MP_style_grey_color2, 0x9F9F9Fu);
}

TEST_F(Settings, GroupedValuesKeepTheirDefaultsClampsAndNullPointers) {
  // The outputs start at -1, a value none of the expected results has, so an output that was never
  // written is noticed.
  float r = -1, g = -1, b = -1;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_FLOAT_EQ(r, 0.3333f);
  EXPECT_FLOAT_EQ(g, 0.3334f);
  EXPECT_FLOAT_EQ(b, 0.3333f);
  // Weights are divided by their sum: 1, 1, 2 add up to 4 and become 0.25, 0.25, 0.5.
  MP_UI_SetLuminanceWeights(1, 1, 2);
  // A null pointer skips that channel only. The two calls together refresh all three variables,
  // which still held the defaults.
  MP_UI_GetLuminanceWeights(&r, nullptr, &b);
  MP_UI_GetLuminanceWeights(nullptr, &g, nullptr);
  EXPECT_FLOAT_EQ(r, 0.25f);
  EXPECT_FLOAT_EQ(g, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  MP_UI_SetLuminanceWeights(0, 0, 0);  // no positive sum: stored as given
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(g, 0.0f);
  EXPECT_EQ(b, 0.0f);

  int on = -1;
  float x = -1, y = -1, size = -1;
  MP_UI_GetPositionPicker(&on, &x, &y, &size);
  EXPECT_EQ(on, 0);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  EXPECT_FLOAT_EQ(size, 0.1f);
  // The position is clamped to 0..1, so 1.5 becomes 1 and -0.5 becomes 0.
  MP_UI_SetPositionPicker(1, 1.5f, -0.5f, 0.3f);
  MP_UI_GetPositionPicker(&on, &x, &y, nullptr);
  MP_UI_GetPositionPicker(nullptr, nullptr, nullptr, &size);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_FLOAT_EQ(size, 0.3f);

  int iterations = 0;
  float v[12];
  std::fill(v, v + 12, -1.0f);
  MP_UI_GetTMStyleParams(&iterations, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                         &v[8], &v[9], &v[10], &v[11]);
  EXPECT_EQ(iterations, 4);
  EXPECT_EQ(v[0], 3.0f);
  EXPECT_EQ(v[1], 1.0f);
  for (int i = 2; i < 12; ++i) EXPECT_EQ(v[i], 0.0f) << i;
  // Twelve different values, so two parameters swapped between setter and getter would be noticed.
  MP_UI_SetTMStyleParams(7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  // The last output is null and v[11] is not refreshed, which is why the loop below stops at 11
  // elements.
  MP_UI_GetTMStyleParams(&iterations, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                         &v[8], &v[9], &v[10], nullptr);
  EXPECT_EQ(iterations, 7);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(v[i], float(i + 1)) << i;

  // Edge protection: multiplier v, exponent 1 - 0.7 v^0.4.
  EXPECT_FLOAT_EQ(MP_UI_SetTMEdgeProtect(1.0f), 0.7f);
  EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
  EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);
  EXPECT_NEAR(MP_UI_SetTMEdgeProtect(0.5f), 0.7 * std::pow(0.5, 0.4), 1e-6);

  MP_UI_SetVideoFrameNr(45);
  // Frame 45 at the default rate of 30 frames per second lies at 1.5 seconds.
  EXPECT_FLOAT_EQ(MP_UI_GetVideoPosInSeconds(), 1.5f);

  float pr = -1, pg = -1, pb = -1;
  MP_UI_GetLuminancePreset(2, &pr, &pg, &pb);
  EXPECT_FLOAT_EQ(pr, 0.2125f);
  EXPECT_FLOAT_EQ(pg, 0.7154f);
  EXPECT_FLOAT_EQ(pb, 0.0721f);
  // Only red is asked for, so pg and pb keep the values of preset 2; the last check of pg, after
  // the unknown preset, relies on that.
  MP_UI_GetLuminancePreset(3, &pr, nullptr, nullptr);
  EXPECT_FLOAT_EQ(pr, 0.299f);
  MP_UI_GetLuminancePreset(4, &pr, &pg, &pb);  // unknown preset writes nothing
  EXPECT_FLOAT_EQ(pr, 0.299f);
  EXPECT_FLOAT_EQ(pg, 0.7154f);
}

// A smaller fraction leaves the stored one alone, a larger one is cut at 1, and going back takes a
// reset. The setter returns the value from before the call, which is why the call with 2.0 still
// answers 0.6.
TEST_F(Settings, ProgressOnlyGrowsWithinZeroToOne) {
  EXPECT_EQ(MP_UI_SetProgress(0.6f), 0.0f);
  EXPECT_FLOAT_EQ(MP_UI_SetProgress(0.4f), 0.6f);  // returns the fraction before
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.6f);
  EXPECT_FLOAT_EQ(MP_UI_SetProgress(2.0f), 0.6f);
  EXPECT_EQ(MP_UI_GetProgress(), 1.0f);
  EXPECT_EQ(MP_UI_ResetProgress(), 0.0f);
  EXPECT_EQ(MP_UI_GetProgress(), 0.0f);
  MP_UI_SetProgress(-1.0f);
  // NaN compares false with every number, so a clamp or maximum written with the operands in the
  // wrong order would store it.
  MP_UI_SetProgress(std::nanf(""));
  EXPECT_EQ(MP_UI_GetProgress(), 0.0f);
}

TEST_F(Settings, StyleColoursDerivedFromBackgroundAndGrey) {
  // Each channel is three parts background and seven parts of a fixed colour (255, 133, 40),
  // divided by 10 in integers. With the default background channel 0x2E = 46, red is (138 + 1785)
  // / 10 = 192 = 0xC0.
  EXPECT_EQ(MP_UI_GetStyleBlendColor(), 0xC06A29u);
  // Shade n scales the grey by (n + 1) / 2: from 0x8F = 143, shade 0 gives 71, shade 2 gives 214
  // and shade 3 would be 286, cut to 255.
  EXPECT_EQ(MP_UI_GetStyleGreyShade(0), 0x474747u);
  EXPECT_EQ(MP_UI_GetStyleGreyShade(1), 0x8F8F8Fu);
  EXPECT_EQ(MP_UI_GetStyleGreyShade(2), 0xD6D6D6u);
  EXPECT_EQ(MP_UI_GetStyleGreyShade(3), 0xFFFFFFu);
  // (0x2E + 60) * 50 / 100 = 53 per channel, then the percentage.
  EXPECT_EQ(MP_UI_GetStyleShadeColor(100), 0x353535u);
  EXPECT_EQ(MP_UI_GetStyleShadeColor(200), 0x6A6A6Au);
  EXPECT_EQ(MP_UI_GetStyleShadeColor(-5), 0x000000u);
  EXPECT_EQ(MP_UI_GetStyleShadeColor(5000), 0xFFFFFFu);  // clamped to 1000 %, then 255

  // Channels are computed separately.
  MP_UI_SetStyleBackgroundColor(0x000A64);
  MP_UI_SetStyleGreyColor(0x5F0A02);
  EXPECT_EQ(MP_UI_GetStyleBlendColor(), 0xB2603Au);  // (0+1785)/10, (30+931)/10, (300+280)/10
  // The grey's channels 95, 10 and 2 halve to 47, 5 and 1, each rounded down by itself; halving
  // the packed number instead would carry bits from one channel into the next.
  EXPECT_EQ(MP_UI_GetStyleGreyShade(0), 0x2F0501u);
  EXPECT_EQ(MP_UI_GetStyleGreyShade(2), 0x8E0F03u);
}

TEST_F(Settings, RandomNumbersFollowTheSharedLinearCongruentialGenerator) {
  MP_SetRandomSeed(1);
  // The result is the 15 bits above the low 16 of the new state: 2,745,024 / 65,536 = 41.9, so 41.
  EXPECT_EQ(MP_Random(), 41);  // state 1 * 214013 + 2531011 = 2,745,024
  const int second = MP_Random();
  // Seeding with the full state after the first step must continue the same sequence, which proves
  // that the seed is the whole state.
  MP_SetRandomSeed(2745024);
  EXPECT_EQ(MP_Random(), second);

  MP_SetRandomSeed(1);
  MP_StepRandomSeed();  // the state becomes the 15-bit result 41
  const int afterStep = MP_Random();
  MP_SetRandomSeed(41);
  EXPECT_EQ(MP_Random(), afterStep);

  // Streams are independent of each other and of the shared state.
  MP_SetRandomSeedN(0, 1);
  MP_SetRandomSeedN(1023, 1);
  // The shared seed is set after the streams were seeded; had they used the shared state, they
  // would no longer start with 41.
  MP_SetRandomSeed(99);
  EXPECT_EQ(MP_RandomN(0), 41);
  EXPECT_EQ(MP_RandomN(1023), 41);
  EXPECT_EQ(MP_RandomN(1023), second);
  // Valid streams are 0 to 1023; an index outside that range gives 0 and touches no state.
  EXPECT_EQ(MP_RandomN(1024), 0);
  EXPECT_EQ(MP_RandomN(-1), 0);
  MP_SetRandomSeedN(5000, 7);  // ignored

  EXPECT_FLOAT_EQ(MP_CalcScaleFactor(4000, 3000, 1000, 750), 0.25f);
  EXPECT_FLOAT_EQ(MP_Log2(8.0f), 3.0f);
  EXPECT_FLOAT_EQ(MP_LogBase(100.0f, 10.0f), 2.0f);
}

TEST_F(Settings, LimitPictureSizeHalvesUntilThePictureFits) {
  struct Case {
    // The input size, the size expected back, and the divisor expected after the call.
    int w, h, outW, outH, divisor;
  };
  // Runs in order: the divisor of a small picture is the previous one.
  const Case cases[] = {
      {70000, 400, 17500, 100, 4},    // halved twice, counted (one side >= 500)
      {300, 200, 300, 200, 4},        // nothing to do, divisor kept
      {4000, 3000, 4000, 3000, 1},    // fits; a large picture restarts the divisor
      {30000, 30000, 15000, 15000, 2},  // 9e8 pixels exceed 536,870,911
      {499, 70000, 124, 17500, 4},      // counted through the tall side
  };
  // Both sides are halved together, rounding down: 499 x 70000 passes 249 x 35000 and ends at 124
  // x 17500, so the divisor is 4. The divisor outlives the call, and reordering the rows would
  // change what the 300 x 200 row has to expect.
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    int w = 0, h = 0;
    MP_UI_LimitPictureSize(c.w, c.h, &w, &h);
    EXPECT_EQ(w, c.outW);
    EXPECT_EQ(h, c.outH);
    EXPECT_EQ(MP_UI_GetPictureSizeDivisor(), c.divisor);
  }
  MP_UI_LimitPictureSize(100000, 10, nullptr, nullptr);  // null outputs are skipped
}

TEST_F(Settings, ZoomTablesRunFromZeroToOne) {
  // Start-up builds the linear table.
  EXPECT_EQ(MP_ZoomTable[0], 0);
  // 16384 stands for 1.0 in the table's fixed-point values, and index 255 is the end of the range.
  EXPECT_EQ(MP_ZoomTable[255], 16384);
  EXPECT_EQ(MP_ZoomTable[51], 3276);  // trunc(0.2 * 16384)
  for (int type = 2; type <= 6; ++type) {
    SCOPED_TRACE(type);
    MP_UI_CalcZoomTable(type);
    EXPECT_EQ(MP_ZoomTable[0], 0);
    EXPECT_EQ(MP_ZoomTable[255], 16384);
    // The curve must never fall, or a zoom driven by the table would jump backwards.
    for (int i = 1; i < 256; ++i) EXPECT_GE(MP_ZoomTable[i], MP_ZoomTable[i - 1]) << i;
    // Every type is point-symmetric about the middle.
    for (int i = 0; i < 128; ++i) EXPECT_NEAR(MP_ZoomTable[i] + MP_ZoomTable[255 - i], 16384, 1);
  }
  // A type outside the known ones clears the table. Type 6 has just filled it, so the zeros are
  // written by this call and not left over.
  MP_UI_CalcZoomTable(7);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(MP_ZoomTable[i], 0);
}
