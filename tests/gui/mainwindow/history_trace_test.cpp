// No earlier setting leaves a trace in the picture: in the real main window,
// a quay bracket (1200 x 800, a walker crossing it) opened from its files
// after a history of settings taken back (deghosting on and off, the
// automatic optimisation undone, a merge option changed and changed back,
// another preset before the one applied) shows and saves, bit for bit, the
// picture the same current settings compute on the same bracket opened
// fresh. So do the actions that change no setting: Local Adjustments opened
// and closed, the stack computed again, "Refresh", the project saved and
// opened again.
//
// The program's own defaults hold: the luminance weights estimated from the
// pictures (SCA), the preview mode on with a preview smaller than the
// picture, the safety questions answered "Ja". Pictures of the fresh state
// and of every differing one (with a map of the differences) go to
// LMV_RENDER_DIR when set.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_development_window.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/quay_bracket.h"

namespace {

using MainWindowTest::RunRecordingModals;
using Pixels = std::vector<unsigned short>;

// What the photographer gets of one state: the result as the last run left
// it, the picture on screen and the 16-bit TIFF saved at full size.
struct Picture {
  Pixels result;
  QImage shown;
  Pixels saved;
  int resultWidth = 0, resultHeight = 0;
  int width = 0, height = 0;
};

// Where two pictures differ: how many pixels, by how many levels of 255 at
// most.
struct Difference {
  long pixels = 0;
  double levels = 0.0;
};

Difference Compare(const Pixels &a, const Pixels &b) {
  Difference d;
  if (a.size() != b.size()) return {-1, 0.0};
  for (size_t i = 0; i < a.size(); i += 3) {
    int most = 0;
    for (size_t c = i; c < i + 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
    if (most > 0) ++d.pixels, d.levels = std::max(d.levels, most / 257.0);
  }
  return d;
}

class HistoryTrace : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    options = CGlobalOptions::instance();
    keptPreview = options->previewMode.load();
    keptRealtime = options->realtimeMode.load();
    options->previewMode = true;
    options->realtimeMode = true;
    // A preview of a third of a megapixel, as the options set it: the painter
    // and the saves take the way to the full size and back.
    HDROptionsWindow *settings = window->m_pOptionsWindow;
    keptPreviewSize = settings->m_pPreviewSizeSpinBox->value();
    settings->m_pPreviewSizeSpinBox->setValue(0.3);
    settings->applyClicked();
    keptSafety = settings->m_pAutoSafeBoxCheckBox->isChecked();
    settings->m_pAutoSafeBoxCheckBox->setChecked(true);
    // SCA as it comes: the luminance weights estimated from the pictures.
    SetSCAMode(1);
    MP_UI_SetRawDevelopOnLoad(1);
    SetImageFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &selected,
                              bool) { return SImageFileChoice{files, selected}; });
    window->resize(1360, 800);
    window->show();
    panel = window->m_pHDROperatorDock;
    const TestSupport::QuayRequest request;
    const TestSupport::QuayScene scene(request);
    for (int k = 0; k < request.count; ++k) {
      const QString path = scratch(QStringLiteral("quay_%1.tif").arg(k));
      ASSERT_TRUE(TestSupport::WriteExposureFile(scene.render(k), TestSupport::FileKind::kTiff16, path));
      files << path;
    }
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    SetResultFileDialog(nullptr);
    if (window != nullptr) {
      window->m_pCurrentPostProcessing = nullptr;
      window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(keptSafety);
      SetSCAMode(0);
      window->m_pOptionsWindow->m_pPreviewSizeSpinBox->setValue(keptPreviewSize);
      window->m_pOptionsWindow->applyClicked();
      ProjectTest::QuietLoadingOptions(window.get());
    }
    options->previewMode = keptPreview;
    options->realtimeMode = keptRealtime;
    ProjectFixture::TearDown();
  }

  void SetSCAMode(int index) {
    HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
    {
      const QSignalBlocker block(dock->m_pSCAComboBox);
      dock->m_pSCAComboBox->setCurrentIndex(index);
    }
    dock->applySCAMode();
  }
  // Every question of the window answered "Ja"; the loading options
  // confirmed with the alignment off.
  void Answering(const std::function<void()> &call) {
    HDRRAWDevelopmentWindow *loading = window->m_pRAWDevelopmentWindow;
    RunRecordingModals(call, [&](QWidget *dialog) {
      if (dialog == loading) {
        loading->m_pAlignmentGroupBox->setChecked(false);
        loading->m_pContinueButton->click();
        return;
      }
      MainWindowTest::ClickButton(QStringLiteral("Ja"))(dialog);
    });
  }

  // The bracket opened through the series entry: a new series of the files,
  // shown merged.
  void OpenBracket() {
    window->m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->setChecked(true);
    Answering([&] { window->loadExposureLatitudeFromAction(); });
    QTest::qWait(20);
    ASSERT_NE(window->m_pCurrentSeries, nullptr);
    ASSERT_EQ(window->m_pCurrentSeries->Exposures.size(), files.size());
  }
  // The merge panel's deghosting switched as the photographer clicks it.
  void SetDeghosting(bool on) {
    Answering([&] {
      panel->m_pDeGhostGroupBox->setChecked(on);
      emit panel->m_pDeGhostGroupBox->clicked(on);
    });
  }
  // "Finalise": the post-processing stage with its first preset.
  void Finalise() {
    Answering([&] { window->postProcessing(); });
    QTest::qWait(20);
    ASSERT_NE(window->m_pCurrentPostProcessing, nullptr);
  }
  void BackToTheMerge() {
    window->editExposureLatitudeAct->trigger();
    QTest::qWait(20);
  }
  // The preset of the presets dock at `index`, clicked.
  void ApplyPreset(int index) {
    HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
    ASSERT_GT(presets->m_PresetBoxes.size(), index);
    Answering([&] { presets->labelClicked(presets->presetBoxAt(index)); });
    QTest::qWait(20);
    ASSERT_EQ(window->m_pCurrentPostProcessing, presets->presetBoxAt(index)->m_pPostProcessing);
  }
  void OpenAndCloseLocalAdjustments() {
    bool opened = false;
    CSelectivePainter *painter = window->m_pSelectivePainter;
    MainWindowTest::AnswerNextModal([&](QWidget *modal) {
      if (modal != painter) return;
      opened = true;
      painter->OnClose();
    });
    window->m_pPostProcessingDockWidget->m_pSelectivePainterOpenButton->click();
    MainWindowTest::DropPendingAnswers();
    EXPECT_TRUE(opened) << "Local Adjustments did not open";
  }

  Picture Take(const QString &name) {
    Picture p;
    const unsigned short *result = CPostProcessing::GetResultBuffer();
    const QSize size = CPostProcessing::GetResultSize();
    p.resultWidth = size.width();
    p.resultHeight = size.height();
    if (result != nullptr && !size.isEmpty())
      p.result.assign(result, result + static_cast<size_t>(size.width()) * size.height() * 3);
    QTest::qWait(30);
    p.shown = window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = scratch(name + QStringLiteral(".tiff"));
    QFile::remove(path);
    SetResultFileDialog([path](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return path;
    });
    Answering([&] { EXPECT_TRUE(window->saveResultImage(QString(), false)) << name.toStdString(); });
    SetResultFileDialog(nullptr);
    const QByteArray file = QFile::encodeName(path);
    if (FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, file.constData(), 0)) {
      if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        p.width = static_cast<int>(FreeImage_GetWidth(bitmap));
        p.height = static_cast<int>(FreeImage_GetHeight(bitmap));
        for (int y = p.height - 1; y >= 0; --y) {
          const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
          for (int x = 0; x < p.width; ++x) p.saved.insert(p.saved.end(), {row[x].red, row[x].green, row[x].blue});
        }
      }
      FreeImage_Unload(bitmap);
    }
    EXPECT_EQ(p.width, 1200) << name.toStdString() << ": no 16-bit TIFF at full size was saved";
    return p;
  }

  // A picture and a map of its differences to `reference` (white: 8 levels
  // or more), as PNG.
  static void Render(const QString &name, const Pixels &p, const Pixels *reference, int width, int height) {
    const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty() || p.size() != static_cast<size_t>(width) * height * 3) return;
    QImage picture(width, height, QImage::Format_RGB32);
    QImage map(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        picture.setPixel(x, y, qRgb(p[i] >> 8, p[i + 1] >> 8, p[i + 2] >> 8));
        if (reference == nullptr || reference->size() != p.size()) continue;
        int most = 0;
        for (size_t c = i; c < i + 3; ++c) most = std::max(most, std::abs(int(p[c]) - int((*reference)[c])));
        const int v = std::min(255, most * 32 / 257);
        map.setPixel(x, y, qRgb(v, v, v));
      }
    picture.save(folder + QStringLiteral("/history_") + name + QStringLiteral(".png"));
    if (reference != nullptr) map.save(folder + QStringLiteral("/history_") + name + QStringLiteral("_difference.png"));
  }

  // The state `what` against the fresh picture, bit for bit.
  void ExpectFresh(const Picture &fresh, const QString &name, const char *what) {
    const Picture now = Take(name);
    SCOPED_TRACE(what);
    const Difference saved = Compare(now.saved, fresh.saved);
    const Difference result = Compare(now.result, fresh.result);
    EXPECT_EQ(saved.pixels, 0) << "the saved picture differs in " << saved.pixels << " pixels by up to "
                               << saved.levels << " levels";
    EXPECT_EQ(result.pixels, 0) << "the result differs in " << result.pixels << " pixels by up to "
                                << result.levels << " levels";
    EXPECT_TRUE(now.shown == fresh.shown) << "the picture on screen differs";
    if (saved.pixels != 0) Render(name, now.saved, &fresh.saved, now.width, now.height);
    if (result.pixels != 0)
      Render(name + QStringLiteral("_result"), now.result, &fresh.result, now.resultWidth, now.resultHeight);
  }

  QStringList files;
  HDROperatorDockWidget *panel = nullptr;
  CGlobalOptions *options = nullptr;
  bool keptPreview = true, keptRealtime = true, keptSafety = true;
  double keptPreviewSize = 1.0;
};

