#pragma once
// The engine's progress entry and the progress triple of the kernel run.
//
// ProgressUpdate(stepKey, value) is what kernels, splitters and long engine
// functions call to report progress. It first raises the engine progress
// fraction (MP_UI_SetProgress: clamped to 0..1, never lowered), then, for a
// step key of 0 or above, forwards (stepKey, value) to the progress sink.
// The sink belongs to the application: its progress service registers it
// with MP_SetProgressSink and decides there whether progress display is on
// and how the value reaches the progress window's thread. Until a sink is
// registered (and in engine-only programs such as the tests) nothing is
// forwarded. The sink is called on whatever thread reports progress.

// Receives the progress of one step of the caller's progress window.
using MP_ProgressSink = void (*)(int stepKey, float value);

// Registers the sink (null removes it); returns the previous one.
MP_ProgressSink MP_SetProgressSink(MP_ProgressSink sink);
MP_ProgressSink MP_GetProgressSink();

// The engine's progress entry; never fails.
void ProgressUpdate(int stepKey, float value);

// Progress triple: stored by the CPU dispatcher for the kernel it runs and
// read by the kernel's splitter after each pass. A kernel reports
// offset + scale * (rows done / height) under the step key; a step key
// below 0 only raises the engine progress fraction.
void MP_SetProgressTriple(int stepKey, float offset, float scale);
void MP_GetProgressTriple(int* stepKey, float* offset, float* scale);

// Reports offset + scale * (rowsDone / height) through ProgressUpdate with
// the stored triple; nothing for a height below 1.
void MP_ReportKernelProgress(int rowsDone, int height);
