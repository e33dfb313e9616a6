#pragma once
// Helpers of the filter kernel tests: parameter rows of the kinds the
// operators use, and a kernel run on copies of a picture.

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/types.h"

namespace FilterTest {

using Picture = std::vector<uint16_t>;
using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Six-point curve with x = 0, 0.2 .. 1 and the given y values.
inline void SetCurve(MP_Params& p, int row, const float (&y)[6]) {
  for (int i = 0; i < 6; ++i) {
    p.p[row][2 * i] = 0.2f * static_cast<float>(i);
    p.p[row][2 * i + 1] = y[i];
  }
}
inline void SetFlatCurve(MP_Params& p, int row, float y) {
  const float ys[6] = {y, y, y, y, y, y};
  SetCurve(p, row, ys);
}

inline void SetLayer(MP_Params& p, int row, int method, float opacityPercent) {
  p.p[row][0] = static_cast<float>(method);
  p.p[row][1] = opacityPercent;
}

// One geometry set: direction (1 additive, 2 subtractive), half sizes,
// sharpness, shape, strength and centre, as fractions of the picture.
struct GeometrySet {
  float direction, halfWidth, halfHeight, sharpness, shape, strength, cx, cy;
};
inline void SetGeometry(MP_Params& p, int row, int index, const GeometrySet& s) {
  std::memcpy(&p.p[row][8 * index], &s, sizeof s);
}

// The luminance weights most operators run with.
inline void SetLuminance(MP_Params& p) {
  p.lumr = 0.2125f;
  p.lumg = 0.7154f;
  p.lumb = 0.0721f;
}

// Runs the kernel on a copy of the record (the geometry row is converted in
// place) with a separate destination, or in place; `result` receives the code.
inline Picture RunKernel(Kernel kernel, int w, int h, const Picture& source, const MP_Params& record, bool inPlace = false,
                   int* result = nullptr) {
  MP_Params p;
  std::memcpy(&p, &record, sizeof p);
  Picture src = source;
  Picture dst = inPlace ? Picture() : Picture(source.size(), 7);
  const int r = kernel(w, h, src.data(), inPlace ? src.data() : dst.data(), 6, 6, &p);
  if (result) *result = r;
  return inPlace ? src : dst;
}

// The sample after the float conversion there and back.
inline uint16_t Converted(uint16_t v) {
  return static_cast<uint16_t>(static_cast<float>(v) * (1.0f / 65535.0f) * 65535.0f);
}

}  // namespace FilterTest
