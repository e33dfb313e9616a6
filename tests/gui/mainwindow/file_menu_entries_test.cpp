// The File menu's entries for video frames, stacking, replacing the master
// image, the two batch runs and an exposure series made from the result:
// each entry sits in the menu and opens its window or first question, each
// refuses in filter plug-in mode with its own text, and the batch runs, the
// stacking and the video import work end to end from the menu.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include <unistd.h>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "model/exposure_series.h"
#include "model/loading_options.h"
#include "modules/batch/batch_window.h"
#include "services/helper_services.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

class FileMenuEntries : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    MP_UI_SetRawDevelopOnLoad(0);
    HDRMainWindow::s_bBatchInfoBox = true;
    HDRMainWindow::s_bReplaceWarning = true;
    HDRMainWindow::s_bVideoWarning = true;
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("laststackingoptions.ini"));
    SetImageFileDialog([this](QWidget *, const QString &caption, const QString &, const QString &, const QString &,
                              bool) {
      fileDialogCaptions << caption;
      SImageFileChoice choice;
      choice.files = chosenFiles;
      return choice;
    });
    SetResultFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    });
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    SetResultFileDialog(nullptr);
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("laststackingoptions.ini"));
    HDRMainWindow::s_bBatchInfoBox = true;
    HDRMainWindow::s_bReplaceWarning = true;
    HDRMainWindow::s_bVideoWarning = true;
    MP_UI_SetRawDevelopOnLoad(1);
    ProjectFixture::TearDown();
  }

  // Clicks the File menu's entry of `action`; fails when the menu lacks it
  // or it is disabled.
  void click(QAction *action) {
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(window->fileMenu->actions().contains(action)) << action->text().toStdString();
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    action->trigger();
  }

  // The batch window once it is the modal dialog, or null.
  static HDRBatchWindow *batchWindow(QWidget *dialog) { return qobject_cast<HDRBatchWindow *>(dialog); }

  // Clicks `action` and runs `act` on the batch window once it shows (act
  // may wait for the scan and the run); the window is closed afterwards.
  void withBatchWindow(QAction *action, const std::function<void(HDRBatchWindow *)> &act) {
    bool reached = false;
    MainWindowTest::AnswerNextModal([&](QWidget *dialog) {
      HDRBatchWindow *batch = batchWindow(dialog);
      if (batch == nullptr) return;
      reached = true;
      act(batch);
    });
    click(action);
    EXPECT_TRUE(reached);
  }

  // Lets events run until `done` holds or `ms` have passed.
  static bool waitFor(const std::function<bool()> &done, int ms = 300000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (done()) return true;
    }
    return false;
  }

  // Two brackets of three camera JPEGs an hour apart (a*, b*) and one
  // single picture of another size taken later (d_single.jpg).
  void writeBatchFolder(const QString &folder) {
    const char *names[] = {"a", "b"};
    const char *dates[] = {"2026:05:17 10:00:00", "2026:05:17 11:00:00"};
    for (int i = 0; i < 2; ++i) {
      TestSupport::SeriesRequest request;
      request.width = 520;
      request.height = 500;
      if (i == 1) {
        request.rampLowStops = 4.0;
        request.rampHighStops = -4.0;
      }
      request.count = 3;
      request.evStep = 1.0;
      request.seed = static_cast<uint32_t>(20 + i);
      TestSupport::CameraExif camera;
      camera.dateTaken = dates[i];
      ASSERT_EQ(TestSupport::WriteCameraBracket(request, folder, camera, QString::fromLatin1(names[i])).size(), 3);
    }
    TestSupport::SeriesRequest single;
    single.width = 560;
    single.height = 500;
    single.count = 3;
    single.evStep = 0.5;
    single.seed = 40;
    TestSupport::CameraExif camera;
    camera.dateTaken = "2026:05:17 15:00:00";
    const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(single);
    ASSERT_TRUE(TestSupport::WriteCameraJpeg(rendered.exposures[1], folder + "/d_single.jpg", 1.0 / 60.0, camera));
  }

  // Every file of a folder with its size, time and contents.
  static QStringList folderState(const QString &folder) {
    QStringList state;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                            QDir::Name)) {
      QFile file(info.filePath());
      QByteArray hash;
      if (file.open(QIODevice::ReadOnly)) hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
      state << QStringLiteral("%1 %2 %3 %4")
                   .arg(info.fileName())
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch())
                   .arg(QString::fromLatin1(hash.toHex()));
    }
    return state;
  }

  // Fills in the batch window's folders and format, waits for the list and
  // runs it; `beforeStart` may act on the complete list first.
  bool runBatch(HDRBatchWindow *batch, const QString &extension,
                const std::function<void(HDRBatchWindow *)> &beforeStart = {}) {
    const int format = batch->m_pFormatComboBox->findData(extension);
    EXPECT_GE(format, 0) << extension.toStdString();
    batch->m_pFormatComboBox->setCurrentIndex(format);
    batch->m_pTargetPathLineEdit->setText(target.path());
    batch->m_pSourcePathLineEdit->setText(source.path());
    if (!waitFor([batch] { return !batch->m_bLoading && batch->m_bPreviewsFinished; })) return false;
    seriesListed = static_cast<int>(batch->m_SeriesWidgets.size());
    if (beforeStart) beforeStart(batch);
    batch->startClicked();
    const bool ended = waitFor([batch] { return batch->m_pProcessThread == nullptr && !batch->m_bStartRequested; });
    // The summary the run left on screen: headline and text.
    if (auto *box = qobject_cast<QMessageBox *>(batch->m_pRunSummary.data())) {
      EXPECT_TRUE(box->isVisible());
      summaryText = box->text() + QLatin1Char('\n') + box->informativeText() + QLatin1Char('\n');
      box->close();
    }
    return ended;
  }

  QStringList postedTexts() const {
    QStringList texts;
    for (const ProjectTest::Posted &p : posted) texts << p.text;
    return texts;
  }

  QStringList chosenFiles, fileDialogCaptions, saveAnswers;
  QString summaryText;
  int seriesListed = 0;
  QTemporaryDir source{QDir::home().filePath(QStringLiteral("menu-batch-in-XXXXXX"))};
  QTemporaryDir target{QDir::home().filePath(QStringLiteral("menu-batch-out-XXXXXX"))};
};

}  // namespace

