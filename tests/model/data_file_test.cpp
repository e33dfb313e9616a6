// The data file container: how buffers are cut into part files by the
// parallel and the sequential writer, what a part holds with and without
// compression, the reader on damaged or hostile part files, and writes that
// fail or come up short.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "model/alignment_thread.h"
#include "model/data_file.h"
#include "tests/model/model_test_support.h"
#include "tests/support/fixtures/unusual_files.h"

using namespace ModelTest;

namespace {

// A buffer whose bytes differ from part to part, so that a part read into
// the wrong place shows.
std::vector<unsigned char> patterned(size_t bytes) {
  std::vector<unsigned char> v(bytes);
  unsigned state = 2463534242u;
  for (size_t i = 0; i < bytes; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Smooth runs with some noise: compressible, but not trivially.
    v[i] = static_cast<unsigned char>((i / 97) + (state & 7));
  }
  return v;
}

QByteArray fileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

quint32 bigEndian(const QByteArray &bytes) {
  const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
  return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

class WriterChoice : public PanelStandIn {
 public:
  bool parallel = true;
  bool multithreadCompression() const override { return parallel; }
};

// The engine runs with 8 threads here, as on the machines the part sizes
// are specified for.
class DataFileTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    MP_UI_Exit();
    const QByteArray textures = (texturesDir.path() + "/").toUtf8();
    MP_UI_Init(textures.constData(), 8, 1920, 1080);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    ASSERT_EQ(MP_UI_GetThreadCount(), 8);
    SetOptionsWindowHost(&writer);
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    MP_UI_SetProjectCompression(1);
    MP_UI_SetCompressionLevel(1);
    ModelFixture::TearDown();
  }
  QString path(const QString &name) const { return dir.filePath(name); }
  QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

  WriterChoice writer;
  QTemporaryDir dir;
};

TEST_F(DataFileTest, PartsOfEveryWriterAndCompressionReadBackIdentically) {
  // 1000 x 800 RGB48: 4,800,000 bytes, 8 parts of 600,000 with 8 threads.
  const size_t n = 1000 * 800 * 6;
  const std::vector<unsigned char> data = patterned(n);
  struct Case {
    bool compressed;
    bool parallel;
    int parts;
    quint32 partBytes;
  };
  const Case cases[] = {{true, true, 8, 600000}, {true, false, 1, 4800000},
                        {false, true, 8, 600000}, {false, false, 1, 4800000}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "compressed " << c.compressed << ", parallel " << c.parallel);
    for (const QString &f : files()) QFile::remove(path(f));
    MP_UI_SetProjectCompression(c.compressed ? 1 : 0);
    writer.parallel = c.parallel;
    ASSERT_EQ(WriteDataFile(data.data(), n, path("CMap0000.dat")), 0);

    QStringList expected{"CMap0000.dat"};
    for (int k = 1; k < c.parts; ++k) expected << QStringLiteral("CMap0000.dat%1").arg(k);
    expected.sort();
    EXPECT_EQ(files(), expected);
    for (int k = 0; k < c.parts; ++k) {
      const QByteArray part = fileBytes(path(DataFilePartPath("CMap0000.dat", k)));
      if (c.compressed) {
        ASSERT_GE(part.size(), 4);
        EXPECT_EQ(bigEndian(part), c.partBytes) << "part " << k;
        EXPECT_LT(part.size(), static_cast<qsizetype>(c.partBytes));
      } else {
        EXPECT_EQ(part.size(), static_cast<qsizetype>(c.partBytes)) << "part " << k;
        EXPECT_EQ(std::memcmp(part.constData(), data.data() + k * size_t(c.partBytes), c.partBytes), 0);
      }
    }
    // The reader does not depend on the cut.
    std::vector<unsigned char> back(n, 0);
    ASSERT_EQ(ReadDataFile(back.data(), n, path("CMap0000.dat")), 0);
    EXPECT_TRUE(back == data);
  }
}

