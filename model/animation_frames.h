#pragma once
// The frames of the movie and the web animation made of a series: the
// exposures revealed one after another as vertical strips, then five frames
// of the result, and the sizes they are scaled to.
//
// Pictures are RGB48, top row first, rows width x 3 samples apart.

#include <memory>

// Frames of a series of c exposures: c + 5.
int AnimationFrameCount(int exposureCount);

// Frame i of a series of c exposures of w x h pixels into composition (w x h):
// for i below c the columns from trunc(i w / c) to the right edge get exposure
// i, the columns left of it keep what the earlier frames put there; from c on
// the whole result. Frame 0 shows exposure 0 whole. Nothing happens for a
// missing picture.
void ComposeAnimationFrame(int frame, int exposureCount, const unsigned short *exposure,
                           const unsigned short *result, int width, int height, unsigned short *composition);

// Where the movie's picture lies on its 800 x 600 canvas.
struct SMoviePicture {
  static constexpr int kCanvasWidth = 800;
  static constexpr int kCanvasHeight = 600;
  int width = 0, height = 0;  // S x U
  int left = 0, top = 0;
};
// The picture of a w x h series for the frame width N (0 or less: 800),
// fitted into the canvas and centred.
SMoviePicture MoviePicture(int width, int height, int frameWidth);

// The size of a web-animation frame: with a frame width above 0 that width
// and the series' aspect; otherwise the series' size, brought down to at
// most 1280 wide (landscape) or 1024 high (portrait).
struct SFrameSize {
  int width = 0, height = 0;
};
SFrameSize WebAnimationFrameSize(int width, int height, int frameWidth);

// An RGB48 picture owned by the caller; null when it could not be had.
struct FreeDeleter {
  void operator()(unsigned short *p) const;
};
using RGB48Buffer = std::unique_ptr<unsigned short, FreeDeleter>;
RGB48Buffer AllocateRGB48(int width, int height);

// The composition's centre (three per cent cut on every side) scaled to the
// movie picture and put on the black 800 x 600 canvas.
void RenderMovieCanvas(const unsigned short *composition, int width, int height, const SMoviePicture &picture,
                       unsigned short *scaled, unsigned short *canvas);
