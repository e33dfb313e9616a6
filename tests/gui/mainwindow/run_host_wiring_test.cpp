// What a main run of the window's current stack takes from the window's own
// hosts: the unedited series picture for the painted local adjustments, the
// options' luminance weights, the point-of-interest picker's preview, the
// painter's order switch, the usage statistics; a project with painted masks
// opens with their effect; and a main run without room for its result says
// so, fails, and a save that needed it writes nothing.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QtEndian>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/settings.h"
#include "engine/framework/framework_alloc.h"
#include "engine/measure/estimators.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/processing_run.h"
#include "engine/pipeline/processing_run_host.h"
#include "engine/selectivepainter/effect_params.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/panels/timeline_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "model/hosts/merge_hosts.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/global_options.h"
#include "services/helper_services.h"
#include "services/hdr_statistic.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::RunRecordingModals;

// The smallest series a project stores.
constexpr int kWidth = 500;
constexpr int kHeight = 500;

// The darkening brush of the local adjustments on one channel value: the
// value scaled by 0.999 to the fourth power (full mask, full strength).
unsigned short Darkened(unsigned short value) {
  const double s = 0.999 * value / 65535.0;
  return static_cast<unsigned short>(std::lround(std::clamp(s * s * s * s, 0.0, 1.0) * 65535.0));
}

class RunHostWiring : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CGlobalOptions::instance()->previewMode.store(false);
    CGlobalOptions::instance()->realtimeMode.store(true);
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetSelectivePainterActive(0);
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_UI_SetSelectivePainterActive(0);
    MP_UI_SetColorModuleActive(1);
    SetResultFileDialog(nullptr);
    if (window) window->m_pCurrentPostProcessing = nullptr;
    CPostProcessing::ReleaseBuffers();
    CGlobalOptions::instance()->previewMode.store(true);
    MP_UI_SetPreviewScalingFactor(1.0f);
    ProjectFixture::TearDown();
  }
  // A series of kWidth x kHeight in the post-processing view with this
  // fixture's empty stack as the current one.
  CExposureSeries *Start() {
    CExposureSeries *series = AddSeries(3, kWidth, kHeight);
    window->updateDockWidgets(3);
    window->m_pCurrentPostProcessing = &stack;
    // Only the painter stage differs between the runs compared here: no
    // colour module, and no optimizer, which learns from every save.
    MP_UI_SetColorModuleActive(0);
    for (auto &step : window->m_pPostProcessingDockWidget->m_OptimizerSteps)
      if (step.button != nullptr) step.button->setChecked(false);
    return series;
  }
  // A changed stack run through the window as a slider change does.
  std::vector<unsigned short> RunMain() {
    // A save restarts the presets dock's previews, which may make a preset
    // the current stack: the fixture's stack is the one changed.
    if (window->m_pPresetsDockWidget != nullptr) window->m_pPresetsDockWidget->stopPreviews();
    window->m_pCurrentPostProcessing = &stack;
    stack.m_bModified = true;
    window->updateCurrentPostProcessing();
    const unsigned short *result = CPostProcessing::GetResultBuffer();
    const QSize size = CPostProcessing::GetResultSize();
    if (result == nullptr) return {};
    return std::vector<unsigned short>(result, result + static_cast<size_t>(size.width()) * size.height() * 3);
  }
  // The darkening mask of the local adjustments over the left half of
  // masks of the given size, published for the run as closing the painter
  // window does.
  void PaintLeftHalfDark(QSize maskSize = QSize(kWidth, kHeight)) {
    CSelectivePainter *painter = window->m_pSelectivePainter;
    CSePa_MaskContainer *masks = painter->Masks();
    masks->tCreateMasks(maskSize);
    const CSePa_MaskDescription darken(CSePa_MaskDescription::eSTANDARD, MP_SP_DARKEN);
    TSePa_MaskBuffer &mask = masks->GetMaskBuffer(darken);
    masks->GetTypeParam(darken).bSTD_SmartMode = false;  // the plain darkening
    ASSERT_EQ(mask.Size(), maskSize);
    for (int y = 0; y < maskSize.height(); ++y)
      for (int x = 0; x < maskSize.width(); ++x)
        mask.Pixels()[static_cast<size_t>(y) * maskSize.width() + x] = x < maskSize.width() / 2 ? 65535 : 0;
    mask.Param().bOccupied = true;
    mask.Param().bActive = true;
    mask.Param().fIntensityRel = 1.0f;
    painter->Painter()->PrepareData(false);
    MP_UI_SetSelectivePainterActive(1);
  }
  static size_t At(int x, int y, int c) { return (static_cast<size_t>(y) * kWidth + x) * 3 + c; }
  // Every channel of the left half is the unpainted value darkened, the
  // right half is untouched.
  static void ExpectLeftHalfDarkened(const std::vector<unsigned short> &painted,
                                     const std::vector<unsigned short> &plain) {
    ASSERT_EQ(painted.size(), plain.size());
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        for (int c = 0; c < 3; ++c) {
          const int expected = x < kWidth / 2 ? Darkened(plain[At(x, y, c)]) : plain[At(x, y, c)];
          if (std::abs(painted[At(x, y, c)] - expected) > 1 && ++wrong <= 3)
            ADD_FAILURE() << "at " << x << "," << y << "," << c << ": " << painted[At(x, y, c)] << " instead of "
                          << expected;
        }
    EXPECT_EQ(wrong, 0);
  }
  static std::vector<unsigned short> ReadTiff16(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, name.constData(), 0);
    if (bitmap == nullptr) return {};
    std::vector<unsigned short> pixels;
    const int w = static_cast<int>(FreeImage_GetWidth(bitmap)), h = static_cast<int>(FreeImage_GetHeight(bitmap));
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16 && w == kWidth && h == kHeight) {
      pixels.resize(static_cast<size_t>(w) * h * 3);
      for (int y = 0; y < h; ++y) {
        // FreeImage keeps the rows bottom up.
        const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
        for (int x = 0; x < w; ++x) {
          pixels[At(x, y, 0)] = row[x].red;
          pixels[At(x, y, 1)] = row[x].green;
          pixels[At(x, y, 2)] = row[x].blue;
        }
      }
    }
    FreeImage_Unload(bitmap);
    return pixels;
  }
  void AnswerResultDialog(const QString &path) {
    SetResultFileDialog([path](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return path;
    });
  }

  CPostProcessing stack;
};

