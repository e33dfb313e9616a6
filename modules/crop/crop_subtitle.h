#pragma once
// The subtitle of the crop window: the text of the crop data in white, centred
// at the bottom or the top of the crop, in one of three sizes relative to the
// crop's shorter side, with an optional darkened box behind it. The crop view
// draws it as a live preview over the crop rectangle; the result writer burns
// it into the saved image through PaintCropSubtitleOnDevice.

#include <QtCore/QRect>
#include <QtCore/Qt>

class QPainter;
struct SCropData;

// Where and how large the subtitle is drawn for a crop rectangle.
struct SCropSubtitleLayout {
  bool valid = false;     // false: nothing is drawn (empty crop, unknown size)
  double pointSize = 0.0; // min(width, height) / 40, 30 or 20, at least 0.01
  int margin = 0;         // height / 20 (truncated), at least 1
  QRect textArea;         // starts margin pixels below the crop's top
  Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignBottom;
};

// The layout for the crop (left, top) .. (right, bottom) on a paint device of
// deviceWidth x deviceHeight: width = right - left, height = bottom - top;
// the text area is clipped to the device's size.
SCropSubtitleLayout CropSubtitleLayout(int left, int top, int right, int bottom, const SCropData &data,
                                       int deviceWidth, int deviceHeight);

// Draws the subtitle into the crop rectangle; the darkened box only when
// background is allowed, the data asks for it and there is a text. The
// painter's state is restored afterwards.
void PaintCropSubtitle(QPainter &painter, int left, int top, int right, int bottom, const SCropData &data,
                       bool backgroundAllowed);

// The writer's form: the whole paint device is the crop, without the box
// (the writer draws its own darkened background around the text).
void PaintCropSubtitleOnDevice(QPainter &painter, const SCropData &data);
