#pragma once
// The web-map address of a photograph's GPS position. The coordinates come
// from the EXIF GPS tags as the file holds them ("degrees:minutes:seconds",
// each an unsigned decimal); they are parsed into numbers and written with
// eight decimals, so no text of the file reaches the address. The sign comes
// only from a reference of exactly "S" (latitude) or "W" (longitude).

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

namespace ExifMap {

// The map service the EXIF dock opens.
inline constexpr const char *kDefaultHost = "www.openstreetmap.org";

// "d", "d:m" or "d:m:s" (each an unsigned decimal, minutes and seconds below
// 60) as decimal degrees of at most `limit`; nothing for any other text.
std::optional<double> ParseCoordinate(const QString &text, double limit);

// https://<host>/#map=17/<lat>/<lon>, each coordinate "%.8f" with "-" for
// "S" and "W"; an empty (invalid) address when a coordinate does not parse
// or the host is not a plain host name.
QUrl MapUrl(const QString &host, const QString &latitudeRef, const QString &latitude, const QString &longitudeRef,
            const QString &longitude);

// A plain host name (letters, digits, dots and hyphens) usable as the map host.
bool IsPlainHost(const QString &host);

}  // namespace ExifMap
