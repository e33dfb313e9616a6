#pragma once
// The record the lens and look kernel tests start from.

#include <cstring>
#include <memory>

#include "engine/core/params.h"

namespace LensTest {

// All parameters zero, the classic luminance weights and unit scales.
inline std::unique_ptr<MP_Params> Blank() {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  p->unit_kernel_multiplier = 1.0f;
  return p;
}

}  // namespace LensTest
