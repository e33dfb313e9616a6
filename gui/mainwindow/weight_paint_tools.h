#pragma once
// The brush values of the weight painter's sliders.

// Size factor for a brush-size slider fraction 0..1: 0.04 .. 4.0.
float PaintBrushSizeFactor(float fraction);
// Opacity for an opacity slider fraction 0..1: 0.1 .. 2.0.
float PaintBrushOpacity(float fraction);
