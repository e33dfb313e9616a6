// The QuickTime movie of JPEG frames: every atom's size and the fields that
// fix the timing, checked byte by byte, and the movie read back by ffprobe.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <map>
#include <string>
#include <vector>

#include "model/quicktime_movie.h"

namespace {

// Each byte goes through quint8 before it is widened: where char is signed, a byte of 0x80 or more
// would otherwise spread its sign over the higher bits. The bytes 00 00 02 00 give 0x200. The
// caller keeps at + 3 inside the array.
quint32 be32(const QByteArray &b, qsizetype at) {
  return (static_cast<quint32>(static_cast<quint8>(b[at])) << 24) |
         (static_cast<quint32>(static_cast<quint8>(b[at + 1])) << 16) |
         (static_cast<quint32>(static_cast<quint8>(b[at + 2])) << 8) | static_cast<quint8>(b[at + 3]);
}
quint16 be16(const QByteArray &b, qsizetype at) {
  return static_cast<quint16>((static_cast<quint8>(b[at]) << 8) | static_cast<quint8>(b[at + 1]));
}

// The field checks below add their distances to the start of the size field, so the 8 bytes of
// size and type count: the first byte of an atom's content is at offset + 8.
struct Atom {
  std::string path;  // "moov/trak/tkhd"
  qsizetype offset;  // of the size field
  quint32 size;
};

// Walks the atoms; containers are entered, "mdat" and leaves are not.
void walk(const QByteArray &b, qsizetype begin, qsizetype end, const std::string &parent, std::vector<Atom> *atoms) {
  // Atoms that are not listed count as leaves, so "dref" and "stsd" are recorded whole although
  // they hold entries of their own.
  static const char *containers[] = {"moov", "trak", "edts", "mdia", "minf", "dinf", "stbl", "udta"};
  qsizetype at = begin;
  while (at + 8 <= end) {
    const quint32 size = be32(b, at);
    std::string type = b.mid(at + 4, 4).toStdString();
    // The byte 0xA9 is not ASCII; it is spelled "(c)" so that the path can be compared and printed
    // as plain text.
    if (static_cast<quint8>(b[at + 4]) == 0xA9) type = "(c)" + b.mid(at + 5, 3).toStdString();
    const std::string path = parent.empty() ? type : parent + "/" + type;
    // An atom is recorded before its children, which gives the order of the file with each parent
    // first, as the expected list has it.
    atoms->push_back({path, at, size});
    // A size of 0 would leave the loop standing at the same atom for ever. The assertion leaves
    // only this call of walk; a caller further up carries on with its next atom.
    ASSERT_GE(size, 8u) << path;
    ASSERT_LE(at + static_cast<qsizetype>(size), end) << path;
    for (const char *c : containers)
      if (type == c) walk(b, at + 8, at + size, path, atoms);
    at += size;
  }
  // One to seven stray bytes are too few for another header and end the loop, so they show up only
  // here. A container's children must fill it to the last byte.
  EXPECT_EQ(at, end) << parent;
}

// Writes a grey picture with faint vertical stripes. With shades up to 140 the brightest value is
// 146, so the byte doesn't overflow. All rows are alike, so FreeImage's bottom-up order makes no
// difference.
QString writeJpegFrame(const QString &path, int shade) {
  FIBITMAP *bitmap = FreeImage_Allocate(800, 600, 24);
  for (unsigned y = 0; y < 600; ++y) {
    BYTE *line = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
    for (unsigned x = 0; x < 800; ++x) line[x * 3] = line[x * 3 + 1] = line[x * 3 + 2] = static_cast<BYTE>(shade + x % 7);
  }
  FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), 80);
  FreeImage_Unload(bitmap);
  return path;
}

// Every test gets its own folder and freshly written frames, so one test may delete or empty
// frames without disturbing the others. The folder goes with the fixture.
class QuickTimeMovie : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // A series of 3 exposures gives 8 frames.
    for (int i = 0; i < 8; ++i) frames << writeJpegFrame(dir.filePath(QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0'))), 20 * i);
    for (const QString &f : frames) total += static_cast<quint64>(QFileInfo(f).size());
  }
  QTemporaryDir dir;
  QStringList frames;
  quint64 total = 0;
};

}  // namespace

