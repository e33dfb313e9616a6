// The photo-style looks and the season chain: each chain's calls against the
// written tables of the looks (order, every value written into the record,
// cleared or handed geometry rows, kernel widths, progress shares), and the
// look's picture against the same real kernels run by hand in that order;
// kernel widths at reduced preview scales; conditional steps; a failing step
// or working image leaves the destination untouched; the final blend.

#include "engine/filters/artistic/style_looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/indian_summer.h"
#include "engine/filters/nature/time_of_day.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/previous_output.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;

// Most tests here run on this 40 by 28 picture. The geometry tests depend on the size: pixel (8,
// 14) is their probe inside the set, and the columns from 20 or 24 onwards are their area outside
// it.
constexpr int kW = 40;
constexpr int kH = 28;

// ---- the looks' tables, written out from their descriptions ----

// One expected call: kernel name, the rows it writes, the geometry row it
// clears, and the radius fraction and kernel width it sets.
struct Call {
  // Full name with the "MP_calcPixel" prefix that the constructor adds. It is compared with the
  // name in the step record and also used to look the kernel up for the run by hand.
  std::string kernel;
  int geometryRow = 0;
  // -1 means the call names no width. The half widths then stay as the previous call, or the
  // received record, left them.
  int widths = -1;
  // Goes into p[0][0] only when a width is named, so a call without one sets row 0 through
  // slider() or curve() instead.
  float radius = 0.0f;
  // Applied in order to one running record, so a later write to the same cell wins. The closures
  // copy their values and may outlive the builder call that made them.
  std::vector<std::function<void(MP_Params&)>> writes;

  Call(const char* name, int row) : kernel(std::string("MP_calcPixel") + name), geometryRow(row) {}
  // Touches column 0 alone. The other columns keep what earlier calls put there, and the record
  // comparison sees these leftovers too, so a table must not list cells the chain does not write.
  Call& slider(int row, float v) {
    writes.push_back([=](MP_Params& p) { p.p[row][0] = v; });
    return *this;
  }
  // Writes six points as x, y pairs into columns 0 to 11: x = 0, 0.2, ... 1.0 in the even columns,
  // y in the odd ones. y needs at least six values, because the loop indexes it without a length
  // check. For example, y[2] lands in column 5 beside x = 0.4 in column 4.
  Call& curve(int row, std::vector<float> y) {
    writes.push_back([=](MP_Params& p) {
      for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * static_cast<float>(i);
        p.p[row][2 * i + 1] = y[static_cast<size_t>(i)];
      }
    });
    return *this;
  }
  // Uses columns 2 to 4, so columns 0 and 1 of the same row keep their earlier values.
  Call& colour(int row, float r, float g, float b) {
    writes.push_back([=](MP_Params& p) {
      p.p[row][2] = r;
      p.p[row][3] = g;
      p.p[row][4] = b;
    });
    return *this;
  }
  // Shares columns 0 and 1 with combo(), so one call cannot use the same row for a centre and for
  // its method and opacity.
  Call& position(int row, float x, float y) {
    writes.push_back([=](MP_Params& p) {
      p.p[row][0] = x;
      p.p[row][1] = y;
    });
    return *this;
  }
  // The opacity is in percent, unlike the 0..1 sliders: an intensity of 0.7 is passed as I * 100 =
  // 70.
  Call& combo(int row, float method, float opacity) {
    writes.push_back([=](MP_Params& p) {
      p.p[row][0] = method;
      p.p[row][1] = opacity;
    });
    return *this;
  }
  // Adds no entry to `writes`. The run by hand applies it after them, as the radius into p[0][0]
  // and then the half widths. In these tables the pixels are 500 times the fraction, for example
  // 0.15 and 75, which holds at preview scale 1.
  Call& width(float f, int pixels) {
    radius = f;
    widths = pixels;
    return *this;
  }
};

// The y values of a curve that is 0 at both ends and full in the middle. kFlat below is 1 at every
// point.
const std::vector<float> kMid = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
const std::vector<float> kFlat = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

// Slider values of the table test.
constexpr float I = 0.7f, H = 0.35f, K = 0.3f, D = 0.6f, F = 0.4f, G = 0.8f, B = 0.45f;
// Three different values, so a look that swapped two channels would fail the record comparison.
constexpr float CR = 0.9f, CG = 0.5f, CB = 0.3f;  // a look's colour
constexpr float CX = 0.4f, CY = 0.6f;             // a look's centre

// The brightness step that most chains share. Its combo sits in row 2 and its geometry in row 3.
Call Brightness(float h) { return Call("DynamicLuminance", 3).slider(0, h).slider(1, 0.0f).combo(2, 0, 100); }
// The grain step; one more control row than the brightness step moves its combo to row 3 and its
// geometry to row 4.
Call Grain(float k) { return Call("AddGrain", 4).slider(0, k).slider(1, 0.1f).curve(2, kMid).combo(3, 0, 100); }

// One look as the chain test needs it: how to run it, how to fill the record it receives, and the
// calls it must make.
struct LookCase {
  const char* name;
  // Takes just the picture size, the buffers, the record and the hook, so the ten style looks and
  // the season, which has its own entry function, can go through the same loop.
  std::function<int(int, int, unsigned short*, unsigned short*, MP_Params*, const MP_StyleStepHook&)> run;
  std::function<void(MP_Params&)> controls;  // sliders of the received record
  // Row of the look's own method and opacity in the received record. It comes after the look's
  // controls and, in every case below, directly before geometryRow.
  int comboRow;
  std::vector<Call> calls;
  // True: each call gets a copy of the look's geometry sets in its own geometry row. False: that
  // row is cleared, and the sets take effect in the look's final blend.
  bool handsGeometry = false;
  int geometryRow = 0;
};

// An empty hook. The in-place run uses it, and must give the same picture as the run observed
// through the recorder.
MP_StyleStepHook NoHook() { return {}; }

// Binds a look to the common signature. The two 6s are the same arguments the kernels get when
// they are run by hand, so both runs agree in everything but who drives the chain.
std::function<int(int, int, unsigned short*, unsigned short*, MP_Params*, const MP_StyleStepHook&)> Look(
    MP_StyleLook look) {
  return [look](int w, int h, unsigned short* s, unsigned short* d, MP_Params* p, const MP_StyleStepHook& hook) {
    return MP_runStyleLook(look, w, h, s, d, 6, 6, p, hook);
  };
}

