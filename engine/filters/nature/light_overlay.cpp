/*
 * Lays a light texture over the picture in two passes. The 8-bit texture is widened to 16 bits,
 * turned, and drawn scaled into a black light layer; the first pass blends that layer with the
 * source into image A, then the layer is blurred and blended once more onto image A, which is
 * finally copied to the destination. The blend reads shared lookup tables, so they must be filled
 * after the turn and before the first pass. The geometry row of the parameters is saved at the
 * start and put back around each preparation of the geometry tables. One record of constants per
 * effect and one of derived values steer the common run.
 */
#include "engine/filters/nature/light_overlay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/shared_tables.h"
#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"
#include "engine/primitives/bilinear.h"
#include "engine/primitives/blur.h"

// ---- shared machinery ----

float MP_lightControl(const MP_Params* params, int row, int column) {
  // The negated comparison also catches NaN, so the result is always within 0 to 1 and can be used
  // for indices and sizes.
  const float v = params->p[row][column];
  if (!(v > 0.0f)) return 0.0f;
  return v > 1.0f ? 1.0f : v;
}

float MP_lightPosition(const MP_Params* params, int row, int column) {
  // Positions may lie up to one picture size outside the picture, so a light can shine in from
  // beyond the edge; NaN falls back to the middle.
  const float v = params->p[row][column];
  if (v != v) return 0.5f;
  return v < -1.0f ? -1.0f : (v > 2.0f ? 2.0f : v);
}

const uint8_t* MP_lightTexture(const char* kernel, int first, int count, const char* filePrefix, float typ,
                               int* tw, int* th) {
  // The 0.05 lifts products that rounding left just below a whole number, such as 6.9999, to the
  // intended index. With count 24, typ 0.5 gives 11.55 and index 11, and typ 1 gives 23.05 and
  // index 23, still the last slot. typ must already be within 0 to 1.
  const int index = static_cast<int>(typ * static_cast<float>(count - 1) + 0.05f);
  const int slot = first + index;
  const auto* texels = static_cast<const uint8_t*>(MP_UI_GetTextureData(slot));
  *tw = MP_UI_GetTextureWidth(slot);
  *th = MP_UI_GetTextureHeight(slot);
  if (!texels || *tw <= 0 || *th <= 0 || MP_UI_GetTextureBytesPerPixel(slot) != 3) {
    std::fprintf(stderr, "%s: texture slot %d (%s%02d.dat) is not available\n", kernel, slot, filePrefix, index + 1);
    return nullptr;
  }
  return texels;
}

int MP_lightNoTexture(const uint16_t* source, uint16_t* destination, int width, int height) {
  // Without a texture the result is the unchanged picture plus a distinct return code. Six bytes
  // are three 16-bit channels; memmove also copes with overlapping buffers.
  if (destination != source)
    std::memmove(destination, source, static_cast<size_t>(width) * static_cast<size_t>(height) * 6u);
  return MP_NOTEXTURE;
}

void MP_lightWiden(const uint8_t* texels, uint16_t* copy, int tw, int th) {
  const size_t n = static_cast<size_t>(tw) * static_cast<size_t>(th) * 3u;
  // 255 becomes 65280 and 0 stays 0, so black texels remain exactly black, which LightEffect tests
  // for.
  for (size_t i = 0; i < n; ++i) copy[i] = static_cast<uint16_t>(texels[i] << 8);
}

void MP_lightRotate(uint16_t* copy, int tw, int th, float angle) {
  // A failed turn (no working copy) leaves the texture as it is.
  (void)MP_TwirlImage(tw, th, copy, copy, angle, 0.5f, 0.0f, 0.5f, 0.5f, 0);
}

// Keeps two rectangles: the full one defines the texture mapping, the clipped one only limits the
// loops. With W = 1000, cx = 500 and hw = 750 the full one spans -250 to 1250 and the clipped one
// 0 to 1000, so column 0 reads the texture at a sixth of its width. Mapping from the clipped
// rectangle would squeeze the texture.
void MP_lightPlace(LightJob& job, float cx, float cy, float hw, float hh) {
  job.x0 = static_cast<int>(cx - hw);
  job.x1 = static_cast<int>(hw + cx);
  job.y0 = static_cast<int>(cy - hh);
  job.y1 = static_cast<int>(hh + cy);
  const int W = job.frame.width, H = job.frame.height;
  job.cx0 = MP_Clamp(job.x0, 0, W);
  job.cx1 = MP_Clamp(job.x1, 0, W);
  job.cy0 = MP_Clamp(job.y0, 0, H);
  job.cy1 = MP_Clamp(job.y1, 0, H);
}

