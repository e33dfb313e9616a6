// Series made from one picture and written out by the main window: the
// automatic series of a single image, the series made from the result with
// its three questions, the layered export for the external editor, and the
// synthetic-exposure and delete buttons of the exposure panel.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cmath>

#include "engine/core/settings.h"
#include "engine/framework/framework_alloc.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "kit/hdr_slider.h"
#include "kit/line_edit.h"
#include "model/exposure_series.h"
#include "model/image_io.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::ClickButton;
using MainWindowTest::ModalRecord;
using MainWindowTest::RunRecordingModals;

namespace {

// A 16-bit RGB TIFF of one grey value.
bool writeGreyTiff16(const QString &path, int width, int height, unsigned short value) {
  // The bitmap belongs to this function and is freed after saving, whether or not the save worked.
  // FreeImage counts scan lines from the bottom, which makes no difference for a single grey.
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
  if (bitmap == nullptr) return false;
  for (int y = 0; y < height; ++y) {
    auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
    for (int x = 0; x < width; ++x) line[x].red = line[x].green = line[x].blue = value;
  }
  const bool ok = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
  FreeImage_Unload(bitmap);
  return ok;
}

// The caller owns the bitmap and must unload it. An unreadable file gives null.
FIBITMAP *load(const QString &path) {
  return FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                        QFile::encodeName(path).constData(), 0);
}

// The middle pixel's red channel of a 16-bit RGB file.
int middleRed16(const QString &path) {
  // Returns -1 for a file that can't be loaded or isn't 16-bit RGB, so a check for at least 0 also
  // proves the format. A wrong-typed bitmap is still freed on that path.
  FIBITMAP *bitmap = load(path);
  if (bitmap == nullptr || FreeImage_GetImageType(bitmap) != FIT_RGB16) {
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
    return -1;
  }
  const auto *line = reinterpret_cast<const FIRGB16 *>(
      FreeImage_GetScanLine(bitmap, static_cast<int>(FreeImage_GetHeight(bitmap) / 2)));
  const int value = line[FreeImage_GetWidth(bitmap) / 2].red;
  FreeImage_Unload(bitmap);
  return value;
}

// Adds to the project fixture what these tests share: cleaning up the automatic series, a stub
// editor that records its arguments, and a runner that answers the question boxes in order.
// installStubEditor() has to run before editorArguments(), as it sets the output path that is
// polled.
class SyntheticSeriesTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    MP_UI_SetRawDevelopOnLoad(0);
  }
  void TearDown() override {
    // The hooks and switches reset here are global. The file dialog hooks may hold lambdas that
    // refer to locals of the finished test, and a failed ASSERT can leave a test before its own
    // reset, so they are cleared here too.
    SetResultFileDialog(nullptr);
    SetImageFileDialog(nullptr);
    MP_ArmFrameworkAllocFailure(-1);
    MP_UI_SetRawDevelopOnLoad(1);
    ProjectFixture::TearDown();
  }
  // Ends in a slash because file names are appended directly. The folder lies under the home
  // folder, so tests that need a clean start remove earlier automatic files themselves.
  QString dataFolder() const { return QDir::homePath() + QStringLiteral("/Lumivane 10/"); }
  QStringList automaticFiles() const {
    return QDir(dataFolder()).entryList({QStringLiteral("Automatic exposure*")}, QDir::Files, QDir::Name);
  }
  void removeAutomaticFiles() {
    for (const QString &name : automaticFiles()) QFile::remove(dataFolder() + name);
  }
  // A stand-in external editor that writes its arguments, one a line.
  void installStubEditor() {
    editorOutput = scratch(QStringLiteral("editor-args.txt"));
    const QString script = scratch(QStringLiteral("editor.sh"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script writes to a .tmp file and then renames it, so the polling reader never finds a
    // half-written list. Quoting "$@" keeps an argument with spaces on one line, and arg() fills
    // in all three uses of %1.
    file.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1.tmp\"\nmv \"%1.tmp\" "
                              "\"%1\"\n")
                   .arg(editorOutput)
                   .toUtf8());
    // Closing flushes the script before it gets its execute bit and is started.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    // The path goes into slot 0 and slot 0 is made current; the two have to agree for the export
    // to start the stub.
    window->m_pOptionsWindow->m_pExternalEditorLineEdits[0]->setText(script);
    window->m_pOptionsWindow->setExternalEditorIndex(0);
  }
  // The editor's arguments once it has written them (empty after 10 s).
  QStringList editorArguments() const {
    // The editor is a separate process that may finish after the export returns, so its output
    // file is polled every 20 ms.
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(editorOutput) && clock.elapsed() < 10000) QThread::msleep(20);
    QFile file(editorOutput);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Skipping empty parts drops the piece after the last newline, which would otherwise count as
    // an extra argument.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  // Runs createExposureSeries to `path`, answering the boxes in turn; gives
  // each box's informative text, or its title when it has none. (The boxes
  // follow each other at one address, so they are counted here rather than
  // by the recorder.)
  QStringList createSeries(const QString &path, const QStringList &answers, std::string *out = nullptr,
                           QStringList *buttons = nullptr) {
    QStringList seen;
    ::testing::internal::CaptureStdout();
    RunRecordingModals([&] { window->createExposureSeries(path); },
                       [&](QWidget *dialog) {
                         auto *box = qobject_cast<QMessageBox *>(dialog);
                         // Widgets that aren't message boxes, or aren't visible, are passed over
                         // so that they don't use up an answer.
                         if (box == nullptr || !box->isVisible()) return;
                         seen << (box->informativeText().isEmpty() ? box->windowTitle() : box->informativeText());
                         // Only the first box fills the list: once it holds texts, later boxes
                         // leave it alone. The caller has to pass in an empty list.
                         if (buttons != nullptr && buttons->isEmpty())
                           for (QAbstractButton *b : box->buttons()) *buttons << b->text();
                         // The box just added to seen takes the answer of the same position: box 2
                         // gets answers[1]. Boxes beyond the answers are recorded but not clicked
                         // here.
                         if (seen.size() <= answers.size()) ClickButton(answers[seen.size() - 1])(dialog);
                       });
    const std::string captured = ::testing::internal::GetCapturedStdout();
    if (out != nullptr) *out = captured;
    return seen;
  }
  QString editorOutput;
};

}  // namespace

