#pragma once
// What the alignment stages share: the work areas, the bitmap prologue, the
// acceptance rule, the offset sequence and the log line.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace AlignCommon {

// The two work areas of a stage: the exposure's bitmap and the smoothing
// scratch, taken from the caller's 2 * w * h byte work buffer or allocated
// (and freed again by the destructor).
class WorkAreas {
 public:
  WorkAreas() = default;
  WorkAreas(const WorkAreas &) = delete;
  WorkAreas &operator=(const WorkAreas &) = delete;
  ~WorkAreas();
  // False when an area cannot be had.
  bool Acquire(unsigned char *work, int w, int h);

  unsigned char *bitmap = nullptr;
  unsigned char *scratch = nullptr;

  // The bitmap the exposure is compared with: the caller's reference, or
  // the master's bitmap built with levels matched to this exposure (see
  // BuildBitmap), held in `kept` (or, for the crowded stages, `matched`).
  const unsigned char *reference = nullptr;
  std::unique_ptr<unsigned char, void (*)(void *)> matched{nullptr, nullptr};
  // Or the master's bitmap from MasterCache, which may be shared with other
  // stages.
  std::shared_ptr<const unsigned char> kept;
  // The exposure's level table while `matched` is in use.
  std::vector<unsigned char> levels;
  // All three of the exposure's thresholds fall into one luminance index
  // (uniform, or more than four fifths clipped): see clipped_shift.h.
  bool crowded = false;

  // The master BuildBitmap was given (null when the exposure is its own
  // master), and the level tables the reference and the bitmap were built
  // with: the matched ones (`masterTable`, `levels`), or the builders' own
  // from each picture's histogram (`masterTable`, `ownTable`).
  const unsigned short *master = nullptr;
  std::vector<unsigned char> masterTable, ownTable;
  const unsigned char *referenceTable = nullptr;
  const unsigned char *exposureTable = nullptr;
  // For the settled comparison (see CompareSettled): the grid samples
  // of the exposure's bitmap as BuildBitmap built it and the luminance
  // indices of its grid; those of the picture Measure measured last;
  // `measured` once Measure ran.
  // Each holds the stage's (w + 3) / 4 x (h + 3) / 4 grid samples once
  // written (the mappings write every one, so they start uninitialised).
  std::unique_ptr<unsigned char[]> startGrid;
  std::unique_ptr<uint16_t[]> startIndices, movedIndices;
  bool measured = false;
  // The task group BuildBitmap ran on.
  int group = -1;
  // Where the matched `levels` step to which value, by rank: the share of
  // the exposure's histogram samples below each step's index. Measure places
  // the steps at the same shares of a moved picture's histogram, into
  // `movedTable`.
  struct RankedStep {
    int index = 0;
    double below = 0.0;
    unsigned char value = 0;
  };
  std::vector<RankedStep> rankedSteps;
  std::vector<unsigned char> movedTable;

 private:
  bool m_owned = false;
};

// A stage's candidate: the exposure moved, turned, scaled or warped into an
// RGB48 picture, measured, and copied back when it is taken. The stages of
// several exposures run at once, but their candidates take turns in one
// plane, each holding it from its first write to its copy back: one
// picture's memory instead of one per exposure, for a short wait while
// another candidate is measured. The plane stays between turns until
// MP_AlignReleaseCandidatePlane gives it back.
class CandidateTurn {
 public:
  CandidateTurn() = default;
  CandidateTurn(const CandidateTurn &) = delete;
  CandidateTurn &operator=(const CandidateTurn &) = delete;

  // Waits for the turn and returns the plane of w x h RGB48 pixels; null
  // when there is no memory for it. The turn ends with the object.
  unsigned short *Take(int w, int h);
  // Take(w, h) for a stage that moves the exposure, null for one that does
  // not; a move without memory for its candidate sets *result to
  // MP_ALIGN_OUTOFMEMORY.
  unsigned short *TakeFor(bool moves, int w, int h, int *result);

 private:
  std::unique_lock<std::mutex> m_turn;
};

// Offset sequence 0, -1, +1, -2, +2, ... of every search.
inline int Offset(int k) { return (k & 1) ? -((k + 1) >> 1) : ((k + 1) >> 1); }

