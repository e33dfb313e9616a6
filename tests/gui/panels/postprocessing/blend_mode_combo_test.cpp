// The blend-mode list: rows, separators, the numbers stored with the entries.

#include <QtWidgets/QComboBox>

#include <set>

#include "kit/combo_box.h"
#include "tests/gui/panels/postprocessing/panel_fixture.h"

namespace {

class BlendModeTest : public PanelTest {};

TEST_F(BlendModeTest, HoldsEveryMethodOnceInGroups) {
  QComboBox box;
  panel->FillBlendModeComboBox(&box);
  ASSERT_EQ(box.count(), 109);

  const std::set<int> separators = {4, 8, 15, 20, 27, 32, 38, 42, 50, 56, 59, 63, 67, 71, 76, 82, 87, 93, 97, 102};
  std::multiset<int> numbers;
  for (int row = 0; row < box.count(); ++row) {
    SCOPED_TRACE(row);
    const bool separator = separators.count(row) > 0;
    EXPECT_EQ(box.itemText(row).isEmpty(), separator);
    EXPECT_EQ(box.itemData(row).isValid(), !separator);
    EXPECT_TRUE(box.itemIcon(row).isNull());
    if (!separator) numbers.insert(box.itemData(row).toInt());
  }
  std::multiset<int> expected;
  for (int method = 0; method <= 91; ++method)
    if (method != 48 && method != 49 && method != 59) expected.insert(method);
  EXPECT_EQ(numbers, expected);

  const struct {
    int row;
    const char *text;
    int method;
  } rows[] = {{0, "Blendmode Normal", 0},
              {3, "Blendmode Durchschnitt", 4},
              {10, "Blendmode Länge", 5},
              {45, "Blendmode Schatten/Midtone dominieren", 82},
              {94, "Blendmode Ruvazodgrau erhalten", 71},
              {108, "Blendmode Nur Organisches Grün", 81}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(box.itemText(r.row), QString::fromUtf8(r.text));
    EXPECT_EQ(box.itemData(r.row).toInt(), r.method);
  }
  for (int missing : {48, 49, 59}) EXPECT_EQ(box.findData(missing), -1) << missing;
  // Filling never selects: the box shows what it showed before.
  EXPECT_EQ(box.currentIndex(), 0);
}

TEST_F(BlendModeTest, AppendsWithoutClearingAndIgnoresANullBox) {
  QComboBox box;
  box.addItem(QStringLiteral("vorher"), 500);
  box.setCurrentIndex(0);
  panel->FillBlendModeComboBox(&box);
  panel->FillBlendModeComboBox(&box);
  EXPECT_EQ(box.count(), 1 + 218);
  EXPECT_EQ(box.itemText(0), QStringLiteral("vorher"));
  EXPECT_EQ(box.itemText(110), QStringLiteral("Blendmode Normal"));
  EXPECT_EQ(box.currentIndex(), 0);
  panel->FillBlendModeComboBox(nullptr);
}

TEST_F(BlendModeTest, PagesOfferTheListForEveryShownBlendParameter) {
  read(Operator("MP_calcPixelA", "a", "color", ComboAndGeometry()));
  ASSERT_EQ(panel->operatorPage(0).comboBoxes.size(), 1);
  EXPECT_EQ(panel->operatorPage(0).comboBoxes[0]->count(), 109);
}

}  // namespace
