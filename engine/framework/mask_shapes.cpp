// The geometric, colour-class and neural operator masks (see
// mask_kernels.h).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/mask_kernel_frame.h"
#include "engine/framework/mask_kernels.h"
#include "engine/framework/mask_planes.h"
#include "engine/filters/neural/ai_maps.h"
#include "engine/selectivepainter/mask_operations.h"

namespace {

// Gradient and the vignettes depend on position alone and go through RunGeometric; Skin, Sky and
// Grass read the pixel's colour and go through RunColourClass.
enum class Shape { Gradient, Vignette, ExpVignette, Skin, Sky, Grass };

// The job of a shape pass; bands only read it.
struct ShapeJob {
  Shape shape;
  const unsigned short *image;
  unsigned short *work;
  int width, height;
  // Gradient
  float x1, y1, dx, dy, D, g, k;
  // Vignettes: centre, scale c or distance d, exponent
  float x0, y0, c, d, exponent;
  // Colour classes
  float tolerance, horizon;
};
// Shared by all bands of a pass, so it must be filled completely before the bands start and stay
// untouched until the pass has ended.
ShapeJob g_shape;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// x and y are fractions of the picture size, so a circle in these units is an ellipse on a picture
// that isn't square. px is read for the colour classes alone and is null for the geometric shapes.
float ShapeValue(const ShapeJob &j, float x, float y, const unsigned short *px) {
  switch (j.shape) {
    case Shape::Gradient: {
      const float t = y - j.y1, w = x - j.x1;
      // u is the position along the line, 0 at the first point and 1 at the second; it isn't
      // clamped, so the band runs on past both points. Taking that part away leaves the
      // perpendicular offset ex, ey.
      const float u = (w * j.dx + t * j.dy) / j.D;
      const float ex = w - u * j.dx, ey = t - u * j.dy;
      const float d2 = ex * ex + ey * ey;
      // 1 on the line, falling to 0 where distance^(2k) reaches 1 - g. With g = 0 and k = 1 a
      // distance of 0.5 gives 1 - 0.25 = 0.75; with g = 0.99 and k = 0.25 the band already ends at
      // 0.0001.
      return std::max(0.0f, 1.0f - std::min(1.0f, std::pow(d2, j.k)) - j.g) / (1.0f - j.g);
    }
    case Shape::Vignette: {
      const float a = (x - j.x0) * j.c, b = (y - j.y0) * j.c;
      return 1.0f - std::sqrt(std::min(1.0f, a * a + b * b));
    }
    case Shape::ExpVignette: {
      // fabs is required: pow with a negative base and a fractional exponent gives a non-number.
      // Exponent 1 makes the outline a diamond, 2 the circle of Vignette, 4 a rounded square; the
      // square root below stays the same for all of them.
      const float a = std::pow(std::fabs((x - j.x0) / j.d), j.exponent);
      const float b = std::pow(std::fabs((y - j.y0) / j.d), j.exponent);
      return 1.0f - std::sqrt(std::min(1.0f, a + b));
    }
    default: break;
  }
  float h, s, v;
  MP_RGBtoHSV(px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f, h, s, v);
  if (j.shape == Shape::Skin) return MP_calcSkinWeight(h, s, v, j.tolerance);
  if (j.shape == Shape::Grass) return MP_calcGreenWeight(h, s, v, j.tolerance);
  float F = MP_calcSkyWeight(h, s, v, j.tolerance);
  if (y < j.horizon) {
    const float q = y / j.horizon;
    // Fades towards the horizon: halfway down to it the factor is 1 - 0.0625 = 0.9375, at nine
    // tenths about 0.34. From the horizon downwards the weight is 0, whatever the colour.
    F *= 1.0f - q * q * q * q;
  } else {
    F = 0.0f;
  }
  return F;
}

void ShapeRows(TaskFuncParams tp) {
  const ShapeJob &j = *static_cast<const ShapeJob *>(tp.context);
  const float step = 1.0f / static_cast<float>(j.width);
  for (int row = tp.firstRow; row < tp.endRow; ++row) {
    const float y = static_cast<float>(row) / static_cast<float>(j.height);
    const size_t first = static_cast<size_t>(row) * j.width;
    float x = 0.0f;
    for (int col = 0; col < j.width; ++col, x += step) {
      const float F = ShapeValue(j, x, y, j.image ? j.image + (first + col) * 3 : nullptr);
      // A non-number (a damaged record) counts as 0.
      j.work[first + col] = static_cast<unsigned short>((F > 0.0f ? (F < 1.0f ? F : 1.0f) : 0.0f) * 65535.0f);
    }
  }
}

// The caller has to set the shape and its parameters in g_shape first; just the plane pointers and
// the size are added here.
void ShapePasses(int width, int height, const unsigned short *image, unsigned short *work) {
  g_shape.image = image;
  g_shape.work = work;
  g_shape.width = width;
  g_shape.height = height;
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_shape;
  MP_RunPassRule(ShapeRows, base, height, false);
}

// The end of every frame: combine, show.
int Finish(const MP_MaskPlanes &planes, int width, int height, unsigned short *destination, const MP_Params *params,
           int showRow) {
  // The new mask can only lower the operator mask. The display comes after this step and therefore
  // shows the intersection with the earlier masks, not the new mask alone.
  MP_combineMaskPlaneMin(planes.operatorMask, planes.work, width, height, params);
  MP_showMaskPlane(destination, planes.operatorMask, width, height, MP_maskShowStrength(params, showRow), params);
  return MP_SUCCESS;
}

// Geometric frame; `coverageRow` >= 0 for the preset variant.
int RunGeometric(Shape shape, int width, int height, unsigned short *source, unsigned short *destination,
                 MP_Params *params, int invertRow, int showRow, int coverageRow = -1) {
  const MP_MaskPlanes planes = MP_startMaskKernel(width, height, source, destination, params);
  if (!planes.work) return MP_ZEROPOINTER;
  g_shape = ShapeJob{};
  g_shape.shape = shape;
  bool flat = false;  // no mask at all: the operator mask stays as it is
  if (shape == Shape::Gradient) {
    const float e = MP_maskRowUnit(params, 0);
    // e = 0 gives g = 0.99 and k = 0.25, a hair-thin band; e = 1 gives g = 0 and k = 1, the
    // widest. ShapeValue divides by 1 - g, so g must stay below 1.
    g_shape.g = 0.99f - 0.99f * e;
    g_shape.k = 0.75f * e + 0.25f;
    const float *line = params->p[3];
    g_shape.x1 = line[0];
    g_shape.y1 = line[1];
    g_shape.dx = line[2] - line[0];
    g_shape.dy = line[3] - line[1];
    g_shape.D = g_shape.dx * g_shape.dx + g_shape.dy * g_shape.dy;
    // Two equal points (or damaged ones) give no line and thus no band.
    flat = !(g_shape.D > 0.0f) || !std::isfinite(g_shape.D) || !std::isfinite(line[0]) || !std::isfinite(line[1]);
  } else {
    const float radius = MP_maskRowUnit(params, 0);
    const int position = shape == Shape::Vignette ? 3 : 4;
    g_shape.x0 = Finite(params->p[position][0], 0.5f);
    g_shape.y0 = Finite(params->p[position][1], 0.5f);
    // The 0.01 keeps the divisor above 0 at radius 0. At radius 0.5 the fade ends at about 0.717,
    // just beyond the corner distance 0.707 of a centred vignette.
    g_shape.c = 1.0f / (std::sqrt(2.0f) * radius + 0.01f);
    g_shape.d = std::sqrt(2.0f) * radius + 0.01f;
    const float form = std::clamp(Finite(params->p[1][0], 0.0f), 0.0f, 1.0f);
    g_shape.exponent = (form + 1.0f) * (form + 1.0f);
  }
  // 65535 is neutral for the minimum in Finish. The inversion is skipped here because it would
  // turn the plane to 0 and empty the operator mask.
  if (flat) {
    std::fill_n(planes.work, static_cast<size_t>(width) * height, static_cast<unsigned short>(65535));
  } else {
    ShapePasses(width, height, nullptr, planes.work);
    MP_invertMaskPlane(planes.work, width, height, MP_maskInvertFlag(params, invertRow), params);
  }
  // Comes after the inversion so that the coverage weakens the final mask: at 0.25 a value of 0
  // becomes 49151, and the minimum in Finish then cuts less.
  if (coverageRow >= 0) MP_liftMaskPlane(planes.work, width, height, params->p[coverageRow][0], params);
  return Finish(planes, width, height, destination, params, showRow);
}

int RunColourClass(Shape shape, int width, int height, unsigned short *source, unsigned short *destination,
                   MP_Params *params) {
  // The power widens small settings: 0.1 becomes about 0.18 and 0.5 about 0.59, while 0 and 1
  // stay.
  const float tolerance = std::pow(MP_maskRowUnit(params, 0), 0.75f);
  const MP_MaskPlanes planes = MP_startMaskKernel(width, height, source, destination, params);
  if (!planes.work) return MP_ZEROPOINTER;
  g_shape = ShapeJob{};
  g_shape.shape = shape;
  g_shape.tolerance = tolerance;
  // Read for Sky alone. Even at the bound of 0.001 the top row, y = 0, lies above the horizon and
  // keeps its weight.
  g_shape.horizon = std::max(0.001f, Finite(params->p[4][1], 0.5f));
  ShapePasses(width, height, source, planes.work);
  return MP_SUCCESS;
}

// After the colour-class measure: median, blur, invert, combine, show.
int FinishColourClass(const MP_MaskPlanes &planes, int width, int height, unsigned short *destination,
                      MP_Params *params, bool protect) {
  // Done before the filters and separately from the invert flag below; with both set, the two
  // inversions largely cancel and the mask selects the class again.
  if (protect) MP_invertMaskPlane(planes.work, width, height, 1, params);
  // The median goes first so that stray single pixels are dropped before the blur could spread
  // them.
  MP_MT_CalcGrey16Median(1, width, height, planes.work);
  MP_blurMaskPlane(planes.work, width, height, MP_maskBlurRadius(params, 1, 50.0f));
  MP_invertMaskPlane(planes.work, width, height, MP_maskInvertFlag(params, 2), params);
  return Finish(planes, width, height, destination, params, 3);
}

int ColourClass(Shape shape, bool protect, int width, int height, unsigned short *source, unsigned short *destination,
                MP_Params *params) {
  const int result = RunColourClass(shape, width, height, source, destination, params);
  if (result != MP_SUCCESS) return result;
  const MP_MaskPlanes planes{MP_UI_GetGrey16Buffer1(), MP_UI_GetGrey16Buffer2()};
  return FinishColourClass(planes, width, height, destination, params, protect);
}

// Without its map a neural mask selects nothing: the operator mask is
// emptied, so the operators after it leave the picture as it is instead of
// acting on all of it. The picture is not touched (no mask display).
int EmptyOperatorMask(const MP_MaskPlanes &planes, int width, int height, int result) {
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // 0 survives the minimum with any later mask, so the operator mask stays empty while further
  // masks are combined into it.
  std::fill_n(planes.operatorMask, count, static_cast<unsigned short>(0));
  return result;
}

// The neural masks: the map of the network into the work plane, then median,
// blur, stretch, invert, combine, show.
int RunNeural(bool sky, int width, int height, unsigned short *source, unsigned short *destination, MP_Params *params) {
  const MP_MaskPlanes planes = MP_startMaskKernel(width, height, source, destination, params);
  if (!planes.work) return MP_ZEROPOINTER;
  if (!MP_UI_IsAIBufferLoaded(sky ? MP_AI_SKY_SLOT : MP_AI_DEPTH_SLOT))
    return EmptyOperatorMask(planes, width, height, MP_NONETWORK);
  const int mapped =
      sky ? MP_calcAISkyMap(params->p[0][0], width, height, source, planes.work, params, 0, 0.0f, 0.0f)
          : MP_calcAIDepthmap(params->p[0][0], params->p[1][0], width, height, source, planes.work, params, 0, 0.0f,
                              0.0f);
  if (mapped != MP_SUCCESS) return EmptyOperatorMask(planes, width, height, mapped);
  MP_MT_CalcGrey16Median(1, width, height, planes.work);
  MP_blurMaskPlane(planes.work, width, height, MP_maskBlurRadius(params, 1, sky ? 50.0f : 5.0f));
  // Follows the blur, which can narrow the range: with values from 10000 to 50000, 30000 becomes
  // 8191 x 4 = 32764. A flat map isn't stretched but is still inverted below.
  MP_normalizeMaskPlane(planes.work, width, height, params);
  MP_invertMaskPlane(planes.work, width, height, MP_maskInvertFlag(params, 2), params);
  return Finish(planes, width, height, destination, params, 3);
}

}  // namespace