// A mask painted in the local adjustments darkens the main picture and the
// file saved from it, also when the masks were made at another size than
// the picture (they are scaled onto it).
TEST_F(RunHostWiring, APaintedLocalEffectChangesTheMainResultAndTheSavedFile) {
  const struct {
    const char *name;
    QSize masks;
  } cases[] = {{"masks of the picture's size", QSize(kWidth, kHeight)},
               {"masks of half the picture's size", QSize(kWidth / 2, kHeight / 2)}};
  Start();
  const std::vector<unsigned short> plain = RunMain();
  ASSERT_FALSE(plain.empty());
  // The file of the unpainted picture (the writer's own curve applied).
  AnswerResultDialog(scratch(QStringLiteral("plain.tiff")));
  ASSERT_TRUE(window->saveResultImage(QString(), false));
  const std::vector<unsigned short> plainFile = ReadTiff16(scratch(QStringLiteral("plain.tiff")));
  ASSERT_EQ(plainFile.size(), plain.size());
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    PaintLeftHalfDark(c.masks);
    const std::vector<unsigned short> painted = RunMain();
    ExpectLeftHalfDarkened(painted, plain);
    if (qEnvironmentVariableIsSet("LMV_RENDER_DIR")) {
      window->resize(1360, 750);
      window->show();
      window->m_pImagePreview->grab().save(qEnvironmentVariable("LMV_RENDER_DIR") +
                                           QStringLiteral("/painted_preview_%1.png").arg(c.masks.width()));
    }
    EXPECT_TRUE(window->m_pImagePreview->statusNote().isEmpty()) << window->m_pImagePreview->statusNote().toStdString();

    const QString file = scratch(QStringLiteral("painted-%1.tiff").arg(c.masks.width()));
    AnswerResultDialog(file);
    ASSERT_TRUE(window->saveResultImage(QString(), false));
    const std::vector<unsigned short> saved = ReadTiff16(file);
    ASSERT_EQ(saved.size(), plain.size());
    // Darker by far on the left, as the unpainted file on the right.
    for (const int y : {0, kHeight / 2, kHeight - 1}) {
      EXPECT_LT(saved[At(5, y, 1)], plainFile[At(5, y, 1)] / 2) << y;
      EXPECT_EQ(saved[At(kWidth - 5, y, 1)], plainFile[At(kWidth - 5, y, 1)]) << y;
    }
  }
}

