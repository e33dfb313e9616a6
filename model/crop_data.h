#pragma once
// The crop description that the crop window fills (crop rectangle, aspect,
// subtitle, target size) and the pixel rectangle computed from it, shared by
// the series crop, the crop window and the result writer.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "model/ratio_sides.h"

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
  // Help lines of the crop view: their position as a fraction (0.38196602
  // golden section and spiral, 0.33333334 thirds, -1 none), the kind (0 none,
  // 1 two lines per direction, 2 golden spiral) and the spiral's mirroring.
  float helperRatio = -1.0f;
  int helperType = 0;
  bool helperFlipX = false;
  bool helperFlipY = false;
  bool centerMarking = false; // draw the centre mark
  bool centerCrop = false;    // edges move symmetrically about the centre
  CAspectRatio aspectRatio;   // the chosen aspect preset: free, sides 1 : 1
  int subtitlePosition = 1;   // 1 bottom centre, 0 top centre
  bool textBackground = false;
  int subtitleSize = 1;       // 0, 1, 2
  // The scale-and-save window's state: the crop's pixel size it starts from,
  // the factor and target size, the preset's list index (-1 none) and the
  // target at the last finished entry. Sizes below 1 are unset.
  bool scaleUsed = false;     // the target size differs from the source size
  float scale = 1.0f;
  qint32 scalePreset = -1;
  qint32 sourceWidth = -1;
  qint32 sourceHeight = -1;
  qint32 targetWidth = -1;    // below 1: keep the size
  qint32 targetHeight = -1;
  qint32 lastWidth = -1;
  qint32 lastHeight = -1;
  QString text;               // the subtitle; empty: none
  QString font = QStringLiteral("Arial");

  // Every default again, but the image's own ratio stays (the crop window
  // records it once per image).
  void Reset();
  // What the writer has to do with it: a crop, a subtitle or a scaling.
  bool needsWriterStep() const { return bCropUsed != 0 || !text.isEmpty() || scaleUsed; }
};

// Bits of the crop window's update requests: refresh the control bars'
// states, move the keyboard focus out of the aspect value boxes.
enum ECropUpdate : quint32 {
  eCROP_UPDATE_REFRESH_BARS = 1u << 0,
  eCROP_UPDATE_FOCUS_OUT = 1u << 1,
};

// The unit the crop view derives its handle sizes, margins and minimum sizes
// from: screen width / 1440 x 3 rounded half away from zero, at least 3.
int CropHandleUnit(int screenWidth);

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
