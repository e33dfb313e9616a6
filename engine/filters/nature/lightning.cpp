/*
 * Grows a random branching path over a float image, step by step, and adds that image to the
 * picture twice. The entry function takes its buffers, seeds the generator and hands a trunk to
 * the growing loop, which leaves a disc of light at each step and keeps waiting parents on a
 * stack. The row workers run afterwards: the sharp streaks go into a working picture first,
 * because the blur then overwrites them in place. When a blend is wanted, a last pass mixes the
 * result with the source. Generator draws follow a fixed order, so moving one changes the bolts
 * that existing settings give.
 */
#include "engine/filters/nature/lightning.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/blur.h"

namespace {

void Progress(float v) {
  int step;
  float offset, scale;
  MP_GetProgressTriple(&step, &offset, &scale);
  ProgressUpdate(step, offset + scale * v);
}

// Restarts the stamp after printing, so each line gives the time of its own step and not a running
// total.
void LogStep(double* stamp, const char* what) {
  std::printf("%8.2f ms %s\r\n", MP_GetElapsedMs(*stamp), what);
  std::fflush(stdout);
  *stamp = MP_GetTimeStamp();
}

// One branch: its walk state and its entry values.
struct Branch {
  bool trunk = false;
  float A = 0.0f;
  // E is the energy left and also sets the brightness; delta is lost at each step, and the branch
  // ends once E is below 0.001.
  float E = 0.0f, Ein = 0.0f, delta = 0.0f;
  float sigma = 0.0f, sigmaIn = 0.0f;
  // Positions and steps are in pixels times Bolt::s and are divided by s before they address the
  // picture. dxIn and dyIn keep the starting heading, to which the walk is drawn back.
  float x = 0.0f, y = 0.0f, dx = 0.0f, dy = 0.0f, dxIn = 0.0f, dyIn = 0.0f;
  bool afterChild = false;  // resumes after a sub-branch: test its energy
};

struct Bolt {
  float* streaks = nullptr;
  int W = 0, H = 0;
  float s = 1.0f, j = 0.0f, q = 0.0f;
  float colour[3] = {0.0f, 0.0f, 0.0f};
  const MP_Params* params = nullptr;
};

// Adds one soft disc of radius r centred on the pixel under (x, y).
void Stamp(const Bolt& b, float x, float y, float r, float A, float intensity) {
  const int K = static_cast<int>(r);
  // r carries the geometry weight, A does not. A bolt of A 1 or more that is weighted below one
  // pixel vanishes, while one already thinner than a pixel still lights its centre pixel.
  if (!(K >= 1 || A < 1.0f)) return;
  const float fx = x * (1.0f / b.s), fy = y * (1.0f / b.s);
  // Tested as floats first: a walk far off the picture stamps nothing.
  const float reach = static_cast<float>(K) + 1.0f;
  if (!(fx > -reach - 1.0f && fx < static_cast<float>(b.W) + reach && fy > -reach - 1.0f &&
        fy < static_cast<float>(b.H) + reach))
    return;
  const int px = static_cast<int>(fx), py = static_cast<int>(fy);
  const float r2 = r * r;
  for (int v = -K; v <= K; ++v) {
    const int yy = py + v;
    if (yy < 0 || yy >= b.H) continue;
    for (int u = -K; u <= K; ++u) {
      const int xx = px + u;
      if (xx < 0 || xx >= b.W) continue;
      const float t = static_cast<float>(u * u + v * v) / r2;
      // Written as a negated test so that a radius of 0, where t is 0 / 0, is skipped too.
      if (!(t < 1.0f)) continue;
      // Falls from full intensity at the centre to 0 at the rim: at half the radius t is 0.25 and
      // the factor 0.75^4, about 0.32.
      const float f = (1.0f - t) * (1.0f - t) * (1.0f - t) * (1.0f - t) * intensity;
      float* px3 = b.streaks + (static_cast<size_t>(yy) * static_cast<size_t>(b.W) + static_cast<size_t>(xx)) * 3u;
      px3[0] += f * b.colour[0];
      px3[1] += f * b.colour[1];
      px3[2] += f * b.colour[2];
    }
  }
}

// z lies in -1 to just under 1. The last line mixes in an eighth of the starting step, so without
// noise a deviation from the first heading shrinks to 7/8 at each step.
float Jitter(float b, float j, float s, float d, float dIn) {
  const float z = static_cast<float>((MP_Random() & 0x7FFF) - 16384) / 16384.0f;
  return (z * 0.5f * b * j * s + d) * 0.875f + dIn * 0.125f;
}

// The whole bolt, depth first: a sub-branch grows to its end before its
// parent takes its next step, exactly as nested calls would.
void GrowBolt(const Bolt& bolt, const Branch& trunk) {
  // The calls active at once: the trunk and at most 299 nested branches.
  static thread_local Branch stack[MP_FLASH_MAX_DEPTH + 1];
  int depth = 0;
  if (!(trunk.E >= 0.001f)) return;
  stack[depth++] = trunk;
  while (depth > 0) {
    Branch& b = stack[depth - 1];
    // A step that split skipped the energy test at the loop's end, so it is made up here before
    // the parent moves on.
    if (b.afterChild) {
      b.afterChild = false;
      if (b.E < 0.001f) {
        --depth;
        continue;
      }
    }
    if (!(b.A > 0.0f)) {
      --depth;
      continue;
    }
    const float fx = b.x * (1.0f / bolt.s), fy = b.y * (1.0f / bolt.s);
    float w = 1.0f;
    // The weight is looked up just for positions that truncate to a pixel of the picture;
    // elsewhere the branch keeps its full thickness.
    if (bolt.params->geometry_needed != 0 && fx > -1.0f && fx < static_cast<float>(bolt.W) && fy > -1.0f &&
        fy < static_cast<float>(bolt.H))
      w = MP_calcGeometryMethodOpacity(static_cast<int>(fx), static_cast<int>(fy), bolt.W, bolt.H, 9, bolt.params);
    // The trunk fades in over its first 5 % of energy. With Ein 1, E 0.98 gives 0.02 x 0.98 / 0.05
    // = 0.392, and at 0.95 the ramp meets E without a jump.
    const float intensity =
        b.trunk && b.E > 0.95f * b.Ein ? (b.Ein - b.E) * b.E / (0.05f * b.Ein) : b.E;
    Stamp(bolt, b.x, b.y, w * b.A, b.A, intensity);
    b.x += b.dx;
    b.y += b.dy;
    const float spread = b.E * 0.5f + 0.5f;
    b.dx = Jitter(spread, bolt.j, bolt.s, b.dx, b.dxIn);
    b.dy = Jitter(spread, bolt.j, bolt.s, b.dy, b.dyIn);
    b.E -= b.delta;
    b.sigma += bolt.q;
    if (depth < MP_FLASH_MAX_DEPTH) {
      // sigma is the split probability of one step: 0.01 becomes 327, and 327 of the 32768
      // possible draws lie below it.
      const float chance = MP_MinF(b.sigma * 32767.0f, 32768.0f);
      if ((MP_Random() & 0x7FFF) < static_cast<int>(chance)) {
        // f lies in 0.5 to 0.75, so energy limits the nesting well before the stack does: 25
        // splits in a row leave at most 0.75^25, about 0.00075, which is below the threshold.
        const float f = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f * 0.25f + 0.5f;
        Branch c;
        c.A = f * b.A;
        c.E = c.Ein = f * b.E;
        // A fixed loss, unlike the trunk's: a child starting at 0.6 lives about 600 steps however
        // long the line is.
        c.delta = 0.001f;
        // sigmaIn is 0 for the trunk and is handed down, so each child starts with no chance to
        // split and builds it up again.
        c.sigma = c.sigmaIn = b.sigmaIn;
        c.x = b.x;
        c.y = b.y;
        c.dx = c.dxIn = (b.dxIn + b.dx) * 0.5f;
        c.dy = c.dyIn = (b.dyIn + b.dy) * 0.5f;
        b.afterChild = true;
        if (c.E >= 0.001f) stack[depth++] = c;
        continue;
      }
    }
    if (b.E < 0.001f) --depth;
  }
}

struct AddJob {
  // Must stay the first member: the passes are given the address of this frame, and AddRows casts
  // the context back to AddJob.
  EffectJobRecord frame;  // source -> output
  const float* streaks = nullptr;
  float factor = 1.0f;
};

void AddRows(TaskFuncParams tp) {
  const AddJob& j = *static_cast<const AddJob*>(tp.context);
  const EffectJobRecord& r = j.frame;
  const size_t first = static_cast<size_t>(tp.firstRow) * static_cast<size_t>(r.width) * 3u;
  const size_t end = static_cast<size_t>(tp.endRow) * static_cast<size_t>(r.width) * 3u;
  // Each sample is read before the same index is written, so source and output may be one buffer.
  // Overlapping discs can push the sum above 1, hence the upper limit.
  for (size_t i = first; i < end; ++i)
    r.output[i] = MP_floatToSample16(MP_MinF(1.0f, static_cast<float>(r.source[i]) * 1.5259022e-05f +
                                                       j.factor * j.streaks[i]));
}

// The layer method and opacity without geometry weights: the geometry sets
// act on the bolt's thickness only.
void LayerRows(TaskFuncParams tp) {
  const EffectJobRecord& r = *static_cast<const EffectJobRecord*>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < r.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(r.width) + static_cast<size_t>(x)) * 3u;
      const MP_Color3 o = MP_readPixel16(r.source + i);
      MP_Color3 e = MP_readPixel16(r.third + i);
      MP_calcLayerMethodOpacity(o, e, r.blendMethod, r.opacity);
      MP_writePixel16(r.output + i, e);
    }
}

}  // namespace

