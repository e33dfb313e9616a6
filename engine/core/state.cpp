/*
 * Holds the engine's process-wide state in file-level variables and brings it up and down.
 * MP_UI_Init prepares settings, tables and pictures; MP_UI_Exit releases memory in six announced
 * steps. In between, three owned blocks serve callers: the main image buffers, a scratch buffer
 * and the hand-over bitmap, each replaced by freeing the old memory before requesting the new.
 * Callers receive raw pointers into these blocks, so a pointer lasts only until its block is
 * replaced or released. Choosing a calculation mode depends on memory limits stored beforehand.
 */
#include "engine/core/state.h"

#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/alloc.h"
#include "engine/core/platform.h"
#include "engine/align/align_settings.h"
#include "engine/framework/geometry.h"
#include "engine/filters/neural/network_eval.h"
#include "engine/display/preview_stamps.h"
#include "engine/selectivepainter/work_buffers.h"
#include "engine/stencil/stencil_match.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state_internal.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"

// The buffer is released with std::free, so code that fills the record directly has to put
// malloc-family memory in it.
MP_BitmapBufferRecord MP_BitmapBuffer;
int MP_MAX_DEBLUR_KERNELSIZE = 0;
int MP_DEBLUR_SAMPLE_DIVISOR = 0;

namespace {

int g_threadCount = 0;
int g_screenWidth = 0;
int g_screenHeight = 0;
int g_calcMode = MP_CALCMODE_NONE;
int g_calcForceMode = MP_CALCMODE_NONE;
// Indexed by calculation mode. An entry of 0 for mode 2 or 3 makes MP_UI_SetCalcMode treat that
// mode as unavailable.
double g_maxMemAlloc[4] = {0, 0, 0, 0};
int g_keepBuffers = 0;
double g_timerStart = 0;

// Either all three pointers are set and width x height is the allocated shape, or all are null and
// the shape is 0 x 0. MP_UI_AllocBuffers keeps this by filling a local copy and assigning it only
// after every allocation has succeeded.
struct MainBuffers {
  unsigned short *rgb48 = nullptr;
  unsigned short *grey1 = nullptr;
  unsigned short *grey2 = nullptr;
  int width = 0;
  int height = 0;
} g_buffers;

struct ScratchBuffer {
  void *pointer = nullptr;
  uint64_t size = 0;
} g_scratch;
std::atomic<int> g_scratchSuccessesLeft{-1};  // test switch; -1: never fail

EngineInternal::ExitStepObserver g_exitObserver = nullptr;

// The text serves as a printf format, so it has to contain exactly one int conversion such as %d.
void Log(const char *text, int value) {
  if (MP_UI_GetLogOutput()) std::printf(text, value);
}

// The fresh record nulls the pointers, so a second call only passes null to std::free, which
// ignores it.
void FreeMainBuffers() {
  std::free(g_buffers.rgb48);
  std::free(g_buffers.grey1);
  std::free(g_buffers.grey2);
  g_buffers = MainBuffers{};
}

void FreeScratch() {
  std::free(g_scratch.pointer);
  g_scratch = ScratchBuffer{};
}

void FreeBitmapBuffer() {
  std::free(MP_BitmapBuffer.buffer);
  MP_BitmapBuffer = MP_BitmapBufferRecord{};
}

void ExitStep(int step) {
  if (g_exitObserver) g_exitObserver(step);
}

}  // namespace

void EngineInternal::SetExitStepObserver(ExitStepObserver observer) { g_exitObserver = observer; }

// ---------------------------------------------------------------------------
// Start and stop

