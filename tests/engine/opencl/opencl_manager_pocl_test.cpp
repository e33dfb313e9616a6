// The OpenCL manager on the real ICD loader with PoCL's CPU device: loading,
// the allocation limits, initialisation of the OpenCL CPU mode and the
// contents of the built program.

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <string>

#include "engine/core/types.h"
#include "engine/core/state.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/pocl_fixture.h"

using OpenCLTest::CoutCapture;

namespace {

// Runs the same manager against the installed ICD loader and PoCL's CPU device, so loading, limits
// and the program build are checked with a real compiler. Each test starts from a reset manager
// and releases it at the end; most get it loaded from loaded(), then call setMaxMemAllocSize and
// init in that order. The GPU mode serves as the failing case, since PoCL alone offers no such
// device. Kernel checks go through the function pointers of the loaded manager and the program
// that init built.
class PoclManager : public ::testing::Test {
 protected:
  void SetUp() override { PoclTest::ResetManager(); }
  void TearDown() override { OpenCLManager::release(); }
  OpenCLManager *loaded() {
    CoutCapture quiet;
    OpenCLManager *manager = OpenCLManager::instance();
    EXPECT_TRUE(manager->loadLibrary());
    return manager;
  }
  // CL_DEVICE_MAX_MEM_ALLOC_SIZE of the first CPU device, asked directly.
  static cl_ulong deviceMaxAlloc(OpenCLManager *m) {
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    cl_ulong bytes = 0;
    EXPECT_EQ(m->clGetPlatformIDs(1, &platform, nullptr), CL_SUCCESS);
    EXPECT_EQ(m->clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr), CL_SUCCESS);
    EXPECT_EQ(m->clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(bytes), &bytes,
                                 nullptr),
              CL_SUCCESS);
    return bytes;
  }
};

// The 23 lines are one for the library and one for each of the 22 functions. The address differs
// from run to run, so the pattern only requires a hexadecimal number and captures the name for the
// order check.
TEST_F(PoclManager, LoadsTheTwentyTwoFunctionsInOrder) {
  OpenCLManager *manager = OpenCLManager::instance();
  CoutCapture out;
  ASSERT_TRUE(manager->loadLibrary());
  const QStringList lines = out.lines();
  ASSERT_EQ(lines.size(), 23) << out.text();
  EXPECT_EQ(lines[0], "OpenCL.dll loaded");
  const QRegularExpression address("^SUCCESS checkFuncPtr: (\\w+) 0x[0-9a-f]+$");
  for (int i = 0; i < 22; ++i) {
    const auto match = address.match(lines[i + 1]);
    ASSERT_TRUE(match.hasMatch()) << lines[i + 1].toStdString();
    EXPECT_EQ(match.captured(1), OpenCLTest::kFunctionNames[i]);
  }
  EXPECT_TRUE(manager->functionsLoaded());
}

// Loading by a bare name must not pick up a file from the current folder. The copies lack
// clFinish, so taking one would make loadLibrary fail; the dladdr check then also confirms where
// the loaded code came from.
TEST_F(PoclManager, LibraryInTheWorkingDirectoryIsNotLoaded) {
  // Copies of an incomplete stand-in (no clFinish) under every name a loader
  // could try in the working directory.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char *name : {"libOpenCL.so.1", "libOpenCL.so", "OpenCL", "OpenCL.dll"}) {
    ASSERT_TRUE(QFile::copy(LMV_FAKE_OPENCL_NOCLFINISH, folder.filePath(name)));
  }
  // The working directory belongs to the whole process. It is restored before the result is
  // asserted, because a failing ASSERT returns at once and would leave later tests in a folder
  // that is about to be deleted.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  OpenCLManager *manager = OpenCLManager::instance();
  bool loaded = false;
  {
    CoutCapture quiet;
    loaded = manager->loadLibrary();
  }
  QDir::setCurrent(previous);
  ASSERT_TRUE(loaded);
  Dl_info info{};
  // dladdr finds the shared object that contains the address of clFinish and returns 0 if there is
  // none.
  ASSERT_NE(dladdr(reinterpret_cast<void *>(manager->clFinish), &info), 0);
  // Canonical paths resolve symbolic links on both sides; otherwise a linked temporary folder
  // could make the prefix comparison miss a match.
  const QString file = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
  EXPECT_FALSE(file.startsWith(QFileInfo(folder.path()).canonicalFilePath())) << file.toStdString();
}

