/*
 * Turns the bytes of a hand-over file into one record in a single pass. ReadHandoverFile limits
 * the size and loads the bytes, DecodeHandoverText makes text of them, and ParseHandoverText walks
 * the XML and sends each value it takes through HandoverPlainText. The record being filled is also
 * the state of the walk: an image element is tested against the count and joined to the import
 * path held at that moment, so the order of elements changes the result.
 */
#include "model/handover_file.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QXmlStreamReader>

#include <iostream>
#include <optional>

namespace {

// The named character references a host writes; others stay as written.
std::optional<char32_t> namedReference(QStringView name) {
  struct Entry {
    const char *name;
    char32_t code;
  };
  static const Entry entries[] = {{"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},     {"quot", U'"'},
                                  {"apos", U'\''}, {"nbsp", U' '}};
  for (const Entry &e : entries)
    if (name == QLatin1String(e.name)) return e.code;
  return std::nullopt;
}

// The code point of "&...;" starting at `at`; `end` receives the index after ';'.
std::optional<char32_t> characterReference(const QString &text, qsizetype at, qsizetype *end) {
  const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at + 1);
  // Leaves at most 11 characters between the two signs, so a lone ampersand far ahead of some
  // semicolon stays plain text.
  if (semicolon < 0 || semicolon - at > 12) return std::nullopt;
  const QStringView body = QStringView(text).mid(at + 1, semicolon - at - 1);
  *end = semicolon + 1;
  if (body.startsWith(QLatin1Char('#'))) {
    bool ok = false;
    const bool hex = body.size() > 1 && (body[1] == QLatin1Char('x') || body[1] == QLatin1Char('X'));
    const uint code = hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
    // An empty or malformed number fails the conversion; zero, surrogate halves and values above
    // the Unicode range name no character. The caller then ignores `end`, although it is already
    // set.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return static_cast<char32_t>(code);
  }
  return namedReference(body);
}

// A "<" followed by a blank or digit, or ending the text, is kept as a character: "3 < 5" passes
// unchanged.
bool startsTag(const QString &text, qsizetype at) {
  if (at + 1 >= text.size()) return false;
  const QChar next = text.at(at + 1);
  return next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!') || next == QLatin1Char('?');
}

// Expects a lower-case name. The dot is part of the comparison, and ".tif32" needs its own entry
// because such a name does not end in ".tif".
bool isResultExtension(const QString &lowerName) {
  static const char *const extensions[] = {".tif", ".pn8", ".jpg", ".webp", ".tiff", ".png",
                                           ".jp2", ".ppm", ".hdr", ".exr",  ".tif32", ".pfm"};
  for (const char *extension : extensions)
    if (lowerName.endsWith(QLatin1String(extension))) return true;
  return false;
}

// "Image" followed by the number written with at least four digits; -1 otherwise.
int imageElementNumber(QStringView name) {
  if (!name.startsWith(QLatin1String("Image")) || name.size() < 9) return -1;
  const QStringView digits = name.mid(5);
  // Checked by hand because toInt would also take a sign, as in "Image+123".
  for (QChar c : digits)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
  bool ok = false;
  const int number = digits.toInt(&ok);
  if (!ok) return -1;
  // Written as "%04d": no other spelling names the same number.
  if (QString::asprintf("%04d", number) != digits) return -1;
  return number;
}

}  // namespace

QString DecodeHandoverText(const QByteArray &bytes) {
  if (const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes)) {
    QStringDecoder decoder(*encoding);
    return decoder.decode(bytes);
  }
  return QString::fromUtf8(bytes);
}