TEST_F(HistoryTrace, EveryHistoryShowsAndSavesThePictureOfTheCurrentSettings) {
  // A history and the state it leaves the window in, both from a bracket
  // opened fresh; `settle` brings the fresh bracket to the same settings
  // without the history.
  const struct {
    const char *what;
    std::function<void()> history;
    std::function<void()> settle;
  } cases[] = {
      {"deghosting on, then off",
       [&] {
         SetDeghosting(true);
         SetDeghosting(false);
         Finalise();
       },
       [&] { Finalise(); }},
      {"the automatic optimisation, then its settings back",
       [&] {
         const bool local = panel->m_pDeGhostLocalCheckBox->isChecked();
         const int method = panel->m_pDeGhostLocalComboBox->currentIndex();
         const float blend = panel->m_pDeGhostBlendSlider->valueRel();
         SetDeghosting(true);
         Answering([&] { panel->m_pDeGhostOptimizeButton->click(); });
         {
           const QSignalBlocker block(panel->m_pDeGhostLocalComboBox);
           panel->m_pDeGhostLocalComboBox->setCurrentIndex(method);
         }
         if (panel->m_pDeGhostLocalCheckBox->isChecked() != local) panel->m_pDeGhostLocalCheckBox->click();
         panel->m_pDeGhostBlendSlider->setValueRel(blend);
         SetDeghosting(false);
         // The search may leave the preview mode it recommends.
         if (!window->previewModeOn()) Answering([&] { window->togglePreviewModeButton(); });
         Finalise();
       },
       [&] { Finalise(); }},
      {"a merge option changed and changed back",
       [&] {
         GUI::CComboBox *metric = panel->m_pFusionMetricComboBox;
         const int kept = metric->currentIndex();
         Answering([&] { metric->setCurrentIndex((kept + 1) % metric->count()); });
         Answering([&] { metric->setCurrentIndex(kept); });
         Finalise();
       },
       [&] { Finalise(); }},
      {"another preset, then this one",
       [&] {
         Finalise();
         ApplyPreset(2);
         ApplyPreset(1);
       },
       [&] {
         Finalise();
         ApplyPreset(1);
       }},
  };
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = QStringLiteral("case%1").arg(++n);
    if (window->m_pCurrentPostProcessing != nullptr) BackToTheMerge();
    OpenBracket();
    c.settle();
    const Picture fresh = Take(name + QStringLiteral("_fresh"));
    ASSERT_FALSE(fresh.saved.empty() || fresh.result.empty());
    Render(name + QStringLiteral("_fresh"), fresh.saved, nullptr, fresh.width, fresh.height);

    BackToTheMerge();
    OpenBracket();
    c.history();
    ExpectFresh(fresh, name + QStringLiteral("_history"), "after the history");
    OpenAndCloseLocalAdjustments();
    ExpectFresh(fresh, name + QStringLiteral("_local_adjustments"), "Local Adjustments opened and closed");
    Answering([&] { window->forcedPostProcessingRerun(); });
    ExpectFresh(fresh, name + QStringLiteral("_recompute"), "a recompute");
    Answering([&] { window->refreshClicked(); });
    ExpectFresh(fresh, name + QStringLiteral("_refresh"), "Refresh");
    const QString project = scratch(name + QStringLiteral(".lmvProject"));
    AnswerFileDialog(project);
    Answering([&] { window->saveProjectAs(); });
    ASSERT_TRUE(QFileInfo(project).isFile());
    Answering([&] { window->openProject(project); });
    QTest::qWait(50);
    ExpectFresh(fresh, name + QStringLiteral("_reopened"), "the project saved and opened again");
  }
}

