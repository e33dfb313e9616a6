#pragma once
// Shared pieces of the benchmark programs: the peak resident memory of the
// process, the engine started once the way program start-up does it, and a
// test picture.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace BenchSupport {

// Peak resident set of the process in KiB (the high-water mark on Linux).
double PeakMemoryKiB();
// The same in MiB.
inline double PeakMemoryMiB() { return PeakMemoryKiB() / 1024.0; }

// The processor time of the whole process so far (every thread, user and
// system), in ms: what a piece of work costs, far less swayed by other
// programs' load than its wall time.
double ProcessCpuMs();

// Resident set of the process now, in MiB (VmRSS; 0 where it cannot be read).
double ResidentMemoryMiB();
// Sets the high-water mark of the resident set back to the resident set now
// (Linux /proc/self/clear_refs), so that HighWaterMiB() tells the peak of
// what follows. False where the system cannot.
bool ResetHighWater();
// The high-water mark of the resident set since the process start or the
// last ResetHighWater(), in MiB (VmHWM; 0 where it cannot be read).
double HighWaterMiB();

// Starts the engine once per process: a temporary textures folder (kept for
// the process), the ideal thread count, a 1920 x 1080 screen, CPU mode; with
// logOutput false the engine's log lines are off. Later calls do nothing.
void EnsureEngine(bool logOutput = true);

// An RGB48 picture of w x h: a horizontal ramp base + x * slope with the same
// pseudo-random noise (0..noiseMask) on every sample, as a photograph with
// sensor noise. The same arguments always give the same picture.
inline std::vector<uint16_t> NoisyRamp(int w, int h, int base, int slope, uint32_t noiseMask) {
  std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
  uint32_t s = 4711;
  for (size_t i = 0; i < img.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    img[i] = static_cast<uint16_t>(base + static_cast<int>(i / 3 % static_cast<size_t>(w)) * slope + ((s >> 16) & noiseMask));
  }
  return img;
}

}  // namespace BenchSupport
