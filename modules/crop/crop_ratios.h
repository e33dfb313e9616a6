#pragma once
// The crop window's aspect-ratio presets: 72 identifiers with their item
// texts, list order, list groups and ratio sides, and the aspect record that
// a chosen preset fills.
//
// The texts are built before the application object and its translator
// exist, so every entry holds untranslated keys of the context
// "CCropTopControls", joined by "___SPACE___"; the list translates each piece
// on its own when it is filled.

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QComboBox;

// The aspect preset held in the crop data.
class CAspectRatio {
 public:
  // 0 free ratio, 1 the image's own ratio, 2 a user-defined ratio, 3 to 71
  // fixed formats.
  enum ERatios : qint32 {
    eFREE = 0,
    eIMAGE = 1,
    eUSER = 2,
    eFIRST_FIXED = 3,
    eLAST = 71,
  };
  static constexpr int kCount = 72;
  static constexpr float kMinSide = 1.0f;
  static constexpr float kMaxSide = 999.99f;

  ERatios eRatio = eFREE;
  // The image's width / height and height / width, the one below 1 replaced
  // by 1; the preset for the image's own ratio reads them.
  float fImageAspectX = 1.0f;
  float fImageAspectY = 1.0f;
  // The two sides of the ratio, each in [1, 999.99].
  float fValueA = 1.0f;
  float fValueB = 1.0f;

  // Stores the two sides, each clamped to [1, 999.99], and the ratio.
  void Set(float valueA, float valueB, ERatios ratio);
  // Fills the sides of a preset. An identifier outside 0..71 leaves both
  // sides at -1 and the ratio unchanged.
  void SetRatio(ERatios ratio);
  // Records the image's own ratio from its pixel size; 1 : 1 without an image
  // (a size that is not positive).
  void SetImageSize(int width, int height);
};

Q_DECLARE_METATYPE(CAspectRatio::ERatios)

// Joins the pieces of one aspect item text; never translated.
extern const QString AspectItemSeparator;
// Item text of each identifier (translation keys joined by the separator).
extern const QString AspectItemTexts[CAspectRatio::kCount];
// Identifiers in the order in which the list shows them.
extern const int AspectDisplayOrder[CAspectRatio::kCount];
// The list places a separator line before each of these identifiers.
extern const int AspectGroupStarts[8];

// The fixed sides of an identifier as the table gives them; false for 0, 1
// and identifiers outside the table.
bool AspectTableSides(int id, float *valueA, float *valueB);

// The shown text of an identifier: each piece translated in
// "CCropTopControls", the pieces joined by single blanks; empty outside 0..71.
QString AspectItemDisplayText(int id);

// Clears the box and fills it with the 72 presets in list order, each
// carrying its identifier as item data, with a separator line before each
// group start.
void FillAspectRatioList(QComboBox *box);
