/*
 * Averages a list of equally sized frames into one 16-bit and one float image, and rates frames by
 * sharpness. Both jobs go through the list in batches: files are decoded in parallel, then turned
 * and converted to RGB48 one by one on the calling thread. When averaging, light frames that need
 * it are then aligned in parallel, and only after that is the batch added to the 32-bit sums. The
 * batch slots hold bitmaps and buffers as raw pointers, so each stage has to free or empty what it
 * took before the next batch fills the slots. The sums are divided once at the end by the number
 * of frames converted.
 */
#include "model/image_stacking.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/align/global_align.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/measure/estimators.h"
#include "engine/stacking/light_frame.h"
#include "engine/stacking/stack_sum.h"
#include "model/alignment_thread.h"
#include "model/image_io.h"
#include "model/rgb48_conversion.h"
#include "model/series_loading.h"
#include "services/progress.h"

namespace {

constexpr int kStep = 1;
const char kDashes[] = "----------------------------------------------------\r\n";

// The German text is itself the lookup key: Qt returns it unchanged when no translation is
// installed, so editing a text here also detaches its translations.
QString windowTitle(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }
QString mainText(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

// With base "Stack", i = 3 and n = 20 this gives "Stack - 3/20". Callers pass the 0-based index
// while a frame is pending and index + 1 once it has been summed.
QString countedTitle(const QString &base, int i, int n) {
  return base + QString::asprintf(" - %d/%d", i, n);
}

// Step times of the timing summary, in milliseconds.
struct StackTimes {
  double load = 0, exif = 0, convert = 0, memory = 0, align = 0, caErosion = 0, drizzle = 0;
  SLightFrameTimes light;
};

// Takes the pointer by reference and nulls it, so a slot can be passed again without a double
// unload.
void freeBitmap(FIBITMAP *&bitmap) {
  if (bitmap) FreeImage_Unload(bitmap);
  bitmap = nullptr;
}

// One frame of a batch.
struct FrameSlot {
  // The slot owns both pointers but has no destructor: `bitmap` goes back through freeBitmap,
  // `image` through std::free. A negative luminance means that none is known.
  FIBITMAP *bitmap = nullptr;
  unsigned short *image = nullptr;
  float previewLuminance = -1.0f;
};

// Loads the batch's files on alignment threads (task 29), in frame order.
void loadBatch(const QStringList &files, int first, int end, std::vector<FrameSlot> &batch, bool previews) {
  // Tasks are added in file order, so task k belongs to slot k and to file first + k. The caller
  // must keep end - first within the size of `batch`.
  CAlignmentThreadGroup group;
  for (int j = first; j < end; ++j) {
    FrameSlot &slot = batch[static_cast<size_t>(j - first)];
    // Slots are reused from batch to batch; a bitmap still held here would leak when the new
    // pointer is stored.
    freeBitmap(slot.bitmap);
    slot.previewLuminance = -1.0f;
    CAlignmentThread *t = group.AddTask(eAT_LOAD_BITMAP);
    t->m_sFilePath = files[j];
    t->m_iFlag = previews ? 1 : 0;
  }
  group.RunAll();
  for (int k = 0; k < group.m_Threads.size(); ++k) {
    CAlignmentThread *t = group.m_Threads[k];
    batch[static_cast<size_t>(k)].bitmap = t->m_pBitmap;
    batch[static_cast<size_t>(k)].previewLuminance = t->m_fAverageLuminance;
    // The bitmap now belongs to the slot. Clearing the task's pointer leaves a single owner before
    // the group goes out of scope.
    t->m_pBitmap = nullptr;
  }
}

// The memory plan: prints the figures and returns the batch size. Weighed
// from the first file's header before any frame is decoded: when the sums
// and one frame (its bitmap and its RGB48 copy) do not fit into the free
// memory, 0 with the reason in `refusal`.
int planBatches(const QString &firstFile, int frames, QString *refusal) {
  int threads = MP_ClampStackThreads(MP_UI_GetThreadCount());
  int format = freeImageGetFileType(firstFile, 0);
  if (format < 0) format = freeImageGetFileTypeFromName(firstFile);
  // Without a known type or a readable header there are no figures to weigh, so the run goes on
  // with the plain thread count and no refusal. The same holds for the header load below.
  if (format < 0) return threads;
  // Only the header is read: size and bit depth are known without paying for the pixels.
  FIBITMAP *header = freeImageLoad(format, firstFile, FIF_LOAD_NOPIXELS);
  if (!header) return threads;
  const int width = static_cast<int>(FreeImage_GetWidth(header));
  const int height = static_cast<int>(FreeImage_GetHeight(header));
  float totalMB = 0.0f, availableMB = 0.0f;
  LoadMemoryStatus(&totalMB, &availableMB);
  const SStackMemoryPlan plan = MP_PlanStackMemory(width, height, threads, frames, availableMB);
  std::printf("%s", kDashes);
  std::printf("Threads: %d \r\n", threads);
  std::printf("ImageSize: %d/%d - %8.2f MB \r\n", width, height, plan.imageMB);
  std::printf("Needed RAM: %8.2f MB \r\n", plan.neededRamMB);
  std::printf("Needed HD:  %8.2f MB \r\n", plan.neededDiskMB);
  std::printf("RAM Available %8.2f MB of %8.2f MB \r\n", static_cast<double>(availableMB),
              static_cast<double>(totalMB));
  std::printf("Enough RAM for %d images \r\n", plan.enoughFor);
  if (plan.reduced) std::printf("Reduced to %d threads \r\n", plan.threads);
  std::printf("%s", kDashes);
  double totalGB = -1.0, freeGB = -1.0;
  const QByteArray folder = QFile::encodeName(StackingTemporaryFolder());
  MP_UI_GetDiskFreeSpace(folder.constData(), &totalGB, &freeGB);
  // Both figures start at -1, so a query that sets nothing prints no disk lines.
  if (totalGB > 0.0 && freeGB > 0.0) {
    std::printf("Total HD:  %8.2f GB \r\n", totalGB);
    std::printf("Free HD:   %8.2f GB \r\n", freeGB);
  }
  std::printf("%s", kDashes);
  // Grey and palette images are counted as at least 24 bits a pixel. The depth must be read before
  // the header bitmap is unloaded on the next line.
  const int bits = std::max(static_cast<int>(FreeImage_GetBPP(header)), 24);
  FreeImage_Unload(header);
  // The sums hold three 32-bit values a pixel; as the picture check counts
  // it, never less than 1 GB counts as free.
  const double pixels = static_cast<double>(width) * static_cast<double>(height);
  // Bytes per pixel: 12 for the sums, 6 for the RGB48 copy, and the decoded bitmap itself. A 6000
  // x 4000 image at 24 bits needs 24,000,000 x 21 bytes, about 481 MB.
  const double oneFrameMB = pixels * (12.0 + 6.0 + bits / 8.0) / 1048576.0;
  const double freeMB = std::max(static_cast<double>(availableMB), 1024.0);
  // This tests the least a run can work with, a single frame at a time. How many frames fit side
  // by side is the plan's matter and comes back as plan.threads.
  if (oneFrameMB > freeMB) {
    *refusal = QFileInfo(firstFile).fileName() + QStringLiteral(": ") +
               mainText("Bilder mit %1 x %2 Pixeln brauchen zum Stapeln %3 MB Speicher, verfügbar sind %4 MB")
                   .arg(width)
                   .arg(height)
                   .arg(oneFrameMB, 0, 'f', 0)
                   .arg(freeMB, 0, 'f', 0);
    return 0;
  }
  return plan.threads;
}

// Times are kept in milliseconds and printed in seconds (1500 becomes 1.500). The last line counts
// from the caller's start stamp, so it can exceed the total of the steps above it.
void printSummary(const StackTimes &t, double startStamp) {
  const auto line = [](const char *format, double ms) { std::printf(format, ms / 1000.0); };
  std::printf("-------------------------------------\n");
  line("%10.3f sec - Load Images\n", t.load);
  line("%10.3f sec - Exif Rotation\n", t.exif);
  line("%10.3f sec - Convert to 16-Bit\n", t.convert);
  line("%10.3f sec - PrvLum Correction\n", t.light.previewMs);
  line("%10.3f sec - Luminance Correction\n", t.light.luminanceMs);
  // No calibration frame is applied to other frames.
  line("%10.3f sec - Biasframe Calibration\n", 0.0);
  line("%10.3f sec - Darkframe Calibration\n", 0.0);
  line("%10.3f sec - Flatframe Calibration\n", 0.0);
  line("%10.3f sec - 180\xC2\xB0 Rotation\n", t.light.turnMs);
  line("%10.3f sec - CA + Erosion\n", t.caErosion);
  line("%10.3f sec - Alignment\n", t.align);
  line("%10.3f sec - Drizzling\n", t.drizzle);
  line("%10.3f sec - Sigma-Clipping\n", 0.0);
  line("%10.3f sec - Temp-File handling\n", 0.0);
  line("%10.3f sec - Memory handling\n", t.memory);
  std::printf("-------------------------------------\n");
  line("%10.3f sec - Full Stacking Time\n", MP_GetElapsedMs(startStamp));
  std::fflush(stdout);
}

}  // namespace

QString StackingTemporaryFolder() {
  // Empty when the system's temporary folder is missing (Qt then names
  // none): never a folder at the file system's root.
  const QString temporary = QDir::tempPath();
  if (temporary.isEmpty()) return QString();
  return temporary + QStringLiteral("/") + QStringLiteral("OrvaloStacking/");
}

StackingTemporaryFolderScope::StackingTemporaryFolderScope() { ensure(); }

StackingTemporaryFolderScope::~StackingTemporaryFolderScope() {
  // rmdir removes an empty folder only.
  for (const QString &folder : m_Made) QDir().rmdir(folder);
}

// cleanPath drops the trailing slash, so the same folder is always recorded under the same text.
// Only a folder that mkdir really made here is recorded, and once even if it is made again; the
// destructor relies on that to leave foreign folders alone.
void StackingTemporaryFolderScope::ensure() {
  const QString folder = QDir::cleanPath(StackingTemporaryFolder());
  if (folder.isEmpty() || QFileInfo::exists(folder)) return;
  // The system's temporary folder exists (Qt names it only then): there is
  // one level to make.
  if (QDir().mkdir(folder) && !m_Made.contains(folder)) m_Made.append(folder);
}

// framesAdded must stay equal to the number of images passed to MP_AddToStack, because it is the
// divisor of the mean. A converted frame keeps a non-null slot.image and is counted; a skipped one
// has a null image and is not.
std::unique_ptr<SStackResult> AccumulateStack(const QStringList &files, int kind, double startStamp,
                                              const SStackAlignment &alignment, int progressDelayMs) {
  const int n = std::min<int>(kStackMaxFiles, static_cast<int>(files.size()));
  if (n <= 0) return nullptr;
  const bool light = IsLightFrameKind(kind);
  // The plan reports the free space of the folder's disk.
  StackingTemporaryFolderScope temporaryFolder;
  QString refusal;
  const int threads = planBatches(files[0], n, &refusal);
  // The progress object exists here only to show the refusal; no frame has been decoded and no sum
  // allocated yet.
  if (threads < 1) {
    HDRProgressThread progress(1, progressDelayMs);
    ProgressBeginStep(kStep, false);
    ProgressSetTitle(windowTitle("Bildsequenz Stapeln"));
    ProgressText(kStep, refusal, 2);
    return nullptr;
  }
  StackTimes times;
  SLightFrameReference reference;
  // 32 bits a channel are enough: 30000 frames (kStackMaxFiles) at the full 65535 add up to
  // 1,966,050,000, below the limit of 4,294,967,295. Raising the file limit past 65537 would let a
  // sum wrap.
  std::unique_ptr<uint32_t[], SStackFree> sums;
  int width = 0, height = 0, framesAdded = 0;
  QString firstFramePath;
  std::vector<FrameSlot> batch(static_cast<size_t>(std::min(threads, n)));

  {
    // The inner scope ends the progress object before the clean-up, the summary and the final
    // division.
    HDRProgressThread progress(1, progressDelayMs);
    ProgressBeginStep(kStep, false);
    const QString base = windowTitle("Bildsequenz Stapeln");
    ProgressSetTitle(base);
    ProgressValue(kStep, 0.0f);
    for (int i = 0; i < n; ++i) {
      ProgressSetTitle(countedTitle(base, i, n));
      ProgressValue(kStep, static_cast<float>(i) / static_cast<float>(n));
      // The loop counts single frames, but the work is done at the first index of each batch. With
      // 4 threads and 10 files that is at 0, 4 and 8, covering 0-3, 4-7 and 8-9.
      if (i % threads == 0) {
        const int end = std::min(i + threads, n);
        MP_ClearBuffer();
        std::printf("\n");
        double stamp = MP_GetTimeStamp();
        // Preview luminance is asked for only when light frames are to be matched to the camera's
        // display.
        loadBatch(files, i, end, batch, light && alignment.cameraDisplay);
        times.load += MP_GetElapsedMs(stamp);
        ProgressValue(kStep, static_cast<float>(i) / static_cast<float>(n));
        // Collects the alignment tasks while the batch is converted; nothing runs until RunAll
        // further down.
        CAlignmentThreadGroup aligning;
        for (int j = i; j < end; ++j) {
          FrameSlot &slot = batch[static_cast<size_t>(j - i)];
          if (!slot.bitmap) continue;
          stamp = MP_GetTimeStamp();
          // The result replaces the slot's bitmap and may be null. The size is read only
          // afterwards, because a quarter turn swaps width and height.
          slot.bitmap = applyExifOrientation(slot.bitmap);
          times.exif += MP_GetElapsedMs(stamp);
          const int w = slot.bitmap ? static_cast<int>(FreeImage_GetWidth(slot.bitmap)) : 0;
          const int h = slot.bitmap ? static_cast<int>(FreeImage_GetHeight(slot.bitmap)) : 0;
          // The first frame with a usable size fixes the size of the whole run, even if its
          // conversion fails later. As the size is set before the allocation, a failed allocation
          // is reported once and not tried again; `sums` then stays null and the frames are
          // skipped.
          if (width == 0 && height == 0 && w > 0 && h > 0) {
            width = w;
            height = h;
            stamp = MP_GetTimeStamp();
            auto *buffer = static_cast<uint32_t *>(
                MP_FrameworkAllocArray(static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 3, sizeof(uint32_t)));
            if (buffer) {
              std::memset(buffer, 0, static_cast<size_t>(w) * static_cast<size_t>(h) * 3 * sizeof(uint32_t));
              sums.reset(buffer);
            } else {
              ProgressText(kStep, mainText("Nicht genug Speicher für das Stacking-Ergebnisbild"), 2);
            }
            times.memory += MP_GetElapsedMs(stamp);
            firstFramePath = files[j];
          }
          // Frames of another size are left out, not scaled: the sums are indexed by this one
          // width and height.
          if (sums && w == width && h == height) {
            stamp = MP_GetTimeStamp();
            slot.image = static_cast<unsigned short *>(
                MP_FrameworkAllocArray(static_cast<uint64_t>(w) * static_cast<uint64_t>(h), 6));
            times.memory += MP_GetElapsedMs(stamp);
            if (!slot.image) {
              ProgressText(kStep, mainText("Nicht genug Speicher für die Bildverrechnung"), 2);
            } else {
              std::printf("---------------------------- convert to buffer \r\n");
              stamp = MP_GetTimeStamp();
              const bool converted = ConvertBitmapToRGB48(slot.bitmap, slot.image, true);
              times.convert += MP_GetElapsedMs(stamp);
              if (!converted) {
                // A bitmap of a pixel type the conversion does not know is skipped.
                std::free(slot.image);
                slot.image = nullptr;
              } else {
                if (light) {
                  const QByteArray path = QFile::encodeName(files[j]);
                  // A false result only means that no alignment task is made; the frame is still
                  // counted and summed. framesAdded is 0 for the first frame that gets this far.
                  if (MP_PrepareLightFrame(&reference, slot.image, w, h, path.constData(), slot.previewLuminance,
                                           alignment.cameraDisplay, framesAdded, &times.light)) {
                    CAlignmentThread *t = aligning.AddTask(eAT_ALIGN_SCROLL_ROTATE_ZOOM);
                    // Source and target are the same buffer, so the summing loop reads slot.image
                    // whether the frame was aligned or not.
                    t->m_pSource = slot.image;
                    t->m_pTarget = slot.image;
                    t->m_iWidth = w;
                    t->m_iHeight = h;
                    t->m_fQuality = alignment.accuracy;
                    t->m_fRadius = alignment.radius;
                    // Tasks share this reference bitmap, so it has to outlive RunAll; it is
                    // released only after the last batch.
                    t->m_pReferenceBitmap = reference.alignmentReference;
                    t->m_iInterpolation = alignment.interpolation;
                    t->m_fDetailFactor = 0.9f;
                    t->m_iPass = 1;
                    t->m_iPoolGroup = reference.slot;
                    t->m_pBuffer = nullptr;
                    // Slot numbers go round: with 4 threads, 3 is followed by 0. A batch has at
                    // most `threads` tasks, so they get different pool groups.
                    reference.slot = (reference.slot + 1) % threads;
                  }
                }
                ++framesAdded;
              }
            }
          }
          stamp = MP_GetTimeStamp();
          // The RGB48 copy is all that is needed from here on; dropping the bitmap now keeps the
          // decoded batch from staying in memory during alignment.
          freeBitmap(slot.bitmap);
          times.memory += MP_GetElapsedMs(stamp);
        }
        stamp = MP_GetTimeStamp();
        // Must finish before the summing below, which reads the buffers the tasks write.
        aligning.RunAll();
        times.align += MP_GetElapsedMs(stamp);
        if (sums) {
          for (int j = i; j < end; ++j) {
            FrameSlot &slot = batch[static_cast<size_t>(j - i)];
            if (!slot.image) continue;
            stamp = MP_GetTimeStamp();
            // Frames are added one after the other on the calling thread, so the shared sums need
            // no lock.
            MP_AddToStack(width, height, sums.get(), slot.image);
            std::printf("Add to Stack: %f ms\n", MP_GetElapsedMs(stamp));
            ProgressSetTitle(countedTitle(base, j + 1, n));
            ProgressValue(kStep, static_cast<float>(j + 1) / static_cast<float>(n));
          }
        }
        temporaryFolder.ensure();
        stamp = MP_GetTimeStamp();
        // Goes over the whole batch, including slots a shorter last batch did not use; their image
        // is null, which std::free ignores.
        for (FrameSlot &slot : batch) {
          std::free(slot.image);
          slot.image = nullptr;
        }
        times.memory += MP_GetElapsedMs(stamp);
      }
      ProgressValue(kStep, static_cast<float>(i + 1) / static_cast<float>(n));
    }
    const double stamp = MP_GetTimeStamp();
    for (FrameSlot &slot : batch) {
      freeBitmap(slot.bitmap);
      std::free(slot.image);
      slot.image = nullptr;
    }
    times.memory += MP_GetElapsedMs(stamp);
    // Every frame image failed: there is no mean of nothing.
    if (sums && framesAdded < 1) ProgressText(kStep, mainText("Kein Bild konnte gestapelt werden"), 2);
    ProgressFinish(&progress);
  }
  // No alignment task is left at this point, so nothing refers to the reference any more.
  MP_FreeLightFrameReference(&reference);
  MP_AlignReleaseCandidatePlane();
  MP_ClearBuffer();
  // Printed for failed runs too, and before the mean is computed, so the full time does not
  // include the division.
  printSummary(times, startStamp);

  if (!sums || framesAdded < 1) return nullptr;
  auto result = std::make_unique<SStackResult>();
  result->mean.reset(static_cast<unsigned short *>(
      MP_FrameworkAllocArray(static_cast<uint64_t>(width) * static_cast<uint64_t>(height), 6)));
  result->meanFloat.reset(static_cast<float *>(
      MP_FrameworkAllocArray(static_cast<uint64_t>(width) * static_cast<uint64_t>(height), 12)));
  if (!result->mean || !result->meanFloat) return nullptr;
  // For three frames with the values 100, 101 and 101 the sum is 302: the 16-bit mean is 100, with
  // the remainder dropped, and the float mean is 302 / 65535 / 3, about 0.001536. An early return
  // frees the buffers through their smart pointers.
  if (MP_StackMean(width, height, sums.get(), framesAdded, result->mean.get(), result->meanFloat.get()) !=
      MP_SUCCESS)
    return nullptr;
  result->width = width;
  result->height = height;
  result->framesAdded = framesAdded;
  result->firstFramePath = firstFramePath;
  result->kind = kind;
  return result;
}

SStackSharpnessMeasure MeasureStackSharpness(const QStringList &files, int progressDelayMs) {
  const int n = std::min<int>(kStackMaxFiles, static_cast<int>(files.size()));
  SStackSharpnessMeasure m;
  // The three lists are filled to full length first, so index i always matches files[i] and a
  // frame that fails simply keeps its defaults with measured false.
  m.sharpness.assign(static_cast<size_t>(std::max(n, 0)), 0.0f);
  m.brightness.assign(static_cast<size_t>(std::max(n, 0)), -1.0f);
  m.measured.assign(static_cast<size_t>(std::max(n, 0)), false);
  // An empty list ends here, before perFrame divides by n.
  if (n <= 0) return m;
  const int threads = MP_ClampStackThreads(MP_UI_GetThreadCount());
  std::vector<FrameSlot> batch(static_cast<size_t>(std::min(threads, n)));
  HDRProgressThread progress(1, progressDelayMs);
  ProgressBeginStep(kStep, false);
  const QString base = windowTitle("Schärfeprüfung der Bildsequenz");
  ProgressSetTitle(base);
  float value = 0.0f;
  // Each frame is worth 1/n of the bar: 2% of that when its batch starts, 48% once it is loaded
  // and 50% once it is measured. With 10 files and 4 threads the first batch moves the bar to
  // 0.008, then 0.2, then by 0.05 a frame to 0.4.
  const float perFrame = 1.0f / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    ProgressSetTitle(countedTitle(base, i, n));
    if (i % threads != 0) continue;
    const int end = std::min(i + threads, n);
    MP_ClearBuffer();
    std::printf("\n");
    value += 0.02f * perFrame * static_cast<float>(end - i);
    ProgressValue(kStep, value);
    loadBatch(files, i, end, batch, false);
    for (int j = i; j < end; ++j) {
      FrameSlot &slot = batch[static_cast<size_t>(j - i)];
      // A first value from the loader; it is overwritten below when the frame can be measured.
      m.brightness[static_cast<size_t>(j)] = slot.previewLuminance;
      value += 0.48f * perFrame;
    }
    ProgressValue(kStep, value);
    for (int j = i; j < end; ++j) {
      FrameSlot &slot = batch[static_cast<size_t>(j - i)];
      if (slot.bitmap) {
        slot.bitmap = applyExifOrientation(slot.bitmap);
        const int w = slot.bitmap ? static_cast<int>(FreeImage_GetWidth(slot.bitmap)) : 0;
        const int h = slot.bitmap ? static_cast<int>(FreeImage_GetHeight(slot.bitmap)) : 0;
        if (w > 0 && h > 0) {
          // One RGB48 buffer exists at a time here, made and freed within the frame's own turn.
          auto *image = static_cast<unsigned short *>(
              MP_FrameworkAllocArray(static_cast<uint64_t>(w) * static_cast<uint64_t>(h), 6));
          if (image && ConvertBitmapToRGB48(slot.bitmap, image, true)) {
            // The engine's log is muted during the estimates and then set back to what it was. An
            // early exit added between the two calls would leave it muted.
            const int log = MP_UI_GetLogOutput();
            MP_UI_SetLogOutput(0);
            const double stamp = MP_GetTimeStamp();
            m.sharpness[static_cast<size_t>(j)] = MP_EstimateSharpenImageCompare(w, h, 1, image, 7);
            std::printf("CalcSharpnessValue: %f ms\n", MP_GetElapsedMs(stamp));
            m.brightness[static_cast<size_t>(j)] = MP_EstimateGamma(w, h, image);
            m.measured[static_cast<size_t>(j)] = true;
            MP_UI_SetLogOutput(log);
          }
          // Stands outside the test above because the buffer may have been allocated although the
          // conversion failed.
          std::free(image);
        }
        freeBitmap(slot.bitmap);
      }
      // Counted for frames that failed as well, otherwise the bar would stop short.
      value += 0.5f * perFrame;
      ProgressValue(kStep, value);
    }
  }
  ProgressSetTitle(base);
  // Sets the end exactly, since the added float shares can miss 1 by rounding.
  ProgressValue(kStep, 1.0f);
  for (FrameSlot &slot : batch) freeBitmap(slot.bitmap);
  ProgressFinish(&progress);
  return m;
}
