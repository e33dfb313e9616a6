#pragma once
// Stand-in for the operator masks' protect-mask kernels and mask blend,
// until the neural-network filters and operator masks supply their own and
// replace this file. Names, argument lists, rows and the way a mask
// is combined and shown are theirs; how each mask is computed here (colour
// distances, a 3 x 3 detail measure, distances to a line or a centre) is a
// plain stand-in.
//
// Every mask kernel (width, height, image, image, 6, 6, record):
// - computes its own mask into the engine's second Grey16 buffer
//   (MP_UI_GetGrey16Buffer2), inverted when its invert row is at least 0.5;
// - the two preset kernels first pull the mask towards 65535 by their
//   coverage row c (m * c + (1 - c) * 65535 when c < 1);
// - sets every pixel of the engine's first Grey16 buffer (the operator mask)
//   to the smaller of its value and the new mask;
// - when its show row is at least 3/16384, moves every channel of the image
//   towards the operator mask's value by the show fraction;
// - returns MP_ZEROPOINTER when either Grey16 buffer (or the image or the
//   record) is missing, else MP_SUCCESS.
// The engine buffers must hold at least width x height pixels.
//
// Rows (the layer and geometry rows that follow are not read):
//   ProtectSkin, Grass:  0 strength, 1 softening, 2 invert, 3 show
//   Sky:                 0 strength, 1 softening, 2 invert, 3 show, 4 horizon (x, y)
//   Detail:              0 details, 1 softening, 2 luminance offset, 3 invert, 4 show
//   PresetDetail:        as Detail, 5 coverage
//   Saturation:          0 saturation, 1 softening, 2 luminance offset, 3 invert, 4 show
//   Gradation:           0 softening, 1 luminance offset, 2 invert, 3 show, 4 curve
//   Gradient:            0 extent, 1 invert, 2 show, 3 line (x1, y1, x2, y2)
//   Vignette:            0 radius, 1 invert, 2 show, 3 position (x, y)
//   ExpVignette:         0 radius, 1 form, 2 invert, 3 show, 4 position
//   PresetExpVignette:   as ExpVignette, 5 coverage

struct MP_Params;

int MP_calcPixelMaskProtectSkin(int width, int height, unsigned short *source, unsigned short *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskSky(int width, int height, unsigned short *source, unsigned short *destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskGrass(int width, int height, unsigned short *source, unsigned short *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskDetail(int width, int height, unsigned short *source, unsigned short *destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPresetMaskDetail(int width, int height, unsigned short *source, unsigned short *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskSaturation(int width, int height, unsigned short *source, unsigned short *destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskGradation(int width, int height, unsigned short *source, unsigned short *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskGradient(int width, int height, unsigned short *source, unsigned short *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskVignette(int width, int height, unsigned short *source, unsigned short *destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPixelMaskExpVignette(int width, int height, unsigned short *source, unsigned short *destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
int MP_calcPresetMaskExpVignette(int width, int height, unsigned short *source, unsigned short *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);

// Every channel of `result` becomes (m * result + (16384 - m) * unadjusted)
// >> 14, m being the 16-bit mask in 14-bit fixed point, in row bands on the
// task pool. The full mask 65535 maps to m = 16384, so that it gives the
// result back exactly, and 0 to m = 0. Nothing when a pointer is null or the
// size has no pixels.
void MP_blendMaskPlane(int width, int height, const unsigned short *unadjusted, unsigned short *result,
                       const unsigned short *mask);
