#include "model/quicktime_movie.h"

#include <QtCore/QFile>

#include <cmath>
#include <limits>

#include "engine/core/checked_save_file.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr quint32 kMediaTimeScale = 15360;
constexpr quint32 kFrameDuration = 1024;  // 15 frames per second
constexpr quint32 kHeaderBytes = 36;      // "ftyp", "wide" and the "mdat" header
// Largest frame file taken into a movie.
constexpr qint64 kMaxFrameBytes = 256 * 1024 * 1024;

// Big-endian writer of atoms; an atom's size is filled in when it closes.
class AtomWriter {
 public:
  void u8(quint8 v) { m_bytes.append(static_cast<char>(v)); }
  void u16(quint16 v) {
    u8(static_cast<quint8>(v >> 8));
    u8(static_cast<quint8>(v));
  }
  void u32(quint32 v) {
    u16(static_cast<quint16>(v >> 16));
    u16(static_cast<quint16>(v));
  }
  void type(const char (&fourCC)[5]) { m_bytes.append(fourCC, 4); }
  void zeros(int count) { m_bytes.append(count, '\0'); }
  void text(const char *chars, int count) { m_bytes.append(chars, count); }
  void open(const char (&fourCC)[5]) {
    m_open.append(m_bytes.size());
    u32(0);
    type(fourCC);
  }
  void close() {
    const qsizetype start = m_open.takeLast();
    const quint32 size = static_cast<quint32>(m_bytes.size() - start);
    for (int i = 0; i < 4; ++i) m_bytes[start + i] = static_cast<char>(size >> (24 - 8 * i));
  }
  // The identity matrix: a, d as 16.16, w as 2.30.
  void matrix() {
    const quint32 values[9] = {0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000};
    for (quint32 v : values) u32(v);
  }
  const QByteArray &bytes() const { return m_bytes; }

 private:
  QByteArray m_bytes;
  QList<qsizetype> m_open;
};

}  // namespace

quint32 QuickTimeMovieDurationMs(int frameCount) {
  return static_cast<quint32>(std::lround(static_cast<double>(frameCount) * 1000.0 / 15.0));
}

