#include "services/settings_file.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <QtCore/QStringList>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "engine/core/checked_save_file.h"
#include "engine/core/regular_file.h"

namespace SettingsFiles {

namespace {

// The value of an INI line decoded as QSettings decodes it: escapes, quotes
// and the commas of a list; one entry per list element.
QStringList decodedValue(QByteArrayView text) {
  QStringList elements;
  QString current;
  bool quoted = false;
  qsizetype i = 0;
  const auto skipSpaces = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipSpaces();
  while (i < text.size()) {
    const char ch = text[i];
    if (ch == '\\') {
      if (++i >= text.size()) break;
      const char code = text[i++];
      static const char kSimple[] = "abfnrtv\"?'\\";
      static const char kMeaning[] = "\a\b\f\n\r\t\v\"?'\\";
      if (const char *at = std::strchr(kSimple, code); at != nullptr && code != 0) {
        current += QLatin1Char(kMeaning[at - kSimple]);
      } else if (code == 'x' || (code >= '0' && code <= '7')) {
        const bool hex = code == 'x';
        char16_t value = hex ? 0 : static_cast<char16_t>(code - '0');
        for (; i < text.size(); ++i) {
          const char digit = text[i];
          int v = -1;
          if (hex && std::isxdigit(static_cast<unsigned char>(digit)))
            v = QByteArray(1, digit).toInt(nullptr, 16);
          else if (!hex && digit >= '0' && digit <= '7')
            v = digit - '0';
          if (v < 0) break;
          value = static_cast<char16_t>((value << (hex ? 4 : 3)) + v);
        }
        current += QChar(value);
      } else if ((code == '\n' || code == '\r') && i < text.size() &&
                 (text[i] == '\n' || text[i] == '\r') && text[i] != code) {
        ++i;
      }
    } else if (ch == '"') {
      ++i;
      quoted = !quoted;
      if (!quoted) skipSpaces();
    } else if (ch == ',' && !quoted) {
      elements.append(current.trimmed());
      current.clear();
      ++i;
      skipSpaces();
    } else {
      qsizetype j = i + 1;
      while (j < text.size() && text[j] != '\\' && text[j] != '"' && text[j] != ',') ++j;
      current += QString::fromUtf8(text.sliced(i, j - i));
      i = j;
    }
  }
  elements.append(current);
  return elements;
}

quint32 bigEndian32(const QByteArray &bytes, qsizetype at) {
  return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16) |
         (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

// A list of 32-bit numbers (the painter keeps its mask orders so): safe when
// the count it claims is backed by the bytes that follow it, so that its
// reader reserves no more than the value holds.
bool numberListFits(const QByteArray &bytes) {
  // User type (127), the type's name with its length and closing zero, the
  // count, the numbers; the value's closing bracket last.
  if (bytes.size() < 8) return false;
  const quint32 nameBytes = bigEndian32(bytes, 4);
  if (nameBytes == 0 || nameBytes > 64 || 8 + qsizetype(nameBytes) + 4 > bytes.size()) return false;
  const QByteArray name = bytes.mid(8, qsizetype(nameBytes) - 1);
  if (name != "QList<unsigned int>" && name != "QList<uint>" && name != "QList<int>") return false;
  const qsizetype countAt = 8 + qsizetype(nameBytes);
  const quint64 count = bigEndian32(bytes, countAt);
  const qsizetype held = bytes.size() - (countAt + 4) - (bytes.endsWith(')') ? 1 : 0);
  return held >= 0 && count * 4 <= quint64(held);
}

// Whether QSettings may turn the value into a QVariant through its data
// stream reader: types of a fixed size, whose reader allocates nothing a
// count in the data asks for, and lists of numbers whose count the value's
// own bytes back.
bool safeVariant(const QString &element) {
  static const QString kVariant = QStringLiteral("@Variant(");
  if (!element.startsWith(kVariant)) return true;
  const QByteArray bytes = element.toLatin1().mid(kVariant.size());
  if (bytes.size() < 4) return true;  // too short to name a type: read as nothing
  const quint32 type = bigEndian32(bytes, 0);
  switch (type) {
    case 0:                    // invalid
    case 1: case 2: case 3:    // bool, int, unsigned
    case 4: case 5: case 6:    // 64-bit integers, double
    case 7:                    // QChar
    case 14: case 15:          // QDate, QTime
    case 19: case 20:          // QRect, QRectF
    case 21: case 22:          // QSize, QSizeF
    case 23: case 24:          // QLine, QLineF
    case 25: case 26:          // QPoint, QPointF
    case 32: case 33: case 34: case 35: case 36: case 37: case 38: case 40:  // small numbers, float
    case 67:                   // QColor
      return true;
    case 127:                  // a type of the program's own, by name
      return numberListFits(bytes);
    default:
      return false;
  }
}

}  // namespace

bool WriteSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill, QString *error) {
  const auto fail = [error](const QString &reason) {
    if (error != nullptr) *error = reason;
    return false;
  };
  if (error != nullptr) error->clear();
  if (path.isEmpty()) return fail(QCoreApplication::translate("SettingsFiles", "kein Dateiname"));
  if (QFileInfo(path).isDir())
    return fail(QCoreApplication::translate("SettingsFiles", "ein Ordner dieses Namens ist im Weg"));
  // The settings are composed in a scratch folder the next start removes
  // should the program be killed meanwhile, then written over the file.
  QString reason;
  if (!WriteSettingsAtomically(path, fill, &reason)) return fail(reason);
  return true;
}

bool IsReadableSettingsFile(const QString &path) {
  if (CheckSettingsFile(path, kMaxSettingsFileBytes, kMaxSettingsFileBytes) != ESettingsFileCheck::eOk) return false;
  const QSettings settings(path, QSettings::IniFormat);
  return settings.status() == QSettings::NoError;
}

ESettingsFileCheck CheckSettingsFile(const QString &path, qint64 maxFileBytes, qint64 maxLineBytes, QString *subject) {
  if (subject != nullptr) subject->clear();
  // A FIFO or device in the file's place is refused, never waited on.
  QFile file;
  if (!MP_OpenRegularFile(file, path)) return ESettingsFileCheck::eUnreadable;
  if (file.size() > maxFileBytes) return ESettingsFileCheck::eFileTooLarge;
  QByteArray line;
  const auto refuse = [&](ESettingsFileCheck reason) {
    if (subject != nullptr) {
      const qsizetype equals = line.indexOf('=');
      *subject = QString::fromUtf8((equals < 0 ? line : line.left(equals)).left(200).trimmed());
    }
    return reason;
  };
  const auto lineIsSafe = [&line] {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || (line.indexOf('@', equals) < 0 && line.indexOf('\\', equals) < 0)) return true;
    // An escape can spell the "@" too.
    const QStringList elements = decodedValue(QByteArrayView(line).sliced(equals + 1));
    return std::all_of(elements.begin(), elements.end(), safeVariant);
  };
  // Lines end as QSettings ends them: at a line break that no backslash
  // carries on ("\r\n" and "\n\r" after a backslash both go on).
  std::vector<char> buffer(64 * 1024);
  qint64 total = 0;
  bool escaped = false;
  char pairOf = 0;  // the second half of an escaped two-character line break
  for (;;) {
    const qint64 read = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
    if (read < 0) return ESettingsFileCheck::eUnreadable;
    if (read == 0) break;
    total += read;
    if (total > maxFileBytes) return ESettingsFileCheck::eFileTooLarge;  // grew while being read
    for (qint64 k = 0; k < read; ++k) {
      const char c = buffer[static_cast<size_t>(k)];
      const char pair = pairOf;
      pairOf = 0;
      if (escaped) {
        escaped = false;
        if (c == '\n' || c == '\r') pairOf = c == '\n' ? '\r' : '\n';
      } else if (pair != 0 && c == pair) {
        // taken with the escaped line break before it
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '\n' || c == '\r') {
        if (!lineIsSafe()) return refuse(ESettingsFileCheck::eUnsafeVariant);
        line.clear();
        continue;
      }
      line.append(c);
      if (line.size() > maxLineBytes) return refuse(ESettingsFileCheck::eValueTooLarge);
    }
  }
  if (!lineIsSafe()) return refuse(ESettingsFileCheck::eUnsafeVariant);
  return ESettingsFileCheck::eOk;
}

}  // namespace SettingsFiles
