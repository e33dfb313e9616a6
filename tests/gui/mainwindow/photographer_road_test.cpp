// The road a photographer takes through the main window, driven through the
// slots its menus and buttons call: a bracket of five JPEG exposures (-4 ...
// +4 EV, shifted and turned by known amounts) is opened through the series
// dialog with the loading options confirmed, aligned and merged, and shown.
// Pictures of the window go to the folder named by LMV_RENDER_DIR (a
// temporary folder otherwise):
//
//   LMV_RENDER_DIR=/tmp/lmv-road QT_QPA_PLATFORM=offscreen
//   build/release/tests/gui_tests --gtest_filter='PhotographerRoad.*'

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRect>
#include <map>
#include <string>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QKeyEvent>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <FreeImage.h>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/_qlistwidget.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/synthetic_series.h"

namespace {

using MainWindowTest::RunRecordingModals;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

TestSupport::SeriesRequest Bracket() {
  TestSupport::SeriesRequest request;
  request.width = kWidth;
  request.height = kHeight;
  request.count = 5;
  request.bitsPerChannel = 8;
  request.evStep = 2.0;
  request.maxShift = 6.0;
  request.minShift = 2.0;
  request.maxRotationDeg = 0.25;
  request.minRotationDeg = 0.1;
  request.seed = 31;
  return request;
}

// The bracket as a camera writes it: JPEGs whose EXIF records the exposure
// times (1/60 s at 0 EV), the camera and the date.
QStringList WriteBracket(const QString &folder, const TestSupport::SeriesRequest &request = Bracket()) {
  return TestSupport::WriteCameraBracket(request, folder);
}

class PhotographerRoad : public ProjectTest::ProjectFixture {
 protected:
  // Saves the project through the window's "save as" as road.lmvProject:
  // its path, or empty (with a failure) when no file came or an error showed.
  QString SaveRoadProject() {
    const QString project = scratch(QStringLiteral("road.lmvProject"));
    AnswerFileDialog(project);
    window->saveProjectAs();
    if (!QFileInfo(project).isFile() || !errors().isEmpty()) {
      ADD_FAILURE() << "project not saved: " << errors().join(QLatin1Char('\n')).toStdString();
      return {};
    }
    return project;
  }

  void SetUp() override {
    ProjectFixture::SetUp();
    folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty()) folder = dir.path();
    QDir().mkpath(folder);
    MP_UI_SetRawDevelopOnLoad(1);
    SetImageFileDialog([this](QWidget *, const QString &caption, const QString &, const QString &,
                              const QString &selected, bool multiple) {
      dialogCaptions << caption;
      EXPECT_TRUE(multiple);
      SImageFileChoice choice;
      choice.files = nextChoice;
      choice.selectedFilter = selected;
      return choice;
    });
    window->resize(1360, 800);
    window->show();
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    SetResultFileDialog(nullptr);
    ProjectTest::QuietLoadingOptions(window.get());
    MP_UI_SetRawDevelopOnLoad(1);
    ProjectFixture::TearDown();
  }

  // Opens `files` through the series entry with the loading options dialog
  // confirmed (alignment of shifts and turns on unless `align` is false);
  // returns the dialogs' titles.
  QStringList OpenSeries(const QStringList &files, bool align = true) {
    nextChoice = files;
    HDRRAWDevelopmentWindow *options = window->m_pRAWDevelopmentWindow;
    options->m_pShowAgainCheckBox->setChecked(true);
    QStringList titles;
    RunRecordingModals([&] { window->loadExposureLatitudeFromAction(); },
                       [&](QWidget *dialog) {
                         titles << dialog->objectName();
                         if (dialog != options) return;
                         options->m_pAlignmentGroupBox->setChecked(align);
                         options->m_pAlignmentDisplacementCheckBox->setChecked(true);
                         options->m_pAlignmentRotateCheckBox->setChecked(true);
                         options->m_pAlignmentAutoCropCheckBox->setChecked(false);
                         options->m_pContinueButton->click();
                       });
    QTest::qWait(50);
    return titles;
  }

  QImage Render(const QString &name) {
    QTest::qWait(50);
    const QImage image = window->grab().toImage();
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + name)) << name.toStdString();
    return image;
  }
  // The picture on screen: the preview's image, not its status bar, which
  // may carry a message (a cancelled merge says so there).
  QImage Preview() const { return window->m_pImagePreview->m_pPreviewLabel->grab().toImage(); }

  // Saves the result through the save dialog, answered with `path`; a
  // question is answered with the button `answer` (none: closed).
  void SaveResult(const QString &path, const QString &answer = QString()) {
    SetResultFileDialog([path](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return path;
    });
    if (answer.isEmpty())
      RunRecordingModals([&] { window->saveResultImage(); });
    else
      RunRecordingModals([&] { window->saveResultImage(); }, MainWindowTest::ClickButton(answer));
    SetResultFileDialog(nullptr);
  }

  QString folder;
  QTimer escapeTimer;
  QStringList nextChoice;
  QStringList dialogCaptions;
};

// Green channel of the rendering of `setup` at (x, y), 0..65535.
double Expected(const TestSupport::SyntheticScene &scene, const TestSupport::ExposureSetup &setup, double x, double y) {
  return TestSupport::ExpectedPixel(scene, setup, static_cast<int>(x), static_cast<int>(y)).g * 65535.0;
}

