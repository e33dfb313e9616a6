#pragma once
// Shared pieces of the benchmark programs: the peak resident memory of the
// process, and the engine started once the way program start-up does it.

namespace BenchSupport {

// Peak resident set of the process in KiB (the high-water mark on Linux).
double PeakMemoryKiB();
// The same in MiB.
inline double PeakMemoryMiB() { return PeakMemoryKiB() / 1024.0; }

// Starts the engine once per process: a temporary textures folder (kept for
// the process), the ideal thread count, a 1920 x 1080 screen, CPU mode; with
// logOutput false the engine's log lines are off. Later calls do nothing.
void EnsureEngine(bool logOutput = true);

}  // namespace BenchSupport
