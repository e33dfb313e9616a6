/*
 * Appends what a window is told to the shared static record, or nothing while `seen` is null.
 */
#include "tests/services/support/progress_seen_window.h"

ProgressSeenWindow::ProgressSeenWindow() {
  if (seen) m_iRun = seen->windows++;
}

void ProgressSeenWindow::show() {
  if (seen) ++seen->shows;
}

void ProgressSeenWindow::receiveMessage(SMessage message, f32 overall) {
  if (seen == nullptr || message.progress < 0.0f) return;
  // These three appends belong together: one index means one message in all vectors.
  seen->values.emplace_back(message.key, message.progress);
  seen->overall.push_back(overall);
  seen->runs.push_back(m_iRun);
}

void ProgressSeenWindow::updateWindowTitle(QString title) {
  if (seen) seen->titles << title;
}
