#include "modules/crop/crop_ratios.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtWidgets/QComboBox>

#include <algorithm>

#include "gui/kit/text_helpers.h"

// Created first: every item text below is joined with it.
const QString AspectItemSeparator = QStringLiteral("___SPACE___");

namespace {

struct SAspectRow {
  const char *pieces[3];
  float a;
  float b;
};

#define CROP_KEY(text) QT_TRANSLATE_NOOP("CCropTopControls", text)

// Sides 0 mark the rows whose ratio is not fixed (free and image ratio).
const SAspectRow kRows[CAspectRatio::kCount] = {
    {{CROP_KEY("ItemDesc_Aspect_Free"), nullptr, nullptr}, 0.0f, 0.0f},
    {{CROP_KEY("ItemDesc_Aspect_Free_AB_Fixed"), nullptr, nullptr}, 0.0f, 0.0f},
    {{CROP_KEY("ItemDesc_Aspect_Free_AB"), nullptr, nullptr}, 1.0f, 1.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(10 x 7)"), nullptr}, 10.0f, 7.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(7 x 10)"), nullptr}, 7.0f, 10.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(13 x 9)"), nullptr}, 13.0f, 9.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(9 x 13)"), nullptr}, 9.0f, 13.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(13 x 10)"), nullptr}, 13.0f, 10.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(10 x 13)"), nullptr}, 10.0f, 13.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(15 x 10)"), nullptr}, 15.0f, 10.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(10 x 15)"), nullptr}, 10.0f, 15.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(18 x 13)"), nullptr}, 18.0f, 13.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(13 x 18)"), nullptr}, 13.0f, 18.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(19 x 13)"), nullptr}, 19.0f, 13.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(13 x 19)"), nullptr}, 13.0f, 19.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(24 x 18)"), nullptr}, 24.0f, 18.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(18 x 24)"), nullptr}, 18.0f, 24.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(30 x 20)"), nullptr}, 30.0f, 20.0f},
    {{CROP_KEY("ItemDesc_Aspect_Foto"), CROP_KEY("(20 x 30)"), nullptr}, 20.0f, 30.0f},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Kleinst"), nullptr, nullptr}, 4.0f, 3.0f},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Kleinst"), CROP_KEY("(hoch)"), nullptr}, 3.0f, 4.0f},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Klassisch"), nullptr, nullptr}, 6.0f, 6.0f},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Rechteckig"), nullptr, nullptr}, 7.0f, 6.0f},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Rechteckig"), CROP_KEY("(hoch)"), nullptr}, 6.0f, 7.0f},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Gross"), nullptr, nullptr}, 9.0f, 6.0f},
    {{CROP_KEY("ItemDesc_Aspect_Mittelformat_Gross"), CROP_KEY("(hoch)"), nullptr}, 6.0f, 9.0f},
    {{CROP_KEY("ItemDesc_Aspect_Pocket_Film"), nullptr, nullptr}, 17.0f, 13.0f},
    {{CROP_KEY("ItemDesc_Aspect_Pocket_Film"), CROP_KEY("(hoch)"), nullptr}, 13.0f, 17.0f},
    {{CROP_KEY("ItemDesc_Aspect_Instamatic_Filme"), nullptr, nullptr}, 28.0f, 28.0f},
    // Half-frame is listed square.
    {{CROP_KEY("ItemDesc_Aspect_Kleinbild_Halbformate"), nullptr, nullptr}, 24.0f, 24.0f},
    {{CROP_KEY("ItemDesc_Aspect_Minox_Filme"), nullptr, nullptr}, 11.0f, 8.0f},
    {{CROP_KEY("ItemDesc_Aspect_Minox_Filme"), CROP_KEY("(hoch)"), nullptr}, 8.0f, 11.0f},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("2:1"), nullptr}, 2.0f, 1.0f},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("1:2"), nullptr}, 1.0f, 2.0f},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("3:2"), nullptr}, 3.0f, 2.0f},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("2:3"), nullptr}, 2.0f, 3.0f},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("4:3"), nullptr}, 4.0f, 3.0f},
    {{CROP_KEY("ItemDesc_Aspect_Portraet"), CROP_KEY("3:4"), nullptr}, 3.0f, 4.0f},
    {{CROP_KEY("ItemDesc_Aspect_Din_A4"), nullptr, nullptr}, 29.7f, 21.0f},
    {{CROP_KEY("ItemDesc_Aspect_Din_A4"), CROP_KEY("(hoch)"), nullptr}, 21.0f, 29.7f},
    {{CROP_KEY("ItemDesc_Aspect_Din_B4"), nullptr, nullptr}, 35.3f, 25.0f},
    {{CROP_KEY("ItemDesc_Aspect_Din_B4"), CROP_KEY("(hoch)"), nullptr}, 25.0f, 35.3f},
    {{CROP_KEY("ItemDesc_Aspect_Din_C4"), nullptr, nullptr}, 32.4f, 22.9f},
    {{CROP_KEY("ItemDesc_Aspect_Din_C4"), CROP_KEY("(hoch)"), nullptr}, 22.9f, 32.4f},
    {{CROP_KEY("ItemDesc_Aspect_Din_D4"), nullptr, nullptr}, 27.2f, 19.2f},
    {{CROP_KEY("ItemDesc_Aspect_Din_D4"), CROP_KEY("(hoch)"), nullptr}, 19.2f, 27.2f},
    {{CROP_KEY("ItemDesc_Aspect_Goldener_Schnitt"), nullptr, nullptr}, 16.18f, 10.0f},
    {{CROP_KEY("ItemDesc_Aspect_Goldener_Schnitt"), CROP_KEY("(hoch)"), nullptr}, 10.0f, 16.18f},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte"), nullptr, nullptr}, 14.8f, 10.0f},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte"), CROP_KEY("(hoch)"), nullptr}, 10.0f, 14.8f},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_Gross"), nullptr, nullptr}, 23.5f, 12.5f},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_Gross"), CROP_KEY("(hoch)"), nullptr}, 12.5f, 23.5f},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_US"), nullptr, nullptr}, 15.24f, 10.16f},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_US"), CROP_KEY("(hoch)"), nullptr}, 10.16f, 15.24f},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_US_Gross"), nullptr, nullptr}, 17.78f, 12.7f},
    {{CROP_KEY("ItemDesc_Aspect_Postkarte_US_Gross"), CROP_KEY("(hoch)"), nullptr}, 12.7f, 17.78f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("3:2"), nullptr}, 3.0f, 2.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("2:3"), CROP_KEY("(hoch)")}, 2.0f, 3.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("4:3"), nullptr}, 4.0f, 3.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("3:4"), CROP_KEY("(hoch)")}, 3.0f, 4.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("5:3"), nullptr}, 5.0f, 3.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("3:5"), CROP_KEY("(hoch)")}, 3.0f, 5.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("5:4"), nullptr}, 5.0f, 4.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("4:5"), CROP_KEY("(hoch)")}, 4.0f, 5.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("16:9"), nullptr}, 16.0f, 9.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("9:16"), CROP_KEY("(hoch)")}, 9.0f, 16.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("16:10"), nullptr}, 16.0f, 10.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("10:16"), CROP_KEY("(hoch)")}, 10.0f, 16.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("17:10"), nullptr}, 17.0f, 10.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("10:17"), CROP_KEY("(hoch)")}, 10.0f, 17.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("25:16"), nullptr}, 25.0f, 16.0f},
    {{CROP_KEY("ItemDesc_Aspect_Monitor"), CROP_KEY("16:25"), CROP_KEY("(hoch)")}, 16.0f, 25.0f},
};

