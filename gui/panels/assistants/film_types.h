#pragma once
// The film-type list "filmtypes.xml" in the "settings" folder below the
// current folder (the program's folder): every "operator" element of the
// document, in document order, with "visible" exactly "1" and a "version"
// of at most 200 is used, until 512 film types are taken. A used element
// whose "name" contains "Separator" is a separator line; any other one is a
// film type with the 25 values of SFilmTypeValues from the attributes of
// the same names. The first film type (index 0) stands for no film.
//
// Names are shown through DisplayName: the shipped looks carry German names
// with their English texts in the translation files; a name added by hand
// shows as it is written.
//
// The file is outside input. A value that is missing, not a number or not
// finite reads as its neutral value; every value is held to its range:
// gradation, denoisesharp and vignette -1..1, all others 0..1.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "engine/pipeline/finishing_panel.h"

namespace FilmTypes {

constexpr int kMaxFilmTypes = 512;
constexpr int kValueCount = 25;

// The attribute of value k (0..24) in record order; "" outside.
const char *AttributeName(int k);
// The value a film record holds for an attribute text: the neutral value
// when the text is not a finite number, else the number held to its range.
float CheckedValue(int k, const QString &text);
// Value k of a record (0..24).
float &ValueOf(SFilmTypeValues &film, int k);

// One combo row: a film type (its table index) or a separator line (-1).
struct SRow {
  QString name;
  int film = -1;
};

struct SList {
  QList<SRow> rows;
  QList<SFilmTypeValues> films;  // indexed by SRow::film
  // "filmtypes: " and every used name followed by ", ".
  QString namesLine;
  // "ERROR in filmtypes.xml: <message> at line <l> column <c>"; empty when
  // the document parsed.
  QString errorLine;
};

// The list of a document; no rows after a parse error.
SList Parse(const QByteArray &xml);
// The list of a file; no rows when it cannot be opened.
SList Read(const QString &path);
// QDir::currentPath() + "/settings/filmtypes.xml".
QString FilePath();

// The text a film type's name shows in the list and the film-type browser:
// its translation in the context "FilmTypes" where there is one, else the
// name itself.
QString DisplayName(const QString &name);
// The names of the film types the program ships in "filmtypes.xml", in file
// order, the film type that stands for no film first.
QStringList ShippedNames();

}  // namespace FilmTypes
