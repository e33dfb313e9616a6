#pragma once
// A translator for tests: answers only the (context, key) pairs it was given,
// so a test can show which texts pass through translation and in which
// context.

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QTranslator>

class KeyTranslator : public QTranslator {
 public:
  void add(const QString &context, const QString &key, const QString &text) { m_texts.insert({context, key}, text); }

  QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override {
    return m_texts.value({QString::fromLatin1(context), QString::fromLatin1(sourceText)});
  }
  bool isEmpty() const override { return false; }

 private:
  QHash<QPair<QString, QString>, QString> m_texts;
};

// Installs a translator for the lifetime of the scope.
class InstalledTranslator {
 public:
  explicit InstalledTranslator(KeyTranslator *translator) : m_translator(translator) {
    QCoreApplication::installTranslator(m_translator);
  }
  ~InstalledTranslator() { QCoreApplication::removeTranslator(m_translator); }
  InstalledTranslator(const InstalledTranslator &) = delete;
  InstalledTranslator &operator=(const InstalledTranslator &) = delete;

 private:
  KeyTranslator *m_translator;
};