#undef CROP_KEY

// Each piece goes through the context's translation function; no translator
// exists yet, so the stored text is the untranslated keys.
QString BuildItemText(const SAspectRow &row) {
  QString text;
  for (const char *piece : row.pieces) {
    if (piece == nullptr) break;
    if (!text.isEmpty()) text += AspectItemSeparator;
    text += QCoreApplication::translate("CCropTopControls", piece);
  }
  return text;
}

// The comparisons also send NaN to the lower bound.
float ClampSide(float v) {
  if (!(v >= CAspectRatio::kMinSide)) return CAspectRatio::kMinSide;
  if (v > CAspectRatio::kMaxSide) return CAspectRatio::kMaxSide;
  return v;
}

const int kRegistered = qRegisterMetaType<CAspectRatio::ERatios>("CAspectRatio::ERatios");

}  // namespace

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

const int AspectDisplayOrder[CAspectRatio::kCount] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
};

const int AspectGroupStarts[8] = {3, 19, 26, 32, 38, 46, 48, 56};

void CAspectRatio::Set(float valueA, float valueB, ERatios ratio) {
  fValueA = ClampSide(valueA);
  fValueB = ClampSide(valueB);
  eRatio = ratio;
}

void CAspectRatio::SetRatio(ERatios ratio) {
  (void)kRegistered;
  fValueA = -1.0f;
  fValueB = -1.0f;
  const int id = static_cast<int>(ratio);
  if (id == eFREE) {
    Set(-1.0f, -1.0f, eFREE);
  } else if (id == eIMAGE) {
    Set(fImageAspectX, fImageAspectY, eIMAGE);
  } else if (id >= eUSER && id <= eLAST) {
    Set(kRows[id].a, kRows[id].b, ratio);
  }
}

void CAspectRatio::SetImageSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    fImageAspectX = fImageAspectY = 1.0f;
    return;
  }
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  if (ratio >= 1.0f) {
    fImageAspectX = ratio;
    fImageAspectY = 1.0f;
  } else {
    fImageAspectX = 1.0f;
    fImageAspectY = static_cast<float>(height) / static_cast<float>(width);
  }
}

bool AspectTableSides(int id, float *valueA, float *valueB) {
  if (id < CAspectRatio::eUSER || id > CAspectRatio::eLAST) return false;
  if (valueA != nullptr) *valueA = kRows[id].a;
  if (valueB != nullptr) *valueB = kRows[id].b;
  return true;
}

QString AspectItemDisplayText(int id) {
  if (id < 0 || id >= CAspectRatio::kCount) return QString();
  return GUI::TranslateComposite(QStringLiteral("CCropTopControls"), AspectItemTexts[id], AspectItemSeparator,
                                 QStringLiteral(" "));
}

void FillAspectRatioList(QComboBox *box) {
  if (box == nullptr) return;
  box->clear();
  for (int id : AspectDisplayOrder) {
    if (std::find(std::begin(AspectGroupStarts), std::end(AspectGroupStarts), id) != std::end(AspectGroupStarts))
      box->insertSeparator(box->count());
    box->addItem(AspectItemDisplayText(id), QVariant::fromValue(static_cast<CAspectRatio::ERatios>(id)));
  }
}