namespace {

// Cuts a job's range to the table and returns false when nothing is left to fill.
bool TableRange(const TaskFuncParams& tp, int* first, int* end) {
  *first = tp.firstRow < 0 ? 0 : tp.firstRow;
  *end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  return *first < *end;
}

}  // namespace

// The blend indexes this table with a channel value scaled to 0..65535. Exponents above 1 darken:
// with 2.2 the entry for 0.5 holds about 0.218.
void MP_fillPowerLUT(TaskFuncParams tp) {
  // The context is set from &job.frame for the tables and from &job for drawing, so both must be
  // the same address: frame has to stay the first member of LightJob.
  const LightJob& job = *static_cast<const LightJob*>(tp.context);
  int first, end;
  if (!TableRange(tp, &first, &end)) return;
  for (int i = first; i < end; ++i) MP_PowerLUT[i] = std::pow(static_cast<float>(i) / 65535.0f, job.exponent);
}

void MP_lightTableJob(TaskFuncParams tp) {
  const LightJob& job = *static_cast<const LightJob*>(tp.context);
  int first, end;
  if (!TableRange(tp, &first, &end)) return;
  // A negative row means no curve, and MP_SplineLUT is left as it is. The row holds six pairs one
  // after another, while the call takes the six even entries first and then the six odd ones.
  if (job.curveRow >= 0) {
    const float* q = tp.params->p[job.curveRow];
    MP_fillSplineLUT(first, end, MP_SplineLUT, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                     q[11]);
  }
  MP_fillPowerLUT(tp);
  // Only the Window formula reads the second table, so the other formulas leave it alone.
  if (job.formula == MP_LightFormula::Window)
    for (int i = first; i < end; ++i) MP_PowerLUT2[i] = std::pow(static_cast<float>(i) / 65535.0f, job.exponent2);
}

// Splits the clipped rows into up to T bands that do not overlap, so the tasks can write the layer
// without locking. With 5 rows and T = 8 the band ends are 0, 1, 1, 2, 3, 3, 4, 5; the three empty
// bands are skipped and five tasks run.
void MP_lightRunDraw(TaskFunc drawJob, LightJob& job, MP_Params* params) {
  const int T = MP_artThreadCount();
  const int rows = job.cy1 - job.cy0;
  TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
  int start = job.cy0;
  for (int j = 1; j <= T && rows > 0; ++j) {
    int end = job.cy0 + static_cast<int>(static_cast<float>(j) * static_cast<float>(rows) / static_cast<float>(T));
    // The last band ends exactly at cy1, whatever float rounding made of the product.
    if (j == T) end = job.cy1;
    if (end > job.frame.height) end = job.frame.height;
    if (end <= start) continue;
    tp.firstRow = start;
    tp.endRow = end;
    tp.jobIndex = j - 1;
    tp.jobCount = T;
    RunTask(drawJob, tp);
    // Moves on only after a band was issued, so rows of a skipped band fall to the next one and
    // none is lost.
    start = end;
  }
  // The tasks point at the caller's job and write its layer, so neither may be used further or go
  // away before they finish.
  WaitForTasks();
}

void MP_lightDrawJob(TaskFuncParams tp) {
  const LightJob& job = *static_cast<const LightJob*>(tp.context);
  // A rectangle without width or height maps nothing.
  if (job.x1 <= job.x0 || job.y1 <= job.y0) return;
  const int W = job.frame.width;
  const float tw = static_cast<float>(job.tw), th = static_cast<float>(job.th);
  const float stepX = 1.0f / static_cast<float>(job.x1 - job.x0) * tw;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const float ty = static_cast<float>(y - job.y0) / static_cast<float>(job.y1 - job.y0) * th;
    // Rows that map outside the texture or onto its last texel row are left out and keep the black
    // the layer was cleared to.
    if (!(ty >= 0.0f && ty < th - 1.0f)) continue;
    uint16_t* row = job.layer + static_cast<size_t>(y) * static_cast<size_t>(W) * 3u;
    for (int x = job.cx0; x < job.cx1; ++x) {
      const float tx = static_cast<float>(x - job.x0) * stepX;
      // The same limit for columns, but column 0 of the rectangle is left out too, because tx is 0
      // there. allColumns turns the test off.
      if (!job.allColumns && !(tx > 0.0f && tx < tw - 1.0f)) continue;
      uint16_t* px = row + static_cast<size_t>(x) * 3u;
      MP_getBilinearPixel16Short(tx, ty, job.tw, job.th, job.texture, &px[0], &px[1], &px[2]);
    }
  }
}

