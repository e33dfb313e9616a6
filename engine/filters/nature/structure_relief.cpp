// The relief overlays (cloth, linen, cracks, stone, paper) and the lit
// relief overlays (metal, waves, puzzle): a tiled texture displaces and
// shades the picture. All but the puzzle sample the source at displaced
// places, so they build their result in the scratch buffer.

#include <cmath>
#include <cstdlib>

#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/structure_overlay.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/primitives/bilinear.h"

namespace {

inline float Control(const MP_Params* params, int row, int column = 0) {
  return MP_lightControl(params, row, column);
}

// Multiplies all three channels by one factor without a clamp, so the result may exceed 1 when the
// relief brightens.
inline MP_Color3 Scaled(const float* q, float f) { return {q[0] * f, q[1] * f, q[2] * f}; }

// The preview scale of the record (a non-number or negative value reads 0).
inline float PreviewScale(const MP_Params* params) {
  const float v = params->previewscalingfactor;
  // The cap of 64 also catches an infinite scale, so the factor handed to the displacements stays
  // finite.
  return v > 0.0f ? (v < 64.0f ? v : 64.0f) : 0.0f;
}

// ---- cloth, linen, cracks ----
// Run values: kx / ky texture scale, b emboss, h displacement; tex8 the relief.
struct Cloth {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t*) {
    const EffectJobRecord& r = job.frame;
    const float W = static_cast<float>(r.width), H = static_cast<float>(r.height);
    // Measured from the picture centre: (x - W/2) * kx puts the centre on texture coordinate 0 and
    // makes places left of it and above it negative, so the read has to wrap. Since RunCloth sets
    // kx = tw * k, moving 1 / k pixels crosses the texture once.
    const float t = MP_getBilinearPixel8WrapG(static_cast<float>(x) * job.kx - W * 0.5f * job.kx,
                                              static_cast<float>(y) * job.ky - H * 0.5f * job.ky, job.tw, job.th,
                                              job.tex8);
    // Maps the relief to a signed shift in pixels: t = 0.5 gives none, t = 1 gives h and t = 0
    // gives -h.
    const float d = (2.0f * t - 1.0f) * job.h;
    float q[3];
    // The same d goes into both axes with opposite signs, so the picture slides along one
    // diagonal. With d = 3 the pixel (10, 10) reads the source at (7, 13).
    MP_getBilinearPixel16(q, static_cast<float>(x) - d, static_cast<float>(y) + d, r.width, r.height, r.source);
    // b blends from no shading to full shading. At b = 0 the factor is 1 everywhere; at b = 1 it
    // is 1.8 * t, which darkens below t = 0.556 and brightens above it.
    return Scaled(q, 1.0f - job.b + 1.8f * job.b * t);
  }
};

// ---- stone ----
// Run values: kx / ky, ox / oy texture offsets, b, h; tex16 the turned texture.
struct Stone {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t*) {
    const EffectJobRecord& r = job.frame;
    const float W = static_cast<float>(r.width), H = static_cast<float>(r.height);
    // ox and oy are fractions of the texture size, so the picture centre lands on (-tw * ox, -th *
    // oy). An ox of 0.5 moves the pattern by half a tile whatever the picture size.
    const float t = MP_getBilinearPixel16WrapG(
        static_cast<float>(x) * job.kx - (W * 0.5f * job.kx + static_cast<float>(job.tw) * job.ox),
        static_cast<float>(y) * job.ky - (H * 0.5f * job.ky + static_cast<float>(job.th) * job.oy), job.tw, job.th,
        job.tex16);
    const float d = (2.0f * t - 1.0f) * job.h;
    float q[3];
    MP_getBilinearPixel16(q, static_cast<float>(x) - d, static_cast<float>(y) + d, r.width, r.height, r.source);
    // Like the cloth's shading but with more gain: at b = 1 the neutral relief value is 0.4, and t
    // = 1 multiplies the colour by 2.5.
    return Scaled(q, 1.0f - job.b + 2.5f * job.b * t);
  }
};

