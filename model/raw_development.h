#pragma once
// Pieces of the RAW development that callers and tests share.

// Strength handed to the local-contrast kernel for a clarity or micro-detail
// value v (0..1, ruvazod 0.25, which is also the kernel's own no-change
// value): v itself up to 0.25, above it a straight rise that reaches 1.5 at
// v = 1, so that every step of the slider towards "more" gives more.
float RawDetailStrength(float v);

// Pictures of at most this many pixels are developed for a preview as they
// are: at that size a development answers a slider at once.
inline constexpr long long kRawPreviewDirectPixels = 2000000;

// The size a preview develops a sourceWidth x sourceHeight picture at when
// the view shows viewWidth x viewHeight pixels: the picture itself when it
// has at most kRawPreviewDirectPixels pixels, fits into the view already, or
// the view has no size yet; otherwise the picture fitted into the view with
// its aspect kept (each side at least 1).
void RawPreviewDevelopmentSize(int sourceWidth, int sourceHeight, int viewWidth, int viewHeight, int *width,
                               int *height);

// Fills target (targetWidth x targetHeight RGB48) with the source picture
// reduced to that size (area resampling in row bands on the task pool).
void RawPreviewReduce(const unsigned short *source, int sourceWidth, int sourceHeight, unsigned short *target,
                      int targetWidth, int targetHeight);
