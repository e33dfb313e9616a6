// Undo snapshots: every undo point is a complete project written into a
// numbered folder "temp%d" of the per-user data folder, with a reduced
// picture of the result, a 160 x 120 thumbnail and the time it was taken.

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTime>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "engine/core/checked_save_file.h"
#include "engine/engine.h"
#include "engine/primitives/resample.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "kit/dialogs.h"
#include "lmv_version.h"
#include "model/project_save.h"
#include "services/hdr_statistic.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace {
// Writes, restores and cleans up undo points. m_iUndoLevel is the shared index: -1 means there is
// none, any other value names the folder of the current point. saveUndoSnapshot() raises the level
// and lets the ordinary project writer work on the new folder; loadUndoSnapshot() resets the
// program and opens such a project again. Both change the project path and global engine settings
// for a while and put them back before they end. setUndo() saves and then trims the storage, while
// getUndo() loads the current point and then removes it.
constexpr int kUndoCleanupStep = 17;

// The pixels come from malloc(), so they have to go back through free() and not through delete.
struct FreeDeleter {
  void operator()(unsigned short *p) const { std::free(p); }
};
using PixelBuffer = std::unique_ptr<unsigned short, FreeDeleter>;

// Six bytes a pixel: three channels of 16 bits, so 160 x 120 takes 115200 bytes. A size of zero or
// less and a failed malloc() both give a null buffer, which the caller has to test.
PixelBuffer allocatePixels(int width, int height) {
  if (width <= 0 || height <= 0) return PixelBuffer();
  return PixelBuffer(static_cast<unsigned short *>(std::malloc(static_cast<size_t>(width) * height * 6)));
}

QString nowText() {
  return QDate::currentDate().toString(Qt::TextDate) + QStringLiteral(" - ") +
         QTime::currentTime().toString(Qt::TextDate);
}

// The undo folders are named "temp" and a level number, nothing else.
bool isUndoFolderName(const QString &name) {
  // Anchored at both ends, because clearUndo() deletes what matches: "temp12" does, "temp",
  // "temp1a" and "mytemp1" do not.
  static const QRegularExpression pattern(QStringLiteral("^temp\\d+$"));
  return pattern.match(name).hasMatch();
}
}  // namespace

// No separator is put after the data folder, so m_sDataFolder has to end with a slash: "/u/" and
// level 3 give "/u/temp3/". Callers append file names directly to the closing slash.
QString HDRMainWindow::undoFolderPath(int level) const {
  return m_sDataFolder + QStringLiteral("temp%1").arg(level) + QStringLiteral("/");
}

// Icon numbers run one ahead of the level: level 0 gives "UndoLaden01", level 9 gives
// "UndoLaden10", and from level 10 on "UndoLaden10p" serves for all.
QString HDRMainWindow::undoIconName(int level) {
  if (level < 0) return QStringLiteral("UndoLaden");
  if (level >= 10) return QStringLiteral("UndoLaden10p");
  return QStringLiteral("UndoLaden%1").arg(level + 1, 2, 10, QLatin1Char('0'));
}

// The canvas is a third of the screen wide in the ratio 4:3, so a 1920 pixel screen gives 640 x
// 480. The result is fitted into it and centred: one of 320 x 240 keeps its size and lands at left
// 160, top 120.
HDRMainWindow::SUndoPictureLayout HDRMainWindow::undoPictureLayout(int screenWidth, int resultWidth,
                                                                    int resultHeight) {
  SUndoPictureLayout layout;
  layout.canvasWidth = screenWidth / 3;
  layout.canvasHeight = 3 * layout.canvasWidth / 4;
  // Without a usable result only the canvas size is filled in. undoPreviewSize() relies on this
  // when it passes 0 x 0.
  if (resultWidth <= 0 || resultHeight <= 0 || layout.canvasWidth <= 0 || layout.canvasHeight <= 0) return layout;
  float w = static_cast<float>(resultWidth);
  float h = static_cast<float>(resultHeight);
  // Both sides shrink by the same factor until both fit, which keeps the aspect ratio. A result
  // that already fits is not enlarged.
  while (w > static_cast<float>(layout.canvasWidth) || h > static_cast<float>(layout.canvasHeight)) {
    w *= 0.9999f;
    h *= 0.9999f;
  }
  // Rounding may bring the short side of a very long, thin picture to 0, so each side is held at 1
  // or more. The upper limits below keep the picture inside the canvas, which the row copy in
  // saveUndoSnapshot() depends on.
  layout.scaledWidth = std::max(1, static_cast<int>(w + 0.5f));
  layout.scaledHeight = std::max(1, static_cast<int>(h + 0.5f));
  layout.scaledWidth = std::min(layout.scaledWidth, layout.canvasWidth);
  layout.scaledHeight = std::min(layout.scaledHeight, layout.canvasHeight);
  layout.left = (layout.canvasWidth - layout.scaledWidth) / 2;
  layout.top = (layout.canvasHeight - layout.scaledHeight) / 2;
  return layout;
}