// ---- paper ----
// Run values: k scale, b emboss, h displacement, tint (already divided by
// its largest channel); tex8 the paper.
struct Paper {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t*) {
    const EffectJobRecord& r = job.frame;
    const float W = static_cast<float>(r.width), H = static_cast<float>(r.height);
    const float tw = static_cast<float>(job.tw), th = static_cast<float>(job.th);
    float t[3];
    // Here k does not contain the texture size, unlike kx and ky of the cloth, so tw and th are
    // multiplied in for each axis.
    MP_getBilinearPixel8Wrap(t, static_cast<float>(x) * tw * job.k - W * 0.5f * tw * job.k,
                             static_cast<float>(y) * th * job.k - H * 0.5f * th * job.k, job.tw, job.th, job.tex8);
    float q[3];
    // The texture's channels have separate roles: channel 0 shifts x, channel 2 shifts y with the
    // opposite sign, and channel 1 is kept for the shading below. Values of 0.5 in channels 0 and
    // 2 leave the place unshifted.
    MP_getBilinearPixel16(q, static_cast<float>(x) + (2.0f * t[0] - 1.0f) * job.h,
                          static_cast<float>(y) - (2.0f * t[2] - 1.0f) * job.h, r.width, r.height, r.source);
    const float b = job.b, G = t[1];
    // The tint scales just the embossed part, so b = 0 returns the source colour untinted. At b =
    // 1 a channel with tint 1 gets 1.5 * G, neutral at G = 2/3, while one with tint 0.5 gets 1.0 *
    // G and stays darker.
    return {((job.tint[0] + 0.5f) * b * G + (1.0f - b)) * q[0], ((job.tint[1] + 0.5f) * b * G + (1.0f - b)) * q[1],
            ((job.tint[2] + 0.5f) * b * G + (1.0f - b)) * q[2]};
  }
};

// The cosine between the surface normal (nx, ny, nz) and the light
// (lx, ly, 1); 0 where the light is behind the surface.
inline float Lit(float nx, float ny, float nz, const StructureJob& job) {
  // This is the dot product with the light, whose third component is 1. The callers pass nz = 1 or
  // 2, so the length divided by below cannot be zero. A flat surface under a centred light (lx =
  // ly = 0) gives exactly 1; lx = ly = 0.5 with nz = 1 gives 1 / sqrt(1.5), about 0.82.
  const float n = ny * job.ly + nx * job.lx + nz;
  return n > 0.0f ? n / std::sqrt((nx * nx + ny * ny + nz * nz) * (job.lx * job.lx + job.ly * job.ly + 1.0f)) : 0.0f;
}

// ---- metal and waves ----
// Run values: kx / ky, o relief, h displacement scale, lx / ly the light,
// m = 1 for the metal's tiling, 0 for the wave stretched over the picture;
// tex8 the normals (and for the metal the brightness).
template <bool IsMetal>
struct LitRelief {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t*) {
    const EffectJobRecord& r = job.frame;
    const float W = static_cast<float>(r.width), H = static_cast<float>(r.height);
    const float X = static_cast<float>(x), Y = static_cast<float>(y);
    float t[3];
    // The template flag selects the mapping. The metal repeats around the picture centre, while
    // the wave lays one copy from the top left corner over the whole width and height and so does
    // not need kx and ky, which RunLit sets for the metal alone.
    if (IsMetal)
      MP_getBilinearPixel8Wrap(t, X * job.kx - W * 0.5f * job.kx, Y * job.ky - H * 0.5f * job.ky, job.tw, job.th,
                               job.tex8);
    else
      MP_getBilinearPixel8Wrap(t, (1.0f / W) * static_cast<float>(job.tw) * X, Y * (static_cast<float>(job.th) / H),
                               job.tw, job.th, job.tex8);
    // Texture channels 0 and 2 become slopes from 8 to -8, with 0.5 meaning flat. Next to nz = 1
    // these are steep, so small texture changes tilt the normal strongly.
    const float nx = 8.0f - 16.0f * t[0], ny = 8.0f - 16.0f * t[2];
    const float o = job.o;
    float q[3];
    // The shift is slope * h * o, so lowering the relief weakens the displacement together with
    // the shading. For the metal at full controls and preview scale 1 it reaches 8 * 16 * 0.4 =
    // 51.2 pixels.
    MP_getBilinearPixel16(q, X - nx * job.h * o, Y + ny * job.h * o, r.width, r.height, r.source);
    const float L = Lit(nx, ny, 1.0f, job);
    // K is a signed brightness from -1 to 1. The metal takes it from the texture, the wave from
    // the mean of the displaced source colour, so q must be read before this line.
    const float K = IsMetal ? 2.0f * t[1] - 1.0f : 2.0f * ((q[1] + q[0] + q[2]) * 0.33333f) - 1.0f;
    // j moves the colour towards white when K is positive and away from it when negative, since (1
    // - j) * q + j equals q + j * (1 - q). With o = 0.4 and K = 1, j is 0.63 and q = 0.5 becomes
    // about 0.82.
    const float j = K * std::sqrt(o);
    // The highlight uses the squared cosine, and o / 0.4 undoes the scaling of RunLit, so its
    // weight is the root of the plain control value. At o = 0 the shift and j are 0 and f is 1:
    // the source passes through unchanged.
    const float f = 1.0f - o + K * o + L * L * std::sqrt(o / 0.4f);
    return {((1.0f - j) * q[0] + j) * f, ((1.0f - j) * q[1] + j) * f, ((1.0f - j) * q[2] + j) * f};
  }
};

