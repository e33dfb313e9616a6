/*
 * Sorts the engine's screen width into one of three classes and derives panel widths, zoom limits
 * and enlarged pixel sizes from it. The width is asked for again at each call, since nothing is
 * kept here.
 */
#include "kit/screen_scale.h"

#include "engine/engine.h"
#include "kit/numeric_helpers.h"

namespace GUI {

EScreenClass ScreenClassOf(int screenWidth) {
  if (screenWidth >= 3840) return eSC_VERY_LARGE;
  if (screenWidth >= 2560) return eSC_LARGE;
  return eSC_NORMAL;
}

EScreenClass CurrentScreenClass() { return ScreenClassOf(MP_UI_GetScreenWidth()); }

int UnscaledPixels(int pixels) { return pixels; }

int PanelGroupExtraWidth() {
  switch (CurrentScreenClass()) {
    case eSC_VERY_LARGE:
      return 250;
    case eSC_LARGE:
      return 150;
    case eSC_NORMAL:
      break;
  }
  return 80;
}

float ZoomFactorMin() { return 1.0f; }

float ZoomFactorMax() {
  switch (CurrentScreenClass()) {
    case eSC_VERY_LARGE:
      return 20.0f;
    case eSC_LARGE:
      return 15.0f;
    case eSC_NORMAL:
      break;
  }
  return 10.0f;
}

}  // namespace GUI

// The factor weights only the enlargement, so it has no effect on a normal screen. For 100 pixels
// and factor 1.5, a very large screen gives 100 + 25 x 1.5 = 137.5, rounded to 138.
int ScaleToScreen(int pixels, float factor) {
  float k = 0.0f;
  switch (GUI::CurrentScreenClass()) {
    case GUI::eSC_VERY_LARGE:
      k = static_cast<float>(pixels) * 0.25f;
      break;
    case GUI::eSC_LARGE:
      k = static_cast<float>(pixels) / 12.0f;
      break;
    case GUI::eSC_NORMAL:
      break;
  }
  return Helper::RoundToInt(static_cast<float>(pixels) + k * factor);
}
