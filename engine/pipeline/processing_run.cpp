// The processing run of the operator stack: fixed pre-stages, every active
// operator through the kernel executor, then the finishing stages, all in
// place on the image of one result slot.

#include "engine/pipeline/processing_run.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_traits.h"
#include "engine/framework/mask_planes.h"
#include "engine/measure/estimators.h"
#include "engine/measure/luminance_stats.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/processing_run_host.h"
#include "engine/stencil/stencil_copy.h"

namespace {

constexpr int kStepOperators = 5;
constexpr int kStepOptimizerDeNoise = 12;
constexpr int kStepOptimizer = 13;

// Images narrower or lower than this never run in panorama mode.
constexpr int kPanoramaMinimumSide = 500;
// The automatic white point of an operator leaves out this share of the
// brightest pixels: a glint, a hot pixel or the grain of a few pixels would
// otherwise set the exposure of the whole picture (a deghosted picture's
// patch, made from one exposure, has grain of its own, and removing a mover
// would move the white point). The black point stays the darkest pixel: a
// share of the darkest would read it in the grain of the deepest shadows,
// where such a patch differs the most, and removing a walker moved the
// quay's black point.
constexpr double kSparedDarkShare = 0.0, kSparedBrightShare = 1.0e-4;

void *defaultAllocator(size_t bytes) { return MP_AllocBytes(bytes); }
std::atomic<PP_SourceCopyAllocator> g_sourceCopyAllocator{&defaultAllocator};

// The depth map of a run without one: a single pixel of three zeros.
unsigned short g_noDepthMap[3] = {0, 0, 0};

bool cpuOnly(const char *kernel) { return MP_kernelIsCPUOnly(kernel) == 1; }

// Layer blend methods 37..42 keep their blend in every pass.
bool keepsBlend(float method) { return method >= 37.0f && method <= 42.0f; }

// Row k of the record takes slot k of the operator, or zeros without one.
void restoreRow(MP_Params &record, const SPostProcessingOperator &op, int row) {
  if (row < 0 || row >= MP_MAX_PARAMETER) return;
  if (row < op.pfValues.size())
    std::memcpy(record.p[row], op.pfValues[row].fValues, sizeof record.p[row]);
  else
    std::memset(record.p[row], 0, sizeof record.p[row]);
}

void clearRows(MP_Params &record) { std::memset(record.p, 0, sizeof record.p); }

void putOperatorRows(MP_Params &record, const SPostProcessingOperator &op) {
  clearRows(record);
  CPostProcessing::copyParameterRows(op, record);
}

bool logging() { return MP_UI_GetLogOutput() != 0; }
bool realtimePreviewRun() { return MP_UI_GetRealtimePreviewRun() == 1; }

void printLine(const char *text) {
  std::printf("%s\n", text);
  std::fflush(stdout);
}

void printTime(double ms, const char *what) {
  std::printf("%11.4f ms %s\n", ms, what);
  std::fflush(stdout);
}

// The last kernel an operator runs, as the residency tests count it; null
// when it runs none.
const char *lastKernelOf(const CPostProcessing &stack, const SPostProcessingOperator &op,
                         const QByteArray &kernel) {
  if (op.bCalcBW) return PP_KERNEL_BWPOINT;
  if (stack.hasEffect(op)) return kernel.constData();
  if (op.iprecalcSmooth > 0) return PP_KERNEL_LOCALCONTRAST;
  return nullptr;
}

// The first kernel an operator runs; null when it runs none.
const char *firstKernelOf(const CPostProcessing &stack, const SPostProcessingOperator &op,
                          const QByteArray &kernel) {
  if (op.iprecalcSmooth > 0) return PP_KERNEL_LOCALCONTRAST;
  if (stack.hasEffect(op)) return kernel.constData();
  if (op.bCalcBW) return PP_KERNEL_BWPOINT;
  return nullptr;
}

// The index of the next active operator after `index` that runs a kernel, -1
// when none follows; its first kernel in *kernel.
int nextRunningOperator(const CPostProcessing &stack, int index, QByteArray *kernel) {
  for (int j = std::max(index + 1, 0); j < stack.m_vOperators.size(); ++j) {
    const SPostProcessingOperator &op = stack.m_vOperators.at(j);
    if (!op.bActive) continue;
    const QByteArray name = op.Kernel.toUtf8();
    if (const char *first = firstKernelOf(stack, op, name)) {
      *kernel = first;
      return j;
    }
  }
  return -1;
}

// One run: its image, kind and counters, and the kernel call.
class Run {
 public:
  Run(CPostProcessing &stack, unsigned short *image, int width, int height, int fullWidth,
      int fullHeight, bool presetPreview)
      : m_stack(stack),
        m_image(image),
        m_width(width),
        m_height(height),
        m_fullWidth(fullWidth),
        m_fullHeight(fullHeight),
        m_preview(presetPreview),
        m_host(PP_RunHost()),
        m_record(new MP_Params()),
        m_saved(new MP_Params()),
        m_pass(new MP_Params()) {}
  ~Run() { std::free(m_sourceCopy); }

