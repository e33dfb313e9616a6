// Reading the film-type list (film_types.h).

#include "gui/panels/assistants/film_types.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <cmath>

namespace FilmTypes {

namespace {

// One XML attribute with the range its value is held to. Its place in kAttributes is the value
// number k.
struct SAttribute {
  const char *name;
  float low, high;
};

using Member = float SFilmTypeValues::*;
// Links value number k to a field of the record and must keep the order of kAttributes: entry 3 is
// denoisesharp and entry 22 vignette in both. A list that is one entry short still compiles and
// ends in a null member pointer.
const Member kMembers[kValueCount] = {
    &SFilmTypeValues::gradation,  &SFilmTypeValues::brightness, &SFilmTypeValues::contrast,
    &SFilmTypeValues::denoisesharp, &SFilmTypeValues::saturation, &SFilmTypeValues::temperature,
    &SFilmTypeValues::grainstrength, &SFilmTypeValues::grainsize, &SFilmTypeValues::pal_red,
    &SFilmTypeValues::pal_ora,    &SFilmTypeValues::pal_yel,    &SFilmTypeValues::pal_grn,
    &SFilmTypeValues::pal_cya,    &SFilmTypeValues::pal_blu,    &SFilmTypeValues::pal_pur,
    &SFilmTypeValues::pal_mag,    &SFilmTypeValues::infrared,   &SFilmTypeValues::colorize_i,
    &SFilmTypeValues::colorize_r, &SFilmTypeValues::colorize_g, &SFilmTypeValues::colorize_b,
    &SFilmTypeValues::aura,       &SFilmTypeValues::vignette,   &SFilmTypeValues::blackpoint,
    &SFilmTypeValues::whitepoint,
};

// Record order; the neutral values are those of SFilmTypeValues.
const SAttribute kAttributes[kValueCount] = {
    {"gradation", -1.0f, 1.0f}, {"brightness", 0.0f, 1.0f}, {"contrast", 0.0f, 1.0f},
    {"denoisesharp", -1.0f, 1.0f}, {"saturation", 0.0f, 1.0f}, {"temperature", 0.0f, 1.0f},
    {"grainstrength", 0.0f, 1.0f}, {"grainsize", 0.0f, 1.0f}, {"pal_red", 0.0f, 1.0f},
    {"pal_ora", 0.0f, 1.0f},      {"pal_yel", 0.0f, 1.0f},    {"pal_grn", 0.0f, 1.0f},
    {"pal_cya", 0.0f, 1.0f},      {"pal_blu", 0.0f, 1.0f},    {"pal_pur", 0.0f, 1.0f},
    {"pal_mag", 0.0f, 1.0f},      {"infrared", 0.0f, 1.0f},   {"colorize_i", 0.0f, 1.0f},
    {"colorize_r", 0.0f, 1.0f},   {"colorize_g", 0.0f, 1.0f}, {"colorize_b", 0.0f, 1.0f},
    {"aura", 0.0f, 1.0f},         {"vignette", -1.0f, 1.0f},  {"blackpoint", 0.0f, 1.0f},
    {"whitepoint", 0.0f, 1.0f},
};

// The shipped list's names; marked here so that their translations are kept
// with the program's other texts.
const char *const kShippedNames[] = {
    QT_TRANSLATE_NOOP("FilmTypes", "kein Fotofilm"),
    QT_TRANSLATE_NOOP("FilmTypes", "Farbnegativ warm"),
    QT_TRANSLATE_NOOP("FilmTypes", "Farbnegativ neutral"),
    QT_TRANSLATE_NOOP("FilmTypes", "Farbnegativ kühl"),
    QT_TRANSLATE_NOOP("FilmTypes", "Porträtnegativ sanft"),
    QT_TRANSLATE_NOOP("FilmTypes", "Hochempfindlicher Farbfilm"),
    QT_TRANSLATE_NOOP("FilmTypes", "Diafilm brillant"),
    QT_TRANSLATE_NOOP("FilmTypes", "Diafilm gedämpft"),
    QT_TRANSLATE_NOOP("FilmTypes", "Diafilm Landschaft"),
    QT_TRANSLATE_NOOP("FilmTypes", "Schwarzweiß klassisch"),
    QT_TRANSLATE_NOOP("FilmTypes", "Schwarzweiß hart"),
    QT_TRANSLATE_NOOP("FilmTypes", "Schwarzweiß weich"),
    QT_TRANSLATE_NOOP("FilmTypes", "Infrarot Schwarzweiß"),
    QT_TRANSLATE_NOOP("FilmTypes", "Sepia getönt"),
    QT_TRANSLATE_NOOP("FilmTypes", "Selen getönt"),
    QT_TRANSLATE_NOOP("FilmTypes", "Infrarot Farbe"),
    QT_TRANSLATE_NOOP("FilmTypes", "Crossentwicklung"),
    QT_TRANSLATE_NOOP("FilmTypes", "Verblasster Abzug"),
    QT_TRANSLATE_NOOP("FilmTypes", "Sofortbild"),
    QT_TRANSLATE_NOOP("FilmTypes", "Kinofilm Orange und Blaugrün"),
    QT_TRANSLATE_NOOP("FilmTypes", "Vergilbter Farbabzug"),
    QT_TRANSLATE_NOOP("FilmTypes", "Weicher Traumfilm"),
};

}  // namespace

const char *AttributeName(int k) { return k >= 0 && k < kValueCount ? kAttributes[k].name : ""; }

// An index outside the table is pulled to the nearest end, so 30 addresses whitepoint and -1
// gradation. The reference is valid only as long as the film record lives.
float &ValueOf(SFilmTypeValues &film, int k) { return film.*kMembers[std::clamp(k, 0, kValueCount - 1)]; }

// Example for gradation: "-3" gives -1, " 0.5 " gives 0.5 and "abc" the neutral value. An unknown
// k gives 0.
float CheckedValue(int k, const QString &text) {
  if (k < 0 || k >= kValueCount) return 0.0f;
  SFilmTypeValues neutral;
  bool ok = false;
  // toFloat expects a decimal point whatever the system language, so "0,5" fails and reads as
  // neutral.
  const float value = text.trimmed().toFloat(&ok);
  // The finite test is needed besides ok, because toFloat accepts "nan" and "inf" as numbers.
  if (!ok || !std::isfinite(value)) return ValueOf(neutral, k);
  return std::clamp(value, kAttributes[k].low, kAttributes[k].high);
}

// Turns the document into rows for the combo and a table of film values; separators take a row but
// no table entry.
SList Parse(const QByteArray &xml) {
  SList list;
  list.namesLine = QStringLiteral("filmtypes: ");
  QDomDocument document;
  QString message;
  int line = 0, column = 0;
  if (!document.setContent(xml, &message, &line, &column)) {
    list.errorLine = QStringLiteral("ERROR in filmtypes.xml: %1 at line %2 column %3").arg(message).arg(line).arg(column);
    return list;
  }
  const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
  // The limit counts films, not rows. It is tested before an element is read, so after the 512th
  // film even a separator is no longer taken.
  for (int i = 0; i < operators.count() && list.films.size() < kMaxFilmTypes; ++i) {
    const QDomElement element = operators.at(i).toElement();
    if (element.attribute(QStringLiteral("visible")) != QLatin1String("1")) continue;
    // A version that is missing or not a number converts to 0 and passes; 200 passes too, 201 does
    // not.
    if (element.attribute(QStringLiteral("version")).toInt() > 200) continue;
    SRow row;
    row.name = element.attribute(QStringLiteral("name"));
    // Added before separators are told apart, so their names appear in this line as well.
    list.namesLine += row.name + QStringLiteral(", ");
    // The match is case-sensitive and works anywhere in the name. A separator keeps the film index
    // -1 that SRow starts with.
    if (!row.name.contains(QLatin1String("Separator"))) {
      SFilmTypeValues film;
      for (int k = 0; k < kValueCount; ++k)
        ValueOf(film, k) = CheckedValue(k, element.attribute(QLatin1String(AttributeName(k))));
      // Taken before the append, so the size is the index the new film is about to get. Film,
      // separator, film yields 0, -1, 1.
      row.film = static_cast<int>(list.films.size());
      list.films.append(film);
    }
    list.rows.append(row);
  }
  return list;
}

SList Read(const QString &path) {
  QFile file(path);
  // The list is a few kilobytes; a file far beyond that is not a film list.
  constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
  // The size is checked before readAll, so an oversized file is not loaded into memory. Both
  // failures return an empty list without an error line, which setFilmTypes turns into the single
  // row for no film.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
    SList list;
    list.namesLine = QStringLiteral("filmtypes: ");
    return list;
  }
  return Parse(file.readAll());
}

// Built anew on each call, so it follows a change of the current folder.
QString FilePath() { return QDir::currentPath() + QStringLiteral("/settings/filmtypes.xml"); }

QString DisplayName(const QString &name) {
  if (name.isEmpty()) return name;
  // The temporary UTF-8 array lives until the statement ends, which keeps the pointer valid during
  // the lookup.
  return QCoreApplication::translate("FilmTypes", name.toUtf8().constData());
}

// Returns the untranslated names, which are the keys DisplayName looks up.
QStringList ShippedNames() {
  QStringList names;
  for (const char *name : kShippedNames) names.append(QString::fromUtf8(name));
  return names;
}

}  // namespace FilmTypes
