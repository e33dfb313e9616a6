// Saving the result image from the main window: the remembered format, the
// preview-mode question and the full-size recompute, the send-to road, the
// crop window's scaling, the point of interest, the 32-bit source, writes
// from a worker thread; the auxiliary savers; and the series geometry and
// crop commands.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/framework/framework_alloc.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/windows/progress_window.h"
#include "gui/panels/assistants/optimizer_trends.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"
#include "model/crop_data.h"
#include "modules/crop/crop_window.h"
#include "model/exposure_series.h"
#include "model/result_writer.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/global_options.h"
#include "services/helper_services.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

struct DialogCall {
  QString caption, start, filters, selected;
};

class SaveResultTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QFile::remove(Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini"));
    CGlobalOptions::instance()->previewMode.store(false);
    MP_UI_SetPreviewScalingFactor(1.0f);
  }
  void TearDown() override {
    if (window) window->m_pCurrentPostProcessing = nullptr;
    CPostProcessing::ReleaseBuffers();
    SetResultFileDialog(nullptr);
    SetCropWindowRun(nullptr);
    CGlobalOptions::instance()->previewMode.store(true);
    MP_UI_SetPreviewScalingFactor(1.0f);
    ProjectFixture::TearDown();
  }
  // The next file dialogs answer these paths in turn (empty: cancelled).
  void AnswerDialogs(QStringList paths) {
    answers = paths;
    SetResultFileDialog([this](QWidget *, const QString &caption, const QString &start, const QString &filters,
                               const QString &selected) {
      dialogs.push_back({caption, start, filters, selected});
      return answers.isEmpty() ? QString() : answers.takeFirst();
    });
  }
  QString lastSavedFormatKey() const {
    return QSettings(Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat)
        .value(QStringLiteral("lastSavedFormat"))
        .toString();
  }
  static QSize imageSize(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    if (b == nullptr) return QSize();
    const QSize size(static_cast<int>(FreeImage_GetWidth(b)), static_cast<int>(FreeImage_GetHeight(b)));
    FreeImage_Unload(b);
    return size;
  }
  // A post-processing result of that size from a current stack.
  void usePostProcessingResult(int width, int height) {
    std::vector<unsigned short> post(static_cast<size_t>(width) * height * 3, 0x4000);
    ASSERT_TRUE(CPostProcessing::SetSourceImage(post.data(), width, height, width, height, false));
    window->m_pCurrentPostProcessing = &stack;
  }
  void enterPreviewMode() {
    CGlobalOptions::instance()->previewMode.store(true);
    MP_UI_SetPreviewScalingFactor(0.25f);
  }

  QStringList answers;
  std::vector<DialogCall> dialogs;
  CPostProcessing stack;
};

TEST_F(SaveResultTest, TheDialogPreselectsTheLastSavedFormat) {
  CExposureSeries *series = AddSeries();
  AnswerDialogs({scratch("a.jpg"), scratch("b.tif32"), scratch("c.tif"), scratch("d.bmp"), QString()});
  for (int i = 0; i < 5; ++i) window->saveResultImage();
  ASSERT_EQ(dialogs.size(), 5u);
  EXPECT_EQ(dialogs[0].selected, QStringLiteral("Jpeg 8-Bit (*.jpg)"));  // nothing saved yet
  EXPECT_EQ(dialogs[0].caption, QStringLiteral("Ergebnisbild speichern"));
  EXPECT_EQ(dialogs[0].filters, window->m_sResultFilter);
  EXPECT_EQ(dialogs[1].selected, QStringLiteral("Jpeg 8-Bit (*.jpg)"));
  EXPECT_EQ(dialogs[2].selected, QStringLiteral("TIFF 32-Bit (*.tif32 *.tif)"));
  EXPECT_EQ(dialogs[3].selected, QStringLiteral("TIF 8-Bit (*.tif)"));
  // An extension outside the list stores nothing.
  EXPECT_EQ(dialogs[4].selected, QStringLiteral("TIF 8-Bit (*.tif)"));
  EXPECT_EQ(lastSavedFormatKey(), QStringLiteral("0"));
  // The start path: the remembered folder and the series' name.
  EXPECT_EQ(dialogs[1].start, dir.path() + QStringLiteral("/") + series->GetResultFileName(30, true));
  EXPECT_TRUE(QFileInfo::exists(scratch("a.jpg")));
  EXPECT_TRUE(QFileInfo::exists(scratch("b.tif")));
  EXPECT_FALSE(QFileInfo::exists(scratch("b.tif32")));
  EXPECT_EQ(imageSize(scratch("c.tif")), QSize(500, 500));
  EXPECT_FALSE(QFileInfo::exists(scratch("d.bmp")));
  EXPECT_FALSE(errors().filter(scratch("d.bmp")).isEmpty());
  bool success = false;
  for (const ProjectTest::Posted &p : posted) success |= p.key == 4 && p.text == QStringLiteral("Speichern erfolgreich");
  EXPECT_TRUE(success);
}

TEST_F(SaveResultTest, AResultsFolderWinsAndIsNotRemembered) {
  AddSeries();
  window->setLastDialogPath(scratch("x"), QStringLiteral("lastDialogPath"), true);
  QDir(dir.path()).mkdir(QStringLiteral("results"));
  g_pOptionsWindow->m_pPathLineEdits[3]->setText(scratch("results"));
  AnswerDialogs({scratch("elsewhere.jpg")});
  window->saveResultImage();
  g_pOptionsWindow->m_pPathLineEdits[3]->clear();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(dialogs[0].start.startsWith(scratch("results") + QStringLiteral("/")));
  EXPECT_EQ(window->getLastDialogPath(QStringLiteral("lastDialogPath")), dir.path());
}

TEST_F(SaveResultTest, PreviewModeAsksAndYesWritesTheFullSize) {
  AddSeries();
  enterPreviewMode();
  AnswerDialogs({scratch("small.tiff"), scratch("full.tiff")});
  // "Nein" first: the full-size merge of this small series would make its
  // preview as large as the full size.
  auto no = RunRecordingModals([&] { window->saveResultImage(); }, ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(no.size(), 1);
  EXPECT_EQ(no[0].text, QStringLiteral("Preview-Modus! Neu berechnen?"));
  EXPECT_EQ(no[0].title, QStringLiteral("Warnung"));
  EXPECT_EQ(no[0].buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
  EXPECT_EQ(imageSize(scratch("small.tiff")), QSize(125, 125));
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());

  auto yes = RunRecordingModals([&] { window->saveResultImage(); }, ClickButton(QStringLiteral("Ja")));
  ASSERT_EQ(yes.size(), 1);
  EXPECT_EQ(imageSize(scratch("full.tiff")), QSize(500, 500));
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());  // back in preview mode
}

