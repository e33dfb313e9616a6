/*
 * Computes the light difference between two frames as a base-2 logarithm and formats such a value
 * as text. RelativeExposure chooses the source: exposure times, f-numbers and ISO go through
 * RecordedExposureDifference, and pixel buffers go through PictureExposureDifference when the
 * record gives no value or a frame is synthetic. An empty optional means that no difference could
 * be determined, which is distinct from 0.0. The functions keep no state between calls apart from
 * a constant pattern, and they only read the frames.
 */
#include "model/exposure_value.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/exposure.h"

namespace {

// "F2.8", "f/2.8", "2.8": the number; 0 when there is none.
double FNumberValue(const QString &text) {
  static const QRegularExpression number(QStringLiteral("([0-9]+(?:[.,][0-9]+)?)"));
  const QRegularExpressionMatch match = number.match(text);
  if (!match.hasMatch()) return 0.0;
  QString digits = match.captured(1);
  digits.replace(QLatin1Char(','), QLatin1Char('.'));
  return digits.toDouble();
}

// Luminance of one pixel in linear light, 0..1.
double LinearLuminance(const unsigned short *p) {
  const double l = (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 65535.0;
  return std::pow(std::max(0.0, l), 2.2);
}

}  // namespace

std::optional<double> RecordedExposureDifference(float seconds, float referenceSeconds, const QString &fNumber,
                                                 const QString &referenceFNumber, int iso, int referenceIso) {
  // The negated comparisons also reject NaN, and isfinite rejects infinity, so the logarithm below
  // gets a positive finite ratio.
  if (!(seconds > 0.0f) || !(referenceSeconds > 0.0f) || !std::isfinite(seconds) || !std::isfinite(referenceSeconds))
    return std::nullopt;
  double ev = std::log2(static_cast<double>(seconds) / referenceSeconds);
  const double n = FNumberValue(fNumber), nr = FNumberValue(referenceFNumber);
  // Light goes with the inverse square of the f-number: F2.8 against a reference of F4 adds 2 *
  // log2(4 / 2.8), about +1.03.
  if (n > 0.0 && nr > 0.0) ev += 2.0 * std::log2(nr / n);
  if (iso > 0 && referenceIso > 0) ev += std::log2(static_cast<double>(iso) / referenceIso);
  return ev;
}

std::optional<double> PictureExposureDifference(const unsigned short *rgb, const unsigned short *referenceRgb,
                                                int width, int height) {
  if (rgb == nullptr || referenceRgb == nullptr || width <= 0 || height <= 0) return std::nullopt;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  // About 40,000 samples, whatever the size.
  const size_t step = std::max<size_t>(1, pixels / 40000);
  // Well exposed: between 2 % and 90 % of the range before linearisation.
  const double lo = std::pow(0.02, 2.2), hi = std::pow(0.9, 2.2);
  std::vector<double> ratios;
  ratios.reserve(pixels / step + 1);
  for (size_t i = 0; i < pixels; i += step) {
    const double a = LinearLuminance(rgb + i * 3), b = LinearLuminance(referenceRgb + i * 3);
    // The lower bound also keeps zero out of the division and the logarithm.
    if (a > lo && a < hi && b > lo && b < hi) ratios.push_back(std::log2(a / b));
  }
  // At least 16 usable samples and 2 % of those taken are required: 24,000,000 pixels give step
  // 600 and 40,000 samples, so 800 must qualify.
  if (ratios.size() < 16 || ratios.size() * 50 < pixels / step) return std::nullopt;
  const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
  // Only the middle element needs its sorted place; with an even count this is the upper of the
  // two middle values.
  std::nth_element(ratios.begin(), middle, ratios.end());
  return *middle;
}

std::optional<double> RelativeExposure(const CExposure *frame, const CExposure *reference) {
  if (frame == nullptr || reference == nullptr) return std::nullopt;
  if (frame == reference) return 0.0;
  // A synthetic frame has the master's record but not its light.
  if (!frame->Synthetic && !reference->Synthetic)
    if (const std::optional<double> recorded =
            RecordedExposureDifference(frame->ExposureSeconds, reference->ExposureSeconds, frame->FNumber,
                                       reference->FNumber, frame->ISO, reference->ISO))
      return recorded;
  // Once the full-size pictures match, their answer is final, even when it is empty; the previews
  // are not tried after it.
  if (frame->Image != nullptr && reference->Image != nullptr && frame->Width == reference->Width &&
      frame->Height == reference->Height)
    return PictureExposureDifference(frame->Image, reference->Image, frame->Width, frame->Height);
  if (frame->ImagePrev != nullptr && reference->ImagePrev != nullptr && frame->WidthPrev == reference->WidthPrev &&
      frame->HeightPrev == reference->HeightPrev)
    return PictureExposureDifference(frame->ImagePrev, reference->ImagePrev, frame->WidthPrev, frame->HeightPrev);
  return std::nullopt;
}

QString ExposureValueText(double ev) {
  const double rounded = std::round(ev * 10.0) / 10.0;
  // This also catches negative zero, which -0.04 rounds to and which would otherwise print as
  // "-0.0 EV".
  if (rounded == 0.0) return QStringLiteral("\u00b10.0 EV");
  return QString::asprintf("%+.1f EV", rounded);
}
