#pragma once
// Wave distortion ("Wave Distort"): the picture seen through a rippled water
// surface. Two crossed sine waves displace each pixel's source point, the
// sampled colour's luminance displaces a second pair of waves, and a third
// pair brightens the colour (gain 1.001 .. 1.501) by a share the
// "Wellenreflektion" curve gives over the luminance. The waves advance with
// the record's anim_count, at the same speeds on the plain and the masked
// path, so the opacity or a geometry set never moves them.
//
// Rows: 0 "horizontal Frequenz", 1 "vertikal Frequenz" (3 waves across the
// picture at 1), 2 "horizontal Amplitude", 3 "vertikal Amplitude" (a tenth of
// the picture at 1), 4 "Zoom" (1 / (p + 1)), 5 "Wellenreflektion" (curve),
// 6 layer method and opacity, 7 geometry sets. Reads lumr, lumg, lumb and
// anim_count.
//
// Tables: the curve into MP_SplineLUT, the sine into MP_PowerLUT and the
// cosine into MP_SharedFloatTable (65,536 entries over one turn), filled in
// a table pre-pass at every call. A source point off the picture gives
// black. Source and destination may be the same buffer. Returns MP_SUCCESS,
// MP_ZEROPOINTER for a null buffer or record, or MP_OUTOFMEMORY
// (destination untouched, no table filled) when the scratch buffer or the
// geometry tables cannot be had.

struct MP_Params;

int MP_calcPixelWaveDistort(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
