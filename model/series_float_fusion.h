#pragma once
// The 32-bit float image of a series rebuilt straight from its exposures
// (for the 32-bit result formats), instead of widening the 16-bit result.

#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>
#include <vector>

struct FIBITMAP;
struct SMovedLightMap;
class CExposure;
class CExposureSeries;

// The brightness reference among the active exposures (indexes into
// `active`): the master; without one the last exposure whose average
// luminance is below 0.5; without one the middle one (n / 2). -1 when the
// list is empty.
int FloatFusionReference(const QList<CExposure *> &active);

// Fuses the series' active exposures (preview or full size) into the
// FIT_RGBF bitmap, which must have that size; `contrast` is the merge
// panel's compression (0..1), `deghostBlend` the strength of the signed
// curve. False, with the bitmap untouched, without active exposures or when
// the sizes disagree. Holds the engine run lock.
bool FuseSeriesIntoFloatBitmap(const CExposureSeries &series, bool preview, float contrast, float deghostBlend,
                               FIBITMAP *bitmap);

// Writes the scene-linear radiance of the series' active exposures
// (preview or full size) into the FIT_RGBF bitmap, which must have that
// size, for the 32-bit result files (engine/merge/linear_radiance.h): 1.0
// is the white of the brightness reference above, brighter light stays
// above 1.0. Each exposure's brightness against its neighbour is measured
// where both are well exposed; where too little of the picture is, the
// ratio of the recorded exposure times, else of the average luminances,
// stands in. The samples are read with the sRGB curve unless the display
// gamma keeps the neighbours' ratio steadier from the shadows to the
// mid-tones. The merge weights of the last merge weigh the samples, moved
// by the exposures' ghost weights through the curve of the merge panel's
// deghosting intensity (as in the 16-bit merge); at full size before any
// merge at full size has made them (merges in the preview mode alone) the
// exposures weigh alike before the ghost weights move them. False,
// with the bitmap untouched, without active exposures, when an exposure
// lacks its picture or the sizes disagree. Holds the engine run lock.
// With `refusal` given, a series whose active exposures differ in size
// (the loader keeps a picture far from the bracket's size at its own) is
// named there: the pictures and their sizes, translated in the context
// "CExposureSeries"; the bitmap stays untouched.
bool SeriesRadianceIntoFloatBitmap(const CExposureSeries &series, bool preview, FIBITMAP *bitmap,
                                   QString *refusal = nullptr);

// How the radiance merge above reads the light of the series' exposures,
// measured on their previews: the curve (an encoding of
// engine/merge/linear_radiance.h, with the engine gamma) it chooses for the
// series, and each exposure's light over the master's, chained from
// neighbour to neighbour over the active exposures as the merge chains its
// factors (another exposure measured against the master directly). A ratio
// is 0 where it cannot be measured.
struct SSeriesLight {
  int encoding = 1;  // MP_RADIANCE_SRGB
  float gamma = 2.2f;
  std::vector<std::pair<const CExposure *, float>> ratios;
  float ratio(const CExposure *e) const;
  // The 16-bit levels as linear light under the curve (engine/merge/moved_light.h).
  const float *linear() const;
  // How the levels of the exposure `e` map onto the master's light, read
  // from the two previews (MP_MovedLightMatched); false where its ratio is
  // 0 or a preview does not fit the series.
  bool map(const CExposureSeries &series, const CExposure &master, const CExposure *e, SMovedLightMap &out) const;
};
SSeriesLight SeriesPreviewLight(const CExposureSeries &series, const CExposure &master);

// How much of a moving object's copies the merge takes from the other
// exposures: over samples where the master is well exposed, the merge
// weight of every other active exposure (its ghost weight applied through
// the signed curve of the last merge) times its relative difference from
// the master's light (both read as SeriesPreviewLight reads them),
// counted where that difference is a moved object's as the deghosting's
// light comparison tells it (a quarter of the light and more, from the
// master's neighbours too; a still scene's exposures differ by a few per
// cent) and where the exposure did not merely clip what the master would
// have clipped there too; averaged over the samples. Fewer copies,
// less. At preview size, or with `fullSize` on the full-size pictures and
// ghost weights (the merge weights then read from the preview at the same
// place), as the saved result is made. -1 without a master, previews or,
// for the full size, full-size pictures.
double SeriesGhostResidue(const CExposureSeries &series, bool fullSize = false);

// Regions per side of the picture in SeriesStillBrightness.
constexpr int kStillBrightnessRegions = 8;

// The brightness of the series' full-size merged result away from every
// moving object, to compare two merges of one series: for each of the 8 x 8
// regions of the picture (rows first) the mean level (0..255, the mean of
// the 16-bit result's channels) over its parts farther than an eighth of
// the picture's longer side from any place where an active exposure's
// preview differs from the master's like a moved object (as the residue
// above tells it). A region with less than a quarter of such parts reads
// NaN. Empty without a master, previews or full-size result.
std::vector<double> SeriesStillBrightness(const CExposureSeries &series);

// The largest difference in levels between two such measurements over the
// regions both hold; -1 when there is none.
double StillBrightnessShift(const std::vector<double> &a, const std::vector<double> &b);
