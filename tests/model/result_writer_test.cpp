// The result writer: every extension's file format and depth, value
// conversion, save flags, resolution, thumbnail and metadata, its error
// reports, the atomic replacement of a file, and a run off the GUI thread.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/settings.h"
#include "model/crop_data.h"
#include "model/exposure.h"
#include "model/image_io.h"
#include "model/result_writer.h"
#include "model/series_float_fusion.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/full_disk.h"

namespace {

struct Report {
  QString text;
  int type;
  float progress;
};

// A 48 x 32 RGB48 picture: red ramps with x, green with y, blue constant,
// every sample with a low byte so truncation shows.
std::vector<unsigned short> fixture(int w = 48, int h = 32) {
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned short *p = &image[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<unsigned short>(x * 1300 + 0xFF);
      p[1] = static_cast<unsigned short>(y * 2000 + 0x7F);
      p[2] = 0x01FF;
    }
  return image;
}

struct Loaded {
  FIBITMAP *bitmap = nullptr;
  FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
  ~Loaded() {
    if (bitmap) FreeImage_Unload(bitmap);
  }
};

void load(const QString &path, Loaded &out, int flags = 0) {
  const QByteArray name = QFile::encodeName(path);
  out.format = FreeImage_GetFileType(name.constData(), 0);
  if (out.format != FIF_UNKNOWN) out.bitmap = FreeImage_Load(out.format, name.constData(), flags);
}

bool hasIptc(FIBITMAP *bitmap, const char *key) {
  FITAG *tag = nullptr;
  return FreeImage_GetMetadata(FIMD_IPTC, bitmap, key, &tag) && tag != nullptr;
}

class ResultWriterTest : public EngineFixture {
 protected:
  QString file(const QString &name) const { return QDir(dir.path()).filePath(name); }

  bool write(const QString &path, const std::vector<unsigned short> &image, int w, int h,
             const SResultWriteOptions &options = {}, const QString &master = QString(),
             const SCropData *crop = nullptr) {
    SResultWriteRequest request;
    request.path = path;
    request.image = image.data();
    request.width = w;
    request.height = h;
    request.masterPath = master;
    request.crop = crop;
    return WriteResultImage(request, options, hooks());
  }
  SResultWriteHooks hooks() {
    SResultWriteHooks h;
    h.report = [this](const QString &text, int type, float progress) { reports.push_back({text, type, progress}); };
    return h;
  }
  // A JPEG master with the given resolution and an IPTC tag of its own.
  QString master(int dpi) {
    FIBITMAP *b = FreeImage_Allocate(8, 8, 24);
    if (dpi > 0) {
      FreeImage_SetDotsPerMeterX(b, static_cast<unsigned>(dpi / 0.0254));
      FreeImage_SetDotsPerMeterY(b, static_cast<unsigned>(dpi / 0.0254));
    }
    FITAG *tag = FreeImage_CreateTag();
    const char text[] = "Someone";
    FreeImage_SetTagKey(tag, "By-line");
    FreeImage_SetTagID(tag, 0x0250);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, sizeof text);
    FreeImage_SetTagCount(tag, sizeof text);
    FreeImage_SetTagValue(tag, text);
    FreeImage_SetMetadata(FIMD_IPTC, b, "By-line", tag);
    FreeImage_DeleteTag(tag);
    const QString path = file(QStringLiteral("master.jpg"));
    FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 90);
    FreeImage_Unload(b);
    return path;
  }

  QTemporaryDir dir{QDir::home().filePath(QStringLiteral("writer-XXXXXX"))};
  std::vector<Report> reports;
};

TEST_F(ResultWriterTest, DebiansFreeImageWritesEveryFormatTheWriterUses) {
  for (FREE_IMAGE_FORMAT f : {FIF_TIFF, FIF_PNG, FIF_JPEG, FIF_WEBP, FIF_JP2, FIF_PPMRAW, FIF_HDR, FIF_EXR, FIF_PFM}) {
    SCOPED_TRACE(FreeImage_GetFormatFromFIF(f));
    EXPECT_TRUE(FreeImage_FIFSupportsWriting(f));
  }
}

