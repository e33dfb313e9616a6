// The File menu with its entries for video frames, stacking, replacing
// images, the batch runs, the movie and the exposure series, and the batch window in its
// processing mode (empty, with a skipped file, refusing a target folder), in
// German and English: the texts the photographer reads, and pictures of them in the folder named by LMV_RENDER_DIR (or a temporary
// folder that is removed afterwards):
//
//   LMV_RENDER_DIR=/tmp/lmv-render QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='Languages/FileMenuLook.*'

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QMenu>

#include "gui/mainwindow/result_dialogs.h"
#include "modules/batch/batch_run_report.h"
#include "modules/batch/batch_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/fixtures/series_files.h"

namespace {

// Runs one long scenario once per locale, with a translator installed before the main window is
// built, and compares widget texts with literal German or English strings. One window and its
// batch window carry through the whole body, so later steps build on earlier ones: the source
// folder filled for the skipped files is still in use for the refused start and the failed save.
// Texts are checked with expectations while pictures are grabbed beside them, and assertions guard
// the steps that the rest depends on. Modal boxes are answered by a handler registered before the
// call that opens them.
class FileMenuLook : public MainWindowTest::MainWindowFixture, public ::testing::WithParamInterface<const char *> {
 protected:
  void TearDown() override {
    // The base class tears down first, while the translator is still installed. If the test
    // stopped before installing it, removeTranslator() just returns false.
    MainWindowFixture::TearDown();
    QCoreApplication::removeTranslator(&translator);
  }
  // QCoreApplication does not take ownership of an installed translator, so it has to outlive the
  // test body, including an early return from a failed ASSERT. A local variable would be gone
  // before TearDown() runs.
  QTranslator translator;
};

TEST_P(FileMenuLook, EntriesReadInTheLanguageAndTheBatchWindowShowsItsProcessingGroup) {
  QTemporaryDir temporary;
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  const bool german = locale == QLatin1String("de_DE");
  // For "de_DE" this loads translation_de_DE.qm from the translations folder beside the one
  // holding the test program. Without the file, the texts would stay in their source language, so
  // the test stops here.
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // Has to come before Build(), so that texts set while the window is constructed are already
  // looked up in this translator.
  QCoreApplication::installTranslator(&translator);
  Build();
  window->setDefaultTonemappingStyleMode();

  const struct {
    QAction *action;
    const char *german, *english;
  } rows[] = {
      {window->loadVideoExposureLatitudeAct, "Video-Einzelbilder laden...", "Load video frames..."},
      {window->loadAndStackImagesAct, "Bilder stapeln...", "Stack images..."},
      {window->loadReplaceImageAct, "Bilder ersetzen...", "Replace images..."},
      {window->batchProcessingAct, "Stapelverarbeitung...", "Batch processing..."},
      {window->batchProcessingHDR32Act, "Stapelverarbeitung von 32-Bit-HDR-Bildern...",
       "Batch processing of 32-bit HDR images..."},
      {window->createExposureSeriesAct, "Belichtungsreihe erzeugen...", "Create exposure series..."},
      {window->saveVideoAct, "Als Video speichern...", "Save as video..."},
  };
  // The trace names the English entry in a failure message, since row.action alone would not tell
  // which row went wrong. The second check makes sure the action really sits in the File menu and
  // does not merely exist with the right text.
  for (const auto &row : rows) {
    SCOPED_TRACE(row.english);
    EXPECT_EQ(row.action->text(), QString::fromUtf8(german ? row.german : row.english));
    EXPECT_TRUE(window->fileMenu->actions().contains(row.action));
  }

  window->resize(1360, 750);
  window->show();
  // popup() returns at once, unlike exec(), so the test can go on to grab the open menu. The short
  // wait lets pending show and paint events run first.
  window->fileMenu->popup(window->mapToGlobal(QPoint(0, 24)));
  QTest::qWait(50);
  const QString menuPath = folder + QStringLiteral("/file_menu_%1.png").arg(locale);
  EXPECT_TRUE(window->fileMenu->grab().save(menuPath)) << menuPath.toStdString();
  window->fileMenu->hide();

  HDRBatchWindow *batch = window->m_pBatchWindow;
  ASSERT_NE(batch, nullptr);
  batch->setBrowserMode(0);
  batch->setHDR32Mode(0);
  batch->show();
  QTest::qWait(50);
  EXPECT_TRUE(batch->m_pProcessingGroupBox->isVisible());
  EXPECT_EQ(batch->windowTitle(), german ? QStringLiteral("Stapelverarbeitung") : QStringLiteral("Batch processing"));
  const QString batchPath = folder + QStringLiteral("/batch_window_processing_%1.png").arg(locale);
  EXPECT_TRUE(batch->grab().save(batchPath)) << batchPath.toStdString();

  // A folder with a file that cannot be read and one too small for the
  // batch: the line under the list counts them, its tool tip says why. A
  // target folder that cannot be written is refused in a box.
  QTemporaryDir source(QDir::home().filePath(QStringLiteral("look-batch-XXXXXX")));
  // 600 × 500 just meets the least size of 500 × 500, so a.png is the one usable picture. c.png
  // with 64 × 48 falls below it, and together with the damaged b.jpg that makes the 2 skipped
  // files expected below.
  ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("a.png")), 600, 500, 90));
  ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("c.png")), 64, 48, 90));
  QFile damaged(source.filePath(QStringLiteral("b.jpg")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // The content starts like a JPEG and then breaks off, so the decoder gets far enough to report a
  // premature end.
  damaged.write("\xFF\xD8\xFF\xE0 not a picture");
  damaged.close();
  batch->m_pSourcePathLineEdit->setText(source.path());
  QElapsedTimer timer;
  timer.start();
  // Ample for the scan and the previews on two cores shared with other runs.
  while (timer.elapsed() < 60000 && !(!batch->m_bLoading && batch->m_bPreviewsFinished))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // The loop also ends when the time is up, so the condition is asked again to tell a finished
  // scan from a timeout.
  ASSERT_TRUE(!batch->m_bLoading && batch->m_bPreviewsFinished);
  EXPECT_TRUE(batch->m_pStatusLabel->text().endsWith(german ? QStringLiteral(" - Übersprungene Dateien: 2")
                                                            : QStringLiteral(" - Skipped files: 2")))
      << batch->m_pStatusLabel->text().toStdString();
  // The size and the least size, and the decoder's reason, stand in the
  // language too.
  ASSERT_EQ(batch->m_SkippedFiles.size(), 2);
  // The order of the list is not that of the file names: c.png, turned down for its size, comes
  // before the unreadable b.jpg.
  EXPECT_EQ(batch->m_SkippedFiles[0],
            german ? QStringLiteral("Übersprungen, Bild zu klein: c.png hat 64 × 48 Pixel, die Stapelverarbeitung "
                                    "braucht mindestens 500 × 500")
                   : QStringLiteral("Skipped, picture too small: c.png has 64 × 48 pixels, batch processing needs "
                                    "at least 500 × 500"));
  EXPECT_TRUE(batch->m_SkippedFiles[1].startsWith(german ? QStringLiteral("Übersprungen, Datei nicht lesbar: b.jpg: ")
                                                         : QStringLiteral("Skipped, the file cannot be read: b.jpg: ")));
  EXPECT_TRUE(batch->m_SkippedFiles[1].contains(german ? QStringLiteral("JPEG-Datei endet vorzeitig")
                                                       : QStringLiteral("Premature end of JPEG file")))
      << batch->m_SkippedFiles[1].toStdString();
  // Catches a decoder message passed on in English next to the German one.
  if (german) {
    EXPECT_FALSE(batch->m_SkippedFiles[1].contains(QStringLiteral("Premature")));
  }
  EXPECT_EQ(batch->m_pStatusLabel->toolTip(), batch->m_SkippedFiles.join(QLatin1Char('\n')));
  const QString skippedPath = folder + QStringLiteral("/batch_window_skipped_%1.png").arg(locale);
  EXPECT_TRUE(batch->grab().save(skippedPath)) << skippedPath.toStdString();
  // On Linux, /proc is a kernel file system in which not even root can create ordinary files, so
  // the refusal does not depend on the user running the test.
  batch->m_pTargetPathLineEdit->setText(QStringLiteral("/proc"));
  QString refusal;
  // Registered before startClicked(), which opens the box. If no message box appears, refusal
  // stays empty and the comparison below fails.
  MainWindowTest::AnswerNextModal([&](QWidget *box) {
    if (auto *message = qobject_cast<QMessageBox *>(box)) refusal = message->text();
    const QString path = folder + QStringLiteral("/batch_target_refused_%1.png").arg(locale);
    EXPECT_TRUE(box->grab().save(path)) << path.toStdString();
  });
  batch->startClicked();
  EXPECT_EQ(refusal, german ? QStringLiteral("In den Zielordner kann nicht geschrieben werden. Bitte wählen Sie "
                                             "einen anderen Zielordner.")
                            : QStringLiteral("The results cannot be written into the target folder. Please choose "
                                             "another target folder."));
  // The refusal has to come before any processing thread is created.
  EXPECT_EQ(batch->m_pProcessThread, nullptr);

  // The summary at the end of a run, and the box of a save aimed at a
  // folder that is gone.
  SBatchRunReport report;
  // The report is filled by hand, so the summary can be checked without a batch run. The two names
  // in written give the "(2)" in the expected text.
  report.targetFolder = QStringLiteral("/home/anna/Bilder/HDR");
  report.written = {QStringLiteral("IMG_6101.jpg"), QStringLiteral("IMG_6104.jpg")};
  // The context is named explicitly because this text belongs to another class than the batch
  // window; batch->tr() would look it up under the wrong one.
  report.failedSeries = {QStringLiteral("IMG_6107: ") + QCoreApplication::translate(
                                                            "HDRBatchExposureWidget",
                                                            "Belichtungsreihe konnte nicht geladen werden.")};
  report.skippedFiles = {batch->tr("Übersprungen, Datei nicht lesbar: %1").arg(QStringLiteral("notes.jpg"))};
  report.fallbacks = {batch->tr("HDR-Preset „%1“ braucht eine Modelldatei; „%2“ wurde stattdessen verwendet.")
                          .arg(QStringLiteral("HDR Preset AI01 weich"), QStringLiteral("Durchschnitt"))};
  // The box comes back while still open, so it is read, grabbed and closed here without a modal
  // handler.
  QMessageBox *summary = ShowBatchRunSummary(batch, report);
  QTest::qWait(50);
  EXPECT_EQ(summary->text(), german ? QStringLiteral("Stapelverarbeitung abgeschlossen")
                                    : QStringLiteral("Batch processing finished"));
  EXPECT_TRUE(summary->informativeText().startsWith(
      german ? QStringLiteral("Geschrieben nach /home/anna/Bilder/HDR (2):\n  IMG_6101.jpg")
             : QStringLiteral("Written to /home/anna/Bilder/HDR (2):\n  IMG_6101.jpg")))
      << summary->informativeText().toStdString();
  const QString summaryPath = folder + QStringLiteral("/batch_summary_%1.png").arg(locale);
  EXPECT_TRUE(summary->grab().save(summaryPath)) << summaryPath.toStdString();
  summary->close();
  QString failedSave;
  MainWindowTest::AnswerNextModal([&](QWidget *box) {
    if (auto *message = qobject_cast<QMessageBox *>(box)) failedSave = message->text();
    const QString path = folder + QStringLiteral("/save_folder_gone_%1.png").arg(locale);
    EXPECT_TRUE(box->grab().save(path)) << path.toStdString();
  });
  // The folder "gone" is never created inside source, so the save has to be turned down.
  EXPECT_FALSE(ResultSaveUsable(window.get(), source.filePath(QStringLiteral("gone/stack.tiff"))));
  // The parentheses around the choice let arg() fill in the folder for both languages; without
  // them only the English text would get it.
  EXPECT_EQ(failedSave, (german ? QStringLiteral("Der Ordner %1 existiert nicht. Es wurde nichts gespeichert.")
                                : QStringLiteral("The folder %1 does not exist. Nothing was saved."))
                            .arg(QDir::toNativeSeparators(source.filePath(QStringLiteral("gone")))));
  // Takes the path out of the batch window before source deletes its folder at the end of the
  // body, as the window lives on until TearDown().
  batch->m_pSourcePathLineEdit->setText(QString());
  batch->hide();
}

// The values are both the locale in the translation file's name and the ending of the picture
// names, so the two runs do not overwrite each other's pictures. Any value other than "de_DE" is
// compared with the English texts.
INSTANTIATE_TEST_SUITE_P(Languages, FileMenuLook, ::testing::Values("de_DE", "en_GB"));

}  // namespace