TEST_F(QuickTimeMovie, EveryAtomHasTheSizeOfTheLayoutAndTheFramesFollowTheHeader) {
  const QString path = dir.filePath(QStringLiteral("clip.mov"));
  QString error;
  ASSERT_TRUE(WriteQuickTimeMovie(path, frames, &error)) << error.toStdString();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray b = file.readAll();
  const quint32 n = 8;
  // The 36 bytes before the frames are ftyp (20), wide (8) and the header of mdat (8). After them
  // comes moov: 680 fixed bytes and a 4-byte size for each frame, 712 for 8 frames.
  ASSERT_EQ(static_cast<quint64>(b.size()), 36 + total + 4 * n + 680);

  std::vector<Atom> atoms;
  walk(b, 0, b.size(), std::string(), &atoms);
  // A container's size is 8 plus its children's. For stbl that is 8 + 102 + 24 + 28 + (20 + 4n) +
  // 20 = 4n + 202, so a changed leaf changes every size above it.
  const std::vector<std::pair<std::string, quint32>> expected = {
      {"ftyp", 20},
      {"wide", 8},
      {"mdat", static_cast<quint32>(8 + total)},
      {"moov", 4 * n + 680},
      {"moov/mvhd", 108},
      {"moov/trak", 4 * n + 531},
      {"moov/trak/tkhd", 92},
      {"moov/trak/edts", 36},
      {"moov/trak/edts/elst", 28},
      {"moov/trak/mdia", 4 * n + 395},
      {"moov/trak/mdia/mdhd", 32},
      {"moov/trak/mdia/hdlr", 45},
      {"moov/trak/mdia/minf", 4 * n + 310},
      {"moov/trak/mdia/minf/vmhd", 20},
      {"moov/trak/mdia/minf/hdlr", 44},
      {"moov/trak/mdia/minf/dinf", 36},
      {"moov/trak/mdia/minf/dinf/dref", 28},
      {"moov/trak/mdia/minf/stbl", 4 * n + 202},
      {"moov/trak/mdia/minf/stbl/stsd", 102},
      {"moov/trak/mdia/minf/stbl/stts", 24},
      {"moov/trak/mdia/minf/stbl/stsc", 28},
      {"moov/trak/mdia/minf/stbl/stsz", 20 + 4 * n},
      {"moov/trak/mdia/minf/stbl/stco", 20},
      {"moov/udta", 33},
      {"moov/udta/(c)swr", 25},
  };
  // This has to stop the test, because the loop below indexes both lists with the same i.
  ASSERT_EQ(atoms.size(), expected.size());
  std::map<std::string, qsizetype> at;
  for (size_t i = 0; i < atoms.size(); ++i) {
    SCOPED_TRACE(expected[i].first);
    EXPECT_EQ(atoms[i].path, expected[i].first);
    EXPECT_EQ(atoms[i].size, expected[i].second);
    at[atoms[i].path] = atoms[i].offset;
  }

  // The header: brands, then the frames whole and in order from byte 36.
  EXPECT_EQ(b.mid(8, 4), QByteArray("qt  "));
  EXPECT_EQ(be32(b, 12), 0x200u);
  EXPECT_EQ(b.mid(16, 4), QByteArray("qt  "));
  qsizetype offset = 36;
  for (const QString &frame : frames) {
    QFile f(frame);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(b.mid(offset, bytes.size()), bytes);
    offset += bytes.size();
  }

  // Timing: 15 frames per second, and the same length in milliseconds in
  // the movie header, the track header and the edit list.
  const quint32 d = 533;  // round(8 x 1000 / 15)
  EXPECT_EQ(QuickTimeMovieDurationMs(8), d);
  const qsizetype mvhd = at["moov/mvhd"], tkhd = at["moov/trak/tkhd"], elst = at["moov/trak/edts/elst"];
  const qsizetype mdhd = at["moov/trak/mdia/mdhd"], stts = at["moov/trak/mdia/minf/stbl/stts"];
  // Times in the movie, track and edit list count in thousandths of a second, while the media
  // header has its own scale: 1024 units a frame at 15360 a second make 15 frames per second.
  // Rates are 16.16 fixed point, so 0x10000 is 1.0.
  EXPECT_EQ(be32(b, mvhd + 20), 1000u);
  EXPECT_EQ(be32(b, mvhd + 24), d);
  EXPECT_EQ(be32(b, mvhd + 28), 0x10000u);
  EXPECT_EQ(be16(b, mvhd + 32), 0x100u);
  EXPECT_EQ(be32(b, mvhd + 104), 2u);  // next track ID
  EXPECT_EQ(be32(b, tkhd + 8), 3u);    // enabled, in movie
  EXPECT_EQ(be32(b, tkhd + 20), 1u);   // track ID
  EXPECT_EQ(be32(b, tkhd + 28), d);
  // Width and height are 16.16 fixed point here, but plain 16-bit numbers in the sample
  // description.
  EXPECT_EQ(be32(b, tkhd + 84), 800u << 16);
  EXPECT_EQ(be32(b, tkhd + 88), 600u << 16);
  EXPECT_EQ(be32(b, elst + 16), d);
  EXPECT_EQ(be32(b, elst + 24), 0x10000u);
  EXPECT_EQ(be32(b, mdhd + 20), 15360u);
  EXPECT_EQ(be32(b, mdhd + 24), 1024u * n);
  EXPECT_EQ(be32(b, stts + 16), n);
  EXPECT_EQ(be32(b, stts + 20), 1024u);

  // Handlers, sample description, sizes, chunk offset, the writer's tag.
  const qsizetype hdlr = at["moov/trak/mdia/hdlr"], dhlr = at["moov/trak/mdia/minf/hdlr"];
  EXPECT_EQ(b.mid(hdlr + 12, 8), QByteArray("mhlrvide"));
  // The name starts with its length: 0x0c for 12 letters.
  EXPECT_EQ(b.mid(hdlr + 32, 13), QByteArray("\x0cVideoHandler"));
  EXPECT_EQ(b.mid(dhlr + 12, 8), QByteArray("dhlrurl "));
  // The literal is split because D is a hexadecimal digit and would be read as part of the escape
  // \x0b.
  EXPECT_EQ(b.mid(dhlr + 32, 12), QByteArray("\x0b" "DataHandler"));
  const qsizetype stsd = at["moov/trak/mdia/minf/stbl/stsd"];
  EXPECT_EQ(be32(b, stsd + 16), 86u);
  EXPECT_EQ(b.mid(stsd + 20, 4), QByteArray("jpeg"));
  EXPECT_EQ(b.mid(stsd + 36, 4), QByteArray("FFMP"));
  EXPECT_EQ(be16(b, stsd + 48), 800u);
  EXPECT_EQ(be16(b, stsd + 50), 600u);
  EXPECT_EQ(be16(b, stsd + 98), 24u);
  EXPECT_EQ(be16(b, stsd + 100), 0xFFFFu);
  const qsizetype stsz = at["moov/trak/mdia/minf/stbl/stsz"];
  EXPECT_EQ(be32(b, stsz + 16), n);
  for (quint32 i = 0; i < n; ++i) EXPECT_EQ(be32(b, stsz + 20 + 4 * i), QFileInfo(frames[i]).size());
  // The table has room for one offset only, so all frames form a single chunk; a reader finds a
  // frame by adding the sizes of those before it to 36.
  EXPECT_EQ(be32(b, at["moov/trak/mdia/minf/stbl/stco"] + 16), 36u);
  const qsizetype swr = at["moov/udta/(c)swr"];
  EXPECT_EQ(be16(b, swr + 8), 13u);
  EXPECT_EQ(be16(b, swr + 10), 0x55C4u);
  EXPECT_EQ(b.mid(swr + 12, 13), QByteArray("Lavf55.16.102"));
}

