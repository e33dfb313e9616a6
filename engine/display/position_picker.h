#pragma once
// The position picker's small square view (finishing assistants): a point,
// a line, a triangle, a six-point tone curve or a colour target, composed in
// an RGB48 work buffer (the engine scratch buffer) and converted to ARGB32.
// Runs on the GUI thread; one user of the scratch buffer at a time.
//
// Point record: twelve floats, six points x0, y0, ..., x5, y5 in 0..1. For
// markers and lines a point lies at (W x, H y), y downwards; for the tone
// curve at (W x, H - H y), y upwards, and the spline takes the first and last
// x as -0.01 and 1.01. A colour target reads points[2..4] as red, green, blue.
//
// Greys in 16-bit channel values: line 52000, marker ring 0x3FFF, marker face
// 0xFFFF, grid edge 0xBFFF. Marker size: MP_UI_GetPickerMarkerSize().

#include <cstdint>

// Curve kinds 0..7 (4..7 as 0..3 with a squared ramp): the tint of the
// gradient strip (255, 255, 255 / 255, 96, 64 / 96, 255, 96 / 96, 96, 255)
// and of the curve (neutral / green and blue halved / red and blue halved /
// red and green halved).
//
// Draws, in this order, with every flag an int switch: fill (the fill
// colour, 16-bit channels), show image (the source, RGB48 of sourceWidth x
// sourceHeight, scaled over the view), marker (grid of quarters, then by
// marker style 0 crosshair and marker, 1 a star, 2 the fractal picture
// behind crosshair and marker, 3 a thick line across at the point's row),
// line (a thick line through points 0 and 1, markers at both), triangle
// (points 0-1-2), curve (the picture at half brightness through the tone
// curve, the gradient strip in the bottom 12 rows, the diagonal with
// `diagonal`, the spline curve) and colour target (the colour wheel with
// diamonds of the target colour in the corners, crosshair and marker).
// 0, or -2 when the destination or the point record is null, a size is not
// positive or the scratch buffer cannot be had (destination untouched).
int MP_UI_DrawPositionPickerImage(int sourceWidth, int sourceHeight, const unsigned short *source, int width,
                                  int height, uint32_t *destination, const float *points, int fillRed, int fillGreen,
                                  int fillBlue, int fill, int showImage, int marker, int line, int triangle,
                                  int curve, int colorTarget, int markerStyle, int curveKind, int diagonal);

// Primitives on an RGB48 buffer of W x H pixels (rows of W pixels unless a
// stride is given). They draw only inside the buffer and return 0, or -2 for
// a null buffer.
//
// Points k = 0 .. trunc(L) - 1 of the line, L = its length (1 when not above
// 0), at (trunc(x0 + (k + 0.5) dx / L), trunc(y0 + (k + 0.5) dy / L)).
int MP_UI_DrawLine48(unsigned short *buffer, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue);
// The 3 x 3 block around each point of the line.
int MP_UI_DrawThickLine48(unsigned short *buffer, int width, int height, float x0, float y0, float x1, float y1,
                          int red, int green, int blue);
// Each channel at each point becomes trunc(channel * (1 - a) + colour * a).
int MP_UI_DrawBlendLine48(unsigned short *buffer, int width, int height, float x0, float y0, float x1, float y1,
                          int red, int green, int blue, float opacity);
// The square (x +- size) x (y +- size) without its corner pixels, with x held
// to 1..W - 2 and y to 1..H - 2: ring 0x3FFF, inside 0xFFFF.
int MP_UI_DrawPointMarker48(int x, int y, int width, int height, int stride, int size, unsigned short *buffer);
// The same square mixed in: (o * marker + (256 - o) * channel) >> 8 with
// o = trunc(opacity * 256).
int MP_UI_DrawPointMarkerBlend48(int x, int y, int width, int height, int stride, int size, unsigned short *buffer,
                                 float opacity);
// For i = 0..n a dotted row trunc(H - 1 - i (H - 1) / n) (every second pixel
// from column 0) and a dotted column trunc(i (W - 1) / n) (every second row
// from row 0); dots on the outer rows and columns become 0xBFFF, inner dots
// trunc(channel * 0.5 + 24575.625).
int MP_UI_DrawGrid48(unsigned short *buffer, int width, int height, int stride, int n);
// Grid of fifths, the spline through the six points sampled three times per
// column (unclamped: grey 52000 inside 0..1, bluish below, reddish above,
// tinted by the kind), three pixels thick, and half-blended markers at the
// six points. 0, or -2 for a null buffer or point record.
int MP_UI_DrawSplineCurve48(unsigned short *buffer, int width, int height, int stride, const float *points, int kind);
