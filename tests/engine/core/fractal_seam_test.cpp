/*
 * Checks how a fractal is blended over a flat grey picture as the opacity in p[8][1] goes from 100
 * through 0 to 50. The full-opacity result is kept as the reference from which the half-opacity
 * expectation is computed, so it has to be rendered first. The closing calls cover null buffers
 * and a zero width.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/seams/artistic_seam.h"
#include "engine/engine.h"

namespace {
MP_Params PickerRecord(float opacityPercent) {
  MP_Params params;
  std::memset(&params, 0, sizeof params);
  params.p[0][0] = 0.0241f;
  params.p[2][0] = 0.25f;
  params.p[3][0] = 0.25f;
  params.p[4][0] = 0.5f;
  params.p[6][0] = 0.5f;
  params.p[6][1] = 0.5f;
  params.p[7][2] = 0.5f;
  params.p[7][3] = 0.7f;
  params.p[7][4] = 0.7f;
  params.p[8][1] = opacityPercent;
  return params;
}
}  // namespace

TEST(FractalSeam, OpacityFadesTheFractalOverTheSource) {
  const int w = 64, h = 48;
  const std::vector<unsigned short> source(w * h * 3, 30000);
  MP_Params full = PickerRecord(100);
  std::vector<unsigned short> fractal(w * h * 3, 0);
  std::vector<unsigned short> copy = source;
  ASSERT_EQ(MP_calcPixelMandelbrot(w, h, copy.data(), fractal.data(), 6, 6, &full), MP_SUCCESS);
  EXPECT_EQ(copy, source);  // a separate destination leaves the source alone

  MP_Params none = PickerRecord(0);
  std::vector<unsigned short> out(w * h * 3, 0);
  MP_calcPixelMandelbrot(w, h, copy.data(), out.data(), 6, 6, &none);
  EXPECT_EQ(out, source);

  // Half opacity in place: the mean of picture and fractal.
  MP_Params half = PickerRecord(50);
  // Overwrites copy, so checks that need the flat 30000 source have to come before this call.
  MP_calcPixelMandelbrot(w, h, copy.data(), copy.data(), 6, 6, &half);
  // A stride of 37 is 1 modulo 3, so successive samples rotate through the three channels.
  for (size_t i = 0; i < copy.size(); i += 37)
    EXPECT_NEAR(copy[i], (30000.0 + fractal[i]) / 2, 1.0) << i;

  EXPECT_EQ(MP_calcPixelMandelbrot(w, h, nullptr, out.data(), 6, 6, &full), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelMandelbrot(w, h, copy.data(), nullptr, 6, 6, &full), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelMandelbrot(0, h, copy.data(), out.data(), 6, 6, &full), MP_SUCCESS);
}
