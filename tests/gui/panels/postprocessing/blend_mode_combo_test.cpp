// The blend-mode list: rows, separators, the numbers stored with the entries.

#include <QtWidgets/QComboBox>

#include <iterator>
#include <set>
#include <vector>

#include "kit/combo_box.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

// Checks what FillBlendModeComboBox() puts into a combo box, both on a bare box and on one that
// belongs to an operator page. Each entry carries its method number as item data, and that number,
// not the row, identifies the method. Rows and numbers differ because the entries are grouped and
// separators take up rows as well. The fixture supplies the panel whose fill method is called.
class BlendModeTest : public PanelTest {};

// The 109 rows are 89 methods plus 20 separators. The content is checked in two passes: first the
// set of numbers regardless of position, then label and order row by row.
TEST_F(BlendModeTest, HoldsEveryMethodOnceInGroups) {
  QComboBox box;
  panel->FillBlendModeComboBox(&box);
  ASSERT_EQ(box.count(), 109);

  // Rows, not method numbers. Rows 0 to 3 form the first group, row 4 is a separator, rows 5 to 7
  // form the next group, and row 8 separates again.
  const std::set<int> separators = {4, 8, 15, 20, 27, 32, 38, 42, 50, 56, 59, 63, 67, 71, 76, 82, 87, 93, 97, 102};
  // A multiset keeps duplicates, so a method entered twice makes the comparison fail, where a
  // plain set would hide it.
  std::multiset<int> numbers;
  for (int row = 0; row < box.count(); ++row) {
    SCOPED_TRACE(row);
    const bool separator = separators.count(row) > 0;
    // A separator has neither text nor data, and a method has both; each row is tested in both
    // directions.
    EXPECT_EQ(box.itemText(row).isEmpty(), separator);
    EXPECT_EQ(box.itemData(row).isValid(), !separator);
    EXPECT_TRUE(box.itemIcon(row).isNull());
    if (!separator) numbers.insert(box.itemData(row).toInt());
  }
  std::multiset<int> expected;
  // The numbers 0 to 91 without the three gaps leave 89 methods. The same gaps are null in the
  // label table, which keeps every later label at the index of its number.
  for (int method = 0; method <= 91; ++method)
    if (method != 48 && method != 49 && method != 59) expected.insert(method);
  EXPECT_EQ(numbers, expected);

  // Every label by method number, and the methods in row order.
  const char *const reference[92] = {
      "Blendmode Normal", "Blendmode Aufhellen", "Blendmode Abdunkeln", "Blendmode Multiplizieren",
      "Blendmode Durchschnitt", "Blendmode Länge", "Blendmode Doppelte Stärke", "Blendmode Differenz",
      "Blendmode Negation", "Blendmode Negativ Multiplizieren", "Blendmode Ausschluss",
      "Blendmode Quadratische Division", "Blendmode Weiches Licht", "Blendmode Hartes Licht",
      "Blendmode Farbig abwedeln", "Blendmode Farbig nachbelichten", "Blendmode Linear abwedeln",
      "Blendmode Linear nachbelichten", "Blendmode Lineares Licht", "Blendmode Strahlendes Licht",
      "Blendmode Lichtpunkt", "Blendmode Harte Mischung", "Blendmode Reflektieren", "Blendmode Leuchten",
      "Blendmode Phoenix", "Blendmode Division", "Blendmode Kubisch", "Blendmode Euklidisch",
      "Blendmode Farbe expandieren", "Blendmode Farbe komprimieren", "Blendmode Überblenden",
      "Blendmode Invers Addieren", "Blendmode Schatten dominieren", "Blendmode Mitteltöne dominieren",
      "Blendmode Lichter dominieren", "Blendmode Graustufen dominieren", "Blendmode Farben dominieren",
      "Blendmode Rotkanal", "Blendmode Grünkanal", "Blendmode Blaukanal", "Blendmode kein Rotkanal",
      "Blendmode kein Grünkanal", "Blendmode kein Blaukanal", "Blendmode tiefe Schatten",
      "Blendmode helle Lichter", "Blendmode Addieren", "Blendmode begrenzt Addieren",
      "Blendmode Differenz Addieren", nullptr, nullptr, "Blendmode HSV Farbton", "Blendmode HSV Sättigung",
      "Blendmode HSV Farbe", "Blendmode HSV Luminanz", "Blendmode HSV Geometrisch",
      "Blendmode HSV Minimum Luminanz", "Blendmode HSV Maximum Luminanz", "Blendmode HSV Minimum Farbe",
      "Blendmode HSV Maximum Farbe", nullptr, "Blendmode HSL Farbton", "Blendmode HSL Sättigung",
      "Blendmode HSL Farbe", "Blendmode HSL Luminanz", "Blendmode HSL Geometrisch",
      "Blendmode HSL Minimum Luminanz", "Blendmode HSL Maximum Luminanz", "Blendmode HSL Minimum Farbe",
      "Blendmode HSL Maximum Farbe", "Blendmode Luminanzdifferenz begrenzen",
      "Blendmode Sättigungsdifferenz begrenzen", "Blendmode Ruvazodgrau erhalten",
      "Blendmode RGB Differenz begrenzen", "Blendmode Rot Differenz begrenzen",
      "Blendmode Grün Differenz begrenzen", "Blendmode Blau Differenz begrenzen",
      "Blendmode Warme Töne schützen", "Blendmode Nur warme Töne", "Blendmode Kühle Töne schützen",
      "Blendmode Nur Kühle Töne", "Blendmode Organisches Grün schützen", "Blendmode Nur Organisches Grün",
      "Blendmode Schatten/Midtone dominieren", "Blendmode Midtone/Lichter dominieren",
      "Blendmode tiefe Schatten schuetzen", "Blendmode Schatten schuetzen", "Blendmode Mitteltoene schuetzen",
      "Blendmode Lichter schuetzen", "Blendmode helle Lichter schuetzen",
      "Blendmode Rot-Blau Differenz tauschen", "Blendmode Rot-Gruen Differenz tauschen",
      "Blendmode Gruen-Blau Differenz tauschen"};
  // Separators are left out here, so a position is not a box row: position 7 holds method 3, which
  // sits in row 9 because rows 4 and 8 are separators.
  const int order[89] = {0,  1,  2,  4,  45, 46, 47, 3,  5,  6,  26, 27, 30, 7,  8,  10, 31, 9,
                         12, 13, 18, 19, 20, 14, 15, 16, 17, 22, 23, 28, 29, 21, 11, 24, 25, 43,
                         32, 82, 33, 83, 34, 44, 84, 85, 86, 87, 88, 35, 36, 37, 38, 39, 40, 41,
                         42, 89, 90, 91, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64,
                         65, 66, 67, 68, 71, 69, 70, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81};
  std::vector<int> methods;
  for (int row = 0; row < box.count(); ++row) {
    // Separators carry no data, which toInt() would turn into 0, the number of "Blendmode Normal".
    if (separators.count(row) > 0) continue;
    const int method = box.itemData(row).toInt();
    methods.push_back(method);
    EXPECT_EQ(box.itemText(row), QString::fromUtf8(reference[method])) << "row " << row;
  }
  EXPECT_EQ(methods, std::vector<int>(std::begin(order), std::end(order)));
  // findData() returns -1 when no entry carries the value.
  for (int missing : {48, 49, 59}) EXPECT_EQ(box.findData(missing), -1) << missing;
  // Filling never selects: the box shows what it showed before.
  EXPECT_EQ(box.currentIndex(), 0);
}

