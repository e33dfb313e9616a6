#pragma once
// The exposure series analysis: measures every real (not synthetic)
// exposure, finds the too dark, too bright and blurred ones, and builds the
// report the main window shows before it offers to deactivate them.

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <functional>
#include <vector>

class CExposure;

struct SExposureFinding {
  int index = 0;            // position in the series
  QString fileName;
  bool active = false;
  double sharpness = 0.0;   // measureLocalContrast
  float luminance = 0.0f;   // mean luminance 0..1
  int luminanceClass = 0;   // -2 very dark, -1 dark, 1 bright, 2 very bright
  int sharpnessClass = 0;   // 1 slightly blurred, 2 blurred
};

struct SAnalysisCounts {
  int luminance = 0;
  int sharpness = 0;
};

// Classes of the active findings (inactive ones keep 0) with sharpness
// sensitivity m, dark level D and bright level B; a neighbour is the next
// analysed exposure in order, active or not, and counts only above 0.001.
SAnalysisCounts ClassifyExposureFindings(std::vector<SExposureFinding> &findings, float m, float dark, float bright);

// The rich-text report: the first five and the last five findings, one
// ellipsis between them when more exist.
QString ExposureAnalysisReport(const std::vector<SExposureFinding> &findings, SAnalysisCounts counts);

// Choice 1 (exposure problems), 2 (blurred) or 3 (both): deactivates the
// active findings of that kind; when no analysed exposure is left active,
// the deactivated one nearest the master (the last flagged, else the middle
// position) is active again. Other choices change nothing.
void ApplyAnalysisChoice(const QList<CExposure *> &exposures, const std::vector<SExposureFinding> &findings,
                         int choice);

// Measures the real (not synthetic) exposures of a series of width x height
// pictures: the most detailed window of the masters' detail maps first (the
// whole picture when there is none), then per exposure its sharpness there
// and its mean luminance. beforeMeasuring runs between the two, progress
// after every exposure with the share done. False (nothing measured) when
// the two work planes cannot be had.
bool MeasureExposureFindings(const QList<CExposure *> &exposures, int width, int height,
                             std::vector<SExposureFinding> &findings, QRect *detailedWindow,
                             const std::function<void()> &beforeMeasuring = {},
                             const std::function<void(float)> &progress = {});

// Of the 8 x 8 overlapping windows (each an eighth of the picture widened by
// a sixteenth on every side) the one with the most detail per pixel, when
// it beats *bestScore (updated then); otherwise `current`.
QRect MostDetailedWindow(const unsigned short *detail, int width, int height, const QRect &current,
                         double *bestScore);
