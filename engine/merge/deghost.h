#pragma once
// Automatic deghosting: finds the areas in which an exposure disagrees with
// the series' master exposure and paints negative amounts into that
// exposure's manual weight maps, so that the fusion takes those areas from
// the other exposures.
//
// Detection compares three-class bitmaps (one byte per pixel): 0 darker than
// the 45 % brightness quantile, 1 brighter than the 55 % quantile, 2 excluded
// (in between, or too dark or bright to judge). The global builder takes the
// quantiles of the whole picture, the local one those of a diamond window
// around every pixel (measure and window by MP_UI_SetDeGhostLocalMethod:
// 0 luminance >> 22, radius 4; 1 (R + 2G + B) >> 10, radius 6; 2 max >> 8,
// radius 5; 3 (max - min) >> 8, radius 4; another value uses method 0).
// In a noisy picture a value within two noise deviations (and a level) of
// its quantile is excluded too, the noise read from the second differences
// along the rows of the calmest fifth of the picture, so that a camera's
// grain alone never classes a pixel; a clean picture (every second
// difference 0 there: no noise) is classed by the quantiles alone.

struct SMovedLightMap;  // engine/merge/moved_light.h

// Global class bitmap of an RGB48 picture; writes the 45 % and 55 %
// quantiles as fractions into the non-null out-pointers. Null pictures or
// sizes that are not positive: nothing.
void MP_CreateGhostMaskA(const unsigned short *image, unsigned char *bitmap, int width, int height, float *low,
                         float *high);

// Local class bitmap; writes 0.45 and 0.55 into the non-null out-pointers.
void MP_CreateGhostMaskB(const unsigned short *image, unsigned char *bitmap, int width, int height, float *low,
                         float *high);

// Ghost detection of one exposure at preview size. The reference bitmap is
// the master exposure's, built with the builder the local-deghosting switch
// (MP_UI_SetDeGhostLocal) chooses. Two classes that differ count only where
// the exposure's classes round the pixel are not the reference's moved by a
// pixel: an edge a pixel off is no ghost. Ghost blocks are painted with the circle
// into the preview map at preview positions and into the full-size map at
// positions divided by the preview scaling factor; the user's brush-type
// setting is neither read nor changed, so several calls may run at once on
// different exposures. A null map is left out (the preview-only detection of
// a search at preview size passes no full-size map). Strength and sliders are fractions 0..1 (clamped).
// Returns 1 when ghost blocks were found (and painted), 0 when none were, the
// exposure was too dark or bright to judge, the local method is outside 0..3
// or an input is null, -1 when the exposure's own bitmap cannot be had.
//
// With the master's preview `masterImage` and the exposure's map onto its
// light `light` (MP_MovedLightMatched in engine/merge/moved_light.h), two
// classes that differ count only where the exposure's light there is found
// nowhere round the pixel in the master (MP_MovedLightBeyondMaster): a
// still scene's exposures keep their light through the mapping, and the
// ranks of nearly equal levels are the camera's JPEG and the preview's to
// shuffle (the ringing of a plank's gap, a colour edge subsampled), which
// moves a pixel past its window's quantile without moving its light.
int MP_CalcDeGhost(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                   const unsigned short *previewImage, const unsigned char *referenceBitmap, short *previewMap,
                   short *fullMap, float strength, float exponentSlider, float minimumSlider, int gradientFlags,
                   const unsigned short *masterImage = nullptr, const SMovedLightMap *light = nullptr);

// The same block search and painting on the light of one exposure against
// the master's (both preview RGB48 pictures; the master read with the
// radiance merge's `encoding` and `gamma` of engine/merge/linear_radiance.h,
// the exposure through how its levels map onto the master's, read from the
// two pictures and starting from `ratio`, the exposure's light over the
// master's: MP_MovedLightMatched in engine/merge/moved_light.h, so that a
// camera's picture style is no movement): a pixel differs where the
// exposure, read so, departs from the master like a moved object, also
// from the master's neighbours and the master from the exposure's
// (MP_MovedLightAt in engine/merge/moved_light.h), and cannot be judged
// where both are clipped or black. It finds what the
// class bitmaps leave out: the flat inside of an object moving over a flat
// ground, whose pixels both bitmaps exclude when the preview is smooth (a
// 24-megapixel picture scaled to a megapixel), so that only its outline was
// found and its copies stayed. Returns as MP_CalcDeGhost; 0 for a ratio that
// is not positive, -1 also without memory for the map. A map read before
// (`light`, as MP_DeGhostLightMap reads it) is taken as it is.
int MP_CalcDeGhostLight(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                        const unsigned short *previewImage, const unsigned short *masterImage, float ratio,
                        short *previewMap, short *fullMap, float strength, float exponentSlider, float minimumSlider,
                        int gradientFlags, int encoding = 1 /* MP_RADIANCE_SRGB */, float gamma = 2.2f,
                        const SMovedLightMap *light = nullptr);

// The map of the exposure's levels onto the master's light that both
// detections read (MP_MovedLightMatched on about 250,000 samples of the two
// previews, from `ratio` under the merge's `encoding` and `gamma`); false
// as MP_MovedLightMatched.
bool MP_DeGhostLightMap(int previewWidth, int previewHeight, const unsigned short *previewImage,
                        const unsigned short *masterImage, float ratio, int encoding, float gamma,
                        SMovedLightMap &light);

// Gradient of the deghosting strength over the picture: flags bit 0 top,
// 1 bottom, 2 left, 3 right, 4 centre, 5 corners, 6 vertical centre line,
// 7 horizontal centre line (full strength there). Flags 0 give 1; otherwise
// g^exponent * (1 - minimum) + minimum with g the largest of the selected
// ramps at (x, y) clamped into the picture.
float MP_CalcDeGhostGradientWeight(int flags, float exponent, float minimum, float x, float y, float width,
                                   float height);
// Exponent of a slider value 0..1: 4.05 at 0, 1.537 at 0.5, 0.309 at 1.
float MP_CalcDeGhostGradientExponent(float slider);
// Minimum of a slider value 0..1: slider^1.9.
float MP_CalcDeGhostGradientMinimum(float slider);

// Base brush radius in preview pixels of a ghost block of the given size:
// (size / 16)^0.8 * 66.
float MP_CalcDeGhostBaseRadius(int windowSize);
