// Loading a list of image files into the series: memory check and
// question, parallel decoding, size fitting, preparation, master choice,
// synthetic exposures, import steps and merge.

#include "model/series_loading.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

#include "services/hdr_statistic.h"
#include "services/progress.h"
#include "engine/core/platform.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "model/exposure_series.h"
#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/image_loader.h"
#include "model/loading_options.h"
#include "model/main_window_hooks.h"
#include "model/hosts/panel_hosts.h"
#include "model/text_utils.h"

namespace {

// A negative total means no override, and the system is asked. The total alone decides for both
// memory values; the available value is not looked at on its own.
std::atomic<float> s_TotalOverride{-1.0f};
std::atomic<float> s_AvailableOverride{-1.0f};
// Negative means not set. 0 is a valid override and stands for a full disk.
std::atomic<double> s_DiskFreeOverride{-1.0};
std::atomic<ImportStepsSeam *> s_ImportSeam{nullptr};

// The German source text is itself the translation key, so rewording a string here cuts it off
// from its translations.
QString seriesText(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

bool logOn() { return MP_UI_GetLogOutput() != 0; }

// The first entry's picture as its header tells: its size, the bits of
// the bitmap it decodes to, and its size at the loading scale.
struct SProbe {
  // The zeros stay when the header cannot be read. LoadSinglePictureNeedMB then returns 0, so the
  // load goes on and the decoder has the last word on the file.
  int width = 0, height = 0, bits = 0;
};

// Size of the first entry's image without decoding its pixels; 0 x 0 when
// it cannot be had.
void probeFirstImage(const QString &path, double percent, int *w, int *h, SProbe *probe) {
  *w = 0;
  *h = 0;
  const double stamp = MP_GetTimeStamp();
  int format = freeImageGetFileType(path, 0);
  // The content decides the format; the file name is asked only when the content is not
  // recognised.
  if (format < 0) format = freeImageGetFileTypeFromName(path);
  if (format < 0 || !FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format))) return;
  // Only the header is read, so the size is known before memory for the pixels is needed. The
  // header bitmap still has to be unloaded.
  FIBITMAP *header = freeImageLoad(format, path, FIF_LOAD_NOPIXELS);
  if (!header) return;
  const int width = static_cast<int>(FreeImage_GetWidth(header));
  const int height = static_cast<int>(FreeImage_GetHeight(header));
  probe->width = width;
  probe->height = height;
  probe->bits = static_cast<int>(FreeImage_GetBPP(header));
  LoadProbeSize(width, height, percent, w, h);
  if (logOn()) std::printf("              Size (%d/%d) - Scaled(%d/%d) \n", width, height, *w, *h);
  FreeImage_Unload(header);
  if (logOn()) std::printf("%8.2f ms   SizeLoad: %s\n", MP_GetElapsedMs(stamp), path.toLocal8Bit().constData());
}

}  // namespace

// ---------------------------------------------------------------------------
// Rules

float MapAlignmentFraction(float sliderFraction) {
  // The lower half of the slider is squeezed into 0.2 to 0.5 and the upper half passes unchanged:
  // 0 gives 0.2, 0.25 gives 0.35, and both branches meet at 0.5 without a jump.
  return sliderFraction < 0.5f ? 0.2f + 0.6f * sliderFraction : sliderFraction;
}

QString LoadEventCodeForCount(int n) {
  if (n <= 1) return QStringLiteral("0171_ImageAmount001");
  // The digit goes into both places, so 7 gives 0177_ImageAmount007. That works for one digit
  // only, hence the separate case for 10.
  if (n <= 9) return QStringLiteral("017%1_ImageAmount00%1").arg(n);
  if (n == 10) return QStringLiteral("0180_ImageAmount010");
  struct Band {
    int upTo;
    const char *code;
  };
  // The bounds are inclusive and must ascend, because the first match wins: 15 gives the first
  // band, 16 the second, and anything above 500 falls through to the last code.
  static const Band bands[] = {{15, "0181_ImageAmount015"},  {20, "0182_ImageAmount020"},
                               {30, "0183_ImageAmount030"},  {50, "0184_ImageAmount050"},
                               {100, "0185_ImageAmount100"}, {200, "0186_ImageAmount200"},
                               {500, "0187_ImageAmount500"}};
  for (const Band &b : bands)
    if (n <= b.upTo) return QString::fromLatin1(b.code);
  return QStringLiteral("0188_ImageAmountMore");
}

