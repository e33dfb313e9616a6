// Protect masks by preset number: the kernels and rows of the preset table,
// the show switch of two-kernel presets, the engine buffers left for the
// caller's blend, and masks that combine by their pointwise minimum.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "model/exposure_series.h"
#include "model/protect_masks.h"
#include "tests/model/model_test_support.h"

using namespace ModelTest;

namespace {

// At 48 pixels wide, x / 8 in scene() runs from 0 to 5, so each of its six patches occurs; a
// narrower picture would lose the last ones.
constexpr int kW = 48;
constexpr int kH = 32;

struct MaskCall {
  std::string name;
  // A copy of the whole parameter table, not just the rows one kernel uses, so a test can also
  // check that the rows past the last expected one are zero.
  float rows[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
};

// Records the mask kernels a preset runs; `forward` also runs them.
class MaskRecorder {
 public:
  // The hook keeps `this`, so the recorder must stay at its address while it is installed: use it
  // as a local and do not copy or move it. Without `forward` no kernel runs and the hook reports
  // 0, so only the calls are seen and no mask is computed.
  explicit MaskRecorder(bool forward) {
    SetProtectMaskKernelHook([this, forward](const char *name, ProtectMaskKernel kernel, int w, int h,
                                             unsigned short *image, MP_Params *params) {
      MaskCall call;
      call.name = name;
      // Copied before the kernel is forwarded, so the record holds the rows as they were handed
      // over. The copy relies on MaskCall::rows having the same dimensions as the engine's table.
      std::memcpy(call.rows, params->p, sizeof call.rows);
      calls.push_back(call);
      return forward ? kernel(w, h, image, image, 6, 6, params) : 0;
    });
  }
  // Without this the hook would go on writing to `calls` of a destroyed recorder in the next test.
  ~MaskRecorder() { SetProtectMaskKernelHook(nullptr); }
  std::vector<MaskCall> calls;
};

// A scene with skin tones, sky blue, grass green, greys, dark and bright
// areas, and some fine detail.
std::vector<unsigned short> scene() {
  std::vector<unsigned short> image(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      unsigned short *px = &image[(static_cast<size_t>(y) * kW + x) * 3];
      unsigned short r, g, b;
      // Stripes of 8 pixels: x = 17 gives 17 / 8 = 2, the grass patch.
      switch ((x / 8 + (y / 16) * 6) % 6) {
        case 0: r = 52000, g = 38000, b = 30000; break;  // skin
        case 1: r = 22000, g = 38000, b = 60000; break;  // sky
        case 2: r = 20000, g = 42000, b = 12000; break;  // grass
        case 3: r = g = b = 30000; break;                // grey
        case 4: r = g = b = 3000; break;                 // shadow
        // A checkerboard of single pixels: neighbours differ in the parity of x + y, so the detail
        // masks find strong contrast here while the other patches are flat.
        default: r = g = b = ((x + y) % 2) ? 62000 : 20000; break;  // detail
      }
      px[0] = r, px[1] = g, px[2] = b;
    }
  return image;
}

class ProtectMaskTest : public ModelFixture {
 protected:
  // Fixed luminance weights, adding up to 1, keep the masks independent of settings. Releasing the
  // buffers makes each test start without any, which the checks for null buffers rely on.
  void SetUp() override {
    ModelFixture::SetUp();
    MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f);
    MP_ReleaseBuffers(1);
  }
  void TearDown() override {
    MP_ReleaseBuffers(1);
    ModelFixture::TearDown();
  }

