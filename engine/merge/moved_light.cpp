#include "engine/merge/moved_light.h"

#include <cmath>
#include <vector>

#include "engine/merge/linear_radiance.h"

namespace {

// The sRGB levels of a 16-bit sample as linear light.
const std::vector<float> &LinearTable() {
  static const std::vector<float> table = [] {
    std::vector<float> t(65536);
    for (int v = 0; v < 65536; ++v) t[v] = static_cast<float>(MP_RadianceDecode(v / 65535.0, MP_RADIANCE_SRGB, 2.2f));
    return t;
  }();
  return table;
}

}  // namespace

double MP_MovedLightDifference(const unsigned short *master, const unsigned short *sample, float ratio) {
  const std::vector<float> &linear = LinearTable();
  double difference = 0.0;
  for (int c = 0; c < 3; ++c) {
    const float expected = linear[master[c]] * ratio;
    if (sample[c] >= kMovedWellHigh && expected >= 0.9f * linear[kMovedWellHigh]) continue;
    if (sample[c] <= kMovedWellLow && expected <= 1.1f * linear[kMovedWellLow]) continue;
    // The same the other way round: the master clipped (or black) where
    // the exposure's light, scaled back, would have clipped it too.
    const float returned = linear[sample[c]] / ratio;
    if (master[c] >= kMovedWellHigh && returned >= 0.9f * linear[kMovedWellHigh]) continue;
    if (master[c] <= kMovedWellLow && returned <= 1.1f * linear[kMovedWellLow]) continue;
    difference += std::fabs(linear[sample[c]] / ratio - linear[master[c]]) / (linear[master[c]] + 0.01);
  }
  return difference / 3.0;
}
