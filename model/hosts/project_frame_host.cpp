// The project save mode the series reads when it packs its exposure images.
#include "model/hosts/project_frame_host.h"

#include <atomic>

#include "engine/align/image_packing.h"

namespace {
std::atomic<int> s_SaveMode{MP_STORAGE_PROJECT_MODE};
}  // namespace

int ProjectSaveMode() { return s_SaveMode.load(); }
void SetProjectSaveMode(int mode) { s_SaveMode.store(mode); }