TEST_F(SyntheticSeriesTest, AutomaticSeriesIsWrittenUnderItsOwnNamesAndLoadsAroundTheChosenFile) {
  // The counts below include every automatic file in the folder, so leftovers of an earlier run
  // would spoil them.
  removeAutomaticFiles();
  const QString source = scratch(QStringLiteral("lake.tif"));
  ASSERT_TRUE(writeGreyTiff16(source, 64, 48, 20000));
  window->m_pOptionsWindow->m_phdrsingleCreateSeriesCheckBox->setChecked(true);
  window->m_pOptionsWindow->m_phdrsingleCreateSeriesComboBox->setCurrentIndex(1);  // -2 .. 2 EV, 5 images
  window->loadExposureLatitude({source});
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  QStringList loaded;
  for (const CExposure *e : window->m_pCurrentSeries->Exposures) loaded << e->GetFilePath();
  EXPECT_EQ(loaded.size(), 5);
  EXPECT_TRUE(loaded.contains(source));

  // Five 16-bit TIFFs in the data folder; the file at 0 EV was replaced by
  // the chosen one.
  const QStringList files = automaticFiles();
  ASSERT_EQ(files.size(), 5);
  // The order is that of the sorted names, not of the exposure: the minus sign sorts before digits
  // and "-1.0" before "-2.0". Index 0 is therefore -1 EV, index 1 is -2 EV and index 2 is 0 EV.
  const char *evs[] = {" -1.0 EV.tiff", " -2.0 EV.tiff", " 0.0 EV.tiff", " 1.0 EV.tiff", " 2.0 EV.tiff"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(files[i].startsWith(QStringLiteral("Automatic exposure lake "))) << files[i].toStdString();
    EXPECT_TRUE(files[i].endsWith(QLatin1String(evs[i]))) << files[i].toStdString();
    EXPECT_GE(middleRed16(dataFolder() + files[i]), 0);
    // Index 2 is the 0 EV file, whose place in the loaded series the source picture takes.
    if (i != 2) {
      EXPECT_TRUE(loaded.contains(dataFolder() + files[i]));
    }
  }
  // Brighter with the EV.
  EXPECT_LT(middleRed16(dataFolder() + files[1]), middleRed16(dataFolder() + files[0]));
  EXPECT_LT(middleRed16(dataFolder() + files[3]), middleRed16(dataFolder() + files[4]));

  // A second series of the same picture writes files of its own and leaves
  // the first series' files as they were.
  QThread::msleep(5);
  // Five images over 2 EV either way, with 1 for the EV method; the gamma test passes 0. Ten files
  // afterwards, none of the new ones among those loaded, means the first series was not
  // overwritten.
  const QStringList second = window->createAutomaticExposures(source, 5, 2, 1);
  ASSERT_EQ(second.size(), 5);
  EXPECT_EQ(automaticFiles().size(), 10);
  for (const QString &path : second) EXPECT_FALSE(loaded.contains(path)) << path.toStdString();
  removeAutomaticFiles();
}

