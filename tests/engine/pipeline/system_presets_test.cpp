// The shipped system presets, run over a colourful picture: the monochrome
// preset gives a grey picture.

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <algorithm>
#include <string>

#include "engine/core/settings.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

// Loads a preset from the source tree into a processing stack and runs it over a generated picture
// of strong hues. The result must have three equal channels in each pixel while still spanning a
// wide range of tones, so neither a colour cast nor a flat grey passes.
constexpr int W = 48, H = 32;

// resources/settings of the source tree, wherever the test is started from.
QString SystemPreset(const char *name) {
  // The macro is joined to the path as adjacent string literals, so it has to expand to a quoted
  // string.
  const QDir root(QStringLiteral(LMV_SOURCE_DIR "/resources/settings"));
  return root.filePath(QString::fromUtf8(name));
}

// Saturated hues across the width, brightness down the height.
Image Colourful() {
  Image pic(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      unsigned short *px = &pic[3 * (static_cast<size_t>(y) * W + x)];
      // With W = 48 each sextant is 8 columns wide; column 47 gives 282 / 48 = 5, so the index
      // stays within 0 to 5.
      const int sextant = x * 6 / W;
      // Runs from 8000 in the top row to 63000 in the bottom one, inside the 16-bit range; the
      // weak channels get a fifth, 1600 to 12600.
      const double v = 8000.0 + 55000.0 * y / (H - 1);
      const double low = v * 0.2;
      // The three conditions overlap by one sextant, which gives red, yellow, green, cyan, blue
      // and magenta from left to right.
      px[0] = static_cast<unsigned short>(sextant == 0 || sextant == 1 || sextant == 5 ? v : low);
      px[1] = static_cast<unsigned short>(sextant >= 1 && sextant <= 3 ? v : low);
      px[2] = static_cast<unsigned short>(sextant >= 3 && sextant <= 5 ? v : low);
    }
  return pic;
}

class SystemPresets : public RunFixture {};

}  // namespace

TEST_F(SystemPresets, MonochromeGivesAGreyPicture) {
  // Set before the run so that the grey conversion does not depend on weights left by earlier
  // code.
  MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
  const Image source = Colourful();
  putImage(source, W, H);
  CPostProcessing stack;
  stack.setFilePath(SystemPreset("pp_v2_monochrome_01.ini"));
  ::testing::internal::CaptureStdout();
  const SPresetResult loaded = stack.LoadPreset();
  ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(loaded);
  stack.Process(W, H, false);
  const Image out = slotImage();
  ASSERT_EQ(out.size(), source.size());
  // Both start at the opposite end of the range, so the first pixel replaces them.
  int lowest = 65535, highest = 0;
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_EQ(out[i], out[i + 1]) << "pixel " << i / 3;
    ASSERT_EQ(out[i], out[i + 2]) << "pixel " << i / 3;
    lowest = std::min<int>(lowest, out[i]);
    highest = std::max<int>(highest, out[i]);
  }
  EXPECT_GT(highest - lowest, 20000) << "a grey picture with its tones, not a flat one";
}
