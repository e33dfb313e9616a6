#include "model/data_file.h"

#include <zlib.h>

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/checked_save_file.h"
#include "engine/core/regular_file.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/thread_start.h"
#include "model/alignment_thread.h"
#include "model/hosts/panel_hosts.h"

namespace {

// Largest piece handed to one read or write call.
constexpr qint64 kIoChunk = qint64(1) << 30;

bool writeAll(CheckedSaveFile &file, const char *bytes, std::uint64_t count) {
  while (count > 0) {
    const qint64 piece = static_cast<qint64>(std::min<std::uint64_t>(count, kIoChunk));
    if (!file.write(bytes, piece)) return false;
    bytes += piece;
    count -= static_cast<std::uint64_t>(piece);
  }
  return true;
}

bool readAll(QFile &file, unsigned char *out, std::uint64_t count) {
  while (count > 0) {
    const qint64 piece = static_cast<qint64>(std::min<std::uint64_t>(count, kIoChunk));
    const qint64 got = file.read(reinterpret_cast<char *>(out), piece);
    if (got <= 0) return false;
    out += got;
    count -= static_cast<std::uint64_t>(got);
  }
  return true;
}

// Largest zlib stream a part of `plain` bytes can take at any level (level 0
// stores blocks of at most 64 KiB with 5 bytes each), with room to spare.
std::uint64_t compressedBound(std::uint64_t plain) { return plain + plain / 256 + 1024; }

// The reasons are the photographer's words: they reach the boxes that tell
// why a project was not opened.
QString reasonText(const char *reason) { return QCoreApplication::translate("CDataFile", reason); }

void failureText(QString *error, const QString &part, const QString &reason) {
  if (error) *error = QFileInfo(part).fileName() + QStringLiteral(": ") + reason;
}

void failure(QString *error, const QString &part, const char *reason) { failureText(error, part, reasonText(reason)); }

// Opens part k of a data file for reading, only when it is a regular file:
// a FIFO in its place would hold the reader in open() for good. False with
// the reason in `error`.
bool openPart(QFile &file, const QString &name, int part, QString *error) {
  QString cause;
  if (MP_OpenRegularFile(file, name, &cause)) return true;
  if (part > 0 && MP_FileKind(name) == EFileKind::eMissing)
    failure(error, name, "ein Teil der Datei fehlt; die Daten enden vorzeitig");
  else
    failureText(error, name, cause);
  return false;
}

}  // namespace

bool InflateExactly(const unsigned char *stream, std::uint64_t streamBytes, unsigned char *out,
                    std::uint64_t length) {
  if (streamBytes > UINT_MAX || length > UINT_MAX) return false;
  z_stream zs;
  std::memset(&zs, 0, sizeof zs);
  if (inflateInit(&zs) != Z_OK) return false;
  zs.next_in = const_cast<Bytef *>(stream);
  zs.avail_in = static_cast<uInt>(streamBytes);
  zs.next_out = out;
  zs.avail_out = static_cast<uInt>(length);
  const int rc = inflate(&zs, Z_FINISH);
  const bool ok = rc == Z_STREAM_END && zs.total_out == length;
  inflateEnd(&zs);
  return ok;
}

QString DataFileFailure(const QString &path, const QString &reason) {
  const QString name = QFileInfo(path).fileName();
  if (reason.startsWith(name)) {
    qsizetype at = name.size();
    while (at < reason.size() && reason.at(at).isDigit() && reason.at(at).unicode() < 128) ++at;
    if (QStringView(reason).mid(at).startsWith(QLatin1String(": "))) return reason;
  }
  return name + QStringLiteral(": ") + reason;
}

std::uint64_t DataBufferByteCount(int width, int height, int bytesPerPixel) {
  if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return 0;
  return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) *
         static_cast<std::uint64_t>(bytesPerPixel);
}

QString DataFilePartPath(const QString &path, int part) {
  return part == 0 ? path : path + QString::number(part);
}

std::uint64_t DataFileParallelPartLength(std::uint64_t byteCount, int threads) {
  const std::uint64_t p = static_cast<std::uint64_t>(std::clamp(threads, 1, kDataFileMaxParallelParts));
  const std::uint64_t length = byteCount / p + (byteCount % p != 0 ? 1 : 0);
  return std::clamp<std::uint64_t>(length, 1, kDataFileMaxPart);
}