TEST_F(ResultWriterTest, EveryExtensionGivesItsFormatAndDepth) {
  struct Case {
    const char *name;     // written path
    const char *onDisk;   // file that must appear
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type;
    unsigned bpp;
  } cases[] = {
      {"a.tif", "a.tif", FIF_TIFF, FIT_BITMAP, 24},      {"b.tiff", "b.tiff", FIF_TIFF, FIT_RGB16, 48},
      {"c.pn8", "c.png", FIF_PNG, FIT_BITMAP, 24},       {"d.png", "d.png", FIF_PNG, FIT_RGB16, 48},
      {"e.jp2", "e.jp2", FIF_JP2, FIT_RGB16, 48},        {"f.jpg", "f.jpg", FIF_JPEG, FIT_BITMAP, 24},
      {"g.webp", "g.webp", FIF_WEBP, FIT_BITMAP, 24},    {"h.hdr", "h.hdr", FIF_HDR, FIT_RGBF, 96},
      {"i.exr", "i.exr", FIF_EXR, FIT_RGBF, 96},         {"j.pfm", "j.pfm", FIF_PFM, FIT_RGBF, 96},
      {"k.tif32", "k.tif", FIF_TIFF, FIT_RGBF, 96},      {"l.ppm", "l.ppm", FIF_PPMRAW, FIT_RGB16, 48},
      {"M.TIF", "M.TIF", FIF_TIFF, FIT_BITMAP, 24},      {"N.TIFF", "N.TIFF", FIF_TIFF, FIT_RGB16, 48},
      {"O.PN8", "O.png", FIF_PNG, FIT_BITMAP, 24},       {"P.TIF32", "P.tif", FIF_TIFF, FIT_RGBF, 96},
  };
  const auto image = fixture();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    ASSERT_TRUE(write(file(c.name), image, 48, 32));
    EXPECT_FALSE(QFileInfo::exists(file(c.name)) && QString(c.name) != QString(c.onDisk));
    Loaded loaded;
    load(file(c.onDisk), loaded);
    if (c.format == FIF_PPMRAW) {  // read back as some PNM type: load it as what it is
      loaded.format = FIF_PPMRAW;
      FreeImage_Unload(loaded.bitmap);
      loaded.bitmap = FreeImage_Load(FIF_PPMRAW, QFile::encodeName(file(c.onDisk)).constData(), 0);
    }
    ASSERT_NE(loaded.bitmap, nullptr);
    EXPECT_EQ(loaded.format, c.format);
    EXPECT_EQ(FreeImage_GetImageType(loaded.bitmap), c.type);
    EXPECT_EQ(FreeImage_GetBPP(loaded.bitmap), c.bpp);
    EXPECT_EQ(FreeImage_GetWidth(loaded.bitmap), 48u);
    EXPECT_EQ(FreeImage_GetHeight(loaded.bitmap), 32u);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.back().text, QStringLiteral("Speichern erfolgreich"));
    EXPECT_EQ(reports.back().type, 0);
    EXPECT_EQ(reports.back().progress, 1.0f);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".XXX")).isEmpty());
  }
  // The raw PPM keeps 16 bits: binary "P6" with maxval 65535.
  QFile ppm(file(QStringLiteral("l.ppm")));
  ASSERT_TRUE(ppm.open(QIODevice::ReadOnly));
  const QList<QByteArray> header = ppm.read(32).simplified().split(' ');
  ASSERT_GE(header.size(), 4);
  EXPECT_EQ(header[0], "P6");
  EXPECT_EQ(header[3].left(5), "65535");
}

TEST_F(ResultWriterTest, ConversionProgressIsPostedEveryTwentiethOfTheScanLinesInOrder) {
  struct Case {
    const char *name;
    int height;
  } cases[] = {{"p.jpg", 100}, {"p.tiff", 100}, {"q.jpg", 7}, {"r.tiff", 41}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " height " << c.height);
    reports.clear();
    ASSERT_TRUE(write(file(c.name), fixture(16, c.height), 16, c.height));
    // Scan lines 0, e, 2e, ... with e = height / 20 + 1, each posting
    // line / height x 0.5, then the path and the format's text at 0.5.
    const int every = c.height / 20 + 1;
    std::vector<float> expected;
    for (int line = 0; line < c.height; line += every)
      expected.push_back(static_cast<float>(line) / static_cast<float>(c.height) * 0.5f);
    ASSERT_GT(reports.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
      EXPECT_TRUE(reports[k].text.isEmpty()) << k;
      EXPECT_EQ(reports[k].progress, expected[k]) << k;
    }
    EXPECT_TRUE(reports[expected.size()].text.startsWith(file(c.name)));
    EXPECT_EQ(reports[expected.size()].progress, 0.5f);
  }
}

TEST_F(ResultWriterTest, EightBitsTruncateAndSixteenBitsAreExact) {
  const auto image = fixture();
  ASSERT_TRUE(write(file("v.tif"), image, 48, 32));
  ASSERT_TRUE(write(file("v.tiff"), image, 48, 32));
  Loaded eight, sixteen;
  load(file("v.tif"), eight);
  load(file("v.tiff"), sixteen);
  ASSERT_NE(eight.bitmap, nullptr);
  ASSERT_NE(sixteen.bitmap, nullptr);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 48; ++x) {
      const unsigned short *p = &image[(static_cast<size_t>(y) * 48 + x) * 3];
      const BYTE *b = FreeImage_GetScanLine(eight.bitmap, 31 - y) + x * 3;
      ASSERT_EQ(b[FI_RGBA_RED], p[0] >> 8);
      ASSERT_EQ(b[FI_RGBA_GREEN], p[1] >> 8);
      ASSERT_EQ(b[FI_RGBA_BLUE], 0x01);  // 0x01FF truncated, not rounded
      const FIRGB16 *s = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(sixteen.bitmap, 31 - y)) + x;
      ASSERT_EQ(s->red, p[0]);
      ASSERT_EQ(s->green, p[1]);
      ASSERT_EQ(s->blue, p[2]);
    }
}

