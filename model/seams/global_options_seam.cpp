// Seam: replaced by the application services' options record.
#include "model/seams/global_options_seam.h"

CGlobalOptions *g_Options = nullptr;

CGlobalOptions *CGlobalOptions::instance() {
  static CGlobalOptions record;
  g_Options = &record;
  return &record;
}