int WriteDataFilePart(const void *buffer, std::uint64_t offset, std::uint64_t count, const QString &path,
                      QString *error) {
  const auto failed = [&](const QString &reason) {
    if (error && error->isEmpty()) *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    return 1;
  };
  if (!buffer && count > 0) return failed(QStringLiteral("no data"));
  const char *bytes = static_cast<const char *>(buffer) + offset;
  CheckedSaveFile file(path);
  if (!file.open()) return failed(file.errorString());
  bool ok = false;
  if (MP_UI_GetProjectCompression() != 0) {
    if (count <= kDataFileMaxPart) {
      const QByteArray packed = qCompress(reinterpret_cast<const uchar *>(bytes), static_cast<qsizetype>(count),
                                          MP_UI_GetCompressionLevel());
      ok = !packed.isEmpty() && writeAll(file, packed.constData(), static_cast<std::uint64_t>(packed.size()));
    }
  } else {
    ok = writeAll(file, bytes, count);
  }
  if (!ok) {
    const QString reason = file.failed() ? file.errorString() : QStringLiteral("compression failed");
    file.cancel();
    return failed(reason);
  }
  // The part replaces its predecessor only when everything reached the disk.
  return file.commit() ? 0 : failed(file.errorString());
}

std::vector<std::uint64_t> DataFilePartLengths(std::uint64_t byteCount, bool parallel, int threads) {
  const std::uint64_t length = parallel ? DataFileParallelPartLength(byteCount, threads) : kDataFileMaxPart;
  std::vector<std::uint64_t> parts;
  for (std::uint64_t offset = 0; offset < byteCount; offset += parts.back())
    parts.push_back(std::min(byteCount - offset, length));
  return parts;
}

int WriteDataFileWith(const void *buffer, std::uint64_t byteCount, const QString &path, bool parallel,
                      QString *error) {
  const std::vector<std::uint64_t> lengths = DataFilePartLengths(byteCount, parallel, MP_UI_GetThreadCount());
  if (!parallel) {
    if (byteCount == 0) return 1;
    int result = 0;
    std::uint64_t offset = 0;
    for (size_t part = 0; part < lengths.size(); ++part) {
      if (WriteDataFilePart(buffer, offset, lengths[part], DataFilePartPath(path, static_cast<int>(part)), error) != 0)
        result = 1;
      offset += lengths[part];
    }
    return result;
  }
  CAlignmentThreadGroup group(static_cast<int>(lengths.size()));
  std::uint64_t offset = 0;
  for (size_t part = 0; part < lengths.size(); ++part) {
    CAlignmentThread *t = group.AddTask(eAT_WRITE_DATA_PART);
    t->m_pBuffer = static_cast<unsigned char *>(const_cast<void *>(buffer));
    t->m_iPartOffset = static_cast<std::int64_t>(offset);
    t->m_iPartLength = static_cast<std::int64_t>(lengths[part]);
    t->m_sFilePath = DataFilePartPath(path, static_cast<int>(part));
    offset += lengths[part];
  }
  group.RunAll();
  for (const CAlignmentThread *t : group.m_Threads) {
    if (t->m_iResult == 0) continue;
    if (error && error->isEmpty()) *error = t->m_sError;
    return 1;
  }
  return 0;
}

int WriteDataFile(const void *buffer, std::uint64_t byteCount, const QString &path, QString *error) {
  return WriteDataFileWith(buffer, byteCount, path, OptionsMultithreadCompression(), error);
}

