#pragma once
// The crop description that the crop window fills (crop rectangle, aspect,
// subtitle, target size) and the pixel rectangle computed from it, shared by
// the series crop, the crop window and the result writer.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// A fraction with the bounds the crop window keeps it in; only the value is
// used outside the crop window.
struct SCropBound {
  float value = 0.0f;
  float minimum = 0.0f;
  float maximum = 1.0f;
};

struct SCropData {
  qint32 bCropUsed = 0;       // non-zero: a crop was chosen
  SCropBound left{0.0f, 0.0f, 1.0f};
  SCropBound top{0.0f, 0.0f, 1.0f};
  SCropBound right{1.0f, 0.0f, 1.0f};
  SCropBound bottom{1.0f, 0.0f, 1.0f};
  float aspect = -1.0f;       // width / height; 0 or below: free
  int subtitlePosition = 1;   // 1 bottom centre, 0 top centre
  bool textBackground = false;
  int subtitleSize = 1;       // 0, 1, 2
  bool scaleUsed = false;     // a target size was chosen in the scale-and-save window
  qint32 targetWidth = -1;    // below 1: keep the size
  qint32 targetHeight = -1;
  QString text;               // the subtitle; empty: none
  QString font = QStringLiteral("Arial");

  void Reset() { *this = SCropData(); }
  // What the writer has to do with it: a crop, a subtitle or a scaling.
  bool needsWriterStep() const { return bCropUsed != 0 || !text.isEmpty() || scaleUsed; }
};

// What the crop window hands back: status 0 when accepted.
struct SCropResult {
  qint32 status = 1;
  SCropData data;
};

// Columns x1..x2-1 and rows y1..y2-1 of an image.
struct SCropRect {
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  int width() const { return x2 - x1; }
  int height() const { return y2 - y1; }
};

// The pixel rectangle of the description's fractions on a width x height
// image (truncated toward zero, clamped into the image), shrunk around its
// centre to the aspect ratio when one is set and shifted back inside.
// Returns the height; every output pointer may be null.
int computeCropRect(const SCropData &data, int width, int height, int *x1, int *x2, int *y1, int *y2,
                    int *cropWidth = nullptr, int *cropHeight = nullptr);
SCropRect computeCropRect(const SCropData &data, int width, int height);

// The smallest crop of a series' source images (the smallest first image too).
constexpr int kMinimumCropSide = 500;

// Clamps the rectangle into a width x height image and widens it, one pixel
// on each side per step until a side stops at the border, to at least the
// minimum size. An image side below the minimum ends at the whole side.
// Returns -9 when it had to widen, else 0.
int widenCropRectToMinimum(SCropRect &rect, int width, int height);
