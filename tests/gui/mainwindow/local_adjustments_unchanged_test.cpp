// Local Adjustments opened from their button in the main window and closed
// again without a stroke change nothing: the picture (bit for bit, on
// screen too), the saved file and the project's saved state stay as they
// were, whether the picture comes from a fresh stack of no preset or from a
// reopened project. A painted mask or a changed setting still recomputes
// the picture and marks the project as changed.
// Pictures of the main window before and after go to LMV_RENDER_DIR when set.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <functional>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/slider.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_development_window.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/mask_display_controls.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/synthetic_series.h"

namespace {

using MainWindowTest::RunRecordingModals;
using Pixels = std::vector<unsigned short>;

class LocalAdjustmentsUnchanged : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    // The painter names its effects in English when it is built.
    english = ProjectTest::InstallEnglish(translator);
    ProjectFixture::SetUp();
    CGlobalOptions::instance()->realtimeMode.store(true);
    MP_UI_SetRawDevelopOnLoad(1);
    SetImageFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &selected,
                              bool) { return SImageFileChoice{nextFiles, selected}; });
    window->resize(1360, 800);
    window->show();
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    SetResultFileDialog(nullptr);
    if (window != nullptr) {
      window->m_pCurrentPostProcessing = nullptr;
      ProjectTest::QuietLoadingOptions(window.get());
    }
    CGlobalOptions::instance()->previewMode.store(true);
    ProjectFixture::TearDown();
    QCoreApplication::removeTranslator(&translator);
  }

  // A bracket of three camera JPEGs opened through the series entry with
  // the loading options confirmed, then the post-processing stage (its
  // first preset applied).
  void OpenBracket() {
    TestSupport::SeriesRequest request;
    request.width = 600;
    request.height = 400;
    request.count = 3;
    request.bitsPerChannel = 8;
    request.evStep = 2.0;
    request.seed = 5;
    nextFiles = TestSupport::WriteCameraBracket(request, scratch(QStringLiteral("bracket")));
    ASSERT_EQ(nextFiles.size(), 3);
    HDRRAWDevelopmentWindow *options = window->m_pRAWDevelopmentWindow;
    options->m_pShowAgainCheckBox->setChecked(true);
    RunRecordingModals([&] { window->loadExposureLatitudeFromAction(); },
                       [&](QWidget *dialog) {
                         if (dialog != options) return;
                         options->m_pAlignmentGroupBox->setChecked(false);
                         options->m_pContinueButton->click();
                       });
    ASSERT_NE(window->m_pCurrentSeries, nullptr);
    window->postProcessing();
    QTest::qWait(50);
    ASSERT_NE(window->m_pCurrentPostProcessing, nullptr);
  }

  // The finished picture as the last run left it.
  static Pixels Result() {
    const unsigned short *result = CPostProcessing::GetResultBuffer();
    const QSize size = CPostProcessing::GetResultSize();
    if (result == nullptr || size.isEmpty()) return {};
    return Pixels(result, result + static_cast<size_t>(size.width()) * size.height() * 3);
  }
  // What the photographer sees of it.
  QImage Shown() {
    QTest::qWait(30);
    return window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }
  void Render(const QString &name) {
    const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (!folder.isEmpty()) window->grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
  }
  bool Unsaved() const { return window->saveProjectAct->isEnabled(); }
  bool TitleMarked() const { return window->windowTitle().contains(QStringLiteral(" - *")); }

  // Opens Local Adjustments from their button, lets `act` work in the
  // window (nothing when empty) and closes it with its close button.
  void OpenAndClose(const std::function<void(CSelectivePainter *)> &act = {}) {
    bool opened = false;
    CSelectivePainter *painter = window->m_pSelectivePainter;
    MainWindowTest::AnswerNextModal([&](QWidget *modal) {
      if (modal != painter) return;
      opened = true;
      if (act) act(painter);
      painter->OnClose();
    });
    window->m_pPostProcessingDockWidget->m_pSelectivePainterOpenButton->click();
    MainWindowTest::DropPendingAnswers();
    EXPECT_TRUE(opened) << "Local Adjustments did not open";
  }

  // The result saved as 16-bit TIFF through the save dialog; its bytes.
  QByteArray SaveTiff(const QString &name) {
    const QString path = scratch(name);
    SetResultFileDialog([path](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return path;
    });
    RunRecordingModals([&] { EXPECT_TRUE(window->saveResultImage(QString(), false)); });
    SetResultFileDialog(nullptr);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The pixels of a saved 16-bit TIFF (the file's own bytes carry its date).
  static Pixels TiffPixels(const QString &path) {
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (bitmap == nullptr) return {};
    Pixels pixels;
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16)
      for (unsigned y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
        for (unsigned x = 0; x < w; ++x) pixels.insert(pixels.end(), {row[x].red, row[x].green, row[x].blue});
      }
    FreeImage_Unload(bitmap);
    return pixels;
  }

  QTranslator translator;
  bool english = false;
  QStringList nextFiles;
};

