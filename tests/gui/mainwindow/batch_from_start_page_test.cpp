// The batch window opened with Ctrl+B from the start page of the real main
// window, in German and in English: its HDR preset box names the settings a
// run merges with, and choosing that entry again after another preset gives
// the same picture; its progress bar ends full after the previews, however
// many series the folder holds.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/settings.h"
#include "gui/panels/hdr_operator_dock.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "modules/batch/batch_window.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/gui/mainwindow/window_data.h"
#include "tests/support/fixtures/series_files.h"

namespace {

// A written result: its bytes and its 16-bit pixels.
struct Picture {
  QByteArray file;
  int width = 0, height = 0;
  std::vector<unsigned short> pixels;
};

Picture ReadPicture(const QString &path) {
  Picture picture;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) picture.file = file.readAll();
  FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
  if (bitmap == nullptr) return picture;
  if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
    picture.width = static_cast<int>(FreeImage_GetWidth(bitmap));
    picture.height = static_cast<int>(FreeImage_GetHeight(bitmap));
    for (int y = 0; y < picture.height; ++y) {
      const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
      for (int x = 0; x < picture.width; ++x)
        picture.pixels.insert(picture.pixels.end(), {row[x].red, row[x].green, row[x].blue});
    }
  }
  FreeImage_Unload(bitmap);
  return picture;
}

class StartPageBatch : public ProjectTest::ProjectFixture {
 protected:
  virtual const char *language() const { return "de_DE"; }
  void SetUp() override {
    // Installed before the window is built, so that it speaks the language.
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(language()))));
    QCoreApplication::installTranslator(&translator);
    // The installation's shortcuts: Ctrl+B opens the batch.
    HDRMainWindow::setShortcutFolder(MainWindowTest::ResourcesFolder());
    ProjectFixture::SetUp();
    MP_UI_SetRawDevelopOnLoad(0);
    HDRMainWindow::s_bBatchInfoBox = false;
    window->show();
  }
  void TearDown() override {
    HDRMainWindow::s_bBatchInfoBox = true;
    MP_UI_SetRawDevelopOnLoad(1);
    ProjectFixture::TearDown();
    HDRMainWindow::setShortcutFolder(QString());
    QCoreApplication::removeTranslator(&translator);
  }
  bool german() const { return QLatin1String(language()) == QLatin1String("de_DE"); }

  static bool waitFor(const std::function<bool()> &done, int ms = 300000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (done()) return true;
    }
    return false;
  }
  // `count` brackets of two camera JPEGs, an hour apart each.
  void writeBrackets(int count) {
    for (int i = 0; i < count; ++i) {
      TestSupport::SeriesRequest request;
      request.width = 520;
      request.height = 500;
      request.count = 3;
      request.evStep = 1.0;
      request.seed = static_cast<uint32_t>(30 + i);
      TestSupport::CameraExif camera;
      const QByteArray date = QStringLiteral("2026:05:17 %1:00:00").arg(10 + i).toLatin1();
      camera.dateTaken = date.constData();
      ASSERT_EQ(TestSupport::WriteCameraBracket(request, source.path(), camera, QStringLiteral("s%1_").arg(i)).size(), 3);
    }
  }
  // Presses Ctrl+B on the start page and runs `act` on the batch window.
  void withBatchWindow(const std::function<void(HDRBatchWindow *)> &act) {
    ASSERT_EQ(window->m_pCurrentSeries, nullptr);
    bool reached = false;
    MainWindowTest::AnswerNextModal([&](QWidget *dialog) {
      auto *batch = qobject_cast<HDRBatchWindow *>(dialog);
      if (batch == nullptr) return;
      reached = true;
      act(batch);
    });
    // The key goes to the active window, as the photographer's does.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(reached);
  }
  // Lists the source folder and waits for the previews.
  bool listSource(HDRBatchWindow *batch) {
    batch->m_pSourcePathLineEdit->setText(source.path());
    return waitFor([batch] { return !batch->m_bLoading && batch->m_bPreviewsFinished; });
  }
  // Runs the listed folder as TIFF 16 into a fresh folder `name`; the
  // picture written for its one series.
  Picture run(HDRBatchWindow *batch, const QString &name) {
    const QString folder = target.filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    batch->m_pFormatComboBox->setCurrentIndex(batch->m_pFormatComboBox->findData(QStringLiteral(".tiff")));
    batch->m_pTargetPathLineEdit->setText(folder);
    if (!listSource(batch)) return {};
    batch->startClicked();
    EXPECT_TRUE(waitFor([batch] { return batch->m_pProcessThread == nullptr && !batch->m_bStartRequested; }));
    if (auto *summary = qobject_cast<QMessageBox *>(batch->m_pRunSummary.data())) summary->close();
    const QStringList written = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 1) << written.join(QLatin1Char(' ')).toStdString();
    return written.isEmpty() ? Picture() : ReadPicture(QDir(folder).filePath(written.first()));
  }

  QTranslator translator;
  QTemporaryDir source{QDir::home().filePath(QStringLiteral("start-batch-in-XXXXXX"))};
  QTemporaryDir target{QDir::home().filePath(QStringLiteral("start-batch-out-XXXXXX"))};
};

