#pragma once
// The "kernel.ini" tests' fixture: no file and no forced kernels before and
// after each test, and the file's lines as written.

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "engine/framework/force_cpu_flags.h"
#include "engine/opencl/kernel_speed_check.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace KernelIniTest {

inline QStringList fileLines() {
  QFile file(MP_KernelIniFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class KernelIni : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    QFile::remove(MP_KernelIniFile());
    MP_ClearForceCPUFlags();
    MP_SetKernelIniCounter(0);
  }
  void TearDown() override {
    QFile::remove(MP_KernelIniFile());
    MP_ClearForceCPUFlags();
    EngineFixture::TearDown();
  }
};

}  // namespace KernelIniTest