void HDRMainWindow::undoPreviewSize(int &width, int &height) const {
  const QRect screen = Helper::ScreenGeometry();
  // QRect::right() is the last column inside the rectangle, hence the + 1: columns 0 to 1919 make
  // a width of 1920.
  const SUndoPictureLayout layout = undoPictureLayout(screen.right() - screen.left() + 1, 0, 0);
  width = layout.canvasWidth;
  height = layout.canvasHeight;
}

// Every negative level becomes -1, the state without an undo point. Action and icon follow the
// level at once, so the level should be changed through here.
void HDRMainWindow::setUndoLevel(int level) {
  if (level < 0) level = -1;
  if (getUndoAct != nullptr) getUndoAct->setEnabled(level >= 0);
  m_iUndoLevel = level;
  // The highest level only grows here; clearUndo() sets it back to -1.
  if (level > m_iUndoLevelMax) m_iUndoLevelMax = level;
  if (getUndoAct != nullptr) getUndoAct->setIcon(QIcon::fromTheme(undoIconName(level)));
}

void HDRMainWindow::syncTimelineAction() {
  if (m_pTimelineDock == nullptr || timelineWindowAct == nullptr) return;
  const bool listed = m_pTimelineDock->entryCount() > 0;
  // trigger() toggles the action, so it may run only when the shown state differs from the wanted
  // one.
  if (timelineWindowAct->isChecked() == listed) return;
  timelineWindowAct->trigger();
  // A disabled action ignores trigger(); the state must still follow the
  // listed undo points, so set it and run the slot directly.
  if (timelineWindowAct->isChecked() != listed) {
    timelineWindowAct->setChecked(listed);
    OnTimelineWindowAct();
  }
}

// saveUndoSnapshot() sets the counter to 2, so the next result counted after an undo point makes
// it 3 and clears the highlights in the timeline.
int HDRMainWindow::countResultSinceUndo() {
  ++m_iResultsSinceUndo;
  if (m_iResultsSinceUndo > 2 && m_pTimelineDock != nullptr) m_pTimelineDock->clearHighlights();
  return m_iResultsSinceUndo;
}

