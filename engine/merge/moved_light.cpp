#include "engine/merge/moved_light.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/merge/linear_radiance.h"

namespace {

std::vector<float> MakeTable(int encoding, float gamma) {
  std::vector<float> t(65536);
  for (int v = 0; v < 65536; ++v) t[v] = static_cast<float>(MP_RadianceDecode(v / 65535.0, encoding, gamma));
  return t;
}

const float *SrgbTable() {
  static const std::vector<float> table = MakeTable(MP_RADIANCE_SRGB, 2.2f);
  return table.data();
}

}  // namespace

const float *MP_MovedLightTable(int encoding, float gamma) {
  if (encoding != MP_RADIANCE_GAMMA || !(gamma > 0.0f) || !std::isfinite(gamma)) return SrgbTable();
  // One table per gamma the engine was set to; the deghosting tasks of a
  // series ask at once.
  static std::mutex lock;
  static std::map<float, std::unique_ptr<std::vector<float>>> tables;
  const std::lock_guard<std::mutex> guard(lock);
  std::unique_ptr<std::vector<float>> &table = tables[gamma];
  if (!table) table = std::make_unique<std::vector<float>>(MakeTable(MP_RADIANCE_GAMMA, gamma));
  return table->data();
}

namespace {

// One channel's difference between the master's value and the exposure's,
// 0 where the clip rules leave the channel out.
inline double ChannelDifference(unsigned short master, unsigned short sample, float ratio, const float *linear) {
  const float wellHigh = linear[kMovedWellHigh], wellLow = linear[kMovedWellLow];
  const float expected = linear[master] * ratio;
  if (sample >= kMovedWellHigh && expected >= 0.9f * wellHigh) return 0.0;
  if (sample <= kMovedWellLow && expected <= 1.1f * wellLow) return 0.0;
  // The same the other way round: the master clipped (or black) where the
  // exposure's light, scaled back, would have clipped it too.
  const float returned = linear[sample] / ratio;
  if (master >= kMovedWellHigh && returned >= 0.9f * wellHigh) return 0.0;
  if (master <= kMovedWellLow && returned <= 1.1f * wellLow) return 0.0;
  return std::fabs(returned - linear[master]) / (linear[master] + 0.01);
}

// Each channel's difference (0 for a channel `mask` leaves out, bit c for
// channel c, or one the clip rules leave out).
void ChannelDifferences(const unsigned short *master, const unsigned short *sample, float ratio, const float *linear,
                        int mask, double out[3]) {
  for (int c = 0; c < 3; ++c)
    out[c] = (mask & (1 << c)) ? ChannelDifference(master[c], sample[c], ratio, linear) : 0.0;
}

// The difference over the channels `mask` keeps, averaged over all three.
double MaskedDifference(const unsigned short *master, const unsigned short *sample, float ratio, const float *linear,
                        int mask) {
  double d[3];
  ChannelDifferences(master, sample, ratio, linear, mask, d);
  return (d[0] + d[1] + d[2]) / 3.0;
}

inline bool OutOfRange(unsigned short v) { return v >= kMovedWellHigh || v <= kMovedWellLow; }

}  // namespace

double MP_MovedLightDifference(const unsigned short *master, const unsigned short *sample, float ratio,
                               const float *linear) {
  return MaskedDifference(master, sample, ratio, linear ? linear : SrgbTable(), 7);
}

namespace {

// The rest of the test, for a pixel whose own samples differ: most do not,
// and their test stays short.
[[gnu::noinline]] bool MovedAfterAll(const unsigned short *master, const unsigned short *image, int width,
                                     int height, int x, int y, float ratio, const float *linear) {
  const long long at = static_cast<long long>(y) * width + x;
  const unsigned short *sample = image + 3 * at, *own = master + 3 * at;
  const int y0 = std::max(0, y - 1), y1 = std::min(height - 1, y + 1);
  const int x0 = std::max(0, x - 1), x1 = std::min(width - 1, x + 1);
  // A channel that is well exposed here but clipped (or black) next to it
  // in either picture holds some of that clipped light (the preview's
  // scaling, the camera's sharpening and colour subsampling mix neighbours):
  // it says nothing of movement. A channel clipped here is judged as above.
  int mask = 7;
  for (int c = 0; c < 3; ++c) {
    const bool here = OutOfRange(sample[c]) || OutOfRange(own[c]);
    for (int yy = y0; yy <= y1 && !here && (mask & (1 << c)); ++yy)
      for (int xx = x0; xx <= x1; ++xx) {
        const long long near = 3 * (static_cast<long long>(yy) * width + xx);
        if (OutOfRange(image[near + c]) || OutOfRange(master[near + c])) {
          mask &= ~(1 << c);
          break;
        }
      }
  }
  if (mask != 7 && MaskedDifference(own, sample, ratio, linear, mask) < kMovedLight) return false;
  // Either sample matching what the other picture holds round it is no
  // movement: an edge a pixel off, or one mixed differently into a pixel
  // (the preview's scaling averages encoded levels, not light). A channel
  // matches where it comes within the difference of a moved object of one
  // of the other picture's samples round it (by the rules above), or, well
  // exposed in both, lies between the lowest and the highest of them.
  // Whether `from`'s sample lies outside the other picture round it (the
  // channels' nearest differences reach kMovedLight on average). A channel
  // adds its nearest difference, never less than 0: the search ends once
  // the sum is reached, and a channel's once a neighbour matches exactly.
  const auto outside = [&](const unsigned short *from, const unsigned short *other, bool fromMaster) {
    double difference = 0.0;
    for (int c = 0; c < 3; ++c) {
      if (!(mask & (1 << c))) continue;
      const bool wellExposed = !OutOfRange(sample[c]) && !OutOfRange(own[c]);
      double nearest = 1e30;
      float lo = 1e30f, hi = 0.0f;
      for (int yy = y0; yy <= y1 && nearest > 0.0; ++yy)
        for (int xx = x0; xx <= x1; ++xx) {
          const unsigned short *n = other + 3 * (static_cast<long long>(yy) * width + xx);
          const double d = fromMaster ? ChannelDifference(from[c], n[c], ratio, linear)
                                      : ChannelDifference(n[c], from[c], ratio, linear);
          nearest = std::min(nearest, d);
          lo = std::min(lo, linear[n[c]]), hi = std::max(hi, linear[n[c]]);
        }
      if (wellExposed && nearest > 0.0) {
        // In the other picture's light.
        const float v = fromMaster ? linear[from[c]] * ratio : linear[from[c]] / ratio;
        if (v >= lo && v <= hi) nearest = 0.0;
      }
      difference += nearest;
      if (difference / 3.0 >= kMovedLight) return true;
    }
    return difference / 3.0 >= kMovedLight;
  };
  return outside(sample, master, false) && outside(own, image, true);
}

}  // namespace

bool MP_MovedLightAt(const unsigned short *master, const unsigned short *image, int width, int height, int x, int y,
                     float ratio, const float *linear) {
  if (!linear) linear = SrgbTable();
  const long long at = static_cast<long long>(y) * width + x;
  const unsigned short *sample = image + 3 * at, *own = master + 3 * at;
  const double d0 = ChannelDifference(own[0], sample[0], ratio, linear),
               d1 = ChannelDifference(own[1], sample[1], ratio, linear),
               d2 = ChannelDifference(own[2], sample[2], ratio, linear);
  if ((d0 + d1 + d2) / 3.0 < kMovedLight) return false;
  return MovedAfterAll(master, image, width, height, x, y, ratio, linear);
}
