// The decoders' words in the photographer's language: the messages they give
// for damaged files translated in German and English (the program's own
// translation files), their numbers and codes kept, an unknown message left
// as it was; and a damaged file refused by the real loader with the German
// words. Without built translations (a build without the windows) the
// cases are skipped.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>

#include "model/decoder_messages.h"
#include "model/image_file_guard.h"

namespace {

struct SMessageRow {
  const char *said, *german, *english;
};

const SMessageRow kRows[] = {
    {"Premature end of JPEG file", "JPEG-Datei endet vorzeitig", "Premature end of JPEG file"},
    {"Not a JPEG file: starts with 0x00 0x01", "Keine JPEG-Datei: beginnt mit 0x00 0x01",
     "Not a JPEG file: starts with 0x00 0x01"},
    {"Corrupt JPEG data: 12 extraneous bytes before marker 0xd9",
     "Beschädigte JPEG-Daten: 12 überzählige Bytes vor dem Marker 0xd9",
     "Corrupt JPEG data: 12 extraneous bytes before marker 0xd9"},
    {"  IHDR: CRC error  ", "IHDR: Prüfsummenfehler", "IHDR: CRC error"},
    {"Read error: invalid or corrupted PNG file", "Lesefehler: ungültige oder beschädigte PNG-Datei",
     "Read error: invalid or corrupted PNG file"},
    {"Error while opening TIFF: data is invalid", "Fehler beim Öffnen der TIFF-Datei: die Daten sind ungültig",
     "Error while opening TIFF: data is invalid"},
    {"Not a TIFF file, bad version number 43 (0x2b)", "Keine TIFF-Datei, falsche Versionsnummer 43 (0x2b)",
     "Not a TIFF file, bad version number 43 (0x2b)"},
    // OpenEXR's reason inside its own sentence is translated too.
    {"Cannot read image file \"\". Missing or empty channel list in header",
     "Die Bilddatei kann nicht gelesen werden: Die Kanalliste im Dateikopf fehlt oder ist leer",
     "Cannot read the image file: Missing or empty channel list in header"},
    {"Cannot read image file \"x\". Some new complaint", "Die Bilddatei kann nicht gelesen werden: Some new complaint",
     "Cannot read the image file: Some new complaint"},
    // A message of no known kind stays as the decoder wrote it.
    {"Something libfoo says %1", "Something libfoo says %1", "Something libfoo says %1"},
};

class DecoderMessages : public ::testing::TestWithParam<const char *> {
 protected:
  void SetUp() override {
    const QString file = QCoreApplication::applicationDirPath() +
                         QStringLiteral("/../translations/translation_%1.qm").arg(QLatin1String(GetParam()));
    // A build without the windows has no translations.
    if (!QFile::exists(file)) GTEST_SKIP() << "no translations built";
    ASSERT_TRUE(translator.load(file));
    QCoreApplication::installTranslator(&translator);
  }
  void TearDown() override { QCoreApplication::removeTranslator(&translator); }
  bool german() const { return QLatin1String(GetParam()) == QLatin1String("de_DE"); }
  QTranslator translator;
};

TEST_P(DecoderMessages, KnownMessagesAreTranslatedAndOthersKept) {
  for (const SMessageRow &row : kRows) {
    SCOPED_TRACE(row.said);
    EXPECT_EQ(DecoderMessageText(QString::fromUtf8(row.said)), QString::fromUtf8(german() ? row.german : row.english));
  }
}

TEST_P(DecoderMessages, TheLoaderRefusesADamagedFileInTheLanguage) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("b.jpg"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\xFF\xD8\xFF\xE0 not a picture");
  file.close();
  QString refusal;
  EXPECT_EQ(LoadCheckedImage(FIF_JPEG, path, 0, &refusal), nullptr);
  EXPECT_TRUE(refusal.startsWith(QStringLiteral("b.jpg: "))) << refusal.toStdString();
  EXPECT_TRUE(refusal.contains(german() ? QStringLiteral("JPEG-Datei endet vorzeitig")
                                        : QStringLiteral("Premature end of JPEG file")))
      << refusal.toStdString();
  if (german()) {
    EXPECT_FALSE(refusal.contains(QStringLiteral("Premature"))) << refusal.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DecoderMessages, ::testing::Values("de_DE", "en_GB"));

}  // namespace
