#include "engine/merge/moved_light.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/merge/linear_radiance.h"
#include "engine/merge/merge_internal.h"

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

bool MP_MovedLightScaled(float ratio, const float *linear, SMovedLightMap &map) {
  map.exposure.clear();
  map.master = nullptr;
  if (!(ratio > 0.0f) || !std::isfinite(ratio)) return false;
  if (!linear) linear = SrgbTable();
  try {
    map.exposure.resize(3 * 65536);
  } catch (const std::bad_alloc &) {
    return false;
  }
  map.master = linear;
  for (int c = 0; c < 3; ++c)
    for (int v = 0; v < 65536; ++v) map.exposure[static_cast<size_t>(c) * 65536 + v] = linear[v] / ratio;
  return true;
}

namespace {

constexpr int kMappedBins = 256;
// The correction of the scaled light is held within a factor of this
// either way.
constexpr double kLargestCorrection = 1.3862943611198906;  // ln 4
// The running median of the corrections reaches this many bins either way.
constexpr int kMedianReach = 4;

inline bool OutOfRange(unsigned short v) { return v >= kMovedWellHigh || v <= kMovedWellLow; }

// Corrects one channel's scaled light (`scaled`, 65536 entries) by the
// matched histograms of the exposure's and the master's levels.
void MatchChannel(const std::vector<int> &exposureCounts, const std::vector<int> &masterCounts, long long n,
                  const float *linear, float *scaled) {
  // Per 256th of the exposure's levels: its samples, their mean level and
  // mean scaled light; the master's mean light over the same ranks and how
  // many of those ranks are clipped or black.
  struct Bin {
    long long count = 0;
    double level = 0.0, light = 0.0, master = 0.0;
    long long outside = 0;
  };
  std::vector<Bin> bins(kMappedBins);
  for (int v = 0; v < 65536; ++v) {
    const int k = exposureCounts[static_cast<size_t>(v)];
    if (k == 0) continue;
    Bin &b = bins[static_cast<size_t>(v >> 8)];
    b.count += k;
    b.level += static_cast<double>(v) * k;
    b.light += static_cast<double>(scaled[v]) * k;
  }
  int level = 0;
  long long left = masterCounts[0];
  for (Bin &b : bins) {
    long long need = b.count;
    while (need > 0 && level < 65536) {
      if (left == 0) {
        if (++level >= 65536) break;
        left = masterCounts[static_cast<size_t>(level)];
        continue;
      }
      const long long take = std::min(need, left);
      b.master += static_cast<double>(linear[level]) * take;
      if (OutOfRange(static_cast<unsigned short>(level))) b.outside += take;
      need -= take;
      left -= take;
    }
  }
  // The corrections where both pictures measure the light.
  const long long fewest = std::max<long long>(8, n / 2000);
  std::vector<double> correction(kMappedBins, 0.0), position(kMappedBins, 0.0);
  std::vector<char> measured(kMappedBins, 0);
  for (int k = 0; k < kMappedBins; ++k) {
    const Bin &b = bins[static_cast<size_t>(k)];
    if (b.count < fewest || b.outside * 20 > b.count) continue;
    const double mean = b.level / static_cast<double>(b.count);
    if (mean <= kMovedWellLow || mean >= kMovedWellHigh || !(b.light > 0.0) || !(b.master > 0.0)) continue;
    measured[static_cast<size_t>(k)] = 1;
    correction[static_cast<size_t>(k)] = std::log(b.master / b.light);
    position[static_cast<size_t>(k)] = mean;
  }
  std::vector<double> anchorAt, anchor;
  std::vector<double> window;
  for (int k = 0; k < kMappedBins; ++k) {
    if (!measured[static_cast<size_t>(k)]) continue;
    window.clear();
    for (int j = std::max(0, k - kMedianReach); j <= std::min(kMappedBins - 1, k + kMedianReach); ++j)
      if (measured[static_cast<size_t>(j)]) window.push_back(correction[static_cast<size_t>(j)]);
    std::sort(window.begin(), window.end());
    const size_t m = window.size();
    const double median = m % 2 ? window[m / 2] : 0.5 * (window[m / 2 - 1] + window[m / 2]);
    anchorAt.push_back(position[static_cast<size_t>(k)]);
    anchor.push_back(std::clamp(median, -kLargestCorrection, kLargestCorrection));
  }
  // Where the exposure leaves its well-exposed levels: the master's light
  // at the rank its first sample at kMovedWellHigh takes (and its last at
  // kMovedWellLow), which the clip rules read, measured there and not
  // carried on from the levels below.
  long long below = 0, notAbove = 0;
  for (int v = 0; v < 65536; ++v) {
    if (v < kMovedWellHigh) below += exposureCounts[static_cast<size_t>(v)];
    if (v <= kMovedWellLow) notAbove += exposureCounts[static_cast<size_t>(v)];
  }
  const auto masterLevelAt = [&](long long rank) {
    long long sum = 0;
    for (int v = 0; v < 65536; ++v) {
      sum += masterCounts[static_cast<size_t>(v)];
      if (sum > rank) return v;
    }
    return 65535;
  };
  const auto edge = [&](long long rank, int at) {
    const int m = masterLevelAt(rank);
    if (OutOfRange(static_cast<unsigned short>(m)) || !(scaled[at] > 0.0f) || !(linear[m] > 0.0f)) return false;
    const double c = std::clamp(std::log(static_cast<double>(linear[m]) / scaled[at]), -kLargestCorrection,
                                kLargestCorrection);
    if (at == kMovedWellLow) {
      while (!anchorAt.empty() && anchorAt.front() <= at) anchorAt.erase(anchorAt.begin()), anchor.erase(anchor.begin());
      anchorAt.insert(anchorAt.begin(), at), anchor.insert(anchor.begin(), c);
    } else {
      while (!anchorAt.empty() && anchorAt.back() >= at) anchorAt.pop_back(), anchor.pop_back();
      anchorAt.push_back(at), anchor.push_back(c);
    }
    return true;
  };
  if (n - below >= fewest && below >= fewest) edge(below, kMovedWellHigh);
  if (notAbove >= fewest && n - notAbove >= fewest) edge(notAbove - 1, kMovedWellLow);
  if (anchor.empty()) return;
  size_t next = 0;
  for (int v = 0; v < 65536; ++v) {
    while (next < anchorAt.size() && anchorAt[next] <= v) ++next;
    double c;
    if (next == 0)
      c = anchor.front();
    else if (next == anchorAt.size())
      c = anchor.back();
    else {
      const double t = (v - anchorAt[next - 1]) / (anchorAt[next] - anchorAt[next - 1]);
      c = anchor[next - 1] + t * (anchor[next] - anchor[next - 1]);
    }
    scaled[v] = static_cast<float>(scaled[v] * std::exp(c));
  }
}

// The 16-bit levels at which a picture lost the light: clipped white and
// black, with the few levels below white and above black that a JPEG's
// ringing gives a clipped area. Between them and the well-exposed range a
// level still holds its light (a shadow's texture a few levels above black
// in a steep curve's toe).
constexpr unsigned short kLostLow = static_cast<unsigned short>(0.02 * 65535);
constexpr unsigned short kLostHigh = static_cast<unsigned short>(0.98 * 65535);

// Whether each pixel or one of its eight neighbours lost its light in
// either picture, channel c in bit c of `near` (one byte a pixel); `across`
// is a scratch mask of the same size. Rows on the worker threads.
void MarkNearLost(const unsigned short *master, const unsigned short *image, int width, int height,
                  std::vector<unsigned char> &across, std::vector<unsigned char> &near) {
  // Without branches: a level is lost when it lies outside (low, high),
  // which one unsigned comparison of v - low - 1 tells.
  constexpr unsigned kFirst = kLostLow + 1u, kSpan = kLostHigh - kLostLow - 1u;
  const auto out = [](unsigned v) { return static_cast<unsigned>(v - kFirst >= kSpan); };
  const size_t w = static_cast<size_t>(width);
  // Each pixel's own channels, then across its row.
  lmv::merge::RunThreadPass(height, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      unsigned char *own = near.data() + static_cast<size_t>(y) * w;
      for (size_t x = 0; x < w; ++x) {
        const size_t p = 3 * (static_cast<size_t>(y) * w + x);
        const unsigned short *m = master + p, *e = image + p;
        own[x] = static_cast<unsigned char>((out(m[0]) | out(e[0])) | (out(m[1]) | out(e[1])) << 1 |
                                            (out(m[2]) | out(e[2])) << 2);
      }
      unsigned char *row = across.data() + static_cast<size_t>(y) * w;
      row[0] = own[0] | (w > 1 ? own[1] : 0);
      for (size_t x = 1; x + 1 < w; ++x) row[x] = own[x - 1] | own[x] | own[x + 1];
      if (w > 1) row[w - 1] = own[w - 2] | own[w - 1];
    }
  });
  // Down the columns.
  lmv::merge::RunThreadPass(height, [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      const unsigned char *above = across.data() + static_cast<size_t>(std::max(0, y - 1)) * w;
      const unsigned char *own = across.data() + static_cast<size_t>(y) * w;
      const unsigned char *below = across.data() + static_cast<size_t>(std::min(height - 1, y + 1)) * w;
      unsigned char *row = near.data() + static_cast<size_t>(y) * w;
      for (size_t x = 0; x < w; ++x) row[x] = above[x] | own[x] | below[x];
    }
  });
}

}  // namespace

