#pragma once
// The rules of a series load that stand on their own (series_loading.cpp):
// usage event codes, the memory estimate and the answers of the memory
// question, the thinning of a list, the alignment slider mapping, and two test seams (memory figures and
// the import steps).

#include <QtCore/QList>
#include <QtCore/QString>

class CExposure;

// Usage event code for a load of n entries ("0171_ImageAmount001" ...).
QString LoadEventCodeForCount(int n);
// Usage event code for a series of width x height pixels ("0151_ImageSizeTo001MP" ...).
QString LoadEventCodeForSize(int width, int height);

// The probe size of a W x H first image at the loading options' scale
// percentage: p = trunc(sqrt(percent * 0.01) * 100), size trunc(W * p / 100).
void LoadProbeSize(int width, int height, double percent, int *scaledWidth, int *scaledHeight);
// Memory in MB that n images of w x h pixels need while they load.
float LoadMemoryNeedMB(int n, int w, int h);

// Memory in MB the load of one picture of width x height pixels (decoded to
// `bits` per pixel) takes, at w x h after the loading scale: its decoded
// bitmap, and as many exposures as the load makes of it (three on the
// series' first load, with the synthetic ones) with their working planes
// and the merge. 0 when a size is unknown.
float LoadSinglePictureNeedMB(int width, int height, int bits, int w, int h, bool firstLoad);

// What making an automatic series of `count` exposures from one picture of
// width x height pixels (decoded to `bits` per pixel) takes, weighed from its
// header before anything is decoded or written: memory while the exposures
// are made (the decoded bitmap beside the picture and one exposure as RGB48,
// then the 16-bit bitmap each file is encoded from), disk for the files (16-bit
// TIFFs, uncompressed at worst), and the memory question's figure for loading
// the series made at the loading scale `percent` (as LoadMemoryNeedMB). All
// zero when a size is unknown.
struct SAutomaticSeriesNeed {
  double makeMB = 0.0;
  double diskMB = 0.0;
  float loadMB = 0.0f;
};
SAutomaticSeriesNeed AutomaticSeriesNeed(int width, int height, int bits, int count, double percent);

enum class EAutomaticSeriesVerdict {
  eFits,
  eTooLargeForMemory,  // the exposures cannot even be made
  eTooLargeForDisk,    // their files do not fit beside the free space
  eAskAboutLoad,       // they can be made, but loading them asks the memory question
};
// The verdict on a need with `availableMB` of free memory (never counted
// below 1024 MB, as the picture check counts it) and `diskFreeMB` on the data
// folder's disk (negative: unknown, not weighed). Memory comes first, then the
// disk, then the load.
EAutomaticSeriesVerdict WeighAutomaticSeries(const SAutomaticSeriesNeed &need, int count, float availableMB,
                                             double diskFreeMB);

struct SLoadMemoryPlan {
  int skip = 0;              // a: images to leave out
  float skipFraction = 0.0f; // f: its fractional form
};
// a and f for n images needing `need` MB with `available` MB free; both 0
// when they fit.
SLoadMemoryPlan LoadMemorySkip(int n, float need, float available);
// The scale e (-1: none) and skip fraction d (0: none) of an answer of the
// memory question (ELoadMemoryAnswer) for n images.
void LoadMemoryAnswer(int answer, int n, const SLoadMemoryPlan &plan, float *scale, float *skip);
// Which of n entries take part with skip fraction d: a running sum s += d;
// at s >= 1 the entry is left out and s -= 1.
QList<bool> LoadThinning(int n, float d);

// The alignment search radius and quality a slider fraction stands for:
// fractions below 0.5 are lifted into 0.2 .. 0.5 (v x 0.6 + 0.2), the rest
// are used as they are.
float MapAlignmentFraction(float sliderFraction);

// Test seam: memory figures in MB used by the load in place of the
// machine's (a negative total restores the machine's).
void SetLoadMemoryStatusOverride(float totalMB, float availableMB);
void LoadMemoryStatus(float *totalMB, float *availableMB);
// Free space in MB on the disk that holds `path` (it need not exist yet);
// negative when it cannot be had.
double LoadDiskFreeMB(const QString &path);
// Test seam: free disk space in MB answered by LoadDiskFreeMB for every path
// (a negative value restores the disk's own).
void SetLoadDiskFreeOverride(double freeMB);

// Test seam: while installed, RunImportSteps hands its calls to it instead
// of running them on the series.
class ImportStepsSeam {
 public:
  virtual ~ImportStepsSeam() = default;
  virtual void applyLuminanceWeights() = 0;
  virtual void align(int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail, bool micro, float radius,
                     float quality, bool crop, int interpolation, bool iterative, CExposure *exposure) = 0;
  virtual void optimizeLatitude() = 0;
  virtual void updateSyntheticExposures() = 0;
  virtual void deGhost(float sharpness, float gradient, float gradientMinimum, int flags) = 0;
};
void SetImportStepsSeam(ImportStepsSeam *seam);
