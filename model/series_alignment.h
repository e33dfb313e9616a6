#pragma once
// Helpers of the series alignment (CExposureSeries::Align, series_alignment.cpp)
// that are useful on their own: the widening of the crop rectangle, a
// replaceable allocator of the run's buffers for tests of allocation failure
// and an observer of every stage's outcome per exposure (for benchmarks and
// tests that report or judge the stages one by one).

#include <cstddef>

// The buffers one alignment run allocates.
enum class EAlignBuffer {
  eMasterBitmap,  // one byte per pixel: the master's threshold bitmap
  eWorkBuffer,    // two bytes per pixel: the work area of one task
};

// Replaces the allocator of the run's buffers; null restores malloc. The
// buffers are released with free.
using AlignBufferAllocator = void *(*)(EAlignBuffer kind, std::size_t bytes);
void SetAlignBufferAllocator(AlignBufferAllocator allocator);

// The outcome of one stage on one exposure, as the run reads it back from
// its alignment thread.
struct SAlignStageOutcome {
  int pass = 0;              // 1, 2, ...
  const char *stage = "";    // "AlignRotate", "AlignScroll", "AlignZoom", "AlignDetail", "AlignMikro"
  int exposureIndex = -1;    // index in the series' exposures
  int result = 0;            // the stage's result code
  float before = 0.0f;       // agreement before and after
  float after = 0.0f;
};

// Called on the aligning thread after every stage, once per exposure in
// series order; null (the default) switches it off.
using AlignStageObserver = void (*)(const SAlignStageOutcome &outcome);
void SetAlignStageObserver(AlignStageObserver observer);

// Widens the crop rectangle (left, top inclusive; right, bottom exclusive)
// of a width x height image to at least 500 x 500 pixels: each iteration
// moves the left and right edges one pixel outwards while the rectangle is
// narrower than 500, the top and bottom edges while it is lower than 500,
// and then clamps the edges to the image. At most 1000 iterations; returns
// how many were made.
int WidenAlignmentCrop(int *left, int *top, int *right, int *bottom, int width, int height);
