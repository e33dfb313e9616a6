// "kernel.ini", the per-user record of which kernels run on the CPU and the
// start counter of the speed check, read at start-up.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "engine/framework/force_cpu_flags.h"
#include "engine/opencl/kernel_speed_check.h"
#include "fuzz/harness.h"

namespace Fuzz {

int KernelIni(const std::uint8_t *data, std::size_t size) {
  const QString path = MP_KernelIniFile();
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!WriteFile(path, data, size)) return 0;
  // The start-up read (which writes the counter back), then the flags alone.
  readKernelIni();
  WriteFile(path, data, size);
  MP_LoadForceCPUFlags(path);
  MP_ClearForceCPUFlags();
  MP_SetKernelIniCounter(0);
  return 0;
}

void KernelIniSeeds(const QString &folder) {
  MP_ClearForceCPUFlags();
  MP_SetKernelIniCounter(7);
  MP_SetForceCPUFlag(MP_ForceCPUKernelName(0), 1);
  MP_SetForceCPUFlag(MP_ForceCPUKernelName(MP_ForceCPUKernelCount() - 1), 1);
  QFile::remove(MP_KernelIniFile());
  QDir().mkpath(QFileInfo(MP_KernelIniFile()).absolutePath());
  if (writeKernelIni()) QFile::copy(MP_KernelIniFile(), QDir(folder).filePath(QStringLiteral("kernel.ini")));
  MP_ClearForceCPUFlags();
  MP_SetKernelIniCounter(0);
}

}  // namespace Fuzz
