#pragma once
// Weight-painting strokes applied to the manual weight maps of a series: the
// target exposure gains (brush) or loses (erase) weight along the stroke, is
// softened or levelled there, and with the stamp the other exposures change
// the opposite way. Brush and soften dab the full-size maps on the series'
// worker threads and rebuild the preview maps once at the end; flat and erase
// edit both maps on the calling thread.

#include <vector>

class CExposure;
class CExposureSeries;

struct SWeightPoint {
  float x, y;
};

struct SWeightStroke {
  // Positions in the shown image: the preview-size image when previewMode,
  // else the full-size one.
  std::vector<SWeightPoint> points;
  bool previewMode = false;
  // Preview size / full size.
  float previewScale = 1.0f;
  // Brush radius in full-size pixels.
  float radius = 0.0f;
  // 0.1 .. 2.0.
  float opacity = 1.0f;
  // The tools to run, in this order; normally one.
  bool brush = false, soften = false, flat = false, erase = false;
  // The other exposures change too (not while erasing).
  bool stamp = false;
};

// Applies the stroke to `target`, which must be an exposure of `series`, and
// with the stamp to the other exposures. A point less than 3 pixels from the
// last painted one in both directions is skipped (the tools share the last
// painted position). Writes timing lines to standard output. Returns the
// number of skipped points (of the last tool run).
int ApplyWeightStroke(CExposureSeries &series, CExposure *target, const SWeightStroke &stroke);
