// The picture of the tone-mapping view follows every change that reaches the
// current stack from outside it: options applied in the options window, the
// reset of the calculation settings, the refresh button after a change that
// waited for it, and a new HDR style after the style reset. Each is driven
// through the window's own action or button on a bracket opened from files;
// the picture on screen must change, must be what a fresh computation of the
// same settings gives, and must be what a save writes. Pictures go to
// LMV_RENDER_DIR (a temporary folder otherwise):
//
//   LMV_RENDER_DIR=/tmp/lmv-recompute QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='ToneMappingRecompute.*'

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <FreeImage.h>

#include <cstdlib>
#include <functional>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/options_window.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "modules/viewers/tm_style_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/synthetic_series.h"

namespace {

using MainWindowTest::RunRecordingModals;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Share of pixels whose colour differs by more than `tolerance` in any channel.
double ChangedShare(const QImage &a, const QImage &b, int tolerance = 0) {
  if (a.size() != b.size() || a.isNull()) return 1.0;
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  long changed = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
    const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col)
      changed += std::abs(qRed(p[col]) - qRed(q[col])) > tolerance ||
                 std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance ||
                 std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance;
  }
  return static_cast<double>(changed) / (static_cast<double>(x.width()) * x.height());
}

// A 16-bit TIFF as an 8-bit picture, top row first (null when unreadable).
QImage LoadTiff16(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, name.constData(), 0);
  if (bitmap == nullptr) return {};
  QImage image;
  if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
    const int w = static_cast<int>(FreeImage_GetWidth(bitmap)), h = static_cast<int>(FreeImage_GetHeight(bitmap));
    image = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
      const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
      auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
      for (int x = 0; x < w; ++x) out[x] = qRgb(row[x].red >> 8, row[x].green >> 8, row[x].blue >> 8);
    }
  }
  FreeImage_Unload(bitmap);
  return image;
}

class ToneMappingRecompute : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty()) folder = dir.path();
    QDir().mkpath(folder);
    keptPreview = options()->previewMode.load();
    keptRealtime = options()->realtimeMode.load();
    keptQuality = window->m_pOptionsWindow->m_pQualitySlider->value();
    keptStyle = MP_UI_GetTMStyleMode();
    MP_UI_SetRawDevelopOnLoad(0);
    // The picture on screen is computed at the size a save writes.
    options()->previewMode = false;
    options()->realtimeMode = true;
    window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(false);
    window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    window->setDefaultTonemappingStyleMode();
    window->resize(1360, 800);
    window->show();

    TestSupport::SeriesRequest request;
    request.width = kWidth;
    request.height = kHeight;
    request.count = 3;
    request.evStep = 2.0;
    request.seed = 44;
    const QStringList files = TestSupport::WriteCameraBracket(request, scratch(QStringLiteral("bracket")));
    ASSERT_EQ(files.size(), 3);
    window->loadExposureLatitude(files, true);
    ASSERT_NE(window->m_pCurrentSeries, nullptr);
    window->postProcessing();
    QTest::qWait(50);
    // A preset whose tone mapping follows the HDR style.
    HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
    for (HDRPresetGroupBox *box : presets->m_PresetBoxes)
      if (box->m_pPostProcessing != nullptr &&
          box->m_pPostProcessing->getDisplayName() == QStringLiteral("Sanftes Leuchten"))
        preset = box;
    ASSERT_NE(preset, nullptr);
    QTest::mouseClick(preset->m_pPreviewLabel, Qt::LeftButton);
    QTest::qWait(50);
    ASSERT_EQ(window->m_pCurrentPostProcessing, preset->m_pPostProcessing);
  }
  void TearDown() override {
    SetResultFileDialog(nullptr);
    if (window != nullptr) {
      window->m_pOptionsWindow->m_pQualitySlider->setValue(keptQuality);
      window->m_pOptionsWindow->applyClicked();
      window->m_pCurrentPostProcessing = nullptr;
      window->removeTMStyleModeFile();
    }
    MP_UI_SetTMStyleMode(keptStyle);
    options()->previewMode = keptPreview;
    options()->realtimeMode = keptRealtime;
    MP_UI_SetRawDevelopOnLoad(1);
    ProjectFixture::TearDown();
  }
  static CGlobalOptions *options() { return CGlobalOptions::instance(); }

  // The picture the preview shows, at its own pixel size.
  QImage Shown() const { return window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage(); }
  void Render(const QString &name) const {
    QTest::qWait(50);
    EXPECT_TRUE(window->grab().save(folder + QLatin1Char('/') + name)) << name.toStdString();
    EXPECT_TRUE(Shown().save(folder + QStringLiteral("/preview_") + name)) << name.toStdString();
  }
  // What the window computes afresh for the settings now in force: the
  // preview-mode switch merges again and reruns the stack at the size set.
  QImage Fresh() {
    window->previewModeToggled(options()->previewMode.load());
    QTest::qWait(20);
    return Shown();
  }
  // The picture a save through the save dialog writes (16-bit TIFF).
  QImage Saved(const QString &name) {
    const QString path = scratch(name);
    SetResultFileDialog([path](QWidget *, const QString &, const QString &, const QString &, QString *filter) {
      *filter = QStringLiteral("TIFF 16-Bit (*.tiff)");
      return path;
    });
    RunRecordingModals([&] { window->saveResultImage(); });
    SetResultFileDialog(nullptr);
    return LoadTiff16(path);
  }
  // After `change`, the screen shows another picture, the one a fresh
  // computation gives and the one a save writes.
  void ExpectRecomputed(const char *what, const std::function<void()> &change) {
    SCOPED_TRACE(what);
    const QImage before = Shown();
    ASSERT_EQ(before.size(), QSize(kWidth, kHeight));
    change();
    QTest::qWait(50);
    const QImage after = Shown();
    Render(QString::fromLatin1(what) + QStringLiteral(".png"));
    EXPECT_GT(ChangedShare(before, after), 0.01) << "the picture on screen stayed as it was";
    const QImage saved = Saved(QString::fromLatin1(what) + QStringLiteral(".tiff"));
    ASSERT_FALSE(saved.isNull());
    // The screen's 8 bits against the file's 16 bits cut to 8: one level.
    EXPECT_LE(ChangedShare(after, saved, 1), 0.0) << "the save differs from the screen";
    EXPECT_LE(ChangedShare(after, Fresh(), 1), 0.0) << "a fresh computation differs from the screen";
  }

  QString folder;
  HDRPresetGroupBox *preset = nullptr;
  bool keptPreview = true, keptRealtime = true;
  int keptQuality = 100;
  int keptStyle = 0;
};