  // The mask a preset leaves (and the image it leaves) for a copy of the scene.
  std::vector<unsigned short> maskOf(int preset, int show, std::vector<unsigned short> *image = nullptr) {
    // Works on a fresh scene each time, because a call with the show switch on paints into the
    // image it is given.
    std::vector<unsigned short> work = scene();
    CExposureSeries::CreateMaskByType(work.data(), kW, kH, kW, kH, show, preset, 0.3f);
    const unsigned short *mask = MP_UI_GetGrey16Buffer1();
    EXPECT_NE(mask, nullptr);
    // The mask belongs to the engine and the next call refills it, so it is copied out; only then
    // can tests compare the masks of several presets.
    std::vector<unsigned short> out(mask, mask + static_cast<size_t>(kW) * kH);
    if (image) *image = work;
    return out;
  }
};

// One expected number: `row` picks the parameter, `entry` the position within its set.
struct Row {
  int row;
  int entry;
  float value;
};

// Only the listed rows are compared, so a case may leave out rows it does not care about.
// `layerRow` is the row that must hold 0 and 100, with an all-zero row after it.
struct ExpectedRun {
  const char *name;
  std::vector<Row> rows;
  int layerRow;
};

// `soften` differs from 0.3 for presets 13, 84 and 121, where row 0 of the gradation kernel must
// follow it (0.2, 0.1 and 0.4). An empty `runs` means that no kernel may be called.
struct PresetCase {
  int preset;
  float soften;
  int show;
  std::vector<ExpectedRun> runs;
};

// Lays a curve out as x, y pairs with x in steps of 0.2. For {0, 0.3, 0.7, ...} entries 0 to 5
// become 0, 0, 0.2, 0.3, 0.4, 0.7; six values take x up to 1.
std::vector<Row> curveRows(int row, std::initializer_list<float> y) {
  std::vector<Row> rows;
  int i = 0;
  for (float v : y) {
    rows.push_back({row, 2 * i, 0.2f * i});
    rows.push_back({row, 2 * i + 1, v});
    ++i;
  }
  return rows;
}

std::vector<Row> join(std::vector<Row> a, const std::vector<Row> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ProtectMaskTest, PresetsRunTheirKernelsWithTheirRows) {
  const std::vector<PresetCase> cases = {
      {2, 0.3f, 1, {{"MP_calcPixelMaskProtectSkin", {{0, 0, 0.68f}, {1, 0, 0.3f}, {2, 0, 0}, {3, 0, 1}}, 4}}},
      {5, 0.3f, 0, {{"MP_calcPixelMaskSky", {{0, 0, 0.8f}, {2, 0, 1}, {3, 0, 0}, {4, 0, 0}, {4, 1, 1}}, 5}}},
      {13, 0.2f, 1,
       {{"MP_calcPixelMaskGradation",
         join({{0, 0, 0.2f}, {1, 0, 0.5f}, {2, 0, 0}, {3, 0, 1}}, curveRows(4, {0, 0.3f, 0.7f, 0.9f, 1, 1})), 5}}},
      {20, 0.3f, 0, {{"MP_calcPixelMaskProtectSkin", {{0, 0, 0.5f}, {2, 0, 1}}, 4}}},
      {40, 0.3f, 1,
       {{"MP_calcPixelMaskGradient", {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 0.2f}, {3, 1, 1}, {3, 2, 0.8f}, {3, 3, 1}},
         4}}},
      {33, 0.3f, 0, {{"MP_calcPixelMaskVignette", {{0, 0, 0.5f}, {1, 0, 0}, {3, 0, 0.5f}, {3, 1, 0.5f}}, 4}}},
      {104, 0.3f, 0,
       {{"MP_calcPresetMaskDetail", {{0, 0, 1}, {1, 0, 0.3f}, {2, 0, 0.5f}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0.5f}}, 6}}},
      {110, 0.3f, 1,
       {{"MP_calcPresetMaskExpVignette",
         {{0, 0, 0.55f}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 0.5f}, {4, 1, 0.5f}, {5, 0, 0.875f}}, 6}}},
      {113, 0.3f, 0, {{"MP_calcPixelMaskExpVignette", {{0, 0, 0.5f}, {1, 0, 1}, {2, 0, 0}}, 5}}},
      {25, 0.3f, 0, {{"MP_calcPixelMaskSaturation", {{0, 0, 0.95f}, {2, 0, 0.5f}, {3, 0, 1}}, 5}}},
      {121, 0.4f, 0,
       {{"MP_calcPixelMaskGradation", join({{0, 0, 0.4f}}, curveRows(4, {0, 0, 0, 0.05f, 0.2f, 1})), 5}}},
      // Two kernels: only the second gets the show switch.
      {69, 0.3f, 1,
       {{"MP_calcPixelMaskProtectSkin", {{0, 0, 0.68f}, {2, 0, 0}, {3, 0, 0}}, 4},
        {"MP_calcPixelMaskSky", {{0, 0, 0.8f}, {2, 0, 1}, {3, 0, 1}}, 5}}},
      {49, 0.3f, 1,
       {{"MP_calcPixelMaskDetail", {{0, 0, 0.75f}, {3, 0, 0}, {4, 0, 0}}, 5},
        {"MP_calcPixelMaskProtectSkin", {{0, 0, 0.95f}, {2, 0, 0}, {3, 0, 1}}, 4}}},
      {84, 0.1f, 0,
       {{"MP_calcPixelMaskProtectSkin", {{0, 0, 0.68f}}, 4},
        {"MP_calcPixelMaskGradation", join({{0, 0, 0.1f}, {3, 0, 0}}, curveRows(4, {1, 1, 0.9f, 0.7f, 0.3f, 0})), 5}}},
      {100, 0.3f, 1,
       {{"MP_calcPixelMaskSky", {{0, 0, 1}, {2, 0, 1}, {3, 0, 0}}, 5},
        {"MP_calcPixelMaskGradient", {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 0.2f}, {3, 1, 0}, {3, 2, 0.8f}}, 4}}},
      {108, 0.3f, 0,
       {{"MP_calcPixelMaskDetail", {{0, 0, 0.75f}, {3, 0, 0}}, 5},
        {"MP_calcPixelMaskDetail", {{0, 0, 0.8f}, {3, 0, 1}}, 5}}},
      {200, 0.3f, 1, {}},
  };
  for (const PresetCase &c : cases) {
    SCOPED_TRACE("preset " + std::to_string(c.preset));
    // Made anew for each preset, so `calls` starts empty and its indexes match those of `runs`.
    MaskRecorder recorder(false);
    std::vector<unsigned short> image = scene();
    // The second pair of sizes is twice the first, unlike in the other tests; the expected rows
    // hold for this ratio.
    CExposureSeries::CreateMaskByType(image.data(), kW, kH, kW * 2, kH * 2, c.show, c.preset, c.soften);
    // Must stop the test on a mismatch, as the loop below indexes `calls` by the length of `runs`.
    ASSERT_EQ(recorder.calls.size(), c.runs.size());
    for (size_t i = 0; i < c.runs.size(); ++i) {
      const MaskCall &call = recorder.calls[i];
      EXPECT_EQ(call.name, c.runs[i].name);
      for (const Row &r : c.runs[i].rows)
        EXPECT_FLOAT_EQ(call.rows[r.row][r.entry], r.value) << "row " << r.row << " entry " << r.entry;
      const int layer = c.runs[i].layerRow;
      EXPECT_FLOAT_EQ(call.rows[layer][0], 0.0f);
      EXPECT_FLOAT_EQ(call.rows[layer][1], 100.0f);
      for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k) ASSERT_EQ(call.rows[layer + 1][k], 0.0f);
    }
  }
}

