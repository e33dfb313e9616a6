// Per-kernel device choice: the "kernel.ini" cycle, the comparison rule, the
// speed check's call sequence (through the recording executor) and the pack
// unit. The real speed check on PoCL is in kernel_speed_check_pocl_test.cpp.

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/force_cpu_flags.h"
#include "engine/opencl/kernel_speed_check.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/kernel_ini_fixture.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/full_disk.h"
#include "tests/support/recording_executor.h"

using KernelIniTest::fileLines;
using KernelIniTest::KernelIni;
using OpenCLTest::CoutCapture;

namespace {

// The order matters: flag i stands in line i + 2 of the file, after the section line and the
// counter, and the expected flags of the speed check use the same index.
const char *const kFlagKernels[14] = {
    "MP_calcPixelReExposePicture",  "MP_calcPixelSyntheticExposePicture", "MP_calcPixelColorIntensity",
    "MP_calcPixelDeNoiseMedian",    "MP_calcPixelSharpen",                "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",     "MP_calcPixelHDLumSharpen",           "MP_calcPixelHDRlumentropy",
    "MP_calcPixelHDRlumrgb",        "MP_calcPixelHDRlinear",              "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig"};

void writeFile(const QByteArray &text) {
  // The folder may not exist yet, and QFile does not create it.
  QDir().mkpath(QFileInfo(MP_KernelIniFile()).absolutePath());
  QFile file(MP_KernelIniFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  // Bytes still in the buffer would be written when the file closes, which would stamp it anew and
  // undo the time set below.
  file.flush();
  // QSettings keeps what it read of a file until the file's size or time
  // stamp changes; two files of one size written within one clock tick
  // would read as the first. Every file written here gets its own time.
  static int written = 0;
  // The first file is stamped 1 second ahead, the second 2 seconds, and so on, so two files
  // written at the same moment still differ.
  file.setFileTime(QDateTime::currentDateTime().addSecs(++written), QFileDevice::FileModificationTime);
}

}  // namespace

TEST_F(KernelIni, FileIsWrittenWithTheCounterFirstThenTheFlagsInTableOrder) {
  EXPECT_FALSE(readKernelIni()) << "no file: measure";
  EXPECT_EQ(MP_GetKernelIniCounter(), 0u);
  MP_SetForceCPUFlag("MP_calcPixelSharpen", 1);
  MP_SetForceCPUFlag("MP_calcPixelHDRsatlig", 1);
  ASSERT_TRUE(writeKernelIni());
  const QStringList lines = fileLines();
  ASSERT_EQ(lines.size(), 16) << lines.join("|").toStdString();
  EXPECT_EQ(lines[0], "[General]");
  EXPECT_EQ(lines[1], "forceCPU_MP_loaded=0");
  for (int i = 0; i < 14; ++i) {
    const bool on = i == 4 || i == 13;
    EXPECT_EQ(lines[i + 2].toStdString(),
              std::string("forceCPU_") + kFlagKernels[i] + "=" + (on ? "1" : "0"));
  }
}

// A file written with counter 0 is accepted 19 times, with the counter raised to 1, 2 and so on up
// to 19. The next read finds 19, returns false and sets the counter to 0, so that the caller
// measures again.
TEST_F(KernelIni, CounterCycle) {
  // The file's text, then what must follow from reading it: the returned value, the counter and
  // the flag of one kernel.
  struct Case {
    const char *file;
    bool read;
    unsigned counter;
    unsigned sharpenFlag;
  } cases[] = {
      {"[General]\nforceCPU_MP_loaded=18\nforceCPU_MP_calcPixelSharpen=1\n", true, 19, 1},
      {"[General]\nforceCPU_MP_loaded=19\nforceCPU_MP_calcPixelSharpen=1\n", false, 0, 0},
      {"[General]\nforceCPU_MP_loaded=0\n", true, 1, 0},  // missing flags read as 0
      {"[General]\nforceCPU_MP_calcPixelSharpen=1\n", true, 1, 1},  // missing counter reads as 0
      {"[General]\nforceCPU_MP_loaded=many\nforceCPU_MP_calcPixelSharpen=x\n", true, 1, 0},
      {"forceCPU_MP_loaded=5\nforceCPU_MP_calcPixelSharpen=1\n", true, 6, 1},  // no section header
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    // A flag left by the case before would hide a file whose flag was not taken over.
    MP_ClearForceCPUFlags();
    writeFile(c.file);
    EXPECT_EQ(readKernelIni(), c.read);
    EXPECT_EQ(MP_GetKernelIniCounter(), c.counter);
    // In the case that asks for a measurement the flag stays 0 although the file says 1: the old
    // choices are not applied.
    EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelSharpen"), c.sharpenFlag);
    if (c.read) {
      // The raised counter is already in the file, with the flags.
      const QStringList lines = fileLines();
      ASSERT_GE(lines.size(), 2);
      EXPECT_EQ(lines[1].toStdString(), "forceCPU_MP_loaded=" + std::to_string(c.counter));
      EXPECT_TRUE(lines.contains(QStringLiteral("forceCPU_MP_calcPixelSharpen=%1").arg(c.sharpenFlag)));
    } else {
      ASSERT_TRUE(writeKernelIni());  // what start-up does after measuring
      // value(1) gives an empty string if the line is missing, so a short file fails the
      // comparison instead of an index check.
      EXPECT_EQ(fileLines().value(1), "forceCPU_MP_loaded=0");
    }
  }
}

// The CPU wins when (CPU time + copy time) / OpenCL time is below 0.98 in single precision. 60 /
// 62 is about 0.968 and gives 1; 60 / 61 is about 0.984 and gives 0.
TEST(KernelSpeedRule, CpuWinsOnlyBelowTheSinglePrecisionThreshold) {
  struct Case {
    double cpu, copy, opencl;
    int expected;
  } cases[] = {
      {50, 10, 62, 1},                       // 60 / 62 < 0.98
      {50, 10, 61, 0},                       // 60 / 61 > 0.98
      {0.98, 0, 1, 1},                       // 0.98 < 0.9800000190734863
      {0.9800000190734863, 0, 1, 0},         // equal is not below
      {0.98000001, 0, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cpu << " + " << c.copy << " vs " << c.opencl);
    CoutCapture out;
    // The row with 0.98000001 tells the two precisions apart: it lies above 0.98 as a double but
    // below 0.98f, so it must give 1.
    EXPECT_EQ(OpenCLManager::compareKernelTimes("MP_calcPixelSharpen", c.cpu, c.copy, c.opencl),
              c.expected);
    // The first two rows also check the text. The winner comes first, and the CPU time is printed
    // without the copy time: 50, not 60.
    if (c.cpu == 50) {
      EXPECT_EQ(out.text(), c.expected ? "MP_calcPixelSharpen --> CPU: 50 vs GPU: 62\n"
                                       : "MP_calcPixelSharpen --> GPU: 61 vs CPU: 50\n");
    }
  }
  // Confirms the number used in the table, so a change of the constant's type would not go
  // unnoticed there.
  EXPECT_EQ(static_cast<double>(0.98f), 0.9800000190734863);
}

TEST_F(KernelIni, PackUnitIsLogged) {
  // A value other than the expected one, so the 8192 must come from the call below.
  MP_UI_SetMaxPixelPerKernelPack(17);
  CoutCapture out;
  OpenCLManager::instance()->calcPixelPerKernelPack();
  EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
  EXPECT_NE(out.text().find("Calculating PixelPerKernelPack\nMaxPixelPerKernelPack: 8192\n"),
            std::string::npos)
      << out.text();
}

TEST_F(KernelIni, SpeedCheckCallSequenceAndFlagAssignment) {
  // Kernels whose CPU run is made slow (flag 0) or whose OpenCL run is
  // made slow (flag 1); answers come from the recording executor.
  const std::vector<std::string> cpuWins = {"MP_calcPixelSyntheticExposePicture",
                                            "MP_calcPixelColorSpaceConversion",
                                            "MP_calcPixelHDRlumrgb", "MP_calcPixelDeNoiseLumHD"};
  // Gets one entry per call, so its size is also the number of the current call.
  std::vector<unsigned> logLinearFlagAtCall;
  // The recorder answers in place of the kernels. The times that the speed check measures are
  // therefore those of this function, and its choices can be foreseen.
  LmvTest::RecordingExecutor recorder([&](const ExecuteKernelCall &call) {
    logLinearFlagAtCall.push_back(MP_GetForceCPUFlag("MP_calcPixelHDRloglinear"));
    const std::string name = call.name;
    if (logLinearFlagAtCall.size() <= 4) return 0;  // the copy-time runs
    // In each test the first run is forced to the CPU and the second is free, so the force mode
    // tells which side is being timed.
    const bool cpuCall = MP_UI_GetCalcForceMode() == MP_CALCMODE_CPU;
    bool wins = false;
    for (const std::string &k : cpuWins) wins = wins || k == name;
    // A wide margin, so a loaded machine cannot turn the answer round.
    if (cpuCall != wins) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    return 0;
  });
  // Both flags start at 1 and must end at 0, one without a measurement and one through its own.
  MP_SetForceCPUFlag("MP_calcPixelHDRloglinear", 1);
  MP_SetForceCPUFlag("MP_calcPixelSharpen", 1);
  MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);  // as start-up may leave it
  CoutCapture out;
  OpenCLManager::instance()->compareKernelSpeeds();

