// Panorama frames of a synthetic equirectangular scene (sky, ground, a
// 30-degree grid, a red meridian at longitude 0 and a yellow one on the seam,
// a sun) at 1920 x 960, for a look. To keep the PNG files:
//   LMV_LOOK_DIR=/tmp/look build/release/tests/engine_tests --gtest_filter='PanoramaViewLook*'
// writes panorama_<name>.png there.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QString>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/display/panorama_view.h"
#include "tests/engine/display/look_png.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr int kSrcW = 2048, kSrcH = 1024, kViewW = 1920, kViewH = 960;
constexpr uint32_t kUnwritten = 7;

std::vector<unsigned short> scene() {
  std::vector<unsigned short> s(static_cast<size_t>(kSrcW) * kSrcH * 3);
  for (int y = 0; y < kSrcH; ++y)
    for (int x = 0; x < kSrcW; ++x) {
      const double lon = (0.5 - static_cast<double>(x) / kSrcW) * 360.0;  // degrees, 180 at the left edge
      const double lat = (0.5 - static_cast<double>(y) / kSrcH) * 180.0;
      double r, g, b;
      if (lat >= 0) {  // sky: deep blue overhead, pale at the horizon
        const double t = lat / 90.0;
        r = 0.75 - 0.6 * t, g = 0.85 - 0.5 * t, b = 0.95 - 0.2 * t;
      } else {  // ground: green fields turning brown towards the nadir
        const double t = -lat / 90.0;
        r = 0.25 + 0.2 * t, g = 0.45 - 0.15 * t, b = 0.15;
      }
      const double dSun = std::hypot(lon - 60.0, lat - 25.0);
      if (dSun < 6.0) r = 1.0, g = 0.9, b = 0.5;
      const double cell = 30.0, line = 0.35;
      if (std::fabs(std::remainder(lon, cell)) < line || std::fabs(std::remainder(lat, cell)) < line)
        r = g = b = 0.95;
      if (std::fabs(lon) < 0.6) r = 0.9, g = 0.1, b = 0.1;
      if (std::fabs(std::fabs(lon) - 180.0) < 0.6) r = 0.95, g = 0.85, b = 0.1;
      unsigned short *p = &s[(static_cast<size_t>(y) * kSrcW + x) * 3];
      p[0] = static_cast<unsigned short>(r * 65535), p[1] = static_cast<unsigned short>(g * 65535);
      p[2] = static_cast<unsigned short>(b * 65535);
    }
  return s;
}

using PanoramaViewLook = EngineFixture;

TEST_F(PanoramaViewLook, RendersFramesAroundTheScene) {
  const QString folder = qEnvironmentVariable("LMV_LOOK_DIR");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  const auto source = scene();
  struct Frame {
    const char *name;
    float yaw, pitch, zoom;
  };
  const float pi = std::numbers::pi_v<float>;
  const Frame frames[] = {
      {"ahead", 0.0f, 0.0f, 1.0f},       // longitude 90 in the middle, the sun right of it
      {"seam", pi / 2, 0.25f, 1.0f},     // the yellow seam in the middle, a little downwards
      {"up", -0.4f, -1.2f, 0.8f},        // towards the zenith
      {"down", 0.0f, pi / 2, 1.0f},      // straight down at the nadir
      {"zoomed", -0.52f, -0.44f, 3.0f},  // the sun, zoomed in
  };
  for (const Frame &f : frames) {
    SCOPED_TRACE(f.name);
    std::vector<uint32_t> view(static_cast<size_t>(kViewW) * kViewH, kUnwritten);
    MP_UI_DrawPanoramaView(f.yaw, f.pitch, f.zoom, kViewW, kViewH, kViewW, kSrcW, kSrcH, source.data(), view.data());
    for (uint32_t word : view) ASSERT_NE(word, kUnwritten);
    if (!folder.isEmpty()) {
      const QString file = folder + QStringLiteral("/panorama_%1.png").arg(QString::fromLatin1(f.name));
      EXPECT_TRUE(LookPng::Save(view.data(), kViewW, kViewH, file));
    }
  }
}

}  // namespace
