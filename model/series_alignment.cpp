// Alignment of a series to its master exposure: the temporary brightness
// normalisation of the master and of nearly black or white exposures, the
// passes of rotation, shift, zoom, detail and micro-detail stages run as
// alignment tasks, the exclusion of exposures that cannot be aligned, the
// crop of the borders the transforms leave empty, the restoration of the
// normalised images and the rebuild of every preview.
//
// Everything is reported under progress step 6 and in the console log, which
// is switched on for the run. A cancel puts the series back as it was before
// the run (AlignmentSnapshot) and the alignment reports false.

#include "model/series_alignment.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtCore/QVector>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "services/progress.h"
#include "engine/align/align_settings.h"
#include "engine/align/global_align.h"
#include "engine/align/master_cache.h"
#include "engine/align/threshold_bitmap.h"
#include "engine/core/params.h"
#include "engine/core/platform.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/measure/luminance_stats.h"
#include "engine/opencl/opencl_manager.h"
#include "model/alignment_thread.h"
#include "model/cancel_snapshot.h"
#include "model/data_file.h"
#include "model/exposure_pixmaps.h"
#include "model/exposure_series.h"
#include "model/loading_options.h"

namespace {

constexpr int kAlignStep = 6;
constexpr int kMinimumCropSide = 500;
constexpr int kMaximumCropIterations = 1000;
constexpr int kMaximumWorkBuffers = 64;
// Average luminance at or beyond which an exposure is too dark or too bright
// for its threshold bitmap and is brightened or darkened for the run.
constexpr float kDarkLimit = 0.02f;
constexpr float kBrightLimit = 0.98f;
// Share of the progress of the stages; the rest belongs to the crop.
constexpr float kStageShareWithShift = 0.85f;
constexpr float kStageShareWithoutShift = 0.95f;
constexpr float kCropShare = 0.1f;

std::atomic<AlignBufferAllocator> s_Allocator{nullptr};
std::atomic<AlignStageObserver> s_Observer{nullptr};

void *allocateBuffer(EAlignBuffer kind, std::uint64_t bytes) {
  if (bytes == 0 || bytes > static_cast<std::uint64_t>(SIZE_MAX)) return nullptr;
  if (AlignBufferAllocator allocator = s_Allocator.load()) return allocator(kind, static_cast<std::size_t>(bytes));
  return std::malloc(static_cast<std::size_t>(bytes));
}

QString seriesText(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

// Lines of the console log; Align switches the log on for its run.
template <typename... Args>
void logLine(const char *format, Args... args) {
  if (!MP_UI_GetLogOutput()) return;
  std::printf(format, args...);
  std::printf("\n");
}

void logText(const char *text) {
  if (MP_UI_GetLogOutput()) std::printf("%s\n", text);
}

const char *const kUnderscores = "_____________________________________________________________";

// The console-log switch on for the run and back to its earlier value on
// every way out.
class LogSwitchOn {
 public:
  LogSwitchOn() : m_saved(MP_UI_GetLogOutput()) { MP_UI_SetLogOutput(1); }
  ~LogSwitchOn() { MP_UI_SetLogOutput(m_saved); }
  LogSwitchOn(const LogSwitchOn &) = delete;
  LogSwitchOn &operator=(const LogSwitchOn &) = delete;

 private:
  int m_saved;
};

struct FreeDeleter {
  void operator()(void *p) const { std::free(p); }
};

// What an alignment changes, kept aside so that a cancelled run puts the
// series back: every exposure's pixels, painted weights and previews with
// their sizes, and the series' sizes and result images. A crop moves an
// exposure's pixels to the start of the same buffer and may give it larger
// previews; the series' crop replaces its result buffers. So a buffer that
// is no longer the one recorded (and every result buffer after a crop) is
// allocated again at the recorded size before the copy goes back.
//
// A buffer whose bytes are all alike (the painted weights of an exposure
// nobody painted on) is kept as that byte, not copied; every other buffer is
// kept compressed (zlib, fastest level) in bands of kPackBand bytes, packed
// on the engine's threads: a cancel is rare, and the copy of a series of
// photographs takes a fraction of the pixels' memory while the alignment
// needs its own.
class AlignmentSnapshot {
 public:
  AlignmentSnapshot() = default;
  AlignmentSnapshot(const AlignmentSnapshot &) = delete;
  AlignmentSnapshot &operator=(const AlignmentSnapshot &) = delete;

  // False when there was no memory for the copies; the snapshot then holds
  // nothing and restore does nothing.
  bool take(CExposureSeries &series) {
    m_sizes.push_back({&series.Width, &series.Height, &series.WidthPrev, &series.HeightPrev,
                       {series.Width, series.Height, series.WidthPrev, series.HeightPrev}});
    const size_t full = pixels(series.Width, series.Height), prev = pixels(series.WidthPrev, series.HeightPrev);
    bool ok = addPlane(reinterpret_cast<void **>(&series.Image), full * 6, true) &&
              addPlane(reinterpret_cast<void **>(&series.ImagePrev), prev * 6, true);
    for (CExposure *e : series.Exposures) {
      if (!ok) break;
      m_sizes.push_back({&e->Width, &e->Height, &e->WidthPrev, &e->HeightPrev,
                         {e->Width, e->Height, e->WidthPrev, e->HeightPrev}});
      const size_t ef = pixels(e->Width, e->Height), ep = pixels(e->WidthPrev, e->HeightPrev);
      ok = addPlane(reinterpret_cast<void **>(&e->Image), ef * 6, false) &&
           addPlane(reinterpret_cast<void **>(&e->ManualWeightMap), ef * 2, false) &&
           addPlane(reinterpret_cast<void **>(&e->ImagePrev), ep * 6, false) &&
           addPlane(reinterpret_cast<void **>(&e->WeightMapPrev), ep * 2, false) &&
           addPlane(reinterpret_cast<void **>(&e->ManualWeightMapPrev), ep * 2, false);
    }
    if (ok) ok = packPlanes();
    if (!ok) {
      m_planes.clear();
      m_sizes.clear();
      return false;
    }
    return true;
  }

  // cropped: the series' crop ran, so its result buffers were replaced.
  void restore(bool cropped) {
    for (const Sizes &s : m_sizes) {
      *s.width = s.values[0];
      *s.height = s.values[1];
      *s.widthPrev = s.values[2];
      *s.heightPrev = s.values[3];
    }
    for (Plane &plane : m_planes) {
      if (plane.original == nullptr || (plane.bands.empty() && !plane.uniform)) continue;
      if (*plane.slot != plane.original || (plane.replacedByCrop && cropped)) {
        void *fresh = std::malloc(plane.bytes);
        if (fresh == nullptr) continue;  // the run's buffer stays; nothing better is at hand
        std::free(*plane.slot);
        *plane.slot = fresh;
      }
      if (plane.uniform) {
        std::memset(*plane.slot, plane.fill, plane.bytes);
        continue;
      }
      auto *out = static_cast<unsigned char *>(*plane.slot);
      for (const PackedBand &band : plane.bands)
        InflateExactly(band.data.get(), band.packedBytes, out + band.offset, band.length);
    }
    if (cropped && !m_sizes.empty()) {
      QMutexLocker lock(&DisplayScratchMutex());
      IExposure::ReleaseDisplayBuffer();
      IExposure::EnsureDisplayBuffer(m_sizes.front().values[0], m_sizes.front().values[1]);
    }
  }

 private:
  // One band of a plane, compressed.
  struct PackedBand {
    size_t offset = 0, length = 0;  // the plane's bytes it holds
    std::unique_ptr<unsigned char, FreeDeleter> data;
    size_t packedBytes = 0;
  };
  struct Plane {
    void **slot;
    void *original;
    size_t bytes;
    bool replacedByCrop;
    std::vector<PackedBand> bands;  // filled by packPlanes
    bool uniform = false;           // every byte is `fill`: nothing kept
    unsigned char fill = 0;
  };
  struct Sizes {
    int *width, *height, *widthPrev, *heightPrev;
    int values[4];
  };
  static size_t pixels(int w, int h) { return static_cast<size_t>(std::max(0, w)) * std::max(0, h); }
  bool addPlane(void **slot, size_t bytes, bool replacedByCrop) {
    Plane plane{slot, *slot, bytes, replacedByCrop, {}};
    if (plane.original != nullptr && bytes > 0) {
      const auto *b = static_cast<const unsigned char *>(plane.original);
      // Weights nobody painted are zeros, mostly never written: the zero
      // test reads only the pages that were.
      if (b[0] == 0 && Platform::AllZero(b, bytes)) {
        plane.uniform = true;
        plane.fill = 0;
      } else if (bytes == 1 || std::memcmp(b, b + 1, bytes - 1) == 0) {
        plane.uniform = true;
        plane.fill = b[0];
      } else {
        for (size_t offset = 0; offset < bytes; offset += kPackBand) {
          PackedBand band;
          band.offset = offset;
          band.length = std::min(kPackBand, bytes - offset);
          plane.bands.push_back(std::move(band));
        }
      }
    }
    m_planes.push_back(std::move(plane));
    return true;
  }

  static constexpr size_t kPackBand = size_t(4) << 20;
  struct PackJob {
    const unsigned char *source;
    PackedBand *band;
    std::atomic<int> state{0};  // 0 not run, 1 packed, -1 no memory
  };
  static void packBand(TaskFuncParams p) {
    PackJob &job = static_cast<PackJob *>(p.context)[p.jobIndex];
    PackedBand &band = *job.band;
    uLongf packed = compressBound(static_cast<uLong>(band.length));
    std::unique_ptr<unsigned char, FreeDeleter> scratch(static_cast<unsigned char *>(std::malloc(packed)));
    int state = -1;
    if (scratch && compress2(scratch.get(), &packed, job.source + band.offset, static_cast<uLong>(band.length),
                             Z_BEST_SPEED) == Z_OK) {
      band.data.reset(static_cast<unsigned char *>(std::malloc(packed)));
      if (band.data) {
        std::memcpy(band.data.get(), scratch.get(), packed);
        band.packedBytes = packed;
        state = 1;
      }
    }
    job.state.store(state, std::memory_order_release);
  }

  // Packs every band of every plane, all at once on the engine's threads; a
  // band that did not run (a cancel stops new tasks) is packed here. False
  // when a band found no memory.
  bool packPlanes() {
    size_t count = 0;
    for (const Plane &plane : m_planes) count += plane.bands.size();
    if (count == 0) return true;
    if (count > static_cast<size_t>(std::numeric_limits<std::int32_t>::max())) return false;
    std::unique_ptr<PackJob[]> jobs(new (std::nothrow) PackJob[count]);
    if (!jobs) return false;
    size_t k = 0;
    for (Plane &plane : m_planes)
      for (PackedBand &band : plane.bands) {
        jobs[k].source = static_cast<const unsigned char *>(plane.original);
        jobs[k].band = &band;
        ++k;
      }
    TaskFuncParams p{};
    p.context = jobs.get();
    p.jobCount = static_cast<std::int32_t>(count);
    for (size_t j = 0; j < count; ++j) {
      p.jobIndex = static_cast<std::int32_t>(j);
      RunTask(packBand, p);
    }
    WaitForTasks();
    bool ok = true;
    for (size_t j = 0; j < count; ++j) {
      if (jobs[j].state.load(std::memory_order_acquire) == 0) {
        p.jobIndex = static_cast<std::int32_t>(j);
        packBand(p);
      }
      ok = ok && jobs[j].state.load(std::memory_order_acquire) == 1;
    }
    return ok;
  }
  std::vector<Plane> m_planes;
  std::vector<Sizes> m_sizes;
};

enum EStage { eROTATE, eSHIFT, eZOOM, eDETAIL, eMIKRO, eSTAGE_COUNT };

struct StageInfo {
  int task;
  const char *progressText;
  const char *timeName;
};

// In the order in which the stages run.
constexpr StageInfo kStages[eSTAGE_COUNT] = {
    {eAT_ALIGN_ROTATE, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"), "AlignRotate"},
    {eAT_ALIGN_SCROLL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"), "AlignScroll"},
    {eAT_ALIGN_ZOOM, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"), "AlignZoom"},
    {eAT_ALIGN_DETAIL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"), "AlignDetail"},
    {eAT_ALIGN_MIKRO, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"), "AlignMikro"},
};

// The state of one run.
class AlignmentRun {
 public:
  AlignmentRun(CExposureSeries &series, CExposure *only, float radius, float quality, int interpolation)
      : m_series(series), m_only(only), m_radius(radius), m_quality(quality), m_interpolation(interpolation) {
    const int n = std::max<int>(CExposureSeries::kMaxExposures, static_cast<int>(series.Exposures.size()));
    m_reExposure.fill(-1.0f, n);
    m_excluded.fill(false, n);
    m_success.fill(false, n);
    m_params.reset(new MP_Params);
    std::memset(m_params.get(), 0, sizeof(MP_Params));
  }

  bool Eligible(const CExposure *e) const { return (!m_only || e == m_only) && !e->Synthetic && !e->Master; }

  // The Image of the last exposure marked as master.
  unsigned short *MasterImage() const {
    unsigned short *image = nullptr;
    for (const CExposure *e : m_series.Exposures)
      if (e->Master) image = e->Image;
    return image;
  }

  // One re-exposure of a whole RGB48 image at the series' current size.
  void ReExpose(unsigned short *source, unsigned short *destination, float from, float to) {
    if (!source || !destination || m_series.Width <= 0 || m_series.Height <= 0) return;
    m_params->p[0][0] = from;
    m_params->p[1][0] = to;
    OpenCLManager::instance()->executeKernel("MP_calcPixelReExposePicture", static_cast<unsigned>(m_series.Width),
                                             static_cast<unsigned>(m_series.Height), source, destination, 6, 6,
                                             m_params.get(), -1, 0.0f, 0.0f, true, true);
  }

  // False when the run was cancelled; the caller then puts the series back.
  bool Run(int firstDetailPass, const bool enabled[eSTAGE_COUNT], bool crop, bool iterative);

  // Runs one stage over every eligible exposure not yet excluded; returns
  // the stage's average improvement.
  float runStage(EStage stage, int pass);
  void report(const CAlignmentThread &t, EStage stage, double *sum);
  void cropToValidArea();
  void restoreAndRebuild(bool extremesConsidered);
  bool cancelled() {
    if (MP_KernelRunWasCancelled()) m_cancelled = true;
    return m_cancelled;
  }

  CExposureSeries &m_series;
  CExposure *m_only;
  float m_radius;
  float m_quality;
  int m_interpolation;

  std::unique_ptr<MP_Params> m_params;
  QVector<float> m_reExposure;
  QVector<bool> m_excluded;
  QVector<bool> m_success;
  bool m_exhausted[eSTAGE_COUNT] = {};
  unsigned short *m_master = nullptr;
  std::unique_ptr<unsigned char, FreeDeleter> m_bitmap;
  QVector<unsigned char *> m_workBuffers;
  int m_eligibleCount = 0;
  int m_suggestedThreads = 1;
  int m_maxPasses = 1;
  float m_stageShare = 0.0f;
  float m_progress = 0.0f;
  int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
  float m_masterLuminance = 0.5f;
  double m_runStamp = 0.0;
  bool m_cancelled = false;
  bool m_cropped = false;
};

float AlignmentRun::runStage(EStage stage, int pass) {
  const StageInfo &info = kStages[stage];
  const double stamp = MP_GetTimeStamp();
  CAlignmentThreadGroup group(m_suggestedThreads);
  ProgressText(kAlignStep, seriesText(info.progressText), 0);

  const int width = m_series.Width, height = m_series.Height;
  int k = 0;
  for (int i = 0; i < m_series.Exposures.size(); ++i) {
    CExposure *e = m_series.Exposures[i];
    if (!Eligible(e) || m_excluded[i]) continue;
    CAlignmentThread *t = group.AddTask(info.task);
    t->m_pExposure = e;
    t->m_pSource = m_master;
    t->m_pTarget = e->Image;
    t->m_iWidth = width;
    t->m_iHeight = height;
    t->m_pReferenceBitmap = m_bitmap.get();
    t->m_iIndex = i;
    t->m_iPoolGroup = i;
    t->m_iInterpolation = m_interpolation;
    t->m_iPass = pass;
    t->m_pBuffer = m_workBuffers.isEmpty() ? nullptr : m_workBuffers[k % m_workBuffers.size()];
    ++k;
    if (stage != eMIKRO) {
      t->m_fQuality = m_quality;
      t->m_fRadius = m_radius;
    }
    if (stage == eROTATE || stage == eZOOM || stage == eDETAIL) t->m_fDetailFactor = 0.9f;
    if (stage == eDETAIL) t->m_iBlockSize = 64;
  }
  group.RunAll();
  // A cancelled stage leaves its exposures half transformed: the run stops
  // and puts them back.
  if (MP_KernelRunWasCancelled()) {
    m_cancelled = true;
    return 0.0f;
  }

  // A detail stage that finds nothing anywhere is not tried again in this run.
  if (stage == eDETAIL || stage == eMIKRO) m_exhausted[stage] = true;
  double sum = 0.0;
  for (int position = 0; position < group.m_Threads.size(); ++position) {
    const CAlignmentThread *t = group.m_Threads[position];
    if (stage == eROTATE || stage == eSHIFT || stage == eZOOM) {
      // The area that every transformed exposure still covers, whatever the code.
      m_left = std::max(m_left, t->m_iLeft);
      m_top = std::max(m_top, t->m_iTop);
      m_right = std::min(m_right, t->m_iRight);
      m_bottom = std::min(m_bottom, t->m_iBottom);
    }
    report(*t, stage, &sum);
    if (AlignStageObserver observer = s_Observer.load())
      observer({pass, info.timeName, t->m_iIndex, t->m_iResult, t->m_fMatchBefore, t->m_fMatchAfter});
    logLine("%d to Master - from %f to %f - Error:%d", position, t->m_fMatchBefore, t->m_fMatchAfter, t->m_iResult);
  }
  const float average = m_eligibleCount > 0 ? static_cast<float>(sum / m_eligibleCount) : 0.0f;

  m_progress += m_stageShare / static_cast<float>(m_maxPasses);
  ProgressValue(kAlignStep, m_progress);
  logLine("%11.4f ms %s Gesamt", MP_GetElapsedMs(stamp), info.timeName);
  return average;
}

void AlignmentRun::report(const CAlignmentThread &t, EStage stage, double *sum) {
  const bool detailStage = stage == eDETAIL || stage == eMIKRO;
  const int index = t.m_iIndex;
  const bool known = index >= 0 && index < m_excluded.size();
  const char *text = nullptr;
  int type = 0;
  switch (t.m_iResult) {
    case kAlignAligned:
      text = QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet");
      if (known) m_success[index] = true;
      *sum += static_cast<double>(t.m_fMatchAfter) - static_cast<double>(t.m_fMatchBefore);
      m_exhausted[stage] = false;
      break;
    case kAlignNoImprovement:
      text = QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung");
      type = 1;
      break;
    case kAlignNotNeeded:
      text = QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung");
      type = 1;
      if (detailStage && known) m_excluded[index] = true;
      break;
    case kAlignTooLittleInformation:
      text = QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information");
      type = 1;
      if (known) m_excluded[index] = true;
      break;
    case kAlignNullImage:
      text = QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger");
      type = 2;
      break;
    case kAlignOutOfMemory:
      text = QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar");
      type = 2;
      break;
    default:
      return;
  }
  const QString name = t.m_pExposure ? t.m_pExposure->GetFileName() : QString();
  ProgressPost(kAlignStep, name + QLatin1Char(' ') + seriesText(text), type, m_progress);
}

void AlignmentRun::cropToValidArea() {
  const int width = m_series.Width, height = m_series.Height;
  if (m_left <= 0 && m_top <= 0 && m_right >= width && m_bottom >= height) return;
  const double stamp = MP_GetTimeStamp();
  ProgressText(kAlignStep, seriesText("Unnötige Bereiche werden entfernt"), 0);
  logText("Cropping Images");
  logLine("Old size: %d/%d - %d/%d", width, height, m_series.WidthPrev, m_series.HeightPrev);
  logLine("Planned Size: %d,%d - %d,%d", m_left, m_top, m_right, m_bottom);
  const int count = WidenAlignmentCrop(&m_left, &m_top, &m_right, &m_bottom, width, height);
  logLine("Count: %d Cropped Size: %d,%d - %d,%d", count, m_left, m_top, m_right, m_bottom);
  m_cropped = true;
  m_series.Resize(m_left, m_top, m_right, m_bottom, false);
  logLine("New size: %d/%d - %d/%d", m_series.Width, m_series.Height, m_series.WidthPrev, m_series.HeightPrev);
  m_master = MasterImage();
  m_progress += kCropShare / static_cast<float>(m_maxPasses);
  ProgressValue(kAlignStep, m_progress);
  logLine("%11.4f ms Alignment Rescale", MP_GetElapsedMs(stamp));
}

bool AlignmentRun::Run(int firstDetailPass, const bool enabled[eSTAGE_COUNT], bool crop, bool iterative) {
  CExposureSeries &s = m_series;
  const bool anyStage = std::find(enabled, enabled + eSTAGE_COUNT, true) != enabled + eSTAGE_COUNT;
  const bool extremesConsidered = anyStage && m_eligibleCount > 0;

  if (extremesConsidered) {
    const double stamp = MP_GetTimeStamp();
    for (int i = 0; i < s.Exposures.size(); ++i) {
      CExposure *e = s.Exposures[i];
      if (!Eligible(e) || !e->Image) continue;
      const float luminance =
          MP_UI_GetAverageLuminance(static_cast<float>(s.Width), static_cast<float>(s.Height), e->Image);
      if (luminance > kDarkLimit && luminance < kBrightLimit) continue;
      const float value = (1.0f - luminance) * (1.0f - luminance);
      m_reExposure[i] = value;
      logLine("Luminance %f -> temporary exposure value %f", luminance, value);
      ProgressText(kAlignStep, e->GetFileName() + QLatin1Char(' ') + seriesText("wird temporär umbelichtet"), 0);
      ReExpose(e->Image, e->Image, 0.5f, value);
    }
    logLine("%11.4f ms Umbelichtung", MP_GetElapsedMs(stamp));
    if (cancelled()) return false;
  }

  MP_UI_SetAlignIterative(iterative ? 1 : 0);
  const bool iterating = MP_UI_GetAlignIterative() == 1;
  const int minPasses = iterating ? 2 : 1;
  m_maxPasses = iterating ? std::max(minPasses, MP_align_max_passes) : 1;

  m_excluded.fill(false);
  m_suggestedThreads = MP_CalcMaxParallelJobs(s.Width, s.Height, 8);
  logLine("Using up to %d threads at 32BIT", m_suggestedThreads);

  // One work buffer per exposure that can ever be aligned, whichever is
  // chosen now, all of the first size.
  int bufferCount = 0;
  for (const CExposure *e : s.Exposures)
    if (!e->Master && !e->Synthetic) ++bufferCount;
  bufferCount = std::min(bufferCount, kMaximumWorkBuffers);
  const std::uint64_t workBytes =
      static_cast<std::uint64_t>(std::max(0, s.Width)) * static_cast<std::uint64_t>(std::max(0, s.Height)) * 2u;
  for (int i = 0; i < bufferCount; ++i)
    m_workBuffers.append(static_cast<unsigned char *>(allocateBuffer(EAlignBuffer::eWorkBuffer, workBytes)));

  // The smoothing of the master's bitmap needs a scratch bitmap; the first
  // work buffer serves while no task runs.
  std::unique_ptr<unsigned char, FreeDeleter> ownScratch;

  float averages[eSTAGE_COUNT] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  double overall = 0.0;
  int pass = 0;
  const auto lastSum = [&] {
    return averages[eSHIFT] + averages[eROTATE] + averages[eZOOM] + averages[eDETAIL] + averages[eMIKRO];
  };
  while (pass < minPasses || (pass < m_maxPasses && lastSum() > MP_align_pass_min_improvement)) {
    ++pass;
    unsigned char *scratch = nullptr;
    for (unsigned char *b : m_workBuffers)
      if (b && !scratch) scratch = b;
    if (!scratch) {
      if (!ownScratch)
        ownScratch.reset(static_cast<unsigned char *>(allocateBuffer(
            EAlignBuffer::eMasterBitmap, static_cast<std::uint64_t>(s.Width) * static_cast<std::uint64_t>(s.Height))));
      scratch = ownScratch.get();
    }
    MP_CreateMTB(-1, m_master, m_bitmap.get(), s.Width, s.Height, nullptr, nullptr, nullptr);
    if (scratch) MP_BoxBlurBitmap(-1, 2, s.Width, s.Height, m_bitmap.get(), scratch);

    m_success.fill(false);
    m_left = 0;
    m_top = 0;
    m_right = s.Width;
    m_bottom = s.Height;

    {
      // The master stands still through the pass's stages (it is cropped
      // after them): what they derive from it is built once for all of
      // them. At most as many matched bitmaps are kept as exposures are
      // aligned at once, the number the memory allows.
      const MasterCacheScope masterCache(std::min(bufferCount, m_suggestedThreads));
      for (int stage = 0; stage < eSTAGE_COUNT; ++stage) {
        averages[stage] = 0.0f;
        bool runs = enabled[stage];
        if (stage == eDETAIL || stage == eMIKRO) runs = runs && !m_exhausted[stage] && pass >= firstDetailPass;
        if (runs) averages[stage] = runStage(static_cast<EStage>(stage), pass);
        if (cancelled()) break;
      }
    }
    if (m_cancelled) break;

    if (MP_align_skip_on_no_change == 1)
      for (int i = 0; i < m_success.size(); ++i)
        if (!m_success[i]) m_excluded[i] = true;

    if (crop) cropToValidArea();
    if (cancelled()) break;

    logLine("Alignment Pass %d - avg.Improvement S:%8.6f R:%8.6f Z:%8.6f D:%8.6f M:%8.6f", pass,
            averages[eSHIFT], averages[eROTATE], averages[eZOOM], averages[eDETAIL], averages[eMIKRO]);
    overall += lastSum();
  }
  ownScratch.reset();

  logLine("Overall Improvement: %7.5f", overall);
  for (unsigned char *b : m_workBuffers) std::free(b);
  m_workBuffers.clear();
  MP_AlignReleaseCandidatePlane();
  if (m_cancelled) return false;

  restoreAndRebuild(extremesConsidered);
  return !cancelled();
}

void AlignmentRun::restoreAndRebuild(bool extremesConsidered) {
  CExposureSeries &s = m_series;
  if (extremesConsidered) {
    const double stamp = MP_GetTimeStamp();
    for (int i = 0; i < s.Exposures.size(); ++i)
      if (m_reExposure[i] >= 0.0f) ReExpose(s.Exposures[i]->Image, s.Exposures[i]->Image, m_reExposure[i], 0.5f);
    logLine("%11.4f ms Zurückbelichtung", MP_GetElapsedMs(stamp));
  }
  logLine("%11.4f ms Alignment Full", MP_GetElapsedMs(m_runStamp));

  m_master = MasterImage();
  ProgressText(kAlignStep, seriesText("Masterbild wird wieder hergestellt"), 0);
  // The master's luminance was taken before its re-exposure.
  ReExpose(m_master, m_master, 1.0f - m_masterLuminance, 0.5f);

  const double stamp = MP_GetTimeStamp();
  ProgressText(kAlignStep, seriesText("Erstelle Preview Belichtungsreihe"), 0);
  const int suggested = MP_CalcMaxParallelJobs(s.Width, s.Height, 0);
  logLine("Using up to %d threads at 32BIT", suggested);
  {
    CAlignmentThreadGroup group(suggested);
    for (CExposure *e : s.Exposures) {
      // A synthetic exposure is made again from the restored master.
      if (e->Synthetic && e->Image != m_master) ReExpose(m_master, e->Image, 0.5f, e->ExposureValue);
      group.AddTask(eAT_UPDATE_PREVIEW)->m_pExposure = e;
    }
    group.RunAll();
  }
  logLine("%11.4f ms build Preview exposure", MP_GetElapsedMs(stamp));

  m_bitmap.reset();
  ProgressValue(kAlignStep, 1.0f);
}

}  // namespace

void SetAlignBufferAllocator(AlignBufferAllocator allocator) { s_Allocator.store(allocator); }

void SetAlignStageObserver(AlignStageObserver observer) { s_Observer.store(observer); }

int WidenAlignmentCrop(int *left, int *top, int *right, int *bottom, int width, int height) {
  int count = 0;
  while ((*right - *left < kMinimumCropSide || *bottom - *top < kMinimumCropSide) && count < kMaximumCropIterations) {
    if (*right - *left < kMinimumCropSide) {
      --*left;
      ++*right;
    }
    if (*bottom - *top < kMinimumCropSide) {
      --*top;
      ++*bottom;
    }
    *left = std::max(*left, 0);
    *top = std::max(*top, 0);
    *right = std::min(*right, width);
    *bottom = std::min(*bottom, height);
    ++count;
  }
  return count;
}

bool CExposureSeries::Align(int iFirstDetailPass, bool bShift, bool bRotate, bool bZoom, bool bDetail, bool bMikro,
                            float fRadius, float fQuality, bool bCrop, int iInterpolation, bool bIterative,
                            CExposure *pExposure) {
  // One engine run from the first re-exposure to the last preview; a load
  // that aligns already holds the lock.
  const MP_EngineRunLock runLock;
  const double runStamp = MP_GetTimeStamp();
  ProgressBeginStep(kAlignStep, false);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
  MP_UI_SetAlignQuality(CurrentLoadingOptions().AlignmentQuality);

  AlignmentRun run(*this, pExposure, fRadius, fQuality, iInterpolation);
  run.m_runStamp = runStamp;
  const LogSwitchOn logSwitch;
  MP_UI_CalcZoomTable(iInterpolation);

  logText(kUnderscores);
  logLine("Alignment -> Radius: %f Quality: %f", fRadius, fQuality);
  ProgressPost(kAlignStep, seriesText("Berechne Bildausrichtung"), 0, 0.0f);
  run.m_master = run.MasterImage();

  const bool enabled[eSTAGE_COUNT] = {bRotate, bShift, bZoom, bDetail, bMikro};
  const int stageCount = static_cast<int>(std::count(enabled, enabled + eSTAGE_COUNT, true));
  run.m_stageShare = (bShift ? kStageShareWithShift : kStageShareWithoutShift) / static_cast<float>(std::max(1, stageCount));

  MP_ClearBuffer();
  CreateLuminanceRGBFromMaster();
  if (!run.m_master) return false;

  // Taken before the master's re-exposure, the first change of the run.
  AlignmentSnapshot snapshot;
  if (!snapshot.take(*this)) logText("Alignment: no memory to keep the series for a cancel");
  const auto cancelled = [&] {
    snapshot.restore(run.m_cropped);
    run.m_bitmap.reset();
    TakeKernelCancel();
    logText("Alignment cancelled");
    ProgressText(kAlignStep, seriesText("Ausrichtung abgebrochen: die Bilder bleiben unverändert."), 1);
    return false;
  };
  if (MP_KernelRunWasCancelled()) return cancelled();

  ProgressText(kAlignStep, seriesText("Masterbild wird temporär umbelichtet"), 0);
  const float masterLuminance = MP_UI_GetAverageLuminance(static_cast<float>(Width), static_cast<float>(Height),
                                                          run.m_master);
  run.m_masterLuminance = masterLuminance;
  run.ReExpose(run.m_master, run.m_master, 0.5f, 1.0f - masterLuminance);
  if (MP_KernelRunWasCancelled()) return cancelled();

  run.m_bitmap.reset(static_cast<unsigned char *>(allocateBuffer(
      EAlignBuffer::eMasterBitmap, static_cast<std::uint64_t>(std::max(0, Width)) * std::max(0, Height))));
  if (!run.m_bitmap) {
    run.ReExpose(run.m_master, run.m_master, 1.0f - masterLuminance, 0.5f);
    if (MP_KernelRunWasCancelled()) return cancelled();
    return false;
  }

  run.m_eligibleCount = 0;
  for (const CExposure *e : Exposures)
    if (run.Eligible(e)) ++run.m_eligibleCount;
  logLine("%d Pictures found for alignment", run.m_eligibleCount);

  if (!run.Run(iFirstDetailPass, enabled, bCrop, bIterative)) return cancelled();
  return true;
}

