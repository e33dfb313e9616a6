/*
 * Checks a table of fourteen kernel names, each with an unsigned 32-bit flag that can be set, read
 * by name, cleared, or loaded from an ini file. The flags outlive a single test, so the fixture
 * clears them before and after each one. A load replaces the whole state: flags without a valid
 * value in the file become 0, even when the load fails. The file tests therefore plant a non-zero
 * value first and look for 0 afterwards.
 */
#include "engine/framework/force_cpu_flags.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <set>
#include <string>

namespace {

class ForceCPUFlags : public ::testing::Test {
 protected:
  void SetUp() override { MP_ClearForceCPUFlags(); }
  void TearDown() override { MP_ClearForceCPUFlags(); }

  QString write(const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("kernel.ini"));
    // The file closes when f goes out of scope, so the text is on disk before the caller loads the
    // returned path.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return path;
  }

  // Removes the folder and the files in it when the fixture is destroyed.
  QTemporaryDir dir;
};

}  // namespace

TEST_F(ForceCPUFlags, FourteenKernelsEachWithItsOwnFlag) {
  const std::set<std::string> expected = {
      "MP_calcPixelReExposePicture",  "MP_calcPixelSyntheticExposePicture", "MP_calcPixelColorIntensity",
      "MP_calcPixelDeNoiseMedian",    "MP_calcPixelSharpen",                "MP_calcPixelColorSpaceConversion",
      "MP_calcPixelDeNoiseLumHD",     "MP_calcPixelHDLumSharpen",           "MP_calcPixelHDRlumentropy",
      "MP_calcPixelHDRlumrgb",        "MP_calcPixelHDRlinear",              "MP_calcPixelHDRloglinear",
      "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig"};
  ASSERT_EQ(MP_ForceCPUKernelCount(), 14);
  // A set drops duplicates, so equality with the expected names also proves that no name is
  // returned twice.
  std::set<std::string> names;
  for (int i = 0; i < MP_ForceCPUKernelCount(); ++i) names.insert(MP_ForceCPUKernelName(i));
  EXPECT_EQ(names, expected);
  EXPECT_EQ(MP_ForceCPUKernelName(-1), nullptr);
  EXPECT_EQ(MP_ForceCPUKernelName(14), nullptr);

  // Each flag is its own 32-bit value, 0 until set.
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(MP_GetForceCPUFlag(MP_ForceCPUKernelName(i)), 0u);
    ASSERT_TRUE(MP_SetForceCPUFlag(MP_ForceCPUKernelName(i), 0xFFFFFF00u + i));
  }
  // Read back only after all fourteen are stored, so two names sharing one flag would show up as a
  // wrong value. The high bits are set to prove that the full 32 bits survive.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(MP_GetForceCPUFlag(MP_ForceCPUKernelName(i)), 0xFFFFFF00u + i);

  // Other names have no flag: nothing is stored and they read 0.
  for (const char* other : {"MP_calcPixelTMfattal", "MP_calcPixelSharpen2", "MP_calcPixelsharpen", "Sharpen", ""}) {
    EXPECT_FALSE(MP_SetForceCPUFlag(other, 1)) << other;
    EXPECT_EQ(MP_GetForceCPUFlag(other), 0u) << other;
  }
  EXPECT_FALSE(MP_SetForceCPUFlag(nullptr, 1));
  EXPECT_EQ(MP_GetForceCPUFlag(nullptr), 0u);

  MP_ClearForceCPUFlags();
  for (int i = 0; i < 14; ++i) EXPECT_EQ(MP_GetForceCPUFlag(MP_ForceCPUKernelName(i)), 0u);
}

TEST_F(ForceCPUFlags, LoadReadsEveryKeyAndTakesZeroForMissingOrBadValues) {
  MP_SetForceCPUFlag("MP_calcPixelHDRsatlig", 9);  // a stale value the file does not mention
  // 4294967295 is the largest 32-bit value and is kept. One more, a negative number and a word all
  // count as 0, while blanks around a number are ignored. Keys for unknown kernels do no harm.
  const QString path = write(
      "[General]\n"
      "forceCPU_MP_calcPixelHDRlinear=1\n"
      "forceCPU_MP_calcPixelSharpen=4294967295\n"
      "forceCPU_MP_calcPixelHDRlumrgb=-1\n"
      "forceCPU_MP_calcPixelHDRloglinear=4294967296\n"
      "forceCPU_MP_calcPixelHDRlumentropy=yes\n"
      "forceCPU_MP_calcPixelDeNoiseLumHD= 3 \n"
      "forceCPU_MP_calcPixelTMfattal=1\n"
      "speedtest=42\n");
  // Bad values do not make the load fail; they only leave their own flag at 0.
  ASSERT_TRUE(MP_LoadForceCPUFlags(path));
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelHDRlinear"), 1u);
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelSharpen"), 4294967295u);
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelHDRlumrgb"), 0u);
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelHDRloglinear"), 0u);
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelHDRlumentropy"), 0u);
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelDeNoiseLumHD"), 3u);
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelHDRsatlig"), 0u);

  // A missing file is not an error: every flag is 0.
  MP_SetForceCPUFlag("MP_calcPixelHDRlinear", 5);
  EXPECT_TRUE(MP_LoadForceCPUFlags(dir.filePath(QStringLiteral("absent.ini"))));
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelHDRlinear"), 0u);

  // A folder in the file's place cannot be read.
  MP_SetForceCPUFlag("MP_calcPixelHDRlinear", 5);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
  EXPECT_FALSE(MP_LoadForceCPUFlags(dir.filePath(QStringLiteral("folder.ini"))));
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelHDRlinear"), 0u);
}

TEST_F(ForceCPUFlags, DefaultFileLivesInThePerUserDataFolder) {
  // HOME is a temporary folder per test process.
  const QString expected = QDir::homePath() + QStringLiteral("/Lumivane 10/kernel.ini");
  EXPECT_EQ(MP_ForceCPUFlagsFile(), expected);
  // Clears a leftover from an earlier run, so the flag read below can only come from the text
  // written here.
  QFile::remove(expected);

  ASSERT_TRUE(QDir().mkpath(QFileInfo(expected).absolutePath()));
  QFile file(expected);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[General]\nforceCPU_MP_calcPixelHDRquadriclinear=1\n");
  // Closing flushes the buffered text; without it the load could find an empty file.
  file.close();
  ASSERT_TRUE(MP_LoadForceCPUFlags());
  EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelHDRquadriclinear"), 1u);
  QFile::remove(expected);
}