// The order switch of the local adjustments ("SP_optimize") puts them
// before the optimizer, which then measures the darkened picture.
TEST_F(RunHostWiring, ThePainterOrderSwitchPutsThePainterBeforeTheOptimizer) {
  Start();
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  ASSERT_NE(dock->m_OptimizerSteps[eOPT_GAMMA].button, nullptr);
  dock->m_OptimizerSteps[eOPT_GAMMA].button->setChecked(true);
  PaintLeftHalfDark();

  dock->m_pSelectivePainterOptimizerButton->setChecked(false);
  const std::vector<unsigned short> after = RunMain();
  const float measuredAfter = dock->m_OptimizerSteps[eOPT_GAMMA].optimum;
  dock->m_pSelectivePainterOptimizerButton->setChecked(true);
  const std::vector<unsigned short> before = RunMain();
  const float measuredBefore = dock->m_OptimizerSteps[eOPT_GAMMA].optimum;
  ASSERT_FALSE(after.empty());
  EXPECT_NE(before, after);
  // The optimizer saw a darker picture when the painter went first.
  EXPECT_NE(measuredBefore, measuredAfter);
  // Without painted masks the switch changes nothing.
  MP_UI_SetSelectivePainterActive(0);
  const std::vector<unsigned short> unpaintedFirst = RunMain();
  dock->m_pSelectivePainterOptimizerButton->setChecked(false);
  EXPECT_EQ(RunMain(), unpaintedFirst);
}

// Every run starts with the luminance weights of the smart colour space:
// estimated from the picture while it is on, the options' sliders while it
// is off ("inaktiv").
TEST_F(RunHostWiring, TheSmartColourSpaceSetsTheWeightsAtTheStartOfEveryRun) {
  CExposureSeries *series = Start();
  for (int k = 0; k < kWidth * kHeight; ++k) {
    series->Image[k * 3 + 0] = 0xC000;
    series->Image[k * 3 + 1] = 0x3000;
    series->Image[k * 3 + 2] = 0x1000;
  }
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  HDROptionsWindow *options = window->m_pOptionsWindow;
  const auto weights = [] {
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    return std::vector<float>{r, g, b};
  };
  const auto chooseMode = [dock](int index) {
    {
      const QSignalBlocker block(dock->m_pSCAComboBox);
      dock->m_pSCAComboBox->setCurrentIndex(index);
    }
    dock->applySCAMode();
  };

  // Off: the sliders, normalised.
  chooseMode(0);
  options->setLuminanceWeights(0.2f, 0.2f, 0.6f);
  MP_UI_SetLuminanceWeights(0.7f, 0.2f, 0.1f);
  RunMain();
  std::vector<float> w = weights();
  EXPECT_NEAR(w[0], 0.2f, 0.01f);
  EXPECT_NEAR(w[1], 0.2f, 0.01f);
  EXPECT_NEAR(w[2], 0.6f, 0.01f);

  // On ("Bildmittelwert"): the estimate from this picture, whatever the
  // engine held before.
  chooseMode(1);
  std::vector<unsigned short> copy(series->Image, series->Image + static_cast<size_t>(kWidth) * kHeight * 3);
  MP_UI_CalcLuminanceWeights(copy.data(), kWidth, kHeight, 1);
  const std::vector<float> estimate = weights();
  MP_UI_SetLuminanceWeights(0.1f, 0.1f, 0.8f);
  RunMain();
  w = weights();
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(w[i], estimate[i]) << i;
  EXPECT_GT(std::fabs(w[2] - 0.8f), 0.05f);
  chooseMode(0);
}

// The point-of-interest picker draws its preview after each main run.
TEST_F(RunHostWiring, ThePositionPickersPreviewFollowsEveryRun) {
  Start();
  window->show();
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  dock->show();
  dock->switchPointOfInterestOn(false);
  HDRPositionPicker *picker = dock->m_pPOIPositionPicker;
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(picker->isVisible());
  RunMain();
  picker->m_pPreview->setPixmap(QPixmap());
  ASSERT_TRUE(picker->m_pPreview->pixmap().isNull());
  RunMain();
  EXPECT_FALSE(picker->m_pPreview->pixmap().isNull());
  dock->switchPointOfInterestOff(false);
}