TEST_F(FileMenuEntries, EachEntryOpensItsWindowOrFirstQuestion) {
  // Replacing the master image and making a series from the result want a
  // result; the entries stay disabled until there is one.
  EXPECT_FALSE(window->loadReplaceImageAct->isEnabled());
  EXPECT_FALSE(window->createExposureSeriesAct->isEnabled());
  struct Row {
    const char *name;
    QAction *action;
    bool needsResult;
    // What the first dialog says (the window title for the batch window).
    const char *first;
  };
  const Row rows[] = {
      {"batch", window->batchProcessingAct, false, "Stapelverarbeitung Infobox Überschrift"},
      {"batch again: no information box", window->batchProcessingAct, false, "Stapelverarbeitung"},
      {"32-bit batch", window->batchProcessingHDR32Act, false, "Stapelverarbeitung"},
      {"stacking", window->loadAndStackImagesAct, false, "Bildsequenz stapeln"},
      {"video", window->loadVideoExposureLatitudeAct, false, "Video in Bildsequenz umwandeln"},
      {"replace", window->loadReplaceImageAct, true, "Aktuelles Bild ersetzen"},
      {"exposure series", window->createExposureSeriesAct, true, "Belichtungsreihe erzeugen"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    if (row.needsResult) {
      if (window->m_pCurrentSeries == nullptr) AddSeries();
      ASSERT_TRUE(row.action->isEnabled());
    }
    int browserMode = -1, hdr32Mode = -1;
    bool processingShown = false;
    const QList<MainWindowTest::ModalRecord> dialogs = RunRecordingModals(
        [&] { click(row.action); },
        [&](QWidget *dialog) {
          if (HDRBatchWindow *batch = batchWindow(dialog)) {
            browserMode = batch->m_bBrowserMode;
            hdr32Mode = batch->m_bHDR32Mode;
            processingShown = batch->m_pProcessingGroupBox->isVisible();
          }
          // Every question is left through its cancel or no button where it has one.
          ClickButton(QStringLiteral("Abbrechen"))(dialog);
          ClickButton(QStringLiteral("Nein"))(dialog);
        });
    ASSERT_FALSE(dialogs.isEmpty());
    const QString first = dialogs[0].text.isEmpty() ? dialogs[0].title : dialogs[0].text;
    EXPECT_EQ(first, QString::fromUtf8(row.first));
    if (row.action == window->batchProcessingAct || row.action == window->batchProcessingHDR32Act) {
      // The batch window in its processing mode, its processing group shown.
      ASSERT_NE(batchWindow(dialogs.last().dialog), nullptr);
      EXPECT_EQ(browserMode, 0);
      EXPECT_EQ(hdr32Mode, row.action == window->batchProcessingHDR32Act ? 1 : 0);
      EXPECT_TRUE(processingShown);
    }
    // Nothing chosen: nothing is loaded.
    if (!row.needsResult) {
      EXPECT_EQ(window->m_pCurrentSeries, nullptr);
    }
  }
  EXPECT_FALSE(HDRMainWindow::s_bBatchInfoBox);
}

TEST_F(FileMenuEntries, InFilterPluginModeEachEntryRefusesWithItsOwnText) {
  window->m_sModeText = QStringLiteral("FILTER");
  const struct {
    QAction *action;
    int kind;
  } rows[] = {
      {window->batchProcessingAct, 2},      {window->batchProcessingHDR32Act, 2},
      {window->loadAndStackImagesAct, 1},   {window->loadVideoExposureLatitudeAct, 1},
      {window->loadReplaceImageAct, 1},
  };
  AddSeries();
  for (const auto &row : rows) {
    SCOPED_TRACE(row.action->text().toStdString());
    const QList<MainWindowTest::ModalRecord> dialogs = RunRecordingModals([&] { click(row.action); });
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, HDRMainWindow::pluginModeText(row.kind));
  }
  // The refusal comes before the first-call box, which is still to come.
  EXPECT_TRUE(HDRMainWindow::s_bBatchInfoBox);
  EXPECT_TRUE(fileDialogCaptions.isEmpty());
  window->m_sModeText.clear();
}

