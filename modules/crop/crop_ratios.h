#pragma once
// The crop window's aspect-ratio presets: the item texts of the 72
// identifiers, their list order and list groups. The identifiers, their ratio
// sides and the aspect record that a chosen preset fills are in
// model/ratio_sides.h.
//
// The texts are built before the application object and its translator
// exist, so every entry holds untranslated keys of the context
// "CCropTopControls", joined by "___SPACE___"; the list translates each piece
// on its own when it is filled.

#include <QtCore/QString>

#include "model/ratio_sides.h"

class QComboBox;

// Joins the pieces of one aspect item text; never translated.
extern const QString AspectItemSeparator;
// Item text of each identifier (translation keys joined by the separator).
extern const QString AspectItemTexts[CAspectRatio::kCount];
// Identifiers in the order in which the list shows them.
extern const int AspectDisplayOrder[CAspectRatio::kCount];
// The list places a separator line before each of these identifiers.
extern const int AspectGroupStarts[8];

// The shown text of an identifier: each piece translated in
// "CCropTopControls", the pieces joined by single blanks; empty outside 0..71.
QString AspectItemDisplayText(int id);

// Clears the box and fills it with the 72 presets in list order, each
// carrying its identifier as item data, with a separator line before each
// group start.
void FillAspectRatioList(QComboBox *box);
