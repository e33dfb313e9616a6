/*
 * Overlays a texture from an engine slot on a 16-bit RGB picture, in six variants that share one
 * job record. An entry checks its arguments, turns the type control into a slot, fetches the
 * texels, converts the slider rows into run values and then starts the row workers, which call the
 * effect of the variant for the pixels of their rows. Tone, light and double exposure weight their
 * result by a luminance curve in the shared table MP_SplineLUT, and the vignette reads
 * MP_PowerLUT; these tables must be filled before the pixel passes start. A missing texture copies
 * the source through instead of failing silently.
 */
#include "engine/filters/nature/structure_overlay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/shared_tables.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/core/picture_functions.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/tone/bwpoint.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/measure/luminance_stats.h"
#include "engine/primitives/bilinear.h"
#include "engine/primitives/resample.h"

// ---- families ----

const MP_StructureFamily kStructureTone{"MP_calcPixelStructureTone", 140, 32, 6, "an_tone%02d.dat", 1, 1};
// Slot and file number run in step from different bases: index 0 is slot 61 with file 01, index 6
// is slot 67 with file 07.
const MP_StructureFamily kStructureDust{"MP_calcPixelStructureDust", 61, 7, 6, "an_Staub%02d.dat", 1, 1};
const MP_StructureFamily kStructureLight{"MP_calcPixelStructureLight", 110, 30, 6, "an_light%02d.dat", 1, 1};
const MP_StructureFamily kStructureDouble{"MP_calcPixelStructureDouble", 280, 12, 3, "an_double%02d.dat", 1, 1};
const MP_StructureFamily kStructureFilmframe{"MP_calcPixelStructureFilmframe", 300, 30, 3, "an_frame%02d.dat", 1, 1};
const MP_StructureFamily kStructureProjection{"MP_calcPixelStructureProjection", 340, 6, 3, "an_obscura%02d.dat", 1,
                                              1};
const MP_StructureFamily kStructureVignette{"MP_calcPixelStructureVignette", 240, 21, 3, "an_vignette%02d.dat", 1, 1};
const MP_StructureFamily kStructureCloth{"MP_calcPixelStructureCloth", 4, 7, 3, "2d_Fabric%02d.dat", 1, 1};
const MP_StructureFamily kStructureLinen{"MP_calcPixelStructureLinen", 46, 7, 3, "2d_linen%02d.dat", 1, 1};
const MP_StructureFamily kStructureCrack{"MP_calcPixelStructureCrack", 11, 7, 3, "2d_crack%02d.dat", 1, 1};
const MP_StructureFamily kStructureStone{"MP_calcPixelStructureStone", 200, 28, 3, "an_stone%02d.dat", 1, 1};
const MP_StructureFamily kStructurePaper{"MP_calcPixelStructurePaper", 18, 7, 3, "2d_paper%02d.dat", 1, 1};
const MP_StructureFamily kStructureMetal{"MP_calcPixelStructureMetal", 25, 7, 3, "2d_metal%02d.dat", 1, 1};
const MP_StructureFamily kStructureWave{"MP_calcPixelStructureWave", 400, 4, 3, "2d_wave%02d.dat", 1, 1};
const MP_StructureFamily kStructurePuzzle{"MP_calcPixelStructurePuzzle", 33, 7, 3, "2d_puzzle%d.dat", 1, 1};
// The null pattern sends MP_structureTexture to its list of group names, and slotsPerRun 7 makes
// MP_structureIndex check a whole run instead of one slot.
const MP_StructureFamily kStructureMicro{"MP_calcPixelAddMicroStructure", 1000, 56, 3, nullptr, 0, 7};

