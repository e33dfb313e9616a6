#include "kit/data_buffer_files.h"

#include <iostream>

#include "engine/align/threshold_bitmap.h"
#include "engine/core/state.h"
#include "kit/kit_log.h"
#include "model/alignment_thread.h"
#include "model/data_file.h"

namespace {
constexpr int kZeroPointer = -2;

bool ListsPresent(const QString *paths, uchar *const *buffers, const int *widths, const int *heights,
                  const int *bytesPerPixel) {
  return paths != nullptr && buffers != nullptr && widths != nullptr && heights != nullptr &&
         bytesPerPixel != nullptr;
}

// Runs task 32 (write) or 33 (read) for every buffer of the request. An empty
// buffer counts as done in both layouts: nothing is written or read for it.
int RunBufferTasks(int task, int count, const QString *paths, uchar *const *buffers, const int *widths,
                   const int *heights, const int *bytesPerPixel) {
  if (!ListsPresent(paths, buffers, widths, heights, bytesPerPixel)) return kZeroPointer;
  if (count <= 0) return 0;
  CAlignmentThreadGroup group;
  group.m_iLimit = MP_CalcMaxParallelJobs(widths[0], heights[0], 6);
  for (int i = 0; i < count; ++i) {
    if (buffers[i] == nullptr || DataBufferByteCount(widths[i], heights[i], bytesPerPixel[i]) == 0) continue;
    CAlignmentThread *t = group.AddTask(task);
    t->m_pBuffer = buffers[i];
    t->m_sFilePath = paths[i];
    t->m_iWidth = widths[i];
    t->m_iHeight = heights[i];
    t->m_iBytesPerPixel = bytesPerPixel[i];
  }
  group.RunAll();
  int result = 0;
  for (const CAlignmentThread *t : group.m_Threads) {
    if (t->m_iResult == 0) continue;
    result = 1;
    if (!t->m_sError.isEmpty()) GUI::LogLine(QStringLiteral("Data buffer file: %1").arg(t->m_sError));
  }
  return result;
}

int Timed(const char *name, int task, int count, const QString *paths, uchar *const *buffers, const int *widths,
          const int *heights, const int *bytesPerPixel) {
  const double stamp = MP_GetTimeStamp();
  std::cout << name << std::flush;
  const int result = RunBufferTasks(task, count, paths, buffers, widths, heights, bytesPerPixel);
  std::cout << " - Error:" << result << " - Time: " << static_cast<long long>(MP_GetElapsedMs(stamp)) << " ms"
            << std::endl;
  return result;
}
}  // namespace

int MT_SaveDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel) {
  return Timed("MT_SaveDataBuffer", eAT_SAVE_DATA_BUFFER, count, paths, buffers, widths, heights, bytesPerPixel);
}

int MT_LoadDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel) {
  return Timed("MT_LoadDataBuffer", eAT_LOAD_DATA_BUFFER, count, paths, buffers, widths, heights, bytesPerPixel);
}