// The whole-pixel offset within 4 pixels at which the rendering of `setup`
// best matches a 48 x 48 tile at (x0, y0) of `image` (green channel, pixels
// clipped in the rendering left out); the smallest offset wins among equal
// matches. False for a tile without enough structure to tell.
bool BestOffset(const unsigned short *image, int width, const TestSupport::SyntheticScene &scene,
                const TestSupport::ExposureSetup &setup, int x0, int y0, int *dx, int *dy) {
  double sum = 0, sum2 = 0;
  int n = 0;
  for (int y = y0; y < y0 + 48; ++y)
    for (int x = x0; x < x0 + 48; ++x) {
      const double v = Expected(scene, setup, x, y);
      if (v < 2000 || v > 63000) continue;
      sum += v;
      sum2 += v * v;
      ++n;
    }
  if (n < 48 * 24 || sum2 / n - (sum / n) * (sum / n) < 1500.0 * 1500.0) return false;
  double best = 1e300;
  std::vector<std::pair<int, int>> offsets;
  for (int oy = -4; oy <= 4; ++oy)
    for (int ox = -4; ox <= 4; ++ox) offsets.emplace_back(ox, oy);
  std::stable_sort(offsets.begin(), offsets.end(), [](const auto &a, const auto &b) {
    return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
  });
  for (const auto &[ox, oy] : offsets) {
    double ssd = 0;
    for (int y = y0; y < y0 + 48; ++y)
      for (int x = x0; x < x0 + 48; ++x) {
        const double v = Expected(scene, setup, x + ox, y + oy);
        if (v < 2000 || v > 63000) continue;
        const double d = image[(static_cast<size_t>(y) * width + x) * 3 + 1] - v;
        ssd += d * d;
      }
    if (ssd < best) {
      best = ssd;
      *dx = ox;
      *dy = oy;
    }
  }
  return true;
}

TEST_F(PhotographerRoad, OpenAlignAndSeeTheMergedBracket) {
  const TestSupport::SeriesRequest request = Bracket();
  const QStringList files =
      WriteBracket(scratch(QStringLiteral("bracket")), request);
  ASSERT_EQ(files.size(), 5);
  const TestSupport::SyntheticSeries truth = TestSupport::RenderSeries(request);

  const QImage before = Preview();
  const QStringList dialogs = OpenSeries(files);
  EXPECT_EQ(dialogCaptions, QStringList{QStringLiteral("Belichtungsreihe laden")});
  EXPECT_TRUE(dialogs.contains(window->m_pRAWDevelopmentWindow->objectName()));

  // Listed in exposure order, darkest first, the middle one the master.
  CExposureSeries *series = window->m_pCurrentSeries;
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->Exposures.size(), 5);
  QStringList paths;
  for (const CExposure *exposure : series->Exposures) paths << exposure->FilePath;
  EXPECT_EQ(paths, files);
  int masterIndex = -1;
  for (int i = 0; i < 5; ++i)
    if (series->Exposures.at(i)->Master) masterIndex = i;
  // The program picks the best exposed one as the master.
  ASSERT_GE(masterIndex, 0);

  // Every exposure sits where the master sits, within a pixel.
  const TestSupport::ExposureSetup master = truth.exposures.at(masterIndex).setup;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const CExposure *exposure = series->Exposures.at(i);
    ASSERT_EQ(exposure->Width, kWidth);
    ASSERT_EQ(exposure->Height, kHeight);
    TestSupport::ExposureSetup placed = master;
    placed.ev = truth.exposures.at(i).setup.ev;
    // Each tile's offset: the exposure as a whole sits within a pixel (the
    // median), and no tile, out at the corners where a turn left over shows
    // most, misses by more than two.
    std::vector<int> offsetsX, offsetsY;
    for (int y0 = 48; y0 + 96 <= kHeight; y0 += 64)
      for (int x0 = 48; x0 + 96 <= kWidth; x0 += 64) {
        int dx = 0, dy = 0;
        if (!BestOffset(exposure->Image, kWidth, truth.scene, placed, x0, y0, &dx, &dy)) continue;
        offsetsX.push_back(std::abs(dx));
        offsetsY.push_back(std::abs(dy));
        EXPECT_LE(std::abs(dx), 2) << "tile " << x0 << "," << y0;
        EXPECT_LE(std::abs(dy), 2) << "tile " << x0 << "," << y0;
      }
    // The brightest exposure is clipped nearly everywhere: no tile tells.
    if (i == 4 && offsetsX.empty()) continue;
    ASSERT_GE(offsetsX.size(), 4u);
    std::sort(offsetsX.begin(), offsetsX.end());
    std::sort(offsetsY.begin(), offsetsY.end());
    EXPECT_LE(offsetsX[offsetsX.size() / 2], 1);
    EXPECT_LE(offsetsY[offsetsY.size() / 2], 1);
  }

  // The preview shows a picture: neither empty nor black.
  const QImage shown = Render(QStringLiteral("road_1_series_opened.png"));
  const QImage preview = Preview();
  EXPECT_NE(preview, before);
  double mean = 0;
  for (int y = 0; y < preview.height(); y += 4)
    for (int x = 0; x < preview.width(); x += 4) mean += qGray(preview.pixel(x, y));
  mean /= (preview.height() / 4.0) * (preview.width() / 4.0);
  EXPECT_GT(mean, 30.0);
}

// Rank correlation of two equally long samples (ties get their mean rank).
double Spearman(const std::vector<double> &a, const std::vector<double> &b) {
  const auto ranks = [](const std::vector<double> &v) {
    std::vector<size_t> order(v.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return v[x] < v[y]; });
    std::vector<double> r(v.size());
    for (size_t i = 0; i < order.size();) {
      size_t j = i;
      while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
      for (size_t k = i; k <= j; ++k) r[order[k]] = (i + j) / 2.0;
      i = j + 1;
    }
    return r;
  };
  const std::vector<double> ra = ranks(a), rb = ranks(b);
  double ma = 0, mb = 0;
  for (size_t i = 0; i < ra.size(); ++i) ma += ra[i], mb += rb[i];
  ma /= ra.size();
  mb /= rb.size();
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < ra.size(); ++i) {
    sab += (ra[i] - ma) * (rb[i] - mb);
    saa += (ra[i] - ma) * (ra[i] - ma);
    sbb += (rb[i] - mb) * (rb[i] - mb);
  }
  return sab / std::sqrt(saa * sbb);
}

