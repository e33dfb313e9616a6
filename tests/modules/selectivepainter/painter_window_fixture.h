#pragma once
// A selective painter window over a synthetic picture: a blue sky over a
// green field with a grey band between (the series image equals the current
// image unless a test changes its size), the engine started at an ordinary
// screen width.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/selective_painter.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/modal_recorder.h"

namespace SePaWindowTest {

inline std::vector<unsigned short> SkyAndField(int width, int height) {
  std::vector<unsigned short> pixels(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned short *p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
      const bool sky = y < height * 2 / 5, field = y >= height / 2;
      p[0] = sky ? 12000 : (field ? 9000 : 30000);
      p[1] = sky ? 24000 : (field ? 40000 : 30000);
      p[2] = sky ? 56000 : (field ? 8000 : 30000);
    }
  return pixels;
}

class PainterWindow : public ::testing::Test {
 protected:
  explicit PainterWindow(int w = 120, int h = 80) : screen(1920), width(w), height(h) {
    current = SkyAndField(width, height);
    CSelectivePainter::SetImageProviders(
        [this] {
          return width > 0 ? SSePa_PainterImage{current.data(), width, height} : SSePa_PainterImage();
        },
        [this] {
          return seriesWidth() > 0 ? SSePa_PainterImage{current.data(), seriesWidth(), height} : SSePa_PainterImage();
        });
    window = std::make_unique<CSelectivePainter>(nullptr);
  }
  ~PainterWindow() override {
    window.reset();
    CSelectivePainter::SetImageProviders(nullptr, nullptr);
  }

  int seriesWidth() const { return seriesWidthOverride >= 0 ? seriesWidthOverride : width; }
  CSePa_MaskContainer *Masks() const { return window->Masks(); }

  // Runs Show(flags); `during` acts on the open window once, then the window
  // is closed with its close button. The modal records of the run.
  QList<MainWindowTest::ModalRecord> ShowAndRun(int flags, const std::function<void()> &during, bool *result) {
    bool ran = false;
    return MainWindowTest::RunRecordingModals([&] { *result = window->Show(flags); },
                                              [&](QWidget *dialog) {
                                                if (dialog != window.get() || ran) return;
                                                ran = true;
                                                if (during) during();
                                                window->OnClose();
                                              });
  }

  ScreenWidthScope screen;
  int width;
  int height;
  int seriesWidthOverride = -1;
  std::vector<unsigned short> current;
  std::unique_ptr<CSelectivePainter> window;
  QTemporaryDir dir;
};

}  // namespace SePaWindowTest