TEST_F(SaveResultTest, TheOptionSkipsTheQuestion) {
  AddSeries();
  enterPreviewMode();
  g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
  AnswerDialogs({scratch("auto.tiff")});
  auto boxes = RunRecordingModals([&] { window->saveResultImage(); });
  g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(false);
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_EQ(imageSize(scratch("auto.tiff")), QSize(500, 500));
}

TEST_F(SaveResultTest, SendToWritesWithoutDialogAndRemembersNothing) {
  AddSeries();
  enterPreviewMode();
  AnswerDialogs({});
  auto boxes = RunRecordingModals([&] { window->saveResultImage(scratch("sent.tif"), true); },
                                  ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].text, QStringLiteral("Preview-Modus! Neu berechnen für SendTo?"));
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(QFileInfo::exists(scratch("sent.tif")));
  EXPECT_FALSE(QFileInfo::exists(Helper::UserDataFolder() + QStringLiteral("lastsaveformat.ini")));
}

// The optimizer learns only from results that were really written: a
// cancelled dialog, a refused folder, a failed write or a failed send-to
// append nothing.
TEST_F(SaveResultTest, OptimizerTrendsAreLearnedOnlyFromWrittenResults) {
  AddSeries();
  const QString trends = OptimizerTrends::FilePath();
  QFile::remove(trends);
  HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
  ASSERT_NE(dock, nullptr);
  dock->setAllOptimizersOff();
  dock->m_OptimizerSteps[eOPT_GAMMA].button->setChecked(true);
  dock->m_OptimizerSteps[eOPT_GAMMA].offset = 0.25f;
  const auto records = [&trends] {
    return QSettings(trends, QSettings::IniFormat).value(QStringLiteral("Gamma/amount"), 0).toInt();
  };
  // A folder in the file's place: the folder is fine, the write fails.
  ASSERT_TRUE(QDir().mkpath(scratch("taken.jpg")));
  AnswerDialogs({QString(), scratch("no-such-folder/a.jpg"), scratch("b.bmp"), scratch("taken.jpg")});
  for (int i = 0; i < 4; ++i) {
    bool saved = true;
    RunRecordingModals([&] { saved = window->saveResultImage(QString(), false); }, ClickButton(QStringLiteral("Ok")));
    EXPECT_FALSE(saved) << i;
  }
  bool sent = true;
  RunRecordingModals([&] { sent = window->saveResultImage(scratch("no-such-folder/sent.tif"), true); },
                     ClickButton(QStringLiteral("Ok")));
  EXPECT_FALSE(sent);
  EXPECT_FALSE(QFileInfo::exists(trends));
  EXPECT_EQ(dock->m_OptimizerSteps[eOPT_GAMMA].trend, 0.0f);

  AnswerDialogs({scratch("kept.jpg")});
  EXPECT_TRUE(window->saveResultImage(QString(), false));
  EXPECT_EQ(records(), 1);
  EXPECT_TRUE(window->saveResultImage(scratch("sent.tif"), true));
  EXPECT_EQ(records(), 2);
  EXPECT_FLOAT_EQ(dock->m_OptimizerSteps[eOPT_GAMMA].trend, 0.25f);
  QFile::remove(trends);
}

TEST_F(SaveResultTest, ScalingInTheCropWindowSkipsTheQuestionAndSetsTheSize) {
  AddSeries();
  enterPreviewMode();
  window->postProcessing();
  window->updateDockWidgets(3);
  g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
  int cropRuns = 0;
  SetCropWindowRun([&](SCropResult &result, int mode) {
    ++cropRuns;
    EXPECT_EQ(mode, 0);
    result.status = 0;
    result.data.scaleUsed = true;
    result.data.targetWidth = 50;
    result.data.targetHeight = 40;
  });
  usePostProcessingResult(500, 500);
  AnswerDialogs({scratch("scaled.jpg")});
  auto boxes = RunRecordingModals([&] { window->saveResultImage(); });
  g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(false);
  EXPECT_EQ(cropRuns, 1);
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_EQ(imageSize(scratch("scaled.jpg")), QSize(50, 40));

  // A crop window that is not accepted saves nothing.
  g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
  SetCropWindowRun([](SCropResult &result, int) { result.status = 1; });
  const int before = window->m_pPresetsDockWidget->restartPreviewsCalls;
  window->saveResultImage();
  g_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(false);
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(window->m_pPresetsDockWidget->restartPreviewsCalls, before + 1);
}

TEST_F(SaveResultTest, ThePointOfInterestIsOffWhileSavingAndOnAgainAfterwards) {
  AddSeries();
  window->updateDockWidgets(3);
  usePostProcessingResult(500, 500);
  HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDockWidget;
  panel->switchPointOfInterestOn(false);
  ASSERT_TRUE(panel->m_pPOIOnSaveRemoveButton->isChecked());
  QList<bool> switched;  // the switch's states, in order
  QObject::connect(panel->m_pPOIButton, &QAbstractButton::toggled, [&switched](bool on) { switched << on; });
  AnswerDialogs({scratch("poi.jpg")});
  window->saveResultImage();
  EXPECT_TRUE(panel->m_pPOIButton->isChecked());
  EXPECT_EQ(switched, (QList<bool>{false, true}));
  int on = 0;
  float x = 0.0f, y = 0.0f, size = 0.0f;
  MP_UI_GetPositionPicker(&on, &x, &y, &size);
  EXPECT_EQ(on, 1);
  EXPECT_TRUE(QFileInfo::exists(scratch("poi.jpg")));
}

TEST_F(SaveResultTest, SavingSwitchesTheLuminanceMapOffForGood) {
  AddSeries();
  window->show();
  GUI::CPushButton *button = window->m_pImagePreview->m_pLuminanceMapButton;
  // Saved or cancelled: the map is off before the dialog shows and stays off.
  for (const QString &answer : {scratch("map.jpg"), QString()}) {
    SCOPED_TRACE(answer.isEmpty() ? "cancelled" : "saved");
    if (!button->isChecked()) button->click();
    ASSERT_TRUE(button->isChecked());
    bool offAtTheDialog = false;
    SetResultFileDialog([&](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      offAtTheDialog = !button->isChecked();
      return answer;
    });
    window->saveResultImage();
    EXPECT_TRUE(offAtTheDialog);
    EXPECT_FALSE(button->isChecked());
  }
  EXPECT_TRUE(QFileInfo::exists(scratch("map.jpg")));
}