TEST_F(DataFileTest, ParallelPartLengths) {
  struct Case {
    std::uint64_t bytes;
    int threads;
    std::uint64_t length;
  };
  const Case cases[] = {
      {144000000, 8, 18000000},                  // 6000 x 4000 RGB48
      {144000000, 16, 18000000},                 // never more than 8 parts
      {144000000, 2, 72000000},                  //
      {10, 8, 2},                                // ceil(10 / 8): 5 parts of 2 bytes
      {3, 8, 1},                                 // at least 1 byte
      {0, 8, 1},                                 //
      {20000000000ull, 1, kDataFileMaxPart},     // at most 1,879,048,191 bytes
      {4294967302ull, 1, kDataFileMaxPart},      // beyond 32 bits
      {4294967302ull, 8, 536870913},             //
  };
  for (const Case &c : cases)
    EXPECT_EQ(DataFileParallelPartLength(c.bytes, c.threads), c.length) << c.bytes << " bytes, " << c.threads;
}

TEST(DataBufferByteCount, SixtyFourBitsAndNothingForAnEmptySide) {
  struct Case {
    int width, height, bytesPerPixel;
    std::uint64_t bytes;
  };
  const Case cases[] = {
      {6000, 4000, 6, 144000000},          // RGB48
      {3, 2, 2, 12},                       // Grey16
      {65536, 65536, 6, 25769803776ull},   // beyond 32 bits
      {0, 4000, 6, 0},                     //
      {6000, -1, 6, 0},                    // a negative side never wraps
      {-6000, -4000, 6, 0},                // two negatives never multiply to a size
      {6000, 4000, 0, 0},                  //
  };
  for (const Case &c : cases)
    EXPECT_EQ(DataBufferByteCount(c.width, c.height, c.bytesPerPixel), c.bytes)
        << c.width << " x " << c.height << " x " << c.bytesPerPixel;
}

TEST_F(DataFileTest, UnevenBuffersLeaveAShorterLastPart) {
  MP_UI_SetProjectCompression(0);
  const std::vector<unsigned char> data = patterned(10);
  ASSERT_EQ(WriteDataFile(data.data(), 10, path("w.dat")), 0);
  EXPECT_EQ(files(), (QStringList{"w.dat", "w.dat1", "w.dat2", "w.dat3", "w.dat4"}));
  EXPECT_EQ(fileBytes(path("w.dat4")).size(), 2);
  // An empty buffer writes nothing; the sequential writer calls it a failure.
  EXPECT_EQ(WriteDataFileWith(data.data(), 0, path("e.dat"), true), 0);
  EXPECT_EQ(WriteDataFileWith(data.data(), 0, path("e.dat"), false), 1);
  EXPECT_FALSE(QFile::exists(path("e.dat")));
}

