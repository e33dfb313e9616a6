#pragma once
// Text eliding, translation and size formatting.

#include <QtCore/QString>

class QFont;

namespace Helper {

QString AppendChar(const QString &s, QChar c);

// Translates every piece of `list` (split at `separator`, empty pieces kept)
// in `context` and joins the translations with `joiner`; empty unless
// context, list and separator are all non-empty.
QString TranslateList(const QString &context, const QString &list, const QString &separator,
                      const QString &joiner);

// The text when n >= its length; for n > 1 the first n / 2 characters, the
// filler and the last n - n / 2 characters; otherwise empty.
QString ElideMiddle(const QString &text, const QString &filler, int n);

// The longest ElideMiddle of the text that fits into width minus twice the
// font's average character width; empty when nothing fits.
QString ElideMiddleToWidth(const QString &text, const QString &filler, const QFont &font, int width);

// "500 MB", "1.5 GB": MiB below 1000, otherwise GiB, one decimal at most.
QString FormatMemorySize(quint64 bytes);

}  // namespace Helper

namespace GUI {
// QCoreApplication::translate of the Latin-1 bytes; empty when either is empty.
QString Translate(const QString &context, const QString &key);
// A composite text: split at every separator (empty pieces kept), each piece
// translated on its own as by Translate, the translations joined with joiner;
// empty unless context, text and separator are all non-empty.
QString TranslateComposite(const QString &context, const QString &text, const QString &separator,
                           const QString &joiner);
}  // namespace GUI
