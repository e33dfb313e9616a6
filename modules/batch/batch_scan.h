#pragma once
// The rules of the batch window's folder scan that stand on their own: which
// files a folder offers, which of them the file-type, text and size filters
// let through, how many load threads a wave starts, and into which series an
// image goes. The window (batch_window_run.cpp) drives them on the GUI thread.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <atomic>

namespace BatchScan {

// The files of a folder by their full paths, sorted for loading (see
// SortForLoading). Without `recursive` the folder's own files, each as
// folder + "/" + name; with it every file below the folder's absolute path.
// Symbolic links are never taken nor followed (no loops, nothing outside the
// chosen tree), and neither are FIFOs, sockets or device files. An empty,
// relative or missing folder gives an empty list.
QStringList ListFolder(const QString &folder, bool recursive);
// The same for a listing on a thread of its own: the recursive walk looks
// at `stop` before each entry and gives an empty list once it is set, and
// counts the entries it has looked at (files and folders) in `seen`.
// Either may be null.
QStringList ListFolder(const QString &folder, bool recursive, const std::atomic<bool> *stop, std::atomic<int> *seen);

// Descending by the lower-case form: c.Jpg, B.JPG, a.jpg.
void SortForLoading(QStringList &paths);

// The extension groups of the file-type box: bit 1 JPEG and JPEG XR, 2 TIFF,
// 4 HDR formats, 8 camera RAW, 16 PNG, 32 further formats ("alle Bilder" is
// 63). Each extension with its dot, lower case.
QStringList ExtensionsForMask(int mask);

// A path passes when it ends with one of the extensions (case-insensitive)
// and, with a text filter, when its last component taken with its leading
// "/" contains the filter (case-insensitive): "/IMG" keeps names beginning
// with IMG.
bool PathAccepted(const QString &path, const QStringList &extensions, const QString &textFilter);
QStringList FilterPaths(const QStringList &paths, int extensionMask, const QString &textFilter);

// Whether a width x height image passes the size filter code of the image
// size box (1 all, 11..16 / 21..26 below / at least 1..100 megapixels,
// 31..34 landscape and portrait, 41..49 / 51..59 shorter side below / at
// least 5..100 cm at 300 dpi); any other code lets nothing pass.
bool SizeFilterPasses(int code, int width, int height);

// The number of load threads a wave starts for the match mode's item data:
// 32 for single images (1), the engine's thread count for automatic
// grouping (0), else the group size.
int LoadWaveSize(int matchMode, int engineThreadCount);

// Automatic grouping leaves out nearly black and nearly white frames: mean
// luminance below 0.01 or from 0.95 on.
bool AutomaticGroupingRejects(float meanLuminance);
// The score an image of mean luminance m must exceed to join a series: 0.5
// (0.4 with an alignment bitmap size of 6), lowered by |m - 0.8| from 0.8
// on and by |m - 0.2| up to 0.2.
float AutomaticGroupingThreshold(float meanLuminance, int alignMtbSize);

// The series an image joins in automatic grouping. `scores` holds one match
// score per series in list order, negative for a series that cannot take it
// (removed or full). Visited from the last series to the first: a score of
// 0.99 or more is taken at once; otherwise the highest score above the
// threshold, the later series winning a tie. -1: a new series.
int PickAutomaticSeries(const QVector<float> &scores, float threshold);

// One series of the list as fixed grouping sees it.
struct SSeriesShape {
  bool present = true;  // false for a removed series
  int count = 0;
  int width = 0;
  int height = 0;
};
// The series an image of width x height joins with groups of `groupSize`:
// the last series in the list with room and the same size; -1: a new one.
int PickFixedSeries(const QVector<SSeriesShape> &series, int groupSize, int width, int height);

}  // namespace BatchScan
