#include "model/text_utils.h"

#include <QtCore/QStringList>

QString GetFileNameFromPath(const QString &path) {
  const QString afterBackslash = path.section(QLatin1Char('\\'), -1);
  const QString afterSlash = path.section(QLatin1Char('/'), -1);
  return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

bool CompareTextsCaseInsensitive(const QString &a, const QString &b) { return a.toLower() < b.toLower(); }
