#pragma once
// Film-type lists made by the tests: "operator" elements with chosen
// attributes in a document, and a ready list of a no-film entry, a
// separator and n looks.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "gui/panels/assistants/film_types.h"

namespace FilmFixture {

// One element: visible "1", version "100" and the name unless the
// attributes give their own.
inline QString Element(const QString &name, const QString &attributes = QString()) {
  QString text = QStringLiteral("<operator");
  if (!attributes.contains(QLatin1String("visible="))) text += QStringLiteral(" visible=\"1\"");
  if (!attributes.contains(QLatin1String("version="))) text += QStringLiteral(" version=\"100\"");
  return text + QStringLiteral(" name=\"%1\" %2/>").arg(name, attributes);
}

inline QByteArray Document(const QStringList &elements) {
  return (QStringLiteral("<?xml version=\"1.0\"?>\n<filmtypes>\n") + elements.join(QLatin1Char('\n')) +
          QStringLiteral("\n</filmtypes>\n"))
      .toUtf8();
}

// No film, a separator, then "Look 1" .. "Look n" with grain strength k / 10
// (held to 1) and brightness 0.8.
inline FilmTypes::SList Looks(int n) {
  QStringList elements{Element(QStringLiteral("kein Film"), QStringLiteral("brightness=\"0.5\" contrast=\"0.5\""))};
  elements << Element(QStringLiteral("Separator 1"));
  for (int k = 1; k <= n; ++k)
    elements << Element(QStringLiteral("Look %1").arg(k),
                        QStringLiteral("brightness=\"0.8\" grainstrength=\"%1\"").arg(k / 10.0));
  return FilmTypes::Parse(Document(elements));
}

}  // namespace FilmFixture
