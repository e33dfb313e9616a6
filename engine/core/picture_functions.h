#pragma once
// Small band-parallel picture functions shared by many kernels and the user
// interface, and the natural cubic spline sampler.
//
// They run their rows on the task pool's group 0 and keep their job context
// in static storage: one call of each at a time.

// Copies width x height RGB48 pixels. Nothing happens for a null pointer or a
// size that is not positive.
void MP_MT_CopyRGB48(const unsigned short *source, unsigned short *destination, int width, int height);

// Spreads each grey value into R, G and B.
void MP_MT_Grey16ToRGB48(const unsigned short *source, unsigned short *destination, int width, int height);

// Fills targetWidth x targetHeight Grey16 pixels (rows targetRowLength apart)
// bilinearly from the source rectangle x0..x1, y0..y1 (source pixels).
void MP_MT_ResampleGrey16Bilinear(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                                  float sourceHeight, float x0, float y0, float x1, float y1,
                                  const unsigned short *source, unsigned short *destination);

// Twirls an RGB48 picture around (centreX * width, centreY * height). With a
// twist of 0.5 the picture is turned rigidly. Without wrap, pixels whose
// source lies outside the picture become black. Source and destination may
// be the same buffer. Returns MP_SUCCESS, MP_OUTOFMEMORY when the working
// copy cannot be had (destination untouched) or MP_ZEROPOINTER.
int MP_TwirlImage(int width, int height, const unsigned short *source, unsigned short *destination, float angle,
                  float twist, float scale, float centreX, float centreY, int wrap);

// The sine table the twirl fills (65,536 entries, entry i = sin(i * 2pi / 65535)).
const float *MP_GetTwirlSineTable();

// Evaluates the natural cubic spline through (xs[k], ys[k]), xs ascending, at
// sampleCount + 1 evenly spaced positions from xStart to xEnd and writes the
// values, raised to 0 when below, to valuesOut. Coincident knots and other
// degenerate input give finite values.
void MP_CalcSplineCurve(float xStart, float xEnd, int sampleCount, float *valuesOut, int pointCount,
                        const float *xs, const float *ys);

// Fits a source of sourceWidth x sourceHeight into the box width x height:
// when the box is positive and no larger than the source in either
// direction, the side that binds keeps the box value and the other follows
// the source's aspect (single-precision quotients, truncated); in every
// other case the target is the source size. Returns whether a box was given
// (width > 0 or height > 0); width and height become the target size.
bool FitSizeIntoBounds(int &width, int &height, int sourceWidth, int sourceHeight);