TEST_F(SyntheticSeriesTest, GammaSeriesMapsThroughTheTableAndUnreadableFilesGiveNothing) {
  removeAutomaticFiles();
  const QString source = scratch(QStringLiteral("grey.tif"));
  ASSERT_TRUE(writeGreyTiff16(source, 32, 16, 40000));
  ::testing::internal::CaptureStdout();
  const QStringList names = window->createAutomaticExposures(source, 3, 1, 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(names.size(), 3);
  EXPECT_NE(out.find("Creating Gamma: 2.000000"), std::string::npos) << out;
  EXPECT_NE(out.find("Creating Gamma: 0.939340"), std::string::npos) << out;
  EXPECT_NE(out.find("Creating Gamma: 0.500000"), std::string::npos) << out;
  // The same three gammas as in the log, in file order. The middle one is 0.93934 and not 1, so
  // the middle picture differs from the source too.
  const float gammas[3] = {2.0f, 0.93934f, 0.5f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The number is padded to two digits and starts at 0: _00, _01, _02.
    EXPECT_TRUE(names[i].endsWith(QStringLiteral("_%1.tiff").arg(i, 2, 10, QLatin1Char('0'))));
    // The grey is scaled to 0..1, raised to the gamma and scaled back. For 40000 and gamma 2 that
    // is 0.6104 squared, or 24414; gamma 0.5 gives 51199. Gammas above 1 darken and those below 1
    // brighten. The tolerance of 1 allows for rounding.
    const int expected = static_cast<int>(std::pow(40000.0f * (1.0f / 65535.0f), gammas[i]) * 65535.0f);
    EXPECT_NEAR(middleRed16(names[i]), expected, 1);
  }
  removeAutomaticFiles();

  const QString broken = scratch(QStringLiteral("broken.jpg"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  // A file with a picture's ending but no picture inside gives an empty list and leaves no partial
  // series behind.
  EXPECT_TRUE(window->createAutomaticExposures(broken, 5, 2, 1).isEmpty());
  EXPECT_TRUE(automaticFiles().isEmpty());
}

TEST_F(SyntheticSeriesTest, AnExifTurnedImageGivesTurnedExposures) {
  removeAutomaticFiles();
  const QString source = scratch(QStringLiteral("turned.jpg"));
  ASSERT_TRUE(TestSupport::WriteOrientedJpeg(source, 64, 48, 6));  // right side, top
  // With the orientation option on, the 64 x 48 picture has to come out turned, as 48 x 64.
  window->m_pRAWDevelopmentWindow->m_pOrientationCheckBox->setChecked(true);
  const QStringList names = window->createAutomaticExposures(source, 3, 1, 1);
  ASSERT_EQ(names.size(), 3);
  for (const QString &name : names) {
    FIBITMAP *bitmap = load(name);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 48u);
    EXPECT_EQ(FreeImage_GetHeight(bitmap), 64u);
    FreeImage_Unload(bitmap);
  }
  removeAutomaticFiles();
}

TEST_F(SyntheticSeriesTest, SeriesFromTheResultAsksThreeTimesAndCancellingAnyWritesNothing) {
  AddSeries(3, 60, 40);
  installStubEditor();
  HDRSlider *slider = window->m_pHDROperatorDock->m_pSigmoidSlider;
  // Moves the slider to a known value. Making the series may change operator settings and the
  // preview mode while it renders, so both are compared with their earlier values after each run.
  slider->setValueRel(0.3f);
  const bool previewMode = CGlobalOptions::instance()->previewMode.load();
  const QString path = scratch(QStringLiteral("R.tiff"));
  // Each list cancels one question later than the one before: at the number of images, at the
  // range, then at the method.
  const QStringList answers[] = {{"Abbrechen"}, {"Drei", "Abbrechen"}, {"Drei", "(-1 .. 0 EV .. +1)", "Abbrechen"}};
  for (const QStringList &a : answers) {
    SCOPED_TRACE(a.join(QLatin1Char('/')).toStdString());
    // As many boxes as answers means that cancelling ends the questions at once.
    EXPECT_EQ(createSeries(path, a).size(), a.size());
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("R_*")}).isEmpty());
    EXPECT_FLOAT_EQ(slider->valueRel(), 0.3f);
    EXPECT_EQ(CGlobalOptions::instance()->previewMode.load(), previewMode);
  }
  QStringList buttons;
  createSeries(path, {"Abbrechen"}, nullptr, &buttons);
  // Button order in a message box depends on the platform, so the texts are sorted before
  // comparing.
  std::sort(buttons.begin(), buttons.end());
  EXPECT_EQ(buttons, (QStringList{"Abbrechen", "Drei", "Elf", "Fünf", "Neun", "Sieben"}));

  // EV method over +-1 EV with three exposures, then "Ja".
  std::string out;
  // Three questions shape the series; the fourth asks whether to open it in the editor.
  const QStringList boxes = createSeries(path, {"Drei", "(-1 .. 0 EV .. +1)", "Belichtung (EV)", "Ja"}, &out);
  ASSERT_EQ(boxes.size(), 4);
  EXPECT_EQ(boxes[1], QStringLiteral("Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"));
  EXPECT_EQ(boxes[3], QStringLiteral("Automatisch öffnen"));
  EXPECT_NE(out.find("Creating EV: -1.0000"), std::string::npos) << out;
  EXPECT_NE(out.find("Creating EV: 0.0000"), std::string::npos) << out;
  EXPECT_NE(out.find("Creating EV: 1.0000"), std::string::npos) << out;
  // These files are numbered from 1, unlike the gamma files of the automatic series, which start
  // at _00.
  const QStringList expected = {scratch("R_01.tiff"), scratch("R_02.tiff"), scratch("R_03.tiff")};
  for (const QString &file : expected) EXPECT_GE(middleRed16(file), 0) << file.toStdString();
  EXPECT_LT(middleRed16(expected[0]), middleRed16(expected[2]));
  // One start of the editor receives all three files, in series order.
  EXPECT_EQ(editorArguments(), expected);
  EXPECT_FLOAT_EQ(slider->valueRel(), 0.3f);
  EXPECT_EQ(CGlobalOptions::instance()->previewMode.load(), previewMode);
}

