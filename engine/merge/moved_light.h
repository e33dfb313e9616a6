#pragma once
// Whether a sample of an exposure shows what the master's sample at the same
// place shows: both read as linear light through the sRGB curve (as cameras
// write), the exposure's scaled back by its light over the master's. Two
// exposures of a still scene differ by a few per cent (noise, the camera's
// curve); an object that moved between them by far more.

// 16-bit levels between which a sample's brightest channel is well exposed.
inline constexpr unsigned short kMovedWellLow = static_cast<unsigned short>(0.05 * 65535);
inline constexpr unsigned short kMovedWellHigh = static_cast<unsigned short>(0.95 * 65535);
// The difference from which a sample counts as moved.
inline constexpr double kMovedLight = 0.25;

// How far the RGB48 sample `sample` lies from the master's `master` once
// scaled by `ratio` (the exposure's light over the master's), relative to the
// master's light and averaged over the channels. A channel the exposure
// clipped (or lost in its black) differs only where the master's light would
// not have clipped there (or gone black) too, and one the master clipped (or
// lost) only where the exposure's light, scaled back, would not have.
double MP_MovedLightDifference(const unsigned short *master, const unsigned short *sample, float ratio);

// The brightest channel of an RGB48 sample.
inline unsigned short MP_BrightestChannel(const unsigned short *p) {
  return p[0] > p[1] ? (p[0] > p[2] ? p[0] : p[2]) : (p[1] > p[2] ? p[1] : p[2]);
}