  const auto &calls = recorder.calls();
  const std::vector<std::string> expectedNames = {
      "MP_calcPixelColorIntensity", "MP_calcPixelColorIntensity", "MP_calcPixelColorIntensity",
      "MP_calcPixelColorIntensity", "MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture",
      "MP_calcPixelColorIntensity", "MP_calcPixelDeNoiseMedian", "MP_calcPixelSharpen",
      "MP_calcPixelColorSpaceConversion", "MP_calcPixelHDRlumentropy", "MP_calcPixelHDRlumrgb",
      "MP_calcPixelHDRlinear", "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",
      "MP_calcPixelDeNoiseLumHD"};
  // Four copy-time runs, then two runs for each of 12 tests, 28 in all. Test t, counted from 0,
  // has the calls 4 + 2t and 5 + 2t.
  ASSERT_EQ(calls.size(), 4u + 2u * 12u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(calls[i].name, expectedNames[i]);
  for (size_t t = 0; t < 12; ++t)
    for (size_t k = 0; k < 2; ++k) EXPECT_EQ(calls[4 + 2 * t + k].name, expectedNames[4 + t]) << t;

  // Copy-time runs: the warm-up under the force mode start-up left, then free.
  const bool flags[4][2] = {{true, true}, {true, true}, {true, false}, {false, false}};
  // The four runs drop first the download and then the upload as well, so the times with and
  // without the copies can be compared.
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].upload, flags[i][0]);
    EXPECT_EQ(calls[i].download, flags[i][1]);
    EXPECT_EQ(calls[i].forceMode, i == 0 ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
    EXPECT_EQ(calls[i].width, 700u);
    EXPECT_EQ(calls[i].rows[0][0], 0.4f);
    EXPECT_EQ(calls[i].rows[1][10], 1.0f);
    EXPECT_EQ(calls[i].rows[2][1], 100.0f);
    EXPECT_EQ(calls[i].rows[4][1], 100.0f);
  }
  // Each test: the CPU forced, then free; no progress, no timing lines.
  for (size_t t = 0; t < 12; ++t) {
    SCOPED_TRACE(expectedNames[4 + t]);
    // Tests 6 to 10, counted from 0, are the HDR kernels. They differ from the rest in having 2
    // destination bytes per pixel and in including both transfers.
    const bool hdr = t >= 6 && t <= 10;
    for (size_t k = 0; k < 2; ++k) {
      const LmvTest::RecordedCall &c = calls[4 + 2 * t + k];
      EXPECT_EQ(c.forceMode, k == 0 ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
      EXPECT_EQ(c.logOutput, 0);
      EXPECT_EQ(c.width, t == 11 ? 500u : 700u);
      EXPECT_EQ(c.height, c.width);
      EXPECT_EQ(c.sourceBytesPerPixel, 6u);
      EXPECT_EQ(c.destinationBytesPerPixel, hdr ? 2u : 6u);
      EXPECT_EQ(c.upload, hdr);
      EXPECT_EQ(c.download, hdr);
      EXPECT_EQ(c.progressStep, -1);
      EXPECT_EQ(c.progressOffset, 0.0f);
      EXPECT_EQ(c.progressScale, 0.0f);
    }
  }
  // Here tests are counted from 1, as in the checks below: rows(1) belongs to call 4, the CPU run
  // of the first test.
  auto rows = [&](size_t test) { return calls[4 + 2 * (test - 1)].rows; };
  EXPECT_EQ(rows(1)[0][0], 0.5f);
  EXPECT_EQ(rows(1)[1][0], 0.5f);
  EXPECT_EQ(rows(2)[0][0], 0.4f);
  EXPECT_EQ(rows(3)[1][0], 0.0f) << "set A again";
  EXPECT_EQ(rows(4)[0][0], 0.5f);
  EXPECT_EQ(rows(4)[1][2], 0.2f);
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(rows(6)[0][i], 0.5f);
  // The five HDR tests share one set of values, with row 0 back at 0 after test 6 had filled it
  // with 0.5.
  for (size_t t = 7; t <= 11; ++t) {
    EXPECT_EQ(rows(t)[0][0], 0.0f);
    for (int r : {1, 2, 3, 5}) EXPECT_EQ(rows(t)[r][0], 0.5f);
  }
  EXPECT_EQ(rows(12)[0][0], 0.5f);
  EXPECT_EQ(rows(12)[1][0], 0.445f);
  EXPECT_EQ(rows(12)[2][10], 1.0f);
  EXPECT_EQ(rows(12)[3][1], 100.0f);
  EXPECT_EQ(rows(12)[4][1], 0.0f);

  // Flag 12 goes to 0 between tests 9 and 10, without a measurement.
  EXPECT_EQ(logLinearFlagAtCall[4 + 2 * 8], 1u);
  // Index 4 + 2 * 9 = 22 is the first call of test 10, counted from 1.
  EXPECT_EQ(logLinearFlagAtCall[4 + 2 * 9], 0u);
  // Flags 1, 5, 6 and 9 are the kernels in cpuWins. Flag 7, MP_calcPixelHDLumSharpen, is also 1
  // although that kernel is not among the calls; it matches flag 6 of MP_calcPixelDeNoiseLumHD,
  // measured last.
  const unsigned expectedFlags[14] = {0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(MP_GetForceCPUFlag(kFlagKernels[i]), expectedFlags[i]) << kFlagKernels[i];

  // The log output was 0 during the tests and must be on again. The force mode ends as none and
  // not as the CPU mode set before the check.
  EXPECT_EQ(MP_UI_GetLogOutput(), 1);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
  const std::string log = out.text();
  for (const char *text : {"Checking kernel specific execution speeds\n", "Calulating GPU buffer copy time ...\n",
                           "Time with Buffercopy: ", "Time without Buffercopy: ", "Time Buffercopy: ",
                           "MP_calcPixelColorSpaceConversion --> CPU: ", "MP_calcPixelSharpen --> GPU: ",
                           "compareKernelSpeeds: "})
    EXPECT_NE(log.find(text), std::string::npos) << text;
}

// On a full disk kernel.ini is not cut: the write fails and the file keeps
// its earlier measurement byte for byte.
TEST_F(KernelIni, AFullDiskKeepsTheEarlierFile) {
  TestSupport::FullDisk disk;
  LMV_NEED_FULL_DISK(disk);
  const QByteArray home = qgetenv("HOME");
  // The path of kernel.ini follows HOME, so this moves it to the small disk. The old value is kept
  // to be put back below.
  qputenv("HOME", QFile::encodeName(disk.folder()));
  const QByteArray earlier = "[General]\nforceCPU_MP_loaded=3\n";
  // The earlier file must be in place before the disk is filled, as there is no room for it
  // afterwards.
  ASSERT_TRUE(disk.put(QStringLiteral("Lumivane 10/kernel.ini"), earlier));
  disk.fill();
  MP_SetForceCPUFlag("MP_calcPixelSharpen", 1);
  EXPECT_FALSE(writeKernelIni());
  QFile kept(MP_KernelIniFile());
  // The outcome is collected first and checked at the end, so a failed check cannot skip the
  // clean-up between.
  const bool opened = kept.open(QIODevice::ReadOnly);
  const QByteArray bytes = opened ? kept.readAll() : QByteArray();
  kept.close();
  const QStringList files = disk.files();
  disk.release();
  // This must come before HOME is put back, because the path would then point to a different file.
  QFile::remove(MP_KernelIniFile());
  qputenv("HOME", home);
  // Checked apart from the bytes, so a file that cannot be opened is not mistaken for an empty
  // one.
  EXPECT_TRUE(opened);
  EXPECT_EQ(bytes, earlier);
  // Nothing else may remain on the disk, such as a partly written temporary file.
  EXPECT_EQ(files, QStringList{QStringLiteral("Lumivane 10/kernel.ini")});
}
