// The renderers the post-processing run calls (text shadow, focus-peaking
// overlay) may run on the batch thread while the GUI thread draws the radar,
// the position picker and the focus-peaking preview: both sides must give
// exactly what they give when run one after the other.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/display/focus_peaking.h"
#include "engine/display/module_views.h"
#include "engine/display/position_picker.h"
#include "engine/display/text_shadow.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr int W = 96, H = 64;

// The noise is fully determined by the seed, so patterns 1 and 2 share the step between columns 47
// and 48 and differ only in noise.
std::vector<unsigned short> pattern(unsigned seed) {
  std::vector<unsigned short> image(W * H * 3);
  for (size_t i = 0; i < image.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The shift keeps the top ten bits of the 32-bit state, 0 to 1023, so the brightest sample is
    // 50000 + 1023 = 51023 and the cast loses nothing.
    image[i] = static_cast<unsigned short>((i / 3 % W < W / 2 ? 9000 : 50000) + (seed >> 22));
  }
  return image;
}

std::vector<unsigned short> layer() {
  std::vector<unsigned short> text(W * H * 3, 0);
  for (int y = 20; y < 40; ++y)
    for (int x = 10; x < 80; ++x)
      if ((x * 7 + y * 3) % 5 < 2) text[(y * W + x) * 3] = 65535;
  return text;
}

struct BatchResult {
  std::vector<unsigned short> shadow, overlay;
};

BatchResult batchWork(const std::vector<unsigned short> &source, const std::vector<unsigned short> &text) {
  // Both calls write into their own copy, so every run starts from the same samples and the
  // source, which the other thread reads too, stays unchanged.
  BatchResult out{source, source};
  // 10, 79, 20, 39 are the first and last marked columns and rows of layer(); change them
  // together.
  MP_UI_CalcTextShadow(out.shadow.data(), text.data(), W, W, H, 10, 79, 20, 39, 0, W, 0, H);
  MP_CalcFocusPeaking(W, H, out.overlay.data(), 255, 40, 0, 3000);
  return out;
}

struct GuiResult {
  std::vector<uint32_t> radar, picker, preview;
};

GuiResult guiWork(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b) {
  GuiResult out{std::vector<uint32_t>(80 * 40), std::vector<uint32_t>(64 * 64), std::vector<uint32_t>(120 * 50)};
  MP_UI_DrawRadarImage(out.radar.data(), 80, 40, 80, 0.4f, 0.6f, W, H, a.data(), b.data(), 0, 1);
  const float curve[12] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.9f};
  MP_UI_DrawPositionPickerImage(W, H, a.data(), 64, 64, out.picker.data(), curve, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 5,
                                1);
  MP_UI_DrawFocusPeakingPreview(out.preview.data(), 120, 50, 120, b.data(), W, H, 0, 0, 255, 20000);
  return out;
}

class ConcurrentRenderers : public EngineFixture {};

TEST_F(ConcurrentRenderers, BatchThreadResultsEqualSequentialRuns) {
  const auto a = pattern(1), b = pattern(2), text = layer();
  // Both references must be computed before the second thread exists, or they could carry the very
  // interference being looked for.
  const BatchResult batchExpected = batchWork(a, text);
  const GuiResult guiExpected = guiWork(a, b);

  std::atomic<bool> stop{false};
  std::atomic<int> batchMismatches{0}, batchRuns{0};
  // Until the join below nothing may leave the test early, as a failing ASSERT would: destroying a
  // joinable std::thread terminates the program.
  std::thread batch([&] {
    while (!stop.load()) {
      const BatchResult r = batchWork(a, text);
      if (r.shadow != batchExpected.shadow || r.overlay != batchExpected.overlay) ++batchMismatches;
      ++batchRuns;
    }
  });
  int guiMismatches = 0, guiRuns = 0;
  // The faster side keeps running until the slower one has its 40 runs too, so the two go on
  // overlapping.
  while (guiRuns < 40 || batchRuns.load() < 40) {
    const GuiResult r = guiWork(a, b);
    if (r.radar != guiExpected.radar || r.picker != guiExpected.picker || r.preview != guiExpected.preview)
      ++guiMismatches;
    ++guiRuns;
  }
  // Must precede the join, which would otherwise wait forever for the batch loop.
  stop = true;
  batch.join();
  EXPECT_EQ(batchMismatches.load(), 0);
  EXPECT_EQ(guiMismatches, 0);
}

}  // namespace