TEST_F(SyntheticSeriesTest, SeriesFromTheResultWithoutWorkingMemoryReportsAndWritesNothing) {
  AddSeries(3, 60, 40);
  installStubEditor();
  // Makes framework allocations fail while the series is made. It is disarmed with -1 straight
  // after, before the checks, so that later work can allocate again.
  MP_ArmFrameworkAllocFailure(0);
  const QStringList boxes =
      createSeries(scratch(QStringLiteral("M.tiff")), {"Fünf", "(-2 .. 0 EV .. +2)", "Gamma Korrektur", "Ja"});
  MP_ArmFrameworkAllocFailure(-1);
  // The fourth answer, "Ja", stays unused: the failure comes after the method is chosen and before
  // the editor is offered.
  EXPECT_EQ(boxes.size(), 3);  // no question about the editor
  EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("M_*")}).isEmpty());
  EXPECT_TRUE(errors().join(QLatin1Char('|')).contains(QStringLiteral("nicht genug Arbeitsspeicher")))
      << errors().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(QFileInfo::exists(editorOutput));
}

TEST_F(SyntheticSeriesTest, LayeredExportWritesRgbaTiffsWithTheWeightsAsAlphaAndRefusesOtherEndings) {
  CExposureSeries *series = AddSeries(3, 40, 20);
  installStubEditor();
  // Fills the full maps and the preview maps, which are a quarter as wide and high (10 x 5 for 40
  // x 20), with the same weights. The expected alpha is then the same at each pixel and for either
  // map.
  for (CExposure *e : series->Exposures) {
    std::fill(e->WeightMap, e->WeightMap + 40 * 20, static_cast<unsigned short>(0x4000));
    std::fill(e->ManualWeightMap, e->ManualWeightMap + 40 * 20, static_cast<short>(0x1000));
    std::fill(e->WeightMapPrev, e->WeightMapPrev + 10 * 5, static_cast<unsigned short>(0x4000));
    std::fill(e->ManualWeightMapPrev, e->ManualWeightMapPrev + 10 * 5, static_cast<short>(0x1000));
  }
  // Another ending is refused before anything is written or started.
  QList<ModalRecord> boxes = RunRecordingModals([&] { window->exportExposureSeries(scratch("X.jpg")); });
  EXPECT_EQ(boxes.size(), 1);
  EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("X_*")}).isEmpty());
  // An editor started by mistake would need a moment to write its file, so its absence is checked
  // only after a wait.
  QThread::msleep(200);
  EXPECT_FALSE(QFileInfo::exists(editorOutput));

  RunRecordingModals([&] { window->exportExposureSeries(scratch("X.tif")); });
  const QStringList expected = {scratch("X_01.tif"), scratch("X_02.tif"), scratch("X_03.tif")};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    FIBITMAP *bitmap = load(expected[i]);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetBPP(bitmap), 32u);
    const BYTE *line = FreeImage_GetScanLine(bitmap, 0);
    // The first layer is opaque whatever its weights, while the layers after it carry the sum of
    // automatic and manual weight, cut to 8 bits.
    EXPECT_EQ(line[FI_RGBA_ALPHA], i == 0 ? 0xFF : 0x50);  // (0x4000 + 0x1000) >> 8
    FreeImage_Unload(bitmap);
  }
  EXPECT_EQ(editorArguments(), expected);

  // In filter-plug-in mode the export is refused with its kind.
  window->m_sModeText = QStringLiteral("FILTER");
  // Called by name through Qt's meta-object system, without a path. If the name could not be
  // invoked, no box would appear and the count below would fail.
  boxes = RunRecordingModals([&] { QMetaObject::invokeMethod(window.get(), "exportExposureSeries"); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].text, HDRMainWindow::pluginModeText(5));
}

