/*
 * Fills two combo boxes, one with blend modes and one with protect-mask presets, from fixed tables
 * that set the order and grouping of the rows. Each choice carries its number as item data,
 * because separators and the display order make the row index differ from that number. Code that
 * reads a selection therefore has to use the item data. Texts are translated while a box is being
 * filled, so a later change of language does not reach rows already added. Both functions append
 * and share no changing state.
 */
#include "modules/combo_choices.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QComboBox>

#include <initializer_list>
#include <iterator>

#include "model/protect_masks.h"

namespace {

// One row of the blend-mode list. The null key alone marks a separator: its method is 0, which is
// also the number of the normal mode, so the method cannot tell them apart.
struct SBlendMode {
  const char *key;  // translation key; null for a separator
  // Stored as the row's item data; it is not a position in the table.
  int method;
};

// The order here is the order on screen, while the numbers follow no row order. In a box that was
// empty, row 4 is the first separator, row 5 carries 45 and row 9 carries 3. Moving a line is
// therefore harmless to stored numbers, but changing a number changes what the row selects.
// QT_TRANSLATE_NOOP leaves the plain literal and only marks it for the translation tools, so its
// context must match the one passed to translate below. Keys with umlauts are looked up as UTF-8,
// so the file has to keep that encoding.
constexpr SBlendMode kBlendModes[] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal"), 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen"), 1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln"), 2},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt"), 4},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Addieren"), 45},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode begrenzt Addieren"), 46},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz Addieren"), 47},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren"), 3},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge"), 5},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke"), 6},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch"), 26},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch"), 27},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden"), 30},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz"), 7},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation"), 8},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss"), 10},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren"), 31},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren"), 9},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht"), 12},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht"), 13},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht"), 18},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht"), 19},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt"), 20},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln"), 14},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten"), 15},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln"), 16},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten"), 17},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren"), 22},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten"), 23},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren"), 28},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren"), 29},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung"), 21},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division"), 11},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix"), 24},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division"), 25},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten"), 43},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren"), 32},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten/Midtone dominieren"), 82},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren"), 33},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Midtone/Lichter dominieren"), 83},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren"), 34},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter"), 44},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten schuetzen"), 84},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten schuetzen"), 85},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltoene schuetzen"), 86},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter schuetzen"), 87},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter schuetzen"), 88},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren"), 35},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren"), 36},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal"), 37},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal"), 38},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal"), 39},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal"), 40},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal"), 41},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal"), 42},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rot-Blau Differenz tauschen"), 89},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rot-Gruen Differenz tauschen"), 90},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Gruen-Blau Differenz tauschen"), 91},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbton"), 50},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Sättigung"), 51},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbe"), 52},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Luminanz"), 53},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Geometrisch"), 54},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Luminanz"), 55},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Luminanz"), 56},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Farbe"), 57},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Farbe"), 58},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbton"), 60},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Sättigung"), 61},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbe"), 62},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Luminanz"), 63},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Geometrisch"), 64},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Luminanz"), 65},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Luminanz"), 66},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Farbe"), 67},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Farbe"), 68},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ruvazodgrau erhalten"), 71},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Luminanzdifferenz begrenzen"), 69},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Sättigungsdifferenz begrenzen"), 70},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode RGB Differenz begrenzen"), 72},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rot Differenz begrenzen"), 73},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grün Differenz begrenzen"), 74},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blau Differenz begrenzen"), 75},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Warme Töne schützen"), 76},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Nur warme Töne"), 77},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kühle Töne schützen"), 78},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Nur Kühle Töne"), 79},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Organisches Grün schützen"), 80},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Nur Organisches Grün"), 81},
};
// 89 modes and 20 separators between their 21 groups make 109 rows. Adding or removing a line
// means changing this count; it does not notice a number that is used twice or mistyped.
static_assert(sizeof kBlendModes / sizeof kBlendModes[0] == 109);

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

// Inserting at count() appends, so rows already in the box stay, and a second call would list
// every mode twice unless the caller clears the box first. Qt selects the first row put into an
// empty box, unless a placeholder text is set, and signals that change; a slot connected
// beforehand thus runs while the list is still incomplete.
void FillBlendModeChoices(QComboBox *box) {
  if (!box) return;
  for (const SBlendMode &mode : kBlendModes) {
    // Separators take up a row and are included in count(), so both branches can insert at the
    // same position. They cannot be selected by the user.
    if (mode.key)
      box->insertItem(box->count(), QIcon(), QCoreApplication::translate("HDRPostProcessingDockWidget", mode.key),
                      mode.method);
    else
      box->insertSeparator(box->count());
  }
}

// Appends in the same way as FillBlendModeChoices, but the table holds only numbers; text and icon
// come from the preset found for each. If all 116 listed numbers have a preset, the 40 groups give
// 116 choices and 39 separators, 155 rows.
void FillProtectMaskChoices(QComboBox *box) {
  if (box == nullptr) return;
  const int groups = int(std::size(kGroups));
  // Counted by index rather than with a range loop, because the separator below depends on whether
  // another group follows.
  for (int g = 0; g < groups; ++g) {
    for (int number : kGroups[g]) {
      // The numbers in the groups are not consecutive, so each is looked up by value. A number
      // without a preset is left out, and the rest of its group still appears.
      const SProtectMaskPreset *preset = ProtectMaskPreset(number);
      if (preset == nullptr) continue;  // every listed number has an entry (tested)
      // The item data is the preset number, not the group or the row: in a box that was empty,
      // rows 0, 2, 3, 4 and 6 carry 0, 1, 2, 3 and 20, with separators at 1 and 5.
      box->addItem(QIcon(), QCoreApplication::translate("HDRPostProcessingDockWidget", preset->text), number);
      // Addresses the row just added, so it has to come before the separator is inserted. If the
      // icon theme lacks the name, the empty fallback leaves the row with its text alone.
      box->setItemIcon(box->count() - 1, QIcon::fromTheme(QString::fromLatin1(preset->icon), QIcon()));
    }
    // Written between groups only, so that the list does not end in a line; a group of a single
    // number, such as the first, is set apart as well.
    if (g + 1 < groups) box->insertSeparator(box->count());
  }
  // The full list is longer than this, so the popup scrolls for the rest. Styles that show the
  // popup like a menu ignore the limit.
  box->setMaxVisibleItems(80);
}
