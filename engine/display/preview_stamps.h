#pragma once
// The two small pictures the preview label paints: the weight-painting
// brush stamp and the colour-picking loupe.

#include <cstdint>

// Renders the stamp of the current brush type (MP_UI_SetBrushType, 0..9) at
// width x height in the colour (0..255 per channel) and opacity, unless the
// stamp of exactly these values already exists: then nothing is done. Each
// word is alpha << 24 | colour, the alpha min(255, shape value * opacity);
// the shape values lie in 0..32 on the square 129 x 129 stamp the preview
// uses. An unknown brush type leaves a zero-filled stamp. When the stamp
// cannot be allocated there is none afterwards.
void MP_UI_DrawBrushStamp(int width, int height, int red, int green, int blue, float opacity);
// The stamp rendered last (owned by the engine; valid until the next
// MP_UI_DrawBrushStamp or MP_UI_ReleaseBrushStamp), or null; width and
// height may be null.
const uint32_t *MP_UI_GetBrushStamp(int *width, int *height);
// Frees the stamp (engine shutdown).
void MP_UI_ReleaseBrushStamp();

// The loupe: cellsX x cellsY source words (row-major, as read from a shown
// picture) enlarged into cells of (outW / cellsX) x (outH / cellsY) pixels;
// each cell shows its pixel (alpha forced to 0xFF) inside a one-pixel grid
// line, white around the centre cell, 0xFF2E2E2E elsewhere, and the whole
// picture has a white outer frame. Nothing is drawn for a null pointer or a
// cell count that is not positive.
void MP_UI_DrawPixelLoupe(int outW, int outH, int cellsX, int cellsY, const uint32_t *source, uint32_t *destination);
