// Sound small pictures whose directories also hold thousands of private tags
// naming the same bytes: every reader that keeps a tag's value (libtiff,
// FreeImage's metadata, exiv2, the EXIF view's tables) copied those bytes
// once per tag, so a TIFF of 1 MB took 4.3 GB and one of 4 MB crashed the
// program. What the tags claim together is now weighed before any reader
// sees them, and the file is refused with that sum; sound files with many
// or large tags still load and show their metadata whole.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "model/exposure.h"
#include "model/image_io.h"
#include "model/jpeg_metadata_check.h"
#include "model/raw_exif.h"
#include "model/tiff_header_check.h"
#include "tests/support/fixtures/shared_tag_files.h"

namespace {

long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The TestSupport::SharedTagTiff picture as a BigTIFF (8-byte counts and
// offsets, 20-byte entries).
QByteArray sharedBigTiff(int tags, int sharedBytes) {
  QByteArray b("II+\0\x08\0\0\0", 8);
  const auto put = [&b](quint64 v, int size) {
    for (int i = 0; i < size; ++i) b.append(static_cast<char>(v >> (8 * i)));
  };
  put(16, 8);
  const quint64 count = 9 + static_cast<quint64>(tags);
  const quint64 pixelsAt = 16 + 8 + 20 * count + 8, sharedAt = pixelsAt + 192;
  put(count, 8);
  const quint64 base[][4] = {{256, 4, 1, 16}, {257, 4, 1, 12}, {258, 3, 1, 8},       {259, 3, 1, 1},  {262, 3, 1, 1},
                             {273, 16, 1, pixelsAt}, {277, 3, 1, 1}, {278, 4, 1, 12}, {279, 4, 1, 192}};
  for (const auto &e : base) {
    put(e[0], 2);
    put(e[1], 2);
    put(e[2], 8);
    put(e[3], 8);
  }
  for (int i = 0; i < tags; ++i) {
    put(50000 + i, 2);
    put(1, 2);
    put(static_cast<quint64>(sharedBytes), 8);
    put(sharedAt, 8);
  }
  put(0, 8);
  for (int i = 0; i < 192; ++i) b.append(static_cast<char>(i));
  b.append(QByteArray(sharedBytes, '\0'));
  return b;
}

// A JPEG with a byte between its start marker and its first segment.
QByteArray junkAfterStart(const QByteArray &jpeg) { return jpeg.left(2) + QByteArray(1, '\0') + jpeg.mid(2); }

class SharedTags : public ::testing::Test {
 protected:
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
  }
  // The refusal of a load with `flags`; empty when the file loaded.
  static QString refusal(const QString &path, int flags) {
    QString why;
    FIBITMAP *bitmap = freeImageLoad(freeImageGetFileType(path, 0), path, flags, &why);
    if (bitmap) FreeImage_Unload(bitmap);
    return bitmap ? QString() : why;
  }
  QTemporaryDir dir;
};

const QString kShared = QStringLiteral("die Einträge verweisen vielfach auf dieselben Bytes");

// Each form is refused with the sum its entries claim, header only and
// whole, exiv2 is not handed it and the EXIF view stays empty, all without
// the memory the values would take (the four TIFFs took 1.2 to 7.8 GB, the
// Photoshop file 6.0 GB, the JPEG 0.8 GB).
TEST_F(SharedTags, EachFormIsRefusedWithTheSumItsEntriesClaim) {
  const QByteArray jpeg = readAll(QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/rgb8.jpg"));
  ASSERT_FALSE(jpeg.isEmpty());
  const struct {
    const char *name;
    QByteArray bytes;
    QString says;
  } cases[] = {
      {"t256.tif", TestSupport::SharedTagTiff(4000, 256 << 10),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 4009 Einträge belegen zusammen 1000 MB, die Datei "
                      "ist nur 303 KB groß: ")},
      {"t1m.tif", TestSupport::SharedTagTiff(4000, 1 << 20),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 4009 Einträge belegen zusammen 4000 MB, die Datei "
                      "ist nur 1071 KB groß: ")},
      {"t4m.tif", TestSupport::SharedTagTiff(4000, 4 << 20),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 4009 Einträge belegen zusammen 16000 MB, die "
                      "Datei ist nur 4143 KB groß: ")},
      {"t16m.tif", TestSupport::SharedTagTiff(100, 16 << 20),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 109 Einträge belegen zusammen 1600 MB, die Datei "
                      "ist nur 16 MB groß: ")},
      {"big.tif", sharedBigTiff(4000, 256 << 10),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 4009 Einträge belegen zusammen 1000 MB, die Datei "
                      "ist nur 334 KB groß: ")},
      // In the EXIF directory, which libtiff and FreeImage read as well.
      {"exif.tif", TestSupport::SharedTagTiff(4000, 256 << 10, 50000, true),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 4010 Einträge belegen zusammen 1000 MB, die Datei "
                      "ist nur 303 KB groß: ")},
      // In a camera's maker note, which exiv2 reads as a directory.
      {"note.tif", TestSupport::MakerNoteTiff(4000, 256 << 10),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 4012 Einträge belegen zusammen 1000 MB, die Datei "
                      "ist nur 303 KB groß: ")},
      // exiv2 reads a maker note of up to 256 entries: 250 of 4 MiB took it 2.1 GB.
      {"note4m.tif", TestSupport::MakerNoteTiff(250, 4 << 20),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 262 Einträge belegen zusammen 1004 MB, die Datei "
                      "ist nur 4099 KB groß: ")},
      // Notes in the layouts exiv2 reads where FreeImage reads none or
      // another directory: 250 tags of 4 MiB took the program 2.2 GB.
      {"olympus2.orf", TestSupport::MakerNoteLayoutTiff(TestSupport::NoteLayout::Olympus2, 250, 4 << 20),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 264 Einträge belegen zusammen 1004 MB, die Datei "
                      "ist nur 4099 KB groß: ")},
      {"nikon-moved.nef", TestSupport::MakerNoteLayoutTiff(TestSupport::NoteLayout::Nikon3Moved, 250, 4 << 20),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 264 Einträge belegen zusammen 1004 MB, die Datei "
                      "ist nur 4099 KB groß: ")},
      {"sony2.dng", TestSupport::MakerNoteLayoutTiff(TestSupport::NoteLayout::Sony2, 250, 4 << 20),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 264 Einträge belegen zusammen 1004 MB, die Datei "
                      "ist nur 4099 KB groß: ")},
      {"samsung2.tif", TestSupport::MakerNoteLayoutTiff(TestSupport::NoteLayout::Samsung2, 250, 4 << 20),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 264 Einträge belegen zusammen 1004 MB, die Datei "
                      "ist nur 4099 KB groß: ")},
      // The same as a camera's raw file, which is read by its content.
      {"note.nef", TestSupport::MakerNoteTiff(4000, 256 << 10),
       QStringLiteral(": TIFF-Dateikopf ist beschädigt (die Werte seiner 4012 Einträge belegen zusammen 1000 MB, die Datei "
                      "ist nur 303 KB groß: ")},
      {"p256.psd", TestSupport::SharedTagPsd(4000, 256 << 10),
       QStringLiteral(": Photoshop-Dateikopf ist beschädigt (die EXIF-Daten der Bildressource 1058 sind beschädigt: die "
                      "Werte der 4009 Einträge des EXIF-Blocks belegen zusammen 1000 MB, der Block ist nur 303 KB groß: ")},
      {"shared.jpg", TestSupport::SharedTagJpeg(jpeg, 2700, 32000),
       QStringLiteral(": EXIF- oder IPTC-Daten sind beschädigt (die Werte der 2700 Einträge des EXIF-Blocks belegen "
                      "zusammen 82 MB, der Block ist nur 62 KB groß: ")},
      // A byte before the EXIF segment, or a 0xFF 0x00 (no marker), which
      // libjpeg passes over.
      {"junk.jpg", junkAfterStart(TestSupport::SharedTagJpeg(jpeg, 2700, 32000)),
       QStringLiteral(": EXIF- oder IPTC-Daten sind beschädigt (die Werte der 2700 Einträge des EXIF-Blocks belegen "
                      "zusammen 82 MB, der Block ist nur 62 KB groß: ")},
      {"stuffed.jpg",
       junkAfterStart(TestSupport::SharedTagJpeg(jpeg, 2700, 32000)).replace(2, 1, QByteArray("\xFF\0", 2)),
       QStringLiteral(": EXIF- oder IPTC-Daten sind beschädigt (die Werte der 2700 Einträge des EXIF-Blocks belegen "
                      "zusammen 82 MB, der Block ist nur 62 KB groß: ")},
  };
  const long before = peakResidentKb();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = write(QString::fromLatin1(c.name), c.bytes);
    for (const int flags : {FIF_LOAD_NOPIXELS, 0})
      EXPECT_EQ(refusal(path, flags), QString::fromLatin1(c.name) + c.says + kShared + QStringLiteral(")"));
    EXPECT_TRUE(ReadExifWithExiv2(path).isEmpty());
    CExposure exposure;
    exposure.FilePath = path;
    exposure.LoadExif();
    EXPECT_TRUE(exposure.MetadataTables.isEmpty());
  }
  EXPECT_LT(peakResidentKb() - before, 100 * 1024);
}

