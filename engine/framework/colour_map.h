#pragma once
// Colour-map pre-pass of the per-pixel luminance option.
//
// With the option on (MP_UI_GetLuminanceAutoPerPixel above 0) many kernels
// weigh each pixel's luminance with that pixel's own colour proportions.
// MP_TMcalcColmap builds them as a colour map: an image of the picture's size
// whose three 16-bit values per pixel are the pixel's normalised colour
// proportions (summing to about 32767, 1.15 fixed point), optionally smoothed
// by box-blur passes and optionally kept sharp where the picture has detail.
//
// Option flags:
//   0x1                            option on
//   0x10, 0x20, 0x40, 0x80         blur passes 1..4 (none: 1 pass)
//   0x100, 0x200, 0x400, 0x800     proportion exponent k = 1..4 (none: the
//                                  neutral map, the engine's luminance weights
//                                  at every pixel, neither blurred nor mixed)
//   0x1000 .. 0x8000               blur size factor 0.025 .. 0.1 (none: no blur)
//   0x10000 .. 0x80000             detail protection 0.025 .. 0.1 (none: off)
// Where several bits of a group are set the highest decides. The options
// dialog sets 0 or 8737 (on, 2 passes, k = 2, blur factor 0.05).
//
// Four scratch planes (two Grey16, two RGB48) are engine-wide, made by the
// first run that needs them, enlarged for a larger picture and freed only by
// MP_free_TMcalcColmap (the project reset).

#include <cstdint>

// The option flags decoded.
struct MP_ColmapOptions {
  int passes;            // 1..4
  int exponent;          // 1..4, 0 when no exponent bit is set
  float blurFactor;      // 0 when no blur bit is set
  float detailStrength;  // 0 when no detail bit is set
};
MP_ColmapOptions MP_TMdecodeColmapFlags(int flags);

// Total blur radius R = max(passes, trunc(min(width, height) * size * blur
// factor)); each pass blurs with R / passes.
int MP_TMcolmapBlurRadius(const MP_ColmapOptions& options, float size, int width, int height);

// Builds the colour map of the RGB48 source into `map` (RGB48 layout, owned
// by the caller) with the engine's current option flags. size scales the blur
// radius (a kernel's radius slider or 0.25). The bytes-per-pixel arguments
// are always 6 and not read. Returns MP_SUCCESS, MP_ZEROPOINTER, or
// MP_OUTOFMEMORY when the scratch planes or the blur's working memory cannot
// be had; the map then holds the unblurred proportions.
int MP_TMcalcColmap(float size, const uint16_t* source, uint16_t* map, int width, int height,
                    int sourceBytesPerPixel, int destinationBytesPerPixel);

// Box blur of an RGB48 image in `passes` horizontal-then-vertical passes of
// radius R / passes (each sum covers 2r samples, one more on the far side);
// source and destination may be the same image, scratch is an RGB48
// intermediate. Does nothing without scratch or for a per-pass radius below 1.
// Returns 0, or MP_OUTOFMEMORY (destination untouched) when the column sums
// of the vertical passes cannot be allocated; they are allocated before any
// band starts.
int MP_TMblurColmap(int radius, int passes, int width, int height, const uint16_t* source,
                    uint16_t* destination, uint16_t* scratch);

// Frees the four scratch planes and resets their recorded size to 0 x 0.
void MP_free_TMcalcColmap();
