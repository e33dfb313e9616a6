#pragma once
// The panorama viewer's frame: the result, taken as a 360 x 180 degree
// equirectangular panorama (longitude across the width, one full turn;
// latitude down the height, north pole at the top), seen through a virtual
// camera turned by yaw and pitch and zoomed by `zoom`.
//
// Camera for view row r and column k: a = -1/zoom + (2/zoom) * k / width,
// b = -0.5/zoom + (1/zoom) * r / height (the view spans twice as much across
// as down), focal distance 0.7, no roll:
//   X = sin(yaw) sin(pitch) b + cos(yaw) a - 0.7 sin(yaw) cos(pitch)
//   Y = sin(yaw) a - cos(yaw) sin(pitch) b + 0.7 cos(yaw) cos(pitch)
//   Z = -cos(pitch) b - 0.7 sin(pitch)
// Source position x = (0.5 - atan2(Y, X) / 2pi) * sourceW,
// y = (0.5 - asin(Z / |(X, Y, Z)|) / pi) * sourceH. At yaw 0, pitch 0 the view
// centre shows (0.25 sourceW, 0.5 sourceH); a positive pitch looks down.
//
// The projection is exact at the corners of T x T tiles (T = 16 for views
// narrower than 1600 pixels, else 32) and interpolated inside a tile, except
// where a tile straddles the panorama's left/right seam or comes within 5 %
// of a pole: there every pixel is projected and sampled with wrapping.

#include <cstdint>

#include "engine/core/taskpool.h"

// The tile size for a view `viewW` pixels wide.
int MP_PanoramaTileSize(int viewW);

// End row of band k (1..n) of a view `height` rows high: the band rule of the
// display renderers with every end but the last rounded down to a multiple of
// 32 rows (so tiles never cross a band); the last band ends at `height`.
int MP_PanoramaBandEnd(int k, int n, int height);

// Draws the frame into `view` (ARGB32, viewW x viewH, `viewStride` words a
// row) from `source` (RGB48, sourceW x sourceH). Every pixel of the view is
// written, the columns between viewW and the stride are not; the top byte of
// a view pixel carries no meaning (the viewer shows the view as opaque RGB).
// Draws nothing for null buffers, a view or source size below 1, a stride
// below viewW or a zoom that is not a positive number. Runs its bands on the
// worker pool (task group 0) and waits for them; call it from the GUI thread.
void MP_UI_DrawPanoramaView(float yaw, float pitch, float zoom, int viewW, int viewH, int viewStride, int sourceW,
                            int sourceH, const unsigned short *source, uint32_t *view);

// The call's own record, handed to each band as its context.
struct MP_PanoramaViewJob {
  float sinYaw, cosYaw, sinPitch, cosPitch, zoom;
  int viewW, viewH, viewStride, sourceW, sourceH, tile;
  const unsigned short *source;
  uint32_t *view;
};

// The row-band worker: draws the tile rows from firstRow (a multiple of the
// tile size) up to endRow of the job in `params.context`.
void MP_UI_DrawPanoramaViewBand(TaskFuncParams params);
