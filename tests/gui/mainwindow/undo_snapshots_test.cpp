// Undo points: folders, files, icons, the reduced picture, loading back,
// limits of the storage and emptying it, and the count of results since the
// last point that decides whether the timeline takes the work on screen first.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>

#include "engine/core/staging_mark.h"
#include "engine/engine.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/panels/timeline_dock.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"
#include "model/exposure_series.h"
#include "model/project_save.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"

using namespace ProjectTest;

TEST(UndoPicture, LayoutFollowsTheScreenAndKeepsTheAspect) {
  const struct {
    int screen, w, h;
    int canvasW, canvasH, scaledW, scaledH, left, top;
  } cases[] = {
      {1920, 640, 480, 640, 480, 640, 480, 0, 0},
      {1920, 6000, 4000, 640, 480, 640, 427, 0, 26},
      {1920, 500, 500, 640, 480, 480, 480, 80, 0},
      {1920, 320, 200, 640, 480, 320, 200, 160, 140},
      {3840, 6000, 4000, 1280, 960, 1280, 853, 0, 53},
  };
  for (const auto &c : cases) {
    const HDRMainWindow::SUndoPictureLayout l = HDRMainWindow::undoPictureLayout(c.screen, c.w, c.h);
    EXPECT_EQ(l.canvasWidth, c.canvasW) << c.w << "x" << c.h;
    EXPECT_EQ(l.canvasHeight, c.canvasH);
    EXPECT_EQ(l.scaledWidth, c.scaledW) << c.w << "x" << c.h;
    EXPECT_EQ(l.scaledHeight, c.scaledH) << c.w << "x" << c.h;
    EXPECT_EQ(l.left, c.left);
    EXPECT_EQ(l.top, c.top);
  }
  // 26 rows above and 27 below the 6000 x 4000 result.
  const auto l = HDRMainWindow::undoPictureLayout(1920, 6000, 4000);
  EXPECT_EQ(l.canvasHeight - l.top - l.scaledHeight, 27);
}

TEST(UndoPicture, IconNamesByLevel) {
  const struct {
    int level;
    const char *icon;
  } cases[] = {{-1, "UndoLaden"}, {0, "UndoLaden01"}, {1, "UndoLaden02"}, {8, "UndoLaden09"},
               {9, "UndoLaden10"}, {10, "UndoLaden10p"}, {57, "UndoLaden10p"}};
  for (const auto &c : cases) EXPECT_EQ(HDRMainWindow::undoIconName(c.level), QLatin1String(c.icon)) << c.level;
}

TEST_F(ProjectFixture, UndoPointWritesItsFolderAndTheTimelineEntry) {
  AddSeries();
  window->setProjectPath(scratch(QStringLiteral("mine.lmvProject")));
  window->setUndo();
  EXPECT_EQ(window->undoLevel(), 0);
  EXPECT_EQ(window->getUndoAct->icon().name(), QStringLiteral("UndoLaden01"));
  EXPECT_TRUE(window->getUndoAct->isEnabled());
  // The work's own project path and unsaved mark are kept.
  EXPECT_EQ(window->projectPath(), scratch(QStringLiteral("mine.lmvProject")));
  EXPECT_TRUE(window->saveProjectAct->isEnabled());
  EXPECT_EQ(MP_UI_GetUndoSave(), 1);

  const QString folder = window->undoFolderPath(0);
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("undo.lmvProject")).isFile());
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("undo.data")).isDir());
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("undo.data/timeline.ini")));
  EXPECT_TRUE(QSettings(folder + QStringLiteral("undo.lmvProject"), QSettings::IniFormat)
                  .value("IsActualProjectUndo")
                  .toBool());
  EXPECT_EQ(QFileInfo(folder + QStringLiteral("undo.dat")).size(), 115200);
  EXPECT_FALSE(QSettings(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat)
                   .value("datetime")
                   .toString()
                   .isEmpty());
  int w = 0, h = 0;
  window->undoPreviewSize(w, h);
  const QImage picture(folder + QStringLiteral("undo.png"));
  EXPECT_EQ(picture.width(), w);
  EXPECT_EQ(picture.height(), h);
  // The square result sits centred on the background colour.
  const unsigned int background = MP_UI_GetStyleBackgroundColor();
  EXPECT_EQ(picture.pixel(0, h / 2) & 0xFFFFFF, background);
  EXPECT_EQ(qRed(picture.pixel(w / 2, h / 2)), 0x80);

  ASSERT_EQ(window->m_pTimelineDock->entryCount(), 1);
  // The entry shows the point's thumbnail: the same background at its left edge.
  const QImage shown = window->m_pTimelineDock->entryLabel(0)->pixmap().toImage();
  ASSERT_EQ(shown.size(), QSize(160, 120));
  EXPECT_EQ(shown.pixel(0, 60) & 0xFFFFFF, background);
  EXPECT_TRUE(window->timelineWindowAct->isChecked());

  // Icons further up.
  window->setUndoLevel(9);
  EXPECT_EQ(window->getUndoAct->icon().name(), QStringLiteral("UndoLaden10"));
  window->setUndoLevel(10);
  EXPECT_EQ(window->getUndoAct->icon().name(), QStringLiteral("UndoLaden10p"));
  EXPECT_EQ(window->highestUndoLevel(), 10);
}

