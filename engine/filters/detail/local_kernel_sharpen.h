#pragma once
// Local camera-shake reduction, the kernel of the operator "_Verwacklungen
// reduzieren (Lokal)": instead of one blur kernel for the picture it
// estimates a small kernel for every 2 x 2 block from patch similarity (per
// colour channel, each neighbour within the local radius weighted by how
// closely the patch around it matches the patch around the block) and pushes
// each channel away from the weighted mean of its neighbours with the
// deconvolution factor; the result is blended into an unchanged copy of the
// source by the layer method, opacity and geometry.
//
// Cost: the window's (2t + 1)^2 offsets a pixel. The 3 x 3 patches of t = 1
// are summed directly in float; larger patches from running integer sums
// (exact), so a patch costs a few operations whatever its size. Work goes in
// chunks of at most 128 x 192 pixels, each passing every offset over its sums.
//
// Rows: p[0][0] "Verwacklung" (local radius t = trunc(min(127, p 15 psf +
// 1.05)), at most 16), p[1][0] "Stärke", p[2][0] "Artefakte" (damping),
// p[3][0] "Rauschreduktion" (noise weight), row 4 layer method and opacity in
// percent, row 5 geometry.
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (handed
// to the colour map), record) -> MP_SUCCESS; MP_OUTOFMEMORY for a null
// source or destination (the kernel's own answer when it is called
// directly), for a missing scratch buffer (10 bytes per pixel), chunk
// workspace (about 0.6 MB a job, four jobs a thread) or geometry tables, with
// the destination untouched; MP_ZEROPOINTER for a null record.
// Source and destination may be the same image: the weights and neighbours
// are read from the copy of the source.

#include "engine/core/params.h"

int MP_calcPixelLocalKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The local radius e of the rows: min(127, p[0][0] 15 psf + 1.05), and the
// radius t the kernel uses: e truncated, at most 16.
float MP_localDeblurRadius(const MP_Params* params);
int MP_localDeblurWindow(float radius);

// Band count factor c of the tiling: (2k + 1)^2 / 9 for the first k = 1..9
// with radius <= k + 0.1, else 441 / 9.
float MP_localDeblurBandFactor(float radius);
