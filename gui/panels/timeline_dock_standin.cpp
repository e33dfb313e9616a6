// The undo timeline's list of undo points: entries with their thumbnails,
// removal with renumbering of the per-user undo folders, and the storage
// limits by number of points and free disk space. The timeline's own view
// (thumbnails, preview, buttons) is built by its owner on top of this list.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>
#include <QtGui/QAction>

#include <algorithm>
#include <cmath>

#include "app/services/progress.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/dock_standins.h"

namespace {
// A negative value means no override; freeDiskSpaceGb returns anything from 0 up in place of the
// volume's own figure.
double s_FreeSpaceOverride = -1.0;
constexpr int kUndoCleanupStep = 17;

// Bytes of the regular files below a folder; links are not followed.
qint64 folderBytes(const QString &path) {
  qint64 total = 0;
  // The filter lets files through but no folders, while the iterator flag still descends into
  // subfolders. Hidden and system files count too, and a missing folder simply gives 0.
  QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    if (!info.isSymLink()) total += info.size();
  }
  return total;
}

// Callers append "temp0" and so on directly, so the path has to end with a slash, as the fallback
// below the home folder does.
QString dataFolder() {
  return g_pMainWindow != nullptr ? g_pMainWindow->dataFolderPath()
                                  : QDir::homePath() + QStringLiteral("/Lumivane 10/");
}
}  // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sBaseTitle(title) {}

void HDRTimelineDockWidget::setFreeSpaceOverride(double gb) { s_FreeSpaceOverride = gb; }

void HDRTimelineDockWidget::addEntry(const void *thumbnail, int index, QString text, bool refreshTitle) {
  SEntry entry;
  // QByteArray copies the bytes, so the caller keeps its buffer, which must hold the full
  // kUndoThumbBytes.
  if (thumbnail != nullptr)
    entry.thumbnail = QByteArray(static_cast<const char *>(thumbnail), static_cast<int>(HDRMainWindow::kUndoThumbBytes));
  entry.text = text;
  // An entry for a level that is listed already takes its place.
  if (index >= 0 && index < m_Entries.size())
    m_Entries[index] = entry;
  else
    m_Entries.append(entry);
  // Follows the level passed in, not the list length; surplusEntryCount derives its number of
  // points from it.
  m_iLastIndex = index;
  // The title sums the undo folders on disk, so a caller adding many entries can pass false and
  // refresh once at the end.
  if (refreshTitle) updateTitle();
}

void HDRTimelineDockWidget::clearEntries() {
  // The flag spares the entries for one clear; the last index goes back to -1 either way.
  if (!m_bKeepEntries) m_Entries.clear();
  m_iLastIndex = -1;
  m_bKeepEntries = false;
  updateTitle();
}

void HDRTimelineDockWidget::clearHighlights() {
  for (SEntry &e : m_Entries) e.highlighted = false;
}

// With four points and index 1, temp1 is deleted, then temp2 becomes temp1 and temp3 becomes
// temp2. The order must be ascending, because a rename needs its target name to be free.
void HDRTimelineDockWidget::removeEntry(int index) {
  if (index < 0 || index >= m_Entries.size()) return;
  const QString base = dataFolder();
  const auto folder = [&base](int level) { return base + QStringLiteral("temp%1").arg(level); };
  HDRMainWindow::removeDir(folder(index));
  const int last = static_cast<int>(m_Entries.size()) - 1;
  for (int i = index; i < last; ++i) {
    const QString from = folder(i + 1);
    // Only real folders are renumbered; a link stays where it is.
    if (QFileInfo(from).isSymLink()) continue;
    QDir().rename(from, folder(i));
  }
  // Dropped before updateTitle runs, which counts the entries and sums one folder per list
  // position.
  m_Entries.removeAt(index);
  if (g_pMainWindow != nullptr) g_pMainWindow->setUndoLevel(g_pMainWindow->undoLevel() - 1);
  if (m_iLastIndex >= 0) --m_iLastIndex;
  updateTitle();
  if (g_pMainWindow != nullptr) g_pMainWindow->syncTimelineAction();
}

double HDRTimelineDockWidget::undoStorageSize() const {
  const QString base = dataFolder();
  qint64 bytes = 0;
  for (int i = 0; i < m_Entries.size(); ++i) bytes += folderBytes(base + QStringLiteral("temp%1").arg(i));
  return static_cast<double>(bytes) / (1024.0 * 1024.0 * 1024.0);
}

double HDRTimelineDockWidget::freeDiskSpaceGb() const {
  if (s_FreeSpaceOverride >= 0.0) return s_FreeSpaceOverride;
  const QStorageInfo storage(dataFolder());
  // The 0 for an unreadable volume makes surplusEntryCount answer -1, so nothing is deleted on a
  // guess.
  if (!storage.isValid()) return 0.0;
  return static_cast<double>(storage.bytesAvailable()) / (1024.0 * 1024.0 * 1024.0);
}

// Takes the larger of two demands. Ten points of 5 GB average 0.5 GB; with 18.2 GB free and 20
// wanted, 1.8 / 0.5 = 3.6 gives 3 by space, and a maximum of 8 gives 2 by count, so the result is
// 3.
int HDRTimelineDockWidget::surplusEntryCount(int maxAmount, double minFreeGb) const {
  const int count = m_iLastIndex + 1;
  const double size = undoStorageSize();
  const double free = freeDiskSpaceGb();
  if (!(size > 0.0) || !(free > 0.0) || count < 2 || !(minFreeGb > free || count > maxAmount)) return -1;
  const int byCount = count > maxAmount ? count - maxAmount : 0;
  int bySpace = 0;
  if (minFreeGb > free) {
    const double average = size / count;
    const double points = (minFreeGb - free) / average;
    // Compared as double before the cast, so a huge quotient is capped at the count instead of
    // overflowing int.
    bySpace = points >= static_cast<double>(count) ? count : static_cast<int>(std::floor(points));
  }
  return std::max(byCount, bySpace);
}

void HDRTimelineDockWidget::removeSurplusEntries(int maxAmount, double minFreeGb, int expected) {
  int removed = 0;
  // Measured anew on each pass, since a deletion changes both sizes and free space. Index 0 is the
  // oldest point again after the renumbering, and the last remaining point is kept.
  while (entryCount() >= 2 && surplusEntryCount(maxAmount, minFreeGb) > 0) {
    removeEntry(0);
    ++removed;
    // More removals than expected stay at 1.0, and an expected count of 0 skips the division.
    if (expected > 0) ProgressValue(kUndoCleanupStep, std::min(1.0f, static_cast<float>(removed) / expected));
  }
  ProgressValue(kUndoCleanupStep, 1.0f);
}

void HDRTimelineDockWidget::updateTitle() {
  setWindowTitle(m_sBaseTitle + QStringLiteral(" (%1) - %2 GB / %3 GB")
                                    .arg(m_Entries.size())
                                    .arg(undoStorageSize(), 0, 'f', 2)
                                    .arg(freeDiskSpaceGb(), 0, 'f', 1));
}
