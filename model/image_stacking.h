#pragma once
// Image stacking in the series model: averaging a list of frames of one kind
// (bias, dark, flat or light frames) into a master image, and the sharpness
// measurement of light frames that lets the caller drop the less sharp ones.
//
// Both load their frames in batches on alignment threads (task 29), convert
// them to RGB48 on the calling thread (the GUI thread) and report in progress
// step 1 of a progress object of their own. Light frames (kinds 4 and 5) are
// brightness-matched, turned and aligned (engine/stacking/light_frame.h,
// alignment task 31) before they are summed. Console lines go to standard
// output.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdlib>
#include <memory>
#include <vector>

// At most this many list entries take part in any stacking step.
constexpr int kStackMaxFiles = 30000;

// Frame kinds 4 (light frames) and 5 (light frames, result named without a
// kind word) get the light-frame treatment.
inline bool IsLightFrameKind(int kind) { return kind == 4 || kind == 5; }

// The temporary folder of a stacking run: created, never written. Empty
// when the system's temporary folder is missing.
QString StackingTemporaryFolder();

// The temporary folder while a stacking run or an accumulation lives: made
// when it is missing. A folder this object made is removed when it goes,
// and only while it is empty: a folder that was there before, and anything
// put into it meanwhile, stay.
class StackingTemporaryFolderScope {
 public:
  StackingTemporaryFolderScope();
  ~StackingTemporaryFolderScope();
  StackingTemporaryFolderScope(const StackingTemporaryFolderScope &) = delete;
  StackingTemporaryFolderScope &operator=(const StackingTemporaryFolderScope &) = delete;
  // Makes the folder again when it has gone meanwhile.
  void ensure();

 private:
  QStringList m_Made;
};

// Alignment values of the run for light frames (the loading options'
// sliders mapped by the caller) and the camera-display switch.
struct SStackAlignment {
  float accuracy = 0.5f;
  float radius = 0.5f;
  int interpolation = 0;
  bool cameraDisplay = false;
};

struct SStackFree {
  void operator()(void *p) const { std::free(p); }
};

// The averaged frames of a stacking run.
struct SStackResult {
  std::unique_ptr<unsigned short[], SStackFree> mean;  // RGB48, sum / frames (integer)
  std::unique_ptr<float[], SStackFree> meanFloat;      // RGB float, sum / 65535 / frames
  int width = 0;
  int height = 0;
  int framesAdded = 0;
  QString firstFramePath;  // names the result and gives its metadata
  int kind = 0;
};

// Averages the first kStackMaxFiles entries of `files` (sorted by the
// caller). Frames that do not load, or whose size after the EXIF
// orientation differs from the first loaded frame, are skipped. Memory
// shortage for the sum or a frame posts a progress error and goes on.
// Null when no frame was added or the result images cannot be had.
// `startStamp`: MP_GetTimeStamp of the run's start, for the timing summary.
std::unique_ptr<SStackResult> AccumulateStack(const QStringList &files, int kind, double startStamp,
                                              const SStackAlignment &alignment, int progressDelayMs);

// Sharpness and brightness of each of the first kStackMaxFiles entries:
// measured[i] is false for a frame that did not load or convert (its values
// are then not defined and must not be used).
struct SStackSharpnessMeasure {
  std::vector<float> sharpness;
  std::vector<float> brightness;
  std::vector<bool> measured;
};
SStackSharpnessMeasure MeasureStackSharpness(const QStringList &files, int progressDelayMs);
