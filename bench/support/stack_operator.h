#pragma once
// An operator for the stacks the benchmark programs run: the kernel and the
// first value of each of its parameter rows.

#include <initializer_list>

#include "engine/pipeline/post_processing.h"

namespace BenchSupport {

inline SPostProcessingOperator StackOperator(const char *kernel, std::initializer_list<float> values,
                                             int slotCount = 5) {
  SPostProcessingOperator o;
  o.Kernel = QString::fromLatin1(kernel);
  o.pfValues.resize(slotCount);
  int k = 0;
  for (float v : values) o.pfValues[k++].fValues[0] = v;
  return o;
}

}  // namespace BenchSupport
