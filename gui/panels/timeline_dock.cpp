/*
 * Shows the undo points on disk as a strip of entries, each with a picture and buttons to load,
 * annotate or delete it. Position i in the strip stands for the folder temp plus i, and the lists
 * of widgets, captions and tooltips run in parallel by that index. A click finds its index from
 * the sender and then acts on the main window or the folders. Removing a point renames the later
 * folders so the numbers stay gapless; if that fails, the strip is rebuilt from disk.
 * m_iHighestLevel bounds the size measurement, so it has to be current before the title is
 * refreshed.
 */
#include "gui/panels/timeline_dock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "engine/core/state.h"
#include "engine/display/display_conversion.h"
#include "engine/framework/framework_alloc.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/options_window.h"
#include "kit/dialogs.h"
#include "kit/push_buttons.h"
#include "services/helper_services.h"
#include "services/progress.h"

namespace {
// Replaces the measured free space for every dock while set; being optional, an override of 0
// differs from none.
std::optional<double> s_FreeSpaceOverride;
constexpr int kUndoCleanupStep = 17;
constexpr int kThumbWidth = HDRMainWindow::kUndoThumbWidth;
constexpr int kThumbHeight = HDRMainWindow::kUndoThumbHeight;
constexpr int kShownCaptionLength = 25;
constexpr int kCutCaptionLength = 22;
constexpr double kGiB = 1024.0 * 1024.0 * 1024.0;

bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

QString dataFolder() {
  return g_pMainWindow != nullptr ? g_pMainWindow->dataFolderPath()
                                  : Helper::UserDataFolder();
}

// The name is appended without a separator, so the data folder path has to end in one.
QString undoFolder(int level) { return dataFolder() + QStringLiteral("temp%1").arg(level); }

// Bytes of the regular files below a folder; links are not followed.
qint64 folderBytes(const QString &path) {
  qint64 total = 0;
  QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    // QDir::Files also lists links to files, and size() would report the size of the target, which
    // lies elsewhere.
    if (!info.isSymLink()) total += info.size();
  }
  return total;
}

template <typename T>
int senderIndex(const QList<T *> &list, QObject *sender) {
  for (int i = 0; i < list.size(); ++i)
    if (list.at(i) == sender) return i;
  return -1;
}

// Call it after rescanFolders: the text says the strip was read anew, and exec() runs an event
// loop in which the user can already work with the strip.
void reportFolderFailure(QWidget *parent, const QString &path) {
  std::cout << "removeEntry: cannot remove or rename " << QFile::encodeName(path).constData() << std::endl;
  HDRMessageBox box(parent, QMessageBox::Warning, HDRTimelineDockWidget::tr("Warnung"),
                    HDRTimelineDockWidget::tr("Der Undo-Ordner %1 konnte nicht gelöscht oder umbenannt werden. "
                                              "Die Zeitleiste wurde neu eingelesen.")
                        .arg(QDir::toNativeSeparators(path)),
                    QString(), HDRTimelineDockWidget::tr("Ok"));
  box.exec();
}
}  // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sBaseTitle(title) {
  setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setContentsMargins(0, 0, 0, 0);
  setMinimumWidth(640);
  setFixedHeight(largeScreen() ? 203 : 193);

  m_pScrollArea = new QScrollArea(this);
  m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pScrollArea->setWidgetResizable(true);
  // Created without a parent because setWidget hands it to the scroll area; its layout has to be
  // in place before that call for the strip to be shown properly.
  m_pStrip = new QWidget();
  m_pStripLayout = new QHBoxLayout(m_pStrip);
  m_pStripLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pScrollArea->setWidget(m_pStrip);
  setWidget(m_pScrollArea);

  // These reserves only save reallocations; a strip may grow beyond 100 entries.
  for (auto *list : {&m_Captions, &m_ToolTips}) list->reserve(100);
  m_Labels.reserve(100);
  m_LoadButtons.reserve(100);
  m_NoteButtons.reserve(100);
  m_DeleteButtons.reserve(100);
  m_Boxes.reserve(100);
  updateTitle();
}

