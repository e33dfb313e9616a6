// The snapshot a cancelled run restores: byte for byte, whatever the size,
// also when the cancel flag is already up while it is taken.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/settings.h"
#include "model/cancel_snapshot.h"

namespace {

// A pattern that differs at every byte position of a part boundary.
void Fill(unsigned char *buffer, size_t bytes, uint32_t seed) {
  uint32_t s = seed;
  for (size_t i = 0; i < bytes; ++i) {
    s = s * 1664525u + 1013904223u;
    buffer[i] = static_cast<unsigned char>(s >> 24);
  }
}

// A buffer with its pattern, and the pattern kept aside to compare with.
struct Patterned {
  explicit Patterned(size_t n, uint32_t seed)
      : bytes(n),
        buffer(static_cast<unsigned char *>(std::malloc(n))),
        expected(static_cast<unsigned char *>(std::malloc(n))) {
    if (buffer == nullptr || expected == nullptr) return;
    Fill(buffer, bytes, seed);
    std::memcpy(expected, buffer, bytes);
  }
  ~Patterned() {
    std::free(buffer);
    std::free(expected);
  }
  Patterned(const Patterned &) = delete;
  Patterned &operator=(const Patterned &) = delete;
  bool valid() const { return buffer != nullptr && expected != nullptr; }
  bool intact() const { return std::memcmp(buffer, expected, bytes) == 0; }
  size_t bytes;
  unsigned char *buffer;
  unsigned char *expected;
};

}  // namespace

TEST(CancelSnapshot, RestoresEveryByteOfSmallAndLargeBuffers) {
  // Below one part, a few parts with an odd rest, and many parts.
  for (const size_t bytes : {size_t(1), size_t(4097), (size_t(32) << 20) * 2 + 13, (size_t(32) << 20) * 5 + 1}) {
    SCOPED_TRACE(bytes);
    Patterned p(bytes, 7);
    ASSERT_TRUE(p.valid());
    {
      CCancelSnapshot snapshot;
      ASSERT_TRUE(snapshot.add(p.buffer, bytes));
      std::memset(p.buffer, 0xA5, bytes);
      snapshot.restore();
    }
    EXPECT_TRUE(p.intact());
  }
}

TEST(CancelSnapshot, IsWholeWhileTheCancelFlagIsUp) {
  const size_t bytes = (size_t(32) << 20) * 3 + 5;
  Patterned p(bytes, 11);
  ASSERT_TRUE(p.valid());
  MP_UI_SetAbort(1);
  {
    CCancelSnapshot snapshot;
    ASSERT_TRUE(snapshot.add(p.buffer, bytes));
    std::memset(p.buffer, 0, bytes);
    snapshot.restore();
  }
  EXPECT_TRUE(TakeKernelCancel());
  EXPECT_TRUE(p.intact());
}

TEST(CancelSnapshot, ReleasesWhatTheRunMadeWhereThereWasNothing) {
  unsigned short *slot = nullptr;
  CCancelSnapshot snapshot;
  ASSERT_TRUE(snapshot.add(slot, 64));
  slot = static_cast<unsigned short *>(std::malloc(64));
  snapshot.restore();
  EXPECT_EQ(slot, nullptr);
}
