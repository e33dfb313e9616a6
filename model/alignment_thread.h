#pragma once
// Worker threads of the series model: one CAlignmentThread runs one numbered
// task (EAlignmentTask) on its own fields; a CAlignmentThreadGroup collects
// the jobs of one step, starts them in waves of at most m_iLimit threads and
// waits for each wave before the next one starts.
//
// Calling order: construct a group; AddTask and fill the task's inputs;
// RunAll; read the outputs by walking m_Threads in order; destroy or Clear.
// Inputs are not changed and outputs not read while RunAll runs.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <cstdint>
#include <vector>

#include "model/data_file.h"

struct FIBITMAP;
struct MP_Params;
class CExposure;

enum EAlignmentTask {
  eAT_ALIGN_SCROLL = 1,
  eAT_ALIGN_DETAIL = 2,
  eAT_ALIGN_MIKRO = 3,
  eAT_CROP = 4,
  eAT_UPDATE_PREVIEW = 5,
  eAT_BLUR_PLANE = 6,
  eAT_FUSE_BAND = 7,
  eAT_FUSION_WEIGHTS_BAND = 8,
  eAT_BLUR_GHOST_PLANE = 9,
  eAT_DEGHOST = 10,
  eAT_MATCH_LUMINANCE_CURVE = 11,
  eAT_FIND_LATITUDE_EXPONENT = 12,
  eAT_SMOOTH_BRUSH = 13,
  eAT_PAINT_BRUSH = 14,
  eAT_UPDATE_WEIGHT_PREVIEW = 15,
  eAT_SAVE_EXPOSURE = 16,
  eAT_LOAD_EXPOSURE = 17,
  eAT_WRITE_DATA_PART = 18,
  eAT_UPDATE_PREVIEW_LOADED = 19,
  eAT_ROTATE_LEFT = 20,
  eAT_ROTATE_RIGHT = 21,
  eAT_MIRROR = 22,
  eAT_FLIP = 23,
  eAT_LUMINANCE_MAP_BAND = 24,
  eAT_ALIGN_ROTATE = 25,
  eAT_ALIGN_ZOOM = 26,
  eAT_FUSION_INDEX_MAP_BAND = 27,
  eAT_CROP_AND_PREVIEW = 28,
  eAT_LOAD_BITMAP = 29,
  eAT_ALIGN_ROTATE_SCROLL_ZOOM = 30,
  eAT_ALIGN_SCROLL_ROTATE_ZOOM = 31,
  eAT_SAVE_DATA_BUFFER = 32,
  eAT_LOAD_DATA_BUFFER = 33,
  eAT_WRITE_JPEG = 34,
  eAT_DIAGNOSTIC = 35,
};

constexpr int kAlignmentTaskCount = 35;

// Alignment result codes.
constexpr int kAlignAligned = 0;
constexpr int kAlignOutOfMemory = -1;
constexpr int kAlignNullImage = -2;
constexpr int kAlignTooLittleInformation = -3;
constexpr int kAlignNotNeeded = -4;
constexpr int kAlignNoImprovement = -5;

class CAlignmentThread;

// Work of another subsystem reached through a task (alignment searches,
// deghost blur and deghost, luminance matching, the diagnostic routine).
// The owning subsystem installs its function for its task id; a task without
// an installed function does nothing, except the alignment searches (tasks
// 1, 2, 3, 25, 26, 30, 31), which then run the alignment engine
// (alignment_engine_tasks.h), and the bitmap load (task 29), which then
// decodes m_sFilePath into m_pBitmap (the caller unloads it), with a RAW
// file's preview luminance in m_fAverageLuminance when m_iFlag is set (-1
// otherwise); an unreadable file gives no bitmap and MP_NOPATH.
using AlignmentTaskHook = void (*)(CAlignmentThread &thread);
void SetAlignmentTaskHook(int task, AlignmentTaskHook hook);
AlignmentTaskHook GetAlignmentTaskHook(int task);

// Observer of thread runs (tests and diagnostics): called on the worker
// thread when a run begins (started = true) and when it ends (false).
using AlignmentRunObserver = void (*)(CAlignmentThread *thread, bool started);
void SetAlignmentRunObserver(AlignmentRunObserver observer);

// The snapshot of task 34 (eAT_WRITE_JPEG): an RGB48 picture (top row first)
// as a 24-bit JPEG of the quality given, written only to a path ending in
// ".jpg" (any letter case). False
// when nothing was written (another ending, an empty picture, no memory, a
// file that could not be written).
inline constexpr int kSnapshotJpegQuality = 90;
bool WriteRGB48AsJpeg(const unsigned short *image, int width, int height, const QString &path, int quality);

