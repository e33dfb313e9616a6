#pragma once
// Seam: the process-wide options record of the application services
// (preview mode and real-time mode) is not built yet. This least form keeps
// its names; the services' own record replaces this file.

#include <atomic>

class CGlobalOptions {
 public:
  // The record, created on first use with both switches on.
  static CGlobalOptions *instance();

  // The merge and the operator stack compute at preview size.
  std::atomic<bool> previewMode{true};
  // A changed parameter reruns the computation at once.
  std::atomic<bool> realtimeMode{true};
};

// Set by the first instance() call.
extern CGlobalOptions *g_Options;
