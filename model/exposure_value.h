#pragma once
// How much light a frame of a bracket took against another frame (the
// master), in EV: +1 is twice the light. The camera's record decides when
// both frames carry an exposure time; otherwise the pictures themselves are
// compared.

#include <QtCore/QString>

#include <optional>

class CExposure;

// From the record: log2 of the exposure-time ratio, plus the aperture
// (2 log2 of the f-number ratio, the smaller number gives more light) and
// the sensitivity (log2 of the ISO ratio) when both frames have them. No
// value unless both times are positive.
std::optional<double> RecordedExposureDifference(float seconds, float referenceSeconds, const QString &fNumber,
                                                 const QString &referenceFNumber, int iso, int referenceIso);

// From the pictures (RGB48 of the same size): the median of the log2 ratios
// of the luminance in linear light (the pictures taken as gamma 2.2) over
// sampled pixels that are well exposed in both. No value without enough
// such pixels.
std::optional<double> PictureExposureDifference(const unsigned short *rgb, const unsigned short *referenceRgb,
                                                int width, int height);

// The frame against the reference: the record first, else the pictures
// (full size when both have it, else the previews). No value for null
// frames or frames without pictures of one size.
std::optional<double> RelativeExposure(const CExposure *frame, const CExposure *reference);

// The text of the exposure boxes: "+1.0 EV", "-2.3 EV", "±0.0 EV" (one decimal).
QString ExposureValueText(double ev);
