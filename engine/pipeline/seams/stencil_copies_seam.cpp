// Stand-in for the stencil painter's copy application (see the header).
#include "engine/pipeline/seams/stencil_copies_seam.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
// NaN fails both comparisons and so counts as outside.
bool inside(float v) { return v >= 0.0f && v <= 1.0f; }
}  // namespace

// The first centre is where pixels are read, the second where they are written.
void MP_StencilApplyCopies(int count, const float *firstX, const float *firstY, const float *radius,
                           const float *secondX, const float *secondY, int width, int height,
                           const unsigned short *source, unsigned short *destination) {
  if (count <= 0 || width <= 0 || height <= 0 || !firstX || !firstY || !radius || !secondX ||
      !secondY || !source || !destination)
    return;
  const size_t samples = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
  // Patches read the picture as it was before any copy, so the source may be
  // the destination.
  std::vector<unsigned short> before(source, source + samples);
  if (source != destination) std::memcpy(destination, source, samples * sizeof(unsigned short));
  const float side = static_cast<float>(std::max(width, height));
  for (int i = 0; i < count; ++i) {
    if (!inside(firstX[i]) || !inside(firstY[i]) || !inside(secondX[i]) || !inside(secondY[i]))
      continue;
    const float r = radius[i] * side;
    // The negated comparison also rejects a NaN radius.
    if (!(r > 0.0f) || !std::isfinite(r)) continue;
    // Scaling by width - 1 puts 1.0 on the last column. With width 101, firstX 0.25 and secondX
    // 0.75, cx is 75 and dx is -50, so column 80 reads column 30.
    const int cx = static_cast<int>(secondX[i] * (width - 1));
    const int cy = static_cast<int>(secondY[i] * (height - 1));
    const int dx = static_cast<int>(firstX[i] * (width - 1)) - cx;
    const int dy = static_cast<int>(firstY[i] * (height - 1)) - cy;
    // Capping at the longer side keeps the integer conversion and loop bounds small; the circle
    // test below still uses the full radius.
    const int reach = static_cast<int>(std::min(r, side));
    for (int y = std::max(0, cy - reach); y <= std::min(height - 1, cy + reach); ++y)
      for (int x = std::max(0, cx - reach); x <= std::min(width - 1, cx + reach); ++x) {
        const float ox = static_cast<float>(x - cx), oy = static_cast<float>(y - cy);
        if (ox * ox + oy * oy > r * r) continue;
        // Reads that fall outside the picture repeat its border pixels.
        const int sx = std::clamp(x + dx, 0, width - 1);
        const int sy = std::clamp(y + dy, 0, height - 1);
        const size_t to = (static_cast<size_t>(y) * width + x) * 3;
        const size_t from = (static_cast<size_t>(sy) * width + sx) * 3;
        // Where circles overlap, the later copy wins, and it still takes its pixels from the
        // untouched picture.
        for (int c = 0; c < 3; ++c) destination[to + c] = before[from + c];
      }
  }
}
