// OpenCLCheck, the separate program that tells start-up whether OpenCL is
// usable: 0 on PoCL, an error code when the ICD loader finds no driver.

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

namespace {

int runCheck(const QProcessEnvironment &environment, QByteArray *output) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QString::fromUtf8(LMV_OPENCLCHECK), {});
  if (!process.waitForFinished(120000)) return -100;
  *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -101;
}

TEST(OpenCLCheck, ExitCodeTellsWhetherOpenCLIsUsable) {
  QByteArray output;
  EXPECT_EQ(runCheck(QProcessEnvironment::systemEnvironment(), &output), 0) << output.constData();

  // An empty vendor folder: the ICD loader finds no platform.
  QTemporaryDir vendors;
  ASSERT_TRUE(vendors.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("OCL_ICD_VENDORS", vendors.path());
  EXPECT_EQ(runCheck(environment, &output), 3) << output.constData();
  EXPECT_TRUE(output.contains("no OpenCL platform")) << output.constData();
}

}  // namespace
