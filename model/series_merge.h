#pragma once
// The rules of the HDR merge of a series (CExposureSeries::CreateHDR,
// series_merge.cpp) that stand on their own: the reference exposure, the
// kernel values of the merge operators, the parameter rows of the sum
// variants, the smoothing radius and passes of the weight maps, and the row
// bands of the banded steps.

#include <QtCore/QList>
#include <QtCore/QString>

#include <vector>

class CExposure;

// Index into `active` (the active exposures in series order) of the
// reference exposure: the last one flagged Master; else the last one with
// AvgLuminance below 0.5; else index n / 2. -1 for an empty list.
int MergeReferenceIndex(const QList<CExposure *> &active);

// The share v of a merge operator by which row 4 is pulled up
// (p4 = v + (1 - v) p4); 0 for a name not in the table.
float MergeKernelValue(const QString &kernel);

// Rows 1, 3 and 4 (element 0) of sum variant e of f (f > 1); rows 0 and 2 stay.
void MergeSumVariantRows(float rows[5], int e, int f);

// Smoothing of the weight maps of a w x h pass: the radius p[0][0] and the
// passes p[1][0]. q is row 4 of the parameters, curveSmoothing the engine's
// HDR curve smoothing and weightFloor its weight floor; kind 0 for a merge
// kernel, 1 for a focus-stacking kernel, 2 for a detail method.
enum EMergeKernelKind { eMERGE_KERNEL = 0, eMERGE_FOCUS_STACK = 1, eMERGE_DETAIL = 2 };
float MergeSmoothingRadius(int w, int h, float q, float curveSmoothing, float weightFloor, int kind);
float MergeSmoothingPasses(int blurMode, float radius);

struct SRowBand {
  int first = 0;
  int end = 0;  // exclusive
};
// The 64 bands of a banded step over `height` rows: band k (1..64) ends at
// min(height, trunc(k * height / 64)) and starts where band k - 1 ended.
std::vector<SRowBand> MergeBands(int height);
// The bands of the fusion: `stripes` groups of 64 bands, stripe l covering
// rows l / stripes .. (l + 1) / stripes of the picture; every row exactly once.
std::vector<SRowBand> MergeFusionBands(int height, int stripes);

// Allocator of the merge's result and sum buffers (tests of allocation
// failure); null restores malloc.
using MergeBufferAllocator = void *(*)(size_t bytes);
void SetMergeBufferAllocator(MergeBufferAllocator allocator);
