#include "tests/services/support/progress_seen_window.h"

ProgressSeenWindow::ProgressSeenWindow() {
  if (seen) ++seen->windows;
}

void ProgressSeenWindow::show() {
  if (seen) ++seen->shows;
}

void ProgressSeenWindow::receiveMessage(SMessage message, f32) {
  if (seen && message.progress >= 0.0f) seen->values.emplace_back(message.key, message.progress);
}

void ProgressSeenWindow::updateWindowTitle(QString title) {
  if (seen) seen->titles << title;
}
