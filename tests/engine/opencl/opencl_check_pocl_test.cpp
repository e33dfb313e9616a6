// OpenCLCheck, the separate program that tells start-up whether OpenCL is
// usable: 0 on a GPU (any device on request), an error code when the ICD
// loader finds no driver or the platform has no GPU.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

namespace {

int runCheck(const QProcessEnvironment &environment, QByteArray *output, const QStringList &arguments = {}) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QString::fromUtf8(LMV_OPENCLCHECK), arguments);
  if (!process.waitForFinished(120000)) return -100;
  *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -101;
}

TEST(OpenCLCheck, ExitCodeTellsWhetherOpenCLIsUsable) {
  QByteArray output;
  // PoCL's CPU device builds the test kernel.
  const QStringList anyDevice{QStringLiteral("--any-device")};
  EXPECT_EQ(runCheck(QProcessEnvironment::systemEnvironment(), &output, anyDevice), 0) << output.constData();
  EXPECT_TRUE(output.contains("OpenCL is usable")) << output.constData();

  // An empty vendor folder: the ICD loader finds no platform.
  QTemporaryDir vendors;
  ASSERT_TRUE(vendors.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("OCL_ICD_VENDORS", vendors.path());
  EXPECT_EQ(runCheck(environment, &output), 3) << output.constData();
  EXPECT_TRUE(output.contains("no OpenCL platform")) << output.constData();
  EXPECT_EQ(runCheck(environment, &output, anyDevice), 3) << output.constData();
}

// Without arguments the check asks for the device start-up brings up, a GPU:
// PoCL alone has none, and the check ends before it builds anything.
TEST(OpenCLCheck, WithoutArgumentsAPlatformWithoutAGpuIsNotUsable) {
  const QString pocl = QStringLiteral("/etc/OpenCL/vendors/pocl.icd");
  if (!QFile::exists(pocl)) GTEST_SKIP() << "no PoCL vendor file";
  QTemporaryDir vendors;
  ASSERT_TRUE(vendors.isValid());
  ASSERT_TRUE(QFile::copy(pocl, vendors.filePath(QStringLiteral("pocl.icd"))));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("OCL_ICD_VENDORS", vendors.path());
  QByteArray output;
  EXPECT_EQ(runCheck(environment, &output), 4) << output.constData();
  EXPECT_TRUE(output.contains("no OpenCL GPU device")) << output.constData();
  EXPECT_FALSE(output.contains("OpenCL is usable")) << output.constData();
}

}  // namespace
