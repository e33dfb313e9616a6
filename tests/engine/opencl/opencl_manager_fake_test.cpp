// The OpenCL manager's error paths, driven through the stand-in OpenCL
// library (a real driver cannot be made to refuse queues, fail builds or
// report OpenCL 1.0).

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include "engine/core/types.h"
#include "engine/core/state.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/opencl_test_support.h"

using OpenCLTest::CoutCapture;
using OpenCLTest::FakeOpenCL;

namespace {

class FakeOpenCLManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old manager goes first, so the instance() call in loaded() builds a new one that loads
    // the library named below.
    OpenCLManager::release();
    // A fatal failure here makes gtest skip the test body, so no test runs against a library that
    // could not be opened.
    ASSERT_TRUE(fake.valid());
    fake.reset();
    OpenCLManager::setLibraryFileName(QString::fromUtf8(LMV_FAKE_OPENCL));
    // An empty path selects the normal program resource, which the define-line test below reads
    // and expects to be non-empty.
    OpenCLManager::setProgramResourcePath(QString());
    // The limits are written here while no manager exists, so releasing the manager does not clear
    // them. Without this a limit left by one test could let init succeed in the next.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
  }
  void TearDown() override {
    OpenCLManager::release();
    OpenCLManager::setLibraryFileName(QString());
    OpenCLManager::setProgramResourcePath(QString());
  }
  // A loaded manager (the load's lines are not kept).
  OpenCLManager *loaded() {
    // The capture ends when the function returns, so a capture the caller opens afterwards starts
    // without the load's lines. The check below is EXPECT because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    CoutCapture quiet;
    OpenCLManager *manager = OpenCLManager::instance();
    EXPECT_TRUE(manager->loadLibrary());
    return manager;
  }
  // setMaxMemAllocSize and init for one mode; returns init's result.
  int bringUp(OpenCLManager *manager, int mode) {
    CoutCapture quiet;
    // This has to come before init: it stores the limit for the mode, and init refuses a mode
    // whose limit is 0.
    EXPECT_EQ(manager->setMaxMemAllocSize(mode), 0);
    return manager->init(mode);
  }

  // Opened on the same library file that SetUp names for the manager, so a switch set here changes
  // what the manager's own calls get back.
  FakeOpenCL fake{LMV_FAKE_OPENCL};
};

// Loading stops at the first missing entry. The 23 lines are one for the library, 21 for the
// functions found and one error for clFinish. The test does not use the fixture, so it releases
// the manager and restores the library name itself.
TEST(FakeOpenCLLoading, LibraryWithoutClFinishStopsAtTheMissingEntry) {
  OpenCLManager::release();
  OpenCLManager::setLibraryFileName(QString::fromUtf8(LMV_FAKE_OPENCL_NOCLFINISH));
  OpenCLManager *manager = OpenCLManager::instance();
  CoutCapture out;
  EXPECT_FALSE(manager->loadLibrary());
  const QStringList lines = out.lines();
  // Fatal, because the checks below index up to lines[22].
  ASSERT_EQ(lines.size(), 23) << out.text();
  EXPECT_EQ(lines[0], "OpenCL.dll loaded");
  for (int i = 0; i < 21; ++i) {
    EXPECT_TRUE(lines[i + 1].startsWith(QStringLiteral("SUCCESS checkFuncPtr: ") +
                                        OpenCLTest::kFunctionNames[i] + " "))
        << lines[i + 1].toStdString();
  }
  EXPECT_TRUE(lines[22].startsWith("ERROR checkFuncPtr: clFinish ")) << lines[22].toStdString();
  EXPECT_FALSE(manager->functionsLoaded());
  EXPECT_EQ(manager->clFinish, nullptr);
  // A manager whose library is incomplete never calls into it.
  EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), -1);
  EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), -1);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
  OpenCLManager::release();
  OpenCLManager::setLibraryFileName(QString());
}