TEST_F(FileMenuEntries, TheBatchRunGroupsTheFolderAndWritesOneResultPerSeriesInTheChosenFormat) {
  writeBatchFolder(source.path());
  HDRMainWindow::s_bBatchInfoBox = false;
  struct Case {
    QAction *action;
    const char *extension;
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type;
  };
  const Case cases[] = {{window->batchProcessingAct, ".tiff", FIF_TIFF, FIT_RGB16},
                        {window->batchProcessingHDR32Act, ".exr", FIF_EXR, FIT_RGBF}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.extension);
    QDir(target.path()).removeRecursively();
    QDir().mkpath(target.path());
    bool ran = false;
    withBatchWindow(c.action, [&](HDRBatchWindow *batch) { ran = runBatch(batch, QString::fromLatin1(c.extension)); });
    ASSERT_TRUE(ran);
    // Two brackets and the single picture.
    EXPECT_EQ(seriesListed, 3);
    const QStringList written = QDir(target.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), 3) << written.join(QLatin1Char(' ')).toStdString();
    const char *prefixes[] = {"a", "b", "d_single"};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(written[i].toStdString());
      EXPECT_TRUE(written[i].startsWith(QLatin1String(prefixes[i])));
      EXPECT_TRUE(written[i].endsWith(QLatin1String(c.extension)));
      FIBITMAP *result = FreeImage_Load(c.format, QFile::encodeName(target.filePath(written[i])).constData(), 0);
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(FreeImage_GetImageType(result), c.type);
      // Full size; the alignment may crop a few edge pixels of a bracket.
      EXPECT_NEAR(static_cast<double>(FreeImage_GetWidth(result)), i == 2 ? 560.0 : 520.0, 8.0);
      EXPECT_NEAR(static_cast<double>(FreeImage_GetHeight(result)), 500.0, 8.0);
      FreeImage_Unload(result);
    }
    // Nothing chosen to open: an empty new project afterwards.
    EXPECT_EQ(window->m_pCurrentSeries, nullptr);
  }
}

