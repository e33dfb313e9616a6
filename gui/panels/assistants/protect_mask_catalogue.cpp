// The protect-mask catalogue: the fixed rows every protect combo shows
// (HDRPostProcessingDockWidget::FillProtectMaskComboBox).
//
// The row positions are stored in projects, so the groups, their order and
// the separators between them never change. Texts and icon names come from
// the protect-mask table of the model, by number.

#include <QtGui/QIcon>
#include <QtWidgets/QComboBox>
#include <initializer_list>
#include <iterator>

#include "gui/panels/postprocessing/post_processing_dock.h"
#include "model/protect_masks.h"

namespace {

// The groups in row order; a separator row follows every group but the last.
const std::initializer_list<int> kGroups[] = {
    {0},
    {1, 2, 3},
    {20},
    {4, 5, 6},
    {21},
    {17, 18, 19},
    {22},
    {103, 104, 105},
    {101, 7, 8, 9, 102},
    {10, 11, 12},
    {23, 24, 25},
    {26, 27, 28},
    {115, 13, 14, 15, 116},
    {16},
    {117, 118, 119, 120, 121},
    {29, 30, 31},
    {32, 33, 34},
    {35, 36, 37},
    {38, 39, 40},
    {41, 42, 43},
    {44, 45, 46},
    {47, 48, 49},
    {59, 60, 61},
    {50, 51, 52},
    {53, 54, 55},
    {56, 57, 58},
    {62, 63, 64},
    {65, 66, 67},
    {106, 107, 108},
    {68, 69, 70},
    {71, 72, 73},
    {74, 75, 76},
    {77, 78, 79},
    {80, 81, 82},
    {83, 84, 85},
    {86, 87, 88},
    {89, 90, 91},
    {92, 93, 94},
    {95, 96, 97},
    {98, 99, 100},
};

}  // namespace

void HDRPostProcessingDockWidget::FillProtectMaskComboBox(QComboBox *box) {
  if (box == nullptr) return;
  const int groups = int(std::size(kGroups));
  for (int g = 0; g < groups; ++g) {
    for (int number : kGroups[g]) {
      const SProtectMaskPreset *preset = ProtectMaskPreset(number);
      if (preset == nullptr) continue;  // every listed number has an entry (tested)
      box->addItem(QIcon(), tr(preset->text), number);
      box->setItemIcon(box->count() - 1, QIcon::fromTheme(QString::fromLatin1(preset->icon), QIcon()));
    }
    if (g + 1 < groups) box->insertSeparator(box->count());
  }
  box->setMaxVisibleItems(80);
}

int HDRPostProcessingDockWidget::protectMaskNumber(const QComboBox *box) {
  if (box == nullptr) return 0;
  return box->itemData(box->currentIndex(), Qt::UserRole).toInt();
}
