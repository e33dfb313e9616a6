// The two process-wide result slots of the processing run.

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/framework/framework_alloc.h"
#include "engine/pipeline/post_processing.h"
#include "engine/primitives/resample.h"

namespace {

// The slot owns its buffer, which is released with std::free; a null buffer marks an empty slot.
struct SResultSlot {
  unsigned short *buffer = nullptr;
  int width = 0;
  int height = 0;
};

SResultSlot g_slots[2];

SResultSlot &slotOf(bool presetPreview) { return g_slots[presetPreview ? 1 : 0]; }

void *allocateSlot(size_t bytes) { return MP_FrameworkAlloc(bytes); }

}  // namespace

// Refused arguments leave the slot as it was, while a failed allocation leaves it empty. The
// buffer is reused when the fitted size stays the same; a different size frees it, so pointers
// fetched earlier from GetResultBuffer or GetSlotBuffer must not be kept across this call.
bool CPostProcessing::SetSourceImage(const unsigned short *image, int width, int height, int boundWidth,
                                     int boundHeight, bool presetPreview) {
  if (!image || width <= 0 || height <= 0) return false;
  SResultSlot &slot = slotOf(presetPreview);

  int targetWidth = boundWidth;
  int targetHeight = boundHeight;
  // The bounds go in and the fitted size comes back through the same two variables.
  FitSizeIntoBounds(targetWidth, targetHeight, width, height);
  // A very thin picture in a small box may truncate to no rows or columns.
  targetWidth = std::max(1, targetWidth);
  targetHeight = std::max(1, targetHeight);

  // The old buffer goes before the new one is requested, so the two never exist at once; the price
  // is that the previous picture is already lost if the allocation fails.
  if (slot.buffer && (slot.width != targetWidth || slot.height != targetHeight)) {
    std::free(slot.buffer);
    slot.buffer = nullptr;
  }
  if (!slot.buffer) {
    size_t bytes = 0;
    // Six bytes are three 16-bit channels: 1920 x 1080 needs 12,441,600 bytes. When the size
    // calculation fails, the buffer stays null and takes the same exit as a failed allocation.
    if (MP_PixelBytes(targetWidth, targetHeight, 6, &bytes))
      slot.buffer = static_cast<unsigned short *>(allocateSlot(bytes));
    if (!slot.buffer) {
      // Out of memory: the slot stays empty and the caller reports it; the
      // program and everything not yet saved stay alive.
      slot.width = 0;
      slot.height = 0;
      return false;
    }
  }

  // A picture that already has the fitted size is copied unchanged; otherwise the full source
  // area, from 0,0 to width,height, is resampled.
  if (targetWidth == width && targetHeight == height) {
    MP_MT_CopyRGB48(image, slot.buffer, width, height);
  } else {
    MP_MT_ResampleRGB48(static_cast<float>(targetWidth), static_cast<float>(targetHeight),
                        static_cast<float>(targetWidth), static_cast<float>(width),
                        static_cast<float>(height), 0.0f, 0.0f, static_cast<float>(width),
                        static_cast<float>(height), image, slot.buffer);
  }
  slot.width = targetWidth;
  slot.height = targetHeight;
  return true;
}

unsigned short *CPostProcessing::GetResultBuffer() { return g_slots[0].buffer; }

QSize CPostProcessing::GetResultSize() { return QSize(g_slots[0].width, g_slots[0].height); }

unsigned short *CPostProcessing::GetSlotBuffer(bool presetPreview) { return slotOf(presetPreview).buffer; }

QSize CPostProcessing::GetSlotSize(bool presetPreview) {
  const SResultSlot &slot = slotOf(presetPreview);
  return QSize(slot.width, slot.height);
}

void CPostProcessing::ReleaseBuffers() {
  for (SResultSlot &slot : g_slots) {
    std::free(slot.buffer);
    slot.buffer = nullptr;
  }
}

QString CPostProcessing::SourceImageFailureTitle() {
  return QCoreApplication::translate("IExposure", "Kritischer Fehler");
}

QString CPostProcessing::SourceImageFailureText() {
  return QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
}