namespace {

// Bytes read from a file at a time; the inflated bytes of a part that goes
// to a sink come in pieces of the same size.
constexpr std::uint64_t kReadChunk = std::uint64_t(1) << 20;

// One part of a data file as its header tells it: where its bytes go in the
// logical file and how many there are.
struct SReadPart {
  QString name;
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  std::uint64_t streamBytes = 0;  // compressed: the zlib stream after the header
  QString error;                  // why its data could not be read
};

// Reads the part's bytes: into `out` + offset when there is a buffer, else
// piece by piece into the sink. A compressed part is inflated as it is read,
// so no copy of its stream is held.
bool readPartData(SReadPart &part, bool compressed, unsigned char *out, const TDataFileSink &sink) {
  const auto fail = [&part](const char *reason) {
    failure(&part.error, part.name, reason);
    return false;
  };
  // Opened anew by the reader: what stands there now is looked at again.
  QFile file;
  QString cause;
  if (!MP_OpenRegularFile(file, part.name, &cause)) {
    failureText(&part.error, part.name, cause);
    return false;
  }
  if (compressed && !file.seek(4)) return fail("der Teil kann nicht vollständig gelesen werden");
  std::vector<unsigned char> chunk;
  if (compressed || !out) chunk.resize(static_cast<size_t>(std::min(kReadChunk, compressed ? part.streamBytes : part.length)));
  if (!compressed) {
    if (out) {
      if (!readAll(file, out + part.offset, part.length)) return fail("der Teil kann nicht vollständig gelesen werden");
      return true;
    }
    for (std::uint64_t done = 0; done < part.length;) {
      const std::uint64_t n = std::min<std::uint64_t>(part.length - done, chunk.size());
      if (!readAll(file, chunk.data(), n)) return fail("der Teil kann nicht vollständig gelesen werden");
      sink(part.offset + done, chunk.data(), n);
      done += n;
    }
    return true;
  }
  // Inflated straight into the buffer, or into a piece of memory that goes
  // to the sink whenever it is full.
  std::vector<unsigned char> piece(out ? 0 : static_cast<size_t>(std::min(kReadChunk, part.length)));
  z_stream zs;
  std::memset(&zs, 0, sizeof zs);
  if (inflateInit(&zs) != Z_OK) return fail("die komprimierten Daten sind beschädigt oder passen nicht zu ihrer Längenangabe");
  std::uint64_t left = part.streamBytes;  // stream bytes not yet read from the file
  std::uint64_t delivered = 0;            // bytes handed to the sink
  const auto nextOutput = [&] {
    if (out) {
      zs.next_out = out + part.offset + zs.total_out;
      zs.avail_out = static_cast<uInt>(part.length - zs.total_out);
    } else {
      zs.next_out = piece.data();
      zs.avail_out = static_cast<uInt>(std::min<std::uint64_t>(piece.size(), part.length - zs.total_out));
    }
  };
  const auto flush = [&] {
    if (out || zs.total_out == delivered) return;
    sink(part.offset + delivered, piece.data(), zs.total_out - delivered);
    delivered = zs.total_out;
  };
  nextOutput();
  bool readFailed = false;
  int rc = Z_OK;
  for (;;) {
    if (zs.avail_in == 0) {
      if (left == 0) break;  // the stream ends before its end mark
      const std::uint64_t n = std::min<std::uint64_t>(left, chunk.size());
      if (!readAll(file, chunk.data(), n)) {
        readFailed = true;
        break;
      }
      left -= n;
      zs.next_in = chunk.data();
      zs.avail_in = static_cast<uInt>(n);
    }
    rc = inflate(&zs, Z_NO_FLUSH);
    if (!out && (zs.avail_out == 0 || rc == Z_STREAM_END)) {
      flush();
      nextOutput();
    }
    if (rc == Z_STREAM_END || (rc != Z_OK && rc != Z_BUF_ERROR)) break;
    // No room left and the stream goes on: it holds more than its header says.
    if (rc == Z_BUF_ERROR && zs.avail_in > 0) break;
  }
  const bool ok = !readFailed && rc == Z_STREAM_END && zs.total_out == part.length;
  inflateEnd(&zs);
  if (readFailed) return fail("der Teil kann nicht vollständig gelesen werden");
  if (!ok) return fail("die komprimierten Daten sind beschädigt oder passen nicht zu ihrer Längenangabe");
  return true;
}

// The reader of ReadDataFile and ReadDataFileTo: the parts' headers are
// checked in order first, then their data is read, the parts side by side
// when there are several and parallel file work is on. The first failure in
// part order is reported, as a reader going part by part would meet it.
int readDataFile(unsigned char *out, const TDataFileSink &sink, std::uint64_t byteCount, const QString &path,
                 QString *error) {
  const bool compressed = MP_UI_GetProjectCompression() != 0;
  std::vector<SReadPart> parts;
  QString headerError;
  std::uint64_t remaining = byteCount;
  for (int part = 0; remaining > 0; ++part) {
    const QString name = DataFilePartPath(path, part);
    QFile file;
    if (!openPart(file, name, part, &headerError)) break;
    const qint64 size = file.size();
    if (size <= 0) {
      failure(&headerError, name, "der Teil ist leer");
      break;
    }
    SReadPart read;
    read.name = name;
    read.offset = byteCount - remaining;
    if (!compressed) {
      read.length = static_cast<std::uint64_t>(size);
      if (read.length > remaining) {
        failure(&headerError, name, "der Teil enthält mehr Bytes als das Bild");
        break;
      }
    } else {
      unsigned char header[4];
      if (size < 4 || !readAll(file, header, 4)) {
        failure(&headerError, name, "der Teil ist zu kurz für seine Längenangabe");
        break;
      }
      read.length = (std::uint64_t(header[0]) << 24) | (std::uint64_t(header[1]) << 16) |
                    (std::uint64_t(header[2]) << 8) | std::uint64_t(header[3]);
      if (read.length == 0 || read.length > remaining) {
        failure(&headerError, name, "die Längenangabe passt nicht zum Bild");
        break;
      }
      read.streamBytes = static_cast<std::uint64_t>(size) - 4;
      if (read.streamBytes == 0 || read.streamBytes > compressedBound(read.length)) {
        failure(&headerError, name, "der komprimierte Teil passt nicht zu seiner Längenangabe");
        break;
      }
    }
    parts.push_back(read);
    remaining -= read.length;
  }

  if (parts.size() > 1 && OptionsMultithreadCompression()) {
    // A few readers take the parts in turn: a file may have any number of
    // parts, and a thread each would ask the system for as many.
    std::atomic<size_t> next{0};
    const auto reader = [&] {
      for (size_t k = next++; k < parts.size(); k = next++) readPartData(parts[k], compressed, out, sink);
    };
    const size_t wanted = std::min<size_t>(parts.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (size_t k = 1; k < wanted; ++k) {
      std::thread thread;
      if (!MP_StartStdThread(thread, reader)) break;  // no more threads to be had: the others and this one read the rest
      threads.push_back(std::move(thread));
    }
    reader();
    for (std::thread &thread : threads) thread.join();
  } else {
    for (SReadPart &part : parts)
      if (!readPartData(part, compressed, out, sink)) break;
  }
  for (const SReadPart &part : parts) {
    if (part.error.isEmpty()) continue;
    if (error) *error = part.error;
    return 1;
  }
  if (!headerError.isEmpty()) {
    if (error) *error = headerError;
    return 1;
  }
  return 0;
}

}  // namespace

int ReadDataFile(void *buffer, std::uint64_t byteCount, const QString &path, QString *error) {
  if (!buffer && byteCount > 0) {
    failure(error, path, "kein Speicher zum Einlesen");
    return 1;
  }
  return readDataFile(static_cast<unsigned char *>(buffer), TDataFileSink(), byteCount, path, error);
}

int ReadDataFileTo(const TDataFileSink &sink, std::uint64_t byteCount, const QString &path, QString *error) {
  if (!sink && byteCount > 0) {
    failure(error, path, "kein Speicher zum Einlesen");
    return 1;
  }
  return readDataFile(nullptr, sink, byteCount, path, error);
}

bool DataFileHolds(std::uint64_t byteCount, const QString &path, QString *error) {
  const bool compressed = MP_UI_GetProjectCompression() != 0;
  std::uint64_t remaining = byteCount;
  for (int part = 0; remaining > 0; ++part) {
    const QString name = DataFilePartPath(path, part);
    QFile file;
    if (!openPart(file, name, part, error)) return false;
    const qint64 size = file.size();
    std::uint64_t length = size > 0 ? static_cast<std::uint64_t>(size) : 0;
    if (compressed) {
      unsigned char header[4];
      if (size <= 4 || !readAll(file, header, 4)) {
        failure(error, name, "der Teil ist zu kurz für seine Längenangabe");
        return false;
      }
      length = (std::uint64_t(header[0]) << 24) | (std::uint64_t(header[1]) << 16) |
               (std::uint64_t(header[2]) << 8) | std::uint64_t(header[3]);
      // zlib packs at most 1032 bytes into one.
      const std::uint64_t streamBytes = static_cast<std::uint64_t>(size) - 4;
      if (streamBytes > compressedBound(length) || streamBytes * 1032 + 64 < length) {
        failure(error, name, "der komprimierte Teil passt nicht zu seiner Längenangabe");
        return false;
      }
    }
    if (length == 0 || length > remaining) {
      failure(error, name, "der Teil passt nicht zur Bildgröße des Projekts");
      return false;
    }
    remaining -= length;
  }
  return true;
}
