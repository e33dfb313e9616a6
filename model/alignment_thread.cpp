#include "model/alignment_thread.h"

#include <FreeImage.h>

#include <QtCore/QFile>

#include <atomic>
#include <cstdlib>

#include "engine/align/exposure_match.h"
#include "engine/core/settings.h"
#include "engine/core/thread_start.h"
#include "engine/core/types.h"
#include "engine/merge/fusion.h"
#include "engine/merge/fusion_postpass.h"
#include "engine/merge/hdr_weights.h"
#include "engine/merge/weight_brush.h"
#include "model/alignment_engine_tasks.h"
#include "model/data_file.h"
#include "model/exposure.h"
#include "model/image_io.h"
#include "model/image_loader.h"
#include "model/series_persistence.h"

namespace {

std::atomic<AlignmentTaskHook> s_Hooks[kAlignmentTaskCount + 1];
std::atomic<AlignmentRunObserver> s_Observer{nullptr};

bool validTask(int task) { return task >= 1 && task <= kAlignmentTaskCount; }

// An installed hook takes the task's place; without one the alignment
// searches are done by the alignment engine.
void runHook(CAlignmentThread &thread, int task) {
  if (AlignmentTaskHook hook = s_Hooks[task].load())
    hook(thread);
  else if (IsEngineAlignmentTask(task))
    RunEngineAlignmentTask(thread);
}

// Brush tasks: in paint-panorama mode the brush also paints its copies one
// image width to the left and to the right, so a stroke near an edge wraps.
template <typename Call>
void brushPositions(const CAlignmentThread &t, Call call) {
  const bool panorama = MP_UI_GetPaintPanoramaMode() == 1;
  const auto at = [&](float x, float y) {
    call(x, y);
    if (panorama) {
      call(x - static_cast<float>(t.m_iWidth), y);
      call(x + static_cast<float>(t.m_iWidth), y);
    }
  };
  if (t.m_BrushPath.empty()) {
    at(t.m_fBrushX, t.m_fBrushY);
    return;
  }
  for (size_t i = 0; i + 1 < t.m_BrushPath.size(); i += 2) at(t.m_BrushPath[i], t.m_BrushPath[i + 1]);
}

// Task 29: decodes the file m_sFilePath into m_pBitmap (null when it is no
// image FreeImage can read) without turning it by its EXIF orientation; with
// m_iFlag set, a RAW file's embedded preview luminance goes to
// m_fAverageLuminance (-1 otherwise).
void loadBitmap(CAlignmentThread &t) {
  t.m_pBitmap = nullptr;
  t.m_fAverageLuminance = -1.0f;
  const int format = freeImageReadableFormat(t.m_sFilePath);
  if (format < 0) {
    t.m_iResult = MP_NOPATH;
    return;
  }
  int flags = 0;
  if (format == FIF_JPEG) {
    flags = JPEG_ACCURATE;
  } else if (format == FIF_RAW) {
    flags = RAW_DEFAULT;
    if (t.m_iFlag != 0) t.m_fAverageLuminance = MeasureRawPreviewLuminance(t.m_sFilePath);
  }
  t.m_pBitmap = freeImageLoad(format, t.m_sFilePath, flags, &t.m_sError);
  t.m_iResult = t.m_pBitmap ? MP_SUCCESS : MP_NOPATH;
}

}  // namespace

void SetAlignmentTaskHook(int task, AlignmentTaskHook hook) {
  if (validTask(task)) s_Hooks[task].store(hook);
}

AlignmentTaskHook GetAlignmentTaskHook(int task) { return validTask(task) ? s_Hooks[task].load() : nullptr; }

void SetAlignmentRunObserver(AlignmentRunObserver observer) { s_Observer.store(observer); }

bool WriteRGB48AsJpeg(const unsigned short *image, int width, int height, const QString &path, int quality) {
  if (!path.toLower().endsWith(QStringLiteral(".jpg")) || image == nullptr || width <= 0 || height <= 0) return false;
  FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
  if (bitmap == nullptr) return false;
  for (int y = 0; y < height; ++y) {
    // FreeImage stores the bottom row first.
    BYTE *row = FreeImage_GetScanLine(bitmap, height - 1 - y);
    const unsigned short *src = image + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
    for (int x = 0; x < width; ++x) {
      row[x * 3 + FI_RGBA_RED] = static_cast<BYTE>(src[x * 3] >> 8);
      row[x * 3 + FI_RGBA_GREEN] = static_cast<BYTE>(src[x * 3 + 1] >> 8);
      row[x * 3 + FI_RGBA_BLUE] = static_cast<BYTE>(src[x * 3 + 2] >> 8);
    }
  }
  const bool ok = freeImageSave(FIF_JPEG, bitmap, path, quality);
  FreeImage_Unload(bitmap);
  return ok;
}