// What a run counts goes to the window's usage statistics.
TEST_F(RunHostWiring, ARunsStatisticsReachTheWindowsStore) {
  Start();
  HDRStatistic *store = window->m_pHDRStatistic;
  ASSERT_NE(store, nullptr);
  const QString key = QStringLiteral(PP_STATISTIC_HIGHEST_CALC_TIME);
  const int before = store->counter(key);
  PP_AddStatistic(PP_STATISTIC_HIGHEST_CALC_TIME, before + 4321);
  EXPECT_EQ(store->counter(key), before + 4321);
  RunMain();  // a run of a few milliseconds leaves the longest one
  EXPECT_EQ(store->counter(key), before + 4321);
}

// A main run is a result of the window: it raises the one count of results
// since the last undo point, and from the third on clears the timeline's
// highlights. A merge's count from another thread reaches the same count on
// the GUI thread.
TEST_F(RunHostWiring, EveryMainRunCountsAsAResultSinceTheLastUndoPoint) {
  Start();
  window->setUndo();
  ASSERT_EQ(window->m_iResultsSinceUndo, 2);
  ASSERT_EQ(window->m_pTimelineDock->entryCount(), 1);
  window->m_pTimelineDock->highlightEntry(0);
  ASSERT_TRUE(window->m_pTimelineDock->entryLabel(0)->m_bHighlighted);
  RunMain();
  EXPECT_EQ(window->m_iResultsSinceUndo, 3);
  EXPECT_FALSE(window->m_pTimelineDock->entryLabel(0)->m_bHighlighted);

  window->m_pTimelineDock->highlightEntry(0);
  int told = -1;
  std::thread merge([&] { told = window->m_pMergeHost->countResult(); });
  merge.join();
  EXPECT_EQ(told, 0);  // counted on the GUI thread, which clears the highlights itself
  EXPECT_EQ(window->m_iResultsSinceUndo, 3);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->m_iResultsSinceUndo, 4);
  EXPECT_FALSE(window->m_pTimelineDock->entryLabel(0)->m_bHighlighted);
}

