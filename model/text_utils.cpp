/*
 * Cuts, orders, cleans and formats short texts; the functions keep no state and work independently
 * of each other.
 */
#include "model/text_utils.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

QString GetFileNameFromPath(const QString &path) {
  // section returns the whole text when the separator is absent, so mixed paths work: "a\b/c.jpg"
  // gives "b/c.jpg" and "c.jpg", and the shorter wins.
  const QString afterBackslash = path.section(QLatin1Char('\\'), -1);
  const QString afterSlash = path.section(QLatin1Char('/'), -1);
  return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

bool CompareTextsCaseInsensitive(const QString &a, const QString &b) { return a.toLower() < b.toLower(); }

QString SanitisedFileName(const QString &name) {
  QString out;
  out.reserve(name.size());
  for (const QChar c : name) {
    // Removed before the dots are handled, because dropping a separator can create a new "..":
    // "./.x" becomes "..x", then ".x", then "x". A name of dots alone ends up empty.
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) continue;
    out.append(c);
  }
  while (out.contains(QStringLiteral(".."))) out.replace(QStringLiteral(".."), QStringLiteral("."));
  while (out.startsWith(QLatin1Char('.'))) out.remove(0, 1);
  return out;
}

bool FileNameUnreadable(const QString &path) {
  return path.contains(QChar(QChar::ReplacementCharacter)) && !QFileInfo::exists(path);
}

QString ByteCountText(quint64 bytes) {
  // Shifting drops the fraction: 10239 stays in bytes, 10240 and 11000 both read "10 KB".
  if (bytes >= (quint64(10) << 20)) return QStringLiteral("%1 MB").arg(bytes >> 20);
  if (bytes >= (quint64(10) << 10)) return QStringLiteral("%1 KB").arg(bytes >> 10);
  return bytes == 1 ? QStringLiteral("1 Byte") : QStringLiteral("%1 Bytes").arg(bytes);
}
