#pragma once
// Text eliding, translation and size formatting, and names of files and
// folders made safe to show.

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

// A file or folder name (or a line that holds one) as it may stand in a
// text shown to the photographer: every character as it is, except that a
// line break (LF, CR, U+2028, U+2029) is shown as "⏎" (U+23CE) and any
// other control character as U+FFFD, so a name never starts a new line or hides
// part of itself. For plain text; markup in the name stays visible only
// where the label or box shows plain text (HDRMessageBox does).
QString ShownName(const QString &name);
// The same escaped for a text that is rich on purpose ("<b>%1</b>").
QString RichName(const QString &name);
// A tool tip that Qt shows as written: Qt takes a tool tip for rich text
// whenever Qt::mightBeRichText says so (a name like "<h1>OUT" is enough),
// so such a text comes back escaped, its line breaks kept; any other text
// comes back unchanged.
QString PlainToolTip(const QString &text);
}  // namespace GUI
