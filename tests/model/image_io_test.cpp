// Image file input: formats by content and name, loading with UTF-8 paths,
// refusal of what is not a regular file, EXIF orientation, and the loader
// threads' check-only and decoding modes.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

#include <cstdio>

#include "engine/core/thread_start.h"
#include "model/image_io.h"
#include "model/image_loader.h"
#include "tests/model/model_test_support.h"
#include "tests/support/fixtures/series_files.h"

namespace {

using ModelTest::ModelFixture;

// Colour of visual pixel (x, y), y counted from the top, of a 24-bit bitmap.
int pixelAt(FIBITMAP *bitmap, int x, int y) {
  const int h = static_cast<int>(FreeImage_GetHeight(bitmap));
  const BYTE *p = FreeImage_GetScanLine(bitmap, h - 1 - y) + x * 3;
  return (p[FI_RGBA_RED] << 16) | (p[FI_RGBA_GREEN] << 8) | p[FI_RGBA_BLUE];
}

void setPixel(FIBITMAP *bitmap, int x, int y, int rgb) {
  const int h = static_cast<int>(FreeImage_GetHeight(bitmap));
  BYTE *p = FreeImage_GetScanLine(bitmap, h - 1 - y) + x * 3;
  p[FI_RGBA_RED] = static_cast<BYTE>(rgb >> 16);
  p[FI_RGBA_GREEN] = static_cast<BYTE>(rgb >> 8);
  p[FI_RGBA_BLUE] = static_cast<BYTE>(rgb);
}

void tagOrientation(FIBITMAP *bitmap, WORD value) {
  FITAG *tag = FreeImage_CreateTag();
  FreeImage_SetTagKey(tag, "Orientation");
  FreeImage_SetTagID(tag, 0x0112);
  FreeImage_SetTagType(tag, FIDT_SHORT);
  FreeImage_SetTagCount(tag, 1);
  FreeImage_SetTagLength(tag, 2);
  FreeImage_SetTagValue(tag, &value);
  FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
  FreeImage_DeleteTag(tag);
}

class ImageIoTest : public ModelFixture {
 protected:
  QString file(const QString &name) const { return QDir(dir.path()).filePath(name); }
  QTemporaryDir dir{QDir::home().filePath(QStringLiteral("io-XXXXXX"))};
};

TEST_F(ImageIoTest, EveryExifOrientationIsTurnedUprightExactlyOnce) {
  // Stored picture 3 x 2 with distinct pixels; where stored pixel (c, r)
  // must appear in the upright picture, for each orientation.
  struct Case {
    int orientation;
    int uprightWidth;
    int (*x)(int c, int r);
    int (*y)(int c, int r);
  };
  const int W = 3, H = 2;
  const Case cases[] = {
      {1, W, [](int c, int) { return c; }, [](int, int r) { return r; }},
      {2, W, [](int c, int) { return W - 1 - c; }, [](int, int r) { return r; }},
      {3, W, [](int c, int) { return W - 1 - c; }, [](int, int r) { return H - 1 - r; }},
      {4, W, [](int c, int) { return c; }, [](int, int r) { return H - 1 - r; }},
      {5, H, [](int, int r) { return r; }, [](int c, int) { return c; }},
      {6, H, [](int, int r) { return H - 1 - r; }, [](int c, int) { return c; }},
      {7, H, [](int, int r) { return H - 1 - r; }, [](int c, int) { return W - 1 - c; }},
      {8, H, [](int, int r) { return r; }, [](int c, int) { return W - 1 - c; }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.orientation);
    FIBITMAP *bitmap = FreeImage_Allocate(W, H, 24);
    for (int r = 0; r < H; ++r)
      for (int c = 0; c < W; ++c) setPixel(bitmap, c, r, 0x101010 * (r * W + c + 1));
    tagOrientation(bitmap, static_cast<WORD>(k.orientation));
    FIBITMAP *turned = applyExifOrientation(bitmap, true);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(static_cast<int>(FreeImage_GetWidth(turned)), k.uprightWidth);
    for (int r = 0; r < H; ++r)
      for (int c = 0; c < W; ++c) EXPECT_EQ(pixelAt(turned, k.x(c, r), k.y(c, r)), 0x101010 * (r * W + c + 1));
    // The tag now says upright, so a second application changes nothing.
    EXPECT_EQ(exifOrientation(turned), 1);
    EXPECT_EQ(applyExifOrientation(turned, true), turned);
    FreeImage_Unload(turned);
  }
}

TEST_F(ImageIoTest, WithoutAutomaticRotationOrTagTheBitmapIsKept) {
  FIBITMAP *bitmap = FreeImage_Allocate(3, 2, 24);
  EXPECT_EQ(applyExifOrientation(bitmap, true), bitmap);  // no tag
  tagOrientation(bitmap, 6);
  EXPECT_EQ(applyExifOrientation(bitmap, false), bitmap);
  EXPECT_EQ(exifOrientation(bitmap), 6);
  LoadingOptions options;
  options.OrientationCheckBox = false;
  {
    const LoadingOptionsScope scope(options);
    EXPECT_EQ(applyExifOrientation(bitmap), bitmap);
  }
  EXPECT_EQ(applyExifOrientation(nullptr, true), nullptr);
  FreeImage_Unload(bitmap);
}

TEST_F(ImageIoTest, JpegWithOrientationSixLoadsTurnedOnceByTheLoader) {
  const QString path = file(QStringLiteral("turned.jpg"));
  ASSERT_TRUE(TestSupport::WriteOrientedJpeg(path, 64, 48, 6));
  for (const bool rotate : {false, true}) {
    SCOPED_TRACE(rotate);
    LoadingOptions options;
    options.OrientationCheckBox = rotate;
    CImageLoader loader(options);
    loader.AddFile(path, true);
    loader.Run();
    ASSERT_EQ(loader.Results.size(), 1);
    FIBITMAP *bitmap = loader.Results.first();
    ASSERT_NE(bitmap, nullptr);
    if (!rotate) {
      EXPECT_EQ(FreeImage_GetWidth(bitmap), 64u);
      EXPECT_EQ(exifOrientation(bitmap), 6);
    } else {
      // Turned 90 degrees clockwise, once: the stored top-left red quadrant
      // is now at the top right, the stored bottom-left blue at the top left.
      ASSERT_EQ(FreeImage_GetWidth(bitmap), 48u);
      ASSERT_EQ(FreeImage_GetHeight(bitmap), 64u);
      const auto near = [](int rgb, int expected) {
        for (int s = 0; s < 24; s += 8)
          if (std::abs(((rgb >> s) & 0xFF) - ((expected >> s) & 0xFF)) > 40) return false;
        return true;
      };
      EXPECT_TRUE(near(pixelAt(bitmap, 36, 16), 0xFF0000)) << std::hex << pixelAt(bitmap, 36, 16);
      EXPECT_TRUE(near(pixelAt(bitmap, 12, 16), 0x0000FF)) << std::hex << pixelAt(bitmap, 12, 16);
      EXPECT_TRUE(near(pixelAt(bitmap, 36, 48), 0x00FF00)) << std::hex << pixelAt(bitmap, 36, 48);
      EXPECT_EQ(exifOrientation(bitmap), 1);
    }
    FreeImage_Unload(bitmap);
  }
}

TEST_F(ImageIoTest, FormatsByContentAndNameAndUtf8Paths) {
  const QString path = file(QStringLiteral("Bilder äöü ß/grau bild.png"));
  QDir().mkpath(QFileInfo(path).path());
  ASSERT_TRUE(TestSupport::WriteGreyPng(path, 20, 10, 77));
  EXPECT_EQ(freeImageGetFileType(path), FIF_PNG);
  EXPECT_EQ(freeImageGetFileTypeFromName(path), FIF_PNG);
  EXPECT_EQ(freeImageGetFileTypeFromName(QStringLiteral("x.tif")), FIF_TIFF);
  EXPECT_EQ(freeImageGetFileTypeFromName(QStringLiteral("x.nothing")), -1);
  FIBITMAP *bitmap = freeImageLoad(FIF_PNG, path, 0);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(bitmap), 20u);
  FreeImage_Unload(bitmap);
  // Header only.
  FIBITMAP *header = freeImageLoad(FIF_PNG, path, FIF_LOAD_NOPIXELS);
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(FreeImage_HasPixels(header));
  EXPECT_EQ(FreeImage_GetHeight(header), 10u);
  FreeImage_Unload(header);
}

