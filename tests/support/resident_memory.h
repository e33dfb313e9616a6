#pragma once
// The resident memory of the test process now, for tests that show that
// something did not write (touch) memory it only reserved.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QList>

namespace TestSupport {

// Resident bytes (the second field of /proc/self/statm, in pages of 4 KiB);
// -1 where it cannot be read.
inline long long ResidentBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
  bool ok = false;
  const long long pages = fields.size() > 1 ? fields.at(1).toLongLong(&ok) : 0;
  return ok ? pages * 4096 : -1;
}

}  // namespace TestSupport