int MP_calcPixelFlash(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const float psf = params->previewscalingfactor;
  const int shorter = width < height ? width : height;
  // Sliders held to 0..1: a damaged preset must not grow the bolt or the
  // aura beyond the picture or make the walk endless.
  const float aura = MP_ClampF(params->p[3][0], 0.0f, 1.0f);
  const float blur = static_cast<float>(shorter) * 0.45f * aura * psf;
  // A shorter side of 1000 with aura 0.5 and preview factor 1 gives 225. The cap is tested before
  // the cast, so a huge preview factor cannot overflow the int.
  const int Ra = blur > 0.0f ? (blur < static_cast<float>(shorter) ? static_cast<int>(blur) : shorter) : 0;

  double stamp = MP_GetTimeStamp();
  auto* streaks = static_cast<float*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(width) *
                                                              static_cast<uint64_t>(height) * 12u));
  const uint64_t samples = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3u;
  auto* work = streaks ? static_cast<uint16_t*>(MP_FrameworkAllocArray(samples, 2)) : nullptr;
  // All that can fail is obtained before the destination is written, and the geometry tables must
  // be ready before GrowBolt asks for weights.
  if (!work || MP_prepareGeometryTables(width, height, 9, params) != MP_SUCCESS) {
    std::free(work);
    Progress(1.0f);
    return MP_OUTOFMEMORY;
  }
  std::memset(streaks, 0, samples * sizeof(float));
  LogStep(&stamp, "Clear Buffer");

  MP_SetRandomSeed(305419896u);
  const int rounds = static_cast<int>(MP_ClampF(params->p[5][0], 0.0f, 1.0f) * 1000.0f);
  // Each round joins two 15-bit draws into the next seed; with 0 rounds the fixed seed stays in
  // force.
  for (int k = 0; k < rounds; ++k) {
    const uint32_t u = static_cast<uint32_t>(MP_Random() & 0x7FFF);
    const uint32_t v = static_cast<uint32_t>(MP_Random() & 0x7FFF);
    MP_SetRandomSeed((u << 16) + v);
  }

  Bolt bolt;
  bolt.streaks = streaks;
  bolt.W = width;
  bolt.H = height;
  bolt.s = std::sqrt(psf);
  bolt.j = MP_ClampF(params->p[4][0], 0.0f, 1.0f) * 2.0f;
  bolt.q = std::pow(MP_ClampF(params->p[2][0], 0.0f, 1.0f), 1.5f) * 0.00007f;
  for (int c = 0; c < 3; ++c) bolt.colour[c] = params->p[7][2 + c];
  bolt.params = params;
  const float s = bolt.s, W = static_cast<float>(width), H = static_cast<float>(height);
  const float* line = params->p[6];
  const float x1 = (line[0] * 1.04f - 0.02f) * s, y1 = (line[1] * 1.04f - 0.02f) * s;
  const float Dx = ((line[2] * 1.04f - 0.02f) * s - x1) * W;
  const float Dy = ((line[3] * 1.04f - 0.02f) * s - y1) * H;
  const float L = std::sqrt(Dx * Dx + Dy * Dy);
  // Coincident ends (or a line that is not a number) give no direction: no bolt.
  if (L > 0.0f && std::isfinite(L) && s > 0.0f) {
    Branch trunk;
    trunk.trunk = true;
    trunk.A = psf * (MP_ClampF(params->p[0][0], 0.0f, 1.0f) * 15.0f + 1.0f);
    trunk.E = trunk.Ein = MP_ClampF(params->p[1][0], 0.0f, 1.0f);
    // Each step covers s / sqrt(2) of L and costs 0.5 s / L, so without jitter the end is reached
    // after using about 0.707 energy. A start energy of 1 overshoots the line and 0.5 stops short
    // of it.
    trunk.delta = s * 0.5f / L;
    trunk.x = W * x1;
    trunk.y = H * y1;
    const float k = (1.0f / std::sqrt(2.0f)) * s / L;
    trunk.dx = trunk.dxIn = Dx * k;
    trunk.dy = trunk.dyIn = Dy * k;
    GrowBolt(bolt, trunk);
  }
  LogStep(&stamp, "Calc Streaks");
  Progress(0.1f);

  AddJob add;
  add.frame.width = width;
  add.frame.height = height;
  add.streaks = streaks;
  add.factor = 1.0f;
  add.frame.source = source;
  add.frame.output = work;
  MP_effectRunPasses(AddRows, &add.frame, params, -1);
  LogStep(&stamp, "Add Streaks to Image");
  Progress(0.2f);

  MP_effectReadCombo(add.frame, params, 8, 9);
  const bool masked = MP_effectUsesMaskedWorker(add.frame, params);
  // Five rounds of radius Ra / 5; below 5 pixels the streaks stay sharp. A
  // failed blur leaves them unblurred.
  if (Ra / 5 > 0) (void)MP_MT_BlurFloatBuffer(Ra, 5, width, height, streaks, streaks, 12, 12);
  LogStep(&stamp, "gauss-soften Aura");

  // With aura 0 this pass adds nothing but must still run, as it carries the working picture into
  // the destination when no blend follows.
  add.factor = aura * 16.0f;
  add.frame.source = work;
  // Source and destination may be the same buffer, so a blended run keeps the aura in work until
  // LayerRows has read the original.
  add.frame.output = masked ? work : destination;
  MP_effectRunPasses(AddRows, &add.frame, params, -1);
  LogStep(&stamp, "Add Aura to Image");
  Progress(0.9f);

  if (masked) {
    add.frame.source = source;
    add.frame.third = work;
    add.frame.output = destination;
    MP_effectRunPasses(LayerRows, &add.frame, params, -1);
  }
  std::free(work);
  Progress(1.0f);
  return MP_SUCCESS;
}