TEST_F(FileMenuEntries, ABadFolderIsReportedFileByFileAndLeftAsItWas) {
  writeBatchFolder(source.path());
  // A damaged JPEG, a picture of a third size on its own and an empty file.
  QFile damaged(source.filePath(QStringLiteral("c_damaged.jpg")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("\xFF\xD8\xFF\xE0 not a picture");
  damaged.close();
  QFile empty(source.filePath(QStringLiteral("c_empty.jpg")));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  TestSupport::SeriesRequest lone;
  lone.width = 640;
  lone.height = 520;
  lone.count = 3;
  lone.seed = 50;
  TestSupport::CameraExif camera;
  camera.dateTaken = "2026:05:17 16:00:00";
  ASSERT_TRUE(TestSupport::WriteCameraJpeg(TestSupport::RenderSeries(lone).exposures[1],
                                           source.filePath(QStringLiteral("e_lone.jpg")), 1.0 / 60.0, camera));
  HDRMainWindow::s_bBatchInfoBox = false;

  // A target folder the results cannot go into is refused before anything runs.
  QString refusal;
  bool refusedBeforeRun = false;
  withBatchWindow(window->batchProcessingAct, [&](HDRBatchWindow *batch) {
    batch->m_pTargetPathLineEdit->setText(QStringLiteral("/proc"));
    batch->m_pSourcePathLineEdit->setText(source.path());
    if (!waitFor([batch] { return !batch->m_bLoading && batch->m_bPreviewsFinished; })) return;
    MainWindowTest::AnswerNextModal([&](QWidget *box) {
      if (auto *message = qobject_cast<QMessageBox *>(box))
        refusal = message->text() + QLatin1Char('|') + message->informativeText();
    });
    batch->startClicked();
    refusedBeforeRun = batch->m_pProcessThread == nullptr && !batch->m_bStartRequested;
  });
  EXPECT_TRUE(refusedBeforeRun);
  EXPECT_EQ(refusal, QStringLiteral("In den Zielordner kann nicht geschrieben werden. Bitte wählen Sie einen "
                                    "anderen Zielordner.|/proc"));

  // The real run: a file damaged after the scan is named too, and the run
  // goes on with every other series.
  posted.clear();
  QStringList sourceBefore;
  QString statusAfterScan;
  bool ran = false;
  withBatchWindow(window->batchProcessingAct, [&](HDRBatchWindow *batch) {
    ran = runBatch(batch, QStringLiteral(".jpg"), [&](HDRBatchWindow *listed) {
      statusAfterScan = listed->m_pStatusLabel->text();
      // The last frame of bracket b breaks between the scan and the run.
      QFile late(source.filePath(QStringLiteral("b2.jpg")));
      ASSERT_TRUE(late.open(QIODevice::WriteOnly | QIODevice::Truncate));
      late.write("gone");
      late.close();
      sourceBefore = folderState(source.path());
    });
  });
  ASSERT_TRUE(ran);
  EXPECT_TRUE(statusAfterScan.endsWith(QStringLiteral(" - Übersprungene Dateien: 2")))
      << statusAfterScan.toStdString();
  const QStringList texts = postedTexts();
  // The scan's lines say why, in the words of the file check or the decoder.
  const auto skippedWithReason = [&](const QString &name) {
    const QString start = QStringLiteral("Übersprungen, Datei nicht lesbar: %1: ").arg(name);
    for (const QString &text : texts)
      if (text.startsWith(start) && text.size() > start.size()) return text;
    return QString();
  };
  const QString damagedLine = skippedWithReason(QStringLiteral("c_damaged.jpg"));
  const QString emptyLine = skippedWithReason(QStringLiteral("c_empty.jpg"));
  EXPECT_FALSE(damagedLine.isEmpty()) << texts.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(emptyLine.isEmpty());
  // The file that broke before the run is named with the load's cause.
  QStringList lateLines;
  for (const QString &text : texts)
    if (text.startsWith(QStringLiteral("Übersprungen: b2.jpg: "))) lateLines << text;
  ASSERT_EQ(lateLines.size(), 1) << texts.join(QLatin1Char('\n')).toStdString();
  const QString lateLine = lateLines[0];
  EXPECT_FALSE(lateLine.endsWith(QStringLiteral("nicht in die Belichtungsreihe übernommen"))) << lateLine.toStdString();
  // The two brackets (one a frame short), the single picture and the lone
  // frame of its own size are all written.
  const QStringList written = QDir(target.path()).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(written.size(), 4) << written.join(QLatin1Char(' ')).toStdString();
  // The source folder is exactly as it was when the run started.
  EXPECT_EQ(folderState(source.path()), sourceBefore);
  // The run ends with its summary on screen (the progress window and its
  // log are gone): every file written by name, and every file left out
  // with its reason.
  ASSERT_FALSE(summaryText.isEmpty());
  EXPECT_TRUE(summaryText.startsWith(QStringLiteral("Stapelverarbeitung abgeschlossen\nGeschrieben nach %1 (4):")
                                         .arg(QDir::toNativeSeparators(target.path()))))
      << summaryText.toStdString();
  for (const QString &name : written) EXPECT_TRUE(summaryText.contains(QStringLiteral("\n  ") + name + '\n')) << name.toStdString();
  EXPECT_TRUE(summaryText.contains(QStringLiteral("Übersprungene Dateien (3):")));
  for (const QString &line : {damagedLine, emptyLine, lateLine})
    EXPECT_TRUE(summaryText.contains(QStringLiteral("\n  ") + line)) << line.toStdString();
  EXPECT_FALSE(summaryText.contains(QStringLiteral("Nicht gespeicherte Belichtungsreihen")));
}

// The green levels of a 16-bit result as 8-bit levels: mean and spread.
struct LevelStats {
  int width = 0, height = 0;
  double mean = -1.0;
  double spread = 0.0;
};
LevelStats ResultLevels(const QString &path) {
  LevelStats stats;
  FIBITMAP *result = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
  if (result == nullptr || FreeImage_GetImageType(result) != FIT_RGB16) {
    if (result != nullptr) FreeImage_Unload(result);
    return stats;
  }
  const unsigned width = FreeImage_GetWidth(result), height = FreeImage_GetHeight(result);
  stats.width = static_cast<int>(width);
  stats.height = static_cast<int>(height);
  double sum = 0.0, squares = 0.0;
  for (unsigned y = 0; y < height; ++y) {
    const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(result, static_cast<int>(y)));
    for (unsigned x = 0; x < width; ++x) {
      const double level = row[x].green / 257.0;
      sum += level;
      squares += level * level;
    }
  }
  FreeImage_Unload(result);
  const double n = static_cast<double>(width) * height;
  stats.mean = sum / n;
  stats.spread = std::sqrt(std::max(0.0, squares / n - stats.mean * stats.mean));
  return stats;
}

// Small brackets through the batch window (-2, 0, +2 EV, exposure times in
// their EXIF). One at the batch's least size (500 x 500), and the same scene
// with only two of its frames, so that the master is the brightest or the
// darkest frame, are grouped, merged and written as sound pictures. A
// 600 x 400 bracket and one of 64 x 48, which the main window opens
// enlarged, are skipped: each line and the status line's tool tip give the
// picture's size and the least size the batch takes.
TEST_F(FileMenuEntries, SmallBracketsAreWrittenOrSkippedWithTheLeastSize) {
  HDRMainWindow::s_bBatchInfoBox = false;
  struct Case {
    const char *name;
    int width, height;
    int dropFrame;  // the frame left out (-1: none)
    bool written;
  };
  const Case cases[] = {{"500 x 500", 500, 500, -1, true},
                        {"two frames, -2 and 0 EV", 500, 500, 2, true},
                        {"two frames, 0 and +2 EV", 500, 500, 0, true},
                        {"600 x 400", 600, 400, -1, false},
                        {"64 x 48", 64, 48, -1, false}};
  LevelStats whole;  // the first case's: the whole bracket
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QDir(source.path()).removeRecursively();
    QDir().mkpath(source.path());
    QDir(target.path()).removeRecursively();
    QDir().mkpath(target.path());
    TestSupport::SeriesRequest request;
    request.width = c.width;
    request.height = c.height;
    request.count = 3;
    request.evStep = 2.0;
    request.seed = 61;
    const QStringList frames = TestSupport::WriteCameraBracket(request, source.path(), TestSupport::CameraExif(),
                                                               QStringLiteral("exp"));
    ASSERT_EQ(frames.size(), 3);
    if (c.dropFrame >= 0) {
      ASSERT_TRUE(QFile::remove(frames[c.dropFrame]));
    }
    QString status, toolTip;
    QStringList skipped;
    bool ran = false;
    const auto listed = [&](HDRBatchWindow *batch) {
      status = batch->m_pStatusLabel->text();
      toolTip = batch->m_pStatusLabel->toolTip();
      skipped = batch->m_SkippedFiles;
    };
    withBatchWindow(window->batchProcessingAct, [&](HDRBatchWindow *batch) {
      if (c.written) {
        ran = runBatch(batch, QStringLiteral(".tiff"), listed);
        return;
      }
      // Nothing to start: the scan's lines are all there is.
      batch->m_pSourcePathLineEdit->setText(source.path());
      ran = waitFor([batch] { return !batch->m_bLoading && batch->m_bPreviewsFinished; });
      seriesListed = static_cast<int>(batch->m_SeriesWidgets.size());
      listed(batch);
      batch->m_pSourcePathLineEdit->setText(QString());
    });
    ASSERT_TRUE(ran);
    const QStringList written = QDir(target.path()).entryList(QDir::Files, QDir::Name);
    if (c.written) {
      EXPECT_EQ(seriesListed, 1);
      EXPECT_TRUE(skipped.isEmpty()) << skipped.join(QLatin1Char('\n')).toStdString();
      ASSERT_EQ(written.size(), 1) << written.join(QLatin1Char(' ')).toStdString();
      // Full size (the alignment may crop a few edge pixels), neither blank
      // nor flat; a bracket without its darkest or brightest frame lies
      // within a few stops' worth of levels of the whole bracket's picture
      // (measured: 158, 141 and 182 levels, spread 74 to 82).
      const LevelStats levels = ResultLevels(target.filePath(written[0]));
      EXPECT_NEAR(levels.width, c.width, 8);
      EXPECT_NEAR(levels.height, c.height, 8);
      EXPECT_GT(levels.mean, 60.0);
      EXPECT_LT(levels.mean, 200.0);
      EXPECT_GT(levels.spread, 50.0);
      if (whole.mean < 0.0) whole = levels;
      EXPECT_NEAR(levels.mean, whole.mean, 30.0);
      continue;
    }
    EXPECT_EQ(seriesListed, 0);
    EXPECT_TRUE(written.isEmpty());
    // Listed from the last file to the first; each line names its file.
    QStringList lines;
    for (int i = 2; i >= 0; --i)
      lines << QStringLiteral("Übersprungen, Bild zu klein: exp%1.jpg hat %2 × %3 Pixel, die Stapelverarbeitung "
                              "braucht mindestens 500 × 500")
                   .arg(i)
                   .arg(c.width)
                   .arg(c.height);
    EXPECT_EQ(skipped, lines);
    EXPECT_EQ(status, QStringLiteral("Alle 3 Bilddateien wurden übersprungen. ") + lines[0] +
                          QStringLiteral(" (alle Gründe im Tooltip)"));
    EXPECT_EQ(toolTip, lines.join(QLatin1Char('\n')));
  }
}

