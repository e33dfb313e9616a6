/*
 * Holds the preset table as constant data and answers index lookups on it. A preset is known by
 * its position, so a record inserted in the middle shifts the index of those after it, and a new
 * record belongs beside the others of its operator row to keep the rows ascending. The names stay
 * untranslated here: QT_TRANSLATE_NOOP just marks them for extraction, and whoever shows one has
 * to translate it in the context "HDROperatorDockWidget". The functions keep no state; the
 * operator row lookup goes through the record lookup and so shares its treatment of bad indexes.
 */
#include "gui/panels/hdr_presets.h"

#include <QtCore/QtGlobal>

// The key "HDR Preset Durchschintt" is spelt as stored in existing
// translations and must stay so.
const SHDRPreset g_HDRPresetTable[kHDRPresetCount] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset custom"), -1.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"), 0.0f, {0.01f, 0.0f, 0.2f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset AI01 scharf"), 1.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset AI01 normal"), 1.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset AI01 weich"), 1.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset AI01 sehr weich"), 1.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset AI02 scharf"), 2.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset AI02 normal"), 2.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset AI02 weich"), 2.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset AI02 sehr weich"), 2.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"), 3.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"), 3.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"), 3.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"), 3.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"), 4.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"), 4.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"), 4.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"), 4.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"), 5.0f, {0.01f, 0.2f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"), 5.0f, {0.01f, 0.2f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"), 5.0f, {0.01f, 0.2f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"), 6.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"), 6.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"), 6.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"), 7.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"), 7.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"), 7.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"), 8.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"), 8.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"), 8.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"), 9.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"), 9.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"), 9.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"), 10.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"), 10.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"), 10.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"), 11.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"), 11.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"), 11.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"), 12.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"), 12.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"), 12.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"), 12.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"), 13.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"), 13.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"), 13.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"), 14.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"), 14.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"), 14.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist scharf"), 15.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist normal"), 15.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist weich"), 15.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist sehr weich"), 15.0f, {0.01f, 0.5f, 0.1f, 0.5f, 0.75f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie scharf"), 16.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie normal"), 16.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie weich"), 16.0f, {0.01f, 0.5f, 0.0f, 0.5f, 0.75f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie sehr weich"), 16.0f, {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
};

// Counts by scanning the whole table instead of stopping at the first operator row that is too
// high. The result can be used as an upper bound for combo box indexes just because the rows
// ascend; with an unsorted table the number would still be right, but the first entries would no
// longer be the matching ones. For operatorCount 3 it counts the custom entry, one record of row 0
// and four each of rows 1 and 2, which gives 10.
int HDRPresetListedCount(int operatorCount) {
  // Starts at 1 for the custom entry, which is listed even when operatorCount is 0 or negative.
  int listed = 1;
  // Skips record 0, already counted above; its row of -1 would pass the comparison and be counted
  // twice. The comparison is strict because rows count from 0: with 1 operator just row 0
  // qualifies and the result is 2, and from 17 operators on all 57 records are listed.
  for (int i = 1; i < kHDRPresetCount; ++i)
    if (static_cast<int>(g_HDRPresetTable[i].op) < operatorCount) ++listed;
  // Lies between 1 and kHDRPresetCount, so a list built from it has at least the custom entry.
  return listed;
}

// Returns a reference into the constant table, so nothing is copied and the reference stays valid
// for the whole run of the program. The caller need not check for a missing record, but also
// cannot tell from the result that its index was out of range.
const SHDRPreset &HDRPresetFor(int index) {
  // Both bounds are tested before the table is read. Index 56 gives the last record, while 57 and
  // -1 both fall back to record 0.
  return g_HDRPresetTable[index >= 0 && index < kHDRPresetCount ? index : 0];
}

// The cast is exact because the table stores whole numbers: index 1 gives row 0, index 9 gives row
// 2 and index 56 gives row 16. An index outside the table gives -1 by way of the custom entry, so
// a caller has to test for a negative result before using it as a row of the operator list.
int HDRPresetOperatorRow(int index) { return static_cast<int>(HDRPresetFor(index).op); }
