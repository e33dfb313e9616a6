/*
 * Writes or reads several raw buffers in parallel, one file per buffer. Both public functions go
 * through Timed(), which prepares an error entry per buffer, prints the duration and logs the
 * causes, while RunBufferTasks() creates the tasks, runs them and gathers their results. The
 * return value is 0 for success, 1 if at least one buffer failed and kZeroPointer if a list is
 * missing.
 */
#include "kit/data_buffer_files.h"

#include <QtCore/QFileInfo>

#include <iostream>

#include "engine/align/threshold_bitmap.h"
#include "engine/core/state.h"
#include "kit/kit_log.h"
#include "model/alignment_thread.h"
#include "model/data_file.h"

namespace {
constexpr int kZeroPointer = -2;

// Tests the lists themselves, not their entries; a null buffer inside a present list is skipped
// later.
bool ListsPresent(const QString *paths, uchar *const *buffers, const int *widths, const int *heights,
                  const int *bytesPerPixel) {
  return paths != nullptr && buffers != nullptr && widths != nullptr && heights != nullptr &&
         bytesPerPixel != nullptr;
}

// Runs task 32 (write) or 33 (read) for every buffer of the request. An empty
// buffer counts as done in both layouts: nothing is written or read for it.
// The cause of each failed buffer goes into its entry of `errors`, which
// holds one per buffer.
int RunBufferTasks(int task, int count, const QString *paths, uchar *const *buffers, const int *widths,
                   const int *heights, const int *bytesPerPixel, QStringList &errors, const TDataFileWriter &writer) {
  if (!ListsPresent(paths, buffers, widths, heights, bytesPerPixel)) return kZeroPointer;
  // Must come before the limit below, which reads element 0 of the lists. That limit follows from
  // the first buffer's size alone.
  if (count <= 0) return 0;
  CAlignmentThreadGroup group;
  group.m_iLimit = MP_CalcMaxParallelJobs(widths[0], heights[0], 6);
  // Skipped buffers get no task, so task and buffer numbers can differ: with the second of three
  // buffers empty, this holds 0 and 2, and a failure of task 1 belongs in errors[2].
  QList<int> listed;  // the entry of each task
  for (int i = 0; i < count; ++i) {
    if (buffers[i] == nullptr || DataBufferByteCount(widths[i], heights[i], bytesPerPixel[i]) == 0) continue;
    CAlignmentThread *t = group.AddTask(task);
    // The task works on the caller's memory, which must stay valid until the call returns.
    t->m_pBuffer = buffers[i];
    t->m_sFilePath = paths[i];
    t->m_iWidth = widths[i];
    t->m_iHeight = heights[i];
    t->m_iBytesPerPixel = bytesPerPixel[i];
    t->m_DataFileWriter = writer;
    listed.append(i);
  }
  group.RunAll();
  int result = 0;
  // Relies on m_Threads keeping the order in which the tasks were added. One failure does not end
  // the loop, so every failed buffer gets its cause.
  for (qsizetype k = 0; k < group.m_Threads.size(); ++k) {
    const CAlignmentThread *t = group.m_Threads.at(k);
    if (t->m_iResult == 0) continue;
    result = 1;
    errors[listed.at(k)] = !t->m_sError.isEmpty()
                               ? t->m_sError
                               : QFileInfo(t->m_sFilePath).fileName() +
                                     (task == eAT_SAVE_DATA_BUFFER ? QStringLiteral(": the file could not be written")
                                                                   : QStringLiteral(": the file could not be read"));
  }
  return result;
}

int Timed(const char *name, int task, int count, const QString *paths, uchar *const *buffers, const int *widths,
          const int *heights, const int *bytesPerPixel, QStringList *errors, const TDataFileWriter &writer = {}) {
  const double stamp = MP_GetTimeStamp();
  // Flushed at once so that the name is visible while the work runs; result and time then complete
  // the same line.
  std::cout << name << std::flush;
  QStringList causes;
  // The same test as in RunBufferTasks(): with a list missing, the causes stay empty and that
  // function returns before it indexes them. Otherwise they must hold count entries, since
  // failures are assigned by index.
  if (ListsPresent(paths, buffers, widths, heights, bytesPerPixel))
    for (int i = 0; i < count; ++i) causes.append(QString());
  const int result = RunBufferTasks(task, count, paths, buffers, widths, heights, bytesPerPixel, causes, writer);
  std::cout << " - Error:" << result << " - Time: " << static_cast<long long>(MP_GetElapsedMs(stamp)) << " ms"
            << std::endl;
  for (const QString &cause : causes)
    if (!cause.isEmpty()) GUI::LogLine(QStringLiteral("Data buffer file: %1").arg(cause));
  // Replaces the caller's list even on success; it then holds one empty string per buffer.
  if (errors) *errors = causes;
  return result;
}
}  // namespace

int MT_SaveDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel, QStringList *errors, const TDataFileWriter &writer) {
  return Timed("MT_SaveDataBuffer", eAT_SAVE_DATA_BUFFER, count, paths, buffers, widths, heights, bytesPerPixel,
               errors, writer);
}

int MT_LoadDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel, QStringList *errors) {
  // Reading passes no writer, so the tasks receive the default empty one.
  return Timed("MT_LoadDataBuffer", eAT_LOAD_DATA_BUFFER, count, paths, buffers, widths, heights, bytesPerPixel,
               errors);
}
