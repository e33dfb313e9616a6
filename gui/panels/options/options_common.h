#pragma once
// Small helpers that the pages of the options dialog share.

#include <QtCore/QString>

namespace OptionsPages {

// A tooltip as every page shows it: "<H4><p>" + text + "</p></H4><p></p>".
QString ToolTip(const QString &text);
// The screen is at least 3840 pixels wide.
bool WideScreen();
// Width of the pages' sliders: 250 + w / 3 with w = 80, 150 or 250 by screen class.
int SliderWidth();
// The three weights divided by their sum; equal thirds when the sum is not
// above 0 (a set of zeros would turn every luminance into 0).
void NormalisedWeights(float r, float g, float b, float *outR, float *outG, float *outB);

// The keys of the twelve external editors' paths and names, the same in the
// options file and in path files.
extern const char *const kEditorKeys[12];
extern const char *const kEditorNameKeys[12];

}  // namespace OptionsPages
