#pragma once
// Seam for the gradient-domain tone-mapping operator's buffered form, which
// the iterative tone mapping runs as its main stage. The tone-mapping
// operators' own file replaces this one (remove it when the real function
// lands: the two definitions cannot link together).

struct MP_Params;

// "Tonemapping Fattal" with the caller's Grey16 luminance plane and RGB48
// colour-map plane. This least form checks the planes (MP_OUTOFMEMORY when
// one is missing, nothing written) and passes the picture through unchanged
// (source copied to a differing destination); it reports no progress.
int MP_calcTMfattalBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                            unsigned short* greyPlane, unsigned short* mapPlane);