// Every file the scan leaves out beside a sound bracket says why, on its
// line and in the status line's tool tip: a text file named .jpg, an empty
// file, a picture of a pixel type the batch does not convert, one too small
// for the batch, a black one, and (for a user who is not root) one the
// program may not read.
TEST_F(FileMenuEntries, EveryFileTheScanSkipsNamesItsCause) {
  TestSupport::SeriesRequest request;
  request.width = 520;
  request.height = 500;
  request.seed = 62;
  ASSERT_EQ(TestSupport::WriteCameraBracket(request, source.path(), TestSupport::CameraExif(), QStringLiteral("a"))
                .size(),
            3);
  QFile notes(source.filePath(QStringLiteral("n_notes.jpg")));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("bread, milk, a new lens cap\n");
  notes.close();
  QFile empty(source.filePath(QStringLiteral("m_empty.png")));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  ASSERT_TRUE(TestSupport::WriteDoubleTiff(source.filePath(QStringLiteral("k_double.tif")), 520, 500));
  ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("j_tiny.png")), 64, 48, 120));
  ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("i_black.png")), 520, 500, 0));
  // Listed from the last name to the first; the notes' cause is the file
  // check's own words.
  QStringList expected{QStringLiteral("Übersprungen, Datei nicht lesbar: n_notes.jpg: "),
                       QStringLiteral("Übersprungen, Datei nicht lesbar: m_empty.png: Datei ist leer"),
                       QStringLiteral("Übersprungen, Pixelformat nicht unterstützt: k_double.tif (64 Bit je Pixel)"),
                       QStringLiteral("Übersprungen, Bild zu klein: j_tiny.png hat 64 × 48 Pixel, die "
                                      "Stapelverarbeitung braucht mindestens 500 × 500"),
                       QStringLiteral("Übersprungen, zu dunkel oder zu hell: i_black.png")};
  if (geteuid() != 0) {
    ASSERT_TRUE(TestSupport::WriteGreyPng(source.filePath(QStringLiteral("p_locked.png")), 520, 500, 120));
    ASSERT_TRUE(QFile::setPermissions(source.filePath(QStringLiteral("p_locked.png")), QFileDevice::WriteOwner));
    expected.prepend(
        QStringLiteral("Übersprungen, Datei nicht lesbar: p_locked.png: keine Berechtigung, die Datei zu lesen"));
  }
  HDRMainWindow::s_bBatchInfoBox = false;
  QString status, toolTip;
  QStringList skipped;
  withBatchWindow(window->batchProcessingAct, [&](HDRBatchWindow *batch) {
    batch->m_pSourcePathLineEdit->setText(source.path());
    ASSERT_TRUE(waitFor([batch] { return !batch->m_bLoading && batch->m_bPreviewsFinished; }));
    seriesListed = static_cast<int>(batch->m_SeriesWidgets.size());
    status = batch->m_pStatusLabel->text();
    toolTip = batch->m_pStatusLabel->toolTip();
    skipped = batch->m_SkippedFiles;
    batch->m_pSourcePathLineEdit->setText(QString());
  });
  EXPECT_EQ(seriesListed, 1);
  EXPECT_EQ(status, QStringLiteral("Belichtungsreihen anpassen oder Berechnung starten - Übersprungene Dateien: %1")
                        .arg(expected.size()));
  ASSERT_EQ(skipped.size(), expected.size()) << skipped.join(QLatin1Char('\n')).toStdString();
  for (qsizetype i = 0; i < skipped.size(); ++i) {
    SCOPED_TRACE(expected[i].toStdString());
    // The notes' line goes on with the cause after the name.
    if (expected[i].endsWith(QStringLiteral(": ")))
      EXPECT_TRUE(skipped[i].startsWith(expected[i]) && skipped[i].size() > expected[i].size() + 4)
          << skipped[i].toStdString();
    else
      EXPECT_EQ(skipped[i], expected[i]);
  }
  EXPECT_EQ(toolTip, skipped.join(QLatin1Char('\n')));
}

