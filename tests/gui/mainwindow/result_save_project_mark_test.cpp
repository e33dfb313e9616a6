// A result saved right after the project leaves the project saved: a series
// loaded from its files the way a photographer loads it, the project saved
// (Ctrl+S), then the result image saved with the preview mode's question
// answered "Ja". Above the preview budget (a megapixel) that save computes
// the result at full size and then at preview size again; the same work at
// another size is no change of the project: no "*" in the title, no
// question on closing, and saving the project again writes the same files.
// Below the budget no recompute runs, and the same holds.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtGui/QAction>
#include <QtTest/QTest>

#include <FreeImage.h>

#include "engine/core/settings.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/options_window.h"
#include "model/exposure_series.h"
#include "model/result_writer.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ModalRecord;

class ResultSaveProjectMark : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreview = options()->previewMode.load();
    keptRealtime = options()->realtimeMode.load();
    keptPreviewSize = MP_UI_GetPreviewSize();
    keptScaling = MP_UI_GetPreviewScalingFactor();
    options()->previewMode = true;
    options()->realtimeMode = true;
    MP_UI_SetPreviewSize(1.0f);
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    window->resize(1360, 800);
    window->show();
    SetImageFileDialog([this](QWidget *, const QString &, const QString &, const QString &, const QString &selected,
                              bool) { return SImageFileChoice{files, selected}; });
  }
  void TearDown() override {
    SetImageFileDialog(nullptr);
    SetResultFileDialog(nullptr);
    options()->previewMode = keptPreview;
    options()->realtimeMode = keptRealtime;
    MP_UI_SetPreviewSize(keptPreviewSize);
    MP_UI_SetPreviewScalingFactor(keptScaling);
    ProjectTest::QuietLoadingOptions(window.get());
    ProjectFixture::TearDown();
  }
  static CGlobalOptions *options() { return CGlobalOptions::instance(); }

  // Every question answered "Ja", the loading options confirmed.
  QList<ModalRecord> Answering(const std::function<void()> &call) {
    HDRRAWDevelopmentWindow *loading = window->m_pRAWDevelopmentWindow;
    return MainWindowTest::RunRecordingModals(call, [&](QWidget *dialog) {
      if (dialog == loading) {
        loading->m_pContinueButton->click();
        return;
      }
      MainWindowTest::ClickButton(QStringLiteral("Ja"))(dialog);
    });
  }

  // Every file of the project and its data folder with its bytes.
  QMap<QString, QByteArray> ProjectFiles(const QString &project) const {
    QMap<QString, QByteArray> bytes;
    const QString data = project.left(project.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".data");
    QStringList paths{project};
    for (QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) paths << it.next();
    for (const QString &path : paths) {
      QFile file(path);
      if (file.open(QIODevice::ReadOnly)) bytes.insert(QDir(dir.path()).relativeFilePath(path), file.readAll());
    }
    return bytes;
  }

  bool Marked() const { return window->saveProjectAct->isEnabled() || window->windowTitle().contains(QLatin1Char('*')); }

  QStringList files;
  bool keptPreview = true, keptRealtime = true;
  float keptPreviewSize = 1.0f, keptScaling = 1.0f;
};

TEST_F(ResultSaveProjectMark, AResultSavedAfterTheProjectLeavesItSaved) {
  // The budget is a megapixel: 1200 x 800 is 0.96 of it, 1232 x 816 just
  // over it (1.005).
  const struct {
    int width, height;
    bool toneMapped, fullSizeRecompute;
  } cases[] = {{1200, 800, false, false}, {1232, 816, false, true}, {1232, 816, true, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.toneMapped ? ", tone-mapped" : ""));
    const QString name = QStringLiteral("%1x%2%3").arg(c.width).arg(c.height).arg(c.toneMapped ? "_tm" : "");
    TestSupport::SeriesRequest request;
    request.width = c.width;
    request.height = c.height;
    request.count = 3;
    files = TestSupport::WriteSeriesFiles(request, TestSupport::FileKind::kJpeg8, dir.path(), name + QLatin1Char('_'));
    ASSERT_EQ(files.size(), 3);
    window->m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->setChecked(true);
    Answering([&] { window->loadExposureLatitudeFromAction(); });
    QTest::qWait(20);
    ASSERT_NE(window->m_pCurrentSeries, nullptr);
    ASSERT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor() < 1.0f, c.fullSizeRecompute);
    if (c.toneMapped) {
      Answering([&] { window->postProcessing(); });
      QTest::qWait(20);
    }

    // Ctrl+S
    const QString project = scratch(name + QStringLiteral(".lmvProject"));
    AnswerFileDialog(project);
    Answering([&] { window->saveProjectAct->trigger(); });
    ASSERT_TRUE(QFile::exists(project));
    EXPECT_FALSE(Marked()) << window->windowTitle().toStdString();
    const QString savedTitle = window->windowTitle();
    const QMap<QString, QByteArray> saved = ProjectFiles(project);

    const QString picture = scratch(name + QStringLiteral(".tiff"));
    SetResultFileDialog([picture](QWidget *, const QString &, const QString &, const QString &, const QString &) {
      return picture;
    });
    const QList<ModalRecord> boxes = Answering([&] { window->saveResultImage(); });
    SetResultFileDialog(nullptr);
    QStringList texts;
    for (const ModalRecord &box : boxes) texts << box.text;
    EXPECT_EQ(texts, c.fullSizeRecompute ? QStringList{QStringLiteral("Preview-Modus! Neu berechnen?")} : QStringList());
    const QByteArray written = QFile::encodeName(ResultPathOnDisk(picture));
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, written.constData());
    ASSERT_NE(bitmap, nullptr);
    // The full size, a pixel or two off for the alignment.
    EXPECT_GT(static_cast<int>(FreeImage_GetWidth(bitmap)), c.width - 8);
    FreeImage_Unload(bitmap);
    EXPECT_TRUE(options()->previewMode.load());

    QTest::qWait(50);
    EXPECT_FALSE(Marked()) << window->windowTitle().toStdString();
    EXPECT_EQ(window->windowTitle().toStdString(), savedTitle.toStdString());
    // Ctrl+Q asks nothing and closes the window.
    const QList<ModalRecord> questions = MainWindowTest::RunRecordingModals(
        [&] { window->exitAct->trigger(); }, MainWindowTest::ClickButton(QStringLiteral("Abbrechen")));
    EXPECT_TRUE(questions.isEmpty()) << questions.value(0).text.toStdString();
    EXPECT_FALSE(window->isVisible());
    window->show();
    // Saving again writes the same files.
    window->saveProject();
    EXPECT_EQ(ProjectFiles(project), saved);

    // A change after the save is one.
    Answering([&] { window->operatorUpdatedForced(); });
    EXPECT_TRUE(window->saveProjectAct->isEnabled());
    EXPECT_TRUE(window->windowTitle().contains(QLatin1Char('*')));
  }
}

}  // namespace
