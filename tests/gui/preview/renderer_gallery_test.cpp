// The engine's module-view renderers drawn on a fixture scene and written as
// PNG files to look at:
//
//   LMV_RENDER_GALLERY=/tmp/gallery build/release/tests/gui_tests --gtest_filter='RendererGallery.*'
//
// Without LMV_RENDER_GALLERY the test is skipped.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QImage>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/display/color_wheel.h"
#include "engine/display/diagrams.h"
#include "engine/display/focus_peaking.h"
#include "engine/display/letterbox_views.h"
#include "engine/display/module_views.h"
#include "engine/display/panorama_view.h"
#include "engine/display/position_picker.h"
#include "engine/display/sequence_player.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

// A 480 x 240 scene: a sky gradient, a sharp sun, soft hills and a
// checkered board in the foreground (sharp edges of every strength).
std::vector<unsigned short> scene(int w, int h) {
  // Three interleaved 16-bit channels per pixel. The cast comes first so that the product is
  // computed in size_t and not in int.
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float fx = static_cast<float>(x) / w, fy = static_cast<float>(y) / h;
      float r = 0.25f + 0.35f * fy, g = 0.45f + 0.3f * fy, b = 0.9f - 0.3f * fy;
      // The ridge swings between 0.52 and 0.68 of the height. The layers are painted in order,
      // each over the last: sky, hills, sun, board.
      const float hill = 0.6f + 0.08f * std::sin(fx * 9.0f);
      if (fy > hill) r = 0.2f + 0.1f * fx, g = 0.45f - 0.2f * (fy - hill), b = 0.15f;
      // The vertical distance is scaled by h / w, so both distances are fractions of the width and
      // the sun comes out round. Its radius is the root of 0.004, about 0.063, or some 30 pixels
      // at a width of 480.
      const float dx = fx - 0.72f, dy = (fy - 0.3f) * h / w;
      if (dx * dx + dy * dy < 0.004f) r = 1.0f, g = 0.9f, b = 0.5f;
      // Squares of 12 pixels, of which only every other one is painted; between them the hill
      // colour shows through and gives the hard edges.
      if (fy > 0.8f && fx > 0.1f && fx < 0.5f && (((x / 12) + (y / 12)) % 2 == 0)) r = g = b = 0.95f;
      unsigned short *p = &image[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<unsigned short>(std::clamp(r, 0.0f, 1.0f) * 65535.0f);
      p[1] = static_cast<unsigned short>(std::clamp(g, 0.0f, 1.0f) * 65535.0f);
      p[2] = static_cast<unsigned short>(std::clamp(b, 0.0f, 1.0f) * 65535.0f);
    }
  return image;
}

