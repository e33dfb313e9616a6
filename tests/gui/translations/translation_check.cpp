/*
 * Turns a .ts file into a flat list of messages and judges each by a chain of tests, the first
 * failure becoming its reason. ReadTs streams the XML and keeps entries of any state, faulty ones
 * included; Problems passes them to reason() and formats those with a non-empty answer. The two
 * share only the message list.
 */
#include "tests/gui/translations/translation_check.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>

namespace TranslationCheck {

namespace {

// How often each placeholder occurs.
QMap<QString, int> placeholders(const QString &text) {
  // The second digit is taken greedily, so %12 counts as one marker and not as %1 followed by a 2.
  static const QRegularExpression marker(QStringLiteral("%(n|[1-9][0-9]?)"));
  QMap<QString, int> counts;
  auto it = marker.globalMatch(text);
  while (it.hasNext()) ++counts[it.next().captured(0)];
  return counts;
}

// Text with markup must parse as a fragment of well-formed markup.
bool wellFormed(const QString &text) {
  if (!text.contains(QLatin1Char('<'))) return true;
  // The added root element lets loose text and several sibling elements parse as one document; an
  // unclosed b element fails when the closing r arrives.
  QXmlStreamReader xml(QStringLiteral("<r>") + text + QStringLiteral("</r>"));
  while (!xml.atEnd()) xml.readNext();
  return !xml.hasError();
}

QString reason(const Message &m) {
  // The type from the file outranks the other tests, so an unfinished entry is reported as such
  // even when its text is sound.
  if (!m.type.isEmpty()) return m.type;
  if (m.translations.isEmpty()) return QStringLiteral("empty translation");
  for (const QString &text : m.translations)
    if (text.trimmed().isEmpty()) return QStringLiteral("empty translation");
  const QMap<QString, int> expected = placeholders(m.source);
  for (qsizetype i = 0; i < m.translations.size(); ++i) {
    QMap<QString, int> found = placeholders(m.translations.at(i));
    // The singular form of a plural may spell its number out ("one file").
    if (m.numerus && i == 0 && m.translations.size() > 1 && expected.contains(QStringLiteral("%n")) &&
        !found.contains(QStringLiteral("%n")))
      found[QStringLiteral("%n")] = expected.value(QStringLiteral("%n"));
    // Counts matter as well as names: "%1 of %1" holds %1 twice, while "%1 von %2" needs each
    // once.
    if (found != expected) return QStringLiteral("placeholders differ from the source");
  }
  for (const QString &text : m.translations)
    if (!wellFormed(text)) return QStringLiteral("rich text is not well formed");
  return QString();
}

}  // namespace

QList<Message> ReadTs(const QString &path, QString *language) {
  QList<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      if (language) *language = xml.attributes().value(QStringLiteral("language")).toString();
    } else if (name == QLatin1String("name")) {
      // Stays in force for the messages that follow, until the next name element.
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      Message m;
      m.context = context;
      m.numerus = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
      // Reads on to the message's own end tag; the atEnd() test also stops the loop on a parse
      // error, and what was read so far is still appended.
      while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) {
          m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
          m.type = xml.attributes().value(QStringLiteral("type")).toString();
          if (!m.numerus) {
            m.translations << xml.readElementText();
            continue;
          }
          while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
              m.translations << xml.readElementText();
          }
        }
      }
      messages << m;
    }
  }
  return messages;
}

QStringList Problems(const QList<Message> &messages) {
  QStringList problems;
  for (const Message &m : messages) {
    const QString why = reason(m);
    if (!why.isEmpty()) problems << QStringLiteral("%1: \"%2\": %3").arg(m.context, m.source, why);
  }
  return problems;
}

}  // namespace TranslationCheck
