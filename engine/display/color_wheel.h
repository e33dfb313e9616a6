#pragma once
// The two colour pickers the engine draws and inverts: the colour wheel
// (finishing assistants, position picker colour targets, the luminance-weight
// preview of the options; the 80 x 80 start-up picture) and the style colour
// field of the interface-style window. The wheel pictures themselves are
// drawn by MP_UI_DrawColorWheel and MP_UI_DrawColorWheelLuminance
// (engine/display/diagrams.h).
//
// Wheel coordinates: x, y in 0..1 over the square, y downwards; the wheel is
// the disc of radius 0.5 around the centre, white at the centre, black at the
// rim and outside, hue 0 (red) straight up from the centre, growing
// clockwise; value 1 - rho falls as saturation rho rises.

#include <cstdint>

// The wheel colour at (x, y), channels 0..1; null outputs are skipped.
void MP_UI_ColorWheelToRGB(float x, float y, float *r, float *g, float *b);

// The wheel position whose colour is nearest to (r, g, b) (sum of squared
// differences): a coarse search over every fourth 1/256 step, then every
// 1/256 step within four of the coarse best; the first of equal candidates
// wins. Non-finite components count as 0; null outputs are skipped.
void MP_UI_FindColorWheelPosition(float r, float g, float b, float *x, float *y);

// Style colour field: six muted hue segments across, fading to grey 0.4 down
// the height; `boost` multiplies the colours by 1.9 (light style). A 7 x 7
// marker (ring 0.1, inside 0.9) at (trunc(width * markerX),
// trunc(height * markerY)). Returns the field colour under the marker as
// 0xRRGGBB (taken before the marker is drawn), or 0x5F5F5F when the marker
// lies outside the field or the destination is null (nothing drawn then).
unsigned int MP_UI_DrawStyleColorField(uint32_t *destination, int width, int height, int stride, float markerX,
                                       float markerY, int boost);

// The field position (k / width, i / height) whose colour is nearest to
// 0xRRGGBB (channels divided by 256; sum of absolute differences, starting
// from 100 at (0.5, 0.5), strictly smaller wins). Nothing is written when an
// output is null or the field is empty.
void MP_UI_FindStyleColorPosition(int width, int height, unsigned int color, int boost, float *x, float *y);
