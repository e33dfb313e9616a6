/*
 * Prepares texts for display by translating, shortening, formatting or escaping them, without
 * shared state and without changing the arguments. TranslateList splits a text and passes each
 * piece to Translate; TranslateComposite forwards to it. ElideMiddleToWidth measures the results
 * of ElideMiddle, and RichName escapes what ShownName returns.
 */
#include "kit/text_helpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>

#include "kit/numeric_helpers.h"

namespace Helper {

QString AppendChar(const QString &s, QChar c) {
  QString out = s;
  out.append(c);
  return out;
}

QString TranslateList(const QString &context, const QString &list, const QString &separator,
                      const QString &joiner) {
  if (context.isEmpty() || list.isEmpty() || separator.isEmpty()) return QString();
  const QStringList pieces = list.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
  QStringList translated;
  translated.reserve(pieces.size());
  // An empty piece translates to an empty string but keeps its place, so "A||B" split at "|" still
  // gets two joiners.
  for (const QString &piece : pieces) translated.append(GUI::Translate(context, piece));
  return translated.join(joiner);
}

QString ElideMiddle(const QString &text, const QString &filler, int n) {
  if (n >= text.size()) return text;
  if (n <= 1) return QString();
  // n counts only the characters kept, not the filler: "abcdefgh" with "..." and n = 5 gives
  // "ab...fgh", the odd character going to the tail.
  const int head = n / 2;
  return text.left(head) + filler + text.right(n - head);
}

QString ElideMiddleToWidth(const QString &text, const QString &filler, const QFont &font, int width) {
  const QFontMetrics metrics(font);
  const int available = width - 2 * metrics.averageCharWidth();
  if (available <= 0) return QString();
  // Starts with the whole text and keeps one character fewer each time, so the first candidate
  // that fits keeps the most. Once a longer text is down to n = 1, the candidate is empty, which
  // ends the search.
  for (int n = static_cast<int>(text.size()); n >= 0; --n) {
    const QString candidate = ElideMiddle(text, filler, n);
    if (metrics.horizontalAdvance(candidate) <= available) return candidate;
  }
  return QString();
}

QString FormatMemorySize(quint64 bytes) {
  float m = static_cast<float>(bytes) / 1048576.0f;
  QString unit = QStringLiteral("MB");
  // The limit is 1000 but the divisor 1024: 1000 MiB already switches to GB, and 1536 MiB becomes
  // 1.5.
  if (!(m < 1000.0f)) {
    unit = QStringLiteral("GB");
    m /= 1024.0f;
  }
  // 'g' with six significant digits, the classic default precision.
  return QStringLiteral("%1 %2").arg(QString::number(static_cast<double>(RoundToDecimals(m, 1)), 'g', 6), unit);
}

}  // namespace Helper

namespace GUI {
QString Translate(const QString &context, const QString &key) {
  if (context.isEmpty() || key.isEmpty()) return QString();
  const QByteArray c = context.toLatin1();
  const QByteArray k = key.toLatin1();
  return QCoreApplication::translate(c.constData(), k.constData());
}

QString TranslateComposite(const QString &context, const QString &text, const QString &separator,
                           const QString &joiner) {
  return Helper::TranslateList(context, text, separator, joiner);
}

QString ShownName(const QString &name) {
  QString shown = name;
  for (QChar &c : shown) {
    const QChar::Category category = c.category();
    // Line breaks are tested first because LF and CR are control characters too. The replacement
    // is one for one, so CR LF shows two marks.
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph)
      c = QChar(0x23CE);
    else if (category == QChar::Other_Control)
      c = QChar(QChar::ReplacementCharacter);
  }
  return shown;
}

QString RichName(const QString &name) { return ShownName(name).toHtmlEscaped(); }

QString PlainToolTip(const QString &text) {
  // Escaping a text that Qt shows as plain would make the entities visible.
  if (!Qt::mightBeRichText(text)) return text;
  // Kept as written: spaces and line breaks too.
  return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
}  // namespace GUI
