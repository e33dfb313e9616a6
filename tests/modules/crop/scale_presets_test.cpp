// The scale-and-save window's size presets: keys in list order, identifiers
// and the value behind each.

#include <gtest/gtest.h>

#include <QtCore/QMetaType>
#include <QtCore/QVariant>

#include <cmath>
#include <set>

#include "modules/crop/scale_presets.h"
#include "tests/support/key_translator.h"

namespace {

using V = CScalePresetValues;

// Three numberings meet here: the list position indexes ScalePresetTexts and ScalePresetOrder
// alike, the identifier read from the order table goes to Find, and Find gives kind and value.
// Position 2, for example, leads to identifier 37 and the factor 0.7071. Position and identifier
// agree only at 0, 1 and 43 to 48, so one cannot stand in for the other.
TEST(ScalePresets, ListPositionsCarryTheirKeyIdentifierAndValue) {
  const V values;
  const struct {
    int position;
    const char *key;
    int id;
    V::EKind kind;
    // The unit depends on the kind: a factor for both sides, a width or height in pixels, or a
    // total number of pixels. It is not read from the digits in the key: position 20 ends in 600
    // and stands for 1500.
    double value;
  } cases[] = {
      {0, "ScalePresetNone", 0, V::eKIND_NONE, 0.0},
      {1, "ScalePresetUser", 1, V::eKIND_USER, 0.0},
      {2, "ScalePreset_Area_2", 37, V::eKIND_FACTOR, 0.70710678},
      {3, "ScalePreset_Area_4", 38, V::eKIND_FACTOR, 0.5},
      {7, "ScalePreset_Area_100", 42, V::eKIND_FACTOR, 0.1},
      {8, "ScalePresetWidth_Facebook_1200", 2, V::eKIND_WIDTH, 1200},
      {9, "ScalePresteWidth_Facebook_820", 3, V::eKIND_WIDTH, 820},
      {10, "ScalePresetWidth_Flicker_2048", 4, V::eKIND_WIDTH, 2048},
      {20, "ScalePresetWidth_Twitter_600", 14, V::eKIND_WIDTH, 1500},
      {25, "ScalePresteWidth_Youtube_2560", 19, V::eKIND_WIDTH, 2560},
      {34, "ScalePresteWidth_Monitor_640", 28, V::eKIND_WIDTH, 640},
      {35, "ScalePresetHeight_Monitor_2160", 29, V::eKIND_HEIGHT, 2160},
      {42, "ScalePresetHeight_Monitor_480", 36, V::eKIND_HEIGHT, 480},
      {43, "ScalePreset_Area2_50", 43, V::eKIND_PIXELCOUNT, 50000000},
      {48, "ScalePreset_Area2_1", 48, V::eKIND_PIXELCOUNT, 1000000},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ScalePresetTexts[c.position], QString::fromLatin1(c.key)) << c.position;
    EXPECT_EQ(ScalePresetOrder[c.position], c.id) << c.position;
    // Find takes the identifier, not the position. Position 2 passed directly would give the width
    // 1200 instead of the factor.
    const V::SEntry entry = values.Find(ScalePresetOrder[c.position]);
    EXPECT_EQ(entry.kind, c.kind) << c.position;
    EXPECT_NEAR(entry.value, c.value, 1e-6) << c.position;
  }
}

TEST(ScalePresets, OrderListsEveryIdentifierOnceWithTheFactorsAfterTheUserEntry) {
  // Positions 2 to 7 hold the position plus 35, positions 8 to 42 the position minus 6.
  const int expected[] = {0,  1,  37, 38, 39, 40, 41, 42, 2,  3,  4,  5,  6,  7,  8,  9,  10,
                          11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                          28, 29, 30, 31, 32, 33, 34, 35, 36, 43, 44, 45, 46, 47, 48};
  // A repeated identifier would shrink the set below 49.
  std::set<int> seen;
  for (int i = 0; i < V::kCount; ++i) {
    EXPECT_EQ(ScalePresetOrder[i], expected[i]) << i;
    seen.insert(ScalePresetOrder[i]);
  }
  EXPECT_EQ(seen.size(), 49u);

  // Each value identifier lives in exactly one of the four lists.
  const V values;
  // A multiset, so that an identifier listed twice counts as 2 instead of vanishing. The total is
  // 47 because identifiers 0 and 1 carry no value.
  std::multiset<int> listed;
  for (const auto &p : values.Widths()) listed.insert(p.first);
  for (const auto &p : values.Heights()) listed.insert(p.first);
  for (const auto &p : values.Factors()) listed.insert(p.first);
  for (const auto &p : values.PixelCounts()) listed.insert(p.first);
  EXPECT_EQ(listed.size(), 47u);
  for (int id = 2; id <= 48; ++id) EXPECT_EQ(listed.count(id), 1u) << id;
  EXPECT_EQ(values.Widths().size(), 27);
  EXPECT_EQ(values.Heights().size(), 8);
  EXPECT_EQ(values.Factors().size(), 6);
  EXPECT_EQ(values.PixelCounts().size(), 6);
  // The nearest identifiers outside 0 to 48 get the unknown kind.
  for (int id : {-1, 49}) EXPECT_EQ(values.Find(id).kind, V::eKIND_UNKNOWN) << id;
}