QString HandoverPlainText(const QString &html) {
  QString out;
  out.reserve(html.size());
  bool pendingBlank = false;
  // White space is only remembered and written ahead of the next visible character. Leading blanks
  // therefore vanish, runs shrink to one and a trailing blank is never written: "  a \n b "
  // becomes "a b".
  const auto append = [&](char32_t code) {
    if (code == U' ' || code == U'\t' || code == U'\n' || code == U'\r' || code == U'\f') {
      pendingBlank = !out.isEmpty();
      return;
    }
    if (pendingBlank) out += QLatin1Char(' ');
    pendingBlank = false;
    out += QString::fromUcs4(&code, 1);
  };
  for (qsizetype i = 0; i < html.size();) {
    const QChar c = html.at(i);
    if (c == QLatin1Char('<') && startsTag(html, i)) {
      const qsizetype close = html.indexOf(QLatin1Char('>'), i + 1);
      if (close < 0) break;  // an unfinished tag ends the text
      // Only the start of the tag is compared, so attributes and a closing slash do not matter. A
      // br tag between "one" and "two" gives "one two"; a b tag gives "onetwo".
      const QStringView tag = QStringView(html).mid(i + 1, close - i - 1);
      // Line and block breaks separate words.
      if (tag.startsWith(QLatin1String("br"), Qt::CaseInsensitive) ||
          tag.startsWith(QLatin1String("p"), Qt::CaseInsensitive) ||
          tag.startsWith(QLatin1String("/p"), Qt::CaseInsensitive) ||
          tag.startsWith(QLatin1String("div"), Qt::CaseInsensitive))
        pendingBlank = !out.isEmpty();
      i = close + 1;
      continue;
    }
    if (c == QLatin1Char('&')) {
      qsizetype end = i;
      if (const std::optional<char32_t> code = characterReference(html, i, &end)) {
        // The decoded character goes straight to the output and is not scanned again, so a decoded
        // "<" cannot open a tag.
        append(*code);
        i = end;
        continue;
      }
    }
    if (c.isHighSurrogate() && i + 1 < html.size() && html.at(i + 1).isLowSurrogate()) {
      append(QChar::surrogateToUcs4(c, html.at(i + 1)));
      i += 2;
      continue;
    }
    append(c.unicode());
    ++i;
  }
  return out;
}

bool IsAcceptableExportImageName(const QString &name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  return isResultExtension(name.toLower());
}

QString HandoverSourceFolder(const QString &sourcePath) {
  if (sourcePath.isEmpty() || sourcePath == QLatin1String("NA")) return QString();
  return sourcePath + QLatin1Char('/');
}

SHandoverFile ParseHandoverText(const QString &text) {
  SHandoverFile file;
  QXmlStreamReader reader(text);
  while (!reader.atEnd() && !reader.hasError()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::Invalid) {
      std::cout << "Invalid token found" << std::endl;
      break;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QString name = reader.name().toString();
    QString *field = nullptr;
    const bool count = name == QLatin1String("ImageCount");
    const bool exportImage = name == QLatin1String("ExportImage");
    bool image = false;
    if (name == QLatin1String("SourceApplication")) field = &file.sourceApplication;
    else if (name == QLatin1String("ImportPath")) field = &file.importPath;
    else if (name == QLatin1String("ExportPath")) field = &file.exportPath;
    else if (name == QLatin1String("PluginType")) field = &file.pluginType;
    else if (name == QLatin1String("SourcePath")) field = &file.sourcePath;
    else if (!count && !exportImage) {
      const int number = imageElementNumber(name);
      // With a count of 2, Image0000 and Image0001 are taken and Image0002 is passed over. A count
      // of zero or less takes none.
      image = number >= 0 && number < file.imageCount;
    }
    // The text of an unrecognised element is not consumed here, so the loop goes on into its
    // children; this is how fields below the root element are reached.
    if (field == nullptr && !count && !image && !exportImage) continue;
    // This moves the reader to the element's end tag: nested elements add their text and are not
    // looked at as fields. The reader has already resolved the XML references, so HTML escaped
    // inside the XML is decoded in this second step.
    const QString value = HandoverPlainText(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    if (reader.hasError()) break;  // the element was not complete
    if (field != nullptr) {
      *field = value;
    } else if (count) {
      bool ok = false;
      const int n = value.toInt(&ok, 10);
      file.imageCount = ok ? n : 0;
    } else if (exportImage) {
      // The last ExportImage decides. Each branch clears the other field, so a name and a refusal
      // never stand together; an empty value leaves both empty.
      if (IsAcceptableExportImageName(value)) {
        file.exportImage = value;
        file.refusedExportImage.clear();
      } else {
        file.exportImage.clear();
        file.refusedExportImage = value;
      }
    } else {
      // Uses the import path read so far; an image that precedes ImportPath becomes "/" plus its
      // value.
      file.imagePaths.append(file.importPath + QLatin1Char('/') + value);
    }
  }
  return file;
}

SHandoverFile ReadHandoverFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return SHandoverFile();
  if (file.size() > SHandoverFile::kMaxFileBytes) {
    std::cout << "Hand-over file too large: " << file.size() << " bytes" << std::endl;
    return SHandoverFile();
  }
  // Asks for one byte more than allowed, so that a file that grew after the size check is noticed
  // instead of being cut.
  const QByteArray bytes = file.read(SHandoverFile::kMaxFileBytes + 1);
  if (bytes.size() > SHandoverFile::kMaxFileBytes) return SHandoverFile();
  SHandoverFile parsed = ParseHandoverText(DecodeHandoverText(bytes));
  parsed.readable = true;
  return parsed;
}
