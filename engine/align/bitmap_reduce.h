#pragma once
// Filtering of a threshold bitmap (engine/align/threshold_bitmap.h) before it
// is compared: the bitmap is replaced in place by its box mean of radius
// `factor`, so single stray pixels no longer decide a comparison. The bitmap
// keeps its size.
//
// g: task group as for the threshold bitmaps (negative: calling thread).
// `work` is a scratch bitmap of the same size. Nothing happens for a null
// bitmap, a factor below 1 or a size without pixels.
void MP_ReduceBitmap(int g, int factor, int width, int height, unsigned char *bitmap, unsigned char *work);