TEST_F(ProtectMaskTest, EveryPresetNumberRunsOneOrTwoKernelsAndOnlyTheLastShows) {
  int count = 0;
  const SProtectMaskPreset *presets = ProtectMaskPresets(&count);
  ASSERT_EQ(count, 116);
  EXPECT_STREQ(presets[0].icon, "SharpenProtectMaskNone");
  EXPECT_STREQ(ProtectMaskPreset(2)->text, "ShProt: Hauttöne schützen");
  EXPECT_STREQ(ProtectMaskPreset(121)->icon, "SharpenProtectMaskAllowHighLight");
  // Preset 110 has no entry in the table, yet the loop below still expects it to run one kernel: a
  // null entry does not mean that a number does nothing.
  EXPECT_EQ(ProtectMaskPreset(110), nullptr);

  // Where each kernel keeps its show row.
  auto showRow = [](const std::string &name) {
    if (name == "MP_calcPixelMaskGradient" || name == "MP_calcPixelMaskVignette") return 2;
    if (name == "MP_calcPixelMaskDetail" || name == "MP_calcPresetMaskDetail" ||
        name == "MP_calcPixelMaskSaturation")
      return 4;
    // Also the answer for a name not listed above, so a new kernel that keeps its show switch
    // elsewhere has to be added here.
    return 3;
  };
  for (int preset = 1; preset <= 121; ++preset) {
    SCOPED_TRACE("preset " + std::to_string(preset));
    MaskRecorder recorder(false);
    std::vector<unsigned short> image = scene();
    CExposureSeries::CreateMaskByType(image.data(), kW, kH, kW, kH, 1, preset, 0.5f);
    const size_t n = recorder.calls.size();
    const bool twoKernels = (preset >= 47 && preset <= 100) || (preset >= 106 && preset <= 108);
    ASSERT_EQ(n, twoKernels ? 2u : 1u);
    // The show switch is on, so the last kernel must have 1 in its show row and one before it 0:
    // with n = 2 the expected values are 0, then 1; with n = 1 just 1.
    for (size_t i = 0; i < n; ++i)
      EXPECT_FLOAT_EQ(recorder.calls[i].rows[showRow(recorder.calls[i].name)][0], i + 1 == n ? 1.0f : 0.0f);
  }
}

