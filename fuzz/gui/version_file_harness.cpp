// "versiondownload.ini", the version information downloaded at start-up:
// stored by the main window in the per-user data folder and read back for
// the update message, the news and the menu links.
//
// Input: a first byte choosing the way in (even: the text arrives as a
// download and is stored first; odd: the stored file of an earlier run is
// read), then the text.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include "engine/core/state.h"
#include "fuzz/gui/main_window_fuzz.h"
#include "fuzz/harness.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/version_check.h"

namespace Fuzz {

namespace {
QString versionFile() { return MainWindow()->dataFolderPath() + QStringLiteral("versiondownload.ini"); }
}  // namespace

int VersionFile(const std::uint8_t *data, std::size_t size) {
  if (size < 1) return 0;
  HDRMainWindow *window = MainWindow();
  const QByteArray text(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
  // The forced news would wait for its interval after the first input.
  QFile::remove(window->dataFolderPath() + QStringLiteral("newstimer.ini"));
  window->m_bForcedNewsShown = false;
  window->m_dConstructionEndStamp = MP_GetTimeStamp();
  if (data[0] & 1) {
    if (!WriteFile(versionFile(), text)) return 0;
    window->handleDownloadedVersionText(QByteArray());
  } else {
    QFile::remove(versionFile());
    window->handleDownloadedVersionText(text);
  }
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
    for (const QString locale : {QStringLiteral("_en_GB"), QStringLiteral("_de_DE")}) {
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
  WriteFile(QDir(folder).filePath(QStringLiteral("downloaded")), QByteArray(1, '\0') + text);
  WriteFile(QDir(folder).filePath(QStringLiteral("stored")), QByteArray(1, '\1') + text);
}

}  // namespace Fuzz