// A factor scales each side, so the area changes with its square: 0.5 leaves a quarter of the
// pixels, 0.1 a hundredth.
TEST(ScalePresets, FactorsDivideThePixelCount) {
  const V values;
  const int divisors[] = {2, 4, 9, 16, 25, 100};
  for (int i = 0; i < 6; ++i) {
    const double f = values.Find(37 + i).value;
    EXPECT_NEAR(f * f, 1.0 / divisors[i], 1e-6) << divisors[i];
  }
}

// The result is the square root of target over w times h: 1000000 / 4000000 = 0.25 gives 0.5.
// Factors above 1 are allowed. The case -100 x -100 has a positive product, so the sides
// themselves must be checked for the 0 answer.
TEST(ScalePresets, PixelCountFactor) {
  const struct {
    qint64 target;
    int w, h;
    float factor;
  } cases[] = {
      {2000000, 2000, 1000, 1.0f},       {1000000, 4000, 1000, 0.5f},  {20000000, 2500, 2000, 2.0f},
      {50000000, 100000, 100000, 0.0707107f},  // 10^10 pixels: no 32-bit overflow
      {5000000, 0, 100, 0.0f},           {5000000, 100, 0, 0.0f},      {5000000, -100, -100, 0.0f},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(V::PixelCountFactor(c.target, c.w, c.h), c.factor, 1e-6) << c.w << "x" << c.h;
}

TEST(ScalePresets, DisplayTextsAreTheKeysUntilTranslated) {
  for (int i = 0; i < V::kCount; ++i) EXPECT_EQ(ScalePresetDisplayText(i), ScalePresetTexts[i]) << i;
  EXPECT_TRUE(ScalePresetDisplayText(-1).isEmpty());
  EXPECT_TRUE(ScalePresetDisplayText(49).isEmpty());

  // The key is what a translation is looked up by, so its exact spelling matters; these counts
  // notice a respelt key.
  int misspelt = 0;
  int flicker = 0;
  for (const QString &key : ScalePresetTexts) {
    misspelt += key.startsWith(QLatin1String("ScalePresteWidth_")) ? 1 : 0;
    flicker += key.contains(QLatin1String("Flicker")) ? 1 : 0;
  }
  EXPECT_EQ(misspelt, 7);
  EXPECT_EQ(flicker, 2);

  // Only entries under the context CScaleAndSaveWindow apply, which is why position 0 still shows
  // its key. The lookup happens when the text is asked for; the table itself keeps the keys.
  KeyTranslator translator;
  translator.add("CScaleAndSaveWindow", "ScalePresetWidth_Twitter_600", "Twitter (1500 px)");
  translator.add("CCropTopControls", "ScalePresetNone", "wrong context");
  InstalledTranslator installed(&translator);
  EXPECT_EQ(ScalePresetDisplayText(20), QStringLiteral("Twitter (1500 px)"));
  EXPECT_EQ(ScalePresetTexts[20], QStringLiteral("ScalePresetWidth_Twitter_600"));
  EXPECT_EQ(ScalePresetDisplayText(0), QStringLiteral("ScalePresetNone"));
}

TEST(ScalePresets, IdentifierIsARegisteredMetaType) {
  // Finding a type by name works only for a registered name, and this one differs from the C++
  // scope the enum is reached through here.
  const QMetaType type = QMetaType::fromName("CScaleAndSaveWindow::EScalePreset");
  ASSERT_TRUE(type.isValid());
  EXPECT_EQ(type, QMetaType::fromType<V::EScalePreset>());
  const QVariant data = QVariant::fromValue(static_cast<V::EScalePreset>(14));
  EXPECT_EQ(data.value<V::EScalePreset>(), 14);
}

}  // namespace
