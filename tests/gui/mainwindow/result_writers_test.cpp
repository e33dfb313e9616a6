// Writers of 32-bit results and of the exposures of a series: formats,
// flags, names and messages, the exposures' alpha, and the master's
// identity carried over to upright files.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMultiMap>
#include <QtWidgets/QApplication>

#include <cmath>
#include <memory>
#include <vector>

#include "model/exposure_series.h"
#include "model/image_io.h"
#include "model/image_metadata.h"
#include "modules/batch/batch_process_thread.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"

namespace {

using ProjectTest::ProjectFixture;

// The IPTC datasets of record 2 in a little-endian TIFF's first directory,
// read straight from the file.
QMultiMap<int, QByteArray> tiffIptc(const QString &path) {
  QFile f(path);
  // A file that cannot be opened gives an empty map, the same as a file without IPTC data, so a
  // caller's comparison fails instead of reading past the end of an empty array.
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray d = f.readAll();
  const auto u = [&](qsizetype at, int n) {
    quint32 v = 0;
    // Goes from the last byte to the first because the low byte comes first in the file: the bytes
    // 2C 01 become 0x012C, which is 300.
    for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uchar>(d[at + i]);
    return v;
  };
  QMultiMap<int, QByteArray> datasets;
  // "II" marks the little-endian byte order, the only one that u() can read. A big-endian file
  // gives an empty map.
  if (!d.startsWith("II")) return datasets;
  const qsizetype ifd = u(4, 4);
  for (quint32 i = 0; i < u(ifd, 2); ++i) {
    // A directory starts with a two-byte entry count, followed by entries of 12 bytes: tag, type,
    // count and value offset. Entry 2 therefore begins at ifd + 26.
    const qsizetype e = ifd + 2 + i * 12;
    if (u(e, 2) != 33723) continue;
    const qsizetype count = u(e + 4, 4), start = u(e + 8, 4);
    // Each dataset has a five-byte header: the marker 0x1C, record, dataset number and a two-byte
    // length. The walk ends at the first byte that is not a marker, so padding after the last
    // dataset is not taken for data.
    for (qsizetype p = start; p + 5 <= start + count && d[p] == 0x1C;) {
      // The length is stored high byte first, even in a little-endian TIFF, so u() would read it
      // the wrong way round. The bytes 00 14 mean 20 bytes of text, and the next header is 25
      // bytes further on.
      const int length = static_cast<uchar>(d[p + 3]) << 8 | static_cast<uchar>(d[p + 4]);
      // The multimap keeps repeated datasets side by side, so a dataset written twice shows up as
      // two values and does not hide behind the last one.
      if (d[p + 1] == 2) datasets.insert(static_cast<uchar>(d[p + 2]), d.mid(p + 5, length));
      p += 5 + length;
    }
  }
  return datasets;
}

// Keeps a progress thread alive through each test and begins step 4, the key under which
// saveMessages() finds what the writers report.
class ResultWritersTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    progress = std::make_unique<HDRProgressThread>(1, 600000);
    ProgressBeginStep(4);
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the progress thread goes while the window and the
    // rest of the base fixture still exist.
    progress.reset();
    ProjectFixture::TearDown();
  }
  // Messages of step 4 as "type|text".
  QStringList saveMessages() {
    // Pending events are handled before posted is read, so that messages still waiting in the
    // queue are counted.
    QApplication::processEvents();
    QStringList list;
    // Nothing is removed from posted here: a second call in the same test returns the earlier
    // messages again unless posted.clear() came between.
    for (const ProjectTest::Posted &p : posted)
      if (p.key == 4) list << QStringLiteral("%1|%2").arg(p.type).arg(p.text);
    return list;
  }
  // A linear float result with a gradient, 0..4.
  static FIBITMAP *floatResult(int w, int h) {
    // The caller owns the returned bitmap and has to unload it.
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, w, h);
    for (int y = 0; y < h; ++y) {
      auto *line = reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(bitmap, y));
      // Red depends on x alone: with w = 64 it is 3.0 at x = 48 and ends at 3.9375. All rows are
      // equal, so a check need not care whether row 0 is at the top or the bottom, and values
      // above 1 show that the range is not cut.
      for (int x = 0; x < w; ++x) line[x] = {4.0f * x / w, 1.0f, 0.25f};
    }
    return bitmap;
  }
  std::unique_ptr<HDRProgressThread> progress;
};