// Hand-damaged part files: the reader stops with an error, never waits for
// a part that does not come and never writes beyond the bytes it was asked for.
TEST_F(DataFileTest, DamagedPartsFailCleanlyWithinTheBuffer) {
  const size_t n = 4096;
  const size_t guard = 64 * 1024;
  const std::vector<unsigned char> data = patterned(n);
  struct Case {
    const char *name;
    bool compressed;
    void (*damage)(const QString &base);
  };
  const Case cases[] = {
      {"missing middle part", true, [](const QString &b) { QFile::remove(b + "3"); }},
      {"missing last part", false, [](const QString &b) { QFile::remove(b + "7"); }},
      {"missing first part", true, [](const QString &b) { QFile::remove(b); }},
      {"empty part", false, [](const QString &b) { writeBytes(b + "2", QByteArray()); }},
      {"truncated zlib stream", true,
       [](const QString &b) { writeBytes(b + "1", fileBytes(b + "1").left(fileBytes(b + "1").size() / 2)); }},
      {"shorter than its length header", true, [](const QString &b) { writeBytes(b + "5", QByteArray("\0\0", 2)); }},
      {"corrupt zlib bytes", true,
       [](const QString &b) {
         QByteArray p = fileBytes(b + "4");
         for (qsizetype i = 6; i < p.size(); ++i) p[i] = static_cast<char>(p[i] ^ 0x5A);
         writeBytes(b + "4", p);
       }},
      {"length header beyond the buffer", true,
       [](const QString &b) {
         // A well-formed stream of 64 KiB where 512 bytes remain.
         writeBytes(b + "6", qCompress(QByteArray(64 * 1024, 'x'), 1));
       }},
      {"stream longer than its header", true,
       [](const QString &b) {
         QByteArray p = qCompress(QByteArray(60 * 1024, 'x'), 9);
         p[0] = p[1] = 0;
         p[2] = 0x02;  // claims 512 bytes
         p[3] = 0x00;
         writeBytes(b + "7", p);
       }},
      {"oversized raw part", false, [](const QString &b) { writeBytes(b + "7", QByteArray(50000, 'y')); }},
      {"stray compressed part read raw", false,
       [](const QString &b) { writeBytes(b + "3", qCompress(QByteArray(512, 'z'), 1)); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString &f : files()) QFile::remove(path(f));
    MP_UI_SetProjectCompression(c.compressed ? 1 : 0);
    writer.parallel = true;
    const QString base = path("MWMap0001.dat");
    ASSERT_EQ(WriteDataFile(data.data(), n, base), 0);
    c.damage(base);
    std::vector<unsigned char> back(n + guard, 0xAB);
    QString error;
    EXPECT_EQ(ReadDataFile(back.data(), n, base, &error), 1);
    EXPECT_TRUE(error.startsWith("MWMap0001.dat")) << error.toStdString();
    for (size_t i = n; i < back.size(); ++i)
      ASSERT_EQ(back[i], 0xAB) << "written beyond the buffer at " << i;
  }
}

TEST_F(DataFileTest, FailedWritesReportAndKeepThePreviousPart) {
  MP_UI_SetProjectCompression(0);
  const std::vector<unsigned char> data = patterned(300000);
  // A folder that cannot hold files (a regular file stands in its place).
  writeBytes(path("blocked"), "x");
  for (bool parallel : {true, false})
    EXPECT_EQ(WriteDataFileWith(data.data(), data.size(), path("blocked/CMap0000.dat"), parallel), 1) << parallel;

  // A write that comes up short: the file size limit stops it after 100 KB.
  ASSERT_EQ(WriteDataFilePart(data.data(), 0, 1000, path("part.dat")), 0);
  const QByteArray before = fileBytes(path("part.dat"));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = WriteDataFilePart(data.data(), 0, data.size(), path("part.dat"));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(fileBytes(path("part.dat")), before);
  EXPECT_EQ(files(), (QStringList{"blocked", "part.dat"}));
}

TEST_F(DataFileTest, BufferTasksWriteAndReadThroughTheThreads) {
  const int w = 33, h = 21, bpp = 8;
  const std::vector<unsigned char> data = patterned(static_cast<size_t>(w) * h * bpp);
  std::vector<unsigned char> back(data.size(), 0);
  {
    CAlignmentThreadGroup group;
    CAlignmentThread *save = group.AddTask(eAT_SAVE_DATA_BUFFER);
    save->m_pBuffer = const_cast<unsigned char *>(data.data());
    save->m_iWidth = w;
    save->m_iHeight = h;
    save->m_iBytesPerPixel = bpp;
    save->m_sFilePath = path("undo.dat");
    group.RunAll();
    EXPECT_EQ(save->m_iResult, 0);
  }
  CAlignmentThreadGroup group;
  for (const char *name : {"undo.dat", "absent.dat"}) {
    CAlignmentThread *load = group.AddTask(eAT_LOAD_DATA_BUFFER);
    load->m_pBuffer = back.data();
    load->m_iWidth = w;
    load->m_iHeight = h;
    load->m_iBytesPerPixel = bpp;
    load->m_sFilePath = path(name);
  }
  group.m_iLimit = 1;  // one after the other into the same buffer
  group.RunAll();
  EXPECT_EQ(group.m_Threads[0]->m_iResult, 0);
  EXPECT_EQ(group.m_Threads[1]->m_iResult, 1);
  EXPECT_TRUE(group.m_Threads[1]->m_sError.startsWith("absent.dat"));
  EXPECT_TRUE(back == data);
}

}  // namespace

