#pragma once
// The choice lists of the batch window: the match modes, the file types, the
// image sizes and the target formats. Separators are entries of a box too,
// so a box index differs from its item data; every reader uses the item data.

#include <QtCore/QtGlobal>

#include <vector>

namespace GUI {
class CComboBox;
}

// Match mode: "Automatische Zuordnung" (0), "Einzelbilder" (1), then groups
// of 2 to 19 images (item data = the count), separators before 2 and 11.
void FillMatchModeList(GUI::CComboBox *box);
// File types with the bit mask of their extension groups as item data.
void FillExtensionList(GUI::CComboBox *box);
// Image sizes with their size-filter code as item data, separators between
// the groups.
void FillSizeFilterList(GUI::CComboBox *box);

// One target format: its text (a translation key of "HDRBatchWindow") and
// its extension including the dot.
struct SBatchSaveFormat {
  const char *text;
  const char *extension;
};
// The ten formats of the batch, or the four 32-bit formats of the 32-bit HDR
// batch, in list order.
std::vector<SBatchSaveFormat> BatchSaveFormats(bool hdr32);
