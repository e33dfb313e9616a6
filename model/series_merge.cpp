// HDR creation: the active exposures of a series merged into the series' own
// result image, at preview size and, with preview mode off, at full size too.
//
// A pass runs five stages on the engine: a weight map per exposure (by the
// merge operator's kernel or by a detail method), normalisation of the weight
// maps across the exposures, smoothing of the weight maps, fusion of the
// exposures under their weights, and finishing (denoise, black and white
// point, sharpening, luminance map). With a fusion-sum button pressed the
// pass runs two to four variants of the parameters and averages them.

#include "model/series_merge.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "services/progress.h"
#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_traits.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/detail_maps.h"
#include "engine/merge/fusion.h"
#include "engine/merge/fusion_postpass.h"
#include "engine/measure/estimators.h"
#include "engine/filters/detail/deblur_hdr.h"
#include "engine/filters/tone/bwpoint.h"
#include "engine/filters/tone/weighed_bw.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/primitives/blur.h"
#include "model/alignment_thread.h"
#include "model/cancel_snapshot.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "model/hosts/merge_hosts.h"

namespace {

constexpr int kStep = 3;  // progress step of HDR creation
constexpr char kAverageKernel[] = "MP_calcPixelHDRaverage";

// Null means std::malloc. An installed allocator still gets only sizes that passed the checks in
// allocBuffer, and the merge releases every buffer with std::free, so it must return memory that
// std::free accepts, or null.
MergeBufferAllocator s_Allocator = nullptr;

void *allocBuffer(int width, int height) {
  // Six bytes are three 16-bit channels per pixel. A size that cannot be computed or exceeds
  // MP_MAX_ALLOCATION gives null exactly like a failed allocation, so callers have one case to
  // handle: 6000 x 4000 asks for 144,000,000 bytes.
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes) || bytes > MP_MAX_ALLOCATION) return nullptr;
  if (s_Allocator) return s_Allocator(bytes);
  // Every merge buffer is written whole (a result, a variant's copy).
  void *buffer = std::malloc(bytes);
  MP_AdviseWholeWrite(buffer, bytes);
  return buffer;
}

