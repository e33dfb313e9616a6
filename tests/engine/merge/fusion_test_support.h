/*
 * Holds the pixels of a small exposure series in vectors and keeps a fusion context whose raw
 * pointers lead into them. The constructor sizes everything for n exposures filled with zeros and
 * binds the context; tests then change vectors or context fields directly. A vector that is
 * replaced or resized needs a new bind(), which also puts scale and contrast back to their
 * defaults.
 */
#pragma once
// A small series held in vectors, with its fusion context.

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/merge/fusion.h"

namespace MergeTest {

struct Series {
  int width, height;
  std::vector<std::vector<uint16_t>> images, weights;
  std::vector<std::vector<int16_t>> manual;
  std::vector<uint16_t> result, reference, indexMap;
  SFusionContext context;

  Series(int w, int h, int n) : width(w), height(h) {
    const size_t pixels = static_cast<size_t>(w) * h;
    images.assign(n, std::vector<uint16_t>(pixels * 3, 0));
    weights.assign(n, std::vector<uint16_t>(pixels, 0));
    manual.assign(n, std::vector<int16_t>(pixels, 0));
    result.assign(pixels * 3, 0);
    reference.assign(pixels * 3, 0);
    indexMap.assign(pixels, 0);
    bind();
  }
  // Points the context at the vectors (zeroed first, as callers do).
  void bind() {
    std::memset(&context, 0, sizeof(context));
    context.width = width;
    context.height = height;
    // Slots past the last exposure keep the null pointers left by the memset.
    for (size_t k = 0; k < images.size(); ++k) {
      context.images[k] = images[k].data();
      context.weightMaps[k] = weights[k].data();
      context.manualWeightMaps[k] = manual[k].data();
    }
    context.result = result.data();
    context.reference = reference.data();
    context.indexMap = indexMap.data();
    context.scale = 1.0f;
    context.contrast = 0.5f;
  }
  void fillPixel(int k, size_t pixel, uint16_t r, uint16_t g, uint16_t b) {
    images[k][3 * pixel] = r;
    images[k][3 * pixel + 1] = g;
    images[k][3 * pixel + 2] = b;
  }
};

}  // namespace MergeTest
