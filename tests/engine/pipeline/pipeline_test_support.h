#pragma once
// Small helpers for the operator stack tests: a translator with a fixed
// table, a catalogue of a few kernel names, and guards that install them
// for one test.

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QTranslator>

#include <utility>

#include "engine/pipeline/kernel_catalogue.h"

// Translates (context, text) pairs from a table; everything else is left alone.
class TableTranslator : public QTranslator {
 public:
  explicit TableTranslator(QHash<QPair<QString, QString>, QString> table) : m_table(std::move(table)) {
    QCoreApplication::installTranslator(this);
  }
  ~TableTranslator() override { QCoreApplication::removeTranslator(this); }

  bool isEmpty() const override { return false; }
  QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override {
    return m_table.value({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
  }

 private:
  QHash<QPair<QString, QString>, QString> m_table;
};

// A catalogue of known kernel names, registered while the object lives.
class FakeCatalogue : public IKnownKernelCatalogue {
 public:
  explicit FakeCatalogue(QSet<QString> names) : m_names(std::move(names)) {
    m_previous = PP_SetKnownKernelCatalogue(this);
  }
  ~FakeCatalogue() override { PP_SetKnownKernelCatalogue(m_previous); }
  bool containsKernel(const QString &kernel) const override { return m_names.contains(kernel); }

 private:
  QSet<QString> m_names;
  const IKnownKernelCatalogue *m_previous = nullptr;
};
