/*
 * Matches a decoder's message against a table of patterns and builds the shown text from the row
 * that fits. The table is turned into regular expressions once, on first use, and is only read
 * after that. A lookup trims the message, takes the first row that matches it from end to end,
 * translates that row's text and puts the captured parts into it. Captured parts go through the
 * same lookup, so a reason nested in a message is translated as well. A message that fits no row
 * comes back trimmed but otherwise unchanged.
 */
#include "model/decoder_messages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <vector>

namespace {

// A message as the decoder writes it (the whole message, with its variable
// parts captured) and the text shown for it, whose %1, %2 take the captures.
struct SKnownMessage {
  // Written without anchors, since Compiled adds them. Brackets that should not fill a marker must
  // be escaped or non-capturing, because the captures are counted to fill %1 and %2.
  const char *pattern;
  // Also the key under which the translation is looked up: changing a single letter here loses the
  // existing translations until the translation files follow.
  const char *text;
};

// Each text is written into the translation files by lupdate.
constexpr SKnownMessage kKnown[] = {
    // libjpeg
    {"Premature end of JPEG file", QT_TRANSLATE_NOOP("CImageLoader", "JPEG-Datei endet vorzeitig")},
    {"JPEG datastream contains no image", QT_TRANSLATE_NOOP("CImageLoader", "JPEG-Datenstrom enthält kein Bild")},
    {"Not a JPEG file: starts with (0x\\w+) (0x\\w+)",
     QT_TRANSLATE_NOOP("CImageLoader", "Keine JPEG-Datei: beginnt mit %1 %2")},
    {"Corrupt JPEG data: (\\d+) extraneous bytes before marker (0x\\w+)",
     QT_TRANSLATE_NOOP("CImageLoader", "Beschädigte JPEG-Daten: %1 überzählige Bytes vor dem Marker %2")},
    {"Corrupt JPEG data: premature end of data segment",
     QT_TRANSLATE_NOOP("CImageLoader", "Beschädigte JPEG-Daten: Datensegment endet vorzeitig")},
    {"Corrupt JPEG data: bad Huffman code",
     QT_TRANSLATE_NOOP("CImageLoader", "Beschädigte JPEG-Daten: ungültiger Huffman-Code")},
    {"Bogus marker length", QT_TRANSLATE_NOOP("CImageLoader", "Ungültige Markerlänge")},
    {"Unsupported marker type (0x\\w+)", QT_TRANSLATE_NOOP("CImageLoader", "Nicht unterstützter Markertyp %1")},
    {"Invalid JPEG file structure: two SOI markers",
     QT_TRANSLATE_NOOP("CImageLoader", "Ungültiger Aufbau der JPEG-Datei: zwei SOI-Marker")},
    {"Invalid JPEG file structure: SOS before SOF",
     QT_TRANSLATE_NOOP("CImageLoader", "Ungültiger Aufbau der JPEG-Datei: SOS vor SOF")},
    {"Invalid JPEG file structure: missing SOS marker",
     QT_TRANSLATE_NOOP("CImageLoader", "Ungültiger Aufbau der JPEG-Datei: der SOS-Marker fehlt")},
    {"Empty input file", QT_TRANSLATE_NOOP("CImageLoader", "Die Datei ist leer")},
    {"Maximum supported image dimension is (\\d+) pixels",
     QT_TRANSLATE_NOOP("CImageLoader", "Die größte unterstützte Bildseite ist %1 Pixel lang")},
    {"Huffman table (0x\\w+) was not defined",
     QT_TRANSLATE_NOOP("CImageLoader", "Die Huffman-Tabelle %1 ist nicht definiert")},
    {"Quantization table (0x\\w+) was not defined",
     QT_TRANSLATE_NOOP("CImageLoader", "Die Quantisierungstabelle %1 ist nicht definiert")},
    {"Bogus Huffman table definition", QT_TRANSLATE_NOOP("CImageLoader", "Ungültige Definition einer Huffman-Tabelle")},
    {"Unsupported JPEG data precision (\\d+)",
     QT_TRANSLATE_NOOP("CImageLoader", "Nicht unterstützte Genauigkeit der JPEG-Daten: %1")},
    // libpng
    {"Read error: invalid or corrupted PNG file",
     QT_TRANSLATE_NOOP("CImageLoader", "Lesefehler: ungültige oder beschädigte PNG-Datei")},
    {"(\\w+): CRC error", QT_TRANSLATE_NOOP("CImageLoader", "%1: Prüfsummenfehler")},
    {"Not enough image data", QT_TRANSLATE_NOOP("CImageLoader", "Zu wenig Bilddaten")},
    {"Too much image data", QT_TRANSLATE_NOOP("CImageLoader", "Zu viele Bilddaten")},
    {"Extra compressed data", QT_TRANSLATE_NOOP("CImageLoader", "Überzählige komprimierte Daten")},
    {"Invalid IHDR data", QT_TRANSLATE_NOOP("CImageLoader", "Ungültige IHDR-Daten")},
    {"Missing IHDR before IDAT", QT_TRANSLATE_NOOP("CImageLoader", "IHDR fehlt vor IDAT")},
    {"PNG file corrupted by ASCII conversion",
     QT_TRANSLATE_NOOP("CImageLoader", "PNG-Datei durch eine Umwandlung als Text beschädigt")},
    // libtiff and the TIFF plug-in
    {"Error while opening TIFF: data is invalid",
     QT_TRANSLATE_NOOP("CImageLoader", "Fehler beim Öffnen der TIFF-Datei: die Daten sind ungültig")},
    {"Not a TIFF file, bad version number (\\d+) \\((0x\\w+)\\)",
     QT_TRANSLATE_NOOP("CImageLoader", "Keine TIFF-Datei, falsche Versionsnummer %1 (%2)")},
    {"Cannot read TIFF header", QT_TRANSLATE_NOOP("CImageLoader", "Der TIFF-Dateikopf kann nicht gelesen werden")},
    {"Incorrect value for \"(\\w+)\"", QT_TRANSLATE_NOOP("CImageLoader", "Ungültiger Wert für \"%1\"")},
    {"Memory allocation of (\\d+) bytes is beyond the (\\d+) byte limit defined in open options",
     QT_TRANSLATE_NOOP("CImageLoader", "Eine Speicheranforderung von %1 Bytes übersteigt die Grenze von %2 Bytes")},
    // FreeImage
    {"Memory allocation failed", QT_TRANSLATE_NOOP("CImageLoader", "Speicher konnte nicht reserviert werden")},
    {"DIB allocation failed, maybe caused by an invalid image size or by a lack of memory",
     QT_TRANSLATE_NOOP("CImageLoader",
                       "Bildspeicher konnte nicht reserviert werden: ungültige Bildgröße oder zu wenig Arbeitsspeicher")},
    {"Parsing error", QT_TRANSLATE_NOOP("CImageLoader", "Die Datei kann nicht gelesen werden")},
    {"Invalid magic number", QT_TRANSLATE_NOOP("CImageLoader", "Ungültige Dateikennung")},
    {"Unsupported format", QT_TRANSLATE_NOOP("CImageLoader", "Nicht unterstütztes Format")},
    {"Unsupported image type", QT_TRANSLATE_NOOP("CImageLoader", "Nicht unterstützter Bildtyp")},
    // OpenEXR (through FreeImage's memory stream the file has no name)
    {"Cannot read image file \"[^\"]*\"\\. (.+)",
     QT_TRANSLATE_NOOP("CImageLoader", "Die Bilddatei kann nicht gelesen werden: %1")},
    {"Missing or empty channel list in header",
     QT_TRANSLATE_NOOP("CImageLoader", "Die Kanalliste im Dateikopf fehlt oder ist leer")},
    {"Unexpected end of file\\.?", QT_TRANSLATE_NOOP("CImageLoader", "Die Datei endet vorzeitig")},
};

// A row ready for matching. The text pointer is borrowed from the string literals of kKnown, which
// live as long as the program.
struct SCompiled {
  QRegularExpression pattern;
  const char *text;
};

// The language initialises a local static exactly once, even when several threads arrive together,
// so no lock is needed here.
const std::vector<SCompiled> &Compiled() {
  static const std::vector<SCompiled> compiled = [] {
    std::vector<SCompiled> rows;
    for (const SKnownMessage &known : kKnown)
      rows.push_back({QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(known.pattern))),
                      known.text});
    return rows;
  }();
  return compiled;
}

}  // namespace

