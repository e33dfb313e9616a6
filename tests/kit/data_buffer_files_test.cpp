// Buffer lists written to and read from part files: both
// layouts with and without compression, the log line, and damaged parts that
// must fail instead of leaving a buffer half filled.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "kit/data_buffer_files.h"
#include "kit/data_buffer_set.h"
#include "kit/exceptions.h"
#include "model/data_file.h"
#include "tests/support/data_file_layout_host.h"

namespace {

// Writes small buffers to part files in a temporary folder and reads them back, under settings
// that the tests switch through global state: the compression flag and the options host, whose
// parallel field selects the layout. A request keeps the bytes together with the parallel lists of
// paths, pointers and sizes that the save and load calls take. Results are checked through return
// codes, per-buffer error texts, captured log output and the files on disk. Compression has to be
// the same when saving and loading, which the damage cases use on purpose.
class DataBufferFilesTest : public ::testing::Test {
 protected:
  // The compression flag is shared by the whole process, so its old value is kept for TearDown.
  void SetUp() override {
    SetOptionsWindowHost(&options);
    keptCompression = MP_UI_GetProjectCompression();
  }
  void TearDown() override {
    // The host is a member of this fixture, so the global pointer must be cleared before the
    // fixture is destroyed.
    SetOptionsWindowHost(nullptr);
    MP_UI_SetProjectCompression(keptCompression);
  }
  QString Path(const QString &name) const { return dir.filePath(name); }

  // Three buffers of different sizes with a pattern zlib cannot flatten.
  struct Request {
    // This member owns the bytes; the pointer list below only refers to them, and both have to
    // stay in the same order as the paths and sizes.
    std::vector<std::vector<uchar>> data;
    QStringList paths;
    std::vector<uchar *> buffers;
    std::vector<int> widths, heights, bpp;
  };
  Request Make(const QString &prefix) {
    Request r;
    // Width, height and bytes per pixel give 64 * 48 * 6 = 18432, 31 * 17 * 2 = 1054 and 5 * 3 * 1
    // = 15 bytes.
    const int sizes[3][3] = {{64, 48, 6}, {31, 17, 2}, {5, 3, 1}};
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    unsigned seed = 12345;
    for (int i = 0; i < 3; ++i) {
      std::vector<uchar> bytes(static_cast<size_t>(sizes[i][0]) * sizes[i][1] * sizes[i][2]);
      for (uchar &b : bytes) {
        seed = seed * 1103515245u + 12345u;
        // The mask limits the values to 0 to 63, which leaves compression something to save
        // without creating long runs.
        b = static_cast<uchar>((seed >> 16) & 0x3F);
      }
      r.data.push_back(bytes);
      r.paths << Path(QStringLiteral("%1%2.dat").arg(prefix).arg(i));
      r.widths.push_back(sizes[i][0]);
      r.heights.push_back(sizes[i][1]);
      r.bpp.push_back(sizes[i][2]);
    }
    // These pointers refer to the vectors' heap storage and stay valid when the request is moved
    // out; a copied request would still point at the bytes of the original.
    for (auto &d : r.data) r.buffers.push_back(d.data());
    return r;
  }
  static int Save(Request &r) {
    return MT_SaveDataBuffer(3, r.paths.constData(), r.buffers.data(), r.widths.data(), r.heights.data(),
                             r.bpp.data());
  }
  // Loads into fresh buffers; the result and what came back.
  static int Load(const Request &r, std::vector<std::vector<uchar>> &back) {
    back.clear();
    std::vector<uchar *> buffers;
    // The filler 0xEE is 238, above the pattern's maximum of 63, so a byte that was not loaded
    // cannot look like a correct one.
    for (const auto &d : r.data) back.emplace_back(d.size(), 0xEE);
    for (auto &b : back) buffers.push_back(b.data());
    return MT_LoadDataBuffer(3, r.paths.constData(), buffers.data(), r.widths.data(), r.heights.data(),
                             r.bpp.data());
  }