TEST_F(PoclManager, AllocationLimitOnlyForTheCpuDevice) {
  OpenCLManager *manager = loaded();
  {
    // PoCL offers no GPU: the device query fails and the limit stays 0.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 99.0);
    CoutCapture out;
    EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1);
    const QStringList expected = {
        QString(61, QLatin1Char('_')),
        "OpenCLManager::setMaxMemAllocSize",
        "Device Type: 4",
        "call clGetPlatformIDs(0, NULL, &num_platforms)",
        "0 - num_platforms:1",
        "call clGetPlatformIDs(num_entries, platforms, &num_platforms)",
        "0",
        "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)",
        QString::number(CL_DEVICE_NOT_FOUND),
    };
    EXPECT_EQ(out.lines(), expected) << out.text();
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
  }
  CoutCapture quiet;
  EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
  const cl_ulong device = deviceMaxAlloc(manager);
  // Guards the subtraction below: a device limit of 131072 or less would leave nothing to
  // allocate.
  ASSERT_GT(device, 131072u);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), static_cast<double>(device) - 131072.0);
}

// The kernels of the built program. A kernel is listed as ported once its
// OpenCL body is in the source (together with its CPU implementation); until
// then creating it must fail so that the executor runs the CPU version.
struct BuiltKernel {
  // The full kernel function name, as passed to clCreateKernel.
  const char *name;
  bool ported;
};
// The size is fixed, so removing an entry without lowering 26 would leave a null name at the end,
// which creates() cannot turn into a std::string.
const BuiltKernel kBuiltKernels[26] = {
    {"MP_calcPixelColorSpaceConversion", true}, {"MP_calcPixelTMmeanlog", true},
    {"MP_calcPixelDeNoiseLumHD", true},          {"MP_calcPixelSyntheticExposePicture", true},
    {"MP_calcPixelReExposePicture", true},      {"MP_calcPixelbwpoint", true},
    {"MP_calcPixelChromaticAberration", true},   {"MP_calcPixelPencilPaint", true},
    {"MP_calcPixelColorClouds", true},           {"MP_calcPixelDeNoiseBanding", true},
    {"MP_calcPixelSkySmooth", true},             {"MP_calcPixelHDLumSharpen", true},
    {"MP_calcPixelWarp", true},                  {"MP_calcPixelHDRaverage", true},
    {"MP_calcPixelFastHDRentropy", true},       {"MP_calcPixelFastHDRmaxentropy", true},
    {"MP_calcPixelFastHDRabsdist", true},       {"MP_calcPixelFastHDRrgbabsdist", true},
    {"MP_calcPixelHDRlinear", true},            {"MP_calcPixelFastHDRrgrbgb", true},
    {"MP_calcPixelHDRlumrgb", true},            {"MP_calcPixelHDRloglinear", true},
    {"MP_calcPixelHDRquadriclinear", true},     {"MP_calcPixelHDRsatlig", true},
    {"MP_calcPixelHDRlumentropy", true},        {"MP_calcPixelFastHDRdistance", true},
};