// The reader that hands its bytes to a sink (a packed image unpacked as it
// is read): every byte arrives once at its offset, whichever writer cut the
// file and whether it is compressed; pieces stay within the bytes asked for.
// With two damaged parts the failure named is the first in part order, also
// when the parts are read side by side.
TEST_F(DataFileTest, ASinkGetsEveryByteOnceAndTheFirstFailureInPartOrder) {
  const size_t n = 1000 * 800 * 6;
  const std::vector<unsigned char> data = patterned(n);
  for (const bool compressed : {true, false})
    for (const bool parallel : {true, false}) {
      SCOPED_TRACE(testing::Message() << "compressed " << compressed << ", parallel " << parallel);
      for (const QString &f : files()) QFile::remove(path(f));
      MP_UI_SetProjectCompression(compressed ? 1 : 0);
      writer.parallel = parallel;
      ASSERT_EQ(WriteDataFile(data.data(), n, path("CMap0000.dat")), 0);
      std::vector<unsigned char> back(n, 0);
      std::vector<unsigned char> times(n, 0);
      std::atomic<bool> outside{false};
      const auto sink = [&](std::uint64_t offset, const unsigned char *bytes, std::uint64_t count) {
        if (offset + count > n) {
          outside = true;
          return;
        }
        std::memcpy(back.data() + offset, bytes, count);
        for (std::uint64_t i = offset; i < offset + count; ++i) ++times[i];
      };
      ASSERT_EQ(ReadDataFileTo(sink, n, path("CMap0000.dat")), 0);
      EXPECT_FALSE(outside);
      EXPECT_TRUE(back == data);
      EXPECT_EQ(std::count(times.begin(), times.end(), 1), static_cast<std::ptrdiff_t>(n));
    }

  MP_UI_SetProjectCompression(1);
  writer.parallel = true;
  for (const QString &f : files()) QFile::remove(path(f));
  const QString base = path("MWMap0001.dat");
  ASSERT_EQ(WriteDataFile(data.data(), n, base), 0);
  QByteArray corrupt = fileBytes(base + "2");
  for (qsizetype i = 6; i < corrupt.size(); ++i) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
  writeBytes(base + "2", corrupt);
  QFile::remove(base + "5");
  std::vector<unsigned char> back(n, 0);
  QString error;
  EXPECT_EQ(ReadDataFile(back.data(), n, base, &error), 1);
  EXPECT_TRUE(error.startsWith("MWMap0001.dat2: ")) << error.toStdString();
  error.clear();
  EXPECT_EQ(ReadDataFileTo([](std::uint64_t, const unsigned char *, std::uint64_t) {}, n, base, &error), 1);
  EXPECT_TRUE(error.startsWith("MWMap0001.dat2: ")) << error.toStdString();
}

// A file cut into many more parts than there are processor cores (a project
// written by hand, or a hostile one) is read whole by the few readers.
TEST_F(DataFileTest, ManyMorePartsThanCoresReadBackWhole) {
  MP_UI_SetProjectCompression(0);
  writer.parallel = true;
  const int partCount = 600, partBytes = 10;
  const std::vector<unsigned char> data = patterned(static_cast<size_t>(partCount) * partBytes);
  const QString base = path("CMap0007.dat");
  for (int k = 0; k < partCount; ++k)
    writeBytes(DataFilePartPath(base, k),
               QByteArray(reinterpret_cast<const char *>(data.data()) + k * partBytes, partBytes));
  std::vector<unsigned char> back(data.size(), 0);
  QString error;
  ASSERT_EQ(ReadDataFile(back.data(), back.size(), base, &error), 0) << error.toStdString();
  EXPECT_TRUE(back == data);
}

