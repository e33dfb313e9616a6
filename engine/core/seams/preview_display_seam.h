#pragma once
// Seam for the image preview and display rendering: what the engine core
// needs of it until that subsystem lands and replaces this file.

// Colour of the colour wheel at (x, y), both 0..1: hue from the angle
// around the centre in 60-degree sectors, saturation from the distance,
// value 1 - distance; black outside the unit circle. Results 0..1.
void MP_UI_ColorWheelToRGB(float x, float y, float *r, float *g, float *b);