TEST_F(BlendModeTest, AppendsWithoutClearingAndIgnoresANullBox) {
  QComboBox box;
  // The number 500 lies outside the method range, so this entry cannot be mistaken for a blend
  // mode.
  box.addItem(QStringLiteral("vorher"), 500);
  box.setCurrentIndex(0);
  panel->FillBlendModeComboBox(&box);
  // The second fill adds the whole list again; existing entries are neither removed nor reused.
  panel->FillBlendModeComboBox(&box);
  // One earlier entry plus two fills of 109 rows.
  EXPECT_EQ(box.count(), 1 + 218);
  EXPECT_EQ(box.itemText(0), QStringLiteral("vorher"));
  // Row 110 = 1 + 109 is where the second fill begins.
  EXPECT_EQ(box.itemText(110), QStringLiteral("Blendmode Normal"));
  EXPECT_EQ(box.currentIndex(), 0);
  // Nothing is checked afterwards; coming back from the call is the test.
  panel->FillBlendModeComboBox(nullptr);
}

// Takes the path through the panel: an operator with a combo box is read, and its page must come
// with the box already filled.
TEST_F(BlendModeTest, PagesOfferTheListForEveryShownBlendParameter) {
  read(Operator("MP_calcPixelA", "a", "color", ComboAndGeometry()));
  // Must hold before element 0 is accessed in the next line.
  ASSERT_EQ(panel->operatorPage(0).comboBoxes.size(), 1);
  // The full 109 rows show that the page's box was filled exactly once.
  EXPECT_EQ(panel->operatorPage(0).comboBoxes[0]->count(), 109);
}

}  // namespace