// The 0.05 lifts products that rounding left just below a whole number before the cast truncates.
// With 7 slots, 0.5 gives 3.05 and index 3, and 1.0 gives 6.05 and index 6.
int MP_structureIndex(const MP_StructureFamily& family, const MP_Params* params) {
  float typ = params->p[0][0];
  // A value that differs from itself is not a number. It has to be replaced here, because it would
  // pass both range comparisons and reach the cast to int.
  if (typ != typ) typ = 0.0f;
  // Far outside 0..1 the product would not fit an int.
  if (typ < -1.0f || typ > 2.0f) return -1;
  const int index = static_cast<int>(typ * static_cast<float>(family.count - 1) + 0.05f);
  // For the micro-structure, index 49 ends exactly at 56 and is accepted, while index 50 would
  // need a 57th slot and is refused.
  if (index < 0 || index + family.slotsPerRun > family.count) return -1;
  return index;
}

// Both sizes are written before any return, so callers may pass uninitialised variables. The pixel
// format check matters because callers cast the untyped result straight to 8-bit or 16-bit
// samples.
const void* MP_structureTexture(const MP_StructureFamily& family, int index, int* tw, int* th) {
  const int slot = family.firstSlot + index;
  const void* texels = MP_UI_GetTextureData(slot);
  *tw = MP_UI_GetTextureWidth(slot);
  *th = MP_UI_GetTextureHeight(slot);
  if (texels && *tw > 0 && *th > 0 && MP_UI_GetTextureBytesPerPixel(slot) == family.bytesPerPixel) return texels;
  char file[64];
  if (family.file) {
    std::snprintf(file, sizeof file, family.file, index + family.fileBase);
  } else {
    // Index 15 belongs to group 2 and is its second file: st_tech01.dat. The mask keeps the group
    // number inside the eight names.
    static const char* const kGroups[8] = {"st_port", "st_land", "st_tech",   "st_animal",
                                           "st_arch", "st_flower", "st_mount", "st_paper"};
    std::snprintf(file, sizeof file, "%s%02d.dat", kGroups[(index / 7) & 7], index % 7);
  }
  std::fprintf(stderr, "%s: texture slot %d (%s) is not available\n", family.kernel, slot, file);
  return nullptr;
}

