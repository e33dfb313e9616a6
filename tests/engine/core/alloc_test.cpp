// Sizes, allocations and the huge-page advice for blocks written whole.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/alloc.h"

namespace {

// The system's transparent huge page mode: "always", "madvise" or "never"
// (the bracketed word of the setting), empty where it cannot be read.
std::string HugePageMode() {
  std::FILE *file = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
  if (file == nullptr) return {};
  char line[256] = {};
  const bool read = std::fgets(line, sizeof(line), file) != nullptr;
  std::fclose(file);
  if (!read) return {};
  const std::string text(line);
  const size_t open = text.find('['), close = text.find(']');
  return open != std::string::npos && close > open ? text.substr(open + 1, close - open - 1) : std::string();
}

// kB of huge pages in the mapping that holds the address (from
// /proc/self/smaps); -1 when the mapping is not found.
long long HugePageKiBAt(const void *address) {
  std::FILE *file = std::fopen("/proc/self/smaps", "r");
  if (file == nullptr) return -1;
  const auto at = reinterpret_cast<uintptr_t>(address);
  char line[512];
  bool inside = false;
  long long found = -1;
  while (std::fgets(line, sizeof(line), file) != nullptr) {
    unsigned long long begin = 0, end = 0;
    if (std::sscanf(line, "%llx-%llx ", &begin, &end) == 2 && std::strchr(line, ':') != nullptr &&
        std::strncmp(line, "AnonHugePages", 13) != 0) {
      inside = at >= begin && at < end;
      continue;
    }
    long long kib = 0;
    if (inside && std::sscanf(line, "AnonHugePages: %lld kB", &kib) == 1) {
      found = kib;
      break;
    }
  }
  std::fclose(file);
  return found;
}

TEST(AllocAdvice, BlocksKeepTheirContentsWhateverTheirSizeAndAlignment) {
  MP_AdviseWholeWrite(nullptr, size_t{1} << 30);  // nothing to advise
  struct Case {
    size_t bytes;
    size_t offset;  // from a malloc'd start, so that the block is not aligned
  };
  const Case cases[] = {{1, 0}, {100, 3}, {(size_t{2} << 20) - 1, 0}, {size_t{5} << 20, 1}, {size_t{9} << 20, 4097}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bytes);
    auto *raw = static_cast<unsigned char *>(std::malloc(c.bytes + c.offset + 64));
    ASSERT_NE(raw, nullptr);
    // Guards on both sides of the block.
    std::memset(raw, 0xEE, c.bytes + c.offset + 64);
    unsigned char *block = raw + c.offset;
    for (size_t i = 0; i < c.bytes; ++i) block[i] = static_cast<unsigned char>(i * 7 + 1);
    MP_AdviseWholeWrite(block, c.bytes);
    for (size_t i = 0; i < c.bytes; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(i * 7 + 1)) << i;
    for (size_t i = 0; i < c.offset; ++i) ASSERT_EQ(raw[i], 0xEE);
    for (size_t i = 0; i < 64; ++i) ASSERT_EQ(block[c.bytes + i], 0xEE);
    std::free(raw);
  }
}

TEST(AllocAdvice, AFreshLargeBlockWrittenWholeGetsHugePagesWhereTheSystemOffersThem) {
  const std::string mode = HugePageMode();
  if (mode != "madvise" && mode != "always") GTEST_SKIP() << "no transparent huge pages here: " << mode;
  const size_t bytes = size_t{64} << 20;
  auto *block = static_cast<unsigned char *>(std::malloc(bytes));
  ASSERT_NE(block, nullptr);
  MP_AdviseWholeWrite(block, bytes);
  std::memset(block, 1, bytes);
  const long long kib = HugePageKiBAt(block + bytes / 2);
  std::free(block);
  // Under memory pressure the system may fall back to small pages; a
  // mapping without any huge page at all means the advice did not reach it.
  EXPECT_GT(kib, 0);
}

}  // namespace