// Converts to hue, saturation and value, shifts the first two and converts back; V is kept, so the
// brightest channel stays the same unless keepBright mixes in the old colour. The Sector path
// divides by V, so callers must not pass black; LightEffect filters it out.
MP_Color3 MP_lightRecolour(MP_LightConversion conversion, float hueShift, float satOffset, bool keepBright,
                           const MP_Color3& l) {
  float hue, sat, V;
  if (conversion == MP_LightConversion::Sector) {
    V = std::fmax(l.r, std::fmax(l.g, l.b));
    float chroma = V - std::fmin(l.r, std::fmin(l.g, l.b));
    if (chroma <= 0.0f) chroma = 0.001f;
    sat = chroma / V;
    if (l.r == V)
      hue = 60.0f * (l.g - l.b) / chroma;
    else if (l.g == V)
      hue = 60.0f * ((l.b - l.r) / chroma + 2.0f);
    else
      hue = 60.0f * ((l.r - l.g) / chroma + 4.0f);
    if (hue < 0.0f) hue += 360.0f;
  } else {
    MP_RGBtoHSV(l.r, l.g, l.b, hue, sat, V);
    hue *= 360.0f;
  }
  sat = MP_ClampF(sat + satOffset, 0.001f, 1.0f);
  hue += hueShift;
  // One wrap in each direction is enough because the callers here shift by at most 180 degrees. A
  // hue of 300 shifted by 150 gives 450, then 90; h6 is 1.5, which is sector 1 with f = 0.5, and
  // for V = 1 and full saturation the result is {0.5, 1, 0}.
  if (hue < 0.0f) hue += 360.0f;
  if (hue >= 360.0f) hue -= 360.0f;
  const float h6 = hue * 0.016666666f;
  const float fi = std::floor(h6);
  const float f = h6 - fi;
  const float P = V * (1.0f - sat), Q = V * (1.0f - f * sat), T = V * (1.0f - (1.0f - f) * sat);
  // The old colour stays in place if the sector falls outside 0 to 5, for instance with a NaN hue.
  MP_Color3 c = l;
  if (fi >= 0.0f && fi < 6.0f) {
    switch (static_cast<int>(fi)) {
      case 0: c = {V, T, P}; break;
      case 1: c = {Q, V, P}; break;
      case 2: c = {P, V, T}; break;
      case 3: c = {P, Q, V}; break;
      case 4: c = {T, P, V}; break;
      default: c = {V, P, Q}; break;
    }
  }
  if (keepBright && satOffset > 0.0f) {
    // Bright light keeps more of its own colour.
    const float a = (l.r + l.g + l.b) * 0.33333f;
    c.r = (1.0f - a) * c.r + a * l.r;
    c.g = (1.0f - a) * c.g + a * l.g;
    c.b = (1.0f - a) * c.b + a * l.b;
  }
  return c;
}