// The 32-bit batch with an "(AI)" HDR preset while its model file is
// missing: the operator panel merges with its stand-in, and the summary at
// the end names the preset and what was used instead (it said nothing the
// photographer could see). A run into a folder that is gone by then names
// every series that was not saved, and why.
TEST_F(FileMenuEntries, TheBatchSummaryNamesTheStandInAndTheSeriesThatFailed) {
  const QString programFolder = QDir::currentPath();
  QTemporaryDir noModels;
  ASSERT_TRUE(QDir::setCurrent(noModels.path()));
  for (int slot = 0; slot < MP_AI_SLOTS; ++slot) MP_UI_ReleaseAIBuffer(slot);
  window->LoadAllAIFilter();
  QDir::setCurrent(programFolder);
  writeBatchFolder(source.path());
  HDRMainWindow::s_bBatchInfoBox = false;
  const QString aiPreset = QCoreApplication::translate("HDROperatorDockWidget", "HDR Preset AI01 weich");
  bool ran = false;
  withBatchWindow(window->batchProcessingHDR32Act, [&](HDRBatchWindow *batch) {
    ran = runBatch(batch, QStringLiteral(".exr"), [&](HDRBatchWindow *listed) {
      const int entry = listed->m_pHDRPresetComboBox->findText(aiPreset);
      ASSERT_GE(entry, 0);
      listed->m_pHDRPresetComboBox->setCurrentIndex(entry);
      ASSERT_TRUE(waitFor([listed] { return listed->m_bPreviewsFinished; }));
      // The target folder goes away after the start was checked.
      QTimer::singleShot(0, [this] { QDir(target.path()).removeRecursively(); });
    });
  });
  ASSERT_TRUE(ran);
  const QString used = window->m_pHDROperatorDock->m_pHDRPresetComboBox->currentText();
  ASSERT_NE(used, aiPreset);
  EXPECT_TRUE(summaryText.contains(
      QStringLiteral("Ersetzt oder nicht angewendet (1):\n  HDR-Preset „%1“ braucht eine Modelldatei; „%2“ wurde "
                     "stattdessen verwendet.")
          .arg(aiPreset, used)))
      << summaryText.toStdString();
  EXPECT_TRUE(summaryText.contains(QStringLiteral("Es wurde keine Datei geschrieben.")));
  EXPECT_TRUE(summaryText.contains(QStringLiteral("Nicht gespeicherte Belichtungsreihen (3):")));
  EXPECT_TRUE(summaryText.contains(QStringLiteral("Dateifehler:"))) << summaryText.toStdString();
}