// The geometry tables come first, since they are the step that can fail and no pixel has been
// written yet. The combo row must be read before the worker is chosen, because that choice looks
// at the frame it fills.
int MP_structureRun(StructureJob& job, MP_Params* params, int comboRow, int geometryRow, TaskFunc plain,
                    TaskFunc masked) {
  if (MP_prepareGeometryTables(job.frame.width, job.frame.height, geometryRow, params) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  MP_effectReadCombo(job.frame, params, comboRow, geometryRow);
  MP_effectRunPasses(MP_effectUsesMaskedWorker(job.frame, params) ? masked : plain, &job.frame, params, 4);
  return MP_SUCCESS;
}

namespace {

inline float Control(const MP_Params* params, int row, int column = 0) {
  return MP_lightControl(params, row, column);
}

// The channel weights come from the record, so the caller must have set lumr, lumg and lumb before
// an effect uses them.
inline float Luminance(const MP_Params* params, const MP_Color3& c) {
  return params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
}

// The mask curve value of a luminance (the table index wraps as a 16-bit
// number, as the curve tables are read everywhere).
inline float Curve(float K) { return MP_SplineLUT[static_cast<uint16_t>(static_cast<int>(K * 65535.0f))]; }

// Limits the upper end alone; negative values pass through. The comparison is written so that a
// non-number becomes 1.
inline float CapOne(float v) { return v < 1.0f ? v : 1.0f; }

// The mask curve of `curveRow` into MP_SplineLUT in `jobs` table jobs.
void FillCurve(MP_Params* params, int curveRow, int jobs = 0) {
  // The table is shared by the whole engine, so a later fill replaces this curve. Callers
  // therefore fill it directly before the pixel run that reads it through Curve.
  EffectCurveTableJob table;
  table.table = MP_SplineLUT;
  table.curveRow = curveRow;
  MP_effectRunTablePrePass(MP_effectFillCurveTable, &table.frame, params, jobs);
}

// A texture position of the window the light and double exposure show: the
// picture spans half the texture, shifted by the position control.
inline void Window(const StructureJob& job, int x, int y, float* tx, float* ty) {
  *tx = (0.5f * static_cast<float>(x) / static_cast<float>(job.frame.width) + 0.5f * (1.0f - job.px)) *
        static_cast<float>(job.tw);
  *ty = (0.5f * static_cast<float>(y) / static_cast<float>(job.frame.height) + 0.5f * (1.0f - job.py)) *
        static_cast<float>(job.th);
}

// ---- tone ----
// Run values: b intensity, m zoom, s shadows, l highlights, hue shift and
// saturation offset; tex16 the turned texture.
struct Tone {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params* params, int x, int y, const uint16_t* in) {
    const MP_Color3 src = MP_readPixel16(in);
    const float K = Luminance(params, src);
    const float m = job.m;
    // The zoom keeps the texture centre fixed: m = 0.95 shows the range 0.025 to 0.975 of each
    // axis.
    const float tx = (static_cast<float>(x) / static_cast<float>(job.frame.width) * m + 0.5f * (1.0f - m)) *
                     static_cast<float>(job.tw);
    const float ty = (static_cast<float>(y) / static_cast<float>(job.frame.height) * m + 0.5f * (1.0f - m)) *
                     static_cast<float>(job.th);
    float t[3];
    MP_getBilinearPixel16(t, tx, ty, job.tw, job.th, job.tex16);
    const MP_Color3 tone =
        MP_lightRecolour(MP_LightConversion::Sector, job.hueShift, job.satOffset, false, {t[0], t[1], t[2]});
    // The texture colour is scaled by the pixel's own luminance, so dark pixels receive a dark
    // tone.
    const MP_Color3 c{K * tone.r, K * tone.g, K * tone.b};
    const float F = Luminance(params, c);
    const float b = job.b;
    // K / F brings the toned colour back to the luminance of the pixel, so the tone changes colour
    // rather than brightness. A black pixel or texel has F = 0 and must not reach the division.
    const float a = F <= 0.0f ? b : b * K / F;
    const MP_Color3 u{a * c.r + (1.0f - b) * src.r, a * c.g + (1.0f - b) * src.g, a * c.b + (1.0f - b) * src.b};
    // The small offset keeps E above zero for a black pixel, so the division two lines below stays
    // defined.
    const float E = Luminance(params, u) + 0.001f;
    const float pull = E < 0.5f ? job.s : job.l;
    // Moves the luminance towards 0.5 and expresses that as a gain on all three channels. For E =
    // 0.2 and a pull of 0.5 the target is 0.35, a gain of about 1.75; a pull of 0 leaves 0.999.
    const float e = ((1.0f - pull) * E + pull * 0.5f) * 0.999f / E;
    const float D = Curve(K);
    // D blends between picture and effect: 0 returns the source colour, 1 the full toned colour.
    MP_Color3 out{(u.r + 0.001f) * e * D + (1.0f - D) * src.r, (u.g + 0.001f) * e * D + (1.0f - D) * src.g,
                  (u.b + 0.001f) * e * D + (1.0f - D) * src.b};
    // The masked path caps the colour before it is blended by layer method and opacity; the plain
    // path hands it uncapped to MP_writePixel16.
    if (Masked) out = {CapOne(out.r), CapOne(out.g), CapOne(out.b)};
    return out;
  }
};

// ---- light ----
// Run values: a light amount, hue shift, saturation offset, px / py the
// window; tex16 the light texture.
struct Light {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params* params, int x, int y, const uint16_t* in) {
    const MP_Color3 src = MP_readPixel16(in);
    float tx, ty, t[3];
    Window(job, x, y, &tx, &ty);
    MP_getBilinearPixel16(t, tx, ty, job.tw, job.th, job.tex16);
    // The two workers convert colours by different methods, so their results need not agree to the
    // last bit.
    const MP_Color3 c = MP_lightRecolour(Masked ? MP_LightConversion::Sector : MP_LightConversion::Fast,
                                         job.hueShift, job.satOffset, true, {t[0], t[1], t[2]});
    // The mask is looked up from the picture's luminance, not from the texture's, so the curve
    // decides which picture tones receive light.
    const float D = Curve(Luminance(params, src));
    const float a = job.a;
    // The light is added, not mixed: 0.6 with D = 1, a = 0.5 and c = 0.4 gives 0.8.
    return {CapOne(src.r + D * a * c.r), CapOne(src.g + D * a * c.g), CapOne(src.b + D * a * c.b)};
  }
};