void HDRTimelineDockWidget::setFreeSpaceOverride(double gb) { s_FreeSpaceOverride = gb; }
void HDRTimelineDockWidget::clearFreeSpaceOverride() { s_FreeSpaceOverride.reset(); }

// QList::value yields a null pointer for an index out of range, so callers of these three getters
// have to check the result.
QPushButton *HDRTimelineDockWidget::loadButton(int index) const { return m_LoadButtons.value(index); }
QPushButton *HDRTimelineDockWidget::noteButton(int index) const { return m_NoteButtons.value(index); }
QPushButton *HDRTimelineDockWidget::deleteButton(int index) const { return m_DeleteButtons.value(index); }

// A caption of 25 characters stays whole; one of 26 becomes its first 22 plus three dots, so the
// result is never longer than 25.
QString HDRTimelineDockWidget::shortCaption(const QString &caption) {
  if (caption.size() <= kShownCaptionLength) return caption;
  return caption.left(kCutCaptionLength) + QStringLiteral("...");
}

QString HDRTimelineDockWidget::entryToolTip(int level, const QString &caption) {
  const QString folder = undoFolder(level) + QLatin1Char('/');
  // Older points carry a JPEG preview; it is named even when it is missing.
  QString picture = folder + QStringLiteral("undo.png");
  if (!QFileInfo::exists(picture)) picture = folder + QStringLiteral("undo.jpg");
  // Captions may come from another user's project: shown as text, never as markup.
  return QStringLiteral("<H3>") + caption.toHtmlEscaped() + QStringLiteral("<br/>") + QStringLiteral("</H3>") +
         QStringLiteral("<img src = '") + picture.toHtmlEscaped() + QStringLiteral("'") + QStringLiteral(">");
}