TEST_F(ResultWritersTest, ThirtyTwoBitResultsInTheFourFormats) {
  struct Case {
    const char *name;
    // The name on disk, which can differ from the one asked for: a .tif32 ending, matched in upper
    // case too, is stored as .tif.
    const char *written;
    FREE_IMAGE_FORMAT format;
    const char *message;
  };
  const Case cases[] = {
      {"ergebnis.hdr", "ergebnis.hdr", FIF_HDR, "wird als HDR .hdr gespeichert."},
      {"ergebnis.exr", "ergebnis.exr", FIF_EXR, "wird als OpenEXR .exr gespeichert."},
      {"Ergebnis.TIF32", "Ergebnis.tif", FIF_TIFF, "wird als 32-Bit .tif32 gespeichert."},
      {"ergebnis.pfm", "ergebnis.pfm", FIF_PFM, "wird als 32-Bit .pfm gespeichert."},
  };
  const int w = 64, h = 48;
  FIBITMAP *result = floatResult(w, h);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // saveMessages() returns everything since the last clear, so without this the second format
    // would be compared with four messages instead of two.
    posted.clear();
    const QString path = scratch(QString::fromLatin1(c.name));
    window->saveHdrResult(path, w, h, result);
    const QString written = scratch(QString::fromLatin1(c.written));
    ASSERT_TRUE(QFile::exists(written));
    EXPECT_EQ(HDRMainWindow::freeImageGetFileType(written), c.format);
    FIBITMAP *back = HDRMainWindow::freeImageLoad(c.format, written, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(back), static_cast<unsigned>(w));
    EXPECT_EQ(FreeImage_GetHeight(back), static_cast<unsigned>(h));
    EXPECT_EQ(FreeImage_GetImageType(back), FIT_RGBF);
    // Radiance HDR keeps 8-bit mantissas with a shared exponent. For a pixel whose largest value
    // is 3.0 one step is 1/64, about 0.016, which fits into both tolerances below.
    const auto *line = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(back, 3));
    EXPECT_NEAR(line[48].red, 3.0f, 0.05f);
    EXPECT_NEAR(line[48].green, 1.0f, 0.02f);
    FreeImage_Unload(back);
    // The message quotes the path as it was requested, so the TIFF case reports Ergebnis.TIF32
    // although Ergebnis.tif was written.
    EXPECT_EQ(saveMessages(), (QStringList{QStringLiteral("0|") + path + QStringLiteral(" ") + QString::fromUtf8(c.message),
                                           QStringLiteral("0|Speichern erfolgreich")}));
  }
  // Half floats without compression: at least 3 x 2 bytes a pixel although
  // the rows repeat; LZW makes the repeating TIFF far smaller than its floats.
  EXPECT_GE(QFileInfo(scratch(QStringLiteral("ergebnis.exr"))).size(), w * h * 6);
  // 64 x 48 pixels of three 4-byte floats take 36864 bytes, so the file has to stay under 18432.
  EXPECT_LT(QFileInfo(scratch(QStringLiteral("Ergebnis.tif"))).size(), w * h * 12 / 2);
  // The writer does not take the bitmap over: the same one goes through all four saves and is
  // freed once here.
  FreeImage_Unload(result);
}

TEST_F(ResultWritersTest, OtherEndingsMissingResultsAndUnwritablePaths) {
  FIBITMAP *result = floatResult(8, 8);
  // Another ending: nothing written, nothing said.
  window->saveHdrResult(scratch(QStringLiteral("ergebnis.png")), 8, 8, result);
  EXPECT_FALSE(QFile::exists(scratch(QStringLiteral("ergebnis.png"))));
  EXPECT_TRUE(saveMessages().isEmpty());
  // No float image.
  window->saveHdrResult(scratch(QStringLiteral("leer.hdr")), 8, 8, nullptr);
  // Type 2 marks an error, where the messages of a successful save have type 0.
  EXPECT_EQ(saveMessages(), QStringList{QStringLiteral("2|Nicht genug Arbeitsspeicher zum Speichern verfügbar.")});
  EXPECT_FALSE(QFile::exists(scratch(QStringLiteral("leer.hdr"))));
  // A folder that does not exist.
  posted.clear();
  const QString unwritable = scratch(QStringLiteral("fehlt/ergebnis.exr"));
  window->saveHdrResult(unwritable, 8, 8, result);
  const QStringList m = saveMessages();
  // The error is the second message here, because the save is announced before the file is
  // created. Only the error text is compared.
  ASSERT_EQ(m.size(), 2);
  EXPECT_EQ(m.last(), QStringLiteral("2|Dateifehler: ") + unwritable +
                          QStringLiteral(" konnte nicht erstellt werden: der Ordner existiert nicht"));
  FreeImage_Unload(result);
}