// ---- double exposure ----
// Run values: a mix amount, k contrast, saturation offset, px / py;
// tex8 the second exposure.
struct Double {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params* params, int x, int y, const uint16_t* in) {
    const MP_Color3 src = MP_readPixel16(in);
    float tx, ty, t[3];
    Window(job, x, y, &tx, &ty);
    MP_getBilinearPixel8(t, tx, ty, job.tw, job.th, job.tex8);
    const MP_Color3 c =
        MP_lightRecolour(MP_LightConversion::Sector, 0.0f, job.satOffset, false, {t[0], t[1], t[2]});
    const float D = Curve(Luminance(params, src));
    const float a = job.a, k = job.k;
    // Contrast turns about 0.5 before the mix. With cc = 0.75 and k = 2 the texture value becomes
    // 1.0; mixed at a = 0.5 with s = 0.4 it gives 0.7. k = 0 flattens the texture to mid grey.
    auto mix = [&](float s, float cc) {
      float i = (1.0f - a) * s + ((cc - 0.5f) * k + 0.5f) * a;
      // The plain path limits the mix before the curve weight is applied, the masked path caps
      // afterwards and leaves negatives in. Strong contrast can therefore give the two slightly
      // different values.
      if (!Masked) i = MP_ClampF(i, 0.0f, 1.0f);
      const float v = (1.0f - D) * s + D * i;
      return Masked ? CapOne(v) : v;
    };
    return {mix(src.r, c.r), mix(src.g, c.g), mix(src.b, c.b)};
  }
};

// ---- film frame ----
// Run value: c frame strength; tex8 the frame.
struct Filmframe {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t* in) {
    const MP_Color3 src = MP_readPixel16(in);
    float t[3];
    // The frame is stretched over the whole picture in both directions, whatever its own
    // proportions.
    MP_getBilinearPixel8(t, (1.0f / static_cast<float>(job.frame.width)) * static_cast<float>(job.tw) * x,
                         static_cast<float>(y) / static_cast<float>(job.frame.height) * static_cast<float>(job.th),
                         job.tw, job.th, job.tex8);
    const float c = job.c;
    // The frame multiplies the picture. White texels keep it, black ones darken it by the share c:
    // t = 0.5, c = 0.5 and a source of 0.8 give 0.2 + 0.4 = 0.6.
    return {t[0] * src.r * c + (1.0f - c) * src.r, t[1] * src.g * c + (1.0f - c) * src.g,
            t[2] * src.b * c + (1.0f - c) * src.b};
  }
};

