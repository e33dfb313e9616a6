#pragma once
// Pictures and a hash for tests that hold a kernel to the output it gave
// before it was made faster: a picture with edges, gradients, a bright
// block and noise (every window sees real differences, every channel
// differs), and a 64-bit FNV-1a hash of the 16-bit samples. A test records
// the hash the earlier code gave on this picture; any change of a single
// sample changes it.

#include <cstdint>
#include <vector>

namespace PreviousOutput {

using Picture = std::vector<uint16_t>;

// w x h RGB48: a diagonal ramp per channel, a bright block, a dark disc,
// vertical stripes in the lower right and uniform noise of +-2000 from a
// fixed linear congruential generator.
inline Picture StructuredNoise(int w, int h, uint32_t seed = 12345u) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  uint32_t state = seed;
  auto noise = [&state]() {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 16) % 4001u) - 2000;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int base[3] = {(x * 40000) / w + (y * 15000) / h + 4000, (y * 45000) / h + 6000,
                           ((x + y) * 30000) / (w + h) + 20000};
      int boost = 0;
      if (x > w / 5 && x < w / 2 && y > h / 6 && y < h / 2) boost = 18000;
      const int dx = x - (2 * w) / 3, dy = y - h / 3;
      if (dx * dx + dy * dy < (h * h) / 25) boost = -15000;
      if (x > (3 * w) / 5 && y > (3 * h) / 5 && (x / 3) % 2 == 0) boost += 12000;
      for (int c = 0; c < 3; ++c) {
        const int v = base[c] + boost + noise();
        pic[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
      }
    }
  return pic;
}

// 64-bit FNV-1a over the samples, low byte first.
inline uint64_t Hash(const Picture& pic) {
  uint64_t h = 1469598103934665603ull;
  for (uint16_t v : pic) {
    h = (h ^ (v & 0xFFu)) * 1099511628211ull;
    h = (h ^ (v >> 8)) * 1099511628211ull;
  }
  return h;
}

}  // namespace PreviousOutput
