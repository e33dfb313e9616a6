// The protect-mask catalogue: the row layout the protect combos store in
// projects, the numbers and captions the rows carry, and how a stored row
// reads back.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QComboBox>
#include <set>
#include <vector>

#include "gui/panels/postprocessing/post_processing_dock.h"
#include "model/protect_masks.h"

namespace {

struct Group {
  int firstRow;
  std::vector<int> numbers;
};

// The stored row format: where each group starts and the numbers of its rows.
const std::vector<Group> kLayout = {
    {0, {0}},
    {2, {1, 2, 3}},
    {6, {20}},
    {8, {4, 5, 6}},
    {12, {21}},
    {14, {17, 18, 19}},
    {18, {22}},
    {20, {103, 104, 105}},
    {24, {101, 7, 8, 9, 102}},
    {30, {10, 11, 12}},
    {34, {23, 24, 25}},
    {38, {26, 27, 28}},
    {42, {115, 13, 14, 15, 116}},
    {48, {16}},
    {50, {117, 118, 119, 120, 121}},
    {56, {29, 30, 31}},
    {60, {32, 33, 34}},
    {64, {35, 36, 37}},
    {68, {38, 39, 40}},
    {72, {41, 42, 43}},
    {76, {44, 45, 46}},
    {80, {47, 48, 49}},
    {84, {59, 60, 61}},
    {88, {50, 51, 52}},
    {92, {53, 54, 55}},
    {96, {56, 57, 58}},
    {100, {62, 63, 64}},
    {104, {65, 66, 67}},
    {108, {106, 107, 108}},
    {112, {68, 69, 70}},
    {116, {71, 72, 73}},
    {120, {74, 75, 76}},
    {124, {77, 78, 79}},
    {128, {80, 81, 82}},
    {132, {83, 84, 85}},
    {136, {86, 87, 88}},
    {140, {89, 90, 91}},
    {144, {92, 93, 94}},
    {148, {95, 96, 97}},
    {152, {98, 99, 100}},
};

const std::set<int> kSeparatorRows = {1,   5,   7,   11,  13,  17,  19,  23,  29,  33,  37,  41,  47,
                                      49,  55,  59,  63,  67,  71,  75,  79,  83,  87,  91,  95,  99,
                                      103, 107, 111, 115, 119, 123, 127, 131, 135, 139, 143, 147, 151};

bool isSeparator(const QComboBox &box, int row) {
  // QComboBox marks its separators this way and takes away selection.
  const auto *model = qobject_cast<const QStandardItemModel *>(box.model());
  if (model == nullptr || model->item(row) == nullptr) return false;
  const Qt::ItemFlags flags = model->item(row)->flags();
  return box.itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator") &&
         !(flags & Qt::ItemIsSelectable) && !(flags & Qt::ItemIsEnabled) && box.itemText(row).isEmpty() &&
         box.itemIcon(row).isNull();
}

int numberAt(const QComboBox &box, int row) { return box.itemData(row, Qt::UserRole).toInt(); }

TEST(ProtectMaskCatalogue, RowsNumbersCaptionsAndSeparatorsFollowTheStoredLayout) {
  QComboBox box;
  HDRPostProcessingDockWidget::FillProtectMaskComboBox(&box);
  ASSERT_EQ(box.count(), 155);
  EXPECT_EQ(box.maxVisibleItems(), 80);
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(HDRPostProcessingDockWidget::protectMaskNumber(&box), 0);

  std::set<int> numbers;
  int entries = 0;
  for (const Group &group : kLayout) {
    for (size_t k = 0; k < group.numbers.size(); ++k) {
      const int row = group.firstRow + int(k);
      SCOPED_TRACE(row);
      ASSERT_FALSE(isSeparator(box, row));
      EXPECT_EQ(numberAt(box, row), group.numbers[k]);
      EXPECT_TRUE(box.itemData(row, Qt::UserRole).isValid());
      // Without a translation the caption is the model's key of that number.
      const SProtectMaskPreset *preset = ProtectMaskPreset(group.numbers[k]);
      ASSERT_NE(preset, nullptr);
      EXPECT_EQ(box.itemText(row), QString::fromUtf8(preset->text));
      EXPECT_TRUE(box.itemText(row).startsWith(QStringLiteral("ShProt: ")));
      EXPECT_TRUE(numbers.insert(group.numbers[k]).second) << "number twice: " << group.numbers[k];
      ++entries;
    }
  }
  EXPECT_EQ(entries, 116);
  for (int row : kSeparatorRows) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(isSeparator(box, row));
    EXPECT_FALSE(box.itemData(row, Qt::UserRole).isValid());
    EXPECT_EQ(numberAt(box, row), 0);
  }
  EXPECT_EQ(entries + int(kSeparatorRows.size()), box.count());

  // 0..108 and 115..121; the mask builder's 109..114 are not offered.
  for (int n = 0; n <= 121; ++n) EXPECT_EQ(numbers.count(n), (n <= 108 || n >= 115) ? 1u : 0u) << n;
  EXPECT_EQ(box.itemText(0), QStringLiteral("ShProt: None"));
  EXPECT_EQ(box.itemText(154), QStringLiteral("ShProt: Himmelblau + Oben stark schützen"));
}

TEST(ProtectMaskCatalogue, NullBoxIsIgnoredAndASecondFillAppendsBehindExistingRows) {
  HDRPostProcessingDockWidget::FillProtectMaskComboBox(nullptr);
  EXPECT_EQ(HDRPostProcessingDockWidget::protectMaskNumber(nullptr), 0);

  QComboBox box;
  box.addItem(QStringLiteral("own row"), 555);
  box.setCurrentIndex(0);
  QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
  HDRPostProcessingDockWidget::FillProtectMaskComboBox(&box);
  HDRPostProcessingDockWidget::FillProtectMaskComboBox(&box);
  ASSERT_EQ(box.count(), 1 + 2 * 155);
  // Nothing selected by the fill: the box's own row stays current.
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(HDRPostProcessingDockWidget::protectMaskNumber(&box), 555);
  for (int row = 0; row < 155; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(numberAt(box, 1 + row), numberAt(box, 1 + 155 + row));
    EXPECT_EQ(box.itemText(1 + row), box.itemText(1 + 155 + row));
    EXPECT_EQ(isSeparator(box, 1 + row), isSeparator(box, 1 + 155 + row));
  }
}

TEST(ProtectMaskCatalogue, StoredRowsReadBackThroughTheRowsNumber) {
  QComboBox box;
  HDRPostProcessingDockWidget::FillProtectMaskComboBox(&box);
  QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
  struct Case {
    int storedRow;
    int number;
  };
  // Numbers of a group need not ascend with its rows; a separator, a row
  // beyond the catalogue or a negative row read as 0 ("none").
  const Case cases[] = {{0, 0}, {24, 101}, {25, 7},  {28, 102}, {42, 115}, {154, 100},
                        {1, 0}, {151, 0},  {155, 0}, {999, 0},  {-1, 0},   {6, 20}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.storedRow);
    box.setCurrentIndex(c.storedRow);
    EXPECT_EQ(HDRPostProcessingDockWidget::protectMaskNumber(&box), c.number);
    EXPECT_EQ(box.itemData(box.currentIndex(), Qt::UserRole).toInt(), c.number);
  }
  // The signal carries the row position, not the number.
  box.setCurrentIndex(0);
  changed.clear();
  box.setCurrentIndex(25);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 25);
}

}  // namespace