// Builds and smooths the exposure's bitmap into areas.bitmap and sets
// areas.reference. Returns MP_ALIGN_NOINFO when the thresholds show almost
// no contrast (and, with flatIsNoInfo, when all three thresholds coincide),
// MP_ALIGN_OUTOFMEMORY when a matched reference cannot be allocated, else
// MP_ALIGN_OK.
//
// Where a boundary of the percentile levels cannot split the exposure and
// the master alike (clipped white or black, or a crowded 8-bit step, in
// either picture), the two bitmaps would disagree over whole regions
// however well they are aligned: then both are built with the matched level
// tables of MP_MatchMTBLevels, the master's into a bitmap of its own that
// replaces `reference` for this stage. Otherwise areas.reference is
// `reference` and the bitmap is the builders' own.
//
// With crowdedStops, an exposure whose thresholds crowd into one index
// (areas.crowded, and not without contrast) returns MP_ALIGN_OK before any
// bitmap is built: the caller takes the path of clipped_shift.h.
int BuildBitmap(int g, const unsigned short *image, WorkAreas &areas, int w, int h, bool flatIsNoInfo,
                const unsigned short *master, const unsigned char *reference, bool crowdedStops = false);
// Builds and smooths the bitmap of `image`, the exposure moved, and
// compares it with areas.reference on the sparse grid: with the builders'
// levels of its own histogram, or, where the levels are matched to the
// master, with the exposure's matched boundaries placed at the same ranks
// of the moved picture's histogram (the master's bitmap stays as it was).
// Resampling smooths a picture's grain and so moves its percentiles;
// through the levels of the picture before the move that smoothing counted
// as agreement, and a tripod frame scaled by half a percent "agreed"
// better. A move changes where the pixels lie, not how many lie below each
// level.
float Measure(int g, const unsigned short *image, WorkAreas &areas, int w, int h);
// An end agreement that beats the start by the least improvement and
// reaches the least equality.
bool Accept(float start, float end);
// An agreement on the settled samples (MP_CountMTBSettled) and the
// number of such samples.
struct Settled {
  float agreement = 0.0f;
  int64_t samples = 0;
};
// The settled samples of the exposure as BuildBitmap found it (`start`) and
// of the picture Measure measured last (`end`), and how many of them
// disagree with the master in each third of the picture's width and height
// (row by row, the grid's rows and columns split at multiples of a third,
// rounded up); nothing before Measure ran.
struct SettledComparison {
  Settled start, end;
  int64_t startMisses[9] = {}, endMisses[9] = {};
};
SettledComparison CompareSettled(const WorkAreas &areas, int w, int h);
// Whether a move from `start` to `end` on the settled samples may be taken:
// when they agree at least as well as before, or when either picture shows
// fewer than a hundredth of the grid's samples settled.
bool SettledAllows(const Settled &start, const Settled &end, int w, int h);
// Whether a move leaves every ninth of the picture (SettledComparison)
// without clearly more disagreeing settled samples than before: more by
// over three standard deviations of the two counts (their sum's square
// root). Taken too when either picture shows fewer than a hundredth of the
// grid's samples settled.
bool SettledHoldsEverywhere(const SettledComparison &settled, int w, int h);
// Accept(start, end) for the picture Measure measured last, which must also
// leave the settled samples agreeing at least as well as before
// (SettledAllows). On a tripod the frames of a JPEG camera disagree by some
// per cent where a level boundary crosses a soft gradient, a clipped edge's
// glow or the grain: a move of a pixel or a scale by half a percent shifts
// those contours and gains a few tenths of a percent there, while the
// settled samples, the scene away from its level boundaries, agree worse.
// A real misplacement is mended on the settled samples too. They are read
// only for a move that passed on every sample and gained less than a
// percent there (tripod frames' shifts and turns won up to 0.0054).
//
// With `scaled`, for a scale about a point of the stage's choosing, the
// settled samples are read whatever the gain (a tripod frame's scale won
// 0.0137 on every sample while its settled samples agreed worse), and they
// must also hold everywhere (SettledHoldsEverywhere). Such a
// scale moves the content by its distance from that point. About a point
// inside a dark house on a tripod frame's clipped snow it widens the house,
// whose edges the clipped exposure's bitmap draws a little apart from the
// master's, and moves the forest at the far side of the picture by 15 to 20
// pixels: the house's edges agree better, the forest's clearly worse, and
// the sum still gained. A shift or a turn that mends part of a real
// misplacement may leave a part of the picture worse for a later stage to
// mend, so they keep the sum's rule alone.
bool Accept(const WorkAreas &areas, int w, int h, float start, float end, bool scaled = false);
// Engine thread count, 1..64.
int Threads();
// "<label> %f -> %f | Time:%9.2f ms \r\n" while logging is on, with the
// values behind the pointers (0 for a null pointer); the label carries its
// own padding ("AlignZoom  ").
void LogStage(const char *label, const float *start, const float *end, double timeStamp);

}  // namespace AlignCommon
