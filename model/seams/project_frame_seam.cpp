// Seam: the main window's save mode until the project frame keeps it here.
#include "model/seams/project_frame_seam.h"

#include <atomic>

#include "engine/align/image_packing.h"

namespace {
std::atomic<int> s_SaveMode{MP_STORAGE_PROJECT_MODE};
}  // namespace

int ProjectSaveMode() { return s_SaveMode.load(); }
void SetProjectSaveMode(int mode) { s_SaveMode.store(mode); }
