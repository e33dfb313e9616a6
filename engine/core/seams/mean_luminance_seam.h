#pragma once
// Seam: the image-measurement functions of the post-processing pipeline
// replace this file with their own.

// Mean over all pixels of (wr * R + wg * G + wb * B) / 65535 with the
// engine's current luminance weights, clamped to 0..1; 0 for a null image
// or a size without pixels. Single-threaded, no side effects.
float MP_CalcMeanLuminance(float width, float height, const unsigned short *image);