struct Loaded {
  FIBITMAP *bitmap = nullptr;
  ~Loaded() {
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
  }
};

FIBITMAP *Load(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
  if (format == FIF_UNKNOWN) return nullptr;
  FIBITMAP *bitmap = FreeImage_Load(format, name.constData(), 0);
  // FreeImage takes a floatmap's first row for the top; the format stores
  // the bottom row first.
  if (bitmap != nullptr && format == FIF_PFM) FreeImage_FlipVertical(bitmap);
  return bitmap;
}

// The camera's record in a file's EXIF: key -> value as text, for the tags
// a photographer looks at.
std::map<std::string, std::string> CameraRecord(FIBITMAP *bitmap) {
  std::map<std::string, std::string> record;
  struct Tag {
    FREE_IMAGE_MDMODEL model;
    const char *key;
  };
  for (const Tag tag : {Tag{FIMD_EXIF_MAIN, "Make"}, Tag{FIMD_EXIF_MAIN, "Model"},
                        Tag{FIMD_EXIF_EXIF, "ExposureTime"}, Tag{FIMD_EXIF_EXIF, "FNumber"},
                        Tag{FIMD_EXIF_EXIF, "ISOSpeedRatings"}, Tag{FIMD_EXIF_EXIF, "DateTimeOriginal"}}) {
    FITAG *found = nullptr;
    if (FreeImage_GetMetadata(tag.model, bitmap, tag.key, &found) && found != nullptr)
      record[tag.key] = FreeImage_TagToString(tag.model, found);
  }
  return record;
}

TEST_F(PhotographerRoad, MergeToneMapFinishAndSave) {
  const TestSupport::SeriesRequest request = Bracket();
  const QStringList files =
      WriteBracket(scratch(QStringLiteral("bracket")), request);
  ASSERT_EQ(files.size(), 5);
  const TestSupport::SyntheticSeries truth = TestSupport::RenderSeries(request);
  CGlobalOptions::instance()->realtimeMode = true;
  // No model is installed, so the "(AI)" merge operators are hidden and the
  // plain average is current: the series starts with another one.
  window->m_pHDROperatorDock->m_pOperatorList->setCurrentRow(3);
  ASSERT_EQ(window->m_pHDROperatorDock->getCurrentKernelName(), QStringLiteral("MP_calcPixelFastHDRentropy"));
  OpenSeries(files);
  CExposureSeries *series = window->m_pCurrentSeries;
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->Exposures.size(), 5);
  int masterIndex = 0;
  for (int i = 0; i < 5; ++i)
    if (series->Exposures.at(i)->Master) masterIndex = i;

  // Another merge operator (the plain average, which keeps the radiance
  // linear), then deghosting: the preview changes.
  HDROperatorDockWidget *merge = window->m_pHDROperatorDock;
  const QImage merged = Preview();
  ASSERT_NE(merge->getCurrentOperatorIndex(), 0);
  merge->m_pOperatorList->setCurrentRow(0);
  QTest::qWait(50);
  EXPECT_EQ(series->MergeKernel, merge->getCurrentKernelName());
  const QImage otherOperator = Preview();
  EXPECT_NE(otherOperator, merged);
  const bool safety = g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
  g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  merge->m_pDeGhostGroupBox->setChecked(true);
  emit merge->m_pDeGhostGroupBox->clicked(true);
  g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(safety);
  QTest::qWait(50);
  EXPECT_TRUE(window->m_pRAWDevelopmentWindow->m_pDeGhostGroupBox->isChecked());
  EXPECT_NE(Preview(), otherOperator) << "deghosting changes the picture";

  // The 32-bit result comes from the merge stage: linear, in step with the
  // scene's true radiance where the master is well exposed.
  const QString exr = scratch(QStringLiteral("result.exr"));
  SaveResult(exr);
  {
    Loaded hdr{Load(exr)};
    ASSERT_NE(hdr.bitmap, nullptr) << "no EXR written";
    EXPECT_EQ(FreeImage_GetImageType(hdr.bitmap), FIT_RGBF);
    ASSERT_EQ(static_cast<int>(FreeImage_GetWidth(hdr.bitmap)), kWidth);
    ASSERT_EQ(static_cast<int>(FreeImage_GetHeight(hdr.bitmap)), kHeight);
    const TestSupport::ExposureSetup master = truth.exposures.at(masterIndex).setup;
    std::vector<double> stored, radiance;
    for (int y = 16; y < kHeight - 16; y += 5)
      for (int x = 16; x < kWidth - 16; x += 5) {
        const double value = TestSupport::ExpectedPixel(truth.scene, master, x, y).g;
        if (value < 0.1 || value > 0.9) continue;
        // FreeImage rows run bottom up.
        const auto *row = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(hdr.bitmap, kHeight - 1 - y));
        stored.push_back(row[x].green);
        // The response is monotonic: the rendered value ranks like the radiance.
        radiance.push_back(value);
      }
    ASSERT_GT(stored.size(), 1000u);
    EXPECT_GE(Spearman(stored, radiance), 0.99);
  }

  // Tone mapping: a built-in preset, then one more operator on the stack.
  window->postProcessing();
  QTest::qWait(50);
  const QImage toneMapped = Preview();
  HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
  ASSERT_GE(presets->m_PresetBoxes.size(), 2);
  HDRPresetGroupBox *preset = presets->presetBoxAt(1);
  QTest::mouseClick(preset->m_pPreviewLabel, Qt::LeftButton);
  QTest::qWait(50);
  const QImage withPreset = Preview();
  EXPECT_NE(withPreset, toneMapped);
  HDRPostProcessingDockPanel *panel = window->m_pPostProcessingDockWidget->panel();
  const int before = panel->m_pStackList->count();
  const QList<QListWidgetItem *> sharpen =
      panel->m_pPostProcessList->findItems(QStringLiteral("Schärfen Luminance (HD)"), Qt::MatchExactly);
  ASSERT_EQ(sharpen.size(), 1);
  QListWidgetItem *added = sharpen.first();
  emit panel->m_pPostProcessList->itemDoubleClicked(added);
  QTest::qWait(50);
  EXPECT_EQ(panel->m_pStackList->count(), before + 1);
  EXPECT_GE(panel->m_pStackList->count(), 2);
  EXPECT_NE(Preview(), withPreset);
  Render(QStringLiteral("road_2_tone_mapped.png"));

  // Saved as 16-bit TIFF and as JPEG at the program's size.
  std::map<std::string, std::string> masterRecord;
  {
    Loaded master{Load(files.at(masterIndex))};
    ASSERT_NE(master.bitmap, nullptr);
    masterRecord = CameraRecord(master.bitmap);
  }
  ASSERT_EQ(masterRecord.size(), 6u);
  struct Case {
    const char *name;
    int bits;
  };
  for (const Case c : {Case{"result.tiff", 48}, Case{"result.jpg", 24}}) {
    SCOPED_TRACE(c.name);
    const QString path = scratch(QString::fromLatin1(c.name));
    SaveResult(path);
    Loaded saved{Load(path)};
    ASSERT_NE(saved.bitmap, nullptr);
    EXPECT_EQ(static_cast<int>(FreeImage_GetBPP(saved.bitmap)), c.bits);
    EXPECT_EQ(static_cast<int>(FreeImage_GetWidth(saved.bitmap)), kWidth);
    EXPECT_EQ(static_cast<int>(FreeImage_GetHeight(saved.bitmap)), kHeight);
    // The picture keeps the camera's record of the master shot. (FreeImage
    // reads a TIFF's exposure time through a float and turns 1/240 into
    // 239: the file's own rational is checked in exif_block_test.cpp.)
    std::map<std::string, std::string> record = CameraRecord(saved.bitmap), expected = masterRecord;
    if (c.bits == 48) {
      EXPECT_EQ(record.count("ExposureTime"), 1u);
      record.erase("ExposureTime");
      expected.erase("ExposureTime");
    }
    EXPECT_EQ(record, expected);
  }
  Render(QStringLiteral("road_3_saved.png"));
}