class RendererGallery : public EngineFixture {
 protected:
  void SetUp() override {
    const char *folder = std::getenv("LMV_RENDER_GALLERY");
    // An empty value counts as unset. GTEST_SKIP returns from here, so no folder is created and
    // the engine set-up below is not reached.
    if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "LMV_RENDER_GALLERY names no folder";
    dir = QString::fromUtf8(folder);
    // mkpath() also succeeds when the folder already exists, so the gallery can be drawn
    // repeatedly into the same place.
    ASSERT_TRUE(QDir().mkpath(dir));
    EngineFixture::SetUp();
  }
  // `opaque`: the top byte carries no meaning (the panorama viewer shows its
  // frame as 32-bit RGB).
  void save(const std::vector<uint32_t> &pixels, int w, int h, const char *name, bool opaque = false) {
    // The QImage only wraps the caller's buffer, with rows of w * 4 bytes and no padding; the
    // vector must therefore hold at least w * h pixels and outlive the image.
    const QImage image(reinterpret_cast<const uchar *>(pixels.data()), w, h, w * 4,
                       opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // A failed write is reported but does not end the test, so the remaining pictures are still
    // produced.
    EXPECT_TRUE(image.copy().save(dir + QLatin1Char('/') + QLatin1String(name))) << name;
  }
  QString dir;
  static constexpr int SW = 480, SH = 240;
  // Built anew for each test, since every test has its own fixture object. Tests that need altered
  // pixels change a copy.
  std::vector<unsigned short> source = scene(SW, SH);
};

TEST_F(RendererGallery, ColourPickersAndFocusPeaking) {
  std::vector<uint32_t> wheel(200 * 200);
  MP_UI_DrawColorWheel(wheel.data(), 200, 200, 200);
  save(wheel, 200, 200, "colour_wheel.png");
  std::vector<uint32_t> field(360 * 120);
  MP_UI_DrawStyleColorField(field.data(), 360, 120, 360, 0.3f, 0.4f, 0);
  save(field, 360, 120, "style_field.png");
  // Same field and same position as before; only the last argument differs, so the two files can
  // be compared side by side.
  MP_UI_DrawStyleColorField(field.data(), 360, 120, 360, 0.3f, 0.4f, 1);
  save(field, 360, 120, "style_field_boost.png");

  std::vector<uint32_t> histogram(380, 0);
  histogram.resize(380 * 140);
  MP_UI_DrawFocusPeakingPreview(histogram.data(), 380, 140, 380, source.data(), SW, SH, 0, 0, 255, 9000);
  save(histogram, 380, 140, "focus_peaking_histogram.png");
  // MP_CalcFocusPeaking() writes its marks into the array it is given, so it gets a copy. Its last
  // four arguments equal those of the histogram above, which makes both pictures show the same
  // settings.
  std::vector<unsigned short> overlay = source;
  MP_CalcFocusPeaking(SW, SH, overlay.data(), 0, 0, 255, 9000);
  std::vector<uint32_t> picture(static_cast<size_t>(SW) * SH);
  // Packs each pixel as opaque ARGB by keeping the high byte of every channel; 65535 becomes 255.
  for (size_t i = 0; i < picture.size(); ++i)
    picture[i] = 0xFF000000u | (overlay[3 * i] >> 8) << 16 | (overlay[3 * i + 1] >> 8) << 8 | overlay[3 * i + 2] >> 8;
  save(picture, SW, SH, "focus_peaking_overlay.png");
}

TEST_F(RendererGallery, PositionPicker) {
  constexpr int W = 200, H = 200;
  std::vector<uint32_t> view(W * H);
  // Only the first two of the twelve values are given; the language sets the rest to zero.
  float point[12] = {0.4f, 0.35f};
  MP_UI_DrawPositionPickerImage(SW, SH, source.data(), W, H, view.data(), point, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0);
  save(view, W, H, "picker_point.png");
  MP_UI_DrawPositionPickerImage(SW, SH, source.data(), W, H, view.data(), point, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0);
  save(view, W, H, "picker_point_fractal.png");
  float line[12] = {0.2f, 0.7f, 0.7f, 0.3f};
  MP_UI_DrawPositionPickerImage(SW, SH, source.data(), W, H, view.data(), line, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0);
  save(view, W, H, "picker_line.png");
  // Six pairs whose first values advance by 0.2. The last pair ends at 1.08, so one point lies
  // beyond 1 on purpose of seeing how the edge is drawn.
  const float curve[12] = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.72f, 0.8f, 0.9f, 1.0f, 1.08f};
  for (int kind : {0, 5}) {
    MP_UI_DrawPositionPickerImage(SW, SH, source.data(), W, H, view.data(), curve, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0,
                                  kind, 1);
    save(view, W, H, kind == 0 ? "picker_curve.png" : "picker_curve_kind5.png");
  }
  float target[12] = {0.62f, 0.41f, 0.9f, 0.5f, 0.2f};
  // Drawn without a scene: both dimensions are 0 and the source pointer is null.
  MP_UI_DrawPositionPickerImage(0, 0, nullptr, W, H, view.data(), target, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
  save(view, W, H, "picker_colour_target.png");
}

TEST_F(RendererGallery, Radar) {
  // The finished image: the scene with its colours pushed (a stand-in for a
  // post-processing result).
  std::vector<unsigned short> finished = source;
  // Multiplies in int before dividing, then limits: 40000 becomes 50000, while 60000 would give
  // 75000 and is held at 65535.
  for (unsigned short &v : finished) v = static_cast<unsigned short>(std::min(65535, v * 5 / 4));
  // The style colours are engine state and not arguments of the draw calls, so they have to be set
  // before the first drawing.
  MP_UI_SetStyleBackgroundColor(0x2E2E2E);
  MP_UI_SetStyleGreyColor(0xAFAFAF);
  constexpr int W = 300, H = 120;
  std::vector<uint32_t> view(W * H);
  MP_UI_DrawRadarBackground(view.data(), W, H, W);
  save(view, W, H, "radar_background.png");
  // Draws into the buffer that already holds the background. The position 0.72, 0.3 is the centre
  // of the sun in the scene.
  MP_UI_DrawRadarImage(view.data(), W, H, W, 0.72f, 0.3f, SW, SH, source.data(), finished.data(), 0, 0);
  save(view, W, H, "radar_mode0.png");
  MP_UI_DrawRadarImage(view.data(), W, H, W, 0.72f, 0.3f, SW, SH, source.data(), finished.data(), 1, 1);
  save(view, W, H, "radar_mode1_frame.png");
  // At 120 x 60 this scene is smaller than the 300 x 120 view. The same array serves as source and
  // finished image.
  std::vector<unsigned short> small = scene(120, 60);
  MP_UI_DrawRadarImage(view.data(), W, H, W, 0.5f, 0.5f, 120, 60, small.data(), small.data(), 0, 0);
  save(view, W, H, "radar_small_image.png");
}

TEST_F(RendererGallery, LetterboxedViews) {
  MP_UI_SetStyleBackgroundColor(0x2E2E2E);
  // A 4:3 view for a 2:1 scene, so the picture cannot fill it without distortion and space for the
  // bars is left.
  constexpr int W = 320, H = 240;
  std::vector<uint32_t> view(W * H);
  MP_UI_DrawCropView(W, H, view.data(), SW, SH, source.data(), 0.15f, 0.2f, 0.8f, 0.9f, nullptr, nullptr, nullptr,
                     nullptr);
  save(view, W, H, "crop_view.png");
  std::vector<unsigned short> finished = source;
  // Inverts and compresses the scene so the two halves differ clearly: 0 becomes 65535 and 65535
  // becomes 32768.
  for (unsigned short &v : finished) v = static_cast<unsigned short>(65535 - v / 2);
  MP_UI_DrawCompareView(W, H, view.data(), SW, SH, source.data(), finished.data(), 0, 0, 0.3f, 0.0f, 0.7f, 1.0f, 0,
                        0.0f, 0.0f, 0, 1);
  save(view, W, H, "compare_view_split.png");
  MP_UI_DrawCompareView(W, H, view.data(), SW, SH, source.data(), source.data(), 0, 0, 0.5f, 0.0f, 0.5f, 1.0f, 0,
                        0.6f, 1.0f, 2, 1);
  save(view, W, H, "compare_view_highlight.png");
  constexpr int kSlot = 1200;
  MP_UI_AllocTexture(kSlot, 64, 48, 6, 1);
  auto *texture = static_cast<unsigned short *>(MP_UI_GetTextureData(kSlot));
  // Stops the test before the loop would write through a null pointer.
  ASSERT_NE(texture, nullptr);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      // Three values per pixel and no row padding: pixel (1, 1) starts at element (64 + 1) * 3 =
      // 195.
      unsigned short *p = texture + (y * 64 + x) * 3;
      // A magenta disc of about 14 pixels radius around the centre. Outside it the gradients reach
      // at most 63 * 1000 and 47 * 1300, which both fit into 16 bits.
      const bool key = (x - 32) * (x - 32) + (y - 24) * (y - 24) < 200;
      p[0] = key ? 65535 : static_cast<unsigned short>(x * 1000);
      p[1] = key ? 0 : static_cast<unsigned short>(y * 1300);
      p[2] = key ? 65535 : 20000;
    }
  MP_UI_DrawTextureSlot(W, H, view.data(), kSlot);
  save(view, W, H, "texture_slot_keyed.png");
  // Released only after the view has been drawn and saved; the texture pointer must not be used
  // from here on.
  MP_UI_ReleaseTexture(kSlot);
}