// A picture of camera size class, an odd width (scan lines padded, a
// partial block at each row end) and bitmaps beyond the sizes whose pages
// are handed back in parallel; a save is no computation to cancel, so the
// engine's cancel flag must not leave the bitmap unfilled.
TEST_F(ResultWriterTest, LargePicturesAreWrittenWholeEvenWithTheCancelFlagUp) {
  const int w = 2003, h = 1500;
  const auto image = fixture(w, h);
  for (int cancel : {0, 1}) {
    SCOPED_TRACE(cancel);
    MP_UI_SetAbort(cancel);
    const bool eightWritten = write(file("big.tif"), image, w, h);
    const bool sixteenWritten = write(file("big.tiff"), image, w, h);
    MP_UI_SetAbort(0);
    ASSERT_TRUE(eightWritten);
    ASSERT_TRUE(sixteenWritten);
    Loaded eight, sixteen;
    load(file("big.tif"), eight);
    load(file("big.tiff"), sixteen);
    ASSERT_NE(eight.bitmap, nullptr);
    ASSERT_NE(sixteen.bitmap, nullptr);
    std::vector<BYTE> expected(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
      const unsigned short *p = &image[static_cast<size_t>(y) * w * 3];
      for (int x = 0; x < w; ++x) {
        expected[3 * x + FI_RGBA_RED] = static_cast<BYTE>(p[3 * x] >> 8);
        expected[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(p[3 * x + 1] >> 8);
        expected[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>(p[3 * x + 2] >> 8);
      }
      ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(eight.bitmap, h - 1 - y), expected.data(), expected.size()), 0)
          << "row " << y;
      ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(sixteen.bitmap, h - 1 - y), p, static_cast<size_t>(w) * 6), 0)
          << "row " << y;
    }
  }
}

TEST_F(ResultWriterTest, SaveFlagsFollowTheOptions) {
  const int tiff[] = {0x0800, 0x0100, 0x0200, 0x4000, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ResultTiffFlags(i), tiff[i]) << i;
  const int png[] = {0x0100, 1, 6, 9, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ResultPngFlags(i, false), png[i]) << i;
    EXPECT_EQ(ResultPngFlags(i, true), png[i] | 0x0200) << i;
  }
  SResultWriteOptions options;
  options.jpegQuality = 80;
  EXPECT_EQ(ResultJpegFlags(98, options), 98);
  EXPECT_EQ(ResultJpegFlags(100, options), 80);
  EXPECT_EQ(ResultJpegFlags(0, options), 80);
  options.jpegOptimize = options.jpegProgressive = true;
  EXPECT_EQ(ResultJpegFlags(50, options), 50 | 0x20000 | 0x2000);
  options.webpQuality = 60;
  EXPECT_EQ(ResultWebpFlags(options), 60);
  options.webpLossless = true;
  EXPECT_EQ(ResultWebpFlags(options), 0x0100);
}

TEST_F(ResultWriterTest, PreviewRunsWriteEightBitPngUncompressedAndNotInterlaced) {
  // The interlace method is byte 28 of a PNG file (the last field of IHDR).
  auto interlaced = [](const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = f.read(29);
    return head.size() == 29 ? int(head[28]) : -1;
  };
  const std::vector<unsigned short> image = fixture();
  SResultWriteOptions options;
  options.pngCompression = 3;
  options.pngInterlace = true;
  ASSERT_TRUE(write(file("normal.pn8"), image, 48, 32, options));
  EXPECT_EQ(interlaced(file("normal.png")), 1);
  MP_UI_SetThumbnailRun(1);
  const bool written = write(file("browser.pn8"), image, 48, 32, options) && write(file("deep.png"), image, 48, 32, options);
  MP_UI_SetThumbnailRun(0);
  ASSERT_TRUE(written);
  EXPECT_EQ(interlaced(file("browser.png")), 0);
  // Only 8-bit files follow the preview rule.
  EXPECT_EQ(interlaced(file("deep.png")), 1);
}

TEST_F(ResultWriterTest, TheJpegQualityReachesTheFile) {
  // A noisy picture: a lower quality gives a clearly smaller file.
  std::vector<unsigned short> noise(static_cast<size_t>(128) * 128 * 3);
  unsigned seed = 1;
  for (auto &v : noise) v = static_cast<unsigned short>((seed = seed * 1103515245u + 12345u) >> 8);
  SResultWriteOptions options;
  options.jpegQuality = 95;
  ASSERT_TRUE(write(file("q95.jpg"), noise, 128, 128, options));
  options.jpegQuality = 20;
  ASSERT_TRUE(write(file("q20.jpg"), noise, 128, 128, options));
  EXPECT_LT(QFileInfo(file("q20.jpg")).size() * 2, QFileInfo(file("q95.jpg")).size());
}

