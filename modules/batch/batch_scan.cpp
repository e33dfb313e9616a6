/*
 * Lists a folder's image files, filters them by extension, name and size, and decides which series
 * an image joins. ListFolder gives the sorted paths and FilterPaths narrows them through
 * ExtensionsForMask and PathAccepted; the size and grouping rules work on plain numbers and need
 * no image. In automatic grouping, AutomaticGroupingThreshold gives the bar for
 * PickAutomaticSeries. Nothing is remembered between calls; a stop flag and a counter handed to
 * ListFolder are its only link to another thread.
 */
#include "modules/batch/batch_scan.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace BatchScan {

namespace {

// Only plain files: no links, no FIFOs, sockets or devices (QDir::System
// stays out of the filter, and each entry is checked once more).
constexpr QDir::Filters kFileFilter = QDir::Files | QDir::NoSymLinks;

// isFile() is also true for a link to a file, hence the second test.
bool plainFile(const QFileInfo &info) { return info.isFile() && !info.isSymLink(); }

// The RAW group fills all 24 slots, so one more extension there needs a larger array. Shorter
// groups end in null pointers, which ExtensionsForMask skips.
struct SExtensionGroup {
  int bit;
  const char *extensions[24];
};

const SExtensionGroup kGroups[] = {
    {1, {".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp"}},
    {2, {".tif", ".tiff", ".tif32"}},
    {4, {".exr", ".hdr", ".pfm"}},
    {8, {".dng", ".cr2", ".cr3", ".crw", ".raf", ".fff", ".3fr", ".iiq", ".kdc", ".dcr", ".mrw", ".nef",
         ".nrw", ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw"}},
    {16, {".png"}},
    {32, {".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic",
          ".sgi"}},
};

// Megapixel limits of the codes 11..16 and 21..26.
const long long kPixelLimits[] = {1000000LL, 5000000LL, 10000000LL, 25000000LL, 50000000LL, 100000000LL};
// Print sizes of the codes 41..49 and 51..59 in inches (5 .. 100 cm).
const double kInchLimits[] = {1.968504, 3.937008, 7.874016, 11.811024, 15.748032,
                              19.68504, 23.622047, 31.496063, 39.37008};

}  // namespace

QStringList ListFolder(const QString &folder, bool recursive) { return ListFolder(folder, recursive, nullptr, nullptr); }

QStringList ListFolder(const QString &folder, bool recursive, const std::atomic<bool> *stop, std::atomic<int> *seen) {
  QStringList paths;
  // A relative path would depend on the process's working directory.
  if (folder.isEmpty() || QDir::isRelativePath(folder)) return paths;
  const QFileInfo root(folder);
  if (!root.isDir()) return paths;
  if (recursive) {
    // Folders are listed as well (and passed over), so that a tree of many
    // folders with few files still looks at the stop flag after each one.
    QDirIterator it(root.absoluteFilePath(), kFileFilter | QDir::AllDirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      // A stopped walk drops what it has found. The caller gets the same empty list as for an
      // empty folder and must look at its own flag to tell them apart.
      if (stop != nullptr && stop->load()) return QStringList();
      const QString path = it.next();
      if (seen != nullptr) ++*seen;
      if (plainFile(it.fileInfo())) paths.append(path);
    }
  } else {
    const QDir dir(folder);
    // A single folder is read in one call, so stop and seen are not used here.
    const QStringList names = dir.entryList(QStringList{QStringLiteral("*.*")}, kFileFilter, QDir::Name);
    for (const QString &name : names) {
      const QString path = folder + QLatin1Char('/') + name;
      if (plainFile(QFileInfo(path))) paths.append(path);
    }
  }
  SortForLoading(paths);
  return paths;
}

void SortForLoading(QStringList &paths) {
  // Whole paths are compared, so in a recursive listing the folder weighs more than the file name:
  // "/b/a.jpg" comes before "/a/z.jpg". Paths that differ only in case keep their listing order.
  std::stable_sort(paths.begin(), paths.end(),
                   [](const QString &a, const QString &b) { return a.toLower() > b.toLower(); });
}

QStringList ExtensionsForMask(int mask) {
  QStringList extensions;
  for (const SExtensionGroup &group : kGroups) {
    if ((mask & group.bit) == 0) continue;
    for (const char *extension : group.extensions)
      if (extension != nullptr) extensions.append(QString::fromLatin1(extension));
  }
  return extensions;
}

bool PathAccepted(const QString &path, const QStringList &extensions, const QString &textFilter) {
  // An empty extension list, as from mask 0, accepts no path.
  const bool typed = std::any_of(extensions.begin(), extensions.end(), [&path](const QString &extension) {
    return path.endsWith(extension, Qt::CaseInsensitive);
  });
  if (!typed) return false;
  if (textFilter.isEmpty()) return true;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString component = slash >= 0 ? path.mid(slash) : path;
  return component.contains(textFilter, Qt::CaseInsensitive);
}

QStringList FilterPaths(const QStringList &paths, int extensionMask, const QString &textFilter) {
  const QStringList extensions = ExtensionsForMask(extensionMask);
  QStringList accepted;
  for (const QString &path : paths)
    if (PathAccepted(path, extensions, textFilter)) accepted.append(path);
  return accepted;
}

bool SizeFilterPasses(int code, int width, int height) {
  // Widened before the product: 50000 x 50000 is 2.5 billion, too much for a 32-bit int.
  const long long w = width, h = height;
  // A 3000 x 2000 image measures 2000 / 300 = 6.67 inches: it passes code 43 (below 7.87) and code
  // 52 (at least 3.94) but not code 42.
  const double inches = static_cast<double>(std::min(w, h)) / 300.0;
  if (code == 1) return true;
  if (code >= 11 && code <= 16) return w * h < kPixelLimits[code - 11];
  if (code >= 21 && code <= 26) return w * h >= kPixelLimits[code - 21];
  switch (code) {
    // A square image passes neither 31 nor 33.
    case 31: return w > h;
    case 32: return w >= 2 * h;
    case 33: return h > w;
    case 34: return h >= 2 * w;
    default: break;
  }
  if (code >= 41 && code <= 49) return inches < kInchLimits[code - 41];
  if (code >= 51 && code <= 59) return inches >= kInchLimits[code - 51];
  return false;
}

int LoadWaveSize(int matchMode, int engineThreadCount) {
  if (matchMode == 1) return 32;
  // The lower bound keeps a count of 0 from giving a wave without threads.
  if (matchMode == 0) return std::max(1, engineThreadCount);
  return std::max(1, matchMode);
}

bool AutomaticGroupingRejects(float meanLuminance) { return meanLuminance < 0.01f || meanLuminance >= 0.95f; }

float AutomaticGroupingThreshold(float meanLuminance, int alignMtbSize) {
  // Mean 0.9 gives 0.5 - 0.1 = 0.4 and mean 0.05 gives 0.5 - 0.15 = 0.35, so very bright and very
  // dark images join more easily.
  float threshold = alignMtbSize == 6 ? 0.4f : 0.5f;
  if (meanLuminance >= 0.8f) threshold -= std::fabs(meanLuminance - 0.8f);
  if (meanLuminance <= 0.2f) threshold -= std::fabs(meanLuminance - 0.2f);
  return threshold;
}

int PickAutomaticSeries(const QVector<float> &scores, float threshold) {
  int best = -1;
  // Starting at the threshold makes a score equal to it fail. Scores 0.6, 0.7, 0.7 with threshold
  // 0.5 give index 2: the last one is seen first, and the equal score at index 1 does not beat it.
  float bestScore = threshold;
  for (qsizetype i = scores.size() - 1; i >= 0; --i) {
    const float score = scores[i];
    if (score < 0.0f) continue;
    if (score >= 0.99f) return static_cast<int>(i);
    if (score > bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int PickFixedSeries(const QVector<SSeriesShape> &series, int groupSize, int width, int height) {
  for (qsizetype i = series.size() - 1; i >= 0; --i) {
    const SSeriesShape &s = series[i];
    // A removed series keeps its place in the list, so the returned index fits the caller's list.
    // The size must match exactly: 4000 x 6000 does not join 6000 x 4000.
    if (s.present && s.count < groupSize && s.width == width && s.height == height) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace BatchScan
