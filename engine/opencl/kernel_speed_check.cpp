/*
 * Decides for each kernel whether the CPU or OpenCL should run it, by timing both, and keeps the
 * answers in an ini file so that most starts skip the timing. readKernelIni loads the stored
 * flags, and its false result means they must be measured. compareKernelSpeeds then times the
 * kernels through executeKernel and sets the flags in memory only, so writeKernelIni has to follow
 * for them to survive the process. g_counter links the two halves: it is stored beside the flags
 * and forces a new measurement after enough starts.
 */
#include "engine/opencl/kernel_speed_check.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/core/alloc.h"
#include "engine/core/checked_save_file.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/force_cpu_flags.h"
#include "engine/opencl/opencl_manager.h"

namespace {

// Starts since the last measurement. readKernelIni advances or resets it, and writeKernelIni
// stores whatever it holds at that moment.
unsigned g_counter = 0;

constexpr char kSeparator[] = "_____________________________________________________________";
constexpr char kCounterKey[] = "forceCPU_MP_loaded";
// Measure again on the 20th start since the last measurement.
constexpr unsigned kStartsPerMeasurement = 20;

QString flagKey(int index) {
  return QStringLiteral("forceCPU_") + QLatin1String(MP_ForceCPUKernelName(index));
}

}  // namespace

unsigned MP_GetKernelIniCounter() { return g_counter; }
void MP_SetKernelIniCounter(unsigned counter) { g_counter = counter; }
QString MP_KernelIniFile() { return MP_ForceCPUFlagsFile(); }

// True means the flags were loaded and the advanced counter was written back. On false the counter
// is 0, except when the file is missing, where it keeps its value.
bool readKernelIni() {
  const QString file = MP_KernelIniFile();
  const QFileInfo info(file);
  if (!info.exists()) return false;
  {
    // The inner scope destroys this QSettings object before the same file is loaded again and
    // replaced below.
    const QSettings ini(file, QSettings::IniFormat);
    // A damaged file is measured again and replaced.
    if (!info.isFile() || !info.isReadable() || ini.status() != QSettings::NoError) {
      g_counter = 0;
      return false;
    }
    bool ok = false;
    const unsigned stored = ini.value(QLatin1String(kCounterKey)).toString().trimmed().toUInt(&ok, 10);
    // A missing or non-numeric counter counts as 0, so this start becomes number 1 and the flags
    // are still used.
    g_counter = (ok ? stored : 0u) + 1u;
  }
  // A stored 18 becomes 19 and the flags are loaded; on the next start 19 becomes 20, which resets
  // the counter and asks for a measurement.
  if (g_counter >= kStartsPerMeasurement) {
    g_counter = 0;
    return false;
  }
  if (!MP_LoadForceCPUFlags(file)) {
    g_counter = 0;
    return false;
  }
  // Without this write the file would keep the old count and the limit would never be reached.
  writeKernelIni();  // the counter and the flags just read
  return true;
}

// Returns false when the folder cannot be created or the file cannot be written. QSettings reads
// the keys of the [General] section without a group prefix, which is why readKernelIni finds the
// counter by its bare name.
bool writeKernelIni() {
  const QString file = MP_KernelIniFile();
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
  // Written by hand so that the keys keep their order: the counter first,
  // then the flags in table order.
  QByteArray text("[General]\n");
  text += QByteArray(kCounterKey) + "=" + QByteArray::number(g_counter) + "\n";
  for (int i = 0; i < MP_ForceCPUKernelCount(); ++i)
    text += flagKey(i).toLatin1() + "=" +
            QByteArray::number(MP_GetForceCPUFlag(MP_ForceCPUKernelName(i))) + "\n";
  return WriteFileAtomically(file, text);
}

// ---------------------------------------------------------------------------

int OpenCLManager::compareKernelTimes(const char *kernelName, double cpuMs, double copyMs,
                                      double openclMs) {
  // The threshold is the single-precision 0.98 widened to double.
  const double threshold = static_cast<double>(0.98f);
  // The copy time is charged to the CPU, and a near tie goes to OpenCL. With CPU 40, copy 5 and
  // OpenCL 50 the ratio is 0.9, giving 1 (CPU); with OpenCL 45 it is 1.0, giving 0. A positive sum
  // over an OpenCL time of 0 is infinite and also gives 0.
  const int useCpu = (cpuMs + copyMs) / openclMs < threshold ? 1 : 0;
  if (useCpu)
    std::cout << kernelName << " --> CPU: " << cpuMs << " vs GPU: " << openclMs << std::endl;
  else
    std::cout << kernelName << " --> GPU: " << openclMs << " vs CPU: " << cpuMs << std::endl;
  return useCpu;
}