// A part that is no regular file, first or in the middle, with and without
// compression: the check and both readers refuse it naming the part and
// what stands in its place, and never wait on a FIFO.
TEST_F(DataFileTest, APartThatIsNoRegularFileIsRefusedUnopenedByTheCheckAndTheReaders) {
  const TestSupport::HangGuard guard(120, "a data file part that is no regular file");
  const size_t n = 4096;
  const std::vector<unsigned char> data = patterned(n);
  const TestSupport::SpecialEntry entries[] = {
      TestSupport::SpecialEntry::kFifo,     TestSupport::SpecialEntry::kFifoLink, TestSupport::SpecialEntry::kFolder,
      TestSupport::SpecialEntry::kZeroLink, TestSupport::SpecialEntry::kNullLink, TestSupport::SpecialEntry::kSocket,
  };
  for (const TestSupport::SpecialEntry entry : entries)
    for (const int part : {0, 3})
      for (const bool compressed : {true, false}) {
        SCOPED_TRACE(testing::Message() << TestSupport::SpecialEntryName(entry) << " as part " << part
                                        << ", compressed " << compressed);
        for (const QFileInfo &f :
             QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
          if (f.isDir() && !f.isSymLink())
            QDir(f.filePath()).removeRecursively();
          else
            QFile::remove(f.filePath());
        }
        MP_UI_SetProjectCompression(compressed ? 1 : 0);
        writer.parallel = true;
        const QString base = path("MWMap0001.dat");
        ASSERT_EQ(WriteDataFile(data.data(), n, base), 0);
        const QString name = DataFilePartPath(base, part);
        ASSERT_TRUE(QFile::remove(name));
        ASSERT_TRUE(TestSupport::MakeSpecialEntry(entry, name));
        const QString said = QFileInfo(name).fileName() + QStringLiteral(": keine Datei, sondern ");
        QString error;
        EXPECT_FALSE(DataFileHolds(n, base, &error));
        EXPECT_TRUE(error.startsWith(said)) << error.toStdString();
        std::vector<unsigned char> back(n, 0);
        error.clear();
        EXPECT_EQ(ReadDataFile(back.data(), n, base, &error), 1);
        EXPECT_TRUE(error.startsWith(said)) << error.toStdString();
        error.clear();
        EXPECT_EQ(ReadDataFileTo([](std::uint64_t, const unsigned char *, std::uint64_t) {}, n, base, &error), 1);
        EXPECT_TRUE(error.startsWith(said)) << error.toStdString();
      }
}

// A failure names the data file once: a reason worded after one of its
// parts stays as it is; any other gets the file's name in front, also one
// that names another file whose name only begins like it.
TEST(DataFileFailure, NamesTheFileOnce) {
  struct Case {
    const char *reason, *shown;
  };
  const Case cases[] = {
      {"CMap0000.dat: der Teil ist leer", "CMap0000.dat: der Teil ist leer"},
      {"CMap0000.dat1: keine Datei, sondern eine FIFO (benannte Pipe)",
       "CMap0000.dat1: keine Datei, sondern eine FIFO (benannte Pipe)"},
      {"CMap0000.dat12: der Teil ist leer", "CMap0000.dat12: der Teil ist leer"},
      {"keine Datei, sondern eine FIFO (benannte Pipe)",
       "CMap0000.dat: keine Datei, sondern eine FIFO (benannte Pipe)"},
      {"CMap0000.dat.bak: der Teil ist leer", "CMap0000.dat: CMap0000.dat.bak: der Teil ist leer"},
      {"CMap0000.data: x", "CMap0000.dat: CMap0000.data: x"},
      {"CMap0000.dat1 fehlt", "CMap0000.dat: CMap0000.dat1 fehlt"},
      {"", "CMap0000.dat: "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(DataFileFailure(QStringLiteral("/p/q.data/CMap0000.dat"), QString::fromUtf8(c.reason)),
              QString::fromUtf8(c.shown));
  }
}
