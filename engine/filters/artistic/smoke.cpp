/*
 * Draws smoke by letting plumes climb from a grid of start pixels, adding up the density they
 * leave, and covering the picture with the smoke colour by that density. MP_calcPixelSmoke first
 * derives a gradient field from a contrast-enhanced copy of the picture; the field sets the length
 * and first direction of each plume and steers it on its way. Field codes and density are stored
 * transposed, with index x * height + y, so code touching them must not use the picture layout.
 * The order is fixed: field, codes and wave table, plumes, blur, blend. The blend reuses the
 * field's memory as its output, so no plume may run after it starts.
 */
#include "engine/filters/artistic/smoke.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/artistic/glow_field.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kSmoothingRow = 0;
constexpr int kDensityRow = 2;
constexpr int kWindRow = 3;
constexpr int kCohesionRow = 4;
constexpr int kSwirlRow = 5;
constexpr int kVariationRow = 6;
constexpr int kColourRow = 7;
constexpr int kComboRow = 8;
constexpr int kGeometryRow = 9;

// The member frame has to stay first, because the blend pass is given its address and
// MP_MT_SmokeBlend casts the context back to SmokeJob.
struct SmokeJob {
  EffectJobRecord frame;  // source: the caller's source; output: the destination
  const uint16_t* field = nullptr;  // gradient field, picture layout
  uint16_t* codes = nullptr;        // field channels 1 and 3, transposed: what K is made of
  // A plume starts out moving along y, so in this layout its successive deposits lie close
  // together in memory.
  float* density = nullptr;         // D, transposed
  const float* waves = nullptr;     // six values per entry, or null
  float frequency[6] = {};          // F, G, H, I, M, N
  float cohesion = 0.0f;            // g
  float swirl = 0.0f;               // s
  float swirlTerm = 0.0f;           // s * 1.4
  float decay = 1.0f;               // e
  float start = 0.0f;               // P0
  float wind = 0.0f;
  float lengthScale = 0.0f;         // Q * W
  int steps = 0;                    // m
  float colour[3] = {};             // sc
};

void WaveRows(TaskFuncParams tp) {
  const SmokeJob& job = *static_cast<const SmokeJob*>(tp.context);
  // Readers see the table as const; this job alone fills it, each band writing its own entries.
  float* t = const_cast<float*>(job.waves);
  const float* w = job.frequency;
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float fi = static_cast<float>(i);
    float* e = t + static_cast<size_t>(i) * 6u;
    e[0] = -std::sin(fi * w[0]);
    e[1] = std::cos(fi * w[1]);
    e[2] = std::sin(fi * w[2]);
    e[3] = std::cos(fi * w[3]);
    e[4] = std::sin(fi * w[4]);
    e[5] = std::cos(fi * w[5]);
  }
}

// Rows x of the transposed field codes (picture columns).
void CodeRows(TaskFuncParams tp) {
  const SmokeJob& job = *static_cast<const SmokeJob*>(tp.context);
  const int W = job.frame.width;
  const int H = job.frame.height;
  // Each band owns whole picture columns, which are contiguous in the codes, so no two tasks write
  // the same entry.
  for (int x = tp.firstRow; x < tp.endRow; ++x)
    for (int y = 0; y < H; ++y) {
      const uint16_t* f = job.field + (static_cast<size_t>(y) * W + x) * 3u;
      uint16_t* c = job.codes + (static_cast<size_t>(x) * H + y) * 2u;
      c[0] = f[0];
      c[1] = f[2];
    }
}

