/*
 * Turns the GPS texts of a photograph into an https map address. MapUrl sends both coordinates
 * through ParseCoordinate and the host through IsPlainHost; a single failure yields an empty QUrl.
 * The address is then built from the parsed numbers.
 */
#include "gui/panels/exif_map_link.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace ExifMap {

std::optional<double> ParseCoordinate(const QString &text, double limit) {
  // Signs, exponents, empty fields and more than nine digits on either side of the point all fail
  // here.
  static const QRegularExpression number(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})?$"));
  const QStringList fields = text.trimmed().split(QLatin1Char(':'));
  if (fields.isEmpty() || fields.size() > 3) return std::nullopt;
  double parts[3] = {0.0, 0.0, 0.0};
  for (qsizetype i = 0; i < fields.size(); ++i) {
    const QString field = fields[i].trimmed();
    if (!number.match(field).hasMatch()) return std::nullopt;
    parts[i] = field.toDouble();
  }
  if (parts[1] >= 60.0 || parts[2] >= 60.0) return std::nullopt;
  // Absent fields stay 0. "48:30:36" gives 48 + 0.5 + 0.01 = 48.51.
  const double degrees = parts[0] + parts[1] / 60.0 + parts[2] / 3600.0;
  if (degrees > limit) return std::nullopt;
  return degrees;
}

bool IsPlainHost(const QString &host) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
  return host.size() <= 253 && plain.match(host).hasMatch();
}

QUrl MapUrl(const QString &host, const QString &latitudeRef, const QString &latitude, const QString &longitudeRef,
            const QString &longitude) {
  const std::optional<double> lat = ParseCoordinate(latitude, 90.0);
  const std::optional<double> lon = ParseCoordinate(longitude, 180.0);
  if (!lat || !lon || !IsPlainHost(host)) return QUrl();
  // Any other reference, even a lower-case "s", leaves the coordinate positive.
  const QString latSign = latitudeRef == QLatin1String("S") ? QStringLiteral("-") : QString();
  const QString lonSign = longitudeRef == QLatin1String("W") ? QStringLiteral("-") : QString();
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(host);
  url.setPath(QStringLiteral("/"));
  // 48.51 with "N" and 9.5 with "W" give map=17/48.51000000/-9.50000000.
  url.setFragment(QStringLiteral("map=17/") + latSign + QString::asprintf("%.8f", *lat) + QStringLiteral("/") +
                  lonSign + QString::asprintf("%.8f", *lon));
  return url;
}

}  // namespace ExifMap