// A copy of the post-processing result (empty when there is none).
std::vector<unsigned short> ResultImage() {
  const unsigned short *buffer = CPostProcessing::GetSlotBuffer(false);
  const QSize size = CPostProcessing::GetSlotSize(false);
  if (buffer == nullptr || size.isEmpty()) return {};
  return std::vector<unsigned short>(buffer, buffer + static_cast<size_t>(size.width()) * size.height() * 3);
}

// A copy of the window's merged picture and its size (empty when there is
// none).
std::vector<unsigned short> MergedImage(HDRMainWindow *window, int &width, int &height) {
  width = height = 0;
  const unsigned short *image = window->getSeriesImage(width, height);
  if (image == nullptr || width <= 0 || height <= 0) return {};
  return std::vector<unsigned short>(image, image + static_cast<size_t>(width) * height * 3);
}

// The stack list's entries, top to bottom.
QStringList StackTexts(HDRPostProcessingDockPanel *panel) {
  QStringList texts;
  for (int row = 0; row < panel->m_pStackList->count(); ++row) texts << panel->m_pStackList->item(row)->text();
  return texts;
}

TEST_F(PhotographerRoad, SaveResetReopenAndStepBack) {
  // The options of a new installation, automatic luminance weights among
  // them, and the colour-space area at its start entry: the reopened project
  // must give the picture it was saved with.
  window->m_pOptionsWindow->setDefaultOptions(true, true, true, true, true);
  {
    HDRPostProcessingDockWidget *dock = window->m_pPostProcessingDockWidget;
    const QSignalBlocker block(dock->m_pSCAComboBox);
    dock->m_pSCAComboBox->setCurrentIndex(1);
  }
  window->m_pPostProcessingDockWidget->applySCAMode();
  ASSERT_TRUE(window->m_pOptionsWindow->m_pLuminanceAutoCheckBox->isChecked());
  const QStringList files =
      WriteBracket(scratch(QStringLiteral("bracket")));
  ASSERT_EQ(files.size(), 5);
  CGlobalOptions::instance()->realtimeMode = true;
  OpenSeries(files);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  HDROperatorDockWidget *merge = window->m_pHDROperatorDock;
  merge->m_pOperatorList->setCurrentRow(0);
  QTest::qWait(50);
  const QString averageKernel = window->m_pCurrentSeries->MergeKernel;
  window->setUndo();

  window->postProcessing();
  HDRPresetGroupBox *preset = window->m_pPresetsDockWidget->presetBoxAt(0);
  QTest::mouseClick(preset->m_pPreviewLabel, Qt::LeftButton);
  QTest::qWait(50);
  HDRPostProcessingDockPanel *panel = window->m_pPostProcessingDockWidget->panel();
  const QStringList presetStack = StackTexts(panel);
  window->setUndo();
  const QList<QListWidgetItem *> sharpen =
      panel->m_pPostProcessList->findItems(QStringLiteral("Schärfen Luminance (HD)"), Qt::MatchExactly);
  ASSERT_EQ(sharpen.size(), 1);
  emit panel->m_pPostProcessList->itemDoubleClicked(sharpen.first());
  QTest::qWait(50);
  const QStringList stack = StackTexts(panel);
  ASSERT_EQ(stack.size(), presetStack.size() + 1);
  const std::vector<unsigned short> finished = ResultImage();
  ASSERT_FALSE(finished.empty());
  int mergedWidth = 0, mergedHeight = 0;
  const std::vector<unsigned short> merged = MergedImage(window.get(), mergedWidth, mergedHeight);
  ASSERT_FALSE(merged.empty());

  // Saved, reset, opened again: the same exposures, merge operator, stack
  // and picture.
  const QString project = SaveRoadProject();
  ASSERT_FALSE(project.isEmpty());
  MP_UI_SetAskForSave(0);
  ASSERT_TRUE(window->resetProject());
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
  window->openProject(project);
  QTest::qWait(50);
  CExposureSeries *series = window->m_pCurrentSeries;
  ASSERT_NE(series, nullptr);
  QStringList paths;
  for (const CExposure *exposure : series->Exposures) paths << exposure->FilePath;
  EXPECT_EQ(paths, files);
  EXPECT_EQ(series->MergeKernel, averageKernel);
  EXPECT_EQ(StackTexts(panel), stack);
  // The merge and the finished picture are computed again from the stored
  // exposures and settings: bit for bit the ones saved.
  {
    int width = 0, height = 0;
    const unsigned short *again = window->getSeriesImage(width, height);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(width, mergedWidth);
    ASSERT_EQ(height, mergedHeight);
    int largest = 0;
    for (size_t i = 0; i < merged.size(); ++i) largest = std::max(largest, std::abs(int(again[i]) - int(merged[i])));
    EXPECT_EQ(largest, 0) << "merged result";
    const std::vector<unsigned short> finishedAgain = ResultImage();
    ASSERT_EQ(finishedAgain.size(), finished.size());
    largest = 0;
    for (size_t i = 0; i < finished.size(); ++i)
      largest = std::max(largest, std::abs(int(finishedAgain[i]) - int(finished[i])));
    EXPECT_EQ(largest, 0) << "tone-mapped result";
  }

  // Undo steps back: first to the preset alone, then to the merge stage.
  window->getUndo();
  QTest::qWait(50);
  EXPECT_EQ(StackTexts(panel), presetStack);
  window->getUndo();
  QTest::qWait(50);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->MergeKernel, averageKernel);
}

