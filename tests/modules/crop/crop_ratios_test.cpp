// The crop window's aspect presets: item texts, list, ratio sides and the
// aspect record.

#include <gtest/gtest.h>

#include <QtCore/QMetaType>
#include <QtWidgets/QComboBox>

#include <cmath>
#include <limits>
#include <set>

#include "modules/crop/crop_ratios.h"
#include "tests/support/key_translator.h"

namespace {

// No translator is installed here, so each piece of an item text falls back to its key, and the
// separators between pieces turn into blanks. The cases mix one-piece items with two- and
// three-piece ones.
TEST(AspectPresets, UntranslatedItemsShowTheirKeysJoinedByBlanks) {
  const struct {
    int id;
    const char *shown;
  } cases[] = {
      {0, "ItemDesc_Aspect_Free"},
      {1, "ItemDesc_Aspect_Free_AB_Fixed"},
      {3, "ItemDesc_Aspect_Foto (10 x 7)"},
      {20, "ItemDesc_Aspect_Mittelformat_Kleinst (hoch)"},
      {29, "ItemDesc_Aspect_Kleinbild_Halbformate"},
      {37, "ItemDesc_Aspect_Portraet 3:4"},
      {57, "ItemDesc_Aspect_Monitor 2:3 (hoch)"},
      {71, "ItemDesc_Aspect_Monitor 16:25 (hoch)"},
  };
  for (const auto &c : cases) EXPECT_EQ(AspectItemDisplayText(c.id), QString::fromLatin1(c.shown)) << c.id;
  // The table itself keeps the separators. Entry 57 has three pieces, shown above as
  // "ItemDesc_Aspect_Monitor 2:3 (hoch)".
  EXPECT_EQ(AspectItemTexts[57], QStringLiteral("ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)"));
  // The ids just outside the table, -1 and 72, must give an empty text instead of reading past
  // either end.
  EXPECT_TRUE(AspectItemDisplayText(-1).isEmpty());
  EXPECT_TRUE(AspectItemDisplayText(72).isEmpty());
}

TEST(AspectPresets, ExactlyTheSingleKeyItemsHaveNoSeparator) {
  // Kept by hand: a preset added or moved in the table shifts the ids after it, so this set has to
  // be changed along with it.
  const std::set<int> singleKey = {0, 1, 2, 19, 21, 22, 24, 26, 28, 29, 30, 38, 40, 42, 44, 46, 48, 50, 52, 54};
  for (int id = 0; id < CAspectRatio::kCount; ++id) {
    const QString &text = AspectItemTexts[id];
    const QString shown = AspectItemDisplayText(id);
    // Comparing two truth values checks both directions. A listed id with a separator fails, and
    // so does an unlisted id without one.
    EXPECT_EQ(!text.contains(AspectItemSeparator), singleKey.count(id) == 1) << id;
    // A separator at either end of a table entry would show up here as a stray blank.
    EXPECT_FALSE(shown.endsWith(QLatin1Char(' '))) << id;
    EXPECT_FALSE(shown.startsWith(QLatin1Char(' '))) << id;
    // The copy is needed because QString::replace works in place, while text refers to the shared
    // table entry.
    EXPECT_EQ(shown, QString(text).replace(AspectItemSeparator, QStringLiteral(" "))) << id;
  }
}

// Translation belongs to the moment of display. The table must hold plain keys even while a
// translator is active, or its texts would be stuck in whatever language was loaded when they were
// built.
TEST(AspectPresets, KeysStayUntranslatedAndEachPieceIsTranslatedWhenShown) {
  KeyTranslator translator;
  translator.add("CCropTopControls", "ItemDesc_Aspect_Monitor", "Monitor");
  translator.add("CCropTopControls", "(hoch)", "(portrait)");
  // The same key filed under another context. Item 3 must still show its key below, which proves
  // that the lookup uses the crop context alone.
  translator.add("CScaleAndSaveWindow", "ItemDesc_Aspect_Foto", "wrong context");
  InstalledTranslator installed(&translator);

  EXPECT_EQ(AspectItemTexts[57], QStringLiteral("ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)"));
  // "2:3" has no entry in the translator and passes through unchanged between the two translated
  // pieces.
  EXPECT_EQ(AspectItemDisplayText(57), QStringLiteral("Monitor 2:3 (portrait)"));
  EXPECT_EQ(AspectItemDisplayText(56), QStringLiteral("Monitor 3:2"));
  EXPECT_EQ(AspectItemDisplayText(3), QStringLiteral("ItemDesc_Aspect_Foto (10 x 7)"));
}

// Walks the rows in order and counts preset ids separately from rows, because a separator takes up
// a row of its own but no id.
TEST(AspectPresets, ListHoldsEveryPresetWithSeparatorsBeforeTheGroups) {
  QComboBox box;
  box.addItem(QStringLiteral("stale"));
  FillAspectRatioList(&box);
  // 72 presets and 8 separators. The stale item must be gone, since it would make 81 rows.
  ASSERT_EQ(box.count(), 80);

  // Ids of the first preset in each group that a separator precedes.
  const std::set<int> groupStarts = {3, 19, 26, 32, 38, 46, 48, 56};
  int nextId = 0;
  bool separatorSeen = false;
  for (int row = 0; row < box.count(); ++row) {
    // QComboBox marks the rows made by insertSeparator with this accessible description, so they
    // can be told apart without relying on their empty text.
    if (box.itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) {
      EXPECT_FALSE(separatorSeen) << "two separators in a row at " << row;
      separatorSeen = true;
      continue;
    }
    const QVariant data = box.itemData(row);
    // The stored value must have the enum's own type. A plain int would convert just as well in
    // the next line and hide the difference.
    ASSERT_EQ(data.metaType(), QMetaType::fromType<CAspectRatio::ERatios>());
    EXPECT_EQ(static_cast<int>(data.value<CAspectRatio::ERatios>()), nextId);
    // True only if the row directly above was a separator, as the flag is cleared after each
    // preset.
    EXPECT_EQ(separatorSeen, groupStarts.count(nextId) == 1) << nextId;
    EXPECT_EQ(box.itemText(row), AspectItemDisplayText(nextId));
    separatorSeen = false;
    ++nextId;
  }
  EXPECT_EQ(nextId, 72);
  // Looking a type up by name works only once it has been registered with the meta type system.
  EXPECT_TRUE(QMetaType::fromName("CAspectRatio::ERatios").isValid());
}

// Sides are held within 1 to 999.99: 0.5 is raised to 1 and 1200 is cut to 999.99. NaN compares
// false with everything, so the clamp has to be written in a way that sends it to the lower limit.
TEST(AspectRecord, SetClampsEachSide) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float a, b, storedA, storedB;
  } cases[] = {
      {0.5f, 1200.0f, 1.0f, 999.99f}, {-1.0f, -1.0f, 1.0f, 1.0f},  {1.0f, 999.99f, 1.0f, 999.99f},
      {1000.0f, 0.0f, 999.99f, 1.0f}, {29.7f, 21.0f, 29.7f, 21.0f}, {nan, 3.0f, 1.0f, 3.0f},
  };
  for (const auto &c : cases) {
    CAspectRatio record;
    record.Set(c.a, c.b, static_cast<CAspectRatio::ERatios>(4));
    EXPECT_FLOAT_EQ(record.fValueA, c.storedA);
    EXPECT_FLOAT_EQ(record.fValueB, c.storedB);
    // The identifier is stored as given, even when a side had to be clamped.
    EXPECT_EQ(record.eRatio, 4);
  }
}

