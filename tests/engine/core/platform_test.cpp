#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <string>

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
