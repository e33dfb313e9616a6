// Seam: the alignment subsystem replaces this file with its own.
#include "engine/core/seams/align_quality_seam.h"

int MP_align_quality = 0;

void MP_UI_SetAlignQuality(int quality) {
  MP_align_quality = (quality >= 0 && quality <= 4) ? quality : 1;
}
