// An entry file of the image history, read by the history view's readers.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include "fuzz/harness.h"
#include "gui/mainwindow/main_window.h"
#include "modules/viewers/history_entry.h"

namespace Fuzz {

// Hands the path of the written input to each reader in turn. The verdict of isHistoryFileValid is
// dropped, so the readers also meet files it rejects. Their results are discarded, and 0 is
// returned even when the write fails.
int HistoryEntry(const std::uint8_t *data, std::size_t size) {
  const QString path = Scratch() + QStringLiteral("history.ini");
  if (!WriteFile(path, data, size)) return 0;
  HDRMainWindow::isHistoryFileValid(path);
  HistoryEntryDateTime(path);
  HistoryEntryImageCount(path);
  HistoryEntryDayNumber(path);
  HistoryEntryCameraData(path);
  HistoryEntryWidth(path);
  HistoryEntryHeight(path);
  HistoryEntryProjectPath(path);
  HistoryImagePaths(path);
  return 0;
}

void HistoryEntrySeeds(const QString &folder) {
  // The keys the entry writer stores (it needs a whole series result to run).
  const QString path = QDir(folder).filePath(QStringLiteral("hist_00001.ini"));
  // QSettings flushes in its destructor, so the keys are on disk at the latest when this local
  // object goes out of scope at the end of the function.
  QSettings entry(path, QSettings::IniFormat);
  entry.setValue(QStringLiteral("IsProject"), false);
  entry.setValue(QStringLiteral("Date"), QStringLiteral("Monday, 14 December 2026"));
  entry.setValue(QStringLiteral("Time"), QStringLiteral("06:00:00 UTC"));
  // The Julian day number of the Date value above, so the two change together.
  entry.setValue(QStringLiteral("NumberOfDay"), 2461389u);
  entry.setValue(QStringLiteral("ProductFamily"), 0);
  // Matches the two ImagePath keys below, which are numbered from 0 with five digits.
  entry.setValue(QStringLiteral("Images"), 2);
  entry.setValue(QStringLiteral("ImagePath_00000"), QStringLiteral("/photos/a1.tif"));
  entry.setValue(QStringLiteral("ImagePath_00001"), QStringLiteral("/photos/a2.tif"));
  entry.setValue(QStringLiteral("CameraData"), QStringLiteral("Canon EOS R5, 24 mm"));
  entry.setValue(QStringLiteral("Width"), 6000u);
  entry.setValue(QStringLiteral("Height"), 4000u);
}

}  // namespace Fuzz