// A JPEG's EXIF block whose maker note only exiv2 reads (or reads where
// FreeImage does not) is weighed with that note's values: 250 tags sharing
// 8,000 bytes of a 12 KB block passed before.
TEST_F(SharedTags, AnExifBlocksNoteIsWeighedWhereExiv2ReadsIt) {
  for (const auto layout : {TestSupport::NoteLayout::Olympus2, TestSupport::NoteLayout::Nikon3Moved,
                            TestSupport::NoteLayout::Sony2, TestSupport::NoteLayout::Samsung2}) {
    SCOPED_TRACE(static_cast<int>(layout));
    const QByteArray block = TestSupport::MakerNoteLayoutTiff(layout, 250, 8000);
    const QString damage = ExifBlockDamage(block);
    EXPECT_TRUE(damage.startsWith(QStringLiteral("die Werte der 264 Einträge des EXIF-Blocks belegen zusammen 1"))) << damage.toStdString();
    EXPECT_TRUE(damage.endsWith(kShared));
    // The same note with values of their own passes.
    EXPECT_EQ(ExifBlockDamage(TestSupport::MakerNoteLayoutTiff(layout, 20, 100, false)), QString());
  }
}

// A raw file of the TIFF-like forms some cameras write ("IIRO"), which
// FreeImage hands to its raw reader but exiv2 reads as a TIFF structure, is
// weighed with its maker note before exiv2 sees it.
TEST_F(SharedTags, ARawFilesMakerNoteIsWeighedBeforeExiv2ReadsIt) {
  QByteArray raw = TestSupport::MakerNoteTiff(250, 4 << 20);
  raw[2] = 'R';
  raw[3] = 'O';
  const QString path = write(QStringLiteral("note.orf"), raw);
  const long before = peakResidentKb();
  EXPECT_EQ(TiffFileTagVolumeDamage(path),
            QStringLiteral("die Werte seiner 262 Einträge belegen zusammen 1004 MB, die Datei ist nur 4099 KB groß: ") +
                kShared);
  EXPECT_TRUE(ReadExifWithExiv2(path).isEmpty());
  EXPECT_LT(peakResidentKb() - before, 100 * 1024);
}

