#include "services/download_endpoints.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QUrl>

namespace Helper {

namespace {
QString httpsOnly(const QString &text) {
  const QString trimmed = text.trimmed();
  const QUrl url(trimmed, QUrl::StrictMode);
  if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
      url.host().isEmpty() || !url.userInfo().isEmpty())
    return QString();
  return trimmed;
}
}  // namespace

DownloadEndpoints LoadDownloadEndpoints(const QString &iniPath) {
  DownloadEndpoints endpoints;
  if (!QFileInfo::exists(iniPath)) return endpoints;
  const QSettings settings(iniPath, QSettings::IniFormat);
  endpoints.versionInfo = httpsOnly(settings.value(QStringLiteral("VersionInfo")).toString());
  endpoints.statusText = httpsOnly(settings.value(QStringLiteral("StatusText")).toString());
  return endpoints;
}

QString DownloadEndpointsFile() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/settings/endpoints.ini");
}

}  // namespace Helper