// Builds the expected chain of each look for the slider constants above. The formulas are kept in
// float and in the written order because the records are compared exactly; rearranging a term can
// change the last bit and fail the test.
std::vector<LookCase> Looks() {
  std::vector<LookCase> looks;
  // Value i goes to column 0 of row i. The vector is captured by copy because the closure is
  // called after this function has returned.
  auto sliders = [](std::vector<float> v) {
    return [v](MP_Params& p) {
      for (size_t r = 0; r < v.size(); ++r) p.p[r][0] = v[r];
    };
  };
  // Runs the slider writer first, then fills columns 2 to 4 of the colour row. Both looks with a
  // colour use row 3, below their three sliders in rows 0 to 2.
  auto withColour = [](std::function<void(MP_Params&)> f, int row) {
    return [f, row](MP_Params& p) {
      f(p);
      p.p[row][2] = CR;
      p.p[row][3] = CG;
      p.p[row][4] = CB;
    };
  };
  // The centre occupies columns 0 and 1 of its row, so that row must not also hold a slider: the
  // value in column 0 would be overwritten.
  auto withCentre = [](std::function<void(MP_Params&)> f, int row) {
    return [f, row](MP_Params& p) {
      f(p);
      p.p[row][0] = CX;
      p.p[row][1] = CY;
    };
  };

  // At I = 0.7 the light and shadow values are 0.325 and 0.675, the colour mix 0.56, the sepia
  // opacity 70 % and the local contrast 0.075. The local contrast sets row 0 as a plain slider and
  // names no width, so it runs with the half widths of the received record.
  looks.push_back({"Buttercream", Look(MP_StyleLook::Buttercream), withColour(sliders({I, H, K}), 3), 4,
                   {Call("LightShadow", 5).slider(0, 1).slider(1, 0).slider(2, 0.5f - 0.25f * I)
                        .slider(3, 0.5f + 0.25f * I).combo(4, 0, 100),
                    Call("ColorMix", 3).slider(0, 0.8f * I).colour(1, CR, CG, CB).combo(2, 0, 100),
                    Call("Sepia", 3).curve(0, {1, 0.8f, 0.2f, 0.04f, 0.02f, 0}).colour(1, 0.1f, 0.1f, 0.8f)
                        .combo(2, 0, I * 100),
                    Call("LocalContrast", 4).slider(0, 0.1f).slider(1, 0.25f - 0.25f * I).curve(2, kMid)
                        .combo(3, 0, 100),
                    Call("BasicTools", 5).slider(0, 0.5f).slider(1, 0.5f).slider(2, 0.5f + 0.25f * I)
                        .curve(3, kFlat).combo(4, 0, 100),
                    Brightness(H), Grain(K)},
                   false, 5});
  // The smoothed picture is blended in at 70 % for I = 0.7; the local contrast after it gets 0.25
  // + 0.35 = 0.6. As in Buttercream, no step changes the half widths.
  looks.push_back({"Orton", Look(MP_StyleLook::Orton), sliders({I, H, K}), 3,
                   {Call("BasicTools", 5).slider(0, 0.5f).slider(1, 0.5f).slider(2, 0.5f + 0.1f * I)
                        .curve(3, kMid).combo(4, 0, 100),
                    Call("ImageSmooth", 4).slider(0, 0.2f).slider(1, 0.5f).curve(2, kMid).combo(3, 0, I * 100),
                    Call("LocalContrast", 4).slider(0, 0.2f).slider(1, 0.25f + 0.5f * I).curve(2, kMid)
                        .combo(3, 0, 100),
                    Call("SoftRGBContrast", 4).slider(0, 0.5f).slider(1, I).curve(2, {0, 0.8f, 1, 0.9f, 0.5f, 0})
                        .combo(3, 0, 100),
                    Brightness(H), Grain(K)},
                   false, 4});
  // The look's centre goes to three calls in three different rows: 4 for the chromatic move, 2 for
  // the focus and 3 for the centre light. H = 0.35 and K = 0.3 are not neutral, so both
  // conditional steps at the end are expected here.
  looks.push_back({"Holga", Look(MP_StyleLook::Holga), withCentre(sliders({I, H, K}), 3), 4,
                   {Call("ChromaticMove", 6).slider(0, 1).slider(1, 1).slider(2, 0).slider(3, 0)
                        .position(4, CX, CY).combo(5, 1, I * 100),
                    Call("Focus", 4).slider(0, 0.16f).slider(1, 0.7f).position(2, CX, CY).combo(3, 6, I * 100),
                    Call("LightShadow", 5).slider(0, 1).slider(1, 0).slider(2, 0.5f - 0.3f * I)
                        .slider(3, 0.5f + 0.25f * I).combo(4, 0, 100),
                    Call("CenterLight", 5).slider(0, 0.5f + 0.25f * I).slider(1, 0.5f - 0.4f * I).slider(2, 1)
                        .position(3, CX, CY).combo(4, 0, 100),
                    Brightness(H), Grain(K)},
                   false, 5});
  // Unlike Holga, the centre light comes first, so the tone and focus steps work on the already
  // lit picture. At I = 0.7 the curve has y = 0.228 at x = 0.2 and 0.421 at x = 0.4, and the three
  // gamma sliders are 0.605, 0.57 and 0.4475.
  looks.push_back({"Lomo", Look(MP_StyleLook::Lomo), withCentre(sliders({I, H, K}), 3), 4,
                   {Call("CenterLight", 5).slider(0, 0.5f + 0.15f * I).slider(1, 0.5f - 0.5f * I).slider(2, 1)
                        .position(3, CX, CY).combo(4, 0, 100),
                    Call("BasicTools", 5).slider(0, 0.5f - 0.05f * I).slider(1, 0.5f + 0.25f * I).slider(2, 0.5f)
                        .curve(3, kMid).combo(4, 0, 100),
                    Call("Focus", 4).slider(0, 0.2f).slider(1, 0.7f).position(2, CX, CY).combo(3, 6, I * 100),
                    Call("GammaColor", 4).slider(0, 0.5f + 0.15f * I).slider(1, 0.5f + 0.1f * I)
                        .slider(2, 0.5f - 0.075f * I).combo(3, 0, 100),
                    Call("GradationLagrange", 2).curve(0, {0, 0.2f + 0.04f * I, 0.4f + 0.03f * I, 0.6f, 0.8f, 1})
                        .combo(1, 0, 100),
                    Brightness(H), Grain(K)},
                   false, 5});
  // Used twice in the Dragan chain, before and after the noise reduction. Both uses rewrite the
  // same rows, so the step in between leaves no trace in the second one's controls.
  const Call sharpen = Call("Sharpen", 3).slider(0, I).curve(1, kFlat).combo(2, 0, 100);
  // The fourth slider works inversely: F = 0.4 gives the bleach bypass 1 - F = 0.6. Enhance
  // combines two sliders, 0.1 * 0.7 + 0.5 * 0.6 = 0.37. The local contrast runs from narrow to
  // wide (50, 150, 500), first at 0.1625 and then twice at 0.6. The chain has nine calls and no
  // grain step.
  looks.push_back({"Dragan", Look(MP_StyleLook::Dragan), sliders({I, H, D, F}), 4,
                   {Call("BleachBypass", 4).slider(0, 0.3f * I).slider(1, 1 - F).curve(2, kMid).combo(3, 0, 100),
                    Call("LocalContrast", 4).width(0.1f, 50).slider(1, 0.25f - 0.125f * I).curve(2, kFlat)
                        .combo(3, 0, 100),
                    Call("Enhance", 5).width(0.1f, 50).slider(1, 0.1f * I + 0.5f * D).slider(2, I)
                        .curve(3, kFlat).combo(4, 0, 100),
                    Call("LocalContrast", 4).width(0.3f, 150).slider(1, 0.25f + 0.5f * I).curve(2, kMid)
                        .combo(3, 0, 100),
                    Call("LocalContrast", 4).width(1.0f, 500).slider(1, 0.25f + 0.5f * I).curve(2, kMid)
                        .combo(3, 0, 100),
                    sharpen,
                    Call("DeNoiseAverage", 3).slider(0, I).curve(1, kFlat).combo(2, 0, 100),
                    sharpen, Brightness(H)},
                   false, 5});
  // At I = 0.7 the inner curve points are 0.074, 0.316, 0.635 and 0.87: dark tones sink and light
  // ones rise. The sepia step takes the look's own colour over a flat curve at full opacity, where
  // Buttercream uses a fixed colour and scales the opacity.
  looks.push_back({"LithPrint", Look(MP_StyleLook::LithPrint), withColour(sliders({I, H, K}), 3), 4,
                   {Call("GradationLagrange", 2)
                        .curve(0, {0, 0.2f - 0.18f * I, 0.4f - 0.12f * I, 0.6f + 0.05f * I, 0.8f + 0.1f * I, 1})
                        .combo(1, 0, 100),
                    Call("LocalContrast", 4).width(0.1f, 50).slider(1, 0.25f - 0.25f * I).curve(2, kMid)
                        .combo(3, 0, 100),
                    Call("LocalContrast", 4).width(1.0f, 500).slider(1, 0.25f + 0.5f * I).curve(2, kMid)
                        .combo(3, 0, 100),
                    Call("Sepia", 3).curve(0, kFlat).colour(1, CR, CG, CB).combo(2, 0, 100),
                    Call("ImageBloom", 5).width(0.15f, 75).slider(1, I).slider(2, 0.35385185f)
                        .curve(3, {0, 0.04f, 0.1f, 0.6f, 0.8f, 1}).combo(4, 0, 100),
                    Brightness(H), Grain(K)},
                   false, 5});
  // The brightness runs second, before the two colour filters, and not near the end as in most
  // other looks. The bloom names the width of 50 again although the half widths have not changed
  // since the first call, because p[0][0] has been overwritten in between.
  looks.push_back({"Infrared", Look(MP_StyleLook::Infrared), sliders({I, H, K}), 3,
                   {Call("LocalContrast", 4).width(0.1f, 50).slider(1, 0.25f - 0.25f * I).curve(2, kFlat)
                        .combo(3, 0, 100),
                    Brightness(H),
                    Call("ColorFilter", 4).slider(0, 0).slider(1, 0.5f * I).slider(2, 0).combo(3, 0, 100),
                    Call("ColorFilter", 4).slider(0, 0.291f).slider(1, 0.95f * I).slider(2, 1).combo(3, 0, 100),
                    Call("ImageBloom", 5).width(0.1f, 50).slider(1, 0.3f * I).slider(2, 0.348148f)
                        .curve(3, {0, 0.6f, 1, 1, 0.6f, 0}).combo(4, 0, 100),
                    Grain(K)},
                   false, 4});
  {
    // Local values with three unequal colours, so each channel gets a different curve. With r, g,
    // b = 0.7, 0.4, 0.55 the offsets from the neutral 0.5 are 0.2, -0.1 and 0.05.
    const float r = 0.7f, g = 0.4f, b = 0.55f, h = 0.6f, k = 0.2f, v = 0.35f;
    const float cr = r - 0.5f, cg = g - 0.5f, cb = b - 0.5f;
    // Curve of one channel for a shift s; the end points stay at 0 and 1. For s = 0.2125 the inner
    // points are about 0.2414, 0.4202, 0.5798 and 0.7586, a flatter middle; a negative s makes it
    // steeper.
    auto ch = [](float s) {
      return std::vector<float>{0, 0.2f + 0.195f * s, 0.4f + 0.095f * s, 0.6f - 0.095f * s, 0.8f - 0.195f * s, 1};
    };
    // Each channel's shift is its own offset less a quarter of the sum of the other two: red 0.2 -
    // (-0.05 * 0.25) = 0.2125, green -0.1625, blue 0.025. The last slider goes into four rows of
    // the border light, 2 to 5.
    looks.push_back({"Cross", Look(MP_StyleLook::Cross), sliders({r, g, b, h, k, v}), 6,
                     {Call("ColorGradation", 4)
                          .curve(0, ch(cr - (cg + cb) * 0.25f))
                          .curve(1, ch(cg - (cr + cb) * 0.25f))
                          .curve(2, ch(cb - (cr + cg) * 0.25f))
                          .combo(3, 0, 100),
                      Brightness(h), Grain(k),
                      Call("SoftBorderlight", 8).slider(0, 0.75f).slider(1, 0.05f).slider(2, v).slider(3, v)
                          .slider(4, v).slider(5, v).curve(6, kFlat).combo(7, 0, 100)},
                     false, 7});
  }
  // The two looks share one chain. They differ in the mask and the tone curve, and the high-key
  // look has one more slider and one more call.
  for (bool high : {true, false}) {
    // Weights over the tone range for the detail steps: the high-key mask peaks at x = 0.8, the
    // low-key mask at x = 0.2, and both are 0 at the ends.
    const std::vector<float> mask = high ? std::vector<float>{0, 0.1f, 0.25f, 0.65f, 1, 0}
                                         : std::vector<float>{0, 1, 0.35f, 0.1f, 0.05f, 0};
    // At I = 0.7 the inner points are 0.256, 0.568, 0.754 and 0.891 for high key, and 0.109,
    // 0.246, 0.432 and 0.744 for low key. At I = 0 both would be the straight line.
    const std::vector<float> tone =
        high ? std::vector<float>{0, 0.2f + 0.08f * I, 0.4f + 0.24f * I, 0.6f + 0.22f * I, 0.8f + 0.13f * I, 1}
             : std::vector<float>{0, 0.2f - 0.13f * I, 0.4f - 0.22f * I, 0.6f - 0.24f * I, 0.8f - 0.08f * I, 1};
    // The same curve follows each of the three detail steps, so its effect builds up in the
    // working image.
    const Call curve = Call("GradationLagrange", 2).curve(0, tone).combo(1, 0, 100);
    // Contrast above the 0.25 that the formulas start from: 0.25 + 0.5 * 0.6 = 0.55, weighted by
    // the look's mask. The lambda refers to `mask` of this loop pass, while the Call it returns
    // holds copies.
    auto detail = [&](float f, int px) {
      return Call("LocalContrast", 4).width(f, px).slider(1, 0.25f + 0.5f * D).curve(2, mask).combo(3, 0, 100);
    };
    // The opposite direction over the whole tone range: 0.25 - 0.2 * 0.8 = 0.09.
    auto smooth = [&](float f, int px) {
      return Call("LocalContrast", 4).width(f, px).slider(1, 0.25f - 0.2f * G).curve(2, kFlat).combo(3, 0, 100);
    };
    // Widths in order: 25, 50, 100, 150 and 50 again. The black and white step comes after all of
    // them, so the contrast steps still work on a colour picture. That makes ten calls.
    std::vector<Call> calls = {Call("ColorIntensity", 3).slider(0, 0.5f * F).curve(1, kFlat).combo(2, 0, 100),
                               smooth(0.05f, 25), detail(0.1f, 50), curve, detail(0.2f, 100), curve,
                               detail(0.3f, 150), curve, smooth(0.1f, 50),
                               Call("WeighedBW", 2).slider(0, 0).combo(1, 0, 100)};
    // Has to follow the black and white step, which would otherwise take the tint out again.
    if (high) calls.push_back(Call("ColorTint", 3).slider(0, 0.5f * B).curve(1, kFlat).combo(2, 0, 100));
    // The slider order is I, D, F, G, with B as a fifth for high key. That extra slider moves the
    // combo and geometry rows down by one.
    looks.push_back({high ? "HighKey" : "LowKey", Look(high ? MP_StyleLook::HighKey : MP_StyleLook::LowKey),
                     sliders(high ? std::vector<float>{I, D, F, G, B} : std::vector<float>{I, D, F, G}),
                     high ? 5 : 4, calls, false, high ? 6 : 5});
  }
  {
    // Season at Tag 0.3: s = 1.19988, between points 1 and 2.
    const float s = 0.3f * 4.0f * 0.9999f, f = s - 1.0f;
    // Linear between two season points: at(0.8, 0.62) is about 0.764 and at(0.4, 0.5) about 0.42.
    // Pairs of equal values go through the same formula, so that any rounding matches the exact
    // comparison.
    auto at = [f](float a, float b) { return (1 - f) * a + f * b; };
    // The one case that hands its geometry on. With a single slider in row 0, its combo is row 1
    // and its geometry row 2.
    looks.push_back(
        {"Yeartime",
         [](int w, int h, unsigned short* s, unsigned short* d, MP_Params* p, const MP_StyleStepHook& hook) {
           return MP_runSeason(w, h, s, d, 6, 6, p, hook);
         },
         sliders({0.3f}), 1,
         {Call("ColorPalette", 9).slider(0, at(0.5f, 0.5f)).slider(1, at(0.55f, 0.57f)).slider(2, at(0.8f, 0.62f))
              .slider(3, at(0.85f, 0.58f)).slider(4, at(0.55f, 0.5f)).slider(5, at(0.5f, 0.5f))
              .slider(6, at(0.5f, 0.5f)).slider(7, at(0.5f, 0.5f)).combo(8, 0, 100),
          Call("ColorTemperature", 3).slider(0, at(0.4f, 0.5f)).curve(1, kFlat).combo(2, 0, 100),
          Call("LightShadow", 5).slider(0, 1).slider(1, 0).slider(2, at(0.45f, 0.5f)).slider(3, 0.5f)
              .combo(4, 0, 100)},
         true, 2});
  }
  return looks;
}

