// Project persistence of the exposure series: the series and exposure keys
// in the project's settings and the exposures' data files in its data
// folder, written and read in parallel on alignment threads.

#include "model/series_persistence.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QSettings>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "services/progress.h"
#include "engine/align/image_packing.h"
#include "engine/align/threshold_bitmap.h"
#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/staging_mark.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "model/alignment_thread.h"
#include "model/data_file.h"
#include "model/exposure_series.h"
#include "model/hosts/project_frame_host.h"
#include "model/project_save.h"
#include "model/series_loading.h"
#include "model/text_utils.h"

namespace {

constexpr int kSaveStep = 9;
constexpr int kLoadStep = 10;
// Largest picture a project may describe: the loader's cap of
// 715.827881 megapixels, which keeps every byte count of an exposure far
// inside 64 bits and its RGB48 image below 4.3 GB.
constexpr qint64 kMaxProjectPixels = 715827881;
constexpr int kMinProjectSide = 500;

CExposureSeries::ProjectExposureFactory s_ExposureFactory = nullptr;

QString seriesText(const char *key) { return QCoreApplication::translate("CExposureSeries", key); }

QString fileError(const char *what) {
  return seriesText("Dateifehler:") + QStringLiteral(" ") + seriesText(what);
}

QString counted(const char *key, qint64 done, qint64 total) {
  return seriesText(key) + QStringLiteral(" ... %1/%2").arg(done).arg(total);
}

void printLine(const char *text) {
  std::printf("%s\n", text);
  std::fflush(stdout);
}

void printHeading(const char *title) {
  printLine("_____________________________________________________________");
  printLine(title);
}

void printTime(double stamp, const char *what) {
  std::printf("%11.4f ms %s\n", MP_GetElapsedMs(stamp), what);
  std::fflush(stdout);
}

void logJobs(int jobs) {
  if (MP_UI_GetLogOutput() == 0) return;
  std::printf("Using up to %d threads at 32BIT\n", jobs);
  std::fflush(stdout);
}

QString groupKey(int index, const char *key) {
  return QStringLiteral("Exposure%1/%2").arg(index, 4, 10, QLatin1Char('0')).arg(QLatin1String(key));
}

// The recorded levels of an exposure's three channels, as written in full
// float precision.
QStringList levelsValue(const float levels[3]) {
  QStringList value;
  for (int c = 0; c < 3; ++c) value << QString::number(static_cast<double>(levels[c]), 'g', 9);
  return value;
}

// Reads a key written by levelsValue: false unless it holds three numbers.
bool readLevels(const QSettings &settings, const QString &key, float levels[3]) {
  const QStringList value = settings.value(key).toStringList();
  if (value.size() != 3) return false;
  for (int c = 0; c < 3; ++c) {
    bool ok = false;
    levels[c] = value[c].trimmed().toFloat(&ok);
    if (!ok) return false;
  }
  return true;
}

// The stretch the loading recorded for exposure i. A project from before
// the levels were kept has none: its pictures count as recorded. Levels that
// are damaged or out of range are not taken either.
void loadRecordedLevels(const QSettings &settings, int i, CExposure *e) {
  e->ResetRecordedLevels();
  const QString lowKey = groupKey(i, "RecordedLow"), highKey = groupKey(i, "RecordedHigh");
  if (!settings.contains(lowKey) && !settings.contains(highKey)) return;
  float low[3], high[3];
  if (readLevels(settings, lowKey, low) && readLevels(settings, highKey, high) && e->SetRecordedLevels(low, high))
    return;
  std::printf("Exposure %d: recorded levels not usable, taken as recorded\n", i);
  std::fflush(stdout);
}

// Number of pixels of an exposure, 0 for a size without pixels.
std::uint64_t pixelCount(const CExposure *e) {
  if (!e || e->Width <= 0 || e->Height <= 0) return 0;
  return static_cast<std::uint64_t>(e->Width) * static_cast<std::uint64_t>(e->Height);
}

// An integer key of the project: absent gives 0; present but not an integer
// gives false.
bool readInteger(const QSettings &settings, const QString &key, qint64 *value) {
  *value = 0;
  if (!settings.contains(key)) return true;
  bool ok = false;
  *value = settings.value(key).toLongLong(&ok);
  return ok;
}

// Names of the series' data files (with their part numbers) of the indices
// 0000 to 0018; the file names of other participants never match.
bool isSeriesDataFile(const QString &name) {
  static const QRegularExpression pattern(QStringLiteral("^(CMap|MWMap)(\\d{4})\\.dat(\\d*)$"));
  const QRegularExpressionMatch m = pattern.match(name);
  return m.hasMatch() && m.captured(2).toInt() < CExposureSeries::kMaxExposures;
}

// Moves the staged data files into the folder, each replacing its namesake
// in one step, then removes the series' data files the new save did not
// write (other indices, part numbers no longer used, images of synthetic
// exposures). False when a file could not be moved.
bool commitStagedFiles(const QString &stagingPath, const QString &folder, QString *error) {
  QDir staging(stagingPath);
  const QStringList staged = staging.entryList(QDir::Files | QDir::Hidden);
  QSet<QString> written;
  bool ok = true;
  for (const QString &name : staged) {
    if (name == QLatin1String(kStagingMarkName)) continue;  // the folder's own, not a data file
    const QByteArray from = QFile::encodeName(staging.filePath(name));
    const QByteArray to = QFile::encodeName(folder + QLatin1Char('/') + name);
    if (std::rename(from.constData(), to.constData()) != 0) {
      if (ok) *error = QDir::toNativeSeparators(folder + QLatin1Char('/') + name) + QStringLiteral(": ") +
                       QString::fromLocal8Bit(std::strerror(errno));
      ok = false;
      continue;
    }
    written.insert(name);
  }
  if (!ok) return false;
  const QDir target(folder);
  const QStringList present = target.entryList({QStringLiteral("CMap*"), QStringLiteral("MWMap*")}, QDir::Files);
  for (const QString &name : present)
    if (isSeriesDataFile(name) && !written.contains(name)) QFile::remove(target.filePath(name));
  return true;
}

// What is wrong with a data file, named once: the part at fault and the
// reason ("CMap0000.dat: ...", "CMap0000.dat3: ...").
QString dataFileCause(const QString &path, const QString &partReason) { return DataFileFailure(path, partReason); }

// The series' counts and sizes of a project, checked in 64 bits.
struct ProjectSizes {
  qint64 claimed = 0;  // the stored count; at most kMaxExposures of them are read
  int count = 0;
  qint64 width = 0, height = 0, widthPrev = 0, heightPrev = 0;
};

bool readProjectSizes(const QSettings &settings, ProjectSizes *sizes, const char **reason) {
  qint64 count = 0;
  const bool countOk = readInteger(settings, QStringLiteral("ExposureSeries/Size"), &count);
  const bool sizesOk = readInteger(settings, QStringLiteral("ExposureSeries/Width"), &sizes->width) &&
                       readInteger(settings, QStringLiteral("ExposureSeries/Height"), &sizes->height) &&
                       readInteger(settings, QStringLiteral("ExposureSeries/WidthPrev"), &sizes->widthPrev) &&
                       readInteger(settings, QStringLiteral("ExposureSeries/HeightPrev"), &sizes->heightPrev);
  if (!countOk || count < 0) {
    *reason = QT_TRANSLATE_NOOP("CExposureSeries", "die Anzahl der Belichtungen ist nicht verwendbar");
    return false;
  }
  sizes->claimed = count;
  sizes->count = static_cast<int>(std::min<qint64>(count, CExposureSeries::kMaxExposures));
  const auto side = [](qint64 v, qint64 least) { return v >= least && v <= kMaxProjectPixels; };
  if (sizes->count > 0 &&
      (!sizesOk || !side(sizes->width, kMinProjectSide) || !side(sizes->height, kMinProjectSide) ||
       sizes->width * sizes->height > kMaxProjectPixels || !side(sizes->widthPrev, 1) ||
       !side(sizes->heightPrev, 1) || sizes->widthPrev * sizes->heightPrev > kMaxProjectPixels)) {
    *reason = QT_TRANSLATE_NOOP("CExposureSeries", "die Bildgrößen sind nicht verwendbar");
    return false;
  }
  // A preview is never larger than its picture: larger preview sizes would
  // allocate far beyond what the pictures need.
  if (sizes->count > 0 && (sizes->widthPrev > sizes->width || sizes->heightPrev > sizes->height)) {
    *reason = QT_TRANSLATE_NOOP("CExposureSeries", "die Vorschaugrößen sind größer als das Bild");
    return false;
  }
  return true;
}

}  // namespace

