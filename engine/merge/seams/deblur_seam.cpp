/*
 * Stands in for the sharpener by passing the RGB48 picture through unchanged, row padding not
 * expected.
 */
#include "engine/merge/seams/deblur_seam.h"

#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/types.h"

int MP_calcDeblurForHDR(int width, int height, unsigned short *source, unsigned short *destination,
                        int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  size_t bytes = 0;
  // Six bytes are three 16-bit channels; when MP_PixelBytes returns false, nothing is copied and
  // the call still reports success.
  if (source != destination && MP_PixelBytes(width, height, 6, &bytes)) std::memmove(destination, source, bytes);
  return MP_SUCCESS;
}
