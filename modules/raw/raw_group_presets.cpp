// The group presets: the catalogue of groups 0..9 and the operations that
// build and identify presets.
#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>

#include "modules/raw/raw_group_data.h"
#include "modules/raw/raw_value_descs.h"

namespace {

// One assignment inside a preset. The item id alone decides how the position is used:
// CreatePresets first looks for a slider or spin box with that id and falls back to a check box.
struct ItemPosition {
  int item;
  int position;  // in the display units of the item's control; 0 or 1 for a check box
};

// A preset (key, the positions it gives) or a separator (no key). Every
// control of the group that a preset does not name keeps its default.
struct PresetRow {
  // Rows of one group should stay together and in the wanted order, since the position of a row
  // within its group becomes the preset's number. Inserting a row in the middle renumbers the
  // presets after it, which matters wherever such a number is kept.
  int group;
  // Used both as the lookup key and as the fallback label: when no translation is found, Qt
  // returns this text unchanged and it becomes the preset's name. Changing the spelling therefore
  // also cuts the link to an existing translation.
  const char *key;
  // Must equal the number of pairs given. Unused pairs are zero-filled, and {0, 0} is a real
  // assignment to item 0, so a count that is too high would set item 0 to position 0. One that is
  // too low silently leaves out the last pairs.
  int count;
  // Eight pairs is the upper limit, which some presets of groups 5 and 7 use in full; a ninth
  // needs a larger array. The ids are not checked against the group or its layout: the presets of
  // group 0 name items 1 to 3, which the layout rows of that group do not list.
  ItemPosition values[8];
};

// clang-format off
const PresetRow kPresetRows[] = {
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE warm"), 1, {{0, 8000}}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE sehr warm"), 1, {{0, 13000}}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE kühl"), 1, {{0, 4000}}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE sehr kühl"), 1, {{0, 2000}}},
    {0, nullptr, 0, {}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren"), 2, {{2, 247}, {3, 247}}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren"), 2, {{2, 247}, {3, 240}}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren"), 1, {{3, 240}}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren"), 2, {{1, 247}, {3, 247}}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren"), 1, {{1, 240}}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren"), 2, {{1, 247}, {2, 247}}},
    {0, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren"), 1, {{1, 240}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE sehr leicht entrauschen"), 3, {{6, 60}, {7, 10}, {8, 5}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE leicht entrauschen"), 3, {{6, 110}, {7, 15}, {8, 10}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE stark entrauschen"), 4, {{5, 4}, {6, 155}, {7, 25}, {8, 20}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE stärker entrauschen"), 4, {{5, 5}, {6, 230}, {7, 35}, {8, 30}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE sehr stark entrauschen"), 4, {{5, 6}, {6, 310}, {7, 50}, {8, 40}}},
    {1, nullptr, 0, {}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE nur Farbe entrauschen"), 2, {{7, 85}, {8, 70}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE Hotpixel reduzieren"), 1, {{11, 550}}},
    {1, nullptr, 0, {}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE leicht schärfen"), 1, {{12, 300}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE stark schärfen"), 2, {{5, 5}, {12, 550}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE intensiv schärfen"), 2, {{5, 8}, {12, 800}}},
    {1, nullptr, 0, {}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE leicht glätten"), 1, {{10, 200}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE stark glätten"), 1, {{10, 500}}},
    {1, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DENOISE intensiv glätten"), 1, {{10, 850}}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE roter Farbton"), 3, {{13, 20}, {14, -5}, {15, -10}}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE grüner Farbton"), 3, {{13, -10}, {14, 20}, {15, -5}}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE blauer Farbton"), 3, {{13, -10}, {14, -5}, {15, 20}}},
    {2, nullptr, 0, {}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE cross color 1"), 6, {{16, -10}, {17, -80}, {18, -10}, {20, 20}, {21, 80}, {22, 10}}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE cross color 2"), 4, {{17, -10}, {18, -90}, {20, 20}, {22, 75}}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE cross color 3"), 4, {{16, -10}, {19, -70}, {20, 20}, {23, 95}}},
    {2, nullptr, 0, {}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE komprimiert"), 2, {{16, -25}, {20, 20}}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE stark komprimiert"), 2, {{16, -60}, {20, 45}}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE kontrast"), 2, {{16, 25}, {20, -20}}},
    {2, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORBALANCE hoher kontrast"), 2, {{16, 60}, {20, -45}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE brillant"), 2, {{26, 35}, {27, -10}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE dramatisch"), 3, {{26, 45}, {28, 65}, {32, 50}}},
    {3, nullptr, 0, {}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE hell"), 2, {{25, 20}, {28, 50}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE sehr hell"), 2, {{25, 35}, {28, 80}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE dunkel"), 2, {{27, -10}, {28, -80}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE sehr dunkel"), 2, {{27, -25}, {28, -95}}},
    {3, nullptr, 0, {}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE Spitzlichter reduzieren"), 3, {{28, 10}, {31, -35}, {34, 30}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren"), 3, {{28, 25}, {31, -80}, {34, 50}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE Schatten aufhellen"), 2, {{30, 25}, {33, 30}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE Schatten stark aufhellen"), 2, {{30, 60}, {33, 50}}},
    {3, nullptr, 0, {}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE bleichen"), 3, {{27, 20}, {30, -90}, {31, 40}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE normalisieren"), 2, {{33, 40}, {34, 40}}},
    {3, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_EXPOSE stark normalisieren"), 2, {{33, 95}, {34, 95}}},
    {4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Details erhöhen"), 1, {{39, 85}}},
    {4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Details stark erhöhen"), 2, {{39, 170}, {43, 50}}},
    {4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Details reduzieren"), 1, {{39, -60}}},
    {4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Details stark reduzieren"), 2, {{39, -95}, {43, -100}}},
    {4, nullptr, 0, {}},
    {4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Mikrodetails verstärken"), 1, {{43, 160}}},
    {4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL intensive Mikrodetails"), 2, {{39, 20}, {43, 210}}},
    {4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Mikrodetails reduzieren"), 1, {{43, -60}}},
    {4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren"), 2, {{39, -10}, {43, -95}}},
    {4, nullptr, 0, {}},
    {4, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DETAIL weiche Details"), 1, {{47, 50}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Rotfilter (gering)"), 8, {{102, 35}, {103, 0}, {104, 0}, {105, 0}, {106, 0}, {107, 0}, {108, 0}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Rotfilter (stark)"), 8, {{102, 75}, {103, 0}, {104, 0}, {105, 0}, {106, 0}, {107, 0}, {108, 0}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Orangefilter"), 8, {{102, 0}, {103, 60}, {104, 0}, {105, 0}, {106, 0}, {107, 0}, {108, 0}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Orange-Gelbfilter"), 8, {{102, 0}, {103, 30}, {104, 30}, {105, 0}, {106, 0}, {107, 0}, {108, 0}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Gelbfilter"), 8, {{102, 0}, {103, 0}, {104, 60}, {105, 0}, {106, 0}, {107, 0}, {108, 0}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)"), 8, {{102, 0}, {103, 0}, {104, 0}, {105, 30}, {106, 0}, {107, 0}, {108, 0}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)"), 8, {{102, 0}, {103, 0}, {104, 0}, {105, 70}, {106, 0}, {107, 0}, {108, 0}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Grünfilter"), 8, {{102, 0}, {103, 0}, {104, 0}, {105, 0}, {106, 60}, {107, 0}, {108, 0}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Türkisfilter"), 8, {{102, 0}, {103, 0}, {104, 0}, {105, 0}, {106, 0}, {107, 60}, {108, 0}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Blaufilter (leicht)"), 8, {{102, 0}, {103, 0}, {104, 0}, {105, 0}, {106, 0}, {107, 0}, {108, 40}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Blaufilter (stark)"), 8, {{102, 0}, {103, 0}, {104, 0}, {105, 0}, {106, 0}, {107, 0}, {108, 75}, {109, 0}}},
    {5, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLORFILTER Violettfilter"), 8, {{102, 0}, {103, 0}, {104, 0}, {105, 0}, {106, 0}, {107, 0}, {108, 0}, {109, 60}}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Farbe etwas verstärken"), 2, {{52, 25}, {53, 105}}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Farbe deutlich verstärken"), 2, {{52, 75}, {53, 110}}},
    {6, nullptr, 0, {}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Farbe etwas reduzieren"), 2, {{52, -45}, {53, 95}}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Farbe deutlich reduzieren"), 2, {{52, -75}, {53, 90}}},
    {6, nullptr, 0, {}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Sommerlich"), 2, {{58, 80}, {59, 40}}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Winterlich"), 4, {{52, -40}, {57, 10}, {59, 40}, {60, 80}}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Pastell"), 2, {{56, 50}, {57, 25}}},
    {6, nullptr, 0, {}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR CA leicht reduzieren"), 1, {{51, 25}}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR CA stark reduzieren"), 1, {{51, 60}}},
    {6, nullptr, 0, {}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Beugung Magenta-Grün"), 2, {{48, 340}, {51, 10}}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Beugung Gelb-Blau"), 2, {{49, 340}, {51, 10}}},
    {6, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_COLOR Beugung Cyan-Red"), 2, {{50, 340}, {51, 10}}},
    {7, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE Organisch"), 4, {{64, 5}, {65, 15}, {66, 35}, {67, 45}}},
    {7, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE intensives Grün"), 2, {{66, 30}, {67, 95}}},
    {7, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE intensives Himmelblau"), 3, {{68, 35}, {69, 75}, {70, 5}}},
    {7, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE tiefes Rot"), 4, {{64, 80}, {65, 65}, {66, 25}, {71, 20}}},
    {7, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE warme Farbtöne"), 8, {{64, 75}, {65, 60}, {66, 35}, {67, 5}, {68, -5}, {69, -15}, {70, -10}, {71, 15}}},
    {7, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_PALETTE frische Farbtöne"), 8, {{64, -40}, {65, -35}, {66, -25}, {67, -10}, {68, 25}, {69, 45}, {70, 10}, {71, -25}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Randlicht aufhellen"), 1, {{73, 400}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Randlicht stark aufhellen"), 1, {{73, 750}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Randlicht abdunkeln"), 1, {{73, -400}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln"), 1, {{73, -750}}},
    {8, nullptr, 0, {}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen"), 1, {{74, -200}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen"), 1, {{74, -450}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen"), 1, {{74, 200}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen"), 1, {{74, 450}}},
    {8, nullptr, 0, {}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern"), 1, {{79, 900}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern"), 1, {{79, 800}}},
    {8, nullptr, 0, {}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION 10% breiter"), 1, {{84, 100}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION 10% schmaler"), 1, {{84, -100}}},
    {8, nullptr, 0, {}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION nach hinten kippen"), 1, {{81, 200}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION nach vorne kippen"), 1, {{81, -200}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION nach links kippen"), 1, {{80, 200}}},
    {8, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_DISTORTION nach rechts kippen"), 1, {{80, -200}}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX Dunst leicht reduzieren"), 2, {{88, 15}, {89, 5}}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX Dunst stark reduzieren"), 2, {{88, 45}, {89, 10}}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX Dunst intensiv reduzieren"), 2, {{88, 75}, {89, 20}}},
    {9, nullptr, 0, {}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX schwacher Polfilter"), 1, {{91, 25}}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX starker Polfilter"), 1, {{91, 55}}},
    {9, nullptr, 0, {}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX Altes Foto"), 3, {{94, 15}, {95, 5}, {96, 30}}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX sehr altes Foto"), 7, {{94, 40}, {95, 25}, {96, 60}, {97, 10}, {98, 10}, {99, 10}, {100, 10}}},
    {9, nullptr, 0, {}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX leuchtend"), 2, {{90, 30}, {93, 50}}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX intensiv leuchtend"), 2, {{90, 65}, {93, 80}}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX weich"), 2, {{90, 20}, {92, 25}}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX sehr weich"), 2, {{90, 50}, {92, 45}}},
    {9, nullptr, 0, {}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX schwacher ND Verlaufsfilter"), 1, {{97, -15}}},
    {9, QT_TRANSLATE_NOOP("CRawModuleGroupData", "RAWPreset eGRP_FX starker ND Verlaufsfilter"), 1, {{97, -35}}},
};
// clang-format on

}  // namespace

// Selects the list that AddPreset and AddPresetSeparator append to. An index outside 0..11 returns
// false and leaves the former selection in force, so a caller that ignores the result would go on
// filling the previous group.
bool CRawModuleGroupData::SetCurrentGroup(int group) {
  if (group < 0 || group >= eGRP_COUNT) return false;
  m_iCurrentGroup = group;
  return true;
}

// Starts from the complete module defaults, covering all groups and not just the current one, so a
// preset can be compared or applied without asking which values it set itself. It only builds the
// object; nothing is listed until AddPreset is called.
CRawModuleGroupData::SPreset CRawModuleGroupData::CreatePreset(const QString &name) const {
  SPreset preset;
  preset.Data = *m_pDefaults;
  // An empty name keeps the struct's own "Unnamed".
  if (!name.isEmpty()) preset.strPresetName = name;
  return preset;
}

// Changes only the preset passed in, never the module's live values, which is why it can be const.
// The table speaks in item ids and display positions while the data is keyed by value id, and the
// descriptor bridges the two.
bool CRawModuleGroupData::SetPresetValue(SPreset &preset, int itemId, int position) const {
  const SRawModuleValueFloatDesc *desc = m_pValues->FindFloatByItemId(itemId);
  // False here is no error for CreatePresets but the signal to try the id as a check box. The
  // preset has not been changed at this point.
  if (desc == nullptr) return false;
  // The conversion belongs to the control's descriptor, so the same position can mean different
  // stored values for different items: {6, 60} is converted by the descriptor of item 6, {7, 10}
  // by that of item 7. Storing the raw position would put display units into the data.
  preset.Data.SetValue(desc->eValue, desc->ToStored(position));
  return true;
}

// The counterpart of SetPresetValue for check boxes; it searches only the check box descriptors,
// so the id of a slider gives false here and leaves the preset as it was.
bool CRawModuleGroupData::SetPresetBool(SPreset &preset, int itemId, int state) const {
  const SRawModuleCheckBoxDesc *desc = m_pValues->CheckBoxes().FindByItemId(itemId);
  if (desc == nullptr) return false;
  // Only the low byte of the state counts. 0 gives false, 1 and Qt's checked state 2 give true,
  // and 256 gives false because its low byte is 0.
  preset.Data.SetBoolValue(desc->eValue, (state & 0xff) != 0);
  return true;
}

// Appends a copy to the selected group, so changes the caller makes to its preset afterwards have
// no effect on the list. Before the first successful SetCurrentGroup the index is -1 and the
// preset is dropped without notice.
void CRawModuleGroupData::AddPreset(const SPreset &preset) {
  if (m_iCurrentGroup < 0 || m_iCurrentGroup >= eGRP_COUNT) return;
  m_Presets[m_iCurrentGroup].append(preset);
}

// The separator is an ordinary list entry and takes up a number of its own. In group 0, four
// presets fill positions 0 to 3, the separator is 4, and the next preset is 5.
void CRawModuleGroupData::AddPresetSeparator() {
  if (m_iCurrentGroup < 0 || m_iCurrentGroup >= eGRP_COUNT) return;
  SPreset separator;
  // Only this flag tells the entry apart. Its data is a plain SRawModuleData rather than a copy of
  // the module's defaults, and its name is still "Unnamed", so readers have to test the flag
  // before they use either.
  separator.bSeparator = true;
  m_Presets[m_iCurrentGroup].append(separator);
}

// Walks the catalogue once and appends each row to the list of its group. Nothing is cleared
// first, so it is meant to run once per object; a second run would append every entry again. The
// defaults must have their final values by then, because each preset copies them here. The longest
// result is group 8 with 20 entries, separators included. A list must not exceed 32, since number
// 32 already stands for the defaults state.
void CRawModuleGroupData::CreatePresets() {
  for (const PresetRow &row : kPresetRows) {
    // The selection starts at -1, so the first row always switches to its group, and later rows
    // switch only where the group changes. After the run group 9 stays selected, and a caller that
    // wants to add presets elsewhere must select its group first.
    if (row.group != m_iCurrentGroup) SetCurrentGroup(row.group);
    if (row.key == nullptr) {
      AddPresetSeparator();
      // A separator row has no name to translate and no values, and must not reach the translate
      // call with its null key.
      continue;
    }
    // The name is fixed in the language active now; a later change of language does not reach
    // presets already built.
    SPreset preset = CreatePreset(QCoreApplication::translate("CRawModuleGroupData", row.key));
    // An item is a slider or spin box position, else a check box state;
    // items without a descriptor (the colour filters) store nothing.
    for (int i = 0; i < row.count; ++i)
      if (!SetPresetValue(preset, row.values[i].item, row.values[i].position))
        SetPresetBool(preset, row.values[i].item, row.values[i].position);
    // Comes last because the list takes a copy: values set after this line would be lost.
    AddPreset(preset);
  }
}

// Groups 10 and 11 are valid but have no catalogue rows, so they return their own empty lists; an
// index outside the range returns the shared empty member. Both cases look the same to a caller.
// The result is a reference into this object, and adding presets to the group can invalidate
// references to its entries.
const QVector<CRawModuleGroupData::SPreset> &CRawModuleGroupData::GetPresets(int group) const {
  return group >= 0 && group < eGRP_COUNT ? m_Presets[group] : m_NoPresets;
}

// The catalogue has no entry for the defaults state, so its label comes from here and is not found
// through GetPresets. It is translated on each call.
QString CRawModuleGroupData::GetDefaultsPresetName() {
  return QCoreApplication::translate("CRawModuleGroupData", "Defaults");
}

// Like the defaults label, a name for a state and not for a list entry: values that match no
// preset have no stored data to point to.
QString CRawModuleGroupData::GetUserPresetName() { return QCoreApplication::translate("CRawModuleGroupData", "User"); }

// The variant keeps the enum's own type instead of an int. RawGroupPresetFromVariant depends on
// that, so item data for a preset combo box should be made with this function.
QVariant RawGroupPresetToVariant(CRawModuleGroupData::EGroupPreset preset) { return QVariant::fromValue(preset); }

// The inverse for variants made by RawGroupPresetToVariant. It checks the type but not the range,
// so an enum value beyond 33 would come back unchanged.
CRawModuleGroupData::EGroupPreset RawGroupPresetFromVariant(const QVariant &value) {
  // Demands the exact type before reading: an int 5 gives 0, not 5. As 0 is also the number of the
  // first preset, the result alone cannot show that the type was wrong, and a caller who needs to
  // know has to look at the variant first. The cast is well defined although no enumerator has the
  // value 0, because the enum has int as its fixed underlying type.
  if (value.metaType() != QMetaType::fromType<CRawModuleGroupData::EGroupPreset>())
    return static_cast<CRawModuleGroupData::EGroupPreset>(0);
  return value.value<CRawModuleGroupData::EGroupPreset>();
}

// The result is an index in the combo box, not a preset number; the two differ as soon as the box
// holds other entries before the presets. If several entries carry the same preset, the first one
// wins.
int FindGroupPresetIndex(const QComboBox *box, CRawModuleGroupData::EGroupPreset preset) {
  if (box == nullptr) return -1;
  for (int i = 0; i < box->count(); ++i) {
    const QVariant data = box->itemData(i, Qt::UserRole);
    // The validity test must come before the conversion. Take a box with the entries 32, 33, a
    // separator line and preset 0: the line has no data, its invalid variant would convert to 0,
    // and a search for preset 0 would stop at index 2 instead of 3.
    if (data.isValid() && RawGroupPresetFromVariant(data) == preset) return i;
  }
  // Also the answer for an empty box. It equals Qt's index for "no selection", so passing it on to
  // setCurrentIndex clears the choice.
  return -1;
}