// A library that cannot be opened gives one line only, with no per-function lines after it. The
// later calls must then return -1 and leave the context null and the limit 0, instead of calling
// through function pointers that were not filled in.
TEST(FakeOpenCLLoading, MissingLibraryIsReportedAndLeavesEverythingOnTheCpu) {
  OpenCLManager::release();
  OpenCLManager::setLibraryFileName("libLumivaneNoSuchOpenCL.so.1");
  OpenCLManager *manager = OpenCLManager::instance();
  {
    CoutCapture out;
    EXPECT_FALSE(manager->loadLibrary());
    EXPECT_EQ(out.text(), "OpenCL.dll could not be loaded\n");
  }
  CoutCapture quiet;
  EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1);
  EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), -1);
  EXPECT_EQ(manager->gpu_context, nullptr);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
  OpenCLManager::release();
  OpenCLManager::setLibraryFileName(QString());
}

// The stored limit is the device's maximum allocation less 131072 bytes: 512 MiB is 536870912,
// which gives 536739840, and 1 GiB is 1073741824, which gives 1073610752. An unavailable device or
// one without a compiler still returns 0 but stores a limit of 0, so the return value alone does
// not say that the mode is usable; init then returns -1.
TEST_F(FakeOpenCLManager, AllocationLimitFollowsTheDevice) {
  struct Case {
    const char *what;
    const char *key;       // switch to set, or null
    long long value;
    const char *version;   // CL_DEVICE_VERSION, or null for the default
    int mode;
    int result;
    double limit;
    int initResult;
    const char *errorLine;  // a line that must be printed, or null
  };
  const Case cases[] = {
      {"512 MiB GPU", nullptr, 0, nullptr, MP_CALCMODE_OPENCL_GPU, 0, 536739840.0, 0, nullptr},
      {"512 MiB CPU", nullptr, 0, nullptr, MP_CALCMODE_OPENCL_CPU, 0, 536739840.0, 0, nullptr},
      {"OpenCL 1.0 refused", nullptr, 0, "OpenCL 1.0 FAKE", MP_CALCMODE_OPENCL_GPU, -1, 0.0, -1,
       nullptr},
      {"OpenCL 1.1 accepted", nullptr, 0, "OpenCL 1.1 FAKE", MP_CALCMODE_OPENCL_GPU, 0,
       536739840.0, 0, nullptr},
      {"device not available", "available", 0, nullptr, MP_CALCMODE_OPENCL_GPU, 0, 0.0, -1,
       nullptr},
      {"no compiler", "compiler", 0, nullptr, MP_CALCMODE_OPENCL_CPU, 0, 0.0, -1, nullptr},
      {"no platform", "platform_error", -1001, nullptr, MP_CALCMODE_OPENCL_GPU, -1, 0.0, -1,
       "ERROR checkErr: clGetPlatformIDs (-1001)"},
      {"no GPU device", "device_types", CL_DEVICE_TYPE_CPU, nullptr, MP_CALCMODE_OPENCL_GPU, -1,
       0.0, -1, nullptr},
      {"1 GiB device", "max_mem_alloc", 1LL << 30, nullptr, MP_CALCMODE_OPENCL_CPU, 0,
       1073610752.0, 0, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    OpenCLManager::release();
    fake.reset();
    if (c.key) fake.set(c.key, c.value);
    if (c.version) fake.setText("version", c.version);
    // A stale limit from an earlier run must not survive a refusal.
    MP_UI_SetMaxMemAllocSize(c.mode, 12345.0);
    OpenCLManager *manager = loaded();
    CoutCapture out;
    EXPECT_EQ(manager->setMaxMemAllocSize(c.mode), c.result);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(c.mode), c.limit);
    if (c.errorLine) {
      EXPECT_TRUE(out.lines().contains(c.errorLine)) << out.text();
    }
    // Runs on whatever limit the call above stored, which links the two results: in this table
    // init succeeds exactly where the limit is above 0.
    EXPECT_EQ(manager->init(c.mode), c.initResult);
  }
}

// Pins the whole trace, order included. In each pair the call is printed first and its result code
// after it, so a log that breaks off still shows which call was running. Device type 4 is
// CL_DEVICE_TYPE_GPU.
TEST_F(FakeOpenCLManager, AllocationLimitPrintsEveryCallAndItsResult) {
  OpenCLManager *manager = loaded();
  CoutCapture out;
  ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0);
  const QStringList expected = {
      QString(61, QLatin1Char('_')),
      "OpenCLManager::setMaxMemAllocSize",
      "Device Type: 4",
      "call clGetPlatformIDs(0, NULL, &num_platforms)",
      "0 - num_platforms:1",
      "call clGetPlatformIDs(num_entries, platforms, &num_platforms)",
      "0",
      "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)",
      "0",
      "call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, "
      "NULL)",
      "0",
      "call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , "
      "sizeof(compileravailable), &compileravailable, NULL)",
      "0",
      "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, "
      "sizeof(max_mem_alloc_size), &max_mem_alloc_size, NULL)",
      "0",
      "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), "
      "device_version, &device_version_size_ret)",
      "0",
  };
  EXPECT_EQ(out.lines(), expected) << out.text();
}

