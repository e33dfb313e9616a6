/*
 * Derives RGB-to-XYZ matrices from primaries and white points, and converts RGB48 pictures with
 * two matrices in fixed point. The matrix side works in double and narrows to float only on
 * output: primariesMatrix builds the matrix at the space's own white and bradford moves it to D50
 * where the table asks for it. The kernel side takes its matrices from the parameter record, not
 * from the table, turns them into integers in a shared context and runs conversionRows over bands
 * of rows.
 */
#include "engine/prepare/colour_spaces.h"

#include <cmath>
#include <cstdint>

#include "engine/core/alloc.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"

namespace {

// Reference whites as XYZ with Y = 1.
struct White {
  double X, Y, Z;
};
// spaceMatrix recognises D50 by the address of this object, so table rows must point to it and not
// to a copy with equal values.
const White kD50 = {0.96422, 1.0, 0.82521};
const White kD65 = {0.95047, 1.0, 1.08883};
const White kC = {0.98074, 1.0, 1.18232};
const White kE = {1.0, 1.0, 1.0};

struct SpaceDefinition {
  const char *name;               // the dialog's list text, labelling the row
  double xr, yr, xg, yg, xb, yb;  // chromaticities of the primaries
  const White *white;             // the space's own white
  bool toD50;                     // Bradford-adapted to D50
};

// The position in this table is the public index, and MP_XYZD50ToSRGBMatrix relies on sRGB adapted
// to D50 being at 0.
const SpaceDefinition kSpaces[MP_COLORSPACE_COUNT] = {
    {"Colorspace sRGB", 0.64, 0.33, 0.30, 0.60, 0.15, 0.06, &kD65, true},
    {"Colorspace Adobe RGB", 0.64, 0.33, 0.21, 0.71, 0.15, 0.06, &kD65, true},
    {"Colorspace ProPhoto RGB", 0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001, &kD50, true},
    {"Colorspace Apple RGB", 0.625, 0.34, 0.28, 0.595, 0.155, 0.07, &kD65, true},
    {"Colorspace Best RGB", 0.7347, 0.2653, 0.215, 0.775, 0.13, 0.035, &kD50, true},
    {"Colorspace Wide Gamut RGB", 0.735, 0.265, 0.115, 0.826, 0.157, 0.018, &kD50, true},
    {"Colorspace Colormatch RGB", 0.63, 0.34, 0.295, 0.605, 0.15, 0.075, &kD50, true},
    {"Colorspace NTSC RGB", 0.67, 0.33, 0.21, 0.71, 0.14, 0.08, &kC, true},
    {"Colorspace PAL/SECAM RGB", 0.64, 0.33, 0.29, 0.60, 0.15, 0.06, &kD65, true},
    {"Colorspace Beta RGB", 0.6888, 0.3112, 0.1986, 0.7551, 0.1265, 0.0352, &kD50, true},
    {"Colorspace Bruce RGB", 0.64, 0.33, 0.28, 0.65, 0.15, 0.06, &kD65, true},
    {"Colorspace CIE RGB", 0.735, 0.265, 0.274, 0.717, 0.167, 0.009, &kE, true},
    {"Colorspace Don RGB 4", 0.696, 0.30, 0.215, 0.765, 0.13, 0.035, &kD50, true},
    {"Colorspace ECI RGB", 0.67, 0.33, 0.21, 0.71, 0.14, 0.08, &kD50, true},
    {"Colorspace Ekta Space PS5", 0.695, 0.305, 0.26, 0.70, 0.11, 0.005, &kD50, true},
    {"Colorspace SMPTE-C RGB", 0.63, 0.34, 0.31, 0.595, 0.155, 0.07, &kD65, true},
    {"Colorspace sRGB-D65", 0.64, 0.33, 0.30, 0.60, 0.15, 0.06, &kD65, false},
    {"Colorspace Adobe RGB-D65", 0.64, 0.33, 0.21, 0.71, 0.15, 0.06, &kD65, false},
    {"Colorspace Apple RGB-D65", 0.625, 0.34, 0.28, 0.595, 0.155, 0.07, &kD65, false},
    {"Colorspace Bruce RGB-D65", 0.64, 0.33, 0.28, 0.65, 0.15, 0.06, &kD65, false},
    {"Colorspace PAL/SECAM RGB-D65", 0.64, 0.33, 0.29, 0.60, 0.15, 0.06, &kD65, false},
    {"Colorspace SMPTE-C RGB-D65", 0.63, 0.34, 0.31, 0.595, 0.155, 0.07, &kD65, false},
    {"Colorspace NTSC RGB-C", 0.67, 0.33, 0.21, 0.71, 0.14, 0.08, &kC, false},
    {"Colorspace CIE RGB-E", 0.735, 0.265, 0.274, 0.717, 0.167, 0.009, &kE, false},
};

using Mat = double[3][3];

// Divides the adjugate by the determinant. The matrix must not be singular, and out must not be m,
// because entries of m are still read after the first ones of out are written.
void invert(const Mat m, Mat out) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  out[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
  out[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
  out[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
  out[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
  out[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
  out[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
  out[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
  out[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
  out[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
}

void multiply(const Mat a, const Mat b, Mat out) {
  // The product is collected in a local first, so out may be the same matrix as a or b; bradford
  // and spaceMatrix both use this.
  Mat r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out[i][j] = r[i][j];
}

// RGB to XYZ at the space's own white: the primaries' XYZ columns scaled so
// that RGB (1, 1, 1) gives the white.
void primariesMatrix(const SpaceDefinition &s, Mat out) {
  const double xs[3] = {s.xr, s.xg, s.xb};
  const double ys[3] = {s.yr, s.yg, s.yb};
  Mat p;
  for (int j = 0; j < 3; ++j) {
    // Each column is the XYZ of a primary with Y set to 1, so y must not be 0. For sRGB red (0.64,
    // 0.33) it is about (1.939, 1, 0.091).
    p[0][j] = xs[j] / ys[j];
    p[1][j] = 1.0;
    p[2][j] = (1.0 - xs[j] - ys[j]) / ys[j];
  }
  Mat inv;
  invert(p, inv);
  const double w[3] = {s.white->X, s.white->Y, s.white->Z};
  for (int j = 0; j < 3; ++j) {
    // Solves p * scale = white, giving the amount of each primary that adds up to the white. As
    // row 1 of p is all ones, row 1 of the result equals these scales, which sum to the white's Y
    // of 1.
    const double scale = inv[j][0] * w[0] + inv[j][1] * w[1] + inv[j][2] * w[2];
    for (int i = 0; i < 3; ++i) out[i][j] = p[i][j] * scale;
  }
}

// Bradford chromatic adaptation from one white to another.
void bradford(const White &from, const White &to, Mat out) {
  const Mat ma = {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}};
  Mat maInv;
  invert(ma, maInv);
  const double src[3] = {from.X, from.Y, from.Z};
  const double dst[3] = {to.X, to.Y, to.Z};
  Mat scale = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    // cs and cd are the cone responses of the two whites; their ratio is the gain that carries the
    // first white onto the second.
    const double cs = ma[i][0] * src[0] + ma[i][1] * src[1] + ma[i][2] * src[2];
    const double cd = ma[i][0] * dst[0] + ma[i][1] * dst[1] + ma[i][2] * dst[2];
    scale[i][i] = cd / cs;
  }
  // Applied to a colour from right to left: into cone space, scaled there, then back to XYZ.
  multiply(maInv, scale, out);
  multiply(out, ma, out);
}

void spaceMatrix(int index, Mat out) {
  const SpaceDefinition &s = kSpaces[index];
  primariesMatrix(s, out);
  // A space whose white is already D50 needs no adaptation, which would only add rounding to an
  // identity.
  if (s.toD50 && s.white != &kD50) {
    Mat adapt;
    bradford(*s.white, kD50, adapt);
    // The adaptation stands on the left because colours are column vectors: RGB must become XYZ
    // before the white is moved.
    multiply(adapt, out, out);
  }
}

// ---- the conversion kernel ---------------------------------------------------

struct ConversionContext {
  int width = 0;
  const unsigned short *source = nullptr;
  unsigned short *destination = nullptr;
  int64_t m1[9] = {};
  int64_t m2[9] = {};
};

// All row tasks of a pass read this one context, so two conversions must not run at the same time.
ConversionContext g_context;

void conversionRows(TaskFuncParams task) {
  const ConversionContext &c = *static_cast<const ConversionContext *>(task.context);
  // Widened before multiplying, so the pixel index of a very large picture does not overflow int.
  const size_t first = static_cast<size_t>(task.firstRow) * c.width;
  const size_t end = static_cast<size_t>(task.endRow) * c.width;
  for (size_t i = first; i < end; ++i) {
    // The sums are formed in 64 bits: for every matrix whose sums fit in
    // 32 bits (all offered ones) the result is the 32-bit one, and a record
    // beyond that range cannot overflow.
    const int64_t R = c.source[i * 3];
    const int64_t G = c.source[i * 3 + 1];
    const int64_t B = c.source[i * 3 + 2];
    int64_t X[3];
    // Coefficients carry a factor of 1024 and the shift removes 256, so X keeps two fractional
    // bits. The second step multiplies by 1024 again and removes 4096, which cancels the rest.
    // With identity matrices 65535 becomes 262140 here and 65535 again below.
    for (int k = 0; k < 3; ++k) X[k] = (c.m1[k * 3] * R + c.m1[k * 3 + 1] * G + c.m1[k * 3 + 2] * B) >> 8;
    for (int k = 0; k < 3; ++k) {
      int64_t Y = (c.m2[k * 3] * X[0] + c.m2[k * 3 + 1] * X[1] + c.m2[k * 3 + 2] * X[2]) >> 12;
      // Colours outside the target space give negative or too large channels; without the clamp
      // the cast to 16 bits would wrap them round.
      if (Y < 0) Y = 0;
      if (Y > 65535) Y = 65535;
      // The pixel's three inputs were read and X completed before this first write, which is what
      // lets source and destination be the same.
      c.destination[i * 3 + k] = static_cast<unsigned short>(Y);
    }
  }
}

// trunc(c * 1024); an absurd coefficient (beyond +-1024, or not a number)
// is held at that bound (0) so that the products stay defined.
int64_t fixedCoefficient(float v) {
  if (!(v == v)) return 0;
  if (v > 1024.0f) v = 1024.0f;
  if (v < -1024.0f) v = -1024.0f;
  // The cast cuts toward zero: 0.4361 gives 446 and -0.0001 gives 0.
  return static_cast<int64_t>(v * 1024.0f);
}

}  // namespace

bool MP_ColorSpaceToXYZMatrix(int index, float matrix[9]) {
  if (index < 0 || index >= MP_COLORSPACE_COUNT || !matrix) return false;
  Mat m;
  spaceMatrix(index, m);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) matrix[i * 3 + j] = static_cast<float>(m[i][j]);
  return true;
}

void MP_XYZD50ToSRGBMatrix(float matrix[9]) {
  if (!matrix) return;
  Mat m, inv;
  spaceMatrix(0, m);
  invert(m, inv);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) matrix[i * 3 + j] = static_cast<float>(inv[i][j]);
}

int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short *source, unsigned short *destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  size_t bytes = 0;
  // A size that MP_PixelBytes rejects counts as nothing to do, not as an error.
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_SUCCESS;
  if (sourceBytesPerPixel != 6 || destinationBytesPerPixel != 6) {
    // Pictures that are not RGB48 on both sides skip the conversion and go to the identity copy.
    MP_CopyKernelIdentity(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel);
    return MP_SUCCESS;
  }
  ConversionContext &c = g_context;
  c = ConversionContext{};
  c.width = width;
  c.source = source;
  c.destination = destination;
  for (int i = 0; i < 9; ++i) {
    c.m1[i] = fixedCoefficient(params->p[3][i]);
    c.m2[i] = fixedCoefficient(params->p[4][i]);
  }
  TaskFuncParams base{};
  base.params = params;
  base.context = &c;
  MP_RunPassRule(conversionRows, base, height, true);
  return MP_SUCCESS;
}
