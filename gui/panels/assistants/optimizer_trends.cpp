#include "gui/panels/assistants/optimizer_trends.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QVariant>

#include <algorithm>
#include <climits>
#include <cmath>

#include "kit/kit_log.h"
#include "services/helper_services.h"

namespace OptimizerTrends {
namespace {

void report(const QString &path, const char *what) {
  GUI::LogLine(QStringLiteral("OptimizerTrends -> ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
               QLatin1String(what));
}

// The file as settings when it is there and fit to read; otherwise the
// reason goes to the log and the answer is false. A missing file is fit
// (it reads as empty).
bool usable(const QString &path, const QSettings &settings) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    report(path, "not a file, ignored");
    return false;
  }
  if (settings.status() != QSettings::NoError) {
    report(path, "not readable as a trend file, ignored");
    return false;
  }
  return true;
}

bool tooLarge(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists() || info.size() <= kMaxFileSize) return false;
  report(path, "too large, ignored");
  return true;
}

// A stored whole number; anything else is 0.
qint64 number(const QSettings &settings, const QString &key) {
  bool ok = false;
  const qint64 value = settings.value(key).toLongLong(&ok);
  return ok ? value : 0;
}

// The number of records of a group; a value that is no count is 0.
int amount(const QSettings &settings, const QString &group) {
  const qint64 value = number(settings, group + QStringLiteral("/amount"));
  return value > 0 && value < INT_MAX ? static_cast<int>(value) : 0;
}

QString recordKey(const QString &group, int n, const char *name) {
  return group + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + QLatin1String(name);
}

}  // namespace

float WeightedTrend(const std::vector<SRecord> &newestFirst) {
  if (newestFirst.empty()) return 0.0f;
  double newest = newestFirst.front().timestamp;
  // A newest record without a time stamp is never written; the newest stamp
  // among the others stands for it.
  if (newest == 0.0)
    for (const SRecord &record : newestFirst) newest = std::max(newest, static_cast<double>(record.timestamp));
  const double oldest = newestFirst.back().timestamp;
  const double span = std::max(1.0, newest - oldest);
  double sum = 0.0, total = 0.0;
  for (const SRecord &record : newestFirst) {
    if (record.timestamp == 0) continue;
    // A stamp after the newest counts as the newest.
    const double age = std::max(0.0, newest - static_cast<double>(record.timestamp));
    const double weight = std::exp(-age / span);
    sum += 0.01 * static_cast<double>(record.trend) * weight;
    total += weight;
  }
  return total > 0.0 ? static_cast<float>(sum / total) : 0.0f;
}

QString FilePath() { return Helper::UserDataFolder() + QStringLiteral("optimizer.ini"); }

float Read(const QString &path, const QString &group) {
  if (!QFileInfo::exists(path) || tooLarge(path)) return 0.0f;
  const QSettings settings(path, QSettings::IniFormat);
  if (!usable(path, settings)) return 0.0f;
  const int count = amount(settings, group);
  std::vector<SRecord> records;
  for (int n = count - 1; n >= std::max(0, count - kWindow); --n) {
    SRecord record;
    record.trend = static_cast<int>(std::clamp<qint64>(number(settings, recordKey(group, n, "trend")), -100, 100));
    // Taken as unsigned 32 bits, whether written signed or unsigned.
    record.timestamp = static_cast<quint32>(number(settings, recordKey(group, n, "timestamp")));
    records.push_back(record);
  }
  return WeightedTrend(records);
}

int StoredTrend(float offset) {
  if (!std::isfinite(offset)) return 0;
  return static_cast<int>(std::clamp(offset * 100.0f, -100.0f, 100.0f));
}

bool Append(const QString &path, const std::vector<SAppend> &steps, quint32 now) {
  if (steps.empty()) return true;
  if (tooLarge(path)) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSettings settings(path, QSettings::IniFormat);
  if (!usable(path, settings)) return false;
  for (const SAppend &step : steps) {
    const int n = amount(settings, step.group);
    settings.setValue(step.group + QStringLiteral("/amount"), n + 1);
    settings.setValue(recordKey(step.group, n, "trend"), StoredTrend(step.offset));
    settings.setValue(recordKey(step.group, n, "timestamp"), now);
  }
  // The settings write a temporary file and rename it over the old one.
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    report(path, "could not be written");
    return false;
  }
  return true;
}

}  // namespace OptimizerTrends