TEST_F(ResultWriterTest, MetadataResolutionAndThumbnailByFormat) {
  struct Case {
    const char *name;
    const char *onDisk;
    bool metadata;
    bool thumbnail;
  } cases[] = {
      {"m.tif", "m.tif", true, true},   {"m.jpg", "m.jpg", true, true},    {"m.tiff", "m.tiff", true, true},
      {"m.png", "m.png", true, false},  {"n.tif32", "n.tif", true, false}, {"m.hdr", "m.hdr", false, false},
      {"m.exr", "m.exr", false, false}, {"m.pfm", "m.pfm", false, false},
  };
  const QString masterPath = master(72);
  const auto image = fixture(200, 120);
  SResultWriteOptions options;
  options.masterDpi = 72;
  MP_UI_SetLogOutput(1);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(write(file(c.name), image, 200, 120, options, masterPath));
    const std::string log = ::testing::internal::GetCapturedStdout();
    // The master is opened only for the formats that keep its metadata.
    EXPECT_EQ(log.find("Load Master to CloneMetaData") != std::string::npos, c.metadata);
    Loaded loaded;
    load(file(c.onDisk), loaded);
    ASSERT_NE(loaded.bitmap, nullptr);
    // PNG keeps dots per metre as they are; TIFF and JPEG store dots per inch.
    if (c.metadata && loaded.format == FIF_PNG) {
      EXPECT_EQ(FreeImage_GetDotsPerMeterX(loaded.bitmap), 2834u);
      EXPECT_EQ(FreeImage_GetDotsPerMeterY(loaded.bitmap), 2834u);
    } else if (c.metadata) {
      EXPECT_EQ(std::lround(FreeImage_GetDotsPerMeterX(loaded.bitmap) * 0.0254), 72);
    }
    if (loaded.format == FIF_JPEG || loaded.format == FIF_TIFF) {
      EXPECT_TRUE(hasIptc(loaded.bitmap, "OriginatingProgram"));
      EXPECT_TRUE(hasIptc(loaded.bitmap, "ProgramVersion"));
      EXPECT_TRUE(hasIptc(loaded.bitmap, "By-line"));
    }
    if (!c.metadata) {
      EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, loaded.bitmap), 0u);
    }
    if (loaded.format == FIF_TIFF || loaded.format == FIF_JPEG) {
      FIBITMAP *thumbnail = FreeImage_GetThumbnail(loaded.bitmap);
      EXPECT_EQ(thumbnail != nullptr, c.thumbnail);
      if (thumbnail != nullptr) {
        EXPECT_EQ(FreeImage_GetWidth(thumbnail), 100u);
        EXPECT_EQ(FreeImage_GetHeight(thumbnail), 60u);
      }
    }
  }
  MP_UI_SetLogOutput(0);

  // 300 dpi, and a master exposure without a recorded resolution gives 300 dpi.
  for (int dpi : {300, 0, -5}) {
    options.masterDpi = dpi;
    ASSERT_TRUE(write(file("r.png"), image, 200, 120, options, masterPath));
    Loaded loaded;
    load(file("r.png"), loaded);
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(loaded.bitmap), 11811u) << dpi;
  }
}

TEST_F(ResultWriterTest, AMissingOrUnreadableMasterWritesWithoutMetadataAndWithoutMessage) {
  const auto image = fixture();
  QFile junk(file("junk.tif"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not an image at all");
  junk.close();
  for (const QString &m : {file("none.tif"), file("junk.tif"), dir.path()}) {
    SCOPED_TRACE(m.toStdString());
    reports.clear();
    ASSERT_TRUE(write(file("x.tif"), image, 48, 32, {}, m));
    for (const Report &r : reports) EXPECT_NE(r.type, 2);
    Loaded loaded;
    load(file("x.tif"), loaded);
    EXPECT_FALSE(hasIptc(loaded.bitmap, "OriginatingProgram"));
  }
}

TEST_F(ResultWriterTest, ErrorsAreReportedAndNothingIsWritten) {
  const auto image = fixture();
  // Unknown extension.
  EXPECT_FALSE(write(file("x.bmp"), image, 48, 32));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].type, 2);
  EXPECT_TRUE(reports[0].text.contains(file("x.bmp")));
  EXPECT_FALSE(QFileInfo::exists(file("x.bmp")));

  // A folder that does not exist: the path with its pseudo-extension.
  reports.clear();
  const QString missing = file("nowhere/y.tif32");
  EXPECT_FALSE(write(missing, image, 48, 32));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().text, QStringLiteral("Dateifehler: ") + missing +
                                     QStringLiteral(" konnte nicht erstellt werden: der Ordner existiert nicht"));
  EXPECT_EQ(reports.back().type, 2);

  // A bitmap that cannot be had: 2^20 x 2^20 pixels are refused before
  // anything is read from the (small) image.
  reports.clear();
  EXPECT_FALSE(write(file("huge.tiff"), image, 1 << 20, 1 << 20));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].text, QStringLiteral("Nicht genug Arbeitsspeicher zum Speichern verfügbar."));
  EXPECT_EQ(reports[0].type, 2);
  EXPECT_FALSE(QFileInfo::exists(file("huge.tiff")));
}

