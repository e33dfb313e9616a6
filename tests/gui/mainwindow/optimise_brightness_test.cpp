// "Optimise automatically" on a quay at golden hour, in the real main window:
// a walker crosses a warm, grained deck under a bright sky, and the bracket's
// master is its -1 EV shot. A detection that marks most of the deck as
// moving takes every copy of the walker out, but the merge then follows the
// dark master there and the tone-mapped picture comes out darker far from
// the walker. No detection marks the deck's grain any more, and the search
// never ends on such a setting: it keeps one only when it leaves fewer
// copies and the picture away from the walker as bright as the setting it
// started from.
//
// LMV_QUAY_SIZE=6000x4000 runs the scene at that size (by hand, with the
// memory that takes); LMV_RENDER_DIR receives the tone-mapped pictures as PNG.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/brightness_guard_scene.h"
#include "tests/gui/mainwindow/deghost_road_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using TestSupport::GuardQuayScene;
using TestSupport::StreetBox;

// A saved picture as the mean of its channels in levels of 255, rows top
// first; empty when the file cannot be read or has another size.
struct Levels {
  int width = 0, height = 0;
  std::vector<float> values;
  double at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
  // The mean over a box, leaving out the pixels `skip` names.
  template <typename Skip>
  double mean(const StreetBox &b, Skip skip) const {
    double sum = 0.0;
    long count = 0;
    for (int y = std::max(0, b.top); y < std::min(height, b.bottom); ++y)
      for (int x = std::max(0, b.left); x < std::min(width, b.right); ++x)
        if (!skip(x, y)) sum += at(x, y), ++count;
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
  }
};

Levels ReadLevels(const QString &path) {
  Levels levels;
  const QByteArray name = QFile::encodeName(path);
  FIBITMAP *bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData());
  if (bitmap == nullptr) return levels;
  levels.width = static_cast<int>(FreeImage_GetWidth(bitmap));
  levels.height = static_cast<int>(FreeImage_GetHeight(bitmap));
  levels.values.resize(static_cast<size_t>(levels.width) * levels.height);
  const bool wide = FreeImage_GetImageType(bitmap) == FIT_RGB16;
  const unsigned bytes = FreeImage_GetBPP(bitmap) / 8;
  for (int y = 0; y < levels.height; ++y) {
    const BYTE *line = FreeImage_GetScanLine(bitmap, levels.height - 1 - y);
    for (int x = 0; x < levels.width; ++x) {
      double v;
      if (wide) {
        const auto *p = reinterpret_cast<const FIRGB16 *>(line) + x;
        v = (p->red + p->green + p->blue) / 3.0 / 257.0;
      } else {
        const BYTE *p = line + x * bytes;
        v = (p[FI_RGBA_RED] + p[FI_RGBA_GREEN] + p[FI_RGBA_BLUE]) / 3.0;
      }
      levels.values[static_cast<size_t>(y) * levels.width + x] = static_cast<float>(v);
    }
  }
  FreeImage_Unload(bitmap);
  return levels;
}

class OptimiseBrightness : public MainWindowTest::DeghostRoad {
 protected:
  void SetUp() override {
    DeghostRoad::SetUp();
    const QStringList size = qEnvironmentVariable("LMV_QUAY_SIZE").split(QLatin1Char('x'));
    if (size.size() == 2 && size[0].toInt() >= 600 && size[1].toInt() >= 400) {
      request.width = size[0].toInt();
      request.height = size[1].toInt();
    }
  }

  void openQuay(bool walker) {
    TestSupport::GuardQuayRequest r = request;
    r.walker = walker;
    const GuardQuayScene scene(r);
    CExposureSeries *series = AddSeries(r.count, r.width, r.height);
    MP_UI_SetPreviewSize(1.0f);
    for (int k = 0; k < r.count; ++k) {
      const TestSupport::SyntheticExposure shot = scene.render(k);
      CExposure *e = series->Exposures[k];
      std::copy(shot.rgb48.begin(), shot.rgb48.end(), e->Image);
      e->AvgLuminance =
          MP_UI_GetAverageLuminance(static_cast<float>(r.width), static_cast<float>(r.height), e->Image);
    }
    series->UpdatePreviewSizes();
    for (CExposure *e : series->Exposures) e->UpdatePreview();
    series->SetMaster(series->Exposures[r.master]);
  }