TEST_F(ImageIoTest, WhatIsNoRegularReadableImageGivesNoBitmap) {
  const QString empty = file(QStringLiteral("empty.jpg"));
  QFile(empty).open(QIODevice::WriteOnly);
  const QString folder = file(QStringLiteral("folder.png"));
  QDir().mkpath(folder);
  const QString fifo = file(QStringLiteral("pipe.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString truncated = file(QStringLiteral("cut.jpg"));
  {
    ASSERT_TRUE(TestSupport::WriteOrientedJpeg(truncated, 64, 48, 1));
    QFile f(truncated);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() / 3));
  }
  for (const QString &path : {empty, folder, fifo, file(QStringLiteral("missing.png"))}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(freeImageGetFileType(path), -1);
    EXPECT_EQ(freeImageLoad(FIF_PNG, path, 0), nullptr);  // never blocks on the pipe
  }
  EXPECT_EQ(freeImageLoad(-1, truncated, 0), nullptr);
  EXPECT_EQ(freeImageLoad(9999, truncated, 0), nullptr);
  // A truncated JPEG decodes to whatever FreeImage makes of it, or nothing.
  if (FIBITMAP *partial = freeImageLoad(FIF_JPEG, truncated, JPEG_ACCURATE)) FreeImage_Unload(partial);
}