// A folder of its own for a bad-input case: read-only or nearly full. As
// root a tmpfs is mounted there (read-only, or of a few pages); without
// the right to mount, a read-only folder is made by its mode and a full disk
// by a file size limit of the process (its signal ignored), which the
// system answers like a full disk: the write is refused.
class FailingFolder {
 public:
  enum Kind { kReadOnly, kFull };
  FailingFolder(const QString &path, Kind kind) : m_path(path) {
    QDir().mkpath(path);
    const QByteArray name = QFile::encodeName(path);
    const char *options = kind == kReadOnly ? "size=64k" : "size=64k,nr_inodes=64";
    if (::geteuid() == 0 &&
        ::mount("tmpfs", name.constData(), "tmpfs", kind == kReadOnly ? MS_RDONLY : 0, options) == 0) {
      m_mounted = true;
      m_how = kind == kReadOnly ? "read-only tmpfs" : "64 KB tmpfs";
      return;
    }
    if (kind == kReadOnly) {
      ::chmod(name.constData(), 0555);
      m_how = "folder mode 0555";
    } else {
      ::getrlimit(RLIMIT_FSIZE, &m_limit);
      m_oldSignal = ::signal(SIGXFSZ, SIG_IGN);
      rlimit small = m_limit;
      small.rlim_cur = 64 * 1024;
      ::setrlimit(RLIMIT_FSIZE, &small);
      m_limited = true;
      m_how = "file size limit of 64 KB";
    }
  }
  ~FailingFolder() {
    const QByteArray name = QFile::encodeName(m_path);
    if (m_mounted) ::umount(name.constData());
    ::chmod(name.constData(), 0755);
    if (m_limited) {
      ::setrlimit(RLIMIT_FSIZE, &m_limit);
      ::signal(SIGXFSZ, m_oldSignal);
    }
  }
  // Whether the folder really refuses what it should (root ignores modes).
  bool refuses() const {
    if (m_mounted || m_limited) return true;
    return ::access(QFile::encodeName(m_path).constData(), W_OK) != 0;
  }
  const char *how() const { return m_how; }
  QStringList entries() const { return QDir(m_path).entryList(QDir::Files | QDir::Hidden | QDir::System); }

 private:
  QString m_path;
  bool m_mounted = false;
  bool m_limited = false;
  rlimit m_limit{};
  sighandler_t m_oldSignal = SIG_DFL;
  const char *m_how = "";
};

