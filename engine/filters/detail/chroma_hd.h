#pragma once
// Chroma members of the HD family: the colour denoise kernels of the
// operators "Entrauschen Chrominance (HD)", "(UHD)" and "(U2HD)" and the
// colour sharpen kernel of "Schärfen Chrominance (HD)".
//
// Each colour channel is compared on its own: a candidate of the search
// window receives one weight for R, one for G and one for B, each from the
// differences of that channel alone over the patch, and each channel of the
// pixel becomes the weighted mean of that channel over the window (denoise)
// or is pushed away from it once more (sharpen, t = 2c - e, clamped).
//
// Rows of every kernel: p[0][0] strength ("Schärfe" or "Stärke"), p[1][0]
// "Qualität", row 2 the "Maskierung" curve over the pixel's luminance,
// row 3 the layer method (p[3][0]) and opacity in percent (p[3][1]), row 4
// the geometry. Slider rows read from a file are held to 0..1.
//
// Each kernel: (width, height, source RGB48, destination RGB48, source and
// destination bytes per pixel (not read), record) -> MP_SUCCESS, or
// MP_OUTOFMEMORY with nothing written when the working memory cannot be had;
// MP_ZEROPOINTER for a null buffer or record. Source and destination may be
// the same image: the whole source is in the float3 plane before any
// destination pixel is written.

#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/filters/detail/hd_frame.h"

// One record of the float3 plane: the channels times 1/65535 (single
// precision). Row-major, width x height records without gaps.
struct MP_HDFloat3 {
  float r, g, b;
};
static_assert(sizeof(MP_HDFloat3) == 12, "the float3 plane holds 12 bytes per pixel");

// Float3 plane pass job: rows [firstRow, endRow) of the job block's source
// into its float plane.
void MP_MT_HDFloat3PlaneBand(TaskFuncParams task);

// What a chroma member does with its estimate.
enum MP_HDChromaResult {
  MP_HD_CHROMA_DENOISE = 0,  // the estimate e
  MP_HD_CHROMA_SHARPEN = 1,  // 2c - e, clamped to 0..1
};

struct MP_HDChromaMember {
  MP_HDVariant variant;
  MP_HDChromaResult result;
};

// Rows of a filter tile: 16 T for HD, (64 T) / 6 for UHD, 8 T for U2HD
// (T the thread count, at least 1).
int MP_calcHDChromaTileHeight(MP_HDVariant variant, int threads);

// Tiles of the filter pass: max(1, (int)(height / tile height)).
int MP_calcHDChromaTileCount(MP_HDVariant variant, int height, int threads);

// Whether the kernel reports progress after every tile (HD and UHD from
// quality index 5, U2HD from L = 5) rather than after every fourth.
bool MP_HDChromaReportsEveryTile(MP_HDVariant variant, const MP_HDRadii& radii, float quality);

// End row of band l (1..jobs) of tile k (0..tiles-1); the last band of the
// last tile ends at the height, so the bands cover every row once.
int MP_HDChromaBandEnd(int tile, int band, int tiles, int jobs, int height);

// The whole kernel run of a chroma member.
int MP_runChromaHD(const MP_HDChromaMember& member, int width, int height, const unsigned short* source,
                   unsigned short* destination, MP_Params* params);

int MP_calcPixelDeNoiseHD(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseUHD(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseU2HD(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHDSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