TEST_F(ProjectFixture, GetUndoGoesBackToTheLatestPointAndDropsIt) {
  CExposureSeries *series = AddSeries();
  window->setUndo();
  ASSERT_EQ(window->undoLevel(), 0);
  // Work after the point: one exposure less.
  delete series->Exposures.takeLast();
  window->getUndo();
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
  EXPECT_EQ(window->undoLevel(), -1);
  EXPECT_FALSE(window->getUndoAct->isEnabled());
  EXPECT_EQ(window->getUndoAct->icon().name(), QStringLiteral("UndoLaden"));
  EXPECT_FALSE(QFileInfo::exists(window->undoFolderPath(0)));
  EXPECT_EQ(window->m_pTimelineDock->entryCount(), 0);
  EXPECT_FALSE(window->timelineWindowAct->isChecked());
}

TEST_F(ProjectFixture, LoadingAPointKeepsTheHistory) {
  AddSeries();
  window->setUndo();
  window->setUndo();
  ASSERT_EQ(window->undoLevel(), 1);
  window->m_pTimelineDock->m_bKeepEntries = true;
  window->loadUndoSnapshot(0);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
  EXPECT_EQ(window->undoLevel(), 1);
  EXPECT_EQ(window->m_pTimelineDock->entryCount(), 2);
  EXPECT_TRUE(window->getUndoAct->isEnabled());
  EXPECT_TRUE(window->projectPath().isEmpty());
  EXPECT_EQ(MP_UI_GetAskForSave(), 1);
}

TEST_F(ProjectFixture, AnUnreadableUndoPointLeavesTheWorkAlone) {
  CExposureSeries *series = AddSeries();
  window->setUndo();
  const struct {
    const char *remove;
    const char *versionKey;
  } cases[] = {{"undo.data", nullptr}, {"undo.lmvProject", nullptr}, {nullptr, "Version"}};
  for (const auto &c : cases) {
    window->setUndo();
    const int level = window->undoLevel();
    const QString folder = window->undoFolderPath(level);
    if (c.remove) {
      QDir(folder + QLatin1String(c.remove)).removeRecursively();
      QFile::remove(folder + QLatin1String(c.remove));
    } else {
      QSettings(folder + QStringLiteral("undo.lmvProject"), QSettings::IniFormat).setValue(QLatin1String(c.versionKey), 201);
    }
    QString shown;
    ClickInNextBox(QStringLiteral("Ok"), &shown);
    window->getUndo();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(window->m_pCurrentSeries, series) << (c.remove ? c.remove : c.versionKey);
    EXPECT_EQ(window->undoLevel(), level);
    EXPECT_EQ(window->m_pTimelineDock->entryCount(), level + 1);
  }
}