class CAlignmentThread : public QThread {
 public:
  CAlignmentThread();
  ~CAlignmentThread() override;

  int m_iTask = 0;
  int m_iResult = 0;
  CExposure *m_pExposure = nullptr;
  unsigned short *m_pSource = nullptr;
  unsigned short *m_pTarget = nullptr;
  unsigned short *m_pPreviewSource = nullptr;
  unsigned short *m_pPreviewTarget = nullptr;
  // 64-bit so that parts of buffers beyond 2 GiB are addressed correctly.
  std::int64_t m_iPartOffset = 0;
  std::int64_t m_iPartLength = 0;
  int m_iWidth = 0;
  int m_iHeight = 0;
  int m_iPreviewWidth = 0;
  int m_iPreviewHeight = 0;
  float m_fQuality = 0.0f;
  float m_fRadius = 0.0f;
  int m_iBlockSize = 0;
  float m_fDetailFactor = 0.0f;
  float m_fMatchBefore = 0.0f;
  float m_fMatchAfter = 1.0f;
  int m_iLeft = 0;
  int m_iTop = 0;
  int m_iRight = 0;
  int m_iBottom = 0;
  unsigned char *m_pReferenceBitmap = nullptr;
  // Deghosting: the master's preview, the exposure's light over it and the
  // curve both are read with (engine/merge/linear_radiance.h).
  const unsigned short *m_pReferenceImage = nullptr;
  float m_fLightRatio = 0.0f;
  int m_iLightEncoding = 1;
  float m_fLightGamma = 2.2f;
  int m_iIndex = -1;
  int m_iPoolGroup = -1;
  MP_Params *m_pParams = nullptr;
  void *m_pFusion = nullptr;
  int m_iFirstRow = 0;
  int m_iEndRow = 0;
  unsigned short *m_pPlane = nullptr;
  unsigned short *m_pPreviewPlane = nullptr;
  float m_fGhostSharpness = 0.5f;
  float m_fGhostGradient = 0.5f;
  float m_fGhostGradientMinimum = 0.0f;
  int m_iGhostGradientFlags = 0;
  float m_fLuminance = 0.5f;
  float m_fTargetLuminance = 0.5f;
  float m_fBrushRadius = 1.0f;
  float m_fBrushX = 0.0f;
  float m_fBrushY = 0.0f;
  // The brush and soften tasks (13, 14) dab these positions (x, y pairs) in
  // order when there are any, else the one position m_fBrushX, m_fBrushY.
  std::vector<float> m_BrushPath;
  QString m_sImagePath;
  QString m_sWeightPath;
  float m_fBrushStrength = 0.0f;
  int m_iFlag = 0;
  unsigned char *m_pBuffer = nullptr;
  int m_iInterpolation = 0;
  int m_iPass = 0;
  float m_fAverageLuminance = 0.0f;
  FIBITMAP *m_pBitmap = nullptr;
  QString m_sFilePath;
  int m_iBytesPerPixel = 0;
  // Task 32 writes with this writer when one is set, else with WriteDataFile.
  TDataFileWriter m_DataFileWriter;
  // Why a data file task failed (file name and reason), empty otherwise.
  QString m_sError;

  // Temporary full-size buffer handed in by a series geometry operation
  // (tasks 20..23); null lets the exposure allocate its own.
  unsigned short *m_pGeometryTemp = nullptr;

  // Performs the task on the calling thread (what run does on the worker).
  void RunTask();
  // The same, seen by the run observer as run is.
  void RunObserved();

 protected:
  void run() override;
};

class CAlignmentThreadGroup {
 public:
  // The suggested count is only informative; the limit is 64 threads per
  // wave with parallel file work on, else 1.
  explicit CAlignmentThreadGroup(int suggestedCount = 0);
  ~CAlignmentThreadGroup();

  CAlignmentThreadGroup(const CAlignmentThreadGroup &) = delete;
  CAlignmentThreadGroup &operator=(const CAlignmentThreadGroup &) = delete;

  CAlignmentThread *AddTask(int task);
  void RunAll();
  void Clear();

  int m_iLimit = 1;
  QList<CAlignmentThread *> m_Threads;

 private:
  // Threads of m_Threads already run (by RunAll, in order).
  qsizetype m_iRunCount = 0;
};