  QTemporaryDir dir;
  TestSupport::DataFileLayoutHost options{true};
  int keptCompression = 1;
};

TEST_F(DataBufferFilesTest, EveryLayoutAndCompressionRoundTripsByteForByte) {
  for (bool compressed : {true, false})
    for (bool parallel : {true, false}) {
      SCOPED_TRACE(testing::Message() << "compressed " << compressed << ", parallel " << parallel);
      MP_UI_SetProjectCompression(compressed ? 1 : 0);
      options.parallel = parallel;
      // Each combination has its own prefix, such as c1p0_, so files of an earlier round cannot
      // satisfy the checks of this one.
      Request r = Make(QStringLiteral("c%1p%2_").arg(compressed).arg(parallel));
      testing::internal::CaptureStdout();
      ASSERT_EQ(Save(r), 0);
      const std::string log = testing::internal::GetCapturedStdout();
      // Searching backwards from position 0 can only match at the start, so this tests that the
      // log begins with the result line.
      EXPECT_EQ(log.rfind("MT_SaveDataBuffer - Error:0 - Time: ", 0), 0u) << log;
      // One file per part of the first buffer, and no more.
      const size_t parts = DataFilePartLengths(r.data[0].size(), parallel, MP_UI_GetThreadCount()).size();
      // The loop runs one step past the last part to show that no surplus file was written.
      for (size_t k = 0; k <= parts; ++k)
        EXPECT_EQ(QFile::exists(DataFilePartPath(r.paths[0], static_cast<int>(k))), k < parts) << k;
      std::vector<std::vector<uchar>> back;
      ASSERT_EQ(Load(r, back), 0);
      EXPECT_EQ(back, r.data);
    }
}

// In the sequential layout a full part takes 1879048191 bytes and the rest is 2000000000 -
// 1879048191 = 120951809. In the parallel layout seven parts of 13 make 91, which leaves 9 of the
// 100 bytes for the eighth.
TEST_F(DataBufferFilesTest, PartSizesOfBothLayouts) {
  // Sequential: a 2,000,000,000-byte buffer in two parts.
  EXPECT_EQ(DataFilePartLengths(2000000000ull, false, 8),
            (std::vector<std::uint64_t>{1879048191ull, 120951809ull}));
  // Parallel with 8 threads: f = (7 + 100) / 8 = 13.
  EXPECT_EQ(DataFilePartLengths(100, true, 8), (std::vector<std::uint64_t>{13, 13, 13, 13, 13, 13, 13, 9}));
  // With 20 threads still at most eight parts.
  EXPECT_EQ(DataFilePartLengths(100, true, 20).size(), 8u);
  // No bytes means no parts in either layout, and so no file on disk.
  EXPECT_TRUE(DataFilePartLengths(0, true, 8).empty());
  EXPECT_TRUE(DataFilePartLengths(0, false, 8).empty());

  // And the files written for a 100-byte buffer with the engine's threads.
  MP_UI_SetProjectCompression(0);
  std::vector<uchar> bytes(100, 3);
  uchar *buffers[1] = {bytes.data()};
  const QString paths[1] = {Path("h.dat")};
  const int w[1] = {10}, h[1] = {10}, bpp[1] = {1};
  ASSERT_EQ(MT_SaveDataBuffer(1, paths, buffers, w, h, bpp), 0);
  // The expected lengths are computed from the engine's thread count, because the number of parts
  // differs between machines.
  const std::vector<std::uint64_t> lengths = DataFilePartLengths(100, true, MP_UI_GetThreadCount());
  for (size_t k = 0; k < lengths.size(); ++k)
    EXPECT_EQ(QFile(DataFilePartPath(paths[0], static_cast<int>(k))).size(), static_cast<qint64>(lengths[k])) << k;
  EXPECT_FALSE(QFile::exists(DataFilePartPath(paths[0], static_cast<int>(lengths.size()))));
}

TEST_F(DataBufferFilesTest, MissingListsAndUnwritablePaths) {
  Request r = Make(QStringLiteral("m"));
  testing::internal::CaptureStdout();
  // A missing list is reported as -2 before any file is touched, which the empty folder below
  // confirms; the result line is still logged.
  EXPECT_EQ(MT_SaveDataBuffer(3, r.paths.constData(), nullptr, r.widths.data(), r.heights.data(), r.bpp.data()),
            -2);
  EXPECT_EQ(MT_LoadDataBuffer(3, r.paths.constData(), r.buffers.data(), r.widths.data(), nullptr, r.bpp.data()),
            -2);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("MT_SaveDataBuffer - Error:-2 - Time: "), std::string::npos) << log;
  EXPECT_NE(log.find("MT_LoadDataBuffer - Error:-2 - Time: "), std::string::npos) << log;
  EXPECT_NE(log.find(" ms\n"), std::string::npos) << log;
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  // The first of two buffers cannot be written: 1, the second is written.
  for (bool parallel : {true, false}) {
    options.parallel = parallel;
    Request two = Make(QStringLiteral("u%1_").arg(parallel));
    // The folder does not exist, so the file cannot be created there.
    two.paths[0] = Path(QStringLiteral("no-such-folder/x.dat"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(Save(two), 1) << parallel;
    testing::internal::GetCapturedStdout();
    // One failure does not end the work: the buffer after it is still written, in the sequential
    // layout too.
    EXPECT_TRUE(QFile::exists(two.paths[1])) << parallel;
  }
}

// Each failed buffer is named in its own entry, logged after the result
// line; a writer standing in for the file writer gets every buffer.
TEST_F(DataBufferFilesTest, EachFailedBufferIsNamedAndAWriterCanStandIn) {
  MP_UI_SetProjectCompression(1);
  for (bool parallel : {true, false}) {
    SCOPED_TRACE(parallel ? "parallel" : "sequential");
    options.parallel = parallel;
    Request r = Make(QStringLiteral("e%1_").arg(parallel));
    r.paths[1] = Path(QStringLiteral("no-such-folder/x.dat"));
    // The list starts with an old entry to show that the call replaces its contents; three entries
    // afterwards mean one for each buffer.
    QStringList errors{QStringLiteral("left over")};
    testing::internal::CaptureStdout();
    EXPECT_EQ(MT_SaveDataBuffer(3, r.paths.constData(), r.buffers.data(), r.widths.data(), r.heights.data(),
                                r.bpp.data(), &errors),
              1);
    std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[0].isEmpty());
    EXPECT_TRUE(errors[1].contains(QStringLiteral("x.dat"))) << errors[1].toStdString();
    EXPECT_TRUE(errors[2].isEmpty());
    EXPECT_EQ(log.rfind("MT_SaveDataBuffer - Error:1 - Time: ", 0), 0u) << log;
    // The entry for the failed file follows directly after the end of the result line.
    EXPECT_NE(log.find(" ms\nData buffer file: "), std::string::npos) << log;

    // Read back: the first file is gone, the second never came.
    QFile::remove(r.paths[0]);
    std::vector<std::vector<uchar>> back;
    testing::internal::CaptureStdout();
    std::vector<uchar *> into;
    for (const auto &d : r.data) back.emplace_back(d.size(), 0xEE);
    for (auto &b : back) into.push_back(b.data());
    EXPECT_EQ(MT_LoadDataBuffer(3, r.paths.constData(), into.data(), r.widths.data(), r.heights.data(),
                                r.bpp.data(), &errors),
              1);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[0].startsWith(QFileInfo(r.paths[0]).fileName())) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("x.dat"))) << errors[1].toStdString();
    EXPECT_TRUE(errors[2].isEmpty());
    // The third buffer is loaded completely although the two before it failed.
    EXPECT_EQ(back[2], r.data[2]);

    // A stand-in writer: every buffer with its byte count and path, nothing
    // on disk, its failure named by the file.
    std::mutex lock;
    QStringList seen;
    const TDataFileWriter writer = [&](const void *data, std::uint64_t bytes, const QString &path) {
      const std::lock_guard<std::mutex> guard(lock);
      seen << QStringLiteral("%1 %2 %3").arg(QFileInfo(path).fileName()).arg(bytes).arg(data != nullptr);
      // A non-zero result marks the buffer as failed, which happens here only for the last file.
      return path.endsWith(QStringLiteral("w2.dat")) ? 1 : 0;
    };
    r.paths = {Path(QStringLiteral("w0.dat")), Path(QStringLiteral("w1.dat")), Path(QStringLiteral("w2.dat"))};
    SDataBufferSet set;
    for (int i = 0; i < 3; ++i) {
      set.m_FilePaths.append(r.paths[i]);
      set.m_Buffers.append(r.buffers[static_cast<size_t>(i)]);
      set.m_Widths.append(r.widths[static_cast<size_t>(i)]);
      set.m_Heights.append(r.heights[static_cast<size_t>(i)]);
      set.m_BytesPerPixel.append(r.bpp[static_cast<size_t>(i)]);
    }
    testing::internal::CaptureStdout();
    // The set turns the non-zero result into an exception, but the error list is filled by then
    // and can be read afterwards.
    EXPECT_THROW(set.Save(&errors, writer), Helper::CExceptionIOFailure);
    log = testing::internal::GetCapturedStdout();
    // The order of the calls is not fixed in the parallel layout, so the entries are sorted before
    // comparing.
    seen.sort();
    // The writer gets each buffer whole and uncompressed, although compression is on: 18432, 1054
    // and 15 bytes are the full sizes.
    EXPECT_EQ(seen, (QStringList{"w0.dat 18432 1", "w1.dat 1054 1", "w2.dat 15 1"}));
    EXPECT_EQ(errors, (QStringList{QString(), QString(), QStringLiteral("w2.dat: the file could not be written")}));
    EXPECT_NE(log.find("MT_SaveDataBuffer - Error:1"), std::string::npos) << log;
    for (const QString &path : r.paths) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
  }
}