// The sides follow the order of the numbers in the item text: item 3, "(10 x 7)", gives A = 10 and
// B = 7, and its upright twin, item 4, gives 7 and 10.
TEST(AspectRecord, PresetsFillTheirSides) {
  const struct {
    int id;
    float a, b;
  } cases[] = {
      {2, 1, 1},          {3, 10, 7},         {4, 7, 10},   {18, 20, 30},        {20, 3, 4},
      {28, 28, 28},       {29, 24, 24},       {33, 1, 2},   {39, 21, 29.7f},     {42, 32.4f, 22.9f},
      {46, 16.18f, 10},   {53, 10.16f, 15.24f}, {57, 2, 3}, {71, 16, 25},
  };
  for (const auto &c : cases) {
    CAspectRatio record;
    record.SetRatio(static_cast<CAspectRatio::ERatios>(c.id));
    EXPECT_EQ(record.eRatio, c.id);
    EXPECT_FLOAT_EQ(record.fValueA, c.a) << c.id;
    EXPECT_FLOAT_EQ(record.fValueB, c.b) << c.id;
  }
  // Every preset stays within the sides' range, and the upright twin of a
  // "(hoch)" item is the landscape one turned.
  for (int id = 2; id < CAspectRatio::kCount; ++id) {
    CAspectRatio record;
    record.SetRatio(static_cast<CAspectRatio::ERatios>(id));
    EXPECT_GE(record.fValueA, 1.0f);
    EXPECT_LE(record.fValueB, 999.99f);
    if (AspectItemTexts[id].endsWith(QLatin1String("(hoch)"))) {
      CAspectRatio landscape;
      // Relies on the table order, where the landscape item directly precedes its upright twin: 56
      // is "3:2" and 57 is "2:3 (hoch)".
      landscape.SetRatio(static_cast<CAspectRatio::ERatios>(id - 1));
      EXPECT_FLOAT_EQ(record.fValueA, landscape.fValueB) << id;
      EXPECT_FLOAT_EQ(record.fValueB, landscape.fValueA) << id;
    }
  }
}

