/*
 * Builds animation frames by painting into one composition buffer that the caller keeps between
 * calls. Frames have to be composed from 0 upwards, since an exposure frame rewrites just the
 * columns from its strip edge to the right. The two size functions are pure arithmetic; the
 * rectangle from MoviePicture goes on to RenderMovieCanvas, which also needs a scratch buffer of
 * that rectangle's size. No state is kept here between calls.
 */
#include "model/animation_frames.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/primitives/resample.h"

int AnimationFrameCount(int exposureCount) { return std::max(0, exposureCount) + 5; }

void ComposeAnimationFrame(int frame, int exposureCount, const unsigned short *exposure,
                           const unsigned short *result, int width, int height, unsigned short *composition) {
  if (composition == nullptr || width <= 0 || height <= 0) return;
  const size_t row = static_cast<size_t>(width) * 3;
  // The result frames need no exposure, so that pointer may be null here. Leaving early also keeps
  // the division below away from an exposure count of 0.
  if (frame >= exposureCount) {
    if (result != nullptr) std::memcpy(composition, result, row * height * sizeof(unsigned short));
    return;
  }
  if (exposure == nullptr) return;
  // With 3 exposures and a width of 1000 the strips start at columns 0, 333 and 666.
  const int first = std::clamp(static_cast<int>(static_cast<float>(frame) * width / exposureCount), 0, width);
  const size_t offset = static_cast<size_t>(first) * 3;
  for (int y = 0; y < height; ++y) {
    const size_t start = static_cast<size_t>(y) * row + offset;
    std::memcpy(composition + start, exposure + start, (row - offset) * sizeof(unsigned short));
  }
}

SMoviePicture MoviePicture(int width, int height, int frameWidth) {
  SMoviePicture picture;
  if (width <= 0 || height <= 0) return picture;
  const int n = frameWidth > 0 ? frameWidth : SMoviePicture::kCanvasWidth;
  const float p = static_cast<float>(height) * static_cast<float>(n) / static_cast<float>(width);
  // A sliver of a series may ask for more rows than an int holds.
  long long r = static_cast<long long>(std::min(p, 1e9f));
  long long q = n;
  if (n > SMoviePicture::kCanvasWidth) {
    q = SMoviePicture::kCanvasWidth;
    r = r * SMoviePicture::kCanvasWidth / n;
  }
  // The height limit comes second and shrinks the width in proportion: 3000 x 4000 at width 800
  // gives 1066 rows, so the picture becomes 450 x 600 with left 175. A very narrow series can end
  // at width 0, which RenderMovieCanvas shows as a black canvas.
  if (r > SMoviePicture::kCanvasHeight) {
    q = q * SMoviePicture::kCanvasHeight / r;
    r = SMoviePicture::kCanvasHeight;
  }
  picture.width = static_cast<int>(std::min<long long>(q, SMoviePicture::kCanvasWidth));
  picture.height = static_cast<int>(std::min<long long>(r, SMoviePicture::kCanvasHeight));
  picture.left = std::max(0, (SMoviePicture::kCanvasWidth - picture.width) / 2);
  picture.top = std::max(0, (SMoviePicture::kCanvasHeight - picture.height) / 2);
  return picture;
}

SFrameSize WebAnimationFrameSize(int width, int height, int frameWidth) {
  SFrameSize size;
  if (width <= 0 || height <= 0) return size;
  // A requested width is taken as it is, even above the series' own. Without one, a square counts
  // as landscape; 6000 x 4000 becomes 1280 x 853 and 4000 x 6000 becomes 682 x 1024.
  if (frameWidth > 0) {
    size.width = frameWidth;
    size.height = static_cast<int>(std::min(static_cast<float>(height) * frameWidth / width, 1e9f));
  } else if (height > width && height > 1024) {
    size.height = 1024;
    size.width = static_cast<int>(static_cast<float>(width) * 1024 / height);
  } else if (height <= width && width > 1280) {
    size.width = 1280;
    size.height = static_cast<int>(static_cast<float>(height) * 1280 / width);
  } else {
    size.width = width;
    size.height = height;
  }
  return size;
}

void FreeDeleter::operator()(unsigned short *p) const { std::free(p); }

RGB48Buffer AllocateRGB48(int width, int height) {
  return RGB48Buffer(static_cast<unsigned short *>(MP_AllocPixels(width, height, 6)));
}

void RenderMovieCanvas(const unsigned short *composition, int width, int height, const SMoviePicture &picture,
                       unsigned short *scaled, unsigned short *canvas) {
  constexpr int kW = SMoviePicture::kCanvasWidth, kH = SMoviePicture::kCanvasHeight;
  // Clearing comes first because the copy below fills just the picture's rectangle; the bars
  // around it must not keep the previous frame.
  std::memset(canvas, 0, static_cast<size_t>(kW) * kH * 3 * sizeof(unsigned short));
  if (picture.width <= 0 || picture.height <= 0) return;
  MP_MT_ResampleRGB48(static_cast<float>(picture.width), static_cast<float>(picture.height),
                      static_cast<float>(picture.width), static_cast<float>(width), static_cast<float>(height),
                      0.03f * width, 0.03f * height, 0.97f * width, 0.97f * height, composition, scaled);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(canvas + (static_cast<size_t>(y + picture.top) * kW + picture.left) * 3,
                scaled + static_cast<size_t>(y) * picture.width * 3,
                static_cast<size_t>(picture.width) * 3 * sizeof(unsigned short));
}
