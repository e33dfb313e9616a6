/*
 * Two mirror filters and a dissolve on 16-bit RGB pictures. The mirrors share one template: a job
 * record is filled, row workers compute each pixel from its own value and its partner across the
 * line, and the scratch picture is copied to the destination at the end. Dissolve runs up to 500
 * passes that alternate between two scratch pictures, with one random stream per band of rows, and
 * then copies or blends the last picture into the destination. Neither worker writes into the
 * picture it reads, because a pixel takes values from other positions.
 */
#include "engine/filters/nature/mirror_dissolve.h"

#include <cstdint>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/nature/geometry_map.h"
#include "engine/framework/pixel_finish.h"

namespace {

// ---- Mirrors ----

struct MirrorJob {
  // Has to stay the first member: Mirror hands &job.frame to MP_effectRunPasses and MirrorRows
  // casts the context back to MirrorJob, which works only while both addresses are equal.
  EffectJobRecord frame;
  float c = 0.0f;  // mirror weight -1..1
  int line = 0;    // mirror column (links-rechts) or row (oben-unten)
};

// The mirror line's index: the integer part of the position, a position off
// the picture held to one step beyond it (every such line mirrors the same
// way), a non-number to the first column.
int LineIndex(float position, int size) {
  // Written as a negated >= so that a non-number also returns here, before the cast to int, which
  // is undefined for it. With line -1 no pixel finds a partner: a pixel u would need column -2 -
  // u.
  if (!(position >= -1.0f)) return -1;
  if (position > static_cast<float>(size) + 1.0f) return size + 1;
  return static_cast<int>(position);
}

template <bool Vertical>
MP_Color3 MirrorEffect(const MirrorJob& job, int x, int y) {
  const EffectJobRecord& r = job.frame;
  const uint16_t* own = r.source + (static_cast<size_t>(y) * r.width + x) * 3;
  const MP_Color3 v = MP_readPixel16(own);
  const int u = Vertical ? y : x;
  const int size = Vertical ? r.height : r.width;
  const int j = 2 * job.line - u;
  float weight = 0.0f;
  if (job.c < 0.0f && u < job.line && j < size) weight = -job.c;
  else if (job.c > 0.0f && u > job.line && j >= 0) weight = job.c;
  else return v;
  // The partner comes from the source, never from the output, so the result does not depend on the
  // order in which rows are worked. A weight of 0.5 gives the mean of both pixels.
  const uint16_t* m = r.source + (Vertical ? (static_cast<size_t>(j) * r.width + x) : (static_cast<size_t>(y) * r.width + j)) * 3;
  return {(m[0] * weight) * MP_INV65535F + (1.0f - weight) * v.r, (m[1] * weight) * MP_INV65535F + (1.0f - weight) * v.g,
          (m[2] * weight) * MP_INV65535F + (1.0f - weight) * v.b};
}

// Masked is a template parameter, so the choice is made once per run and not per pixel. The masked
// form passes the effect as a callable to MP_effectMaskedPixel; the other writes the effect colour
// directly.
template <bool Vertical, bool Masked>
void MirrorRows(TaskFuncParams tp) {
  const MirrorJob& job = *static_cast<const MirrorJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3;
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_effectMaskedPixel(r.source + i, r.output + i, x, y, r, tp.params,
                             [&]() { return MirrorEffect<Vertical>(job, x, y); });
      } else {
        MP_writePixel16(r.output + i, MirrorEffect<Vertical>(job, x, y));
      }
    }
  }
}