  // Local detection on with `method`, as the photographer picks it.
  void pickMethod(int method) {
    if (!panel->m_pDeGhostLocalCheckBox->isChecked()) panel->m_pDeGhostLocalCheckBox->click();
    panel->m_pDeGhostLocalComboBox->setCurrentIndex(method);
  }

  // The merge (16-bit) and the tone-mapped picture of the window's state.
  struct Outputs {
    Levels merge, toneMapped;
  };
  Outputs outputs(const QString &name) {
    window->operatorUpdatedForced();
    const QString merge = scratch(name + QStringLiteral("_merge.tif"));
    const QString toneMapped = scratch(name + QStringLiteral("_tone_mapped.tif"));
    MainWindowTest::RunRecordingModals([&] { window->saveResultImage(merge); });
    window->postProcessing();
    QTest::qWait(20);
    MainWindowTest::RunRecordingModals([&] { window->saveResultImage(toneMapped); });
    const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    Outputs o{ReadLevels(merge), ReadLevels(toneMapped)};
    if (!folder.isEmpty()) {
      QImage picture(o.toneMapped.width, o.toneMapped.height, QImage::Format_Grayscale8);
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
          picture.scanLine(y)[x] = static_cast<uchar>(std::clamp(o.toneMapped.at(x, y), 0.0, 255.0));
      picture.save(folder + QStringLiteral("/quay_") + name + QStringLiteral(".png"));
    }
    window->editExposureLatitudeAct->trigger();
    QTest::qWait(20);
    EXPECT_EQ(o.merge.width, request.width) << name.toStdString();
    EXPECT_EQ(o.toneMapped.width, request.width) << name.toStdString();
    return o;
  }

  // Each other shot's copy of the walker in a merge: the mean excess on
  // that copy's jacket (outside the master's walker) over the quay without
  // the walker, the latter scaled by the ratio of the two pictures on the
  // deck around the copy (a merge may render the whole deck darker or
  // lighter); as a fraction of the master's jacket excess.
  std::vector<double> copies(const Levels &picture, const Levels &clean) const {
    const GuardQuayScene scene(request);
    const StreetBox master = scene.walker(request.master);
    auto onAWalker = [&](int x, int y) {
      for (int k = 0; k < request.count; ++k)
        if (scene.walker(k).contains(x, y)) return true;
      return false;
    };
    auto excess = [&](int shot, bool outsideMaster) {
      const StreetBox b = scene.walker(shot);
      const int h = b.bottom - b.top, w = b.right - b.left;
      const StreetBox around{b.left - 2 * w, b.top, b.right + 2 * w, b.bottom};
      const double gain = picture.mean(around, onAWalker) / std::max(1e-6, clean.mean(around, onAWalker));
      const StreetBox jacket{b.left, b.top + h * 15 / 100, b.right, b.top + h * 52 / 100};
      const auto skip = [&](int x, int y) { return outsideMaster && master.contains(x, y); };
      return picture.mean(jacket, skip) - gain * clean.mean(jacket, skip);
    };
    const double full = excess(request.master, false);
    std::vector<double> result;
    for (int k = 0; k < request.count; ++k)
      if (k != request.master) result.push_back(full != 0.0 ? excess(k, true) / full : 0.0);
    return result;
  }

  // Brightness of the areas away from every place of the walker: the sky,
  // the door and the deck beyond a fifth of the width from the walkers.
  struct Areas {
    double sky, door, farDeck;
  };
  Areas areas(const Levels &picture) const {
    const GuardQuayScene scene(request);
    const int reach = request.width / 5;
    const int first = scene.walker(0).left - reach, last = scene.walker(request.count - 1).right + reach;
    const auto none = [](int, int) { return false; };
    const auto nearWalkers = [&](int x, int) { return x >= first && x < last; };
    return {picture.mean(scene.sky(), none), picture.mean(scene.door(), none),
            picture.mean(scene.deck(), nearWalkers)};
  }
  static double largestShift(const Areas &a, const Areas &b) {
    return std::max({std::fabs(a.sky - b.sky), std::fabs(a.door - b.door), std::fabs(a.farDeck - b.farDeck)});
  }
  static std::string describe(const Areas &a, const Areas &b) {
    char text[160];
    std::snprintf(text, sizeof(text), "sky %+.1f, door %+.1f, far deck %+.1f levels", a.sky - b.sky, a.door - b.door,
                  a.farDeck - b.farDeck);
    return text;
  }
  static double largest(const std::vector<double> &values) {
    double m = 0.0;
    for (double v : values) m = std::max(m, std::fabs(v));
    return m;
  }

