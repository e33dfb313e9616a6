/*
 * Turns the crop description's fractions into whole pixel columns and rows. The pointer version of
 * computeCropRect does the arithmetic: it scales and clamps the edges, then trims the side that is
 * too long for a set ratio. The 500 pixel minimum is not applied there; widenCropRectToMinimum is
 * a separate step and does not keep the ratio.
 */
#include "model/crop_data.h"

#include <algorithm>
#include <cmath>

namespace {
int truncated(float v) { return static_cast<int>(v); }

// Moves [a, b) back into [0, limit) keeping its length where it fits.
void shiftInside(int &a, int &b, int limit) {
  // With limit 100, -20..80 becomes 0..100. A range longer than the limit, such as -10..110, goes
  // to 0..120, then to -20..100, and the final clamps cut it to 0..100.
  if (a < 0) {
    b += -a;
    a = 0;
  }
  if (b > limit) {
    a -= b - limit;
    b = limit;
  }
  a = std::clamp(a, 0, limit);
  b = std::clamp(b, 0, limit);
}
}  // namespace

void SCropData::Reset() {
  const float imageAspectX = aspectRatio.fImageAspectX;
  const float imageAspectY = aspectRatio.fImageAspectY;
  *this = SCropData();
  aspectRatio.fImageAspectX = imageAspectX;
  aspectRatio.fImageAspectY = imageAspectY;
}

int CropHandleUnit(int screenWidth) {
  // A width of 2560 gives 5.33 and so 5. The clamp keeps the rounded value well inside int; small
  // or negative widths end at 3.
  const double unit = std::clamp(screenWidth, 0, 1 << 20) / 1440.0 * 3.0;
  return std::max(3, static_cast<int>(std::lround(unit)));
}

int computeCropRect(const SCropData &data, int width, int height, int *x1Out, int *x2Out, int *y1Out, int *y2Out,
                    int *cropWidth, int *cropHeight) {
  // A size of 0 or less counts as 1, since std::clamp needs an upper bound W - 1 that is not below
  // 0.
  const int W = std::max(width, 1);
  const int H = std::max(height, 1);
  int x1 = std::clamp(truncated(static_cast<float>(W) * data.left.value), 0, W - 1);
  int x2 = std::clamp(truncated(static_cast<float>(W) * data.right.value), 1, W);
  int y1 = std::clamp(truncated(static_cast<float>(H) * data.top.value), 0, H - 1);
  int y2 = std::clamp(truncated(static_cast<float>(H) * data.bottom.value), 1, H);

  const float r = data.aspect;
  if (r > 0.0f) {
    const float w = static_cast<float>(x2 - x1);
    const float h = static_cast<float>(y2 - y1);
    const float cx = static_cast<float>(x1 + x2) * 0.5f;
    const float cy = static_cast<float>(y1 + y2) * 0.5f;
    if (std::fabs(r - 1.0f) < 0.001f) {
      if (w > h) {
        x1 = truncated(cx - h * 0.5f);
        x2 = truncated(cx + h * 0.5f);
      } else if (h > w) {
        y1 = truncated(cy - w * 0.5f);
        y2 = truncated(cy + w * 0.5f);
      }
    } else if (h > 0.0f && w / h > r) {
      // Full 1000 x 500 image at ratio 1.5: 2.0 is too wide, so the height stays and the columns
      // become 125 to 875.
      x1 = truncated(cx - h * 0.5f * r);
      x2 = truncated(cx + h * 0.5f * r);
    } else if (h > 0.0f && w / h < r) {
      y1 = truncated(cy - (w * 0.5f) / r);
      y2 = truncated(cy + (w * 0.5f) / r);
    }
    shiftInside(x1, x2, W);
    shiftInside(y1, y2, H);
  }
  if (x1Out != nullptr) *x1Out = x1;
  if (x2Out != nullptr) *x2Out = x2;
  if (y1Out != nullptr) *y1Out = y1;
  if (y2Out != nullptr) *y2Out = y2;
  if (cropWidth != nullptr) *cropWidth = x2 - x1;
  if (cropHeight != nullptr) *cropHeight = y2 - y1;
  return y2 - y1;
}

SCropRect computeCropRect(const SCropData &data, int width, int height) {
  SCropRect rect;
  computeCropRect(data, width, height, &rect.x1, &rect.x2, &rect.y1, &rect.y2);
  return rect;
}

int widenCropRectToMinimum(SCropRect &rect, int width, int height) {
  rect.x2 = std::min(width, rect.x2);
  rect.x1 = std::max(rect.x1, 0);
  rect.y2 = std::min(height, rect.y2);
  rect.y1 = std::max(rect.y1, 0);
  // Decided before the loops, so an image 400 pixels wide still reports -9 although its width
  // cannot reach 500.
  const int result = rect.width() < kMinimumCropSide || rect.height() < kMinimumCropSide ? -9 : 0;
  // Each step grows the side by one pixel at either end; it ends at the
  // minimum or when both ends sit at the border (an image side below the
  // minimum).
  while (rect.width() < kMinimumCropSide && (rect.x1 > 0 || rect.x2 < width)) {
    rect.x1 = std::max(rect.x1 - 1, 0);
    rect.x2 = std::min(width, rect.x2 + 1);
  }
  while (rect.height() < kMinimumCropSide && (rect.y1 > 0 || rect.y2 < height)) {
    rect.y1 = std::max(rect.y1 - 1, 0);
    rect.y2 = std::min(height, rect.y2 + 1);
  }
  return result;
}
