#pragma once
// Small fixtures of the merge tests: test pictures, a filled operator record
// and helpers to run a kernel by name.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_extent.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace MergeTest {

// A deterministic RGB48 picture with gradients, colour and local texture.
inline std::vector<uint16_t> TexturedPicture(int width, int height, uint32_t seed = 7) {
  std::vector<uint16_t> rgb(static_cast<size_t>(width) * height * 3);
  uint32_t state = seed * 2654435761u + 1u;
  auto next = [&state]() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) & 0xFFFF;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = (static_cast<size_t>(y) * width + x) * 3;
      const int base = (x * 65535) / std::max(1, width - 1);
      rgb[i] = static_cast<uint16_t>((base + next() % 9000) % 65536);
      rgb[i + 1] = static_cast<uint16_t>(((y * 65535) / std::max(1, height - 1) + next() % 5000) % 65536);
      rgb[i + 2] = static_cast<uint16_t>(next());
    }
  }
  // A few saturated and dark pixels.
  if (width > 2 && height > 2) {
    rgb[0] = rgb[1] = rgb[2] = 65535;
    rgb[3] = rgb[4] = rgb[5] = 0;
    rgb[6] = 65535, rgb[7] = 0, rgb[8] = 0;
  }
  return rgb;
}

using TestPictures::Uniform;

// An operator record as the executor and the series model complete it.
// Radius 0 gives the small path; radius > 0 sets the window and its widths.
inline std::unique_ptr<MP_Params> OperatorRecord(float halo, float rowWeight, float dayNight, float exponent,
                                                 int radiusPixels = 0, int loopstep = 1) {
  auto p = std::make_unique<MP_Params>();
  p->loopstep = loopstep;
  p->lumr = 0.25f;
  p->lumg = 0.5f;
  p->lumb = 0.25f;
  p->previewscalingfactor = 1.0f;
  p->kernel_exponent = 1.0f;
  p->cpu_loopstep_mulitplier = 17.5f;
  p->gpu_loopstep_mulitplier = 17.5f;
  p->unit_kernel_multiplier = 1.0f;
  p->p[1][0] = halo;
  p->p[2][0] = rowWeight;
  p->p[3][0] = dayNight;
  p->p[5][0] = exponent;
  if (radiusPixels > 0) {
    p->p[0][0] = (static_cast<float>(radiusPixels) + 0.25f) / MP_MAX_HDR_KERNELSIZE;
    MP_calcKernelWidths(radiusPixels, p.get());
  }
  return p;
}

inline int RunByName(const char *name, int width, int height, std::vector<uint16_t> &source,
                     std::vector<uint16_t> &destination, MP_Params *params) {
  return MP_ExecuteKernelCPU(name, width, height, source.data(), destination.data(), 6, 2, params, -1, 0.0f, 1.0f);
}

}  // namespace MergeTest