  TestSupport::GuardQuayRequest request;
};

TEST_F(OptimiseBrightness, NeverEndsOnASettingThatDarkensThePictureAwayFromTheWalker) {
  openQuay(false);
  setDeghosting(true);
  const Outputs clean = outputs(QStringLiteral("clean"));
  openQuay(true);
  setDeghosting(true);
  const Outputs start = outputs(QStringLiteral("start"));
  const int startMethod = panel->m_pDeGhostLocalComboBox->currentIndex();
  const bool startLocal = panel->m_pDeGhostLocalCheckBox->isChecked();
  const float startBlend = panel->m_pDeGhostBlendSlider->valueRel();
  ASSERT_FALSE(clean.merge.values.empty() || start.merge.values.empty() || start.toneMapped.values.empty());
  const std::vector<double> startCopies = copies(start.merge, clean.merge);

  // The detection for sports cars and fire marked the grained deck as moving
  // (its grain classed against the master's) and darkened the picture by
  // 4 levels and more; it takes the copies out and leaves the deck as it is.
  pickMethod(3);
  const Outputs sports = outputs(QStringLiteral("sports_cars"));
  const std::vector<double> sportsCopies = copies(sports.merge, clean.merge);
  const double sportsShift = largestShift(areas(sports.toneMapped), areas(start.toneMapped));
  std::printf("Sports cars/fire: copies%s, tone-mapped %s from the start\n",
              TestSupport::PercentFigures(sportsCopies).c_str(),
              describe(areas(sports.toneMapped), areas(start.toneMapped)).c_str());
  EXPECT_LE(largest(sportsCopies), 0.05);
  EXPECT_LE(sportsShift, 2.0);

  // Back to the starting setting, then the search as the photographer runs
  // it, with the preview mode it recommends.
  {
    const QSignalBlocker method(panel->m_pDeGhostLocalComboBox);
    panel->m_pDeGhostLocalComboBox->setCurrentIndex(startMethod);
  }
  if (panel->m_pDeGhostLocalCheckBox->isChecked() != startLocal) panel->m_pDeGhostLocalCheckBox->click();
  panel->m_pDeGhostBlendSlider->setValueRel(startBlend);
  emit panel->m_pDeGhostGroupBox->clicked(true);
  QElapsedTimer timer;
  timer.start();
  MainWindowTest::RunRecordingModals([&] { panel->m_pDeGhostOptimizeButton->click(); },
                                     MainWindowTest::ClickButton(QStringLiteral("Ja")));
  const qint64 ms = timer.elapsed();
  EXPECT_FALSE(window->previewModeOn());
  const Outputs optimised = outputs(QStringLiteral("optimised"));
  const std::vector<double> after = copies(optimised.merge, clean.merge);
  std::printf("Optimise automatically: %lld ms at %d x %d, ended on method %d (local %d) at %.0f %%: copies%s "
              "(started%s), tone-mapped %s from the start\n",
              static_cast<long long>(ms), request.width, request.height,
              panel->m_pDeGhostLocalComboBox->currentIndex(), panel->m_pDeGhostLocalCheckBox->isChecked() ? 1 : 0,
              200.0 * panel->m_pDeGhostBlendSlider->valueRel(), TestSupport::PercentFigures(after).c_str(),
              TestSupport::PercentFigures(startCopies).c_str(),
              describe(areas(optimised.toneMapped), areas(start.toneMapped)).c_str());
  EXPECT_LE(largest(after), std::max(0.05, largest(startCopies) + 0.01));
  SCOPED_TRACE(describe(areas(optimised.toneMapped), areas(start.toneMapped)));
  EXPECT_LE(largestShift(areas(optimised.toneMapped), areas(start.toneMapped)), 2.0);
  EXPECT_LE(largestShift(areas(optimised.merge), areas(start.merge)), 2.0);
}

}  // namespace
