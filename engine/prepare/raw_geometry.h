#pragma once
// RAW geometry: lens distortion, vertical and horizontal perspective,
// rotation (up to 20 degrees either way), zoom, edge bulges and
// compressions, aspect and shift about a centre, in one bilinear resampling
// pass over an RGB48 picture. Every output pixel is mapped backwards into
// the source; a position outside the source gives black. CPU only.
//
// Rows (slot 0 unless given; fractions, 0.5 meaning no change):
//   0 lens distortion, 1 vertical and 2 horizontal perspective, 3 rotation,
//   4 extra zoom (0 none), 5 aspect, 6 [0..1] shift, 7 [0..1] centre
//   (fractions of width and height), 8 automatic fit (on when its integer
//   part is not 0), 9 [0..3] vertical and horizontal bulge, vertical and
//   horizontal edge compression.
// With the automatic fit on, the smallest zoom at which no border pixel maps
// outside the source is searched first, so the result has no empty border.
//
// The output is built in the engine scratch buffer and copied at the end,
// so the kernel may run in place. MP_OUTOFMEMORY (nothing written) without
// the scratch buffer, MP_ZEROPOINTER for a null picture or record, else
// MP_SUCCESS. Progress is reported after each pass through the dispatcher's
// progress triple.

struct MP_Params;

int MP_calcPixelRAWGeometry(int width, int height, unsigned short *source, unsigned short *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// The zoom the automatic fit chooses for a picture of this size with the
// record's rows (whatever row 8 holds); 5.01 when no tested zoom fits.
float MP_RAWGeometryFitZoom(int width, int height, const MP_Params *params);

// Where the output pixel (x, y) samples the source at zoom `zoom`; false
// when that lies outside the source (the pixel is then black).
bool MP_RAWGeometryMap(int width, int height, const MP_Params *params, float zoom, int x, int y, float *sourceX,
                       float *sourceY);