TEST_F(ImageIoTest, FilesWhoseThreadCannotBeStartedAreLoadedOnTheCallingThread) {
  QStringList paths;
  for (int k = 0; k < 4; ++k) {
    paths << file(QStringLiteral("grey%1.png").arg(k));
    ASSERT_TRUE(TestSupport::WriteGreyPng(paths.last(), 9, 7, 40 * k + 10));
  }
  // The same files with every thread, with one thread granted and with none.
  std::vector<std::vector<unsigned char>> loads[3];
  for (const int granted : {-1, 1, 0}) {
    SCOPED_TRACE(granted);
    CImageLoader loader;
    for (const QString &path : paths) loader.AddFile(path, true);
    MP_ArmThreadStartFailure(granted);
    loader.Run();
    MP_ArmThreadStartFailure(-1);
    ASSERT_EQ(loader.Results.size(), 4);
    for (FIBITMAP *bitmap : loader.Results) {
      ASSERT_NE(bitmap, nullptr);
      const unsigned pitch = FreeImage_GetPitch(bitmap), height = FreeImage_GetHeight(bitmap);
      const unsigned char *bits = FreeImage_GetBits(bitmap);
      loads[granted + 1].emplace_back(bits, bits + pitch * height);
      FreeImage_Unload(bitmap);
    }
  }
  EXPECT_EQ(loads[2], loads[0]);
  EXPECT_EQ(loads[1], loads[0]);
  EXPECT_NE(loads[0][0], loads[0][3]);
}

TEST_F(ImageIoTest, CheckOnlyModeMarksReadableImagesWithoutDecoding) {
  const QString image = file(QStringLiteral("a.png"));
  ASSERT_TRUE(TestSupport::WriteGreyPng(image, 8, 8, 1));
  const QString text = file(QStringLiteral("notes.txt"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  CImageLoader loader;
  loader.MaxThreads = 1;  // one thread per wave
  loader.AddFile(image, false);
  loader.AddFile(text, false);
  loader.AddFile(file(QStringLiteral("missing.png")), false);
  EXPECT_TRUE(loader.HasUnstartedThreads());
  loader.Run();
  EXPECT_FALSE(loader.HasUnstartedThreads());
  EXPECT_TRUE(loader.Threads.isEmpty());
  ASSERT_EQ(loader.Results.size(), 3);
  EXPECT_EQ(loader.Results[0], CLoadThread::kReadableMarker);
  EXPECT_EQ(loader.Results[1], nullptr);
  EXPECT_EQ(loader.Results[2], nullptr);
  EXPECT_EQ(loader.PreviewLuminances, (QList<float>{-1.0f, -1.0f, -1.0f}));
  const QStringList m = messages();
  EXPECT_TRUE(m.contains(QStringLiteral("1|0|Prüfe Datei: a.png"))) << m.join('\n').toStdString();
  EXPECT_TRUE(m.contains(QStringLiteral("1|2|notes.txt: Datei ist kein Bild"))) << m.join('\n').toStdString();
  // A file that is gone is named as such, not as a file of the wrong kind.
  EXPECT_TRUE(m.contains(QStringLiteral("1|2|missing.png: Datei nicht gefunden"))) << m.join('\n').toStdString();
}

// A file whose name is not valid UTF-8 ("bild\xff.png" from Latin-1 days)
// exists, but the program receives its name (from the command line) with
// U+FFFD in place of the byte: it is called unreadable, never missing.
TEST_F(ImageIoTest, ANameThatIsNotUtf8IsCalledUnreadableNotMissing) {
  const QByteArray raw = QFile::encodeName(dir.path()) + "/bild\xff.png";
  ASSERT_TRUE(TestSupport::WriteGreyPng(file(QStringLiteral("plain.png")), 40, 30, 90));
  ASSERT_EQ(::rename(QFile::encodeName(file(QStringLiteral("plain.png"))).constData(), raw.constData()), 0);
  // The name as the program's arguments give it.
  const QString path = QFile::decodeName(raw);
  ASSERT_TRUE(path.contains(QChar(QChar::ReplacementCharacter)));
  CImageLoader loader;
  loader.AddFile(path, true);
  loader.Run();
  ASSERT_EQ(loader.Results.size(), 1);
  EXPECT_EQ(loader.Results[0], nullptr);
  const QStringList m = messages();
  const QStringList unreadable = m.filter(QStringLiteral(": Dateiname nicht lesbar (kein gültiges UTF-8)"));
  ASSERT_EQ(unreadable.size(), 1) << m.join('\n').toStdString();
  EXPECT_TRUE(unreadable.first().startsWith(QStringLiteral("1|2|bild"))) << unreadable.first().toStdString();
  EXPECT_TRUE(m.filter(QStringLiteral("nicht gefunden")).isEmpty()) << m.join('\n').toStdString();
  // Qt's folder listing passes over such a name: the test removes it itself.
  EXPECT_EQ(::unlink(raw.constData()), 0);
}

}  // namespace
