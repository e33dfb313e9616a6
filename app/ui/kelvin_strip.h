#pragma once
// The colour-temperature strip of the loading options dialog. Its colours
// are the engine's (MP_CalcKelvinGains); the engine's MP_UI_DrawKelvinStrip
// takes the strip's place once it exists.

#include <QtCore/QtGlobal>

namespace KelvinStrip {

// Fills height rows of width ARGB32 pixels (row stride in pixels): column j
// has the colour (MP_CalcKelvinGains) of lowest + (highest - lowest) x j /
// width; the marker column min(width - 1, int(width x position)) is drawn
// inverted, the two columns left of it averaged with grey 0.7 and the two
// right of it with grey 0.3; only the columns inside the strip are drawn. Returns lowest + (highest - lowest) x
// position, or -2 without a buffer.
float DrawKelvinStrip(quint32 *pixels, int width, int height, int stride, float lowest, float highest,
                      float position);

}  // namespace KelvinStrip
