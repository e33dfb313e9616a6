#pragma once
// An options host that answers only the data-file layout question: whether
// the parts of a buffer file are cut for parallel compression (true) or one
// after the other (false). Header only: for programs that link the model.

#include "model/hosts/panel_hosts.h"

namespace TestSupport {

class DataFileLayoutHost : public OptionsWindowHost {
 public:
  explicit DataFileLayoutHost(bool parallelParts) : parallel(parallelParts) {}
  bool luminanceAuto() const override { return false; }
  void applyLuminanceWeights() override {}
  bool luminanceSliderWeights(float *, float *, float *) const override { return false; }
  bool multithreadCompression() const override { return parallel; }
  bool parallel;
};

}  // namespace TestSupport