// The road's reopen: the project is opened again over the series still on
// screen, integral fusion chosen and "HDR-Algorithmen zurücksetzen" on. The
// exposures come back bit for bit (read part by part and unpacked as they
// are read), and the merge is the one saved.
TEST_F(PhotographerRoad, AProjectReopensOverTheOpenSeriesExactlyAsSaved) {
  window->m_pOptionsWindow->setDefaultOptions(true, true, true, true, true);
  ASSERT_TRUE(window->m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->isChecked());
  const QStringList files = WriteBracket(scratch(QStringLiteral("bracket")));
  ASSERT_EQ(files.size(), 5);
  CGlobalOptions::instance()->realtimeMode = true;
  OpenSeries(files);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  window->m_pHDROperatorDock->m_pHDRMode2Button->click();
  QTest::qWait(50);
  ASSERT_EQ(window->m_pHDROperatorDock->m_pFusionComboBox->currentIndex(), 1);
  window->postProcessing();
  QTest::mouseClick(window->m_pPresetsDockWidget->presetBoxAt(0)->m_pPreviewLabel, Qt::LeftButton);
  QTest::qWait(50);

  std::vector<std::vector<unsigned short>> exposures;
  for (const CExposure *e : window->m_pCurrentSeries->Exposures)
    exposures.emplace_back(e->Image, e->Image + static_cast<size_t>(e->Width) * e->Height * 3);
  int mergedWidth = 0, mergedHeight = 0;
  const std::vector<unsigned short> merged = MergedImage(window.get(), mergedWidth, mergedHeight);
  ASSERT_FALSE(merged.empty());

  const QString project = SaveRoadProject();
  ASSERT_FALSE(project.isEmpty());

  RunRecordingModals([&] { window->openProject(project); });
  QTest::qWait(50);
  EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
  CExposureSeries *series = window->m_pCurrentSeries;
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->Exposures.size(), static_cast<qsizetype>(exposures.size()));
  for (size_t i = 0; i < exposures.size(); ++i) {
    const CExposure *e = series->Exposures[static_cast<qsizetype>(i)];
    ASSERT_EQ(static_cast<size_t>(e->Width) * e->Height * 3, exposures[i].size());
    EXPECT_TRUE(std::equal(exposures[i].begin(), exposures[i].end(), e->Image)) << "exposure " << i;
  }
  int width = 0, height = 0;
  const unsigned short *again = window->getSeriesImage(width, height);
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(width, mergedWidth);
  ASSERT_EQ(height, mergedHeight);
  EXPECT_TRUE(std::equal(merged.begin(), merged.end(), again)) << "merged result";
  EXPECT_FALSE(ResultImage().empty());
  Render(QStringLiteral("road_reopened.png"));
}

