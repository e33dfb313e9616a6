#include "modules/selectivepainter/painter_data_files.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QtEndian>

#include <algorithm>

#include "kit/kit_log.h"
#include "model/data_file.h"

namespace {

// The files hold little-endian values; a big-endian host turns them around
// for the transfer and back.
void ToFileOrder(quint16 *data, std::uint64_t values) {
  if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
    for (std::uint64_t i = 0; i < values; ++i) data[i] = qbswap(data[i]);
  else
    (void)data, (void)values;
}

}  // namespace

QStringList SePa_DataFilePrefixes() {
  return {QStringLiteral("StandardMask"),    QStringLiteral("CompositeMask"), QStringLiteral("TextureMask"),
          QStringLiteral("3DMask"),          QStringLiteral("ColorfilterMask"), QStringLiteral("ColorizeMask"),
          QStringLiteral("CompositeImage")};
}

bool SePa_IsOwnFileName(const QString &fileName) {
  static const QRegularExpression kOwn(
      QStringLiteral("^(StandardMask|CompositeMask|TextureMask|3DMask|ColorfilterMask|ColorizeMask|CompositeImage)"
                     "[0-9][0-9]\\.dat[0-9]*$"));
  return fileName == QStringLiteral("SelectivePainter.ini") || kOwn.match(fileName).hasMatch();
}

bool SePa_WriteDataFiles(const QList<SSePa_DataFile> &files, const TSePa_DataFileWriter &writer, QString *error) {
  for (const SSePa_DataFile &f : files) {
    if (f.data == nullptr || f.values == 0) continue;
    GUI::LogLine(QStringLiteral("SePa_WriteDataFiles() -> %1   %2 values").arg(f.path).arg(f.values));
    ToFileOrder(f.data, f.values);
    const int result = writer ? writer(f.data, f.values * 2, f.path) : WriteDataFile(f.data, f.values * 2, f.path);
    ToFileOrder(f.data, f.values);
    if (result != 0) {
      if (error != nullptr) *error = QFileInfo(f.path).fileName();
      return false;
    }
  }
  return true;
}

QStringList SePa_ReadDataFiles(const QList<SSePa_DataFile> &files) {
  QStringList failures;
  for (const SSePa_DataFile &f : files) {
    if (f.values == 0) continue;
    QString reason;
    int result = 1;
    if (!QFileInfo(f.path).isFile()) {
      reason = QStringLiteral("missing");
    } else if (quint16 *data = f.target ? f.target() : f.data) {
      // The parts' lengths are checked against the buffer first; a file that
      // does not fit is still read as far as it goes, never past the buffer
      // (ReadDataFile checks each part's length before reading or
      // uncompressing it).
      const bool fits = DataFileHolds(f.values * 2, f.path, &reason);
      QString readReason;
      result = ReadDataFile(data, f.values * 2, f.path, &readReason);
      if (!fits) result = 1;
      else if (result != 0) reason = readReason;
      ToFileOrder(data, f.values);
    }
    if (result != 0) {
      GUI::LogLine(QStringLiteral("SePa_ReadDataFiles() -> %1: %2").arg(f.path, reason));
      failures << QStringLiteral("%1: %2").arg(QFileInfo(f.path).fileName(), reason);
    }
  }
  return failures;
}
