// Two buttons of the post-processing panel inside the real main window: the
// focus-peaking save builds its mask from the full-size picture, asks for the
// file through the window's result dialog and returns to the preview mode;
// the radar's compare button opens the window's own compare window with the
// merged picture and the post-processing result.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>

#include <FreeImage.h>

#include "gui/panels/exposure_panel.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "gui/panels/presets/presets_dock.h"
#include "modules/compare/sr_compare_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

QSize ImageSize(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
  if (b == nullptr) return QSize();
  const QSize size(static_cast<int>(FreeImage_GetWidth(b)), static_cast<int>(FreeImage_GetHeight(b)));
  FreeImage_Unload(b);
  return size;
}

class AssistantButtons : public ProjectTest::ProjectFixture {
 protected:
  void TearDown() override {
    HDRMainWindow::eventCodeObserver() = nullptr;
    CGlobalOptions::instance()->previewMode = true;
    ProjectFixture::TearDown();
  }
  HDRPostProcessingDockWidget *Dock() const { return window->m_pPostProcessingDockWidget; }
};

// In preview mode the save leaves it for the full-size picture, the window's
// result dialog proposes "Focus Peaking Maske" as an 8-bit TIFF, the mask is
// written at the full size, and the preview mode comes back; a cancelled
// dialog writes nothing and also returns to the preview mode.
TEST_F(AssistantButtons, TheFocusPeakingSaveWritesTheFullSizeMaskAndKeepsThePreviewMode) {
  AddSeries(3, 120, 80);
  CGlobalOptions::instance()->previewMode = true;
  ASSERT_TRUE(window->previewModeOn());
  ASSERT_NE(Dock(), nullptr);
  Dock()->m_pFocusPeakingButton->click();
  ASSERT_TRUE(Dock()->m_pFocusPeakingSaveMaskButton->isEnabled());

  const QString path = scratch(QStringLiteral("peaks.tif"));
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel);
    QString title, proposed;
    const QList<ModalRecord> records = RunRecordingModals(
        [&] { Dock()->m_pFocusPeakingSaveMaskButton->click(); },
        [&](QWidget *dialog) {
          auto *files = qobject_cast<QFileDialog *>(dialog);
          if (files == nullptr) return;
          title = files->windowTitle();
          proposed = files->selectedFiles().value(0);
          if (cancel) {
            files->reject();
            return;
          }
          files->selectFile(path);
          static_cast<QDialog *>(files)->accept();
        });
    ASSERT_GE(records.size(), 1);
    EXPECT_EQ(title, QStringLiteral("Focus-Peaking Maske speichern"));
    EXPECT_EQ(QFileInfo(proposed).completeBaseName(), QStringLiteral("Focus Peaking Maske"));
    EXPECT_EQ(QFileInfo::exists(path), !cancel);
    EXPECT_TRUE(window->previewModeOn());
  }
  EXPECT_EQ(ImageSize(path), QSize(120, 80));
}

// The compare button of the radar opens the window's compare window, titled
// "Vergleichsansicht", over the merged picture and the post-processing result
// with their sizes, and records its usage code.
TEST_F(AssistantButtons, TheRadarCompareButtonOpensTheWindowsCompareWindow) {
  CGlobalOptions::instance()->previewMode = false;
  AddSeries(3, 120, 80);
  // After the merge the window shows the stack's result, not the series.
  window->show();
  window->operatorUpdatedForced();
  window->m_pPresetsDockWidget->restartPreviews();
  ASSERT_NE(window->m_pCurrentPostProcessing, nullptr);
  Dock()->show();
  window->m_pExposureSeriesDock->hide();
  QCoreApplication::processEvents();
  QStringList codes;
  HDRMainWindow::eventCodeObserver() = [&codes](const QString &code) { codes << code; };
  int mergedW = 0, mergedH = 0, resultW = 0, resultH = 0;
  const unsigned short *merged = window->getSeriesImage(mergedW, mergedH);
  const unsigned short *processed = window->getPostProcessingResult(resultW, resultH);
  ASSERT_NE(merged, nullptr);
  ASSERT_NE(processed, nullptr);

  CSRCompareWindow *compare = window->m_pSRCompareWindow;
  ASSERT_NE(compare, nullptr);
  SSRCompareShow shown;
  bool accepted = false;
  const QList<ModalRecord> records =
      RunRecordingModals([&] { Dock()->panel()->m_pRadarWindowButton->click(); },
                         [&](QWidget *dialog) {
                           if (dialog != compare) return;
                           shown = compare->Record();
                           compare->PageControls()->acceptButton()->click();
                           accepted = true;
                         });
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].dialog, compare);
  EXPECT_EQ(records[0].title, QStringLiteral("Vergleichsansicht"));
  EXPECT_TRUE(accepted);
  EXPECT_EQ(shown.image1, merged);
  EXPECT_EQ(shown.width1, mergedW);
  EXPECT_EQ(shown.height1, mergedH);
  EXPECT_EQ(shown.image2, processed);
  EXPECT_EQ(shown.width2, 120);
  EXPECT_EQ(shown.height2, 80);
  EXPECT_FLOAT_EQ(shown.x, 0.5f);
  EXPECT_FLOAT_EQ(shown.y, 0.5f);
  EXPECT_TRUE(codes.contains(QStringLiteral("0210_RadarCompareWindow")));
  EXPECT_FALSE(compare->isVisible());
}

}  // namespace