bool MP_MovedLightMatched(const unsigned short *master, const unsigned short *image, int width, int height, int step,
                          float ratio, const float *linear, SMovedLightMap &map) {
  if (!master || !image || width <= 0 || height <= 0) {
    map.exposure.clear();
    map.master = nullptr;
    return false;
  }
  if (!MP_MovedLightScaled(ratio, linear, map)) return false;
  step = std::max(1, step);
  // The share of the exposure's samples outside its well-exposed range, per
  // channel: the edges along clipped areas are left out (see below) where
  // that is the larger share.
  long long samples = 0, outside[3] = {0, 0, 0};
  for (int y = 0; y < height; y += step) {
    const unsigned short *row = image + 3 * static_cast<long long>(y) * width;
    for (int x = 0; x < width; x += step, ++samples)
      for (int c = 0; c < 3; ++c) outside[c] += OutOfRange(row[3 * x + c]) ? 1 : 0;
  }
  const bool mostlyOutside = 2 * std::max({outside[0], outside[1], outside[2]}) > samples;
  std::vector<int> exposureCounts, masterCounts;
  std::vector<unsigned char> across, near;
  try {
    exposureCounts.resize(65536);
    masterCounts.resize(65536);
    if (mostlyOutside) {
      across.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
      near.resize(across.size());
    }
  } catch (const std::bad_alloc &) {
    map.exposure.clear();
    map.master = nullptr;
    return false;
  }
  if (mostlyOutside) MarkNearLost(master, image, width, height, across, near);
  for (int c = 0; c < 3; ++c) {
    std::fill(exposureCounts.begin(), exposureCounts.end(), 0);
    std::fill(masterCounts.begin(), masterCounts.end(), 0);
    long long n = 0;
    const unsigned char bit = static_cast<unsigned char>(1 << c);
    for (int y = 0; y < height; y += step) {
      const long long row = static_cast<long long>(y) * width;
      for (int x = 0; x < width; x += step) {
        const long long at = 3 * (row + x) + c;
        // A sample well exposed in both pictures next to one clipped or
        // black in either mixes some of that lost light (the preview's
        // scaling averages a clipped neighbour's levels into it) and departs
        // from the mapping: where the exposure keeps only a small share of
        // its levels in its well-exposed range (less than half in a
        // channel), the edges along the clipped areas would take the ranks
        // of the objects that show the mapping. It is then left out of both
        // pictures' counts alike. A neighbour merely below the well-exposed
        // range still holds its light: the texture of a shadow in a steep
        // toe, its levels half below that range, stays in the counts, or
        // its levels would be read from other objects.
        if (mostlyOutside && (near[static_cast<size_t>(row + x)] & bit) && !OutOfRange(image[at]) &&
            !OutOfRange(master[at]))
          continue;
        ++exposureCounts[image[at]];
        ++masterCounts[master[at]];
        ++n;
      }
    }
    MatchChannel(exposureCounts, masterCounts, n, map.master, map.exposure.data() + static_cast<size_t>(c) * 65536);
  }
  return true;
}

