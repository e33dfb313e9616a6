/*
 * Requests indices 0 to count - 1, unless stopped before one.
 */
#include "modules/batch/batch_previews_thread.h"

void HDRBatchPreviewsThread::run() {
  for (int i = 0; i < count && !stopRequested.load(); ++i) emit calculatePreview(static_cast<quint32>(i));
}
