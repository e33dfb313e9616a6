#include "services/hdr_statistic.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QSettings>

#include <iterator>
#include <limits>

#include "lmv_version.h"

const HDRStatistic::CounterEntry HDRStatistic::kCounters[] = {
#define LMV_STATISTIC_ENTRY(name) {#name, &HDRStatistic::name},
    HDR_STATISTIC_COUNTERS(LMV_STATISTIC_ENTRY)
#undef LMV_STATISTIC_ENTRY
};

namespace {
constexpr int kCounterCount = 104;

// The three counters that keep a record instead of a sum, in the order in
// which add() looks for them.
const char *const kMaximumKeys[] = {"m_iLargestImageLoaded", "m_iSeriesHighestImageAmount",
                                    "m_iHighestPPCalcTime"};

int saturatingAdd(int a, int b) {
  const qint64 sum = qint64(a) + qint64(b);
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return int(sum);
}
}  // namespace

HDRStatistic::HDRStatistic(const QString &dataFolder) : m_sDataFolder(dataFolder) {
  static_assert(std::size(kCounters) == kCounterCount, "the store keeps 104 counters");
  QMutexLocker lock(&m_mutex);
  read();
  write();
}

HDRStatistic::~HDRStatistic() = default;

QString HDRStatistic::filePath() const { return m_sDataFolder + QStringLiteral("statistic.ini"); }

QStringList HDRStatistic::counterKeys() {
  QStringList keys;
  keys.reserve(kCounterCount);
  for (const CounterEntry &entry : kCounters) keys.append(QLatin1String(entry.key));
  return keys;
}

int *HDRStatistic::findCounter(const QString &key) {
  for (const CounterEntry &entry : kCounters)
    if (key == QLatin1String(entry.key)) return &(this->*entry.member);
  return nullptr;
}

int HDRStatistic::counter(const QString &key, bool *known) const {
  QMutexLocker lock(&m_mutex);
  const int *value = const_cast<HDRStatistic *>(this)->findCounter(key);
  if (known) *known = value != nullptr;
  return value ? *value : 0;
}

void HDRStatistic::add(const QString &name, int amount) {
  QMutexLocker lock(&m_mutex);
  bool isMaximum = false;
  for (const char *key : kMaximumKeys) {
    if (name != QLatin1String(key)) continue;
    int *value = findCounter(name);
    if (*value >= amount) return;  // not a new record: nothing to store
    *value = amount;
    isMaximum = true;
    break;
  }
  if (!isMaximum) {
    if (int *value = findCounter(name)) *value = saturatingAdd(*value, amount);
  }
  write();
}

void HDRStatistic::read() {
  const QString path = filePath();
  if (!QFileInfo::exists(path)) return;
  QSettings settings(path, QSettings::IniFormat);
  for (const CounterEntry &entry : kCounters) {
    const QString key = QLatin1String(entry.key);
    if (!settings.contains(key)) continue;
    bool ok = false;
    const int value = settings.value(key).toString().toInt(&ok);
    this->*entry.member = ok ? value : 0;
  }
}

void HDRStatistic::write() {
  // QSettings stores the file through a temporary file that replaces the old
  // one, so a failed or interrupted write leaves the previous content intact.
  if (!m_sDataFolder.isEmpty()) QDir().mkpath(m_sDataFolder);
  QSettings settings(filePath(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("Title"),
                    QStringLiteral("This values are generated for support and debug purposes."));
  settings.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Lumivane"));
  settings.setValue(QStringLiteral("VERSION"), 200);
  settings.setValue(QStringLiteral("VERSION_MAJOR"), 10);
  settings.setValue(QStringLiteral("VERSION_MINOR"), 31);
  settings.setValue(QStringLiteral("VERSION_BUILD"), LMV_VERSION_BUILD);
  for (const CounterEntry &entry : kCounters)
    settings.setValue(QLatin1String(entry.key), this->*entry.member);
  settings.sync();
}
