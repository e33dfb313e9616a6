// Hostile and damaged image files are refused before their pixels cost
// memory: headers claiming huge pictures, files far too short for the size
// they claim, decodes the decoder reports as cut short; sound files load.

#include <gtest/gtest.h>

#include <FreeImage.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/image_loader.h"
#include "model/series_loading.h"
#include "tests/model/model_test_support.h"

namespace {

using ModelTest::BigEndian32;
using ModelTest::ModelFixture;
using ModelTest::PngChunk;

QByteArray le(quint32 v, int bytes) {
  QByteArray b(bytes, 0);
  for (int i = 0; i < bytes; ++i) b[i] = static_cast<char>(v >> (8 * i));
  return b;
}

// A PNG whose header claims width x height RGB pixels, with a tiny stream.
QByteArray pngClaiming(quint32 width, quint32 height) {
  const QByteArray ihdr = BigEndian32(width) + BigEndian32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr) +
         PngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + PngChunk("IEND", QByteArray());
}

// A BMP whose header claims width x height pixels of 24 bits.
QByteArray bmpClaiming(quint32 width, quint32 height) {
  return QByteArray("BM") + le(54 + 16, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(width, 4) + le(height, 4) +
         le(1, 2) + le(24, 2) + le(0, 4) + le(0, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4) +
         QByteArray(16, '\x7f');
}

// A little-endian TIFF with one strip of uncompressed RGB claiming
// width x height pixels.
QByteArray tiffClaiming(quint32 width, quint32 height) {
  QByteArray b = QByteArray("II*\0", 4) + le(8, 4);
  const auto entry = [](int tag, int type, quint32 count, quint32 value) {
    return le(tag, 2) + le(type, 2) + le(count, 4) + le(value, 4);
  };
  b += le(8, 2);
  b += entry(256, 4, 1, width);
  b += entry(257, 4, 1, height);
  b += entry(258, 3, 1, 8);
  b += entry(259, 3, 1, 1);
  b += entry(262, 3, 1, 1);
  b += entry(273, 4, 1, 8 + 2 + 8 * 12 + 4);
  b += entry(278, 4, 1, height);
  b += entry(279, 4, 1, width * height);
  b += le(0, 4);
  return b + QByteArray(16, '\x40');
}

long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class ImageFileGuardTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    // Plenty of memory unless a case says otherwise, so the file checks are
    // what decides.
    SetLoadMemoryStatusOverride(1.0e7f, 1.0e7f);
  }
  void TearDown() override {
    SetLoadMemoryStatusOverride(-1.0f, -1.0f);
    ModelFixture::TearDown();
  }
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // The refusal of loading the file in its format by content.
  QString refusalOf(const QString &path) {
    QString refusal;
    FIBITMAP *bitmap = freeImageLoad(freeImageGetFileType(path), path, 0, &refusal);
    EXPECT_EQ(bitmap, nullptr);
    if (bitmap) FreeImage_Unload(bitmap);
    return refusal;
  }
  QTemporaryDir dir;
};

TEST_F(ImageFileGuardTest, HugeHeadersAreRefusedWithoutAllocating) {
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"huge.png", pngClaiming(100000, 100000)},
      {"huge.ppm", QByteArray("P6\n100000 100000\n255\n") + QByteArray(40, '\x10')},
      {"huge.pgm", QByteArray("P5\n100000 100000\n65535\n") + QByteArray(40, '\x10')},
      {"huge.bmp", bmpClaiming(100000, 100000)},
      {"huge.tif", tiffClaiming(100000, 100000)},
      {"huge.pfm", QByteArray("PF\n100000 100000\n-1.0\n") + QByteArray(48, '\0')},
      {"huge.hdr", QByteArray("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 100000 +X 100000\n") + QByteArray(40, '\x02')},
      {"huge.gif", QByteArray("GIF89a") + le(65535, 2) + le(65535, 2) + QByteArray("\x00\x00\x00;", 4)},
  };
  const long before = peakResidentKb();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = write(QString::fromLatin1(c.name), c.bytes);
    ASSERT_GE(freeImageGetFileType(path), 0);
    const QString refusal = refusalOf(path);
    EXPECT_TRUE(refusal.startsWith(QString::fromLatin1(c.name) + QStringLiteral(": "))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral(" x "))) << refusal.toStdString();
  }
  EXPECT_LT(peakResidentKb() - before, 200 * 1024) << "a refused header must not cost its pixels";
}