int MP_calcPixelMaskGradient(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                             MP_Params *params) {
  return RunGeometric(Shape::Gradient, width, height, source, destination, params, 1, 2);
}

int MP_calcPixelMaskVignette(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                             MP_Params *params) {
  return RunGeometric(Shape::Vignette, width, height, source, destination, params, 1, 2);
}

int MP_calcPixelMaskExpVignette(int width, int height, unsigned short *source, unsigned short *destination, int,
                                int, MP_Params *params) {
  return RunGeometric(Shape::ExpVignette, width, height, source, destination, params, 2, 3);
}

int MP_calcPresetMaskExpVignette(int width, int height, unsigned short *source, unsigned short *destination, int,
                                 int, MP_Params *params) {
  // Row 5 supplies the coverage; the plain variant above leaves that argument at -1, so its mask
  // isn't lifted.
  return RunGeometric(Shape::ExpVignette, width, height, source, destination, params, 2, 3, 5);
}

int MP_calcPixelMaskSkin(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                         MP_Params *params) {
  return ColourClass(Shape::Skin, false, width, height, source, destination, params);
}

int MP_calcPixelMaskProtectSkin(int width, int height, unsigned short *source, unsigned short *destination, int,
                                int, MP_Params *params) {
  return ColourClass(Shape::Skin, true, width, height, source, destination, params);
}

int MP_calcPixelMaskSky(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                        MP_Params *params) {
  return ColourClass(Shape::Sky, false, width, height, source, destination, params);
}

int MP_calcPixelMaskGrass(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                          MP_Params *params) {
  return ColourClass(Shape::Grass, false, width, height, source, destination, params);
}

int MP_calcPixelMaskAIDepthmap(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                               MP_Params *params) {
  return RunNeural(false, width, height, source, destination, params);
}

int MP_calcPixelMaskAISky(int width, int height, unsigned short *source, unsigned short *destination, int, int,
                          MP_Params *params) {
  return RunNeural(true, width, height, source, destination, params);
}