TEST(AspectRecord, FreeAndImageRatios) {
  CAspectRatio record;
  // Starts from a preset with sides 21 and 29.7, so the 1 and 1 expected next cannot be left over
  // from construction.
  record.SetRatio(static_cast<CAspectRatio::ERatios>(39));
  record.SetRatio(CAspectRatio::eFREE);
  EXPECT_EQ(record.eRatio, CAspectRatio::eFREE);
  EXPECT_FLOAT_EQ(record.fValueA, 1.0f);
  EXPECT_FLOAT_EQ(record.fValueB, 1.0f);

  // The longer side is divided by the shorter, which becomes 1: 3000 x 2000 gives 1.5 and 1. A
  // size that is zero or negative falls back to 1 and 1, and 5000 x 1 is cut to 999.99.
  const struct {
    int w, h;
    float a, b;
  } images[] = {{3000, 2000, 1.5f, 1.0f}, {2000, 3000, 1.0f, 1.5f}, {640, 640, 1.0f, 1.0f},
                {0, 0, 1.0f, 1.0f},       {-20, 10, 1.0f, 1.0f},    {5000, 1, 999.99f, 1.0f}};
  for (const auto &image : images) {
    // The size has to be set before the ratio is chosen, because SetRatio derives the sides from
    // the size stored at that moment.
    record.SetImageSize(image.w, image.h);
    record.SetRatio(CAspectRatio::eIMAGE);
    EXPECT_EQ(record.eRatio, CAspectRatio::eIMAGE);
    EXPECT_FLOAT_EQ(record.fValueA, image.a) << image.w << "x" << image.h;
    EXPECT_FLOAT_EQ(record.fValueB, image.b) << image.w << "x" << image.h;
  }

  // An identifier outside the table leaves the sides unset and the ratio as it was.
  record.SetRatio(static_cast<CAspectRatio::ERatios>(72));
  EXPECT_EQ(record.eRatio, CAspectRatio::eIMAGE);
  // -1 lies outside the range Set allows, so it cannot be mistaken for a real side. It also
  // replaces the 999.99 and 1 left by the last image.
  EXPECT_FLOAT_EQ(record.fValueA, -1.0f);
  EXPECT_FLOAT_EQ(record.fValueB, -1.0f);
}

}  // namespace