TEST_F(ImageFileGuardTest, FilesTooShortForTheirSizeAreRefused) {
  // 34 bytes claiming 5575 x 24575: refused before the decoder fills a blank
  // 137-megapixel picture.
  const QByteArray header("P6\n5575 24575\n255\n");
  const QString ppm = write("short.ppm", header + QByteArray(34 - header.size(), '\x55'));
  const QString refusal = refusalOf(ppm);
  EXPECT_TRUE(refusal.contains(QStringLiteral("unvollständig"))) << refusal.toStdString();
  EXPECT_TRUE(refusal.contains(QStringLiteral("5575 x 24575"))) << refusal.toStdString();

  // A file one row short of its picture, and the same file complete.
  const QByteArray small("P6\n64 48\n255\n");
  EXPECT_FALSE(refusalOf(write("row_short.ppm", small + QByteArray(64 * 47 * 3, '\x20'))).isEmpty());
  const QString whole = write("whole.ppm", small + QByteArray(64 * 48 * 3, '\x20'));
  QString none = QStringLiteral("unset");
  FIBITMAP *bitmap = freeImageLoad(freeImageGetFileType(whole), whole, 0, &none);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(none.isEmpty());
  EXPECT_EQ(FreeImage_GetWidth(bitmap), 64u);
  FreeImage_Unload(bitmap);

  // A JPEG cut in half decodes "successfully" in FreeImage; the decoder's
  // report of the missing data refuses it.
  FIBITMAP *picture = FreeImage_Allocate(256, 256, 24);
  for (unsigned y = 0; y < 256; ++y) {
    BYTE *row = FreeImage_GetScanLine(picture, y);
    for (unsigned x = 0; x < 256 * 3; ++x) row[x] = static_cast<BYTE>((x * 7 + y * 13) ^ (x * y));
  }
  const QString jpeg = dir.filePath("full.jpg");
  ASSERT_TRUE(FreeImage_Save(FIF_JPEG, picture, QFile::encodeName(jpeg).constData(), JPEG_QUALITYSUPERB));
  FreeImage_Unload(picture);
  QFile full(jpeg);
  ASSERT_TRUE(full.open(QIODevice::ReadOnly));
  const QByteArray bytes = full.readAll();
  FIBITMAP *sound = freeImageLoad(FIF_JPEG, jpeg, JPEG_ACCURATE);
  EXPECT_NE(sound, nullptr);
  if (sound) FreeImage_Unload(sound);
  const QString cut = write("cut.jpg", bytes.left(bytes.size() / 2));
  const QString cutRefusal = refusalOf(cut);
  EXPECT_TRUE(cutRefusal.startsWith(QStringLiteral("cut.jpg: "))) << cutRefusal.toStdString();
  EXPECT_TRUE(cutRefusal.contains(QStringLiteral("unvollständig"))) << cutRefusal.toStdString();
}

TEST_F(ImageFileGuardTest, PicturesBeyondTheAvailableMemoryAreRefusedAndTheLoaderSaysWhy) {
  // 20000 x 20000 is within the pixel limit but needs about 3.4 GB.
  const QString path = write("big.ppm", QByteArray("P6\n20000 20000\n255\n") + QByteArray(64, '\x01'));
  SetLoadMemoryStatusOverride(4096.0f, 1024.0f);
  const QString refusal = refusalOf(path);
  EXPECT_TRUE(refusal.contains(QStringLiteral("20000 x 20000"))) << refusal.toStdString();
  EXPECT_TRUE(refusal.contains(QStringLiteral("1024 MB"))) << refusal.toStdString();

  // The loader thread names the file and the reason instead of decoding it.
  CLoadThread thread(path, true);
  thread.start();
  thread.wait();
  EXPECT_EQ(thread.Result, nullptr);
  EXPECT_EQ(thread.FailureText, refusal);
}