// Esc while a merge runs cancels it: the picture, the merged result and
// the exposures' weights stay as the last finished merge left them, no half
// result is shown, and the next merge runs normally.
TEST_F(PhotographerRoad, EscapeCancelsARunningMerge) {
  const QStringList files = WriteBracket(scratch(QStringLiteral("bracket")));
  ASSERT_EQ(files.size(), 5);
  CGlobalOptions::instance()->realtimeMode = true;
  // No model is installed, so the "(AI)" merge operators are hidden and the
  // plain average is current: the series starts with another one.
  window->m_pHDROperatorDock->m_pOperatorList->setCurrentRow(3);
  ASSERT_EQ(window->m_pHDROperatorDock->getCurrentKernelName(), QStringLiteral("MP_calcPixelFastHDRentropy"));
  OpenSeries(files);
  CExposureSeries *series = window->m_pCurrentSeries;
  ASSERT_NE(series, nullptr);
  int width = 0, height = 0;
  const unsigned short *image = window->getSeriesImage(width, height);
  ASSERT_NE(image, nullptr);
  const std::vector<unsigned short> merged(image, image + static_cast<size_t>(width) * height * 3);
  const CExposure *first = series->Exposures.first();
  ASSERT_NE(first->WeightMap, nullptr);
  const std::vector<unsigned short> weights(first->WeightMap,
                                            first->WeightMap + static_cast<size_t>(first->Width) * first->Height);
  const QImage shown = Preview();

  // Another merge operator starts a merge; the photographer presses Esc
  // while it runs (the key waits in the queue until the merge looks).
  posted.clear();
  HDROperatorDockWidget *merge = window->m_pHDROperatorDock;
  const int operatorBefore = merge->getCurrentOperatorIndex();
  ASSERT_NE(operatorBefore, 0);
  int escapes = 0;
  QObject::connect(&escapeTimer, &QTimer::timeout, window.get(), [&] {
    ++escapes;
    QCoreApplication::postEvent(window->m_pImagePreview,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  escapeTimer.setSingleShot(true);
  escapeTimer.start(0);
  merge->m_pOperatorList->setCurrentRow(0);
  QTest::qWait(50);
  ASSERT_EQ(escapes, 1);
  EXPECT_EQ(MP_UI_GetAbort(), 0) << "the cancel is taken, the next run starts normally";
  bool cancelled = false;
  for (const ProjectTest::Posted &p : posted) cancelled |= p.text.contains(QStringLiteral("abgebrochen"));
  EXPECT_TRUE(cancelled) << "the merge was cancelled";
  image = window->getSeriesImage(width, height);
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(std::equal(merged.begin(), merged.end(), image)) << "the merged result stays";
  EXPECT_TRUE(std::equal(weights.begin(), weights.end(), first->WeightMap)) << "the weights stay";
  EXPECT_EQ(Preview(), shown) << "the picture stays";

  // Merges without Esc run to the end: back to the first operator, then to
  // the plain average, which gives a new picture.
  merge->m_pOperatorList->setCurrentRow(operatorBefore);
  QTest::qWait(50);
  posted.clear();
  merge->m_pOperatorList->setCurrentRow(0);
  QTest::qWait(50);
  bool finished = false;
  for (const ProjectTest::Posted &p : posted) finished |= p.text.contains(QStringLiteral("abgeschlossen"));
  EXPECT_TRUE(finished);
  EXPECT_NE(Preview(), shown);
}

// Bad input on the road: a missing file and an exposure of another size
// among the bracket, then a series of one; each gets its message or its
// automatic partners, nothing crashes, and a good bracket opens afterwards.
TEST_F(PhotographerRoad, BadInputLeavesTheProgramUsable) {
  TestSupport::SeriesRequest request = Bracket();
  request.count = 3;
  const QStringList files =
      WriteBracket(scratch(QStringLiteral("bracket")), request);
  ASSERT_EQ(files.size(), 3);
  TestSupport::SeriesRequest smaller = request;
  smaller.width = 600;
  smaller.height = 400;
  const QStringList other =
      WriteBracket(scratch(QStringLiteral("other")), smaller);
  ASSERT_EQ(other.size(), 3);
  const QString missing = scratch(QStringLiteral("bracket/gone.jpg"));

  struct Case {
    const char *name;
    QStringList chosen;
    QString error;    // a text the error message must hold (none: no error)
    QString warning;  // a text one warning must hold (none: no check)
  };
  for (const Case &c : {Case{"a missing file", {files[0], missing, files[1], files[2]},
                             QStringLiteral("gone.jpg: Datei nicht gefunden"), QString()},
                        Case{"another size", {files[0], other[1], files[2]}, QString(),
                             QStringLiteral("exposure1.jpg: Bildgröße 600 x 400 weicht von der Reihe ab (800 x 600)")},
                        Case{"a series of one", {files[1]}, QString(), QString()}}) {
    SCOPED_TRACE(c.name);
    posted.clear();
    MP_UI_SetAskForSave(0);
    OpenSeries(c.chosen);
    ASSERT_NE(window->m_pCurrentSeries, nullptr);
    const QStringList errs = errors();
    if (c.error.isEmpty()) {
      EXPECT_TRUE(errs.isEmpty()) << errs.join(QLatin1Char('\n')).toStdString();
    } else {
      ASSERT_EQ(errs.size(), 1);
      EXPECT_TRUE(errs.first().contains(c.error)) << errs.first().toStdString();
    }
    if (!c.warning.isEmpty()) {
      QStringList warnings;
      for (const ProjectTest::Posted &p : posted)
        if (p.type == 1) warnings << p.text;
      EXPECT_EQ(warnings.filter(c.warning).size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    }
    // The readable files make the series, of one size throughout (an
    // exposure of another size is fitted to the master; a single picture
    // gets automatic partners around it).
    const CExposureSeries *series = window->m_pCurrentSeries;
    EXPECT_EQ(series->Exposures.size(), 3);
    for (const CExposure *exposure : series->Exposures) {
      EXPECT_EQ(exposure->Width, kWidth);
      EXPECT_EQ(exposure->Height, kHeight);
    }
  }

  // Still usable: the whole bracket opens.
  posted.clear();
  OpenSeries(files);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  QStringList paths;
  for (const CExposure *exposure : window->m_pCurrentSeries->Exposures) paths << exposure->FilePath;
  EXPECT_EQ(paths, files);
}

// Every format of the save dialog's list: the extension typed, the file
// FreeImage finds on the disk, its pixel type and bits per pixel.
struct SavedFormat {
  const char *typed;
  const char *onDisk;
  FREE_IMAGE_TYPE type;
  int bits;
};
constexpr SavedFormat kSaveList[] = {
    {"tif", "tif", FIT_BITMAP, 24},    {"jpg", "jpg", FIT_BITMAP, 24},  {"webp", "webp", FIT_BITMAP, 24},
    {"tiff", "tiff", FIT_RGB16, 48},   {"png", "png", FIT_RGB16, 48},   {"ppm", "ppm", FIT_RGB16, 48},
    {"jp2", "jp2", FIT_RGB16, 48},     {"hdr", "hdr", FIT_RGBF, 96},    {"exr", "exr", FIT_RGBF, 96},
    {"tif32", "tif", FIT_RGBF, 96},    {"pfm", "pfm", FIT_RGBF, 96},
};

// A 12-megapixel bracket: the size of a camera, far beyond the preview's
// megapixel, so the full-size result and the preview part ways.
TEST_F(PhotographerRoad, TwelveMegapixelsSaveInEveryFormatAtTheFullSize) {
  constexpr int kBigWidth = 4240, kBigHeight = 2832;
  TestSupport::SeriesRequest request = Bracket();
  request.width = kBigWidth;
  request.height = kBigHeight;
  request.count = 3;
  request.maxShift = request.minShift = 0.0;
  request.maxRotationDeg = request.minRotationDeg = 0.0;
  const QStringList files = WriteBracket(scratch(QStringLiteral("bracket")), request);
  ASSERT_EQ(files.size(), 3);
  CGlobalOptions::instance()->realtimeMode = true;
  OpenSeries(files, false);
  CExposureSeries *series = window->m_pCurrentSeries;
  ASSERT_NE(series, nullptr);
  ASSERT_EQ(series->Width, kBigWidth);
  ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.0f) << "the preview is smaller than the result";
  ASSERT_TRUE(CGlobalOptions::instance()->previewMode.load());

  const auto check = [&](const QString &path, const SavedFormat &f) {
    Loaded saved{Load(path)};
    ASSERT_NE(saved.bitmap, nullptr) << "nothing readable written";
    EXPECT_EQ(FreeImage_GetImageType(saved.bitmap), f.type);
    EXPECT_EQ(static_cast<int>(FreeImage_GetBPP(saved.bitmap)), f.bits);
    EXPECT_EQ(static_cast<int>(FreeImage_GetWidth(saved.bitmap)), kBigWidth);
    EXPECT_EQ(static_cast<int>(FreeImage_GetHeight(saved.bitmap)), kBigHeight);
  };
  // From the merge view with the full-size recompute asked for: the 32-bit
  // formats from the exposures, the others from the merged picture.
  posted.clear();
  for (const char *typed : {"exr", "jpg"}) {
    SCOPED_TRACE(typed);
    for (const SavedFormat &f : kSaveList) {
      if (std::strcmp(f.typed, typed) != 0) continue;
      SaveResult(scratch(QStringLiteral("merged.") + QLatin1String(f.typed)), QStringLiteral("Ja"));
      check(scratch(QStringLiteral("merged.") + QLatin1String(f.onDisk)), f);
    }
  }
  EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load()) << "back in the preview mode";

  // Tone mapped, then saved as the photographer does: the question after
  // the dialog answered "Ja" for the formats of a first save.
  window->postProcessing();
  QTest::mouseClick(window->m_pPresetsDockWidget->presetBoxAt(0)->m_pPreviewLabel, Qt::LeftButton);
  QTest::qWait(50);
  for (const char *typed : {"jpg", "tiff", "exr"}) {
    SCOPED_TRACE(typed);
    for (const SavedFormat &f : kSaveList) {
      if (std::strcmp(f.typed, typed) != 0) continue;
      SaveResult(scratch(QStringLiteral("asked.") + QLatin1String(f.typed)), QStringLiteral("Ja"));
      check(scratch(QStringLiteral("asked.") + QLatin1String(f.onDisk)), f);
    }
  }
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load()) << "back in the preview mode";
  // Then out of the preview mode by the view's button: every format of the
  // list at the full size.
  window->m_pImagePreview->m_pPreviewModeButton->click();
  ASSERT_FALSE(CGlobalOptions::instance()->previewMode.load());
  for (const SavedFormat &f : kSaveList) {
    SCOPED_TRACE(f.typed);
    SaveResult(scratch(QStringLiteral("result.") + QLatin1String(f.typed)));
    check(scratch(QStringLiteral("result.") + QLatin1String(f.onDisk)), f);
  }
  EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
}

// A landscape of known light, linear, 1.0 being the white of a 0 EV shot:
// a sky, hills, a sunlit wall with a dark door in it and the sun itself.
struct Landscape {
  int width = 960;
  int height = 640;
  static constexpr double kSky = 0.6, kHills = 0.12, kWall = 0.45, kDoor = 0.015, kSun = 40.0;
  QRect wall() const { return QRect(width * 15 / 100, height * 45 / 100, width * 30 / 100, height * 45 / 100); }
  QRect door() const { return QRect(width * 25 / 100, height * 65 / 100, width * 8 / 100, height * 25 / 100); }
  QRect hills() const { return QRect(width * 55 / 100, height * 70 / 100, width * 40 / 100, height * 25 / 100); }
  QPoint sun() const { return QPoint(width * 3 / 4, height / 5); }
  int sunRadius() const { return height / 12; }
  double radiance(int x, int y) const {
    const int dx = x - sun().x(), dy = y - sun().y();
    if (dx * dx + dy * dy <= sunRadius() * sunRadius()) return kSun;
    if (door().contains(x, y)) return kDoor;
    if (wall().contains(x, y)) return kWall;
    if (y >= height * 55 / 100) return kHills;
    return kSky;
  }
  // One shot at `ev`, through the camera's response, as a 16-bit TIFF.
  bool write(double ev, const QString &path) const {
    TestSupport::SyntheticExposure shot;
    shot.width = width;
    shot.height = height;
    shot.setup.ev = ev;
    shot.rgb48.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const double v = TestSupport::ResponseCurve(radiance(x, y) * std::pow(2.0, ev));
        const auto q = static_cast<uint16_t>(std::lround(v * 65535.0));
        for (int k = 0; k < 3; ++k) shot.rgb48[(static_cast<size_t>(y) * width + x) * 3 + k] = q;
      }
    return TestSupport::WriteExposureFile(shot, TestSupport::FileKind::kTiff16, path);
  }
};

