// Seam: the gradient-domain operator's file replaces this one.
#include "engine/tonemap/seams/fattal_seam.h"

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"

int MP_calcTMfattalBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params*,
                            unsigned short* greyPlane, unsigned short* mapPlane) {
  // The planes are tested before the picture, so a call lacking both reports MP_OUTOFMEMORY.
  // Neither plane is read after this test.
  if (!greyPlane || !mapPlane) return MP_OUTOFMEMORY;
  if (!source || !destination) return MP_ZEROPOINTER;
  // The copy's own result is not looked at; success is reported regardless.
  MP_CopyKernelIdentity(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel);
  return MP_SUCCESS;
}