namespace {

// Combines one source channel s with light L, weighted by D. The Light and Unmasked term equals s
// + L * (1 + pow - s), so it never drops below s, even when a multiplier of up to 3 makes 1 - L
// negative. For s = 0.5, L = 0.5 and exponent 2.2 it is 0.109 + 0.25 + 0.5 = 0.859. The upper
// clamp catches strong light.
inline float Channel(const LightJob& job, float D, float s, float L) {
  const int i = static_cast<int>(s * 65535.0f);
  float e;
  switch (job.formula) {
    case MP_LightFormula::Window:
      // Unlike the other formulas, this one changes unlit pixels too: at L = 0 it gives
      // MP_PowerLUT2, which darkens 0.5 to about 0.287 for exponent 1.8. That is why black light
      // does not end the calculation early in LightEffect.
      e = (1.0f - D) * s + D * ((1.0f - L) * MP_PowerLUT2[i] + L * MP_PowerLUT[i] + L);
      break;
    case MP_LightFormula::Unmasked:
      e = L * MP_PowerLUT[i] + (1.0f - L) * s + L;
      break;
    default:
      e = (1.0f - D) * s + D * (L * MP_PowerLUT[i] + (1.0f - L) * s + L);
      break;
  }
  return e < 1.0f ? e : 1.0f;
}

// The light added to source pixel `src` from light pixel `light`.
template <bool Masked>
MP_Color3 LightEffect(const LightJob& job, const MP_Params* params, const uint16_t* src, const uint16_t* light) {
  const MP_Color3 s = MP_readPixel16(src);
  float D = 1.0f;
  if (job.formula != MP_LightFormula::Unmasked) {
    // D is the curve's value at the source pixel's brightness, so the curve decides which tones
    // receive light. In the second pass the source is image A, so the brightness already includes
    // the first pass.
    const int lum = static_cast<int>((s.r * params->lumr + s.g * params->lumg + s.b * params->lumb) * 65535.0f);
    D = MP_SplineLUT[lum & 0xFFFF];
  }
  MP_Color3 L{0.0f, 0.0f, 0.0f};
  if (light[0] > 0 || light[1] > 0 || light[2] > 0) {
    const MP_Color3 c = MP_lightRecolour(Masked ? job.conversion : job.plainConversion, job.hueShift,
                                         job.satOffset, true, MP_readPixel16(light));
    L = {c.r * job.multiplier, c.g * job.multiplier, c.b * job.multiplier};
  }
  return {Channel(job, D, s.r, L.r), Channel(job, D, s.g, L.g), Channel(job, D, s.b, L.b)};
}

// The blend job over its rows: masked (layer method, opacity, geometry) or
// plain.
template <bool Masked>
void LightBlendRows(TaskFuncParams tp) {
  // Each pixel reads only its own position in source and light layer, so source and output may be
  // the same buffer, as in the second pass.
  const LightJob& job = *static_cast<const LightJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3u;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3u;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params,
                             [&]() { return LightEffect<true>(job, tp.params, r.source + i, r.third + i); });
      } else {
        MP_writePixel16(r.output + i, LightEffect<false>(job, tp.params, r.source + i, r.third + i));
      }
    }
  }
}

// Maps the run's own fraction from 0 to 1 into the section of the progress range that the caller
// has set up.
void Progress(float v) {
  int step;
  float offset, scale;
  MP_GetProgressTriple(&step, &offset, &scale);
  ProgressUpdate(step, offset + scale * v);
}

void RestoreRow(MP_Params* params, int row, const float* saved) {
  // Copies a whole parameter row, so saved must hold at least as many floats as a row has.
  std::memcpy(params->p[row], saved, sizeof(params->p[row]));
}

}  // namespace