// "Bilder ersetzen" from the tone-mapping view: the merge takes the new
// master picture and the tone-mapped picture on screen is made anew at
// once, in that view (it stayed the old one until the merge view was
// opened). Opening the merge view and coming back shows the same picture.
TEST_F(FileMenuEntries, ReplacingTheMasterInTheToneMappingViewShowsTheNewPicture) {
  TestSupport::SeriesRequest request;
  request.width = 520;
  request.height = 500;
  request.count = 3;
  request.evStep = 1.0;
  request.seed = 20;
  const QStringList files = TestSupport::WriteCameraBracket(request, source.path());
  ASSERT_EQ(files.size(), 3);
  window->show();
  window->loadExposureLatitude(files, true);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  window->postProcessing();
  QTest::qWait(50);
  const auto shown = [this] { return window->m_pImagePreview->m_pPreviewLabel->grab().toImage(); };
  const QImage before = shown();
  ASSERT_FALSE(before.isNull());

  // The same view the other way round, brightened: another picture.
  request.rampLowStops = 4.0;
  request.rampHighStops = -4.0;
  const QString replacement = target.filePath(QStringLiteral("other.jpg"));
  ASSERT_TRUE(TestSupport::WriteCameraJpeg(TestSupport::RenderSeries(request).exposures[2], replacement, 1.0 / 30.0));
  chosenFiles = {replacement};
  RunRecordingModals([&] { click(window->loadReplaceImageAct); }, ClickButton(QStringLiteral("Akzeptieren")));
  QTest::qWait(50);
  EXPECT_TRUE(window->postProcessingAct->isChecked());
  const QImage after = shown();
  EXPECT_NE(after, before);

  window->editExposureLatitudeAct->trigger();
  QTest::qWait(50);
  window->postProcessing();
  QTest::qWait(50);
  EXPECT_EQ(shown(), after);
}

