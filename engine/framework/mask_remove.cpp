/*
 * Hands the picture on unchanged and then releases the engine's buffers; a null source or
 * destination returns first, so nothing is copied or released then.
 */
#include "engine/framework/mask_remove.h"

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"

int MP_calcPixelMaskRemove(int width, int height, unsigned short *source, unsigned short *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *) {
  if (!source || !destination) return MP_ZEROPOINTER;
  MP_CopyKernelIdentity(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel);
  MP_ReleaseBuffers(1);
  return MP_SUCCESS;
}