TEST_F(SaveResultTest, ThirtyTwoBitsComeFromTheFusionInTheHdrViewOnly) {
  AddSeries();
  AnswerDialogs({scratch("hdr.tif32"), scratch("post.tif32")});
  ::testing::internal::CaptureStdout();
  window->saveResultImage();
  const std::string hdrLog = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(hdrLog.find("--> 32bit image from HDR fusion"), std::string::npos);

  window->updateDockWidgets(3);
  usePostProcessingResult(500, 500);
  ::testing::internal::CaptureStdout();
  window->saveResultImage();
  const std::string postLog = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(postLog.find("from HDR fusion"), std::string::npos);
  EXPECT_NE(postLog.find("--> 32bit image from 16bit image"), std::string::npos);
  EXPECT_EQ(imageSize(scratch("hdr.tif")), QSize(500, 500));
  EXPECT_EQ(imageSize(scratch("post.tif")), QSize(500, 500));
}

// ---- the type chosen in the dialog, refused folders, stopping ----

// Every filter of the save dialog with what it must write: the extension on
// disk, FreeImage's format and the pixel type and depth read back.
struct ChosenType {
  const char *filter;
  const char *diskExtension;
  FREE_IMAGE_FORMAT format;
  FREE_IMAGE_TYPE type;
  unsigned bitsPerPixel;
};
constexpr ChosenType kChosenTypes[] = {
    {"TIF 8-Bit (*.tif)", ".tif", FIF_TIFF, FIT_BITMAP, 24},
    {"Jpeg 8-Bit (*.jpg)", ".jpg", FIF_JPEG, FIT_BITMAP, 24},
    {"Webp 8-Bit (*.webp)", ".webp", FIF_WEBP, FIT_BITMAP, 24},
    {"TIFF 16-Bit (*.tiff)", ".tiff", FIF_TIFF, FIT_RGB16, 48},
    {"PNG 16-Bit (*.png)", ".png", FIF_PNG, FIT_RGB16, 48},
    {"PPM 16-Bit (*.ppm)", ".ppm", FIF_PPMRAW, FIT_RGB16, 48},
    {"Jpeg 16-Bit (*.jp2)", ".jp2", FIF_JP2, FIT_RGB16, 48},
    {"Radiance RGBE (*.hdr)", ".hdr", FIF_HDR, FIT_RGBF, 96},
    {"Open EXR (*.exr)", ".exr", FIF_EXR, FIT_RGBF, 96},
    {"TIFF 32-Bit (*.tif32 *.tif)", ".tif", FIF_TIFF, FIT_RGBF, 96},
    {"Portable Floatmap 32-Bit (*.pfm)", ".pfm", FIF_PFM, FIT_RGBF, 96},
};

class SaveResultTypeTest : public SaveResultTest {
 protected:
  // The next dialog answers `typed` with `filter` left chosen.
  void ChooseInDialog(const QString &filter, const QString &typed) {
    SetResultFileDialog(
        [this, filter, typed](QWidget *, const QString &, const QString &, const QString &, QString *selected) {
          dialogs.push_back({QString(), QString(), QString(), *selected});
          *selected = filter;
          return typed;
        });
  }
  static QStringList Entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
};

// "TIFF 16-Bit" with "name.tif" typed once wrote an 8-bit TIFF, and the
// 32-bit TIFF filter with "hdr.tif" typed 8 bits too: the HDR data was lost
// without a word. Now the filter decides, whatever the name ends in: the
// same type, another format's extension, the 32-bit TIFF's own ".tif32" (on
// disk ".tif", as the writer stores it), no extension or an unknown one
// (kept, the filter's added).
TEST_F(SaveResultTypeTest, TheFilterChosenDecidesFormatAndDepthWhateverIsTyped) {
  AddSeries(3, 96, 64);
  const QStringList filters = window->m_sResultFilter.split(QStringLiteral(";;"));
  ASSERT_EQ(filters.size(), static_cast<qsizetype>(std::size(kChosenTypes)));
  int folderIndex = 0;
  for (const ChosenType &chosen : kChosenTypes) {
    ASSERT_TRUE(filters.contains(QLatin1String(chosen.filter))) << chosen.filter;
    const QString foreign = QLatin1String(chosen.diskExtension) == QLatin1String(".jpg") ? QStringLiteral(".png")
                                                                                         : QStringLiteral(".jpg");
    for (const QString &typed : {QStringLiteral(".tif"), QStringLiteral(".tiff"), QStringLiteral(".tif32"), QString(),
                                 foreign, QStringLiteral(".v2")}) {
      SCOPED_TRACE(QStringLiteral("%1 with \"shot%2\"").arg(QLatin1String(chosen.filter), typed).toStdString());
      const QString folder = scratch(QStringLiteral("case%1").arg(folderIndex++));
      ASSERT_TRUE(QDir().mkpath(folder));
      ChooseInDialog(QLatin1String(chosen.filter), folder + QStringLiteral("/shot") + typed);
      ASSERT_TRUE(window->saveResultImage(QString(), false));
      const QString expected =
          QStringLiteral("shot") + (typed == QLatin1String(".v2") ? typed : QString()) + chosen.diskExtension;
      ASSERT_EQ(Entries(folder), QStringList{expected});  // nothing else, no temporary file
      const QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + expected);
      if (chosen.format == FIF_PPMRAW) {
        // FreeImage names every portable-anymap file by its first plug-in
        // (PBM); the header tells: binary colour "P6" with 16-bit samples.
        QFile file(folder + QLatin1Char('/') + expected);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> header = file.read(64).simplified().split(' ');
        ASSERT_GE(header.size(), 4);
        EXPECT_EQ(header[0], QByteArray("P6"));
        EXPECT_EQ(header[3].left(5), QByteArray("65535"));
      } else {
        EXPECT_EQ(FreeImage_GetFileType(name.constData(), 0), chosen.format);
      }
      FIBITMAP *b = FreeImage_Load(chosen.format, name.constData(), 0);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(FreeImage_GetImageType(b), chosen.type);
      EXPECT_EQ(FreeImage_GetBPP(b), chosen.bitsPerPixel);
      EXPECT_EQ(FreeImage_GetWidth(b), 96u);
      FreeImage_Unload(b);
    }
  }
  // The remembered format is the one written: the last save was a 32-bit
  // PFM, so the next dialog preselects it.
  ChooseInDialog(QStringLiteral("Jpeg 8-Bit (*.jpg)"), QString());
  EXPECT_FALSE(window->saveResultImage(QString(), false));
  EXPECT_EQ(dialogs.back().selected, QStringLiteral("Portable Floatmap 32-Bit (*.pfm)"));
}