// The German source text is the lookup key in the CExposureSeries context, so rewording a string
// in this file also detaches it from its translations.
QString text(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

bool logOn() { return MP_UI_GetLogOutput() != 0; }

// Only the parameter rows are zeroed. The loop step, luminance weights, preview scaling and kernel
// exponent set at the start of a variant stay in the record for the later stages.
void clearRows(MP_Params &record) { std::memset(record.p, 0, sizeof(record.p)); }
void clearRow(MP_Params &record, int row) { std::memset(record.p[row], 0, sizeof(record.p[row])); }

// Row 1 of the denoise and sharpening records: a flat masking curve.
void flatCurve(MP_Params &record) {
  const float points[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
  for (int i = 0; i < 12; ++i) record.p[1][i] = points[i];
}

int runKernel(const char *name, int width, int height, unsigned short *source, unsigned short *destination,
              int sourceBytes, int destinationBytes, MP_Params *record, int step, float offset, float scale) {
  // The two sizes are bytes per pixel: 6 for an RGB image, 2 for a weight map. The finishing
  // stages pass the same buffer as source and destination.
  return OpenCLManager::instance()->executeKernel(name, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                                  source, destination, static_cast<unsigned>(sourceBytes),
                                                  static_cast<unsigned>(destinationBytes), record, step, offset,
                                                  scale, true, true);
}

// The ten detail methods, called on the fusion context.
using DetailIntFunc = int (*)(SFusionContext *, int, int, int, float, int, float, float);
using DetailFloatFunc = int (*)(SFusionContext *, float, int, int, float, int, float, float);
// Exactly one of the two pointers is set per method. It decides whether the first number passed is
// the class count as an integer or the raw strength as a float.
struct SDetailMethod {
  const char *name;
  DetailIntFunc byClasses;
  DetailFloatFunc byStrength;
};
const SDetailMethod kDetailMethods[] = {
    {"MP_calcPixelDetailMultiMedian", MP_calcPixelDetailMultiMedian, nullptr},
    {"MP_calcPixelDetailMedian", MP_calcPixelDetailMedian, nullptr},
    {"MP_calcPixelDetailRGBMedian", MP_calcPixelDetailRGBMedian, nullptr},
    {"MP_calcPixelDetailLumBubble", MP_calcPixelDetailLumBubble, nullptr},
    {"MP_calcPixelDetailCreateLUM", MP_calcPixelDetailCreateLUM, nullptr},
    {"MP_calcPixelDetailSimpleMedian", nullptr, MP_calcPixelDetailSimpleMedian},
    {"MP_calcPixelDetailSigma", nullptr, MP_calcPixelDetailSigma},
    {"MP_calcPixelDetailCreateDark", nullptr, MP_calcPixelDetailCreateDark},
    {"MP_calcPixelDetailCreateBright", nullptr, MP_calcPixelDetailCreateBright},
    {"MP_calcPixelDetailCreateSaturationMaximum", nullptr, MP_calcPixelDetailCreateSaturationMaximum},
};

// One banded step: a task per band on one thread group, waited for as a whole.
void runBands(const std::vector<SRowBand> &bands, size_t first, size_t count, int task, SFusionContext *context,
              int flag) {
  // All tasks share the one context by pointer, so it must outlive RunAll and must not change
  // while the bands run. The bound on bands.size() lets a caller ask for more bands than there are
  // without reading past the end.
  CAlignmentThreadGroup group(static_cast<int>(count));
  for (size_t k = first; k < first + count && k < bands.size(); ++k) {
    CAlignmentThread *t = group.AddTask(task);
    t->m_pFusion = context;
    t->m_iFirstRow = bands[k].first;
    t->m_iEndRow = bands[k].end;
    t->m_iFlag = flag;
  }
  group.RunAll();
}

// The engine's luminance weights before a variant: from the master (automatic
// weights) or the options window's sliders; a merge with pinned settings
// uses their copy instead of the window.
void applyLuminanceWeights(CExposureSeries &series, const SMergeSettings &settings, bool pinned) {
  if (!pinned) {
    series.CreateLuminanceRGBFromMaster();
    return;
  }
  // If several exposures are marked as master the last one counts. Without a master, automatic
  // weights cannot be measured and the pinned weights are used if there are any; with neither, the
  // engine keeps the weights it has.
  unsigned short *master = nullptr;
  for (const CExposure *e : series.Exposures)
    if (e->Master) master = e->Image;
  if (settings.Luminance.autoWeights && master)
    MP_UI_CalcLuminanceWeights(master, series.Width, series.Height, 1);
  else if (settings.Luminance.hasWeights)
    MP_UI_SetLuminanceWeights(settings.Luminance.r, settings.Luminance.g, settings.Luminance.b);
}

// Puts the engine's panorama mode and the calculation-running flag back on
// every return.
class MergeRunGuard {
 public:
  // The panorama mode is read at construction, so the guard has to exist before CreateHDR switches
  // the mode on.
  MergeRunGuard() : m_iPanorama(MP_UI_GetPanoramaMode()) {}
  ~MergeRunGuard() {
    MP_UI_SetPanoramaMode(m_iPanorama);
    if (m_bRunning) MP_UI_SetCalcRunning(0);
  }
  // Separate from the constructor so that the early returns of CreateHDR never touch the
  // calculation-running flag; the destructor clears it only if it was set here.
  void running() {
    m_bRunning = true;
    MP_UI_SetCalcRunning(1);
  }

 private:
  int m_iPanorama;
  bool m_bRunning = false;
};

// Puts the preview-mode switch back on every return.
class PreviewModeGuard {
 public:
  // The pass loop overwrites the global switch with its own pass kind, so value() is the only
  // place that still holds the user's choice during the run.
  PreviewModeGuard() : m_bPreview(CGlobalOptions::instance()->previewMode.load()) {}
  ~PreviewModeGuard() { CGlobalOptions::instance()->previewMode = m_bPreview; }
  bool value() const { return m_bPreview; }

 private:
  bool m_bPreview;
};

}  // namespace

// ---------------------------------------------------------------------------
// Rules

int MergeReferenceIndex(const QList<CExposure *> &active) {
  // The last master wins; failing that, the last exposure with an average below 0.5; failing that,
  // the middle one. Averages 0.8, 0.7, 0.4, 0.2 without a master give index 3, while four averages
  // of 0.5 or more give 4 / 2 = 2. An empty list gives -1.
  const int n = static_cast<int>(active.size());
  if (n == 0) return -1;
  for (int j = n - 1; j >= 0; --j)
    if (active[j]->Master) return j;
  for (int j = n - 1; j >= 0; --j)
    if (active[j]->AvgLuminance < 0.5f) return j;
  return n / 2;
}

float MergeKernelValue(const QString &kernel) {
  // The value is a floor for the smoothing row: CreateHDR lifts the slider x to v + (1 - v) * x.
  // With 0.15 and a slider at 0.2 the row becomes 0.15 + 0.85 * 0.2 = 0.32. A kernel that is not
  // listed gets 0, which leaves the slider as it is.
  static const struct {
    const char *name;
    float value;
  } table[] = {
      {"MP_calcPixelHDRaverage", 0.0f},        {"MP_calcPixelAIHDR01", 0.0f},
      {"MP_calcPixelAIHDR02", 0.0f},           {"MP_calcPixelFastHDRentropy", 0.0f},
      {"MP_calcPixelFastHDRdistance", 0.0f},   {"MP_calcPixelFastHDRabsdist", 0.0f},
      {"MP_calcPixelFastHDRrgbabsdist", 0.0f}, {"MP_calcPixelFastHDRmaxentropy", 0.0f},
      {"MP_calcPixelFastHDRrgrbgb", 0.07f},    {"MP_calcPixelHDRlumrgb", 0.07f},
      {"MP_calcPixelHDRlumentropy", 0.1f},     {"MP_calcPixelHDRrgbdetail", 0.13f},
      {"MP_calcPixelHDRlinear", 0.15f},        {"MP_calcPixelHDRloglinear", 0.15f},
      {"MP_calcPixelHDRquadriclinear", 0.15f}, {"MP_calcPixelHDRsatlig", 0.15f},
      {"MP_calcPixelHDRdetail", 0.15f},
  };
  for (const auto &entry : table)
    if (kernel == QLatin1String(entry.name)) return entry.value;
  return 0.0f;
}

void MergeSumVariantRows(float rows[5], int e, int f) {
  // The guard also keeps f - 1 from being zero in the divisions below.
  if (f < 2) return;
  // g runs from 0 for the first variant to 1 for the last. With f = 3, variant 0 has h = -1 and
  // raises rows 1 and 3 by 0.2, variant 1 has h = 1 and lowers them by 0.2, and variant 2 has h =
  // 0 and leaves them alone.
  const float g = static_cast<float>(e) / static_cast<float>(f - 1);
  float h;
  if (e < f / 2)
    h = 2.0f * (g - 0.5f);
  else if (e == f - 1)
    h = 0.0f;
  else
    h = 2.0f * (static_cast<float>(e + 1) / static_cast<float>(f - 1) - 0.5f);
  const float sign = h > 0.0f ? 1.0f : (h < 0.0f ? -1.0f : 0.0f);
  // The square root keeps variants near the middle clearly apart from the original: with f = 4 and
  // e = 1, h is -1/3 and the shift is 0.577 * 0.2 = 0.115 rather than 0.067.
  const float i = -sign * std::sqrt(std::fabs(h)) * 0.2f;
  rows[1] = std::clamp(rows[1] + i, 0.0f, 1.0f);
  rows[3] = std::clamp(rows[3] + i, 0.0f, 1.0f);
  // Row 4 moves towards 1 by the share 1 - g: the first variant gets full smoothing, the last
  // keeps the slider's value. Rows 0 and 2 are the same in all variants.
  rows[4] = std::clamp(rows[4] + (1.0f - g) * (1.0f - rows[4]), 0.0f, 1.0f);
}

float MergeSmoothingRadius(int w, int h, float q, float curveSmoothing, float weightFloor, int kind) {
  // With curve smoothing on, a zero weight floor shrinks q (0.5 becomes 0.3), while a positive
  // floor raises a q between 0 and 1 (0.5 becomes about 0.57).
  if (curveSmoothing >= 1.0f) q = weightFloor <= 0.0f ? 0.6f * q : std::pow(q, 0.8f);
  const float side = static_cast<float>(std::max(0, std::min(w, h)));
  // The radius grows with the shorter side, so preview and full size are smoothed in proportion.
  // For 6000 x 4000 and q = 0.5: 4000 * 0.379 * 0.48 - 1 gives 726, then 1089 for a weight kernel,
  // 145.2 for a focus stack and 72.6 for a detail method. The outer max keeps small pictures or q
  // = 0 from giving a negative radius.
  float radius = std::max(0.0f, std::floor(side * std::pow(std::max(q, 0.0f), 1.4f) * 0.48f - 1.0f));
  radius *= kind == eMERGE_FOCUS_STACK ? 0.2f : kind == eMERGE_DETAIL ? 0.1f : 1.5f;
  return radius;
}

float MergeSmoothingPasses(int blurMode, float radius) {
  // Modes 0 to 3 mean one to four passes, and other modes fall back to one. The count never
  // exceeds the radius unless the radius is below 1: mode 3 with radius 2.4 gives 2.4, which the
  // blur call cuts to 2, and radius 0 still gives one pass.
  const float passes = (blurMode >= 0 && blurMode <= 3) ? static_cast<float>(blurMode + 1) : 0.0f;
  return std::max(1.0f, std::min(passes, radius));
}

std::vector<SRowBand> MergeBands(int height) {
  std::vector<SRowBand> bands;
  if (height <= 0) return bands;
  bands.reserve(64);
  int start = 0;
  // There are 64 bands for every positive height, each starting where the previous one ended, so
  // no row is skipped or done twice. Heights below 64 produce empty bands: with 10 rows the first
  // six end at 0 and the seventh ends at 1. The product is formed in 64 bits before the division.
  for (int k = 1; k <= 64; ++k) {
    const int end = std::min<int>(height, static_cast<int>(static_cast<long long>(k) * height / 64));
    bands.push_back({start, end});
    start = end;
  }
  return bands;
}

std::vector<SRowBand> MergeFusionBands(int height, int stripes) {
  std::vector<SRowBand> bands;
  if (height <= 0 || stripes <= 0) return bands;
  bands.reserve(static_cast<size_t>(stripes) * 64);
  // Exact integer form of trunc(m * H / (Q * 64) + (l / Q) * H): a float sum
  // can fall just short of H for the last band and drop the last row.
  const long long total = static_cast<long long>(stripes) * 64;
  int start = 0;
  for (int l = 0; l < stripes; ++l)
    for (int m = 1; m <= 64; ++m) {
      // The bands count on through the stripes, 64 to a stripe, and CreateHDR relies on that when
      // it starts stripe l at index l * 64. With 1000 rows and 2 stripes, band 64 ends at 64 *
      // 1000 / 128 = 500, where the second stripe begins.
      const long long units = static_cast<long long>(m) + 64LL * l;
      const int end = std::min<int>(height, static_cast<int>(units * height / total));
      bands.push_back({start, end});
      start = end;
    }
  return bands;
}

void SetMergeBufferAllocator(MergeBufferAllocator allocator) { s_Allocator = allocator; }

// ---------------------------------------------------------------------------
// The merge

bool CExposureSeries::CreateHDR(bool force) {
  // Declared first so that it is destroyed last: the guards below put the engine's settings back
  // while the lock is still held.
  MP_EngineRunLock runLock;
  MergeRunGuard guard;
  m_bMergeCancelled = false;
  if (MP_UI_GetPaintPanoramaMode() == 1) MP_UI_SetPanoramaMode(1);

  if (!force) {
    // The comparison has to come before Reset, which runs whether or not the state matched. A
    // forced merge does neither.
    const bool matched = MergeState.Matches(*this);
    MergeState.Reset();
    if (matched) return false;
  }

  // A series without an active exposure (or with buffers of another size)
  // has nothing to merge: the result stays as it is.
  if (CountActiveExposures() == 0 || Width <= 0 || Height <= 0) {
    ProgressBeginStep(kStep, false);
    ProgressText(kStep, text("Keine aktive Belichtung: das HDR-Bild bleibt unverändert."), 1);
    return false;
  }

  // From here on the merge really runs; the returns above leave the running flag alone.
  guard.running();
  const bool pinned = MergeSettingsPinned();
  const SMergeSettings settings = CurrentMergeSettings();
  const bool log = logOn();

  // The global weights are computed before the passes because each pass copies GlobalWeight into
  // its fusion context.
  if (settings.HasExposurePanel) CalcGlobalHDRWeights(settings.WeightPreset);
  MP_UI_SetHDRCurveSmoothing(settings.FusionMode == 1 ? 1.0f : 0.0f);
  const float curveSmoothing = MP_UI_GetHDRCurveSmoothing();
  // s shifts the progress scale towards the fusion, which is cut into more stripes with curve
  // smoothing on. Weight maps then take 0.1 of a variant instead of 0.5, and fusion runs from 0.3
  // instead of 0.7; both cases reach 0.85, where denoising starts.
  const float s = curveSmoothing >= 1.0f ? 0.4f : 0.0f;
  MP_UI_SetHDRWeightType(settings.FusionMetric);
  MP_UI_SetHDRWeightFloor(settings.LightProtect ? 0.1f : 0.0f);

  // The batch window's own series are no result of the main window: they
  // neither count nor change its actions, title, preview or compare dock.
  MergeMainWindowHost *mainWindow = m_eRole == eMAIN_SERIES ? MergeMainWindow() : nullptr;
  if (MergeMainWindowHost *window = mainWindow) {
    window->enableSaveProjectAction();
    if (window->countResult() > 2) window->clearTimelineHighlights();
    window->refreshWindowTitle();
  }

  ProgressBeginStep(kStep, false);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "HDR Erzeugung"));

  // This has to come before the snapshot and the passes, which read the preview sizes and buffer
  // pointers and would otherwise work with the old ones.
  RebuildPreviews(settings.ViewWidth, settings.ViewHeight);
  if (MergeMainWindowHost *window = mainWindow) window->fitPreviewAfterFirstResult();
  MP_calcSignedCurveTable(settings.DeGhostBlend);

  // Kept for two uses: restore() puts the three values back after a cancel or failure, and the
  // fusion sum puts them back after its variants.
  const float savedKernelExponent = MP_UI_GetKernelExponent();
  const float savedUnitMultiplier = MP_UI_GetUnitKernelMultiplier();
  const int savedBlurMode = MP_UI_GetHDRBlurMode();

  PreviewModeGuard previewMode;
  const int passes = previewMode.value() ? 1 : 2;
  MP_UI_SetFocusStackNormalize(1);
  const int sumCount = settings.SumCount();
  // Held in a local because the kernel calls take the raw character pointer, which is valid only
  // while this byte array lives.
  const QByteArray kernelName = MergeKernel.toLatin1();
  const bool detailKernel = MP_kernelDetailKind(kernelName.constData()) != 0;
  const bool focusKernel = MP_kernelFocusStackKind(kernelName.constData()) != 0;

  // What the merge writes in place (the results, the exposures' weight maps,
  // the dynamic range) comes back as it was when the run is cancelled. A
  // run in preview mode has only the preview pass and leaves the full-size
  // result and weight maps alone: copying them (a 24-megapixel series: the
  // result and five weight maps, 380 MB) would cost a second or so of every
  // preview merge for nothing.
  CCancelSnapshot snapshot;
  const float savedDynamicRange = DynamicRange;
  const bool fullPass = passes > 1;
  const size_t fullPixels = static_cast<size_t>(Width) * static_cast<size_t>(Height);
  const size_t previewPixels = static_cast<size_t>(std::max(0, WidthPrev)) * static_cast<size_t>(std::max(0, HeightPrev));
  if (fullPass) snapshot.add(Image, fullPixels * 6);
  snapshot.add(ImagePrev, previewPixels * 6);
  // Only active exposures are saved, since the passes skip the others. The sizes are each
  // exposure's own, two bytes per weight, and not the series', because an exposure of another size
  // may be in the list.
  for (CExposure *e : Exposures) {
    if (!e->Active) continue;
    if (fullPass && e->WeightMap != nullptr)
      snapshot.add(e->WeightMap, static_cast<size_t>(e->Width) * e->Height * 2);
    if (e->WeightMapPrev != nullptr)
      snapshot.add(e->WeightMapPrev, static_cast<size_t>(e->WidthPrev) * e->HeightPrev * 2);
  }
  // Lives outside the pass loop so that restore() can free the buffers from any return. Every
  // place that frees them must also clear the list, or a later restore() would free them a second
  // time.
  std::vector<unsigned short *> sums;
  const auto restore = [&]() {
    for (unsigned short *b : sums) std::free(b);
    sums.clear();
    snapshot.restore();
    DynamicRange = savedDynamicRange;
    MP_UI_SetKernelExponent(savedKernelExponent);
    MP_UI_SetUnitKernelMultiplier(savedUnitMultiplier);
    MP_UI_SetHDRBlurMode(savedBlurMode);
  };
  // The buffers come back before anything is reported. m_bMergeCancelled is what tells a caller a
  // cancel from the other cases that return false: nothing changed, no active exposure, no memory.
  const auto abandon = [&]() {
    restore();
    TakeKernelCancel();
    m_bMergeCancelled = true;
    ProgressText(kStep, text("HDR-Berechnung abgebrochen: das HDR-Bild bleibt unverändert."), 1);
    return false;
  };
  // A step that could not run (no memory for its working buffers) leaves
  // the result unfinished: it is never shown. Everything comes back as it
  // was, and the log names the cause.
  const auto failed = [&]() {
    restore();
    ProgressText(kStep, text("Nicht genug Arbeitsspeicher für die HDR-Berechnung: das HDR-Bild bleibt unverändert."), 2);
    return false;
  };
  // A cancelled step is taken up by the cancel checks after it.
  const auto ran = [](int code) { return code == MP_SUCCESS || code == MP_CANCELLED; };
  // Esc cancels the merge: the main window watches for it while the merge
  // runs and delivers it at each check.
  struct SCancelWatch {
    // Asks for the main window directly instead of using mainWindow, so a merge of a batch series
    // can be cancelled too although it changes nothing else in the window.
    SCancelWatch() {
      if (MergeMainWindowHost *window = MergeMainWindow()) window->watchForCancel(true);
    }
    ~SCancelWatch() {
      if (MergeMainWindowHost *window = MergeMainWindow()) window->watchForCancel(false);
    }
  } cancelWatch;
  // The window is polled first so that a key press waiting there counts at this check. Error tests
  // have the form "not cancelled and not ran", leaving a cancel to the check that follows, so
  // asking must not use the cancel up.
  const auto cancelled = [] {
    if (MergeMainWindowHost *window = MergeMainWindow()) window->pollCancel();
    return MP_KernelRunWasCancelled();
  };

  double passStamp = MP_GetTimeStamp();
  // Pass 0 is the preview and pass 1 the full size. Only the last pass reports progress, so the
  // bar runs from 0 to 1 once and not once per pass.
  for (int pass = 0; pass < passes; ++pass) {
    if (cancelled()) return abandon();
    const bool preview = pass == 0;
    CGlobalOptions::instance()->previewMode = preview;
    const bool post = pass == passes - 1;
    if (post) ProgressPost(kStep, text("Berechne HDR-Bild"), 0, 0.0f);
    if (log)
      std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %llu\n", MP_GetElapsedMs(passStamp),
                  static_cast<unsigned long long>(MP_UI_GetScratchBufferSize()));
    passStamp = MP_GetTimeStamp();

    const int width = preview ? WidthPrev : Width;
    const int height = preview ? HeightPrev : Height;
    if (width <= 0 || height <= 0) continue;

    // Sum buffers; without memory for all of them the pass runs one variant.
    int f = sumCount;
    sums.clear();
    // One full copy of the result per variant: four variants of 24 megapixels need 576 MB. If one
    // allocation fails, those already made are freed and f drops to 1, which also turns off the
    // variant shifts and the averaging below.
    if (f > 1) {
      for (int e = 0; e < f; ++e) {
        auto *buffer = static_cast<unsigned short *>(allocBuffer(width, height));
        if (!buffer) {
          for (unsigned short *b : sums) std::free(b);
          sums.clear();
          f = 1;
          break;
        }
        sums.push_back(buffer);
      }
    }

    // Synthetic exposures made for the other pass size are exposed anew from the master. This must
    // happen before the context is filled, because the context copies the buffer pointers.
    for (CExposure *e : Exposures)
      if (e->Synthetic && e->SyntheticPreview != preview && MasterExposure && e != MasterExposure)
        e->ReExpose(MasterExposure, e->ExposureValue);

    // The fusion context: the active exposures whose buffers fit the pass.
    SFusionContext context;
    std::memset(&context, 0, sizeof(context));
    context.width = width;
    context.height = height;
    QList<CExposure *> active;
    for (CExposure *e : Exposures) {
      // Exposures beyond the engine's limit are left out, in list order.
      if (!e->Active || active.size() >= MP_FUSION_MAX_IMAGES) continue;
      const bool fits = preview ? (e->WidthPrev == width && e->HeightPrev == height && e->ImagePrev &&
                                   e->WeightMapPrev)
                                : (e->Width == width && e->Height == height && e->Image && e->WeightMap);
      if (!fits) continue;
      // The index counts only accepted exposures, so the context arrays have no gaps and share
      // their indices with the active list. The reference index found in that list can therefore
      // be used on context.images.
      const int j = static_cast<int>(active.size());
      context.images[j] = preview ? e->ImagePrev : e->Image;
      context.weightMaps[j] = preview ? e->WeightMapPrev : e->WeightMap;
      context.manualWeightMaps[j] = preview ? e->ManualWeightMapPrev : e->ManualWeightMap;
      context.synthetic[j] = e->Synthetic ? 1 : 0;
      context.globalWeights[j] = e->GlobalWeight;
      context.avgLuminances[j] = e->AvgLuminance;
      active.append(e);
    }
    const int n = static_cast<int>(active.size());
    if (n == 0) {
      // No exposure has buffers for this pass: its result stays as it is.
      for (unsigned short *b : sums) std::free(b);
      sums.clear();
      continue;
    }
    const int reference = MergeReferenceIndex(active);
    if (reference >= 0) context.reference = context.images[reference];

    // The result buffer of the pass: whichever the pass needs and lacks is
    // made now (after a dropped full image or a failed resize too). Without
    // memory the previous result stays and the merge reports it.
    unsigned short *&result = preview ? ImagePrev : Image;
    // result is a reference to the series' own pointer, so a buffer made here belongs to the
    // series and stays after the merge.
    if (!result) {
      result = static_cast<unsigned short *>(allocBuffer(width, height));
      if (!result) {
        for (unsigned short *b : sums) std::free(b);
        sums.clear();
        const QString title = QCoreApplication::translate("IExposure", "Kritischer Fehler");
        const QString message =
            QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
        ProgressText(kStep, message, 2);
        if (MergeMainWindowHost *window = MergeMainWindow()) window->showCriticalMessage(title, message);
        return false;
      }
      std::memset(result, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
      IExposure::EnsureDisplayBuffer(Width, Height);
    }
    context.result = result;
    context.scale = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
    context.contrast = settings.Compression;

    const std::vector<SRowBand> bands = MergeBands(height);
    const float ff = static_cast<float>(f);
    for (int e = 0; e < f; ++e) {
      const float base = static_cast<float>(e) / ff;
      applyLuminanceWeights(*this, settings, pinned);
      float rows[5];
      // The rows are read afresh for every variant; otherwise the shifts of one variant would add
      // to those of the one before.
      for (int k = 0; k < 5; ++k) rows[k] = MergeParameters[k][0];
      if (f > 1 && e < static_cast<int>(sums.size())) MergeSumVariantRows(rows, e, f);
      const float v = MergeKernelValue(MergeKernel);
      // Applied after the variant's shift, so a first variant with row 4 at 1 stays at 1 whatever
      // the kernel's value is.
      rows[4] = v + (1.0f - v) * rows[4];

      auto record = std::make_unique<MP_Params>();
      std::memset(record.get(), 0, sizeof(MP_Params));
      record->loopstep = MP_UI_GetLoopstep();
      MP_UI_GetLuminanceWeights(&record->lumr, &record->lumg, &record->lumb);
      record->previewscalingfactor = context.scale;
      record->kernel_exponent = MP_UI_GetKernelExponent();
      for (int k = 0; k < 5; ++k) record->p[k][0] = rows[k];
      if (log)
        std::printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width, height,
                    static_cast<double>(width) * height / 1000000.0, static_cast<double>(context.scale));

      // Weight maps.
      float progress = base + 0.01f;
      if (post) ProgressPost(kStep, text("Erzeuge Gewichtungsmaps"), 0, progress);
      if (!detailKernel) {
        const float master = MasterExposure ? MasterExposure->AvgLuminance : 1.0f;
        // A single exposure has nothing to be weighed against, so the average kernel replaces the
        // chosen one.
        const char *name = n <= 1 ? kAverageKernel : kernelName.constData();
        for (int j = 0; j < n; ++j) {
          // A global weight of 0 to 1 becomes 0.25 to 1, so a weight of 0 does not pass 0 to the
          // kernel. This overwrites the denoise strength copied into row 2 of the record, which is
          // why the denoise stage takes its strength from rows[2].
          record->p[2][0] = 0.75f * context.globalWeights[j] + 0.25f;
          // The ratio of the master's average to this exposure's average drawn halfway to 1. A
          // master of 0.5 and an exposure of 0.25 give 0.5 / 0.625 = 0.8. The lower bound is 0.1,
          // and without a master exposure 1 stands in for its average.
          record->p[5][0] = std::max(0.1f, master / ((context.avgLuminances[j] + 1.0f) * 0.5f));
          const int code = runKernel(name, width, height, context.images[j], context.weightMaps[j], 6, 2,
                                     record.get(), kStep, progress, 0.5f / static_cast<float>(n));
          if (cancelled()) return abandon();
          if (!ran(code)) return failed();
          progress += (0.5f - s) / (ff * static_cast<float>(n));
          if (post) ProgressValue(kStep, progress);
        }
      } else {
        const double stamp = MP_GetTimeStamp();
        // Sliders from 0 to 1 become 2 to 16 classes and a second integer of 0 to 9: at 0.5 they
        // give 9 and 4. Methods that work by strength receive the unscaled slider in place of the
        // class count.
        const int a = static_cast<int>(14.0f * record->p[1][0] + 2.0f);
        const int b = static_cast<int>(9.0f * record->p[0][0]);
        const float g = std::pow(record->p[3][0], 0.62f);
        const float scale = preview ? 0.0f : 0.5f;
        int code = MP_SUCCESS;
        for (const SDetailMethod &method : kDetailMethods) {
          if (MergeKernel != QLatin1String(method.name)) continue;
          if (method.byClasses)
            code = method.byClasses(&context, a, b, n, g, kStep, progress, scale);
          else
            code = method.byStrength(&context, record->p[1][0], b, n, g, kStep, progress, scale);
        }
        if (!cancelled() && !ran(code)) return failed();
        if (log) std::printf("%11.4f ms %s\n", MP_GetElapsedMs(stamp), kernelName.constData());
      }
      if (cancelled()) return abandon();

      // Normalisation.
      if (post) ProgressPost(kStep, text("Normalisiere Gewichtungsmaps"), 0, (0.51f - s) / ff + base);
      // Set both ways for every variant, so a mode left by an earlier merge with another kernel
      // cannot carry over into the normalisation.
      MP_UI_SetFocusStackMode(focusKernel ? 1 : 0);
      MP_StartTimer();
      MP_ClearBuffer();
      runBands(bands, 0, bands.size(), eAT_FUSION_WEIGHTS_BAND, &context, settings.DepthMapInvert ? 1 : 0);
      if (log) std::printf("%11.4f ms normalize weightmaps\n", MP_StopTimer());
      if (cancelled()) return abandon();

      // Smoothing.
      if (post) ProgressPost(kStep, text("Glätte Gewichtungsmaps"), 0, (0.55f - s) / ff + base);
      MP_StartTimer();
      // The record still holds the weight-map parameters. The blur reads rows 0 and 1 with another
      // meaning: radius and number of passes.
      clearRows(*record);
      // The focus stack is tested first, so a kernel that counts as both gets the focus-stack
      // radius.
      const int kind = focusKernel ? eMERGE_FOCUS_STACK : detailKernel ? eMERGE_DETAIL : eMERGE_KERNEL;
      record->p[0][0] =
          MergeSmoothingRadius(width, height, rows[4], curveSmoothing, MP_UI_GetHDRWeightFloor(), kind);
      record->p[1][0] = MergeSmoothingPasses(MP_UI_GetHDRBlurMode(), record->p[0][0]);
      MP_ClearBuffer();
      // In panorama mode every weight map is one task and all are blurred in place at once,
      // sharing the record, which must stay unchanged until RunAll returns. Otherwise the maps are
      // blurred one after another.
      if (MP_UI_GetPanoramaMode() == 1) {
        CAlignmentThreadGroup group(n);
        for (int j = 0; j < n; ++j) {
          CAlignmentThread *t = group.AddTask(eAT_BLUR_PLANE);
          t->m_pSource = t->m_pTarget = context.weightMaps[j];
          t->m_iWidth = width;
          t->m_iHeight = height;
          t->m_pParams = record.get();
        }
        group.RunAll();
      } else {
        for (int j = 0; j < n; ++j)
          if (!ran(MP_MT_BlurUnsignedShortBufferPingPong(static_cast<int>(record->p[0][0]),
                                                         static_cast<int>(record->p[1][0]), width, height,
                                                         context.weightMaps[j], context.weightMaps[j], 2, 2)) &&
              !cancelled())
            return failed();
      }
      if (log) std::printf("%11.4f ms HDR Glättung\n", MP_StopTimer());
      if (cancelled()) return abandon();

      // Fusion.
      if (post) ProgressPost(kStep, text("Fusioniere Belichtungsreihe"), 0, (0.7f - s) / ff + base);
      MP_StartTimer();
      MP_ClearBuffer();
      // Both resets have to come before the first stripe: the post-pass flag is read again after
      // the last stripe to decide on the luminance correction, and a value from the previous
      // variant or pass would be taken for this one's.
      MP_UI_SetFusionPostPass(0);
      MP_FusionResetLuminanceBounds();
      // A cancel is looked for after each stripe, so the 8 stripes used with curve smoothing also
      // give more points at which the fusion can stop.
      const int stripes = curveSmoothing >= 1.0f ? 8 : 2;
      const std::vector<SRowBand> fusionBands = MergeFusionBands(height, stripes);
      for (int l = 0; l < stripes; ++l) {
        runBands(fusionBands, static_cast<size_t>(l) * 64, 64, eAT_FUSE_BAND, &context, 0);
        if (cancelled()) return abandon();
        if (post)
          ProgressValue(kStep, (0.7f - s) / ff + base +
                                   static_cast<float>(l) * (s + 0.15f) / (ff * static_cast<float>(stripes)));
      }
      float lowTerm = 1.0f, highTerm = 1.0f;
      // Every variant and pass overwrites the value, so the last one stands. In a fusion sum that
      // is the variant whose rows were not shifted.
      DynamicRange = static_cast<float>(MP_FusionDynamicRange(&context, &lowTerm, &highTerm));
      if (log) std::printf("%11.4f ms HDR fusion\n", MP_StopTimer());
      // Where the manual weights pushed exposures out (a removed moving
      // object's place), the automatic black and white point is measured on
      // the fusion as it would be there without them.
      std::vector<unsigned short> measured;
      if (MP_UI_GetFusionPostPass()) {
        MP_StartTimer();
        // The measuring copy is optional. If there is no memory for it, or the correction returns
        // nonzero, measured is left empty, and the black and white point is measured on the result
        // itself.
        try {
          if (settings.WeighedBW) measured.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
        } catch (const std::bad_alloc &) {
          measured = {};
        }
        if (MP_FusionLuminanceCorrection(&context, width, height, measured.empty() ? nullptr : measured.data()) != 0)
          measured = {};
        if (log) std::printf("%11.4f ms Luminance Correction\n", MP_StopTimer());
      }
      if (cancelled()) return abandon();

      // Denoise.
      if (post) ProgressPost(kStep, text("Entrausche HDR-Bild"), 0, 0.85f / ff + base);
      clearRows(*record);
      record->p[0][0] = rows[2];
      // Strengths below 0.005 skip the denoising altogether, so a slider at rest costs nothing.
      if (rows[2] >= 0.005f) {
        flatCurve(*record);
        record->p[2][0] = 0.0f;
        record->p[2][1] = 100.0f;
        clearRow(*record, 3);
        int code = runKernel("MP_calcPixelDeNoiseMinMax", width, height, result, result, 6, 6, record.get(), -1, 0.0f,
                             0.0f);
        // Two runs in a row, with row 3 zeroed before each so that the second starts from the same
        // parameters as the first. The second is left out only when the first failed.
        clearRow(*record, 3);
        if (ran(code))
          code = runKernel("MP_calcPixelDeNoiseMinMax", width, height, result, result, 6, 6, record.get(), -1, 0.0f,
                           0.0f);
        if (!cancelled() && !ran(code)) return failed();
      }
      if (cancelled()) return abandon();

      // Black and white point.
      if (post) ProgressPost(kStep, text("Automatischer Schwarz/Weißpunkt"), 0, 0.87f / ff + base);
      MP_StartTimer();
      if (settings.WeighedBW) {
        clearRows(*record);
        record->p[1][1] = 100.0f;
        const unsigned short *measuredOn = measured.empty() ? nullptr : measured.data();
        int code = measuredOn ? MP_calcPixelWeighedBWMeasuredOn(width, height, result, result, record.get(), measuredOn)
                           : runKernel("MP_calcPixelWeighedBW", width, height, result, result, 6, 6, record.get(), -1,
                                       0.0f, 0.0f);
        // The half step measures the picture the first one mapped.
        if (measuredOn && ran(code))
          code = MP_calcPixelbwpoint(width, height, measured.data(), measured.data(), 6, 6, record.get());
        // Cleared only now, because the black and white point call above needs the record as the
        // first weighing step left it, to give the measuring copy the same mapping as the picture.
        clearRows(*record);
        record->p[0][0] = 0.05f;
        record->p[1][1] = 100.0f;
        if (ran(code))
          code = measuredOn ? MP_calcPixelHalfWeighedBWMeasuredOn(width, height, result, result, record.get(),
                                                                  measuredOn)
                            : runKernel("MP_calcPixelHalfWeighedBW", width, height, result, result, 6, 6, record.get(),
                                     -1, 0.0f, 0.0f);
        if (!cancelled() && !ran(code)) return failed();
      }
      if (cancelled()) return abandon();

      // Sharpening.
      clearRows(*record);
      if (settings.FusionSharp) {
        // The preview is sharpened three times as strongly as the full size, 0.6 against 0.2, and
        // then gets a second sharpening of its own with a newly filled record.
        record->p[0][0] = preview ? 0.6f : 0.2f;
        record->p[2][0] = record->p[3][0] = record->p[4][0] = 0.5f;
        record->p[5][0] = 0.9f;
        record->p[6][0] = 0.6f;
        record->p[7][1] = 100.0f;
        const double stamp = MP_GetTimeStamp();
        const int deblurred = MP_calcDeblurForHDR(width, height, result, result, 6, 6, record.get());
        if (!cancelled() && !ran(deblurred)) return failed();
        if (log) std::printf("%11.4f ms MP_calcPixelKernelRGBSharpen_SR_maskblend \r\n", MP_GetElapsedMs(stamp));
        if (preview) {
          clearRows(*record);
          record->p[0][0] = 0.4f;
          flatCurve(*record);
          record->p[2][1] = 100.0f;
          if (!ran(runKernel("MP_calcPixelSharpen", width, height, result, result, 6, 6, record.get(), -1, 0.0f, 0.0f)) &&
              !cancelled())
            return failed();
        }
      }
      if (cancelled()) return abandon();

      // Measured from the start of the pass, so with several variants each later figure includes
      // the earlier ones.
      const double ms = MP_GetElapsedMs(passStamp);
      if (log)
        std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %llu (%5.2f Megapixel/s)\n", ms,
                    static_cast<unsigned long long>(MP_UI_GetScratchBufferSize()),
                    ms > 0.0 ? static_cast<double>(width) * height / ms / 1000.0 : 0.0);

      // Luminance map.
      if (MP_UI_GetShowHeatmap()) {
        MP_StartTimer();
        if (post) ProgressPost(kStep, text("Erzeuge Luminanz-Karte"), 0, 0.94f / ff + base);
        runBands(bands, 0, bands.size(), eAT_LUMINANCE_MAP_BAND, &context, 0);
        if (log) std::printf("%11.4f ms Luminance Map\n", MP_StopTimer());
      }
      if (cancelled()) return abandon();

      if (f > 1 && e < static_cast<int>(sums.size())) {
        MP_StartTimer();
        // Every variant is fused into the same result buffer, so it is copied out here before the
        // next one overwrites it.
        std::memcpy(sums[e], result, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
        if (log) std::printf("%11.4f ms Copy Fusion Sum\n", MP_StopTimer());
      }
    }

    if (f > 1) {
      if (post) ProgressValue(kStep, 0.95f);
      // The engine's three settings go back to their values from before the passes ahead of the
      // averaging.
      MP_UI_SetKernelExponent(savedKernelExponent);
      MP_UI_SetUnitKernelMultiplier(savedUnitMultiplier);
      MP_UI_SetHDRBlurMode(savedBlurMode);
      MP_StartTimer();
      // The average of the copies replaces the last variant in the result. A cancel found just
      // after this still brings back the old picture, since the snapshot was taken before the
      // first pass.
      MP_FusionSum(sums.data(), result, width, height, f);
      if (log) std::printf("%11.4f ms Fusion Sum\n", MP_StopTimer());
    }
    for (unsigned short *b : sums) std::free(b);
    sums.clear();
    if (cancelled()) return abandon();
    if (post) ProgressPost(kStep, text("HDR-Berechnung abgeschlossen"), 0, 1.0f);
  }

  // mainWindow is null for a series that is not the main one, so a batch merge never refreshes the
  // compare dock.
  if (!settings.PostProcessingDockVisible)
    if (MergeMainWindowHost *window = mainWindow) window->refreshCompareDock();
  return true;
}