bool SeriesProjectHoldsExposures(const QSettings &settings) {
  qint64 count = 0;
  return settings.contains(QStringLiteral("ExposureSeries/Size")) &&
         readInteger(settings, QStringLiteral("ExposureSeries/Size"), &count) && count >= 1;
}

bool SeriesProjectDataComplete(const QSettings &settings, const QString &folder, QString *reason) {
  ProjectSizes sizes;
  const char *why = nullptr;
  if (!readProjectSizes(settings, &sizes, &why)) {
    if (reason) *reason = seriesText(why);
    return false;
  }
  const std::uint64_t pixels = static_cast<std::uint64_t>(sizes.width) * static_cast<std::uint64_t>(sizes.height);
  const auto holds = [reason](std::uint64_t bytes, const QString &path) {
    QString why;
    if (DataFileHolds(bytes, path, &why)) return true;
    if (reason) *reason = dataFileCause(path, why);
    return false;
  };
  for (int i = 0; i < sizes.count; ++i) {
    const bool synthetic = settings.value(groupKey(i, "Synthetic")).toBool();
    if (!synthetic && !holds(pixels * 6, ProjectImagePath(folder, i))) return false;
    if (!holds(pixels * 2, ProjectWeightPath(folder, i))) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Data files of one exposure

QString ProjectImagePath(const QString &folder, int index) {
  return folder + QDir::separator() + QStringLiteral("CMap%1.dat").arg(index, 4, 10, QLatin1Char('0'));
}

QString ProjectWeightPath(const QString &folder, int index) {
  return folder + QDir::separator() + QStringLiteral("MWMap%1.dat").arg(index, 4, 10, QLatin1Char('0'));
}

int SaveExposureDataFiles(CExposure *exposure, const QString &imagePath, const QString &weightPath,
                          QString *error) {
  const std::uint64_t pixels = pixelCount(exposure);
  if (pixels == 0) return 1;
  int result = 0;
  if (!exposure->Synthetic) {
    if (!exposure->Image) {
      result = 1;
    } else if (MP_UI_GetProjectCompression() != 0) {
      // The storage packing may round (its cosine-transform modes), so it
      // works on a copy and the exposure keeps its image untouched.
      auto *packed = static_cast<unsigned short *>(MP_AllocBytes(pixels * 6));
      if (!packed || MP_PackImageCopyForStorage(exposure->Image, exposure->Width, exposure->Height,
                                                ProjectSaveMode(), packed) != MP_SUCCESS)
        result = 1;
      else
        result |= WriteDataFile(packed, pixels * 6, imagePath, error);
      std::free(packed);
    } else {
      result |= WriteDataFile(exposure->Image, pixels * 6, imagePath, error);
    }
  }
  if (!exposure->ManualWeightMap)
    result = 1;
  else
    result |= WriteDataFile(exposure->ManualWeightMap, pixels * 2, weightPath, error);
  return result;
}

int LoadExposureDataFiles(CExposure *exposure, const QString &imagePath, const QString &weightPath,
                          QString *error) {
  const std::uint64_t pixels = pixelCount(exposure);
  if (pixels == 0 || !exposure->ManualWeightMap || (!exposure->Synthetic && !exposure->Image)) {
    if (error) *error = GetFileNameFromPath(imagePath) + QStringLiteral(": ") + seriesText("die Belichtung hat keinen Speicher");
    return 1;
  }
  const auto fail = [error](const QString &path, const QString &reason) {
    if (error) *error = dataFileCause(path, reason);
    return 1;
  };
  QString reason;
  if (!exposure->Synthetic) {
    const bool packed = MP_UI_GetProjectCompression() != 0;
    const int mode = ProjectSaveMode();
    if (packed) {
      const int check = MP_CheckStoredImage(pixels * 6, exposure->Width, exposure->Height, mode);
      if (check != MP_SUCCESS) return fail(imagePath, QString::fromLatin1(MP_StoredImageErrorText(check)));
    }
    if (packed && mode == MP_STORAGE_BYTEPLANES) {
      // The byte planes go to their places in the image as they are read:
      // neither the packed form nor a scratch copy is held. The parts are
      // inflated side by side, but their pieces are put in one at a time:
      // pieces of different planes write bytes of the same pixels, and
      // threads writing next to each other would contend for every cache
      // line of the image.
      unsigned short *image = exposure->Image;
      std::mutex placing;
      const auto scatter = [image, pixels, &placing](std::uint64_t offset, const unsigned char *bytes,
                                                     std::uint64_t count) {
        const std::lock_guard<std::mutex> hold(placing);
        MP_ScatterBytePlanes(bytes, offset, count, image, pixels);
      };
      if (ReadDataFileTo(scatter, pixels * 6, imagePath, &reason) != 0) return fail(imagePath, reason);
    } else {
      if (ReadDataFile(exposure->Image, pixels * 6, imagePath, &reason) != 0) return fail(imagePath, reason);
      if (packed) {
        const int check = MP_UnpackImageFromStorage(exposure->Image, exposure->Width, exposure->Height, mode);
        if (check != MP_SUCCESS) return fail(imagePath, QString::fromLatin1(MP_StoredImageErrorText(check)));
      }
    }
  }
  if (ReadDataFile(exposure->ManualWeightMap, pixels * 2, weightPath, &reason) != 0) return fail(weightPath, reason);
  return 0;
}

// ---------------------------------------------------------------------------
// The series as a project participant

void CExposureSeries::SetProjectExposureFactory(ProjectExposureFactory factory) { s_ExposureFactory = factory; }

void CExposureSeries::SaveProject(QSettings &settings, const QString &folder) {
  if (g_pExposureSeries != this) return;
  m_bLastProjectSaveOk = false;
  ProgressBeginStep(kSaveStep);
  ProgressText(kSaveStep, seriesText("Speichere Projektdatei."), 0);

  const int count = static_cast<int>(Exposures.size());
  settings.setValue(QStringLiteral("ExposureSeries/Size"), QVariant::fromValue(static_cast<unsigned>(count)));
  settings.setValue(QStringLiteral("ExposureSeries/Width"), QVariant::fromValue(static_cast<unsigned>(Width)));
  settings.setValue(QStringLiteral("ExposureSeries/Height"), QVariant::fromValue(static_cast<unsigned>(Height)));
  settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), QVariant::fromValue(static_cast<unsigned>(WidthPrev)));
  settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"),
                    QVariant::fromValue(static_cast<unsigned>(HeightPrev)));
  settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"),
                    QVariant::fromValue(MP_UI_GetPreviewScalingFactor()));

  printHeading("Save Project");
  MP_ClearBuffer();
  const double stamp = MP_GetTimeStamp();
  const int jobs = MP_CalcMaxParallelJobs(Width, Height, 14);
  logJobs(jobs);

  // The data files are written into a staging folder inside the data folder
  // and replace the previous ones only when every one of them was written.
  CStagingFolder staging(folder + QStringLiteral("/.saving-XXXXXX"), QStringLiteral("series"), folder);
  const bool staged = staging.isValid();
  CAlignmentThreadGroup group(jobs);
  for (int i = 0; i < count && i < kMaxExposures; ++i) {
    const CExposure *e = Exposures.at(i);
    settings.setValue(groupKey(i, "FileName"), e->FileName);
    settings.setValue(groupKey(i, "FilePath"), e->FilePath);
    settings.setValue(groupKey(i, "Active"), QVariant::fromValue(e->Active));
    settings.setValue(groupKey(i, "Master"), QVariant::fromValue(e->Master));
    settings.setValue(groupKey(i, "Dark"), QVariant::fromValue(e->Dark));
    settings.setValue(groupKey(i, "Flat"), QVariant::fromValue(e->Flat));
    settings.setValue(groupKey(i, "Synthetic"), QVariant::fromValue(e->Synthetic));
    settings.setValue(groupKey(i, "GlobalWeight"), QVariant::fromValue(e->GlobalWeight));
    settings.setValue(groupKey(i, "ExposureValue"), QVariant::fromValue(e->ExposureValue));
    settings.setValue(groupKey(i, "AvgLuminance"), QVariant::fromValue(e->AvgLuminance));
    settings.setValue(groupKey(i, "RecordedLow"), levelsValue(e->RecordedLow));
    settings.setValue(groupKey(i, "RecordedHigh"), levelsValue(e->RecordedHigh));
    if (staged) {
      CAlignmentThread *t = group.AddTask(eAT_SAVE_EXPOSURE);
      t->m_pExposure = const_cast<CExposure *>(e);
      t->m_sImagePath = ProjectImagePath(staging.path(), i);
      t->m_sWeightPath = ProjectWeightPath(staging.path(), i);
    }
    ProgressPost(kSaveStep, counted("Belichtungsreihenbild wird komprimiert", i + 1, count), 0,
                 0.75f * static_cast<float>(i + 1) / static_cast<float>(count));
  }

  ProgressText(kSaveStep, seriesText("Bitte Geduld"), 1);
  group.RunAll();

  // One message for a failed save, naming the first file that could not be
  // written and the system's reason (a full disk fails every file alike).
  QString cause;
  if (!staged) cause = QDir::toNativeSeparators(folder) + QStringLiteral(": ") + staging.errorString();
  for (const CAlignmentThread *t : group.m_Threads)
    if (t->m_iResult != 0 && cause.isEmpty())
      cause = t->m_sError.isEmpty() ? seriesText("unbekannte Ursache") : t->m_sError;
  if (cause.isEmpty() && !commitStagedFiles(staging.path(), folder, &cause) && cause.isEmpty())
    cause = seriesText("unbekannte Ursache");
  // The files are named where they belong, not in the staging folders.
  if (staged) cause = QDir::fromNativeSeparators(cause).replace(staging.path(), folder);
  cause = QDir::toNativeSeparators(ProjectPathAsSaved(QDir::fromNativeSeparators(cause)));
  const int failures = cause.isEmpty() ? 0 : 1;
  if (failures != 0)
    ProgressText(kSaveStep, seriesText("Dateifehler:") + QStringLiteral(" ") +
                                seriesText("Eine Datei konnte nicht geschrieben werden") + QStringLiteral(" (") +
                                cause + QStringLiteral(")"),
                 2);
  // "Projekt gespeichert" is the project's to say, once every file of it is
  // in place; the series only reports its own success.
  if (failures == 0) m_bLastProjectSaveOk = true;
  printTime(stamp, "Save Project time");
}