// ---------------------------------------------------------------------------

CAlignmentThread::CAlignmentThread() = default;

CAlignmentThread::~CAlignmentThread() = default;

void CAlignmentThread::run() { RunObserved(); }

void CAlignmentThread::RunObserved() {
  AlignmentRunObserver observer = s_Observer.load();
  if (observer) observer(this, true);
  RunTask();
  if (observer) observer(this, false);
}

void CAlignmentThread::RunTask() {
  const int task = m_iTask;
  if (!validTask(task)) return;
  switch (task) {
    case eAT_ALIGN_SCROLL:
    case eAT_ALIGN_ROTATE:
    case eAT_ALIGN_ZOOM:
    case eAT_ALIGN_ROTATE_SCROLL_ZOOM:
    case eAT_ALIGN_SCROLL_ROTATE_ZOOM:
      // The searches start from the whole frame.
      m_iLeft = 0;
      m_iTop = 0;
      m_iRight = m_iWidth;
      m_iBottom = m_iHeight;
      runHook(*this, task);
      break;
    case eAT_CROP:
    case eAT_CROP_AND_PREVIEW:
      if (m_pExposure && !m_pExposure->Crop(m_iLeft, m_iTop, m_iRight, m_iBottom, task == eAT_CROP_AND_PREVIEW))
        m_iResult = kAlignOutOfMemory;
      break;
    case eAT_UPDATE_PREVIEW:
    case eAT_UPDATE_PREVIEW_LOADED:
      if (m_pExposure) m_pExposure->UpdatePreview();
      break;
    case eAT_UPDATE_WEIGHT_PREVIEW:
      // A rectangle given (m_iRight > m_iLeft): only the preview pixels that
      // read it.
      if (m_pExposure && m_iRight > m_iLeft)
        m_pExposure->UpdateWeightPreview(m_iLeft, m_iTop, m_iRight, m_iBottom);
      else if (m_pExposure)
        m_pExposure->UpdateWeightPreview();
      break;
    case eAT_ROTATE_LEFT:
    case eAT_ROTATE_RIGHT:
    case eAT_MIRROR:
    case eAT_FLIP: {
      if (!m_pExposure) break;
      bool ok = false;
      if (task == eAT_ROTATE_LEFT) ok = m_pExposure->RotateLeft(m_pGeometryTemp);
      if (task == eAT_ROTATE_RIGHT) ok = m_pExposure->RotateRight(m_pGeometryTemp);
      if (task == eAT_MIRROR) ok = m_pExposure->MirrorHorizontal(m_pGeometryTemp);
      if (task == eAT_FLIP) ok = m_pExposure->FlipVertical(m_pGeometryTemp);
      if (!ok) m_iResult = kAlignOutOfMemory;
      break;
    }
    case eAT_BLUR_PLANE:
      m_iResult = (m_pSource && m_pTarget && m_pParams)
                      ? MP_calcPixelHDRlinBlurHorVer(m_iWidth, m_iHeight, m_pSource, m_pTarget, 2, 2, m_pParams)
                      : MP_ZEROPOINTER;
      break;
    case eAT_FUSE_BAND:
      if (m_pFusion) MP_FuseExposuresBand(static_cast<SFusionContext *>(m_pFusion), m_iFirstRow, m_iEndRow);
      break;
    case eAT_FUSION_WEIGHTS_BAND:
      if (m_pFusion)
        MP_FusionWeightsBand(static_cast<SFusionContext *>(m_pFusion), m_iFirstRow, m_iEndRow, m_iFlag);
      break;
    case eAT_LUMINANCE_MAP_BAND:
      if (m_pFusion) MP_FusionLuminanceMapBand(static_cast<SFusionContext *>(m_pFusion), m_iFirstRow, m_iEndRow);
      break;
    case eAT_FUSION_INDEX_MAP_BAND:
      if (m_pFusion)
        MP_FusionIndexMapBand(static_cast<SFusionContext *>(m_pFusion), m_iFirstRow, m_iEndRow, m_iFlag);
      break;
    case eAT_MATCH_LUMINANCE_CURVE:
      // Source and target are the same image: the curve is applied in place.
      m_iResult = MP_MatchLuminanceCurve(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight, m_fLuminance,
                                         m_fTargetLuminance, m_pSource, m_pTarget, m_pPreviewSource);
      break;
    case eAT_SMOOTH_BRUSH: {
      // The plane is a signed manual weight map; all dabs of the task share
      // one work memory.
      std::vector<float> positions;
      brushPositions(*this, [&](float x, float y) {
        positions.push_back(x);
        positions.push_back(y);
      });
      MP_SmoothWeightmapStroke(m_iWidth, m_iHeight, positions.data(), static_cast<int>(positions.size() / 2),
                               reinterpret_cast<short *>(m_pPlane), m_fBrushRadius);
      break;
    }
    case eAT_PAINT_BRUSH:
      brushPositions(*this, [&](float x, float y) {
        MP_PaintWeightmapBrush(m_iWidth, m_iHeight, x, y, reinterpret_cast<short *>(m_pPlane), m_fBrushRadius,
                               m_fBrushStrength);
      });
      break;
    case eAT_SAVE_EXPOSURE:
      m_iResult = SaveExposureDataFiles(m_pExposure, m_sImagePath, m_sWeightPath, &m_sError);
      break;
    case eAT_LOAD_EXPOSURE:
      m_iResult = LoadExposureDataFiles(m_pExposure, m_sImagePath, m_sWeightPath, &m_sError);
      break;
    case eAT_WRITE_DATA_PART:
      m_iResult = WriteDataFilePart(m_pBuffer, static_cast<std::uint64_t>(m_iPartOffset),
                                    static_cast<std::uint64_t>(m_iPartLength), m_sFilePath, &m_sError);
      break;
    case eAT_SAVE_DATA_BUFFER:
    case eAT_LOAD_DATA_BUFFER: {
      const std::uint64_t bytes = DataBufferByteCount(m_iWidth, m_iHeight, m_iBytesPerPixel);
      if (task == eAT_SAVE_DATA_BUFFER)
        m_iResult = m_DataFileWriter ? m_DataFileWriter(m_pBuffer, bytes, m_sFilePath)
                                     : WriteDataFile(m_pBuffer, bytes, m_sFilePath, &m_sError);
      else
        m_iResult = ReadDataFile(m_pBuffer, bytes, m_sFilePath, &m_sError);
      break;
    }
    case eAT_LOAD_BITMAP:
      if (GetAlignmentTaskHook(task))
        runHook(*this, task);
      else
        loadBitmap(*this);
      break;
    case eAT_WRITE_JPEG:
      // The main window installs its snapshot writer; without it the same
      // writer runs here.
      if (GetAlignmentTaskHook(task))
        runHook(*this, task);
      else
        WriteRGB48AsJpeg(m_pSource, m_iWidth, m_iHeight, m_sImagePath, kSnapshotJpegQuality);
      break;
    default:
      // Work of other subsystems (deghost planes, latitude exponent,
      // the alignment searches above).
      runHook(*this, task);
      break;
  }
}