// The mean green value of a 32-bit file inside `area` (shrunk by a margin
// so that no edge of the area counts).
double MeanInside(FIBITMAP *bitmap, const QRect &area) {
  const QRect inner = area.adjusted(6, 6, -6, -6);
  const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
  double sum = 0;
  int n = 0;
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    const auto *row = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(bitmap, height - 1 - y));
    for (int x = inner.left(); x <= inner.right(); ++x, ++n) sum += row[x].green;
  }
  return n > 0 ? sum / n : 0.0;
}

TEST_F(PhotographerRoad, ThirtyTwoBitFilesFromTheMergeViewHoldTheScenesLinearLight) {
  const Landscape scene;
  QDir().mkpath(scratch(QStringLiteral("landscape")));
  QStringList files;
  for (const double ev : {-2.0, 0.0, 2.0}) {
    files << scratch(QStringLiteral("landscape/shot%1.tif").arg(files.size()));
    ASSERT_TRUE(scene.write(ev, files.last()));
  }
  CGlobalOptions::instance()->realtimeMode = true;
  OpenSeries(files, false);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  ASSERT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);

  const double wallToHills = Landscape::kWall / Landscape::kHills, doorToWall = Landscape::kDoor / Landscape::kWall;
  for (const SavedFormat &f : kSaveList) {
    if (f.type != FIT_RGBF) continue;
    SCOPED_TRACE(f.typed);
    SaveResult(scratch(QStringLiteral("light.") + QLatin1String(f.typed)));
    Loaded saved{Load(scratch(QStringLiteral("light.") + QLatin1String(f.onDisk)))};
    ASSERT_NE(saved.bitmap, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(saved.bitmap), FIT_RGBF);
    ASSERT_EQ(static_cast<int>(FreeImage_GetWidth(saved.bitmap)), scene.width);
    const QRect sun(scene.sun() - QPoint(scene.sunRadius() / 2, scene.sunRadius() / 2),
                    QSize(scene.sunRadius(), scene.sunRadius()));
    const double wall = MeanInside(saved.bitmap, scene.wall().adjusted(0, 0, 0, -scene.door().height() - 20));
    const double hills = MeanInside(saved.bitmap, scene.hills());
    const double door = MeanInside(saved.bitmap, scene.door());
    EXPECT_GT(MeanInside(saved.bitmap, sun), 1.0) << "the sun is brighter than any white of a shot";
    ASSERT_GT(hills, 0.0);
    ASSERT_GT(wall, 0.0);
    EXPECT_NEAR(wall / hills / wallToHills, 1.0, 0.1) << wall << " / " << hills;
    EXPECT_NEAR(door / wall / doorToWall, 1.0, 0.1) << door << " / " << wall;
  }

  // From the tone-mapping view the 32-bit file widens the finished picture.
  window->postProcessing();
  QTest::qWait(50);
  ::testing::internal::CaptureStdout();
  SaveResult(scratch(QStringLiteral("finished.exr")));
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("--> 32bit image from 16bit image"), std::string::npos);
  Loaded finished{Load(scratch(QStringLiteral("finished.exr")))};
  ASSERT_NE(finished.bitmap, nullptr);
  EXPECT_EQ(FreeImage_GetImageType(finished.bitmap), FIT_RGBF);
}

