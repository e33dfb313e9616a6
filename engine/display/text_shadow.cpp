/*
 * Clips the grown text box to the layer area once, then darkens it in row bands that share one
 * read-only job record. Text is looked up in the layer, never in the image being changed, so a
 * pixel's result does not depend on which band ran first. Band rows count from the top of the
 * clipped box, not from the top of the image.
 */
#include "engine/display/text_shadow.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/taskpool.h"
#include "engine/display/display_bands.h"

namespace {

struct ShadowJob {
  unsigned short *image;
  const unsigned short *layer;
  int imageWidth, layerWidth, layerHeight;
  int left, right, top;
  int areaLeft, areaTop;
};

inline bool isText(const ShadowJob &job, int lx, int ly) {
  return job.layer[(static_cast<size_t>(ly) * job.layerWidth + lx) * 3] != 0;
}

}  // namespace

void MP_UI_CalcTextShadowBand(TaskFuncParams band) {
  const auto &job = *static_cast<const ShadowJob *>(band.context);
  for (int y = job.top + band.firstRow; y < job.top + band.endRow; ++y) {
    const int ly = y - job.areaTop;
    if (y < 0 || ly < 0 || ly >= job.layerHeight) continue;
    // The square shrinks at the layer's edge and the divisor with it: at layer pixel (0, 0) it is
    // 6 x 6, so area is 36 instead of 121.
    const int r0 = std::max(0, ly - 5), r1 = std::min(ly + 5, job.layerHeight - 1);
    for (int x = job.left; x < job.right; ++x) {
      const int lx = x - job.areaLeft;
      if (x < 0 || lx < 0 || lx >= job.layerWidth || x >= job.imageWidth || isText(job, lx, ly)) continue;
      const int c0 = std::max(0, lx - 5), c1 = std::min(lx + 5, job.layerWidth - 1);
      int count = 0;
      for (int yy = r0; yy <= r1; ++yy)
        for (int xx = c0; xx <= c1; ++xx) count += isText(job, xx, yy) ? 1 : 0;
      if (count == 0) continue;
      const int area = (c1 - c0 + 1) * (r1 - r0 + 1);
      // With 30 text pixels out of 121, f is trunc(91 / 121 * 256) = 192 and a sample of 40000
      // becomes 30000. The centre pixel is not text, so count stays below area.
      const unsigned f = static_cast<unsigned>(static_cast<float>(area - count) / static_cast<float>(area) * 256.0f);
      unsigned short *p = job.image + (static_cast<size_t>(y) * job.imageWidth + x) * 3;
      for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>((p[c] * f) >> 8);
    }
  }
}

void MP_UI_CalcTextShadow(unsigned short *image, const unsigned short *layer, int imageWidth, int layerWidth,
                          int layerHeight, int boxLeft, int boxRight, int boxTop, int boxBottom, int areaLeft,
                          int areaRight, int areaTop, int areaBottom) {
  if (!image || !layer || imageWidth < 1 || layerWidth < 1 || layerHeight < 1) return;
  // Limiting all four edges to the area makes a box wholly outside it collapse to an empty range.
  const int left = std::min(areaRight, std::max(boxLeft - 5, areaLeft));
  const int right = std::min(areaRight, std::max(boxRight + 5, areaLeft));
  const int top = std::min(areaBottom, std::max(boxTop - 5, areaTop));
  const int bottom = std::min(areaBottom, std::max(boxBottom + 5, areaTop));
  if (bottom <= top || right <= left) return;
  const ShadowJob job{image, layer, imageWidth, layerWidth, layerHeight, left, right, top, areaLeft, areaTop};
  DisplayBands::RunOnProcessingGroup(MP_UI_CalcTextShadowBand, &job, bottom - top);
}
