#pragma once
// Shared helpers of the measuring functions: the band count and the timing
// line of the optimizer's estimates.

#include <algorithm>
#include <cstdio>

#include "engine/core/settings.h"
#include "engine/core/state.h"

namespace lmv::measure {

// One band per engine thread, at most 64.
inline int BandCount() { return std::clamp(MP_UI_GetThreadCount(), 1, 64); }

// Estimate timing lines are printed only while logging is on and no
// real-time preview run is measuring the speed of the panel.
inline bool EstimateLogging() { return MP_UI_GetLogOutput() != 0 && MP_UI_GetRealtimePreviewRun() == 0; }

}  // namespace lmv::measure