// The manager asks for an out-of-order queue first and, when that is refused, tries again with no
// properties. The refusal is not an error: init still returns 0 and no checkErr line appears. Only
// the second attempt prints its call line, so that line shows whether the fallback ran.
TEST_F(FakeOpenCLManager, RefusedOutOfOrderQueueIsCreatedInOrder) {
  struct Case {
    int mode;
    bool refuse;
    const char *retryLine;
  };
  const Case cases[] = {
      {MP_CALCMODE_OPENCL_CPU, true,
       "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)"},
      {MP_CALCMODE_OPENCL_GPU, true,
       "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)"},
      {MP_CALCMODE_OPENCL_CPU, false, nullptr},
  };
  for (const Case &c : cases) {
    // Gives each case its own number in a failure message: the mode in the tens and the refuse
    // flag in the last digit.
    SCOPED_TRACE(c.mode * 10 + c.refuse);
    OpenCLManager::release();
    fake.reset();
    fake.set("refuse_ooo", c.refuse);
    OpenCLManager *manager = loaded();
    {
      CoutCapture quiet;
      ASSERT_EQ(manager->setMaxMemAllocSize(c.mode), 0);
    }
    CoutCapture out;
    EXPECT_EQ(manager->init(c.mode), 0);
    const QStringList lines = out.lines();
    // One queue in either case, so the refused attempt is not counted and the retry does not leave
    // a second queue behind.
    EXPECT_EQ(fake.get("queues"), 1);
    if (c.refuse) {
      EXPECT_TRUE(lines.contains(c.retryLine)) << out.text();
      EXPECT_EQ(fake.get("queue_properties"), 0);
    } else {
      EXPECT_FALSE(out.text().find("call clCreateCommandQueue") != std::string::npos);
      EXPECT_EQ(fake.get("queue_properties"), CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE);
    }
    EXPECT_FALSE(out.text().find("checkErr: clCreateCommandQueue") != std::string::npos);
    EXPECT_NE(c.mode == MP_CALCMODE_OPENCL_GPU ? manager->gpu_queue : manager->cpu_queue, nullptr);
  }
}

// Checks the exact text the compiler receives: 62 define lines, then the resource unchanged. The
// defines have to come first, since a preprocessor switch affects only the text that follows it.
TEST_F(FakeOpenCLManager, CompilerGetsTheDefineLinesInFrontOfTheResourceText) {
  QByteArray resource;
  ASSERT_TRUE(OpenCLManager::readProgramResource(&resource));
  ASSERT_FALSE(resource.isEmpty());

  OpenCLManager *manager = loaded();
  CoutCapture out;
  ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
  EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
  EXPECT_EQ(manager->device_opencl_version, "OpenCL C 1.2 FAKE");

  const std::string source = fake.text("source");
  // The length handed over counts the terminating zero.
  ASSERT_EQ(fake.get("source_length"), static_cast<long long>(source.size()) + 1);
  const QByteArray text = QByteArray::fromStdString(source);
  ASSERT_TRUE(text.startsWith("#define CL_DISABLE_PixelMandelbrot \r\n"));
  ASSERT_TRUE(text.endsWith(resource));
  // What is left after cutting the resource off the end is the define block alone, so a line count
  // below cannot be upset by the kernels' own text.
  const QByteArray defines = text.left(text.size() - resource.size());
  // Splitting at the line feed leaves the carriage return on each line, which is why the expected
  // lines end in a space and \r.
  const QList<QByteArray> lines = defines.split('\n');
  ASSERT_EQ(lines.size(), 63);  // 62 lines and the empty rest after the last line end
  EXPECT_TRUE(lines.last().isEmpty());
  EXPECT_EQ(lines[61], "#define FEATURE_FILTERLIST_LAYEREFFECT \r");
  const auto &names = OpenCLManager::programDefines();
  for (int i = 0; i < 62; ++i) {
    EXPECT_EQ(lines[i], QByteArray("#define ") + names[61 - i] + " \r") << i;
  }
  // The resource must not define these switches itself, or kernels would be disabled by text that
  // programDefines() does not list.
  EXPECT_EQ(resource.count("#define CL_DISABLE_"), 0);

  const QStringList printed = out.lines();
  EXPECT_TRUE(printed.contains("Initializing OpenCL: CPU"));
  EXPECT_TRUE(printed.contains("Device: fake CPU"));
  EXPECT_TRUE(printed.contains("Compute units: 4"));
  EXPECT_TRUE(printed.contains("Max. workitem sizes: 1024/1024/1024"));
  EXPECT_TRUE(printed.contains("Max. memory allocsize: 512 MB"));
  EXPECT_TRUE(printed.contains("OpenCL C 1.2 FAKE"));
  EXPECT_TRUE(printed.contains("Creating program from source"));
  EXPECT_TRUE(printed.contains("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)"));
  const QRegularExpression created("^\\d+ ms - clCreateProgramWithSource$");
  const QRegularExpression done("^\\d+ ms - OpenCL Init$");
  // The timing lines are matched by pattern because the milliseconds vary. They must be the last
  // two lines, with the total at the end.
  EXPECT_EQ(printed.indexOf(created), printed.size() - 2) << out.text();
  EXPECT_EQ(printed.indexOf(done), printed.size() - 1) << out.text();
  EXPECT_FALSE(out.text().find("call clBuildProgram") != std::string::npos);
  EXPECT_FALSE(out.text().find("ERROR") != std::string::npos) << out.text();
}