TEST_F(RendererGallery, PanoramaFrameAndFilmStrip) {
  constexpr int W = 480, H = 240;
  std::vector<uint32_t> view(W * H);
  MP_UI_DrawPanoramaView(0.6f, 0.3f, 1.2f, W, H, W, SW, SH, source.data(), view.data());
  save(view, W, H, "panorama_frame.png", true);
  std::vector<std::vector<unsigned short>> frames;
  std::vector<const unsigned short *> pointers;
  for (int k = 0; k < 6; ++k) {
    frames.push_back(source);
    // The step of 3 touches red only, so frame 0 is the plain scene and each later frame is
    // redder, up to 40000 added in the last, held at 65535.
    for (size_t i = 0; i < frames.back().size(); i += 3)
      frames.back()[i] = static_cast<unsigned short>(std::min(65535, frames.back()[i] + k * 8000));
  }
  // Collected once all frames are stored. The pointers refer to memory owned by frames, which must
  // stay unchanged until the strip is drawn.
  for (const auto &frame : frames) pointers.push_back(frame.data());
  constexpr int SWIDTH = 600, SHEIGHT = 80;
  std::vector<uint32_t> strip(SWIDTH * SHEIGHT);
  MP_UI_DrawSequenceStrip(SW, SH, SWIDTH, SHEIGHT, 6, pointers.data(), strip.data(), 0);
  save(strip, SWIDTH, SHEIGHT, "film_strip.png");
}

}  // namespace