TEST_F(ProjectFixture, StorageLimitOffersToRemoveTheOldestPoint) {
  AddSeries();
  window->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(1);  // 5
  window->m_pOptionsWindow->m_pUndoSafetyMemSpinBox->setValue(1.0);
  for (int i = 0; i < 5; ++i) window->setUndo();
  ASSERT_EQ(window->undoLevel(), 4);
  // Mark the second point, which becomes the first.
  QFile mark(window->undoFolderPath(1) + QStringLiteral("mark"));
  ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
  mark.close();

  QString shown;
  ClickInNextBox(QStringLiteral("Ja"), &shown);
  window->setUndo();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Es steht nur noch wenig Speicher")));
  EXPECT_EQ(window->undoLevel(), 4);
  EXPECT_EQ(window->m_pTimelineDock->entryCount(), 5);
  EXPECT_TRUE(QFileInfo::exists(window->undoFolderPath(0) + QStringLiteral("mark")));
  EXPECT_FALSE(QFileInfo::exists(window->undoFolderPath(5)));

  // "Nein" keeps all six.
  ClickInNextBox(QStringLiteral("Nein"));
  window->setUndo();
  EXPECT_EQ(window->m_pTimelineDock->entryCount(), 6);

  // Confirmations off: trimmed without a question.
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  window->setUndo();
  EXPECT_EQ(window->m_pTimelineDock->entryCount(), 5);
  EXPECT_EQ(window->undoLevel(), 4);
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);

  // "beliebig" with enough space never trims.
  window->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(5);
  window->setUndo();
  EXPECT_EQ(window->m_pTimelineDock->entryCount(), 6);
  window->m_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(2);
}

TEST_F(ProjectFixture, ClearUndoRemovesOnlyTheNumberedUndoFolders) {
  AddSeries();
  window->setUndo();
  window->setUndo();
  const QString data = window->dataFolderPath();
  for (const char *name : {"mytemplates", "temp_notes", "temp12x"}) QDir().mkpath(data + QLatin1String(name));
  window->clearUndo();
  EXPECT_FALSE(QFileInfo::exists(window->undoFolderPath(0)));
  EXPECT_FALSE(QFileInfo::exists(window->undoFolderPath(1)));
  for (const char *name : {"mytemplates", "temp_notes", "temp12x"})
    EXPECT_TRUE(QFileInfo(data + QLatin1String(name)).isDir()) << name;
  EXPECT_EQ(window->m_pTimelineDock->entryCount(), 0);
  EXPECT_EQ(window->highestUndoLevel(), -1);
  // The current level stays: the storage is emptied when the window closes.
  EXPECT_EQ(window->undoLevel(), 1);

  // Closing the window empties it the same way.
  window->setUndo();
  window->saveProjectAct->setEnabled(false);
  window->close();
  EXPECT_FALSE(QFileInfo::exists(window->undoFolderPath(2)));
  EXPECT_TRUE(QFileInfo(data + QStringLiteral("mytemplates")).isDir());
}

TEST_F(ProjectFixture, TimelineActionFollowsTheListedPoints) {
  window->timelineWindowAct->setEnabled(true);
  window->syncTimelineAction();
  EXPECT_FALSE(window->timelineWindowAct->isChecked());
  QByteArray thumb(HDRMainWindow::kUndoThumbBytes, '\0');
  window->m_pTimelineDock->addEntry(thumb.constData(), 0, QStringLiteral("now"), true);
  window->syncTimelineAction();
  EXPECT_TRUE(window->timelineWindowAct->isChecked());
  window->m_pTimelineDock->clearEntries();
  window->syncTimelineAction();
  EXPECT_FALSE(window->timelineWindowAct->isChecked());
}

TEST_F(ProjectFixture, AnUndoPointWhoseWritingWasCutShortIsFinishedBeforeItIsLoaded) {
  AddSeries();
  window->setUndo();
  ASSERT_EQ(window->undoLevel(), 0);
  // The state of a kill after the commit rename: the new data folder still
  // waits beside the old place, the project file inside it.
  const QString folder = window->undoFolderPath(0);
  const QString data = folder + QStringLiteral("undo.data");
  ASSERT_TRUE(QDir().rename(data, ProjectCommitFolder(data)));
  // The save's mark, which its writer put into the folder when it made it.
  const QString absoluteData = QDir::cleanPath(QFileInfo(data).absoluteFilePath());
  ASSERT_TRUE(MP_WriteStagingMark(ProjectCommitFolder(data),
                                  {QStringLiteral("project"), absoluteData, ProjectStagingFolder(absoluteData)}));
  ASSERT_TRUE(QFile::rename(folder + QStringLiteral("undo.lmvProject"),
                            ProjectCommitFolder(data) + QStringLiteral("/") + QLatin1String(kStagedProjectFile)));
  window->m_pTimelineDock->m_bKeepEntries = true;
  window->loadUndoSnapshot(0);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("undo.lmvProject")).isFile());
  EXPECT_FALSE(QFileInfo::exists(ProjectCommitFolder(data)));
}

