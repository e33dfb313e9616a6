/*
 * Turns a preset identifier into the two sides of a ratio. Fixed and user presets take their sides
 * from a constant table indexed by identifier, the image preset from the proportions SetImageSize
 * stored earlier, and all of them pass through Set, which clamps them. SetImageSize leaves the
 * current sides alone, so SetRatio(eIMAGE) has to run after it to pick up a new picture size.
 */
#include "model/ratio_sides.h"

namespace {

// Indexed directly by identifier, so the order of the rows must match the numbering of ERatios.
struct SSides {
  float a;
  float b;
};

// Sides of each identifier (each line's comment names its first identifier); 0 marks the two ratios that are not
// fixed (free and the image's own). Half-frame (29) is listed square.
const SSides kSides[CAspectRatio::kCount] = {
    {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {10.0f, 7.0f}, {7.0f, 10.0f}, {13.0f, 9.0f},  // 0
    {9.0f, 13.0f}, {13.0f, 10.0f}, {10.0f, 13.0f}, {15.0f, 10.0f}, {10.0f, 15.0f}, {18.0f, 13.0f},  // 6
    {13.0f, 18.0f}, {19.0f, 13.0f}, {13.0f, 19.0f}, {24.0f, 18.0f}, {18.0f, 24.0f}, {30.0f, 20.0f},  // 12
    {20.0f, 30.0f}, {4.0f, 3.0f}, {3.0f, 4.0f}, {6.0f, 6.0f}, {7.0f, 6.0f}, {6.0f, 7.0f},  // 18
    {9.0f, 6.0f}, {6.0f, 9.0f}, {17.0f, 13.0f}, {13.0f, 17.0f}, {28.0f, 28.0f}, {24.0f, 24.0f},  // 24
    {11.0f, 8.0f}, {8.0f, 11.0f}, {2.0f, 1.0f}, {1.0f, 2.0f}, {3.0f, 2.0f}, {2.0f, 3.0f},  // 30
    {4.0f, 3.0f}, {3.0f, 4.0f}, {29.7f, 21.0f}, {21.0f, 29.7f}, {35.3f, 25.0f}, {25.0f, 35.3f},  // 36
    {32.4f, 22.9f}, {22.9f, 32.4f}, {27.2f, 19.2f}, {19.2f, 27.2f}, {16.18f, 10.0f}, {10.0f, 16.18f},  // 42
    {14.8f, 10.0f}, {10.0f, 14.8f}, {23.5f, 12.5f}, {12.5f, 23.5f}, {15.24f, 10.16f}, {10.16f, 15.24f},  // 48
    {17.78f, 12.7f}, {12.7f, 17.78f}, {3.0f, 2.0f}, {2.0f, 3.0f}, {4.0f, 3.0f}, {3.0f, 4.0f},  // 54
    {5.0f, 3.0f}, {3.0f, 5.0f}, {5.0f, 4.0f}, {4.0f, 5.0f}, {16.0f, 9.0f}, {9.0f, 16.0f},  // 60
    {16.0f, 10.0f}, {10.0f, 16.0f}, {17.0f, 10.0f}, {10.0f, 17.0f}, {25.0f, 16.0f}, {16.0f, 25.0f},  // 66
};

// The comparisons also send NaN to the lower bound.
float ClampSide(float v) {
  if (!(v >= CAspectRatio::kMinSide)) return CAspectRatio::kMinSide;
  if (v > CAspectRatio::kMaxSide) return CAspectRatio::kMaxSide;
  return v;
}

const int kRegistered = qRegisterMetaType<CAspectRatio::ERatios>("CAspectRatio::ERatios");

}  // namespace

void CAspectRatio::Set(float valueA, float valueB, ERatios ratio) {
  fValueA = ClampSide(valueA);
  fValueB = ClampSide(valueB);
  eRatio = ratio;
}

void CAspectRatio::SetRatio(ERatios ratio) {
  (void)kRegistered;
  // An identifier the table refuses never reaches Set, so these -1 values stay as its mark.
  fValueA = -1.0f;
  fValueB = -1.0f;
  const int id = static_cast<int>(ratio);
  if (id == eFREE) {
    // Set clamps both -1 values, so the free ratio ends with sides 1 : 1, not -1.
    Set(-1.0f, -1.0f, eFREE);
  } else if (id == eIMAGE) {
    Set(fImageAspectX, fImageAspectY, eIMAGE);
  } else {
    float a = 0.0f, b = 0.0f;
    if (AspectTableSides(id, &a, &b)) Set(a, b, ratio);
  }
}

void CAspectRatio::SetImageSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    fImageAspectX = fImageAspectY = 1.0f;
    return;
  }
  // The longer side is divided by the shorter: 6000 x 4000 gives 1.5 : 1, 4000 x 6000 gives 1 :
  // 1.5.
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  if (ratio >= 1.0f) {
    fImageAspectX = ratio;
    fImageAspectY = 1.0f;
  } else {
    fImageAspectX = 1.0f;
    fImageAspectY = static_cast<float>(height) / static_cast<float>(width);
  }
}

bool AspectTableSides(int id, float *valueA, float *valueB) {
  // Starting at eUSER keeps the 0 : 0 rows from being handed out as sides; the upper bound keeps
  // the index inside the table.
  if (id < CAspectRatio::eUSER || id > CAspectRatio::eLAST) return false;
  if (valueA != nullptr) *valueA = kSides[id].a;
  if (valueB != nullptr) *valueB = kSides[id].b;
  return true;
}