// Bad targets: a read-only folder, a full disk and a folder with a name
// beyond ASCII that does not exist. Each write fails with a message that
// names the path and the cause, leaves no file (not even a temporary one)
// and leaves the picture untouched for a save elsewhere.
TEST_F(ResultWriterTest, AFailedWriteNamesItsCauseAndLeavesNoFile) {
  const int w = 1200, h = 800;  // 5.8 MB as a 16-bit TIFF: far above 64 KB
  auto image = fixture(w, h);
  const std::vector<unsigned short> before = image;
  struct Case {
    const char *name;
    const char *folder;
    int kind;  // FailingFolder::Kind, -1: a missing folder
    const char *file;
    QString cause;
  };
  const Case cases[] = {
      {"read-only folder", "readonly", FailingFolder::kReadOnly, "result.tiff", QString()},
      {"full disk", "full", FailingFolder::kFull, "result.tiff", QString()},
      {"full disk, JPEG", "full", FailingFolder::kFull, "result.jpg", QString()},
      {"missing folder beyond ASCII", "Ördner 東京", -1, "Ergebnis ß.exr",
       QStringLiteral("der Ordner existiert nicht")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = file(QString::fromUtf8(c.folder));
    std::unique_ptr<FailingFolder> failing;
    if (c.kind >= 0) {
      failing = std::make_unique<FailingFolder>(folder, static_cast<FailingFolder::Kind>(c.kind));
      if (!failing->refuses()) {
        std::printf("[ SKIPPED  ] %s: this user may write everywhere and may not mount\n", c.name);
        continue;
      }
      std::printf("(%s through a %s)\n", c.name, failing->how());
    }
    const QString path = folder + QLatin1Char('/') + QString::fromUtf8(c.file);
    reports.clear();
    EXPECT_FALSE(write(path, image, w, h));
    ASSERT_FALSE(reports.empty());
    const QString message = reports.back().text;
    EXPECT_EQ(reports.back().type, 2);
    const QString start = QStringLiteral("Dateifehler: ") + path + QStringLiteral(" konnte nicht erstellt werden: ");
    EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
    const QString cause = message.mid(start.size());
    EXPECT_FALSE(cause.trimmed().isEmpty()) << "the cause is named";
    if (!c.cause.isEmpty()) { EXPECT_EQ(cause, c.cause); }
    if (failing) {
      EXPECT_TRUE(failing->entries().isEmpty()) << failing->entries().join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(image, before) << "the picture stays as it was";
  }
  // The same picture saves elsewhere.
  reports.clear();
  ASSERT_TRUE(write(file("elsewhere.tiff"), image, w, h));
  Loaded loaded;
  load(file("elsewhere.tiff"), loaded);
  ASSERT_NE(loaded.bitmap, nullptr);
  EXPECT_EQ(static_cast<int>(FreeImage_GetWidth(loaded.bitmap)), w);
}

// FreeImage's own reason reaches the message when its plug-in refuses the
// picture (a JPEG larger than the format allows).
TEST_F(ResultWriterTest, AnEncoderRefusalNamesFreeImagesReason) {
  const int w = 70000, h = 1;  // JPEG sides end at 65,500
  const auto image = fixture(w, h);
  EXPECT_FALSE(write(file("wide.jpg"), image, w, h));
  ASSERT_FALSE(reports.empty());
  const QString message = reports.back().text;
  EXPECT_TRUE(message.contains(QStringLiteral("FreeImage: "))) << message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(file("wide.jpg")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// A camera's 12 megapixels in every format of the save dialog's list: each
// file reads back with FreeImage at the picture's size and depth.
TEST_F(ResultWriterTest, EveryFormatOfTheSaveListAtTwelveMegapixels) {
  const int w = 4240, h = 2832;
  const auto image = fixture(w, h);
  struct Format {
    const char *typed;
    const char *onDisk;
    FREE_IMAGE_TYPE type;
    unsigned bits;
  };
  const Format formats[] = {
      {"tif", "tif", FIT_BITMAP, 24},  {"jpg", "jpg", FIT_BITMAP, 24}, {"webp", "webp", FIT_BITMAP, 24},
      {"tiff", "tiff", FIT_RGB16, 48}, {"png", "png", FIT_RGB16, 48}, {"ppm", "ppm", FIT_RGB16, 48},
      {"jp2", "jp2", FIT_RGB16, 48},   {"hdr", "hdr", FIT_RGBF, 96},  {"exr", "exr", FIT_RGBF, 96},
      {"tif32", "tif", FIT_RGBF, 96},  {"pfm", "pfm", FIT_RGBF, 96},
  };
  for (const Format &f : formats) {
    SCOPED_TRACE(f.typed);
    reports.clear();
    ASSERT_TRUE(write(file(QStringLiteral("twelve.") + QLatin1String(f.typed)), image, w, h));
    EXPECT_EQ(reports.back().text, QStringLiteral("Speichern erfolgreich"));
    Loaded loaded;
    load(file(QStringLiteral("twelve.") + QLatin1String(f.onDisk)), loaded);
    ASSERT_NE(loaded.bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(loaded.bitmap), f.type);
    EXPECT_EQ(FreeImage_GetBPP(loaded.bitmap), f.bits);
    EXPECT_EQ(static_cast<int>(FreeImage_GetWidth(loaded.bitmap)), w);
    EXPECT_EQ(static_cast<int>(FreeImage_GetHeight(loaded.bitmap)), h);
    QFile::remove(file(QStringLiteral("twelve.") + QLatin1String(f.onDisk)));
  }
}

TEST_F(ResultWriterTest, PseudoExtensionsAreReplacedOnlyAtTheEnd) {
  EXPECT_EQ(ResultPathOnDisk(QStringLiteral("/a/set.tif32/x.tif32")), QStringLiteral("/a/set.tif32/x.tif"));
  EXPECT_EQ(ResultPathOnDisk(QStringLiteral("/a/b.PN8/x.Pn8")), QStringLiteral("/a/b.PN8/x.png"));
  EXPECT_EQ(ResultPathOnDisk(QStringLiteral("/a/x.tiff")), QStringLiteral("/a/x.tiff"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("set.tif32")));
  const auto image = fixture();
  ASSERT_TRUE(write(file("set.tif32/x.tif32"), image, 48, 32));
  EXPECT_TRUE(QFileInfo::exists(file("set.tif32/x.tif")));
}

TEST_F(ResultWriterTest, NonAsciiPathsAreWritten) {
  const auto image = fixture();
  const QString path = file(QStringLiteral("Ergebnis äöü ß 東京.jpg"));
  ASSERT_TRUE(write(path, image, 48, 32));
  Loaded loaded;
  load(path, loaded);
  EXPECT_NE(loaded.bitmap, nullptr);
}

TEST_F(ResultWriterTest, AnExistingFileIsReplacedWholeWithNormalPermissions) {
  const QString path = file("same.png");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old contents");
  old.close();
  const auto image = fixture();
  ASSERT_TRUE(write(path, image, 48, 32));
  Loaded loaded;
  load(path, loaded);
  EXPECT_NE(loaded.bitmap, nullptr);
  const QFileDevice::Permissions p = QFileInfo(path).permissions();
  EXPECT_TRUE(p & QFileDevice::ReadOwner);
  EXPECT_TRUE(p & QFileDevice::ReadOther);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A new result image is 0644 under the usual umask 022 (the temporary file it
// is written through is private while it is incomplete, the result is not).
TEST_F(ResultWriterTest, ANewResultIsReadableByOthersUnderTheUsualUmask) {
  const auto image = fixture();
  const mode_t previous = ::umask(022);
  bool written = true;
  for (const char *name : {"modes.tif", "modes.jpg", "modes.png"})
    written = write(file(QString::fromLatin1(name)), image, 48, 32) && written;
  ::umask(previous);
  ASSERT_TRUE(written);
  for (const char *name : {"modes.tif", "modes.jpg", "modes.png"}) {
    SCOPED_TRACE(name);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file(QString::fromLatin1(name))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
  }
}

TEST_F(ResultWriterTest, ThirtyTwoBitSourceFollowsCropAndPermission) {
  const auto image = fixture();
  std::vector<float> floats(static_cast<size_t>(48) * 32 * 3, 0.25f);
  int fused = 0;
  SResultWriteHooks h = hooks();
  h.fuseHdr = [&](FIBITMAP *bitmap, QString *) {
    ++fused;
    for (unsigned y = 0; y < FreeImage_GetHeight(bitmap); ++y) {
      auto *p = reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(bitmap, y));
      for (unsigned x = 0; x < FreeImage_GetWidth(bitmap); ++x) p[x] = {0.75f, 0.75f, 0.75f};
    }
    return true;
  };
  auto firstRed = [&](const QString &name) {
    Loaded loaded;
    load(file(name), loaded);
    return loaded.bitmap ? reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(loaded.bitmap, 31))->red : -1.0f;
  };
  SResultWriteRequest request;
  request.image = image.data();
  request.width = 48;
  request.height = 32;
  request.path = file("fusion.pfm");
  request.hdrSourceAllowed = true;
  ASSERT_TRUE(WriteResultImage(request, {}, h));
  EXPECT_EQ(fused, 1);
  EXPECT_FLOAT_EQ(firstRed("fusion.pfm"), 0.75f);

  // A crop description always widens the 16-bit image.
  SCropData crop;
  crop.bCropUsed = 1;
  request.crop = &crop;
  request.path = file("cropped.pfm");
  ASSERT_TRUE(WriteResultImage(request, {}, h));
  EXPECT_EQ(fused, 1);
  EXPECT_NEAR(firstRed("cropped.pfm"), std::pow(0xFF / 65535.0, MP_UI_GetGamma()), 1e-6);

  // Not allowed: widened as well.
  request.crop = nullptr;
  request.hdrSourceAllowed = false;
  request.path = file("widened.pfm");
  ASSERT_TRUE(WriteResultImage(request, {}, h));
  EXPECT_EQ(fused, 1);

  // A prepared float image wins over the fusion.
  request.hdrSourceAllowed = true;
  request.floatImage = floats.data();
  request.path = file("prepared.pfm");
  ASSERT_TRUE(WriteResultImage(request, {}, h));
  EXPECT_EQ(fused, 1);
  EXPECT_NEAR(firstRed("prepared.pfm"), std::pow(0.25, MP_UI_GetGamma()), 1e-6);
}

TEST_F(ResultWriterTest, WritesFromAWorkerThreadWithItsValueRecord) {
  const auto image = fixture();
  SResultWriteOptions options;
  options.tiffCompression = 3;
  options.masterDpi = 72;
  const QString masterPath = master(300);
  bool ok = false;
  std::vector<Report> seen;
  std::thread worker([&] {
    SResultWriteRequest request;
    request.path = file("batch.tif");
    request.image = image.data();
    request.width = 48;
    request.height = 32;
    request.masterPath = masterPath;
    SResultWriteHooks h;
    h.report = [&](const QString &text, int type, float p) { seen.push_back({text, type, p}); };
    ok = WriteResultImage(request, options, h);
  });
  worker.join();
  ASSERT_TRUE(ok);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().text, QStringLiteral("Speichern erfolgreich"));
  Loaded loaded;
  load(file("batch.tif"), loaded);
  ASSERT_NE(loaded.bitmap, nullptr);
  EXPECT_EQ(std::lround(FreeImage_GetDotsPerMeterX(loaded.bitmap) * 0.0254), 72);
  // The compression of the record reached the file: LZW is far below the
  // uncompressed size of the same picture.
  SResultWriteOptions none;
  ASSERT_TRUE(write(file("plain.tif"), image, 48, 32, none));
  EXPECT_LT(QFileInfo(file("batch.tif")).size() * 2, QFileInfo(file("plain.tif")).size());
}

}  // namespace

namespace {

TEST(FloatFusionReferenceTest, MasterThenLastDarkThenMiddle) {
  CExposure a, b, c, d;
  QList<CExposure *> list{&a, &b, &c, &d};
  a.AvgLuminance = 0.2f;
  b.AvgLuminance = 0.4f;
  c.AvgLuminance = 0.6f;
  d.AvgLuminance = 0.8f;
  c.Master = true;
  EXPECT_EQ(FloatFusionReference(list), 2);
  c.Master = false;
  EXPECT_EQ(FloatFusionReference(list), 1);  // the last one below 0.5
  a.AvgLuminance = b.AvgLuminance = 0.5f;  // every one at 0.5 or above
  EXPECT_EQ(FloatFusionReference(list), 2);  // 4 / 2
  list.removeLast();
  EXPECT_EQ(FloatFusionReference(list), 1);  // 3 / 2
  EXPECT_EQ(FloatFusionReference({}), -1);
}

}  // namespace

// Saved over an existing file on a full disk, every format fails with the
// system's reason and leaves the earlier file byte for byte (a JPEG saved
// this way used to report success and leave 0 bytes).
TEST_F(ResultWriterTest, AFullDiskKeepsTheEarlierResult) {
  TestSupport::FullDisk disk(1024);
  LMV_NEED_FULL_DISK(disk);
  const int w = 600, h = 400;
  const auto image = fixture(w, h);
  for (const char *name : {"earlier.jpg", "earlier.tiff", "earlier.png"}) {
    SCOPED_TRACE(name);
    const QByteArray previous = TestSupport::PreviousBytes(300 * 1024, name[8]);
    ASSERT_TRUE(disk.put(QString::fromLatin1(name), previous));
    disk.fill();
    reports.clear();
    EXPECT_FALSE(write(disk.path(QString::fromLatin1(name)), image, w, h));
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().text.contains(QStringLiteral("No space left on device"))) << reports.back().text.toStdString();
    QFile kept(disk.path(QString::fromLatin1(name)));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), previous);
    EXPECT_EQ(disk.files(), QStringList{QString::fromLatin1(name)});
    disk.release();
    QFile::remove(disk.path(QString::fromLatin1(name)));
  }
}