// The name to write for a name typed: dots in folders, upper case, a
// trailing dot, a hidden file's name, picture extensions the writer has no
// row for, and filters that say nothing.
TEST(ResultPathForFilter, TheFiltersFirstExtensionEndsTheName) {
  const struct {
    const char *typed, *filter, *written;
  } cases[] = {
      {"/a.b/shot", "Open EXR (*.exr)", "/a.b/shot.exr"},
      {"/x/shot.jpeg", "Jpeg 8-Bit (*.jpg)", "/x/shot.jpg"},
      {"/x/shot.", "PNG 16-Bit (*.png)", "/x/shot.png"},
      {"/x/.hidden", "PNG 16-Bit (*.png)", "/x/.hidden.png"},
      {"/x/HDR.TIF", "TIFF 32-Bit (*.tif32 *.tif)", "/x/HDR.tif32"},
      {"/x/shot.TIFF", "TIFF 16-Bit (*.tiff)", "/x/shot.TIFF"},
      {"/x/shot.pn8", "PNG 16-Bit (*.png)", "/x/shot.png"},
      {"/x/shot.jpg", "", "/x/shot.jpg"},
      {"/x/shot.jpg", "All files", "/x/shot.jpg"},
      {"", "Open EXR (*.exr)", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " / " + c.filter);
    EXPECT_EQ(ResultPathForFilter(QString::fromUtf8(c.typed), QString::fromUtf8(c.filter)), QString::fromUtf8(c.written));
  }
}

// A bracket whose pictures differ in size cannot be merged pixel by pixel:
// the 32-bit save through the window's own writer names the picture as an
// error, writes no file (not even a temporary one) and says it failed.
TEST_F(SaveResultTypeTest, A32BitSaveOfPicturesOfDifferentSizesIsRefusedWithAMessage) {
  CExposureSeries *series = AddSeries(3, 96, 64);
  // The first picture is half the bracket's size (its buffers stay larger).
  CExposure *odd = series->Exposures.first();
  odd->Width = 48;
  odd->Height = 32;
  odd->WidthPrev = 12;
  odd->HeightPrev = 8;
  const QString folder = scratch(QStringLiteral("refused"));
  ASSERT_TRUE(QDir().mkpath(folder));
  posted.clear();
  ChooseInDialog(QStringLiteral("Open EXR (*.exr)"), folder + QStringLiteral("/bracket.exr"));
  bool saved = true;
  // The error reaches the progress window, not a box of its own.
  const auto boxes = RunRecordingModals([&] { saved = window->saveResultImage(QString(), false); },
                                        ClickButton(QStringLiteral("Ok")));
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_FALSE(saved);
  const QStringList shown = errors();
  ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
  for (const char *part : {"shot0.tif", "48 x 32", "96 x 64"})
    EXPECT_TRUE(shown.first().contains(QLatin1String(part))) << part << ": " << shown.first().toStdString();
  EXPECT_EQ(Entries(folder), QStringList());
}