namespace {

// One channel's difference between the master's value and the exposure's,
// both as the master's light (`own` the master's curve, `mapped` the
// exposure's channel), 0 where the clip rules leave the channel out.
inline double ChannelDifference(unsigned short master, unsigned short sample, const float *own, const float *mapped) {
  const float light = own[master], returned = mapped[sample];
  // The exposure clipped (or black) where the master's light would have
  // clipped it too.
  if (sample >= kMovedWellHigh && light >= 0.9f * mapped[kMovedWellHigh]) return 0.0;
  if (sample <= kMovedWellLow && light <= 1.1f * mapped[kMovedWellLow]) return 0.0;
  // The same the other way round.
  if (master >= kMovedWellHigh && returned >= 0.9f * own[kMovedWellHigh]) return 0.0;
  if (master <= kMovedWellLow && returned <= 1.1f * own[kMovedWellLow]) return 0.0;
  return std::fabs(returned - light) / (light + 0.01);
}

// The difference over the channels `mask` keeps (bit c for channel c),
// averaged over all three.
double MaskedDifference(const unsigned short *master, const unsigned short *sample, const SMovedLightMap &map,
                        int mask) {
  double d = 0.0;
  for (int c = 0; c < 3; ++c)
    if (mask & (1 << c)) d += ChannelDifference(master[c], sample[c], map.master, map.channel(c));
  return d / 3.0;
}

}  // namespace

double MP_MovedLightDifference(const unsigned short *master, const unsigned short *sample, const SMovedLightMap &map) {
  if (!map.master || map.exposure.size() != 3 * 65536) return 0.0;
  return MaskedDifference(master, sample, map, 7);
}