QByteArray QuickTimeMovieAtom(const QList<quint32> &frameSizes) {
  const quint32 n = static_cast<quint32>(frameSizes.size());
  const quint32 duration = QuickTimeMovieDurationMs(static_cast<int>(n));
  AtomWriter w;
  w.open("moov");

  w.open("mvhd");
  w.u32(0);        // version, flags
  w.u32(0);        // creation time
  w.u32(0);        // modification time
  w.u32(1000);     // time scale
  w.u32(duration);
  w.u32(0x10000);  // preferred rate 1.0
  w.u16(0x100);    // preferred volume 1.0
  w.zeros(10);
  w.matrix();
  w.zeros(24);  // preview time and duration, poster, selection time and duration, current time
  w.u32(2);     // next track ID
  w.close();

  w.open("trak");
  w.open("tkhd");
  w.u32(3);  // version 0, enabled and in movie
  w.u32(0);
  w.u32(0);
  w.u32(1);  // track ID
  w.u32(0);
  w.u32(duration);
  w.zeros(8);
  w.u16(0);  // layer
  w.u16(0);  // alternate group
  w.u16(0);  // volume
  w.u16(0);
  w.matrix();
  w.u32(static_cast<quint32>(kWidth) << 16);
  w.u32(static_cast<quint32>(kHeight) << 16);
  w.close();

  w.open("edts");
  w.open("elst");
  w.u32(0);
  w.u32(1);
  w.u32(duration);  // segment duration
  w.u32(0);         // media time
  w.u32(0x10000);   // media rate 1.0
  w.close();
  w.close();

  w.open("mdia");
  w.open("mdhd");
  w.u32(0);
  w.u32(0);
  w.u32(0);
  w.u32(kMediaTimeScale);
  w.u32(kFrameDuration * n);
  w.u16(0);  // language
  w.u16(0);  // quality
  w.close();

  w.open("hdlr");
  w.u32(0);
  w.type("mhlr");
  w.type("vide");
  w.zeros(12);  // manufacturer, flags, flags mask
  w.u8(12);
  w.text("VideoHandler", 12);
  w.close();

  w.open("minf");
  w.open("vmhd");
  w.u32(1);  // version 0, flags 1
  w.u16(0);  // graphics mode
  w.zeros(6);
  w.close();

  w.open("hdlr");
  w.u32(0);
  w.type("dhlr");
  w.type("url ");
  w.zeros(12);
  w.u8(11);
  w.text("DataHandler", 11);
  w.close();

  w.open("dinf");
  w.open("dref");
  w.u32(0);
  w.u32(1);
  w.u32(12);
  w.type("url ");
  w.u32(1);  // version 0, flags 1: the data is in this file
  w.close();
  w.close();

  w.open("stbl");
  w.open("stsd");
  w.u32(0);
  w.u32(1);
  w.u32(86);
  w.type("jpeg");
  w.zeros(6);
  w.u16(1);  // data reference index
  w.u16(0);  // version
  w.u16(0);  // revision
  w.type("FFMP");
  w.u32(512);  // temporal quality
  w.u32(512);  // spatial quality
  w.u16(kWidth);
  w.u16(kHeight);
  w.u32(72u << 16);
  w.u32(72u << 16);
  w.u32(0);  // data size
  w.u16(1);  // frame count
  w.zeros(32);
  w.u16(24);      // depth
  w.u16(0xFFFF);  // colour table ID -1
  w.close();

  w.open("stts");
  w.u32(0);
  w.u32(1);
  w.u32(n);
  w.u32(kFrameDuration);
  w.close();

  w.open("stsc");
  w.u32(0);
  w.u32(1);
  w.u32(1);  // first chunk
  w.u32(n);  // samples per chunk
  w.u32(1);  // sample description
  w.close();

  w.open("stsz");
  w.u32(0);
  w.u32(0);  // sizes follow
  w.u32(n);
  for (quint32 size : frameSizes) w.u32(size);
  w.close();

  w.open("stco");
  w.u32(0);
  w.u32(1);
  w.u32(kHeaderBytes);
  w.close();

  w.close();  // stbl
  w.close();  // minf
  w.close();  // mdia
  w.close();  // trak

  w.open("udta");
  w.u32(25);
  w.u8(0xA9);
  w.text("swr", 3);
  w.u16(13);
  w.u16(0x55C4);
  w.text("Lavf55.16.102", 13);
  w.close();

  w.close();  // moov
  return w.bytes();
}

bool WriteQuickTimeMovie(const QString &path, const QStringList &frameFiles, QString *error) {
  auto fail = [error](const QString &why) {
    if (error != nullptr) *error = why;
    return false;
  };
  if (frameFiles.isEmpty()) return fail(QStringLiteral("no frames"));
  QList<quint32> sizes;
  quint64 total = 0;
  for (const QString &frame : frameFiles) {
    QFile file(frame);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("frame %1 cannot be read").arg(frame));
    const qint64 size = file.size();
    if (size <= 0 || size > kMaxFrameBytes) return fail(QStringLiteral("frame %1 is empty or too large").arg(frame));
    sizes.append(static_cast<quint32>(size));
    total += static_cast<quint64>(size);
  }
  if (total + 8 > std::numeric_limits<quint32>::max()) return fail(QStringLiteral("the frames are too large"));

  CheckedSaveFile movie(path);
  if (!movie.open()) return fail(movie.errorString());
  AtomWriter header;
  header.open("ftyp");
  header.type("qt  ");
  header.u32(0x200);
  header.type("qt  ");
  header.close();
  header.open("wide");
  header.close();
  header.u32(static_cast<quint32>(total + 8));
  header.type("mdat");
  if (!movie.write(header.bytes())) return fail(movie.errorString());
  for (qsizetype i = 0; i < frameFiles.size(); ++i) {
    QFile file(frameFiles[i]);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("frame %1 cannot be read").arg(frameFiles[i]));
    const QByteArray bytes = file.read(sizes[i]);
    // The size listed must be the size stored.
    if (bytes.size() != static_cast<qsizetype>(sizes[i]))
      return fail(QStringLiteral("frame %1 changed while it was read").arg(frameFiles[i]));
    if (!movie.write(bytes)) return fail(movie.errorString());
  }
  const QByteArray moov = QuickTimeMovieAtom(sizes);
  if (!movie.write(moov)) return fail(movie.errorString());
  if (!movie.commit()) return fail(movie.errorString());
  return true;
}

QString QuickTimeMoviePath(const QString &chosen) {
  return chosen.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".mov");
}
