// "versiondownload.ini", the version information downloaded at start-up:
// stored by the main window in the per-user data folder and read back for
// the update message, the news and the menu links.
//
// The file is read as a later start reads what an earlier run stored, below
// the boxes that may follow: no update box (nothing was downloaded in this
// run) and no forced-news box (marked as shown); a box's first showing over
// the whole window takes seconds in the sanitizer build.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include "fuzz/gui/main_window_fuzz.h"
#include "fuzz/harness.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/version_check.h"

namespace Fuzz {

namespace {
QString versionFile() { return MainWindow()->dataFolderPath() + QStringLiteral("versiondownload.ini"); }
}  // namespace

int VersionFile(const std::uint8_t *data, std::size_t size) {
  HDRMainWindow *window = MainWindow();
  if (!WriteFile(versionFile(), data, size)) return 0;
  window->m_bForcedNewsShown = true;
  window->handleDownloadedVersionText(QByteArray());
  return 0;
}

void VersionFileSeeds(const QString &folder) {
  // What the maker publishes for this product: its version, the download
  // address, news and forced news in two languages and the links.
  const QString scratch = Scratch() + QStringLiteral("version.ini");
  QFile::remove(scratch);
  {
    QSettings file(scratch, QSettings::IniFormat);
    const QString p = VersionCheck::ProductKey();
    file.setValue(p + QStringLiteral("_major"), 10);
    file.setValue(p + QStringLiteral("_minor"), 32);
    file.setValue(p + QStringLiteral("_build"), 4100);
    file.setValue(p + QStringLiteral("_win_url"), QStringLiteral("https://downloads.example.org/lumivane"));
    for (const QString &locale : {QStringLiteral("_en_GB"), QStringLiteral("_de_DE")}) {
      file.setValue(p + locale, QStringLiteral("News") + locale);
      file.setValue(p + QStringLiteral("_forced") + locale, QStringLiteral("Forced news") + locale);
      file.setValue(p + QStringLiteral("_videolink") + locale, QStringLiteral("https://video.example.org/manual"));
      file.setValue(p + QStringLiteral("_newsletter") + locale, QStringLiteral("https://news.example.org/"));
    }
    file.setValue(p + QStringLiteral("_forced_hours"), 24);
  }
  QFile file(scratch);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray text = file.readAll();
  WriteFile(QDir(folder).filePath(QStringLiteral("versiondownload.ini")), text);
}

}  // namespace Fuzz