// A camera raw file's preview JPEG is weighed wherever it stands in the
// file (which preview the raw decoder takes depends on the camera), also
// where the file is read in more than one block, with bytes before its EXIF
// segment and after anything that merely looks like one; a sound raw file
// with a camera's preview and its maker note loads and shows its EXIF.
TEST_F(SharedTags, ARawFilesPreviewJpegIsWeighedWhereverItStands) {
  const QByteArray jpeg = readAll(QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/rgb8.jpg"));
  const QByteArray shared = TestSupport::SharedTagJpeg(jpeg, 2700, 32000);
  const QString says = QStringLiteral("das Vorschaubild: die Werte der 2700 Einträge des EXIF-Blocks belegen zusammen "
                                      "82 MB, der Block ist nur 62 KB groß: ") + kShared;
  // Blocks of 8 MiB read 72 KiB before the last one's end.
  constexpr int kNext = (8 << 20) - (72 << 10);
  const auto at = [&shared](int offset) {
    QByteArray b(offset, '\0');
    // Something that looks like a preview before it: a start marker, a
    // segment, the signature without its marker.
    b.replace(0, 12, QByteArray("\xFF\xD8\xFF\xE1\x00\x04Exif\0\0\xFF\xE0", 12));
    return b + shared + QByteArray(64 << 10, '\x11');
  };
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"first.nef", TestSupport::RawWithPreview(shared)},
      {"behind.nef", TestSupport::RawWithPreview(shared, 3 << 20)},
      {"junk.nef", TestSupport::RawWithPreview(junkAfterStart(shared))},
      {"first-block", at(kNext - 40)},
      {"second-block", at(kNext + 40)},
      {"across-blocks", at((8 << 20) - 100)},
      {"last-block", at((16 << 20) - (144 << 10) + 8)},
  };
  const long before = peakResidentKb();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = write(QString::fromLatin1(c.name), c.bytes);
    EXPECT_EQ(EmbeddedJpegFileMetadataDamage(path), says);
    EXPECT_EQ(EmbeddedJpegMetadataDamage(c.bytes), says);
    if (!QString::fromLatin1(c.name).endsWith(QLatin1String(".nef"))) continue;
    ASSERT_EQ(freeImageGetFileType(path, 0), FIF_RAW);
    for (const int flags : {FIF_LOAD_NOPIXELS, RAW_PREVIEW, RAW_DEFAULT})
      EXPECT_EQ(refusal(path, flags),
                QString::fromLatin1(c.name) + QStringLiteral(": EXIF- oder IPTC-Daten sind beschädigt (") + says +
                    QStringLiteral(")"));
    // The raw file's own directory (its camera make), which exiv2 reads,
    // still shows; none of the preview's tags does.
    CExposure exposure;
    exposure.FilePath = path;
    exposure.LoadExif();
    EXPECT_TRUE(exposure.MetadataTables.value(FIMD_EXIF_MAIN).contains(QStringLiteral("Lumivane")));
    qsizetype shown = 0;
    for (const QString &table : exposure.MetadataTables) shown += table.size();
    EXPECT_LT(shown, 4096);
  }
  // The three loads of the first file took 180, 95 and 180 MB before.
  EXPECT_LT(peakResidentKb() - before, 60 * 1024);

  // Bytes that merely hold the markers (pseudo-random, with start markers
  // and EXIF signatures strewn in) and a sound raw file are no preview
  // damage; the camera's preview shows whole, its maker note too.
  QByteArray noise(4 << 20, Qt::Uninitialized);
  quint32 state = 12345;
  for (char &c : noise) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  for (int i = 0; i + 64 < noise.size(); i += 100003) {
    noise.replace(i, 6, QByteArray("\xFF\xD8\xFF\xE1\x00\x10", 6));
    noise.replace(i + 40, 16, QByteArray("\0\0\0\0Exif\0\0II*\0\x08\0", 16));
  }
  EXPECT_EQ(EmbeddedJpegFileMetadataDamage(write(QStringLiteral("noise"), noise)), QString());
  const QByteArray camera = readAll(QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/exif_makernote.jpg"));
  const QString sound = write(QStringLiteral("camera.nef"), TestSupport::RawWithPreview(camera));
  EXPECT_EQ(EmbeddedJpegFileMetadataDamage(sound), QString());
  for (const int flags : {FIF_LOAD_NOPIXELS, RAW_PREVIEW, RAW_DEFAULT}) EXPECT_EQ(refusal(sound, flags), QString());
  CExposure shown;
  shown.FilePath = sound;
  shown.LoadExif();
  ASSERT_TRUE(shown.MetadataTables.contains(FIMD_EXIF_MAIN));
  EXPECT_TRUE(shown.MetadataTables.value(FIMD_EXIF_MAIN).contains(QStringLiteral("Canon")));
  EXPECT_TRUE(shown.MetadataTables.contains(FIMD_EXIF_MAKERNOTE));
  for (const QString &table : shown.MetadataTables) EXPECT_FALSE(table.contains(QStringLiteral("nicht angezeigt")));
}

