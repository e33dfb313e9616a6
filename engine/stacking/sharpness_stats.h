#pragma once
// The sharpness check of a stacking run: relative sharpness of the light
// frames, its statistics and limits, the report lines and the choice of the
// frames a limit removes. The measurements themselves are
// MP_EstimateSharpenImageCompare and MP_EstimateGamma
// (engine/measure/estimators.h).
//
// A frame that could not be measured (it did not load or convert) has no
// sharpness: its relative value is 0, it takes no part in the maximum, the
// statistics, the limits or the kept counts, and it is listed in the report
// like any other frame.

#include <string>
#include <vector>

struct SStackSharpnessStats {
  int measured = 0;  // frames that take part
  float minimum = 0.0f;
  float mean = 0.0f;
  float maximum = 0.0f;
  float sigma = 0.0f;       // standard deviation: sqrt(sum (r - mean)^2 / max(1, measured))
  float sigmaLimit = 0.0f;  // mean - 2 sigma
  float limit90 = 0.0f;     // Q(1 - 0.9): about 90 % of the frames at or above it
  float limit50 = 0.0f;     // Q(0.5)
  float limit10 = 0.0f;     // Q(0.9)
  // Measured frames whose relative sharpness is at least the sigma, 90 %,
  // 50 % and 10 % limit.
  int kept[4] = {0, 0, 0, 0};
};

// r = sharpness / (brightness + 0.00001) for every measured frame, then
// divided by the largest such value (at least 1e-11); 0 for the others.
std::vector<float> MP_StackRelativeSharpness(const std::vector<float> &sharpness,
                                             const std::vector<float> &brightness,
                                             const std::vector<bool> &measured);

// The quantile search: from t = mean, multiply t by 0.999 while more than
// the fraction p of the measured values lie strictly below t, by 1.001 while
// fewer do, until the fraction is within 0.001 of p (t then stays: one more
// step would carry it past the next value) or after 2000 repetitions. The
// mean when nothing was measured.
float MP_StackSharpnessQuantile(const std::vector<float> &relative, const std::vector<bool> &measured, float mean,
                                float p);

SStackSharpnessStats MP_StackSharpnessStatistics(const std::vector<float> &relative,
                                                 const std::vector<bool> &measured);

// The limit of a choice: 1 the 90 % limit, 2 the 50 % limit, 3 the 10 %
// limit, 4 the sigma limit, 5 or more the mean. False (no limit, nothing is
// removed) for 0 or a negative choice.
bool MP_StackRemovalLimit(const SStackSharpnessStats &stats, int choice, float *limit);

// Indices (highest first) of the frames below the limit that are removed
// from a list of listSize entries: never the last remaining entry, never an
// index at or beyond the list size.
std::vector<int> MP_StackFramesToRemove(const std::vector<float> &relative, float limit, int listSize);

// The report: a separator of 141 "-", the statistics, an empty line, the
// limits, the separator, the header, the separator, one line per frame and
// the separator; lines without their line ends. A frame that was not
// measured is listed with 0 and no limit marks.
std::vector<std::string> MP_StackSharpnessReport(const SStackSharpnessStats &stats,
                                                 const std::vector<float> &relative,
                                                 const std::vector<bool> &measured,
                                                 const std::vector<std::string> &paths);
