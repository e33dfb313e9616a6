/*
 * Answers the engine's system questions through Linux interfaces: the steady clock, sysinfo with
 * /proc/meminfo, statvfs and the process page map. The memory and disk queries set valid last, so
 * a result that ended early has valid false. AllZero uses the page map only to skip work and
 * compares bytes wherever the map gives no answer.
 */
#include "engine/core/platform.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Platform {

int64_t CounterTicks() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Must match the nanosecond unit of CounterTicks: a difference of 2,500,000 ticks is 2.5 ms.
int64_t CounterFrequency() { return 1000000000; }

namespace {
// Reads one "Key:   value kB" line of /proc/meminfo; false when absent.
bool ReadMeminfoField(const char *key, uint64_t &bytes) {
  FILE *f = std::fopen("/proc/meminfo", "r");
  if (!f) return false;
  char line[256];
  bool found = false;
  const size_t keyLen = std::strlen(key);
  while (std::fgets(line, sizeof line, f)) {
    // The colon test keeps a key from matching a longer name that merely begins with it.
    if (std::strncmp(line, key, keyLen) == 0 && line[keyLen] == ':') {
      unsigned long long kb = 0;
      if (std::sscanf(line + keyLen + 1, "%llu", &kb) == 1) {
        bytes = static_cast<uint64_t>(kb) * 1024u;
        found = true;
      }
      break;
    }
  }
  std::fclose(f);
  return found;
}
}  // namespace

MemoryInfo QueryMemory() {
  MemoryInfo info;
  struct sysinfo si {};
  if (sysinfo(&si) != 0) return info;
  // sysinfo counts in units of mem_unit bytes; a unit of 0 is taken as 1 so that the totals do not
  // vanish.
  const uint64_t unit = si.mem_unit ? si.mem_unit : 1;
  info.totalBytes = static_cast<uint64_t>(si.totalram) * unit;
  uint64_t available = 0;
  if (ReadMeminfoField("MemAvailable", available))
    info.availableBytes = available;
  else
    info.availableBytes = (static_cast<uint64_t>(si.freeram) + si.bufferram) * unit;
  info.valid = true;
  return info;
}

DiskInfo QueryDisk(const std::string &path) {
  DiskInfo info;
  if (path.empty()) return info;
  // With an error code, exists reports failure as false instead of throwing, and the walk goes on
  // to the parent.
  std::error_code ec;
  std::filesystem::path p(path);
  // Walk up to the nearest folder that exists; a file about to be written
  // lies on the volume of its folder.
  while (!p.empty() && !std::filesystem::exists(p, ec)) {
    const auto parent = p.parent_path();
    // The root is its own parent; without this exit the loop would never end there.
    if (parent == p) break;
    p = parent;
  }
  if (p.empty()) return info;
  struct statvfs st {};
  if (statvfs(p.c_str(), &st) != 0) return info;
  // statvfs counts blocks in units of f_frsize, with f_bsize standing in when that is 0.
  const uint64_t frag = st.f_frsize ? st.f_frsize : st.f_bsize;
  info.totalBytes = static_cast<uint64_t>(st.f_blocks) * frag;
  // Every free block counts, those reserved for the superuser included.
  info.freeBytes = static_cast<uint64_t>(st.f_bfree) * frag;
  info.valid = true;
  return info;
}

namespace {

// Compares in chunks of 4096 bytes, the last one shortened: 10000 bytes take 4096, 4096 and 1808.
bool BytesZero(const unsigned char *data, size_t bytes) {
  static const unsigned char kZeros[4096] = {};
  for (size_t at = 0; at < bytes; at += sizeof kZeros)
    if (std::memcmp(data + at, kZeros, std::min(sizeof kZeros, bytes - at)) != 0) return false;
  return true;
}

}  // namespace

bool AllZero(const void *data, size_t bytes) {
  if (bytes == 0) return true;
  const auto *bytesAt = static_cast<const unsigned char *>(data);
  const long pageSize = sysconf(_SC_PAGESIZE);
  const uintptr_t at = reinterpret_cast<uintptr_t>(data);
  // One 64-bit entry per page; bit 63: in memory, bit 62: swapped out.
  const int fd = pageSize > 0 && bytes - 1 <= UINTPTR_MAX - at ? open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC) : -1;
  if (fd < 0) return BytesZero(bytesAt, bytes);
  const auto page = static_cast<uintptr_t>(pageSize);
  constexpr uint64_t kWritten = (uint64_t{1} << 63) | (uint64_t{1} << 62);
  uint64_t entries[512];
  bool zero = true;
  // The last page is inclusive. With 4096-byte pages, 10 bytes from address 4090 touch pages 0 and
  // 1, and the loop checks 6 bytes on the first and 4 on the second.
  const uintptr_t last = (at + (bytes - 1)) / page;
  for (uintptr_t first = at / page; zero && first <= last;) {
    const size_t count = static_cast<size_t>(std::min<uintptr_t>(512, last - first + 1));
    const ssize_t got = pread(fd, entries, count * sizeof(uint64_t), static_cast<off_t>(first * sizeof(uint64_t)));
    // After a short or failed read the entries cannot be used, so the pages of this batch are
    // compared byte by byte: slower, but with the same answer.
    const bool known = got == static_cast<ssize_t>(count * sizeof(uint64_t));
    for (size_t i = 0; zero && i < count; ++i) {
      if (known && (entries[i] & kWritten) == 0) continue;
      // The part of the range on this page.
      const uintptr_t from = std::max(at, (first + i) * page);
      const uintptr_t to = std::min(at + (bytes - 1), (first + i) * page + (page - 1));
      zero = BytesZero(bytesAt + (from - at), to - from + 1);
    }
    first += count;
  }
  // The loops stop through the zero flag rather than a return, so the descriptor is closed on each
  // path.
  close(fd);
  return zero;
}

}  // namespace Platform
