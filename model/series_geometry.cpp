// Crop, mirror, flip and rotation of a whole series, and the rebuild of the
// previews when the image view asks for another preview size.

#include <QtCore/QMutexLocker>
#include <QtCore/QVector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/alloc.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/primitives/resample.h"
#include "model/alignment_thread.h"
#include "model/exposure_pixmaps.h"
#include "model/exposure_series.h"
#include "engine/align/threshold_bitmap.h"

namespace {

// The budget is the current preview size setting, and the fitted sides are cut to whole pixels,
// not rounded. Resize and RebuildPreviews both size through here, so the same picture and setting
// give the same numbers and can be compared for equality.
void fitToBudget(int width, int height, int *outWidth, int *outHeight) {
  float w = 0.0f, h = 0.0f;
  MP_UI_FitToMegapixels(static_cast<float>(width), static_cast<float>(height), MP_UI_GetPreviewSize(), &w, &h,
                        nullptr);
  *outWidth = static_cast<int>(w);
  *outHeight = static_cast<int>(h);
}

}  // namespace

// Right and bottom are exclusive: on a 1000 pixel wide series, left 100 and right 900 leave a
// width of 800. An empty rectangle is refused before anything changes. Later failures do not undo
// the crop; they show in the return value.
int CExposureSeries::Resize(int iLeft, int iTop, int iRight, int iBottom, bool bUpdatePreview) {
  const double stamp = MP_GetTimeStamp();
  // The upper bound is kept at 0 or above because std::clamp is undefined when its upper limit
  // lies below the lower one.
  iLeft = std::clamp(iLeft, 0, std::max(0, Width));
  iRight = std::clamp(iRight, 0, std::max(0, Width));
  iTop = std::clamp(iTop, 0, std::max(0, Height));
  iBottom = std::clamp(iBottom, 0, std::max(0, Height));
  if (iRight <= iLeft || iBottom <= iTop) return MP_ZEROPOINTER;
  MP_ClearBuffer();

  bool ok = true;
  {
    // The group lives in its own block, so it is gone before the result buffers below are
    // replaced.
    CAlignmentThreadGroup group(MP_CalcMaxParallelJobs(Width, Height, 6));
    for (CExposure *e : Exposures) {
      CAlignmentThread *t = group.AddTask(bUpdatePreview ? eAT_CROP_AND_PREVIEW : eAT_CROP);
      t->m_pExposure = e;
      t->m_iLeft = iLeft;
      t->m_iTop = iTop;
      t->m_iRight = iRight;
      t->m_iBottom = iBottom;
    }
    group.RunAll();
    // One failed task marks the whole crop as failed, but the sizes and buffers below are still
    // brought to the new geometry.
    for (const CAlignmentThread *t : group.m_Threads)
      if (t->m_iResult != 0) ok = false;
  }

  Width = iRight - iLeft;
  Height = iBottom - iTop;
  if (Image) {
    // The old merge result is dropped, not cropped. It is freed before the new one is requested,
    // so the two are not held at once. A series without a result buffer gets none here.
    std::free(Image);
    Image = static_cast<unsigned short *>(MP_AllocPixels(Width, Height, 6));
    if (!Image) ok = false;
  }
  {
    // Replaced in one step: no drawing sees the buffer between the two.
    QMutexLocker lock(&DisplayScratchMutex());
    ReleaseDisplayBuffer();
    if (!EnsureDisplayBuffer(Width, Height)) ok = false;
  }
  fitToBudget(Width, Height, &WidthPrev, &HeightPrev);
  if (ImagePrev) {
    std::free(ImagePrev);
    ImagePrev = static_cast<unsigned short *>(MP_AllocPixels(WidthPrev, HeightPrev, 6));
    if (!ImagePrev) ok = false;
  }
  if (!ok) {
    // The merge expects the result buffers together: without one of them
    // the series holds neither and the next merge allocates them again.
    ReleaseBuffer(Image);
    ReleaseBuffer(ImagePrev);
    ReportOutOfMemory();
  }
  if (MP_UI_GetLogOutput()) std::printf("CExposureSeries::Resize: %.0f ms\n", MP_GetElapsedMs(stamp));
  return ok ? 0 : MP_OUTOFMEMORY;
}