// The cause of a refusal for want of memory names its figures: what the step
// needed and what the system has free.
TEST_F(ImageFileGuardTest, TheCauseOfAnAllocationFailureNamesItsFigures) {
  struct rlimit limit {};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
  if (limit.rlim_cur != RLIM_INFINITY) GTEST_SKIP() << "the address-space limit of the test run binds instead";
  SetLoadMemoryStatusOverride(4096.0f, 1234.0f);
  EXPECT_EQ(OutOfMemoryCause(40000.0), QStringLiteral("nicht genug Arbeitsspeicher: gebraucht werden 39 KB, frei sind 1234 MB"));
  EXPECT_EQ(OutOfMemoryCause(), QStringLiteral("nicht genug Arbeitsspeicher: frei sind 1234 MB"));
  EXPECT_EQ(OutOfMemoryRefusal(dir.filePath(QStringLiteral("Mole.jpg")), 300.0),
            QStringLiteral("Mole.jpg: Datei konnte nicht gelesen werden (nicht genug Arbeitsspeicher: gebraucht werden "
                           "300 Bytes, frei sind 1234 MB)"));
}

// In a child process whose address-space limit the program's own memory has
// nearly used up: a small picture is not called too large ("it needs 0 MB,
// 0 MB are available", as a JPEG whose tags had taken the memory was
// called), it is refused for want of memory with what it needs and what the
// program holds of what it may hold; a picture larger than the whole limit
// is still too large.
TEST_F(ImageFileGuardTest, WhenTheProgramHoldsItsAddressSpaceASmallPictureIsRefusedWithTheProgramsFigures) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit under the limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit under the limit";
#endif
#endif
  const QByteArray folder = qgetenv("LMV_GUARD_LIMIT_CHILD");
  if (!folder.isEmpty()) {
    // The child: 64 MB beyond what it has mapped, 58 MB of them taken. The
    // engine's threads may still map their stacks and heaps while the limit
    // is set: the limit is set again from what is mapped then until the 58 MB
    // fit (the hard limit stays as it was, so the soft one can be raised).
    const auto mapped = [] {
      double bytes = 0.0;
      if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        unsigned long long pages = 0;
        if (std::fscanf(statm, "%llu", &pages) == 1) bytes = static_cast<double>(pages) * sysconf(_SC_PAGESIZE);
        std::fclose(statm);
      }
      return bytes;
    };
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    void *taken = nullptr;
    for (int attempt = 0; attempt < 20 && taken == nullptr; ++attempt) {
      limit.rlim_cur = limit.rlim_max;
      ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
      limit.rlim_cur = static_cast<rlim_t>(mapped()) + (rlim_t(64) << 20);
      ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
      taken = std::malloc(size_t(58) << 20);
    }
    ASSERT_NE(taken, nullptr);
    const QDir files(QString::fromLocal8Bit(folder));
    for (const QString &name : files.entryList(QDir::Files, QDir::Name))
      std::printf("REFUSAL %s\n", qPrintable(ImageHeaderRefusal(freeImageGetFileType(files.filePath(name)), files.filePath(name))));
    std::free(taken);
    std::printf("CHILD DONE\n");
    std::fflush(stdout);
    return;
  }
  write(QStringLiteral("small.ppm"), QByteArray("P6\n1000 1000\n255\n") + QByteArray(3000000, '\x40'));
  write(QStringLiteral("wide.ppm"), QByteArray("P6\n20000 20000\n255\n") + QByteArray(600000, '\x40'));
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LMV_GUARD_LIMIT_CHILD"), dir.path());
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ImageFileGuardTest."
                              "WhenTheProgramHoldsItsAddressSpaceASmallPictureIsRefusedWithTheProgramsFigures")});
  ASSERT_TRUE(child.waitForFinished(120000));
  const QString said = QString::fromLocal8Bit(child.readAll());
  ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << said.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("CHILD DONE"))) << said.toStdString();
  // 1000 x 1000 x 3 bytes of the bitmap and 6 bytes a pixel of its copy.
  static const QRegularExpression small(QStringLiteral(
      "REFUSAL small.ppm: Datei konnte nicht gelesen werden \\(nicht genug Arbeitsspeicher: gebraucht werden 8789 KB, "
      "das Programm belegt schon (\\d+) MB der (\\d+) MB, die es belegen darf\\)\n"));
  const QRegularExpressionMatch match = small.match(said);
  ASSERT_TRUE(match.hasMatch()) << said.toStdString();
  EXPECT_GT(match.captured(1).toInt(), 58);
  EXPECT_LE(match.captured(2).toInt() - match.captured(1).toInt(), 9);
  EXPECT_TRUE(said.contains(QStringLiteral("REFUSAL wide.ppm: Bild mit 20000 x 20000 Pixeln ist zu groß für "
                                           "den Speicher: es braucht ")))
      << said.toStdString();
}

}  // namespace