void CExposureSeries::LoadProject(QSettings &settings, const QString &folder) {
  if (g_pExposureSeries != this) return;
  m_bLastProjectLoadOk = false;
  ProgressBeginStep(kLoadStep);
  ProgressText(kLoadStep, seriesText("Lade Projektdatei."), 0);
  // The refusal says why below its first line.
  const auto refuse = [](const QString &cause) {
    std::printf("Project not loaded: %s\n", cause.toLocal8Bit().constData());
    std::fflush(stdout);
    ProgressText(kLoadStep, seriesText("Das Projekt konnte nicht geladen werden") + QLatin1Char('\n') + cause, 2);
  };
  // A data file that could not be read: its name and the file error, and
  // below them the part and what is wrong with it.
  const auto fileRefused = [](const QString &name, const QString &cause) {
    std::printf("%s\n", qPrintable(cause));
    ProgressText(kLoadStep,
                 name + QStringLiteral(": ") + fileError("Eine Datei konnte nicht gelesen werden") +
                     QLatin1Char('\n') + cause,
                 2);
  };

  float scaling = settings.value(QStringLiteral("ExposureSeries/ScalingFactor")).toFloat();
  if (!std::isfinite(scaling)) scaling = 0.0f;

  printHeading("Load Project");
  MP_ClearBuffer();
  const double stamp = MP_GetTimeStamp();

  // Sizes, data files and memory are checked before anything is allocated.
  ProjectSizes sizes;
  const char *why = nullptr;
  if (!readProjectSizes(settings, &sizes, &why)) {
    refuse(seriesText(why));
    return;
  }
  const int n = sizes.count;
  const qint64 count = sizes.claimed;
  const qint64 width = sizes.width, height = sizes.height, widthPrev = sizes.widthPrev, heightPrev = sizes.heightPrev;
  QString mismatch;
  if (!SeriesProjectDataComplete(settings, folder, &mismatch)) {
    // The sizes passed above: the reason is about a data file and starts
    // with its name.
    fileRefused(mismatch.section(QStringLiteral(": "), 0, 0), mismatch);
    refuse(seriesText("die Datendateien passen nicht zu den Bildgrößen des Projekts"));
    return;
  }
  if (n > 0) {
    float totalMB = 0.0f, availableMB = 0.0f;
    LoadMemoryStatus(&totalMB, &availableMB);
    const float needMB = LoadMemoryNeedMB(n, static_cast<int>(width), static_cast<int>(height));
    if (needMB > std::max(availableMB, 1024.0f)) {
      refuse(seriesText("zu wenig Arbeitsspeicher: die Belichtungen brauchen %1 MB, verfügbar sind %2 MB")
                 .arg(static_cast<qint64>(std::ceil(needMB)))
                 .arg(static_cast<qint64>(std::max(availableMB, 0.0f))));
      return;
    }
  }

  QList<CExposure *> loaded;
  const auto discard = [&loaded]() {
    for (CExposure *e : loaded) delete e;
    loaded.clear();
  };
  CExposure *master = nullptr;
  for (int i = 0; i < n; ++i) {
    CExposure *e = s_ExposureFactory ? s_ExposureFactory() : new CExposure();
    loaded.append(e);
    // The file name is taken from the path again, so that a name in the
    // project cannot steer where results are written.
    e->FilePath = settings.value(groupKey(i, "FilePath")).toString();
    e->FileName = GetFileNameFromPath(e->FilePath);
    if (e->FileName == QLatin1String(".") || e->FileName == QLatin1String("..")) e->FileName.clear();
    e->Active = settings.value(groupKey(i, "Active")).toBool();
    e->Master = settings.value(groupKey(i, "Master")).toBool();
    if (settings.contains(groupKey(i, "Dark"))) e->Dark = settings.value(groupKey(i, "Dark")).toBool();
    if (settings.contains(groupKey(i, "Flat"))) e->Flat = settings.value(groupKey(i, "Flat")).toBool();
    e->Synthetic = settings.value(groupKey(i, "Synthetic")).toBool();
    e->GlobalWeight = settings.value(groupKey(i, "GlobalWeight")).toFloat();
    e->ExposureValue = settings.value(groupKey(i, "ExposureValue")).toFloat();
    e->AvgLuminance = settings.value(groupKey(i, "AvgLuminance")).toFloat();
    loadRecordedLevels(settings, i, e);
    e->Width = static_cast<int>(width);
    e->Height = static_cast<int>(height);
    e->WidthPrev = static_cast<int>(widthPrev);
    e->HeightPrev = static_cast<int>(heightPrev);
    if (!e->Allocate()) {
      discard();
      refuse(seriesText("zu wenig Arbeitsspeicher: die Bilder der Belichtungen können nicht angelegt werden"));
      return;
    }
    e->ClearWeights();
    if (e->Master) master = e;
  }

  bool readOk = true;
  {
    const int jobs = MP_CalcMaxParallelJobs(static_cast<int>(width), static_cast<int>(height), 14);
    logJobs(jobs);
    CAlignmentThreadGroup group(jobs);
    for (int i = 0; i < n; ++i) {
      CAlignmentThread *t = group.AddTask(eAT_LOAD_EXPOSURE);
      t->m_pExposure = loaded.at(i);
      t->m_sImagePath = ProjectImagePath(folder, i);
      t->m_sWeightPath = ProjectWeightPath(folder, i);
      ProgressPost(kLoadStep, counted("Belichtungsreihenbild wird dekomprimiert", i + 1, count), 0,
                   0.8f * static_cast<float>(i + 1) / static_cast<float>(count));
    }
    ProgressText(kLoadStep, seriesText("Bitte Geduld"), 1);
    group.RunAll();
    for (const CAlignmentThread *t : group.m_Threads) {
      if (t->m_iResult == 0) continue;
      readOk = false;
      fileRefused(t->m_sError.section(QStringLiteral(": "), 0, 0), t->m_sError);
    }
  }
  if (!readOk) {
    discard();
    refuse(seriesText("eine Datendatei fehlt oder ist beschädigt"));
    return;
  }

  ProgressPost(kLoadStep, seriesText("Erzeuge Previewbilder"), 0, 0.8f);
  printTime(stamp, "time for Load");
  const double previewStamp = MP_GetTimeStamp();
  {
    const int jobs = MP_CalcMaxParallelJobs(static_cast<int>(width), static_cast<int>(height), 1);
    logJobs(jobs);
    CAlignmentThreadGroup group(jobs);
    for (CExposure *e : loaded) group.AddTask(eAT_UPDATE_PREVIEW_LOADED)->m_pExposure = e;
    group.RunAll();
  }

  // Everything was read: the series takes the exposures over. A series that
  // held exposures (and a merged result) of its own gives them up now.
  for (CExposure *e : Exposures) delete e;
  Exposures = loaded;
  MasterExposure = master;
  // A project without exposures leaves the sizes of an empty series.
  Width = n > 0 ? static_cast<int>(width) : -1;
  Height = n > 0 ? static_cast<int>(height) : -1;
  WidthPrev = n > 0 ? static_cast<int>(widthPrev) : -1;
  HeightPrev = n > 0 ? static_cast<int>(heightPrev) : -1;
  ReleaseBuffer(Image);
  ReleaseBuffer(ImagePrev);
  MergeState.Reset();
  MP_UI_SetPreviewScalingFactor(scaling);

  ProgressPost(kLoadStep, seriesText("Erzeuge synthetische Bilder"), 0, 0.92f);
  // The synthetic exposures are made again from the loaded master. Measured
  // anew, their mean luminance would follow the engine's luminance weights of
  // this moment, which a project reset sets from the options' sliders: they
  // keep the value they were saved with, so the merge weighs them as it did.
  QList<float> savedLuminance;
  for (const CExposure *e : Exposures) savedLuminance.append(e->AvgLuminance);
  UpdateSyntheticExposures();
  for (qsizetype i = 0; i < Exposures.size(); ++i)
    if (Exposures[i]->Synthetic) Exposures[i]->AvgLuminance = savedLuminance[i];
  ProgressPost(kLoadStep, seriesText("Projekt geladen"), 0, 1.0f);
  printTime(previewStamp, "Zoom Previews");
  m_bLastProjectLoadOk = true;
}
