#pragma once
// What the alignment stages share: the work areas, the bitmap prologue, the
// acceptance rule, the offset sequence and the log line.

#include <cstddef>

namespace AlignCommon {

// The three work areas of a stage: the exposure's bitmap, the smoothing
// scratch and an RGB48 image, taken from the caller's 8 * w * h byte work
// buffer or allocated (and freed again by the destructor).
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
  unsigned short *rgb = nullptr;

 private:
  bool m_owned = false;
};

// Offset sequence 0, -1, +1, -2, +2, ... of every search.
inline int Offset(int k) { return (k & 1) ? -((k + 1) >> 1) : ((k + 1) >> 1); }

// Builds and smooths the exposure's bitmap into areas.bitmap. Returns
// MP_ALIGN_NOINFO when the thresholds show almost no contrast (and, with
// flatIsNoInfo, when all three thresholds coincide), else MP_ALIGN_OK.
int BuildBitmap(int g, const unsigned short *image, WorkAreas &areas, int w, int h, bool flatIsNoInfo);
// Rebuilds and smooths the bitmap of `image` and compares it with the
// reference on the sparse grid.
float Measure(int g, const unsigned short *image, WorkAreas &areas, int w, int h, const unsigned char *reference);
// An end agreement that beats the start by the least improvement and
// reaches the least equality.
bool Accept(float start, float end);
// Engine thread count, 1..64.
int Threads();
// "<label> %f -> %f | Time:%9.2f ms \r\n" while logging is on, with the
// values behind the pointers (0 for a null pointer); the label carries its
// own padding ("AlignZoom  ").
void LogStage(const char *label, const float *start, const float *end, double timeStamp);

}  // namespace AlignCommon