double MP_MovedLightDifference(const unsigned short *master, const unsigned short *sample, float ratio,
                               const float *linear) {
  SMovedLightMap map;
  if (!MP_MovedLightScaled(ratio, linear, map)) return 0.0;
  return MaskedDifference(master, sample, map, 7);
}

namespace {

// The rest of the test, for a pixel whose own samples differ: most do not,
// and their test stays short. With `bothWays` off only the exposure's
// sample is judged against the master round it.
[[gnu::noinline]] bool MovedAfterAll(const unsigned short *master, const unsigned short *image, int width,
                                     int height, int x, int y, const SMovedLightMap &map, bool bothWays) {
  const long long at = static_cast<long long>(y) * width + x;
  const unsigned short *sample = image + 3 * at, *own = master + 3 * at;
  const int y0 = std::max(0, y - 1), y1 = std::min(height - 1, y + 1);
  const int x0 = std::max(0, x - 1), x1 = std::min(width - 1, x + 1);
  // A channel at the edge of a clipped (or black) area in either picture,
  // clipped at some of the samples round here and well exposed at others,
  // says nothing of movement, on whichever side of the edge the sample
  // lies: the preview's scaling, the camera's sharpening and its colour
  // subsampling mix the two sides, so a sample beside the clipped area
  // holds some of its light, and one inside it takes a channel from the
  // other side (a thin mast before an orange sky black in blue in one
  // exposure, grey in the next). A channel clipped all round here is judged
  // as above.
  int mask = 7;
  for (int c = 0; c < 3; ++c) {
    unsigned seen[2] = {0, 0};  // per picture: bit 0 a sample in range, bit 1 one outside
    for (int yy = y0; yy <= y1; ++yy)
      for (int xx = x0; xx <= x1; ++xx) {
        const long long near = 3 * (static_cast<long long>(yy) * width + xx) + c;
        seen[0] |= OutOfRange(image[near]) ? 2u : 1u;
        seen[1] |= OutOfRange(master[near]) ? 2u : 1u;
      }
    if (seen[0] == 3u || seen[1] == 3u) mask &= ~(1 << c);
  }
  if (mask != 7 && MaskedDifference(own, sample, map, mask) < kMovedLight) return false;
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
      const float *mapped = map.channel(c);
      // The other picture's light.
      const float *light = fromMaster ? mapped : map.master;
      double nearest = 1e30;
      float lo = 1e30f, hi = 0.0f;
      for (int yy = y0; yy <= y1 && nearest > 0.0; ++yy)
        for (int xx = x0; xx <= x1; ++xx) {
          const unsigned short *n = other + 3 * (static_cast<long long>(yy) * width + xx);
          const double d = fromMaster ? ChannelDifference(from[c], n[c], map.master, mapped)
                                      : ChannelDifference(n[c], from[c], map.master, mapped);
          nearest = std::min(nearest, d);
          lo = std::min(lo, light[n[c]]), hi = std::max(hi, light[n[c]]);
        }
      if (wellExposed && nearest > 0.0) {
        const float v = fromMaster ? map.master[from[c]] : mapped[from[c]];
        if (v >= lo && v <= hi) nearest = 0.0;
      }
      difference += nearest;
      if (difference / 3.0 >= kMovedLight) return true;
    }
    return difference / 3.0 >= kMovedLight;
  };
  return outside(sample, master, false) && (!bothWays || outside(own, image, true));
}

}  // namespace

bool MP_MovedLightAt(const unsigned short *master, const unsigned short *image, int width, int height, int x, int y,
                     const SMovedLightMap &map) {
  const long long at = static_cast<long long>(y) * width + x;
  const unsigned short *sample = image + 3 * at, *own = master + 3 * at;
  const double d0 = ChannelDifference(own[0], sample[0], map.master, map.channel(0)),
               d1 = ChannelDifference(own[1], sample[1], map.master, map.channel(1)),
               d2 = ChannelDifference(own[2], sample[2], map.master, map.channel(2));
  if ((d0 + d1 + d2) / 3.0 < kMovedLight) return false;
  return MovedAfterAll(master, image, width, height, x, y, map, true);
}

bool MP_MovedLightBeyondMaster(const unsigned short *master, const unsigned short *image, int width, int height,
                               int x, int y, const SMovedLightMap &map) {
  if (!map.master || map.exposure.size() != 3 * 65536) return false;
  const long long at = static_cast<long long>(y) * width + x;
  if (MP_MovedLightDifference(master + 3 * at, image + 3 * at, map) < kMovedLight) return false;
  return MovedAfterAll(master, image, width, height, x, y, map, false);
}