// Without an editor program the hand-over lets the user choose one for the
// current slot; cancelled, nothing starts; chosen, it is kept and started.
TEST_F(SyntheticSeriesTest, WithoutAnEditorTheHandOverAsksForOneAndStartsIt) {
  AddSeries(3, 40, 20);
  installStubEditor();
  GUI::CLineEdit *slot = window->m_pOptionsWindow->m_pExternalEditorLineEdits[0];
  // The stub's path is kept before the slot is emptied, so that the file dialog can hand it back
  // later.
  const QString script = slot->text();
  slot->setText(QString());
  QStringList captions;
  SetImageFileDialog([&](QWidget *, const QString &caption, const QString &, const QString &, const QString &, bool) {
    captions << caption;
    // An empty choice is what a cancelled dialog returns.
    return SImageFileChoice();
  });
  RunRecordingModals([&] { window->exportExposureSeries(scratch("C.tif")); });
  EXPECT_EQ(captions, QStringList{QStringLiteral("Programm auswählen")});
  // The layers are written before the editor is looked for, so they exist although the choice was
  // cancelled.
  EXPECT_TRUE(QFileInfo::exists(scratch("C_01.tif")));
  QThread::msleep(200);
  EXPECT_FALSE(QFileInfo::exists(editorOutput));

  SetImageFileDialog([&](QWidget *, const QString &, const QString &, const QString &, const QString &, bool) {
    SImageFileChoice choice;
    choice.files = QStringList{script};
    return choice;
  });
  RunRecordingModals([&] { window->exportExposureSeries(scratch("Y.tif")); });
  SetImageFileDialog(nullptr);
  EXPECT_EQ(slot->text(), script);
  // The cancelled run left no output file, so the arguments read here can only come from the
  // second export.
  EXPECT_EQ(editorArguments(), (QStringList{scratch("Y_01.tif"), scratch("Y_02.tif"), scratch("Y_03.tif")}));
}

