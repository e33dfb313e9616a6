/*
 * Evaluates a network slot into a separate heap image and then mixes that image with the source in
 * parallel bands. The exported kernels only choose a table member, a slot, an intensity and the
 * parameter rows; RunFilter does the common work. There the order matters: slot check, allocation,
 * network, geometry tables, cancel check, then the blend through g_job. The network image has to
 * outlive the blend and is freed on each path after its allocation.
 */
#include "engine/filters/neural/ai_filters.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

// The position in this table is the index given to MP_AI_MEMBER_ENTRY, so a row moved or inserted
// here must be matched there. The MP_calcPixelAIMDSharpen row has to stay at index kFilterCount,
// directly after the twelve filters.
const MP_AIFilterMember kMembers[] = {
    {"MP_calcPixelAIJpgArtifacts", 30, "FX/JpgArtifacts.ai", 1.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"MP_calcPixelAIDayToNight", 31, "FX/DayToNight.ai", 0.75f, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"MP_calcPixelAIOptimize", 32, "FX/Optimize.ai", 1.0f, {0.6f, 0.9f, 0.85f, 0.4f}},
    {"MP_calcPixelAISunlight", 33, "FX/Sunlight.ai", 1.0f, {0.1f, 0.8f, 1.0f, 1.0f}},
    {"MP_calcPixelAICompress", 34, "FX/Compress.ai", 1.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"MP_calcPixelAIMicrodetails", 35, "FX/Microdetails.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
    {"MP_calcPixelAISharpen", 36, "FX/Sharpen.ai", 1.0f, {0.5f, 0.9f, 0.8f, 0.2f}},
    {"MP_calcPixelAIDenoise", 37, "FX/Denoise.ai", 0.5f, {0.5f, 0.9f, 0.8f, 0.2f}},
    {"MP_calcPixelAIGlamour", 38, "FX/Glamour.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
    {"MP_calcPixelAIDetails", 39, "FX/Details.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
    {"MP_calcPixelAIColorBalance", 40, "FX/ColorBalance.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
    {"MP_calcPixelAIColorAge", 41, "FX/ColorAge.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
    {"MP_calcPixelAIMDSharpen", 50, "Sharpen/MD Sharpen Q1.ai", 1.0f, {0.5f, 0.9f, 0.9f, 0.5f}},
};
constexpr int kFilterCount = 12;

struct SlotFile {
  int slot;
  const char* file;
};
// Slots without a kernel row of their own in kMembers; they are listed so that MP_AIModelFile can
// name their files. Slot 50 is missing here because kMembers already holds it.
const SlotFile kOtherFiles[] = {
    {51, "Sharpen/MD Sharpen Q2.ai"},
    {52, "Sharpen/MD Sharpen Q3.ai"},
    {53, "Sharpen/MD Sharpen Q4.ai"},
    {60, "Tonemapping/TM 01.ai"},
    {61, "Tonemapping/TM 02.ai"},
    {62, "Tonemapping/TM 03.ai"},
    {63, "Tonemapping/TM 04.ai"},
    {70, "Tonemapping/TM U01.ai"},
    {71, "Tonemapping/TM U02.ai"},
    {72, "Tonemapping/TM U03.ai"},
    {73, "Tonemapping/TM U04.ai"},
    {90, "FX/Landscape Autumn.ai"},
    {91, "FX/Landscape BW2Color.ai"},
    {92, "FX/Landscape Infrared Purple.ai"},
    {93, "FX/Landscape Sunset.ai"},
    {94, "FX/Landscape Winter.ai"},
};

// One job shared by the kernels here, so two calls must not blend at the same time: the second
// would replace the picture pointers the first one's bands are reading.
SAIFilterJob g_job;

// Adapts MP_AIBlendBand to the task signature by taking the geometry row from the job. The cast
// needs frame to be the first member of SAIFilterJob, since the passes are started with
// &job->frame.
void BlendRows(TaskFuncParams tp) {
  MP_AIBlendBand(tp, static_cast<const SAIFilterJob*>(tp.context)->frame.geometryRow);
}

// What one filter call needs: its member, slot, intensity and the rows.
struct FilterCall {
  const MP_AIFilterMember* member;
  // A negative slot means that no network is run and the source takes its place in the blend.
  int slot;
  float intensity;
  // The row numbers are part of the call because MP_calcPixelAIMDSharpen has its quality in row 0
  // and everything else one row later.
  int curveRow;
  int comboRow;
  int geometryRow;
};

int RunFilter(const FilterCall& call, int width, int height, unsigned short* source, unsigned short* destination,
              MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const bool wanted = call.slot >= 0;
  // Tested before anything is allocated. A negative slot skips this test, so it is not reported as
  // a missing network.
  if (wanted && !MP_NN_SlotIsUsable(call.slot)) {
    MP_AIReportMissingNetwork(call.member->kernel, call.slot);
    MP_AIPassThrough(source, destination, width, height);
    return MP_NONETWORK;
  }
  // Six bytes are three 16-bit channels: 4000 x 3000 pixels take 72,000,000 bytes. A size that
  // cannot be worked out is treated like failed memory.
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* network = static_cast<uint16_t*>(MP_FrameworkAlloc(bytes));
  if (!network) return MP_OUTOFMEMORY;

  int stepKey = -1;
  float start = 0.0f, span = 1.0f;
  MP_GetProgressTriple(&stepKey, &start, &span);
  // Without a network this copy is the whole network image; then k S + (1 - k) S gives S again,
  // and the blend sees an unchanged picture.
  MP_MT_CopyRGB48(source, network, width, height);
  // The network reports over the first half of the caller's progress span: with start 0 and span 1
  // it covers 0 to 0.5.
  if (wanted && MP_NN_CalcSlotNetworkRGB(call.slot, source, network, width, height,
                                         MP_AIDampedCurve(params->p[call.curveRow], call.member->damping), stepKey,
                                         start, span * 0.5f) != MP_SUCCESS) {
    // A usable network that could not be evaluated: its memory failed.
    std::free(network);
    return MP_OUTOFMEMORY;
  }
  // After the network: its feature planes run kernels that prepare geometry
  // tables of their own.
  if (MP_prepareGeometryTables(width, height, call.geometryRow, params) != MP_SUCCESS) {
    std::free(network);
    return MP_OUTOFMEMORY;
  }
  // A cancelled run skips the blend: the destination is not written, yet the result is MP_SUCCESS,
  // so callers cannot detect the cancellation from the return value.
  if (MP_KernelRunWasCancelled()) {
    std::free(network);
    return MP_SUCCESS;
  }
  // Starts from a default job so that no setting of the previous call carries over.
  g_job = SAIFilterJob{};
  g_job.frame = MP_MakeKernelBlock(width, height, source, destination, params);
  const MP_BlendRow blend = MP_readBlendRow(params, call.comboRow);
  g_job.frame.blendMode = blend.method;
  g_job.frame.opacity = blend.opacity;
  g_job.frame.geometryRow = call.geometryRow;
  g_job.intensity = call.intensity;
  g_job.network = network;
  MP_AIRunBlend(&g_job, params);
  // Allowed only here, because MP_AIRunBlend waits for its bands and they read the image until the
  // end.
  std::free(network);
  return MP_SUCCESS;
}

int RunMember(int index, int width, int height, unsigned short* source, unsigned short* destination,
              MP_Params* params) {
  const MP_AIFilterMember& m = kMembers[index];
  // The null check only protects the reads of p; RunFilter itself turns a null record into
  // MP_ZEROPOINTER.
  const float k = params ? MP_AIIntensity(params->p[0][0], m.exponent) : 0.0f;
  return RunFilter({&m, m.slot, k, 1, 2, 3}, width, height, source, destination, params);
}

}  // namespace

void MP_AIBlendBand(TaskFuncParams tp, int geometryRow) {
  const SAIFilterJob& job = *static_cast<const SAIFilterJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  const float k = job.intensity;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t i) {
    // i counts pixels, hence the factor 3 for samples. Each pixel reads source and network at its
    // own position only, which is what lets source and destination be one picture.
    const uint16_t* in = b.source + i * 3;
    const uint16_t* net = job.network + i * 3;
    MP_finishPixel(in, b.output + i * 3, x, y, b.width, b.height, geometryRow, tp.params, b.blendMode, b.opacity,
                   [&](const MP_Color3& s) {
                     const MP_Color3 n = MP_readPixel16(net);
                     return MP_Color3{k * n.r + (1.0f - k) * s.r, k * n.g + (1.0f - k) * s.g,
                                      k * n.b + (1.0f - k) * s.b};
                   });
  });
}

void MP_AIRunBlend(SAIFilterJob* job, MP_Params* params) {
  MP_RunKernelPasses(BlendRows, &job->frame, params, MP_UI_GetThreadCount(), 0);
}

const MP_AIFilterMember* MP_AIFilterMemberOf(const char* kernel) {
  if (!kernel) return nullptr;
  for (const MP_AIFilterMember& m : kMembers) {
    if (std::strcmp(m.kernel, kernel) == 0) return &m;
  }
  return nullptr;
}

// Never returns null, so the result can go straight into a format string.
const char* MP_AIModelFile(int slot) {
  for (const MP_AIFilterMember& m : kMembers) {
    if (m.slot == slot) return m.file;
  }
  for (const SlotFile& f : kOtherFiles) {
    if (f.slot == slot) return f.file;
  }
  return "";
}

int MP_AIMDSharpenSlot(float quality) {
  // The 0.01 lifts thirds clear of rounding before the truncation: 1/3 gives 1.01 and slot 51, 2/3
  // gives 2.01 and slot 52. It also lets values just below 0, such as -0.002, still reach slot 50.
  const float q = quality * 3.0f + 0.01f;
  // Written as a negation so that a non-number, which fails every comparison, also ends here.
  if (!(q >= 0.0f)) return -1;
  // Comes before the cast, so large or infinite values never reach the conversion to int.
  if (q >= 3.0f) return 53;
  return 50 + static_cast<int>(q);
}

MP_NNCurve MP_AIDampedCurve(const float* row, const float (&damping)[4]) {
  MP_NNCurve curve = MP_NNCurveOfRow(row);
  // The two middle points y2 and y3 keep their values. With all six at 1, the Denoise factors give
  // 0.5, 0.9, 1, 1, 0.8, 0.2.
  curve.y[0] *= damping[0];
  curve.y[1] *= damping[1];
  curve.y[4] *= damping[2];
  curve.y[5] *= damping[3];
  return curve;
}

float MP_AIIntensity(float value, float exponent) {
  const float v = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
  // An exponent below 1 raises the middle of the slider and keeps its ends: with 0.5, a value of
  // 0.25 becomes 0.5, while 0 and 1 stay.
  return exponent == 1.0f ? v : std::pow(v, exponent);
}

void MP_AIReportMissingNetwork(const char* kernel, int slot) {
  std::fprintf(stderr, "%s: the network of slot %d (%s) is not available\n", kernel, slot, MP_AIModelFile(slot));
}

void MP_AIPassThrough(const uint16_t* source, uint16_t* destination, int width, int height) {
  if (source != destination) MP_MT_CopyRGB48(source, destination, width, height);
}

// The assertion keeps an index from reaching the MP_calcPixelAIMDSharpen row, whose parameter
// layout RunMember does not fit. It cannot tell whether name and index belong together; that has
// to be kept by hand.
#define MP_AI_MEMBER_ENTRY(name, index)                                                                     \
  int name(int width, int height, unsigned short* source, unsigned short* destination, int, int,           \
           MP_Params* params) {                                                                             \
    static_assert(index < kFilterCount);                                                                    \
    return RunMember(index, width, height, source, destination, params);                                    \
  }

MP_AI_MEMBER_ENTRY(MP_calcPixelAIJpgArtifacts, 0)
MP_AI_MEMBER_ENTRY(MP_calcPixelAIDayToNight, 1)
MP_AI_MEMBER_ENTRY(MP_calcPixelAIOptimize, 2)
MP_AI_MEMBER_ENTRY(MP_calcPixelAISunlight, 3)
MP_AI_MEMBER_ENTRY(MP_calcPixelAICompress, 4)
MP_AI_MEMBER_ENTRY(MP_calcPixelAIMicrodetails, 5)
MP_AI_MEMBER_ENTRY(MP_calcPixelAISharpen, 6)
MP_AI_MEMBER_ENTRY(MP_calcPixelAIDenoise, 7)
MP_AI_MEMBER_ENTRY(MP_calcPixelAIGlamour, 8)
MP_AI_MEMBER_ENTRY(MP_calcPixelAIDetails, 9)
MP_AI_MEMBER_ENTRY(MP_calcPixelAIColorBalance, 10)
MP_AI_MEMBER_ENTRY(MP_calcPixelAIColorAge, 11)
#undef MP_AI_MEMBER_ENTRY

int MP_calcPixelAIMDSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  // Supplies the name, exponent and damping; its slot 50 is not used for the run, as the quality
  // value chooses the slot.
  const MP_AIFilterMember& m = kMembers[kFilterCount];
  const int slot = params ? MP_AIMDSharpenSlot(params->p[0][0]) : -1;
  const float k = params ? MP_AIIntensity(params->p[1][0], m.exponent) : 0.0f;
  return RunFilter({&m, slot, k, 2, 3, 4}, width, height, source, destination, params);
}