// ---- puzzle ----
// Run values: kx / ky tiling, lx / ly the light; MP_PowerLUT the lighting curve.
struct Puzzle {
  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t* in) {
    float t[3];
    // The tiling starts at the top left corner, not the centre, so the first piece begins at pixel
    // (0, 0).
    MP_getBilinearPixel8Wrap(t, static_cast<float>(x) * job.kx, static_cast<float>(y) * job.ky, job.tw, job.th,
                             job.tex8);
    const float Lp = Lit(t[0] - 0.5f, t[2] - 0.5f, 2.0f, job);
    // Scales the cosine to a table index, for example 0.5 to entry 32767. The entries must already
    // hold this run's curve, which PuzzleTableJob writes.
    const float B = MP_PowerLUT[static_cast<uint16_t>(static_cast<int>(Lp * 65535.0f))];
    const MP_Color3 s = MP_readPixel16(in);
    return {s.r * B, s.g * B, s.b * B};
  }
};

// frame must stay the first member: the pre-pass is started with &table.frame, and PuzzleTableJob
// casts that pointer back to the whole PuzzleTable.
struct PuzzleTable {
  EffectJobRecord frame;
  float exponent = 0.0f;
};

void PuzzleTableJob(TaskFuncParams tp) {
  const PuzzleTable& job = *static_cast<const PuzzleTable*>(tp.context);
  // The task's row range counts table entries here, not picture rows, and is clipped to the table
  // so that no write falls outside it.
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  // The last entry is 1.2 for any exponent, so fully lit places are brightened by a fifth. An
  // exponent of 0 makes all entries 1.2, since pow(0, 0) is 1, and the relief vanishes; at
  // exponent 4 a half-lit place gets about 0.075.
  for (int i = first; i < end; ++i)
    MP_PowerLUT[i] = std::pow(static_cast<float>(i) / 65535.0f, job.exponent) * 1.2f;
}

// Builds the result in the scratch buffer and copies it out.
template <typename Member>
int RunIntoScratch(StructureJob& job, MP_Params* params, uint16_t* destination, uint16_t* scratch, int comboRow,
                   int geometryRow, bool copyByTasks) {
  // The displaced reads need source pixels that are still untouched, and destination may be the
  // same buffer as source, so the rows must not write there directly.
  job.frame.output = scratch;
  const int result = MP_structureRun(job, params, comboRow, geometryRow, MP_structureRows<Member, false>,
                                     MP_structureRows<Member, true>);
  // The copy depends on success: after a failed run this helper leaves the destination as it was.
  if (result == MP_SUCCESS) MP_effectFinish(scratch, destination, job.frame.width, job.frame.height, copyByTasks);
  return result;
}

// The entry's common head: refusals, slot and scratch buffer. Returns true
// when the kernel is done (with *result), else fills the job.
bool Begin(const MP_StructureFamily& f, int width, int height, unsigned short* source, unsigned short* destination,
           MP_Params* params, StructureJob& job, uint16_t** scratch, int* result) {
  // The order of the checks matters: pointers come before anything reads params, and an empty
  // picture counts as success before any slot, texture or buffer is requested.
  if (!source || !destination || !params) {
    *result = MP_ZEROPOINTER;
    return true;
  }
  if (width <= 0 || height <= 0) {
    *result = MP_SUCCESS;
    return true;
  }
  const int index = MP_structureIndex(f, params);
  if (index < 0) {
    *result = MP_OUTOFMEMORY;
    return true;
  }
  int tw, th;
  const auto* texture = static_cast<const uint8_t*>(MP_structureTexture(f, index, &tw, &th));
  // A missing texture is no plain refusal: MP_lightNoTexture gets both buffers and decides the
  // result, and the caller returns it without running the effect.
  if (!texture) {
    *result = MP_lightNoTexture(source, destination, width, height);
    return true;
  }
  *scratch = MP_effectScratch(width, height);
  if (!*scratch) {
    *result = MP_OUTOFMEMORY;
    return true;
  }
  // The output pointer is left unset because the callers differ: RunIntoScratch points it at the
  // scratch buffer, and the stone may point it at the destination.
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.tex8 = texture;
  job.tw = tw;
  job.th = th;
  return false;
}