// The layered series handed over under a name full of characters a shell
// acts on: each file is one argument and no shell runs anything; an editor
// that cannot be started is reported.
TEST_F(SyntheticSeriesTest, LayeredFilesWithShellCharactersReachTheEditorAsTheyAreAndAFailedStartIsReported) {
  AddSeries(3, 40, 20);
  installStubEditor();
  // Holds a space, a semicolon, a command substitution, both quotes, an ampersand and a pipe.
  // There is no slash, so it is still one file name in the scratch folder.
  const QString shell = scratch(QStringLiteral("a b;$(touch pwned)'\"&|"));
  QList<ModalRecord> boxes = RunRecordingModals([&] { window->exportExposureSeries(shell + QStringLiteral(".tif")); });
  EXPECT_TRUE(boxes.isEmpty());
  const QStringList expected = {shell + QStringLiteral("_01.tif"), shell + QStringLiteral("_02.tif"),
                                shell + QStringLiteral("_03.tif")};
  for (const QString &file : expected) EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
  EXPECT_EQ(editorArguments(), expected);
  // Had a shell expanded the name, touch would have left this file in its working folder; both
  // likely folders are looked at.
  EXPECT_FALSE(QFileInfo::exists(scratch(QStringLiteral("pwned"))));
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("pwned"))));

  const QString broken = scratch(QStringLiteral("broken editor"));
  {
    // The inner block closes the script before it gets its permissions and is started.
    QFile script(broken);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The file is executable but its interpreter doesn't exist, so the start itself fails. The
    // space in the path shows that the message quotes it whole.
    script.write("#!/no/such/interpreter\n");
  }
  QFile::setPermissions(broken, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  window->m_pOptionsWindow->m_pExternalEditorLineEdits[0]->setText(broken);
  boxes = RunRecordingModals([&] { window->exportExposureSeries(scratch(QStringLiteral("B.tif"))); });
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Export fehlgeschlagen"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("Das Programm %1 konnte nicht gestartet werden.").arg(broken));
  // A failed start does not take back the export: the layers stay on disk.
  EXPECT_TRUE(QFileInfo::exists(scratch(QStringLiteral("B_01.tif"))));
}

TEST_F(SyntheticSeriesTest, PanelButtonsAddConvertRevertAndDeleteExposures) {
  const QStringList files = {scratch("a.png"), scratch("b.png"), scratch("c.png")};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(TestSupport::WriteGreyPng(files[i], 120, 80, 40 + 60 * i));
  // With automatic synthetic exposures off, the series holds exactly the three loaded files, which
  // the later counts build on.
  window->m_pOptionsWindow->m_phdrsingleSyntheticCheckBox->setChecked(false);
  window->loadExposureLatitude(files);
  CExposureSeries *series = window->m_pCurrentSeries;
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->Exposures.size(), 3);

  // Null adds a synthetic exposure made from the master.
  window->syntheticExposure(nullptr);
  ASSERT_EQ(series->Exposures.size(), 4);
  int synthetic = 0;
  for (const CExposure *e : series->Exposures) synthetic += e->Synthetic ? 1 : 0;
  EXPECT_EQ(synthetic, 1);

  // A real exposure becomes synthetic and reverts to its file.
  CExposure *real = nullptr;
  // Keeps the last exposure that is neither synthetic nor the master, from which the synthetic one
  // above was made.
  for (CExposure *e : series->Exposures)
    if (!e->Synthetic && e != series->MasterExposure) real = e;
  ASSERT_NE(real, nullptr);
  const QString realPath = real->GetFilePath();
  window->syntheticExposure(real);
  // The pointer is looked up in the series before it is read, since the call could have replaced
  // the exposure with a new object. The same call turns it synthetic and then back, depending on
  // its current state.
  ASSERT_TRUE(series->Exposures.contains(real));
  EXPECT_TRUE(real->Synthetic);
  window->syntheticExposure(real);
  ASSERT_TRUE(series->Exposures.contains(real));
  EXPECT_FALSE(real->Synthetic);
  EXPECT_EQ(real->GetFilePath(), realPath);

  // Delete removes it and takes the weight colours away.
  window->m_pExposureSeriesDock->autoAssignWeightColors();
  window->deleteExposure(real);
  // Only the pointer's value is compared, because the exposure may no longer exist after the
  // deletion.
  EXPECT_FALSE(series->Exposures.contains(real));
  // Three loaded plus one synthetic made four; one deletion leaves three.
  EXPECT_EQ(series->Exposures.size(), 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(window->m_pExposureSeriesDock->getExposureByWeightColor(k), nullptr) << k;
}