TEST_F(QuickTimeMovie, FfprobeReadsOneMotionJpegStreamWithEveryFrame) {
  const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
  if (ffprobe.isEmpty()) GTEST_SKIP() << "ffprobe is not installed";
  const QString path = dir.filePath(QStringLiteral("clip.mov"));
  ASSERT_TRUE(WriteQuickTimeMovie(path, frames, nullptr));
  QProcess probe;
  probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                        QStringLiteral("-show_entries"),
                        QStringLiteral("stream=codec_type,codec_name,width,height,nb_read_frames,r_frame_rate"),
                        QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
  ASSERT_TRUE(probe.waitForFinished(60000));
  EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  // ffprobe prints the fields in its own order, not in that of the request. The last one, 8, is
  // the number of frames it actually read, which -count_frames asks for.
  EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), QStringLiteral("mjpeg,video,800,600,15/1,8"));
}

TEST_F(QuickTimeMovie, AMissingFrameOrAnUnwritablePathWritesNothing) {
  const QString path = dir.filePath(QStringLiteral("clip.mov"));
  QStringList gap = frames;
  // The list still names the file; only the file itself is gone.
  QFile::remove(gap[3]);
  QString error;
  EXPECT_FALSE(WriteQuickTimeMovie(path, gap, &error));
  EXPECT_FALSE(error.isEmpty());
  QFile empty(frames[4]);
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));  // truncated to 0 bytes
  empty.close();
  // Frame 3 is left out of this list, so the empty frame alone can make the call fail.
  EXPECT_FALSE(WriteQuickTimeMovie(path, QStringList{frames[0], frames[4]}, &error));
  EXPECT_FALSE(WriteQuickTimeMovie(path, QStringList(), &error));
  EXPECT_FALSE(QFileInfo::exists(path));
  // Emptied so that the message checked below can only come from the next call.
  error.clear();
  EXPECT_FALSE(WriteQuickTimeMovie(dir.filePath(QStringLiteral("no/such/folder/clip.mov")), {frames[0]}, &error));
  EXPECT_FALSE(error.isEmpty());
}

// The ending is compared without regard to case and kept as typed; another extension stays in the
// name and .mov follows it.
TEST(QuickTimeMoviePath, MovIsAppendedUnlessTheNameEndsSo) {
  EXPECT_EQ(QuickTimeMoviePath(QStringLiteral("/v/clip")), QStringLiteral("/v/clip.mov"));
  EXPECT_EQ(QuickTimeMoviePath(QStringLiteral("/v/clip.MOV")), QStringLiteral("/v/clip.MOV"));
  EXPECT_EQ(QuickTimeMoviePath(QStringLiteral("/v/clip.mp4")), QStringLiteral("/v/clip.mp4.mov"));
}
