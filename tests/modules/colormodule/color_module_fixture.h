#pragma once
// A colour module window over a small synthetic picture: four vertical
// stripes of pure red, green and blue and a mid grey (48 x 32 pixels), with
// the engine started at an ordinary screen width.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <memory>
#include <vector>

#include "modules/colormodule/color_controls.h"
#include "modules/colormodule/color_layer.h"
#include "modules/colormodule/color_module.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/modal_recorder.h"

namespace ColorModuleTest {

constexpr int kW = 48;
constexpr int kH = 32;

// The RGB48 pixel of the stripe at column x.
inline void StripePixel(int x, quint16 *p) {
  static const quint16 stripes[4][3] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}, {32768, 32768, 32768}};
  const quint16 *s = stripes[(x * 4) / kW];
  p[0] = s[0];
  p[1] = s[1];
  p[2] = s[2];
}

class ColorModuleWindow : public ::testing::Test {
 protected:
  explicit ColorModuleWindow(int screenWidth = 1920) : screen(screenWidth) {
    pixels.resize(static_cast<size_t>(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) StripePixel(x, &pixels[(static_cast<size_t>(y) * kW + x) * 3]);
    CColorModule::SetSourceProvider([this](int &w, int &h) -> quint16 * {
      w = width;
      h = height;
      return width > 0 ? pixels.data() : nullptr;
    });
    window = std::make_unique<CColorModule>(nullptr);
  }
  ~ColorModuleWindow() override {
    window.reset();
    CColorModule::SetSourceProvider(nullptr);
    ColorModule::CColorControls::SetFileDialog(nullptr);
  }

  ColorModule::CColorControls *List() const { return window->ColorControls(); }
  ColorModule::CColorLayer *Layer(int i) const { return List()->Layer(i); }

  // Runs Show; `during` acts on the open window, then it is closed with its
  // close box. Returns Show's result.
  bool ShowAndRun(const std::function<void()> &during) {
    bool ran = false;
    bool result = false;
    MainWindowTest::RunRecordingModals([&] { result = window->Show(); },
                                       [&](QWidget *dialog) {
                                         if (dialog != window.get() || ran) return;
                                         ran = true;
                                         if (during) during();
                                       });
    return result;
  }

  ScreenWidthScope screen;
  std::vector<quint16> pixels;
  int width = kW;
  int height = kH;
  std::unique_ptr<CColorModule> window;
  QTemporaryDir dir;
};

}  // namespace ColorModuleTest
