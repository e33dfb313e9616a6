/*
 * Builds the state a project test starts from and takes it down again. SetUp routes progress
 * messages into the fixture's own list and sets the engine switches before it builds the window,
 * and TearDown undoes the hooks that point back into the fixture. AddSeries then gives the window
 * synthetic exposures, while the free functions at the end answer message boxes and adjust
 * settings.
 */
#include "tests/gui/mainwindow/project_fixture.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>

#include "engine/engine.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/project_queries.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_development_window.h"

namespace ProjectTest {

void ProjectFixture::ClearUserFolders() {
  const QDir data(QDir::homePath() + QStringLiteral("/Lumivane 10/"));
  for (const QString &name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (name.startsWith(QStringLiteral("temp")) || name == QStringLiteral("History") ||
        name.startsWith(QStringLiteral("Recover")) || name == QStringLiteral("mytemplates"))
      QDir(data.filePath(name)).removeRecursively();
  }
  // Recovery entries can be plain files as well as folders, and the loop above lists folders only.
  for (const QString &name : data.entryList({QStringLiteral("Recover*")}, QDir::Files)) QFile::remove(data.filePath(name));
}

void ProjectFixture::SetUp() {
  MainWindowFixture::SetUp();
  ASSERT_TRUE(dir.isValid());
  // The sink and the factory are in place before Build(), so messages posted while the window is
  // being built are recorded too.
  RecordingProgressWindow::sink = &posted;
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new RecordingProgressWindow(); });
  MP_UI_SetLogOutput(0);
  MP_UI_SetUndoSave(1);
  MP_UI_SetAskForSave(1);
  MP_UI_SetHistoryRecording(1);
  MP_UI_SetBatchMode(0);
  // Undo, history and recovery files of earlier tests in this process go
  // first (a recovery project would be offered by the new window).
  ClearUserFolders();
  Build();
  // The first-start style question would open over a long test.
  window->setDefaultTonemappingStyleMode();
  HDRTimelineDockWidget::setFreeSpaceOverride(100.0);
}

void ProjectFixture::TearDown() {
  SetProjectFileDialog(nullptr);
  CPostProcessing::ReleaseBuffers();
  HDRTimelineDockWidget::clearFreeSpaceOverride();
  MainWindowFixture::TearDown();
  ClearUserFolders();
  SetProgressWindowFactory(nullptr);
  // Cleared after the base teardown, so a late message still finds the vector; the static pointer
  // must not outlive this fixture's member.
  RecordingProgressWindow::sink = nullptr;
  MP_UI_SetLogOutput(0);
  MP_UI_SetBatchMode(0);
  MP_UI_SetHistoryRecording(1);
}

CExposureSeries *ProjectFixture::AddSeries(int count, int width, int height) {
  auto *series = new CExposureSeries();
  const int wp = width / 4, hp = height / 4;
  for (int i = 0; i < count; ++i) {
    auto *e = new CExposure();
    e->Width = width;
    e->Height = height;
    e->WidthPrev = wp;
    e->HeightPrev = hp;
    EXPECT_TRUE(e->Allocate());
    // Each exposure is a gradient offset by 4000 per index. With the defaults the largest value is
    // 12000 + 24950 + 14970 + 1400 = 53320, which fits 16 bits; much larger sizes or counts would
    // wrap in the cast.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c)
          e->Image[(static_cast<size_t>(y) * width + x) * 3 + c] =
              static_cast<unsigned short>(4000 * (i + 1) + 50 * x + 30 * y + 700 * c);
    e->FilePath = scratch(QStringLiteral("shot%1.tif").arg(i));
    // Opening for writing creates an empty file, so the path exists on disk although the pixels
    // live only in memory.
    QFile file(e->FilePath);
    file.open(QIODevice::WriteOnly);
    e->FileName = QStringLiteral("shot%1.tif").arg(i);
    e->AvgLuminance = 0.2f + 0.3f * i;
    e->Active = true;
    e->UpdatePreview();
    series->Exposures.append(e);
  }
  // Three exposures give index 1. The count must be at least 1, since at() needs an existing
  // element.
  series->MasterExposure = series->Exposures.at(count / 2);
  series->MasterExposure->Master = true;
  series->Width = width;
  series->Height = height;
  series->WidthPrev = wp;
  series->HeightPrev = hp;
  // Six bytes per pixel: three channels of 16 bits, so 500 x 500 takes 1,500,000 bytes.
  series->Image = static_cast<unsigned short *>(std::malloc(static_cast<size_t>(width) * height * 6));
  series->ImagePrev = static_cast<unsigned short *>(std::malloc(static_cast<size_t>(wp) * hp * 6));
  for (size_t k = 0; k < static_cast<size_t>(width) * height * 3; ++k) series->Image[k] = 0x8000;
  for (size_t k = 0; k < static_cast<size_t>(wp) * hp * 3; ++k) series->ImagePrev[k] = 0x8000;
  window->m_pCurrentSeries = series;
  window->setupLoadedSeries(false, false);
  // An enabled save action marks the series as unsaved; tests that want no question on reset
  // disable it again.
  window->saveProjectAct->setEnabled(true);
  return series;
}

QStringList ProjectFixture::errors() const {
  QStringList list;
  for (const Posted &p : posted)
    if (p.type >= 2) list << p.text;
  return list;
}

void ProjectFixture::AnswerFileDialog(const QString &path) {
  // The handler captures this, so TearDown has to uninstall it. The counter lets a test check that
  // no dialog was opened.
  SetProjectFileDialog([this, path](QWidget *, bool, const QString &, const QString &, const QString &) {
    ++fileDialogs;
    return path;
  });
}

// The label must match exactly; otherwise nothing is clicked and the box stays open. The text
// pointer is written when the box appears, so it must still be valid then.
void ClickInNextBox(const QString &button, QString *text) {
  MainWindowTest::AnswerNextModal([button, text](QWidget *modal) {
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (box == nullptr) return;
    if (text != nullptr) *text = box->text();
    for (QAbstractButton *b : box->buttons())
      if (b->text() == button) {
        b->click();
        return;
      }
  });
}

bool InstallEnglish(QTranslator &translator) {
  if (!translator.load(QCoreApplication::applicationDirPath() +
                       QStringLiteral("/../translations/translation_en_GB.qm")))
    return false;
  // Qt does not take ownership: the caller's translator has to live as long as its texts are
  // needed.
  QCoreApplication::installTranslator(&translator);
  return true;
}

void QuietLoadingOptions(HDRMainWindow *window) {
  if (window == nullptr) return;
  window->m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->setChecked(false);
  window->m_pRAWDevelopmentWindow->saveSettings(QStringLiteral("rawdev"));
}

}  // namespace ProjectTest