QString LoadEventCodeForSize(int width, int height) {
  // Megapixels are counted in decimal millions, and the product is formed in double so large sides
  // cannot overflow an int. 6000 x 4000 is 24 and lands in the band up to 30.
  const double mp = static_cast<double>(width) * static_cast<double>(height) / 1000000.0;
  struct Band {
    double upTo;
    const char *code;
  };
  static const Band bands[] = {{1, "0151_ImageSizeTo001MP"},   {5, "0152_ImageSizeTo005MP"},
                               {10, "0153_ImageSizeTo010MP"},  {15, "0154_ImageSizeTo015MP"},
                               {20, "0155_ImageSizeTo020MP"},  {30, "0156_ImageSizeTo030MP"},
                               {50, "0157_ImageSizeTo050MP"},  {100, "0158_ImageSizeTo100MP"},
                               {200, "0159_ImageSizeTo200MP"}, {500, "0160_ImageSizeTo500MP"}};
  for (const Band &b : bands)
    if (mp <= b.upTo) return QString::fromLatin1(b.code);
  return QStringLiteral("0161_ImageSizeMoreMP");
}

// The percentage applies to the area, so each side is scaled by its root, cut to whole percent. 50
// % gives 0.707, then 70, and 6000 x 4000 becomes 4200 x 2800. RescaledSize starts from the same
// rule but adds limits that are not applied here.
void LoadProbeSize(int width, int height, double percent, int *scaledWidth, int *scaledHeight) {
  const float root = std::sqrt(static_cast<float>(percent) * 0.01f);
  const long long p = static_cast<long long>(root * 100.0f);
  *scaledWidth = static_cast<int>(static_cast<long long>(width) * p / 100);
  *scaledHeight = static_cast<int>(static_cast<long long>(height) * p / 100);
}

// Estimate in units of 1048576 bytes: 11 bytes per pixel for each picture, a fixed share of about
// 10.5 per picture, and 5 more bytes per pixel for at most 64 pictures. Three pictures of 6000 x
// 4000 need about 755 + 31 + 343 = 1130.
float LoadMemoryNeedMB(int n, int w, int h) {
  const float pixels = static_cast<float>(w) * static_cast<float>(h) / 1048576.0f;
  const float count = static_cast<float>(n);
  return count * pixels * 11.0f + count * 0.95367431640625f * 11.0f +
         static_cast<float>(std::min(n, 64)) * pixels * 5.0f;
}

// The decoded bitmap counts at file size, the exposures at loading size. A 24-bit picture of 6000
// x 4000 at full scale needs about 69 + 1130 = 1199 on a first load. Any unknown size gives 0,
// which the caller's comparison lets through.
float LoadSinglePictureNeedMB(int width, int height, int bits, int w, int h, bool firstLoad) {
  if (width < 1 || height < 1 || w < 1 || h < 1) return 0.0f;
  const double decoded = static_cast<double>(width) * height * std::max(bits, 24) / 8.0 / 1048576.0;
  // A first load makes three exposures of it: synthetic ones in front and
  // behind.
  return static_cast<float>(decoded) + LoadMemoryNeedMB(firstLoad ? 3 : 1, w, h);
}