// Project path, save state, undo setting, compression and parallel file access are all changed on
// the way and put back later. An early return added in between would leave the program pointing at
// the undo folder.
void HDRMainWindow::saveUndoSnapshot() {
  // 1
  const QString keptPath = m_sProjectPath;
  const bool keptUnsaved = saveProjectAct != nullptr && saveProjectAct->isEnabled();
  const int keptUndoSave = MP_UI_GetUndoSave();
  MP_UI_SetUndoSave(0);
  // 2 - 3
  setUndoLevel(m_iUndoLevel + 1);
  const int level = m_iUndoLevel;
  m_iResultsSinceUndo = 2;
  m_bWritingUndo = true;
  const QString folder = undoFolderPath(level);
  // writeProjectFile() takes no path; the target reaches it through m_sProjectPath, which step 12
  // sets back to the user's project.
  m_sProjectPath = folder + QStringLiteral("undo") + QStringLiteral(".lmvProject");
  // 4
  const int keptCompression = MP_UI_GetProjectCompression();
  const int keptParallel = MP_UI_GetParallelFileIO();
  // Both settings are global, so the forced values last for this one write and are put back
  // directly after it.
  MP_UI_SetProjectCompression(1);
  MP_UI_SetParallelFileIO(1);
  writeProjectFile();
  MP_UI_SetParallelFileIO(keptParallel);
  MP_UI_SetProjectCompression(keptCompression);
  // 5
  if (getUndoAct != nullptr) getUndoAct->setEnabled(true);
  // Writing an undo point does not save the user's own project, so the save action returns to the
  // state it had before.
  if (saveProjectAct != nullptr) saveProjectAct->setEnabled(keptUnsaved);
  // 6: without a result the picture is the bare background.
  int resultWidth = 0, resultHeight = 0;
  const unsigned short *result = currentResultBuffer(resultWidth, resultHeight);
  const QRect screen = Helper::ScreenGeometry();
  const SUndoPictureLayout layout = undoPictureLayout(screen.right() - screen.left() + 1, resultWidth, resultHeight);
  // A null buffer has two meanings here: no result to scale, or no memory. The condition below
  // tells them apart by looking at the result pointer as well.
  PixelBuffer scaled = result != nullptr ? allocatePixels(layout.scaledWidth, layout.scaledHeight) : PixelBuffer();
  PixelBuffer canvas = allocatePixels(layout.canvasWidth, layout.canvasHeight);
  PixelBuffer thumbnail = allocatePixels(kUndoThumbWidth, kUndoThumbHeight);
  // When a needed buffer is missing, pictures, timeline entry and time are left out, but the
  // project is already written and the restoring steps below still run.
  if (canvas && thumbnail && (result == nullptr || scaled)) {
    const unsigned int colour = MP_UI_GetStyleBackgroundColor();
    // Each 8-bit colour channel moves into the high byte of a 16-bit one: 0x204060 gives 0x2000,
    // 0x4000 and 0x6000.
    const unsigned short r = static_cast<unsigned short>(((colour >> 16) & 0xFF) << 8);
    const unsigned short g = static_cast<unsigned short>(((colour >> 8) & 0xFF) << 8);
    const unsigned short b = static_cast<unsigned short>((colour & 0xFF) << 8);
    unsigned short *c = canvas.get();
    const size_t canvasPixels = static_cast<size_t>(layout.canvasWidth) * layout.canvasHeight;
    for (size_t p = 0; p < canvasPixels; ++p) {
      c[p * 3] = r;
      c[p * 3 + 1] = g;
      c[p * 3 + 2] = b;
    }
    if (result != nullptr && layout.scaledWidth > 0 && layout.scaledHeight > 0) {
      MP_MT_ResampleRGB48(layout.scaledWidth, layout.scaledHeight, layout.scaledWidth, resultWidth, resultHeight, 0, 0,
                          resultWidth, resultHeight, result, scaled.get());
      // Copied row by row because the canvas is wider than the picture can be. With a 640 pixel
      // canvas, left 160 and top 120, the first row starts at pixel 120 * 640 + 160 = 76960. The
      // factor 3 counts channel values, the factor 6 counts bytes.
      for (int y = 0; y < layout.scaledHeight; ++y)
        std::memcpy(c + (static_cast<size_t>(y + layout.top) * layout.canvasWidth + layout.left) * 3,
                    scaled.get() + static_cast<size_t>(y) * layout.scaledWidth * 3,
                    static_cast<size_t>(layout.scaledWidth) * 6);
    }
    // Scaled from the finished canvas and not from the result, so the thumbnail shows the same
    // background border as the larger picture.
    MP_MT_ResampleRGB48(kUndoThumbWidth, kUndoThumbHeight, kUndoThumbWidth, layout.canvasWidth, layout.canvasHeight, 0,
                        0, layout.canvasWidth, layout.canvasHeight, c, thumbnail.get());
    // 7 - 8
    writeResultImage(folder + QStringLiteral("undo.pn8"), c, 98, false, nullptr, layout.canvasWidth,
                     layout.canvasHeight, QString(), nullptr);
    QString datError;
    // A failed write is only reported; the undo point stays and is still listed in the timeline.
    if (!WriteFileAtomically(folder + QStringLiteral("undo.dat"),
                             QByteArray(reinterpret_cast<const char *>(thumbnail.get()), kUndoThumbBytes), &datError))
      std::cerr << "undo.dat not written: " << datError.toStdString() << std::endl;
    // 9 - 10
    if (m_pTimelineDock != nullptr) m_pTimelineDock->addEntry(thumbnail.get(), level, nowText(), true);
    QSettings datetime(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat);
    datetime.setValue(QStringLiteral("datetime"), nowText());
    datetime.sync();
  }
  // 11
  scaled.reset();
  canvas.reset();
  thumbnail.reset();
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iUndoSaved"), 1);
  recordEventCode(QStringLiteral("0109_SaveUndo"));
  // 12
  m_bWritingUndo = false;
  MP_UI_SetUndoSave(keptUndoSave);
  // Has to come before refreshWindowTitle(), which builds the title from this path and would
  // otherwise show the undo file.
  m_sProjectPath = keptPath;
  refreshWindowTitle();
  // 13
  if (m_pTimelineDock != nullptr && timelineWindowAct != nullptr) {
    const bool listed = m_pTimelineDock->entryCount() > 0;
    if (listed != timelineWindowAct->isChecked()) timelineWindowAct->trigger();
  }
}