// The work after an undo point is kept: after "Undopunkt setzen" and two
// merges in real-time mode the timeline's load button takes a point of the
// picture on screen before it goes back, so the newer work is the next
// point of the timeline. Loading resets the count of results: a merge right
// after it leaves the loaded point highlighted.
TEST_F(ProjectFixture, LoadingAnEarlierPointAfterTwoMergesKeepsTheNewerWorkAsAPoint) {
  CGlobalOptions *options = CGlobalOptions::instance();
  const bool keptPreview = options->previewMode.load(), keptRealtime = options->realtimeMode.load();
  options->previewMode = true;
  options->realtimeMode = true;
  window->show();
  AddSeries();
  HDROperatorDockWidget *panel = window->m_pHDROperatorDock;
  HDRTimelineDockWidget *timeline = window->m_pTimelineDock;
  ASSERT_TRUE(panel->m_pHDRMode2Button->isChecked());
  ASSERT_EQ(panel->m_pFusionMetricComboBox->currentIndex(), 0);
  const auto highlighted = [timeline] {
    QList<int> shown;
    for (int i = 0; i < timeline->entryCount(); ++i)
      if (timeline->entryLabel(i)->m_bHighlighted) shown << i;
    return shown;
  };

  window->setUndoAct->setEnabled(true);
  EXPECT_TRUE(MainWindowTest::RunRecordingModals([&] { window->setUndoAct->trigger(); }).isEmpty());
  ASSERT_EQ(window->undoLevel(), 0);
  ASSERT_EQ(timeline->entryCount(), 1);
  EXPECT_EQ(window->m_iResultsSinceUndo, 2);

  // Two merges: the discrete method, then another scene metric.
  const unsigned short before = window->m_pCurrentSeries->ImagePrev[0];
  panel->m_pHDRMode1Button->click();
  panel->m_pFusionMetricComboBox->setCurrentIndex(2);
  EXPECT_NE(window->m_pCurrentSeries->ImagePrev[0], before);  // merged over AddSeries' marker
  EXPECT_EQ(window->m_iResultsSinceUndo, 4);

  timeline->loadButton(0)->click();
  ASSERT_EQ(timeline->entryCount(), 2);
  EXPECT_EQ(window->undoLevel(), 1);
  EXPECT_EQ(highlighted(), QList<int>{0});
  // The earlier point is on screen ...
  EXPECT_TRUE(panel->m_pHDRMode2Button->isChecked());
  EXPECT_EQ(panel->m_pFusionMetricComboBox->currentIndex(), 0);
  // ... a merge right after the load keeps its highlight ...
  panel->m_pFusionMetricComboBox->setCurrentIndex(1);
  EXPECT_LE(window->m_iResultsSinceUndo, 2);
  EXPECT_EQ(highlighted(), QList<int>{0});

  // ... and the newer work is the second point.
  timeline->loadButton(1)->click();
  EXPECT_EQ(timeline->entryCount(), 2);
  EXPECT_EQ(highlighted(), QList<int>{1});
  EXPECT_TRUE(panel->m_pHDRMode1Button->isChecked());
  EXPECT_EQ(panel->m_pFusionMetricComboBox->currentIndex(), 2);

  // From the third result after a point on, every result clears the highlights.
  window->setUndo();
  ASSERT_EQ(timeline->entryCount(), 3);
  timeline->highlightEntry(2);
  panel->m_pFusionMetricComboBox->setCurrentIndex(3);
  EXPECT_EQ(window->m_iResultsSinceUndo, 3);
  EXPECT_TRUE(highlighted().isEmpty());

  options->previewMode = keptPreview;
  options->realtimeMode = keptRealtime;
}
