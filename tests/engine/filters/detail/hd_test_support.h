#pragma once
// The operator record of the HD luminance kernels for the tests.

#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/framework/spline.h"

namespace HDTest {

// Strength p[0][0], "Qualität" p[1][0], a flat mask curve in row 2, layer
// method and opacity in row 3, no geometry, full size, luminance weights
// 0.299 / 0.587 / 0.114. With `coefficients` the curve's spline coefficients
// are stored too, as the executor does before a device run.
inline MP_Params Record(float strength, float quality, float mask = 1.0f, float method = 0.0f,
                        float opacity = 100.0f, bool coefficients = false) {
  MP_Params rec{};
  rec.lumr = 0.299f;
  rec.lumg = 0.587f;
  rec.lumb = 0.114f;
  rec.previewscalingfactor = 1.0f;
  rec.p[0][0] = strength;
  rec.p[1][0] = quality;
  MP_SetFlatCurveRow(rec, 2, mask);
  rec.p[3][0] = method;
  rec.p[3][1] = opacity;
  if (coefficients) {
    const float* row = rec.p[2];
    MP_calcSplineCoefficients(row[2], row[4], row[6], row[8], row[10], row[1], row[3], row[5], row[7], row[9],
                              row[11], &rec);
  }
  return rec;
}

}  // namespace HDTest
