#pragma once
// The shift of an exposure whose clipped white (or black) holds more than
// four fifths of it. Its percentile thresholds all fall into that one
// luminance index, so the shift stage's bitmaps cannot describe it; what it
// still shows is the scene in the rest, and that rest is what it adds to
// the merge.
//
// The only split such an exposure offers is the edge of its clipping, and
// the master is split at the same fraction of its samples. Where that edge
// runs through a smooth brightness gradient its place follows the fraction
// and not the scene: the two pictures lose or gain different content at the
// borders, so their contours sit a few pixels apart in any gradient and pull
// every search toward no shift or a wrong one. The master's samples whose
// brightness lies near its split are therefore left out of the comparison:
// in a gradient that is a wide band which holds the contours of both
// pictures, at a sharp edge a thin line. What is compared are the samples
// clearly on one side, at the scene's sharp edges.

#include <cstdint>

#include "engine/align/global_align.h"

// The value of a master bitmap sample that takes no part in a comparison.
constexpr unsigned char MP_MTB_EXCLUDED = 0xFF;

// Level tables (16384 entries) for the two-level split of an exposure whose
// sampled histogram crowds into one luminance index: the exposure splits at
// the crowded index (0 on the side of the other samples), the master at the
// same fraction of its samples, its samples within a fifth of that fraction
// of the split (of the smaller side) mapping to MP_MTB_EXCLUDED. False when
// less than a hundredth of the exposure's samples lie beside the crowded
// index, or when the master cannot be split there.
bool MP_ClippedSplitTables(const uint32_t *exposureHistogram, int64_t exposureCount, const uint32_t *masterHistogram,
                           int64_t masterCount, unsigned char *exposureTable, unsigned char *masterTable);

// Agreement of the bitmap shifted by (dx, dy) with the reference on every
// 4th column and row, over the reference samples that are not excluded and
// whose shifted partner lies inside; 0 when there is none.
float MP_CompareShiftedExcluding(const unsigned char *reference, const unsigned char *bitmap, int w, int h, int dx,
                                 int dy);

// Best shift within `radius` by hill-climbs on MP_CompareShiftedExcluding
// from no shift and from `from` (a candidate of the sparse search, whose
// excluded reference samples count as unequal for every shift alike); the
// better end wins, no shift on a tie. Its agreement in `agreement`.
MP_ShiftSearch MP_ClimbShiftExcluding(const unsigned char *reference, const unsigned char *bitmap, int w, int h,
                                      int radius, MP_ShiftSearch from = {});