TEST_F(FileMenuEntries, StackingFromTheMenuStacksTheSequenceAndOpensTheResult) {
  chosenFiles = QStringList{scratch(QStringLiteral("frame0.png")), scratch(QStringLiteral("frame1.png")),
                            scratch(QStringLiteral("frame2.png"))};
  ASSERT_TRUE(TestSupport::WriteGreyPng(chosenFiles[0], 60, 40, 20));
  ASSERT_TRUE(TestSupport::WriteGreyPng(chosenFiles[1], 60, 40, 30));
  ASSERT_TRUE(TestSupport::WriteGreyPng(chosenFiles[2], 60, 40, 40));
  const QString stacked = scratch(QStringLiteral("stacked.tiff"));
  saveAnswers = {stacked};
  QStringList asked;
  RunRecordingModals([&] { click(window->loadAndStackImagesAct); },
                     [&](QWidget *dialog) {
                       auto *box = qobject_cast<QMessageBox *>(dialog);
                       if (box == nullptr) return;
                       asked << box->text();
                       if (box->text() == QStringLiteral("Bildsequenz stapeln"))
                         ClickButton(QStringLiteral("Biasframes"))(box);
                       else if (box->text() == QStringLiteral("Wollen Sie das gestapelte Ergebnisbild einladen?"))
                         ClickButton(QStringLiteral("Ja"))(box);
                       else
                         ClickButton(QStringLiteral("Nein"))(box);
                     });
  EXPECT_TRUE(asked.contains(QStringLiteral("Wollen Sie das gestapelte Ergebnisbild einladen?")))
      << asked.join(QLatin1Char('|')).toStdString();
  // The mean of the three frames, opened as the new picture.
  FIBITMAP *saved = FreeImage_Load(FIF_TIFF, QFile::encodeName(stacked).constData(), 0);
  ASSERT_NE(saved, nullptr);
  const auto *pixel = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(saved, 0));
  EXPECT_EQ(pixel->green, 30 * 256);
  FreeImage_Unload(saved);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  ASSERT_NE(window->m_pCurrentSeries->MasterExposure, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->MasterExposure->GetFilePath(), stacked);
}

TEST_F(FileMenuEntries, VideoFramesFromTheMenuOpenAsASeries) {
  const QString converter = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (converter.isEmpty()) GTEST_SKIP() << "the ffmpeg program is not installed; the video import needs it";
  const QString clip = scratch(QStringLiteral("walk.mp4"));
  QProcess ffmpeg;
  ffmpeg.start(converter, {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25",
                           "-frames:v", "30", "-pix_fmt", "yuv420p", clip});
  ASSERT_TRUE(ffmpeg.waitForFinished(60000));
  ASSERT_EQ(ffmpeg.exitCode(), 0);
  chosenFiles = QStringList{clip};
  const QStringList answers{"Akzeptieren", "ohne Bildvorbereitung", "PNG", "Jedes 10-te Bild"};
  QStringList seen;
  RunRecordingModals([&] { click(window->loadVideoExposureLatitudeAct); },
                     [&](QWidget *dialog) {
                       auto *box = qobject_cast<QMessageBox *>(dialog);
                       if (box == nullptr || !box->isVisible()) return;
                       seen << box->text();
                       if (seen.size() <= answers.size()) ClickButton(answers[seen.size() - 1])(dialog);
                     });
  EXPECT_EQ(seen, (QStringList{"Video in Bildsequenz umwandeln", "Bildvorbereitung anzeigen", "Bildformat wählen",
                               "Bildsequenz aus Video direkt einladen?"}));
  // 30 frames beside the video; every tenth opens.
  EXPECT_EQ(QDir(scratch(QStringLiteral("walk_mp4_png"))).entryList({"*.png"}, QDir::Files).size(), 30);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  int frames = 0;
  for (const CExposure *e : window->m_pCurrentSeries->Exposures)
    if (!e->Synthetic) ++frames;
  EXPECT_EQ(frames, 3);
}
