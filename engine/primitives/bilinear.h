#pragma once
// Bilinear sampling of interleaved three-channel images at non-integer
// positions, in 14-bit fixed point (16384 = 1.0).
//
// Pixel (i, j) sits at x = i, y = j; there is no half-pixel offset. The
// 16-bit members read RGB48 images, the 8-bit members 24-bit images (three
// bytes per pixel). Clamped members keep the integer part inside the image;
// wrapped members continue the image past every edge (tiling). Float outputs
// are the 16-bit result times the single-precision value of 1/65535; 8-bit
// members return their results in 16-bit units (255 gives 65280).
//
// The zoom members take their weights from the engine's zoom weight table
// (MP_UI_CalcZoomTable) instead of the coordinate's fraction.

// Three 16-bit channels, the record filled by MP_getBilinearPixel16Zoom.
struct MP_Pixel16 {
  unsigned short c1;
  unsigned short c2;
  unsigned short c3;
};

// Accumulator of MP_getBilinearPixel8WrapBytes (bilinear_taps.h): channels 1..3 of the first
// image, then channels 1 and 3 of the second, in 16-bit units.
struct MP_WrapBytesSum {
  int a1;
  int a2;
  int a3;
  int b1;
  int b3;
};

// Unsigned-clamp members (display rendering: the zoomed compare view's
// fetches): an index that is negative or not below the size becomes the last
// column (row). Their callers pass coordinates of 0 or more, for which a
// neighbour past the last column or row reads the last one.
void MP_getNearestPixel16IntUClamp(float x, float y, int w, int h, const unsigned short *image, int *c1,
                                   int *c2, int *c3);
void MP_getBilinearPixel16IntUClamp(float x, float y, int w, int h, const unsigned short *image, int *c1,
                                    int *c2, int *c3);

// Zoom-table members and row samplers (alignment rotation, zoom and detail).
void MP_getBilinearPixel16Zoom(float x, float y, int w, int h, const unsigned short *image, MP_Pixel16 *out);
// Writes w target pixels: target pixel i samples x0 + i * dx at row position y.
void MP_getBilinearRow16Zoom(float x0, float dx, float y, int w, int h, const unsigned short *image,
                             unsigned short *target);
// The same, but a pixel whose column lies outside the source keeps its value.
void MP_getBilinearRow16ZoomInside(float x0, float dx, float y, int w, int h, const unsigned short *image,
                                   unsigned short *target);
// Column table of w entries of four ints: left column * 3, right column * 3,
// zoom weight, inside flag (for an outside column only the flag is written).
void MP_calcBilinearRowTable(float x0, float dx, int w, int *table);
// Row samplers driven by a column table; x0 and dx are not used.
void MP_getBilinearRow16ZoomTable(float x0, float dx, float y, int w, int h, const unsigned short *image,
                                  unsigned short *target, const int *table);
void MP_getBilinearRow16ZoomTableInside(float x0, float dx, float y, int w, int h, const unsigned short *image,
                                        unsigned short *target, const int *table);

// Clamped members with fraction weights.
float *MP_getBilinearPixel16(float *out, float x, float y, int w, int h, const unsigned short *image);
float MP_getBilinearPixel16R(float x, float y, int w, int h, const unsigned short *image);
float MP_getBilinearPixel16G(float x, float y, int w, int h, const unsigned short *image);
float MP_getBilinearPixel16B(float x, float y, int w, int h, const unsigned short *image);
float *MP_getBilinearPixel8(float *out, float x, float y, int w, int h, const unsigned char *image);
float *MP_getBilinearPixel8RG(float *out, float x, float y, int w, int h, const unsigned char *image);
void MP_getBilinearPixel16Int(float x, float y, int w, int h, const unsigned short *image, int *c1, int *c2,
                              int *c3);
// Adds the three channels to the caller's totals.
void MP_getBilinearPixel16IntAdd(float x, float y, int w, int h, const unsigned short *image, int *c1, int *c2,
                                 int *c3);
// Adds the bilinear colour at (x, y) to the caller's totals: integer parts
// truncated and held to the picture (the right and lower neighbours too),
// fractions as 14-bit weights, rows combined first. A position outside the
// picture is first held to its edge, so it fetches the edge pixel.
void MP_getBilinearPixel16IntB(float x, float y, int w, int h, const unsigned short *image, int *c1, int *c2,
                               int *c3);
void MP_getBilinearPixel16Short(float x, float y, int w, int h, const unsigned short *image, unsigned short *c1,
                                unsigned short *c2, unsigned short *c3);
void MP_getBilinearPixel16RG(float x, float y, int w, int h, const unsigned short *image, unsigned short *c1,
                             unsigned short *c2);
int MP_getBilinearPixel8GInt(float x, float y, int w, int h, const unsigned char *image);
int MP_getBilinearPixel16GInt(float x, float y, int w, int h, const unsigned short *image);
// The grey-texture fetch of the texture views: the middle channel, as
// MP_getBilinearPixel16GInt (the name the texture code calls it by).
int MP_getBilinearPixel16RInt(float x, float y, int w, int h, const unsigned short *image);

// Wrapped members. Coordinates of any size are reduced into the image; a
// non-finite coordinate reads pixel 0. An image without pixels gives 0.
float *MP_getBilinearPixel8Wrap(float *out, float x, float y, int w, int h, const unsigned char *image);
// MP_getBilinearPixel8WrapBytes, which fetches two 24-bit images of one size
// at once and adds to the accumulator, is inline in bilinear_taps.h (the
// painter's textures call it up to 21 times a pixel).
float *MP_getBilinearPixel16Wrap(float *out, float x, float y, int w, int h, const unsigned short *image);
void MP_getBilinearPixel16WrapInt(float x, float y, int w, int h, const unsigned short *image, int *c1, int *c2,
                                  int *c3);
float MP_getBilinearPixel8WrapG(float x, float y, int w, int h, const unsigned char *image);
int MP_getBilinearPixel8WrapGInt(float x, float y, int w, int h, const unsigned char *image);
float MP_getBilinearPixel16WrapG(float x, float y, int w, int h, const unsigned short *image);
