#pragma once
// Screen classes and the enlargement of fixed pixel sizes on large screens.
// The screen width is the one the engine received at start-up; the classes
// are always tested in the order very large (>= 3840), large (>= 2560), normal.

namespace GUI {

enum EScreenClass { eSC_NORMAL = 0, eSC_LARGE = 1, eSC_VERY_LARGE = 2 };

// Screen class of a width, and of the engine's screen width.
EScreenClass ScreenClassOf(int screenWidth);
EScreenClass CurrentScreenClass();

// Pixels unchanged on every screen class (layout spacings that must not grow).
int UnscaledPixels(int pixels);

// What a group of the post-processing panel grows by beyond its 254 pixels:
// 250 (very large), 150 (large) or 80 (normal).
int PanelGroupExtraWidth();

// Smallest and largest zoom factor of the module windows' image views.
float ZoomFactorMin();
float ZoomFactorMax();

}  // namespace GUI

// pixels + k x factor with k = pixels / 4 (very large), pixels / 12 (large) or
// 0 (normal), rounded half away from zero.
int ScaleToScreen(int pixels, float factor = 1.0f);
