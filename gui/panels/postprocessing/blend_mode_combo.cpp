// The list of blend methods every blend-mode combo box offers, in groups. The
// number stored with an entry (an ELayerMethod value), not its row, is what
// operator records and presets keep.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>

#include "gui/panels/postprocessing/post_processing_panel.h"

namespace {
struct SBlendMode {
  const char *key;  // translation key; null for a separator
  int method;
};

constexpr SBlendMode kBlendModes[] = {
    {"Blendmode Normal", 0},
    {"Blendmode Aufhellen", 1},
    {"Blendmode Abdunkeln", 2},
    {"Blendmode Durchschnitt", 4},
    {nullptr, 0},
    {"Blendmode Addieren", 45},
    {"Blendmode begrenzt Addieren", 46},
    {"Blendmode Differenz Addieren", 47},
    {nullptr, 0},
    {"Blendmode Multiplizieren", 3},
    {"Blendmode Länge", 5},
    {"Blendmode Doppelte Stärke", 6},
    {"Blendmode Kubisch", 26},
    {"Blendmode Euklidisch", 27},
    {"Blendmode Überblenden", 30},
    {nullptr, 0},
    {"Blendmode Differenz", 7},
    {"Blendmode Negation", 8},
    {"Blendmode Ausschluss", 10},
    {"Blendmode Invers Addieren", 31},
    {nullptr, 0},
    {"Blendmode Negativ Multiplizieren", 9},
    {"Blendmode Weiches Licht", 12},
    {"Blendmode Hartes Licht", 13},
    {"Blendmode Lineares Licht", 18},
    {"Blendmode Strahlendes Licht", 19},
    {"Blendmode Lichtpunkt", 20},
    {nullptr, 0},
    {"Blendmode Farbig abwedeln", 14},
    {"Blendmode Farbig nachbelichten", 15},
    {"Blendmode Linear abwedeln", 16},
    {"Blendmode Linear nachbelichten", 17},
    {nullptr, 0},
    {"Blendmode Reflektieren", 22},
    {"Blendmode Leuchten", 23},
    {"Blendmode Farbe expandieren", 28},
    {"Blendmode Farbe komprimieren", 29},
    {"Blendmode Harte Mischung", 21},
    {nullptr, 0},
    {"Blendmode Quadratische Division", 11},
    {"Blendmode Phoenix", 24},
    {"Blendmode Division", 25},
    {nullptr, 0},
    {"Blendmode tiefe Schatten", 43},
    {"Blendmode Schatten dominieren", 32},
    {"Blendmode Schatten/Midtone dominieren", 82},
    {"Blendmode Mitteltöne dominieren", 33},
    {"Blendmode Midtone/Lichter dominieren", 83},
    {"Blendmode Lichter dominieren", 34},
    {"Blendmode helle Lichter", 44},
    {nullptr, 0},
    {"Blendmode tiefe Schatten schuetzen", 84},
    {"Blendmode Schatten schuetzen", 85},
    {"Blendmode Mitteltoene schuetzen", 86},
    {"Blendmode Lichter schuetzen", 87},
    {"Blendmode helle Lichter schuetzen", 88},
    {nullptr, 0},
    {"Blendmode Graustufen dominieren", 35},
    {"Blendmode Farben dominieren", 36},
    {nullptr, 0},
    {"Blendmode Rotkanal", 37},
    {"Blendmode Grünkanal", 38},
    {"Blendmode Blaukanal", 39},
    {nullptr, 0},
    {"Blendmode kein Rotkanal", 40},
    {"Blendmode kein Grünkanal", 41},
    {"Blendmode kein Blaukanal", 42},
    {nullptr, 0},
    {"Blendmode Rot-Blau Differenz tauschen", 89},
    {"Blendmode Rot-Gruen Differenz tauschen", 90},
    {"Blendmode Gruen-Blau Differenz tauschen", 91},
    {nullptr, 0},
    {"Blendmode HSV Farbton", 50},
    {"Blendmode HSV Sättigung", 51},
    {"Blendmode HSV Farbe", 52},
    {"Blendmode HSV Luminanz", 53},
    {nullptr, 0},
    {"Blendmode HSV Geometrisch", 54},
    {"Blendmode HSV Minimum Luminanz", 55},
    {"Blendmode HSV Maximum Luminanz", 56},
    {"Blendmode HSV Minimum Farbe", 57},
    {"Blendmode HSV Maximum Farbe", 58},
    {nullptr, 0},
    {"Blendmode HSL Farbton", 60},
    {"Blendmode HSL Sättigung", 61},
    {"Blendmode HSL Farbe", 62},
    {"Blendmode HSL Luminanz", 63},
    {nullptr, 0},
    {"Blendmode HSL Geometrisch", 64},
    {"Blendmode HSL Minimum Luminanz", 65},
    {"Blendmode HSL Maximum Luminanz", 66},
    {"Blendmode HSL Minimum Farbe", 67},
    {"Blendmode HSL Maximum Farbe", 68},
    {nullptr, 0},
    {"Blendmode Ruvazodgrau erhalten", 71},
    {"Blendmode Luminanzdifferenz begrenzen", 69},
    {"Blendmode Sättigungsdifferenz begrenzen", 70},
    {nullptr, 0},
    {"Blendmode RGB Differenz begrenzen", 72},
    {"Blendmode Rot Differenz begrenzen", 73},
    {"Blendmode Grün Differenz begrenzen", 74},
    {"Blendmode Blau Differenz begrenzen", 75},
    {nullptr, 0},
    {"Blendmode Warme Töne schützen", 76},
    {"Blendmode Nur warme Töne", 77},
    {"Blendmode Kühle Töne schützen", 78},
    {"Blendmode Nur Kühle Töne", 79},
    {"Blendmode Organisches Grün schützen", 80},
    {"Blendmode Nur Organisches Grün", 81},
};
static_assert(sizeof kBlendModes / sizeof kBlendModes[0] == 109);
}  // namespace

void HDRPostProcessingPanel::FillBlendModeComboBox(QComboBox *box) {
  if (!box) return;
  for (const SBlendMode &mode : kBlendModes) {
    if (mode.key)
      box->insertItem(box->count(), QIcon(), QCoreApplication::translate("HDRPostProcessingDockWidget", mode.key),
                      mode.method);
    else
      box->insertSeparator(box->count());
  }
}
