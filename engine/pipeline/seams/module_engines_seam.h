#pragma once
// Seam: what the processing run's focus-peaking stage needs of the display
// renderer's focus peaking, until that lands and replaces this
// file. The name and argument list are its own; the behaviour here is the
// least form, a plain gradient test.

// Marks the sharp areas of the RGB48 image with the colour (r, g, b; 0..255):
// a pixel whose luminance gradient (largest absolute difference to its right
// and lower neighbours, 16-bit scale) reaches the threshold takes the colour.
void MP_CalcFocusPeaking(int width, int height, unsigned short *image, int r, int g, int b, int threshold);
