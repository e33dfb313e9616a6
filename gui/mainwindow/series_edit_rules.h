#pragma once
// The arithmetic behind the series edits of the main window: the ranges and
// steps of synthetic series, their file names, the 16-bit gamma table, the
// significance threshold of the exposure removal and the frame folder and
// command line of the video conversion. No widgets; any thread except where
// noted.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>

namespace SeriesEditRules {

// Exposure parameters (0 .. 1, 0.5 unchanged) and gamma values at the dark
// and bright ends of a synthetic series.
struct SRange {
  float exposureFrom = 0.5f, exposureTo = 0.5f;
  float gammaFrom = 1.0f, gammaTo = 1.0f;
};

// The automatic series of range index r (1 .. 10 listed; any other r spans
// +-r EV with the gammas 4 .. 0.5).
SRange AutomaticRange(int r);
// The four ranges of the series made from a result: 0 = +-1 EV, 1 = +-2,
// 2 = +-4, 3 = +-6; other indexes give the first.
SRange ResultSeriesRange(int index);

// Exposure i of n (n >= 2): the exposure parameter of the EV method and the
// gamma of the gamma method (the darkest first).
float ExposureParameter(const SRange &range, int i, int n);
float GammaOf(const SRange &range, int i, int n);
// The EV that an exposure parameter stands for: (e - 0.5) * 20.
double EvOfParameter(float exposure);

// Refills the process-wide table (GUI thread): entry j = trunc(pow(j / 65535,
// gamma) * 65535) in single precision.
void FillGammaTable(float gamma);
const int *GammaTable();
// Every 16-bit value v of source becomes the low 16 bits of table entry v.
void ApplyGammaTable(const unsigned short *source, unsigned short *destination, size_t values);

// "<stem>_<i+1, two digits>.<ext>" of a chosen path "<stem>.<ext>"
// (the text after the last dot is the extension).
QString NumberedFileName(const QString &path, int i);
// Whether the layered exposure export writes that path (".tif" or ".tiff").
bool IsLayeredExportPath(const QString &path);

// The significance threshold for n candidates: 655.35 / max(1, sqrt(n)).
double SignificanceThreshold(int n);

// Frames of a video: "<folder of the video>/<name with '.' as '_'>_<ext
// without dot>/", e.g. /clips/a.b.mov with ".jpg" gives /clips/a_b_mov_jpg/.
QString VideoFrameFolder(const QString &videoPath, const QString &extension);
// The converter's arguments: -i <video> -q:v 2 <folder>frame_%05d<ext>.
QStringList VideoConverterArguments(const QString &videoPath, const QString &folder, const QString &extension);
// Every step-th of the names (from the first, a step below 1 counts as 1),
// with the folder in front, in the order given.
QStringList ThinnedFrames(const QString &folder, const QStringList &names, int step);

}  // namespace SeriesEditRules
