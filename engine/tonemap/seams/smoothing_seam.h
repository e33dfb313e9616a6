#pragma once
// Seam for the smoothing and contrast filters that the iterative tone
// mapping runs as detail, aura and finishing stages. The smoothing, contrast
// and lens family replaces this file.
//
// "Local Contrast", "Weicher Kontrast" and "Weiche Details" run the real
// kernels with the stage's buffers (the grey plane as mask or luminance
// plane, the map plane as colour map, the Retinex plane as denoise buffer or
// blur temporary); the soft ones work on the destination, which first
// receives a differing source. "Aura" runs the aura kernel with the map
// plane as the blurred picture and the Retinex plane as the blur's
// temporary; MP_ZEROPOINTER for a null picture.

struct MP_Params;

// "Aura" with `passes` blur passes and the caller's two RGB48 planes.
int MP_calcGaussAuraBuffered(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                             unsigned short* mapPlane, unsigned short* retinexPlane);
// "Local Contrast", with the kernel widths already in the record.
int MP_calcLocalContrastBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                 unsigned short* greyPlane, unsigned short* mapPlane, unsigned short* retinexPlane);
// "Weicher Kontrast".
int MP_calcSoftContrastBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                unsigned short* greyPlane, unsigned short* mapPlane, unsigned short* retinexPlane);
// "Weiche Details".
int MP_calcSoftDetailBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                              unsigned short* greyPlane, unsigned short* mapPlane, unsigned short* retinexPlane);
