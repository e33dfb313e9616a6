/*
 * Holds one atomic flag per listed kernel name and loads the flags from an ini file. Names and
 * flags are parallel arrays: a name is looked up once by linear search and its index then selects
 * the flag and the ini key. Unknown names read as 0 and cannot be set.
 */
#include "engine/framework/force_cpu_flags.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "engine/core/user_folder.h"

namespace {

const char* const kFlagKernels[] = {
    "MP_calcPixelReExposePicture",   "MP_calcPixelSyntheticExposePicture", "MP_calcPixelColorIntensity",
    "MP_calcPixelDeNoiseMedian",     "MP_calcPixelSharpen",                "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",      "MP_calcPixelHDLumSharpen",           "MP_calcPixelHDRlumentropy",
    "MP_calcPixelHDRlumrgb",         "MP_calcPixelHDRlinear",              "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear",  "MP_calcPixelHDRsatlig",
};
constexpr int kFlagCount = static_cast<int>(std::size(kFlagKernels));
// Adding or removing a name changes the flag array's size with it; the assertion makes such a
// change deliberate.
static_assert(kFlagCount == 14);

std::atomic<uint32_t> g_flags[kFlagCount];

int indexOf(const char* kernelName) {
  if (!kernelName) return -1;
  for (int i = 0; i < kFlagCount; ++i)
    if (std::strcmp(kernelName, kFlagKernels[i]) == 0) return i;
  return -1;
}

QString keyOf(int index) { return QStringLiteral("forceCPU_") + QLatin1String(kFlagKernels[index]); }

}  // namespace

int MP_ForceCPUKernelCount() { return kFlagCount; }

const char* MP_ForceCPUKernelName(int index) {
  return index >= 0 && index < kFlagCount ? kFlagKernels[index] : nullptr;
}

unsigned int MP_GetForceCPUFlag(const char* kernelName) {
  const int i = indexOf(kernelName);
  // Relaxed order is enough because each flag stands alone and no other data is published through
  // it.
  return i < 0 ? 0u : g_flags[i].load(std::memory_order_relaxed);
}

bool MP_SetForceCPUFlag(const char* kernelName, unsigned int value) {
  const int i = indexOf(kernelName);
  if (i < 0) return false;
  g_flags[i].store(value, std::memory_order_relaxed);
  return true;
}

void MP_ClearForceCPUFlags() {
  for (auto& flag : g_flags) flag.store(0, std::memory_order_relaxed);
}

QString MP_ForceCPUFlagsFile() { return MP_UserDataFolder() + QStringLiteral("kernel.ini"); }

bool MP_LoadForceCPUFlags(const QString& file) {
  // Clearing first means that every early return below leaves all flags at 0, whatever an earlier
  // load had set.
  MP_ClearForceCPUFlags();
  const QFileInfo info(file);
  if (!info.exists()) return true;
  // A directory of that name also ends here.
  if (!info.isFile() || !info.isReadable()) return false;

  const QSettings ini(file, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return false;
  for (int i = 0; i < kFlagCount; ++i) {
    const QString text = ini.value(keyOf(i)).toString().trimmed();
    bool ok = false;
    // Text such as "-1", "abc" or "4294967296" fails the conversion and stores 0, while " 1 " is
    // trimmed and gives 1.
    const uint value = text.toUInt(&ok, 10);
    g_flags[i].store(ok ? value : 0u, std::memory_order_relaxed);
  }
  return true;
}