// Times the same call twice, first forced to the CPU, then with the device choice left to the
// executor. Returns 1 when the CPU should be forced. On return the force mode is none and log
// output is on, whatever they were before. Step -1 keeps these runs away from the application's
// progress sink.
int OpenCLManager::compareKernelSpeed(const char *kernelName, unsigned width, unsigned height,
                                      unsigned short *source, unsigned short *destination,
                                      unsigned sourceBytesPerPixel,
                                      unsigned destinationBytesPerPixel, MP_Params *params,
                                      bool upload, bool download, double copyTime) {
  MP_UI_SetLogOutput(0);
  MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
  MP_StartTimer();
  executeKernel(kernelName, width, height, source, destination, sourceBytesPerPixel,
                destinationBytesPerPixel, params, -1, 0.0f, 0.0f, upload, download);
  const double cpuMs = MP_StopTimer();
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  MP_StartTimer();
  executeKernel(kernelName, width, height, source, destination, sourceBytesPerPixel,
                destinationBytesPerPixel, params, -1, 0.0f, 0.0f, upload, download);
  const double openclMs = MP_StopTimer();
  const int result = compareKernelTimes(kernelName, cpuMs, copyTime, openclMs);
  MP_UI_SetLogOutput(1);
  return result;
}

// Rows of p are reused from one measurement to the next, so the order of the assignments matters:
// a kernel sees what earlier blocks left in rows it does not set itself.
void OpenCLManager::compareKernelSpeeds() {
  const double stamp = MP_GetTimeStamp();
  std::cout << kSeparator << std::endl << "Checking kernel specific execution speeds" << std::endl;

  constexpr unsigned kSize = 700;
  constexpr size_t kBytes = static_cast<size_t>(kSize) * kSize * 6;  // 2,940,000
  auto *source = static_cast<unsigned short *>(MP_AllocBytes(kBytes));
  auto *destination = source ? static_cast<unsigned short *>(MP_AllocBytes(kBytes)) : nullptr;
  // If either buffer is missing, no flag is changed and only the elapsed time is printed.
  if (source && destination) {
    // Three 16-bit samples per pixel make 1,470,000 values, each from 0 to 32766.
    for (size_t i = 0; i < kBytes / 2; ++i)
      source[i] = static_cast<unsigned short>(std::rand() % 32767);

    MP_Params *params = new MP_Params;
    std::memset(params, 0, sizeof(MP_Params));
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->lummin = 0.1f;
    params->lummax = 0.9f;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    std::cout << "Calulating GPU buffer copy time ..." << std::endl;

    auto &p = params->p;
    auto setA = [&] {
      p[0][0] = 0.4f;
      const float curve[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
      std::memcpy(p[1], curve, sizeof curve);
      p[2][0] = 0.0f;
      p[2][1] = 100.0f;
      std::memset(p[3], 0, sizeof p[3]);
      p[4][0] = 0.0f;
      p[4][1] = 100.0f;
    };
    const char *const intensity = "MP_calcPixelColorIntensity";
    auto run = [&](bool up, bool down) {
      executeKernel(intensity, kSize, kSize, source, destination, 6, 6, params, -1, 0.0f, 0.0f,
                    up, down);
    };
    setA();
    run(true, true);  // warm-up under the force mode start-up left
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    setA();
    MP_StartTimer();
    run(true, true);
    const double withCopy = MP_StopTimer();
    setA();
    // Leaves a device copy for the next run, which neither uploads nor downloads. Subtracting that
    // run from the full one leaves the transfer cost: 12 ms minus 4 ms gives 8 ms.
    run(true, false);  // the result stays on the device
    setA();
    MP_StartTimer();
    run(false, false);
    const double withoutCopy = MP_StopTimer();
    const double copyTime = withCopy - withoutCopy;
    std::cout << "Time with Buffercopy: " << withCopy << std::endl;
    std::cout << "Time without Buffercopy: " << withoutCopy << std::endl;
    std::cout << "Time Buffercopy: " << copyTime << std::endl;

    auto compare = [&](const char *name, unsigned size, unsigned destinationBpp, bool up,
                       bool down, double copy) {
      return static_cast<unsigned>(compareKernelSpeed(name, size, size, source, destination, 6,
                                                      destinationBpp, params, up, down, copy));
    };
    auto setFlag = [](const char *name, unsigned value) { MP_SetForceCPUFlag(name, value); };

    p[0][0] = 0.5f;
    p[1][0] = 0.5f;
    setFlag("MP_calcPixelReExposePicture",
            compare("MP_calcPixelReExposePicture", kSize, 6, false, false, copyTime));
    // p[1][0] still holds the 0.5 set for the previous kernel.
    p[0][0] = 0.4f;
    setFlag("MP_calcPixelSyntheticExposePicture",
            compare("MP_calcPixelSyntheticExposePicture", kSize, 6, false, false, copyTime));
    setA();
    setFlag(intensity, compare(intensity, kSize, 6, false, false, copyTime));
    setA();
    p[0][0] = 0.5f;
    setFlag("MP_calcPixelDeNoiseMedian",
            compare("MP_calcPixelDeNoiseMedian", kSize, 6, false, false, copyTime));
    setA();
    p[0][0] = 0.5f;
    setFlag("MP_calcPixelSharpen", compare("MP_calcPixelSharpen", kSize, 6, false, false, copyTime));
    for (int i = 0; i <= 8; ++i) p[0][i] = 0.5f;
    setFlag("MP_calcPixelColorSpaceConversion",
            compare("MP_calcPixelColorSpaceConversion", kSize, 6, false, false, copyTime));

    auto setHdr = [&] {
      p[0][0] = 0.0f;
      p[1][0] = 0.5f;
      p[2][0] = 0.5f;
      p[3][0] = 0.5f;
      p[5][0] = 0.5f;
    };
    // These kernels write one 16-bit value per pixel and are timed with upload and download. The
    // OpenCL time thus already contains its transfers, so the extra copy time is 0.
    const char *const hdrBefore[] = {"MP_calcPixelHDRlumentropy", "MP_calcPixelHDRlumrgb",
                                     "MP_calcPixelHDRlinear"};
    for (const char *name : hdrBefore) {
      setHdr();
      setFlag(name, compare(name, kSize, 2, true, true, 0.0));
    }
    setFlag("MP_calcPixelHDRloglinear", 0);  // never measured
    const char *const hdrAfter[] = {"MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig"};
    for (const char *name : hdrAfter) {
      setHdr();
      setFlag(name, compare(name, kSize, 2, true, true, 0.0));
    }

    // The curve sits in row 2 here, one row lower than in setA, and the range and the zeroed row
    // move with it.
    p[0][0] = 0.5f;
    p[1][0] = 0.445f;
    const float curve[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    std::memcpy(p[2], curve, sizeof curve);
    p[3][0] = 0.0f;
    p[3][1] = 100.0f;
    std::memset(p[4], 0, sizeof p[4]);
    // The 500 x 500 picture uses only the first 1,500,000 bytes of each buffer. Its one result
    // sets both flags below, so MP_calcPixelHDLumSharpen is not timed itself.
    const unsigned lumHD = compare("MP_calcPixelDeNoiseLumHD", 500, 6, false, false, copyTime);
    setFlag("MP_calcPixelDeNoiseLumHD", lumHD);
    setFlag("MP_calcPixelHDLumSharpen", lumHD);
    delete params;
  }
  std::free(destination);
  std::free(source);
  std::cout << "compareKernelSpeeds: " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
}

// Nothing is measured here: the value is fixed at 8192, then read back so that the log shows what
// the settings hold.
void OpenCLManager::calcPixelPerKernelPack() {
  std::cout << kSeparator << std::endl << "Calculating PixelPerKernelPack" << std::endl;
  MP_UI_SetMaxPixelPerKernelPack(8192);
  std::cout << "MaxPixelPerKernelPack: " << MP_UI_GetMaxPixelPerKernelPack() << std::endl;
  std::cout << kSeparator << std::endl;
}