// The same road in English, as an English-speaking photographer sees it:
// the window after opening, after tone mapping and after saving.
class PhotographerRoadInEnglish : public PhotographerRoad {
 protected:
  void SetUp() override {
    // The build puts the compiled translations beside the test programs' folder.
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_en_GB.qm")));
    QCoreApplication::installTranslator(&translator);
    PhotographerRoad::SetUp();
  }
  void TearDown() override {
    PhotographerRoad::TearDown();
    QCoreApplication::removeTranslator(&translator);
  }
  QTranslator translator;
};

TEST_F(PhotographerRoadInEnglish, RenderedAtEachStage) {
  const QStringList files =
      WriteBracket(scratch(QStringLiteral("bracket")));
  ASSERT_EQ(files.size(), 5);
  CGlobalOptions::instance()->realtimeMode = true;
  OpenSeries(files);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  const QImage opened = Render(QStringLiteral("road_en_1_opened.png"));

  window->postProcessing();
  HDRPresetGroupBox *preset = window->m_pPresetsDockWidget->presetBoxAt(0);
  QTest::mouseClick(preset->m_pPreviewLabel, Qt::LeftButton);
  HDRPostProcessingDockPanel *panel = window->m_pPostProcessingDockWidget->panel();
  const int before = panel->m_pStackList->count();
  ASSERT_GT(panel->m_pPostProcessList->count(), 7);
  emit panel->m_pPostProcessList->itemDoubleClicked(panel->m_pPostProcessList->item(7));
  QTest::qWait(50);
  EXPECT_EQ(panel->m_pStackList->count(), before + 1);
  const QImage toneMapped = Render(QStringLiteral("road_en_2_tone_mapped.png"));
  EXPECT_NE(toneMapped, opened);

  const QString tiff = scratch(QStringLiteral("result.tiff"));
  SaveResult(tiff);
  EXPECT_TRUE(QFileInfo(tiff).isFile());
  Render(QStringLiteral("road_en_3_saved.png"));
}

}  // namespace
