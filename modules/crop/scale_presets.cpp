/*
 * Holds the fixed preset tables and turns them into lookups by identifier. Two numberings meet
 * here: a list position selects a key in ScalePresetTexts and, through ScalePresetOrder, an
 * identifier, while an identifier selects a kind and value through Find(). The constructor numbers
 * the value tables by counting on from 2, so their lengths and order define the identifiers. The
 * text and order tables are built at program start, but translation waits until
 * ScalePresetDisplayText() is called.
 */
#include "modules/crop/scale_presets.h"

#include <QtCore/QCoreApplication>

#include <cmath>

#include "kit/text_helpers.h"

namespace {

// Marks each literal for Qt's translation tools and leaves the text itself unchanged. The context
// has to match the one used for the lookup in Key() and ScalePresetDisplayText().
#define SCALE_KEY(text) QT_TRANSLATE_NOOP("CScaleAndSaveWindow", text)

// List order; the misspelt keys are the ones the translation files carry.
const char *const kKeys[CScalePresetValues::kCount] = {
    SCALE_KEY("ScalePresetNone"),
    SCALE_KEY("ScalePresetUser"),
    SCALE_KEY("ScalePreset_Area_2"),
    SCALE_KEY("ScalePreset_Area_4"),
    SCALE_KEY("ScalePreset_Area_9"),
    SCALE_KEY("ScalePreset_Area_16"),
    SCALE_KEY("ScalePreset_Area_25"),
    SCALE_KEY("ScalePreset_Area_100"),
    SCALE_KEY("ScalePresetWidth_Facebook_1200"),
    SCALE_KEY("ScalePresteWidth_Facebook_820"),
    SCALE_KEY("ScalePresetWidth_Flicker_2048"),
    SCALE_KEY("ScalePresetWidth_Flicker_1600"),
    SCALE_KEY("ScalePresetWidth_Instagram_1080"),
    SCALE_KEY("ScalePresteWidth_Instagram_600"),
    SCALE_KEY("ScalePresetWidth_LinkedIn1_1536"),
    SCALE_KEY("ScalePresetWidth_LinkedIn_974"),
    SCALE_KEY("ScalePresetWidth_LinkedIn_646"),
    SCALE_KEY("ScalePresteWidth_LinkedIn_550"),
    SCALE_KEY("ScalePresetWidth_Pinterest_1000"),
    SCALE_KEY("ScalePresetWidth_Pinterest_600"),
    SCALE_KEY("ScalePresetWidth_Twitter_600"),
    SCALE_KEY("ScalePresteWidth_Twitter_1024"),
    SCALE_KEY("ScalePresetWidth_Twitter_400"),
    SCALE_KEY("ScalePresetWidth_Xing_1280"),
    SCALE_KEY("ScalePresetWidth_Xing_984"),
    SCALE_KEY("ScalePresteWidth_Youtube_2560"),
    SCALE_KEY("ScalePresetWidth_Youtube_800"),
    SCALE_KEY("ScalePresetWidth_Monitor_3840"),
    SCALE_KEY("ScalePresetWidth_Monitor_2560"),
    SCALE_KEY("ScalePresteWidth_Monitor_1920"),
    SCALE_KEY("ScalePresetWidth_Monitor_1600"),
    SCALE_KEY("ScalePresetWidth_Monitor_1280"),
    SCALE_KEY("ScalePresetWidth_Monitor_1024"),
    SCALE_KEY("ScalePresetWidth_Monitor_800"),
    SCALE_KEY("ScalePresteWidth_Monitor_640"),
    SCALE_KEY("ScalePresetHeight_Monitor_2160"),
    SCALE_KEY("ScalePresetHeight_Monitor_1440"),
    SCALE_KEY("ScalePresetHeight_Monitor_1200"),
    SCALE_KEY("ScalePresetHeight_Monitor_1080"),
    SCALE_KEY("ScalePresetHeight_Monitor_1024"),
    SCALE_KEY("ScalePresetHeight_Monitor_768"),
    SCALE_KEY("ScalePresetHeight_Monitor_600"),
    SCALE_KEY("ScalePresetHeight_Monitor_480"),
    SCALE_KEY("ScalePreset_Area2_50"),
    SCALE_KEY("ScalePreset_Area2_20"),
    SCALE_KEY("ScalePreset_Area2_10"),
    SCALE_KEY("ScalePreset_Area2_5"),
    SCALE_KEY("ScalePreset_Area2_2"),
    SCALE_KEY("ScalePreset_Area2_1"),
};

#undef SCALE_KEY

// No translator exists while these are built, so each key stays as it is.
QString Key(int position) { return QCoreApplication::translate("CScaleAndSaveWindow", kKeys[position]); }

// Entry i gets identifier 2 + i, so equal numbers such as the two 600s remain separate presets.
// Adding or removing a value shifts the identifiers of all later widths, heights, factors and
// pixel counts, and ScalePresetOrder and ScalePresetGroupStarts would have to follow.
const int kWidths[] = {1200, 820,  2048, 1600, 1080, 600,  1536, 974,  646,  550,  1000, 600,  1500, 1024,
                       400,  1280, 984,  2560, 800,  3840, 2560, 1920, 1600, 1280, 1024, 800,  640};
const int kHeights[] = {2160, 1440, 1200, 1080, 1024, 768, 600, 480};
// Divisors of the area, not of a side: 4 becomes the factor 0.5, which halves both sides and
// leaves a quarter of the pixels.
const int kAreaDivisors[] = {2, 4, 9, 16, 25, 100};
const qint64 kPixelCounts[] = {50000000, 20000000, 10000000, 5000000, 2000000, 1000000};

// The initializer runs the registration at program start, under the name of the alias in the
// window class.
const int kRegistered =
    qRegisterMetaType<CScalePresetValues::EScalePreset>("CScaleAndSaveWindow::EScalePreset");

}  // namespace