// The dialog asked about replacing the name typed; a file of the name
// written instead is replaced only after asking, and the status line says
// which name was written.
TEST_F(SaveResultTypeTest, AnotherFileOfTheNameWrittenIsReplacedOnlyAfterAsking) {
  AddSeries(3, 96, 64);
  QFile old(scratch("shot.tiff"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("kept");
  old.close();
  ChooseInDialog(QStringLiteral("TIFF 16-Bit (*.tiff)"), scratch("shot.tif"));
  bool saved = true;
  auto boxes = RunRecordingModals([&] { saved = window->saveResultImage(QString(), false); }, ClickButton(QStringLiteral("Nein")));
  EXPECT_FALSE(saved);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].text, scratch("shot.tiff") + QStringLiteral(" existiert bereits. Ersetzen?"));
  EXPECT_EQ(boxes[0].buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("kept"));
  old.close();
  EXPECT_FALSE(QFileInfo::exists(scratch("shot.tif")));

  ChooseInDialog(QStringLiteral("TIFF 16-Bit (*.tiff)"), scratch("shot.tif"));
  boxes = RunRecordingModals([&] { saved = window->saveResultImage(QString(), false); }, ClickButton(QStringLiteral("Ja")));
  EXPECT_TRUE(saved);
  EXPECT_EQ(boxes.size(), 1);
  EXPECT_EQ(imageSize(scratch("shot.tiff")), QSize(96, 64));
  EXPECT_EQ(window->m_pImagePreview->statusMessage(),
            QStringLiteral("Gespeichert als shot.tiff: der im Dialog gewählte Dateityp."));
  if (qEnvironmentVariableIsSet("LMV_RENDER_DIR"))
    window->m_pImagePreview->grab().save(qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/save_adjusted.png"));
}

// A folder that cannot take the file is refused before the question about
// the full-size recompute, so nothing is computed for a save that must fail:
// a read-only folder (the kernel's /sys, read-only even for root), on the
// dialog road and on the send-to road.
TEST_F(SaveResultTest, AReadOnlyFolderIsRefusedBeforeTheFullSizeRecompute) {
  CExposureSeries *series = AddSeries();
  enterPreviewMode();
  const int previewWidth = series->WidthPrev;
  struct Case {
    const char *name;
    std::function<bool()> save;
  };
  AnswerDialogs({QStringLiteral("/sys/lumivane.tiff")});
  const Case cases[] = {
      {"dialog", [&] { return window->saveResultImage(QString(), false); }},
      {"send-to", [&] { return window->saveResultImage(QStringLiteral("/sys/lumivane.jpg"), true); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    bool saved = true;
    const auto boxes = RunRecordingModals([&] { saved = c.save(); }, [](QWidget *box) {
      if (qEnvironmentVariableIsSet("LMV_RENDER_DIR"))
        box->grab().save(qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/save_refused.png"));
      ClickButton(QStringLiteral("Ok"))(box);
    });
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.size(), 1);  // the refusal, no "Preview-Modus!" question
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("In den Ordner /sys kann nicht geschrieben werden. Es wurde nichts gespeichert."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Warnung"));
    EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
    EXPECT_EQ(series->WidthPrev, previewWidth);
    EXPECT_TRUE(posted.empty());
  }
  EXPECT_TRUE(lastSavedFormatKey().isEmpty());  // no format remembered for a save that was refused
}

// Esc during the full-size recompute of a save stops it: no file, no
// temporary file, preview mode as before with a preview-sized result, the
// status line says so; the next save runs to the end.
TEST_F(SaveResultTest, EscStopsTheFullSizeRecomputeAndNothingIsWritten) {
  CExposureSeries *series = AddSeries();
  enterPreviewMode();
  g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
  const QString folder = scratch("out");
  ASSERT_TRUE(QDir().mkpath(folder));
  AnswerDialogs({folder + QStringLiteral("/full.tiff")});
  // Pressed while the merge runs: the timer fires at its first look for input.
  QTimer::singleShot(0, window.get(), [this] {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &esc);
  });
  const bool saved = window->saveResultImage(QString(), false);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  EXPECT_EQ(MP_UI_GetAbort(), 0);
  EXPECT_EQ(window->m_pImagePreview->statusMessage(),
            QStringLiteral("Speichern abgebrochen: es wurde keine Datei geschrieben."));
  // The merge itself stopped, and the view has a result of the preview size.
  bool mergeStopped = false;
  for (const ProjectTest::Posted &p : posted)
    mergeStopped |= p.text == QStringLiteral("HDR-Berechnung abgebrochen: das HDR-Bild bleibt unverändert.");
  EXPECT_TRUE(mergeStopped);
  int width = 0, height = 0;
  EXPECT_NE(window->getCurrentImage(width, height), nullptr);
  EXPECT_EQ(QSize(width, height), QSize(series->WidthPrev, series->HeightPrev));

  AnswerDialogs({folder + QStringLiteral("/full.tiff")});
  EXPECT_TRUE(window->saveResultImage(QString(), false));
  g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(false);
  EXPECT_EQ(imageSize(folder + QStringLiteral("/full.tiff")), QSize(500, 500));
}

// The progress window of the recompute has a stop button, and a click on it
// gets through while the merge holds every other input back.
TEST_F(SaveResultTest, TheProgressWindowsStopButtonStopsTheRecompute) {
  AddSeries();
  enterPreviewMode();
  HDRProgressWindow::installAsProgressWindow();
  g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
  const QString folder = scratch("out");
  ASSERT_TRUE(QDir().mkpath(folder));
  AnswerDialogs({folder + QStringLiteral("/full.jpg")});
  bool stopShown = false;
  QTimer::singleShot(0, window.get(), [&] {
    for (QWidget *top : QApplication::topLevelWidgets()) {
      auto *progress = qobject_cast<HDRProgressWindow *>(top);
      if (progress == nullptr) continue;
      QPushButton *stop = progress->stopButton();
      stopShown = stop->isEnabled() && !stop->isHidden();
      if (qEnvironmentVariableIsSet("LMV_RENDER_DIR"))
        progress->grab().save(qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/save_progress_stop.png"));
      const QPointF at(stop->width() / 2.0, stop->height() / 2.0);
      QMouseEvent press(QEvent::MouseButtonPress, at, stop->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(stop, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, at, stop->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QCoreApplication::sendEvent(stop, &release);
    }
  });
  const bool saved = window->saveResultImage(QString(), false);
  g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(false);
  EXPECT_TRUE(stopShown);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  EXPECT_EQ(MP_UI_GetAbort(), 0);
}

TEST_F(SaveResultTest, AWorkerThreadWritesWithTheValuesCopiedOnTheGuiThread) {
  std::vector<unsigned short> image(static_cast<size_t>(64) * 64 * 3);
  unsigned seed = 7;
  for (auto &v : image) v = static_cast<unsigned short>((seed = seed * 1103515245u + 12345u) >> 8);
  g_pOptionsWindow->m_pFFjpgQualitySlider->setValue(20);
  window->resultWriteOptions();  // copied when the batch starts
  g_pOptionsWindow->m_pFFjpgQualitySlider->setValue(100);
  bool ok = false;
  std::thread worker([&] {
    ok = window->writeResultImage(scratch("batch.jpg"), image.data(), 100, false, nullptr, 64, 64, QString(), nullptr);
  });
  worker.join();
  EXPECT_TRUE(ok);
  ASSERT_TRUE(window->writeResultImage(scratch("gui.jpg"), image.data(), 100, false, nullptr, 64, 64, QString(),
                                       nullptr));
  g_pOptionsWindow->m_pFFjpgQualitySlider->setValue(95);
  // The worker used quality 20, not the slider's 100 of the moment.
  EXPECT_LT(QFileInfo(scratch("batch.jpg")).size() * 2, QFileInfo(scratch("gui.jpg")).size());
}

// The crop window's subtitle burnt into a saved JPEG through the main
// window's writer: white text in the bottom band of the grey picture, nothing
// in the top half.
TEST_F(SaveResultTest, ASubtitleIsBurntIntoTheBottomBandOfTheSavedImage) {
  const int w = 600, h = 400;
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3, 0x4000);
  SCropData crop;
  crop.text = QStringLiteral("Lumivane Abend");
  crop.subtitleSize = 2;
  crop.subtitlePosition = 1;
  ASSERT_TRUE(window->writeResultImage(scratch("subtitle.jpg"), image.data(), 100, false, nullptr, w, h, QString(),
                                       &crop));
  const QImage saved(scratch("subtitle.jpg"));
  ASSERT_EQ(saved.size(), QSize(w, h));
  auto brightIn = [&](int top, int bottom) {
    int bright = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < w; ++x) bright += qGray(saved.pixel(x, y)) > 200 ? 1 : 0;
    return bright;
  };
  EXPECT_EQ(brightIn(0, h / 2), 0);
  EXPECT_GT(brightIn(h * 3 / 4, h), 100);
  if (qEnvironmentVariableIsSet("LMV_RENDER_DIR"))
    saved.save(qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/subtitle_written.png"));
}

// A save into a folder that cannot take the file (missing, or a file in
// the folder's place, both with names beyond ASCII) is refused and tells
// why, leaves no file, and the result stays in memory for a save elsewhere.
TEST_F(SaveResultTest, AFailedSaveNamesTheCauseAndTheResultStaysForASaveElsewhere) {
  AddSeries();
  window->updateDockWidgets(3);
  usePostProcessingResult(500, 500);
  int width = 0, height = 0;
  const unsigned short *result = window->getCurrentImage(width, height);
  ASSERT_NE(result, nullptr);
  QFile blocker(scratch(QStringLiteral("Blöcke")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  struct Case {
    QString path;
    QString cause;
  };
  // Refused before anything is computed or written, with the reason.
  for (const Case &c : {Case{scratch(QStringLiteral("Fehlt ö/Ergebnis 東京.jpg")),
                             QStringLiteral("Der Ordner ") + scratch(QStringLiteral("Fehlt ö")) +
                                 QStringLiteral(" existiert nicht. Es wurde nichts gespeichert.")},
                        Case{scratch(QStringLiteral("Blöcke/Ergebnis.tiff")),
                             scratch(QStringLiteral("Blöcke")) +
                                 QStringLiteral(" ist kein Ordner. Es wurde nichts gespeichert.")}}) {
    SCOPED_TRACE(c.path.toStdString());
    posted.clear();
    AnswerDialogs({c.path});
    bool saved = true;
    const auto boxes = RunRecordingModals([&] { saved = window->saveResultImage(QString(), false); },
                                          ClickButton(QStringLiteral("Ok")));
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, c.cause);
    EXPECT_TRUE(posted.empty());  // no progress run was opened
    EXPECT_FALSE(QFileInfo::exists(c.path));
  }
  // Still in memory at its size, and the save elsewhere writes exactly it.
  int w = 0, h = 0;
  const unsigned short *kept = window->getCurrentImage(w, h);
  ASSERT_NE(kept, nullptr);
  ASSERT_EQ(QSize(w, h), QSize(width, height));
  const std::vector<unsigned short> inMemory(kept, kept + static_cast<size_t>(w) * h * 3);
  AnswerDialogs({scratch(QStringLiteral("Ergebnis ö.tiff"))});
  EXPECT_TRUE(window->saveResultImage(QString(), false));
  const QByteArray name = QFile::encodeName(scratch(QStringLiteral("Ergebnis ö.tiff")));
  FIBITMAP *saved = FreeImage_Load(FIF_TIFF, name.constData(), 0);
  ASSERT_NE(saved, nullptr);
  ASSERT_EQ(FreeImage_GetImageType(saved), FIT_RGB16);
  ASSERT_EQ(QSize(static_cast<int>(FreeImage_GetWidth(saved)), static_cast<int>(FreeImage_GetHeight(saved))),
            QSize(w, h));
  int differing = 0;
  for (int y = 0; y < h; ++y) {
    const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(saved, h - 1 - y));
    for (int x = 0; x < w; ++x) {
      const unsigned short *p = &inMemory[(static_cast<size_t>(y) * w + x) * 3];
      differing += row[x].red != p[0] || row[x].green != p[1] || row[x].blue != p[2];
    }
  }
  FreeImage_Unload(saved);
  EXPECT_EQ(differing, 0);
}

// ---- auxiliary savers ----

TEST_F(SaveResultTest, TextureSlotsAreCheckedAndEightBitsAreWidened) {
  AnswerDialogs({});
  EXPECT_EQ(window->saveTexture(QString(), 799), -10);
  EXPECT_EQ(window->saveTexture(QString(), 864), -10);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(window->saveTexture(QString(), 800), -8);  // dialog cancelled
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(dialogs[0].start.endsWith(QStringLiteral("/Texture_000")));
  EXPECT_EQ(dialogs[0].selected, QStringLiteral("Jpeg 8-Bit (*.jpg)"));

  MP_UI_AllocTexture(805, 4, 2, 3, 0);
  auto *data = static_cast<unsigned char *>(MP_UI_GetTextureData(805));
  for (int i = 0; i < 24; ++i) data[i] = 255;
  EXPECT_EQ(window->saveTexture(scratch("texture.tiff"), 805), 0);
  MP_UI_ReleaseTexture(805);
  const QByteArray name = QFile::encodeName(scratch("texture.tiff"));
  FIBITMAP *b = FreeImage_Load(FIF_TIFF, name.constData(), 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, 0))->red, 65280);
  FreeImage_Unload(b);
  EXPECT_EQ(window->saveTexture(scratch("empty.tiff"), 806), 0);  // empty slot: nothing written
  EXPECT_FALSE(QFileInfo::exists(scratch("empty.tiff")));
}

TEST_F(SaveResultTest, AMaskIsWhiteInAllThreeChannels) {
  std::vector<unsigned short> mask(static_cast<size_t>(6) * 4, 65535);
  mask[0] = 0;
  AnswerDialogs({scratch("mask.tif")});
  window->saveMask(6, 4, mask.data());
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].caption, QStringLiteral("Maske speichern"));
  EXPECT_EQ(dialogs[0].selected, QStringLiteral("TIFF 16-Bit (*.tiff)"));
  EXPECT_EQ(dialogs[0].filters, QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;Webp 8-Bit (*.webp);;TIFF "
                                               "16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
  const QByteArray name = QFile::encodeName(scratch("mask.tif"));
  FIBITMAP *b = FreeImage_Load(FIF_TIFF, name.constData(), 0);
  ASSERT_NE(b, nullptr);
  const BYTE *top = FreeImage_GetScanLine(b, 3);  // image row 0
  EXPECT_EQ(top[FI_RGBA_RED], 0);
  EXPECT_EQ(top[3 + FI_RGBA_RED], 255);
  EXPECT_EQ(top[3 + FI_RGBA_GREEN], 255);
  EXPECT_EQ(top[3 + FI_RGBA_BLUE], 255);
  FreeImage_Unload(b);
}

TEST_F(SaveResultTest, TheMaskDialogStartsInTheHandOverSourceFolder) {
  QDir(dir.path()).mkdir(QStringLiteral("results"));
  g_pOptionsWindow->m_pPathLineEdits[3]->setText(scratch("results"));
  window->m_sPluginSourcePath = scratch("handover");
  std::vector<unsigned short> mask(4, 1);
  AnswerDialogs({QString(), QString()});
  window->saveMask(2, 2, mask.data());
  window->m_sPluginSourcePath.clear();
  window->saveMask(2, 2, mask.data());
  g_pOptionsWindow->m_pPathLineEdits[3]->clear();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_TRUE(dialogs[0].start.startsWith(scratch("handover") + QStringLiteral("/"))) << dialogs[0].start.toStdString();
  EXPECT_TRUE(dialogs[0].start.endsWith(QStringLiteral("MyImage_mask")));
  EXPECT_TRUE(dialogs[1].start.startsWith(scratch("results") + QStringLiteral("/")));
}

TEST_F(SaveResultTest, TheComposingWarningReturnsUntilAccepted) {
  std::vector<unsigned short> image(static_cast<size_t>(8) * 8 * 3, 1000);
  AnswerDialogs({scratch("c1.jpg"), scratch("c2.jpg")});
  auto cancelled = RunRecordingModals([&] { EXPECT_EQ(window->saveComposingImage(QString(), image.data(), 8, 8), -99); },
                                      ClickButton(QStringLiteral("Abbrechen")));
  ASSERT_EQ(cancelled.size(), 1);
  EXPECT_EQ(cancelled[0].text, QStringLiteral("Composingbild speichern"));
  EXPECT_TRUE(dialogs.empty());
  auto accepted = RunRecordingModals([&] { EXPECT_EQ(window->saveComposingImage(QString(), image.data(), 8, 8), 0); },
                                     ClickButton(QStringLiteral("Akzeptieren")));
  EXPECT_EQ(accepted.size(), 1);
  auto again = RunRecordingModals([&] { EXPECT_EQ(window->saveComposingImage(QString(), image.data(), 8, 8), 0); });
  EXPECT_TRUE(again.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(scratch("c1.jpg")));
  EXPECT_TRUE(QFileInfo::exists(scratch("c2.jpg")));
  EXPECT_EQ(window->saveComposingImage(QString(), image.data(), 8, 8), -8);  // no more answers: cancelled
}

TEST_F(SaveResultTest, FailedWritesAndShortMemoryReachTheReturnCodes) {
  std::vector<unsigned short> image(static_cast<size_t>(8) * 8 * 3, 1000);
  window->m_bComposingWarning = false;
  const QString unwritable = scratch("missing-folder/c.jpg");
  EXPECT_EQ(window->saveComposingImage(unwritable, image.data(), 8, 8), HDRMainWindow::kSaveWriteFailed);
  EXPECT_EQ(window->saveComposingImage(scratch("c.bmp"), image.data(), 8, 8), HDRMainWindow::kSaveWriteFailed);

  MP_UI_AllocTexture(810, 4, 4, 3, 0);
  {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(4);
    MP_ArmFrameworkAllocFailure(0);
    EXPECT_EQ(window->saveTexture(scratch("t.jpg"), 810), -1);
    MP_ArmFrameworkAllocFailure(-1);
    ProgressFinish(&progress);
  }
  MP_UI_ReleaseTexture(810);
  EXPECT_FALSE(QFileInfo::exists(scratch("t.jpg")));
  EXPECT_TRUE(errors().contains(QStringLiteral("Nicht genug RAM zum Speichern verfügbar.")));

  // The mask saver's shortage is an error of its own progress run, and no file.
  std::vector<unsigned short> mask(16, 65535);
  AnswerDialogs({scratch("m.tiff")});
  posted.clear();
  MP_ArmFrameworkAllocFailure(0);
  window->saveMask(4, 4, mask.data());
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_FALSE(QFileInfo::exists(scratch("m.tiff")));
  EXPECT_EQ(errors(), QStringList{QStringLiteral("Nicht genug RAM zum Speichern verfügbar.")});
}

TEST_F(SaveResultTest, FocusPeakingMaskWithoutImageDoesNothing) {
  AnswerDialogs({scratch("fp.tif")});
  window->saveFocusPeakingMask(0, 10, nullptr);
  std::vector<unsigned short> image(30, 0);
  window->saveFocusPeakingMask(0, 10, image.data());
  EXPECT_TRUE(dialogs.empty());
  window->saveFocusPeakingMask(2, 5, image.data());
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].selected, QStringLiteral("TIF 8-Bit (*.tif)"));
  EXPECT_TRUE(dialogs[0].start.endsWith(QStringLiteral("/Focus Peaking Maske")));
  EXPECT_EQ(imageSize(scratch("fp.tif")), QSize(2, 5));
}

