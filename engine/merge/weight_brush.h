#pragma once
// Brushes on the signed manual weight maps of the exposures (one value per
// pixel, rows without gaps, -32767..32767, 0 neutral).
//
// Brush types (MP_UI_SetBrushType): 0 circle, 1 soft square, 2 hard square,
// 3 diamond, 4 wide bar, 5 tall bar, 6 triangle with its apex up, 7 triangle
// with its apex down, 8 thin wide bar, 9 thin tall bar; any other value does
// nothing. Every shape lies inside the square of rows y - r..y + r and columns
// x - r..x + r around the truncated centre (x, y), r the truncated radius;
// only the part of it inside the picture is read or changed.
//
// The shapes whose falloff divides by the radius (1, 4, 5, 8, 9) divide by at
// least 1: a radius below 1 touches the centre pixel only, at full strength.
// A null map, a brush entirely outside the picture, or a position or radius
// that is not a finite number leave the map unchanged.

// Adds falloff x amount x 32767 to the pixels of the shape, clamped to
// -32767..32767. The amount is clamped to -1..1; NaN counts as -1. Reads the
// brush-type setting once.
void MP_PaintWeightmapBrush(int width, int height, float x, float y, short *map, float radius, float amount);

// The same with the shape given instead of read from the setting (the
// deghosting paints with the circle without touching the user's setting).
void MP_PaintWeightmapBrushShape(int brushType, int width, int height, float x, float y, short *map, float radius,
                                 float amount);

// Sets the pixels of the shape to 0.
void MP_FlattenWeightmapBrush(int width, int height, float x, float y, short *map, float radius);

// Blends the pixels of the shape towards a copy of the map blurred with
// radius 35 around the brush (columns wrap around the picture's sides in
// paint-panorama mode). Missing work memory: nothing happens.
void MP_SmoothWeightmapBrush(int width, int height, float x, float y, short *map, float radius);
// Soften dabs at count positions (x, y pairs) in order, as many calls of
// MP_SmoothWeightmapBrush would make them, with one work memory for all.
void MP_SmoothWeightmapStroke(int width, int height, const float *positions, int count, short *map, float radius);
