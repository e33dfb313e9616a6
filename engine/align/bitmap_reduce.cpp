/*
 * Rejects unusable arguments, then leaves the in-place filtering to MP_BoxBlurBitmap with `factor`
 * as its radius.
 */
#include "engine/align/bitmap_reduce.h"

#include "engine/align/threshold_bitmap.h"

void MP_ReduceBitmap(int g, int factor, int width, int height, unsigned char *bitmap, unsigned char *work) {
  if (!bitmap || !work || factor < 1 || width <= 0 || height <= 0) return;
  MP_BoxBlurBitmap(g, factor, width, height, bitmap, work);
}