class BatchFromStartPage : public StartPageBatch, public ::testing::WithParamInterface<const char *> {
 protected:
  const char *language() const override { return GetParam(); }
};

}  // namespace

TEST_P(BatchFromStartPage, TheHdrPresetBoxNamesTheSettingsARunMergesWith) {
  writeBrackets(1);
  HDROperatorDockWidget *dock = window->m_pHDROperatorDock;
  // A fresh start: the dock's own setting, the average operator.
  const QString custom = dock->m_pHDRPresetComboBox->currentText();
  const QString average = dock->getOperatorName(dock->getCurrentOperatorIndex());
  EXPECT_EQ(custom, QString::fromUtf8(german() ? "Benutzerdefiniert" : "Custom"));
  EXPECT_EQ(average, QString::fromUtf8(german() ? "Durchschnitt" : "Average"));
  const QString kernel = dock->getCurrentKernelName();

  withBatchWindow([&](HDRBatchWindow *batch) {
    GUI::CComboBox *box = batch->m_pHDRPresetComboBox;
    const QString shown = custom + QStringLiteral(" (") + average + QLatin1Char(')');
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(box->currentText(), shown);
    // The custom setting stands first; the presets follow as the dock lists them.
    EXPECT_EQ(box->count(), dock->m_pHDRPresetComboBox->count());
    EXPECT_EQ(box->itemText(1), dock->m_pHDRPresetComboBox->itemText(1));
    const int averagePreset = box->findText(average);
    ASSERT_GT(averagePreset, 0);

    const Picture asOpened = run(batch, QStringLiteral("opened"));
    ASSERT_FALSE(asOpened.pixels.empty());
    // The reset after the run shows the same again.
    EXPECT_EQ(box->currentText(), shown);

    // Another preset, then the shown entry again: the dock's settings are
    // back, and so is the file, byte for byte.
    box->setCurrentIndex(averagePreset);
    EXPECT_EQ(dock->m_pHDRPresetComboBox->currentText(), average);
    box->setCurrentIndex(0);
    EXPECT_EQ(dock->m_pHDRPresetComboBox->currentText(), custom);
    EXPECT_EQ(dock->getCurrentKernelName(), kernel);
    const Picture chosenAgain = run(batch, QStringLiteral("chosen-again"));
    EXPECT_EQ(chosenAgain.width, asOpened.width);
    EXPECT_EQ(chosenAgain.height, asOpened.height);
    EXPECT_TRUE(chosenAgain.pixels == asOpened.pixels);
    EXPECT_TRUE(chosenAgain.file == asOpened.file);

    // The preset of the operator's name merges with other parameters, and
    // is another picture: the box must not show it for the dock's own.
    box->setCurrentIndex(averagePreset);
    const Picture preset = run(batch, QStringLiteral("preset"));
    ASSERT_EQ(preset.pixels.size(), asOpened.pixels.size());
    double sum = 0.0;
    int largest = 0;
    for (size_t i = 0; i < preset.pixels.size(); ++i) {
      const int d = (preset.pixels[i] >> 8) - (asOpened.pixels[i] >> 8);
      sum += d;
      largest = std::max(largest, std::abs(d));
    }
    RecordProperty("PresetMeanLevels", QString::number(sum / preset.pixels.size(), 'f', 2).toStdString());
    RecordProperty("PresetLargestLevels", largest);
    EXPECT_GT(largest, 0);
    // Now the dock holds that preset, and the box shows it without the
    // custom entry.
    EXPECT_EQ(box->currentText(), average);
    EXPECT_EQ(box->findText(shown), -1);
    batch->close();
  });
}

TEST_F(StartPageBatch, TheProgressBarEndsFullAfterThePreviewsOfAnyNumberOfSeries) {
  for (int count = 1; count <= 5; ++count) {
    SCOPED_TRACE(count);
    for (const QString &name : QDir(source.path()).entryList(QDir::Files)) QFile::remove(source.filePath(name));
    writeBrackets(count);
    withBatchWindow([&](HDRBatchWindow *batch) {
      std::vector<int> values;
      // The window outlives this opening: so must not the recording.
      const QObject recorder;
      QObject::connect(batch->m_pProgressBar, &QProgressBar::valueChanged, &recorder,
                       [&values](int value) { values.push_back(value); });
      ASSERT_TRUE(listSource(batch));
      // Events a moment longer: nothing may move the bar afterwards.
      QTest::qWait(100);
      ASSERT_EQ(static_cast<int>(batch->m_SeriesWidgets.size()), count);
      EXPECT_EQ(batch->m_pProgressBar->value(), 100);
      // After the loads' four fifths, one step per preview in list order.
      std::vector<int> expected;
      for (int k = 1; k <= count; ++k) expected.push_back(80 + 20 * k / count);
      const auto scanned = std::find(values.begin(), values.end(), 80);
      ASSERT_NE(scanned, values.end());
      EXPECT_EQ(std::vector<int>(scanned + 1, values.end()), expected);
      EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
      batch->close();
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, BatchFromStartPage, ::testing::Values("de_DE", "en_GB"));