  // Runs the whole stack; false when the run was cancelled.
  bool execute();

 private:
  bool mainRun() const { return !m_preview; }
  // Notes a cancel request of the user (the engine cancel flag), which the
  // end of a main run clears.
  void noteCancel() {
    if (MP_UI_GetAbort() != 0) m_cancelled = true;
  }

  int call(const char *kernel, MP_Params &record, unsigned short *source, float offset, float scale,
           bool upload, bool download) {
    return OpenCLManager::instance()->executeKernel(
        kernel, static_cast<unsigned>(m_width), static_cast<unsigned>(m_height), source, m_image, 6,
        6, &record, mainRun() ? kStepOperators : -1, mainRun() ? offset : 0.0f,
        mainRun() ? scale : 0.0f, upload, download);
  }
  int call(const char *kernel, MP_Params &record, float offset, float scale, bool upload,
           bool download) {
    return call(kernel, record, m_image, offset, scale, upload, download);
  }

  void progress(int step, float value) {
    if (mainRun()) ProgressUpdate(step, value);
  }

  void buildRecord(MP_Params &record, const SPostProcessingOperator &op);
  void takeSourceCopy();
  void runOperator(int index, const SPostProcessingOperator &op);
  void runKernel(const SPostProcessingOperator &op, const char *kernel, float base, float share,
                 bool upload, bool download);
  void runToneMapping(const SPostProcessingOperator &op, const char *kernel, float base,
                      float share, bool upload, bool download);
  bool runDeNoisePair(const char *kernel, float base, float share, bool upload, bool download);
  // Lists the operator as unavailable when its kernel reported a missing
  // network or texture (and so passed the picture through); true then.
  bool noteUnavailable(const SPostProcessingOperator &op, const char *kernel, int result);
  void runIterHD(const char *kernel, float base, float share, bool upload, bool download);
  void finish();
  void applyStencilCopies();

