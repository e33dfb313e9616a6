#pragma once
// Operating-system queries the engine needs: a steady high-resolution clock,
// physical and available memory, free disk space, and which pages of memory
// were ever written.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Platform {

// Ticks of a steady clock and how many of them make one second.
int64_t CounterTicks();
int64_t CounterFrequency();

struct MemoryInfo {
  uint64_t totalBytes = 0;
  uint64_t availableBytes = 0;
  bool valid = false;
};
// Physical memory of the machine and how much of it can be had without
// swapping (MemAvailable, or free plus buffers on kernels without it).
MemoryInfo QueryMemory();

struct DiskInfo {
  uint64_t totalBytes = 0;
  uint64_t freeBytes = 0;  // every free byte, the superuser's reserve included
  bool valid = false;
};
// Size and free space of the volume holding the path (a UTF-8 path; it need
// not exist yet: its nearest existing parent folder is asked instead).
DiskInfo QueryDisk(const std::string &path);

// Whether every byte of the range is zero, for memory from malloc, calloc or
// an anonymous private mapping. Pages never written since they were mapped
// (what calloc hands out for a large plane until somebody paints on it) are
// zeros without being read: reading them would make the system give each of
// them real memory. Only pages that were written are read. True for an
// empty range.
bool AllZero(const void *data, size_t bytes);

}  // namespace Platform