// The three needs are separate: memory to make the files, disk space to hold them, and memory to
// load them afterwards. Making uses the file size, loading the size at the given percentage.
// Impossible input returns the structure as constructed.
SAutomaticSeriesNeed AutomaticSeriesNeed(int width, int height, int bits, int count, double percent) {
  SAutomaticSeriesNeed need;
  if (width < 1 || height < 1 || count < 1) return need;
  const double mb = 1048576.0;
  const double pixels = static_cast<double>(width) * static_cast<double>(height);
  const double decoded = pixels * std::max(bits, 24) / 8.0 / mb;
  const double rgb48 = pixels * 6.0 / mb;
  // The bitmap goes once both working buffers are had; each file is then
  // encoded from a 16-bit bitmap of its own.
  need.makeMB = std::max(decoded + 2.0 * rgb48, 3.0 * rgb48);
  // A TIFF's header, tags and strip table are a few kilobytes.
  need.diskMB = static_cast<double>(count) * (rgb48 + 1.0);
  int w = 0, h = 0;
  LoadProbeSize(width, height, percent, &w, &h);
  need.loadMB = w >= 1 && h >= 1 ? LoadMemoryNeedMB(count, w, h) : 0.0f;
  return need;
}

// The order sets the priority: memory for making the files, then disk space, then the loading
// question. The last test uses the same skip rule and the same minimum of two pictures as
// loadExposures, so it foresees whether that load would run short.
EAutomaticSeriesVerdict WeighAutomaticSeries(const SAutomaticSeriesNeed &need, int count, float availableMB,
                                             double diskFreeMB) {
  if (need.makeMB > static_cast<double>(std::max(availableMB, 1024.0f)))
    return EAutomaticSeriesVerdict::eTooLargeForMemory;
  // A negative free space means unknown, as LoadDiskFreeMB reports it, and is not held against the
  // series.
  if (diskFreeMB >= 0.0 && need.diskMB > diskFreeMB) return EAutomaticSeriesVerdict::eTooLargeForDisk;
  if (count >= 2 && LoadMemorySkip(count, need.loadMB, availableMB).skip >= 1)
    return EAutomaticSeriesVerdict::eAskAboutLoad;
  return EAutomaticSeriesVerdict::eFits;
}

// Tells how many of n pictures do not fit. With 10 pictures, a need of 4000 and 3000 available,
// 7.5 fit: skip is the whole number 3, skipFraction the exact 2.5. Thinning out uses the first,
// shrinking the second.
SLoadMemoryPlan LoadMemorySkip(int n, float need, float available) {
  SLoadMemoryPlan plan;
  if (need > available && need > 0.0f) {
    const float r = available / need;
    const float count = static_cast<float>(n);
    plan.skip = n - static_cast<int>(count * r);
    plan.skipFraction = count - count * r;
  }
  return plan;
}

// Turns the answer into a scale per side or a share of pictures to leave out. Any other answer
// keeps -1 and 0, which means loading everything at the normal scale.
void LoadMemoryAnswer(int answer, int n, const SLoadMemoryPlan &plan, float *scale, float *skip) {
  *scale = -1.0f;
  *skip = 0.0f;
  if (n <= 0) return;
  if (answer == eLOAD_SHRINK) {
    *scale = std::pow(1.0f - plan.skipFraction / static_cast<float>(n), 0.7f);
  } else if (answer == eLOAD_THIN_OUT) {
    *skip = std::min(0.99f, static_cast<float>(plan.skip) / static_cast<float>(n));
  }
}

// Spreads the left-out pictures evenly instead of cutting off the end. The share adds up from
// entry to entry, and each time it reaches 1 that entry is dropped and the remainder carried on. A
// share of 0.25 over 8 entries drops the 4th and the 8th; a share of 0 drops none.
QList<bool> LoadThinning(int n, float d) {
  QList<bool> takesPart;
  takesPart.reserve(std::max(0, n));
  float s = 0.0f;
  for (int i = 0; i < n; ++i) {
    s += d;
    if (s >= 1.0f) {
      s -= 1.0f;
      takesPart.append(false);
    } else {
      takesPart.append(true);
    }
  }
  return takesPart;
}

void SetLoadMemoryStatusOverride(float totalMB, float availableMB) {
  // The available value is stored first because LoadMemoryStatus tests the total: a reader that
  // sees a newly set override then finds its available value in place.
  s_AvailableOverride = availableMB;
  s_TotalOverride = totalMB;
}

