/*
 * Computes the engine's numeric lookup tables and two display pictures. The large arrays are
 * references bound to MP_Table storage while the program starts and hold zeros until their build
 * function has run, so building has to precede reading. Most build functions rewrite their data on
 * each call, whereas the rare tables are written once per process. The position-picker picture is
 * rendered by the fractal filter itself, with the current progress state set aside meanwhile.
 */
#include "engine/core/tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/table_storage.h"
#include "engine/display/color_wheel.h"
#include "engine/filters/artistic/mandelbrot.h"

float (&MP_LUTExp)[MP_LUT_SIZE] = MP_Table<float[MP_LUT_SIZE]>();
float (&MP_LUTSqrt)[MP_LUT_SIZE] = MP_Table<float[MP_LUT_SIZE]>();
int (&MP_LUTSqrtInt)[MP_LUT_SIZE] = MP_Table<int[MP_LUT_SIZE]>();
float (&MP_LUTCubeRoot)[MP_LUT_SIZE] = MP_Table<float[MP_LUT_SIZE]>();
float (&MP_LUTFourthRoot)[MP_LUT_SIZE] = MP_Table<float[MP_LUT_SIZE]>();
float (&MP_LUTLog2)[MP_LUT_SIZE] = MP_Table<float[MP_LUT_SIZE]>();
float (&MP_LUTInvLength)[MP_LUT_INVLENGTH_SIZE] = MP_Table<float[MP_LUT_INVLENGTH_SIZE]>();
float (&MP_LUTSoftPow)[MP_LUT_SOFTPOW_SIZE] = MP_Table<float[MP_LUT_SOFTPOW_SIZE]>();
// Ordinary arrays, unlike the references above, so their addresses are valid even before this
// file's initialisers run.
float MP_LUTSin[MP_LUT_SINCOS_SIZE];
float MP_LUTCos[MP_LUT_SINCOS_SIZE];

unsigned short MP_ColorWheelPicture[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
unsigned short (&MP_PositionPickerPicture)[MP_POSITIONPICKER_SIZE * MP_POSITIONPICKER_SIZE * 3] =
    MP_Table<unsigned short[MP_POSITIONPICKER_SIZE * MP_POSITIONPICKER_SIZE * 3]>();

void MP_BuildLookupTables() {
  for (int i = 0; i < MP_LUT_SIZE; ++i) {
    // Index 65535 maps to 1.0. Index 4096 gives about 0.0625, hence a square root of 0.25 and a
    // fourth root of 0.5.
    const float x = static_cast<float>(i) / 65535.0f;
    MP_LUTExp[i] = std::exp(static_cast<float>(i) / -65535.0f);
    const float root = std::sqrt(x);
    MP_LUTSqrt[i] = root;
    MP_LUTFourthRoot[i] = std::sqrt(root);
    const float lg = std::log2(1.0f + x);
    // Entry 0 would be log2(1) = 0; the floor keeps the table strictly positive.
    MP_LUTLog2[i] = lg <= 0.0f ? 0.001f : lg;
  }
}

namespace {

// 2.4 MB that no kernel reads at present: written by the first engine start
// of the process only.
void BuildRareLookupTables() {
  for (int i = 0; i < MP_LUT_SIZE; ++i) {
    const float x = static_cast<float>(i) / 65535.0f;
    // The cast truncates: index 16384 gives 32767.75 and stores 32767.
    MP_LUTSqrtInt[i] = static_cast<int>(std::sqrt(x) * 65535.0f);
    MP_LUTCubeRoot[i] = std::pow(x, 0.33333f);
  }
  for (int i = 0; i < MP_LUT_INVLENGTH_SIZE; ++i) {
    // Index 196607 stands for a squared length of 3 and yields about 0.577. At index 0 the length
    // is 0, and the lower bound below turns the division into a finite 1e8.
    const float len = std::sqrt(3.0f * static_cast<float>(i) / 196607.0f);
    MP_LUTInvLength[i] = 1.0f / std::max(len, 1e-8f);
  }
  for (int i = 0; i < MP_LUT_SOFTPOW_SIZE; ++i) {
    // The curve reaches 1 where the ratio is 1/32, as 0.5 to the fifth power, so entries from
    // about index 8192 on are all 65535.
    const float v = 2.0f * std::pow(static_cast<float>(i) / 262143.0f, 0.2f);
    MP_LUTSoftPow[i] = std::min(v, 1.0f) * 65535.0f;
  }
  // The last entry lies one step short of a full turn, so an index wrapped at the table size
  // continues without a repeated value.
  const double step = 2.0 * MP_PI / MP_LUT_SINCOS_SIZE;
  for (int i = 0; i < MP_LUT_SINCOS_SIZE; ++i) {
    MP_LUTSin[i] = static_cast<float>(std::sin(i * step));
    MP_LUTCos[i] = static_cast<float>(std::cos(i * step));
  }
}

}  // namespace

void MP_BuildRareLookupTables() {
  // Later engine starts skip the work, and a caller arriving during the first build waits until it
  // is finished.
  static std::once_flag built;
  std::call_once(built, &BuildRareLookupTables);
}

void MP_BuildColorWheelPicture() {
  const int n = MP_COLORWHEEL_SIZE;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      float rgb[3] = {0, 0, 0};
      // Dividing by n keeps both coordinates below 1: the last column gives (n - 1) / n.
      MP_UI_ColorWheelToRGB(static_cast<float>(c) / n, static_cast<float>(r) / n, &rgb[0], &rgb[1],
                            &rgb[2]);
      unsigned short *px = MP_ColorWheelPicture + (static_cast<size_t>(r) * n + c) * 3;
      // Clamping comes before the cast because converting an out-of-range float to unsigned short
      // is undefined.
      for (int k = 0; k < 3; ++k)
        px[k] = static_cast<unsigned short>(std::clamp(rgb[k], 0.0f, 1.0f) * 65535.0f);
    }
  }
}

int MP_BuildPositionPickerPicture() {
  // The fractal look's default values; every other field and slot is 0
  // (row 9, the geometry row, holds no set).
  static MP_Params params;
  // The static object keeps its values between calls, so it is cleared each time; being shared, it
  // also rules out concurrent calls.
  std::memset(&params, 0, sizeof params);
  params.p[0][0] = 0.0241f;  // iterations
  params.p[1][0] = 0.0f;     // zoom
  params.p[2][0] = 0.25f;    // colour offset
  params.p[3][0] = 0.25f;    // colour spread
  params.p[4][0] = 0.5f;     // colour twirl
  params.p[5][0] = 0.0f;     // anti-aliasing
  params.p[6][0] = 0.5f;     // centre
  params.p[6][1] = 0.5f;
  params.p[7][2] = 0.5f;     // colour
  params.p[7][3] = 0.7f;
  params.p[7][4] = 0.7f;
  params.p[8][0] = 0.0f;     // layer method
  params.p[8][1] = 100.0f;   // opacity in percent
  const int n = MP_POSITIONPICKER_SIZE;
  // The overview is no run of the user's: its passes report nothing (no
  // step key, scale 0), so the engine's progress fraction stays where it is.
  int stepKey = -1;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&stepKey, &offset, &scale);
  MP_SetProgressTriple(-1, 0.0f, 0.0f);
  const int result =
      MP_calcPixelMandelbrot(n, n, MP_PositionPickerPicture, MP_PositionPickerPicture, 6, 6, &params);
  // Runs whatever the result was, so a failed rendering also gives the progress state back.
  MP_SetProgressTriple(stepKey, offset, scale);
  return result;
}