// Shared by cloth, linen and cracks, which differ in their texture family and in whether the final
// copy is split into tasks.
int RunCloth(const MP_StructureFamily& f, bool copyByTasks, int width, int height, unsigned short* source,
             unsigned short* destination, MP_Params* params) {
  StructureJob job;
  uint16_t* scratch = nullptr;
  int result;
  if (Begin(f, width, height, source, destination, params, job, &scratch, &result)) return result;
  const float s = 5.0f * Control(params, 1) + 1.0f;
  // Scaling by the shorter side keeps tiles in proportion on any format. With control 0 on a 3000
  // x 2000 picture, one tile spans 2000 pixels, giving 1.5 tiles across; control 1 gives six tiles
  // on the shorter side.
  const float k = s / MP_MinF(static_cast<float>(width), static_cast<float>(height));
  job.kx = static_cast<float>(job.tw) * k;
  job.ky = static_cast<float>(job.th) * k;
  job.b = Control(params, 2);
  // The preview scale shrinks the shift with the picture: full control is 20 pixels at scale 1 and
  // 5 pixels at scale 0.25.
  job.h = 20.0f * Control(params, 3) * PreviewScale(params);
  return RunIntoScratch<Cloth>(job, params, destination, scratch, 4, 5, copyByTasks);
}

template <bool IsMetal>
int RunLit(const MP_StructureFamily& f, int width, int height, unsigned short* source, unsigned short* destination,
           MP_Params* params) {
  StructureJob job;
  uint16_t* scratch = nullptr;
  int result;
  if (Begin(f, width, height, source, destination, params, job, &scratch, &result)) return result;
  // The extra row moves the later controls down by one: relief, displacement, light, combo and
  // geometry are rows 2 to 6 for the metal and 1 to 5 for the wave.
  const int first = IsMetal ? 1 : 0;  // the metal has "Feinheit" in row 1
  if (IsMetal) {
    const float s = 1.5f * Control(params, 1) + 1.0f;
    const float k = s / MP_MinF(static_cast<float>(width), static_cast<float>(height));
    job.kx = static_cast<float>(job.tw) * k;
    job.ky = static_cast<float>(job.th) * k;
  }
  job.o = 0.4f * Control(params, first + 1);
  job.h = (IsMetal ? 16.0f : 256.0f) * Control(params, first + 2) * PreviewScale(params);
  // Centres the light position: 0.5 on both axes becomes (0, 0), a light straight above the
  // surface.
  job.lx = MP_lightPosition(params, first + 3, 0) - 0.5f;
  job.ly = MP_lightPosition(params, first + 3, 1) - 0.5f;
  return RunIntoScratch<LitRelief<IsMetal>>(job, params, destination, scratch, first + 4, first + 5, !IsMetal);
}

}  // namespace

int MP_calcPixelStructureCloth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  return RunCloth(kStructureCloth, true, width, height, source, destination, params);
}

int MP_calcPixelStructureLinen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  return RunCloth(kStructureLinen, false, width, height, source, destination, params);
}

int MP_calcPixelStructureCrack(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  return RunCloth(kStructureCrack, false, width, height, source, destination, params);
}