// Shared body of the four geometry operations: it obtains the temporary buffers, runs one task per
// exposure and then adjusts the series size. Only a failed buffer allocation returns an error, and
// at that point no exposure has been touched.
int CExposureSeries::runGeometry(int task, const char *name) {
  const double stamp = MP_GetTimeStamp();
  MP_ClearBuffer();
  const int suggested = MP_CalcMaxParallelJobs(Width + 20, Height + 20, 6);
  if (MP_UI_GetLogOutput()) std::printf("Using up to %d threads at 32BIT\n", suggested);

  CAlignmentThreadGroup group(suggested);
  // One temporary buffer per thread that can run at once, all obtained before
  // any exposure changes: a failure then leaves every exposure as it was
  // instead of a series of mixed geometry.
  int width = 0, height = 0;
  for (const CExposure *e : Exposures) {
    // The largest exposure by pixel count sets the buffer size, so each buffer serves whichever
    // exposure it is handed to. The product is formed in 64 bits because two int sides can
    // overflow.
    if (static_cast<long long>(e->Width) * e->Height > static_cast<long long>(width) * height) {
      width = e->Width;
      height = e->Height;
    }
  }
  // With fewer exposures than allowed threads, one buffer per exposure is enough. An empty series
  // gives 0, and the modulo below is then never reached.
  const int tempCount = std::min<int>(static_cast<int>(Exposures.size()), group.m_iLimit);
  QVector<unsigned short *> temps;
  for (int i = 0; i < tempCount; ++i) {
    unsigned short *temp = CExposure::AllocGeometryTemp(width, height);
    if (!temp) {
      for (unsigned short *t : temps) CExposure::FreeGeometryTemp(t);
      ReportOutOfMemory();
      return MP_OUTOFMEMORY;
    }
    temps.append(temp);
  }
  for (int i = 0; i < Exposures.size(); ++i) {
    CAlignmentThread *t = group.AddTask(task);
    t->m_pExposure = Exposures[i];
    t->m_iIndex = i;
    // Threads of one wave are consecutive, so they never share a buffer.
    t->m_pGeometryTemp = temps[i % tempCount];
  }
  group.RunAll();
  // The tasks still point to the temporary buffers, so they are cleared before the buffers are
  // freed.
  group.Clear();
  for (unsigned short *t : temps) CExposure::FreeGeometryTemp(t);

  // A quarter turn exchanges the sides, for the picture and the preview alike; mirror and flip
  // keep them.
  if (task == eAT_ROTATE_LEFT || task == eAT_ROTATE_RIGHT) {
    std::swap(Width, Height);
    std::swap(WidthPrev, HeightPrev);
  }
  std::printf("%11.4f ms %s\n", MP_GetElapsedMs(stamp), name);
  return 0;
}

int CExposureSeries::Mirror() { return runGeometry(eAT_MIRROR, "Mirror"); }

int CExposureSeries::Flip() { return runGeometry(eAT_FLIP, "Flip"); }

int CExposureSeries::RotateLeft() { return runGeometry(eAT_ROTATE_LEFT, "RotateLeft"); }

int CExposureSeries::RotateRight() { return runGeometry(eAT_ROTATE_RIGHT, "RotateRight"); }