void LoadMemoryStatus(float *totalMB, float *availableMB) {
  const float total = s_TotalOverride.load();
  if (total >= 0.0f) {
    if (totalMB) *totalMB = total;
    if (availableMB) *availableMB = s_AvailableOverride.load();
    return;
  }
  MP_UI_GetMemoryStatus(totalMB, availableMB);
}

// An override of 0 or more wins, even with an empty path. An empty path or a failed query gives -1
// for unknown, so callers must test the sign before comparing.
double LoadDiskFreeMB(const QString &path) {
  const double override = s_DiskFreeOverride.load();
  if (override >= 0.0) return override;
  if (path.isEmpty()) return -1.0;
  const Platform::DiskInfo disk = Platform::QueryDisk(std::string(QFile::encodeName(path).constData()));
  return disk.valid ? static_cast<double>(disk.freeBytes) / 1048576.0 : -1.0;
}

void SetLoadDiskFreeOverride(double freeMB) { s_DiskFreeOverride = freeMB; }

// Only the pointer is kept, so the object must outlive the import steps that use it. A null
// pointer brings back the series' own steps.
void SetImportStepsSeam(ImportStepsSeam *seam) { s_ImportSeam = seam; }

// ---------------------------------------------------------------------------
// Scaling

int CExposureSeries::RescaleFilter(int index) {
  // The cases follow the index stored in the ScaleComboBox option, so a change in the order of its
  // choices has to be repeated here. An unknown index scales bilinearly.
  switch (index) {
    case 0: return FILTER_BOX;
    case 1: return FILTER_BILINEAR;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default: return FILTER_BILINEAR;
  }
}

void CExposureSeries::RescaledSize(unsigned w0, unsigned h0, double percent, float scale, int width, int height,
                                   float *w, float *h) {
  float s = std::sqrt(static_cast<float>(percent) * 0.01f);
  if (scale > 0.0f) s *= scale;
  // Cut to whole percent per side: 50 % with an extra scale of 0.82 gives 0.579, then 57, and 6000
  // x 4000 becomes 3420 x 2280.
  const unsigned long long l = static_cast<unsigned long long>(s * 100.0f);
  float fw = static_cast<float>(static_cast<unsigned long long>(w0) * l / 100ULL);
  float fh = static_cast<float>(static_cast<unsigned long long>(h0) * l / 100ULL);
  fw = std::max(fw, 1.0f);
  fh = std::max(fh, 1.0f);
  // A picture with a side below the minimum is enlarged in proportion until its shorter side is
  // 500.25: 400 x 300 becomes about 667 x 500.25. RescaleBitmap cuts this to whole pixels, and the
  // extra quarter keeps a rounding loss from ending at 499.
  if (fw < 500.25f || fh < 500.25f) {
    const float m = std::min(fw, fh) / 500.25f;
    fw /= m;
    fh /= m;
  }
  // Takes 0.5 % off both sides per pass until the pixel count is within the cap, which keeps the
  // aspect ratio.
  while (static_cast<double>(fw) * static_cast<double>(fh) / 1000000.0 > 715.827881) {
    fw *= 0.995f;
    fh *= 0.995f;
  }
  // A size given by the caller replaces everything worked out above, limits included. It counts
  // only when both sides are positive.
  if (width > 0 && height > 0) {
    fw = static_cast<float>(width);
    fh = static_cast<float>(height);
  }
  *w = fw;
  *h = fh;
}

