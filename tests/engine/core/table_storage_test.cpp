#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "engine/core/table_storage.h"
#include "engine/core/tables.h"

namespace {

bool AllZero(const unsigned char *bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

}  // namespace

// Storage comes zeroed, aligned to 64 bytes and ending on a page boundary
// when its size is a multiple of 64, for sizes below, at and above a page;
// every byte can be written and read back.
TEST(TableStorage, ZeroedAlignedWritableAndEndingAtThePage) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::size_t sizes[] = {64, 4096, 4160, 65536 * sizeof(float), 3 * 65536 * sizeof(int)};
  for (std::size_t bytes : sizes) {
    SCOPED_TRACE(bytes);
    auto *table = static_cast<unsigned char *>(MP_TableStorage(bytes));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table + bytes) % page, 0u);
    EXPECT_TRUE(AllZero(table, bytes));
    for (std::size_t i = 0; i < bytes; ++i) table[i] = static_cast<unsigned char>(i * 7 + 1);
    for (std::size_t i = 0; i < bytes; i += 997) EXPECT_EQ(table[i], static_cast<unsigned char>(i * 7 + 1));
  }
  // A size that is no multiple of 64 still starts aligned and fits.
  auto *odd = static_cast<unsigned char *>(MP_TableStorage(375000));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(odd) % 64, 0u);
  odd[0] = odd[374999] = 1;
  EXPECT_EQ(odd[0] + odd[374999], 2);
}

// Two tables never share a byte, and the engine's tables keep their full
// declared size as references to such storage.
TEST(TableStorage, TablesAreApartAndTheEngineTablesKeepTheirSize) {
  float(&a)[65536] = MP_Table<float[65536]>();
  float(&b)[65536] = MP_Table<float[65536]>();
  a[65535] = 1.0f;
  b[0] = 2.0f;
  EXPECT_EQ(a[65535], 1.0f);
  EXPECT_EQ(b[0], 2.0f);
  const auto aStart = reinterpret_cast<std::uintptr_t>(&a[0]);
  const auto bStart = reinterpret_cast<std::uintptr_t>(&b[0]);
  EXPECT_TRUE(aStart + sizeof(a) <= bStart || bStart + sizeof(b) <= aStart);
  EXPECT_EQ(sizeof(MP_LUTSqrt), MP_LUT_SIZE * sizeof(float));
  EXPECT_EQ(sizeof(MP_LUTSoftPow), MP_LUT_SOFTPOW_SIZE * sizeof(float));
}

// An index one past either end of a table faults instead of reading a
// neighbour's numbers.
TEST(TableStorageDeathTest, ReadingPastEitherEndFaults) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  float(&table)[65536] = MP_Table<float[65536]>();
  volatile float *entries = table;
  EXPECT_DEATH({ std::fprintf(stderr, "%f", entries[65536]); }, "");
  EXPECT_DEATH({ std::fprintf(stderr, "%f", entries[-1]); }, "");
  EXPECT_EQ(entries[0] + entries[65535], 0.0f);
}
