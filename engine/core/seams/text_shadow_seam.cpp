/*
 * Darkens the image around text drawn in a separate layer, more strongly the more text pixels lie
 * close by. The layer is only read and each image pixel is changed at most once from its own
 * value, so the result does not depend on the order of the pixels.
 */
#include "engine/core/seams/text_shadow_seam.h"

#include <algorithm>
#include <cstddef>

void MP_UI_CalcTextShadow(unsigned short *image, const unsigned short *layer, int imageWidth, int layerWidth,
                          int layerHeight, int boxLeft, int boxRight, int boxTop, int boxBottom, int areaLeft,
                          int areaRight, int areaTop, int areaBottom) {
  if (image == nullptr || layer == nullptr || imageWidth < 1 || layerWidth < 1 || layerHeight < 1) return;
  // Limiting to both area edges turns a box that lies wholly outside the area into an empty range.
  const int left = std::min(areaRight, std::max(boxLeft - 5, areaLeft));
  const int right = std::min(areaRight, std::max(boxRight + 5, areaLeft));
  const int top = std::min(areaBottom, std::max(boxTop - 5, areaTop));
  const int bottom = std::min(areaBottom, std::max(boxBottom + 5, areaTop));
  auto text = [&](int lx, int ly) { return layer[(static_cast<size_t>(ly) * layerWidth + lx) * 3] != 0; };
  for (int y = top; y < bottom; ++y) {
    const int ly = y - areaTop;
    if (ly < 0 || ly >= layerHeight) continue;
    for (int x = left; x < right; ++x) {
      const int lx = x - areaLeft;
      if (lx < 0 || lx >= layerWidth || x >= imageWidth || text(lx, ly)) continue;
      const int c0 = std::max(0, lx - 5), c1 = std::min(lx + 5, layerWidth - 1);
      const int r0 = std::max(0, ly - 5), r1 = std::min(ly + 5, layerHeight - 1);
      int count = 0;
      for (int yy = r0; yy <= r1; ++yy)
        for (int xx = c0; xx <= c1; ++xx) count += text(xx, yy) ? 1 : 0;
      if (count == 0) continue;
      const int area = (c1 - c0 + 1) * (r1 - r0 + 1);
      // Share of text-free pixels in 1/256 steps: 30 text pixels of 121 give trunc(91 / 121 * 256)
      // = 192, so a channel of 40000 becomes 30000.
      const unsigned f = static_cast<unsigned>(static_cast<float>(area - count) / static_cast<float>(area) * 256.0f);
      unsigned short *p = image + (static_cast<size_t>(y) * imageWidth + x) * 3;
      for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>((p[c] * f) >> 8);
    }
  }
}
