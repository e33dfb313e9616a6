#pragma once
// The post-processing step of the batch: runs a preset's operator stack over
// the merged result of a series. The series rows use it for their previews
// (preview mode: the series' preview result into the preset-preview slot),
// a batch run at full size into the main result slot.

class CExposureSeries;
class CPostProcessing;

// Runs `stack` over the series' result: the preview result into the
// preset-preview slot when `preview` is set, else the full-size result into
// the main slot (CPostProcessing::GetResultBuffer). The stack is attached to
// the series only for the run and handed back to the program's current
// series afterwards, so neither it nor the engine keeps a pointer to a
// series that a row may delete. False without a stack, a series or its
// result, when the slot could not be filled or when the run was cancelled.
// The caller holds the engine run lock or lets the run take it.
bool BatchRunPreset(CPostProcessing *stack, CExposureSeries *series, bool preview);