// ---- series geometry ----

std::vector<unsigned short> masterPixels(const CExposureSeries *s) {
  const CExposure *e = s->Exposures.at(0);
  return std::vector<unsigned short>(e->Image, e->Image + static_cast<size_t>(e->Width) * e->Height * 3);
}

TEST_F(SaveResultTest, TwoTurnsLeftAndTwoRightRestoreTheSeriesAndThePaintedMasks) {
  CExposureSeries *series = AddSeries(3, 520, 500);
  const auto before = masterPixels(series);
  // A painted standard mask with one marked pixel follows every turn.
  CSePa_MaskContainer *masks = window->m_pSelectivePainter->Masks();
  const CSePa_MaskDescription standard(CSePa_MaskDescription::eSTANDARD, 1);
  masks->tCreateMasks(QSize(520, 500));
  TSePa_MaskBuffer &mask = masks->GetMaskBuffer(standard);
  std::fill_n(mask.Pixels(), 520 * 500, static_cast<unsigned short>(0));
  mask.Pixels()[3] = 65535;
  mask.Param().bOccupied = true;
  mask.Param().bActive = true;
  const std::vector<unsigned short> painted(mask.Pixels(), mask.Pixels() + 520 * 500);
  window->RotateLeft();
  EXPECT_EQ(series->Width, 500);
  EXPECT_EQ(series->Height, 520);
  EXPECT_EQ(masks->Size(), QSize(500, 520));
  ASSERT_EQ(masks->GetMaskBuffer(standard).Size(), QSize(500, 520));
  // The effect record the post-processing run reads follows at once.
  const SSePa_EffectParams *params = window->m_pSelectivePainter->GetEffectParams();
  EXPECT_EQ(params->MaskWidth, 500);
  EXPECT_EQ(params->MaskHeight, 520u);
  EXPECT_EQ(params->StandardMask[1], masks->GetMaskBuffer(standard).Pixels());
  window->RotateLeft();
  window->RotateRight();
  window->RotateRight();
  EXPECT_EQ(series->Width, 520);
  EXPECT_EQ(series->Height, 500);
  EXPECT_EQ(masterPixels(series), before);
  TSePa_MaskBuffer &turned = masks->GetMaskBuffer(standard);
  ASSERT_EQ(turned.Size(), QSize(520, 500));
  EXPECT_EQ(std::vector<unsigned short>(turned.Pixels(), turned.Pixels() + 520 * 500), painted);
}

