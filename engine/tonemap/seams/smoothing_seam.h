#pragma once
// Seam for the smoothing and contrast filters that the iterative tone
// mapping runs as detail, aura and finishing stages. The smoothing, contrast
// and lens family replaces this file.
//
// "Local Contrast" runs the real kernel with the stage's buffers (grey plane
// as its mask plane, the map plane as its colour map, the Retinex plane as
// its denoise buffer). The others are least forms: they pass the picture
// through unchanged (source copied to a differing destination) and return
// MP_SUCCESS, or MP_ZEROPOINTER for a null picture.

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