// Takes over the bitmap. The caller gets back the same bitmap, a scaled one with the source
// already unloaded, or null, and must not use the old pointer afterwards. Failure is set only when
// memory ran out; a null input returns null without a cause.
FIBITMAP *CExposureSeries::RescaleBitmap(FIBITMAP *bitmap, float scale, int width, int height, QString *failure) {
  const LoadingOptions options = CurrentLoadingOptions();
  const double percent = isFilterPluginMode() ? 100.0 : options.ScaleSpinBox;
  const int filter = RescaleFilter(options.ScaleComboBox);
  if (!bitmap) return nullptr;
  const unsigned w0 = FreeImage_GetWidth(bitmap), h0 = FreeImage_GetHeight(bitmap);
  float w = 0.0f, h = 0.0f;
  RescaledSize(w0, h0, percent, scale, width, height, &w, &h);
  // A difference below one pixel on both sides counts as equal and saves a pointless resampling.
  if (std::fabs(static_cast<float>(w0) - w) < 1.0f && std::fabs(static_cast<float>(h0) - h) < 1.0f) return bitmap;
  const double stamp = MP_GetTimeStamp();
  std::printf("ReScaling Image: %u,%u -> %f,%f\n", w0, h0, w, h);
  // FreeImage copies the metadata to the scaled bitmap itself; its copies
  // of the tags throw when the memory runs out.
  FIBITMAP *scaled = nullptr;
  try {
    scaled = FreeImage_Rescale(bitmap, static_cast<int>(w), static_cast<int>(h),
                               static_cast<FREE_IMAGE_FILTER>(filter));
  } catch (const std::bad_alloc &) {
    // The size needed is worked out from the bitmap, so this has to come before the unload.
    const double needed = BitmapCopyBytes(bitmap, w, h, FreeImage_GetBPP(bitmap));
    std::printf("ReScaling failed: out of memory\n");
    std::fflush(stdout);
    FreeImage_Unload(bitmap);
    if (failure) *failure = OutOfMemoryCause(needed);
    return nullptr;
  }
  // If FreeImage returns null without throwing, the unscaled source stays in use and the load goes
  // on with it.
  FIBITMAP *result = bitmap;
  if (scaled) {
    std::printf("Unload Source Image\n");
    FreeImage_Unload(bitmap);
    result = scaled;
  }
  std::printf("ReScaling finsihed - %11.4f ms\n", MP_GetElapsedMs(stamp));
  std::fflush(stdout);
  return result;
}

// ---------------------------------------------------------------------------
// Loading

void CExposureSeries::LoadExposures(QList<SLoadEntry> &entries) {
  // An allocation that fails where no step of the load catches it (the
  // texts, the lists, the engine's records) ends this load only: the
  // reserve it took is given back and the cause is said, the series keeps
  // what it holds.
  const int reserves = LoadReserveCount;
  try {
    loadExposures(entries);
  } catch (const std::bad_alloc &) {
    while (LoadReserveCount > reserves) ReleaseLoadReserve();
    ProgressText(2,
                 entries.size() == 1 ? OutOfMemoryRefusal(entries.first().FilePath)
                                     : QCoreApplication::translate("CImageLoader", "Ladevorgang") +
                                           QStringLiteral(": ") + OutOfMemoryCause(),
                 2);
  }
}

