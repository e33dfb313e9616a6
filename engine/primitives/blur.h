#pragma once
// Separable box blurs: one horizontal and one vertical running-sum pass per
// iteration, repeated so that several passes approach a Gaussian.
//
// Layouts: signed 16-bit plane, unsigned 16-bit plane (Grey16), RGB48, float
// plane, float RGB (three floats per pixel); rows top first without gaps.
// Edges are repeated unless the member wraps (then the left edge continues at
// the right one and the top at the bottom). The radius of every pass is cut
// to width - 1.
//
// Results: MP_SUCCESS, MP_OUTOFMEMORY (a working buffer could not be had, or
// a Temp member got no temporary; the destination is then untouched),
// MP_ZEROPOINTER (null image), or MP_BLUR_BADSIZE (RGB48 members given a
// width or height that is not positive).
//
// Apart from the RGB48 pair and the one-direction passes, every pass reads
// the source and writes the destination; callers pass one buffer as both.
// Multi-threaded members (MP_MT_...) run on the task pool; all members share
// one job context, so one runs at a time.

struct MP_Params;

#define MP_BLUR_BADSIZE (-99)

// Signed 16-bit plane. Kernel-style: radius p[0][0], passes p[1][0], each
// pass trunc(p[0][0] / p[1][0]).
int MP_BlurShortBuffer(int width, int height, void *source, void *destination, int sourceBytesPerPixel,
                       int destinationBytesPerPixel, MP_Params *params);
int MP_BlurShortBufferWrap(int width, int height, void *source, void *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
int MP_MT_BlurShortBuffer(int radius, int passes, int width, int height, void *source, void *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel);
int MP_MT_BlurShortBufferTemp(int radius, int passes, int width, int height, void *source, void *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, void *temporary);
// The same passes with the box mean rounded to the nearest integer instead
// of the 16-bit reciprocal (which floors and so darkens small negative
// values): for noise planes whose mean must stay near 0. Clamped edges on
// the task pool, or wrapped on the caller's thread with the kernel-style
// radius and passes of p[0][0] and p[1][0].
int MP_MT_BlurShortBufferRounded(int radius, int passes, int width, int height, void *source, void *destination);
int MP_BlurShortBufferWrapRounded(int width, int height, void *source, void *destination, MP_Params *params);

// Grey16 plane whose samples stay within 0..32767 (summed as signed 16-bit
// values), on the caller's thread: per-pass half width trunc(p[0][0] /
// p[1][0]) (limited to width - 1), trunc(p[1][0]) passes, each horizontal
// then vertical, columns and rows wrapping around the edges; nothing is
// written for a half width of 0.
int MP_BlurGrey16Wrap(int width, int height, void *source, void *destination, int sourceBytesPerPixel,
                      int destinationBytesPerPixel, MP_Params *params);

// Unsigned 16-bit plane.
// Wrapped, kernel-style; the radius is spent in steps of (R + 1) / P.
int MP_BlurGrey16WrapSteps(int width, int height, void *source, void *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params);
// The radius is spent in steps of (R + P - 1) / P (R = 10, P = 3: 4, 4, 2).
int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height, void *source,
                                            void *destination, int sourceBytesPerPixel,
                                            int destinationBytesPerPixel);
int MP_MT_BlurUnsignedShortBufferKernelSizeTemp(int radius, int passes, int width, int height, void *source,
                                                void *destination, int sourceBytesPerPixel,
                                                int destinationBytesPerPixel, void *temporary);
// Alternates the image and the engine scratch buffer; each job runs every pass.
int MP_MT_BlurUnsignedShortBufferPingPong(int radius, int passes, int width, int height, void *source,
                                          void *destination, int sourceBytesPerPixel,
                                          int destinationBytesPerPixel);

// RGB48. The first pass reads the source, later passes the destination; a
// per-pass radius below 1 copies the source into the destination.
int MP_MT_BlurRGB48Buffer(int radius, int passes, int width, int height, void *source, void *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel);
int MP_MT_BlurRGB48BufferTemp(int radius, int passes, int width, int height, void *source, void *destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, void *temporary);
int MP_MT_BlurRGB48Horizontal(int radius, int width, int height, void *source, void *destination);
int MP_MT_BlurRGB48Vertical(int radius, int width, int height, void *source, void *destination);
// Blurs the first and third component of every pixel; the second component
// of the destination is not written.
int MP_MT_BlurRGB48OuterChannels(int radius, int passes, int width, int height, void *source, void *destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel);

// Float plane (negative results become 0) and float RGB.
int MP_BlurFloatPlane(int radius, int passes, int width, int height, void *source, void *destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel);
int MP_MT_BlurFloatBuffer(int radius, int passes, int width, int height, void *source, void *destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel);
