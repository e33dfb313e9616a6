// "endpoints.ini" in the program's "settings" folder: the addresses the
// start-up downloads fetch, read into the addresses the main window would
// hand to its downloaders (nothing is downloaded here).

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QUrl>

#include "fuzz/harness.h"
#include "gui/mainwindow/main_window.h"

namespace Fuzz {

int DownloadEndpoints(const std::uint8_t *data, std::size_t size) {
  const QString path = Scratch() + QStringLiteral("endpoints.ini");
  if (!WriteFile(path, data, size)) return 0;
  const HDRMainWindow::SDownloadAddresses addresses = HDRMainWindow::downloadAddresses(path);
  if (!addresses.versionInfo.isEmpty()) QUrl(addresses.versionInfo).host();
  if (!addresses.statusText.isEmpty()) QUrl(addresses.statusText).host();
  return 0;
}

void DownloadEndpointsSeeds(const QString &folder) {
  // The installation's file as an installer writes it.
  QSettings endpoints(QDir(folder).filePath(QStringLiteral("endpoints.ini")), QSettings::IniFormat);
  endpoints.setValue(QStringLiteral("VersionInfo"), QStringLiteral("https://updates.example.org/lumivane/version"));
  endpoints.setValue(QStringLiteral("StatusText"), QStringLiteral("https://updates.example.org/lumivane/stat/"));
  endpoints.setValue(QStringLiteral("PlatformSuffix"), QStringLiteral("_Linux 64-Bit"));
}

}  // namespace Fuzz