// A stack of no preset made current over the merged bracket (as a test or
// a stack of the panel's own is): opening and closing Local Adjustments
// keeps that stack and its picture, at the preview size (the painter leaves
// the preview mode for the full size and returns) and at the full size.
TEST_F(LocalAdjustmentsUnchanged, AFreshStackKeepsItsPictureAndItsSavedFile) {
  OpenBracket();
  for (const bool preview : {true, false}) {
    SCOPED_TRACE(preview ? "preview mode" : "full size");
    if (window->previewModeOn() != preview) window->togglePreviewModeButton();
    ASSERT_EQ(window->previewModeOn(), preview);
    CPostProcessing stack;
    window->updatePostProcessing(&stack, nullptr);
    ASSERT_EQ(window->m_pCurrentPostProcessing, &stack);
    const Pixels before = Result();
    ASSERT_FALSE(before.empty());
    const QImage shownBefore = Shown();
    const QString name =
        preview ? QStringLiteral("local_adjustments_fresh_preview") : QStringLiteral("local_adjustments_fresh");
    Render(name + QStringLiteral("_before"));
    // Saving from the preview mode asks first: the file is compared at the
    // full size.
    if (!preview) {
      ASSERT_FALSE(SaveTiff(QStringLiteral("before.tiff")).isEmpty());
    }

    OpenAndClose();
    EXPECT_EQ(window->m_pCurrentPostProcessing, &stack) << "another stack became current";
    EXPECT_EQ(window->previewModeOn(), preview);
    EXPECT_TRUE(Result() == before) << "the picture changed";
    EXPECT_TRUE(Shown() == shownBefore) << "the picture on screen changed";
    Render(name + QStringLiteral("_after"));
    if (!preview) {
      ASSERT_FALSE(SaveTiff(QStringLiteral("after.tiff")).isEmpty());
      const Pixels saved = TiffPixels(scratch(QStringLiteral("before.tiff")));
      ASSERT_FALSE(saved.empty());
      EXPECT_TRUE(TiffPixels(scratch(QStringLiteral("after.tiff"))) == saved) << "the saved file changed";
    }
    window->m_pCurrentPostProcessing = nullptr;
    window->m_pPostProcessingDockWidget->setPostProcessing(nullptr);
  }
}

// A saved project opened again: opening and closing Local Adjustments
// leaves the title without "*", nothing to ask at quit and the picture as
// it was; opened once more the same.
TEST_F(LocalAdjustmentsUnchanged, AReopenedProjectStaysSaved) {
  OpenBracket();
  const QString project = scratch(QStringLiteral("quay.lmvProject"));
  AnswerFileDialog(project);
  window->saveProjectAs();
  ASSERT_TRUE(QFileInfo(project).isFile());
  RunRecordingModals([&] { window->openProject(project); });
  QTest::qWait(50);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  ASSERT_FALSE(Unsaved());
  ASSERT_FALSE(TitleMarked()) << window->windowTitle().toStdString();
  const Pixels before = Result();
  ASSERT_FALSE(before.empty());
  const QImage shownBefore = Shown();
  Render(QStringLiteral("local_adjustments_reopened_before"));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    OpenAndClose();
    EXPECT_FALSE(Unsaved()) << "the quit would ask to save";
    EXPECT_FALSE(TitleMarked()) << window->windowTitle().toStdString();
    EXPECT_TRUE(Result() == before);
    EXPECT_TRUE(Shown() == shownBefore);
  }
  Render(QStringLiteral("local_adjustments_reopened_after"));
}

// A real change in the window: the picture is computed again where it
// changes it, and the project is marked as changed in every case.
TEST_F(LocalAdjustmentsUnchanged, ARealChangeStillRecomputesAndMarksTheProject) {
  ASSERT_TRUE(english);
  OpenBracket();
  const QString project = scratch(QStringLiteral("quay.lmvProject"));
  AnswerFileDialog(project);
  window->saveProjectAs();
  ASSERT_TRUE(QFileInfo(project).isFile());

  // Darken chosen in the mask list.
  const auto chooseDarken = [](CSelectivePainter *painter) {
    GUI::CComboBox *selector = painter->MaskControls()->SubTypeSelector();
    const int row = selector->findText(QStringLiteral("Darken"));
    ASSERT_GE(row, 0);
    selector->setCurrentIndex(row);
  };
  const struct {
    const char *what;
    std::function<void(CSelectivePainter *)> act;
    bool pictureChanges;
  } cases[] = {
      {"a painted mask",
       [&](CSelectivePainter *painter) {
         chooseDarken(painter);
         painter->MaskControls()->IntensitySlider()->SetValueRel(1.0f);
         // A gradient drawn into the mask.
         EXPECT_TRUE(painter->Masks()->RunCommand(CSePa_MaskContainer::eCmdGradient, 1));
       },
       true},
      {"the painted mask's intensity lowered",
       [&](CSelectivePainter *painter) {
         chooseDarken(painter);
         painter->MaskControls()->IntensitySlider()->SetValueRel(0.3f);
       },
       true},
      // Stored with the project, not seen in the picture.
      {"the mask colour changed",
       [](CSelectivePainter *painter) { painter->MaskDisplayControls()->OnMaskColorChanged(5); }, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    RunRecordingModals([&] { window->saveProject(); });
    ASSERT_FALSE(Unsaved());
    const Pixels before = Result();
    ASSERT_FALSE(before.empty());
    OpenAndClose(c.act);
    const Pixels after = Result();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after != before, c.pictureChanges);
    EXPECT_TRUE(Unsaved());
    EXPECT_TRUE(TitleMarked()) << window->windowTitle().toStdString();
    if (c.pictureChanges) Render(QStringLiteral("local_adjustments_changed"));
  }
}

}  // namespace
