#pragma once
// The measure module dialog opened directly on a host the test controls: a
// post-processing result of chosen size (a left-to-right grey ramp), a
// series size, the file the user picks and a temporary data folder. The
// engine is started at the screen width the test asks for; the dialog is
// shown and its view given a fixed size.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

#include "kit/slider.h"
#include "model/asset_images.h"
#include "modules/measure/measure_controls.h"
#include "modules/measure/measure_host.h"
#include "modules/measure/measure_image.h"
#include "modules/measure/measure_module.h"
#include "tests/kit/screen_width_fixture.h"

namespace MeasureTest {

class FakeHost : public MeasureModule::IHost {
 public:
  const unsigned short *PostProcessingResult(int &width, int &height) const override {
    ++resultReads;
    width = resultWidth;
    height = resultHeight;
    return resultPixels;
  }
  QSize SeriesImageSize() const override { return seriesSize; }
  QString SelectImageFileToLoad() override { return chosenFile; }
  QString DataFolderPath() const override { return dataFolder; }
  // The model's loaders stand for the main window's; the progress switch of
  // every load is kept.
  void ReadImageSize(const QString &path, int *width, int *height) override {
    ReadAssetImageSize(path, width, height);
  }
  int LoadImageToRGB48(const QString &path, int width, int height, unsigned short *target,
                       bool showProgress) override {
    loadsWithProgress.push_back(showProgress);
    return LoadAssetImageToRGB48(path, width, height, target);
  }

  // A grey ramp of w x h as the post-processing result.
  void SetResult(int w, int h) {
    pixels.assign(static_cast<size_t>(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
          pixels[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(20000 + 30000 * x / w);
    resultPixels = pixels.data();
    resultWidth = w;
    resultHeight = h;
  }

  std::vector<unsigned short> pixels;
  const unsigned short *resultPixels = nullptr;
  int resultWidth = 0;
  int resultHeight = 0;
  QSize seriesSize{0, 0};
  QString chosenFile;
  QString dataFolder;
  mutable int resultReads = 0;
  std::vector<bool> loadsWithProgress;
};

class MeasureDialog : public ::testing::Test {
 protected:
  explicit MeasureDialog(int screenWidth = 2560) : screen(screenWidth) {
    host.dataFolder = data.path();
  }
  ~MeasureDialog() override { dialog.reset(); }

  // Opens the dialog on a result of w x h (none for 0 x 0) with the view's
  // inner rectangle viewW x viewH (the view has a margin of 4 pixels).
  void Open(int w, int h, int viewW = 1000, int viewH = 1000) {
    if (w > 0 && h > 0) host.SetResult(w, h);
    dialog = std::make_unique<CMeasureModule>(nullptr, &host);
    View()->setMinimumSize(1, 1);
    View()->setFixedSize(viewW + 8, viewH + 8);
    ::testing::internal::CaptureStdout();
    dialog->show();
    for (int i = 0; i < 3 && View()->size() != QSize(viewW + 8, viewH + 8); ++i) QApplication::processEvents();
    dialog->OnUpdate(15);
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(View()->InnerRectF().size(), QSizeF(viewW, viewH));
  }

  MeasureModule::CImage *View() const { return dialog->ImageControls()->View(); }
  MeasureModule::CTopControls *Top() const { return dialog->TopControls(); }
  MeasureModule::CRadarControls *Radar() const { return dialog->RadarControls(); }
  MeasureModule::CMeasureControls *Elements() const { return dialog->MeasureControls(); }

  // Standard output written while `action` runs.
  template <typename F>
  static std::string Traces(F &&action) {
    ::testing::internal::CaptureStdout();
    action();
    return ::testing::internal::GetCapturedStdout();
  }

  ScreenWidthScope screen;
  QTemporaryDir data;
  FakeHost host;
  std::unique_ptr<CMeasureModule> dialog;
};

}  // namespace MeasureTest
