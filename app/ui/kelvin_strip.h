#pragma once
// Colour of a temperature and the colour-temperature strip of the loading
// options dialog. These follow the engine's formulas; the engine functions
// MP_CalcKelvinGains and MP_UI_DrawKelvinStrip take their place once they
// exist.

#include <QtCore/QtGlobal>

namespace KelvinStrip {

// Red, green and blue of a temperature as fractions 0..1 (squared channel
// levels); each output may be null. A temperature of 0 gives three zeros.
void CalcKelvinGains(float kelvin, float *red, float *green, float *blue);

// Fills height rows of width ARGB32 pixels (row stride in pixels): column j
// has the colour of lowest + (highest - lowest) x j / width; the marker column
// min(width - 1, int(width x position)) is drawn inverted, the two columns
// left of it averaged with grey 0.7 and the two right of it with grey 0.3; only the
// columns inside the strip are drawn. Returns lowest + (highest - lowest) x
// position, or -2 without a buffer.
float DrawKelvinStrip(quint32 *pixels, int width, int height, int stride, float lowest, float highest,
                      float position);

}  // namespace KelvinStrip
