// The preview reset of the geometry operations of one exposure.

#include <FreeImage.h>

#include "engine/core/settings.h"
#include "engine/primitives/resample.h"
#include "model/exposure.h"

// Fits the preview size anew, releases the old preview buffers and allocates new ones. Whether a
// preview existed is noted before the release, because only then is it built again; a failed
// allocation ends the reset early.
void CExposure::ResetPreview() {
  float w = 0.0f, h = 0.0f;
  MP_UI_FitToMegapixels(static_cast<float>(Width), static_cast<float>(Height), MP_UI_GetPreviewSize(), &w, &h,
                        nullptr);
  const bool hadPreview = ImagePrev != nullptr;
  WidthPrev = static_cast<int>(w);
  HeightPrev = static_cast<int>(h);
  ReleaseBuffer(ImagePrev);
  ReleaseBuffer(WeightMapPrev);
  ReleasePlane(ManualWeightMapPrev);
  if (!Allocate()) return;
  if (hadPreview) BuildPreview(true);
}
