// Printing the current result to a PDF printer through the real print dialog,
// and copying the shown picture to the clipboard.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollBar>

#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

// The picture is fitted into the viewport with its aspect kept, centred, then shrunk by a
// twentieth on each side. 4000x2000 in 1000x1000 fits as 1000x500 at y 250; margins of 50 and 25
// give 50, 275, 900, 450. A 10x10 picture is enlarged the same way. In the last case 16x12 is
// fitted: the margins round down to 0, yet the size is 14x10, so position and size are rounded
// separately.
TEST(PrintTargetRect, FitsCentresAndLeavesAFivePercentMargin) {
  const struct {
    QRect viewport;
    QSize image;
    QRect expected;
  } cases[] = {
      {{0, 0, 1000, 1000}, {4000, 2000}, {50, 275, 900, 450}},
      {{0, 0, 1000, 1000}, {2000, 4000}, {275, 50, 450, 900}},
      {{0, 0, 1000, 1000}, {10, 10}, {50, 50, 900, 900}},
      // The viewport's origin is kept; integer arithmetic throughout.
      {{10, 20, 16, 23}, {4000, 3000}, {10 + 0 + 0, 20 + (23 - 12) / 2 + 0, 14, 10}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.image.width() << "x" << c.image.height());
    EXPECT_EQ(HDRMainWindow::printTargetRect(c.viewport, c.image), c.expected);
  }
}

// Runs the window's print and clipboard actions and collects the event codes they report. The
// observer and the preview option outlive a single test, so both are put back afterwards.
class PrintClipboardTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreviewMode = CGlobalOptions::instance()->previewMode.load();
    // Set after the base set-up, so codes reported while that runs are not collected. The lambda
    // holds this fixture's address and has to be removed before the fixture is gone.
    HDRMainWindow::eventCodeObserver() = [this](const QString &code) { codes << code; };
  }
  void TearDown() override {
    HDRMainWindow::eventCodeObserver() = nullptr;
    CGlobalOptions::instance()->previewMode = keptPreviewMode;
    ProjectFixture::TearDown();
  }

  // What was seen while the print dialog was open. The fields after dialogShown keep their
  // defaults if no dialog came up, so the tests assert dialogShown first.
  struct PrintRun {
    QList<ModalRecord> modals;
    bool dialogShown = false;
    // Whether the window had left preview mode (full size) while the dialog
    // was open.
    bool fullSizeWhileOpen = false;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int resolution = 0;
  };
  // Prints; the print dialog is accepted with the PDF file as its target, or
  // cancelled.
  PrintRun print(bool accept) {
    PrintRun run;
    pdf = scratch(QStringLiteral("print.pdf"));
    // A PDF left by an earlier print in the same test would otherwise pass for the result of this
    // one.
    QFile::remove(pdf);
    run.modals = RunRecordingModals([this] { window->printResultImage(); },
                                    [&](QWidget *dialog) {
                                      auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
                                      if (printDialog == nullptr) {
                                        // A message box that follows the dialog is accepted, so
                                        // that the blocking print call can return.
                                        if (auto *box = qobject_cast<QMessageBox *>(dialog)) box->accept();
                                        return;
                                      }
                                      run.dialogShown = true;
                                      run.fullSizeWhileOpen = !CGlobalOptions::instance()->previewMode.load();
                                      run.orientation = printDialog->printer()->pageLayout().orientation();
                                      run.resolution = printDialog->printer()->resolution();
                                      if (!accept) {
                                        printDialog->reject();
                                        return;
                                      }
                                      printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                                      printDialog->printer()->setOutputFileName(pdf);
                                      // The path goes into the dialog's own file name field as
                                      // well as the printer, because accepting the dialog can take
                                      // the target from that field. Without such a field the loop
                                      // changes nothing.
                                      for (QLineEdit *edit : printDialog->findChildren<QLineEdit *>())
                                        if (edit->objectName() == QLatin1String("filename")) edit->setText(pdf);
                                      printDialog->accept();
                                    });
    return run;
  }
  // Gives 0 for a missing file too, so a lower bound on the size also proves that the file exists.
  qint64 pdfSize() const { return QFile(pdf).size(); }

  QStringList codes;
  QString pdf;
  bool keptPreviewMode = true;
};