// A disk that fills up part way through the file, with a little or a lot
// of room left at the start: TIFF and EXR results are refused with the
// system's cause. (Qt reports a write the system took only in part as
// "Unknown error"; 37 of 38 such refusals said only that.)
TEST_F(ResultWriterTest, ADiskThatFillsUpDuringTheWriteNamesTheCause) {
  TestSupport::FullDisk disk(1024);
  LMV_NEED_FULL_DISK(disk);
  const int w = 600, h = 400;
  // Noise, so that no compression makes the file fit.
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  std::uint32_t state = 12345;
  for (unsigned short &v : image) {
    state = state * 1664525u + 1013904223u;
    v = static_cast<unsigned short>(state >> 16);
  }
  for (const char *name : {"filling.tif", "filling.tiff", "filling.tif32", "filling.exr"}) {
    for (const qint64 leave : {qint64(4) << 10, qint64(64) << 10, qint64(400) << 10}) {
      SCOPED_TRACE(std::string(name) + " with " + std::to_string(leave) + " bytes left");
      disk.fill(leave);
      reports.clear();
      EXPECT_FALSE(write(disk.path(QString::fromLatin1(name)), image, w, h));
      ASSERT_FALSE(reports.empty());
      EXPECT_TRUE(reports.back().text.contains(QStringLiteral("No space left on device")))
          << reports.back().text.toStdString();
      EXPECT_TRUE(disk.files().isEmpty());
      disk.release();
    }
  }
}