int MP_UI_Init(const char *texturesFolder, int threadCount, int screenWidth, int screenHeight) {
  (void)texturesFolder;
  g_threadCount = threadCount < 1 ? 1 : (threadCount > 64 ? 64 : threadCount);

  // Gives MP_StopTimer a start stamp even if MP_StartTimer is never called.
  g_timerStart = MP_GetTimeStamp();
  g_screenWidth = screenWidth;
  g_screenHeight = screenHeight;
  g_keepBuffers = 0;

  MP_InitSettings();

  Log("MP_UI_SetVideoResolutionModulo(%d) \r\n", 2);
  Log("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", 250);

  g_StencilRingSamples = 5;
  g_StencilInnerRing = 0.75f;
  g_StencilOuterRing = 1.0f;
  g_StencilSpokeDensity = 0.25f;
  MP_MAX_DEBLUR_KERNELSIZE = 50;
  MP_DEBLUR_SAMPLE_DIVISOR = 93;

  MP_UI_SetAlignQuality(1);

  MP_freeGeometryTables();
  FreeBitmapBuffer();
  MP_InitTextureSlots();
  MP_InitAIBuffers();

  MP_BuildLookupTables();
  MP_BuildRareLookupTables();
  MP_StencilInitChromaTable();
  MP_UI_CalcZoomTable(1);
  MP_BuildColorWheelPicture();

  return MP_BuildPositionPickerPicture();
}

// Each ExitStep call comes before the work it announces. Step 1 is announced even when the
// keep-buffers flag skips its releases.
void MP_UI_Exit() {
  ExitStep(1);
  if (!g_keepBuffers) {
    FreeScratch();
    MP_UI_ReleaseMaskWorkBuffers();
  }

  ExitStep(2);
  MP_UI_ReleaseAllTextures();

  ExitStep(3);
  MP_freeGeometryTables();

  ExitStep(4);
  MP_UI_ReleaseBrushStamp();
  MP_UI_ReleaseCreateMaskBuffer();

  ExitStep(5);
  // Bypasses MP_ReleaseBuffers, so the main buffers go even while the keep-buffers flag is set,
  // unlike the scratch buffer in step 1.
  FreeMainBuffers();
  // The hand-over picture has no other owner that could free it.
  FreeBitmapBuffer();

  ExitStep(6);
  for (int slot = 0; slot < MP_AI_SLOTS; ++slot) MP_UI_ReleaseAIBuffer(slot);
  MP_NN_ReleaseBuffers();
}

// ---------------------------------------------------------------------------
// Buffers

void MP_UI_AllocBuffers(int width, int height, int clear) {
  if (width <= 0 || height <= 0) {
    FreeMainBuffers();
    return;
  }
  // Widened to 64 bits before multiplying, because 50000 x 50000 is 2,500,000,000 and exceeds a
  // 32-bit int.
  const int64_t requested = int64_t{width} * height;
  const int64_t stored = int64_t{g_buffers.width} * g_buffers.height;
  // Compares pixel counts, not sides. With 4000 x 3000 stored, a 3000 x 4000 request needs the
  // same 12,000,000 pixels and keeps the buffers, while the width getter still answers 4000.
  if (g_buffers.rgb48 && g_buffers.grey1 && g_buffers.grey2 && requested <= stored) {
    // Covers the whole stored area at 2 bytes per pixel, not just the requested part, so no old
    // mask values remain behind the current picture.
    if (clear) std::memset(g_buffers.grey1, 0xFF, static_cast<size_t>(stored) * 2);
    return;
  }
  // Freeing first means old and new buffers never occupy memory together; in return, a failure
  // below leaves none.
  FreeMainBuffers();
  size_t rgbBytes = 0, greyBytes = 0;
  if (!MP_PixelBytes(width, height, 6, &rgbBytes) || !MP_PixelBytes(width, height, 2, &greyBytes))
    return;
  MainBuffers b;
  b.rgb48 = static_cast<unsigned short *>(MP_AllocBytes(rgbBytes));
  b.grey1 = static_cast<unsigned short *>(MP_AllocBytes(greyBytes));
  b.grey2 = static_cast<unsigned short *>(MP_AllocBytes(greyBytes));
  if (!b.rgb48 || !b.grey1 || !b.grey2) {
    std::free(b.rgb48);
    std::free(b.grey1);
    std::free(b.grey2);
    return;
  }
  b.width = width;
  b.height = height;
  g_buffers = b;
  std::memset(g_buffers.grey1, 0xFF, greyBytes);
}