// Accepts a point only if its project file and its "undo.data" folder exist, are no links, and the
// file can be read and is not from a newer program. Although const, it may change the disk, since
// an interrupted save is recovered first.
bool HDRMainWindow::undoPointUsable(int level) const {
  if (level < 0) return false;
  const QString folder = undoFolderPath(level);
  const QString path = folder + QStringLiteral("undo") + QStringLiteral(".lmvProject");
  // An undo point whose writing was cut short is finished or thrown away
  // first, as opening a project does.
  RecoverProjectSave(path, folder + QStringLiteral("undo.data"));
  const QFileInfo file(path);
  const QFileInfo data(folder + QStringLiteral("undo.data"));
  // isFile() and isDir() follow links to their target, so links have to be refused separately.
  if (!file.isFile() || file.isSymLink() || !data.isDir() || data.isSymLink()) return false;
  const QSettings settings(path, QSettings::IniFormat);
  // A missing key reads as 0, so a file without version numbers counts as an old one and passes
  // the comparison.
  const auto number = [&settings](const char *key) { return settings.value(QLatin1String(key), 0).toLongLong(); };
  return settings.status() == QSettings::NoError && number("Version") <= 200 &&
         projectVersionNumber(number("VersionMajor"), number("VersionMinor"), number("VersionBuild")) <=
             projectVersionNumber(LMV_VERSION_MAJOR, LMV_VERSION_MINOR, LMV_VERSION_BUILD);
}

// Replaces the current work with the given undo point but keeps the user's project path, undo
// level and plug-in texts. If the point is not usable, it shows a warning and returns before
// anything is reset.
void HDRMainWindow::loadUndoSnapshot(int level) {
  // 1 - 2
  const QString keptPath = m_sProjectPath;
  const bool keptUnsaved = saveProjectAct != nullptr && saveProjectAct->isEnabled();
  const QString folder = undoFolderPath(level);
  const QString path = folder + QStringLiteral("undo") + QStringLiteral(".lmvProject");
  // The point is checked before the work is given up for it.
  {
    if (!undoPointUsable(level)) {
      std::cout << "loadUndoSnapshot: undo point " << level << " is missing or unreadable" << std::endl;
      // getUndo() raises this flag before the call; as no load follows here, it is taken back.
      if (m_pTimelineDock != nullptr) m_pTimelineDock->m_bKeepEntries = false;
      HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Der Undo-Punkt kann nicht geladen werden."),
                        QString(), tr("Ok"));
      box.exec();
      return;
    }
  }
  // 3 - 4
  const int keptAsk = MP_UI_GetAskForSave();
  // Resetting and opening below give up the current work on purpose, so the question about saving
  // is off until both are done.
  MP_UI_SetAskForSave(0);
  const int keptCompression = MP_UI_GetProjectCompression();
  MP_UI_SetProjectCompression(1);
  const int keptLevel = m_iUndoLevel;
  const int keptLastEntry = m_pTimelineDock != nullptr ? m_pTimelineDock->lastEntryIndex() : -1;
  const QString keptApplication = m_sImportApplication;
  const QString texts[5] = {m_sPluginSourcePath, m_sPluginExportFile, m_sModeText, m_sPluginInputPath,
                            m_sPluginOutputPath};
  // 5
  if (m_pCompareDock != nullptr) m_pCompareDock->SetUpdateLocked(true, false);
  resetProject();
  // The lock covers the reset alone; opening the undo project runs with the dock unlocked.
  if (m_pCompareDock != nullptr) m_pCompareDock->SetUpdateLocked(false, false);
  // 6
  m_sPluginSourcePath = texts[0];
  // The plug-in texts go back after the reset and before openProject(), so the project is opened
  // with them in place.
  m_sPluginExportFile = texts[1];
  m_sModeText = texts[2];
  m_sPluginInputPath = texts[3];
  m_sPluginOutputPath = texts[4];
  setImportApplication(keptApplication, m_sModeText);
  // 7
  openProject(path);
  // 8
  if (m_pTimelineDock != nullptr) m_pTimelineDock->setLastEntryIndex(keptLastEntry);
  // The level is set to its value from before the reset; taking the used point off is left to
  // getUndo().
  setUndoLevel(keptLevel);
  MP_UI_SetProjectCompression(keptCompression);
  MP_UI_SetAskForSave(keptAsk);
  // 9 - 10
  if (getUndoAct != nullptr) getUndoAct->setEnabled(true);
  // openProject() worked on the undo file, so the save action is set to what it showed for the
  // user's project.
  if (saveProjectAct != nullptr) saveProjectAct->setEnabled(keptUnsaved);
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iUndoLoaded"), 1);
  recordEventCode(QStringLiteral("0108_LoadUndo"));
  // 11
  m_sProjectPath = keptPath;
  refreshWindowTitle();
  if (m_pTimelineDock != nullptr) m_pTimelineDock->updateTitle();
}