// A resource that cannot be found and one that is empty are treated alike: the error line is
// printed with -1, yet init goes on and builds from the defines, so a program object exists
// without any kernel text in it.
TEST_F(FakeOpenCLManager, MissingOrEmptyResourceBuildsFromTheDefinesAlone) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString empty = folder.filePath("empty.cl");
  {
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  for (const QString &path : {QStringLiteral(":/kernels/no_such_source.cl"), empty}) {
    SCOPED_TRACE(path.toStdString());
    OpenCLManager::release();
    fake.reset();
    OpenCLManager::setProgramResourcePath(path);
    OpenCLManager *manager = loaded();
    CoutCapture out;
    ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_CPU), 0);
    EXPECT_TRUE(out.lines().contains("ERROR checkErr: MP_calc.cl (-1)")) << out.text();
    // Passing an empty resource to programSource yields just the define block, the same text the
    // manager must hand over here.
    const QByteArray expected = OpenCLManager::programSource(QByteArray());
    EXPECT_EQ(QByteArray::fromStdString(fake.text("source")), expected);
    EXPECT_EQ(fake.get("source_length"), expected.size() + 1);
    EXPECT_NE(manager->cpu_program, nullptr);
  }
}

// A failed build (-11) makes init return -1 for the GPU but 0 for the CPU mode, so a return of 0
// in CPU mode does not prove that the program built. Both modes print the error with the build log
// directly after it; the call line appears for the GPU only.
TEST_F(FakeOpenCLManager, FailedBuildPrintsTheLogAndFailsOnlyTheGpu) {
  struct Case {
    int mode;
    int initResult;
    bool callLine;
  };
  const Case cases[] = {{MP_CALCMODE_OPENCL_GPU, -1, true}, {MP_CALCMODE_OPENCL_CPU, 0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    OpenCLManager::release();
    fake.reset();
    fake.set("build_error", CL_BUILD_PROGRAM_FAILURE);
    fake.setText("build_log", "line 7: error: unknown type name 'flaot'");
    OpenCLManager *manager = loaded();
    {
      CoutCapture quiet;
      ASSERT_EQ(manager->setMaxMemAllocSize(c.mode), 0);
    }
    CoutCapture out;
    EXPECT_EQ(manager->init(c.mode), c.initResult);
    const QStringList lines = out.lines();
    const int error = lines.indexOf("ERROR checkBuildErr: clBuildProgram (-11)");
    // indexOf gives -1 when the line is absent, so this and the next check must stop the test
    // before lines[error + 1] is read.
    ASSERT_GE(error, 0) << out.text();
    ASSERT_LT(error + 1, lines.size());
    EXPECT_EQ(lines[error + 1], "line 7: error: unknown type name 'flaot'");
    EXPECT_EQ(lines.contains("call clBuildProgram(gpu_program, 1, devices, -cl-mad-enable, NULL, NULL )"),
              c.callLine);
  }
}

// Both modes are brought up so that all six objects exist. Release goes program, queue, context,
// first for the CPU and then for the GPU, and a failing release (-30) does not stop the ones after
// it. The label clReleaseContext2 belongs to the GPU context, which tells the two context errors
// apart.
TEST_F(FakeOpenCLManager, DestructionReleasesInOrderUnderTheirLabels) {
  OpenCLManager *manager = loaded();
  ASSERT_EQ(bringUp(manager, MP_CALCMODE_OPENCL_CPU), 0);
  ASSERT_EQ(bringUp(manager, MP_CALCMODE_OPENCL_GPU), 0);
  // Every release fails, so every label is printed.
  fake.set("release_error", CL_INVALID_VALUE);
  CoutCapture out;
  OpenCLManager::release();
  EXPECT_EQ(g_OpenCLManager, nullptr);
  const QStringList expected = {
      "ERROR checkErr: clReleaseProgram (-30)",      "ERROR checkErr: clReleaseCommandQueue (-30)",
      "ERROR checkErr: clReleaseContext (-30)",      "ERROR checkErr: clReleaseProgram (-30)",
      "ERROR checkErr: clReleaseCommandQueue (-30)", "ERROR checkErr: clReleaseContext2 (-30)"};
  EXPECT_EQ(out.lines(), expected) << out.text();
  EXPECT_EQ(fake.text("calls"),
            "clReleaseProgram:cpu_program\nclReleaseCommandQueue:cpu_queue\n"
            "clReleaseContext:cpu_context\nclReleaseProgram:gpu_program\n"
            "clReleaseCommandQueue:gpu_queue\nclReleaseContext:gpu_context\n");

  // A later instance() is a new, empty manager.
  OpenCLManager *fresh = OpenCLManager::instance();
  EXPECT_EQ(g_OpenCLManager, fresh);
  EXPECT_FALSE(fresh->functionsLoaded());
  EXPECT_EQ(fresh->cpu_context, nullptr);
  EXPECT_EQ(fresh->gpu_program, nullptr);
  EXPECT_EQ(fresh->src_slot, 0);
  EXPECT_EQ(fresh->dst_slot, 1);
  EXPECT_TRUE(fresh->device_opencl_version.empty());
}

// A second init of a mode must free the first program, queue and context before their pointers are
// overwritten, or they would leak.
TEST_F(FakeOpenCLManager, SecondInitOfAModeReplacesItsObjects) {
  OpenCLManager *manager = loaded();
  ASSERT_EQ(bringUp(manager, MP_CALCMODE_OPENCL_CPU), 0);
  ASSERT_EQ(bringUp(manager, MP_CALCMODE_OPENCL_CPU), 0);
  EXPECT_NE(manager->cpu_program, nullptr);
  EXPECT_EQ(fake.text("calls"),
            "clReleaseProgram:cpu_program\nclReleaseCommandQueue:cpu_queue\n"
            "clReleaseContext:cpu_context\n");
  CoutCapture quiet;
  // The call record is not reset in between, so the list below holds six entries: three from the
  // second init and three from this release.
  OpenCLManager::release();
  // Each object was released exactly once.
  EXPECT_EQ(fake.text("calls"),
            "clReleaseProgram:cpu_program\nclReleaseCommandQueue:cpu_queue\n"
            "clReleaseContext:cpu_context\nclReleaseProgram:cpu_program\n"
            "clReleaseCommandQueue:cpu_queue\nclReleaseContext:cpu_context\n");
}

// Null objects are skipped on destruction. An empty record shows that no release function was
// called at all, not merely that none reported an error.
TEST_F(FakeOpenCLManager, ManagerWithoutObjectsReleasesNothing) {
  OpenCLManager *manager = loaded();
  {
    CoutCapture quiet;
    // No GPU: init fails before any object exists.
    fake.set("device_types", CL_DEVICE_TYPE_CPU);
    EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1);
    EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), -1);
  }
  CoutCapture out;
  OpenCLManager::release();
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(fake.text("calls"), "");
}

}  // namespace