// The options window's defaults switch SCA back on: the post-processing
// panel's combo shows it, the project stores it, and the project opened
// again shows and saves the picture the defaults made.
TEST_F(HistoryTrace, TheOptionsDefaultsReachTheSCAComboAndTheReopenedProject) {
  SetSCAMode(0);
  OpenBracket();
  Finalise();
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  ASSERT_EQ(dock->m_pSCAComboBox->currentIndex(), 0);
  window->m_pOptionsWindow->setDefaultOptions(false, false, true, false, false);
  EXPECT_EQ(dock->m_pSCAComboBox->currentIndex(), 1) << "the combo still says SCA is off";
  // The preview size the defaults set back is the fixture's again.
  window->m_pOptionsWindow->m_pPreviewSizeSpinBox->setValue(0.3);
  window->m_pOptionsWindow->applyClicked();
  // Merged and finished again with SCA on.
  BackToTheMerge();
  Answering([&] { window->operatorUpdatedForced(); });
  Finalise();
  const Picture before = Take(QStringLiteral("defaults"));
  ASSERT_FALSE(before.saved.empty());
  const QString project = scratch(QStringLiteral("defaults.lmvProject"));
  AnswerFileDialog(project);
  Answering([&] { window->saveProjectAs(); });
  ASSERT_TRUE(QFileInfo(project).isFile());
  Answering([&] { window->openProject(project); });
  QTest::qWait(50);
  EXPECT_EQ(dock->m_pSCAComboBox->currentIndex(), 1);
  ExpectFresh(before, QStringLiteral("defaults_reopened"), "the project saved and opened again");
}

