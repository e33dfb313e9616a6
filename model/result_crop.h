#pragma once
// The writer's preparation of an image before conversion: the crop
// rectangle of a crop description cut out, its subtitle painted in with a
// soft shadow and an optional darkened box behind it, and the result scaled
// to the description's target size. Works on private buffers; the caller's
// image is never changed.

#include <QtCore/QString>

#include <cstdlib>
#include <functional>
#include <memory>

class QPainter;
struct SCropData;

struct SPreparedImage {
  struct Free {
    void operator()(unsigned short *p) const { std::free(p); }
  };
  // The image to write: the input, or one of the buffers below.
  const unsigned short *image = nullptr;
  int width = 0;
  int height = 0;
  std::unique_ptr<unsigned short, Free> cropBuffer;
  std::unique_ptr<unsigned short, Free> targetBuffer;
  // Empty when the image is ready; otherwise the error that stopped it
  // (nothing may be written then).
  QString error;
};

// Paints the description's subtitle, with its font and layout, over the
// whole device of the painter (text non-black on the black device).
using SubtitlePainter = std::function<void(QPainter &painter, const SCropData &data)>;

// Runs the crop, subtitle and target-size steps on the width x height RGB48
// image. A crop narrower or lower than 1 pixel leaves the input as it is; a
// subtitle needs a painter (without one the text is left out). When a buffer
// cannot be had, `error` says so and no image is given.
SPreparedImage PrepareWrittenImage(const unsigned short *image, int width, int height, const SCropData &data,
                                   const SubtitlePainter &paintSubtitle);

// The size of the image the subtitle is painted into for a crop of
// cropWidth x cropHeight: both sides halved until they fit the raster
// limits (below 32768 per side, width squared at most 536,870,911); returns
// the factor (1, 2, 4, ...).
int SubtitleMaskSize(int cropWidth, int cropHeight, int *maskWidth, int *maskHeight);