namespace {

// The bytes a file descriptor received while `work` ran.
QByteArray written(int fd, const std::function<void()> &work) {
  std::fflush(nullptr);
  char name[] = "/tmp/lmv-fd-XXXXXX";
  const int capture = mkstemp(name);
  if (capture < 0) return QByteArray("mkstemp failed");
  const int saved = dup(fd);
  dup2(capture, fd);
  work();
  std::fflush(nullptr);
  dup2(saved, fd);
  close(saved);
  QFile file(QString::fromLatin1(name));
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  close(capture);
  unlink(name);
  return bytes;
}

}  // namespace

// FreeImage's TIFF writer asks libtiff for each EXIF tag of a picture,
// which libtiff answers with a complaint: every save of a picture with
// EXIF printed a dozen lines on standard error (14,600 in a run of the
// main window's tests). They go to the program's log now, each kind once.
TEST(LibtiffMessages, GoToTheLogOnceEachNeverToStandardError) {
  QTemporaryDir dir;
  FIBITMAP *bitmap = FreeImage_Allocate(16, 12, 24);
  ASSERT_NE(bitmap, nullptr);
  for (const auto &[key, id] : {std::pair{"ExposureTime", 0x829A}, std::pair{"FNumber", 0x829D}}) {
    FITAG *tag = FreeImage_CreateTag();
    const DWORD value[2] = {1, 125};
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagID(tag, static_cast<WORD>(id));
    FreeImage_SetTagType(tag, FIDT_RATIONAL);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, 8);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(FIMD_EXIF_EXIF, bitmap, key, tag);
    FreeImage_DeleteTag(tag);
  }
  QByteArray out;
  const QByteArray err = written(2, [&] {
    out = written(1, [&] {
      for (int i = 0; i < 5; ++i) {
        const QString path = dir.filePath(QStringLiteral("exif%1.tif").arg(i));
        EXPECT_TRUE(freeImageSave(FIF_TIFF, bitmap, path, 0));
        FIBITMAP *loaded = freeImageLoad(FIF_TIFF, path, 0);
        EXPECT_NE(loaded, nullptr);
        if (loaded) FreeImage_Unload(loaded);
      }
    });
  });
  FreeImage_Unload(bitmap);
  EXPECT_FALSE(err.contains("TIFF")) << err.constData();
  // Once in the process: an earlier test may have had it said already.
  EXPECT_LE(out.count("libtiff error TIFFFieldWithTag"), 1) << out.constData();
}