// Runs one blend pass over the whole picture. The caller sets source, output, multiplier, method
// and opacity in job.frame beforehand. If the geometry tables cannot be prepared it returns before
// any pixel is written.
int MP_lightBlendPass(LightJob& job, MP_Params* params, const float* savedRow, int choiceMethod, float choiceOpacity,
                      bool singlePass) {
  const int g = job.frame.geometryRow;
  // Preparation starts from the original controls in both passes, not from what an earlier one may
  // have left in the row.
  RestoreRow(params, g, savedRow);
  if (MP_prepareGeometryTables(job.frame.width, job.frame.height, g, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // The worker is chosen by the user's method and opacity, not by those of the current pass. The
  // second pass may run with method 0 and opacity 1 and still has to use the same worker as the
  // first, because the two workers can recolour the light differently.
  EffectJobRecord choice = job.frame;
  choice.blendMethod = choiceMethod;
  choice.opacity = choiceOpacity;
  const TaskFunc worker = MP_effectUsesMaskedWorker(choice, params) ? LightBlendRows<true> : LightBlendRows<false>;
  if (singlePass) {
    MP_effectRunSinglePass(worker, &job.frame, params);
  } else {
    const int T = MP_artThreadCount();
    MP_RunPasses(worker, MP_kernelJobTemplate(&job, params), job.frame.height, MP_PassCount(job.frame.height, T), 0,
                 T);
  }
  return MP_SUCCESS;
}

// ---- the five kernels of the two-pass run ----

namespace {

// What distinguishes the members of the two-pass run.
struct Member {
  const char* kernel;
  int firstSlot, count;
  const char* file;
  int comboRow, geometryRow, curveRow;
  int tableJobs;  // 0: T, else min(this, T)
  MP_LightConversion conversion, plainConversion;
  MP_LightFormula formula;
  bool faultDraw;  // every column drawn; blend passes of one pass of T jobs
  bool window;     // own light layer, second pass in place, final copy
};

// The run values the entry derives from the controls and the texture size.
struct Settings {
  // The initial values are neutral: exponents and multipliers of 1, no colour shift and no blur.
  // An entry sets just what its effect needs.
  float angle = 0.5f;
  float cx = 0.0f, cy = 0.0f, hw = 0.0f, hh = 0.0f;
  float exponent = 1.0f, exponent2 = 1.0f;
  float multiplier0 = 1.0f, multiplier1 = 1.0f;
  float hueShift = 0.0f, satOffset = 0.0f;
  bool userOpacityInPass1 = false;
  int blurRadius = 0, blurPasses = 3;
};

int RunTwoPass(const Member& m, int W, int H, uint16_t* source, uint16_t* destination, MP_Params* params,
               const uint8_t* texels, int tw, int th, const Settings& s) {
  float saved[256];
  std::memcpy(saved, params->p[m.geometryRow], sizeof saved);

  // Three pictures in one buffer: image A, the light layer and the blur's temporary. The window
  // variant takes only image A here and allocates its layer separately.
  uint16_t* scratch = MP_effectScratch(W, H, m.window ? 1 : 3);
  const size_t image = static_cast<size_t>(W) * static_cast<size_t>(H) * 3u;
  // The cast makes the size product 64 bits wide, so a large texture cannot overflow int.
  auto* copy = static_cast<uint16_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(tw) * th * 3u, 2));
  uint16_t* layer = nullptr;
  uint16_t* ownLayer = nullptr;
  if (m.window)
    layer = ownLayer = static_cast<uint16_t*>(MP_FrameworkAllocArray(image, 2));
  else if (scratch)
    layer = scratch + image;
  bool ready = scratch && copy && layer;
  // The geometry tables are had before anything is drawn.
  if (ready) {
    // A trial run: if the tables are unavailable, the call fails here with the destination
    // untouched. The row is restored at once because each pass prepares it again.
    ready = MP_prepareGeometryTables(W, H, m.geometryRow, params) == MP_SUCCESS;
    RestoreRow(params, m.geometryRow, saved);
  }
  if (!ready) {
    // Either pointer may still be null here, which free accepts. The scratch buffer is not freed
    // by this function.
    std::free(copy);
    std::free(ownLayer);
    return MP_OUTOFMEMORY;
  }
  uint16_t* imageA = scratch;
  uint16_t* temporary = m.window ? nullptr : scratch + 2 * image;

  LightJob job;
  job.frame.width = W;
  job.frame.height = H;
  job.tw = tw;
  job.th = th;
  job.texture = copy;
  job.layer = layer;
  job.exponent = s.exponent;
  job.exponent2 = s.exponent2;
  job.curveRow = m.curveRow;
  job.hueShift = s.hueShift;
  job.satOffset = s.satOffset;
  job.conversion = m.conversion;
  job.plainConversion = m.plainConversion;
  job.formula = m.formula;
  job.allColumns = m.faultDraw;

  MP_lightWiden(texels, copy, tw, th);
  MP_lightRotate(copy, tw, th, s.angle);
  // After the turn, which has tables of its own that other builds share.
  const int T = MP_artThreadCount();
  const int tableJobs = m.tableJobs > 0 && m.tableJobs < T ? m.tableJobs : T;
  MP_effectRunTablePrePass(MP_lightTableJob, &job.frame, params, tableJobs);

  // Drawing skips pixels outside the texture's rectangle, so the layer must be black beforehand or
  // old scratch content would show up as light.
  std::memset(layer, 0, image * 2u);
  MP_lightPlace(job, s.cx, s.cy, s.hw, s.hh);
  MP_lightRunDraw(MP_lightDrawJob, job, params);
  Progress(0.25f);

  int result = MP_SUCCESS;
  // Fills method and opacity from the combo row. Both are kept aside because the second pass
  // overwrites them in the frame but still needs them to choose the worker.
  MP_effectReadCombo(job.frame, params, m.comboRow, m.geometryRow);
  const int userMethod = job.frame.blendMethod;
  const float userOpacity = job.frame.opacity;
  job.frame.source = source;
  job.frame.output = imageA;
  job.frame.third = layer;
  job.multiplier = s.multiplier0;
  result = MP_lightBlendPass(job, params, saved, userMethod, userOpacity, m.faultDraw);

  if (result == MP_SUCCESS) {
    Progress(0.5f);
    // The blur works on the layer in place, so the first pass has to be finished with the sharp
    // light by now. Radius 0 leaves the layer sharp for the second pass as well.
    if (s.blurRadius > 0) {
      if (m.window)
        MP_MT_BlurRGB48Buffer(s.blurRadius, s.blurPasses, W, H, layer, layer, 6, 6);
      else
        MP_MT_BlurRGB48BufferTemp(s.blurRadius, s.blurPasses, W, H, layer, layer, 6, 6, temporary);
    }
    Progress(0.75f);
    // Pass 1 in place on image A, copied into the destination only when the
    // run was not cancelled, so that a cancel leaves the destination alone.
    job.frame.source = imageA;
    job.frame.output = imageA;
    job.frame.blendMethod = 0;
    // The user's method was already applied in the first pass, so the second one normally goes on
    // in full; an effect may ask for the user's opacity again.
    job.frame.opacity = s.userOpacityInPass1 ? userOpacity : 1.0f;
    job.multiplier = s.multiplier1;
    // Without the geometry tables pass 1 writes nothing.
    result = MP_lightBlendPass(job, params, saved, userMethod, userOpacity, m.faultDraw);
  }
  RestoreRow(params, m.geometryRow, saved);
  if (result == MP_SUCCESS) {
    Progress(1.0f);
    MP_effectFinish(imageA, destination, W, H, false);
  }
  std::free(copy);
  std::free(ownLayer);
  return result;
}

// The one member whose two conversions differ: the masked worker recolours with Sector, the plain
// one with Fast.
const Member kGlow{"MP_calcPixelStructureGlow", MP_LIGHT_GLOW_SLOT, 24, "li_glow", 8, 9, 7, 16,
                   MP_LightConversion::Sector, MP_LightConversion::Fast, MP_LightFormula::Light, false, false};
const Member kBorder{"MP_calcPixelLightBorder", MP_LIGHT_BORDER_SLOT, 24, "li_border", 8, 9, 7, 16,
                     MP_LightConversion::Fast, MP_LightConversion::Fast, MP_LightFormula::Light, false, false};
const Member kFault{"MP_calcPixelFaultExposure", MP_LIGHT_FAULT_SLOT, 10, "li_lierr", 8, 9, 7, 16,
                    MP_LightConversion::Fast, MP_LightConversion::Fast, MP_LightFormula::Light, true, false};
const Member kLaser{"MP_calcPixelStructureLaser", MP_LIGHT_LASER_SLOT, 12, "li_laser", 8, 9, 7, 0,
                    MP_LightConversion::Sector, MP_LightConversion::Sector, MP_LightFormula::Light, false, false};
// Its curve, combo and geometry rows sit two lower than in the other members because it has no
// rows for hue and saturation.
const Member kWindow{"MP_calcPixelLightWindow", MP_LIGHT_WINDOW_SLOT, 10, "li_window", 6, 7, 5, 0,
                     MP_LightConversion::Sector, MP_LightConversion::Sector, MP_LightFormula::Window, false, true};

// The frame-like members: the texture stretched by k over the whole picture.
int RunStretched(const Member& m, int W, int H, uint16_t* source, uint16_t* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (W <= 0 || H <= 0) return MP_SUCCESS;
  int tw = 0, th = 0;
  const uint8_t* texels = MP_lightTexture(m.kernel, m.firstSlot, m.count, m.file, MP_lightControl(params, 0), &tw, &th);
  if (!texels) return MP_lightNoTexture(source, destination, W, H);
  const float size = MP_lightControl(params, 1);
  float k;
  // Members are told apart by address, so callers must pass the constants themselves and not
  // copies. In each case k is at least 1, so the rectangle covers the whole picture.
  if (&m == &kFault)
    k = MP_ClampF(size * 0.5f + 1.0f, 1.0f, 1.5f);
  else if (&m == &kLaser)
    k = size * 0.999f + 1.0f;
  else if (&m == &kWindow)
    k = size + 1.0f;
  else
    k = size * 0.5f + 1.0f;
  const float fW = static_cast<float>(W), fH = static_cast<float>(H);
  const float intensity = MP_lightControl(params, 3);
  Settings s;
  s.angle = 1.0f - (MP_lightControl(params, 2) + 0.5f);
  s.cx = fW * 0.5f;
  s.cy = fH * 0.5f;
  // The texture width cancels out, leaving fW * k / 2; width and height are scaled independently,
  // so the texture takes on the picture's proportions. For fW = 1000 and k = 1.5 the half width is
  // 750.
  s.hw = static_cast<float>(tw) * 0.5f * (fW * k / static_cast<float>(tw));
  s.hh = static_cast<float>(th) * 0.5f * (fH * k / static_cast<float>(th));
  s.exponent = 1.0f + 1.2f * intensity;
  s.exponent2 = 1.0f + 0.8f * intensity;
  s.multiplier0 = intensity;
  // A sets both the strength of the blurred second pass and its blur radius, so the glow widens as
  // it brightens. At 0 there is neither blur nor added light in that pass.
  const float A = MP_lightControl(params, 4) * (m.window ? 0.25f : 3.0f);
  s.multiplier1 = A;
  if (!m.window) {
    // The middle of the control means no shift; the ends are half a turn either way. The
    // saturation offset likewise runs from -1 to 1.
    s.hueShift = (MP_lightControl(params, 5) - 0.5f) * 360.0f;
    s.satOffset = MP_lightControl(params, 6) * 2.0f - 1.0f;
  }
  // 15 percent of the short side times A: for 1000 pixels and a control of 0.5, A is 1.5 and the
  // radius 225; the window variant reaches at most 37.
  s.blurRadius = static_cast<int>(static_cast<float>(W < H ? W : H) * 0.3f * 0.5f * A);
  s.blurPasses = 4;
  return RunTwoPass(m, W, H, source, destination, params, texels, tw, th, s);
}

}  // namespace

