#pragma once
// The alignment tasks of the alignment threads done by the alignment engine:
// rotation, shift, zoom, detail and micro-detail searches on the thread's own
// fields, and the two combined runs. A task hook installed for one of these
// ids (SetAlignmentTaskHook) takes the task's place instead.

class CAlignmentThread;

// True for the task ids this file performs (1, 2, 3, 25, 26, 30, 31).
bool IsEngineAlignmentTask(int task);
// Performs the thread's alignment task with the engine and writes the
// result code, the agreements before and after and, for the global stages,
// the valid rectangle back into the thread's fields. The rectangle is
// expected to be reset to the whole frame by the caller for tasks 1, 25, 26,
// 30 and 31.
void RunEngineAlignmentTask(CAlignmentThread &thread);
