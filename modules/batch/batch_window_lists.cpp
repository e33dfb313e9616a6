// The choice lists of the batch window (see the header).
#include "modules/batch/batch_window_lists.h"

#include <QtCore/QCoreApplication>

#include "kit/combo_box.h"

namespace {

// Fills the choice boxes from constant tables of German texts and integer codes, and hands out the
// target formats as a list. The tables hold translation keys, not shown text: Tr looks a key up in
// the "HDRBatchWindow" context at the moment Fill adds it, so the translator has to be installed
// before a box is filled, and a later change of language does not reach the entries already there.
// The formats leave here untranslated. The codes are read back by the folder scan, so a changed
// number needs the same change there.
QString Tr(const char *key) { return QCoreApplication::translate("HDRBatchWindow", key); }

// One row of a table. Fill does not read the data of a separator row, so its 0 is no code.
struct SEntry {
  const char *text;  // null: a separator
  int data;
};

// Appends the rows in table order and does not clear the box first, so a second call doubles the
// entries. The count includes the separator rows.
void Fill(GUI::CComboBox *box, const SEntry *entries, int count) {
  for (int i = 0; i < count; ++i) {
    // Inserting at count() puts the separator at the end, where it takes up an index: in an empty
    // box the third row of kSizes lands at index 2 with data 11.
    if (entries[i].text == nullptr)
      box->insertSeparator(box->count());
    else
      box->addItem(Tr(entries[i].text), entries[i].data);
  }
}

// The five single types are one bit each (8, 1, 2, 16, 4) and add up to 31. The 63 of the first
// row covers them and one further bit, 32, that has no row of its own.
const SEntry kExtensions[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "alle Bilder"), 63}, {QT_TRANSLATE_NOOP("HDRBatchWindow", "Kamera RAW"), 8},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg"), 1},         {QT_TRANSLATE_NOOP("HDRBatchWindow", "Tif"), 2},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Png"), 16},         {QT_TRANSLATE_NOOP("HDRBatchWindow", "HDR-Formate"), 4},
};

// The tens digit tells the group: 11 to 16 and 21 to 26 for megapixels, 31 to 34 for the shape, 41
// to 49 and 51 to 59 for centimetres. placeLoadedImage passes the code to
// BatchScan::SizeFilterPasses.
const SEntry kSizes[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: alle Groessen"), 1},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 1 Megapixel"), 11},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 5 Megapixel"), 12},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 10 Megapixel"), 13},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 25 Megapixel"), 14},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 50 Megapixel"), 15},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 100 Megapixel"), 16},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 1 Megapixel"), 21},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 5 Megapixel"), 22},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 10 Megapixel"), 23},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 25 Megapixel"), 24},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 50 Megapixel"), 25},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 100 Megapixel"), 26},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: Landscape (breiter als hoch)"), 31},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: Landscape (2:1 oder breiter)"), 32},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: Portrait (hoeher als breit)"), 33},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: Portrait (1:2 oder hoeher)"), 34},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 5cm bei 300dpi"), 41},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 10cm bei 300dpi"), 42},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 20cm bei 300dpi"), 43},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 30cm bei 300dpi"), 44},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 40cm bei 300dpi"), 45},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 50cm bei 300dpi"), 46},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 60cm bei 300dpi"), 47},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 80cm bei 300dpi"), 48},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 100cm bei 300dpi"), 49},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 5cm bei 300dpi"), 51},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 10cm bei 300dpi"), 52},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 20cm bei 300dpi"), 53},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 30cm bei 300dpi"), 54},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 40cm bei 300dpi"), 55},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 50cm bei 300dpi"), 56},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 60cm bei 300dpi"), 57},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 80cm bei 300dpi"), 58},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 100cm bei 300dpi"), 59},
};

// The order carries meaning: BatchSaveFormats cuts the list at one index, so the 32-bit formats
// stay together at the end. The three TIF kinds are told apart by extension alone: .tif, .tiff and
// .tif32.
const SBatchSaveFormat kFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Webp 8-Bit (*.webp)"), ".webp"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
};
// Index of the .hdr row. A format added above that row moves the cut and has to raise this number.
constexpr int kFirst32BitFormat = 6;

}  // namespace

// In an empty box the separators fall on index 2 and 12, so groups of 2 to 10 sit one place after
// their count and groups of 11 to 19 two places: 10 is at index 11, 11 at index 13.
void FillMatchModeList(GUI::CComboBox *box) {
  static const SEntry kFixed[] = {
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "Automatische Zuordnung"), 0},
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "Einzelbilder"), 1},
      {nullptr, 0},
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "2-Bilder Gruppierung"), 2},
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "3-Bilder Gruppierung"), 3},
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "4-Bilder Gruppierung"), 4},
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "5-Bilder Gruppierung"), 5},
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "6-Bilder Gruppierung"), 6},
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "7-Bilder Gruppierung"), 7},
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "8-Bilder Gruppierung"), 8},
      {QT_TRANSLATE_NOOP("HDRBatchWindow", "9-Bilder Gruppierung"), 9},
  };
  Fill(box, kFixed, static_cast<int>(std::size(kFixed)));
  // One key serves the counts from 10 on; a translation has to keep the %1, or the number is lost.
  const QString many = QCoreApplication::translate("HDRBatchWindow", "%1-Bilder Gruppierung");
  box->addItem(many.arg(10, 0, 10, QLatin1Char(' ')), 10);
  box->insertSeparator(box->count());
  // 19 is also the count at which automatic grouping stops adding to a series
  // (kAutomaticSeriesLimit in the scan).
  for (int n = 11; n <= 19; ++n) box->addItem(many.arg(n, 0, 10, QLatin1Char(' ')), n);
}

void FillExtensionList(GUI::CComboBox *box) { Fill(box, kExtensions, static_cast<int>(std::size(kExtensions))); }

// The first entry has code 1 at index 0, so the index cannot stand in for the code.
void FillSizeFilterList(GUI::CComboBox *box) { Fill(box, kSizes, static_cast<int>(std::size(kSizes))); }

// The copies point to string literals, so their texts stay valid after the vector is gone.
std::vector<SBatchSaveFormat> BatchSaveFormats(bool hdr32) {
  // With hdr32 the list starts at row 6 and holds .hdr, .exr, .tif32 and .pfm; without it the list
  // starts at row 0 and includes those four as well.
  const int first = hdr32 ? kFirst32BitFormat : 0;
  return std::vector<SBatchSaveFormat>(std::begin(kFormats) + first, std::end(kFormats));
}