// The steering values K of picture pixel (x, y), worked out where a plume
// reaches it: from the two field codes (transposed, 4 bytes a pixel, so
// that the walk reads a quarter of the memory a stored K plane would take)
// and the wave table (small enough to stay in the cache), or with sin and
// cos without the table.
inline void Steering(const SmokeJob& job, int x, int y, size_t e, float k[4]) {
  const uint16_t* c = job.codes + e * 2u;
  // The middle code value means no push. The cohesion lies between 0.02 and 0.22, so the push is
  // at most 0.11 per step.
  k[0] = (c[0] * (1.0f / 65535.0f) - 0.5f) * job.cohesion;
  k[1] = (c[1] * (1.0f / 65535.0f) - 0.5f) * job.cohesion;
  const int H = job.frame.height;
  float a, b;
  if (job.waves) {
    // Adding the height keeps the difference index positive: it runs from 1 to W + H - 1, while
    // the sum index ends at W + H - 2. Both fit the W + H entries.
    const float* d = job.waves + static_cast<size_t>(x - y + H) * 6u;
    const float* s = job.waves + static_cast<size_t>(x + y) * 6u;
    a = d[1] + s[0] + d[2];
    b = d[3] + s[4] + s[5];
  } else {
    const float* w = job.frequency;
    const float fd = static_cast<float>(x - y), fs = static_cast<float>(x + y);
    a = std::cos(fd * w[1]) - std::sin(fs * w[0]) + std::sin(fd * w[2]);
    b = std::cos(fd * w[3]) + std::sin(fs * w[4]) + std::cos(fs * w[5]);
  }
  // The factor 0.333 averages three waves, leaving about -1..1 before the swirl is applied. The
  // -0.2 tilts the vertical part towards smaller y, so swirling smoke still tends upwards.
  k[2] = a * 0.333f * job.swirlTerm;
  k[3] = (b * 0.333f - 0.2f) * job.swirlTerm;
}

// Walks one plume from pixel (x, y), depositing at each step before it steers and moves. The
// middle field channel sets the length, and a neutral value gives a negative length and therefore
// no plume.
void Plume(const SmokeJob& job, int x, int y, const MP_Params* params, GlowDepositRun<1>& run) {
  const int W = job.frame.width;
  const int H = job.frame.height;
  const uint16_t* f = job.field + (static_cast<size_t>(y) * W + x) * 3u;
  float length = (std::fabs(f[1] * (1.0f / 65535.0f) - 0.5f) * 2.0f - 0.001f) * job.lengthScale;
  if (params->geometry_needed != 0)
    length *= MP_calcGeometryMethodOpacity(x, y, W, H, kGeometryRow, params);
  // The negated test rejects non-numbers as well and keeps the division for ageStep away from
  // zero. The limit that follows must come before the cast to int, as the raw length can be very
  // large.
  if (!(length >= 1.0f)) return;
  if (length > static_cast<float>(job.steps)) length = static_cast<float>(job.steps);
  const int n = static_cast<int>(length);
  const float ageStep = 1.0f / length;
  float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
  // The field gives -0.5..0.5 and the wind -1.5..1.5, so a plume starts with at most 2 pixels of
  // sideways motion per step.
  float dx = f[0] * (1.0f / 65535.0f) - 0.5f + job.wind;
  float dy = -0.8f;
  float age = 0.0f;
  float p = job.start;
  for (int k = 0; k < n; ++k) {
    // The test has to be made on the floats: a position of -0.5 would truncate to column 0 and
    // pass as inside. It also ends the walk on a non-number.
    if (!(px >= 0.0f && py >= 0.0f && px < static_cast<float>(W) && py < static_cast<float>(H))) break;
    const int ix = static_cast<int>(px), iy = static_cast<int>(py);
    const size_t e = static_cast<size_t>(ix) * H + static_cast<size_t>(iy);
    // Age starts at 0, so the first deposit is empty. The density then builds up with age while p
    // decays, which gives the plume a soft beginning.
    const float v = age * p;
    run.Add(e, &v);
    float s[4];
    Steering(job, ix, iy, e, s);
    const float q = age * age;
    // The swirl grows with the fourth power of age and the lift fades with its square. At age 0.5
    // the swirl acts with 0.0625 of its strength and the lift is 0.75 * 0.008 = 0.006. The factor
    // 0.998 damps the speed so that the pushes can't build up without limit.
    dx = (q * q * s[2] + dx + s[0]) * 0.998f;
    dy = (q * q * s[3] + dy + s[1]) * 0.998f - (1.0f - q) * 0.008f;
    px += dx;
    py += dy;
    p *= job.decay;
    age += ageStep;
  }
}

