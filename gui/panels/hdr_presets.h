#pragma once
// The HDR merge presets: named pairings of one merge operator (a row of the
// operator list) with slider positions for that operator's parameter slots
// 0 to 4. The record's position is also the combo box index of its entry.

struct SHDRPreset {
  const char *name;  // translation key of the combo box entry
  float op;          // operator row, truncated to an integer; -1 for the custom entry
  float fractions[5];  // fractions 0..1 of the slider ranges of slots 0..4
};

constexpr int kHDRPresetCount = 57;
extern const SHDRPreset g_HDRPresetTable[kHDRPresetCount];

// Number of entries listed with operatorCount operators: entry 0 always, then
// every record whose operator row is below operatorCount. The table is sorted
// by operator row, so the listed entries are always the first ones.
int HDRPresetListedCount(int operatorCount);

// The record behind a combo box entry: entries outside 0..56 (including -1,
// no entry) are treated as the custom entry 0.
const SHDRPreset &HDRPresetFor(int index);
// The operator row of that record (-1 for the custom entry).
int HDRPresetOperatorRow(int index);