// ---- projection ----
// Run values: a exposure, c depth offset, flip; tex8 the wall.
struct Projection {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t*) {
    const int W = job.frame.width, H = job.frame.height;
    const float fx = static_cast<float>(x) * (1.0f / static_cast<float>(W));
    const float fy = static_cast<float>(y) / static_cast<float>(H);
    float wall[3];
    MP_getBilinearPixel8RG(wall, static_cast<float>(job.tw) * fx, fy * static_cast<float>(job.th), job.tw, job.th,
                           job.tex8);
    const float R = wall[0], G = wall[1];
    // Green acts as depth and sets how much of the picture a wall point spans. With c = 0, G = 0
    // maps the picture one to one, while G = 1 halves D and shows its middle half, enlarged.
    const float D = 1.0f / (job.c + 1.0f + G);
    float u = (fx - 0.5f) * D + 0.5f, v = (fy - 0.5f) * D + 0.5f;
    // Both axes are reversed, which amounts to a half turn and not a mirror image.
    if (job.flip) {
      u = 1.0f - u;
      v = 1.0f - v;
    }
    float s[3] = {0.0f, 0.0f, 0.0f};
    // Outside the half-open range the sample stays black, so the wall alone contributes there. The
    // picture is read at displaced places, which is why the entry must not let this effect write
    // into its own source.
    if (u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)
      MP_getBilinearPixel16(s, static_cast<float>(W) * u, static_cast<float>(H) * v, W, H, job.frame.source);
    // Deeper wall points are shaded: d falls from 1 at G = 0 to 0.5 at G = 1.
    const float a = job.a, d = (1.0f - G) * 0.5f + 0.5f;
    return {(s[0] * a + (1.0f - a) * R) * d, (s[1] * a + (1.0f - a) * R) * d, (s[2] * a + (1.0f - a) * R) * d};
  }
};

// ---- vignette ----
// Run values: c strength, e warp exponent, px / py; tex8 the mask;
// MP_PowerLUT holds x^e.
struct Vignette {
  static float Factor(const StructureJob& job, int x, int y) {
    // Coordinates run from -1 to 1 about the centre. The sign is taken off before pow and put back
    // after, because a negative base with a fractional exponent has no real result.
    const float by = (static_cast<float>(y) / static_cast<float>(job.frame.height) - 0.5f) * 2.0f;
    const float wy = by >= 0.0f ? std::pow(by, job.e) : -std::pow(-by, job.e);
    const float bx = (static_cast<float>(x) / static_cast<float>(job.frame.width) - 0.5f) * 2.0f;
    // The same warp as for y, but read from MP_PowerLUT, which must have been filled with this
    // job's exponent. The index 65535 stands for a distance of 1.
    const float wx = bx >= 0.0f ? MP_PowerLUT[static_cast<uint16_t>(static_cast<int>(bx * 65535.0f))]
                                : -MP_PowerLUT[static_cast<uint16_t>(static_cast<int>(-bx * 65535.0f))];
    // The window covers three quarters of the mask. Position 0.5 shows 0.125 to 0.875 of it, and
    // other positions shift that range by a quarter of their change.
    const float t = static_cast<float>(MP_getBilinearPixel8GInt(
                        ((wx * 0.5f + 0.5f) * 0.75f + (1.0f - job.px) * 0.25f) * static_cast<float>(job.tw),
                        ((wy * 0.5f + 0.5f) * 0.75f + (1.0f - job.py) * 0.25f) * static_cast<float>(job.th),
                        job.tw, job.th, job.tex8)) /
                    65535.0f;
    // c = 0 gives a factor of 1 whatever the mask holds. At t = 0.25, c = 2 gives -0.5, which the
    // callers raise to black, and c = -2 gives 2.5, which brightens.
    return 1.0f - job.c + job.c * t;
  }
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t* in) {
    const MP_Color3 src = MP_readPixel16(in);
    const float f = Factor(job, x, y);
    auto channel = [&](float v) {
      v *= f;
      // With a negative c the factor is 1 + |c| x (1 - t) and does not fall below 1 for t up to 1,
      // so the lower limit is needed just for c >= 0.
      if (job.c >= 0.0f && v < 0.0f) v = 0.0f;
      return CapOne(v);
    };
    return {channel(src.r), channel(src.g), channel(src.b)};
  }
  // The plain path works in 16-bit units: a factor of 1 keeps every sample.
  static void plainPixel(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t* in, uint16_t* out) {
    const float f = Factor(job, x, y);
    for (int ch = 0; ch < 3; ++ch) {
      float v = static_cast<float>(in[ch]) * f;
      // Written as a negated comparison so that a non-number also becomes 0. Both limits must
      // precede the cast, as converting a float outside the 16-bit range is undefined.
      if (!(v > 0.0f)) v = 0.0f;
      out[ch] = v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(v);
    }
  }
};

