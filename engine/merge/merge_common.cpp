/*
 * Provides the groundwork the merge kernels share: their tables, their settings read from the
 * parameter rows, band runners and working memory. A kernel reads its setup first, because the
 * radius found there sizes the Gaussian table. The runners pass a callable through the task pool
 * by address, and the tables are process-wide, so they must be filled before a pass reads them.
 * Both allocators return null while the simulated shortage is on.
 */
#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/framework/kernel_extent.h"
#include "engine/merge/hdr_weights.h"
#include "engine/merge/merge_internal.h"

namespace lmv::merge {

float (&g_Pow)[kSignedSize] = MP_Table<float[kSignedSize]>();
float (&g_Weight)[65536] = MP_Table<float[65536]>();
int (&g_Map)[65536] = MP_Table<int[65536]>();
float (&g_Inverse)[kSignedSize] = MP_Table<float[kSignedSize]>();
float (&g_Gauss)[MP_KERNEL_WIDTH_ENTRIES * MP_KERNEL_WIDTH_ENTRIES] =
    MP_Table<float[MP_KERNEL_WIDTH_ENTRIES * MP_KERNEL_WIDTH_ENTRIES]>();

namespace {
std::atomic<int> g_simulateOom{0};

// The context is the caller's own RangeFunc, not a copy, so it must outlive the jobs; the runners
// ensure this by waiting.
void RangeTrampoline(TaskFuncParams p) { (*static_cast<const RangeFunc *>(p.context))(p.firstRow, p.endRow); }

TaskFuncParams BaseFor(const RangeFunc &func) {
  TaskFuncParams base{};
  base.context = const_cast<RangeFunc *>(&func);
  return base;
}
}  // namespace

HdrSetup ReadSetup(const MP_Params *params, float bpSpan) {
  HdrSetup s;
  // A slider value of 0.5 gives the neutral weight 1, and 1.0 gives 8.
  s.W = std::pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
  s.DN = params->p[3][0];
  s.E = params->p[5][0];
  s.BP = (1.0f - params->p[1][0]) * bpSpan + 0.001f;
  const float k = params->p[0][0] * static_cast<float>(MP_MAX_HDR_KERNELSIZE) * params->previewscalingfactor *
                  params->unit_kernel_multiplier;
  // NaN, negative and huge products fail this test and become 0, since converting them to int
  // would be undefined.
  int K = (k > 0.0f && k < 1e6f) ? static_cast<int>(k) : 0;
  if (K > MP_MAX_KERNEL_HEIGHT) K = MP_MAX_KERNEL_HEIGHT;
  int step = MP_calcLoopstep(params->loopstep, K, params);
  if (step < 1) step = 1;
  // Rounding down lets a window starting at -K land on its centre: K = 50 with step 4 becomes 48.
  // A step larger than K leaves 0, which turns the window off.
  K -= K % step;
  s.K = K;
  s.Kp = K > 1 ? K : 1;
  s.step = step;
  return s;
}

LumFactors ReadLumFactors(const MP_Params *params, int F) {
  const float f = static_cast<float>(F);
  return {static_cast<int>(params->lumr * f), static_cast<int>(params->lumg * f),
          static_cast<int>(params->lumb * f)};
}

bool OutOfMemorySimulated() { return g_simulateOom.load() != 0; }

void *Scratch(uint64_t bytes) {
  if (OutOfMemorySimulated()) return nullptr;
  return MP_UI_GetScratchBuffer(bytes);
}

void *HeapAlloc(uint64_t bytes) {
  if (OutOfMemorySimulated()) return nullptr;
  return MP_AllocBytes(bytes);
}

void HeapFree(void *block) { std::free(block); }

void RunTablePass(int entries, const RangeFunc &func) { MP_RunThreadRule(RangeTrampoline, BaseFor(func), entries); }
void RunThreadPass(int rows, const RangeFunc &func) { MP_RunThreadRule(RangeTrampoline, BaseFor(func), rows); }
void RunPixelPass(int rows, const RangeFunc &func) {
  MP_RunPassRule(RangeTrampoline, BaseFor(func), rows, false);
}

void FillInverseRange(int first, int end) {
  for (int i = first; i < end; ++i) {
    const float v = 1.0f / (static_cast<float>(i) * kInv65535 + MP_EPSILON);
    Signed(g_Inverse, i) = v;
    Signed(g_Inverse, -i) = v;
  }
  // The mirrored loop ends at -65535, so the band starting at 0 alone fills this last entry.
  if (first == 0) Signed(g_Inverse, -65536) = 1.0f / (65536.0f * kInv65535 + MP_EPSILON);
}

void FillGauss(int Kp, const MP_Params *params) {
  const float k2 = static_cast<float>(Kp) * static_cast<float>(Kp);
  int reach = Kp;
  for (int ky = -Kp; ky <= Kp; ++ky) reach = std::max<int>(reach, params->lx[MP_MAX_KERNEL_HEIGHT + ky]);
  reach = std::min(reach, MP_MAX_KERNEL_HEIGHT);
  RunThreadPass(2 * Kp + 1, [Kp, k2, reach](int first, int end) {
    for (int r = first; r < end; ++r) {
      const int ky = r - Kp;
      // Points at the row's centre, so negative kx stays inside the table.
      float *row = g_Gauss + (ky + MP_MAX_KERNEL_HEIGHT) * MP_KERNEL_WIDTH_ENTRIES + MP_MAX_KERNEL_HEIGHT;
      for (int kx = -reach; kx <= reach; ++kx) row[kx] = std::exp(-static_cast<float>(kx * kx + ky * ky) / k2);
    }
  });
}

}  // namespace lmv::merge

unsigned short MP_HDREncodeWeight(float v) { return lmv::merge::Encode(v); }

void MP_MergeSimulateOutOfMemory(int on) { lmv::merge::g_simulateOom.store(on ? 1 : 0); }