// A raw file found sound is not read again for the next load (its preview,
// its picture, its EXIF), but the same file changed is, even when its size
// and its modification time are set back to what they were.
TEST_F(SharedTags, ARawFileChangedAfterItWasFoundSoundIsWeighedAgain) {
  const QByteArray jpeg = readAll(QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/rgb8.jpg"));
  const QByteArray hostile = TestSupport::RawWithPreview(TestSupport::SharedTagJpeg(jpeg, 2700, 32000));
  // The sound file of the same size: its preview without the tags, zeros after it.
  QByteArray sound = TestSupport::RawWithPreview(jpeg);
  sound.append(QByteArray(hostile.size() - sound.size(), '\0'));
  const QString path = write(QStringLiteral("changed.nef"), sound);
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
  // Found sound once it has settled (two seconds after its last change).
  QThread::sleep(3);
  EXPECT_EQ(EmbeddedJpegFileMetadataDamage(path), QString());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_EQ(file.write(hostile), hostile.size());
  file.close();
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_TRUE(EmbeddedJpegFileMetadataDamage(path).startsWith(QStringLiteral("das Vorschaubild: die Werte der 2700")));
  EXPECT_TRUE(refusal(path, RAW_PREVIEW).contains(QStringLiteral("das Vorschaubild")));
}

// A WebP file's EXIF chunk, which FreeImage's WebP reader hands to its EXIF
// reader, is weighed as a JPEG's EXIF block, with or without the JPEG
// segment's signature in front.
TEST_F(SharedTags, AWebpExifChunkIsWeighedAsAJpegsBlock) {
  const auto webp = [](const QByteArray &exif) {
    QByteArray chunks = QByteArray("VP8L", 4);
    chunks.append(QByteArray("\x05\0\0\0\x2f\0\0\0\0\0", 10));  // a stand-in picture chunk, padded
    chunks.append("EXIF");
    for (int i = 0; i < 4; ++i) chunks.append(static_cast<char>(exif.size() >> (8 * i)));
    chunks.append(exif);
    if (exif.size() % 2 != 0) chunks.append('\0');
    QByteArray file("RIFF");
    for (int i = 0; i < 4; ++i) file.append(static_cast<char>((chunks.size() + 4) >> (8 * i)));
    return file + "WEBP" + chunks;
  };
  // The EXIF block of the JPEG made with shared tags: its APP1 data.
  const QByteArray jpeg = TestSupport::SharedTagJpeg(readAll(QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/rgb8.jpg")),
                                                     2700, 32000);
  const int length = (static_cast<unsigned char>(jpeg[4]) << 8 | static_cast<unsigned char>(jpeg[5])) - 2;
  const QByteArray block = jpeg.mid(6, length);
  ASSERT_TRUE(block.startsWith(QByteArray("Exif\0\0", 6)));
  const QString says = QStringLiteral("die Werte der 2700 Einträge des EXIF-Blocks belegen zusammen 82 MB, der Block ist "
                                      "nur 62 KB groß: ") + kShared;
  EXPECT_EQ(WebpFileExifDamage(write(QStringLiteral("signed.webp"), webp(block))), says);
  EXPECT_EQ(WebpFileExifDamage(write(QStringLiteral("bare.webp"), webp(block.mid(6)))), says);
  // A sound block passes: the camera JPEG's.
  const QByteArray camera = readAll(QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/exif_makernote.jpg"));
  const qsizetype app1 = camera.indexOf(QByteArray("\xFF\xE1", 2));
  ASSERT_GE(app1, 0);
  const int cameraLength = (static_cast<unsigned char>(camera[app1 + 2]) << 8 | static_cast<unsigned char>(camera[app1 + 3])) - 2;
  EXPECT_EQ(WebpFileExifDamage(write(QStringLiteral("camera.webp"), webp(camera.mid(app1 + 4, cameraLength)))), QString());
}

// The bound lies far above what sound files hold: 4,000 tags of their own
// 64 bytes, one tag of 8 MB (a layered picture's data), the camera JPEG of
// the corpus with its maker note, whose values stay whole in the EXIF view.
TEST_F(SharedTags, SoundFilesWithManyOrLargeTagsLoad) {
  // The BigTIFF form of a sound picture is read by the same walk.
  EXPECT_EQ(refusal(write(QStringLiteral("big.tif"), sharedBigTiff(1, 256 << 10)), 0), QString());
  const QString many = write(QStringLiteral("many.tif"), TestSupport::SharedTagTiff(4000, 64, 50000, false, false));
  EXPECT_EQ(TiffFileTagVolumeDamage(many), QString());
  EXPECT_EQ(refusal(many, 0), QString());
  const QString large = write(QStringLiteral("large.tif"), TestSupport::SharedTagTiff(1, 8 << 20));
  EXPECT_EQ(refusal(large, 0), QString());

  // A camera's TIFF with a maker note of 200 tags of their own 256 bytes:
  // its note is counted once as the EXIF value and once through its
  // entries; exiv2 reads the file and the EXIF view shows it whole.
  const QString noted = write(QStringLiteral("noted.tif"), TestSupport::MakerNoteTiff(200, 256, false));
  EXPECT_EQ(TiffFileTagVolumeDamage(noted), QString());
  EXPECT_EQ(refusal(noted, 0), QString());
  bool make = false;
  for (const SExifEntry &entry : ReadExifWithExiv2(noted)) make |= entry.value == QStringLiteral("Canon");
  EXPECT_TRUE(make);
  CExposure notedShown;
  notedShown.FilePath = noted;
  notedShown.LoadExif();
  ASSERT_TRUE(notedShown.MetadataTables.contains(FIMD_EXIF_MAIN));
  EXPECT_TRUE(notedShown.MetadataTables.value(FIMD_EXIF_MAIN).contains(QStringLiteral("Canon")));
  for (const QString &table : notedShown.MetadataTables)
    EXPECT_FALSE(table.contains(QStringLiteral("nicht angezeigt")));

  // Cameras' files with their notes in the layouts only exiv2 reads, 200
  // tags of their own 256 bytes: they load, exiv2 reads them, the EXIF view
  // shows them whole.
  for (const auto layout : {TestSupport::NoteLayout::Olympus2, TestSupport::NoteLayout::Nikon3Moved,
                            TestSupport::NoteLayout::Sony2, TestSupport::NoteLayout::Samsung2}) {
    SCOPED_TRACE(static_cast<int>(layout));
    const QString path = write(QStringLiteral("layout.nef"), TestSupport::MakerNoteLayoutTiff(layout, 200, 256, false));
    EXPECT_EQ(TiffFileTagVolumeDamage(path), QString());
    EXPECT_EQ(refusal(path, 0), QString());
    bool exposure = false;
    for (const SExifEntry &entry : ReadExifWithExiv2(path)) exposure |= entry.value == QStringLiteral("1/100 sec");
    EXPECT_TRUE(exposure);
    CExposure layoutShown;
    layoutShown.FilePath = path;
    layoutShown.LoadExif();
    EXPECT_FALSE(layoutShown.MetadataTables.isEmpty());
    for (const QString &table : layoutShown.MetadataTables)
      EXPECT_FALSE(table.contains(QStringLiteral("nicht angezeigt")));
  }

  const QString camera = QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/exif_makernote.jpg");
  EXPECT_EQ(JpegFileMetadataDamage(camera), QString());
  CExposure shown;
  shown.FilePath = camera;
  shown.LoadExif();
  ASSERT_TRUE(shown.MetadataTables.contains(FIMD_EXIF_MAKERNOTE));
  for (const QString &table : shown.MetadataTables)
    EXPECT_FALSE(table.contains(QStringLiteral("nicht angezeigt")));
}

// The EXIF view's tables together hold a bounded text however many tags a
// picture brings: the rest is named as left out, and a value of more than a
// megabyte by its size.
TEST_F(SharedTags, TheExifTablesAreBounded) {
  FIBITMAP *bitmap = FreeImage_Allocate(4, 4, 24);
  ASSERT_NE(bitmap, nullptr);
  const QByteArray text(1000, 'x');
  for (int i = 0; i < 20000; ++i) {
    FITAG *tag = FreeImage_CreateTag();
    const QByteArray key = "Note" + QByteArray::number(i);
    FreeImage_SetTagKey(tag, key.constData());
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, static_cast<DWORD>(text.size() + 1));
    FreeImage_SetTagLength(tag, static_cast<DWORD>(text.size() + 1));
    FreeImage_SetTagValue(tag, text.constData());
    FreeImage_SetMetadata(FIMD_COMMENTS, bitmap, key.constData(), tag);
    FreeImage_DeleteTag(tag);
  }
  CExposure exposure;
  exposure.ReadMetadata(bitmap);
  FreeImage_Unload(bitmap);
  const QString table = exposure.MetadataTables.value(FIMD_COMMENTS);
  EXPECT_LT(table.size(), (4 << 20) + (64 << 10));
  EXPECT_GT(table.size(), 4 << 20);
  EXPECT_TRUE(table.endsWith(QStringLiteral("<TR><TD colspan=\"3\">Weitere Einträge werden nicht angezeigt.</TD></TR></table>")));

  // A value of 8 MB (FreeImage would write it out as 16 M characters).
  FIBITMAP *layered = FreeImage_Allocate(4, 4, 24);
  ASSERT_NE(layered, nullptr);
  const QByteArray data(8 << 20, '\1');
  FITAG *large = FreeImage_CreateTag();
  FreeImage_SetTagKey(large, "Layers");
  FreeImage_SetTagType(large, FIDT_BYTE);
  FreeImage_SetTagCount(large, static_cast<DWORD>(data.size()));
  FreeImage_SetTagLength(large, static_cast<DWORD>(data.size()));
  FreeImage_SetTagValue(large, data.constData());
  FreeImage_SetMetadata(FIMD_EXIF_MAIN, layered, "Layers", large);
  FreeImage_DeleteTag(large);
  CExposure shown;
  shown.ReadMetadata(layered);
  FreeImage_Unload(layered);
  EXPECT_TRUE(shown.MetadataTables.value(FIMD_EXIF_MAIN).contains(QStringLiteral("(8192 KB, nicht angezeigt)")));
  EXPECT_LT(shown.MetadataTables.value(FIMD_EXIF_MAIN).size(), 1024);
}

}  // namespace