// Instantiates both workers of a variant, so its effect must compile with Masked true and false.
template <typename Member>
int RunMember(StructureJob& job, MP_Params* params, int comboRow, int geometryRow) {
  return MP_structureRun(job, params, comboRow, geometryRow, MP_structureRows<Member, false>,
                         MP_structureRows<Member, true>);
}

// Sets just size and buffers. Layer method, opacity and geometry arrive later through
// MP_effectReadCombo.
void SetFrame(StructureJob& job, int width, int height, const uint16_t* source, uint16_t* output) {
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = output;
}

}  // namespace

// ---- entries ----

int MP_calcPixelStructureTone(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_StructureFamily& f = kStructureTone;
  const int index = MP_structureIndex(f, params);
  if (index < 0) return MP_OUTOFMEMORY;
  int tw, th;
  const auto* texture = static_cast<const uint16_t*>(MP_structureTexture(f, index, &tw, &th));
  if (!texture) return MP_lightNoTexture(source, destination, width, height);
  // The product is formed in 64 bits so that a large texture cannot overflow int. From here on,
  // every way out has to free the buffer.
  auto* turned = static_cast<uint16_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(tw) * th * 3u, 2));
  if (!turned) return MP_OUTOFMEMORY;
  const float angle = Control(params, 2);
  // Without its working copy the turn leaves the buffer unfilled: refused
  // like a failed allocation.
  if (MP_TwirlImage(tw, th, texture, turned, 1.0f - angle, 0.5f, 0.0f, 0.5f, 0.5f, 0) != MP_SUCCESS) {
    std::free(turned);
    return MP_OUTOFMEMORY;
  }
  StructureJob job;
  SetFrame(job, width, height, source, destination);
  job.tex16 = turned;
  job.tw = tw;
  job.th = th;
  // The zoom repeats with every quarter of the angle slider. Angle 0.5 gives q = 0 and m = 0.95;
  // 0.625 gives q = 0.125 and m = 0.525, the tightest window, which keeps the sampled area away
  // from the turned texture's edges.
  const float q = std::fmod(std::fabs(0.5f - angle), 0.25f);
  job.m = 0.95f - (0.5f - std::fabs(0.5f - 4.0f * q)) * 0.85f;
  job.b = Control(params, 1);
  job.hueShift = (Control(params, 3) - 0.5f) * 360.0f;
  job.satOffset = 2.0f * Control(params, 4) - 1.0f;
  job.s = Control(params, 5);
  job.l = Control(params, 6);
  FillCurve(params, 7);
  const int result = RunMember<Tone>(job, params, 8, 9);
  // job.tex16 points into this buffer, so it may be released once the passes have finished, not
  // before.
  std::free(turned);
  return result;
}