// Both allocations come before any write, so a failure leaves the destination as it was. Rows go
// to the scratch picture because source and destination may be one buffer, and a partner already
// overwritten would be mirrored a second time.
template <bool Vertical>
int Mirror(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 3, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  MirrorJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = scratch;
  MP_effectReadCombo(job.frame, params, 2, 3);
  job.c = params->p[0][0] * 2.0f - 1.0f;
  // Only a non-number differs from itself. With c = 0 neither branch in MirrorEffect applies and
  // each pixel returns its own value.
  if (!(job.c == job.c)) job.c = 0.0f;  // a damaged preset mirrors nothing
  job.line = Vertical ? LineIndex(static_cast<float>(height) * params->p[1][1], height)
                      : LineIndex(static_cast<float>(width) * params->p[1][0], width);
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? MirrorRows<Vertical, true> : MirrorRows<Vertical, false>, &job.frame, params);
  MP_effectFinish(scratch, destination, width, height, false);
  return MP_SUCCESS;
}

// ---- Dissolve ----

constexpr int kDissolveStreams = 16;
// Bounds both the running time and the cast of the pass count to int.
constexpr int kDissolveMaxPasses = 500;
// Eight entries, so three random bits index the table without a division. Zero stands twice: a
// pixel stays in its column with chance 1/4 and does not move at all with chance 1/16.
const int kDissolveOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};

struct DissolveJob {
  EffectJobRecord frame;
  int keep = 0;  // c = (int)(s * 256): the share of its own value a pixel keeps
};

// One step of a linear congruential generator. The unsigned arithmetic wraps modulo 2^32 by
// definition; a signed type would overflow. Callers take bits 16 to 18, since the lowest bits of
// such a generator repeat after very few steps.
inline uint32_t Step(uint32_t state) { return state * 214013u + 2531011u; }

// Rows of band j: every pixel takes the pixel a random -3..3 away in x and y
// (held to the picture), mixed with its own value by the smoothing.
void DissolveRows(TaskFuncParams tp) {
  const DissolveJob& job = *static_cast<const DissolveJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  const int w = r.width, h = r.height, c = job.keep;
  uint32_t state = MP_GetRandomSeedN(tp.jobIndex);  // a local copy; the stream itself stays
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < w; ++x) {
      state = Step(state);
      const int dx = kDissolveOffsets[(state >> 16) & 7];
      state = Step(state);
      const int dy = kDissolveOffsets[(state >> 16) & 7];
      int sx = x + dx, sy = y + dy;
      sx = sx < 0 ? 0 : (sx >= w ? w - 1 : sx);
      // Held to the whole picture, not to the band: a pixel may read up to three rows into a
      // neighbouring band, so source and output must be different pictures during a pass.
      sy = sy < 0 ? 0 : (sy >= h ? h - 1 : sy);
      const uint16_t* in = r.source + (static_cast<size_t>(sy) * w + sx) * 3;
      const uint16_t* own = r.source + (static_cast<size_t>(y) * w + x) * 3;
      uint16_t* out = r.output + (static_cast<size_t>(y) * w + x) * 3;
      if (c == 0) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
      } else {
        // The weights sum to 256, so the result stays within 16 bits and the products fit an int.
        // With c = 64, in = 1000 and own = 2000 this gives (192000 + 128000) >> 8 = 1250.
        for (int ch = 0; ch < 3; ++ch) out[ch] = static_cast<uint16_t>((in[ch] * (256 - c) + own[ch] * c) >> 8);
      }
    }
  }
}

}  // namespace

int MP_calcPixelHorMirror(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  return Mirror<false>(width, height, source, destination, params);
}

int MP_calcPixelVerMirror(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  return Mirror<true>(width, height, source, destination, params);
}