// Start pixels: the even rows x of the band and the job's share of the even
// columns.
void MP_MT_SmokePlumes(TaskFuncParams tp) {
  const SmokeJob& job = *static_cast<const SmokeJob*>(tp.context);
  GlowDepositRun<1> run(job.density);
  // The job's rows are picture columns, so the columns it shares out are picture rows and the
  // height is passed.
  const GlowColumns cols = MP_glowJobColumns(tp, job.frame.height);
  // An odd band start is rounded up, so a band from 5 to 9 begins at 6 and neighbouring bands
  // never repeat a column. Cancelling is checked once per column.
  for (int x = tp.firstRow + (tp.firstRow & 1); x < tp.endRow && !MP_KernelRunWasCancelled(); x += 2)
    for (int y = cols.first; y < cols.end; y += cols.step) Plume(job, x, y, tp.params, run);
  // This is reached after a cancelled loop too, and it must follow the last Add.
  run.Flush();
}

void MP_MT_SmokeBlend(TaskFuncParams tp) {
  const SmokeJob& job = *static_cast<const SmokeJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < r.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * r.width + x) * 3u;
      const float d = job.density[static_cast<size_t>(x) * r.height + y];
      // The picture's share o falls with the root of the density: 1/12 gives sqrt(0.25) = 0.5,
      // half smoke, and from 1/3 upwards the smoke is opaque. Negative density is cut off because
      // its root would be a non-number.
      const float root = std::sqrt(3.0f * (d > 0.0f ? d : 0.0f));
      const float o = root < 1.0f ? 1.0f - root : 0.0f;
      const MP_Color3 src = MP_readPixel16(r.source + i);
      MP_Color3 effect{(1.0f - o) * job.colour[0] + o * src.r, (1.0f - o) * job.colour[1] + o * src.g,
                       (1.0f - o) * job.colour[2] + o * src.b};
      MP_calcLayerMethodOpacity(src, effect, r.blendMethod, r.opacity);
      MP_writePixel16(r.output + i, effect);
    }
}

}  // namespace

