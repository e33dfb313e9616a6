// The usage statistics file "statistic.ini", read when the store starts.

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "services/hdr_statistic.h"
#include "fuzz/harness.h"

namespace Fuzz {

// Returns before the store is built when the input cannot be written, so a run never reads the
// file of an earlier one.
int Statistics(const std::uint8_t *data, std::size_t size) {
  const QString folder = Scratch() + QStringLiteral("statistics/");
  QDir().mkpath(folder);
  if (!WriteFile(folder + QStringLiteral("statistic.ini"), data, size)) return 0;
  HDRStatistic store(folder);
  store.add(QStringLiteral("m_iProjectsLoaded"), 1);
  store.reportHtml();
  return 0;
}

void StatisticsSeeds(const QString &folder) {
  const QString scratch = Scratch() + QStringLiteral("statistics-seed/");
  // Counts left from an earlier run would otherwise be there when the store starts.
  QDir(scratch).removeRecursively();
  QDir().mkpath(scratch);
  {
    HDRStatistic store(scratch);
    store.add(QStringLiteral("m_iProjectsLoaded"), 3);
    store.add(QStringLiteral("m_iLargestImageLoaded"), 24);
  }
  // QFile::copy does not overwrite, so a seed already in the folder stays as it is.
  QFile::copy(scratch + QStringLiteral("statistic.ini"), QDir(folder).filePath(QStringLiteral("statistic.ini")));
}

}  // namespace Fuzz