// Checks the memory, decodes the chosen files in parallel, then fits and adds them one by one in
// entry order, and finally completes the series and merges it. An allocation failure may leave
// this method at many points; LoadExposures catches it and balances the reserve.
void CExposureSeries::loadExposures(QList<SLoadEntry> &entries) {
  MP_EngineRunLock runLock;
  // One snapshot of the loading options for the whole load, taken here on
  // the caller's thread; the loader threads get their own copy.
  const LoadingOptionsScope optionsScope(CurrentLoadingOptions());
  const LoadingOptions options = CurrentLoadingOptions();
  const int n = static_cast<int>(entries.size());
  const bool batch = MP_UI_GetBatchMode() == 1;

  ProgressBeginStep(1, false);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));

  AcquireLoadReserve();
  // Tells the end of the method whether the reserve still has to be given back, since a successful
  // load releases it before the merge.
  bool reserveHeld = true;
  if (!LoadReserve) {
    ProgressText(2, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
    // The acquire is matched by a release on this path too, although no reserve was had.
    ReleaseLoadReserve();
    return;
  }

  // Memory check: scale e (-1 none) and skip fraction d (0 none).
  float e = -1.0f, d = 0.0f;
  if (!isFilterPluginMode()) {
    float total = 0.0f, available = 0.0f;
    LoadMemoryStatus(&total, &available);
    std::printf("Total: %d - Avail: %d\n", static_cast<int>(total), static_cast<int>(available));
    int w = 0, h = 0;
    SProbe probe;
    // Only the first entry is probed, and its size stands for all entries in the estimate.
    if (n > 0) probeFirstImage(entries.first().FilePath, options.ScaleSpinBox, &w, &h, &probe);
    // A single picture has no question to answer: it is refused before it
    // is decoded when the whole load (its decoded bitmap, its exposure and
    // the synthetic exposures a first load makes of it, the merge) does
    // not fit.
    const float wholeNeed = n == 1 ? LoadSinglePictureNeedMB(probe.width, probe.height, probe.bits, w, h, FirstLoad)
                                   : 0.0f;
    // At least 1024 is taken as available, so a low reading alone does not refuse a small picture.
    // Without a readable header the need is 0 and this test passes.
    if (wholeNeed > std::max(available, 1024.0f)) {
      ProgressText(2, GetFileNameFromPath(entries.first().FilePath) + QStringLiteral(": ") +
                          seriesText("Bild mit %1 Pixeln braucht als Belichtungsreihe %2 MB Speicher, verfügbar "
                                     "sind %3 MB")
                              .arg(QStringLiteral("%1 x %2").arg(probe.width).arg(probe.height))
                              .arg(static_cast<double>(wholeNeed), 0, 'f', 0)
                              .arg(static_cast<double>(std::max(available, 1024.0f)), 0, 'f', 0),
                   2);
      ReleaseLoadReserve();
      return;
    }
    SLoadMemoryPlan plan;
    if (w >= 1 && h >= 1) {
      const float need = LoadMemoryNeedMB(n, w, h);
      std::printf("Available (MB): %d - Needed (MB): %d\n", static_cast<int>(available), static_cast<int>(need));
      plan = LoadMemorySkip(n, need, available);
    }
    std::printf("Skip Images: %d - %f of %d\n", plan.skip, plan.skipFraction, n);
    std::fflush(stdout);
    // A batch run is never stopped by the question: it goes on with all pictures at the normal
    // scale. A single picture was already judged above.
    if (plan.skip >= 1 && n >= 2 && !batch) LoadMemoryAnswer(AskLoadMemoryQuestion(), n, plan, &e, &d);
  }

  // Decoding.
  const QList<bool> takesPart = LoadThinning(n, d);
  CImageLoader loader(options);
  // Compared with the count after the preparation, this shows whether the load added anything.
  const qsizetype before = Exposures.size();
  for (int i = 0; i < n; ++i)
    if (takesPart[i] && !entries[i].FilePath.isEmpty()) loader.AddFile(entries[i].FilePath, true);
  loader.Run();
  if (!batch) recordEventCode(LoadEventCodeForCount(n));

  // Preparation.
  ProgressBeginStep(2, false);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
  int refW = -1, refH = -1;
  int firstW = 0, firstH = 0;  // the first picture's size as read
  // r counts the files given to the loader, k the entries that take part. The loop must skip
  // exactly what was not given to the loader, or bitmaps go to the wrong entries: with the second
  // of four entries thinned out, entries 0, 2 and 3 match results 0, 1 and 2.
  int r = 0, k = 0;
  bool limitReached = false;
  for (int i = 0; i < n && !limitReached; ++i) {
    if (!takesPart[i]) continue;
    ++k;
    SLoadEntry &entry = entries[i];
    if (entry.FilePath.isEmpty()) continue;
    ProgressPost(2, GetFileNameFromPath(entry.FilePath) + QStringLiteral(": ") + seriesText("Bild wird vorbereitet"), 0,
                 static_cast<float>(k) / static_cast<float>(n));
    FIBITMAP *bitmap = r < loader.Results.size() ? loader.Results[r] : nullptr;
    loader.Results[r] = nullptr;  // handed on below
    const int w2 = bitmap ? static_cast<int>(FreeImage_GetWidth(bitmap)) : 0;
    const int h2 = bitmap ? static_cast<int>(FreeImage_GetHeight(bitmap)) : 0;
    // The quotient is formed in floating point: a missing bitmap (0 x 0)
    // gives an infinite quotient instead of a division by zero.
    double q = 1.0, a = 1.0, a2 = 1.0;
    if (refW > 0 || refH > 0) {
      const double area = static_cast<double>(w2) * static_cast<double>(h2);
      const double ref = static_cast<double>(refW) * static_cast<double>(refH);
      q = e > 0.0f ? ref / (area * e * e) : ref / area;
      a = static_cast<double>(refW) / std::max(1, refH);
      a2 = static_cast<double>(w2) / std::max(1, h2);
    }
    if (logOn()) {
      std::printf("Size Fixed: %d,%d - Actual: %d,%d\n", refW, refH, w2, h2);
      std::printf("  Quotient: %f -> Scale: %f -> Aspect fixed: %f - Actual: %f\n", q, e, a, a2);
    }
    QString failure;
    // Only a picture of similar area and shape is forced to the reference size. Against 6000 x
    // 4000, a 5000 x 3333 picture has a quotient of 1.44 and the same aspect, so it is fitted. An
    // upright 4000 x 6000 has quotient 1, but its aspect is 0.67 against 1.5, so it is scaled on
    // its own.
    if (refW > 0 && refH > 0 && q >= 0.5 && q <= 2.0 && std::fabs(a - a2) < 0.25) {
      entry.Bitmap = RescaleBitmap(bitmap, e, refW, refH, &failure);
      // A picture of another size than the first is fitted to the series:
      // the photographer is told, it may not belong to the bracket.
      if (bitmap != nullptr && entry.Bitmap != nullptr && (w2 != firstW || h2 != firstH))
        ProgressText(2,
                     GetFileNameFromPath(entry.FilePath) + QStringLiteral(": ") +
                         seriesText("Bildgröße %1 x %2 weicht von der Reihe ab (%3 x %4), das Bild wurde angepasst")
                             .arg(w2)
                             .arg(h2)
                             .arg(firstW)
                             .arg(firstH),
                     1);
    } else
      entry.Bitmap = RescaleBitmap(bitmap, e, -1, -1, &failure);
    // A picture whose scaling ran out of memory is left out with that cause.
    if (!failure.isEmpty())
      ProgressText(2, UnreadableRefusal(entry.FilePath, failure), 2);
    // The reference size comes from the first bitmap that exists.
    if (refW < 0 && refH < 0 && entry.Bitmap) {
      refW = static_cast<int>(FreeImage_GetWidth(entry.Bitmap));
      refH = static_cast<int>(FreeImage_GetHeight(entry.Bitmap));
      // The size before scaling is kept beside the scaled reference, so the note about a differing
      // size compares file sizes, not a file size with a scaled one.
      firstW = w2;
      firstH = h2;
    }
    entry.PreviewLuminance = r < loader.PreviewLuminances.size() ? loader.PreviewLuminances[r] : -1.0f;
    ++r;
    const bool full = AddExposure(entry);
    entry.Bitmap = nullptr;  // consumed: prepared or released by AddExposure
    if (full) {
      ProgressText(2, seriesText("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
      limitReached = true;
    }
  }
  if (limitReached) {
    int left = 0;
    // r already points past the last entry handed over, so this releases just the decoded
    // remainder. The second message appears only if a decoded picture was really dropped.
    for (qsizetype i = r; i < loader.Results.size(); ++i) {
      if (!loader.Results[i]) continue;
      FreeImage_Unload(loader.Results[i]);
      loader.Results[i] = nullptr;
      ++left;
    }
    if (left > 0) ProgressText(2, seriesText("Es konnten nicht alle Bilder geladen werden."), 2);
  }
  // Whatever was decoded but never handed on (none in a normal run) is released.
  for (FIBITMAP *&bitmap : loader.Results) {
    if (bitmap) FreeImage_Unload(bitmap);
    bitmap = nullptr;
  }

  UpdateMaster();
  if (Exposures.size() > before) {
    // The master is known and the order settled before the synthetic exposures are made, because
    // the case of two pictures asks whether the master stands first or last.
    SortByLuminance();
    if (FirstLoad) {
      // Cleared by the first load that adds an exposure, whatever the number of pictures, so a
      // later single picture gets no synthetic neighbours here.
      FirstLoad = false;
      if (MP_UI_GetFloatSource() == 0) {
        // One picture gets two synthetic exposures, which is the count of three used in
        // LoadSinglePictureNeedMB. Two pictures get one more, on the side where the master is the
        // end of the series.
        if (Exposures.size() == 1) {
          SyntheticExposure(nullptr, 0.0f, false, false);
          SyntheticExposure(nullptr, 0.75f, true, false);
        } else if (Exposures.size() == 2) {
          if (Exposures.first() == MasterExposure)
            SyntheticExposure(nullptr, 0.0f, false, false);
          else if (Exposures.last() == MasterExposure)
            SyntheticExposure(nullptr, 0.75f, true, false);
        }
      }
    }
    // Given back before the import steps and the merge, so that its memory is free for them.
    ReleaseLoadReserve();
    reserveHeld = false;
    RunImportSteps(nullptr);
    if (HDRStatistic *statistic = SeriesStatisticStore())
      statistic->add(QStringLiteral("m_iLargestImageLoaded"), Width * Height);
    if (!batch) recordEventCode(LoadEventCodeForSize(Width, Height));
    CreateHDR(false);
  }
  if (reserveHeld) ReleaseLoadReserve();
}

// ---------------------------------------------------------------------------
// Import steps

void CExposureSeries::RunImportSteps(CExposure *exposure) {
  const LoadingOptions o = CurrentLoadingOptions();
  // Read once, so all steps of one run go to the same receiver even if the seam is exchanged
  // meanwhile.
  ImportStepsSeam *seam = s_ImportSeam.load();
  if (seam)
    seam->applyLuminanceWeights();
  else
    OptionsApplyLuminanceWeights();
  bool aligned = false;
  if (o.AlignmentRequested()) {
    // Both sliders pass through the mapping, so alignment never gets a radius or quality below 0.2
    // from a slider at 0.
    const float radius = MapAlignmentFraction(o.AlignmentSearchRadiusSlider);
    const float quality = MapAlignmentFraction(o.AlignmentAccuracySlider);
    if (seam)
      seam->align(2, o.AlignmentDisplacementCheckBox, o.AlignmentRotateCheckBox, o.AlignmentZoomCheckBox,
                  o.AlignmentDetailCheckBox, o.AlignmentMicroDetailsCheckBox, radius, quality,
                  o.AlignmentAutoCropCheckBox, o.AlignmentReduceArtifactsComboBox,
                  o.AlignmentAlignGeneticCheckBox, exposure);
    else
      Align(2, o.AlignmentDisplacementCheckBox, o.AlignmentRotateCheckBox, o.AlignmentZoomCheckBox,
            o.AlignmentDetailCheckBox, o.AlignmentMicroDetailsCheckBox, radius, quality, o.AlignmentAutoCropCheckBox,
            o.AlignmentReduceArtifactsComboBox, o.AlignmentAlignGeneticCheckBox, exposure);
    aligned = true;
  }
  if (o.OptimizeGroupBox && o.OptimizeExposureCheckBox) {
    if (seam)
      seam->optimizeLatitude();
    else
      OptimizeLatitude();
  }
  // Alignment and optimisation change the exposures the synthetic ones depend on, so this follows
  // both. The group box alone is enough here, even when its exposure option is off and
  // OptimizeLatitude did not run.
  if (aligned || o.OptimizeGroupBox) {
    if (seam)
      seam->updateSyntheticExposures();
    else
      UpdateSyntheticExposures();
  }
  // Runs only for the whole series; a call for a single exposure leaves this step out.
  if (o.DeGhostGroupBox && !exposure) {
    if (seam)
      seam->deGhost(o.DeGhostSlider, o.DeGhostGradientSlider, o.DeGhostGradientMinimumSlider, o.DeGhostGradientFlags);
    else
      DeGhost(o.DeGhostSlider, o.DeGhostGradientSlider, o.DeGhostGradientMinimumSlider, o.DeGhostGradientFlags);
  }
}
