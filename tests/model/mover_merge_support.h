#pragma once
// What the merge tests of a bracket with a moving subject share: a fixture
// that merges at full size with the loading steps off and the preview size
// put back afterwards, and the pictures a run writes to LMV_RENDER_DIR to be
// looked at.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtGui/QImage>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "model/loading_options.h"
#include "tests/model/merge_test_support.h"

namespace MergeSupport {

class MoverMergeFixture : public MergeFixture {
 protected:
  void SetUp() override {
    MergeFixture::SetUp();
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    scope = std::make_unique<LoadingOptionsScope>(ModelTest::AllStepsOff());
    savedPreviewSize = MP_UI_GetPreviewSize();
    // A full-size merge makes the preview result first, then the full one.
    CGlobalOptions::instance()->previewMode = false;
  }
  void TearDown() override {
    scope.reset();
    MP_UI_SetPreviewSize(savedPreviewSize);
    MP_UI_SetPreviewScalingFactor(1.0f);
    MergeFixture::TearDown();
  }

  std::unique_ptr<LoadingOptionsScope> scope;
  float savedPreviewSize = 0;
};

// With LMV_RENDER_DIR set, a 16-bit picture goes there as an 8-bit PNG (at
// most 1200 pixels wide).
inline void RenderForLooking(const unsigned short *rgb, int width, int height, const std::string &name) {
  const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) return;
  const int step = std::max(1, (width + 1199) / 1200);
  QImage image(width / step, height / step, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const unsigned short *p = rgb + (static_cast<size_t>(y) * step * width + static_cast<size_t>(x) * step) * 3;
      image.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
    }
  EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png")));
}

// The difference of two 16-bit pictures, 8 times as strong around a middle
// grey, the same way.
inline void RenderDifference(const unsigned short *a, const unsigned short *b, int width, int height,
                             const std::string &name) {
  if (qEnvironmentVariable("LMV_RENDER_DIR").isEmpty()) return;
  std::vector<unsigned short> difference(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < difference.size(); ++i)
    difference[i] = static_cast<unsigned short>(
        std::clamp(32768.0 + 8.0 * (static_cast<double>(a[i]) - b[i]), 0.0, 65535.0));
  RenderForLooking(difference.data(), width, height, name);
}

}  // namespace MergeSupport