TEST_F(ProtectMaskTest, PresetZeroTouchesNothingAndAnUnknownPresetLeavesAFullMask) {
  std::vector<unsigned short> image = scene();
  CExposureSeries::CreateMaskByType(image.data(), kW, kH, kW, kH, 1, 0, 0.3f);
  EXPECT_EQ(image, scene());
  // Null shows that preset 0 returns before any buffer is allocated, since SetUp released them.
  EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);
  EXPECT_EQ(MP_UI_GetGrey16Buffer1(), nullptr);

  // Preset 200 runs no kernel, so even with the show switch on the image stays as it was, but the
  // buffers are set up, unlike for preset 0.
  const std::vector<unsigned short> mask = maskOf(200, 1, &image);
  EXPECT_EQ(image, scene());
  EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](unsigned short m) { return m == 65535; }));
  // The engine's copy of the image, left over from the maskOf call above; it must equal the
  // picture passed in, as the caller blends with it.
  const unsigned short *kept = MP_UI_GetBufferRGB48();
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), kept));
}

TEST_F(ProtectMaskTest, TwoKernelPresetIsThePointwiseMinimumAndShowsOnlyTheCombinedMask) {
  const std::vector<unsigned short> skin = maskOf(2, 0);    // skin at 0.68
  const std::vector<unsigned short> sky = maskOf(5, 0);     // inverted sky at 0.8
  std::vector<unsigned short> image;
  const std::vector<unsigned short> both = maskOf(69, 0, &image);
  EXPECT_EQ(image, scene());
  bool skinProtects = false, skyProtects = false;
  for (size_t i = 0; i < both.size(); ++i) {
    ASSERT_EQ(both[i], std::min(skin[i], sky[i])) << i;
    // If one mask were 65535 throughout, the minimum would equal the other and the comparison
    // would prove little. Each must therefore drop below 40000 somewhere.
    skinProtects |= skin[i] < 40000;
    skyProtects |= sky[i] < 40000;
  }
  EXPECT_TRUE(skinProtects && skyProtects);  // both masks take part

  // Preset 47: the smooth-area mask does not paint, so the skin mask sees the
  // unchanged image; the image shows the combined mask in grey.
  const std::vector<unsigned short> smooth = maskOf(7, 0);
  const std::vector<unsigned short> lightSkin = maskOf(1, 0);
  const std::vector<unsigned short> combined = maskOf(47, 1, &image);
  for (size_t i = 0; i < combined.size(); ++i) {
    ASSERT_EQ(combined[i], std::min(smooth[i], lightSkin[i])) << i;
    // Grey means that all three channels of a pixel carry its mask value.
    for (int c = 0; c < 3; ++c) ASSERT_EQ(image[i * 3 + c], combined[i]) << i;
  }
}

TEST_F(ProtectMaskTest, ASecondCallStartsFromAFullMask) {
  const std::vector<unsigned short> shadows = maskOf(13, 0);
  EXPECT_TRUE(std::any_of(shadows.begin(), shadows.end(), [](unsigned short m) { return m < 10000; }));
  // No kernel runs for preset 200, so the result is the bare starting fill. Were the buffer not
  // refilled, the dark values of preset 13 would still be in it.
  const std::vector<unsigned short> after = maskOf(200, 0);
  EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](unsigned short m) { return m == 65535; }));
}

TEST_F(ProtectMaskTest, NothingRunsWithoutEngineBuffers) {
  MaskRecorder recorder(true);
  std::vector<unsigned short> image = scene();
  // A size the engine cannot allocate.
  CExposureSeries::CreateMaskByType(image.data(), 1 << 30, 1 << 30, kW, kH, 1, 2, 0.3f);
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);
  // The size is fine this time and only the image is null. The same recorder watches both calls,
  // so its list must still be empty afterwards.
  CExposureSeries::CreateMaskByType(nullptr, kW, kH, kW, kH, 1, 2, 0.3f);
  EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