  CPostProcessing &m_stack;
  int m_index = 0;  // the operator being run
  unsigned short *m_image;
  const int m_width;
  const int m_height;
  const int m_fullWidth;
  const int m_fullHeight;
  const bool m_preview;
  IPostProcessingRunHost *m_host;
  std::unique_ptr<MP_Params> m_record;  // the operator's record
  std::unique_ptr<MP_Params> m_saved;   // the record as built, for multi-pass kernels
  std::unique_ptr<MP_Params> m_pass;    // the record of one pass
  unsigned short *m_sourceCopy = nullptr;
  int m_count = 1;
  int m_done = 0;
  int m_maskRuns = 0;
  int m_maskChain = 0;
  int m_savedForceMode = 0;
  int m_savedPanorama = 0;
  double m_start = 0.0;
  bool m_cancelled = false;
};

void Run::buildRecord(MP_Params &record, const SPostProcessingOperator &op) {
  std::memset(&record, 0, sizeof record);
  record.loopstep = MP_UI_GetLoopstep();
  MP_UI_GetLuminanceWeights(&record.lumr, &record.lumg, &record.lumb);
  record.previewscalingfactor =
      MP_CalcScaleFactor(m_fullWidth, m_fullHeight, m_width, m_height);
  record.kernel_exponent = MP_UI_GetKernelExponent();
  CPostProcessing::copyParameterRows(op, record);
  if (op.bReadBWPoint)
    MP_CalcMinMaxLuminanceSparing(static_cast<float>(m_width), static_cast<float>(m_height), m_image,
                                  kSparedDarkShare, kSparedBrightShare, &record.lummin, &record.lummax);
  record.depthmapwidth = 1;
  record.depthmapheight = 1;
  record.depthmap = g_noDepthMap;
  if (m_stack.m_pExposureSeries) {
    int w = 0, h = 0;
    const unsigned short *depth = m_host->seriesDepthMap(m_stack.m_pExposureSeries, &w, &h);
    if (depth && w > 0 && h > 0) {
      record.depthmapwidth = w;
      record.depthmapheight = h;
      record.depthmap = const_cast<unsigned short *>(depth);
    }
  }
}

void Run::takeSourceCopy() {
  bool wanted = false;
  for (const SPostProcessingOperator &op : m_stack.m_vOperators)
    if (op.bActive && MP_kernelIsBlendRecover(op.Kernel.toUtf8().constData())) wanted = true;
  if (!wanted) return;
  size_t bytes = 0;
  if (!MP_PixelBytes(m_width, m_height, 6, &bytes)) return;
  m_sourceCopy = static_cast<unsigned short *>(g_sourceCopyAllocator.load()(bytes));
  if (m_sourceCopy) MP_MT_CopyRGB48(m_image, m_sourceCopy, m_width, m_height);
}

bool Run::execute() {
  m_start = MP_GetTimeStamp();
  MP_UI_SetInteractiveRun(mainRun() ? 1 : 0);
  if (mainRun()) {
    if (logging() && !realtimePreviewRun()) printLine("BEGIN");
    MP_ClearBuffer();
    MP_UI_SetCalcRunning(1);
    MP_UI_SetAbort(0);
    m_host->mainRunStarting();
  }
  MP_UI_SetMaskExtraPass(0);
  m_stack.readFilmSettings();

  m_savedPanorama = MP_UI_GetPanoramaMode();
  if (m_width < kPanoramaMinimumSide || m_height < kPanoramaMinimumSide) MP_UI_SetPanoramaMode(0);

  takeSourceCopy();

  if (m_host->luminanceAuto())
    MP_UI_CalcLuminanceWeights(m_image, m_width, m_height, 1);
  else
    m_host->applyLuminanceWeights();

  if (mainRun() && !m_stack.m_bShowStructure) {
    m_stack.OptimizerDeNoise(m_fullWidth, m_fullHeight, false, m_image, m_width, m_height);
    progress(kStepOptimizerDeNoise, 1.0f);
  }
  if (MP_UI_GetFilmTypPrePost() == 0) {
    if (mainRun() && logging() && !realtimePreviewRun())
      printLine("Process Filmtype (Pre) --------------------------------------------");
    m_stack.ProcessFilmtype(m_fullWidth, m_fullHeight, m_preview, m_image, m_width, m_height);
  }
  if (mainRun() && logging() && !realtimePreviewRun())
    printLine("Post-Processing ---------------------------------------------------");

  int active = 0;
  for (const SPostProcessingOperator &op : m_stack.m_vOperators)
    if (op.bActive) ++active;
  m_count = std::max(1, active);
  m_savedForceMode = MP_UI_GetCalcForceMode();

  // The stack is read through a copy of the operator list: the list is
  // implicitly shared, so this costs nothing, and nothing the run calls can
  // pull an operator away underneath it.
  const QVector<SPostProcessingOperator> operators = m_stack.m_vOperators;
  m_stack.m_vUnavailableOperators.clear();
  m_stack.m_iSelectivePainterResult = MP_SUCCESS;
  for (int i = 0; i < operators.size(); ++i) {
    if (!operators.at(i).bActive) continue;
    m_index = i;
    runOperator(i, operators.at(i));
    noteCancel();
  }

  finish();
  return !m_cancelled;
}

void Run::runOperator(int index, const SPostProcessingOperator &op) {
  const QByteArray kernelName = op.Kernel.toUtf8();
  const char *kernel = kernelName.constData();
  MP_Params &record = *m_record;
  const float n = static_cast<float>(m_count);

  buildRecord(record, op);
  const int g = MP_kernelGeometryRow(kernel);

  const bool maskOperator = MP_kernelMaskKind(kernel) != 0;
  if (maskOperator) {
    MP_UI_AllocBuffers(m_width, m_height, m_maskChain == 0 ? 1 : 0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    ++m_maskRuns;
    ++m_maskChain;
  }

  const bool effect = m_stack.hasEffect(op);
  const bool preStep = op.iprecalcSmooth > 0;
  // A measuring operator reads the host image when its record is built, so
  // the kernel before it must leave its result there.
  const bool download = m_stack.needsDownload(index) || [&] {
    QByteArray next;
    const int j = nextRunningOperator(m_stack, index, &next);
    return j >= 0 && m_stack.m_vOperators.at(j).bReadBWPoint;
  }();
  const float D = preStep ? 0.5f : 0.0f;

  if (preStep) {
    const bool upload = m_stack.needsUpload(index);
    bool preDownload;
    if (effect)
      preDownload = cpuOnly(kernel);
    else if (op.bCalcBW)
      preDownload = cpuOnly(PP_KERNEL_BWPOINT);
    else
      preDownload = download;
    clearRows(record);
    record.p[0][0] = 0.05f;
    record.p[1][0] = 0.0f;
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
    std::memcpy(record.p[2], curve, sizeof curve);
    record.p[3][0] = 0.0f;
    record.p[3][1] = 100.0f;
    if (g >= 1 && g - 1 < op.pfValues.size() && g - 1 < MP_MAX_PARAMETER)
      record.p[3][1] = op.pfValues[g - 1].fValues[1];
    if (g >= 0 && g < op.pfValues.size() && g < MP_MAX_PARAMETER)
      std::memcpy(record.p[4], op.pfValues[g].fValues, sizeof record.p[4]);
    call(PP_KERNEL_LOCALCONTRAST, record, m_done / n, 0.5f / n, upload, preDownload);
  }

  putOperatorRows(record, op);

  if (mainRun()) m_host->postProgressText(kStepOperators, op.name, (m_done + D) / n);

  const bool upload = preStep ? cpuOnly(PP_KERNEL_LOCALCONTRAST) : m_stack.needsUpload(index);
  const bool kernelDownload = op.bCalcBW ? cpuOnly(PP_KERNEL_BWPOINT) : download;
  runKernel(op, kernel, (m_done + D) / n, (1.0f - D) / n, upload, kernelDownload);

  if (op.bCalcBW) {
    bool bwUpload;
    if (effect)
      bwUpload = cpuOnly(kernel);
    else if (preStep)
      bwUpload = cpuOnly(PP_KERNEL_LOCALCONTRAST);
    else
      bwUpload = m_stack.needsUpload(index);
    clearRows(record);
    MP_CalcMinMaxLuminanceSparing(static_cast<float>(m_width), static_cast<float>(m_height), m_image,
                                  kSparedDarkShare, kSparedBrightShare, &record.lummin, &record.lummax);
    // No progress of its own.
    OpenCLManager::instance()->executeKernel(PP_KERNEL_BWPOINT, static_cast<unsigned>(m_width),
                                             static_cast<unsigned>(m_height), m_image, m_image, 6,
                                             6, &record, -1, 0.0f, 0.0f, bwUpload, download);
  }

  progress(kStepOperators, (m_done + 1) / n);

  unsigned short *engineImage = MP_UI_GetBufferRGB48();
  const bool engineSized =
      MP_UI_GetBufferWidth() == m_width && MP_UI_GetBufferHeight() == m_height;
  if (m_maskRuns > 0 && engineImage && !maskOperator && engineSized)
    MP_blendMaskPlane(m_width, m_height, engineImage, m_image, MP_UI_GetGrey16Buffer1());
  engineImage = MP_UI_GetBufferRGB48();
  if (m_maskChain > 0 && engineImage && MP_UI_GetBufferWidth() == m_width &&
      MP_UI_GetBufferHeight() == m_height)
    MP_MT_CopyRGB48(m_image, engineImage, m_width, m_height);
  if (MP_kernelIsMaskRemove(kernel)) m_maskChain = 0;

  ++m_done;
}

void Run::runKernel(const SPostProcessingOperator &op, const char *kernel, float base, float share,
                    bool upload, bool download) {
  MP_Params &record = *m_record;
  if (MP_kernelTMKind(kernel)) {
    runToneMapping(op, kernel, base, share, upload, download);
    return;
  }
  if (MP_kernelIsBlendRecover(kernel)) {
    // Without the source copy there is nothing to blend with: the operator
    // is left out and the run goes on.
    if (m_sourceCopy) call(kernel, record, m_sourceCopy, base, share, upload, download);
    return;
  }
  if (mainRun()) {
    if (runDeNoisePair(kernel, base, share, upload, download)) return;
    if (std::strcmp(kernel, PP_KERNEL_DENOISEITERHD) == 0) {
      runIterHD(kernel, base, share, upload, download);
      return;
    }
  }
  const int result = call(kernel, record, base, share, upload, download);
  noteUnavailable(op, kernel, result);
}

bool Run::noteUnavailable(const SPostProcessingOperator &op, const char *kernel, int result) {
  if (result != MP_NONETWORK && result != MP_NOTEXTURE) return false;
  // The kernel passed the picture through: the operator is unavailable,
  // not applied.
  m_stack.m_vUnavailableOperators.append(m_index);
  std::printf("Operator \"%s\" (%s) unavailable: a %s it needs is not installed\n",
              op.name.toUtf8().constData(), kernel, result == MP_NONETWORK ? "trained network" : "texture");
  return true;
}

void Run::runToneMapping(const SPostProcessingOperator &op, const char *kernel, float base,
                         float share, bool upload, bool download) {
  MP_Params &record = *m_record;
  const int L = std::max(0, MP_UI_GetTM3d());
  const int M = std::max(0, MP_UI_GetTonemappingMultipleMode());
  const float P = std::max(record.p[3][0], record.p[4][0]);
  const float U = share / static_cast<float>(2 * L + 21);

  if (M > 0) {
    const float x = record.p[1][0];
    record.p[1][0] = x * std::pow(x, 2.71f) + (1.0f - x) * x;
  }
  // An operator whose kernel passed the picture through (its network is
  // not installed) gets no repeated or sharpening passes either.
  const int result = call(kernel, record, base, (20 - M) * U, upload, L == 0 && M == 0 ? download : false);
  if (noteUnavailable(op, kernel, result)) return;

  const int savedFlags = MP_UI_GetLuminanceAutoPerPixel();
  MP_UI_SetLuminanceAutoPerPixel(0);
  const bool N = savedFlags != 0;
  for (int k = 0; k < M; ++k) {
    record.p[0][0] = 0.0f;
    record.p[1][0] = record.p[1][0] * 0.5f + 0.25f;
    record.p[3][0] = 0.0f;
    record.p[4][0] = 0.0f;
    restoreRow(record, op, 7);
    const bool last = k == M - 1 && L == 0;
    call(kernel, record, base + (20 - M + k) * U, U, N, N || (last && download));
  }
  MP_UI_SetLuminanceAutoPerPixel(savedFlags);

  if (L >= 1) {
    const float T = (1.7f - (static_cast<float>(L) - 2.0f) / 18.0f) * static_cast<float>(L);
    for (int k = 1; k <= L; ++k) {
      record.p[0][0] = P;
      record.p[1][0] = static_cast<float>(k) / T;
      std::memset(record.p[2], 0, sizeof record.p[2]);
      if (7 < op.pfValues.size()) std::memcpy(record.p[2], op.pfValues[7].fValues, sizeof record.p[2]);
      call(PP_KERNEL_SUBSHARPEN, record, base + (18 + 2 * k) * U, U, N, N);
      std::memset(record.p[2], 0, sizeof record.p[2]);
      if (7 < op.pfValues.size()) std::memcpy(record.p[2], op.pfValues[7].fValues, sizeof record.p[2]);
      call(PP_KERNEL_SUBDENOISEAVERAGE, record, base + (19 + 2 * k) * U, U, N, N);
    }
    std::memset(record.p[2], 0, sizeof record.p[2]);
    if (7 < op.pfValues.size()) std::memcpy(record.p[2], op.pfValues[7].fValues, sizeof record.p[2]);
    // The closing pass takes the last slice of the operator's share, so the
    // operator's progress ends where the next operator's begins.
    call(PP_KERNEL_SUBSHARPEN, record, base + (2 * L + 20) * U, U, N, N || download);
  }
}

bool Run::runDeNoisePair(const char *kernel, float base, float share, bool upload, bool download) {
  const bool hd = std::strcmp(kernel, "MP_calcPixelDeNoiseLumHD") == 0 ||
                  std::strcmp(kernel, "MP_calcPixelDeNoiseHD") == 0;
  const char *companion = PP_DeNoiseCompanion(kernel);
  if (!hd && !companion) return false;
  const bool u2hd = std::strstr(kernel, "U2HD") != nullptr;
  const float firstShare = hd ? 0.75f : (u2hd ? 0.85f : 0.75f);

  *m_saved = *m_record;
  MP_Params &pass = *m_pass;
  pass = *m_saved;
  if (!keepsBlend(pass.p[3][0])) pass.p[3][0] = 0.0f;

  if (hd) {
    call(kernel, pass, base, firstShare * share, upload, false);
    pass = *m_saved;
    pass.p[0][0] *= 0.33333f;
    pass.p[1][0] *= 0.5f;
    call(kernel, pass, base + firstShare * share, (1.0f - firstShare) * share, false, download);
    return true;
  }
  const bool d = cpuOnly(kernel) != cpuOnly(companion);
  call(kernel, pass, base, firstShare * share, upload, d);
  pass = *m_saved;
  pass.p[0][0] *= 0.33333f;
  pass.p[1][0] = std::clamp(pass.p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
  // The operator after this one counts the first kernel's device as the
  // last one used (it looks at the operator's own kernel): when that is the
  // CPU it reads the host image, so the companion must leave its result
  // there.
  call(companion, pass, base + firstShare * share, (1.0f - firstShare) * share, d,
       download || cpuOnly(kernel));
  return true;
}

void Run::runIterHD(const char *kernel, float base, float share, bool upload, bool download) {
  *m_saved = *m_record;
  const float s = m_saved->p[0][0];
  const float b = m_saved->p[1][0];
  const int u = PP_IterHDIterations(s, m_saved->p[2][0]);
  MP_Params &pass = *m_pass;
  const float slice = share / static_cast<float>(u + 1);
  for (int k = 1; k <= u; ++k) {
    pass = *m_saved;
    pass.p[0][0] = s * std::pow(0.9659f, static_cast<float>(k - 1));
    pass.p[1][0] = b * std::pow(0.5f, static_cast<float>(k - 1));
    if (k < u && !keepsBlend(pass.p[4][0])) pass.p[4][0] = 0.0f;
    const float offset = base + k * slice;
    call(kernel, pass, offset, slice, k == 1 ? upload : false, k == u ? download : false);
    progress(kStepOperators, offset);
  }
}

void Run::applyStencilCopies() {
  const double stamp = MP_GetTimeStamp();
  const PP_StencilCopies copies = m_host->stencilCopies();
  const int count = std::min(copies.count, PP_StencilCopies::kMaxCopies);
  if (count > 0)
    MP_StencilApplyCopies(count, copies.destX, copies.destY, copies.radius, copies.srcX, copies.srcY, m_width,
                          m_height, m_image, m_image);
  if (logging()) printTime(MP_GetElapsedMs(stamp), "StencilPainter()");
}

void Run::finish() {
  MP_ReleaseBuffers(0);
  MP_UI_SetCalcForceMode(m_savedForceMode);
  progress(kStepOperators, 1.0f);

  const bool batch = MP_UI_GetBatchMode() == 1;
  if (m_host->hasPositionPicker() && !batch && !realtimePreviewRun() && mainRun())
    m_host->updatePositionPickerPreview();

  const bool painterFirst = m_host->selectivePainterBeforeOptimizer();
  const bool painter = mainRun() && !batch && MP_UI_GetSelectivePainterActive() == 1;
  if (painterFirst && painter) SelectivePainter(&m_stack, m_image, m_width, m_height);

  if (mainRun() && !m_stack.m_bShowStructure) {
    m_stack.Optimizer(m_fullWidth, m_fullHeight, m_preview, m_image, m_width, m_height);
    progress(kStepOptimizer, 1.0f);
  }
  if (MP_UI_GetFilmTypPrePost() != 0) {
    if (mainRun() && logging() && !realtimePreviewRun())
      printLine("Process Filmtype (Post) -------------------------------------------");
    m_stack.ProcessFilmtype(m_fullWidth, m_fullHeight, m_preview, m_image, m_width, m_height);
  }
  m_stack.VirtualDetail(m_fullWidth, m_fullHeight, m_preview, m_image, m_width, m_height);
  if (mainRun()) m_stack.ProcessGrain(m_fullWidth, m_fullHeight, m_image, m_width, m_height);
  if (!painterFirst && painter) SelectivePainter(&m_stack, m_image, m_width, m_height);

  if (MP_UI_GetStencilActive() == 1) applyStencilCopies();

  if (mainRun() && !batch && MP_UI_GetColorModuleActive() == 1)
    ColorModuleStage(&m_stack, m_image, m_width, m_height);
  if (mainRun()) m_stack.ProcessFocusPeaking(m_image, m_width, m_height);
  m_stack.ProcessSCAView(m_image, m_width, m_height);

  std::free(m_sourceCopy);
  m_sourceCopy = nullptr;
  noteCancel();
  if (mainRun()) m_stack.m_bModified = false;

  MP_UI_SetPanoramaMode(m_savedPanorama);
  const double elapsed = MP_GetElapsedMs(m_start);
  if (logging() && !realtimePreviewRun()) {
    if (mainRun()) printLine("END");
    printTime(elapsed, "Process()");
  }
  const double whole = std::floor(elapsed);
  PP_AddStatistic(PP_STATISTIC_HIGHEST_CALC_TIME,
                  whole >= 2147483647.0 ? 2147483647 : static_cast<int>(std::max(0.0, whole)));
  if (mainRun()) {
    MP_UI_SetCalcRunning(0);
    MP_UI_SetAbort(0);
  }
  MP_UI_SetInteractiveRun(0);
}

}  // namespace

PP_SourceCopyAllocator PP_SetSourceCopyAllocator(PP_SourceCopyAllocator allocator) {
  return g_sourceCopyAllocator.exchange(allocator ? allocator : &defaultAllocator);
}

const char *PP_DeNoiseCompanion(const char *kernel) {
  if (!kernel) return nullptr;
  if (std::strcmp(kernel, "MP_calcPixelDeNoiseLumUHD") == 0 ||
      std::strcmp(kernel, "MP_calcPixelDeNoiseLumU2HD") == 0)
    return "MP_calcPixelDeNoiseLumHD";
  if (std::strcmp(kernel, "MP_calcPixelDeNoiseUHD") == 0 ||
      std::strcmp(kernel, "MP_calcPixelDeNoiseU2HD") == 0)
    return "MP_calcPixelDeNoiseHD";
  return nullptr;
}

int PP_IterHDIterations(float strength, float iterationRow) {
  // The row is a slider fraction; a value from a damaged preset is held to
  // the slider's range so the count stays between 1 and 200.
  const double row = std::isfinite(iterationRow) ? std::clamp<double>(iterationRow, 0.0, 1.0) : 0.0;
  const int K = std::clamp(static_cast<int>(row * 199.0 + 1.0), 1, 200);
  int u = 1;
  for (int i = 1; i <= K; ++i)
    if (strength * std::pow(0.9659f, static_cast<float>(i - 1)) > 0.001f) u = i;
  return u;
}

bool CPostProcessing::needsUpload(int index) const {
  for (int j = std::min<int>(index, m_vOperators.size()) - 1; j >= 0; --j) {
    const SPostProcessingOperator &op = m_vOperators.at(j);
    if (!op.bActive) continue;
    const QByteArray name = op.Kernel.toUtf8();
    if (const char *last = lastKernelOf(*this, op, name)) return cpuOnly(last);
  }
  return true;
}

bool CPostProcessing::needsDownload(int index) const {
  QByteArray next;
  if (nextRunningOperator(*this, index, &next) < 0) return true;
  return cpuOnly(next.constData());
}

bool CPostProcessing::Process(int fullWidth, int fullHeight, bool presetPreview) {
  MP_EngineRunLock lock;
  unsigned short *image = GetSlotBuffer(presetPreview);
  const QSize size = GetSlotSize(presetPreview);
  const int width = size.width(), height = size.height();
  if (!image || width <= 0 || height <= 0) return false;
  Run run(*this, image, width, height, fullWidth, fullHeight, presetPreview);
  return run.execute();
}
