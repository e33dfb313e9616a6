/*
 * Reads single values from the settings and replaces what cannot be used. Each reader tests
 * isValid first, which tells a missing key from a stored value that does not convert.
 */
#include "modules/selectivepainter/stored_values.h"

#include <QtCore/QSettings>
#include <QtCore/QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

bool SePa_ReadBool(QSettings *settings, const char *key, bool fallback) {
  const QVariant value = settings->value(QLatin1String(key));
  if (!value.isValid()) return fallback;
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  // Text is compared without case or outer spaces, so " TRUE " and "1" count as true, while "yes"
  // or "2" gives the fallback.
  const QString text = value.toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return fallback;
}

int SePa_ReadInt(QSettings *settings, const char *key, int fallback) {
  const QVariant value = settings->value(QLatin1String(key));
  if (!value.isValid()) return fallback;
  bool ok = false;
  // Read as 64 bits, so 3000000000 is seen as out of range instead of wrapping.
  const qlonglong number = value.toLongLong(&ok);
  if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(number);
}

float SePa_ReadRel(QSettings *settings, const char *key, float fallback, float defaultRel) {
  const QVariant value = settings->value(QLatin1String(key));
  if (!value.isValid()) return fallback;
  bool ok = false;
  const double number = value.toDouble(&ok);
  // NaN must go before the clamp, which would pass it on; infinity passes here and becomes 1.
  if (!ok || std::isnan(number)) return defaultRel;
  return static_cast<float>(std::clamp(number, 0.0, 1.0));
}

QString SePa_ReadString(QSettings *settings, const char *key, const QString &fallback) {
  const QVariant value = settings->value(QLatin1String(key));
  return value.isValid() ? value.toString() : fallback;
}