TEST_F(SaveResultTest, FilterPluginModeMirrorsButRefusesTurnsAndCrops) {
  CExposureSeries *series = AddSeries(3, 520, 500);
  window->setImportApplication(QStringLiteral("Host"), QStringLiteral("FILTER"));
  const auto before = masterPixels(series);
  auto refused = RunRecordingModals([&] {
    window->RotateLeft();
    window->OnImageCrop();
  });
  ASSERT_EQ(refused.size(), 2);
  for (const auto &r : refused)
    EXPECT_EQ(r.text, QStringLiteral("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt "
                                     "werden."));
  EXPECT_EQ(series->Width, 520);
  EXPECT_EQ(masterPixels(series), before);
  auto none = RunRecordingModals([&] { window->Mirror(); });
  EXPECT_TRUE(none.isEmpty());
  const auto mirrored = masterPixels(series);
  EXPECT_EQ(mirrored[0], before[519 * 3]);  // first pixel of row 0 was the last one
  window->setImportApplication(QString(), QString());
}

TEST_F(SaveResultTest, CropRectangleOfTheSeries) {
  qint32 x1 = -1, x2 = -1, y1 = -1, y2 = -1;
  SCropData data;
  EXPECT_EQ(window->CalcCropRectCoordsFromCropData(&data, &x1, &x2, &y1, &y2), -2);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, 500);
  EXPECT_EQ(y1, 0);
  EXPECT_EQ(y2, 500);

  // A 6000 x 4000 series: only its size is read.
  auto *big = new CExposureSeries();
  big->Width = 6000;
  big->Height = 4000;
  window->m_pCurrentSeries = big;
  data.bCropUsed = 1;
  data.left.value = 0.0f;
  data.right.value = 0.05f;  // 300 pixels
  data.top.value = 0.25f;
  data.bottom.value = 0.325f;  // 300 pixels
  EXPECT_EQ(window->CalcCropRectCoordsFromCropData(&data, &x1, &x2, &y1, &y2), -9);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(x2, 500);
  EXPECT_EQ(y2 - y1, 500);
  int w = 0, h = 0;
  data.right.value = 0.75f;
  data.left.value = 0.25f;
  data.top.value = 0.0f;
  data.bottom.value = 1.0f;
  data.aspect = 1.0f;
  window->cropSizeForSeries(data, &w, &h);
  EXPECT_EQ(w, 3000);
  EXPECT_EQ(h, 3000);
}