TEST_F(PrintClipboardTest, PrintsTheFullSizeResultAndRestoresTheView) {
  AddSeries(3, 400, 200);
  window->show();
  HDRImagePreview *preview = window->m_pImagePreview;
  ASSERT_NE(preview, nullptr);
  preview->m_pPreviewModeButton->setChecked(true);
  CGlobalOptions::instance()->previewMode = true;
  preview->m_pZoomSlider->setValueRel(0.7f);
  // Read back from the slider, so that rounding of 0.7 in there does not matter to the later
  // comparison.
  const float zoom = preview->m_pZoomSlider->valueRel();

  // The dialog opens after the switch to full size.
  const PrintRun run = print(true);
  ASSERT_TRUE(run.dialogShown);
  EXPECT_TRUE(run.fullSizeWhileOpen);
  // A landscape picture turns the page; the viewport counts in 2 dots per inch.
  EXPECT_EQ(run.orientation, QPageLayout::Landscape);
  EXPECT_EQ(run.resolution, 2);
  EXPECT_GT(pdfSize(), 1000);
  EXPECT_EQ(codes.count(QStringLiteral("0119_PrintResultImage")), 1);
  // Preview mode and zoom come back; the luminance map stays off.
  EXPECT_TRUE(preview->m_pPreviewModeButton->isChecked());
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  EXPECT_FLOAT_EQ(preview->m_pZoomSlider->valueRel(), zoom);
  // No warning after a successful print.
  EXPECT_EQ(run.modals.size(), 1);

  // Printing while the luminance map is shown switches it off for good.
  preview->m_pLuminanceMapButton->click();
  // Without this the check after the print would pass even if the map had never been switched on.
  ASSERT_TRUE(preview->m_pLuminanceMapButton->isChecked());
  ASSERT_TRUE(print(true).dialogShown);
  EXPECT_FALSE(preview->m_pLuminanceMapButton->isChecked());
  // The codes are collected over the whole test, hence 2 after the second print.
  EXPECT_EQ(codes.count(QStringLiteral("0119_PrintResultImage")), 2);
}

TEST_F(PrintClipboardTest, APortraitPictureKeepsThePrintersOrientation) {
  AddSeries(3, 120, 240);
  window->show();
  const PrintRun run = print(true);
  ASSERT_TRUE(run.dialogShown);
  // Compared with a fresh printer's orientation, since the default may differ between systems.
  EXPECT_EQ(run.orientation, QPrinter(QPrinter::ScreenResolution).pageLayout().orientation());
  EXPECT_GT(pdfSize(), 1000);
}

TEST_F(PrintClipboardTest, CancellingPrintsAndShowsNothingAndChangesNothing) {
  AddSeries(3, 400, 200);
  window->show();
  HDRImagePreview *preview = window->m_pImagePreview;
  preview->m_pPreviewModeButton->setChecked(true);
  CGlobalOptions::instance()->previewMode = true;
  const PrintRun run = print(false);
  ASSERT_TRUE(run.dialogShown);
  // The print dialog itself is the one modal recorded; a warning would make it two.
  EXPECT_EQ(run.modals.size(), 1);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(preview->m_pPreviewModeButton->isChecked());
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
}

TEST_F(PrintClipboardTest, WithoutASeriesTheMemoryWarningFollowsTheDialog) {
  window->show();
  const PrintRun run = print(true);
  ASSERT_TRUE(run.dialogShown);
  // Entry 0 is the print dialog and entry 1 the warning; the assertion also guards the indexing
  // below.
  ASSERT_EQ(run.modals.size(), 2);
  EXPECT_EQ(run.modals[1].title, QStringLiteral("Warnung"));
  EXPECT_EQ(run.modals[1].text, QStringLiteral("Nicht genug Arbeitsspeicher vorhanden."));
  EXPECT_EQ(run.modals[1].buttons, QStringList{QStringLiteral("Ok")});
  EXPECT_EQ(run.modals[1].styleSheet, QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
  // An empty file is accepted as well as none; only a file with content fails.
  EXPECT_FALSE(QFile::exists(pdf) && pdfSize() > 0);
}

TEST_F(PrintClipboardTest, CopiesTheLabelsPixmapUnchanged) {
  AddSeries(3, 400, 200);
  window->show();
  // QLabel's setPixmap is not virtual, so calling it through the base sets the pixmap directly,
  // past any function of that name in the derived label.
  auto *label = static_cast<QLabel *>(window->m_pImagePreview->m_pPreviewLabel);
  QImage picture(37, 23, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  // One pixel off both centre lines shows a flip or a shift: mirrored left to right it would land
  // at 31, 7, upside down at 5, 15.
  picture.setPixelColor(5, 7, QColor(250, 1, 2));
  label->setPixmap(QPixmap::fromImage(picture));
  // Content left from before must not pass for the copy.
  QApplication::clipboard()->clear();
  window->clipboardResultImage();
  // QImage's comparison also looks at the format, and the clipboard may hand back another one than
  // was put in.
  const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(copied.size(), picture.size());
  EXPECT_EQ(copied, picture);
  EXPECT_EQ(codes.count(QStringLiteral("0118_CopyToClipboard")), 1);
}

}  // namespace