void HDRMainWindow::getUndo() {
  if (m_iUndoLevel < 0) return;
  const int level = m_iUndoLevel;
  if (m_pTimelineDock != nullptr) m_pTimelineDock->m_bKeepEntries = true;
  // A point that could not be loaded stays listed.
  const bool usable = undoPointUsable(level);
  loadUndoSnapshot(level);
  // loadUndoSnapshot() returns no result, so the test made before it decides. After a failure the
  // folder, the entry and the level all stay.
  if (!usable) return;
  // The level doubles as the index of the timeline entry. Without a matching entry the folder is
  // deleted and the level lowered right here.
  if (m_pTimelineDock != nullptr && level < m_pTimelineDock->entryCount()) {
    m_pTimelineDock->removeEntry(level);
  } else {
    // chopped(1) takes off the closing slash: "/u/temp3/" becomes "/u/temp3".
    removeDir(undoFolderPath(level).chopped(1));
    setUndoLevel(level - 1);
  }
}

// Cleaning comes second, so the new point already counts when the surplus is worked out.
void HDRMainWindow::setUndo() {
  saveUndoSnapshot();
  cleanupUndoStorage(true);
}

void HDRMainWindow::clearUndo() {
  // 1
  const QDir folder(m_sDataFolder);
  // The list is complete before the first folder is deleted, so the deletions cannot disturb the
  // loop.
  const QFileInfoList entries =
      folder.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  // 2
  HDRProgressThread progress(1, 0);
  ProgressBeginStep(kUndoCleanupStep);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
  // 3: only the numbered undo folders; "mytemplates" and the like stay.
  const int count = static_cast<int>(entries.size());
  for (int i = 0; i < count; ++i) {
    const QFileInfo &info = entries.at(i);
    if (isUndoFolderName(info.fileName())) {
      removeDir(info.filePath());
      std::cout << "removeDir: " << info.filePath().toLatin1().constData() << std::endl;
    }
    // Skipped folders count as well, so the value reaches 1 at the last entry. With an empty list
    // the loop does not run and nothing is divided by zero.
    ProgressValue(kUndoCleanupStep, static_cast<float>(i + 1) / static_cast<float>(count));
  }
  // 4
  ProgressFinish(&progress);
  m_iUndoLevelMax = -1;
  if (m_pTimelineDock != nullptr) m_pTimelineDock->clearEntries();
}

void HDRMainWindow::cleanupUndoStorage(bool ask) {
  if (m_pTimelineDock == nullptr) return;
  // Without the options window a fixed maximum applies, and no free disk space is demanded.
  const int maxAmount = m_pOptionsWindow != nullptr ? m_pOptionsWindow->undoMaxAmount() : 134217727;
  const double minFreeGb = m_pOptionsWindow != nullptr ? m_pOptionsWindow->undoMinimumFreeGb() : 0.0;
  // 1 - 2
  const int surplus = m_pTimelineDock->surplusEntryCount(maxAmount, minFreeGb);
  if (surplus <= 0) return;
  // 3
  if (ask && m_pOptionsWindow != nullptr && m_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked()) {
    HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                      tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
                         "Undo-Punkte automatisch bereinigen lassen?"),
                      tr("Ja"), tr("Nein"));
    box.setYesButtonDefault();
    box.setStyleSheet(GUI::TwoButtonBoxSheet());
    box.exec();
    if (!box.isYesClicked()) return;
  }
  // 4
  HDRProgressThread progress(1, 0);
  ProgressBeginStep(kUndoCleanupStep);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
  m_pTimelineDock->removeOldestEntries(maxAmount, minFreeGb, surplus);
  ProgressFinish(&progress);
}