int MP_calcPixelDissolve(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  uint16_t* A = MP_effectScratch(width, height, 2);
  if (!A) return MP_OUTOFMEMORY;
  uint16_t* B = A + static_cast<size_t>(width) * static_cast<size_t>(height) * 3;

  // Pass count and warm-up draws held to their ranges (a damaged preset
  // or an absurd scaling factor must not run for ever).
  const float passes = params->p[0][0] * 49.0f * params->previewscalingfactor + 1.0f;
  // A non-number fails the first comparison and gives one pass, and the upper bound is tested on
  // the float before the cast. With p = 0.5 and scaling 1, passes is 25.5 and N is 25.
  const int N = passes >= 1.0f ? (passes < static_cast<float>(kDissolveMaxPasses) ? static_cast<int>(passes)
                                                                                   : kDissolveMaxPasses)
                               : 1;
  const int Q = static_cast<int>(MP_unitFraction(params->p[1][0], 0.0f) * 100.0f);
  const float s = MP_unitFraction(params->p[2][0], 0.0f) * 0.25f;

  int step = -1;
  float offset = 0.0f, scale = 1.0f;
  MP_GetProgressTriple(&step, &offset, &scale);

  // The video frame selects the sequence.
  MP_SetRandomSeed(305419896u);
  const float frame = MP_UI_GetVideoFrameRate() * MP_UI_GetVideoPosInSeconds();
  // Both bounds are tested before the cast: the upper one is just below 2^31, and a non-number
  // falls to 0. At 25 frames a second and 2 seconds, n is 50, so the loop reseeds 50 times and its
  // cost grows with the position in the video.
  const int n = frame >= 1.0f && frame < 2147483520.0f ? static_cast<int>(frame) : 0;
  for (int k = 0; k < n; ++k) {
    // Two declarators in one statement are evaluated in order, so r1 is the earlier draw. Putting
    // both calls into the seed expression would leave their order open and could change the
    // sequence.
    const uint32_t r1 = static_cast<uint32_t>(MP_Random()), r2 = static_cast<uint32_t>(MP_Random());
    MP_SetRandomSeed((r1 << 16) + r2);
  }

  DissolveJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.keep = static_cast<int>(s * 256.0f);
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = &job;
  // Each pass seeds all 16 streams here, before its bands start, so the workers only read a seed
  // and the draws do not depend on how threads are scheduled.
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < kDissolveStreams; ++j) {
      const uint32_t r1 = static_cast<uint32_t>(MP_Random()), r2 = static_cast<uint32_t>(MP_Random());
      MP_SetRandomSeedN(j, (r1 << 16) + r2);
      for (int k = 0; k < Q; ++k) {
        const uint32_t s1 = static_cast<uint32_t>(MP_RandomN(j)), s2 = static_cast<uint32_t>(MP_RandomN(j));
        MP_SetRandomSeedN(j, (s1 << 16) + s2);
      }
    }
    // Pass 0 reads the source and writes B, odd passes go from B to A, later even ones from A to
    // B. The caller's source is never written; N = 3 runs source, B, A, B.
    job.frame.source = i == 0 ? source : (i % 2 == 1 ? B : A);
    job.frame.output = i % 2 == 0 ? B : A;
    MP_RunBands(DissolveRows, tp, height, kDissolveStreams);
    if (i == 0 || i == N / 2 || i == N - 1)
      ProgressUpdate(step, static_cast<float>(i + 1) * 0.9f / static_cast<float>(N) * scale + offset);
  }

  if (MP_prepareGeometryTables(width, height, 4, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // The last pass has index N - 1, so an odd N ended in B and an even one in A.
  const uint16_t* result = N % 2 == 1 ? B : A;
  // After a cancelled run neither branch writes the destination.
  if (!MP_KernelRunWasCancelled()) {
    EffectJobRecord blend;
    blend.width = width;
    blend.height = height;
    MP_effectReadCombo(blend, params, 3, 4);
    if (MP_effectUsesMaskedWorker(blend, params)) {
      blend.source = source;
      blend.third = result;
      blend.output = destination;
      TaskFuncParams bp{};
      bp.params = params;
      bp.context = &blend;
      MP_RunBands(MP_effectBlendRows, bp, height, kDissolveStreams);
    } else {
      std::memcpy(destination, result, static_cast<size_t>(width) * static_cast<size_t>(height) * 6u);
    }
  }
  ProgressUpdate(step, scale + offset);
  return MP_SUCCESS;
}