int MP_calcPixelStructureLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_StructureFamily& f = kStructureLight;
  const int index = MP_structureIndex(f, params);
  if (index < 0) return MP_OUTOFMEMORY;
  int tw, th;
  const auto* texture = static_cast<const uint16_t*>(MP_structureTexture(f, index, &tw, &th));
  if (!texture) return MP_lightNoTexture(source, destination, width, height);
  // The geometry preparation and the black and white point step rewrite the
  // record: both work on a private copy, so a caller that runs the operator
  // again with its record gets the same picture.
  auto* own = static_cast<MP_Params*>(MP_FrameworkAlloc(sizeof(MP_Params)));
  if (!own) return MP_OUTOFMEMORY;
  std::memcpy(own, params, sizeof(MP_Params));
  float geometry[256];
  // Row 7 has to be saved now, because RunMember prepares the geometry in this copy and the later
  // step expects the values as they were stored.
  std::memcpy(geometry, own->p[7], sizeof geometry);

  StructureJob job;
  SetFrame(job, width, height, source, destination);
  job.tex16 = texture;
  job.tw = tw;
  job.th = th;
  job.a = Control(own, 1);
  job.hueShift = (Control(own, 2) - 0.5f) * 360.0f;
  job.satOffset = 2.0f * Control(own, 3) - 1.0f;
  job.px = MP_lightPosition(own, 4, 0);
  job.py = MP_lightPosition(own, 4, 1);
  FillCurve(own, 5);
  const int result = RunMember<Light>(job, own, 6, 7);
  if (result == MP_SUCCESS) {
    // The automatic black and white point's layout: row 0 the layer row,
    // row 1 the geometry as stored.
    std::memset(own->p, 0, sizeof own->p);
    // Method and opacity are known only after the run has read the combo row into the frame.
    // Opacity is a fraction there and a percentage in a record row, hence the factor 100.
    own->p[0][0] = static_cast<float>(job.frame.blendMethod);
    own->p[0][1] = job.frame.opacity * 100.0f;
    std::memcpy(own->p[1], geometry, sizeof geometry);
    // Measured on the destination, so the limits describe the picture with its light already
    // added. The black and white point step then works on that buffer in place.
    MP_MT_CalcMinMaxLuminance(static_cast<float>(width), static_cast<float>(height), destination, &own->lummin,
                              &own->lummax);
    // The overlay is in the destination whatever this step answers.
    (void)MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, own);
  }
  std::free(own);
  return result;
}

int MP_calcPixelStructureDouble(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_StructureFamily& f = kStructureDouble;
  const int index = MP_structureIndex(f, params);
  if (index < 0) return MP_OUTOFMEMORY;
  int tw, th;
  // The const is cast away because type 0 writes into the slot's memory. That also means slot 280
  // must already hold an 8-bit texture, whose size decides the scaling.
  auto* texture = static_cast<uint8_t*>(const_cast<void*>(MP_structureTexture(f, index, &tw, &th)));
  if (!texture) return MP_lightNoTexture(source, destination, width, height);
  if (index == 0) {
    // The picture itself is the second exposure: scaled to the slot's size
    // and written into slot 280, where it stays.
    const uint64_t samples = static_cast<uint64_t>(tw) * static_cast<uint64_t>(th) * 3u;
    auto* scaled = static_cast<uint16_t*>(MP_FrameworkAllocArray(samples, 2));
    if (!scaled) return MP_OUTOFMEMORY;
    MP_MT_ResampleRGB48(static_cast<float>(tw), static_cast<float>(th), static_cast<float>(tw),
                        static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                        static_cast<float>(width), static_cast<float>(height), source, scaled);
    // Keeps the high byte: 51400 becomes 200. This happens before the passes, so the second
    // exposure shows the picture as it was even when source and destination are one buffer.
    for (uint64_t i = 0; i < samples; ++i) texture[i] = static_cast<uint8_t>(scaled[i] >> 8);
    std::free(scaled);
  }
  StructureJob job;
  SetFrame(job, width, height, source, destination);
  job.tex8 = texture;
  job.tw = tw;
  job.th = th;
  // The factor 0.75 leaves the picture at least a quarter of the mix at full intensity. Contrast
  // runs from 0 to 2 and is neutral at slider 0.5.
  job.a = 0.75f * Control(params, 1);
  job.k = 2.0f * Control(params, 2);
  job.satOffset = 2.0f * Control(params, 3) - 1.0f;
  job.px = MP_lightPosition(params, 4, 0);
  job.py = MP_lightPosition(params, 4, 1);
  const int T = MP_UI_GetThreadCount();
  FillCurve(params, 5, T < 16 ? T : 16);
  return RunMember<Double>(job, params, 6, 7);
}

