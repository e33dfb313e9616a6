// The film-type list: which elements become film types or separator lines,
// the 512 limit, the parse error line, and the values of the file held to
// their neutral values and ranges.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <limits>

#include "gui/panels/assistants/film_types.h"
#include "tests/gui/panels/assistants/film_fixture.h"

using FilmFixture::Document;
using FilmFixture::Element;

namespace {

// The rows as "name=film" (film -1 for a separator line).
QStringList rowsOf(const FilmTypes::SList &list) {
  // Text, order and film index go into one list, so a single comparison shows how rows map to film
  // types.
  QStringList rows;
  for (const FilmTypes::SRow &row : list.rows) rows << QStringLiteral("%1=%2").arg(row.name).arg(row.film);
  return rows;
}

}  // namespace

TEST(FilmTypeList, ElementsBecomeFilmTypesSeparatorsOrNothing) {
  struct Case {
    const char *label;
    QStringList elements;
    QStringList rows;
  };
  // Takes index 0 in each case, so the first film type under test must come out as index 1.
  const QString base = Element(QStringLiteral("none"));
  // A missing "visible" hides an element, while a missing "version" lets it through, and 200 is
  // the highest version taken. Elements without one of these attributes are written out by hand,
  // because Element() would fill it in. A hidden separator adds no row, and nested elements are
  // found too.
  const QList<Case> cases = {
      {"the first film type is index 0",
       {base, Element(QStringLiteral("Sepia"))},
       {"none=0", "Sepia=1"}},
      {"visible 0, no visible attribute and version 201 add nothing",
       {base, Element(QStringLiteral("Hidden"), QStringLiteral("visible=\"0\"")),
        QStringLiteral("<operator version=\"100\" name=\"NoVisible\"/>"),
        Element(QStringLiteral("Future"), QStringLiteral("version=\"201\"")),
        Element(QStringLiteral("Separator 9"), QStringLiteral("visible=\"0\"")),
        Element(QStringLiteral("Old"), QStringLiteral("version=\"200\""))},
       {"none=0", "Old=1"}},
      {"a separator takes no record, so rows and indices differ",
       {base, Element(QStringLiteral("Separator 1")), Element(QStringLiteral("Velvet")),
        Element(QStringLiteral("A Separator line")), Element(QStringLiteral("Slide"))},
       {"none=0", "Separator 1=-1", "Velvet=1", "A Separator line=-1", "Slide=2"}},
      {"\"separator\" in lower case is a film type",
       {base, Element(QStringLiteral("separator"))},
       {"none=0", "separator=1"}},
      {"an unnamed film type is an item with an empty text",
       {base, Element(QString())},
       {"none=0", "=1"}},
      {"a missing version counts as 0; elements of other names are ignored",
       {base, QStringLiteral("<operator visible=\"1\" name=\"Plain\"/>"),
        QStringLiteral("<film visible=\"1\" name=\"Other\"/>"),
        QStringLiteral("<group><operator visible=\"1\" name=\"Nested\"/></group>")},
       {"none=0", "Plain=1", "Nested=2"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    const FilmTypes::SList list = FilmTypes::Parse(Document(c.elements));
    EXPECT_TRUE(list.errorLine.isEmpty());
    EXPECT_EQ(rowsOf(list), c.rows);
    // Counts the rows that carry a film index. The list must hold exactly that many records, since
    // a separator has a row but no record.
    int films = 0;
    for (const FilmTypes::SRow &row : list.rows) films += row.film >= 0 ? 1 : 0;
    EXPECT_EQ(list.films.size(), films);
  }

  // The log names every used element.
  const FilmTypes::SList named =
      FilmTypes::Parse(Document({base, Element(QStringLiteral("Separator 1")), Element(QStringLiteral("Sepia"))}));
  // Separators are named as well. Each name is followed by a comma and a space, so the line ends
  // with them.
  EXPECT_EQ(named.namesLine, QStringLiteral("filmtypes: none, Separator 1, Sepia, "));
}

TEST(FilmTypeList, AtMost512FilmTypesAreTaken) {
  QStringList elements;
  for (int i = 0; i < 600; ++i) {
    elements << Element(QStringLiteral("Film %1").arg(i));
    // Adds a separator after film types 99, 199 and so on up to 599, six in all.
    if (i % 100 == 99) elements << Element(QStringLiteral("Separator %1").arg(i));
  }
  const FilmTypes::SList list = FilmTypes::Parse(Document(elements));
  // The limit counts film types and not rows, so the separators come on top: 512 + 5 = 517 rows.
  ASSERT_EQ(list.films.size(), 512);
  // Five separators lie before the 512th film type; the one after it is ignored.
  EXPECT_EQ(list.rows.size(), 517);
  EXPECT_EQ(list.rows.last().name, QStringLiteral("Film 511"));
  EXPECT_EQ(list.rows.last().film, 511);
}

TEST(FilmTypeList, AParseErrorGivesOneLineAndNoFilmTypes) {
  // The second line is a good element, yet it must not survive the error in the third: the result
  // is all or nothing.
  const QByteArray broken = "<filmtypes>\n<operator visible=\"1\" name=\"a\"/>\n<oper <\n</filmtypes>\n";
  const FilmTypes::SList list = FilmTypes::Parse(broken);
  EXPECT_TRUE(list.rows.isEmpty());
  EXPECT_TRUE(list.films.isEmpty());
  EXPECT_TRUE(list.errorLine.startsWith(QStringLiteral("ERROR in filmtypes.xml: "))) << list.errorLine.toStdString();
  // "<oper " fills columns 1 to 6 of the third line, so the stray "<" stands in column 7.
  EXPECT_TRUE(list.errorLine.endsWith(QStringLiteral(" at line 3 column 7"))) << list.errorLine.toStdString();
  EXPECT_EQ(list.namesLine, QStringLiteral("filmtypes: "));

  // An empty document and a file that cannot be opened give no film types either.
  EXPECT_TRUE(FilmTypes::Parse(QByteArray()).films.isEmpty());
  QTemporaryDir dir;
  const FilmTypes::SList missing = FilmTypes::Read(dir.filePath(QStringLiteral("filmtypes.xml")));
  EXPECT_TRUE(missing.rows.isEmpty());
  // A missing file is quiet, with no error line and just the empty line of names.
  EXPECT_TRUE(missing.errorLine.isEmpty());
  EXPECT_EQ(missing.namesLine, QStringLiteral("filmtypes: "));
  // A folder in its place.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("filmtypes.xml")));
  EXPECT_TRUE(FilmTypes::Read(dir.filePath(QStringLiteral("filmtypes.xml"))).rows.isEmpty());
}

TEST(FilmTypeList, FileValuesAreHeldToTheirNeutralValuesAndRanges) {
  struct Case {
    const char *attribute;
    const char *text;
    float value;
  };
  // Two rules meet here. Text that is no finite number gives the neutral value of its attribute,
  // so "inf" becomes 0.5 for brightness and is not held to 1. A finite number is held to the
  // range: 2.5 becomes 1 and -0.1 becomes 0. Gradation, denoisesharp and vignette may be negative,
  // so -0.15 stays and gradation -3 becomes -1. Spaces around a number do no harm.
  const QList<Case> cases = {
      {"brightness", "0.8", 0.8f},    {"brightness", "nan", 0.5f},      {"brightness", "inf", 0.5f},
      {"brightness", "-inf", 0.5f},   {"brightness", "abc", 0.5f},      {"brightness", "", 0.5f},
      {"brightness", "2.5", 1.0f},    {"brightness", "-0.1", 0.0f},     {"temperature", "x", 0.36f},
      {"whitepoint", "", 1.0f},       {"whitepoint", "1e30", 1.0f},     {"pal_mag", "NaN", 0.5f},
      {"gradation", "-3", -1.0f},     {"gradation", "-0.15", -0.15f},   {"denoisesharp", "-0.4", -0.4f},
      {"denoisesharp", "7", 1.0f},    {"vignette", "-0.6", -0.6f},      {"grainstrength", "1.2", 1.0f},
      {"grainstrength", "-0.2", 0.0f}, {"colorize_b", " 0.25 ", 0.25f}, {"infrared", "1e-2", 0.01f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.attribute) + " = \"" + c.text + "\"");
    int k = 0;
    while (k < FilmTypes::kValueCount && QLatin1String(FilmTypes::AttributeName(k)) != QLatin1String(c.attribute)) ++k;
    // The search stops at kValueCount when no name matches. Ending the test here keeps a misspelt
    // attribute from being used as an index.
    ASSERT_LT(k, FilmTypes::kValueCount);
    const FilmTypes::SList list = FilmTypes::Parse(Document(
        {Element(QStringLiteral("none")),
         Element(QStringLiteral("Look"), QStringLiteral("%1=\"%2\"").arg(QLatin1String(c.attribute), QLatin1String(c.text)))}));
    ASSERT_EQ(list.films.size(), 2);
    // The record at 1 is the look, because the "none" element in front of it takes index 0.
    SFilmTypeValues film = list.films.at(1);
    EXPECT_FLOAT_EQ(FilmTypes::ValueOf(film, k), c.value);
  }

  // An element without values is the neutral film; the names follow the record.
  const FilmTypes::SList bare = FilmTypes::Parse(Document({Element(QStringLiteral("none"))}));
  ASSERT_EQ(bare.films.size(), 1);
  SFilmTypeValues film = bare.films.at(0);
  SFilmTypeValues neutral;
  // A default-constructed record holds the neutral values, so an element without attributes must
  // equal it exactly, with no tolerance.
  for (int k = 0; k < FilmTypes::kValueCount; ++k) EXPECT_EQ(FilmTypes::ValueOf(film, k), FilmTypes::ValueOf(neutral, k)) << k;
  // Names and values share the index k, so a name moved without its field would send a value from
  // the file into the wrong setting. These checks fix the first name, one in the middle and the
  // last at 24; an index past the end gives an empty string.
  EXPECT_STREQ(FilmTypes::AttributeName(0), "gradation");
  EXPECT_STREQ(FilmTypes::AttributeName(8), "pal_red");
  EXPECT_STREQ(FilmTypes::AttributeName(24), "whitepoint");
  EXPECT_STREQ(FilmTypes::AttributeName(25), "");
}
