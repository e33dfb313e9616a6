#pragma once
// Whether a sample of an exposure shows what the master's sample at the same
// place shows: both read as linear light through the curve the radiance
// merge reads the series with (engine/merge/linear_radiance.h: the sRGB
// curve as cameras write, or the display gamma), the exposure's scaled back
// by its light over the master's. Two exposures of a still scene differ by a
// few per cent (noise, the camera's curve); an object that moved between
// them by far more.

// 16-bit levels between which a sample's brightest channel is well exposed.
inline constexpr unsigned short kMovedWellLow = static_cast<unsigned short>(0.05 * 65535);
inline constexpr unsigned short kMovedWellHigh = static_cast<unsigned short>(0.95 * 65535);
// The difference from which a sample counts as moved.
inline constexpr double kMovedLight = 0.25;

// The linear light of every 16-bit level under an encoding of
// linear_radiance.h (MP_RADIANCE_SRGB; MP_RADIANCE_GAMMA with `gamma`):
// 65536 entries, kept for the life of the process. An unknown encoding or a
// gamma that is not positive reads as sRGB.
const float *MP_MovedLightTable(int encoding, float gamma);

// How far the RGB48 sample `sample` lies from the master's `master` once
// scaled by `ratio` (the exposure's light over the master's), relative to the
// master's light and averaged over the channels, both read through
// `linear` (MP_MovedLightTable; null: the sRGB curve). A channel the
// exposure clipped (or lost in its black) differs only where the master's
// light would not have clipped there (or gone black) too, and one the master
// clipped (or lost) only where the exposure's light, scaled back, would not
// have.
double MP_MovedLightDifference(const unsigned short *master, const unsigned short *sample, float ratio,
                               const float *linear = nullptr);

// Whether the sample at (x, y) of the RGB48 picture `image` (width x
// height) moved against the master's picture: it differs by kMovedLight or
// more from the master's sample there and from each of its eight
// neighbours, and the master's sample differs as much from each of the
// exposure's neighbours, so that an edge a pixel off between the exposures
// and the grain of a single sample are no movement. A channel well exposed
// at (x, y) but clipped or black next to it in either picture is left out:
// it holds some of its neighbour's clipped light.
bool MP_MovedLightAt(const unsigned short *master, const unsigned short *image, int width, int height, int x, int y,
                     float ratio, const float *linear = nullptr);

// The brightest channel of an RGB48 sample.
inline unsigned short MP_BrightestChannel(const unsigned short *p) {
  return p[0] > p[1] ? (p[0] > p[2] ? p[0] : p[2]) : (p[1] > p[2] ? p[1] : p[2]);
}