int MP_calcPixelStructureFilmframe(int width, int height, unsigned short* source, unsigned short* destination, int,
                                   int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_StructureFamily& f = kStructureFilmframe;
  const int index = MP_structureIndex(f, params);
  if (index < 0) return MP_OUTOFMEMORY;
  int tw, th;
  const auto* texture = static_cast<const uint8_t*>(MP_structureTexture(f, index, &tw, &th));
  if (!texture) return MP_lightNoTexture(source, destination, width, height);
  StructureJob job;
  SetFrame(job, width, height, source, destination);
  job.tex8 = texture;
  job.tw = tw;
  job.th = th;
  // Strength 0 makes the effect return the source colour. No curve is filled, since this variant
  // does not read MP_SplineLUT.
  job.c = Control(params, 1);
  return RunMember<Filmframe>(job, params, 2, 3);
}

int MP_calcPixelStructureProjection(int width, int height, unsigned short* source, unsigned short* destination, int,
                                    int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_StructureFamily& f = kStructureProjection;
  const int index = MP_structureIndex(f, params);
  if (index < 0) return MP_OUTOFMEMORY;
  int tw, th;
  const auto* texture = static_cast<const uint8_t*>(MP_structureTexture(f, index, &tw, &th));
  if (!texture) return MP_lightNoTexture(source, destination, width, height);
  // The effect reads the source at displaced places, so writing straight to a destination that is
  // the same buffer would feed finished pixels back into it.
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  StructureJob job;
  SetFrame(job, width, height, source, scratch);
  job.tex8 = texture;
  job.tw = tw;
  job.th = th;
  job.a = 0.8f * Control(params, 1) + 0.1f;
  // The slider runs against the offset: 0 gives about 0.684 and a stronger enlargement, 1 gives 0.
  // The 0.1 under the root keeps c below 1.
  job.c = 1.0f - std::sqrt(0.9f * Control(params, 2) + 0.1f);
  job.flip = Control(params, 3) > 0.5f;
  const int result = RunMember<Projection>(job, params, 4, 5);
  // The destination is first written here, so a failed run leaves it untouched.
  if (result == MP_SUCCESS) MP_effectFinish(scratch, destination, width, height, false);
  return result;
}

int MP_calcPixelStructureVignette(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_StructureFamily& f = kStructureVignette;
  const int index = MP_structureIndex(f, params);
  if (index < 0) return MP_OUTOFMEMORY;
  int tw, th;
  const auto* texture = static_cast<const uint8_t*>(MP_structureTexture(f, index, &tw, &th));
  if (!texture) return MP_lightNoTexture(source, destination, width, height);
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  // This entry carries out the steps of MP_structureRun itself, because it has to know which
  // worker will run before it can pick the output buffer.
  if (MP_prepareGeometryTables(width, height, 5, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  StructureJob job;
  SetFrame(job, width, height, source, destination);
  job.tex8 = texture;
  job.tw = tw;
  job.th = th;
  // Runs from -2 to 2 and is 0 at slider 0.5, where the plain path returns the source samples
  // unchanged.
  job.c = 4.0f * Control(params, 1) - 2.0f;
  job.e = 1.0f + Control(params, 2);
  job.px = MP_lightPosition(params, 3, 0);
  job.py = MP_lightPosition(params, 3, 1);
  LightJob table;
  table.exponent = job.e;
  // Must use the same exponent as job.e: the x warp comes from this table and the y warp from pow,
  // and a mismatch would distort the shape.
  MP_effectRunTablePrePass(MP_fillPowerLUT, &table.frame, params);
  MP_effectReadCombo(job.frame, params, 4, 5);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  // The masked path builds in the scratch buffer, the plain one in place.
  if (masked) job.frame.output = scratch;
  MP_effectRunPasses(masked ? MP_structureRows<Vignette, true> : MP_structureRows<Vignette, false>, &job.frame,
                     params, 4);
  if (masked) MP_effectFinish(scratch, destination, width, height, false);
  return MP_SUCCESS;
}
