/*
 * Rates the light frames of a stacking run by sharpness and picks the ones to drop. Raw
 * measurements become relative values, these feed the statistics, MP_StackRemovalLimit selects one
 * of the resulting limits, and MP_StackFramesToRemove applies it; the report prints the same
 * values and limits. The vectors run in parallel, so one index means the same frame in all of
 * them. No state is kept between calls.
 */
#include "engine/stacking/sharpness_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kQuantileRepetitions = 2000;
constexpr float kQuantileTolerance = 0.001f;

// An index beyond the end of the vector counts as not measured, so a short vector is never read
// out of range.
bool isMeasured(const std::vector<bool> &measured, size_t i) { return i < measured.size() && measured[i]; }

std::string format(const char *pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

// Works in two passes because the divisor is known only after the first. Sharpness 2 and 4 at
// brightness 0.5 give about 4 and 8, then 0.5 and 1.
std::vector<float> MP_StackRelativeSharpness(const std::vector<float> &sharpness,
                                             const std::vector<float> &brightness,
                                             const std::vector<bool> &measured) {
  std::vector<float> relative(sharpness.size(), 0.0f);
  float largest = 0.0f;
  for (size_t i = 0; i < sharpness.size(); ++i) {
    if (!isMeasured(measured, i) || i >= brightness.size()) continue;
    // The small addend keeps a black frame with brightness 0 from dividing by zero.
    const float r = sharpness[i] / (brightness[i] + 0.00001f);
    // A non-finite ratio is zeroed before it can become the maximum and spoil the scaling of the
    // other frames.
    relative[i] = std::isfinite(r) ? r : 0.0f;
    largest = std::max(largest, relative[i]);
  }
  // When every ratio is 0 this floor avoids 0 / 0, and the values stay 0.
  largest = std::max(largest, 0.00000000001f);
  for (size_t i = 0; i < relative.size(); ++i)
    if (isMeasured(measured, i)) relative[i] /= largest;
  return relative;
}

float MP_StackSharpnessQuantile(const std::vector<float> &relative, const std::vector<bool> &measured, float mean,
                                float p) {
  int n = 0;
  for (size_t i = 0; i < relative.size(); ++i) n += isMeasured(measured, i) ? 1 : 0;
  float t = mean;
  if (n == 0) return t;
  // The fraction moves in steps of 1 / n, so p may be out of reach: with four frames it is 0 or
  // 0.25, never 0.1. The limit then swings around the lowest value until the repetitions run out.
  // A mean of 0 cannot be moved by multiplying and stays 0.
  for (int repetition = 0; repetition < kQuantileRepetitions; ++repetition) {
    int below = 0;
    for (size_t i = 0; i < relative.size(); ++i)
      if (isMeasured(measured, i) && relative[i] < t) ++below;
    const float f = static_cast<float>(below) / static_cast<float>(n);
    // A limit that already splits the frames at the fraction stays where it
    // is: one more step would carry it past the next frame.
    if (std::fabs(f - p) <= kQuantileTolerance) break;
    if (f > p) t *= 0.999f;
    if (f < p) t *= 1.001f;
  }
  return t;
}

SStackSharpnessStats MP_StackSharpnessStatistics(const std::vector<float> &relative,
                                                 const std::vector<bool> &measured) {
  SStackSharpnessStats stats;
  float minimum = 1000000000.0f, maximum = 0.0f;
  double sum = 0.0;
  for (size_t i = 0; i < relative.size(); ++i) {
    if (!isMeasured(measured, i)) continue;
    ++stats.measured;
    minimum = std::min(minimum, relative[i]);
    maximum = std::max(maximum, relative[i]);
    sum += relative[i];
  }
  // At least 1, so that a run without measured frames divides by 1 instead of 0.
  const double count = std::max(1, stats.measured);
  stats.minimum = minimum;
  stats.maximum = maximum;
  stats.mean = static_cast<float>(sum / count);
  double squares = 0.0;
  for (size_t i = 0; i < relative.size(); ++i)
    if (isMeasured(measured, i)) squares += (relative[i] - stats.mean) * (relative[i] - stats.mean);
  stats.sigma = static_cast<float>(std::sqrt(squares / count));
  // This can fall below zero, for instance 0.3 - 2 * 0.2 = -0.1; then no frame lies under it.
  stats.sigmaLimit = stats.mean - 2.0f * stats.sigma;
  // The mean has to be set by now, as each search starts from it. The fraction passed is the share
  // below the limit, hence 0.1 for the 90 % limit.
  stats.limit90 = MP_StackSharpnessQuantile(relative, measured, stats.mean, 1.0f - 0.9f);
  stats.limit50 = MP_StackSharpnessQuantile(relative, measured, stats.mean, 0.5f);
  stats.limit10 = MP_StackSharpnessQuantile(relative, measured, stats.mean, 0.9f);
  // The order fixes the meaning of the entries in kept.
  const float limits[4] = {stats.sigmaLimit, stats.limit90, stats.limit50, stats.limit10};
  for (size_t i = 0; i < relative.size(); ++i)
    if (isMeasured(measured, i))
      for (int k = 0; k < 4; ++k) stats.kept[k] += relative[i] >= limits[k] ? 1 : 0;
  return stats;
}

bool MP_StackRemovalLimit(const SStackSharpnessStats &stats, int choice, float *limit) {
  float value = 0.0f;
  switch (choice) {
    case 1: value = stats.limit90; break;
    case 2: value = stats.limit50; break;
    case 3: value = stats.limit10; break;
    case 4: value = stats.sigmaLimit; break;
    default:
      // Choices below 1 return before the assignment, so the caller's limit keeps its old value.
      if (choice < 1) return false;
      value = stats.mean;
      break;
  }
  if (limit) *limit = value;
  return true;
}

// Walking from the back lets the caller erase the indices in the given order without shifting
// those still to come. Values 0.2, 0.9, 0.1 with limit 0.5 and three entries give 2, then 0. If
// all are below the limit, index 0 remains. The measured flags are not consulted, so a value of 0
// falls below any positive limit.
std::vector<int> MP_StackFramesToRemove(const std::vector<float> &relative, float limit, int listSize) {
  std::vector<int> removed;
  int size = listSize;
  for (int i = static_cast<int>(relative.size()) - 1; i >= 0; --i) {
    if (relative[static_cast<size_t>(i)] < limit && size > 1 && i < size) {
      removed.push_back(i);
      --size;
    }
  }
  return removed;
}

std::vector<std::string> MP_StackSharpnessReport(const SStackSharpnessStats &stats,
                                                 const std::vector<float> &relative,
                                                 const std::vector<bool> &measured,
                                                 const std::vector<std::string> &paths) {
  const std::string separator(141, '-');
  std::vector<std::string> lines;
  lines.push_back(separator);
  lines.push_back(format("Sharpness Minimum  : %9.7f", stats.minimum));
  lines.push_back(format("Sharpness Average  : %9.7f", stats.mean));
  lines.push_back(format("Sharpness Maximum  : %9.7f", stats.maximum));
  lines.push_back(format("Standard Derivation: %9.7f", stats.sigma));
  lines.emplace_back();
  lines.push_back(format("Sigma-percentil: %9.7f", stats.sigmaLimit));
  lines.push_back(format("90-percentil   : %9.7f", stats.limit90));
  lines.push_back(format("50-percentil   : %9.7f", stats.limit50));
  lines.push_back(format("10-percentil   : %9.7f", stats.limit10));
  lines.push_back(separator);
  lines.emplace_back("     | Sharpness | Sigma |  90%  |  50%  |  10%  | Filename");
  lines.push_back(separator);
  // Same order as the columns Sigma, 90%, 50% and 10% in the header line above; both must change
  // together.
  const float limits[4] = {stats.sigmaLimit, stats.limit90, stats.limit50, stats.limit10};
  for (size_t i = 0; i < relative.size(); ++i) {
    char head[64];
    // Rows are numbered from 1, whereas MP_StackFramesToRemove returns indices from 0.
    std::snprintf(head, sizeof head, "% 4d | %9.7f", static_cast<int>(i + 1), static_cast<double>(relative[i]));
    std::string line = head;
    for (float limit : limits) line += isMeasured(measured, i) && relative[i] >= limit ? " |   +  " : " |      ";
    line += " | ";
    // A frame without a path still gets its row, with the filename left blank.
    if (i < paths.size()) line += paths[i];
    lines.push_back(line);
  }
  lines.push_back(separator);
  return lines;
}