// Filled during static initialization, so static objects in other source files must not count on
// these strings being ready.
const QString ScalePresetTexts[CScalePresetValues::kCount] = {
#define K(i) Key(i)
    K(0),  K(1),  K(2),  K(3),  K(4),  K(5),  K(6),  K(7),  K(8),  K(9),  K(10), K(11), K(12),
    K(13), K(14), K(15), K(16), K(17), K(18), K(19), K(20), K(21), K(22), K(23), K(24), K(25),
    K(26), K(27), K(28), K(29), K(30), K(31), K(32), K(33), K(34), K(35), K(36), K(37), K(38),
    K(39), K(40), K(41), K(42), K(43), K(44), K(45), K(46), K(47), K(48),
#undef K
};

// A permutation of 0 to 48: position 2 holds identifier 37 and position 8 holds identifier 2. A
// repeated number would list one preset twice and drop another.
const int ScalePresetOrder[CScalePresetValues::kCount] = {
    0,  1,  37, 38, 39, 40, 41, 42, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 43, 44, 45, 46, 47, 48,
};

// These are identifiers, not positions: 37 starts the group at position 2, and 29 starts the
// heights.
const int ScalePresetGroupStarts[12] = {2, 4, 6, 8, 12, 14, 17, 19, 21, 29, 37, 43};

CScalePresetValues::CScalePresetValues() {
  (void)kRegistered;
  // One counter runs through all four loops, so their order matters: 27 widths take 2 to 28, 8
  // heights 29 to 36, 6 factors 37 to 42 and 6 pixel counts 43 to 48.
  int id = eSP_FIRST_WIDTH;
  for (int w : kWidths) m_Widths.append({static_cast<EScalePreset>(id++), w});
  for (int h : kHeights) m_Heights.append({static_cast<EScalePreset>(id++), h});
  // 1 / sqrt(n) per side divides the pixel count by n.
  for (int n : kAreaDivisors)
    m_Factors.append({static_cast<EScalePreset>(id++), 1.0f / std::sqrt(static_cast<float>(n))});
  for (qint64 c : kPixelCounts) m_PixelCounts.append({static_cast<EScalePreset>(id++), c});
}

// An identifier occurs in one list at most. The double holds the pixel values and counts exactly,
// and a float factor survives the trip through it, so callers can cast back without loss. An
// identifier outside 0 to 48 falls through to the default entry of unknown kind.
CScalePresetValues::SEntry CScalePresetValues::Find(int id) const {
  SEntry entry;
  if (id == eSP_NONE) {
    entry.kind = eKIND_NONE;
    return entry;
  }
  if (id == eSP_USER) {
    entry.kind = eKIND_USER;
    return entry;
  }
  for (const auto &p : m_Widths)
    if (p.first == id) return {eKIND_WIDTH, static_cast<double>(p.second)};
  for (const auto &p : m_Heights)
    if (p.first == id) return {eKIND_HEIGHT, static_cast<double>(p.second)};
  for (const auto &p : m_Factors)
    if (p.first == id) return {eKIND_FACTOR, static_cast<double>(p.second)};
  for (const auto &p : m_PixelCounts)
    if (p.first == id) return {eKIND_PIXELCOUNT, static_cast<double>(p.second)};
  return entry;
}

float CScalePresetValues::PixelCountFactor(qint64 targetCount, int width, int height) {
  // Multiplied in 64 bits because 50000 x 50000 is 2.5 billion, more than a 32-bit int holds.
  const qint64 area = static_cast<qint64>(width) * static_cast<qint64>(height);
  // Two negative sides make a positive product but no image.
  if (width <= 0 || height <= 0 || area <= 0) return 0.0f;
  // The root spreads the change over both sides: 10 million from 4000 x 3000 gives about 0.913, or
  // roughly 3651 x 2739. The result exceeds 1 when the target is larger than the image;
  // IsFactorOffered() filters that out.
  return static_cast<float>(std::sqrt(static_cast<double>(targetCount) / static_cast<double>(area)));
}

// Takes a list position, not an identifier. The text follows the language in force at the call, so
// rows already in the list change only when it is filled again.
QString ScalePresetDisplayText(int position) {
  if (position < 0 || position >= CScalePresetValues::kCount) return QString();
  return GUI::Translate(QStringLiteral("CScaleAndSaveWindow"), ScalePresetTexts[position]);
}