unsigned short *MP_UI_GetBufferRGB48() { return g_buffers.rgb48; }
unsigned short *MP_UI_GetGrey16Buffer1() { return g_buffers.grey1; }
unsigned short *MP_UI_GetGrey16Buffer2() { return g_buffers.grey2; }
int MP_UI_GetBufferWidth() { return g_buffers.width; }
int MP_UI_GetBufferHeight() { return g_buffers.height; }

void MP_ReleaseBuffers(int force) {
  if (!force && g_keepBuffers) return;
  FreeMainBuffers();
}

void *MP_UI_GetScratchBuffer(uint64_t bytes) {
  // Armed with 2, the counter goes 2, 1, 0 over two requests and stays at 0, so later ones get
  // null before the buffer is looked at. The disarmed value -1 skips the loop. A failed exchange
  // reloads left, and the loop tests it again.
  for (int left = g_scratchSuccessesLeft.load(); left >= 0;) {
    if (left == 0) return nullptr;
    if (g_scratchSuccessesLeft.compare_exchange_weak(left, left - 1)) break;
  }
  // The block never shrinks: after a request for 8 MB, one for 1 MB gets the same pointer.
  if (g_scratch.size >= bytes) return g_scratch.pointer;
  FreeScratch();
  g_scratch.pointer = MP_AllocBytes(bytes);
  // A failed request records nothing: the next one tries again.
  g_scratch.size = g_scratch.pointer ? bytes : 0;
  return g_scratch.pointer;
}

uint64_t MP_UI_GetScratchBufferSize() { return g_scratch.size; }

void MP_ArmScratchBufferFailure(int successes) { g_scratchSuccessesLeft.store(successes < 0 ? -1 : successes); }

void MP_ClearBuffer() {
  if (g_keepBuffers) return;
  FreeScratch();
}

void MP_UI_AllocBitmapBuffer(int width, int height, int bitsPerPixel) {
  FreeBitmapBuffer();
  // Integer division turns 48 bits into 6 bytes per pixel and 16 into 2. The record is already
  // empty here, so after a failure readers find a null buffer, not the previous picture.
  void *buffer = MP_AllocPixels(width, height, bitsPerPixel / 8);
  if (!buffer) return;
  MP_BitmapBuffer.buffer = static_cast<unsigned char *>(buffer);
  MP_BitmapBuffer.width = width;
  MP_BitmapBuffer.height = height;
  MP_BitmapBuffer.bitsPerPixel = bitsPerPixel;
}

void MP_CalcGrey16FromRGB48(const unsigned short *source, unsigned short *destination, int width,
                            int height) {
  if (!source || !destination || width <= 0 || height <= 0) return;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < count; ++i) {
    // The samples are promoted to int before adding, so the largest sum, 196605, does not wrap.
    // 10, 20 and 31 add up to 61 and store 20. Reads at 3 * i never fall behind the write at i, so
    // source and destination may be the same buffer.
    const unsigned int sum = source[3 * i] + source[3 * i + 1] + source[3 * i + 2];
    destination[i] = static_cast<unsigned short>(sum / 3);
  }
}

// ---------------------------------------------------------------------------
// Calculation mode

