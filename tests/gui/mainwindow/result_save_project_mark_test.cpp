// A result saved right after the project leaves the project saved: a series
// loaded from its files the way a photographer loads it, the project saved
// (Ctrl+S), then the result image saved with the preview mode's question
// answered "Ja". Above the preview budget (a megapixel) that save computes
// the result at full size and then at preview size again; the same work at
// another size is no change of the project: no "*" in the title, no
// question on closing, and saving the project again writes the same files.
// Below the budget no recompute runs, and the same holds. Exporting the
// exposure series and making a series from the result, which write their
// files at full size and so switch the view to full size and back above the
// budget, leave it saved as well.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

#include <FreeImage.h>

#include "engine/core/settings.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/options_window.h"
#include "kit/line_edit.h"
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

  // Writes a series of three JPEGs of width x height under `name`, loads it
  // the way a photographer does, tone-maps it when asked and saves the
  // project (Ctrl+S) as `name`.lmvProject; gives the project's path.
  QString LoadSeriesAndSaveProject(int width, int height, bool toneMapped, const QString &name) {
    TestSupport::SeriesRequest request;
    request.width = width;
    request.height = height;
    request.count = 3;
    files = TestSupport::WriteSeriesFiles(request, TestSupport::FileKind::kJpeg8, dir.path(), name + QLatin1Char('_'));
    EXPECT_EQ(files.size(), 3);
    window->m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->setChecked(true);
    Answering([&] { window->loadExposureLatitudeFromAction(); });
    QTest::qWait(20);
    if (window->m_pCurrentSeries == nullptr || window->m_pCurrentSeries->Exposures.size() != 3) return QString();
    if (toneMapped) {
      Answering([&] { window->postProcessing(); });
      QTest::qWait(20);
    }
    const QString project = scratch(name + QStringLiteral(".lmvProject"));
    AnswerFileDialog(project);
    Answering([&] { window->saveProjectAct->trigger(); });
    return QFile::exists(project) ? project : QString();
  }

  // Ctrl+Q asks nothing and closes the window; shown again.
  void ClosesWithoutAQuestion() {
    const QList<ModalRecord> questions = MainWindowTest::RunRecordingModals(
        [&] { window->exitAct->trigger(); }, MainWindowTest::ClickButton(QStringLiteral("Abbrechen")));
    EXPECT_TRUE(questions.isEmpty()) << questions.value(0).text.toStdString();
    EXPECT_FALSE(window->isVisible());
    window->show();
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
    const QString project = LoadSeriesAndSaveProject(c.width, c.height, c.toneMapped, name);
    ASSERT_FALSE(project.isEmpty());
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor() < 1.0f, c.fullSizeRecompute);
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
    ClosesWithoutAQuestion();
    // Saving again writes the same files.
    window->saveProject();
    EXPECT_EQ(ProjectFiles(project), saved);

    // A change after the save is one.
    Answering([&] { window->operatorUpdatedForced(); });
    EXPECT_TRUE(window->saveProjectAct->isEnabled());
    EXPECT_TRUE(window->windowTitle().contains(QLatin1Char('*')));
  }
}

TEST_F(ResultSaveProjectMark, AnExposureSeriesExportedAfterTheProjectLeavesItSaved) {
  // An editor that takes the files and does nothing: no program choice.
  window->m_pOptionsWindow->m_pExternalEditorLineEdits[0]->setText(QStringLiteral("/bin/true"));
  window->m_pOptionsWindow->setExternalEditorIndex(0);
  const struct {
    int width, height;
    bool toneMapped, fullSizeSwitch;
  } cases[] = {{1200, 800, false, false}, {1232, 816, false, true}, {1232, 816, true, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.toneMapped ? ", tone-mapped" : ""));
    const QString name = QStringLiteral("export%1x%2%3").arg(c.width).arg(c.height).arg(c.toneMapped ? "_tm" : "");
    const QString project = LoadSeriesAndSaveProject(c.width, c.height, c.toneMapped, name);
    ASSERT_FALSE(project.isEmpty());
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor() < 1.0f, c.fullSizeSwitch);
    ASSERT_FALSE(Marked()) << window->windowTitle().toStdString();
    const QString savedTitle = window->windowTitle();
    const QMap<QString, QByteArray> saved = ProjectFiles(project);

    const QString layers = scratch(name + QStringLiteral("_layers.tif"));
    const QList<ModalRecord> boxes = Answering([&] { window->exportExposureSeries(layers); });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.value(0).text.toStdString();
    // Every exposure at full size, the alignment's pixel or two off.
    for (int i = 0; i < 3; ++i) {
      const QByteArray written =
          QFile::encodeName(scratch(QStringLiteral("%1_layers_%2.tif").arg(name).arg(i + 1, 2, 10, QLatin1Char('0'))));
      FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, written.constData());
      ASSERT_NE(bitmap, nullptr) << written.constData();
      EXPECT_GT(static_cast<int>(FreeImage_GetWidth(bitmap)), c.width - 8);
      FreeImage_Unload(bitmap);
    }
    EXPECT_TRUE(options()->previewMode.load());
    QTest::qWait(50);
    EXPECT_FALSE(Marked()) << window->windowTitle().toStdString();

    // A series made from the result (three exposures, +-1 EV, not opened in
    // the editor) is made at full size the same way.
    const QString made = scratch(name + QStringLiteral("_made.tiff"));
    const QStringList answers = {QStringLiteral("Drei"), QStringLiteral("(-1 .. 0 EV .. +1)"),
                                 QStringLiteral("Belichtung (EV)"), QStringLiteral("Nein")};
    int questions = 0;
    MainWindowTest::RunRecordingModals([&] { window->createExposureSeries(made); },
                                       [&](QWidget *dialog) {
                                         auto *box = qobject_cast<QMessageBox *>(dialog);
                                         if (box == nullptr || !box->isVisible()) return;
                                         for (QAbstractButton *b : box->buttons())
                                           if (answers.contains(b->text())) {
                                             ++questions;
                                             b->click();
                                             return;
                                           }
                                       });
    EXPECT_GE(questions, 4);
    const QByteArray first = QFile::encodeName(ResultPathOnDisk(
        scratch(QStringLiteral("%1_made_01.tiff").arg(name))));
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, first.constData());
    ASSERT_NE(bitmap, nullptr) << first.constData();
    EXPECT_GT(static_cast<int>(FreeImage_GetWidth(bitmap)), c.width - 8);
    FreeImage_Unload(bitmap);
    EXPECT_TRUE(options()->previewMode.load());
    QTest::qWait(50);

    EXPECT_FALSE(Marked()) << window->windowTitle().toStdString();
    EXPECT_EQ(window->windowTitle().toStdString(), savedTitle.toStdString());
    ClosesWithoutAQuestion();
    window->saveProject();
    EXPECT_EQ(ProjectFiles(project), saved);
  }
}

}  // namespace