TEST_F(DataBufferFilesTest, AnEmptyBufferIsTheSameInBothLayouts) {
  uchar byte = 1;
  uchar *buffers[1] = {&byte};
  const QString paths[1] = {Path("empty.dat")};
  // A width of 0 gives 0 * 4 * 2 = 0 bytes. Saving succeeds without creating a file, and loading
  // succeeds without looking for one.
  const int w[1] = {0}, h[1] = {4}, bpp[1] = {2};
  for (bool parallel : {true, false}) {
    options.parallel = parallel;
    testing::internal::CaptureStdout();
    EXPECT_EQ(MT_SaveDataBuffer(1, paths, buffers, w, h, bpp), 0) << parallel;
    EXPECT_EQ(MT_LoadDataBuffer(1, paths, buffers, w, h, bpp), 0) << parallel;
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(paths[0]));
    // The pointer is valid but the size is 0, so the load must not write even one byte.
    EXPECT_EQ(byte, 1);
  }
}

// Parts damaged after the save make the load fail, and the buffer set turns
// that into its exception; nothing is written beyond a buffer.
TEST_F(DataBufferFilesTest, DamagedPartsFailTheLoad) {
  struct Case {
    const char *name;
    bool compressedWrite;
    bool compressedRead;
    // The function gets the path of the first part and the number of parts; it is a plain pointer,
    // so the lambdas in the table cannot capture anything.
    void (*damage)(const QString &first, int parts);
  };
  const Case cases[] = {
      {"missing last part", true, true,
       [](const QString &p, int parts) { QFile::remove(DataFilePartPath(p, parts - 1)); }},
      {"truncated part", true, true,
       [](const QString &p, int) {
         QFile f(p);
         f.open(QIODevice::ReadWrite);
         f.resize(f.size() / 2);
       }},
      {"corrupted part", true, true,
       [](const QString &p, int) {
         QFile f(p);
         f.open(QIODevice::ReadWrite);
         QByteArray bytes = f.readAll();
         // The first eight bytes stay as they are, so the damage lies further inside the part, and
         // XOR with a non-zero value changes every byte it touches.
         for (qsizetype i = 8; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x33);
         // Reading moved the position to the end, so without this step the changed bytes would be
         // appended instead of replacing the old ones.
         f.seek(0);
         f.write(bytes);
       }},
      {"decompression bomb header", true, true,
       [](const QString &p, int) {
         QFile f(p);
         f.open(QIODevice::ReadWrite);
         // Opening for reading and writing does not truncate, so only the first four bytes are
         // replaced and the rest of the part remains.
         f.write(QByteArray("\xFF\xFF\xFF\xF0", 4));
       }},
      {"written compressed, read raw", true, false, [](const QString &, int) {}},
      {"written raw, read compressed", false, true, [](const QString &, int) {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    options.parallel = true;
    MP_UI_SetProjectCompression(c.compressedWrite ? 1 : 0);
    Request r = Make(QStringLiteral("d_"));
    testing::internal::CaptureStdout();
    ASSERT_EQ(Save(r), 0);
    // Only the first buffer is damaged. The part count is computed with the same layout and thread
    // count as the save, so that the last part is the right one.
    c.damage(r.paths[0], static_cast<int>(DataFilePartLengths(r.data[0].size(), true, MP_UI_GetThreadCount()).size()));
    // The flag is changed only after saving, which lets the last two cases read with a different
    // setting than they wrote with.
    MP_UI_SetProjectCompression(c.compressedRead ? 1 : 0);
    std::vector<std::vector<uchar>> back;
    EXPECT_NE(Load(r, back), 0);

    SDataBufferSet set;
    for (int i = 0; i < 3; ++i) {
      set.m_FilePaths.append(r.paths[i]);
      // The set loads into the same buffers as the direct call; they keep their full size after
      // the failed load, so the pointers are still good.
      set.m_Buffers.append(back[i].data());
      set.m_Widths.append(r.widths[i]);
      set.m_Heights.append(r.heights[i]);
      set.m_BytesPerPixel.append(r.bpp[i]);
    }
    EXPECT_THROW(set.Load(), Helper::CExceptionIOFailure);
    testing::internal::GetCapturedStdout();
    // All cases use the same file names, so the folder is emptied to keep parts of one case from
    // being read in the next.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(name));
  }
}

}  // namespace