// Unlike the stretched members, this one places a light of its own size at a chosen point. The
// rectangle may lie wholly outside the picture; then no drawing task is issued and the layer stays
// black.
int MP_calcPixelStructureGlow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const Member& m = kGlow;
  int tw = 0, th = 0;
  const uint8_t* texels = MP_lightTexture(m.kernel, m.firstSlot, m.count, m.file, MP_lightControl(params, 0), &tw, &th);
  if (!texels) return MP_lightNoTexture(source, destination, width, height);
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  const float intensity = MP_lightControl(params, 3);
  Settings s;
  s.angle = 1.0f - MP_lightControl(params, 2);
  // One factor for both axes keeps the texture's proportions. The drawn width is 0.01 to 2.5 times
  // the long side: for 1000 x 600 and a control of 0.4 it is 1000 * 1.006 = 1006 pixels.
  const float S = (W > H ? W : H) * (MP_lightControl(params, 1) * 2.49f + 0.01f) / static_cast<float>(tw);
  s.hw = static_cast<float>(tw) * 0.5f * S;
  s.hh = static_cast<float>(th) * 0.5f * S;
  s.cx = W * MP_lightPosition(params, 6, 0);
  s.cy = H * MP_lightPosition(params, 6, 1);
  s.exponent = 1.0f + 1.2f * intensity;
  s.multiplier0 = s.multiplier1 = intensity;
  s.hueShift = (MP_lightControl(params, 4) - 0.5f) * 360.0f;
  s.satOffset = MP_lightControl(params, 5) * 2.0f - 1.0f;
  // The user's opacity thus weighs on both passes, and a lower value also weakens the blurred
  // glow.
  s.userOpacityInPass1 = true;
  s.blurRadius = static_cast<int>(static_cast<float>(width < height ? width : height) * 0.48f);
  s.blurPasses = 3;
  return RunTwoPass(m, width, height, source, destination, params, texels, tw, th, s);
}

int MP_calcPixelLightBorder(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return RunStretched(kBorder, width, height, source, destination, params);
}

int MP_calcPixelFaultExposure(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  return RunStretched(kFault, width, height, source, destination, params);
}

int MP_calcPixelStructureLaser(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  return RunStretched(kLaser, width, height, source, destination, params);
}

int MP_calcPixelLightWindow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return RunStretched(kWindow, width, height, source, destination, params);
}