void MP_smokeSwirlFrequencies(int rounds, float swirl, int width, int height, float frequencies[6]) {
  // The fixed seed makes the pattern repeatable: the same rounds, swirl and size give the same
  // frequencies, so preview repaints don't flicker.
  MP_SetRandomSeed(305419896u);
  for (int k = 0; k < rounds; ++k) {
    // The two draws stand in separate statements to fix their order, and the unsigned arithmetic
    // lets the new seed wrap without undefined behaviour.
    const uint32_t a = static_cast<uint32_t>(MP_Random());
    const uint32_t b = static_cast<uint32_t>(MP_Random());
    MP_SetRandomSeed(a * 65536u + b);
  }
  // Dividing by width + height ties the waves to the picture, not to pixels. With swirl 1, factor
  // 5.71 and a random part of 0, the phase over W + H steps is 1.5 * 5.71 * pi, a little over four
  // periods at any size.
  const float e = 1.0f / static_cast<float>(width + height) * 3.1415927f * swirl;
  const float factors[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
  for (int k = 0; k < 6; ++k) {
    const int r = MP_Random();
    frequencies[k] = (static_cast<float>(r % 32767) / 32767.0f + 1.5f) * factors[k] * e;
  }
}

int MP_calcPixelSmoke(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  const float psf = MP_glowScale(params);
  const float rootScale = std::sqrt(psf);

  SmokeJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = destination;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  const float density = MP_artFraction(params->p[kDensityRow][0]) * 1.2f;
  // At a scale of 1 the density keeps about 0.9961 per step, at 0.25 only about 0.9925, so plumes
  // fade sooner in a reduced preview.
  job.decay = std::sqrt(0.5f) * rootScale * 0.01f + 0.989f;
  // The slider acts squared, which gives finer control at the thin end; the addend leaves a trace
  // of smoke at zero.
  job.start = density * density / rootScale * 2.0f * 0.006f + 0.001f;
  // The middle of the slider is calm, and the ends push 1.5 pixels per step to either side.
  job.wind = (MP_artFraction(params->p[kWindRow][0]) * 2.0f - 1.0f) * 1.5f;
  job.cohesion = (MP_artFraction(params->p[kCohesionRow][0]) + 0.1f) * 0.2f;
  job.swirl = MP_artFraction(params->p[kSwirlRow][0]) + 0.1f;
  job.swirlTerm = job.swirl * 1.4f;
  // The slider selects 9 to 109 reseeding rounds; each count leads to a different swirl pattern.
  const int rounds = static_cast<int>(MP_artFraction(params->p[kVariationRow][0]) * 100.0f + 9.0f);
  for (int k = 0; k < 3; ++k) job.colour[k] = MP_artFraction(params->p[kColourRow][2 + k]);
  // The limit depends on start and decay, so both must be set before this call.
  job.steps = MP_glowStepLimit(job.start, job.decay, width);
  // For 1600 x 1600 this is 40 * 1600 = 64000, so a field deviation of 0.011 asks for (0.011 -
  // 0.001) * 64000 = 640 steps before the limit.
  job.lengthScale = std::sqrt(std::sqrt(static_cast<float>(width) * static_cast<float>(height))) *
                    static_cast<float>(width);
  const int hw = MP_glowFieldHalfSize(params);
  const int rb = MP_glowFieldBlurRadius(params, params->p[kSmoothingRow][0]);

  auto* prepass = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)));
  if (!prepass) return MP_OUTOFMEMORY;
  MP_glowPrePass(GlowPrePass::kLocalContrast, width, height, source, prepass, sourceBytesPerPixel,
                 destinationBytesPerPixel, params, 0.0f);
  auto* plane = static_cast<float*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 4u));
  auto* field = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)));
  auto* plumes = static_cast<float*>(MP_FrameworkAllocArray(pixels, sizeof(float)));
  float* waves = nullptr;
  // Only heap blocks are released; the scratch buffer belongs to the engine. The captures are
  // references and free accepts null, so this works at every stage of the setup.
  auto release = [&]() {
    std::free(prepass);
    std::free(field);
    std::free(plumes);
    std::free(waves);
  };
  auto fail = [&]() {
    release();
    return MP_OUTOFMEMORY;
  };
  if (!plane || !field || !plumes) return fail();
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return fail();
  MP_glowGradientField(width, height, prepass, plane, field, hw, rb, params);
  std::free(prepass);
  // Clearing the pointer keeps release from freeing the block a second time.
  prepass = nullptr;
  // The luminance plane is done with: its scratch memory takes the codes.
  auto* codes = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 4u));
  if (!codes) return fail();

  MP_smokeSwirlFrequencies(rounds, job.swirl, width, height, job.frequency);
  const int waveEntries = width + height;
  waves = static_cast<float*>(MP_FrameworkAllocArray(static_cast<uint64_t>(waveEntries) * 6u, sizeof(float)));
  job.field = field;
  job.codes = codes;
  job.density = plumes;
  job.waves = waves;
  const TaskFuncParams tp = MP_kernelJobTemplate(&job, params);
  // Failing to get the wave table is not an error: the pointer stays null and Steering calls sin
  // and cos itself.
  if (waves) MP_RunThreadRule(WaveRows, tp, waveEntries, MP_artThreadCount());
  MP_RunThreadRule(CodeRows, tp, width, MP_artThreadCount());
  // Deposits are added to what is there, so the plane has to start at zero.
  std::memset(plumes, 0, pixels * sizeof(float));

  MP_glowRunPathPasses(MP_MT_SmokePlumes, tp, width, 8.0f, 2);
  // The final pass writes into the field's memory, handed on only when the
  // run was not cancelled.
  if (!MP_KernelRunWasCancelled()) {
    // Height comes before width because the plane is transposed and its lines are H entries long.
    MP_BlurFloatPlane(2 * rb + 6, 3, height, width, plumes, plumes, 4, 4);
    // From here on the field memory receives finished pixels, so the pointer is cleared to keep it
    // from being read as a field.
    job.field = nullptr;
    job.frame.output = field;
    MP_effectRunSinglePass(MP_MT_SmokeBlend, &job.frame, params);
    // This has to run before release, which frees the memory being handed on.
    MP_effectFinish(field, destination, width, height, false);
  }
  // A cancelled run arrives here as well and also returns MP_SUCCESS.
  release();
  return MP_SUCCESS;
}
