#pragma once
// Reads Qt Linguist translation sources (.ts) and names every entry that is
// not a usable translation: unfinished, vanished or obsolete, empty, with
// placeholders (%1 ... %99, %n) other than its source's, or with rich text
// that is not well formed.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace TranslationCheck {

struct Message {
  QString context;
  QString source;
  bool numerus = false;
  QString type;               // "unfinished", "vanished", "obsolete" or empty
  QStringList translations;   // one text, or the numerus forms
};

// The entries of a .ts file in file order; `language` receives the file's
// language attribute. An unreadable file gives no entries.
QList<Message> ReadTs(const QString &path, QString *language);

// One line per faulty entry, "<context>: "<source>": <reason>", in file order.
QStringList Problems(const QList<Message> &messages);

}  // namespace TranslationCheck