void MP_UI_SetCalcMode(int mode) {
  // The limits are consulted only now, so they have to be stored first; changing one later does
  // not alter a mode already chosen.
  switch (mode) {
    case MP_CALCMODE_CPU:
      g_calcMode = MP_CALCMODE_CPU;
      break;
    case MP_CALCMODE_OPENCL_CPU:
      g_calcMode = g_maxMemAlloc[2] > 0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
      break;
    case MP_CALCMODE_OPENCL_GPU:
      // With a limit of 0 for mode 3 and 1,000,000,000 for mode 2, a GPU request ends as
      // MP_CALCMODE_OPENCL_CPU.
      g_calcMode = g_maxMemAlloc[3] > 0   ? MP_CALCMODE_OPENCL_GPU
                   : g_maxMemAlloc[2] > 0 ? MP_CALCMODE_OPENCL_CPU
                                          : MP_CALCMODE_CPU;
      break;
    default:
      break;
  }
}
int MP_UI_GetCalcMode() { return g_calcMode; }

// Stored unchecked and apart from g_calcMode, so the selected mode survives forcing.
void MP_UI_SetCalcForceMode(int mode) { g_calcForceMode = mode; }
int MP_UI_GetCalcForceMode() { return g_calcForceMode; }

void MP_UI_SetMaxMemAllocSize(int mode, double bytes) {
  if (mode < 0 || mode > 3) return;
  g_maxMemAlloc[mode] = bytes;
}
double MP_UI_GetMaxMemAllocSize(int mode) {
  return (mode >= 0 && mode <= 3) ? g_maxMemAlloc[mode] : 0.0;
}
// A limit of 1,200,000,000 bytes gives 100 megapixels.
double MP_UI_GetMaxPictureSize(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }

// ---------------------------------------------------------------------------
// Other state

int MP_UI_GetThreadCount() { return g_threadCount; }
int MP_UI_GetScreenWidth() { return g_screenWidth; }
int MP_UI_GetScreenHeight() { return g_screenHeight; }
int MP_UI_GetKeepBuffers() { return g_keepBuffers; }

// ---------------------------------------------------------------------------
// Timers

void MP_StartTimer() { g_timerStart = MP_GetTimeStamp(); }

// Leaves the start stamp in place, so repeated calls measure from the same start. The stamp is
// shared; overlapping measurements need their own MP_GetTimeStamp value.
double MP_StopTimer() { return MP_GetElapsedMs(g_timerStart); }

double MP_GetTimeStamp() { return static_cast<double>(Platform::CounterTicks()); }

double MP_GetElapsedMs(double timeStamp) {
  const double now = static_cast<double>(Platform::CounterTicks());
  // Ticks over ticks per second give seconds: 5,000,000 ticks at 10,000,000 per second are 500 ms.
  return (now - timeStamp) / static_cast<double>(Platform::CounterFrequency()) * 1000.0;
}

// ---------------------------------------------------------------------------
// Memory and disk

void MP_UI_GetMemoryStatus(float *totalMiB, float *availableMiB) {
  const Platform::MemoryInfo m = Platform::QueryMemory();
  const float mib = 1024.0f * 1024.0f;
  if (totalMiB) *totalMiB = static_cast<float>(m.totalBytes) / mib;
  if (availableMiB) {
    // The floor applies to the available figure alone; the total is reported as measured.
    const float available = static_cast<float>(m.availableBytes) / mib;
    *availableMiB = available < 1024.0f ? 1024.0f : available;
  }
}

void MP_UI_GetDiskFreeSpace(const char *path, double *totalGiB, double *freeGiB) {
  // These values stand on every path without a valid answer, so non-null outputs are always
  // written.
  double total = -1.0, free = -1.0;
  // Paths the system cannot name (PATH_MAX bytes with terminator) are
  // answered as unqueryable instead of being cut or copied.
  if (path && path[0] && ::strnlen(path, PATH_MAX) < PATH_MAX) {
    const Platform::DiskInfo d = Platform::QueryDisk(std::string(path));
    if (d.valid) {
      const double gib = 1024.0 * 1024.0 * 1024.0;
      total = static_cast<double>(d.totalBytes) / gib;
      free = static_cast<double>(d.freeBytes) / gib;
    }
  }
  if (totalGiB) *totalGiB = total;
  if (freeGiB) *freeGiB = free;
}
