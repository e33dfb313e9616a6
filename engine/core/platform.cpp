#include "engine/core/platform.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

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
  std::error_code ec;
  std::filesystem::path p(path);
  // Walk up to the nearest folder that exists; a file about to be written
  // lies on the volume of its folder.
  while (!p.empty() && !std::filesystem::exists(p, ec)) {
    const auto parent = p.parent_path();
    if (parent == p) break;
    p = parent;
  }
  if (p.empty()) return info;
  struct statvfs st {};
  if (statvfs(p.c_str(), &st) != 0) return info;
  const uint64_t frag = st.f_frsize ? st.f_frsize : st.f_bsize;
  info.totalBytes = static_cast<uint64_t>(st.f_blocks) * frag;
  // Every free block counts, those reserved for the superuser included.
  info.freeBytes = static_cast<uint64_t>(st.f_bfree) * frag;
  info.valid = true;
  return info;
}

}  // namespace Platform
