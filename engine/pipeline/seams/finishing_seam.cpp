#include "engine/pipeline/seams/finishing_seam.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"

namespace {

struct Slot {
  unsigned short *buffer = nullptr;
  int width = 0;
  int height = 0;
};
Slot g_slots[2];

void noFilm(CPostProcessing &) {}
void noStage(CPostProcessing &, int, int, bool, unsigned short *, int, int) {}
void virtualDetailStandIn(CPostProcessing &, int, int, bool preview, unsigned short *, int, int) {
  if (preview) return;
  ProgressUpdate(44, 0.0f);
  ProgressUpdate(44, 1.0f);
}
void noGrain(CPostProcessing &, int, int, unsigned short *, int, int) {}
void noModule(CPostProcessing &, unsigned short *, int, int) {}

PPSeam_FinishingStages g_stages = PPSeam_DefaultStages();

}  // namespace

// The slot keeps ownership: the returned pointer ends with the next set or release of that slot.
unsigned short *PPSeam_SlotImage(bool presetPreview, int *width, int *height) {
  const Slot &slot = g_slots[presetPreview ? 1 : 0];
  if (width) *width = slot.width;
  if (height) *height = slot.height;
  return slot.buffer;
}

bool PPSeam_SetSlotImage(bool presetPreview, const unsigned short *image, int width, int height) {
  Slot &slot = g_slots[presetPreview ? 1 : 0];
  // Emptying first means every failure below leaves an empty slot of size zero, not the old
  // picture. The image passed in must therefore not be this slot's own buffer.
  std::free(slot.buffer);
  slot = Slot{};
  if (!image || width <= 0 || height <= 0) return true;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return false;
  slot.buffer = static_cast<unsigned short *>(MP_AllocBytes(bytes));
  if (!slot.buffer) return false;
  std::memcpy(slot.buffer, image, bytes);
  slot.width = width;
  slot.height = height;
  return true;
}

void PPSeam_ReleaseSlots() {
  for (Slot &slot : g_slots) {
    std::free(slot.buffer);
    slot = Slot{};
  }
}

PPSeam_FinishingStages PPSeam_DefaultStages() {
  // The struct has no default values, so a new entry needs an assignment here or its pointer stays
  // indeterminate.
  PPSeam_FinishingStages stages;
  stages.readFilmSettings = &noFilm;
  stages.optimizerDeNoise = &noStage;
  stages.processFilmtype = &noStage;
  stages.optimizer = &noStage;
  stages.virtualDetail = &virtualDetailStandIn;
  stages.grain = &noGrain;
  stages.selectivePainter = &noModule;
  stages.colorModule = &noModule;
  stages.focusPeaking = &noModule;
  stages.scaView = &noModule;
  return stages;
}

const PPSeam_FinishingStages &PPSeam_Stages() { return g_stages; }

PPSeam_FinishingStages PPSeam_SetStages(const PPSeam_FinishingStages *stages) {
  // Returned by value, so a caller can pass it back later to restore the earlier table.
  const PPSeam_FinishingStages previous = g_stages;
  g_stages = stages ? *stages : PPSeam_DefaultStages();
  return previous;
}
