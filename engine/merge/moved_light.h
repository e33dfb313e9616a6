#pragma once
// Whether a sample of an exposure shows what the master's sample at the same
// place shows: both read as the master's linear light, the master's through
// the curve the radiance merge reads the series with
// (engine/merge/linear_radiance.h: the sRGB curve as cameras write, or the
// display gamma), the exposure's through how its levels map onto the
// master's (SMovedLightMap). Two exposures of a still scene differ only by
// a rising mapping of their levels, per channel, whatever curve the camera
// wrote them with; an object that moved between them departs from it by
// far more.

#include <vector>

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

// How the 16-bit levels of one exposure and of the master read as the
// master's light: `master` the master's curve (MP_MovedLightTable), and for
// each channel c and level v of the exposure the master's light it shows at
// exposure[c * 65536 + v].
struct SMovedLightMap {
  const float *master = nullptr;
  std::vector<float> exposure;
  const float *channel(int c) const { return exposure.data() + static_cast<long long>(c) * 65536; }
};

// The map of an exposure whose light is `ratio` times the master's under
// the same curve `linear` (null: sRGB): the exposure's light divided by
// `ratio`. False, the map emptied, for a ratio that is not positive and
// finite or without memory.
bool MP_MovedLightScaled(float ratio, const float *linear, SMovedLightMap &map);

// The map read from the two RGB48 pictures (width x height, every `step`-th
// sample of every `step`-th row), starting from the scaled one: the same share
// of the picture holds the same light in both (the pictures' cumulative
// histograms matched per channel, as a camera's response is read from two
// exposures). A sample well exposed in both but next to one clipped or black in
// that channel in either picture (within 2 % of white or black: its light lost)
// holds some of the clipped light and departs from the mapping (one merely
// below the well-exposed range still holds its light); where the exposure keeps
// less than half of its samples in its well-exposed range in a channel, such
// samples are a large share of the levels left to read and would take the ranks
// of the objects that show the mapping, so for that exposure they are counted
// in neither picture (with more of its samples well exposed they are too few to
// move the ranks, and counted). For each 256th of the exposure's levels the
// master's mean light over the ranks its samples take is set against their
// scaled light; a 256th with fewer than a 2000th of the samples, or whose
// levels or the master's ranks lie clipped or black, tells nothing. The
// correction is the median of the neighbouring 256ths' (four either way), held
// within a factor of 4 either way (an object alone in its levels says nothing
// of the curve), measured again where the exposure leaves its well-exposed
// levels (the master's light at that rank, which the clip rules read), followed
// between the levels measured and carried on flat beyond them. False as
// MP_MovedLightScaled, or for a null picture or a size that is not positive.
bool MP_MovedLightMatched(const unsigned short *master, const unsigned short *image, int width, int height, int step,
                          float ratio, const float *linear, SMovedLightMap &map);

// How far the RGB48 sample `sample` lies from the master's `master`, both
// read as the master's light through `map`, relative to the master's light
// and averaged over the channels. A channel the exposure clipped (or lost
// in its black) differs only where the master's light would not have
// clipped there (or gone black) in the exposure too, and one the master
// clipped (or lost) only where the exposure's light would not have in the
// master.
double MP_MovedLightDifference(const unsigned short *master, const unsigned short *sample, const SMovedLightMap &map);
// The same through the scaled map of `ratio` and `linear` (null: sRGB);
// 0 for a ratio that is not positive.
double MP_MovedLightDifference(const unsigned short *master, const unsigned short *sample, float ratio,
                               const float *linear = nullptr);

// Whether the sample at (x, y) of the RGB48 picture `image` (width x
// height) moved against the master's picture, both read through `map`: it differs by kMovedLight or
// more from the master's sample there and from each of its eight
// neighbours, and the master's sample differs as much from each of the
// exposure's neighbours, so that an edge a pixel off between the exposures
// and the grain of a single sample are no movement. A channel at the edge
// of a clipped or black area in either picture (clipped or black at some of
// the nine samples round (x, y) and well exposed at others) is left out,
// on either side of the edge: a sample beside the area holds some of its
// light, one inside it a channel of the other side, as the preview's
// scaling and the camera's colour subsampling mix them.
bool MP_MovedLightAt(const unsigned short *master, const unsigned short *image, int width, int height, int x, int y,
                     const SMovedLightMap &map);

// Half of that test: whether the exposure's sample at (x, y) differs by
// kMovedLight or more from the master's sample there and from each of its
// eight neighbours, the channels at the edge of a clipped or black area
// left out as above: what the exposure holds there is found nowhere round it
// in the master. False for a map without tables.
bool MP_MovedLightBeyondMaster(const unsigned short *master, const unsigned short *image, int width, int height,
                               int x, int y, const SMovedLightMap &map);

// The brightest channel of an RGB48 sample.
inline unsigned short MP_BrightestChannel(const unsigned short *p) {
  return p[0] > p[1] ? (p[0] > p[2] ? p[0] : p[2]) : (p[1] > p[2] ? p[1] : p[2]);
}