// ---- fixture ----

class StyleLooks : public EngineFixture {
 protected:
  // Prepares a received record with known values in its unused cells: it is zeroed first because
  // the chain test compares the whole control table, including cells no step writes.
  void SetUp() override {
    EngineFixture::SetUp();
    received = std::make_unique<MP_Params>();
    std::memset(received.get(), 0, sizeof(MP_Params));
    FilterTest::SetLuminance(*received);
    received->loopstep = 1;
    // At scale 1 a named width is used as it stands. The tests of reduced preview scales overwrite
    // this in their own copy of the record.
    received->previewscalingfactor = 1.0f;
    received->unit_kernel_multiplier = 1.0f;
    received->kernel_exponent = 2.0f;
    received->cpu_loopstep_mulitplier = 11.375f;
    received->gpu_loopstep_mulitplier = 11.375f;
    received->lummin = 0.05f;
    received->lummax = 0.9f;
    MP_calcKernelWidths(40, received.get());  // the look's own half widths, as the executor left them
    // Red rises along x, green along y, and blue jumps between 23 levels, so a shifted or mixed-up
    // picture does not compare equal. The largest values stay below 61400, so the casts to 16 bits
    // do not wrap.
    source.resize(static_cast<size_t>(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        uint16_t* px = &source[(static_cast<size_t>(y) * kW + x) * 3];
        px[0] = static_cast<uint16_t>(2000 + x * 1500 + (y * 37) % 900);
        px[1] = static_cast<uint16_t>(1000 + y * 2200 + (x * 53) % 700);
        px[2] = static_cast<uint16_t>(30000 + ((x * 7 + y * 11) % 23) * 1200);
      }
  }

  // The record a look receives: the controls of `look`, its combo at
  // method 0 and 100 %.
  std::unique_ptr<MP_Params> Received(const LookCase& look) const {
    // Works on a copy, so the fixture's record stays the same for the next look in the loop.
    auto p = std::make_unique<MP_Params>(*received);
    look.controls(*p);
    FilterTest::SetLayer(*p, look.comboRow, 0, 100.0f);
    return p;
  }

  std::unique_ptr<MP_Params> received;
  Picture source;
};

// What the hook saw of one call.
struct Seen {
  std::string kernel;
  // A full copy taken at the time of the call. The chain may go on writing into its record, so a
  // stored pointer would show later values.
  std::unique_ptr<MP_Params> record;
  // Compares pointers, not pixels: the call reads the very buffer the look was given.
  bool readsSource = false;
  bool writesWork = false;
  // The progress triple in force when the call starts, which is the share of the span assigned to
  // that step.
  int key = 0;
  float offset = 0.0f, scale = 0.0f;
};

// A hook that records each call and then runs the real kernel (or fails
// call `failAt` with `failure`).
MP_StyleStepHook Recorder(std::vector<Seen>& seen, const unsigned short* source, int failAt = -1,
                          int failure = MP_OUTOFMEMORY) {
  // Keeps a reference to `seen`, so the vector must outlive the hook. With failAt = -1 no call
  // fails, since the index of the recorded call starts at 0.
  return [&seen, source, failAt, failure](const MP_StyleStepCall& call) {
    Seen s;
    s.kernel = call.step->name;
    s.record = std::make_unique<MP_Params>(*call.params);
    s.readsSource = call.input == source;
    s.writesWork = call.output != source;
    MP_GetProgressTriple(&s.key, &s.offset, &s.scale);
    seen.push_back(std::move(s));
    // Checked after the call has been recorded and before the kernel runs. A failure at index 4
    // therefore leaves five entries, and the fifth kernel never touches the working image.
    if (static_cast<int>(seen.size()) - 1 == failAt) return failure;
    return MP_styleCallKernel(call);
  };
}

// The records' control table and half widths agree.
void ExpectSameRecord(const MP_Params& actual, const MP_Params& expected) {
  // Exact equality on purpose: both sides should come from the same float formulas. A failed
  // ASSERT ends this helper alone, and the calling test goes on with its next check.
  for (int r = 0; r < MP_MAX_PARAMETER; ++r)
    for (int c = 0; c < MP_MAX_PARAMETERSETS; ++c)
      ASSERT_EQ(actual.p[r][c], expected.p[r][c]) << "row " << r << " column " << c;
  ASSERT_EQ(actual.lx_max, expected.lx_max);
  ASSERT_EQ(std::memcmp(actual.lx, expected.lx, sizeof actual.lx), 0);
}

// Each kernel is found by name and given one null pointer at a time, so a missing check shows up
// for the argument concerned. An empty picture, width 0 with valid pointers, counts as success and
// leaves the pixels alone.
TEST_F(StyleLooks, AreDispatchedAndRefuseNullPicturesAndRecords) {
  for (const char* name :
       {"MP_calcPixelStyleIndianSummer", "MP_calcPixelStyleButtercream", "MP_calcPixelStyleHolga",
        "MP_calcPixelStyleOrton", "MP_calcPixelStyleLomo", "MP_calcPixelStyleDragan", "MP_calcPixelStyleLithPrint",
        "MP_calcPixelStyleInfrared", "MP_calcPixelStyleHighKey", "MP_calcPixelStyleLowKey",
        "MP_calcPixelStyleCross", "MP_calcPixelDaytime", "MP_calcPixelYeartime"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(name));
    const MP_KernelFunc kernel = MP_FindKernelCPU(name);
    ASSERT_NE(kernel, nullptr);
    // Two pixels of three channels, matching the size 2 by 1 passed below.
    Picture pic(6, 1000);
    MP_Params p = *received;
    EXPECT_EQ(kernel(2, 1, nullptr, pic.data(), 6, 6, &p), MP_ZEROPOINTER);
    EXPECT_EQ(kernel(2, 1, pic.data(), nullptr, 6, 6, &p), MP_ZEROPOINTER);
    EXPECT_EQ(kernel(2, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(kernel(0, 1, pic.data(), pic.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(pic, Picture(6, 1000));
  }
}

// Through the dispatcher by name: the same picture as the direct call, and
// the progress ends at the dispatcher's offset + scale.
TEST_F(StyleLooks, RunByNameThroughTheDispatcher) {
  // Static, because the sink is a lambda without captures and can reach only variables that need
  // none.
  static std::vector<float> progress;
  progress.clear();
  const MP_ProgressSink old = MP_SetProgressSink([](int, float v) { progress.push_back(v); });
  for (const char* name : {"MP_calcPixelStyleLomo", "MP_calcPixelStyleIndianSummer", "MP_calcPixelYeartime",
                           "MP_calcPixelDaytime"}) {
    SCOPED_TRACE(name);
    MP_Params rec = *received;
    // Rows 0 to 4 get 0.3, 0.4, 0.5, 0.6 and 0.7, so the looks run with unequal sliders. The exact
    // meaning of a row does not matter here, since both runs receive the same values.
    for (int r = 0; r < 5; ++r) rec.p[r][0] = 0.3f + 0.1f * r;
    for (int r = 1; r < 7; ++r) rec.p[r][1] = 100.0f;  // every candidate combo row at 100 %
    // A second copy taken before either run, so that whatever the first run writes into its record
    // cannot influence the other.
    MP_Params direct = rec;
    Picture viaName(source.size(), 7), byCall(source.size(), 7), src = source;
    progress.clear();
    // Key 3, offset 0.25 and scale 0.5: the span ends at 0.75, the value expected of the largest
    // report below.
    ASSERT_EQ(MP_ExecuteKernelCPU(name, kW, kH, src.data(), viaName.data(), 6, 6, &rec, 3, 0.25f, 0.5f), MP_SUCCESS);
    ASSERT_EQ(MP_FindKernelCPU(name)(kW, kH, src.data(), byCall.data(), 6, 6, &direct), MP_SUCCESS);
    EXPECT_EQ(viaName, byCall);
    EXPECT_NE(viaName, source);
    ASSERT_FALSE(progress.empty());
    EXPECT_NEAR(*std::max_element(progress.begin(), progress.end()), 0.75f, 1e-6);
  }
  // The sink is global to the engine; without this, later tests would go on reporting into this
  // vector.
  MP_SetProgressSink(old);
}

// Every chain: the calls in table order with exactly the table's values in
// the record copy (nothing else changed, geometry row cleared or handed the
// look's sets, half widths for the named width), one progress share each,
// the first call from the look's source into the working image; and the
// look's picture equals the real kernels run by hand from the table, also
// in place.
TEST_F(StyleLooks, ChainsFollowTheirTablesAndEqualTheKernelsRunByHand) {
  for (const LookCase& look : Looks()) {
    SCOPED_TRACE(look.name);
    auto rec = Received(look);
    if (look.handsGeometry)  // an additive set over the left part
      FilterTest::SetGeometry(*rec, look.geometryRow, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
    // The state before the run, from which the run by hand starts and from which it takes the
    // geometry sets.
    const MP_Params receivedCopy = *rec;
    std::vector<Seen> seen;
    Picture src = source;
    Picture dst(source.size(), 7);
    // A span other than 0 to 1, so a look that ignored the caller's offset or scale would be
    // noticed.
    MP_SetProgressTriple(4, 0.2f, 0.6f);
    MP_Params runRecord = *rec;
    ASSERT_EQ(look.run(kW, kH, src.data(), dst.data(), &runRecord, Recorder(seen, src.data())), MP_SUCCESS);
    int key = 0;
    float offset = 0, scale = 0;
    // The chain sets a triple of its own for its steps and has to put the caller's back
    // afterwards.
    MP_GetProgressTriple(&key, &offset, &scale);
    EXPECT_EQ(key, 4);
    EXPECT_FLOAT_EQ(offset, 0.2f);
    EXPECT_FLOAT_EQ(scale, 0.6f);
    EXPECT_EQ(src, source);
    // Must be an ASSERT: the loop below indexes `seen` by the table's call number.
    ASSERT_EQ(seen.size(), look.calls.size());

    // By hand: one copy of the received record, each call's values written.
    MP_Params byHand = receivedCopy;
    Picture image(source.size());
    Picture handSource = source;
    const float n = static_cast<float>(look.calls.size());
    for (size_t i = 0; i < look.calls.size(); ++i) {
      const Call& call = look.calls[i];
      SCOPED_TRACE(testing::Message() << "call " << i + 1 << " " << call.kernel);
      for (const auto& write : call.writes) write(byHand);
      // Comes after the call's other writes. p[0][0] and the half widths belong together: the
      // comparison checks both.
      if (call.widths >= 0) {
        byHand.p[0][0] = call.radius;
        MP_calcKernelWidths(call.widths, &byHand);
      }
      // Done last, as in the rule for handsGeometry. It fills or clears the complete row, so
      // nothing of an earlier step's slider or curve is left to act as a geometry set.
      if (look.handsGeometry)
        std::memcpy(byHand.p[call.geometryRow], receivedCopy.p[look.geometryRow], sizeof byHand.p[0]);
      else
        std::memset(byHand.p[call.geometryRow], 0, sizeof byHand.p[0]);
      EXPECT_EQ(seen[i].kernel, call.kernel);
      ExpectSameRecord(*seen[i].record, byHand);
      // Later calls read the working image, so that each step builds on the one before.
      EXPECT_EQ(seen[i].readsSource, i == 0);
      EXPECT_TRUE(seen[i].writesWork);
      EXPECT_EQ(seen[i].key, 4);
      // With handed geometry each call sees the caller's whole span. In the other looks the span
      // is divided equally: with seven calls a share is 0.6 / 7, about 0.0857, and the seventh
      // starts at about 0.7143 and ends at 0.8.
      if (look.handsGeometry) {
        EXPECT_FLOAT_EQ(seen[i].offset, 0.2f);
        EXPECT_FLOAT_EQ(seen[i].scale, 0.6f);
      } else {
        EXPECT_NEAR(seen[i].offset, 0.2f + 0.6f / n * static_cast<float>(i), 1e-6);
        EXPECT_NEAR(seen[i].scale, 0.6f / n, 1e-6);
      }
      const MP_KernelFunc kernel = MP_FindKernelCPU(call.kernel.c_str());
      ASSERT_NE(kernel, nullptr);
      // The first kernel reads the source and writes the image; from the second on, input and
      // output are the same buffer, as in the chain.
      ASSERT_EQ(kernel(kW, kH, i == 0 ? handSource.data() : image.data(), image.data(), 6, 6, &byHand),
                MP_SUCCESS);
    }
    if (look.handsGeometry) {
      // The set covers the left part: there every call and the final blend
      // weight the result in; the right part keeps the source (up to the
      // float conversion of each masked pass).
      EXPECT_NEAR(dst[(14 * kW + 8) * 3], image[(14 * kW + 8) * 3], 1);
      EXPECT_NE(dst[(14 * kW + 8) * 3], source[(14 * kW + 8) * 3]);
      for (int y = 0; y < kH; ++y)
        for (int x = 24; x < kW; ++x)
          for (int c = 0; c < 3; ++c) {
            const size_t at = (static_cast<size_t>(y) * kW + x) * 3 + c;
            ASSERT_NEAR(dst[at], source[at], 4) << x << "," << y;
            ASSERT_NEAR(image[at], source[at], 4) << x << "," << y;
          }
    } else {
      // Without geometry and at opacity 100 % the final blend must pass the working image through
      // unchanged, so the comparison is exact.
      EXPECT_EQ(dst, image);
      EXPECT_NE(dst, source);
    }
    // In place: the same picture.
    Picture inPlace = source;
    // A fresh copy of the received record; the first run had its own.
    MP_Params again = *rec;
    // Source and destination are one buffer here. It works only if the source is still intact when
    // the final blend reads it.
    ASSERT_EQ(look.run(kW, kH, inPlace.data(), inPlace.data(), &again, NoHook()), MP_SUCCESS);
    EXPECT_EQ(inPlace, dst);
  }
}

// The kernel widths of the steps that name one, at reduced preview scales:
// the scaled width truncated.
TEST_F(StyleLooks, KernelWidthsFollowThePreviewScale) {
  struct Case {
    MP_StyleLook look;
    float scale;
    std::vector<int> widths;  // of the calls with a width, in order
  };
  // Worked values: at 0.25, 50 becomes 12.5 and is cut to 12, and 150 becomes 37.5 and is cut to
  // 37. At 0.1 the first high-key width of 25 gives 2.5 and so 2.
  const Case cases[] = {{MP_StyleLook::Dragan, 1.0f, {50, 50, 150, 500}},
                        {MP_StyleLook::Dragan, 0.25f, {12, 12, 37, 125}},
                        {MP_StyleLook::HighKey, 0.1f, {2, 5, 10, 15, 5}},
                        {MP_StyleLook::LowKey, 0.1f, {2, 5, 10, 15, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.look) << " at " << c.scale);
    MP_Params rec = *received;
    rec.previewscalingfactor = c.scale;
    std::vector<std::pair<short, std::vector<short>>> seen;  // lx_max and lx of each call
    const MP_Params before = rec;
    auto hook = [&](const MP_StyleStepCall& call) {
      // Copies the full half-width table of 1001 entries, because the next step may overwrite it
      // in the record.
      seen.emplace_back(call.params->lx_max, std::vector<short>(call.params->lx, call.params->lx + 1001));
      return MP_styleCallKernel(call);
    };
    Picture src = source, dst(source.size(), 7);
    ASSERT_EQ(MP_runStyleLook(c.look, kW, kH, src.data(), dst.data(), 6, 6, &rec, hook), MP_SUCCESS);
    std::vector<int> found;
    // Starts from the received half widths, so a first step without a width of its own, such as
    // the bleach bypass, is not counted as a change.
    std::pair<short, std::vector<short>> last(before.lx_max, std::vector<short>(before.lx, before.lx + 1001));
    for (const auto& s : seen) {
      if (s == last) continue;  // the call kept the half widths it found
      last = s;
      // Which width gives these half widths?
      int width = -1;
      // Finds the width by trial: the smallest r from 0 to 1000 whose computed table equals the
      // one seen. If none matches, -1 is recorded and the comparison below fails.
      for (int r = 0; r <= 1000 && width < 0; ++r) {
        MP_Params probe = before;
        MP_calcKernelWidths(r, &probe);
        if (probe.lx_max == s.first && std::equal(s.second.begin(), s.second.end(), probe.lx)) width = r;
      }
      found.push_back(width);
    }
    // Equal neighbours (50, 50) show as one change.
    std::vector<int> expected;
    // Folds neighbours in the same way as the loop above: Dragan's 50, 50, 150, 500 becomes 50,
    // 150, 500. The second 5 of the high-key list stays, since 10 and 15 lie between.
    for (int w : c.widths)
      if (expected.empty() || expected.back() != w) expected.push_back(w);
    EXPECT_EQ(found, expected);
  }
}

// Holga and Lomo leave out the brightness step at "Helligkeit" 0.5 and the
// grain at "Körnung" 0 but keep their progress shares; the run still ends
// at the full span.
TEST_F(StyleLooks, HolgaAndLomoLeaveOutNeutralStepsAndStillEndAtTheFullSpan) {
  static std::vector<float> progress;
  struct Case {
    MP_StyleLook look;
    size_t calls;
    size_t steps;
  };
  // `steps` counts the shares of the progress span, `calls` the kernels that run when the two
  // neutral steps are left out.
  for (const Case& c : {Case{MP_StyleLook::Holga, 4, 6}, Case{MP_StyleLook::Lomo, 5, 7}}) {
    SCOPED_TRACE(static_cast<int>(c.look));
    MP_Params rec = *received;
    rec.p[0][0] = 0.75f;
    // Row 1 is the brightness, neutral at 0.5, and row 2 the grain, neutral at 0. Row 3 holds the
    // centre in the middle of the picture.
    rec.p[1][0] = 0.5f;
    rec.p[2][0] = 0.0f;
    rec.p[3][0] = 0.5f;
    rec.p[3][1] = 0.5f;
    FilterTest::SetLayer(rec, 4, 0, 100.0f);
    std::vector<std::string> names;
    float lastOffset = 0.0f;
    auto hook = [&](const MP_StyleStepCall& call) {
      names.push_back(call.step->name);
      int key;
      float scale;
      MP_GetProgressTriple(&key, &lastOffset, &scale);
      return MP_styleCallKernel(call);
    };
    progress.clear();
    const MP_ProgressSink old = MP_SetProgressSink([](int, float v) { progress.push_back(v); });
    MP_SetProgressTriple(2, 0.1f, 0.8f);
    Picture src = source, dst(source.size(), 7);
    ASSERT_EQ(MP_runStyleLook(c.look, kW, kH, src.data(), dst.data(), 6, 6, &rec, hook), MP_SUCCESS);
    // Restored before the checks and before the second run, so `progress` keeps the reports of the
    // first run alone.
    MP_SetProgressSink(old);
    EXPECT_EQ(names.size(), c.calls);
    for (const std::string& name : names) {
      EXPECT_NE(name, "MP_calcPixelDynamicLuminance");
      EXPECT_NE(name, "MP_calcPixelAddGrain");
    }
    // The last call that runs is the fourth (fifth) of six (seven) shares.
    EXPECT_NEAR(lastOffset, 0.1f + 0.8f * static_cast<float>(c.calls - 1) / static_cast<float>(c.steps), 1e-6);
    ASSERT_FALSE(progress.empty());
    // Holga's last share ends at about 0.633, so the closing 0.9 has to be reported after the
    // chain's last kernel.
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    // Just above the thresholds both steps run.
    rec.p[1][0] = 0.502f;
    rec.p[2][0] = 0.001f;
    names.clear();
    ASSERT_EQ(MP_runStyleLook(c.look, kW, kH, src.data(), dst.data(), 6, 6, &rec, hook), MP_SUCCESS);
    EXPECT_EQ(names.size(), c.steps);
  }
}

// Cross development: all three colour sliders at 0.5 give straight curves;
// all three at 1 give the same curve for every channel (shift 0.25).
TEST_F(StyleLooks, CrossDevelopmentCurves) {
  for (float v : {0.5f, 1.0f}) {
    SCOPED_TRACE(v);
    MP_Params rec = *received;
    rec.p[0][0] = rec.p[1][0] = rec.p[2][0] = v;
    rec.p[3][0] = 0.55f;
    rec.p[4][0] = 0.2f;
    rec.p[5][0] = 0.3f;
    FilterTest::SetLayer(rec, 6, 0, 100.0f);
    MP_Params first;
    bool got = false;
    auto hook = [&](const MP_StyleStepCall& call) {
      // Keeps the first call alone, the colour gradation. Later steps write other values into rows
      // 0 to 2.
      if (!got) first = *call.params;
      got = true;
      return MP_styleCallKernel(call);
    };
    Picture src = source, dst(source.size(), 7);
    ASSERT_EQ(MP_runStyleLook(MP_StyleLook::Cross, kW, kH, src.data(), dst.data(), 6, 6, &rec, hook), MP_SUCCESS);
    // With equal sliders the other two channels add up to twice the own offset, of which a quarter
    // is taken off. At v = 1 that is 0.5 - 0.25 = 0.25, and the inner points are 0.24875, 0.42375,
    // 0.57625 and 0.75125.
    const float s = v - 0.5f - (2.0f * (v - 0.5f)) * 0.25f;  // 0 or 0.25
    const float y[6] = {0.0f, 0.2f + 0.195f * s, 0.4f + 0.095f * s, 0.6f - 0.095f * s, 0.8f - 0.195f * s, 1.0f};
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(first.p[row][2 * i], 0.2f * i);
        EXPECT_NEAR(first.p[row][2 * i + 1], v == 0.5f ? 0.2f * i : y[i], 1e-6) << row << " " << i;
      }
  }
}

// A failing call stops the chain with its result, the destination
// untouched; no working image: MP_OUTOFMEMORY and no call.
TEST_F(StyleLooks, AFailingStepOrWorkingImageLeavesTheDestinationUntouched) {
  struct Case {
    const char* name;
    std::function<int(unsigned short*, unsigned short*, MP_Params*, const MP_StyleStepHook&)> run;
    // Zero-based index of the call that fails: 0 is the first, and 4 is the fifth of Dragan's
    // nine.
    int failAt;
  };
  const Case cases[] = {
      {"Dragan first", [](unsigned short* s, unsigned short* d, MP_Params* p, const MP_StyleStepHook& h) {
         return MP_runStyleLook(MP_StyleLook::Dragan, kW, kH, s, d, 6, 6, p, h);
       }, 0},
      {"Dragan middle", [](unsigned short* s, unsigned short* d, MP_Params* p, const MP_StyleStepHook& h) {
         return MP_runStyleLook(MP_StyleLook::Dragan, kW, kH, s, d, 6, 6, p, h);
       }, 4},
      {"Yeartime middle", [](unsigned short* s, unsigned short* d, MP_Params* p, const MP_StyleStepHook& h) {
         return MP_runSeason(kW, kH, s, d, 6, 6, p, h);
       }, 1},
      {"Indian summer grain", [](unsigned short* s, unsigned short* d, MP_Params* p, const MP_StyleStepHook& h) {
         // Set inside the closure, and so after the shared set-up in the loop below, which uses
         // row 4 as a combo row and would overwrite the value here.
         p->p[3][0] = 0.4f;  // grain and glow on, opacity 60 %: the look blends from its own image
         p->p[4][0] = 0.4f;
         FilterTest::SetLayer(*p, 5, 0, 60.0f);
         return MP_runStyleIndianSummer(kW, kH, s, d, 6, 6, p, h);
       }, 1},
  };
  for (const Case& c : cases) {
    // Two different codes, to show that the look returns the failing step's own result and not a
    // fixed one.
    for (int failure : {MP_OUTOFMEMORY, MP_ZEROPOINTER}) {
      SCOPED_TRACE(testing::Message() << c.name << " " << failure);
      std::vector<Seen> seen;
      MP_Params rec = *received;
      rec.p[0][0] = 0.6f;
      rec.p[1][1] = 100.0f;  // season combo
      FilterTest::SetLayer(rec, 4, 0, 100.0f);
      Picture src = source, dst(source.size(), 7);
      EXPECT_EQ(c.run(src.data(), dst.data(), &rec, Recorder(seen, src.data(), c.failAt, failure)), failure);
      EXPECT_EQ(seen.size(), static_cast<size_t>(c.failAt + 1));
      // The destination was filled with 7, a value that a written picture would not reproduce
      // throughout.
      EXPECT_EQ(dst, Picture(source.size(), 7));
      EXPECT_EQ(src, source);
    }
  }
  for (MP_StyleLook look : {MP_StyleLook::Buttercream, MP_StyleLook::HighKey}) {
    std::vector<Seen> seen;
    MP_Params rec = *received;
    Picture src = source, dst(source.size(), 7);
    // Armed just before the run and disarmed right after it, so neither the checks nor the next
    // look meet a failing allocation. Expecting no call at all means that the working image is
    // obtained before the first kernel.
    MP_ArmFrameworkAllocFailure(0);
    const int result = MP_runStyleLook(look, kW, kH, src.data(), dst.data(), 6, 6, &rec, Recorder(seen, src.data()));
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(dst, Picture(source.size(), 7));
  }
}

// The final blend: opacity 0 gives the source back; a geometry set in the
// look's row limits only the final blend (the chain's calls see a cleared
// row and work on the whole picture).
TEST_F(StyleLooks, TheLooksOwnBlendAndGeometryActOnlyAtTheEnd) {
  MP_Params rec = *received;
  rec.p[0][0] = 0.6f;
  rec.p[1][0] = 0.4f;
  rec.p[2][0] = 0.5f;
  rec.p[3][0] = 0.5f;
  FilterTest::SetLayer(rec, 4, 0, 0.0f);
  const Picture none = FilterTest::RunKernel(MP_calcPixelStyleDragan, kW, kH, source, rec);
  // At opacity 0 the source still passes through the blend's float conversion, so the expected
  // value is the converted level and not the raw one.
  for (size_t i = 0; i < none.size(); ++i) ASSERT_EQ(none[i], FilterTest::Converted(source[i])) << i;

  FilterTest::SetLayer(rec, 4, 0, 100.0f);
  const Picture whole = FilterTest::RunKernel(MP_calcPixelStyleDragan, kW, kH, source, rec);
  FilterTest::SetGeometry(rec, 5, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  bool cleared = true;
  auto hook = [&](const MP_StyleStepCall& call) {
    // Checks the geometry row that the step itself names, since its number differs from kernel to
    // kernel. `cleared` stays false once any call has seen a value other than 0.
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
      if (r == call.step->geometryRow)
        for (float v : call.params->p[r]) cleared = cleared && v == 0.0f;
    return MP_styleCallKernel(call);
  };
  MP_Params shaped = rec;
  Picture src = source, dst(source.size(), 7);
  ASSERT_EQ(MP_runStyleLook(MP_StyleLook::Dragan, kW, kH, src.data(), dst.data(), 6, 6, &shaped, hook), MP_SUCCESS);
  EXPECT_TRUE(cleared);
  // Columns from 20 on lie outside the set. The match is exact here because the source is blended
  // once, at the end; the season, which masks every pass, is allowed a difference of 4.
  for (int y = 0; y < kH; ++y) {
    for (int x = 20; x < kW; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t at = (static_cast<size_t>(y) * kW + x) * 3 + c;
        ASSERT_EQ(dst[at], FilterTest::Converted(source[at])) << x << "," << y;
      }
  }
  const size_t centre = (14 * kW + 8) * 3;
  // Inside the set the result equals the look without geometry to within 1. Had the chain's own
  // steps been limited to the set, their wide windows would have given another value.
  EXPECT_NEAR(dst[centre], whole[centre], 1);
  EXPECT_NE(whole[centre], source[centre]);
}

// Sliders, colours and positions that are not numbers (a damaged preset)
// count as 0, +infinity as 1.
TEST_F(StyleLooks, DamagedSlidersAreHeldToTheRange) {
  // The three looks cover the three kinds of control: Dragan uses row 3 as a slider, Holga as a
  // centre and Buttercream as a colour. The same damaged record can therefore serve all of them.
  for (MP_StyleLook look : {MP_StyleLook::Dragan, MP_StyleLook::Holga, MP_StyleLook::Buttercream}) {
    SCOPED_TRACE(static_cast<int>(look));
    MP_Params zero = *received, damaged = *received;
    for (int r = 0; r < 4; ++r) {
      zero.p[r][0] = 0.0f;
      damaged.p[r][0] = std::nanf("");
    }
    zero.p[3][1] = 1.0f;  // Holga's centre y
    damaged.p[3][1] = std::numeric_limits<float>::infinity();
    for (int c = 2; c < 5; ++c) {  // Buttercream's colour
      zero.p[3][c] = 0.0f;
      damaged.p[3][c] = std::nanf("");
    }
    FilterTest::SetLayer(zero, 4, 0, 100.0f);
    FilterTest::SetLayer(damaged, 4, 0, 100.0f);
    Picture a = source, b = source, outA(source.size(), 7), outB(source.size(), 7);
    // Both runs start from their own copy of the source, and the outputs must match exactly: a
    // damaged value is to be replaced before any formula uses it, since a NaN would spread through
    // the calculation.
    ASSERT_EQ(MP_runStyleLook(look, kW, kH, a.data(), outA.data(), 6, 6, &damaged), MP_SUCCESS);
    ASSERT_EQ(MP_runStyleLook(look, kW, kH, b.data(), outB.data(), 6, 6, &zero), MP_SUCCESS);
    EXPECT_EQ(outA, outB);
  }
}

// Cancelled in the middle of the chain: no later call, the destination is
// not written (the working image may hold unwritten rows), the result is the
// normal one the caller then discards.
TEST_F(StyleLooks, ACancelledChainWritesNothing) {
  for (bool season : {false, true}) {
    SCOPED_TRACE(season);
    MP_Params rec = *received;
    rec.p[0][0] = 0.4f;
    rec.p[1][1] = 100.0f;
    FilterTest::SetLayer(rec, 4, 0, 100.0f);
    int calls = 0;
    auto hook = [&](const MP_StyleStepCall& call) {
      const int result = MP_styleCallKernel(call);
      // Set after the second kernel has finished, so that kernel's work is complete and the chain
      // itself has to notice the cancel before it starts a third.
      if (++calls == 2) MP_UI_SetAbort(1);
      return result;
    };
    Picture src = source, dst(source.size(), 7);
    const int result = season ? MP_runSeason(kW, kH, src.data(), dst.data(), 6, 6, &rec, hook)
                              : MP_runStyleLook(MP_StyleLook::Orton, kW, kH, src.data(), dst.data(), 6, 6, &rec, hook);
    // The flag is global; it is cleared before the checks so that the next pass and later tests
    // can run.
    MP_UI_SetAbort(0);
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(dst, Picture(source.size(), 7));
  }
}

// The pictures every look gave at its defaults before the chained kernels
// were made faster (hashes recorded from the earlier code), on a picture with
// structure and noise, at full size (windows larger than the picture) and at
// a preview scale that leaves windows wholly inside it.
TEST_F(StyleLooks, KeepTheRecordedPicturesAtTheirDefaults) {
  struct Default {
    MP_StyleLook look;
    const char* name;
    std::vector<float> sliders;
    // Row that receives the colour in columns 2 to 4. The centre row below uses columns 0 and 1
    // instead.
    int colourRow;  // -1: none
    float colour[3];
    int centreRow;  // -1: none
    int comboRow;
    uint64_t hash[2];  // full size, preview scale 0.2
  };
  // Any change to a pixel changes a hash, so an intended change of a look needs new values here.
  // Cross has the same hash for both scales, and its chain names no kernel width.
  const Default looks[] = {
      {MP_StyleLook::Buttercream, "Buttercream", {0.5f, 0.5f, 0.1f}, 3, {0.63f, 0.40f, 0.40f}, -1, 4,
        {0xd3c1c57f7c860c9eull, 0x329909503048f47cull}},
      {MP_StyleLook::Orton, "Orton", {0.5f, 0.5f, 0.1f}, -1, {}, -1, 3,
        {0x18d204e6078d5da9ull, 0xca088718fe6d5e85ull}},
      {MP_StyleLook::Holga, "Holga", {0.75f, 0.5f, 0.25f}, -1, {}, 3, 4,
        {0x9f4b8185854cc21full, 0x38ef75e33e236ff4ull}},
      {MP_StyleLook::Lomo, "Lomo", {0.5f, 0.5f, 0.15f}, -1, {}, 3, 4, {0x088845778088a09eull, 0xc5ee47deb3996718ull}},
      {MP_StyleLook::Dragan, "Dragan", {0.5f, 0.5f, 0.5f, 0.5f}, -1, {}, -1, 4,
        {0x852f8a54753f23e7ull, 0xced333d186f8db32ull}},
      {MP_StyleLook::LithPrint, "LithPrint", {0.75f, 0.5f, 0.4f}, 3, {0.98f, 0.82f, 0.63f}, -1, 4,
        {0xaf41cc793fe79496ull, 0xe1cf6b12e3eb7623ull}},
      {MP_StyleLook::Infrared, "Infrared", {0.6f, 0.5f, 0.0f}, -1, {}, -1, 3,
        {0x93c1d5e90c6ee8c8ull, 0xaca0e3690a84acf3ull}},
      {MP_StyleLook::Cross, "Cross", {0.5f, 0.5f, 0.5f, 0.55f, 0.2f, 0.3f}, -1, {}, -1, 6,
        {0x66f988a9f23964aeull, 0x66f988a9f23964aeull}},
      {MP_StyleLook::HighKey, "HighKey", {0.5f, 0.25f, 0.15f, 0.5f, 0.0f}, -1, {}, -1, 5,
        {0x7778eb2de1a931d0ull, 0x6ed5f03c13d5afa9ull}},
      {MP_StyleLook::LowKey, "LowKey", {0.5f, 0.25f, 0.4f, 0.5f}, -1, {}, -1, 4,
        {0xa86bb58995a8ed1cull, 0x5b1436744d1a1de6ull}},
  };
  constexpr int w = 181, h = 123;
  const Picture picture = PreviousOutput::StructuredNoise(w, h, 4242u);
  for (const Default& d : looks) {
    for (int scale = 0; scale < 2; ++scale) {
      SCOPED_TRACE(testing::Message() << d.name << (scale ? " at preview scale 0.2" : " at full size"));
      MP_Params p = *received;
      p.previewscalingfactor = scale ? 0.2f : 1.0f;
      p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 17.5f;
      // The received half widths follow the scale as well: 500 * 0.2 = 100.
      MP_calcKernelWidths(scale ? 100 : 500, &p);
      for (size_t r = 0; r < d.sliders.size(); ++r) p.p[r][0] = d.sliders[r];
      if (d.colourRow >= 0)
        for (int c = 0; c < 3; ++c) p.p[d.colourRow][2 + c] = d.colour[c];
      if (d.centreRow >= 0) p.p[d.centreRow][0] = p.p[d.centreRow][1] = 0.5f;
      FilterTest::SetLayer(p, d.comboRow, 0, 100.0f);
      Picture src = picture, dst(picture.size(), 7);
      ASSERT_EQ(MP_runStyleLook(d.look, w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
      // On a mismatch the message shows the hash just computed, in hexadecimal like the table.
      EXPECT_EQ(PreviousOutput::Hash(dst), d.hash[scale]) << std::hex << PreviousOutput::Hash(dst);
    }
  }
}

// A cancel inside a chained kernel (the engine cancel flag set while local
// contrast or the edge enhancer reports progress): the look stops and
// neither the destination nor, in place, the source changes.
int g_reportsUntilCancel = 0;
void CancelAfterReports(int, float) {
  // Fires exactly when the count reaches 0: with a start value of 4, on the fourth report. Further
  // reports make it negative and do not set the flag again.
  if (--g_reportsUntilCancel == 0) MP_UI_SetAbort(1);
}

TEST_F(StyleLooks, ACancelInsideAChainedKernelLeavesThePictureAsItWas) {
  constexpr int w = 120, h = 90;
  const Picture picture = PreviousOutput::StructuredNoise(w, h, 31u);
  const MP_ProgressSink previous = MP_SetProgressSink(CancelAfterReports);
  for (MP_StyleLook look : {MP_StyleLook::Dragan, MP_StyleLook::HighKey}) {
    // Different counts stop the chain at different depths, from its very first report onwards.
    for (int reports : {1, 4, 9}) {
      for (bool inPlace : {false, true}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(look) << " after " << reports << " reports"
                                        << (inPlace ? " in place" : ""));
        MP_Params p = *received;
        for (int r = 0; r < 5; ++r) p.p[r][0] = 0.5f;
        // Written after the sliders: row 4 is a slider for high key but the combo for Dragan,
        // where it has to replace the 0.5 set in the loop.
        FilterTest::SetLayer(p, look == MP_StyleLook::Dragan ? 4 : 5, 0, 100.0f);
        g_reportsUntilCancel = reports;
        MP_SetProgressTriple(1, 0.0f, 1.0f);
        Picture src = picture, dst(picture.size(), 7);
        const int result = MP_runStyleLook(look, w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &p);
        // Read before the flag is cleared on the next line; afterwards the cancel could no longer
        // be told from a normal run.
        const bool cancelled = MP_KernelRunWasCancelled();
        MP_UI_SetAbort(0);
        EXPECT_TRUE(cancelled);
        // A cancel is not an error code, so a caller has to ask for it separately, as the line
        // above does.
        EXPECT_EQ(result, MP_SUCCESS);
        // Checked for both modes. In place this is the real test: the source is also the
        // destination, and it must not hold a half-finished picture.
        EXPECT_EQ(src, picture);
        if (!inPlace) {
          EXPECT_EQ(dst, Picture(picture.size(), 7));
        }
      }
    }
  }
  MP_SetProgressSink(previous);
}

}  // namespace
