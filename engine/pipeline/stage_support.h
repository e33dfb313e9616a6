#pragma once
// Helpers shared by the finishing stages: the kernel record of a stage, row
// writers for curves and layer slots, and the executor call every stage uses.

#include <cstring>

#include "engine/core/curve_rows.h"
#include "engine/core/params.h"

namespace PPStage {

// A fresh kernel record as the processing run prepares it: all zero, then
// loopstep, the engine's luminance weights, previewscalingfactor of the full
// size against the image size, and the kernel exponent.
void prepareRecord(MP_Params &record, int fullWidth, int fullHeight, int width, int height);

// Clears the eleven parameter rows.
inline void clearRows(MP_Params &record) { std::memset(record.p, 0, sizeof record.p); }

// A layer slot: value 0 the blend method, value 1 the opacity in percent.
inline void setLayerSlot(MP_Params &record, int row, float method, float opacity) {
  record.p[row][0] = method;
  record.p[row][1] = opacity;
}

// The run's image through the executor as source and destination, 6 bytes
// per pixel each side, upload and download both true.
int runKernel(const char *name, unsigned short *image, int width, int height, MP_Params &record, int progressStep,
              float progressOffset, float progressScale);

// True when the engine prints timing and trace lines now (logging on and no
// real-time preview run).
bool logging();

}  // namespace PPStage