// A project saved with painted masks opens with their effect on the picture;
// one whose mask files are gone says so and opens without them.
TEST_F(RunHostWiring, AProjectWithPaintedMasksOpensShowingTheirEffect) {
  Start();
  PaintLeftHalfDark();
  RunMain();
  AnswerFileDialog(scratch(QStringLiteral("painted")));
  window->saveProjectAs();
  const QString project = scratch(QStringLiteral("painted.lmvProject"));
  ASSERT_TRUE(QFileInfo(project).isFile());
  // The stack's picture with the painter, and without.
  const auto paintedAndUnpainted = [this] {
    std::vector<unsigned short> painted = RunMain();
    MP_UI_SetSelectivePainterActive(0);
    std::vector<unsigned short> unpainted = RunMain();
    MP_UI_SetSelectivePainterActive(1);
    return std::make_pair(painted, unpainted);
  };

  // Another picture state, then the project again.
  {
    QSettings none(scratch(QStringLiteral("none.ini")), QSettings::IniFormat);
    window->m_pSelectivePainter->LoadProject(none, scratch(QStringLiteral("nothing")));
  }
  RunMain();
  window->saveProjectAct->setEnabled(false);  // nothing to ask before opening
  const auto first = RunRecordingModals([&] { window->openProject(project); });
  for (const auto &box : first) ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  // The first run after opening, before anything was edited, has the effect.
  const auto opened = paintedAndUnpainted();
  ExpectLeftHalfDarkened(opened.first, opened.second);

  // The mask files gone: a message names the loss, the picture opens
  // without the effect, and the project file stays as it was.
  const QString painterFolder = scratch(QStringLiteral("painted.data/SelectivePainter"));
  int removed = 0;
  for (const QFileInfo &file : QDir(painterFolder).entryInfoList(QDir::Files))
    if (file.fileName() != QStringLiteral("SelectivePainter.ini")) removed += QFile::remove(file.filePath()) ? 1 : 0;
  ASSERT_GT(removed, 0);
  const auto bytesOf = [](const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray projectBytes = bytesOf(project);
  window->saveProjectAct->setEnabled(false);
  const auto boxes = RunRecordingModals([&] { window->openProject(project); });
  bool told = false;
  for (const auto &box : boxes) told |= box.text.contains(QStringLiteral("konnten nicht vollständig gelesen werden"));
  EXPECT_TRUE(told);
  const auto without = paintedAndUnpainted();
  EXPECT_EQ(without.first, without.second);
  EXPECT_EQ(bytesOf(project), projectBytes);
}

// The painter's buffer files are written and read as one buffer list, in
// parallel; a file that passes the size check but cannot be read is named on
// screen, and the other files still arrive.
TEST_F(RunHostWiring, PainterFilesGoThroughTheBufferListAndADamagedOneIsNamed) {
  Start();
  PaintLeftHalfDark();
  CSePa_MaskContainer *masks = window->m_pSelectivePainter->Masks();
  const CSePa_MaskDescription darken(CSePa_MaskDescription::eSTANDARD, MP_SP_DARKEN);
  const CSePa_MaskDescription second(CSePa_MaskDescription::eTEXTURE,
                                     CSePa_MaskDescription::sSubTypeAt(CSePa_MaskDescription::eTEXTURE, 1));
  TSePa_MaskBuffer &texture = masks->GetMaskBuffer(second);
  std::fill(texture.Pixels(), texture.Pixels() + texture.ElementCount(), quint16(1234));
  texture.Param().bOccupied = true;
  RunMain();
  AnswerFileDialog(scratch(QStringLiteral("painted")));
  testing::internal::CaptureStdout();
  window->saveProjectAs();
  const std::string saveLog = testing::internal::GetCapturedStdout();
  EXPECT_NE(saveLog.find("MT_SaveDataBuffer - Error:0 - Time: "), std::string::npos);
  const QString folder = scratch(QStringLiteral("painted.data/SelectivePainter"));
  const QStringList standard = QDir(folder).entryList({QStringLiteral("StandardMask??.dat")}, QDir::Files);
  ASSERT_EQ(standard.size(), 1);
  // Compressed, as every project's data files are.
  const QString damaged = folder + QStringLiteral("/") + standard.first();
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  ASSERT_GT(bytes.size(), 12);
  EXPECT_GT(qFromBigEndian<quint32>(bytes.constData()), 0u);
  for (qsizetype i = 8; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  file.seek(0);
  file.write(bytes);
  file.close();

  window->saveProjectAct->setEnabled(false);  // nothing to ask before opening
  testing::internal::CaptureStdout();
  const auto boxes =
      RunRecordingModals([&] { window->openProject(scratch(QStringLiteral("painted.lmvProject"))); });
  const std::string loadLog = testing::internal::GetCapturedStdout();
  EXPECT_NE(loadLog.find("MT_LoadDataBuffer - Error:1 - Time: "), std::string::npos);
  bool named = false;
  for (const auto &box : boxes)
    named |= box.text.contains(QStringLiteral("konnten nicht vollständig gelesen werden")) &&
             box.text.contains(standard.first());
  EXPECT_TRUE(named);
  TSePa_MaskBuffer &back = masks->GetMaskBuffer(second);
  ASSERT_TRUE(back.HoldsData());
  EXPECT_TRUE(std::all_of(back.Pixels(), back.Pixels() + back.ElementCount(), [](quint16 v) { return v == 1234; }));
  EXPECT_TRUE(masks->GetMaskBuffer(darken).Param().bOccupied);
}

// The full-size run of a save finds no room for its result: the critical
// message says so, the run fails, the save stops and writes nothing, and
// the preview-size picture comes back.
TEST_F(RunHostWiring, AMainRunWithoutRoomForItsResultSaysSoAndASaveWritesNothing) {
  CExposureSeries *series = Start();
  CGlobalOptions::instance()->previewMode.store(true);
  MP_UI_SetPreviewScalingFactor(0.25f);
  ASSERT_FALSE(RunMain().empty());
  ASSERT_EQ(CPostProcessing::GetResultSize(), QSize(series->WidthPrev, series->HeightPrev));
  g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
  const QString folder = scratch(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(folder));
  AnswerResultDialog(folder + QStringLiteral("/full.tiff"));

  bool saved = true;
  const auto boxes = RunRecordingModals(
      [&] {
        // The next allocation of the run's memory fails: the full-size
        // result slot.
        MP_ArmFrameworkAllocFailure(0);
        saved = window->saveResultImage(QString(), false);
      },
      [](QWidget *) { MP_ArmFrameworkAllocFailure(-1); });
  MP_ArmFrameworkAllocFailure(-1);
  g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(false);
  EXPECT_FALSE(saved);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Kritischer Fehler"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
  EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_EQ(window->m_pImagePreview->statusMessage(),
            QStringLiteral("Speichern abgebrochen: es wurde keine Datei geschrieben."));
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  EXPECT_EQ(CPostProcessing::GetResultSize(), QSize(series->WidthPrev, series->HeightPrev));
  EXPECT_NE(CPostProcessing::GetResultBuffer(), nullptr);
}

}  // namespace
