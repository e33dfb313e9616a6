// The sequence player on a synthetic series (six frames of a sun crossing a
// landscape, weights high in the bright sky and low in the shadows): the
// frame view in its three display modes and the film strip, plain and
// blended, for a look. To keep the PNG files:
//   LMV_LOOK_DIR=/tmp/look build/release/tests/engine_tests --gtest_filter='SequencePlayerLook*'
// writes sequence_*.png there.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QString>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/display/sequence_player.h"
#include "tests/engine/display/look_png.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr int kW = 360, kH = 240, kFrames = 6;
// Its top byte is 0, so a pixel drawn with full alpha can never be mistaken for one left
// untouched.
constexpr uint32_t kUnwritten = 7;

// Frames hold three interleaved 16-bit channels per pixel, weights one value per pixel, both row
// by row without padding. The all-zero manual map is shared by all frames.
struct Series {
  std::vector<std::vector<unsigned short>> frames;
  std::vector<std::vector<unsigned short>> weights;
  std::vector<short> manual = std::vector<short>(static_cast<size_t>(kW) * kH, 0);

  Series() {
    for (int f = 0; f < kFrames; ++f) {
      std::vector<unsigned short> img(static_cast<size_t>(kW) * kH * 3);
      std::vector<unsigned short> w(static_cast<size_t>(kW) * kH);
      // The sun moves 55 columns per frame, from x = 40 to x = 315, so its 18-pixel disc stays
      // inside the 360 columns. Its centre stays between rows 80 and 90, clear of the hills, which
      // begin no higher than row 135.
      const double sunX = 40.0 + f * 55.0, sunY = 90.0 - 10.0 * std::sin(f * 0.6);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const bool hill = y > 160 + 25 * std::sin(x / 45.0);
          const bool sun = std::hypot(x - sunX, y - sunY) < 18;
          double r = 0.45 + 0.3 * y / kH, g = 0.6 + 0.2 * y / kH, b = 0.9;
          if (hill) r = 0.15, g = 0.35, b = 0.12;
          if (sun) r = 1.0, g = 0.92, b = 0.6;
          unsigned short *p = &img[(static_cast<size_t>(y) * kW + x) * 3];
          p[0] = static_cast<unsigned short>(r * 65535), p[1] = static_cast<unsigned short>(g * 65535);
          p[2] = static_cast<unsigned short>(b * 65535);
          // Sky weight falls from 1.0 in row 0 to 0.5 in row 160: row 80 gives 0.75, stored as
          // 49151. In the valleys the sky reaches down to about row 185, where the weight is still
          // about 0.42, so the cast never sees a negative value. Hills get a flat 9830.
          w[static_cast<size_t>(y) * kW + x] = static_cast<unsigned short>((hill ? 0.15 : 0.5 + 0.5 * (1.0 - y / 160.0)) * 65535);
        }
      frames.push_back(std::move(img));
      weights.push_back(std::move(w));
    }
  }
};

using SequencePlayerLook = EngineFixture;

TEST_F(SequencePlayerLook, RendersFramesAndStrips) {
  // Without the variable the drawing and its checks still run; only the PNG files are left out.
  const QString folder = qEnvironmentVariable("LMV_LOOK_DIR");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  MP_UI_SetStyleBackgroundColor(0x2E2E2E);
  const Series s;
  for (int mode = 0; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    std::vector<uint32_t> view(static_cast<size_t>(kW) * kH, kUnwritten);
    ASSERT_EQ(MP_UI_DrawSequenceFrame(kW, kH, s.frames[2].data(), s.weights[2].data(), s.manual.data(),
                                      s.frames[3].data(), s.weights[3].data(), s.manual.data(), kW, kH, view.data(),
                                      0.3f, 0.8f, mode, 1),
              MP_SUCCESS);
    // A failed assertion ends the whole test, so neither this mode's picture nor any later one is
    // saved.
    for (uint32_t word : view) ASSERT_NE(word, kUnwritten);
    if (!folder.isEmpty()) {
      EXPECT_TRUE(LookPng::Save(view.data(), kW, kH, folder + QStringLiteral("/sequence_frame_mode%1.png").arg(mode)));
    }
  }
  // These pointers borrow the pixel buffers of s, which must outlive the strip calls.
  std::vector<const unsigned short *> frames;
  for (const auto &f : s.frames) frames.push_back(f.data());
  // At 80 rows a 360 x 240 frame scales to 120 columns, and six of them make 720.
  constexpr int stripW = 720, stripH = 80;
  for (int blend = 0; blend <= 1; ++blend) {
    SCOPED_TRACE(blend);
    std::vector<uint32_t> strip(static_cast<size_t>(stripW) * stripH, kUnwritten);
    ASSERT_EQ(MP_UI_DrawSequenceStrip(kW, kH, stripW, stripH, kFrames, frames.data(), strip.data(), blend),
              MP_SUCCESS);
    for (uint32_t word : strip) ASSERT_NE(word, kUnwritten);
    if (!folder.isEmpty()) {
      const QString file = folder + QStringLiteral("/sequence_strip%1.png").arg(blend ? "_blended" : "");
      EXPECT_TRUE(LookPng::Save(strip.data(), stripW, stripH, file));
    }
  }
}

}  // namespace