namespace {

// The rows of a Portable Floatmap as the format defines them, read without
// FreeImage: "PF", width and height, the scale (negative: little-endian),
// then the rows from the bottom of the picture to its top.
struct FloatmapRows {
  int width = 0, height = 0;
  std::vector<std::vector<float>> rowsBottomUp;
};

bool ParseFloatmap(const QString &path, FloatmapRows &out) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  QList<QByteArray> fields;
  qsizetype at = 0;
  while (fields.size() < 4 && at < bytes.size()) {
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    const qsizetype start = at;
    while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    fields << bytes.mid(start, at - start);
  }
  ++at;  // the one white-space character before the data
  if (fields.size() != 4 || fields[0] != "PF" || fields[3].toDouble() >= 0.0) return false;
  out.width = fields[1].toInt();
  out.height = fields[2].toInt();
  const qsizetype rowBytes = static_cast<qsizetype>(out.width) * 3 * 4;
  if (bytes.size() - at != rowBytes * out.height) return false;
  for (int r = 0; r < out.height; ++r) {
    std::vector<float> row(static_cast<size_t>(out.width) * 3);
    std::memcpy(row.data(), bytes.constData() + at + r * rowBytes, static_cast<size_t>(rowBytes));
    out.rowsBottomUp.push_back(std::move(row));
  }
  return true;
}

}  // namespace

// Other programs read the saved floatmap with the picture's top row at the
// top: the file holds the bottom row first. The program reads it back the
// same way up.
TEST_F(ResultWriterTest, AFloatmapStoresItsRowsFromTheBottomUp) {
  const int w = 48, h = 32;
  const auto image = fixture(w, h);  // green grows from the top row down
  const QString path = file(QStringLiteral("upright.pfm"));
  ASSERT_TRUE(write(path, image, w, h));
  FloatmapRows rows;
  ASSERT_TRUE(ParseFloatmap(path, rows));
  ASSERT_EQ(rows.width, w);
  ASSERT_EQ(rows.height, h);
  // The first row of the file is the picture's bottom row, the last its top.
  for (int r = 1; r < h; ++r) EXPECT_LT(rows.rowsBottomUp[r][1], rows.rowsBottomUp[r - 1][1]) << "file row " << r;
  // Red grows from left to right in every row: no row is mirrored.
  EXPECT_LT(rows.rowsBottomUp[0][0], rows.rowsBottomUp[0][(w - 1) * 3]);

  // Read back through the program's loader, the top stays at the top.
  FIBITMAP *loaded = freeImageLoad(FIF_PFM, path, 0);
  ASSERT_NE(loaded, nullptr);
  const auto *top = reinterpret_cast<const float *>(FreeImage_GetScanLine(loaded, h - 1));
  const auto *bottom = reinterpret_cast<const float *>(FreeImage_GetScanLine(loaded, 0));
  EXPECT_EQ(top[1], rows.rowsBottomUp[h - 1][1]);
  EXPECT_EQ(bottom[1], rows.rowsBottomUp[0][1]);
  FreeImage_Unload(loaded);
}
