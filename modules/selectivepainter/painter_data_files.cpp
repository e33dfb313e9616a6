#include "modules/selectivepainter/painter_data_files.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QtEndian>

#include <algorithm>

#include "engine/core/regular_file.h"
#include "kit/data_buffer_set.h"
#include "kit/exceptions.h"
#include "kit/kit_log.h"
#include "model/data_file.h"

namespace {

std::uint64_t ByteCount(const SSePa_DataFile &f) { return DataBufferByteCount(f.width, f.height, f.bytesPerPixel); }

// The files hold little-endian values; a big-endian host turns them around
// for the transfer and back.
void ToFileOrder(quint16 *data, std::uint64_t bytes) {
  if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
    for (std::uint64_t i = 0; i < bytes / 2; ++i) data[i] = qbswap(data[i]);
  else
    (void)data, (void)bytes;
}

// Lists one pair in the set.
void Add(SDataBufferSet &set, const SSePa_DataFile &f, quint16 *data) {
  GUI::LogLine(QStringLiteral("%1  0x%2   %3   %4   %5")
                   .arg(f.path)
                   .arg(reinterpret_cast<quintptr>(data), 0, 16)
                   .arg(f.width)
                   .arg(f.height)
                   .arg(f.bytesPerPixel));
  set.m_FilePaths.append(f.path);
  set.m_Buffers.append(reinterpret_cast<uchar *>(data));
  set.m_Widths.append(f.width);
  set.m_Heights.append(f.height);
  set.m_BytesPerPixel.append(f.bytesPerPixel);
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

bool SePa_WriteDataFiles(const QList<SSePa_DataFile> &files, const TSePa_DataFileWriter &writer, QString *error,
                         QString *reason) {
  SDataBufferSet set;
  QList<const SSePa_DataFile *> listed;
  for (const SSePa_DataFile &f : files) {
    if (f.data == nullptr || ByteCount(f) == 0) continue;
    Add(set, f, f.data);
    listed.append(&f);
  }
  if (listed.isEmpty()) return true;
  for (const SSePa_DataFile *f : listed) ToFileOrder(f->data, ByteCount(*f));
  QStringList errors;
  bool written = true;
  try {
    set.Save(&errors, writer);
  } catch (const Helper::CExceptionIOFailure &) {
    written = false;
  }
  for (const SSePa_DataFile *f : listed) ToFileOrder(f->data, ByteCount(*f));
  if (!written) {
    // The first failing file in list order; its cause reads "part: reason".
    for (qsizetype i = 0; i < listed.size(); ++i) {
      const QString cause = errors.value(i);
      if (cause.isEmpty()) continue;
      if (error != nullptr) *error = QFileInfo(listed.at(i)->path).fileName();
      if (reason != nullptr) {
        const qsizetype colon = cause.lastIndexOf(QStringLiteral(": "));
        *reason = colon < 0 ? cause : cause.mid(colon + 2);
      }
      break;
    }
  }
  return written;
}

QStringList SePa_ReadDataFiles(const QList<SSePa_DataFile> &files) {
  // Each file is checked first: one that is missing is left alone, its
  // buffer never claimed; one whose parts do not fit the buffer (by their
  // lengths) is still read as far as it goes, never past the buffer
  // (ReadDataFile checks each part's length before reading or uncompressing
  // it), and reported with the reason of the check.
  QStringList reasons;
  SDataBufferSet set;
  QList<int> listed;  // the file of each entry of the set
  for (qsizetype i = 0; i < files.size(); ++i) {
    const SSePa_DataFile &f = files.at(i);
    reasons.append(QString());
    if (ByteCount(f) == 0) continue;
    // Missing, or a FIFO, device or folder in its place (never opened).
    if (!MP_IsRegularFile(f.path, &reasons[i])) continue;
    quint16 *data = f.target ? f.target() : f.data;
    if (data == nullptr) {
      reasons[i] = QStringLiteral("no buffer to read into");
      continue;
    }
    DataFileHolds(ByteCount(f), f.path, &reasons[i]);
    Add(set, f, data);
    listed.append(static_cast<int>(i));
  }
  if (!listed.isEmpty()) {
    QStringList errors;
    try {
      set.Load(&errors);
    } catch (const Helper::CExceptionIOFailure &) {
      // Named below, file by file.
    }
    for (qsizetype k = 0; k < listed.size(); ++k) {
      const int i = listed.at(k);
      ToFileOrder(reinterpret_cast<quint16 *>(set.m_Buffers.at(k)), ByteCount(files.at(i)));
      if (reasons.at(i).isEmpty()) reasons[i] = errors.value(k);
    }
  }
  QStringList failures;
  for (qsizetype i = 0; i < files.size(); ++i) {
    if (reasons.at(i).isEmpty()) continue;
    GUI::LogLine(QStringLiteral("SePa_ReadDataFiles() -> %1: %2").arg(files.at(i).path, reasons.at(i)));
    failures << DataFileFailure(files.at(i).path, reasons.at(i));
  }
  return failures;
}