// Builds the real program and then tests its contents by creating kernels, because a define line
// can remove a kernel without causing any build error. The CPU mode returns 0 even after a failed
// build, so the search for ERROR in the output is what proves the build here.
TEST_F(PoclManager, InitOfTheCpuModeBuildsTheEmbeddedProgram) {
  OpenCLManager *manager = loaded();
  CoutCapture out;
  ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
  ASSERT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
  const QStringList lines = out.lines();
  EXPECT_TRUE(lines.contains("Initializing OpenCL: CPU"));
  EXPECT_GE(lines.indexOf(QRegularExpression("^Compute units: [1-9]\\d*$")), 0) << out.text();
  EXPECT_GE(lines.indexOf(QRegularExpression("^Max. workitem sizes: \\d+/\\d+/\\d+$")), 0);
  EXPECT_GE(lines.indexOf(QRegularExpression("^Device: .+$")), 0);
  EXPECT_TRUE(QString::fromStdString(manager->device_opencl_version).startsWith("OpenCL C 1."))
      << manager->device_opencl_version;
  EXPECT_TRUE(lines.contains(QString::fromStdString(manager->device_opencl_version)));
  EXPECT_GE(lines.indexOf(QRegularExpression("^\\d+ ms - clCreateProgramWithSource$")), 0);
  EXPECT_EQ(lines.indexOf(QRegularExpression("^\\d+ ms - OpenCL Init$")), lines.size() - 1);
  // The program built: no error line at all.
  EXPECT_EQ(out.text().find("ERROR"), std::string::npos) << out.text();
  ASSERT_NE(manager->cpu_context, nullptr);
  ASSERT_NE(manager->cpu_queue, nullptr);
  ASSERT_NE(manager->cpu_program, nullptr);
  EXPECT_EQ(manager->gpu_context, nullptr);
  EXPECT_EQ(manager->gpu_program, nullptr);

  // Tells whether the program contains a kernel of this name. A kernel that was created is
  // released straight away, so the checks leave no references to the program behind.
  auto creates = [&](const std::string &name) {
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = manager->clCreateKernel(manager->cpu_program, name.c_str(), &err);
    if (kernel) manager->clReleaseKernel(kernel);
    return kernel != nullptr && err == CL_SUCCESS;
  };
  for (const BuiltKernel &k : kBuiltKernels) EXPECT_EQ(creates(k.name), k.ported) << k.name;
  // Kernels switched off by a define line, and the focus-stacking kernels,
  // which need a switch the host never sets.
  int disabled = 0;
  for (const char *define : OpenCLManager::programDefines()) {
    const std::string name(define);
    // A starts-with test: entries such as the FEATURE_ switches name no kernel and are skipped.
    if (name.rfind("CL_DISABLE_Pixel", 0) != 0) continue;
    ++disabled;
    // The prefix CL_DISABLE_Pixel is 16 characters long, so CL_DISABLE_PixelMandelbrot leaves
    // Mandelbrot and the kernel tried is MP_calcPixelMandelbrot.
    EXPECT_FALSE(creates("MP_calcPixel" + name.substr(16))) << name;
  }
  // Without this count the loop would pass unnoticed if the prefix no longer matched anything. A
  // define added or removed for a kernel has to change the number, and a newly enabled kernel
  // belongs in the table above.
  EXPECT_EQ(disabled, 51);
  for (const char *name : {"MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum",
                           "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
                           "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce"}) {
    EXPECT_FALSE(creates(name)) << name;
  }
  EXPECT_FALSE(creates("MP_calcPixelSharpen"));
}

// The device itself is usable here; the limit of 0 alone makes init return -1, before it creates a
// context or stores the version text.
TEST_F(PoclManager, InitWithoutAnAllocationLimitCreatesNothing) {
  OpenCLManager *manager = loaded();
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
  CoutCapture quiet;
  EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), -1);
  EXPECT_EQ(manager->cpu_context, nullptr);
  EXPECT_EQ(manager->cpu_program, nullptr);
  EXPECT_TRUE(manager->device_opencl_version.empty());
}

// The error line must come from init, which queries the devices again: the complete output of
// setMaxMemAllocSize for this mode is pinned further up and holds no such line.
TEST_F(PoclManager, GpuModeFailsWithoutTouchingTheCpuMode) {
  OpenCLManager *manager = loaded();
  CoutCapture out;
  EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1);
  EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), -1);
  EXPECT_TRUE(out.lines().contains("Initializing OpenCL: GPU"));
  EXPECT_TRUE(out.lines().contains(QString("ERROR checkErr: clGetDeviceIDs (%1)").arg(CL_DEVICE_NOT_FOUND)))
      << out.text();
  EXPECT_EQ(manager->gpu_context, nullptr);
  EXPECT_EQ(manager->cpu_context, nullptr);
}

}  // namespace