// The crop window's status line tells the crop in pixels of the series'
// full size, as the window computes it for the series.
TEST_F(SaveResultTest, TheCropWindowsStatusLineTellsTheCropOfTheSeriesFullSize) {
  AddSeries(3, 600, 400);
  CCropWindow *crop = window->m_pCropWindow;
  ASSERT_NE(crop, nullptr);
  QString status;
  QTimer::singleShot(0, crop, [&] {
    crop->SetAspect(CAspectRatio::eFREE);
    status = crop->StatusLabel()->text();
    crop->OnReject();
  });
  crop->Show(0);
  EXPECT_EQ(status, QStringLiteral("600 x 400  Pixel  (0.24 Megapixel)"));
}

// After a crop the preview-mode button is offered exactly while the preview
// is still smaller than the cropped picture.
TEST_F(SaveResultTest, AfterACropThePreviewModeButtonFollowsThePreviewScale) {
  const float previewSize = MP_UI_GetPreviewSize();
  MP_UI_SetPreviewSize(0.3f);
  struct Case {
    const char *name;
    float right, bottom;
    bool offered;
  };
  const Case cases[] = {{"cut to 500 x 500, below the preview size", 0.5f, 0.5f, false},
                        {"the whole 1000 x 1000", 1.0f, 1.0f, true}};
  HDRImagePreview *preview = window->m_pImagePreview;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CExposureSeries *old = window->m_pCurrentSeries;
    window->m_pCurrentSeries = nullptr;
    DeleteSeries(old);
    AddSeries(3, 1000, 1000);
    preview->setPreviewModeButtonVisible(!c.offered);
    SetCropWindowRun([&c](SCropResult &result, int) {
      result.status = 0;
      result.data.bCropUsed = 1;
      result.data.left.value = 0.0f;
      result.data.right.value = c.right;
      result.data.top.value = 0.0f;
      result.data.bottom.value = c.bottom;
    });
    window->OnImageCrop();
    ASSERT_EQ(window->m_pCurrentSeries->Width, static_cast<int>(1000 * c.right));
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor() < 1.0f, c.offered);
    EXPECT_EQ(!preview->m_pPreviewModeButton->isHidden(), c.offered);
    EXPECT_EQ(preview->m_pPreviewModeAction->isVisible(), c.offered);
  }
  MP_UI_SetPreviewSize(previewSize);
}

TEST_F(SaveResultTest, ASmallSourceCropIsWidenedAfterAWarning) {
  CExposureSeries *series = AddSeries(3, 800, 600);
  SetCropWindowRun([](SCropResult &result, int mode) {
    EXPECT_EQ(mode, 1);
    result.status = 0;
    result.data.bCropUsed = 1;
    result.data.left.value = 0.0f;
    result.data.right.value = 0.25f;
    result.data.top.value = 0.0f;
    result.data.bottom.value = 0.5f;
  });
  // The painter's masks are cut with the series.
  CSePa_MaskContainer *masks = window->m_pSelectivePainter->Masks();
  masks->tCreateMasks(QSize(800, 600));
  auto boxes = RunRecordingModals([&] { window->OnImageCrop(); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].text, QStringLiteral("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird "
                                          "anpasst"));
  EXPECT_EQ(series->Width, 500);
  EXPECT_EQ(series->Height, 500);
  EXPECT_EQ(masks->Size(), QSize(500, 500));
  EXPECT_EQ(window->m_pSelectivePainter->GetEffectParams()->MaskWidth, 500);
}

}  // namespace