TEST_F(ToneMappingRecompute, AppliedOptionsRecomputeThePicture) {
  for (const bool realtime : {true, false}) {
    SCOPED_TRACE(realtime ? "real-time mode" : "refresh mode");
    options()->realtimeMode = realtime;
    HDROptionsWindow *optionsWindow = window->m_pOptionsWindow;
    const int quality = optionsWindow->m_pQualitySlider->value() == 30 ? 160 : 30;
    ExpectRecomputed(realtime ? "options_realtime" : "options_refresh_mode", [&] {
      RunRecordingModals([&] { window->propertiesAct->trigger(); },
                         [&](QWidget *dialog) {
                           if (dialog != optionsWindow) return;
                           optionsWindow->m_pQualitySlider->setValue(quality);
                           optionsWindow->m_pOkButton->click();
                         });
    });
    EXPECT_FALSE(window->m_pImagePreview->isRefreshEnabled());
  }
}

TEST_F(ToneMappingRecompute, TheCalculationResetRecomputesThePicture) {
  // A calculation setting away from its default, applied.
  HDROptionsWindow *optionsWindow = window->m_pOptionsWindow;
  RunRecordingModals([&] { window->propertiesAct->trigger(); },
                     [&](QWidget *dialog) {
                       if (dialog != optionsWindow) return;
                       optionsWindow->m_pQualitySlider->setValue(30);
                       optionsWindow->m_pOkButton->click();
                     });
  ASSERT_TRUE(window->postProcessingAct->isChecked());
  for (const bool realtime : {true, false}) {
    SCOPED_TRACE(realtime ? "real-time mode" : "refresh mode");
    options()->realtimeMode = realtime;
    if (!realtime) {
      optionsWindow->m_pQualitySlider->setValue(30);
      optionsWindow->applyClicked();
      window->rerunCurrentStackNow();
    }
    ExpectRecomputed(realtime ? "calculation_reset_realtime" : "calculation_reset_refresh_mode",
                     [&] { window->resetGfxCalcSettingsAct->trigger(); });
    EXPECT_EQ(optionsWindow->m_pQualitySlider->value(), 100);
    EXPECT_FALSE(window->m_pImagePreview->isRefreshEnabled());
  }
}

TEST_F(ToneMappingRecompute, TheRefreshButtonComputesWhatWaitedForIt) {
  options()->realtimeMode = false;
  window->m_pImagePreview->setRefreshEnabled(false);
  // A change of the stack waits for the refresh button.
  CPostProcessing *stack = window->m_pCurrentPostProcessing;
  ExpectRecomputed("refresh_button", [&] {
    const QImage before = Shown();
    MP_UI_SetUnitKernelMultiplier(MP_UI_GetUnitKernelMultiplier() * 0.3f);
    stack->m_bModified = true;
    window->updateCurrentPostProcessing();
    EXPECT_EQ(ChangedShare(before, Shown()), 0.0) << "computed before the refresh button was clicked";
    ASSERT_TRUE(window->m_pImagePreview->m_pRefreshButton->isEnabled());
    QTest::mouseClick(window->m_pImagePreview->m_pRefreshButton, Qt::LeftButton);
  });
  EXPECT_FALSE(window->m_pImagePreview->isRefreshEnabled());
}

TEST_F(ToneMappingRecompute, TheHdrStyleResetRecomputesWithTheNewStyle) {
  for (const bool realtime : {true, false}) {
    SCOPED_TRACE(realtime ? "real-time mode" : "refresh mode");
    options()->realtimeMode = realtime;
    const int style = MP_UI_GetTMStyleMode() == 3 ? 1 : 3;
    ExpectRecomputed(realtime ? "style_reset_realtime" : "style_reset_refresh_mode", [&] {
      RunRecordingModals([&] { window->resetTMStyleSettingsAct->trigger(); },
                         [&](QWidget *dialog) {
                           if (dialog == window->m_pTMStyleWindow) window->m_pTMStyleWindow->styleButton(style)->click();
                         });
      EXPECT_EQ(MP_UI_GetTMStyleMode(), style);
    });
    EXPECT_FALSE(window->m_pImagePreview->isRefreshEnabled());
  }
}

}  // namespace