int MP_calcPixelStructureStone(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  StructureJob job;
  uint16_t* scratch = nullptr;
  int result;
  if (Begin(kStructureStone, width, height, source, destination, params, job, &scratch, &result)) return result;
  const int tw = job.tw, th = job.th;
  // Multiplied in 64 bits so that a large texture cannot overflow int before the allocation sees
  // the size.
  const uint64_t samples = static_cast<uint64_t>(tw) * static_cast<uint64_t>(th) * 3u;
  auto* widened = static_cast<uint16_t*>(MP_FrameworkAllocArray(samples, 2));
  auto* turned = static_cast<uint16_t*>(MP_FrameworkAllocArray(samples, 2));
  // Without its working copy the turn leaves the buffer unfilled: refused
  // like a failed allocation.
  bool ready = widened && turned;
  if (ready) {
    // The turn works on 16-bit samples, so the 8-bit texture is widened first.
    MP_lightWiden(job.tex8, widened, tw, th);
    ready = MP_TwirlImage(tw, th, widened, turned, 0.5f * Control(params, 4) + 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 1) ==
            MP_SUCCESS;
  }
  if (!ready) {
    std::free(widened);
    std::free(turned);
    return MP_OUTOFMEMORY;
  }
  job.tex16 = turned;
  const float s = 3.0f * Control(params, 1) + 1.0f;
  // The doubled divisor makes stone tiles twice as large as cloth tiles: at control 0 one tile
  // spans two shorter sides, at control 1 half of one.
  const float k = s / (2.0f * MP_MinF(static_cast<float>(width), static_cast<float>(height)));
  job.kx = static_cast<float>(tw) * k;
  job.ky = static_cast<float>(th) * k;
  job.b = Control(params, 2);
  const float blur = Control(params, 3);
  job.h = 20.0f * blur * PreviewScale(params);
  job.ox = MP_lightPosition(params, 5, 0) - 0.5f;
  job.oy = MP_lightPosition(params, 5, 1) - 0.5f;
  // Any displacement reads other pixels: only without one may the result go
  // straight into the destination (which may be the source).
  if (blur > 0.0f) {
    result = RunIntoScratch<Stone>(job, params, destination, scratch, 6, 7, false);
  } else {
    job.frame.output = destination;
    result = MP_structureRun(job, params, 6, 7, MP_structureRows<Stone, false>, MP_structureRows<Stone, true>);
  }
  // job.tex16 points into turned, so the arrays can be released only after the run has ended. Both
  // branches meet here.
  std::free(widened);
  std::free(turned);
  return result;
}

int MP_calcPixelStructurePaper(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  StructureJob job;
  uint16_t* scratch = nullptr;
  int result;
  if (Begin(kStructurePaper, width, height, source, destination, params, job, &scratch, &result)) return result;
  const float s = 5.0f * Control(params, 1) + 1.0f;
  job.k = s / MP_MinF(static_cast<float>(width), static_cast<float>(height));
  job.b = Control(params, 2);
  // Emboss and displacement share one control, so a paper with b = 0 neither shades nor shifts.
  job.h = 30.0f * job.b * PreviewScale(params);
  float tint[3];
  // The floor keeps mx above zero. A black tint becomes (1, 1, 1) after the division, and (0.5,
  // 0.25, 0) becomes (1, 0.5, 0.002).
  for (int c = 0; c < 3; ++c) tint[c] = MP_MaxF(Control(params, 3, 2 + c), 0.001f);
  const float mx = MP_MaxF(tint[0], MP_MaxF(tint[1], tint[2]));
  for (int c = 0; c < 3; ++c) job.tint[c] = tint[c] / mx;
  return RunIntoScratch<Paper>(job, params, destination, scratch, 4, 5, false);
}

int MP_calcPixelStructureMetal(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  return RunLit<true>(kStructureMetal, width, height, source, destination, params);
}

int MP_calcPixelStructureWave(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  return RunLit<false>(kStructureWave, width, height, source, destination, params);
}

int MP_calcPixelStructurePuzzle(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params) {
  StructureJob job;
  uint16_t* scratch = nullptr;
  int result;
  if (Begin(kStructurePuzzle, width, height, source, destination, params, job, &scratch, &result)) return result;
  const float s = 3.0f * Control(params, 1) + 1.0f;
  // Each axis is scaled by its own side, so s tiles fit both across and down and the pieces
  // stretch with the picture's format.
  job.kx = (1.0f / static_cast<float>(width)) * s * static_cast<float>(job.tw);
  job.ky = (1.0f / static_cast<float>(height)) * s * static_cast<float>(job.th);
  job.lx = MP_lightPosition(params, 3, 0) - 0.5f;
  job.ly = MP_lightPosition(params, 3, 1) - 0.5f;
  PuzzleTable table;
  table.exponent = 4.0f * Control(params, 2);
  // The table is shared and holds one run's curve, so it must be filled before the rows start
  // reading it.
  MP_effectRunTablePrePass(PuzzleTableJob, &table.frame, params);
  return RunIntoScratch<Puzzle>(job, params, destination, scratch, 4, 5, false);
}