// Gives the preview budget in megapixels for a view. The picture shrinks until both sides are
// under the view less 10 pixels, then both are divided by the mode. For 6000 x 4000 in a 1200 x
// 900 view that is about 1189 x 793, or 0.94; mode 2 gives 594 x 396, or 0.24, raised to the lower
// limit 0.3.
float CExposureSeries::PreviewSizeForView(int width, int height, int viewWidth, int viewHeight, int mode,
                                          int *fittedWidth, int *fittedHeight) {
  float fw = static_cast<float>(width), fh = static_cast<float>(height);
  // Each pass takes 0.1 % off, and at least one pass runs; a small picture is never enlarged. Both
  // view sides must be above 10, or the condition can never become false. RebuildPreviews asks
  // only with sides above 150.
  do {
    fw *= 0.999f;
    fh *= 0.999f;
  } while (static_cast<int>(fw) >= viewWidth - 10 || static_cast<int>(fh) >= viewHeight - 10);
  if (fittedWidth) *fittedWidth = static_cast<int>(fw);
  if (fittedHeight) *fittedHeight = static_cast<int>(fh);
  const float m = static_cast<float>(std::max(1, mode));
  const double pixels =
      static_cast<double>(static_cast<int>(fh / m)) * static_cast<double>(static_cast<int>(fw / m));
  return std::clamp(static_cast<float>(pixels / 1000000.0), 0.3f, 8.3f);
}

// Works out the preview size for the view first and does the costly part only when that size
// differs from the present one. An exposure without pixels ends the call before any setting is
// changed.
void CExposureSeries::RebuildPreviews(int viewWidth, int viewHeight) {
  for (const CExposure *e : Exposures)
    if (!e->Image) return;

  const int oldWidthPrev = WidthPrev, oldHeightPrev = HeightPrev;
  const float savedScaling = MP_UI_GetPreviewScalingFactor();
  const int mode = MP_UI_GetPreviewSizeMode();
  if (mode >= 1 && viewWidth > 150 && viewHeight > 150 && Width > 0 && Height > 0) {
    int fw = 0, fh = 0;
    MP_UI_SetPreviewSize(PreviewSizeForView(Width, Height, viewWidth, viewHeight, mode, &fw, &fh));
    std::printf("%d,%d -> %d,%d\n", viewWidth, viewHeight, fw, fh);
  }
  int candidateWidth = 0, candidateHeight = 0;
  fitToBudget(Width, Height, &candidateWidth, &candidateHeight);
  // The scaling factor read at the start is put back whatever the sizing above did to it, and
  // before the return for an unchanged size. The new preview size setting stays in both cases.
  MP_UI_SetPreviewScalingFactor(savedScaling);
  if (candidateWidth == WidthPrev && candidateHeight == HeightPrev) return;

  std::printf("%s\nPreviews neu erzeugen: %d,%d -> %d,%d\n", std::string(61, '_').c_str(), oldWidthPrev,
              oldHeightPrev, candidateWidth, candidateHeight);
  const double stamp = MP_GetTimeStamp();
  UpdatePreviewSizes();

  auto record = std::make_unique<MP_Params>();
  std::memset(record.get(), 0, sizeof(MP_Params));
  MP_UI_GetLuminanceWeights(&record->lumr, &record->lumg, &record->lumb);
  unsigned short *master = nullptr;
  for (const CExposure *e : Exposures)
    if (e->Master) master = e->Image;

  const int suggested = MP_CalcMaxParallelJobs(Width, Height, 0);
  if (MP_UI_GetLogOutput()) std::printf("Using up to %d threads at 32BIT\n", suggested);
  CAlignmentThreadGroup group(suggested);
  for (CExposure *e : Exposures) {
    // A synthetic exposure gets its full-size pixels calculated anew from the master before its
    // preview is built from them. The master's own buffer is left out, since source and target
    // would be the same. Without a master the synthetic pixels stay as they are.
    if (e->Synthetic && master && e->Image != master) {
      record->p[0][0] = 0.5f;
      record->p[1][0] = e->ExposureValue;
      MP_ExecuteKernelCPU("MP_calcPixelReExposePicture", Width, Height, master, e->Image, 6, 6, record.get(), -1,
                          0.0f, 0.0f);
    }
    group.AddTask(eAT_UPDATE_PREVIEW)->m_pExposure = e;
  }
  // The preview tasks start only here, after the loop has finished with the pixels of all
  // synthetic exposures.
  group.RunAll();
  std::printf("%11.4f ms build Preview exposure\n", MP_GetElapsedMs(stamp));
}
