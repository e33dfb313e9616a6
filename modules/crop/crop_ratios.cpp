/*
 * Builds the stored key texts of the aspect presets during static initialization and turns them
 * into a translated combo box list later. The identifier is the common index: it selects the row
 * of keys, the joined text and the item data, while the display order alone decides where a preset
 * appears. AspectItemDisplayText translates a text on demand, and FillAspectRatioList walks the
 * order and adds the separators. The order of definitions matters, since the item texts need the
 * separator string to be constructed already.
 */
#include "modules/crop/crop_ratios.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtWidgets/QComboBox>

#include <algorithm>

#include "kit/text_helpers.h"

// Created first: every item text below is joined with it.
const QString AspectItemSeparator = QStringLiteral("___SPACE___");

namespace {

// One row of keys, filled from the front. The first null ends the row, so a gap would drop the
// pieces behind it.
struct SAspectRow {
  const char *pieces[3];
};

// The macro leaves the literal as it is, so the table holds plain pointers and is ready before any
// dynamic initialization runs. The context has to be the same as in BuildItemText and
// AspectItemDisplayText.
#define CROP_KEY(text) QT_TRANSLATE_NOOP("CCropTopControls", text)

// The translation keys of each identifier's text; the sides are in
// model/ratio_sides.cpp.
const SAspectRow kRows[CAspectRatio::kCount] = {
    {{CROP_KEY("ItemDesc_Aspect_Free"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Free_AB_Fixed"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Free_AB"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(10 x 7)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(7 x 10)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(13 x 9)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(9 x 13)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(13 x 10)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(10 x 13)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(15 x 10)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(10 x 15)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(18 x 13)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(13 x 18)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(19 x 13)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(13 x 19)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(24 x 18)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(18 x 24)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(30 x 20)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(20 x 30)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Kleinst"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Kleinst"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Klassisch"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Rechteckig"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Rechteckig"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Gross"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Gross"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Pocket_Film"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Pocket_Film"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Instamatic_Filme"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Kleinbild_Halbformate"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Minox_Filme"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Minox_Filme"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("2:1"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("1:2"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("3:2"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("2:3"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("4:3"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("3:4"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Din_A4"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Din_A4"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Din_B4"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Din_B4"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Din_C4"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Din_C4"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Din_D4"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Din_D4"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Goldener_Schnitt"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Goldener_Schnitt"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_Gross"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_Gross"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_US"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_US"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_US_Gross"), nullptr, nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_US_Gross"), CROP_KEY("(hoch)"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("3:2"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("2:3"), CROP_KEY("(hoch)")}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("4:3"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("3:4"), CROP_KEY("(hoch)")}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("5:3"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("3:5"), CROP_KEY("(hoch)")}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("5:4"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("4:5"), CROP_KEY("(hoch)")}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("16:9"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("9:16"), CROP_KEY("(hoch)")}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("16:10"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("10:16"), CROP_KEY("(hoch)")}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("17:10"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("10:17"), CROP_KEY("(hoch)")}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("25:16"), nullptr}},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("16:25"), CROP_KEY("(hoch)")}},
};

#undef CROP_KEY

// Each piece goes through the context's translation function; no translator
// exists yet, so the stored text is the untranslated keys.
QString BuildItemText(const SAspectRow &row) {
  // Row 57 becomes "ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)"; row 0, with a single
  // piece, gets no separator.
  QString text;
  for (const char *piece : row.pieces) {
    if (piece == nullptr) break;
    if (!text.isEmpty()) text += AspectItemSeparator;
    text += QCoreApplication::translate("CCropTopControls", piece);
  }
  return text;
}

}  // namespace

// Filled by running BuildItemText for each identifier during static initialization. Within one
// source file this follows the order of definition, so AspectItemSeparator has to stay above this
// array. Entry i belongs to identifier i; a left-out ROW would shift the later texts and leave an
// empty string at the end without a compile error.
const QString AspectItemTexts[CAspectRatio::kCount] = {
#define ROW(i) BuildItemText(kRows[i])
    ROW(0),  ROW(1),  ROW(2),  ROW(3),  ROW(4),  ROW(5),  ROW(6),  ROW(7),  ROW(8),  ROW(9),  ROW(10), ROW(11),
    ROW(12), ROW(13), ROW(14), ROW(15), ROW(16), ROW(17), ROW(18), ROW(19), ROW(20), ROW(21), ROW(22), ROW(23),
    ROW(24), ROW(25), ROW(26), ROW(27), ROW(28), ROW(29), ROW(30), ROW(31), ROW(32), ROW(33), ROW(34), ROW(35),
    ROW(36), ROW(37), ROW(38), ROW(39), ROW(40), ROW(41), ROW(42), ROW(43), ROW(44), ROW(45), ROW(46), ROW(47),
    ROW(48), ROW(49), ROW(50), ROW(51), ROW(52), ROW(53), ROW(54), ROW(55), ROW(56), ROW(57), ROW(58), ROW(59),
    ROW(60), ROW(61), ROW(62), ROW(63), ROW(64), ROW(65), ROW(66), ROW(67), ROW(68), ROW(69), ROW(70), ROW(71),
#undef ROW
};

// Has to name each identifier once: a missing one could not be chosen and a repeated one would be
// listed twice. The order equals the identifiers at present, but it can change without affecting
// them, because each list item carries its own.
const int AspectDisplayOrder[CAspectRatio::kCount] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
};

// These are identifiers, not list rows: 3 is the first "Foto" preset and 56 the first "Monitor"
// one. If the display order changes inside a group, the identifier shown first there has to be the
// one listed here, otherwise the line splits the group.
const int AspectGroupStarts[8] = {3, 19, 26, 32, 38, 46, 48, 56};

QString AspectItemDisplayText(int id) {
  // Keeps an identifier such as -1 or 72 from indexing outside the array.
  if (id < 0 || id >= CAspectRatio::kCount) return QString();
  return GUI::TranslateComposite(QStringLiteral("CCropTopControls"), AspectItemTexts[id], AspectItemSeparator,
                                 QStringLiteral(" "));
}

// Separators take up rows of the box too, so an item's row is not its identifier: identifier 3
// sits in row 4 and identifier 56 in row 64, behind eight separators. Code that needs the preset
// has to read the item data. Clearing first allows a refill, but the current choice is lost with
// it.
void FillAspectRatioList(QComboBox *box) {
  if (box == nullptr) return;
  box->clear();
  for (int id : AspectDisplayOrder) {
    // Looks for the identifier, not the loop position, so a group's line moves along with its
    // first preset.
    if (std::find(std::begin(AspectGroupStarts), std::end(AspectGroupStarts), id) != std::end(AspectGroupStarts))
      box->insertSeparator(box->count());
    box->addItem(AspectItemDisplayText(id), QVariant::fromValue(static_cast<CAspectRatio::ERatios>(id)));
  }
}
