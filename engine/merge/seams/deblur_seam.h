#pragma once
// Seam for the detail, denoise and sharpening filters: the deblurring
// sharpener that the HDR merge runs on its result. That family replaces this
// file with its full filter.

struct MP_Params;

// Estimates a blur kernel and sharpens the RGB48 picture by deblurring with
// rows 0..7 of the record. This least form copies source to destination when
// they differ and changes nothing else. MP_ZEROPOINTER for a null picture or
// record, else MP_SUCCESS.
int MP_calcDeblurForHDR(int width, int height, unsigned short *source, unsigned short *destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params);