// ---------------------------------------------------------------------------

CAlignmentThreadGroup::CAlignmentThreadGroup(int /*suggestedCount*/)
    : m_iLimit(MP_UI_GetParallelFileIO() != 0 ? 64 : 1) {}

CAlignmentThreadGroup::~CAlignmentThreadGroup() { Clear(); }

CAlignmentThread *CAlignmentThreadGroup::AddTask(int task) {
  auto *thread = new CAlignmentThread;
  thread->m_iTask = task;
  m_Threads.append(thread);
  return thread;
}

void CAlignmentThreadGroup::RunAll() {
  const int limit = qMax(1, m_iLimit);
  // Waves of at most `limit` threads. Once a thread cannot be started (no
  // memory for its stack) the tasks left of this run are done here, on the
  // calling thread, without asking the system again: every task of the
  // group runs once whatever the system grants.
  bool startsRefused = false;
  while (m_iRunCount < m_Threads.size()) {
    QList<CAlignmentThread *> wave;
    while (m_iRunCount < m_Threads.size() && wave.size() < limit) {
      CAlignmentThread *t = m_Threads[m_iRunCount++];
      if (!startsRefused && MP_StartQThread(*t)) {
        wave.append(t);
      } else {
        startsRefused = true;
        t->RunObserved();
      }
    }
    for (CAlignmentThread *t : wave) t->wait();
  }
}

void CAlignmentThreadGroup::Clear() {
  for (CAlignmentThread *t : m_Threads) {
    // A thread still running is waited for before it is deleted.
    t->wait();
    delete t;
  }
  m_Threads.clear();
  m_iRunCount = 0;
}
