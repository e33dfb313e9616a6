#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <sys/mman.h>
#include <sys/statvfs.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/platform.h"

TEST(Platform, CounterIsSteadyAndNanosecondBased) {
  const int64_t a = Platform::CounterTicks();
  const int64_t b = Platform::CounterTicks();
  EXPECT_GE(b, a);
  EXPECT_EQ(Platform::CounterFrequency(), 1000000000);
}

TEST(Platform, MemoryReportsAvailableWithinTotal) {
  const Platform::MemoryInfo m = Platform::QueryMemory();
  ASSERT_TRUE(m.valid);
  EXPECT_GT(m.totalBytes, 0u);
  EXPECT_LE(m.availableBytes, m.totalBytes);
}

TEST(Platform, DiskQueryFollowsPathsAndRejectsBadOnes) {
  QTemporaryDir dir;
  const Platform::DiskInfo here = Platform::QueryDisk(dir.path().toStdString());
  ASSERT_TRUE(here.valid);
  EXPECT_GT(here.totalBytes, 0u);
  EXPECT_LE(here.freeBytes, here.totalBytes);

  // A file that does not exist yet is asked on its folder's volume.
  const Platform::DiskInfo future = Platform::QueryDisk((dir.path() + "/not/yet/there.tif").toStdString());
  ASSERT_TRUE(future.valid);
  EXPECT_EQ(future.totalBytes, here.totalBytes);

  EXPECT_FALSE(Platform::QueryDisk("").valid);
  // An over-long path is answered, not overflowed.
  EXPECT_NO_FATAL_FAILURE(Platform::QueryDisk(std::string(100000, 'x')));
}

TEST(Platform, DiskFreeSpaceCountsEveryFreeBlock) {
  // The free space includes the blocks reserved for the superuser (f_bfree,
  // not f_bavail); the two differ on most ext4 volumes by about 5 %.
  QTemporaryDir dir;
  struct statvfs st {};
  ASSERT_EQ(statvfs(dir.path().toUtf8().constData(), &st), 0);
  const Platform::DiskInfo disk = Platform::QueryDisk(dir.path().toStdString());
  ASSERT_TRUE(disk.valid);
  const double block = static_cast<double>(st.f_frsize ? st.f_frsize : st.f_bsize);
  const double allFree = static_cast<double>(st.f_bfree) * block;
  // Other programs write meanwhile: allow 256 MiB of drift.
  EXPECT_NEAR(static_cast<double>(disk.freeBytes), allFree, 256.0 * 1024 * 1024);
  EXPECT_GE(static_cast<double>(disk.freeBytes) + 256.0 * 1024 * 1024, static_cast<double>(st.f_bavail) * block);
  EXPECT_DOUBLE_EQ(static_cast<double>(disk.totalBytes), static_cast<double>(st.f_blocks) * block);
}

namespace {

size_t ResidentBytes() {
  long size = 0, resident = 0;
  FILE *f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
  std::fclose(f);
  return static_cast<size_t>(resident) * 4096;
}

}  // namespace

// A fresh plane reads as zeros without its pages being brought into memory;
// a written page is read, and any non-zero byte in the range is found,
// wherever the range starts and ends.
TEST(Platform, AllZeroReadsOnlyWrittenPagesAndFindsEveryNonZeroByte) {
  const size_t bytes = size_t{64} << 20;
  void *mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  auto *plane = static_cast<unsigned char *>(mapped);
  const size_t before = ResidentBytes();
  EXPECT_TRUE(Platform::AllZero(plane, bytes));
  EXPECT_LT(ResidentBytes(), before + (size_t{8} << 20));

  const size_t places[] = {0, 4095, 4096, bytes / 2 + 17, bytes - 4097, bytes - 1};
  for (size_t at : places) {
    SCOPED_TRACE(at);
    plane[at] = 1;
    EXPECT_FALSE(Platform::AllZero(plane, bytes));
    EXPECT_FALSE(Platform::AllZero(plane + at, 1));
    if (at > 0) { EXPECT_TRUE(Platform::AllZero(plane, at)); }
    if (at + 1 < bytes) { EXPECT_TRUE(Platform::AllZero(plane + at + 1, bytes - at - 1)); }
    plane[at] = 0;
    EXPECT_TRUE(Platform::AllZero(plane, bytes));
  }
  EXPECT_TRUE(Platform::AllZero(plane + 5, 0));
  munmap(mapped, bytes);

  std::vector<unsigned char> small(100, 0);
  EXPECT_TRUE(Platform::AllZero(small.data(), small.size()));
  small[99] = 7;
  EXPECT_FALSE(Platform::AllZero(small.data(), small.size()));
}