// Whatever the options window does to SCA, applied or cancelled, the
// post-processing panel's combo, the engine's per-pixel flags and the project
// agree: the options applied with one entry of the combo, another entry
// chosen in the Finalise panel, then the options window opened again and
// closed with "OK" or "Abbrechen", after "Standard" on its calculation page
// or not. A cancel changes nothing; the defaults switch SCA to
// "Bildmittelwert". Saved and opened again, the project gives the same
// flags and the same picture.
TEST_F(HistoryTrace, TheSCAComboTheEngineAndTheProjectAgreeAfterTheOptionsWindow) {
  const struct {
    const char *what;
    int applied;    // the combo entry in force when the options were applied
    int chosen;     // the entry chosen afterwards in the Finalise panel
    bool defaults;  // "Standard" clicked on the calculation page
    bool cancel;    // closed with "Abbrechen", else "OK"
    int expected;   // the entry in force afterwards
  } cases[] = {
      {"Supersampling applied, Konturenschutz chosen, cancelled", 2, 3, false, true, 3},
      {"Konturenschutz applied, Supersampling chosen, cancelled", 3, 2, false, true, 2},
      {"inaktiv applied, Konturenschutz chosen, cancelled", 0, 3, false, true, 3},
      {"Supersampling applied, inaktiv chosen, cancelled", 2, 0, false, true, 0},
      {"Bildmittelwert applied, inaktiv chosen, cancelled", 1, 0, false, true, 0},
      {"Konturenschutz applied, Bildmittelwert chosen, confirmed", 3, 1, false, false, 1},
      {"inaktiv applied, Supersampling chosen, confirmed", 0, 2, false, false, 2},
      {"Bildmittelwert applied, Konturenschutz chosen, confirmed", 1, 3, false, false, 3},
      {"Supersampling applied, Konturenschutz chosen, defaults, cancelled", 2, 3, true, true, 3},
      {"Konturenschutz applied and chosen, defaults, confirmed", 3, 3, true, false, 1},
  };
  HDROptionsWindow *settings = window->m_pOptionsWindow;
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  // Extras > Einstellungen..., closed as `close` does it; every other
  // question answered "Ja".
  auto throughOptions = [&](const std::function<void()> &close) {
    RunRecordingModals([&] { window->propertiesAct->trigger(); },
                       [&](QWidget *dialog) {
                         if (dialog == settings) {
                           close();
                           return;
                         }
                         MainWindowTest::ClickButton(QStringLiteral("Ja"))(dialog);
                       });
    QTest::qWait(20);
  };
  auto choose = [&](int entry) {
    Answering([&] { dock->m_pSCAComboBox->setCurrentIndex(entry); });
    QTest::qWait(20);
  };
  // The combo, the engine and the options window's boxes in the mode of
  // `entry`.
  auto expectMode = [&](int entry, const char *when) {
    SCOPED_TRACE(when);
    HDRPostProcessingDockWidget::SSCAMode mode;
    ASSERT_TRUE(HDRPostProcessingDockWidget::scaMode(entry, &mode));
    EXPECT_EQ(dock->m_pSCAComboBox->currentIndex(), entry);
    EXPECT_EQ(MP_UI_GetLuminanceAutoPerPixel(), mode.flags) << "the engine runs another SCA mode than the combo shows";
    EXPECT_EQ(settings->m_pLuminanceAutoCheckBox->isChecked(), mode.automatic);
    EXPECT_EQ(settings->m_pLuminanceAutoPerPixelCheckBox->isChecked(), mode.perPixel);
  };

  OpenBracket();
  Finalise();
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = QStringLiteral("sca%1").arg(++n);
    choose(c.applied);
    throughOptions([&] { settings->m_pOkButton->click(); });
    expectMode(c.applied, "the options applied");
    choose(c.chosen);
    throughOptions([&] {
      if (c.defaults) {
        settings->m_pTabWidget->setCurrentIndex(2);
        settings->m_pDefaultButton->click();
      }
      (c.cancel ? settings->m_pCancelButton : settings->m_pOkButton)->click();
    });
    expectMode(c.expected, "the options window closed");
    // "OK" merges the bracket again; after a cancel the merge still holds
    // the luminance weights of the applied entry. An entry that switches
    // the estimated weights on or off in the panel alone leaves the merge
    // as it was, so it is merged again here.
    HDRPostProcessingDockWidget::SSCAMode applied, expected;
    ASSERT_TRUE(HDRPostProcessingDockWidget::scaMode(c.applied, &applied));
    ASSERT_TRUE(HDRPostProcessingDockWidget::scaMode(c.expected, &expected));
    if (c.cancel && applied.automatic != expected.automatic) {
      BackToTheMerge();
      Answering([&] { window->operatorUpdatedForced(); });
      Finalise();
      expectMode(c.expected, "merged and finished again");
    }
    // The calculation defaults set the fixture's preview size back too.
    if (c.defaults && !c.cancel) {
      settings->m_pPreviewSizeSpinBox->setValue(0.3);
      settings->applyClicked();
      Answering([&] { window->rerunCurrentStackNow(); });
    }

    const Picture before = Take(name);
    ASSERT_FALSE(before.saved.empty());
    const QString project = scratch(name + QStringLiteral(".lmvProject"));
    AnswerFileDialog(project);
    Answering([&] { window->saveProjectAs(); });
    ASSERT_TRUE(QFileInfo(project).isFile());
    EXPECT_EQ(QSettings(project, QSettings::IniFormat).value(QStringLiteral("PostProcessingDock/ScaSelectIndex")).toInt(),
              c.expected)
        << "the project stores another SCA mode";
    Answering([&] { window->openProject(project); });
    QTest::qWait(50);
    expectMode(c.expected, "the project opened again");
    ExpectFresh(before, name + QStringLiteral("_reopened"), "the project saved and opened again");
  }
}

}  // namespace
