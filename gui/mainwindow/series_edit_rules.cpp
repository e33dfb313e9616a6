/*
 * Supplies the numbers, file names and command-line pieces that the series edits work with.
 * AutomaticRange or ResultSeriesRange picks the two ends of a synthetic series, and
 * ExposureParameter and GammaOf then interpolate between them for exposure i of n. The gamma table
 * is the one piece of shared mutable state: FillGammaTable must run before ApplyGammaTable, which
 * uses whatever gamma was filled last. The remaining functions depend on their arguments alone.
 */
#include "gui/mainwindow/series_edit_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SeriesEditRules {

namespace {

// The table starts as all zeros, so applying it before the first fill yields black. With 65536
// entries, every unsigned 16-bit value is a valid index.
std::vector<int> &gammaTable() {
  static std::vector<int> table(65536, 0);
  return table;
}

}  // namespace

SRange AutomaticRange(int r) {
  // The gamma pairs of ranges 1 .. 10; other ranges use 4 .. 0.5.
  static const float kGammas[10][2] = {{2.0f, 0.5f},  {3.0f, 0.35f},  {4.0f, 0.28f}, {5.0f, 0.21f},
                                       {6.0f, 0.14f}, {7.0f, 0.1f},   {8.0f, 0.07f}, {9.0f, 0.05f},
                                       {10.0f, 0.03f}, {11.0f, 0.01f}};
  SRange range;
  // For r = 3 the ends are 0.35 and 0.65, which EvOfParameter turns into -3 and +3 EV.
  range.exposureFrom = 0.5f - static_cast<float>(r) * 0.5f / 10.0f;
  range.exposureTo = 0.5f + static_cast<float>(r) * 0.5f / 10.0f;
  if (r >= 1 && r <= 10) {
    range.gammaFrom = kGammas[r - 1][0];
    range.gammaTo = kGammas[r - 1][1];
  } else {
    range.gammaFrom = 4.0f;
    range.gammaTo = 0.5f;
  }
  return range;
}

SRange ResultSeriesRange(int index) {
  static const SRange kRanges[4] = {{0.45f, 0.55f, 2.0f, 0.5f},
                                    {0.4f, 0.6f, 3.0f, 0.35f},
                                    {0.3f, 0.7f, 4.0f, 0.25f},
                                    {0.2f, 0.8f, 6.0f, 0.12f}};
  return kRanges[index >= 0 && index < 4 ? index : 0];
}

// Position of i as a share 0 .. 1; a series of one exposure or none stays at 0 instead of dividing
// by zero.
static float stepOf(int i, int n) { return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f; }

float ExposureParameter(const SRange &range, int i, int n) {
  return range.exposureFrom + (range.exposureTo - range.exposureFrom) * stepOf(i, n);
}

// With n = 5 and gammas 2 .. 0.5, i = 1 has a share of 0.25, whose root 0.5 gives gamma 1.25; a
// linear path would give 1.625.
float GammaOf(const SRange &range, int i, int n) {
  // The square root spends more of the series near the dark end's gamma.
  const float s = std::sqrt(stepOf(i, n));
  return (1.0f - s) * range.gammaFrom + s * range.gammaTo;
}

double EvOfParameter(float exposure) { return (static_cast<double>(exposure) - 0.5) * 20.0; }

// Overwrites the shared table in place, so a pointer taken earlier from GammaTable sees the new
// values.
void FillGammaTable(float gamma) {
  std::vector<int> &table = gammaTable();
  const float k = 1.0f / 65535.0f;
  for (int j = 0; j < 65536; ++j)
    table[static_cast<size_t>(j)] = static_cast<int>(std::pow(static_cast<float>(j) * k, gamma) * 65535.0f);
}

const int *GammaTable() { return gammaTable().data(); }

// Each value is read before its own slot is written, so source and destination may be the same
// buffer.
void ApplyGammaTable(const unsigned short *source, unsigned short *destination, size_t values) {
  const int *table = GammaTable();
  for (size_t i = 0; i < values; ++i) destination[i] = static_cast<unsigned short>(table[source[i]] & 0xFFFF);
}

QString NumberedFileName(const QString &path, int i) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const QString extension = dot >= 0 ? path.mid(dot + 1) : QString();
  const QString stem = dot >= 0 ? path.left(dot) : path;
  return QStringLiteral("%1_%2.%3").arg(stem).arg(i + 1, 2, 10, QLatin1Char('0')).arg(extension);
}

bool IsLayeredExportPath(const QString &path) {
  return path.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive) ||
         path.endsWith(QLatin1String(".tiff"), Qt::CaseInsensitive);
}

// Four candidates give 327.675; the lower bound of 1 keeps n = 0 from dividing by zero.
double SignificanceThreshold(int n) {
  const float root = std::max(1.0f, std::sqrt(static_cast<float>(n)));
  return 655.35 / static_cast<double>(root);
}

QString VideoFrameFolder(const QString &videoPath, const QString &extension) {
  const qsizetype slash = videoPath.lastIndexOf(QLatin1Char('/'));
  QString name = videoPath.mid(slash + 1);
  name.replace(QLatin1Char('.'), QLatin1Char('_'));
  const QString parent = slash >= 0 ? videoPath.left(slash) : QString();
  return parent + QStringLiteral("/") + name + QStringLiteral("_") + extension.mid(1) + QStringLiteral("/");
}

QStringList VideoConverterArguments(const QString &videoPath, const QString &folder, const QString &extension) {
  return {QStringLiteral("-i"), videoPath, QStringLiteral("-q:v"), QStringLiteral("2"),
          folder + QStringLiteral("frame_%05d") + extension};
}

// The folder must end with its slash, as VideoFrameFolder's result does, because none is inserted
// here.
QStringList ThinnedFrames(const QString &folder, const QStringList &names, int step) {
  QStringList taken;
  // Five names with step 2 give frames 0, 2 and 4; a stride of 0 would never end the loop.
  const qsizetype stride = std::max(1, step);
  for (qsizetype i = 0; i < names.size(); i += stride) taken << folder + names[i];
  return taken;
}

}  // namespace SeriesEditRules