// The 32-bit batch writes through the main window's writer: the job the
// window's batch host fills carries it, the run's texts stay on the batch
// step (11, the one its progress shows) and nothing goes to step 4.
TEST_F(ResultWritersTest, TheThirtyTwoBitBatchSavesThroughTheWindowsWriter) {
  ASSERT_NE(window->m_pBatchHost, nullptr);
  ProgressBeginStep(11);
  SBatchJob job;
  // Without a host the job gets no 32-bit writer. The second call, with the window's host, fills
  // in the same job.
  TakeBatchJobSettings(job, nullptr, 0);
  EXPECT_FALSE(job.saveHdrResult);
  TakeBatchJobSettings(job, window->m_pBatchHost.get(), 0);
  ASSERT_TRUE(job.saveHdrResult);

  TestSupport::SeriesRequest request;
  request.width = 520;
  request.height = 500;
  request.count = 3;
  SBatchJobEntry entry;
  entry.active = true;
  entry.title = QStringLiteral("klammer");
  for (const QString &file : TestSupport::WriteSeriesFiles(request, TestSupport::FileKind::kJpeg8, scratch(QStringLiteral("quelle"))))
    entry.files.append(SLoadEntry{file, nullptr, -1.0f});
  ASSERT_EQ(entry.files.size(), 3);
  job.entries = {entry};
  const QString target = scratch(QStringLiteral("ziel"));
  // The target folder has to exist first, since the writer reports a missing folder as an error
  // and does not create it.
  ASSERT_TRUE(QDir().mkpath(target));
  job.targetFolder = target;
  job.extension = QStringLiteral(".tif32");
  job.hdr32 = true;
  job.operatorKernel = QStringLiteral("MP_calcPixelHDRaverage");
  // The job is moved into the thread and must not be read afterwards; the checks below use target
  // and the run's report.
  HDRBatchProcessThread run(std::move(job));
  run.start();
  // This wait blocks the GUI thread without handling events, so the run has to finish without an
  // answer from the event loop. Its queued messages are picked up later.
  ASSERT_TRUE(run.wait(120000));

  // Asked for .tif32, the run stores and reports klammer.tif, while its messages keep the .tif32
  // name.
  const QString stored = target + QStringLiteral("/klammer.tif");
  EXPECT_EQ(run.report().written, QStringList{QStringLiteral("klammer.tif")});
  FIBITMAP *back = HDRMainWindow::freeImageLoad(FIF_TIFF, stored, 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(FreeImage_GetImageType(back), FIT_RGBF);
  EXPECT_EQ(FreeImage_GetWidth(back), 520u);
  FreeImage_Unload(back);
  // This call also handles the pending events, so it has to come before the loop that collects the
  // messages of step 11 from posted.
  EXPECT_TRUE(saveMessages().isEmpty());
  QStringList batch;
  for (const ProjectTest::Posted &p : posted)
    if (p.key == 11) batch << QStringLiteral("%1|%2").arg(p.type).arg(p.text);
  const QString path = target + QStringLiteral("/klammer.tif32");
  EXPECT_TRUE(batch.contains(QStringLiteral("0|Speichere klammer.tif32")));
  EXPECT_TRUE(batch.contains(QStringLiteral("0|") + path + QStringLiteral(" wird als 32-Bit .tif32 gespeichert.")));
  EXPECT_TRUE(batch.contains(QStringLiteral("0|Speichern erfolgreich")));
}

// A series whose exposures are exported; its master exposure was read from
// `masterFile` with `dpi` (0: the file had none, which reads as 300).
class ExposureExportTest : public ResultWritersTest {
 protected:
  // base holds a %1 that is replaced by the exposure's index. The series may have no more than
  // three exposures, the size of the weights and manual arrays.
  void exportSeries(const QString &base, const QString &masterFile, int dpi) {
    CExposureSeries *series = window->m_pCurrentSeries;
    series->MasterExposure->ResolutionX = series->MasterExposure->ResolutionY = dpi > 0 ? dpi : kDefaultImageDpi;
    for (int i = 0; i < series->Exposures.size(); ++i) {
      const CExposure *e = series->Exposures.at(i);
      window->writeExposureImage(base.arg(i), e->Image, weights[i].data(), manual[i].data(), e->Width, e->Height, i,
                                 masterFile);
    }
  }
  void SetUp() override {
    ResultWritersTest::SetUp();
    AddSeries(3, kW, kH);
    // Weights and manual weights whose sums run below 0 and above 65535.
    for (int i = 0; i < 3; ++i) {
      weights[i].resize(kW * kH);
      manual[i].resize(kW * kH);
      for (int p = 0; p < kW * kH; ++p) {
        // For exposure 1, pixel 0 has weight 5000 and manual weight -32768, a sum below 0 that
        // clamps to 0. Pixel 60 has 64820 and -30908, which gives 33912 and stays as it is.
        weights[i][p] = static_cast<unsigned short>((p * 997 + i * 5000) % 65536);
        manual[i][p] = static_cast<short>(((p * 31) % 65536) - 32768);
      }
    }
  }
  static int expectedAlpha16(int i, const std::vector<unsigned short> &w, const std::vector<short> &m, int p) {
    // The first exposure is opaque everywhere, whatever its weights say. The others add both
    // weights as int, so the sum cannot wrap around before it is clamped.
    if (i == 0) return 65535;
    return std::clamp(static_cast<int>(w[p]) + m[p], 0, 65535);
  }
  static constexpr int kW = 24, kH = 16;
  // One value per pixel for each exposure, in the row order of the exposure's image, so index y *
  // kW + x fits both.
  std::vector<unsigned short> weights[3];
  std::vector<short> manual[3];
};

TEST_F(ExposureExportTest, RgbaTiffsCarryTheClampedWeightAsAlpha) {
  // A master with a 72-dpi resolution.
  const QString master = scratch(QStringLiteral("master.jpg"));
  ASSERT_TRUE(TestSupport::WriteOrientedJpeg(master, 40, 30, 1));
  for (const bool sixteen : {false, true}) {
    SCOPED_TRACE(sixteen);
    // The ending selects the depth: .tif gives 8 bits per channel and .tiff gives 16.
    const QString base = scratch(sixteen ? QStringLiteral("belichtung%1.tiff") : QStringLiteral("belichtung%1.tif"));
    exportSeries(base, master, 72);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const CExposure *e = window->m_pCurrentSeries->Exposures.at(i);
      FIBITMAP *back = HDRMainWindow::freeImageLoad(FIF_TIFF, base.arg(i), 0);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(FreeImage_GetImageType(back), sixteen ? FIT_RGBA16 : FIT_BITMAP);
      EXPECT_EQ(FreeImage_GetBPP(back), sixteen ? 64u : 32u);
      // 2834 dots per metre; TIFF keeps dots per inch, so 72 dpi read back.
      EXPECT_EQ(std::lround(FreeImage_GetDotsPerMeterX(back) * 0.0254), 72);
      // Uncompressed: the pixels at least.
      EXPECT_GE(QFileInfo(base.arg(i)).size(), kW * kH * (sixteen ? 8 : 4));
      // Samples rows 0, 5, 10 and 15, so the first and the last row are both covered and a flipped
      // image would be noticed.
      for (int y = 0; y < kH; y += 5) {
        for (int x = 0; x < kW; x += 7) {
          const int p = y * kW + x;
          const BYTE *line = FreeImage_GetScanLine(back, kH - 1 - y);
          const int alpha = expectedAlpha16(i, weights[i], manual[i], p);
          if (sixteen) {
            const FIRGBA16 &px = reinterpret_cast<const FIRGBA16 *>(line)[x];
            EXPECT_EQ(px.red, e->Image[p * 3]);
            EXPECT_EQ(px.blue, e->Image[p * 3 + 2]);
            EXPECT_EQ(px.alpha, alpha);
          } else {
            // The position of the colours in an 8-bit pixel depends on the platform, hence the
            // FI_RGBA constants; 16-bit pixels have a struct with fixed fields. The 8-bit file
            // keeps the high byte: an alpha of 33912 becomes 132.
            EXPECT_EQ(line[x * 4 + FI_RGBA_RED], e->Image[p * 3] >> 8);
            EXPECT_EQ(line[x * 4 + FI_RGBA_GREEN], e->Image[p * 3 + 1] >> 8);
            EXPECT_EQ(line[x * 4 + FI_RGBA_ALPHA], alpha >> 8);
          }
        }
      }
      FreeImage_Unload(back);
    }
  }
  EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_F(ExposureExportTest, MasterIdentityWithoutItsOrientationAndWithTheProgramsTags) {
  // A turned camera picture that another program tagged, without resolution.
  const QString turned = scratch(QStringLiteral("gedreht.jpg"));
  ASSERT_TRUE(TestSupport::WriteOrientedJpeg(turned, 40, 30, 6));
  const QString tagged = scratch(QStringLiteral("fremd.jpg"));
  {
    FIBITMAP *picture = FreeImage_Allocate(40, 30, 24);
    // These foreign values sit in the datasets the program fills itself, so the export has to
    // replace them and not add a second entry.
    SetIptcTextTag(FIMD_IPTC, picture, "OriginatingProgram", "Fremdprogramm");
    SetIptcTextTag(FIMD_IPTC, picture, "ProgramVersion", "7");
    ASSERT_TRUE(freeImageSave(FIF_JPEG, picture, tagged, 0));
    FreeImage_Unload(picture);
  }
  for (const QString &masterFile : {turned, tagged}) {
    SCOPED_TRACE(masterFile.toStdString());
    const QString base = scratch(QFileInfo(masterFile).baseName() + QStringLiteral("%1.tif"));
    // A dpi of 0 stands for a master without resolution, so 300 is expected in the file below.
    exportSeries(base, masterFile, 0);
    FIBITMAP *back = HDRMainWindow::freeImageLoad(FIF_TIFF, base.arg(1), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(exifOrientation(back), 6);  // a viewer must not turn the upright pixels
    EXPECT_EQ(std::lround(FreeImage_GetDotsPerMeterX(back) * 0.0254), 300);
    FreeImage_Unload(back);
    // The IPTC block as other programs read it: whole, with the program's
    // datasets 2:65 and 2:70 replacing the master's.
    const QMultiMap<int, QByteArray> iptc = tiffIptc(base.arg(1));
    // The list must hold exactly one value: a leftover "Fremdprogramm" beside the program's own
    // name would fail too.
    EXPECT_EQ(iptc.values(65), QList<QByteArray>{"VERSION_NAME_RUVAZOD"});
    EXPECT_EQ(iptc.values(70), QList<QByteArray>{"VERSION_NAME_RUVAZOD V10.31.03926"});
  }
}

TEST_F(ExposureExportTest, UnknownEndingsUnreadableMastersAndUnwritablePaths) {
  const CExposure *e = window->m_pCurrentSeries->Exposures.at(1);
  // Index 1 is used because exposure 0 ignores its weights. An unknown ending returns quietly,
  // without a file or a message.
  window->writeExposureImage(scratch(QStringLiteral("x.png")), e->Image, weights[1].data(), manual[1].data(), kW, kH, 1,
                             QString());
  EXPECT_FALSE(QFile::exists(scratch(QStringLiteral("x.png"))));
  EXPECT_TRUE(saveMessages().isEmpty());
  // Without a readable master the file is written without its identity.
  const QString plain = scratch(QStringLiteral("ohne.tif"));
  window->writeExposureImage(plain, e->Image, weights[1].data(), manual[1].data(), kW, kH, 1,
                             scratch(QStringLiteral("fehlt.jpg")));
  FIBITMAP *back = HDRMainWindow::freeImageLoad(FIF_TIFF, plain, 0);
  ASSERT_NE(back, nullptr);
  // No IPTC entry at all: without a readable master the program's own tags are left out as well,
  // and the missing master is not reported.
  EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, back), 0u);
  FreeImage_Unload(back);
  EXPECT_TRUE(saveMessages().isEmpty());
  const QString unwritable = scratch(QStringLiteral("fehlt/x.tif"));
  window->writeExposureImage(unwritable, e->Image, weights[1].data(), manual[1].data(), kW, kH, 1, QString());
  // Unlike saveHdrResult, this writer does not announce the save, so the error is the only
  // message. The calls above added none.
  EXPECT_EQ(saveMessages(),
            QStringList{QStringLiteral("2|Dateifehler: ") + unwritable +
                        QStringLiteral(" konnte nicht erstellt werden: der Ordner existiert nicht")});
}

}  // namespace
