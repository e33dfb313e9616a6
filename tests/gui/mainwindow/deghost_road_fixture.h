#pragma once
// What the tests of deghosting in the real main window share: a shown window
// whose merges run at full size, the merge panel's deghosting switch, saves
// through the result dialog, and the saved pictures read back.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <FreeImage.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/settings.h"
#include "engine/measure/luminance_stats.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/synthetic_series.h"

namespace MainWindowTest {

// A picture the window saved, rows top first; it fits when it has the
// size it was read for.
struct SavedPicture {
  SavedPicture(const QString &path, int width, int height) : width(width), height(height) {
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData());
    bitmap = FreeImage_Load(format, name.constData());
    // A Portable Floatmap keeps its rows from the bottom up; FreeImage's
    // reader takes the first for the top (the program's loader turns it too).
    if (bitmap != nullptr && format == FIF_PFM) FreeImage_FlipVertical(bitmap);
  }
  ~SavedPicture() {
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
  }
  SavedPicture(const SavedPicture &) = delete;
  SavedPicture &operator=(const SavedPicture &) = delete;
  bool fits() const {
    return bitmap != nullptr && static_cast<int>(FreeImage_GetWidth(bitmap)) == width &&
           static_cast<int>(FreeImage_GetHeight(bitmap)) == height;
  }
  // The mean of a pixel's channels, 0..1 for the 8- and 16-bit files,
  // linear light for the 32-bit ones.
  std::function<double(int, int)> reader() const {
    FIBITMAP *b = bitmap;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(b);
    const unsigned bpp = FreeImage_GetBPP(b);
    const int h = height;
    return [b, type, bpp, h](int x, int y) -> double {
      const BYTE *line = FreeImage_GetScanLine(b, h - 1 - y);
      if (type == FIT_RGBF) {
        const auto *p = reinterpret_cast<const FIRGBF *>(line) + x;
        return (p->red + p->green + p->blue) / 3.0;
      }
      if (type == FIT_RGB16) {
        const auto *p = reinterpret_cast<const FIRGB16 *>(line) + x;
        return (p->red + p->green + p->blue) / 3.0 / 65535.0;
      }
      const BYTE *p = line + x * (bpp / 8);
      return (p[FI_RGBA_RED] + p[FI_RGBA_GREEN] + p[FI_RGBA_BLUE]) / 3.0 / 255.0;
    };
  }
  // The same in levels of 255.
  std::function<double(int, int)> levels() const {
    const auto read = reader();
    return [read](int x, int y) { return read(x, y) * 255.0; };
  }
  int width, height;
  FIBITMAP *bitmap = nullptr;
};

class DeghostRoad : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreview = options()->previewMode.load();
    keptRealtime = options()->realtimeMode.load();
    // Every merge at full size: the saves need no question.
    options()->previewMode = false;
    options()->realtimeMode = true;
    window->resize(1360, 800);
    window->show();
    panel = window->m_pHDROperatorDock;
    keptSafety = g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    keptPreviewSize = MP_UI_GetPreviewSize();
  }
  void TearDown() override {
    SetResultFileDialog(nullptr);
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(keptSafety);
    options()->previewMode = keptPreview;
    options()->realtimeMode = keptRealtime;
    MP_UI_SetPreviewSize(keptPreviewSize);
    ProjectFixture::TearDown();
  }
  static CGlobalOptions *options() { return CGlobalOptions::instance(); }

  // The shots in the window's series, the middle one its master; the
  // preview as the loading makes it (the picture itself up to a megapixel).
  CExposureSeries *openShots(const std::vector<TestSupport::SyntheticExposure> &shots, int width, int height) {
    CExposureSeries *series = AddSeries(static_cast<int>(shots.size()), width, height);
    MP_UI_SetPreviewSize(1.0f);
    for (size_t k = 0; k < shots.size(); ++k) {
      CExposure *e = series->Exposures[static_cast<int>(k)];
      std::copy(shots[k].rgb48.begin(), shots[k].rgb48.end(), e->Image);
      e->AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), e->Image);
    }
    series->UpdatePreviewSizes();
    for (CExposure *e : series->Exposures) e->UpdatePreview();
    return series;
  }

  void backToTheMerge() {
    window->editExposureLatitudeAct->trigger();
    QTest::qWait(20);
  }

  void setDeghosting(bool on) {
    panel->m_pDeGhostGroupBox->setChecked(on);
    emit panel->m_pDeGhostGroupBox->clicked(on);
  }

  void save(const QString &path) {
    SetResultFileDialog([path](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return path;
    });
    RunRecordingModals([&] { window->saveResultImage(); });
    SetResultFileDialog(nullptr);
  }

  HDROperatorDockWidget *panel = nullptr;
  bool keptPreview = true, keptRealtime = true, keptSafety = true;
  float keptPreviewSize = 1.0f;
};

}  // namespace MainWindowTest
