// The image history: one small INI entry per saved project or loaded image
// set, with a reduced preview, in the folder "History/" of the per-user data
// folder. The store keeps nothing in memory; every operation reads the files.

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSettings>
#include <QtCore/QTime>
#include <QtGui/QAction>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "services/hdr_statistic.h"
#include "services/progress.h"
#include "engine/engine.h"
#include "engine/primitives/resample.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/project_queries.h"
#include "gui/panels/main_window_docks.h"
#include "model/exposure_series.h"
#include "modules/viewers/history_entry.h"
#include "modules/viewers/history_view.h"

namespace {
constexpr int kHistoryStep = 27;
constexpr int kMaxProjectEntries = 100;
constexpr int kMaxImageEntries = 250;

QString key(const char *name) { return QString::fromLatin1(name); }
QString imagePathKey(int i) { return QString::asprintf("ImagePath_%05d", i); }

// Entry numbers of the files "hist_<nine digits>.ini" present in the folder,
// up to `last`, ascending. Reading what is there keeps a damaged index.ini
// from sending the store through billions of numbers.
QList<unsigned> entryNumbers(const QString &folder, unsigned last) {
  QList<unsigned> numbers;
  const QStringList names =
      QDir(folder).entryList({QStringLiteral("hist_*.ini")}, QDir::Files | QDir::Hidden, QDir::Name);
  for (const QString &name : names) {
    if (name.size() != 18) continue;
    bool ok = false;
    const unsigned n = name.mid(5, 9).toUInt(&ok);
    if (ok && n >= 1 && n <= last) numbers.append(n);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool isOwnEntry(const QSettings &entry) {
  bool ok = false;
  return entry.contains(key("ProductFamily")) && entry.value(key("ProductFamily")).toInt(&ok) == 0 && ok;
}
}  // namespace

QString HDRMainWindow::historyFolderPath() const { return dataFolderPath() + QStringLiteral("History/"); }

QString HDRMainWindow::historyEntryFilePath(unsigned n) const {
  return historyFolderPath() + QString::asprintf("hist_%09u.ini", n);
}

QString HDRMainWindow::historyPreviewFilePath(unsigned n) const {
  return historyFolderPath() + QString::asprintf("image_%09u.png", n);
}

unsigned HDRMainWindow::readHistoryIndex() const {
  const QString path = historyFolderPath() + QStringLiteral("index.ini");
  if (!QFileInfo(path).isFile()) return 0;
  bool ok = false;
  const unsigned index = QSettings(path, QSettings::IniFormat).value(key("Index"), 0).toUInt(&ok);
  return ok ? index : 0;
}

void HDRMainWindow::writeHistoryIndex(unsigned index) {
  QSettings settings(historyFolderPath() + QStringLiteral("index.ini"), QSettings::IniFormat);
  settings.setValue(key("Index"), index);
  settings.sync();
}

bool HDRMainWindow::isHistoryEntryProject(unsigned n) const {
  return QSettings(historyEntryFilePath(n), QSettings::IniFormat).value(key("IsProject"), false).toBool();
}

bool HDRMainWindow::isHistoryFileValid(const QString &entryFilePath) {
  if (!QFileInfo(entryFilePath).isFile()) return false;
  const QSettings entry(entryFilePath, QSettings::IniFormat);
  if (!entry.contains(key("IsProject")) || !isOwnEntry(entry)) return false;
  if (entry.value(key("IsProject")).toBool()) {
    if (!entry.contains(key("ProjectPath"))) return false;
    const QString path = entry.value(key("ProjectPath")).toString();
    return !path.isEmpty() && QFileInfo::exists(path);
  }
  if (!entry.contains(key("Images"))) return false;
  bool ok = false;
  const qint64 images = entry.value(key("Images")).toLongLong(&ok);
  if (!ok) return false;
  // More images than keys: some key must be missing.
  if (images > entry.allKeys().size()) return false;
  for (int i = 0; i < images; ++i) {
    if (!entry.contains(imagePathKey(i))) return false;
    const QString path = entry.value(imagePathKey(i)).toString();
    if (path.isEmpty() || !QFileInfo::exists(path)) return false;
  }
  return true;
}

bool HDRMainWindow::isHistoryEntryValid(unsigned n) const { return isHistoryFileValid(historyEntryFilePath(n)); }

void HDRMainWindow::historyPreviewSize(int width, int height, int &previewWidth, int &previewHeight) {
  previewWidth = previewHeight = 0;
  if (width <= 0 || height <= 0) return;
  const double s = std::sqrt(static_cast<double>(width) * height / 50000.0);
  previewWidth = static_cast<int>(width / s);
  previewHeight = static_cast<int>(height / s);
}

// ---------------------------------------------------------------------------
// Adding, listing and limits

bool HDRMainWindow::addHistoryEntry(bool isProject) {
  // 1
  if (MP_UI_GetBatchMode() != 0 || MP_UI_GetHistoryRecording() != 1) return false;
  // 2 - 3
  const QString folder = historyFolderPath();
  if (!QDir().mkpath(folder)) return false;
  const unsigned m = readHistoryIndex() + 1;
  writeHistoryIndex(m);
  // 4
  {
    QSettings entry(historyEntryFilePath(m), QSettings::IniFormat);
    entry.clear();
    entry.setValue(key("IsProject"), isProject);
    if (isProject) entry.setValue(key("ProjectPath"), m_sProjectPath);
    const QLocale locale = QLocale::system();
    entry.setValue(key("Date"), locale.toString(QDate::currentDate(), QLocale::LongFormat));
    entry.setValue(key("Time"), locale.toString(QTime::currentTime(), QLocale::LongFormat));
    entry.setValue(key("NumberOfDay"), static_cast<unsigned>(QDate::currentDate().toJulianDay()));
    entry.setValue(key("ProductFamily"), 0);
    // 5
    if (m_pCurrentSeries != nullptr) {
      int k = 0;
      const QString automatic = tr("Automatic exposure");
      for (const CExposure *e : m_pCurrentSeries->Exposures) {
        if (e == nullptr || e->Synthetic) continue;
        const QString path = e->GetFilePath();
        if (path.contains(automatic, Qt::CaseSensitive)) continue;
        entry.setValue(imagePathKey(k), path);
        ++k;
      }
      entry.setValue(key("Images"), k);
      if (const CExposure *master = m_pCurrentSeries->MasterExposure) {
        entry.setValue(key("CameraData"), SeriesCameraName(m_pCurrentSeries, false));
        entry.setValue(key("Width"), static_cast<unsigned>(std::max(master->Width, 0)));
        entry.setValue(key("Height"), static_cast<unsigned>(std::max(master->Height, 0)));
      }
      int width = 0, height = 0;
      const unsigned short *source = currentResultBuffer(width, height);
      int pw = 0, ph = 0;
      historyPreviewSize(width, height, pw, ph);
      if (source != nullptr && pw > 0 && ph > 0) {
        auto *preview = static_cast<unsigned short *>(std::malloc(static_cast<size_t>(pw) * ph * 6));
        if (preview != nullptr) {
          MP_MT_ResampleRGB48(pw, ph, pw, width, height, 0, 0, width, height, source, preview);
          writeResultImage(folder + QString::asprintf("image_%09u.pn8", m), preview, 100, false, nullptr, pw, ph,
                           QString(), nullptr);
          std::free(preview);
        }
      }
    }
    entry.sync();
  }
  // 6 - 8
  removeDuplicateHistoryEntries(readHistoryIndex());
  CleanupHistoryEntries();
  if (m_pHistoryView != nullptr) m_pHistoryView->resetPosition(isProject);
  return true;
}

void HDRMainWindow::removeDuplicateHistoryEntries(unsigned newEntry) {
  const QSettings fresh(historyEntryFilePath(newEntry), QSettings::IniFormat);
  const bool project = fresh.value(key("IsProject"), false).toBool();
  const int images = fresh.value(key("Images"), 0).toInt();
  const QString projectPath = fresh.value(key("ProjectPath"), QString()).toString();
  QStringList paths;
  for (int j = 0; j < images && j < fresh.allKeys().size(); ++j) paths << fresh.value(imagePathKey(j)).toString();

  for (unsigned i : entryNumbers(historyFolderPath(), readHistoryIndex())) {
    if (i == newEntry) continue;
    bool equal;
    {
      const QSettings older(historyEntryFilePath(i), QSettings::IniFormat);
      // Entries of other programs are not ours to remove.
      if (older.contains(key("ProductFamily")) && !isOwnEntry(older)) continue;
      equal = older.value(key("IsProject"), false).toBool() == project &&
              older.value(key("Images"), 0).toInt() == images &&
              older.value(key("ProjectPath"), QString()).toString() == projectPath;
      if (equal && images >= 1)
        for (int j = 0; j < paths.size() && equal; ++j) equal = older.value(imagePathKey(j)).toString() == paths.at(j);
    }
    if (!equal) continue;
    QFile::remove(historyEntryFilePath(i));
    // The preview goes with its entry, so no orphan is left behind.
    QFile::remove(historyPreviewFilePath(i));
  }
}

void HDRMainWindow::CreateHistoryLists(QStringList *projectList, QStringList *imageList, bool wantProjectList,
                                       bool wantImageList, bool withProgress) {
  const double stamp = MP_GetTimeStamp();
  const unsigned index = readHistoryIndex();
  const bool projects = projectList != nullptr && wantProjectList;
  const bool images = imageList != nullptr && wantImageList;
  std::unique_ptr<HDRProgressThread> progress;
  if (withProgress) {
    progress = std::make_unique<HDRProgressThread>(1, 125);
    ProgressBeginStep(kHistoryStep);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
  }
  const QList<unsigned> numbers = entryNumbers(historyFolderPath(), index);
  for (int k = 0; k < numbers.size(); ++k) {
    const unsigned n = numbers.at(k);
    if (isHistoryEntryValid(n)) {
      const bool project = isHistoryEntryProject(n);
      if (project && projects) projectList->append(historyEntryFilePath(n));
      if (!project && images) imageList->append(historyEntryFilePath(n));
    }
    if (withProgress && (n % 64 == 0 || k + 1 == numbers.size()))
      ProgressValue(kHistoryStep, static_cast<float>(n) / static_cast<float>(std::max(index, 1u)));
  }
  if (withProgress) {
    ProgressValue(kHistoryStep, 1.0f);
    ProgressFinish(progress.get());
    progress.reset();
  }
  if (MP_UI_GetLogOutput() != 0)
    std::cout << "CreateHistoryLists: " << static_cast<long long>(MP_GetElapsedMs(stamp)) << " ms" << std::endl;
}

void HDRMainWindow::CleanupHistoryEntries() {
  const bool log = MP_UI_GetLogOutput() != 0;
  const std::string dashes(63, '-');
  if (log) std::cout << dashes << std::endl << "CleanupHistoryEntries" << std::endl;
  QStringList projects, images;
  CreateHistoryLists(&projects, &images, true, true, false);
  std::cout << "Project entries found: " << projects.size() << " - " << kMaxProjectEntries << " allowed" << std::endl;
  std::cout << "Image entries found: " << images.size() << " - " << kMaxImageEntries << " allowed" << std::endl;
  const auto trim = [this](const QStringList &entries, int limit) {
    for (int i = 0; i < entries.size() - limit; ++i) {
      const QString entry = entries.at(i);
      const QString number = QFileInfo(entry).completeBaseName().mid(5);
      const QString preview = historyFolderPath() + QStringLiteral("image_") + number + QStringLiteral(".png");
      std::cout << "Remove: " << entry.toLatin1().constData() << std::endl;
      std::cout << "Remove: " << preview.toLatin1().constData() << std::endl;
      QFile::remove(entry);
      QFile::remove(preview);
    }
  };
  trim(projects, kMaxProjectEntries);
  trim(images, kMaxImageEntries);
  if (log) std::cout << dashes << std::endl;
}

void HDRMainWindow::clearHistory() {
  const QDir folder(historyFolderPath());
  if (!folder.exists()) return;
  const QStringList files = folder.entryList({QStringLiteral("*.*")}, QDir::Files | QDir::Hidden, QDir::Name);
  for (const QString &name : files) QFile::remove(folder.filePath(name));
}

void HDRMainWindow::openHistoryEntry(const QString &entryFilePath) {
  // Entries of other programs and entries whose files went are not opened.
  if (!isHistoryFileValid(entryFilePath)) return;
  MP_UI_SetHistoryRecording(0);
  const QSettings entry(entryFilePath, QSettings::IniFormat);
  if (entry.value(key("IsProject"), false).toBool()) {
    recordEventCode(QStringLiteral("0111_HistoryLoadProject"));
    openProject(entry.value(key("ProjectPath")).toString());
  } else {
    recordEventCode(QStringLiteral("0110_HistoryLoadImage"));
    loadExposureLatitude(HistoryImagePaths(entryFilePath), true);
  }
  MP_UI_SetHistoryRecording(1);
}

void HDRMainWindow::historyShow() {
  if (isFilterPluginMode()) {
    checkPluginMode(3);
    return;
  }
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iHistoryBrowserOpened"), 1);
  recordEventCode(QStringLiteral("0201_HistoryBrowser"));
  const bool previews = postProcessingAct != nullptr && postProcessingAct->isChecked() && m_pPresetsDockWidget;
  if (previews) m_pPresetsDockWidget->stopPreviews();
  if (m_pHistoryView == nullptr) return;
  m_pHistoryView->exec();
  const QString chosen = m_pHistoryView->resultPath();
  if (!chosen.isEmpty())
    openHistoryEntry(chosen);
  else if (previews)
    m_pPresetsDockWidget->restartPreviews(true);
}
