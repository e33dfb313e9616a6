#pragma once
// Helpers of the alignment tests: exposures of the synthetic scene under a
// known placement (shift, rotation, scale or a radial warp), the master's
// reference bitmap, and an engine fixture with logging switched off.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"
#include "tests/support/synthetic_series.h"

namespace AlignTest {

using Image = std::vector<uint16_t>;
using Bitmap = std::vector<unsigned char>;

// Maps an exposure pixel position (pixel centre) to the scene point it shows.
using Placement = std::function<void(double qx, double qy, double *px, double *py)>;

// A w x h view on the left part of a synthetic scene five times as wide.
// The full scene spans eight stops from left to right, so exposures two
// stops apart would clip most of it and share little of their threshold
// bitmaps; this view spans under two stops (plus the texture and the
// scene's discs), which -2, 0 and +2 EV exposures all hold.
class SceneView {
 public:
  SceneView(int w, int h, uint32_t seed) : m_scene(w * 5, h, seed), m_w(w), m_h(h) {}
  int width() const { return m_w; }
  int height() const { return m_h; }

  Image Render(double ev, const Placement &place) const {
    Image out(static_cast<size_t>(m_w) * m_h * 3);
    const double gain = std::exp2(ev);
    for (int y = 0; y < m_h; ++y) {
      for (int x = 0; x < m_w; ++x) {
        double px = 0, py = 0;
        place(x + 0.5, y + 0.5, &px, &py);
        const TestSupport::Rgb r = m_scene.radiance(px, py);
        const double ch[3] = {r.r, r.g, r.b};
        for (int k = 0; k < 3; ++k)
          out[(static_cast<size_t>(y) * m_w + x) * 3 + k] =
              static_cast<uint16_t>(std::lround(TestSupport::ResponseCurve(ch[k] * gain) * 65535.0));
      }
    }
    return out;
  }

  // Content moved by (dx, dy) and turned by `degrees` about the view's
  // centre: a scene point p appears at R (p - c) + c + (dx, dy), as in the
  // synthetic series.
  Image Moved(double ev, double dx, double dy, double degrees = 0.0) const {
    const double cx = m_w * 0.5, cy = m_h * 0.5;
    const double a = -degrees * std::numbers::pi / 180.0;
    return Render(ev, [=](double qx, double qy, double *px, double *py) {
      const double ux = qx - cx - dx, uy = qy - cy - dy;
      *px = std::cos(a) * ux - std::sin(a) * uy + cx;
      *py = std::sin(a) * ux + std::cos(a) * uy + cy;
    });
  }

  // Content magnified by `scale` about the view's centre.
  Image Scaled(double ev, double scale) const {
    const double cx = m_w * 0.5, cy = m_h * 0.5;
    return Render(ev, [=](double qx, double qy, double *px, double *py) {
      *px = cx + (qx - cx) / scale;
      *py = cy + (qy - cy) / scale;
    });
  }

  // Mild barrel warp: a scene point at distance r from the centre appears
  // at r * (1 - k * (r / R)^2), R the half diagonal.
  Image Barrel(double ev, double k) const {
    const double cx = m_w * 0.5, cy = m_h * 0.5;
    const double radius2 = cx * cx + cy * cy;
    return Render(ev, [=](double qx, double qy, double *px, double *py) {
      const double dx = qx - cx, dy = qy - cy;
      const double rq = std::sqrt(dx * dx + dy * dy);
      double rp = rq;
      for (int i = 0; i < 20; ++i) rp = rq / (1.0 - k * rp * rp / radius2);
      const double f = rq > 0 ? rp / rq : 1.0;
      *px = cx + dx * f;
      *py = cy + dy * f;
    });
  }

 private:
  TestSupport::SyntheticScene m_scene;
  int m_w, m_h;
};

// The master's reference bitmap: built and smoothed like the series model does.
inline Bitmap ReferenceOf(const Image &master, int w, int h) {
  Bitmap ref(static_cast<size_t>(w) * h), scratch(static_cast<size_t>(w) * h);
  MP_CreateMTB(-1, master.data(), ref.data(), w, h, nullptr, nullptr, nullptr);
  MP_BoxBlurBitmap(-1, 2, w, h, ref.data(), scratch.data());
  return ref;
}

// Agreement of an image with the reference, measured the way the stages do.
inline float AgreementOf(const Image &image, const Bitmap &reference, int w, int h) {
  Bitmap bm(static_cast<size_t>(w) * h), scratch(static_cast<size_t>(w) * h);
  MP_CreateMTB(-1, image.data(), bm.data(), w, h, nullptr, nullptr, nullptr);
  MP_BoxBlurBitmap(-1, 2, w, h, bm.data(), scratch.data());
  return MP_CompareMTB(reference.data(), bm.data(), w, h);
}

using TestPictures::Uniform;

// An exposure of the full synthetic scene (eight stops from left to right)
// at `ev`, moved by (dx, dy) and turned by `degrees`.
inline Image SceneExposure(const TestSupport::SyntheticScene &scene, double ev, double dx = 0, double dy = 0,
                           double degrees = 0) {
  TestSupport::ExposureSetup setup;
  setup.ev = ev;
  setup.shiftX = dx;
  setup.shiftY = dy;
  setup.rotationDeg = degrees;
  return TestSupport::RenderExposure(scene, setup, 16).rgb48;
}

// What one pass of the series alignment gives for one exposure.
struct PassOutcome {
  std::array<int, 5> codes{};
  std::array<float, 5> ends{};
  std::array<int, 4> rect{};
  Image image;
};

// One pass of the series alignment for one w x h exposure: rotation,
// shift, zoom, detail and micro alignment, on task group g with its own
// work buffer.
inline PassOutcome AlignPass(Image image, int g, const Image &master, const Bitmap &reference, int w, int h) {
  PassOutcome o;
  std::vector<unsigned char> work(static_cast<size_t>(w) * h * 2);
  float start = 0;
  int l = 0, t = 0, r = w, b = h;
  o.codes[0] = AlignRotate(1, g, work.data(), master.data(), image.data(), w, h, 1, 1, 0.1f, 0.9f, &start,
                           &o.ends[0], &l, &t, &r, &b, reference.data());
  o.codes[1] = AlignScroll(g, work.data(), master.data(), image.data(), w, h, 1, 1.0f, &start, &o.ends[1], &l, &t,
                           &r, &b, reference.data());
  o.codes[2] = AlignZoom(1, g, work.data(), master.data(), image.data(), w, h, 1, 1, 0.1f, 0.9f, &start, &o.ends[2],
                         &l, &t, &r, &b, reference.data());
  o.codes[3] = AlignDetail(g, work.data(), master.data(), image.data(), w, h, 1, 1.0f, 1.0f, 64, 0.9f, &start,
                           &o.ends[3], reference.data());
  o.codes[4] = AlignMikro(g, work.data(), master.data(), image.data(), w, h, 1, &start, &o.ends[4],
                          reference.data());
  o.rect = {l, t, r, b};
  o.image = std::move(image);
  return o;
}

// Engine started as at program start, quality 1, logging off.
class AlignFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetLogOutput(0);
    MP_UI_SetAlignQuality(1);
    MP_UI_SetAlignMTBSize(4);
    MP_UI_CalcZoomTable(1);
  }
};

}  // namespace AlignTest