// Appends one entry at the right end and makes it the only highlighted one. The level has to equal
// the new position in the strip, because updateToolTips and the buttons later derive the folder
// from the position alone. A null thumbnail gives an entry without a picture but still with a
// hover preview. Callers adding several entries pass false for refreshTitle, as each refresh
// measures all undo folders.
void HDRTimelineDockWidget::addEntry(const void *thumbnail, int level, const QString &caption, bool refreshTitle) {
  auto *boxLayout = new QHBoxLayout();
  boxLayout->setContentsMargins(1, largeScreen() ? 11 : 6, 1, 1);
  auto *box = new QGroupBox(this);
  box->setLayout(boxLayout);
  box->setTitle(shortCaption(caption));
  m_pStripLayout->addWidget(box);

  auto *label = new HDRExposureLabel(this);
  boxLayout->addWidget(label);
  label->setFixedSize(kThumbWidth, kThumbHeight);
  label->setHighlighted(false);
  // 160 x 120 ARGB32 words, 640 bytes a row.
  auto *argb = static_cast<uint32_t *>(MP_FrameworkAlloc(uint64_t(kThumbWidth) * kThumbHeight * 4));
  if (argb != nullptr && thumbnail != nullptr) {
    MP_UI_ConvertRGB48ToARGB(kThumbWidth, kThumbHeight, static_cast<const unsigned short *>(thumbnail), argb);
    // QImage borrows this buffer instead of copying it, so the memory may be freed only after the
    // scaled pixmap has been made.
    const QImage image(reinterpret_cast<const uchar *>(argb), kThumbWidth, kThumbHeight, kThumbWidth * 4,
                       QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    label->setPixmap(pixmap.pixmap.scaled(label->size()));
  }
  label->m_iBorderWidth = 2;
  label->m_bKeepHighlight = true;
  label->m_bIgnoreClicks = true;

  // Without its picture buffer the entry has neither picture nor hover.
  QString toolTip;
  if (argb != nullptr) {
    toolTip = entryToolTip(level, caption);
    connect(label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
    connect(label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
  }
  // Null is allowed here, so a failed allocation needs no branch of its own.
  std::free(argb);
  // Runs before the new entry joins the lists: only the older tooltips are rebuilt, in case their
  // picture files have changed, while the new one was built just above.
  updateToolTips();
  m_Labels.append(label);
  m_Captions.append(caption);
  m_ToolTips.append(toolTip);
  m_Boxes.append(box);

  auto *column = new QVBoxLayout();
  boxLayout->addLayout(column);
  const int side = largeScreen() ? 32 : 26;
  struct SButton {
    const char *icon;
    const char *toolTip;
    Qt::Alignment alignment;
    QList<QPushButton *> *list;
    void (HDRTimelineDockWidget::*slot)();
  };
  // QT_TR_NOOP only marks the texts for translation; tr() in the loop below looks them up at run
  // time.
  const SButton buttons[] = {
      {"TimelineLoad", QT_TR_NOOP("tooltip Timeline-Punkt einladen"), Qt::AlignHCenter | Qt::AlignTop, &m_LoadButtons,
       &HDRTimelineDockWidget::loadButtonClicked},
      {"TimelineEdit", QT_TR_NOOP("tooltip Timeline-Notiz editieren"), Qt::AlignHCenter | Qt::AlignVCenter,
       &m_NoteButtons, &HDRTimelineDockWidget::noteButtonClicked},
      {"TimelineDelete", QT_TR_NOOP("tooltip Timeline-Punkt löschen"), Qt::AlignHCenter | Qt::AlignBottom,
       &m_DeleteButtons, &HDRTimelineDockWidget::deleteButtonClicked},
  };
  for (const SButton &b : buttons) {
    auto *button = new GUI::CPushButton(this);
    button->setCheckable(false);
    button->setFixedSize(side, side);
    button->setIcon(QIcon::fromTheme(QLatin1String(b.icon)));
    button->setToolTip(QStringLiteral("<H4><p>") + tr(b.toolTip) + QStringLiteral("</p></H4><p></p>"));
    column->addWidget(button, 0, b.alignment);
    connect(button, &QPushButton::clicked, this, b.slot);
    // Each button goes to the end of its own list, at the same index as the label and caption
    // appended above; the click slots depend on that match.
    b.list->append(button);
  }

  clearHighlights();
  label->setHighlighted(true);
  m_pStrip->adjustSize();
  // The scroll bar learns its new maximum only when the pending layout events have run; without
  // this the strip would stop short of the new entry.
  QCoreApplication::processEvents();
  m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

  // Has to precede updateTitle, which sums the folder sizes only up to this level.
  m_iHighestLevel = level;
  if (refreshTitle) updateTitle();
}

// Drops the widgets and list items of one entry and leaves its folder alone. All eight lists have
// to shrink together, or later indexes would pair a button with another entry's caption. The index
// has to be valid, as takeAt does not check it.
void HDRTimelineDockWidget::deleteEntryWidgets(int index) {
  // The thumbnail and buttons sit in the entry's box and go with it; later,
  // since the button that asked for the removal may still be emitting.
  QGroupBox *box = m_Boxes.takeAt(index);
  m_pStripLayout->removeWidget(box);
  box->hide();
  box->deleteLater();
  m_Labels.removeAt(index);
  m_LoadButtons.removeAt(index);
  m_NoteButtons.removeAt(index);
  m_DeleteButtons.removeAt(index);
  m_Captions.removeAt(index);
  m_ToolTips.removeAt(index);
}

// Empties the strip without touching the folders. m_bKeepEntries, set by loadPoint, spares the
// widgets for a single call and is then reset, so that the next call clears them again.
void HDRTimelineDockWidget::clearEntries() {
  if (!m_bKeepEntries)
    while (!m_Labels.isEmpty()) deleteEntryWidgets(static_cast<int>(m_Labels.size()) - 1);
  m_iHighestLevel = -1;
  m_bKeepEntries = false;
  updateTitle();
}

void HDRTimelineDockWidget::highlightEntry(int index) {
  if (index >= 0 && index < m_Labels.size()) m_Labels.at(index)->setHighlighted(true);
}

void HDRTimelineDockWidget::clearHighlights() {
  for (HDRExposureLabel *label : m_Labels) label->setHighlighted(false);
}

// Rebuilds the tooltips from the current positions, since a tooltip holds the path of its folder.
// Empty ones stay empty: they mark entries that got no picture buffer and no hover.
void HDRTimelineDockWidget::updateToolTips() {
  for (int i = 0; i < m_ToolTips.size(); ++i)
    if (!m_ToolTips.at(i).isEmpty()) m_ToolTips[i] = entryToolTip(i, m_Captions.value(i));
}

// Deletes the folder of the point, moves the later folders down by one and only then drops the
// widgets. With points 0 to 3 and index 1, temp1 is deleted, temp2 becomes temp1 and temp3 becomes
// temp2. Returns false for a bad index or a folder that could not be deleted or renamed.
bool HDRTimelineDockWidget::removeEntry(int index) {
  if (index < 0 || index >= m_Labels.size()) return false;
  // Every later entry names its folder by its index: when a folder stays
  // behind, the strip is read anew from the folders rather than pointing
  // at the wrong points.
  if (!HDRMainWindow::removeDir(undoFolder(index))) {
    rescanFolders();
    reportFolderFailure(this, undoFolder(index));
    return false;
  }
  // Goes upwards because each rename needs a free target: the first one is the deleted folder, and
  // each later one was vacated by the step before.
  for (int level = index; level < m_iHighestLevel; ++level) {
    if (!QDir().rename(undoFolder(level + 1), undoFolder(level))) {
      rescanFolders();
      reportFolderFailure(this, undoFolder(level + 1));
      return false;
    }
  }
  deleteEntryWidgets(index);
  if (g_pMainWindow != nullptr) g_pMainWindow->setUndoLevel(g_pMainWindow->undoLevel() - 1);
  // Lowered only after the loop, which needs the old value as its bound, and before updateTitle,
  // which would otherwise count a level that no longer exists.
  if (m_iHighestLevel >= 0) --m_iHighestLevel;
  updateTitle();
  if (g_pMainWindow != nullptr) g_pMainWindow->syncTimelineAction();
  // The later entries now live in renamed folders, so their preview paths have to follow.
  updateToolTips();
  return true;
}

// Rebuilds the strip from what is on disk, counting up from temp0 and stopping at the first number
// that is not a real folder. With temp0, temp1 and temp3 present, it shows two entries. The main
// window's undo level is set to the last one found, or to -1 if there is none.
void HDRTimelineDockWidget::rescanFolders() {
  while (!m_Labels.isEmpty()) deleteEntryWidgets(static_cast<int>(m_Labels.size()) - 1);
  m_iHighestLevel = -1;
  m_bKeepEntries = false;
  for (int level = 0;; ++level) {
    const QString folder = undoFolder(level);
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink()) break;
    QByteArray thumbnail;
    QFile dat(folder + QStringLiteral("/undo.dat"));
    // Only a file of exactly the expected size is read, since the conversion in addEntry takes a
    // full picture from the pointer without knowing its length.
    if (!QFileInfo(dat.fileName()).isSymLink() && dat.size() == HDRMainWindow::kUndoThumbBytes &&
        dat.open(QIODevice::ReadOnly))
      thumbnail = dat.read(HDRMainWindow::kUndoThumbBytes);
    QString caption;
    const QString ini = folder + QStringLiteral("/datetime.ini");
    if (QFileInfo(ini).isFile()) caption = QSettings(ini, QSettings::IniFormat).value(QStringLiteral("datetime")).toString();
    // The title waits until the loop is done; refreshing it per entry would measure all folders
    // found so far each time.
    addEntry(thumbnail.size() == HDRMainWindow::kUndoThumbBytes ? thumbnail.constData() : nullptr, level, caption,
             false);
  }
  if (g_pMainWindow != nullptr) g_pMainWindow->setUndoLevel(m_iHighestLevel);
  updateTitle();
  if (g_pMainWindow != nullptr) g_pMainWindow->syncTimelineAction();
}

// Size of all undo folders in units of 1024 cubed bytes, or -1 for an empty strip. Every call
// walks the folders on disk, so its cost grows with the number of points and files.
double HDRTimelineDockWidget::undoStorageSize() const {
  if (m_iHighestLevel < 0) return -1.0;
  qint64 bytes = 0;
  for (int level = 0; level <= m_iHighestLevel; ++level) bytes += folderBytes(undoFolder(level));
  return static_cast<double>(bytes) / kGiB;
}

double HDRTimelineDockWidget::freeDiskSpaceGb() const {
  if (s_FreeSpaceOverride.has_value()) return *s_FreeSpaceOverride;
  // Starting at -1 lets callers tell a missing measurement from a full disk if the call leaves the
  // value unset.
  double total = -1.0, free = -1.0;
  MP_UI_GetDiskFreeSpace(QFile::encodeName(dataFolder()).constData(), &total, &free);
  return free;
}

// With three points the base title is followed by " - 3 Undo-Einträge - 1.25 GB (40.00 GB
// verfügbar)". The size is left out when it is not above 0, the free space when it is negative.
void HDRTimelineDockWidget::updateTitle() {
  QString title = m_sBaseTitle;
  const int count = entryCount();
  if (count > 0) {
    title += QStringLiteral(" - %1 ").arg(count) + (count == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
    const double size = undoStorageSize();
    if (size > 0.0) title += QStringLiteral(" - %1 GB ").arg(size, 0, 'f', 2);
    const double free = freeDiskSpaceGb();
    if (free >= 0.0)
      title += QStringLiteral("(%1 GB ").arg(free, 0, 'f', 2) + tr("verfügbar") + QStringLiteral(")");
  }
  setWindowTitle(title);
}

// Levels count from 0, so with maxAmount 8 a strip of eight points has highest 7 and passes, while
// a ninth exceeds the limit. The last condition demands at least two points, so a lone point is
// never reported as surplus. Measurements that are not above 0 switch the check off.
bool HDRTimelineDockWidget::limitsExceeded(int maxAmount, double minFreeGb, double size, double free) const {
  const int highest = m_iHighestLevel;
  return size > 0.0 && free > 0.0 && (minFreeGb > free || highest >= maxAmount) && highest >= 1;
}

// Estimates how many of the oldest points have to go, taking the larger of the needs by count and
// by space; -1 means the limits are kept. The result can serve as the expected count for
// removeOldestEntries.
int HDRTimelineDockWidget::surplusEntryCount(int maxAmount, double minFreeGb) const {
  const double size = undoStorageSize();
  const double free = freeDiskSpaceGb();
  if (!limitsExceeded(maxAmount, minFreeGb, size, free)) return -1;
  const int highest = m_iHighestLevel;
  // With ten points, highest is 9; a maxAmount of 8 gives 9 - 8 + 1 = 2 to remove, which leaves
  // eight.
  const int byCount = highest >= maxAmount ? highest - maxAmount + 1 : 0;
  int bySpace = 0;
  if (minFreeGb > free) {
    // Divides the missing space by the average size of a point. If 10 GB are wanted, 4 are free
    // and ten points take 20, then 6 / 2 gives 3 points. The size is above 0 here because
    // limitsExceeded has returned true.
    const double points = (minFreeGb - free) / (size / (highest + 1));
    // Compared as a double before the cast, since very small points can give a quotient beyond the
    // range of int.
    bySpace = points >= highest ? highest : static_cast<int>(points);
  }
  // The newest point always stays.
  return std::min(std::max(byCount, bySpace), highest);
}

// Removes points from the old end until the limits are kept. The expected count starts the work
// and scales the progress display, but does not end the loop: sizes and free space are measured
// again before each removal.
void HDRTimelineDockWidget::removeOldestEntries(int maxAmount, double minFreeGb, int expected) {
  if (expected <= 0) return;
  int removed = 0;
  while (limitsExceeded(maxAmount, minFreeGb, undoStorageSize(), freeDiskSpaceGb()) && entryCount() >= 2) {
    // Index 0 is the oldest point each time, because removeEntry moves the rest down. A failure
    // ends the loop, as the same folder would probably fail again and show its message each time.
    if (!removeEntry(0)) break;
    ++removed;
    ProgressValue(kUndoCleanupStep, static_cast<float>(removed) / static_cast<float>(expected));
  }
  ProgressValue(kUndoCleanupStep, 1.0f);
}

void HDRTimelineDockWidget::adjustFloatingSize(bool adjust) {
  if (isFloating() && adjust) resize(sizeHint());
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent *event) {
  emit SigClosed();
  QDockWidget::closeEvent(event);
}

// Shows the large preview in the middle of the main window instead of at the mouse. For a window
// from 100 to 1099 and a preview 400 wide, x is 600 - 210 = 390; the added 20 and 30 allow for
// more than the bare picture.
void HDRTimelineDockWidget::labelEntered() {
  const int index = senderIndex(m_Labels, sender());
  if (index < 0 || g_pMainWindow == nullptr) return;
  int w = 0, h = 0;
  g_pMainWindow->undoPreviewSize(w, h);
  const QRect g = g_pMainWindow->geometry();
  const int x = g.left() + (g.right() - g.left() + 1) / 2 - (w + 20) / 2;
  const int y = g.top() + (g.bottom() - g.top() + 1) / 2 - (h + 30) / 2;
  QToolTip::showText(QPoint(x, y), m_ToolTips.at(index), m_Labels.at(index));
}

void HDRTimelineDockWidget::labelClicked() {
  const int index = senderIndex(m_Labels, sender());
  if (index < 0) return;
  for (int i = 0; i < m_Labels.size(); ++i) m_Labels.at(i)->setHighlighted(i == index);
}

// Shared by the load button and the double click, which differ in how many results since the last
// undo point they tolerate before a snapshot is saved first.
void HDRTimelineDockWidget::loadPoint(int index, int changeLimit) {
  // An unknown sender does nothing at all, not even the safety snapshot.
  if (index < 0 || g_pMainWindow == nullptr) return;
  // The picture on screen becomes a point of its own before it is left.
  if (g_pMainWindow->m_iResultsSinceUndo > changeLimit) g_pMainWindow->saveUndoSnapshot();
  // Set after the snapshot and before loading, so that a clearEntries call during the load keeps
  // the strip and uses up the flag.
  m_bKeepEntries = true;
  g_pMainWindow->loadUndoSnapshot(index);
  clearHighlights();
  highlightEntry(index);
}

// With a limit of 3, the fourth result since the last undo point triggers the snapshot; a double
// click already does so at the third.
void HDRTimelineDockWidget::loadButtonClicked() { loadPoint(senderIndex(m_LoadButtons, sender()), 3); }

void HDRTimelineDockWidget::labelDoubleClicked() {
  const int index = senderIndex(m_Labels, sender());
  // Needs no check of its own, since highlightEntry and loadPoint both ignore -1.
  highlightEntry(index);
  loadPoint(index, 2);
}

void HDRTimelineDockWidget::noteButtonClicked() {
  const int index = senderIndex(m_NoteButtons, sender());
  if (index < 0) return;
  HDRInputDialog dialog(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"), m_Captions.at(index), tr("OK"),
                        tr("Abbrechen"));
  dialog.setStyleSheet(
      largeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                    : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog's event loop may have let the strip change under it.
  if (index >= m_NoteButtons.size() || m_NoteButtons.at(index) != sender()) return;
  const QString text = dialog.textValue();
  {
    // Uses the same file and key that rescanFolders reads, so the note survives a rebuild of the
    // strip; sync() writes it out at once.
    QSettings ini(undoFolder(index) + QStringLiteral("/datetime.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("datetime"), text);
    ini.sync();
  }
  m_Boxes.at(index)->setTitle(shortCaption(text));
  m_Captions[index] = text;
  updateToolTips();
}

void HDRTimelineDockWidget::deleteButtonClicked() {
  const int index = senderIndex(m_DeleteButtons, sender());
  if (index < 0) return;
  // Kept so that the entry can be recognised after the question box.
  QObject *button = sender();
  // The question appears only if the option is ticked; without it, or without an options window,
  // the point is deleted at once.
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pOptionsWindow != nullptr &&
      g_pMainWindow->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked()) {
    HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                      tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
    box.setStyleSheet(largeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    box.exec();
    if (!box.isYesClicked()) return;
    // If entry 1 vanished while the box was open, index 2 now holds the former entry 3. Comparing
    // the pointers notices this without touching the old button, which may already be deleted.
    if (index >= m_DeleteButtons.size() || m_DeleteButtons.at(index) != button) return;
  }
  removeEntry(index);
}
