#pragma once
// Storage transform of the exposure images kept in a project file.
//
// Before a project is compressed, each exposure's RGB48 image (w x h pixels,
// interleaved 16-bit R, G, B) is rearranged into a layout a general-purpose
// compressor shrinks better; the project records the mode under "SaveMode".
// The packed form has the same w * h * 6 bytes. Mode bits:
//   1  byte planes: low bytes of R, G, B, then high bytes of R, G, B, each a
//      plane of w * h bytes (exact);
//   2  row differences: per row and channel, every value after the first
//      holds half the step from its left neighbour (the lowest bit of each
//      restored value follows the row's first value in that channel);
//   4  planar 8 x 8 DCT blocks (coefficients / 64, rounded; lossy);
//   8  as 4, then each plane regrouped by zig-zag frequency across blocks.
// Packing applies the set bits in the order 2, 1, 4, 8, unpacking the
// inverses in the order 8, 4, 1, 2. The project writer uses mode 1, so a
// reopened project (or an undo step) gives back its exposures bit for bit;
// projects written with the lossy modes still read. A project without
// "SaveMode" is read with mode 3.
//
// Saving never touches the working image: the writer packs a copy
// (MP_PackImageCopyForStorage). Every call reports whether it worked; a call
// that cannot get its scratch image leaves its buffer exactly as it was.

#include <cstdint>

// Mode bits and their union.
#define MP_STORAGE_BYTEPLANES 1
#define MP_STORAGE_ROWDIFF 2
#define MP_STORAGE_DCT 4
#define MP_STORAGE_DCT_REGROUPED 8
#define MP_STORAGE_MODEMASK 15
#define MP_STORAGE_PROJECT_MODE 1   // what the project writer uses (exact)
#define MP_STORAGE_LEGACY_MODE 3    // a project without "SaveMode"

// Results of the stored-image check (MP_SUCCESS when it may be unpacked).
#define MP_STORAGE_BADMODE (-20)   // mode bits outside 1, 2, 4, 8
#define MP_STORAGE_BADSIZE (-21)   // byte count is not width * height * 6
#define MP_STORAGE_BADSHAPE (-22)  // width or height not positive, or too large

// Packs the image in place. MP_SUCCESS; MP_OUTOFMEMORY (image untouched)
// when the scratch image cannot be had; MP_ZEROPOINTER for a null image;
// MP_STORAGE_BADMODE / MP_STORAGE_BADSHAPE (image untouched) for a mode or
// size that cannot be packed.
int MP_PackImageForStorage(unsigned short *image, int width, int height, int mode);

// Packs a copy of the image into `packed` (width * height * 6 bytes, not the
// image itself); the image is only read. Results as above; on failure
// `packed` holds nothing usable. Mode 1 is gathered straight into `packed`
// and needs no scratch image.
int MP_PackImageCopyForStorage(const unsigned short *image, int width, int height, int mode,
                               unsigned short *packed);

// Restores the image in place from its packed form. Results as for packing;
// on failure the buffer is unchanged.
int MP_UnpackImageFromStorage(unsigned short *image, int width, int height, int mode);

// The byte-plane layout (mode 1) by ranges, for writers and readers that
// stream a packed image in pieces. Byte k of the layout of an image of
// `pixels` pixels is plane k / pixels (planes 0-2 the low bytes of R, G, B,
// 3-5 the high bytes) at pixel k % pixels.
// Gather writes `count` bytes of the layout, from byte `offset` on, into
// `out`; the image is only read. Scatter puts `count` bytes of the layout,
// from byte `offset` on, into their places in the image: only those bytes
// of the image are written (byte by byte), so ranges that do not overlap may
// be scattered by several threads at once. A range must lie within
// pixels * 6 bytes. Gathering the whole image gives what mode 1 packs;
// scattering all of it restores the image.
void MP_GatherBytePlanes(const unsigned short *image, uint64_t pixels, uint64_t offset, uint64_t count,
                         unsigned char *out);
void MP_ScatterBytePlanes(const unsigned char *bytes, uint64_t offset, uint64_t count, unsigned short *image,
                          uint64_t pixels);

// The check a project reader makes before it unpacks a buffer read from a
// file: the mode holds only the bits 1, 2, 4, 8, the size is usable and the
// decompressed byte count is exactly width * height * 6.
int MP_CheckStoredImage(uint64_t byteCount, int width, int height, int mode);
// A short English text for a result of MP_CheckStoredImage (empty for
// MP_SUCCESS), for the reader's load error.
const char *MP_StoredImageErrorText(int result);

// 8 x 8 DCT of one plane (w * h 16-bit values, rows top first): every
// complete block whose corner lies at a multiple of 8 is transformed from
// `source` into `destination`; values outside complete blocks are not
// written. Nothing happens when h < 8 or w < 8. Source and destination may
// be the same plane.
void MP_ForwardDCT8x8(const unsigned short *source, unsigned short *destination, int width, int height);
void MP_InverseDCT8x8(const unsigned short *source, unsigned short *destination, int width, int height);

// The 64 block positions in zig-zag order (JPEG, ITU-T T.81): entry k is
// row * 8 + column of the k-th coefficient.
const unsigned char *MP_ZigZagOrder();

// Test hook: while on, every scratch image of packing and unpacking counts
// as unavailable.
void MP_StorageSimulateOutOfMemory(int on);