// Example: 'Cannot read image file "". Unexpected end of file.' captures "Unexpected end of
// file.", which the inner call turns into "Die Datei endet vorzeitig"; the result is "Die
// Bilddatei kann nicht gelesen werden: Die Datei endet vorzeitig", or its translation.
QString DecoderMessageText(const QString &message) {
  // Needed before matching: a trailing line break would make the anchored patterns miss.
  const QString said = message.trimmed();
  for (const SCompiled &row : Compiled()) {
    const QRegularExpressionMatch match = row.pattern.match(said);
    if (!match.hasMatch()) continue;
    // Translated on each call and not when the table is built, so the translators installed at
    // that moment decide the language.
    QString text = QCoreApplication::translate("CImageLoader", row.text);
    // A capture that is a message of its own (OpenEXR's reason) is
    // translated too; the others (numbers, marker codes) come back as they
    // are. The captures go in in one pass, so a "%1" inside one stays.
    QStringList captures;
    // Starts at 1 because capture 0 is the whole message and would recurse without end. The
    // recursion stops by itself: every capturing pattern has fixed text around its brackets, so a
    // capture is shorter than its message.
    for (int i = 1; i <= match.lastCapturedIndex(); ++i) captures << DecoderMessageText(match.captured(i));
    // "IDAT: CRC error" captures "IDAT", which no row knows, and gives "IDAT: Prüfsummenfehler".
    if (captures.size() == 1) return text.arg(captures[0]);
    // Two captures are the most that are filled in; a pattern with three would need a further case
    // here, or its text would be returned with the markers still in it.
    if (captures.size() == 2) return text.arg(captures[0], captures[1]);
    return text;
  }
  // Also the way out for captured numbers and marker codes.
  return said;
}
